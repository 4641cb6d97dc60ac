// The competition settings record: one row per season and competition.
#include "app/records/competitiegeg.h"
#include "recordtest.h"

using namespace club;
using namespace club::db;

namespace {

// Tests a record that holds up to 99 competitions of one season, each stored as a row of Groepgeg
// under Jaar and Groep. The list here pairs the members of one entry with their columns for the
// shared round trip. Tests fill comp or place rows with storeRow, call Read or Write for the
// season in sel, and compare with the raw table. Both calls take the number of competitions; Write
// also takes 0 for all of them or the number of one. Read loads what it finds and returns false if
// something is missing, whereas a refused write must change no row.
std::vector<test::Member<TGroepgegRij>> groepgegMembers()
{
    // Where a column is named separately it differs from the member in case only, as with
    // CompetitieNaam and Competitienaam; expectCoversTable compares in lower case and would accept
    // either. The last position, 124, still fits the seven bits that rounds 1 to 7 tell apart, but
    // from 128 on the patterns of yes/no members would repeat.
    return {
        TM_COLUMN_MEMBER(TGroepgegRij, CompetitieNaam, "Competitienaam"),
        TM_MEMBER(TGroepgegRij, VerantwoordelijkVoorGroep),
        TM_MEMBER(TGroepgegRij, AantalSubgroepen),
        TM_MEMBER(TGroepgegRij, LaatstIngevoerdeRonde),
        TM_MEMBER(TGroepgegRij, LaatstIngedeeldeRonde),
        TM_MEMBER(TGroepgegRij, Sorteren),
        TM_MEMBER(TGroepgegRij, MaxAantalRonden),
        TM_MEMBER(TGroepgegRij, AantalCycli),
        TM_MEMBER(TGroepgegRij, AfbrekenToegestaan),
        TM_MEMBER(TGroepgegRij, MaxAantalAfzeggingen),
        TM_MEMBER(TGroepgegRij, MaxAantalAfzLaatsteCyclus),
        TM_MEMBER(TGroepgegRij, PuntenWinst),
        TM_MEMBER(TGroepgegRij, PuntenRemise),
        TM_MEMBER(TGroepgegRij, PuntenVerlies),
        TM_MEMBER(TGroepgegRij, PuntenOneven),
        TM_MEMBER(TGroepgegRij, PuntenAfgezegd),
        TM_MEMBER(TGroepgegRij, PuntenVergetenAfzeggen),
        TM_MEMBER(TGroepgegRij, PuntenNGBS),
        TM_MEMBER(TGroepgegRij, PuntenVrijgesteld),
        TM_MEMBER(TGroepgegRij, PuntenNaMaxAfzeggingen),
        TM_MEMBER(TGroepgegRij, SorterenOp),
        TM_MEMBER(TGroepgegRij, IndelenOp),
        TM_MEMBER(TGroepgegRij, BarriereOp),
        TM_MEMBER(TGroepgegRij, SubgroepenOp),
        TM_MEMBER(TGroepgegRij, BarrierePunten),
        TM_MEMBER(TGroepgegRij, PuntenWinstExtern),
        TM_MEMBER(TGroepgegRij, PuntenRemiseExtern),
        TM_MEMBER(TGroepgegRij, PuntenVerliesExtern),
        TM_MEMBER(TGroepgegRij, KleurHoogsteSpeler),
        TM_MEMBER(TGroepgegRij, PuntenSysteem),
        TM_MEMBER(TGroepgegRij, FactorWinst),
        TM_MEMBER(TGroepgegRij, FactorRemise),
        TM_MEMBER(TGroepgegRij, FactorVerlies),
        TM_MEMBER(TGroepgegRij, FactorAfbreken),
        TM_MEMBER(TGroepgegRij, FactorOneven),
        TM_MEMBER(TGroepgegRij, FactorAfgezegd),
        TM_MEMBER(TGroepgegRij, FactorVergetenAfzeggen),
        TM_MEMBER(TGroepgegRij, FactorNGBS),
        TM_MEMBER(TGroepgegRij, FactorVrijgesteld),
        TM_MEMBER(TGroepgegRij, FactorWinstExtern),
        TM_MEMBER(TGroepgegRij, FactorRemiseExtern),
        TM_MEMBER(TGroepgegRij, FactorVerliesExtern),
        TM_MEMBER(TGroepgegRij, FactorNietGespRonden),
        TM_MEMBER(TGroepgegRij, FactorNaMaxAfzeggingen),
        TM_MEMBER(TGroepgegRij, MaxAantalAfzKeizer),
        TM_MEMBER(TGroepgegRij, HoogsteWaarde),
        TM_MEMBER(TGroepgegRij, WaardeVerschil),
        TM_MEMBER(TGroepgegRij, StartpuntenMeetellen),
        TM_MEMBER(TGroepgegRij, RondenTotVolgendeIndeling),
        TM_MEMBER(TGroepgegRij, MaxAantalZelfdeKleur),
        TM_MEMBER(TGroepgegRij, MaxKleurSaldo),
        TM_MEMBER(TGroepgegRij, PuntenWinstBeunder),
        TM_MEMBER(TGroepgegRij, PuntenRemiseBeunder),
        TM_MEMBER(TGroepgegRij, PuntenVerliesBeunder),
        TM_MEMBER(TGroepgegRij, PercentageTegenstanders),
        TM_MEMBER(TGroepgegRij, AantalHerberekeningen),
        TM_MEMBER(TGroepgegRij, KleurExternMeetellen),
        TM_MEMBER(TGroepgegRij, SorterenMinOp),
        TM_MEMBER(TGroepgegRij, MinAantalVoorRanglijst),
        TM_MEMBER(TGroepgegRij, PercAfgezegd),
        TM_MEMBER(TGroepgegRij, PercAfgezegdNaMax),
        TM_MEMBER(TGroepgegRij, PercOneven),
        TM_MEMBER(TGroepgegRij, PercVrijgesteld),
        TM_MEMBER(TGroepgegRij, PercNietGespeeld),
        TM_MEMBER(TGroepgegRij, PercVergetenAfz),
        TM_MEMBER(TGroepgegRij, PercExtern),
        TM_MEMBER(TGroepgegRij, Sorteren2Op),
        TM_MEMBER(TGroepgegRij, SorterenMin2Op),
        TM_MEMBER(TGroepgegRij, ExtKeizer),
        TM_COLUMN_MEMBER(TGroepgegRij, AantalBordenPerpartij, "AantalBordenPerPartij"),
        TM_COLUMN_MEMBER(TGroepgegRij, VolgNummerOp, "VolgnummerOp"),
        TM_MEMBER(TGroepgegRij, RangNummerInclVoorlopig),
        TM_COLUMN_MEMBER(TGroepgegRij, StartWaardeOp, "StartwaardeOp"),
        TM_MEMBER(TGroepgegRij, MaxRangVerschil),
        TM_COLUMN_MEMBER(TGroepgegRij, Soortcompetitie, "SoortCompetitie"),
        TM_MEMBER(TGroepgegRij, PuntenWinstKeizer),
        TM_MEMBER(TGroepgegRij, PuntenRemiseKeizer),
        TM_MEMBER(TGroepgegRij, PuntenVerliesKeizer),
        TM_MEMBER(TGroepgegRij, VorigeRondenHerberekenen),
        TM_MEMBER(TGroepgegRij, FactorStartwrdMeetellen),
        TM_MEMBER(TGroepgegRij, AantalRondenAfbStartptn),
        TM_MEMBER(TGroepgegRij, Sorteren3Op),
        TM_MEMBER(TGroepgegRij, SorterenMin3Op),
        TM_MEMBER(TGroepgegRij, Sorteren4Op),
        TM_MEMBER(TGroepgegRij, SorterenMin4Op),
        TM_MEMBER(TGroepgegRij, TypeZwitsers),
        TM_MEMBER(TGroepgegRij, Indeling1eRonde),
        TM_MEMBER(TGroepgegRij, AantalLaatsteRondenMaxAfz),
        TM_MEMBER(TGroepgegRij, MaxAantalAfzLaatsteRonden),
        TM_MEMBER(TGroepgegRij, LaatsteRondeNaarKNSB),
        TM_MEMBER(TGroepgegRij, RatingWaardeMaxRating),
        TM_MEMBER(TGroepgegRij, RatingWaardeBarriereFactor),
        TM_MEMBER(TGroepgegRij, RatingWaardeBarrierePunten),
        TM_MEMBER(TGroepgegRij, RemisePresentatie),
        TM_MEMBER(TGroepgegRij, MaxAantalAfzPerCyclus),
        TM_MEMBER(TGroepgegRij, CharSubgroepEerste),
        TM_MEMBER(TGroepgegRij, CompetitiePerCyclus),
        TM_MEMBER(TGroepgegRij, KnockoutCompetitie),
        TM_MEMBER(TGroepgegRij, AantalTePromoveren),
        TM_MEMBER(TGroepgegRij, RangNummerInclAfgevoerden),
        TM_MEMBER(TGroepgegRij, MinAantInclExternePartijen),
        TM_MEMBER(TGroepgegRij, MaxAantAfzVoorTeam),
        TM_MEMBER(TGroepgegRij, SorterenOpSubgroep),
        TM_MEMBER(TGroepgegRij, PuntenNietGespRonden),
        TM_MEMBER(TGroepgegRij, AantPartijenTotVolgendeIndeling),
        TM_MEMBER(TGroepgegRij, SoortWP),
        TM_MEMBER(TGroepgegRij, WPBijNietgespeeld),
        TM_MEMBER(TGroepgegRij, WPvoorAfzeggen),
        TM_MEMBER(TGroepgegRij, Wisselkleur),
        TM_MEMBER(TGroepgegRij, WPbijGeenUitslag),
        TM_MEMBER(TGroepgegRij, StartrondeKnockoutComp),
        TM_MEMBER(TGroepgegRij, SchemaNr),
        TM_MEMBER(TGroepgegRij, FactorBovenStartrating),
        TM_MEMBER(TGroepgegRij, StartratingAfzeggen),
        TM_MEMBER(TGroepgegRij, OnevenVorigSeizoenMeetellen),
        TM_MEMBER(TGroepgegRij, PuntenAfzLaatsteRondeCyclus),
        TM_MEMBER(TGroepgegRij, StartSorterenOpEindVorigSeizoen),
        TM_MEMBER(TGroepgegRij, HoogsteWaardeAlkmaar),
        TM_MEMBER(TGroepgegRij, RemisePresentatieKeizer),
        TM_MEMBER(TGroepgegRij, PercKeizerInclExt),
        TM_MEMBER(TGroepgegRij, ExtraBarrierePunten),
        TM_MEMBER(TGroepgegRij, InterneplusExterneUislagenPerRonde),
        TM_MEMBER(TGroepgegRij, VorigeWaardePuntenMeetellen),
        TM_MEMBER(TGroepgegRij, BordpuntenInclOneven),
        TM_MEMBER(TGroepgegRij, AantalInternInclReglementair),
    };
}

const QString Groepgeg = QStringLiteral("Groepgeg");

// GoogleTest builds a new fixture for each test, so comp starts with default entries and the table
// without rows. The year set in the constructor is the season Read and Write work on; rows of
// another year serve as bystanders.
struct RecordCompetitiegeg : test::RecordDb {
    Selectie sel;
    TCompetitiegeg comp;
    RecordCompetitiegeg() { sel.HuidigJaar = 2024; }

