# Run by CPack once the packages' files are staged: strips every ELF file as Debian's packaging
# tools strip programs (the symbols, and the .comment and .note sections that only name the
# tools that built them), so that lintian finds nothing to remove.
cmake_minimum_required(VERSION 3.25)

if(NOT CPACK_WEGBILD_STRIP)
    message(FATAL_ERROR "No strip program was found when the build was configured")
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
set(stripped 0)
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND "${CPACK_WEGBILD_STRIP}" --remove-section=.comment
                                --remove-section=.note "${file}"
                        RESULT_VARIABLE rc ERROR_VARIABLE err)
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "Cannot strip ${file}:\n${err}")
        endif()
        math(EXPR stripped "${stripped} + 1")
    endif()
endforeach()
message(STATUS "Stripped ${stripped} programs under ${CPACK_TEMPORARY_DIRECTORY}")
