// Saving the settings of one competition.
#include "competitieopslag.h"

#include "competitiebeheer.h"
#include "tekst/seasons.h"

#include <vector>

namespace club {

namespace {

using Rij = TGroepgegRij;

// The values stand in the order W, R, G, B, V. Each combination includes W, because whatever a
// change sets off, the row itself has to be stored.
constexpr CompetitieVlaggen W{true, false, false, false, false};
constexpr CompetitieVlaggen R{true, true, false, false, false};
constexpr CompetitieVlaggen RG{true, true, true, false, false};
constexpr CompetitieVlaggen RB{true, true, false, true, false};
constexpr CompetitieVlaggen RV{true, true, false, false, true};

// One field of the page: what a change of it sets off, and whether it alone is worth the
// question before leaving the page (a few fine adjustments are saved without asking).
struct Regel {
    // A plain function pointer, so that fields of different types fit in one table.
    bool (*anders)(const Rij&, const Rij&);
    CompetitieVlaggen vlaggen;
    bool vraagt = true;
};

// One instance per field, made from its member pointer. The comparison is exact, also for points
// held as double: there is no tolerance.
template <auto M>
bool Anders(const Rij& a, const Rij& b)
{
    return a.*M != b.*M;
}

// TM_REGEL(TypeZwitsers, R, false) becomes Regel{&Anders<&Rij::TypeZwitsers>, R, false}. Without a
// third argument __VA_OPT__ drops the comma as well, and vraagt keeps its default of true.
#define TM_REGEL(veld, vlaggen, ...) Regel{&Anders<&Rij::veld>, vlaggen __VA_OPT__(, ) __VA_ARGS__}

// A setting missing from this table raises no flag when it changes, so on its own it would not be
// saved by SlaCompetitieOp: a new field on the page needs a line here. The order is free, since
// the flags of all changed fields are added together.
const std::vector<Regel>& Regels()
{
    static const std::vector<Regel> regels{
        TM_REGEL(CompetitieNaam, W), TM_REGEL(Soortcompetitie, W), TM_REGEL(TypeZwitsers, R, false),
        TM_REGEL(Indeling1eRonde, W, false), TM_REGEL(AantalSubgroepen, RG), TM_REGEL(CharSubgroepEerste, W),
        TM_REGEL(RondenTotVolgendeIndeling, W), TM_REGEL(MaxAantalZelfdeKleur, W),
        TM_REGEL(AantPartijenTotVolgendeIndeling, W), TM_REGEL(MaxKleurSaldo, W), TM_REGEL(MaxRangVerschil, W),
        TM_REGEL(RangNummerInclVoorlopig, R), TM_REGEL(RangNummerInclAfgevoerden, R),
        TM_REGEL(MinAantInclExternePartijen, R), TM_REGEL(KleurExternMeetellen, R),
        TM_REGEL(OnevenVorigSeizoenMeetellen, R), TM_REGEL(StartSorterenOpEindVorigSeizoen, R),
        TM_REGEL(InterneplusExterneUislagenPerRonde, R), TM_REGEL(VorigeWaardePuntenMeetellen, R),
        TM_REGEL(BordpuntenInclOneven, R), TM_REGEL(AantalInternInclReglementair, R), TM_REGEL(MaxAantalRonden, R),
        TM_REGEL(AantalCycli, R), TM_REGEL(CompetitiePerCyclus, R), TM_REGEL(Wisselkleur, W),
        TM_REGEL(KnockoutCompetitie, W), TM_REGEL(MaxAantalAfzeggingen, R), TM_REGEL(MaxAantalAfzPerCyclus, R),
        TM_REGEL(MaxAantalAfzLaatsteCyclus, R), TM_REGEL(PuntenAfzLaatsteRondeCyclus, R),
        TM_REGEL(AantalLaatsteRondenMaxAfz, R), TM_REGEL(MaxAantalAfzLaatsteRonden, R), TM_REGEL(PuntenWinst, R),
        TM_REGEL(PuntenRemise, R), TM_REGEL(PuntenVerlies, R), TM_REGEL(PuntenOneven, R), TM_REGEL(PuntenAfgezegd, R),
        TM_REGEL(PuntenVergetenAfzeggen, R), TM_REGEL(PuntenNGBS, R), TM_REGEL(PuntenVrijgesteld, R),
        TM_REGEL(PuntenNaMaxAfzeggingen, R, false), TM_REGEL(AantalBordenPerpartij, R),
        TM_REGEL(BarrierePunten, RB, false), TM_REGEL(PuntenWinstExtern, R), TM_REGEL(PuntenRemiseExtern, R),
        TM_REGEL(PuntenVerliesExtern, R), TM_REGEL(PuntenNietGespRonden, R), TM_REGEL(MinAantalVoorRanglijst, R),
        TM_REGEL(SorterenOp, R), TM_REGEL(Sorteren2Op, R), TM_REGEL(Sorteren3Op, R), TM_REGEL(Sorteren4Op, R),
        TM_REGEL(SorterenMinOp, R), TM_REGEL(SorterenMin2Op, R), TM_REGEL(SorterenMin3Op, R),
        TM_REGEL(SorterenMin4Op, R), TM_REGEL(IndelenOp, W), TM_REGEL(SchemaNr, W), TM_REGEL(SoortWP, R, false),
        TM_REGEL(WPBijNietgespeeld, R, false), TM_REGEL(WPvoorAfzeggen, R), TM_REGEL(WPbijGeenUitslag, R, false),
        TM_REGEL(RemisePresentatie, R, false), TM_REGEL(PercAfgezegd, R), TM_REGEL(PercAfgezegdNaMax, R),
        TM_REGEL(PercOneven, R), TM_REGEL(PercVrijgesteld, R), TM_REGEL(PercNietGespeeld, R),
        TM_REGEL(PercVergetenAfz, R), TM_REGEL(PercExtern, R), TM_REGEL(BarriereOp, RB), TM_REGEL(SubgroepenOp, RG),
        TM_REGEL(PuntenSysteem, R), TM_REGEL(KleurHoogsteSpeler, W), TM_REGEL(FactorWinst, R),
        TM_REGEL(FactorRemise, R), TM_REGEL(FactorVerlies, R), TM_REGEL(FactorAfbreken, R),
        TM_REGEL(FactorOneven, R), TM_REGEL(FactorAfgezegd, R), TM_REGEL(FactorVergetenAfzeggen, R),
        TM_REGEL(FactorNGBS, R), TM_REGEL(FactorVrijgesteld, R), TM_REGEL(FactorWinstExtern, R),
        TM_REGEL(FactorRemiseExtern, R), TM_REGEL(FactorVerliesExtern, R), TM_REGEL(FactorNietGespRonden, R),
        TM_REGEL(FactorNaMaxAfzeggingen, R), TM_REGEL(MaxAantalAfzKeizer, R), TM_REGEL(HoogsteWaarde, RV, false),
        TM_REGEL(WaardeVerschil, RV, false), TM_REGEL(FactorBovenStartrating, R), TM_REGEL(StartratingAfzeggen, R),
        TM_REGEL(RemisePresentatieKeizer, R, false), TM_REGEL(PuntenWinstKeizer, R), TM_REGEL(PuntenRemiseKeizer, R),
        TM_REGEL(PuntenVerliesKeizer, R), TM_REGEL(VorigeRondenHerberekenen, R), TM_REGEL(StartpuntenMeetellen, R),
        TM_REGEL(FactorStartwrdMeetellen, R), TM_REGEL(AantalRondenAfbStartptn, R), TM_REGEL(PercKeizerInclExt, R),
        TM_REGEL(ExtKeizer, R), TM_REGEL(HoogsteWaardeAlkmaar, RV), TM_REGEL(RatingWaardeMaxRating, RV, false),
        TM_REGEL(RatingWaardeBarrierePunten, RB), TM_REGEL(RatingWaardeBarriereFactor, RB),
        TM_REGEL(ExtraBarrierePunten, RB), TM_REGEL(MaxAantAfzVoorTeam, R), TM_REGEL(SorterenOpSubgroep, R),
        TM_REGEL(PuntenWinstBeunder, R), TM_REGEL(PuntenRemiseBeunder, R), TM_REGEL(PuntenVerliesBeunder, R),
        TM_REGEL(PercentageTegenstanders, R), TM_REGEL(AantalHerberekeningen, R), TM_REGEL(StartWaardeOp, R),
    };
    return regels;
}

// Points that may not be negative in the draughts edition, each with its message, in the order
// the page is read.
struct Teken {
    double Rij::*veld;
    tekst::Bericht bericht;
};
// The first negative value found decides the message, so the order matters when several are
// negative. The Keizer points share their messages with the ordinary points for a win, draw and
// loss.
const std::vector<Teken>& Tekens()
{
    namespace b = tekst::JaarGeg;
    static const std::vector<Teken> t{
        {&Rij::PuntenAfzLaatsteRondeCyclus, b::AfzeggenLaatsteRondeNegatief},
        {&Rij::PuntenWinst, b::WinstNegatief},
        {&Rij::PuntenRemise, b::RemiseNegatief},
        {&Rij::PuntenVerlies, b::VerliesNegatief},
        {&Rij::PuntenOneven, b::OnevenNegatief},
        {&Rij::PuntenAfgezegd, b::AfgezegdNegatief},
        {&Rij::PuntenVergetenAfzeggen, b::ReglementairVerliesNegatief},
        {&Rij::PuntenNGBS, b::ReglementaireWinstNegatief},
        {&Rij::PuntenVrijgesteld, b::VrijgesteldNegatief},
        {&Rij::PuntenNaMaxAfzeggingen, b::NaMaxAfzeggingenNegatief},
        {&Rij::PuntenWinstExtern, b::WinstExternNegatief},
        {&Rij::PuntenRemiseExtern, b::RemiseExternNegatief},
        {&Rij::PuntenVerliesExtern, b::VerliesExternNegatief},
        {&Rij::PuntenNietGespRonden, b::VerliesExternNegatief},
        {&Rij::PuntenWinstKeizer, b::WinstNegatief},
        {&Rij::PuntenRemiseKeizer, b::RemiseNegatief},
        {&Rij::PuntenVerliesKeizer, b::VerliesNegatief},
    };
    return t;
}

// Flags are only ever added: a later field cannot take back what an earlier one asked for.
void Voeg(CompetitieVlaggen& a, const CompetitieVlaggen& b)
{
    a.W |= b.W;
    a.R |= b.R;
    a.G |= b.G;
    a.B |= b.B;
    a.V |= b.V;
}

} // namespace

// Works in four steps: take over the page's values, put back or repair some of them, refuse what
// cannot stand, and compare the result with the stored record. Because the repaired values are
// compared, an entry that falls back to its stored value is no change. A refusal returns before
// the comparison, with every flag and vragen still false.
CompetitieBeoordeling BeoordeelCompetitie(const TGroepgegRij& oud, const TGroepgegRij& nieuw, bool dammen)
{
    CompetitieBeoordeling b;
    // A reference into the result, so each correction below is already in the values handed back.
    Rij& w = b.waarden;
    w = nieuw;
    // What the page does not edit stays as stored: progress, responsibility, the mark.
    w.LaatstIngevoerdeRonde = oud.LaatstIngevoerdeRonde;
    w.LaatstIngedeeldeRonde = oud.LaatstIngedeeldeRonde;
    w.LaatsteRondeNaarKNSB = oud.LaatsteRondeNaarKNSB;
    w.VerantwoordelijkVoorGroep = oud.VerantwoordelijkVoorGroep;
    w.Sorteren = oud.Sorteren;
    w.StartrondeKnockoutComp = oud.StartrondeKnockoutComp;

    // Trimmed before the cut, so leading blanks do not use up the 60 places; a name of blanks only
    // ends up empty and is refused below.
    w.CompetitieNaam = w.CompetitieNaam.trimmed().left(60);
    w.CharSubgroepEerste = w.CharSubgroepEerste.left(1);
    if (w.AantalBordenPerpartij < 1)
        w.AantalBordenPerpartij = 1;
    // Overrides the kind chosen on the page.
    if (w.AantalBordenPerpartij >= 2)
        w.Soortcompetitie = int(SoortCompetitie::OpenToernooi);
    if (w.MaxKleurSaldo < 0)
        w.MaxKleurSaldo = oud.MaxKleurSaldo;
    if (w.MaxRangVerschil < 0)
        w.MaxRangVerschil = oud.MaxRangVerschil;
    // With 4 stored, an entry of 12 gives 4 again, without a message and without a flag.
    if (w.WaardeVerschil < 0 || w.WaardeVerschil > 10)
        w.WaardeVerschil = oud.WaardeVerschil;
    // With round 5 as the last one entered, switching on gives start round 6 and switching off
    // gives 1. Without a switch the stored start round, put back above, stays.
    if (w.KnockoutCompetitie != oud.KnockoutCompetitie)
        w.StartrondeKnockoutComp = w.KnockoutCompetitie ? oud.LaatstIngevoerdeRonde + 1 : 1;

    // Every list, the status bar and the choosers name the competition by it.
    if (w.CompetitieNaam.isEmpty()) {
        b.weigering = tekst::JaarGeg::GeenCompetitienaam;
        return b;
    }
    // A maximum of 0 rounds skips this test: 8 cycles are refused with 6 rounds but accepted with
    // 0.
    if (w.MaxAantalRonden > 0 && w.MaxAantalRonden < w.AantalCycli) {
        b.weigering = tekst::JaarGeg::TeVeelCycli;
        return b;
    }
    if (dammen) {
        for (const Teken& t : Tekens()) {
            // A negative value that was already stored and is left alone passes, so the other
            // settings of such a competition can still be saved. With -1 stored, -1 is accepted
            // and -2 refused.
            if (w.*t.veld < 0 && w.*t.veld != oud.*t.veld) {
                b.weigering = t.bericht;
                return b;
            }
        }
    }
    if (w.IndelenOp == IndelingsMethode::HelftPlus1 || w.IndelenOp == IndelingsMethode::BovenTegenOnder) {
        // Tested before the minimum, so a competition that breaks both rules gets the message
        // about the percentage.
        if (w.SorterenOp == EersteSortering::Percentage) {
            b.weigering = tekst::JaarGeg::HelftNietMetPercentage;
            return b;
        }
        if (w.MinAantalVoorRanglijst > 0) {
            b.weigering = tekst::JaarGeg::HelftNietMetMinimum;
            return b;
        }
    }

    for (const Regel& r : Regels()) {
        if (!r.anders(oud, w))
            continue;
        Voeg(b.vlaggen, r.vlaggen);
        // One field that asks is enough. If only fine adjustments changed, vragen stays false
        // while the flags still call for a write.
        b.vragen |= r.vraagt;
    }
    // More sub-groups move the barrier points of a Swiss competition that gives them per sub-group.
    if (w.AantalSubgroepen != oud.AantalSubgroepen && w.PuntenSysteem == int(PuntenSysteem::Zwitsers)
        && w.BarrierePunten > 0 && w.BarriereOp == 1)
        b.vlaggen.B = true;
    // Only a change to Keizer or Alkmaar, also from one to the other, needs new start values here;
    // leaving them for another system does not. Writing and recalculating already follow from the
    // field's own line in Regels.
    if (w.PuntenSysteem != oud.PuntenSysteem
        && (w.PuntenSysteem == int(PuntenSysteem::Keizer) || w.PuntenSysteem == int(PuntenSysteem::Alkmaar)))
        b.vlaggen.V = true;
    // The start round is derived above instead of being edited, so it has no line in Regels and is
    // compared here.
    if (w.StartrondeKnockoutComp != oud.StartrondeKnockoutComp)
        b.vlaggen.W = true;
    return b;
}

// Takes the outcome of BeoordeelCompetitie. The number groep is used directly as an index, so the
// caller has to pass an existing competition.
void SlaCompetitieOp(db::Database& db, const Selectie& sel, TCompetitiegeg& comps, int AantalGroepen, int groep,
                     const CompetitieBeoordeling& w)
{
    const CompetitieVlaggen& v = w.vlaggen;
    // Returns silently on a refusal as well as when nothing changed; telling the user why is up to
    // the caller, who has the message in w.weigering.
    if (w.weigering || !(v.W || v.R || v.G || v.B || v.V))
        return;
    TCompetitiegeg nieuw = comps;
    nieuw.Gegevens[groep] = w.waarden;
    // A change with W alone, such as a new name, leaves the mark as it was stored. A mark still
    // waiting for its recalculation therefore survives, because BeoordeelCompetitie took it from
    // the stored record.
    if (v.R || v.G || v.B || v.V)
        nieuw.Gegevens[groep].Sorteren = true;
    // Written from a copy, so a database error leaves comps equal to what is stored.
    nieuw.Write(db, sel, AantalGroepen, groep);
    comps = std::move(nieuw);
}

} // namespace club
