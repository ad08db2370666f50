// The BASS engine's error rule and its texts; see bass_engine_error.h.
#include "engine/bass_engine_error.h"

#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine.h"
#include "platform/bass/bass.h"

#include <array>

namespace morvex {

namespace {

// Texts by audio library error code; the unused codes have none.
constexpr std::array<const char*, EngineErrorTextCount> kErrorTexts = {
    "all is OK",                                     // 0
    "memory error",                                  // 1
    "can't open the file",                           // 2
    "can't find a free sound driver",                // 3
    "the sample buffer was lost",                    // 4
    "invalid handle",                                // 5
    "unsupported sample format",                     // 6
    "invalid position",                              // 7
    "BASS_Init has not been successfully called",    // 8
    "BASS_Start has not been successfully called",   // 9
    "",                                              // 10
    "",                                              // 11
    "no CD in drive",                                // 12
    "invalid track number",                          // 13
    "already initialized/paused/whatever",           // 14
    "",                                              // 15
    "",                                              // 16
    "not an audio track",                            // 17
    "can't get a free channel",                      // 18
    "an illegal type was specified",                 // 19
    "an illegal parameter was specified",            // 20
    "no 3D support",                                 // 21
    "no EAX support",                                // 22
    "illegal device number",                         // 23
    "not playing",                                   // 24
    "illegal sample rate",                           // 25
    "",                                              // 26
    "the stream is not a file stream",               // 27
    "",                                              // 28
    "no hardware voices available",                  // 29
    "",                                              // 30
    "the MOD music has no sequence data",            // 31
    "no internet connection could be opened",        // 32
    "couldn't create the file",                      // 33
    "effects are not enabled",                       // 34
    "",                                              // 35
    "",                                              // 36
    "requested data is not available",               // 37
    "the channel is a \"decoding channel\"",         // 38
    "a sufficient DirectX version is not installed", // 39
    "connection timedout",                           // 40
    "unsupported file format",                       // 41
    "unavailable speaker",                           // 42
    "invalid BASS version (used by add-ons)",        // 43
    "codec is not available/supported",              // 44
    "the channel/file has ended",                    // 45
    "the device is busy",                            // 46
};

// True exactly for indices inside kErrorTexts (0..46), so callers may index the table with the
// code; -1 or 47 fall outside, while the unused entries still count as inside.
bool HasErrorText(int code)
{
    return code >= 0 && code < EngineErrorTextCount;
}

// The shared tail of the error rule. With the show-errors setting off, nothing happens and the
// caller gets false, which lets the play routine move on to the next item. Otherwise playback
// stops, the box is shown, and true tells the caller the user has seen the failure.
bool ShowFailureBox(const QString& message, int code)
{
    if (!MORVEX_AUDIOVIDEO_API_ShowEngineErrors)
        return false;
    // Stopped before the box is requested, so the failed item is not left playing while the
    // message is up.
    BASSAPI_Stop();
    MessageRequest request;
    request.caption = QStringLiteral("Error");
    // Example: message "Can't create stream" with code 2 gives three lines: the message, "(Error
    // Message: can't open the file)" and "(Error code: 2)".
    request.text = FormatEngineErrorText(message, code);
    request.icon = MessageIcon::Error;
    request.buttons = mbOk;
    request.owner = MORVEX_AUDIOVIDEO_API_MainWindowHandle;
    Ui().Message(request);
    return true;
}

} // namespace

QString EngineErrorText(int Code)
{
    // Codes inside the table read their entry, the unused ones included; any other code gives a
    // null QString without touching the array.
    return HasErrorText(Code) ? QString::fromLatin1(kErrorTexts[static_cast<size_t>(Code)]) : QString();
}

QString FormatEngineErrorText(const QString& Message, int Code)
{
    // Lines are joined with CR LF, while ShowEngineErrorCode joins its two lines with a bare LF.
    const QString crlf = QStringLiteral("\r\n");
    // The table is read only for the codes it has; -1 ("unknown problem") and anything beyond
    // 46 show the code alone.
    if (HasErrorText(Code))
        return Message + crlf + QStringLiteral("(Error Message: ") + EngineErrorText(Code) + QStringLiteral(")") + crlf
               + QStringLiteral("(Error code: ") + QString::number(Code) + QStringLiteral(")");
    return Message + crlf + QStringLiteral("(Error code: ") + QString::number(Code) + QStringLiteral(")");
}

bool ShowEngineError(const QString& Message)
{
    // Read first, because any later library call on this thread would replace the last error code.
    const int code = BASS_ErrorGetCode();
    // Code 0 means the last library call succeeded. The rule then answers true without consulting
    // the setting, the same value the shown-error branch returns.
    if (code == 0)
        return true;
    return ShowFailureBox(Message, code);
}

// Unlike ShowEngineError there is no zero check: a step known to have failed goes through the rule
// even when the code passed in is 0.
bool ShowEngineFailure(const QString& Message, int Code)
{
    return ShowFailureBox(Message, Code);
}

bool ShowEngineFailure(const QString& Message)
{
    // The code is read at this call, so this overload fits only on the thread whose library call
    // failed.
    return ShowFailureBox(Message, BASS_ErrorGetCode());
}

// Shows its box whatever the show-errors setting says, and leaves playback running. The code is
// printed as a number only; its text is never looked up.
void ShowEngineErrorCode(const QString& Message)
{
    MessageRequest request;
    request.caption = QStringLiteral("Error");
    request.text =
        Message + QStringLiteral("\n(error code: ") + QString::number(BASS_ErrorGetCode()) + QStringLiteral(")");
    // No icon, unlike the error icon of the rule's box.
    request.icon = MessageIcon::None;
    request.buttons = mbOk;
    request.owner = MORVEX_AUDIOVIDEO_API_MainWindowHandle;
    Ui().Message(request);
}

} // namespace morvex
