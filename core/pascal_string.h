// Pascal-style forgiving string operations, in which many of the player's text rules are
// written: positions are 1-based, and indices or counts outside the string are clamped
// instead of throwing. Keep new code on QString's own API; use these where a rule is
// written in these terms, so the clamping stays in one place.
#pragma once

#include <QString>
#include <cstdint>

namespace morvex::pascal {

// Copy(s, index, count): up to count characters from the 1-based index; an index below 1
// counts from 1, an index past the end or a count below 1 gives "".
QString Copy(const QString& s, int64_t index, int64_t count);
// Pos(sub, s): 1-based place of the first occurrence, 0 when absent or sub is empty.
int Pos(const QString& sub, const QString& s);
// Delete(s, index, count): removes the clamped range; nothing for an index outside.
void Delete(QString& s, int64_t index, int64_t count);
// Insert(sub, s, index): inserts before the 1-based index, clamped to 1..length+1.
void Insert(const QString& sub, QString& s, int64_t index);
// Trim of characters at or below the blank, as the ini files and texts expect.
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);
// StrToIntDef: optional blanks, sign, decimal or "$"/"0x" hexadecimal; anything else, or a
// value outside 32 bits, gives the default.
int32_t StrToIntDef(const QString& s, int32_t defaultValue);
bool TryStrToInt(const QString& s, int32_t& value);
// TryStrToBool: "True" or "False" in any case, or a number as TryStrToInt reads it (non-zero is
// True); false, with value unchanged, for anything else.
bool TryStrToBool(const QString& s, bool& value);
// IntToStr: plain decimal.
QString IntToStr(int64_t value);

} // namespace morvex::pascal
