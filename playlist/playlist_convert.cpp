// Converting playlist rows; see playlist_convert.h.
#include "playlist/playlist_convert.h"

#include "playlist/playlist_cd_lookup.h"
#include "playlist/playlist_tag_reader.h"

#include "core/settings_records.h"
#include "core/ui_service.h"
#include "engine/audio_engine_interface.h"
#include "engine/encoder_list.h"
#include "engine/media_type.h"
#include "core/progress_dialog_forms.h"
#include "skin/song_title_templates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>

namespace morvex {

namespace {

// Track is always TitleCDIndex plus one: a row holding 3 is tagged "4", and a row holding 0 is
// tagged "1".
TMORVEX_AUDIOVIDEO_API_AudioFileTags TagsOfItem(const TPlayListBoxItem& Item)
{
    TMORVEX_AUDIOVIDEO_API_AudioFileTags tags;
    tags.Title = Item.TitleName;
    tags.Artist = Item.ArtistName;
    tags.Album = Item.AlbumName;
    tags.Genre = Item.TitleAlbumGenre;
    tags.Year = Item.TitleAlbumYear;
    tags.Track = QString::number(Item.TitleCDIndex + 1);
    return tags;
}

// What SourceOfItem chooses for one row; Unpacked marks a temporary copy that ConvertItem removes
// after the conversion.
struct ConversionSource {
    QString Source;
    QString OutputName;
    bool UseDestFolder = false;
    bool KeepSourceFolders = false;
    QString TextLabel;
    bool Unpacked = false;
};

// False makes ConvertItem skip the row with no message.
bool SourceOfItem(const TPlayListBoxItem& Item, ConversionSource& Out)
{
    const QString& path = Item.FullPathAndFilename;
    if (IsCDTrackPath(path)) {
        SongTitleFields fields{Item.TitleName,     Item.ArtistName, Item.AlbumName, Item.TitleAlbumYear,
                               Item.TitleAlbumGenre, path,          Item.TitleCDIndex};
        // OutputName starts empty and is filled by the title template below; both folder flags are
        // on.
        Out = {path, QString(), true, true, QStringLiteral("Source file: "), false};
        try {
            FormatTitleTemplate(fields, Options_CDTracksFormatting.Value, Out.OutputName);
        } catch (const TrackNumberError&) {
            return false;
        }
        return true;
    }
    if (GetMediaFileType(path) == MORVEX_AUDIOVIDEO_API_mtvxInputCOMPRESSEDFILES) {
        const QString file = UnpackMemberForTags(path);
        // An empty name from unpacking skips the row.
        if (file.isEmpty())
            return false;
        Out = {file, file, true, false, QStringLiteral("Source file: "), true};
        return true;
    }
    Out = {path, path, Options_EncoderConvertUseOutputDir.Value, false, QStringLiteral("Source File: "), false};
    return true;
}

void ConvertItem(const TPlayListBoxItem& Item, QWidget* Owner)
{
    ConversionSource source;
    if (!SourceOfItem(Item, source))
        return;
    const TMORVEX_AUDIOVIDEO_API_AudioFileTags tags = TagsOfItem(Item);
    // A "/" is appended even when the option already ends in one.
    const QString destFolder = Options_RecordingOutputDir.Value + QLatin1Char('/');
    const EncoderStructure* encoder = EncoderAt(Options_LastUsedEncoder.Value);
    {
        TProgressDialogEnhancedForm dialog(Owner);
        dialog.setWindowTitle(QStringLiteral("Converting File: "));
        dialog.ProgressBar1->setRange(0, 100);
        dialog.UpdateProgressDialogEnhanced(0, source.TextLabel, source.Source, QStringLiteral("Encoder : "),
                                            encoder ? encoder->EncName : QString(), QStringLiteral("Dest Dir : "),
                                            destFolder);
        dialog.show();
        MORVEX_AUDIOVIDEO_API_ConvertFile(source.Source, source.OutputName, destFolder, source.UseDestFolder,
                                          Options_LastUsedEncoder.Value, dialog.ProgressBar1,
                                          source.KeepSourceFolders, tags, dialog.Cancelled);
    }
    if (source.Unpacked) {
        QFile::remove(source.Source);
        // rmdir only removes an empty folder, so the folder stays if anything else is still in it.
        QDir().rmdir(QFileInfo(source.Source).path());
    }
}

} // namespace

void ConvertSelectedFile(const PlaylistModel& List, int Row, QWidget* Owner)
{
    // Any of these three checks failing gives the same message, and nothing is converted.
    if (Row < 0 || List.count() == 0 || !List.validRow(Row)) {
        ShowMessage(QStringLiteral("Please Select a CD Track"));
        return;
    }
    ConvertItem(List.item(Row), Owner);
}

void ConvertPlaylistRows(const PlaylistModel& List, const std::vector<int>& Rows, QWidget* Owner)
{
    // The rows' records are taken first: the list may change while the windows are up.
    std::vector<TPlayListBoxItem> items;
    // Invalid rows are dropped silently; the message comes only when no row is valid.
    for (const int row : Rows) {
        if (List.validRow(row))
            items.push_back(List.item(row));
    }
    if (items.empty()) {
        ShowMessage(QStringLiteral("Please Select a CD Track"));
        return;
    }
    // Each row gets its own dialog, and the next row starts only after the previous call returns.
    for (const TPlayListBoxItem& item : items)
        ConvertItem(item, Owner);
}

} // namespace morvex