    static Values key(int jaar, int groep) { return {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}}; }
    // Puts a row in place without Write, so tests of Read do not lean on it. The row is made with
    // its key alone and then updated, so a test names just the columns it cares about and the rest
    // stay as the insert left them.
    void storeRow(int jaar, int groep, const Values& values)
    {
        db.insertRow(Groepgeg, key(jaar, groep));
        db.updateRows(Groepgeg, key(jaar, groep), values);
    }
    Row row(int jaar, int groep) { return test::storedRow(db, Groepgeg, key(jaar, groep)); }
};

} // namespace

TEST_F(RecordCompetitiegeg, EveryFieldRoundTripsThroughItsOwnColumn)
{
    const auto members = groepgegMembers();
    ASSERT_EQ(members.size(), 125u);
    test::expectCoversTable(members, Groepgeg, {QStringLiteral("Jaar"), QStringLiteral("Groep")});
    // All three rows are needed because the Read with count 3 below returns false if one of them
    // is absent.
    ASSERT_TRUE(comp.Write(db, sel, 3, 0)); // the rows exist, so the entries are stored as they are
    test::expectRoundTrips<TGroepgegRij>(
        members, Groepgeg,
        [&](const TGroepgegRij& r) {
            // Entries are numbered from 1, like Groep, so index 2 belongs to the row with Groep 2.
            // The last argument of Write limits it to that entry.
            comp.Gegevens[2] = r;
            EXPECT_TRUE(comp.Write(db, sel, 3, 2));
        },
        [&] { return row(2024, 2); },
        [&] {
            TCompetitiegeg back;
            EXPECT_TRUE(back.Read(db, sel, 3));
            // Entry 1 was stored with defaults and must come back so in each round; samples
            // written to the wrong row, or read from it, would show here.
            EXPECT_TRUE(back.Gegevens[1] == TGroepgegRij{});
            return back.Gegevens[2];
        });
}

