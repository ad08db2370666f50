// The now-playing record's sources; see now_playing_sources.h.
#include "windows/now_playing_sources.h"

#include "core/program_identity.h"
#include "core/program_paths.h"
#include "engine/audio_engine_interface.h"
#include "playlist/playlist_state.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_text_settings.h"

namespace morvex {

// Each call fills a fresh set of sources from the player's values at that moment; the
// external-control window passes this function to UpdateNowPlayingRecord on every main-window
// timer tick.
NowPlayingSources CurrentNowPlayingSources()
{
    NowPlayingSources s;
    s.ProgramPath = ProgramFile(QString());
    s.ProgramVersion = QString::fromLatin1(morvex::ProgramVersion);
    s.PlayingTimeText = morvex::PlayingTimeText;
    s.TotalTimeText = morvex::TotalTimeText;
    s.Title = CurrentSong.TitleName;
    s.Artist = CurrentSong.ArtistName;
    s.Album = CurrentSong.AlbumName;
    s.PlaylistIndex = CurrentPlaylistIndex;
    s.SongPath = CurrentSong.FullPathAndFilename;
    // The status is the text the main window's status control shows, not a state read from the
    // engine.
    s.PlayerStatus = GetControlText(DeckForm_PlayerStatusWindow);
    // One load of the engine's atomic channel info gives a consistent snapshot; only its channel
    // count is kept.
    s.Channels = MORVEX_AUDIOVIDEO_API_ChannelsInfo.load().Channels;
    s.KbpsText = morvex::KbpsText;
    s.KHzText = morvex::KHzText;
    // The playlist's colours are copied from its text settings.
    s.PlaylistBackground = PlaylistTextSettings.NormalBG;
    s.PlaylistCurrent = PlaylistTextSettings.Current;
    s.PlaylistText = PlaylistTextSettings.Normal;
    return s;
}

} // namespace morvex
