// The fixture of the register tests: a database with the schema, a season with one team
// competition and one individual competition, and a scripted user.
#pragma once

#include "../seasons/seizoentest.h"
#include "clubbouwer.h"
#include "members/ledenomgeving.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace club::test {

constexpr int LedenJaar = 2024;

struct LedenDb : ::testing::Test {
    TempDb t;
    TAlgemeen alg;
    TJaargeg jaar;
    TCompetitiegeg comps;
    ScriptedUi ui;
    TekstTabel teksten{t.db};
    LedenOmgeving o{Omgeving{t.db, ui, teksten, Selectie{}, TProgramma::Schaken, FormatSettings{}, QDate(2024, 10, 15)},
                    alg, jaar, comps};
    Selectie& sel = o.kern.sel; // the selection the operations see
    ClubBouwer club{t.db, LedenJaar};

    LedenDb()
    {
        schema::CreateSchema(t.db);
        // Every message the register shows reads "msg h,m,s,p nr": a test sees which one it got.
        const int coordinaten[][4] = {{2, 5, 1, 0}, {2, 5, 1, 1}, {2, 5, 1, 2}, {2, 2, 1, 0}, {2, 2, 1, 1},
                                      {2, 2, 1, 2}, {2, 2, 1, 3}, {0, 0, 0, 1}};
        db::Transaction tr(t.db);
        for (const auto& c : coordinaten)
            for (int nr = 1; nr <= 150; ++nr)
                t.db.insertRow(QStringLiteral("Teksten"),
                               {{QStringLiteral("Taal"), sel.HuidigeTaal}, {QStringLiteral("Hoofdmenu"), c[0]},
                                {QStringLiteral("Menu"), c[1]}, {QStringLiteral("Submenu"), c[2]},
                                {QStringLiteral("Prog"), c[3]}, {QStringLiteral("SoortTekstItem"), 11},
                                {QStringLiteral("VolgNr"), nr},
                                {QStringLiteral("Tekst"), QStringLiteral("msg %1,%2,%3,%4 %5").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]).arg(nr)}});
        tr.commit();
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
        club.persoon({.nummer = nr, .voornaam = QStringLiteral("Jan"), .naam = naam, .bondsRating = rating});
    }
    void Lid(int lid, int persoon, int type = 0, bool opgezegd = false)
    {
        club.lid({.lidnr = lid, .spelernummer = persoon, .typeLid = type, .speeltIntern = true, .opgezegd = opgezegd});
    }
    int Aantal(const QString& sql, const db::Values& w = {}) { return t.db.scalar(sql, w).toInt(); }
};

} // namespace club::test
