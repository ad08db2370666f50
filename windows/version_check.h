// Checking for a newer version of the player: the version file named by the setting
// Options_UpdateCheckAddress is downloaded, the version it announces is compared with the
// running one, and the user is told the result (and may open the download site).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace morvex {

// The longest version text shown: the server's text is never trusted to be short.
inline constexpr int MaxShownVersionLength = 40;

// The version announced by a version file: the text after "<Program_Version>" (in any letter
// case) on the first line holding that tag, with the closing tag taken out; none without one.
std::optional<QString> VersionFromLines(const QStringList& lines);

// Compares two versions number by number ("4.10" is newer than "4.9", "4" equals "4.0");
// text after a part's digits is compared as text. Negative, zero or positive.
int CompareVersions(const QString& a, const QString& b);

// The whole check with its messages (menu entry "Check for Updates").
void CheckForUpdatesClick();

} // namespace morvex
