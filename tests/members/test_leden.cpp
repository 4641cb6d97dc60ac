// Making persons members, editing members, membership periods and persons, on a real database.
#include "ledentest.h"
#include "app/records/algemeen.h"
#include "members/lidbewerken.h"
#include "members/lidmaatschap.h"
#include "members/lidtoevoegen.h"
#include "members/tabellen/nummering.h"
#include "members/spelerbewerken.h"
#include "members/tabellen/leden.h"

#include <functional>

using namespace club;
using namespace club::test;

namespace {

using Leden = LedenDb;

// The same day the fixture passes into Omgeving as its current date. Tests compare it with period
// dates the operations write by themselves, so the two must change together.
const QDate Vandaag(2024, 10, 15);

// Input of the add dialog with valid defaults: a begin date of 1 September 2024 and, unless
// competitie is false, the plays box set and competition 1 ticked. Tests spoil or extend one
// member of it, so a refusal can be put down to that one change.
LedenToevoegenInvoer Invoer(std::vector<int> personen, bool competitie = true)
{
    LedenToevoegenInvoer in;
    in.personen = std::move(personen);
    in.Begindatum = QStringLiteral("1-9-2024");
    in.SpeeltIntern = competitie;
    if (competitie)
        in.competities = {1};
    return in;
}

// Writes a membership period straight to the database through the builder, not through the
// register's period functions, so it can also set up a starting point for testing those. Without
// an eind the period is open.
void Periode_(db::Database& db, int speler, QDate begin, QDate eind = {})
{
    ClubBouwer(db, LedenJaar).lidmaatschap(speler, begin, eind);
}

} // namespace

// Adds two persons in one call: one with a rating and no period, one without a rating but with an
// open period. The checks then go through the records of both, including what is derived from the
// state of the competition at the moment of entry.
TEST_F(Leden, MakingPersonsMembersWritesEveryRecord)
{
    alg.Financieleregistratie = true;
    Persoon(1, QStringLiteral("A"), 1750);
    Persoon(2, QStringLiteral("B"));
    Periode_(t.db, 2, QDate(2020, 1, 1)); // an open period stays as it is
    // The competition is already five rounds on, and a round not played is worth 0.5. A newcomer
    // therefore starts with 5 x 0.5 = 2.5 points, and those starting points belong to round 6, the
    // first he can play.
    comps.Gegevens[1].LaatstIngevoerdeRonde = 5;
    comps.Gegevens[1].PuntenNietGespRonden = 0.5;
    LedenToevoegenInvoer in = Invoer({1, 2});
    in.SoortLid = SoortLid::Jeugd;
    in.SpeeltExtern = true;
    const LedenToevoegenUitkomst u = MaakLeden(o, in);
    ASSERT_TRUE(u.gelukt);
    EXPECT_EQ(u.nummers, (std::vector<int>{1, 2}));
    EXPECT_TRUE(u.competitiesGewijzigd && u.externGewijzigd);
    EXPECT_EQ(LedenResultaat(u.competitiesGewijzigd, u.externGewijzigd, true), leden::LedenAfloop::CompetitiesEnExtern);
    EXPECT_EQ(LeesPerioden(t.db, 1), (std::vector<Periode>{{QDate(2024, 9, 1), QDate()}}));
    EXPECT_EQ(LeesPerioden(t.db, 2), (std::vector<Periode>{{QDate(2020, 1, 1), QDate()}}));
    const db::Row grp = *t.db.findRow(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), 1}, {QStringLiteral("Groep"), 1}});
    EXPECT_EQ(grp.getInt(u"StartRating"), 1750);
    EXPECT_EQ(grp.getDouble(u"BeginPunten"), 2.5);
    EXPECT_EQ(grp.getInt(u"RondeVanStartPunten"), 6);
    // Person 2 is the second entry in the competition, hence sequence number 2. His rating was
    // left at 0, and the start rating becomes 1600 instead of that 0.
    EXPECT_EQ(Aantal(QStringLiteral("SELECT LidVolgnummer FROM LedenGrp WHERE LidNummer = 2")), 2);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT StartRating FROM LedenGrp WHERE LidNummer = 2")), 1600);
    EXPECT_TRUE(comps.Gegevens[1].Sorteren);
    // Contribution kind 3 is the one KontributieVoor gives for SoortLid::Jeugd, the kind set in
    // the input above; in Leden itself that kind is stored as 1.
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM LedenFin WHERE SoortKontributie = 3")), 2);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM Relaties")), 2);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM LedenExt")), 2);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM Leden WHERE SpeeltIntern = 1 AND SpeeltExtern = 1 AND SoortLid = 1")), 2);
}

// Each entry made is handed to the participant editor; its cancel leaves the member in the
// competition, not playing, and one who then plays nowhere does not play internally.
TEST_F(Leden, EntriesGoToTheParticipantEditorAndFollowItsResult)
{
    Persoon(1);
    Persoon(2);
    const LedenToevoegenUitkomst u = MaakLeden(o, Invoer({1, 2}));
    ASSERT_TRUE(u.gelukt);
    EXPECT_EQ(u.inschrijvingen, (std::vector<Inschrijving>{{1, 1}, {2, 1}}));
    {
        // Both members were entered as playing by MaakLeden, so entering member 1 again changes
        // nothing and the false tells the caller not to open the editor.
        TeSorteren sorteren(t.db, o.kern.sel, comps, 1);
        EXPECT_FALSE(VoegDeelnemerToe(o, sorteren, 1, 1, 0)); // playing already: nothing to show
    }
    // MaakLeden has left the mark set. It is cleared here so that the check after the two editor
    // results can succeed only through a mark they set themselves.
    comps.Gegevens[1].Sorteren = false;

    NaDeelnemerEditor(o, {1, 1}, true);  // cancelled
    NaDeelnemerEditor(o, {2, 1}, false); // stored
    EXPECT_TRUE(comps.Gegevens[1].Sorteren);
    EXPECT_EQ(u.competities, std::vector<int>{1});
    // The internal flag follows from the entries that remain: member 1 has Speelt 0 in the one
    // ticked competition and loses SpeeltIntern, while member 2 still plays there and keeps it.
    for (int lid : {1, 2})
        ZetSpeeltInternNaInschrijving(o, lid, u.competities);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT Speelt FROM LedenGrp WHERE LidNummer = 1")), 0);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT Speelt FROM LedenGrp WHERE LidNummer = 2")), 1);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT SpeeltIntern FROM Leden WHERE LidNummer = 1")), 0);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT SpeeltIntern FROM Leden WHERE LidNummer = 2")), 1);
    TeSorteren sorteren(t.db, o.kern.sel, comps, 1);
    EXPECT_TRUE(VoegDeelnemerToe(o, sorteren, 1, 1, 0)); // set playing again: the editor shows it
}

