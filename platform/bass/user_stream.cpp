// BASS_StreamCreate: a stream whose samples come from the caller's procedure, or, without a
// procedure, a stream that has no samples at all (the float-support test makes one).
#include "platform/bass/bass.h"
#include "platform/bass/channel_source.h"
#include "platform/bass/errors.h"
#include "platform/bass/sample_format.h"

#include <algorithm>
#include <vector>

namespace morvex::bass {

namespace {

// A source that pulls raw samples from the caller's STREAMPROC and turns them into floats; without
// a procedure it counts as ended from the start, so Read gives nothing.
class UserSource : public ChannelSource {
public:
    // Samples are 32-bit floats when BASS_SAMPLE_FLOAT is set and 16-bit integers otherwise, and
    // that bit depth is what Format reports.
    UserSource(uint32_t rate, uint32_t channels, uint32_t flags, STREAMPROC* proc, void* user)
        : m_format{rate, channels, BASS_CTYPE_STREAM, (flags & BASS_SAMPLE_FLOAT) ? 32u : 16u},
          m_float((flags & BASS_SAMPLE_FLOAT) != 0),
          m_proc(proc),
          m_user(user),
          m_ended(proc == nullptr)
    {
    }
    SourceFormat Format() const override { return m_format; }
    // The stream's handle is kept so that each call to the procedure names the stream it fills.
    void Attach(ChannelEvents* events) override { m_handle = events->Handle(); }

    size_t Read(float* out, size_t frames) override
    {
        if (m_ended)
            return 0;
        const size_t sampleBytes = m_float ? 4 : 2;
        const size_t frameBytes = sampleBytes * m_format.channels;
        // The buffer holds exactly `frames` frames of raw bytes: 512 frames of 16-bit stereo is
        // 2048 bytes.
        m_raw.resize(frames * frameBytes);
        uint32_t result = m_proc(m_handle, m_raw.data(), uint32_t(m_raw.size()), m_user);
        if (result & BASS_STREAMPROC_END)
            m_ended = true;
        // The END flag is masked off before the byte count is used, and a count above the buffer
        // is clamped to the buffer's size.
        size_t bytes = std::min<size_t>(result & ~BASS_STREAMPROC_END, m_raw.size());
        // A trailing partial frame is dropped: 2050 bytes at 4 bytes a frame give 512 frames.
        size_t got = bytes / frameBytes;
        LoadSamples(m_raw.data(), got * m_format.channels, out, m_float);
        m_position += int64_t(got);
        return got;
    }
    bool Ended() const override { return m_ended; }
    int64_t LengthFrames() const override { return m_proc ? -1 : 0; }
    int64_t PositionFrames() const override { return m_position; }

private:
    SourceFormat m_format;
    bool m_float;
    STREAMPROC* m_proc;
    void* m_user;
    bool m_ended;
    HSTREAM m_handle = 0;
    int64_t m_position = 0;
    std::vector<unsigned char> m_raw;
};

} // namespace

} // namespace morvex::bass

using namespace morvex::bass;

HSTREAM BASS_StreamCreate(uint32_t freq, uint32_t chans, uint32_t flags, STREAMPROC* proc, void* user)
{
    // A rate outside 1000 to 384000 Hz fails with BASS_ERROR_FREQ before any source is made.
    if (freq < 1000 || freq > 384000)
        return FailWith<HSTREAM>(BASS_ERROR_FREQ, 0);
    if (chans == 0 || chans > 32)
        return FailWith<HSTREAM>(BASS_ERROR_ILLPARAM, 0);
    // 8-bit samples are refused because UserSource converts only 16-bit or float samples.
    if (flags & BASS_SAMPLE_8BITS)
        return FailWith<HSTREAM>(BASS_ERROR_FORMAT, 0);
    return CreateSourceStream(std::make_unique<UserSource>(freq, chans, flags, proc, user), flags);
}
