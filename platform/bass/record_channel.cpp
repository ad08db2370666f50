// Recording channels.
#include "platform/bass/record_channel.h"

#include "platform/bass/errors.h"
#include "platform/bass/sample_format.h"

#include <thread>

namespace morvex::bass {

namespace {
// The channel type passed to Channel for every recording.
constexpr uint32_t kRecordCtype = 1; // the channel type of recordings
}

RecordChannel::RecordChannel(uint32_t rate, uint32_t channels, uint32_t flags, RECORDPROC* proc, void* user)
    : Channel(rate, channels, flags, kRecordCtype), m_proc(proc), m_user(user)
{
}

RecordChannel::~RecordChannel()
{
    // Release closes the device, so no capture callback can reach this object after it is
    // destroyed.
    Release();
}

bool RecordChannel::Open(int input)
{
    std::lock_guard lock(m_deviceMutex);
    // The sink captures `this`. The channel owns the device and closes it in Release before the
    // object goes away.
    m_device = capture::Open(input, Rate(), Channels(),
                             [this](const float* frames, size_t count) { OnCaptured(frames, count); });
    return m_device != nullptr;
}

bool RecordChannel::Play(bool)
{
    return SwitchTo(BASS_ACTIVE_PLAYING);
}

bool RecordChannel::Pause()
{
    return SwitchTo(BASS_ACTIVE_PAUSED);
}

// Playing runs the capture device and pausing halts it; an ended recording stays ended.
bool RecordChannel::SwitchTo(uint32_t state)
{
    // Once the state is stopped, by Release or by the recording procedure returning false, Play
    // and Pause fail with BASS_ERROR_NOPLAY.
    if (m_state == BASS_ACTIVE_STOPPED)
        return Fail(BASS_ERROR_NOPLAY);
    m_state = state;
    std::lock_guard lock(m_deviceMutex);
    const bool playing = state == BASS_ACTIVE_PLAYING;
    const auto now = std::chrono::steady_clock::now();
    // Only changes of the playing state move the clock. For example, playing 2 s, pausing, then
    // playing again gives a played time of 2 s plus the current run.
    if (playing && !m_playing)
        m_playingSince = now;
    else if (!playing && m_playing)
        m_playedBefore += now - m_playingSince;
    m_playing = playing;
    if (m_device)
        m_device->SetRunning(playing);
    return Succeed();
}

void RecordChannel::AwaitSamplesUpToNow()
{
    std::chrono::steady_clock::duration played{};
    {
        std::lock_guard lock(m_deviceMutex);
        // There is no wait for a device that is not real time (the manual clock), nor for a
        // recording that never played.
        if (!m_device || !m_device->RealTime() || (!m_playing && m_playedBefore == played))
            return;
        played = m_playedBefore + (m_playing ? std::chrono::steady_clock::now() - m_playingSince : played);
    }
    // The frames that should have arrived by now. For example, 1.5 s played at 44100 Hz gives
    // 66150 frames.
    const uint64_t wanted =
        static_cast<uint64_t>(std::chrono::duration<double>(played).count() * static_cast<double>(Rate()));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(750);
    // It polls every 5 ms for at most 750 ms, and stops early when the state leaves playing, for
    // example after the procedure returned false.
    while (m_framesTaken < wanted && m_state == BASS_ACTIVE_PLAYING && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

bool RecordChannel::Stop()
{
    AwaitSamplesUpToNow();
    // Stopping a recording ends it for good: the handle is freed, and encoders freed with the
    // channel complete their files.
    return FreeChannel(Handle());
}

uint32_t RecordChannel::IsActive()
{
    return SucceedWith(m_state.load());
}

void RecordChannel::Release()
{
    // The state is set first, so a callback that is still running returns early while the device
    // is being closed.
    m_state = BASS_ACTIVE_STOPPED;
    std::unique_ptr<CaptureDevice> device;
    {
        std::lock_guard lock(m_deviceMutex);
        device.swap(m_device);
    }
    // Closing waits for a capture callback that is still running.
    device.reset();
}

void RecordChannel::OnCaptured(const float* frames, size_t count)
{
    // Frames delivered while the recording is paused or ended are dropped and not counted.
    if (m_state != BASS_ACTIVE_PLAYING || count == 0)
        return;
    m_framesTaken += count;
    const size_t samples = count * Channels();
    // The frames are copied so that the DSP chain can change them without touching the device's
    // buffer.
    m_block.assign(frames, frames + samples);
    RunDsp(m_block.data(), count);
    bool goOn = true;
    if (IsFloat()) {
        goOn = !m_proc || m_proc(Handle(), m_block.data(), static_cast<uint32_t>(samples * sizeof(float)), m_user);
    } else {
        m_pcm.resize(samples);
        // The float block is converted to 16-bit samples for procedures that did not ask for
        // float.
        StoreSamples(m_block.data(), samples, m_pcm.data(), false);
        goOn = !m_proc || m_proc(Handle(), m_pcm.data(), static_cast<uint32_t>(samples * sizeof(int16_t)), m_user);
    }
    // The recording ends, but its handle stays registered until Stop or BASS_RecordFree frees it.
    if (!goOn)
        m_state = BASS_ACTIVE_STOPPED;
}

} // namespace morvex::bass
