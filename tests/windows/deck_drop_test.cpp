// Files dropped on the main window or the playlist window and files named on the command line:
// a folder brings its supported files, a compressed skin is installed and loaded as the skin,
// and a command-line name is resolved against the file system.
#include "tests/windows/deck_form_fixture.h"

#include "engine/supported_file_types.h"
#include "playlist/playlist_editor_form.h"
#include "playlist/playlist_state.h"
#include "skin/builtin_resources.h"
#include "skin/default_skin_registration.h"
#include "skin/skin_files.h"
#include "tests/support/test_files.h"
#include "tests/support/test_input_plugins.h"
#include "tests/support/zip_writer.h"
#include "windows/command_line_file.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

using namespace morvex;
using morvex::test::DeckFormTest;
using morvex::test::WriteAll;

namespace {

QStringList Rows()
{
    QStringList rows;
    for (int row = 0; row < PlayListBox().Count(); ++row)
        rows << PlayListBox().Item(row).FullPathAndFilename;
    return rows;
}

// Drops the files on the window as the desktop does.
void Drop(QWidget& window, const QStringList& files)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
}

} // namespace

class DeckDrop : public DeckFormTest {
protected:
    void SetUp() override
    {
        DeckFormTest::SetUp();
        RegisterBuiltInStreamTypes();
        PlayListBox().Clear();
    }
    void TearDown() override
    {
        PlayListBox().Clear();
        ClearSupportedFileTypes();
        Options_PlaylistAddSubDirectories.Value = Options_PlaylistAddSubDirectories.Default;
        Options_SkinToBeLoaded.Value = Options_SkinToBeLoaded.Default;
        DeckFormTest::TearDown();
    }
    QString Touch(const QString& relative)
    {
        const QString path = folder.File(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        WriteAll(path, "x");
        return path;
    }
};

TEST_F(DeckDrop, AFolderBringsItsSupportedFilesOnEitherWindow)
{
    const QString top = Touch("music/a.mp3");
    Touch("music/notes.txt");
    const QString deep = Touch("music/sub/b.mp3");
    const QString loose = Touch("single.ogg");

    for (bool recursive : {false, true}) {
        SCOPED_TRACE(recursive ? "with sub-folders" : "top folder only");
        Options_PlaylistAddSubDirectories.Value = recursive;
        PlayListBox().Clear();
        Drop(*DeckForm, {folder.File("music"), loose});
        EXPECT_EQ(Rows(), recursive ? QStringList({top, deep, loose}) : QStringList({top, loose}));
    }

    // The playlist window's drops take the same way.
    ProgramWindows().CreateForm(PlaylistEditorForm);
    PlayListBox().Clear();
    Drop(*PlaylistEditorForm, {folder.File("music")});
    EXPECT_EQ(Rows(), QStringList({top, deep}));
}

TEST_F(DeckDrop, ACompressedSkinIsInstalledAndLoadedAsTheSkin)
{
    test::TestInputPlugins plugins({"testzip"});
    ASSERT_TRUE(plugins.Loaded());
    RegisterDefaultSkinResources();
    // The built-in skin's own files, packed as a compressed skin.
    std::vector<test::ZipMember> members;
    for (const BuiltInResourceEntry& entry : BuiltInResources())
        members.push_back(test::ZipFile(entry.name + u'.' + entry.type.toLower(), entry.bytes));
    const QString skin = folder.File("downloads/Dropped.vxs");
    QDir().mkpath(folder.File("downloads"));
    ASSERT_TRUE(test::WriteZip(skin, members));
    SkinLoaded = false;

    Drop(*DeckForm, {skin});

    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder.File("skins/Dropped.vxs")));
    EXPECT_EQ(Options_SkinToBeLoaded.Value, "skins/Dropped.vxs");
    EXPECT_EQ(CurrentSkinType, VelmoraAudioPlayerCompressedSkinType);
    EXPECT_TRUE(SkinLoaded);
    EXPECT_TRUE(ui->messages.empty()) << ui->MessageTexts().join('|').toStdString();
}

// Command-line names reach the playlist absolute (the start's folder was put before a relative
// one while the argument's bytes were at hand): a name is resolved against the file system, one
// naming no file adds nothing, and an address is kept whole.
TEST_F(DeckDrop, CommandLineNamesAreResolvedAgainstTheFileSystemAndAddressesKeptWhole)
{
    const QString song = Touch("music/c.mp3");
    OpenCommandLineFile(song);
    OpenCommandLineFile(folder.File("music/gone.mp3"));
    OpenCommandLineFile("http://radio.example/stream.mp3");
    EXPECT_EQ(Rows(), QStringList({song, "http://radio.example/stream.mp3"}));
}
