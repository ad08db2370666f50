// Loading whole skins: a folder skin whose every frame has its own colour, the fallbacks to the
// built-in skin with their messages (or none), compressed and archived skins unpacked through
// input plug-ins, and the saved settings that a failed load must leave alone.
#include "core/atomic_file.h"
#include "core/program_globals.h"
#include "core/program_paths.h"
#include "core/regular_file_reading.h"
#include "core/settings_records.h"
#include "core/settings_store.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_control_sets.h"
#include "skin/skin_control_table.h"
#include "skin/skin_description_file.h"
#include "skin/skin_loader.h"
#include "skin/skin_parameters.h"
#include "skin/skin_picture_cuts.h"
#include "skin/skin_text_settings.h"
#include "tests/skin/skin_fixtures.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_input_plugins.h"
#include "tests/support/zip_writer.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace morvex {
namespace {

const QString Corrupted = "The selected skin is CORRUPTED.\rPress OK to Load the Default Skin....";
const QString InternalError = "Velmora Audio Player detected an internal error. \rPlease try to LOAD the Skin again.";

class SkinLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        SkinLoaded = false;
        SkinLoaderHooks() = {};
        SkinLoaderHooks().saveAllSettings = [this] {
            calls << "save";
            Options_VolumeButtonCurrValue.Value = SkinControlTable[DeckForm_VolumeImage].Value;
            SaveDefaultSettingsFile();
        };
        SkinLoaderHooks().layoutWindows = [this] { calls << "layout"; };
        SkinLoaderHooks().applySettingsToWindows = [this] {
            calls << "apply";
            SkinControlTable[DeckForm_VolumeImage].Value = Options_VolumeButtonCurrValue.Value;
        };
        SetDefaultSettings();
        Options_VolumeButtonCurrValue.Value = 65;
        SaveDefaultSettingsFile();
        ASSERT_TRUE(ReadWholeFile(SettingsFileName(), savedSettings));
    }
    void TearDown() override
    {
        SkinLoaderHooks() = {};
        FirstSkinLoadPending = false;
    }

    QByteArray SettingsNow() const
    {
        QByteArray bytes;
        ReadWholeFile(SettingsFileName(), bytes);
        return bytes;
    }
    QString SkinFolder(const QString& name) const { return program.File("skins/" + name); }
    // The fixture folder skin packed into skins/<name>, with a member that tries to leave the
    // unpack folder.
    bool WriteSkinArchive(const QString& name) const
    {
        std::vector<test::ZipMember> members{test::ZipFile("../escaped.txt", "outside")};
        for (const auto& [file, bytes] : test::FixtureSkinContents())
            members.push_back(test::ZipFile(file, bytes));
        QDir().mkpath(QFileInfo(SkinFolder(name)).path());
        return test::WriteZip(SkinFolder(name), members);
    }
    QStringList Unpacked() const { return QDir(SkinUnpackFolder()).entryList(QDir::Files); }

    // The colour the loaded picture holds at the middle of a control's cut.
    static QRgb CutPixel(int id, size_t cut)
    {
        const SkinCut c = SkinControlCuts(SkinControlDefaults, id).at(cut);
        return SkinBitmap(c.picture).pixel(c.x + c.width / 2, c.y + c.height / 2);
    }

    test::TempProgramFolder program;
    test::UiRecorder ui;
    test::FixtureBuiltInSkin builtIn;
    QByteArray savedSettings;
    QStringList calls;
};

