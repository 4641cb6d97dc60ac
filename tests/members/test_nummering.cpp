// Person and member numbers, and moving a member number throughout the database.
#include "gelezenlidnummer.h"
#include "boekenpen.h"
#include "ledentest.h"
#include "app/records/algemeen.h"
#include "members/tabellen/nummering.h"
#include "members/vervangleden.h"

#include <bit>
#include <functional>
#include <stdexcept>
#include <type_traits>

using namespace club;
using namespace club::test;

namespace {

using Nummering = LedenDb;

// Member rows numbered `van`..`tot` in one statement.
void Reeks(db::Database& db, int van, int tot)
{
    db.exec(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT :van UNION ALL SELECT x + 1 FROM n WHERE x < :tot) "
                           "INSERT INTO Leden (LidNummer, Spelernummer, Jaar, TypeLid) SELECT x, x, 2024, 0 FROM n"),
            {{QStringLiteral("van"), van}, {QStringLiteral("tot"), tot}});
}

// A member row is written under a number the numbering made: a plain number, the highest in use plus one say, does
// not compile where a row is added or renumbered.
static_assert(!std::is_constructible_v<ToegekendLidnummer, int>);
static_assert(!std::is_convertible_v<int, ToegekendLidnummer>);
static_assert(!std::is_invocable_v<decltype(&VoegLidToe), db::Database&, int, const LidRij&>);
static_assert(!std::is_invocable_v<decltype(&SchrijfLid), db::Database&, int, int, int, const db::Values&, bool>);
static_assert(!std::is_invocable_v<decltype(&GeefLidNummer), db::Database&, int, int, const db::Values&>);
static_assert(!std::is_invocable_v<decltype(&HernummerLid), db::Database&, financien::Boekenpen&, int, int>);
// A number is taken over only as the member document's reader read it: a plain number, the highest in use plus one
// say, is no number read.
static_assert(!std::is_invocable_v<decltype(&OvergenomenLidnummer), db::Database&, int>);
static_assert(!std::is_constructible_v<uitwisseling::leden::GelezenLidnummer, int>);
static_assert(!std::is_convertible_v<int, uitwisseling::leden::GelezenLidnummer>);
static_assert(std::is_invocable_v<decltype(&OvergenomenLidnummer), db::Database&, const uitwisseling::leden::GelezenLidnummer&>);
// Nor is one made of any int's bytes (std::bit_cast), while a number made or read copies as ever.
template <class Nummer>
concept UitBytes = requires(int n) { std::bit_cast<Nummer>(n); };
static_assert(!UitBytes<ToegekendLidnummer>);
static_assert(!UitBytes<uitwisseling::leden::GelezenLidnummer>);
static_assert(UitBytes<unsigned>);
static_assert(std::is_copy_constructible_v<ToegekendLidnummer> && std::is_copy_assignable_v<ToegekendLidnummer>);
// The same calls under a number the numbering made do compile.
static_assert(std::is_invocable_v<decltype(&VoegLidToe), db::Database&, const ToegekendLidnummer&, const LidRij&>);
static_assert(std::is_invocable_v<decltype(&SchrijfLid), db::Database&, const ToegekendLidnummer&, int, int, const db::Values&, bool>);
static_assert(std::is_invocable_v<decltype(&GeefLidNummer), db::Database&, int, const ToegekendLidnummer&, const db::Values&>);
static_assert(std::is_invocable_v<decltype(&HernummerLid), db::Database&, financien::Boekenpen&, int, const ToegekendLidnummer&>);

} // namespace

TEST_F(Nummering, NewMemberNumbersWithAndWithoutTheRegister)
{
    struct Geval {
        const char* naam;
        std::vector<int> aanwezig;
        bool register_;
        std::optional<int> verwacht;
    };
    const Geval gevallen[] = {
        {"empty, register on", {}, true, 1},
        {"empty, register off", {}, false, -1},
        {"highest 9999", {3, 9999}, true, 10000},
        // Tournament players and teams, numbered above, leave the club numbers going on past the highest.
        {"a tournament player", {1, 2, 4, 10001}, true, 5},
        {"a team", {1, 20001}, true, 2},
        {"a tournament player and no club member", {10001}, true, 1},
        {"lowest 5, register off", {5, 8}, false, -1},
        {"lowest -7, register off", {-7, -1, 3}, false, -8},
        // From -10000 down the opponent columns hold team/board reasons: no member goes there.
        {"lowest -9999, register off: a free number from -1 down", {-9999, -1}, false, -2},
    };
    for (const Geval& g : gevallen) {
        t.db.exec(QStringLiteral("DELETE FROM Leden"));
        for (int n : g.aanwezig)
            Lid(n, n);
        EXPECT_EQ(NieuwLidnummer(t.db, g.register_), g.verwacht) << g.naam;
    }
}

