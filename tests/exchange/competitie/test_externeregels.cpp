// The external document against what the federation competition's stored data may never hold: well-formed
// files that contradict themselves are refused whole, in both forms, with what is impossible in the club's
// words and the line it came from, and nothing changes; a breach the database held before and the file leaves
// as it was reads; board results of a member who is no member of the season are left out of the export.
#include "clubbouwer.h"
#include "naimport.h"
#include "testsupport.h"

#include "app/state/invarianten.h"
#include "app/state/programma.h"
#include "programmateksten.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/competitie/engine/kolommen.h"
#include "exchange/engine/conventies.h"
#include "federation/invarianten/invarianten.h"
#include "federation/tabellen/bordspelers.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <set>
#include <gtest/gtest.h>

// The helpers are this file's own (the test program's files are compiled together).
namespace externeregels {

using namespace club;
using namespace club::test;
using namespace club::competitiedoc;

namespace {

constexpr int RegelJaar = 2024;

// A club whose season holds a federation competition as the dialogs store it: one poule of four teams of
// eight boards after round 1 (Eigen 1 beat Tegenstander 5.5 - 2.5, Derde and Vierde drew), the club's team 1
// (Eigen 1) with Anna Speler1 to Dirk Speler4 on its first four boards.
struct RegelClub {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};

