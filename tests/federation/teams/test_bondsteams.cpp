// The federation teams on a real database: the register's numbering and its refusals, a team that is
// an opponent never deleted, a deleted team no club team's; the team pairing taken, stored, reloaded and corrected with the pool's
// last paired round following, a failure midway leaving everything as it was; the schedule written
// and removed; the club team settings; the pairing list as text and HTML with a hostile team name.
#include "clubbouwer.h"
#include "testsupport.h"

#include "federation/tabellen/teamregister.h"
#include "federation/tabellen/teamuitslagen.h"
#include "federation/teams/bondsteams.h"
#include "federation/teams/clubteams.h"
#include "federation/teams/teamindeling.h"

#include "app/listkit/listwriters.h"
#include "app/records/algemeen.h"
#include "app/state/programma.h"
#include "programmateksten.h"
#include "tekst/federationteams.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace club::test {
namespace {

using namespace bondsteams;

struct BondsteamsTest : ::testing::Test {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};
    static constexpr int Jaar = 2024;

    BondsteamsTest()
    {
        ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("bond.sqlite")));
        VulProgrammaTeksten(p.db);
        p.sel.HuidigJaar = Jaar;
        p.sel.HuidigeTaal = TaalNederlands;
        p.sel.HuidigTeam = 1;
        p.sel.HuidigePoule = 1;
        p.Jaargegevens.AantalPoules = 2;
        p.Jaargegevens.AantalTeams = 2;
        for (int poule : {1, 2}) {
            p.Poulegegevens.Gegevens[poule].AantalTeamsInPoule = 6;
            p.Poulegegevens.Gegevens[poule].Klasse = QStringLiteral("K%1").arg(poule);
        }
        EXPECT_TRUE(p.Poulegegevens.Write(p.db, p.sel, 2, 0));
        p.ClubTeamGegevens.Gegevens[1].Poule = 1;
        p.ClubTeamGegevens.Gegevens[2].Poule = 2;
        EXPECT_TRUE(p.ClubTeamGegevens.Write(p.db, p.sel, 2, 0));
    }

    BondsteamsOmgeving om() { return {Omgeving::Van(p), p.Jaargegevens, p.Poulegegevens, p.ClubTeamGegevens}; }
    QString bericht(tekst::Bericht b) const { return p.Bericht(b); }
    QStringList meldingen()
    {
        QStringList uit;
        for (const auto& [soort, tekst] : ui.messages)
            uit << tekst;
        ui.messages.clear();
        return uit;
    }
    // Teams 1..n in pool 1 named "T1".."Tn".
    void teams(int n, int poule = 1)
    {
        ClubBouwer b(p.db, Jaar);
        for (int i = 1; i <= n; ++i)
            b.bondsTeam(i + 100 * (poule - 1), QStringLiteral("T%1").arg(i), poule);
    }
    // The pool's stored matches as "round:home-away".
    QStringList wedstrijden(int poule = 1)
    {
        QStringList uit;
        for (const bond::TeamWedstrijd& w : bond::TeamWedstrijdenVanPoule(p.db, Jaar, poule))
            uit << QStringLiteral("%1:%2-%3").arg(w.Ronde).arg(w.TeamNummer).arg(w.Tegenstander);
        return uit;
    }
    // The pool's round counters as stored.
    std::pair<int, int> tellers(int poule = 1)
    {
        TPoulegeg g;
        EXPECT_TRUE(g.Read(p.db, p.sel, 2));
        return {g.Gegevens[poule].LaatstIngedeeldeTeamRonde, g.Gegevens[poule].LaatstIngevoerdeTeamRonde};
    }
    BondsteamInvoer invoer(const QString& naam, const QString& straf = QStringLiteral("0"))
    {
        BondsteamInvoer in = BondsteamInvoerVan({});
        in.Tekst<&BondsteamRij::Teamnaam>().zet(naam);
        in.Tekst<&BondsteamRij::AantalStrafpunten>().zet(straf);
        return in;
    }
};

