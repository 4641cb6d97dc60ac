// A round as the results entry shows it.
#include "rondeweergave.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "members/tabellen/leden.h"
#include "competition/pairing/tabellen/indeling.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "seasons/tabellen/afwreden.h"
#include "seasons/tabellen/cyclusgeg.h"
#include "app/records/competitiecodes.h"

#include "app/listkit/filenames.h"
#include "competition/ronden.h"
#include "platform/utils.h"
#include "rondeopslag.h"
#include "tekst/results.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace club {

namespace {

// The names go to bind without the colon that the SQL texts write before them; a name changed here
// must change in every statement RondeQuery runs.
const QString Par[] = {QStringLiteral("DefJaar"), QStringLiteral("DefGroep"), QStringLiteral("DefRonde")};

// Binds the season of the selection plus the given competition and round. All three are bound
// whatever the statement uses: the one in LeesLeden has no :DefRonde, because it filters on the
// round in its loop.
db::Query RondeQuery(const LijstOmgeving& o, const QString& sql, int groep, int ronde)
{
    db::Query q = o.kern.db.query(sql);
    q.bind(Par[0], o.kern.sel.HuidigJaar).bind(Par[1], groep).bind(Par[2], ronde);
    return q;
}

// Right-aligned in five positions, so 12 becomes three spaces and "12". Numbers below 1 give an
// empty text, which is how a member without a participant row (0) shows no number.
QString Volgnr(int n) { return n >= 1 ? QString::number(n).rightJustified(5) : QString(); }

} // namespace

// Both statements deliver the same column names, the team one with empty first name and prefix and
// the team name as Naam, so one loop reads either kind. The round is not part of the SQL; it is
// applied per row below.
std::vector<LijstLid> LeesLeden(const LijstOmgeving& o, int groep, int ronde)
{
    const TGroepgegRij& c = o.competities.Gegevens[groep];
    const bool team = IsTeamCompetitie(c);
    // Teams and a Meerkamp are listed by member number, others by name with the member number
    // deciding between equal names.
    const bool opNummer = team || (IsMeerkamp(c));
    const QString sql = team
        ? QStringLiteral("Select i.LidNummer, i.Speelt, i.RondeVanStartPunten, i.LidVolgnummer, '' As Voornaam, '' As Voorvoegsel, "
                         "t.TeamNaam As Naam From ") + DeelnemersTabel(QStringLiteral("i")) + QStringLiteral(", ") + LedenTabel() + QStringLiteral(", ") + TeamsTabel() + QStringLiteral(" "
                         "Where l.Lidnummer = i.LidNummer and t.Teamnummer = l.Teamnummer and i.Jaar = :DefJaar and i.Groep = :DefGroep ")
        : QStringLiteral("Select i.LidNummer, i.Speelt, i.RondeVanStartPunten, i.LidVolgnummer, s.Voornaam, s.Voorvoegsel, s.Naam "
                         "From ") + DeelnemersTabel(QStringLiteral("i")) + QStringLiteral(", ") + LedenTabel() + QStringLiteral(", ") + SpelersTabel() + QStringLiteral(" "
                         "Where l.Lidnummer = i.LidNummer and s.Spelernummer = l.Spelernummer and i.Jaar = :DefJaar and i.Groep = :DefGroep ");
    // Fetched once before the loop, so that the test per member needs no query of its own.
    const std::vector<int> metRij = LedenMetRij(o, groep, ronde);
    std::vector<LijstLid> leden;
    for (const db::Row& r : RondeQuery(o, sql + (opNummer ? QStringLiteral("Order by i.LidNummer")
                                                          : QStringLiteral("Order by ") + OpNaam() + QStringLiteral(", i.LidNummer")),
                                       groep, ronde)
                                .all()) {
        const int lid = r.getInt(u"LidNummer");
        const bool heeftRij = std::find(metRij.begin(), metRij.end(), lid) != metRij.end();
        // A member who no longer plays (Speelt off) stays in the list of a round that holds a row
        // of theirs. The starting round overrules both: with RondeVanStartPunten 5 a member is
        // missing from round 4, even with a row there, and can appear from round 5 on.
        if (!(r.getBool(u"Speelt") || heeftRij) || r.getInt(u"RondeVanStartPunten") > ronde)
            continue;
        QString voornaam = r.getString(u"Voornaam");
        // The prefix is put behind the first name and not before the surname, so Naam holds the
        // bare surname. Zoek builds its names the same way; the two must stay alike.
        if (!r.getString(u"Voorvoegsel").isEmpty())
            voornaam += QLatin1Char(' ') + r.getString(u"Voorvoegsel");
        leden.push_back({lid, r.getInt(u"LidVolgnummer"), voornaam, r.getString(u"Naam")});
    }
    return leden;
}

