// Promotion and relegation between two competitions.
#include "promotie.h"
#include "app/records/competitiecodes.h"

#include "competition/ronden.h"
#include "competition/standings/stand.h"

#include "app/state/programma.h"
#include "platform/db/database.h"
#include "platform/db/foutmelding.h"

#include <set>

namespace club::promotie {

namespace {

QString Bericht(Programma& p, int nr)
{
    return p.Bericht(Hmnu, Mnu, Smnu, Prog, nr);
}

const TGroepgegRij& Groep(Programma& p, int g)
{
    return p.Competitiegegevens.Gegevens[g];
}

// The playing participants of competition `groep` with a rank in its standings, best first (or last).
std::vector<int> Ranglijst(Programma& p, int groep, bool laagsteEerst)
{
    auto q = p.db.query(QStringLiteral(
                            "Select g.LidNummer From Leden l, LedenGrp g, Afgelint a Where g.LidNummer = l.LidNummer and "
                            "g.Speelt = 1 and a.Lidnummer = l.LidNummer and a.Groep = g.Groep and g.Jaar = :DefJaar and "
                            "g.Groep = :DefGroepNr and a.RangNummerIntern > 0 Order by a.RangNummerIntern ")
                        + (laagsteEerst ? QStringLiteral("desc") : QString()));
    q.bind(QStringLiteral("DefJaar"), p.sel.HuidigJaar).bind(QStringLiteral("DefGroepNr"), groep);
    std::vector<int> leden;
    for (const db::Row& r : q.all())
        leden.push_back(r.getInt(u"LidNummer"));
    return leden;
}

// The name of a member as the questions show it: a person's first name, prefix and surname, a team's
// name.
QString Naam(Programma& p, int lid)
{
    auto q = p.db.query(QStringLiteral(
        "Select s.Voornaam, s.Voorvoegsel, s.Naam, c.TeamNaam From Leden l Left Join Spelers s on "
        "s.Spelernummer = l.Spelernummer and l.Spelernummer <> 0 Left Join CompetitieTeams c on "
        "c.Teamnummer = l.Teamnummer and l.Teamnummer <> 0 Where l.LidNummer = :Lid"));
    q.bind(QStringLiteral("Lid"), lid);
    for (const db::Row& r : q.all()) {
        if (!r.isNull(u"TeamNaam") && r.isNull(u"Naam"))
            return r.getString(u"TeamNaam");
        QStringList delen{r.getString(u"Voornaam")};
        if (!r.getString(u"Voorvoegsel").trimmed().isEmpty())
            delen << r.getString(u"Voorvoegsel").trimmed();
        delen << r.getString(u"Naam");
        delen.removeAll(QString());
        return delen.join(QLatin1Char(' '));
    }
    return QString::number(lid);
}

// The plan for the members `leden` moving from `van` to `naar`, numbered on from `volgnr`.
std::vector<Verplaatsing> Verplaats(Programma& p, const Opdracht& o, const std::vector<int>& leden, int van, int naar)
{
    const TGroepgegRij& doel = Groep(p, naar);
    int volgnr = p.db
                     .scalar(QStringLiteral("Select max(LidVolgnummer) From LedenGrp Where Jaar = :Jaar and Groep = :Groep"),
                             {{QStringLiteral("Jaar"), p.sel.HuidigJaar}, {QStringLiteral("Groep"), naar}})
                     .toInt();
    std::vector<Verplaatsing> plan;
    for (int lid : leden) {
        const auto bron = p.db.findRow(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), van}});
        if (!bron)
            continue;
        const auto stand = p.db.findRow(QStringLiteral("Afgelint"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Groep"), van}});
        const auto rij = p.db.findRow(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lid}, {QStringLiteral("Groep"), naar}});
        Verplaatsing v;
        v.LidNummer = lid;
        v.Naam = Naam(p, lid);
        v.Van = van;
        v.Naar = naar;
        v.HeeftRij = rij.has_value();
        v.SpeeltAl = rij && rij->getBool(u"Speelt");
        v.RondeVanStartPunten = doel.LaatstIngevoerdeRonde + 1;
        v.StartRating = o.ActueleRating && stand ? stand->getInt(u"Rating") : bron->getInt(u"StartRating");
        // An own absence reason belongs to the competition that defines it; the common ones go along.
        const int reden = bron->getInt(u"StandaardAfwReden");
        v.StandaardAfwReden = reden >= 10 ? 0 : std::max(0, reden);
        v.StartAfzeggingen = stand ? stand->getInt(u"AantalAfzeggingen") : 0;
        v.StartRondeOneven = stand ? stand->getInt(u"RondeOneven") : 0;
        v.LidVolgnummer = ++volgnr;
        BerekenStartWaarden(doel, v);
        plan.push_back(v);
    }
    return plan;
}

