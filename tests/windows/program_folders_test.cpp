// The working folders beside the program, and the text the build puts there.
#include "prefs/information_texts.h"
#include "tests/support/temp_program_folder.h"
#include "windows/program_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace morvex;

TEST(ProgramFolders, CreatesWhatIsMissingAndSkipsWhatCannotBeMade)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(QDir().mkdir(folder.File("skins")));
    QFile keep(folder.File("skins/mine.vxs"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    // A file where a folder belongs: that folder and those inside it cannot be made.
    QFile blocker(folder.File("tempunzipped"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    CreateProgramFolders();

    for (const char* name :
         {"dspplugins", "genplugins", "localcddatabase", "visplugins", "cdartwork", "addons", "recordedfiles"})
        EXPECT_TRUE(QDir(folder.File(name)).exists()) << name;
    EXPECT_TRUE(QFile::exists(folder.File("skins/mine.vxs")));
    EXPECT_FALSE(QDir(folder.File("tempunzipped/info")).exists());
    EXPECT_EQ(ProgramFolderNames().size(), 12);
}

// The build puts "What's New.txt" beside the program, where the preferences dialog reads it.
TEST(ProgramFolders, TheBuiltProgramFolderHoldsWhatsNew)
{
    const QString programFolder = QFileInfo(QStringLiteral(MORVEX_PROGRAM_BINARY)).absolutePath() + u'/';
    const QStringList lines = WhatsNewLines(programFolder);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_FALSE(lines.first().contains(QStringLiteral("NOT found"))) << lines.first().toStdString();
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Velmora Audio Player v4.0")));
}
