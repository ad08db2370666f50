// The player's own playlist file (.VXL) as the program loads it at start, saved again and
// reloaded: the save of what was loaded must read back whole and save to the same bytes. The
// first rows are drawn in each display choice, as the playlist window draws them.
#include "fuzz/fuzz_target.h"

#include "playlist/playlist_file.h"
#include "playlist/playlist_row_painter.h"
#include "playlist/playlist_stream.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

MORVEX_FUZZ_TARGET(playlist_file)
{
    using namespace morvex;
    fuzz::ForgetMessages();
    const QString path = fuzz::WriteInput(QStringLiteral("list.VXL"), data, size);
    PlaylistModel list;
    LoadPlaylistFile(list, path, true);

    const QByteArray saved = PlaylistToBytes(list);
    PlaylistModel again;
    const PlaylistStreamResult reread = ReadPlaylistFromStream(again, saved, true);
    if (reread.damaged || reread.records != list.Count() || PlaylistToBytes(again) != saved)
        std::abort();

    QImage image(120, 48, QImage::Format_RGB32);
    QPainter painter(&image);
    PlaylistRowStyle style;
    style.font.setPixelSize(10);
    for (const PlayListBoxDrawOption option : {doFullPathAndFileName, doOnlyFileName, doSongNameAndArtist}) {
        style.drawOption = option;
        for (int row = 0; row < std::min(list.Count(), 3); ++row)
            PaintPlaylistRow(painter, list, row, QRect(0, row * 16, image.width(), 16), style);
    }
    return 0;
}
