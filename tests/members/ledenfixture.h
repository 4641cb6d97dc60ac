// A started program with a small register: persons with names that need escaping, members of the
// season of every kind, a tournament player, a provisional member and a cancelled one.
#pragma once

#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "app/lists/lijstomgeving.h"
#include "members/ledenomgeving.h"

#include <QDate>

namespace club::test {

struct Persoon {
    int nr;
    const char* voornaam;
    const char* voorvoegsel;
    const char* naam;
    QDate geboren;
    int beginJaar;
};

// The season the lists show, apart from the season the program started in: the goldens stay the
// same whatever year the tests run.
constexpr int LijstJaar = 2025;

// The register's context of the started program, as the register's dialogs build it.
inline LedenOmgeving RegisterVan(Programma& p)
{
    return LedenOmgeving{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens};
}

inline void VulRegister(Programma& p, int jaar = LijstJaar)
{
    p.sel.HuidigJaar = jaar;
    p.sel.BeginMaand = 9;
    p.Vandaag = QDate(2026, 3, 1);
    p.AlgemeneGegevens.LeeftijdSeniorenVanaf = 18;
    const Persoon personen[] = {
        {1, "Jan", "van", "Dam", QDate(1980, 5, 17), 2010},
        {2, "Zo\u00eb", "", "Jansen & Zn", QDate(2015, 2, 1), 2020},
        {3, "Piet", "", "<Bakker>", QDate(), 2019},
        {4, "Anna", "de", "Vries", QDate(2008, 3, 11), jaar},  // entered this season, no membership: her 18th birthday is ten days ahead
        {5, "Oud", "", "Lid", QDate(1950, 1, 1), 2000},       // no longer current
        {-1, "Kees", "", "Voorlopig", QDate(1990, 6, 6), 2024},
        {6, "Opge", "", "Zegd", QDate(1970, 7, 7), 2015},
        {7, "Tim", "", "\u00c9\u00e9n", QDate(2008, 2, 19), 2021}, // 18 ten days ago
    };
    ClubBouwer club(p.db, jaar);
    for (const Persoon& s : personen) {
        db::Values v{{"Adres", QStringLiteral("Straat %1").arg(s.nr)}, {"Postcode", QStringLiteral("3511 AB")},
                     {"Plaats", QStringLiteral("Utrecht")}, {"BeginJaar", s.beginJaar},
                     {"Email", QStringLiteral("p%1@club.nl").arg(s.nr)}};
        if (s.geboren.isValid())
            v.emplace_back(QStringLiteral("Geboortedatum"), s.geboren);
        club.persoon({.nummer = s.nr, .voornaam = QString::fromUtf8(s.voornaam), .naam = QString::fromUtf8(s.naam),
                      .voorvoegsel = QString::fromUtf8(s.voorvoegsel), .overige = v});
    }
    auto lid = [&](int lidnr, int speler, int soort, int type = 0, bool opgezegd = false) {
        club.lid({.lidnr = lidnr, .spelernummer = speler, .typeLid = type, .soortLid = soort, .speeltIntern = !opgezegd,
                  .opgezegd = opgezegd});
    };
    lid(1, 1, 0);
    lid(2, 2, 1);
    lid(10001, 3, 0, 1);
    lid(-1, -1, 3);
    lid(6, 6, 0, 0, true);
    lid(7, 7, 2);
}

} // namespace club::test
