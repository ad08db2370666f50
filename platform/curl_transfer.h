// One HTTP/FTP transfer on libcurl: the single place where the program sets up curl. Plain C++
// (no Qt), so both the audio layer's internet streams and the player's downloads and freedb
// requests use it. Each caller states what it allows: schemes, redirects, time-outs, a cap on
// the body, extra request headers, a POST body, and callbacks for header lines and body bytes.
// Perform() blocks the calling thread; Cancel() from any other thread ends it at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvex::net {

enum class TransferOutcome {
    Done,         // the whole reply arrived
    NoConnection, // no connection could be made or it broke (refused, unknown host, TLS)
    TimedOut,     // the connect, total or stall time-out ran out
    HttpError,    // an HTTP status of 400 or above, with failOnHttpError
    TooLarge,     // the body went past maxBodyBytes
    BadReply,     // the server's reply was not HTTP
    Stopped,      // a callback of the caller ended the transfer
    Cancelled,    // Cancel() was called
    Failed,       // any other failure (scheme not allowed, redirect refused, ...)
};

struct TransferOptions {
    std::string url;
    // Schemes the address may use, and those a redirect may lead to ("" follows no redirect).
    std::string protocols = "http,https";
    std::string redirectProtocols;
    long maxRedirects = 5;
    long connectTimeoutMs = 15000;
    long totalTimeoutMs = 0;  // the whole transfer; 0 means no limit
    long stallTimeoutMs = 0;  // nothing received for this long; 0 means no limit
    int64_t maxBodyBytes = 0; // 0 means no limit
    bool failOnHttpError = false;
    std::string userAgent = "morvex4";
    // Hosts reached without any proxy the environment names.
    std::string noProxy = "localhost,127.0.0.1,::1";
    std::vector<std::string> requestHeaders; // "Name: value", without CR LF
    std::vector<std::string> http200Aliases; // status lines taken as "HTTP/1.0 200 OK"
    std::optional<std::string> postBody;     // set: a POST with exactly these bytes
    // Each raw header line as it arrives (CR LF still attached); false ends the transfer.
    std::function<bool(std::string_view line)> onHeader;
    // Body bytes as they arrive; false ends the transfer.
    std::function<bool(const char* data, size_t bytes)> onBody;
};

class Transfer {
public:
    explicit Transfer(TransferOptions options);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Runs the transfer on the calling thread until it ends. Once only.
    TransferOutcome Perform();
    // Ends a running (or not yet started) transfer from any thread.
    void Cancel();
    // The last HTTP status received (0 before any, or for FTP).
    long HttpStatus() const { return m_httpStatus; }

private:
    static size_t HeaderThunk(char* data, size_t size, size_t count, void* self);
    static size_t BodyThunk(char* data, size_t size, size_t count, void* self);
    void Touch();

    TransferOptions m_options;
    std::atomic<bool> m_cancel{false};
    std::atomic<int64_t> m_lastActivityMs{0};
    std::atomic<long> m_httpStatus{0};
    int64_t m_bodyBytes = 0;
    bool m_tooLarge = false;
    bool m_stopped = false;
    std::mutex m_mutex;
    void* m_multi = nullptr; // CURLM* while Perform() runs, for waking it
};

// Downloads a small reply into memory with the given options (their onBody is replaced).
// Convenience for callers that only want the bytes.
TransferOutcome FetchToString(TransferOptions options, std::string& body, long* httpStatus = nullptr);

} // namespace morvex::net
