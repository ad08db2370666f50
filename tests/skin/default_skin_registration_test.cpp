// The skin module's start: the built-in skin registered under its resource names, the initial
// display state, and the built-in skin loading through the real loader: the window sizes and
// text cells it gives, its pictures used where the build decoded them, and its description file
// read and written back unchanged.
#include "core/bmp_files.h"
#include "core/ini_file.h"
#include "core/settings_records.h"
#include "core/settings_store.h"
#include "skin/builtin_resources.h"
#include "skin/default_skin_files.h"
#include "skin/default_skin_registration.h"
#include "skin/player_display_state.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_control_table.h"
#include "skin/skin_description_file.h"
#include "skin/skin_files.h"
#include "skin/skin_loader.h"
#include "skin/skin_parameters.h"
#include "skin/skin_pictures.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace morvex {
namespace {

class DefaultSkinRegistration : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = BuiltInResources();
        ReplaceBuiltInResources({});
        SkinLoaderHooks() = {};
    }
    void TearDown() override { ReplaceBuiltInResources(std::move(saved)); }

    std::vector<BuiltInResourceEntry> saved;
    test::TempProgramFolder program;
    test::UiRecorder ui;
};

TEST_F(DefaultSkinRegistration, RegistersEveryFileInOrderAndSetsTheInitialDisplayState)
{
    TextScrollingEnabled = false;
    PlayingTimeText = TotalTimeText = KbpsText = KHzText = QStringLiteral("x");
    OutputChannelState = msStereoOutput;
    SkinLoaded = true;
    Options_SkinToBeLoaded.Value.clear();

    RegisterDefaultSkinResources();

    const std::vector<BuiltInResourceEntry> entries = BuiltInResources();
    ASSERT_EQ(entries.size(), 36u);
    const std::vector<DefaultSkinResource>& expected = DefaultSkinResources();
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(entries[i].type, expected[i].type) << entries[i].name.toStdString();
        EXPECT_EQ(entries[i].bytes, EmbeddedDefaultSkinFile(entries[i].name)) << entries[i].name.toStdString();
    }
    // The skin ini and the readme first; each window's text ini before its pictures.
    EXPECT_EQ(entries[0].name, "morvexskin");
    EXPECT_EQ(entries[0].type, "INI");
    EXPECT_EQ(entries[1].name, "readme");
    EXPECT_EQ(entries[1].type, "TXT");
    EXPECT_EQ(entries[2].name, "Deck_Text");
    EXPECT_EQ(entries[3].name, "Deck_BackgroundImageNOTActive");
    EXPECT_EQ(entries.back().name, "FullScreen_PositionBar");

    EXPECT_TRUE(TextScrollingEnabled);
    EXPECT_EQ(PlayingTimeText, "00:00");
    EXPECT_EQ(TotalTimeText, "00:00");
    EXPECT_EQ(KbpsText, "000");
    EXPECT_EQ(KHzText, "44100");
    EXPECT_EQ(OutputChannelState, msNULLOutput);
    EXPECT_FALSE(SkinLoaded);
    EXPECT_EQ(Options_SkinToBeLoaded.Value, "Default");
}

