// The skin loader's window part, filled with the windows the program hands down.
#include "skin/skin_hooks.h"

void InstallSkinnedWindows()
{
    SkinLoadHooks& hooks = SkinLoaderHooks();
    hooks.layoutWindows = [] {};
}
