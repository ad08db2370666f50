// A PulseAudio daemon of one test alone, with one null sink "TestOutput" (44.1 kHz): started
// when Debian's pulseaudio is installed, ended with the test or by Stop(). Once started, this
// process's SDL and sound server clients go to it.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace morvex::test {

class SoundServer {
public:
    bool Start();
    // Ends the daemon at once, as a crash would.
    void Stop();
    ~SoundServer() { Stop(); }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
};

} // namespace morvex::test
