// The working folders beside the program.
#include "tests/support/temp_program_folder.h"
#include "windows/program_folders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace morvex;

TEST(ProgramFolders, CreatesWhatIsMissingAndSkipsWhatCannotBeMade)
{
    test::TempProgramFolder folder;
    ASSERT_TRUE(QDir().mkdir(folder.file("skins")));
    QFile keep(folder.file("skins/mine.vxs"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    // A file where a folder belongs: that folder and those inside it cannot be made.
    QFile blocker(folder.file("tempunzipped"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    CreateProgramFolders();

    for (const char* name : {"dspplugins", "genplugins", "localcddatabase", "visplugins", "cdartwork", "addons",
                             "recordedfiles"})
        EXPECT_TRUE(QDir(folder.file(name)).exists()) << name;
    EXPECT_TRUE(QFile::exists(folder.file("skins/mine.vxs")));
    EXPECT_FALSE(QDir(folder.file("tempunzipped/info")).exists());
    EXPECT_EQ(ProgramFolderNames().size(), 12);
}
