// The season-wide pages of the season settings as plain page states: refusals, questions and what
// is written; a refusal writes nothing. And the option lists per scoring system.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "program/shell/seizoenstart.h"

#include "seasons/jaargegopties.h"
#include "seasons/jaargegpaginas.h"
#include "seasons/jaargegsessie.h"
#include "seasons/seizoen.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "tekst/exchange.h"

#include <gtest/gtest.h>

namespace club::test {

namespace {

void Zet(InvoerTekst& t, const char* s) { t.zet(QString::fromLatin1(s)); }

TJaargeg OpgeslagenJaar(Programma& p)
{
    TJaargeg j;
    TClubTeamGeg teams;
    Selectie sel = p.sel;
    j.Read(p.db, sel, teams);
    return j;
}

// Two teams in two poules; poule 2 has a schedule, team 1 board results.
void TweeTeams(Programma& p)
{
    BondsPagina b = LaadBondsPagina(SeizoenOmgevingVan(p));
    Zet(b.seizoen.Tekst<&TJaargeg::AantalTeams>(), "2");
    Zet(b.seizoen.Tekst<&TJaargeg::AantalPoules>(), "2");
    b.teamPoule[1] = 2;
    ASSERT_TRUE(SlaBondscompetitiegegevensOp(SeizoenOmgevingVan(p), p.sel, b).gelukt);
    p.Poulegegevens.Gegevens[2].LaatstIngedeeldeTeamRonde = 1;
    p.ClubTeamGegevens.Gegevens[1].LaatstIngevoerdeBordRonde = 3;
}

} // namespace

TEST(JaargegPaginas, FederationPageStatesGiveTheirRefusal)
{
    struct Geval {
        const char* naam;
        std::function<void(BondsPagina&)> wijzig;
        std::optional<tekst::Bericht> bericht; // none: stored
        QString achter;
    };
    const std::vector<Geval> gevallen{
        {"21 teams", [](BondsPagina& b) { Zet(b.seizoen.Tekst<&TJaargeg::AantalTeams>(), "21"); }, tekst::JaarGeg::TeVeelTeams, " 20"},
        {"more poules than teams", [](BondsPagina& b) { Zet(b.seizoen.Tekst<&TJaargeg::AantalPoules>(), "3"); }, tekst::JaarGeg::TeVeelPoules, " 2"},
        {"poules without teams", [](BondsPagina& b) { Zet(b.seizoen.Tekst<&TJaargeg::AantalTeams>(), "0"); }, tekst::JaarGeg::GeenTeams, ""},
        {"a team in poule 3 of 2", [](BondsPagina& b) { b.teamPoule[0] = 3; }, tekst::JaarGeg::OngeldigePoule, " 2"},
        {"a team left in a poule the season drops", [](BondsPagina& b) { Zet(b.seizoen.Tekst<&TJaargeg::AantalPoules>(), "1"); },
         tekst::JaarGeg::OngeldigePoule, " 1"},
        {"a new third team in poule 3 of 2", [](BondsPagina& b) { Zet(b.seizoen.Tekst<&TJaargeg::AantalTeams>(), "3"); },
         tekst::JaarGeg::OngeldigePoule, " 2"},
        // The dialog's lists of poules are empty then: no range "from 1 to 0", but the count to set first.
        {"teams without poules", [](BondsPagina& b) {
             Zet(b.seizoen.Tekst<&TJaargeg::AantalPoules>(), "0");
             b.teamPoule[0] = b.teamPoule[1] = 0;
         }, tekst::JaarGeg::GeenPoules, "."},
        {"teams of a scheduled poule", [](BondsPagina& b) { Zet(b.poules[1].Tekst<&TPoulegegRij::AantalTeamsInPoule>(), "10"); },
         tekst::JaarGeg::PouleHeeftSchema, ""},
        {"boards of a poule with board results", [](BondsPagina& b) { Zet(b.poules[0].Tekst<&TPoulegegRij::AantalBordenPerTeam>(), "6"); },
         tekst::JaarGeg::PouleHeeftBorduitslagen, ""},
        {"points that are no number", [](BondsPagina& b) { Zet(b.seizoen.Tekst<&TJaargeg::PuntenWinstTeams>(), "2x"); }, tekst::JaarGeg::OngeldigGetal,
         ""},
        {"class and colour of a poule", [](BondsPagina& b) {
             Zet(b.poules[0].Tekst<&TPoulegegRij::Klasse>(), "1e klasse");
             b.poules[0].Keuze<&TPoulegegRij::Kleur1eBord>() = 0;
         }, {}, ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        TweeTeams(p);
        // Board results of team 1, whose colours follow its poule's colour of board 1.
        p.db.exec(QStringLiteral("INSERT INTO BrdUitsl (Jaar, Team, Ronde, Bord, LidNummer, Kleur) VALUES "
                                 "(:j, 1, 1, 1, 5, 'W'), (:j2, 1, 1, 2, 6, '')"),
                  {{QStringLiteral("j"), p.sel.HuidigJaar}, {QStringLiteral("j2"), p.sel.HuidigJaar}});
        const TJaargeg voor = OpgeslagenJaar(p);
        BondsPagina b = LaadBondsPagina(SeizoenOmgevingVan(p));
        g.wijzig(b);
        const BondsOpslag uit = SlaBondscompetitiegegevensOp(SeizoenOmgevingVan(p), p.sel, b);
        EXPECT_EQ(uit.gelukt, !g.bericht);
        if (g.bericht) {
            ASSERT_EQ(o.ui.messages.size(), 1u);
            EXPECT_TRUE(o.ui.messages[0].second.startsWith(p.Bericht(*g.bericht).section('%', 0, 0)));
            EXPECT_TRUE(o.ui.messages[0].second.endsWith(g.achter));
            EXPECT_EQ(OpgeslagenJaar(p), voor);
        } else {
            TPoulegeg poules;
            poules.Read(p.db, p.sel, 2);
            EXPECT_EQ(poules.Gegevens[1].Klasse, QStringLiteral("1e kl"));
            EXPECT_EQ(poules.Gegevens[1].Kleur1eBord, 0);
            QStringList kleuren;
            db::Query q = p.db.query(QStringLiteral("SELECT Kleur FROM BrdUitsl ORDER BY Bord"));
            while (q.next())
                kleuren << q.row().getString(QStringLiteral("Kleur"));
            EXPECT_EQ(kleuren, QStringList({"Z", "W"}));
        }
    }
}

// The counts of teams and poules: any whole number beyond what the page takes has the page's own
// message, however large; what is no whole number has the field's. Nothing is stored.
TEST(JaargegPaginas, CountsOfTeamsAndPoulesBeyondThePageHaveItsOwnMessages)
{
    struct Geval {
        const char* teams;
        const char* poules; // nullptr: not typed
        tekst::Bericht bericht;
        const char* achter;
    };
    for (const Geval& g : {Geval{"-1", nullptr, tekst::JaarGeg::TeVeelTeams, " 20"},
                           Geval{"150", nullptr, tekst::JaarGeg::TeVeelTeams, " 20"},
                           Geval{"99999", nullptr, tekst::JaarGeg::TeVeelTeams, " 20"},
                           Geval{"2", "99999", tekst::JaarGeg::TeVeelPoules, " 2"},
                           Geval{"2", "-3", tekst::JaarGeg::TeVeelPoules, " 2"},
                           Geval{"1x", nullptr, tekst::JaarGeg::OngeldigGetal, ""}}) {
        SCOPED_TRACE(std::string(g.teams) + " / " + (g.poules ? g.poules : "-"));
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        const TJaargeg voor = OpgeslagenJaar(p);
        BondsPagina b = LaadBondsPagina(SeizoenOmgevingVan(p));
        Zet(b.seizoen.Tekst<&TJaargeg::AantalTeams>(), g.teams);
        if (g.poules)
            Zet(b.seizoen.Tekst<&TJaargeg::AantalPoules>(), g.poules);
        EXPECT_FALSE(SlaBondscompetitiegegevensOp(SeizoenOmgevingVan(p), p.sel, b).gelukt);
        ASSERT_EQ(o.ui.messages.size(), 1u);
        const QString bericht = p.Bericht(g.bericht);
        if (bericht.contains(QLatin1Char('%')))
            EXPECT_TRUE(o.ui.messages[0].second.startsWith(bericht.section(QLatin1Char('%'), 0, 0)));
        else
            EXPECT_EQ(o.ui.messages[0].second, bericht + QString::fromLatin1(g.achter));
        EXPECT_EQ(OpgeslagenJaar(p), voor);
    }
}

TEST(JaargegPaginas, FewerTeamsAskWhetherTheirPlayersMove)
{
    for (Answer antwoord : {Answer::Yes, Answer::No}) {
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        TweeTeams(p);
        const int jaar = p.sel.HuidigJaar;
        p.db.exec(QStringLiteral("INSERT INTO LedenExt (Lidnummer, Jaar, TeamBond, TeamClub) VALUES "
                                 "(5, :j, 2, 2), (6, :v, 2, 2)"),
                  {{QStringLiteral("j"), jaar}, {QStringLiteral("v"), jaar - 1}});
        BondsPagina b = LaadBondsPagina(SeizoenOmgevingVan(p));
        Zet(b.seizoen.Tekst<&TJaargeg::AantalTeams>(), "1");
        Zet(b.seizoen.Tekst<&TJaargeg::AantalPoules>(), "1");
        o.ui.answers.push_back(antwoord);
        ASSERT_TRUE(SlaBondscompetitiegegevensOp(SeizoenOmgevingVan(p), p.sel, b).gelukt);
        ASSERT_EQ(o.ui.questions.size(), 1u);
        EXPECT_EQ(o.ui.questions[0], o.bericht(tekst::JaarGeg::TeamsVerlagen).arg(1)) << "the last team named whole";
        EXPECT_TRUE(o.ui.questions[0].endsWith(QStringLiteral(" 1)?"))) << o.ui.questions[0].toStdString();
        EXPECT_EQ(OpgeslagenJaar(p).AantalTeams, 1);
        const auto team = [&p](int lid) {
            return p.db.query(QStringLiteral("SELECT TeamBond FROM LedenExt WHERE Lidnummer = :l"))
                .bind(QStringLiteral("l"), lid).scalar().toInt();
        };
        EXPECT_EQ(team(5), antwoord == Answer::Yes ? 1 : 2);
        EXPECT_EQ(team(6), 2) << "another season's player stays";
    }
}

namespace {

// Three teams in three poules, each team with its captain, federation team, sort order and board
// rounds, each poule with its own teams, boards, class, colour and team rounds.
void DrieTeams(Programma& p)
{
    BondsPagina b = LaadBondsPagina(SeizoenOmgevingVan(p));
    Zet(b.seizoen.Tekst<&TJaargeg::AantalTeams>(), "3");
    Zet(b.seizoen.Tekst<&TJaargeg::AantalPoules>(), "3");
    b.teamPoule = {1, 2, 3};
    ASSERT_TRUE(SlaBondscompetitiegegevensOp(SeizoenOmgevingVan(p), p.sel, b).gelukt);
    for (int t = 1; t <= 3; ++t) {
        TClubTeamRij& team = p.ClubTeamGegevens.Gegevens[t];
        team.TeamLeider = 100 + t;
        team.ClubTeamNummer = 10 + t;
        team.SorterenBordSpelers = 1;
        team.LaatstIngevoerdeBordRonde = t;
        TPoulegegRij& poule = p.Poulegegevens.Gegevens[t];
        poule.AantalTeamsInPoule = 6 + t;
        poule.AantalBordenPerTeam = 4 + 2 * t;
        poule.Klasse = QStringLiteral("%1K").arg(t);
        poule.Kleur1eBord = t % 2;
        poule.LaatstIngedeeldeTeamRonde = t;
        poule.LaatstIngevoerdeTeamRonde = t - 1;
    }
    ASSERT_TRUE(p.ClubTeamGegevens.Write(p.db, p.sel, 3, 0));
    ASSERT_TRUE(p.Poulegegevens.Write(p.db, p.sel, 3, 0));
}

// The counts of teams and poules changed through the federation page of session `s`.
void ZetAantallen(JaargegSessie& s, const char* teams, const char* poules)
{
    BondsPagina b = LaadBondsPagina(s);
    Zet(b.seizoen.Tekst<&TJaargeg::AantalTeams>(), teams);
    Zet(b.seizoen.Tekst<&TJaargeg::AantalPoules>(), poules);
    ASSERT_TRUE(SlaBondscompetitiegegevensOp(s, b).gelukt);
}

void BewaarSessie(JaargegSessie& s, Programma& p)
{
    ASSERT_TRUE(s.Opslaan());
    NeemOver(s, SeizoenOmgevingVan(p), p.sel);
}

} // namespace

// The rows of the teams and poules beyond a lowered count stay; raising the count again brings them
// back whole, whether the season was loaded again in between, the program held the records on, or one
// session lowered and raised. A team and a poule the season never had start anew.
TEST(JaargegPaginas, RaisedCountsBringBackTheTeamsAndPoulesALargerCountHad)
{
    enum class Weg { SeizoenOpnieuwGeladen, ZelfdeRecords, EenSessie };
    for (Weg weg : {Weg::SeizoenOpnieuwGeladen, Weg::ZelfdeRecords, Weg::EenSessie}) {
        SCOPED_TRACE(int(weg));
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        DrieTeams(p);
        TPoulegeg poulesVoor;
        TClubTeamGeg teamsVoor;
        ASSERT_TRUE(poulesVoor.Read(p.db, p.sel, 3));
        ASSERT_TRUE(teamsVoor.Read(p.db, p.sel, 3));

        if (weg == Weg::EenSessie) {
            JaargegSessie s(SeizoenOmgevingVan(p));
            ZetAantallen(s, "1", "1");
            ZetAantallen(s, "4", "4");
            BewaarSessie(s, p);
        } else {
            JaargegSessie lager(SeizoenOmgevingVan(p));
            ZetAantallen(lager, "1", "1");
            BewaarSessie(lager, p);
            EXPECT_EQ(OpgeslagenJaar(p).AantalTeams, 1);
            if (weg == Weg::SeizoenOpnieuwGeladen)
                ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, o.d));
            JaargegSessie hoger(SeizoenOmgevingVan(p));
            ZetAantallen(hoger, "4", "4");
            BewaarSessie(hoger, p);
        }
        EXPECT_TRUE(o.neemMeldingen().isEmpty());
        EXPECT_EQ(OpgeslagenJaar(p).AantalTeams, 4);
        EXPECT_EQ(OpgeslagenJaar(p).AantalPoules, 4);
        TPoulegeg poules;
        TClubTeamGeg teams;
        ASSERT_TRUE(poules.Read(p.db, p.sel, 4));
        ASSERT_TRUE(teams.Read(p.db, p.sel, 4));
        for (int nr = 1; nr <= 3; ++nr) {
            SCOPED_TRACE(nr);
            EXPECT_EQ(teams.Gegevens[nr], teamsVoor.Gegevens[nr]);
            EXPECT_EQ(poules.Gegevens[nr], poulesVoor.Gegevens[nr]);
            EXPECT_EQ(p.ClubTeamGegevens.Gegevens[nr], teamsVoor.Gegevens[nr]) << "the program holds what is stored";
            EXPECT_EQ(p.Poulegegevens.Gegevens[nr], poulesVoor.Gegevens[nr]);
        }
        const TClubTeamRij nieuwTeam{.Poule = 4};
        const TPoulegegRij nieuwePoule{.AantalTeamsInPoule = 8, .AantalBordenPerTeam = 8, .Klasse = QString(), .Kleur1eBord = 1};
        EXPECT_EQ(teams.Gegevens[4], nieuwTeam);
        EXPECT_EQ(poules.Gegevens[4], nieuwePoule);
    }
}

