// Recording channels.
#include "platform/bass/record_channel.h"

#include "platform/bass/errors.h"
#include "platform/bass/sample_format.h"

namespace morvex::bass {

namespace {
constexpr uint32_t kRecordCtype = 1;  // the channel type of recordings
}

RecordChannel::RecordChannel(uint32_t rate, uint32_t channels, uint32_t flags, RECORDPROC* proc, void* user)
    : Channel(rate, channels, flags, kRecordCtype), m_proc(proc), m_user(user)
{
}

RecordChannel::~RecordChannel() { release(); }

bool RecordChannel::open(int input)
{
    std::lock_guard lock(m_deviceMutex);
    m_device = capture::Open(input, rate(), channels(),
                             [this](const float* frames, size_t count) { onCaptured(frames, count); });
    return m_device != nullptr;
}

bool RecordChannel::play(bool) { return switchTo(BASS_ACTIVE_PLAYING); }

bool RecordChannel::pause() { return switchTo(BASS_ACTIVE_PAUSED); }

// Playing runs the capture device and pausing halts it; an ended recording stays ended.
bool RecordChannel::switchTo(uint32_t state)
{
    if (m_state == BASS_ACTIVE_STOPPED)
        return Fail(BASS_ERROR_NOPLAY);
    m_state = state;
    std::lock_guard lock(m_deviceMutex);
    if (m_device)
        m_device->setRunning(state == BASS_ACTIVE_PLAYING);
    return Succeed();
}

bool RecordChannel::stop()
{
    // Stopping a recording ends it for good: the handle is freed, and encoders freed with the
    // channel complete their files.
    return FreeChannel(handle());
}

uint32_t RecordChannel::isActive() { return SucceedWith(m_state.load()); }

void RecordChannel::release()
{
    m_state = BASS_ACTIVE_STOPPED;
    std::unique_ptr<CaptureDevice> device;
    {
        std::lock_guard lock(m_deviceMutex);
        device.swap(m_device);
    }
    // Closing waits for a capture callback that is still running.
    device.reset();
}

void RecordChannel::onCaptured(const float* frames, size_t count)
{
    if (m_state != BASS_ACTIVE_PLAYING || count == 0)
        return;
    const size_t samples = count * channels();
    m_block.assign(frames, frames + samples);
    runDsp(m_block.data(), count);
    bool goOn = true;
    if (isFloat()) {
        goOn = !m_proc || m_proc(handle(), m_block.data(), static_cast<uint32_t>(samples * sizeof(float)), m_user);
    } else {
        m_pcm.resize(samples);
        StoreSamples(m_block.data(), samples, m_pcm.data(), false);
        goOn = !m_proc || m_proc(handle(), m_pcm.data(), static_cast<uint32_t>(samples * sizeof(int16_t)), m_user);
    }
    if (!goOn)
        m_state = BASS_ACTIVE_STOPPED;
}

} // namespace morvex::bass
