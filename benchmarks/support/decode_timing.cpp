// The decoding benchmarks' two decoders; see decode_timing.h.
#include "benchmarks/support/decode_timing.h"

#include "platform/bass/bass.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <vector>

namespace morvex::bench {

// Returns the number of frames that the resampler produced, or -1 when the file does not open or
// has no audio stream.
int64_t FfmpegDecode(const std::string& path)
{
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0)
        return -1;
    // Fills in the codec parameters that are copied into the decoder below.
    avformat_find_stream_info(fmt, nullptr);
    const AVCodec* codec = nullptr;
    int index = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (index < 0) {
        avformat_close_input(&fmt);
        return -1;
    }
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(ctx, fmt->streams[index]->codecpar);
    avcodec_open2(ctx, codec, nullptr);
    SwrContext* swr = nullptr;
    // Keeps the layout and the rate and changes only the sample format to packed float, so the
    // output is interleaved.
    swr_alloc_set_opts2(&swr, &ctx->ch_layout, AV_SAMPLE_FMT_FLT, ctx->sample_rate, &ctx->ch_layout, ctx->sample_fmt,
                        ctx->sample_rate, 0, nullptr);
    swr_init(swr);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::vector<float> out;
    int64_t frames = 0;
    // Drains every frame the decoder has ready. The cap is an upper bound on the output for this
    // input.
    auto receive = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0) {
            int cap = swr_get_out_samples(swr, frame->nb_samples);
            out.resize(size_t(cap) * size_t(ctx->ch_layout.nb_channels));
            uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(out.data())};
            frames +=
                swr_convert(swr, planes, cap, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            benchmark::DoNotOptimize(out.data());
        }
    };
    // Packets of other streams are only unreferenced.
    while (av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == index) {
            avcodec_send_packet(ctx, pkt);
            receive();
        }
        av_packet_unref(pkt);
    }
    // A null packet puts the decoder into draining, so its last frames are counted too.
    avcodec_send_packet(ctx, nullptr);
    receive();
    av_frame_free(&frame);
    av_packet_free(&pkt);
    swr_free(&swr);
    avcodec_free_context(&ctx);
    avformat_close_input(&fmt);
    return frames;
}

int64_t LayerDecode(const std::string& path)
{
    HSTREAM h = BASS_StreamCreateFile(false, path.c_str(), 0, 0, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT);
    if (!h)
        return -1;
    std::vector<char> buffer(65536);
    int64_t bytes = 0;
    // BASS_ChannelGetData returns -1 (0xffffffff as a DWORD) at the end or on error, and that ends
    // the loop.
    for (uint32_t got; (got = BASS_ChannelGetData(h, buffer.data(), uint32_t(buffer.size()))) != 0xffffffffu;)
        bytes += got;
    BASS_StreamFree(h);
    // Divides by 8 bytes per frame, two 4-byte float channels; 65536 bytes make 8192 frames.
    return bytes / 8;
}

} // namespace morvex::bench
