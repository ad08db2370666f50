// The input plug-in host: loading into the table and what it refuses, the session wrappers
// with missing and throwing parts, the lookups, unpacking compressed skins, the mask list, a
// playlist plug-in read and saved, and an archive member listed, extracted and played.
#include "plugins/archive_helpers.h"
#include "plugins/input_plugin_data.h"
#include "plugins/input_plugin_host.h"
#include "tests/engine/bass_engine_fixture.h"
#include "tests/platform/bass/audio_fixtures.h"
#include "tests/plugins/plugin_test_support.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/zip_writer.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace morvex;
using namespace morvex::test;

namespace {

using Record = tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure;

// A plug-in structure of the test's own, put into the table after the loaded plug-ins while
// the object lives.
class FakeEntry {
public:
    // The record always lands at index Count, right after the loaded plug-ins: the resize first
    // drops any slots the table still holds past Count (such as those left by an unload), so the
    // push_back cannot land behind them. With the three lookup plug-ins loaded, the fake takes
    // index 3.
    explicit FakeEntry(Tvxinput_plugin_structure& plugin)
    {
        auto record = std::make_unique<Record>();
        record->Plugin = &plugin;
        record->Loaded = true;
        InputPluginTable.Entries.resize(size_t(InputPluginTable.Count));
        InputPluginTable.Entries.push_back(std::move(record));
        ++InputPluginTable.Count;
    }
    // Undoes the constructor in reverse, so it assumes nothing was appended after this entry while
    // it lived; otherwise the wrong slot would be dropped.
    ~FakeEntry()
    {
        --InputPluginTable.Count;
        InputPluginTable.Entries.pop_back();
    }
};

// What the fake plug-ins of these tests were asked.
QStringList g_calls;

TEST(InputPluginHost, LoadsThePluginsInOrderAndRefusesWhatMayNotLoad)
{
    TempProgramFolder program;
    QTemporaryDir outside;
    QStringList paths;
    for (const char* name : {"testlist", "testzip", "teststream"}) {
        paths << InputPluginFolder() + QStringLiteral("libvxinput_%1.so").arg(name);
        ASSERT_TRUE(InstallPluginFile(TestInputPluginPath(name), paths.last()));
    }
    const QStringList refused =
        InstallRefusedPlugins(InputPluginFolder(), "libvxinput_", TestInputPluginPath("testppm"), outside.path());
    // A name that leaves the folder is refused even where the file is good.
    ASSERT_TRUE(InstallPluginFile(TestInputPluginPath("testppm"), program.File("libvxinput_up.so")));
    // Refused files alternate with good ones, so a count of 3 with paths[i] at index i shows that
    // refusals leave no gaps and keep list order. The "../" name points at a good plug-in file
    // outside the folder, and "missing.so" does not exist.
    const QStringList all = QStringList{refused[0],
                                        paths[0],
                                        refused[1],
                                        paths[1],
                                        refused[2],
                                        paths[2],
                                        refused[3],
                                        InputPluginFolder() + "../libvxinput_up.so",
                                        InputPluginFolder() + "missing.so"};

    // 0x1234 is the host window value, checked below in every loaded plug-in's HostWindow.
    LoadAllInputPlugins(all, 0x1234);
    ASSERT_EQ(InputPluginTable.Count, 3);
    for (int32_t i = 0; i < 3; ++i) {
        const Record* entry = InputPluginTable.Entry(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->FileName, paths[i]);
        EXPECT_TRUE(entry->Loaded);
        ASSERT_NE(entry->Plugin, nullptr);
        EXPECT_EQ(entry->Plugin->HostWindow, 0x1234u);
        // Each plug-in is given the same library handle that its table entry keeps.
        EXPECT_EQ(entry->Plugin->LibInstance, entry->LibHandle.get());
    }
    EXPECT_EQ(InputPluginKind(InputPluginTable.Entry(0)), uint32_t(vxinput_KindPlaylist));
    // An index at Count gives null rather than reading past the loaded entries.
    EXPECT_EQ(InputPluginTable.Entry(3), nullptr);

    UnloadAllInputPlugins();
    EXPECT_EQ(InputPluginTable.Count, 0);
    // Unloading releases the entries, not just the count: any slots the table still holds must be
    // empty.
    for (const auto& entry : InputPluginTable.Entries)
        EXPECT_EQ(entry, nullptr);

    // The scan's reading of one plug-in follows the same rules.
    InputPluginScanInfo info;
    // Reading formats for the scan does not add to the table; testlist declares version 3 and two
    // formats, the second ".tplr".
    EXPECT_TRUE(ReadInputPluginFormats(paths[0], 0, info));
    EXPECT_EQ(info.Version, 3u);
    ASSERT_EQ(info.Formats.size(), 2u);
    EXPECT_EQ(info.Formats[1].Extension, ".tplr");
    for (const QString& path : refused)
        EXPECT_FALSE(ReadInputPluginFormats(path, 0, info)) << path.toStdString();
}

TEST(InputPluginHost, AbsurdFormatCountsAreRefusedLikeAnyFailingPlugin)
{
    TempProgramFolder program;
    QStringList paths;
    for (const char* name : {"testhugecount", "testhalfcount", "teststream"}) {
        paths << InputPluginFolder() + QStringLiteral("libvxinput_%1.so").arg(name);
        ASSERT_TRUE(InstallPluginFile(TestInputPluginPath(name), paths.last()));
    }
    LoadAllInputPlugins(paths, 0);
    // Both plug-ins with broken format counts are refused, so teststream, third in the list,
    // becomes entry 0.
    ASSERT_EQ(InputPluginTable.Count, 1);
    EXPECT_EQ(InputPluginTable.Entry(0)->FileName, paths[2]);
    UnloadAllInputPlugins();

    // The start-up's scan reads each plug-in's formats: the broken ones give none.
    for (const QString& path : paths.mid(0, 2)) {
        InputPluginScanInfo info;
        EXPECT_FALSE(ReadInputPluginFormats(path, 0, info)) << path.toStdString();
        EXPECT_TRUE(info.Formats.empty());
    }
    InputPluginScanInfo info;
    EXPECT_TRUE(ReadInputPluginFormats(paths[2], 0, info));
    EXPECT_EQ(info.Formats.size(), 3u);
}

TEST(InputPluginHost, SessionWrappersSkipMissingPartsAndSwallowThrows)
{
    Tvxinput_plugin_structure complete{};
    complete.StartSession = [] { return 5; };
    complete.Open = [](const char* name) { return int32_t(std::strlen(name)); };
    complete.Save = [](const char*, const char* folder) {
        g_calls << QString::fromUtf8(folder);
        return 0;
    };
    complete.EndSession = [] { g_calls << "end"; };
    Tvxinput_plugin_structure throwing{};
    throwing.StartSession = []() -> int32_t { throw std::runtime_error("start"); };
    throwing.Open = [](const char*) -> int32_t { throw 1; };
    throwing.Save = [](const char*, const char*) -> int32_t { throw std::bad_alloc(); };
    throwing.EndSession = [] { throw std::logic_error("end"); };
    Tvxinput_plugin_structure empty{};

    auto record = [](Tvxinput_plugin_structure* plugin, bool loaded) {
        auto r = std::make_unique<Record>();
        r->Plugin = plugin;
        r->Loaded = loaded;
        return r;
    };
    // The four records cover Loaded false with a complete plug-in, a null plug-in, no slots at
    // all, and every slot throwing. Together with the null host below, each must give
    // vxinput_NotSupported and a null data pointer, and must never reach the complete plug-in's
    // slots.
    const std::unique_ptr<Record> cases[] = {record(&complete, false), record(nullptr, true), record(&empty, true),
                                             record(&throwing, true)};
    g_calls.clear();
    const Record* hosts[] = {nullptr, cases[0].get(), cases[1].get(), cases[2].get(), cases[3].get()};
    for (const Record* host : hosts) {
        EXPECT_EQ(StartInputPluginSession(host), vxinput_NotSupported);
        EXPECT_EQ(OpenWithInputPlugin(host, "x"), vxinput_NotSupported);
        EXPECT_EQ(SaveWithInputPlugin(host, "x", ""), vxinput_NotSupported);
        EndInputPluginSession(host);
        EXPECT_EQ(InputPluginData(host), nullptr);
    }
    EXPECT_TRUE(g_calls.isEmpty());

    const auto loaded = record(&complete, true);
    EXPECT_EQ(StartInputPluginSession(loaded.get()), 5);
    EXPECT_EQ(OpenWithInputPlugin(loaded.get(), "abc"), 3);
    // The "" in g_calls comes from Save's folder argument, which reaches the plug-in as an empty
    // text.
    EXPECT_EQ(SaveWithInputPlugin(loaded.get(), "x", ""), 0); // an empty text, never null
    EndInputPluginSession(loaded.get());
    EXPECT_EQ(g_calls, QStringList({"", "end"}));
}

class InputPluginLookups : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(plugins.Loaded()); }

    TempProgramFolder program;
    // Table order is testzip 0, testzipskin 1, testppm 2, and the lookups below depend on it.
    TestInputPlugins plugins{{"testzip", "testzipskin", "testppm"}};
};

