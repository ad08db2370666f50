// The search dialogs' memory of their last texts: a list, newest first, kept in a section of
// its own in the program's settings file under the keys H0, H1, ... Reading and writing never
// fail loudly: a missing or unreadable file gives an empty history, a write that fails is lost.
#pragma once

#include <QString>
#include <QStringList>

namespace morvex {

// The playlist dialog's and the library dialog's sections, and how many texts each keeps.
inline const QString PlaylistSearchHistorySection = QStringLiteral("PLSearchHistory");
inline const QString LibrarySearchHistorySection = QStringLiteral("CDDBSearchHistory");
constexpr int SearchHistorySize = 10;

// A text not yet in the history (compared without regard to case, as the list box compares)
// goes to the top, the oldest dropping out past Size; a known text stays where it is. An empty
// text is not remembered. True when the history changed.
bool RememberSearchText(QStringList& History, const QString& Text, int Size);

// The non-empty values of H0 .. H<Size - 1>, in that order.
QStringList LoadSearchHistory(const QString& Section, int Size);
// Writes entry i as H<i>; keys past the list keep what they held.
void SaveSearchHistory(const QString& Section, const QStringList& History);

} // namespace morvex