TEST_F(BondsteamsTest, NummersLopenDoorOverDeSeizoenen)
{
    EXPECT_EQ(VoegBondsteamToe(om(), 1, invoer(QStringLiteral("Eerste"))), 1);
    ClubBouwer(p.db, 2023).bondsTeam(40, QStringLiteral("Oud"), 1);
    EXPECT_EQ(VoegBondsteamToe(om(), 2, invoer(QStringLiteral("Tweede"), QStringLiteral("3"))), 41);
    const BondsteamRij t = LeesBondsteam(om(), 41);
    EXPECT_EQ(t.Poule, 2);
    EXPECT_EQ(t.AantalStrafpunten, 3);
    // Each new team has its standings row: nothing played, its penalty points taken off.
    const std::vector<bond::TeamStandMetNaam> stand = bond::TeamStandenVanPoule(p.db, Jaar, 2);
    ASSERT_EQ(stand.size(), 1u);
    EXPECT_EQ(stand[0].stand.TeamNummer, 41);
    EXPECT_EQ(stand[0].stand.AantalPunten, -3);
    EXPECT_EQ(stand[0].stand.AantalGespeeld, 0);
    EXPECT_TRUE(meldingen().isEmpty());
}

TEST_F(BondsteamsTest, ToevoegenGeweigerd)
{
    p.Poulegegevens.Gegevens[2].AantalTeamsInPoule = 1;
    ASSERT_EQ(VoegBondsteamToe(om(), 2, invoer(QStringLiteral("Enige"))), 1);
    struct Geval {
        int poule;
        QString naam, straf, melding;
    };
    namespace toevoegen = tekst::BondsTeamToevoegen;
    for (const Geval& g : std::vector<Geval>{
             {2, QStringLiteral("Te veel"), QStringLiteral("0"), bericht(toevoegen::PouleVol) + QStringLiteral(" 1")},
             {3, QStringLiteral("Geen poule"), QStringLiteral("0"), bericht(toevoegen::PouleOngeldig)},
             {0, QStringLiteral("Geen poule"), QStringLiteral("0"), bericht(toevoegen::PouleOngeldig)},
             {1, QStringLiteral("  "), QStringLiteral("0"), bericht(toevoegen::GeenNaam)},
             {1, QString(31, QLatin1Char('x')), QStringLiteral("0"), bericht(toevoegen::NaamTeLang)},
             {1, QStringLiteral("Straf"), QStringLiteral("1,5"), bericht(toevoegen::StrafpuntenOngeldig)},
             {1, QStringLiteral("Straf"), QStringLiteral("-1"), bericht(toevoegen::StrafpuntenOngeldig)},
         }) {
        EXPECT_EQ(VoegBondsteamToe(om(), g.poule, invoer(g.naam, g.straf)), 0) << g.naam.toStdString();
        EXPECT_EQ(meldingen(), QStringList{g.melding}) << g.naam.toStdString();
    }
    EXPECT_EQ(p.db.count(QStringLiteral("TeamGeg")), 1);
    EXPECT_EQ(p.db.count(QStringLiteral("Afgtmgeg")), 1);
}

TEST_F(BondsteamsTest, EenTegenstanderWordtNooitVerwijderd)
{
    teams(4);
    bond::VoegTeamWedstrijdToe(p.db, {1, 1, Jaar, 1, 2, {}});
    bond::VoegTeamUitslagToe(p.db, {3, 1, Jaar, 1, 4, QStringLiteral("T"), false, false, 2, 3, {}});
    namespace lijst = tekst::BondsTeamLijst;
    // At home or only as the opponent: the team stays.
    for (const auto& [team, b] : std::vector<std::pair<int, tekst::Bericht>>{
             {1, lijst::Ingedeeld}, {2, lijst::Ingedeeld}, {3, lijst::HeeftUitslagen}, {4, lijst::HeeftUitslagen}}) {
        EXPECT_FALSE(VerwijderBondsteam(om(), team));
        EXPECT_EQ(meldingen(), QStringList{bericht(b)}) << team;
    }
    EXPECT_EQ(p.db.count(QStringLiteral("TeamGeg")), 4);
    // A free team goes with its standings row after OK; Cancel keeps it. The club team that played as it plays
    // as none, stored and in the season's entries.
    ClubBouwer(p.db, Jaar).bondsTeam(5, QStringLiteral("Vrij"), 1);
    bond::VoegTeamStandToe(p.db, 5, Jaar);
    p.ClubTeamGegevens.Gegevens[2].ClubTeamNummer = 5;
    ASSERT_TRUE(p.ClubTeamGegevens.Write(p.db, p.sel, 2, 0));
    ui.answers = {Answer::Cancel, Answer::Ok};
    EXPECT_FALSE(VerwijderBondsteam(om(), 5));
    EXPECT_EQ(p.ClubTeamGegevens.Gegevens[2].ClubTeamNummer, 5);
    EXPECT_TRUE(VerwijderBondsteam(om(), 5));
    EXPECT_FALSE(p.db.exists(QStringLiteral("TeamGeg"), {{"TeamNummer", 5}}));
    EXPECT_FALSE(p.db.exists(QStringLiteral("Afgtmgeg"), {{"TeamNummer", 5}}));
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select ClubTeamNummer From ClubTeam Where Jaar = 2024 And Team = 2")).toInt(), 0);
    EXPECT_EQ(p.ClubTeamGegevens.Gegevens[2].ClubTeamNummer, 0);
}

