// The tag reader module loaded on first use; see tag_reader_library.h.
#include "platform/bass/tag_reader_library.h"

#include "platform/program_module.h"

namespace morvex::bass {

namespace {

// Members initialise in order, so the module is open before the constructor looks up its
// functions.
struct LoadedTagReader {
    SystemLibrary library = OpenProgramModule("libmorvex4tags.so");
    TagReaderFunctions functions;
    bool complete = true;

    LoadedTagReader()
    {
#define MORVEX_FIND_IN_TAG_READER(name) FindSystemLibraryFunction(library, #name, functions.name, complete);
        // One lookup per name in MORVEX_TAG_READER_FUNCTIONS, each into the table field of the
        // same name.
        MORVEX_TAG_READER_FUNCTIONS(MORVEX_FIND_IN_TAG_READER)
#undef MORVEX_FIND_IN_TAG_READER
    }
};

const LoadedTagReader& Loaded()
{
    // Built once, on the first call; concurrent first calls wait for that construction.
    static const LoadedTagReader loaded;
    return loaded;
}

} // namespace

bool LoadTagReader()
{
    return Loaded().complete;
}

const TagReaderFunctions& TagReader()
{
    return Loaded().functions;
}

} // namespace morvex::bass
