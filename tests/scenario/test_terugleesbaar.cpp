// Every exchange document the program writes, read back by its import: the member, internal, external and
// financial documents of every kind of database the program or its conversions make (a club with every kind
// of row, that club in a database of every older version brought up to date, the old installations' Paradox
// tables converted at the start, the season and the club's year of the scenarios), in both forms, into the
// same database, into a new installation of that season and into one that is a season on, where the command
// line makes the season for them: in each the derived rows come out as a recalculation makes them in the source.
// And the rich club with a breach of each rule planted as old data leaves it: its documents, without what the
// season may not hold, read into the same three.
#include "boekjaar.h"
#include "clubjaar.h"
#include "oudedatabase.h"
#include "oudeparadox.h"
#include "rijkeboeken.h"
#include "rijkseizoen.h"
#include "seizoen.h"
#include "terugleesbaar.h"

#include "database/upgrade/upgrade.h"
#include "exchange/engine/conventies.h"
#include "exchange/invarianten/seizoensregels.h"
#include "exchange/invarianten/uitvoer.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <vector>

using namespace club;
using namespace club::test;
using namespace club::test::terug;

namespace {

// ---- The databases ----------------------------------------------------------------------------------

constexpr int ClubJaar = 2024;

// What the dialogs and older versions leave in a club's rows that its documents carry otherwise or not at all:
// board results won by default (the kind of game, which the external document carries past an earlier version's
// columns), empty texts beside missing ones, texts longer than the documents write them or with blanks around them (a
// list layout's heading of the 250 letters its dialog takes where the documents write 50, a competition's name),
// points and amounts finer than one and two decimals (in the season's and a competition's settings too), and the
// columns no document carries (a member's second kind, a competition team that is gone, an account's type).
const char* const NaOudeVersies[] = {
    "Update Teksten Set Tekst = 'Een kop van 250 letters ' || substr(replace(hex(zeroblob(250)), '00', 'x'), 1, 226) "
    "Where Taal = 1 And SoortTekstItem = 15 And Hoofdmenu = 3 And Prog = 0 And VolgNr = 1",
    "Update Teksten Set Tekst = ' Kop met spaties ' Where Taal = 1 And SoortTekstItem = 15 And Hoofdmenu = 3 And Prog = 0 And VolgNr = 2",
    "Update Groepgeg Set PuntenWinst = 1.25, CompetitieNaam = 'Zwitsers ' Where Jaar = 2024 And Groep = 1",
    "Update Jaargeg Set PuntenWinstTeams = 2.25 Where Jaar = 2024",
    "Insert Into Rondedat (Jaar, Groep, Ronde, Datum, RondeOmschrijving) Values (2024, 1, 1, '2024-09-10', ''), "
    "(2024, 1, 2, '2024-09-17', Null), (2024, 1, 3, '2024-09-24', 'Derde ronde')",
    "Update LedenGrp Set Subgroep = '' Where Jaar = 2024 And Groep = 1 And LidNummer In (1, 3)",
    "Update LedenGrp Set Subgroep = Null Where Jaar = 2024 And Groep = 1 And LidNummer In (2, 4)",
    "Update BrdUitsl Set WedstrijdType = 1 Where Jaar = 2024 And Team = 1 And Ronde = 1 And Bord In (1, 2)",
    "Update Spelers Set Voorvoegsel = '', Adres = '', Naam = 'Speler3 ', Bijzonderheden = ' let op' Where Spelernummer = 3",
    "Update Spelers Set Geslacht = 2, Titel = 1 Where Spelernummer = 4",
    "Update Leden Set Soort2Lid = 1 Where LidNummer = 4",
    "Update CompetitieTeams Set Afgevoerd = 1 Where Teamnummer = 2",
    "Update LedenGrp Set BeginPunten = 1.25, BarrierePunten = 0.125 Where Jaar = 2024 And LidNummer = 2 And Groep = 1",
    "Update AfwReden Set Punten = 0.25 Where Jaar = 2024",
    "Update Indeling Set Handmatig = 1 Where Jaar = 2024 And Nr = 1",
    "Update Poulegeg Set Klasse = '' Where Jaar = 2024 And Poule = 2",
    "Update TeamGeg Set Teamnaam = 'Tegenstander uit hoofdklasse' Where Jaar = 2024 And TeamNummer = 21002",
    "Update ClubTeam Set SorterenBordSpelers = 1 Where Jaar = 2024 And Team = 1",
    "Update Rekening Set Omschrijving = 'Kas ', Startbedrag = -250049 Where Jaar = 2024 And Rekeningnummer = 1000",
    "Update Dagboek Set IBAN = '', Omschrijving = ' Kasboek' Where Jaar = 2024 And Dagboeknummer = 1",
    "Update Boeking Set Debet = 1235012 Where Jaar = 2024 And Dagboeknummer = 1 And Regelnummer = -1",
    "Update Boeking Set Credit = 1235012, Omschrijving = 'Contributie ' Where Jaar = 2024 And Dagboeknummer = 1 And Regelnummer = 1",
    "Update LedenFin Set Kontributie = 1234999 Where Jaar = 2024 And Lidnummer = 1",
    "Update LedenFin Set SoortKontributie = Null Where Jaar = 2024 And Lidnummer = 2",
    "Update Relaties Set Plaats = '', Telefoon = '' Where Jaar = 2024 And Relatienummer = 101",
    "Update Betalingsagenda Set TotaalBedrag = -99512 Where Jaar = 2024",
};

// A club with every kind of row the documents carry (RijkeLeden, RijkSeizoen, RijkeBoeken), in a new database
// with the shipped texts and list layouts.
void BouwRijkeClub(const QString& pad, TProgramma editie)
{
    db::Database db;
    ClubBouwer::NieuweInstallatie(pad, QStringLiteral(TM_DATA_DIR "/"));
    db.open(pad);
    ClubBouwer b(db, ClubJaar);
    b.samen([&](ClubBouwer& b) {
        b.seizoen(2);
        RijkeLeden(b);
        RijkSeizoen(b, editie == TProgramma::Dammen);
        RijkeBoeken(b);
    });
}

// The rich club of the chess edition, made once.
const QString& RijkeClub()
{
    static QTemporaryDir map(Sjabloon());
    static const QString pad = [] {
        const QString p = map.filePath(QStringLiteral("rijk.sqlite"));
        BouwRijkeClub(p, TProgramma::Schaken);
        return p;
    }();
    return pad;
}

// The rich club as a database of version `versie` held it, at `pad`, brought up to date. A version before the
// competition teams' table held no team's member rows (the upgrade makes them from the entries of a competition of
// several boards): the club's team competition is left out, unless `teamrijen` keeps the rows an older program left
// of it. `oud` runs on the older database before the upgrade.
void OudeRijkeClub(const QString& pad, int versie, bool teamrijen = false, std::initializer_list<const char*> oud = {})
{
    db::Database db;
    db.open(pad);
    MaakOudeDatabase(db, versie);
    KopieerNaarOudeDatabase(db, RijkeClub());
    if (versie < MaaktTabel(QStringLiteral("CompetitieTeams")) && !teamrijen)
        for (const char* tabel : {"Leden", "LedenGrp", "RndUitsl"})
            db.exec(QStringLiteral("DELETE FROM %1 WHERE LidNummer >= :T").arg(QLatin1String(tabel)), {{QStringLiteral("T"), EersteTeamNummer}});
    for (const char* sql : oud)
        db.exec(QString::fromUtf8(sql));
    ScriptedUi ui;
    TekstTabel teksten{db};
    Omgeving o{db, ui, teksten};
    o.sel.HuidigJaar = ClubJaar;
    o.sel.HuidigeTaal = TaalNederlands;
    EXPECT_TRUE(upgrade::WerkDatabaseBij(o, {}).gelukt);
}

// The kinds of database, each by its name: the databases of the kind, made in folder `map`.
using Bouwer = std::function<std::vector<Bron>(const QString& map)>;

std::vector<std::pair<std::string, Bouwer>> Bronnen()
{
    std::vector<std::pair<std::string, Bouwer>> b;
    for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen})
        b.emplace_back("RijkeClub" + EditieNaam(editie).toStdString(), [editie](const QString& map) {
            const QString pad = map + QStringLiteral("/club.sqlite");
            BouwRijkeClub(pad, editie);
            return std::vector{Bron{pad, ClubJaar, editie}};
        });
    // The rich club with what dialogs and older versions leave in its rows: its own documents read back change
    // nothing, and a new installation gets what they carry.
    b.emplace_back("RijkeClubNaOudeVersies", [](const QString& map) {
        const QString pad = map + QStringLiteral("/club.sqlite");
        BouwRijkeClub(pad, TProgramma::Schaken);
        db::Database db;
        db.open(pad, false);
        for (const char* sql : NaOudeVersies)
            EXPECT_GT(db.exec(QString::fromUtf8(sql)), 0) << sql;
        // A document of each kind that says one value otherwise changes it alone, the rest of its rows too (a
        // reason's finer points, the long name of another team, the finer amounts of the books) as it was.
        using uitwisseling::Soort;
        return std::vector{Bron{pad, ClubJaar, TProgramma::Schaken, db::Access::ReadWrite, true,
                                {{Soort::Leden, "Spelers", QStringLiteral("Speler5"), QStringLiteral("Spelerx")},
                                 {Soort::Intern, "AfwReden", QStringLiteral("Vakantie"), QStringLiteral("Vakantix")},
                                 {Soort::Extern, "TeamGeg", QStringLiteral("Derde"), QStringLiteral("Derdx")},
                                 {Soort::Financieel, "Rekening", QStringLiteral("Debiteuren"), QStringLiteral("Debiteurex")}}}};
    });
    // The rich club as a database of each older version held it, brought up to date: those whose documents
    // differ (the others read back as they do).
    b.emplace_back("OudeVersies", [](const QString& map) {
        std::vector<Bron> bronnen;
        std::set<QByteArray> gezien;
        for (int versie = upgrade::EersteStap - 1; versie < upgrade::LaatsteStap; ++versie) {
            SCOPED_TRACE(versie);
            const QString pad = map + QStringLiteral("/versie%1.sqlite").arg(versie);
            OudeRijkeClub(pad, versie);
            QByteArray documenten;
            for (const bool tag : {true, false})
                for (const auto& [soort, inhoud] : Exporteer(pad, ClubJaar, TProgramma::Schaken, tag))
                    documenten += inhoud;
            if (gezien.insert(documenten).second)
                bronnen.push_back({pad, ClubJaar, TProgramma::Schaken});
        }
        return bronnen;
    });
    // The old installations' Paradox tables, converted by the start: the season they held.
    // (The old program's member table holds the old set's players as members of its season, and its general
    // row of version 7,4 its language, as the old program wrote them.)
    b.emplace_back("ParadoxSet", [](const QString& map) {
        return std::vector{Bron{Start(map, ClubJaar, TProgramma::Schaken,
                                      [](const QString& docs) {
                                          return SchrijfOudeSet(docs)
                                              && paradoxtabel::Schrijf(docs + QStringLiteral("/Leden.db"),
                                                                       {{"Lidnummer", paradoxtabel::S, 2}, {"Spelernummer", paradoxtabel::S, 2},
                                                                        {"Jaar", paradoxtabel::S, 2}, {"SpeeltIntern", paradoxtabel::L, 1}},
                                                                       {{11, 11, 2003, true}, {12, 12, 2003, true}});
                                      }),
                                2003}};
    });
    b.emplace_back("ParadoxBoeken", [](const QString& map) {
        return std::vector{Bron{Start(map, ClubJaar, TProgramma::Schaken,
                                      [](const QString& docs) {
                                          return SchrijfOudeBoeken(docs)
                                              && paradoxtabel::Schrijf(docs + QStringLiteral("/Algemeen.db"),
                                                                       {{"DatabaseVersie", paradoxtabel::A, 4}, {"Taal", paradoxtabel::S, 2}},
                                                                       {{QStringLiteral("7,4"), TaalNederlands}});
                                      }),
                                2003}};
    });
    b.emplace_back("ParadoxClub", [](const QString& map) {
        return std::vector{Bron{Start(map, ClubJaar, TProgramma::Dammen, [](const QString& docs) { return SchrijfOudeClub(docs, ClubJaar - 1); }),
                                ClubJaar - 1, TProgramma::Dammen}};
    });
    // The season scenario: its start, two rounds of each competition, the books of the season and the next
    // season made from it (its members, relations and books carried).
    b.emplace_back("Seizoen", [](const QString& map) {
        Seizoen s(map);
        s.Begin();
        for (int r = 1; r <= 2; ++r)
            s.SpeelRonde(r);
        Boekjaar(s).Speel();
        EXPECT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(s.p), Jaar + 1), NieuwSeizoenKeuze::Goed);
        MaakNieuwSeizoen(SeizoenOmgevingVan(s.p), s.p.sel, s.d, Jaar + 1);
        return std::vector{Bron{s.p.DBFile, Jaar}};
    });
    // The club's year until its federation competition: the old installation's Paradox database converted at the
    // start, a round, the open tournament's players (one becomes a member) and the books from their opening
    // balance.
    b.emplace_back("Clubjaar", [](const QString& map) {
        Seizoen s(map);
        Clubjaar jaar(s);
        jaar.tidy = false;
        jaar.OudeClub();
        s.Begin();
        jaar.NaConversie();
        s.SpeelRonde(1);
        jaar.Toernooi();
        jaar.Beginbalans();
        Boekjaar(s).Speel();
        return std::vector{Bron{s.p.DBFile, Jaar}};
    });
    return b;
}

