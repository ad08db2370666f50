// The loading behind LazyLibrary (lazy_library.h), included by a library's own file alone. That
// file says how its table is filled, in the table's namespace (where the loading finds it), and
// makes the loading there, once for the process:
//
//     void FillTable(LibraryLookup& lookup, ExampleFunctions& table)
//     {
//         lookup.Use(OpenSystemLibrary("libexample.so.1"));
//         MORVEX_EXAMPLE_FUNCTIONS(MORVEX_LOOK_UP)
//     }
//     ...
//     template class morvex::LazyLibrary<ExampleFunctions>;   // outside any namespace
//
// A table may also have `bool StartTable(const ExampleFunctions& table)` for what must follow
// the loading (a global initialisation): it runs once every function was found and says whether
// the library can be used after all. The table and the libraries' handles are kept until the
// process ends, so the libraries stay mapped.
#pragma once

#include "platform/lazy_library.h"
#include "platform/system_library.h"

#include <utility>
#include <vector>

namespace morvex {

// In a FillTable whose parameters are named `lookup` and `table`: finds the field `name` in the
// library handed to the lookup last.
#define MORVEX_LOOK_UP(name) lookup.Find(#name, table.name);

// Opens a table's libraries and finds its functions; remembers whether all were there.
class LibraryLookup {
public:
    // The library the functions looked up next come from; a null one (it could not be opened)
    // finds nothing. The handle is kept, so the library stays mapped.
    void Use(SystemLibrary library) { m_libraries.push_back(std::move(library)); }

    template <typename Function>
    void Find(const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(FindSystemLibraryFunction(m_libraries.back(), name, m_complete));
    }

    // Whether every library could be opened and every function looked up was found.
    bool Complete() const { return m_complete; }

private:
    std::vector<SystemLibrary> m_libraries;
    bool m_complete = true;
};

template <typename Table>
struct LazyLibrary<Table>::State {
    State()
    {
        FillTable(lookup, table);
        complete = lookup.Complete() && Started(table);
        s_loaded.store(complete, std::memory_order_release);
    }

    static bool Started(const Table& table)
    {
        if constexpr (requires { StartTable(table); })
            return StartTable(table);
        else
            return true;
    }

    LibraryLookup lookup;
    Table table;
    bool complete = false;
};

template <typename Table>
std::atomic<bool> LazyLibrary<Table>::s_loaded{false};

template <typename Table>
const typename LazyLibrary<Table>::State& LazyLibrary<Table>::Instance()
{
    static const State state;
    return state;
}

template <typename Table>
bool LazyLibrary<Table>::Load()
{
    return Instance().complete;
}

template <typename Table>
bool LazyLibrary<Table>::Loaded()
{
    return s_loaded.load(std::memory_order_acquire);
}

template <typename Table>
const Table& LazyLibrary<Table>::Functions()
{
    return Instance().table;
}

} // namespace morvex
