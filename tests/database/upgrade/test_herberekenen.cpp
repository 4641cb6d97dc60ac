// A club's data in a database of every older version the upgrade starts from, upgraded and then
// recalculated: every competition recalculates without a message, whatever capitals the older
// program's steps gave the columns they added; and the upgrade of a database without texts fills
// its messages without a warning.
#include "app/records/clubteamgeg.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/texts/teksten.h"
#include "clubbouwer.h"
#include "competition/standings/herberekening.h"
#include "database/schema.h"
#include "database/upgrade/upgrade.h"
#include "oudedatabase.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

constexpr int ClubJaar = 2024;

// Today's club: a Keizer, an Alkmaar (barrier points from a rating value) and a Swiss competition of
// eight players each, two rounds played in each.
void BouwClub(db::Database& db, const QString& pad)
{
    ClubBouwer::NieuweDatabase(db, pad);
    ClubBouwer c(db, ClubJaar);
    c.samen([](ClubBouwer& c) {
        c.seizoen(3).spelers(8);
        const std::pair<const char*, PuntenSysteem> competities[] = {
            {"Keizer", PuntenSysteem::Keizer}, {"Alkmaar", PuntenSysteem::Alkmaar}, {"Zwitsers", PuntenSysteem::Zwitsers}};
        for (int g = 1; g <= 3; ++g) {
            TGroepgegRij r = CompetitieInstellingen(QString::fromLatin1(competities[g - 1].first), competities[g - 1].second);
            r.LaatstIngevoerdeRonde = 2;
            r.RatingWaardeBarrierePunten = 10;
            r.RatingWaardeBarriereFactor = 4;
            c.competitie(g, r);
            for (int lid = 1; lid <= 8; ++lid)
                c.deelnemer({.lidnr = lid, .groep = g, .speelt = true, .volgnummer = lid, .startRating = 1400 + 50 * lid,
                             .overige = {{QStringLiteral("RatingwaardeBarrierePunten"), 20 + lid},
                                         {QStringLiteral("StartWaarde"), 60 - lid}}});
            for (int ronde = 1; ronde <= 2; ++ronde)
                for (int bord = 1; bord <= 4; ++bord)
                    c.partij(g, ronde, bord, ronde == 1 ? bord : 9 - bord, ronde == 1 ? 9 - bord : bord, (bord + ronde) % 3);
        }
    });
}

} // namespace

TEST(UpgradeEnHerberekening, ElkeOudeVersieHerberekentZonderMelding)
{
    TempDb club;
    const QString clubPad = club.path(QStringLiteral("club.sqlite"));
    BouwClub(club.db, clubPad);
    club.db.close();

    for (int versie = upgrade::EersteStap - 1; versie < upgrade::LaatsteStap; ++versie) {
        SCOPED_TRACE(versie);
        TempDb t;
        MaakOudeDatabase(t.db, versie);
        KopieerNaarOudeDatabase(t.db, clubPad);
        if (versie >= 84)
            ASSERT_TRUE(t.db.describe(QStringLiteral("LedenGrp")).field(QStringLiteral("RatingWaardeBarrierePunten")));

        ScriptedUi ui;
        TekstTabel teksten{t.db};
        Omgeving o{t.db, ui, teksten};
        o.sel.HuidigJaar = ClubJaar;
        o.sel.HuidigeTaal = 1;
        {
            // The database has no texts: the upgrade's status line is empty, and fills in nothing.
            const Waarschuwingen w;
            const upgrade::Uitkomst u = upgrade::WerkDatabaseBij(o, {});
            ASSERT_TRUE(u.gelukt);
            EXPECT_TRUE(w.lijst().isEmpty()) << w.lijst().join(QLatin1Char('\n')).toStdString();
        }

        TClubTeamGeg teams;
        TJaargeg jaar;
        ASSERT_TRUE(jaar.Read(t.db, o.sel, teams));
        ASSERT_EQ(jaar.AantalGroepen, 3);
        TCompetitiegeg competities;
        competities.Read(t.db, o.sel, jaar.AantalGroepen);
        for (int g = 1; g <= jaar.AantalGroepen; ++g) {
            SCOPED_TRACE(g);
            competities.Gegevens[g].Sorteren = true;
            StandOmgeving so{o, jaar, competities};
            so.kern.sel.HuidigeGroep = g;
            so.kern.sel.HuidigeRonde = 2;
            EXPECT_TRUE(SorteerCompetitieKern(so, g));
            EXPECT_EQ(t.db.count(QStringLiteral("Afgelint"), {{QStringLiteral("Groep"), g}}), 8);
        }
        EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? std::string() : ui.messages.front().second.toStdString());
    }
}
