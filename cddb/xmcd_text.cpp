// xmcd text rules; see xmcd_text.h.
#include "cddb/xmcd_text.h"

#include "cddb/cddb_categories.h"
#include "core/pascal_string.h"

#include <QHash>

#include <utility>

namespace morvex {

namespace {

// The value after the first "=" of the first line of each name (names compared without regard
// to case), looked up once for the whole entry.
class XmcdValues {
public:
    explicit XmcdValues(const QStringList& lines)
    {
        for (const QString& line : lines) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals < 0)
                continue;
            const QString name = line.left(equals).toUpper();
            if (!m_values.contains(name))
                m_values.insert(name, line.mid(equals + 1));
        }
    }
    bool has(const QString& name) const { return m_values.contains(name.toUpper()); }
    QString value(const QString& name) const { return m_values.value(name.toUpper()); }

private:
    QHash<QString, QString> m_values;
};

// The xmcd escapes, in the order in which they are applied both ways.
const std::pair<QString, QString> kXmcdEscapes[] = {
    {QStringLiteral("\n"), QStringLiteral("\\n")},
    {QStringLiteral("\t"), QStringLiteral("\\t")},
    {QStringLiteral("/"), QStringLiteral("\\\\")},
};

QString ValueOrEmpty(const QStringList& list, qsizetype index)
{
    return index < list.size() ? list[index] : QString();
}

// The extended texts, EXTD and EXTTn for the first trackCount tracks, in one pass: a line gives
// the text after its first keyword to that keyword, and the texts of lines with the same
// keyword are joined. Each line is read once, so a line holding many keywords is not copied
// once per track (a 1 MiB file would otherwise become a hundred copies of itself).
void ReadExtendedTexts(const QStringList& lines, qsizetype trackCount, QString& disc, QStringList& tracks)
{
    disc.clear();
    tracks = QStringList(trackCount);
    const QLatin1String keywordStart("EXT");
    for (const QString& line : lines) {
        for (qsizetype at = line.indexOf(keywordStart); at >= 0; at = line.indexOf(keywordStart, at + 1)) {
            const qsizetype kind = at + keywordStart.size();
            if (kind >= line.size())
                break;
            if (line[kind] == u'D') {
                if (kind + 1 < line.size() && line[kind + 1] == u'=') {
                    disc += QStringView(line).mid(kind + 2);
                    break;
                }
                continue;
            }
            if (line[kind] != u'T')
                continue;
            // "EXTT" + the track's number as written without leading zeros + "=".
            qsizetype end = kind + 1;
            while (end < line.size() && end - kind <= 3 && line[end].isDigit() && line[end].unicode() < 128)
                ++end;
            const QStringView digits = QStringView(line).mid(kind + 1, end - kind - 1);
            if (digits.isEmpty() || end >= line.size() || line[end] != u'=' || (digits.size() > 1 && digits[0] == u'0'))
                continue;
            const qsizetype track = digits.toInt();
            if (track >= trackCount)
                continue;
            tracks[track] += QStringView(line).mid(end + 1);
            break;
        }
    }
}

} // namespace

