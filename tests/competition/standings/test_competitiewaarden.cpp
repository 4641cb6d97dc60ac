// Start values, the highest-value check, barrier points, sub-groups and board points.
#include "competition/standings/competitiewaarden.h"
#include "competition/standings/herberekening.h"

#include "app/texts/teksten.h"
#include "clubbouwer.h"
#include "testsupport.h"

#include <gtest/gtest.h>
#include <set>

namespace club::standings {
namespace {

// Checks the routines that hand out start values, barrier points, subgroups, board points and
// sequence numbers by running them on a real temporary database. The fixture creates the database
// and stores the records of two competitions. A test then sets the rules through g1(), adds
// members with lid(), calls one routine and reads the stored outcome back with veld(). The rules
// live in memory in comp and the members in tables, so several tests check both the record and the
// database after a call.
struct Waarden : ::testing::Test {
    // Declared ahead of club on purpose: members are constructed in declaration order, and club is
    // built on t.db.
    club::test::TempDb t;
    Selectie sel;
    TCompetitiegeg comp;
    club::test::ClubBouwer club{t.db, 2026};

    Waarden()
    {
        club::test::ClubBouwer::NieuweDatabase(t.db, t.path(QStringLiteral("waarden.sqlite")));
        sel.HuidigJaar = 2026;
        for (int g = 1; g <= 2; ++g)
            comp.Gegevens[g].CompetitieNaam = QStringLiteral("Groep %1").arg(g);
        comp.Write(t.db, sel, 2, 0);
    }
    TGroepgegRij& g1() { return comp.Gegevens[1]; }

