// The texts of the preferences dialog's information pages: the caption their groups share, the
// fixed about, credits, questions-and-answers and help texts, and "What's New", which is read
// from the file beside the program at every show.
#pragma once

#include <QString>
#include <QStringList>

namespace morvex {

// Product name + " v" + version.
QString InformationCaption();

QString AboutText();
QString CreditsText();
QString FAQText();
QString HelpText();

// The lines of "What's New.txt" in Folder (with its trailing separator); when it cannot be
// read, the two lines that say so.
QStringList WhatsNewLines(const QString& Folder);

} // namespace morvex
