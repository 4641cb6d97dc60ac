// Tournament players: their numbers, adding them to the season and its open tournaments, changing in
// which tournaments they play, removing them, and becoming a club member with their results.
#include "database/schema.h"
#include "clubbouwer.h"
#include "testsupport.h"

#include "members/lidtoevoegen.h"
#include "members/tabellen/nummering.h"
#include "tournaments/spelersessie.h"
#include "tournaments/toernooispelers.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;
using namespace club::toernooien;

namespace {

constexpr int Jaar = 2024;
// Competitions: 1 and 3 open tournaments, 2 the club's own.
constexpr int Open1 = 1, Club = 2, Open3 = 3;

struct Toernooi : ::testing::Test {
    TempDb t;
    TAlgemeen alg;
    TJaargeg jaar;
    TCompetitiegeg comps;
    ScriptedUi ui;
    TekstTabel teksten{t.db};
    ToernooiOmgeving o{Omgeving{t.db, ui, teksten, Selectie{}, TProgramma::Schaken, FormatSettings{}, QDate(2024, 10, 15)},
                       alg, jaar, comps};
    ClubBouwer club{t.db, Jaar};

    Toernooi()
    {
        schema::CreateSchema(t.db);
        // Every message reads "msg h,m,s,p nr": a test sees which one it got.
        const int coordinaten[][4] = {{2, 6, 1, 0}, {2, 6, 1, 1}, {2, 5, 1, 1}};
        db::Transaction tr(t.db);
        for (const auto& c : coordinaten)
            for (int nr = 1; nr <= 10; ++nr)
                t.db.insertRow(QStringLiteral("Teksten"),
                               {{QStringLiteral("Taal"), o.kern.sel.HuidigeTaal}, {QStringLiteral("Hoofdmenu"), c[0]}, {QStringLiteral("Menu"), c[1]},
                                {QStringLiteral("Submenu"), c[2]}, {QStringLiteral("Prog"), c[3]}, {QStringLiteral("SoortTekstItem"), 11},
                                {QStringLiteral("VolgNr"), nr},
                                {QStringLiteral("Tekst"), QStringLiteral("msg %1,%2,%3,%4 %5").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]).arg(nr)}});
        tr.commit();
        o.kern.sel.HuidigJaar = Jaar;
        o.kern.sel.HuidigeGroep = Open1;
        alg.Ledenregistratie = true;
        jaar.AantalGroepen = 3;
        for (int g : {Open1, Open3})
            comps.Gegevens[g].Soortcompetitie = int(SoortCompetitie::OpenToernooi);
        comps.Gegevens[Open1].CompetitieNaam = QStringLiteral("Zomer");
        comps.Gegevens[Open3].CompetitieNaam = QStringLiteral("Winter");
    }

    void Persoon(int nr, int rating = 0, const QString& naam = QStringLiteral("Jansen"))
    {
        club.persoon({.nummer = nr, .voornaam = QStringLiteral("Jan"), .naam = naam, .bondsRating = rating});
    }
    int Getal(const QString& sql) { return t.db.scalar(sql).toInt(); }
    // Whether competition `groep` is marked for recalculation in the database (a store that owes one
    // marks it in its own transaction); a competition never stored is not.
    bool Gemarkeerd(int groep)
    {
        const std::optional<db::Row> r = t.db.findRow(QStringLiteral("Groepgeg"), {{"Jaar", Jaar}, {"Groep", groep}});
        return r && r->getBool(u"Sorteren");
    }
    std::optional<db::Row> Deelnemer(int lid, int groep)
    {
        return t.db.findRow(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), groep}});
    }
    ToernooiSpelersUitkomst Voeg(std::vector<int> personen, std::vector<int> competities = {Open1}, bool intern = true)
    {
        return VoegToernooiSpelersToe(o, {std::move(personen), intern, std::move(competities)});
    }
    void Verwacht(std::initializer_list<QString> meldingen)
    {
        std::vector<QString> gekregen;
        for (const auto& m : ui.messages)
            gekregen.push_back(m.second);
        EXPECT_EQ(gekregen, std::vector<QString>(meldingen));
        ui.messages.clear();
    }
};

} // namespace

