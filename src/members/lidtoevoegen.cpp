/*
 * Makes club members out of persons for the current season and holds the steps that other member
 * dialogs share: the contribution, the entry in team competitions and the choice of persons.
 * MaakLeden is the main path. It checks all input first, then per person assigns a number, writes
 * the member row, the period, the federation row, the finances and the competition entries in a
 * single transaction. Competitions whose participants change are marked in a TeSorteren, which is
 * told of the save only after the commit. The outcome lists what the dialogs have to show next.
 */
#include "lidtoevoegen.h"
#include "platform/utils.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "members/tabellen/bondspersonen.h"
#include "members/tabellen/leden.h"
#include "app/records/competitiecodes.h"
#include "app/records/recordtabellen.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/tabellen/relaties.h"
#include "finance/woorden/financiecodes.h"
#include "members/tabellen/soortenlid.h"

#include "competition/ronden.h"
#include "lidmaatschap.h"
#include "members/tabellen/nummering.h"
#include "vervangleden.h"
#include "competition/standings/competitiewaarden.h"
#include "tekst/listwords.h"
#include "tekst/members.h"

#include <algorithm>
#include <cmath>

namespace club {

namespace {

// Used when an entry comes without a rating of its own, which callers pass as 0.
constexpr int StartRatingSchaken = 1600, StartRatingDammen = 1000;

} // namespace

template <>
const FieldTable<LidKenmerken>& fieldsOf<LidKenmerken>()
{
    // Built at the first call and shared by later ones. A field of LidKenmerken that is to be read
    // and stored through this description needs a line here.
    static const FieldTable<LidKenmerken> t{
        QStringLiteral("Leden"),
        {QStringLiteral("LidNummer")},
        {
            TM_FIELD(LidKenmerken, SoortLid).choice(),
            TM_FIELD(LidKenmerken, Soort2Lid).choice(),
            TM_FIELD(LidKenmerken, SpeeltIntern),
            TM_FIELD(LidKenmerken, SpeeltExtern),
            TM_FIELD(LidKenmerken, Opgezegd),
        },
    };
    return t;
}

// A date that does not read: refused with the message of adding members.
template <>
const FieldTable<Periode>& fieldsOf<Periode>()
{
    // Both dates carry the same refusal message; LidRegels replaces it with other words when a
    // member is edited.
    static const FieldTable<Periode> t{
        QStringLiteral("Lidmschp"),
        {QStringLiteral("Spelernummer")},
        {
            TM_COLUMN(Periode, begin, "Begindatum").refusedWith(tekst::LedenToevoegen::BegindatumOngeldig),
            TM_COLUMN(Periode, eind, "Einddatum").refusedWith(tekst::LedenToevoegen::BegindatumOngeldig),
        },
    };
    return t;
}

// The result keeps pointers to the texts and the user interface reached through `o`, so these must
// outlive it. The language and the date form are copied and stay as they were at the time of the
// call.
Invoerregels LidRegels(const LedenOmgeving& o, LidDialoog d)
{
    const TekstTabel* teksten = &o.kern.teksten;
    const int taal = o.kern.sel.HuidigeTaal;
    const QString vorm = DatumVorm(o.kern.formaat, taal);
    const bool wijzigen = d == LidDialoog::Wijzigen;
    return Invoerregels{o.kern.formaat, o.kern.vandaag,
                        [teksten, taal, vorm, wijzigen](tekst::Bericht b) {
                            // The description's one message, a date that does not read: editing a
                            // member says it in its own words.
                            const tekst::Bericht bericht =
                                wijzigen && b == tekst::LedenToevoegen::BegindatumOngeldig ? tekst::WijzigLid::DatumOngeldig : b;
                            // The expected date form follows the message, so the user sees how to
                            // type the date.
                            return teksten->LeesMessageBoxTekst(taal, bericht) + QLatin1Char(' ') + vorm;
                        },
                        &o.kern.ui};
}

std::vector<SoortKeuze> SoortLidKeuzes(const LedenOmgeving& o)
{
    std::vector<SoortKeuze> l;
    for (const SoortLidRegel& r : SoortLidTabel)
        l.push_back({r.code, o.Bericht(r.woorden)});
    return l;
}

// There are three answers: true ticks the box, false clears it, and nullopt leaves it as the user
// had it. A kind that is not in the table also leaves it alone.
std::optional<bool> SpeeltBijKeuzeVan(SoortLid soortLid)
{
    const SoortLidRegel* r = SoortLidRegelVan(soortLid);
    if (!r || r->speelt == SpeeltBijKeuze::Laten)
        return std::nullopt;
    return r->speelt == SpeeltBijKeuze::Aanvinken;
}

// The second kinds' words, in the order of their codes: Soort2Lid 0..2.
QStringList Soort2LidWoorden(const LedenOmgeving& o)
{
    namespace w = tekst::Woorden;
    QStringList l;
    // The position in this list is the stored code, so the order must not change.
    for (const tekst::Bericht b : {w::Hoofdlid, w::Dubbellid, w::Gezinslid})
        l << o.Bericht(b);
    return l;
}

// Competitions are numbered from 1, and the result is in ascending order.
std::vector<int> TeamCompetities(const LedenOmgeving& o)
{
    std::vector<int> v;
    for (int g = 1; g <= o.AantalGroepen(); ++g) {
        const TGroepgegRij& c = o.competities.Gegevens[g];
        if (IsTeamCompetitie(c))
            v.push_back(g);
    }
    return v;
}

Kontributie KontributieVoor(const TJaargeg& jaar, SoortLid soortLid)
{
    using financien::SoortKontributie;
    const SoortKontributie soort = KontributieVanNieuwLid(soortLid);
    // Any kind of contribution other than seniors or youth gets the amount for other players,
    // while its own kind is still recorded.
    return {int(soort), soort == SoortKontributie::Senioren ? jaar.KontributieSenioren
                        : soort == SoortKontributie::Jeugd  ? jaar.KontributieJeugd
                                                            : jaar.KontributieOverigeSpelers};
}

// The result tells whether the contribution was written, not whether a relation was made. A member
// who already has a contribution keeps it unless the caller asks for renewal; the relation is
// looked after in both cases.
bool MaakFinancieel(LedenOmgeving& o, int lid, SoortLid soortLid, BestaandeKontributie bestaand)
{
    const Kontributie k = KontributieVoor(o.jaar, soortLid);
    bool geschreven = true;
    if (!HeeftKontributie(o.kern.db, lid))
        VoegKontributieToe(o.kern.db, lid, o.kern.sel.HuidigJaar, k.soort, k.bedrag);
    else if (bestaand == BestaandeKontributie::Vernieuwen)
        VernieuwKontributie(o.kern.db, lid, o.kern.sel.HuidigJaar, k.soort, k.bedrag);
    else
        geschreven = false;
    // A member gets one relation for the season, so a second call for the same member adds none.
    if (!financien::RelatieVanLid(o.kern.db, lid, o.kern.sel.HuidigJaar)) {
        const std::optional<int> r = NieuwRelatienummer(o.kern.db);
        // Throwing keeps the caller from reaching its commit, so the member is not stored with a
        // contribution but without a relation.
        if (!r)
            throw db::DbError(db::ErrorKind::Value, QStringLiteral("Relatienummer"));
        financien::BoekenTransactie boeken(o.kern);
        financien::SchrijfBinnenRegels(boeken, o.kern, o.kern.sel.HuidigJaar,
                                       [&] { financien::VoegLidRelatieToe(boeken, *r, lid, o.kern.sel.HuidigJaar); });
        boeken.commit();
    }
    return geschreven;
}

// True means that the member now takes part and did not before, either through a new row or
// because his old one was revived. False means he was already playing and nothing was written.
bool VoegDeelnemerToe(LedenOmgeving& o, TeSorteren& sorteren, int lid, int groep, int startRating)
{
    const TGroepgegRij& c = o.competities.Gegevens[groep];
    if (const std::optional<db::Row> rij = ZoekDeelnemerRij(o.kern.db, lid, groep)) {
        if (rij->getBool(u"Speelt"))
            return false;
        // A returning player keeps his number in the competition, his rating and his start points;
        // only the playing flag and the team are set again.
        WijzigDeelnemerRij(o.kern.db, lid, groep, {{QStringLiteral("Speelt"), true}, {QStringLiteral("SpeeltInTeam"), 0}});
        sorteren.Markeer(groep);
        return true;
    }
    const int volgnr = HoogsteVolgnummer(o.kern.db, o.kern.sel.HuidigJaar, groep);
    // The rounds of the competition's own current cycle that were played without the member.
    const int laatste = c.LaatstIngevoerdeRonde;
    // Counting starts at the first round of the current cycle only when there are several cycles
    // and each is a competition by itself; otherwise it starts at round 1.
    const int eerste = c.AantalCycli > 1 && c.CompetitiePerCyclus ? EersteRondeVanCyclus(c, Cyclus(c, laatste)) : 1;
    // The member joins in the round after the last one entered, but not beyond the final round:
    // with 9 rounds, 5 entered gives 6 and 9 entered gives 9. A maximum of 0 sets no limit.
    const int startRonde = c.MaxAantalRonden > 0 && laatste >= c.MaxAantalRonden ? c.MaxAantalRonden : laatste + 1;
    if (startRating == 0)
        startRating = o.kern.Dammen() ? StartRatingDammen : StartRatingSchaken;
    NieuweDeelnemerRij rij;
    rij.LidNummer = lid;
    rij.Groep = groep;
    rij.Jaar = o.kern.sel.HuidigJaar;
    rij.Speelt = true;
    rij.SpeeltInTeam = 0;
    rij.StartRating = startRating;
    rij.BarrierePunten = 0.0;
    // Rounds missed before joining are paid at the rate for rounds not played. With rounds 1 to 5
    // entered and 20 points a round this is 5 * 20 = 100; before the first round it is 0.
    rij.BeginPunten = std::max(0, laatste - eerste + 1) * c.PuntenNietGespRonden;
    rij.RatingwaardeBarrierePunten = 0;
    rij.RondeVanStartPunten = startRonde;
    // One above the highest number in use in this competition and season, so that existing
    // participants keep theirs.
    rij.LidVolgnummer = volgnr + 1;
    rij.BeginPuntenKeizer = 0.0;
    rij.MagNietOneven = false;
    // The values the entry starts without hold 0 (no standing reason), as the participant editor stores
    // them for a member it enters itself: one value for none.
    rij.StartWaarde = 0;
    rij.BeginPuntenBeunder = 0;
    rij.StartAfzeggingen = 0;
    rij.StartRondeOneven = 0;
    rij.StandaardAfwReden = GeenAfwReden;
    rij.AantalExtraBarrierepunten = 0;
    VoegDeelnemerRijToe(o.kern.db, rij);
    sorteren.Markeer(groep);
    return true;
}

// Cancelling the participant editor withdraws the entry by clearing the playing flag; the row
// itself stays. The competition is marked only when a row was really changed. This form runs
// inside the caller's transaction.
void NaDeelnemerEditor(LedenOmgeving& o, TeSorteren& sorteren, const Inschrijving& i, bool geannuleerd)
{
    if (geannuleerd && WijzigDeelnemerRij(o.kern.db, i.lid, i.groep, {{QStringLiteral("Speelt"), false}}) > 0)
        sorteren.Markeer(i.groep);
}

void NaDeelnemerEditor(LedenOmgeving& o, const Inschrijving& i, bool geannuleerd)
{
    // An accepted editor leaves nothing to undo here, so no transaction is opened.
    if (!geannuleerd)
        return;
    TeSorteren sorteren(o.kern.db, o.kern.sel, o.competities, o.AantalGroepen());
    db::Transaction t(o.kern.db);
    NaDeelnemerEditor(o, sorteren, i, geannuleerd);
    t.commit();
    // Comes after the commit, as in MaakLeden, so that the marked competitions are handled on
    // stored data.
    sorteren.Opgeslagen();
}

void MaakStartWaardenOpnieuw(LedenOmgeving& o, int groep)
{
    standings::BepaalStartWaarden(o.kern.db, o.kern.sel, o.competities, o.jaar.AantalGroepen, groep, 0);
}

// When the entries chosen for a member have all been cancelled in the editor, he no longer plays
// internally and the flag goes off. If no competition had been chosen, the flag is the user's own
// choice and stays.
void ZetSpeeltInternNaInschrijving(LedenOmgeving& o, int lid, const std::vector<int>& gekozen)
{
    if (gekozen.empty())
        return;
    for (int g : TeamCompetities(o))
        if (IsDeelnemer(o.kern.db, lid, g, true))
            return;
    ZetSpeeltIntern(o.kern.db, lid, false);
}

// Returns whether anything changed. A member who has results and was already not playing gives
// false, and his competition is not marked.
bool HaalDeelnemerWeg(LedenOmgeving& o, TeSorteren& sorteren, int lid, int groep)
{
    const std::optional<db::Row> rij = ZoekDeelnemerRij(o.kern.db, lid, groep);
    if (!rij)
        return false;
    bool gewijzigd = false;
    // Results refer to the participant, so his row has to stay and only stops playing. Without
    // results the row can go altogether.
    if (LidHeeftUitslagenIn(o.kern.db, lid, groep)) {
        if (rij->getBool(u"Speelt"))
            gewijzigd = WijzigDeelnemerRij(o.kern.db, lid, groep, {{QStringLiteral("Speelt"), false}}) > 0;
    } else {
        gewijzigd = VerwijderDeelnemerRij(o.kern.db, lid, groep) > 0;
    }
    if (gewijzigd)
        sorteren.Markeer(groep);
    return gewijzigd;
}

int Leeftijd(const QDate& geboren, const QDate& vandaag)
{
    // Someone without a birth date counts as born in the year 1. He is thus some two thousand
    // years old and falls among the seniors instead of dropping out of both age groups.
    const QDate van = geboren.isValid() ? geboren : QDate(1, 1, 1);
    // Age in average years, cut to whole ones: 6575 days / 365.25 is just over 18 and gives 18.
    return int(std::abs(van.daysTo(vandaag)) / 365.25);
}

bool IsSenior(const LedenOmgeving& o, const QDate& geboren)
{
    return Leeftijd(geboren, o.kern.vandaag) >= o.algemeen.LeeftijdSeniorenVanaf;
}

namespace {

// Runs one of the selections below and keeps the order of its query. Discharged persons and those
// outside the age group are dropped here, because the age depends on the program's date and the
// senior limit from the settings.
std::vector<Kandidaat> Personen(LedenOmgeving& o, const QString& sql, Leeftijdsfilter filter)
{
    db::Query q = o.kern.db.query(sql);
    // The selection of all persons has no season in its text, so there is nothing to bind.
    if (sql.contains(QLatin1String(":j")))
        q.bind(QStringLiteral("j"), o.kern.sel.HuidigJaar);
    std::vector<Kandidaat> v;
    while (q.next()) {
        const db::Row r = q.row();
        if (r.getBool(u"Afgevoerd"))
            continue;
        Kandidaat k;
        k.nummer = r.getInt(u"Spelernummer");
        k.voornaam = r.getString(u"Voornaam");
        // The prefix goes behind the first name and the surname stays apart: "Jan", "van der",
        // "Berg" becomes "Jan van der" and "Berg".
        if (!r.getString(u"Voorvoegsel").isEmpty())
            k.voornaam += QLatin1Char(' ') + r.getString(u"Voorvoegsel");
        k.naam = r.getString(u"Naam");
        k.geboren = r.getDate(u"Geboortedatum");
        if ((filter == Leeftijdsfilter::Senioren && !IsSenior(o, k.geboren))
            || (filter == Leeftijdsfilter::Jeugd && IsSenior(o, k.geboren)))
            continue;
        v.push_back(k);
    }
    return v;
}

} // namespace

// Persons who are not yet a club member this season. Tournament players of the season are still
// offered, since MaakLeden turns their row into that of a club member. An empty TypeLid is read as
// 0 in the comparison.
std::vector<Kandidaat> KandidaatLeden(LedenOmgeving& o, Leeftijdsfilter filter)
{
    return Personen(o,
                    QStringLiteral("SELECT s.* FROM Spelers s WHERE NOT EXISTS (SELECT 1 FROM Leden l WHERE "
                                   "l.Spelernummer = s.Spelernummer AND l.Jaar = :j AND COALESCE(l.TypeLid, 0) = %1) "
                                   "ORDER BY ").arg(int(TypeLid::Clublid)) + OpNaam() + QStringLiteral(", s.Spelernummer"),
                    filter);
}

// Stricter than KandidaatLeden: a member row of whatever type in the season rules the person out.
std::vector<Kandidaat> KandidaatToernooiSpelers(LedenOmgeving& o, Leeftijdsfilter filter)
{
    return Personen(o,
                    QStringLiteral("SELECT s.* FROM Spelers s WHERE NOT EXISTS (SELECT 1 FROM Leden l WHERE "
                                   "l.Spelernummer = s.Spelernummer AND l.Jaar = :j) ORDER BY ") + OpNaam() + QStringLiteral(", s.Spelernummer"),
                    filter);
}

std::vector<Kandidaat> LidmaatschapSpelers(LedenOmgeving& o, PeriodeSpelers soort)
{
    // This choice looks at neither season nor membership, so former members can be found too. The
    // other choices require a club membership in the current season.
    if (soort == PeriodeSpelers::Alle)
        return Personen(o, QStringLiteral("SELECT s.* FROM Spelers s ORDER BY ") + OpNaam() + QStringLiteral(", s.Spelernummer"),
                        Leeftijdsfilter::Alle);
    const Leeftijdsfilter f = soort == PeriodeSpelers::Senioren ? Leeftijdsfilter::Senioren
        : soort == PeriodeSpelers::Jeugd                        ? Leeftijdsfilter::Jeugd
                                                                : Leeftijdsfilter::Alle;
    return Personen(o,
                    QStringLiteral("SELECT s.* FROM Spelers s WHERE EXISTS (SELECT 1 FROM Leden l WHERE "
                                   "l.Spelernummer = s.Spelernummer AND l.Jaar = :j AND COALESCE(l.TypeLid, 0) = %1) "
                                   "ORDER BY ").arg(int(TypeLid::Clublid)) + OpNaam() + QStringLiteral(", s.Spelernummer"),
                    f);
}

// Changes to competitions and federation take precedence; `anders` counts only when neither of
// them occurred.
leden::LedenAfloop LedenResultaat(bool competities, bool extern_, bool anders)
{
    using leden::LedenAfloop;
    if (competities && extern_)
        return LedenAfloop::CompetitiesEnExtern;
    if (competities)
        return LedenAfloop::Competities;
    if (extern_)
        return LedenAfloop::Extern;
    return anders ? LedenAfloop::Anders : LedenAfloop::Niets;
}

// Makes all the given persons members or none of them. A refusal is told to the user and gives an
// outcome with gelukt false and empty lists.
LedenToevoegenUitkomst MaakLeden(LedenOmgeving& o, const LedenToevoegenInvoer& in)
{
    LedenToevoegenUitkomst u;
    const int jaar = o.kern.sel.HuidigJaar;
    // Everything is checked before the first row is written.
    if (in.personen.empty()) {
        o.kern.ui.message(MessageKind::Error, o.Bericht(tekst::LedenToevoegen::GeenSpeler));
        return u;
    }
    for (int p : in.personen)
        if (!o.kern.db.exists(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), p}})) {
            o.kern.ui.message(MessageKind::Error, o.Bericht(tekst::LedenToevoegen::NietInBestand) + QStringLiteral(" %1").arg(p));
            return u;
        }
    // The begin date by its field's rule; the members need one.
    const Field<Periode>& beginVeld = fieldOf<&Periode::begin>();
    const Invoerregels regels = LidRegels(o, LidDialoog::Toevoegen);
    Periode periode;
    Vakoordeel datum = LeesVak(beginVeld, in.Begindatum, periode, regels.formaat, regels.vandaag);
    // The field may accept an empty text, but a membership needs a begin date, so that case is
    // refused as unreadable.
    if (datum == Vakoordeel::Genomen && !periode.begin.isValid())
        datum = Vakoordeel::Onleesbaar;
    if (datum != Vakoordeel::Genomen) {
        o.kern.ui.message(MessageKind::Error, VeldBericht(beginVeld, in.Begindatum, datum, regels.bericht));
        return u;
    }
    const QDate begin = periode.begin;
    for (int p : in.personen) {
        const std::vector<Periode> v = LeesPerioden(o.kern.db, p);
        // A new period is needed only when the latest one has ended and none begins on this day.
        // Someone whose period still runs keeps it, and the date entered is not used for him.
        const bool nieuwePeriode = (v.empty() || v.back().eind.isValid())
            && std::none_of(v.begin(), v.end(), [&](const Periode& x) { return x.begin == begin; });
        // With a latest period that ended on 30 June 2024, a begin on 1 May 2024 is refused and 1
        // July 2024 is accepted. One refused person stops the whole batch.
        if (nieuwePeriode && ToetsPeriode(o.kern.db, p, {begin, QDate()}) != PeriodeUitkomst::Gelukt) {
            o.kern.ui.message(MessageKind::Error, o.Bericht(tekst::LedenToevoegen::InEerderePeriode) + QStringLiteral(" %1").arg(p));
            return u;
        }
    }
    const std::vector<int> teams = TeamCompetities(o);
    // Choices that are not team competitions drop out. When the member does not play internally
    // the list is empty, whatever was ticked, and the loop below then removes existing entries.
    const std::vector<int> gekozen = [&] {
        std::vector<int> g;
        if (in.SpeeltIntern)
            for (int c : in.competities)
                if (std::find(teams.begin(), teams.end(), c) != teams.end())
                    g.push_back(c);
        return g;
    }();

    try {
        TeSorteren sorteren(o.kern.db, o.kern.sel, o.competities, o.AantalGroepen());
        db::Transaction t(o.kern.db);
        bool competitieStap = false;
        for (int p : in.personen) {
            // Asked for inside the loop, after the previous member was written, so that his number
            // is seen as taken.
            const std::optional<ToegekendLidnummer> nr = NieuwLidnummer(o.kern.db, o.algemeen.Ledenregistratie);
            if (!nr) {
                o.kern.ui.message(MessageKind::Error, o.Bericht(tekst::LedenToevoegen::GeenVrijLidnummer));
                // Leaves without a commit, so members made earlier in this batch are dropped too.
                // A fresh outcome is returned because `u` may already list their numbers.
                return LedenToevoegenUitkomst{};
            }
            const db::Values sleutel{{QStringLiteral("LidNummer"), int(*nr)}};
            if (const std::optional<int> toernooi = LidnummerVanPersoon(o.kern.db, p, jaar, TypeLid::Toernooispeler)) {
                // A tournament player of the season: his row and everything that refers to it
                // take the new number.
                GeefLidNummer(o.kern.db, *toernooi, *nr,
                              {{QStringLiteral("TypeLid"), int(TypeLid::Clublid)},
                               {QStringLiteral("Opgezegd"), false},
                               {QStringLiteral("SpeeltExtern"), false},
                               {QStringLiteral("Teamnummer"), 0}});
                financien::BoekenTransactie boeken(o.kern);
                financien::SchrijfBinnenRegels(boeken, o.kern, jaar, [&] { VervangLidnummer(o.kern.db, boeken, *toernooi, *nr); });
                boeken.commit();
            } else {
                LidRij rij;
                rij.Spelernummer = p;
                rij.Jaar = jaar;
                rij.Teamnummer = 0;
                VoegLidToe(o.kern.db, *nr, rij);
            }
            competitieStap = true;
            // The same test as in the check above: a running period, or one that begins on this
            // day, is left untouched.
            const std::vector<Periode> v = LeesPerioden(o.kern.db, p);
            if ((v.empty() || v.back().eind.isValid())
                && std::none_of(v.begin(), v.end(), [&](const Periode& x) { return x.begin == begin; }))
                VoegPeriodeToe(o.kern.db, p, begin);
            // Done for both paths: neither the renumbered tournament row nor the new row has
            // received the chosen kinds yet.
            WijzigLid(o.kern.db, *nr,
                      {{QStringLiteral("SoortLid"), int(in.SoortLid)},
                       {QStringLiteral("Soort2Lid"), int(in.Soort2Lid)},
                       {QStringLiteral("SpeeltIntern"), in.SpeeltIntern},
                       {QStringLiteral("SpeeltExtern"), in.SpeeltExtern}});
            if (in.SpeeltExtern) {
                // Every new federation player gets his row; its teams are chosen later.
                if (!o.kern.db.exists(QStringLiteral("LedenExt"), sleutel)) {
                    o.kern.db.insertRow(QStringLiteral("LedenExt"), {{QStringLiteral("LidNummer"), int(*nr)},
                                                                {QStringLiteral("Jaar"), jaar},
                                                                {QStringLiteral("TeamBond"), 0},
                                                                {QStringLiteral("TeamClub"), 0}});
                    // Only a member whose federation row was made here is listed, because his
                    // teams still have to be chosen.
                    u.nieuweBondsspelers.push_back(*nr);
                }
                u.externGewijzigd = true;
            }
            // An existing contribution is kept, and then no editor is asked for. With several new
            // members kontributieLid ends up as the last one whose contribution was written.
            if (o.algemeen.Financieleregistratie && MaakFinancieel(o, *nr, in.SoortLid, BestaandeKontributie::Houden))
                u.kontributieLid = *nr;
            if (competitieStap && !teams.empty()) {
                const std::optional<db::Row> persoon =
                    o.kern.db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), p}});
                const int bondsRating = persoon ? persoon->getInt(u"BondsRating") : 0;
                for (int g : teams) {
                    if (std::find(gekozen.begin(), gekozen.end(), g) != gekozen.end()) {
                        // The federation rating serves as start rating in chess only. A chess
                        // player rated 1745 starts at 1745; one without a rating passes 0 and
                        // starts at 1600, and a draughts player at 1000.
                        if (VoegDeelnemerToe(o, sorteren, *nr, g, !o.kern.Dammen() && bondsRating > 0 ? bondsRating : 0))
                            u.inschrijvingen.push_back({*nr, g});
                        u.competitiesGewijzigd = true;
                    } else if (HaalDeelnemerWeg(o, sorteren, *nr, g)) {
                        u.competitiesGewijzigd = true;
                    }
                }
            }
            u.nummers.push_back(*nr);
        }
        // New federation players owe their figures a recalculation.
        if (u.externGewijzigd)
            recordtabellen::ZetBondsMarkering(o.kern.db, jaar, recordtabellen::BondsMarkering::Spelers, true);
        t.commit();
        // Must follow the commit: if a write fails, the marked competitions have not changed after
        // all.
        sorteren.Opgeslagen();
    } catch (const db::DbError& e) {
        o.kern.ui.message(MessageKind::Error, MetWaarde(o.Bericht(tekst::LedenToevoegen::Mislukt), e.message()));
        // Nothing was stored, so the numbers and entries gathered in `u` must not reach the
        // caller.
        return LedenToevoegenUitkomst{};
    }
    u.competities = gekozen;
    u.gelukt = true;
    return u;
}

} // namespace club