TEST_F(Nummering, TheWholeRangeOneToTenThousandAndAFreedNumberStillReferredTo)
{
    Reeks(t.db, 1, 10000);
    EXPECT_EQ(NieuwLidnummer(t.db, true), std::nullopt);
    // Number 77 is freed, but its results, standings and relation remain: it is not handed out.
    t.db.exec(QStringLiteral("DELETE FROM Leden WHERE LidNummer IN (77, 78, 9000)"));
    club.uitslag({.lidnr = 5, .soort = WedstrijdType::Partij, .tegenstander = 77}).stand({.lidnr = 78});
    EXPECT_TRUE(LidnummerInGebruik(t.db, 77));
    EXPECT_EQ(NieuwLidnummer(t.db, true), 9000);
    // Below 10000 the next number is one above the highest, unless something refers to it.
    t.db.exec(QStringLiteral("DELETE FROM Leden WHERE LidNummer > 100"));
    ClubBouwer(t.db, 2023).indeling(1, 1, 1, 101, 0);
    EXPECT_EQ(NieuwLidnummer(t.db, true), 102);
}

// A club member number is handed out once over all seasons: the highest number handed out is noted, and a season whose
// rows go notes its numbers first, so that neither a row that went nor a deleted season lowers the next number; only
// once 10000 is reached are free numbers from 1 handed out again.
TEST_F(Nummering, AClubMemberNumberIsHandedOutOnceOverAllSeasons)
{
    ASSERT_TRUE(alg.Write(t.db)); // the settings row, beside which the highest number handed out is kept
    t.db.exec(QStringLiteral("INSERT INTO Leden (LidNummer, Spelernummer, Jaar, TypeLid) VALUES (1, 1, 2023, 0), (2, 2, 2023, 0), "
                             "(3, 1, 2024, 0), (10001, 3, 2024, 1)"));
    LidnummerReeks reeks(t.db, true);
    EXPECT_EQ(reeks.Volgende(), 4);
    EXPECT_EQ(reeks.Volgende(), 5);
    reeks.Noteer();
    EXPECT_EQ(UitgegevenLidnummer(t.db), 5) << "the highest number handed out is noted";
    t.db.exec(QStringLiteral("INSERT INTO Leden (LidNummer, Spelernummer, Jaar, TypeLid) VALUES (9, 4, 2024, 0)"));
    NoteerLidnummersVanSeizoen(t.db, 2024);
    t.db.exec(QStringLiteral("DELETE FROM Leden"));
    EXPECT_EQ(HoogsteUitgegevenClubLidnummer(t.db), 9);
    EXPECT_EQ(NieuwLidnummer(t.db, true), 10) << "neither a deleted season nor a row that went lowers it";
    NoteerUitgegevenLidnummer(t.db, 3);
    EXPECT_EQ(UitgegevenLidnummer(t.db), 10) << "never lowered";
    EXPECT_EQ(NieuwLidnummer(t.db, false), -1) << "provisional numbers go as they went";
    NoteerUitgegevenLidnummer(t.db, 9999);
    club.uitslag({.lidnr = 3, .soort = WedstrijdType::Partij, .tegenstander = 1}); // 1 and 3 are still referred to
    LidnummerReeks totHetEinde(t.db, true);
    EXPECT_EQ(totHetEinde.Volgende(), 10000);
    EXPECT_EQ(totHetEinde.Volgende(), 2) << "a run that reaches 10000 goes on with the lowest free numbers";
    EXPECT_EQ(totHetEinde.Volgende(), 4);
    NoteerUitgegevenLidnummer(t.db, HoogsteClubLidnummer);
    EXPECT_EQ(NieuwLidnummer(t.db, true), 2) << "past 10000 the lowest free number";
}

