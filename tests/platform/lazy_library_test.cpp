// The lazily loaded library's template, on tables of the C library: filled once however many
// threads ask first, and unusable, without its start step, when anything is missing.
#include "platform/lazy_library_loading.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using namespace morvex;

// Declared only for its type: no library defines it.
extern "C" int morvex_function_no_library_has(void);

namespace {

enum Fault { NoFault, MissingFunction, MissingLibrary, FailingStart, FaultCount };

std::atomic<int> g_fills[FaultCount];
std::atomic<int> g_starts[FaultCount];

// One table type per fault: each is loaded once per process.
template <Fault fault>
struct Table {
    MORVEX_LIBRARY_FUNCTION(strlen)
    MORVEX_LIBRARY_FUNCTION(morvex_function_no_library_has)
};

template <Fault fault>
void FillTable(LibraryLookup& lookup, Table<fault>& table)
{
    ++g_fills[fault];
    lookup.Use(OpenSystemLibrary(fault == MissingLibrary ? "libmorvex-no-such-library.so.1" : "libc.so.6"));
    MORVEX_LOOK_UP(strlen)
    if (fault == MissingFunction)
        MORVEX_LOOK_UP(morvex_function_no_library_has)
}

template <Fault fault>
bool StartTable(const Table<fault>&)
{
    ++g_starts[fault];
    return fault != FailingStart;
}

template <Fault fault>
void ExpectUnusable(int starts)
{
    EXPECT_FALSE(LazyLibrary<Table<fault>>::Load()) << fault;
    EXPECT_FALSE(LazyLibrary<Table<fault>>::Loaded()) << fault;
    EXPECT_EQ(g_starts[fault], starts) << fault;
}

} // namespace

TEST(LazyLibrary, LoadsOnceForAllThreadsAndOnlyWhenAsked)
{
    using Library = LazyLibrary<Table<NoFault>>;
    EXPECT_FALSE(Library::Loaded());
    EXPECT_EQ(g_fills[NoFault], 0);
    std::vector<std::thread> threads;
    std::atomic<int> loaded{0};
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&loaded] { loaded += Library::Load() ? 1 : 0; });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(loaded, 8);
    EXPECT_EQ(g_fills[NoFault], 1);
    EXPECT_EQ(g_starts[NoFault], 1);
    EXPECT_TRUE(Library::Loaded());
    EXPECT_EQ(Library::Functions().strlen("morvex"), 6u);
}

TEST(LazyLibrary, MissingPartsOrAFailedStartLeaveItUnusable)
{
    // Nothing is started on an incomplete table.
    ExpectUnusable<MissingFunction>(0);
    ExpectUnusable<MissingLibrary>(0);
    ExpectUnusable<FailingStart>(1);
}