// Every store of the register that changes who plays marks the competition in its own transaction:
// the database holds the mark before any dialog closes, so a crash before the recalculation leaves it
// owed to the next start; the record in memory shows what was stored.
TEST_F(Leden, StoresThatChangeWhoPlaysMarkTheCompetitionInTheDatabase)
{
    // Reads the member afresh, changes a copy of the stored values and saves it against what was
    // read, as an edit dialog would. The parameter is a plain function pointer, so the lambdas
    // passed in cannot capture. A failing ASSERT_TRUE leaves this lambda only; the test itself
    // runs on to its checks.
    auto bewerk = [&](void (*wijzig)(LidBewerking&)) {
        const LidWeergave w = *LeesLid(o, 1);
        LidBewerking b = w.opgeslagen;
        wijzig(b);
        ASSERT_TRUE(SlaGegevensOp(o, w, b).gelukt);
    };
    // groep is the competition whose mark is checked after opslag has run. opslag is a
    // std::function because the actions capture the fixture and the bewerk helper.
    struct Geval {
        const char* naam;
        int groep;
        std::function<void()> opslag;
    };
    // Competition 1 is played by teams and competition 2 is not, so the cases cover both kinds.
    // Unticking concerns competition 1, whereas cancelling the member or clearing his internal
    // play must also reach his entry in competition 2, which the edit does not name.
    const Geval gevallen[] = {
        {"a new member entered in a team competition", 1, [&] {
             Persoon(2);
             ASSERT_TRUE(MaakLeden(o, Invoer({2})).gelukt);
         }},
        {"a team competition unticked", 1, [&] { bewerk([](LidBewerking& b) { b.competities.clear(); }); }},
        {"a cancelled member's entries cleared up", 2, [&] { bewerk([](LidBewerking& b) { b.Opgezegd = true; }); }},
        {"no longer playing internally", 2, [&] { bewerk([](LidBewerking& b) { b.SpeeltIntern = false; }); }},
        {"the participant editor cancelled on an entry", 1, [&] { NaDeelnemerEditor(o, {1, 1}, true); }},
    };
    // Every case starts from an emptied database, so that numbers start at 1 again and no entry or
    // mark of an earlier case counts. Teksten is spared because it holds the messages the fixture
    // stored once, in its constructor.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        for (const QString& tabel : t.db.tables())
            if (tabel != QLatin1String("Teksten"))
                t.db.exec(QStringLiteral("DELETE FROM %1").arg(tabel));
        Persoon(1);
        ASSERT_TRUE(MaakLeden(o, Invoer({1})).gelukt); // playing in team competition 1
        // Entered through the builder, since competition 2 is not a team competition and the add
        // dialog's input names competition 1 alone.
        club.deelnemer({.lidnr = 1, .groep = 2, .speelt = true});
        // Adding the member has just marked competition 1. Both marks are cleared in memory and
        // then written, so the Groepgeg rows exist with the mark off and a mark found after opslag
        // comes from opslag.
        for (int groep : {1, 2})
            comps.Gegevens[groep].Sorteren = false;
        ASSERT_TRUE(comps.Write(t.db, sel, 2, 0));
        g.opslag();
        // The row and the record in memory are checked apart: a store that changed only comps
        // would pass the second check and fail this one.
        EXPECT_TRUE(t.db.findRow(QStringLiteral("Groepgeg"), {{"Jaar", LedenJaar}, {"Groep", g.groep}})->getBool(u"Sorteren"));
        EXPECT_TRUE(comps.Gegevens[g.groep].Sorteren);
    }
}

// A member who joins or leaves the federation players owes their figures a recalculation, marked in
// the store's transaction on the season's row.
TEST_F(Leden, JoiningOrLeavingTheFederationPlayersMarksTheirRecalculation)
{
    // Gives the season its Jaargeg row. The mark is kept on that row, and the helper below
    // dereferences the result of findRow, so the row has to be there before the first look.
    ASSERT_TRUE(jaar.Write(t.db, sel));
    auto gemarkeerd = [&] { return t.db.findRow(QStringLiteral("Jaargeg"), {{"Jaar", LedenJaar}})->getBool(u"BondsspelersSorteren"); };
    Persoon(1);
    ASSERT_TRUE(MaakLeden(o, Invoer({1})).gelukt);
    EXPECT_FALSE(gemarkeerd()) << "no federation player";
    Persoon(2);
    LedenToevoegenInvoer in = Invoer({2});
    in.SpeeltExtern = true;
    ASSERT_TRUE(MaakLeden(o, in).gelukt);
    EXPECT_TRUE(gemarkeerd());

    // Clears the mark left by the joining, so that the last check proves leaving sets it again by
    // itself.
    t.db.exec(QStringLiteral("UPDATE Jaargeg SET BondsspelersSorteren = 0"));
    const LidWeergave w = *LeesLid(o, 2);
    LidBewerking b = w.opgeslagen;
    b.SpeeltExtern = false;
    ASSERT_TRUE(SlaGegevensOp(o, w, b).gelukt);
    EXPECT_TRUE(gemarkeerd());
}

// Five kinds of member share three kinds of contribution: seniors 0, youth 3, and aspirants,
// pupils and the rest 6. The amount is compared for Overig, which takes the season's amount for
// other players, 25 in the fixture.
TEST_F(Leden, ContributionByKindOfMember)
{
    const std::pair<SoortLid, int> verwacht[] = {
        {SoortLid::Senior, 0}, {SoortLid::Jeugd, 3}, {SoortLid::Aspirant, 6}, {SoortLid::Pupil, 6}, {SoortLid::Overig, 6}};
    for (auto [soortLid, soort] : verwacht)
        EXPECT_EQ(KontributieVoor(jaar, soortLid).soort, soort) << int(soortLid);
    EXPECT_EQ(KontributieVoor(jaar, SoortLid::Overig).bedrag, jaar.KontributieOverigeSpelers);
}

// Person 1 is in the season as tournament player 10001, with results, an entry, a standing and an
// absence under that number. Making him a member must move these rows to the new number, neither
// leaving some behind nor making second copies.
TEST_F(Leden, ATournamentPlayerBecomesAMemberUnderANewNumberEverywhere)
{
    Persoon(1);
    Persoon(2);
    Lid(10001, 1, 1);
    Lid(4, 2);
    // Two rounds, each stored from both sides, make four result rows. In two of them 10001 is the
    // player and in the other two the opponent, so both columns have to be renumbered.
    for (int ronde : {1, 2})
        for (auto [a, b] : {std::pair{10001, 4}, std::pair{4, 10001}})
            club.uitslag({.lidnr = a, .ronde = ronde, .tegenstander = b});
    club.deelnemer({.lidnr = 10001, .groep = 1, .speelt = true, .startRating = 1900});
    club.stand({.lidnr = 10001}).afwezig(10001, 1, 4, std::nullopt);
    // The input ticks competition 1, in which he already has an entry. The add must reuse that
    // entry: a second one would show in the count of LedenGrp, and a fresh one would lose the
    // start rating of 1900.
    const LedenToevoegenUitkomst u = MaakLeden(o, Invoer({1}));
    ASSERT_TRUE(u.gelukt);
    ASSERT_EQ(u.nummers, std::vector<int>{5}) << "the number after the highest club member number, 4";
    EXPECT_FALSE(LidnummerInGebruik(t.db, 10001));
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM Leden WHERE Spelernummer = 1")), 1);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT TypeLid FROM Leden WHERE LidNummer = 5")), 0);
    // The standings hold him once, with his entry as it was.
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM LedenGrp WHERE Groep = 1 AND LidNummer = 5")), 1);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT StartRating FROM LedenGrp WHERE LidNummer = 5")), 1900);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM Afgelint")), 1);
    // Each of the four rows names him once, as player or as opponent. If only one column had been
    // renumbered the count would be 2.
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM RndUitsl WHERE Lidnummer = 5 OR LidnummerTegenstander = 5")), 4);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM AfwRonden WHERE Lidnummer = 5")), 1);
}

