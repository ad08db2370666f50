// The control table: every control's built-in default against the published table, the fields a
// load must leave alone, and the window and panel sets derived from the parents.
#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_description_file.h"
#include "skin/skin_parameters.h"
#include "skin/skin_validation.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace morvex {
namespace {

// id | name | kind | parent | link (empty: the control itself) | hint
const char* const PublishedTable = R"(
0|VelmoraAudioPlayerControls_START|18|172|172|
1|DeckForm_MainImage|0|1||
2|DeckForm_TitleBarImage|2|1||Deck Title Bar
3|DeckForm_MainMenuButton|4|2||Open Preferences Dialog
4|DeckForm_MinimizeWindowButton|4|2||Minimize
5|DeckForm_CloseWindowButton|4|2||Close
6|DeckForm_BackwardButton|5|1||Previous File
7|DeckForm_PlayButton|5|1||Play Current File
8|DeckForm_PauseButton|5|1||Pause
9|DeckForm_StopButton|5|1||Stop
10|DeckForm_ForwardButton|5|1||Next File
11|DeckForm_EjectButton|5|1||Add Files
12|DeckForm_RecordButton|5|1||Record
13|DeckForm_RepeatButton|6|1||Repeat
14|DeckForm_ShuffleButton|6|1||Shuffle
15|DeckForm_EQButton|6|1||EQ Window
16|DeckForm_PLButton|6|1||PL Window
17|DeckForm_VisExButton|6|1||Visuals Window
18|DeckForm_DBButton|6|1||CD Database Window
19|DeckForm_MonoButton|9|1||Mono Output
20|DeckForm_StereoButton|9|1||Stereo Output
21|DeckForm_MP3Button|9|1||Stream File Type
22|DeckForm_MODButton|9|1||Module File Type
23|DeckForm_CDButton|9|1||CD Track
24|DeckForm_VIDEOButton|9|1||Video File Type
25|DeckForm_URLButton|9|1||URL Stream
26|DeckForm_TransmissionImage|14|1||
27|DeckForm_PlayPauseStateImage|10|1|26|
28|DeckForm_VolumeButton|8|29||Volume Control
29|DeckForm_VolumeImage|7|1|28|Volume Control
30|DeckForm_BalanceButton|8|31||Balance Control
31|DeckForm_BalanceImage|7|1|30|Balance Control
32|DeckForm_PitchButton|8|33||Pitch Control
33|DeckForm_PitchImage|7|1|32|Pitch Control
34|DeckForm_PosBarButton|8|35||Position Control
35|DeckForm_PosBarImage|7|1|34|Position Control
36|DeckForm_SongCurrectPlayingTimeWindow|12|1||Played Time
37|DeckForm_SongTotalTimeWindow|12|1||Total Time
38|DeckForm_KbpsTextWindow|11|1||000
39|DeckForm_KHzTextWindow|11|1||44100
40|DeckForm_PlayerStatusWindow|11|1||Player Status
41|DeckForm_SongArtistWindow|11|1||<welcome>
42|DeckForm_SongTitleWindow|11|1||<welcome>
43|DeckForm_GraphicsEffectsCanvas|13|1|86|Visuals
44|DeckForm_NumbersFont|15|1||
45|DeckForm_FontSmall|15|1||
46|EqualizerForm_EQMainImage|0|46||
47|EqualizerForm_EQTitleBarImage|2|46||EQ Title Bar
48|EqualizerForm_EQMainMenuButton|4|47||DSP Plugins
49|EqualizerForm_EQCloseWindowButton|4|47||Close Window
50|EqualizerForm_EQOnButton|6|46||Enable/Disable EQ
51|EqualizerForm_EQAutoButton|6|46||Auto Amp Control
52|EqualizerForm_EQPresetsButton|5|46||EQ Presets
53|EqualizerForm_EQTempoButton|8|54||Tempo Control
54|EqualizerForm_EQTempoImage|7|46|53|Tempo Control
55|EqualizerForm_EQSampleRateButton|8|56||Samplerate Control 
56|EqualizerForm_EQSampleRateImage|7|46|55|Samplerate Control
57|EqualizerForm_EQPreAmpButton|8|58||EQ PreAmp
58|EqualizerForm_EQPreAmpImage|7|46|57|EQ PreAmp
59|EqualizerForm_EQBand1Button|8|60||EQ Band 31 Hz
60|EqualizerForm_EQBand1Image|7|46|59|EQ Band 31 Hz
61|EqualizerForm_EQBand2Button|8|62||EQ Band 62 Hz
62|EqualizerForm_EQBand2Image|7|46|61|EQ Band 62 Hz
63|EqualizerForm_EQBand3Button|8|64||EQ Band 125 Hz
64|EqualizerForm_EQBand3Image|7|46|63|EQ Band 125 Hz
65|EqualizerForm_EQBand4Button|8|66||EQ Band 250 Hz
66|EqualizerForm_EQBand4Image|7|46|65|EQ Band 250 Hz
67|EqualizerForm_EQBand5Button|8|68||EQ Band 500 Hz
68|EqualizerForm_EQBand5Image|7|46|67|EQ Band 500 Hz
69|EqualizerForm_EQBand6Button|8|70||EQ Band 1000 Hz
70|EqualizerForm_EQBand6Image|7|46|69|EQ Band 1000 Hz
71|EqualizerForm_EQBand7Button|8|72||EQ Band 2000 Hz
72|EqualizerForm_EQBand7Image|7|46|71|EQ Band 2000 Hz
73|EqualizerForm_EQBand8Button|8|74||EQ Band 4000 Hz
74|EqualizerForm_EQBand8Image|7|46|73|EQ Band 4000 Hz
75|EqualizerForm_EQBand9Button|8|76||EQ Band 8000 Hz
76|EqualizerForm_EQBand9Image|7|46|75|EQ Band 8000 Hz
77|EqualizerForm_EQBand10Button|8|78||EQ Band 16000 Hz
78|EqualizerForm_EQBand10Image|7|46|77|EQ Band 16000 Hz
79|EqualizerForm_EQLeftVolLevelCanvas|13|46||Left Volume Level
80|EqualizerForm_EQRightVolLevelCanvas|13|46||Right Volume Level
81|EqualizerForm_EQGraphicsEffectsCanvas|13|46|86|Visual Effects
82|EqualizerForm_EQDiagramPreAmpLine|15|81||PreAmp Line
83|EqualizerForm_EQGraphicsLeftCanvas|15|81||Left Channel
84|EqualizerForm_EQGraphicsRightCanvas|15|81||Right Channel
85|EqualizerForm_EQFFT10VisualEffects|15|81||FFT 10 Band Visuals
86|EqualizerForm_EQFFT128VisualEffects|15|81||FFT 128 Band Visuals
87|PlayListEditorForm_PLMainImage|1|87||
88|PlayListEditorForm_PLTitleBarLeftImage|3|87||PL Title Bar
89|PlayListEditorForm_PLTitleBarRightImage|3|87||PL Title Bar
90|PlayListEditorForm_PLTitleBarHorizontalImage|3|87||PL Title Bar
91|PlayListEditorForm_PLTitleBarMainImage|3|87||PL Title Bar
92|PlayListEditorForm_PLVerticalLeftImage|3|87||
93|PlayListEditorForm_PLVerticalRightImage|3|87||
94|PlayListEditorForm_PLBottomLeftImage|3|87||
95|PlayListEditorForm_PLBottomRightImage|3|87||
96|PlayListEditorForm_PLBottomExtraImage1|3|87||
97|PlayListEditorForm_PLCloseWindowButton|4|89||Close Window
98|PlayListEditorForm_PLMainMenuButton|4|88||Preferences Dialog
99|PlayListEditorForm_PLScrollButton|8|100||Scroll Playlist
100|PlayListEditorForm_PLScrollImage|7|89|99|Scroll Playlist
101|PlayListEditorForm_PLListScrollUpButton|5|89||Select Previous File
102|PlayListEditorForm_PLListScrollDownButton|5|95||Select Next File
103|PlayListEditorForm_PLMenu1Buttons|17|94|108|Add Files To Playlist
104|PlayListEditorForm_PLMenu2Buttons|17|94|109|Remove Files From Playlist
105|PlayListEditorForm_PLMenu3Buttons|17|94|110|Select Files Of Playlist
106|PlayListEditorForm_PLMenu4Buttons|17|94|111|Playlist Options
107|PlayListEditorForm_PLMenu5Buttons|17|94|112|Playlists Handling
108|PlayListEditorForm_PLPanel1|16|103||
109|PlayListEditorForm_PLPanel2|16|104||
110|PlayListEditorForm_PLPanel3|16|105||
111|PlayListEditorForm_PLPanel4|16|106||
112|PlayListEditorForm_PLPanel5|16|107||
113|PlayListEditorForm_PLAddFilesButton|17|108||Add Files
114|PlayListEditorForm_PLAddDirButton|17|108||Add Dir
115|PlayListEditorForm_PLAddUrlButton|17|108||Add URL
116|PlayListEditorForm_PLRemSelectedFilesButton|17|109||Remove Selected Files
117|PlayListEditorForm_PLCropFilesButton|17|109||Crop Selected Files
118|PlayListEditorForm_PLRemAllFilesButton|17|109||Remove All Files
119|PlayListEditorForm_PLSelectAllFilesButton|17|110||Select All Files
120|PlayListEditorForm_PLSelectNoneFilesButton|17|110||Unselect All files
121|PlayListEditorForm_PLInverseSelectedFilesButton|17|110||Inverse Selected Files
122|PlayListEditorForm_PLMiscOptionsButton|17|111||Misc Options
123|PlayListEditorForm_PLFileInfoButton|17|111||File Information
124|PlayListEditorForm_PLSortListButton|17|111||Sort Playlist
125|PlayListEditorForm_PLLoadListButton|17|112||Load Playlist
126|PlayListEditorForm_PLSaveListButton|17|112||Save Playlist
127|PlayListEditorForm_PLNewListButton|17|112||New Playlist
128|PlayListEditorForm_PLTextWindow1|11|95||Total Playlist Files
129|PlayListEditorForm_PLTextWindow2|11|95||Total Playlist Time
130|VisualsScreenForm_VisExMainImage|1|130||
131|VisualsScreenForm_VisExTitleBarLeftImage|3|130||Visuals Title Bar
132|VisualsScreenForm_VisExTitleBarRightImage|3|130||Visuals Title Bar
133|VisualsScreenForm_VisExTitleBarHorizontalImage|3|130||Visuals Title Bar
134|VisualsScreenForm_VisExTitleBarMainImage|3|130||Visuals Title Bar
135|VisualsScreenForm_VisExVerticalLeftImage|3|130||
136|VisualsScreenForm_VisExVerticalRightImage|3|130||
137|VisualsScreenForm_VisExBottomLeftImage|3|130||
138|VisualsScreenForm_VisExBottomRightImage|3|130||
139|VisualsScreenForm_VisExBottomExtraImage1|3|130||
140|VisualsScreenForm_VisExCloseWindowButton|4|132||Close Window
141|VisualsScreenForm_VisExMainMenuButton|4|131||Visualization Plugins
142|VisualsScreenForm_VisExTextWindow|11|138||Currect Visual
143|CDDatabaseForm_DBMainImage|1|143||
144|CDDatabaseForm_DBTitleBarLeftImage|3|143||CD Database Title Bar
145|CDDatabaseForm_DBTitleBarRightImage|3|143||CD Database Title Bar
146|CDDatabaseForm_DBTitleBarHorizontalImage|3|143||CD Database Title Bar
147|CDDatabaseForm_DBTitleBarMainImage|3|143||CD Database Title Bar
148|CDDatabaseForm_DBVerticalLeftImage|3|143||
149|CDDatabaseForm_DBVerticalRightImage|3|143||
150|CDDatabaseForm_DBBottomLeftImage|3|143||
151|CDDatabaseForm_DBBottomRightImage|3|143||
152|CDDatabaseForm_DBBottomExtraImage1|3|143||
153|CDDatabaseForm_DBCloseWindowButton|4|145||Close Window
154|CDDatabaseForm_DBMainMenuButton|4|144||Preferences Dialog
155|CDDatabaseForm_DBScrollButton|8|156||Scroll CD Database
156|CDDatabaseForm_DBScrollImage|7|145|155|Scroll CD Database
157|CDDatabaseForm_DBMenu1Buttons|17|150||
158|CDDatabaseForm_DBMenu2Buttons|17|150||
159|CDDatabaseForm_DBMenu3Buttons|17|150||
160|CDDatabaseForm_DBMenu4Buttons|17|150||
161|CDDatabaseForm_DBMenu5Buttons|17|150||
162|CDDatabaseForm_DBTextWindow|11|151||Total Songs
163|FullScreenForm_FSMainImage|0|163||
164|FullScreenForm_FSTitleBarImage|2|163||Fullscreen Title Bar
165|FullScreenForm_FSBackwardButton|5|163||Previous File
166|FullScreenForm_FSPlayButton|5|163||Play Current File
167|FullScreenForm_FSPauseButton|5|163||Pause
168|FullScreenForm_FSStopButton|5|163||Stop
169|FullScreenForm_FSForwardButton|5|163||Next File
170|FullScreenForm_FSPosBarButton|8|171||Position Control
171|FullScreenForm_FSPosBarImage|7|163|170|Position Control
172|Form_NullControl|19|172||
173|VelmoraAudioPlayerControls_END|18|172|172|
)";