QString Namen(const std::vector<Verplaatsing>& v)
{
    QString s;
    for (const Verplaatsing& x : v)
        s += QLatin1Char('\n') + x.Naam;
    return s;
}

// Asks about every mover who already plays where he goes; false at the first No.
bool VraagSpelendeToe(Programma& p, const std::vector<Verplaatsing>& v, int nr)
{
    for (const Verplaatsing& x : v)
        if (x.SpeeltAl
            && p.ui.question(MessageKind::Warning, x.Naam + QLatin1Char(' ') + Bericht(p, nr), Buttons::YesNo) != Answer::Yes)
            return false;
    return true;
}

void Schrijf(Programma& p, const Verplaatsing& v)
{
    db::Values waarden{{QStringLiteral("Speelt"), true},
                       {QStringLiteral("RondeVanStartPunten"), v.RondeVanStartPunten},
                       {QStringLiteral("StartRating"), v.StartRating},
                       {QStringLiteral("StandaardAfwReden"), v.StandaardAfwReden},
                       {QStringLiteral("StartAfzeggingen"), v.StartAfzeggingen},
                       {QStringLiteral("StartRondeOneven"), v.StartRondeOneven},
                       {QStringLiteral("LidVolgnummer"), v.LidVolgnummer}};
    if (v.BeginPunten)
        waarden.push_back({QStringLiteral("BeginPunten"), *v.BeginPunten});
    if (v.StartWaarde)
        waarden.push_back({QStringLiteral("StartWaarde"), *v.StartWaarde});
    const db::Values sleutel{{QStringLiteral("LidNummer"), v.LidNummer}, {QStringLiteral("Groep"), v.Naar}};
    if (v.HeeftRij) {
        p.db.updateRows(QStringLiteral("LedenGrp"), sleutel, waarden);
    } else {
        db::Values rij = sleutel;
        rij.push_back({QStringLiteral("Jaar"), p.sel.HuidigJaar});
        rij.insert(rij.end(), waarden.begin(), waarden.end());
        p.db.insertRow(QStringLiteral("LedenGrp"), rij);
    }
    p.db.updateRows(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), v.LidNummer}, {QStringLiteral("Groep"), v.Van}},
                    {{QStringLiteral("Speelt"), false}});
}

} // namespace

Strek GespeeldeStrek(const TGroepgegRij& doel)
{
    Strek s;
    const int laatste = doel.LaatstIngevoerdeRonde;
    if (doel.AantalCycli > 1 && doel.CompetitiePerCyclus)
        s.F = EersteRondeVanCyclus(doel, Cyclus(doel, laatste + 1));
    s.R = std::max(0, laatste - s.F + 1);
    return s;
}

void BerekenStartWaarden(const TGroepgegRij& doel, Verplaatsing& v)
{
    const int R = GespeeldeStrek(doel).R;
    if (doel.PuntenSysteem == PuntenSysteem::Zwitsers) {
        v.BeginPunten = R * doel.PuntenRemise;
    } else if (doel.PuntenSysteem == PuntenSysteem::Alkmaar) {
        const int waarde = BepaalRatingWaarde(doel, v.StartRating);
        v.StartWaarde = waarde;
        v.BeginPunten = double(R) * (waarde + 4 * (doel.FactorNietGespRonden - 3));
    }
}