// The add dialog's members are numbered above every club member number ever handed out, not above the highest one
// in use (here a season deleted since held numbers up to 20), a tournament player of the season among them, and each
// number is noted as handed out in the add's own transaction.
TEST_F(Leden, AddedMembersAreNumberedAboveEveryNumberHandedOut)
{
    ASSERT_TRUE(alg.Write(t.db)); // the settings row, beside which the highest number handed out is kept
    Persoon(1);
    Persoon(2);
    Persoon(3);
    Lid(10001, 1, 1);
    Lid(4, 3);
    // The highest club member number in use is 4, but with 20 noted as handed out numbering goes
    // on from 21. Person 1 gives up 10001 for 21, person 2 gets 22, and 22 becomes the noted
    // number.
    NoteerUitgegevenLidnummer(t.db, 20);
    const LedenToevoegenUitkomst u = MaakLeden(o, Invoer({1, 2}, false));
    ASSERT_TRUE(u.gelukt);
    EXPECT_EQ(u.nummers, (std::vector<int>{21, 22}));
    EXPECT_EQ(UitgegevenLidnummer(t.db), 22);
    EXPECT_FALSE(LidnummerInGebruik(t.db, 10001));
}

// Every refusal must come with one message and leave the database exactly as it was, also when the
// first person of the input is fine and the second is the one refused.
TEST_F(Leden, AddingRefusesBeforeWritingAnything)
{
    Persoon(1);
    Persoon(2);
    // The input begins a period on 1 September 2024, which falls inside this closed one. An open
    // period would not do here, because adding a member accepts that and keeps it.
    Periode_(t.db, 2, QDate(2024, 1, 1), QDate(2024, 12, 31)); // the new period would overlap it
    struct Geval {
        const char* naam;
        LedenToevoegenInvoer in;
        QString bericht;
    };
    LedenToevoegenInvoer datum = Invoer({1});
    datum.Begindatum = QStringLiteral("31-02-2024");
    LedenToevoegenInvoer leeg = Invoer({1});
    leeg.Begindatum.clear();
    // The text after the coordinates is the message number, followed by what the register adds to
    // it: "3 9" is message 3 about person 9, "5 2" is message 5 about person 2, and message 2
    // carries the date format. An empty date and an impossible day give the same message.
    const Geval gevallen[] = {
        {"no person", Invoer({}), QStringLiteral("msg 2,5,1,1 1")},
        {"unknown person", Invoer({1, 9}), QStringLiteral("msg 2,5,1,1 3 9")},
        {"no date", leeg, QStringLiteral("msg 2,5,1,1 2 (dd-mm-yyyy)")},
        {"no such day", datum, QStringLiteral("msg 2,5,1,1 2 (dd-mm-yyyy)")},
        {"overlapping period", Invoer({1, 2}), QStringLiteral("msg 2,5,1,1 5 2")},
    };
    // Taken once before the loop. As no case may write, the same snapshot serves for all of them,
    // and a write by one case would also fail the cases after it.
    const auto voor = AlleInhoud(t.db);
    for (const Geval& g : gevallen) {
        ui.messages.clear();
        EXPECT_FALSE(MaakLeden(o, g.in).gelukt) << g.naam;
        ASSERT_EQ(ui.messages.size(), 1u) << g.naam;
        EXPECT_EQ(ui.messages[0].second, g.bericht) << g.naam;
        EXPECT_EQ(AlleInhoud(t.db), voor) << g.naam;
    }
}

// The trigger lets the contribution of member 1 through and aborts on that of member 2, so the add
// fails with part of its work done. The rows already written must be rolled back, and the user
// gets one error message rather than a warning.
TEST_F(Leden, AFailureMidwayThroughAnAddLeavesTheDatabaseUnchanged)
{
    // The trigger sits on LedenFin, so the add has to keep contribution records for the failure to
    // happen at all.
    alg.Financieleregistratie = true;
    Persoon(1);
    Persoon(2);
    t.db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE INSERT ON LedenFin WHEN NEW.Lidnummer = 2 "
                             "BEGIN SELECT RAISE(ABORT, 'schijf vol'); END"));
    const auto voor = AlleInhoud(t.db);
    EXPECT_FALSE(MaakLeden(o, Invoer({1, 2})).gelukt);
    EXPECT_EQ(AlleInhoud(t.db), voor);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
}

// The plays box is stored as shown: a member who is entered in no team competition, because the
// season has none or none was ticked, still plays in the competitions that are not played by teams.
// Only cancelling the participant editor of every ticked team competition clears it.
TEST_F(Leden, ThePlaysBoxIsStoredAsShown)
{
    // aangevinkt is what the input ticks, which need not take effect. groepRijen is the number of
    // entries expected in LedenGrp and also decides whether the outcome must report changed
    // competitions.
    struct Geval {
        const char* naam;
        bool teamCompetitie;
        bool box;
        std::vector<int> aangevinkt;
        bool speeltIntern;
        int groepRijen;
    };
    // In the first and third case competition 1 is ticked and still gives no entry: in the first
    // it is not played by teams, in the third the plays box is off. The first two keep
    // SpeeltIntern without any entry.
    const Geval gevallen[] = {
        {"no team competition in the season", false, true, {1}, true, 0},
        {"a team competition, none ticked", true, true, {}, true, 0},
        {"the box cleared", true, false, {1}, false, 0},
        {"a team competition ticked", true, true, {1}, true, 1},
    };
    int persoon = 0;
    for (const Geval& g : gevallen) {
        // The number of boards per match decides whether competition 1 counts as a team
        // competition: 4 makes it one, 1 does not.
        comps.Gegevens[1].AantalBordenPerpartij = g.teamCompetitie ? 4 : 1;
        // A new person for each case, so the rows of earlier cases can stay and the checks look up
        // the member by the number just handed out.
        Persoon(++persoon);
        LedenToevoegenInvoer in = Invoer({persoon});
        in.SpeeltIntern = g.box;
        in.competities = g.aangevinkt;
        const LedenToevoegenUitkomst u = MaakLeden(o, in);
        ASSERT_TRUE(u.gelukt) << g.naam;
        const int lid = u.nummers.at(0);
        // The step that follows the participant editor is run here although no editor was
        // cancelled. It must leave the flag as stored, also when the list of entered competitions
        // is empty.
        ZetSpeeltInternNaInschrijving(o, lid, u.competities);
        EXPECT_EQ(LedenResultaat(u.competitiesGewijzigd, u.externGewijzigd, false), g.groepRijen ? leden::LedenAfloop::Competities : leden::LedenAfloop::Niets) << g.naam;
        EXPECT_EQ(Aantal(QStringLiteral("SELECT SpeeltIntern FROM Leden WHERE LidNummer = :l"), {{QStringLiteral("l"), lid}}) != 0,
                  g.speeltIntern)
            << g.naam;
        EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM LedenGrp WHERE LidNummer = :l"), {{QStringLiteral("l"), lid}}),
                  g.groepRijen)
            << g.naam;
    }
}

