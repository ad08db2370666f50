// xmcd text rules; see xmcd_text.h.
#include "cddb/xmcd_text.h"

#include "cddb/cddb_categories.h"
#include "core/pascal_string.h"

#include <QHash>

namespace morvex {

namespace {

// The values of an entry's keywords, looked up once for the whole entry: for each name
// (compared without regard to case), the value after the first "=" of its first line, and the
// values of all its lines joined in order (a long value may be spread over several lines of the
// same keyword).
class XmcdValues {
public:
    // Comment lines starting with "#" and lines without "=" are skipped; the name is the text
    // before the first "=", trimmed and upper-cased, and the value all after it, untrimmed.
    explicit XmcdValues(const QStringList& lines)
    {
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals < 0)
                continue;
            const QString name = line.left(equals).trimmed().toUpper();
            const QString value = line.mid(equals + 1);
            // Only a name's first line sets its first value, while every line adds to the joined
            // one: "TTITLE0=Long " then "TTITLE0=Song" give "Long " and "Long Song".
            if (!m_first.contains(name))
                m_first.insert(name, value);
            m_joined[name] += value;
        }
    }
    bool Has(const QString& name) const { return m_first.contains(name.toUpper()); }
    QString First(const QString& name) const { return m_first.value(name.toUpper()); }
    QString Joined(const QString& name) const { return m_joined.value(name.toUpper()); }

private:
    QHash<QString, QString> m_first;
    QHash<QString, QString> m_joined;
};

QString ValueOrEmpty(const QStringList& list, qsizetype index)
{
    // A missing item gives an empty string, so the submission still writes a field for it.
    return index < list.size() ? list[index] : QString();
}

// The disc's track count as the entry's lines give it (its frame offsets), else as its query
// gives it when the query is for the same disc; -1 when neither tells.
int DiscTrackCount(const QStringList& lines, const QString& queryString, const QString& discId)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1Char('#'))
            && line.contains(QLatin1String("Track frame offsets:"), Qt::CaseInsensitive)) {
            qsizetype end = 0;
            const qsizetype count = XmcdFrameOffsets(lines, i, end).size();
            // Used only when an empty offset line ends the list within the lines and the count is
            // 1 to kMaxCDTracks; only the first offsets header is tried.
            if (end < lines.size() && count >= 1 && count <= kMaxCDTracks)
                return int(count);
            break;
        }
    }
    // A query for another disc, or no disc id, tells nothing.
    if (discId.isEmpty() || GetWordField(queryString, 0, false).compare(discId, Qt::CaseInsensitive) != 0)
        return -1;
    // An invalid count in the query gives -1 instead of an error.
    try {
        return XmcdTrackCount(queryString);
    } catch (const CDDBError&) {
        return -1;
    }
}

} // namespace

// CR, LF and CR LF each end one line; empty lines between breaks are kept, and a final break adds
// no empty line: "a\r\nb\n\nc\n" gives "a", "b", "", "c".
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
    return XmcdValues(Lines).First(Name);
}

// Drops WordIndex words, each ended by one blank, so two blanks in a row make an empty word; with
// fewer words the dropping stops at the last. RestWanted returns all that is left; otherwise the
// word up to the next blank, empty when no blank follows: in "a b c" word 1 is "b", word 2 is
// empty, and the rest from word 2 is "c".
QString GetWordField(const QString& Line, int WordIndex, bool RestWanted)
{
    QString s = Line;
    for (int i = 0; i < WordIndex; ++i) {
        const qsizetype blank = s.indexOf(QLatin1Char(' '));
        if (blank < 0)
            break; // nothing more to drop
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

// A backslash is doubled, a tab becomes backslash-t and each line break backslash-n; a CR LF pair
// gives one backslash-n, not two.
QString EscapeXmcdText(const QString& Text)
{
    QString s;
    s.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (c == QLatin1Char('\\'))
            s += QLatin1String("\\\\");
        else if (c == QLatin1Char('\t'))
            s += QLatin1String("\\t");
        else if (c == QLatin1Char('\n'))
            s += QLatin1String("\\n");
        else if (c == QLatin1Char('\r')) {
            // A line break written CR LF or CR is one line break.
            if (i + 1 < Text.size() && Text[i + 1] == QLatin1Char('\n'))
                ++i;
            s += QLatin1String("\\n");
        } else {
            s += c;
        }
    }
    return s;
}

QString UnescapeXmcdText(const QString& Text)
{
    QString s;
    s.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        const QChar next = i + 1 < Text.size() ? Text[i + 1] : QChar();
        // Only a doubled backslash, backslash-n and backslash-t are escapes; a backslash before
        // anything else, or at the end, is kept.
        if (c == QLatin1Char('\\')
            && (next == QLatin1Char('\\') || next == QLatin1Char('n') || next == QLatin1Char('t'))) {
            s += next == QLatin1Char('n') ? QLatin1Char('\n') : next == QLatin1Char('t') ? QLatin1Char('\t') : next;
            ++i;
        } else {
            s += c; // any other backslash is the text's own
        }
    }
    return s;
}