// Distinct gives a member one entry however many rows they have in the round. Rows are taken as
// stored, without checking that the member exists in Leden.
std::vector<int> LedenMetRij(const LijstOmgeving& o, int groep, int ronde)
{
    std::vector<int> leden;
    for (const db::Row& r : RondeQuery(o, QStringLiteral("Select Distinct Lidnummer From RndUitsl "
                                                         "Where Jaar = :DefJaar and Groep = :DefGroep and Ronde = :DefRonde"),
                                       groep, ronde)
                                .all())
        leden.push_back(r.getInt(u"Lidnummer"));
    return leden;
}

std::vector<UitslagRegel> LeesIndeling(const LijstOmgeving& o, int groep, int ronde)
{
    // The texts and column widths can stay empty because only RedenTekst is called on this object,
    // and it uses neither.
    RondeWeergave w(o, groep, {}, {});
    std::vector<UitslagRegel> regels;
    for (const IndelingRij& r : LeesIndelingRijen(o.kern.db, o.kern.sel.HuidigJaar, groep, ronde)) {
        UitslagRegel l;
        l.Witspeler = r.LidNummerWitSpeler;
        l.ZwartSpeler = r.LidNummerZwartSpeler;
        l.Wedstrijd = r.WedstrijdType;
        const bool witLid = IsLidnummer(l.Witspeler);
        // A line needs a member with white, or, for an external game, a member with black. Any
        // other pairing row is left out.
        if (!witLid && !(l.Wedstrijd == WedstrijdType::Extern && IsLidnummer(l.ZwartSpeler)))
            continue;
        // The reason of an external game comes from the side that is not the member: black's
        // number when white is a member, otherwise white's. Other lines get a reason only when
        // they have no black player.
        if (l.Wedstrijd == WedstrijdType::Extern)
            l.Reden = w.RedenTekst(int(WedstrijdType::Extern), witLid ? l.ZwartSpeler : l.Witspeler);
        else if (!l.HeeftZwart())
            l.Reden = w.RedenTekst(l.Wedstrijd, 0);
        regels.push_back(l);
    }
    return regels;
}

