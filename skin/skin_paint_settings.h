// What the painters need beyond the live control table, the skin pictures and parameters: the
// program's own settings, or those the built-in skin's generator composes its previews with.
#pragma once

namespace morvex {

struct DeckTextSettingsRecord;

struct SkinPaintSettings {
    bool skinLoaded = false;
    const DeckTextSettingsRecord* deckText = nullptr;
    int deckVisualEffect = 0; // MORVEXSKIN_VisualEffectsOptions of the main window's canvas
    int eqVisualEffect = 0;   // and of the equalizer's
};

} // namespace morvex
