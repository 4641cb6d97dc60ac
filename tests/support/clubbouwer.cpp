// The club builder.
#include "clubbouwer.h"
#include "gelezenlidnummer.h"
#include "boekenpen.h"

#include "app/records/clubteamgeg.h"
#include "app/records/jaargeg.h"
#include "app/records/poulegeg.h"
#include "app/records/recordtabellen.h"
#include "app/records/selectie.h"
#include "competition/pairing/tabellen/indeling.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/results/tabellen/rondedat.h"
#include "database/schema.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/lidmschp.h"
#include "members/tabellen/nummering.h"

#include <algorithm>
#include <stdexcept>

namespace club::test {

namespace clubbouwer {

// The columns given, then the test's own further columns.
template <typename T>
void Zet(db::Values& rij, const char* kolom, const std::optional<T>& waarde)
{
    // An absent value leaves its column out of the insert, so the database decides what it holds;
    // a given 0 or empty text is still written.
    if (waarde)
        rij.emplace_back(QString::fromLatin1(kolom), QVariant::fromValue(*waarde));
}

// A column of `overige` that the row names already takes the value of `overige`.
void VoegToe(db::Values& rij, const db::Values& overige)
{
    for (const auto& [kolom, waarde] : overige) {
        // Names are compared without regard to case, so that "naam" replaces the value of "Naam"
        // instead of naming the same column twice in one insert.
        auto it = std::find_if(rij.begin(), rij.end(), [&kolom = kolom](const auto& v) { return v.first.compare(kolom, Qt::CaseInsensitive) == 0; });
        if (it != rij.end())
            it->second = waarde;
        else
            rij.emplace_back(kolom, waarde);
    }
}

// The columns that the owner's row does not hold go onto the row just written.
void ZetOverige(db::Database& db, const QString& tabel, const db::Values& sleutel, const db::Values& overige)
{
    // The row must already be there, because this only updates; without further columns nothing is
    // sent to the database.
    if (!overige.empty())
        db.updateRows(tabel, sleutel, overige);
}

} // namespace clubbouwer

TGroepgegRij CompetitieInstellingen(const QString& naam, PuntenSysteem systeem, IndelingsMethode methode, SoortCompetitie soort)
{
    // A win counts 1 and a draw 0.5, in the ordinary and in the Keizer points alike; fields not
    // set here keep the record's own defaults, and a test changes the returned row before handing
    // it to competitie.
    TGroepgegRij c;
    c.CompetitieNaam = naam;
    c.PuntenSysteem = int(systeem);
    c.IndelenOp = int(methode);
    c.Soortcompetitie = int(soort);
    c.PuntenWinst = 1;
    c.PuntenRemise = 0.5;
    c.PuntenWinstKeizer = 1;
    c.PuntenRemiseKeizer = 0.5;
    c.MaxAantalRonden = 9;
    c.AantalBordenPerpartij = 1;
    return c;
}

void ClubBouwer::NieuweDatabase(db::Database& db, const QString& pad)
{
    // The schema is made on the opened connection, which stays with the caller for filling the
    // tables.
    db.open(pad);
    schema::CreateSchema(db);
}

void ClubBouwer::NieuweInstallatie(const QString& pad, const QString& programmaMap)
{
    // The connection is local to this call, so a test that wants to use the installation opens the
    // path itself afterwards.
    db::Database db;
    db.open(pad);
    CreateDataBase(db, programmaMap);
}

ClubBouwer& ClubBouwer::seizoen(int competities)
{
    // The record takes its season from the selection, so HuidigJaar has to be set before Write.
    // Competition 1 becomes the default one, whatever number of competitions is given.
    Selectie sel;
    sel.HuidigJaar = jaar_;
    TJaargeg j;
    j.AantalGroepen = competities;
    j.StandaardGroep = 1;
    j.Write(db_, sel);
    return *this;
}

ClubBouwer& ClubBouwer::competitie(int groep, const TGroepgegRij& instellingen)
{
    Selectie sel;
    sel.HuidigJaar = jaar_;
    TCompetitiegeg c;
    c.Gegevens[groep] = instellingen;
    // The same number as first and last limits the write to this one competition. A refused number
    // throws, so that a test does not run on without its competition.
    if (!c.Write(db_, sel, groep, groep))
        throw std::runtime_error("competition outside 1..99");
    return *this;
}

ClubBouwer& ClubBouwer::competitie(int groep, QVariantMap rij)
{
    // The builder's season and the given group replace whatever the map held for them; the map is
    // a copy, so the caller's own stays as it was.
    rij[QStringLiteral("Jaar")] = jaar_;
    rij[QStringLiteral("Groep")] = groep;
    recordtabellen::VoegVolledigeRijToe(db_, QStringLiteral("Groepgeg"), rij);
    return *this;
}

ClubBouwer& ClubBouwer::competities(int n)
{
    // Only changes the season's existing row, so seizoen has to come first.
    db_.updateRows(QStringLiteral("Jaargeg"), {{QStringLiteral("Jaar"), jaar_}}, {{QStringLiteral("AantalGroepen"), n}});
    return *this;
}

ClubBouwer& ClubBouwer::teSorteren()
{
    // Marks the season's competitions that exist at this moment; one added later in the chain is
    // not marked by this call.
    db_.updateRows(QStringLiteral("Groepgeg"), {{QStringLiteral("Jaar"), jaar_}}, {{QStringLiteral("Sorteren"), true}});
    return *this;
}

ClubBouwer& ClubBouwer::persoon(const NieuwePersoon& p)
{
    // The further columns are merged before the insert, so they can replace every value set here,
    // the number included. Naam is written even when empty, while the optional columns are left
    // out when absent.
    db::Values rij{{QStringLiteral("Spelernummer"), p.nummer}};
    clubbouwer::Zet(rij, "Voornaam", p.voornaam);
    rij.emplace_back(QStringLiteral("Naam"), p.naam);
    clubbouwer::Zet(rij, "Voorvoegsel", p.voorvoegsel);
    clubbouwer::Zet(rij, "EMail", p.email);
    clubbouwer::Zet(rij, "BondsRating", p.bondsRating);
    clubbouwer::VoegToe(rij, p.overige);
    db_.insertRow(QStringLiteral("Spelers"), rij);
    return *this;
}

ClubBouwer& ClubBouwer::lid(const NieuwLid& l)
{
    LidRij r;
    // Without a person number the member number serves for both. Only absence is filled in: an
    // explicit 0 stays 0, which teamLid uses for a membership without a person.
    r.Spelernummer = l.spelernummer.value_or(l.lidnr);
    r.Jaar = l.jaar.value_or(jaar_);
    r.SoortLid = AlsSoortLid(l.soortLid);
    r.TypeLid = AlsTypeLid(l.typeLid);
    r.SpeeltIntern = l.speeltIntern;
    r.SpeeltExtern = l.speeltExtern;
    r.Opgezegd = l.opgezegd;
    r.Teamnummer = l.teamnummer;
    // The number as a member file brings it: taken over by the numbering, as the member import takes it.
    VoegLidToe(db_, OvergenomenLidnummer(db_, test::Gelezen(l.lidnr)), r);
    // The row is found by the number the test gave, so this relies on the numbering having taken
    // that number over unchanged.
    clubbouwer::ZetOverige(db_, QStringLiteral("Leden"), {{QStringLiteral("LidNummer"), l.lidnr}, {QStringLiteral("Jaar"), r.Jaar}},
                           l.overige);
    return *this;
}

ClubBouwer& ClubBouwer::speler(int nr, const QString& voornaam, const QString& naam, NieuwLid l)
{
    // The person is written before the membership that refers to it. The number given here
    // replaces l.lidnr, but a spelernummer set in l is kept and would tie the membership to that
    // other person.
    persoon({.nummer = nr, .voornaam = voornaam, .naam = naam});
    l.lidnr = nr;
    return lid(l);
}

ClubBouwer& ClubBouwer::spelers(int tot, int van)
{
    static const char* const namen[] = {"Anna", "Bram", "Cees", "Dirk", "Eva", "Frits", "Gijs", "Hanna"};
    // Numbers 1 to 8 take a name from the list, so 3 becomes Cees Speler3; from 9 on the first
    // name is made from the number, as in Voornaam9 Speler9. With van above tot nobody is added.
    for (int n = van; n <= tot; ++n)
        speler(n, n >= 1 && n <= 8 ? QLatin1String(namen[n - 1]) : QStringLiteral("Voornaam%1").arg(n),
               QStringLiteral("Speler%1").arg(n));
    return *this;
}

ClubBouwer& ClubBouwer::toernooiSpeler(int nr, const QString& voornaam, const QString& naam)
{
    return speler(nr, voornaam, naam, {.typeLid = 1, .speeltIntern = true});
}

ClubBouwer& ClubBouwer::lidmaatschap(int speler, const QDate& begin, const QDate& eind)
{
    // The period is first added with its begin alone and then given its end; an invalid end date
    // leaves it open.
    VoegPeriodeRijToe(db_, speler, begin);
    if (eind.isValid())
        WijzigPeriodeRij(db_, speler, begin, {begin, eind});
    return *this;
}

ClubBouwer& ClubBouwer::team(int teamnr, const QString& naam, int lidnr, int borden, std::optional<int> jaar,
                             const db::Values& teamOverige)
{
    const int seizoen = jaar.value_or(jaar_);
    // A team number already present keeps its row: the name, boards and further columns of a later
    // call are ignored, and such a call only adds its member. The check is on the number alone,
    // not on the season.
    if (!db_.exists(QStringLiteral("CompetitieTeams"), {{QStringLiteral("Teamnummer"), teamnr}})) {
        db::Values rij{{QStringLiteral("Teamnummer"), teamnr}, {QStringLiteral("TeamNaam"), naam},
                       {QStringLiteral("AantalBorden"), borden}};
        clubbouwer::VoegToe(rij, teamOverige);
        // Added after the merge, so teamOverige must not name BeginJaar as well; the starting
        // season is chosen with jaar.
        rij.emplace_back(QStringLiteral("BeginJaar"), seizoen);
        db_.insertRow(QStringLiteral("CompetitieTeams"), rij);
    }
    // Member number 0 makes the team without a member.
    if (lidnr)
        teamLid(lidnr, teamnr, true, seizoen);
    return *this;
}

ClubBouwer& ClubBouwer::teamNaam(int teamnr, const QString& naam)
{
    // Unlike team, this does not look for an existing row first, and it leaves the boards and the
    // starting season out.
    db_.insertRow(QStringLiteral("CompetitieTeams"), {{QStringLiteral("Teamnummer"), teamnr}, {QStringLiteral("TeamNaam"), naam}});
    return *this;
}

ClubBouwer& ClubBouwer::teamLid(int lidnr, int teamnr, bool speeltIntern, std::optional<int> jaar)
{
    // The person number is an explicit 0, because lid would otherwise fall back on the member
    // number and tie the row to the person of that number.
    return lid({.lidnr = lidnr, .spelernummer = 0, .jaar = jaar, .typeLid = 2, .speeltIntern = speeltIntern, .teamnummer = teamnr});
}

ClubBouwer& ClubBouwer::deelnemer(const NieuweDeelnemer& d)
{
    NieuweDeelnemerRij r;
    r.LidNummer = d.lidnr;
    r.Groep = d.groep;
    // The season settled here also goes into the key of the update below, so that the further
    // columns reach this row when the test gives another season.
    r.Jaar = d.jaar.value_or(jaar_);
    r.Speelt = d.speelt;
    r.LidVolgnummer = d.volgnummer;
    r.StartRating = d.startRating;
    r.Subgroep = d.subgroep;
    r.RondeVanStartPunten = d.rondeVanStartPunten;
    r.SpeeltInTeam = d.speeltInTeam;
    r.BeginPuntenKeizer = d.beginPuntenKeizer;
    VoegDeelnemerRijToe(db_, r);
    clubbouwer::ZetOverige(db_, QStringLiteral("LedenGrp"),
                           {{QStringLiteral("LidNummer"), r.LidNummer}, {QStringLiteral("Groep"), r.Groep}, {QStringLiteral("Jaar"), r.Jaar}},
                           d.overige);
    return *this;
}

ClubBouwer& ClubBouwer::deelnemers(int groep, int tot, int van)
{
    // Each sequence number equals the member number: van 5 and tot 7 give members 5, 6 and 7 the
    // numbers 5, 6 and 7. The members themselves are not made here.
    for (int n = van; n <= tot; ++n)
        deelnemer({.lidnr = n, .groep = groep, .speelt = true, .volgnummer = n});
    return *this;
}

ClubBouwer& ClubBouwer::indeling(int groep, int ronde, int nr, int wit, int zwart, WedstrijdType soort)
{
    // Writes the pairing alone; the results of the two players come from uitslag or partij.
    VoegIndelingRijToe(db_, jaar_, groep, ronde,
                       {.Nr = nr, .LidNummerWitSpeler = wit, .LidNummerZwartSpeler = zwart, .WedstrijdType = int(soort)});
    return *this;
}

ClubBouwer& ClubBouwer::uitslag(const NieuweUitslag& u)
{
    db::Values rij{{QStringLiteral("Jaar"), u.jaar.value_or(jaar_)},
                   {QStringLiteral("Groep"), u.groep},
                   {QStringLiteral("Ronde"), u.ronde},
                   {QStringLiteral("Lidnummer"), u.lidnr}};
    clubbouwer::Zet(rij, "Nr", u.nr);
    // The kind is an enum and is stored as its number, so it is converted here instead of going
    // through Zet, which would wrap the enum itself.
    if (u.soort)
        rij.emplace_back(QStringLiteral("WedstrijdType"), int(*u.soort));
    clubbouwer::Zet(rij, "LidnummerTegenstander", u.tegenstander);
    clubbouwer::Zet(rij, "Kleur", u.kleur);
    clubbouwer::Zet(rij, "Score", u.score);
    clubbouwer::Zet(rij, "BordPunten", u.bordPunten);
    clubbouwer::VoegToe(rij, u.overige);
    db_.insertRow(QStringLiteral("RndUitsl"), rij);
    return *this;
}

ClubBouwer& ClubBouwer::partij(int groep, int ronde, int nr, int wit, int zwart, int scoreWit)
{
    // A game is two result rows that mirror each other under the same nr. The score counts in half
    // points and the two add up to 2: scoreWit 2 gives White 2 and 1.0 board point, Black 0 and
    // 0.0; scoreWit 1 gives both 1 and 0.5. Dividing by 2.0 keeps the half.
    uitslag({.lidnr = wit, .groep = groep, .ronde = ronde, .soort = WedstrijdType::Partij, .tegenstander = zwart,
             .kleur = QStringLiteral("W"), .score = scoreWit, .bordPunten = scoreWit / 2.0, .nr = nr});
    return uitslag({.lidnr = zwart, .groep = groep, .ronde = ronde, .soort = WedstrijdType::Partij, .tegenstander = wit,
                    .kleur = QStringLiteral("Z"), .score = 2 - scoreWit, .bordPunten = (2 - scoreWit) / 2.0, .nr = nr});
}

ClubBouwer& ClubBouwer::stand(const NieuweStand& s)
{
    db::Values rij{{QStringLiteral("Lidnummer"), s.lidnr}, {QStringLiteral("Groep"), s.groep},
                   {QStringLiteral("Jaar"), s.jaar.value_or(jaar_)}};
    // A rank, total or rating that is not given stays out of the row, which differs from a
    // standing with 0.
    clubbouwer::Zet(rij, "RangNummerIntern", s.rang);
    clubbouwer::Zet(rij, "TotaalPunten", s.totaalPunten);
    clubbouwer::Zet(rij, "Rating", s.rating);
    clubbouwer::VoegToe(rij, s.overige);
    db_.insertRow(QStringLiteral("Afgelint"), rij);
    return *this;
}

ClubBouwer& ClubBouwer::afwezig(int lid, int groep, int ronde, std::optional<int> reden)
{
    // Without a reason the row is inserted directly with its key columns only, so that a test can
    // have an absence whose reason was never filled in; reason 0 still counts as given.
    if (reden)
        ZetAfwRonde(db_, jaar_, groep, ronde, lid, *reden);
    else
        db_.insertRow(QStringLiteral("AfwRonden"), {{QStringLiteral("Jaar"), jaar_}, {QStringLiteral("Groep"), groep},
                                                    {QStringLiteral("Ronde"), ronde}, {QStringLiteral("Lidnummer"), lid}});
    return *this;
}

ClubBouwer& ClubBouwer::verboden(int groep, int lid, int tegen, std::optional<bool> eerste)
{
    // One row, from lid to tegen; a test that needs the opposite direction as well calls this
    // again with the two exchanged.
    db::Values rij{{QStringLiteral("Jaar"), jaar_}, {QStringLiteral("Groep"), groep}, {QStringLiteral("LidNr"), lid},
                   {QStringLiteral("LidNrTegenstander"), tegen}};
    clubbouwer::Zet(rij, "Eerste", eerste);
    db_.insertRow(QStringLiteral("VerbodenInd"), rij);
    return *this;
}

ClubBouwer& ClubBouwer::rondeDatum(int groep, int ronde, const QDate& datum, const QString& omschrijving)
{
    SchrijfRondeDatum(db_, jaar_, groep, ronde, datum, omschrijving);
    return *this;
}

ClubBouwer& ClubBouwer::afwReden(int groep, int nr, const QString& omschrijving, const db::Values& overige)
{
    db::Values rij{{QStringLiteral("Jaar"), jaar_}, {QStringLiteral("Groep"), groep}, {QStringLiteral("RedenNr"), nr},
                   {QStringLiteral("Omschrijving"), omschrijving}};
    // The further columns may also replace the description or the key columns set above.
    clubbouwer::VoegToe(rij, overige);
    db_.insertRow(QStringLiteral("AfwReden"), rij);
    return *this;
}

ClubBouwer& ClubBouwer::bondsTeam(int teamnr, const QString& naam, int poule)
{
    bond::VoegBondsTeamToe(db_, {.TeamNummer = teamnr, .Jaar = jaar_, .Poule = poule, .Teamnaam = naam});
    return *this;
}

ClubBouwer& ClubBouwer::teamWedstrijd(int poule, int ronde, int thuis, int uit, const QDate& datum)
{
    // The match is stored once, under the home team with the visitors as its opponent; no second
    // row is made for the visitors.
    bond::VoegTeamWedstrijdToe(db_, {.TeamNummer = thuis, .Ronde = ronde, .Jaar = jaar_, .Poule = poule, .Tegenstander = uit, .Speeldatum = datum});
    return *this;
}

ClubBouwer& ClubBouwer::teamUitslag(bond::TeamUitslag u)
{
    // Year 0 means not given and becomes the builder's season; another year is kept. The result is
    // a copy, so the caller's own does not change.
    if (u.Jaar == 0)
        u.Jaar = jaar_;
    bond::VoegTeamUitslagToe(db_, u);
    return *this;
}

ClubBouwer& ClubBouwer::bondsLid(int lidnr, int teamBond, int teamClub)
{
    db_.insertRow(QStringLiteral("LedenExt"), {{QStringLiteral("LidNummer"), lidnr},
                                               {QStringLiteral("Jaar"), jaar_},
                                               {QStringLiteral("TeamBond"), teamBond},
                                               {QStringLiteral("TeamClub"), teamClub}});
    return *this;
}

ClubBouwer& ClubBouwer::poule(int poule, int teams, int borden)
{
    Selectie sel;
    sel.HuidigJaar = jaar_;
    TPoulegeg p;
    p.Gegevens[poule].AantalTeamsInPoule = teams;
    p.Gegevens[poule].AantalBordenPerTeam = borden;
    // As with competitie, only this one poule is written, and a refused number ends the test's
    // setup with an exception.
    if (!p.Write(db_, sel, poule, poule))
        throw std::runtime_error("poule outside 1..20");
    return *this;
}

ClubBouwer& ClubBouwer::clubTeam(int team, int poule, int bondsteam, int teamleider)
{
    Selectie sel;
    sel.HuidigJaar = jaar_;
    TClubTeamGeg c;
    // The whole entry is replaced, so fields not named here go back to their defaults.
    c.Gegevens[team] = {.Poule = poule, .TeamLeider = teamleider, .ClubTeamNummer = bondsteam};
    // A row the record adds starts without its captain and federation team; the second write stores them.
    for (int keer = 0; keer < 2; ++keer)
        if (!c.Write(db_, sel, team, team))
            throw std::runtime_error("club team outside 1..20");
    return *this;
}

ClubBouwer& ClubBouwer::bondsStand(int lidnr, int rang, const db::Values& overige)
{
    QVariantMap rij{{QStringLiteral("Lidnummer"), lidnr}, {QStringLiteral("Jaar"), jaar_}, {QStringLiteral("RangNummerExtern"), rang}};
    // Further columns replace the ones above only when the name matches in case too, because the
    // map's keys are case-sensitive, unlike the comparison in VoegToe.
    for (const auto& [kolom, waarde] : overige)
        rij[kolom] = waarde;
    recordtabellen::VoegVolledigeRijToe(db_, QStringLiteral("Afgelext"), rij);
    return *this;
}

ClubBouwer& ClubBouwer::partijenPerTeam(int lidnr, int team, int partijen)
{
    // The row carries no season, so the builder's year plays no part in it.
    db_.insertRow(QStringLiteral("ParPTeam"), {{QStringLiteral("Lidnummer"), lidnr},
                                               {QStringLiteral("Team"), team},
                                               {QStringLiteral("AantalPartijen"), partijen}});
    return *this;
}

ClubBouwer& ClubBouwer::bordUitslag(bond::BordUitslag b)
{
    // Year 0 is filled in with the builder's season, as in teamUitslag.
    if (b.Jaar == 0)
        b.Jaar = jaar_;
    bond::VoegBordUitslagToe(db_, b);
    return *this;
}

ClubBouwer& ClubBouwer::relatie(financien::Relatie r)
{
    if (r.Jaar == 0)
        r.Jaar = jaar_;
    // The pen is a temporary that lives until the end of this statement, so the relation is
    // committed before the next call in the chain; when the write throws, it is left undone.
    financien::VoegRelatieToe(Pen(db_), r);
    return *this;
}

ClubBouwer& ClubBouwer::rekening(const financien::Rekening& r)
{
    // Each row of the books gets a pen of its own, so rows from earlier calls stay when a later
    // one throws.
    financien::VoegRekeningToe(Pen(db_), jaar_, r);
    return *this;
}

ClubBouwer& ClubBouwer::dagboek(const financien::Dagboek& d)
{
    financien::VoegDagboekToe(Pen(db_), jaar_, d);
    return *this;
}

ClubBouwer& ClubBouwer::boeking(const financien::Boekingsregel& b)
{
    // The entry is written by itself, without a BoekstukSessie, so what a session does around
    // storing a document does not happen here.
    financien::VoegBoekingToe(Pen(db_), jaar_, b);
    return *this;
}

} // namespace club::test
