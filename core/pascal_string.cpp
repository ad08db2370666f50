// Clamped 1-based string operations; see pascal_string.h.
#include "core/pascal_string.h"

#include <limits>

namespace morvex::pascal {

QString Copy(const QString& s, int64_t index, int64_t count)
{
    const int64_t length = s.size();
    // An index below 1 is raised to 1 before the end check, so Copy("abc", -5, 2) gives "ab",
    // while index 4 on "abc" or a count of 0 gives "".
    if (index < 1)
        index = 1;
    if (index > length || count < 1)
        return {};
    // Characters from index to the end: for "abcde" and index 4 that is 2, so a count of 10 is cut
    // to 2 and gives "de".
    const int64_t available = length - index + 1;
    if (count > available)
        count = available;
    return s.mid(static_cast<qsizetype>(index - 1), static_cast<qsizetype>(count));
}

int Pos(const QString& sub, const QString& s)
{
    if (sub.isEmpty())
        return 0;
    // indexOf gives -1 when sub is absent, which the +1 turns into 0, and a match at the start
    // gives 1.
    return static_cast<int>(s.indexOf(sub)) + 1;
}

void Delete(QString& s, int64_t index, int64_t count)
{
    const int64_t length = s.size();
    // Unlike Copy, an index below 1 is not raised here; the call does nothing.
    if (index < 1 || index > length || count < 1)
        return;
    const int64_t available = length - index + 1;
    if (count > available)
        count = available;
    s.remove(static_cast<qsizetype>(index - 1), static_cast<qsizetype>(count));
}

void Insert(const QString& sub, QString& s, int64_t index)
{
    if (index < 1)
        index = 1;
    // An index past the end appends: on "ab", index 9 becomes 3 and sub goes after "b".
    if (index > s.size() + 1)
        index = s.size() + 1;
    s.insert(static_cast<qsizetype>(index - 1), sub);
}

namespace {
bool IsBlank(QChar c)
{
    // Every control character and the space count as blank.
    return c.unicode() <= 0x20;
}
} // namespace

QString TrimLeft(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    return s.mid(i);
}

QString TrimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && IsBlank(s[n - 1]))
        --n;
    return s.left(n);
}

QString Trim(const QString& s)
{
    return TrimRight(TrimLeft(s));
}

namespace {
bool ParseInteger(const QString& text, int64_t minimum, int64_t maximum, int64_t& out)
{
    // Only leading blanks are skipped; a trailing blank reaches the digit check and fails the
    // parse.
    const QString s = TrimLeft(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < s.size() && s[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digits after it, or an empty text, fails here.
    if (i >= s.size())
        return false;
    // Magnitudes are collected as unsigned so that the lowest value still parses.
    uint64_t magnitude = 0;
    // The largest magnitude allowed: for 32 bits it is 2147483648 when negative (minimum + 1 is
    // negated first, so the negation cannot overflow) and 2147483647 otherwise.
    const uint64_t limit = negative ? static_cast<uint64_t>(-(minimum + 1)) + 1 : static_cast<uint64_t>(maximum);
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        // 99 marks a non-digit, which fails against either base; a to f pass only in base 16.
        int digit = 99;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit >= base)
            return false;
        // Rejects before multiplying when magnitude * base + digit would pass limit: with limit
        // 2147483647, magnitude 214748364 and digit 8 give (2147483647 - 8) / 10 = 214748363,
        // which is smaller, so it fails.
        if (magnitude > (limit - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(base))
            return false;
        magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    }
    // Unsigned negation and then the cast give the negative value, so "-2147483648" yields the
    // lowest 32-bit value.
    out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}
} // namespace

bool TryStrToInt(const QString& s, int32_t& value)
{
    int64_t v = 0;
    if (!ParseInteger(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v))
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool TryStrToBool(const QString& s, bool& value)
{
    // The words are tried before numbers, so "1", "-3" or "$0" only reach TryStrToInt after both
    // compares fail.
    if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    int32_t number = 0;
    if (!TryStrToInt(s, number))
        return false;
    value = number != 0;
    return true;
}

int32_t StrToIntDef(const QString& s, int32_t defaultValue)
{
    int32_t v = 0;
    return TryStrToInt(s, v) ? v : defaultValue;
}

QString IntToStr(int64_t value)
{
    return QString::number(value);
}

} // namespace morvex::pascal
