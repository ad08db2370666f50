// The engine interface itself: registry and selection, slot defaults, media-type detection,
// archive paths, dialog filters and the time split.
#include "engine/audio_api_defaults.h"
#include "engine/audio_engine_interface.h"
#include "engine/engine_registry.h"
#include "engine/file_type_filters.h"
#include "engine/media_type.h"
#include "engine/supported_file_types.h"

#include <gtest/gtest.h>

using namespace morvex;

namespace {

// Stands in for an engine's load procedure. The selection test checks that this exact function
// ends up in the load slot.
bool FakeLoad()
{
    return true;
}
// Counts calls so that the test can show the scan slot ran exactly once.
int g_scans = 0;
void FakeScan()
{
    ++g_scans;
}
// Claims that every file is a video. It is installed only to show when detection asks the engine
// at all.
bool VideoYes(const QString&)
{
    return true;
}

// Every test starts from the defaults, with one registry row that carries a load procedure.
// TearDown restores the defaults so that changed globals do not reach the next test.
class EngineInterface : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetAudioAPIDefaults();
        // Only row 1 gets a load procedure, so rows 0 and 2 can be used to show refused
        // selections.
        auto& entry = MORVEX_AUDIOVIDEO_API_AudioAPIRegistry[1];
        entry.LoadProc = &FakeLoad;
        entry.Description = "BASS 2.4.17.0 test";
        entry.Name = "BASS 2.4.17.0";
        entry.Version = "2.4.17.0";
        entry.Library = "libbass.so";
        MORVEX_AUDIOVIDEO_API_AudioAPICount = 1;
    }
    // Puts every global back, including the file-type table built by a test.
    void TearDown() override { SetAudioAPIDefaults(); }

    // Registers ".zip" as the compressed-files type, which both detection and archive splitting
    // rely on. Its library, version and description are only test values.
    static void AddZipRow()
    {
        AddSupportedFileType(".zip", MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, "libvxinput_zip.so", "1",
                             "Zip archives (*.zip)");
    }
};

} // namespace

// Expected defaults: no engine selected (-1), 44100 Hz stereo output, a buffer length of 500, 12
// equalizer sliders and an empty file-type table.
TEST_F(EngineInterface, DefaultsBeforeAnythingRuns)
{
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_SelectedAudioAPI, -1);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_DSPOutputInfo.Frequency, 44100u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_DSPOutputInfo.Channels, 2);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_BufferLength, 500);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MODPanSeparation, 50);
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_ShowSubtitles);
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_SubtitlesLoaded);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_EqualizerSliderValues.size(), 12u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_SupportedFileTypesCount(), 0);
}

