# Outside libraries, found once for the whole tree. Folders link the targets they need:
#   Qt6::Widgets                      toolkit
#   PkgConfig::FFMPEG                  libavformat, libavcodec, libavutil, libswresample
#   PkgConfig::OPENMPT PkgConfig::SOUNDTOUCH PkgConfig::SDL2 PkgConfig::CDIO (SDL2: tests only)
#   PkgConfig::KISSFFT PkgConfig::TAGLIB PkgConfig::CURL PkgConfig::ARCHIVE
#                                      (SoundTouch, TagLib: the player's own modules and tests)
#   PkgConfig::PULSE                   libpulse, the sound server's client library
#   PkgConfig::XCBSHM                  libxcb with its MIT-SHM extension (shared-memory pictures)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswresample)
pkg_check_modules(OPENMPT REQUIRED IMPORTED_TARGET libopenmpt)
pkg_check_modules(SOUNDTOUCH REQUIRED IMPORTED_TARGET soundtouch)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(PULSE REQUIRED IMPORTED_TARGET libpulse)
pkg_check_modules(CDIO REQUIRED IMPORTED_TARGET libcdio libcdio_cdda libcdio_paranoia)
pkg_check_modules(KISSFFT REQUIRED IMPORTED_TARGET kissfft-float)
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(ARCHIVE REQUIRED IMPORTED_TARGET libarchive)
pkg_check_modules(XCBSHM REQUIRED IMPORTED_TARGET xcb xcb-shm)

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

# Common usage requirements of every folder library: includes are written from the
# project root ("core/ini_file.h").
add_library(morvex_deps INTERFACE)
target_include_directories(morvex_deps INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(morvex_deps INTERFACE Qt6::Widgets Threads::Threads)
target_compile_definitions(morvex_deps INTERFACE QT_NO_KEYWORDS)

# FFmpeg's, libopenmpt's and libcurl's headers without their libraries: the program loads the
# libraries when it first decodes, opens a tracker module or transfers
# (platform/bass/ffmpeg_library.h, platform/bass/openmpt_library.h, platform/curl_library.h), so
# they and their dependencies stay out of the start.
add_library(morvex_ffmpeg_headers INTERFACE)
target_include_directories(morvex_ffmpeg_headers INTERFACE ${FFMPEG_INCLUDE_DIRS})
target_compile_options(morvex_ffmpeg_headers INTERFACE ${FFMPEG_CFLAGS_OTHER})
add_library(morvex_openmpt_headers INTERFACE)
target_include_directories(morvex_openmpt_headers INTERFACE ${OPENMPT_INCLUDE_DIRS})
target_compile_options(morvex_openmpt_headers INTERFACE ${OPENMPT_CFLAGS_OTHER})
# SDL2's headers likewise: the layer loads it when the output or a recording first needs SDL's
# audio part (platform/bass/sdl_library.h); the output usually goes to the sound server directly.
add_library(morvex_sdl2_headers INTERFACE)
target_include_directories(morvex_sdl2_headers INTERFACE ${SDL2_INCLUDE_DIRS})
target_compile_options(morvex_sdl2_headers INTERFACE ${SDL2_CFLAGS_OTHER})
add_library(morvex_curl_headers INTERFACE)
target_include_directories(morvex_curl_headers INTERFACE ${CURL_INCLUDE_DIRS})
target_compile_options(morvex_curl_headers INTERFACE ${CURL_CFLAGS_OTHER})
# libcdio's headers likewise: the layer loads libcdio, libcdio_cdda and libcdio_paranoia when it
# first lists the CD drives or opens a disc image (platform/bass/cdio_library.h).
add_library(morvex_cdio_headers INTERFACE)
target_include_directories(morvex_cdio_headers INTERFACE ${CDIO_INCLUDE_DIRS})
target_compile_options(morvex_cdio_headers INTERFACE ${CDIO_CFLAGS_OTHER})