struct Terugleesbaar : ::testing::TestWithParam<std::pair<std::string, Bouwer>> {};

TEST_P(Terugleesbaar, ElkDocumentLeestTerug)
{
    QTemporaryDir map(Sjabloon());
    ASSERT_TRUE(QDir().mkpath(map.filePath(QStringLiteral("bron"))));
    const std::vector<Bron> bronnen = GetParam().second(map.filePath(QStringLiteral("bron")));
    ASSERT_FALSE(::testing::Test::HasFailure());
    for (const Bron& bron : bronnen)
        LeesTerug(bron, map.path());
}

INSTANTIATE_TEST_SUITE_P(Databases, Terugleesbaar, ::testing::ValuesIn(Bronnen()),
                         [](const ::testing::TestParamInfo<std::pair<std::string, Bouwer>>& i) { return i.param.first; });

// ---- Round after round ------------------------------------------------------------------------------

// A club sends its documents after every round to another installation, which read the previous round's and
// recalculated. The next round's documents write there only what the round brings: its round date, games, a new
// member who joins the competition, the competition's settings (its last round entered and the mark of its owed
// recalculation), the federation's next match with its pairings, results and boards, the poule's and club team's last
// round and the season's marks. The rows the files say the same of keep their rows, their empty texts beside missing
// ones among them (the earlier rounds' descriptions, the other participants' subgroups, the other poule's class), and
// so does the competition the round leaves as it was.
TEST(Reeks, DeVolgendeRondeSchrijftAlleenWatZeBrengt)
{
    QTemporaryDir map(Sjabloon());
    const QString voor = map.filePath(QStringLiteral("ronde3.sqlite")), na = map.filePath(QStringLiteral("ronde4.sqlite"));
    ASSERT_TRUE(QFile::copy(RijkeClub(), voor));
    {
        db::Database db;
        db.open(voor, false);
        ClubBouwer b(db, ClubJaar);
        for (int r = 1; r <= 3; ++r)
            b.rondeDatum(1, r, QDate(ClubJaar, 9, 3 + 7 * r), r == 3 ? QStringLiteral("Snelschaak") : QString());
    }
    ASSERT_TRUE(QFile::copy(voor, na));
    {
        db::Database db;
        db.open(na, false);
        ClubBouwer b(db, ClubJaar);
        b.samen([](ClubBouwer& b) {
            using W = WedstrijdType;
            // Round 4 of the Swiss competition as it was paired, and a new member who plays from round 5.
            b.rondeDatum(1, 4, QDate(ClubJaar, 10, 1));
            b.partij(1, 4, 1, 1, 2, 1);
            b.uitslag({.lidnr = 3, .ronde = 4, .soort = W::Oneven, .tegenstander = 0, .kleur = QStringLiteral("W"), .score = 0, .nr = 2});
            b.uitslag({.lidnr = 6, .ronde = 4, .soort = W::Extern, .tegenstander = TegenstanderVanReden(TeamBordRedenNr(1, 2)),
                       .kleur = QStringLiteral("Z"), .score = 1, .nr = 3});
            b.speler(10, QStringLiteral("Iris"), QStringLiteral("Speler10"), {.lidnr = 10, .speeltIntern = true});
            b.deelnemer({.lidnr = 10, .groep = 1, .speelt = true, .volgnummer = 11});
            b.db().exec(QStringLiteral("Insert Into LedenFin (LidNummer, Jaar, SoortKontributie, Kontributie) Values (10, 2024, 0, 1235000)"));
            b.db().exec(QStringLiteral("Update Groepgeg Set LaatstIngevoerdeRonde = 4 Where Jaar = 2024 And Groep = 1"));
            // The federation's second round in poule 1.
            const QDate datum(ClubJaar, 10, 19);
            b.teamWedstrijd(1, 2, 21001, 21003, datum).teamWedstrijd(1, 2, 21002, 21004, datum);
            b.teamUitslag({21001, 2, ClubJaar, 1, 21003, QStringLiteral("T"), false, false, 2, 5, datum});
            b.teamUitslag({21003, 2, ClubJaar, 1, 21001, QStringLiteral("U"), false, false, 0, 3, datum});
            b.teamUitslag({21002, 2, ClubJaar, 1, 21004, QStringLiteral("T"), false, false, 1, 4, datum});
            b.teamUitslag({21004, 2, ClubJaar, 1, 21002, QStringLiteral("U"), false, false, 1, 4, datum});
            for (int bord = 1; bord <= 4; ++bord)
                b.bordUitslag({ClubJaar, 1, 2, bord, bord, bord == 1 ? 1 : 2, bord % 2 ? QStringLiteral("Z") : QStringLiteral("W"), false, false, 1750, 0});
            b.db().exec(QStringLiteral("Update Poulegeg Set LaatstIngevoerdeTeamRonde = 2, LaatstIngedeeldeTeamRonde = 2 Where Jaar = 2024 And Poule = 1"));
            b.db().exec(QStringLiteral("Update ClubTeam Set LaatstIngevoerdeBordRonde = 2 Where Jaar = 2024 And Team = 1"));
        });
    }
    using uitwisseling::Soort;
    LeesVolgendeRonde({voor, ClubJaar}, {na, ClubJaar}, map.path(),
                      // The member document brings the new member, whose number counts as handed out here too; a
                      // member import that changes who plays marks every competition and the federation players for
                      // their recalculation.
                      {{Soort::Leden,
                        {{"Spelers", "Spelernummer = 10"},
                         {"Leden", "LidNummer = 10"},
                         {"Algemeen", "HoogsteLidnummer = 10"},
                         {"LedenFin", "LidNummer = 10"},
                         {"Groepgeg", "Sorteren = 1"},
                         {"Jaargeg", "BondsspelersSorteren = 1"}}},
                       {Soort::Intern,
                        {{"Rondedat", "Groep = 1 And Ronde = 4"},
                         {"RndUitsl", "Groep = 1 And Ronde = 4"},
                         {"LedenGrp", "LidNummer = 10"},
                         {"Groepgeg", "Groep = 1"}}},
                       {Soort::Extern,
                        {{"TeamIndg", "Ronde = 2"},
                         {"TmUitsl", "Ronde = 2"},
                         {"BrdUitsl", "Ronde = 2"},
                         {"Poulegeg", "Poule = 1"},
                         {"ClubTeam", "Team = 1"},
                         {"Jaargeg", "BondsteamsSorteren = 1"}}}},
                      [](db::Database& db) {
                          for (const char* sql : {"Update Rondedat Set RondeOmschrijving = '' Where Jaar = 2024 And Groep = 1 And Ronde = 1",
                                                  "Update Rondedat Set RondeOmschrijving = Null Where Jaar = 2024 And Groep = 1 And Ronde = 2",
                                                  "Update LedenGrp Set Subgroep = '' Where Jaar = 2024 And LidNummer In (1, 3)",
                                                  "Update LedenGrp Set Subgroep = Null Where Jaar = 2024 And LidNummer In (2, 4)",
                                                  "Update Poulegeg Set Klasse = '' Where Jaar = 2024 And Poule = 2"})
                              EXPECT_GT(db.exec(QString::fromUtf8(sql)), 0) << sql;
                      });
}

