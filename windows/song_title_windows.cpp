// The artist and title windows; see song_title_windows.h.
#include "windows/song_title_windows.h"

#include "skin/player_display_state.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_parameters.h"
#include "skin/song_title_templates.h"

namespace morvex {

void ShowSongTitles(const TPlayListBoxItem& Song, int32_t Number)
{
    // Both windows get the same seven song values and the same Number. Only the template string
    // taken from SkinParameters differs between them.
    const SongTitleFields fields{Song.TitleName,       Song.ArtistName,          Song.AlbumName,   Song.TitleAlbumYear,
                                 Song.TitleAlbumGenre, Song.FullPathAndFilename, Song.TitleCDIndex};
    FormatSongTitle(DeckForm_SongArtistWindow, fields, SkinParameters.DeckForm_SongArtistWindowFormattingString,
                    Number);
    FormatSongTitle(DeckForm_SongTitleWindow, fields, SkinParameters.DeckForm_SongTitleWindowFormattingString, Number);
    // Both steps are cleared only after both windows have their new text, so neither window
    // scrolls its new text from an old offset.
    SongArtistScrollStep = 0;
    SongTitleScrollStep = 0;
}

} // namespace morvex