    RegelClub()
    {
        ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("club.sqlite")));
        VulProgrammaTeksten(p.db);
        p.sel.HuidigJaar = RegelJaar;
        p.sel.HuidigeTaal = TaalNederlands;
        ClubBouwer b(p.db, RegelJaar);
        b.seizoen().spelers(8);
        naimport::VulBondsSeizoen(p.db, RegelJaar);
        // The member register is kept here: a file brings no members, its rows name the season's.
        p.AlgemeneGegevens.Ledenregistratie = true;
        Laad();
    }

    void Laad()
    {
        ASSERT_TRUE(p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens));
        p.Poulegegevens.Read(p.db, p.sel, p.Jaargegevens.AantalPoules);
        p.ClubTeamGegevens.Read(p.db, p.sel, p.Jaargegevens.AantalTeams);
    }

    CompetitieDocumentOmgeving om()
    {
        return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens, p.ClubTeamGegevens};
    }

    // The database file but for the counters of its header that a transaction rolled back still moves (the
    // file change counter and the number it is valid for): the data byte for byte.
    QByteArray Bytes()
    {
        QFile f(t.path(QStringLiteral("club.sqlite")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray b = f.readAll();
        if (b.size() >= 100) {
            b.replace(24, 4, QByteArray(4, '\0'));
            b.replace(92, 4, QByteArray(4, '\0'));
        }
        return b;
    }

    std::vector<invariant::Schending> Schendingen() { return invariant::Schendingen(p.db, invariant::BondsRegels(), RegelJaar); }
};

void Schrijf(const QString& pad, const QByteArray& b)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

QByteArray LeesBestand(const QString& pad)
{
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The document as the file of its form.
QByteArray Bestand(const ExternDocument& d, bool tag)
{
    return tag ? uitwisseling::NaarBestand(SchrijfExternTag(d)) : uitwisseling::NaarBestand(std::get<QStringList>(SchrijfExternVast(d)));
}

// The record of section `rijen` whose column `kolom` holds `waarde` (and `kolom2` `waarde2` when given).
Rij& Record(Sectierijen& rijen, const Sectie& s, const char* kolom, int waarde, const char* kolom2 = nullptr, int waarde2 = 0)
{
    for (Rij& r : rijen.rijen)
        if (r[size_t(s.Index(QLatin1String(kolom)))].toInt() == waarde
            && (!kolom2 || r[size_t(s.Index(QLatin1String(kolom2)))].toInt() == waarde2))
            return r;
    throw std::runtime_error("no such record");
}

void Zet(Rij& r, const Sectie& s, const char* kolom, const QVariant& waarde)
{
    r[size_t(s.Index(QLatin1String(kolom)))] = waarde;
}

Rij& Bord(ExternDocument& d, int bord)
{
    return Record(d.borden, BordSectie(), "Ronde", 1, "Bord", bord);
}
Rij& Indeling(ExternDocument& d, int team)
{
    return Record(d.teamindeling, TeamIndelingSectie(), "TeamNummer", team);
}
Rij& Uitslag(ExternDocument& d, int team)
{
    return Record(d.teamuitslagen, TeamUitslagSectie(), "TeamNummer", team);
}

// Where a case expects its refusal: the line of a record, found by its values in the document as read (0: none).
using Waar = std::function<int(const ExternDocument&)>;

// The record of section `sectie` whose column `kolom` holds `waarde` (and `kolom2` `waarde2` when given): its
// line, or in the tag form the line of its field `veld` when given (the document's own check names the field).
Waar Op(Sectierijen ExternDocument::*sectie, const Sectie& (*s)(), const char* kolom, int waarde, const char* kolom2 = nullptr, int waarde2 = 0,
        const char* veld = nullptr)
{
    return [=](const ExternDocument& d) {
        const Sectierijen& rijen = d.*sectie;
        for (size_t i = 0; i < rijen.rijen.size() && i < rijen.regels.size(); ++i)
            if (rijen.rijen[i][size_t(s().Index(QLatin1String(kolom)))].toInt() == waarde
                && (!kolom2 || rijen.rijen[i][size_t(s().Index(QLatin1String(kolom2)))].toInt() == waarde2)) {
                if (veld && !rijen.veldregels.empty())
                    return rijen.veldregels[i * s().kolommen.size() + size_t(s().Index(QLatin1String(veld)))];
                return rijen.regels[i];
            }
        return 0;
    };
}

// A second poule with a team of its own (Andere), where a case needs one.
void TweedePoule(ExternDocument& d)
{
    Zet(d.seizoen, ExternSeizoenSectie(), "AantalPoules", 2);
    Rij poule = d.poules.rijen.front();
    Zet(poule, PouleSectie(), "Poule", 2);
    d.poules.Voeg(poule);
    Rij team = d.teams.rijen.front();
    Zet(team, TeamSectie(), "TeamNummer", 21005);
    Zet(team, TeamSectie(), "Poule", 2);
    Zet(team, TeamSectie(), "Teamnaam", QStringLiteral("Andere"));
    d.teams.Voeg(team);
}

} // namespace

// Documents that contradict themselves as no dialog of the program could, in both forms: each refused whole with
// its message (the team, round, board and member by name) and the line of the record it lies in, the database as
// it was.
TEST(ExterneRegels, TegenstrijdigDocumentVerandertNiets)
{
    RegelClub c;
    ASSERT_TRUE(c.Schendingen().empty());
    const ExternDocument goed = LeesExternDocument(c.om());
    struct Geval {
        const char* naam;
        std::function<void(ExternDocument&)> maak;
        QString melding; // how the message begins (empty: the file reads)
        Waar waar;       // the line the message names
    };
    const Sectie& (*bord)() = BordSectie;
    const Sectie& (*indeling)() = TeamIndelingSectie;
    const Sectie& (*uitslag)() = TeamUitslagSectie;
    const Geval gevallen[] = {
        {"a player on two boards of one match", [](ExternDocument& d) { Zet(Bord(d, 2), BordSectie(), "LidNummer", 1); },
         QStringLiteral("Team 1, ronde 1: Anna Speler1 speelt op meer dan één bord (borden 1, 2)."),
         Op(&ExternDocument::borden, bord, "Ronde", 1, "Bord", 2)},
        {"a match both teams won", [](ExternDocument& d) { Zet(Uitslag(d, 21002), TeamUitslagSectie(), "Score", 2); },
         QStringLiteral("Ronde 1: de uitslag van Eigen 1 tegen Tegenstander past niet bij de bordpunten"),
         Op(&ExternDocument::teamuitslagen, uitslag, "TeamNummer", 21002)},
        {"a match won with 0 board points",
         [](ExternDocument& d) {
             Zet(Uitslag(d, 21001), TeamUitslagSectie(), "BordPunten", 0.0);
             Zet(Uitslag(d, 21002), TeamUitslagSectie(), "BordPunten", 0.0);
         },
         QStringLiteral("Ronde 1: de uitslag van Eigen 1 tegen Tegenstander past niet bij de bordpunten"),
         Op(&ExternDocument::teamuitslagen, uitslag, "TeamNummer", 21002)},
        {"a team paired twice in one round", [](ExternDocument& d) { Zet(Indeling(d, 21003), TeamIndelingSectie(), "TeamnummerTegenstander", 21001); },
         QStringLiteral("Ronde 1 van poule 1: Eigen 1 staat in twee wedstrijden."), Op(&ExternDocument::teamindeling, indeling, "TeamNummer", 21003)},
        {"teams of two poules in one match",
         [](ExternDocument& d) {
             TweedePoule(d);
             Zet(Indeling(d, 21003), TeamIndelingSectie(), "TeamnummerTegenstander", 21005);
         },
         QStringLiteral("Ronde 1 van poule 1: Derde tegen Andere is geen wedstrijd van twee teams van die poule."),
         Op(&ExternDocument::teamindeling, indeling, "TeamNummer", 21003)},
        {"a team against itself", [](ExternDocument& d) { Zet(Indeling(d, 21003), TeamIndelingSectie(), "TeamnummerTegenstander", 21003); },
         QStringLiteral("Ronde 1 van poule 1: Derde speelt tegen zichzelf."), Op(&ExternDocument::teamindeling, indeling, "TeamNummer", 21003)},
        {"one side of a match without the other",
         [](ExternDocument& d) {
             const size_t i = size_t(&Uitslag(d, 21004) - d.teamuitslagen.rijen.data());
             d.teamuitslagen.rijen.erase(d.teamuitslagen.rijen.begin() + long(i));
             d.teamuitslagen.regels.erase(d.teamuitslagen.regels.begin() + long(i));
         },
         QStringLiteral("Ronde 1: Derde speelde tegen Vierde, maar de uitslag van Vierde in die ronde noemt die wedstrijd niet."),
         Op(&ExternDocument::teamuitslagen, uitslag, "TeamNummer", 21003)},
        {"both sides at home", [](ExternDocument& d) { Zet(Uitslag(d, 21002), TeamUitslagSectie(), "Lokatie", QStringLiteral("T")); },
         QStringLiteral("Ronde 1: de uitslagen van Eigen 1 en Tegenstander zijn niet die van één wedstrijd"),
         Op(&ExternDocument::teamuitslagen, uitslag, "TeamNummer", 21002)},
        {"more board points than the poule's boards give",
         [](ExternDocument& d) { Zet(Uitslag(d, 21001), TeamUitslagSectie(), "BordPunten", 9.0); },
         QStringLiteral("Ronde 1: Eigen 1 heeft 9 bordpunten, maar in poule 1 liggen die tussen 0 en 8."),
         Op(&ExternDocument::teamuitslagen, uitslag, "TeamNummer", 21001)},
        {"more board points than the boards give where a won game gives 2",
         [](ExternDocument& d) {
             Zet(d.seizoen, ExternSeizoenSectie(), "PuntenWinstExternSpeler", 2.0);
             Zet(Uitslag(d, 21001), TeamUitslagSectie(), "BordPunten", 16.5);
         },
         QStringLiteral("Ronde 1: Eigen 1 heeft 16.5 bordpunten, maar in poule 1 liggen die tussen 0 en 16."),
         Op(&ExternDocument::teamuitslagen, uitslag, "TeamNummer", 21001)},
        {"a result beyond the poule's rounds",
         [](ExternDocument& d) {
             for (const int team : {21003, 21004})
                 Zet(Uitslag(d, team), TeamUitslagSectie(), "Ronde", 7);
         },
         QStringLiteral("Poule 1 speelt hooguit 6 ronden, maar Derde heeft een uitslag in ronde 7."),
         Op(&ExternDocument::teamuitslagen, uitslag, "TeamNummer", 21003)},
        {"a board result in a round without a match", [](ExternDocument& d) { Zet(Bord(d, 3), BordSectie(), "Ronde", 7); },
         QStringLiteral("Team 1 heeft borduitslagen in ronde 7, maar poule 1 speelt hooguit 6 ronden."),
         Op(&ExternDocument::borden, bord, "Ronde", 7, "Bord", 3)},
        {"a board colour neither white nor black", [](ExternDocument& d) { Zet(Bord(d, 2), BordSectie(), "Kleur", QStringLiteral("X")); },
         QStringLiteral("Team 1, ronde 1, bord 2: de kleur 'X' is wit noch zwart."), Op(&ExternDocument::borden, bord, "Ronde", 1, "Bord", 2)},
        {"a pairing in a poule the season does not have", [](ExternDocument& d) { Zet(Indeling(d, 21003), TeamIndelingSectie(), "Poule", 7); },
         QStringLiteral("Ronde 1 van poule 7: Derde tegen Vierde is geen wedstrijd van twee teams van die poule."),
         Op(&ExternDocument::teamindeling, indeling, "TeamNummer", 21003)},
        // Within the rules: the most board points where a won game gives 2, read.
        {"every board won where a won game gives 2",
         [](ExternDocument& d) {
             Zet(d.seizoen, ExternSeizoenSectie(), "PuntenWinstExternSpeler", 2.0);
             Zet(Uitslag(d, 21001), TeamUitslagSectie(), "BordPunten", 16.0);
             Zet(Uitslag(d, 21002), TeamUitslagSectie(), "BordPunten", 0.0);
         },
         {}, {}},
        // What the document's own check refuses before anything changes.
        {"a poule given twice with other data",
         [](ExternDocument& d) {
             Rij poule = d.poules.rijen.front();
             Zet(poule, PouleSectie(), "AantalBordenPerTeam", 4);
             d.poules.Voeg(poule);
         },
         QStringLiteral("Het bestand geeft een speler, een poule, een team of een bord twee keer (waarde 1)."),
         Op(&ExternDocument::poules, PouleSectie, "AantalBordenPerTeam", 4, nullptr, 0, "Poule")},
        {"a federation player given twice with other teams",
         [](ExternDocument& d) {
             Rij lid = d.leden.rijen.front();
             Zet(lid, ExternLidSectie(), "TeamBond", 0);
             d.leden.Voeg(lid);
         },
         QStringLiteral("Het bestand geeft een speler, een poule, een team of een bord twee keer (waarde 1)."),
         Op(&ExternDocument::leden, ExternLidSectie, "TeamBond", 0, nullptr, 0, "LidNummer")},
        {"a board of a club team neither file nor season has", [](ExternDocument& d) { Zet(Bord(d, 2), BordSectie(), "Team", 9); },
         QStringLiteral("Het bestand noemt clubteam 9, dat het bestand noch het seizoen bevat."),
         Op(&ExternDocument::borden, bord, "Team", 9, nullptr, 0, "Team")},
        {"a federation player of a club team neither file nor season has",
         [](ExternDocument& d) { Zet(d.leden.rijen.front(), ExternLidSectie(), "TeamClub", 9); },
         QStringLiteral("Het bestand noemt clubteam 9, dat het bestand noch het seizoen bevat."),
         Op(&ExternDocument::leden, ExternLidSectie, "TeamClub", 9, nullptr, 0, "TeamClub")},
        // What the stored data may never hold of the club teams.
        {"a club team playing as a federation team the season does not have",
         [](ExternDocument& d) { Zet(d.clubteams.rijen.front(), ClubteamSectie(), "ClubTeamNummer", 99); },
         QStringLiteral("Clubteam 1 is gekoppeld aan bondsteam 99, dat het seizoen niet heeft."),
         Op(&ExternDocument::clubteams, ClubteamSectie, "Team", 1)},
    };
    const QString pad = c.t.path(QStringLiteral("Extern24.exp"));
    for (const bool tag : {true, false}) {
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(g.naam) + (tag ? " (tag)" : " (fixed)"));
            ExternDocument d = goed;
            g.maak(d);
            const QByteArray bestand = Bestand(d, tag);
            Schrijf(pad, bestand);
            if (g.melding.isEmpty()) {
                c.ui.messages.clear();
                CompetitieDocumentOmgeving o = c.om();
                EXPECT_TRUE(ImporteerExtern(o, pad).geslaagd) << (c.ui.messages.empty() ? std::string() : c.ui.messages.back().second.toStdString());
                continue;
            }
            // The line of the record as the reader finds it.
            const std::variant<ExternDocument, LeesFout> gelezen = LeesExtern(uitwisseling::UitBestand(bestand));
            ASSERT_TRUE(std::holds_alternative<ExternDocument>(gelezen));
            const int regel = g.waar(std::get<ExternDocument>(gelezen));
            ASSERT_GT(regel, 0);
            const QByteArray voor = c.Bytes();
            c.ui.messages.clear();
            CompetitieDocumentOmgeving o = c.om();
            EXPECT_FALSE(ImporteerExtern(o, pad).geslaagd);
            EXPECT_EQ(c.Bytes(), voor);
            ASSERT_EQ(c.ui.messages.size(), 1u);
            EXPECT_EQ(c.ui.messages[0].first, MessageKind::Error);
            const QString& tekst = c.ui.messages[0].second;
            // The document's own refusal, or the first breach under the words that the file brings data the program
            // never allows.
            EXPECT_TRUE(tekst.startsWith(g.melding) || tekst.startsWith(QStringLiteral("Het bestand brengt gegevens die het programma nooit toelaat:\n") + g.melding))
                << tekst.toStdString();
            const QRegularExpressionMatch plek = QRegularExpression(QStringLiteral("\\(regel (\\d+)[,)]")).match(tekst);
            ASSERT_TRUE(plek.hasMatch()) << tekst.toStdString();
            EXPECT_EQ(plek.captured(1).toInt(), regel) << tekst.toStdString();
        }
    }
}

