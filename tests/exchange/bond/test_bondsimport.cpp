// The federation's member file and rating list over a database: new persons with their membership and
// competitions in one transaction, one person per federation number, member numbers in their kind's range,
// ratings for the persons the file names only, and a refused or failing import that changes nothing.
#include "bondsclub.h"

#include "competition/participants/tabellen/ledengrp.h"
#include "exchange/bond/bondsimport.h"
#include "tekst/appcore.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/lidmschp.h"
#include "members/tabellen/spelers.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;
using namespace club::bondsbestand;

namespace {

BondsLid Lid(const QString& nummer, const QString& naam, std::optional<int> rating = std::nullopt)
{
    BondsLid l;
    l.Bondsnummer = nummer;
    l.Naam = naam;
    l.Voorletters = QStringLiteral("K.L.");
    l.Rating = rating;
    l.Geslacht = 1;
    return l;
}

struct Import : BondsClub, ::testing::Test {
    Import()
    {
        ClubBouwer b(p.db, BondsJaar);
        b.persoon({1, QStringLiteral("Piet"), QStringLiteral("Bestaand"), {}, {}, 1700, {{QStringLiteral("Bondsnummer"), QStringLiteral("8000001")}}})
            .lid({1, {}, {}, 0, 0, true})
            .deelnemer({1, 1, true, 1, 1700})
            .persoon({2, QStringLiteral("Els"), QStringLiteral("Toernooi"), {}, {}, {}, {{QStringLiteral("Bondsnummer"), QStringLiteral("8000002")}}})
            .lid({10001, 2, {}, 1, 0, true})
            .deelnemer({10001, 2, true, 1, 1500})
            .persoon({3, QStringLiteral("Kees"), QStringLiteral("Zonder"), {}, {}, {}, {}})
            .lid({2, 3, {}, 0, 0, true});
    }

    int personen() { return p.db.scalar(QStringLiteral("SELECT COUNT(*) FROM Spelers")).toInt(); }
    std::optional<db::Row> persoonMet(const QString& nummer)
    {
        return p.db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Bondsnummer"), nummer}});
    }
};

} // namespace

// A club competition ticked: a club member numbered after the club's members, playing in it with the
// file's rating as start rating and the next sequence number; membership from today; the competition marked.
TEST_F(Import, LidVanClubcompetitie)
{
    BondsLid nieuw = Lid(QStringLiteral("8000010"), QStringLiteral("Nieuw"), 1820);
    nieuw.Voornaam.clear();
    nieuw.Telefoon1 = QStringLiteral("0201234567");
    nieuw.Telefoon2 = QStringLiteral("0612345678");
    bondsbestand::BondsOmgeving o = om();
    const std::optional<LedenImportUitkomst> u = ImporteerLeden(o, {nieuw}, {1});
    ASSERT_TRUE(u);
    EXPECT_EQ(u->toegevoegd, 1);
    EXPECT_EQ(u->teSorteren, std::set<int>{1});
    EXPECT_TRUE(p.Competitiegegevens.Gegevens[1].Sorteren);
    const std::optional<db::Row> s = persoonMet(QStringLiteral("8000010"));
    ASSERT_TRUE(s);
    const int speler = s->getInt(u"Spelernummer");
    EXPECT_EQ(speler, 4);
    EXPECT_EQ(s->getString(u"Voornaam"), QStringLiteral("K."));
    EXPECT_EQ(s->getInt(u"BondsRating"), 1820);
    EXPECT_EQ(s->getInt(u"Geslacht"), 1);
    EXPECT_EQ(s->getString(u"Telefoon"), QStringLiteral("0201234567"));
    EXPECT_EQ(s->getString(u"MobieleTelefoonnummer"), QStringLiteral("0612345678"));
    EXPECT_EQ(LeesPerioden(p.db, speler), (std::vector<Periode>{{QDate(2024, 10, 1), QDate()}}));
    const std::optional<int> lid = LidnummerVanPersoon(p.db, speler, BondsJaar, TypeLid::Clublid);
    ASSERT_TRUE(lid);
    EXPECT_EQ(*lid, 3);
    const std::optional<db::Row> d = ZoekDeelnemerRij(p.db, *lid, 1);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->getBool(u"Speelt"));
    EXPECT_EQ(d->getInt(u"StartRating"), 1820);
    EXPECT_EQ(d->getInt(u"LidVolgnummer"), 2);
}

