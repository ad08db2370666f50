// The tables of the player's own modules (tag_reader_library.h, tempo_library.h), filled on
// first use from the modules beside the player's library.
#include "platform/bass/tag_reader_library.h"
#include "platform/bass/tempo_library.h"

#include "platform/lazy_library_loading.h"
#include "platform/program_module.h"

namespace morvex::bass {

void FillTable(LibraryLookup& lookup, TagReaderFunctions& table)
{
    lookup.Use(OpenProgramModule("libmorvex4tags.so"));
    MORVEX_TAG_READER_FUNCTIONS(MORVEX_LOOK_UP)
}

void FillTable(LibraryLookup& lookup, TempoFunctions& table)
{
    lookup.Use(OpenProgramModule("libmorvex4tempo.so"));
    MORVEX_TEMPO_FUNCTIONS(MORVEX_LOOK_UP)
}

} // namespace morvex::bass

template class morvex::LazyLibrary<morvex::bass::TagReaderFunctions>;
template class morvex::LazyLibrary<morvex::bass::TempoFunctions>;