// A club team's captain is a person of the register, named by the number the installation that wrote the file gives
// him, and by his name beside his club team. One this register lacks (no member of the season there, so not in the
// file's member part) is taken into the register by that name where this installation takes its register from files,
// else (it keeps the register itself, or the file gives no name: an earlier version's) taken as none; either way said
// after the import, rather than the file refused. One it has is taken as the file says, his person as it stands.
TEST(ExterneRegels, EenTeamleiderDieHetRegisterNietHeeftKomtErInOfWordtGeen)
{
    struct Geval {
        const char* wat;
        bool registerHier;
        int nummer;
        const char* naam; // the surname beside the club team ("": none)
        int leider;       // the captain stored after the import
        const char* melding; // how the message after the import begins ("": none)
    };
    const Geval gevallen[] = {
        {"a captain of the register", false, 2, "Anders", 2, ""},
        {"a captain the register lacks, by name", false, 999, "Kapitein", 999, "Deze teamleiders zijn geen lid van het seizoen"},
        {"a captain the register lacks, without name", false, 999, "", 0, "Deze teamleiders staan hier niet in het spelersbestand."},
        {"a captain the register kept here lacks", true, 999, "Kapitein", 0, "Deze teamleiders staan hier niet in het spelersbestand."},
    };
    for (const bool tag : {true, false})
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(g.wat) + (tag ? ", tag" : ", fixed"));
            RegelClub c;
            c.p.AlgemeneGegevens.Ledenregistratie = g.registerHier;
            const QString pad = c.t.path(QStringLiteral("Extern24.exp"));
            const auto vraag = [&c](const char* sql) {
                const std::vector<db::Row> r = c.p.db.query(QString::fromUtf8(sql)).all();
                return r.empty() ? QString() : r.front().getString(0);
            };
            ExternDocument d = LeesExternDocument(c.om());
            Rij& clubteam = d.clubteams.rijen.front();
            Zet(clubteam, ClubteamSectie(), "TeamLeider", g.nummer);
            clubteam[ClubteamSectie().TagPlek("TeamLeiderVoorNaam")] = QStringLiteral("Kees");
            clubteam[ClubteamSectie().TagPlek("TeamLeiderVoorvoegsel")] = QStringLiteral("de");
            clubteam[ClubteamSectie().TagPlek("TeamLeiderNaam")] = QString::fromUtf8(g.naam);
            Schrijf(pad, Bestand(d, tag));
            c.ui.messages.clear();
            CompetitieDocumentOmgeving o = c.om();
            ASSERT_TRUE(ImporteerExtern(o, pad).geslaagd) << (c.ui.messages.empty() ? std::string() : c.ui.messages.back().second.toStdString());
            c.Laad();
            EXPECT_TRUE(c.Schendingen().empty());
            EXPECT_EQ(vraag("Select TeamLeider From ClubTeam Where Jaar = 2024 And Team = 1").toInt(), g.leider);
            // A person of the register keeps his name; one taken in has the file's.
            EXPECT_EQ(vraag("Select Voornaam || ' ' || Voorvoegsel || ' ' || Naam From Spelers Where Spelernummer = 999").isEmpty(), g.leider != 999);
            if (g.leider == 999)
                EXPECT_EQ(vraag("Select Voornaam || ' ' || Voorvoegsel || ' ' || Naam From Spelers Where Spelernummer = 999"),
                          QStringLiteral("Kees de Kapitein"));
            EXPECT_NE(vraag("Select Naam From Spelers Where Spelernummer = 2"), QStringLiteral("Anders"));
            if (!*g.melding) {
                EXPECT_TRUE(c.ui.messages.empty());
                continue;
            }
            ASSERT_EQ(c.ui.messages.size(), 1u);
            EXPECT_EQ(c.ui.messages[0].first, MessageKind::Information);
            const QString& tekst = c.ui.messages[0].second;
            EXPECT_TRUE(tekst.startsWith(QString::fromUtf8(g.melding))) << tekst.toStdString();
            EXPECT_TRUE(tekst.contains(g.leider ? QStringLiteral("veld TeamLeider) clubteam 1: Kees de Kapitein (speler 999)")
                                                : QStringLiteral("veld TeamLeider) clubteam 1, speler 999")))
                << tekst.toStdString();
        }
}

