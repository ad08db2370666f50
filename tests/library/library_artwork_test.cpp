// Artwork names built from tag and CD database texts stay inside their folder.
#include "library/library_artwork.h"

#include "core/program_paths.h"
#include "tests/library/library_fixtures.h"

#include <gtest/gtest.h>

using namespace morvex;
using namespace morvex::test;

TEST(LibraryArtwork, NamesFromTagsCannotLeaveTheirFolder)
{
    struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"Band", "Band"}, {"AC/DC", "AC_DC"},         {"..", "__"}, {".", "_"}, {"../../etc", ".._.._etc"},
        {"a\\b", "a_b"},  {"Vol. 2...", "Vol. 2..."}, {"", ""},
    };
    // Slashes and backslashes become underscores, and a text made only of dots has each dot
    // replaced, so it cannot name the folder or its parent; dots next to other characters stay.
    for (const auto& c : cases)
        EXPECT_EQ(ArtworkNamePart(c.text), c.name) << c.text;

    const LibraryArtworkSource file = LibraryArtworkSourceOf(LibraryItem("../x", "..", "/m/a.mp3"));
    EXPECT_EQ(file.FileName, "/m/a.mp3");
    EXPECT_EQ(file.Artist, ".._x");
    EXPECT_EQ(file.Album, "__");
    // A CD track with a CDDB id has no file of its own, so its artwork source is the cdartwork
    // folder under the program folder.
    const LibraryArtworkSource track = LibraryArtworkSourceOf(LibraryItem("A", "B", "Track01.CDA", "0a0b0c0d"));
    EXPECT_EQ(track.FileName, ProgramFolder() + "cdartwork/");
}
