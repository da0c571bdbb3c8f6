cmake_minimum_required(VERSION 3.25)
# Installs the MSI with wine's msiexec into the test prefix as a user would, checks what it
# put there (the programs and the licence under Program Files\Wegbild, the Start-menu entry
# of the window, the uninstall entry, the association of .wegbild files), runs the installed
# wegbild-calc's version query, opens a door file through its association in the installed
# window (on the X server of DISPLAY, whose titles xdotool reads), uninstalls it and checks
# that nothing of it is left.
# Run as: cmake -DWINE_RUN=<emulator, '|' for ';'> -DWINEPREFIX=<prefix> -DMSI=<file.msi>
#               -DPRODUCT_CODE=<GUID> -DVERSION=<version> -DMAKER=<maker>
#               -DPROGRAMS=<names, '|' for ';'> -DSTAGE=<folder of the shipped programs>
#               -DDOOR_FILE=<a door file> -DWORK_DIR=<scratch> -DXDOTOOL=<xdotool>
#               -P CheckMsi.cmake
include(${CMAKE_CURRENT_LIST_DIR}/WineRun.cmake)
string(REPLACE "|" ";" programs "${PROGRAMS}")

set(product "{${PRODUCT_CODE}}")
set(install_dir "${WINEPREFIX}/drive_c/Program Files/Wegbild")
set(uninstall_key "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${product}")
windows_path(msi_path "${MSI}")

# Everything of Wegbild anywhere on drive C: (programs, shortcuts, the installer's copies).
function(wegbild_files out)
    file(GLOB_RECURSE found LIST_DIRECTORIES true "${WINEPREFIX}/drive_c/*")
    list(FILTER found INCLUDE REGEX "[Ww]egbild[^/]*$")
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Opens a door file as a user does with a double click, through its association (start.exe
# asks the shell), and checks that the installed window started for it with the file's path
# as its one argument, as its process (wine's argument vector) shows it, and opened it: its
# title names the file. Then ends the window.
function(open_door_file)
    file(REMOVE_RECURSE "${WORK_DIR}")
    file(MAKE_DIRECTORY "${WORK_DIR}")
    # A space in the name: the open verb must hand the path over as one argument.
    set(door "${WORK_DIR}/Tor Nord.wegbild")
    file(COPY_FILE "${DOOR_FILE}" "${door}")
    windows_path(door_path "${door}")
    # Into files, not pipes: the window started would hold a pipe open and the wait with it.
    execute_process(COMMAND ${wine_command} start /unix "${door}" RESULT_VARIABLE started
                    OUTPUT_FILE "${WORK_DIR}/start.out" ERROR_FILE "${WORK_DIR}/start.err")
    if(NOT started EQUAL 0)
        file(READ "${WORK_DIR}/start.err" err)
        message(FATAL_ERROR "start /unix ${door}: exit ${started}\n${err}")
    endif()
    # The window of this test's prefix, found by the door's path, which no other run has.
    set(pid "")
    foreach(attempt RANGE 150)
        execute_process(COMMAND ps -e -o pid=,args= OUTPUT_VARIABLE processes)
        string(REPLACE "\n" ";" processes "${processes}")
        foreach(process IN LISTS processes)
            string(STRIP "${process}" process)
            string(FIND "${process}" " ${window_program} ${door_path}" at)
            if(at GREATER 0)
                string(SUBSTRING "${process}" 0 ${at} pid)
                break()
            endif()
        endforeach()
        if(pid)
            break()
        endif()
        execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.2)
    endforeach()
    set(arguments "")
    if(pid MATCHES "^[0-9]+$")
        execute_process(COMMAND tr "\\0" "\\n" INPUT_FILE "/proc/${pid}/cmdline"
                        OUTPUT_VARIABLE arguments)
        # Wine pads the vector with zeros.
        string(REGEX REPLACE "\n\n+$" "\n" arguments "${arguments}")
    endif()
    execute_process(COMMAND ps -o args= -C wegbild.exe OUTPUT_VARIABLE running)
    if(NOT arguments STREQUAL "${window_program}\n${door_path}\n")
        wine_run(ignored "0;128" taskkill /f /im wegbild.exe)
        message(FATAL_ERROR "Opening ${door} through its association did not start the "
                            "installed window with it as its one argument; process '${pid}' "
                            "had:\n${arguments}\nRunning:\n${running}")
    endif()
    # The window shows the door it opened: its title begins with the file's name.
    set(title "")
    foreach(attempt RANGE 150)
        execute_process(COMMAND "${XDOTOOL}" search --all --pid ${pid} --name "^Tor Nord\\.wegbild - "
                                getwindowname %@
                        OUTPUT_VARIABLE title ERROR_QUIET)
        if(title)
            break()
        endif()
        execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.2)
    endforeach()
    execute_process(COMMAND "${XDOTOOL}" search --pid ${pid} getwindowname %@
                    OUTPUT_VARIABLE shown ERROR_QUIET)
    wine_run(ignored "0;128" taskkill /f /im wegbild.exe)
    file(REMOVE_RECURSE "${WORK_DIR}")
    if(NOT title)
        message(FATAL_ERROR "The window that opened ${door} through its association has no "
                            "title naming it; its windows are titled:\n${shown}")
    endif()
endfunction()

# msiexec says 1605 for a product it does not know; a process under wine passes on only the
# low eight bits of its exit code, so that arrives as 69.
set(unknown_product 69)

