// FFmpeg's libraries loaded on first use; see ffmpeg_library.h.
#include "platform/bass/ffmpeg_library.h"

#include "platform/system_library.h"

extern "C" {
#include <libavutil/macros.h>
}

#include <atomic>

namespace morvex::bass {

namespace {

struct LoadedFfmpeg {
    // The versions the headers were compiled against, each after those it depends on.
    SystemLibrary avutil = OpenSystemLibrary("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR));
    SystemLibrary swresample = OpenSystemLibrary("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR));
    SystemLibrary avcodec = OpenSystemLibrary("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR));
    SystemLibrary avformat = OpenSystemLibrary("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
    FfmpegFunctions functions;
    bool complete = true;

    LoadedFfmpeg()
    {
#define MORVEX_FIND_IN_AVUTIL(name) FindSystemLibraryFunction(avutil, #name, functions.name, complete);
#define MORVEX_FIND_IN_SWRESAMPLE(name) FindSystemLibraryFunction(swresample, #name, functions.name, complete);
#define MORVEX_FIND_IN_AVCODEC(name) FindSystemLibraryFunction(avcodec, #name, functions.name, complete);
#define MORVEX_FIND_IN_AVFORMAT(name) FindSystemLibraryFunction(avformat, #name, functions.name, complete);
        MORVEX_AVUTIL_FUNCTIONS(MORVEX_FIND_IN_AVUTIL)
        MORVEX_SWRESAMPLE_FUNCTIONS(MORVEX_FIND_IN_SWRESAMPLE)
        MORVEX_AVCODEC_FUNCTIONS(MORVEX_FIND_IN_AVCODEC)
        MORVEX_AVFORMAT_FUNCTIONS(MORVEX_FIND_IN_AVFORMAT)
#undef MORVEX_FIND_IN_AVFORMAT
#undef MORVEX_FIND_IN_AVCODEC
#undef MORVEX_FIND_IN_SWRESAMPLE
#undef MORVEX_FIND_IN_AVUTIL
        if (complete)
            functions.av_log_set_level(AV_LOG_QUIET);
    }
};

std::atomic<bool> g_loaded{false};

const LoadedFfmpeg& Loaded()
{
    static const LoadedFfmpeg loaded;
    return loaded;
}

} // namespace

bool LoadFfmpeg()
{
    const bool complete = Loaded().complete;
    if (complete)
        g_loaded.store(true, std::memory_order_release);
    return complete;
}

bool FfmpegLoaded()
{
    return g_loaded.load(std::memory_order_acquire);
}

const FfmpegFunctions& Ff()
{
    return Loaded().functions;
}

} // namespace morvex::bass
