/*
 * General plug-in interface of the morvex4 audio player.
 *
 * A general plug-in runs beside the player for the whole session (for example to offer an
 * outside control of its own). Every general plug-in found is loaded when the player starts
 * and stays loaded until it ends. It is a shared library named libvxgen_<name>.so, placed in
 * the "genplugins" folder beside the player, that exports one function:
 *
 *     Tvxgen_plugin_structure *vxgen_Plugin_Interface(void);
 *
 * The returned structure and its information record belong to the plug-in and must stay valid
 * until the library is closed. The player writes HostWindow and LibInstance after the entry
 * point returns and never frees the structure.
 *
 * Order of calls, all on the player's main thread: Init once after loading (a plug-in whose
 * Init fails stays loaded), Configure whenever the user asks for the plug-in's settings, and
 * Quit before the library is closed at the end. Plug-ins are told to quit in the reverse order
 * of their loading. A procedure slot may be 0 (null): the player then skips that call.
 *
 * Native x86-64 form: fields keep the order below, pointers and procedures are native size,
 * texts are zero-terminated UTF-8 byte strings, procedures use the C calling convention.
 * This header is self-contained: plug-in authors need nothing else of the player.
 */
#ifndef VXGEN_PLUGIN_H
#define VXGEN_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Tvxgen_plugin_INFO {
    uint32_t Version;        /* shown in decimal */
    const char *Description; /* the plug-in's name as shown to the user */
    uint32_t PluginType;     /* free for the plug-in; the player does not read it */
} Tvxgen_plugin_INFO;

/* Folder: the plug-in folder with a trailing "/". Returns 0 on success. */
typedef int32_t (*Tvxgen_InitProc)(const char *Folder);
typedef void (*Tvxgen_NotifyProc)(void);

typedef struct Tvxgen_plugin_structure {
    uintptr_t HostWindow; /* written by the player: its main window's handle */
    void *LibInstance;    /* written by the player: the loader's handle of the library */
    Tvxgen_plugin_INFO *Info;
    Tvxgen_InitProc Init;
    Tvxgen_NotifyProc Configure; /* shows the plug-in's own settings */
    Tvxgen_NotifyProc Quit;      /* last call before the library is closed */
} Tvxgen_plugin_structure;

typedef Tvxgen_plugin_structure *Pvxgen_plugin_structure;

/* The exported entry point. */
typedef Tvxgen_plugin_structure *(*Tvxgen_Plugin_InterfaceProc)(void);
#define vxgen_EntryPointName "vxgen_Plugin_Interface"

#ifdef __cplusplus
}
#endif

#endif /* VXGEN_PLUGIN_H */
