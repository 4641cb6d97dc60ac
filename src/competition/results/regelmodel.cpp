// The result lines of the results entry.
#include "regelmodel.h"
#include "app/records/competitiecodes.h"
#include "tekst/results.h"

#include <algorithm>

namespace club {

namespace {
namespace bericht = tekst::UitslagenInvoer;
}

// Keeps the result lines of one round while they are being entered, without any screen of its own:
// questions and warnings go out through melding_. A game takes two calls of Selecteer, the first
// for white and the second for black. Between them nieuweRegel_ is false and the unfinished line
// is the last of regels_, which the other methods rely on. huidig_ is the line that results and
// changes apply to, -1 when there is none, and gewijzigd_ records that something differs from what
// Laad brought in.
RegelModel::RegelModel(const TGroepgegRij& competitie, Melding melding)
    : c_(competitie), melding_(std::move(melding))
{
}

// Starts afresh: no line waits for black, nothing counts as changed, and the first line is current
// if there is one.
void RegelModel::Laad(std::vector<UitslagRegel> regels, std::vector<int> leden)
{
    regels_ = std::move(regels);
    leden_ = std::move(leden);
    nieuweRegel_ = true;
    gewijzigd_ = false;
    huidig_ = regels_.empty() ? -1 : 0;
}

// A position outside the list moves to the nearest end: with three lines, 7 becomes 2. The empty
// list is handled first, since clamp needs an upper bound that is not below 0.
void RegelModel::ZetHuidig(int i)
{
    huidig_ = regels_.empty() ? -1 : std::clamp(i, 0, int(regels_.size()) - 1);
}

// Tells whether a further line of this kind would be one too many for the member. With one result
// per round, or for kind -2, any line decides it. With two, a member may have one internal and one
// external line.
bool RegelModel::LidInLijst(int lid, int soort) const
{
    const bool beide = TweeUitslagenPerRonde(c_);
    // The line asked about is counted beforehand, so a second one of its kind makes 2. Asking for
    // a game when the member has one external line gives 1 and 1, so he is free; with a game
    // already there, internal becomes 2.
    int intern = soort != WedstrijdType::Extern ? 1 : 0;
    int extern_ = soort == WedstrijdType::Extern ? 1 : 0;
    for (const UitslagRegel& r : regels_) {
        if (r.Witspeler != lid && r.ZwartSpeler != lid)
            continue;
        if (soort == -2 || !beide)
            return true;
        if (r.Wedstrijd == WedstrijdType::Extern)
            ++extern_;
        else if (r.Wedstrijd >= int(WedstrijdType::Partij))
            ++intern;
        if (intern > 1 || extern_ > 1)
            return true;
    }
    return false;
}

// Returns a position in leden_, not a member number, or -1 if nobody is free. The search goes
// round once: with five members and vanaf 2 it tries 3, 4, 0, 1 and finally 2 itself.
int RegelModel::VolgendLid(int vanaf) const
{
    const int n = int(leden_.size());
    if (n == 0)
        return -1;
    const int start = vanaf < 0 || vanaf >= n - 1 ? 0 : vanaf + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        if (!LidInLijst(leden_[size_t(i)], int(WedstrijdType::Partij)))
            return i;
    }
    return -1;
}

bool RegelModel::Selecteer(int lid)
{
    if (LidInLijst(lid, int(WedstrijdType::Partij))) {
        melding_(MessageKind::Warning, bericht::AlInUitslagen, QString::number(lid), Buttons::Ok);
        return false;
    }
    // The first member opens a line as white and leaves it waiting; the next call fills in black
    // on that same line.
    if (nieuweRegel_) {
        UitslagRegel r;
        r.Witspeler = lid;
        r.Wedstrijd = WedstrijdWachtOpZwart;
        regels_.push_back(r);
        nieuweRegel_ = false;
    } else {
        UitslagRegel& r = regels_.back();
        // On a No the line stays as it was, still waiting for black, so another opponent can be
        // chosen.
        if (gespeeldInCyclus && gespeeldInCyclus(r.Witspeler, lid) &&
            melding_(MessageKind::Information, bericht::AlGespeeldInCyclus, QString(), Buttons::YesNo) != Answer::Yes)
            return false;
        r.ZwartSpeler = lid;
        r.Wedstrijd = int(WedstrijdType::Partij);
        if (eerderGespeeld) {
            const auto [ronde, kleur] = eerderGespeeld(r.Witspeler, lid);
            r.VorigeRonde = ronde;
            // Round 0 means they have not met before, so the colour is emptied too.
            r.Vorigekleur = ronde > 0 ? kleur : QString();
        }
        nieuweRegel_ = true;
    }
    gewijzigd_ = true;
    huidig_ = int(regels_.size()) - 1;
    return true;
}