// Only an open tournament ticked: a tournament player in the tournament range; both ticked: one club
// member playing in both; none ticked: a person with his membership and no member row.
TEST_F(Import, SoortLidNaarCompetities)
{
    bondsbestand::BondsOmgeving o = om();
    ASSERT_TRUE(ImporteerLeden(o, {Lid(QStringLiteral("8000011"), QStringLiteral("Toer"))}, {2}));
    ASSERT_TRUE(ImporteerLeden(o, {Lid(QStringLiteral("8000012"), QStringLiteral("Beide"))}, {2, 1}));
    ASSERT_TRUE(ImporteerLeden(o, {Lid(QStringLiteral("8000013"), QStringLiteral("Geen"))}, {}));
    const int toer = persoonMet(QStringLiteral("8000011"))->getInt(u"Spelernummer");
    const int beide = persoonMet(QStringLiteral("8000012"))->getInt(u"Spelernummer");
    const int geen = persoonMet(QStringLiteral("8000013"))->getInt(u"Spelernummer");
    EXPECT_EQ(LidnummerVanPersoon(p.db, toer, BondsJaar, TypeLid::Toernooispeler), 10002);
    EXPECT_FALSE(LidnummerVanPersoon(p.db, toer, BondsJaar, TypeLid::Clublid));
    const std::optional<int> lid = LidnummerVanPersoon(p.db, beide, BondsJaar, TypeLid::Clublid);
    ASSERT_TRUE(lid);
    EXPECT_LT(*lid, 10000);
    EXPECT_TRUE(ZoekDeelnemerRij(p.db, *lid, 1));
    EXPECT_TRUE(ZoekDeelnemerRij(p.db, *lid, 2));
    EXPECT_FALSE(PersoonHeeftLidRij(p.db, geen, BondsJaar));
    EXPECT_EQ(LeesPerioden(p.db, geen).size(), 1u);
}

// A federation number the register holds (or the list holds twice) adds no second person.
TEST_F(Import, BekendBondsnummer)
{
    bondsbestand::BondsOmgeving o = om();
    const std::optional<LedenImportUitkomst> u = ImporteerLeden(
        o, {Lid(QStringLiteral("8000001"), QStringLiteral("Bestaand")), Lid(QStringLiteral("8000020"), QStringLiteral("Een")),
            Lid(QStringLiteral("8000020"), QStringLiteral("Twee"))},
        {1});
    ASSERT_TRUE(u);
    EXPECT_EQ(u->toegevoegd, 1);
    ASSERT_EQ(u->bekend.size(), 2u);
    EXPECT_EQ(u->bekend[0].Naam, QStringLiteral("Bestaand"));
    EXPECT_EQ(personen(), 4);
}

