# wegbild.exe --report under wine, which has no PDF printer: it says so and ends with 3, as for
# any PDF it cannot write, and leaves no file; a door file that cannot be read ends with 2,
# naming it. -DWINE_RUN, -DPROGRAM, -DDOOR_FILE, -DWORK_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/WineRun.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
windows_path(door "${DOOR_FILE}")
windows_path(missing "${WORK_DIR}/missing.wegbild")
windows_path(out "${WORK_DIR}/report.pdf")

function(expect_report door status message)
    execute_process(COMMAND ${wine_command} ${PROGRAM} --report ${door} --output ${out}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL status)
        message(FATAL_ERROR "--report ${door}: exit ${result}, expected ${status}\n${errors}")
    endif()
    string(FIND "${errors}" "${message}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "--report ${door}: no '${message}' in\n${errors}")
    endif()
    if(EXISTS "${WORK_DIR}/report.pdf")
        message(FATAL_ERROR "--report ${door}: a file was left at ${out}")
    endif()
endfunction()

expect_report("${door}" 3 "wegbild: cannot write '${out}': no PDF printer is installed")
expect_report("${missing}" 2
              "wegbild: cannot read the door file '${missing}': no such file or directory")