// The numbers a member file brings count as handed out here (a club member number only: tournament players, teams and
// provisional members are numbered apart), and a provisional member made definitive takes the next free number above
// them all, noted in turn.
TEST_F(Nummering, TakenOverAndDefinitiveNumbersAreNotedAsHandedOut)
{
    ASSERT_TRUE(alg.Write(t.db));
    Lid(3, 1);
    for (const int nummer : {40, 10002, 20001, -7, 12})
        EXPECT_EQ(OvergenomenLidnummer(t.db, test::Gelezen(nummer)), nummer);
    EXPECT_EQ(UitgegevenLidnummer(t.db), 40);
    club.uitslag({.lidnr = 3, .soort = WedstrijdType::Partij, .tegenstander = 41}); // 41 is still referred to
    EXPECT_EQ(DefinitiefLidnummer(t.db), 42);
    EXPECT_EQ(UitgegevenLidnummer(t.db), 42);
    NoteerUitgegevenLidnummer(t.db, HoogsteClubLidnummer);
    EXPECT_EQ(DefinitiefLidnummer(t.db), std::nullopt) << "none is left above the numbers handed out";
}

TEST_F(Nummering, NewPersonNumbers)
{
    EXPECT_EQ(NieuwSpelernummer(t.db, true), 1);
    EXPECT_EQ(NieuwSpelernummer(t.db, false), -1);
    for (int n = 1; n <= 57; ++n)
        Persoon(n);
    EXPECT_EQ(NieuwSpelernummer(t.db, true), 58);
    EXPECT_EQ(NieuwSpelernummer(t.db, false), -1);
    for (int n = -1; n >= -4; --n)
        Persoon(n);
    EXPECT_EQ(NieuwSpelernummer(t.db, false), -5);
    Persoon(32767);
    Persoon(-32768);
    EXPECT_EQ(NieuwSpelernummer(t.db, true), std::nullopt);
    EXPECT_EQ(NieuwSpelernummer(t.db, false), std::nullopt);
}

// A row in every table that refers to member `nr`, in competition 1 of the season.
void Verwijzingen(db::Database& db, int nr, int tegenstander)
{
    const QString j = QStringLiteral("Jaar");
    ClubBouwer club(db, LedenJaar);
    club.deelnemer({.lidnr = nr, .groep = 1, .speelt = true, .beginPuntenKeizer = 3.5,
                    .overige = {{QStringLiteral("AantalExtraBarrierepunten"), 2}}});
    for (int ronde : {1, 2})
        club.uitslag({.lidnr = nr, .ronde = ronde, .soort = WedstrijdType::Partij, .tegenstander = tegenstander})
            .uitslag({.lidnr = tegenstander, .ronde = ronde, .soort = WedstrijdType::Partij, .tegenstander = nr})
            .indeling(1, ronde, 1, nr, tegenstander);
    // An announcement without a reason: the row alone refers to the member.
    club.afwezig(nr, 1, 3, std::nullopt).verboden(1, nr, tegenstander).verboden(1, tegenstander, nr).stand({.lidnr = nr, .groep = 1, .totaalPunten = 2.0});
    db.insertRow(QStringLiteral("Afgelext"), {{QStringLiteral("Lidnummer"), nr}, {j, LedenJaar}});
    db.insertRow(QStringLiteral("LedenExt"), {{QStringLiteral("LidNummer"), nr}, {j, LedenJaar}, {QStringLiteral("TeamBond"), 2}});
    club.bordUitslag({.Team = 1, .Ronde = 1, .Bord = 1, .LidNummer = nr}).relatie({.Relatienummer = 40, .Lidnummer = nr});
    db.insertRow(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), nr}, {j, LedenJaar}, {QStringLiteral("SoortKontributie"), 3}});
    db.insertRow(QStringLiteral("ParPTeam"), {{QStringLiteral("Lidnummer"), nr}, {QStringLiteral("Team"), 1}, {QStringLiteral("AantalPartijen"), 4}});
}

