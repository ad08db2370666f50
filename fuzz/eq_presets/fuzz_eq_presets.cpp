// The equalizer presets file as the program loads it at start (a damaged file is reported and
// written again from the defaults), then saved and reloaded: the presets must come back as
// they were loaded.
#include "fuzz/fuzz_target.h"

#include "windows/equalizer_presets.h"

#include <cstdlib>

MORVEX_FUZZ_TARGET(eq_presets)
{
    using namespace morvex;
    fuzz::ForgetMessages();
    const QString path = fuzz::WriteInput(QStringLiteral("presets.eqp"), data, size);
    EQPresetsStructure presets;
    LoadEQPresets(presets, path);
    if (!SaveEQPresets(presets, path))
        return 0;
    EQPresetsStructure again;
    LoadEQPresets(again, path);
    if (WriteEQPresetsToList(again) != WriteEQPresetsToList(presets))
        std::abort();
    return 0;
}