// The tournament range is shared with every table that refers to a member, in every season: the
// lowest number nothing refers to is given, and a full range gives none (never a team's number).
TEST_F(Toernooi, NumbersComeFromTheTournamentRangeOnly)
{
    EXPECT_EQ(NieuwToernooinummer(t.db), EersteToernooiNummer);
    club.lid({.lidnr = 10001, .spelernummer = 1, .typeLid = 1});
    club.lid({.lidnr = 10003, .spelernummer = 1, .jaar = 2019, .typeLid = 1}); // another season
    club.uitslag({.lidnr = 10002, .ronde = 1});                                 // a result alone
    club.lid({.lidnr = 10005, .spelernummer = 1, .typeLid = 1});
    EXPECT_EQ(NieuwToernooinummer(t.db), 10004);

    {
        db::Transaction tr(t.db);
        for (int nr = 10001; nr <= LaatsteToernooiNummer; ++nr)
            if (!t.db.exists(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), nr}}) && nr != 10002)
                t.db.insertRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), nr}, {QStringLiteral("Jaar"), 2019}, {QStringLiteral("TypeLid"), 1}});
        tr.commit();
    }
    EXPECT_EQ(NieuwToernooinummer(t.db), std::nullopt);
}

// A full range is told and nothing is written, not even for the persons before the one without a number.
TEST_F(Toernooi, AFullRangeIsToldAndWritesNothing)
{
    {
        db::Transaction tr(t.db);
        for (int nr = 10003; nr <= LaatsteToernooiNummer; ++nr)
            t.db.insertRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), nr}, {QStringLiteral("Jaar"), 2019}, {QStringLiteral("TypeLid"), 1}});
        tr.commit();
    }
    for (int p : {1, 2, 3})
        Persoon(p);
    const int leden = Getal(QStringLiteral("SELECT COUNT(*) FROM Leden"));
    EXPECT_FALSE(Voeg({1, 2, 3}).gelukt);
    Verwacht({QStringLiteral("msg 2,6,1,1 5 (10001 - 20000)")});
    EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM Leden")), leden);
    EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM LedenGrp")), 0);
    EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM Leden WHERE LidNummer > 20000")), 0);

    Voeg({1, 2}); // two numbers are left
    EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM Leden WHERE Jaar = 2024")), 2);
}

