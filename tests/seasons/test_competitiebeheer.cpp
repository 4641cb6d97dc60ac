// Adding and deleting competitions: the copy of a model, the renumbering of every table that
// carries a competition, the limits, and a failure midway that leaves everything as it was.
#include "app/records/clubteamgeg.h"
#include "seasons/competitiebeheer.h"
#include "seizoentest.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

constexpr int Jaar = 2024;

// The functions under test change the records in memory and the rows in the database together. The
// fixture holds both sides, so a test can check each one and compare them.
struct Competities : ::testing::Test {
    TempDb t;
    Selectie sel;
    TJaargeg jaar;
    TCompetitiegeg comps;

    Competities()
    {
        schema::CreateSchema(t.db);
        sel.HuidigJaar = Jaar;
        sel.HuidigTeam = 1;
    }

    // A season of `aantal` competitions named "C1".., each with its own settings.
    void Seizoen(int aantal, int standaard = 1)
    {
        jaar.AantalGroepen = aantal;
        jaar.StandaardGroep = standaard;
        // The default competition is also the current one, so a test can see whether both follow
        // when competitions are renumbered.
        sel.HuidigeGroep = standaard;
        for (int i = 1; i <= aantal; ++i) {
            TGroepgegRij& r = comps.Gegevens[i];
            r.CompetitieNaam = QStringLiteral("C%1").arg(i);
            // A mark per competition, 31 for the first and 34 for the fourth, by which its row is
            // recognised after it has been given another number.
            r.MaxAantalRonden = 30 + i;
            r.AantalBordenPerpartij = 1;
        }
        ASSERT_TRUE(jaar.Write(t.db, sel));
        // With 0 as the last argument all the competitions are written; the deletion test relies
        // on finding each of their rows.
        ASSERT_TRUE(comps.Write(t.db, sel, aantal, 0));
    }

    TJaargeg OpgeslagenJaar()
    {
        TJaargeg j;
        // Read gets a copy of the selection and a record of its own for the teams, so reading back
        // cannot disturb the fixture.
        Selectie s = sel;
        TClubTeamGeg teams;
        EXPECT_TRUE(j.Read(t.db, s, teams));
        return j;
    }
};

} // namespace

TEST_F(Competities, AddedCompetitionCopiesTheModelWithItsOwnNameKindAndCounters)
{
    Seizoen(3);
    // A reference into the records, so the settings below go straight into competition 2 and are
    // saved with it before the addition.
    TGroepgegRij& model = comps.Gegevens[2];
    model.PuntenSysteem = int(PuntenSysteem::Keizer);
    // The three counters differ from 0 so that resetting them in the copy shows.
    model.LaatstIngevoerdeRonde = 5;
    model.LaatstIngedeeldeRonde = 6;
    model.LaatsteRondeNaarKNSB = 4;
    model.VerantwoordelijkVoorGroep = true;
    // The copy must turn this 0 into 1, while the model keeps its 0.
    model.AantalBordenPerpartij = 0;
    // An arbitrary value that nothing resets, to show that ordinary settings come along.
    model.HoogsteWaarde = 77;
    ASSERT_TRUE(comps.Write(t.db, sel, 3, 2));

    NieuweCompetitie n;
    n.model = 2;
    n.soort = SoortCompetitie::OpenToernooi;
    ASSERT_EQ(VoegCompetitieToe(t.db, sel, jaar, comps, n), CompetitieToevoegen::Toegevoegd);

    TGroepgegRij verwacht = model;
    // No name was given, so the new competition is called after its number, which is 4 after three
    // others.
    verwacht.CompetitieNaam = QStringLiteral("Competitie 4");
    verwacht.VerantwoordelijkVoorGroep = false;
    verwacht.LaatstIngevoerdeRonde = verwacht.LaatstIngedeeldeRonde = verwacht.LaatsteRondeNaarKNSB = 0;
    verwacht.Soortcompetitie = int(SoortCompetitie::OpenToernooi);
    verwacht.AantalBordenPerpartij = 1;
    verwacht.Sorteren = true;
    // The records are compared whole, so a field that is copied wrongly is found even when it is
    // not named above.
    EXPECT_EQ(comps.Gegevens[4], verwacht);
    EXPECT_EQ(jaar.AantalGroepen, 4);

    // What memory holds is what the database holds.
    TCompetitiegeg gelezen;
    EXPECT_TRUE(gelezen.Read(t.db, sel, 4));
    EXPECT_EQ(gelezen.Gegevens[4], verwacht);
    // The row in the database is compared with the record in memory: the model stays as it was
    // saved.
    EXPECT_EQ(gelezen.Gegevens[2], model);
    EXPECT_EQ(OpgeslagenJaar().AantalGroepen, 4);
}