// A tournament player who becomes a member keeps the contribution agreed with him; a new member
// gets the contribution of his kind.
TEST_F(Leden, AContributionRecordThatExistsIsKept)
{
    alg.Financieleregistratie = true;
    Persoon(1);
    Persoon(2);
    Lid(10001, 1, 1);
    // Kind 9 and the amount 12.50 differ from what KontributieVoor gives for the kinds of member
    // tested here, so finding them afterwards proves the record was kept and not computed again.
    t.db.insertRow(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), 10001}, {QStringLiteral("Jaar"), LedenJaar},
                                                {QStringLiteral("SoortKontributie"), 9},
                                                {QStringLiteral("Kontributie"), QVariant::fromValue(db::Currency::fromDouble(12.5))}});
    const LedenToevoegenUitkomst u = MaakLeden(o, Invoer({1, 2}, false));
    ASSERT_TRUE(u.gelukt);
    // There is no club member yet, and 10001 does not count for the numbering, so the numbers
    // start at 1. The contribution record has to follow person 1 from 10001 to 1.
    ASSERT_EQ(u.nummers, (std::vector<int>{1, 2}));
    const db::Row gehouden = *t.db.findRow(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), 1}});
    EXPECT_EQ(gehouden.getInt(u"SoortKontributie"), 9);
    EXPECT_EQ(gehouden.getCurrency(u"Kontributie"), db::Currency::fromDouble(12.5));
    const db::Row nieuw = *t.db.findRow(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), 2}});
    EXPECT_EQ(nieuw.getInt(u"SoortKontributie"), 0);
    EXPECT_EQ(nieuw.getCurrency(u"Kontributie"), jaar.KontributieSenioren);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM LedenFin")), 2);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM Relaties WHERE SoortRelatie = 0 AND Jaar = 2024")), 2);
}

