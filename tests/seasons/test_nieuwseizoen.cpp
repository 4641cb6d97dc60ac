// A new season made from the current one: members who continue, their competitions and start
// values, the books brought forward, the repeating payment agenda, and a failure midway that
// leaves the database as it was.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "program/shell/seizoenstart.h"

#include "competition/standings/competitiewaarden.h"
#include "seasons/nieuwseizoen.h"
#include "seasons/seizoenbeheer.h"
#include "seizoentest.h"

#include <algorithm>
#include <array>
#include <optional>
#include <gtest/gtest.h>

namespace club::test {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }
QVariant Bedrag(int euro) { return QVariant::fromValue(db::Currency::fromWhole(euro)); }

struct NieuwSeizoen : ::testing::Test {
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    db::Database& db = p.db;
    int oud = 0, nieuw = 0;
    std::optional<ClubBouwer> club;

    NieuwSeizoen()
    {
        o.zetAlgemeen([](TAlgemeen& a) { a.Ledenregistratie = true; });
        o.voegCompetitieToe(L("Rapid"), true);
        oud = p.sel.HuidigJaar;
        nieuw = oud + 1;
        club.emplace(db, oud);
        TGroepgegRij& keizer = p.Competitiegegevens.Gegevens[1];
        keizer.HoogsteWaarde = 100;
        keizer.WaardeVerschil = 2;

        Lid(5, 50, 0, false, true, true);
        Lid(6, 60, 0, false, true, false);
        Lid(7, 70, 0, true, true, false);    // left this season
        Lid(10005, 80, 1, false, true, false); // a tournament player
        Speler(5, 1, true);
        Speler(5, 2, false);
        Speler(6, 1, true);
        Speler(6, 2, true);
        Stand(5, 1, {{L("RangNummerIntern"), 1}, {L("AantalIntPartijen"), 18}, {L("Toernooiprestatie"), 1900},
                     {L("Rating"), 1800}, {L("TotaalPunten"), 6.5}, {L("AantalOneven"), 2}, {L("WaardePunten"), 10.5},
                     {L("Percentage"), 62.5}, {L("RatingRangNummer"), 4}});
        Stand(6, 2, {{L("RangNummerIntern"), 3}, {L("AantalIntPartijen"), 20}, {L("Toernooiprestatie"), 1700},
                     {L("Rating"), 1650}, {L("TotaalPunten"), 7.5}});
        db.insertRow(L("LedenExt"), {{L("LidNummer"), 5}, {L("Jaar"), oud}, {L("TeamBond"), 2}, {L("TeamClub"), 3}});
        db.insertRow(L("LedenFin"), {{L("Lidnummer"), 5}, {L("Jaar"), oud}, {L("SoortKontributie"), 1}, {L("Kontributie"), Bedrag(50)}});
        club->lidmaatschap(70, QDate(2001, 9, 1), QDate(2005, 6, 30))
            .lidmaatschap(70, QDate(2010, 9, 1))
            .lidmaatschap(60, QDate(2012, 9, 1))
            .afwReden(2, 1, L("Ziek"), {{L("Punten"), 0.5}});
        db.insertRow(L("CyclusGeg"), {{L("Jaar"), oud}, {L("Groep"), 1}, {L("Cyclus"), 1}, {L("CyclusNaam"), L("Herfst")}});

        // The books: a day book, a bank account, the equity account and an income statement account, in place
        // of those of a new installation.
        for (const char* tabel : {"Dagboek", "Rekening", "Boeking", "Relaties", "Betalingsagenda"})
            db.exec(L("DELETE FROM %1").arg(L(tabel)));
        db.insertRow(L("Dagboek"), {{L("Dagboeknummer"), 1}, {L("Jaar"), oud}, {L("Omschrijving"), L("Bank")},
                                    {L("Laatstingevoerdeboekstuk"), 12}, {L("Laatstingevoerdeafschrift"), 4}});
        Rekening(1000, 0, 1, 100);
        Rekening(2000, 0, 2, 500);
        Rekening(8000, 1, 0, 0);
        Boeking(1, 1000, 30, 0);
        Boeking(2, 1000, 0, 10);
        Boeking(3, 8000, 0, 99);
        // Relations: a member debtor each for a continuing member and one who left, a creditor
        // and another debtor.
        Relatie(2, 0, 0, 5);
        Relatie(9, 0, 0, 7);
        Relatie(3, 1, 0, 0, L("Drukkerij"));
        Relatie(4, 0, 1, 0, L("Gemeente"));
        // The agenda: a series for the creditor (one item dated 29 February), a yearly item of a
        // continuing member, a one-time item, and one of a member who left.
        Agenda(1, 3, 2, 1, QDate(2024, 2, 29));
        Agenda(5, 3, 2, 1, QDate(2024, 3, 31));
        Agenda(2, 2, 1, 2, QDate(2024, 9, 1));
        Agenda(3, 4, 0, 3, QDate(2024, 9, 1));
        Agenda(4, 9, 1, 4, QDate(2024, 9, 1));
    }

