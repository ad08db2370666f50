// The one shape of a library that the program loads on its first use instead of with the
// program (system libraries: system_library.h; the program's own modules: program_module.h).
// A library declares its table, a struct of pointers to the functions it calls (listed once as
// an X-macro, each field by MORVEX_LIBRARY_FUNCTION), and is reached through LazyLibrary of that
// table. The loading itself is compiled only into the library's own file
// (lazy_library_loading.h), which holds the process's one copy of the table: callers see this
// header alone.
#pragma once

#include <atomic>

namespace morvex {

// A field of a table: the pointer to the function `name`, typed by the function's declaration.
#define MORVEX_LIBRARY_FUNCTION(name) decltype(&::name) name = nullptr;

// The library whose functions `Table` holds, loaded once; defined in the library's own file.
template <typename Table>
class LazyLibrary {
public:
    // Loads on the first call, from any thread (a second caller waits for the first); later
    // calls only look. False when a library or a function is missing or the start failed.
    static bool Load();
    // Whether an earlier Load succeeded; never loads.
    static bool Loaded();
    // The table; only after Load returned true.
    static const Table& Functions();

private:
    struct State;
    static const State& Instance();
    static std::atomic<bool> s_loaded;
};

} // namespace morvex
