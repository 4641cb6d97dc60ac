// The kinds, names, markers and versions of the exchange documents.
#include "conventies.h"

#include "platform/codec.h"

#include <algorithm>
#include <optional>
#include <QStringDecoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace club::uitwisseling {

namespace {

struct SoortInfo {
    Soort soort;
    const char* naam;      // the file name's start
    const char* markering; // the tag form's marker name
    const char* code;      // the fixed-column header's code
};

constexpr SoortInfo Soorten[] = {
    {Soort::Leden, "Leden", "Tesmar Leden", "led"}, // not a table
    {Soort::Intern, "Intern", "Tesmar Intern", "int"},
    {Soort::Extern, "Extern", "Tesmar Extern", "ext"},
    {Soort::Financieel, "Financ", "Tesmar Financieel", "fin"},
};

const SoortInfo& Info(Soort soort)
{
    for (const SoortInfo& s : Soorten)
        if (s.soort == soort)
            return s;
    return Soorten[0];
}

} // namespace

QString BestandsNaam(Soort soort, int jaar)
{
    const int yy = ((jaar % 100) + 100) % 100;
    return QLatin1String(Info(soort).naam) + QStringLiteral("%1").arg(yy, 2, 10, QLatin1Char('0')) + QStringLiteral(".exp");
}

std::optional<BestandsAanduiding> HerkenBestandsNaam(QStringView pad)
{
    // The name without its folder; the extension is the last four characters (".exp").
    qsizetype schuine = pad.lastIndexOf(u'/');
    const QStringView naam = schuine >= 0 ? pad.mid(schuine + 1) : pad;
    if (naam.size() < 6)
        return std::nullopt;
    const QStringView cijfers = naam.mid(naam.size() - 6, 2);
    if (!cijfers[0].isDigit() || !cijfers[1].isDigit() || cijfers[0].unicode() > u'9' || cijfers[1].unicode() > u'9')
        return std::nullopt;
    const int yy = (cijfers[0].unicode() - u'0') * 10 + (cijfers[1].unicode() - u'0');
    const int jaar = yy >= 80 ? 1900 + yy : 2000 + yy;
    for (const SoortInfo& s : Soorten)
        if (naam.startsWith(QLatin1String(s.naam), Qt::CaseInsensitive))
            return BestandsAanduiding{s.soort, jaar};
    return std::nullopt;
}

QString Markering(Soort soort) { return QLatin1String(Info(soort).markering); }
QString Code(Soort soort) { return QLatin1String(Info(soort).code); }

namespace {

// The byte-order mark some editors put before a text saved in UTF-8.
constexpr char Utf8Bom[] = "\xEF\xBB\xBF";

bool MetBom(const QByteArray& bestand) { return bestand.startsWith(QByteArrayView(Utf8Bom, 3)); }

// Whether every byte is ASCII, which UTF-8 and the code page read alike. All bytes are looked at, without a
// branch for each, so that a file of megabytes is seen through at once.
bool IsAscii(QByteArrayView bestand)
{
    unsigned char hoog = 0;
    for (const char c : bestand)
        hoog |= static_cast<unsigned char>(c);
    return hoog < 0x80;
}

// A file of ASCII alone as its text, made in the one pass that finds it ASCII (sixteen bytes at a time where the
// processor can); nothing for a file with another byte, seen at the first such byte.
std::optional<QString> AlsAscii(const QByteArray& bestand)
{
    const qsizetype n = bestand.size();
    QString tekst(n, Qt::Uninitialized);
    const auto* van = reinterpret_cast<const unsigned char*>(bestand.constData());
    auto* naar = reinterpret_cast<char16_t*>(tekst.data());
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i nul = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i zestien = _mm_loadu_si128(reinterpret_cast<const __m128i*>(van + i));
        if (_mm_movemask_epi8(zestien) != 0)
            return std::nullopt;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(naar + i), _mm_unpacklo_epi8(zestien, nul));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(naar + i + 8), _mm_unpackhi_epi8(zestien, nul));
    }
#endif
    for (; i < n; ++i) {
        if (van[i] >= 0x80)
            return std::nullopt;
        naar[i] = van[i];
    }
    return tekst;
}

} // namespace

Vorm VormVan(const QByteArray& bestand)
{
    const qsizetype begin = MetBom(bestand) ? 3 : 0;
    return bestand.size() > begin && bestand[begin] == '<' ? Vorm::Tag : Vorm::VasteKolommen;
}

bool IsUtf8(const QByteArray& bestand)
{
    if (MetBom(bestand))
        return true;
    // Only a text with characters beyond ASCII tells anything; one whose every byte above 0x7F stands in
    // a well-formed UTF-8 sequence is UTF-8 (a text in the code page with accented letters never is:
    // such a letter is one byte, never followed by the continuation bytes UTF-8 needs).
    if (IsAscii(bestand))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8.decode(bestand);
    return !utf8.hasError();
}

