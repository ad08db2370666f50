/* The C interface of the tempo module, libmorvex4tempo.so beside the player's library: it links
 * SoundTouch, which the layer then loads with the first tempo stream instead of with every start
 * (platform/bass/tempo_library.h). SoundTouch is a C++ library and cannot be called through a
 * table of looked-up functions; the module offers one SoundTouch object per handle through these
 * functions and exports nothing else. Samples are interleaved 32-bit floats; counts are frames.
 * A handle is driven from one thread at a time. */
#ifndef MORVEX_TEMPO_MODULE_H
#define MORVEX_TEMPO_MODULE_H

#include "platform/bass/modules/module_status.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Morvex4Tempo Morvex4Tempo;

/* A SoundTouch object for the rate and channels, with quick seeking. MORVEX4_MODULE_OK with
 * *tempo set (free it with morvex4_tempo_destroy); otherwise *tempo is NULL, for example when
 * SoundTouch refuses the channel count. */
int morvex4_tempo_create(uint32_t rate, uint32_t channels, Morvex4Tempo** tempo);
void morvex4_tempo_destroy(Morvex4Tempo* tempo);

/* Tempo change in per cent, pitch in semitones and playback rate (1 is the nominal rate), set
 * in this order. */
int morvex4_tempo_set(Morvex4Tempo* tempo, double tempoChange, double pitchSemiTones, double rate);
int morvex4_tempo_put(Morvex4Tempo* tempo, const float* samples, uint32_t frames);
/* Takes up to `frames` processed frames into `out`; *received says how many. */
int morvex4_tempo_receive(Morvex4Tempo* tempo, float* out, uint32_t frames, uint32_t* received);
/* Processes what is held back, for the end of the input. */
int morvex4_tempo_flush(Morvex4Tempo* tempo);
/* Drops everything held, for a seek. */
int morvex4_tempo_clear(Morvex4Tempo* tempo);
/* The processed frames ready to be taken. */
uint32_t morvex4_tempo_ready(const Morvex4Tempo* tempo);

#ifdef __cplusplus
}
#endif

#endif