namespace {

// The lines of one round's rows (in the order of LeesUitslagen).
std::vector<UitslagRegel> UitslagRegelsVanRijen(const TGroepgegRij& c, RondeWeergave& w, const std::vector<RondeRij>& rijen)
{
    // Finds the kind and score of the row `lid` has against `tegen`, which for a game is the other
    // half of the pair. The kind -1 means that there is no such row.
    auto soortVan = [&](int lid, int tegen) {
        for (const RondeRij& r : rijen)
            if (r.Lidnummer == lid && r.LidnummerTegenstander == tegen)
                return std::pair{r.WedstrijdType, r.Score};
        return std::pair{-1, 0};
    };
    std::vector<UitslagRegel> regels;
    for (const RondeRij& r : rijen) {
        const int M = r.Lidnummer, O = r.LidnummerTegenstander, T = r.WedstrijdType;
        const int S = r.Score;
        // Every colour other than "Z" counts as white, an empty one included.
        const bool wit = r.Kleur != QLatin1String("Z");
        const bool geen = r.GeenUitslag, afgebr = r.Afgebroken;
        UitslagRegel l;
        l.Wedstrijd = T;
        l.Score = S;
        l.Bordpunten = r.BordPunten;
        l.RatingTegenstander = r.RatingTegenstander;
        // Reads a score from the point of view of the row's own member: 2 is a win, 1 a draw,
        // anything else a loss. A missing result goes before broken off, so a row with both marks
        // gives Geen.
        auto gespeeld = [&](int s) {
            if (geen)
                return Uitslag::Geen;
            if (afgebr)
                return s == 2 ? Uitslag::WinstAfgebroken : s == 1 ? Uitslag::RemiseAfgebroken : Uitslag::VerliesAfgebroken;
            return s == 2 ? Uitslag::Winst : s == 1 ? Uitslag::Remise : Uitslag::Verlies;
        };
        // The opponent decides here as well as the kind: a ReglementairGewonnen row with opponent
        // 0 is no game and ends up in the last branch, as an absence.
        const bool partij = (T == WedstrijdType::Partij || T == WedstrijdType::ReglementairGewonnen || T == WedstrijdType::ReglementairVerloren) && O != 0;
        if (partij) {
            // A game has a row for each player; only white's makes a line, otherwise the game
            // would be listed twice.
            if (!wit)
                continue;
            l.Witspeler = M;
            l.ZwartSpeler = O;
            if (T == WedstrijdType::Partij) {
                // A finished team game is shown by its board points, so win, draw and loss fall
                // together in Bordpunten. Without a result or broken off it keeps the outcome of
                // gespeeld.
                l.uitslag = IsTeamCompetitie(c) && !geen && !afgebr ? Uitslag::Bordpunten : gespeeld(S);
                // Limits the points to the boards of one match: a stored 9 with 8 boards becomes
                // 8, so black's share cannot turn negative through it.
                if (IsTeamCompetitie(c))
                    l.Bordpunten = std::min(l.Bordpunten, double(c.AantalBordenPerpartij));
            } else if (T == WedstrijdType::ReglementairGewonnen) {
                l.uitslag = Uitslag::WinstRegl;
            } else {
                // White's row alone cannot tell a loss from a double loss, so black's row is
                // looked up. If that is also ReglementairVerloren with score 0 the line is 0-0; if
                // it is anything else, or absent, white simply lost.
                const auto [tegenSoort, tegenScore] = soortVan(O, M);
                l.uitslag = tegenSoort == WedstrijdType::ReglementairVerloren && tegenScore == 0 ? Uitslag::NulNulRegl : Uitslag::VerliesRegl;
            }
        } else if (T == WedstrijdType::Extern) {
            // The member takes the side of their colour and the opponent's number the other side,
            // so an external line can have its member in ZwartSpeler. Tekst and UitslagenLijst
            // test for that.
            l.Witspeler = wit ? M : O;
            l.ZwartSpeler = wit ? O : M;
            const Uitslag u = gespeeld(S);
            // The score belongs to the member but a line's result is read from white's side, so it
            // is turned round when the member has black.
            l.uitslag = wit ? u : Gespiegeld(u);
            l.Reden = w.RedenTekst(int(WedstrijdType::Extern), O);
        } else {
            // An absentee stands in the white column with the reason as text; ZwartSpeler and the
            // result keep their defaults.
            l.Witspeler = M;
            l.Reden = w.RedenTekst(T, 0);
        }
        // Together with the next test this clears the score only for a game without a result. A
        // game marked GeenUitslag with score 1 gets 0, while an external game or absence with the
        // same values keeps 1.
        l.Score = geen ? 0 : S;
        if (T == WedstrijdType::Extern || !partij)
            l.Score = S;
        regels.push_back(l);
    }
    return regels;
}

} // namespace

std::vector<UitslagRegel> LeesUitslagen(const LijstOmgeving& o, int groep, int ronde)
{
    // An opponent old data left empty reads as none (0), as the rows are ordered.
    RondeWeergave w(o, groep, {}, {});
    std::vector<RondeRij> rijen;
    // The join with Leden drops rows whose member no longer exists there. The comparison with 0 in
    // the ordering puts rows without an opponent first; UitslagenVanRijen repeats this order in
    // code, so a change here belongs there too.
    for (const db::Row& r : RondeQuery(o, QStringLiteral("Select r.* From RndUitsl r, ") + LedenTabel() + QStringLiteral(" Where r.Jaar = :DefJaar and r.Groep = :DefGroep "
                                     "and r.Ronde = :DefRonde and l.Lidnummer = r.Lidnummer "
                                     "Order by Coalesce(r.LidnummerTegenstander, 0) <> 0, r.WedstrijdType, r.Nr, r.Kleur"),
                   groep, ronde)
            .all())
        rijen.push_back({r.getInt(u"Lidnummer"), r.getInt(u"Ronde"), r.getInt(u"LidnummerTegenstander"), r.getInt(u"WedstrijdType"),
                         r.getInt(u"Score"), r.getInt(u"Nr"), r.getInt(u"RatingTegenstander"), r.getString(u"Kleur"),
                         r.getBool(u"GeenUitslag"), r.getBool(u"Afgebroken"), r.getDouble(u"BordPunten")});
    return UitslagRegelsVanRijen(o.competities.Gegevens[groep], w, rijen);
}

