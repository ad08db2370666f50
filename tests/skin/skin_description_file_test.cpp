// morvexskin.ini: control lines in their accepted and refused forms, missing lines and keys,
// parameter defaults and colour forms, and a lossless write and read of the built-in layout.
#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_description_file.h"
#include "skin/skin_parameters.h"
#include "tests/skin/skin_fixtures.h"
#include "tests/support/temp_program_folder.h"

#include <gtest/gtest.h>

namespace morvex {
namespace {

// Starts from the default skin ini and overrides one value, so each case differs from a valid file
// by that key alone.
IniFile IniWith(const QString& section, const QString& key, const QString& value)
{
    IniFile ini = IniFile::FromBytes(test::DefaultSkinIniBytes());
    ini.WriteString(section, key, value);
    return ini;
}

// A control or parameter value and whether ReadSkinParameters should accept it.
struct Line {
    const char* value;
    bool accepted;
};

// Writes each form into the play button's line. Accepted forms must read back as parent 1,
// visible, horizontal, 4 frames at 88,108 sized 30 by 20; refused forms must throw.
TEST(SkinDescriptionFile, ControlLineForms)
{
    const Line lines[] = {
        {"1,True,False,4,88,108,30,20", true},
        {" 1,true,FALSE,4, 88 , 108,30 ,20 ,99", true}, // blanks before numbers, letter case, a ninth value
        {"1,1,0,4,88,108,30,20", true},                 // Booleans as numbers
        {"$1,True,False,4,88,108,30,20", true},         // Pascal hexadecimal
        {"1, True, False, 4, 88, 108, 30, 20", false},  // a blank before a Boolean
        {"1,True ,False,4,88,108,30,20", false},        // a blank after it
        {"1,True,False,4,88,108,30", false},            // seven values: the eighth is empty
        {"1,Yes,False,4,88,108,30,20", false},
        {"1,True,False,four,88,108,30,20", false},
        {"174,True,False,4,88,108,30,20", false}, // no such control
        {"-1,True,False,4,88,108,30,20", false},
        {"1 ,True,False,4,88,108,30,20", false}, // a blank after the parent id
    };
    // Every case starts from a freshly filled table.
    for (const Line& line : lines) {
        FillDefaultSkinControls();
        const IniFile ini = IniWith(SkinControlsSection, "DeckForm_PlayButton", line.value);
        if (line.accepted) {
            EXPECT_NO_THROW(ReadSkinParameters(ini)) << line.value;
            const StringIdentStructure& play = SkinControlTable[DeckForm_PlayButton];
            // Visible and Vertical compare as integers, so "True", "true" and "1" must all read as
            // 1.
            EXPECT_EQ(QList<int>({play.ParentID, play.Visible, play.Vertical, play.Frames, play.Left, play.Top,
                                  play.Width, play.Height}),
                      QList<int>({1, 1, 0, 4, 88, 108, 30, 20}))
                << line.value;
        } else {
            // Refused forms include a blank next to a Boolean or after the parent id, a missing
            // eighth value, unknown words, and ids outside 0 to 173.
            EXPECT_THROW(ReadSkinParameters(ini), SkinConversionError) << line.value;
        }
    }
}

// Sets a changed line before the bad one and another after it, to show how far the read got.
TEST(SkinDescriptionFile, BadLineStopsTheReadWhereItStands)
{
    FillDefaultSkinControls();
    IniFile ini = IniFile::FromBytes(test::DefaultSkinIniBytes());
    // Left 50 differs from the default, so it shows whether this line was read.
    ini.WriteString(SkinControlsSection, "DeckForm_BackwardButton", "1,True,False,4,50,100,30,20");
    // Only seven values, which the control line forms test refuses.
    ini.WriteString(SkinControlsSection, "DeckForm_PlayButton", "1,True,False,4,88,108,30");
    // Left 1 would show if the read went on past the bad line.
    ini.WriteString(SkinControlsSection, "DeckForm_PauseButton", "1,True,False,4,1,1,30,20");
    EXPECT_THROW(ReadSkinParameters(ini), SkinConversionError);
    // The test relies on controls being read in id order: 6 is read before the failing 7, and 8 is
    // never reached.
    EXPECT_EQ(SkinControlTable[DeckForm_BackwardButton].Left, 50); // read before the bad line
    // 119 is the pause button's built-in Left.
    EXPECT_EQ(SkinControlTable[DeckForm_PauseButton].Left, 119);   // still the default
}

// Deleting a control's line parks it on id 0 instead of failing the read.
TEST(SkinDescriptionFile, MissingLinePutsTheControlOnIdZero)
{
    FillDefaultSkinControls();
    IniFile ini = IniFile::FromBytes(test::DefaultSkinIniBytes());
    ini.DeleteKey(SkinControlsSection, "DeckForm_PlayButton");
    // No EXPECT_NO_THROW is needed: a throw would fail the test anyway.
    ReadSkinParameters(ini);
    // The sets are rebuilt after the read so they reflect the new parent.
    BuildFormControlSets();
    const StringIdentStructure& play = SkinControlTable[DeckForm_PlayButton];
    EXPECT_EQ(play.ParentID, VelmoraAudioPlayerControls_START);
    EXPECT_TRUE(play.Visible);
    // All three fields are 0 for a missing line, so their sum is 0.
    EXPECT_EQ(play.Width + play.Height + play.Frames, 0);
    EXPECT_TRUE(FormControlSets[swNoWindow].test(DeckForm_PlayButton));
    EXPECT_FALSE(FormControlSets[swDeck].test(DeckForm_PlayButton));
}

// Checks defaults with an empty parameter section, then how each value form is read.
TEST(SkinDescriptionFile, ParameterDefaultsAndForms)
{
    FillDefaultSkinControls();
    // The section header has no keys, so every parameter takes its default.
    ReadSkinParameters(IniFile::FromBytes("[morvexskinparameters]\n"));
    EXPECT_EQ(SkinParameters.DeckForm_DeckFontTopOffset, -1);
    EXPECT_EQ(SkinParameters.PlaylistEditorForm_ResizingEnabled, 1);
    EXPECT_EQ(SkinParameters.DeckForm_SongArtistWindowMaxChars, 24);
    EXPECT_EQ(SkinParameters.DeckForm_SongArtistWindowFormattingString, "%02");
    EXPECT_EQ(SkinParameters.DeckForm_CurrectPlayingTimeProsimoMinusString, "-");
    EXPECT_EQ(SkinParameters.PlayListEditorForm_PLTextWindowString1, "");
    EXPECT_EQ(SkinParameters.MORVEXSkin_Sliders_TransparentColor, 0);

    // The member pointer lets one loop check different int32 fields.
    struct Form {
        const char* key;
        const char* value;
        int32_t expected;
        int32_t SkinParametersRecord::*field;
    };
    // Colours accept decimal, Pascal "$" and C "0x" forms: 16711935 is 0xFF00FF. A non-numeric
    // "three" falls back to the default -1, and an empty value gives the default 5.
    const Form forms[] = {
        {"MORVEXSkin_Sliders_TransparentColor", "16711935", 0xFF00FF,
         &SkinParametersRecord::MORVEXSkin_Sliders_TransparentColor},
        {"MORVEXSkin_Sliders_TransparentColor", "$00FF00", 0x00FF00,
         &SkinParametersRecord::MORVEXSkin_Sliders_TransparentColor},
        {"MORVEXSkin_NumbersFontTransparentColor", "0x0000ff", 0xFF,
         &SkinParametersRecord::MORVEXSkin_NumbersFontTransparentColor},
        {"DeckForm_DeckFontTopOffset", "3", 3, &SkinParametersRecord::DeckForm_DeckFontTopOffset},
        {"DeckForm_DeckFontTopOffset", "three", -1, &SkinParametersRecord::DeckForm_DeckFontTopOffset}, // default
        {"DeckForm_KHzTextWindowMaxChars", "", 5, &SkinParametersRecord::DeckForm_KHzTextWindowMaxChars},
    };
    for (const Form& f : forms) {
        FillDefaultSkinControls();
        // A fresh fill per form means one form's value cannot hide another's.
        ReadSkinParameters(IniWith(SkinParametersSection, f.key, f.value));
        EXPECT_EQ(SkinParameters.*(f.field), f.expected) << f.key << "=" << f.value;
    }

    // One-byte values keep their low byte.
    FillDefaultSkinControls();
    // 257 is 0x101, so keeping only the low byte leaves 1.
    ReadSkinParameters(IniWith(SkinParametersSection, "KbpsTextWindowDrawingMode", "257"));
    EXPECT_EQ(SkinParameters.KbpsTextWindowDrawingMode, 1);

    // A colour that is no integer fails the skin like a bad control line.
    FillDefaultSkinControls();
    // Unlike DeckFontTopOffset, where "three" fell back to its default, a colour that is not an
    // integer throws.
    EXPECT_THROW(ReadSkinParameters(IniWith(SkinParametersSection, "MORVEXSkin_PlaylistBoxBKColor", "red")),
                 SkinConversionError);
}

// Writes a layout where every field differs from its default, reads it back into a reset state,
// and compares field by field.
TEST(SkinDescriptionFile, WritingAndReadingBackIsLossless)
{
    // A layout with every field away from its default, and parameters away from theirs.
    FillDefaultSkinControls();
    // Ids 0 and 173 stay at their defaults, and the START marker is not written at all.
    for (int id = 1; id < 173; ++id) {
        StringIdentStructure& r = SkinControlTable[static_cast<size_t>(id)];
        // Play (7) gets Visible 1, Vertical false, Frames 8, Left -7, Top 14, Width 14 and Height
        // 16, which gives the line checked below.
        r.Visible = id % 2;
        r.Vertical = id % 3 == 0;
        r.Frames = id + 1;
        r.Left = -id;
        r.Top = id * 2;
        r.Width = id + 7;
        r.Height = id + 9;
    }
    SkinParameters.DeckForm_DeckFontTopOffset = -7;
    SkinParameters.MORVEXSkin_FontSmallTransparentColor = 0x00FF00FF;
    SkinParameters.DeckForm_SongTitleWindowFormattingString = "%02 - %01";
    SkinParameters.SongTitleWindowDrawingMode = dmFontTRANSPARENTDrawing;
    // Snapshots are taken before writing, so the comparison after the read does not depend on the
    // live globals.
    const MultimediaSkinStructure written = SkinControlTable;
    const SkinParametersRecord writtenParameters = SkinParameters;

    IniFile ini = IniFile::FromBytes(QByteArray());
    WriteSkinParameters(ini);
    EXPECT_FALSE(ini.ValueExists(SkinControlsSection, "VelmoraAudioPlayerControls_START"));
    EXPECT_TRUE(ini.ValueExists(SkinControlsSection, "Form_NullControl"));
    // The parent 1 is unchanged from the default, followed by the values worked out for id 7 in
    // the loop.
    EXPECT_EQ(ini.ReadString(SkinControlsSection, "DeckForm_PlayButton", ""), "1,True,False,8,-7,14,14,16");

    // Both globals are reset before the read, so matching values can only come from the file.
    SkinParameters = {};
    FillDefaultSkinControls();
    ReadSkinParameters(IniFile::FromBytes(ini.ToBytes()));
    for (int id = 0; id < SkinControlCount; ++id) {
        const StringIdentStructure& a = written[static_cast<size_t>(id)];
        const StringIdentStructure& b = SkinControlTable[static_cast<size_t>(id)];
        EXPECT_EQ(QList<int>({a.ParentID, a.Visible, a.Vertical, a.Frames, a.Left, a.Top, a.Width, a.Height}),
                  QList<int>({b.ParentID, b.Visible, b.Vertical, b.Frames, b.Left, b.Top, b.Width, b.Height}))
            << a.Name.toStdString();
    }
    for (const SkinParameterField& field : SkinParameterFields) {
        // The ini dialect drops blanks around values, so a text of blanks only reads back empty.
        if (QLatin1String(field.key) == QLatin1String("DeckForm_CurrectPlayingTimeProsimoPlusString"))
            continue;
        // field.member holds member pointers of different types, and std::visit lets one generic
        // lambda compare each of them.
        std::visit([&](auto member) { EXPECT_EQ(SkinParameters.*member, writtenParameters.*member) << field.key; },
                   field.member);
    }
}

// WriteDefaultSkinIni writes the built-in layout, not the live table.
TEST(SkinDescriptionFile, WriteDefaultSkinIniGivesTheBuiltInLayout)
{
    test::TempProgramFolder folder;
    const QString file = folder.File("written.ini");
    // Left 3 in the live table must not appear in the file, which still says 88.
    SkinControlTable[DeckForm_PlayButton].Left = 3;
    ASSERT_TRUE(WriteDefaultSkinIni(file));
    const IniFile ini(file);
    EXPECT_EQ(ini.ReadString(SkinControlsSection, "DeckForm_PlayButton", ""), "1,True,False,4,88,108,30,20");
    // The volume button line: parent 29, vertical, 2 frames, 11 by 5.
    EXPECT_EQ(ini.ReadString(SkinControlsSection, "DeckForm_VolumeButton", ""), "29,True,True,2,0,0,11,5");
    // 172 of the 174 controls get a line; the round-trip test shows START is one of the two left
    // out.
    EXPECT_EQ(ini.Keys(SkinControlsSection).size(), 172);
    // Every parameter field is written, one key each.
    EXPECT_EQ(ini.Keys(SkinParametersSection).size(), SkinParameterCount);
}

} // namespace
} // namespace morvex