    void Lid(int nr, int speler, int type, bool opgezegd, bool intern, bool extern_)
    {
        club->lid({.lidnr = nr, .spelernummer = speler, .typeLid = type, .soortLid = 1, .speeltIntern = intern,
                   .speeltExtern = extern_, .opgezegd = opgezegd});
    }
    void Speler(int nr, int groep, bool speelt)
    {
        club->deelnemer({.lidnr = nr, .groep = groep, .speelt = speelt, .volgnummer = 40 + nr, .subgroep = L("A")});
    }
    void Stand(int nr, int groep, db::Values waarden)
    {
        club->stand({.lidnr = nr, .groep = groep, .overige = std::move(waarden)});
    }
    void Rekening(int nr, int soort, int verdichting, int start)
    {
        db.insertRow(L("Rekening"), {{L("Rekeningnummer"), nr}, {L("Jaar"), oud}, {L("Soort"), soort},
                                     {L("Verdichting"), verdichting}, {L("Startbedrag"), Bedrag(start)}});
    }
    void Boeking(int regel, int rekening, int debet, int credit)
    {
        db.insertRow(L("Boeking"), {{L("Dagboeknummer"), 1}, {L("Jaar"), oud}, {L("Boekstuknummer"), 1}, {L("Regelnummer"), regel},
                                    {L("Rekeningnummer"), rekening}, {L("Debet"), Bedrag(debet)}, {L("Credit"), Bedrag(credit)}});
    }
    void Relatie(int nr, int soort, int debiteur, int lid, const QString& naam = {})
    {
        db.insertRow(L("Relaties"), {{L("Relatienummer"), nr}, {L("SoortRelatie"), soort}, {L("SoortDebiteur"), debiteur},
                                     {L("Lidnummer"), lid}, {L("Jaar"), oud}, {L("Naam"), naam}});
    }
    void Agenda(int volg, int relatie, int frequentie, int oorsprong, const QDate& datum)
    {
        db.insertRow(L("Betalingsagenda"), {{L("Jaar"), oud}, {L("Volgnummer"), volg}, {L("Rekeningnummer"), 1000},
                                            {L("Relatienummer"), relatie}, {L("Frequentie"), frequentie},
                                            {L("OorsprongVolgnr"), oorsprong}, {L("Invoerdatum"), datum},
                                            {L("Dagboeknummer"), 1}, {L("Boekstuknummer"), 7}});
    }
    db::Row Rij(const char* tabel, const db::Values& sleutel)
    {
        const auto r = db.findRow(L(tabel), sleutel);
        EXPECT_TRUE(r) << tabel;
        return r ? *r : db::Row();
    }
};

} // namespace

TEST_F(NieuwSeizoen, EntryIsChecked)
{
    EXPECT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(p), nieuw), NieuwSeizoenKeuze::Goed);
    EXPECT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(p), oud), NieuwSeizoenKeuze::Huidig);
    EXPECT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(p), std::nullopt), NieuwSeizoenKeuze::GeenJaar);
    EXPECT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(p), 1979), NieuwSeizoenKeuze::BuitenBereik);
    EXPECT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(p), 2101), NieuwSeizoenKeuze::BuitenBereik);
    EXPECT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(p), 1980), NieuwSeizoenKeuze::Goed);
    MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, o.d, nieuw);
    EXPECT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(p), nieuw), NieuwSeizoenKeuze::Bestaat);
}

