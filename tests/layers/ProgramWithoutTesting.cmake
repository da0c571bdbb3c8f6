cmake_minimum_required(VERSION 3.25)
# Reads the symbols of a program and fails when it holds any of the toolkit's testing library:
# a bridge to a back end or a function of Diagnostics.h (the counts and switches behind them,
# in namespace tk, may stay in the program).
# Run as: cmake -DNM=<nm> -DPROGRAM=<program> -P ProgramWithoutTesting.cmake

set(testing_functions
    GetQtWidget GetQtTopLevel GetHwndOfWidget CentredGeometry InitializeToolkit GetWin32Window
    GetHwndOfWin32Window GetLiveGdiObjectCount SetReportedVersion ResetReportedVersion
    SimulateClassRegistrationFailure GetTrackMouseEventCount GetTimerPeriod GetPaintMessageCount)

execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE result
                ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR symbols STREQUAL "")
    message(FATAL_ERROR "${NM} could not read the symbols of ${PROGRAM}: ${errors}")
endif()
string(REPLACE ";" "," symbols "${symbols}")
string(REPLACE "\n" ";" lines "${symbols}")
set(found "")
foreach(line IN LISTS lines)
    foreach(name IN LISTS testing_functions)
        # The name itself, not a member of a namespace or class (tk::GetTimerPeriod).
        if(line MATCHES " [A-Za-z] ${name}\\(")
            list(APPEND found "${line}")
        endif()
    endforeach()
endforeach()
if(found)
    list(JOIN found "\n" message)
    message(FATAL_ERROR "${PROGRAM} holds the toolkit's testing library:\n${message}")
endif()
message(STATUS "${PROGRAM} holds nothing of the toolkit's testing library")
