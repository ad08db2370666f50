// Single-producer single-consumer ring of interleaved float frames: the decode-ahead buffer
// between a stream's decoding thread (writer) and the mixing thread (reader). Neither side
// blocks or allocates. Reset() needs both sides quiet (the stream guarantees that).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace morvex::bass {

class SampleRing {
public:
    void Allocate(size_t frames, uint32_t channels)
    {
        m_channels = channels;
        m_capacity = frames;
        m_data.assign(frames * channels, 0.0f);
        Reset();
    }
    size_t Capacity() const { return m_capacity; }
    size_t Fill() const
    {
        return size_t(m_written.load(std::memory_order_acquire) - m_read.load(std::memory_order_acquire));
    }
    size_t Space() const { return m_capacity - Fill(); }
    void Reset()
    {
        m_written.store(0, std::memory_order_relaxed);
        m_read.store(0, std::memory_order_relaxed);
    }

    // Writer: copies up to `frames` frames in; returns how many fitted.
    size_t Write(const float* in, size_t frames)
    {
        uint64_t w = m_written.load(std::memory_order_relaxed);
        size_t n = std::min(frames, m_capacity - size_t(w - m_read.load(std::memory_order_acquire)));
        Copy(in, n, w, true);
        m_written.store(w + n, std::memory_order_release);
        return n;
    }

    // Reader: copies up to `frames` frames out; returns how many there were.
    size_t Read(float* out, size_t frames)
    {
        uint64_t r = m_read.load(std::memory_order_relaxed);
        size_t n = std::min(frames, size_t(m_written.load(std::memory_order_acquire) - r));
        Copy(out, n, r, false);
        m_read.store(r + n, std::memory_order_release);
        return n;
    }

private:
    void Copy(float* outside, size_t frames, uint64_t at, bool toRing)
    {
        size_t start = size_t(at % m_capacity);
        size_t first = std::min(frames, m_capacity - start);
        float* ring = m_data.data();
        if (toRing) {
            std::memcpy(ring + start * m_channels, outside, first * m_channels * sizeof(float));
            std::memcpy(ring, outside + first * m_channels, (frames - first) * m_channels * sizeof(float));
        } else {
            std::memcpy(outside, ring + start * m_channels, first * m_channels * sizeof(float));
            std::memcpy(outside + first * m_channels, ring, (frames - first) * m_channels * sizeof(float));
        }
    }
    void Copy(const float* in, size_t frames, uint64_t at, bool toRing)
    {
        Copy(const_cast<float*>(in), frames, at, toRing);
    }

    std::vector<float> m_data;
    size_t m_capacity = 0;
    uint32_t m_channels = 1;
    std::atomic<uint64_t> m_written{0};
    std::atomic<uint64_t> m_read{0};
};

} // namespace morvex::bass
