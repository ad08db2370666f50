// freedb HTTP requests on a worker thread; see freedb_http.h.
#include "cddb/freedb_http.h"

#include "platform/curl_transfer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <functional>
#include <thread>

namespace morvex {

namespace {

// Runs `work` on a worker thread while the interface thread's event loop runs without user
// input. Called off the interface thread (or without an application), it simply runs `work`.
// Should the loop be told to end (the program quitting), `cancel` ends the work early.
void RunOffInterfaceThread(const std::function<void()>& work, const std::function<void()>& cancel)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        work();
        return;
    }
    QEventLoop loop;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!done)
        cancel();
    worker.join();
}

} // namespace

CDDBHttpReply PostCDDBRequest(const QByteArray& URL, const QByteArray& Body, const QList<QByteArray>& HeaderLines,
                              const CDDBRequestLimits& Limits)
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
    RunOffInterfaceThread([&] { outcome = transfer.perform(); }, [&] { transfer.cancel(); });

    CDDBHttpReply reply;
    reply.transferred = outcome == net::TransferOutcome::Done;
    reply.tooLarge = outcome == net::TransferOutcome::TooLarge;
    if (!reply.tooLarge)
        reply.body = QByteArray::fromStdString(body);
    return reply;
}

} // namespace morvex
