// libcurl transfers; see curl_transfer.h.
//
// Outline of Perform() (curl's multi interface, so that Cancel() wakes it at once):
//   1. set up the easy handle from the options: schemes, redirects, time-outs, cap, headers, body;
//   2. perform and poll until the transfer is done, Cancel() was called, or nothing arrived for
//      the stall time-out; the callbacks count the body against the cap and pass bytes on;
//   3. turn the way it ended into a TransferOutcome.
#include "platform/curl_transfer.h"

#include "platform/curl_library.h"

#include <chrono>

namespace morvex::net {

namespace {

// Milliseconds on the steady clock, so a change of the wall clock can neither fake a stall nor
// hide one.
int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// These deleters free curl handles through the loaded table, since curl is not linked; Perform
// creates handles only after LoadCurl succeeded.
struct EasyDeleter {
    void operator()(CURL* c) const { Curl().curl_easy_cleanup(c); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { Curl().curl_multi_cleanup(m); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { Curl().curl_slist_free_all(l); }
};
using ListPtr = std::unique_ptr<curl_slist, ListDeleter>;

// Builds a curl string list in order; if an append fails, the list built so far is kept and the
// remaining items are dropped. An empty vector gives a null ListPtr, which Perform then leaves
// unset.
ListPtr MakeList(const std::vector<std::string>& items)
{
    curl_slist* list = nullptr;
    for (const std::string& item : items) {
        curl_slist* grown = Curl().curl_slist_append(list, item.c_str());
        if (!grown)
            break;
        list = grown;
    }
    return ListPtr(list);
}

// Maps curl's result to an outcome; any code not listed, such as a refused scheme or redirect,
// becomes Failed.
TransferOutcome OutcomeOf(CURLcode code)
{
    switch (code) {
    case CURLE_OK: return TransferOutcome::Done;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_SSL_CONNECT_ERROR: return TransferOutcome::NoConnection;
    case CURLE_OPERATION_TIMEDOUT: return TransferOutcome::TimedOut;
    case CURLE_HTTP_RETURNED_ERROR: return TransferOutcome::HttpError;
    case CURLE_FILESIZE_EXCEEDED: return TransferOutcome::TooLarge;
    case CURLE_WEIRD_SERVER_REPLY: return TransferOutcome::BadReply;
    default: return TransferOutcome::Failed;
    }
}

} // namespace

Transfer::Transfer(TransferOptions options) : m_options(std::move(options)) {}

Transfer::~Transfer() = default;

// The flag is set before the lock is taken, so a Perform that has not yet published its handle
// still sees it at its loop check. The lock keeps m_multi from being cleared and freed between the
// null check and the wake-up.
void Transfer::Cancel()
{
    m_cancel = true;
    std::lock_guard lock(m_mutex);
    if (m_multi)
        Curl().curl_multi_wakeup(static_cast<CURLM*>(m_multi));
}

void Transfer::Touch()
{
    m_lastActivityMs = NowMs();
}

// Called by curl for each header line; returning fewer bytes than it was given makes curl abort,
// which is how a false from onHeader or a Cancel ends the transfer.
size_t Transfer::HeaderThunk(char* data, size_t size, size_t count, void* user)
{
    auto* self = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    self->Touch();
    if (self->m_options.onHeader && !self->m_options.onHeader(std::string_view(data, bytes))) {
        self->m_stopped = true;
        return 0;
    }
    self->Touch();
    return self->m_cancel ? 0 : bytes;
}

// The cap is checked before counting: with a cap of 1000 and 900 bytes so far, a 200-byte chunk
// sets m_tooLarge and never reaches onBody.
size_t Transfer::BodyThunk(char* data, size_t size, size_t count, void* user)
{
    auto* self = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    self->Touch();
    const int64_t cap = self->m_options.maxBodyBytes;
    if (cap > 0 && self->m_bodyBytes + int64_t(bytes) > cap) {
        self->m_tooLarge = true;
        return 0;
    }
    self->m_bodyBytes += int64_t(bytes);
    if (self->m_options.onBody && !self->m_options.onBody(data, bytes)) {
        self->m_stopped = true;
        return 0;
    }
    // Time the caller spent with the bytes is not the server's stall.
    self->Touch();
    return self->m_cancel ? 0 : bytes;
}

TransferOutcome Transfer::Perform()
{
    if (!LoadCurl())
        return TransferOutcome::Failed;
    std::unique_ptr<CURL, EasyDeleter> easy(Curl().curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(Curl().curl_multi_init());
    if (!easy || !multi)
        return TransferOutcome::Failed;
    // A copy, so that adding the Expect line leaves m_options unchanged.
    std::vector<std::string> headers = m_options.requestHeaders;
    if (m_options.postBody)
        headers.emplace_back("Expect:"); // send the body at once; old servers never answer 100
    const ListPtr requestHeaders = MakeList(headers);
    const ListPtr aliases = MakeList(m_options.http200Aliases);

    CURL* e = easy.get();
    Curl().curl_easy_setopt(e, CURLOPT_URL, m_options.url.c_str());
    // curl refuses any address whose scheme is not in this list, and that ends as Failed.
    Curl().curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, m_options.protocols.c_str());
    // Redirects are followed only when redirectProtocols names some scheme; otherwise a 3xx reply
    // is itself the answer.
    if (!m_options.redirectProtocols.empty()) {
        Curl().curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, m_options.redirectProtocols.c_str());
        Curl().curl_easy_setopt(e, CURLOPT_MAXREDIRS, m_options.maxRedirects);
    }
    Curl().curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    Curl().curl_easy_setopt(e, CURLOPT_FAILONERROR, m_options.failOnHttpError ? 1L : 0L);
    // A connect time-out of zero is raised to 1 ms instead of being passed on, since curl treats 0
    // as its own default.
    Curl().curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                            m_options.connectTimeoutMs > 0 ? m_options.connectTimeoutMs : 1L);
    if (m_options.totalTimeoutMs > 0)
        Curl().curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, m_options.totalTimeoutMs);
    // With a cap set, curl also refuses a reply whose announced size is above it, which reports
    // CURLE_FILESIZE_EXCEEDED and so TooLarge.
    if (m_options.maxBodyBytes > 0)
        Curl().curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_options.maxBodyBytes));
    Curl().curl_easy_setopt(e, CURLOPT_USERAGENT, m_options.userAgent.c_str());
    Curl().curl_easy_setopt(e, CURLOPT_NOPROXY, m_options.noProxy.c_str());
    if (requestHeaders)
        Curl().curl_easy_setopt(e, CURLOPT_HTTPHEADER, requestHeaders.get());
    if (aliases)
        Curl().curl_easy_setopt(e, CURLOPT_HTTP200ALIASES, aliases.get());
    if (m_options.postBody) {
        Curl().curl_easy_setopt(e, CURLOPT_POST, 1L);
        Curl().curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_options.postBody->size()));
        // curl does not copy POSTFIELDS, so the body must stay alive in m_options until the
        // transfer ends.
        Curl().curl_easy_setopt(e, CURLOPT_POSTFIELDS, m_options.postBody->data());
    }
    Curl().curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::HeaderThunk);
    Curl().curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    Curl().curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::BodyThunk);
    Curl().curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    // m_multi is published only after the handle is set up; a Cancel before this point only sets
    // the flag, which the loop checks before its first perform.
    Curl().curl_multi_add_handle(multi.get(), e);
    {
        std::lock_guard lock(m_mutex);
        m_multi = multi.get();
    }

    // The stall clock starts here rather than at construction, so time spent on setup does not
    // count as a stall.
    Touch();
    int running = 1;
    bool stalled = false;
    // Each round lets curl work and then waits at most 50 ms for socket activity or a wake-up from
    // Cancel; the short wait keeps the stall check running while nothing arrives.
    while (running && !m_cancel) {
        if (Curl().curl_multi_perform(multi.get(), &running) != CURLM_OK || !running || m_cancel)
            break;
        // The callbacks Touch on every header line and body chunk, so a stallTimeoutMs of 10000
        // means ten seconds with no byte from the server.
        if (m_options.stallTimeoutMs > 0 && NowMs() - m_lastActivityMs.load() > m_options.stallTimeoutMs) {
            stalled = true;
            break;
        }
        Curl().curl_multi_poll(multi.get(), nullptr, 0, 50, nullptr);
    }

    CURLcode result = CURLE_OK;
    int left = 0;
    // Drains every message; a DONE message gives the easy handle's result, and CURLE_OK remains
    // when the loop broke before curl finished.
    while (CURLMsg* msg = Curl().curl_multi_info_read(multi.get(), &left)) {
        if (msg->msg == CURLMSG_DONE)
            result = msg->data.result;
    }
    long status = 0;
    Curl().curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    // The status is read even after a failure, so HttpStatus reports a 404 when failOnHttpError
    // ended the transfer.
    m_httpStatus = status;
    {
        std::lock_guard lock(m_mutex);
        // Cleared under the lock before the handles are torn down, so a late Cancel finds nothing
        // to wake.
        m_multi = nullptr;
    }
    Curl().curl_multi_remove_handle(multi.get(), e);

    // The program's own flags are checked before curl's code because curl reports those same ends
    // only as a generic write failure; a cancel comes first because it causes the other ends.
    if (m_cancel)
        return TransferOutcome::Cancelled;
    if (stalled)
        return TransferOutcome::TimedOut;
    if (m_tooLarge)
        return TransferOutcome::TooLarge;
    if (m_stopped)
        return TransferOutcome::Stopped;
    return OutcomeOf(result);
}

// Clears `body` and then collects the reply into it; the caller's onBody is replaced, and the
// status is written even when the transfer fails.
TransferOutcome FetchToString(TransferOptions options, std::string& body, long* httpStatus)
{
    body.clear();
    options.onBody = [&body](const char* data, size_t bytes) {
        body.append(data, bytes);
        return true;
    };
    Transfer transfer(std::move(options));
    const TransferOutcome outcome = transfer.Perform();
    if (httpStatus)
        *httpStatus = transfer.HttpStatus();
    return outcome;
}

} // namespace morvex::net
