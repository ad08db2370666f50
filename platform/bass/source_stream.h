// A stream channel fed by a ChannelSource (channel_source.h).
//
// Played streams: a decode-ahead thread reads the source into a ring of the configured buffer
// length; the mixing thread takes frames from the ring, runs the DSP chain, keeps them in the
// analysis history and mixes them (resampled to the output rate by resampler.h, with volume
// and pan). The position is what has been heard, in song time: the source's read position
// minus what is still buffered and what the resampler has taken but not yet reached. With the null device's manual
// clock there is no decode-ahead thread: the ring is filled on the clock's thread just before each mix, so tests are
// deterministic.
//
// Decoding streams (BASS_STREAM_DECODE): BASS_ChannelGetData reads the source directly on the
// caller's thread and runs the DSP chain.
//
// Locks: m_sourceMutex guards the source (decode-ahead thread, seeks, decoding calls);
// m_stateMutex guards the ring and mixing state against seeks and stops. The mixing thread
// only ever try-locks m_stateMutex: when a seek holds it, the stream sits out that cycle.
#pragma once

#include "platform/bass/analysis.h"
#include "platform/bass/channel.h"
#include "platform/bass/channel_source.h"
#include "platform/bass/output.h"
#include "platform/bass/resampler.h"
#include "platform/bass/sample_ring.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace morvex::bass {

class SourceStream : public Channel, public MixSource, public ChannelEvents {
public:
    SourceStream(std::unique_ptr<ChannelSource> source, uint32_t flags);
    ~SourceStream() override;

    // Channel
    bool Play(bool restart) override;
    bool Stop() override;
    bool Pause() override;
    uint32_t IsActive() override;
    void Info(BASS_CHANNELINFO& info) override;
    uint64_t Length() override;
    uint64_t Position() override;
    bool SetPosition(uint64_t bytes) override;
    uint32_t GetData(void* buffer, uint32_t length) override;
    uint32_t GetLevel() override;
    const char* Tags(uint32_t type) override;
    bool SetAttribute(uint32_t attrib, float value) override;
    bool GetAttribute(uint32_t attrib, float* value) override;
    void Release() override;

    // MixSource
    void MixInto(float* out, uint32_t frames, uint32_t rate) override;
    void Prepare(uint32_t frames, uint32_t rate) override;
    bool IsPlaying() const override { return m_state.load() == Playing; }

    // ChannelEvents
    void RaiseSync(uint32_t type, uint32_t data) override { Channel::RaiseSync(type, data); }
    HSTREAM Handle() const override { return Channel::Handle(); }

    // Decoding path: up to `frames` processed frames (DSP applied) into `out`; fewer only at
    // the end (or when a live source has nothing yet). Used by GetData and by tempo streams.
    size_t Decode(float* out, size_t frames);
    bool DecodeEnded();

    ChannelSource& Source() { return *m_source; }

private:
    enum State { Stopped, Playing, Paused };

    size_t ReadSource(float* out, size_t frames); // m_sourceMutex held
    bool FillOnce(size_t maxFrames);
    void FeederLoop();
    bool StartPlayback();
    size_t InputNeeded(uint32_t outFrames, uint32_t rate);
    void FollowRate(uint32_t rate);
    void StereoOf(const float* frame, uint32_t channels, float& l, float& r) const;
    void AddToMix(const float* in, size_t frames, uint32_t channels, float* out) const;
    uint32_t MixDirect(float* out, uint32_t frames);
    uint32_t MixResampled(float* out, uint32_t frames);
    // How far the frames being heard now lie behind the mix, in the history's frames
    // (output::HeardLagFrames at the channel's rate).
    size_t HeardLag() const;
    // The history frames being heard now.
    void CopyHeard(float* out, size_t frames) const;
    std::chrono::milliseconds FeederPause() const;
    uint64_t PositionFrames();

    std::unique_ptr<ChannelSource> m_source;
    std::string m_fileName;
    std::mutex m_sourceMutex;
    std::mutex m_stateMutex;
    std::atomic<int> m_state{Stopped};
    std::atomic<bool> m_sourceDone{false};
    std::atomic<bool> m_stalled{false};
    std::atomic<int64_t> m_srcPos{0};
    std::atomic<double> m_scale{1.0};
    std::atomic<bool> m_attached{false};

    SampleRing m_ring;
    SampleHistory m_history;
    std::vector<float> m_mixScratch;            // mixing thread
    std::vector<float> m_fillScratch;           // decode-ahead
    std::vector<float> m_decodeScratch;         // decoding calls
    Resampler m_resampler;                      // mixing thread (and seeks, under m_stateMutex)
    std::vector<float> m_foldScratch;           // frames folded to stereo for the resampler
    std::vector<float> m_resampledScratch;      // the resampler's output
    std::atomic<size_t> m_resamplePending{0};   // frames taken from the ring, not yet heard
    std::vector<float> m_foldLeft, m_foldRight; // gains of each channel, more than two channels

    std::thread m_feeder;
    std::mutex m_feederMutex;
    std::condition_variable m_feederWake;
    bool m_feederQuit = false;
};

} // namespace morvex::bass
