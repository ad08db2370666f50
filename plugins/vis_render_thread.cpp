// The visualisation render thread; see vis_render_thread.h.
//
// One frame: advance the time stamp; unless the main window is hidden, fetch and pack the data
// the plug-in asked for, clear the picture when asked, let the plug-in draw, and when it says
// the picture changed hand it to the main thread and wait until it was shown. Where there is a
// picture surface the thread shows the picture there itself, handing over to the main thread
// only when a new size is to be applied. A picture equal to the one shown is not shown again
// (on the surface only the rows that changed are); while nothing plays, the thread then sleeps
// until woken (quiet): a stopped or paused player with the visuals screen open costs nothing.
#include "plugins/vis_render_thread.h"

#include "engine/audio_engine_interface.h"
#include "plugins/vis_plugin_state.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace morvex {

namespace {

bool PlayerPlaying()
{
    return MORVEX_AUDIOVIDEO_API_PlayerState == MORVEX_AUDIOVIDEO_API_psPlaying;
}

constexpr auto kFramePause = std::chrono::milliseconds(15);
// A quiet thread looks at the player's state this often as well, in case playback started
// without a wake.
constexpr auto kQuietCheck = std::chrono::seconds(1);
constexpr size_t kStackBytes = 4 * 1024 * 1024;
// Pictures up to this many pixels are drawn into the host's buffer and compared with the one
// shown, which costs a copy of the rows that changed; larger ones (a full screen, megabytes)
// change nearly every frame, so the plug-in draws them straight into the surface instead.
constexpr size_t kLargestComparedPicture = 512 * 512;

} // namespace

TSONIQUE_VIS_PLUGIN_Thread::TSONIQUE_VIS_PLUGIN_Thread(bool SettingsOpened, std::function<bool()> ShowFrame)
    : m_settingsOpened(SettingsOpened)
{
    m_handOver->ShowFrame = std::move(ShowFrame);
}

TSONIQUE_VIS_PLUGIN_Thread::~TSONIQUE_VIS_PLUGIN_Thread()
{
    Terminate();
    Wait();
}

bool TSONIQUE_VIS_PLUGIN_Thread::Launch()
{
    // A plain POSIX thread rather than the toolkit's: its start and join are what thread
    // checkers see, and the stack size is set the same way everywhere.
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    pthread_attr_setstacksize(&attributes, kStackBytes);
    m_joinable = pthread_create(&m_thread, &attributes, &ThreadEntry, this) == 0;
    pthread_attr_destroy(&attributes);
    if (m_joinable)
        pthread_setname_np(m_thread, "VisRender");
    return m_joinable;
}

void* TSONIQUE_VIS_PLUGIN_Thread::ThreadEntry(void* Self)
{
    static_cast<TSONIQUE_VIS_PLUGIN_Thread*>(Self)->Execute();
    return nullptr;
}

void TSONIQUE_VIS_PLUGIN_Thread::Terminate()
{
    {
        std::lock_guard lock(m_handOver->Mutex);
        m_handOver->Terminated = true;
    }
    m_handOver->Wake.notify_all();
}

void TSONIQUE_VIS_PLUGIN_Thread::Wake()
{
    {
        std::lock_guard lock(m_handOver->Mutex);
        m_handOver->WakeRequested = true;
    }
    m_handOver->Wake.notify_all();
}

void TSONIQUE_VIS_PLUGIN_Thread::Wait()
{
    if (m_joinable)
        pthread_join(m_thread, nullptr);
    m_joinable = false;
}

void TSONIQUE_VIS_PLUGIN_Thread::LowerOwnPriority()
{
    // The lowest priority of ordinary threads (nice 19), not the idle scheduling class: an
    // idle-class thread on a busy machine may wait seconds for the processor, and the main
    // thread waits for it whenever the visuals screen is hidden; an unprivileged program
    // cannot raise it again for that moment.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
}

void TSONIQUE_VIS_PLUGIN_Thread::Execute()
{
    if (!m_settingsOpened)
        return;
    LowerOwnPriority();
    bool quiet = false;
    while (WaitForNextFrame(quiet)) {
        quiet = false;
        try {
            if (MORVEX_AUDIOVIDEO_API_MediaType != MORVEX_AUDIOVIDEO_API_mtVIDEOStream)
                quiet = RenderVisFrame();
        } catch (...) {
            // A faulty frame is dropped; the next one is tried.
        }
    }
    // The bitmap shows the picture again once the thread is gone.
    VisPictureOnSurface = false;
}

bool TSONIQUE_VIS_PLUGIN_Thread::WaitForNextFrame(bool Quiet)
{
    std::unique_lock lock(m_handOver->Mutex);
    HandOver& state = *m_handOver;
    if (Quiet) {
        const auto woken = [&state] { return state.Terminated || state.WakeRequested; };
        while (!state.Wake.wait_for(lock, kQuietCheck, woken) && !PlayerPlaying()) {
        }
    } else {
        state.Wake.wait_for(lock, kFramePause, [&state] { return state.Terminated; });
    }
    if (state.WakeRequested)
        m_showNextFrame = true;
    state.WakeRequested = false;
    return !state.Terminated;
}

