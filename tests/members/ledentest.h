// The fixture of the register tests: a database with the schema, a season with one team
// competition and one individual competition, and a scripted user.
#pragma once

#include "../seasons/seizoentest.h"
#include "members/ledenomgeving.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace club::test {

constexpr int LedenJaar = 2024;

struct LedenDb : ::testing::Test {
    TempDb t;
    Selectie sel;
    TAlgemeen alg;
    TJaargeg jaar;
    TCompetitiegeg comps;
    ScriptedUi ui;
    LedenOmgeving o{t.db, sel, alg, jaar, comps, false, ui,
                    [](int h, int m, int s, int p, int nr) { return QStringLiteral("msg %1,%2,%3,%4 %5").arg(h).arg(m).arg(s).arg(p).arg(nr); },
                    FormatSettings{}, QDate(2024, 10, 15)};

    LedenDb()
    {
        schema::CreateSchema(t.db);
        sel.HuidigJaar = LedenJaar;
        sel.HuidigeGroep = 1;
        alg.Ledenregistratie = true;
        jaar.AantalGroepen = 2;
        jaar.KontributieSenioren = db::Currency::fromDouble(100);
        jaar.KontributieJeugd = db::Currency::fromDouble(50);
        jaar.KontributieOverigeSpelers = db::Currency::fromDouble(25);
        comps.Gegevens[1].AantalBordenPerpartij = 4; // played by teams
        comps.Gegevens[2].AantalBordenPerpartij = 1;
    }

    void Persoon(int nr, const QString& naam = QStringLiteral("Jansen"), int rating = 0)
    {
        t.db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), nr},
                                                   {QStringLiteral("Voornaam"), QStringLiteral("Jan")},
                                                   {QStringLiteral("Naam"), naam},
                                                   {QStringLiteral("BondsRating"), rating}});
    }
    void Lid(int lid, int persoon, int type = 0, bool opgezegd = false)
    {
        t.db.insertRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), lid},
                                                 {QStringLiteral("Spelernummer"), persoon},
                                                 {QStringLiteral("Jaar"), LedenJaar},
                                                 {QStringLiteral("TypeLid"), type},
                                                 {QStringLiteral("SpeeltIntern"), true},
                                                 {QStringLiteral("Opgezegd"), opgezegd}});
    }
    int Aantal(const QString& sql, const db::Values& w = {}) { return t.db.scalar(sql, w).toInt(); }
};

} // namespace club::test
