// Registration, the supported file-type table after a scan, start-up and release of the BASS
// engine.
#include "tests/engine/bass_engine_fixture.h"

#include "engine/bass_engine_scan.h"
#include "engine/bass_engine_state.h"
#include "engine/supported_file_types.h"
#include "plugins/input_plugin_host.h"
#include "tests/support/test_input_plugins.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <algorithm>
#include <dlfcn.h>

namespace morvex::test {
namespace {

// Row flattens one entry of the supported file-type table into plain values. The defaulted ==
// compares all five fields, so comparing two vectors of rows checks both their contents and their
// order.
struct Row {
    QString extension;
    // The entry's MediaType is held as a bare int, so the expected rows below name their types as
    // numbers.
    int type;
    QString library;
    QString version;
    QString description;
    bool operator==(const Row&) const = default;
};

// Lets gtest print rows that differ in a readable form. The version is quoted so that a version of
// a single space, as on the .cda row, stays visible.
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.extension.toStdString() << " " << row.type << " " << row.library.toStdString() << " '"
               << row.version.toStdString() << "' " << row.description.toStdString();
}

// Copies the global table in its own order. Each element is reached through ->, and the rows keep
// the order the scan gave them.
std::vector<Row> TableRows()
{
    std::vector<Row> rows;
    for (const auto& row : MORVEX_AUDIOVIDEO_API_SupportedFileTypes)
        rows.push_back({row->Extension, row->MediaType, row->Library, row->Version, row->Description});
    return rows;
}

// Returns the rows a scan puts ahead of any add-on rows. The .cda row names libbasscd.so with the
// version " ". The others carry BASSAPI_VersionText as read at the time of the call.
std::vector<Row> BuiltInRowsBeforeModules()
{
    const QString v = BASSAPI_VersionText;
    return {
        {".cda", 3, "libbasscd.so", " ", "CDDA Audio Tracks (*.cda)"},
        {".mp3", 0, "libbass.so", v, "MPEG Audio Files Layer III (*.mp3)"},
        {".mp2", 0, "libbass.so", v, "MPEG Audio Files Layer II (*.mp2)"},
        {".mp1", 0, "libbass.so", v, "MPEG Audio Files Layer I (*.mp1)"},
        {".ogg", 0, "libbass.so", v, "Ogg Vorbis Files (*.ogg)"},
        {".wav", 0, "libbass.so", v, "Windows Audio Files (*.wav)"},
    };
}

// Returns the rows that come after every add-on row. The playlist row's library text ends in a
// space and its version is " ".
std::vector<Row> ModuleAndPlaylistRows()
{
    const QString v = BASSAPI_VersionText;
    return {
        {".xm", 2, "libbass.so", v, "Fast Tracker Modules (*.xm)"},
        {".mod", 2, "libbass.so", v, "Protracker Modules (*.mod)"},
        {".s3m", 2, "libbass.so", v, "Scream Tracker Modules (*.s3m)"},
        {".it", 2, "libbass.so", v, "Impulse Tracker Modules (*.it)"},
        {".mo3", 2, "libbass.so", v, "MO3 Encoder Files (*.mo3)"},
        {".mtm", 2, "libbass.so", v, "Multi Tracker Modules (*.mtm)"},
        {".umx", 2, "libbass.so", v, "Unreal music Files (*.umx)"},
        {".vxl", 7, "Built-in plugin ", " ", "Velmora Audio Player PlayList (*.vxl)"},
    };
}

TEST_F(BassEngineTest, RegistersAsEngineOne)
{
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_AudioAPICount, 1);
    const auto& entry = MORVEX_AUDIOVIDEO_API_AudioAPIRegistry[1];
    EXPECT_EQ(entry.Library, "libbass.so");
    EXPECT_TRUE(BASSAPI_VersionText.startsWith("2.4."));
    EXPECT_EQ(entry.Name, "BASS " + BASSAPI_VersionText);
    EXPECT_EQ(entry.Version, BASSAPI_VersionText);
    EXPECT_TRUE(entry.Description.startsWith("BASS " + BASSAPI_VersionText));
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_EngineLibrary, "libbass.so");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_BandFrequencies,
              (std::array<int32_t, 10>{31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 16000}));
    EXPECT_EQ(VersionNumberText(0x02040A00), "2.4.10.0");
}

