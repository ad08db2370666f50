// File information with the real engine on the null device: the tag dialog's pages for a
// tagged MP3 and Ogg made here, a tracker module and a loopback station, "Update Playlist"
// refreshing the row; and a disc image's CD lookup against a loopback freedb server: no match
// (editor, submission checked byte for byte), several matches (chooser), one match (rows named,
// entry stored), and the same disc again from the local CD database without a request; its
// entry edited and resubmitted (an emptied title, a silent server and the wait's Cancel).
#include "library/file_information.h"

#include "cddb/cd_entry_edit_form.h"
#include "cddb/cddb_dialog_callbacks.h"
#include "cddb/cddb_multiple_matches_form.h"
#include "cddb/freedb_interface_form.h"
#include "cddb/freedb_servers.h"
#include "cddb/xmcd_text.h"
#include "core/settings_records.h"
#include "core/settings_store.h"
#include "library/tag_dialog_form.h"
#include "platform/bass/cd_drives.h"
#include "playlist/playlist_adding.h"
#include "playlist/playlist_cd_lookup.h"
#include "tests/cddb/freedb_test_server.h"
#include "tests/engine/bass_engine_fixture.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/platform/bass/cd_image_fixture.h"
#include "tests/playlist/tagged_files.h"
#include "tests/support/clicking.h"
#include "tests/support/dialog_pictures.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/test_files.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <memory>
#include <optional>

namespace morvex::test {
namespace {

class FileInformation : public BassEngineTest {
protected:
    void SetUp() override
    {
        BassEngineTest::SetUp();
        ASSERT_TRUE(Load());
        ui->messages.clear();
        SetDefaultSettings();
        tagDialog = std::make_unique<TTAGDialogForm>();
        TAGDialogForm = tagDialog.get();
    }
    void TearDown() override
    {
        TAGDialogForm = nullptr;
        tagDialog.reset();
        BassEngineTest::TearDown();
    }

    // Shows the row's information; the dialog's texts as the handler saw them.
    void Show(int row, const std::function<int(TTAGDialogForm&)>& handler)
    {
        ui->modalHandler = [&](QDialog& dialog) { return handler(static_cast<TTAGDialogForm&>(dialog)); };
        ShowFileInfo(list, row, list.Item(row).FullPathAndFilename, true, false, QString());
    }

    PlaylistModel list;
    std::unique_ptr<TTAGDialogForm> tagDialog;
};

TEST_F(FileInformation, TagDialogPagesAndUpdatePlaylist)
{
    const QString mp3 = folder.File("a.mp3");
    const QString ogg = folder.File("b.ogg");
    if (!WriteEncoded(mp3.toStdString(), "libmp3lame", 44100, 2, 44100, Sine(440, 44100, 0.3))
        || !WriteEncoded(ogg.toStdString(), "libvorbis", 44100, 2, 44100, Sine(440, 44100, 0.3)))
        GTEST_SKIP() << "no MP3 or Vorbis encoder";
    ASSERT_TRUE(WriteTags(mp3, {"Mp3 Artist", "Mp3 Title", "Mp3 Album", "2001", "Jazz", "7"}));
    ASSERT_TRUE(WriteTags(ogg, {"Ogg Artist", "", "Ogg Album", "1999", "Folk", "7/12"}));
    const QString module = folder.File("tune.xm");
    WriteFile(module.toStdString(), MakeXm("Module Title", {"Bass drum", "Lead"}));
    for (const QString& path : {mp3, ogg, module}) {
        TPlayListBoxItem item;
        item.FullPathAndFilename = path;
        item.TitleName = "Old";
        list.Append(item);
    }

    // The dialog has its controls from its first use on, not from its making.
    EXPECT_EQ(tagDialog->PageControl1, nullptr);
    EXPECT_TRUE(tagDialog->findChildren<QLineEdit*>().isEmpty());

    // The MP3's file tags; "Close" leaves the row as it was.
    QStringList texts;
    Show(0, [&](TTAGDialogForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Tag Editor");
        EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.ID3TagTabSheet);
        EXPECT_EQ(dialog.PageControl1->tabText(0), "File Tags");
        texts = {dialog.TitleLabeledEdit->text(),   dialog.ArtistLabeledEdit->text(),  dialog.AlbumLabeledEdit->text(),
                 dialog.TrackLabeledEdit->text(),   dialog.YearLabeledEdit->text(),    dialog.GenreLabeledEdit->text(),
                 dialog.EncoderLabeledEdit->text(), dialog.FilenameLabeledEdit->text()};
        EXPECT_EQ(dialog.ArtworkArtist, "Mp3 Artist");
        EXPECT_EQ(dialog.ArtworkAlbum, "Mp3 Album");
        dialog.CloseButton->click();
        return dialog.result();
    });
    EXPECT_EQ(texts, QStringList({"Mp3 Title", "Mp3 Artist", "Mp3 Album", "7", "2001", "Jazz", "", mp3}));
    EXPECT_EQ(list.Item(0).TitleName, "Old");