// Gives the lines of many rounds from rows already in memory, keyed by round. The rows are taken
// by value because they are sorted here. Unlike LeesUitslagen it does not check members against
// Leden.
std::map<int, std::vector<UitslagRegel>> UitslagenVanRijen(const LijstOmgeving& o, int groep, std::vector<RondeRij> rijen)
{
    // The order of LeesUitslagen's query per round: the rows without an opponent first, then by kind,
    // line number and colour (member numbers settle what the stored rows leave equal).
    std::stable_sort(rijen.begin(), rijen.end(), [](const RondeRij& a, const RondeRij& b) {
        // Held in variables because std::tie needs something to refer to; false sorts before true,
        // which puts the rows without an opponent first.
        const bool tegenA = a.LidnummerTegenstander != 0, tegenB = b.LidnummerTegenstander != 0;
        if (const auto k = std::tie(a.Ronde, tegenA, a.WedstrijdType, a.Nr) <=> std::tie(b.Ronde, tegenB, b.WedstrijdType, b.Nr); k != 0)
            return k < 0;
        if (const int k = QString::compare(a.Kleur, b.Kleur); k != 0)
            return k < 0;
        return a.Lidnummer < b.Lidnummer;
    });
    RondeWeergave w(o, groep, {}, {});
    std::map<int, std::vector<UitslagRegel>> uit;
    // Walks the sorted rows one round at a time, which works only because Ronde is the first sort
    // key. Rows of rounds 1, 1 and 3 give two entries, 1 and 3; a round without rows gets no key.
    for (auto van = rijen.begin(); van != rijen.end();) {
        const auto tot = std::find_if(van, rijen.end(), [&](const RondeRij& r) { return r.Ronde != van->Ronde; });
        // Each round is handed over as a separate list, so that the search for the opponent's row
        // cannot hit a game of the same two members in another round.
        uit[van->Ronde] = UitslagRegelsVanRijen(o.competities.Gegevens[groep], w, std::vector<RondeRij>(van, tot));
        van = tot;
    }
    return uit;
}

// ---- Texts ---------------------------------------------------------------------------------------

RondeWeergave::RondeWeergave(const LijstOmgeving& o, int groep, const UitslagTeksten& teksten, const NaamBreedtes& breedtes)
    : kern_(o.kern), groep_(groep), c_(o.competities.Gegevens[groep]), teksten_(teksten), breedtes_(breedtes)
{
}

// Looks a member up once and keeps the outcome, also when nobody was found, so repeated lines cost
// no further queries. NaamCel, VolleNaam and VolgNr copy one text out of the returned reference at
// once, so none of them holds it while a later lookup inserts.
const RondeWeergave::Persoon& RondeWeergave::Zoek(int lid)
{
    auto it = personen_.find(lid);
    if (it != personen_.end())
        return *it;
    Persoon pers;
    const bool team = IsTeamCompetitie(c_);
    const auto rijen = kern_.db.query(team ? QStringLiteral("Select '' As Voornaam, '' As Voorvoegsel, t.TeamNaam As Naam From ")
                                              + LedenTabel()
                                              + QStringLiteral(", ") + TeamsTabel()
                                              + QStringLiteral(" Where l.Lidnummer = :Lid and t.Teamnummer = l.Teamnummer")
                                        : QStringLiteral("Select s.Voornaam, s.Voorvoegsel, s.Naam From ") + LedenTabel()
                                              + QStringLiteral(", ") + SpelersTabel()
                                              + QStringLiteral(" Where l.Lidnummer = :Lid and s.Spelernummer = l.Spelernummer"))
                           .bind(QStringLiteral("Lid"), lid)
                           .all();
    if (!rijen.empty()) {
        pers.gevonden = true;
        pers.voornaam = rijen[0].getString(u"Voornaam");
        if (!rijen[0].getString(u"Voorvoegsel").isEmpty())
            pers.voornaam += QLatin1Char(' ') + rijen[0].getString(u"Voorvoegsel");
        pers.naam = rijen[0].getString(u"Naam");
    }
    // The sequence number belongs to the participation in this competition and season, not to the
    // member, hence the second lookup. Without a row it is 0 and shows as empty.
    const auto grp = ZoekDeelnemerRij(kern_.db, lid, groep_, kern_.sel.HuidigJaar);
    pers.volgnr = grp ? grp->getInt(u"LidVolgnummer") : 0;
    return Bewaar(lid, std::move(pers));
}