// A poule a raised count brings back keeps the board results of its kept team true to its colour on
// board 1: turning the colour turns theirs.
TEST(JaargegPaginas, TurningTheColourOfAPouleBroughtBackTurnsItsKeptBoardResults)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    DrieTeams(p);
    p.db.exec(QStringLiteral("INSERT INTO BrdUitsl (Jaar, Team, Ronde, Bord, LidNummer, Kleur) VALUES "
                             "(:j, 1, 1, 1, 5, 'W'), (:j2, 3, 1, 1, 6, 'W')"),
              {{QStringLiteral("j"), p.sel.HuidigJaar}, {QStringLiteral("j2"), p.sel.HuidigJaar}});
    BondsPagina b = LaadBondsPagina(SeizoenOmgevingVan(p));
    Zet(b.seizoen.Tekst<&TJaargeg::AantalTeams>(), "1");
    Zet(b.seizoen.Tekst<&TJaargeg::AantalPoules>(), "1");
    ASSERT_TRUE(SlaBondscompetitiegegevensOp(SeizoenOmgevingVan(p), p.sel, b).gelukt);
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, o.d));

    b = LaadBondsPagina(SeizoenOmgevingVan(p));
    Zet(b.seizoen.Tekst<&TJaargeg::AantalTeams>(), "3");
    Zet(b.seizoen.Tekst<&TJaargeg::AantalPoules>(), "3");
    ASSERT_EQ(b.poules[2].Keuze<&TPoulegegRij::Kleur1eBord>(), 1) << "the kept colour";
    b.poules[2].Keuze<&TPoulegegRij::Kleur1eBord>() = 0;
    ASSERT_TRUE(SlaBondscompetitiegegevensOp(SeizoenOmgevingVan(p), p.sel, b).gelukt);
    const auto kleur = [&p](int team) {
        return p.db.query(QStringLiteral("SELECT Kleur FROM BrdUitsl WHERE Team = :t")).bind(QStringLiteral("t"), team).scalar().toString();
    };
    EXPECT_EQ(kleur(3), QStringLiteral("Z"));
    EXPECT_EQ(kleur(1), QStringLiteral("W"));
    EXPECT_EQ(p.Poulegegevens.Gegevens[3].Kleur1eBord, 0);
}