TEST_F(BondsteamsTest, WijzigenControleertAllesVoorHetSchrijft)
{
    teams(1);
    BondsteamInvoer in = BondsteamInvoerVan(LeesBondsteam(om(), 1));
    EXPECT_FALSE(BondsteamGewijzigd(in));
    in.Tekst<&BondsteamRij::Teamnaam>().zet(QStringLiteral("Nieuw"));
    in.Tekst<&BondsteamRij::AantalStrafpunten>().zet(QStringLiteral("veel"));
    EXPECT_TRUE(BondsteamGewijzigd(in));
    const BondsteamOpslag o = SlaBondsteamOp(om(), 1, in);
    EXPECT_FALSE(o.opgeslagen);
    EXPECT_EQ(o.fout, BondsteamVeld::Strafpunten);
    EXPECT_EQ(LeesBondsteam(om(), 1).Teamnaam, QStringLiteral("T1"));
    meldingen();
    in.Tekst<&BondsteamRij::AantalStrafpunten>().zet(QStringLiteral("2"));
    EXPECT_TRUE(SlaBondsteamOp(om(), 1, in).opgeslagen);
    EXPECT_EQ(LeesBondsteam(om(), 1).Teamnaam, QStringLiteral("Nieuw"));
    EXPECT_EQ(LeesBondsteam(om(), 1).AantalStrafpunten, 2);
    // A team gone meanwhile: told, and no success.
    EXPECT_FALSE(SlaBondsteamOp(om(), 9, in).opgeslagen);
    EXPECT_EQ(meldingen(), QStringList{bericht(tekst::BondsTeamWijzigen::TeamWeg)});
}

TEST_F(BondsteamsTest, RondeIndelenOpslaanEnTeruglezen)
{
    teams(5);
    TeamIndelingSessie s(om());
    EXPECT_EQ(s.Poule(), 1);
    EXPECT_EQ(s.Ronde(), 1);
    EXPECT_TRUE(s.NieuweRonde());
    EXPECT_TRUE(s.NeemTeam(1));
    EXPECT_TRUE(s.WachtOpUitTeam());
    EXPECT_TRUE(s.NeemTeam(2));
    // One match for five teams: team 3 has none.
    EXPECT_EQ(s.OngepaardTeam(), 3);
    // The same team twice, or as its own opponent: refused with its name.
    EXPECT_FALSE(s.NeemTeam(2));
    EXPECT_TRUE(s.NeemTeam(3));
    EXPECT_FALSE(s.NeemTeam(3));
    EXPECT_EQ(meldingen(), (QStringList{bericht(tekst::BondsTeamIndeling::AlInRonde) + " T2",
                                        bericht(tekst::BondsTeamIndeling::AlInRonde) + " T3"}));
    EXPECT_TRUE(s.NeemTeam(4));
    EXPECT_EQ(s.OngepaardTeam(), 0); // two matches and a bye
    // The first date fills every line without one; a later one only its own line.
    s.ZetDatum(1, QDate(2024, 10, 5));
    s.ZetDatum(0, QDate(2024, 10, 4));
    ASSERT_TRUE(s.Opslaan());
    EXPECT_EQ(wedstrijden(), (QStringList{"1:1-2", "1:3-4"}));
    EXPECT_EQ(tellers(), (std::pair{1, 0}));
    EXPECT_EQ(p.Poulegegevens.Gegevens[1].LaatstIngedeeldeTeamRonde, 1);
    // Round 2: the home team that met this opponent at home is asked about; No leaves the line open.
    ASSERT_TRUE(s.Toon(1, 2));
    EXPECT_EQ(s.HoogsteRonde(), 2);
    EXPECT_TRUE(s.NeemTeam(1));
    ui.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(s.NeemTeam(2));
    EXPECT_TRUE(s.WachtOpUitTeam());
    EXPECT_TRUE(s.NeemTeam(2));
    EXPECT_EQ(ui.questions.size(), 2u);
    // The return match raises no question.
    EXPECT_TRUE(s.NeemTeam(4));
    EXPECT_TRUE(s.NeemTeam(3));
    EXPECT_EQ(ui.questions.size(), 2u);
    ASSERT_TRUE(s.Opslaan());
    EXPECT_EQ(tellers(), (std::pair{2, 0}));
    // Reloaded as stored, dates kept.
    TeamIndelingSessie terug(om());
    ASSERT_TRUE(terug.Toon(1, 1));
    EXPECT_EQ(terug.Regels(), (std::vector<IndelingsRegel>{{1, 2, QDate(2024, 10, 4)}, {3, 4, QDate(2024, 10, 5)}}));
    // Corrected: a line removed is gone on store, the round's other rows untouched.
    terug.VerwijderRegel(1);
    ASSERT_TRUE(terug.Opslaan());
    EXPECT_EQ(wedstrijden(), (QStringList{"1:1-2", "2:1-2", "2:4-3"}));
    // The last paired round stored empty: its rows go and the counter drops by one.
    ASSERT_TRUE(terug.Toon(1, 2));
    terug.VerwijderRegel(0);
    terug.VerwijderRegel(0);
    ASSERT_TRUE(terug.Opslaan());
    EXPECT_EQ(wedstrijden(), (QStringList{"1:1-2"}));
    EXPECT_EQ(tellers(), (std::pair{1, 0}));
}

