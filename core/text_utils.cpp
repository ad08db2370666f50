// Text rules; see text_utils.h.
#include "core/text_utils.h"

#include "core/pascal_string.h"

#include <limits>

namespace morvex {

void ReplaceAllText(QString& Text, const QString& Find, const QString& Replace, bool CaseSensitive)
{
    // An empty Find returns at once and leaves Text unchanged.
    if (Find.isEmpty())
        return;
    // Case-insensitive search folds letter by letter, so positions stay those of Text even
    // where upper-casing would change a text's length.
    const Qt::CaseSensitivity cs = CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool replaceOnce = Replace.contains(Find, cs);
    // Searching again from the start ends only when every replacement shrinks the text; a
    // replacement at least as long as Find can re-form Find across its edges indefinitely.
    const bool restart = Replace.size() < Find.size();
    // With Find "aa" and Replace "a", "aaa" becomes "aa" and then "a", each search starting again
    // at 0.
    for (qsizetype at = Text.indexOf(Find, 0, cs); at >= 0;) {
        Text.replace(at, Find.size(), Replace);
        if (replaceOnce)
            break;
        at = Text.indexOf(Find, restart ? 0 : at + Replace.size(), cs);
    }
}

void SecondsToMinSec(int32_t& Minutes, int32_t& Seconds, int64_t Total)
{
    if (Total < 0) {
        Minutes = 0;
        Seconds = 0;
        return;
    }
    // Total 125 gives 2 minutes and 5 seconds.
    const int64_t minutes = Total / 60;
    Minutes = int32_t(std::min<int64_t>(minutes, std::numeric_limits<int32_t>::max()));
    // Seconds comes from the uncapped minute count, so it stays 0..59 even when Minutes is capped.
    Seconds = int32_t(Total - 60 * minutes);
}

void MinSecToSeconds(int32_t Minutes, int32_t Seconds, int64_t& Total)
{
    // The multiplication is done in 64 bits, so no pair of non-negative int32 values overflows.
    Total = (Minutes < 0 || Seconds < 0) ? 0 : int64_t(60) * Minutes + Seconds;
}

bool GetKeyValueFromLine(QString& Line, const QString& Key, const QString& Terminator, QString& Value)
{
    Value.clear();
    if (Line.left(Key.size()).compare(Key, Qt::CaseInsensitive) != 0)
        return false;
    // A p of 0 means Terminator was not found; Value then stays empty and Line is kept.
    const int p = pascal::Pos(Terminator, Line);
    if (p == 0)
        return true;
    Value = pascal::Copy(Line, Key.size() + 1, p - Key.size() - 1);
    // With Line "name=x;rest", Key "name=" and Terminator ";", Value becomes "x" and Line becomes
    // "rest".
    pascal::Delete(Line, 1, p - 1 + Terminator.size());
    return true;
}

QString ExtractFileExt(const QString& FileName)
{
    const qsizetype dot = FileName.lastIndexOf(u'.');
    // A dot before the last slash belongs to a folder name, so "a.b/c" has no extension.
    if (dot < 0 || dot < FileName.lastIndexOf(u'/'))
        return {};
    return FileName.mid(dot);
}

namespace {

QString Capitalised(const QString& part)
{
    QString s = pascal::Trim(part);
    // Only an ASCII lower-case first letter is raised; other first characters stay as they are.
    if (!s.isEmpty() && s[0] >= u'a' && s[0] <= u'z')
        s[0] = QChar(s[0].unicode() - 'a' + 'A');
    return s;
}

} // namespace

void MakeDisplayTitle(const QString& FileName, QString& Artist, QString& Title)
{
    // With no slash, lastIndexOf gives -1 and the whole name is kept.
    QString name = FileName.mid(FileName.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    // Splitting at the first dash turns "queen - bohemian" into artist "Queen" and title
    // "Bohemian" once Capitalised trims them.
    const qsizetype dash = name.indexOf(u'-');
    const QString artist = dash >= 0 ? name.left(dash) : QString();
    const QString title = dash >= 0 ? name.mid(dash + 1) : name;
    Artist = artist.isEmpty() ? QStringLiteral("Unknown Artist") : Capitalised(artist);
    Title = title.isEmpty() ? QStringLiteral("Untitled") : Capitalised(title);
}

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The end of the run of digits starting at `at`.
qsizetype DigitsEnd(const QString& text, qsizetype at)
{
    while (at < text.size() && IsAsciiDigit(text[at]))
        ++at;
    return at;
}

// Two runs of digits by the numbers they write, of any length (no overflow).
int CompareNumbers(QStringView a, QStringView b)
{
    const auto significant = [](QStringView digits) {
        qsizetype zeros = 0;
        while (zeros < digits.size() && digits[zeros] == u'0')
            ++zeros;
        return digits.mid(zeros);
    };
    // Leading zeros are dropped; a longer remaining run is then the larger number, so "007" sorts
    // before "10".
    a = significant(a);
    b = significant(b);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

int CompareNamesNaturally(const QString& A, const QString& B)
{
    qsizetype i = 0, j = 0;
    while (i < A.size() && j < B.size()) {
        // Runs of equal value such as "01" and "1" do not decide the order, and the comparison
        // goes on after both runs.
        if (IsAsciiDigit(A[i]) && IsAsciiDigit(B[j])) {
            const qsizetype endA = DigitsEnd(A, i), endB = DigitsEnd(B, j);
            if (const int c = CompareNumbers(QStringView(A).mid(i, endA - i), QStringView(B).mid(j, endB - j)))
                return c;
            i = endA;
            j = endB;
            continue;
        }
        const char16_t a = A[i].toCaseFolded().unicode(), b = B[j].toCaseFolded().unicode();
        if (a != b)
            return a < b ? -1 : 1;
        ++i;
        ++j;
    }
    // Where one name is a prefix of the other, the shorter name sorts first.
    if (i < A.size() || j < B.size())
        return i < A.size() ? 1 : -1;
    // Names equal by the rules above, such as "a01" and "a1", are ordered by plain comparison.
    const int plain = A.compare(B);
    return plain < 0 ? -1 : plain > 0 ? 1 : 0;
}

} // namespace morvex
