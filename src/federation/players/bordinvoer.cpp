/*
 * Keeps the boards of one club team's match in one round in memory while they are entered. Laad
 * fixes the team and round, reads the stored boards and works out whether the team plays at home;
 * the setters then change the positions and mark the session as changed, and nothing reaches the
 * database until Opslaan. Opslaan writes the whole match back and moves the team's last entered
 * round along. Callers pass board indices that start at 0, while the stored boards and BordIsWit
 * count from 1. The free functions supply the result texts, the colours, the number of rounds and
 * the average rating.
 */
#include "bordinvoer.h"

#include "app/records/recordtabellen.h"
#include "federation/players/engine/herberekening.h"
#include "federation/tabellen/bordresultaten.h"
#include "members/tabellen/leden.h"
#include "platform/db/foutmelding.h"
#include "platform/format.h"
#include "tekst/federationplayers.h"
#include "tekst/listwords.h"
#include "platform/nameorder.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace club::bond {

QString BordTeksten::Van(BordResultaat r) const
{
    switch (r) {
    case BordResultaat::Geen: return {};
    case BordResultaat::Winst: return winst;
    case BordResultaat::Remise: return remise;
    case BordResultaat::Verlies: return verlies;
    case BordResultaat::Afgebroken: return afgebroken;
    case BordResultaat::ReglWinst: return reglWinst;
    case BordResultaat::ReglVerlies: return reglVerlies;
    }
    return {};
}

// For draughts the texts are built from the season's points: 2, 1 and 0 give "2-0", "1-1" and
// "0-2". Otherwise they are the fixed chess-style scores.
BordTeksten BordTekstenVan(const Omgeving& kern, const TJaargeg& jaar)
{
    BordTeksten t;
    if (kern.Dammen()) {
        const double w = jaar.PuntenWinstExtSpeler, r = jaar.PuntenRemiseExtSpeler, v = jaar.PuntenVerliesExtSpeler;
        // One fractional value gives all three a decimal, so that the texts match each other: with
        // 1, 0.5 and 0 a win has one decimal on both sides.
        const bool breuk = std::floor(w) != w || std::floor(r) != r || std::floor(v) != v;
        const auto getal = [&](double x) { return FloatToStrF(x, FloatFormat::Fixed, 3, breuk ? 1 : 0, kern.formaat).trimmed(); };
        t.winst = getal(w) + QLatin1Char('-') + getal(v);
        t.remise = getal(r) + QLatin1Char('-') + getal(r);
        t.verlies = getal(v) + QLatin1Char('-') + getal(w);
    } else {
        t.winst = QStringLiteral("1-0");
        t.remise = kern.Bericht(tekst::Woorden::HalfHalf);
        t.verlies = QStringLiteral("0-1");
    }
    t.afgebroken = kern.Bericht(tekst::Woorden::Afgebr);
    t.reglWinst = t.winst + QLatin1Char(' ') + kern.Bericht(tekst::Woorden::Regl);
    t.reglVerlies = t.verlies + QLatin1Char(' ') + kern.Bericht(tekst::Woorden::Regl);
    return t;
}

// With kleur1eBord 0 the home team has white on the odd boards, with 1 on the even ones; the
// visitors have the opposite. Board 1 with kleur1eBord 0: 1 % 2 is not 0, so home is white.
bool BordIsWit(int bord, bool thuis, int kleur1eBord)
{
    const bool zwartThuis = bord % 2 == kleur1eBord;
    return thuis ? !zwartThuis : zwartThuis;
}

// An odd number of teams needs an extra round because one team is free each time: 8 teams give 7
// rounds, and 7 teams give 6 + 1 = 7. The minimum of 1 also covers a poule with 0 teams.
int RondenEnkeleCompetitie(int teams)
{
    return std::max(1, teams - 1 + teams % 2);
}

// Boards without a rating, or with one below 1, count neither in the sum nor in the number. A half
// goes to the even neighbour: 1500 and 1601 average 1550.5 and give 1550.
std::optional<int> GemiddeldeRating(const std::vector<BordPositie>& borden)
{
    int som = 0, aantal = 0;
    for (const BordPositie& b : borden)
        if (b.rating && *b.rating >= 1) {
            som += *b.rating;
            ++aantal;
        }
    if (aantal == 0)
        return std::nullopt;
    return int(RoundHalfEven(double(som) / aantal));
}

BordInvoerSessie::BordInvoerSessie(const BordInvoerOmgeving& o) : o_(o) {}

int BordInvoerSessie::Poule() const
{
    return o_.teams.PouleVanTeam(team_, o_.jaar.AantalTeams);
}

int BordInvoerSessie::Kleur1eBord() const
{
    const int p = Poule();
    // The range check guards the array index; a team outside the poules gets 0, so home has white
    // on board 1.
    return p >= 1 && p <= TPoulegeg::MaxPoules ? o_.poules.Gegevens[p].Kleur1eBord : 0;
}

