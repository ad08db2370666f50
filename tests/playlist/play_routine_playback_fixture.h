// The play routine with the real engine on the null device: the engine loaded, the settings
// and slider values at their defaults, and a list played through as the main window's timer
// does it. `Engine` is the engine fixture to start from (BassEngineTest or one derived from it).
#pragma once

#include "core/settings_store.h"
#include "playlist/play_routine.h"
#include "playlist/playlist_hooks.h"
#include "playlist/playlist_state.h"
#include "playlist/skin_control_calls.h"

#include <QFileInfo>
#include <QStringList>

namespace morvex::test {

template <class Engine>
class PlayRoutinePlaybackFixture : public Engine {
protected:
    void SetUp() override
    {
        Engine::SetUp();
        ASSERT_TRUE(this->Load());
        this->ui->messages.clear(); // the null device's notice
        SetDefaultSettings();
        PlaylistHooks = {};
        // No skin: the engine's own slider values are handed over.
        SkinControlCalls = {nullptr, nullptr, nullptr};
        CurrentSong = {};
        MORVEX_AUDIOVIDEO_API_VolumeValue = 100;
        MORVEX_AUDIOVIDEO_API_BalanceValue = MORVEX_AUDIOVIDEO_API_PitchValue = 50;
        MORVEX_AUDIOVIDEO_API_TempoValue = MORVEX_AUDIOVIDEO_API_SampleRateValue = 50;
    }
    void TearDown() override
    {
        SkinControlCalls = {};
        SetDefaultSettings();
        Engine::TearDown();
    }

    // Starts the list and moves forward at the end of each song, as the main window's timer
    // does, for at most `songs` songs or until the player is left stopped. The names started
    // (file names up to their first dot).
    QStringList PlayThrough(int songs)
    {
        QStringList started;
        PlaySong(list, MORVEX_AUDIOVIDEO_API_ofPlayCurrentSong);
        for (int i = 0; i < songs && MORVEX_AUDIOVIDEO_API_PlayerState == MORVEX_AUDIOVIDEO_API_psPlaying; ++i) {
            started << QFileInfo(CurrentSong.FullPathAndFilename).baseName();
            if (Engine::PlayUntilEnd(5) < 0)
                break;
            MORVEX_AUDIOVIDEO_API_SongEnded = false;
            PlaySong(list, MORVEX_AUDIOVIDEO_API_ofPlayNextSong);
        }
        return started;
    }

    PlaylistModel list;
};

} // namespace morvex::test