// Both ways into the store, Zoek and Ken, pass through here, so the derived texts are made in one
// place and always fit the stored name. A member not found gets an empty cell but keeps the
// sequence number.
const RondeWeergave::Persoon& RondeWeergave::Bewaar(int lid, Persoon pers)
{
    pers.volgnrTekst = Volgnr(pers.volgnr);
    pers.volleNaam = pers.voornaam.isEmpty() ? pers.naam : pers.voornaam + QLatin1Char(' ') + pers.naam;
    if (!pers.gevonden) {
        pers.naamCel.clear();
    } else if (IsTeamCompetitie(c_)) {
        pers.naamCel = pers.naam;
    } else {
        // Cuts the first name to the column width and pads it to one more, so a space always
        // separates it from the surname. With width 8, a name of 5 letters gets 4 spaces and one
        // of 12 is cut to 8 with 1 space; both surnames start at position 10.
        const int b = std::max(1, breedtes_.BreedteVoornaam);
        pers.naamCel = pers.voornaam.left(b).leftJustified(b + 1) + pers.naam;
    }
    return *personen_.insert(lid, std::move(pers));
}

// Lets a caller that already has the names fill the store, which saves the queries of Zoek for
// that member; an earlier entry is replaced. The prefix must already be part of `voornaam`, since
// nothing adds it later. With `gevonden` false the names passed are ignored.
void RondeWeergave::Ken(int lid, const QString& voornaam, const QString& naam, int volgnr, bool gevonden)
{
    Persoon pers;
    pers.gevonden = gevonden;
    if (gevonden) {
        pers.voornaam = voornaam;
        pers.naam = naam;
    }
    pers.volgnr = volgnr;
    Bewaar(lid, std::move(pers));
}

// Numbers that are no member number, such as the opponent of an external game, give an empty text
// without a query; VolleNaam and VolgNr do the same.
QString RondeWeergave::NaamCel(int lid)
{
    return IsLidnummer(lid) ? Zoek(lid).naamCel : QString();
}

QString RondeWeergave::VolleNaam(int lid)
{
    return IsLidnummer(lid) ? Zoek(lid).volleNaam : QString();
}

QString RondeWeergave::VolgNr(int lid)
{
    return IsLidnummer(lid) ? Zoek(lid).volgnrTekst : QString();
}

// Black gets what white leaves of the boards. With 10 boards and 6.5 for white this gives
// "6.5-3.5"; for draughts the points are doubled to whole numbers, "13 - 7".
QString RondeWeergave::BordpuntenTekst(double wit) const
{
    const double n = AantalBorden(c_);
    if (kern_.Dammen())
        return QStringLiteral("%1 - %2").arg(std::lround(2 * wit)).arg(std::lround(2 * (n - wit)));
    return QStringLiteral("%1-%2").arg(QString::number(wit, 'f', 1).rightJustified(3), QString::number(n - wit, 'f', 1).rightJustified(3));
}

QString RondeWeergave::UitslagTekst(const UitslagRegel& r) const
{
    // In a team competition the win, draw and loss of an ordinary game show board points instead
    // of their word. Broken off and default results keep their words there too, as do external
    // games.
    switch (r.uitslag) {
    case Uitslag::Geen: return {};
    case Uitslag::Winst: return IsTeamCompetitie(c_) && r.Wedstrijd == WedstrijdType::Partij ? BordpuntenTekst(r.Bordpunten) : teksten_.TekstWinst;
    case Uitslag::Remise: return IsTeamCompetitie(c_) && r.Wedstrijd == WedstrijdType::Partij ? BordpuntenTekst(r.Bordpunten) : teksten_.TekstRemise;
    case Uitslag::Verlies: return IsTeamCompetitie(c_) && r.Wedstrijd == WedstrijdType::Partij ? BordpuntenTekst(r.Bordpunten) : teksten_.TekstVerlies;
    case Uitslag::WinstAfgebroken: return teksten_.TekstWinstAfgebroken;
    case Uitslag::RemiseAfgebroken: return teksten_.TekstRemiseAfgebroken;
    case Uitslag::VerliesAfgebroken: return teksten_.TekstVerliesAfgebroken;
    case Uitslag::WinstRegl: return teksten_.TekstWinstReglementair;
    case Uitslag::VerliesRegl: return teksten_.TekstVerliesReglementair;
    case Uitslag::NulNulRegl: return teksten_.TekstNulNulReglementair;
    case Uitslag::Bordpunten: return BordpuntenTekst(r.Bordpunten);
    }
    return {};
}

tekst::Bericht AfwezigheidsWoord(int soort)
{
    // Indexed by the code minus Afgezegd, so the words must stand in the order of the
    // WedstrijdType codes from Afgezegd to ReglementairVerloren. The clamp keeps the index inside
    // the table: a lower code gives the first word, a higher one the last.
    static constexpr tekst::Bericht woorden[] = {tekst::Woorden::Afgezegd, tekst::Woorden::Oneven, tekst::Woorden::Vrijgesteld,
                                                 tekst::Woorden::ReglementaireWinst, tekst::Woorden::ReglementairVerlies};
    return woorden[std::clamp(soort, int(WedstrijdType::Afgezegd), int(WedstrijdType::ReglementairVerloren)) - int(WedstrijdType::Afgezegd)];
}