// Two installations of one club swap documents both ways, in either form: the secretary's (in Dutch), who keeps the
// member register, sends the members and the federation competition to the captain's (in English), who enters the
// boards and sends the federation competition back, several times over. Both keep what the other sends: club team 1's
// captain, a person of the register who is no member of the season (so in no member document), is taken into the
// captain's register by the name the file gives and survives every exchange on both sides; the kind of a board's game
// (won by default) travels both ways, so the federation's figures come out the same on both sides; and a tournament
// player with nothing but his member row, whom the secretary's next member file no longer holds, leaves the captain's
// season.
TEST(Reeks, TweeInstallatiesHoudenWatZeElkaarSturen)
{
    using uitwisseling::Soort;
    constexpr int Tina = EersteToernooiNummer + 1;
    QTemporaryDir map(Sjabloon());
    const QString bron = map.filePath(QStringLiteral("bron.sqlite"));
    ASSERT_TRUE(QFile::copy(RijkeClub(), bron));
    {
        db::Database db;
        db.open(bron, false);
        for (const char* sql : {"Insert Into Spelers (Spelernummer, Voornaam, Voorvoegsel, Naam, BeginJaar) Values (40, 'Kees', 'de', 'Kapitein', 2019)",
                                "Update ClubTeam Set TeamLeider = 40 Where Jaar = 2024 And Team = 1",
                                "Update BrdUitsl Set WedstrijdType = 1 Where Jaar = 2024 And Team = 1 And Ronde = 1 And Bord = 1"})
            EXPECT_GT(db.exec(QString::fromUtf8(sql)), 0) << sql;
        ClubBouwer(db, ClubJaar).toernooiSpeler(Tina, QStringLiteral("Tina"), QStringLiteral("Toernooi"));
    }
    const auto vraag = [](const QString& pad, const char* sql) {
        db::Database db;
        db.open(pad, false);
        QStringList rijen;
        for (const db::Row& r : db.query(QString::fromUtf8(sql)).all()) {
            QStringList velden;
            for (int i = 0; i < r.count(); ++i)
                velden << r.value(i).toString();
            rijen << velden.join(QLatin1Char('|'));
        }
        return rijen.join(QLatin1Char('\n'));
    };
    const char* const leider = "Select c.TeamLeider, s.Voornaam, s.Voorvoegsel, s.Naam From ClubTeam c Left Join Spelers s "
                               "On s.Spelernummer = c.TeamLeider Where c.Jaar = 2024 And c.Team = 1";
    const char* const borden = "Select Team, Ronde, Bord, LidNummer, Score, coalesce(WedstrijdType, 0) From BrdUitsl Where Jaar = 2024 "
                               "Order By Team, Ronde, Bord";
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag form" : "fixed-column form");
        const QString bestanden = map.filePath(tag ? QStringLiteral("tag") : QStringLiteral("vast"));
        ASSERT_TRUE(QDir().mkpath(bestanden));
        const QString secretaris = bestanden + QStringLiteral("/secretaris.sqlite");
        ASSERT_TRUE(QFile::copy(bron, secretaris));
        const QString kapitein = Start(bestanden + QStringLiteral("/kapitein"), ClubJaar, TProgramma::Schaken);
        BondsHerberekend(secretaris, ClubJaar, TProgramma::Schaken);
        // Both sides hold what the secretary's season holds: the captain and his name, every board with its kind, and
        // the federation's figures.
        const auto eender = [&](const char* na) {
            SCOPED_TRACE(na);
            EXPECT_EQ(vraag(secretaris, leider), QStringLiteral("40|Kees|de|Kapitein"));
            EXPECT_EQ(vraag(kapitein, leider), vraag(secretaris, leider));
            EXPECT_EQ(vraag(kapitein, borden), vraag(secretaris, borden));
            const QString figuren = BondsHerberekend(secretaris, ClubJaar, TProgramma::Schaken);
            EXPECT_FALSE(figuren.isEmpty());
            EXPECT_EQ(BondsHerberekend(kapitein, ClubJaar, TProgramma::Schaken).toStdString(), figuren.toStdString());
        };
        const auto vanSecretaris = [&](std::initializer_list<Soort> soorten) {
            const std::map<Soort, QByteArray> alle = Exporteer(secretaris, ClubJaar, TProgramma::Schaken, tag);
            std::map<Soort, QByteArray> documenten;
            for (const Soort s : soorten)
                documenten[s] = alle.at(s);
            return LeesIn(kapitein, ClubJaar, TProgramma::Schaken, documenten, bestanden, false, TaalEngels);
        };
        const auto vanKapitein = [&] {
            return LeesIn(secretaris, ClubJaar, TProgramma::Schaken,
                          {{Soort::Extern, Exporteer(kapitein, ClubJaar, TProgramma::Schaken, tag).at(Soort::Extern)}}, bestanden, true);
        };
        // The first documents: the captain's register takes the captain, and says so.
        const QString gemeld = vanSecretaris({Soort::Leden, Soort::Extern}).join(QLatin1Char('\n'));
        EXPECT_TRUE(gemeld.contains(QStringLiteral("These captains are no members of the season"))) << gemeld.toStdString();
        EXPECT_TRUE(gemeld.contains(QStringLiteral("club team 1: Kees de Kapitein (player 40)"))) << gemeld.toStdString();
        eender("the first documents");
        // The captain enters a board as won by default; it reaches the secretary, and so on both ways.
        {
            db::Database db;
            db.open(kapitein, false);
            EXPECT_EQ(db.exec(QStringLiteral("Update BrdUitsl Set WedstrijdType = 2, Score = 0 Where Jaar = 2024 And Team = 1 And Ronde = 1 And Bord = 3")), 1);
        }
        for (int keer = 1; keer <= 3; ++keer) {
            SCOPED_TRACE(keer);
            // Neither side is told of a captain any more: both hold him.
            EXPECT_FALSE(vanKapitein().join(QLatin1Char('\n')).contains(QStringLiteral("teamleider"), Qt::CaseInsensitive));
            eender("the captain's document");
            EXPECT_TRUE(vraag(secretaris, borden).contains(QStringLiteral("1|1|3|3|0|2"))) << vraag(secretaris, borden).toStdString();
            EXPECT_FALSE(vanSecretaris({Soort::Extern}).join(QLatin1Char('\n')).contains(QStringLiteral("captain"), Qt::CaseInsensitive));
            eender("the secretary's document");
        }
        // A tournament player the secretary's season no longer holds, with nothing beside his member row there, leaves
        // the captain's season with the next member file; the others stay.
        const char* const leden = "Select LidNummer From Leden Where Jaar = 2024 Order By LidNummer";
        EXPECT_TRUE(vraag(kapitein, leden).contains(QString::number(Tina)));
        {
            db::Database db;
            db.open(secretaris, false);
            EXPECT_EQ(db.exec(QStringLiteral("Delete From Leden Where Jaar = 2024 And LidNummer = %1").arg(Tina)), 1);
        }
        vanSecretaris({Soort::Leden});
        EXPECT_EQ(vraag(kapitein, leden), vraag(secretaris, leden));
        EXPECT_FALSE(vraag(kapitein, leden).contains(QString::number(Tina)));
        eender("the member file without the tournament player");
    }
}

