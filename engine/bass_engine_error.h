// The BASS engine's one error rule. Every engine step that fails and that the user may see goes
// through it: depending on the "halt on defective file" setting the failure is either shown in a
// message box (and playback stops) or swallowed, so the play routine moves on to the next item.
#pragma once

#include <QString>

namespace morvex {

inline constexpr int EngineErrorTextCount = 47;

// The text of an audio library error code; empty for codes outside 0..46 and for the unused codes.
QString EngineErrorText(int Code);

// The box text: the message, the code's text (codes 0..46) and the code.
QString FormatEngineErrorText(const QString& Message, int Code);

// The rule as the library's last error code decides it: code 0 counts as success (True, nothing
// shown). Otherwise, with errors hidden: False. With errors shown: playback stops, the box
// appears and the result is True.
bool ShowEngineError(const QString& Message);

// The rule for a step that is known to have failed, with the code of the thread that failed
// (the library's code may be 0, e.g. an analog CD drive that is not ready). Errors hidden: False;
// errors shown: playback stops, the box shows the message with that code, True.
bool ShowEngineFailure(const QString& Message, int Code);
// The same with the calling thread's last library code.
bool ShowEngineFailure(const QString& Message);

// The plain error box of the recording: message and code, shown whatever the setting says.
void ShowEngineErrorCode(const QString& Message);

} // namespace morvex