# A run that stopped half-way may have left it installed.
wine_run(ignored "0;${unknown_product}" msiexec /x ${product} /qn)
wegbild_files(before)
if(before)
    message(FATAL_ERROR "The prefix holds Wegbild files before the installation:\n${before}")
endif()

wine_run(ignored "0" msiexec /i "${msi_path}" /qn)

# The programs, the licence and the schema, exactly, as shipped.
file(GLOB installed RELATIVE "${install_dir}" "${install_dir}/*")
list(SORT installed)
set(expected LICENSE.txt wegbild-calc.schema.json)
foreach(program IN LISTS programs)
    list(APPEND expected "${program}.exe")
endforeach()
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "Program Files\\Wegbild holds '${installed}', not '${expected}'")
endif()
foreach(file IN LISTS expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${install_dir}/${file}"
                            "${STAGE}/${file}" RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "The installed ${file} is not the shipped one")
    endif()
endforeach()

wine_run(version "0" "C:\\Program Files\\Wegbild\\wegbild-calc.exe" --version)
if(NOT version STREQUAL "wegbild-calc ${VERSION}\n")
    message(FATAL_ERROR "The installed wegbild-calc --version says '${version}'")
endif()

# The Start-menu entry belongs to the window: there is one exactly when the window is shipped
# (wine puts a per-machine entry into the user's menu folder).
file(GLOB_RECURSE shortcuts "${WINEPREFIX}/drive_c/*.lnk")
list(FILTER shortcuts INCLUDE REGEX "/Start Menu/Programs/Wegbild\\.lnk$")
if("wegbild" IN_LIST programs)
    list(LENGTH shortcuts count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "Not one Start-menu entry Wegbild for the window: '${shortcuts}'")
    endif()
    # The link keeps its target's full path as plain text.
    file(STRINGS "${shortcuts}" target REGEX "^C:\\\\Program Files\\\\Wegbild\\\\wegbild\\.exe$")
    if(NOT target)
        message(FATAL_ERROR "The Start-menu entry does not start Program Files\\Wegbild\\wegbild.exe")
    endif()
elseif(shortcuts)
    message(FATAL_ERROR "A Start-menu entry without the window: ${shortcuts}")
endif()

# The uninstall entry, as the list of installed programs shows it.
wine_run(entry "0" reg query "${uninstall_key}")
foreach(value IN ITEMS "DisplayName;Wegbild" "DisplayVersion;${VERSION}" "Publisher;${MAKER}"
                       "UninstallString;MsiExec.exe /X${product}")
    list(GET value 0 name)
    list(GET value 1 text)
    string(REGEX MATCH "\n[ \t]*${name}[ \t]+REG_[A-Z_]+[ \t]+([^\n]*)" line "${entry}")
    string(STRIP "${CMAKE_MATCH_1}" found)
    if(NOT found STREQUAL text)
        message(FATAL_ERROR "The uninstall entry's ${name} is '${found}', not '${text}':\n${entry}")
    endif()
endforeach()

# .wegbild files belong to the window, by the ProgId Wegbild.Door in the machine's classes.
set(classes "HKLM\\Software\\Classes")
set(window_program "C:\\Program Files\\Wegbild\\wegbild.exe")
set(registration
    ".wegbild|/ve|Wegbild.Door"
    ".wegbild|/v|Content Type|application/x-wegbild"
    ".wegbild\\OpenWithProgids|/v|Wegbild.Door|"
    "Wegbild.Door|/ve|Wegbild door"
    "Wegbild.Door\\DefaultIcon|/ve|${window_program},0"
    "Wegbild.Door\\shell\\open\\command|/ve|\"${window_program}\" \"%1\"")
if("wegbild" IN_LIST programs)
    foreach(entry IN LISTS registration)
        string(REPLACE "|" ";" entry "${entry}")
        list(POP_FRONT entry key)
        list(POP_BACK entry expected)
        wine_run(listing "0;1" reg query "${classes}\\${key}" ${entry})
        string(REGEX MATCH "    REG_SZ    ([^\n]*)\n" line "${listing}")
        if(NOT line OR NOT CMAKE_MATCH_1 STREQUAL expected)
            message(FATAL_ERROR "${classes}\\${key} ${entry} is not the string '${expected}':\n"
                                "${listing}")
        endif()
    endforeach()
    open_door_file()
else()
    wine_run(ignored "1" reg query "${classes}\\.wegbild")
endif()

wine_run(ignored "0" msiexec /x ${product} /qn)
foreach(key IN ITEMS .wegbild Wegbild.Door)
    wine_run(listing "0;1" reg query "${classes}\\${key}")
    if(listing_EXIT EQUAL 0)
        message(FATAL_ERROR "The uninstallation left ${classes}\\${key}:\n${listing}")
    endif()
endforeach()

if(EXISTS "${install_dir}")
    message(FATAL_ERROR "Program Files\\Wegbild is still there after the uninstallation")
endif()
wegbild_files(left)
if(left)
    message(FATAL_ERROR "The uninstallation left Wegbild files behind:\n${left}")
endif()
wine_run(ignored "1" reg query "${uninstall_key}")
# Windows Installer no longer knows the product.
wine_run(ignored "${unknown_product}" msiexec /x ${product} /qn)
list(JOIN programs ", " shipped)
message(STATUS "The MSI installs ${shipped}, registers its uninstall entry and leaves nothing behind")
