// The skin module's start: the built-in skin "Default" goes into the resource registry, and the
// player's display starts from its initial state. Runs once during program start, before any
// window exists, and again only in tests.
#include "skin/default_skin_registration.h"

#include "core/settings_records.h"
#include "skin/builtin_resources.h"
#include "skin/default_skin_files.h"
#include "skin/player_display_state.h"
#include "skin/skin_files.h"
#include "skin/skin_loader.h"

namespace morvex {

void RegisterDefaultSkinResources()
{
    // A file the build did not embed stays unregistered: loading the built-in skin then ends with
    // the loader's "Resource...is missing" error instead of a skin with holes in it.
    for (const DefaultSkinResource& resource : DefaultSkinResources()) {
        const QByteArray bytes = EmbeddedDefaultSkinFile(resource.name);
        if (!bytes.isEmpty())
            RegisterBuiltInResource(resource.name, resource.type, bytes);
    }

    TextScrollingEnabled = true;
    PlayingTimeText = QStringLiteral("00:00");
    TotalTimeText = QStringLiteral("00:00");
    KbpsText = QStringLiteral("000");
    KHzText = QStringLiteral("44100");
    OutputChannelState = msNULLOutput;
    SkinLoaded = false;
    // Until the settings get their defaults (which empty it) and the settings file is read.
    Options_SkinToBeLoaded.Value = DefaultSkinName;
}

} // namespace morvex
