// The shared-memory surface; see x_shared_memory_surface.h.
//
// One segment of the picture's size, made with memfd_create and handed to the server over the
// surfaces' connection (one for all the surfaces that exist at a time: a connection of its own
// for each cost every start a connection set-up and four round trips per canvas while the
// windows were first painted). Behind every put goes a small request with a reply
// (GetInputFocus): the server answers it only after it has drawn the put, and nobody waits on that connection,
// so the answer wakes no thread; libxcb keeps it until asked. Only when the next picture is to
// be written before that answer came (a server far behind) does the writer wait for it, so that
// it never writes pixels the server is still reading. Parts of the window beyond the picture
// are filled black by the server.
//
// The segment holds what the window shows (or, until the window was shown it whole, what it
// is to show), so a new picture is compared with it row by row and only the band of rows
// that differ is copied in and put: the server redraws and reports as damaged only those.
#include "platform/x_shared_memory_surface.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <atomic>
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

xcb_connection_t* ToolkitConnection()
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
// least significant byte first, blue, green and red in the bytes 0, 1 and 2. Size takes the
// window's size. Both questions go out before either answer is awaited: one round trip.
bool HoldsRgb32(xcb_connection_t* c, xcb_window_t window, QSize& size)
{
    const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(c, window);
    const xcb_get_window_attributes_cookie_t attributesAsked = xcb_get_window_attributes(c, window);
    const auto geometry = Take(xcb_get_geometry_reply(c, geometryAsked, nullptr));
    const auto attributes = Take(xcb_get_window_attributes_reply(c, attributesAsked, nullptr));
    if (!geometry || !attributes || geometry->depth != 24)
        return false;
    size = QSize(geometry->width, geometry->height);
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
                    return visual.data->red_mask == 0xff0000u && visual.data->green_mask == 0xff00u
                           && visual.data->blue_mask == 0xffu;
    return false;
}

// The connection of the surfaces, open while any of them exists. libxcb lets every thread use
// it; each surface waits only for the answers to its own requests.
struct SurfaceConnection {
    xcb_connection_t* c = nullptr;
    ~SurfaceConnection() { xcb_disconnect(c); }
};

// The open connection, or a new one; null when none can be made or the server shares no
// memory by file descriptor.
std::shared_ptr<SurfaceConnection> SharedSurfaceConnection()
{
    static std::mutex mutex;
    static std::weak_ptr<SurfaceConnection> open;
    std::lock_guard lock(mutex);
    if (std::shared_ptr<SurfaceConnection> connection = open.lock())
        return connection;
    auto connection = std::make_shared<SurfaceConnection>();
    connection->c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection->c) || !SharesByDescriptor(connection->c))
        return nullptr;
    open = connection;
    return connection;
}

} // namespace

struct XSharedMemorySurface::Private {
    std::shared_ptr<SurfaceConnection> connection;
    xcb_connection_t* c = nullptr; // the connection's
    xcb_window_t window = 0;
    xcb_gcontext_t gc = 0; // black foreground, no exposure events
    xcb_shm_seg_t segment = 0;
    uint8_t* pixels = nullptr;
    size_t bytes = 0;
    QSize pictureSize; // of the segment; empty while no picture is held
    QSize windowSize;
    // Whether the window shows the segment's picture (black beyond it) in whole, so that a
    // picture compared with the segment tells what the window needs.
    bool windowShowsSegment = false;
    // The server may still be reading the last put until it answers the request behind it.
    bool putPending = false;
    unsigned int answerAfterPut = 0;
    std::atomic<int> waits{0};

    ~Private()
    {
        // The connection may serve other surfaces on: the segment and the graphics context go
        // by request (the server drops them with the connection when it is the last).
        if (!c)
            return;
        if (putPending)
            xcb_discard_reply(c, answerAfterPut);
        Release();
        if (gc)
            xcb_free_gc(c, gc);
        xcb_flush(c);
    }

