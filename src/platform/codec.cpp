// Windows-1252 through Qt's converters (ICU), with a table of our own where they are missing.
#include "codec.h"

#include <QList>

#include <QStringDecoder>
#include <QStringEncoder>

namespace club {

namespace {

constexpr char Name[] = "windows-1252";

// 0x80..0x9F. The unassigned bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the control character
// of the same number, as the system's converter does, so that every byte survives a round trip.
constexpr char16_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

int encodeOne(uint c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i)
        if (High[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

namespace detail {

QString decodeCp1252Table(QByteArrayView bytes)
{
    QString s;
    s.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        s += QChar(u >= 0x80 && u < 0xA0 ? High[u - 0x80] : char16_t(u));
    }
    return s;
}

QByteArray encodeCp1252Table(QStringView text, bool* lossless)
{
    QByteArray out;
    out.reserve(text.size());
    bool all = true;
    for (const uint c : text.toUcs4()) {
        const int b = encodeOne(c);
        if (b < 0) {
            all = false;
            out += '?';
        } else {
            out += char(b);
        }
    }
    if (lossless)
        *lossless = all;
    return out;
}

} // namespace detail

QString decodeCp1252(QByteArrayView bytes)
{
    QStringDecoder decoder(Name);
    if (!decoder.isValid())
        return detail::decodeCp1252Table(bytes);
    return decoder.decode(bytes);
}

QByteArray encodeCp1252(QStringView text, bool* lossless)
{
    QStringEncoder encoder(Name);
    if (!encoder.isValid())
        return detail::encodeCp1252Table(text, lossless);
    QByteArray out = encoder.encode(text);
    if (!encoder.hasError()) {
        if (lossless)
            *lossless = true;
        return out;
    }
    // The converter's substitute is the control character SUB; Windows writes "?" instead, and
    // that is what the other side expects. Our table gives the same bytes for what it can encode.
    return detail::encodeCp1252Table(text, lossless);
}

} // namespace club
