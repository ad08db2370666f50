// Keeping a damaged file before the program saves over it: the kept file must hold the damaged
// bytes after the save, also when the file is reached through a symbolic link, and a name that
// is taken is never overwritten. What is no regular file has no bytes to keep, and no copy of
// it is claimed.
#include "core/atomic_file.h"
#include "core/damaged_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace morvex;

namespace {

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(DamagedFile, TheKeptBytesSurviveTheSaveOverTheFile)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("lists/real.VXL"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("lists"))));
    WriteAll(real, "damaged bytes");
    const QString linked = dir.filePath(QStringLiteral("linked.VXL"));
    ASSERT_TRUE(QFile::link(real, linked));
    WriteAll(dir.filePath(QStringLiteral("plain.SDB")), "damaged library");
    WriteAll(dir.filePath(QStringLiteral("plain.SDB.damaged")), "an older copy");

    struct Case {
        QString file;
        QString kept;
        QByteArray damaged;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("plain.SDB")), dir.filePath(QStringLiteral("plain.SDB.damaged.1")),
         "damaged library"},
        {linked, linked + QStringLiteral(".damaged"), "damaged bytes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeepDamagedFile(c.file), c.kept) << c.file.toStdString();
        ASSERT_TRUE(WriteFileAtomically(c.file, "what was read"));
        EXPECT_EQ(ReadAll(c.file), "what was read");
        EXPECT_EQ(ReadAll(c.kept), c.damaged) << c.file.toStdString();
    }
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("plain.SDB.damaged"))), "an older copy");
    // The save went through the link to the file it points to; the link stays a link.
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
    EXPECT_EQ(ReadAll(real), "what was read");
}

TEST(DamagedFile, NoCopyIsClaimedOfWhatIsNoRegularFile)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.eqp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zeros = dir.filePath(QStringLiteral("zeros.eqp"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeros));
    for (const QString& file : {pipe, zeros}) {
        EXPECT_EQ(KeepDamagedFile(file), QString()) << file.toStdString();
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".damaged"))) << file.toStdString();
    }
}
