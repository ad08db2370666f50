/*
 * Input plug-in interface of the morvex4 audio player.
 *
 * An input plug-in lets the player read files that its audio layer does not understand:
 * playlists of foreign formats, archives whose members are played or converted, pictures
 * and compressed skins. It is a shared library named libvxinput_<name>.so, placed in the
 * "inputplugins" folder beside the player, that exports one function:
 *
 *     Tvxinput_plugin_structure *vxinput_Plugin_Interface(void);
 *
 * The returned structure, its information record, the format records and every text they
 * point to belong to the plug-in and must stay valid while the library is loaded.
 *
 * Every use of a plug-in is one session on the player's main thread:
 *     StartSession, then Open (and the player reads Data) or Save (after the player filled
 *     Data), then EndSession.
 * The player never frees what Data points to; EndSession is the plug-in's signal that it may.
 *
 * Native x86-64 form: fields keep the order below, pointers and procedures are native size,
 * texts are zero-terminated byte strings, procedures use the C calling convention. Texts are
 * UTF-8, but for file names, which are the bytes the file system has (a name written in another
 * encoding is not UTF-8): the player passes them on, and takes them back, unchanged.
 * This header is self-contained: plug-in authors need nothing else of the player.
 */
#ifndef VXINPUT_PLUGIN_H
#define VXINPUT_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Kinds of plug-in (Tvxinput_plugin_INFO.PluginType). */
enum {
    /* Audio streams: only its extensions are used (they enter the player's file types). */
    vxinput_KindStream = 0,
    /* Playlists: Open hands over a Tvxinput_stream of playlist item records; before Save
       the player writes the playlist's records into the stream Data points to. */
    vxinput_KindPlaylist = 1,
    /* Archives: Open(archive) hands over a Tvxinput_stream of playlist item records, one per
       member, whose file name is the member's name; Save(archive + "/" + member, folder)
       extracts that member into folder ("*" as the member extracts all of them). */
    vxinput_KindArchive = 2,
    /* Pictures: Open hands over a Tvxinput_image. */
    vxinput_KindImage = 3,
    /* Compressed skins: Open(archive), then Save(folder + "/" + archive's name, folder)
       unpacks the whole archive into folder. Name is the sub-folder of the skins folder
       where such skins lie. */
    vxinput_KindSkinArchive = 4
};

/* Result of a procedure that the plug-in does not support, and of any guarded call that the
   player had to skip or that faulted. */
#define vxinput_NotSupported 0xFFFF

/* Results of an archive plug-in's Save that tell the player why a member was not extracted;
   any other result but 0 is a failure the player gives no reason for. */
#define vxinput_MemberTooLarge 2 /* larger than the plug-in unpacks */
#define vxinput_MemberNoRoom 3   /* more than the target folder's free space allows */

/* Origins of Tvxinput_stream.Seek. */
enum { vxinput_SeekFromBeginning = 0, vxinput_SeekFromCurrent = 1, vxinput_SeekFromEnd = 2 };

/*
 * Playlist item record, as it lies in a stream (little-endian, no padding). A string is a
 * 32-bit signed byte length followed by exactly that many bytes, no terminator: UTF-8, or for
 * a file name its bytes as they are.
 *   six strings:  FullPathAndFilename, ArtistName, TitleName, AlbumName, Genre, Year
 *   85 bytes:     int32 CDIndex, StartPos, EndPos, PlaybackLength (seconds);
 *                 int64 FileSize; int32 FileDate, Pitch, Tempo, SampleRate, PreAmp;
 *                 int32 EQBands[10]; uint8 TagsRead (0 or 1)
 * An archive plug-in puts each member's name into FullPathAndFilename; the player ignores
 * the other fields of such records.
 * No string of a record may be longer than vxinput_ItemRecordMaxStringBytes: the player takes
 * a longer one for damage and reads no record from there on, so a plug-in leaves such a
 * record out.
 */
#define vxinput_ItemRecordFixedBytes 85
#define vxinput_ItemRecordMaxStringBytes 1048576

/*
 * A byte stream owned by the plug-in (kinds 1 and 2). Playlist item records follow one
 * another from position 0 to the stream's size. Every procedure receives Context.
 *   Size:  the stream's size in bytes.
 *   Seek:  moves the position; returns the new position, or -1 when it cannot.
 *   Read:  reads up to Count bytes at the position; returns the bytes read (0 at the end,
 *          -1 on an error) and advances the position by them.
 *   Write: writes Count bytes at the position (growing the stream); returns the bytes
 *          written or -1. May be 0 (null) for a stream that is only read.
 */
typedef struct Tvxinput_stream {
    void *Context;
    int64_t (*Size)(void *Context);
    int64_t (*Seek)(void *Context, int64_t Offset, int32_t Origin);
    int64_t (*Read)(void *Context, void *Buffer, int64_t Count);
    int64_t (*Write)(void *Context, const void *Buffer, int64_t Count);
} Tvxinput_stream;

/*
 * A raster picture owned by the plug-in (kind 3): Width x Height pixels, rows from the top,
 * no padding between rows, each pixel 0xAARRGGBB.
 */
typedef struct Tvxinput_image {
    int32_t Width;
    int32_t Height;
    const uint32_t *Pixels;
} Tvxinput_image;

/* One file format: shown in file dialogs as Description + " (*" + Extension + ")".
   Extension carries its leading dot and is compared without regard to letter case. */
typedef struct Tvxinput_plugin_Format_Record {
    const char *Description;
    const char *Extension;
} Tvxinput_plugin_Format_Record;

typedef const Tvxinput_plugin_Format_Record *Pvxinput_plugin_Format_RecordArray;

typedef struct Tvxinput_plugin_INFO {
    uint32_t Version;        /* shown in decimal */
    const char *Description; /* the plug-in's name as shown to the user */
    uint32_t PluginType;     /* one of the vxinput_Kind values */
    const char *Name;        /* short name; for kind 4 the skins sub-folder it reads */
    uint32_t FormatCount;
    Pvxinput_plugin_Format_RecordArray Formats;
} Tvxinput_plugin_INFO;

typedef int32_t (*Tvxinput_StartSessionProc)(void);
typedef int32_t (*Tvxinput_OpenProc)(const char *FileName);
typedef int32_t (*Tvxinput_SaveProc)(const char *FileName, const char *Folder);
typedef void (*Tvxinput_EndSessionProc)(void);

typedef struct Tvxinput_plugin_structure {
    uintptr_t HostWindow; /* written by the player: its main window's handle */
    void *LibInstance;    /* written by the player: the loader's handle of the library */
    void *Data;           /* Tvxinput_stream * or Tvxinput_image *, by kind */
    Tvxinput_plugin_INFO *Info;
    Tvxinput_StartSessionProc StartSession; /* result not examined */
    Tvxinput_OpenProc Open;                 /* 0 = success, Data then holds the result */
    Tvxinput_SaveProc Save;                 /* 0 = success, vxinput_NotSupported = cannot;
                                               an archive's also vxinput_MemberTooLarge or
                                               vxinput_MemberNoRoom */
    Tvxinput_EndSessionProc EndSession;
} Tvxinput_plugin_structure;

typedef Tvxinput_plugin_structure *Pvxinput_plugin_structure;

/* The exported entry point. */
typedef Tvxinput_plugin_structure *(*Tvxinput_Plugin_InterfaceProc)(void);
#define vxinput_EntryPointName "vxinput_Plugin_Interface"

#ifdef __cplusplus
}
#endif

#endif /* VXINPUT_PLUGIN_H */
