// FFmpeg's libraries, loaded at their first use instead of with the program (see
// platform/system_library.h). With their dependencies they are over ninety shared libraries:
// linked to the program they were loaded and relocated before its first line ran, on every
// start, and held their pages while nothing played. The decoders call FFmpeg through the table below; the table is
// filled once, on the first file, stream or fold-down that needs it.
#pragma once

#include "platform/lazy_library.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace morvex::bass {

// The functions used, by library (each library after those it depends on).
// The lists hold several names a line, which the formatter would stair-step.
// clang-format off
#define MORVEX_AVUTIL_FUNCTIONS(F)                                                                  \
    F(av_log_set_level) F(av_strdup) F(av_malloc) F(av_free) F(av_freep) F(av_dict_set) F(av_dict_get) \
    F(av_dict_free) F(av_rescale) F(av_rescale_q) F(av_frame_alloc) F(av_frame_free) F(av_frame_unref)  \
    F(av_channel_layout_default) F(av_channel_layout_copy) F(av_channel_layout_compare)              \
    F(av_channel_layout_uninit) F(av_channel_layout_channel_from_index)
#define MORVEX_SWRESAMPLE_FUNCTIONS(F)                                                              \
    F(swr_alloc_set_opts2) F(swr_init) F(swr_free) F(swr_get_out_samples) F(swr_convert)
#define MORVEX_AVCODEC_FUNCTIONS(F)                                                                 \
    F(avcodec_alloc_context3) F(avcodec_free_context) F(avcodec_parameters_to_context) F(avcodec_open2) \
    F(avcodec_send_packet) F(avcodec_receive_frame) F(avcodec_flush_buffers) F(avcodec_get_name)      \
    F(av_packet_alloc) F(av_packet_free) F(av_packet_unref)
#define MORVEX_AVFORMAT_FUNCTIONS(F)                                                                \
    F(avformat_alloc_context) F(avformat_open_input) F(avformat_find_stream_info)                    \
    F(avformat_close_input) F(avformat_seek_file) F(av_seek_frame) F(av_read_frame)                  \
    F(av_find_best_stream) F(av_find_input_format) F(avio_alloc_context) F(avio_context_free)
// clang-format on

struct FfmpegFunctions {
    MORVEX_AVUTIL_FUNCTIONS(MORVEX_LIBRARY_FUNCTION)
    MORVEX_SWRESAMPLE_FUNCTIONS(MORVEX_LIBRARY_FUNCTION)
    MORVEX_AVCODEC_FUNCTIONS(MORVEX_LIBRARY_FUNCTION)
    MORVEX_AVFORMAT_FUNCTIONS(MORVEX_LIBRARY_FUNCTION)
};

// Loads the libraries on the first call (from any thread; later calls only look). False when
// one of them or one of the functions is missing: then nothing FFmpeg decodes can be opened.
inline bool LoadFfmpeg()
{
    return LazyLibrary<FfmpegFunctions>::Load();
}
// Whether the libraries are loaded already (nothing is loaded by asking).
inline bool FfmpegLoaded()
{
    return LazyLibrary<FfmpegFunctions>::Loaded();
}
// The table; only after LoadFfmpeg returned True (every FFmpeg object comes after it).
inline const FfmpegFunctions& Ff()
{
    return LazyLibrary<FfmpegFunctions>::Functions();
}

} // namespace morvex::bass
