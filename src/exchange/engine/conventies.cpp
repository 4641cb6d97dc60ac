// The kinds, names, markers and versions of the exchange documents.
#include "conventies.h"

#include "platform/codec.h"

#include <algorithm>
#include <QStringDecoder>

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
    bool buitenAscii = false;
    for (const char c : bestand)
        if (static_cast<unsigned char>(c) >= 0x80) {
            buitenAscii = true;
            break;
        }
    if (!buitenAscii)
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

QString UitBestand(const QByteArray& bestand)
{
    // Control characters stay where they are, so that the fixed columns keep their positions and a file
    // in another encoding (UTF-16, with a NUL in every other byte) does not read as a document; the
    // readers leave them out of every value they take (LeesItem, LeesKolom).
    if (IsUtf8(bestand)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        return utf8.decode(MetBom(bestand) ? bestand.mid(3) : bestand);
    }
    return decodeCp1252(bestand);
}

} // namespace club::uitwisseling
