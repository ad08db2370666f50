// A temporary program folder for a test: the program's location points into it while the
// object lives, so settings, playlists and working folders are created there.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace morvex::test {

class TempProgramFolder {
public:
    explicit TempProgramFolder(const QString& programName = QStringLiteral("morvex4"));
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    // The folder with a trailing separator, as ProgramFolder() gives it.
    QString Path() const;
    QString File(const QString& relative) const { return Path() + relative; }

private:
    QTemporaryDir m_dir;
};

} // namespace morvex::test