TEST_F(BondsteamsTest, EenMislukteOpslagLaatAllesZoalsHetWas)
{
    teams(4);
    bond::VoegTeamWedstrijdToe(p.db, {1, 1, Jaar, 1, 2, {}});
    p.Poulegegevens.Gegevens[1].LaatstIngedeeldeTeamRonde = 1;
    ASSERT_TRUE(p.Poulegegevens.Write(p.db, p.sel, 2, 1));
    TeamIndelingSessie s(om());
    ASSERT_TRUE(s.Toon(1, 1));
    s.VerwijderRegel(0);
    for (int t : {3, 4, 1, 2})
        ASSERT_TRUE(s.NeemTeam(t));
    // The second new row fails: the deleted row, the first new row and the counter all stay as they were.
    p.db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE INSERT ON TeamIndg WHEN NEW.TeamNummer = 1 "
                             "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    EXPECT_FALSE(s.Opslaan());
    EXPECT_EQ(wedstrijden(), QStringList{"1:1-2"});
    EXPECT_EQ(meldingen().size(), 1);
    EXPECT_TRUE(s.Gewijzigd());
    // A counter that cannot be written: the round's rows stay as they were too.
    p.db.exec(QStringLiteral("DROP TRIGGER weiger"));
    p.db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE UPDATE ON Poulegeg BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    ASSERT_TRUE(s.Toon(1, 2));
    ASSERT_TRUE(s.NeemTeam(3));
    ASSERT_TRUE(s.NeemTeam(4));
    EXPECT_FALSE(s.Opslaan());
    EXPECT_EQ(wedstrijden(), QStringList{"1:1-2"});
    EXPECT_EQ(tellers(), (std::pair{1, 0}));
    EXPECT_EQ(p.Poulegegevens.Gegevens[1].LaatstIngedeeldeTeamRonde, 1);
}

TEST_F(BondsteamsTest, OpentBinnenDePoulesOpDeLaatsteRondeMetUitslagen)
{
    // A current poule the season does not have is kept within its poules.
    p.sel.HuidigePoule = 7;
    p.Poulegegevens.Gegevens[2].LaatstIngedeeldeTeamRonde = 3;
    p.Poulegegevens.Gegevens[2].LaatstIngevoerdeTeamRonde = 2;
    TeamIndelingSessie s(om());
    EXPECT_EQ(s.Poule(), 2);
    EXPECT_EQ(s.Ronde(), 2);
    EXPECT_EQ(s.HoogsteRonde(), 4);
    // Another poule opens on the round after its last round with results.
    EXPECT_TRUE(s.ToonPoule(1));
    EXPECT_EQ(s.Ronde(), 1);
    EXPECT_FALSE(s.Toon(3, 1));
    EXPECT_EQ(s.Poule(), 1);
}

