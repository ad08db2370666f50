# The fuzz targets' sources, shared by the libFuzzer build (fuzz/CMakeLists.txt) and the test
# suite's replay (tests/fuzz/CMakeLists.txt):
#   MORVEX_FUZZ_TARGETS          target names, one folder fuzz/<name>/ each
#   MORVEX_FUZZ_TARGET_SOURCES   their fuzz_<name>.cpp
#   MORVEX_FUZZ_SHARED_SOURCES   the environment, helpers and seed makers, with the tests'
#                                fixture generators the seeds come from
set(MORVEX_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB MORVEX_FUZZ_TARGET_SOURCES CONFIGURE_DEPENDS ${MORVEX_FUZZ_DIR}/*/fuzz_*.cpp)
set(MORVEX_FUZZ_TARGETS)
foreach(source IN LISTS MORVEX_FUZZ_TARGET_SOURCES)
    get_filename_component(folder ${source} DIRECTORY)
    get_filename_component(name ${folder} NAME)
    list(APPEND MORVEX_FUZZ_TARGETS ${name})
endforeach()
set(MORVEX_FUZZ_SHARED_SOURCES
    ${MORVEX_FUZZ_DIR}/fuzz_target.h ${MORVEX_FUZZ_DIR}/fuzz_support.cpp
    ${MORVEX_FUZZ_DIR}/fuzz_audio_reading.cpp ${MORVEX_FUZZ_DIR}/fuzz_audio_reading.h
    ${MORVEX_FUZZ_DIR}/fuzz_skin_bundle.cpp ${MORVEX_FUZZ_DIR}/fuzz_skin_bundle.h
    ${MORVEX_FUZZ_DIR}/fuzz_seeds.cpp ${MORVEX_FUZZ_DIR}/fuzz_seeds.h
    ${PROJECT_SOURCE_DIR}/tests/platform/bass/audio_fixtures.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/bass/cd_image_fixture.cpp
    ${PROJECT_SOURCE_DIR}/tests/skin/skin_fixtures.cpp)