TEST_F(InputPluginLookups, ByExtensionTheFirstInTableOrderWinsWhateverTheCase)
{
    // Both testzip and testzipskin take ".zip", so the lower index wins whatever the case.
    EXPECT_EQ(FindInputPluginByExtension(".ZIP"), 0); // the archive reader before the skin reader
    EXPECT_EQ(FindInputPluginByExtension(".Vxs"), 0);
    EXPECT_EQ(FindInputPluginByExtension(".ppm"), 2);
    EXPECT_EQ(FindInputPluginByExtension(".mp3"), -1);
    EXPECT_EQ(FindInputPluginByExtension(""), -1);
}

TEST_F(InputPluginLookups, SkinArchivesAreFoundOnlyInTheirPluginsFolder)
{
    // The second format has a null extension, which the lookups must skip and the list below turns
    // into the bare folder.
    static const Tvxinput_plugin_Format_Record formats[] = {{"Packed skin", "skin.pack"}, {"Broken", nullptr}};
    static Tvxinput_plugin_INFO info = {1, "Fake", vxinput_KindSkinArchive, "packs", 2, formats};
    Tvxinput_plugin_structure fake{};
    fake.Info = &info;
    FakeEntry entry(fake);

    // With true, only the skin reader at index 1 matches, and only inside "/zipskins". The same
    // file with false matches nothing.
    EXPECT_EQ(FindInputPluginForFile("/p/skins/zipskins/Blue.ZIP", true), 1);
    EXPECT_EQ(FindInputPluginForFile("/p/skins/Blue.zip", true), -1); // not under "/zipskins"
    EXPECT_EQ(FindInputPluginForFile("/p/skins/zipskins/Blue.zip", false), -1);
    // "skin.pack" is matched as a whole file name, so "other.pack" in the same folder finds
    // nothing.
    EXPECT_EQ(FindInputPluginForFile("/p/skins/packs/skin.pack", false), 3); // a whole name
    EXPECT_EQ(FindInputPluginForFile("/p/skins/packs/other.pack", false), -1);

    BuildInputPluginFileTypeList();
    EXPECT_EQ(InputPluginFileTypeList, QStringList({"zipskins/*.zip", "packs/skin.pack", "packs/"}));
    FreeInputPluginFileTypeList();
    EXPECT_TRUE(InputPluginFileTypeList.isEmpty());
}

