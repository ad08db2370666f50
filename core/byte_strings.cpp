// Byte-keeping UTF-8 decoding and encoding; see byte_strings.h.
#include "core/byte_strings.h"

#include <algorithm>
#include <sys/stat.h>

namespace morvex {

namespace {

// Each byte that is no part of valid UTF-8 becomes one of the lone low surrogates U+DC80..U+DCFF,
// which valid text never decodes to, so BytesFromString can return the byte; byte 0xE9 becomes
// U+DCE9.
constexpr char16_t kEscapeBase = 0xDC00; // + a byte 0x80..0xFF

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `p` (at most `left` bytes) and its code point;
// 0 when it is not valid: overlong forms, surrogates and values above U+10FFFF are invalid.
int ValidSequence(const unsigned char* p, qsizetype left, char32_t& code)
{
    const unsigned char c = p[0];
    int length;
    char32_t minimum;
    // The lead byte sets the length; 0xC0 and 0xC1 could only begin overlong two-byte forms, and
    // 0xF5 and above only values past U+10FFFF, so they fail here.
    if (c < 0x80) {
        code = c;
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        length = 2, minimum = 0x80, code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3, minimum = 0x800, code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4, minimum = 0x10000, code = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes counts as invalid, and its lead byte is escaped.
    if (left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!IsContinuation(p[i]))
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    // E0 80 80 decodes to 0, under the 0x800 minimum, so it is rejected as overlong; ED A0 80
    // decodes to 0xD800, a surrogate, and is rejected too.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

void AppendUtf8(QByteArray& out, char32_t code)
{
    if (code < 0x80) {
        out.append(char(code));
    } else if (code < 0x800) {
        out.append(char(0xC0 | (code >> 6))).append(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.append(char(0xE0 | (code >> 12)))
            .append(char(0x80 | ((code >> 6) & 0x3F)))
            .append(char(0x80 | (code & 0x3F)));
    } else {
        out.append(char(0xF0 | (code >> 18)))
            .append(char(0x80 | ((code >> 12) & 0x3F)))
            .append(char(0x80 | ((code >> 6) & 0x3F)))
            .append(char(0x80 | (code & 0x3F)));
    }
}

} // namespace

QString StringFromBytes(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes); // the common case, at the library's speed
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    QString text;
    text.reserve(n);
    // An invalid byte is escaped alone and decoding resumes at the next byte, so the valid
    // sequences after a bad lead byte still decode normally.
    for (qsizetype i = 0; i < n;) {
        char32_t code = 0;
        const int length = ValidSequence(p + i, n - i, code);
        if (length == 0) {
            text.append(QChar(char16_t(kEscapeBase + p[i])));
            ++i;
            continue;
        }
        // Code points past U+FFFF need a UTF-16 pair: U+1F600 becomes D83D DE00.
        if (code >= 0x10000) {
            text.append(QChar(QChar::highSurrogate(code))).append(QChar(QChar::lowSurrogate(code)));
        } else {
            text.append(QChar(char16_t(code)));
        }
        i += length;
    }
    return text;
}

QByteArray BytesFromString(const QString& text)
{
    // Without surrogates the text holds no escaped bytes, so the library's encoder gives the same
    // bytes.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); }))
        return text.toUtf8();
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        // The pair test comes first, so a high surrogate followed by a low one gives the four-byte
        // character rather than an escaped byte.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            AppendUtf8(out, QChar::surrogateToUcs4(u, text[i + 1].unicode()));
            ++i;
        } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
            out.append(char(u - kEscapeBase));
        } else if (QChar::isSurrogate(u)) {
            AppendUtf8(out, 0xFFFD); // a lone surrogate of other origin has no bytes of its own
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

qint64 LocalFileSize(const QString& fileName)
{
    struct stat st;
    // stat follows symbolic links, so a link to a regular file gives that file's size; an empty
    // name, a failed stat or anything but a regular file gives -1.
    if (fileName.isEmpty() || ::stat(LocalFileName(fileName).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return st.st_size;
}

} // namespace morvex
