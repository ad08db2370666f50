// The play routine; see play_routine.h.
//
// Outline of one request:
//   1. errors are shown or hidden by the "halt on defective file" setting;
//   2. a resume request only resumes the engine (whatever became of its row meanwhile);
//   3. the row is chosen and becomes the current row; without a row the request ends;
//   4. the previous item is left: WAV writer off, resume and stop, effects off, closed, its
//      unpacked member removed; an empty list ends here;
//   5. rows are tried in order, each at most once: the row is prepared (unpacked member, current
//      song, marks, titles, per-song sliders) and opened with the effects off. A failed row is
//      either the end (errors shown: the player stays on it, stopped) or skipped for the next
//      untried row; when none is left the request ends stopped on the last one;
//   6. effects on and the WAV writer attached, once; visuals, the main window and the position
//      slider follow the new item;
//   7. stopped, then (unless forward passed the end of the list without repeat, or the item
//      failed) the five sliders' values go to the engine and playback starts.
//
// While an internet stream connects, the engine keeps handling window events, so a newer
// request may run inside step 5. It leaves this request's item (closing the connecting stream)
// and plays its own; this request then ends as soon as its opening returns. A Stop or the
// program's close meanwhile ends this request on its row, stopped, with no other row tried.
#include "playlist/play_routine.h"

#include "core/call_hook.h"
#include "core/file_deletion.h"
#include "core/program_globals.h"
#include "core/program_identity.h"
#include "core/program_paths.h"
#include "core/program_title.h"
#include "core/settings_records.h"
#include "core/ui_service.h"
#include "engine/media_type.h"
#include "playlist/play_row_choice.h"
#include "playlist/playlist_hooks.h"
#include "playlist/playlist_item_index.h"
#include "playlist/playlist_song_values.h"
#include "playlist/playlist_state.h"
#include "playlist/skin_control_calls.h"
#include "plugins/archive_helpers.h"
#include "plugins/vis_plugin_host.h"
#include "skin/skin_control_defaults.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

