// Text files of the built-in skin.
#include "tools/skin_generator/skin_text_files.h"

#include "skin/skin_control_defaults.h"
#include "skin/skin_parameter_defaults.h"
#include "skin/skin_pictures.h"

#include <QStringList>

namespace morvex::skinart {
namespace {

QByteArray Lines(const QStringList& lines)
{
    // Every file ends with a newline. An empty list gives a lone newline.
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

const char* Bool(bool b)
{
    // The ini spells its booleans True and False.
    return b ? "True" : "False";
}

} // namespace

QByteArray BuiltInSkinIni()
{
    QStringList lines{QStringLiteral("[VelmoraAudioPlayerSkin]")};
    int lastWindow = -1;
    // Walks each control id from DeckForm_MainImage through Form_NullControl inclusive. It indexes
    // SkinControlDefaults directly by id.
    for (int id = DeckForm_MainImage; id <= Form_NullControl; ++id) {
        const SkinControlDefault& c = SkinControlDefaults[size_t(id)];
        // A blank line before each window's block (a window starts at its root).
        const int window = SkinWindowRootIndex(id);
        // A blank line goes in whenever a control's window differs from the last one seen, but not
        // before the first control, which follows the header directly. Controls with window -1
        // neither add a line nor change lastWindow, so they stay in the block before them.
        if (window >= 0 && window != lastWindow && id != DeckForm_MainImage)
            lines << QString();
        if (window >= 0)
            lastWindow = window;
        // Each line reads name=parent,visible,vertical,frames,left,top,width,height. The
        // two-string arg fills %3 and %4 in one call.
        lines << QStringLiteral("%1=%2,%3,%4,%5,%6,%7,%8,%9")
                     .arg(QLatin1String(c.name))
                     .arg(int(c.parentId))
                     .arg(QLatin1String(Bool(c.visible)), QLatin1String(Bool(c.vertical)))
                     .arg(c.frames)
                     .arg(c.left)
                     .arg(c.top)
                     .arg(c.width)
                     .arg(c.height);
    }
    lines << QString() << QStringLiteral("[morvexskinparameters]");
    for (const SkinParameterDefault& p : SkinParameterDefaults) {
        if (p.kind == SkinParameterKind::Colour)
            continue; // absent: they read as 0 (black)
        const QString key = QLatin1String(p.key);
        // The built-in skin shows the elapsed time without a sign in front.
        const QString value = key == QLatin1String("DeckForm_CurrectPlayingTimeProsimoPlusString")
                                  ? QString()
                                  : QString::fromUtf8(p.defaultValue);
        lines << key + QLatin1Char('=') + value;
    }
    return Lines(lines);
}

QByteArray DeckTextIni()
{
    return Lines({QStringLiteral("[Text]"), QStringLiteral("Normal=#9FB642"), QStringLiteral("Font=Arial"),
                  QStringLiteral("FontHeight=11"), QStringLiteral("FontStyle=None"),
                  QStringLiteral("BitmapFontEnabled=1")});
}

QByteArray PlaylistTextIni()
{
    return Lines({QStringLiteral("[Text]"), QStringLiteral("Normal=#9FB642"), QStringLiteral("Current=#AFAFAF"),
                  QStringLiteral("NormalBG=#181818"), QStringLiteral("SelectedBG=#323232"),
                  QStringLiteral("Font=Arial"), QStringLiteral("FontHeight=12"), QStringLiteral("FontStyle=None"),
                  QStringLiteral("ItemHeight=16"), QStringLiteral("BitmapEnabled=0")});
}

QByteArray DatabaseTextIni()
{
    return Lines({QStringLiteral("[Text]"), QStringLiteral("Normal=#9FB642"), QStringLiteral("Current=#AFAFAF"),
                  QStringLiteral("NormalBG=#181818"), QStringLiteral("SelectedBG=#323232"),
                  QStringLiteral("Headers=#424242"), QStringLiteral("Font=Arial"), QStringLiteral("FontHeight=12"),
                  QStringLiteral("ItemHeight=16")});
}

QByteArray ReadmeText()
{
    return Lines({QStringLiteral("Default skin of Velmora Audio Player 4"), QString(),
                  QStringLiteral("A dark-grey deck with green displays: bevelled buttons that sink when"),
                  QStringLiteral("pressed, lamps on the window toggles, and resizable playlist, visuals"),
                  QStringLiteral("and library windows built from repeating pieces."), QString(),
                  QStringLiteral("Every picture and both display fonts are drawn by the player's own build"),
                  QStringLiteral("from its control layout, so the skin always matches the program.")});
}

QByteArray ResourceList()
{
    // A Qt rcc resource list whose aliases drop the file extension.
    QStringList lines{QStringLiteral("<RCC>"), QStringLiteral("  <qresource prefix=\"/morvex/default_skin\">")};
    auto add = [&](const QString& name, const QString& file) {
        lines << QStringLiteral("    <file alias=\"%1\">%2</file>").arg(name, file);
    };
    add(QStringLiteral("morvexskin"), QStringLiteral("morvexskin.ini"));
    add(QStringLiteral("readme"), QStringLiteral("readme.txt"));
    add(QStringLiteral("Deck_Text"), QStringLiteral("Deck_Text.ini"));
    add(QStringLiteral("Playlist_Text"), QStringLiteral("Playlist_Text.ini"));
    add(QStringLiteral("DB_Text"), QStringLiteral("DB_Text.ini"));
    // Slider masks are left out. Each other picture is listed as its base name plus .bmp.
    for (const SkinPictureInfo& info : SkinPictures)
        if (!info.sliderMask)
            add(QLatin1String(info.baseName), QLatin1String(info.baseName) + QStringLiteral(".bmp"));
    lines << QStringLiteral("  </qresource>") << QStringLiteral("</RCC>");
    return Lines(lines);
}

} // namespace morvex::skinart
