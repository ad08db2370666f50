// A window above the skin adds its text-settings step to the chain.
#include "skin/skin_hooks.h"

void CreatePlaylistEditor()
{
    ChainPutTextSettings([] {});
}
