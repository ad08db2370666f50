// The visualisation plug-in host; see vis_plugin_host.h.
#include "plugins/vis_plugin_host.h"

#include "core/zeroed_memory.h"
#include "engine/audio_engine_interface.h"
#include "plugins/vis_render_thread.h"

#include <QFile>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace morvex {

QString VisSettingsFileName()
{
    return MORVEX_AUDIOVIDEO_API_ProgramFolder + QStringLiteral("vis.ini");
}

void LoadVisPlugin(const QString& FileName)
{
    if (VisLibraryHandle)
        CloseVisPlugin();
    VisPluginResult = false;
    VisPluginInitialized = false;
    VisLibraryHandle = VisPluginLibrary::Open(FileName);
    LoadedVisInfo = VisLibraryHandle ? VisLibraryHandle->Info() : nullptr;
    if (!VisLibraryHandle)
        return;
    VisSpectrumStep = 1.0;
    VisWaveformStep = 0.5;
    VisPluginResult = true;
}

void OpenVisPluginSettings()
{
    VisPluginResult = false;
    const TVisInfo* info = LoadedVisInfo;
    if (VisPluginInitialized || !info || !info->Initialize)
        return;
    const QByteArray settings = QFile::encodeName(VisSettingsFileName());
    if (info->OpenSettings)
        GuardedVisCall(false, [&] { return info->OpenSettings(settings.constData()) != 0; });
    // A plug-in whose Initialize throws is left uninitialised: it is never drawn and its
    // settings are not saved.
    const bool initialized = GuardedVisCall(false, [&] {
        info->Initialize();
        return true;
    });
    VisPluginInitialized = initialized;
    VisPluginResult = initialized;
}

void CloseVisPlugin()
{
    if (!VisLibraryHandle)
        return;
    const TVisInfo* info = LoadedVisInfo;
    if (VisPluginInitialized && info && info->SaveSettings) {
        const QByteArray settings = QFile::encodeName(VisSettingsFileName());
        GuardedVisCall(false, [&] { return info->SaveSettings(settings.constData()) != 0; });
    }
    LoadedVisInfo = nullptr;
    VisPluginInitialized = false;
    VisLibraryHandle.reset();
}

void StartVisPlugin(const QString& FileName)
{
    StopVisPlugin();
    if (VisThreadRunning)
        return;
    LoadVisPlugin(FileName);
    if (!VisPluginResult)
        return;
    OpenVisPluginSettings();
    const bool settingsOpened = VisPluginResult;
    CreateVisBitmap();
    SetVisPixelBuffer(VisBitmap.width(), VisBitmap.height(), VisBitmap.width());
    VisRenderThread = std::make_unique<TSONIQUE_VIS_PLUGIN_Thread>(settingsOpened, ShowVisFrame);
    if (!VisRenderThread->Launch()) {
        VisRenderThread.reset();
        FreeVisBitmap();
        CloseVisPlugin();
        return;
    }
    VisThreadRunning = true;
}

void StopVisPlugin()
{
    if (!VisThreadRunning)
        return;
    VisRenderThread->Terminate();
    VisRenderThread->Wait();
    VisRenderThread.reset();
    VisThreadRunning = false;
    // The end of the render loop: the bitmap belongs to the main thread, so it is freed here,
    // once the thread is gone.
    FreeVisBitmap();
    CloseVisPlugin();
}

void VisPluginClicked(int32_t X, int32_t Y, int32_t Buttons)
{
    VisPluginResult = false;
    const TVisInfo* info = LoadedVisInfo;
    if (!info || !info->Clicked || info->Version == 0)
        return;
    const bool called = GuardedVisCall(false, [&] {
        info->Clicked(X, Y, Buttons);
        return true;
    });
    VisPluginResult = called;
    // The plug-in may draw differently now, also while nothing plays.
    WakeVisRenderThread();
}

