// Reading and writing whole files in tests. Names reach the file system as the bytes they stand
// for (core/byte_strings.h), so a test can name a file that is not UTF-8.
#pragma once

#include "core/byte_strings.h"

#include <QByteArray>
#include <QFile> // for the tests that include it through this header
#include <QString>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>

namespace morvex::test {

struct TestFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path)
{
    std::unique_ptr<std::FILE, TestFileCloser> f(std::fopen(LocalFileName(path).constData(), "rb"));
    QByteArray bytes;
    if (!f)
        return bytes;
    char block[65536];
    for (size_t got; (got = std::fread(block, 1, sizeof block, f.get())) > 0;)
        bytes.append(block, qsizetype(got));
    return bytes;
}

// Replaces the file's content with `bytes`; the test fails when it cannot be opened.
inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    std::unique_ptr<std::FILE, TestFileCloser> f(std::fopen(LocalFileName(path).constData(), "wb"));
    ASSERT_TRUE(f);
    ASSERT_EQ(std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f.get()), size_t(bytes.size()));
}

} // namespace morvex::test
