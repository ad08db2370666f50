// The equalizer presets file as the program loads it at start (a damaged file is kept, reported
// and written again from the defaults), then saved and reloaded: the presets must come back as
// they were loaded, and a damaged file must be kept as it was.
#include "fuzz/fuzz_target.h"

#include "core/program_paths.h"
#include "windows/equalizer_presets.h"

#include <cstdlib>

MORVEX_FUZZ_TARGET(eq_presets)
{
    using namespace morvex;
    fuzz::ForgetMessages();
    const QString name = QStringLiteral("presets.eqp");
    fuzz::WriteListFile(name, data, size);
    const QString path = ProgramFolder() + name;
    EQPresetsStructure presets;
    LoadEQPresets(presets, path);
    if (!fuzz::KeptWholeOrNotAtAll(name, data, size))
        std::abort();
    if (!SaveEQPresets(presets, path))
        return 0;
    EQPresetsStructure again;
    LoadEQPresets(again, path);
    if (WriteEQPresetsToList(again) != WriteEQPresetsToList(presets))
        std::abort();
    return 0;
}
