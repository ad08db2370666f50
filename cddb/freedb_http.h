// One HTTP POST of the freedb client, bounded and without freezing the interface. The
// transfer runs on a worker thread; meanwhile the interface thread keeps its event loop running
// for everything but user input (so timers, playback displays and painting go on, while no
// click can start a second lookup in the middle of one) and the caller sees a blocking call,
// as the lookup and submission sequences expect. One widget (the Cancel button of the window
// that started the request) still takes input during the wait, so the user can end it.
#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>

class QWidget;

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
    bool timedOut = false;    // the server did not answer within the time-outs
    bool cancelled = false;   // the user ended the wait (CancelCDDBRequest)
};

// POSTs Body to URL (http or https, no redirects) with the URL-encoded form MIME type and the
// extra header lines given (each "Name: value", without CR LF). While it waits on the interface
// thread, user input reaches only CancelWidget (and its children), when one is given.
CDDBHttpReply PostCDDBRequest(const QByteArray& URL, const QByteArray& Body, const QList<QByteArray>& HeaderLines,
                              const CDDBRequestLimits& Limits, const QWidget* CancelWidget = nullptr);

// Ends the request the interface thread waits for, at once; it comes back cancelled.
void CancelCDDBRequest();

} // namespace morvex