TEST_F(NieuwSeizoen, ContinuingMembersCarryTheirCompetitionsTeamsAndContributions)
{
    const Selectie sel = p.sel;
    const TCompetitiegeg comps = p.Competitiegegevens;
    MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, o.d, nieuw);
    EXPECT_EQ(p.sel.HuidigJaar, oud);
    EXPECT_EQ(p.Competitiegegevens, comps);
    EXPECT_EQ(p.sel.HuidigeGroep, sel.HuidigeGroep);

    // Members 5 and 6 continue under the numbers after the highest club member number handed out (7: the
    // tournament player's number lies above the club members'); the member who left and the tournament player
    // stay behind.
    EXPECT_EQ(db.count(L("Leden"), {{L("Jaar"), nieuw}}), 2);
    const db::Row a = Rij("Leden", {{L("Spelernummer"), 50}, {L("Jaar"), nieuw}});
    const db::Row b = Rij("Leden", {{L("Spelernummer"), 60}, {L("Jaar"), nieuw}});
    EXPECT_EQ(a.getInt(L("LidNummer")), 8);
    EXPECT_EQ(b.getInt(L("LidNummer")), 9);
    EXPECT_TRUE(a.getBool(L("SpeeltExtern")));

    // Competition 1 (sequence numbers 1, 2): 5 from his standings (18 games: his performance),
    // 6 without standings (the edition's start rating, no start value).
    const db::Row a1 = Rij("LedenGrp", {{L("LidNummer"), 8}, {L("Groep"), 1}});
    EXPECT_EQ(a1.getInt(L("Jaar")), nieuw);
    EXPECT_EQ(a1.getInt(L("StartRating")), 1900);
    EXPECT_EQ(a1.getInt(L("StartWaarde")), 100);
    EXPECT_EQ(a1.getInt(L("BeginPuntenBeunder")), 6); // 6.5 to the even neighbour
    EXPECT_EQ(a1.getInt(L("AantalOnevenVorigSeizoen")), 2);
    EXPECT_EQ(a1.getInt(L("LidVolgnummer")), 1);
    EXPECT_EQ(a1.getString(L("Subgroep")), L("A"));
    const db::Row b1 = Rij("LedenGrp", {{L("LidNummer"), 9}, {L("Groep"), 1}});
    EXPECT_EQ(b1.getInt(L("StartRating")), StandaardStartRating(Omgeving::Van(p)));
    EXPECT_EQ(b1.getInt(L("StartWaarde")), 0);
    EXPECT_EQ(b1.getInt(L("LidVolgnummer")), 2);
    // Competition 2: 5 did not play there; 6 did, 20 games but not competition 1: his rating.
    EXPECT_FALSE(db.exists(L("LedenGrp"), {{L("LidNummer"), 8}, {L("Groep"), 2}}));
    const db::Row b2 = Rij("LedenGrp", {{L("LidNummer"), 9}, {L("Groep"), 2}});
    EXPECT_EQ(b2.getInt(L("StartRating")), 1650);
    EXPECT_EQ(b2.getInt(L("LidVolgnummer")), 1);
    EXPECT_EQ(b2.getInt(L("BeginPuntenBeunder")), 8); // 7.5 to the even neighbour
    const db::Row stand = Rij("Afgelint", {{L("Lidnummer"), 8}, {L("Groep"), 1}});
    EXPECT_EQ(stand.getDouble(L("WaardePunten")), 10);
    EXPECT_EQ(stand.getDouble(L("Percentage")), 62);
    EXPECT_EQ(stand.getInt(L("RangNummerIndelen")), 1);
    EXPECT_EQ(stand.getInt(L("RatingRangNummer")), 4);

    EXPECT_EQ(Rij("LedenExt", {{L("LidNummer"), 8}}).getInt(L("TeamClub")), 3);
    EXPECT_FALSE(db.exists(L("LedenExt"), {{L("LidNummer"), 9}}));
    EXPECT_EQ(Rij("LedenFin", {{L("Lidnummer"), 8}}).getCurrency(L("Kontributie")), db::Currency::fromWhole(50));
    EXPECT_TRUE(db.exists(L("LedenFin"), {{L("Lidnummer"), 9}, {L("Jaar"), nieuw}}));
    EXPECT_TRUE(db.exists(L("Relaties"), {{L("Lidnummer"), 8}, {L("Jaar"), nieuw}, {L("SoortRelatie"), 0}}));

    // The member who left: his open period ends today, a closed one and another member's stay.
    EXPECT_EQ(Rij("Lidmschp", {{L("Spelernummer"), 70}, {L("Begindatum"), QDate(2010, 9, 1)}}).getDate(L("Einddatum")), p.Vandaag);
    EXPECT_EQ(Rij("Lidmschp", {{L("Spelernummer"), 70}, {L("Begindatum"), QDate(2001, 9, 1)}}).getDate(L("Einddatum")),
              QDate(2005, 6, 30));
    EXPECT_FALSE(Rij("Lidmschp", {{L("Spelernummer"), 60}}).getDate(L("Einddatum")).isValid());

    // Settings, absence reasons and cycle names of the season; every competition to recalculate.
    EXPECT_TRUE(SeizoenBestaat(db, nieuw));
    EXPECT_EQ(db.count(L("Groepgeg"), {{L("Jaar"), nieuw}, {L("Sorteren"), true}}), 2);
    EXPECT_EQ(Rij("AfwReden", {{L("Jaar"), nieuw}, {L("Groep"), 2}, {L("RedenNr"), 1}}).getDouble(L("Punten")), 0.5);
    EXPECT_EQ(Rij("CyclusGeg", {{L("Jaar"), nieuw}, {L("Groep"), 1}}).getString(L("CyclusNaam")), L("Herfst"));
}