namespace {

std::optional<int> Geheel(QStringView t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

VersieVergelijking Vergelijk(int bestand, int programma)
{
    return bestand > programma ? VersieVergelijking::Nieuwer
           : bestand < programma ? VersieVergelijking::Ouder
                                 : VersieVergelijking::Gelijk;
}

} // namespace

TagVersieInfo LeesTagVersie(QStringView major, QStringView minor, QStringView fix)
{
    // Versions stay far below the range of int; a hostile file with a huge number counts as unreadable.
    auto begrensd = [](std::optional<int> v) { return v && *v >= 0 && *v < 100000 ? v : std::nullopt; };
    const int ma = begrensd(Geheel(major)).value_or(53);
    const int mi = begrensd(Geheel(minor)).value_or(0);
    const int fi = begrensd(Geheel(fix)).value_or(0);
    TagVersieInfo uit;
    uit.versie = ma * 100 + mi * 10 + fi;
    uit.vergelijking = Vergelijk(ma * 100 + mi * 10, TagVersie);
    return uit;
}

VersieVergelijking VergelijkVasteVersie(int versie) { return Vergelijk(versie, VasteVersie); }

QByteArray NaarBestand(const QStringList& regels)
{
    qsizetype lengte = 0;
    for (const QString& r : regels)
        lengte += r.size() + 2;
    QByteArray uit;
    uit.reserve(lengte);
    for (const QString& r : regels) {
        // A line of characters that the code page holds under their own number (nearly every line) is
        // copied as it stands; any other goes through the converter.
        const bool eigenNummer = std::all_of(r.begin(), r.end(), [](QChar c) {
            const char16_t u = c.unicode();
            return u < 0x80 || (u >= 0xA0 && u <= 0xFF);
        });
        if (eigenNummer) {
            const qsizetype begin = uit.size();
            uit.resize(begin + r.size());
            char* d = uit.data() + begin;
            for (const QChar c : r)
                *d++ = char(c.unicode());
        } else {
            uit += encodeCp1252(r);
        }
        uit += "\r\n";
    }
    return uit;
}

namespace {

// What follows the last character that is no white space: false at that character, true at a line end.
std::optional<bool> RegeleindeNa(char16_t c)
{
    if (c == u'\n')
        return true;
    if (c != u' ' && c != u'\t' && c != u'\r')
        return false;
    return std::nullopt;
}

} // namespace

bool LaatsteRegelHeel(const QByteArray& bestand)
{
    for (qsizetype i = bestand.size() - 1; i >= 0; --i)
        if (const std::optional<bool> b = RegeleindeNa(char16_t(static_cast<unsigned char>(bestand[i]))))
            return *b;
    return true; // an empty file has no line to miss its end
}

bool IsLeeg(QByteArrayView bestand)
{
    if (bestand.startsWith(QByteArrayView(Utf8Bom, 3)))
        bestand = bestand.sliced(3);
    return std::all_of(bestand.begin(), bestand.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

bool IsLeeg(QStringView tekst)
{
    return std::all_of(tekst.begin(), tekst.end(), [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\ufeff';
    });
}

namespace {

// The length of the well-formed UTF-8 sequence at `i` and its character; 0 when the byte there begins
// none (a stray continuation byte, an overlong form, a surrogate, a sequence cut short).
int Utf8Reeks(QByteArrayView b, qsizetype i, char32_t& teken)
{
    const auto c = static_cast<unsigned char>(b[i]);
    int n = 0;
    char32_t kleinste = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 1, teken = c & 0x1F, kleinste = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 2, teken = c & 0x0F, kleinste = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 3, teken = c & 0x07, kleinste = 0x10000;
    } else {
        return 0;
    }
    if (i + n >= b.size())
        return 0;
    for (int k = 1; k <= n; ++k) {
        const auto v = static_cast<unsigned char>(b[i + k]);
        if ((v & 0xC0) != 0x80)
            return 0;
        teken = (teken << 6) | (v & 0x3F);
    }
    if (teken < kleinste || teken > 0x10FFFF || (teken >= 0xD800 && teken <= 0xDFFF))
        return 0;
    return n + 1;
}

} // namespace

int Utf8Reekslengte(QByteArrayView bestand, qsizetype i)
{
    char32_t teken = 0;
    return i >= 0 && i < bestand.size() ? Utf8Reeks(bestand, i, teken) : 0;
}

namespace {

// A text in UTF-8 in which a byte that stands in no well-formed sequence (one byte of the code page
// among UTF-8, as an editor may leave behind) is read by the code page, rather than turned into the
// replacement character U+FFFD.
QString Utf8MetCodepagina(QByteArrayView b)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = utf8.decode(b);
    if (!utf8.hasError())
        return tekst;
    QString uit;
    uit.reserve(b.size());
    for (qsizetype i = 0; i < b.size();) {
        char32_t teken = 0;
        if (static_cast<unsigned char>(b[i]) < 0x80) {
            uit += QLatin1Char(b[i]);
            ++i;
        } else if (const int n = Utf8Reeks(b, i, teken)) {
            if (QChar::requiresSurrogates(teken)) {
                uit += QChar(QChar::highSurrogate(teken));
                uit += QChar(QChar::lowSurrogate(teken));
            } else {
                uit += QChar(char16_t(teken));
            }
            i += n;
        } else {
            uit += decodeCp1252(b.sliced(i, 1));
            ++i;
        }
    }
    return uit;
}

} // namespace

QString UitBestand(const QByteArray& bestand)
{
    // Control characters stay where they are, so that the fixed columns keep their positions and a file
    // in another encoding (UTF-16, with a NUL in every other byte) does not read as a document; the
    // readers leave them out of every value they take (LeesItem, LeesKolom).
    // A file of ASCII alone (as nearly every document is) is its bytes as they stand, in either encoding.
    if (bestand.isEmpty())
        return QString::fromLatin1(bestand);
    if (std::optional<QString> ascii = AlsAscii(bestand))
        return std::move(*ascii);
    if (IsUtf8(bestand))
        return Utf8MetCodepagina(MetBom(bestand) ? QByteArrayView(bestand).sliced(3) : QByteArrayView(bestand));
    return decodeCp1252(bestand);
}

} // namespace club::uitwisseling
