// A recording channel (HRECORD): captured blocks go through the channel's DSP chain (and so to
// its encoders), then to the recording procedure in the channel's sample format (32-bit float
// with BASS_SAMPLE_FLOAT, else 16-bit). All of it runs on the capture thread. The procedure's
// false ends the recording; stopping the channel frees it.
#pragma once

#include "platform/bass/channel.h"
#include "platform/bass/record_devices.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace morvex::bass {

class RecordChannel final : public Channel {
public:
    RecordChannel(uint32_t rate, uint32_t channels, uint32_t flags, RECORDPROC* proc, void* user);
    ~RecordChannel() override;

    // Opens the capture input; false when it cannot be opened.
    bool Open(int input);

    bool Play(bool restart) override;
    bool Stop() override;
    bool Pause() override;
    uint32_t IsActive() override;
    void Release() override;

private:
    // Playing or paused.
    bool SwitchTo(uint32_t state);
    void OnCaptured(const float* frames, size_t count);
    // At a stop: the device hands its last samples over a little later than they were heard,
    // so the recording waits (a short while at the most) until it holds every sample up to now.
    void AwaitSamplesUpToNow();

    RECORDPROC* m_proc;
    void* m_user;
    std::unique_ptr<CaptureDevice> m_device;
    std::mutex m_deviceMutex;
    std::atomic<uint32_t> m_state{BASS_ACTIVE_PAUSED};
    std::vector<float> m_block;
    std::vector<int16_t> m_pcm;
    // Time spent playing before the current run, the current run's start, and the frames taken.
    std::chrono::steady_clock::duration m_playedBefore{};
    std::chrono::steady_clock::time_point m_playingSince{};
    bool m_playing = false;
    std::atomic<uint64_t> m_framesTaken{0};
};

} // namespace morvex::bass
