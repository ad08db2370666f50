// Downloads through the shared curl transfer; see download_file.h.
#include "platform/download_file.h"

#include "core/atomic_file.h"
#include "core/internet_address.h"
#include "core/ui_service.h"

#include "platform/curl_transfer.h"

#include <QByteArray>

namespace morvex {

namespace {

bool Fetch(const QString& url, const DownloadLimits& limits, QByteArray& result)
{
    net::TransferOptions options;
    options.url = url.toUtf8().toStdString();
    options.protocols = "http,https,ftp";
    options.redirectProtocols = "http,https,ftp";
    options.failOnHttpError = true;
    options.connectTimeoutMs = limits.connectTimeoutSeconds * 1000;
    options.totalTimeoutMs = limits.totalTimeoutSeconds * 1000;
    options.maxBodyBytes = limits.maxBytes;
    std::string body;
    // An HTTP error status fails the transfer; an FTP transfer that ends without its completion
    // code also reports an error, so Done means a whole body.
    if (net::FetchToString(std::move(options), body) != net::TransferOutcome::Done)
        return false;
    result = QByteArray(body.data(), qsizetype(body.size()));
    return true;
}

} // namespace

bool DownloadFile(const QString& URL, const QString& FileName)
{
    return DownloadFile(URL, FileName, DownloadLimits{});
}

bool DownloadFile(const QString& URL, const QString& FileName, const DownloadLimits& limits)
{
    if (!IsURL(URL))
        return false;
    QByteArray body;
    if (Fetch(URL, limits, body) && WriteFileAtomically(FileName, body))
        return true;
    ShowMessage(QStringLiteral("Failed to get file from ") + URL);
    return false;
}

} // namespace morvex