// A failure while writing (a person number that cannot be given) leaves the database as it was, byte for byte.
TEST_F(Import, MisluktLaatAllesStaan)
{
    ClubBouwer(p.db, BondsJaar).persoon({32767, QStringLiteral("Laatste"), QStringLiteral("Nummer"), {}, {}, {}, {}});
    const QByteArray voor = Bytes();
    bondsbestand::BondsOmgeving o = om();
    EXPECT_FALSE(ImporteerLeden(o, {Lid(QStringLiteral("8000030"), QStringLiteral("A"))}, {1}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_FALSE(p.Competitiegegevens.Gegevens[1].Sorteren);
    EXPECT_EQ(Bytes(), voor);
}

TEST_F(Import, NietAangemeldEnFilter)
{
    bondsbestand::BondsOmgeving o = om();
    const std::vector<BondsLid> bestand = {Lid(QStringLiteral("8000001"), QStringLiteral("Bestaand")),
                                           Lid(QStringLiteral("8000040"), QStringLiteral("Ander")),
                                           Lid(QStringLiteral("8000040"), QStringLiteral("Dubbel"))};
    std::vector<QString> namen;
    for (const BondsPersoon& b : NietAangemeld(o, bestand))
        namen.push_back(b.Naam);
    EXPECT_EQ(namen, (std::vector<QString>{QStringLiteral("Toernooi"), QStringLiteral("Zonder")}));
    const std::vector<BondsLid> f = Gefilterd(bestand, {QStringLiteral("8000040"), QStringLiteral("9"), QStringLiteral("8000040")});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Naam, QStringLiteral("Ander"));
    // A name is the same by its letters, as names are looked up: capitals, accents, blanks and marks aside.
    for (const char* zelfde : {"ander", "Ánder", " AN-DER "})
        EXPECT_TRUE(DubbeleNaam(bestand, Lid(QStringLiteral("1"), QString::fromUtf8(zelfde)))) << zelfde;
    for (const char* ander : {"Nog een", "Anders", "Aner"})
        EXPECT_FALSE(DubbeleNaam(bestand, Lid(QStringLiteral("1"), QString::fromUtf8(ander)))) << ander;
}

// The ratings: the persons the file names take its rating (0 where it gives none), those it does not
// name keep theirs; the club members take it as start rating in the chosen competitions, tournament
// players do not.
TEST_F(Import, Ratings)
{
    bondsbestand::BondsOmgeving o = om();
    const std::optional<RatingUitkomstDb> u =
        ImporteerRatings(o, {{1, QStringLiteral("8000001"), 1910}, {2, QStringLiteral("8000002"), 1610}, {3, QStringLiteral("8000099"), 2000}},
                         {{1, 2}, false});
    ASSERT_TRUE(u);
    EXPECT_EQ(u->gerate, 2);
    EXPECT_EQ(ZoekPersoon(p.db, 1)->getInt(u"BondsRating"), 1910);
    EXPECT_EQ(ZoekPersoon(p.db, 2)->getInt(u"BondsRating"), 1610);
    EXPECT_EQ(ZoekDeelnemerRij(p.db, 1, 1)->getInt(u"StartRating"), 1910);
    EXPECT_EQ(ZoekDeelnemerRij(p.db, 10001, 2)->getInt(u"StartRating"), 1500);
    EXPECT_EQ(u->teSorteren, std::set<int>{1});
    EXPECT_TRUE(p.Competitiegegevens.Gegevens[1].Sorteren);

    // A monthly list that names member 2 alone, without a rating: member 1 keeps his.
    ASSERT_TRUE(ImporteerRatings(o, {{1, QStringLiteral("8000002"), std::nullopt}, {2, QStringLiteral("8000099"), 2000}}, {{}, false}));
    EXPECT_EQ(ZoekPersoon(p.db, 1)->getInt(u"BondsRating"), 1910);
    EXPECT_EQ(ZoekPersoon(p.db, 2)->getInt(u"BondsRating"), 0);
}

// A number is matched as the text it is: leading zeros make another number, and a number with other
// characters than digits (stored by another program) is still found by its text.
TEST_F(Import, RatingsOpHeelNummer)
{
    ClubBouwer(p.db, BondsJaar)
        .persoon({4, QStringLiteral("An"), QStringLiteral("Nul"), {}, {}, 1200, {{QStringLiteral("Bondsnummer"), QStringLiteral("0123")}}})
        .persoon({5, QStringLiteral("Bo"), QStringLiteral("Kort"), {}, {}, 1300, {{QStringLiteral("Bondsnummer"), QStringLiteral("123")}}})
        .persoon({6, QStringLiteral("Cor"), QStringLiteral("Letter"), {}, {}, 1400, {{QStringLiteral("Bondsnummer"), QStringLiteral("80A1")}}})
        .persoon({7, QStringLiteral("Dirk"), QStringLiteral("Spaties"), {}, {}, 1450, {{QStringLiteral("Bondsnummer"), QStringLiteral(" 777 ")}}})
        .persoon({8, QStringLiteral("Eva"), QStringLiteral("Harde"), {}, {}, 1460, {{QStringLiteral("Bondsnummer"), QStringLiteral("\u00A0888")}}});
    bondsbestand::BondsOmgeving o = om();
    // A stored number is found by its text trimmed, of blanks as of any other white space.
    const std::optional<RatingUitkomstDb> u =
        ImporteerRatings(o, {{1, QStringLiteral("123"), 1555}, {2, QStringLiteral("80A1"), 1666}, {3, QStringLiteral("8000001"), 1777},
                             {4, QStringLiteral("777"), 1888}, {5, QStringLiteral("888"), 1999}},
                         {{}, false});
    ASSERT_TRUE(u);
    EXPECT_EQ(u->gerate, 5);
    EXPECT_EQ(ZoekPersoon(p.db, 7)->getInt(u"BondsRating"), 1888);
    EXPECT_EQ(ZoekPersoon(p.db, 8)->getInt(u"BondsRating"), 1999);
    EXPECT_EQ(ZoekPersoon(p.db, 4)->getInt(u"BondsRating"), 1200);
    EXPECT_EQ(ZoekPersoon(p.db, 5)->getInt(u"BondsRating"), 1555);
    EXPECT_EQ(ZoekPersoon(p.db, 6)->getInt(u"BondsRating"), 1666);
    EXPECT_EQ(ZoekPersoon(p.db, 1)->getInt(u"BondsRating"), 1777);

    const RatingUitkomst gelezen =
        LeesRatingbestand(QStringLiteral("20240101KNSB.csv"), QStringLiteral("0123;A;;;1500\n123;B;;;1600\n00123;C;;;1700\n"));
    ASSERT_FALSE(gelezen.fout);
    EXPECT_EQ(gelezen.ratings.size(), 3u);
}

// Persons written by another program, their fields stored as other kinds than the columns say (a federation number
// as bytes, a rating as a text or a fraction): the rating list finds each by its number and gives it the list's rating.
TEST_F(Import, RatingsOverAnderSoortWaarden)
{
    ClubBouwer(p.db, BondsJaar)
        .persoon({4, QStringLiteral("An"), QStringLiteral("Tekst"), {}, {}, 1200, {{QStringLiteral("Bondsnummer"), QStringLiteral("8000004")}}})
        .persoon({5, QStringLiteral("Bo"), QStringLiteral("Breuk"), {}, {}, 1300, {{QStringLiteral("Bondsnummer"), QStringLiteral("8000005")}}})
        .persoon({6, QStringLiteral("Cor"), QStringLiteral("Bytes"), {}, {}, 1400, {{QStringLiteral("Bondsnummer"), QStringLiteral("8000006")}}});
    p.db.exec(QStringLiteral("UPDATE Spelers SET BondsRating = 'onbekend' WHERE Spelernummer = 4"));
    p.db.exec(QStringLiteral("UPDATE Spelers SET BondsRating = 1300.5 WHERE Spelernummer = 5"));
    p.db.exec(QStringLiteral("UPDATE Spelers SET Bondsnummer = CAST('8000006' AS BLOB) WHERE Spelernummer = 6"));
    ASSERT_EQ(p.db.scalar(QStringLiteral("SELECT typeof(BondsRating) || typeof(Bondsnummer) FROM Spelers WHERE Spelernummer = 4")).toString(),
              QStringLiteral("texttext"));
    ASSERT_EQ(p.db.scalar(QStringLiteral("SELECT typeof(Bondsnummer) FROM Spelers WHERE Spelernummer = 6")).toString(), QStringLiteral("blob"));
    bondsbestand::BondsOmgeving o = om();
    const std::optional<RatingUitkomstDb> u = ImporteerRatings(
        o, {{1, QStringLiteral("8000004"), 1444}, {2, QStringLiteral("8000005"), 1555}, {3, QStringLiteral("8000006"), 1666}}, {{}, false});
    ASSERT_TRUE(u);
    EXPECT_EQ(u->gerate, 3);
    for (const auto& [speler, rating] : {std::pair{4, 1444}, std::pair{5, 1555}, std::pair{6, 1666}})
        EXPECT_EQ(ZoekPersoon(p.db, speler)->getInt(u"BondsRating"), rating) << speler;
}

// "Empty every start rating" empties the start ratings of the chosen competitions, and a file without
// one valid rating changes no person's rating.
TEST_F(Import, StartratingsLeeg)
{
    bondsbestand::BondsOmgeving o = om();
    const std::optional<RatingUitkomstDb> u = ImporteerRatings(o, {{1, QStringLiteral("8000001"), std::nullopt}}, {{2}, true});
    ASSERT_TRUE(u);
    EXPECT_EQ(ZoekDeelnemerRij(p.db, 10001, 2)->getInt(u"StartRating"), 0);
    EXPECT_EQ(ZoekDeelnemerRij(p.db, 1, 1)->getInt(u"StartRating"), 1700);
    EXPECT_EQ(ZoekPersoon(p.db, 1)->getInt(u"BondsRating"), 1700);
    EXPECT_EQ(u->teSorteren, std::set<int>{2});
}

// A member list is read as it stands: a value longer than the register's column is stored cut to it, and
// every one cut is named with its line and column, in the outcome and in one message after the import.
TEST_F(Import, IngekorteWaardenGenoemd)
{
    const QString naam = QStringLiteral("Abcdefghijklmnopqrstuvwxyzabcd"); // 30 letters
    const QString postcode = QStringLiteral("1234 AB Ergens aan de lange weg nummer 1"); // 40 characters
    const LedenUitkomst gelezen = LeesLedenbestand(
        QStringLiteral("LEDENLIJST.csv"), QStringLiteral("Relatienummer;Volledige naam;Postcode\n8000050;\"") + naam
                                              + QStringLiteral(", A. (Anna)\";") + postcode + QStringLiteral("\n8000051;Kort, B. (Bo);1234 AB\n"));
    ASSERT_FALSE(gelezen.fout);
    bondsbestand::BondsOmgeving o = om();
    const std::optional<LedenImportUitkomst> u = ImporteerLeden(o, gelezen.bestand->leden, {1});
    ASSERT_TRUE(u);
    EXPECT_EQ(u->toegevoegd, 2);
    EXPECT_EQ(u->ingekort, (std::vector<IngekorteWaarde>{{2, {QStringLiteral("Naam"), naam.left(25)}},
                                                          {2, {QStringLiteral("Postcode"), postcode.left(7)}}}));
    const std::optional<db::Row> s = persoonMet(QStringLiteral("8000050"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getString(u"Naam"), naam.left(25));
    EXPECT_EQ(s->getString(u"Postcode"), postcode.left(7));
    EXPECT_EQ(persoonMet(QStringLiteral("8000051"))->getString(u"Postcode"), QStringLiteral("1234 AB"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Information);
    for (const QString& t : {naam.left(25), postcode.left(7), QStringLiteral("Naam"), QStringLiteral("Postcode")})
        EXPECT_TRUE(ui.messages[0].second.contains(t)) << ui.messages[0].second.toStdString();
}

// The imports are held to the rules of what the season may never hold. A membership period left by old data
// under the number the new person gets would overlap his own: the members are refused with the line of the
// member and nothing changes. No rule reads a rating, so the rating list is shown held to a rule made here.
TEST_F(Import, RegelsWeigerenDeLijsten)
{
    p.db.exec(QStringLiteral("INSERT INTO Lidmschp (Spelernummer, Begindatum) VALUES (4, '2020-01-01')"));
    const QByteArray voor = Bytes();
    bondsbestand::BondsOmgeving o = om();
    BondsLid nieuw = Lid(QStringLiteral("8000060"), QStringLiteral("Nieuw"), 1500);
    nieuw.regel = 7;
    EXPECT_FALSE(ImporteerLeden(o, {nieuw}, {1}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_TRUE(ui.messages[0].second.contains(o.kern.Bericht(tekst::ImportKNSBLeden::Regel).arg(7))) << ui.messages[0].second.toStdString();
    EXPECT_FALSE(p.Competitiegegevens.Gegevens[1].Sorteren);
    EXPECT_EQ(Bytes(), voor);

    const invariant::Invariant geen1234{"Geen1234", tekst::Woorden::Seizoen,
                                        "Select Spelernummer From Spelers Where BondsRating = 1234 And :Jaar > 0"};
    ui.messages.clear();
    EXPECT_FALSE(ImporteerRatings(o, {{1, QStringLiteral("8000001"), 1234}}, {{1}, false}, {&geen1234}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_FALSE(p.Competitiegegevens.Gegevens[1].Sorteren);
    EXPECT_EQ(Bytes(), voor);
    EXPECT_TRUE(ImporteerRatings(o, {{1, QStringLiteral("8000001"), 1235}}, {{1}, false}, {&geen1234}));

    // Held to a rule that reads no person's rating, the list is still one change: refused for a start rating it
    // would give, the persons keep theirs; let through, they take the new one.
    const invariant::Invariant geenStart1236{"GeenStart1236", tekst::Woorden::Seizoen,
                                             "Select LidNummer From LedenGrp Where StartRating = 1236 And Jaar = :Jaar"};
    const QByteArray ervoor = Bytes();
    ui.messages.clear();
    EXPECT_FALSE(ImporteerRatings(o, {{1, QStringLiteral("8000001"), 1236}, {2, QStringLiteral("8000002"), 1500}}, {{1}, false},
                                  {&geenStart1236}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_EQ(Bytes(), ervoor);
    ASSERT_TRUE(ImporteerRatings(o, {{1, QStringLiteral("8000001"), 1237}, {2, QStringLiteral("8000002"), 1500}}, {{1}, false},
                                 {&geenStart1236}));
    EXPECT_EQ(ZoekPersoon(p.db, 1)->getInt(u"BondsRating"), 1237);
    EXPECT_EQ(ZoekPersoon(p.db, 2)->getInt(u"BondsRating"), 1500);
    EXPECT_EQ(ZoekDeelnemerRij(p.db, 1, 1)->getInt(u"StartRating"), 1237);
}

// Picking from the member file: a member of a name picked already is asked about once per pick (the same
// name by its letters), the keys follow the players taken out and a filter, the bar shows the pick and a
// stop leaves the list as it was.
TEST_F(Import, KiezenVraagtBijDezelfdeNaamEnEenStopLaatDeLijst)
{
    LedenImportSessie s(om());
    ASSERT_FALSE(s.LeesBestand(QStringLiteral("LEDENLIJST.csv"),
                               QStringLiteral("Relatienummer;Volledige naam\n8000060;Berg, A. (An)\n8000061;Dal, B. (Bo)\n"
                                              "8000062;BERG, A. (An)\n8000063;Veld, C. (Cor)\n")));
    const auto nummers = [&s] {
        QStringList n;
        for (const BondsLid& l : s.Lijst())
            n << l.Bondsnummer;
        return n.join(u' ');
    };
    ui.answers = {Answer::No};
    s.Kies({0, 1, 2});
    EXPECT_EQ(nummers(), QStringLiteral("8000060 8000061"));
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_TRUE(ui.questions[0].startsWith(QStringLiteral("An BERG, "))) << ui.questions[0].toStdString();
    ASSERT_EQ(ui.balken.size(), 1u);
    EXPECT_EQ(ui.balken[0].stap, p.Statustekst(tekst::ImportKNSBLeden::Kiezen));
    EXPECT_EQ(ui.balken[0].stoppable, Stoppable::Yes);
    EXPECT_EQ(ui.balken[0].standen.back(), std::make_pair(3, 3));

    // Taken out, the name is free again; a second of the same name put in keeps it taken after one goes.
    s.Verwijder({0});
    s.Kies({2});
    ui.answers = {Answer::Yes};
    s.Kies({0});
    EXPECT_EQ(nummers(), QStringLiteral("8000061 8000062 8000060"));
    s.Verwijder({1});
    EXPECT_TRUE(s.AlGekozen(s.Bestand()->leden[0]));
    s.Filter({QStringLiteral("8000063")});
    EXPECT_FALSE(s.AlGekozen(s.Bestand()->leden[0]));
    EXPECT_TRUE(s.AlGekozen(s.Bestand()->leden[3]));

    // Stopped at its second member, the pick leaves the list and its keys as they were.
    ui.stopBij = 2;
    s.Kies({0, 1, 2});
    EXPECT_EQ(nummers(), QStringLiteral("8000063"));
    EXPECT_FALSE(s.AlGekozen(s.Bestand()->leden[0]));
    EXPECT_FALSE(ui.balkOpen());

    // Several taken out at once, the first and the last: the others keep their order, a name stays taken by the
    // one of its two left, the last one's is free.
    s.Filter({QStringLiteral("8000060"), QStringLiteral("8000061"), QStringLiteral("8000062"), QStringLiteral("8000063")});
    s.Verwijder({0, 3});
    EXPECT_EQ(nummers(), QStringLiteral("8000061 8000062"));
    EXPECT_TRUE(s.AlGekozen(s.Bestand()->leden[0]));
    EXPECT_FALSE(s.AlGekozen(s.Bestand()->leden[3]));
}

// The member file's import and the rating list's may be stopped while they run: the user's stop rolls the
// transaction back, so nothing is added or rated, nothing is said, and the competitions owe nothing.
TEST_F(Import, EenGestopteImportLaatAllesZoalsHetWas)
{
    const QByteArray voor = Bytes();
    bondsbestand::BondsOmgeving o = om();
    ui.stopBij = 2;
    EXPECT_FALSE(ImporteerLeden(o, {Lid(QStringLiteral("8000070"), QStringLiteral("Een")), Lid(QStringLiteral("8000071"), QStringLiteral("Twee"))}, {1}));
    ui.stopBij = 2;
    EXPECT_FALSE(ImporteerRatings(o, {{1, QStringLiteral("8000001"), 1910}}, {{1}, true}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(p.Competitiegegevens.Gegevens[1].Sorteren);
    EXPECT_EQ(Bytes(), voor);
    // The rating list's walk over the persons moves a bar of its own within its step, which keeps the step shown.
    ASSERT_EQ(ui.balken.size(), 3u);
    EXPECT_EQ(ui.balken[0].stap, p.Statustekst(tekst::ImportKNSBLeden::Toevoegen));
    EXPECT_EQ(ui.balken[1].stap, p.Statustekst(tekst::ImportKNSBRating::Opslaan));
    EXPECT_EQ(ui.balken[2].stap, QString());
}