// The rules for the periods of one person: the end may not lie before the begin, periods may not
// share a day, no two have the same begin, and nothing is added while one is open. A period is
// addressed by its begin date.
TEST_F(Leden, PeriodRules)
{
    const int s = 1;
    Periode_(t.db, s, QDate(2020, 1, 1), QDate(2020, 12, 31));
    Periode_(t.db, s, QDate(2022, 1, 1), QDate(2022, 6, 30));
    struct Geval {
        const char* naam;
        QDate oud;
        Periode nieuw;
        PeriodeUitkomst verwacht;
    };
    // The cases run in this order on the same rows. The five refusals leave the periods alone; the
    // last two really change the 2022 period, first to end on 1 August and then to have no end.
    // Taking the begin of another period is reported as BeginBestaat even though those periods
    // would overlap too, and opening the 2020 period fails because it would run into 2022.
    const Geval gevallen[] = {
        {"end before begin", QDate(2022, 1, 1), {QDate(2022, 1, 1), QDate(2021, 12, 31)}, PeriodeUitkomst::EindVoorBegin},
        {"begin into the earlier period", QDate(2022, 1, 1), {QDate(2020, 12, 1), QDate(2022, 6, 30)}, PeriodeUitkomst::Overlap},
        {"another period's begin", QDate(2022, 1, 1), {QDate(2020, 1, 1), QDate(2022, 6, 30)}, PeriodeUitkomst::BeginBestaat},
        {"earlier period left open", QDate(2020, 1, 1), {QDate(2020, 1, 1), QDate()}, PeriodeUitkomst::Overlap},
        {"unknown period", QDate(2021, 1, 1), {QDate(2021, 1, 1), QDate()}, PeriodeUitkomst::Onbekend},
        {"its own begin again", QDate(2022, 1, 1), {QDate(2022, 1, 1), QDate(2022, 8, 1)}, PeriodeUitkomst::Gelukt},
        {"latest reopened", QDate(2022, 1, 1), {QDate(2022, 1, 1), QDate()}, PeriodeUitkomst::Gelukt},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(WijzigPeriode(t.db, s, g.oud, g.nieuw), g.verwacht) << g.naam;
    // Refused because the last case above left the 2022 period open. It is closed on 31 December
    // 2023 next, which makes room for a later one.
    EXPECT_EQ(VoegPeriodeToe(t.db, s, QDate(2024, 1, 1)), PeriodeUitkomst::NogOpen);
    EXPECT_EQ(WijzigPeriode(t.db, s, QDate(2022, 1, 1), {QDate(2022, 1, 1), QDate(2023, 12, 31)}), PeriodeUitkomst::Gelukt);
    // Begin and end both belong to a period: beginning on 31 December 2023, the last day of the
    // one before, overlaps, while 1 January 2024 is accepted.
    EXPECT_EQ(VoegPeriodeToe(t.db, s, QDate(2023, 12, 31)), PeriodeUitkomst::Overlap);
    EXPECT_EQ(VoegPeriodeToe(t.db, s, QDate(2024, 1, 1)), PeriodeUitkomst::Gelukt);
    // The period just added is open and begins on this same day. The equal begin is reported, not
    // NogOpen, so the test for it comes first.
    EXPECT_EQ(VoegPeriodeToe(t.db, s, QDate(2024, 1, 1)), PeriodeUitkomst::BeginsVandaag);
    EXPECT_EQ(VerwijderPeriode(t.db, s, QDate(2020, 1, 1)), PeriodeUitkomst::Gelukt);
    EXPECT_EQ(LeesPerioden(t.db, s).size(), 2u);
}

// Old data may hold a period's begin as its day with a time: the register's own writes find that period by its day,
// change, close and remove it, and never report a change they did not make.
TEST_F(Leden, APeriodWhoseBeginHoldsATimeIsFoundByItsDay)
{
    const int s = 1;
    // Glues begin and end together in SQL and returns the stored text, one "begin|end" per period.
    // Reading the column as a date could hide the time part, which is what this test is about.
    const auto begin = [this, s] {
        QStringList v;
        for (const db::Row& r : t.db.query(QStringLiteral("SELECT Begindatum || '|' || ifnull(Einddatum, '') FROM Lidmschp WHERE Spelernummer = %1 ORDER BY 1").arg(s)).all())
            v << r.getString(0);
        return v.join(u',').toStdString();
    };
    // Written with plain SQL because the builder takes a QDate and so cannot be given a begin with
    // a time.
    t.db.exec(QStringLiteral("INSERT INTO Lidmschp (Spelernummer, Begindatum) VALUES (%1, '2020-09-01 00:00:00')").arg(s));
    // Closing fills in the end and leaves the begin text as it was, time included. WijzigPeriode
    // below does store the begin anew, as a bare day.
    SluitOpenPeriode(t.db, s, QDate(2021, 6, 30));
    EXPECT_EQ(begin(), "2020-09-01 00:00:00|2021-06-30");
    EXPECT_EQ(WijzigPeriode(t.db, s, QDate(2020, 9, 1), {QDate(2020, 9, 1), QDate(2021, 8, 31)}), PeriodeUitkomst::Gelukt);
    EXPECT_EQ(begin(), "2020-09-01|2021-08-31");
    // Puts a time back, now at noon and without seconds, since the change before it normalised the
    // begin. Removing must match on the day, whatever the form of the time. A second removal finds
    // nothing and has to say Onbekend.
    t.db.exec(QStringLiteral("UPDATE Lidmschp SET Begindatum = '2020-09-01 12:00' WHERE Spelernummer = %1").arg(s));
    EXPECT_EQ(VerwijderPeriode(t.db, s, QDate(2020, 9, 1)), PeriodeUitkomst::Gelukt);
    EXPECT_EQ(begin(), "");
    EXPECT_EQ(VerwijderPeriode(t.db, s, QDate(2020, 9, 1)), PeriodeUitkomst::Onbekend);
}

// LidmaatschapSessie collects changes to the periods of several persons and writes them in one
// Opslaan. Three ends are tried: a session dropped without storing, a store refused halfway, and
// the same store repeated with success.
TEST_F(Leden, PeriodSessionChangesInMemoryAndStoresOnce)
{
    Periode_(t.db, 1, QDate(2020, 1, 1), QDate(2020, 12, 31));
    Periode_(t.db, 2, QDate(2021, 1, 1));
    const std::vector<Periode> eerst1 = LeesPerioden(t.db, 1), eerst2 = LeesPerioden(t.db, 2);
    {
        // Changes in memory under the same rules; nothing is written and a dropped session leaves all.
        LidmaatschapSessie s(o);
        // The session judges a change against its own state, not the database: the period of 2022
        // added here is what makes the next addition NogOpen, and the period removed from person 2
        // is unknown the second time.
        EXPECT_EQ(s.VoegToe(1, QDate(2022, 1, 1)), PeriodeUitkomst::Gelukt);
        EXPECT_EQ(s.VoegToe(1, QDate(2023, 1, 1)), PeriodeUitkomst::NogOpen);
        EXPECT_EQ(s.Wijzig(1, QDate(2020, 1, 1), {QDate(2020, 1, 1), QDate(2019, 1, 1)}), PeriodeUitkomst::EindVoorBegin);
        EXPECT_EQ(s.Verwijder(2, QDate(2021, 1, 1)), PeriodeUitkomst::Gelukt);
        EXPECT_EQ(s.Verwijder(2, QDate(2021, 1, 1)), PeriodeUitkomst::Onbekend);
        EXPECT_EQ(s.Perioden(1).size(), 2u);
        EXPECT_TRUE(s.Perioden(2).empty());
        EXPECT_TRUE(s.Gewijzigd());
        EXPECT_EQ(LeesPerioden(t.db, 1), eerst1);
        EXPECT_EQ(LeesPerioden(t.db, 2), eerst2);
    }
    EXPECT_EQ(LeesPerioden(t.db, 1), eerst1);
    EXPECT_EQ(LeesPerioden(t.db, 2), eerst2);

    // A refusal in the middle of the store writes nothing and keeps the changes to store again.
    LidmaatschapSessie s(o);
    // One change for each of two persons, so that a store which fails on person 1 can be seen to
    // leave the removal for person 2 undone as well.
    s.Wijzig(1, QDate(2020, 1, 1), {QDate(2020, 2, 1), QDate()});
    s.Verwijder(2, QDate(2021, 1, 1));
    // Refuses new period rows for person 1, which the store needs to write his changed period. The
    // period of person 2 is only removed and does not meet the trigger.
    t.db.exec(QStringLiteral("Create Trigger weiger Before Insert On Lidmschp When New.Spelernummer = 1 "
                             "Begin Select Raise(Abort, 'refused for the test'); End"));
    EXPECT_FALSE(s.Opslaan());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_EQ(LeesPerioden(t.db, 1), eerst1);
    EXPECT_EQ(LeesPerioden(t.db, 2), eerst2);
    EXPECT_TRUE(s.Gewijzigd());
    t.db.exec(QStringLiteral("Drop Trigger weiger"));
    // The same session stores again without the changes being made anew, which works only because
    // the failed Opslaan kept them.
    ASSERT_TRUE(s.Opslaan());
    EXPECT_FALSE(s.Gewijzigd());
    EXPECT_EQ(LeesPerioden(t.db, 1), (std::vector<Periode>{{QDate(2020, 2, 1), QDate()}}));
    EXPECT_TRUE(LeesPerioden(t.db, 2).empty());
}

// The session reads every person's periods when it is made: what changes in the database afterwards is
// not seen, and Annuleer puts back what was read, so that a store afterwards writes nothing.
TEST_F(Leden, PeriodSessionReadsOnceAndCancelDropsItsChanges)
{
    Periode_(t.db, 1, QDate(2020, 1, 1), QDate(2020, 12, 31));
    LidmaatschapSessie s(o);
    // Written behind the back of the session, which therefore holds no periods for person 2. The
    // row must survive Opslaan at the end: a store that made the table equal to the session's
    // memory would delete it.
    Periode_(t.db, 2, QDate(2021, 1, 1));
    EXPECT_TRUE(s.Perioden(2).empty()) << "read when the session was made";
    EXPECT_EQ(s.VoegToe(1, QDate(2022, 1, 1)), PeriodeUitkomst::Gelukt);
    ASSERT_TRUE(s.Gewijzigd());
    s.Annuleer();
    EXPECT_FALSE(s.Gewijzigd());
    EXPECT_EQ(s.Perioden(1), (std::vector<Periode>{{QDate(2020, 1, 1), QDate(2020, 12, 31)}}));
    EXPECT_TRUE(s.Opslaan());
    EXPECT_EQ(LeesPerioden(t.db, 1).size(), 1u);
    EXPECT_EQ(LeesPerioden(t.db, 2).size(), 1u);
}

// Adding a person through the boxes of the dialog: what is stored and shown again, the question
// about a name that exists, and the boxes that are refused with the field to return to.
TEST_F(Leden, AddingAPerson)
{
    // The boxes of person `nr` as the dialogs show them.
    const auto getoond = [&](int nr) { return SpelerInvoerVan(*LeesSpeler(t.db, nr), o.kern.formaat); };
    SpelerInvoer g = SpelerInvoerVan(Speler{}, o.kern.formaat);
    g.Tekst<&Speler::Voornaam>().zet(QStringLiteral("Jan"));
    g.Tekst<&Speler::Voorvoegsel>().zet(QStringLiteral("de"));
    g.Tekst<&Speler::Naam>().zet(QStringLiteral("Vries"));
    // Typed without leading zeros. The date is read and stored as a date, so the box shows it
    // afterwards in the full form 01-02-2001.
    g.Tekst<&Speler::Geboortedatum>().zet(QStringLiteral("1-2-2001"));
    g.Tekst<&Speler::BondsRating>().zet(QStringLiteral("1650"));
    SpelerUitkomst u = VoegSpelerToe(o, g);
    ASSERT_TRUE(u.gelukt);
    EXPECT_EQ(u.nummer, 1);
    EXPECT_EQ(getoond(1).Tekst<&Speler::Geboortedatum>().tekst, QStringLiteral("01-02-2001"));
    EXPECT_EQ(getoond(1).Tekst<&Speler::BondsRating>().tekst, QStringLiteral("1650"));

    // The same name again: asked; No stores nothing, Yes a second person.
    g.Tekst<&Speler::Naam>().zet(QStringLiteral("VRIES "));
    // One answer for each of the two calls below, used in order. The count of questions confirms
    // that both calls did ask.
    ui.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(VoegSpelerToe(o, g).gelukt);
    // With the member registration off, a new person gets a number below zero: the first is -1,
    // although number 1 is in use and 2 would be free.
    alg.Ledenregistratie = false;
    u = VoegSpelerToe(o, g);
    EXPECT_EQ(u.nummer, -1);
    EXPECT_EQ(ui.questions.size(), 2u);

    struct Geval {
        const char* naam;
        const Field<Speler>* veld;
        QString waarde;
        int bericht;
    };
    // Each case puts one wrong value in an otherwise valid set of boxes. The rating is refused
    // with the same message when it is no number and when it is too large, and the postal code
    // fails on its eight characters.
    const Geval gevallen[] = {
        {"no first name", &fieldOf<&Speler::Voornaam>(), QString(), 4},
        {"no such birth day", &fieldOf<&Speler::Geboortedatum>(), QStringLiteral("31-02-2001"), 3},
        {"federation date", &fieldOf<&Speler::DatumBondslid>(), QStringLiteral("2001"), 2},
        {"rating", &fieldOf<&Speler::BondsRating>(), QStringLiteral("16a"), 5},
        {"rating too high", &fieldOf<&Speler::BondsRating>(), QStringLiteral("40000"), 5},
        {"postal code too long", &fieldOf<&Speler::Postcode>(), QStringLiteral("1234 ABC"), 7},
    };
    const auto voor = AlleInhoud(t.db);
    for (const Geval& c : gevallen) {
        SpelerInvoer f = g;
        // Another name than those stored, so the question about an existing person does not come
        // in between; the answers given above are used up.
        f.Tekst<&Speler::Naam>().zet(QStringLiteral("Anders"));
        f.Tekst(*c.veld).zet(c.waarde);
        ui.messages.clear();
        const SpelerUitkomst r = VoegSpelerToe(o, f);
        EXPECT_FALSE(r.gelukt) << c.naam;
        // Compares addresses: the outcome must point to the very field object fieldOf returns,
        // which tells a dialog which box to go back to.
        EXPECT_EQ(r.veld, c.veld) << c.naam;
        ASSERT_EQ(ui.messages.size(), 1u) << c.naam;
        EXPECT_EQ(ui.messages[0].second, QStringLiteral("msg 2,2,1,1 %1").arg(c.bericht)) << c.naam;
    }
    EXPECT_EQ(AlleInhoud(t.db), voor);
}

// Person 1 is a current member of the season, so marking him Afgevoerd is refused until that
// membership is cancelled. After that the tests look at how the shown and the edited boxes are
// compared to decide whether there is anything to write.
TEST_F(Leden, SavingAPersonWritesWhatChangedAndGuardsGoneMembers)
{
    Persoon(1);
    Lid(3, 1);
    const auto getoond = [&](int nr) { return SpelerInvoerVan(*LeesSpeler(t.db, nr), o.kern.formaat); };
    const SpelerInvoer eerst = getoond(1);
    SpelerInvoer nieuw = eerst;
    nieuw.Tekst<&Speler::Plaats>().zet(QStringLiteral("Zwolle"));
    nieuw.Vink<&Speler::Afgevoerd>() = true;
    // The whole expected record, not just the two changed fields. Comparing it after the store
    // shows that the other fields kept their values.
    Speler verwacht = *LeesSpeler(t.db, 1);
    verwacht.Plaats = QStringLiteral("Zwolle");
    verwacht.Afgevoerd = true;
    // The refusal covers the whole store: the new Plaats, which is fine by itself, is not written
    // either.
    EXPECT_FALSE(SlaGegevensOp(o, 1, eerst, nieuw).gelukt);
    EXPECT_EQ(ui.messages.back().second, QStringLiteral("msg 2,2,1,2 1"));
    EXPECT_TRUE(LeesSpeler(t.db, 1)->Plaats.isEmpty());
    // Once the membership is cancelled he may go.
    t.db.exec(QStringLiteral("UPDATE Leden SET Opgezegd = 1"));
    SpelerUitkomst u = SlaGegevensOp(o, 1, eerst, nieuw);
    EXPECT_TRUE(u.gelukt && u.geschreven);
    EXPECT_EQ(*LeesSpeler(t.db, 1), verwacht);
    // Nothing changed: nothing written; an emptied birth date empties it.
    EXPECT_FALSE(SlaGegevensOp(o, 1, nieuw, nieuw).geschreven);
    t.db.exec(QStringLiteral("UPDATE Spelers SET Geboortedatum = '2000-05-05'"));
    SpelerInvoer metDatum = getoond(1), zonder = metDatum;
    zonder.Tekst<&Speler::Geboortedatum>().zet(QString());
    EXPECT_TRUE(SlaGegevensOp(o, 1, metDatum, zonder).geschreven);
    EXPECT_TRUE(getoond(1).Tekst<&Speler::Geboortedatum>().tekst.isEmpty());
}

// The edit dialog refuses what a box cannot take as adding does, each with its own message (2,2,1,2),
// and writes nothing.
TEST_F(Leden, SavingAPersonRefusesABoxWithTheEditDialogsMessage)
{
    Persoon(1);
    const SpelerInvoer getoond = SpelerInvoerVan(*LeesSpeler(t.db, 1), o.kern.formaat);
    const auto voor = AlleInhoud(t.db);
    // The numbers differ from those for adding: a wrong birth date is message 4 here and 3 there,
    // a wrong federation date 5 against 2, and a wrong rating 6 against 5. Text that is too long,
    // here 21 characters for Plaats, is 7 in both.
    const struct {
        const Field<Speler>* veld;
        QString waarde;
        int bericht;
    } gevallen[] = {
        {&fieldOf<&Speler::DatumBondslid>(), QStringLiteral("2001"), 5},
        {&fieldOf<&Speler::Geboortedatum>(), QStringLiteral("31-02-2001"), 4},
        {&fieldOf<&Speler::BondsRating>(), QStringLiteral("16a"), 6},
        {&fieldOf<&Speler::BondsRating>(), QStringLiteral("40000"), 6},
        {&fieldOf<&Speler::Plaats>(), QString(21, QLatin1Char('x')), 7},
    };
    for (const auto& c : gevallen) {
        SCOPED_TRACE(c.veld->column.toStdString());
        SpelerInvoer nieuw = getoond;
        // A valid change next to the wrong one. Without it there would be nothing to store, and
        // the unchanged database at the end would prove less.
        nieuw.Tekst<&Speler::Adres>().zet(QStringLiteral("Dorpsstraat 1"));
        nieuw.Tekst(*c.veld).zet(c.waarde);
        ui.messages.clear();
        const SpelerUitkomst u = SlaGegevensOp(o, 1, getoond, nieuw);
        EXPECT_FALSE(u.gelukt);
        EXPECT_EQ(u.veld, c.veld);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].second, QStringLiteral("msg 2,2,1,2 %1").arg(c.bericht));
    }
    EXPECT_EQ(AlleInhoud(t.db), voor);
}

