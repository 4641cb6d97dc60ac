// The kinds, names, markers and versions of the exchange documents.
#include "conventies.h"

#include "platform/codec.h"

#include <algorithm>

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

Vorm VormVan(const QByteArray& bestand)
{
    return !bestand.isEmpty() && bestand.front() == '<' ? Vorm::Tag : Vorm::VasteKolommen;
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

QString UitBestand(const QByteArray& bestand)
{
    // A NUL is no character of any text the program stores; as a blank it keeps the columns in place.
    QString tekst = decodeCp1252(bestand);
    tekst.replace(QChar(0), QLatin1Char(' '));
    return tekst;
}

} // namespace club::uitwisseling