TEST_F(SkinLoading, FolderSkinLoadsEveryPictureFromItsFiles)
{
    const QString ini = test::WriteFixtureSkinFolder(SkinFolder("Fixture"));
    QString loaded;
    LoadSkin(ini, loaded);

    EXPECT_TRUE(SkinLoaded);
    EXPECT_EQ(loaded, "skins/Fixture/morvexskin.ini");
    EXPECT_EQ(Options_SkinToBeLoaded.Value, loaded);
    EXPECT_EQ(CurrentSkinType, VelmoraAudioPlayerSkinType);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(calls, QStringList({"layout", "apply"})); // nothing saved: no skin was loaded before
    EXPECT_EQ(SettingsNow(), savedSettings);
    EXPECT_EQ(SkinControlTable[DeckForm_VolumeImage].Value, 65); // settings back on the controls

    // Frames, states, glyph cells and sheet pieces each come from their own place in the files.
    EXPECT_EQ(CutPixel(DeckForm_VolumeImage, 7), test::FolderCutColour(DeckForm_VolumeImage, 7));
    EXPECT_EQ(CutPixel(DeckForm_PosBarImage, 21), test::FolderCutColour(DeckForm_PosBarImage, 21));
    EXPECT_EQ(CutPixel(DeckForm_PlayButton, 1), test::FolderCutColour(DeckForm_PlayButton, 1));
    EXPECT_EQ(CutPixel(DeckForm_RepeatButton, 2), test::FolderCutColour(DeckForm_RepeatButton, 2));
    EXPECT_EQ(CutPixel(DeckForm_FontSmall, 40), test::FolderCutColour(DeckForm_FontSmall, 40));
    EXPECT_EQ(CutPixel(PlayListEditorForm_PLInverseSelectedFilesButton, 1),
              test::FolderCutColour(PlayListEditorForm_PLInverseSelectedFilesButton, 1));
    EXPECT_EQ(CutPixel(FullScreenForm_FSPlayButton, 1), test::FolderCutColour(FullScreenForm_FSPlayButton, 1));
    EXPECT_EQ(SkinBitmap(SkinPicture::Deck_BackgroundImageActive).format(), QImage::Format_RGB32);
    EXPECT_TRUE(SkinBitmap(SkinPicture::Deck_VolumeBarMask).isNull()); // masks only for masked sliders
    EXPECT_TRUE(SkinWindowMaskLoaded[swDeck]);

    // Colour ramps bottom-up from three columns of the effects picture, as high as the canvas.
    const QImage& fft = SkinBitmap(SkinPicture::Equalizer_FFTVisuals);
    ASSERT_EQ(EffectColourRamps.Count, 37);
    EXPECT_EQ(EffectColourRamps.Ramps[0][0], fft.pixel(fft.width() - 5, 36));
    EXPECT_EQ(EffectColourRamps.Ramps[2][36], fft.pixel(fft.width() - 1, 0));

    EXPECT_EQ(ReadmeLines, QStringList({"A fixture folder skin", "second line"}));
    EXPECT_EQ(SkinParameters.DeckForm_SongArtistWindowMaxChars, 24);
    EXPECT_EQ(FormControlSets[swDeck].count(), 45u);
    // The folder skin has no text inis: the readers' defaults, not the built-in skin's values.
    EXPECT_EQ(PlaylistTextSettings.Normal, 0xFF0000);
    EXPECT_EQ(PlaylistTextSettings.NormalBG, 0xFFA54A);
}

TEST_F(SkinLoading, MissingFilesComeFromTheBuiltInSkin)
{
    const QString ini = test::WriteFixtureSkinFolder(SkinFolder("Sparse"));
    QFile::remove(SkinFolder("Sparse/Deck_Numbers.bmp"));
    QFile::remove(SkinFolder("Sparse/readme.txt"));
    QString loaded;
    LoadSkin(ini, loaded);
    EXPECT_EQ(SkinBitmap(SkinPicture::Deck_Numbers).pixel(3, 3), test::BuiltInPictureColour());
    EXPECT_EQ(CutPixel(DeckForm_VolumeImage, 0), test::FolderCutColour(DeckForm_VolumeImage, 0));
    EXPECT_EQ(ReadmeLines, QStringList({"Fixture built-in skin"}));
    EXPECT_EQ(loaded, "skins/Sparse/morvexskin.ini");
}

struct Fallback {
    const char* what;
    const char* skin; // folder under skins/, or a name as given
    test::FixtureSkinFiles files;
    bool message; // the "CORRUPTED" dialog is shown
};

