cmake_minimum_required(VERSION 3.25)
# Runs lintian, Debian's policy checker, on the packages that CheckPackage.cmake built into
# PACKAGE_DIR; any error or warning fails. Its informational tags are shown, not counted.
# Run as: cmake -DLINTIAN=<lintian> -DPACKAGE_DIR=<dir> -DDEB_VERSION=<package version>
#               -DWITH_GUI=ON|OFF -P CheckLintian.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ExpectedFiles.cmake)

find_packages("${PACKAGE_DIR}" "${DEB_VERSION}")
set(debs "")
foreach(package IN LISTS packages)
    list(APPEND debs "${deb_${package}}")
endforeach()
execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --display-info ${debs}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian finds fault with the packages (${rc})")
endif()
list(JOIN packages " and " names)
message(STATUS "lintian: no error and no warning on ${names}")
