// The text settings of a skin: colours, fonts and row heights of the main window's texts, the
// playlist list and the media library grid, read from Deck_Text.ini, Playlist_Text.ini and
// DB_Text.ini (section "TEXT"). Colours are written "#RRGGBB" and held as toolkit colours
// 0x00BBGGRR; font heights of the main window and the playlist are held negated (a character
// height), the library's as they stand (a cell height).
#pragma once

#include "skin/skin_font.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace morvex {

struct DeckTextSettingsRecord {
    int32_t Normal = 0;
    QString Font;
    int32_t FontHeight = 0;
    SkinFontStyles FontStyle = 0;
    bool BitmapFontEnabled = false;
};

// The colours the playlist list and the library grid share.
struct ListTextColours {
    int32_t Normal = 0;
    int32_t Current = 0;
    int32_t NormalBG = 0;
    int32_t SelectedBG = 0;
};

struct PlaylistTextSettingsRecord : ListTextColours {
    QString Font;
    int32_t FontHeight = 0;
    SkinFontStyles FontStyle = 0;
    int32_t ItemHeight = 0;
    bool BitmapEnabled = false;
};

struct DatabaseTextSettingsRecord : ListTextColours {
    int32_t Headers = 0;
    QString Font;
    int32_t FontHeight = 0;
    int32_t ItemHeight = 0;
};

extern DeckTextSettingsRecord DeckTextSettings;
extern PlaylistTextSettingsRecord PlaylistTextSettings;
extern DatabaseTextSettingsRecord DatabaseTextSettings;

// "#RRGGBB" (the first "#" wherever it stands) to 0x00BBGGRR; raises SkinConversionError for a
// text that is too short or not hexadecimal.
int32_t SkinTextColour(const QString& Text);
SkinFontStyles ParseFontStyle(const QString& Text);

void ReadDeckTextSettings(const QString& Folder, const QString& FileName, bool FromFolder);
void ReadPlaylistTextSettings(const QString& Folder, const QString& FileName, bool FromFolder);
void ReadDatabaseTextSettings(const QString& Folder, const QString& FileName, bool FromFolder);

// Font, colours and row height on the playlist list and the library grid, and the same font and
// colours on their windows.
void PutPlaylistTextSettings(QWidget* ListBox, QWidget* Window);
void PutDatabaseTextSettings(QWidget* Grid, QWidget* Window);

} // namespace morvex
