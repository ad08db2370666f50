// The order of a skin load and its fallbacks.
//
// Outline of LoadSkin:
//   1. mark the skin as not loaded; save the settings if the previous skin was complete; free its
//      pictures and readme
//   2. find the folder to read: unpack a compressed or archived skin into the (emptied) unpack
//      folder, or take the skin folder; any error here means the built-in skin, silently
//   3. without morvexskin.ini in that folder, tell the user and use the built-in skin's files
//   4. control table, text settings, pictures and ramps, readme, text-window cells
//   5. the windows reset their display state and lay themselves out
//   6. mark the skin as loaded, read the settings again and put them on the windows
//   7. empty the unpack folder and store the skin's name
#include "skin/skin_loader.h"

#include "core/call_hook.h"
#include "core/file_deletion.h"
#include "core/program_globals.h"
#include "core/program_paths.h"
#include "core/settings_records.h"
#include "core/settings_store.h"
#include "core/ui_service.h"
#include "skin/skin_bitmaps.h"
#include "skin/skin_control_table.h"
#include "skin/skin_description_file.h"
#include "skin/skin_painter.h"
#include "skin/skin_parameters.h"
#include "skin/skin_text_settings.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace morvex {

SkinType CurrentSkinType = VelmoraAudioPlayerSkinType;
QString SkinFolder;
QStringList ReadmeLines;

namespace {

const QString SkinIniName = QStringLiteral("morvexskin.ini");

bool IsUnpacked(SkinType type)
{
    return type == VelmoraAudioPlayerCompressedSkinType || type == AddonPluginSkinType;
}

// Unpacks an archived skin into the emptied unpack folder; a failed unpack leaves it empty.
void Unpack(const QString& skinName, SkinType type)
{
    const QString folder = SkinUnpackFolder();
    QDir().mkpath(folder);
    DeleteFolderFiles(folder);
    if (CallHook(SkinArchiveUnpacker(), skinName, type, folder))
        return;
    DeleteFolderFiles(folder);
    if (type == VelmoraAudioPlayerCompressedSkinType)
        ShowMessage(
            QStringLiteral("Velmora Audio Player detected an internal error. \rPlease try to LOAD the Skin again."));
}

void LoadPictures(bool fromFolder)
{
    const bool masked = SkinParameters.MORVEXSkin_UseMaskedSliderControls != 0;
    for (const SkinPictureInfo& info : SkinPictures) {
        QImage& picture = SkinBitmap(info.picture);
        if (info.sliderMask && !masked) {
            picture = QImage();
            continue;
        }
        LoadSkinBitmap(picture, SkinFolder, QString::fromLatin1(info.baseName) + QStringLiteral(".bmp"), fromFolder);
    }
    const SkinPicture masks[6] = {
        SkinPicture::Deck_BackgroundImageMask,     SkinPicture::Equalizer_BackgroundImageMask,
        SkinPicture::Playlist_BackgroundImageMask, SkinPicture::VisualsScreen_BackgroundImageMask,
        SkinPicture::DB_BackgroundImageMask,       SkinPicture::FullScreen_BackgroundImageMask};
    for (size_t i = 0; i < 6; ++i)
        SkinWindowMaskLoaded[i] = !SkinBitmap(masks[i]).isNull();
    BuildEffectColourRamps();
    PrepareSkinPaintPictures();
}

void ReadSkinFiles(bool fromFolder)
{
    LoadSkinControlTable(SkinFolder, SkinIniName, fromFolder, CurrentSkinType);

    ReadDeckTextSettings(SkinFolder, QStringLiteral("Deck_Text.ini"), fromFolder);
    ReadPlaylistTextSettings(SkinFolder, QStringLiteral("Playlist_Text.ini"), fromFolder);
    ReadDatabaseTextSettings(SkinFolder, QStringLiteral("DB_Text.ini"), fromFolder);
    CallHook(SkinLoaderHooks().putTextSettings);

    LoadPictures(fromFolder);
    LoadSkinTextFile(ReadmeLines, SkinFolder, QStringLiteral("readme.txt"), fromFolder);

    // The artist and title windows get as many cells as the small font's glyphs fit in them.
    const int32_t glyphWidth = SkinControlTable[DeckForm_FontSmall].Width;
    SkinParameters.DeckForm_SongArtistWindowMaxChars = SkinControlTable[DeckForm_SongArtistWindow].Width / glyphWidth;
    SkinParameters.DeckForm_SongTitleWindowMaxChars = SkinControlTable[DeckForm_SongTitleWindow].Width / glyphWidth;
}

} // namespace

