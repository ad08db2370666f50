// The names of the recording inputs as the player lists them: "name (type text )".
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace morvex {

// The text of an input's type bits (mask 0xFF000000 of BASS_RecordGetInput): "digital",
// "line-in", ... "undefined" for anything else, a failed call included.
QString RecordingInputTypeText(uint32_t InputFlags);
// One entry per input of the initialised recording device, in input order.
QStringList ListRecordingInputs();

} // namespace morvex