// The rows of a new tournament player: his member row, and in each ticked open tournament a playing
// row with his federation rating, the points of the rounds of the competition's own cycle played
// without him, the next round and the next sequence number; the competition is marked.
TEST_F(Toernooi, AddingWritesTheMemberAndParticipantRows)
{
    Persoon(1, 1850);
    Persoon(2);
    TGroepgegRij& c = comps.Gegevens[Open1];
    c.MaxAantalRonden = 10;
    c.AantalCycli = 2;
    c.CompetitiePerCyclus = true;
    c.LaatstIngevoerdeRonde = 7;
    c.PuntenNietGespRonden = 0.5;
    comps.Gegevens[Open3].LaatstIngevoerdeRonde = 3; // no maximum number of rounds
    club.lid({.lidnr = 10001, .spelernummer = 99, .jaar = 2019, .typeLid = 1});
    club.deelnemer({.lidnr = 10001, .groep = Open1, .volgnummer = 4});

    const ToernooiSpelersUitkomst u = Voeg({1, 2}, {Open1, Open3, Club});
    ASSERT_TRUE(u.gelukt);
    // The list is handled from its last row up.
    EXPECT_EQ(u.nummers, (std::vector<int>{10003, 10002}));
    EXPECT_EQ(u.inschrijvingen, (std::vector<Inschrijving>{{10002, Open1}, {10002, Open3}, {10003, Open1}, {10003, Open3}}));
    const db::Row lid = *t.db.findRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), 10003}});
    EXPECT_EQ(lid.getInt(u"Spelernummer"), 1);
    EXPECT_EQ(lid.getInt(u"Jaar"), Jaar);
    EXPECT_EQ(lid.getInt(u"TypeLid"), 1);
    EXPECT_EQ(lid.getInt(u"Soort2Lid"), 0);
    EXPECT_TRUE(lid.getBool(u"SpeeltIntern"));
    EXPECT_FALSE(lid.getBool(u"SpeeltExtern") || lid.getBool(u"Opgezegd"));

    const db::Row a = *Deelnemer(10003, Open1);
    EXPECT_TRUE(a.getBool(u"Speelt"));
    EXPECT_EQ(a.getInt(u"StartRating"), 1850);
    EXPECT_EQ(a.getDouble(u"BeginPunten"), 1.0); // rounds 6 and 7 of the second cycle
    EXPECT_EQ(a.getInt(u"RondeVanStartPunten"), 8);
    EXPECT_EQ(a.getInt(u"LidVolgnummer"), 6);
    // The values he starts without hold 0, as a member's do, not nothing: one value for none.
    for (const char16_t* kolom : {u"BarrierePunten", u"StartRondeOneven", u"StartAfzeggingen", u"StandaardAfwReden", u"StartWaarde",
                                  u"BeginPuntenBeunder", u"BeginPuntenKeizer", u"AantalExtraBarrierepunten", u"SpeeltInTeam"}) {
        EXPECT_FALSE(a.isNull(kolom)) << QString::fromUtf16(kolom).toStdString();
        EXPECT_EQ(a.getDouble(kolom), 0.0) << QString::fromUtf16(kolom).toStdString();
    }
    EXPECT_EQ(Deelnemer(10002, Open1)->getInt(u"StartRating"), 1600);
    // Without a maximum number of rounds he counts from the next round.
    EXPECT_EQ(Deelnemer(10003, Open3)->getInt(u"RondeVanStartPunten"), 4);
    EXPECT_FALSE(Deelnemer(10003, Club)); // a club competition takes no tournament player
    EXPECT_TRUE(comps.Gegevens[Open1].Sorteren && comps.Gegevens[Open3].Sorteren);
    EXPECT_FALSE(comps.Gegevens[Club].Sorteren);
    EXPECT_TRUE(Gemarkeerd(Open1) && Gemarkeerd(Open3));
    EXPECT_FALSE(Gemarkeerd(Club));
}

TEST_F(Toernooi, TheDraughtsEditionStartsWithItsOwnRating)
{
    o.kern.editie = TProgramma::Dammen;
    Persoon(1);
    ASSERT_TRUE(Voeg({1}).gelukt);
    EXPECT_EQ(Deelnemer(10001, Open1)->getInt(u"StartRating"), 1000);
}

// In a season of one competition the player is entered there whatever was ticked; a cancelled
// participant editor leaves him there not playing, and he then plays nowhere.
TEST_F(Toernooi, OneCompetitionTakesThePlayerWhateverWasTicked)
{
    jaar.AantalGroepen = 1;
    Persoon(1);
    const ToernooiSpelersUitkomst u = Voeg({1}, {}, false);
    ASSERT_TRUE(u.gelukt);
    EXPECT_EQ(u.inschrijvingen, (std::vector<Inschrijving>{{10001, Open1}}));
    EXPECT_TRUE(Deelnemer(10001, Open1)->getBool(u"Speelt"));

    NaToernooiInschrijvingen(o, 10001, {{{10001, Open1}, true}});
    EXPECT_FALSE(Deelnemer(10001, Open1)->getBool(u"Speelt"));
    EXPECT_EQ(Getal(QStringLiteral("SELECT SpeeltIntern FROM Leden WHERE LidNummer = 10001")), 0);
}

