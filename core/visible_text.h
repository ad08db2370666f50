// The part of a long text that a row or cell can show. Measuring or shaping a text costs time
// and memory in its whole length, at every repaint; a damaged or hostile file may hold texts
// of megabytes. What is painted is cut first to what could ever be seen.
#pragma once

#include <QString>
#include <QStringView>

namespace morvex {

// The start of a text as far as it can be seen in maxWidth pixels, cut before any measuring or
// shaping. A character that shows is at least a pixel wide; the room is doubled for marks of
// no width. A surrogate pair is never split.
qsizetype VisibleCharacterBudget(int maxWidth);
QString VisibleTextStart(QStringView text, int maxWidth);

} // namespace morvex
