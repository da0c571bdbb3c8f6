cmake_minimum_required(VERSION 3.25)
# Unpacks the portable zip as a user would and runs the unpacked wegbild-calc under wine: the
# zip holds one folder Wegbild with exactly the shipped programs, the licence and the schema.
# Run as: cmake -DWINE_RUN=<emulator, '|' for ';'> -DZIP=<file.zip> -DWORK_DIR=<scratch>
#               -DVERSION=<version> -DPROGRAMS=<names, '|' for ';'> -DLICENSE=<LICENSE file>
#               -P CheckZip.cmake
include(${CMAKE_CURRENT_LIST_DIR}/WineRun.cmake)
string(REPLACE "|" ";" programs "${PROGRAMS}")

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${ZIP}" WORKING_DIRECTORY "${WORK_DIR}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Cannot unpack ${ZIP}")
endif()

file(GLOB_RECURSE unpacked RELATIVE "${WORK_DIR}" LIST_DIRECTORIES true "${WORK_DIR}/*")
list(SORT unpacked)
set(expected Wegbild Wegbild/LICENSE.txt Wegbild/wegbild-calc.schema.json)
foreach(program IN LISTS programs)
    list(APPEND expected "Wegbild/${program}.exe")
endforeach()
list(SORT expected)
if(NOT unpacked STREQUAL expected)
    message(FATAL_ERROR "The zip holds '${unpacked}', not '${expected}'")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK_DIR}/Wegbild/LICENSE.txt"
                        "${LICENSE}" RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "The zip's LICENSE.txt is not the licence ${LICENSE}")
endif()

windows_path(calc "${WORK_DIR}/Wegbild/wegbild-calc.exe")
wine_run(version "0" "${calc}" --version)
if(NOT version STREQUAL "wegbild-calc ${VERSION}\n")
    message(FATAL_ERROR "The unpacked wegbild-calc --version says '${version}'")
endif()
wine_run(answer "0" "${calc}" --model RG-6 --door vertical --travel 1000 --mass 60 --json)
string(JSON status GET "${answer}" status)
if(NOT status STREQUAL "Ok")
    message(FATAL_ERROR "The unpacked wegbild-calc calculated nothing:\n${answer}")
endif()
message(STATUS "The zip unpacks to a working wegbild-calc ${VERSION}")
