// Read-ahead for sources whose data comes through calls that may block for long (an internet
// stream's demuxer waiting on the network): a thread of the source's own fills a lock-free
// single-producer single-consumer ring, and the reader takes what is there, waiting at most a
// short while, so that a stalled server never holds up the layer's threads and freeing the
// stream never waits for the network.
//
// Outline of the producer thread:
//   1. wait while the ring is full (woken by the consumer, with a short safety timeout);
//   2. call the source for the next block (may block on I/O);
//   3. append the block; a result of 0 marks the end, a negative result an error.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace morvex::bass {

class ReadAhead {
public:
    // Fills up to `bytes` bytes; returns the count, 0 at the end, -1 on error. `stop` becomes
    // true when the thread is asked to end; a blocking source should look at it.
    using Producer = std::function<ptrdiff_t(uint8_t* out, size_t bytes, const std::atomic<bool>& stop)>;

    ReadAhead(size_t capacityBytes, size_t blockBytes, Producer producer);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    void Start();
    // Stops the thread (the producer sees `stop`).
    void Halt();

    // Consumer side: takes what is buffered, up to `bytes`. When nothing is there it waits up
    // to `waitMs` for data (0: never waits).
    size_t Read(uint8_t* out, size_t bytes, int waitMs);
    // True when the source has ended and everything buffered has been read.
    bool Drained() const;
    bool Failed() const { return m_failed.load(); }
    size_t Buffered() const;
    // Waits until `bytes` are buffered or the source ended (for starting a stream).
    void WaitFor(size_t bytes);

private:
    void Run();
    size_t Consume(uint8_t* out, size_t bytes);

    std::vector<uint8_t> m_ring;
    size_t m_blockBytes;
    Producer m_producer;
    std::atomic<uint64_t> m_write{0};
    std::atomic<uint64_t> m_read{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ended{false};
    std::atomic<bool> m_failed{false};
    std::mutex m_waitMutex;
    std::condition_variable m_spaceOrData;
    std::thread m_thread;
};

} // namespace morvex::bass