// ---- Old data: a season that breaks a rule ----------------------------------------------------------

// A breach planted in the rich club as old data (an older version, a converted database) leaves it: the rule it
// breaks, or none for rows of a number that is no member of the season or of a competition beyond the season's count
// (which no rule forbids and no import reads).
struct Geplant {
    const char* wat;
    const char* regel;
    std::initializer_list<const char*> sql;
    // Whether the exports name it: rows no document of the season carries (another season's member's periods) are
    // none of their business, and the documents read back as those of a season that keeps every rule.
    bool genoemd = true;
    // Planted in the rich club as a database of this version held it (OudeRijkeClub, with the team rows an older
    // program left where `teamrijen`), then brought up to date; 0: in today's database.
    int versie = 0;
    bool teamrijen = false;
    // What the export's message (of the four documents in the tag form) says of it: each text as often as given.
    std::initializer_list<std::pair<const char*, int>> meldt = {};
};

const Geplant Geplante[] = {
    // The members.
    {"a person with a second member number", "PersoonTweeKeerLid",
     {"Insert Into Leden (LidNummer, Spelernummer, Jaar, SoortLid, SpeeltIntern, SpeeltExtern, Opgezegd, TypeLid, Soort2Lid, Teamnummer) "
      "Values (50, 3, 2024, 0, 1, 1, 0, 0, 0, 0)"}},
    {"a kind of member the program lacks", "OnbekendeSoortLid", {"Update Leden Set SoortLid = 7 Where LidNummer = 2"}},
    {"a team's member row of no team", "TeamlidZonderTeam", {"Update Leden Set Teamnummer = 99 Where LidNummer = 20002"}},
    {"two periods of a person that overlap", "PeriodenOverlappen",
     {"Insert Into Lidmschp Values (1, '2020-09-01', Null)", "Insert Into Lidmschp Values (1, '2022-09-01', '2023-06-30')"}},
    {"a period without a begin date", "PeriodeZonderBegin", {"Insert Into Lidmschp Values (1, Null, '2019-06-30')"}, true, 0, false,
     {{"heeft geen begindatum", 4}}},
    {"a period whose end is a text no date reads from", "PeriodeEindeGeenDatum", {"Insert Into Lidmschp Values (1, '2019-09-01', 'opgezegd')"},
     true, 0, false, {{"wat geen datum is", 4}}},
    {"a period that ends before it begins", "PeriodeEindigtVoorBegin", {"Insert Into Lidmschp Values (2, '2022-09-01', '2021-06-30')"}},
    {"a period of nobody in the register", "PeriodeZonderPersoon", {"Insert Into Lidmschp Values (777, '2022-09-01', Null)"}, false},
    {"a member of the season who is nobody in the register, with a period", "PeriodeZonderPersoon",
     {"Insert Into Leden (LidNummer, Spelernummer, Jaar, SoortLid, SpeeltIntern, TypeLid) Values (60, 777, 2024, 0, 1, 0)",
      "Insert Into Lidmschp Values (777, '2022-09-01', Null)"}},
    {"a member whose person is missing from the register, with his games, pairing and federation rows", "LidZonderPersoon",
     {"Delete From Spelers Where Spelernummer = (Select Spelernummer From Leden Where LidNummer = 3)"}, true, 0, false,
     // Named once, with what hangs on him: none of his rows again as a participant or row of no member.
     {{"Lid 3 is van speler", 4}, {"geen lid van dit seizoen", 0}, {": lid 3", 0}, {"lidnummer 3", 0}}},
    {"the overlapping periods of a member of 2020 alone", "PeriodenOverlappen",
     {"Insert Into Spelers (Spelernummer, Voornaam, Naam) Values (778, 'Olga', 'Oud')",
      "Insert Into Leden (LidNummer, Spelernummer, Jaar, SoortLid, TypeLid) Values (778, 778, 2020, 0, 0)",
      "Insert Into Lidmschp Values (778, '2019-09-01', Null)", "Insert Into Lidmschp Values (778, '2020-01-01', '2020-06-30')"},
     false},
    // The internal competitions.
    {"a bye scored as a win (a version 99 database)", "UitslagPastNiet",
     {"Update RndUitsl Set Score = 2 Where Jaar = 2024 And Lidnummer = 5 And WedstrijdType = 3"}},
    {"a game of a score no game gives", "UitslagPastNiet", {"Update RndUitsl Set Score = 7 Where Jaar = 2024 And Lidnummer = 1 And Ronde = 1"}},
    {"a game stored for one player", "BeideKanten", {"Delete From RndUitsl Where Jaar = 2024 And Lidnummer = 2 And Ronde = 1"}},
    {"a game and an apology in one round", "EenUitslagPerRonde",
     {"Insert Into RndUitsl (Jaar, Lidnummer, Groep, Ronde, WedstrijdType, Score) Values (2024, 1, 1, 1, 2, 0)"}},
    {"results in a competition the member takes no part in", "UitslagZonderDeelnemer",
     {"Insert Into RndUitsl (Jaar, Lidnummer, Groep, Ronde, WedstrijdType, Score) Values (2024, 1, 2, 1, 2, 0)"}},
    {"a participant who is no member", "DeelnemerGeenLid", {"Insert Into LedenGrp (LidNummer, Groep, Jaar, Speelt) Values (77, 1, 2024, 1)"}},
    {"a member on two lines of a round", "TweemaalIngedeeld", {"Insert Into Indeling Values (2024, 1, 4, 9, 1, 5, 0, 0)"}},
    {"a pairing that contradicts the results", "IndelingTegenUitslag", {"Insert Into Indeling Values (2024, 1, 1, 1, 2, 1, 0, 0)"}},
    {"an apology in round 0", "RondeBuitenMaximum",
     {"Insert Into RndUitsl (Jaar, Lidnummer, Groep, Ronde, WedstrijdType, Score) Values (2024, 3, 1, 0, 2, 0)"}},
    {"a bye against a member who plays another", "OnevenMetTegenstander",
     {"Update RndUitsl Set LidnummerTegenstander = 1 Where Jaar = 2024 And Lidnummer = 5 And WedstrijdType = 3"}},
    {"an absence of a kind the program does not know", "OnbekendeAfwezigheid", {"Insert Into AfwRonden Values (3, 1, 6, 2024, 9)"}},
    {"an absence for an own reason the competition lacks", "AfwezigheidZonderReden", {"Insert Into AfwRonden Values (3, 1, 7, 2024, 15)"}},
    // The federation competition.
    {"a match against a team of another poule", "IndelingBuitenPoule",
     {"Update TeamIndg Set TeamnummerTegenstander = 21005 Where Jaar = 2024 And TeamNummer = 21003"}},
    {"a match of a team against itself", "IndelingTegenZichzelf",
     {"Update TeamIndg Set TeamnummerTegenstander = TeamNummer Where Jaar = 2024 And TeamNummer = 21003"}},
    {"one match as two rows, both teams at home", "IndelingTweemaal",
     {"Insert Into TeamIndg (TeamNummer, Ronde, Jaar, Poule, TeamnummerTegenstander) Values (21002, 1, 2024, 1, 21001)"}},
    {"a match beyond the poule's rounds", "IndelingBuitenRonden", {"Update TeamIndg Set Ronde = 40 Where Jaar = 2024 And TeamNummer = 21003"}},
    {"a team result against a team of another poule", "UitslagBuitenPoule",
     {"Update TmUitsl Set TeamnummerTegenstander = 21005 Where Jaar = 2024 And TeamNummer = 21003"}},
    {"a team result against itself", "UitslagTegenZichzelf",
     {"Update TmUitsl Set TeamnummerTegenstander = TeamNummer Where Jaar = 2024 And TeamNummer = 21003"}},
    {"a team result without its opponent's", "UitslagZonderTegenpartij", {"Delete From TmUitsl Where Jaar = 2024 And TeamNummer = 21004"}},
    {"both teams at home", "WedstrijdKantenOneens", {"Update TmUitsl Set Lokatie = 'T' Where Jaar = 2024 And TeamNummer = 21004"}},
    {"a match both teams won", "TeamScoreOneens", {"Update TmUitsl Set Score = 2 Where Jaar = 2024 And TeamNummer = 21004"}},
    {"more board points than boards", "TeVeelBordpunten", {"Update TmUitsl Set BordPunten = 40 Where Jaar = 2024 And TeamNummer = 21004"}},
    {"a team result beyond the poule's rounds", "UitslagBuitenRonden",
     {"Update TmUitsl Set Ronde = 40 Where Jaar = 2024 And TeamNummer In (21003, 21004)"}},
    {"a player on two boards", "BordTweemaal", {"Update BrdUitsl Set LidNummer = 1 Where Jaar = 2024 And Team = 1 And Bord = 2"}},
    {"a board colour no entry gives", "BordKleur", {"Update BrdUitsl Set Kleur = 'x' Where Jaar = 2024 And Team = 1 And Bord = 3"}},
    {"board results beyond the poule's rounds", "BordBuitenRonden", {"Update BrdUitsl Set Ronde = 40 Where Jaar = 2024 And Team = 1"}},
    {"a club team playing as a federation team the season lacks", "ClubteamZonderBondsteam",
     {"Update ClubTeam Set ClubTeamNummer = 99 Where Jaar = 2024 And Team = 1"}},
    {"a club team led by a person the register lacks", "TeamleiderZonderPersoon", {"Update ClubTeam Set TeamLeider = 999 Where Jaar = 2024 And Team = 1"}},
    {"a club team playing in a pool the season lacks", "ClubteamZonderPoule", {"Update ClubTeam Set Poule = 7 Where Jaar = 2024 And Team = 1"}},
    {"federation teams of pools the season lacks", "TeamZonderPoule", {"Delete From Poulegeg Where Jaar = 2024 And Poule = 1"}, true, 0, false,
     {{"Team Eigen 1 staat in poule 1", 1}, {"poule 1: Eigen 1 tegen Tegenstander is geen", 1}, {"bondsteam Eigen 1,", 1}, {"2100", 0}}},
    {"a pool numbered 25, with a team in it", "PouleBuitenSeizoen",
     {"Insert Into Poulegeg (Jaar, Poule, AantalTeamsInPoule, AantalBordenPerTeam) Values (2024, 25, 4, 8)",
      "Insert Into TeamGeg (TeamNummer, Jaar, Poule, Teamnaam) Values (21099, 2024, 25, 'Verre poule')"},
     true, 0, false, {{"Poule 25 ligt buiten", 1}, {"Team Verre poule staat in poule 25", 1}}},
    {"a club team numbered 21, with board results and a federation player", "ClubteamBuitenSeizoen",
     {"Insert Into ClubTeam (Jaar, Team, Poule, ClubTeamNummer) Values (2024, 21, 1, 0)",
      "Insert Into BrdUitsl Select Jaar, 21, Ronde, Bord, LidNummer, Score, Kleur, Afgebroken, GeenUitslag, RatingTegenstander, "
      "WedstrijdType From BrdUitsl Where Jaar = 2024 And Team = 1",
      "Update LedenExt Set TeamClub = 21 Where LidNummer = 5"},
     true, 0, false, {{"Clubteam 21 ligt buiten", 1}, {"Clubteam 21 heeft borduitslagen, maar is geen van de clubteams 1 tot en met 20 van het seizoen.", 1}, {"speelt voor clubteam 21,", 1}}},
    {"board results of a club team the season holds no row of", "BordZonderClubteam", {"Delete From ClubTeam Where Jaar = 2024 And Team = 2"}},
    {"a federation player of a club team the season lacks", "BondsspelerZonderClubteam", {"Update LedenExt Set TeamBond = 9 Where LidNummer = 5"}},
    // A version 99 database of no pools and no club teams, whose federation teams, club teams and board results stand
    // in pools it holds no row of, brought up to date: with the team rows the older program left, and without.
    {"a version 99 database's teams of pools it lacks, its counts 0", "TeamZonderPoule",
     {"Delete From Poulegeg Where Jaar = 2024", "Update Jaargeg Set AantalPoules = 0, AantalTeams = 0 Where Jaar = 2024"}, true, 99},
    {"a version 99 database's teams of pools it lacks, with the team rows it left", "TeamZonderPoule",
     {"Delete From Poulegeg Where Jaar = 2024", "Update Jaargeg Set AantalPoules = 0, AantalTeams = 0 Where Jaar = 2024"}, true, 99, true},
    // The books.
    {"a document of a day book the season lacks", "BoekstukZonderDagboek", {"Update Boekstuk Set Dagboeknummer = 9 Where Jaar = 2024 And Dagboeknummer = 2"}},
    {"booking lines without their document", "BoekingZonderBoekstuk", {"Delete From Boekstuk Where Jaar = 2024 And Dagboeknummer = 2"}},
    {"a booking line on an account the season lacks", "BoekingZonderRekening",
     {"Update Boeking Set Rekeningnummer = 7777 Where Jaar = 2024 And Dagboeknummer = 2 And Regelnummer = 1"}},
    {"a booking line of a relation the season lacks", "BoekingZonderRelatie",
     {"Update Boeking Set Relatienummer = 109 Where Jaar = 2024 And Dagboeknummer = 1 And Regelnummer = 1"}},
    {"a document that does not balance", "BoekstukNietInEvenwicht",
     {"Update Boeking Set Credit = 1000000 Where Jaar = 2024 And Dagboeknummer = 2 And Regelnummer = -1"}},
    {"a planned payment to an account the season lacks", "BetalingZonderRekening",
     {"Update Betalingsagenda Set TegenRekening = 4999 Where Jaar = 2024"}},
    {"a planned payment from an account the season lacks", "BetalingZonderRekening",
     {"Update Betalingsagenda Set Rekeningnummer = 4999 Where Jaar = 2024"}},
    {"a planned payment of a relation the season lacks", "BetalingZonderRelatie", {"Update Betalingsagenda Set Relatienummer = 109 Where Jaar = 2024"}},
    {"a planned payment booked in a day book the season lacks", "BetalingZonderDagboek",
     {"Update Betalingsagenda Set Dagboeknummer = 9, Boekstuknummer = 1 Where Jaar = 2024"}},
    {"the totals of a relation the season lacks", "DebCredtZonderRelatie",
     {"Insert Into DebCredt (Relatienummer, Jaar, Debet) Values (188, 2024, 5000000)"}},
    {"a relation of no member of the season", "RelatieZonderLid", {"Update Relaties Set Lidnummer = 77 Where Jaar = 2024 And Relatienummer = 102"}},
    {"a member with two relations", "LidMetTweeRelaties", {"Update Relaties Set Lidnummer = 1 Where Jaar = 2024 And Relatienummer = 102"}},
    // The relations' totals and the books across the turn of the year.
    {"a relation with items and no totals", "RelatieZonderTotalen", {"Delete From DebCredt Where Jaar = 2024 And Relatienummer = 101"}},
    {"a relation's totals with a debit its lines do not make", "RelatieDebetWijktAf",
     {"Update DebCredt Set Debet = 10000 Where Jaar = 2024 And Relatienummer = 101"}},
    {"a relation's totals with a credit its lines do not make", "RelatieCreditWijktAf",
     {"Update DebCredt Set Credit = 200 Where Jaar = 2024 And Relatienummer = 101"}},
    {"an item taken over by a relation that follows none", "PostZonderVorigeRelatie",
     {"Update Relaties Set Beginsaldo = 120000 Where Jaar = 2024 And Relatienummer = 101",
      "Update DebCredt Set Credit = Credit + 120000 Where Jaar = 2024 And Relatienummer = 101"}},
    {"a relation following one its season's season of origin lacks", "VorigeRelatieNietInOorsprong",
     {"Insert Into Rekening (Rekeningnummer, Jaar, Soort, Omschrijving) Values (1000, 2023, 0, 'Kas')",
      "Update Rekening Set OvergedragenVan = 2023 Where Jaar = 2024", "Update Relaties Set VorigeRelatie = 90 Where Jaar = 2024 And Relatienummer = 101"}},
    {"a debtor following a creditor", "VorigeRelatieNietInOorsprong",
     {"Insert Into Rekening (Rekeningnummer, Jaar, Soort, Omschrijving) Values (1000, 2023, 0, 'Kas')",
      "Insert Into Relaties (Relatienummer, Jaar, SoortRelatie, SoortDebiteur, Naam) Values (90, 2023, 1, 1, 'Oud')",
      "Update Rekening Set OvergedragenVan = 2023 Where Jaar = 2024", "Update Relaties Set VorigeRelatie = 90 Where Jaar = 2024 And Relatienummer = 101"}},
    {"a relation a later season follows gone", "GevolgdeRelatieWeg",
     {"Insert Into Rekening (Rekeningnummer, Jaar, Soort, Omschrijving, OvergedragenVan) Values (1000, 2025, 0, 'Kas', 2024)",
      "Insert Into Relaties (Relatienummer, Jaar, SoortRelatie, SoortDebiteur, Naam, VorigeRelatie) Values (301, 2025, 0, 1, 'Later', 199)"}},
    {"an account a later season took over from gone", "GevolgdeRekeningWeg",
     {"Insert Into Rekening (Rekeningnummer, Jaar, Soort, Omschrijving, OvergedragenVan, Overgedragen) Values (1500, 2025, 0, 'Weg', 2024, 10000)"}},
    // Rows of a number that is no member of the season.
    {"a federation player, a board result, a pairing line, an absence and a contribution of no member", nullptr,
     {"Insert Into LedenExt Values (77, 2024, 1, 1)", "Insert Into BrdUitsl Select Jaar, Team, 2, Bord, 77, Score, Kleur, Afgebroken, "
      "GeenUitslag, RatingTegenstander, WedstrijdType From BrdUitsl Where Jaar = 2024 And Team = 1 And Ronde = 1 And Bord = 1",
      "Insert Into Indeling Values (2024, 1, 4, 9, 77, 0, 3, 0)", "Insert Into AfwRonden Values (77, 1, 5, 2024, 2)",
      "Insert Into LedenFin (LidNummer, Jaar, SoortKontributie) Values (77, 2024, 0)"}},
    // The rows of a competition beyond the season's two.
    {"participants, round dates, a game, a pairing line, a reason and an absence of a third competition", nullptr,
     {"Insert Into LedenGrp (LidNummer, Groep, Jaar, Speelt) Values (1, 3, 2024, 1), (2, 3, 2024, 1), (4, 3, 2024, 1)",
      "Insert Into Rondedat (Jaar, Groep, Ronde) Values (2024, 3, 1), (2024, 3, 2)",
      "Insert Into RndUitsl (Jaar, Lidnummer, Groep, Ronde, WedstrijdType, LidnummerTegenstander, Kleur, Score, Nr) "
      "Values (2024, 1, 3, 1, 0, 2, 'W', 2, 1), (2024, 2, 3, 1, 0, 1, 'Z', 0, 1)",
      "Insert Into Indeling Values (2024, 3, 2, 1, 1, 2, 0, 0)", "Insert Into AfwReden Values (2024, 3, 1, 'Ziek', 0)",
      "Insert Into AfwRonden Values (4, 3, 2, 2024, 11)"},
     true, 0, false,
     {{"competitie 3: 3 deelnemers, 2 rondedata, 2 uitslagen, 1 indelingsregel, 1 afwezigheidsreden en 1 afwezigheid", 1}}},
    // A breach among those rows alone is told with them, once.
    {"a game of a score no game gives in a third competition, and a participant there who is no member", "UitslagPastNiet",
     {"Insert Into LedenGrp (LidNummer, Groep, Jaar, Speelt) Values (1, 3, 2024, 1), (2, 3, 2024, 1), (77, 3, 2024, 1)",
      "Insert Into RndUitsl (Jaar, Lidnummer, Groep, Ronde, WedstrijdType, LidnummerTegenstander, Kleur, Score, Nr) "
      "Values (2024, 1, 3, 1, 0, 2, 'W', 7, 1), (2024, 2, 3, 1, 0, 1, 'Z', 0, 1)"},
     true, 0, false, {{"competitie 3", 1}, {"competitie 3: 3 deelnemers en 2 uitslagen", 1}}},
};

