// FFmpeg's libraries loaded on first use; see ffmpeg_library.h.
#include "platform/bass/ffmpeg_library.h"

#include "platform/lazy_library_loading.h"

extern "C" {
#include <libavutil/macros.h>
}

namespace morvex::bass {

void FillTable(LibraryLookup& lookup, FfmpegFunctions& table)
{
    // The versions the headers were compiled against, each after those it depends on.
    lookup.Use(OpenSystemLibrary("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR)));
    MORVEX_AVUTIL_FUNCTIONS(MORVEX_LOOK_UP)
    lookup.Use(OpenSystemLibrary("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)));
    MORVEX_SWRESAMPLE_FUNCTIONS(MORVEX_LOOK_UP)
    lookup.Use(OpenSystemLibrary("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)));
    MORVEX_AVCODEC_FUNCTIONS(MORVEX_LOOK_UP)
    lookup.Use(OpenSystemLibrary("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)));
    MORVEX_AVFORMAT_FUNCTIONS(MORVEX_LOOK_UP)
}

bool StartTable(const FfmpegFunctions& table)
{
    table.av_log_set_level(AV_LOG_QUIET);
    return true;
}

} // namespace morvex::bass

template class morvex::LazyLibrary<morvex::bass::FfmpegFunctions>;
