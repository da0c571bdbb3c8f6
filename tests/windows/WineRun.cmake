# wine_run(<out> <allowed exit codes> ARGS...): runs a Windows program under wine in the test
# prefix, as WINE_RUN (the cross build's emulator, its list separators written as '|') says;
# fails the test when the exit code is not one of the allowed ones ("0" or "0;1605" …). <out>
# gets standard output with Windows line ends made plain, and <out>_EXIT the exit code.
string(REPLACE "|" ";" wine_command "${WINE_RUN}")

function(wine_run out allowed)
    execute_process(COMMAND ${wine_command} ${ARGN} OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result IN_LIST allowed)
        message(FATAL_ERROR "wine ${ARGN}: exit ${result}, expected ${allowed}\n${output}${errors}")
    endif()
    string(REPLACE "\r\n" "\n" output "${output}")
    set(${out} "${output}" PARENT_SCOPE)
    set(${out}_EXIT "${result}" PARENT_SCOPE)
endfunction()

# The Windows path of a file of the build machine: wine shows the root as drive Z:.
function(windows_path out path)
    string(REPLACE "/" "\\" path "${path}")
    set(${out} "Z:${path}" PARENT_SCOPE)
endfunction()