TEST(JaargegPaginas, ANewContributionReachesTheMembersOfItsKindOnly)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int jaar = p.sel.HuidigJaar;
    p.db.exec(QStringLiteral("INSERT INTO LedenFin (Lidnummer, Jaar, SoortKontributie, Kontributie) VALUES "
                             "(1, :j, 0, 0), (2, :j2, 3, 0)"),
              {{QStringLiteral("j"), jaar}, {QStringLiteral("j2"), jaar}});
    FinancieelPagina f = LaadFinancieelPagina(SeizoenOmgevingVan(p));
    f.Bedrag(Senioren).zet(QStringLiteral("40"));
    f.Bedrag(Overige).zet(QString()); // empty: 0, as stored
    f.seizoen.Keuze<&TJaargeg::Valuta>() = 2;
    o.ui.answers.push_back(Answer::Yes);
    ASSERT_TRUE(SlaFinancielegegevensOp(SeizoenOmgevingVan(p), p.sel, f));
    ASSERT_EQ(o.ui.questions.size(), 1u);
    EXPECT_EQ(o.ui.questions[0], p.Bericht(tekst::JaarGeg::KontributieSenioren));
    const TJaargeg j = OpgeslagenJaar(p);
    EXPECT_EQ(j.KontributieSenioren, db::Currency::fromWhole(40));
    EXPECT_EQ(j.Valuta, 2);
    const auto bedrag = [&p](int lid) {
        return p.db.query(QStringLiteral("SELECT Kontributie FROM LedenFin WHERE Lidnummer = :l"))
            .bind(QStringLiteral("l"), lid).all().front().getCurrency(QStringLiteral("Kontributie"));
    };
    EXPECT_EQ(bedrag(1), db::Currency::fromWhole(40));
    EXPECT_EQ(bedrag(2), db::Currency());

    // An amount that is no number refuses the page before anything is written.
    f = LaadFinancieelPagina(SeizoenOmgevingVan(p));
    f.Bedrag(Jeugd).zet(QStringLiteral("tien"));
    f.seizoen.Keuze<&TJaargeg::Valuta>() = 0;
    EXPECT_FALSE(SlaFinancielegegevensOp(SeizoenOmgevingVan(p), p.sel, f));
    EXPECT_EQ(OpgeslagenJaar(p).Valuta, 2);
}

