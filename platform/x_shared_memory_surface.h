// Shows pictures in one X window through memory shared with the X server (MIT-SHM, the segment
// handed over as a file descriptor). The toolkit's windows send their pixels through the X
// socket (program/program_body.cpp switches its shared memory off, which made it wait for the
// server before every repaint); a window that shows a new large picture every few milliseconds,
// the visuals screen's picture, uses this instead: no copy through the socket, and no wait for
// the server unless it has not yet taken the previous picture when the next one comes.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <memory>

namespace morvex {

class XSharedMemorySurface {
public:
    // A surface for the native X window Window, or null when the program does not run on X11,
    // the X server shares no memory by file descriptor, or the window's pixels are not 24-bit
    // colour in 32 bits (the layout of a QImage::Format_RGB32 picture).
    static std::unique_ptr<XSharedMemorySurface> Create(uint32_t Window);
    ~XSharedMemorySurface();
    XSharedMemorySurface(const XSharedMemorySurface&) = delete;
    XSharedMemorySurface& operator=(const XSharedMemorySurface&) = delete;

    // Draws the part Region of a window of WindowSize: Picture's pixels at the same places
    // (its top-left corner on the window's), black where Picture does not reach. Picture is
    // Format_RGB32 (anything else draws black). False when the server took no segment of
    // that size: nothing was drawn.
    bool Put(const QImage& Picture, const QRegion& Region, QSize WindowSize);

    // How often Put had to wait for the X server to finish with the previous picture.
    int Waits() const;

    struct Private;

private:
    explicit XSharedMemorySurface(std::unique_ptr<Private> State);
    std::unique_ptr<Private> d;
};

} // namespace morvex