// Each continuing member takes his own contribution row along, kind and amount, in the order the members go; one
// without a row gets kind 0 and nothing, whatever the default of his kind of member. His federation teams go the
// same way, team 0 without a row. A row that names another season is still his.
TEST_F(NieuwSeizoen, EveryContinuingMemberTakesHisOwnContributionAndTeamsAlong)
{
    club->lid({.lidnr = 11, .spelernummer = 110, .typeLid = 0, .soortLid = int(SoortLid::Senior), .speeltExtern = true});
    club->lid({.lidnr = 12, .spelernummer = 120, .typeLid = 0, .soortLid = int(SoortLid::Senior), .speeltExtern = true});
    club->lid({.lidnr = 13, .spelernummer = 130, .typeLid = 0, .soortLid = int(SoortLid::Jeugd), .speeltIntern = false});
    db.insertRow(L("LedenFin"), {{L("Lidnummer"), 11}, {L("Jaar"), oud - 1}, {L("SoortKontributie"), 2},
                                 {L("Kontributie"), QVariant::fromValue(db::Currency::fromUnits(375 * db::Currency::Scale / 10))}});
    db.insertRow(L("LedenFin"), {{L("Lidnummer"), 13}, {L("Jaar"), oud}, {L("SoortKontributie"), 0}, {L("Kontributie"), Bedrag(0)}});
    db.insertRow(L("LedenExt"), {{L("LidNummer"), 11}, {L("Jaar"), oud - 1}, {L("TeamBond"), 4}, {L("TeamClub"), 6}});
    // The rows of the member who left are not taken along.
    db.insertRow(L("LedenFin"), {{L("Lidnummer"), 7}, {L("Jaar"), oud}, {L("SoortKontributie"), 3}, {L("Kontributie"), Bedrag(9)}});
    db.insertRow(L("LedenExt"), {{L("LidNummer"), 7}, {L("Jaar"), oud}, {L("TeamBond"), 8}, {L("TeamClub"), 9}});
    MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, o.d, nieuw);

    struct Verwacht {
        int speler;
        int soort;
        db::Currency bedrag;
    };
    const std::vector<Verwacht> verwacht{{50, 1, db::Currency::fromWhole(50)},
                                         {60, 0, db::Currency()},
                                         {110, 2, db::Currency::fromUnits(375 * db::Currency::Scale / 10)},
                                         {120, 0, db::Currency()},
                                         {130, 0, db::Currency()}};
    const std::vector<db::Row> rijen =
        db.query(L("SELECT l.Spelernummer, f.Jaar, f.SoortKontributie, f.Kontributie, typeof(f.Kontributie) AS T, "
                   "typeof(f.SoortKontributie) AS TS FROM LedenFin f JOIN Leden l ON l.LidNummer = f.Lidnummer "
                   "WHERE l.Jaar = %1 ORDER BY f.rowid").arg(nieuw))
            .all();
    ASSERT_EQ(rijen.size(), verwacht.size());
    for (size_t i = 0; i < rijen.size(); ++i) {
        SCOPED_TRACE(verwacht[i].speler);
        EXPECT_EQ(rijen[i].getInt(L("Spelernummer")), verwacht[i].speler);
        EXPECT_EQ(rijen[i].getInt(L("Jaar")), nieuw);
        EXPECT_EQ(rijen[i].getInt(L("SoortKontributie")), verwacht[i].soort);
        EXPECT_EQ(rijen[i].getCurrency(L("Kontributie")), verwacht[i].bedrag);
        EXPECT_EQ(rijen[i].getString(L("T")), L("integer"));
        EXPECT_EQ(rijen[i].getString(L("TS")), L("integer"));
    }
    EXPECT_EQ(db.count(L("LedenFin"), {{L("Jaar"), nieuw}}), int(verwacht.size()));

    const std::vector<std::array<int, 3>> teams{{50, 2, 3}, {110, 4, 6}, {120, 0, 0}};
    const std::vector<db::Row> ext =
        db.query(L("SELECT l.Spelernummer, e.Jaar, e.TeamBond, e.TeamClub FROM LedenExt e JOIN Leden l ON l.LidNummer = e.LidNummer "
                   "WHERE l.Jaar = %1 ORDER BY e.rowid").arg(nieuw))
            .all();
    ASSERT_EQ(ext.size(), teams.size());
    for (size_t i = 0; i < ext.size(); ++i) {
        SCOPED_TRACE(teams[i][0]);
        EXPECT_EQ(ext[i].getInt(L("Spelernummer")), teams[i][0]);
        EXPECT_EQ(ext[i].getInt(L("Jaar")), nieuw);
        EXPECT_EQ(ext[i].getInt(L("TeamBond")), teams[i][1]);
        EXPECT_EQ(ext[i].getInt(L("TeamClub")), teams[i][2]);
    }
}