// An empty Naam or Voornaam stops the save and names the field concerned. The valid change of
// Plaats that goes with it must not reach the database.
TEST_F(Leden, SavingAPersonRefusesAnEmptyNameAsAddingDoes)
{
    Persoon(1);
    const SpelerInvoer getoond = SpelerInvoerVan(*LeesSpeler(t.db, 1), o.kern.formaat);
    const auto voor = AlleInhoud(t.db);
    for (const Field<Speler>* veld : {&fieldOf<&Speler::Naam>(), &fieldOf<&Speler::Voornaam>()}) {
        SpelerInvoer nieuw = getoond;
        nieuw.Tekst(*veld).zet(QString());
        nieuw.Tekst<&Speler::Plaats>().zet(QStringLiteral("Zwolle"));
        ui.messages.clear();
        const SpelerUitkomst u = SlaGegevensOp(o, 1, getoond, nieuw);
        EXPECT_FALSE(u.gelukt);
        EXPECT_EQ(u.veld, veld);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].first, MessageKind::Warning);
        EXPECT_EQ(ui.messages[0].second, QStringLiteral("msg 2,2,1,1 4")); // the message of adding
    }
    EXPECT_EQ(AlleInhoud(t.db), voor);
}

// Cancelling clears up what belongs to a member, but keeps records that something else still
// refers to: entries for results, the external record for board results, contribution and relation
// for a booking. Renewing then has to work with what was kept.
TEST_F(Leden, CancellingAndRenewingAMember)
{
    alg.Financieleregistratie = true;
    struct Geval {
        const char* naam;
        bool uitslagen, bordUitslagen, boeking;
        QDate begin;
    };
    // The order matters: the renewal after the loop works on the database as the last case leaves
    // it, with its kept records and a period that began in 2023.
    const Geval gevallen[] = {
        {"nothing depends on him", false, false, false, Vandaag},
        {"results, board results and a booking", true, true, true, QDate(2023, 9, 1)},
    };
    for (const Geval& g : gevallen) {
        // Teksten is emptied as well, unlike in the test of the competition marks, because no
        // message text is compared here.
        for (const QString& tabel : t.db.tables())
            t.db.exec(QStringLiteral("DELETE FROM %1").arg(tabel));
        Persoon(1);
        // The period is open when the member is made, so MaakLeden keeps it and its begin is
        // g.begin, not the 1 September of the input.
        Periode_(t.db, 1, g.begin);
        ASSERT_TRUE(MaakLeden(o, Invoer({1})).gelukt);
        if (g.uitslagen)
            club.uitslag({.lidnr = 1, .groep = 2});
        // Makes him an external player directly in the tables, so that cancelling has an external
        // record to clear and must report external changes too.
        t.db.exec(QStringLiteral("UPDATE Leden SET SpeeltExtern = 1"));
        t.db.insertRow(QStringLiteral("LedenExt"), {{QStringLiteral("LidNummer"), 1}});
        if (g.bordUitslagen)
            club.bordUitslag({.LidNummer = 1});
        if (g.boeking)
            club.boeking({.Relatienummer = 1});

        const LidWeergave w = *LeesLid(o, 1);
        EXPECT_EQ(w.opgeslagen.competities, std::vector<int>{1}) << g.naam;
        LidBewerking b = w.opgeslagen;
        b.Opgezegd = true;
        const LidOpslag u = SlaGegevensOp(o, w, b);
        ASSERT_TRUE(u.gelukt) << g.naam;
        EXPECT_EQ(LedenResultaat(u.competitiesGewijzigd, u.externGewijzigd, u.dataGewijzigd), leden::LedenAfloop::CompetitiesEnExtern) << g.naam;
        // The count of entries with Speelt 0 and the count of all entries must both equal this
        // number, so an entry that is kept for its results may not be playing any more.
        const int blijft = g.uitslagen ? 1 : 0;
        EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM LedenGrp WHERE Speelt = 0")), blijft) << g.naam;
        EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM LedenGrp")), blijft) << g.naam;
        EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM LedenExt")), g.bordUitslagen ? 1 : 0) << g.naam;
        EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM LedenFin")), g.boeking ? 1 : 0) << g.naam;
        EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM Relaties")), g.boeking ? 1 : 0) << g.naam;
        // A period that began today goes; an older one ends today.
        const std::vector<Periode> na = LeesPerioden(t.db, 1);
        if (g.begin == Vandaag)
            EXPECT_TRUE(na.empty()) << g.naam;
        else
            EXPECT_EQ(na, (std::vector<Periode>{{g.begin, Vandaag}})) << g.naam;
    }
    // Renewing the last one reopens the period that ended today and sets his contribution afresh
    // from his kind, although his record was kept for its booking.
    t.db.exec(QStringLiteral("UPDATE LedenFin SET SoortKontributie = 9"));
    // He is cancelled and his period ended today, so the date shown with him is no longer a begin
    // date, and datumIsBegin is false.
    const LidWeergave w = *LeesLid(o, 1);
    EXPECT_FALSE(w.datumIsBegin);
    LidBewerking b = w.opgeslagen;
    b.Opgezegd = false;
    // The competitions have to be ticked again, as cancelling ended his entries. The entry kept
    // for its results does not stand in the way: afterwards exactly one entry is playing.
    b.competities = {1};
    ASSERT_TRUE(SlaGegevensOp(o, w, b).gelukt);
    EXPECT_EQ(LeesPerioden(t.db, 1), (std::vector<Periode>{{QDate(2023, 9, 1), QDate()}}));
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM LedenGrp WHERE Speelt = 1")), 1);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT SoortKontributie FROM LedenFin WHERE Lidnummer = 1")), KontributieVoor(jaar, b.SoortLid).soort);
}

