cmake_minimum_required(VERSION 3.25)
# Checks the one-way dependencies between the layers by their #include lines:
# app -> window -> {controls, form} -> toolkit, form -> engine -> numtext,
# cli -> {form, engine, numtext}
# (each layer may use what its dependencies use), and only the toolkit's Qt back end
# (toolkit/qt/) includes Qt.
# Run as: cmake -DSOURCE_DIR=<repository> -P CheckLayers.cmake

set(layers numtext engine form cli toolkit controls window app)
set(allowed_numtext "")
set(allowed_engine numtext)
set(allowed_form engine numtext)
set(allowed_cli form engine numtext)
set(allowed_toolkit "")
set(allowed_controls toolkit)
set(allowed_window controls form engine numtext toolkit)
set(allowed_app window controls form engine numtext toolkit)

# Which layer owns each header name.
foreach(layer IN LISTS layers)
    file(GLOB headers RELATIVE "${SOURCE_DIR}/${layer}" "${SOURCE_DIR}/${layer}/*.h")
    foreach(header IN LISTS headers)
        set("owner_${header}" ${layer})
    endforeach()
endforeach()

set(failures "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" name "${line}")
            if(name MATCHES "^Q[A-Za-z]*(/|$)" OR name MATCHES "^Qt")
                if(NOT source MATCHES "^${SOURCE_DIR}/toolkit/qt/")
                    list(APPEND failures "${source}: includes Qt header ${name}")
                endif()
                continue()
            endif()
            get_filename_component(base "${name}" NAME)
            if(DEFINED "owner_${base}")
                set(owner "${owner_${base}}")
                if(NOT owner STREQUAL layer AND NOT owner IN_LIST "allowed_${layer}")
                    list(APPEND failures "${source}: ${layer} may not include ${owner}/${base}")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(failures)
    list(JOIN failures "\n" message)
    message(FATAL_ERROR "Layer rules broken:\n${message}")
endif()
message(STATUS "Layer rules hold")
