cmake_minimum_required(VERSION 3.25)
# Checks the one-way dependencies between the layers by the #include lines of every source in
# every folder of theirs:
# app -> window -> {controls, form} -> toolkit, form -> {engine, files}, engine -> numtext,
# cli -> {form, engine, numtext, files}
# (each layer may use what its dependencies use). Beyond that:
# - only the toolkit's Qt back end (toolkit/qt/) and its bridge for tests include Qt;
# - window/, controls/ and app/ use the toolkit's public headers only: none of its internals
#   (toolkit/internal/), its back ends' headers (toolkit/qt/, toolkit/win32/) or its testing
#   headers (toolkit/testing/: the bridges and Diagnostics.h), which nothing but tests and
#   toolkit/testing/ itself includes;
# - only the Win32 back end (toolkit/win32/) includes the platform's headers (<windows.h> and
#   the like, in any case), apart from the few Windows branches of number text, files and cli
#   listed below; resource scripts (.rc) are no sources here.
# Run as: cmake -DSOURCE_DIR=<repository> -P CheckLayers.cmake

set(layers numtext files engine form cli toolkit controls window app)
set(allowed_numtext "")
set(allowed_files "")
set(allowed_engine numtext)
set(allowed_form engine numtext files)
set(allowed_cli form engine numtext files)
set(allowed_toolkit "")
set(allowed_controls toolkit)
set(allowed_window controls form engine numtext files toolkit)
set(allowed_app window controls form engine numtext files toolkit)
# The layers that see the toolkit only from outside.
set(outside_toolkit controls window app)
# Folders that are no layer but build into the programs' neighbours; they are held to the
# platform header rule too.
set(other_folders fuzz tools)

# The Windows branches outside the Win32 back end: the user's decimal separator, the files'
# atomic write and bounded read, and the command-line tool's console and arguments.
set(platform_header_files numtext/DecimalSeparator.cpp files/AtomicWrite.cpp
    files/BoundedRead.cpp files/FileErrors.cpp cli/main.cpp cli/Run.cpp)
# The platform's headers, by name in any case; the toolkit's own WinUser.h and WinGdi.h are
# included in quotes.
set(platform_header_names
    windows winuser wingdi winbase windef winnt winnls winreg winerror winver commctrl commdlg
    shellapi shlobj shlwapi objbase ole2 oleacc oleauto olectl uxtheme dwmapi mmsystem)

# Which layer owns each header name, and where in the toolkit a header of a subfolder lives
# (internal, testing, qt or win32; the public headers are those at the toolkit's top level).
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE headers RELATIVE "${SOURCE_DIR}/${layer}" "${SOURCE_DIR}/${layer}/*.h")
    foreach(header IN LISTS headers)
        get_filename_component(base "${header}" NAME)
        set("owner_${base}" ${layer})
        if(layer STREQUAL "toolkit" AND header MATCHES "^([^/]+)/")
            set("toolkit_part_${base}" "${CMAKE_MATCH_1}")
        endif()
    endforeach()
endforeach()
# A public toolkit header keeps its name public even where a subfolder has one alike.
file(GLOB public_toolkit_headers RELATIVE "${SOURCE_DIR}/toolkit" "${SOURCE_DIR}/toolkit/*.h")
foreach(header IN LISTS public_toolkit_headers)
    unset("toolkit_part_${header}")
endforeach()

set(failures "")
foreach(folder IN LISTS layers other_folders)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
                continue()
            endif()
            set(bracket "${CMAKE_MATCH_1}")
            set(name "${CMAKE_MATCH_2}")
            get_filename_component(base "${name}" NAME)
            string(TOLOWER "${base}" lower)
            string(REGEX REPLACE "\\.h$" "" stem "${lower}")
            if(bracket STREQUAL "<" AND lower MATCHES "\\.h$" AND stem IN_LIST platform_header_names)
                if(NOT relative MATCHES "^toolkit/win32/" AND
                   NOT relative IN_LIST platform_header_files)
                    list(APPEND failures "${relative}: includes the platform's header ${name}")
                endif()
                continue()
            endif()
            if(NOT folder IN_LIST layers)
                continue()
            endif()
            set(layer "${folder}")
            if((name MATCHES "^Q[A-Za-z]*(/|$)" OR name MATCHES "^Qt") AND
               NOT DEFINED "owner_${base}")
                if(NOT relative MATCHES "^toolkit/qt/" AND
                   NOT relative STREQUAL "toolkit/testing/QtBridge.cpp")
                    list(APPEND failures "${relative}: includes Qt header ${name}")
                endif()
                continue()
            endif()
            if(NOT DEFINED "owner_${base}")
                continue()
            endif()
            set(owner "${owner_${base}}")
            if(NOT owner STREQUAL layer AND NOT owner IN_LIST "allowed_${layer}")
                list(APPEND failures "${relative}: ${layer} may not include ${owner}/${base}")
                continue()
            endif()
            if(owner STREQUAL "toolkit" AND DEFINED "toolkit_part_${base}")
                set(part "${toolkit_part_${base}}")
                if(layer IN_LIST outside_toolkit)
                    list(APPEND failures
                         "${relative}: ${layer} may not include the toolkit's ${part}/${base}")
                elseif(part STREQUAL "testing" AND NOT relative MATCHES "^toolkit/testing/")
                    list(APPEND failures
                         "${relative}: only tests include the toolkit's testing/${base}")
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
