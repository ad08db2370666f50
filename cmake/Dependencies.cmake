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

# Headers of libraries the program loads on first use instead of linking them, so that they and
# their dependencies stay out of the start: FFmpeg with the first decoded file, libopenmpt with
# the first tracker module, libcurl with the first transfer, SDL2 when the output or a recording
# first needs SDL's audio part (the output usually goes to the sound server directly), libcdio,
# libcdio_cdda and libcdio_paranoia with the first look at the CD drives or a disc image (their
# function tables, on platform/lazy_library.h: platform/bass/ffmpeg_library.h, openmpt_library.h,
# sdl_library.h, cdio_library.h, platform/curl_library.h). morvex_<name>_headers from
# pkg-config's PREFIX; system headers, as those of the linked libraries are, so that their
# warnings are not taken for ours.
function(morvex_headers_only name prefix)
    add_library(morvex_${name}_headers INTERFACE)
    target_include_directories(morvex_${name}_headers SYSTEM INTERFACE ${${prefix}_INCLUDE_DIRS})
    target_compile_options(morvex_${name}_headers INTERFACE ${${prefix}_CFLAGS_OTHER})
endfunction()
morvex_headers_only(ffmpeg FFMPEG)
morvex_headers_only(openmpt OPENMPT)
morvex_headers_only(sdl2 SDL2)
morvex_headers_only(curl CURL)
morvex_headers_only(cdio CDIO)
