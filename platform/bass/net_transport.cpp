// libcurl transfer of an internet stream on its own thread.
//
// Outline of the transfer loop (curl's multi interface, so that cancel() wakes it at once):
//   1. perform; the header callback collects the response headers, the data callback splits
//      off Shoutcast metadata and queues the audio (waiting while the buffer is full);
//   2. end when the transfer is done, cancel() was called, or nothing arrived for the time-out;
//   3. map the outcome to the layer's error codes and wake the reader.
#include "platform/bass/net_transport.h"

#include "platform/bass/bass.h"
#include "platform/bass/net_icy_meta.h"

#include <curl/curl.h>

#include <chrono>
#include <cstring>

namespace morvex::bass {

namespace {

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using ListPtr = std::unique_ptr<curl_slist, ListDeleter>;

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

int StatusCode(const std::string& status)
{
    // "HTTP/1.1 200 OK", "ICY 200 OK"
    const size_t blank = status.find(' ');
    if (blank == std::string::npos)
        return 0;
    return std::atoi(status.c_str() + blank + 1);
}

int MapCurlError(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_SSL_CONNECT_ERROR:
        return BASS_ERROR_NONET;
    case CURLE_OPERATION_TIMEDOUT:
        return BASS_ERROR_TIMEOUT;
    case CURLE_WEIRD_SERVER_REPLY:
        return BASS_ERROR_FILEFORM;
    default:
        return BASS_ERROR_FILEOPEN;
    }
}

} // namespace

NetTransport::NetTransport(std::string url, int timeoutMs, Callbacks callbacks)
    : m_url(std::move(url)), m_timeoutMs(timeoutMs > 0 ? timeoutMs : 1), m_callbacks(std::move(callbacks))
{
    InitCurlOnce();
    m_lastActivityMs = NowMs();
    m_thread = std::thread([this] { run(); });
}

NetTransport::~NetTransport()
{
    cancel();
    if (m_thread.joinable())
        m_thread.join();
}

void NetTransport::cancel()
{
    m_cancel = true;
    {
        std::lock_guard lock(m_mutex);
        if (m_multi)
            curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    }
    m_changed.notify_all();
}

void NetTransport::finish(int error)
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

int NetTransport::waitForHeaders()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_headersDone || m_finished; });
    if (m_headersDone)
        return 0;
    return m_error ? m_error : BASS_ERROR_FILEFORM;
}

bool NetTransport::ended() const
{
    std::lock_guard lock(m_mutex);
    return m_finished && m_buffer.empty();
}

int NetTransport::error() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

ptrdiff_t NetTransport::read(uint8_t* out, size_t bytes)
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

void NetTransport::pushAudio(const uint8_t* data, size_t bytes)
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
    // Time spent waiting for the reader is not the server's stall.
    m_lastActivityMs = NowMs();
    if (m_callbacks.download)
        m_callbacks.download(data, static_cast<uint32_t>(bytes));
}

size_t NetTransport::onHeader(char* data, size_t size, size_t count, void* user)
{
    auto* self = static_cast<NetTransport*>(user);
    const size_t bytes = size * count;
    self->m_lastActivityMs = NowMs();
    if (self->m_splitter)
        return bytes;  // trailers after the body: the header block is final
    const std::string_view line(data, bytes);
    const bool wasStatus = !self->m_headers.statusLine().empty();
    if (!self->m_headers.addLine(line)) {
        self->finish(BASS_ERROR_FILEFORM);
        return 0;
    }
    if (self->m_headers.statusLine().empty() && !wasStatus)
        return bytes;  // not HTTP (an FTP server's replies)
    std::string_view text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    if (!text.empty() && self->m_callbacks.statusTexts && self->m_callbacks.download) {
        const std::string copy(text);
        self->m_callbacks.download(copy.c_str(), 0);
    }
    if (!self->m_headers.complete())
        return bytes;
    const int code = StatusCode(self->m_headers.statusLine());
    std::string location;
    if (code < 200 || (code >= 300 && code < 400 && self->m_headers.value("location", location)))
        return bytes;  // an interim reply or a redirect that curl follows
    if (code >= 400)
        return bytes;  // curl fails the transfer itself
    self->m_metaInterval = self->m_headers.metaInterval();
    if (self->m_metaInterval < 0) {
        self->finish(BASS_ERROR_FILEFORM);
        return 0;
    }
    self->m_splitter = std::make_unique<IcyMetaSplitter>(
        self->m_metaInterval, [self](const uint8_t* d, size_t n) { self->pushAudio(d, n); },
        [self](const std::string& text) {
            if (self->m_callbacks.meta)
                self->m_callbacks.meta(text);
        });
    {
        std::lock_guard lock(self->m_mutex);
        self->m_headersDone = true;
    }
    self->m_changed.notify_all();
    return bytes;
}

size_t NetTransport::onData(char* data, size_t size, size_t count, void* user)
{
    auto* self = static_cast<NetTransport*>(user);
    const size_t bytes = size * count;
    self->m_lastActivityMs = NowMs();
    if (!self->m_splitter) {
        // A reply without HTTP headers (FTP): all bytes are audio.
        self->m_splitter = std::make_unique<IcyMetaSplitter>(
            0, [self](const uint8_t* d, size_t n) { self->pushAudio(d, n); }, nullptr);
        {
            std::lock_guard lock(self->m_mutex);
            self->m_headersDone = true;
        }
        self->m_changed.notify_all();
    }
    self->m_splitter->feed(reinterpret_cast<const uint8_t*>(data), bytes);
    return self->m_cancel ? 0 : bytes;
}

void NetTransport::run()
{
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi) {
        finish(BASS_ERROR_NONET);
        return;
    }
    ListPtr aliases(curl_slist_append(nullptr, "ICY 200 OK"));
    ListPtr request(curl_slist_append(nullptr, "Icy-MetaData: 1"));
    CURL* e = easy.get();
    curl_easy_setopt(e, CURLOPT_URL, m_url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_timeoutMs));
    curl_easy_setopt(e, CURLOPT_HTTP200ALIASES, aliases.get());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, request.get());
    curl_easy_setopt(e, CURLOPT_USERAGENT, "morvex4");
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &NetTransport::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &NetTransport::onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi.get(), e);
    {
        std::lock_guard lock(m_mutex);
        m_multi = multi.get();
    }

    int running = 1;
    int stallError = 0;
    while (running && !m_cancel) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
            break;
        if (!running || m_cancel)
            break;
        if (NowMs() - m_lastActivityMs.load() > m_timeoutMs) {
            stallError = BASS_ERROR_TIMEOUT;
            break;
        }
        curl_multi_poll(multi.get(), nullptr, 0, 50, nullptr);
    }

    CURLcode result = CURLE_OK;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left)) {
        if (msg->msg == CURLMSG_DONE)
            result = msg->data.result;
    }
    {
        std::lock_guard lock(m_mutex);
        m_multi = nullptr;
    }
    curl_multi_remove_handle(multi.get(), e);

    if (m_cancel)
        finish(0);
    else if (stallError)
        finish(stallError);
    else if (result != CURLE_OK)
        finish(MapCurlError(result));  // a reason set by a callback already stands
    else
        finish(0);
    if (m_callbacks.download)
        m_callbacks.download(nullptr, 0);
}

} // namespace morvex::bass
