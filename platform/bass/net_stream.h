// Internet streams (BASS_StreamCreateURL): the transport, the decoder on a read-ahead thread,
// the tag texts (HTTP and ICY headers, Shoutcast metadata, Ogg comments) and the syncs for new
// metadata and new logical Ogg streams.
#pragma once

#include "platform/bass/channel_source.h"
#include "platform/bass/net_decoder.h"
#include "platform/bass/net_transport.h"
#include "platform/bass/read_ahead.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>

namespace morvex::bass {

class NetSource final : public ChannelSource {
public:
    // Connects and starts decoding; blocks until the first audio is decoded, it failed, or a
    // stop was requested on `stop` (BASS_ERROR_NONET). Null with a layer error code on failure.
    static std::unique_ptr<NetSource> Open(const std::string& url, uint32_t flags, DOWNLOADPROC* proc, void* user,
                                           int& error, std::stop_token stop = {});
    ~NetSource() override;

    SourceFormat Format() const override;
    size_t Read(float* out, size_t frames) override;
    bool Ended() const override;
    int64_t LengthFrames() const override { return -1; }
    int64_t PositionFrames() const override { return m_framesRead; }
    const char* Tags(uint32_t type) override;
    void Attach(ChannelEvents* events) override { m_events = events; }

private:
    NetSource() = default;
    // The waits of Open() after the transport (if any) was made; 0 or the layer error code.
    int Start(const std::string& url, int timeoutMs);
    // Wakes every wait on the network, so the opening or the stream's threads end at once.
    void Interrupt();
    void OnMeta(const std::string& text);
    ptrdiff_t Produce(uint8_t* out, size_t bytes);
    // Keeps `text` for as long as the source lives and returns its stable copy.
    const char* Keep(const std::string& text);

    std::atomic<bool> m_cancel{false};
    std::unique_ptr<NetTransport> m_transport;
    std::unique_ptr<NetDecoder> m_decoder;
    std::unique_ptr<ReadAhead> m_ahead;
    std::atomic<ChannelEvents*> m_events{nullptr};
    uint32_t m_ctype = BASS_CTYPE_STREAM;
    int64_t m_framesRead = 0;

    mutable std::mutex m_tagMutex;
    std::string m_headerBlock; // status line and headers
    bool m_icy = false;
    std::string m_meta; // the current metadata text
    bool m_hasMeta = false;
    std::string m_comments; // Ogg comments
    std::deque<std::string> m_kept;
};

} // namespace morvex::bass
