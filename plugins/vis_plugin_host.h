// The visualisation plug-in host: loads one plug-in at a time from the "visplugins" folder,
// gives it the shared settings file "vis.ini" beside the program, runs its render thread and
// shows each finished picture on the visuals screen.
//
// Threads. The main thread loads, starts, stops, forwards clicks and owns the bitmap. The
// render thread (vis_render_thread.h) fills VisData, lets the plug-in draw into VisPixelBuffer
// and hands the picture to the main thread, waiting while ShowVisFrame copies it; only then
// does the main thread touch the pixel buffer, and only then are resize requests applied.
// Where the visuals screen gives a picture surface (on X11), the render thread instead shows the
// picture there itself, only the rows that changed (a large picture the plug-in draws straight
// into the surface's memory): no main thread for a frame; it hands over only to have a new size
// applied.
// What both threads touch otherwise is atomic: the result flag, the clock reset request, the
// resize request, the surface and the main window's visibility. The descriptor, the steps and the buffer are set before
// the thread starts and changed only after it ended or during the hand-over.
#pragma once

#include "plugins/vis_plugin_state.h"
#include "plugins/vis_render_thread.h"

#include <QString>
#include <memory>

class QPainter;

namespace morvex {

// The running plug-in's render thread (main thread).
inline std::unique_ptr<TSONIQUE_VIS_PLUGIN_Thread> VisRenderThread;
inline bool VisThreadRunning = false;

// Starts the plug-in in FileName (stopping the running one first).
void StartVisPlugin(const QString& FileName);
// Stops the running plug-in: ends the render thread, saves its settings, unloads it.
void StopVisPlugin();
void LoadVisPlugin(const QString& FileName);
void OpenVisPluginSettings();
void CloseVisPlugin();
// Forwards a click on the picture (paint-box coordinates).
void VisPluginClicked(int32_t X, int32_t Y, int32_t Buttons);
// Reads name, version and required data of the plug-in in FileName without starting it.
void QueryVisPluginInfo(const QString& FileName);

void SetVisPixelBuffer(int32_t Width, int32_t Height, int32_t Pitch);
void CreateVisBitmap();
void FreeVisBitmap();
// The main thread's part of a frame: copies the picture into the bitmap, draws it on the
// target before returning and applies a resize request; true when it did (the bitmap is new
// and blank).
bool ShowVisFrame();
// Makes a render thread that sleeps while nothing plays draw again: playback started, the
// plug-in was clicked, a new picture size was asked for, or the main window was shown.
void WakeVisRenderThread();
// Paints the bitmap at (0, 0), unscaled (the paint box's paint handler).
void DrawVisBitmap(QPainter& Painter);

// Full path of the settings file the plug-ins share.
QString VisSettingsFileName();
// The host's state at program start (tests).
void ResetVisPluginHost();

} // namespace morvex