    // "Update Playlist" refreshes tags, length, size and date; a track "7/12" is no number.
    for (int row : {0, 1}) {
        Show(row, [](TTAGDialogForm& dialog) {
            dialog.UpdatePlaylistButton->click();
            return dialog.result();
        });
    }
    EXPECT_EQ(list.Item(0).TitleName, "Mp3 Title");
    EXPECT_EQ(list.Item(0).TitleCDIndex, 7);
    EXPECT_EQ(list.Item(0).FilePlaybackLength, 1);
    EXPECT_EQ(list.Item(0).FileSize, QFileInfo(mp3).size());
    EXPECT_EQ(list.Item(1).TitleName, "B"); // no title tag: the display title of the name
    EXPECT_EQ(list.Item(1).ArtistName, "Ogg Artist");
    EXPECT_EQ(list.Item(1).TitleCDIndex, 0);
    EXPECT_EQ(list.TotalSeconds(), 2);

    // A module's texts on the music page.
    QStringList instruments;
    Show(2, [&](TTAGDialogForm& dialog) {
        EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.InputMusicTabSheet);
        texts = {dialog.MusicLabeledEdit->text(), dialog.TitleLabeledEdit->text()};
        for (int i = 0; i < dialog.MusicInstrumentsListBox->count(); ++i)
            instruments << dialog.MusicInstrumentsListBox->item(i)->text();
        return int(TTAGDialogForm::mrClose);
    });
    EXPECT_EQ(texts, QStringList({"Module Title", ""}));
    EXPECT_EQ(instruments, QStringList({"1 Bass drum", "2 Lead"}));

    // The station being played shows its data; another address shows nothing.
    LoopbackHttpServer server;
    ASSERT_TRUE(
        WriteEncoded(folder.File("radio.mp3").toStdString(), "libmp3lame", 44100, 2, 4 * 44100, Sine(440, 44100, 0.5)));
    const QByteArray body = ReadAll(folder.File("radio.mp3"));
    server.Serve("/radio.mp3", {200, body, "Content-Type: audio/mpeg\r\nicy-name: Test Radio\r\nicy-genre: Jazz\r\n"});
    const QString address = server.Url("/radio.mp3");
    MORVEX_AUDIOVIDEO_API_CurrentFileName = address;
    ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    for (const QString& url : {address, server.Url("/other.mp3")}) {
        TPlayListBoxItem item;
        item.FullPathAndFilename = url;
        list.Append(item);
        Show(list.Count() - 1, [&](TTAGDialogForm& dialog) {
            EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.InputURLTabSheet);
            texts = {dialog.ServerNameLabeledEdit->text(), dialog.ServerGenreLabeledEdit->text()};
            return int(TTAGDialogForm::mrClose);
        });
        if (url == address)
            EXPECT_EQ(texts, QStringList({"Test Radio", "Jazz"}));
        else
            EXPECT_EQ(texts, QStringList({"", ""}));
    }
    MORVEX_AUDIOVIDEO_API_Stop();
}

// The CD lookup of a disc image against a loopback freedb server.
class DiscLookup : public FileInformation {
protected:
    void SetUp() override
    {
        FileInformation::SetUp();
        ASSERT_GE(bass::cd::RegisterImage(QFile::encodeName(image.CuePath()).toStdString()), 0);
        freedbForm = std::make_unique<TFreeDBInterfaceForm>();
        FreeDBInterfaceForm = freedbForm.get();
        InstallCDDBDialogs();
        Options_UsefreedbSupportState.Value = true;
        Options_freedbUserEmail.Value = "listener@example.org";
        freedbServers = {};
        freedbServers.Count = 1;
        TCDDBConnect probe;
        server.Connect(probe);
        SetServerVariablesFromString(freedbServers.Servers[0],
                                     probe.ServerAddress + " http 80 /~cddb/cddb.cgi N000.00 W000.00 Loopback");
        Options_freedbLastUsedServer.Value = 0;
        MORVEX_AUDIOVIDEO_API_CDTrackFileName = image.CuePath() + "/Track00.CDA";
        MORVEX_AUDIOVIDEO_API_GetCDDiscID();
        discId = MORVEX_AUDIOVIDEO_API_CDDiscID;
        query = MORVEX_AUDIOVIDEO_API_CDDBQuery;
        ASSERT_FALSE(discId.isEmpty());
        ASSERT_EQ(query.split(' ').size(), 6); // id, 3 tracks, 3 offsets, seconds
        AddCDTracksOfFolder(image.CuePath(), names);
        ASSERT_EQ(names.size(), 2);
    }
    void TearDown() override
    {
        CDDBDialogCallbacks = {};
        FreeDBInterfaceForm = nullptr;
        freedbForm.reset();
        freedbServers = {};
        FileInformation::TearDown();
    }