namespace morvex {

namespace {

// The number of the newest request; a request whose number is no longer the newest has been
// superseded by one that ran while it waited inside the engine.
int g_newestRequest = 0;
// Requests waiting inside an opening.
int g_requestsOpening = 0;
// Counts Stop and the program's close; a request that sees it change while its item opened was
// stopped there.
int g_stops = 0;

struct OpeningScope {
    OpeningScope() { ++g_requestsOpening; }
    ~OpeningScope() { --g_requestsOpening; }
    OpeningScope(const OpeningScope&) = delete;
    OpeningScope& operator=(const OpeningScope&) = delete;
};

bool OpenWithRequestsCounted()
{
    OpeningScope scope;
    return MORVEX_AUDIOVIDEO_API_OpenFile();
}
// The member file this routine unpacked for the item playing, removed when it is left.
QString g_unpackedMember;
// Why the member of the row being opened did not come out of its archive; empty when it did,
// or when there is no reason to give.
QString g_unpackFailure;

PlayRowRules RowRules()
{
    PlayRowRules rules;
    rules.Shuffle = Options_ShuffleButtonState.Value;
    rules.Repeat = Options_RepeatButtonState.Value;
    rules.Random = PlayRowRandom;
    return rules;
}

void ShowRowTitles(int32_t row)
{
    CallHook(PlaylistHooks.ShowSongTitles, CurrentSong, row + 1);
}

void RemoveUnpackedMember()
{
    if (g_unpackedMember.isEmpty())
        return;
    DeleteFileIfExists(g_unpackedMember);
    g_unpackedMember.clear();
}

void LeavePreviousItem()
{
    if (MORVEX_AUDIOVIDEO_API_WaveWriterActive)
        MORVEX_AUDIOVIDEO_API_DetachWaveWriter();
    MORVEX_AUDIOVIDEO_API_Resume();
    MORVEX_AUDIOVIDEO_API_Stop();
    SwitchEffectsOff();
    MORVEX_AUDIOVIDEO_API_CloseFile();
    RemoveUnpackedMember();
}

// The file the engine opens for a row: the row's path, or for a member of a compressed file
// the member unpacked into the unpacking folder. A member that cannot be unpacked there keeps
// its row's path, which then fails to open.
QString FileToOpen(const QString& path)
{
    g_unpackFailure.clear();
    if (GetMediaFileType(path) != MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES)
        return path;
    MemberExtraction result = MemberExtraction::Failed;
    const QString unpacked = UnpackArchiveMember(path, UnpackedMembersFolder(), &result);
    g_unpackFailure = MemberExtractionFailureText(result);
    if (unpacked.isEmpty())
        return path;
    g_unpackedMember = unpacked;
    return g_unpackedMember;
}

// Step 5's preparation of one row, before it is opened.
void PrepareRow(PlaylistModel& list, int32_t row)
{
    MakePlaylistItemIndex(list, row);
    const TPlayListBoxItem& item = list.Item(row);
    MORVEX_AUDIOVIDEO_API_CurrentFileName = FileToOpen(item.FullPathAndFilename);
    CurrentSong = item;
    CurrentSongRowId = &list == &PlayListBox() ? list.RowId(row) : 0;
    MORVEX_AUDIOVIDEO_API_StartPosition = item.PlaybackStartPos;
    MORVEX_AUDIOVIDEO_API_EndPosition = item.PlaybackEndPos;
    ShowRowTitles(row);
    ProgramTitleText = SongProgramTitle(CurrentSong);
    SetProgramTitle(ProgramTitleText);
    if (Options_PlaylistAdvancedMode.Value)
        ApplySongSliderValues(CurrentSong);
}

// A member that did not come out of its archive fails to open as a missing file does; when
// errors are shown, the box gives the reason in place of the engine's "can't open the file".
bool OpenRow(QString path)
{
    if (g_unpackFailure.isEmpty())
        return OpenWithRequestsCounted();
    const bool show = MORVEX_AUDIOVIDEO_API_ShowEngineErrors;
    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = false;
    OpenWithRequestsCounted();
    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = show;
    if (show) {
        MessageRequest request;
        request.caption = QStringLiteral("Error");
        request.text =
            QStringLiteral("Can't unpack ") + path + QStringLiteral("\r\n(Error Message: ") + g_unpackFailure + u')';
        request.icon = MessageIcon::Error;
        request.owner = MORVEX_AUDIOVIDEO_API_MainWindowHandle;
        Ui().Message(request);
    }
    return false;
}

// Video items hand the effect canvas over: only an engine that reports video items gets here.
void SwitchVisuals(MORVEX_AUDIOVIDEO_API_MediaFileType previous, MORVEX_AUDIOVIDEO_API_MediaFileType current)
{
    const bool onEqualizer = CallHook(SkinControlCalls.IsControlVisible, EqualizerForm_EQGraphicsEffectsCanvas);
    SettingsVariableIntegerRecord& effect =
        onEqualizer ? Options_EQCurrentVisualEffect : Options_DeckCurrentVisualEffect;
    if (effect.Value == veSONIQUEVisualEffect) {
        if (current == MORVEX_AUDIOVIDEO_API_mtVIDEOStream)
            CallHook(PlaylistHooks.StopSelectedVisPlugin);
        else if (previous == MORVEX_AUDIOVIDEO_API_mtVIDEOStream)
            CallHook(PlaylistHooks.StartSelectedVisPlugin);
        return;
    }
    const bool visualsShown = CallHook(PlaylistHooks.IsVisualsScreenVisible);
    if (current == MORVEX_AUDIOVIDEO_API_mtVIDEOStream && !visualsShown) {
        effect.Value = veMORVEXOscilloscopeStereoEffect;
        CallHook(PlaylistHooks.ClickSkinControl,
                 onEqualizer ? EqualizerForm_EQGraphicsEffectsCanvas : DeckForm_GraphicsEffectsCanvas);
    }
}

void SetSlider(int32_t control, int32_t value, bool click)
{
    CallHook(SkinControlCalls.SetSliderValueAny, control, value);
    if (click)
        CallHook(PlaylistHooks.ClickSkinControl, control);
}

// The five sliders' values to the engine, each followed by its set procedure. With the skin
// call emptied (skin_control_calls.h) the values the engine holds are handed over again.
void HandSliderValuesToEngine()
{
    struct Hand {
        int32_t control;
        int32_t& value;
        ProcedureType set;
    };
    const Hand hands[] = {
        {DeckForm_VolumeImage, MORVEX_AUDIOVIDEO_API_VolumeValue, MORVEX_AUDIOVIDEO_API_SetVolume},
        {DeckForm_BalanceImage, MORVEX_AUDIOVIDEO_API_BalanceValue, MORVEX_AUDIOVIDEO_API_SetBalance},
        {DeckForm_PitchImage, MORVEX_AUDIOVIDEO_API_PitchValue, MORVEX_AUDIOVIDEO_API_SetPitch},
        {EqualizerForm_EQTempoImage, MORVEX_AUDIOVIDEO_API_TempoValue, MORVEX_AUDIOVIDEO_API_SetTempo},
        {EqualizerForm_EQSampleRateImage, MORVEX_AUDIOVIDEO_API_SampleRateValue, MORVEX_AUDIOVIDEO_API_SetSampleRate},
    };
    for (const Hand& hand : hands) {
        hand.value = CallHookOr(SkinControlCalls.GetControlValue, hand.value, hand.control);
        hand.set();
    }
}

struct Effect {
    bool (*wanted)();
    std::atomic<bool>& enabled;
    ProcedureType& switchProcedure;
    bool isEqualizer;
};

void SwitchEffects(bool on)
{
    const Effect effects[] = {
        {[] { return Options_EQOnButtonState.Value; }, MORVEX_AUDIOVIDEO_API_EqualizerEnabled,
         MORVEX_AUDIOVIDEO_API_SwitchEqualizer, true},
        {[] { return MORVEX_AUDIOVIDEO_API_FadeInOutMsecs.load() > 0; }, MORVEX_AUDIOVIDEO_API_FadeEnabled,
         MORVEX_AUDIOVIDEO_API_SwitchFade, false},
        {[] { return Options_EQAutoButtonState.Value; }, MORVEX_AUDIOVIDEO_API_AutoGainEnabled,
         MORVEX_AUDIOVIDEO_API_SwitchAutoGain, false},
        {[] { return Options_LastVXDSPState.Value; }, MORVEX_AUDIOVIDEO_API_DSPPluginEnabled,
         MORVEX_AUDIOVIDEO_API_SwitchDSPPlugin, false},
    };
    for (const Effect& effect : effects) {
        if (!effect.wanted())
            continue;
        effect.enabled = on;
        effect.switchProcedure();
        if (on && effect.isEqualizer)
            CallHook(PlaylistHooks.HandEqualizerValuesToEngine);
    }
}

void TellPlaybackStarted()
{
    WakeVisRenderThread();
    CallHook(PlaylistHooks.PlaybackStarted);
}

} // namespace

QString UnpackArchiveMember(const QString& Path, const QString& Folder, MemberExtraction* Result)
{
    QString archive, member, extension;
    SplitCompressedFilePath(Path, archive, member, extension);
    const QString name = QFileInfo(member).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    QDir().mkpath(Folder);
    DeleteFileIfExists(Folder + name);
    // A failure shows when the file is opened.
    const MemberExtraction result = ExtractMemberFromArchive(archive, member, Folder);
    if (Result)
        *Result = result;
    return Folder + name;
}

QString UnpackedMembersFolder()
{
    return ProgramFolder() + QStringLiteral("tempunzipped/");
}

QString SongProgramTitle(const TPlayListBoxItem& Song)
{
    return QLatin1String(ProgramProductName) + QStringLiteral(" v") + QLatin1String(ProgramVersion)
           + QStringLiteral(" (") + Song.TitleName + QStringLiteral(" - ") + Song.ArtistName + QStringLiteral(")")
           + QString(5, QLatin1Char(' '));
}

void EndWaitingPlayRequests()
{
    ++g_stops;
}

void SwitchEffectsOff()
{
    SwitchEffects(false);
}

void SwitchEffectsOn()
{
    SwitchEffects(true);
}

void PlaySong(PlaylistModel& List, MORVEX_AUDIOVIDEO_API_PlayingOption Option)
{
    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = Options_PlaylistHaltOnDefectiveFile.Value;
    const PlayRowRules rules = RowRules();
    const int32_t rowCount = List.Count();

    if (Option == MORVEX_AUDIOVIDEO_API_ofPlayPausedCurrentSong) {
        // Nothing is paused while another request opens its item.
        if (g_requestsOpening > 0)
            return;
        List.SetCurrentIndex(ChoosePlayRow(Option, rowCount, List.CurrentIndex(), -1, rules).Row);
        MORVEX_AUDIOVIDEO_API_Resume();
        TellPlaybackStarted();
        return;
    }

    const int request = ++g_newestRequest;
    const int stops = g_stops;
    PlayRowChoice choice = ChoosePlayRow(Option, rowCount, List.CurrentIndex(), List.FirstSelected(), rules);
    bool stopAfterLoading = choice.StopAfterLoading;
    int32_t row = choice.Row;
    List.SetCurrentIndex(row);
    if (row < 0)
        return;
    LeavePreviousItem();
    if (rowCount <= 0 || row >= rowCount)
        return; // an empty list, or a current row left over from a longer list

    const MORVEX_AUDIOVIDEO_API_MediaFileType previousType = MORVEX_AUDIOVIDEO_API_MediaType;
    std::vector<bool> tried(size_t(rowCount), false);
    bool failed = false;
    for (;;) {
        PrepareRow(List, row);
        SwitchEffectsOff();
        const bool opened = OpenRow(List.Item(row).FullPathAndFilename);
        if (request != g_newestRequest)
            return; // a newer request has taken over
        if (g_stops != stops) {
            // Stopped while it opened (a station connecting): the player stays on this row,
            // stopped, and shows its titles again where the connection text stood.
            failed = true;
            ShowRowTitles(row);
            break;
        }
        // An item that opened nothing (an unknown or unreadable kind) counts as failed too.
        failed = !opened || MORVEX_AUDIOVIDEO_API_MediaType == MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE;
        // Rows added or removed while a stream connected leave no row numbers to go on with.
        if (!failed || MORVEX_AUDIOVIDEO_API_ShowEngineErrors || List.Count() != rowCount)
            break;
        tried[size_t(row)] = true;
        RemoveUnpackedMember();
        choice = ChooseNextUntriedRow(rowCount, row, tried, rules);
        if (choice.Row < 0)
            break; // every row failed: the request ends stopped on the last one
        row = choice.Row;
        stopAfterLoading = stopAfterLoading || choice.StopAfterLoading;
        List.SetCurrentIndex(row);
    }

    SwitchEffectsOn();
    if (MORVEX_AUDIOVIDEO_API_WaveWriterActive)
        MORVEX_AUDIOVIDEO_API_AttachWaveWriter();
    const MORVEX_AUDIOVIDEO_API_MediaFileType type = MORVEX_AUDIOVIDEO_API_MediaType;
    SwitchVisuals(previousType, type);
    CallHook(PlaylistHooks.ShowNewItem, type);
    SetSlider(DeckForm_PosBarImage, 0, true);
    SetSlider(FullScreenForm_FSPosBarImage, 0, false);

    MORVEX_AUDIOVIDEO_API_Stop();
    if (stopAfterLoading || failed)
        return;
    HandSliderValuesToEngine();
    MORVEX_AUDIOVIDEO_API_Play();
    TellPlaybackStarted();
}

} // namespace morvex