// The test below runs twice, once without and once with the players of the model.
struct CompetitieSpelers : Competities, ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Overnemen, CompetitieSpelers, ::testing::Bool());

TEST_P(CompetitieSpelers, ThePlayersOfTheModelComeAlongOnlyWhenAsked)
{
    const bool overnemen = GetParam();
    {
        Seizoen(2);
        // Two players of the model, one with a standings row; a player of the other competition.
        VulRij(t.db, QStringLiteral("LedenGrp"), 11,
               {{QStringLiteral("Jaar"), Jaar}, {QStringLiteral("Groep"), 1}, {QStringLiteral("Speelt"), false},
                {QStringLiteral("LidVolgnummer"), 2}, {QStringLiteral("Subgroep"), QStringLiteral("B")}});
        // This player has no row in Afgelint, unlike player 11.
        VulRij(t.db, QStringLiteral("LedenGrp"), 12,
               {{QStringLiteral("Jaar"), Jaar}, {QStringLiteral("Groep"), 1}, {QStringLiteral("LidVolgnummer"), 1}});
        // Belongs to competition 2 and must not come along with the players of competition 1.
        VulRij(t.db, QStringLiteral("LedenGrp"), 13, {{QStringLiteral("Jaar"), Jaar}, {QStringLiteral("Groep"), 2}});
        // The two rankings differ so that the check at the end can tell which one was used.
        VulRij(t.db, QStringLiteral("Afgelint"), 11,
               {{QStringLiteral("Jaar"), Jaar}, {QStringLiteral("Groep"), 1}, {QStringLiteral("RangNummerIntern"), 7},
                {QStringLiteral("RangNummerIndelen"), 3}});

        NieuweCompetitie n;
        n.model = 1;
        n.spelersOvernemen = overnemen;
        ASSERT_EQ(VoegCompetitieToe(t.db, sel, jaar, comps, n), CompetitieToevoegen::Toegevoegd);

        // After two competitions the new one is number 3.
        const db::Values nieuw{{QStringLiteral("Jaar"), Jaar}, {QStringLiteral("Groep"), 3}};
        if (!overnemen) {
            EXPECT_EQ(t.db.count(QStringLiteral("LedenGrp"), nieuw), 0);
            EXPECT_EQ(t.db.count(QStringLiteral("Afgelint"), nieuw), 0);
            return;
        }
        // Players 11 and 12; player 13 of the other competition would make it three.
        EXPECT_EQ(t.db.count(QStringLiteral("LedenGrp"), nieuw), 2);
        const auto speler = t.db.findRow(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), 11}, {QStringLiteral("Groep"), 3}});
        ASSERT_TRUE(speler);
        // VulRij sets such a column to true unless told otherwise, so false can be traced to the
        // model's row.
        EXPECT_FALSE(speler->getBool(QStringLiteral("Speelt")));
        EXPECT_EQ(speler->getInt(QStringLiteral("StartRating")), 11);
        EXPECT_EQ(speler->getInt(QStringLiteral("LidVolgnummer")), 2);
        EXPECT_EQ(speler->getString(QStringLiteral("Subgroep")), QStringLiteral("B"));
        // VulRij put 11 in the whole-number columns of the model's row and 11.5 in its float
        // columns, so a 0 here means that the value was reset and not copied.
        for (const char* start : {"BeginPunten", "RondeVanStartPunten", "StartWaarde", "BarrierePunten", "StandaardAfwReden", "StartAfzeggingen",
                                  "StartRondeOneven", "BeginPuntenBeunder", "RatingwaardeBarrierePunten"}) {
            EXPECT_FALSE(speler->isNull(QString::fromLatin1(start))) << start << ": 0, not nothing";
            EXPECT_EQ(speler->getDouble(QString::fromLatin1(start)), 0) << start;
        }
        // Only the player with standings in the model has them in the new competition, ranked
        // for the pairing as in the model's standings.
        EXPECT_EQ(t.db.count(QStringLiteral("Afgelint"), nieuw), 1);
        const auto stand = t.db.findRow(QStringLiteral("Afgelint"), {{QStringLiteral("Lidnummer"), 11}, {QStringLiteral("Groep"), 3}});
        ASSERT_TRUE(stand);
        // The pairing rank of the new competition takes the model's internal rank 7, not its
        // pairing rank 3.
        EXPECT_EQ(stand->getInt(QStringLiteral("RangNummerIndelen")), 7);
        // 11 + 0.5, as VulRij fills a float column: the rest of the standings row is copied.
        EXPECT_DOUBLE_EQ(stand->getDouble(QStringLiteral("Percentage")), 11.5);
    }
}

