// Promotion and relegation between two competitions.
#include "promotie.h"
#include "competition/standings/tabellen/afgelint.h"
#include "members/tabellen/leden.h"
#include "app/records/competitiecodes.h"

#include "competition/ronden.h"
#include "competition/standings/stand.h"

#include "omgeving.h"
#include "platform/db/database.h"
#include "platform/db/foutmelding.h"
#include "tekst/teams.h"

#include <set>

namespace club::promotie {

namespace {

namespace bericht = tekst::Promotie;

QString Bericht(const DeelnemersOmgeving& om, tekst::Bericht b)
{
    return om.kern.Bericht(b);
}

const TGroepgegRij& Groep(const DeelnemersOmgeving& om, int g)
{
    return om.competities.Gegevens[g];
}

// The playing participants of competition `groep` with a rank in its standings, best first (or last).
std::vector<int> Ranglijst(const DeelnemersOmgeving& om, int groep, bool laagsteEerst)
{
    // The aliases l and a are not written here, so LedenTabel() and StandTabel() must bring them
    // along. The condition on RangNummerIntern leaves out players without a rank. MaakPlan relies
    // on the order, since it takes its movers from the front of this list.
    auto q = om.kern.db.query(QStringLiteral(
                            "Select g.LidNummer From ") + LedenTabel() + QStringLiteral(", LedenGrp g, ") + standings::StandTabel() + QStringLiteral(" Where g.LidNummer = l.LidNummer and "
                            "g.Speelt = 1 and a.Lidnummer = l.LidNummer and a.Groep = g.Groep and g.Jaar = :DefJaar and "
                            "g.Groep = :DefGroepNr and a.RangNummerIntern > 0 Order by a.RangNummerIntern ")
                        + (laagsteEerst ? QStringLiteral("desc") : QString()));
    q.bind(QStringLiteral("DefJaar"), om.kern.sel.HuidigJaar).bind(QStringLiteral("DefGroepNr"), groep);
    std::vector<int> leden;
    for (const db::Row& r : q.all())
        leden.push_back(r.getInt(u"LidNummer"));
    return leden;
}

// The name of a member as the questions show it: a person's first name, prefix and surname, a team's
// name.
QString Naam(const DeelnemersOmgeving& om, int lid)
{
    // Left joins keep the member's row whether he is a person or a team. The tests on <> 0 stop a
    // member without a player or team number from being matched to a row that carries number 0.
    auto q = om.kern.db.query(QStringLiteral(
        "Select s.Voornaam, s.Voorvoegsel, s.Naam, c.TeamNaam From ") + LedenTabel() + QStringLiteral(" Left Join ") + SpelersTabel() + QStringLiteral(" on "
        "s.Spelernummer = l.Spelernummer and l.Spelernummer <> 0 Left Join CompetitieTeams c on "
        "c.Teamnummer = l.Teamnummer and l.Teamnummer <> 0 Where l.LidNummer = :Lid"));
    q.bind(QStringLiteral("Lid"), lid);
    for (const db::Row& r : q.all()) {
        // A team is recognised by having a team name and no player's surname; everything else is
        // put together as a person's name.
        if (!r.isNull(u"TeamNaam") && r.isNull(u"Naam"))
            return r.getString(u"TeamNaam");
        QStringList delen{r.getString(u"Voornaam")};
        if (!r.getString(u"Voorvoegsel").trimmed().isEmpty())
            delen << r.getString(u"Voorvoegsel").trimmed();
        delen << r.getString(u"Naam");
        // Drops empty parts before joining, so a person without a first name does not start with a
        // space.
        delen.removeAll(QString());
        return delen.join(QLatin1Char(' '));
    }
    // Reached only when the query returned no row; the number then stands in for the name in the
    // questions.
    return QString::number(lid);
}

// The plan for the members `leden` moving from `van` to `naar`, numbered on from `volgnr`.
std::vector<Verplaatsing> Verplaats(const DeelnemersOmgeving& om, const Opdracht& o, const std::vector<int>& leden, int van, int naar)
{
    const TGroepgegRij& doel = Groep(om, naar);
    // The maximum covers every row of the target this season, playing or not. If the highest is
    // 14, the movers get 15, 16 and so on. These numbers are only planned here; nothing is stored
    // until Schrijf.
    int volgnr = om.kern.db
                     .scalar(QStringLiteral("Select max(LidVolgnummer) From LedenGrp Where Jaar = :Jaar and Groep = :Groep"),
                             {{QStringLiteral("Jaar"), om.kern.sel.HuidigJaar}, {QStringLiteral("Groep"), naar}})
                     .toInt();
    std::vector<Verplaatsing> plan;
    for (int lid : leden) {
        const auto bron = om.kern.db.findRow(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), van}});
        // A member without a row in the competition he leaves is skipped. The number is raised
        // further down, so he leaves no gap in the numbering.
        if (!bron)
            continue;
        // The standings row of the old competition may be missing. The stored start rating is then
        // used, even when the current rating was asked for, and the absences and the odd round
        // start at 0.
        const auto stand = standings::ZoekStandRij(om.kern.db, lid, van);
        const auto rij = om.kern.db.findRow(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), naar}});
        Verplaatsing v;
        v.LidNummer = lid;
        v.Naam = Naam(om, lid);
        v.Van = van;
        v.Naar = naar;
        v.HeeftRij = rij.has_value();
        v.SpeeltAl = rij && rij->getBool(u"Speelt");
        // He joins in the first round not yet entered: with round 7 as the last one entered this
        // is 8.
        v.RondeVanStartPunten = doel.LaatstIngevoerdeRonde + 1;
        v.StartRating = o.ActueleRating && stand ? stand->Rating : bron->getInt(u"StartRating");
        // An own absence reason belongs to the competition that defines it; the common ones go along.
        const int reden = bron->getInt(u"StandaardAfwReden");
        // Codes from 10 up become 0 and negative ones are raised to 0: 12 gives 0, 4 stays 4, -1
        // gives 0.
        v.StandaardAfwReden = reden >= 10 ? 0 : std::max(0, reden);
        v.StartAfzeggingen = stand ? stand->AantalAfzeggingen : 0;
        v.StartRondeOneven = stand ? stand->RondeOneven : 0;
        v.LidVolgnummer = ++volgnr;
        // Has to follow the assignment of StartRating, because the Alkmaar branch derives its
        // values from it.
        BerekenStartWaarden(doel, v);
        plan.push_back(v);
    }
    return plan;
}