int BordInvoerSessie::PouleBorden() const
{
    const int p = Poule();
    return p >= 1 && p <= TPoulegeg::MaxPoules ? std::max(o_.poules.Gegevens[p].AantalBordenPerTeam, 0) : 0;
}

void BordInvoerSessie::Laad(int team, int ronde)
{
    team_ = team;
    ronde_ = std::max(ronde, 1);
    const std::vector<BordUitslag> rijen = BordenVanWedstrijd(o_.kern.db, o_.kern.sel.HuidigJaar, team_, ronde_);
    // Every board the match holds is shown, also above the poule's number of boards (lowered after the
    // match was entered): a store replaces the match, so a board not loaded would be lost.
    int aantal = PouleBorden();
    // The cap bounds the list whatever board number a row holds; rows beyond it are skipped below.
    for (const BordUitslag& r : rijen)
        aantal = std::max(aantal, std::min(r.Bord, MaxBordenPerWedstrijd));
    borden_.assign(size_t(aantal), BordPositie{});
    const int kleur1 = Kleur1eBord();
    // Home or away is not read from a field but derived from the colour on board 1: with kleur1 0
    // home has white there, so a colour other than "W" means away; with kleur1 1 it is the
    // reverse. Without a row for board 1 the match counts as a home match.
    thuis_ = true;
    for (const BordUitslag& r : rijen)
        if (r.Bord == 1)
            thuis_ = !((kleur1 == 0 && r.Kleur != QLatin1String("W")) || (kleur1 == 1 && r.Kleur == QLatin1String("W")));
    // Gives boards without a stored row their colour; a stored row replaces it with its own below.
    for (int b = 0; b < aantal; ++b)
        borden_[size_t(b)].wit = BordIsWit(b + 1, thuis_, kleur1);
    // The names of the season's federation players in one query; a member of another season alone
    // is looked up by himself.
    std::map<int, ExternLid> spelers;
    if (!rijen.empty())
        for (ExternLid& e : ExterneLeden(o_.kern.db, o_.kern.sel.HuidigJaar))
            spelers.emplace(e.Lidnummer, std::move(e));
    for (const BordUitslag& r : rijen) {
        if (r.Bord < 1 || r.Bord > aantal)
            continue;
        BordPositie& b = borden_[size_t(r.Bord - 1)];
        b.lid = r.LidNummer;
        b.wit = r.Kleur == QLatin1String("W");
        if (r.RatingTegenstander >= 1)
            b.rating = r.RatingTegenstander;
        // The flags and the match type go before the score: an adjourned board is stored with the
        // score of a draw, and a result by regulation with that of a win or loss, so the score
        // alone would not tell them apart.
        if (r.GeenUitslag)
            b.uitslag = BordResultaat::Geen;
        else if (r.Afgebroken)
            b.uitslag = BordResultaat::Afgebroken;
        else if (r.WedstrijdType == int(motor::BordWedstrijdType::BordReglWinst))
            b.uitslag = BordResultaat::ReglWinst;
        else if (r.WedstrijdType == int(motor::BordWedstrijdType::BordReglVerlies))
            b.uitslag = BordResultaat::ReglVerlies;
        else
            b.uitslag = r.Score == Uitslagscore::Winst ? BordResultaat::Winst
                      : r.Score == Uitslagscore::Remise ? BordResultaat::Remise : BordResultaat::Verlies;
        if (b.lid != 0) {
            const auto s = spelers.find(b.lid);
            if (const auto e = s != spelers.end() ? std::optional<ExternLid>(s->second) : LeesExternLid(o_.kern.db, b.lid); e && e->HeeftPersoon) {
                b.voornaam = e->Voornaam;
                b.naam = e->Naam;
            }
        }
    }
    gewijzigd_ = false;
}

// Only members count: a match whose boards hold just results or ratings still counts as new.
bool BordInvoerSessie::NieuweRonde() const
{
    return std::none_of(borden_.begin(), borden_.end(), [](const BordPositie& b) { return b.lid != 0; });
}

// One entry per board in board order, 0 where no member is placed.
std::vector<int> BordInvoerSessie::BordSpelers() const
{
    std::vector<int> uit;
    for (const BordPositie& b : borden_)
        uit.push_back(b.lid);
    return uit;
}