// Edits the kind of member, the period date and the ticked competitions in one store. Two wrong
// dates come first, to show that the change of kind is held back with them.
TEST_F(Leden, EditingTheKindsCompetitionsAndPeriodDate)
{
    Persoon(1);
    Periode_(t.db, 1, QDate(2019, 1, 1), QDate(2019, 12, 31));
    ASSERT_TRUE(MaakLeden(o, Invoer({1})).gelukt);
    const LidWeergave w = *LeesLid(o, 1);
    EXPECT_TRUE(w.datumIsBegin);
    EXPECT_EQ(w.opgeslagen.datum, QStringLiteral("01-09-2024"));
    const auto voor = AlleInhoud(t.db);
    // 31 September does not exist and gives message 4. The first of June 2019 is a real day but
    // lies in the closed period of 2019, so the current period cannot begin there, which gives
    // message 5.
    for (const QString& datum : {QStringLiteral("31-9-2024"), QStringLiteral("1-6-2019")}) {
        LidBewerking b = w.opgeslagen;
        b.SoortLid = SoortLid::Overig;
        b.datum = datum;
        EXPECT_FALSE(SlaGegevensOp(o, w, b).gelukt) << datum.toStdString();
        EXPECT_EQ(AlleInhoud(t.db), voor) << datum.toStdString();
    }
    EXPECT_EQ(ui.messages[0].second, QStringLiteral("msg 2,5,1,2 4 (dd-mm-yyyy)"));
    EXPECT_EQ(ui.messages[1].second, QStringLiteral("msg 2,5,1,2 5"));

    LidBewerking b = w.opgeslagen;
    b.SoortLid = SoortLid::Overig;
    // The date shown is the begin of the open period, so saving another one moves that begin by a
    // day and leaves the 2019 period alone. The entry goes altogether, since he has no results in
    // the competition.
    b.datum = QStringLiteral("2-9-2024");
    b.competities.clear();
    const LidOpslag u = SlaGegevensOp(o, w, b);
    ASSERT_TRUE(u.gelukt);
    EXPECT_TRUE(u.competitiesGewijzigd && u.dataGewijzigd);
    EXPECT_EQ(LeesPerioden(t.db, 1).back().begin, QDate(2024, 9, 2));
    EXPECT_EQ(Aantal(QStringLiteral("SELECT SoortLid FROM Leden")), 4);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM LedenGrp")), 0);
}

