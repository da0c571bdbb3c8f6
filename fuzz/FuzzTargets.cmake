# The fuzz targets and their sources, for fuzz/CMakeLists.txt and tests/fuzz. Target NAME is
# built as fuzz_NAME and has its seed corpus in fuzz/corpus/NAME.
set(WEGBILD_FUZZ_TARGETS number_parse number_format engine door_form door_file)
set(_common CByteReader.cpp FuzzValues.cpp TextRules.cpp)
list(TRANSFORM _common PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
set(number_parse_SOURCES ${CMAKE_CURRENT_LIST_DIR}/NumberParseFuzz.cpp ${_common})
set(number_format_SOURCES ${CMAKE_CURRENT_LIST_DIR}/NumberFormatFuzz.cpp ${_common})
set(engine_SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngineFuzz.cpp ${CMAKE_CURRENT_LIST_DIR}/DoorChecks.cpp
    ${_common})
set(door_form_SOURCES ${CMAKE_CURRENT_LIST_DIR}/DoorFormFuzz.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DoorChecks.cpp ${_common})
set(door_file_SOURCES ${CMAKE_CURRENT_LIST_DIR}/DoorFileFuzz.cpp ${_common})
