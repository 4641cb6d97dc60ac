// The competition settings record.
#include "competitiegeg.h"

#include "recordfields.h"
#include "tekst/editors.h"
#include "tekst/seasons.h"

namespace club {

// In the order the fields are declared (the table's own column order differs a little). A first
// competition takes the initial values; its name is given by the start-up. The season settings edit
// the row: the Swiss points show as many decimals as they need, at most 2; the Keizer and Beunder
// points one. A number there that does not read or that its column cannot hold is refused with the
// message of an invalid number, a text too long with that of a text too long. The counts whose 0 means
// none (no maximum of rounds, no cycles, no minimum between two meetings, no maximum of one colour) and
// the rounds entered are never negative.
template <>
const FieldTable<TGroepgegRij>& fieldsOf<TGroepgegRij>()
{
    // The table is built at the first call and kept, and fieldOf holds on to pointers to its
    // fields, so it must not be rebuilt or have fields added later. The ranges bind the dialog
    // only: 32768 for MaxAantalRonden is refused there, but a field's read takes the stored number
    // without testing it against the range. A field without an initial value keeps what
    // TGroepgegRij itself starts with. Three fields start at zero in a new season's copy: the last
    // round entered, the last round paired and LaatsteRondeNaarKNSB; all other settings carry
    // over.
    static const FieldTable<TGroepgegRij> t = detail::withRefusals<TGroepgegRij>({
        QStringLiteral("Groepgeg"),
        {QStringLiteral("Jaar"), QStringLiteral("Groep")},
        {
            TM_COLUMN(TGroepgegRij, CompetitieNaam, "Competitienaam").text(60),
            TM_FIELD(TGroepgegRij, VerantwoordelijkVoorGroep).initially(true),
            TM_FIELD(TGroepgegRij, AantalSubgroepen),
            TM_FIELD(TGroepgegRij, LaatstIngevoerdeRonde).startsAtZero().within(0, 32767),
            TM_FIELD(TGroepgegRij, LaatstIngedeeldeRonde).startsAtZero(),
            TM_FIELD(TGroepgegRij, Sorteren),
            TM_FIELD(TGroepgegRij, MaxAantalRonden).within(0, 32767),
            TM_FIELD(TGroepgegRij, AantalCycli).within(0, 32767),
            TM_FIELD(TGroepgegRij, AfbrekenToegestaan),
            TM_FIELD(TGroepgegRij, MaxAantalAfzeggingen).initially(99),
            TM_FIELD(TGroepgegRij, MaxAantalAfzLaatsteCyclus).initially(99),
            TM_FIELD(TGroepgegRij, PuntenWinst).decimalsShown(2, false).initially(2.0),
            TM_FIELD(TGroepgegRij, PuntenRemise).decimalsShown(2, false).initially(1.0),
            TM_FIELD(TGroepgegRij, PuntenVerlies).decimalsShown(2, false),
            TM_FIELD(TGroepgegRij, PuntenOneven).decimalsShown(2, false).initially(2.0),
            TM_FIELD(TGroepgegRij, PuntenAfgezegd).decimalsShown(2, false).initially(1.0),
            TM_FIELD(TGroepgegRij, PuntenVergetenAfzeggen).decimalsShown(2, false),
            TM_FIELD(TGroepgegRij, PuntenNGBS).decimalsShown(2, false).initially(2.0),
            TM_FIELD(TGroepgegRij, PuntenVrijgesteld).decimalsShown(2, false).initially(2.0),
            TM_FIELD(TGroepgegRij, PuntenNaMaxAfzeggingen).decimalsShown(2, false),
            TM_FIELD(TGroepgegRij, SorterenOp).choice(),
            TM_FIELD(TGroepgegRij, IndelenOp).choice().within(0, 7),
            TM_FIELD(TGroepgegRij, BarriereOp).choice().within(0, 4),
            TM_FIELD(TGroepgegRij, SubgroepenOp).choice().within(0, 4),
            TM_FIELD(TGroepgegRij, BarrierePunten),
            TM_FIELD(TGroepgegRij, PuntenWinstExtern).decimalsShown(2, false).initially(2.0),
            TM_FIELD(TGroepgegRij, PuntenRemiseExtern).decimalsShown(2, false).initially(1.0),
            TM_FIELD(TGroepgegRij, PuntenVerliesExtern).decimalsShown(2, false),
            TM_FIELD(TGroepgegRij, KleurHoogsteSpeler).choice().within(0, 3),
            TM_FIELD(TGroepgegRij, PuntenSysteem).choice().within(0, 3),
            TM_FIELD(TGroepgegRij, FactorWinst).initially(6),
            TM_FIELD(TGroepgegRij, FactorRemise).initially(3),
            TM_FIELD(TGroepgegRij, FactorVerlies),
            TM_FIELD(TGroepgegRij, FactorAfbreken).initially(4),
            TM_FIELD(TGroepgegRij, FactorOneven).initially(4),
            TM_FIELD(TGroepgegRij, FactorAfgezegd).initially(3),
            TM_FIELD(TGroepgegRij, FactorVergetenAfzeggen),
            TM_FIELD(TGroepgegRij, FactorNGBS).initially(4),
            TM_FIELD(TGroepgegRij, FactorVrijgesteld).initially(4),
            TM_FIELD(TGroepgegRij, FactorWinstExtern).initially(6),
            TM_FIELD(TGroepgegRij, FactorRemiseExtern).initially(3),
            TM_FIELD(TGroepgegRij, FactorVerliesExtern),
            TM_FIELD(TGroepgegRij, FactorNietGespRonden).initially(1),
            TM_FIELD(TGroepgegRij, FactorNaMaxAfzeggingen),
            TM_FIELD(TGroepgegRij, MaxAantalAfzKeizer).initially(99),
            TM_FIELD(TGroepgegRij, HoogsteWaarde).initially(50),
            TM_FIELD(TGroepgegRij, WaardeVerschil).initially(1),
            TM_FIELD(TGroepgegRij, StartpuntenMeetellen),
            TM_FIELD(TGroepgegRij, RondenTotVolgendeIndeling).within(0, 32767),
            TM_FIELD(TGroepgegRij, MaxAantalZelfdeKleur).within(0, 32767),
            TM_FIELD(TGroepgegRij, MaxKleurSaldo),
            TM_FIELD(TGroepgegRij, PuntenWinstBeunder).decimalsShown(1).initially(2.0),
            TM_FIELD(TGroepgegRij, PuntenRemiseBeunder).decimalsShown(1).initially(1.0),
            TM_FIELD(TGroepgegRij, PuntenVerliesBeunder).decimalsShown(1),
            TM_FIELD(TGroepgegRij, PercentageTegenstanders).within(0, 100, tekst::JaarGeg::PercentageBuitenBereik).initially(75),
            TM_FIELD(TGroepgegRij, AantalHerberekeningen),
            TM_FIELD(TGroepgegRij, KleurExternMeetellen),
            TM_FIELD(TGroepgegRij, SorterenMinOp).choice(),
            TM_FIELD(TGroepgegRij, MinAantalVoorRanglijst),
            TM_FIELD(TGroepgegRij, PercAfgezegd),
            TM_FIELD(TGroepgegRij, PercAfgezegdNaMax),
            TM_FIELD(TGroepgegRij, PercOneven),
            TM_FIELD(TGroepgegRij, PercVrijgesteld),
            TM_FIELD(TGroepgegRij, PercNietGespeeld),
            TM_FIELD(TGroepgegRij, PercVergetenAfz),
            TM_FIELD(TGroepgegRij, PercExtern),
            TM_FIELD(TGroepgegRij, Sorteren2Op).choice(),
            TM_FIELD(TGroepgegRij, SorterenMin2Op).choice(),
            TM_FIELD(TGroepgegRij, ExtKeizer).choice().within(0, 1),
            TM_COLUMN(TGroepgegRij, AantalBordenPerpartij, "AantalBordenPerPartij").initially(1),
            TM_COLUMN(TGroepgegRij, VolgNummerOp, "VolgnummerOp"),
            TM_FIELD(TGroepgegRij, RangNummerInclVoorlopig).initially(true),
            TM_COLUMN(TGroepgegRij, StartWaardeOp, "StartwaardeOp").choice(),
            TM_FIELD(TGroepgegRij, MaxRangVerschil),
            TM_COLUMN(TGroepgegRij, Soortcompetitie, "SoortCompetitie").choice().within(0, 1),
            TM_FIELD(TGroepgegRij, PuntenWinstKeizer).decimalsShown(1).initially(2.0),
            TM_FIELD(TGroepgegRij, PuntenRemiseKeizer).decimalsShown(1).initially(1.0),
            TM_FIELD(TGroepgegRij, PuntenVerliesKeizer).decimalsShown(1),
            TM_FIELD(TGroepgegRij, VorigeRondenHerberekenen).initially(true),
            TM_FIELD(TGroepgegRij, FactorStartwrdMeetellen).initially(1),
            TM_FIELD(TGroepgegRij, AantalRondenAfbStartptn),
            TM_FIELD(TGroepgegRij, Sorteren3Op).choice().initially(1),
            TM_FIELD(TGroepgegRij, SorterenMin3Op).choice().initially(1),
            TM_FIELD(TGroepgegRij, Sorteren4Op).choice().initially(7),
            TM_FIELD(TGroepgegRij, SorterenMin4Op).choice().initially(7),
            TM_FIELD(TGroepgegRij, TypeZwitsers).choice().within(0, 2),
            TM_FIELD(TGroepgegRij, Indeling1eRonde).choice().within(0, 2),
            TM_FIELD(TGroepgegRij, AantalLaatsteRondenMaxAfz),
            TM_FIELD(TGroepgegRij, MaxAantalAfzLaatsteRonden),
            TM_FIELD(TGroepgegRij, LaatsteRondeNaarKNSB).startsAtZero(),
            TM_FIELD(TGroepgegRij, RatingWaardeMaxRating).choice().initially(2),
            TM_FIELD(TGroepgegRij, RatingWaardeBarriereFactor).initially(4),
            TM_FIELD(TGroepgegRij, RatingWaardeBarrierePunten),
            TM_FIELD(TGroepgegRij, RemisePresentatie).choice().within(0, 2),
            TM_FIELD(TGroepgegRij, MaxAantalAfzPerCyclus).initially(99),
            TM_FIELD(TGroepgegRij, CharSubgroepEerste).text(1).initially(QStringLiteral("*")),
            TM_FIELD(TGroepgegRij, CompetitiePerCyclus),
            TM_FIELD(TGroepgegRij, KnockoutCompetitie),
            TM_FIELD(TGroepgegRij, AantalTePromoveren).initially(2),
            TM_FIELD(TGroepgegRij, RangNummerInclAfgevoerden),
            TM_FIELD(TGroepgegRij, MinAantInclExternePartijen),
            TM_FIELD(TGroepgegRij, MaxAantAfzVoorTeam),
            TM_FIELD(TGroepgegRij, SorterenOpSubgroep),
            TM_FIELD(TGroepgegRij, PuntenNietGespRonden).decimalsShown(2, false).initially(1.0),
            TM_FIELD(TGroepgegRij, AantPartijenTotVolgendeIndeling),
            TM_FIELD(TGroepgegRij, SoortWP).choice().within(0, 1),
            TM_FIELD(TGroepgegRij, WPBijNietgespeeld).choice().within(0, 1),
            TM_FIELD(TGroepgegRij, WPvoorAfzeggen).initially(true),
            TM_FIELD(TGroepgegRij, Wisselkleur).initially(true),
            TM_FIELD(TGroepgegRij, WPbijGeenUitslag),
            TM_FIELD(TGroepgegRij, StartrondeKnockoutComp).initially(1),
            TM_FIELD(TGroepgegRij, SchemaNr).choice().within(1, 4).initially(1),
            TM_FIELD(TGroepgegRij, FactorBovenStartrating).initially(3),
            TM_FIELD(TGroepgegRij, StartratingAfzeggen),
            TM_FIELD(TGroepgegRij, OnevenVorigSeizoenMeetellen),
            TM_FIELD(TGroepgegRij, PuntenAfzLaatsteRondeCyclus).decimalsShown(2, false).initially(1.0),
            TM_FIELD(TGroepgegRij, StartSorterenOpEindVorigSeizoen),
            TM_FIELD(TGroepgegRij, HoogsteWaardeAlkmaar).initially(12),
            TM_FIELD(TGroepgegRij, RemisePresentatieKeizer).choice().within(0, 1).initially(1),
            TM_FIELD(TGroepgegRij, PercKeizerInclExt),
            TM_FIELD(TGroepgegRij, ExtraBarrierePunten),
            TM_FIELD(TGroepgegRij, InterneplusExterneUislagenPerRonde),
            TM_FIELD(TGroepgegRij, VorigeWaardePuntenMeetellen),
            TM_FIELD(TGroepgegRij, BordpuntenInclOneven),
            TM_FIELD(TGroepgegRij, AantalInternInclReglementair),
        },
    }, tekst::JaarGeg::OngeldigGetal, tekst::JaarGeg::TeLang);
    return t;
}

// Unlike the club teams, where a count that is too high reads nothing, this loads as much as the
// record can hold and reports the rest through the result. A caller that gets false may therefore
// have a partly refreshed record, with older values in the entries whose row was missing.
bool TCompetitiegeg::Read(db::Database& db, const Selectie& sel, int AantalGroepen)
{
    // The count is capped before it reaches the entries, so a count of 120 reads competitions 1 to
    // 99 and does not run past the array.
    const bool alleRijen = detail::readEntries(db, sel.HuidigJaar, Gegevens, qMin(AantalGroepen, int(MaxGroepen)));
    // The second test is needed because the capped reading can succeed in full: with a count of
    // 120 and all 99 rows present, alleRijen is true, yet competitions 100 to 120 were not loaded.
    return alleRijen && AantalGroepen <= MaxGroepen;
}

// Comp_nr 0 is not a competition but stands for the whole range, so a caller that passes on a
// number from elsewhere must rule out 0 first, as Markeer does. Fields are written as the entry
// holds them, with texts cut to their column's length.
bool TCompetitiegeg::Write(db::Database& db, const Selectie& sel, int AantalGroepen, int Comp_nr) const
{
    return detail::writeEntries(db, sel.HuidigJaar, Gegevens, AantalGroepen, Comp_nr);
}

// `opgeslagen` has to match the rows as they are now. A field that is equal in both records is
// skipped, so an outdated copy would leave a differing row as it is. With 3 stored competitions
// and a count of 5, competitions 1 to 3 are compared field by field, and 4 and 5 are written
// whole. With a count of 2, competition 3 is not looked at.
bool TCompetitiegeg::WriteChanges(db::Database& db, const Selectie& sel, int AantalGroepen, const TCompetitiegeg& opgeslagen,
                                  int opgeslagenAantal) const
{
    return detail::writeEntryChanges(db, sel.HuidigJaar, Gegevens, AantalGroepen, opgeslagen.Gegevens, opgeslagenAantal);
}

// Keeps references to the database, the selection and the record, so all three must outlive this
// object; the count is copied. Nothing is marked or written yet, and no transaction is opened
// here: that is the caller's part. The year is taken from the selection at each Markeer, so it
// must stay the same while marks are being set.
TeSorteren::TeSorteren(db::Database& db, const Selectie& sel, TCompetitiegeg& competities, int AantalGroepen)
    : db_(db), sel_(sel), competities_(competities), aantalGroepen_(AantalGroepen)
{
}

// Also runs when an exception leaves the caller's scope, which is how a failed store loses its
// marks. After Opgeslagen the list is empty and nothing changes. Opgeslagen must therefore come
// after the commit: called earlier, a commit that then fails would leave the record marked while
// the row is not.
TeSorteren::~TeSorteren()
{
    // Only the record is put back, since the rollback restores the rows. The numbers need no range
    // check here, because Markeer lets only valid ones into the list.
    for (int groep : gezet_)
        competities_.Gegevens[groep].Sorteren = false;
}

// May be called for several competitions, and more than once for the same one, within one
// transaction. The mark is set in the record first, because Write stores the row from the entry.
void TeSorteren::Markeer(int groep)
{
    // Besides protecting the index, this keeps out 0, which Write would take as an order to store
    // every competition from 1 to the count. The range is asked of the array's own type, so it
    // follows MaxGroepen.
    if (!decltype(competities_.Gegevens)::inRange(groep))
        return;
    TGroepgegRij& c = competities_.Gegevens[groep];
    // Only a mark that was not there before is remembered. If competition 3 is unmarked and 5
    // already marked, marking both lists only 3; when the transaction fails, 3 loses its mark and
    // 5 keeps the one it owed from earlier. A repeated call for 3 adds no second entry.
    if (!c.Sorteren) {
        c.Sorteren = true;
        gezet_.push_back(groep);
    }
    // The row is written even when the mark was already set, and it is written whole, so other
    // changes in this entry are stored along with it. The number is already in the list at this
    // point, so a database error thrown here still has the new mark taken back by the destructor.
    // The result is not needed: Write returns false only for a number outside 1 to 99, which was
    // turned away above.
    competities_.Write(db_, sel_, aantalGroepen_, groep);
}

} // namespace club
