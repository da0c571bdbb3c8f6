# Cross-compiles for 64-bit Windows with Debian's mingw-w64 and runs what was built under wine.
#   cmake -S . -B build-windows -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake -DWEGBILD_WITH_GUI=OFF
# scripts/windows-check does that, initialises the wine prefix and runs the tests.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix thread model: the C++ library's threads and mutexes work (GoogleTest uses them).
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# The header-only JSON library of the host serves the target as it is, but its config files
# point at /usr/include, where the host's C library lives too. A folder that holds links to
# just that library, with its config files, keeps the rest out.
set(_wegbild_host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${_wegbild_host_headers}/include" "${_wegbild_host_headers}/share/cmake")
foreach(_link IN ITEMS include/nlohmann share/cmake/nlohmann_json)
    if(EXISTS "/usr/${_link}")
        file(CREATE_LINK "/usr/${_link}" "${_wegbild_host_headers}/${_link}" SYMBOLIC)
    endif()
endforeach()

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${_wegbild_host_headers}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained .exe each: no compiler run-time DLLs to ship or to find under wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# GoogleTest comes as sources (Debian's googletest package) and is built for the target.
set(WEGBILD_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build for the target")

# Test programs run under wine64 in a private prefix inside the build folder; the test lists
# are read when the tests run, so building needs no wine. No prompts for add-ons that would
# need the network, and no menu entries or file types written into the user's desktop.
find_program(WEGBILD_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(WEGBILD_WINE NAMES wine64 wine)
set(WEGBILD_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix" CACHE PATH "The wine prefix the tests run in")
if(WEGBILD_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        env "WINEPREFIX=${WEGBILD_WINEPREFIX}" WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe="
            "${WEGBILD_WINE}")
endif()
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