TEST_F(Competities, TheNinetyNinthIsAddedAndAHundredthRefusedWithoutAnyChange)
{
    // One below the limit, so a single addition reaches it.
    Seizoen(98, 98);
    NieuweCompetitie n;
    n.model = 98;
    ASSERT_EQ(VoegCompetitieToe(t.db, sel, jaar, comps, n), CompetitieToevoegen::Toegevoegd);
    EXPECT_EQ(jaar.AantalGroepen, 99);

    // The whole database is compared and not just one table, so a partly made copy cannot go
    // unnoticed.
    const auto voor = AlleInhoud(t.db);
    const TCompetitiegeg compsVoor = comps;
    // Model 98 still exists, so only the limit can be the reason for this refusal.
    EXPECT_EQ(VoegCompetitieToe(t.db, sel, jaar, comps, n), CompetitieToevoegen::Vol);
    EXPECT_EQ(AlleInhoud(t.db), voor);
    EXPECT_EQ(comps, compsVoor);
    EXPECT_EQ(jaar.AantalGroepen, 99);

    for (const int model : {0, 100}) {
        // Brings the count back to 3, because at 99 the season would be full whatever the model.
        // Record 4 in memory is still filled from the earlier season, so a model is judged by the
        // count and not by whether its record is empty.
        Seizoen(3);
        // The two values tried are 0, just below the range, and 4, just above it.
        n.model = model == 100 ? 4 : 0;
        EXPECT_EQ(VoegCompetitieToe(t.db, sel, jaar, comps, n), CompetitieToevoegen::OngeldigModel);
    }
}