bool TSONIQUE_VIS_PLUGIN_Thread::RenderVisFrame()
{
    VisPluginResult = false;
    const TVisInfo* info = LoadedVisInfo;
    const bool playing = PlayerPlaying();
    if (m_showNextFrame)
        m_shownPicture.clear();
    m_showNextFrame = false;
    if (!info)
        return !playing;

    if (VisClockResetRequest.exchange(false))
        VisMillisecondsClock.Reset();
    const MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord channels = MORVEX_AUDIOVIDEO_API_ChannelsInfo;
    VisData.Milliseconds = VisMillisecondsClock.Advance(channels.Frequency);

    if (!VisMainWindowVisible)
        return !playing;
    // Shown on the surface, a frame involves the main thread only for a new size.
    const std::shared_ptr<XSharedMemorySurface> surface = VisPictureSurface.load();
    if (surface && VisResizeRequest && !HandOverFrame())
        return false;
    const int32_t required = info->RequiredData;
    if (required & VIS_REQUIRES_WAVEFORM) {
        MORVEX_AUDIOVIDEO_API_GetWaveformStereo();
        PackVisWaveform(MORVEX_AUDIOVIDEO_API_WaveformData, VisWaveformStep, VisData);
    }
    if (required & VIS_REQUIRES_SPECTRUM) {
        MORVEX_AUDIOVIDEO_API_GetFFTStereo();
        PackVisSpectrum(MORVEX_AUDIOVIDEO_API_FFTStereoData, VisSpectrumStep, VisData);
    }

    // A picture without pixels (a window no larger than its borders) is not drawn, but still
    // handed over, so that the main thread applies the next resize request.
    VisPixelBufferRecord& buffer = VisPixelBuffer;
    if (buffer.Pixels.empty()) {
        HandOverFrame();
        return !playing;
    }
    const bool direct = surface && buffer.Pitch == buffer.Width && buffer.Pixels.size() > kLargestComparedPicture;
    if (direct) {
        XSharedMemorySurface::Drawing drawing = surface->Draw(QSize(buffer.Width, buffer.Height));
        if (drawing.Pixels())
            return RenderOnSurface(drawing, playing);
    }
    m_drawnOnSurface = false;
    if (required & VIS_REQUIRES_CLEAR)
        ClearVisPixelBuffer();
    if (!info->Render)
        return !playing;
    const bool changed = GuardedVisCall(false, [&] {
        return info->Render(buffer.Pixels.data(), buffer.Width, buffer.Height, buffer.Pitch, &VisData) != 0;
    });
    if (!changed)
        return !playing;
    if (surface && buffer.Pitch == buffer.Width && !direct) {
        // Marked first, so that a repaint of the window meanwhile takes the surface's picture.
        VisPictureOnSurface = true;
        const auto presented = surface->Present(buffer.Pixels.data(), QSize(buffer.Width, buffer.Height));
        if (presented != XSharedMemorySurface::Presented::Refused) {
            VisPluginResult = true;
            return presented == XSharedMemorySurface::Presented::Unchanged && !playing;
        }
    }
    // No surface, or it takes no picture of this size: through the main thread. The bitmap
    // does not hold what the surface showed.
    if (VisPictureOnSurface.exchange(false))
        m_shownPicture.clear();
    if (SameAsShownPicture(buffer.Pixels.data(), buffer.Pixels.size()) && !VisResizeRequest) {
        VisPluginResult = true;
        return !playing;
    }
    if (HandOverFrame())
        VisPluginResult = true;
    return false;
}

bool TSONIQUE_VIS_PLUGIN_Thread::RenderOnSurface(XSharedMemorySurface::Drawing& Drawing, bool Playing)
{
    const TVisInfo* info = LoadedVisInfo;
    const VisPixelBufferRecord& buffer = VisPixelBuffer;
    uint32_t* pixels = Drawing.Pixels();
    const size_t count = buffer.Pixels.size();
    VisPictureOnSurface = true;
    // The first picture drawn there goes on from the one drawn so far (plug-ins that do not
    // clear draw over their last picture).
    if (!std::exchange(m_drawnOnSurface, true))
        std::copy(buffer.Pixels.begin(), buffer.Pixels.end(), pixels);
    if (info->RequiredData & VIS_REQUIRES_CLEAR)
        std::fill(pixels, pixels + count, 0u);
    if (!info->Render)
        return !Playing;
    const bool changed = GuardedVisCall(
        false, [&] { return info->Render(pixels, buffer.Width, buffer.Height, buffer.Pitch, &VisData) != 0; });
    if (!changed)
        return !Playing;
    VisPluginResult = true;
    if (!Playing && SameAsShownPicture(pixels, count))
        return true;
    Drawing.Show();
    return false;
}

bool TSONIQUE_VIS_PLUGIN_Thread::SameAsShownPicture(const uint32_t* Pixels, size_t Count)
{
    if (m_shownPicture.size() == Count && std::equal(Pixels, Pixels + Count, m_shownPicture.begin()))
        return true;
    m_shownPicture.assign(Pixels, Pixels + Count);
    return false;
}

bool TSONIQUE_VIS_PLUGIN_Thread::HandOverFrame()
{
    std::unique_lock lock(m_handOver->Mutex);
    if (m_handOver->Terminated)
        return false;
    m_handOver->FramePending = true;
    std::shared_ptr<HandOver> state = m_handOver;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [state] { ShowPendingFrame(state); }, Qt::QueuedConnection);
    m_handOver->Wake.wait(lock, [this] { return !m_handOver->FramePending || m_handOver->Terminated; });
    const bool shown = !m_handOver->FramePending;
    m_handOver->FramePending = false;
    // A new bitmap holds nothing yet: the next picture is handed over even if it is the same.
    if (std::exchange(m_handOver->PictureRecreated, false))
        m_shownPicture.clear();
    return shown;
}

void TSONIQUE_VIS_PLUGIN_Thread::ShowPendingFrame(const std::shared_ptr<HandOver>& State)
{
    {
        std::lock_guard lock(State->Mutex);
        if (!State->FramePending)
            return;
        try {
            State->PictureRecreated = State->ShowFrame();
        } catch (...) {
            // A frame that cannot be shown is skipped; the render thread goes on.
        }
        State->FramePending = false;
    }
    State->Wake.notify_all();
}

} // namespace morvex
