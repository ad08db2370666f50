// The playlist input plug-in; see playlists_plugin.h.
//
// A session starts with an empty record stream in Data, so that the player can write a list's
// rows into it before Save. Open reads a list file and puts one record per entry into the
// stream; Save writes the stream's records as a list of the format its name gives. Nothing
// that fails inside leaves a procedure: it is answered with 1.
#include "inputplugins/playlists/playlists_plugin.h"

#include "inputplugins/playlists/list_files.h"
#include "inputplugins/playlists/list_text.h"
#include "inputplugins/plugin_procedures.h"

namespace morvex::inputplugins {

namespace {

struct PlaylistsTag;
using Session = PluginSession<PlaylistsTag, true>;

PluginState& State()
{
    return Session::State();
}

int32_t Open(const char* fileName)
{
    return Answer([&] {
        ListFormat format;
        std::string text;
        if (!fileName || !ListFormatOf(fileName, format) || !ReadListFile(fileName, text))
            return false;
        State().Hand(ReadListText(text, format, ListFolder(fileName)));
        return true;
    });
}

int32_t Save(const char* fileName, const char*)
{
    return Answer([&] {
        ListFormat format;
        std::vector<ItemRecord> records;
        return fileName && ListFormatOf(fileName, format) && State().Stream().ReadAll(records)
               && ReplaceListFile(fileName, WriteListText(records, format));
    });
}

const Tvxinput_plugin_Format_Record kFormats[] = {
    {"M3U playlist", ".m3u"},
    {"M3U playlist (UTF-8)", ".m3u8"},
    {"PLS playlist", ".pls"},
};

Tvxinput_plugin_INFO g_info{1,           "Playlists: M3U, M3U8 and PLS",       vxinput_KindPlaylist,
                            "playlists", sizeof kFormats / sizeof kFormats[0], kFormats};

} // namespace

Tvxinput_plugin_structure* PlaylistsPlugin()
{
    return State().Declare(&g_info, Session::Start, Open, Save, Session::End);
}

} // namespace morvex::inputplugins
