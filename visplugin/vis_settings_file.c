/* The plug-in's one setting in the ini file the player shares between all visualisation
 * plug-ins: "lastusedeffect" in section "morvexallinone". The file belongs to every plug-in, so
 * a write changes only that line (or adds it, or the section) and keeps every other byte; it is
 * written to a temporary file beside it and renamed into place, so a failed write never leaves
 * a damaged file. Sections and keys compare without letter case, blanks around keys and values
 * are ignored, integers are decimal or "$"/"0x" hexadecimal, as in the player's own ini files. */
#define _GNU_SOURCE
#include "visplugin/morvexallinone_private.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

static const char SectionName[] = "morvexallinone";
static const char KeyName[] = "lastusedeffect";

/* A shared ini file larger than this is not a settings file; it reads as missing. */
enum { MaxIniBytes = 4 * 1024 * 1024 };

typedef struct Text {
    char *Bytes;
    size_t Length;
} Text;

/* Whole file, or Bytes 0 when it cannot be read. */
static Text ReadWholeFile(const char *FileName)
{
    Text text = {0, 0};
    FILE *file = fopen(FileName, "rb");
    if (!file)
        return text;
    char *bytes = malloc(MaxIniBytes + 1);
    if (bytes) {
        size_t length = fread(bytes, 1, MaxIniBytes + 1, file);
        if (!ferror(file) && length <= MaxIniBytes) {
            text.Bytes = bytes;
            text.Length = length;
        } else {
            free(bytes);
        }
    }
    fclose(file);
    return text;
}

static int IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

/* [Begin, End) trimmed of blanks (and a CR before the line end). */
static void Trim(const char **Begin, const char **End)
{
    while (*Begin < *End && (IsBlank(**Begin) || **Begin == '\r'))
        ++*Begin;
    while (*End > *Begin && (IsBlank((*End)[-1]) || (*End)[-1] == '\r'))
        --*End;
}

static int SameName(const char *Begin, const char *End, const char *Name)
{
    size_t length = strlen(Name);
    return (size_t)(End - Begin) == length && strncasecmp(Begin, Name, length) == 0;
}

/* Line kinds while walking the file. */
typedef struct LineInfo {
    const char *Begin; /* first byte of the line */
    const char *End;   /* the line's end, before "\n" */
    const char *Next;  /* first byte of the next line */
    int IsSection;     /* a "[name]" header */
    int IsOurSection;  /* ... and it is ours */
    int IsOurKey;      /* a "lastusedeffect=" line */
    const char *Value; /* the key line's value, trimmed */
    const char *ValueEnd;
} LineInfo;

static LineInfo ReadLine(const char *At, const char *TextEnd)
{
    LineInfo line;
    memset(&line, 0, sizeof line);
    line.Begin = At;
    const char *newline = memchr(At, '\n', (size_t)(TextEnd - At));
    line.End = newline ? newline : TextEnd;
    line.Next = newline ? newline + 1 : TextEnd;
    const char *b = line.Begin, *e = line.End;
    Trim(&b, &e);
    if (b < e && *b == '[') {
        const char *close = memchr(b, ']', (size_t)(e - b));
        if (close) {
            const char *nb = b + 1, *ne = close;
            Trim(&nb, &ne);
            line.IsSection = 1;
            line.IsOurSection = SameName(nb, ne, SectionName);
        }
        return line;
    }
    const char *equals = memchr(b, '=', (size_t)(e - b));
    if (equals) {
        const char *kb = b, *ke = equals;
        Trim(&kb, &ke);
        if (SameName(kb, ke, KeyName)) {
            line.IsOurKey = 1;
            line.Value = equals + 1;
            line.ValueEnd = e;
            Trim(&line.Value, &line.ValueEnd);
        }
    }
    return line;
}

/* The integer in [Begin, End): decimal with an optional sign, or "$"/"0x" hexadecimal;
   Default for anything else or a value outside 32 bits. */
static int32_t ParseInteger(const char *Begin, const char *End, int32_t Default)
{
    int negative = 0;
    int base = 10;
    if (Begin < End && (*Begin == '-' || *Begin == '+'))
        negative = *Begin++ == '-';
    if (Begin < End && *Begin == '$') {
        base = 16;
        ++Begin;
    } else if (End - Begin > 2 && Begin[0] == '0' && (Begin[1] == 'x' || Begin[1] == 'X')) {
        base = 16;
        Begin += 2;
    }
    if (Begin == End)
        return Default;
    int64_t value = 0;
    for (; Begin < End; ++Begin) {
        int digit;
        if (isdigit((unsigned char)*Begin))
            digit = *Begin - '0';
        else if (base == 16 && isxdigit((unsigned char)*Begin))
            digit = tolower((unsigned char)*Begin) - 'a' + 10;
        else
            return Default;
        value = value * base + digit;
        if (value > 0xFFFFFFFFLL)
            return Default;
    }
    if (negative)
        value = -value;
    if (base == 16 && !negative && value > 0x7FFFFFFF)
        value -= 0x100000000LL; /* "$FFFFFFFF" is -1, as the player reads it */
    if (value < INT32_MIN || value > INT32_MAX)
        return Default;
    return (int32_t)value;
}

