// The internet stream texts of the main window; see deck_stream_texts.h.
#include "windows/deck_stream_texts.h"

#include "engine/audio_engine_interface.h"
#include "playlist/playlist_state.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_loader.h"

#include <optional>

namespace morvex {

namespace {

// The new station name, taken together with its flag so a name stored between reading and
// clearing the flag is not lost; nothing when no new name was flagged.
std::optional<QString> TakeNewStationName()
{
    std::optional<QString> name;
    MORVEX_AUDIOVIDEO_API_ShoutcastStation.Update([&](ShoutcastStationNameType& station) {
        if (station.StationNameChanged)
            name = station.StationName;
        station.StationNameChanged = false;
    });
    return name;
}

// The station name becomes the artist of the item that plays: found by its row id, since a sort
// or shuffle may have moved it since it started, and left alone once it has been removed.
void GiveStationNameToPlayingItem(const QString& name)
{
    PlaylistModel& list = PlayListBox();
    if (CurrentSongRowId == 0)
        return;
    const int row = list.RowOfId(CurrentSongRowId, CurrentPlaylistIndex);
    if (row < 0)
        return;
    TPlayListBoxItem item = list.Item(row);
    item.ArtistName = name;
    list.ReplaceItem(row, std::move(item)); // the list view repaints on the change
}

} // namespace

void ShowStreamTexts()
{
    if (MORVEX_AUDIOVIDEO_API_MediaType != MORVEX_AUDIOVIDEO_API_mtShoutcastStream)
        return;
    const QString connection = MORVEX_AUDIOVIDEO_API_StreamDownloadText.Load();
    if (!connection.isEmpty()) {
        SetControlHint(DeckForm_SongArtistWindow, connection);
        // Once the station is known its name takes the window over on the next tick.
        if (!MORVEX_AUDIOVIDEO_API_ShoutcastStation.Load().StationName.isEmpty())
            MORVEX_AUDIOVIDEO_API_StreamDownloadText.Store(QString());
    } else if (const std::optional<QString> name = TakeNewStationName()) {
        SetControlHint(DeckForm_SongArtistWindow, *name);
        GiveStationNameToPlayingItem(*name);
    }
    const QString title = MORVEX_AUDIOVIDEO_API_ShoutcastMETA.Load().StreamTitle;
    if (CurrentSkinType == VelmoraAudioPlayerSkinType || CurrentSkinType == VelmoraAudioPlayerCompressedSkinType)
        SetControlHint(DeckForm_SongTitleWindow, title);
    else if (CurrentSkinType == AddonPluginSkinType)
        SetControlHint(DeckForm_SongArtistWindow, title);
}

} // namespace morvex
