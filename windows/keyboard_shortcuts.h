// The player's keyboard shortcuts and multimedia keys. Every player window answers the same fixed
// table; a match runs what the mouse would run on the matching control of the main window, so a
// key and a click can never act differently.
//
// Keys are compared as 16-bit virtual key codes (letters and digits are their upper-case
// character, F1 is 112, the multimedia keys 173..179); keyboard_shortcut_filter.h turns the
// toolkit's keys into them.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace morvex {

// Bits of a modifier mask.
enum ModifierMaskBit : int { mmShift = 1, mmAlt = 2, mmCtrl = 4 };

// Where GetModifierMask reads the modifier keys; empty means the keyboard itself. Tests put
// their own reader here, because the key message is not what the table looks at.
inline std::function<int()> ModifierMaskReader;

// The modifier keys held down now (Shift 1, Alt 2, Ctrl 4), from the keyboard state.
int GetModifierMask();

// True when Text's modifier words give exactly GetModifierMask (an extra key held prevents the
// match) and Text's last character is Key. The words are found anywhere in the upper-cased text.
bool MatchShortcutText(uint16_t Key, const QString& Text);

// True when some row of the table would act on Key with the modifiers held now.
bool ShortcutMatches(uint16_t Key);

// Runs every row of the table that matches Key, in table order. Handled is False when none did,
// and the key then goes on to the focused control.
void ApplicationEvents1ShortCut(uint16_t Key, bool& Handled);

} // namespace morvex
