// One HTTP POST of the freedb client, bounded and without freezing the interface. The
// transfer runs on a worker thread; meanwhile the interface thread keeps its event loop running
// for everything but user input (so timers, playback displays and painting go on, while no
// click can start a second lookup in the middle of one) and the caller sees a blocking call,
// as the lookup and submission sequences expect.
#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>

namespace morvex {

struct CDDBRequestLimits {
    long connectTimeoutMs = 15000;
    long totalTimeoutMs = 30000;
    int64_t maxReplyBytes = 256 * 1024;
};

struct CDDBHttpReply {
    QByteArray body;          // whatever arrived, also after a failed transfer
    bool transferred = false; // the whole reply arrived
    bool tooLarge = false;    // the reply passed the cap; body is then empty
};

// POSTs Body to URL (http or https, no redirects) with the URL-encoded form MIME type and the
// extra header lines given (each "Name: value", without CR LF).
CDDBHttpReply PostCDDBRequest(const QByteArray& URL, const QByteArray& Body, const QList<QByteArray>& HeaderLines,
                              const CDDBRequestLimits& Limits);

} // namespace morvex
