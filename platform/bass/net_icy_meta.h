// Shoutcast metadata de-chunking. With icy-metaint N the server sends N bytes of audio, then
// one length byte L, then L x 16 bytes of metadata text ("StreamTitle='...';StreamUrl='...';",
// padded with zero bytes), then again N bytes of audio, and so on. This splits the byte stream
// back into audio and metadata texts. A metadata block above the size limit is skipped whole:
// the audio stays in step, the title just does not change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace morvex::bass {

inline constexpr size_t kMaxMetaTextBytes = 2048;

class IcyMetaSplitter {
public:
    using AudioSink = std::function<void(const uint8_t*, size_t)>;
    using MetaSink = std::function<void(const std::string&)>;

    // interval 0: no metadata, all bytes are audio.
    IcyMetaSplitter(long interval, AudioSink audio, MetaSink meta)
        : m_interval(interval), m_audioLeft(interval), m_audio(std::move(audio)), m_meta(std::move(meta))
    {
    }

    void Feed(const uint8_t* data, size_t bytes);

private:
    enum class State { Audio, Length, Meta };
    void FinishMeta();

    long m_interval;
    long m_audioLeft;
    size_t m_metaLeft = 0;
    State m_state = State::Audio;
    std::string m_text;
    bool m_oversized = false;
    AudioSink m_audio;
    MetaSink m_meta;
};

} // namespace morvex::bass
