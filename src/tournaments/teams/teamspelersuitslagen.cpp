// The results of the players of two teams that meet in a round.
#include "teamspelersuitslagen.h"

#include "competition/participants/omgeving.h"
#include "competition/participants/teamspelers.h"
#include "competition/results/rondeopslag.h"
#include "competition/results/rondeweergave.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/results/tabellen/rondedat.h"
#include "members/tabellen/leden.h"
#include "tekst/results.h"

#include <algorithm>
#include <set>

namespace club::toernooiteams {

// ---- The board list ------------------------------------------------------------------------------

BordLijst::BordLijst(int borden, std::vector<int> thuis, std::vector<int> uit, Melding melding)
    : aantal_(std::max(borden, 1)), thuis_(std::move(thuis)), uit_(std::move(uit)), melding_(std::move(melding))
{
}

void BordLijst::Laad(std::vector<Bord> borden)
{
    borden_ = std::move(borden);
    huidig_ = borden_.empty() ? -1 : 0;
    gewijzigd_ = false;
}

void BordLijst::ZetHuidig(int i)
{
    huidig_ = borden_.empty() ? -1 : std::clamp(i, 0, int(borden_.size()) - 1);
}

bool BordLijst::Thuis(int lid) const
{
    // Membership is tested against the home team alone: a player of neither team counts as an away
    // player.
    return std::find(thuis_.begin(), thuis_.end(), lid) != thuis_.end();
}

bool BordLijst::OpLijst(int lid) const
{
    return std::any_of(borden_.begin(), borden_.end(), [&](const Bord& b) { return b.regel.Witspeler == lid || b.regel.ZwartSpeler == lid; });
}

bool BordLijst::Plaats(int lid, const QString& naam)
{
    if (lid <= 0)
        return false;
    if (OpLijst(lid) && melding_(MessageKind::Warning, uitslagbericht::AlGeplaatst, naam + QStringLiteral(", "), Buttons::YesNo) != Answer::Yes)
        return false;
    const bool thuis = Thuis(lid);
    // A player opening a board takes white, whichever team he is of; kleurWissel records that
    // white is an away player.
    auto nieuw = [&] {
        Bord b;
        b.regel.Witspeler = lid;
        b.regel.Wedstrijd = int(WedstrijdType::Partij);
        b.kleurWissel = !thuis;
        borden_.push_back(b);
    };
    if (borden_.empty()) {
        nieuw();
        huidig_ = 0;
    } else {
        if (huidig_ < 0)
            huidig_ = 0;
        Bord& h = borden_[size_t(huidig_)];
        const bool witVanAnder = h.regel.Witspeler > 0 && Thuis(h.regel.Witspeler) != thuis;
        // A bye also has an empty black seat, but its kind is not Partij, so no opponent is put
        // there. When two players meet, a newcomer of the home team means that white is the away
        // player, hence kleurWissel = thuis.
        if (h.regel.ZwartSpeler == 0 && witVanAnder && h.regel.Wedstrijd == WedstrijdType::Partij) {
            h.regel.ZwartSpeler = lid;
            h.kleurWissel = thuis;
        } else if (int(borden_.size()) >= aantal_) {
            melding_(MessageKind::Warning, uitslagbericht::Vol, {}, Buttons::Ok);
            return false;
        } else {
            nieuw();
        }
    }
    const int laatste = int(borden_.size()) - 1;
    // Suits entering the home team first and then the away team. With four boards, four home
    // players open boards 0 to 3 while the current board stays 0; the away players then fill black
    // on 0, 1, 2 and 3, the current board moving down after each until the last.
    if (thuis) {
        if (huidig_ == laatste || huidig_ < 0 || huidig_ == aantal_ - 1)
            huidig_ = 0;
    } else {
        huidig_ = huidig_ < 0 ? 0 : std::min(huidig_ + 1, laatste);
    }
    gewijzigd_ = true;
    return true;
}

Bord* BordLijst::BezetBord()
{
    if (huidig_ < 0 || huidig_ >= int(borden_.size()))
        return nullptr;
    Bord& b = borden_[size_t(huidig_)];
    if (b.regel.Witspeler <= 0 || b.regel.ZwartSpeler <= 0) {
        melding_(MessageKind::Warning, uitslagbericht::LegeStoel, {}, Buttons::Ok);
        return nullptr;
    }
    return &b;
}

bool BordLijst::VulUitslag(Uitslag u, int score, double bordpunten)
{
    Bord* bezet = BezetBord();
    if (!bezet)
        return false;
    Bord& b = *bezet;
    const int soort = b.regel.Wedstrijd;
    // Default kinds are in the test too, so a default game corrected to a normal result becomes
    // Partij again. Other kinds, such as an external game, keep theirs.
    if (soort == WedstrijdType::Partij || soort == WedstrijdType::ReglementairGewonnen || soort == WedstrijdType::ReglementairVerloren)
        b.regel.Wedstrijd = u == Uitslag::WinstRegl     ? int(WedstrijdType::ReglementairGewonnen)
                            : u == Uitslag::VerliesRegl ? int(WedstrijdType::ReglementairVerloren)
                                                        : int(WedstrijdType::Partij);
    if (b.regel.uitslag != u || b.regel.Score != score || b.regel.Bordpunten != bordpunten)
        gewijzigd_ = true;
    b.regel.uitslag = u;
    b.regel.Score = score;
    b.regel.Bordpunten = bordpunten;
    if (huidig_ < int(borden_.size()) - 1)
        ++huidig_;
    return true;
}

bool BordLijst::Oneven()
{
    if (huidig_ < 0 || huidig_ >= int(borden_.size()))
        return false;
    Bord& b = borden_[size_t(huidig_)];
    // A board that does not have a lone white player is left as it is, but the current board moves
    // on and the call still returns true; false means there was no current board.
    if (b.regel.Witspeler > 0 && b.regel.ZwartSpeler == 0) {
        b.regel.Wedstrijd = int(WedstrijdType::Oneven);
        b.regel.uitslag = Uitslag::Geen;
        gewijzigd_ = true;
    }
    if (huidig_ < int(borden_.size()) - 1)
        ++huidig_;
    return true;
}

bool BordLijst::Wissel()
{
    Bord* b = BezetBord();
    if (!b)
        return false;
    // Result, score and points are from white's view and stay put: if A beat B 1-0, after the swap
    // B has white and the 1-0 is his. White then comes from the other team, so kleurWissel turns
    // over too.
    std::swap(b->regel.Witspeler, b->regel.ZwartSpeler);
    b->kleurWissel = !b->kleurWissel;
    gewijzigd_ = true;
    return true;
}

void BordLijst::Verwijder(std::vector<int> rijen)
{
    // From the highest position down, so an erase does not shift the positions still to come;
    // ascending, removing 1 and 3 would take out the old board 4 instead of 3. Duplicates are
    // dropped, as a repeated position would remove the board that moved up into it.
    std::sort(rijen.begin(), rijen.end(), std::greater<>());
    rijen.erase(std::unique(rijen.begin(), rijen.end()), rijen.end());
    for (int i : rijen)
        if (i >= 0 && i < int(borden_.size())) {
            borden_.erase(borden_.begin() + i);
            gewijzigd_ = true;
        }
    huidig_ = int(borden_.size()) - 1;
}

int BordLijst::VolgendeVrije(const std::vector<int>& spelers, int vanaf) const
{
    const int n = int(spelers.size());
    if (n == 0)
        return -1;
    // The search starts after vanaf and wraps round: with 5 players and vanaf 3 it tries 4, 0, 1,
    // 2, 3. From the last position, or a negative one, it starts at 0. If all are seated, the
    // start position comes back.
    const int start = vanaf < 0 || vanaf >= n - 1 ? 0 : vanaf + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        if (!OpLijst(spelers[size_t(i)]))
            return i;
    }
    return start;
}

