// Items and settings for the library tests.
#pragma once

#include "core/settings_store.h"
#include "library/library_columns.h"
#include "library/library_item.h"
#include "library/library_model.h"
#include "tests/support/recording_ui_service.h"
#include "tests/support/temp_program_folder.h"

#include <QString>
#include <gtest/gtest.h>

namespace morvex::test {

inline TLibraryForSongsItem LibraryItem(const QString& artist, const QString& album, const QString& path,
                                        const QString& cddbId = QString())
{
    TLibraryForSongsItem item;
    item.ArtistName = artist;
    item.AlbumName = album;
    item.TitleName = "Title of " + path;
    item.FullPathAndFilename = path;
    item.CDDB_ID = cddbId;
    return item;
}

// The column titles and the library settings at their defaults.
inline void ResetLibrarySettings()
{
    SetDefaultSettings();
    SetLibraryColumnTitles();
}

// A library with its columns built from the default settings, in a program folder of its own,
// with the messages recorded.
struct LibraryFixture : ::testing::Test {
    TempProgramFolder folder;
    UiRecorder ui;
    LibraryModel library;

    void SetUp() override
    {
        ResetLibrarySettings();
        library.SetupColumns();
    }
    int Col(ID_Lib_Order_Indexes column) const { return library.ColumnOf(column); }
    QString Cell(ID_Lib_Order_Indexes column, int gridRow) const { return library.Grid().Cell(Col(column), gridRow); }
};

} // namespace morvex::test