// Sets a few live fields, runs the fill, and then checks that every row of the published table
// matches the table. It also checks the end markers and a few layout rows, and finally confirms
// that the live fields set beforehand were left alone.
TEST(SkinControlTable, EveryDefaultMatchesThePublishedTable)
{
    // PosX and Text are set before the fill so the checks after the loop can show that
    // FillDefaultSkinControls keeps them rather than resetting them.
    SkinControlTable[DeckForm_PlayButton].PosX = 17;
    SkinControlTable[DeckForm_PlayButton].Text = "kept";
    bool clicked = false;
    // The lambda captures the local flag by reference, and the table it is stored in outlives this
    // test. That is why the last line of the test clears the procedure again.
    SetControlClickProcedure(DeckForm_PlayButton, [&] { clicked = true; });
    // Unlike PosX and Text, Value is reset by the fill. The loop expects Value 0 on every row,
    // including row 29, which is set to 80 here.
    SkinControlTable[DeckForm_VolumeImage].Value = 80;

    // The fill must come after the live fields are set, or the test could not tell whether it
    // touched them.
    FillDefaultSkinControls();

    // Trimming removes the newline after the opening of the raw string and the one before its
    // close. Without it, split would add empty first and last entries and the count of 174 rows
    // (ids 0 to 173) would be off. Trimming covers only the whole text, so row 55 keeps the
    // trailing blank in its hint.
    const QStringList rows = QString::fromLatin1(PublishedTable).trimmed().split(u'\n');
    // Ties the table's size to the published rows, so a control added or removed without updating
    // the table fails here before any row is compared.
    ASSERT_EQ(rows.size(), SkinControlCount);
    for (const QString& row : rows) {
        // Split keeps empty fields, so every row gives six parts even with an empty link or hint.
        // For example, "1|DeckForm_MainImage|0|1||" gives "1", the name, "0", "1", "" and "".
        const QStringList f = row.split(u'|');
        ASSERT_EQ(f.size(), 6) << row.toStdString();
        // The ids are dense from 0, so each id indexes the table directly.
        const int id = f[0].toInt();
        const StringIdentStructure& r = SkinControlTable[static_cast<size_t>(id)];
        // Attaches the raw row to every failure in this iteration, so a mismatch names the control
        // it came from.
        SCOPED_TRACE(row.toStdString());
        EXPECT_EQ(r.Name, f[1]);
        EXPECT_EQ(int(r.Kind), f[2].toInt());
        EXPECT_EQ(int(r.ParentID), f[3].toInt());
        // An empty link column means the control links to itself: row 1 expects LinkedID 1, while
        // row 27 expects 26.
        EXPECT_EQ(int(r.LinkedID), f[4].isEmpty() ? id : f[4].toInt());
        // Rows 41 and 42 carry the placeholder "<welcome>" instead of the longer hint text, which
        // this line substitutes before comparing.
        EXPECT_EQ(r.Hint, f[5] == "<welcome>" ? QString("Welcome to Velmora Audio Player v4.0") : f[5]);
        // Every row must come out with Value 0, which also covers the 80 written into row 29
        // before the fill.
        EXPECT_EQ(r.Value, 0);
        // Only the two volume-level canvases, ids 79 and 80, start with their toggle state
        // clicked; every other control starts not clicked.
        EXPECT_EQ(r.ToggleState, id == 79 || id == 80 ? meMouseClicked : meMouseNOTClicked);
        // Id 27 is the single control whose MouseState starts as clicked; all others start up.
        EXPECT_EQ(r.MouseState, id == 27 ? meMouseClicked : meMouseUp);
        // StretchID defaults to 172, the null control. The two scroll images are the exceptions:
        // 100 points at 93 and 156 points at 149, the vertical right pieces of their windows.
        EXPECT_EQ(int(r.StretchID), id == 100 ? 93 : id == 156 ? 149 : 172);
    }

    // The end markers keep a visible, one-frame empty rectangle on the no-window root.
    for (int id : {0, 173}) {
        // Ids 0 and 173 are the START and END markers, both parented on 172 in the published
        // table.
        const StringIdentStructure& r = SkinControlTable[static_cast<size_t>(id)];
        EXPECT_TRUE(r.Visible);
        EXPECT_FALSE(r.Vertical);
        EXPECT_EQ(r.Frames, 1);
        // Summing the four edges checks the empty rectangle in one expectation.
        EXPECT_EQ(r.Left + r.Top + r.Width + r.Height, 0);
    }
    // The telling rows of the built-in layout.
    const StringIdentStructure& play = SkinControlTable[DeckForm_PlayButton];
    // These five values match the built-in ini line for the play button,
    // "1,True,False,4,88,108,30,20", which the description file test reads back.
    EXPECT_EQ(QList<int>({play.Frames, play.Left, play.Top, play.Width, play.Height}),
              QList<int>({4, 88, 108, 30, 20}));
    // Width 192 is the built-in width of the artist text window.
    EXPECT_EQ(SkinControlTable[DeckForm_SongArtistWindow].Width, 192);
    // The deck's graphics canvas is built hidden.
    EXPECT_FALSE(SkinControlTable[DeckForm_GraphicsEffectsCanvas].Visible);
    // A negative Top is a legal built-in value: the first playlist panel sits 60 pixels above its
    // parent's origin.
    EXPECT_EQ(SkinControlTable[PlayListEditorForm_PLPanel1].Top, -60);

    // Live fields survive.
    EXPECT_EQ(play.PosX, 17);
    // Text kept its pre-fill value, just as PosX did above.
    EXPECT_EQ(play.Text, "kept");
    // ASSERT stops the test before an empty procedure would be called.
    ASSERT_TRUE(play.OnClick);
    play.OnClick();
    EXPECT_TRUE(clicked);
    // Clears the procedure so the global table keeps no lambda that refers to this test's dead
    // local.
    SetControlClickProcedure(DeckForm_PlayButton, {});
}

