cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch DESTDIR under its install prefix, as a package would, and
# checks that every file an installation must hold landed there and nothing else did, and that
# wegbild-calc names its JSON schema where it landed.
# Run as: cmake -DBUILD_DIR=<build> -DDESTDIR=<scratch> -DPREFIX=<install prefix>
#               -DSCHEMA_PATH=<where the tool names it> -DSCHEMA=<the schema's source>
#               -DWITH_GUI=ON|OFF -P CheckInstall.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ExpectedFiles.cmake)

file(REMOVE_RECURSE "${DESTDIR}")
run_checked(ignored ${CMAKE_COMMAND} -E env "DESTDIR=${DESTDIR}"
            ${CMAKE_COMMAND} --install "${BUILD_DIR}")
check_tree("${DESTDIR}" "The installation" installed_files)

check_schema_named("${DESTDIR}")
run_checked(version "${DESTDIR}/${prefix_dir}/bin/wegbild-calc" --version)
message(STATUS "Installed ${version}")
