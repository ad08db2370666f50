// Hooks behind an accessor, and the chain every window adds its step to.
#pragma once

#include <functional>

struct SkinLoadHooks {
    std::function<void()> putTextSettings;
    std::function<void()> layoutWindows;
};
SkinLoadHooks& SkinLoaderHooks();
void ChainPutTextSettings(std::function<void()> Step);