TEST_F(BondsteamsTest, SchemaSchrijvenEnAllesVerwijderen)
{
    teams(4);
    // Teams in ascending number, whatever their names: number 1 is position 1.
    p.db.updateRows(QStringLiteral("TeamGeg"), {{"TeamNummer", 1}}, {{"Teamnaam", "Zwolle"}});
    TeamIndelingSessie s(om());
    ASSERT_TRUE(s.MaakSchema(2));
    EXPECT_EQ(wedstrijden(), (QStringList{"1:1-2", "1:4-3", "2:2-4", "2:3-1", "3:1-4", "3:2-3"}));
    EXPECT_EQ(tellers(), (std::pair{3, 0}));
    EXPECT_EQ(s.Ronde(), 1);
    EXPECT_EQ(s.Regels().size(), 2u);
    // Over a pairing: refused. Also with rows left while the counter says none.
    EXPECT_FALSE(s.MaakSchema(1));
    p.Poulegegevens.Gegevens[1].LaatstIngedeeldeTeamRonde = 0;
    EXPECT_FALSE(TeamIndelingSessie(om()).MaakSchema(1));
    EXPECT_EQ(meldingen().size(), 2);
    EXPECT_EQ(wedstrijden().size(), 6);
    // "Delete all": No keeps; with results refused; Yes empties the pool and both counters.
    p.Poulegegevens.Gegevens[1].LaatstIngedeeldeTeamRonde = 3;
    ui.answers = {Answer::No};
    EXPECT_FALSE(s.VerwijderAlle());
    EXPECT_EQ(wedstrijden().size(), 6);
    bond::VoegTeamUitslagToe(p.db, {1, 1, Jaar, 1, 2, QStringLiteral("T"), false, true, 0, 0, {}});
    EXPECT_FALSE(s.VerwijderAlle());
    EXPECT_EQ(meldingen(), QStringList{bericht(tekst::BondsTeamIndeling::HeeftUitslagen)});
    p.db.deleteRows(QStringLiteral("TmUitsl"), {});
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(s.VerwijderAlle());
    EXPECT_TRUE(wedstrijden().isEmpty());
    EXPECT_EQ(tellers(), (std::pair{0, 0}));
    EXPECT_EQ(s.Ronde(), 1);
    // An odd pool: one row less per round, every round counted.
    TeamIndelingSessie vijf(om());
    ClubBouwer(p.db, Jaar).bondsTeam(5, QStringLiteral("T5"), 1);
    ASSERT_TRUE(vijf.Toon(1, 1));
    ASSERT_TRUE(vijf.MaakSchema(1));
    EXPECT_EQ(wedstrijden().size(), 10);
    EXPECT_EQ(tellers(), (std::pair{5, 0}));
}

TEST_F(BondsteamsTest, ClubteamKiestOpNummer)
{
    teams(2);
    ClubBouwer(p.db, Jaar).speler(7, QStringLiteral("Anna"), QStringLiteral("Jansen"));
    // A captain who no longer exists shows as none.
    p.ClubTeamGegevens.Gegevens[1].TeamLeider = 99;
    ClubteamSessie s(om());
    EXPECT_EQ(s.Team(), 1);
    EXPECT_EQ(s.Leider(), 0);
    EXPECT_EQ(s.Bondsteams().size(), 3u);
    EXPECT_FALSE(s.Gewijzigd());
    // Unchanged: nothing written. No federation team chosen while the season has some: stays.
    EXPECT_TRUE(s.Opslaan());
    EXPECT_FALSE(s.MagVerlaten());
    EXPECT_EQ(meldingen(), QStringList{bericht(tekst::WijzigClubTeam::GeenBondsteam)});
    s.ZetLeider(7);
    s.ZetBondsteam(2);
    EXPECT_TRUE(s.MagVerlaten());
    // Stored, then moved: the other club team shows as stored.
    ASSERT_TRUE(s.Opslaan());
    EXPECT_TRUE(s.GaNaar(2));
    EXPECT_EQ(s.Team(), 2);
    EXPECT_EQ(s.Poule(), 2);
    EXPECT_EQ(s.Bondsteam(), 0);
    TClubTeamGeg g;
    ASSERT_TRUE(g.Read(p.db, p.sel, 2));
    EXPECT_EQ(g.Gegevens[1].TeamLeider, 7);
    EXPECT_EQ(g.Gegevens[1].ClubTeamNummer, 2);
    EXPECT_EQ(p.ClubTeamGegevens.Gegevens[1].ClubTeamNummer, 2);
    EXPECT_FALSE(s.GaNaar(3));
    EXPECT_EQ(meldingen(), QStringList{bericht(tekst::WijzigClubTeam::TeamOngeldig) + " 2"});
}

