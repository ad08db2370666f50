// A window of its own over one of a skinned window's often-changing controls: an effect canvas
// or a level meter, which the equalizer timer changes fifty times a second. Through the toolkit
// each change would repaint the box into the window's backing store, with the toolkit's
// per-repaint work, and then copy it through the X socket into the server's copy of the
// window. Here a change paints the control's box (everything the skinned window draws there)
// into a small picture and, only when its pixels differ from the ones shown, hands it to the X
// server through shared memory (platform/x_shared_memory_surface.h); nothing else is touched.
//
// A box shows at its control's first change, not when a skin places it: until then the skinned
// window paints the control itself, and a start makes none of these windows (each one cost the
// start's first show its round trips to the X server).
//
// The box takes no input: presses, moves and hints reach the skinned window below, as before.
// An expose of the box, and a repaint of the skinned window that reaches into it, paint it
// again. Off X11, or where the server shares no memory, the box is painted through the toolkit
// like any widget (the same picture), so it always shows what the window below would.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace morvex {

class SkinFormSurface;
class XSharedMemorySurface;

// How the skinned window paints its controls (its FormPaint), through the painter given.
using SkinFormPaint = std::function<void(QPainter& Canvas)>;

// The pixels PaintForm paints in Box (window coordinates), through Painter: a painter on a
// picture of Box's size that draws window coordinates there, clipped to Box. Where no control
// paints, Background shows (the window's background colour, as on the window).
void PaintSkinBox(const SkinFormPaint& PaintForm, const QRect& Box, const QColor& Background, QPainter& Painter);

class SkinCanvasWindow : public QWidget {
public:
    SkinCanvasWindow(SkinFormSurface& Form, int ControlId, SkinFormPaint PaintForm);
    ~SkinCanvasWindow() override;

    int ControlId() const { return m_controlId; }
    // Takes the control's box from the loaded skin; the box is wanted while the control is
    // visible, and hidden at once when it is not.
    void Place();
    bool Wanted() const { return m_wanted; }
    // Shows the control's present pixels: at once, and only when they changed. The first call
    // for a wanted box shows the box.
    void ShowChanges();
    // Whether pixels go to the X server directly (false: through the toolkit).
    bool PutsDirectly() const;

protected:
    void changeEvent(QEvent* event) override;
    QPaintEngine* paintEngine() const override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A picture of the box with a painter kept open on it: opening a painter, its clip and
    // its state on every tick cost more than the box's painting itself.
    struct BoxPicture {
        QImage image;
        QPainter painter;
    };

    // Renders the box into the next picture; true when it differs from what is shown.
    bool RenderChanged();
    // The next picture is shown now: the pictures trade places.
    void Shown();
    BoxPicture& Next() { return m_pictures[m_next]; }
    bool Put(const QImage& Picture);
    void PaintThroughToolkit();
    // The box becomes a window over its control (on X11 a native one that shares memory with the
    // server), and its first paint shows the present pixels.
    void TakeOver();
    // The window's background colour: its palette's window colour in its present colour group.
    QColor BackgroundColour();

    SkinFormSurface& m_form;
    SkinFormPaint m_paintForm;
    int m_controlId;
    std::unique_ptr<XSharedMemorySurface> m_surface;
    // What the box shows and the picture a change is painted into, for the box at m_paintedBox;
    // m_shownValid is false while what shows there is not the box's own picture.
    std::array<BoxPicture, 2> m_pictures;
    size_t m_next = 0;
    bool m_wanted = false;
    bool m_shownValid = false;
    QRect m_paintedBox;
    QRegion m_whole;
    // The window's palette, taken again after each change of it (which reaches the box too).
    QPalette m_palette;
    bool m_paletteKnown = false;
};

} // namespace morvex