// How many rows of each referring column hold `nr`.
std::map<QString, int> Telling(db::Database& db, int nr)
{
    std::map<QString, int> m;
    for (const LidnummerKolom& k : LidnummerKolommen())
        m[QStringLiteral("%1.%2").arg(QLatin1String(k.tabel), QLatin1String(k.kolom))] =
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :n").arg(QLatin1String(k.tabel), QLatin1String(k.kolom)),
                      {{QStringLiteral("n"), nr}})
                .toInt();
    return m;
}

TEST_F(Nummering, RenumberingAMemberMovesEveryReferenceAndKeepsTheRowsWhole)
{
    Persoon(1);
    Persoon(2);
    Lid(10005, 1, 1);
    Lid(3, 2);
    Verwijzingen(t.db, 10005, 3);
    const std::map<QString, int> voor = Telling(t.db, 10005);
    EXPECT_FALSE(HernummerLid(t.db, test::Pen(t.db), 10005, OvergenomenLidnummer(t.db, test::Gelezen(3)))) << "a number in use";
    ASSERT_TRUE(HernummerLid(t.db, test::Pen(t.db), 10005, OvergenomenLidnummer(t.db, test::Gelezen(12))));
    for (const auto& [kolom, n] : Telling(t.db, 10005))
        EXPECT_EQ(n, 0) << kolom.toStdString();
    EXPECT_EQ(Telling(t.db, 12), voor);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT BeginPuntenKeizer * 10 + AantalExtraBarrierepunten FROM LedenGrp WHERE LidNummer = 12")), 37);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM RndUitsl WHERE LidnummerTegenstander = 12")), 2);
}

TEST_F(Nummering, AProvisionalMemberJoinsAMember)
{
    Persoon(-1);
    Persoon(7);
    Lid(-1, -1);
    Lid(5, 7);
    Verwijzingen(t.db, -1, 9);
    club.lidmaatschap(-1, QDate(2024, 1, 1));
    t.db.insertRow(QStringLiteral("ClubTeam"), {{QStringLiteral("Jaar"), LedenJaar}, {QStringLiteral("Team"), 1}, {QStringLiteral("TeamLeider"), -1}});
    // Member 5 plays already in competition 1, and has a relation and standings of his own.
    club.deelnemer({.lidnr = 5, .groep = 1, .startRating = 1500, .beginPuntenKeizer = 9.0,
                    .overige = {{QStringLiteral("AantalExtraBarrierepunten"), 6}}});
    t.db.exec(QStringLiteral("UPDATE LedenGrp SET StartRating = 1800 WHERE LidNummer = -1"));
    club.relatie({.Relatienummer = 41, .Lidnummer = 5}).stand({.lidnr = 5, .totaalPunten = 7.0});

    EXPECT_TRUE(VervangVoorlopigeLeden(t.db, test::Pen(t.db), LedenJaar, -1, 5));
    for (const auto& [kolom, n] : Telling(t.db, -1))
        EXPECT_EQ(n, 0) << kolom.toStdString();
    const db::Row grp = *t.db.findRow(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), 5}, {QStringLiteral("Groep"), 1}});
    EXPECT_EQ(grp.getInt(u"StartRating"), 1800);
    EXPECT_EQ(grp.getInt(u"AantalExtraBarrierepunten"), 6);
    EXPECT_EQ(grp.getDouble(u"BeginPuntenKeizer"), 0.0);
    // One standings row, one relation (the provisional one), the provisional person gone.
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM Afgelint WHERE Lidnummer = 5")), 1);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT Relatienummer FROM Relaties WHERE Lidnummer = 5")), 40);
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM Relaties")), 1);
    EXPECT_FALSE(t.db.exists(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), -1}}));
    EXPECT_FALSE(t.db.exists(QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), -1}}));
    EXPECT_EQ(Aantal(QStringLiteral("SELECT TeamLeider FROM ClubTeam")), 7);
}