TEST_F(InputPluginLookups, CompressedSkinsUnpackOnlyIntoTheUnpackFolder)
{
    const QString archive = program.File("skins/zipskins/Blue.zip");
    QDir().mkpath(program.File("skins/zipskins"));
    // The "../up.txt" member would land outside the target and must not be written.
    ASSERT_TRUE(WriteZip(archive, {ZipFile("morvexskin.ini", "[skin]"), ZipFile("../up.txt", "x")}));
    const QString target = program.File("tempunzipped/skins");
    QDir().mkpath(target);
    QDir().mkpath(program.File("elsewhere"));

    EXPECT_FALSE(ExtractWithInputPlugin(archive, program.File("elsewhere")));
    // This path reaches "elsewhere" through "..", so it is refused like the plain path above, and
    // nothing is written there.
    EXPECT_FALSE(ExtractWithInputPlugin(archive, program.File("tempunzipped/../elsewhere")));
    EXPECT_TRUE(QDir(program.File("elsewhere")).isEmpty());

    EXPECT_TRUE(ExtractWithInputPlugin(archive, target));
    // Only the safe member is unpacked; "../up.txt" is dropped while the extraction still
    // succeeds.
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList({"morvexskin.ini"}));
    EXPECT_FALSE(ExtractWithInputPlugin(program.File("skins/Blue.zip"), target)); // no plug-in's folder
}

