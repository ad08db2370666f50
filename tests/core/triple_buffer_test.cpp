// The triple buffer hands whole records from a writer thread to a reader thread: the reader
// never sees a record mixed from two publications, and never goes back to an older one.
#include "core/triple_buffer.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

using morvex::TripleBuffer;

namespace {
using Record = std::array<int, 64>;
}

TEST(TripleBuffer, ReaderSeesTheNewestWholeRecord)
{
    TripleBuffer<int> buffer(7);
    EXPECT_EQ(buffer.Read(), 7);
    buffer.Publish(1);
    buffer.Publish(2);
    EXPECT_EQ(buffer.Read(), 2);
    EXPECT_EQ(buffer.Read(), 2); // nothing newer: the same record again
    buffer.Publish(3);
    EXPECT_EQ(buffer.Read(), 3);
}

TEST(TripleBuffer, RecordsNeverTearBetweenThreads)
{
    TripleBuffer<Record> buffer;
    std::atomic<bool> done{false};
    constexpr int kPublications = 20000;
    std::thread writer([&] {
        for (int n = 1; n <= kPublications; ++n) {
            Record r;
            r.fill(n);
            buffer.Publish(r);
        }
        done = true;
    });
    int last = 0;
    bool torn = false;
    bool backwards = false;
    for (;;) {
        const bool finished = done.load();
        const Record& r = buffer.Read();
        for (int v : r)
            torn |= v != r[0];
        backwards |= r[0] < last;
        last = r[0];
        if (finished)
            break;
    }
    writer.join();
    EXPECT_FALSE(torn);
    EXPECT_FALSE(backwards);
    EXPECT_EQ(buffer.Read()[0], kPublications);
}