// Each variable below is first given a value that differs from its default. A single
// SetAudioAPIDefaults call must then restore all of them.
TEST_F(EngineInterface, DefaultsPutEveryKindOfVariableBack)
{
    // One variable of each kind the table holds: plain values, arrays, records, atomics,
    // shared values, per-thread analysis data, lists and pointers.
    QWidget* const someWindow = reinterpret_cast<QWidget*>(uintptr_t{0x1000});
    MORVEX_AUDIOVIDEO_API_CurrentFileName = "a.mp3";
    MORVEX_AUDIOVIDEO_API_BufferLength = 1000;
    MORVEX_AUDIOVIDEO_API_EqualizerSliderValues.fill(7);
    MORVEX_AUDIOVIDEO_API_DSPOutputInfo = {22050, 1, "device"};
    MORVEX_AUDIOVIDEO_API_EqualizerEnabled = true;
    MORVEX_AUDIOVIDEO_API_FadeInOutMsecs = 2000;
    MORVEX_AUDIOVIDEO_API_MediaType = MORVEX_AUDIOVIDEO_API_mtMOD;
    // This value is read back with load(), so the variable is atomic and is replaced as a whole
    // record.
    MORVEX_AUDIOVIDEO_API_ChannelsInfo = MORVEX_AUDIOVIDEO_API_ChannelsInfoRecord{48000, 2, 16, 2};
    MORVEX_AUDIOVIDEO_API_ShoutcastState = ssShoutcastData_Available;
    // The shared values are written and read only through Store and Load.
    MORVEX_AUDIOVIDEO_API_ShoutcastMETA.Store({"title", "url", true});
    MORVEX_AUDIOVIDEO_API_StreamDownloadText.Store("Connecting to x");
    MORVEX_AUDIOVIDEO_API_FFTData[3] = 0.5f;
    MORVEX_AUDIOVIDEO_API_WaveformData[2].Left = 0.25f;
    MORVEX_AUDIOVIDEO_API_CDTrackList = QStringList{"a", "b"};
    // The handle is only stored and compared with nullptr, never used as a window.
    MORVEX_AUDIOVIDEO_API_MainWindowHandle = someWindow;
    MORVEX_AUDIOVIDEO_API_ShowSubtitles = false;
    MORVEX_AUDIOVIDEO_API_MODPanSeparation = 80;

    SetAudioAPIDefaults();

    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_CurrentFileName.isEmpty());
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_BufferLength, 500);
    // The sliders must equal a value-initialised array of their type.
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_EqualizerSliderValues, AudioAPIEqualizerSliderValues{});
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_DSPOutputInfo.Frequency, 44100u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_DSPOutputInfo.Channels, 2);
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_DSPOutputInfo.DeviceName.isEmpty());
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_EqualizerEnabled);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_FadeInOutMsecs, 0);
    // The default media type is mtStream, not an unsupported type.
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_mtStream);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ChannelsInfo.load().Frequency, 0u);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastState, ssShoutcastNotActivated);
    const ShoutcastMETARecord meta = MORVEX_AUDIOVIDEO_API_ShoutcastMETA.Load();
    EXPECT_TRUE(meta.StreamTitle.isEmpty());
    EXPECT_FALSE(meta.Changed);
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_StreamDownloadText.Load().isEmpty());
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_FFTData[3], 0.0f);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_WaveformData[2].Left, 0.0f);
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_CDTrackList.isEmpty());
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MainWindowHandle, nullptr);
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_ShowSubtitles);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MODPanSeparation, 50);
}

// None of these indexes names a row with a load procedure. Each call is refused and leaves no
// engine selected and no library name.
TEST_F(EngineInterface, SelectAudioEngineNeedsALoadProcedure)
{
    for (int index : {0, 2, 9, -1, 10})
        EXPECT_FALSE(SelectAudioEngine(index)) << index;
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_SelectedAudioAPI, -1);
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_EngineLibrary.isEmpty());

    // A successful selection copies the row's library, name, version, description and load
    // procedure into the engine globals.
    ASSERT_TRUE(SelectAudioEngine(1));
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_SelectedAudioAPI, 1);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_EngineLibrary, "libbass.so");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_EngineName, "BASS 2.4.17.0");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_EngineVersion, "2.4.17.0");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_EngineDescription, "BASS 2.4.17.0 test");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_LoadAudioAPI, &FakeLoad);

    // A failed selection afterwards leaves the first one in place.
    EXPECT_FALSE(SelectAudioEngine(2));
    // The refused selection of row 2 did not clear the earlier choice.
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_SelectedAudioAPI, 1);
}

// Before any engine loads, every slot holds a default that does nothing. Calls return false or 0,
// so they can be made in any order.
TEST_F(EngineInterface, SlotsAreSafeBeforeTheEngineLoadsAndScanRunsFirst)
{
    // Every slot answers harmlessly while no engine is loaded.
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_LoadAudioAPI());
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_OpenFile());
    MORVEX_AUDIOVIDEO_API_Play();
    MORVEX_AUDIOVIDEO_API_Reserved7();
    TMORVEX_AUDIOVIDEO_API_AudioFileTags tags;
    MORVEX_AUDIOVIDEO_API_ReadFileTags("x.mp3", tags);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_GetFileLength("x.mp3"), 0);
    bool cancel = false;
    // cancel is passed by reference and must be a real variable, even though nothing runs.
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_ConvertFile("a", "a", "/", false, 0, nullptr, false, tags, cancel));
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Reserved1, &AudioAPIEmptyProcedure);

    // The scan slot set at registration runs before slot 0 is ever filled.
    g_scans = 0;
    // The scan slot is assigned on its own and works without any other slot being filled.
    MORVEX_AUDIOVIDEO_API_ScanPlugins = &FakeScan;
    MORVEX_AUDIOVIDEO_API_ScanPlugins();
    EXPECT_EQ(g_scans, 1);
}