TEST_F(DefaultSkinRegistration, BuiltInSkinLoadsWithItsSizesAndCellsAndWritesBackItsOwnIni)
{
    RegisterDefaultSkinResources();
    SetDefaultSettings();
    QString loaded;
    LoadSkin(QStringLiteral("Default"), loaded);

    ASSERT_TRUE(SkinLoaded);
    EXPECT_EQ(loaded, "Default");
    EXPECT_TRUE(ui->MessageTexts().isEmpty());
    EXPECT_EQ(SkinControlTable[DeckForm_MainImage].Width, 300);
    EXPECT_EQ(SkinControlTable[DeckForm_MainImage].Height, 130);
    EXPECT_EQ(SkinParameters.DeckForm_SongArtistWindowMaxChars, 24);
    EXPECT_EQ(SkinParameters.DeckForm_SongTitleWindowMaxChars, 24);
    // The built-in skin shows the elapsed time without a sign in front.
    EXPECT_EQ(SkinParameters.DeckForm_CurrectPlayingTimeProsimoPlusString, "");
    // The pictures in use are the embedded ones.
    const QImage embedded = QImage::fromData(EmbeddedDefaultSkinFile("Deck_BackgroundImageActive"), "BMP");
    EXPECT_EQ(SkinBitmap(SkinPicture::Deck_BackgroundImageActive).convertToFormat(QImage::Format_RGB32),
              embedded.convertToFormat(QImage::Format_RGB32));

    // Written back right after loading: the same control lines and parameters as the built-in
    // ini, plus the four colour keys it leaves out, as 0.
    const QString written = program.File("written.ini");
    ASSERT_TRUE(WriteSkinIni(written));
    const IniFile out(written);
    const IniFile builtIn = IniFile::FromBytes(EmbeddedDefaultSkinFile("morvexskin"));
    for (const QString& section : {SkinControlsSection, SkinParametersSection})
        for (const QString& key : builtIn.Keys(section))
            EXPECT_EQ(out.ReadString(section, key, "?"), builtIn.ReadString(section, key, "!")) << key.toStdString();
    EXPECT_EQ(out.Keys(SkinControlsSection).size(), builtIn.Keys(SkinControlsSection).size());
    QStringList added;
    for (const QString& key : out.Keys(SkinParametersSection))
        if (!builtIn.ValueExists(SkinParametersSection, key)) {
            added << key;
            EXPECT_EQ(out.ReadString(SkinParametersSection, key, "?"), "0") << key.toStdString();
        }
    EXPECT_EQ(added, QStringList({"MORVEXSkin_Sliders_TransparentColor", "MORVEXSkin_PlaylistBoxBKColor",
                                  "MORVEXSkin_FontSmallTransparentColor", "MORVEXSkin_NumbersFontTransparentColor"}));
}

TEST_F(DefaultSkinRegistration, BuiltInPicturesAreTheDecodedFilesUsedWhereTheyLie)
{
    RegisterDefaultSkinResources();
    int pictures = 0;
    for (const SkinPictureInfo& info : SkinPictures) {
        if (info.sliderMask)
            continue;
        ++pictures;
        const QString file = QLatin1String(info.baseName) + QStringLiteral(".bmp");
        QImage loaded;
        ASSERT_TRUE(LoadSkinBitmap(loaded, QString(), file, false)) << info.baseName;
        // The same picture, and the same dots per metre, as reading the embedded file gives.
        const QImage read = ReadBmpPicture(*FindBuiltInResource(QLatin1String(info.baseName)));
        EXPECT_EQ(loaded, read.convertToFormat(QImage::Format_RGB32)) << info.baseName;
        EXPECT_EQ(loaded.dotsPerMeterX(), read.dotsPerMeterX()) << info.baseName;
        EXPECT_EQ(loaded.dotsPerMeterY(), read.dotsPerMeterY()) << info.baseName;
        // No copy was made: the pixels are the program's own read-only data.
        const QImage decoded =
            DecodedDefaultSkinPicture(QLatin1String(info.baseName), *FindBuiltInResource(QLatin1String(info.baseName)));
        EXPECT_EQ(loaded.constBits(), decoded.constBits()) << info.baseName;
    }
    EXPECT_EQ(pictures, 31);

    // A changed copy leaves the embedded pixels as they are.
    QImage loaded;
    ASSERT_TRUE(LoadSkinBitmap(loaded, QString(), QStringLiteral("Deck_Numbers.bmp"), false));
    const QRgb before = loaded.pixel(0, 0);
    loaded.setPixel(0, 0, ~before | 0xFF000000u);
    QImage again;
    ASSERT_TRUE(LoadSkinBitmap(again, QString(), QStringLiteral("Deck_Numbers.bmp"), false));
    EXPECT_EQ(again.pixel(0, 0), before);

    // A resource replaced at run time is read from its own bytes, whatever its name.
    QImage other(3, 2, QImage::Format_RGB32);
    other.fill(qRgb(10, 20, 30));
    QByteArray otherBytes;
    {
        QBuffer buffer(&otherBytes);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(other.save(&buffer, "BMP"));
    }
    RegisterBuiltInResource(QStringLiteral("Deck_Numbers"), QStringLiteral("BMP"), otherBytes);
    ASSERT_TRUE(LoadSkinBitmap(loaded, QString(), QStringLiteral("Deck_Numbers.bmp"), false));
    EXPECT_EQ(loaded, other);
}

} // namespace
} // namespace morvex
