// The front's judgement that no session bus can be reached or started, from the places the bus
// library looks: the address, the runtime folder's bus socket, and dbus-launch in its own folder
// or on the path.
#include "program/session_bus_absence.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace morvex;

namespace {

// A folder with a dbus-launch file, executable or not.
void PutLauncher(const QString& folder, bool executable)
{
    QFile launcher(folder + QStringLiteral("/dbus-launch"));
    ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
    launcher.write("#!/bin/sh\nexit 1\n");
    launcher.close();
    // Only the owner-execute bit tells a runnable launcher from the one in notExecutable; both
    // stay readable.
    launcher.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
}

} // namespace

TEST(SessionBusAbsence, OnlyNoAddressNoBusSocketAndNoLauncherAnywhereMeanUnreachable)
{
    // Each folder holds one kind of content (nothing, a bus file, a launcher, a launcher that
    // cannot run), so each case can point each place at exactly one of them.
    QTemporaryDir empty, runtime, launcherFolder, pathFirst, pathSecond, notExecutable;
    ASSERT_TRUE(empty.isValid() && runtime.isValid() && launcherFolder.isValid() && pathFirst.isValid()
                && pathSecond.isValid() && notExecutable.isValid());
    // The temporary QFile creates an empty file named bus and closes it at the end of the
    // statement.
    QFile(runtime.filePath(QStringLiteral("bus"))).open(QIODevice::WriteOnly);
    PutLauncher(launcherFolder.path(), true);
    PutLauncher(pathSecond.path(), true);
    PutLauncher(notExecutable.path(), false);

    const QByteArray none = empty.path().toUtf8();
    // twoFolders has the launcher only in the second path entry, so the search must go past the
    // first; withoutLauncher ends in the folder whose launcher lacks the execute bit.
    const QByteArray twoFolders = (pathFirst.path() + u':' + pathSecond.path()).toUtf8();
    const QByteArray withoutLauncher = (pathFirst.path() + u':' + notExecutable.path()).toUtf8();
    const QByteArray bus = runtime.path().toUtf8();
    const QByteArray launcher = launcherFolder.path().toUtf8();
    // The first two rows check that a null address and empty strings everywhere both count as
    // nothing found.
    const struct {
        const char* name;
        const char* address;
        const char* runtimeFolder;
        const char* path;
        const char* launcherFolder;
        bool unreachable;
    } cases[] = {
        {"nothing anywhere", nullptr, none.constData(), none.constData(), none.constData(), true},
        {"all empty", "", "", "", "", true},
        {"an address", "unix:path=/run/user/1000/bus", none.constData(), none.constData(), none.constData(), false},
        {"the runtime folder's bus", nullptr, bus.constData(), none.constData(), none.constData(), false},
        {"the launcher in its own folder", nullptr, none.constData(), none.constData(), launcher.constData(), false},
        {"the launcher on the path", nullptr, none.constData(), twoFolders.constData(), none.constData(), false},
        {"a launcher that cannot run", nullptr, none.constData(), withoutLauncher.constData(), none.constData(), true},
    };
    // Each failure prints its case name, so the failing row can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(SessionBusUnreachable(c.address, c.runtimeFolder, c.path, c.launcherFolder), c.unreachable) << c.name;
}
