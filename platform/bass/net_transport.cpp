// The transfer of an internet stream on its own thread, through the shared curl transfer.
//
// Outline: the header callback collects the response headers; the data callback splits off
// Shoutcast metadata and queues the audio (waiting while the buffer is full); the transfer ends
// when it is done, Cancel() was called, or nothing arrived for the time-out; its outcome becomes
// the layer's error code and the reader is woken.
#include "platform/bass/net_transport.h"

#include "platform/bass/bass.h"
#include "platform/bass/net_icy_meta.h"
#include "platform/curl_transfer.h"

#include <cstring>

namespace morvex::bass {

namespace {

int StatusCode(const std::string& status)
{
    // "HTTP/1.1 200 OK", "ICY 200 OK"
    const size_t blank = status.find(' ');
    if (blank == std::string::npos)
        return 0;
    return std::atoi(status.c_str() + blank + 1);
}

int ErrorOf(net::TransferOutcome outcome)
{
    switch (outcome) {
    case net::TransferOutcome::Done:
    case net::TransferOutcome::Cancelled: return 0;
    case net::TransferOutcome::NoConnection: return BASS_ERROR_NONET;
    case net::TransferOutcome::TimedOut: return BASS_ERROR_TIMEOUT;
    case net::TransferOutcome::BadReply: return BASS_ERROR_FILEFORM;
    default: return BASS_ERROR_FILEOPEN;
    }
}

} // namespace

NetTransport::NetTransport(std::string url, int timeoutMs, Callbacks callbacks)
    : m_url(std::move(url)), m_timeoutMs(timeoutMs > 0 ? timeoutMs : 1), m_callbacks(std::move(callbacks))
{
    net::TransferOptions options;
    options.url = m_url;
    options.protocols = "http,https,ftp";
    options.redirectProtocols = "http,https";
    options.failOnHttpError = true;
    options.connectTimeoutMs = m_timeoutMs;
    options.stallTimeoutMs = m_timeoutMs;
    options.http200Aliases = {"ICY 200 OK"};
    options.requestHeaders = {"Icy-MetaData: 1"};
    options.onHeader = [this](std::string_view line) { return OnHeader(line); };
    options.onBody = [this](const char* data, size_t bytes) { return OnData(data, bytes); };
    m_transfer = std::make_unique<net::Transfer>(std::move(options));
    m_thread = std::thread([this] { Run(); });
}

NetTransport::~NetTransport()
{
    Cancel();
    if (m_thread.joinable())
        m_thread.join();
}

void NetTransport::Cancel()
{
    m_cancel = true;
    m_transfer->Cancel();
    {
        std::lock_guard lock(m_mutex); // a waiter checks the flag under the lock
    }
    m_changed.notify_all();
}

void NetTransport::Finish(int error)
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_finished) {
            m_finished = true;
            m_error = error;
        }
    }
    m_changed.notify_all();
}

int NetTransport::WaitForHeaders()
{
    std::unique_lock lock(m_mutex);
    // Cancel() ends the wait itself, without waiting for the transfer to notice it.
    m_changed.wait(lock, [this] { return m_headersDone || m_finished || m_cancel; });
    if (m_headersDone)
        return 0;
    if (m_cancel)
        return BASS_ERROR_NONET;
    return m_error ? m_error : BASS_ERROR_FILEFORM;
}

int NetTransport::Error() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

ptrdiff_t NetTransport::Read(uint8_t* out, size_t bytes)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_buffer.empty() || m_finished || m_cancel; });
    if (m_buffer.empty())
        return (m_error || m_cancel) ? -1 : 0;
    const size_t take = std::min(bytes, m_buffer.size());
    std::copy(m_buffer.begin(), m_buffer.begin() + static_cast<ptrdiff_t>(take), out);
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<ptrdiff_t>(take));
    lock.unlock();
    m_changed.notify_all();
    return static_cast<ptrdiff_t>(take);
}

void NetTransport::PushAudio(const uint8_t* data, size_t bytes)
{
    if (bytes == 0)
        return;
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_cancel || m_buffer.empty() || m_buffer.size() + bytes <= kBufferBytes; });
        if (m_cancel)
            return;
        m_buffer.insert(m_buffer.end(), data, data + bytes);
    }
    m_changed.notify_all();
    if (m_callbacks.download)
        m_callbacks.download(data, static_cast<uint32_t>(bytes));
}

bool NetTransport::OnHeader(std::string_view line)
{
    if (m_splitter)
        return true; // trailers after the body: the header block is final
    const bool wasStatus = !m_headers.StatusLine().empty();
    if (!m_headers.AddLine(line)) {
        Finish(BASS_ERROR_FILEFORM);
        return false;
    }
    if (m_headers.StatusLine().empty() && !wasStatus)
        return true; // not HTTP (an FTP server's replies)
    std::string_view text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    if (!text.empty() && m_callbacks.statusTexts && m_callbacks.download) {
        const std::string copy(text);
        m_callbacks.download(copy.c_str(), 0);
    }
    if (!m_headers.Complete())
        return true;
    const int code = StatusCode(m_headers.StatusLine());
    std::string location;
    if (code < 200 || (code >= 300 && code < 400 && m_headers.Value("location", location)))
        return true; // an interim reply or a redirect that curl follows
    if (code >= 400)
        return true; // curl fails the transfer itself
    m_metaInterval = m_headers.MetaInterval();
    if (m_metaInterval < 0) {
        Finish(BASS_ERROR_FILEFORM);
        return false;
    }
    m_splitter = std::make_unique<IcyMetaSplitter>(
        m_metaInterval, [this](const uint8_t* d, size_t n) { PushAudio(d, n); },
        [this](const std::string& text) {
            if (m_callbacks.meta)
                m_callbacks.meta(text);
        });
    {
        std::lock_guard lock(m_mutex);
        m_headersDone = true;
    }
    m_changed.notify_all();
    return true;
}

bool NetTransport::OnData(const char* data, size_t bytes)
{
    if (!m_splitter) {
        // A reply without HTTP headers (FTP): all bytes are audio.
        m_splitter = std::make_unique<IcyMetaSplitter>(
            0, [this](const uint8_t* d, size_t n) { PushAudio(d, n); }, nullptr);
        {
            std::lock_guard lock(m_mutex);
            m_headersDone = true;
        }
        m_changed.notify_all();
    }
    m_splitter->Feed(reinterpret_cast<const uint8_t*>(data), bytes);
    return !m_cancel;
}

void NetTransport::Run()
{
    const net::TransferOutcome outcome = m_transfer->Perform();
    // A reason set by a callback already stands: Finish() keeps the first.
    Finish(m_cancel ? 0 : ErrorOf(outcome));
    if (m_callbacks.download)
        m_callbacks.download(nullptr, 0);
}

} // namespace morvex::bass
