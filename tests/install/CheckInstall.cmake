cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch DESTDIR under prefix /usr, as a package would, and checks
# that every file an installation must hold landed there and nothing else did.
# Run as: cmake -DBUILD_DIR=<build> -DDESTDIR=<scratch> -DWITH_GUI=ON|OFF -P CheckInstall.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ExpectedFiles.cmake)

file(REMOVE_RECURSE "${DESTDIR}")
run_checked(ignored ${CMAKE_COMMAND} -E env "DESTDIR=${DESTDIR}"
            ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr)
check_tree("${DESTDIR}" "The installation" installed_files)

run_checked(version "${DESTDIR}/usr/bin/wegbild-calc" --version)
message(STATUS "Installed ${version}")
