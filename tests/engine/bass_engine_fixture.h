// A BASS engine test: a temporary program folder, recorded message boxes, the engine registered
// and its file types scanned; Load() starts it on the null device with the manual clock (the
// default output is made to fail, which also exercises the fall-back to silent output).
#pragma once

#include "engine/audio_api_defaults.h"
#include "engine/audio_engine_interface.h"
#include "engine/bass_engine.h"
#include "engine/engine_registry.h"
#include "platform/bass/null_device_clock.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

// Failed comparisons of texts print the text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace morvex::test {

class BassEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousDriver = qgetenv("SDL_AUDIODRIVER");
        qputenv("SDL_AUDIODRIVER", "morvex-no-such-driver");
        bass::SetNullDeviceManualClock(true);
        SetAudioAPIDefaults();
        RegisterBassEngine();
        MORVEX_AUDIOVIDEO_API_ScanPlugins();
        ASSERT_TRUE(SelectAudioEngine(1));
    }

    void TearDown() override
    {
        if (m_loaded)
            MORVEX_AUDIOVIDEO_API_FreeAudioAPI();
        SetAudioAPIDefaults();
        qputenv("SDL_AUDIODRIVER", m_previousDriver);
    }

    bool Load()
    {
        m_loaded = true;
        return MORVEX_AUDIOVIDEO_API_LoadAudioAPI();
    }

    // Plays the given seconds of output on the manual clock, in blocks of 10 ms.
    static void Advance(double seconds)
    {
        const uint32_t frames = static_cast<uint32_t>(seconds * 44100.0 + 0.5);
        for (uint32_t done = 0; done < frames;) {
            const uint32_t block = std::min<uint32_t>(441, frames - done);
            bass::AdvanceNullDeviceClock(block);
            done += block;
        }
    }

    // Runs the main window's timer order (end check, then position) every 100 ms until the song
    // ends; the seconds played until then, or -1 after `limit` seconds.
    static double PlayUntilEnd(double limit)
    {
        for (double played = 0; played <= limit; played += 0.1) {
            MORVEX_AUDIOVIDEO_API_CheckPlaybackEnd();
            if (MORVEX_AUDIOVIDEO_API_SongEnded)
                return played;
            MORVEX_AUDIOVIDEO_API_GetPosition();
            Advance(0.1);
        }
        return -1;
    }

    TempProgramFolder folder;
    UiRecorder ui;

private:
    QByteArray m_previousDriver;
    bool m_loaded = false;
};

} // namespace morvex::test
