// The old club of the year's start: a Paradox database of the old program's version 6,0 with the
// season before, written with pxlib as the old program left it.
#include "clubjaar.h"

#include "paradoxschrijver.h"

namespace club::test {

using namespace paradoxtabel;

// Writes seven tables that together form one small club, each by a Schrijf call with the file, its
// columns (name, type, size) and its rows. The rows refer to each other by member number, group
// and year, so a number changed in one table has to change in the others. The &= does not stop at
// a failure: the later tables are still tried, and one failed table makes the result false.
bool SchrijfOudeClub(const QString& map, int jaar)
{
    bool goed = Schrijf(map + QStringLiteral("/Algemeen.db"), {{"DatabaseVersie", A, 4}, {"Maand", S, 2}, {"Voorplaat", A, 40}},
                        {{QStringLiteral("6,0"), 9, QString()}});
    goed &= Schrijf(map + QStringLiteral("/Jaargeg.db"), {{"Jaar", S, 2}, {"AantalGroepen", S, 2}}, {{jaar, 1}});
    goed &= Schrijf(map + QStringLiteral("/Groepgeg.db"),
                    {{"Jaar", S, 2}, {"Groep", S, 2}, {"GroepNaam", A, 40}, {"IndelenOp", S, 2}, {"PuntenWinst", N, 8},
                     {"LaatstIngevoerdeRonde", S, 2}, {"MaxAantalRonden", S, 2}},
                    {{jaar, 1, QStringLiteral("Interne competitie"), 2, 1.0, 1, 10}});
    // Person 2 has letters outside ASCII in his name, and persons 2 and 4 have an empty QVariant
    // as birth date, so the conversion meets both.
    goed &= Schrijf(map + QStringLiteral("/Spelers.db"),
                    {{"Spelernummer", S, 2}, {"Naam", A, 25}, {"Voornaam", A, 16}, {"Geboortedatum", D, 4}, {"Plaats", A, 25}},
                    {{1, QStringLiteral("Veteraan"), QStringLiteral("Karel"), QDate(1941, 3, 1), QStringLiteral("Zeist")},
                     {2, QString::fromUtf8("\u00c5str\u00f6m"), QStringLiteral("Ola"), QVariant(), QStringLiteral("Bunnik")},
                     {3, QStringLiteral("Oudgediende"), QStringLiteral("Wim"), QDate(1958, 11, 30), QString()},
                     {4, QStringLiteral("Stopper"), QStringLiteral("Greet"), QVariant(), QString()}});
    // Member and person numbers are equal here; only member 4 has the last flag, Opgezegd, set.
    goed &= Schrijf(map + QStringLiteral("/Leden.db"),
                    {{"Lidnummer", S, 2}, {"Spelernummer", S, 2}, {"Jaar", S, 2}, {"SoortLid", S, 2}, {"SpeeltIntern", L, 1},
                     {"SpeeltExtern", L, 1}, {"Opgezegd", L, 1}},
                    {{1, 1, jaar, 0, true, false, false}, {2, 2, jaar, 0, true, false, false}, {3, 3, jaar, 0, true, false, false},
                     {4, 4, jaar, 0, true, false, true}});
    goed &= Schrijf(map + QStringLiteral("/LedenGrp.db"), {{"Lidnummer", S, 2}, {"Groep", S, 2}, {"Jaar", S, 2}, {"StartPunten", N, 8}},
                    {{1, 1, jaar, 0.0}, {2, 1, jaar, 0.0}, {3, 1, jaar, 0.0}, {4, 1, jaar, 0.0}});
    // A game takes two rows, one from each side: member 1 scores 2 with W against member 2, who
    // has 0 with Z. Members 3 and 4 both score 1, a draw.
    goed &= Schrijf(map + QStringLiteral("/RndUitsl.db"),
                    {{"Lidnummer", S, 2}, {"Groep", S, 2}, {"Ronde", S, 2}, {"Jaar", S, 2}, {"LidnummerTegenstander", S, 2},
                     {"Score", S, 2}, {"WedstrijdType", S, 2}, {"Afgebroken", L, 1}, {"Kleur", A, 1}},
                    {{1, 1, 1, jaar, 2, 2, 0, false, QStringLiteral("W")}, {2, 1, 1, jaar, 1, 0, 0, false, QStringLiteral("Z")},
                     {3, 1, 1, jaar, 4, 1, 0, false, QStringLiteral("W")}, {4, 1, 1, jaar, 3, 1, 0, false, QStringLiteral("Z")}});
    return goed;
}

} // namespace club::test
