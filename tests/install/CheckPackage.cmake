cmake_minimum_required(VERSION 3.25)
# Builds the Debian packages into WORK_DIR/out, where the lintian and dpkg tests find them, and
# checks each as a user would meet it: its name, version and dependencies (the command-line tool
# must come without Qt), its files once unpacked, its copyright file against LICENSE, its
# changelog, and the unpacked wegbild-calc, which must answer as the built one does.
# Run as: cmake -DCPACK=<cpack> -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DWORK_DIR=<scratch>
#               -DVERSION=<project version> -DDEB_VERSION=<package version>
#               -DBUILT_CALC=<wegbild-calc of the build> -DPREFIX=<install prefix>
#               -DSCHEMA_PATH=<where the tool names its schema> -DSCHEMA=<the schema's source>
#               -DWITH_GUI=ON|OFF -P CheckPackage.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ExpectedFiles.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
run_checked(ignored "${CPACK}" --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}/out")
find_packages("${WORK_DIR}/out" "${DEB_VERSION}")

function(read_field out_var deb field)
    run_checked(value dpkg-deb --field "${deb}" ${field})
    string(STRIP "${value}" value)
    set(${out_var} "${value}" PARENT_SCOPE)
endfunction()

# The package names a relation field lists, without versions, alternatives split up.
function(relation_names out_var deb field)
    read_field(relation "${deb}" ${field})
    string(REGEX REPLACE "\\([^)]*\\)" "" relation "${relation}")
    string(REGEX REPLACE ":[a-z0-9]+" "" relation "${relation}")
    string(REGEX REPLACE "[ \n]" "" relation "${relation}")
    string(REGEX REPLACE "[,|]" ";" names "${relation}")
    list(REMOVE_ITEM names "")
    set(${out_var} ${names} PARENT_SCOPE)
endfunction()

function(require_names deb field)
    relation_names(names "${deb}" ${field})
    foreach(name IN LISTS ARGN)
        if(NOT name IN_LIST names)
            message(FATAL_ERROR "${deb}: ${field} lacks ${name}: ${names}")
        endif()
    endforeach()
endfunction()

# Whatever a package pulls in when installed must leave out the names matching pattern.
function(refuse_names deb pattern why)
    foreach(field IN ITEMS Pre-Depends Depends Recommends)
        relation_names(names "${deb}" ${field})
        set(wrong ${names})
        list(FILTER wrong INCLUDE REGEX "${pattern}")
        if(wrong)
            message(FATAL_ERROR "${deb}: ${field} names ${wrong} (${why}): ${names}")
        endif()
    endforeach()
endfunction()

# Lines of text with their indentation, the " ." of empty lines and all line breaks gone.
function(flatten out_var text)
    string(REGEX REPLACE "\n \\.\n" "\n" text "${text}")
    string(REGEX REPLACE "[ \n]+" " " text "${text}")
    string(STRIP "${text}" text)
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${SOURCE_DIR}/LICENSE" license)
string(FIND "${license}" "Permission is hereby granted" start)
string(SUBSTRING "${license}" ${start} -1 permission)
flatten(permission "${permission}")

foreach(package IN LISTS packages)
    set(deb "${deb_${package}}")
    read_field(name "${deb}" Package)
    read_field(version "${deb}" Version)
    read_field(source "${deb}" Source)
    if(NOT name STREQUAL package OR NOT version STREQUAL DEB_VERSION OR NOT source STREQUAL "wegbild")
        message(FATAL_ERROR "${deb} is package '${name}' version '${version}' of source "
                            "'${source}', not ${package} ${DEB_VERSION} of wegbild")
    endif()
    # Either package installs alone.
    refuse_names("${deb}" "^wegbild" "each package installs without the other")

    set(root "${WORK_DIR}/root-${package}")
    run_checked(ignored dpkg-deb -x "${deb}" "${root}")
    check_tree("${root}" "The unpacked ${package}" package_files_${package})

    set(doc "${root}/${prefix_dir}/share/doc/${package}")
    file(READ "${doc}/copyright" copyright)
    foreach(needed IN ITEMS
            "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
            "\nFiles: \\*\nCopyright: 2026 The Wegbild developers\nLicense: Expat\n"
            "MIT licence")
        if(NOT copyright MATCHES "${needed}")
            message(FATAL_ERROR "${doc}/copyright lacks '${needed}':\n${copyright}")
        endif()
    endforeach()
    string(REGEX MATCH "\nLicense: Expat\n( [^\n]*\n)+" expat "${copyright}")
    string(REGEX REPLACE "^\nLicense: Expat\n" "" expat "${expat}")
    flatten(expat "${expat}")
    if(NOT expat STREQUAL permission)
        message(FATAL_ERROR "The Expat licence of ${doc}/copyright is not the one of LICENSE:\n"
                            "${expat}\n---\n${permission}")
    endif()

    run_checked(changelog gzip -dc "${doc}/changelog.Debian.gz")
    file(WRITE "${WORK_DIR}/changelog-${package}" "${changelog}")
    run_checked(logged dpkg-parsechangelog -l "${WORK_DIR}/changelog-${package}" -S Version)
    string(STRIP "${logged}" logged)
    if(NOT logged STREQUAL DEB_VERSION)
        message(FATAL_ERROR "The changelog of ${package} ends at ${logged}, not ${DEB_VERSION}")
    endif()
endforeach()

set(calc_deb "${deb_wegbild-calc}")
require_names("${calc_deb}" Depends libc6 libstdc++6)
refuse_names("${calc_deb}" "qt" "the command-line tool runs where there is no Qt")
# Up to 1.3.0.0 the one package wegbild held the tool; an upgrade moves it over.
foreach(field IN ITEMS Breaks Replaces)
    read_field(relation "${calc_deb}" ${field})
    if(NOT relation STREQUAL "wegbild (<< 1.3.0.0-1)")
        message(FATAL_ERROR "${calc_deb}: ${field} is '${relation}'")
    endif()
endforeach()
if(WITH_GUI)
    # dpkg-shlibdeps's libraries, and the platform plugins, which the window loads unlinked.
    require_names("${deb_wegbild}" Depends libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6
                  qt6-qpa-plugins)
    # Qt's German texts in the window.
    require_names("${deb_wegbild}" Recommends fonts-liberation qt6-translations-l10n)
endif()

set(calc "${WORK_DIR}/root-wegbild-calc/${prefix_dir}/bin/wegbild-calc")
check_schema_named("${WORK_DIR}/root-wegbild-calc")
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
# The packages stay for the tests after this one; what was unpacked goes.
foreach(package IN LISTS packages)
    file(REMOVE_RECURSE "${WORK_DIR}/root-${package}" "${WORK_DIR}/changelog-${package}")
endforeach()
list(JOIN packages " and " names)
message(STATUS "${names} ${DEB_VERSION}, with a working wegbild-calc ${VERSION}")