// A club team of the season whose row is missing is stored with the captain and the federation team
// chosen: the row made for it holds them, as a row that was there would.
TEST_F(BondsteamsTest, EenClubteamZonderRijKrijgtZijnKeuzes)
{
    teams(2);
    ClubBouwer(p.db, Jaar).speler(7, QStringLiteral("Anna"), QStringLiteral("Jansen"));
    p.Jaargegevens.AantalTeams = 3;
    p.ClubTeamGegevens.Gegevens[3].Poule = 1;
    p.sel.HuidigTeam = 3;
    ASSERT_FALSE(p.db.exists(QStringLiteral("ClubTeam"), {{QStringLiteral("Jaar"), Jaar}, {QStringLiteral("Team"), 3}}));
    ClubteamSessie s(om());
    ASSERT_EQ(s.Team(), 3);
    s.ZetLeider(7);
    s.ZetBondsteam(2);
    ASSERT_TRUE(s.Opslaan());
    TClubTeamGeg g;
    ASSERT_TRUE(g.Read(p.db, p.sel, 3));
    EXPECT_EQ(g.Gegevens[3].ClubTeamNummer, 2);
    EXPECT_EQ(g.Gegevens[3].TeamLeider, 7);
    EXPECT_EQ(g.Gegevens[3].Poule, 1);
    EXPECT_EQ(p.ClubTeamGegevens.Gegevens[3].ClubTeamNummer, 2);
}

// tidy reads the page in the charset its head declares and may only miss the table's "summary".
void TidySchoon(const QByteArray& html)
{
    const QString tidy = QStandardPaths::findExecutable("tidy");
    if (tidy.isEmpty())
        GTEST_SKIP() << "tidy is not installed";
    QTemporaryDir dir;
    QFile f(dir.filePath("indeling.htm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
    f.close();
    QProcess proc;
    proc.start(tidy, {"-q", "-e", "-utf8", f.fileName()});
    ASSERT_TRUE(proc.waitForFinished(30000));
    const QString verslag = QString::fromUtf8(proc.readAllStandardError());
    EXPECT_LT(proc.exitCode(), 2) << verslag.toStdString();
    for (const QString& regel : verslag.split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(regel.endsWith("lacks \"summary\" attribute")) << regel.toStdString();
}

TEST_F(BondsteamsTest, IndelingAlsTekstEnHtml)
{
    ClubBouwer(p.db, Jaar).bondsTeam(1, QStringLiteral("<b>&amp; l'Équipe"), 1).bondsTeam(2, QStringLiteral("Rood \"B\""), 1);
    ClubBouwer(p.db, Jaar).bondsTeam(3, QStringLiteral("Drie"), 1);
    bond::VoegTeamWedstrijdToe(p.db, {1, 1, Jaar, 1, 2, QDate(2024, 10, 4)});
    p.Poulegegevens.Gegevens[1].LaatstIngedeeldeTeamRonde = 1;
    TeamIndelingSessie s(om());
    ASSERT_TRUE(s.Toon(1, 2));
    ASSERT_TRUE(s.NeemTeam(3));
    const listkit::ListDescription d = s.IndelingLijst(QStringLiteral("Teamindeling"), {"Datum", "Thuis", "", "Uit"});
    const QString tekst = QString::fromUtf8(listkit::textList(d));
    EXPECT_EQ(tekst.toStdString(),
              "Teamindeling\n"
              "\n"
              "Datum        Thuis                   Uit                  \n"
              "\n"
              "Ronde 1                                                   \n"
              "04-10-2024   <b>&amp; l'Équipe    -  Rood \"B\"             \n"
              "Ronde 2                                                   \n"
              "             Drie                 -                       \n"
              "\n");
    EXPECT_EQ(d.proposedFileName(".htm"), "P1indeling.htm");
    TAlgemeen a;
    a.HTMLCharsetUTF8 = true;
    const QByteArray html = listkit::htmlList(d, a);
    EXPECT_TRUE(html.contains("&lt;b&gt;&amp;amp; l'Équipe")) << html.toStdString();
    EXPECT_TRUE(html.contains("colspan=\"4\"")) << html.toStdString();
    EXPECT_FALSE(html.contains("<b>&amp;"));
    TidySchoon(html);
}

} // namespace
} // namespace club::test
