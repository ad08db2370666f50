// FFmpeg file decoding, on a local file opened by FileInput (file_input.h).
//
// Decoding: packets of the chosen audio stream go to the decoder; frames are converted by
// libswresample to interleaved float with the stream's first channel layout and rate (a layout
// change in mid-stream is remixed into the first one). Damaged data is skipped; too many
// errors in a row end the stream instead of looping.
#include "platform/bass/file_source.h"

#include "platform/bass/addons.h"
#include "platform/bass/bass.h"
#include "platform/bass/ffmpeg_library.h"
#include "platform/bass/file_input.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace morvex::bass {

namespace {

// Consecutive failures (receiving frames, reading packets, sending packets) allowed before the
// stream is treated as ended, so a damaged file cannot keep the decoder looping forever.
// ScanLength uses the same number as a total over the whole scan.
constexpr int kMaxErrorsInARow = 500;

// FFmpeg's free functions take the address of the pointer, so each deleter passes its own local
// copy, which the call clears.
struct CodecFreer {
    void operator()(AVCodecContext* c) const { Ff().avcodec_free_context(&c); }
};
struct SwrFreer {
    void operator()(SwrContext* c) const { Ff().swr_free(&c); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { Ff().av_packet_free(&p); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { Ff().av_frame_free(&f); }
};

// Stream-type mapping: MPEG audio and Vorbis get their own types, a wav container gets the WAV
// type with 3 ORed in for 32-bit float PCM and 1 for any other codec, and everything else gets the
// generic BASS_CTYPE_STREAM, which Open then offers to the add-ons.
uint32_t CTypeOf(const AVFormatContext* fmt, const AVCodecParameters* par)
{
    switch (par->codec_id) {
    case AV_CODEC_ID_MP3: return BASS_CTYPE_STREAM_MP3;
    case AV_CODEC_ID_MP2: return BASS_CTYPE_STREAM_MP2;
    case AV_CODEC_ID_MP1: return BASS_CTYPE_STREAM_MP1;
    case AV_CODEC_ID_VORBIS: return BASS_CTYPE_STREAM_OGG;
    default: break;
    }
    if (std::strcmp(fmt->iformat->name, "wav") == 0)
        return BASS_CTYPE_STREAM_WAV | (par->codec_id == AV_CODEC_ID_PCM_F32LE ? 3 : 1);
    return BASS_CTYPE_STREAM;
}

class FileSource : public ChannelSource {
public:
    // Returns a BASS error code. On failure OpenFileSource drops the object, so half-set members
    // never matter. m_path is kept for the second opening in ScanLength.
    int Open(const std::string& path, bool prescan)
    {
        m_path = path;
        int rc = BASS_OK;
        m_input = FileInput::Open(path, rc);
        if (!m_input)
            return rc;
        AVFormatContext* raw = m_input->Format();
        const AVCodec* codec = nullptr;
        // The decoder is returned through `codec`. A missing decoder becomes BASS_ERROR_CODEC, and
        // any other failure means the file has no usable audio stream.
        m_stream = Ff().av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (m_stream < 0)
            return m_stream == AVERROR_DECODER_NOT_FOUND ? BASS_ERROR_CODEC : BASS_ERROR_FILEFORM;
        AVStream* stream = raw->streams[m_stream];
        // Other streams (cover pictures, other audio) are set to be discarded, so the demuxer does
        // not hand out their packets.
        for (unsigned i = 0; i < raw->nb_streams; ++i)
            if (int(i) != m_stream)
                raw->streams[i]->discard = AVDISCARD_ALL;
        const AVCodecParameters* par = stream->codecpar;
        // Rates must be 1..384000 and channel counts 1..32. This also keeps AVRational{1, rate}
        // and the int conversions below from dividing by zero or wrapping.
        if (par->sample_rate <= 0 || par->sample_rate > 384000 || par->ch_layout.nb_channels <= 0
            || par->ch_layout.nb_channels > 32)
            return BASS_ERROR_FILEFORM;
        m_codec.reset(Ff().avcodec_alloc_context3(codec));
        if (!m_codec || Ff().avcodec_parameters_to_context(m_codec.get(), par) < 0)
            return BASS_ERROR_MEM;
        // Frame timestamps (best_effort_timestamp) are then in the stream's time base, which the
        // seek trimming in Convert relies on.
        m_codec->pkt_timebase = stream->time_base;
        if (Ff().avcodec_open2(m_codec.get(), codec, nullptr) < 0)
            return BASS_ERROR_CODEC;

        m_info.rate = uint32_t(par->sample_rate);
        m_info.channels = uint32_t(par->ch_layout.nb_channels);
        m_info.ctype = CTypeOf(raw, par);
        // Formats that an add-on brings but leaves to this decoder report as the add-on's.
        if (m_info.ctype == BASS_CTYPE_STREAM)
            m_plugin = ClaimLayerDecodedStream(Ff().avcodec_get_name(par->codec_id), path, m_info.ctype);
        m_info.origres = uint32_t(par->bits_per_raw_sample ? par->bits_per_raw_sample : par->bits_per_coded_sample);
        // The output layout is the default one for the channel count, not the stream's own layout.
        // Every frame is remixed into it, so the interleaved buffer always has m_info.channels
        // floats per frame.
        Ff().av_channel_layout_default(&m_outLayout, par->ch_layout.nb_channels);
        m_packet.reset(Ff().av_packet_alloc());
        m_frame.reset(Ff().av_frame_alloc());
        if (!m_packet || !m_frame)
            return BASS_ERROR_MEM;

        // Length is counted in frames at the stream's rate, with -1 meaning unknown. For example,
        // a time base of 1/90000 and a duration of 900000 at 44100 Hz give 441000 frames. The
        // container duration is in microseconds: 10000000 × 44100 / 1000000 = 441000.
        m_length = -1;
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
            m_length = Ff().av_rescale_q(stream->duration, stream->time_base, AVRational{1, par->sample_rate});
        else if (raw->duration != AV_NOPTS_VALUE && raw->duration > 0)
            m_length = Ff().av_rescale(raw->duration, par->sample_rate, AV_TIME_BASE);
        // ScanLength can itself return -1, and then the length stays unknown.
        if (prescan || m_length < 0)
            m_length = ScanLength();
        return BASS_OK;
    }

    SourceFormat Format() const override { return m_info; }
    std::string FileName() const override { return m_path; }
    HPLUGIN Plugin() const override { return m_plugin; }
    bool Ended() const override { return m_ended; }
    int64_t LengthFrames() const override { return m_length; }
    // Counts the frames handed out by Read. Seek sets it to the target.
    int64_t PositionFrames() const override { return m_position; }

    // Fills `out` with up to `frames` interleaved frames, draining m_pending first and decoding
    // when it is empty. Example: with 1024 asked and 600 pending, it copies 600, decodes a
    // 1152-frame packet and copies 424, leaving m_pendingAt at 424. It returns fewer frames only
    // at the end.
    size_t Read(float* out, size_t frames) override
    {
        size_t done = 0;
        const uint32_t ch = m_info.channels;
        while (done < frames) {
            if (m_pendingAt < m_pendingFrames) {
                size_t n = std::min(frames - done, m_pendingFrames - m_pendingAt);
                std::memcpy(out + done * ch, m_pending.data() + m_pendingAt * ch, n * ch * sizeof(float));
                m_pendingAt += n;
                done += n;
                continue;
            }
            if (m_ended || !DecodeNext())
                break;
        }
        m_position += int64_t(done);
        return done;
    }

    bool Seek(uint64_t frame, int& error) override
    {
        AVFormatContext* format = m_input->Format();
        AVStream* stream = format->streams[m_stream];
        int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        // Example: frame 44100 at 44100 Hz with a time base of 1/1000 and a start of 0 gives ts
        // 1000.
        int64_t ts = start + Ff().av_rescale_q(int64_t(frame), AVRational{1, int(m_info.rate)}, stream->time_base);
        // Resets the read budget, so bytes read before the seek do not count against reading at
        // the new place.
        m_input->StartAfresh();
        if (Ff().av_seek_frame(format, m_stream, ts, AVSEEK_FLAG_BACKWARD) < 0
            && Ff().avformat_seek_file(format, m_stream, INT64_MIN, ts, INT64_MAX, 0) < 0) {
            error = BASS_ERROR_POSITION;
            return false;
        }
        // Flushing drops frames buffered from before the seek. Clearing the end and drain flags
        // lets a seek after the end resume decoding.
        Ff().avcodec_flush_buffers(m_codec.get());
        m_pendingAt = m_pendingFrames = 0;
        m_ended = false;
        m_draining = false;
        m_errors = 0;
        // Decode up to the exact frame: the demuxer lands on a packet at or before it.
        m_seekTarget = int64_t(frame);
        m_position = int64_t(frame);
        return true;
    }

private:
    // Adds up the packet durations of a second opening of the file, without decoding. The
    // decoding context stays untouched at the start: seeking it back there would lose what the
    // decoder drops at the start and the end (encoder delay and padding), so a prescanned
    // stream would play other samples than one opened without the scan.
    int64_t ScanLength()
    {
        int error = BASS_OK;
        // A second FileInput leaves the playing demuxer's position alone. The stream index is
        // reused because the file is the same, so it is checked against the new stream count.
        const std::unique_ptr<FileInput> scan = FileInput::Open(m_path, error);
        if (!scan || m_stream >= int(scan->Format()->nb_streams))
            return -1;
        AVStream* stream = scan->Format()->streams[m_stream];
        for (unsigned i = 0; i < scan->Format()->nb_streams; ++i)
            if (int(i) != m_stream)
                scan->Format()->streams[i]->discard = AVDISCARD_ALL;
        std::unique_ptr<AVPacket, PacketFreer> packet(Ff().av_packet_alloc());
        if (!packet)
            return -1;
        int64_t total = 0;
        int errors = 0;
        for (;;) {
            int rc = scan->ReadPacket(packet.get());
            if (rc == AVERROR_EOF)
                break;
            // Errors are counted over the whole scan, and good packets do not reset the count.
            if (rc < 0) {
                if (++errors > kMaxErrorsInARow)
                    break;
                continue;
            }
            // Only packets of the chosen stream with a known positive duration count, so packets
            // without one add nothing to the sum.
            if (packet->stream_index == m_stream && packet->duration > 0)
                total += packet->duration;
            Ff().av_packet_unref(packet.get());
        }
        // Converts the summed duration from the stream's time base into frames at the output rate.
        return Ff().av_rescale_q(total, stream->time_base, AVRational{1, int(m_info.rate)});
    }

    // Decodes the next frame into m_pending; false at the end.
    bool DecodeNext()
    {
        // Receive first: a frame already buffered in the decoder needs no new packet. A frame that
        // fails conversion, or lies wholly before a seek target, just sends the loop round again.
        for (;;) {
            int rc = Ff().avcodec_receive_frame(m_codec.get(), m_frame.get());
            if (rc == 0) {
                m_errors = 0;
                bool ok = Convert();
                Ff().av_frame_unref(m_frame.get());
                if (ok)
                    return true;
                continue;
            }
            if (rc == AVERROR_EOF) {
                m_ended = true;
                return false;
            }
            if (rc != AVERROR(EAGAIN) && ++m_errors > kMaxErrorsInARow) {
                m_ended = true;
                return false;
            }
            // After the null packet, other errors are retried, but EAGAIN means the decoder has
            // nothing more to give.
            if (m_draining) {
                if (rc != AVERROR(EAGAIN))
                    continue;
                m_ended = true;
                return false;
            }
            // The decoder wants input.
            rc = m_input->ReadPacket(m_packet.get());
            // At the demuxer's end, or after too many read errors, the null packet puts the
            // decoder into draining, so it gives out its buffered frames before AVERROR_EOF.
            if (rc == AVERROR_EOF || (rc < 0 && ++m_errors > kMaxErrorsInARow)) {
                m_draining = true;
                Ff().avcodec_send_packet(m_codec.get(), nullptr);
                continue;
            }
            if (rc < 0)
                continue;
            // Packets of other streams are dropped unsent. A rejected packet below the error limit
            // is dropped and reading goes on.
            if (m_packet->stream_index == m_stream) {
                if (Ff().avcodec_send_packet(m_codec.get(), m_packet.get()) < 0 && ++m_errors > kMaxErrorsInARow) {
                    Ff().av_packet_unref(m_packet.get());
                    m_ended = true;
                    return false;
                }
            }
            Ff().av_packet_unref(m_packet.get());
        }
    }

    bool Convert()
    {
        AVFrame* f = m_frame.get();
        // Frames with no samples, rate or channels cannot be converted and are skipped.
        if (f->nb_samples <= 0 || f->sample_rate <= 0 || f->ch_layout.nb_channels <= 0)
            return false;
        // The resampler is rebuilt whenever the input format, rate or layout changes. Output is
        // always interleaved float at the first rate in m_outLayout. After a failure m_swr is
        // null, so the next frame tries again.
        if (!m_swr || f->format != m_swrFormat || f->sample_rate != m_swrRate
            || Ff().av_channel_layout_compare(&f->ch_layout, &m_swrLayout) != 0) {
            SwrContext* raw = nullptr;
            if (Ff().swr_alloc_set_opts2(&raw, &m_outLayout, AV_SAMPLE_FMT_FLT, int(m_info.rate), &f->ch_layout,
                                         AVSampleFormat(f->format), f->sample_rate, 0, nullptr)
                    < 0
                || Ff().swr_init(raw) < 0) {
                Ff().swr_free(&raw);
                m_swr.reset();
                return false;
            }
            m_swr.reset(raw);
            m_swrFormat = f->format;
            m_swrRate = f->sample_rate;
            // Uninitialising first frees any channel map the old layout held.
            Ff().av_channel_layout_uninit(&m_swrLayout);
            Ff().av_channel_layout_copy(&m_swrLayout, &f->ch_layout);
        }
        // An upper bound on the output for this input, counting samples the resampler still holds.
        int capacity = Ff().swr_get_out_samples(m_swr.get(), f->nb_samples);
        if (capacity <= 0)
            return false;
        m_pending.resize(size_t(capacity) * m_info.channels);
        uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(m_pending.data())};
        // A single output plane is enough because float output is packed. `got` can be 0 while the
        // resampler buffers, and the frame then yields nothing.
        int got = Ff().swr_convert(m_swr.get(), outPlanes, capacity, const_cast<const uint8_t**>(f->extended_data),
                                   f->nb_samples);
        if (got <= 0)
            return false;
        m_pendingAt = 0;
        m_pendingFrames = size_t(got);
        // After a seek, drop what lies before the target.
        if (m_seekTarget >= 0) {
            int64_t pts = f->best_effort_timestamp;
            if (pts != AV_NOPTS_VALUE) {
                AVStream* stream = m_input->Format()->streams[m_stream];
                int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
                int64_t at = Ff().av_rescale_q(pts - start, stream->time_base, AVRational{1, int(m_info.rate)});
                if (at + int64_t(m_pendingFrames) <= m_seekTarget)
                    return false; // entirely before the target
                if (at < m_seekTarget)
                    m_pendingAt = size_t(m_seekTarget - at);
            }
            m_seekTarget = -1;
        }
        return m_pendingAt < m_pendingFrames;
    }

    std::string m_path;
    SourceFormat m_info;
    std::unique_ptr<FileInput> m_input;
    std::unique_ptr<AVCodecContext, CodecFreer> m_codec;
    std::unique_ptr<SwrContext, SwrFreer> m_swr;
    std::unique_ptr<AVPacket, PacketFreer> m_packet;
    std::unique_ptr<AVFrame, FrameFreer> m_frame;
    AVChannelLayout m_outLayout{};
    // Together with m_swrFormat and m_swrRate, this describes the input the current m_swr was
    // built for. A format of -1 forces a build on the first frame.
    AVChannelLayout m_swrLayout{};
    int m_swrFormat = -1;
    int m_swrRate = 0;
    int m_stream = -1;
    HPLUGIN m_plugin = 0;
    int64_t m_length = -1;
    int64_t m_position = 0;
    // Frame to trim up to after a seek, or -1 when there is none.
    int64_t m_seekTarget = -1;
    // Interleaved floats of the last converted frame. The vector may be larger than
    // m_pendingFrames × channels, and m_pendingAt counts the frames already handed out.
    std::vector<float> m_pending;
    size_t m_pendingAt = 0;
    size_t m_pendingFrames = 0;
    bool m_ended = false;
    // Set once the null packet has been sent.
    bool m_draining = false;
    int m_errors = 0;

public:
    // Channel layouts are plain structs whose data must be uninitialised by hand; the unique_ptr
    // members free the rest.
    ~FileSource() override
    {
        Ff().av_channel_layout_uninit(&m_outLayout);
        Ff().av_channel_layout_uninit(&m_swrLayout);
    }
};

} // namespace

std::unique_ptr<ChannelSource> OpenFileSource(const std::string& path, bool prescan, int& error)
{
    // Reported as BASS_ERROR_FILEFORM so that BASS_StreamCreateFile still goes on to the add-ons.
    if (!LoadFfmpeg()) {
        error = BASS_ERROR_FILEFORM;
        return nullptr;
    }
    auto source = std::make_unique<FileSource>();
    error = source->Open(path, prescan);
    if (error != BASS_OK)
        return nullptr;
    return source;
}

} // namespace morvex::bass