TEST_F(InputPluginLookups, FailedOpenOfASkinArchiveSavesNothingButEndsTheSession)
{
    static const Tvxinput_plugin_Format_Record formats[] = {{"Packed skin", ".pack"}};
    static Tvxinput_plugin_INFO info = {1, "Fake", vxinput_KindSkinArchive, "packs", 1, formats};
    Tvxinput_plugin_structure fake{};
    fake.Info = &info;
    fake.Open = [](const char*) {
        g_calls << "open";
        return 1;
    };
    fake.Save = [](const char*, const char*) {
        g_calls << "save";
        return 0;
    };
    fake.EndSession = [] { g_calls << "end"; };
    FakeEntry entry(fake);
    QDir().mkpath(program.File("tempunzipped/skins"));

    g_calls.clear();
    // Open returns 1, a failure, so Save is never called, yet EndSession still runs.
    EXPECT_FALSE(ExtractWithInputPlugin(program.File("skins/packs/a.pack"), program.File("tempunzipped/skins")));
    // No StartSession slot: the session goes on with Open, as the host's callers do.
    EXPECT_EQ(g_calls, QStringList({"open", "end"}));
}

TEST_F(InputPluginLookups, ArchiveMembersThatLeaveTheTargetNeverReachThePlugin)
{
    static const Tvxinput_plugin_Format_Record formats[] = {{"Fake archive", ".fake"}};
    static Tvxinput_plugin_INFO info = {1, "Fake", vxinput_KindArchive, "fake", 1, formats};
    Tvxinput_plugin_structure fake{};
    fake.Info = &info;
    fake.Save = [](const char* name, const char*) {
        g_calls << QString::fromUtf8(name);
        return 0;
    };
    FakeEntry entry(fake);
    const QString target = program.File("tempunzipped/extracted");
    QDir().mkpath(target);
    QDir().mkpath(program.File("elsewhere"));

    g_calls.clear();
    // "*" would leave the choice of names to the plug-in: the player asks for members one by one.
    for (const char* member : {"../up.mp3", "/etc/passwd", "a/../../up.mp3", "..\\up.mp3", "a\\..\\..\\x", "..", "*"})
        EXPECT_FALSE(ExtractFromArchive("/m/a.fake", member, target)) << member;
    // The target must be an existing folder inside tempunzipped, so "elsewhere" and a missing
    // subfolder are both refused before the plug-in is asked.
    EXPECT_FALSE(ExtractFromArchive("/m/a.fake", "a.mp3", program.File("elsewhere")));
    EXPECT_FALSE(ExtractFromArchive("/m/a.fake", "a.mp3", program.File("tempunzipped/missing")));
    EXPECT_TRUE(g_calls.isEmpty());

    // ".." is only part of a name here, not a path step, so the member is allowed. The plug-in
    // receives the archive path and member joined by "/".
    EXPECT_TRUE(ExtractFromArchive("/m/a.fake", "dir/..a.mp3", target));
    EXPECT_TRUE(ExtractFromArchive("/m/a.fake", "a.mp3", program.File("tempunzipped")));
    EXPECT_EQ(g_calls, QStringList({"/m/a.fake/dir/..a.mp3", "/m/a.fake/a.mp3"}));
}

