// The club the federation files' tests work on: a season with a club competition (1) and an open
// tournament (2), the texts loaded, and the context the imports and the report take.
#pragma once

#include "clubbouwer.h"
#include "testsupport.h"

#include "app/state/programma.h"
#include "programmateksten.h"
#include "exchange/bond/bondsomgeving.h"

#include <QFile>

namespace club::test {

inline constexpr int BondsJaar = 2024;

struct BondsClub {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};

    BondsClub()
    {
        ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("bond.sqlite")));
        VulProgrammaTeksten(p.db);
        p.sel.HuidigJaar = BondsJaar;
        p.sel.HuidigeTaal = TaalNederlands;
        p.AlgemeneGegevens.Ledenregistratie = true;
        p.Jaargegevens.AantalGroepen = 2;
        ClubBouwer b(p.db, BondsJaar);
        b.seizoen(2)
            .competitie(1, CompetitieInstellingen(QStringLiteral("Interne")))
            .competitie(2, CompetitieInstellingen(QStringLiteral("Open"), PuntenSysteem::Zwitsers, IndelingsMethode::Ranglijst,
                                                  SoortCompetitie::OpenToernooi));
        p.Competitiegegevens.Read(p.db, p.sel, 2);
    }

    bondsbestand::BondsOmgeving om()
    {
        Omgeving k = Omgeving::Van(p);
        k.vandaag = QDate(2024, 10, 1);
        return {k, p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Clubgegevens};
    }

    // The database file's bytes, to show that a refused import left it as it was.
    QByteArray Bytes()
    {
        QFile f(p.db.path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

} // namespace club::test