// Every export of the rich club with one planted breach of each rule (or rows of no member, or of a competition
// beyond the count) leaves out what the season may not hold, or writes it as the rules allow it, and says so; its
// documents, in both forms, read into the same database, a new installation of the season and one a season on, which
// then keep every rule. What no document of the season carries (another season's member's periods) no export names.
// A rule without a planted case fails: each rule added later needs one.
TEST(OudeGegevens, ElkeExportLeestTerugWelkeRegelHetSeizoenOokBreekt)
{
    // Every rule an export reads its season by: those of the stored data, and what an import refuses of it.
    invariant::Regels regels = invariant::SeizoensRegels();
    for (const invariant::Invariant* r : invariant::DocumentRegels(uitwisseling::Soort::Extern))
        if (std::find(regels.begin(), regels.end(), r) == regels.end())
            regels.push_back(r);
    for (const invariant::Invariant* r : regels)
        EXPECT_TRUE(std::any_of(std::begin(Geplante), std::end(Geplante), [r](const Geplant& g) { return g.regel && std::string(g.regel) == r->naam; }))
            << r->naam << " has no planted breach";
    QTemporaryDir map(Sjabloon());
    int n = 0;
    for (const Geplant& g : Geplante) {
        SCOPED_TRACE(g.wat);
        const QString pad = map.filePath(QStringLiteral("geplant%1.sqlite").arg(++n));
        if (g.versie)
            OudeRijkeClub(pad, g.versie, g.teamrijen, g.sql);
        else
            ASSERT_TRUE(QFile::copy(RijkeClub(), pad));
        const auto schendingen = [&pad, &regels] {
            db::Database db;
            db.open(pad, false);
            std::multiset<std::string> namen;
            for (const invariant::Schending& s : invariant::Schendingen(db, regels, ClubJaar))
                namen.insert(s.regel->naam);
            return namen;
        };
        if (!g.versie) {
            db::Database db;
            db.open(pad, false);
            for (const char* sql : g.sql)
                db.exec(QString::fromUtf8(sql));
        }
        // The case plants what it says: a breach of its rule, or of none.
        const std::multiset<std::string> geplant = schendingen();
        if (g.regel)
            EXPECT_GE(geplant.count(g.regel), 1u);
        else
            EXPECT_TRUE(geplant.empty());
        const QString bestanden = map.filePath(QStringLiteral("documenten%1").arg(n));
        ASSERT_TRUE(QDir().mkpath(bestanden));
        // What no document of the season carries, no export names; what it names, it says as it should.
        if (!g.genoemd || g.meldt.size() > 0) {
            QStringList gemeld;
            Exporteer(pad, ClubJaar, TProgramma::Schaken, true, &gemeld);
            const QString alles = gemeld.join(QLatin1Char('\n'));
            EXPECT_TRUE(g.genoemd || gemeld.isEmpty()) << alles.toStdString();
            for (const auto& [tekst, keer] : g.meldt)
                EXPECT_EQ(alles.count(QString::fromUtf8(tekst)), keer) << tekst << "\n" << alles.toStdString();
        }
        LeesTerug({pad, ClubJaar, TProgramma::Schaken}, bestanden, g.genoemd);
        // The exports left the database as it was.
        EXPECT_EQ(schendingen(), geplant);
    }
}