    // Adds the disc's tracks to an empty list, answering the dialogs as given.
    void AddDisc(const std::function<int(QDialog&)>& editorOrChooser)
    {
        list.Clear();
        ui->modalHandler = [&](QDialog& dialog) {
            if (&dialog == FreeDBInterfaceForm) {
                FreeDBInterfaceForm->SearchfreedbButton->click();
                return dialog.result();
            }
            return editorOrChooser(dialog);
        };
        ProccessAddedFiles(list, names, true);
        ASSERT_EQ(list.Count(), 2);
    }
    QString Stored(const QString& category) const { return folder.File("localcddatabase/" + category + "/" + discId); }
    // Stores this disc under "misc" as an earlier run did: its offsets, revision 2, then Entry's
    // lines (DTITLE on). The bytes stored.
    QByteArray StoreInMisc(const QString& entry) const
    {
        const QStringList words = query.split(' '); // id, 3 tracks, 3 offsets, seconds
        const QByteArray text =
            ("# xmcd\n#\n# Track frame offsets:\n# " + words.mid(2, 3).join("\n# ")
             + "\n#\n# Disc length: " + words.value(5)
             + " seconds\n#\n# Revision: 2\n# Submitted via: Tool 1.0\n#\nDISCID=" + discId + "\n" + entry)
                .toUtf8();
        EXPECT_TRUE(QDir().mkpath(folder.File("localcddatabase/misc")));
        WriteAll(Stored("misc"), text);
        return text;
    }

    CdImageFixture image;
    Gate gate; // outlives the server's thread, which may be waiting on it
    FreedbTestServer server;
    std::unique_ptr<TFreeDBInterfaceForm> freedbForm;
    QString discId, query;
    QStringList names;
};

TEST_F(DiscLookup, NoMatchIsEditedSubmittedAndStored)
{
    server.Reply("cddb+query", "202 No match for disc ID " + discId.toLatin1() + ".\r\n");
    server.ReplyToSubmissions("200 OK, submission has been sent.\r\n");
    AddDisc([](QDialog& dialog) {
        auto& editor = dynamic_cast<TCDEntryEditForm&>(dialog);
        EXPECT_EQ(editor.CDTitleEdit->text(), "Unknown Title");
        EXPECT_EQ(editor.TracksGrid->rowCount(), 4); // two audio tracks and the data track
        editor.ArtistTitleEdit->setText("Image Artist");
        editor.CDTitleEdit->setText("Image Album");
        editor.ComboBox1->setCurrentText("rock");
        editor.CDYearEdit->setText("2004");
        editor.CDGenreEdit->setText("Rock");
        editor.TracksGrid->item(1, 1)->setText("Opening");
        editor.TracksGrid->item(2, 1)->setText("Closing");
        editor.TracksGrid->item(3, 1)->setText("Data");
        editor.ExtendedCDInfoMemo->setPlainText("Made by a test\\with a backslash");
        editor.OKButton->click();
        return dialog.result();
    });
    ASSERT_EQ(server.Requests().size(), 2u);
    const QStringList words = query.split(' ');
    ASSERT_EQ(words.size(), 6); // id, 3 tracks, 3 offsets, seconds
    const QString expected = "# xmcd\n#\n# Track frame offsets:\n# " + words[2] + "\n# " + words[3] + "\n# " + words[4]
        + "\n#\n# Disc length: " + words[5] + " seconds\n#\n# Revision: 0\n"
          "# Submitted via: Velmora Audio Player 4.0\n#\n"
          "DISCID=" + discId + "\nDTITLE=Image Artist / Image Album\nDYEAR=2004\nDGENRE=Rock\n"
          "TTITLE0=Opening\nTTITLE1=Closing\nTTITLE2=Data\nEXTD=Made by a test\\\\with a backslash\n"
          "EXTT0=\nEXTT1=\nEXTT2=\nPLAYORDER=";
    const LoopbackRequest submission = server.Requests()[1];
    EXPECT_EQ(submission.path, "/~cddb/submit.cgi");
    EXPECT_EQ(QString::fromStdString(submission.body), expected);
    EXPECT_EQ(submission.Header("Category"), "rock");
    EXPECT_EQ(submission.Header("User-Email"), "listener@example.org");
    EXPECT_EQ(list.Item(0).TitleName, "Opening");
    EXPECT_EQ(list.Item(1).ArtistName, "Image Artist");
    EXPECT_EQ(list.Item(1).AlbumName, "Image Album");
    EXPECT_EQ(ReadAll(Stored("rock")), expected.toUtf8() + "\n");
    EXPECT_TRUE(FreeDBInterfaceForm->CDFound());
}

