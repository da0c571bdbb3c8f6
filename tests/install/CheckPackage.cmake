cmake_minimum_required(VERSION 3.25)
# Builds the Debian package into a scratch folder, unpacks it there and runs the unpacked
# wegbild-calc: its version, and one calculation, which must answer as the built tool does.
# Run as: cmake -DCPACK=<cpack> -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DVERSION=<version>
#               -DBUILT_CALC=<wegbild-calc of the build> -DWITH_GUI=ON|OFF -P CheckPackage.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ExpectedFiles.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
run_checked(ignored "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}/out")
file(GLOB debs "${WORK_DIR}/out/*.deb")
list(LENGTH debs deb_count)
if(NOT deb_count EQUAL 1)
    message(FATAL_ERROR "Expected one package in ${WORK_DIR}/out, found: ${debs}")
endif()
get_filename_component(deb_name "${debs}" NAME)
if(NOT deb_name MATCHES "^wegbild_${VERSION}_[a-z0-9]+\\.deb$")
    message(FATAL_ERROR "The package is named ${deb_name}")
endif()

run_checked(package_version dpkg-deb --field "${debs}" Version)
string(STRIP "${package_version}" package_version)
if(NOT package_version STREQUAL VERSION)
    message(FATAL_ERROR "The package has version '${package_version}', the project ${VERSION}")
endif()

# The dependencies dpkg-shlibdeps found in the programs' shared libraries.
run_checked(depends dpkg-deb --field "${debs}" Depends)
set(needed libc6 libstdc\\+\\+6)
if(WITH_GUI)
    list(APPEND needed libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins)
endif()
foreach(package IN LISTS needed)
    if(NOT depends MATCHES "(^|[ ,])${package}( |,|$)")
        message(FATAL_ERROR "The package does not depend on ${package}: ${depends}")
    endif()
endforeach()

set(root "${WORK_DIR}/root")
run_checked(ignored dpkg-deb -x "${debs}" "${root}")
check_tree("${root}" "The unpacked package")

set(calc "${root}/usr/bin/wegbild-calc")
run_checked(version "${calc}" --version)
if(NOT version STREQUAL "wegbild-calc ${VERSION}\n")
    message(FATAL_ERROR "The unpacked wegbild-calc --version says '${version}'")
endif()

set(door --model RG-6 --door vertical --travel 1000 --mass 60 --time 2.5 --lang en --json)
run_checked(unpacked_answer ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 "${calc}" ${door})
run_checked(built_answer ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 "${BUILT_CALC}" ${door})
if(NOT unpacked_answer STREQUAL built_answer)
    message(FATAL_ERROR "The unpacked wegbild-calc answers\n${unpacked_answer}\n"
                        "where the built one answers\n${built_answer}")
endif()
string(JSON status GET "${unpacked_answer}" status)
string(JSON peak GET "${unpacked_answer}" maximum peakSpeed)
if(NOT status STREQUAL "Ok" OR NOT peak GREATER 0)
    message(FATAL_ERROR "The unpacked wegbild-calc calculated nothing:\n${unpacked_answer}")
endif()
message(STATUS "${deb_name} installs a working wegbild-calc ${VERSION}")