    // A participant of competition 1 with a standings row.
    void lid(int lid, db::Values ledenGrp = {}, db::Values afgelint = {})
    {
        // The person gets the same number as the member, so tests can address Spelers by member
        // number. The extra columns go to LedenGrp and to the standings row respectively.
        club.lid({.lidnr = lid})
            .persoon({.nummer = lid, .naam = QStringLiteral("Lid%1").arg(lid)})
            .deelnemer({.lidnr = lid, .groep = 1, .speelt = true, .overige = std::move(ledenGrp)})
            .stand({.lidnr = lid, .groep = 1, .overige = std::move(afgelint)});
    }
    QVariant veld(int lid, const char* naam)
    {
        // The row is dereferenced without a check, so the member must already have been added to
        // competition 1.
        return t.db.findRow(QStringLiteral("LedenGrp"), {{"LidNummer", lid}, {"Groep", 1}})->value(QString::fromLatin1(naam));
    }
};

TEST_F(Waarden, KeizerStartwaardenOpVolgorde)
{
    g1().PuntenSysteem = 1;
    g1().HoogsteWaarde = 40;
    g1().WaardeVerschil = 2;
    // Ratings rise with n while the old start values fall from 99 to 88, so the two sort orders
    // are exact opposites and a mix-up would show.
    for (int n = 1; n <= 12; ++n)
        lid(n, {{"StartRating", 1000 + 50 * n}, {"StartWaarde", 100 - n}});
    BepaalStartWaarden(t.db, sel, comp, 2, 1, OpStartrating);
    // Member 12 has the highest rating and gets 40; each place lower costs 2, which leaves 40 - 22
    // = 18 for member 1.
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(veld(n, "StartWaarde").toInt(), 40 - 2 * (12 - n)) << n; // highest rating first
    EXPECT_TRUE(g1().Sorteren);
    // On the original values member 1 would lead with 99. That member 12 stays on top shows the
    // first run stored its result and this one read it.
    BepaalStartWaarden(t.db, sel, comp, 2, 1, OpStartwaarde);
    EXPECT_EQ(veld(12, "StartWaarde").toInt(), 40); // the value it was just given leads
    EXPECT_EQ(veld(1, "StartWaarde").toInt(), 18);
}

TEST_F(Waarden, AlkmaarStartwaardenEnBarriere)
{
    g1().PuntenSysteem = 2;
    g1().HoogsteWaardeAlkmaar = 30;
    g1().WaardeVerschil = 1;
    g1().RatingWaardeMaxRating = 4;
    g1().RatingWaardeBarriereFactor = 2;
    g1().RatingWaardeBarrierePunten = 10;
    g1().ExtraBarrierePunten = 3;
    // A hundred rating points less costs one step here, but 1500 and 900 both end at 23, seven
    // steps below the top: low ratings share a lowest value.
    const std::pair<int, int> gevallen[] = {{2250, 30}, {2150, 29}, {1500, 23}, {900, 23}};
    int n = 0;
    for (auto [rating, waarde] : gevallen) {
        ++n;
        lid(n, {{"StartRating", rating}, {"AantalExtraBarrierepunten", n}});
    }
    BepaalStartWaarden(t.db, sel, comp, 2, 1, OpStartwaarde);
    n = 0;
    for (auto [rating, waarde] : gevallen) {
        ++n;
        EXPECT_EQ(veld(n, "StartWaarde").toInt(), waarde) << rating;
        // Value times factor, plus the fixed points, plus 3 for each extra barrier point of the
        // member. The first case gives 30 * 2 + 10 + 3 = 73, the last 23 * 2 + 10 + 12 = 68.
        EXPECT_EQ(veld(n, "RatingwaardeBarrierePunten").toInt(), waarde * 2 + 10 + n * 3) << rating;
    }
}

TEST_F(Waarden, HoogsteWaarde)
{
    TGroepgegRij g;
    g.PuntenSysteem = 1;
    g.HoogsteWaarde = 40;
    g.WaardeVerschil = 2;
    // The last member must keep a value above zero: member 21 would get 40 - 20 * 2 = 0, member 20
    // still gets 2.
    EXPECT_TRUE(HoogsteWaardeTeLaag(g, 21));
    EXPECT_FALSE(HoogsteWaardeTeLaag(g, 20));
    // The proposal leaves more room than the minimum: from 70 the twentieth member still gets 70 -
    // 38 = 32.
    EXPECT_EQ(VoorstelHoogsteWaarde(g, 20), 70);
    EXPECT_EQ(MinimaleHoogsteWaarde(g, 20), 40); // the twentieth member then gets 2
    g.WaardeVerschil = 1;
    EXPECT_EQ(MinimaleHoogsteWaarde(g, 30), 30);
    g.PuntenSysteem = 0;
    EXPECT_FALSE(HoogsteWaardeTeLaag(g, 100));

    for (int n = 1; n <= 3; ++n)
        lid(n);
    t.db.updateRows(QStringLiteral("LedenGrp"), {{"LidNummer", 2}}, {{"Speelt", false}});
    EXPECT_EQ(AantalSpelendeLeden(t.db, sel, 1), 2);
}

TEST_F(Waarden, BarrierePerSubgroep)
{
    g1().BarrierePunten = 100;
    g1().AantalSubgroepen = 4;
    // Subgroups may be labelled with letters or with digits; both must lead to the same points.
    for (const QStringList& letters : {QStringList{"A", "B", "C", "D", "E"}, QStringList{"1", "2", "3", "4", "5"}}) {
        // Emptied so that the second labelling can add members 1 to 5 afresh.
        t.db.exec(QStringLiteral("Delete From LedenGrp"));
        t.db.exec(QStringLiteral("Delete From Leden"));
        t.db.exec(QStringLiteral("Delete From Spelers"));
        t.db.exec(QStringLiteral("Delete From Afgelint"));
        for (int n = 1; n <= 5; ++n)
            lid(n, {{"Subgroep", letters[n - 1]}});
        const BarriereUitkomst uit = BepaalBarrierePunten(t.db, sel, g1(), 1, PerSubgroep, false, 0);
        // Each subgroup lower loses a quarter of 100. The fifth label falls outside the four
        // subgroups, ends at 0 and raises onbruikbareSubgroep.
        const double verwacht[] = {100, 75, 50, 25, 0};
        for (int n = 1; n <= 5; ++n)
            EXPECT_DOUBLE_EQ(veld(n, "BarrierePunten").toDouble(), verwacht[n - 1]) << letters[n - 1].toStdString();
        EXPECT_TRUE(uit.onbruikbareSubgroep);
    }
}

// Barrier points made by the command owe the competition a recalculation, marked in their own
// transaction: both are stored, or neither.
TEST_F(Waarden, BarrierepuntenMarkerenDeCompetitieInHunTransactie)
{
    g1().BarrierePunten = 10;
    for (int n = 1; n <= 3; ++n)
        lid(n, {{"BarrierePunten", 2.0}});
    club::test::ScriptedUi ui;
    TekstTabel teksten(t.db);
    TJaargeg jaar;
    jaar.AantalGroepen = 2;
    StandOmgeving o{Omgeving{t.db, ui, teksten}, jaar, comp};
    o.kern.sel = sel;
    // Reads the stored mark, which can differ from the one in memory that g1() shows.
    auto gemarkeerd = [&] { return t.db.findRow(QStringLiteral("Groepgeg"), {{"Jaar", 2026}, {"Groep", 1}})->getBool(u"Sorteren"); };

    // The trigger refuses the mark in Groepgeg but leaves LedenGrp alone. Barrier points still at
    // 2 afterwards therefore mean that their update was rolled back along with it.
    t.db.exec(QStringLiteral("CREATE TRIGGER geweigerd BEFORE UPDATE ON Groepgeg BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // The failure is reported through the ui and as false, not as an exception, and the mark in
    // memory stays off as well.
    EXPECT_FALSE(MaakBarrierePunten(o, 1, VasteBarriere));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_DOUBLE_EQ(veld(1, "BarrierePunten").toDouble(), 2);
    EXPECT_FALSE(g1().Sorteren);
    EXPECT_FALSE(gemarkeerd());

    t.db.exec(QStringLiteral("DROP TRIGGER geweigerd"));
    EXPECT_TRUE(MaakBarrierePunten(o, 1, VasteBarriere));
    EXPECT_DOUBLE_EQ(veld(1, "BarrierePunten").toDouble(), 10);
    EXPECT_TRUE(g1().Sorteren);
    EXPECT_TRUE(gemarkeerd());
}

TEST_F(Waarden, BarrierePerPuntengroepSpelerEnScore)
{
    g1().BarrierePunten = 10;
    const double totalen[] = {5, 5, 4, 3, 3};
    // Stijging is the total without the 2 barrier points the member already had, so the rows are
    // consistent with each other.
    for (int n = 1; n <= 5; ++n)
        lid(n, {{"BarrierePunten", 2.0}}, {{"RangNummerIntern", n}, {"TotaalPunten", totalen[n - 1]}, {"Stijging", totalen[n - 1] - 2}});
    lid(6, {}, {{"RangNummerIntern", 0}, {"TotaalPunten", 9.0}}); // not ranked: no reference

    EXPECT_FALSE(BepaalBarrierePunten(t.db, sel, g1(), 1, PerPuntengroep, false, 0).onbruikbareSubgroep);
    EXPECT_DOUBLE_EQ(veld(1, "BarrierePunten").toDouble(), 2); // no round yet: nothing
    BepaalBarrierePunten(t.db, sel, g1(), 1, PerPuntengroep, true, 0);
    // Equal totals share a value: both members on 5 get 10, the one on 4 gets 9 and both on 3 get
    // 8.
    const double groepen[] = {10, 10, 9, 8, 8};
    for (int n = 1; n <= 5; ++n)
        EXPECT_DOUBLE_EQ(veld(n, "BarrierePunten").toDouble(), groepen[n - 1]) << n;

    BepaalBarrierePunten(t.db, sel, g1(), 1, PerSpeler, false, 3);
    EXPECT_DOUBLE_EQ(veld(1, "BarrierePunten").toDouble(), 10);
    // By player every rank costs a point, ties in the total or not: rank 5 gets 10 - 4 = 6.
    EXPECT_DOUBLE_EQ(veld(5, "BarrierePunten").toDouble(), 6);

    // Minus the score: the same outcome however often it runs.
    for (int keer = 0; keer < 2; ++keer) {
        // The scores are 5 - 2 = 3 for member 1 and 3 - 2 = 1 for member 4. After the first pass
        // member 1 has barrier 7 instead of 2, so a score worked out from the current barrier
        // would change the second outcome.
        BepaalBarrierePunten(t.db, sel, g1(), 1, MinScore, false, 3);
        EXPECT_DOUBLE_EQ(veld(1, "BarrierePunten").toDouble(), 10 - 3);
        EXPECT_DOUBLE_EQ(veld(4, "BarrierePunten").toDouble(), 10 - 1);
    }
}

TEST_F(Waarden, Subgroepen)
{
    g1().AantalSubgroepen = 3;
    for (int n = 1; n <= 10; ++n)
        lid(n, {}, {{"RangNummerIntern", 11 - n}});
    ASSERT_TRUE(BepaalSubgroepen(t.db, sel, comp, 2, 1, OpRanglijst));
    // Ten members over three subgroups leave one over, which goes to the top: A gets four, B and C
    // three each. The string is in member order, hence the reverse of the standings.
    const char* verwacht = "CCCBBBAAAA"; // member 10 is first in the standings
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(veld(n, "Subgroep").toString(), QString(QLatin1Char(verwacht[n - 1]))) << n;

    // By date of birth, the oldest first; a member without a date last.
    t.db.updateRows(QStringLiteral("Spelers"), {}, {{"Geboortedatum", QDate(1990, 1, 1)}});
    t.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", 10}}, {{"Geboortedatum", QDate(1950, 5, 5)}});
    // A missing date taken as the earliest one would make member 1 the oldest and put him in A.
    t.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", 1}}, {{"Geboortedatum", QVariant()}});
    ASSERT_TRUE(BepaalSubgroepen(t.db, sel, comp, 2, 1, OpGeboortedatum));
    EXPECT_EQ(veld(10, "Subgroep").toString(), "A");
    EXPECT_EQ(veld(1, "Subgroep").toString(), "C");

    g1().AantalSubgroepen = 0;
    EXPECT_FALSE(BepaalSubgroepen(t.db, sel, comp, 2, 1, OpRanglijst));
}

TEST_F(Waarden, SubgroepenOpAlkmaarWaarde)
{
    g1().PuntenSysteem = 2;
    g1().AantalSubgroepen = 2;
    g1().HoogsteWaardeAlkmaar = 30;
    g1().WaardeVerschil = 2;
    // The letter is the number of steps below 30: 28 is one step, B, and 16 is seven, H. Eight
    // steps, at 14, goes past H and gets A.
    const std::pair<int, const char*> gevallen[] = {{30, "A"}, {28, "B"}, {16, "H"}, {14, "A"}};
    int n = 0;
    for (auto [waarde, letter] : gevallen)
        lid(++n, {{"StartWaarde", waarde}});
    ASSERT_TRUE(BepaalSubgroepen(t.db, sel, comp, 2, 1, OpStartWaardeAlkmaar));
    n = 0;
    for (auto [waarde, letter] : gevallen)
        EXPECT_EQ(veld(++n, "Subgroep").toString(), letter) << waarde;
    // The routine replaces the 2 set above by 8, and the fresh read below shows that it also
    // stored this.
    EXPECT_EQ(g1().AantalSubgroepen, 8);
    TCompetitiegeg gelezen;
    gelezen.Read(t.db, sel, 2);
    EXPECT_EQ(gelezen.Gegevens[1].AantalSubgroepen, 8);
}

TEST_F(Waarden, Bordpunten)
{
    auto rij = [&](int groep, int lid, int ronde, int soort, int score, double bord) {
        club.uitslag({.lidnr = lid, .groep = groep, .ronde = ronde, .soort = WedstrijdType(soort), .score = score, .bordPunten = bord});
    };
    auto bord = [&](int groep, int lid, int ronde) {
        return t.db.findRow(QStringLiteral("RndUitsl"), {{"Lidnummer", lid}, {"Groep", groep}, {"Ronde", ronde}})->getDouble(u"BordPunten");
    };
    g1().PuntenWinst = 1;
    g1().BordpuntenInclOneven = true;
    comp.Gegevens[2].AantalBordenPerpartij = 4; // played by teams: board points come with the match
    rij(1, 1, 1, 0, 1, 0);
    rij(1, 1, 2, 3, 0, 0);
    rij(2, 21001, 1, 0, 2, 2.5);
    // Only a bye worth a full or a half point carries over as board points; 0.25 gives none. The
    // played game is a draw, score 1 in half points, and gives 0.5 each time.
    for (auto [oneven, verwacht] : {std::pair{1.0, 1.0}, {0.5, 0.5}, {0.25, 0.0}}) {
        g1().PuntenOneven = oneven;
        VulBordpuntenInclOneven(t.db, sel, comp, 2, 0);
        EXPECT_DOUBLE_EQ(bord(1, 1, 2), verwacht) << oneven;
        EXPECT_DOUBLE_EQ(bord(1, 1, 1), 0.5);
        // The team match keeps the 2.5 it was entered with.
        EXPECT_DOUBLE_EQ(bord(2, 21001, 1), 2.5);
    }
    g1().BordpuntenInclOneven = false;
    VulBordpuntenInclOneven(t.db, sel, comp, 2, 1);
    EXPECT_DOUBLE_EQ(bord(1, 1, 2), 0);
}

TEST_F(Waarden, Volgnummers)
{
    auto naam = [&](int lid, const char* n) { t.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", lid}}, {{"Naam", n}}); };
    lid(1, {{"StartRating", 1700}});
    lid(2, {{"StartRating", 1850}});
    lid(3, {{"StartRating", 1700}});
    lid(4, {{"StartRating", 2000}, {"Speelt", false}}); // stopped without a result: not counted
    lid(5, {{"StartRating", 1000}, {"Speelt", false}}); // stopped with a result: counted
    naam(1, "Bakker");
    naam(3, "Aalders");
    club.uitslag({.lidnr = 5, .ronde = 1});
    auto nummers = [&] {
        std::vector<int> v;
        for (int n = 1; n <= 5; ++n)
            v.push_back(veld(n, "LidVolgnummer").toInt());
        return v;
    };

    EXPECT_TRUE(KenVolgnummersToe(t.db, sel, comp, 2, 1, OpBeginrating, 0));
    // By rating 2 leads; 3 and 1 tie on 1700 and the name puts Aalders first; 5 follows. Member 4
    // is not counted and comes after them all despite the highest rating.
    EXPECT_EQ(nummers(), (std::vector<int>{3, 1, 2, 5, 4}));
    EXPECT_EQ(g1().VolgNummerOp, OpBeginrating);
    EXPECT_TRUE(g1().Sorteren);

    // A random order gives each of 1..4 once among the counted members; the seed decides which.
    std::set<std::vector<int>> gezien;
    for (quint32 zaad = 1; zaad <= 5; ++zaad) {
        KenVolgnummersToe(t.db, sel, comp, 2, 1, Willekeurig, zaad);
        std::vector<int> v = nummers();
        EXPECT_EQ(v[3], 5);
        v.erase(v.begin() + 3);
        // Collected before the sort below, which would make every arrangement look the same.
        gezien.insert(v);
        std::sort(v.begin(), v.end());
        EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4}));
    }
    EXPECT_GT(gezien.size(), 1u);

    // After the first round only a standings order on the sequence number asks for a recalculation.
    g1().LaatstIngevoerdeRonde = 1;
    // The earlier calls set the mark, so it is cleared to let the next results show.
    g1().Sorteren = false;
    EXPECT_FALSE(KenVolgnummersToe(t.db, sel, comp, 2, 1, OpNaam, 0));
    EXPECT_EQ(nummers(), (std::vector<int>{2, 3, 1, 5, 4})); // Aalders, Bakker, Lid2, Lid5
    g1().Sorteren3Op = 7;
    EXPECT_TRUE(KenVolgnummersToe(t.db, sel, comp, 2, 1, OpNaam, 0));
    TCompetitiegeg gelezen;
    gelezen.Read(t.db, sel, 2);
    EXPECT_TRUE(gelezen.Gegevens[1].Sorteren);
    EXPECT_EQ(gelezen.Gegevens[1].VolgNummerOp, OpNaam);

    // A store that fails keeps nothing: neither the numbers nor, in the record, the order or the mark.
    g1().Sorteren = false;
    // Stores the cleared mark while Groepgeg still accepts updates; the trigger below blocks them.
    ASSERT_TRUE(comp.Write(t.db, sel, 2, 1));
    t.db.exec(QStringLiteral("CREATE TRIGGER geweigerd BEFORE UPDATE ON Groepgeg BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_THROW(KenVolgnummersToe(t.db, sel, comp, 2, 1, OpBeginrating, 0), db::DbError);
    // Numbering by rating would have given 3, 1, 2, 5, 4, so the old name order proves that
    // nothing was kept.
    EXPECT_EQ(nummers(), (std::vector<int>{2, 3, 1, 5, 4}));
    EXPECT_EQ(g1().VolgNummerOp, OpNaam);
    EXPECT_FALSE(g1().Sorteren);
}

} // namespace
} // namespace club::standings
