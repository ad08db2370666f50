// Album artwork files: their base name, which spelling is found, loading with the default
// picture, and installing a chosen or dropped picture (refused types, replacing, names from
// tags that would leave the folder).
#include "library/cd_artwork.h"

#include "cddb/cd_entry_edit_form.h"

#include "plugins/now_playing_record.h"

#include "tests/support/recording_ui_service.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace morvex::test {
namespace {

struct CDArtwork : ::testing::Test {
    QTemporaryDir dir;
    QString music = dir.filePath("music/");
    QString song = music + "x.mp3";
    QString saved = DefaultArtworkFileName;

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(music)); }
    void TearDown() override { DefaultArtworkFileName = saved; }

    // A picture of one colour; the colour tells which file was shown.
    void Picture(const QString& path, Qt::GlobalColor colour, const char* format = "PNG")
    {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, format)) << path.toStdString();
    }
    static QColor Shown(const QLabel& label) { return label.pixmap().toImage().pixelColor(0, 0); }
};

TEST_F(CDArtwork, BaseNameAndTheSpellingFound)
{
    struct Case {
        QString file, artist, album, base;
    } cases[] = {
        {"/music/x.mp3", "Band", "Live", "/music/Band - Live"},
        {"/music/x.mp3", "Band", "", "/music/x"},
        {"/music.d/x", "", "Live", "/music.d/x"},
        {"/cdartwork/", "AC/DC", "..", "/cdartwork/AC_DC - __"}, // names stay inside the folder
        {"/cdartwork/", "../../etc", "x", "/cdartwork/.._.._etc - x"},
    };
    for (const Case& c : cases) {
        QString base;
        MakeArtworkBaseName(c.file, c.artist, c.album, base);
        EXPECT_EQ(base, c.base) << c.file.toStdString();
    }

    QString found;
    FindArtworkFile(song, "Band", "Live", found);
    EXPECT_EQ(found, "");
    Picture(music + "Band - Live.png", Qt::red);
    FindArtworkFile(song, "Band", "Live", found);
    EXPECT_EQ(found, music + "Band - Live.png");
    Picture(music + "Band - Live.jpg", Qt::green, "JPG");
    Picture(music + "Band - Live.JPG", Qt::blue, "JPG");
    FindArtworkFile(song, "Band", "Live", found);
    EXPECT_EQ(found, music + "Band - Live.JPG"); // .jpg before .png, upper case over lower
    QFile::remove(music + "Band - Live.jpg");
    QFile::remove(music + "Band - Live.JPG");
    QFile::remove(music + "Band - Live.png");
    Picture(music + "Band - Live.Bmp", Qt::red);
    Picture(music + "Band - Live.pNg", Qt::red);
    FindArtworkFile(song, "Band", "Live", found);
    EXPECT_EQ(found, music + "Band - Live.pNg"); // a mixed spelling, in the extensions' order

    for (const char* name : {"a.jpg", "a.PNG", "a.Bmp"})
        EXPECT_TRUE(IsArtworkExtension(name)) << name;
    for (const char* name : {"a.gif", "a", "jpg", "a.jpeg"})
        EXPECT_FALSE(IsArtworkExtension(name)) << name;
}

TEST_F(CDArtwork, ShownPictureOrTheDefault)
{
    // A fresh program folder has no default picture: the first entry without artwork writes it.
    DefaultArtworkFileName = dir.filePath("cdartwork/NoArtworkSelected.bmp");
    ASSERT_FALSE(QFileInfo::exists(DefaultArtworkFileName));
    QLabel label;
    label.setFixedSize(200, 200);
    EXPECT_FALSE(ShowArtwork(song, "Band", "Live", &label));
    EXPECT_EQ(label.pixmap().size(), QSize(200, 200)); // the default picture
    QImage image;
    ASSERT_TRUE(image.load(DefaultArtworkFileName));
    const QByteArray first = ReadAll(DefaultArtworkFileName);
    EnsureDefaultArtworkFile(DefaultArtworkFileName); // an existing file is left alone
    EXPECT_EQ(ReadAll(DefaultArtworkFileName), first);
    // Nor is a default picture the user put there in its place.
    Picture(DefaultArtworkFileName, Qt::blue, "BMP");
    EXPECT_FALSE(ShowArtwork(song, "Band", "Live", &label));
    EXPECT_EQ(Shown(label), QColor(Qt::blue));
    Picture(music + "Band - Live.png", Qt::red);
    EXPECT_TRUE(ShowArtwork(song, "Band", "Live", &label));
    EXPECT_EQ(Shown(label), QColor(Qt::red));

    // A picture that cannot be read leaves the image empty.
    WriteAll(music + "Band - Live.jpg", "not a picture");
    EXPECT_TRUE(ShowArtwork(song, "Band", "Live", &label));
    EXPECT_TRUE(label.pixmap().isNull());
}

