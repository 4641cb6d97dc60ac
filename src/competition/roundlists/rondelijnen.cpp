// The round lines of one member.
#include "rondelijnen.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "competition/standings/tabellen/afgelint.h"
#include "members/tabellen/leden.h"
#include "competition/results/tabellen/rondedat.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "seasons/tabellen/afwreden.h"
#include "app/records/competitiecodes.h"

#include "app/lists/lijstmaten.h"
#include "competition/results/uitslagrijen.h"
#include "competition/standings/herberekening.h"
#include "competition/standings/standdb.h"
#include "platform/db/database.h"
#include "tekst/listwords.h"
#include "tekst/results.h"
#include "tekst/roundlists.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

namespace club::roundlists {

namespace {

// The kinds whose row can name a club opponent. A default result may also come without one, so
// Regel tests the opponent number as well before it treats a line as a game.
bool IsPartijSoort(int t) { return t == WedstrijdType::Partij || t == WedstrijdType::ReglementairGewonnen || t == WedstrijdType::ReglementairVerloren; }

} // namespace

// Takes over the input and lays each member's rows out in slots, so that Regel can find a line
// without searching. The slots hold pointers into in_.rijen, so that vector must not grow, shrink
// or be reordered afterwards.
RondeLijnen::RondeLijnen(RondeLijnInvoer invoer) : in_(std::move(invoer))
{
    const TGroepgegRij& c = in_.c;
    twee_ = TweeUitslagenPerRonde(c);
    // When more rounds have been entered than MaxAantalRonden allows for, the current round sets
    // the size instead.
    const int rondes = c.MaxAantalRonden >= c.LaatstIngevoerdeRonde ? c.MaxAantalRonden : in_.HuidigeRonde;
    // Room for the round paired after the current one as well.
    const int grens = std::max(rondes, in_.HuidigeRonde + 1);
    // Slot 0 is never used. With two results per round, round r has slots up to 2r: for grens 10
    // there are 23 places, of which round 10 needs number 20. With one result the slot is the
    // round itself, and grens 10 gives 12 places.
    slots_ = twee_ ? 2 * grens + 3 : grens + 2;
    for (size_t i = 0; i < in_.leden.size(); ++i)
        positie_.emplace(in_.leden[i], int(i));
    // Every line of a round shows its date: each date is written once.
    for (const auto& [ronde, datum] : in_.datums)
        if (datum.isValid())
            datums_.emplace(ronde, FormatDate(datum, in_.fmt));
    // The outer index is the member's place in in_.leden, as kept in positie_; a null pointer
    // means that the member has no row in that slot.
    plaats_.assign(in_.leden.size(), std::vector<const standings::Uitslag*>(size_t(slots_), nullptr));
    // Each participant's name as an opponent, made once: every line of a game shows one.
    for (const auto& [lid, d] : in_.deelnemers) {
        // A participant without a name gets no entry, and its opponents' lines then leave the name
        // empty.
        if (!d.HeeftNaam)
            continue;
        TegenNaam& n = tegenNamen_[lid];
        if (in_.team) {
            n.tekst = n.html = d.Naam;
            continue;
        }
        // Cut to the column, with at least one blank before the surname; for a page whole, with
        // non-breaking blanks.
        const int b = std::max(1, in_.BreedteVoornaam);
        // With a width of 10, "Jan" is padded to 11 characters before the surname, and a first
        // name of 14 characters is cut to 10 and followed by one blank.
        n.tekst = d.Voornaam.left(b).leftJustified(b + 1) + d.Naam;
        // The copy is needed because replace changes the string it is called on, and the
        // participant is const here.
        n.html = QString(d.Voornaam).replace(QLatin1Char(' '), QChar(0x00A0)) + QChar(0x00A0) + d.Naam;
    }

    // Each member's rows by round (then kind), up to the round after the current one: the first row
    // of a round takes its first slot, the second its second slot in the two-slot layout; further
    // rows of the round have no slot and give no line.
    std::vector<const standings::Uitslag*> rijen;
    // Rows of members outside in_.leden are dropped here, so the positie_ lookup at the end of the
    // constructor finds an entry and adds none.
    for (const standings::Uitslag& r : in_.rijen)
        if (positie_.count(r.Lidnummer) && r.Ronde >= 1 && r.Ronde <= in_.HuidigeRonde + 1)
            rijen.push_back(&r);
    // Only the pointers are sorted; in_.rijen keeps its order, by which in_.nummers runs alongside
    // it. Rows with the same member, round and kind stay in the order in which they were read.
    std::stable_sort(rijen.begin(), rijen.end(), [](const auto* a, const auto* b) {
        return std::tie(a->Lidnummer, a->Ronde, a->WedstrijdType) < std::tie(b->Lidnummer, b->Ronde, b->WedstrijdType);
    });
    for (size_t i = 0; i < rijen.size(); ++i) {
        const standings::Uitslag* r = rijen[i];
        const bool eerste = i == 0 || rijen[i - 1]->Lidnummer != r->Lidnummer || rijen[i - 1]->Ronde != r->Ronde;
        // The second row of a round has a first row just before it and a row of another round or
        // member, or nothing, two places back. For a third row both places back belong to the same
        // round, so it is neither first nor second and keeps slot 0.
        const bool tweede = !eerste && (i < 2 || rijen[i - 2]->Lidnummer != r->Lidnummer || rijen[i - 2]->Ronde != r->Ronde);
        int slot = 0;
        if (eerste)
            slot = EersteSlot(r->Ronde);
        else if (twee_ && tweede)
            slot = 2 * r->Ronde;
        if (slot >= 1 && slot < slots_)
            plaats_[size_t(positie_[r->Lidnummer])][size_t(slot)] = r;
    }
}

// The inverse of the slot layout: with two results per round, slots 5 and 6 both give (5 + 1) / 2
// = 3 and (6 + 1) / 2 = 3 by integer division.
int RondeLijnen::RondeVanSlot(int slot) const
{
    return twee_ ? (slot + 1) / 2 : slot;
}

// Null for an unknown member, for a slot out of range and for a slot without a row alike. The row
// stays owned by in_.
const standings::Uitslag* RondeLijnen::SlotRij(int lid, int slot) const
{
    const auto it = positie_.find(lid);
    if (it == positie_.end() || slot < 1 || slot >= slots_)
        return nullptr;
    return plaats_[size_t(it->second)][size_t(slot)];
}

// When this holds, board points take the place of game points in the score of a game and in the
// values behind WP and SB.
bool RondeLijnen::BordpuntenTonen() const
{
    return IsTeamCompetitie(in_.c) && in_.c.SorterenOp == EersteSortering::BordpuntenOfSubgroep;
}

// Formats a number once and keeps the text for later lines. The key uses the bits of the double,
// so only exactly equal values share a text. The cache is written although the method is const, so
// concurrent calls on one object need a lock around them.
QString RondeLijnen::Vast(double v, int cijfers, int precisie) const
{
    const GetalSleutel k{std::bit_cast<quint64>(v), cijfers, precisie};
    if (const auto it = getallen_.find(k); it != getallen_.end())
        return it->second;
    return getallen_.emplace(k, FloatToStrF(v, FloatFormat::Fixed, precisie, cijfers, in_.fmt)).first->second;
}

// The name without the padding and cutting of the opponent column; empty for an unknown
// participant or one without a name.
QString RondeLijnen::VolleNaam(int lid) const
{
    const auto it = in_.deelnemers.find(lid);
    if (it == in_.deelnemers.end() || !it->second.HeeftNaam)
        return {};
    return it->second.Voornaam.isEmpty() ? it->second.Naam : it->second.Voornaam + QLatin1Char(' ') + it->second.Naam;
}

// The member's own value of a Swiss line (the value of a game without a real opponent).
double RondeLijnen::EigenWaarde(int lid, int slot, bool& onbetaaldAfgezegd) const
{
    const TGroepgegRij& c = in_.c;
    const auto st = in_.stand.find(lid);
    const StandWaarden eigen = st == in_.stand.end() ? StandWaarden{} : st->second;
    const double f = in_.Dammen ? 2 : 1;
    // Board points go before the choice in WPBijNietgespeeld, and BarrierePunten is not taken off
    // them.
    if (BordpuntenTonen())
        return eigen.BordPunten * f;
    // 0 takes the member's own total as SoortWP selects it, 1 builds a virtual opponent from the
    // rows, 2 takes TotaalPunten whatever SoortWP is, and other values give 0.
    switch (c.WPBijNietgespeeld) {
    case 0:
        if (c.SoortWP == 0)
            return eigen.WSTotaalPunten - c.BarrierePunten;
        if (c.SoortWP == 1)
            return eigen.TotaalPunten - c.BarrierePunten;
        return 0;
    case 1: {
        // The virtual opponent: the member's points so far and a draw for every round to come.
        if (slot < 1)
            return 0;
        double acc = 0;
        // Adds up to and including the asked slot; with two results per round both slots of the
        // earlier rounds count.
        for (int s = 1; s <= slot && s < slots_; ++s) {
            const standings::Uitslag* r = SlotRij(lid, s);
            if (!r)
                continue;
            // Byes, exemptions, default results and own reasons count at the competition's present
            // settings, not at the points stored in the row; only games and cancellations use the
            // row's own Punten.
            switch (WedstrijdType(r->WedstrijdType)) {
            case WedstrijdType::Partij: acc += r->Punten; break;
            case WedstrijdType::Afgezegd:
                acc += r->Punten;
                // Set only for the asked slot, not for earlier cancellations without points. It is
                // never reset here, so the caller must start it at false.
                if (r->Punten == 0 && s == slot)
                    onbetaaldAfgezegd = true;
                break;
            case WedstrijdType::Oneven: acc += c.PuntenOneven; break;
            case WedstrijdType::Vrijgesteld: acc += c.PuntenVrijgesteld; break;
            case WedstrijdType::ReglementairGewonnen: acc += c.PuntenVergetenAfzeggen; break;
            case WedstrijdType::ReglementairVerloren: acc += c.PuntenNGBS; break;
            default:
                if (IsEigenRedenCode(r->WedstrijdType)) {
                    const auto red = in_.redenen.find(RedenNrVanCode(r->WedstrijdType));
                    if (red != in_.redenen.end())
                        acc += red->second.Punten;
                }
            }
        }
        // Counts draws by round, not by slot: with 4 points up to round 6, current round 9 and 1
        // point for a draw, the value is 4 + 3 * 1 = 7.
        return acc + (in_.HuidigeRonde - RondeVanSlot(slot)) * c.PuntenRemise;
    }
    case 2: return eigen.TotaalPunten - c.BarrierePunten;
    default: return 0;
    }
}

// Builds one line in steps that each may end it: no line at all for an unknown member or slot, a
// bare line without standings, a start value, a line not yet entered, and only then the full
// result. `startwaarde` asks for the start value even where a row exists; `html` only selects the
// form of the opponent's name.
std::optional<RondeRegel> RondeLijnen::Regel(int slot, int lid, bool startwaarde, bool html) const
{
    const TGroepgegRij& c = in_.c;
    if (!positie_.count(lid) || slot < 1 || slot >= slots_)
        return std::nullopt;
    RondeRegel l;
    l.Slot = slot;
    l.Ronde = RondeVanSlot(slot);
    // Without a word function the texts become empty, and the line is still made.
    auto woord = [&](tekst::Bericht b) { return in_.woord ? in_.woord(b) : QString(); };
    if (const auto dat = datums_.find(l.Ronde); dat != datums_.end())
        l.RondeDatum = dat->second;
    // A member without standings row (not yet recalculated) gets its lines with empty texts.
    const auto st = in_.stand.find(lid);
    if (st == in_.stand.end())
        return l;

    const standings::Uitslag* rij = SlotRij(lid, slot);
    if (!rij || startwaarde) {
        // A round before the member joined: the start value, in the systems that give one.
        const auto d = in_.deelnemers.find(lid);
        // With RondeVanStartpunten 4, slots 1 to 3 can show the start value; from slot 4 on a
        // missing row gives no line.
        if (d == in_.deelnemers.end() || slot >= d->second.RondeVanStartpunten)
            return std::nullopt;
        switch (PuntenSysteem(c.PuntenSysteem)) {
        // A StartWaarde of 30 with factor 2 gives 30 * 2 / 6 = 10 points.
        case PuntenSysteem::Keizer: l.Pntn = d->second.StartWaarde * c.FactorNietGespRonden / 6.0; break;
        // Factor 3 gives the rating value itself, and each step of the factor moves it by 4: a
        // value of 50 with factor 5 gives 58. The conversion drops a fraction before the addition.
        case PuntenSysteem::Alkmaar: l.Pntn = double(qint64(st->second.WaardePunten) + (c.FactorNietGespRonden - 3) * 4); break;
        case PuntenSysteem::Beunder: l.Pntn = d->second.BeginPuntenBeunder; break;
        // The other systems have no start value, so there is no line rather than a line with 0
        // points.
        default: return std::nullopt;
        }
        l.Startwaarde = true;
        l.Punten = Vast(l.Pntn, in_.CijfersPunten);
        return l;
    }
    l.Wedstrijd = rij->WedstrijdType;
    // A round that is paired but not entered shows only its date and kind; returning here keeps
    // the row's opponent, score and points out of the line.
    if (l.Ronde > c.LaatstIngevoerdeRonde) {
        l.NietIngevoerd = true;
        return l;
    }
    l.LidTegenstander = rij->LidnummerTegenstander;
    const int T = l.Wedstrijd;
    // A default result without an opponent goes to the other branch and shows its kind in place of
    // a name.
    const bool metTegenstander = IsPartijSoort(T) && l.LidTegenstander != 0;

    // Opponent, or the kind of absence.
    if (metTegenstander) {
        const auto d = in_.deelnemers.find(l.LidTegenstander);
        if (d != in_.deelnemers.end()) {
            // A negative sequence number is shown as 0.
            l.VolgNr = std::max(0, d->second.VolgNr);
            if (d->second.HeeftNaam) {
                const auto n = tegenNamen_.find(l.LidTegenstander);
                if (n != tegenNamen_.end())
                    l.Tegenstander = html ? n->second.html : n->second.tekst;
            }
        }
    } else {
        QString soort;
        // Answers nothing for an unknown reason number, so that each caller chooses its own
        // fallback: the general word for an external game, an empty text for an own reason.
        auto reden = [&](int nr) -> std::optional<QString> {
            const auto r = in_.redenen.find(nr);
            return r == in_.redenen.end() ? std::nullopt : std::optional<QString>(r->second.Omschrijving);
        };
        switch (WedstrijdType(T)) {
        case WedstrijdType::Afgezegd: soort = woord(tekst::Woorden::Afgezegd); break;
        case WedstrijdType::Oneven: soort = woord(tekst::Woorden::Oneven); break;
        case WedstrijdType::Vrijgesteld: soort = woord(tekst::Woorden::Vrijgesteld); break;
        case WedstrijdType::ReglementairGewonnen: soort = woord(tekst::Woorden::ReglementaireWinst); break;
        case WedstrijdType::ReglementairVerloren: soort = woord(tekst::Woorden::ReglementairVerlies); break;
        case WedstrijdType::Extern:
            // The opponent number of an external row can carry a reason number; in that case the
            // description of that reason replaces the general word.
            soort = IsTeamBordTegenstander(l.LidTegenstander) ? reden(RedenNrVanTegenstander(l.LidTegenstander)).value_or(woord(tekst::Woorden::Extern)) : woord(tekst::Woorden::Extern);
            break;
        default:
            if (IsEigenRedenCode(T))
                soort = reden(RedenNrVanCode(T)).value_or(QString());
        }
        // The two blanks are there even when the kind has no text.
        l.Tegenstander = QStringLiteral("  ") + soort;
    }

    // Colour and score.
    const double f = in_.Dammen ? 2 : 1;
    // For other kinds colour and score stay empty, and the empty score is what later keeps a
    // suffix from being added.
    if (T == WedstrijdType::Partij || T == WedstrijdType::Extern || T == WedstrijdType::ReglementairGewonnen || T == WedstrijdType::ReglementairVerloren) {
        l.Kleur = rij->Kleur == QLatin1String("W") ? woord(tekst::Woorden::Wit) : rij->Kleur == QLatin1String("Z") ? woord(tekst::Woorden::Zwart) : QString();
        if (!rij->GeenUitslag) {
            // Score is kept in half points, so 1 is shown as a half. Board points replace it only
            // for real games; default and external results keep the game score.
            l.Score = Vast(rij->Score / 2.0, 1, 3);
            if (T == WedstrijdType::Partij && BordpuntenTonen())
                l.Score = Vast(rij->BordPunten * f, 1, 3);
        }
    }
    // Points: a provisional result counts only when the standings count it.
    l.Pntn = rij->Afgebroken ? (c.RangNummerInclVoorlopig ? rij->VoorlopigePunten : 0) : rij->Punten;
    l.Punten = Vast(l.Pntn, in_.CijfersPunten);
    l.BordPuntenWaarde = rij->BordPunten * f;
    // Doubling can turn a half into a whole number, as 3.5 becomes 7, so the doubled values get
    // one digit less.
    l.BordPtn = Vast(l.BordPuntenWaarde, in_.Dammen ? in_.CijfersPunten : in_.CijfersPunten + 1);
    // The provisional mark is tested first, so a default result that is also provisional shows
    // only the word for provisional.
    if (!l.Score.isEmpty()) {
        if (rij->Afgebroken)
            l.Score = l.Score + QLatin1Char(' ') + woord(tekst::Woorden::Afgebr);
        else if (T == WedstrijdType::ReglementairGewonnen || T == WedstrijdType::ReglementairVerloren)
            l.Score = l.Score.trimmed() + QLatin1Char(' ') + woord(tekst::Woorden::Regl);
        else
            l.Score = l.Score.trimmed() + QStringLiteral("  ");
    }
    // Only the text is emptied; l.Pntn keeps its number, so code that adds up lines still sees it.
    if (c.PuntenSysteem != PuntenSysteem::Keizer && c.PuntenSysteem != PuntenSysteem::Alkmaar
        && c.PuntenSysteem != PuntenSysteem::Beunder && rij->GeenUitslag)
        l.Punten.clear();

    if (c.PuntenSysteem == PuntenSysteem::Zwitsers) {
        bool onbetaald = false;
        // Worked out for every line, also one with an opponent, because default results against an
        // opponent use it too. The call must come before the branches below, since it also sets
        // `onbetaald` for the cancellation branch.
        const double V = EigenWaarde(lid, slot, onbetaald);
        const int Sc = rij->Score;
        const bool telt = !(rij->Afgebroken && !c.RangNummerInclVoorlopig);
        double wp = 0, sb = 0;
        if (metTegenstander) {
            double O = 0;
            const auto ot = in_.stand.find(l.LidTegenstander);
            // An opponent without a standings row counts as 0.
            if (ot != in_.stand.end()) {
                // A real game takes the opponent's own total, less BarrierePunten unless board
                // points are shown. A default result against an opponent takes the member's own
                // value instead.
                if (BordpuntenTonen())
                    O = ot->second.BordPunten * f;
                else if (T == WedstrijdType::Partij)
                    O = (c.SoortWP == 0 ? ot->second.WSTotaalPunten : ot->second.TotaalPunten) - c.BarrierePunten;
                else
                    O = V;
            }
            // WP is the opponent's value whatever the score; SB takes it in proportion to the half
            // points. With an opponent value of 6, a win gives SB 2 * 6 / 2 = 6, a draw 3 and a
            // loss 0. A default loss gives no SB even if the row holds a score.
            wp = rij->GeenUitslag && !c.WPbijGeenUitslag ? 0 : O;
            sb = rij->GeenUitslag ? 0 : (T == WedstrijdType::ReglementairVerloren ? 0 : Sc * O / 2);
            if (!telt)
                wp = sb = 0;
        } else if (T == WedstrijdType::ReglementairGewonnen) {
            // A default win without an opponent counts as a win over the virtual opponent: the
            // full value for both.
            wp = sb = V;
        } else if (T == WedstrijdType::Extern) {
            // The same calculation as for a game, with the member's own value in place of the
            // opponent's total.
            wp = rij->GeenUitslag && !c.WPbijGeenUitslag ? 0 : V;
            sb = rij->GeenUitslag ? 0 : Sc * V / 2;
        } else if (T == WedstrijdType::Oneven || T == WedstrijdType::Vrijgesteld) {
            // Counts as a draw for SB: a value of 5 gives WP 5 and SB 2.5.
            wp = V;
            sb = V / 2;
        } else if (T == WedstrijdType::ReglementairVerloren) {
            // SB keeps its starting 0 here.
            wp = V;
        } else if (IsEigenRedenCode(T)) {
            wp = V;
            // SB follows the share of a win that the reason earns: half a point where a win gives
            // 1, with a value of 6, makes 3. A reason worth more than a win gives 0, not the full
            // value, and testing PuntenWinst first avoids a division by zero.
            sb = rij->Punten > c.PuntenWinst || rij->Punten <= 0 || c.PuntenWinst == 0 ? 0 : rij->Punten * V / c.PuntenWinst;
        } else if (T == WedstrijdType::Afgezegd && c.WPvoorAfzeggen) {
            // A cancellation without points adds PuntenWinst to the value and gives no SB: a value
            // of 4 with 1 point for a win makes WP 5. One with points counts as a draw.
            // `onbetaald` can only be true with the virtual opponent of WPBijNietgespeeld 1.
            wp = onbetaald ? V + c.PuntenWinst : V;
            sb = onbetaald ? 0 : V / 2;
        } else {
            // Also reached by a cancellation when WPvoorAfzeggen is off. Here the value counts
            // only when the row has no result, and SB stays 0.
            wp = rij->GeenUitslag && c.WPbijGeenUitslag ? V : 0;
        }
        // The numbers are kept unrounded beside their texts.
        l.WPWaarde = wp;
        l.SBWaarde = sb;
        l.WP = Vast(wp, in_.CijfersWP, 6);
        l.SB = Vast(sb, in_.CijfersSB, 6);
    }
    // A rating of 0 leaves the text empty.
    if (rij->Rating > 0)
        l.Rating = QString::number(rij->Rating);
    if (in_.RatingTgstTonen && T == WedstrijdType::Extern && rij->RatingTegenstander > 0)
        l.RatingTgst = QString::number(rij->RatingTegenstander);
    return l;
}

// ---- Reading -------------------------------------------------------------------------------------

RondeLijnInvoer LaadRondeLijnen(const LijstOmgeving& o, int groep)
{
    // Collects all that RondeLijnen needs for one group. An invalid group number gives an input
    // without members, for which Regel answers no line for any slot.
    RondeLijnInvoer in;
    if (!o.competities.Gegevens.inRange(groep) || groep < 1)
        return in;
    in.c = o.competities.Gegevens[groep];
    // The selected round, which may lie before the last entered one; c.LaatstIngevoerdeRonde
    // decides separately whether a line counts as entered.
    in.HuidigeRonde = o.kern.sel.HuidigeRonde;
    in.Dammen = o.kern.Dammen();
    in.team = PerTeam(in.c, o.rangschikking);
    in.fmt = o.kern.formaat;
    // Every line asks for the same few words (colours, kinds of absence): each is read once.
    in.woord = [kern = o.kern, woorden = std::make_shared<std::map<std::array<int, 5>, QString>>()](tekst::Bericht b) {
        // The place of a text and its number within that place form the key together. The map is
        // held by a shared pointer, so copies of this function fill and use the same map.
        const std::array<int, 5> sleutel{b.plaats().Hmnu(), b.plaats().Mnu(), b.plaats().Smnu(), b.plaats().Prog(), b.VolgNr()};
        const auto it = woorden->find(sleutel);
        return it != woorden->end() ? it->second : woorden->emplace(sleutel, kern.Bericht(b)).first->second;
    };
    // The statements read through here all filter on :DefJaar and :DefGroep, which are bound in
    // this one place.
    auto lees = [&](const QString& sql) {
        db::Query q = o.kern.db.query(sql);
        q.bind(QStringLiteral("DefJaar"), o.kern.sel.HuidigJaar).bind(QStringLiteral("DefGroep"), groep);
        return q.all();
    };
    // Both statements give the same column names, with a team's name as Naam and empty first-name
    // parts, so one loop reads either. Gevonden and LidGevonden are null where the joined row does
    // not exist.
    for (const db::Row& r : lees(in.team
             ? QStringLiteral("Select g.*, '' As Voornaam, '' As Voorvoegsel, t.TeamNaam As Naam, t.Teamnummer As Gevonden, l.LidNummer As LidGevonden "
                              "From ") + DeelnemersTabel() + LidJoin(QStringLiteral("g.LidNummer"), true)
                   + TeamJoin(QStringLiteral("l.Teamnummer"), true)
                   + QStringLiteral("Where g.Jaar = :DefJaar and g.Groep = :DefGroep Order by g.LidNummer")
             : QStringLiteral("Select g.*, s.Voornaam, s.Voorvoegsel, s.Naam, s.Spelernummer As Gevonden, l.LidNummer As LidGevonden "
                              "From ") + DeelnemersTabel() + LidJoin(QStringLiteral("g.LidNummer"), true)
                   + PersoonJoin(QStringLiteral("l.Spelernummer"), true)
                   + QStringLiteral("Where g.Jaar = :DefJaar and g.Groep = :DefGroep Order by g.LidNummer"))) {
        const int lid = r.getInt(u"LidNummer");
        // The order of the query, by member number, becomes the order of in.leden.
        in.leden.push_back(lid);
        LijnDeelnemer d;
        d.VolgNr = r.getInt(u"LidVolgnummer");
        d.RondeVanStartpunten = r.getInt(u"RondeVanStartPunten");
        d.StartWaarde = r.getDouble(u"StartWaarde");
        d.BeginPunten = r.getDouble(u"BeginPunten");
        d.BeginpuntenKeizer = r.getDouble(u"BeginPuntenKeizer");
        d.BeginPuntenBeunder = r.getDouble(u"BeginPuntenBeunder");
        d.BarrierePunten = r.getDouble(u"BarrierePunten");
        d.RatingWaardeBarrierePunten = r.getDouble(u"RatingwaardeBarrierePunten");
        d.StartRating = r.getInt(u"StartRating");
        d.StartAfzeggingen = r.getInt(u"StartAfzeggingen");
        // Tells a missing person or team from one whose name is merely empty.
        d.HeeftNaam = !r.isNull(u"Gevonden");
        d.HeeftLidRij = !r.isNull(u"LidGevonden");
        d.Voornaam = r.getString(u"Voornaam");
        // The Voorvoegsel becomes part of the first name: "Jan" and "de" give "Jan de". It
        // therefore counts in the width at which the opponent column cuts the first name.
        if (!r.getString(u"Voorvoegsel").isEmpty())
            d.Voornaam += QLatin1Char(' ') + r.getString(u"Voorvoegsel");
        d.Naam = r.getString(u"Naam");
        in.deelnemers[lid] = d;
    }
    std::optional<standings::UitslagKolommen> kolommen;
    int nrKolom = -1;
    // Member numbers belong to one season and the lines are the participants' own: their rows are taken
    // by participant (the key's first column), so that no other season's rows are read.
    for (const db::Row& r : lees(QStringLiteral("Select Lidnummer, Ronde, LidnummerTegenstander, Score, Kleur, Afgebroken, WedstrijdType, "
                                                "GeenUitslag, Punten, VoorlopigePunten, BordPunten, Rating, RatingTegenstander, Nr From ")
                                 + UitslagTabel()
                                 + QStringLiteral(" Where Jaar = :DefJaar and Groep = :DefGroep and Lidnummer in ")
                                 + DeelnemerNummers() + QStringLiteral(" Order by Lidnummer, Ronde, WedstrijdType"))) {
        // The columns are found once, from the first row: a row then asks no names.
        if (!kolommen) {
            kolommen.emplace(r);
            nrKolom = r.column(u"Nr");
        }
        in.rijen.push_back(standings::LeesUitslag(r, *kolommen));
        // Element i of nummers belongs to element i of rijen, so the two must be filled together
        // and neither may be sorted alone.
        in.nummers.push_back(r.getInt(nrKolom));
    }
    // The standings rows: only the columns the lines show, of the competition's 72.
    static const char* const standKolommen[] = {
        "TotaalPunten", "WSTotaalPunten", "Bordpunten", "WaardePunten", "VorigeWaardePunten", "AantalIntPartijen",
        "AantalMetWit", "ScoreMetWit", "ScoreMetZwart", "AantalWinstMetWit", "AantalWinstMetZwart", "AantalRemiseMetWit",
        "AantalRemiseMetZwart", "AantalVerliesMetWit", "AantalVerliesMetZwart", "AantalAfzeggingen", "AantalVrijstellingen",
        "AantalAfgebroken", "AantalNietGespeeld", "AantalNietAfgezegd", "AantalExtPartijen", "Rating", "RondeOneven"};
    // The member number takes place 0, so the names of standKolommen start at place 1, where
    // leesStand begins.
    QStringList standNamen{QStringLiteral("Lidnummer")};
    for (const char* k : standKolommen)
        standNamen << QLatin1String(k);
    // A row of those columns, read by place: a stored one, or one worked out in memory.
    const auto leesStand = [](const db::Row& r, StandWaarden& w) {
        // Each read moves one place on, so these assignments must follow the order of
        // standKolommen exactly: five reals, then eighteen integers. A column added to one and not
        // at the same place in the other shifts every value after it.
        int k = 1;
        const auto reeel = [&] { return r.getDouble(k++); };
        const auto geheel = [&] { return r.getInt(k++); };
        w.TotaalPunten = reeel();
        w.WSTotaalPunten = reeel();
        w.BordPunten = reeel();
        w.WaardePunten = reeel();
        w.VorigeWaardePunten = reeel();
        w.AantalIntPartijen = geheel();
        w.AantalMetWit = geheel();
        w.ScoreMetWit = geheel();
        w.ScoreMetZwart = geheel();
        w.AantalWinstMetWit = geheel();
        w.AantalWinstMetZwart = geheel();
        w.AantalRemiseMetWit = geheel();
        w.AantalRemiseMetZwart = geheel();
        w.AantalVerliesMetWit = geheel();
        w.AantalVerliesMetZwart = geheel();
        w.AantalAfzeggingen = geheel();
        w.AantalVrijstellingen = geheel();
        w.AantalAfgebroken = geheel();
        w.AantalNietGespeeld = geheel();
        w.AantalNietAfgezegd = geheel();
        w.AantalExtPartijen = geheel();
        w.Rating = geheel();
        w.RondeOneven = geheel();
    };
    for (const db::Row& r : lees(QStringLiteral("Select ") + standNamen.join(QStringLiteral(", ")) + QStringLiteral(" From ")
                                 + standings::StandTabel() + QStringLiteral(" Where a.Jaar = :DefJaar and a.Groep = :DefGroep")))
        leesStand(r, in.stand[r.getInt(0)]);
    // An earlier round: the standings and the points and ratings of the rows that a recalculation of it
    // would store, worked out in memory; what it does not cover stands as stored.
    if (const std::shared_ptr<const standings::RondeStand> stand =
            StandNaRonde(o.kern, o.jaar, o.competities, groep, o.rangschikking, o.rondeStand)) {
        // Werk goes over all rows, so the points that EigenWaarde adds up later belong to the same
        // round as the standings.
        for (standings::Uitslag& u : in.rijen)
            stand->Werk(u);
        // The stored rows of the covered members go first. A covered member that Rijen() does not
        // give then has no standings, and its lines stay without texts instead of showing the
        // later standings.
        std::erase_if(in.stand, [&](const auto& w) { return stand->Dekt(w.first); });
        // A row with the same column names and places as the query, so that leesStand can read the
        // worked-out standings by place too.
        const db::Row leeg(std::make_shared<const db::Columns>(standNamen), std::vector<db::Cell>(size_t(standNamen.size())));
        standings::StandInRij metStand;
        for (const auto& [lid, a] : stand->Rijen())
            leesStand(metStand(leeg, a), in.stand[lid]);
    }
    // A round without a valid date gets no entry, and its lines show no date.
    for (const RondeDatumRij& r : RondeDatums(o.kern.db, o.kern.sel.HuidigJaar, groep))
        if (r.Datum.isValid())
            in.datums[r.Ronde] = r.Datum;
    for (const AfwReden& r : AlleAfwRedenen(o.kern.db, o.kern.sel.HuidigJaar, groep))
        in.redenen[r.RedenNr] = {r.Omschrijving.trimmed(), r.Punten};
    // The number of digits is determined for HuidigeGroep of the selection, which need not be
    // `groep`. The change is made in a copy, so the caller's selection stays as it was.
    LijstOmgeving competitie = o;
    competitie.kern.sel.HuidigeGroep = groep;
    const AantalCijfers cijfers = BepaalAantalCijfers(competitie, TelAfwRedenen(competitie));
    in.CijfersPunten = cijfers.CijfersPunten;
    in.CijfersWP = cijfers.CijfersWP;
    in.CijfersSB = cijfers.CijfersSB;
    // BreedteVoornaam and RatingTgstTonen are not filled here. A caller that wants other values
    // than their defaults sets them before constructing RondeLijnen, whose constructor already
    // makes the names at that width.
    return in;
}

} // namespace club::roundlists
