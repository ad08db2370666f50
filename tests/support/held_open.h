// Holding the real program at the first open of one of its files, as if the file lay on a stuck
// mount, so that a test knows where its start is and chooses when it goes on (a preloaded shim,
// held_open_shim.c, does the waiting inside the program).
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class QProcess;

namespace morvex::test {

class HeldOpen {
public:
    // Holds the first open of the file named `fileName` (no folder) by a program started with
    // the environment given by AddTo().
    explicit HeldOpen(const QString& fileName);
    ~HeldOpen();
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;

    // Adds the shim and its settings to a program's environment.
    void AddTo(QProcessEnvironment& environment) const;
    // Waits (a minute at most) until the running program is held; false when it never was.
    bool WaitUntilHeld(const QProcess& program);
    // Lets the held program go on.
    void Release();

private:
    QString m_fileName;
    QTemporaryDir m_pipeFolder;
    QByteArray m_pipe;
    int m_writeEnd = -1;
};

} // namespace morvex::test