TEST_F(Nummering, JoiningACancelledMemberTakesHimOutWhereNothingDependsOnIt)
{
    struct Geval {
        bool uitslagen;
        int speelt;   // -1: no entry left
    };
    for (const Geval g : {Geval{true, 0}, Geval{false, -1}}) {
        t.db.exec(QStringLiteral("DELETE FROM Leden"));
        t.db.exec(QStringLiteral("DELETE FROM LedenGrp"));
        t.db.exec(QStringLiteral("DELETE FROM RndUitsl"));
        Lid(-2, 8);
        Lid(6, 8, 0, true);
        club.deelnemer({.lidnr = -2, .groep = 1, .speelt = true});
        if (g.uitslagen)
            club.uitslag({.lidnr = -2});
        VervangVoorlopigeLeden(t.db, test::Pen(t.db), LedenJaar, -2, 6);
        EXPECT_EQ(t.db.scalar(QStringLiteral("SELECT COALESCE(MAX(Speelt), -1) FROM LedenGrp WHERE LidNummer = 6")).toInt(), g.speelt);
        EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM Leden")), 1);
    }
    // His relation goes where no booking of the season and no planned payment names it: a planned payment keeps
    // it, as a booking does, so that no payment is left of a relation that no longer exists.
    for (const bool gepland : {false, true}) {
        t.db.exec(QStringLiteral("DELETE FROM Leden"));
        t.db.exec(QStringLiteral("DELETE FROM Relaties"));
        t.db.exec(QStringLiteral("DELETE FROM Betalingsagenda"));
        Lid(-3, 9);
        Lid(7, 9, 0, true);
        club.relatie({.Relatienummer = 43, .Lidnummer = 7});
        if (gepland)
            t.db.insertRow(QStringLiteral("Betalingsagenda"),
                           {{QStringLiteral("Jaar"), LedenJaar}, {QStringLiteral("Volgnummer"), 1}, {QStringLiteral("Relatienummer"), 43}});
        VervangVoorlopigeLeden(t.db, test::Pen(t.db), LedenJaar, -3, 7);
        EXPECT_EQ(t.db.exists(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), 43}}), gepland);
    }
}

TEST_F(Nummering, AFailingRenumberingChangesNothing)
{
    Lid(10002, 1, 1);
    Verwijzingen(t.db, 10002, 3);
    t.db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE UPDATE ON BrdUitsl BEGIN SELECT RAISE(ABORT, 'nee'); END"));
    const auto voor = AlleInhoud(t.db);
    EXPECT_THROW(HernummerLid(t.db, test::Pen(t.db), 10002, OvergenomenLidnummer(t.db, test::Gelezen(12))), db::DbError);
    EXPECT_EQ(AlleInhoud(t.db), voor);
}

// A member's number is his row's key: a change that names it among its columns, in any spelling, is refused and
// writes nothing, whichever write it goes through; the number moves only under one the numbering made.
TEST_F(Nummering, AMembersChangeRefusesHisNumber)
{
    Persoon(1);
    Lid(5, 1);
    VoegKontributieToe(t.db, 5, LedenJaar, 0, db::Currency::fromWhole(10));
    const std::optional<ToegekendLidnummer> nieuw = NieuwLidnummer(t.db, true);
    ASSERT_TRUE(nieuw);
    const auto voor = AlleInhoud(t.db);
    const db::Values metNummer{{QStringLiteral("SpeeltIntern"), true}, {QStringLiteral("lidnummer"), 99}};
    const std::pair<const char*, std::function<void()>> wegen[] = {
        {"WijzigLid", [&] { WijzigLid(t.db, 5, metNummer); }},
        {"SchrijfLid", [&] { SchrijfLid(t.db, *nieuw, 1, LedenJaar, metNummer, true); }},
        {"GeefLidNummer", [&] { GeefLidNummer(t.db, 5, *nieuw, metNummer); }},
        {"WijzigKontributie", [&] { WijzigKontributie(t.db, 5, {{QStringLiteral("LidNummer"), 99}}); }},
    };
    for (const auto& [naam, weg] : wegen) {
        SCOPED_TRACE(naam);
        EXPECT_THROW(weg(), std::invalid_argument);
    }
    const auto na = AlleInhoud(t.db);
    EXPECT_EQ(na, voor);
    WijzigLid(t.db, 5, {{QStringLiteral("SpeeltIntern"), true}});
    EXPECT_EQ(Aantal(QStringLiteral("SELECT COUNT(*) FROM Leden WHERE LidNummer = 5 AND SpeeltIntern")), 1);
}