// The quick proofs of the federation's rules against their queries, over the season as the dialogs store it
// changed by a table of cases (breaches, rows of another season, NULLs, texts and fractions in number columns):
// wherever a rule's query finds a breach its proof does not hold; on the season as stored, and where the changes
// leave every rule kept as the program reads its rows, every proof holds, so that an import skips the queries.
TEST(ExterneRegels, SnelBewijsHoudtAlleenWaarDeRegelHoudt)
{
    RegelClub c;
    struct Geval {
        const char* naam;
        std::vector<const char*> sql; // the changes, season 2024
        bool elkBewijs = false;       // every proof holds after them
    };
    const char* uitslagRij = "Insert Into TmUitsl (TeamNummer, Ronde, Jaar, Poule, TeamnummerTegenstander, Lokatie, Afgebroken, GeenUitslag, "
                             "Score, BordPunten, Speeldatum) Values ";
    const std::string andereSeizoen[] = {
        std::string(uitslagRij) + "(21101, 1, 2023, 1, 21101, 'X', 1, 0, 7, -3, 5)",
        std::string(uitslagRij) + "(21102, 9, 2023, 1, 21009, 'T', 0, 0, 2, 99, '2023-10-05')",
    };
    const Geval gevallen[] = {
        {"the season as stored", {}, true},
        {"another season's rows that break every rule",
         {andereSeizoen[0].c_str(), andereSeizoen[1].c_str(),
          "Insert Into TeamIndg (TeamNummer, Ronde, Jaar, Poule, TeamnummerTegenstander) Values (21101, 0, 2023, 9, 21101)",
          "Insert Into BrdUitsl (Jaar, Team, Ronde, Bord, LidNummer, Kleur) Values (2023, 1, 1, 1, 1, 'x'), (2023, 1, 1, 2, 1, Null), "
          "(2023, 1, 99, 3, 2, 'W')",
          "Insert Into TeamGeg (TeamNummer, Jaar, Poule, Teamnaam) Values (21009, 2023, 1, 'Oud')",
          "Insert Into ClubTeam (Jaar, Team, Poule, ClubTeamNummer) Values (2023, 1, 1, 99)"},
         true},
        {"a club team playing as no federation team, as NULL and below 1",
         {"Update ClubTeam Set ClubTeamNummer = Null Where Jaar = 2024",
          "Insert Into ClubTeam (Jaar, Team, Poule, ClubTeamNummer) Values (2024, 2, 1, -1)"},
         true},
        {"club teams without a captain, as NULL and below 1, and another season's club team led by nobody in the register",
         {"Update ClubTeam Set TeamLeider = Null Where Jaar = 2024",
          "Insert Into ClubTeam (Jaar, Team, Poule, TeamLeider) Values (2024, 2, 1, -7), (2023, 1, 1, 999)"},
         true},
        {"no result on either side, told as NULL and as 0", {"Update TmUitsl Set GeenUitslag = Null Where TeamNummer = 21002"}, true},
        {"a draw within the rounding of board points",
         {"Update TmUitsl Set BordPunten = 4.0000000001 Where TeamNummer = 21004"}, true},
        {"a draw without board points", {"Update TmUitsl Set BordPunten = Null Where TeamNummer In (21003, 21004)"}, true},
        {"every board won where a won game gives 2",
         {"Update Jaargeg Set PuntenWinstExternSpeler = 2 Where Jaar = 2024", "Update TmUitsl Set BordPunten = 16 Where TeamNummer = 21001"},
         true},
        {"boards without a member and with the same reasons",
         {"Update BrdUitsl Set LidNummer = 0 Where Jaar = 2024 And Bord In (1, 2)",
          "Update BrdUitsl Set LidNummer = -10001 Where Jaar = 2024 And Bord In (3, 4)"},
         true},
        {"a poule setting with fewer teams than the poule has",
         {"Update Poulegeg Set AantalTeamsInPoule = 2 Where Jaar = 2024",
          "Update TeamIndg Set Ronde = 6 Where TeamNummer = 21003", "Update TmUitsl Set Ronde = 6 Where TeamNummer In (21003, 21004)"},
         true},
        // The team pairing.
        {"a pairing in a poule without its teams", {"Update TeamIndg Set Poule = 2 Where TeamNummer = 21003"}},
        {"a pairing of a NULL poule", {"Update TeamIndg Set Poule = Null Where TeamNummer = 21003"}},
        {"a pairing against another season's team", {"Insert Into TeamGeg (TeamNummer, Jaar, Poule, Teamnaam) Values (21009, 2023, 1, 'Oud')",
                                                      "Update TeamIndg Set TeamnummerTegenstander = 21009 Where TeamNummer = 21003"}},
        {"a team of the poule in another season", {"Update TeamGeg Set Jaar = 2023 Where TeamNummer = 21004"}},
        {"a pairing against a text", {"Update TeamIndg Set TeamnummerTegenstander = 'x' Where TeamNummer = 21003"}},
        {"a pairing against no team yet, as NULL", {"Update TeamIndg Set TeamnummerTegenstander = Null Where TeamNummer = 21003"}},
        {"a pairing against itself", {"Update TeamIndg Set TeamnummerTegenstander = 21003 Where TeamNummer = 21003"}},
        {"a team paired twice", {"Update TeamIndg Set TeamnummerTegenstander = 21001 Where TeamNummer = 21003"}},
        {"a pairing in round 0", {"Update TeamIndg Set Ronde = 0 Where TeamNummer = 21003"}},
        {"a pairing beyond the rounds", {"Update TeamIndg Set Ronde = 7 Where TeamNummer = 21003"}},
        {"a pairing in a fraction of a round", {"Update TeamIndg Set Ronde = 7.5 Where TeamNummer = 21003"}},
        {"a pairing beyond the rounds of a poule without its setting",
         {"Delete From Poulegeg Where Jaar = 2024", "Update TeamIndg Set Ronde = 7 Where TeamNummer = 21003"}},
        // The team results.
        {"a result in another poule", {"Update TmUitsl Set Poule = 2 Where TeamNummer = 21004"}},
        {"a result against itself", {"Update TmUitsl Set TeamnummerTegenstander = 21003 Where TeamNummer = 21003"}},
        {"a result against NULL", {"Update TmUitsl Set TeamnummerTegenstander = Null Where TeamNummer = 21004"}},
        {"a result without the other side", {"Delete From TmUitsl Where TeamNummer = 21004"}},
        {"the other side in another season", {"Update TmUitsl Set Jaar = 2023 Where TeamNummer = 21004"}},
        {"the other side naming a third team", {"Update TmUitsl Set TeamnummerTegenstander = 21001 Where TeamNummer = 21004"}},
        {"a team number with a fraction", {"Update TmUitsl Set TeamNummer = 21003.5 Where TeamNummer = 21003"}},
        {"both sides at home", {"Update TmUitsl Set Lokatie = 'T' Where TeamNummer = 21002"}},
        {"home in lower case", {"Update TmUitsl Set Lokatie = 't' Where TeamNummer = 21001"}},
        {"neither side home nor away", {"Update TmUitsl Set Lokatie = Null Where TeamNummer In (21003, 21004)"}},
        {"two dates", {"Update TmUitsl Set Speeldatum = '2024-10-06' Where TeamNummer = 21002"}},
        {"a date on one side only", {"Update TmUitsl Set Speeldatum = Null Where TeamNummer = 21002"}},
        {"a date as a number on one side", {"Update TmUitsl Set Speeldatum = 20241005 Where TeamNummer = 21002"}},
        {"a date in bytes", {"Update TmUitsl Set Speeldatum = Cast(Speeldatum As Blob) Where TeamNummer = 21002"}},
        {"adjourned on one side", {"Update TmUitsl Set Afgebroken = 1 Where TeamNummer = 21002"}},
        {"adjourned as a text", {"Update TmUitsl Set Afgebroken = 'ja' Where TeamNummer = 21002"}},
        {"adjourned on both sides and won", {"Update TmUitsl Set Afgebroken = 1 Where TeamNummer In (21001, 21002)"}},
        {"adjourned on both sides with a NULL score",
         {"Update TmUitsl Set Afgebroken = 1, Score = Null Where TeamNummer In (21003, 21004)"}},
        {"a match both teams won", {"Update TmUitsl Set Score = 2 Where TeamNummer = 21002"}},
        {"a score of NULL", {"Update TmUitsl Set Score = Null Where TeamNummer = 21002"}},
        {"a score as a text", {"Update TmUitsl Set Score = 'twee' Where TeamNummer = 21001"}},
        {"a draw with board points apart", {"Update TmUitsl Set BordPunten = 4.00001 Where TeamNummer = 21004"}},
        {"a won match without board points", {"Update TmUitsl Set BordPunten = Null Where TeamNummer = 21001"}},
        {"board points as a text", {"Update TmUitsl Set BordPunten = 'veel' Where TeamNummer = 21001"}},
        {"negative board points", {"Update TmUitsl Set BordPunten = -1 Where TeamNummer = 21002"}},
        {"more board points than the boards give", {"Update TmUitsl Set BordPunten = 9 Where TeamNummer = 21001"}},
        {"more board points than the boards give where a won game gives 2",
         {"Update Jaargeg Set PuntenWinstExternSpeler = 2 Where Jaar = 2024", "Update TmUitsl Set BordPunten = 16.5 Where TeamNummer = 21001"}},
        {"more board points than a board gives as a text",
         {"Update Jaargeg Set PuntenWinstExternSpeler = 'veel' Where Jaar = 2024", "Update TmUitsl Set BordPunten = 9 Where TeamNummer = 21001"}},
        {"a result beyond the rounds", {"Update TmUitsl Set Ronde = 7 Where TeamNummer In (21003, 21004)"}},
        {"a result in round 0", {"Update TmUitsl Set Ronde = 0 Where TeamNummer In (21003, 21004)"}},
        {"a result beyond the rounds of a poule setting as a text",
         {"Update Poulegeg Set AantalTeamsInPoule = 'vier' Where Jaar = 2024", "Update TmUitsl Set Ronde = 7 Where TeamNummer In (21003, 21004)"}},
        // The board results.
        {"a player on two boards", {"Update BrdUitsl Set LidNummer = 1 Where Jaar = 2024 And Bord = 2"}},
        {"a colour in lower case", {"Update BrdUitsl Set Kleur = 'w' Where Jaar = 2024 And Bord = 1"}},
        {"no colour", {"Update BrdUitsl Set Kleur = Null Where Jaar = 2024 And Bord = 2"}},
        {"a board beyond the rounds", {"Update BrdUitsl Set Ronde = 7 Where Jaar = 2024 And Bord = 3"}},
        {"a board in round 0", {"Update BrdUitsl Set Ronde = 0 Where Jaar = 2024 And Bord = 3"}},
        {"a board of a team that is no club team", {"Update BrdUitsl Set Team = 5, Ronde = 0 Where Jaar = 2024 And Bord = 3"}},
        {"a board of a NULL team", {"Update BrdUitsl Set Team = Null Where Jaar = 2024 And Bord = 3"}},
        {"a board beyond the rounds of a club team without a poule",
         {"Update ClubTeam Set Poule = Null Where Jaar = 2024", "Update BrdUitsl Set Ronde = 9 Where Jaar = 2024 And Bord = 3"}},
        {"a board beyond the rounds of a poule setting without teams",
         {"Update Poulegeg Set AantalTeamsInPoule = Null Where Jaar = 2024", "Update BrdUitsl Set Ronde = 9 Where Jaar = 2024 And Bord = 3"}},
        {"a board beyond the rounds of a poule setting as a text",
         {"Update Poulegeg Set AantalTeamsInPoule = 'vier' Where Jaar = 2024", "Update BrdUitsl Set Ronde = 3 Where Jaar = 2024 And Bord = 3"}},
        // The club teams.
        {"a club team playing as a team of no season", {"Update ClubTeam Set ClubTeamNummer = 99 Where Jaar = 2024"}},
        {"a club team playing as another season's team",
         {"Insert Into TeamGeg (TeamNummer, Jaar, Poule, Teamnaam) Values (21009, 2023, 1, 'Oud')",
          "Update ClubTeam Set ClubTeamNummer = 21009 Where Jaar = 2024"}},
        {"a club team kept beyond the count playing as a team of no season",
         {"Insert Into ClubTeam (Jaar, Team, Poule, ClubTeamNummer) Values (2024, 3, 1, 99)"}},
        {"a club team playing as a text", {"Update ClubTeam Set ClubTeamNummer = 'x' Where Jaar = 2024"}},
        {"a club team led by nobody in the register", {"Update ClubTeam Set TeamLeider = 999 Where Jaar = 2024"}},
        {"a club team led by a person whose row was deleted",
         {"Insert Into ClubTeam (Jaar, Team, Poule, TeamLeider) Values (2024, 3, 1, 2)", "Delete From Spelers Where Spelernummer = 2"}},
        {"a club team's captain as a text", {"Update ClubTeam Set TeamLeider = 'x' Where Jaar = 2024"}},
        {"a club team playing as a team whose number is a text",
         {"Update TeamGeg Set TeamNummer = 'x' Where TeamNummer = 21001"}},
    };
    const invariant::Regels regels = invariant::BondsRegels();
    std::set<std::string> gevonden;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        db::Transaction t(c.p.db);
        for (const char* sql : g.sql)
            c.p.db.exec(QString::fromUtf8(sql));
        // One check for all rules, as an import makes it: its proofs share what they read.
        invariant::Voorcontrole voor(c.p.db, RegelJaar);
        for (const invariant::Invariant* r : regels) {
            ASSERT_NE(r->houdt, nullptr) << r->naam;
            invariant::Invariant kaal = *r;
            kaal.houdt = nullptr;
            const bool vindt = !invariant::Schendingen(c.p.db, {&kaal}, RegelJaar).empty();
            const bool houdt = r->houdt(voor);
            if (vindt)
                gevonden.insert(r->naam);
            EXPECT_FALSE(vindt && houdt) << r->naam << ": its proof holds where its query finds a breach";
            EXPECT_TRUE(houdt || !g.elkBewijs) << r->naam << ": its proof does not hold";
        }
    }
    // Every rule's query found a breach in some case: the table tries each proof.
    for (const invariant::Invariant* r : regels)
        EXPECT_EQ(gevonden.count(r->naam), 1u) << r->naam;
}

