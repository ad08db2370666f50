// The settings file as the program reads it at start and writes it at close: every one of
// the option records loaded from the input, then saved back over it.
#include "fuzz/fuzz_target.h"

#include "core/settings_store.h"

#include <QFile>

MORVEX_FUZZ_TARGET(settings_store)
{
    using namespace morvex;
    fuzz::ForgetMessages();
    SetDefaultSettings();
    QFile file(SettingsFileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    LoadDefaultSettingsFile();
    SaveDefaultSettingsFile();
    return 0;
}