TEST_F(RecordCompetitiegeg, ASeasonWithoutCompetitionsReadsAndWritesNothing)
{
    // Record and table hold different names for competition 1, so a copy in either direction would
    // be visible. With a count of 0 both calls return true and move nothing.
    comp.Gegevens[1].CompetitieNaam = QStringLiteral("Blijft staan");
    storeRow(2024, 1, {{QStringLiteral("Competitienaam"), QStringLiteral("In de tabel")}});
    EXPECT_TRUE(comp.Read(db, sel, 0));
    EXPECT_EQ(comp.Gegevens[1].CompetitieNaam, QStringLiteral("Blijft staan"));
    EXPECT_TRUE(comp.Write(db, sel, 0, 0));
    EXPECT_EQ(row(2024, 1).getString(u"Competitienaam"), QStringLiteral("In de tabel"));
    EXPECT_EQ(db.count(Groepgeg), 1);
}

TEST_F(RecordCompetitiegeg, AMissingCompetitionFailsTheReadButTheOthersAreLoaded)
{
    storeRow(2024, 1, {{QStringLiteral("Competitienaam"), QStringLiteral("A-groep")}, {QStringLiteral("PuntenWinst"), 2.0}});
    storeRow(2024, 3, {{QStringLiteral("Competitienaam"), QStringLiteral("C-groep")}, {QStringLiteral("PuntenWinst"), 1.0}});
    // Entry 2 holds earlier values and has no row. Read must report that with false, still go on
    // to competition 3 and leave entry 2 whole; a missing row does not reset it to defaults.
    comp.Gegevens[2].CompetitieNaam = QStringLiteral("vorig seizoen");
    comp.Gegevens[2].MaxAantalRonden = 33;
    const TGroepgegRij oud = comp.Gegevens[2];

    EXPECT_FALSE(comp.Read(db, sel, 3));
    EXPECT_EQ(comp.Gegevens[1].CompetitieNaam, QStringLiteral("A-groep"));
    EXPECT_EQ(comp.Gegevens[1].PuntenWinst, 2.0);
    EXPECT_EQ(comp.Gegevens[3].CompetitieNaam, QStringLiteral("C-groep"));
    EXPECT_TRUE(comp.Gegevens[2] == oud);
}

