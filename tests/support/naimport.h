// What the import tests compare after an import: a club's federation season to export (one poule of four
// teams after a round, the club's team with its boards), the rows the recalculations derive from a season
// (the federation's team standings, players' figures and games per club team; the internal standings), and
// the same rows recalculated once more on the season's records read afresh from the database.
#pragma once

#include "clubbouwer.h"

#include "app/records/recordtabellen.h"
#include "app/state/programma.h"
#include "competition/standings/herberekening.h"
#include "federation/players/herberekenen.h"
#include "federation/tabellen/bordspelers.h"
#include "federation/tabellen/teamregister.h"
#include "federation/tabellen/teamronden.h"
#include "federation/teamresults/teamsorteren.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace club::test::naimport {

// Season `jaar` (whose settings row exists) gets one poule of four teams of eight boards after round 1
// (21001 beat 21002 by 5.5 to 2.5, 21003 and 21004 drew 4 - 4, 21004 carries a penalty point) and one club
// team, 21001, whose first four boards members `lid` to `lid` + 3 of the season played, as the dialogs
// store them. A record of the season held in memory is to be read again.
inline void VulBondsSeizoen(db::Database& db, int jaar, int lid = 1)
{
    Selectie sel;
    sel.HuidigJaar = jaar;
    TClubTeamGeg teams;
    TJaargeg j;
    ASSERT_TRUE(j.Read(db, sel, teams));
    j.AantalPoules = 1;
    j.AantalTeams = 1;
    j.PuntenWinstTeams = 2;
    j.PuntenRemiseTeams = 1;
    j.PuntenVerliesTeams = 0;
    j.PuntenWinstExtSpeler = 1;
    j.PuntenRemiseExtSpeler = 0.5;
    j.PuntenVerliesExtSpeler = 0;
    j.Write(db, sel);
    // A row the records add starts without rounds; the second write stores them.
    TPoulegeg poules;
    poules.Gegevens[1] = {4, 8, QStringLiteral("1A"), 1, 1, 0};
    teams.Gegevens[1] = {.Poule = 1, .LaatstIngevoerdeBordRonde = 1, .TeamLeider = lid, .ClubTeamNummer = 21001};
    for (int keer = 0; keer < 2; ++keer) {
        ASSERT_TRUE(poules.Write(db, sel, 1, 0));
        ASSERT_TRUE(teams.Write(db, sel, 1, 0));
    }
    ClubBouwer b(db, jaar);
    b.bondsTeam(21001, QStringLiteral("Eigen 1")).bondsTeam(21002, QStringLiteral("Tegenstander"));
    b.bondsTeam(21003, QStringLiteral("Derde")).bondsTeam(21004, QStringLiteral("Vierde"));
    bond::WijzigBondsTeam(db, 21004, QStringLiteral("Vierde"), 1);
    const QDate datum(jaar, 10, 5);
    b.teamWedstrijd(1, 1, 21001, 21002, datum).teamWedstrijd(1, 1, 21003, 21004, datum);
    const auto uitslag = [&](int team, int tegen, const char* lokatie, int score, double bordpunten) {
        b.teamUitslag({team, 1, jaar, 1, tegen, QLatin1String(lokatie), false, false, score, bordpunten, datum});
    };
    uitslag(21001, 21002, "T", 2, 5.5);
    uitslag(21002, 21001, "U", 0, 2.5);
    uitslag(21003, 21004, "T", 1, 4);
    uitslag(21004, 21003, "U", 1, 4);
    for (int bord = 1; bord <= 4; ++bord) {
        b.bordUitslag({jaar, 1, 1, bord, lid + bord - 1, bord == 4 ? 1 : 2, bord % 2 ? QStringLiteral("W") : QStringLiteral("Z"), false, false,
                       1800, 0});
        b.bondsLid(lid + bord - 1, 1, 1);
    }
}

// The rows of the queries `vragen` (parameter :J the season), each as its columns and values, in order.
inline QString Rijen(db::Database& db, const QStringList& vragen, int jaar)
{
    QStringList rijen;
    for (const QString& vraag : vragen)
        for (const db::Row& r : db.query(vraag).bind(QStringLiteral("J"), jaar).all()) {
            QStringList velden;
            for (int i = 0; i < r.count(); ++i)
                velden << r.name(i) + QLatin1Char('=') + r.value(i).toString();
            rijen << velden.join(QLatin1Char(' '));
        }
    rijen.sort();
    return rijen.join(QLatin1Char('\n'));
}

