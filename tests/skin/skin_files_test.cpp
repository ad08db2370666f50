// Skin kinds by name, stored skin and plug-in names, text-ini colours and font styles, and the
// clipped bitmap copies.
#include "core/program_paths.h"
#include "skin/skin_bitmap_copy.h"
#include "skin/skin_control_table.h"
#include "skin/skin_description_file.h"
#include "skin/skin_files.h"
#include "skin/skin_parameters.h"
#include "skin/skin_text_settings.h"
#include "skin/skin_window_layout.h"
#include "tests/support/temp_program_folder.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace morvex {
namespace {

TEST(SkinFiles, SkinTypeByName)
{
    // GetSkinType matches the ".vxs" ending in any letter case, and treats the exact name
    // "Default" (with or without a trailing slash) and a path ending in the skin ini as a folder
    // skin. Everything else, including a ".zip" archive, falls to AddonPluginSkinType.
    const std::pair<const char*, SkinType> cases[] = {
        {"/p/skins/Dark.vxs", VelmoraAudioPlayerCompressedSkinType},
        {"/p/skins/Dark.VXS", VelmoraAudioPlayerCompressedSkinType},
        {"Default", VelmoraAudioPlayerSkinType},
        {"Default/", VelmoraAudioPlayerSkinType},
        {"/p/skins/Dark/MorvexSkin.INI", VelmoraAudioPlayerSkinType},
        {"default", AddonPluginSkinType}, // letter case counts for the built-in name
        {"/p/skins/Dark.zip", AddonPluginSkinType},
    };
    // Streaming the name makes a failure report which case went wrong.
    for (const auto& [name, type] : cases)
        EXPECT_EQ(GetSkinType(name), type) << name;
}

TEST(SkinFiles, StoredNamesAreRelativeToTheProgramFolder)
{
    test::TempProgramFolder folder;
    // The expectations below append names straight onto p, so they hold only when ProgramFolder()
    // ends in a separator.
    const QString p = ProgramFolder();
    EXPECT_EQ(SkinPathToRelative(p + "skins/Dark/morvexskin.ini"), "skins/Dark/morvexskin.ini");
    // A trailing slash is dropped from the relative form, so "skins/Dark/" is stored as
    // "skins/Dark".
    EXPECT_EQ(SkinPathToRelative(p + "skins/Dark/"), "skins/Dark");
    // "Default" is not a path and passes through unchanged in both directions.
    EXPECT_EQ(SkinPathToRelative("Default"), "Default");
    EXPECT_EQ(SkinPathToAbsolute("skins/Dark.vxs"), p + "skins/Dark.vxs");
    EXPECT_EQ(SkinPathToAbsolute("Default"), "Default");
    // Plug-in names are kept relative to their subfolder, not to the program folder. On the way
    // back a trailing slash is dropped before the subfolder is joined.
    EXPECT_EQ(PluginPathToRelative(p + "visplugins/spectrum.so", "visplugins"), "spectrum.so");
    EXPECT_EQ(PluginPathToAbsolute("spectrum.so/", "visplugins"), p + "visplugins/spectrum.so");
}

TEST(SkinTextSettings, ColoursFontStylesAndRefusedValues)
{
    // The six digits are read as red, green and blue and packed with red in the low byte. For
    // example, #9FB642 gives red 0x9F, green 0xB6 and blue 0x42, which is 0x42B69F.
    EXPECT_EQ(SkinTextColour("#0000FF"), 0xFF0000); // blue
    EXPECT_EQ(SkinTextColour("#9FB642"), 0x42B69F);
    // The result 0x563412 shows the digits 12, 34 and 56 taken as red, green and blue once the "#"
    // is removed.
    EXPECT_EQ(SkinTextColour("12#3456"), 0x563412);    // the first "#" wherever it stands
    EXPECT_EQ(SkinTextColour("#00ff00xyz"), 0x00FF00); // characters after the six digits are not read
    // Fewer than six digits, an empty string, non-hex digits and colour names all throw instead of
    // giving a colour.
    for (const char* bad : {"#FFF", "", "#GG0000", "red"})
        EXPECT_THROW(SkinTextColour(bad), SkinConversionError) << bad;

    EXPECT_EQ(ParseFontStyle("None"), 0);
    // Flag names match in any letter case. Commas, spaces and brackets only separate them, and
    // "None" gives no flags.
    EXPECT_EQ(ParseFontStyle("fsBold,fsunderline"), fsBold | fsUnderline);
    EXPECT_EQ(ParseFontStyle("[FSITALIC FSSTRIKEOUT]"), fsItalic | fsStrikeOut);
}

TEST(SkinTextSettings, MissingFilesReadTheReaderDefaults)
{
    test::TempProgramFolder folder;
    ReadPlaylistTextSettings(folder.Path(), "Playlist_Text.ini", true);
    EXPECT_EQ(PlaylistTextSettings.Normal, 0xFF0000);
    EXPECT_EQ(PlaylistTextSettings.NormalBG, 0xFFA54A);
    EXPECT_EQ(PlaylistTextSettings.ItemHeight, 16);
    // A negative height is a character height; SkinFont takes -12 as a 12-pixel size.
    EXPECT_EQ(PlaylistTextSettings.FontHeight, -12);
    EXPECT_EQ(PlaylistTextSettings.Font, "Arial");
    EXPECT_FALSE(PlaylistTextSettings.BitmapEnabled);

    // Black library headers stand for the selection colour; the library's height is a cell height.
    ReadDatabaseTextSettings(folder.Path(), "DB_Text.ini", true);
    EXPECT_EQ(DatabaseTextSettings.Headers, DatabaseTextSettings.SelectedBG);
    EXPECT_EQ(DatabaseTextSettings.FontHeight, 12);

    ReadDeckTextSettings(folder.Path(), "Deck_Text.ini", true);
    EXPECT_TRUE(DeckTextSettings.BitmapFontEnabled);

    // Row heights divide the list: below one pixel the skin is refused.
    QFile file(folder.File("Playlist_Text.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The section is written in lower case. The refusal can only happen if the value is read, so
    // section names match regardless of letter case.
    file.write("[text]\nItemHeight=0\n");
    file.close();
    EXPECT_THROW(ReadPlaylistTextSettings(folder.Path(), "Playlist_Text.ini", true), SkinConversionError);
}

TEST(SkinBitmapCopy, CopiesAreClippedToThePictureAndCanLeaveOutOneColour)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    picture.setPixel(1, 1, qRgb(0, 0, 255)); // toolkit colour 0xFF0000
    QImage canvas(6, 6, QImage::Format_RGB32);

    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        // Asks for 4 x 4 from (2, 2): only the 2 x 2 that exists is copied, where it belongs.
        DrawSkinBitmapPart(painter, 1, 1, 4, 4, picture, 2, 2);
    }
    // The copy asks for 4 x 4 pixels starting at source (2, 2), but only columns and rows 2..3
    // exist. That 2 x 2 block lands at destination (1, 1)..(2, 2), and (3, 3) stays white.
    EXPECT_EQ(canvas.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(3, 3), qRgb(255, 255, 255));

    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        // 0xFF0000 is the toolkit value of the blue pixel at (1, 1), so only that pixel of the 3 x
        // 3 copy is skipped. The red pixels around it are drawn.
        DrawSkinBitmapPartTransparent(painter, 0, 0, 3, 3, picture, 0, 0, 0xFF0000);
        DrawSkinBitmapPart(painter, 0, 0, 3, 3, picture, -10, -10); // wholly outside: nothing
    }
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(1, 1), qRgb(255, 255, 255)); // left out
    // (4, 4) lies outside both copies.
    EXPECT_EQ(canvas.pixel(4, 4), qRgb(255, 255, 255));
}

} // namespace
} // namespace morvex