// ---- Rows and the match result ---------------------------------------------------------------------

std::vector<RndUitslRij> RijenVanBord(const Bord& b, int nr)
{
    const UitslagRegel& r = b.regel;
    std::vector<RndUitslRij> rijen;
    const int soort = r.Wedstrijd;
    if (soort == WedstrijdType::Extern) {
        RndUitslRij lid;
        // The member's seat decides whose row it is. With no member on either seat white is taken,
        // and the test before push_back then leaves the board without a row.
        const bool opWit = IsLidnummer(r.Witspeler) || !IsLidnummer(r.ZwartSpeler);
        lid.Lidnummer = opWit ? r.Witspeler : r.ZwartSpeler;
        lid.LidnummerTegenstander = opWit ? r.ZwartSpeler : r.Witspeler;
        lid.Kleur = opWit ? QStringLiteral("W") : QStringLiteral("Z");
        lid.WedstrijdType = soort;
        lid.RatingTegenstander = r.RatingTegenstander;
        lid.GeenUitslag = r.uitslag == Uitslag::Geen;
        // Score stays in the member's view and is not turned for black: a member who wins with
        // black has Score 2 here, while UitslagTekst shows 0-1.
        lid.Score = lid.GeenUitslag ? 0 : std::clamp(r.Score, 0, 2);
        lid.Afgebroken = IsAfgebroken(r.uitslag);
        lid.Nr = nr;
        if (IsLidnummer(lid.Lidnummer))
            rijen.push_back(lid);
        return rijen;
    }
    const bool partij = soort == WedstrijdType::Partij || soort == WedstrijdType::ReglementairGewonnen
        || soort == WedstrijdType::ReglementairVerloren;
    RndUitslRij wit;
    wit.Lidnummer = r.Witspeler;
    wit.WedstrijdType = soort;
    wit.Nr = nr;
    if (!partij) {
        // A bye, an exemption, an absence: the member's own row.
        wit.BordPunten = r.Bordpunten;
        rijen.push_back(wit);
        return rijen;
    }
    wit.LidnummerTegenstander = r.ZwartSpeler;
    if (r.ZwartSpeler <= 0) {
        // A player alone on a board without a bye: a game without opponent and without result.
        wit.WedstrijdType = int(WedstrijdType::Partij);
        wit.LidnummerTegenstander = 0;
        wit.GeenUitslag = true;
        rijen.push_back(wit);
        return rijen;
    }
    RndUitslRij zwart;
    zwart.Lidnummer = r.ZwartSpeler;
    zwart.LidnummerTegenstander = r.Witspeler;
    zwart.Kleur = QStringLiteral("Z");
    zwart.Nr = nr;
    const bool afgebroken = IsAfgebroken(r.uitslag);
    wit.Afgebroken = zwart.Afgebroken = afgebroken;
    // The result, not the kind in regel, sets the kind of both rows, so the two match: a win by
    // default for white gives black a loss by default. For defaults regel.Score is not looked at.
    switch (r.uitslag) {
    case Uitslag::Geen:
        wit.WedstrijdType = zwart.WedstrijdType = int(WedstrijdType::Partij);
        wit.GeenUitslag = zwart.GeenUitslag = true;
        break;
    case Uitslag::WinstRegl:
        wit.WedstrijdType = int(WedstrijdType::ReglementairGewonnen);
        wit.Score = 2;
        wit.BordPunten = 1;
        zwart.WedstrijdType = int(WedstrijdType::ReglementairVerloren);
        break;
    case Uitslag::VerliesRegl:
        wit.WedstrijdType = int(WedstrijdType::ReglementairVerloren);
        zwart.WedstrijdType = int(WedstrijdType::ReglementairGewonnen);
        zwart.Score = 2;
        zwart.BordPunten = 1;
        break;
    case Uitslag::NulNulRegl:
        wit.WedstrijdType = zwart.WedstrijdType = int(WedstrijdType::ReglementairVerloren);
        break;
    default: {
        // s is white's score in half points and black gets the rest of 2: s = 1 gives each Score 1
        // and half a board point, s = 2 gives white 2 and 1 point, black 0 and 0.
        const int s = ScoreVan(r.uitslag, r.Score);
        wit.WedstrijdType = zwart.WedstrijdType = int(WedstrijdType::Partij);
        wit.Score = s;
        wit.BordPunten = s / 2.0;
        zwart.Score = 2 - s;
        zwart.BordPunten = (2 - s) / 2.0;
        break;
    }
    }
    rijen.push_back(wit);
    rijen.push_back(zwart);
    return rijen;
}

