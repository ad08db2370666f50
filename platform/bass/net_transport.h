// The network side of an internet stream: a curl transfer (HTTP, HTTPS, FTP) on a thread of the
// stream's own, filling a bounded byte buffer that the stream's decoder reads. The response
// headers are collected (bounded), "ICY 200 OK" is accepted as a success, Shoutcast metadata is
// split off here, and a server that stalls longer than the time-out ends the transfer. Nothing
// here ever runs on the mixing thread.
#pragma once

#include "platform/bass/net_headers.h"
#include "platform/curl_transfer.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace morvex::bass {

class NetTransport {
public:
    struct Callbacks {
        // Each status and header line (length 0), downloaded audio (length > 0), and the end
        // of the download (null, 0). Runs on the transport thread.
        std::function<void(const void*, uint32_t)> download;
        bool statusTexts = false;
        // A new metadata text from the stream. Runs on the transport thread.
        std::function<void(const std::string&)> meta;
    };

    NetTransport(std::string url, int timeoutMs, Callbacks callbacks);
    ~NetTransport();
    NetTransport(const NetTransport&) = delete;
    NetTransport& operator=(const NetTransport&) = delete;

    // Blocks until the response headers are in, the transfer failed or Cancel() was called.
    // Returns 0, or the layer error code (32 no connection or cancelled, 40 time-out, 2 refused
    // by the server, 41 unacceptable reply).
    int WaitForHeaders();
    // Valid after WaitForHeaders() returned 0.
    const NetHeaders& Headers() const { return m_headers; }

    // Audio bytes (metadata removed). Waits until some are there; 0 at the end, -1 when ended
    // by Cancel(), an error or the time-out.
    ptrdiff_t Read(uint8_t* out, size_t bytes);
    void Cancel();
    // The error that ended the transfer (0 while it runs or after a normal end).
    int Error() const;

    // Audio bytes held for the decoder at most; the transfer waits while the buffer is full.
    static constexpr size_t kBufferBytes = 512 * 1024;

private:
    void Run();
    bool OnHeader(std::string_view line);
    bool OnData(const char* data, size_t bytes);
    void PushAudio(const uint8_t* data, size_t bytes);
    void Finish(int error);

    std::string m_url;
    int m_timeoutMs;
    Callbacks m_callbacks;
    NetHeaders m_headers;
    long m_metaInterval = 0;
    std::unique_ptr<class IcyMetaSplitter> m_splitter;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<uint8_t> m_buffer;
    bool m_headersDone = false;
    bool m_finished = false;
    int m_error = 0;
    std::atomic<bool> m_cancel{false};
    std::unique_ptr<net::Transfer> m_transfer;
    std::thread m_thread;
};

} // namespace morvex::bass