// This test calls no scan itself. The table must hold exactly the built-in rows, with nothing
// between the two groups.
TEST_F(BassEngineTest, ScanWithoutAddOnsGivesTheBuiltInRowsInOrder)
{
    std::vector<Row> expected = BuiltInRowsBeforeModules();
    for (const Row& row : ModuleAndPlaylistRows())
        expected.push_back(row);
    EXPECT_EQ(TableRows(), expected);
}

TEST_F(BassEngineTest, AddOnFormatsJoinBeforeTheModuleRows)
{
    ASSERT_TRUE(QFile::copy(MORVEX_TEST_TONE_ADDON, folder.File("libbass_testtone.so")));
    // The library itself, the CD library and libraries that are no add-on add nothing.
    for (const char* name : {"libbass.so", "libbasscd.so", "libbass_fx.so"}) {
        // Creates zero-byte files that carry library names. They sit in the folder only to show
        // that the scan adds no rows for them.
        QFile file(folder.File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The scan runs after every file is in place, so it sees the add-on and the decoys alike.
    MORVEX_AUDIOVIDEO_API_ScanPlugins();

    std::vector<Row> expected = BuiltInRowsBeforeModules();
    // "*.tone;*.tn" and "*.tone2;;*.mp3": the empty entry and the known .mp3 add no row.
    for (const Row& row : std::vector<Row>{
             {".tone", 0, "libbass_testtone.so", "1.2.3.4", "Test tones (*.tone)"},
             {".tn", 0, "libbass_testtone.so", "1.2.3.4", "Test tones (*.tn)"},
             {".tone2", 0, "libbass_testtone.so", "1.2.3.4", "More test tones (*.tone2)"},
         })
        expected.push_back(row);
    for (const Row& row : ModuleAndPlaylistRows())
        expected.push_back(row);
    EXPECT_EQ(TableRows(), expected);
}

// Input plug-ins are installed under inputplugins/ with the libvxinput_ prefix. Their rows must
// land after all 14 built-in rows.
TEST_F(BassEngineTest, InputPluginRowsFollowThePlaylistRowAndThePluginsStayLoaded)
{
    // A stream, a playlist, an archive and a picture plug-in, a library that does not load and
    // a file outside the pattern.
    for (const char* name : {"testzip", "testppm", "testlist", "teststream"})
        ASSERT_TRUE(InstallPluginFile(TestInputPluginPath(name),
                                      folder.File(QStringLiteral("inputplugins/libvxinput_%1.so").arg(name))));
    // libvxinput_empty.so matches the name pattern but cannot load. other.so does not match the
    // pattern at all.
    for (const char* name : {"libvxinput_empty.so", "other.so"}) {
        QFile file(folder.File(QStringLiteral("inputplugins/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    MORVEX_AUDIOVIDEO_API_ScanPlugins();

    const std::vector<Row> rows = TableRows();
    // 6 rows before the modules plus 8 module and playlist rows gives 14, so plug-in rows start at
    // index 14.
    const size_t builtIn = BuiltInRowsBeforeModules().size() + ModuleAndPlaylistRows().size();
    // This guard keeps the begin() + builtIn offset inside the vector before it is used.
    ASSERT_GE(rows.size(), builtIn);
    // The directory order decides the order of the plug-ins; each plug-in's rows keep theirs.
    // ".MP3" is known already and the empty extension adds nothing; the picture reader adds no row.
    std::vector<Row> plugins(rows.begin() + static_cast<long>(builtIn), rows.end());
    // The rows are sorted because directory order is not fixed. QString's < compares code units,
    // which yields .tpl, .tplr, .tst, .vxs, .zip.
    std::sort(plugins.begin(), plugins.end(), [](const Row& a, const Row& b) { return a.extension < b.extension; });
    EXPECT_EQ(plugins, (std::vector<Row>{
                           {".tpl", 7, "libvxinput_testlist.so", "3", "Test playlist (*.tpl)"},
                           {".tplr", 7, "libvxinput_testlist.so", "3", "Read-only test playlist (*.tplr)"},
                           {".tst", 6, "libvxinput_teststream.so", "7", "Test stream (*.tst)"},
                           {".vxs", 8, "libvxinput_testzip.so", "1", "Compressed skin (*.vxs)"},
                           {".zip", 8, "libvxinput_testzip.so", "1", "Zip archive (*.zip)"},
                       }));
    EXPECT_EQ(InputPluginTable.Count, 0); // the scan loads each one only for a moment

    // The engine's start keeps every plug-in that loads, the picture reader too; its release
    // lets them all go.
    ASSERT_TRUE(Load());
    // Only the four installed plug-ins count here. The empty library and other.so are not in the
    // table.
    EXPECT_EQ(InputPluginTable.Count, 4);
    // An upper-case query still finds the picture reader, even though it added no file-type row.
    EXPECT_GE(FindInputPluginByExtension(".PPM"), 0);
    MORVEX_AUDIOVIDEO_API_FreeAudioAPI();
    // Releasing the engine empties the plug-in table again.
    EXPECT_EQ(InputPluginTable.Count, 0);
    ASSERT_TRUE(Load()); // the fixture releases the engine once more
}

TEST_F(BassEngineTest, TheScansLibrariesStayLoadedUntilTheEngineHasLoadedItsOwn)
{
    const QString addOn = folder.File("libbass_testtone.so");
    const QString plugin = folder.File("inputplugins/libvxinput_testlist.so");
    ASSERT_TRUE(QFile::copy(MORVEX_TEST_TONE_ADDON, addOn));
    ASSERT_TRUE(InstallPluginFile(TestInputPluginPath("testlist"), plugin));
    // dlopen with RTLD_NOLOAD returns a handle only when the library is already resident, and it
    // never loads it. The handle adds a reference, so dlclose drops it again; otherwise the check
    // itself would keep the library loaded.
    const auto loaded = [](const QString& path) {
        void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    };

    // Kept by the scan alone, and let go with nothing else holding them.
    MORVEX_AUDIOVIDEO_API_ScanPlugins();
    // A scan alone leaves the plug-in table empty, yet both libraries stay resident.
    EXPECT_EQ(InputPluginTable.Count, 0);
    EXPECT_TRUE(loaded(addOn));
    EXPECT_TRUE(loaded(plugin));
    // Once the scan's hold is dropped and nothing else refers to them, both libraries unload.
    ReleaseScannedLibraries();
    EXPECT_FALSE(loaded(addOn));
    EXPECT_FALSE(loaded(plugin));

    // The engine's start takes them over and lets the scan's hold go: its release unloads them.
    MORVEX_AUDIOVIDEO_API_ScanPlugins();
    // Load takes over the scanned libraries and registers the one playlist plug-in.
    ASSERT_TRUE(Load());
    EXPECT_EQ(InputPluginTable.Count, 1);
    EXPECT_TRUE(loaded(addOn));
    EXPECT_TRUE(loaded(plugin));
    // After Load has taken them over, releasing the engine is what unloads them.
    MORVEX_AUDIOVIDEO_API_FreeAudioAPI();
    EXPECT_FALSE(loaded(addOn));
    EXPECT_FALSE(loaded(plugin));
    ASSERT_TRUE(Load()); // the fixture releases the engine once more
}

// Per the test name, start-up falls back to silent output. Load still returns true and reports the
// failure in exactly one message.
TEST_F(BassEngineTest, LoadFallsBackToSilentOutputWithItsMessage)
{
    // The box belongs to the main window, not to whatever window is active.
    QWidget mainWindow;
    // The main window handle is set so that the message's owner can be compared with it.
    MORVEX_AUDIOVIDEO_API_MainWindowHandle = &mainWindow;
    ASSERT_TRUE(Load());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].owner, &mainWindow);
    // The handle is cleared right after use so that the global never outlives the widget on the
    // stack.
    MORVEX_AUDIOVIDEO_API_MainWindowHandle = nullptr;
    EXPECT_EQ(ui->messages[0].caption, "Error");
    // The message breaks its lines with a bare \r.
    EXPECT_EQ(ui->messages[0].text, "Can't initialize digital sound system\rStarting with NO sound");
    EXPECT_EQ(ui->messages[0].icon, MessageIcon::Error);

    // Even in the fallback, the engine starts stopped with nothing open, and float output is still
    // marked as supported.
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psStopped);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_RecordingState, MORVEX_AUDIOVIDEO_API_rsRecordingStopped);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_ShoutcastState, ssShoutcastNotActivated);
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_UseTempoStream);
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_SongEnded);
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_FloatSupported);
    // The interface slots are filled even without sound. OpenFile goes to the BASS routine, and
    // the reserved slot goes to the no-op.
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_OpenFile, &BASSAPI_OpenFile);
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_Reserved4, &BASSAPI_NoOperation);

    // Releasing the engine empties the file-type table and the recording inputs.
    // SetAudioAPIDefaults then puts the globals back.
    MORVEX_AUDIOVIDEO_API_FreeAudioAPI();
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_SupportedFileTypesCount(), 0);
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_RecordingInputs.isEmpty());
    SetAudioAPIDefaults();
}