TEST(JaargegPaginas, ARatingChangeMarksEveryCompetition)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    o.voegCompetitieToe(QStringLiteral("Snelschaak"), true);
    RatingPagina r = LaadRatingPagina(SeizoenOmgevingVan(p));
    EXPECT_TRUE(SlaRatinggegevensOp(SeizoenOmgevingVan(p), p.sel, r)); // nothing changed: nothing marked
    EXPECT_FALSE(p.Competitiegegevens.Gegevens[1].Sorteren);
    r.seizoen.Tekst<&TJaargeg::RatingWinstBijOneven>().zet(QStringLiteral("12"));
    ASSERT_TRUE(SlaRatinggegevensOp(SeizoenOmgevingVan(p), p.sel, r));
    TCompetitiegeg c;
    c.Read(p.db, p.sel, 2);
    EXPECT_TRUE(c.Gegevens[1].Sorteren);
    EXPECT_TRUE(c.Gegevens[2].Sorteren);
    EXPECT_EQ(OpgeslagenJaar(p).RatingWinstBijOneven, 12);
}

TEST(JaargegOpties, ListsFollowTheScoringSystemAndCarryTheirCodes)
{
    auto codes = [](const std::vector<Optie>& o) {
        std::vector<int> c;
        for (const Optie& x : o)
            c.push_back(x.code);
        return c;
    };
    using V = std::vector<int>;
    EXPECT_EQ(codes(PuntensysteemOpties(false)), V({0, 1, 2}));
    EXPECT_EQ(codes(PuntensysteemOpties(true)), V({0, 1, 2, 3}));
    EXPECT_EQ(codes(SubgroepenOpOpties(0, 2)), V({0, 1, 2}));
    EXPECT_EQ(codes(SubgroepenOpOpties(2, 2)), V({0, 1, 2, 3, 4}));
    EXPECT_EQ(codes(IndelenOpOpties(2)), V({0, 1, 2, 3, 4, 5, 6}));
    // Code 7 is a round robin under Swiss and pairing by start value under Keizer.
    EXPECT_EQ(IndelenOpOpties(0).back(), (Optie{7, tekst::JaarGeg::IndelenOp, 7}));
    EXPECT_EQ(IndelenOpOpties(1).back(), (Optie{7, tekst::JaarGeg::IndelenStartwaarde, 0}));
    EXPECT_EQ(codes(EersteSorteringOpties(0, 1)), V({0, 1, 2, 3}));
    EXPECT_EQ(EersteSorteringOpties(0, 2).back(), (Optie{2, tekst::JaarGeg::Bordpunten, 0}));
    EXPECT_EQ(codes(EersteSorteringOpties(1, 1)), V({0, 1}));
    // The tenth criterion: board points, the sub-group, the mutual result, or none.
    EXPECT_EQ(VolgendeSorteringOpties(0, 2, 0, false).back().bericht, tekst::JaarGeg::TiendeBordpunten);
    EXPECT_EQ(VolgendeSorteringOpties(0, 1, 3, false).back().bericht, tekst::JaarGeg::TiendeSubgroep);
    EXPECT_EQ(VolgendeSorteringOpties(0, 1, 0, false).back().bericht, tekst::JaarGeg::TiendeOnderling);
    EXPECT_EQ(VolgendeSorteringOpties(1, 1, 0, false).size(), 9u);
    EXPECT_EQ(VolgendeSorteringOpties(0, 1, 0, true).size(), 9u);
    // The other main measure follows the first criterion.
    EXPECT_EQ(VolgendeSorteringOpties(1, 1, 0, false)[4].stuk, 0);
    EXPECT_EQ(VolgendeSorteringOpties(0, 1, 0, false)[4].stuk, 1);
}

} // namespace club::test

