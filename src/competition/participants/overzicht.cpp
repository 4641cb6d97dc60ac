// A participant's overview.
#include "overzicht.h"
#include "app/records/competitiecodes.h"

#include "competition/standings/stand.h"
#include "platform/format.h"

namespace club::participants {

namespace {

QString Vast(double x, int decimalen, const FormatSettings& fs)
{
    return FloatToStrF(x, FloatFormat::Fixed, 15, decimalen, fs).rightJustified(6);
}

QString VanafEen(int x)
{
    return x >= 1 ? QString::number(x) : QString();
}

// A score in half points as a percentage of the games; empty without games.
QString Procent(int halvePunten, int partijen)
{
    if (partijen <= 0)
        return {};
    return QString::number(RoundHalfEven(halvePunten * 50.0 / partijen));
}

} // namespace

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
    const auto a = om.kern.db.findRow(QStringLiteral("Afgelint"), {{QStringLiteral("Lidnummer"), lidnr}, {QStringLiteral("Groep"), groep}});
    if (!d || !a || !d->Speelt)
        return o;
    o.gevuld = true;
    const int cijfers = CijfersPunten(c);
    QString* w = o.waarden;
    w[OvSubgroep] = d->Subgroep;
    w[OvPunten] = Vast(a->getDouble(u"TotaalPunten"), cijfers, fs);
    w[OvBarriereOfWaarde] = o.zwitsers ? FloatToStr(d->BarrierePunten, fs) : FloatToStr(a->getDouble(u"WaardePunten"), fs);
    w[OvRating] = QString::number(a->getInt(u"Rating"));
    w[OvStijging] = Vast(a->getDouble(u"Stijging"), cijfers, fs);
    w[OvToernooiprestatie] = QString::number(a->getInt(u"Toernooiprestatie"));
    w[OvStartpunten] = Vast(d->BeginPunten, cijfers, fs);
    w[OvStartrating] = QString::number(d->StartRating);
    w[OvStartAfzeggingen] = QString::number(d->StartAfzeggingen);
    w[OvStartrondeOneven] = VanafEen(d->StartRondeOneven);
    w[OvBeginronde] = VanafEen(d->RondeVanStartPunten);
    w[OvWeerstandOfStartwaarde] = o.zwitsers ? Vast(a->getDouble(u"WeerstandsPunten"), 2, fs) : QString::number(d->StartWaarde);
    w[OvSonnebornBerger] = o.zwitsers ? Vast(a->getDouble(u"SonnebornBergerPunten"), 2, fs) : QString();
    const int intern = a->getInt(u"AantalIntPartijen");
    const int wit = a->getInt(u"AantalMetWit");
    w[OvAantalIntern] = QString::number(intern);
    w[OvAantalMetWit] = QString::number(wit);
    w[OvScoreWit] = Procent(a->getInt(u"ScoreMetWit"), wit);
    w[OvScoreZwart] = Procent(a->getInt(u"ScoreMetZwart"), intern - wit);
    w[OvAantalAfzeggingen] = QString::number(a->getInt(u"AantalAfzeggingen"));
    w[OvAantalAfgebroken] = QString::number(a->getInt(u"AantalAfgebroken"));
    w[OvRondeOneven] = VanafEen(a->getInt(u"RondeOneven"));
    w[OvAantalVrijstellingen] = QString::number(a->getInt(u"AantalVrijstellingen"));
    w[OvAantalNietGespeeld] = QString::number(a->getInt(u"AantalNietGespeeld"));
    w[OvAantalExtern] = QString::number(a->getInt(u"AantalExtPartijen"));
    w[OvRang] = QString::number(a->getInt(u"RangNummerIntern"));
    w[OvRangRating] = QString::number(a->getInt(u"RatingRangNummer"));
    w[OvRangStijging] = QString::number(a->getInt(u"StijgerRangNummer"));
    w[OvRangTPR] = QString::number(a->getInt(u"TPRRangNummer"));
    return o;
}

} // namespace club::participants