// Puts a result on the current line and moves to the next one, so results can be typed down the
// list. A refusal changes nothing and stays on the line.
bool RegelModel::VulUitslag(Uitslag u, int score, double bordpunten)
{
    if (NietLaatsteKnockoutRonde) {
        melding_(MessageKind::Information, bericht::KnockoutAlleenLaatste, {}, Buttons::Ok);
        return false;
    }
    if (!nieuweRegel_) {
        melding_(MessageKind::Warning, bericht::KiesEerstZwart, {}, Buttons::Ok);
        return false;
    }
    if (regels_.empty())
        return false;
    if (huidig_ < 0)
        huidig_ = int(regels_.size()) - 1;
    UitslagRegel& r = regels_[size_t(huidig_)];
    // A copy for the comparison at the end: entering the same result again does not mark the list
    // as changed.
    const UitslagRegel voorheen = r;
    if (IsReglementair(u) && r.Wedstrijd == WedstrijdType::Extern) {
        melding_(MessageKind::Information, bericht::UitslagPastNiet, {}, Buttons::Ok);
        return false;
    }
    // A line of an absence kind without black is no game. A bye may pass, the other kinds are
    // refused.
    if (r.Wedstrijd >= int(WedstrijdType::Afgezegd) && !r.HeeftZwart()) {
        if (r.Wedstrijd != WedstrijdType::Oneven) {
            melding_(MessageKind::Information, bericht::UitslagPastNiet, {}, Buttons::Ok);
            return false;
        }
        // A bye takes board points only (a team competition chooses them).
        r.Bordpunten = bordpunten;
    } else {
        // The kind follows the result in both directions: a forfeit win turns a game into a
        // forfeit line, and an ordinary result entered later turns it back into a game. A double
        // forfeit shares the kind of a forfeit loss.
        if (r.Wedstrijd == WedstrijdType::Partij || r.Wedstrijd == WedstrijdType::ReglementairGewonnen || r.Wedstrijd == WedstrijdType::ReglementairVerloren) {
            if (u == Uitslag::WinstRegl)
                r.Wedstrijd = int(WedstrijdType::ReglementairGewonnen);
            else if (u == Uitslag::VerliesRegl || u == Uitslag::NulNulRegl)
                r.Wedstrijd = int(WedstrijdType::ReglementairVerloren);
            else
                r.Wedstrijd = int(WedstrijdType::Partij);
        }
        // An external line holds the club member's own score, whichever colour he played.
        const bool lidOpZwart = r.Wedstrijd == WedstrijdType::Extern && !IsLidnummer(r.Witspeler);
        const int s = u == Uitslag::Geen ? 0 : ScoreVan(u, score);
        // With the club member on black, a score of 2 for white is stored as 0, while 1 stays 1.
        r.Score = lidOpZwart ? 2 - s : s;
        // Without this, clearing a result with the member on black would store 2 - 0 = 2.
        if (u == Uitslag::Geen)
            r.Score = 0;
        r.Bordpunten = u == Uitslag::Geen ? 0 : bordpunten;
        r.uitslag = u;
    }
    if (!(r == voorheen))
        gewijzigd_ = true;
    if (huidig_ < int(regels_.size()) - 1)
        ++huidig_;
    return true;
}

// Sets kind, opponent and reason together. A team or board reason makes an external line with the
// opponent derived from it; any other kind clears black. Result, score and board points are left
// to the caller.
void RegelModel::ZetSoort(UitslagRegel& r, int soort, const QString& reden)
{
    if (IsTeamBordReden(soort)) {
        r.Wedstrijd = int(WedstrijdType::Extern);
        r.ZwartSpeler = TegenstanderVanReden(soort);
    } else {
        r.Wedstrijd = soort;
        r.ZwartSpeler = 0;
    }
    r.Reden = reden;
}