// Each export's message names only rows of the tables its own document carries: a breach planted in the rich club is
// named once by every document that carries its rows and by no other, in either form. The internal document's
// fixed-column form carries no member document: it names no membership period or member row, and where the members'
// rules leave a member out (as the member document does), it names his competition rows it leaves out with him.
TEST(OudeGegevens, ElkeExportNoemtAlleenRijenVanZijnDocument)
{
    using uitwisseling::Soort;
    struct Geval {
        const char* wat;
        std::initializer_list<const char*> sql;
        const char* tekst;
        // The documents whose export names it, in the tag form and in the fixed-column form: (L)eden, (I)ntern,
        // (E)xtern, (F)inancieel.
        const char* tag;
        const char* vast;
    };
    const char* const zonderPersoon = "Delete From Spelers Where Spelernummer = (Select Spelernummer From Leden Where LidNummer = 3)";
    const Geval gevallen[] = {
        {"a period without a begin date", {"Insert Into Lidmschp Values (1, Null, '2019-06-30')"}, "heeft geen begindatum", "LIEF", "LEF"},
        {"a member whose person is missing", {zonderPersoon}, "Lid 3 is van speler", "LIEF", "LEF"},
        {"his competition rows", {zonderPersoon}, "Lid 3 neemt deel aan competitie Zwitsers", "", "I"},
        {"a game of a score no game gives", {"Update RndUitsl Set Score = 7 Where Jaar = 2024 And Lidnummer = 1 And Ronde = 1"},
         "kan niet worden ingevoerd (wedstrijdtype", "I", "I"},
        {"a board colour no entry gives", {"Update BrdUitsl Set Kleur = 'x' Where Jaar = 2024 And Team = 1 And Bord = 3"}, "is wit noch zwart", "E", "E"},
        {"a document that does not balance", {"Update Boeking Set Credit = 1000000 Where Jaar = 2024 And Dagboeknummer = 2 And Regelnummer = -1"},
         "is niet in evenwicht", "F", "F"},
    };
    QTemporaryDir map(Sjabloon());
    int n = 0;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const QString pad = map.filePath(QStringLiteral("geval%1.sqlite").arg(++n));
        ASSERT_TRUE(QFile::copy(RijkeClub(), pad));
        {
            db::Database db;
            db.open(pad, false);
            for (const char* sql : g.sql)
                EXPECT_GT(db.exec(QString::fromUtf8(sql)), 0) << sql;
        }
        for (const bool tag : {true, false}) {
            SCOPED_TRACE(tag ? "tag form" : "fixed-column form");
            std::map<Soort, QStringList> gemeld;
            Exporteer(pad, ClubJaar, TProgramma::Schaken, tag, nullptr, db::Access::ReadWrite, &gemeld);
            for (const auto& [soort, letter] : {std::pair{Soort::Leden, 'L'}, {Soort::Intern, 'I'}, {Soort::Extern, 'E'}, {Soort::Financieel, 'F'}}) {
                const QString alles = gemeld[soort].join(QLatin1Char('\n'));
                EXPECT_EQ(alles.count(QString::fromUtf8(g.tekst)), std::strchr(tag ? g.tag : g.vast, letter) ? 1 : 0)
                    << uitwisseling::BestandsNaam(soort, ClubJaar).toStdString() << ":\n" << alles.toStdString();
            }
        }
    }
}