// With several competitions a player ticked nowhere plays internally in none; one whose every entry
// was cancelled neither, one with an entry kept does.
TEST_F(Toernooi, PlayingNowhereMeansNotPlayingInternally)
{
    for (int p : {1, 2, 3})
        Persoon(p);
    ASSERT_TRUE(Voeg({1}, {}, false).gelukt);
    EXPECT_EQ(Getal(QStringLiteral("SELECT SpeeltIntern FROM Leden WHERE Spelernummer = 1")), 0);
    ASSERT_TRUE(Voeg({2, 3}, {Open1, Open3}).gelukt);
    NaToernooiInschrijvingen(o, 10002, {{{10002, Open1}, true}, {{10002, Open3}, true}});
    NaToernooiInschrijvingen(o, 10003, {{{10003, Open1}, true}, {{10003, Open3}, false}});
    EXPECT_EQ(Getal(QStringLiteral("SELECT SpeeltIntern FROM Leden WHERE LidNummer = 10002")), 0);
    EXPECT_EQ(Getal(QStringLiteral("SELECT SpeeltIntern FROM Leden WHERE LidNummer = 10003")), 1);
    EXPECT_FALSE(Deelnemer(10003, Open1)->getBool(u"Speelt"));
}

// The persons offered: not gone, and without any member row of the season.
TEST_F(Toernooi, CandidatesHaveNoRowInTheSeason)
{
    Persoon(1, 0, QStringLiteral("Aa"));
    Persoon(2, 0, QStringLiteral("Bb"));
    Persoon(3, 0, QStringLiteral("Cc"));
    Persoon(4, 0, QStringLiteral("Dd"));
    Persoon(5, 0, QStringLiteral("Ee"));
    club.lid({.lidnr = 2, .spelernummer = 2});                        // a club member
    club.lid({.lidnr = 3, .spelernummer = 3, .opgezegd = true});      // a cancelled one
    club.lid({.lidnr = 10001, .spelernummer = 4, .typeLid = 1});      // a tournament player
    club.lid({.lidnr = 10002, .spelernummer = 5, .jaar = 2019, .typeLid = 1}); // of another season
    t.db.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 1}}, {{QStringLiteral("Afgevoerd"), true}});
    Persoon(6, 0, QStringLiteral("Ff"));
    std::vector<int> nummers;
    for (const Kandidaat& k : KandidaatToernooiSpelers(o, Leeftijdsfilter::Alle))
        nummers.push_back(k.nummer);
    EXPECT_EQ(nummers, (std::vector<int>{5, 6}));
}

TEST_F(Toernooi, RefusalsWriteNothing)
{
    Persoon(1);
    club.lid({.lidnr = 1, .spelernummer = 1});
    Persoon(2);
    struct Geval {
        std::vector<int> personen;
        QString melding;
    };
    for (const Geval& g : {Geval{{}, QStringLiteral("msg 2,6,1,1 1")}, Geval{{2, 7}, QStringLiteral("msg 2,6,1,1 2 7")},
                           Geval{{2, 1}, QStringLiteral("msg 2,6,1,1 4 1")}}) {
        EXPECT_FALSE(Voeg(g.personen).gelukt);
        Verwacht({g.melding});
    }
    for (int g : {Open1, Open3})
        comps.Gegevens[g].Soortcompetitie = int(SoortCompetitie::Clubcompetitie);
    EXPECT_FALSE(Voeg({2}).gelukt);
    Verwacht({QStringLiteral("msg 2,6,1,1 3")});
    EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM Leden")), 1);
}