void RegelModel::NieuweAfwezigheid(int lid, int soort, const QString& reden)
{
    UitslagRegel r;
    r.Witspeler = lid;
    ZetSoort(r, soort, reden);
    // Taken after ZetSoort, because a team or board reason has by then become the external kind,
    // and the starting value depends on the kind.
    r.Bordpunten = BordpuntenStartwaarde(c_, r.Wedstrijd);
    regels_.push_back(r);
    huidig_ = int(regels_.size()) - 1;
}

// Gives members an absence or an external game. A line waiting for black comes first, and the
// selection is then ignored. The result says whether any line changed, also when a later member
// stopped the loop.
bool RegelModel::Afwezig(int soort, const QString& reden, const std::vector<int>& geselecteerd)
{
    if (IsTeamCompetitie(c_) && soort != WedstrijdType::Oneven) {
        melding_(MessageKind::Information, bericht::TeamAlleenOneven, {}, Buttons::Ok);
        return false;
    }
    const bool beide = TweeUitslagenPerRonde(c_);
    // A team or board reason is stored as an external line, so the check for a member's existing
    // lines has to ask for that kind and not for the reason.
    const int lijnSoort = IsTeamBordReden(soort) ? int(WedstrijdType::Extern) : soort;

    if (!nieuweRegel_) {
        // The line waiting for black becomes its white player's absence or external game.
        UitslagRegel& r = regels_.back();
        // With internal and external games in one round a member still has one external game at most.
        if (beide && lijnSoort == WedstrijdType::Extern && LidInLijst(r.Witspeler, int(WedstrijdType::Extern)))
            return false;
        ZetSoort(r, soort, reden);
        r.Bordpunten = BordpuntenStartwaarde(c_, r.Wedstrijd);
        nieuweRegel_ = true;
        gewijzigd_ = true;
        huidig_ = int(regels_.size()) - 1;
        return true;
    }

    bool iets = false;
    for (int lid : geselecteerd) {
        if (!LidInLijst(lid, lijnSoort)) {
            NieuweAfwezigheid(lid, soort, reden);
            gewijzigd_ = iets = true;
            continue;
        }
        // The member stands on a line already: that line changes kind.
        if (beide) {
            // With two results per round a member can have two lines, so a kind is not changed
            // here. Members handled earlier in the loop keep their change.
            melding_(MessageKind::Warning, bericht::SoortVast, {}, Buttons::Ok);
            return iets;
        }
        // This finds a line without fail: LidInLijst has just said yes, and with one result per
        // round that means the member is on one.
        auto it = std::find_if(regels_.begin(), regels_.end(),
                               [lid](const UitslagRegel& r) { return r.Witspeler == lid || r.ZwartSpeler == lid; });
        UitslagRegel& r = *it;
        huidig_ = int(it - regels_.begin());
        const bool partij = (r.Wedstrijd == WedstrijdType::Partij || r.Wedstrijd == WedstrijdType::ReglementairGewonnen ||
                             r.Wedstrijd == WedstrijdType::ReglementairVerloren) && r.HeeftZwart();
        // A real game, or one waiting for black, also concerns the opponent, so it is not turned
        // into an absence. The line is current by now, which shows the user where it is.
        if (partij || r.Wedstrijd == WedstrijdWachtOpZwart) {
            melding_(MessageKind::Warning, bericht::RegelIsPartij, {}, Buttons::Ok);
            return iets;
        }
        if (r.Wedstrijd == soort)
            continue;
        if (r.Wedstrijd == WedstrijdType::Extern && !IsLidnummer(r.Witspeler)) {
            // The club member plays black: only the white side's team/board reason can change.
            if (!IsTeamBordReden(soort))
                continue;
            // ZetSoort would overwrite black, which is the member himself, so the reason goes to
            // the white side as a negative number.
            r.Witspeler = -soort;
            r.Reden = reden;
        } else {
            ZetSoort(r, soort, reden);
        }
        // The old result belonged to the old kind, so result and score are cleared and the board
        // points start anew.
        r.uitslag = Uitslag::Geen;
        r.Score = 0;
        r.Bordpunten = BordpuntenStartwaarde(c_, r.Wedstrijd);
        gewijzigd_ = iets = true;
    }
    if (huidig_ >= 0 && huidig_ < int(regels_.size()) - 1 && iets)
        ++huidig_;
    return iets;
}

