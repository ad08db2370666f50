// The search dialogs' history in the settings file; see search_history.h.
#include "playlist/search_history.h"

#include "core/settings_file.h"

namespace morvex {

namespace {

QString HistoryKey(int position)
{
    return QStringLiteral("H") + QString::number(position);
}

} // namespace

bool RememberSearchText(QStringList& History, const QString& Text, int Size)
{
    if (Text.isEmpty() || History.contains(Text, Qt::CaseInsensitive))
        return false;
    History.prepend(Text);
    while (History.size() > Size)
        History.removeLast();
    return true;
}

QStringList LoadSearchHistory(const QString& Section, int Size)
{
    QStringList history;
    try {
        const std::shared_ptr<const IniFile> ini = OpenSettingsIni(SettingsFileName());
        for (int i = 0; i < Size; ++i) {
            const QString text = ini->ReadString(Section, HistoryKey(i), QString());
            if (!text.isEmpty())
                history.append(text);
        }
    } catch (...) {
        history.clear();
    }
    return history;
}

void SaveSearchHistory(const QString& Section, const QStringList& History)
{
    try {
        // An existing file that could not be read is not replaced by one holding only this:
        // its ini refuses to write.
        const std::shared_ptr<IniFile> ini = OpenSettingsIni(SettingsFileName());
        for (int i = 0; i < History.size(); ++i)
            ini->WriteString(Section, HistoryKey(i), History[i]);
        ini->UpdateFile();
    } catch (...) {
    }
}

} // namespace morvex