// Old data: a breach the database held before, which a file leaves as it was (the season's rows written as they
// stand), reads; the same breach brought into a season that did not hold it is refused. The season's own export
// leaves it out, named, and reads into either.
TEST(ExterneRegels, OudeSchendingDieBlijftLeest)
{
    RegelClub c;
    // A board colour no entry gives, and one side of a match without the other.
    c.p.db.updateRows(QStringLiteral("BrdUitsl"), {{QStringLiteral("Jaar"), RegelJaar}, {QStringLiteral("Bord"), 3}}, {{QStringLiteral("Kleur"), QStringLiteral("x")}});
    c.p.db.deleteRows(QStringLiteral("TmUitsl"), {{QStringLiteral("TeamNummer"), 21004}});
    const std::vector<invariant::Schending> oud = c.Schendingen();
    ASSERT_EQ(oud.size(), 2u);
    const QString pad = c.t.path(QStringLiteral("Extern24.exp"));
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "fixed");
        c.p.AlgemeneGegevens.ExportXML = tag;
        Schrijf(pad, Bestand(LeesExternDocument(c.om()), tag));
        c.ui.messages.clear();
        CompetitieDocumentOmgeving o = c.om();
        ASSERT_TRUE(ImporteerExtern(o, pad).geslaagd) << (c.ui.messages.empty() ? std::string() : c.ui.messages.back().second.toStdString());
        EXPECT_EQ(c.Schendingen(), oud);

        RegelClub schoon;
        schoon.p.AlgemeneGegevens.ExportXML = tag;
        const QByteArray voor = schoon.Bytes();
        CompetitieDocumentOmgeving so = schoon.om();
        EXPECT_FALSE(ImporteerExtern(so, pad).geslaagd);
        EXPECT_EQ(schoon.Bytes(), voor);

        // The export: the board and the lone side left out, the other side of its match with it, each named.
        c.ui.messages.clear();
        ASSERT_TRUE(ExporteerExtern(c.om(), pad));
        ASSERT_EQ(c.ui.messages.size(), 1u);
        EXPECT_EQ(c.ui.messages[0].first, MessageKind::Information);
        EXPECT_TRUE(c.ui.messages[0].second.startsWith(QStringLiteral("Het seizoen bevat gegevens die het programma niet toelaat")))
            << c.ui.messages[0].second.toStdString();
        EXPECT_EQ(c.Schendingen(), oud);
        CompetitieDocumentOmgeving so2 = schoon.om();
        ASSERT_TRUE(ImporteerExtern(so2, pad).geslaagd) << (schoon.ui.messages.empty() ? std::string() : schoon.ui.messages.back().second.toStdString());
        EXPECT_TRUE(schoon.Schendingen().empty());
    }
}

