// Fetching a file over HTTP or FTP into a local file (the version check, playlists given as
// addresses). Blocking, on the calling thread, bounded in time and size.
#pragma once

#include <QString>
#include <cstdint>

namespace morvex {

struct DownloadLimits {
    long connectTimeoutSeconds = 15;
    long totalTimeoutSeconds = 120;
    int64_t maxBytes = int64_t(32) * 1024 * 1024;
};

// Downloads URL into FileName. An address that IsURL rejects gives false at once and touches
// nothing. Any failure of the transfer (no connection, time-out, an HTTP error status, a body
// above the size limit, the file not writable) shows "Failed to get file from " + URL and
// gives false, leaving FileName as it was; on success the body replaces FileName whole.
bool DownloadFile(const QString& URL, const QString& FileName);
bool DownloadFile(const QString& URL, const QString& FileName, const DownloadLimits& limits);

} // namespace morvex
