// Shows pictures in one X window through memory shared with the X server (MIT-SHM, the segment
// handed over as a file descriptor). The toolkit's windows send their pixels through the X
// socket (program/program_body.cpp switches its shared memory off, which made it wait for the
// server before every repaint); a window that shows a new large picture every few milliseconds,
// the visuals screen's picture, uses this instead: no copy through the socket, and no wait for
// the server unless it has not yet taken the previous picture when the next one comes.
//
// The surfaces talk to the server over a connection of their own (one for all that exist at a
// time), so that neither their requests nor the server's answers pass through the toolkit's
// (whose event thread would wake for each answer), and so that another thread may show
// pictures: the visuals' render thread hands over each picture it drew (Present), or draws a
// large one straight into the segment (Draw), while the main thread repaints exposed parts
// (Repaint).
// Every member may be called from any thread.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <memory>
#include <mutex>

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

    // The window's size, which the parts beyond the picture (black) depend on.
    void SetWindowSize(QSize Size);

    // Copies Picture in as the picture held and draws the part Region of a window of
    // WindowSize: Picture's pixels at the same places (its top-left corner on the window's),
    // black where Picture does not reach. Picture is Format_RGB32 (anything else draws black).
    // False when the server took no segment of that size: nothing was drawn.
    bool Put(const QImage& Picture, const QRegion& Region, QSize WindowSize);

    // Draws the part Region of the window again from the picture held, black beyond it.
    void Repaint(const QRegion& Region);

    // What Present did with a picture.
    enum class Presented {
        Put,       // the rows that differ from the window's picture were put
        Unchanged, // the window shows this picture already: nothing was sent
        Refused,   // the server took no segment of that size: nothing was shown
    };
    // Shows Pixels (Size.width() 32-bit pixels a row, blue in the lowest byte) as the window's
    // picture, black beyond it, and holds it. Only the band of rows that differ from the picture
    // the window shows is copied and put (all of it the first time, after a new size of the
    // picture or the window, and after Put). The common frame of a steady picture thus costs
    // a comparison and nothing on the X server.
    Presented Present(const uint32_t* Pixels, QSize Size);

    // The picture held, open for drawing: Pixels() are Size.width() 32-bit pixels a row (blue
    // in the lowest byte), kept from the last picture of that size (zero in a new one). Until
    // the object goes, the server reads no part of it and every other call waits. Pixels() is
    // null when the server took no segment of that size.
    class Drawing {
    public:
        ~Drawing();
        Drawing(Drawing&&) noexcept;
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;
        Drawing& operator=(Drawing&&) = delete;
        uint32_t* Pixels() const { return m_pixels; }
        // Puts the whole picture on the window (black beyond it) once drawing ends.
        void Show() { m_show = true; }

    private:
        friend class XSharedMemorySurface;
        Drawing(XSharedMemorySurface& Surface, std::unique_lock<std::mutex> Lock, uint32_t* Pixels);
        XSharedMemorySurface* m_surface;
        std::unique_lock<std::mutex> m_lock;
        uint32_t* m_pixels;
        bool m_show = false;
    };
    Drawing Draw(QSize Size);

    // How often a picture had to wait for the X server to finish with the previous one; a wait
    // counts as it begins, so this may be read while a picture waits.
    int Waits() const;

    // Returns once the X server has drawn every picture put so far (a round trip on the
    // surfaces' connection), leaving its answers for the next picture, which then does not wait.
    // For tests: a picture put after it does not wait, and the window read back shows what was put.
    void AwaitServer() const;

    struct Private;

private:
    explicit XSharedMemorySurface(std::unique_ptr<Private> State);
    std::unique_ptr<Private> m_d;
    std::mutex m_mutex;
};

} // namespace morvex
