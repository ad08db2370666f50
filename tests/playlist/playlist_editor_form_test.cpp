// The playlist window with the built-in skin: the list lies in the box inside the border pieces,
// so the window shows the skin's frame around it (a list over the whole window hides the frame),
// the list follows a resize, and an open button panel lies over the list.
#include "playlist/playlist_editor_form.h"

#include "core/settings_store.h"
#include "playlist/playlist_adding.h"
#include "playlist/playlist_row_painter.h"
#include "playlist/playlist_state.h"
#include "skin/builtin_resources.h"
#include "skin/default_skin_registration.h"
#include "skin/skin_control_table.h"
#include "skin/skin_geometry.h"
#include "skin/skin_loader.h"
#include "skin/skin_painter.h"
#include "skin/skin_parameters.h"
#include "skin/skin_text_settings.h"
#include "skin/skin_window_layout.h"
#include "skin/skinned_windows.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace morvex {
namespace {

class PlaylistWindow : public testing::Test {
protected:
    void SetUp() override
    {
        savedText = PlaylistTextSettings;
        savedParameters = SkinParameters;
        RegisterDefaultSkinResources();
        SetDefaultSettings();
        QString loaded;
        LoadSkin(QStringLiteral("Default"), loaded);
        ASSERT_TRUE(SkinLoaded);
        SkinnedWindowSet set;
        set.Playlist = &window;
        LayoutSkinnedWindows(set);
    }
    // The skin's text settings and parameters go back for the other tests of the program.
    void TearDown() override
    {
        SkinLoaded = false;
        PlaylistTextSettings = savedText;
        SkinParameters = savedParameters;
    }

    // Pixels of the shown window that differ from the expectation: the skin's own painting of
    // the window outside the list box, the list's empty background inside it.
    int WrongPixels()
    {
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage frame(window.size(), QImage::Format_RGB32);
        frame.fill(Qt::magenta);
        QPainter painter(&frame);
        painter.setFont(window.font());
        painter.setPen(window.palette().color(QPalette::WindowText));
        painter.setBackground(window.palette().window());
        PaintSkinForm(window.ControlSet, painter, window.size());
        painter.end();
        const QRect box = SkinInnerArea(swPlaylist, window.width(), window.height());
        const QRgb background = CurrentPlaylistRowStyle(window.ListView().font()).normalBackground.rgb();
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb expected = box.contains(x, y) ? background : frame.pixel(x, y);
                wrong += shown.pixel(x, y) != expected;
            }
        return wrong;
    }

    PlaylistTextSettingsRecord savedText;
    SkinParametersRecord savedParameters;
    test::TempProgramFolder program;
    test::UiRecorder ui;
    TPlaylistEditorForm window;
};

TEST_F(PlaylistWindow, ShowsTheSkinsFrameAroundTheList)
{
    window.resize(300, 130);
    window.show();
    // The built-in pieces: 12 on the left, 20 on the right, a title of 20, a bottom of 32.
    EXPECT_EQ(window.ScrollBox().geometry(), QRect(12, 20, 268, 78));
    EXPECT_EQ(window.ListView().geometry(), QRect(0, 0, 268, 78));
    EXPECT_EQ(WrongPixels(), 0);
    // The text windows under the list are written on the list's colour, not on a blank canvas.
    const QImage shown = window.grab().toImage();
    const SkinRect text = ControlWindowRect(LiveSkinLayout(), PlayListEditorForm_PLTextWindow2);
    EXPECT_EQ(shown.pixelColor(text.x + text.width - 1, text.y + text.height - 1),
              CurrentPlaylistRowStyle(window.ListView().font()).normalBackground);

    window.resize(350, 182);
    EXPECT_EQ(window.ScrollBox().geometry(), QRect(12, 20, 318, 130));
    EXPECT_EQ(window.ListView().size(), QSize(318, 130));
    EXPECT_EQ(WrongPixels(), 0);
}

TEST_F(PlaylistWindow, ButtonPanelOpensOverTheList)
{
    window.resize(300, 130);
    window.show();
    window.PanelForButtons->setGeometry(20, 40, 60, 30);
    window.PanelForButtons->show();
    QWidget* under = window.childAt(30, 50);
    EXPECT_TRUE(under == window.PanelForButtons || under == window.PanelForButtonsPaintBox);
}

// The Add Files dialog, noting the list's cursor while it is open and choosing one file that
// cannot be played.
class CursorNotingUi : public test::RecordingUiService {
public:
    explicit CursorNotingUi(QWidget& list) : m_list(list) {}
    std::optional<FileDialogResult> FileDialog(const FileDialogRequest& request) override
    {
        test::RecordingUiService::FileDialog(request);
        cursorInDialog = m_list.cursor().shape();
        FileDialogResult result;
        result.files = {QStringLiteral("/nowhere/notes.unplayable")};
        return result;
    }
    Qt::CursorShape cursorInDialog = Qt::BlankCursor;

private:
    QWidget& m_list;
};

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(PlaylistWindow, AddingFilesShowsTheBusyCursorAndRepaintsTheList)
{
    window.resize(300, 130);
    window.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    window.ListView().installEventFilter(&counter);
    auto service = std::make_unique<CursorNotingUi>(window.ListView());
    CursorNotingUi& ui = *service;
    ScopedUiService scoped(std::move(service));

    AddFilesToPlayListWithOpenDialog(PlayListBox());
    EXPECT_EQ(ui.cursorInDialog, Qt::WaitCursor);
    EXPECT_FALSE(window.ListView().testAttribute(Qt::WA_SetCursor)); // given back afterwards
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
}

} // namespace
} // namespace morvex
