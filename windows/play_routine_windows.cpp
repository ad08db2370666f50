// The play routine's skin-control seams; see play_routine_windows.h.
#include "windows/play_routine_windows.h"

#include "playlist/play_routine_seams.h"
#include "skin/skin_control_accessors.h"
#include "skin/player_display_state.h"
#include "skin/skin_control_table.h"
#include "skin/skin_parameters.h"
#include "skin/skin_slider_values.h"
#include "skin/song_title_templates.h"
#include "windows/click_procedures.h"
#include "windows/equalizer_controls.h"
#include "windows/visuals_screen_form.h"
#include "windows/visuals_screen_logic.h"

namespace morvex {

namespace {

// A seam another window already filled stays as it is.
template <class Fn, class Value>
void FillIfEmpty(Fn& seam, Value value)
{
    if (!seam)
        seam = std::move(value);
}

// The artist and title windows show the playing song through the skin's templates and scroll
// from their start again.
void ShowSongTitles(const TPlayListBoxItem& song, int32_t number)
{
    const SongTitleFields fields{song.TitleName,       song.ArtistName,          song.AlbumName,   song.TitleAlbumYear,
                                 song.TitleAlbumGenre, song.FullPathAndFilename, song.TitleCDIndex};
    FormatSongTitle(DeckForm_SongArtistWindow, fields, SkinParameters.DeckForm_SongArtistWindowFormattingString, number);
    FormatSongTitle(DeckForm_SongTitleWindow, fields, SkinParameters.DeckForm_SongTitleWindowFormattingString, number);
    SongArtistScrollStep = 0;
    SongTitleScrollStep = 0;
}

} // namespace

void InstallPlayRoutineWindowSeams()
{
    PlayRoutineSeams& seams = PlaySongSeams;
    FillIfEmpty(seams.ShowSongTitles, ShowSongTitles);
    FillIfEmpty(seams.GetControlValue, [](int32_t id) { return GetControlValue(id); });
    FillIfEmpty(seams.SetSliderValueAny, [](int32_t id, int32_t value) { SetSliderValueAny(id, value); });
    FillIfEmpty(seams.ClickSkinControl, [](int32_t id) { ClickControlInItsWindow(id); });
    FillIfEmpty(seams.IsControlVisible, [](int32_t id) { return SkinControlTable[size_t(id)].Visible; });
    FillIfEmpty(seams.HandEqualizerValuesToEngine, [] { ApplyEqualizer(); });
    FillIfEmpty(seams.IsVisualsScreenVisible, [] { return VisualsScreenForm && VisualsScreenForm->isVisible(); });
    // The plug-in draws on the visuals screen, and only while that screen shows.
    FillIfEmpty(seams.StartSelectedVisPlugin, [] {
        if (VisualsScreenForm && VisualsScreenForm->isVisible())
            StartSelectedVisPlugin(*VisualsScreenForm->VisualsScreenDrawingPaintBox);
    });
    FillIfEmpty(seams.StopSelectedVisPlugin, [] {
        if (VisualsScreenForm && VisualsScreenForm->isVisible())
            StopSelectedVisPlugin(*VisualsScreenForm->VisualsScreenDrawingPaintBox);
    });
}

} // namespace morvex