// The built-in stream rows and the module rows give 13 descriptions in table order. The CD row
// comes first, then the MP3 row, and the last module row comes last. The extension lookup ignores
// letter case.
TEST_F(EngineInterface, BuiltInRowsInTheirOrder)
{
    RegisterBuiltInStreamTypes();
    RegisterModuleTypes();
    QStringList descriptions;
    ListSupportedFileTypeDescriptions(descriptions);
    ASSERT_EQ(descriptions.size(), 13);
    EXPECT_EQ(descriptions.front(), "CDDA Audio Tracks (*.cda)");
    EXPECT_EQ(descriptions[1], "MPEG Audio Files Layer III (*.mp3)");
    EXPECT_EQ(descriptions.back(), "Unreal music Files (*.umx)");
    const auto& cd = *MORVEX_AUDIOVIDEO_API_SupportedFileTypes[0];
    EXPECT_EQ(cd.Extension, ".cda");
    EXPECT_EQ(cd.Library, "libbasscd.so");
    EXPECT_EQ(cd.Version, " ");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_SupportedFileTypes[1]->Version, "2.4.17.0");
    EXPECT_TRUE(IsSupportedExtension(".Mp3"));
    EXPECT_FALSE(IsSupportedExtension(".flac"));

    // A second built-in registration starts over instead of growing the table.
    RegisterBuiltInStreamTypes();
    // Registering the built-in rows again rebuilds the table with only its 6 stream rows, so the
    // module rows are gone. Deleting index 5 removes the last row, and index 99 is ignored, which
    // leaves 5.
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_SupportedFileTypesCount(), 6);
    DeleteSupportedFileType(5);
    DeleteSupportedFileType(99);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_SupportedFileTypesCount(), 5);
}

// Detection rules shown by the rows: letter case does not matter, and a trailing ".TEMP" is
// skipped only when another extension stands before it. A URL is a stream whatever its extension.
// A ".zip" path component makes the file compressed even with a member behind it. An extension on
// a directory does not count.
TEST_F(EngineInterface, MediaTypeDetection)
{
    RegisterBuiltInStreamTypes();
    RegisterModuleTypes();
    AddZipRow();
    struct {
        const char* name;
        int cdMethod;
        MORVEX_AUDIOVIDEO_API_MediaFileType type;
    } cases[] = {
        {"/music/song.mp3", 0, MORVEX_AUDIOVIDEO_API_mtStream},
        {"/music/SONG.OgG", 0, MORVEX_AUDIOVIDEO_API_mtStream},
        {"/music/song.mp3.TEMP", 0, MORVEX_AUDIOVIDEO_API_mtStream},
        {"/music/tune.xm", 0, MORVEX_AUDIOVIDEO_API_mtMOD},
        {"/dev/sr0/Track01.CDA", 0, MORVEX_AUDIOVIDEO_API_mtCDTrack},
        {"/dev/sr0/Track01.CDA", 1, MORVEX_AUDIOVIDEO_API_mtCDAnalogTrack},
        {"/dev/sr0/Track01.CDA", 2, MORVEX_AUDIOVIDEO_API_mtCDTrack},
        {"http://radio.example/stream.mp3", 0, MORVEX_AUDIOVIDEO_API_mtShoutcastStream},
        {"HTTP://radio.example/listen.pls", 0, MORVEX_AUDIOVIDEO_API_mtShoutcastStream},
        {"mms://radio.example/x", 0, MORVEX_AUDIOVIDEO_API_mtShoutcastStream},
        {"/music/a.zip", 0, MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES},
        {"/music/A.ZIP/d/b.mp3", 0, MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES},
        {"/music/film.mkv", 0, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE},
        {"/music/noextension", 0, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE},
        {"/music.mp3/noextension", 0, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE},
        {"/music/file.TEMP", 0, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE},
        {"", 0, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE},
    };
    for (const auto& c : cases) {
        // The CD playback method is global and read during detection. Method 1 gives an analog CD
        // track, while 0 and 2 give a digital one.
        MORVEX_AUDIOVIDEO_API_CDPlaybackMethod = c.cdMethod;
        EXPECT_EQ(GetMediaFileType(c.name), c.type) << c.name << " method " << c.cdMethod;
    }

    // The engine decides about videos only when no row knows the extension.
    MORVEX_AUDIOVIDEO_API_IsVideoFile = &VideoYes;
    // ".mkv" has no row, so the engine's video check is asked. ".wav" has a row, so the check is
    // not used.
    EXPECT_EQ(GetMediaFileType("/music/film.mkv"), MORVEX_AUDIOVIDEO_API_mtVIDEOStream);
    EXPECT_EQ(GetMediaFileType("/music/song.wav"), MORVEX_AUDIOVIDEO_API_mtStream);

    // Missing rows are skipped.
    MORVEX_AUDIOVIDEO_API_SupportedFileTypes[1].reset();
    MORVEX_AUDIOVIDEO_API_IsVideoFile = &AudioAPINoOp<IsVideoFileProc>::call;
    EXPECT_EQ(GetMediaFileType("/music/song.mp3"), MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE);
    EXPECT_EQ(GetMediaFileType("/music/song.mp2"), MORVEX_AUDIOVIDEO_API_mtStream);
}