// Covers what OpenFile reports for a missing file, with engine errors hidden and then shown.
TEST_F(BassEngineTest, ErrorRuleForAMissingFile)
{
    ASSERT_TRUE(Load());
    ui->messages.clear();
    MORVEX_AUDIOVIDEO_API_CurrentFileName = folder.File("missing.wav");

    // With errors hidden, the failure comes back as false and no message is shown.
    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = false;
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_OpenFile());
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE);

    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = true;
    MORVEX_AUDIOVIDEO_API_PlayerState = MORVEX_AUDIOVIDEO_API_psPlaying;
    QWidget mainWindow;
    MORVEX_AUDIOVIDEO_API_MainWindowHandle = &mainWindow;
    // With errors shown, OpenFile returns true and reports the failure through a message instead.
    // It also drops a playing state to stopped.
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    MORVEX_AUDIOVIDEO_API_MainWindowHandle = nullptr;
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].owner, &mainWindow);
    EXPECT_EQ(ui->messages[0].caption, "Error");
    EXPECT_EQ(ui->messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(ui->messages[0].text, "Can't create stream\r\n(Error Message: can't open the file)\r\n(Error code: 2)");
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_PlayerState, MORVEX_AUDIOVIDEO_API_psStopped);

    // Nothing open: playing shows nothing when the library has no error to show.
    ui->messages.clear();
    // A file that no decoder takes still opens with true. The media type is unsupported, and since
    // the library has no error to report, nothing is shown.
    MORVEX_AUDIOVIDEO_API_CurrentFileName = folder.File("notes.txt");
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    EXPECT_EQ(MORVEX_AUDIOVIDEO_API_MediaType, MORVEX_AUDIOVIDEO_API_UNSUPPORTED_FILETYPE);
    EXPECT_TRUE(ui->messages.empty());
}