// The new season copies the settings of competitions, poules and club teams, but not what belongs to the
// season they come from: its rounds, the captains and the federation teams. The loaded season keeps them.
TEST_F(NieuwSeizoen, TheSettingsStartWithoutTheRoundsCaptainsAndTeamsOfTheOldSeason)
{
    TGroepgegRij& c = p.Competitiegegevens.Gegevens[1];
    c.LaatstIngevoerdeRonde = 7;
    c.LaatstIngedeeldeRonde = 8;
    c.LaatsteRondeNaarKNSB = 6;
    c.MaxAantalRonden = 11;
    TPoulegegRij& q = p.Poulegegevens.Gegevens[1];
    q.LaatstIngevoerdeTeamRonde = 3;
    q.LaatstIngedeeldeTeamRonde = 4;
    q.AantalBordenPerTeam = 6;
    p.ClubTeamGegevens.Gegevens[1] = {1, 5, 6, 2, 21};
    const TClubTeamGeg teams = p.ClubTeamGegevens;
    MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, o.d, nieuw);
    EXPECT_EQ(p.ClubTeamGegevens, teams);
    const db::Row g = Rij("Groepgeg", {{L("Jaar"), nieuw}, {L("Groep"), 1}});
    EXPECT_EQ(g.getInt(L("LaatstIngevoerdeRonde")), 0);
    EXPECT_EQ(g.getInt(L("LaatstIngedeeldeRonde")), 0);
    EXPECT_EQ(g.getInt(L("LaatsteRondeNaarKNSB")), 0);
    EXPECT_EQ(g.getInt(L("MaxAantalRonden")), 11);
    const db::Row poule = Rij("Poulegeg", {{L("Jaar"), nieuw}, {L("Poule"), 1}});
    EXPECT_EQ(poule.getInt(L("LaatstIngevoerdeTeamRonde")), 0);
    EXPECT_EQ(poule.getInt(L("LaatstIngedeeldeTeamRonde")), 0);
    EXPECT_EQ(poule.getInt(L("AantalBordenPerTeam")), 6);
    const db::Row team = Rij("ClubTeam", {{L("Jaar"), nieuw}, {L("Team"), 1}});
    EXPECT_EQ(team.getInt(L("LaatstIngevoerdeBordRonde")), 0);
    EXPECT_EQ(team.getInt(L("TeamLeider")), 0);
    EXPECT_EQ(team.getInt(L("ClubTeamNummer")), 0);
    EXPECT_EQ(team.getInt(L("SorterenBordSpelers")), 2);
}

