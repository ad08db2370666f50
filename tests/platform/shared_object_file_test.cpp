// The check of a library file before the loader maps it: a copy of a real shared object of
// this machine, whole, trimmed, cut and with its headers changed one field at a time.
#include "platform/shared_object_file.h"
#include "tests/support/test_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>
#include <gnu/libc-version.h>
#include <link.h>

#include <cstring>
#include <functional>

using namespace morvex;
using namespace morvex::test;

namespace {

// The C library's file, a shared object of this machine that every test program loads.
QByteArray RealSharedObject()
{
    Dl_info info{};
    // dladdr on the address of a function the C library exports gives the file that library was
    // loaded from; on failure the empty array makes the size assertion in the test fail instead.
    if (!dladdr(reinterpret_cast<void*>(&gnu_get_libc_version), &info) || !info.dli_fname)
        return {};
    return ReadAll(QString::fromLocal8Bit(info.dli_fname));
}

// Views the copy's bytes in place as this machine's ELF header, so a write through it edits that
// copy only; the bytes must hold at least a whole header.
ElfW(Ehdr) & Header(QByteArray& bytes)
{
    return *reinterpret_cast<ElfW(Ehdr)*>(bytes.data());
}

ElfW(Phdr) & LastLoadSegment(QByteArray& bytes)
{
    // The program headers start e_phoff bytes into the file; of its e_phnum entries, the loop
    // keeps the last one of type PT_LOAD.
    auto* segments = reinterpret_cast<ElfW(Phdr)*>(bytes.data() + Header(bytes).e_phoff);
    ElfW(Phdr)* last = nullptr;
    for (int i = 0; i < Header(bytes).e_phnum; ++i)
        if (segments[i].p_type == PT_LOAD)
            last = &segments[i];
    return *last;
}

TEST(SharedObjectFile, OnlyAWholeSharedObjectOfThisMachinePasses)
{
    const QByteArray real = RealSharedObject();
    ASSERT_GT(real.size(), qsizetype(sizeof(ElfW(Ehdr))));
    // LastLoadSegment needs a byte array it may change, so it reads a copy and real stays as read
    // for every case.
    QByteArray probe = real;
    const ElfW(Phdr)& lastLoad = LastLoadSegment(probe);
    // The file end of that segment is offset plus size in the file; with offset 0x1c0000 and size
    // 0x30000 it is 0x1f0000, so cutting there keeps every byte of the segment while one byte less
    // cuts into it.
    const qsizetype loadedEnd = qsizetype(lastLoad.p_offset + lastLoad.p_filesz);
    ASSERT_LT(loadedEnd, real.size()); // the section headers follow the segments

    // Each case starts from real, applies its change and says whether the check must accept it;
    // the class and byte-order cases swap the two values, as in ELFCLASS32 + ELFCLASS64 - 2 = 1.
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> change;
        bool passes;
    } cases[] = {
        {"whole", [](QByteArray&) {}, true},
        {"without what the loader does not map", [&](QByteArray& b) { b.truncate(loadedEnd); }, true},
        {"one byte short of its last segment", [&](QByteArray& b) { b.truncate(loadedEnd - 1); }, false},
        {"cut to half its size", [](QByteArray& b) { b.truncate(b.size() / 2); }, false},
        {"empty", [](QByteArray& b) { b.clear(); }, false},
        {"only the first bytes of the header", [](QByteArray& b) { b.truncate(16); }, false},
        {"a text", [](QByteArray& b) { b = "not a library\n"; }, false},
        {"another class",
         [](QByteArray& b) { Header(b).e_ident[EI_CLASS] = ELFCLASS32 + ELFCLASS64 - Header(b).e_ident[EI_CLASS]; },
         false},
        {"another byte order",
         [](QByteArray& b) { Header(b).e_ident[EI_DATA] = ELFDATA2LSB + ELFDATA2MSB - Header(b).e_ident[EI_DATA]; },
         false},
        {"another machine", [](QByteArray& b) { Header(b).e_machine = EM_NONE; }, false},
        {"a program, not a shared object", [](QByteArray& b) { Header(b).e_type = ET_EXEC; }, false},
        {"program headers past the end", [](QByteArray& b) { Header(b).e_phoff = ElfW(Off)(b.size()); }, false},
        {"program headers at an offset that wraps", [](QByteArray& b) { Header(b).e_phoff = ~ElfW(Off)(0) - 8; },
         false},
        {"an endless count of program headers", [](QByteArray& b) { Header(b).e_phnum = PN_XNUM; }, false},
        {"a segment reaching past the end", [](QByteArray& b) { LastLoadSegment(b).p_filesz = ElfW(Xword)(b.size()); },
         false},
        {"a segment whose end wraps", [](QByteArray& b) { LastLoadSegment(b).p_offset = ~ElfW(Off)(0) - 8; }, false},
    };
    // All cases overwrite one file in a temporary folder, which is removed with dir at the end of
    // the test.
    QTemporaryDir dir;
    const QString path = dir.filePath("libcopy.so");
    for (const Case& c : cases) {
        // The case's description is attached to every failure reported inside this iteration.
        SCOPED_TRACE(c.what);
        QByteArray bytes = real;
        c.change(bytes);
        WriteAll(path, bytes);
        EXPECT_EQ(IsLoadableSharedObject(path.toLocal8Bit().constData()), c.passes);
    }
    // A folder and a path with no file behind it are refused as well.
    EXPECT_FALSE(IsLoadableSharedObject(dir.path().toLocal8Bit().constData())); // a folder
    EXPECT_FALSE(IsLoadableSharedObject(dir.filePath("missing.so").toLocal8Bit().constData()));
}

} // namespace
