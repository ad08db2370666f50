// The internet stream opening thread; see bass_engine_url_opener.h.
//
// Thread outline (one job):
//   1. the station's name is cleared; the download text says "Connecting to" the address;
//   2. the library connects and buffers (BASS_StreamCreateURL blocks this thread);
//   3. on success the station record starts afresh with the address, the tags and title
//      callbacks are read and set, and length and format are measured into the job;
//   4. the job is marked ended; a job cancelled meanwhile frees its channel instead.
#include "engine/bass_engine_url_opener.h"

#include "engine/bass_engine.h"
#include "engine/bass_engine_stream_texts.h"
#include "platform/bass/bass.h"
#include "platform/bass/net_open.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>

namespace morvex {

struct UrlStreamOpener::Job {
    QString address;
    uint32_t flags = 0;
    std::atomic<bool> cancelled{false};
    // Ends the library's waits on the network when the job is cancelled.
    std::stop_source stop;

    mutable std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
    Result result; // written by the thread before `ended`, read by the main thread after it
};

UrlStreamOpener::~UrlStreamOpener()
{
    Shutdown();
}

bool UrlStreamOpener::Start(const QString& Address, uint32_t Flags)
{
    Cancel();
    ReapFinished();
    auto job = std::make_shared<Job>();
    job->address = Address;
    job->flags = Flags;
    try {
        std::thread thread(&UrlStreamOpener::Run, job);
        m_running.push_back({job, std::move(thread)});
    } catch (const std::system_error&) {
        return false;
    }
    m_current = job;
    return true;
}

void UrlStreamOpener::Run(std::shared_ptr<Job> job)
{
    Result result;
    ClearStationName();
    MORVEX_AUDIOVIDEO_API_StreamDownloadText.Store(QStringLiteral("Connecting to ") + job->address);

    const QByteArray address = job->address.toUtf8();
    const HSTREAM handle =
        bass::StreamCreateURL(address.constData(), job->flags, &URLDownloadProc, nullptr, job->stop.get_token());
    if (handle == 0) {
        result.outcome = Result::Outcome::Failed;
        result.errorCode = BASS_ErrorGetCode();
    } else if (!job->cancelled) {
        ShoutcastStationNameType station;
        station.StationAddress = job->address;
        MORVEX_AUDIOVIDEO_API_ShoutcastStation.Store(station);
        MORVEX_AUDIOVIDEO_API_StreamDownloadText.Store(job->address);
        ReadStreamTags(handle);

        // A live stream has no length; it counts as one second.
        result.length = std::max<int64_t>(ChannelSeconds(handle), 1);
        result.infoValid = GetChannelsInfo(handle, result.info);
        result.handle = handle;
        result.outcome = Result::Outcome::Opened;
    } else {
        BASS_StreamFree(handle); // superseded before it was ever used
        result.outcome = Result::Outcome::Cancelled;
    }

    std::lock_guard lock(job->mutex);
    if (job->cancelled && result.handle != 0) { // cancelled while it connected or read tags
        BASS_StreamFree(result.handle);
        result.handle = 0;
        result.outcome = Result::Outcome::Cancelled;
    }
    job->result = result;
    job->ended = true;
    job->changed.notify_all();
}

UrlStreamOpener::Result UrlStreamOpener::WaitProcessingEvents()
{
    const std::shared_ptr<Job> job = m_current;
    Result cancelled;
    cancelled.outcome = Result::Outcome::Cancelled;
    if (!job)
        return cancelled;
    for (;;) {
        {
            std::unique_lock lock(job->mutex);
            job->changed.wait_for(lock, std::chrono::milliseconds(10),
                                  [&] { return job->ended || job->cancelled.load(); });
            if (job->cancelled)
                return cancelled;
            if (job->ended) {
                Result result = job->result;
                // The channel now belongs to the engine; the job only reports it.
                job->result.handle = 0;
                job->cancelled = true; // nothing of it may be taken twice
                if (m_current == job)
                    m_current.reset();
                return result;
            }
        }
        // Window events may run other user actions, even a new opening or a close.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

bool UrlStreamOpener::Busy() const
{
    if (!m_current)
        return false;
    std::lock_guard lock(m_current->mutex);
    return !m_current->cancelled;
}

bool UrlStreamOpener::Ended() const
{
    if (!m_current)
        return false;
    std::lock_guard lock(m_current->mutex);
    return m_current->ended && !m_current->cancelled;
}

void UrlStreamOpener::Cancel()
{
    for (auto& running : m_running) {
        Job& job = *running.job;
        {
            std::lock_guard lock(job.mutex);
            if (job.cancelled)
                continue;
            job.cancelled = true;
            // A channel that was opened but not yet taken by the engine is freed here.
            if (job.ended && job.result.outcome == Result::Outcome::Opened && job.result.handle != 0) {
                BASS_StreamFree(job.result.handle);
                job.result.handle = 0;
                job.result.outcome = Result::Outcome::Cancelled;
            }
            job.changed.notify_all();
        }
        // The thread's connection ends now, not at the network time-out, so joining it (a
        // newer opening, the engine's release at the program's close) never waits for a
        // silent server.
        job.stop.request_stop();
    }
    m_current.reset();
}

void UrlStreamOpener::ReapFinished()
{
    for (auto it = m_running.begin(); it != m_running.end();) {
        bool ended;
        {
            std::lock_guard lock(it->job->mutex);
            ended = it->job->ended;
        }
        if (ended) {
            it->thread.join();
            it = m_running.erase(it);
        } else {
            ++it;
        }
    }
}

void UrlStreamOpener::Shutdown()
{
    Cancel();
    for (auto& running : m_running)
        if (running.thread.joinable())
            running.thread.join();
    m_running.clear();
    m_current.reset();
}

UrlStreamOpener& BassUrlStreamOpener()
{
    static UrlStreamOpener opener;
    return opener;
}

void CancelInternetStreamOpening()
{
    UrlStreamOpener& opener = BassUrlStreamOpener();
    if (!opener.Busy())
        return;
    opener.Cancel();
    MORVEX_AUDIOVIDEO_API_ShoutcastState = ssShoutcastNotActivated;
    MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;
    // Nothing connects any more: as after a failed opening, no connection text is left.
    MORVEX_AUDIOVIDEO_API_StreamDownloadText.Store(QString());
}

} // namespace morvex