TEST_F(NieuwSeizoen, WithoutTheRegisterMembersGetProvisionalNumbersNeverAReason)
{
    // An external game valued per team and board holds the negated reason in the opponent column,
    // a pairing line the same; neither is a member number.
    o.zetAlgemeen([](TAlgemeen& a) { a.Ledenregistratie = false; });
    club->uitslag({.lidnr = 5, .ronde = 1, .soort = WedstrijdType::Extern, .tegenstander = -10004})
        .indeling(1, 2, 1, 6, -10005, WedstrijdType::Extern);
    struct Geval {
        const char* naam;
        std::vector<int> voorlopig; // provisional members of the season who continue
        std::vector<int> verwacht;  // the new numbers, in the order of the old ones
    };
    const Geval gevallen[] = {
        {"only positive numbers", {}, {-1, -2}},
        {"provisional numbers down to -3", {-3, -1}, {-4, -5, -6, -7}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        for (int nr : g.voorlopig)
            Lid(nr, 100 - nr, 0, false, false, false);
        MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, o.d, nieuw);
        std::vector<int> nummers;
        db::Query q = db.query(L("SELECT LidNummer FROM Leden WHERE Jaar = %1 ORDER BY Spelernummer").arg(nieuw));
        for (const db::Row& r : q.all())
            nummers.push_back(r.getInt(L("LidNummer")));
        std::sort(nummers.rbegin(), nummers.rend());
        EXPECT_EQ(nummers, g.verwacht);
        VerwijderSeizoen(db, nieuw);
        for (int nr : g.voorlopig)
            db.deleteRows(L("Leden"), {{L("LidNummer"), nr}});
    }
}

// The main window's question of a competition's highest value, recorded with the season it shows and
// whether a transaction was open while the user was asked; it answers `waarde` (none: closed).
class HoogsteWaardeDiensten : public AlgemeenDiensten {
public:
    Programma* p = nullptr;
    std::optional<int> waarde;
    QStringList gevraagd;
    std::optional<int> VraagHoogsteWaarde(int groep, int aantalSpelers) override
    {
        gevraagd << QStringLiteral("%1/%2: %3 players%4")
                        .arg(p->sel.HuidigJaar)
                        .arg(groep)
                        .arg(aantalSpelers)
                        .arg(p->db.inTransaction() ? L(", in a transaction") : QString());
        return waarde;
    }
    // The test that stores its answer at once would wait inside the new season's transaction.
    bool TestHoogsteWaarde(int groep) override
    {
        ADD_FAILURE() << "highest value of competition " << groep << " tested while the new season is written";
        return false;
    }
};

// Competition 1 a Keizer competition whose highest value 2 leaves no room for its 2 players (steps of 2),
// competition 2 a Keizer competition without a step between its values.
struct NieuwSeizoenKeizer : NieuwSeizoen {
    HoogsteWaardeDiensten d;
    TCompetitiegeg comps;

    NieuwSeizoenKeizer()
    {
        TGroepgegRij& keizer = p.Competitiegegevens.Gegevens[1];
        keizer.PuntenSysteem = int(PuntenSysteem::Keizer);
        keizer.HoogsteWaarde = 2;
        keizer.StartWaardeOp = standings::OpStartwaarde;
        keizer.LaatstIngevoerdeRonde = 7;
        TGroepgegRij& rapid = p.Competitiegegevens.Gegevens[2];
        rapid.PuntenSysteem = int(PuntenSysteem::Keizer);
        rapid.WaardeVerschil = 0;
        comps = p.Competitiegegevens;
        d.p = &p;
    }

