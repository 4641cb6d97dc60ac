// The fixture of the list tests.
#include "lijsthulp.h"

#include "clubbouwer.h"

#include "programmateksten.h"

namespace club::test {

// Sets up a season in a fresh temporary database and gives tests short calls that add rows to it
// and read them back as lists. The constructor fills the layouts and texts and sets the selection
// before it stores the default competition, because that write takes p.sel. A ranked player takes
// four linked rows: speler, lid by the player number, then deelnemer and stand by the member
// number. The two list queries join these rows, so a missing link leaves the player out without an
// error.
LijstTest::LijstTest()
{
    ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("lijsten.sqlite")));
    VulProgrammaLijsten(p.db);
    VulProgrammaTeksten(p.db);
    p.sel.HuidigJaar = Jaar;
    p.sel.HuidigeGroep = 1;
    p.sel.HuidigeTaal = TaalNederlands;
    p.Vandaag = QDate(2024, 10, 1);
    competitie(Zwitsers());
}

TGroepgegRij LijstTest::Zwitsers()
{
    // Fields not set here keep the defaults of TGroepgegRij; a test can change the returned copy
    // and pass it to competitie.
    TGroepgegRij c;
    c.CompetitieNaam = QStringLiteral("Interne competitie");
    c.PuntenWinst = 1;
    c.PuntenRemise = 0.5;
    c.PuntenOneven = 1;
    c.PuntenAfgezegd = 0.5;
    c.AantalBordenPerpartij = 1;
    return c;
}

void LijstTest::competitie(const TGroepgegRij& c)
{
    // The record in memory and the stored row change together, so code reading either one sees the
    // same competition.
    p.Competitiegegevens.Gegevens[1] = c;
    // ASSERT_TRUE needs a function returning void, so it could not stand in the constructor
    // itself. A failure here during construction keeps GoogleTest from running the test body.
    ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, 1, 1));
}

void LijstTest::speler(int spelernr, const QString& voornaam, const QString& voorvoegsel, const QString& naam,
                       const db::Values& meer)
{
    ClubBouwer(p.db, Jaar).persoon({.nummer = spelernr, .voornaam = voornaam, .naam = naam, .voorvoegsel = voorvoegsel,
                                    .overige = meer});
}

void LijstTest::lid(int lidnr, int spelernr, const db::Values& meer)
{
    ClubBouwer(p.db, Jaar).lid({.lidnr = lidnr, .spelernummer = spelernr, .overige = meer});
}

void LijstTest::deelnemer(int lidnr, const db::Values& meer, int groep)
{
    ClubBouwer(p.db, Jaar).deelnemer({.lidnr = lidnr, .groep = groep, .speelt = true, .overige = meer});
}

void LijstTest::stand(int lidnr, const db::Values& meer, int groep)
{
    ClubBouwer(p.db, Jaar).stand({.lidnr = lidnr, .groep = groep, .overige = meer});
}

void LijstTest::afwReden(int redenNr, const QString& omschrijving, double punten)
{
    ClubBouwer(p.db, Jaar).afwReden(1, redenNr, omschrijving, {{"Punten", punten}});
}

void LijstTest::lidmaatschap(int spelernr, const QString& begin, const QString& eind)
{
    // An empty or non-ISO text gives a null QDate, so leaving out the end passes a null date on.
    ClubBouwer(p.db, Jaar).lidmaatschap(spelernr, QDate::fromString(begin, Qt::ISODate), QDate::fromString(eind, Qt::ISODate));
}

void LijstTest::tekst(int h, int m, int s, int prog, int soort, int volgNr, const QString& tekst)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        // The shipped texts may already hold this key, so the old row goes first and the new text
        // replaces it.
        p.db.deleteRows(QStringLiteral("Teksten"), {{"Taal", taal}, {"Hoofdmenu", h}, {"Menu", m}, {"Submenu", s},
                                                    {"Prog", prog}, {"SoortTekstItem", soort}, {"VolgNr", volgNr}});
        p.db.insertRow(QStringLiteral("Teksten"), {{"Taal", taal}, {"Hoofdmenu", h}, {"Menu", m}, {"Submenu", s}, {"Prog", prog},
                                                   {"SoortTekstItem", soort}, {"VolgNr", volgNr}, {"Tekst", tekst}});
    }
}

std::vector<db::Row> LijstTest::ranglijst(bool teams)
{
    // The shared columns end in a comma, so each branch below must go on with a column.
    const QString velden = QStringLiteral(
        "Select a.*, g.Speelt, g.Subgroep, g.BeginPunten, g.RondeVanStartPunten, g.BarrierePunten, "
        "g.StartAfzeggingen, g.StartRating, g.StartRondeOneven, g.StartWaarde, g.BeginPuntenBeunder,g.RatingWaardeBarrierePunten, ");
    // With teams, a row still stands for one member: two ranked members with the same Teamnummer
    // give that team twice.
    const QString sql = teams
        ? velden + QStringLiteral("g.StandaardAfwReden, g.LidVolgnummer, c.TeamNaam "
                                  "From AfgelInt a, Leden l, Ledengrp g, Competitieteams c "
                                  "Where a.Jaar = :DefJaar and a.Groep = :DefGroep "
                                  "and l.Lidnummer = a.Lidnummer and g.Lidnummer = a.Lidnummer and g.Groep = a.Groep "
                                  "and c.Teamnummer = l.Teamnummer ")
        : velden + QStringLiteral("g.StandaardAfwReden, g.LidVolgnummer, g.AantalExtraBarrierePunten, s.Naam, s.Voornaam, "
                                  "s.Voorvoegsel, s.Titel, s.Geslacht, s.Bijzonderheden, s.Geboortedatum, s.Spelernummer "
                                  "From AfgelInt a, Leden l, Ledengrp g, Spelers s "
                                  "Where a.Jaar = :DefJaar and a.Groep = :DefGroep "
                                  "and l.Lidnummer = a.Lidnummer and g.Lidnummer = a.Lidnummer and g.Groep = a.Groep "
                                  "and s.Spelernummer = l.Spelernummer ");
    // A standings row with rank 0 or no rank is left out.
    db::Query q = p.db.query(sql + QStringLiteral("and a.rangnummerintern > 0 Order by a.RangnummerIntern"));
    // The group is fixed at 1: rows that deelnemer or stand wrote for another groep never show up
    // here.
    q.bind(QStringLiteral("DefJaar"), Jaar).bind(QStringLiteral("DefGroep"), 1);
    return q.all();
}

std::vector<db::Row> LijstTest::ledenlijst()
{
    // A person without a member row in this season is absent, and one with two member rows appears
    // twice.
    db::Query q = p.db.query(QStringLiteral("Select s.*, l.Lidnummer, l.SoortLid, l.Soort2Lid, l.SpeeltIntern, "
                                            "l.SpeeltExtern, l.Opgezegd From Spelers s, Leden l "
                                            "Where l.Spelernummer = s.Spelernummer and l.Jaar = :DefJaar "
                                            "Order by s.Spelernummer"));
    q.bind(QStringLiteral("DefJaar"), Jaar);
    return q.all();
}

} // namespace club::test
