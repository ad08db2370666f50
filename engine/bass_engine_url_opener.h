// Opens internet streams on a thread of their own, so the main thread keeps handling window
// events while the library connects and buffers (which may take up to the network time-out).
//
// Each opening is a job shared between its thread and the engine. The thread writes only into
// its job (plus the station texts, which are shared values); the main thread publishes the
// job's results into the interface once the job has ended. A newer opening, a stop, a close or
// the engine's release cancels a job: the library gives up its waits on the network at once,
// a channel it still hands over is freed, and nothing of it reaches the interface. Release
// joins every thread, so nothing outlives the engine.
#pragma once

#include "engine/audio_engine_interface.h"

#include <QString>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace morvex {

class UrlStreamOpener {
public:
    struct Result {
        enum class Outcome { Opened, Failed, Cancelled };
        Outcome outcome = Outcome::Failed;
        int errorCode = 0; // the opening thread's library error code
        uint32_t handle = 0;
        int64_t length = 1;
        MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord info{};
        bool infoValid = false;
    };

    UrlStreamOpener() = default;
    ~UrlStreamOpener();
    UrlStreamOpener(const UrlStreamOpener&) = delete;
    UrlStreamOpener& operator=(const UrlStreamOpener&) = delete;

    // Cancels any opening still running and starts one for Address with the library flags.
    // False when no thread could be started.
    bool Start(const QString& Address, uint32_t Flags);
    // Handles window events until the opening started last has ended or was cancelled.
    Result WaitProcessingEvents();
    // True while the opening started last has neither been taken by its wait nor been
    // cancelled. Its thread may have ended already: a result nobody took is still pending.
    bool Busy() const;
    // True when the opening started last has ended and its result waits to be taken.
    bool Ended() const;
    // Cancels every opening still running.
    void Cancel();
    // Cancels and joins every thread (engine release; tests).
    void Shutdown();

private:
    struct Job;
    static void Run(std::shared_ptr<Job> job);
    void ReapFinished();

    struct Running {
        std::shared_ptr<Job> job;
        std::thread thread;
    };
    std::vector<Running> m_running;
    std::shared_ptr<Job> m_current;
};

// The engine's one opener.
UrlStreamOpener& BassUrlStreamOpener();

// Cancels an internet stream that is still connecting (stop, close, release): its channel never
// reaches the engine, and nothing is open afterwards.
void CancelInternetStreamOpening();

} // namespace morvex
