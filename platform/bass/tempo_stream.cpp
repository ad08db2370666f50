// Tempo streams (BASS_FX_TempoCreate): a decoding channel run through SoundTouch, which
// changes tempo (percent), pitch (semitones) and playback rate (Hz) independently. Lengths,
// positions and seeks are in the source's song time: each frame produced advances song time
// by the current time scale, (1 + tempo / 100) * rate / nominal rate.
//
// SoundTouch alters the sound even at neutral settings, so while tempo, pitch and rate are all
// neutral the source's samples pass through untouched. On the way back to neutral, the source
// is put back to the song position reached, so what SoundTouch still held is neither skipped nor
// played twice.
//
// SoundTouch takes at most 192 kHz and throws above that: such sources are refused with a
// format error, and an exception SoundTouch still throws while reading ends the stream.
// SoundTouch lives in the tempo module (tempo_library.h); without the module no tempo stream
// is made, with the same format error.
#include "platform/bass/bass.h"
#include "platform/bass/channel_source.h"
#include "platform/bass/errors.h"
#include "platform/bass/source_stream.h"
#include "platform/bass/tempo_library.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace morvex::bass {

namespace {

constexpr size_t kInputChunk = 1024;
constexpr uint32_t kMaxTempoRate = 192000; // SoundTouch's limit

// One SoundTouch object in the tempo module. What SoundTouch throws inside the module is thrown
// again here, where the stream's handlers take it as before.
class SoundTouch {
public:
    SoundTouch(uint32_t rate, uint32_t channels)
    {
        Morvex4Tempo* tempo = nullptr;
        modules::ThrowOnFailure(Tempo().morvex4_tempo_create(rate, channels, &tempo));
        m_tempo.reset(tempo);
    }

    void SetParameters(double tempoChange, double pitchSemiTones, double rate)
    {
        modules::ThrowOnFailure(Tempo().morvex4_tempo_set(m_tempo.get(), tempoChange, pitchSemiTones, rate));
    }
    void PutSamples(const float* samples, uint32_t frames)
    {
        modules::ThrowOnFailure(Tempo().morvex4_tempo_put(m_tempo.get(), samples, frames));
    }
    uint32_t ReceiveSamples(float* out, uint32_t frames)
    {
        uint32_t received = 0;
        modules::ThrowOnFailure(Tempo().morvex4_tempo_receive(m_tempo.get(), out, frames, &received));
        return received;
    }
    void Flush() { modules::ThrowOnFailure(Tempo().morvex4_tempo_flush(m_tempo.get())); }
    void Clear() { modules::ThrowOnFailure(Tempo().morvex4_tempo_clear(m_tempo.get())); }
    uint32_t NumSamples() const { return Tempo().morvex4_tempo_ready(m_tempo.get()); }

private:
    struct Destroy {
        void operator()(Morvex4Tempo* tempo) const { Tempo().morvex4_tempo_destroy(tempo); }
    };
    std::unique_ptr<Morvex4Tempo, Destroy> m_tempo;
};

class TempoSource : public ChannelSource {
public:
    explicit TempoSource(std::shared_ptr<SourceStream> source)
        : m_source(std::move(source)), m_touch(m_source->Rate(), m_source->Channels())
    {
        m_format.rate = m_source->Rate();
        m_format.channels = m_source->Channels();
        m_format.ctype = BASS_CTYPE_STREAM_TEMPO;
        m_freq = float(m_format.rate);
        m_input.resize(kInputChunk * m_format.channels);
        BASS_CHANNELINFO info{};
        m_source->Info(info);
        if (info.filename)
            m_fileName = info.filename;
        m_songPos = double(m_source->Position() / m_source->BytesPerFrame());
    }

    SourceFormat Format() const override { return m_format; }
    std::string FileName() const override { return m_fileName; }

    size_t Read(float* out, size_t frames) override
    {
        size_t done = 0;
        try {
            ApplyParameters();
            done = m_passThrough ? ReadDirect(out, frames) : ReadProcessed(out, frames);
        } catch (...) {
            ClearTouch();
            m_sourceEnded = m_flushed = true;
            return 0;
        }
        m_songPos += double(done) * m_scale;
        int64_t length = LengthFrames();
        if (length >= 0)
            m_songPos = std::min(m_songPos, double(length));
        return done;
    }

    bool Ended() const override { return m_sourceEnded && m_flushed && m_touch.NumSamples() == 0; }
    int64_t LengthFrames() const override
    {
        uint64_t bytes = m_source->Length();
        return bytes == ~uint64_t(0) ? -1 : int64_t(bytes / m_source->BytesPerFrame());
    }
    int64_t PositionFrames() const override { return int64_t(std::nearbyint(m_songPos)); }
    double TimeScale() const override { return m_scale; }

    bool Seek(uint64_t frame, int& error) override
    {
        if (!m_source->SetPosition(frame * m_source->BytesPerFrame())) {
            error = BASS_ErrorGetCode();
            return false;
        }
        ClearTouch();
        m_sourceEnded = m_flushed = false;
        m_songPos = double(frame);
        return true;
    }

    bool SetAttribute(uint32_t attrib, float value) override
    {
        switch (attrib) {
        case BASS_ATTRIB_TEMPO: m_tempo.store(std::clamp(value, -95.0f, 5000.0f)); return true;
        case BASS_ATTRIB_TEMPO_PITCH: m_pitch.store(std::clamp(value, -60.0f, 60.0f)); return true;
        case BASS_ATTRIB_TEMPO_FREQ:
            if (!(value > 0))
                return false;
            m_freq.store(std::clamp(value, m_format.rate / 20.0f, m_format.rate * 20.0f));
            return true;
        default: return m_source->SetAttribute(attrib, value);
        }
    }