namespace club::test {

TEST(JaargegPaginas, LastSeasonsByesReachTheSamePersonsPlayersOnly)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int jaar = p.sel.HuidigJaar;
    // Person 7 was member 3 last season and is member 5 now; person 8 is new (member 6).
    p.db.exec(QStringLiteral("INSERT INTO Leden (Lidnummer, Jaar, Spelernummer) VALUES (3, :v, 7), (5, :j, 7), (6, :j2, 8)"),
              {{QStringLiteral("v"), jaar - 1}, {QStringLiteral("j"), jaar}, {QStringLiteral("j2"), jaar}});
    p.db.exec(QStringLiteral("INSERT INTO Afgelint (Lidnummer, Groep, Jaar, AantalOneven) VALUES (3, 1, :v, 2)"),
              {{QStringLiteral("v"), jaar - 1}});
    p.db.exec(QStringLiteral("INSERT INTO LedenGrp (Lidnummer, Groep, Jaar, AantalOnevenVorigSeizoen) VALUES "
                             "(5, 1, :j, 0), (6, 1, :j2, 4)"),
              {{QStringLiteral("j"), jaar}, {QStringLiteral("j2"), jaar}});
    NeemOnevenVorigSeizoenOver(p.db, jaar, 1);
    const auto oneven = [&p](int lid) {
        return p.db.query(QStringLiteral("SELECT AantalOnevenVorigSeizoen FROM LedenGrp WHERE Lidnummer = :l"))
            .bind(QStringLiteral("l"), lid).scalar().toInt();
    };
    EXPECT_EQ(oneven(5), 2);
    EXPECT_EQ(oneven(6), 0);
}

} // namespace club::test

namespace club::test {

// The follow-up of a saved competition: the questions a change calls for, and the work done only
// after "Yes"; the recalculation runs at the end whatever was asked.
TEST(JaargegPaginas, ACompetitionSaveAsksForTheWorkItsChangeCallsFor)
{
    struct Geval {
        const char* naam;
        std::function<void(TGroepgegRij&)> wijzig;
        std::vector<tekst::Bericht> vragen;
    };
    const std::vector<Geval> gevallen{
        {"name only", [](TGroepgegRij& g) { g.CompetitieNaam = QStringLiteral("Zomer"); }, {}},
        {"sub-groups", [](TGroepgegRij& g) { g.AantalSubgroepen = 2; }, {tekst::JaarGeg::Subgroepen}},
        {"barrier kind", [](TGroepgegRij& g) { g.BarriereOp = 2; }, {tekst::JaarGeg::Barrierepunten}},
        {"Keizer", [](TGroepgegRij& g) { g.PuntenSysteem = 1; }, {tekst::JaarGeg::Startwaarden}},
        {"Alkmaar, with barrier points of its own",
         [](TGroepgegRij& g) {
             g.PuntenSysteem = 2;
             g.ExtraBarrierePunten = 3;
         },
         {tekst::JaarGeg::Barrierepunten, tekst::JaarGeg::Startwaarden}},
    };
    for (const Geval& g : gevallen) {
        for (Answer antwoord : {Answer::Yes, Answer::No}) {
            SCOPED_TRACE(std::string(g.naam) + (antwoord == Answer::Yes ? " yes" : " no"));
            AlgemeenOmgeving o;
            Programma& p = *o.p;
            TGroepgegRij nieuw = p.Competitiegegevens.Gegevens[1];
            g.wijzig(nieuw);
            const CompetitieBeoordeling w = BeoordeelCompetitie(p.Competitiegegevens.Gegevens[1], nieuw, false);
            ASSERT_FALSE(w.weigering);
            o.ui.answers.assign(g.vragen.size(), antwoord);
            ASSERT_TRUE(SlaGroepgegevensOp(SeizoenOmgevingVan(p), p.sel, o.d, 1, w));
            std::vector<QString> verwacht;
            for (const tekst::Bericht vraag : g.vragen)
                verwacht.push_back(p.Bericht(vraag));
            EXPECT_EQ(o.ui.questions, verwacht);
            TCompetitiegeg c;
            c.Read(p.db, p.sel, 1);
            EXPECT_EQ(c.Gegevens[1].CompetitieNaam, nieuw.CompetitieNaam.trimmed());
            EXPECT_EQ(c.Gegevens[1].PuntenSysteem, nieuw.PuntenSysteem);
            EXPECT_TRUE(o.d.log.contains(QStringLiteral("SorterenIntern")));
        }
    }
}

// Barrier points agreed to while the barrier list shows no kind: the stored kind per points group,
// per player or per sub-group is confirmed first; any other stored kind drops the work.
TEST(JaargegPaginas, BarrierWorkWithoutAChosenKindIsConfirmedFirst)
{
    struct Geval {
        int opgeslagen;            // the stored kind
        std::optional<int> keuze;  // what the list shows
        std::vector<Answer> antwoorden;
        std::vector<tekst::Bericht> vragen;
        bool gemaakt;              // the barrier points were made again
    };
    const Geval gevallen[] = {
        {1, 1, {Answer::Yes}, {tekst::JaarGeg::Barrierepunten}, true},
        {1, -1, {Answer::Yes, Answer::Yes}, {tekst::JaarGeg::Barrierepunten, tekst::JaarGeg::BarrierePerSubgroep}, true},
        {1, -1, {Answer::Yes, Answer::No}, {tekst::JaarGeg::Barrierepunten, tekst::JaarGeg::BarrierePerSubgroep}, false},
        {2, -1, {Answer::Yes, Answer::No}, {tekst::JaarGeg::Barrierepunten, tekst::JaarGeg::BarrierePerSpeler}, false},
        {3, -1, {Answer::Yes, Answer::No}, {tekst::JaarGeg::Barrierepunten, tekst::JaarGeg::BarrierePerPuntengroep}, false},
        {0, -1, {Answer::Yes}, {tekst::JaarGeg::Barrierepunten}, false},
        {1, -1, {Answer::No}, {tekst::JaarGeg::Barrierepunten}, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << "kind " << g.opgeslagen << ", list " << g.keuze.value_or(-9));
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        TGroepgegRij& oud = p.Competitiegegevens.Gegevens[1];
        oud.BarriereOp = g.opgeslagen;
        oud.AantalSubgroepen = 1;
        ClubBouwer(p.db, p.sel.HuidigJaar).deelnemer({.lidnr = 1, .groep = 1, .speelt = true, .subgroep = QStringLiteral("A")});
        TGroepgegRij nieuw = oud;
        nieuw.BarrierePunten = 4;
        const CompetitieBeoordeling w = BeoordeelCompetitie(oud, nieuw, false);
        ASSERT_TRUE(w.vlaggen.B);
        o.ui.answers.assign(g.antwoorden.begin(), g.antwoorden.end());
        ASSERT_TRUE(SlaGroepgegevensOp(SeizoenOmgevingVan(p), p.sel, o.d, 1, w, g.keuze));
        std::vector<QString> verwacht;
        for (const tekst::Bericht vraag : g.vragen)
            verwacht.push_back(p.Bericht(vraag));
        EXPECT_EQ(o.ui.questions, verwacht);
        EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT BarrierePunten FROM LedenGrp")).toDouble(), g.gemaakt ? 4.0 : 0.0);
    }
}

} // namespace club::test