// With CD playback method 1, a track on a drive that does not exist fails. It follows the same
// hidden and shown rule as a missing file.
TEST_F(BassEngineTest, FailedAnalogCDOpenIsAFailureEvenWithoutALibraryCode)
{
    ASSERT_TRUE(Load());
    ui->messages.clear();
    MORVEX_AUDIOVIDEO_API_CDPlaybackMethod = 1;
    MORVEX_AUDIOVIDEO_API_CurrentFileName = "/no/such/drive/Track01.CDA";
    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = false;
    EXPECT_FALSE(MORVEX_AUDIOVIDEO_API_OpenFile());
    EXPECT_TRUE(ui->messages.empty());
    MORVEX_AUDIOVIDEO_API_ShowEngineErrors = true;
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    ASSERT_EQ(ui->messages.size(), 1u);
    // On failure, this prints the whole text, since only its first line is checked.
    EXPECT_TRUE(ui->messages[0].text.startsWith("Can't Create CD Track\r\n")) << ui->messages[0].text.toStdString();
}

// The device report is shown once under the "BASS INFO" caption, and its text is the stored report
// itself. The report opens with the output device's name followed by two \r.
TEST_F(BassEngineTest, DeviceReportShowsTheLayersDevice)
{
    ASSERT_TRUE(Load());
    ui->messages.clear();
    MORVEX_AUDIOVIDEO_API_GetDeviceReport();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].caption, "BASS INFO");
    EXPECT_EQ(ui->messages[0].text, MORVEX_AUDIOVIDEO_API_DeviceReport);
    EXPECT_TRUE(MORVEX_AUDIOVIDEO_API_DeviceReport.startsWith(
        "Sound Device used by Velmora Audio Player : " + MORVEX_AUDIOVIDEO_API_DSPOutputInfo.DeviceName + "\r\r"));
}

} // namespace
} // namespace morvex::test
