// The in-process playlist plug-in of the tests; see fake_playlist_plugin.h.
#include "tests/playlist/fake_playlist_plugin.h"

#include "playlist/playlist_stream.h"
#include "tests/support/memory_input_stream.h"

#include <QFile>

namespace morvex::test {

namespace {

// The plug-in structure holds plain function pointers with no context, so the callbacks reach the
// test's object and the stream through these globals; a second constructed object takes them over.
FakePlaylistPlugin* g_plugin = nullptr;
MemoryInputStream g_stream;
QByteArray g_extension;
Tvxinput_plugin_Format_Record g_format;
Tvxinput_plugin_INFO g_info;
Tvxinput_plugin_structure g_structure;

// Hands the host the emptied stream's procedures through Data, so that the player reads and writes
// g_stream until EndSession clears Data.
int32_t StartSession()
{
    ++g_plugin->sessions;
    g_stream.Reset();
    g_structure.Data = g_stream.Procedures();
    return 0;
}

int32_t Open(const char* fileName)
{
    g_plugin->opened << QString::fromUtf8(fileName);
    if (g_plugin->openResult != 0) {
        g_stream.Reset("\xff\xff\xff\xff"); // whatever it left behind must not be read
        return g_plugin->openResult;
    }
    QFile file(QString::fromUtf8(fileName));
    // An unreadable file answers 1 and leaves the stream as StartSession left it.
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QByteArray records;
    // Each non-blank line, trimmed, becomes one item of unknown length: "a.mp3\n\n b.mp3 \n" gives
    // two records.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        TPlayListBoxItem item;
        item.FullPathAndFilename = QString::fromUtf8(line.trimmed());
        item.FilePlaybackLength = -1;
        WritePlaylistItem(records, item);
    }
    g_stream.Reset(records);
    return 0;
}

int32_t Save(const char* fileName, const char*)
{
    g_plugin->saved << QString::fromUtf8(fileName);
    // Save writes no file; it keeps what the player put into the stream since StartSession and
    // answers the scripted result.
    g_plugin->written = g_stream.Bytes();
    return g_plugin->saveResult;
}

void EndSession()
{
    ++g_plugin->endedSessions;
    g_structure.Data = nullptr;
}

} // namespace

FakePlaylistPlugin::FakePlaylistPlugin(const QString& extension, uint32_t kind)
{
    g_plugin = this;
    g_extension = extension.toUtf8();
    // g_format points into g_extension's bytes, so those bytes are kept alongside it rather than
    // taken from a temporary.
    g_format = {"Test playlist", g_extension.constData()};
    g_info = {1, "Test playlist reader", kind, "testplaylist", 1, &g_format};
    g_structure = {0, nullptr, nullptr, &g_info, &StartSession, &Open, &Save, &EndSession};
    // First in the input plug-in table, so it answers for its extension before any loaded one.
    auto record = std::make_unique<tMORVEX_input_PLUGIN_API_LOADED_DLL_Structure>();
    record->FileName = QStringLiteral("testplaylist");
    record->Plugin = &g_structure;
    record->Loaded = true;
    // The entry count is raised along with the insertion so that both describe the same table.
    InputPluginTable.Entries.insert(InputPluginTable.Entries.begin(), std::move(record));
    ++InputPluginTable.Count;
}

FakePlaylistPlugin::~FakePlaylistPlugin()
{
    // The entry is found by its plug-in pointer; only the first match is erased and the count
    // lowered once.
    auto& entries = InputPluginTable.Entries;
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if ((*it)->Plugin == &g_structure) {
            entries.erase(it);
            --InputPluginTable.Count;
            break;
        }
    g_plugin = nullptr;
}

} // namespace morvex::test