// Every name starts with its own line break. The questions add one more in front, which puts a
// blank line between the question and the names.
QString Namen(const std::vector<Verplaatsing>& v)
{
    QString s;
    for (const Verplaatsing& x : v)
        s += QLatin1Char('\n') + x.Naam;
    return s;
}

// Asks about every mover who already plays where he goes; false at the first No.
bool VraagSpelendeToe(const DeelnemersOmgeving& om, const std::vector<Verplaatsing>& v, tekst::Bericht nr)
{
    for (const Verplaatsing& x : v)
        if (x.SpeeltAl
            && om.kern.ui.question(MessageKind::Warning, x.Naam + QLatin1Char(' ') + Bericht(om, nr), Buttons::YesNo) != Answer::Yes)
            return false;
    return true;
}

// Makes one move: the player starts playing in Naar and stops in Van. These are two separate
// writes, so call it inside a transaction, as VoerUit does; otherwise a failure between them could
// leave him playing in both.
void Schrijf(const DeelnemersOmgeving& om, const Verplaatsing& v)
{
    db::Values waarden{{QStringLiteral("Speelt"), true},
                       {QStringLiteral("RondeVanStartPunten"), v.RondeVanStartPunten},
                       {QStringLiteral("StartRating"), v.StartRating},
                       {QStringLiteral("StandaardAfwReden"), v.StandaardAfwReden},
                       {QStringLiteral("StartAfzeggingen"), v.StartAfzeggingen},
                       {QStringLiteral("StartRondeOneven"), v.StartRondeOneven},
                       {QStringLiteral("LidVolgnummer"), v.LidVolgnummer}};
    // An empty optional is left out of the write. Under a system that computes no start values, an
    // existing row therefore keeps the points and value it had.
    if (v.BeginPunten)
        waarden.push_back({QStringLiteral("BeginPunten"), *v.BeginPunten});
    if (v.StartWaarde)
        waarden.push_back({QStringLiteral("StartWaarde"), *v.StartWaarde});
    const db::Values sleutel{{QStringLiteral("LidNummer"), v.LidNummer}, {QStringLiteral("Groep"), v.Naar}};
    // HeeftRij was read when the plan was made and is not looked up again. The participant rows
    // must not be added or removed between MaakPlan and VoerUit.
    if (v.HeeftRij) {
        om.kern.db.updateRows(QStringLiteral("LedenGrp"), sleutel, waarden);
    } else {
        db::Values rij = sleutel;
        rij.push_back({QStringLiteral("Jaar"), om.kern.sel.HuidigJaar});
        rij.insert(rij.end(), waarden.begin(), waarden.end());
        om.kern.db.insertRow(QStringLiteral("LedenGrp"), rij);
    }
    // The old row is kept and only marked as not playing. If the player returns later, Verplaats
    // finds it and the row is updated instead of inserted.
    om.kern.db.updateRows(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), v.LidNummer}, {QStringLiteral("Groep"), v.Van}},
                    {{QStringLiteral("Speelt"), false}});
}

} // namespace

