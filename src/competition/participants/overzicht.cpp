// A participant's overview.
#include "overzicht.h"
#include "competition/standings/tabellen/afgelint.h"
#include "app/records/competitiecodes.h"

#include "competition/standings/stand.h"
#include "platform/format.h"

namespace club::participants {

namespace {

// Pads on the left to six characters, so short figures line up on their last decimal. A longer
// figure is kept whole, because rightJustified does not cut unless asked to.
QString Vast(double x, int decimalen, const FormatSettings& fs)
{
    return FloatToStrF(x, FloatFormat::Fixed, 15, decimalen, fs).rightJustified(6);
}

// Zero and negative numbers give an empty text, so a round that was not set shows as a blank and
// not as 0.
QString VanafEen(int x)
{
    return x >= 1 ? QString::number(x) : QString();
}

// A score in half points as a percentage of the games; empty without games.
QString Procent(int halvePunten, int partijen)
{
    if (partijen <= 0)
        return {};
    // Two half points make one point, so the percentage is half points / 2 / games * 100,
    // shortened to * 50: 3 half points from 2 games give 75.
    return QString::number(RoundHalfEven(halvePunten * 50.0 / partijen));
}

} // namespace

// Fills the result in stages: competition and system, then the name, then the figures. Each early
// return leaves the later stages empty, so a caller must look at lidBekend and gevuld before using
// them.
Overzicht LeesOverzicht(const DeelnemersOmgeving& om, int lidnr, int groep)
{
    Overzicht o;
    const TGroepgegRij& c = om.competities.Gegevens[groep];
    const FormatSettings& fs = om.kern.formaat;
    o.zwitsers = c.PuntenSysteem == PuntenSysteem::Zwitsers;
    o.waarden[OvCompetitie] = QString::number(groep);
    const auto lid = LeesLid(om.kern.db, lidnr);
    if (!lid)
        return o;
    o.lidBekend = true;
    o.naam = VolleNaam(om.kern.db, *lid);
    const auto d = LeesDeelnemer(om.kern.db, lidnr, groep);
    const auto a = standings::ZoekStandRij(om.kern.db, lidnr, groep);
    if (!d || !a || !d->Speelt)
        return o;
    o.gevuld = true;
    const int cijfers = CijfersPunten(c);
    // Points at the array inside o, so every assignment below lands directly in the result.
    QString* w = o.waarden;
    w[OvSubgroep] = d->Subgroep;
    w[OvPunten] = Vast(a->TotaalPunten, cijfers, fs);
    w[OvBarriereOfWaarde] = o.zwitsers ? FloatToStr(d->BarrierePunten, fs) : FloatToStr(a->WaardePunten, fs);
    w[OvRating] = QString::number(a->Rating);
    w[OvStijging] = Vast(a->Stijging, cijfers, fs);
    w[OvToernooiprestatie] = QString::number(a->Toernooiprestatie);
    w[OvStartpunten] = Vast(d->BeginPunten, cijfers, fs);
    w[OvStartrating] = QString::number(d->StartRating);
    w[OvStartAfzeggingen] = QString::number(d->StartAfzeggingen);
    w[OvStartrondeOneven] = VanafEen(d->StartRondeOneven);
    w[OvBeginronde] = VanafEen(d->RondeVanStartPunten);
    w[OvWeerstandOfStartwaarde] = o.zwitsers ? Vast(a->WeerstandsPunten, 2, fs) : QString::number(d->StartWaarde);
    w[OvSonnebornBerger] = o.zwitsers ? Vast(a->SonnebornBergerPunten, 2, fs) : QString();
    const int intern = a->AantalIntPartijen;
    const int wit = a->AantalMetWit;
    w[OvAantalIntern] = QString::number(intern);
    w[OvAantalMetWit] = QString::number(wit);
    w[OvScoreWit] = Procent(a->ScoreMetWit, wit);
    // Black games are derived: 9 internal games with 5 as White leave 4. When all were played as
    // White the count is 0 and Procent leaves the cell empty.
    w[OvScoreZwart] = Procent(a->ScoreMetZwart, intern - wit);
    w[OvAantalAfzeggingen] = QString::number(a->AantalAfzeggingen);
    w[OvAantalAfgebroken] = QString::number(a->AantalAfgebroken);
    w[OvRondeOneven] = VanafEen(a->RondeOneven);
    w[OvAantalVrijstellingen] = QString::number(a->AantalVrijstellingen);
    w[OvAantalNietGespeeld] = QString::number(a->AantalNietGespeeld);
    w[OvAantalExtern] = QString::number(a->AantalExtPartijen);
    w[OvRang] = QString::number(a->RangNummerIntern);
    w[OvRangRating] = QString::number(a->RatingRangNummer);
    w[OvRangStijging] = QString::number(a->StijgerRangNummer);
    w[OvRangTPR] = QString::number(a->TPRRangNummer);
    return o;
}

bool SpeeltIn(const DeelnemersOmgeving& om, int lid, int groep)
{
    // The database as first argument selects a different overload, so this does not call itself.
    return SpeeltIn(om.kern.db, lid, groep);
}

} // namespace club::participants
