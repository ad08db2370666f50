// Shared pieces of the plug-in host tests: where the test DSP and general plug-ins were built,
// the lines of a plug-in's call log, plug-in files that must be refused, and playlist item
// records made by hand.
#pragma once

#include "tests/support/test_files.h"
#include "tests/support/test_input_plugins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace morvex::test {

// A test plug-in library of tests/plugins as built: ".../<file>".
inline QString TestPluginPath(const QString& file)
{
    return QStringLiteral(MORVEX_TEST_PLUGIN_DIR "/") + file;
}

// The lines of a call log; none when it does not exist.
inline QStringList LogLines(const QString& path)
{
    return QString::fromUtf8(ReadAll(path)).split(u'\n', Qt::SkipEmptyParts);
}

// A copy of the plug-in library Source cut to half its size (the loader would map what the
// file no longer holds), written to Target.
inline void InstallCutPluginFile(const QString& Source, const QString& Target)
{
    const QByteArray whole = ReadAll(Source);
    ASSERT_FALSE(whole.isEmpty()) << Source.toStdString();
    WriteAll(Target, whole.left(whole.size() / 2));
}

// Plug-in files that a host must refuse, put into Folder under names that match its pattern
// ("<prefix>..."): a library without the entry point, a good plug-in that its group may
// write, a link to a good plug-in lying outside the folder, and a good plug-in cut to half its
// size. Returns their paths.
inline QStringList InstallRefusedPlugins(const QString& Folder, const QString& Prefix, const QString& GoodPlugin,
                                         const QString& OutsideFolder)
{
    const QString folder = Folder.endsWith(u'/') ? Folder : Folder + u'/';
    QStringList paths{folder + Prefix + "nointerface.so", folder + Prefix + "writable.so", folder + Prefix + "link.so",
                      folder + Prefix + "cut.so"};
    InstallCutPluginFile(GoodPlugin, paths[3]);
    EXPECT_TRUE(InstallPluginFile(TestPluginPath("libvxtest_nointerface.so"), paths[0]));
    EXPECT_TRUE(InstallPluginFile(GoodPlugin, paths[1]));
    EXPECT_TRUE(QFile::setPermissions(paths[1], QFile::permissions(paths[1]) | QFileDevice::WriteGroup));
    const QString outside = OutsideFolder + u'/' + Prefix + "outside.so";
    EXPECT_TRUE(InstallPluginFile(GoodPlugin, outside));
    EXPECT_TRUE(QFile::link(outside, paths[2]));
    return paths;
}

// One playlist item record with the file name given and everything else empty.
inline QByteArray ItemRecord(const QByteArray& name)
{
    QByteArray r(4, '\0');
    qToLittleEndian<qint32>(qint32(name.size()), r.data());
    r.append(name).append(QByteArray(5 * 4, '\0')).append(QByteArray(vxinput_ItemRecordFixedBytes, '\0'));
    return r;
}

} // namespace morvex::test