QString GetXmcdPrefixedValue(const QStringList& Lines, const QString& Prefix, bool FirstOnly)
{
    QString result;
    for (const QString& line : Lines) {
        // The prefix may stand anywhere in a line; the value is the text after it, untrimmed.
        const qsizetype at = line.indexOf(Prefix);
        if (at < 0)
            continue;
        result += line.mid(at + Prefix.size());
        // Otherwise the values of all matching lines are concatenated with nothing between them.
        if (FirstOnly)
            break;
    }
    return result;
}

QStringList XmcdFrameOffsets(const QStringList& Lines, qsizetype HeaderLine, qsizetype& End)
{
    QStringList offsets;
    // End stops at the first line with nothing after its first "#", or at Lines.size() when every
    // line held an offset; a line without "#" is taken whole.
    for (End = HeaderLine + 1; End < Lines.size(); ++End) {
        QString offset = Lines[End];
        offset.remove(0, offset.indexOf(QLatin1Char('#')) + 1);
        offset = pascal::Trim(offset);
        if (offset.isEmpty())
            break;
        offsets << offset;
    }
    return offsets;
}

int XmcdTrackCount(const QString& QueryString)
{
    const QString word = GetWordField(QueryString, 1, false);
    int32_t count = 0;
    // The query's second word; 0 is a valid count. E.g. "7a0b1c03 3 150 ..." gives 3, and a word
    // such as "x" throws.
    if (!pascal::TryStrToInt(word, count) || count < 0 || count > kMaxCDTracks)
        throw CDDBError(QStringLiteral("\"%1\" is not a valid track count").arg(word));
    return count;
}

void ParseXmcdEntry(TCDDBEntry& Entry, const QStringList& Lines, const QString& DiscID)
{
    Entry.RawLines = Lines;
    // The status line's second word, e.g. "rock" from "210 rock 7a0b1c03 ..."; a known category
    // takes the table's spelling, an unknown one is kept as sent.
    const QString category = GetWordField(Lines.value(0), 1, false);
    const QString known = CDDBCategoryName(category);
    Entry.Category = known.isEmpty() ? category : known;
    Entry.Revision = GetXmcdPrefixedValue(Lines, QStringLiteral("# Revision: "), true);
    Entry.SubmittedVia = GetXmcdPrefixedValue(Lines, QStringLiteral("# Submitted via: "), true);
    Entry.DiscID = DiscID;

    const XmcdValues values(Lines);
    Entry.CDGenre = values.First(QStringLiteral("DGENRE"));
    Entry.CDYear = values.First(QStringLiteral("DYEAR"));
    // Artist and title are parted by " / "; a "/" without blanks belongs to a name ("AC/DC").
    const QString title = values.Joined(QStringLiteral("DTITLE"));
    // Only the first " / " parts them; without one, artist and title both get the whole value.
    const qsizetype slash = title.indexOf(QLatin1String(" / "));
    if (slash >= 0) {
        Entry.CDArtist = title.left(slash).trimmed();
        Entry.CDTitle = title.mid(slash + 3).trimmed();
    } else {
        Entry.CDArtist = title;
        Entry.CDTitle = title;
    }

    // The entry is read back, edited and submitted again: a title the user emptied must keep
    // its track's place, or every title after it would be lost on the way.
    const int tracks = DiscTrackCount(Lines, Entry.QueryString, DiscID);
    Entry.TrackTitles.clear();
    for (int i = 0; i < kMaxCDTracks; ++i) {
        const QString name = QStringLiteral("TTITLE%1").arg(i);
        // Titles are read from TTITLE0 on; the first number with no line ends the list.
        if (!values.Has(name))
            break;
        const QString value = values.Joined(name);
        // An empty title is kept while it is within the track count, so with three tracks an
        // emptied TTITLE1 keeps its place; with the count unknown (-1) the first empty title ends
        // the list.
        if (value.isEmpty() && i >= tracks)
            break;
        Entry.TrackTitles << value;
    }

    Entry.ExtendedCDInfo = values.Joined(QStringLiteral("EXTD"));
    Entry.ExtendedTracksData.clear();
    // One extended entry per kept title; a missing EXTT line gives an empty string.
    for (qsizetype i = 0; i < Entry.TrackTitles.size(); ++i)
        Entry.ExtendedTracksData << values.Joined(QStringLiteral("EXTT%1").arg(i));
}

