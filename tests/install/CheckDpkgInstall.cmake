cmake_minimum_required(VERSION 3.25)
# Installs and removes the packages that CheckPackage.cmake built into PACKAGE_DIR with the real
# dpkg, each alone and then both together, into a scratch root under WORK_DIR that has its own
# package database. That database starts as this machine's list of installed packages without
# ours, so dpkg checks the dependencies against what is really here while the machine itself
# is left alone. After a removal and purge nothing of a package may be left.
# Run as: cmake -DPACKAGE_DIR=<dir> -DWORK_DIR=<scratch> -DDEB_VERSION=<package version>
#               -DPREFIX=<install prefix> -DWITH_GUI=ON|OFF -P CheckDpkgInstall.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ExpectedFiles.cmake)

find_packages("${PACKAGE_DIR}" "${DEB_VERSION}")
set(admin "${WORK_DIR}/admin")
set(root "${WORK_DIR}/root")
set(dpkg dpkg "--admindir=${admin}" "--instdir=${root}" "--log=${WORK_DIR}/dpkg.log")
run_checked(uid id -u)
if(NOT uid EQUAL 0)
    # Files then belong to the one who runs the test, which the checks here do not mind.
    list(APPEND dpkg --force-not-root)
endif()

# A scratch root and database holding every package installed here except ours. dpkg wants a
# file list for each; they stay empty, since no file of theirs is under the scratch root.
function(fresh_database)
    file(REMOVE_RECURSE "${WORK_DIR}")
    file(MAKE_DIRECTORY "${admin}/info" "${admin}/updates" "${admin}/triggers" "${root}")
    file(TOUCH "${admin}/available")
    # (Lines, not semicolons, between the awk statements: CMake would split its argument there.)
    run_checked(installed awk "BEGIN {
            RS = \"\"
            ORS = \"\\n\\n\"
        }
        /\\nStatus: install ok installed\\n/ && !/^Package: wegbild(-calc)?\\n/ { print }"
        /var/lib/dpkg/status)
    file(WRITE "${admin}/status" "${installed}")
    run_checked(names dpkg-query "--admindir=${admin}" -W -f=\${binary:Package}\\n)
    string(REGEX REPLACE "\n$" "" names "${names}")
    string(REPLACE "\n" ".list;${admin}/info/" lists "${admin}/info/${names}.list")
    file(TOUCH ${lists})
endfunction()

function(expect_status package expected)
    execute_process(COMMAND dpkg-query "--admindir=${admin}" -W -f=\${db:Status-Abbrev} ${package}
                    OUTPUT_VARIABLE status ERROR_QUIET)
    string(STRIP "${status}" status)
    if(NOT status STREQUAL expected)
        message(FATAL_ERROR "${package} has the dpkg status '${status}', not '${expected}'")
    endif()
endfunction()

# Installs the packages in one dpkg run, checks the files under the scratch root, removes and
# purges them, and checks that the scratch root is empty again.
function(install_and_remove)
    list(JOIN ARGN " and " names)
    fresh_database()
    set(debs "")
    set(expected "")
    foreach(package IN LISTS ARGN)
        list(APPEND debs "${deb_${package}}")
        list(APPEND expected ${package_files_${package}})
    endforeach()
    run_checked(ignored ${dpkg} --install ${debs})
    foreach(package IN LISTS ARGN)
        expect_status(${package} ii)
    endforeach()
    check_tree("${root}" "What dpkg installed of ${names}" expected)
    if("wegbild-calc" IN_LIST ARGN)
        run_checked(version "${root}/${prefix_dir}/bin/wegbild-calc" --version)
    endif()

    run_checked(ignored ${dpkg} --remove ${ARGN})
    run_checked(ignored ${dpkg} --purge ${ARGN})
    foreach(package IN LISTS ARGN)
        expect_status(${package} "")
    endforeach()
    file(GLOB_RECURSE left LIST_DIRECTORIES true "${root}/*")
    if(left)
        list(JOIN left "\n  " left_text)
        message(FATAL_ERROR "Removing ${names} left behind:\n  ${left_text}")
    endif()
    message(STATUS "${names}: installed and removed cleanly")
endfunction()

foreach(package IN LISTS packages)
    install_and_remove(${package})
endforeach()
list(LENGTH packages count)
if(count GREATER 1)
    install_and_remove(${packages})
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
