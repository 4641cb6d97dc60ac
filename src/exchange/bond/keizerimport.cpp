// The pairing program's document written into the register and the competition.
#include "keizerimport.h"

#include "app/records/competitiecodes.h"
#include "app/state/veldinvoer.h"
#include "competition/participants/deelnemers.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "exchange/bond/regelbronnen.h"
#include "exchange/engine/conventies.h"
#include "exchange/engine/leesfout.h"
#include "members/tabellen/nummering.h"
#include "members/spelerbewerken.h"
#include "members/tabellen/bondspersonen.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/lidmschp.h"
#include "platform/db/foutmelding.h"
#include "platform/nameorder.h"
#include "seasons/afwezigheid.h"
#include "seasons/competitieopslag.h"
#include "seasons/tabellen/afwreden.h"

#include <algorithm>
#include <map>

namespace club::bondsbestand {

namespace {

// The letters of a person's whole name (first name, prefix, surname), by which a player of the document is
// found: a name written in other capitals or without its accents, blanks or marks is the same person's
// (NameFold, the one key of names).
QString NaamSleutel(const BondsPersoon& p)
{
    return NameFold(p.Voornaam + QLatin1Char(' ') + p.Voorvoegsel + QLatin1Char(' ') + p.Naam);
}

using G = TGroepgegRij;

// The maximum number of rounds a document with cycles sets: its cycles times their rounds.
qint64 MaxRonden(const GelezenKeizer& g)
{
    return g.aantalCycli->waarde * (g.rondenPerCyclus ? g.rondenPerCyclus->waarde : 0);
}

// The competition setting a Keizer factor of the document (Waarde04 to Waarde12) sets, and its description;
// the first three are the Keizer system's own, whatever the document gives (none).
struct Factor {
    int G::*veld = nullptr;
    const Field<G>* beschrijving = nullptr;
};
template <int G::*M>
Factor FactorIn()
{
    return {M, &fieldOf<M>()};
}
Factor FactorVan(int n)
{
    switch (n) {
    case 4: return FactorIn<&G::FactorOneven>();
    case 5: return FactorIn<&G::FactorAfgezegd>();
    case 6: return FactorIn<&G::FactorNGBS>();
    case 7:
    case 9: return FactorIn<&G::FactorVergetenAfzeggen>();
    case 8: return FactorIn<&G::FactorAfbreken>();
    case 10: return FactorIn<&G::FactorWinstExtern>();
    case 11: return FactorIn<&G::FactorRemiseExtern>();
    case 12: return FactorIn<&G::FactorVerliesExtern>();
    default: return {};
    }
}

// The competition's settings as the document gives them (held to what the program stores first:
// NietOpTeSlaan).
void ZetInstellingen(TGroepgegRij& c, const GelezenKeizer& g)
{
    const auto zet = [](int& veld, const std::optional<KeizerWaarde>& w) {
        if (w)
            veld = int(w->waarde);
    };
    c.PuntenSysteem = int(PuntenSysteem::Keizer);
    c.AantalBordenPerpartij = 1;
    zet(c.LaatstIngevoerdeRonde, g.aantalRonden);
    zet(c.HoogsteWaarde, g.hoogsteWaarde);
    zet(c.WaardeVerschil, g.waardeVerschil);
    if (g.startpuntenMeetellen)
        c.StartpuntenMeetellen = *g.startpuntenMeetellen;
    if (g.kleurExternMeetellen)
        c.KleurExternMeetellen = *g.kleurExternMeetellen;
    zet(c.ExtKeizer, g.extKeizer);
    for (const auto& [n, zesden] : g.factoren) {
        switch (n) {
        case 1: c.FactorWinst = 6; break; // the file's win, draw and loss are the Keizer system's own
        case 2: c.FactorRemise = 3; break;
        case 3: c.FactorVerlies = 0; break;
        case 4: c.FactorOneven = c.FactorVrijgesteld = int(zesden.waarde); break;
        default:
            if (const Factor f = FactorVan(n); f.veld)
                c.*f.veld = int(zesden.waarde);
            break;
        }
    }
    zet(c.RondenTotVolgendeIndeling, g.rondenTotVolgendeIndeling);
    if (g.aantalCycli) {
        c.AantalCycli = int(g.aantalCycli->waarde);
        c.MaxAantalRonden = int(MaxRonden(g));
    }
    if (g.kleurHoogsteSpeler)
        c.KleurHoogsteSpeler = int(*g.kleurHoogsteSpeler ? KleurHoogste::Zwart : KleurHoogste::Wit);
    if (g.opRating)
        c.IndelenOp = int(*g.opRating ? IndelingsMethode::Ratinglijst : IndelingsMethode::Ranglijst);
    zet(c.MaxAantalZelfdeKleur, g.maxAantalZelfdeKleur);
}

// A number the document gives, none when it gives none (held to its field before: NietOpTeSlaan).
std::optional<int> Getal(const std::optional<KeizerWaarde>& w)
{
    return w ? std::optional<int>(int(w->waarde)) : std::nullopt;
}

uitwisseling::LeesFout Geweigerd(const KeizerWaarde& w)
{
    return uitwisseling::LeesFout(uitwisseling::LeesReden::OngeldigeWaarde, w.regel, w.veld, w.tekst);
}

// Where the document sets what no dialog of the program stores, in the file's place: a number outside the
// range its field's description gives (the season settings' competition and rating fields, the values per
// team and board, a person's federation rating, a participant's start value, number and start rating), or a
// competition setting that the season settings' save would not keep as it is (`oud` the competition as it
// stands). Nothing when every setting fits.
std::optional<uitwisseling::LeesFout> NietOpTeSlaan(const GelezenKeizer& g, const TGroepgegRij& oud, bool dammen)
{
    const std::pair<const std::optional<KeizerWaarde>*, Getalbereik> instellingen[] = {
        {&g.aantalRonden, Bereik(fieldOf<&G::LaatstIngevoerdeRonde>())},
        {&g.hoogsteWaarde, Bereik(fieldOf<&G::HoogsteWaarde>())},
        {&g.waardeVerschil, Bereik(fieldOf<&G::WaardeVerschil>())},
        {&g.extKeizer, Bereik(fieldOf<&G::ExtKeizer>())},
        {&g.rondenTotVolgendeIndeling, Bereik(fieldOf<&G::RondenTotVolgendeIndeling>())},
        {&g.aantalCycli, Bereik(fieldOf<&G::AantalCycli>())},
        // A cycle's rounds are rounds of the competition's maximum.
        {&g.rondenPerCyclus, Bereik(fieldOf<&G::MaxAantalRonden>())},
        {&g.maxAantalZelfdeKleur, Bereik(fieldOf<&G::MaxAantalZelfdeKleur>())},
        {&g.ratingFactor, Bereik(fieldOf<&TJaargeg::RatingFactor>())},
        {&g.ratingBepaling, Bereik(fieldOf<&TJaargeg::RatingBepaling>())},
    };
    for (const auto& [w, b] : instellingen)
        if (*w && !b.bevat((*w)->waarde))
            return Geweigerd(**w);
    if (g.aantalCycli && !Bereik(fieldOf<&G::MaxAantalRonden>()).bevat(MaxRonden(g)))
        return Geweigerd(*g.aantalCycli);
    for (const auto& [n, zesden] : g.factoren)
        if (const Factor f = FactorVan(n); f.veld && !Bereik(*f.beschrijving).bevat(zesden.waarde))
            return Geweigerd(zesden);
    // A factor of the odd rounds counts for the exempted ones too.
    if (const auto oneven = std::find_if(g.factoren.begin(), g.factoren.end(), [](const auto& f) { return f.first == 4; });
        oneven != g.factoren.end() && !Bereik(fieldOf<&G::FactorVrijgesteld>()).bevat(oneven->second.waarde))
        return Geweigerd(oneven->second);
    // The team and board values as their dialog takes them (its decimals and digits).
    FormatSettings punt;
    punt.DecimalSeparator = QLatin1Char('.');
    punt.ThousandSeparator = QLatin1Char(',');
    const Decimaalveld bordveld = DecimaalveldVan(fieldOf<&AfwReden::Punten>());
    for (const KeizerBordwaarde& b : g.bordwaarden) {
        double v = 0;
        if (BeoordeelDecimaal(QString::number(b.waarde, 'g', 15), bordveld, punt, v) != Decimaaloordeel::Genomen)
            return uitwisseling::LeesFout(uitwisseling::LeesReden::OngeldigeWaarde, b.regel, b.veld, b.tekst);
    }
    // The players' numbers as the person's and the participant's descriptions hold them.
    using participants::Deelnemer;
    const Getalbereik rating = Bereik(fieldOf<&Speler::BondsRating>()), startElo = Bereik(fieldOf<&Deelnemer::StartRating>()),
                      waarde = Bereik(fieldOf<&Deelnemer::StartWaarde>()), nummer = Bereik(fieldOf<&Deelnemer::LidVolgnummer>());
    for (const GelezenKeizerSpeler& s : g.spelers) {
        const std::pair<const std::optional<KeizerWaarde>*, Getalbereik> velden[] = {
            {&s.rating, rating}, {&s.startElo, startElo}, {&s.waarde, waarde}, {&s.nummer, nummer}};
        for (const auto& [w, b] : velden)
            if (*w && !b.bevat((*w)->waarde))
                return Geweigerd(**w);
    }
    // What the season settings' save would not keep as it is (a value step beyond its range is left as it was).
    TGroepgegRij nieuw = oud;
    ZetInstellingen(nieuw, g);
    const TGroepgegRij bewaard = BeoordeelCompetitie(oud, nieuw, dammen).waarden;
    const std::pair<int G::*, const std::optional<KeizerWaarde>*> bewaakt[] = {
        {&G::HoogsteWaarde, &g.hoogsteWaarde},
        {&G::WaardeVerschil, &g.waardeVerschil},
        {&G::ExtKeizer, &g.extKeizer},
        {&G::RondenTotVolgendeIndeling, &g.rondenTotVolgendeIndeling},
        {&G::AantalCycli, &g.aantalCycli},
        {&G::MaxAantalRonden, &g.aantalCycli},
        {&G::MaxAantalZelfdeKleur, &g.maxAantalZelfdeKleur},
    };
    for (const auto& [veld, w] : bewaakt)
        if (*w && bewaard.*veld != nieuw.*veld)
            return Geweigerd(**w);
    return std::nullopt;
}

NieuweUitslagRij Rij(int lid, int groep, int ronde, int jaar)
{
    NieuweUitslagRij r;
    r.Lidnummer = lid;
    r.Groep = groep;
    r.Ronde = ronde;
    r.Jaar = jaar;
    return r;
}

QString KeizerFout(const BondsOmgeving& o, const uitwisseling::LeesFout& f)
{
    return o.kern.Bericht(tekst::ImportSysteemKeizer::Beschadigd).arg(f.regel).arg(f.veld, f.waarde);
}

} // namespace

std::optional<KeizerImportUitkomst> ImporteerKeizer(BondsOmgeving& o, int groep, const QByteArray& bestand, const invariant::Regels& regels)
{
    const int jaar = o.kern.sel.HuidigJaar;
    if (groep < 1 || groep > o.AantalGroepen() || TelDeelnemers(o.kern.db, jaar, groep) > 0) {
        o.kern.ui.message(MessageKind::Warning, o.kern.Bericht(tekst::ImportSysteemKeizer::HeeftSpelers));
        return std::nullopt;
    }
    GelezenKeizer g;
    try {
        g = LeesKeizerbestand(uitwisseling::UitBestand(bestand));
        if (const std::optional<uitwisseling::LeesFout> f = NietOpTeSlaan(g, o.competities.Gegevens[groep], o.kern.Dammen()))
            throw *f;
    } catch (const uitwisseling::LeesFout& f) {
        o.kern.ui.message(MessageKind::Error, KeizerFout(o, f));
        return std::nullopt;
    }
    TCompetitiegeg competities = o.competities;
    ZetInstellingen(competities.Gegevens[groep], g);
    // The competition owes its recalculation from the import's commit on: the mark is stored with its row.
    competities.Gegevens[groep].Sorteren = true;
    TJaargeg seizoen = o.jaar;
    if (g.ratingFactor)
        seizoen.RatingFactor = int(g.ratingFactor->waarde);
    if (g.ratingBepaling)
        seizoen.RatingBepaling = int(g.ratingBepaling->waarde);
    // Every competition's rating changes follow the season's rating settings: when the document changes
    // them, every competition owes its recalculation, marked with its row as the season's rating page does.
    const bool ratingGewijzigd = seizoen.RatingFactor != o.jaar.RatingFactor || seizoen.RatingBepaling != o.jaar.RatingBepaling;
    if (ratingGewijzigd)
        for (int n = 1; n <= o.AantalGroepen(); ++n)
            competities.Gegevens[n].Sorteren = true;
    const TGroepgegRij& c = competities.Gegevens[groep];

    BusyCursor bezig(o.kern.ui);
    std::vector<invariant::Schending> onmogelijk;
    Regelbronnen bronnen;
    KeizerImportUitkomst uit;
    // Everything the document brings, written the same way each time it runs (invariant::NieuweSchendingen).
    const auto schrijf = [&] {
        uit = {};
        bronnen.Wis();
        competities.Write(o.kern.db, o.kern.sel, o.AantalGroepen(), ratingGewijzigd ? 0 : groep);
        seizoen.Write(o.kern.db, o.kern.sel);
        for (const KeizerBordwaarde& b : g.bordwaarden) {
            const int team = (b.nummer - 1) / MaxTeamBordBorden + 1, bord = (b.nummer - 1) % MaxTeamBordBorden + 1;
            SchrijfAfwReden(o.kern.db, jaar, groep,
                            {TeamBordRedenNr(team, bord), QStringLiteral("team %1 bord %2").arg(team).arg(bord), b.waarde});
        }
        // The players: a person by his whole name, his club member of the season, his place in the competition.
        std::map<QString, int> personen;
        for (const BondsPersoon& p : AllePersonen(o.kern.db))
            personen.emplace(NaamSleutel(p), p.Spelernummer);
        std::vector<int> leden; // by file number
        for (const GelezenKeizerSpeler& s : g.spelers) {
            int speler = 0;
            if (const auto i = personen.find(NameFold(s.naam)); i != personen.end()) {
                speler = i->second;
            } else {
                const std::optional<int> nr = NieuwSpelernummer(o.kern.db, o.algemeen.Ledenregistratie);
                if (!nr)
                    throw db::DbError(db::ErrorKind::Value, o.kern.Bericht(tekst::ImportSysteemKeizer::GeenVrijNummer));
                NieuwePersoonRij p;
                p.Spelernummer = *nr;
                p.Naam = s.naam;
                p.BeginJaar = jaar;
                VoegPersoonRijToe(o.kern.db, p);
                VoegPeriodeRijToe(o.kern.db, *nr, o.kern.vandaag);
                personen.emplace(NameFold(s.naam), *nr);
                speler = *nr;
                ++uit.nieuwePersonen;
            }
            WijzigPersoon(o.kern.db, speler,
                          {s.bondsnummer, Getal(s.rating), s.geslacht ? std::optional<int>(s.geslacht) : std::nullopt,
                           s.geboortedatum.isValid() ? std::optional<QDate>(s.geboortedatum) : std::nullopt});
            std::optional<int> lid = LidnummerVanPersoon(o.kern.db, speler, jaar, TypeLid::Clublid);
            if (!lid) {
                const std::optional<ToegekendLidnummer> nieuw = NieuwLidnummer(o.kern.db, o.algemeen.Ledenregistratie);
                if (!nieuw)
                    throw db::DbError(db::ErrorKind::Value, o.kern.Bericht(tekst::ImportSysteemKeizer::GeenVrijNummer));
                LidRij r;
                r.Spelernummer = speler;
                r.Jaar = jaar;
                r.SpeeltIntern = true;
                VoegLidToe(o.kern.db, *nieuw, r);
                lid = *nieuw;
                bronnen.Zet(Regelbronnen::Lid(*lid), s.regel);
            }
            // The same person twice in the file plays once.
            if (!ZoekDeelnemerRij(o.kern.db, *lid, groep, jaar)) {
                NieuweDeelnemerRij d;
                d.LidNummer = *lid;
                d.Groep = groep;
                d.Jaar = jaar;
                d.Speelt = true;
                d.StartWaarde = Getal(s.waarde);
                d.LidVolgnummer = Getal(s.nummer);
                d.StartRating = Getal(s.startElo);
                VoegDeelnemerRijToe(o.kern.db, d);
                ++uit.spelers;
            }
            leden.push_back(*lid);
        }
        // The results, round by round; each game once from white's side, as two rows.
        for (size_t ri = 0; ri < g.ronden.size(); ++ri) {
            const int ronde = int(ri) + 1;
            for (const KeizerUitslag& x : g.ronden[ri]) {
                const int witLid = leden[size_t(x.wit - 1)];
                NieuweUitslagRij wit = Rij(witLid, groep, ronde, jaar);
                if (x.zwart > g.aantalSpelers) {
                    switch (KeizerCode(x.zwart)) {
                    case KeizerCode::Oneven: wit.WedstrijdType = int(WedstrijdType::Oneven); break;
                    case KeizerCode::Afgezegd: wit.WedstrijdType = int(WedstrijdType::Afgezegd); break;
                    case KeizerCode::ReglementairGewonnen: wit.WedstrijdType = int(WedstrijdType::ReglementairGewonnen); break;
                    case KeizerCode::ReglementairVerloren: wit.WedstrijdType = int(WedstrijdType::ReglementairVerloren); break;
                    case KeizerCode::OverigeReden: wit.WedstrijdType = int(WedstrijdType::OverigeReden); break;
                    case KeizerCode::Extern:
                        wit.WedstrijdType = int(WedstrijdType::Extern);
                        wit.Score = x.code == 1 ? 2 : x.code == 2 ? 1 : 0;
                        wit.GeenUitslag = x.code == 3;
                        wit.Kleur = x.kleurExtern ? QStringLiteral("Z") : QStringLiteral("W");
                        if (c.ExtKeizer == 1 && x.bord >= 1 && x.bord <= MaxTeamBordBorden && x.team >= 1
                            && x.team <= g.aantalExterneTeams)
                            wit.LidnummerTegenstander = TegenstanderVanReden(TeamBordRedenNr(x.team, x.bord));
                        break;
                    }
                    VervangUitslagRij(o.kern.db, wit);
                    bronnen.Zet(Regelbronnen::Uitslag(witLid, groep, ronde, wit.WedstrijdType), x.regel);
                    continue;
                }
                // A game: the opponent's row too, when he is one of the file's players.
                const int zwartLid = x.zwart >= 1 ? leden[size_t(x.zwart - 1)] : 0;
                wit.WedstrijdType = int(WedstrijdType::Partij);
                wit.LidnummerTegenstander = zwartLid;
                wit.Kleur = QStringLiteral("W");
                NieuweUitslagRij zwart = Rij(zwartLid, groep, ronde, jaar);
                zwart.WedstrijdType = int(WedstrijdType::Partij);
                zwart.LidnummerTegenstander = witLid;
                zwart.Kleur = QStringLiteral("Z");
                switch (x.code) {
                case 1: wit.Score = 2; wit.BordPunten = 1; break;
                case 2: wit.Score = zwart.Score = 1; wit.BordPunten = zwart.BordPunten = 0.5; break;
                case 0: zwart.Score = 2; zwart.BordPunten = 1; break;
                default: wit.GeenUitslag = zwart.GeenUitslag = true; break;
                }
                VervangUitslagRij(o.kern.db, wit);
                bronnen.Zet(Regelbronnen::Uitslag(witLid, groep, ronde, wit.WedstrijdType), x.regel);
                if (zwartLid != 0) {
                    VervangUitslagRij(o.kern.db, zwart);
                    bronnen.Zet(Regelbronnen::Uitslag(zwartLid, groep, ronde, zwart.WedstrijdType), x.regel);
                }
            }
        }
    };
    const std::optional<KeizerImportUitkomst> u = FoutMelding{o.kern.ui, o.kern.Bericht(tekst::ImportSysteemKeizer::NietIngelezen)}.Voer([&] {
        db::Transaction t(o.kern.db);
        onmogelijk = invariant::NieuweSchendingen(o.kern.db, regels, jaar, schrijf);
        if (onmogelijk.empty())
            t.commit();
        return uit;
    });
    if (u && !onmogelijk.empty()) {
        o.kern.ui.message(MessageKind::Error, OnmogelijkTekst(o.kern, tekst::ImportSysteemKeizer::Onmogelijk, tekst::ImportSysteemKeizer::Regel,
                                                              onmogelijk, bronnen));
        return std::nullopt;
    }
    if (u) {
        o.competities.Gegevens[groep] = competities.Gegevens[groep];
        for (int n = 1; n <= o.AantalGroepen(); ++n)
            o.competities.Gegevens[n].Sorteren = competities.Gegevens[n].Sorteren;
        o.jaar.RatingFactor = seizoen.RatingFactor;
        o.jaar.RatingBepaling = seizoen.RatingBepaling;
    }
    return u;
}

} // namespace club::bondsbestand