namespace {

// White's board points of a board as its rows store them.
double WitBordpunten(const Bord& b)
{
    // The points come from the rows that would be stored, not from regel.Bordpunten, so the match
    // result agrees with the players' rows. Board number 0 has no influence on them.
    for (const RndUitslRij& r : RijenVanBord(b, 0))
        if (r.Lidnummer == b.regel.Witspeler)
            return r.BordPunten;
    return 0;
}

} // namespace

Teruggave TeruggaveVan(const std::vector<Bord>& borden, int aantalBorden)
{
    Teruggave t;
    if (borden.empty()) {
        t.soort = Teruggave::Soort::Leeg;
        return t;
    }
    if (int(borden.size()) != aantalBorden)
        return t;
    // Seats are checked over the whole list before results: a list with both a lone player and a
    // missing result yields Niets, so the match keeps its result instead of losing it.
    for (const Bord& b : borden)
        if (b.regel.Witspeler <= 0 || b.regel.ZwartSpeler <= 0)
            return t;
    for (const Bord& b : borden)
        if (b.regel.uitslag == Uitslag::Geen) {
            // The players' rows have a board without result: so has the match.
            t.soort = Teruggave::Soort::Leeg;
            return t;
        }
    double h = 0;
    for (const Bord& b : borden) {
        const double w = WitBordpunten(b);
        h += b.kleurWissel ? 1 - w : w;
    }
    t.soort = Teruggave::Soort::Uitslag;
    t.bordpunten = h;
    // More than half of the boards' points wins the match: on 4 boards h = 2.5 gives 5 > 4 and
    // score 2, h = 2 gives 1, h = 1.5 gives 0. Halves are exact in a double, so == works here.
    t.score = 2 * h > aantalBorden ? 2 : 2 * h == aantalBorden ? 1 : 0;
    return t;
}