namespace club::test {

namespace {

// Competition 1 with at most 10 rounds, round 5 entered and round 6 paired, absences announced for
// rounds 6 to 10 (a standing reason fills them) and dates of rounds 5 to 9; members 1 to 4 play in it.
void GespeeldTotRonde6(AlgemeenOmgeving& o)
{
    Programma& p = *o.p;
    TGroepgegRij& c = p.Competitiegegevens.Gegevens[1];
    c.MaxAantalRonden = 10;
    c.LaatstIngevoerdeRonde = 5;
    c.LaatstIngedeeldeRonde = 6;
    ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, 1));
    ClubBouwer(p.db, p.sel.HuidigJaar).samen([](ClubBouwer& b) {
        b.spelers(4).deelnemers(1, 4);
        for (int ronde = 1; ronde <= 5; ++ronde)
            b.partij(1, ronde, 1, 1, 2, 2).partij(1, ronde, 2, 3, 4, 1);
        b.indeling(1, 6, 1, 1, 3).indeling(1, 6, 2, 2, 4);
        for (int ronde = 6; ronde <= 10; ++ronde)
            b.afwezig(4, 1, ronde, int(WedstrijdType::Afgezegd));
        for (int ronde = 5; ronde <= 9; ++ronde)
            b.rondeDatum(1, ronde, QDate(2024, 9, 1).addDays(7 * ronde));
    });
}

std::vector<int> Ronden(Programma& p, const char* sql)
{
    std::vector<int> uit;
    for (const db::Row& r : p.db.query(QString::fromLatin1(sql)).all())
        uit.push_back(r.getInt(0));
    return uit;
}

CompetitieDocumentOmgeving DocumentVan(Programma& p)
{
    return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens, p.ClubTeamGegevens};
}

} // namespace

// The maximum number of rounds goes no lower than the highest round with results or a pairing (a paired
// round passed over counts too); no maximum and a higher one are taken. Lowered, the rounds beyond it
// lose their announced absences and their dates past the round after the last entered.
TEST(JaargegPaginas, TheMaximumOfRoundsGoesNoLowerThanTheRoundsPlayed)
{
    struct Geval {
        const char* naam;
        int max;
        int geweigerdOp; // the round the refusal names; 0: stored
        std::function<void(ClubBouwer&)> voor = {};
        std::vector<int> afwezig = {6, 7, 8, 9, 10}; // the rounds with an announced absence afterwards
        std::vector<int> datums = {5, 6, 7, 8, 9};   // the rounds with a date afterwards
    };
    const std::vector<Geval> gevallen{
        {"below the paired round", 5, 6},
        {"below the entered round", 3, 6},
        {"a paired round passed over beyond the counters", 7, 8,
         [](ClubBouwer& b) { b.uitslag({.lidnr = 1, .ronde = 8, .soort = WedstrijdType::Partij, .overige = {{"GeenUitslag", true}}}); }},
        {"at the paired round", 6, 0, {}, {6}, {5, 6}},
        {"one above it", 7, 0, {}, {6, 7}, {5, 6, 7}},
        {"no maximum", 0, 0},
        {"a higher one", 12, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        GespeeldTotRonde6(o);
        if (g.voor) {
            ClubBouwer b(p.db, p.sel.HuidigJaar);
            g.voor(b);
        }
        TGroepgegRij nieuw = p.Competitiegegevens.Gegevens[1];
        nieuw.MaxAantalRonden = g.max;
        const CompetitieBeoordeling w = BeoordeelCompetitie(p.Competitiegegevens.Gegevens[1], nieuw, false);
        ASSERT_FALSE(w.weigering);
        EXPECT_EQ(SlaGroepgegevensOp(SeizoenOmgevingVan(p), p.sel, o.d, 1, w), g.geweigerdOp == 0);
        TCompetitiegeg c;
        c.Read(p.db, p.sel, 1);
        if (g.geweigerdOp) {
            EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::JaarGeg::MaximumOnderRonden)
                                                         .arg(nieuw.CompetitieNaam, QString::number(g.geweigerdOp))});
            EXPECT_EQ(c.Gegevens[1].MaxAantalRonden, 10) << "nothing stored";
        } else {
            EXPECT_TRUE(o.neemMeldingen().isEmpty());
            EXPECT_EQ(c.Gegevens[1].MaxAantalRonden, g.max);
        }
        EXPECT_EQ(Ronden(p, "SELECT Ronde FROM AfwRonden ORDER BY Ronde"), g.geweigerdOp ? Geval{}.afwezig : g.afwezig);
        EXPECT_EQ(Ronden(p, "SELECT Ronde FROM Rondedat ORDER BY Ronde"), g.geweigerdOp ? Geval{}.datums : g.datums);
    }
}