TEST_F(Competities, DeletingTwoOfFourRenumbersEveryCompetitionTableAndTouchesNothingElse)
{
    // The default and current competition is the last one, so deleting an earlier one must move
    // both down with it.
    Seizoen(4, 4);
    // A row per competition in every table that carries one, numbered 10 + competition, and rows
    // of competition 3 in another season, which must stay.
    for (const QString& tabel : CompetitieTabellen()) {
        // Groepgeg is passed over because Seizoen already wrote its rows for this year, marked 31
        // to 34.
        for (int g = 1; g <= 4; ++g)
            if (tabel != QLatin1String("Groepgeg"))
                VulRij(t.db, tabel, 10 + g, {{QStringLiteral("Jaar"), Jaar}, {QStringLiteral("Groep"), g}});
        // Same competition number in an earlier year: renumbering that forgets the season would
        // turn it into 2.
        VulRij(t.db, tabel, 33, {{QStringLiteral("Jaar"), 2023}, {QStringLiteral("Groep"), 3}});
    }
    // A member's number equal to the mark 12 of the deleted competition; this table carries no
    // competition and must come out the same.
    VulRij(t.db, QStringLiteral("Leden"), 12, {{QStringLiteral("Jaar"), Jaar}});
    const auto voor = AlleInhoud(t.db);

    ASSERT_EQ(VerwijderCompetitie(t.db, sel, jaar, comps, 2), CompetitieVerwijderen::Verwijderd);

    for (const QString& tabel : CompetitieTabellen()) {
        SCOPED_TRACE(tabel.toStdString());
        QStringList paren;
        // The first number of the row besides season and competition tells which row it is.
        QString merk = QStringLiteral("MaxAantalRonden");
        // VulRij puts the row's number in each Short column, so the first one that is not part of
        // season and competition identifies the row. The alias in the query lets all tables be
        // read in the same way.
        if (tabel != QLatin1String("Groepgeg"))
            for (const db::FieldDef& f : schema::Table(tabel)->fields)
                if (f.type == db::FieldType::Short && f.name != QLatin1String("Jaar") && f.name != QLatin1String("Groep")) {
                    merk = f.name;
                    break;
                }
        db::Query q = t.db.query(QStringLiteral("SELECT Groep, %1 AS merk FROM %2 WHERE Jaar = %3 ORDER BY Groep")
                                     .arg(merk, tabel).arg(Jaar));
        for (const db::Row& r : q.all())
            paren << QStringLiteral("%1:%2").arg(r.getInt(QStringLiteral("Groep"))).arg(r.getString(QStringLiteral("merk")));
        // Competition 2 with mark 32 is gone; the rows of 3 and 4 now stand under 2 and 3 with
        // their own marks 33 and 34. In the other tables the same goes for 12, 13 and 14.
        if (tabel == QLatin1String("Groepgeg"))
            EXPECT_EQ(paren, QStringList({"1:31", "2:33", "3:34"}));
        else
            EXPECT_EQ(paren, QStringList({"1:11", "2:13", "3:14"}));
        EXPECT_EQ(t.db.count(tabel, {{QStringLiteral("Jaar"), 2023}, {QStringLiteral("Groep"), 3}}), 1);
    }
    const auto na = AlleInhoud(t.db);
    for (const auto& [tabel, rijen] : voor) {
        // Jaargeg is left out of the comparison because the number of competitions and the default
        // in it do change.
        if (!CompetitieTabellen().contains(tabel, Qt::CaseInsensitive) && tabel != QLatin1String("Jaargeg")) {
            EXPECT_EQ(na.at(tabel), rijen) << qPrintable(tabel);
        }
    }

    EXPECT_EQ(comps.Gegevens[2].CompetitieNaam, QStringLiteral("C3"));
    EXPECT_EQ(comps.Gegevens[3].CompetitieNaam, QStringLiteral("C4"));
    // The place freed at the end goes back to an empty record, so the old C4 does not exist twice
    // in memory.
    EXPECT_EQ(comps.Gegevens[4], TGroepgegRij{});
    EXPECT_EQ(jaar.AantalGroepen, 3);
    // Still the competition once called C4, which is now number 3.
    EXPECT_EQ(jaar.StandaardGroep, 3);
    EXPECT_EQ(sel.HuidigeGroep, 3);
    EXPECT_EQ(OpgeslagenJaar().AantalGroepen, 3);
}