void QueryVisPluginInfo(const QString& FileName)
{
    const std::unique_ptr<VisPluginLibrary> library = VisPluginLibrary::Open(FileName);
    if (!library)
        return;
    if (const TVisInfo* info = library->Info()) {
        VisInfoName = info->PluginName ? QString::fromUtf8(info->PluginName) : QString();
        VisInfoVersion = info->Version;
        VisInfoRequiredData = info->RequiredData;
    }
}

void SetVisPixelBuffer(int32_t Width, int32_t Height, int32_t Pitch)
{
    // A size of zero or less in either direction holds no pixels.
    Width = std::max(Width, 0);
    Height = std::max(Height, 0);
    Pitch = std::max(Pitch, Width);
    VisPixelBuffer.Width = Width;
    VisPixelBuffer.Height = Height;
    VisPixelBuffer.Pitch = Pitch;
    // A new block of zeros the plug-in's first frame touches, on the render thread.
    VisPixelBuffer.Pixels = decltype(VisPixelBuffer.Pixels)(Width > 0 ? size_t(Pitch) * size_t(Height) : 0);
}

void CreateVisBitmap()
{
    const int width = std::max(VisBitmapWidth, 0);
    const int height = std::max(VisBitmapHeight, 0);
    VisBitmap = ZeroedImage(width, height);
}

void FreeVisBitmap()
{
    // An empty bitmap keeps the size it was asked for (a window no larger than its borders).
    if (!VisBitmap.isNull()) {
        VisBitmapWidth = VisBitmap.width();
        VisBitmapHeight = VisBitmap.height();
    }
    VisBitmap = QImage();
    VisPixelBuffer = VisPixelBufferRecord();
}

bool ShowVisFrame()
{
    const VisPixelBufferRecord& buffer = VisPixelBuffer;
    if (!VisBitmap.isNull() && VisBitmap.width() == buffer.Width && VisBitmap.height() == buffer.Height) {
        for (int32_t y = 0; y < buffer.Height; ++y)
            std::memcpy(VisBitmap.scanLine(y), buffer.Pixels.data() + size_t(y) * size_t(buffer.Pitch),
                        size_t(buffer.Width) * 4);
    }
    // Drawn now rather than at the event loop's next round: the render thread waits for it
    // anyway, and a posted repaint would wake the loop once more for every frame.
    if (VisTargetCanvas)
        VisTargetCanvas->repaint(0, 0, VisBitmap.width(), VisBitmap.height());
    if (VisResizeRequest) {
        VisResizeRequest = false;
        FreeVisBitmap();
        VisBitmapWidth = VisNewWidth;
        VisBitmapHeight = VisNewHeight;
        CreateVisBitmap();
        SetVisPixelBuffer(VisBitmapWidth, VisBitmapHeight, VisBitmapWidth);
        return true;
    }
    return false;
}

void WakeVisRenderThread()
{
    if (VisRenderThread)
        VisRenderThread->Wake();
}

void DrawVisBitmap(QPainter& Painter)
{
    if (!VisBitmap.isNull())
        Painter.drawImage(0, 0, VisBitmap);
}

void ResetVisPluginHost()
{
    StopVisPlugin();
    CloseVisPlugin();
    VisPluginResult = false;
    VisData = TVisData{};
    VisMillisecondsClock.Reset();
    VisClockResetRequest = false;
    VisMainWindowVisible = true;
    VisBitmap = QImage();
    VisPixelBuffer = VisPixelBufferRecord();
    VisBitmapWidth = 256;
    VisBitmapHeight = 256;
    VisResizeRequest = false;
    VisNewWidth = 0;
    VisNewHeight = 0;
    VisSpectrumStep = 1.0;
    VisWaveformStep = 0.5;
    VisTargetCanvas = nullptr;
    VisPictureSurface.store(nullptr);
    VisPictureOnSurface = false;
    VisInfoName.clear();
    VisInfoVersion = 0;
    VisInfoRequiredData = 0;
}

} // namespace morvex
