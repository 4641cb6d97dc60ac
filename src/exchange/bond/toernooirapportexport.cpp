// The tournament report read from the competition's participants, standings, results and round dates.
#include "toernooirapportexport.h"

#include "app/records/competitiecodes.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/results/tabellen/rondedat.h"
#include "exchange/bond/engine/toernooirapport.h"
#include "platform/codec.h"
#include "platform/db/foutmelding.h"

#include <map>
#include <set>

namespace club::bondsbestand {

namespace {

// A participant while the report is being put together: `lid` links it to results and starting
// ranks, `speelt` helps decide whether it is reported, and only `speler` is handed to the writer.
struct RapportDeelnemer {
    int lid = 0;
    bool speelt = false;
    RapportSpeler speler;
};

// Keeps the order in which `DeelnemersMetStand` returns the rows; `MaakRapport` turns that order
// into the starting ranks.
std::vector<RapportDeelnemer> LeesDeelnemers(db::Database& db, int jaar, int groep, int volgNummerOp)
{
    std::vector<RapportDeelnemer> uit;
    for (const DeelnemerMetPersoon& r : DeelnemersMetStand(db, jaar, groep, volgNummerOp)) {
        RapportDeelnemer d;
        d.lid = r.LidNummer;
        d.speelt = r.Speelt;
        RapportSpeler& s = d.speler;
        s.Naam = r.Naam;
        s.Voornaam = r.Voornaam;
        s.Voorvoegsel = r.Voorvoegsel;
        s.Geslacht = r.Geslacht;
        s.Titel = r.Titel;
        s.Bondsnummer = r.Bondsnummer.trimmed();
        s.Rating = r.BondsRating;
        s.Geboortedatum = r.Geboortedatum;
        // A missing rank and a rank of 0 or below are treated alike: `rang` keeps its initial
        // value.
        if (r.Rang && *r.Rang > 0)
            s.rang = *r.Rang;
        uit.push_back(std::move(d));
    }
    return uit;
}

struct UitslagRij {
    int soort = 0, tegenstander = 0, score = 0;
    bool wit = false;
};

// Per member and round the row of the lowest kind (a game before anything else).
std::map<std::pair<int, int>, UitslagRij> LeesUitslagen(db::Database& db, int jaar, int groep, int tm)
{
    // Assigning to an existing key overwrites it, so of several rows for one member and round the
    // last one read stays. The order of `UitslagenVanCompetitie` therefore decides which kind
    // survives.
    std::map<std::pair<int, int>, UitslagRij> uit;
    for (const CompetitieUitslagRij& r : UitslagenVanCompetitie(db, jaar, groep, tm))
        uit[{r.Lidnummer, r.Ronde}] = {r.WedstrijdType, r.Tegenstander, r.Score, r.Wit};
    return uit;
}

// Translates a stored result into the report's terms. The opponent is given by starting rank
// rather than member number, so `startrang` must be complete before the first call. The two
// forfeit kinds set only the kind, without opponent, colour or score.
RapportRonde RondeVan(const UitslagRij& u, const std::map<int, int>& startrang)
{
    RapportRonde r;
    switch (WedstrijdType(u.soort)) {
    case WedstrijdType::Partij: {
        r.soort = RapportUitslag::Partij;
        const auto i = startrang.find(u.tegenstander);
        // An opponent who is not among the reported players gets 0, which is no starting rank
        // because those begin at 1.
        r.tegenstander = i == startrang.end() ? 0 : i->second;
        r.wit = u.wit;
        r.score = u.score;
        return r;
    }
    case WedstrijdType::ReglementairGewonnen: r.soort = RapportUitslag::ReglementairGewonnen; return r;
    case WedstrijdType::ReglementairVerloren: r.soort = RapportUitslag::ReglementairVerloren; return r;
    default: r.soort = RapportUitslag::Niet; return r;
    }
}

} // namespace

// With round 5 reported and round 8 entered this gives 6 to 8; with 8 reported and 8 entered it
// gives 1 to 8 and sets `alGemeld`. Without any entered or reported round it gives 1 to 0, an
// empty range that `MaakRapport` refuses.
RondeBereik VoorgesteldeRonden(const TGroepgegRij& c)
{
    RondeBereik b;
    b.tm = c.LaatstIngevoerdeRonde;
    if (c.LaatsteRondeNaarKNSB < c.LaatstIngevoerdeRonde)
        b.van = c.LaatsteRondeNaarKNSB + 1;
    else {
        b.van = 1;
        b.alGemeld = c.LaatsteRondeNaarKNSB > 0;
    }
    return b;
}

std::optional<Rapport> MaakRapport(BondsOmgeving& o, const RapportInvoer& in)
{
    namespace b = tekst::ExportKNSBRating;
    // `groep` indexes `Gegevens` below, so its range is checked before anything else.
    if (in.groep < 1 || in.groep > o.AantalGroepen()) {
        o.kern.ui.message(MessageKind::Warning, o.kern.Bericht(b::KiesCompetitie));
        return std::nullopt;
    }
    const TGroepgegRij& c = o.competities.Gegevens[in.groep];
    if (c.PuntenSysteem == PuntenSysteem::Zwitsers && c.AantalBordenPerpartij > 1) {
        o.kern.ui.message(MessageKind::Warning, o.kern.Bericht(b::ZwitsersMeerBorden));
        return std::nullopt;
    }
    if (c.LaatstIngevoerdeRonde <= 0) {
        o.kern.ui.message(MessageKind::Warning, o.kern.Bericht(b::GeenRonde));
        return std::nullopt;
    }
    // Each required box is paired with the message for leaving it empty, and the first empty one
    // ends the run. `email` is not in the list and may stay empty.
    const std::pair<const QString*, tekst::Bericht> vakken[] = {{&in.toernooi, b::GeenToernooinaam}, {&in.vereniging, b::GeenVereniging},
                                                                {&in.plaats, b::GeenPlaats},         {&in.tempo, b::GeenTempo},
                                                                {&in.inzender, b::GeenInzender}};
    for (const auto& [vak, leeg] : vakken)
        if (vak->trimmed().isEmpty()) {
            o.kern.ui.message(MessageKind::Warning, o.kern.Bericht(leeg));
            return std::nullopt;
        }
    // The requested range is clipped to the entered rounds: 0 to 12 with 8 rounds entered becomes
    // 1 to 8. A start at round 9 would then lie past the end and is refused.
    const int van = qMax(1, in.van);
    const int tm = qMin(in.tm, c.LaatstIngevoerdeRonde);
    if (tm < van) {
        o.kern.ui.message(MessageKind::Warning, o.kern.Bericht(b::EersteNaLaatste));
        return std::nullopt;
    }

    const int jaar = o.kern.sel.HuidigJaar;
    BusyCursor bezig(o.kern.ui);
    // Only the upper bound is passed on, not `van`: a member with a result before the first
    // reported round also counts as having played.
    const std::map<std::pair<int, int>, UitslagRij> uitslagen = LeesUitslagen(o.kern.db, jaar, in.groep, tm);
    std::set<int> metUitslag;
    for (const auto& [sleutel, u] : uitslagen)
        metUitslag.insert(sleutel.first);
    std::vector<RapportDeelnemer> gemeld;
    // Someone who no longer plays is still reported when there is a result for them, so that their
    // opponents can refer to a starting rank.
    for (RapportDeelnemer& d : LeesDeelnemers(o.kern.db, jaar, in.groep, c.VolgNummerOp))
        if (d.speelt || metUitslag.count(d.lid))
            gemeld.push_back(std::move(d));
    // Position in `gemeld` plus one. The whole map is filled before any round is translated, since
    // an opponent may stand further down the list. The order of `gemeld` must not change after
    // this.
    std::map<int, int> startrang;
    for (size_t i = 0; i < gemeld.size(); ++i)
        startrang[gemeld[i].lid] = int(i) + 1;

    int gerate = 0;
    for (const RapportDeelnemer& d : gemeld) {
        const RapportSpeler& s = d.speler;
        // A player needs a federation number or a valid date of birth; the first one with neither
        // stops the report and is named in the message.
        if (s.Bondsnummer.isEmpty() && !s.Geboortedatum.isValid()) {
            QString naam = s.Voornaam.trimmed();
            if (!s.Voorvoegsel.trimmed().isEmpty())
                naam += QLatin1Char(' ') + s.Voorvoegsel.trimmed();
            naam += QLatin1Char(' ') + s.Naam.trimmed();
            o.kern.ui.message(MessageKind::Error, o.kern.Bericht(b::Speler) + QLatin1Char(' ') + naam.trimmed()
                                                      + QLatin1Char(' ') + o.kern.Bericht(b::GeenBondsnummerOfGeboortedatum));
            return std::nullopt;
        }
        // A missing rating counts as 0 and so as unrated.
        gerate += s.Rating.value_or(0) > 0 ? 1 : 0;
    }
    if (gemeld.empty()) {
        o.kern.ui.message(MessageKind::Warning, o.kern.Bericht(b::GeenSpelers));
        return std::nullopt;
    }
    if (gerate == 0 && o.kern.ui.question(MessageKind::Warning, o.kern.Bericht(b::VraagZonderRatings), Buttons::YesNo) != Answer::Yes)
        return std::nullopt;
    // Doubling the count avoids rounding in an integer division: of 7 players, 3 rated gives 6 < 7
    // and asks, while 4 rated gives 8 and goes on.
    if (gerate > 0 && gerate * 2 < int(gemeld.size())
        && o.kern.ui.question(MessageKind::Warning, o.kern.Bericht(b::VraagWeinigRatings), Buttons::YesNo) != Answer::Yes)
        return std::nullopt;

    // Read from round 1 even when `van` is later, because the heading also states the date of
    // round 1.
    const std::map<int, QDate> datums = RondeDatumsTussen(o.kern.db, jaar, in.groep, 1, tm);
    const auto datum = [&](int ronde) {
        const auto i = datums.find(ronde);
        // A round without a stored date gives a null date, so the list of dates in the heading
        // keeps one entry per round.
        return i == datums.end() ? QDate() : i->second;
    };
    RapportKop kop;
    kop.toernooi = in.toernooi.trimmed();
    kop.vereniging = in.vereniging.trimmed();
    kop.plaats = in.plaats.trimmed();
    kop.tempo = in.tempo.trimmed();
    kop.inzender = in.inzender.trimmed();
    kop.email = in.email.trimmed();
    kop.eersteRonde = datum(1);
    kop.laatsteRonde = datum(tm);
    for (int r = van; r <= tm; ++r)
        kop.rondeDatums.push_back(datum(r));

    Rapport rapport;
    rapport.groep = in.groep;
    rapport.tm = tm;
    std::vector<RapportSpeler> spelers;
    for (RapportDeelnemer& d : gemeld) {
        for (int r = van; r <= tm; ++r) {
            // Each player gets exactly one entry per round from `van` to `tm`, also without a
            // result, so that the entries line up with `kop.rondeDatums`.
            const auto u = uitslagen.find({d.lid, r});
            d.speler.ronden.push_back(u == uitslagen.end() ? RapportRonde{} : RondeVan(u->second, startrang));
        }
        // The number stored later by `LegRapportVast` is the same starting rank by which opponents
        // are named in the report.
        rapport.volgnummers.emplace_back(d.lid, startrang[d.lid]);
        spelers.push_back(std::move(d.speler));
    }
    rapport.regels = SchrijfToernooirapport(kop, spelers);
    return rapport;
}

QByteArray RapportBestand(const Rapport& r)
{
    QByteArray uit;
    for (const QString& regel : r.regels)
        uit += encodeCp1252(regel) + QByteArrayLiteral("\r\n");
    return uit;
}

QString RapportBestandsnaam(const QString& competitienaam, int groep)
{
    QString naam;
    // Control characters and those listed become underscores, so "A/B" turns into "A_B".
    for (const QChar c : competitienaam.trimmed())
        naam += (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QChar(u'_') : c;
    while (naam.startsWith(QLatin1Char('.')))
        naam.remove(0, 1);
    // Removing the dots can bring a space to the front, hence the second trim.
    naam = naam.trimmed();
    if (naam.isEmpty())
        return QStringLiteral("Comp%1.txt").arg(groep);
    // 60 characters of the name plus the 4 of ".txt" give the maximum of 64.
    return naam.left(60) + QStringLiteral(".txt");
}

// Works from `r` alone, so that what is recorded matches the report that went out, whatever was
// entered since.
bool LegRapportVast(BondsOmgeving& o, const Rapport& r)
{
    // The new round is first set in a copy. The program's own settings change only after the
    // database has accepted it, so the two do not drift apart on a failure.
    TCompetitiegeg nieuw = o.competities;
    nieuw.Gegevens[r.groep].LaatsteRondeNaarKNSB = r.tm;
    const bool gelukt = FoutMelding{o.kern.ui, o.kern.Bericht(tekst::ExportKNSBRating::NietVastgelegd)}.Voer([&] {
        db::Transaction t(o.kern.db);
        for (const auto& [lid, volgnummer] : r.volgnummers)
            WijzigDeelnemerRij(o.kern.db, lid, r.groep, {{QStringLiteral("LidVolgnummer"), volgnummer}});
        nieuw.Write(o.kern.db, o.kern.sel, o.AantalGroepen(), r.groep);
        // The commit comes last, so the sequence numbers and the last reported round are stored
        // together.
        t.commit();
    });
    if (gelukt)
        o.competities.Gegevens[r.groep].LaatsteRondeNaarKNSB = r.tm;
    return gelukt;
}

} // namespace club::bondsbestand