// Exchanges the colours of the current line and turns its result round with them. An external line
// keeps its score and board points, because those are the member's own whichever colour he has.
bool RegelModel::Wissel()
{
    if (!nieuweRegel_) {
        melding_(MessageKind::Warning, bericht::KiesEerstZwart, {}, Buttons::Ok);
        return false;
    }
    if (huidig_ < 0)
        return false;
    UitslagRegel& r = regels_[size_t(huidig_)];
    const bool extern_ = r.Wedstrijd == WedstrijdType::Extern;
    if (!extern_ && !r.HeeftZwart())
        return false; // an absence has no colours
    std::swap(r.Witspeler, r.ZwartSpeler);
    r.uitslag = Gespiegeld(r.uitslag);
    if (!extern_ && r.uitslag != Uitslag::Geen) {
        // A forfeit line has to take the kind that fits the turned result: a forfeit win becomes a
        // loss and the other way round.
        if (r.Wedstrijd != WedstrijdType::Partij)
            r.Wedstrijd = r.uitslag == Uitslag::WinstRegl ? int(WedstrijdType::ReglementairGewonnen) : int(WedstrijdType::ReglementairVerloren);
        r.Score = 2 - r.Score;
        // The board points go to the other side: with 8 boards, 5.5 becomes 2.5. Outside team
        // competitions they are half the new score instead, so a score of 1 gives 0.5.
        r.Bordpunten = AantalBorden(c_) - r.Bordpunten;
        if (!IsTeamCompetitie(c_))
            r.Bordpunten = r.Score / 2.0;
    }
    // The colour of the earlier meeting goes along, W to Z and back, since it is kept relative to
    // the players as they stand on this line.
    if (!r.Vorigekleur.isEmpty())
        r.Vorigekleur = r.Vorigekleur == QLatin1String("W") ? QStringLiteral("Z") : QStringLiteral("W");
    gewijzigd_ = true;
    return true;
}

void RegelModel::Verwijder()
{
    if (huidig_ < 0 || regels_.empty())
        return;
    // Determined before the erase, while huidig_ still points at the line to be removed.
    const bool open = !nieuweRegel_ && huidig_ == int(regels_.size()) - 1;
    regels_.erase(regels_.begin() + huidig_);
    // Removing any line abandons a line that waits for black: it is the last one.
    if (!nieuweRegel_ && !open && !regels_.empty() && regels_.back().Wedstrijd == WedstrijdWachtOpZwart)
        regels_.pop_back();
    nieuweRegel_ = true;
    gewijzigd_ = true;
    huidig_ = regels_.empty() ? -1 : std::min(huidig_, int(regels_.size()) - 1);
}

void RegelModel::ZetRating(int rating)
{
    if (huidig_ < 0)
        return;
    UitslagRegel& r = regels_[size_t(huidig_)];
    if (r.RatingTegenstander != rating) {
        // A negative rating is stored as 0.
        r.RatingTegenstander = std::max(0, rating);
        gewijzigd_ = true;
    }
}

// Finds the first thing to ask about. Lines without a result come before members without a line,
// and the answer fills either regel or lid. If neither turns up, the result keeps its starting
// values.
RegelModel::Twijfel RegelModel::EersteTwijfel(const std::set<int>& opgeslagen) const
{
    Twijfel t;
    for (size_t i = 0; i < regels_.size(); ++i) {
        const UitslagRegel& r = regels_[i];
        const bool zonder = r.uitslag == Uitslag::Geen &&
                            (r.Wedstrijd == WedstrijdWachtOpZwart ||
                             (r.Wedstrijd == WedstrijdType::Partij && r.HeeftZwart()) || r.Wedstrijd == WedstrijdType::Extern);
        if (zonder) {
            t.regel = int(i);
            return t;
        }
    }
    // Kind -2 accepts a line of any kind, so one absence is enough to account for a member.
    // Members in opgeslagen are passed over.
    for (int lid : leden_)
        if (!LidInLijst(lid, -2) && !opgeslagen.count(lid)) {
            t.lid = lid;
            return t;
        }
    return t;
}

} // namespace club