TEST_F(CDArtwork, InstallingAPicture)
{
    UiRecorder ui;
    DefaultArtworkFileName.clear();
    QLabel label;
    const QString source = dir.filePath("cover.Png");
    Picture(source, Qt::red);

    // Another type is refused.
    WriteAll(dir.filePath("cover.GIF"), "GIF89a");
    InstallArtwork(song, "Band", "Live", &label, dir.filePath("cover.GIF"), false);
    EXPECT_EQ(ui->MessageTexts(), QStringList({"Unsupported artwork file type"}));
    EXPECT_TRUE(QDir(music).entryList(QDir::Files).isEmpty());

    // Dropped: copied under the entry's name with the source's extension as written.
    ui->messages.clear();
    InstallArtwork(song, "Band", "Live", &label, source, false);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(ReadAll(music + "Band - Live.Png"), ReadAll(source));
    EXPECT_EQ(Shown(label), QColor(Qt::red));

    // Chosen in the dialog: other.png goes to "Band - Live.png" (the ".Png" one differs in case).
    const QString other = dir.filePath("other.png");
    Picture(other, Qt::blue);
    ui->fileAnswers = {FileDialogResult{{other}, 1}};
    InstallArtwork(song, "Band", "Live", &label, QString(), true);
    ASSERT_EQ(ui->fileDialogs.size(), 1u);
    EXPECT_EQ(ui->fileDialogs[0].initialDir, music);
    EXPECT_EQ(ui->fileDialogs[0].filterIndex, 1);
    EXPECT_TRUE(ui->fileDialogs[0].filter.startsWith("All supported image files (*.jpg;*.png;*.bmp)|"));
    EXPECT_EQ(ReadAll(music + "Band - Live.png"), ReadAll(other));
    EXPECT_TRUE(ui->messages.empty());

    // Onto an existing file: replaced only on Yes; the picture is shown again either way.
    Picture(other, Qt::green);
    ui->fileAnswers = {FileDialogResult{{other}, 1}, FileDialogResult{{other}, 1}, std::nullopt};
    ui->messageAnswers = {mbNo, mbYes};
    label.clear();
    InstallArtwork(song, "Band", "Live", &label, QString(), true); // declined
    EXPECT_EQ(ui->MessageTexts(),
              QStringList({"Artwork File " + music + "Band - Live.png exists\rWould you like to replace it?"}));
    EXPECT_FALSE(label.pixmap().isNull());
    EXPECT_NE(ReadAll(music + "Band - Live.png"), ReadAll(other));
    InstallArtwork(song, "Band", "Live", &label, QString(), true); // accepted
    EXPECT_EQ(ReadAll(music + "Band - Live.png"), ReadAll(other));

    // A cancelled dialog does nothing; a copy that fails says so.
    const size_t before = ui->messages.size();
    InstallArtwork(song, "Band", "Live", &label, QString(), true);
    EXPECT_EQ(ui->messages.size(), before);
    InstallArtwork(dir.filePath("gone/x.mp3"), "Band", "Live", &label, source, false);
    EXPECT_EQ(ui->MessageTexts().last(), "Installation of Artwork Image:\r" + source + "\rFailed");
}

// A replacement whose copy fails leaves the old picture whole (here the source cannot be read:
// it is a folder named like a picture).
TEST_F(CDArtwork, FailedReplacementKeepsTheOldPicture)
{
    UiRecorder ui;
    DefaultArtworkFileName.clear();
    QLabel label;
    Picture(music + "Band - Live.png", Qt::red);
    const QByteArray old = ReadAll(music + "Band - Live.png");
    const QString broken = dir.filePath("broken.png");
    ASSERT_TRUE(QDir().mkpath(broken));
    ui->messageAnswers = {mbYes};
    InstallArtwork(song, "Band", "Live", &label, broken, false);
    EXPECT_EQ(ui->MessageTexts().last(), "Installation of Artwork Image:\r" + broken + "\rFailed");
    EXPECT_EQ(ReadAll(music + "Band - Live.png"), old);
    EXPECT_EQ(Shown(label), QColor(Qt::red));
    EXPECT_EQ(QDir(music).entryList(QDir::Files), QStringList({"Band - Live.png"})); // no temporary left
}

// A wide picture fills the width of the CD editor's 200 x 200 artwork frame and keeps its
// proportions on screen.
TEST_F(CDArtwork, ShownPictureKeepsItsProportions)
{
    DefaultArtworkFileName.clear();
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(music + "Band - Live.png"));
    TCDEntryEditForm editor;
    QLabel* frame = editor.CDAlbumArtworkImage;
    ASSERT_TRUE(ShowArtwork(song, "Band", "Live", frame));
    const QImage drawn = frame->grab().toImage();
    EXPECT_EQ(drawn.pixelColor(100, 100), QColor(Qt::red));
    EXPECT_NE(drawn.pixelColor(100, 20), QColor(Qt::red)); // above the picture: no stretched red
}

// Every install that gets as far as a picture file asks the now-playing record to empty itself,
// whether or not the picture was copied; one refused or cancelled before that leaves it alone.
TEST_F(CDArtwork, InstallingAsksTheNowPlayingRecordToClear)
{
    UiRecorder ui;
    DefaultArtworkFileName.clear();
    const bool savedRequest = PlayerApiShare.ShareClearRequest;
    QLabel label;
    const QString source = dir.filePath("cover.png");
    Picture(source, Qt::red);
    WriteAll(dir.filePath("cover.gif"), "GIF89a");
    ui->messageAnswers = {mbNo};

    struct Case {
        const char* what;
        QString song;
        QString dropped; // empty: the file dialog, which is cancelled
        bool clears;
    };
    const Case cases[] = {
        {"another type is refused", song, dir.filePath("cover.gif"), false},
        {"the dialog is cancelled", song, QString(), false},
        {"copied", song, source, true},
        {"replacing declined", song, source, true},
        {"the copy fails", dir.filePath("gone/x.mp3"), source, true},
    };
    for (const Case& c : cases) {
        PlayerApiShare.ShareClearRequest = false;
        InstallArtwork(c.song, "Band", "Live", &label, c.dropped, c.dropped.isEmpty());
        EXPECT_EQ(PlayerApiShare.ShareClearRequest, c.clears) << c.what;
    }
    EXPECT_EQ(ui->MessageTexts().size(), 3); // refused, the replace question, the failure
    PlayerApiShare.ShareClearRequest = savedRequest;
}

} // namespace
} // namespace morvex::test
