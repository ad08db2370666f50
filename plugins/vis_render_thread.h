// The visualisation render thread: every 15 ms one frame of the loaded plug-in (see
// vis_plugin_host.h for what it shares with the main thread). It runs at the lowest priority of ordinary threads with a
// 4 MB stack; Terminate wakes it from its sleep or from waiting for the main thread, so a stop
// never waits longer than the frame being drawn.
//
// While nothing plays and the plug-in's picture has stopped changing (or the main window is
// hidden), the thread draws nothing and sleeps until Wake: playback started, a click, a new
// picture size or the main window shown again.
#pragma once

#include "platform/x_shared_memory_surface.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <vector>

namespace morvex {

class TSONIQUE_VIS_PLUGIN_Thread {
public:
    // SettingsOpened: the plug-in was initialised; otherwise the thread ends at once.
    // ShowFrame: the main thread's part of a frame (the host's ShowVisFrame), true when it made
    // a new, blank bitmap.
    TSONIQUE_VIS_PLUGIN_Thread(bool SettingsOpened, std::function<bool()> ShowFrame);
    ~TSONIQUE_VIS_PLUGIN_Thread();
    TSONIQUE_VIS_PLUGIN_Thread(const TSONIQUE_VIS_PLUGIN_Thread&) = delete;
    TSONIQUE_VIS_PLUGIN_Thread& operator=(const TSONIQUE_VIS_PLUGIN_Thread&) = delete;

    // Starts the thread; false when the system cannot start one.
    bool Launch();
    // Tells the thread to end; Wait() for it afterwards.
    void Terminate();
    // Ends a quiet sleep: the next frame is drawn at once.
    void Wake();
    // Waits until the thread has ended.
    void Wait();

private:
    // The hand-over between the two threads; shared with the queued call that shows a frame,
    // which may run after the thread object is gone.
    struct HandOver {
        std::mutex Mutex;
        std::condition_variable Wake;
        bool Terminated = false;
        bool FramePending = false;
        bool WakeRequested = false;
        // The main thread made a new, blank bitmap while showing the frame.
        bool PictureRecreated = false;
        std::function<bool()> ShowFrame;
    };

    static void* ThreadEntry(void* Self);
    void Execute();
    static void LowerOwnPriority();
    // Sleeps until the next frame is due; false when the thread is to end.
    bool WaitForNextFrame(bool Quiet);
    // One frame; true when nothing plays and the picture shown is already the last one, so
    // further frames would draw the same.
    bool RenderVisFrame();
    // The plug-in's part of a large frame drawn straight into the picture surface; the same
    // result.
    bool RenderOnSurface(XSharedMemorySurface::Drawing& Drawing, bool Playing);
    // Whether the picture just drawn equals the one last shown through the main thread, or
    // drawn on the surface while nothing played (remembered otherwise).
    bool SameAsShownPicture(const uint32_t* Pixels, size_t Count);
    // Hands the picture to the main thread and waits until it was shown; false when the
    // thread was told to end meanwhile.
    bool HandOverFrame();
    static void ShowPendingFrame(const std::shared_ptr<HandOver>& State);

    const bool m_settingsOpened;
    pthread_t m_thread{};
    bool m_joinable = false;
    std::shared_ptr<HandOver> m_handOver = std::make_shared<HandOver>();
    // The picture last handed over to the main thread; empty when the bitmap may hold
    // another (render thread).
    std::vector<uint32_t> m_shownPicture;
    // The last frame was drawn straight into the surface, which holds the plug-in's picture.
    bool m_drawnOnSurface = false;
    // The next frame is handed over whatever it shows (the thread was woken).
    bool m_showNextFrame = false;
};

} // namespace morvex
