// The tag reader module (modules/tag_reader_module.h), loaded with the first tag read instead of
// TagLib with the program (see platform/program_module.h): TagLib cost every start about two
// milliseconds of loading and relocation, while most starts read no tags. The layer calls the
// module through the table below.
#pragma once

#include "platform/bass/modules/tag_reader_module.h"
#include "platform/lazy_library.h"

namespace morvex::bass {

#define MORVEX_TAG_READER_FUNCTIONS(F) F(morvex4_tags_read) F(morvex4_tags_value) F(morvex4_tags_free)

struct TagReaderFunctions {
    MORVEX_TAG_READER_FUNCTIONS(MORVEX_LIBRARY_FUNCTION)
};

// Loads the module on the first call (from any thread; later calls only look). False when it or
// one of its functions is missing: then every file reads as one without tags.
inline bool LoadTagReader()
{
    return LazyLibrary<TagReaderFunctions>::Load();
}
// The table; only after LoadTagReader returned true.
inline const TagReaderFunctions& TagReader()
{
    return LazyLibrary<TagReaderFunctions>::Functions();
}

} // namespace morvex::bass