// Changing a player: a newly ticked tournament enters him with the rating of his last tournament, an
// unticked one takes him out (the row stays, not playing, where he has results), and a tournament
// left as it was is not touched, not even a row in which he does not play.
TEST_F(Toernooi, TheSessionAppliesOnlyWhatTheUserChanged)
{
    club.lid({.lidnr = 10001, .spelernummer = 1, .typeLid = 1, .speeltIntern = true});
    club.persoon({.nummer = 1, .voornaam = QStringLiteral("Ina"), .naam = QStringLiteral("Gast"), .bondsRating = 2100});
    club.deelnemer({.lidnr = 10001, .groep = Open1, .speelt = true, .startRating = 1720});
    ToernooiSpelerSessie s(o, 10001);
    ASSERT_TRUE(s.Gevonden());
    EXPECT_EQ(s.Naam(), QStringLiteral("Ina Gast"));
    ASSERT_EQ(s.Deelnames().size(), 2u);
    EXPECT_EQ(s.Deelnames()[1].naam, QStringLiteral("3. Winter"));
    EXPECT_FALSE(s.Gewijzigd());
    s.Kies(1, true);
    EXPECT_TRUE(s.Gewijzigd());
    EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM LedenGrp")), 1) << "nothing is written before the store";
    ASSERT_TRUE(s.Opslaan());
    EXPECT_TRUE(Gemarkeerd(Open3));
    EXPECT_EQ(s.Inschrijvingen(), (std::vector<Inschrijving>{{10001, Open3}}));
    EXPECT_EQ(Deelnemer(10001, Open3)->getInt(u"StartRating"), 1720);
    EXPECT_FALSE(s.Gewijzigd());

    // Out of the first with a result there, out of the second without.
    club.uitslag({.lidnr = 10001, .groep = Open1, .ronde = 1});
    s.Kies(0, false);
    s.Kies(1, false);
    ASSERT_TRUE(s.Opslaan());
    EXPECT_FALSE(Deelnemer(10001, Open1)->getBool(u"Speelt"));
    EXPECT_FALSE(Deelnemer(10001, Open3));

    // The non-playing row stays as it is when another tournament is ticked.
    s.Kies(1, true);
    ASSERT_TRUE(s.Opslaan());
    EXPECT_TRUE(Deelnemer(10001, Open1));
    EXPECT_FALSE(Deelnemer(10001, Open1)->getBool(u"Speelt"));
    EXPECT_TRUE(Deelnemer(10001, Open3)->getBool(u"Speelt"));

    // A cancel drops the screen.
    s.Kies(1, false);
    s.Annuleer();
    EXPECT_FALSE(s.Gewijzigd());
}

// Clearing "plays" takes the player out of every competition of the season: the rows go when he has
// no result anywhere, else they all stay, not playing.
TEST_F(Toernooi, ClearingPlaysWithdrawsFromEveryCompetition)
{
    for (bool uitslagen : {false, true}) {
        SCOPED_TRACE(uitslagen);
        const int lid = uitslagen ? 10002 : 10001;
        club.lid({.lidnr = lid, .spelernummer = lid, .typeLid = 1, .speeltIntern = true});
        for (int g : {Open1, Club, Open3})
            club.deelnemer({.lidnr = lid, .groep = g, .speelt = true});
        if (uitslagen)
            club.uitslag({.lidnr = lid, .groep = Club, .ronde = 2});
        comps.Gegevens[Club].Sorteren = false;
        ASSERT_TRUE(comps.Write(t.db, o.kern.sel, 3, Club));
        ToernooiSpelerSessie s(o, lid);
        s.ZetSpeeltIntern(false);
        EXPECT_FALSE(s.Deelnames()[0].gekozen || s.Deelnames()[1].gekozen);
        ASSERT_TRUE(s.Opslaan());
        EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM LedenGrp WHERE LidNummer = %1").arg(lid)), uitslagen ? 3 : 0);
        EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM LedenGrp WHERE LidNummer = %1 AND Speelt = 1").arg(lid)), 0);
        EXPECT_EQ(Getal(QStringLiteral("SELECT SpeeltIntern FROM Leden WHERE LidNummer = %1").arg(lid)), 0);
        EXPECT_TRUE(comps.Gegevens[Club].Sorteren);
        EXPECT_TRUE(Gemarkeerd(Club));
    }
}

