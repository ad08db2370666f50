// The "Audio Library Options" page (notebook page 10): output sampling rate, CD playback method,
// buffer length, fade period and the tracker-module options, each written to its setting and
// the engine the moment it changes; the audio library's version, its 32-bit sample support and
// the CPU load the main window's timer writes.
#pragma once

#include "prefs/preferences_page_widget.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

namespace morvex {

class AudioLibraryPage : public PreferencesPageWidget {
public:
    explicit AudioLibraryPage(QWidget* parent);

    void FillPage() override;

    QComboBox* ComboBox3 = nullptr; // "DSP Sampling Rate"
    QComboBox* ComboBox4 = nullptr; // "CD Playback Method"
    QSlider* TrackBar1 = nullptr;   // buffer length
    QLabel* Label40 = nullptr;      // buffer length value
    QSlider* TrackBar6 = nullptr;   // fade period
    QLabel* Label13 = nullptr;      // fade period value
    QCheckBox* CheckBox3 = nullptr; // "Disable Interpolation"
    // Ramping, surround and playback mode (TrackBar2 to TrackBar4) and their value labels
    // (Label43, Label45, Label47), in the order of ModuleModeSliders().
    std::array<QSlider*, 3> ModeTrackBars{};
    std::array<QLabel*, 3> ModeLabels{};
    QSlider* TrackBar5 = nullptr; // pan separation
    QLabel* Label49 = nullptr;    // pan separation value
    QLabel* Label7 = nullptr;     // "Version :"
    QLabel* Label9 = nullptr;     // "32 Bit Samples:"
    QLabel* Label34 = nullptr;    // "CPU Usage :"
    // Says that a newly chosen sampling rate is used from the next start.
    QLabel* SamplingRateNote = nullptr;
};

} // namespace morvex