// What the federation's recalculations wrote for season `jaar`.
inline QString BondsAfgeleid(db::Database& db, int jaar)
{
    return Rijen(db,
                 {QStringLiteral("SELECT 'stand', * FROM Afgtmgeg WHERE Jaar = :J"), QStringLiteral("SELECT 'speler', * FROM Afgelext WHERE Jaar = :J"),
                  QStringLiteral("SELECT 'per team', p.* FROM ParPTeam p JOIN LedenExt e ON e.Lidnummer = p.Lidnummer WHERE e.Jaar = :J"),
                  QStringLiteral("SELECT 'teams', Lidnummer, TeamBond, TeamClub FROM LedenExt WHERE Jaar = :J")},
                 jaar);
}

// What the internal standings hold for season `jaar`.
inline QString StandAfgeleid(db::Database& db, int jaar)
{
    return Rijen(db, {QStringLiteral("SELECT * FROM Afgelint WHERE Jaar = :J")}, jaar);
}

// The four records of season `jaar` as a start reads them.
struct VerseRecords {
    Selectie sel;
    TJaargeg jaar;
    TCompetitiegeg competities;
    TPoulegeg poules;
    TClubTeamGeg teams;

    VerseRecords(Programma& p, int seizoen) : sel(p.sel)
    {
        sel.HuidigJaar = seizoen;
        EXPECT_TRUE(jaar.Read(p.db, sel, teams));
        competities.Read(p.db, sel, std::min(jaar.AantalGroepen, TCompetitiegeg::MaxGroepen));
        poules.Read(p.db, sel, jaar.AantalPoules);
        teams.Read(p.db, sel, jaar.AantalTeams);
    }
};

// The federation's recalculations of season `jaar` once more, on its records as stored: the rows they
// derive. The season then owes none.
inline QString BondsVers(Programma& p, int jaar)
{
    VerseRecords r(p, jaar);
    Omgeving kern = Omgeving::Van(p);
    kern.sel = r.sel;
    EXPECT_TRUE(SorteerTeams(kern, r.jaar, r.poules));
    EXPECT_TRUE(bond::HerberekenBondsspelers(bond::BondsSpelersOmgeving{kern, r.jaar, r.teams}).has_value());
    return BondsAfgeleid(p.db, jaar);
}

// The internal standings of every competition of season `jaar` once more, on its records as stored.
inline QString StandVers(Programma& p, int jaar)
{
    VerseRecords r(p, jaar);
    StandOmgeving o{Omgeving::Van(p), r.jaar, r.competities};
    o.kern.sel = r.sel;
    for (int g = 1; g <= std::min(r.jaar.AantalGroepen, TCompetitiegeg::MaxGroepen); ++g) {
        r.competities.Gegevens[g].Sorteren = true;
        o.kern.sel.HuidigeGroep = g;
        o.kern.sel.HuidigeRonde = r.competities.Gegevens[g].LaatstIngevoerdeRonde;
        EXPECT_TRUE(SorteerCompetitieKern(o, g));
    }
    return StandAfgeleid(p.db, jaar);
}

// Every row the recalculations derive from season `jaar`: the internal standings and the federation's rows.
inline QString Afgeleid(db::Database& db, int jaar)
{
    return StandAfgeleid(db, jaar) + QLatin1Char('\n') + BondsAfgeleid(db, jaar);
}

// The same rows once more, every recalculation run on the season's records read afresh.
inline QString AfgeleidVers(Programma& p, int jaar)
{
    StandVers(p, jaar);
    BondsVers(p, jaar);
    return Afgeleid(p.db, jaar);
}

// Whether season `jaar` still owes a recalculation (a competition's or the federation's).
inline bool Verschuldigd(db::Database& db, int jaar)
{
    for (const recordtabellen::OpenstaandeHerberekening& h : recordtabellen::OpenstaandeHerberekeningen(db))
        if (h.jaar == jaar && (h.bondsspelers || h.bondsteams || !h.competities.empty()))
            return true;
    return false;
}

} // namespace club::test::naimport