TEST_F(Competities, AFailureInTheLastTableLeavesTheDatabaseAndTheRecordsAsTheyWere)
{
    // With 3 as default, deleting 1 would make it 2; finding 3 afterwards means that the selection
    // was left alone.
    Seizoen(3, 3);
    for (const QString& tabel : CompetitieTabellen())
        for (int g = 1; g <= 3; ++g)
            if (tabel != QLatin1String("Groepgeg"))
                VulRij(t.db, tabel, 10 + g, {{QStringLiteral("Jaar"), Jaar}, {QStringLiteral("Groep"), g}});
    // SQLite runs the trigger for each row that is updated, which is why the tables are filled
    // first. By the last table the others have been dealt with, and ABORT undoes only the failing
    // statement, so their changes must be taken back by the deletion itself.
    t.db.exec(QStringLiteral("CREATE TRIGGER storing BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                  .arg(CompetitieTabellen().back()));
    const auto voor = AlleInhoud(t.db);
    const TCompetitiegeg compsVoor = comps;
    const TJaargeg jaarVoor = jaar;

    // The error reaches the caller; it is not turned into one of the outcomes of
    // CompetitieVerwijderen.
    EXPECT_THROW(VerwijderCompetitie(t.db, sel, jaar, comps, 1), db::DbError);
    EXPECT_EQ(AlleInhoud(t.db), voor);
    EXPECT_EQ(comps, compsVoor);
    EXPECT_EQ(jaar, jaarVoor);
    EXPECT_EQ(sel.HuidigeGroep, 3);
}

TEST_F(Competities, TheLastCompetitionAndANumberOutsideTheSeasonAreNotDeleted)
{
    Seizoen(1);
    const auto voor = AlleInhoud(t.db);
    EXPECT_EQ(VerwijderCompetitie(t.db, sel, jaar, comps, 1), CompetitieVerwijderen::LaatsteCompetitie);
    // Number 2 does not exist and only one competition is left, so both refusals could apply; the
    // wrong number is the one reported.
    EXPECT_EQ(VerwijderCompetitie(t.db, sel, jaar, comps, 2), CompetitieVerwijderen::OngeldigNummer);
    EXPECT_EQ(VerwijderCompetitie(t.db, sel, jaar, comps, 0), CompetitieVerwijderen::OngeldigNummer);
    EXPECT_EQ(AlleInhoud(t.db), voor);
    EXPECT_EQ(jaar.AantalGroepen, 1);
}

TEST_F(Competities, ThePlayersAreOfferedUnlessASwissCompetitionIsPlayedOnSeveralBoards)
{
    struct Geval {
        PuntenSysteem systeem;
        int bordenNieuw, bordenModel;
        bool aanbieden;
    };
    // Only the Swiss system looks at the boards, and several boards on either side are enough: 1
    // new against 3 in the model is already refused. Keizer with 3 and 3 and Beunder with 4 and 1
    // are still offered the players.
    for (const Geval g : {Geval{PuntenSysteem::Zwitsers, 1, 1, true}, Geval{PuntenSysteem::Zwitsers, 3, 3, false},
                          Geval{PuntenSysteem::Zwitsers, 1, 3, false}, Geval{PuntenSysteem::Keizer, 3, 3, true},
                          Geval{PuntenSysteem::Beunder, 4, 1, true}}) {
        TGroepgegRij nieuw, model;
        nieuw.PuntenSysteem = model.PuntenSysteem = int(g.systeem);
        nieuw.AantalBordenPerpartij = g.bordenNieuw;
        model.AantalBordenPerpartij = g.bordenModel;
        EXPECT_EQ(SpelersOvernemenAanbieden(nieuw, model), g.aanbieden) << int(g.systeem) << " " << g.bordenNieuw;
    }
}

TEST_F(Competities, TheDefaultCompetitionIsWrittenOnlyWhenItChangesAndOnlyToACompetitionOfTheSeason)
{
    Seizoen(4, 2);
    // SQLite counts here the rows changed since the connection was opened. Even writing the same
    // value again would raise it, so an equal count proves that nothing was written.
    const qint64 voor = t.db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
    // Setting the default that already holds counts as success.
    EXPECT_TRUE(ZetStandaardGroep(t.db, sel, jaar, 2));
    EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong(), voor);
    // One past the four competitions; with 0 below, both edges of the range are tried.
    EXPECT_FALSE(ZetStandaardGroep(t.db, sel, jaar, 5));
    EXPECT_FALSE(ZetStandaardGroep(t.db, sel, jaar, 0));
    EXPECT_EQ(OpgeslagenJaar().StandaardGroep, 2);
    EXPECT_TRUE(ZetStandaardGroep(t.db, sel, jaar, 3));
    EXPECT_EQ(jaar.StandaardGroep, 3);
    EXPECT_EQ(OpgeslagenJaar().StandaardGroep, 3);
}

TEST_F(Competities, ChooserLinesCarryTheirNumber)
{
    Seizoen(2);
    const QStringList regels = CompetitieRegels(comps, 2);
    // The number comes first on the line and is read back from there, so the name behind it can be
    // anything.
    EXPECT_EQ(regels, QStringList({"1     C1", "2     C2"}));
    EXPECT_EQ(CompetitieUitRegel(regels[1]), 2);
    // A line without a number gives 0, which is no competition because numbering starts at 1.
    EXPECT_EQ(CompetitieUitRegel(QStringLiteral("abc")), 0);
}
