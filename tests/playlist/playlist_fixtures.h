// Small builders for playlist tests: records with a path, a length and a few fields set.
#pragma once

#include "playlist/playlist_model.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace morvex::test {

inline TPlayListBoxItem Item(const QString& path, int32_t length = 0)
{
    TPlayListBoxItem item;
    item.FullPathAndFilename = path;
    item.FilePlaybackLength = length;
    return item;
}

// Rows "r0", "r1", ... with lengths 10, 11, ...
inline void FillRows(PlaylistModel& list, int count)
{
    for (int i = 0; i < count; ++i)
        list.Append(Item(QStringLiteral("r%1").arg(i), 10 + i));
}

inline QStringList RowTexts(const PlaylistModel& list)
{
    QStringList texts;
    for (int row = 0; row < list.Count(); ++row)
        texts << list.Text(row);
    return texts;
}

inline void Select(PlaylistModel& list, std::initializer_list<int> rows)
{
    for (int row : rows)
        list.SetSelected(row, true);
}

} // namespace morvex::test
