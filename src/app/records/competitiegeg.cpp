// The competition settings record.
#include "competitiegeg.h"

#include "recordfields.h"

namespace club {

namespace {

// In the order the fields are declared (the table's own column order differs a little).
const detail::EntryTable<TGroepgegRij, TCompetitiegeg::MaxGroepen>& tabel()
{
    static const detail::EntryTable<TGroepgegRij, TCompetitiegeg::MaxGroepen> t{
        QStringLiteral("Groepgeg"),
        QStringLiteral("Groep"),
        {
            TM_FIELD(TGroepgegRij, CompetitieNaam, 60),
            TM_FIELD(TGroepgegRij, VerantwoordelijkVoorGroep),
            TM_FIELD(TGroepgegRij, AantalSubgroepen),
            TM_FIELD(TGroepgegRij, LaatstIngevoerdeRonde),
            TM_FIELD(TGroepgegRij, LaatstIngedeeldeRonde),
            TM_FIELD(TGroepgegRij, Sorteren),
            TM_FIELD(TGroepgegRij, MaxAantalRonden),
            TM_FIELD(TGroepgegRij, AantalCycli),
            TM_FIELD(TGroepgegRij, AfbrekenToegestaan),
            TM_FIELD(TGroepgegRij, MaxAantalAfzeggingen),
            TM_FIELD(TGroepgegRij, MaxAantalAfzLaatsteCyclus),
            TM_FIELD(TGroepgegRij, PuntenWinst),
            TM_FIELD(TGroepgegRij, PuntenRemise),
            TM_FIELD(TGroepgegRij, PuntenVerlies),
            TM_FIELD(TGroepgegRij, PuntenOneven),
            TM_FIELD(TGroepgegRij, PuntenAfgezegd),
            TM_FIELD(TGroepgegRij, PuntenVergetenAfzeggen),
            TM_FIELD(TGroepgegRij, PuntenNGBS),
            TM_FIELD(TGroepgegRij, PuntenVrijgesteld),
            TM_FIELD(TGroepgegRij, PuntenNaMaxAfzeggingen),
            TM_FIELD(TGroepgegRij, SorterenOp),
            TM_FIELD(TGroepgegRij, IndelenOp),
            TM_FIELD(TGroepgegRij, BarriereOp),
            TM_FIELD(TGroepgegRij, SubgroepenOp),
            TM_FIELD(TGroepgegRij, BarrierePunten),
            TM_FIELD(TGroepgegRij, PuntenWinstExtern),
            TM_FIELD(TGroepgegRij, PuntenRemiseExtern),
            TM_FIELD(TGroepgegRij, PuntenVerliesExtern),
            TM_FIELD(TGroepgegRij, KleurHoogsteSpeler),
            TM_FIELD(TGroepgegRij, PuntenSysteem),
            TM_FIELD(TGroepgegRij, FactorWinst),
            TM_FIELD(TGroepgegRij, FactorRemise),
            TM_FIELD(TGroepgegRij, FactorVerlies),
            TM_FIELD(TGroepgegRij, FactorAfbreken),
            TM_FIELD(TGroepgegRij, FactorOneven),
            TM_FIELD(TGroepgegRij, FactorAfgezegd),
            TM_FIELD(TGroepgegRij, FactorVergetenAfzeggen),
            TM_FIELD(TGroepgegRij, FactorNGBS),
            TM_FIELD(TGroepgegRij, FactorVrijgesteld),
            TM_FIELD(TGroepgegRij, FactorWinstExtern),
            TM_FIELD(TGroepgegRij, FactorRemiseExtern),
            TM_FIELD(TGroepgegRij, FactorVerliesExtern),
            TM_FIELD(TGroepgegRij, FactorNietGespRonden),
            TM_FIELD(TGroepgegRij, FactorNaMaxAfzeggingen),
            TM_FIELD(TGroepgegRij, MaxAantalAfzKeizer),
            TM_FIELD(TGroepgegRij, HoogsteWaarde),
            TM_FIELD(TGroepgegRij, WaardeVerschil),
            TM_FIELD(TGroepgegRij, StartpuntenMeetellen),
            TM_FIELD(TGroepgegRij, RondenTotVolgendeIndeling),
            TM_FIELD(TGroepgegRij, MaxAantalZelfdeKleur),
            TM_FIELD(TGroepgegRij, MaxKleurSaldo),
            TM_FIELD(TGroepgegRij, PuntenWinstBeunder),
            TM_FIELD(TGroepgegRij, PuntenRemiseBeunder),
            TM_FIELD(TGroepgegRij, PuntenVerliesBeunder),
            TM_FIELD(TGroepgegRij, PercentageTegenstanders),
            TM_FIELD(TGroepgegRij, AantalHerberekeningen),
            TM_FIELD(TGroepgegRij, KleurExternMeetellen),
            TM_FIELD(TGroepgegRij, SorterenMinOp),
            TM_FIELD(TGroepgegRij, MinAantalVoorRanglijst),
            TM_FIELD(TGroepgegRij, PercAfgezegd),
            TM_FIELD(TGroepgegRij, PercAfgezegdNaMax),
            TM_FIELD(TGroepgegRij, PercOneven),
            TM_FIELD(TGroepgegRij, PercVrijgesteld),
            TM_FIELD(TGroepgegRij, PercNietGespeeld),
            TM_FIELD(TGroepgegRij, PercVergetenAfz),
            TM_FIELD(TGroepgegRij, PercExtern),
            TM_FIELD(TGroepgegRij, Sorteren2Op),
            TM_FIELD(TGroepgegRij, SorterenMin2Op),
            TM_FIELD(TGroepgegRij, ExtKeizer),
            TM_FIELD(TGroepgegRij, AantalBordenPerpartij),
            TM_FIELD(TGroepgegRij, VolgNummerOp),
            TM_FIELD(TGroepgegRij, RangNummerInclVoorlopig),
            TM_FIELD(TGroepgegRij, StartWaardeOp),
            TM_FIELD(TGroepgegRij, MaxRangVerschil),
            TM_FIELD(TGroepgegRij, Soortcompetitie),
            TM_FIELD(TGroepgegRij, PuntenWinstKeizer),
            TM_FIELD(TGroepgegRij, PuntenRemiseKeizer),
            TM_FIELD(TGroepgegRij, PuntenVerliesKeizer),
            TM_FIELD(TGroepgegRij, VorigeRondenHerberekenen),
            TM_FIELD(TGroepgegRij, FactorStartwrdMeetellen),
            TM_FIELD(TGroepgegRij, AantalRondenAfbStartptn),
            TM_FIELD(TGroepgegRij, Sorteren3Op),
            TM_FIELD(TGroepgegRij, SorterenMin3Op),
            TM_FIELD(TGroepgegRij, Sorteren4Op),
            TM_FIELD(TGroepgegRij, SorterenMin4Op),
            TM_FIELD(TGroepgegRij, TypeZwitsers),
            TM_FIELD(TGroepgegRij, Indeling1eRonde),
            TM_FIELD(TGroepgegRij, AantalLaatsteRondenMaxAfz),
            TM_FIELD(TGroepgegRij, MaxAantalAfzLaatsteRonden),
            TM_FIELD(TGroepgegRij, LaatsteRondeNaarKNSB),
            TM_FIELD(TGroepgegRij, RatingWaardeMaxRating),
            TM_FIELD(TGroepgegRij, RatingWaardeBarriereFactor),
            TM_FIELD(TGroepgegRij, RatingWaardeBarrierePunten),
            TM_FIELD(TGroepgegRij, RemisePresentatie),
            TM_FIELD(TGroepgegRij, MaxAantalAfzPerCyclus),
            TM_FIELD(TGroepgegRij, CharSubgroepEerste, 1),
            TM_FIELD(TGroepgegRij, CompetitiePerCyclus),
            TM_FIELD(TGroepgegRij, KnockoutCompetitie),
            TM_FIELD(TGroepgegRij, AantalTePromoveren),
            TM_FIELD(TGroepgegRij, RangNummerInclAfgevoerden),
            TM_FIELD(TGroepgegRij, MinAantInclExternePartijen),
            TM_FIELD(TGroepgegRij, MaxAantAfzVoorTeam),
            TM_FIELD(TGroepgegRij, SorterenOpSubgroep),
            TM_FIELD(TGroepgegRij, PuntenNietGespRonden),
            TM_FIELD(TGroepgegRij, AantPartijenTotVolgendeIndeling),
            TM_FIELD(TGroepgegRij, SoortWP),
            TM_FIELD(TGroepgegRij, WPBijNietgespeeld),
            TM_FIELD(TGroepgegRij, WPvoorAfzeggen),
            TM_FIELD(TGroepgegRij, Wisselkleur),
            TM_FIELD(TGroepgegRij, WPbijGeenUitslag),
            TM_FIELD(TGroepgegRij, StartrondeKnockoutComp),
            TM_FIELD(TGroepgegRij, SchemaNr),
            TM_FIELD(TGroepgegRij, FactorBovenStartrating),
            TM_FIELD(TGroepgegRij, StartratingAfzeggen),
            TM_FIELD(TGroepgegRij, OnevenVorigSeizoenMeetellen),
            TM_FIELD(TGroepgegRij, PuntenAfzLaatsteRondeCyclus),
            TM_FIELD(TGroepgegRij, StartSorterenOpEindVorigSeizoen),
            TM_FIELD(TGroepgegRij, HoogsteWaardeAlkmaar),
            TM_FIELD(TGroepgegRij, RemisePresentatieKeizer),
            TM_FIELD(TGroepgegRij, PercKeizerInclExt),
            TM_FIELD(TGroepgegRij, ExtraBarrierePunten),
            TM_FIELD(TGroepgegRij, InterneplusExterneUislagenPerRonde),
            TM_FIELD(TGroepgegRij, VorigeWaardePuntenMeetellen),
            TM_FIELD(TGroepgegRij, BordpuntenInclOneven),
            TM_FIELD(TGroepgegRij, AantalInternInclReglementair),
        },
        {QStringLiteral("LaatstIngevoerdeRonde"), QStringLiteral("LaatstIngedeeldeRonde"), QStringLiteral("LaatsteRondeNaarKNSB")},
    };
    return t;
}

} // namespace

bool TCompetitiegeg::Read(db::Database& db, const Selectie& sel, int AantalGroepen)
{
    const bool alleRijen = detail::readEntries(db, tabel(), sel.HuidigJaar, Gegevens, qMin(AantalGroepen, int(MaxGroepen)));
    return alleRijen && AantalGroepen <= MaxGroepen;
}

bool TCompetitiegeg::Write(db::Database& db, const Selectie& sel, int AantalGroepen, int Comp_nr) const
{
    return detail::writeEntries(db, tabel(), sel.HuidigJaar, Gegevens, AantalGroepen, Comp_nr);
}

} // namespace club