    // A segment for a picture of Size; false when none can be made.
    bool Reserve(QSize size)
    {
        if (segment && size == pictureSize)
            return true;
        Release();
        const size_t need = size_t(std::max(size.width(), 0)) * size_t(std::max(size.height(), 0)) * 4;
        if (need == 0)
            return false;
        const int fd = memfd_create("morvex-picture", MFD_CLOEXEC);
        if (fd < 0)
            return false;
        void* memory = ftruncate(fd, off_t(need)) == 0 ? mmap(nullptr, need, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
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
        windowShowsSegment = false;
        pixels = static_cast<uint8_t*>(memory);
        bytes = need;
        pictureSize = size;
        return true;
    }

    // The server reads a segment it was told to put before it sees the detach, so the segment
    // can go at once.
    void Release()
    {
        if (!segment)
            return;
        xcb_shm_detach(c, segment);
        munmap(pixels, bytes);
        segment = 0;
        windowShowsSegment = false;
        pixels = nullptr;
        bytes = 0;
        pictureSize = QSize();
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

    // Region (inside the segment) takes Picture's pixels.
    void Fill(const QImage& picture, const QRegion& region) const
    {
        const size_t stride = size_t(pictureSize.width()) * 4;
        for (const QRect& rect : region)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                std::memcpy(pixels + size_t(y) * stride + size_t(rect.left()) * 4,
                            picture.constScanLine(y) + size_t(rect.left()) * 4, size_t(rect.width()) * 4);
    }

    // Draws Region of the window: the picture held where it reaches, black beyond.
    void Show(const QRegion& region)
    {
        const QRegion wanted = region & QRect(QPoint(0, 0), windowSize);
        if (wanted.isEmpty())
            return;
        const QRegion picture = segment ? wanted & QRect(QPoint(0, 0), pictureSize) : QRegion();
        for (const QRect& rect : picture)
            PutPart(rect);
        const QRegion beyond = wanted - picture;
        for (const QRect& rect : beyond) {
            const xcb_rectangle_t box{int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
                                      uint16_t(rect.height())};
            xcb_poly_fill_rectangle(c, window, gc, 1, &box);
        }
        EndOfPuts();
    }

    // Rect (inside the segment and the window) takes the segment's pixels.
    void PutPart(const QRect& rect)
    {
        xcb_shm_put_image(c, window, gc, uint16_t(pictureSize.width()), uint16_t(pictureSize.height()),
                          uint16_t(rect.x()), uint16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height()),
                          int16_t(rect.x()), int16_t(rect.y()), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0);
    }

    // Sends the puts with the request whose answer tells that the server drew them.
    void EndOfPuts()
    {
        // An answer taken later (or discarded) tells that the server drew everything before it.
        if (putPending)
            xcb_discard_reply(c, answerAfterPut);
        answerAfterPut = xcb_get_input_focus(c).sequence;
        putPending = true;
        xcb_flush(c);
        // Nobody reads this connection's events; errors (a window gone) must not pile up.
        while (xcb_generic_event_t* event = xcb_poll_for_queued_event(c))
            std::free(event);
    }
};

XSharedMemorySurface::XSharedMemorySurface(std::unique_ptr<Private> State) : m_d(std::move(State)) {}

XSharedMemorySurface::~XSharedMemorySurface() = default;

std::unique_ptr<XSharedMemorySurface> XSharedMemorySurface::Create(uint32_t Window)
{
    xcb_connection_t* toolkit = ToolkitConnection();
    if (!toolkit || Window == 0)
        return nullptr;
    // A round trip on the toolkit's connection: the server has made the window before the
    // surface's connection asks about it.
    std::free(xcb_get_input_focus_reply(toolkit, xcb_get_input_focus(toolkit), nullptr));
    std::shared_ptr<SurfaceConnection> connection = SharedSurfaceConnection();
    if (!connection)
        return nullptr;
    xcb_connection_t* c = connection->c;
    QSize windowSize;
    if (!HoldsRgb32(c, Window, windowSize))
        return nullptr;
    auto state = std::make_unique<Private>();
    state->connection = std::move(connection);
    state->c = c;
    state->window = Window;
    state->windowSize = windowSize;
    state->gc = xcb_generate_id(c);
    const uint32_t values[] = {0, 0}; // black foreground, no graphics exposures
    xcb_create_gc(c, state->gc, Window, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
    return std::unique_ptr<XSharedMemorySurface>(new XSharedMemorySurface(std::move(state)));
}

void XSharedMemorySurface::SetWindowSize(QSize Size)
{
    std::lock_guard lock(m_mutex);
    if (Size != m_d->windowSize)
        m_d->windowShowsSegment = false;
    m_d->windowSize = Size;
}

bool XSharedMemorySurface::Put(const QImage& Picture, const QRegion& Region, QSize WindowSize)
{
    std::lock_guard lock(m_mutex);
    Private& s = *m_d;
    s.windowSize = WindowSize;
    const QRegion wanted = Region & QRect(QPoint(0, 0), WindowSize);
    if (wanted.isEmpty())
        return true;
    s.AwaitLastPut();
    if (Picture.format() != QImage::Format_RGB32 || Picture.isNull()) {
        s.Release(); // nothing to show: black
    } else {
        if (!s.Reserve(Picture.size()))
            return false;
        s.Fill(Picture, wanted & QRect(QPoint(0, 0), Picture.size()));
    }
    s.Show(wanted);
    // The window shows other parts as they were, which the segment need not hold.
    s.windowShowsSegment = false;
    return true;
}

void XSharedMemorySurface::Repaint(const QRegion& Region)
{
    std::lock_guard lock(m_mutex);
    m_d->Show(Region);
}

XSharedMemorySurface::Presented XSharedMemorySurface::Present(const uint32_t* Pixels, QSize Size)
{
    std::lock_guard lock(m_mutex);
    Private& s = *m_d;
    if (!s.Reserve(Size))
        return Presented::Refused;
    const size_t rowPixels = size_t(Size.width());
    const auto* held = reinterpret_cast<const uint32_t*>(s.pixels);
    int first = 0;
    int last = Size.height() - 1;
    if (s.windowShowsSegment) {
        // Reading the segment needs no wait: the server only reads it too.
        const auto sameRow = [&](int y) {
            return std::memcmp(held + size_t(y) * rowPixels, Pixels + size_t(y) * rowPixels, rowPixels * 4) == 0;
        };
        while (first <= last && sameRow(first))
            ++first;
        if (first > last)
            return Presented::Unchanged;
        while (sameRow(last))
            --last;
    }
    s.AwaitLastPut();
    const size_t offset = size_t(first) * rowPixels;
    std::memcpy(s.pixels + offset * 4, Pixels + offset, size_t(last - first + 1) * rowPixels * 4);
    if (s.windowShowsSegment) {
        const QRect band = QRect(0, first, Size.width(), last - first + 1) & QRect(QPoint(0, 0), s.windowSize);
        if (band.isEmpty())
            return Presented::Put;
        s.PutPart(band);
        s.EndOfPuts();
    } else {
        s.Show(QRect(QPoint(0, 0), s.windowSize));
        s.windowShowsSegment = true;
    }
    return Presented::Put;
}

XSharedMemorySurface::Drawing XSharedMemorySurface::Draw(QSize Size)
{
    std::unique_lock lock(m_mutex);
    m_d->AwaitLastPut();
    uint32_t* pixels = m_d->Reserve(Size) ? reinterpret_cast<uint32_t*>(m_d->pixels) : nullptr;
    return Drawing(*this, std::move(lock), pixels);
}

XSharedMemorySurface::Drawing::Drawing(XSharedMemorySurface& Surface, std::unique_lock<std::mutex> Lock,
                                       uint32_t* Pixels)
    : m_surface(&Surface), m_lock(std::move(Lock)), m_pixels(Pixels)
{
}

XSharedMemorySurface::Drawing::Drawing(Drawing&& Other) noexcept
    : m_surface(Other.m_surface), m_lock(std::move(Other.m_lock)), m_pixels(Other.m_pixels), m_show(Other.m_show)
{
    Other.m_show = false;
}

XSharedMemorySurface::Drawing::~Drawing()
{
    if (!m_pixels || !m_lock.owns_lock())
        return;
    Private& s = *m_surface->m_d;
    // A picture drawn but not shown leaves the segment holding something else than the window.
    s.windowShowsSegment = m_show;
    if (m_show)
        s.Show(QRect(QPoint(0, 0), s.windowSize));
}

int XSharedMemorySurface::Waits() const
{
    return m_d->waits;
}

void XSharedMemorySurface::AwaitServer() const
{
    // The server answers a connection's requests in their order, and libxcb keeps the answers
    // nobody asked for yet: the one behind the last put is in once this one is.
    std::free(xcb_get_input_focus_reply(m_d->c, xcb_get_input_focus(m_d->c), nullptr));
}

} // namespace morvex