    // The new season made with the question answered `waarde`: asked once, for competition 1, with the
    // new season current and no transaction open; competition 2 is warned of. The current season is
    // untouched.
    void Maak(std::optional<int> waarde)
    {
        const auto oudeRijen = [&] { return Inhoud(db, L("Groepgeg")).filter(QStringLiteral("%1|").arg(oud)); };
        const QStringList oudeGroepen = oudeRijen();
        d.waarde = waarde;
        MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, d, nieuw);
        EXPECT_EQ(d.gevraagd, QStringList{QStringLiteral("%1/1: 2 players").arg(nieuw)});
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::Hoofdvenster::HoogsteWaardeTeLaag) + L(" 2"));
        EXPECT_FALSE(db.inTransaction());
        EXPECT_EQ(oudeRijen(), oudeGroepen);
        EXPECT_EQ(p.sel.HuidigJaar, oud);
        EXPECT_EQ(p.Competitiegegevens, comps);
    }
    int Hoogste() { return Rij("Groepgeg", {{L("Jaar"), nieuw}, {L("Groep"), 1}}).getInt(L("HoogsteWaarde")); }
    // The start value of the winner of competition 1, carried as new member 8.
    int StartWaardeWinnaar() { return Rij("LedenGrp", {{L("LidNummer"), 8}, {L("Groep"), 1}}).getInt(L("StartWaarde")); }
};

// The value given is stored in the new season's run, which makes the start values from it.
TEST_F(NieuwSeizoenKeizer, TheHighestValueIsAskedBeforeTheRunAndItsAnswerStored)
{
    Maak(10);
    EXPECT_EQ(Hoogste(), 10);
    EXPECT_EQ(StartWaardeWinnaar(), 10);
}

// Closed without a value, the run goes on with the highest value it had.
TEST_F(NieuwSeizoenKeizer, AHighestValueNotGivenLeavesTheCompetitionAsItWas)
{
    Maak(std::nullopt);
    EXPECT_EQ(Hoogste(), 2);
    EXPECT_EQ(StartWaardeWinnaar(), 2);
}

// A failure after the question leaves the database as it was, the value given too.
TEST_F(NieuwSeizoenKeizer, AFailureAfterTheAnswerStoresNothing)
{
    db.exec(L("CREATE TRIGGER storing BEFORE INSERT ON Betalingsagenda BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const auto voor = AlleInhoud(db);
    d.waarde = 10;
    EXPECT_THROW(MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, d, nieuw), db::DbError);
    EXPECT_EQ(d.gevraagd.size(), 1);
    EXPECT_EQ(AlleInhoud(db), voor);
    EXPECT_EQ(p.Competitiegegevens, comps);
}

// A member number is handed out once over all seasons: the numbers of a season deleted before the new one is made
// (here an earlier season whose members were numbered up to 12, beyond the current season's), which another
// installation may still hold, are handed out to no member of the new season.
TEST_F(NieuwSeizoen, TheNumbersOfADeletedSeasonAreNotHandedOutAgain)
{
    ClubBouwer eerder(db, oud - 1);
    eerder.seizoen().lid({.lidnr = 1, .spelernummer = 50}).lid({.lidnr = 12, .spelernummer = 60});
    VerwijderSeizoen(db, oud - 1);
    ASSERT_FALSE(db.exists(L("Leden"), {{L("LidNummer"), 12}}));
    MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, o.d, nieuw);
    QStringList nummers;
    for (const db::Row& r : db.query(L("SELECT LidNummer FROM Leden WHERE Jaar = %1 ORDER BY LidNummer").arg(nieuw)).all())
        nummers << QString::number(r.getInt(L("LidNummer")));
    EXPECT_EQ(nummers, QStringList({L("13"), L("14")}));
}