// The cycle is looked up for the round after the last one entered. If a cycle starts at round 6
// and 7 is the last round entered, F is 6 and R is 7 - 6 + 1 = 2. If round 10 closed a cycle, the
// next one starts at 11 and R is 10 - 11 + 1 = 0, so the newcomer gets nothing for earlier cycles.
Strek GespeeldeStrek(const TGroepgegRij& doel)
{
    Strek s;
    const int laatste = doel.LaatstIngevoerdeRonde;
    if (doel.AantalCycli > 1 && doel.CompetitiePerCyclus)
        s.F = EersteRondeVanCyclus(doel, Cyclus(doel, laatste + 1));
    s.R = std::max(0, laatste - s.F + 1);
    return s;
}

// Sets only what the scoring system computes and leaves the other optionals empty, which Schrijf
// takes as "do not write". v.StartRating must be filled in beforehand.
void BerekenStartWaarden(const TGroepgegRij& doel, Verplaatsing& v)
{
    const int R = GespeeldeStrek(doel).R;
    if (doel.PuntenSysteem == PuntenSysteem::Zwitsers) {
        v.BeginPunten = R * doel.PuntenRemise;
    } else if (doel.PuntenSysteem == PuntenSysteem::Alkmaar) {
        const int waarde = BepaalRatingWaarde(doel, v.StartRating);
        v.StartWaarde = waarde;
        // Each round played counts for the rating value plus 4 for every step of
        // FactorNietGespRonden above 3, or minus 4 for every step below. With R = 5, value 60 and
        // factor 2 this is 5 * (60 - 4) = 280; with factor 3 it is 5 * 60 = 300.
        v.BeginPunten = double(R) * (waarde + 4 * (doel.FactorNietGespRonden - 3));
    }
}

// Only reads and asks; it writes nothing to the database. The order matters: the numbers are
// checked before they are used as indexes, and the refusals come before the first question.
std::optional<Plan> MaakPlan(const DeelnemersOmgeving& om, const Opdracht& o, Uitkomst* uitkomst)
{
    Uitkomst dummy;
    Uitkomst& u = uitkomst ? *uitkomst : dummy;
    // Set in advance so that every early return reports a stop. Only the equal pair and the
    // successful end replace it.
    u = Uitkomst::Gestopt;
    const int n = om.jaar.AantalGroepen;
    if (o.Bron < 1 || o.Bron > n || o.Doel < 1 || o.Doel > n) {
        om.kern.ui.message(MessageKind::Warning, Bericht(om, bericht::BuitenBereik) + QLatin1Char(' ') + QString::number(n));
        return std::nullopt;
    }
    if (o.Bron == o.Doel) {
        u = Uitkomst::Sluiten;
        om.kern.ui.message(MessageKind::Warning, Bericht(om, bericht::Zelfde));
        return std::nullopt;
    }
    const TGroepgegRij& S = Groep(om, o.Bron);
    const TGroepgegRij& T = Groep(om, o.Doel);
    // Both must be team competitions or both individual ones, judged by whether a game has more
    // than one board.
    if ((S.AantalBordenPerpartij > 1) != (T.AantalBordenPerpartij > 1)) {
        om.kern.ui.message(MessageKind::Error, Bericht(om, bericht::TeamEnEnkel));
        return std::nullopt;
    }
    if (S.LaatstIngedeeldeRonde > S.LaatstIngevoerdeRonde) {
        om.kern.ui.message(MessageKind::Error, Bericht(om, bericht::BronOpen));
        return std::nullopt;
    }
    // An open round here would clash with the plan: movers start at LaatstIngevoerdeRonde + 1,
    // which would then be a round already paired without them.
    if (T.LaatstIngedeeldeRonde > T.LaatstIngevoerdeRonde) {
        om.kern.ui.message(MessageKind::Error, Bericht(om, bericht::DoelOpen));
        return std::nullopt;
    }
    const int N = S.AantalTePromoveren;
    std::vector<int> omhoog = Ranglijst(om, o.Bron, false);
    // Cuts the list to the best N. The minimum keeps resize from adding members with number 0 when
    // fewer than N are ranked, and a negative N counts as 0.
    omhoog.resize(std::min<size_t>(omhoog.size(), size_t(std::max(0, N))));
    Plan plan;
    plan.promoties = Verplaats(om, o, omhoog, o.Bron, o.Doel);
    // Also the way out when the number to promote is 0, so no question is asked about an empty
    // list.
    if (plan.promoties.empty()) {
        om.kern.ui.message(MessageKind::Information, Bericht(om, bericht::Niemand));
        return std::nullopt;
    }
    // The questions about players already active in the target come only after Yes to the whole
    // list, since || stops at the first refusal.
    if (om.kern.ui.question(MessageKind::Information, Bericht(om, bericht::BevestigPromotie) + QLatin1Char('\n') + Namen(plan.promoties),
                      Buttons::YesNo)
            != Answer::Yes
        || !VraagSpelendeToe(om, plan.promoties, bericht::SpeeltAlInDoel))
        return std::nullopt;
    if (o.Degraderen) {
        // A player promoted now is never relegated in the same action.
        std::set<int> gepromoveerd;
        // Nothing has been moved yet, so a promoted player shows up in the target's ranking only
        // if he already played there too. This set keeps him out of the relegation.
        for (const Verplaatsing& v : plan.promoties)
            gepromoveerd.insert(v.LidNummer);
        std::vector<int> omlaag;
        // Walks the target's ranking from the bottom and takes up to N players. N is at least 1
        // here, because an empty promotion has already returned, so the cast to size_t cannot
        // wrap.
        for (int lid : Ranglijst(om, o.Doel, true))
            if (!gepromoveerd.count(lid) && omlaag.size() < size_t(N))
                omlaag.push_back(lid);
        // Asked in ranking order, listed from the best of them.
        std::vector<int> opRang(omlaag.rbegin(), omlaag.rend());
        // The same steps with the competitions exchanged: start round, start values and numbering
        // now follow the settings of o.Bron.
        plan.degradaties = Verplaats(om, o, opRang, o.Doel, o.Bron);
        // With nobody to relegate there is no question, and the promotion still goes ahead.
        if (!plan.degradaties.empty()
            && (om.kern.ui.question(MessageKind::Information,
                              Bericht(om, bericht::BevestigDegradatie) + QLatin1Char('\n') + Namen(plan.degradaties), Buttons::YesNo)
                    != Answer::Yes
                || !VraagSpelendeToe(om, plan.degradaties, bericht::SpeeltAlInBron)))
            return std::nullopt;
    }
    // Means that everything was agreed, not that it was stored. Promoveer reports Gestopt after
    // all when VoerUit fails.
    u = Uitkomst::Uitgevoerd;
    return plan;
}