namespace morvex {
namespace {

TEST(SkinWindowLayout, SizesStepsAndInnerAreas)
{
    // The same order as DefaultSkinIniBytes: the table is filled, the parameters are read from an
    // empty file, and the table is filled again.
    FillDefaultSkinControls();
    ReadSkinParameters(IniFile::FromBytes(QByteArray()));
    FillDefaultSkinControls();

    const SkinWindowLayout deck = SkinLayoutOfWindow(swDeck);
    EXPECT_EQ(QSize(deck.clientWidth, deck.clientHeight), QSize(300, 130));
    EXPECT_EQ(deck.titleBar, DeckForm_TitleBarImage);
    EXPECT_FALSE(deck.resizeEnabled);
    EXPECT_FALSE(deck.stepsFromSkin);

    const SkinWindowLayout playlist = SkinLayoutOfWindow(swPlaylist);
    EXPECT_EQ(playlist.titleBar, PlayListEditorForm_PLTitleBarMainImage);
    EXPECT_TRUE(playlist.resizeEnabled);
    // Only the resizable playlist has steps; the deck's come from nowhere, since stepsFromSkin is
    // false.
    EXPECT_EQ(QSize(playlist.stepX, playlist.stepY), QSize(25, 26));
    // Inside the 12-pixel left side, the 20-pixel right side, the 20-pixel title and the
    // 32-pixel bottom pieces.
    EXPECT_EQ(SkinInnerArea(swPlaylist, 300, 130), QRect(12, 20, 268, 78));
    // The visuals screen shares the top 20 and height 78 (130 - 20 - 32) with the playlist, but
    // its width is 8 pixels more than the playlist's 268.
    EXPECT_EQ(SkinInnerArea(swVisualsScreen, 300, 130), QRect(12, 20, 276, 78));
    // The full-screen window has no inner area at all.
    EXPECT_TRUE(SkinInnerArea(swFullScreen, 484, 44).isNull());
    SkinParameters.PlaylistEditorForm_PlayListBoxTopOffset = 3;
    // The list starts at x 0 and is 288 wide, 20 more than the inner width. Only the playlist adds
    // the box top offset of 3.
    EXPECT_EQ(SkinListRect(swPlaylist, QRect(12, 20, 268, 72)), QRect(0, 3, 288, 72));
    EXPECT_EQ(SkinListRect(swDatabase, QRect(12, 20, 268, 72)), QRect(0, 0, 288, 72));
    // The visuals screen has no list.
    EXPECT_TRUE(SkinListRect(swVisualsScreen, QRect(12, 20, 276, 72)).isNull());
    EXPECT_EQ(SkinLayoutOfWindow(swFullScreen).clientWidth, 484);
}

} // namespace
} // namespace morvex
