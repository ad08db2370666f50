// The built-in skin as the build embeds it: every file present, every picture at its size and
// 24 bits deep, every control of the built-in layout cutting its frames inside the real
// pictures, the built-in ini and text inis holding the layout and settings they must, and the
// artwork doing what a skin must do (pressed and lit frames that differ from the resting ones,
// distinct glyphs, resizable windows that close up at every size they can take).
#include "core/ini_file.h"
#include "skin/default_skin_files.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_parameter_defaults.h"
#include "skin/skin_picture_cuts.h"
#include "skin/skin_pictures.h"

#include <QImage>
#include <gtest/gtest.h>
#include <map>

namespace morvex {
namespace {

// Decodes one embedded picture from its BMP bytes and converts it to 32-bit RGB, so every
// comparison and copy in these tests works on one pixel format whatever depth the file stores.
QImage Picture(SkinPicture p)
{
    return QImage::fromData(EmbeddedDefaultSkinFile(QLatin1String(SkinPictureOf(p).baseName)), "BMP")
        .convertToFormat(QImage::Format_RGB32);
}

// The pictures, decoded once.
const std::map<SkinPicture, QImage>& Pictures()
{
    // Built on the first call and kept for the whole run. Slider masks get no entry, so at() on a
    // mask's picture would throw std::out_of_range.
    static const std::map<SkinPicture, QImage> pictures = [] {
        std::map<SkinPicture, QImage> m;
        for (const SkinPictureInfo& info : SkinPictures)
            if (!info.sliderMask)
                m[info.picture] = Picture(info.picture);
        return m;
    }();
    return pictures;
}

// Parses the embedded ini anew on each call; nothing is cached.
IniFile BuiltInIni()
{
    return IniFile::FromBytes(EmbeddedDefaultSkinFile(QStringLiteral("morvexskin")));
}

// The layout the built-in ini gives: the table with each control line's eight values.
SkinGeometryTable LayoutFromBuiltInIni()
{
    // Starts from the default table so that fields an ini line does not carry keep their default
    // values; only the eight parsed values are replaced. For example,
    // "1,True,False,4,88,108,30,20" gives parent 1, visible, horizontal, 4 frames, left 88, top
    // 108, and a size of 30x20.
    SkinGeometryTable table = SkinControlDefaults;
    const IniFile ini = BuiltInIni();
    for (int id = 1; id <= Form_NullControl; ++id) {
        const QStringList f =
            ini.ReadString(QStringLiteral("VelmoraAudioPlayerSkin"), QLatin1String(table[id].name), QString())
                .split(QLatin1Char(','));
        // A missing key reads as an empty string, which splits into one field. The test then
        // records a failure and that control keeps its defaults rather than being filled from a
        // short line.
        if (f.size() != 8) {
            ADD_FAILURE() << "no line for " << table[id].name;
            continue;
        }
        SkinControlDefault& c = table[id];
        c.parentId = MORVEXSkinControls_IDs(f[0].toInt());
        // Only the exact text "True" reads as true; any other spelling, including "true", reads as
        // false.
        c.visible = f[1] == QLatin1String("True");
        c.vertical = f[2] == QLatin1String("True");
        c.frames = f[3].toInt();
        c.left = f[4].toInt();
        c.top = f[5].toInt();
        c.width = f[6].toInt();
        c.height = f[7].toInt();
    }
    return table;
}

// Copies the cut's rectangle out of the decoded picture. Controls with no picture in Pictures()
// make at() throw.
QImage Cut(const SkinCut& cut)
{
    return Pictures().at(cut.picture).copy(cut.x, cut.y, cut.width, cut.height);
}

TEST(DefaultSkin, EveryResourceIsEmbeddedAndEveryPictureHasItsSizeAndDepth)
{
    const std::vector<DefaultSkinResource>& resources = DefaultSkinResources();
    // Of the 36 resources, the first two are the skin ini and the readme, and 31 are BMPs; each
    // must be non-empty.
    ASSERT_EQ(resources.size(), 36u);
    EXPECT_EQ(resources[0].name, "morvexskin");
    EXPECT_EQ(resources[1].name, "readme");
    int pictures = 0;
    for (const DefaultSkinResource& r : resources) {
        const QByteArray bytes = EmbeddedDefaultSkinFile(r.name);
        ASSERT_FALSE(bytes.isEmpty()) << r.name.toStdString();
        if (r.type != QLatin1String("BMP"))
            continue;
        ++pictures;
        // 54 bytes is the 14-byte BMP file header plus the 40-byte info header. Bytes 28 and 29
        // hold the info header's little-endian bits-per-pixel field, so the bytes 0x18, 0x00 read
        // as 24.
        ASSERT_GE(bytes.size(), 54);
        EXPECT_TRUE(bytes.startsWith("BM")) << r.name.toStdString();
        EXPECT_EQ(uint8_t(bytes[28]) | uint8_t(bytes[29]) << 8, 24) << r.name.toStdString() << " is not 24-bit";
    }
    EXPECT_EQ(pictures, 31);
    for (const SkinPictureInfo& info : SkinPictures) {
        if (info.sliderMask)
            continue;
        const QImage& image = Pictures().at(info.picture);
        // Each decoded picture must have the width and height that the picture table records for
        // the built-in skin.
        EXPECT_EQ(image.width(), info.builtInWidth) << info.baseName;
        EXPECT_EQ(image.height(), info.builtInHeight) << info.baseName;
    }
}

TEST(DefaultSkin, EveryControlOfTheBuiltInIniCutsItsFramesInsideItsPictures)
{
    // The cuts come from the layout the ini gives, not from the defaults, so a wrong ini line
    // shows up as a cut outside its picture.
    const SkinGeometryTable layout = LayoutFromBuiltInIni();
    int cutsChecked = 0;
    for (int id = 1; id <= Form_NullControl; ++id)
        for (const SkinCut& cut : SkinControlCuts(layout, id)) {
            const QImage& image = Pictures().at(cut.picture);
            // Each cut must be non-empty and lie wholly inside its picture. For example, x 88 with
            // width 30 needs a picture at least 118 pixels wide.
            EXPECT_TRUE(cut.width > 0 && cut.height > 0 && cut.x >= 0 && cut.y >= 0
                        && cut.x + cut.width <= image.width() && cut.y + cut.height <= image.height())
                << layout[id].name << " cuts " << cut.x << "," << cut.y << " " << cut.width << "x" << cut.height
                << " from " << SkinPictureOf(cut.picture).baseName;
            ++cutsChecked;
        }
    // Guards against the loop passing trivially because SkinControlCuts returned no cuts for most
    // controls.
    EXPECT_GT(cutsChecked, 500);

    const QImage& fft = Pictures().at(SkinPicture::Equalizer_FFTVisuals);
    // The colour ramps are read from the FFT picture, so each ramp column must fall inside its
    // width, and there can be no more ramp entries than it has rows.
    const ColourRampColumns ramps = SkinColourRampColumns(layout, fft.width());
    EXPECT_GT(ramps.entries, 0);
    EXPECT_LE(ramps.entries, fft.height());
    for (int column : ramps.columns)
        EXPECT_TRUE(column >= 0 && column < fft.width());
}

TEST(DefaultSkin, IniHoldsTheLayoutTableAndTheParameters)
{
    const IniFile ini = BuiltInIni();
    const QString controls = QStringLiteral("VelmoraAudioPlayerSkin");
    // The controls section must hold exactly 172 keys and no START or END marker lines.
    EXPECT_EQ(ini.Keys(controls).size(), 172);
    EXPECT_FALSE(ini.ValueExists(controls, QStringLiteral("VelmoraAudioPlayerControls_START")));
    EXPECT_FALSE(ini.ValueExists(controls, QStringLiteral("VelmoraAudioPlayerControls_END")));
    // Rows the built-in skin must have as they stand.
    const std::pair<const char*, const char*> rows[] = {
        {"DeckForm_MainImage", "1,True,False,1,0,0,300,130"},
        {"DeckForm_TitleBarImage", "1,True,False,2,0,0,300,15"},
        {"DeckForm_PlayButton", "1,True,False,4,88,108,30,20"},
        {"DeckForm_EQButton", "1,True,False,4,5,15,45,16"},
        {"DeckForm_VolumeImage", "1,True,True,20,266,20,11,61"},
        {"DeckForm_VolumeButton", "29,True,True,2,0,0,11,5"},
        {"DeckForm_BalanceImage", "1,True,False,20,238,95,61,11"},
        {"DeckForm_PosBarImage", "1,True,False,20,68,90,164,13"},
        {"DeckForm_SongArtistWindow", "1,True,False,0,57,17,192,13"},
        {"DeckForm_GraphicsEffectsCanvas", "1,False,False,2,71,16,164,41"},
        {"DeckForm_FontSmall", "1,True,False,94,0,0,8,13"},
        {"EqualizerForm_EQBand1Image", "46,True,True,20,71,63,11,61"},
        {"EqualizerForm_EQLeftVolLevelCanvas", "46,True,True,32,249,59,13,65"},
        {"PlayListEditorForm_PLPanel1", "103,True,False,2,0,-60,28,60"},
        {"PlayListEditorForm_PLAddFilesButton", "108,True,False,2,0,40,28,20"},
        {"FullScreenForm_FSPosBarImage", "163,True,False,1,1,1,482,15"},
    };
    for (const auto& [name, line] : rows)
        EXPECT_EQ(ini.ReadString(controls, QLatin1String(name), QString()), QLatin1String(line)) << name;
    // Every line is the table's, so defaults, built-in ini and pictures agree.
    for (int id = 1; id <= Form_NullControl; ++id) {
        const SkinControlDefault& c = SkinControlDefaults[id];
        // Rebuilds each line in the ini's field order from the default table. The two-string arg()
        // fills %2 and %3 in one call, so "True" or "False" lands in both flags.
        const QString expected =
            QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8")
                .arg(int(c.parentId))
                .arg(QLatin1String(c.visible ? "True" : "False"), QLatin1String(c.vertical ? "True" : "False"))
                .arg(c.frames)
                .arg(c.left)
                .arg(c.top)
                .arg(c.width)
                .arg(c.height);
        EXPECT_EQ(ini.ReadString(controls, QLatin1String(c.name), QString()), expected) << c.name;
    }

    const QString parameters = QStringLiteral("morvexskinparameters");
    // Four parameters are left out of the section. The loop requires every Colour-kind parameter
    // to be absent and every other parameter to be present.
    EXPECT_EQ(ini.Keys(parameters).size(), SkinParameterCount - 4);
    for (const SkinParameterDefault& p : SkinParameterDefaults) {
        const QString key = QLatin1String(p.key);
        if (p.kind == SkinParameterKind::Colour) {
            EXPECT_FALSE(ini.ValueExists(parameters, key)) << p.key;
            continue;
        }
        ASSERT_TRUE(ini.ValueExists(parameters, key)) << p.key;
        // The plus-sign string is the one parameter whose ini value is empty rather than its
        // default.
        const QString expected = key == QLatin1String("DeckForm_CurrectPlayingTimeProsimoPlusString")
                                     ? QString()
                                     : QString::fromUtf8(p.defaultValue);
        EXPECT_EQ(ini.ReadString(parameters, key, QStringLiteral("?")), expected) << p.key;
    }
}

TEST(DefaultSkin, TextInisHoldTheBuiltInSettings)
{
    struct Row {
        const char* file;
        const char* key;
        const char* value;
    };
    const Row rows[] = {
        {"Deck_Text", "Normal", "#9FB642"},
        {"Deck_Text", "Font", "Arial"},
        {"Deck_Text", "FontHeight", "11"},
        {"Deck_Text", "FontStyle", "None"},
        {"Deck_Text", "BitmapFontEnabled", "1"},
        {"Playlist_Text", "Normal", "#9FB642"},
        {"Playlist_Text", "Current", "#AFAFAF"},
        {"Playlist_Text", "NormalBG", "#181818"},
        {"Playlist_Text", "SelectedBG", "#323232"},
        {"Playlist_Text", "Font", "Arial"},
        {"Playlist_Text", "FontHeight", "12"},
        {"Playlist_Text", "FontStyle", "None"},
        {"Playlist_Text", "ItemHeight", "16"},
        {"Playlist_Text", "BitmapEnabled", "0"},
        {"DB_Text", "Normal", "#9FB642"},
        {"DB_Text", "Current", "#AFAFAF"},
        {"DB_Text", "NormalBG", "#181818"},
        {"DB_Text", "SelectedBG", "#323232"},
        {"DB_Text", "Headers", "#424242"},
        {"DB_Text", "Font", "Arial"},
        {"DB_Text", "FontHeight", "12"},
        {"DB_Text", "ItemHeight", "16"},
    };
    // Counts the rows checked for each file. The loop after this one then requires each text ini's
    // section to hold exactly that many keys, so an unchecked extra key fails.
    std::map<QString, int> keysPerFile;
    for (const Row& r : rows) {
        const IniFile ini = IniFile::FromBytes(EmbeddedDefaultSkinFile(QLatin1String(r.file)));
        // Written "Text"; the readers find it as "TEXT" because sections ignore letter case.
        EXPECT_EQ(ini.ReadString(QStringLiteral("TEXT"), QLatin1String(r.key), QString()), QLatin1String(r.value))
            << r.file << " " << r.key;
        ++keysPerFile[QLatin1String(r.file)];
    }
    // The section is named "Text" here and "TEXT" above; both must find the same keys.
    for (const auto& [file, count] : keysPerFile)
        EXPECT_EQ(IniFile::FromBytes(EmbeddedDefaultSkinFile(file)).Keys(QStringLiteral("Text")).size(), count)
            << file.toStdString();
}

// Controls whose cuts are the same rectangle in several state pictures (or two frames side by
// side in a sheet) must look different in each state: a press, a lit title or a lamp that does
// not show is a fault a user sees at once.
TEST(DefaultSkin, PressedToggledAndLitFramesDifferFromTheRestingOnes)
{
    // The bound is < rather than <=, so Form_NullControl itself is skipped here, unlike in the
    // loops above.
    for (int id = 1; id < Form_NullControl; ++id) {
        const SkinControlDefault& c = SkinControlDefaults[id];
        // Resizable borders count only with two frames; a one-frame border has no second state to
        // compare.
        const bool stateful = c.kind == MORVEXSkinTitleBarControl || c.kind == MORVEXSkinAppButtonControl
                              || c.kind == MORVEXSkinButtonControl || c.kind == MORVEXSkinButtonToggleControl
                              || c.kind == MORVEXSkinDigitalDisplayGlyphControl
                              || c.kind == MORVEXSkinResizableFormButtonOfControl
                              || (c.kind == MORVEXSkinResizableBorderControl && c.frames == 2);
        if (!stateful || !c.visible)
            continue;
        std::vector<SkinCut> cuts = SkinControlCuts(SkinControlDefaults, id);
        // When a control gives three cuts, the third repeats the resting row (as the note on this
        // line says), so only the first two are compared.
        if (cuts.size() == 3) // a title piece read at TM's own Top repeats its resting row
            cuts.pop_back();
        // A stateful control must give at least two cuts, or there is nothing to tell apart.
        ASSERT_GE(cuts.size(), 2u) << c.name;
        for (size_t i = 0; i < cuts.size(); ++i)
            for (size_t j = i + 1; j < cuts.size(); ++j) {
                // The two resting toggle looks (NOTActive, Pressed1 while off) are different too:
                // held and released must show.
                EXPECT_NE(Cut(cuts[i]), Cut(cuts[j])) << c.name << " frames " << i << " and " << j;
            }
    }
    // Sliders: each frame shows its own value, and the held knob differs from the resting one.
    for (int id = 1; id < Form_NullControl; ++id) {
        const SkinControlDefault& c = SkinControlDefaults[id];
        // Sliders, plus the left level meter and the 10-band effect canvas, which are checked as
        // frame strips too.
        if (c.kind != MORVEXSkinSliderControl && c.id != EqualizerForm_EQLeftVolLevelCanvas
            && c.id != EqualizerForm_EQFFT10VisualEffects)
            continue;
        std::vector<SkinCut> cuts = SkinControlCuts(SkinControlDefaults, id);
        // The last cut's picture is taken as the frame strip, and cuts from other pictures are
        // dropped. What remains is the frames in order, possibly followed by the two knob cuts.
        const SkinPicture strip = cuts.back().picture;
        std::erase_if(cuts, [&](const SkinCut& k) { return k.picture != strip; });
        // A control that stretches into another gets a single frame; otherwise its frame count
        // comes from the table.
        const size_t frames = c.stretchId != Form_NullControl ? 1 : size_t(c.frames);
        ASSERT_GE(cuts.size(), frames) << c.name;
        for (size_t f = 0; f + 1 < frames; ++f)
            EXPECT_NE(Cut(cuts[f]), Cut(cuts[f + 1])) << c.name << " frames " << f << " and " << f + 1;
        // Exactly two cuts beyond the frames are read as the resting knob and the held knob.
        if (cuts.size() == frames + 2) {
            EXPECT_NE(Cut(cuts[frames]), Cut(cuts[frames + 1])) << c.name << " knob";
        }
    }
}

TEST(DefaultSkin, FontGlyphsAreInkedAndDistinct)
{
    const SkinControlDefault& small = SkinControlDefaults[DeckForm_FontSmall];
    const QImage& font = Pictures().at(SkinPicture::Deck_FontSmall);
    auto cell = [&](int code) {
        // The first character code of each of the font's five rows. The row is found by walking
        // down from the last one. For 'b' (98), 98 < 123 gives row 3, which starts at 97, so the
        // cell is column 1. With the 8x13 cell from the ini, it is copied from x 8, y 39.
        static const int first[5] = {32, 65, 91, 97, 123};
        int row = 4;
        while (code < first[row])
            --row;
        return font.copy((code - first[row]) * small.width, row * small.height, small.width, small.height);
    };
    // The space cell must be one colour throughout; its top-left pixel is taken as the paper
    // colour.
    const QImage blank = cell(' ');
    const QRgb paper = blank.pixel(0, 0);
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            ASSERT_EQ(blank.pixel(x, y), paper) << "ink in the blank cell";
    std::map<QByteArray, int> seen;
    for (int code = 33; code <= 126; ++code) {
        const QImage g = cell(code);
        EXPECT_NE(g, blank) << "no ink for " << char(code);
        // The raw pixel bytes serve as the map key, so two printable characters with identical
        // cells fail and name each other.
        const QByteArray key(reinterpret_cast<const char*>(g.constBits()), g.sizeInBytes());
        EXPECT_EQ(seen.count(key), 0u) << char(code) << " looks like " << char(seen[key]);
        seen[key] = code;
    }

    const SkinControlDefault& digits = SkinControlDefaults[DeckForm_NumbersFont];
    const QImage& numbers = Pictures().at(SkinPicture::Deck_Numbers);
    // The first sixteen cells of the numbers picture's top row must all differ pairwise; the cell
    // size is DeckForm_NumbersFont's width and height.
    for (int a = 0; a < 16; ++a)
        for (int b = a + 1; b < 16; ++b)
            EXPECT_NE(numbers.copy(a * digits.width, 0, digits.width, digits.height),
                      numbers.copy(b * digits.width, 0, digits.width, digits.height))
                << "number cells " << a << " and " << b;
}

// The resizable windows grow in steps of one bottom-extra width and one side height from their
// smallest size. At every such size the sides must meet the bottom, the bottom pieces must meet
// each other, and every repeated piece must continue into its neighbours without a seam.
TEST(DefaultSkin, ResizableWindowsCloseUpAtEverySizeAndTileWithoutSeams)
{
    struct Window {
        // Table indices in field order: the window's root control, the title's left end, right
        // end, repeat and middle, the left and right sides, and the bottom's left end, right end
        // and repeating extra.
        int root, tl, tr, th, tm, vl, vr, bl, br, bx;
        SkinPicture sheet;
    };
    const Window windows[] = {
        {87, 88, 89, 90, 91, 92, 93, 94, 95, 96, SkinPicture::Playlist_BackgroundImage},
        {130, 131, 132, 133, 134, 135, 136, 137, 138, 139, SkinPicture::VisualsScreen_BackgroundImage},
        {143, 144, 145, 146, 147, 148, 149, 150, 151, 152, SkinPicture::DB_BackgroundImage},
    };
    const SkinGeometryTable& t = SkinControlDefaults;
    // One-pixel-wide strip at a cut's first or last column; row below gives the same as a
    // one-pixel-high strip.
    auto column = [](const SkinCut& cut, bool last) {
        return Pictures().at(cut.picture).copy(last ? cut.x + cut.width - 1 : cut.x, cut.y, 1, cut.height);
    };
    auto row = [](const SkinCut& cut, bool last) {
        return Pictures().at(cut.picture).copy(cut.x, last ? cut.y + cut.height - 1 : cut.y, cut.width, 1);
    };
    for (const Window& w : windows) {
        const char* name = t[w.root].name;
        const int minW = t[w.root].width, minH = t[w.root].height;
        // Twelve growth steps. At each, the height left after the top and bottom corners must be a
        // whole number of side pieces, and the width left after the bottom ends must be a whole
        // number of bottom extras.
        for (int step = 0; step < 12; ++step) {
            const int H = minH + step * t[w.vl].height;
            const int W = minW + step * t[w.bx].width;
            EXPECT_EQ((H - t[w.tl].height - t[w.bl].height) % t[w.vl].height, 0) << name << " left side, height " << H;
            EXPECT_EQ((H - t[w.tr].height - t[w.br].height) % t[w.vr].height, 0) << name << " right side, height " << H;
            EXPECT_EQ((W - t[w.bl].width - t[w.br].width) % t[w.bx].width, 0) << name << " bottom, width " << W;
        }
        // Title pieces, inactive and active: TL | TH | TM | TH | TR continue each other.
        for (size_t look = 0; look < 2; ++look) {
            // Index 0 and 1 are the inactive and active looks of each title piece.
            const SkinCut tl = SkinControlCuts(t, w.tl)[look], th = SkinControlCuts(t, w.th)[look];
            const SkinCut tm = SkinControlCuts(t, w.tm)[look], tr = SkinControlCuts(t, w.tr)[look];
            // The repeat's last column must equal its first, so copies placed side by side join
            // without a seam.
            EXPECT_EQ(column(th, true), column(th, false)) << name << " title repeat";
            EXPECT_EQ(column(tl, true), column(th, false)) << name << " title left end";
            EXPECT_EQ(column(th, true), column(tm, false)) << name << " title caption, left";
            EXPECT_EQ(column(tm, true), column(th, false)) << name << " title caption, right";
            EXPECT_EQ(column(th, true), column(tr, false)) << name << " title right end";
        }
        const SkinCut vl = SkinControlCuts(t, w.vl)[0], vr = SkinControlCuts(t, w.vr)[0];
        // Side pieces repeat vertically, so their last row must equal their first.
        EXPECT_EQ(row(vl, true), row(vl, false)) << name << " left side repeat";
        EXPECT_EQ(row(vr, true), row(vr, false)) << name << " right side repeat";
        const SkinCut bl = SkinControlCuts(t, w.bl)[0], bx = SkinControlCuts(t, w.bx)[0];
        const SkinCut br = SkinControlCuts(t, w.br)[0];
        // The bottom extra tiles horizontally between the two bottom ends, so its edges must match
        // its own opposite edge and the ends it touches.
        EXPECT_EQ(column(bx, true), column(bx, false)) << name << " bottom repeat";
        EXPECT_EQ(column(bl, true), column(bx, false)) << name << " bottom left end";
        EXPECT_EQ(column(bx, true), column(br, false)) << name << " bottom right end";
    }
}

} // namespace
} // namespace morvex