QString RondeWeergave::RedenTekst(int soort, int tegenstander)
{
    // Returns nullopt when the season's competition has no such reason, which is different from a
    // reason with an empty description. Cutting to 25 characters comes before trimming, so a space
    // left at the cut disappears too.
    auto omschrijving = [&](int redenNr) -> std::optional<QString> {
        const auto r = ZoekAfwReden(kern_.db, kern_.sel.HuidigJaar, groep_, redenNr);
        if (!r)
            return std::nullopt;
        return r->Omschrijving.left(25).trimmed();
    };
    if (soort == WedstrijdType::Extern) {
        if (IsTeamBordTegenstander(tegenstander)) {
            // The opponent's number of a team board carries a reason number. The general word
            // replaces only a missing reason; an existing one with an empty description stays
            // empty, which is why the next test looks at isEmpty before touching the first letter.
            QString t = omschrijving(RedenNrVanTegenstander(tegenstander)).value_or(kern_.Bericht(tekst::Woorden::Extern));
            if (c_.PuntenSysteem == PuntenSysteem::Keizer && !t.isEmpty())
                t[0] = t[0].toLower();
            return t;
        }
        return kern_.Bericht(tekst::Woorden::Extern);
    }
    if (soort >= int(WedstrijdType::Afgezegd) && soort <= int(WedstrijdType::ReglementairVerloren))
        return kern_.Bericht(AfwezigheidsWoord(soort));
    // The fixed kinds are handled above; what is left is a reason of the competition's own. One
    // that no longer exists gives an empty text, as does a code of no known kind.
    if (IsEigenRedenCode(soort))
        return omschrijving(RedenNrVanCode(soort)).value_or(QString());
    return {};
}

// Turns a line into its column texts. UitslagenLijst passes 0 for `partijNr`, which leaves the
// number empty.
RegelTekst RondeWeergave::Tekst(const UitslagRegel& r, int partijNr)
{
    RegelTekst t;
    t.Nr = partijNr > 0 ? QString::number(partijNr).rightJustified(3) : QString();
    t.Scheiding = r.VorigeRonde > 0 ? QStringLiteral("+") : QStringLiteral("-");
    const bool extern_ = r.Wedstrijd == WedstrijdType::Extern;
    // An external game whose member has black: the reason takes the white column and the member
    // the black one. In the other branch an external game or absence has its reason in the black
    // column.
    if (extern_ && !IsLidnummer(r.Witspeler)) {
        t.Wit = r.Reden;
        t.ZwartVolgnr = VolgNr(r.ZwartSpeler);
        t.Zwart = NaamCel(r.ZwartSpeler);
    } else {
        t.WitVolgnr = VolgNr(r.Witspeler);
        t.Wit = NaamCel(r.Witspeler);
        if (r.HeeftZwart() && !extern_) {
            t.ZwartVolgnr = VolgNr(r.ZwartSpeler);
            t.Zwart = NaamCel(r.ZwartSpeler);
        } else {
            t.Zwart = r.Reden;
        }
    }
    t.Uitslag = UitslagTekst(r);
    return t;
}

// ---- The results list -----------------------------------------------------------------------------

namespace {

// Holds rows that UitslagenLijst has fully prepared; the methods only choose per output which
// text, link and rows to show. Paper and page each have their own switch for leaving out
// absentees.
class UitslagRijen : public listkit::RowSource {
public:
    enum class Soort { Partij, Leeg, Kop, Afwezig };
    struct Rij {
        QString wit, scheiding, zwart, uitslag, witHtml, zwartHtml;
        Soort soort = Soort::Partij;
        // The empty and heading rows keep this default kind of an ordinary game, so a test on
        // `wedstrijd` must go together with one on `soort`, as in inOutput.
        int wedstrijd = int(WedstrijdType::Partij);
        int witLid = 0, zwartLid = 0; // the members the names link to on a website; 0: none
    };
    std::function<QString(int)> link;
    QString htmlLink(int row, int column) const override
    {
        const Rij& r = rijen[size_t(row)];
        // Only the two name columns can link, and only when a link function was given and the row
        // names a member there.
        const int lid = column == 0 ? r.witLid : column == 2 ? r.zwartLid : 0;
        return link && lid != 0 ? link(lid) : QString();
    }
    std::vector<Rij> rijen;
    bool alleenPartijenPrinten = false; // paper: the games and external games only
    bool alleenPartijenInHTML = false;  // the page: the games, and of the absentees the byes