TEST_F(SkinLoading, BrokenSkinsFallBackToTheBuiltInSkin)
{
    test::FixtureSkinFiles noIni;
    noIni.withSkinIni = false;
    test::FixtureSkinFiles badLine;
    badLine.controlLines["DeckForm_PlayButton"] = "1, True, False, 4, 88, 108, 30, 20";
    test::FixtureSkinFiles zeroPiece;
    zeroPiece.controlLines["PlayListEditorForm_PLBottomExtraImage1"] = "87,True,False,1,150,92,0,38";
    test::FixtureSkinFiles zeroGlyph;
    zeroGlyph.controlLines["DeckForm_FontSmall"] = "1,True,False,94,0,0,0,13";
    test::FixtureSkinFiles cycle;
    cycle.controlLines["DeckForm_PlayButton"] = "8,True,False,4,88,108,30,20";
    cycle.controlLines["DeckForm_PauseButton"] = "7,True,False,4,119,108,30,20";
    test::FixtureSkinFiles badColour;
    badColour.textInis["Playlist_Text.ini"] = "[TEXT]\nNormal=#12\n";
    // Numbers at the edge of 32 bits that layout and font code would negate or subtract.
    test::FixtureSkinFiles hugeSides;
    hugeSides.controlLines["PlayListEditorForm_PLVerticalLeftImage"] = "87,True,False,1,0,20,2147483647,26";
    hugeSides.controlLines["PlayListEditorForm_PLVerticalRightImage"] = "87,True,False,1,280,20,2147483647,26";
    test::FixtureSkinFiles hugeFont;
    hugeFont.textInis["Deck_Text.ini"] = "[TEXT]\nFontHeight=-2147483648\n";
    test::FixtureSkinFiles hugeRows;
    hugeRows.textInis["DB_Text.ini"] = "[TEXT]\nItemHeight=16385\n";

    const Fallback cases[] = {
        {"no morvexskin.ini", "NoIni", noIni, true},
        {"a blank before a Boolean", "BadLine", badLine, false},
        {"a zero-wide bottom piece", "ZeroPiece", zeroPiece, false},
        {"a zero-wide glyph cell", "ZeroGlyph", zeroGlyph, false},
        {"a parent cycle", "Cycle", cycle, false},
        {"a short colour", "BadColour", badColour, false},
        {"side pieces 2147483647 wide", "HugeSides", hugeSides, false},
        {"a font height of -2147483648", "HugeFont", hugeFont, false},
        {"a row height beyond the bounds", "HugeRows", hugeRows, false},
    };
    for (const Fallback& c : cases) {
        SCOPED_TRACE(c.what);
        ui->messages.clear();
        calls.clear();
        SkinLoaded = false;
        const QString ini = test::WriteFixtureSkinFolder(SkinFolder(c.skin), c.files);

        EXPECT_TRUE(LoadSkinOrDefault(ini));

        EXPECT_EQ(ui->MessageTexts(), c.message ? QStringList({Corrupted}) : QStringList());
        EXPECT_TRUE(SkinLoaded);
        EXPECT_EQ(Options_SkinToBeLoaded.Value, "Default");
        EXPECT_FALSE(calls.contains("save"));
        EXPECT_EQ(SettingsNow(), savedSettings);
        EXPECT_EQ(SkinBitmap(SkinPicture::Deck_VolumeBar).pixel(0, 0), test::BuiltInPictureColour());
        EXPECT_EQ(SkinControlTable[DeckForm_PlayButton].Left, 88);
        EXPECT_EQ(SkinControlTable[DeckForm_VolumeImage].Value, 65);
    }

    // "default" in lower case is a folder name, not the built-in skin.
    ui->messages.clear();
    EXPECT_TRUE(LoadSkinOrDefault(program.File("default")));
    EXPECT_EQ(ui->MessageTexts(), QStringList({Corrupted}));
    EXPECT_EQ(Options_SkinToBeLoaded.Value, "Default");
}

TEST_F(SkinLoading, FailedLoadNeverSavesTheSettingsItReset)
{
    QString loaded;
    LoadSkin(test::WriteFixtureSkinFolder(SkinFolder("Good")), loaded);
    SkinControlTable[DeckForm_VolumeImage].Value = 80; // the user moves the volume slider
    calls.clear();

    test::FixtureSkinFiles bad;
    bad.controlLines["DeckForm_PlayButton"] = "1,True,False,4,88,108,30";
    EXPECT_TRUE(LoadSkinOrDefault(test::WriteFixtureSkinFolder(SkinFolder("Bad"), bad)));

    // The good skin's state is saved once; the fallback load, which starts after a failed one,
    // saves nothing, so the volume the failed load reset to 0 never reaches the file.
    EXPECT_EQ(calls.count("save"), 1) << calls.join(",").toStdString();
    LoadDefaultSettingsFile();
    EXPECT_EQ(Options_VolumeButtonCurrValue.Value, 80);
    EXPECT_EQ(SkinControlTable[DeckForm_VolumeImage].Value, 80);
}

TEST_F(SkinLoading, FirstLoadTakesThePlaceOfTheSkippedFirstSave)
{
    // The settings collection skips its first call, the one of the first load at program start.
    SkinLoaderHooks().saveAllSettings = [this] {
        if (FirstSkinLoadPending) {
            FirstSkinLoadPending = false;
            return;
        }
        calls << "save";
        Options_VolumeButtonCurrValue.Value = SkinControlTable[DeckForm_VolumeImage].Value;
        SaveDefaultSettingsFile();
    };
    FirstSkinLoadPending = true;
    QString loaded;
    LoadSkin(test::WriteFixtureSkinFolder(SkinFolder("First")), loaded);
    EXPECT_FALSE(FirstSkinLoadPending);

    // The user moves the volume, then picks another skin: that change is saved and comes back.
    SkinControlTable[DeckForm_VolumeImage].Value = 80;
    LoadSkin(test::WriteFixtureSkinFolder(SkinFolder("Second")), loaded);
    EXPECT_EQ(calls.count("save"), 1);
    EXPECT_EQ(SkinControlTable[DeckForm_VolumeImage].Value, 80);
}

