// Add-ons that must not load beside the shipped ones: a shipped add-on cut to half its size
// and add-ons whose format tables ask for more than the interface allows. The plug-in scan and
// the engine's start skip them as files that are no add-on; every shipped add-on still loads.
#include "collection_fixture.h"

#include "engine/supported_file_types.h"
#include "platform/bass/bass.h"
#include "tests/support/test_files.h"

#include <QFileInfo>

namespace morvex::test {
namespace {

using DamagedAddOns = CollectionEngineTest;

QStringList TableRows()
{
    QStringList rows;
    for (const auto& row : MORVEX_AUDIOVIDEO_API_SupportedFileTypes)
        rows << row->Extension + u' ' + row->Library + u' ' + row->Description;
    return rows;
}

TEST_F(DamagedAddOns, AreSkippedAndTheShippedOnesStillLoad)
{
    const QStringList shipped = QDir(folder.Path()).entryList({QStringLiteral("libbass*.so")}, QDir::Files);
    const QStringList shippedRows = TableRows(); // scanned with the shipped add-ons alone

    const QByteArray flac = ReadAll(folder.File("libbassflac.so"));
    ASSERT_FALSE(flac.isEmpty());
    WriteAll(folder.File("libbasscut.so"), flac.left(flac.size() / 2));
    QStringList damaged{"libbasscut.so"};
    for (const QString& built : QString(MORVEX_TEST_UNRULY_ADDONS).split(u'|')) {
        damaged << QFileInfo(built).fileName();
        ASSERT_TRUE(QFile::copy(built, folder.File(damaged.last())));
    }

    MORVEX_AUDIOVIDEO_API_ScanPlugins();
    EXPECT_EQ(TableRows(), shippedRows);
    ASSERT_TRUE(Load()); // loads every add-on beside the program and keeps them
    for (const QString& name : damaged) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(BASS_PluginLoad(QFile::encodeName(name).constData(), 0), 0u);
        EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_FILEFORM);
    }
    for (const QString& name : shipped) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(BASS_PluginLoad(QFile::encodeName(name).constData(), 0), 0u);
        EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ALREADY); // loaded at the start
    }
}

} // namespace
} // namespace morvex::test
