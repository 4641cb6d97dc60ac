// The pairing program's document read from the competition's participants, results, round dates and
// team and board values.
#include "keizerexport.h"

#include "app/records/competitiecodes.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/results/tabellen/rondedat.h"
#include "exchange/bond/toernooirapportexport.h"
#include "exchange/engine/conventies.h"
#include "seasons/tabellen/afwreden.h"

#include <cmath>
#include <map>

namespace club::bondsbestand {

namespace {

struct KeizerRij {
    int soort = 0, tegenstander = 0, score = 0;
    bool wit = false, voorlopig = false;
};

int KeizerCodeVanScore(const KeizerRij& r)
{
    if (r.voorlopig)
        return 3;
    return r.score == 2 ? 1 : r.score == 1 ? 2 : 0;
}

} // namespace

std::optional<KeizerDocument> LeesKeizerDocument(BondsOmgeving& o, int groep)
{
    if (groep < 1 || groep > o.AantalGroepen() || o.competities.Gegevens[groep].PuntenSysteem != PuntenSysteem::Keizer) {
        o.kern.ui.message(MessageKind::Warning, o.kern.Bericht(tekst::ExportSysteemKeizer::GeenKeizer));
        return std::nullopt;
    }
    const TGroepgegRij& c = o.competities.Gegevens[groep];
    const int jaar = o.kern.sel.HuidigJaar;
    KeizerDocument d;
    d.clubnaam = o.club.Clubnaam;
    d.clubplaats = o.club.Plaats;
    d.dammen = o.kern.Dammen();
    d.aantalRonden = c.LaatstIngevoerdeRonde;
    d.hoogsteWaarde = c.HoogsteWaarde;
    d.waardeVerschil = c.WaardeVerschil;
    d.startpuntenMeetellen = c.StartpuntenMeetellen;
    d.kleurExternMeetellen = c.KleurExternMeetellen;
    d.extKeizer = c.ExtKeizer;
    // The team and board values: a running value from 50, 0 for the teams the season has not, a stored
    // value where there is one, one less on every board without.
    std::map<int, double> redenen;
    for (const AfwReden& a : AlleAfwRedenen(o.kern.db, jaar, groep))
        redenen[a.RedenNr] = a.Punten;
    for (int t = 1; t <= 5 && redenen.count(TeamBordRedenNr(t, 1)); ++t)
        if (redenen[TeamBordRedenNr(t, 1)] > 0)
            d.aantalExterneTeams = t;
    int waarde = 50;
    for (int t = 1; t <= 5; ++t) {
        if (t > o.jaar.AantalTeams)
            waarde = 0;
        for (int b = 1; b <= 10; ++b) {
            const auto i = redenen.find(TeamBordRedenNr(t, b));
            waarde = i != redenen.end() ? int(std::nearbyint(i->second)) : qMax(0, waarde - 1);
            d.bordwaarden[size_t(10 * (t - 1) + b - 1)] = waarde;
        }
    }
    d.factoren = {c.FactorWinst,        c.FactorRemise,    c.FactorVerlies,          c.FactorOneven,
                  c.FactorAfgezegd,     c.FactorNGBS,      c.FactorVergetenAfzeggen, c.FactorAfbreken,
                  c.FactorVergetenAfzeggen, c.FactorWinstExtern, c.FactorRemiseExtern, c.FactorVerliesExtern};
    d.aantalCycli = c.AantalCycli;
    d.rondenTotVolgendeIndeling = c.RondenTotVolgendeIndeling;
    d.maxAantalRonden = c.MaxAantalRonden;
    d.kleurHoogsteSpeler = c.KleurHoogsteSpeler != KleurHoogste::Wit;
    d.opRating = c.IndelenOp == IndelingsMethode::Ratinglijst;
    d.maxAantalZelfdeKleur = c.MaxAantalZelfdeKleur;
    d.ratingFactor = o.jaar.RatingFactor;
    d.ratingBepaling = o.jaar.RatingBepaling;

    // The players who play, by start value and sequence number: a position each.
    std::vector<int> posities; // the member bound to each position, 0 for none
    for (const DeelnemerMetPersoon& r : SpelendeDeelnemersOpStartwaarde(o.kern.db, jaar, groep)) {
        // A participant without his member or person row gets no record and, unlike in the program's
        // own files, no number: the results name players by the records' order, and a gap would move
        // every later player's results onto the wrong record.
        if (!r.heeftLid || !r.heeftPersoon)
            continue;
        posities.push_back(r.LidNummer);
        KeizerSpeler s;
        QString naam;
        for (const QString* deel : {&r.Voornaam, &r.Voorvoegsel})
            if (const QString d = deel->trimmed(); !d.isEmpty())
                naam += d + QLatin1Char(' ');
        s.naam = naam + r.Naam.trimmed();
        s.bondsnummer = r.Bondsnummer;
        s.waarde = r.StartWaarde;
        s.nummer = r.LidVolgnummer;
        s.startElo = r.StartRating;
        s.rating = r.BondsRating;
        s.geslacht = r.Geslacht;
        s.geboortedatum = r.Geboortedatum;
        d.spelers.push_back(s);
    }
    d.aantalSpelers = int(posities.size());
    std::map<int, int> positie;
    for (size_t i = 0; i < posities.size(); ++i)
        if (posities[i] != 0)
            positie.emplace(posities[i], int(i) + 1);

    // Per member and round the row found first (the lowest kind).
    std::map<std::pair<int, int>, KeizerRij> rijen;
    for (const CompetitieUitslagRij& r : UitslagenVanCompetitie(o.kern.db, jaar, groep)) {
        KeizerRij k;
        k.soort = r.WedstrijdType;
        k.tegenstander = r.Tegenstander;
        k.score = r.Score;
        k.wit = r.Wit;
        k.voorlopig = r.Afgebroken || r.GeenUitslag;
        rijen[{r.Lidnummer, r.Ronde}] = k;
    }
    const std::map<int, QDate> datums = RondeDatumsTussen(o.kern.db, jaar, groep, 1, qMax(1, d.aantalRonden));
    for (int ronde = 1; ronde <= d.aantalRonden; ++ronde) {
        KeizerRonde kr;
        if (const auto i = datums.find(ronde); i != datums.end())
            kr.datum = i->second;
        for (size_t i = 0; i < posities.size(); ++i) {
            const auto rij = posities[i] ? rijen.find({posities[i], ronde}) : rijen.end();
            if (rij == rijen.end())
                continue;
            const KeizerRij& k = rij->second;
            KeizerUitslag x;
            x.wit = int(i) + 1;
            switch (WedstrijdType(k.soort)) {
            case WedstrijdType::Partij: {
                if (!k.wit)
                    continue; // each game once, from white's side
                const auto p = positie.find(k.tegenstander);
                x.zwart = p == positie.end() ? 0 : p->second;
                x.code = KeizerCodeVanScore(k);
                break;
            }
            case WedstrijdType::Extern:
                x.zwart = int(KeizerCode::Extern);
                x.code = KeizerCodeVanScore(k);
                if (c.ExtKeizer == 1 && IsTeamBordTegenstander(k.tegenstander)) {
                    const int n = RedenNrVanTegenstander(k.tegenstander) - TeamBordRedenBasis;
                    x.bord = (n - 1) % MaxTeamBordBorden + 1;
                    x.team = (n - 1) / MaxTeamBordBorden + 1;
                }
                x.kleurExtern = !k.wit;
                break;
            case WedstrijdType::Afgezegd: x.zwart = int(KeizerCode::Afgezegd); x.code = 5; break;
            case WedstrijdType::Oneven:
            case WedstrijdType::Vrijgesteld: x.zwart = int(KeizerCode::Oneven); x.code = 4; break;
            case WedstrijdType::ReglementairGewonnen: x.zwart = int(KeizerCode::ReglementairGewonnen); x.code = 6; break;
            case WedstrijdType::ReglementairVerloren: x.zwart = int(KeizerCode::ReglementairVerloren); x.code = 7; break;
            default:
                // Another reason, the competition's own ones included: the file's code for other reasons.
                x.zwart = int(KeizerCode::OverigeReden);
                x.code = 8;
                break;
            }
            kr.uitslagen.push_back(x);
        }
        d.ronden.push_back(std::move(kr));
    }
    return d;
}

QByteArray KeizerBestand(const KeizerDocument& d)
{
    return uitwisseling::NaarBestand(SchrijfKeizerbestand(d));
}

QString KeizerBestandsnaam(const QString& competitienaam, int groep)
{
    QString naam = RapportBestandsnaam(competitienaam, groep);
    naam.chop(4);
    if (naam == QStringLiteral("Comp%1").arg(groep) && competitienaam.trimmed().isEmpty())
        return QStringLiteral("Comp%1.kzr").arg(groep);
    return naam + QStringLiteral(".kzr");
}

} // namespace club::bondsbestand