// The internal document of a competition whose maximum was refused still reads back, and so does the
// one of the lowest maximum taken (the absences announced beyond it went with the rounds); with the maximum
// stored as the refusal kept it out (below the paired round, as old data can hold it) the export leaves the
// rows beyond it out and names them, and its document reads too.
TEST(JaargegPaginas, TheInternalDocumentAfterARefusedMaximumReadsBack)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    // The import checks only the competitions the club does not run itself here.
    o.zetAlgemeen([](TAlgemeen& a) { a.Internecompetitie = false; });
    GespeeldTotRonde6(o);
    const QString bestand = o.dir.filePath(QStringLiteral("Intern24.exp"));
    for (const int max : {5, 6}) {
        SCOPED_TRACE(max);
        TGroepgegRij nieuw = p.Competitiegegevens.Gegevens[1];
        nieuw.MaxAantalRonden = max;
        EXPECT_EQ(SlaGroepgegevensOp(SeizoenOmgevingVan(p), p.sel, o.d, 1,
                                     BeoordeelCompetitie(p.Competitiegegevens.Gegevens[1], nieuw, false)),
                  max == 6);
        o.neemMeldingen();
        ASSERT_TRUE(ExporteerIntern(DocumentVan(p), bestand));
        EXPECT_TRUE(ControleerDocument(DocumentVan(p), bestand, uitwisseling::Soort::Intern, p.sel.HuidigJaar))
            << o.neemMeldingen().join(u'\n').toStdString();
    }

    p.Competitiegegevens.Gegevens[1].MaxAantalRonden = 5;
    ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, 1));
    ASSERT_TRUE(ExporteerIntern(DocumentVan(p), bestand));
    const QStringList gemeld = o.neemMeldingen();
    ASSERT_EQ(gemeld.size(), 1);
    EXPECT_TRUE(gemeld[0].startsWith(p.Bericht(tekst::ExportWeggelaten::NietToegestaan))) << gemeld[0].toStdString();
    EXPECT_TRUE(ControleerDocument(DocumentVan(p), bestand, uitwisseling::Soort::Intern, p.sel.HuidigJaar))
        << o.neemMeldingen().join(u'\n').toStdString();
}

} // namespace club::test