// Only rows of the compressed-files type mark an archive. The ".rar" row is registered as a plain
// stream, so it splits nothing. When no archive is found, all three outputs are emptied.
TEST_F(EngineInterface, ArchivePathSplitting)
{
    AddSupportedFileType(".rar", MORVEX_AUDIOVIDEO_API_mtStream, "x", "1", "not an archive type");
    AddZipRow();
    struct {
        const char* path;
        const char* archive;
        const char* member;
        const char* ext;
    } cases[] = {
        {"/m/a.zip/d/b.mp3", "/m/a.zip", "d/b.mp3", ".zip"},
        {"/m/A.ZIP/b.mp3", "/m/A.ZIP", "b.mp3", ".zip"},
        {"/m/a.rar/b.mp3", "", "", ""},
        {"/m/b.mp3", "", "", ""},
        // The archive itself is that archive, with no member: never "/m" and ".zip".
        {"/m/a.zip", "/m/a.zip", "", ".zip"},
        {"/m/a.zip/", "/m/a.zip", "", ".zip"},
        // The extension only counts as the end of a whole path component.
        {".zip3", "", "", ""},
        {"/m/best.zip.hits/a.mp3", "", "", ""},
        {"/m/a.zip3/b.zip/c.mp3", "/m/a.zip3/b.zip", "c.mp3", ".zip"},
        // Letters whose upper case has another length, or that only upper-case to ASCII.
        {"/music/stra\u00dfe/a.zip/b.mp3", "/music/stra\u00dfe/a.zip", "b.mp3", ".zip"},
        {"/m/\u00df\u00df/A.Zip/d/b.mp3", "/m/\u00df\u00df/A.Zip", "d/b.mp3", ".zip"},
        {"/m/a.z\u0131p/b.mp3", "", "", ""},
    };
    for (const auto& c : cases) {
        // The paths contain non-ASCII letters, so they are decoded from UTF-8.
        const QString path = QString::fromUtf8(c.path);
        // The outputs start as "stale" so that every row shows that all three are written.
        QString archive = "stale", member = "stale", ext = "stale";
        SplitCompressedFilePath(path, archive, member, ext);
        EXPECT_EQ(archive, QString::fromUtf8(c.archive)) << c.path;
        EXPECT_EQ(member, c.member) << c.path;
        EXPECT_EQ(ext, c.ext) << c.path;
        // The split and the archive test always agree.
        EXPECT_EQ(IsInsideCompressedFile(path) == MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES, !ext.isEmpty())
            << c.path;
    }
}

