// The settings file read once a run; see settings_file.h.
#include "core/settings_file.h"

#include "core/damaged_file.h"
#include "core/program_paths.h"
#include "core/regular_file_reading.h"
#include "core/ui_service.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace morvex {

namespace {

// The program's settings file as this run holds it.
struct SharedSettings {
    QString fileName;
    std::shared_ptr<IniFile> ini;
};

SharedSettings& Shared()
{
    static SharedSettings shared;
    return shared;
}

// Whether the text can be a settings file (see OpenSettingsIni). Text never holds a NUL byte;
// a file of zeros is what a crash can leave.
bool WithinSettingsBounds(const QByteArray& bytes)
{
    const char* const data = bytes.constData();
    const qsizetype size = bytes.size();
    if (size > kMaxSettingsFileBytes || std::memchr(data, '\0', size_t(size)))
        return false;
    qsizetype lines = 0;
    for (qsizetype start = 0; start < size;) {
        const auto* lineEnd = static_cast<const char*>(std::memchr(data + start, '\n', size_t(size - start)));
        const qsizetype end = lineEnd ? lineEnd - data : size;
        const qsizetype length = end - start - (end > start && data[end - 1] == '\r' ? 1 : 0);
        if (length > kMaxSettingsLineBytes || ++lines > kMaxSettingsFileLines)
            return false;
        start = end + 1;
    }
    return true;
}

enum class Reading { Read, Missing, Unreadable, Damaged };

Reading ReadSettingsBytes(const QString& fileName, QByteArray& bytes)
{
    switch (ReadRegularFile(fileName, bytes, kMaxSettingsFileBytes)) {
    case FileReading::Read: return WithinSettingsBounds(bytes) ? Reading::Read : Reading::Damaged;
    case FileReading::Missing: return Reading::Missing;
    case FileReading::TooLarge: return Reading::Damaged;
    case FileReading::NotRegularFile:
    case FileReading::Unreadable: break;
    }
    return Reading::Unreadable;
}

// A settings ini that never writes a file its reader would refuse.
std::shared_ptr<IniFile> SettingsIni(const QByteArray& bytes, const QString& fileName)
{
    auto ini = std::make_shared<IniFile>(IniFile::FromBytes(bytes, fileName));
    ini->SetWriteCondition(WithinSettingsBounds);
    return ini;
}

std::shared_ptr<IniFile> ReadSettingsIni(const QString& fileName)
{
    QByteArray bytes;
    switch (ReadSettingsBytes(fileName, bytes)) {
    case Reading::Unreadable:
        // Every later read would fail the same way: the user is told once and the program runs
        // on the defaults, leaving the file as it is for the user to mend.
        ShowMessage(QStringLiteral("File with Settings (") + QFileInfo(fileName).fileName()
                    + QStringLiteral(") cannot be read\rPress OK to Load Default Settings\n"
                                     "The file is left as it is; the settings will not be saved over it: ")
                    + fileName);
        return std::make_shared<IniFile>(IniFile::Unreadable(fileName));
    case Reading::Damaged:
        // The defaults take its place; the next save writes a whole file under its name by a
        // rename, and the damaged bytes stay in the copy.
        ReportDamagedFile(QStringLiteral("File with Settings (") + QFileInfo(fileName).fileName()
                              + QStringLiteral(") is damaged\rPress OK to Load Default Settings"),
                          fileName);
        bytes.clear();
        break;
    case Reading::Missing:
    case Reading::Read: break;
    }
    return SettingsIni(bytes, fileName);
}

} // namespace

QString SettingsFileName()
{
    return ProgramFile(QStringLiteral(".ini"));
}

std::shared_ptr<IniFile> OpenSettingsIni(const QString& FileName)
{
    if (FileName != SettingsFileName())
        return ReadSettingsIni(FileName);
    SharedSettings& shared = Shared();
    if (!shared.ini || shared.fileName != FileName) {
        shared.ini = ReadSettingsIni(FileName);
        shared.fileName = FileName;
    }
    return shared.ini;
}

void DeleteSettingsFile()
{
    const QString fileName = SettingsFileName();
    QFile::remove(fileName);
    Shared() = {fileName, SettingsIni(QByteArray(), fileName)};
}

void ForgetSettingsFile()
{
    Shared() = {};
}

} // namespace morvex