bool VoerUit(const DeelnemersOmgeving& om, const Opdracht& o, const Plan& plan)
{
    // The marks are set on a copy, so the loaded competitions stay as they were if the database
    // refuses.
    TCompetitiegeg na = om.competities;
    na.Gegevens[o.Bron].Sorteren = true;
    na.Gegevens[o.Doel].Sorteren = true;
    try {
        db::Transaction t(om.kern.db);
        for (const Verplaatsing& v : plan.promoties)
            Schrijf(om, v);
        for (const Verplaatsing& v : plan.degradaties)
            Schrijf(om, v);
        // Written in the same transaction as the moves, so players never change competition
        // without both standings being marked.
        na.Write(om.kern.db, om.kern.sel, om.jaar.AantalGroepen, o.Bron);
        na.Write(om.kern.db, om.kern.sel, om.jaar.AantalGroepen, o.Doel);
        t.commit();
    } catch (const db::DbError& e) {
        om.kern.ui.message(MessageKind::Error, Bericht(om, bericht::NietUitgevoerd) + QLatin1Char(' ') + e.message());
        return false;
    }
    // Only after the commit does the copy replace the loaded records. om is const, but competities
    // is a reference, so the program state itself changes here.
    om.competities = na;
    return true;
}

Uitkomst Promoveer(const DeelnemersOmgeving& om, const Opdracht& o, Plan* uitgevoerd)
{
    Uitkomst u = Uitkomst::Gestopt;
    const std::optional<Plan> plan = MaakPlan(om, o, &u);
    if (!plan)
        return u;
    if (!VoerUit(om, o, *plan))
        return Uitkomst::Gestopt;
    // The caller's plan is filled only after a successful run; after a stop it keeps what it had.
    if (uitgevoerd)
        *uitgevoerd = *plan;
    return Uitkomst::Uitgevoerd;
}

bool ZetAantalTePromoveren(const DeelnemersOmgeving& om, int groep, int aantal)
{
    TGroepgegRij& s = om.competities.Gegevens[groep];
    // Write stores the loaded record, so the new number has to be put in first. The old one is
    // remembered to restore it when the write fails.
    const int oud = s.AantalTePromoveren;
    s.AantalTePromoveren = aantal;
    const bool gelukt =
        FoutMelding{om.kern.ui, {}}.Voer([&] { om.competities.Write(om.kern.db, om.kern.sel, om.jaar.AantalGroepen, groep); });
    if (!gelukt)
        s.AantalTePromoveren = oud;
    return gelukt;
}

} // namespace club::promotie
