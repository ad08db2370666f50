// The accessor's own file: the chaining may store its callers' steps, nothing else is filled here.
#include "skin/skin_hooks.h"

void ChainPutTextSettings(std::function<void()> Step)
{
    std::function<void()> previous = SkinLoaderHooks().putTextSettings;
    SkinLoaderHooks().putTextSettings = [previous, step = std::move(Step)] {
        if (previous)
            previous();
        step();
    };
}

SkinLoadHooks& SkinLoaderHooks()
{
    static SkinLoadHooks hooks;
    return hooks;
}

void ResetSkinLayout()
{
    SkinLoaderHooks().layoutWindows = [] {};
}