// Old data can hold board results of a member who is no member of the season (of another season, or of no
// season at all): no import reads one, so the export leaves them out and names them, and its file reads back
// into the same database and into a new one.
TEST(ExterneRegels, BordVanNietLidBlijftBuitenDeExport)
{
    RegelClub bron;
    ClubBouwer(bron.p.db, RegelJaar - 1).seizoen().speler(77, QStringLiteral("Ander"), QStringLiteral("Seizoen"));
    ClubBouwer b(bron.p.db, RegelJaar);
    b.bordUitslag({RegelJaar, 1, 1, 5, 77, 2, QStringLiteral("W"), false, false, 1700, 0});
    b.bordUitslag({RegelJaar, 1, 1, 6, 4242, 0, QStringLiteral("Z"), false, false, 1700, 0});
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "fixed");
        bron.p.AlgemeneGegevens.ExportXML = tag;
        bron.p.AlgemeneGegevens.Ledenregistratie = false;
        const QString pad = bron.t.path(QStringLiteral("Extern24.exp"));
        bron.ui.messages.clear();
        ASSERT_TRUE(ExporteerExtern(bron.om(), pad));
        ASSERT_EQ(bron.ui.messages.size(), 1u);
        EXPECT_EQ(bron.ui.messages[0].first, MessageKind::Information);
        EXPECT_EQ(bron.ui.messages[0].second.toStdString(),
                  "Deze rijen staan niet in het bestand: ze horen bij geen lid van het seizoen.\n"
                  "borduitslag van clubteam 1, ronde 1, bord 5: lid 77\nborduitslag van clubteam 1, ronde 1, bord 6: lid 4242");
        const QByteArray bestand = LeesBestand(pad);
        EXPECT_FALSE(bestand.contains("4242"));

        // Into a new installation with the season's members, and back into the same database: read.
        RegelClub doel;
        doel.p.AlgemeneGegevens.ExportXML = tag;
        for (RegelClub* c : {&doel, &bron}) {
            c->ui.messages.clear();
            CompetitieDocumentOmgeving o = c->om();
            ASSERT_TRUE(ImporteerExtern(o, pad).geslaagd) << (c->ui.messages.empty() ? std::string() : c->ui.messages.back().second.toStdString());
            EXPECT_FALSE(bond::HeeftBordUitslagen(c->p.db, 77));
            EXPECT_TRUE(bond::HeeftBordUitslagen(c->p.db, 4));
        }
        b.bordUitslag({RegelJaar, 1, 1, 5, 77, 2, QStringLiteral("W"), false, false, 1700, 0});
        b.bordUitslag({RegelJaar, 1, 1, 6, 4242, 0, QStringLiteral("Z"), false, false, 1700, 0});
    }
}

