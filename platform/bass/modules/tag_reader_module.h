/* The C interface of the tag reader module, libmorvex4tags.so beside the player's library: it
 * links TagLib, which the layer then loads with the first tag it reads instead of with every
 * start (platform/bass/tag_reader_library.h). TagLib is a C++ library and cannot be called
 * through a table of looked-up functions; the module offers what the layer needs of it as
 * these functions and exports nothing else. */
#ifndef MORVEX_TAG_READER_MODULE_H
#define MORVEX_TAG_READER_MODULE_H

#include "platform/bass/modules/module_status.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Morvex4Tags Morvex4Tags;

/* Reads the tags of a local file (its name as the system spells it) through TagLib's property
 * map, taking in no more of the file than the layer's bound for tags (file_read_bounds.h) and
 * none of the pictures of a FLAC or Ogg stream (picture_free_view.h).
 * MORVEX4_MODULE_OK with *tags set, empty when the file cannot be opened or TagLib reads no tags
 * in it; otherwise *tags is NULL. */
int morvex4_tags_read(const char* fileName, Morvex4Tags** tags);

/* The first value of a property ("TITLE", "DATE") in UTF-8; "" when the file has none. The text
 * stays valid until the tags are freed. */
const char* morvex4_tags_value(const Morvex4Tags* tags, const char* property);

void morvex4_tags_free(Morvex4Tags* tags);

#ifdef __cplusplus
}
#endif

#endif
