// Filling title templates from an entry's fields.
#include "skin/song_title_templates.h"

#include "core/text_utils.h"
#include "skin/skin_control_table.h"

namespace morvex {
namespace {

QString FileNameOf(const QString& path)
{
    // The part after the last '/'. With no slash, lastIndexOf gives -1, so the whole path comes
    // back: "a/b.mp3" gives "b.mp3", "b.mp3" stays "b.mp3".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void Replace(QString& text, const char* placeholder, const QString& value)
{
    ReplaceAllText(text, QString::fromLatin1(placeholder), value, true);
}

void ReplaceTagFields(QString& text, const SongTitleFields& item)
{
    // Each replacement runs on the text the earlier ones produced. A field value that itself holds
    // a later placeholder, such as a title containing "%02", is therefore replaced too.
    Replace(text, "%01", item.TitleName);
    Replace(text, "%02", item.ArtistName);
    Replace(text, "%03", item.AlbumName);
    Replace(text, "%04", item.TitleAlbumYear);
    Replace(text, "%05", item.TitleAlbumGenre);
}

} // namespace

QString FormatSongTitleText(const SongTitleFields& Item, const QString& Template, int Number)
{
    QString r = Template;
    ReplaceTagFields(r, Item);
    Replace(r, "%06", FileNameOf(Item.FullPathAndFilename));
    Replace(r, "%07", Item.FullPathAndFilename);
    // %08 is the Number passed in and %09 the stored TitleCDIndex, both plain decimal without
    // padding, unlike the padded %09 of FormatTitleTemplate.
    Replace(r, "%08", QString::number(Number));
    Replace(r, "%09", QString::number(Item.TitleCDIndex));
    return r;
}

void FormatSongTitle(int Id, const SongTitleFields& Item, const QString& Template, int Number)
{
    SkinControlTable[Id].Hint = FormatSongTitleText(Item, Template, Number);
}

void FormatTitleTemplate(const SongTitleFields& Item, const QString& Template, QString& Result)
{
    QString r = Template;
    // %09 is resolved only when the template holds it, since GetTrackNumberFromFileName throws on
    // paths that are no CD track. A template without %09 never reaches it.
    if (r.contains(QLatin1String("%09"))) {
        // The 0-based number is made 1-based again and padded to two digits: Track05.CDA gives 4,
        // then 5, then "05"; a 12th track stays "12".
        const int track = GetTrackNumberFromFileName(Item.FullPathAndFilename) + 1;
        Replace(r, "%09", QStringLiteral("%1").arg(track, 2, 10, QLatin1Char('0')));
    }
    ReplaceTagFields(r, Item);
    if (r.contains(QLatin1String("%06"))) {
        const QString name = FileNameOf(Item.FullPathAndFilename);
        Replace(r, "%06", name.left(name.size() - ExtractFileExt(name).size()));
    }
    Result = r;
}

int GetTrackNumberFromFileName(const QString& Path)
{
    QString name = FileNameOf(Path);
    // Track05.CDA: left(size - 4) gives "Track05", then mid(5) gives "05". A name shorter than
    // four characters becomes empty through the max with 0, and toInt then fails.
    name = name.left(std::max<qsizetype>(0, name.size() - 4)).mid(5);
    bool ok = false;
    const int number = name.toInt(&ok, 10);
    if (!ok)
        throw TrackNumberError("'" + name.toStdString() + "' is not a valid integer value");
    return number - 1;
}

} // namespace morvex