// The five persons cover the reasons to be listed or left out: 1 is a member whose kind was never
// written, 2 a tournament player, 3 in no season, 4 Afgevoerd, 5 a young member.
TEST_F(Leden, WhoIsOfferedAsANewMemberAndInThePeriodsDialog)
{
    alg.LeeftijdSeniorenVanaf = 18;
    Persoon(1, QStringLiteral("A"));
    Persoon(2, QStringLiteral("B"));
    Persoon(3, QStringLiteral("C"));
    Persoon(4, QStringLiteral("D"));
    Persoon(5, QStringLiteral("E"));
    // Born in May 2010 they are 14 on the fixture's day and count as youth with the limit at 18.
    // Persons 1 and 2 have no birth date and are expected among the seniors.
    t.db.exec(QStringLiteral("UPDATE Spelers SET Geboortedatum = '2010-05-01' WHERE Spelernummer IN (3, 5)"));
    t.db.exec(QStringLiteral("UPDATE Spelers SET Afgevoerd = 1 WHERE Spelernummer = 4"));
    // A member row whose kind was never written counts as a club member.
    t.db.insertRow(QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), 1}, {QStringLiteral("Spelernummer"), 1},
                                             {QStringLiteral("Jaar"), LedenJaar}});
    Lid(10001, 2, 1); // a tournament player may still become a member
    Lid(2, 5);
    auto nummers = [](const std::vector<Kandidaat>& v) {
        std::vector<int> n;
        for (const Kandidaat& k : v)
            n.push_back(k.nummer);
        return n;
    };
    // 1 and 5 are club members already and 4 is Afgevoerd, which leaves 2 and 3. The periods
    // dialog below turns this round: its current list has the members 1 and 5 but not the
    // tournament player, and Alle leaves out 4 alone.
    EXPECT_EQ(nummers(KandidaatLeden(o, Leeftijdsfilter::Alle)), (std::vector<int>{2, 3}));
    EXPECT_EQ(nummers(KandidaatLeden(o, Leeftijdsfilter::Senioren)), (std::vector<int>{2}));
    EXPECT_EQ(nummers(KandidaatLeden(o, Leeftijdsfilter::Jeugd)), (std::vector<int>{3}));
    EXPECT_EQ(nummers(LidmaatschapSpelers(o, PeriodeSpelers::Actueel)), (std::vector<int>{1, 5}));
    EXPECT_EQ(nummers(LidmaatschapSpelers(o, PeriodeSpelers::Senioren)), (std::vector<int>{1}));
    EXPECT_EQ(nummers(LidmaatschapSpelers(o, PeriodeSpelers::Jeugd)), (std::vector<int>{5}));
    EXPECT_EQ(nummers(LidmaatschapSpelers(o, PeriodeSpelers::Alle)), (std::vector<int>{1, 2, 3, 5}));
}

// A cancelled member may still have an external record from before. Saving him without a change
// must not run the clearing up that goes with cancelling, which would delete that record: it hangs
// on Opgezegd being newly set, not on it being set.
TEST_F(Leden, SavingACancelledMemberUnchangedLosesNothing)
{
    Persoon(1);
    Lid(1, 1, 0, true);
    t.db.exec(QStringLiteral("UPDATE Leden SET SpeeltExtern = 1"));
    t.db.insertRow(QStringLiteral("LedenExt"), {{QStringLiteral("LidNummer"), 1}, {QStringLiteral("TeamBond"), 2}});
    const auto voor = AlleInhoud(t.db);
    const LidWeergave w = *LeesLid(o, 1);
    EXPECT_TRUE(w.opgeslagen.SpeeltExtern && w.opgeslagen.Opgezegd);
    const LidOpslag u = SlaGegevensOp(o, w, w.opgeslagen);
    EXPECT_TRUE(u.gelukt);
    EXPECT_EQ(LedenResultaat(u.competitiesGewijzigd, u.externGewijzigd, u.dataGewijzigd), leden::LedenAfloop::Niets);
    EXPECT_EQ(AlleInhoud(t.db), voor);
}

// The members that exist among many numbers, in one look-up: any season counts; numbers asked
// twice, unknown or none at all.
TEST_F(Leden, WhichOfManyNumbersAreMembers)
{
    club.lid({.lidnr = 3});
    ClubBouwer(t.db, LedenJaar - 1).lid({.lidnr = 7});
    club.lid({.lidnr = 20001});
    // The set returns each number once and in rising order: 3 was asked twice, 7 exists in the
    // season before only, 20001 lies above the ordinary numbers, and 5, 0 and -10011 belong to
    // nobody.
    EXPECT_EQ(BestaandeLeden(t.db, {7, 5, 3, 3, 20001, 0, -10011}), (std::set<int>{3, 7, 20001}));
    EXPECT_EQ(BestaandeLeden(t.db, {4}), std::set<int>{});
    EXPECT_TRUE(BestaandeLeden(t.db, {}).empty());
}
