// The settings on the windows from start to close and back: the program starts on a fresh
// folder, the user docks the equalizer by its title bar, resizes the playlist from its corner,
// sets sliders and a toggle with the mouse and closes; the settings file holds exactly that,
// and a second start puts every window and control back.
#include "core/ini_file.h"
#include "core/program_windows.h"
#include "engine/engine_registry.h"
#include "library/database_form.h"
#include "playlist/playlist_editor_form.h"
#include "program/program_body.h"
#include "skin/skin_control_table.h"
#include "skin/skin_geometry.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "windows/deck_form.h"
#include "windows/equalizer_form.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <gtest/gtest.h>

using namespace morvex;

namespace {

void Send(QWidget& window, QEvent::Type type, QPoint point, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(point), QPointF(window.mapToGlobal(point)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

// Press at `from`, move to `to`, release there (client points of the window as it was pressed).
void Drag(QWidget& window, QPoint from, QPoint to)
{
    Send(window, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Send(window, QEvent::MouseMove, to, Qt::LeftButton);
    Send(window, QEvent::MouseButtonRelease, to, {});
}

QPoint Inside(int id, double fx, double fy)
{
    const SkinRect r = ControlWindowRect(LiveSkinLayout(), id);
    return QPoint(r.x + int(r.width * fx), r.y + int(r.height * fy));
}

int Value(int id)
{
    return SkinControlTable[static_cast<size_t>(id)].Value;
}

// Under a real display (xvfb-run with QT_QPA_PLATFORM=xcb), MORVEX_SCREENSHOT names a PNG file
// that receives the part of the screen the given windows cover, with them on top.
void SaveScreenshotIfAsked(std::initializer_list<QWidget*> windows)
{
    const QString file = qEnvironmentVariable("MORVEX_SCREENSHOT");
    if (file.isEmpty())
        return;
    QRect area;
    for (QWidget* window : windows) {
        window->raise();
        area |= window->frameGeometry();
    }
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    area.adjust(-10, -10, 10, 10);
    QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(file);
}

void StartAndShow()
{
    InitialiseProgramModules();
    ClearAudioAPIRegistry(); // no engine: the first show says so and goes on
    StartProgram({});
    DeckForm->show(); // the first show: settings, skin, settings on the windows
}

} // namespace

TEST(SettingsRoundTrip, WindowsAndControlsComeBackWhereTheUserLeftThem)
{
    test::TempProgramFolder folder;
    test::UiRecorder ui;

    StartAndShow();
    ASSERT_TRUE(EqualizerForm->isVisible());
    EXPECT_EQ(DeckForm->pos(), QPoint(100, 170));
    EXPECT_EQ(EqualizerForm->geometry(), QRect(400, 170, 300, 130));
    EXPECT_EQ(PlaylistEditorForm->geometry(), QRect(100, 300, 300, 130));

    // The equalizer by its title bar to 10 and 12 pixels from the playlist's right and top
    // edges: it docks beside the playlist and under the main window's corner.
    const QPoint title(150, 7);
    const QPoint target = QPoint(410, 312) - EqualizerForm->pos() + title;
    Drag(*EqualizerForm, title, target);
    EXPECT_EQ(EqualizerForm->pos(), QPoint(400, 300));

    // The playlist 52 pixels taller from its corner: one step of 50, rounded to its 26-pixel
    // border pieces.
    const QPoint corner(300 - 15, 130 - 15);
    Send(*PlaylistEditorForm, QEvent::MouseButtonPress, corner, Qt::LeftButton);
    EXPECT_TRUE(PlaylistEditorForm->Resizing);
    Send(*PlaylistEditorForm, QEvent::MouseMove, corner + QPoint(0, 52), Qt::LeftButton);
    Send(*PlaylistEditorForm, QEvent::MouseButtonRelease, corner + QPoint(0, 52), {});
    EXPECT_EQ(PlaylistEditorForm->size(), QSize(300, 182));

    const QPoint volume = Inside(DeckForm_VolumeImage, 0.5, 0.25);
    Drag(*DeckForm, volume, volume);
    const QPoint band = Inside(EqualizerForm_EQBand1Image, 0.5, 0.25);
    Drag(*EqualizerForm, band, band);
    const QPoint repeat = Inside(DeckForm_RepeatButton, 0.5, 0.5);
    Drag(*DeckForm, repeat, repeat);
    const int volumeValue = Value(DeckForm_VolumeImage);
    const int bandValue = Value(EqualizerForm_EQBand1Image);
    EXPECT_NE(volumeValue, 78);
    EXPECT_NE(bandValue, 50);
    SaveScreenshotIfAsked({DeckForm, EqualizerForm, PlaylistEditorForm});

    DeckForm->close();
    FinishProgram();

    const IniFile ini(folder.File("morvex4.ini"));
    const auto read = [&](const char* key) { return ini.ReadString("Settings", key, "?"); };
    EXPECT_EQ(read("Options_DeckLeft"), "100");
    EXPECT_EQ(read("Options_DeckTop"), "170");
    EXPECT_EQ(read("Options_EQLeft"), "400");
    EXPECT_EQ(read("Options_EQTop"), "300");
    EXPECT_EQ(read("Options_PLWidth"), "300");
    EXPECT_EQ(read("Options_PLHeight"), "182");
    EXPECT_EQ(read("Options_VolumeButtonCurrValue"), QString::number(volumeValue));
    EXPECT_EQ(read("Options_EQBandButton1CurrValue"), QString::number(bandValue));
    EXPECT_EQ(read("Options_RepeatButtonState"), "1");
    EXPECT_EQ(read("Options_ShuffleButtonState"), "0");

    StartAndShow();
    EXPECT_EQ(EqualizerForm->geometry(), QRect(400, 300, 300, 130));
    EXPECT_EQ(PlaylistEditorForm->geometry(), QRect(100, 300, 300, 182));
    EXPECT_EQ(Value(DeckForm_VolumeImage), volumeValue);
    EXPECT_EQ(Value(EqualizerForm_EQBand1Image), bandValue);
    EXPECT_EQ(SkinControlTable[DeckForm_RepeatButton].ToggleState, meMouseClicked);
    DeckForm->close();
    FinishProgram();
}