std::optional<Plan> MaakPlan(Programma& p, const Opdracht& o, Uitkomst* uitkomst)
{
    Uitkomst dummy;
    Uitkomst& u = uitkomst ? *uitkomst : dummy;
    u = Uitkomst::Gestopt;
    const int n = p.Jaargegevens.AantalGroepen;
    const auto meld = [&](MessageKind soort, int nr) {
        p.ui.message(soort, Bericht(p, nr));
        return std::nullopt;
    };
    if (o.Bron < 1 || o.Bron > n || o.Doel < 1 || o.Doel > n) {
        p.ui.message(MessageKind::Warning, Bericht(p, bericht::BuitenBereik) + QLatin1Char(' ') + QString::number(n));
        return std::nullopt;
    }
    if (o.Bron == o.Doel) {
        u = Uitkomst::Sluiten;
        return meld(MessageKind::Warning, bericht::Zelfde);
    }
    const TGroepgegRij& S = Groep(p, o.Bron);
    const TGroepgegRij& T = Groep(p, o.Doel);
    if ((S.AantalBordenPerpartij > 1) != (T.AantalBordenPerpartij > 1))
        return meld(MessageKind::Error, bericht::TeamEnEnkel);
    if (S.LaatstIngedeeldeRonde > S.LaatstIngevoerdeRonde)
        return meld(MessageKind::Error, bericht::BronOpen);
    if (T.LaatstIngedeeldeRonde > T.LaatstIngevoerdeRonde)
        return meld(MessageKind::Error, bericht::DoelOpen);
    const int N = S.AantalTePromoveren;
    std::vector<int> omhoog = Ranglijst(p, o.Bron, false);
    omhoog.resize(std::min<size_t>(omhoog.size(), size_t(std::max(0, N))));
    Plan plan;
    plan.promoties = Verplaats(p, o, omhoog, o.Bron, o.Doel);
    if (plan.promoties.empty())
        return meld(MessageKind::Information, bericht::Niemand);
    if (p.ui.question(MessageKind::Information, Bericht(p, bericht::BevestigPromotie) + QLatin1Char('\n') + Namen(plan.promoties),
                      Buttons::YesNo)
            != Answer::Yes
        || !VraagSpelendeToe(p, plan.promoties, bericht::SpeeltAlInDoel))
        return std::nullopt;
    if (o.Degraderen) {
        // A player promoted now is never relegated in the same action.
        std::set<int> gepromoveerd;
        for (const Verplaatsing& v : plan.promoties)
            gepromoveerd.insert(v.LidNummer);
        std::vector<int> omlaag;
        for (int lid : Ranglijst(p, o.Doel, true))
            if (!gepromoveerd.count(lid) && omlaag.size() < size_t(N))
                omlaag.push_back(lid);
        // Asked in ranking order, listed from the best of them.
        std::vector<int> opRang(omlaag.rbegin(), omlaag.rend());
        plan.degradaties = Verplaats(p, o, opRang, o.Doel, o.Bron);
        if (!plan.degradaties.empty()
            && (p.ui.question(MessageKind::Information,
                              Bericht(p, bericht::BevestigDegradatie) + QLatin1Char('\n') + Namen(plan.degradaties), Buttons::YesNo)
                    != Answer::Yes
                || !VraagSpelendeToe(p, plan.degradaties, bericht::SpeeltAlInBron)))
            return std::nullopt;
    }
    u = Uitkomst::Uitgevoerd;
    return plan;
}

bool VoerUit(Programma& p, const Opdracht& o, const Plan& plan)
{
    TCompetitiegeg na = p.Competitiegegevens;
    na.Gegevens[o.Bron].Sorteren = true;
    na.Gegevens[o.Doel].Sorteren = true;
    try {
        db::Transaction t(p.db);
        for (const Verplaatsing& v : plan.promoties)
            Schrijf(p, v);
        for (const Verplaatsing& v : plan.degradaties)
            Schrijf(p, v);
        na.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, o.Bron);
        na.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, o.Doel);
        t.commit();
    } catch (const db::DbError& e) {
        p.ui.message(MessageKind::Error, Bericht(p, bericht::NietUitgevoerd) + QLatin1Char(' ') + e.message());
        return false;
    }
    p.Competitiegegevens = na;
    return true;
}

Uitkomst Promoveer(Programma& p, const Opdracht& o, Plan* uitgevoerd)
{
    Uitkomst u = Uitkomst::Gestopt;
    const std::optional<Plan> plan = MaakPlan(p, o, &u);
    if (!plan)
        return u;
    if (!VoerUit(p, o, *plan))
        return Uitkomst::Gestopt;
    if (uitgevoerd)
        *uitgevoerd = *plan;
    return Uitkomst::Uitgevoerd;
}

bool ZetAantalTePromoveren(Programma& p, int groep, int aantal)
{
    TGroepgegRij& s = p.Competitiegegevens.Gegevens[groep];
    const int oud = s.AantalTePromoveren;
    s.AantalTePromoveren = aantal;
    const bool gelukt =
        FoutMelding{p.ui, {}}.Voer([&] { p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, groep); });
    if (!gelukt)
        s.AantalTePromoveren = oud;
    return gelukt;
}

} // namespace club::promotie
