// The media library file as the library window loads it (records into the grid's rows), then
// saved and reloaded: the save of what was loaded must read back whole and save to the same
// bytes. The first rows' cells are drawn as the grid draws them.
#include "fuzz/fuzz_target.h"

#include "library/library_file.h"
#include "library/library_store.h"
#include "playlist/playlist_row_painter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

MORVEX_FUZZ_TARGET(library_file)
{
    using namespace morvex;
    fuzz::ForgetMessages();
    const QString path = fuzz::WriteInput(QStringLiteral("library.SDB"), data, size);
    LibraryModel library;
    library.SetupColumns();
    LoadLibraryFile(library, path);

    const QByteArray saved = WriteLibraryRecords(library.Items());
    std::vector<TLibraryForSongsItem> again;
    if (!ReadLibraryRecords(saved, [&](TLibraryForSongsItem&& item) { again.push_back(std::move(item)); })
        || again.size() != library.Items().size() || WriteLibraryRecords(again) != saved)
        std::abort();

    QImage image(64, 18, QImage::Format_RGB32);
    QPainter painter(&image);
    const QFont font;
    const StringGridModel& grid = library.Grid();
    for (int row = 0; row < std::min(grid.Rows(), 3); ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            DrawLibraryGridCell(painter, image.rect(), grid.Cell(col, row), font, Qt::white, Qt::black);
    return 0;
}