std::vector<BordKandidaat> BordInvoerSessie::Kandidaten(bool opTeam) const
{
    std::vector<BordKandidaat> uit;
    const std::vector<ExternLid> externen = ExterneLeden(o_.kern.db, o_.kern.sel.HuidigJaar);
    std::vector<int> leden;
    for (const ExternLid& e : externen)
        leden.push_back(e.Lidnummer);
    const std::map<int, BondsStand> standen = BondsStanden(o_.kern.db, leden);
    for (const ExternLid& e : externen) {
        // Members of a stronger-numbered team drop out: for team 3 someone with TeamBond 2 is no
        // candidate, someone with 3 or 4 is. The LaagsteTeam of his figures must pass the same
        // limit, and a member without figures is left out.
        if (!e.HeeftLid || !(e.SpeeltExtern || o_.jaar.NietBondsledenExtern) || e.TeamBond < team_)
            continue;
        const auto stand = standen.find(e.Lidnummer);
        if (stand == standen.end() || stand->second.stat.LaagsteTeam < team_)
            continue;
        uit.push_back({e.Lidnummer, e.Voornaam, e.Naam, e.TeamBond});
    }
    std::stable_sort(uit.begin(), uit.end(), [opTeam](const BordKandidaat& a, const BordKandidaat& b) {
        if (opTeam && a.teamBond != b.teamBond)
            return a.teamBond < b.teamBond;
        return ComparePersons(a.naam, a.voornaam, b.naam, b.voornaam) < 0;
    });
    return uit;
}

// Recomputes the colour of every board, also of those loaded with a colour of their own.
void BordInvoerSessie::ZetThuis(bool thuis)
{
    thuis_ = thuis;
    for (size_t b = 0; b < borden_.size(); ++b)
        borden_[b].wit = BordIsWit(int(b) + 1, thuis_, Kleur1eBord());
    gewijzigd_ = true;
}

// Searches from `vanaf` to the end and then again from the first board, so a free board before
// `vanaf` is found too. Free means without a member, even if a result or rating is filled in; -1
// when all are taken.
int BordInvoerSessie::VrijBord(int vanaf) const
{
    const int n = int(borden_.size());
    for (int b = std::max(vanaf, 0); b < n; ++b)
        if (borden_[size_t(b)].lid == 0)
            return b;
    for (int b = 0; b < n; ++b)
        if (borden_[size_t(b)].lid == 0)
            return b;
    return -1;
}

// A full match is reported before a double member, so GeenVrijBord also comes back for someone
// already placed. A rating or result already on the free board stays, and `bord` is written only
// on success.
BordInvoerSessie::Plaatsing BordInvoerSessie::PlaatsSpeler(int vanaf, const BordKandidaat& k, int* bord)
{
    const int vrij = VrijBord(vanaf);
    if (vrij < 0)
        return Plaatsing::GeenVrijBord;
    if (std::any_of(borden_.begin(), borden_.end(), [&](const BordPositie& b) { return b.lid == k.lid; }))
        return Plaatsing::AlGeplaatst;
    BordPositie& b = borden_[size_t(vrij)];
    b.lid = k.lid;
    b.voornaam = k.voornaam;
    b.naam = k.naam;
    b.wit = BordIsWit(vrij + 1, thuis_, Kleur1eBord());
    gewijzigd_ = true;
    if (bord)
        *bord = vrij;
    return Plaatsing::Geplaatst;
}

void BordInvoerSessie::ZetUitslag(int bord, BordResultaat r)
{
    // Setting the same value again returns early, so it does not mark the session as changed.
    if (bord < 0 || bord >= int(borden_.size()) || borden_[size_t(bord)].uitslag == r)
        return;
    borden_[size_t(bord)].uitslag = r;
    gewijzigd_ = true;
}

void BordInvoerSessie::ZetRating(int bord, std::optional<int> rating)
{
    if (bord < 0 || bord >= int(borden_.size()) || borden_[size_t(bord)].rating == rating)
        return;
    borden_[size_t(bord)].rating = rating;
    gewijzigd_ = true;
}

void BordInvoerSessie::Wis(int bord)
{
    if (bord < 0 || bord >= int(borden_.size()))
        return;
    // The colour belongs to the board and not to the player, so it survives the clearing.
    const bool wit = borden_[size_t(bord)].wit;
    borden_[size_t(bord)] = BordPositie{};
    borden_[size_t(bord)].wit = wit;
    gewijzigd_ = true;
}

namespace {
bool IsRegl(BordResultaat r)
{
    return r == BordResultaat::ReglWinst || r == BordResultaat::ReglVerlies;
}
// A result by regulation fills a board even without a member.
bool Gevuld(const BordPositie& b)
{
    return b.lid != 0 || IsRegl(b.uitslag);
}
// A board above the poule's number that holds nothing any more is not stored again.
bool LeegBovenPoule(const BordPositie& b)
{
    return !Gevuld(b) && b.uitslag == BordResultaat::Geen && !b.rating;
}
} // namespace

