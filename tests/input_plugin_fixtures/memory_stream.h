/*
 * The in-memory record stream that the test input plug-ins hand to the player (kinds 1 and
 * 2): a growable byte buffer behind the Tvxinput_stream procedures, and helpers that append
 * playlist item records to it. Each plug-in includes it once.
 */
#ifndef VXTEST_MEMORY_STREAM_H
#define VXTEST_MEMORY_STREAM_H

#include "plugins/include/vxinput_plugin.h"

#include <stdlib.h>
#include <string.h>

#define MAYBE_UNUSED __attribute__((unused))

typedef struct {
    unsigned char *bytes;
    int64_t size, capacity, position;
} MemoryStream;

static MemoryStream g_memory;
static Tvxinput_stream g_stream;

static MAYBE_UNUSED int Reserve(MemoryStream *m, int64_t needed)
{
    if (needed <= m->capacity)
        return 1;
    int64_t capacity = m->capacity ? m->capacity * 2 : 1024;
    while (capacity < needed)
        capacity *= 2;
    unsigned char *grown = realloc(m->bytes, (size_t)capacity);
    if (!grown)
        return 0;
    m->bytes = grown;
    m->capacity = capacity;
    return 1;
}

static MAYBE_UNUSED int64_t StreamSize(void *context)
{
    return ((MemoryStream *)context)->size;
}

static MAYBE_UNUSED int64_t StreamSeek(void *context, int64_t offset, int32_t origin)
{
    MemoryStream *m = context;
    int64_t base = origin == vxinput_SeekFromCurrent ? m->position : origin == vxinput_SeekFromEnd ? m->size : 0;
    if (base + offset < 0)
        return -1;
    m->position = base + offset;
    return m->position;
}

static MAYBE_UNUSED int64_t StreamRead(void *context, void *buffer, int64_t count)
{
    MemoryStream *m = context;
    if (count < 0)
        return -1;
    int64_t left = m->size > m->position ? m->size - m->position : 0;
    if (count > left)
        count = left;
    if (count > 0)
        memcpy(buffer, m->bytes + m->position, (size_t)count);
    m->position += count;
    return count;
}

static MAYBE_UNUSED int64_t StreamWrite(void *context, const void *buffer, int64_t count)
{
    MemoryStream *m = context;
    if (count < 0 || !Reserve(m, m->position + count))
        return -1;
    if (m->position > m->size)
        memset(m->bytes + m->size, 0, (size_t)(m->position - m->size));
    memcpy(m->bytes + m->position, buffer, (size_t)count);
    m->position += count;
    if (m->position > m->size)
        m->size = m->position;
    return count;
}

static MAYBE_UNUSED void ResetStream(void)
{
    free(g_memory.bytes);
    memset(&g_memory, 0, sizeof g_memory);
}

static MAYBE_UNUSED int AppendBytes(const void *bytes, int64_t count)
{
    return StreamWrite(&g_memory, bytes, count) == count;
}

static MAYBE_UNUSED int AppendInt32(int32_t value)
{
    unsigned char b[4] = {(unsigned char)value, (unsigned char)(value >> 8), (unsigned char)(value >> 16),
                          (unsigned char)(value >> 24)};
    return AppendBytes(b, 4);
}

/* One playlist item record: the file name, five empty strings, the fixed part with the size
   in FileSize. */
static MAYBE_UNUSED int AppendItemRecord(const char *name, int64_t size)
{
    int32_t length = (int32_t)strlen(name);
    if (!AppendInt32(length) || !AppendBytes(name, length))
        return 0;
    for (int i = 0; i < 5; ++i)
        if (!AppendInt32(0))
            return 0;
    unsigned char fixed[vxinput_ItemRecordFixedBytes] = {0};
    for (int i = 0; i < 8; ++i)
        fixed[16 + i] = (unsigned char)((uint64_t)size >> (8 * i));
    return AppendBytes(fixed, sizeof fixed);
}

/* Hands the memory stream to the player through Data, positioned at its start. */
static MAYBE_UNUSED void ExposeStream(void **data)
{
    g_memory.position = 0;
    g_stream.Context = &g_memory;
    g_stream.Size = StreamSize;
    g_stream.Seek = StreamSeek;
    g_stream.Read = StreamRead;
    g_stream.Write = StreamWrite;
    *data = &g_stream;
}

/* A little-endian 32-bit number at the memory stream's position; 0 at the end. */
static MAYBE_UNUSED int ReadInt32(int32_t *value)
{
    unsigned char b[4];
    if (StreamRead(&g_memory, b, 4) != 4)
        return 0;
    *value = (int32_t)((uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24);
    return 1;
}

#endif /* VXTEST_MEMORY_STREAM_H */
