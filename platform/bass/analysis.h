// Analysis data of a channel: the recent processed samples (what is being heard) kept for
// BASS_ChannelGetData and BASS_ChannelGetLevel, and the FFT and level computations.
//
// The history is written by the mixing thread and copied out by any number of other threads
// at the same time (GUI timer, visualisation thread): samples are relaxed atomics, so a reader
// racing the writer sees old or new samples but never tears or blocks it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace morvex::bass {

//
// The mixing thread writes a whole device period at once, well before it is heard. A reader that
// names the lag (output::HeardLagFrames, in the history's frames) gets the frames being heard
// now instead of the last ones written: `lag` behind the last frame at the time of the last
// append, moving on at the channel's rate since then, up to half the lag (the next period's
// append takes over from there). So the analyser follows the sound smoothly, however long the
// device period.
class SampleHistory {
public:
    // Room for the longest FFT (8192 points) behind the longest lag (two device periods).
    static constexpr size_t kFrames = 16384;
    static constexpr size_t kMaxRead = 8192;

    explicit SampleHistory(uint32_t channels);
    uint32_t Channels() const { return m_channels; }
    // Writer (mixing thread). `nowNs`: the steady clock's time (SteadyNowNs).
    void Append(const float* frames, size_t count, int64_t nowNs = SteadyNowNs());
    void Clear();
    // Copies the `count` frames (count <= kMaxRead) heard at `nowNs` with the given lag behind
    // the writer, at `rate` frames a second; a lag of 0 gives the last frames. Frames never written
    // read as 0.
    void CopyHeard(float* out, size_t count, size_t lag, uint32_t rate, int64_t nowNs = SteadyNowNs()) const;
    // The peak level (as PeakLevel gives it) of the same frames, read where they lie: a level
    // meter asks fifty times a second and needs no copy of them.
    uint32_t PeakHeard(size_t count, size_t lag, uint32_t rate, int64_t nowNs = SteadyNowNs()) const;

    static int64_t SteadyNowNs();

private:
    // The frame after the last of the `count` frames heard (count <= kMaxRead).
    uint64_t HeardEnd(size_t count, size_t lag, uint32_t rate, int64_t nowNs) const;

    uint32_t m_channels;
    std::unique_ptr<std::atomic<float>[]> m_samples;
    std::atomic<uint64_t> m_written{0};
    std::atomic<int64_t> m_appendedAtNs{0};
};

// FFT request of BASS_ChannelGetData: the number of points (0 when `length` is not an FFT
// request).
size_t FftPoints(uint32_t length);

// Magnitudes of `points` frames: Hann window unless BASS_DATA_FFT_NOWINDOW, scaled so that a
// full-scale sine gives about 1.0 in its bin; bins 0 .. points/2-1. Channels are averaged, or
// with BASS_DATA_FFT_INDIVIDUAL given interleaved. Returns the bytes written.
uint32_t ComputeFft(const float* frames, uint32_t channels, uint32_t length, float* out);

// Peak level of the frames: left in the low word, right in the high word, 0..32768; a mono
// channel gives the same value on both sides.
uint32_t PeakLevel(const float* frames, size_t count, uint32_t channels);

} // namespace morvex::bass
