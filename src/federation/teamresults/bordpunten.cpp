/*
 * Works out and formats the board points of a team match. NaToets turns a key press into a new
 * Uitslag without changing the old one, Tekst writes it out and Score derives the match score.
 * Values are doubles, so comparisons allow a margin of 1e-9.
 */
#include "bordpunten.h"

#include <cmath>

namespace club::teamuitslag {

namespace {

bool Heel(double v)
{
    return std::abs(v - std::round(v)) < 1e-9;
}

// Board values compared at the precision they are stored with.
bool Hoogstens(double a, double b)
{
    return a <= b + 1e-9;
}

} // namespace

bool BordpuntenDecimaal(const TJaargeg& j)
{
    return !Heel(j.PuntenWinstExtSpeler) || !Heel(j.PuntenRemiseExtSpeler) || !Heel(j.PuntenVerliesExtSpeler);
}

bool UitKeuzeNodig(const TJaargeg& j)
{
    // Game values 1, 0.5 and 0 give 1 - 1 = 0, so no away keys; 3, 1 and 0 give 2 - 3 = -1, so
    // they are needed.
    return std::abs(2 * (j.PuntenRemiseExtSpeler - j.PuntenVerliesExtSpeler) - (j.PuntenWinstExtSpeler - j.PuntenVerliesExtSpeler)) > 1e-9;
}

QString Waarde(double v, bool decimaal, QChar scheiding)
{
    if (!decimaal)
        return QString::number(std::llround(v)).rightJustified(2);
    // QString::number writes a point whatever the locale, so the separator is put in afterwards:
    // 4.5 becomes " 4,5".
    return QString::number(v, 'f', 1).replace(QLatin1Char('.'), scheiding).rightJustified(4);
}

QString Tekst(const Uitslag& u, bool decimaal, QChar scheiding, const QString& afgebrokenTeken)
{
    switch (u.soort) {
    case Soort::Geen:
        return {};
    case Soort::Afgebroken:
        return afgebrokenTeken;
    case Soort::Score:
        break;
    }
    return Waarde(u.thuis, decimaal, scheiding) + QStringLiteral(" - ") + Waarde(u.uit, decimaal, scheiding);
}

int Score(double eigen, double tegen)
{
    if (std::abs(eigen - tegen) < 1e-9)
        return 1;
    return eigen > tegen ? 2 : 0;
}

Uitslag NaToets(const Uitslag& u, Toets t, const Bordwaarden& b)
{
    const double stap = b.remise - b.verlies;
    const double remise = b.borden * b.remise;
    const double laag = b.borden * b.verlies;
    const double hoog = b.borden * b.winst;
    // Without a score the keys start from all boards drawn. With 8 boards at 1, 0.5 and 0 that is
    // 4 - 4, and ThuisOmhoog makes it 4.5 - 3.5.
    const Uitslag start = u.soort == Soort::Score ? u : Uitslag{Soort::Score, remise, remise};
    Uitslag n = start;
    switch (t) {
    case Toets::ThuisOmlaag:
        // Returns `u` and not `start`, so a refused key leaves an empty or adjourned result as it
        // was.
        if (stap <= 0 || !Hoogstens(laag + stap, start.thuis))
            return u;
        n.thuis -= stap;
        n.uit = hoog - n.thuis;
        return n;
    case Toets::ThuisOmhoog:
        if (stap <= 0 || !Hoogstens(start.thuis, hoog - stap))
            return u;
        n.thuis += stap;
        n.uit = hoog - n.thuis;
        return n;
    case Toets::UitOmlaag:
        if (stap <= 0 || !Hoogstens(laag + stap, start.uit))
            return u;
        n.uit -= stap;
        return n;
    case Toets::UitOmhoog:
        if (stap <= 0 || !Hoogstens(start.uit, hoog - stap))
            return u;
        n.uit += stap;
        return n;
    case Toets::Afgebroken:
        return b.afbrekenToegestaan ? Uitslag{Soort::Afgebroken} : Uitslag{Soort::Score, remise, remise};
    case Toets::GeenUitslag:
        return {};
    }
    return u;
}

} // namespace club::teamuitslag
