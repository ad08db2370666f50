// Recording input names; see bass_engine_recording_inputs.h.
#include "engine/bass_engine_recording_inputs.h"

#include "platform/bass/bass.h"

namespace morvex {

// Only the top byte of the flags picks the text, so the lower bits never matter: 0x03000001 masks
// to 0x03000000 and gives "microphone".
QString RecordingInputTypeText(uint32_t InputFlags)
{
    // All bits set, the library's failure value, answers "undefined" before any masking.
    if (InputFlags == static_cast<uint32_t>(-1))
        return QStringLiteral("undefined");
    switch (InputFlags & 0xFF000000u) {
    case 0x01000000: return QStringLiteral("digital");
    case 0x02000000: return QStringLiteral("line-in");
    case 0x03000000: return QStringLiteral("microphone");
    case 0x04000000: return QStringLiteral("midi synth");
    case 0x05000000: return QStringLiteral("analog cd");
    case 0x06000000: return QStringLiteral("telephone");
    case 0x07000000: return QStringLiteral("pc speaker");
    case 0x08000000: return QStringLiteral("wave/pcm");
    case 0x09000000: return QStringLiteral("aux");
    case 0x0A000000: return QStringLiteral("analog");
    default: return QStringLiteral("undefined");
    }
}

QStringList ListRecordingInputs()
{
    QStringList inputs;
    // Counts up from input 0 and stops at the first index with no name, so the list holds one
    // entry per named input.
    for (int i = 0;; ++i) {
        const char* name = BASS_RecordGetInputName(i);
        if (name == nullptr)
            break;
        // The null second argument asks only for the flags, not the volume; an entry reads e.g.
        // "Mic (microphone )".
        inputs << QString::fromUtf8(name) + QStringLiteral(" (")
                      + RecordingInputTypeText(BASS_RecordGetInput(i, nullptr)) + QStringLiteral(" )");
    }
    return inputs;
}

} // namespace morvex