TEST(InputPluginHost, PlaylistPluginReadsAndSavesItemRecords)
{
    TempProgramFolder program;
    TestInputPlugins plugins({"testlist"});
    ASSERT_TRUE(plugins.Loaded());
    // The lookup matches ".TPL" whatever its case and also requires the playlist kind.
    const Record* list = InputPluginOfKind(".TPL", vxinput_KindPlaylist);
    ASSERT_NE(list, nullptr);
    WriteAll(program.File("in.tpl"), "/music/one.mp3\n/music/two words.ogg\n");

    {
        InputPluginSession session(list);
        ASSERT_EQ(session.Open(program.File("in.tpl")), 0);
        QByteArray bytes;
        // The session's data is a stream of item records, which ItemStreamFileNames turns back
        // into one path per line of the file.
        ASSERT_TRUE(ReadInputPluginStream(static_cast<const Tvxinput_stream*>(session.Data()), bytes));
        EXPECT_EQ(ItemStreamFileNames(bytes), QStringList({"/music/one.mp3", "/music/two words.ogg"}));
    }
    {
        InputPluginSession session(list);
        // Records are written into the session's stream before Save, which writes one path per
        // line.
        ASSERT_TRUE(WriteInputPluginStream(static_cast<const Tvxinput_stream*>(session.Data()),
                                           ItemRecord("/a/first.mp3") + ItemRecord("/b/second.wav")));
        EXPECT_EQ(session.Save(program.File("out.tpl"), ""), 0);
    }
    EXPECT_EQ(ReadAll(program.File("out.tpl")), "/a/first.mp3\n/b/second.wav\n");
    {
        InputPluginSession session(list);
        // testlist declares ".tplr" among its formats, yet its Save still answers
        // vxinput_NotSupported for it.
        EXPECT_EQ(session.Save(program.File("out.tplr"), ""), vxinput_NotSupported);
    }
}

class ArchiveMemberPlayback : public BassEngineTest {};

TEST_F(ArchiveMemberPlayback, AZipMemberIsListedExtractedAndPlayed)
{
    TestInputPlugins plugins({"testzip"});
    ASSERT_TRUE(plugins.Loaded());
    const QString wav = folder.File("source.wav");
    WriteWav(wav.toStdString(), 44100, 2, 22050, Sine(440, 44100, 0.2));
    const QString archive = folder.File("songs.zip");
    ASSERT_TRUE(WriteZip(archive, {ZipFile("album/tone.wav", ReadAll(wav)), ZipFile("notes.txt", "x")}));

    QStringList members;
    ASSERT_TRUE(ReadListViaInputPlugin(archive, members));
    // Members come in archive order with their folder part kept.
    ASSERT_EQ(members, QStringList({"album/tone.wav", "notes.txt"}));
    ASSERT_TRUE(QDir().mkpath(folder.File("tempunzipped")));
    // The folder part is dropped on extraction, so "album/tone.wav" lands as
    // tempunzipped/tone.wav, which is the file opened below.
    ASSERT_TRUE(ExtractFromArchive(archive, members[0], folder.File("tempunzipped")));

    ASSERT_TRUE(Load());
    MORVEX_AUDIOVIDEO_API_CurrentFileName = folder.File("tempunzipped/tone.wav");
    ASSERT_TRUE(MORVEX_AUDIOVIDEO_API_OpenFile());
    MORVEX_AUDIOVIDEO_API_Play();
    const double played = PlayUntilEnd(3.0);
    EXPECT_GE(played, 0.4);
    EXPECT_LE(played, 1.0);
    MORVEX_AUDIOVIDEO_API_CloseFile();
}

} // namespace
