/*
 * DSP plug-in interface of the morvex4 audio player.
 *
 * A DSP plug-in changes the sound of the song that plays: it receives every block of samples
 * of the playing channel and may change it in place. At most one DSP plug-in is active. It is
 * a shared library named libvxdsp_<name>.so, placed in the "dspplugins" folder beside the
 * player, that exports one function:
 *
 *     Tvxdsp_plugin_structure *vxdsp_Plugin_Interface(void);
 *
 * The returned structure and its information record belong to the plug-in and must stay valid
 * until the library is closed. The player writes HostWindow and LibInstance after the entry
 * point returns and never frees the structure.
 *
 * Order of calls: Init, then (when Init returned 0) Start; then any number of ChannelAttached,
 * Process, ChannelDetached and Configure; at the end Stop and Quit, after which the library is
 * closed. Process runs on the player's audio mixing thread: it must not block, allocate, do
 * file or network work or call back into the player. Every other procedure runs on the
 * player's main thread. The player never closes the library while Process is running.
 * A procedure slot may be 0 (null): the player then skips that call.
 *
 * Native x86-64 form: fields keep the order below, pointers and procedures are native size,
 * texts are zero-terminated UTF-8 byte strings, procedures use the C calling convention.
 * This header is self-contained: plug-in authors need nothing else of the player.
 */
#ifndef VXDSP_PLUGIN_H
#define VXDSP_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Tvxdsp_plugin_INFO {
    uint32_t Version;        /* shown in decimal as "Plugin Version :" */
    const char *Description; /* shown as "Plugin Name :" */
    uint32_t PluginType;     /* free for the plug-in; the player does not read it */
} Tvxdsp_plugin_INFO;

/* Folder: the plug-in folder with a trailing "/". Returns 0 on success; anything else makes
   the player close the library again. */
typedef int32_t (*Tvxdsp_InitProc)(const char *Folder);
/* Shows the plug-in's own settings. */
typedef void (*Tvxdsp_ConfigureProc)(void);
/* Changes Length bytes of samples at Buffer in place: 32-bit float samples (BytesPerSample is
   always 4), Channels interleaved, SampleRate in Hz. */
typedef void (*Tvxdsp_ProcessProc)(void *Buffer, uint32_t Length, uint32_t SampleRate, uint32_t Channels,
                                   uint32_t BytesPerSample);
/* The player has just put its DSP on this channel / taken it off again. */
typedef void (*Tvxdsp_ChannelProc)(uint32_t Channel);
typedef void (*Tvxdsp_NotifyProc)(void);

typedef struct Tvxdsp_plugin_structure {
    uintptr_t HostWindow; /* written by the player: its main window's handle */
    void *LibInstance;    /* written by the player: the loader's handle of the library */
    Tvxdsp_plugin_INFO *Info;
    Tvxdsp_InitProc Init;
    Tvxdsp_ConfigureProc Configure;
    Tvxdsp_ProcessProc Process;
    Tvxdsp_ChannelProc ChannelAttached;
    Tvxdsp_ChannelProc ChannelDetached;
    Tvxdsp_NotifyProc Quit;  /* last call before the library is closed */
    Tvxdsp_NotifyProc Stop;  /* first call when the plug-in is unloaded */
    Tvxdsp_NotifyProc Start; /* once, right after a successful Init */
} Tvxdsp_plugin_structure;

typedef Tvxdsp_plugin_structure *Pvxdsp_plugin_structure;

/* The exported entry point. */
typedef Tvxdsp_plugin_structure *(*Tvxdsp_Plugin_InterfaceProc)(void);
#define vxdsp_EntryPointName "vxdsp_Plugin_Interface"

#ifdef __cplusplus
}
#endif

#endif /* VXDSP_PLUGIN_H */
