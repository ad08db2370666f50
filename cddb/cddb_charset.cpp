// freedb character sets; see cddb_charset.h.
#include "cddb/cddb_charset.h"

#include <QStringDecoder>

namespace morvex {

bool CDDBUsesUtf8(int32_t ProtocolLevel)
{
    // Level 5 means ISO-8859-1, and levels 6 and up mean UTF-8.
    return ProtocolLevel >= 6;
}

QString CDDBCharsetName(int32_t ProtocolLevel)
{
    return CDDBUsesUtf8(ProtocolLevel) ? QStringLiteral("UTF-8") : QStringLiteral("ISO-8859-1");
}

QByteArray EncodeCDDBText(const QString& Text, int32_t ProtocolLevel)
{
    return CDDBUsesUtf8(ProtocolLevel) ? Text.toUtf8() : Text.toLatin1();
}

QString DecodeCDDBText(const QByteArray& Bytes, int32_t ProtocolLevel)
{
    return CDDBUsesUtf8(ProtocolLevel) ? QString::fromUtf8(Bytes) : QString::fromLatin1(Bytes);
}

QString DecodeLocalCDDBText(const QByteArray& Bytes)
{
    // The decoder is stateless, and hasError is read after decoding the whole array. A single
    // invalid sequence sends the entire file to ISO-8859-1, which maps every byte, so decoding
    // never fails.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(Bytes);
    return utf8.hasError() ? QString::fromLatin1(Bytes) : text;
}

} // namespace morvex