void ChainPutTextSettings(std::function<void()> Step)
{
    std::function<void()> previous = SkinLoaderHooks().putTextSettings;
    SkinLoaderHooks().putTextSettings = [previous = std::move(previous), step = std::move(Step)] {
        if (previous)
            previous();
        step();
    };
}

SkinLoadHooks& SkinLoaderHooks()
{
    static SkinLoadHooks hooks;
    return hooks;
}

SkinUnpacker& SkinArchiveUnpacker()
{
    static SkinUnpacker unpacker;
    return unpacker;
}

QString SkinUnpackFolder()
{
    return ProgramFolder() + QStringLiteral("tempunzipped/skins/");
}

void LoadSkin(const QString& SkinName, QString& LoadedName)
{
    const bool previousSkinComplete = SkinLoaded;
    SkinLoaded = false;
    if (previousSkinComplete)
        CallHook(SkinLoaderHooks().saveAllSettings);
    FreeSkinBitmaps();
    ReadmeLines.clear();

    QString name = SkinName;
    CurrentSkinType = GetSkinType(name);
    try {
        if (IsUnpacked(CurrentSkinType)) {
            Unpack(name, CurrentSkinType);
            SkinFolder = SkinUnpackFolder();
        } else if (name == DefaultSkinName) {
            SkinFolder = DefaultSkinName;
        } else {
            SkinFolder = QFileInfo(name).path() + u'/';
        }
    } catch (...) {
        name = DefaultSkinName;
        CurrentSkinType = GetSkinType(name);
        SkinFolder = DefaultSkinName;
    }

    bool fromFolder = false;
    if (SkinFolder != DefaultSkinName) {
        fromFolder = QFileInfo(SkinFolder + SkinIniName).isFile();
        if (!fromFolder)
            MessageDlg(QStringLiteral("The selected skin is CORRUPTED.\rPress OK to Load the Default Skin...."),
                       MessageIcon::Error, mbOk);
    }

    try {
        ReadSkinFiles(fromFolder);
        CallHook(SkinLoaderHooks().resetDeckDisplayState);
        CallHook(SkinLoaderHooks().layoutWindows);
    } catch (...) {
        if (IsUnpacked(CurrentSkinType))
            DeleteFolderFiles(SkinUnpackFolder());
        throw;
    }

    SkinLoaded = true;
    LoadDefaultSettingsFile();
    CallHook(SkinLoaderHooks().applySettingsToWindows);
    // The controls hold the stored values now, so the next settings collection is a real one.
    // The first load never made the call the collection skips (no skin was complete), and
    // until some load gets here there is nothing of the user's to save.
    FirstSkinLoadPending = false;
    CallHook(SkinLoaderHooks().invalidateWindows);

    if (IsUnpacked(CurrentSkinType))
        DeleteFolderFiles(SkinUnpackFolder());

    Options_SkinToBeLoaded.Value = fromFolder ? SkinPathToRelative(name) : DefaultSkinName;
    LoadedName = Options_SkinToBeLoaded.Value;
}

bool LoadSkinOrDefault(const QString& SkinName)
{
    QString loaded;
    try {
        LoadSkin(SkinName, loaded);
        return true;
    } catch (...) {
    }
    try {
        LoadSkin(DefaultSkinName, loaded);
        return true;
    } catch (...) {
    }
    return false;
}

} // namespace morvex