// Reports the first filled board without a result, as an index from 0, and whether fewer boards
// are filled than the poule prescribes.
BordInvoerSessie::Controle BordInvoerSessie::Controleer() const
{
    Controle c;
    int gevuld = 0;
    for (size_t b = 0; b < borden_.size(); ++b) {
        if (!Gevuld(borden_[b]))
            continue;
        ++gevuld;
        if (!c.bordZonderUitslag && borden_[b].uitslag == BordResultaat::Geen)
            c.bordZonderUitslag = int(b);
    }
    c.onvolledig = gevuld < PouleBorden();
    return c;
}

// One round past the last entered one, or the current round if that is later, but at most a double
// competition. With 8 teams the limit is 14; last entered 5 and current round 3 give 6.
int BordInvoerSessie::HoogsteRonde() const
{
    const int p = Poule();
    const int c = RondenEnkeleCompetitie(p >= 1 && p <= TPoulegeg::MaxPoules ? o_.poules.Gegevens[p].AantalTeamsInPoule : 0);
    const int libr = TClubTeamGeg::IsTeam(team_, o_.jaar.AantalTeams) ? o_.teams.Gegevens[team_].LaatstIngevoerdeBordRonde : 0;
    return std::min(2 * c, std::max(libr + 1, ronde_));
}

bool BordInvoerSessie::Opslaan()
{
    if (!TClubTeamGeg::IsTeam(team_, o_.jaar.AantalTeams))
        return false;
    db::Database& db = o_.kern.db;
    const int jaar = o_.kern.sel.HuidigJaar;
    // A reference into the shared team records: changes to it are visible outside the session at
    // once, hence the copy to put back when storing fails.
    TClubTeamRij& rij = o_.teams.Gegevens[team_];
    const TClubTeamRij voor = rij;
    // Without a filled board `rijen` stays empty, so storing then leaves the match without boards.
    const bool inhoud = std::any_of(borden_.begin(), borden_.end(), Gevuld);
    std::vector<BordUitslag> rijen;
    if (inhoud)
        for (size_t i = 0; i < borden_.size(); ++i) {
            const BordPositie& b = borden_[i];
            // Empty boards within the poule's number do get a row, with member 0 and no result.
            if (int(i) >= PouleBorden() && LeegBovenPoule(b))
                continue;
            BordUitslag r;
            r.Bord = int(i) + 1;
            r.LidNummer = b.lid;
            r.Kleur = b.wit ? QStringLiteral("W") : QStringLiteral("Z");
            r.RatingTegenstander = b.rating.value_or(0);
            switch (b.uitslag) {
            case BordResultaat::Geen: r.GeenUitslag = true; break;
            case BordResultaat::Winst: r.Score = int(Uitslagscore::Winst); break;
            case BordResultaat::Remise: r.Score = int(Uitslagscore::Remise); break;
            case BordResultaat::Verlies: r.Score = int(Uitslagscore::Verlies); break;
            case BordResultaat::Afgebroken:
                r.Afgebroken = true;
                // The score of a draw goes along with the flag; Laad looks at the flag first.
                r.Score = int(Uitslagscore::Remise);
                break;
            case BordResultaat::ReglWinst:
                r.WedstrijdType = int(motor::BordWedstrijdType::BordReglWinst);
                r.Score = int(Uitslagscore::Winst);
                break;
            case BordResultaat::ReglVerlies:
                r.WedstrijdType = int(motor::BordWedstrijdType::BordReglVerlies);
                r.Score = int(Uitslagscore::Verlies);
                break;
            }
            rijen.push_back(r);
        }
    // Entering round 6 after 5 raises the last round to 6, and emptying round 6 again lowers it to
    // 5. Changing or emptying an earlier round leaves it alone.
    if (inhoud && rij.LaatstIngevoerdeBordRonde < ronde_)
        rij.LaatstIngevoerdeBordRonde = ronde_;
    else if (!inhoud && rij.LaatstIngevoerdeBordRonde > 0 && rij.LaatstIngevoerdeBordRonde == ronde_)
        --rij.LaatstIngevoerdeBordRonde;
    const bool gedaan = FoutMelding{o_.kern.ui, o_.kern.Bericht(tekst::ExtSpelersUitslagen::NietOpgeslagen)}.Voer([&] {
        // One transaction keeps the boards, the team's last round and the mark together: they are
        // stored all or not at all.
        db::Transaction tr(db);
        VervangWedstrijd(db, jaar, team_, ronde_, rijen);
        if (!(rij == voor))
            o_.teams.Write(db, o_.kern.sel, o_.jaar.AantalTeams, team_);
        // The players' figures now owe a recalculation, until the one that follows stores them.
        recordtabellen::ZetBondsMarkering(db, jaar, recordtabellen::BondsMarkering::Spelers, true);
        tr.commit();
    });
    if (!gedaan) {
        // The transaction covers only the database, so the record in memory is put back by hand;
        // the session stays marked as changed.
        rij = voor;
        return false;
    }
    gewijzigd_ = false;
    opgeslagen_ = true;
    return true;
}

} // namespace club::bond
