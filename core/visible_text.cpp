// Cutting a text to what can be seen; see visible_text.h.
#include "core/visible_text.h"

#include <algorithm>

namespace morvex {

qsizetype VisibleCharacterBudget(int maxWidth)
{
    return 2 * qsizetype(std::max(maxWidth, 0)) + 16;
}

QString VisibleTextStart(QStringView text, int maxWidth)
{
    qsizetype n = VisibleCharacterBudget(maxWidth);
    if (text.size() <= n)
        return text.toString();
    if (text[n - 1].isHighSurrogate())
        --n;
    return text.left(n).toString();
}

} // namespace morvex