QString WedstrijdTekst(double h, int n, bool dammen)
{
    if (dammen)
        return QString::number(qRound(2 * h)) + QLatin1Char('-') + QString::number(qRound(2 * (n - h)));
    return QStringLiteral("%1-%2").arg(h, 3, 'f', 1).arg(n - h, 3, 'f', 1);
}

// ---- The session ---------------------------------------------------------------------------------

namespace {

DeelnemersOmgeving Deelnemers(UitslagOmgeving& o)
{
    return DeelnemersOmgeving{o.kern(), o.competities, o.lijst.jaar};
}

} // namespace

// Order matters: the players are read first, because the board list is built on their member
// numbers, and the list must exist before the round's rows are read, as its Thuis decides their
// kleurWissel. Without an opponent (uit below 1) the away name and players stay empty.
TeamSpelersSessie::TeamSpelersSessie(UitslagOmgeving o, int thuis, int uit, BordLijst::Melding melding)
    : o_(std::move(o)), thuis_(thuis), uit_(uit)
{
    const DeelnemersOmgeving d = Deelnemers(o_);
    thuisNaam_ = teamspelers::TeamNaam(d, thuis_);
    uitNaam_ = uit_ >= 1 ? teamspelers::TeamNaam(d, uit_) : QString();
    const auto spelers = [&](int team) {
        std::vector<TeamSpeler> uit;
        if (team >= 1)
            for (const teamspelers::SpelerRij& r : teamspelers::LeesTeamSpelers(d, team))
                uit.push_back({r.LidNummer, r.Voornaam, r.Naam});
        return uit;
    };
    thuisSpelers_ = spelers(thuis_);
    uitSpelers_ = spelers(uit_);
    std::vector<int> t, u;
    for (const TeamSpeler& s : thuisSpelers_)
        t.push_back(s.lid);
    for (const TeamSpeler& s : uitSpelers_)
        u.push_back(s.lid);
    const int groep = o_.sel().HuidigeGroep, ronde = o_.sel().HuidigeRonde;
    lijst_ = std::make_unique<BordLijst>(o_.competities.Gegevens[groep].AantalBordenPerpartij, t, u, std::move(melding));
    teksten_ = BepaalUitslagTekst(o_.lijst);

    // The stored rows of the round of both teams' players: games first, in board order.
    const std::set<int> spelersSet = [&] {
        std::set<int> s(t.begin(), t.end());
        s.insert(u.begin(), u.end());
        return s;
    }();
    const std::map<int, int> nummers = UitslagNummers(o_.kern().db, o_.sel().HuidigJaar, groep, ronde);
    std::vector<std::pair<int, Bord>> gelezen;
    for (UitslagRegel r : LeesUitslagen(o_.lijst, groep, ronde)) {
        // One seat held by a player of either team is enough, so games against someone outside
        // both teams come along, as do byes.
        const bool van = spelersSet.count(r.Witspeler) || spelersSet.count(r.ZwartSpeler);
        if (!van)
            continue;
        // Board-point results are brought back to win, draw or loss by Score, since UitslagTekst
        // has no real text for them: Score 1 becomes Remise.
        if (r.uitslag == Uitslag::Bordpunten)
            r.uitslag = r.Score == 2 ? Uitslag::Winst : r.Score == 1 ? Uitslag::Remise : Uitslag::Verlies;
        const int lid = IsLidnummer(r.Witspeler) ? r.Witspeler : r.ZwartSpeler;
        const auto nr = nummers.find(lid);
        // A member without a board number gets 0 and sorts to the front. A white seat without a
        // member number is not marked as swapped.
        gelezen.push_back({nr == nummers.end() ? 0 : nr->second, Bord{r, IsLidnummer(r.Witspeler) && !lijst_->Thuis(r.Witspeler)}});
    }
    // In board order, as stored.
    std::stable_sort(gelezen.begin(), gelezen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Bord> borden;
    for (auto& [nr, b] : gelezen)
        borden.push_back(std::move(b));
    gelezenBorden_ = borden;
    lijst_->Laad(std::move(borden));
    // Without a date row both dates stay null and equal, so the session does not start out as
    // changed.
    if (const std::optional<RondeDatumRij> d = ZoekRondeDatum(o_.kern().db, o_.sel().HuidigJaar, groep, ronde))
        datum_ = gelezenDatum_ = d->Datum;
}

void TeamSpelersSessie::ZetDatum(QDate d)
{
    datum_ = d;
}

QString TeamSpelersSessie::Naam(int lid) const
{
    for (const auto* lijst : {&thuisSpelers_, &uitSpelers_})
        for (const TeamSpeler& s : *lijst)
            if (s.lid == lid)
                return s.voornaam.isEmpty() ? s.naam : s.voornaam + QLatin1Char(' ') + s.naam;
    return {};
}

QString TeamSpelersSessie::UitslagTekst(const Bord& b) const
{
    const UitslagRegel& r = b.regel;
    const UitslagTeksten& t = teksten_;
    if (r.Wedstrijd == WedstrijdType::Extern) {
        // From the seat of white: the member's result, turned round when he plays black.
        const bool opWit = IsLidnummer(r.Witspeler);
        if (r.uitslag == Uitslag::Geen)
            return {};
        const int s = opWit ? r.Score : 2 - r.Score;
        const QString v = IsAfgebroken(r.uitslag) ? QStringLiteral(" V") : QString();
        return (s == 2 ? QStringLiteral("1-0") : s == 1 ? QStringLiteral("½-½") : QStringLiteral("0-1")) + v;
    }
    if (r.Wedstrijd != WedstrijdType::Partij && r.Wedstrijd != WedstrijdType::ReglementairGewonnen
        && r.Wedstrijd != WedstrijdType::ReglementairVerloren)
        return r.Wedstrijd == WedstrijdType::Oneven ? o_.kern().Bericht(tekst::Woorden::Oneven) : r.Reden;
    switch (r.uitslag) {
    case Uitslag::Geen: return {};
    case Uitslag::Winst: return t.TekstWinst;
    case Uitslag::Remise: return t.TekstRemise;
    case Uitslag::Verlies: return t.TekstVerlies;
    case Uitslag::WinstAfgebroken: return t.TekstWinstAfgebroken;
    case Uitslag::RemiseAfgebroken: return t.TekstRemiseAfgebroken;
    case Uitslag::VerliesAfgebroken: return t.TekstVerliesAfgebroken;
    case Uitslag::WinstRegl: return t.TekstWinstReglementair;
    case Uitslag::VerliesRegl: return t.TekstVerliesReglementair;
    case Uitslag::NulNulRegl: return t.TekstNulNulReglementair;
    case Uitslag::Bordpunten: return QStringLiteral("???");
    }
    return {};
}

bool TeamSpelersSessie::Opslaan()
{
    const int groep = o_.sel().HuidigeGroep, ronde = o_.sel().HuidigeRonde;
    // Every member on the list must exist before anything is written.
    for (const Bord& b : lijst_->Borden())
        for (int lid : {b.regel.Witspeler, b.regel.ZwartSpeler})
            if (IsLidnummer(lid) && !LidBestaat(o_.kern().db, lid)) {
                o_.kern().ui.message(MessageKind::Error, o_.kern().Bericht(uitslagbericht::GeenLid));
                return false;
            }
    // These members' rows of the round are replaced. Team players who are not on the list are
    // included, so rows of removed boards disappear; listed members of neither team are added, or
    // their old rows would remain beside the new ones.
    std::vector<int> leden;
    for (const TeamSpeler& s : thuisSpelers_)
        leden.push_back(s.lid);
    for (const TeamSpeler& s : uitSpelers_)
        leden.push_back(s.lid);
    for (const Bord& b : lijst_->Borden())
        for (int lid : {b.regel.Witspeler, b.regel.ZwartSpeler})
            if (IsLidnummer(lid) && std::find(leden.begin(), leden.end(), lid) == leden.end())
                leden.push_back(lid);
    std::vector<RndUitslRij> rijen;
    // Boards are numbered from 1 by position in the list; both rows of a game share the number,
    // and a board without rows still uses one up. The constructor sorts on these numbers to
    // restore the order.
    int nr = 0;
    for (const Bord& b : lijst_->Borden())
        for (const RndUitslRij& r : RijenVanBord(b, ++nr))
            rijen.push_back(r);
    const std::optional<QDate> datum = datum_ != gelezenDatum_ ? std::optional<QDate>(datum_) : std::nullopt;
    if (!VervangSpelersRijen(o_, groep, ronde, leden, rijen, datum))
        return false;
    // Reached only after a successful store: on failure the changes stay pending, and Annuleer
    // still goes back to the earlier state.
    gelezenDatum_ = datum_;
    gelezenBorden_ = lijst_->Borden();
    lijst_->ZetGewijzigd(false);
    return true;
}

void TeamSpelersSessie::Annuleer()
{
    // Laad gets a copy, so gelezenBorden_ stays available for a next cancel; the first board
    // becomes current again.
    lijst_->Laad(gelezenBorden_);
    lijst_->ZetGewijzigd(false);
    datum_ = gelezenDatum_;
}

} // namespace club::toernooiteams