TEST_F(DiscLookup, SeveralMatchesOneMatchAndTheLocalCopy)
{
    const QByteArray entry = "# xmcd\r\n#\r\n# Track frame offsets:\r\n# 150\r\n# 375\r\n# 600\r\n#\r\n"
                             "# Disc length: 10 seconds\r\n#\r\n# Revision: 1\r\n#\r\nDISCID=" + discId.toLatin1()
        + "\r\nDTITLE=AC/DC / Back in Black\r\nDYEAR=1980\r\nDGENRE=Hard Rock\r\nTTITLE0=Hells \r\nTTITLE0=Bells\r\n"
          "TTITLE1=Shoot to Thrill\r\nTTITLE2=Data\r\nEXTD=\r\nPLAYORDER=\r\n.\r\n";
    server.Reply("cddb+query",
                 "211 Found inexact matches, list follows\r\nrock 11111111 Someone / Else\r\n"
                 "misc "
                     + discId.toLatin1() + " AC/DC / Back in Black\r\n.\r\n");
    server.Reply("cddb+read", "210 misc " + discId.toLatin1() + " CD database entry follows\r\n" + entry);
    QStringList offered;
    AddDisc([&](QDialog& dialog) {
        auto& chooser = dynamic_cast<TCDDBMultipleMatchesForm&>(dialog);
        for (int i = 0; i < chooser.MatchesList->count(); ++i)
            offered << chooser.MatchesList->item(i)->text();
        chooser.MatchesList->setCurrentRow(1);
        chooser.OKButton->click();
        return dialog.result();
    });
    EXPECT_EQ(offered.size(), 2);
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].body.rfind("cmd=cddb+read+misc+" + discId.toStdString() + "&", 0), 0u);
    EXPECT_EQ(list.Item(0).ArtistName, "AC/DC");
    EXPECT_EQ(list.Item(0).AlbumName, "Back in Black");
    EXPECT_EQ(list.Item(0).TitleName, "Hells Bells");
    EXPECT_EQ(list.Item(1).TitleName, "Shoot to Thrill");
    EXPECT_TRUE(QFileInfo::exists(Stored("misc")));

    // One match: read and stored under its own category.
    QFile::remove(Stored("misc"));
    server.Reply("cddb+query", "200 rock " + discId.toLatin1() + " AC/DC / Back in Black\r\n");
    server.Reply("cddb+read", "210 rock " + discId.toLatin1() + " CD database entry follows\r\n" + entry);
    AddDisc([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(server.Requests().size(), 4u);
    EXPECT_EQ(list.Item(1).TitleName, "Shoot to Thrill");
    EXPECT_TRUE(QFileInfo::exists(Stored("rock")));

    // The same disc again: named from the local copy, no request.
    AddDisc([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(server.Requests().size(), 4u);
    EXPECT_EQ(list.Item(0).TitleName, "Hells Bells");
    EXPECT_EQ(ui->MessageTexts().count("OK, received CD information from freedb servers."), 2);
}

// "View Selected File Info" of a disc the local CD database knows: "Edit CD" and Submit. The
// program's client names its built-in server after a fresh start; the submission must reach
// the server chosen in the settings all the same. A new category moves the stored entry; a
// refused submission still keeps the edit.
TEST_F(DiscLookup, EditedLocalEntryGoesToTheChosenServerAndStaysStored)
{
    StoreInMisc(
        "DTITLE=Old Artist / Old Album\nDYEAR=1999\nDGENRE=Misc\nTTITLE0=One\nTTITLE1=Two\nTTITLE2=Data\n"
        "EXTD=\nEXTT0=\nEXTT1=\nEXTT2=\nPLAYORDER=\n");
    auto editAndSubmit = [this](const QString& category, const QString& album) {
        ui->modalHandler = [=](QDialog& dialog) {
            auto& editor = dynamic_cast<TCDEntryEditForm&>(dialog);
            editor.ComboBox1->setCurrentText(category);
            editor.CDTitleEdit->setText(album);
            editor.OKButton->click();
            return dialog.result();
        };
        ShowFileInfo(list, -1, image.CuePath() + "/Track01.CDA", true, false, QString());
    };

    server.ReplyToSubmissions("200 OK, submission has been sent.\r\n");
    editAndSubmit("rock", "New Album");
    ASSERT_EQ(server.Requests().size(), 1u);
    const LoopbackRequest submission = server.Requests()[0];
    EXPECT_EQ(submission.path, "/~cddb/submit.cgi");
    EXPECT_EQ(submission.Header("Category"), "rock");
    EXPECT_NE(submission.body.find("# Revision: 3\n"), std::string::npos);
    EXPECT_NE(submission.body.find("DTITLE=Old Artist / New Album\n"), std::string::npos);
    const QByteArray moved = ReadAll(Stored("rock"));
    EXPECT_TRUE(moved.contains("DTITLE=Old Artist / New Album\n")) << moved.toStdString();
    EXPECT_TRUE(moved.contains("# Revision: 3\n"));
    EXPECT_FALSE(QFileInfo::exists(Stored("misc")));
    EXPECT_EQ(ui->MessageTexts(), QStringList({"OK, submission has been sent to freedb servers."}));

    // Refused: the server's words are shown and the edit is kept, its revision unchanged.
    ui->messages.clear();
    server.ReplyToSubmissions("501 Entry rejected: bad genre.\r\n");
    editAndSubmit("jazz", "Refused Album");
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(ui->MessageTexts(), QStringList({"501 Entry rejected: bad genre."}));
    const QByteArray kept = ReadAll(Stored("jazz"));
    EXPECT_TRUE(kept.contains("DTITLE=Old Artist / Refused Album\n")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("# Revision: 3\n"));
    EXPECT_FALSE(QFileInfo::exists(Stored("rock")));
}

// A title emptied in "Edit CD" keeps its track's place: the titles after it reach the server
// and the local CD database on the first submission and again on the next one.
TEST_F(DiscLookup, EmptiedTitleKeepsTheTitlesAfterItThroughTwoSubmissions)
{
    StoreInMisc(
        "DTITLE=Band / Album\nDYEAR=1999\nDGENRE=Misc\nTTITLE0=One\nTTITLE1=Two\nTTITLE2=Data\n"
        "EXTD=\nEXTT0=\nEXTT1=\nEXTT2=\nPLAYORDER=\n");
    server.ReplyToSubmissions("200 OK, submission has been sent.\r\n");
    QStringList shown;
    auto submit = [&](bool emptySecond) {
        shown.clear();
        ui->modalHandler = [&](QDialog& dialog) {
            auto& editor = dynamic_cast<TCDEntryEditForm&>(dialog);
            for (int row = 1; row < editor.TracksGrid->rowCount(); ++row)
                shown << editor.TracksGrid->item(row, 1)->text();
            if (emptySecond)
                editor.TracksGrid->item(2, 1)->setText("");
            editor.OKButton->click();
            return dialog.result();
        };
        ShowFileInfo(list, -1, image.CuePath() + "/Track01.CDA", true, false, QString());
    };

    submit(true);
    EXPECT_EQ(shown, QStringList({"One", "Two", "Data"}));
    submit(false);
    EXPECT_EQ(shown, QStringList({"One", "", "Data"}));
    ASSERT_EQ(server.Requests().size(), 2u);
    for (const LoopbackRequest& submission : server.Requests())
        EXPECT_NE(submission.body.find("\nTTITLE0=One\nTTITLE1=\nTTITLE2=Data\nEXTD="), std::string::npos)
            << submission.body;
    EXPECT_NE(server.Requests()[1].body.find("# Revision: 4\n"), std::string::npos);
    const QByteArray kept = ReadAll(Stored("misc"));
    EXPECT_TRUE(kept.contains("\nTTITLE0=One\nTTITLE1=\nTTITLE2=Data\n")) << kept.toStdString();
    EXPECT_EQ(ui->MessageTexts().count("OK, submission has been sent to freedb servers."), 2);
}

// Resubmitting from the file information to a server that never answers shows the search
// window's wait, and its Cancel ends the wait at once: no message, the window as it was, and the
// edit kept locally as a refused submission keeps it (its new category, the revision it had), in
// the stored file and the shared entry alike, so "Edit CD" shows it again. The click comes once
// the server holds the request, so the wait is under way.
TEST_F(DiscLookup, ResubmissionToASilentServerShowsTheWaitAndCancelEndsIt)
{
    StoreInMisc("DTITLE=Band / Album\nTTITLE0=One\nTTITLE1=Two\nTTITLE2=Data\nPLAYORDER=\n");
    TFreeDBInterfaceForm& form = *FreeDBInterfaceForm;
    struct Seen {
        bool visible = false, searchEnabled = true;
        QString status;
        size_t requests = 0;
    };
    std::optional<Seen> seen;
    server.TakeOver([&](int, const LoopbackRequest&) {
        QMetaObject::invokeMethod(
            &form,
            [&] {
                seen = Seen{form.isVisible(), form.SearchfreedbButton->isEnabled(), form.Label1->text(),
                            server.Requests().size()};
                SavePictureIfAsked(form, "freedb_submission_wait");
                ClickThroughWindow(*form.SearchfreedbButton); // held back
                ClickThroughWindow(*form.Button2);
            },
            Qt::QueuedConnection);
        gate.Wait();
    });
    ui->modalHandler = [](QDialog& dialog) {
        auto& editor = dynamic_cast<TCDEntryEditForm&>(dialog);
        editor.ComboBox1->setCurrentText("jazz");
        editor.CDTitleEdit->setText("Edited Album");
        editor.OKButton->click();
        return dialog.result();
    };
    ShowFileInfo(list, -1, image.CuePath() + "/Track01.CDA", true, false, QString());
    gate.Open();

    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(seen->visible);
    EXPECT_FALSE(seen->searchEnabled);
    EXPECT_EQ(seen->status, "Submitting to " + form.CDDBComponent().ServerAddress);
    EXPECT_EQ(seen->requests, 1u);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/~cddb/submit.cgi");
    EXPECT_NE(server.Requests()[0].body.find("# Revision: 3\n"), std::string::npos);
    EXPECT_TRUE(ui->messages.empty()) << ui->MessageTexts().join('|').toStdString();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.SearchfreedbButton->isEnabled());
    EXPECT_EQ(form.Label1->text(), "Ready");

    const QByteArray kept = ReadAll(Stored("jazz"));
    EXPECT_TRUE(kept.contains("DTITLE=Band / Edited Album\n")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("# Revision: 2\n"));
    EXPECT_FALSE(QFileInfo::exists(Stored("misc")));
    EXPECT_EQ(CurrentCDDBEntry.CDTitle, "Edited Album");
    EXPECT_EQ(CurrentCDDBEntry.Revision, "2");
    EXPECT_EQ(CurrentCDDBEntry.Category, "jazz");

    QString shownAlbum, shownRevision;
    ui->modalHandler = [&](QDialog& dialog) {
        auto& editor = dynamic_cast<TCDEntryEditForm&>(dialog);
        shownAlbum = editor.CDTitleEdit->text();
        shownRevision = editor.RevisionEdit->text();
        editor.Button2->click();
        return dialog.result();
    };
    ShowFileInfo(list, -1, image.CuePath() + "/Track01.CDA", true, false, QString());
    EXPECT_EQ(shownAlbum, "Edited Album");
    EXPECT_EQ(shownRevision, "2");
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(DiscLookup, ASecondLookupWhileOneRunsIsRefused)
{
    server.Reply("cddb+query", "202 No match.\r\n");
    int nested = -1;
    AddDisc([&](QDialog& dialog) {
        // While the editor is up, the disc is asked for again (another window, a timer).
        PlaylistModel other;
        ProccessAddedFiles(other, names, true);
        nested = other.Count();
        dynamic_cast<TCDEntryEditForm&>(dialog).Button2->click();
        return dialog.result();
    });
    EXPECT_EQ(nested, 2);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(ui->MessageTexts().filter("already running").size(), 1);
    EXPECT_EQ(list.Item(0).TitleName, "Track01");
}

} // namespace
} // namespace morvex::test