TEST_F(NieuwSeizoen, BooksAreBroughtForwardAndTheAgendaFollowsItsRelations)
{
    MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, o.d, nieuw);
    const db::Row dagboek = Rij("Dagboek", {{L("Dagboeknummer"), 1}, {L("Jaar"), nieuw}});
    EXPECT_EQ(dagboek.getString(L("Omschrijving")), L("Bank"));
    EXPECT_EQ(dagboek.getInt(L("Laatstingevoerdeboekstuk")), 0);
    EXPECT_EQ(dagboek.getInt(L("Laatstingevoerdeafschrift")), 0);

    auto start = [&](int nr) { return Rij("Rekening", {{L("Rekeningnummer"), nr}, {L("Jaar"), nieuw}}).getCurrency(L("Startbedrag")); };
    EXPECT_EQ(start(1000), db::Currency::fromWhole(80));  // 100 credit, 30 debit, 10 credit
    EXPECT_EQ(start(2000), db::Currency::fromWhole(520)); // the year's result of 20 added to equity
    EXPECT_EQ(start(8000), db::Currency());               // an income statement account starts empty
    EXPECT_EQ(db.count(L("Boeking"), {{L("Jaar"), nieuw}}), 0);

    // The creditor and the other debtor under new numbers, after the members' relations.
    const db::Row drukkerij = Rij("Relaties", {{L("Naam"), L("Drukkerij")}, {L("Jaar"), nieuw}});
    EXPECT_GT(drukkerij.getInt(L("Relatienummer")), 9);
    EXPECT_EQ(drukkerij.getInt(L("SoortRelatie")), 1);
    EXPECT_TRUE(db.exists(L("Relaties"), {{L("Naam"), L("Gemeente")}, {L("Jaar"), nieuw}, {L("SoortDebiteur"), 1}}));
    EXPECT_FALSE(db.exists(L("Relaties"), {{L("Lidnummer"), 7}, {L("Jaar"), nieuw}}));

    // The series of the creditor (29 February becomes 28 February) with its origin renumbered, the
    // member's item pointed at his new relation; the one-time item and the one of the member who
    // left stay behind.
    QStringList agenda;
    db::Query q = db.query(L("SELECT * FROM Betalingsagenda WHERE Jaar = %1 ORDER BY Volgnummer").arg(nieuw));
    for (const db::Row& r : q.all())
        agenda << QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(r.getInt(L("Volgnummer")))
                      .arg(r.getInt(L("Relatienummer")))
                      .arg(r.getDate(L("Invoerdatum")).toString(Qt::ISODate))
                      .arg(r.getInt(L("OorsprongVolgnr")))
                      .arg(r.getInt(L("Dagboeknummer")))
                      .arg(r.getInt(L("Boekstuknummer")));
    const int creditor = drukkerij.getInt(L("Relatienummer"));
    const int lid = Rij("Relaties", {{L("Lidnummer"), 8}, {L("Jaar"), nieuw}}).getInt(L("Relatienummer"));
    EXPECT_EQ(agenda, QStringList({QStringLiteral("1 %1 2025-02-28 1 0 0").arg(creditor),
                                   QStringLiteral("2 %1 2025-03-31 1 0 0").arg(creditor),
                                   QStringLiteral("3 %1 2025-09-01 3 0 0").arg(lid)}));
}

TEST_F(NieuwSeizoen, AFailureInTheLastStepLeavesTheDatabaseAsItWas)
{
    db.exec(L("CREATE TRIGGER storing BEFORE INSERT ON Betalingsagenda BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const auto voor = AlleInhoud(db);
    const Selectie sel = p.sel;
    const TJaargeg jaar = p.Jaargegevens;
    EXPECT_THROW(MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, o.d, nieuw), db::DbError);
    EXPECT_EQ(AlleInhoud(db), voor);
    EXPECT_EQ(p.sel.HuidigJaar, sel.HuidigJaar);
    EXPECT_EQ(p.Jaargegevens, jaar);
    // Tried again once the cause is gone, the season is made: nothing half-made stands in the way.
    db.exec(L("DROP TRIGGER storing"));
    MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, o.d, nieuw);
    EXPECT_TRUE(SeizoenBestaat(db, nieuw));
}

} // namespace club::test