// A row the write inserts holds its entry's rounds; a new season's copy of the entry starts without them.
TEST_F(RecordCompetitiegeg, ANewRowHoldsItsRoundsAndANewSeasonStartsWithoutThem)
{
    TGroepgegRij& g = comp.Gegevens[2];
    g.CompetitieNaam = QStringLiteral("Interne");
    g.LaatstIngevoerdeRonde = 7;
    g.LaatstIngedeeldeRonde = 8;
    g.LaatsteRondeNaarKNSB = 6;
    g.MaxAantalRonden = 30;
    g.Sorteren = true;

    ASSERT_TRUE(comp.Write(db, sel, 3, 2));
    EXPECT_EQ(db.count(Groepgeg), 1) << "only competition 2 is written";
    Row r = row(2024, 2);
    EXPECT_EQ(r.getInt(u"LaatstIngevoerdeRonde"), 7);
    EXPECT_EQ(r.getInt(u"LaatstIngedeeldeRonde"), 8);
    EXPECT_EQ(r.getInt(u"LaatsteRondeNaarKNSB"), 6);
    EXPECT_EQ(r.getInt(u"MaxAantalRonden"), 30);
    EXPECT_TRUE(r.getBool(u"Sorteren"));
    EXPECT_EQ(r.getString(u"Competitienaam"), QStringLiteral("Interne"));

    TGroepgegRij nieuw = g;
    zeroForNewSeason(nieuw);
    EXPECT_EQ(nieuw.LaatstIngevoerdeRonde, 0);
    EXPECT_EQ(nieuw.LaatstIngedeeldeRonde, 0);
    EXPECT_EQ(nieuw.LaatsteRondeNaarKNSB, 0);
    // Putting the three rounds back must make the copy equal to g again. MaxAantalRonden 30 and
    // Sorteren, being set, would give away a reset that went too far.
    nieuw.LaatstIngevoerdeRonde = g.LaatstIngevoerdeRonde;
    nieuw.LaatstIngedeeldeRonde = g.LaatstIngedeeldeRonde;
    nieuw.LaatsteRondeNaarKNSB = g.LaatsteRondeNaarKNSB;
    EXPECT_TRUE(nieuw == g) << "every other setting is copied";
}