    int rowCount() const override { return int(rijen.size()); }
    QString cell(int row, int column, listkit::Output output) const override
    {
        const Rij& r = rijen[size_t(row)];
        const bool html = output == listkit::Output::Html;
        switch (column) {
        case 0: return html ? r.witHtml : r.wit;
        case 1: return r.scheiding;
        case 2: return html ? r.zwartHtml : r.zwart;
        default: return r.uitslag;
        }
    }
    bool inOutput(int row, listkit::Output output) const override
    {
        const Rij& r = rijen[size_t(row)];
        switch (output) {
        case listkit::Output::Html:
            // The page heads its absentees with a row of its own, without an empty row before it.
            if (r.soort == Soort::Leeg)
                return false;
            // With only games on the page the heading of the absentees goes as well, so the byes
            // that remain follow the games directly.
            return !alleenPartijenInHTML || r.soort == Soort::Partij || (r.soort == Soort::Afwezig && r.wedstrijd == WedstrijdType::Oneven);
        case listkit::Output::Print:
            // Games by default go with the absentees.
            return !alleenPartijenPrinten || (r.soort == Soort::Partij && r.wedstrijd < int(WedstrijdType::Afgezegd));
        default: return true;
        }
    }
    bool htmlHeading(int row) const override { return rijen[size_t(row)].soort == Soort::Kop; }
    // The reason of an absentee without result takes the result's place too.
    int htmlSpan(int row, int column) const override
    {
        const Rij& r = rijen[size_t(row)];
        // The heading row has no result text either, so its reason heading also spans two columns.
        return column == 2 && r.soort != Soort::Partij && r.uitslag.isEmpty() ? 2 : 1;
    }
};

} // namespace

