// The recording set-up shared by the "Encoders Options" page and the recording windows: the
// recording input, the output folder and the "?" texts. Their callers refresh the recording
// window when it is up (RefreshVisibleRecordingDialog).
#pragma once

#include <QString>
#include <array>

namespace morvex {

inline constexpr std::array<int, 5> RecordingSamplingRates{96000, 48000, 44100, 22050, 11025};

// The "?" texts: the command-line placeholders, the uses of the output folder, the CD track
// name placeholders.
QString EncoderDirectivesText();
QString OutputDirUsesText();
QString CDTrackFormattingText();

// The recording input chosen: remembered in the settings and handed to the engine.
void SelectRecordingInput(int Index);
// "...": refused with its message while recording; otherwise a folder chooser starting at the
// output folder, whose answer is stored without a trailing "/". True when the folder changed.
bool ChangeRecordingOutputDir();
// The output folder with a trailing "/" (the pages show it so, the desktop opens it so).
QString RecordingOutputDirWithDelimiter();

} // namespace morvex
