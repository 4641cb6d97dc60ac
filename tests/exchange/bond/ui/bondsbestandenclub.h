// The federation files' dialogs' club: a started program with the member register on, two persons with
// federation numbers playing in the season's competition, a game in round 1, and the federation's files
// written into the program's temporary folder.
#pragma once

#include "algemeenhulp.h"
#include "clubbouwer.h"

#include <QFile>

namespace club::test {

inline void MaakBondsbestandenclub(AlgemeenOmgeving& o)
{
    Programma& p = *o.p;
    o.zetAlgemeen([](TAlgemeen& a) { a.Ledenregistratie = true; });
    ClubBouwer club(p.db, p.sel.HuidigJaar);
    club.persoon({1, QStringLiteral("Anna"), QStringLiteral("Bakker"), {}, {}, 1800,
                  {{QStringLiteral("Bondsnummer"), QStringLiteral("8000001")}, {QStringLiteral("Geslacht"), 2}}})
        .lid({1, {}, {}, 0, 0, true})
        .deelnemer({1, 1, true, 1, 1800})
        .persoon({2, QStringLiteral("Jan"), QStringLiteral("Vries"), {}, {}, 1700,
                  {{QStringLiteral("Bondsnummer"), QStringLiteral("8000002")}, {QStringLiteral("Geslacht"), 1}}})
        .lid({2, {}, {}, 0, 0, true})
        .deelnemer({2, 1, true, 2, 1700})
        .partij(1, 1, 1, 1, 2, 1)
        .rondeDatum(1, 1, QDate(2024, 9, 5));
    p.Competitiegegevens.Gegevens[1].LaatstIngevoerdeRonde = 1;
    p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, 1);
}

// Writes `tekst` (Windows-1252) as file `naam` in the program's folder and gives its path.
inline QString BondsBestand(AlgemeenOmgeving& o, const QString& naam, const QByteArray& tekst)
{
    const QString pad = o.dir.filePath(naam);
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    f.write(tekst);
    return pad;
}

inline const QByteArray LidBestand =
    "Relatienummer;VerenigingID;LidmaatschapTypeID;Achternaam;Tussenvoegsel;Voornaam;Voorletters;Geboren;Geslacht;x;y;"
    "KNSBRating\r\n"
    "8000001;123;1;Bakker;;Anna;A.;1990;V;;;1810\r\n"
    "8000010;123;1;Dijk;van;Piet;P.;1985;M;;;1650\r\n"
    "8000011;123;1;\xd6l\xe7" "er;;Emre;E.;1999;M;;;-\r\n";

} // namespace club::test