TEST_F(RecordCompetitiegeg, TextsAreCutToTheirColumnOnWriteAndOnRead)
{
    const QString naam70 = QStringLiteral("Interne competitie van de schaakclub met een bijzonder lange naam 2024");
    // At 70 characters the column's 60 really cut something off. The part kept ends with the word
    // "lange" and no trailing blank, so the comparison does not depend on how blanks at the end
    // are treated.
    ASSERT_EQ(naam70.size(), 70);
    comp.Gegevens[1].CompetitieNaam = naam70;
    comp.Gegevens[1].CharSubgroepEerste = QStringLiteral("AB");
    ASSERT_TRUE(comp.Write(db, sel, 1, 0));
    EXPECT_EQ(row(2024, 1).getString(u"Competitienaam"), naam70.left(60));
    EXPECT_EQ(row(2024, 1).getString(u"CharSubgroepEerste"), QStringLiteral("A"));

    // A longer text left in the file by another program is held cut as well.
    db.exec(QStringLiteral("UPDATE Groepgeg SET Competitienaam = :n, CharSubgroepEerste = 'XYZ'"), {{QStringLiteral("n"), naam70}});
    // The row was changed without Write, so the cut seen here is Read's own: 70 characters become
    // 60, and XYZ becomes X.
    TCompetitiegeg back;
    ASSERT_TRUE(back.Read(db, sel, 1));
    EXPECT_EQ(back.Gegevens[1].CompetitieNaam, naam70.left(60));
    EXPECT_EQ(back.Gegevens[1].CharSubgroepEerste, QStringLiteral("X"));
}

