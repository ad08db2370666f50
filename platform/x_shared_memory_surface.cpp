// The shared-memory surface; see x_shared_memory_surface.h.
//
// One segment of the window's size, made with memfd_create and handed to the server. Behind
// every put goes a small request with a reply (GetInputFocus): the server answers it only after
// it has drawn the put, and the answer is picked up without waking the toolkit's event loop
// (libxcb keeps it until asked). Only when the next picture comes before that answer (a server
// far behind) does Put wait for it, so that it never writes pixels the server is still reading.
#include "platform/x_shared_memory_surface.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace morvex {

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
std::unique_ptr<T, FreeReply> Take(T* reply)
{
    return std::unique_ptr<T, FreeReply>(reply);
}

xcb_connection_t* XConnection()
{
    if (!qGuiApp)
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether the server takes a segment as a file descriptor (MIT-SHM 1.2).
bool SharesByDescriptor(xcb_connection_t* c)
{
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_shm_id);
    if (!extension || !extension->present)
        return false;
    const auto version = Take(xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr));
    return version && (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 2));
}

// Whether the window's pixels are laid out as those of an RGB32 picture: depth 24 in 32 bits,
// least significant byte first, blue, green and red in the bytes 0, 1 and 2.
bool HoldsRgb32(xcb_connection_t* c, xcb_window_t window)
{
    const auto geometry = Take(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const auto attributes = Take(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    if (!geometry || !attributes || geometry->depth != 24)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool bits32 = false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == 24)
            bits32 = format.data->bits_per_pixel == 32;
    if (!bits32)
        return false;
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth))
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual))
                if (visual.data->visual_id == attributes->visual)
                    return visual.data->red_mask == 0xff0000u && visual.data->green_mask == 0xff00u &&
                           visual.data->blue_mask == 0xffu;
    return false;
}

} // namespace

struct XSharedMemorySurface::Private {
    xcb_connection_t* c = nullptr;
    xcb_window_t window = 0;
    xcb_gcontext_t gc = 0;
    xcb_shm_seg_t segment = 0;
    uint8_t* pixels = nullptr;
    size_t bytes = 0;
    QSize segmentSize;
    // The server may still be reading the last put until it answers the request behind it.
    bool putPending = false;
    unsigned int answerAfterPut = 0;
    int waits = 0;

    ~Private()
    {
        Release();
        if (gc)
            xcb_free_gc(c, gc);
        xcb_flush(c);
    }

    // A segment for a window of Size; false when none can be made.
    bool Reserve(QSize size)
    {
        if (segment && size == segmentSize)
            return true;
        Release();
        const size_t need = size_t(size.width()) * size_t(size.height()) * 4;
        if (need == 0)
            return false;
        const int fd = memfd_create("morvex-picture", MFD_CLOEXEC);
        if (fd < 0)
            return false;
        void* memory = ftruncate(fd, off_t(need)) == 0
            ? mmap(nullptr, need, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
            : MAP_FAILED;
        if (memory == MAP_FAILED) {
            close(fd);
            return false;
        }
        // The request takes the descriptor: libxcb closes it once it is sent.
        const xcb_shm_seg_t id = xcb_generate_id(c);
        if (xcb_generic_error_t* error = xcb_request_check(c, xcb_shm_attach_fd_checked(c, id, fd, 0))) {
            std::free(error);
            munmap(memory, need);
            return false;
        }
        segment = id;
        pixels = static_cast<uint8_t*>(memory);
        bytes = need;
        segmentSize = size;
        return true;
    }

    // The server reads a segment it was told to put before it sees the detach, so the segment
    // can go at once.
    void Release()
    {
        if (putPending)
            xcb_discard_reply(c, answerAfterPut);
        putPending = false;
        if (!segment)
            return;
        xcb_shm_detach(c, segment);
        munmap(pixels, bytes);
        segment = 0;
        pixels = nullptr;
        bytes = 0;
        segmentSize = QSize();
    }

    // Takes the answer to the request behind the last put, waiting for it only when it has not
    // come yet.
    void AwaitLastPut()
    {
        if (!putPending)
            return;
        putPending = false;
        void* answer = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (!xcb_poll_for_reply(c, answerAfterPut, &answer, &error)) {
            ++waits;
            answer = xcb_wait_for_reply(c, answerAfterPut, &error);
        }
        std::free(answer);
        std::free(error);
    }

    // Region (inside the segment) takes Picture's pixels, black beyond them.
    void Fill(const QImage& picture, const QRegion& region) const
    {
        const bool usable = picture.format() == QImage::Format_RGB32;
        const int pictureWidth = usable ? picture.width() : 0;
        const int pictureHeight = usable ? picture.height() : 0;
        const size_t stride = size_t(segmentSize.width()) * 4;
        for (const QRect& rect : region) {
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                uint8_t* row = pixels + size_t(y) * stride + size_t(rect.left()) * 4;
                int copied = 0;
                if (y < pictureHeight && rect.left() < pictureWidth) {
                    copied = std::min(rect.right() + 1, pictureWidth) - rect.left();
                    std::memcpy(row, picture.constScanLine(y) + size_t(rect.left()) * 4, size_t(copied) * 4);
                }
                std::memset(row + size_t(copied) * 4, 0, size_t(rect.width() - copied) * 4);
            }
        }
    }
};

XSharedMemorySurface::XSharedMemorySurface(std::unique_ptr<Private> State) : d(std::move(State)) {}

XSharedMemorySurface::~XSharedMemorySurface() = default;

std::unique_ptr<XSharedMemorySurface> XSharedMemorySurface::Create(uint32_t Window)
{
    xcb_connection_t* c = XConnection();
    if (!c || Window == 0 || !SharesByDescriptor(c) || !HoldsRgb32(c, Window))
        return nullptr;
    auto state = std::make_unique<Private>();
    state->c = c;
    state->window = Window;
    state->gc = xcb_generate_id(c);
    const uint32_t noExposures = 0;
    xcb_create_gc(c, state->gc, Window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    return std::unique_ptr<XSharedMemorySurface>(new XSharedMemorySurface(std::move(state)));
}

bool XSharedMemorySurface::Put(const QImage& Picture, const QRegion& Region, QSize WindowSize)
{
    Private& s = *d;
    const QRegion wanted = Region & QRect(QPoint(0, 0), WindowSize);
    s.AwaitLastPut();
    if (wanted.isEmpty())
        return true;
    if (!s.Reserve(WindowSize))
        return false;
    s.Fill(Picture, wanted);
    for (const QRect& rect : wanted)
        xcb_shm_put_image(s.c, s.window, s.gc, uint16_t(WindowSize.width()), uint16_t(WindowSize.height()),
                          uint16_t(rect.x()), uint16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height()),
                          int16_t(rect.x()), int16_t(rect.y()), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, s.segment, 0);
    s.answerAfterPut = xcb_get_input_focus(s.c).sequence;
    s.putPending = true;
    xcb_flush(s.c);
    return true;
}

int XSharedMemorySurface::Waits() const { return d->waits; }

} // namespace morvex
