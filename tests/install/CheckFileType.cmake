cmake_minimum_required(VERSION 3.25)
# Door files on the Linux desktop, from what InstallTree installed: the installed type and menu
# entry go into a scratch data folder, whose MIME database and desktop database are built as
# the Debian triggers build the system's; then GLib's gio, as a file manager would, names the
# type of a door file, its icon and the application for it, and opens the file through it.
# The program it starts there is a stand-in named wegbild that notes its arguments, so the
# check sees exactly what the menu entry's Exec line hands over.
# Run as: cmake -DROOT=<installed prefix> -DWORK_DIR=<scratch> -DGIO=<gio>
#               -DUPDATE_MIME_DATABASE=<..> -DUPDATE_DESKTOP_DATABASE=<..> -P CheckFileType.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ExpectedFiles.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
set(share "${WORK_DIR}/share")
file(MAKE_DIRECTORY "${share}/mime/packages" "${share}/applications" "${WORK_DIR}/bin"
     "${WORK_DIR}/home" "${WORK_DIR}/config")
file(COPY "${ROOT}/share/mime/packages/wegbild.xml" DESTINATION "${share}/mime/packages")
file(COPY "${ROOT}/share/applications/wegbild.desktop" DESTINATION "${share}/applications")

# Only the scratch folder and the system's own types; nothing of the user's.
set(desktop_env ${CMAKE_COMMAND} -E env "XDG_DATA_DIRS=${share}:/usr/share"
    "XDG_DATA_HOME=${WORK_DIR}/home" "XDG_CONFIG_HOME=${WORK_DIR}/config"
    "XDG_CONFIG_DIRS=${WORK_DIR}/config" "PATH=${WORK_DIR}/bin:$ENV{PATH}" LC_ALL=C.UTF-8)

# update-mime-database ends with 0 even on a file it cannot read; it says so instead.
execute_process(COMMAND ${desktop_env} "${UPDATE_MIME_DATABASE}" "${share}/mime"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR out OR err)
    message(FATAL_ERROR "update-mime-database on the installed wegbild.xml (${rc}):\n${err}${out}")
endif()
file(STRINGS "${share}/mime/globs2" globs REGEX ":\\*\\.wegbild$")
if(NOT globs STREQUAL "50:application/x-wegbild:*.wegbild")
    message(FATAL_ERROR "The MIME database's globs2 gives *.wegbild as '${globs}'")
endif()
file(STRINGS "${share}/mime/subclasses" parents REGEX "^application/x-wegbild ")
if(NOT parents STREQUAL "application/x-wegbild application/json")
    message(FATAL_ERROR "application/x-wegbild is a kind of '${parents}', not of JSON")
endif()
file(READ "${share}/mime/application/x-wegbild.xml" described)
foreach(comment IN ITEMS "<comment>Wegbild door</comment>"
                         "<comment xml:lang=\"de\">Wegbild-Tür</comment>")
    string(FIND "${described}" "${comment}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The type application/x-wegbild lacks ${comment}:\n${described}")
    endif()
endforeach()

run_checked(ignored ${desktop_env} "${UPDATE_DESKTOP_DATABASE}" "${share}/applications")
file(READ "${share}/applications/mimeinfo.cache" handlers)
if(NOT handlers MATCHES "\napplication/x-wegbild=wegbild\\.desktop;\n")
    message(FATAL_ERROR "The desktop database does not open door files with wegbild:\n${handlers}")
endif()

# GLib hands the file over even to an entry without a field code; other desktops do not.
file(STRINGS "${share}/applications/wegbild.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=wegbild %f")
    message(FATAL_ERROR "The menu entry's '${exec}' takes no file as 'wegbild %f' does")
endif()

# The stand-in: GLib offers only entries whose program it finds on the PATH.
file(WRITE "${WORK_DIR}/bin/wegbild"
     "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"${WORK_DIR}/arguments.tmp\"\n"
     "mv \"${WORK_DIR}/arguments.tmp\" \"${WORK_DIR}/arguments\"\n")
file(CHMOD "${WORK_DIR}/bin/wegbild" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# A name with a space and a non-ASCII letter, which the entry's %f must hand over whole.
set(door "${WORK_DIR}/Tor Nord ä.wegbild")
file(WRITE "${door}" "{\"format\": \"wegbild-door\"}\n")
run_checked(info ${desktop_env} "${GIO}" info -a standard::content-type,standard::icon "${door}")
if(NOT info MATCHES "\n *standard::content-type: application/x-wegbild\n")
    message(FATAL_ERROR "gio takes the door file for another type:\n${info}")
endif()
if(NOT info MATCHES "\n *standard::icon: application-x-wegbild,")
    message(FATAL_ERROR "gio shows a door file without the icon application-x-wegbild:\n${info}")
endif()
run_checked(handler ${desktop_env} "${GIO}" mime application/x-wegbild)
if(NOT handler MATCHES "^Default application for [^\n]*: wegbild\\.desktop\n")
    message(FATAL_ERROR "gio opens door files with another program:\n${handler}")
endif()

run_checked(ignored ${desktop_env} "${GIO}" open "${door}")
# gio starts the program and returns; it has ten seconds to note its arguments.
foreach(attempt RANGE 100)
    if(EXISTS "${WORK_DIR}/arguments")
        break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
endforeach()
if(NOT EXISTS "${WORK_DIR}/arguments")
    message(FATAL_ERROR "gio open did not start wegbild for the door file")
endif()
file(READ "${WORK_DIR}/arguments" arguments)
if(NOT arguments STREQUAL "${door}\n")
    message(FATAL_ERROR "Opening the door file started wegbild with '${arguments}', "
                        "not the file's path '${door}'")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
message(STATUS "A door file is application/x-wegbild with its icon and opens in wegbild")