TEST_F(SkinLoading, BuiltInResourceMissingEndsTheLoad)
{
    std::vector<BuiltInResourceEntry> entries = BuiltInResources();
    std::erase_if(entries, [](const BuiltInResourceEntry& e) { return e.name == "DB_Text"; });
    ReplaceBuiltInResources(entries);
    FirstSkinLoadPending = true;
    QString loaded;
    try {
        LoadSkin("Default", loaded);
        FAIL() << "loaded without its resource";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ResourceDB_Textis missing");
    }
    EXPECT_FALSE(SkinLoaded);
    EXPECT_FALSE(LoadSkinOrDefault("Default"));
    // No control ever held a stored value: the settings collection at exit must still skip.
    EXPECT_TRUE(FirstSkinLoadPending);
}

TEST_F(SkinLoading, CompressedSkinUnpacksThroughItsPluginIntoAnEmptiedFolder)
{
    test::TestInputPlugins plugins({"testzip"});
    ASSERT_TRUE(plugins.Loaded());
    ASSERT_TRUE(WriteSkinArchive("Packed.VXS"));

    // A text ini left behind by an earlier skin must not mix into this one.
    QDir().mkpath(SkinUnpackFolder());
    WriteFileAtomically(SkinUnpackFolder() + "Deck_Text.ini", "[TEXT]\nNormal=#123456\n");

    QString loaded;
    LoadSkin(SkinFolder("Packed.VXS"), loaded);
    EXPECT_EQ(CurrentSkinType, VelmoraAudioPlayerCompressedSkinType);
    EXPECT_EQ(loaded, "skins/Packed.VXS");
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(CutPixel(DeckForm_PitchImage, 3), test::FolderCutColour(DeckForm_PitchImage, 3));
    EXPECT_EQ(DeckTextSettings.Normal, 0xFF0000); // the reader's default, not the stale file's
    EXPECT_TRUE(Unpacked().isEmpty());
    EXPECT_FALSE(QFile::exists(program.File("tempunzipped/escaped.txt")));
}

TEST_F(SkinLoading, CompressedSkinThatCannotBeUnpackedFallsBack)
{
    test::TestInputPlugins plugins({"testzip"});
    QDir().mkpath(SkinFolder(""));
    WriteFileAtomically(SkinFolder("Broken.vxs"), "this is no archive");
    QDir().mkpath(SkinUnpackFolder());
    WriteFileAtomically(SkinUnpackFolder() + "morvexskin.ini", test::DefaultSkinIniBytes());

    EXPECT_TRUE(LoadSkinOrDefault(SkinFolder("Broken.vxs")));
    EXPECT_EQ(ui->MessageTexts(), QStringList({InternalError, Corrupted}));
    EXPECT_EQ(Options_SkinToBeLoaded.Value, "Default");
    EXPECT_EQ(SkinBitmap(SkinPicture::Deck_VolumeBar).pixel(0, 0), test::BuiltInPictureColour());
    EXPECT_TRUE(Unpacked().isEmpty());
    EXPECT_EQ(SettingsNow(), savedSettings);
}

TEST_F(SkinLoading, OtherArchivesUseTheSkinArchivePlugin)
{
    test::TestInputPlugins plugins({"testzipskin"});
    ASSERT_TRUE(plugins.Loaded());
    // The plug-in reads the skins lying in the skins sub-folder named after it ("zipskins").
    ASSERT_TRUE(WriteSkinArchive("zipskins/Other.zip"));

    QString loaded;
    LoadSkin(SkinFolder("zipskins/Other.zip"), loaded);
    EXPECT_EQ(CurrentSkinType, AddonPluginSkinType);
    EXPECT_EQ(loaded, "skins/zipskins/Other.zip");
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(CutPixel(DeckForm_BalanceImage, 4), test::FolderCutColour(DeckForm_BalanceImage, 4));
    EXPECT_TRUE(Unpacked().isEmpty());
    EXPECT_FALSE(QFile::exists(program.File("tempunzipped/escaped.txt")));

    // The same archive directly in the skins folder is none of the plug-in's, nor is an
    // extension without a plug-in: nothing is unpacked, only the "CORRUPTED" dialog follows.
    ASSERT_TRUE(WriteSkinArchive("Other.zip"));
    WriteFileAtomically(SkinFolder("zipskins/Other.rar"), "rar");
    for (const char* name : {"Other.zip", "zipskins/Other.rar"}) {
        ui->messages.clear();
        EXPECT_TRUE(LoadSkinOrDefault(SkinFolder(name))) << name;
        EXPECT_EQ(ui->MessageTexts(), QStringList({Corrupted})) << name;
    }
}

} // namespace
} // namespace morvex