// Builds the window and panel sets from the built-in table and checks their sizes and a few
// memberships.
TEST(SkinControlSets, BuiltInLayoutPutsEachControlInItsWindow)
{
    FillDefaultSkinControls();
    // The sets are derived from the parents in the table, so they are built after the fill.
    BuildFormControlSets();
    // Panel sets are built after the window sets, in the same order the test expects a program to
    // use.
    BuildPanelControlSets();

    // Each count matches a contiguous id range: 45 for ids 1 to 45, 41 for 46 to 86, 43 for 87 to
    // 129, 13 for 130 to 142, 20 for 143 to 162, 9 for 163 to 171, and 3 for ids 0, 172 and 173.
    // Together they add up to all 174 rows.
    const size_t sizes[7] = {45, 41, 43, 13, 20, 9, 3};
    for (size_t w = 0; w < 7; ++w)
        EXPECT_EQ(FormControlSets[w].count(), sizes[w]) << "window set " << w;
    for (int id : {0, 172, 173})
        EXPECT_TRUE(FormControlSets[swNoWindow].test(static_cast<size_t>(id)));

    // 120 hangs from panel 110, menu button 105, bottom piece 94 and the playlist root.
    EXPECT_TRUE(FormControlSets[swPlaylist].test(PlayListEditorForm_PLSelectNoneFilesButton));
    // Panel 110 is the third of panels 108 to 112, so its set sits at index 2.
    EXPECT_TRUE(PanelControlSets[2].test(PlayListEditorForm_PLSelectNoneFilesButton));
    // Each panel holds three buttons, for example 113 to 115 under panel 108. The panels
    // themselves are not members of any panel set.
    for (const SkinControlIdSet& panel : PanelControlSets) {
        EXPECT_EQ(panel.count(), 3u);
        for (int id = PlayListEditorForm_PLPanel1; id <= PlayListEditorForm_PLPanel5; ++id)
            EXPECT_FALSE(panel.test(static_cast<size_t>(id)));
    }

    // Slider buttons are in the non-hit-test kinds, while plain buttons stay hit-testable.
    EXPECT_TRUE(NonHitTestKinds.test(MORVEXSkinSliderButtonControl));
    EXPECT_FALSE(NonHitTestKinds.test(MORVEXSkinButtonControl));
    // Three slider ids end up in the masked set built from the default table.
    EXPECT_EQ(MaskedSliderIDs.count(), 3u);
}