// A club team and a poule the season kept beyond its counts (the counts lowered after their board results and
// teams were stored) go into the export with them: its file reads back into the same database and into a new
// one, each keeping their rows (the fixed-column form: the rich club of test_terugleesbaar.cpp). A file that
// names a club team neither it nor the season holds (an older export left the rows beyond the counts out) is
// refused where the season has no row of it, and read where it has.
TEST(ExterneRegels, RijenBovenDeAantallenGaanMee)
{
    RegelClub bron, doel;
    bron.p.db.exec(QStringLiteral("Insert Into Poulegeg (Jaar, Poule, AantalTeamsInPoule, AantalBordenPerTeam) Values (2024, 2, 4, 6)"));
    bron.p.db.exec(QStringLiteral("Insert Into ClubTeam (Jaar, Team, Poule, ClubTeamNummer) Values (2024, 3, 2, 0)"));
    bron.p.db.exec(QStringLiteral("Insert Into TeamGeg (TeamNummer, Jaar, Poule, Teamnaam) Values (21005, 2024, 2, 'Elders')"));
    ClubBouwer(bron.p.db, RegelJaar).bordUitslag({RegelJaar, 3, 1, 1, 5, 2, QStringLiteral("W"), false, false, 1700, 0});
    const auto rijen = [](RegelClub& c) {
        return naimport::Rijen(c.p.db,
                               {QStringLiteral("Select Team, Poule From ClubTeam Where Jaar = :J And Team = 3"),
                                QStringLiteral("Select Poule, AantalBordenPerTeam From Poulegeg Where Jaar = :J And Poule = 2"),
                                QStringLiteral("Select Team, Ronde, Bord, LidNummer From BrdUitsl Where Jaar = :J And Team = 3"),
                                QStringLiteral("Select TeamNummer, Poule From TeamGeg Where Jaar = :J And Poule = 2")},
                               RegelJaar);
    };
    const QString kept = rijen(bron);
    ASSERT_EQ(kept.count(QLatin1Char('\n')), 3) << kept.toStdString();
    const QString pad = bron.t.path(QStringLiteral("Extern24.exp"));
    const auto importeer = [&pad](RegelClub& c) {
        c.ui.messages.clear();
        CompetitieDocumentOmgeving o = c.om();
        const bool gelukt = ImporteerExtern(o, pad).geslaagd;
        return std::pair(gelukt, c.ui.messages.empty() ? std::string() : c.ui.messages.back().second.toStdString());
    };

    // The file without the club team's and the poule's records, as an older export wrote it.
    ExternDocument d = LeesExternDocument(bron.om());
    for (Sectierijen* r : {&d.clubteams, &d.poules})
        for (size_t i = r->rijen.size(); i-- > 1;)
            r->rijen.erase(r->rijen.begin() + long(i)), r->regels.erase(r->regels.begin() + long(i));
    ASSERT_EQ(d.clubteams.rijen.size(), 1u);
    Schrijf(pad, Bestand(d, true));
    const QByteArray voor = doel.Bytes();
    const auto [geweigerd, melding] = importeer(doel);
    EXPECT_FALSE(geweigerd);
    EXPECT_EQ(doel.Bytes(), voor);
    EXPECT_EQ(melding.rfind("Het bestand noemt clubteam 3, dat het bestand noch het seizoen bevat.", 0), 0u) << melding;
    const auto [gelezen, waarom] = importeer(bron);
    EXPECT_TRUE(gelezen) << waarom;

    // The export as the program writes it, of the season as it was.
    bron.p.db.exec(QStringLiteral("Insert Into Poulegeg (Jaar, Poule, AantalTeamsInPoule, AantalBordenPerTeam) Values (2024, 2, 4, 6)"));
    bron.p.db.exec(QStringLiteral("Insert Into ClubTeam (Jaar, Team, Poule, ClubTeamNummer) Values (2024, 3, 2, 0)"));
    ASSERT_EQ(rijen(bron), kept);
    bron.p.AlgemeneGegevens.ExportXML = true;
    ASSERT_TRUE(ExporteerExtern(bron.om(), pad));
    for (RegelClub* c : {&bron, &doel}) {
        const auto [ok, tekst] = importeer(*c);
        ASSERT_TRUE(ok) << tekst;
        EXPECT_EQ(rijen(*c), kept);
        EXPECT_EQ(c->p.Jaargegevens.AantalTeams, 1);
        EXPECT_EQ(c->p.Jaargegevens.AantalPoules, 1);
    }
}

} // namespace externeregels