// Removing: a player with results stays (told by name); the others after one question, with their
// participant rows; the persons stay in the register. No removes nothing.
TEST_F(Toernooi, RemovingKeepsPlayersWithResults)
{
    for (int nr : {10001, 10002, 10003}) {
        club.persoon({.nummer = nr - 10000, .voornaam = QStringLiteral("Jan"), .naam = QStringLiteral("P%1").arg(nr)});
        club.lid({.lidnr = nr, .spelernummer = nr - 10000, .typeLid = 1, .speeltIntern = true});
        club.deelnemer({.lidnr = nr, .groep = Open1, .speelt = true});
    }
    club.uitslag({.lidnr = 10002, .groep = Open3, .ronde = 1});
    // What else names the first: a standings row, an announced absence, a forbidden pair.
    club.stand({.lidnr = 10001, .groep = Open1, .rang = 1}).afwezig(10001, Open1, 2, std::nullopt).verboden(Open1, 10003, 10001);
    ui.answers = {Answer::No};
    EXPECT_TRUE(VerwijderToernooiSpelers(o, {10001, 10002, 10003}).nee);
    Verwacht({QStringLiteral("msg 2,6,1,0 5 Jan P10002")});
    EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM Leden")), 3);

    ui.answers = {Answer::Yes};
    const VerwijderUitkomst u = VerwijderToernooiSpelers(o, {10001, 10002, 10003});
    EXPECT_EQ(u.verwijderd, (std::vector<int>{10001, 10003}));
    EXPECT_EQ(u.behouden, (std::vector<int>{10002}));
    EXPECT_EQ(ui.questions.size(), 2u);
    ui.messages.clear();
    EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM Leden")), 1);
    EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM LedenGrp")), 1);
    EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM Spelers")), 3);
    for (const char* sql : {"SELECT COUNT(*) FROM Afgelint", "SELECT COUNT(*) FROM AfwRonden", "SELECT COUNT(*) FROM VerbodenInd"})
        EXPECT_EQ(Getal(QLatin1String(sql)), 0) << sql;
    EXPECT_TRUE(comps.Gegevens[Open1].Sorteren);
    EXPECT_TRUE(Gemarkeerd(Open1));
}

// A tournament player who becomes a club member keeps every result, pairing and standing under his
// new number, his opponents' rows included; the old number is nowhere left.
TEST_F(Toernooi, AMemberMadeOfATournamentPlayerKeepsHisResults)
{
    Persoon(1);
    club.speler(5, QStringLiteral("Kees"), QStringLiteral("Lid"));
    club.deelnemer({.lidnr = 5, .groep = Open1, .speelt = true});
    ASSERT_TRUE(Voeg({1}).gelukt);
    club.partij(Open1, 1, 1, 10001, 5, 2).indeling(Open1, 1, 1, 10001, 5).stand({.lidnr = 10001, .groep = Open1, .rang = 1});

    LedenOmgeving lo = o.Leden();
    LedenToevoegenInvoer in;
    in.personen = {1};
    in.Begindatum = QStringLiteral("1-9-2024");
    in.SpeeltIntern = true;
    const LedenToevoegenUitkomst u = MaakLeden(lo, in);
    ASSERT_TRUE(u.gelukt);
    ASSERT_EQ(u.nummers.size(), 1u);
    const int nieuw = u.nummers[0];
    EXPECT_LT(nieuw, EersteToernooiNummer);
    EXPECT_EQ(Getal(QStringLiteral("SELECT TypeLid FROM Leden WHERE LidNummer = %1").arg(nieuw)), 0);
    EXPECT_EQ(Getal(QStringLiteral("SELECT Score FROM RndUitsl WHERE Lidnummer = %1 AND Ronde = 1").arg(nieuw)), 2);
    EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM RndUitsl WHERE Lidnummer = 5 AND LidnummerTegenstander = %1").arg(nieuw)), 1);
    EXPECT_TRUE(Deelnemer(nieuw, Open1));
    EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM Indeling WHERE LidNummerWitSpeler = %1").arg(nieuw)), 1);
    EXPECT_EQ(Getal(QStringLiteral("SELECT COUNT(*) FROM Afgelint WHERE Lidnummer = %1").arg(nieuw)), 1);
    EXPECT_FALSE(LidnummerInGebruik(t.db, 10001));
}
