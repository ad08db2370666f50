// The Add-URL dialog's favourites file as the dialog loads it (into the list and its grid),
// then saved and reloaded: the favourites must come back as they were loaded, the grid must
// show exactly the list, and a file the list could not hold whole must be kept as it was.
#include "fuzz/fuzz_target.h"

#include "core/program_paths.h"
#include "playlist/url_favourites.h"

#include <cstdlib>

namespace {

using namespace morvex;

bool SameFavourites(const URLFavouritesStructure& a, const URLFavouritesStructure& b)
{
    if (a.count != b.count)
        return false;
    for (int i = 0; i < a.count; ++i)
        if (a.entries[size_t(i)].address != b.entries[size_t(i)].address
            || a.entries[size_t(i)].description != b.entries[size_t(i)].description)
            return false;
    return true;
}

bool GridShowsList(const StringGridModel& grid)
{
    if (grid.Rows() != URLFavourites.count + 2)
        return false;
    for (int i = 0; i < URLFavourites.count; ++i)
        if (grid.Cell(0, i + 1) != QString::number(i + 1)
            || grid.Cell(1, i + 1) != URLFavourites.entries[size_t(i)].address
            || grid.Cell(2, i + 1) != URLFavourites.entries[size_t(i)].description)
            return false;
    const int empty = URLFavourites.count + 1;
    return grid.Cell(0, empty).isEmpty() && grid.Cell(1, empty).isEmpty() && grid.Cell(2, empty).isEmpty();
}

} // namespace

MORVEX_FUZZ_TARGET(url_favourites)
{
    fuzz::ForgetMessages();
    fuzz::WriteListFile(URLFavouritesFile, data, size);
    URLFavourites = {};
    StringGridModel grid;
    PrepareURLFavouritesGrid(grid);
    LoadURLFavourites(grid);
    if (URLFavourites.count < 0 || URLFavourites.count > MaxURLFavourites || !GridShowsList(grid))
        std::abort();
    const URLFavouritesStructure loaded = URLFavourites;
    if (!SaveURLFavourites())
        return 0;
    if (!fuzz::KeptWholeOrNotAtAll(URLFavouritesFile, data, size))
        std::abort();
    URLFavourites = {};
    StringGridModel again;
    PrepareURLFavouritesGrid(again);
    LoadURLFavourites(again);
    if (!SameFavourites(URLFavourites, loaded))
        std::abort();
    return 0;
}
