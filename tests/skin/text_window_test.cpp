// Text window effects step by step, the main window's small display operations, and the
// song-title templates with and without tags.
#include "core/settings_records.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_table.h"
#include "skin/song_title_templates.h"
#include "skin/text_window_effects.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace morvex {
namespace {

class TextWindows : public ::testing::Test {
protected:
    TextWindows() { FillDefaultSkinControls(); }
    ~TextWindows() override { SkinControlTable = {}; }

    // The texts a window shows over `steps` ticks, starting at step `start`.
    static std::vector<QString> Run(const QString& source, int effect, int maxChars, int steps, int32_t start = 0)
    {
        SkinControlTable[DeckForm_SongTitleWindow].Hint = source;
        int32_t step = start;
        std::vector<QString> shown;
        for (int i = 0; i < steps; ++i) {
            ScrollTextWindow(DeckForm_SongTitleWindow, effect, maxChars, step);
            shown.push_back(SkinControlTable[DeckForm_SongTitleWindow].Text);
        }
        return shown;
    }
};

TEST_F(TextWindows, ScrollRightToLeftEntersAndLeaves)
{
    const QString source = "0123456789";
    const std::vector<QString> shown = Run(source, seScrollRightToLeft, 24, 36);
    EXPECT_EQ(shown[0], QString(24, ' ') + source); // only blanks in the 24 cells
    EXPECT_EQ(shown[24], source);                   // at the left edge
    EXPECT_EQ(shown[25], "123456789");
    EXPECT_EQ(shown[34], "");       // gone
    EXPECT_EQ(shown[35], shown[0]); // and round again
}

TEST_F(TextWindows, ScrollUntilEndAndReverseRunsBothWays)
{
    // Longer than the window: the start moves 0..6 and back.
    const QString longer = "abcdefghijklmnopqrstuvwxyz0123";
    std::vector<int> starts;
    for (const QString& t : Run(longer, seScrollUntilEndAndReverse, 24, 14))
        starts.push_back(int(longer.indexOf(t)));
    EXPECT_EQ(starts, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0, 1}));

    // Shorter: the left padding moves 0..4 and back 3..1, always 24 cells.
    const QString shorter = "abcdefghijklmnopqrst";
    std::vector<int> pads;
    for (const QString& t : Run(shorter, seScrollUntilEndAndReverse, 24, 10)) {
        EXPECT_EQ(t.size(), 24);
        pads.push_back(int(t.indexOf('a')));
    }
    EXPECT_EQ(pads, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0, 1}));

    // Exactly as long as the window: it stands still.
    for (const QString& t : Run(QString(24, 'x'), seScrollUntilEndAndReverse, 24, 3))
        EXPECT_EQ(t, QString(24, 'x'));
    // A step carried over from another effect never makes a negative length.
    EXPECT_EQ(Run(shorter, seScrollUntilEndAndReverse, 24, 1, 500)[0], shorter + "    ");
    EXPECT_EQ(Run(longer, seScrollUntilEndAndReverse, 24, 1, -7)[0], longer);
    EXPECT_EQ(Run(longer, seScrollRightToLeft, 24, 1, -3)[0], QString(24, ' ') + longer);
}

TEST_F(TextWindows, DeleteOneLetterPerTimeFlickers)
{
    EXPECT_EQ(Run("ABCD", seDeleteOneLetterPerTime, 24, 5), (std::vector<QString>{"A C ", " B D", "ABCD", "", "A C "}));
}

TEST_F(TextWindows, WholeCharactersOnly)
{
    // A letter outside the basic plane is one character: it never shows half.
    const QString source = QString::fromUtf8("\U0001F3B5ab");
    const std::vector<QString> shown = Run(source, seScrollRightToLeft, 2, 5);
    EXPECT_EQ(shown[2], source);
    EXPECT_EQ(shown[3], "ab");
    EXPECT_EQ(Run(source, seDeleteOneLetterPerTime, 2, 2)[1], " a ");
    // Static text is the source; another effect value changes nothing.
    EXPECT_EQ(Run("static", seStaticText, 3, 1)[0], "static");
    SkinControlTable[DeckForm_SongTitleWindow].Text = "kept";
    int32_t step = 5;
    ScrollTextWindow(DeckForm_SongTitleWindow, 9, 24, step);
    EXPECT_EQ(SkinControlTable[DeckForm_SongTitleWindow].Text, "kept");
    EXPECT_EQ(step, 5);
}