// The filter alternates descriptions and patterns separated by "|". Every extension appears in
// lower and in upper case. Each group is present even when it is empty. The ".cda" patterns follow
// the other stream patterns, although the CD row is first in the table.
TEST_F(EngineInterface, OpenDialogFilterWithBuiltInRowsOnly)
{
    RegisterBuiltInStreamTypes();
    MORVEX_AUDIOVIDEO_API_CDPlaybackMethod = 0;
    QString filter;
    BuildOpenDialogFilter(filter);
    const QString p0 = "*.mp3;*.MP3;*.mp2;*.MP2;*.mp1;*.MP1;*.ogg;*.OGG;*.wav;*.WAV;";
    const QString p3 = "*.cda;*.CDA;";
    const QString i0 =
        "MPEG Audio Files Layer III (*.mp3)|*.mp3;*.MP3|"
        "MPEG Audio Files Layer II (*.mp2)|*.mp2;*.MP2|"
        "MPEG Audio Files Layer I (*.mp1)|*.mp1;*.MP1|"
        "Ogg Vorbis Files (*.ogg)|*.ogg;*.OGG|"
        "Windows Audio Files (*.wav)|*.wav;*.WAV|";
    const QString i3 = "CDDA Audio Tracks (*.cda)|*.cda;*.CDA|";
    EXPECT_EQ(filter, "All supported files|" + p0 + p3 + "|All supported Audio stream files|" + p0 + p3
                          + "|All supported Module files||All supported Video files||"
                            "All supported Compressed files||"
                          + i0 + i3 + "All Files (*)|*|");
}

// An extension registered in upper case still yields the lower-case pattern first ("*.m3u;*.M3U").
// With true, the all-playlists group and "All Files" wrap the items; with false, only the items
// remain.
TEST_F(EngineInterface, PlaylistDialogFilter)
{
    RegisterBuiltInStreamTypes();
    AddSupportedFileType(".vxl", MORVEX_AUDIOVIDEO_API_mtvxInputPLAYLIST, "Built-in plugin ", " ",
                         "Velmora Audio Player PlayList (*.vxl)");
    AddSupportedFileType(".M3U", MORVEX_AUDIOVIDEO_API_mtvxInputPLAYLIST, "libvxinput_m3u.so", "3",
                         "M3U lists (*.M3U)");
    QString with, without;
    BuildPlaylistDialogFilter(true, with);
    BuildPlaylistDialogFilter(false, without);
    const QString items = "Velmora Audio Player PlayList (*.vxl)|*.vxl;*.VXL|M3U lists (*.M3U)|*.m3u;*.M3U|";
    EXPECT_EQ(without, items);
    EXPECT_EQ(with, "All supported Playlist files|*.vxl;*.VXL;*.m3u;*.M3U;|" + items + "All Files (*)|*|");

    // With the table emptied, the group is still written, with an empty pattern list.
    SetAudioAPIDefaults();
    BuildPlaylistDialogFilter(true, with);
    EXPECT_EQ(with, "All supported Playlist files||All Files (*)|*|");
}

// Hours are not wrapped at 24: 90061 gives 25 h 1 m 1 s. Unlike SecondsToMinSec, a negative total
// gives negative parts: -61 gives 0, -1, -1.
TEST(SecondsToHMS, SplitsTotals)
{
    struct {
        int64_t total;
        int h, m, s;
    } cases[] = {{0, 0, 0, 0}, {59, 0, 0, 59}, {3600, 1, 0, 0}, {3725, 1, 2, 5}, {90061, 25, 1, 1}, {-61, 0, -1, -1}};
    for (const auto& c : cases) {
        // All three outputs start at -9, so each row proves that every part is written.
        int32_t h = -9, m = -9, s = -9;
        SecondsToHMS(h, m, s, c.total);
        EXPECT_EQ(h, c.h) << c.total;
        EXPECT_EQ(m, c.m) << c.total;
        EXPECT_EQ(s, c.s) << c.total;
    }
}
