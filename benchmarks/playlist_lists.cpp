// Loading a list of 5,000 songs through the shipped playlist plug-in (M3U with a title and a
// length per entry, and PLS), beside the same rows in the player's own playlist file: a list
// should load about as fast as the player's own file.
#include "benchmarks/support/qt_benchmark_main.h"
#include "core/program_paths.h"
#include "playlist/playlist_any_format.h"
#include "playlist/playlist_file.h"
#include "plugins/input_plugin_host.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace morvex;

namespace {

// Each of the three files holds this many entries, and every load must reach this count.
constexpr int kEntries = 5000;

// With i = 5 this gives "Artist 5/Album 5/06 - Track 5.mp3": the track number is i % 20 + 1,
// padded to two digits.
QString EntryPath(int i)
{
    return QStringLiteral("/home/user/Music/Artist %1/Album %2/%3 - Track %4.mp3")
        .arg(i % 97)
        .arg(i % 31)
        .arg(i % 20 + 1, 2, 10, QChar(u'0'))
        .arg(i);
}

// A program folder with the shipped playlist plug-in loaded, and the three files.
class Lists {
public:
    // Puts the program folder in the temporary directory, copies the shipped plug-in into its
    // plug-in folder and loads it, then writes the same 5000 entries as M3U, PLS and the player's
    // own file.
    Lists()
    {
        SetProgramLocation(m_dir.path(), QStringLiteral("morvex4"));
        QDir().mkpath(InputPluginFolder());
        const QString plugin = InputPluginFolder() + QStringLiteral("libvxinput_playlists.so");
        QFile::copy(QStringLiteral(MORVEX_SHIPPED_INPUT_PLUGIN_DIR "/libvxinput_playlists.so"), plugin);
        QFile::setPermissions(plugin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        LoadAllInputPlugins({plugin}, 0);

        // Each text starts with its format's header. M3U gives "#EXTINF:seconds,title" and then
        // the path. PLS numbers its File, Title and Length keys from 1.
        QByteArray m3u = "#EXTM3U\n", pls = "[playlist]\n";
        PlaylistModel rows;
        for (int i = 0; i < kEntries; ++i) {
            const QByteArray path = EntryPath(i).toUtf8(), n = QByteArray::number(i + 1);
            const QByteArray title = "Artist " + QByteArray::number(i % 97) + " - Song title " + n;
            // Lengths run from 120 to 419 seconds; for i = 305 the length is 125.
            const QByteArray seconds = QByteArray::number(120 + i % 300);
            m3u += "#EXTINF:" + seconds + "," + title + "\n" + path + "\n";
            pls += "File" + n + "=" + path + "\nTitle" + n + "=" + title + "\nLength" + n + "=" + seconds + "\n";
            // The own-format rows carry the same path, artist, title and length as the text files,
            // so all three loads build the same list.
            TPlayListBoxItem item;
            item.FullPathAndFilename = EntryPath(i);
            item.ArtistName = QStringLiteral("Artist %1").arg(i % 97);
            item.TitleName = QStringLiteral("Song title %1").arg(i + 1);
            item.FilePlaybackLength = 120 + i % 300;
            rows.Append(std::move(item));
        }
        // The PLS footer follows the entries.
        pls += "NumberOfEntries=" + QByteArray::number(kEntries) + "\nVersion=2\n";
        Write(File(".m3u"), m3u);
        Write(File(".pls"), pls);
        SavePlaylistFile(rows, File(".VXL"));
    }
    // Unloads the plug-in and clears the program location, so the next benchmark's Lists starts
    // from nothing.
    ~Lists()
    {
        UnloadAllInputPlugins();
        SetProgramLocation(QString(), QString());
    }
    // File(".m3u") gives "<temporary dir>/songs.m3u".
    QString File(const char* extension) const { return m_dir.filePath(QStringLiteral("songs") + extension); }

private:
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    // The destructor body runs before members are destroyed, so the plug-in is unloaded before
    // this folder is removed.
    QTemporaryDir m_dir;
};

// The files and the plug-in are set up outside the loop, so only loading is timed. The same model
// is reused, and each load must leave exactly kEntries rows in it.
void LoadList(benchmark::State& state, const char* extension)
{
    Lists lists;
    PlaylistModel list;
    for (auto _ : state) {
        LoadPlaylistAny(list, lists.File(extension), true);
        if (list.Count() != kEntries)
            state.SkipWithError("the list did not load whole");
    }
    // The cast keeps the product in 64 bits.
    state.SetItemsProcessed(int64_t(state.iterations()) * kEntries);
}

void BM_LoadOwnPlaylistFile(benchmark::State& state)
{
    LoadList(state, ".VXL");
}
void BM_LoadM3UThroughPlugin(benchmark::State& state)
{
    LoadList(state, ".m3u");
}
void BM_LoadPLSThroughPlugin(benchmark::State& state)
{
    LoadList(state, ".pls");
}
BENCHMARK(BM_LoadOwnPlaylistFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadM3UThroughPlugin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPLSThroughPlugin)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return morvex::RunQtBenchmarks(argc, argv);
}
