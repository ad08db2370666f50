// FFmpeg decoding of an internet stream into interleaved float frames. The bytes come either
// from our own transport through a read-only, non-seekable custom I/O context (HTTP, HTTPS,
// FTP), or from FFmpeg's own mmsh/mmst protocols for mms:// addresses. No other protocol and
// no nested opening (playlist-like demuxers) is allowed.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVIOContext;
struct AVCodecContext;
struct SwrContext;
struct AVPacket;
struct AVFrame;

namespace morvex::bass {

class NetDecoder {
public:
    // Reads up to n bytes; 0 at the end, -1 on an error or cancel.
    using ByteReader = std::function<ptrdiff_t(uint8_t*, size_t)>;

    // Opens from the transport's bytes. `formatHint`: a demuxer name or empty to probe.
    // `cancel` ends blocking waits inside FFmpeg. Null with a layer error code on failure.
    static std::unique_ptr<NetDecoder> OpenBytes(ByteReader reader, const std::string& formatHint,
                                                 const std::atomic<bool>& cancel, int& error);
    // Opens an mms:// address through FFmpeg (mmsh first, then mmst); `timeoutMs` bounds the
    // connection.
    static std::unique_ptr<NetDecoder> OpenMms(const std::string& url, int timeoutMs, const std::atomic<bool>& cancel,
                                               int& error);
    ~NetDecoder();

    uint32_t Rate() const { return m_rate; }
    uint32_t Channels() const { return m_channels; }
    bool IsOgg() const { return m_isOgg; }
    // Decodes up to `frames` frames; 0 at the end (or on a fatal error).
    size_t Decode(float* out, size_t frames);
    // The container's and the audio stream's comments as "KEY=value" texts (tag block form).
    std::string CommentBlock() const;
    // Set by Decode() when the comments changed (a new logical Ogg stream); reading clears it.
    bool TakeCommentsChanged();

private:
    NetDecoder() = default;
    static std::unique_ptr<NetDecoder> Finish(std::unique_ptr<NetDecoder> decoder, int& error);
    bool DecodeMore();
    bool Convert(AVFrame* frame);

    static int OnInterrupt(void* self);
    ByteReader m_reader;
    const std::atomic<bool>* m_cancel = nullptr;
    int64_t m_openDeadlineMs = 0;
    AVFormatContext* m_format = nullptr;
    AVIOContext* m_io = nullptr;
    AVCodecContext* m_codec = nullptr;
    SwrContext* m_swr = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    int m_streamIndex = -1;
    uint32_t m_rate = 0;
    uint32_t m_channels = 0;
    bool m_isOgg = false;
    bool m_ended = false;
    bool m_commentsChanged = false;
    std::vector<float> m_pending;
    size_t m_pendingAt = 0;
};

} // namespace morvex::bass