TEST_F(TextWindows, DisplayOperationsOfTheMainWindowsTimer)
{
    // The paused time blinks.
    PlayerPausedFlag = true;
    TimeBlinkPhase = false;
    SkinControlTable[DeckForm_SongCurrectPlayingTimeWindow].Text = "01:23";
    BlinkPausedTime();
    EXPECT_EQ(SkinControlTable[DeckForm_SongCurrectPlayingTimeWindow].Text, "  :  ");
    BlinkPausedTime();
    EXPECT_EQ(SkinControlTable[DeckForm_SongCurrectPlayingTimeWindow].Text, "01:23");
    PlayerPausedFlag = false;
    BlinkPausedTime();
    EXPECT_EQ(SkinControlTable[DeckForm_SongCurrectPlayingTimeWindow].Text, "01:23");

    // The file-type glyphs: lit glyphs per code, and the stopped animation wrapping at 10.
    auto lit = [] {
        QString s;
        for (int id = DeckForm_MP3Button; id <= DeckForm_URLButton; ++id)
            s += SkinControlTable[id].MouseState == meMouseClicked ? '#' : '.';
        return s;
    };
    PlayerStoppedFlag = true;
    FileTypeGlyphCode = 0;
    QStringList animation;
    for (int i = 0; i < 11; ++i) {
        ShowFileTypeGlyphs();
        animation << lit();
    }
    EXPECT_EQ(animation.join(' '), "..... #.... ##... ###.. ####. ##### ..... ##### ..... ##### .....");
    PlayerStoppedFlag = false;
    FileTypeGlyphCode = 12;
    ShowFileTypeGlyphs();
    EXPECT_EQ(lit(), "..#..");
    EXPECT_EQ(FileTypeGlyphCode, 12);

    for (auto [state, expected] :
         {std::pair{msMonoOutput, "#."}, {msStereoOutput, ".#"}, {msSurroundOutput, "##"}, {msNULLOutput, ".."}}) {
        OutputChannelState = state;
        ShowMonoStereoGlyphs();
        QString s;
        for (int id : {DeckForm_MonoButton, DeckForm_StereoButton})
            s += SkinControlTable[id].MouseState == meMouseClicked ? '#' : '.';
        EXPECT_EQ(s, expected);
    }
    OutputChannelState = msNULLOutput;
    PlayerStoppedFlag = true;
    FileTypeGlyphCode = 0;

    QString padded = "ab";
    PadRightToLength(padded, 4);
    EXPECT_EQ(padded, "ab  ");
    PadRightToLength(padded, 1);
    EXPECT_EQ(padded, "ab  ");
}

TEST_F(TextWindows, SongTitleTemplates)
{
    SongTitleFields tagged;
    tagged.TitleName = "Night Train";
    tagged.ArtistName = "The Aurora Quartet";
    tagged.AlbumName = "Live";
    tagged.TitleAlbumYear = "1999";
    tagged.TitleAlbumGenre = "Jazz";
    tagged.FullPathAndFilename = "/music/a.b.flac";
    tagged.TitleCDIndex = 3;
    SongTitleFields untagged;
    untagged.FullPathAndFilename = "/music/x.mp3";

    struct Case {
        const SongTitleFields* item;
        const char* tmpl;
        const char* display;
    } cases[] = {
        {&untagged, "%02 - %01", " - "},
        {&tagged, "%02 - %01", "The Aurora Quartet - Night Train"},
        {&tagged, "%03 (%04, %05) %06 [%07] #%08 cd%09 %01",
         "Live (1999, Jazz) a.b.flac [/music/a.b.flac] #7 cd3 Night Train"},
        {&tagged, "%1 %00 %10", "%1 %00 %10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSongTitleText(*c.item, c.tmpl, 7), QString::fromUtf8(c.display)) << c.tmpl;

    // The result becomes the source text; the shown text follows on the next tick. A field
    // holding a later placeholder is replaced again.
    SongTitleFields tricky;
    tricky.TitleName = "%07";
    tricky.FullPathAndFilename = "/p/t.ogg";
    SkinControlTable[DeckForm_SongTitleWindow].Text = "old";
    FormatSongTitle(DeckForm_SongTitleWindow, tricky, "%01", 1);
    EXPECT_EQ(SkinControlTable[DeckForm_SongTitleWindow].Hint, "/p/t.ogg");
    EXPECT_EQ(SkinControlTable[DeckForm_SongTitleWindow].Text, "old");

    // Converted CD tracks: the track number from the file name, two digits at least.
    for (auto [file, expected] : {std::pair{"Track09.CDA", "09"}, {"Track01.CDA", "01"}, {"Track10.CDA", "10"}}) {
        SongTitleFields track;
        track.FullPathAndFilename = QString("/dev/sr0/") + file;
        QString result;
        FormatTitleTemplate(track, "%09", result);
        EXPECT_EQ(result, expected);
    }
    QString result;
    FormatTitleTemplate(tagged, "%02 - %06 %07 %08", result);
    EXPECT_EQ(result, "The Aurora Quartet - a.b %07 %08");
    EXPECT_EQ(GetTrackNumberFromFileName("/dev/sr0/Track05.CDA"), 4);
    EXPECT_THROW(GetTrackNumberFromFileName("/music/song.mp3"), TrackNumberError);
    EXPECT_THROW(FormatTitleTemplate(untagged, "%09", result), TrackNumberError);
}

} // namespace
} // namespace morvex