TEST_F(RecordCompetitiegeg, WriteAllTouchesOnlyTheCurrentSeasonsCompetitions)
{
    // Four rows stand beforehand: two of the year before, one beyond the count of 3, and 2024/2,
    // which is to be overwritten.
    storeRow(2023, 1, {{QStringLiteral("Competitienaam"), QStringLiteral("vorig 1")}});
    storeRow(2023, 2, {{QStringLiteral("Competitienaam"), QStringLiteral("vorig 2")}});
    storeRow(2024, 4, {{QStringLiteral("Competitienaam"), QStringLiteral("nummer 4")}});
    storeRow(2024, 2, {{QStringLiteral("Competitienaam"), QStringLiteral("oud")}, {QStringLiteral("LaatstIngevoerdeRonde"), 4}});
    // Entry 4 is filled as well, although the write has a count of 3; its "Groep 4" must not reach
    // the table, where row 4 keeps "nummer 4".
    for (int g = 1; g <= 4; ++g) {
        comp.Gegevens[g].CompetitieNaam = QStringLiteral("Groep %1").arg(g);
        comp.Gegevens[g].LaatstIngevoerdeRonde = 10 + g;
    }

    // Rows 2024/1 and 2024/3 are inserted and 2024/2 is updated, so four rows become six. In the
    // updated row LaatstIngevoerdeRonde goes from 4 to 12.
    ASSERT_TRUE(comp.Write(db, sel, 3, 0));
    EXPECT_EQ(db.count(Groepgeg), 6);
    EXPECT_EQ(row(2023, 1).getString(u"Competitienaam"), QStringLiteral("vorig 1"));
    EXPECT_EQ(row(2023, 2).getString(u"Competitienaam"), QStringLiteral("vorig 2"));
    EXPECT_EQ(row(2024, 4).getString(u"Competitienaam"), QStringLiteral("nummer 4"));
    for (int g = 1; g <= 3; ++g)
        EXPECT_EQ(row(2024, g).getString(u"Competitienaam"), QStringLiteral("Groep %1").arg(g));
    // Rows made and rows there alike hold the entry's progress.
    for (int g = 1; g <= 3; ++g)
        EXPECT_EQ(row(2024, g).getInt(u"LaatstIngevoerdeRonde"), 10 + g);
}

TEST_F(RecordCompetitiegeg, AValueOutOfRangeLeavesEveryRowAsItWas)
{
    // Row 1 exists with 20 while rows 2 and 3 do not, so an update and an insert that slipped
    // through would both be seen.
    storeRow(2024, 1, {{QStringLiteral("Competitienaam"), QStringLiteral("een")}, {QStringLiteral("MaxAantalRonden"), 20}});
    for (int g = 1; g <= 3; ++g)
        comp.Gegevens[g].MaxAantalRonden = 25;
    // The bad value sits in the last entry. If entries were stored one by one as they were
    // checked, 1 and 2 would be in the table by then; the unchanged 20 and the count of 1 show
    // that the write is all or nothing.
    comp.Gegevens[3].AantalSubgroepen = 40000;
    // A try block rather than EXPECT_THROW, since the kind of the error is checked too. A Write
    // that returns, even with false, ends in ADD_FAILURE.
    try {
        comp.Write(db, sel, 3, 0);
        ADD_FAILURE() << "AantalSubgroepen 40000 was written";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Value);
    }
    EXPECT_EQ(db.count(Groepgeg), 1);
    EXPECT_EQ(row(2024, 1).getInt(u"MaxAantalRonden"), 20);
}

TEST_F(RecordCompetitiegeg, CompetitionsBeyondTheRecordAreRefused)
{
    // Each row holds its own number, so entry 99 reading 99 shows that the right row was loaded.
    // Row 100 exists too, so the false from Read comes from the record's limit and not from a
    // missing row.
    for (int g = 1; g <= 99; ++g)
        storeRow(2024, g, {{QStringLiteral("MaxAantalRonden"), g}});
    storeRow(2024, 100, {{QStringLiteral("MaxAantalRonden"), 100}});
    // 100 competitions do not fit: the 99 that do are loaded, and the read reports the rest.
    EXPECT_FALSE(comp.Read(db, sel, 100));
    EXPECT_EQ(comp.Gegevens[99].MaxAantalRonden, 99);
    // Valid numbers are 1 to 99; index 0 throws just like 100.
    EXPECT_THROW((void)comp.Gegevens[100], std::out_of_range);
    EXPECT_THROW((void)comp.Gegevens[0], std::out_of_range);

    // The empty key picks every row, so the final count of 0 shows that the refused writes stored
    // nothing. Write does not settle for the 99 that fit: a count of 100 is refused whole, as is a
    // single competition numbered 100 or -1.
    db.deleteRows(Groepgeg, {});
    EXPECT_FALSE(comp.Write(db, sel, 100, 0));
    EXPECT_FALSE(comp.Write(db, sel, 3, 100));
    EXPECT_FALSE(comp.Write(db, sel, 3, -1));
    EXPECT_EQ(db.count(Groepgeg), 0);
}
