// FFmpeg demuxing, decoding and conversion to float for internet streams.
#include "platform/bass/net_decoder.h"

#include "platform/bass/bass.h"
#include "platform/bass/ffmpeg_library.h"
#include "platform/bass/ffmpeg_nested_open.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <chrono>
#include <cstring>

namespace morvex::bass {

namespace {

constexpr int kIoBufferBytes = 32 * 1024;

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int ReadPacket(void* opaque, uint8_t* buffer, int size)
{
    auto* reader = static_cast<NetDecoder::ByteReader*>(opaque);
    const ptrdiff_t n = (*reader)(buffer, static_cast<size_t>(size));
    if (n > 0)
        return static_cast<int>(n);
    return n == 0 ? AVERROR_EOF : AVERROR_EXIT;
}

struct DictionaryDeleter {
    void operator()(AVDictionary* d) const { Ff().av_dict_free(&d); }
};

} // namespace

// Ends FFmpeg's blocking waits on cancel, and an mms connection that takes too long.
int NetDecoder::OnInterrupt(void* opaque)
{
    auto* self = static_cast<NetDecoder*>(opaque);
    if (self->m_cancel && self->m_cancel->load())
        return 1;
    return self->m_openDeadlineMs != 0 && NowMs() > self->m_openDeadlineMs;
}

NetDecoder::~NetDecoder()
{
    Ff().av_frame_free(&m_frame);
    Ff().av_packet_free(&m_packet);
    Ff().swr_free(&m_swr);
    Ff().avcodec_free_context(&m_codec);
    Ff().avformat_close_input(&m_format);
    if (m_io) {
        Ff().av_freep(&m_io->buffer);
        Ff().avio_context_free(&m_io);
    }
}

std::unique_ptr<NetDecoder> NetDecoder::OpenBytes(ByteReader reader, const std::string& formatHint,
                                                  const std::atomic<bool>& cancel, int& error)
{
    if (!LoadFfmpeg()) {
        error = BASS_ERROR_FILEFORM;
        return nullptr;
    }
    std::unique_ptr<NetDecoder> d(new NetDecoder());
    d->m_reader = std::move(reader);
    d->m_cancel = &cancel;
    auto* buffer = static_cast<uint8_t*>(Ff().av_malloc(kIoBufferBytes));
    if (!buffer) {
        error = BASS_ERROR_MEM;
        return nullptr;
    }
    d->m_io = Ff().avio_alloc_context(buffer, kIoBufferBytes, 0, &d->m_reader, &ReadPacket, nullptr, nullptr);
    if (!d->m_io) {
        Ff().av_free(buffer);
        error = BASS_ERROR_MEM;
        return nullptr;
    }
    d->m_io->seekable = 0;
    d->m_format = Ff().avformat_alloc_context();
    if (!d->m_format) {
        error = BASS_ERROR_MEM;
        return nullptr;
    }
    d->m_format->pb = d->m_io;
    d->m_format->flags |= AVFMT_FLAG_CUSTOM_IO;
    d->m_format->io_open = &RefuseNestedOpen;
    d->m_format->interrupt_callback = {&NetDecoder::OnInterrupt, d.get()};
    // Start quickly: a live stream is probed from its first few kilobytes.
    d->m_format->probesize = 64 * 1024;
    d->m_format->max_analyze_duration = AV_TIME_BASE / 2;
    const AVInputFormat* format = formatHint.empty() ? nullptr : Ff().av_find_input_format(formatHint.c_str());
    if (Ff().avformat_open_input(&d->m_format, nullptr, format, nullptr) < 0) {
        // avformat_open_input frees the context on failure.
        d->m_format = nullptr;
        error = cancel ? BASS_ERROR_TIMEOUT : BASS_ERROR_FILEFORM;
        return nullptr;
    }
    return Finish(std::move(d), error);
}

std::unique_ptr<NetDecoder> NetDecoder::OpenMms(const std::string& url, int timeoutMs, const std::atomic<bool>& cancel,
                                                int& error)
{
    if (!LoadFfmpeg()) {
        error = BASS_ERROR_FILEFORM;
        return nullptr;
    }
    const std::string rest = url.substr(url.find("://") + 3);
    error = BASS_ERROR_NONET;
    for (const char* scheme : {"mmsh://", "mmst://"}) {
        if (cancel)
            break; // given up: the second protocol is not tried either
        std::unique_ptr<NetDecoder> d(new NetDecoder());
        d->m_cancel = &cancel;
        d->m_format = Ff().avformat_alloc_context();
        if (!d->m_format) {
            error = BASS_ERROR_MEM;
            return nullptr;
        }
        d->m_format->interrupt_callback = {&NetDecoder::OnInterrupt, d.get()};
        d->m_format->probesize = 64 * 1024;
        d->m_format->max_analyze_duration = AV_TIME_BASE / 2;
        d->m_openDeadlineMs = NowMs() + timeoutMs;
        AVDictionary* raw = nullptr;
        Ff().av_dict_set(&raw, "protocol_whitelist", "mmsh,mmst,tcp,http", 0);
        std::unique_ptr<AVDictionary, DictionaryDeleter> options(raw);
        raw = options.release();
        const int rc = Ff().avformat_open_input(&d->m_format, (scheme + rest).c_str(), nullptr, &raw);
        options.reset(raw);
        if (rc < 0) {
            d->m_format = nullptr;
            if (NowMs() > d->m_openDeadlineMs)
                error = BASS_ERROR_TIMEOUT;
            continue;
        }
        auto opened = Finish(std::move(d), error);
        if (opened) {
            opened->m_openDeadlineMs = 0;
            return opened;
        }
    }
    return nullptr;
}

std::unique_ptr<NetDecoder> NetDecoder::Finish(std::unique_ptr<NetDecoder> d, int& error)
{
    if (Ff().avformat_find_stream_info(d->m_format, nullptr) < 0) {
        error = BASS_ERROR_FILEFORM;
        return nullptr;
    }
    const AVCodec* codec = nullptr;
    d->m_streamIndex = Ff().av_find_best_stream(d->m_format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (d->m_streamIndex < 0 || !codec) {
        error = d->m_streamIndex == AVERROR_DECODER_NOT_FOUND ? BASS_ERROR_CODEC : BASS_ERROR_FILEFORM;
        return nullptr;
    }
    AVStream* stream = d->m_format->streams[d->m_streamIndex];
    d->m_codec = Ff().avcodec_alloc_context3(codec);
    if (!d->m_codec || Ff().avcodec_parameters_to_context(d->m_codec, stream->codecpar) < 0
        || Ff().avcodec_open2(d->m_codec, codec, nullptr) < 0) {
        error = BASS_ERROR_CODEC;
        return nullptr;
    }
    d->m_rate = static_cast<uint32_t>(d->m_codec->sample_rate);
    d->m_channels = static_cast<uint32_t>(d->m_codec->ch_layout.nb_channels);
    if (d->m_rate == 0 || d->m_channels == 0 || d->m_channels > 8) {
        error = BASS_ERROR_FORMAT;
        return nullptr;
    }
    d->m_isOgg = std::strcmp(d->m_format->iformat->name, "ogg") == 0;
    // The comments read while opening are the stream's first ones, not a change.
    stream->event_flags &= ~AVSTREAM_EVENT_FLAG_METADATA_UPDATED;
    d->m_format->event_flags &= ~AVFMT_EVENT_FLAG_METADATA_UPDATED;
    d->m_packet = Ff().av_packet_alloc();
    d->m_frame = Ff().av_frame_alloc();
    if (!d->m_packet || !d->m_frame) {
        error = BASS_ERROR_MEM;
        return nullptr;
    }
    error = 0;
    return d;
}

bool NetDecoder::Convert(AVFrame* frame)
{
    const int64_t outCount = Ff().swr_get_out_samples(m_swr, frame->nb_samples);
    if (outCount <= 0)
        return true;
    const size_t keep = m_pending.size() - m_pendingAt;
    if (keep > 0 && m_pendingAt > 0)
        std::memmove(m_pending.data(), m_pending.data() + m_pendingAt, keep * sizeof(float));
    m_pending.resize(keep + static_cast<size_t>(outCount) * m_channels);
    m_pendingAt = 0;
    uint8_t* out = reinterpret_cast<uint8_t*>(m_pending.data() + keep);
    const int n = Ff().swr_convert(m_swr, &out, static_cast<int>(outCount),
                                   const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    m_pending.resize(keep + static_cast<size_t>(n > 0 ? n : 0) * m_channels);
    return n >= 0;
}

// Reads packets until at least one frame was converted; false at the end.
bool NetDecoder::DecodeMore()
{
    while (!m_ended) {
        const int got = Ff().avcodec_receive_frame(m_codec, m_frame);
        if (got == 0) {
            // The format may change inside a stream (a new logical Ogg stream): the converter
            // follows the input and keeps the output the channel was made with.
            if (!m_swr || m_frame->sample_rate != m_codec->sample_rate) {
                Ff().swr_free(&m_swr);
                AVChannelLayout out{};
                Ff().av_channel_layout_default(&out, static_cast<int>(m_channels));
                if (Ff().swr_alloc_set_opts2(&m_swr, &out, AV_SAMPLE_FMT_FLT, static_cast<int>(m_rate),
                                             &m_frame->ch_layout, static_cast<AVSampleFormat>(m_frame->format),
                                             m_frame->sample_rate, 0, nullptr)
                        < 0
                    || Ff().swr_init(m_swr) < 0) {
                    Ff().swr_free(&m_swr);
                    m_ended = true;
                    return false;
                }
            }
            const bool ok = Convert(m_frame);
            Ff().av_frame_unref(m_frame);
            if (!ok) {
                m_ended = true;
                return false;
            }
            if (m_pending.size() > m_pendingAt)
                return true;
            continue;
        }
        if (got == AVERROR_EOF) {
            m_ended = true;
            return false;
        }
        // The decoder wants input.
        const int read = Ff().av_read_frame(m_format, m_packet);
        if (read < 0) {
            Ff().avcodec_send_packet(m_codec, nullptr); // drain what is left
            if (Ff().avcodec_receive_frame(m_codec, m_frame) == 0 && m_swr) {
                Convert(m_frame);
                Ff().av_frame_unref(m_frame);
            }
            m_ended = true;
            return m_pending.size() > m_pendingAt;
        }
        if (m_packet->stream_index == m_streamIndex) {
            AVStream* stream = m_format->streams[m_streamIndex];
            if ((stream->event_flags & AVSTREAM_EVENT_FLAG_METADATA_UPDATED)
                || (m_format->event_flags & AVFMT_EVENT_FLAG_METADATA_UPDATED)) {
                stream->event_flags &= ~AVSTREAM_EVENT_FLAG_METADATA_UPDATED;
                m_format->event_flags &= ~AVFMT_EVENT_FLAG_METADATA_UPDATED;
                m_commentsChanged = true;
            }
            // A damaged packet is skipped; the stream goes on.
            Ff().avcodec_send_packet(m_codec, m_packet);
        }
        Ff().av_packet_unref(m_packet);
    }
    return false;
}

size_t NetDecoder::Decode(float* out, size_t frames)
{
    size_t done = 0;
    while (done < frames) {
        if (m_pendingAt >= m_pending.size()) {
            m_pending.clear();
            m_pendingAt = 0;
            if (!DecodeMore())
                break;
        }
        const size_t available = (m_pending.size() - m_pendingAt) / m_channels;
        const size_t take = std::min(available, frames - done);
        std::memcpy(out + done * m_channels, m_pending.data() + m_pendingAt, take * m_channels * sizeof(float));
        m_pendingAt += take * m_channels;
        done += take;
    }
    return done;
}

std::string NetDecoder::CommentBlock() const
{
    std::string block;
    auto add = [&](const AVDictionary* dict) {
        const AVDictionaryEntry* e = nullptr;
        while ((e = Ff().av_dict_get(dict, "", e, AV_DICT_IGNORE_SUFFIX))) {
            block += e->key;
            block += '=';
            block += e->value;
            block += '\0';
        }
    };
    add(m_format->metadata);
    add(m_format->streams[m_streamIndex]->metadata);
    if (block.empty())
        return {};
    block += '\0';
    return block;
}

bool NetDecoder::TakeCommentsChanged()
{
    const bool changed = m_commentsChanged;
    m_commentsChanged = false;
    return changed;
}

} // namespace morvex::bass