// A database the user may only read exports as one that may be written: the rich club with old data of the members,
// an internal competition, the federation competition and the books, opened to be read alone, writes its four
// documents in both forms without what the season may not hold, and they read into the same three; not a byte of its
// file changes, and nothing is left beside it.
TEST(OudeGegevens, EenDatabaseDieAlleenTeLezenIsExporteertZonderEenByteTeVeranderen)
{
    QTemporaryDir map(Sjabloon());
    const QString club = map.filePath(QStringLiteral("club"));
    ASSERT_TRUE(QDir().mkpath(club));
    const QString pad = club + QStringLiteral("/alleenlezen.sqlite");
    ASSERT_TRUE(QFile::copy(RijkeClub(), pad));
    {
        db::Database db;
        db.open(pad, false);
        for (const Geplant& g : Geplante)
            if (!g.versie && g.regel
                && std::set<std::string>{"OnbekendeSoortLid", "UitslagPastNiet", "TeamZonderPoule", "BoekstukNietInEvenwicht"}.count(g.regel))
                for (const char* sql : g.sql)
                    db.exec(QString::fromUtf8(sql));
    }
    const auto inhoud = [&pad] { return test::FileBytes(pad); };
    const QByteArray voor = inhoud();
    const QString bestanden = map.filePath(QStringLiteral("documenten"));
    ASSERT_TRUE(QDir().mkpath(bestanden));
    LeesTerug({pad, ClubJaar, TProgramma::Schaken, db::Access::ReadOnly}, bestanden, true);
    EXPECT_EQ(inhoud(), voor);
    EXPECT_EQ(QDir(club).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("alleenlezen.sqlite")});
}

} // namespace