    bool GetAttribute(uint32_t attrib, float& value) const override
    {
        switch (attrib) {
        case BASS_ATTRIB_TEMPO: value = m_tempo.load(); return true;
        case BASS_ATTRIB_TEMPO_PITCH: value = m_pitch.load(); return true;
        case BASS_ATTRIB_TEMPO_FREQ: value = m_freq.load(); return true;
        default: return m_source->GetAttribute(attrib, &value);
        }
    }

    const char* Tags(uint32_t type) override { return m_source->Source().Tags(type); }

private:
    // Neutral settings: the source's own samples.
    size_t ReadDirect(float* out, size_t frames)
    {
        const uint32_t ch = m_format.channels;
        size_t done = 0;
        while (done < frames && !m_sourceEnded) {
            const size_t n = m_source->Decode(out + done * ch, frames - done);
            if (n == 0) {
                if (!m_source->DecodeEnded())
                    break;                        // a live source has nothing yet
                m_sourceEnded = m_flushed = true; // SoundTouch holds nothing to flush
            }
            done += n;
        }
        return done;
    }

    // Other settings: the source through SoundTouch.
    size_t ReadProcessed(float* out, size_t frames)
    {
        const uint32_t ch = m_format.channels;
        size_t done = 0;
        while (done < frames) {
            done += m_touch.ReceiveSamples(out + done * ch, uint32_t(frames - done));
            if (done == frames)
                break;
            if (m_sourceEnded) {
                if (m_flushed)
                    break;
                m_touch.Flush();
                m_flushed = true;
                continue;
            }
            size_t n = m_source->Decode(m_input.data(), kInputChunk);
            if (n == 0) {
                if (!m_source->DecodeEnded())
                    break; // a live source has nothing yet
                m_sourceEnded = true;
                continue;
            }
            m_touch.PutSamples(m_input.data(), uint32_t(n));
            m_touchFed = true;
        }
        return done;
    }

    void ClearTouch()
    {
        m_touch.Clear();
        m_touchFed = false;
    }

    // Back to neutral: SoundTouch has read the source ahead of what it has produced. The source
    // goes back to the song position reached; one that cannot seek (a live stream) goes on from
    // where it is.
    void LeaveSoundTouch()
    {
        if (m_touchFed) {
            const auto frame = uint64_t(std::max<int64_t>(PositionFrames(), 0));
            if (m_source->SetPosition(frame * m_source->BytesPerFrame())) {
                m_songPos = double(frame);
                m_sourceEnded = false;
            }
        }
        ClearTouch();
        m_flushed = m_sourceEnded; // nothing is left in SoundTouch to flush
    }

    // SoundTouch is driven from the reading thread only; attribute changes arrive as atomics.
    void ApplyParameters()
    {
        float tempo = m_tempo.load(), pitch = m_pitch.load(), freq = m_freq.load();
        if (tempo == m_appliedTempo && pitch == m_appliedPitch && freq == m_appliedFreq)
            return;
        const bool neutral = tempo == 0 && pitch == 0 && freq == float(m_format.rate);
        if (neutral && !m_passThrough)
            LeaveSoundTouch();
        m_passThrough = neutral;
        m_touch.SetParameters(tempo, pitch, double(freq) / m_format.rate);
        m_appliedTempo = tempo;
        m_appliedPitch = pitch;
        m_appliedFreq = freq;
        m_scale = (1.0 + double(tempo) / 100.0) * double(freq) / m_format.rate;
    }

    std::shared_ptr<SourceStream> m_source;
    SourceFormat m_format;
    std::string m_fileName;
    SoundTouch m_touch;
    std::vector<float> m_input;
    std::atomic<float> m_tempo{0}, m_pitch{0}, m_freq{0};
    float m_appliedTempo = 0, m_appliedPitch = 0, m_appliedFreq = -1;
    double m_scale = 1.0;
    double m_songPos = 0;
    bool m_sourceEnded = false;
    bool m_flushed = false;
    bool m_passThrough = false; // tempo, pitch and rate all neutral
    bool m_touchFed = false;    // SoundTouch may hold source samples not yet produced
};

} // namespace

} // namespace morvex::bass

using namespace morvex::bass;

HSTREAM BASS_FX_TempoCreate(HCHANNEL channel, uint32_t flags)
{
    return Guarded<HSTREAM>(0, [&]() -> HSTREAM {
        auto found = FindChannel(channel);
        if (!found)
            return 0;
        auto source = std::dynamic_pointer_cast<SourceStream>(found);
        if (!source || !source->IsDecoding())
            return FailWith<HSTREAM>(BASS_ERROR_DECODE, 0);
        if (source->Channels() > 16 || source->Rate() > kMaxTempoRate || !LoadTempo())
            return FailWith<HSTREAM>(BASS_ERROR_FORMAT, 0);
        uint32_t streamFlags = (flags & (uint32_t(BASS_STREAM_DECODE) | uint32_t(BASS_FX_FREESOURCE)))
                               | (source->Flags() & BASS_SAMPLE_FLOAT);
        HSTREAM tempo = CreateSourceStream(std::make_unique<TempoSource>(source), streamFlags);
        if (tempo && (flags & BASS_FX_FREESOURCE)) {
            if (auto created = FindChannel(tempo))
                created->AddFreeHook([channel] { FreeChannel(channel); });
            SetError(BASS_OK);
        }
        return tempo;
    });
}