namespace club::test {

namespace {

// A match of round `ronde` of poule `poule` as the team results entry stores it: both teams' rows.
void Wedstrijd(ClubBouwer& b, int poule, int ronde, int thuis, int uit, double thuisPunten, double uitPunten)
{
    b.teamUitslag({.TeamNummer = thuis, .Ronde = ronde, .Poule = poule, .Tegenstander = uit, .Lokatie = QStringLiteral("T"),
                   .Score = thuisPunten > uitPunten ? 2 : 0, .BordPunten = thuisPunten})
        .teamUitslag({.TeamNummer = uit, .Ronde = ronde, .Poule = poule, .Tegenstander = thuis, .Lokatie = QStringLiteral("U"),
                      .Score = thuisPunten > uitPunten ? 0 : 2, .BordPunten = uitPunten});
}

// TweeTeams with poule 2 at 6 boards; club team 1 (poule 1) has board results on boards 1 to 7 of
// round 1; federation teams 21 and 24 (poule 1), 22 and 23 (poule 2), with a team result of 7.5 board
// points in poule 1 and of 5.5 in poule 2.
void TeamsMetUitslagen(AlgemeenOmgeving& o)
{
    Programma& p = *o.p;
    TweeTeams(p);
    p.Poulegegevens.Gegevens[2].AantalBordenPerTeam = 6;
    ASSERT_TRUE(p.Poulegegevens.Write(p.db, p.sel, 2, 2));
    ClubBouwer(p.db, p.sel.HuidigJaar).samen([](ClubBouwer& b) {
        b.spelers(7).bondsTeam(21, QStringLiteral("Eerste"), 1).bondsTeam(22, QStringLiteral("Tweede"), 2)
            .bondsTeam(23, QStringLiteral("Derde"), 2).bondsTeam(24, QStringLiteral("Vierde"), 1);
        for (int bord = 1; bord <= 7; ++bord)
            b.bordUitslag({.Team = 1, .Ronde = 1, .Bord = bord, .LidNummer = bord, .Score = 1, .Kleur = QStringLiteral("W")});
        Wedstrijd(b, 1, 1, 21, 24, 7.5, 0.5);
        Wedstrijd(b, 2, 1, 22, 23, 5.5, 0.5);
    });
}

} // namespace

// The federation page keeps room for the results stored: a club team goes to no poule with fewer
// boards than its board results use, nor with fewer teams than the rounds of its board results need (a
// double round robin), and a poule's boards times a board's most points (the highest game points, at least
// 1) stay at or above the board points of each of its team results. Nothing is stored on a refusal.
TEST(JaargegPaginas, TheFederationPageKeepsRoomForTheResults)
{
    struct Geval {
        const char* naam;
        std::function<void(Programma&)> voor;
        std::function<void(BondsPagina&)> wijzig;
        std::optional<tekst::Bericht> bericht; // none: stored
        QStringList waarden = {};              // what the message names
    };
    const auto borden = [](int poule, const char* n) {
        return [=](BondsPagina& b) { Zet(b.poules[poule - 1].Tekst<&TPoulegegRij::AantalBordenPerTeam>(), n); };
    };
    const auto winst = [](const char* n) {
        return [=](BondsPagina& b) { Zet(b.seizoen.Tekst<&TJaargeg::PuntenWinstExtSpeler>(), n); };
    };
    const auto teams = [](int poule, const char* n) {
        return [=](BondsPagina& b) { Zet(b.poules[poule - 1].Tekst<&TPoulegegRij::AantalTeamsInPoule>(), n); };
    };
    const auto rondeVijf = [](Programma& p) {
        ClubBouwer(p.db, p.sel.HuidigJaar).bordUitslag({.Team = 1, .Ronde = 5, .Bord = 1, .LidNummer = 1, .Score = 1, .Kleur = QStringLiteral("W")});
    };
    const auto tweeVoorWinst = [](Programma& p) {
        p.Jaargegevens.PuntenWinstExtSpeler = 2;
        ASSERT_TRUE(p.Jaargegevens.Write(p.db, p.sel));
        ClubBouwer b(p.db, p.sel.HuidigJaar);
        Wedstrijd(b, 1, 2, 21, 24, 9.5, 6.5);
    };
    const std::vector<Geval> gevallen{
        {"club team 1 to a poule of 6 boards", {}, [](BondsPagina& b) { b.teamPoule[0] = 2; }, tekst::JaarGeg::ClubteamBordenTeKlein,
         {"1", "7", "2", "6"}},
        {"club team 2 to a poule of 8 boards", {}, [](BondsPagina& b) { b.teamPoule[1] = 1; }, {}},
        {"poule 2 at 5 boards", {}, borden(2, "5"), tekst::JaarGeg::PouleBordpuntenTeHoog, {"2", "5,5", "5", "1"}},
        {"poule 2 at 7 boards", {}, borden(2, "7"), {}},
        {"a win worth 1 instead of 2", tweeVoorWinst, winst("1"), tekst::JaarGeg::PouleBordpuntenTeHoog, {"1", "9,5", "8", "1"}},
        {"a win worth 1.5 instead of 2", tweeVoorWinst, winst("1,5"), {}},
        {"poule 1 at 2 teams after round 5", rondeVijf, teams(1, "2"), tekst::JaarGeg::ClubteamRondenTeVeel, {"1", "5", "1", "2", "2"}},
        {"poule 1 at 3 teams after round 5", rondeVijf, teams(1, "3"), {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        TeamsMetUitslagen(o);
        if (g.voor)
            g.voor(p);
        const TJaargeg jaar = OpgeslagenJaar(p);
        TPoulegeg poules;
        TClubTeamGeg teams;
        ASSERT_TRUE(poules.Read(p.db, p.sel, 2));
        ASSERT_TRUE(teams.Read(p.db, p.sel, 2));
        BondsPagina b = LaadBondsPagina(SeizoenOmgevingVan(p));
        g.wijzig(b);
        EXPECT_EQ(SlaBondscompetitiegegevensOp(SeizoenOmgevingVan(p), p.sel, b).gelukt, !g.bericht);
        if (!g.bericht) {
            EXPECT_TRUE(o.neemMeldingen().isEmpty());
            continue;
        }
        QString verwacht = p.Bericht(*g.bericht);
        for (const QString& w : g.waarden)
            verwacht = verwacht.arg(w);
        EXPECT_EQ(o.neemMeldingen(), QStringList{verwacht});
        TPoulegeg poulesNa;
        TClubTeamGeg teamsNa;
        ASSERT_TRUE(poulesNa.Read(p.db, p.sel, 2));
        ASSERT_TRUE(teamsNa.Read(p.db, p.sel, 2));
        EXPECT_EQ(OpgeslagenJaar(p), jaar);
        EXPECT_EQ(poulesNa, poules);
        EXPECT_EQ(teamsNa, teams);
    }
}

// The external document after the refused move of a club team reads back; the move stored as the
// refusal kept it out is what the import would refuse (a board beyond its poule's boards).
TEST(JaargegPaginas, TheExternalDocumentAfterARefusedMoveReadsBack)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    TeamsMetUitslagen(o);
    BondsPagina b = LaadBondsPagina(SeizoenOmgevingVan(p));
    b.teamPoule[0] = 2;
    ASSERT_FALSE(SlaBondscompetitiegegevensOp(SeizoenOmgevingVan(p), p.sel, b).gelukt);
    o.neemMeldingen();
    const QString bestand = o.dir.filePath(QStringLiteral("Extern24.exp"));
    ASSERT_TRUE(ExporteerExtern(DocumentVan(p), bestand));
    EXPECT_TRUE(ControleerDocument(DocumentVan(p), bestand, uitwisseling::Soort::Extern, p.sel.HuidigJaar))
        << o.neemMeldingen().join(u'\n').toStdString();

    p.ClubTeamGegevens.Gegevens[1].Poule = 2;
    ASSERT_TRUE(p.ClubTeamGegevens.Write(p.db, p.sel, 2, 1));
    ASSERT_TRUE(ExporteerExtern(DocumentVan(p), bestand));
    EXPECT_FALSE(ControleerDocument(DocumentVan(p), bestand, uitwisseling::Soort::Extern, p.sel.HuidigJaar));
    EXPECT_EQ(o.neemMeldingen().size(), 1);
}

} // namespace club::test
