// A collection's formats reaching the playlist (add-files dialog, folder walk) and played by
// the play routine, damaged files among them.
#include "collection_fixture.h"

#include "core/settings_records.h"
#include "playlist/playlist_adding.h"
#include "tests/playlist/play_routine_playback_fixture.h"

namespace morvex::test {
namespace {

class CollectionPlayback : public PlayRoutinePlaybackFixture<CollectionEngineTest> {
protected:
    // Damaged files: the signature of the format followed by bytes that are no audio.
    QString MakeDamaged(const QString& name, const QByteArray& signature)
    {
        const QString path = folder.File(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(signature + QByteArray(3000, '\x5a'));
        return path;
    }

    // A good file spoilt: cut after its first half, or its second quarter overwritten.
    enum class Spoil { Cut, Garble };
    QString MakeSpoilt(const CollectionFile& kind, const QString& name, Spoil spoil)
    {
        QFile source(Make(kind));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll();
        if (spoil == Spoil::Cut)
            bytes.truncate(bytes.size() / 2);
        else
            bytes.replace(bytes.size() / 4, bytes.size() / 4, QByteArray(bytes.size() / 4, '\x5a'));
        const QString path = folder.File(name);
        QFile spoilt(path);
        EXPECT_TRUE(spoilt.open(QIODevice::WriteOnly));
        spoilt.write(bytes);
        return path;
    }

    void Append(const QString& path)
    {
        TPlayListBoxItem item;
        item.FullPathAndFilename = path;
        list.Append(item);
    }
};

const QByteArray kFlacSignature("fLaC\0\0\0\x22", 8);
const QByteArray kMp4Signature(
    "\0\0\0\x18"
    "ftypM4A \0\0\0\0M4A mp42",
    24);
const QByteArray kOggSignature("OggS\0\x02\0\0\0\0\0\0\0\0", 14);

TEST_F(CollectionPlayback, EveryFormatPlaysThroughThePlayRoutine)
{
    QStringList names;
    for (const CollectionFile& file : CollectionFiles()) {
        Append(Make(file, 1.0));
        names << QFileInfo(file.name).baseName();
    }
    EXPECT_EQ(PlayThrough(20), names);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(CollectionPlayback, DamagedFilesAreSkippedAndSpoiltOnesPlayWhatIsLeft)
{
    // Cut in half, a FLAC file still has frames to play; an MPEG-4 file has lost its index
    // (written at the end) and an Ogg Opus file its last page, which FFmpeg needs to open it.
    // Overwritten in the middle, each plays around the damage to its end.
    Options_PlaylistHaltOnDefectiveFile.Value = false;
    Append(Make(CollectionFiles()[0], 1.0));
    Append(MakeDamaged("broken.flac", kFlacSignature));
    Append(MakeDamaged("broken.m4a", kMp4Signature));
    Append(MakeDamaged("broken.opus", kOggSignature));
    Append(MakeSpoilt(CollectionFiles()[2], "cut aac.m4a", Spoil::Cut));
    Append(MakeSpoilt(CollectionFiles()[0], "cut flac.flac", Spoil::Cut));
    Append(MakeSpoilt(CollectionFiles()[1], "cut opus.opus", Spoil::Cut));
    Append(MakeSpoilt(CollectionFiles()[0], "garbled flac.flac", Spoil::Garble));
    Append(MakeSpoilt(CollectionFiles()[2], "garbled aac.m4a", Spoil::Garble));
    Append(MakeSpoilt(CollectionFiles()[1], "garbled opus.opus", Spoil::Garble));
    EXPECT_EQ(PlayThrough(20), (QStringList{"flac song", "cut flac", "garbled flac", "garbled aac", "garbled opus"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(CollectionPlayback, DamagedFilesStopWithTheMessageOfADamagedMp3)
{
    Options_PlaylistHaltOnDefectiveFile.Value = true;
    const QString mp3 = MakeDamaged("broken.mp3", QByteArray("ID3\x03\0\0\0\0\0\0", 10));
    Append(mp3);
    PlaySong(list, MORVEX_AUDIOVIDEO_API_ofPlayCurrentSong);
    ASSERT_EQ(ui->messages.size(), 1u);
    const QString mp3Message = ui->messages[0].text;
    ASSERT_FALSE(mp3Message.isEmpty());

    struct Case {
        const char* name;
        QByteArray signature;
    } cases[] = {{"broken.flac", kFlacSignature}, {"broken.m4a", kMp4Signature}, {"broken.opus", kOggSignature}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        ui->messages.clear();
        Append(MakeDamaged(c.name, c.signature));
        PlaySong(list, MORVEX_AUDIOVIDEO_API_ofPlayCurrentSong);
        EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psStopped);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, mp3Message);
    }
}

TEST_F(CollectionPlayback, AddFilesDialogAndFolderWalkTakeTheCollection)
{
    QStringList paths;
    for (const CollectionFile& file : CollectionFiles())
        paths << Make(file, 0.2);
    QFile notes(folder.File("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();

    // Names typed or picked in the add-files dialog.
    ui->fileAnswers.push_back(FileDialogResult{paths + QStringList{notes.fileName()}, 1});
    AddFilesToPlayListWithOpenDialog(list);
    ASSERT_EQ(ui->fileDialogs.size(), 1u);
    EXPECT_TRUE(ui->fileDialogs[0].filter.startsWith("All supported files|"));
    ASSERT_EQ(list.Count(), paths.size());
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_EQ(list.Item(i).FullPathAndFilename, paths[i]);

    // The folder walk (add-folder and drag and drop of a folder) finds every one of them.
    PlaylistModel walked;
    AddDroppedFiles(walked, {folder.Path()});
    QStringList found;
    for (int i = 0; i < walked.Count(); ++i)
        found << walked.Item(i).FullPathAndFilename;
    found.sort();
    paths.sort();
    EXPECT_EQ(found, paths);
}

} // namespace
} // namespace morvex::test