void ClearCDDBEntry(TCDDBEntry& Entry)
{
    // Throws before anything changes when the query's count is invalid, leaving the entry as it
    // was.
    const int count = XmcdTrackCount(Entry.QueryString);
    const QString discId = Entry.DiscID;
    const QString query = Entry.QueryString;
    // Only the disc id and the query survive the reset.
    Entry = TCDDBEntry();
    Entry.DiscID = discId;
    Entry.QueryString = query;
    Entry.CDTitle = QStringLiteral("Unknown Title");
    Entry.CDArtist = QStringLiteral("Unknown Artist");
    // Placeholders are numbered from 1: two tracks give "Track 1" and "Track 2".
    for (int i = 1; i <= count; ++i) {
        Entry.TrackTitles << QStringLiteral("Track %1").arg(i);
        Entry.ExtendedTracksData << QString();
    }
}

QString BuildXmcdSubmission(const TCDDBEntry& Entry)
{
    const QString& q = Entry.QueryString;
    // The query reads "<disc id> <count> <offsets...> <length>"; an invalid count throws before
    // anything is built.
    const int count = XmcdTrackCount(q);
    auto trimmed = [](const QString& s) { return pascal::Trim(s); };
    QStringList lines = {QStringLiteral("# xmcd"), QStringLiteral("#"), QStringLiteral("# Track frame offsets:")};
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("# ") + trimmed(GetWordField(q, i + 2, false));
    lines << QStringLiteral("#")
          << QStringLiteral("# Disc length: ") + trimmed(GetWordField(q, count + 2, true)) + QStringLiteral(" seconds")
          << QStringLiteral("#");
    lines << QStringLiteral("# Revision: ") + trimmed(Entry.Revision)
          << QStringLiteral("# Submitted via: ") + trimmed(Entry.SubmittedVia) << QStringLiteral("#");
    lines << QStringLiteral("DISCID=") + trimmed(GetWordField(q, 0, false))
          << QStringLiteral("DTITLE=") + trimmed(Entry.CDArtist) + QStringLiteral(" / ") + trimmed(Entry.CDTitle)
          << QStringLiteral("DYEAR=") + trimmed(Entry.CDYear) << QStringLiteral("DGENRE=") + trimmed(Entry.CDGenre);
    // Exactly one TTITLE line per track; a title the entry lacks is written empty.
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("TTITLE%1=").arg(i) + trimmed(ValueOrEmpty(Entry.TrackTitles, i));
    // Only the extended texts are escaped, after trimming.
    lines << QStringLiteral("EXTD=") + EscapeXmcdText(trimmed(Entry.ExtendedCDInfo));
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("EXTT%1=").arg(i) + EscapeXmcdText(trimmed(ValueOrEmpty(Entry.ExtendedTracksData, i)));
    lines << QStringLiteral("PLAYORDER=");
    return lines.join(QLatin1Char('\n'));
}

} // namespace morvex
