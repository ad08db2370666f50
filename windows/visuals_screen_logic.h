// What the visuals screen, the full-screen bar and the small information windows do, as plain
// functions the thin window classes call: starting and stopping the chosen visualisation
// plug-in, where the picture lies inside the skin, the full-screen bar's place and when it
// shows, and the fixed texts.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

class QWidget;

namespace morvex {

// Starts the plug-in of the settings (Options_VisExCurrentPluginName, inside "visplugins"),
// drawing on PaintBox. Gives the plug-in's name, or empty when none was loaded.
QString StartSelectedVisPlugin(QWidget& PaintBox);
// Stops it; PaintBox's hint is no longer shown.
void StopSelectedVisPlugin(QWidget& PaintBox);

// The drawing panel's place in a window of WindowSize: the whole window in full screen,
// otherwise inside the skin's left, title, right and bottom borders (visuals screen controls).
QRect VisualsDrawingPanelRect(bool FullScreen, QSize WindowSize);
// Asks the running plug-in to draw at PanelSize from its next frame on.
void RequestVisPictureSize(QSize PanelSize);

// The full-screen bar: horizontally centred, its bottom 2 pixels above the screen's bottom.
QPoint FullScreenBarPosition(const QRect& Screen, QSize Bar);
// Whether the bar belongs on screen with the pointer at global height PointerY: below the
// bar's top it shows, anywhere above it hides.
bool FullScreenBarWanted(int PointerY, const QRect& Screen, QSize Bar);

// The size of the skinned full-screen bar (its main image).
QSize FullScreenBarSize();

// Texts of the splash window's label and of the system information values (CPU, operating
// system, total and free physical memory).
QString SplashScreenLabelText();
std::array<QString, 4> GetSystemInfoText();

// Keeps the visualisation host told whether the program's main window is shown (no frames are
// drawn while it is hidden, for example in the tray).
class MainWindowVisibilityWatch : public QObject {
public:
    // Watches Window (which may be null: then the main window counts as shown).
    explicit MainWindowVisibilityWatch(QWidget* Window, QObject* Parent = nullptr);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

} // namespace morvex
