// The visualisation host's state that its render thread reads and writes too (which thread
// touches what, and when, is told in vis_plugin_host.h), apart from the host's functions.
#pragma once

#include "core/zeroed_memory.h"
#include "platform/x_shared_memory_surface.h"
#include "plugins/include/vxvis_plugin.h"
#include "plugins/vis_data_packing.h"
#include "plugins/vis_plugin_library.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace morvex {

struct VisPixelBufferRecord {
    std::vector<uint32_t, ZeroedAllocator<uint32_t>> Pixels; // made anew for each size (SetVisPixelBuffer)
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Pitch = 0; // pixels from one row to the next
};

// Host state (main thread unless noted).
inline std::unique_ptr<VisPluginLibrary> VisLibraryHandle;
inline const TVisInfo* LoadedVisInfo = nullptr;
inline bool VisPluginInitialized = false;
inline std::atomic<bool> VisPluginResult{false};        // also written by the render thread
inline TVisData VisData{};                              // render thread
inline VisMillisecondsClockRecord VisMillisecondsClock; // render thread
// Set by the main thread to make the render thread restart the clock at its next frame.
inline std::atomic<bool> VisClockResetRequest{false};
// Whether the program's main window is shown; no frame is drawn while it is hidden.
inline std::atomic<bool> VisMainWindowVisible{true};
inline VisPixelBufferRecord VisPixelBuffer;
inline QImage VisBitmap;
inline int32_t VisBitmapWidth = 256;
inline int32_t VisBitmapHeight = 256;
inline std::atomic<bool> VisResizeRequest{false}; // read by the render thread as well
inline int32_t VisNewWidth = 0;
inline int32_t VisNewHeight = 0;
inline double VisSpectrumStep = 1.0;
inline double VisWaveformStep = 0.5;
// The visuals screen's paint box; it paints VisBitmap through DrawVisBitmap.
inline QPointer<QWidget> VisTargetCanvas;
// The surface the render thread shows its pictures on itself, or null (then each picture goes
// through VisBitmap and the main thread). Set by the paint box; read at every frame.
inline std::atomic<std::shared_ptr<XSharedMemorySurface>> VisPictureSurface;
// Whether the picture shown lives in VisPictureSurface (VisBitmap is then not kept up to date):
// the paint box repaints from there. Written by the render thread.
inline std::atomic<bool> VisPictureOnSurface{false};
inline QString VisInfoName;
inline uint32_t VisInfoVersion = 0;
inline int32_t VisInfoRequiredData = 0;

inline void ClearVisPixelBuffer()
{
    std::fill(VisPixelBuffer.Pixels.begin(), VisPixelBuffer.Pixels.end(), 0u);
}

} // namespace morvex
