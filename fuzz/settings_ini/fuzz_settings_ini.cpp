// The ini dialect of settings, skins and lists: parsed from bytes, every section and key read
// in the three value kinds, changed, and written out and parsed again.
#include "fuzz/fuzz_target.h"

#include "core/ini_file.h"

MORVEX_FUZZ_TARGET(settings_ini)
{
    using morvex::IniFile;
    IniFile ini = IniFile::fromBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const QStringList sections = ini.sections();
    for (const QString& section : sections) {
        for (const QString& key : ini.keys(section)) {
            ini.readString(section, key, QString());
            ini.readInteger(section, key, 7);
            ini.readBool(section, key, true);
        }
    }
    if (!sections.isEmpty()) {
        const QString& first = sections.front();
        ini.writeString(first, QStringLiteral("Fuzz"), QStringLiteral("a\r\nb=c"));
        ini.writeInteger(first, QStringLiteral("Number"), -2147483648LL);
        ini.deleteKey(first, ini.keys(first).value(0));
        ini.eraseSection(sections.back());
    }
    ini.writeBool(QStringLiteral("New"), QStringLiteral("On"), true);
    const IniFile again = IniFile::fromBytes(ini.toBytes());
    again.sections();
    return 0;
}