QStringList SplitXmcdLines(const QString& Text)
{
    QStringList lines;
    QString current;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << current;
            current.clear();
            if (c == QLatin1Char('\r') && i + 1 < Text.size() && Text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

QString XmcdValue(const QStringList& Lines, const QString& Name)
{
    return XmcdValues(Lines).value(Name);
}

QString GetWordField(const QString& Line, int WordIndex, bool RestWanted)
{
    QString s = Line;
    for (int i = 0; i < WordIndex; ++i) {
        const qsizetype blank = s.indexOf(QLatin1Char(' '));
        if (blank < 0)
            break;   // nothing more to drop
        s.remove(0, blank + 1);
    }
    if (RestWanted)
        return s;
    const qsizetype blank = s.indexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : s.left(blank);
}

QString CDDBSpacesToPlus(const QString& Text)
{
    QString s = Text;
    return s.replace(QLatin1Char(' '), QLatin1Char('+'));
}

QString CDDBSpacesToUnderscore(const QString& Text)
{
    QString s = Text;
    return s.replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString StripCharacter(QChar Character, const QString& Text)
{
    QString s = Text;
    return pascal::TrimRight(s.remove(Character));
}

QString EscapeXmcdText(const QString& Text)
{
    QString s = Text;
    for (const auto& [plain, escaped] : kXmcdEscapes)
        s.replace(plain, escaped);
    return s;
}

QString UnescapeXmcdText(const QString& Text)
{
    QString s = Text;
    for (const auto& [plain, escaped] : kXmcdEscapes)
        s.replace(escaped, plain);
    return s;
}

QString GetXmcdPrefixedValue(const QStringList& Lines, const QString& Prefix, bool FirstOnly)
{
    QString result;
    for (const QString& line : Lines) {
        const qsizetype at = line.indexOf(Prefix);
        if (at < 0)
            continue;
        result += line.mid(at + Prefix.size());
        if (FirstOnly)
            break;
    }
    return result;
}

int XmcdTrackCount(const QString& QueryString)
{
    const QString word = GetWordField(QueryString, 1, false);
    int32_t count = 0;
    if (!pascal::TryStrToInt(word, count) || count < 0 || count > kMaxCDTracks)
        throw CDDBError(QStringLiteral("\"%1\" is not a valid track count").arg(word));
    return count;
}

void ParseXmcdEntry(TCDDBEntry& Entry, const QStringList& Lines, const QString& DiscID)
{
    Entry.RawLines = Lines;
    const QString category = GetWordField(Lines.value(0), 1, false);
    const QString known = CDDBCategoryName(category);
    Entry.Category = known.isEmpty() ? category : known;
    Entry.Revision = GetXmcdPrefixedValue(Lines, QStringLiteral("# Revision: "), true);
    Entry.SubmittedVia = GetXmcdPrefixedValue(Lines, QStringLiteral("# Submitted via: "), true);
    Entry.DiscID = DiscID;

    const XmcdValues values(Lines);
    Entry.CDGenre = values.value(QStringLiteral("DGENRE"));
    Entry.CDYear = values.value(QStringLiteral("DYEAR"));
    const QString title = values.value(QStringLiteral("DTITLE"));
    const qsizetype slash = title.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        Entry.CDArtist = title.left(slash).trimmed();
        Entry.CDTitle = title.mid(slash + 1).trimmed();
    } else {
        Entry.CDArtist = title;
        Entry.CDTitle = title;
    }

    Entry.TrackTitles.clear();
    for (int i = 0; i < kMaxCDTracks; ++i) {
        const QString value = values.value(QStringLiteral("TTITLE%1").arg(i));
        if (value.isEmpty())
            break;   // a missing line has no value either
        Entry.TrackTitles << value;
    }

    ReadExtendedTexts(Lines, Entry.TrackTitles.size(), Entry.ExtendedCDInfo, Entry.ExtendedTracksData);
}

void ClearCDDBEntry(TCDDBEntry& Entry)
{
    const int count = XmcdTrackCount(Entry.QueryString);
    const QString discId = Entry.DiscID;
    const QString query = Entry.QueryString;
    Entry = TCDDBEntry();
    Entry.DiscID = discId;
    Entry.QueryString = query;
    Entry.CDTitle = QStringLiteral("Unknown Title");
    Entry.CDArtist = QStringLiteral("Unknown Artist");
    for (int i = 1; i <= count; ++i) {
        Entry.TrackTitles << QStringLiteral("Track %1").arg(i);
        Entry.ExtendedTracksData << QString();
    }
}

QString BuildXmcdSubmission(const TCDDBEntry& Entry)
{
    const QString& q = Entry.QueryString;
    const int count = XmcdTrackCount(q);
    auto trimmed = [](const QString& s) { return pascal::Trim(s); };
    QStringList lines = {QStringLiteral("# xmcd"), QStringLiteral("#"), QStringLiteral("# Track frame offsets:")};
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("# ") + trimmed(GetWordField(q, i + 2, false));
    lines << QStringLiteral("#") << QStringLiteral("# Disc length: ") + trimmed(GetWordField(q, count + 2, true)) + QStringLiteral(" seconds")
          << QStringLiteral("#");
    lines << QStringLiteral("# Revision: ") + trimmed(Entry.Revision)
          << QStringLiteral("# Submitted via: ") + trimmed(Entry.SubmittedVia) << QStringLiteral("#");
    lines << QStringLiteral("DISCID=") + trimmed(GetWordField(q, 0, false))
          << QStringLiteral("DTITLE=") + trimmed(Entry.CDArtist) + QStringLiteral(" / ") + trimmed(Entry.CDTitle)
          << QStringLiteral("DYEAR=") + trimmed(Entry.CDYear)
          << QStringLiteral("DGENRE=") + trimmed(Entry.CDGenre) + QStringLiteral("\r\n");
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("TTITLE%1=").arg(i) + trimmed(ValueOrEmpty(Entry.TrackTitles, i));
    lines << EscapeXmcdText(QStringLiteral("EXTD=") + trimmed(Entry.ExtendedCDInfo));
    for (int i = 0; i < count; ++i)
        lines << EscapeXmcdText(QStringLiteral("EXTT%1=").arg(i) + trimmed(ValueOrEmpty(Entry.ExtendedTracksData, i)));
    lines << QStringLiteral("PLAYORDER=\r\n");
    return lines.join(QLatin1Char('\n'));
}

} // namespace morvex