listkit::ListDescription UitslagenLijst(const LijstOmgeving& o, RondeWeergave& w, const std::vector<UitslagRegel>& regels,
                                        const QString& omschrijving, const std::function<QString(int)>& link)
{
    // The competition, cycle and round come from the selection, while the names and reasons come
    // from `w`; the caller must have made `w` for this same competition.
    const int groep = o.kern.sel.HuidigeGroep;
    const TGroepgegRij& c = o.competities.Gegevens[groep];
    namespace woord = tekst::UitslagenLijstWoorden;
    const QString T = o.kern.Bericht(woord::Uitslagen);

    // Title: the cycle's own name or the competition's.
    QString naam = c.CompetitieNaam;
    bool cyclusNaam = false;
    // The cycle's name replaces that of the competition only when cycles are played as separate
    // competitions and the name is filled in. The flag then keeps the cycle number out of the
    // subtitle, where it would say the same twice.
    if (c.AantalCycli > 1 && c.CompetitiePerCyclus) {
        const QString r = LeesCyclusnaam(o.kern.db, o.kern.sel.HuidigJaar, groep, o.kern.sel.HuidigeCyclus);
        if (!r.isEmpty()) {
            naam = r;
            cyclusNaam = true;
        }
    }
    const QString titel = naam.isEmpty() ? T + QLatin1Char(' ') + o.kern.Bericht(tekst::Woorden::Competitie) + QLatin1Char(' ') + QString::number(groep)
                                         : T + QLatin1Char(' ') + naam;
    const QString cyclus = c.AantalCycli > 1 && !cyclusNaam
        ? o.kern.Bericht(tekst::Woorden::Cyclus).toLower() + QLatin1Char(' ') + QString::number(o.kern.sel.HuidigeCyclus) : QString();
    const RondeGegevens g = LeesRondeGegevens(o.kern, groep, o.kern.sel.HuidigeRonde);
    const QString datum = g.Bestaat && g.Datum.isValid()
        ? o.kern.Bericht(tekst::Woorden::DeDato) + QLatin1Char(' ') + g.Datum.toString(QStringLiteral("dd-MM-yyyy")) : QString();
    const QString seizoen = o.kern.Seizoen();
    QStringList sub;
    // Empty parts are skipped, so that joining with spaces leaves no double ones.
    for (const QString& s : {cyclus, omschrijving.trimmed(), datum})
        if (!s.isEmpty())
            sub << s;

    auto rijen = std::make_shared<UitslagRijen>();
    // Absentees are collected apart because LeesUitslagen delivers them first, while the list
    // shows them after the games.
    std::vector<UitslagRijen::Rij> afwezig;
    for (const UitslagRegel& r : regels) {
        // A line still waiting for its black player is neither a game nor an absence, so it is not
        // listed.
        if (r.Wedstrijd == WedstrijdWachtOpZwart)
            continue;
        const RegelTekst t = w.Tekst(r, 0);
        const bool extern_ = r.Wedstrijd == WedstrijdType::Extern;
        UitslagRijen::Rij rij{t.Wit, t.Scheiding, t.Zwart, t.Uitslag, t.Wit, t.Zwart, UitslagRijen::Soort::Partij, r.Wedstrijd};
        // Full names where a member is named; the column's own text otherwise.
        if (extern_ ? IsLidnummer(r.Witspeler) : true) {
            // When no name is found for the number the cell text is used, so the page never shows
            // less than the other outputs.
            rij.witHtml = w.VolleNaam(r.Witspeler).isEmpty() ? t.Wit : w.VolleNaam(r.Witspeler);
            rij.witLid = r.Witspeler;
        }
        if ((r.HeeftZwart() && !extern_) || (extern_ && !IsLidnummer(r.Witspeler))) {
            rij.zwartHtml = w.VolleNaam(r.ZwartSpeler).isEmpty() ? t.Zwart : w.VolleNaam(r.ZwartSpeler);
            rij.zwartLid = r.ZwartSpeler;
        }
        // A default win or loss counts as a game when it has an opponent and as an absence when it
        // has none.
        const bool partij = r.Wedstrijd < int(WedstrijdType::Afgezegd) || r.HeeftZwart();
        if (!partij)
            rij.soort = UitslagRijen::Soort::Afwezig;
        (partij ? rijen->rijen : afwezig).push_back(rij);
    }
    if (!afwezig.empty()) {
        rijen->rijen.push_back({{}, {}, {}, {}, {}, {}, UitslagRijen::Soort::Leeg});
        const QString afwezigKop = o.kern.Bericht(woord::Afwezig), redenKop = o.kern.Bericht(woord::Reden);
        rijen->rijen.push_back({afwezigKop, {}, redenKop, {}, afwezigKop, redenKop, UitslagRijen::Soort::Kop});
        rijen->rijen.insert(rijen->rijen.end(), afwezig.begin(), afwezig.end());
    }
    rijen->link = link;
    rijen->alleenPartijenPrinten = o.algemeen.AlleenPartijenPrinten;
    rijen->alleenPartijenInHTML = o.algemeen.AlleenPartijenInHTML;

    // The name columns as wide as the first name and surname columns together, and two more.
    const int W = std::max(9, w.Breedtes().BreedteVoornaam + w.Breedtes().BreedteNaam);
    listkit::ListDescription d;
    d.columns = {{QStringLiteral("Witspeler"), W + 3},
                 {QString(), 2},
                 {QStringLiteral("Zwartspeler"), W + 2},
                 {QStringLiteral("Uitslag"), 14}};
    const QStringList koppen = {o.kern.Bericht(woord::Witspeler), QString(), o.kern.Bericht(woord::Zwartspeler), o.kern.Bericht(woord::Uitslag)};
    // Headings are matched by position, so `koppen` needs an entry for each column, the empty one
    // for the separator included.
    for (size_t k = 0; k < d.columns.size(); ++k)
        d.columns[k].heading = koppen[int(k)];
    // The page has no mark of earlier meetings, and centres the results.
    d.columns[1].html = false;
    d.columns[3].htmlAlign = listkit::Alignment::Centre;
    d.rows = rijen;
    d.title = titel;
    d.subtitle = sub.join(QLatin1Char(' '));
    // Only the plain text heading carries the season; title and subtitle are without it.
    d.textHeading = {titel + QLatin1Char(' ') + (sub + QStringList{seizoen}).join(QLatin1Char(' '))};
    d.textEmptyLineAfterColumnHeadings = true;
    d.print.kind = listkit::PrintKind::Person;
    d.labels = {o.kern.Bericht(woord::Blad), o.kern.Bericht(woord::Datum), QString()};
    // The round in the file name is counted from the start round of the selection; one that is not
    // set (0) is passed as 1.
    d.baseFileName = listkit::competitionPart(groep, c.AantalCycli, c.CompetitiePerCyclus, o.kern.sel.HuidigeCyclus) + QLatin1Char('R') +
                     QString::number(listkit::roundInCycle(o.kern.sel.HuidigeRonde, o.kern.sel.StartRonde > 0 ? o.kern.sel.StartRonde : 1)) +
                     listkit::fileNameWord(T);
    d.htmlLinks = bool(link);
    return d;
}

} // namespace club
