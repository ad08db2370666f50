// Reading the three text ini files of a skin and putting them on the list and grid.
#include "skin/skin_text_settings.h"

#include "core/pascal_string.h"
#include "core/string_grid.h"
#include "skin/skin_bitmap_copy.h"
#include "skin/skin_description_file.h"
#include "skin/skin_files.h"
#include "skin/skin_font.h"
#include "skin/skin_validation.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>
#include <QWidget>

namespace morvex {

// Each Read function builds a local record and assigns it here only at its end, so a
// SkinConversionError partway through leaves the previous settings in place.
DeckTextSettingsRecord DeckTextSettings;
PlaylistTextSettingsRecord PlaylistTextSettings;
DatabaseTextSettingsRecord DatabaseTextSettings;

namespace {

// Every key of the three files is read from this one section.
const QString TextSection = QStringLiteral("TEXT");

QString Text(const IniFile& ini, const char* key, const char* defaultValue)
{
    return ini.ReadString(TextSection, QLatin1String(key), QLatin1String(defaultValue));
}

// The default is converted like a read value, so defaults are written "#RRGGBB" too.
int32_t Colour(const IniFile& ini, const char* key, const char* defaultValue)
{
    return SkinTextColour(Text(ini, key, defaultValue));
}

int32_t Integer(const IniFile& ini, const char* key, const char* defaultValue)
{
    return SkinStrToInt(Text(ini, key, defaultValue));
}

// Row heights divide the list into rows: a height below one pixel is refused.
int32_t RowHeight(const IniFile& ini, const char* key)
{
    // Missing keys default to 16. Anything outside 1..kSkinMaxLength raises SkinConversionError,
    // and the message names the key.
    const int32_t value = Integer(ini, key, "16");
    if (value < 1 || value > kSkinMaxLength)
        throw SkinConversionError(
            QStringLiteral("%1 must be 1 to %2").arg(QLatin1String(key)).arg(kSkinMaxLength).toStdString());
    return value;
}

// Font heights are negated for two of the windows: refused beyond the skin bounds first.
int32_t FontHeight(const IniFile& ini)
{
    // A missing FontHeight defaults to 12; the check runs before any caller negates the value.
    const int32_t value = Integer(ini, "FontHeight", "12");
    if (!WithinSkinBounds(value))
        throw SkinConversionError("FontHeight out of bounds");
    return value;
}

bool Boolean(const IniFile& ini, const char* key, const char* defaultValue)
{
    return SkinStrToBool(Text(ini, key, defaultValue));
}

void ReadListColours(const IniFile& ini, ListTextColours& r)
{
    r.Normal = Colour(ini, "Normal", "#0000FF");
    r.Current = Colour(ini, "Current", "#CDECFE");
    r.NormalBG = Colour(ini, "NormalBG", "#4AA5FF");
    r.SelectedBG = Colour(ini, "SelectedBG", "#2992E7");
}

// A null widget is skipped. Text and WindowText take the text colour, while Base and Window take
// the background, so item views and plain widgets both pick them up. Auto-fill makes the Window
// colour actually paint.
void PutFontAndColours(QWidget* widget, const QFont& font, int32_t text, int32_t background)
{
    if (!widget)
        return;
    widget->setFont(font);
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
        palette.setColor(role, ToolkitColourToQColor(text));
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        palette.setColor(role, ToolkitColourToQColor(background));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

int32_t SkinTextColour(const QString& Text)
{
    QString s = Text;
    // A position above zero means a '#' was found; only that one character is deleted, and any
    // later '#' stays in the text.
    const int hash = pascal::Pos(QStringLiteral("#"), s);
    if (hash > 0)
        pascal::Delete(s, hash, 1);
    // Only the six characters after '$' are used; anything longer is ignored. For example,
    // "#12AB34" becomes "$12AB34", which is reordered to "$34AB12" and read as 0x34AB12.
    s = u'$' + s;
    // "$RRGGBB": the digits are needed in the order blue, green, red.
    if (s.size() < 7)
        throw SkinConversionError(QStringLiteral("\"%1\" is not a valid colour").arg(Text).toStdString());
    const QString reordered = QString(s[0]) + s[5] + s[6] + s[3] + s[4] + s[1] + s[2];
    return SkinStrToInt(pascal::Trim(reordered));
}

SkinFontStyles ParseFontStyle(const QString& Text)
{
    // The search is a case-insensitive substring test, so "fsBold,fsItalic" sets both styles and
    // the default "None" sets none.
    const QString upper = Text.toUpper();
    SkinFontStyles styles = 0;
    if (upper.contains(QLatin1String("FSBOLD")))
        styles |= fsBold;
    if (upper.contains(QLatin1String("FSITALIC")))
        styles |= fsItalic;
    if (upper.contains(QLatin1String("FSUNDERLINE")))
        styles |= fsUnderline;
    if (upper.contains(QLatin1String("FSSTRIKEOUT")))
        styles |= fsStrikeOut;
    return styles;
}

void ReadDeckTextSettings(const QString& Folder, const QString& FileName, bool FromFolder)
{
    const IniFile ini = OpenSkinIni(Folder, FileName, FromFolder);
    DeckTextSettingsRecord r;
    r.Normal = Colour(ini, "Normal", "#0000FF");
    r.Font = Text(ini, "Font", "Arial");
    // Negated here, while the library's height in ReadDatabaseTextSettings is kept as read.
    r.FontHeight = -FontHeight(ini);
    r.FontStyle = ParseFontStyle(Text(ini, "FontStyle", "None"));
    // Unlike the playlist's BitmapEnabled, whose default is "0", this bitmap font is on when the
    // key is missing.
    r.BitmapFontEnabled = Boolean(ini, "BitmapFontEnabled", "1");
    DeckTextSettings = r;
}

void ReadPlaylistTextSettings(const QString& Folder, const QString& FileName, bool FromFolder)
{
    const IniFile ini = OpenSkinIni(Folder, FileName, FromFolder);
    PlaylistTextSettingsRecord r;
    ReadListColours(ini, r);
    r.Font = Text(ini, "Font", "Arial");
    r.FontHeight = -FontHeight(ini);
    r.FontStyle = ParseFontStyle(Text(ini, "FontStyle", "None"));
    r.ItemHeight = RowHeight(ini, "ItemHeight");
    r.BitmapEnabled = Boolean(ini, "BitmapEnabled", "0");
    PlaylistTextSettings = r;
}

void ReadDatabaseTextSettings(const QString& Folder, const QString& FileName, bool FromFolder)
{
    const IniFile ini = OpenSkinIni(Folder, FileName, FromFolder);
    DatabaseTextSettingsRecord r;
    ReadListColours(ini, r);
    // Black headers stand for the selection colour.
    r.Headers = Colour(ini, "Headers", "#000000");
    // The default "#000000" therefore yields SelectedBG as the header colour.
    if (r.Headers == 0)
        r.Headers = r.SelectedBG;
    r.Font = Text(ini, "Font", "Arial");
    r.FontHeight = FontHeight(ini);
    r.ItemHeight = RowHeight(ini, "ItemHeight");
    DatabaseTextSettings = r;
}

void PutPlaylistTextSettings(QWidget* ListBox, QWidget* Window)
{
    const PlaylistTextSettingsRecord& s = PlaylistTextSettings;
    // The playlist uses the skin's font style; the library font at PutDatabaseTextSettings is
    // built with no style bits.
    const QFont font = SkinFont(s.Font, s.FontHeight, s.FontStyle);
    PutFontAndColours(ListBox, font, s.Normal, s.NormalBG);
    PutFontAndColours(Window, font, s.Normal, s.NormalBG);
}

void PutDatabaseTextSettings(QWidget* Grid, QWidget* Window)
{
    const DatabaseTextSettingsRecord& s = DatabaseTextSettings;
    const QFont font = SkinFont(s.Font, s.FontHeight, 0);
    // The grid gets its font and colours before its row height is set, and its window gets the
    // same font and colours last.
    PutFontAndColours(Grid, font, s.Normal, s.NormalBG);
    // The string grid's header row is a row as well: both take the skin's row height.
    if (auto* grid = qobject_cast<StringGrid*>(Grid))
        grid->SetDefaultRowHeight(s.ItemHeight);
    else if (auto* table = qobject_cast<QTableView*>(Grid))
        table->verticalHeader()->setDefaultSectionSize(s.ItemHeight);
    PutFontAndColours(Window, font, s.Normal, s.NormalBG);
}

} // namespace morvex
