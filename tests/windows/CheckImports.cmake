cmake_minimum_required(VERSION 3.25)
# Checks that a program is one self-contained 64-bit Windows program: a PE32+ image for x86-64
# of the given subsystem that imports nothing but DLLs every Windows has, so the C and C++
# run-times (and the thread library) are linked into it.
# Run as: cmake -DOBJDUMP=<objdump> -DPROGRAM=<file.exe> -DSUBSYSTEM=console|windows
#               -P CheckImports.cmake

# DLLs of Windows itself (msvcrt.dll included: the system's C library, which mingw-w64 uses).
set(system_dlls
    advapi32 comctl32 comdlg32 gdi32 imm32 kernel32 msvcrt ole32 oleacc oleaut32 shell32 shlwapi
    user32 uxtheme version winmm winspool.drv)

execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE headers
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed: ${errors}")
endif()
get_filename_component(name "${PROGRAM}" NAME)

if(NOT headers MATCHES "file format pei-x86-64")
    message(FATAL_ERROR "${name} is not an x86-64 Windows image")
endif()
if(NOT headers MATCHES "Magic[ \t]+020b")
    message(FATAL_ERROR "${name} is not a 64-bit (PE32+) image")
endif()
if(SUBSYSTEM STREQUAL "console")
    set(subsystem_pattern "\nSubsystem[ \t]+00000003")
else()
    set(subsystem_pattern "\nSubsystem[ \t]+00000002")
endif()
if(NOT headers MATCHES "${subsystem_pattern}")
    string(REGEX MATCH "\nSubsystem[ \t][^\n]*" found "${headers}")
    string(STRIP "${found}" found)
    message(FATAL_ERROR "${name} is not a ${SUBSYSTEM} program: ${found}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
    message(FATAL_ERROR "${name} imports no DLL at all; the headers were not read")
endif()
set(foreign "")
set(names "")
foreach(line IN LISTS imports)
    string(REGEX REPLACE "DLL Name: ([^ \t\r]+).*" "\\1" dll "${line}")
    string(TOLOWER "${dll}" dll)
    string(REGEX REPLACE "\\.dll$" "" base "${dll}")
    list(APPEND names "${dll}")
    if(NOT base IN_LIST system_dlls)
        list(APPEND foreign "${dll}")
    endif()
endforeach()
if(foreign)
    message(FATAL_ERROR "${name} needs DLLs that Windows does not have: ${foreign}")
endif()
list(REMOVE_DUPLICATES names)
message(STATUS "${name}: 64-bit ${SUBSYSTEM} program importing only ${names}")
