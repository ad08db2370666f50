// A fake audio engine for tests of the code that drives the engine (play routine, windows,
// click procedures). It registers itself as engine 1 and is loaded like the real one; its slots
// keep the interface's player state and media type as an engine does, follow a script for each
// file name, and write every call into a log, so a test checks what reached the engine, in which
// order and how often.
#pragma once

#include "engine/audio_engine_interface.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

namespace morvex::test {

// How opening one file goes.
struct FakeOpening {
    // The opening fails. Like the real engine's error rule: with errors shown the failure counts
    // as shown (errorsShown), playback stops and OpenFile answers True; hidden, it answers False.
    // Either way the media type becomes UNSUPPORTED_FILETYPE.
    bool fails = false;
    MORVEX_AUDIOVIDEO_API_MediaFileType mediaType = MORVEX_AUDIOVIDEO_API_mtStream;
    int64_t length = 60; // s
    // Runs inside OpenFile before it answers, as window events do while a stream connects. When
    // it closes the file (a newer request leaving this item), the opening counts as cancelled:
    // OpenFile answers True and changes nothing more.
    std::function<void()> whileOpening = nullptr;
};

class FakeAudioEngine {
public:
    // Resets the interface, registers the fake as engine 1, selects and loads it.
    FakeAudioEngine();
    // Resets the interface again (no slot points at a dead object afterwards).
    ~FakeAudioEngine();
    FakeAudioEngine(const FakeAudioEngine&) = delete;
    FakeAudioEngine& operator=(const FakeAudioEngine&) = delete;

    // The script for a file name; files without one open as streams of 60 s.
    void Script(const QString& fileName, FakeOpening opening);

    // Every call, in order: the slot's name, followed for some by what it read:
    //   "OpenFile <CurrentFileName>", "SwitchEqualizer on|off" (likewise SwitchFade, SwitchAutoGain,
    //   SwitchDSPPlugin), "SetVolume <VolumeValue>" (likewise SetBalance, SetPitch, SetTempo,
    //   SetSampleRate), "SetPosition <PositionValue>"; the others by name alone ("Play", "Pause",
    //   "Resume", "Stop", "CloseFile", "AttachWaveWriter", "DetachWaveWriter", "SetEqualizer").
    std::vector<QString> calls;
    // The number of log entries equal to `call`.
    int Count(const QString& call) const;
    // The log entries that start with one of the prefixes, in order.
    std::vector<QString> CallsStartingWith(const QStringList& prefixes) const;
    // The files whose failing opening was shown, in order.
    QStringList errorsShown;
    // The file open now; empty when nothing is open (before any opening, after CloseFile or a
    // failed opening).
    QString openFile;

private:
    friend struct FakeAudioEngineSlots;
    std::map<QString, FakeOpening> m_script;
    int m_closes = 0;
};

} // namespace morvex::test
