// Downloads on libcurl; see download_file.h.
#include "core/download_file.h"

#include "core/atomic_file.h"
#include "core/internet_address.h"
#include "core/ui_service.h"

#include <QByteArray>
#include <curl/curl.h>
#include <memory>

namespace morvex {

namespace {

// The response is gathered in memory together with the cap that CollectBody holds it to.
struct Body {
    QByteArray bytes;
    int64_t maxBytes;
};

// curl calls this for each chunk, and size*count is the chunk's length. A chunk that would pass
// maxBytes is refused whole, so with a 10-byte cap and 8 bytes held, a 3-byte chunk stops the
// transfer. This also catches bodies whose length the server never announced.
size_t CollectBody(char* data, size_t size, size_t count, void* user)
{
    auto* body = static_cast<Body*>(user);
    const size_t n = size * count;
    if (int64_t(body->bytes.size()) + int64_t(n) > body->maxBytes)
        return 0;   // curl then ends the transfer with a write error
    body->bytes.append(data, qsizetype(n));
    return n;
}

bool Fetch(const QString& url, const DownloadLimits& limits, QByteArray& result)
{
    // The unique_ptr cleans the handle up on every return.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return false;
    Body body{{}, limits.maxBytes};
    const QByteArray address = url.toUtf8();
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    // Only http, https and ftp may be fetched, and redirects, at most five, may not lead to any
    // other scheme.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Local addresses never go through a configured proxy.
    curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, limits.totalTimeoutSeconds);
    // A body whose announced length passes the cap is refused before it is received.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_USERAGENT, "morvex4");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    if (curl_easy_perform(c) != CURLE_OK)
        return false;
    // FAILONERROR covers HTTP; an FTP transfer that ends without its completion code also
    // reports an error, so a CURLE_OK here is a whole body.
    result = std::move(body.bytes);
    // result is written only on success; after a failure it keeps whatever it held.
    return true;
}

} // namespace

bool DownloadFile(const QString& URL, const QString& FileName)
{
    // DownloadLimits{} supplies the default cap and timeouts.
    return DownloadFile(URL, FileName, DownloadLimits{});
}

bool DownloadFile(const QString& URL, const QString& FileName, const DownloadLimits& limits)
{
    // An address that IsURL refuses fails silently. A failed fetch or a failed write shows the
    // same message naming the address.
    if (!IsURL(URL))
        return false;
    QByteArray body;
    // The file is written only after the whole body arrived, so a cut transfer never reaches
    // FileName.
    if (Fetch(URL, limits, body) && WriteFileAtomically(FileName, body))
        return true;
    ShowMessage(QStringLiteral("Failed to get file from ") + URL);
    return false;
}

} // namespace morvex
