cmake_minimum_required(VERSION 3.25)
# Plants one include at a time into a small tree laid out as the repository is and runs the
# layer check on it: each include that breaks a rule must fail the check and be named with its
# file, each that keeps the rules must pass.
# Run as: cmake -DCHECK=<CheckLayers.cmake> -DWORK_DIR=<scratch folder> -P PlantedIncludes.cmake

set(fixture_headers
    toolkit/CWnd.h toolkit/WinUser.h toolkit/internal/Platform.h toolkit/testing/Diagnostics.h
    toolkit/testing/QtBridge.h toolkit/testing/Win32Bridge.h toolkit/qt/Records.h
    toolkit/qt/DeviceContexts.h toolkit/win32/Records.h toolkit/win32/Native.h
    engine/Engine.h window/ProfileDlg.h)

# expected result | file the include is planted in | the include
set(cases
    "fail|window/Planted.cpp|#include \"Platform.h\""
    "fail|window/deep/er/Planted.cpp|#include \"internal/Platform.h\""
    "fail|controls/Planted.h|#include \"Diagnostics.h\""
    "fail|app/Planted.cpp|#include \"QtBridge.h\""
    "fail|window/Planted.cpp|  #  include \"testing/Win32Bridge.h\""
    "fail|window/Planted.cpp|#include \"Records.h\""
    "fail|controls/sub/Planted.cpp|#include \"DeviceContexts.h\""
    "fail|app/Planted.cpp|#include \"../toolkit/win32/Native.h\""
    "fail|toolkit/CPlanted.cpp|#include \"Diagnostics.h\""
    "fail|toolkit/qt/Planted.cpp|#include \"QtBridge.h\""
    "fail|window/Planted.cpp|#include <windows.h>"
    "fail|engine/Planted.cpp|#include <Windows.h>"
    "fail|numtext/Other.cpp|#include <WINDOWS.H>"
    "fail|files/Planted.cpp|#include <windows.h>"
    "fail|files/Planted.cpp|#include \"Engine.h\""
    "fail|toolkit/qt/Planted.cpp|#include <WinUser.h>"
    "fail|toolkit/Planted.cpp|#include <wingdi.h>"
    "fail|app/windows/Planted.cpp|#include <shellapi.h>"
    "fail|fuzz/Planted.cpp|#include <commctrl.h>"
    "fail|window/Planted.cpp|#include <QWidget>"
    "fail|toolkit/testing/Diagnostics.cpp|#include <QtCore/QString>"
    "fail|engine/Planted.cpp|#include \"CWnd.h\""
    "fail|engine/sub/Planted.cpp|#include \"ProfileDlg.h\""
    "pass|window/Planted.cpp|#include \"CWnd.h\""
    "pass|window/Planted.cpp|#include \"WinUser.h\""
    "pass|window/sub/Planted.cpp|#include \"Engine.h\""
    "pass|toolkit/Planted.cpp|#include \"Platform.h\""
    "pass|toolkit/qt/Planted.cpp|#include \"Records.h\""
    "pass|toolkit/qt/Planted.cpp|#include <QWidget>"
    "pass|toolkit/testing/Diagnostics.cpp|#include \"Diagnostics.h\""
    "pass|toolkit/testing/QtBridge.cpp|#include <QWidget>"
    "pass|toolkit/win32/Planted.cpp|#include <windows.h>"
    "pass|toolkit/win32/Planted.cpp|#include <oleacc.h>"
    "pass|numtext/DecimalSeparator.cpp|#include <windows.h>"
    "pass|files/AtomicWrite.cpp|#include <windows.h>"
    "pass|cli/main.cpp|#include <shellapi.h>"
    "pass|cli/Run.cpp|#include <windows.h>"
    "pass|app/windows/Wegbild.rc|#include <windows.h>"
    "pass|window/Planted.cpp|#include <vector>")

set(tree "${WORK_DIR}/tree")
set(failures "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 expected)
    list(GET fields 1 planted)
    list(GET fields 2 include)
    file(REMOVE_RECURSE "${tree}")
    foreach(header IN LISTS fixture_headers)
        file(WRITE "${tree}/${header}" "#pragma once\n")
    endforeach()
    file(WRITE "${tree}/${planted}" "// planted\n${include}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(expected STREQUAL "fail")
        string(FIND "${errors}" "${planted}: " at)
        if(result EQUAL 0 OR at EQUAL -1)
            list(APPEND failures "not caught: ${include} in ${planted}\n${output}${errors}")
        endif()
    elseif(NOT result EQUAL 0)
        list(APPEND failures "refused: ${include} in ${planted}\n${errors}")
    endif()
endforeach()
file(REMOVE_RECURSE "${tree}")

if(failures)
    list(JOIN failures "\n" message)
    message(FATAL_ERROR "The layer check judged planted includes wrongly:\n${message}")
endif()
message(STATUS "The layer check judges every planted include")