// Each case starts from a valid default table, breaks one rule, and expects validation to refuse
// the result with a SkinConversionError.
TEST(SkinValidation, RefusesLayoutsThePaintersCannotDraw)
{
    // Pairs a description printed on failure with the change that should make validation throw.
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a control its own parent", [] { SkinControlTable[DeckForm_PlayButton].ParentID = DeckForm_PlayButton; }},
        {"a parent cycle",
         [] {
             // Neither control is its own parent; the cycle only appears when both parents are
             // followed: 7 to 9 and back to 7.
             SkinControlTable[DeckForm_PlayButton].ParentID = DeckForm_StopButton;
             SkinControlTable[DeckForm_StopButton].ParentID = DeckForm_PlayButton;
         }},
        {"small font without width", [] { SkinControlTable[DeckForm_FontSmall].Width = 0; }},
        {"title piece without width", [] { SkinControlTable[PlayListEditorForm_PLTitleBarHorizontalImage].Width = 0; }},
        {"side piece without height", [] { SkinControlTable[CDDatabaseForm_DBVerticalRightImage].Height = 0; }},
        {"framed background placed on another window",
         [] {
             // Both changes together make up this case: the main image is reparented onto the deck
             // and a bottom piece loses its width. Neither change is tested on its own.
             SkinControlTable[VisualsScreenForm_VisExMainImage].ParentID = DeckForm_MainImage;
             SkinControlTable[VisualsScreenForm_VisExBottomExtraImage1].Width = 0;
         }},
        {"slider without frames", [] { SkinControlTable[DeckForm_VolumeImage].Frames = 0; }},
        {"slider without length", [] { SkinControlTable[EqualizerForm_EQBand3Image].Height = 0; }},
        {"negative size", [] { SkinControlTable[DeckForm_StopButton].Width = -5; }},
        {"bar strip without frames", [] { SkinControlTable[EqualizerForm_EQFFT10VisualEffects].Frames = 0; }},
        {"width beyond the bounds", [] { SkinControlTable[PlayListEditorForm_PLVerticalLeftImage].Width = 16385; }},
        {"left beyond the bounds", [] { SkinControlTable[DeckForm_StopButton].Left = -16385; }},
        {"top beyond the bounds", [] { SkinControlTable[DeckForm_StopButton].Top = 2147483647; }},
        {"frames beyond the bounds", [] { SkinControlTable[DeckForm_VolumeImage].Frames = 16385; }},
        {"list offset beyond the bounds", [] { SkinParameters.PlaylistEditorForm_PlayListBoxTopOffset = 16385; }},
    };
    // The table and parameters are reset for each case, so changes from earlier cases do not carry
    // over.
    for (const Case& c : cases) {
        FillDefaultSkinControls();
        // One case changes a parameter rather than a control, so the parameters are reset too.
        SkinParameters = SkinParametersRecord{};
        // Proves the reset state passes, so the throw that follows can only come from the case's
        // change.
        ASSERT_NO_THROW(ValidateSkinControlTable());
        c.change();
        // The description names the case that failed to throw.
        EXPECT_THROW(ValidateSkinControlTable(), SkinConversionError) << c.what;
    }

    // A control the skin leaves out lands on id 0 with an empty rectangle: it belongs to no
    // window, is never drawn, and is no reason to refuse the skin; neither is a hidden slider.
    FillDefaultSkinControls();
    // Starts again from a valid table and default parameters for the cases that must be accepted.
    SkinParameters = SkinParametersRecord{};
    // Rewrites the volume image as the read leaves a control whose ini line is missing: parent
    // START, all five numbers zero, and still visible. The description file test shows that same
    // state for a missing play button line.
    SetSkinElementRecord(DeckForm_VolumeImage, "DeckForm_VolumeImage", true, false, 0, 0, 0, 0, 0,
                         VelmoraAudioPlayerControls_START, DeckForm_VolumeButton, Form_NullControl, 0, "",
                         meMouseNOTClicked, meMouseUp, MORVEXSkinSliderControl);
    // In the cases above, a visible slider without frames is refused; hiding it lets the same zero
    // frame count pass.
    SkinControlTable[DeckForm_PitchImage].Visible = false;
    SkinControlTable[DeckForm_PitchImage].Frames = 0;
    // Both the parked volume image and the hidden pitch slider must be accepted together.
    EXPECT_NO_THROW(ValidateSkinControlTable());
}

} // namespace
} // namespace morvex
