// freedb HTTP requests on a worker thread; see freedb_http.h.
#include "cddb/freedb_http.h"

#include "platform/curl_transfer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <functional>
#include <thread>

namespace morvex {

namespace {

// The cancel of the request the interface thread waits for (one at a time: input is held back
// meanwhile, so no second request can start).
std::function<void()> g_cancelWaitingRequest;

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::Drop: return true;
    default: return false;
    }
}

// Holds back user input while a request waits, except input to the one widget that may end it.
class InputGate : public QObject {
public:
    explicit InputGate(const QWidget* allowed) : m_allowed(allowed)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputGate() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!IsUserInput(event->type()))
            return false;
        if (!m_allowed)
            return true;
        // The window system hands input to the window first, which passes it on to the widget
        // under the pointer; there it is held back unless that widget is the one allowed.
        if (const auto* window = qobject_cast<const QWindow*>(watched))
            return window != m_allowed->window()->windowHandle();
        const auto* widget = qobject_cast<const QWidget*>(watched);
        return !(widget && (widget == m_allowed || m_allowed->isAncestorOf(widget)));
    }

private:
    const QWidget* m_allowed;
};

// Runs `work` on a worker thread while the interface thread's event loop runs without user
// input (but for `allowed`). Called off the interface thread (or without an application), it
// simply runs `work`. Should the loop be told to end (the program quitting) or the user cancel,
// `cancel` ends the work early. True when the user cancelled.
bool RunOffInterfaceThread(const std::function<void()>& work, const std::function<void()>& cancel,
                           const QWidget* allowed)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        work();
        return false;
    }
    QEventLoop loop;
    std::atomic<bool> done{false};
    bool userCancelled = false;
    std::thread worker([&] {
        work();
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    {
        const InputGate gate(allowed);
        g_cancelWaitingRequest = [&] {
            userCancelled = true;
            loop.quit();
        };
        loop.exec();
        g_cancelWaitingRequest = nullptr;
    }
    if (!done)
        cancel();
    worker.join();
    return userCancelled;
}

} // namespace

void CancelCDDBRequest()
{
    if (g_cancelWaitingRequest)
        g_cancelWaitingRequest();
}

CDDBHttpReply PostCDDBRequest(const QByteArray& URL, const QByteArray& Body, const QList<QByteArray>& HeaderLines,
                              const CDDBRequestLimits& Limits, const QWidget* CancelWidget)
{
    net::TransferOptions options;
    options.url = URL.toStdString();
    options.protocols = "http,https";
    options.connectTimeoutMs = Limits.connectTimeoutMs;
    options.totalTimeoutMs = Limits.totalTimeoutMs;
    options.maxBodyBytes = Limits.maxReplyBytes;
    options.requestHeaders.emplace_back("Content-Type: application/x-www-form-urlencoded");
    for (const QByteArray& line : HeaderLines)
        options.requestHeaders.emplace_back(line.toStdString());
    options.postBody = Body.toStdString();
    std::string body;
    options.onBody = [&body](const char* data, size_t bytes) {
        body.append(data, bytes);
        return true;
    };
    net::Transfer transfer(std::move(options));
    net::TransferOutcome outcome = net::TransferOutcome::Failed;
    const bool cancelled =
        RunOffInterfaceThread([&] { outcome = transfer.Perform(); }, [&] { transfer.Cancel(); }, CancelWidget);

    CDDBHttpReply reply;
    reply.transferred = outcome == net::TransferOutcome::Done;
    reply.tooLarge = outcome == net::TransferOutcome::TooLarge;
    reply.timedOut = outcome == net::TransferOutcome::TimedOut;
    reply.cancelled = cancelled && !reply.transferred;
    if (!reply.tooLarge)
        reply.body = QByteArray::fromStdString(body);
    return reply;
}

} // namespace morvex