int32_t ReadLastUsedEffect(const char *FileName, int32_t Default)
{
    if (!FileName)
        return Default;
    Text text = ReadWholeFile(FileName);
    if (!text.Bytes)
        return Default;
    int32_t result = Default;
    int inOurSection = 0;
    const char *end = text.Bytes + text.Length;
    for (const char *at = text.Bytes; at < end;) {
        LineInfo line = ReadLine(at, end);
        at = line.Next;
        if (line.IsSection)
            inOurSection = line.IsOurSection;
        else if (inOurSection && line.IsOurKey) {
            result = ParseInteger(line.Value, line.ValueEnd, Default);
            break;
        }
    }
    free(text.Bytes);
    return result;
}

/* Writes the parts to a temporary file beside FileName and renames it into place. */
static int ReplaceFile(const char *FileName, const char *const *Parts, const size_t *Lengths, int Count)
{
    size_t nameLength = strlen(FileName);
    char *temporary = malloc(nameLength + 32);
    if (!temporary)
        return 0;
    snprintf(temporary, nameLength + 32, "%s.tmp%ld", FileName, (long)getpid());
    FILE *file = fopen(temporary, "wb");
    int ok = file != 0;
    for (int i = 0; ok && i < Count; ++i)
        ok = Lengths[i] == 0 || fwrite(Parts[i], 1, Lengths[i], file) == Lengths[i];
    if (file && fclose(file) != 0)
        ok = 0;
    if (ok && rename(temporary, FileName) != 0)
        ok = 0;
    if (!ok && file)
        unlink(temporary);
    free(temporary);
    return ok;
}

int WriteLastUsedEffect(const char *FileName, int32_t Effect)
{
    if (!FileName)
        return 0;
    Text text = ReadWholeFile(FileName);
    if (!text.Bytes && access(FileName, F_OK) == 0)
        return 0; /* an existing file that cannot be read is never overwritten */
    const char *begin = text.Bytes ? text.Bytes : "";
    const char *end = begin + text.Length;
    const char *lineEnd = text.Length && memchr(begin, '\r', text.Length) ? "\r\n" : "\n";

    /* Where the new line goes: in place of our key's line, or after the last key line of our
       section, or (no section) at the end under a new header. */
    const char *replaceFrom = 0, *replaceTo = 0, *insertAt = 0;
    int inOurSection = 0;
    for (const char *at = begin; at < end;) {
        LineInfo line = ReadLine(at, end);
        at = line.Next;
        if (line.IsSection) {
            if (inOurSection)
                break;
            inOurSection = line.IsOurSection;
            if (inOurSection)
                insertAt = line.Next;
        } else if (inOurSection && line.IsOurKey) {
            replaceFrom = line.Begin;
            replaceTo = line.End;
            break;
        } else if (inOurSection && memchr(line.Begin, '=', (size_t)(line.End - line.Begin))) {
            insertAt = line.Next;
        }
    }

    char entry[64];
    snprintf(entry, sizeof entry, "%s=%d", KeyName, (int)Effect);
    int ok;
    if (replaceFrom) {
        const char *parts[] = {begin, entry, replaceTo};
        size_t lengths[] = {(size_t)(replaceFrom - begin), strlen(entry), (size_t)(end - replaceTo)};
        ok = ReplaceFile(FileName, parts, lengths, 3);
    } else {
        /* A section or a line at the very end of a file without a final line break needs one
           before the new text. */
        const char *at = insertAt ? insertAt : end;
        const char *gap = at > begin && at[-1] != '\n' ? lineEnd : "";
        char header[64] = "";
        if (!insertAt)
            snprintf(header, sizeof header, "%s[%s]%s", text.Length ? lineEnd : "", SectionName, lineEnd);
        const char *parts[] = {begin, gap, header, entry, lineEnd, at};
        size_t lengths[] = {(size_t)(at - begin), strlen(gap),     strlen(header),
                            strlen(entry),        strlen(lineEnd), (size_t)(end - at)};
        ok = ReplaceFile(FileName, parts, lengths, 6);
    }
    free(text.Bytes);
    return ok;
}
