// A playlist-reader input plug-in living inside the test program: it reads text files with one
// path per line and hands them over as an item stream; its save answers as scripted. Offered
// through the input plug-in lookup for one extension while the object lives.
#pragma once

#include "plugins/input_plugin_host.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace morvex::test {

class FakePlaylistPlugin {
public:
    FakePlaylistPlugin(const QString& extension, uint32_t kind = vxinput_KindPlaylist);
    ~FakePlaylistPlugin();
    FakePlaylistPlugin(const FakePlaylistPlugin&) = delete;
    FakePlaylistPlugin& operator=(const FakePlaylistPlugin&) = delete;

    // What Open answers (0 = success) and Save answers.
    int32_t openResult = 0;
    int32_t saveResult = vxinput_NotSupported;
    // Names Open and Save were called with, and the bytes the player wrote before Save.
    QStringList opened, saved;
    QByteArray written;
    int sessions = 0, endedSessions = 0;
};

} // namespace morvex::test
