// Hands a whole record from one writer thread to one real-time reader without a lock: the
// writer fills a spare slot and swaps it in; the reader picks up the newest complete slot at
// the start of its work and keeps using it until it asks again. Neither side ever waits, and
// the reader never sees a record that is half written.
//
// Exactly one thread may call Publish() and exactly one thread may call Read() at a time.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace morvex {

template <class T>
class TripleBuffer {
public:
    TripleBuffer() = default;
    explicit TripleBuffer(const T& initial) { m_slots.fill(initial); }
    TripleBuffer(const TripleBuffer&) = delete;
    TripleBuffer& operator=(const TripleBuffer&) = delete;

    // Writer side: the value becomes the newest; an older unread one is dropped.
    void Publish(const T& value)
    {
        m_slots[m_back] = value;
        const uint8_t previous = m_middle.exchange(static_cast<uint8_t>(m_back | kFresh), std::memory_order_acq_rel);
        m_back = previous & kIndexMask;
    }

    // Reader side: the newest published value (or the last one read when nothing is newer).
    const T& Read()
    {
        if (m_middle.load(std::memory_order_relaxed) & kFresh) {
            const uint8_t previous = m_middle.exchange(m_front, std::memory_order_acq_rel);
            m_front = previous & kIndexMask;
        }
        return m_slots[m_front];
    }

private:
    static constexpr uint8_t kFresh = 4;
    static constexpr uint8_t kIndexMask = 3;

    std::array<T, 3> m_slots{};
    uint8_t m_back = 0;               // owned by the writer
    std::atomic<uint8_t> m_middle{1}; // the slot being handed over, plus the fresh mark
    uint8_t m_front = 2;              // owned by the reader
};

} // namespace morvex
