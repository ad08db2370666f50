// The ini dialect of settings, skins and lists: parsed from bytes, every section and key read
// in the three value kinds, changed, and written out and parsed again.
#include "fuzz/fuzz_target.h"

#include "core/ini_file.h"

MORVEX_FUZZ_TARGET(settings_ini)
{
    using morvex::IniFile;
    IniFile ini = IniFile::FromBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const QStringList sections = ini.Sections();
    for (const QString& section : sections) {
        for (const QString& key : ini.Keys(section)) {
            ini.ReadString(section, key, QString());
            ini.ReadInteger(section, key, 7);
            ini.ReadBool(section, key, true);
        }
    }
    if (!sections.isEmpty()) {
        const QString& first = sections.front();
        ini.WriteString(first, QStringLiteral("Fuzz"), QStringLiteral("a\r\nb=c"));
        ini.WriteInteger(first, QStringLiteral("Number"), -2147483648LL);
        ini.DeleteKey(first, ini.Keys(first).value(0));
        ini.EraseSection(sections.back());
    }
    ini.WriteBool(QStringLiteral("New"), QStringLiteral("On"), true);
    const IniFile again = IniFile::FromBytes(ini.ToBytes());
    again.Sections();
    return 0;
}
