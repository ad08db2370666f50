// The read-ahead ring and its producer thread.
#include "platform/bass/read_ahead.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace morvex::bass {

namespace {
// Upper bound on every wait on m_spaceOrData. Waiters test their condition before locking
// m_waitMutex, and notifiers never lock it, so a notification can come before the wait starts;
// this timeout bounds that delay to 20 ms.
constexpr auto kSafetyWake = std::chrono::milliseconds(20);
}

ReadAhead::ReadAhead(size_t capacityBytes, size_t blockBytes, Producer producer)
    : m_ring(capacityBytes), m_blockBytes(std::min(blockBytes, capacityBytes)), m_producer(std::move(producer))
{
}

ReadAhead::~ReadAhead()
{
    Halt();
}

void ReadAhead::Start()
{
    // Calling Start on a running thread does nothing. The flags are reset only for a new thread,
    // and the read and write totals are kept.
    if (m_thread.joinable())
        return;
    m_stop = false;
    m_ended = false;
    m_failed = false;
    m_thread = std::thread([this] { Run(); });
}

void ReadAhead::Halt()
{
    // The stop flag is set before the notify and the join, so a waiting producer wakes and a
    // blocking producer can see `stop` and return.
    m_stop = true;
    m_spaceOrData.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void ReadAhead::Run()
{
    std::vector<uint8_t> block(m_blockBytes);
    while (!m_stop) {
        // m_write and m_read are running byte totals that are never reduced, so their difference
        // is the fill level. For example, with a ring of 8, a write total of 13 and a read total
        // of 9, 4 bytes are used.
        const uint64_t used = m_write.load() - m_read.load();
        // The producer asks for a block only when the whole block fits, so appending it never
        // overwrites unread bytes.
        if (m_ring.size() - used < block.size()) {
            std::unique_lock lock(m_waitMutex);
            m_spaceOrData.wait_for(lock, kSafetyWake);
            continue;
        }
        const ptrdiff_t n = m_producer(block.data(), block.size(), m_stop);
        // Data returned after a stop request is dropped, and the source is not marked as ended.
        if (m_stop)
            break;
        // m_failed is stored before m_ended, so a reader that sees Drained can then read Failed.
        if (n <= 0) {
            if (n < 0)
                m_failed = true;
            m_ended = true;
            m_spaceOrData.notify_all();
            break;
        }
        uint64_t w = m_write.load();
        const size_t at = static_cast<size_t>(w % m_ring.size());
        // This copy wraps at the end of the ring. For example, with a size of 8, a position of 6
        // and n = 5, 3 bytes go to 6..7 and 2 bytes go to 0..1.
        const size_t first = std::min(static_cast<size_t>(n), m_ring.size() - at);
        std::memcpy(m_ring.data() + at, block.data(), first);
        std::memcpy(m_ring.data(), block.data() + first, static_cast<size_t>(n) - first);
        // The new total is published only after both copies, so the consumer never reads bytes
        // that have not been copied yet.
        m_write.store(w + static_cast<uint64_t>(n));
        m_spaceOrData.notify_all();
    }
}

size_t ReadAhead::Consume(uint8_t* out, size_t bytes)
{
    uint64_t r = m_read.load();
    const uint64_t w = m_write.load();
    // It takes at most what has been published. When nothing is buffered, take is 0 and both
    // copies move zero bytes.
    const size_t take = static_cast<size_t>(std::min<uint64_t>(bytes, w > r ? w - r : 0));
    const size_t at = static_cast<size_t>(r % m_ring.size());
    const size_t first = std::min(take, m_ring.size() - at);
    std::memcpy(out, m_ring.data() + at, first);
    std::memcpy(out + first, m_ring.data(), take - first);
    m_read.store(r + take);
    return take;
}

size_t ReadAhead::Read(uint8_t* out, size_t bytes, int waitMs)
{
    size_t done = Consume(out, bytes);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    // It waits only when nothing at all was available, and returns partial data at once. With
    // waitMs 0 the deadline has already passed, so it never waits.
    while (done == 0 && !m_ended && std::chrono::steady_clock::now() < deadline) {
        {
            std::unique_lock lock(m_waitMutex);
            m_spaceOrData.wait_for(lock, kSafetyWake);
        }
        done = Consume(out, bytes);
    }
    if (done > 0)
        m_spaceOrData.notify_one();
    return done;
}

size_t ReadAhead::Buffered() const
{
    const uint64_t r = m_read.load();
    const uint64_t w = m_write.load();
    return static_cast<size_t>(w > r ? w - r : 0);
}

bool ReadAhead::Drained() const
{
    // An ended source still counts as not drained while bytes remain unread.
    return m_ended.load() && Buffered() == 0;
}

void ReadAhead::WaitFor(size_t bytes)
{
    // A request larger than the ring is cut to the ring's size. There is no deadline here; only
    // data or the end of the source ends the wait.
    bytes = std::min(bytes, m_ring.size());
    while (Buffered() < bytes && !m_ended) {
        std::unique_lock lock(m_waitMutex);
        m_spaceOrData.wait_for(lock, kSafetyWake);
    }
}

} // namespace morvex::bass
