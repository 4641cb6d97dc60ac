// The item tables of the configurable lists and the forms their cells take.
#include "lijstitems.h"
#include "app/records/competitiecodes.h"
#include "tekst/listwords.h"
#include "tekst/roundlists.h"
#include "members/tabellen/lidmschp.h"
#include "members/tabellen/soortenlid.h"
#include "members/woorden/ledencodes.h"

#include <algorithm>

namespace club {

QString VeldTekst(const db::Row& r, QStringView f)
{
    return r.has(f) ? r.getString(f) : QString();
}

namespace {

int Getal(const db::Row& r, QStringView f)
{
    return r.has(f) ? r.getInt(f) : 0;
}
double Reeel(const db::Row& r, QStringView f)
{
    return r.has(f) ? r.getDouble(f) : 0.0;
}
bool JaNee(const db::Row& r, QStringView f)
{
    return r.has(f) && r.getBool(f);
}
QString MetKleur(QStringView basis, QStringView kleur)
{
    return basis.toString() + kleur.toString();
}

// A count: empty below 1.
QString AlsTelling(int v)
{
    return v < 1 ? QString() : QString::number(v);
}

QString PuntenTekst(const CelOmgeving& c, double v, int decimalen)
{
    return FloatToStrF(v, FloatFormat::Fixed, c.kolommen.Cijfers.BreedtePunten, decimalen, c.o.kern.formaat);
}
QString PercentageTekst(const CelOmgeving& c, double v)
{
    return FloatToStrF(v, FloatFormat::Fixed, c.kolommen.Cijfers.BreedtePerc, c.kolom.AantalcijfersPerc,
                       c.o.kern.formaat);
}
// A percentage without games: a dash behind two blanks, which HTML would swallow.
QString Streep(const CelOmgeving& c)
{
    return c.Html ? QString(2, HtmlBlank) + QLatin1Char('-') : QStringLiteral("  -");
}
QString Blank(const CelOmgeving& c)
{
    return c.Html ? QString(HtmlBlank) : QStringLiteral(" ");
}

// ---- The common forms of one field ---------------------------------------------------------------

QString Tekst(const CelOmgeving&, const db::Row& r, QStringView f)
{
    return VeldTekst(r, f);
}

// As it is stored: numbers as their decimal text, floating-point numbers as the program writes
// them, an empty field as "".
QString Plat(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    if (!r.has(f))
        return {};
    const QVariant& v = r.value(f);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double)
        return FloatToStr(v.toDouble(), c.o.kern.formaat);
    return v.toString();
}

// A number whose text "0" or value 0 means "none".
QString ZonderNul(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    return Getal(r, f) == 0 ? QString() : Plat(c, r, f);
}

// Stored, or "0" when empty.
QString PlatOfNul(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    const QString t = Plat(c, r, f);
    return t.isEmpty() ? QStringLiteral("0") : t;
}

QString Telling(const CelOmgeving&, const db::Row& r, QStringView f)
{
    return AlsTelling(Getal(r, f));
}

QString Datum(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    return r.has(f) ? FormatDate(r.getDate(f), c.o.kern.formaat) : QString();
}

QString JOfN(const CelOmgeving&, const db::Row& r, QStringView f)
{
    return JaNee(r, f) ? QStringLiteral("J") : QStringLiteral("N");
}
QString JOfLeeg(const CelOmgeving&, const db::Row& r, QStringView f)
{
    return JaNee(r, f) ? QStringLiteral("J") : QString();
}

// Points with the column's decimals; resistance points and Sonneborn-Berger points have their own.
QString Punten(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    return PuntenTekst(c, Reeel(r, f), c.kolom.Aantalcijfers);
}
QString PuntenWP(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    return PuntenTekst(c, Reeel(r, f), c.kolom.AantalcijfersWP);
}
QString PuntenSB(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    return PuntenTekst(c, Reeel(r, f), c.kolom.AantalcijfersSB);
}

// Value points are shown whole, a half to the even neighbour.
QString Afgerond(const CelOmgeving&, const db::Row& r, QStringView f)
{
    return QString::number(RoundHalfEven(Reeel(r, f)));
}

// A rating gained: the field minus the rating at the start.
QString BovenStartRating(const CelOmgeving&, const db::Row& r, QStringView f)
{
    return QString::number(Getal(r, f) - Getal(r, u"StartRating"));
}

// ---- Persons -------------------------------------------------------------------------------------

QString VoornaamMetVoorvoegsel(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    QString t = VeldTekst(r, f);
    const QString vv = VeldTekst(r, u"Voorvoegsel");
    if (!vv.isEmpty())
        t += Blank(c) + vv; // one blank in HTML too: a no-break space and a blank would show as two
    return t;
}

QString VolledigeNaam(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    const QString blank = Blank(c);
    QString t = VeldTekst(r, f);
    const QString vv = VeldTekst(r, u"Voorvoegsel");
    if (!vv.isEmpty())
        t += blank + vv;
    return t + blank + VeldTekst(r, u"Naam");
}

QString SoortenLid(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    namespace w = tekst::Woorden;
    static constexpr tekst::Bericht soorten2[] = {w::Hoofdlid, w::Dubbellid, w::Gezinslid};
    const SoortLidRegel* soort = SoortLidRegelVan(AlsSoortLid(Getal(r, f)));
    QString t = soort ? c.o.Bericht(soort->woorden) : QString();
    const Soort2Lid soort2 = AlsSoort2Lid(Getal(r, u"Soort2Lid"));
    if (!IsBekendeSoort2Lid(soort2))
        return t;
    // Dutch sets the two kinds side by side ("Seniorlid Hoofdlid"); English reads them as one phrase
    // ("Senior member, main member").
    const QString tweede = c.o.Bericht(soorten2[int(soort2)]);
    if (t.isEmpty() || c.o.kern.sel.HuidigeTaal == TaalNederlands)
        return t + Blank(c) + tweede;
    return t + QLatin1Char(',') + Blank(c) + tweede.left(1).toLower() + tweede.mid(1);
}

QString Geslacht(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    const int g = Getal(r, f);
    return g == 1 ? c.o.Bericht(tekst::Woorden::Man) : g == 2 ? c.o.Bericht(tekst::Woorden::Vrouw) : QString();
}

// A woman's title carries a W before it.
QString Titel(const CelOmgeving&, const db::Row& r, QStringView f)
{
    static const char* const titels[] = {"GM", "IM", "FM", "CM"};
    const int t = Getal(r, f);
    if (t < 1 || t > 4)
        return {};
    const QString titel = QString::fromLatin1(titels[t - 1]);
    return Getal(r, u"Geslacht") == 2 ? QStringLiteral("W") + titel : titel;
}

// The start of the current membership of the person numbered `f`: the latest period, when it has a
// start and no end.
QString LopendLidmaatschap(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    if (!r.has(f))
        return {};
    const std::vector<Periode> perioden = LeesPerioden(c.o.kern.db, r.getInt(f));
    if (perioden.empty() || !perioden.back().begin.isValid() || perioden.back().eind.isValid())
        return {};
    return FormatDate(perioden.back().begin, c.o.kern.formaat);
}

// A field name is spelt as the schema spells it (a row finds a field by its exact name); Veld is also
// the "Order by" field, in the spelling the
// person lists' queries use.
constexpr LijstItem Personen[] = {
    {lijstitem::Voornaam, u"Voornaam", VoornaamMetVoorvoegsel},
    {lijstitem::Naam, u"Naam", Tekst},
    {3, u"Voornaam", Tekst},
    {4, u"Voorvoegsel", Tekst},
    {5, u"VoorLetters", Tekst},
    {6, u"Postcode", Tekst},
    {7, u"Adres", Tekst},
    {8, u"Plaats", Tekst},
    {9, u"Telefoon", Tekst},
    {10, u"MobieleTelefoonnummer", Tekst},
    {11, u"Faxnummer", Tekst},
    {12, u"EMail", Tekst},
    {13, u"DatumBondslid", Datum},
    {14, u"Geboortedatum", Datum},
    {15, u"SpeeltExtern", JOfN},
    {16, u"Bondsnummer", Tekst},
    {17, u"Opgezegd", JOfLeeg},
    {18, u"Bijzonderheden", Tekst},
    {19, u"Afgevoerd", JOfLeeg},
    {20, u"SpeeltIntern", JOfN},
    {21, u"SoortLid", SoortenLid},
    {22, u"BondsRating", ZonderNul},
    {lijstitem::VolledigeNaam, u"Voornaam", VolledigeNaam},
    {24, u"Geslacht", Geslacht},
    {25, u"Titel", Titel},
    {26, u"Spelernummer", LopendLidmaatschap, u"Naam"}, // the start is no field of the row
    {27, u"Spelernummer", Plat, u"s.Spelernummer"},     // the member lists join two tables that hold it
};

// ---- Participants of a competition --------------------------------------------------------------

QString Rang(const CelOmgeving& c, const db::Row& r, QStringView)
{
    const int rang = LijstRang(r, c.kolommen.Lijst) - c.RangCorrectie;
    return QString::number(rang).rightJustified(std::max(0, c.kolom.AsciiLengte));
}

// The stored percentage, or the dash when no game counts: internal games, and whatever else the
// competition counts as a game.
QString Percentage(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    const TGroepgegRij& g = c.comp;
    int partijen = Getal(r, u"AantalIntPartijen");
    const int afz = Getal(r, u"AantalAfzeggingen");
    auto tel = [&](bool schakelaar, int aantal) {
        if (schakelaar && aantal > 0)
            partijen += aantal;
    };
    tel(g.PercAfgezegd, afz);
    tel(g.PercAfgezegdNaMax, afz - g.MaxAantalAfzeggingen);
    tel(g.PercOneven, Getal(r, u"AantalOneven"));
    tel(g.PercVrijgesteld, Getal(r, u"AantalVrijstellingen"));
    tel(g.PercNietGespeeld, Getal(r, u"AantalNietGespeeld"));
    tel(g.PercVergetenAfz, Getal(r, u"AantalNietAfgezegd"));
    tel(g.PercExtern, Getal(r, u"AantalExtPartijen"));
    return partijen < 1 ? Streep(c) : PercentageTekst(c, Reeel(r, f));
}

// The score out of the internal games ("4.5/7"), stored with a point in either language, with the
// reader's decimal separator; a comma stored by an older version reads the same.
QString ScoreUitAantal(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    QString t = VeldTekst(r, f);
    const qsizetype score = t.indexOf(QLatin1Char('/'));
    for (qsizetype i = 0; i < (score < 0 ? t.size() : score); ++i)
        if (t[i] == QLatin1Char('.') || t[i] == QLatin1Char(','))
            t[i] = c.o.kern.formaat.DecimalSeparator;
    return t;
}

// Colours as the recalculation stores them ("W" and "Z", the run "2W", the history "WZW") in the first
// letters of the reader's words for white and black; the "B" an older version stored in English is black.
QString Kleuren(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    QString t = VeldTekst(r, f);
    const QString wit = c.o.Bericht(tekst::Woorden::Wit), zwart = c.o.Bericht(tekst::Woorden::Zwart);
    for (QChar& k : t) {
        if (k == QLatin1Char('W') && !wit.isEmpty())
            k = wit.front();
        else if ((k == QLatin1Char('Z') || k == QLatin1Char('B')) && !zwart.isEmpty())
            k = zwart.front();
    }
    return t;
}

// Games with white minus games with black, in two places.
QString KleurSaldo(const CelOmgeving& c, const db::Row& r, QStringView)
{
    int partijen = Getal(r, u"AantalIntPartijen");
    int wit = Getal(r, u"AantalMetWit");
    if (c.comp.KleurExternMeetellen) {
        partijen += Getal(r, u"AantalExtPartijen");
        wit += Getal(r, u"AantalExtMetWit");
    }
    return QString::number(2 * wit - partijen).rightJustified(2);
}

// External games count in the colour percentages by the competition's percentage switch.
bool PercentageMetExtern(const TGroepgegRij& g)
{
    return (g.PuntenSysteem == PuntenSysteem::Zwitsers && g.PercExtern) || (g.PuntenSysteem == PuntenSysteem::Keizer && g.PercKeizerInclExt);
}

// Scores are in half points.
QString ScorePercentage(const CelOmgeving& c, int score, int partijen)
{
    return partijen < 1 ? Streep(c) : PercentageTekst(c, score * 50.0 / partijen);
}

QString PercentageMetWit(const CelOmgeving& c, const db::Row& r, QStringView)
{
    int partijen = Getal(r, u"AantalMetWit");
    int score = Getal(r, u"ScoreMetWit");
    if (PercentageMetExtern(c.comp)) {
        partijen += Getal(r, u"AantalExtMetWit");
        score += Getal(r, u"ScoreExtMetWit");
    }
    return ScorePercentage(c, score, partijen);
}

QString PercentageMetZwart(const CelOmgeving& c, const db::Row& r, QStringView)
{
    int partijen = Getal(r, u"AantalIntPartijen") - Getal(r, u"AantalMetWit");
    int score = Getal(r, u"ScoreMetZwart");
    if (PercentageMetExtern(c.comp)) {
        partijen += Getal(r, u"AantalExtPartijen") - Getal(r, u"AantalExtMetWit");
        score += Getal(r, u"ScoreExtMetZwart");
    }
    return ScorePercentage(c, score, partijen);
}

// The sub-group letter between blanks, with the competition's mark for the first of a sub-group.
QString Subgroep(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    const TGroepgegRij& g = c.comp;
    if (g.AantalSubgroepen <= 1)
        return {};
    QString t = Blank(c) + VeldTekst(r, f);
    if (VeldTekst(r, u"SubgroepsEerste") == QLatin1String("J"))
        t += g.CharSubgroepEerste;
    else if (!g.CharSubgroepEerste.isEmpty())
        t += Blank(c);
    return t;
}

// A rating competition keeps its barrier as a rating value.
QString Barrierepunten(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    return c.comp.PuntenSysteem == PuntenSysteem::Alkmaar ? Plat(c, r, u"RatingWaardeBarrierePunten") : Punten(c, r, f);
}

QString VorigeRang(const CelOmgeving&, const db::Row& r, QStringView f)
{
    const int v = Getal(r, f);
    return v < 1 ? QStringLiteral("-") : QString::number(v);
}
QString VorigeRangTussenHaakjes(const CelOmgeving&, const db::Row& r, QStringView f)
{
    const int v = Getal(r, f);
    return v < 1 ? QStringLiteral("(-)") : QLatin1Char('(') + QString::number(v) + QLatin1Char(')');
}

QString PartijenMetWit(const CelOmgeving& c, const db::Row& r, QStringView)
{
    int wit = Getal(r, u"AantalMetWit");
    if (c.comp.KleurExternMeetellen)
        wit += Getal(r, u"AantalExtMetWit");
    return QString::number(wit);
}
QString PartijenMetZwart(const CelOmgeving& c, const db::Row& r, QStringView)
{
    int zwart = Getal(r, u"AantalIntPartijen") - Getal(r, u"AantalMetWit");
    if (c.comp.KleurExternMeetellen)
        zwart += Getal(r, u"AantalExtPartijen") - Getal(r, u"AantalExtMetWit");
    return QString::number(zwart);
}

// The points of the games of one colour by the competition's point values.
QString PuntenMetKleur(const CelOmgeving& c, const db::Row& r, QStringView kleur)
{
    const TGroepgegRij& g = c.comp;
    double v = Getal(r, MetKleur(u"AantalWinst", kleur)) * g.PuntenWinst
        + Getal(r, MetKleur(u"AantalRemise", kleur)) * g.PuntenRemise
        + Getal(r, MetKleur(u"AantalVerlies", kleur)) * g.PuntenVerlies;
    if (g.KleurExternMeetellen)
        v += Getal(r, MetKleur(u"AantalExtWinst", kleur)) * g.PuntenWinstExtern
            + Getal(r, MetKleur(u"AantalExtRemise", kleur)) * g.PuntenRemiseExtern
            + Getal(r, MetKleur(u"AantalExtVerlies", kleur)) * g.PuntenVerliesExtern;
    return PuntenTekst(c, v, c.kolom.Aantalcijfers);
}
QString PuntenMetWit(const CelOmgeving& c, const db::Row& r, QStringView)
{
    return PuntenMetKleur(c, r, u"MetWit");
}
QString PuntenMetZwart(const CelOmgeving& c, const db::Row& r, QStringView)
{
    return PuntenMetKleur(c, r, u"MetZwart");
}

// Draughts counts board points whole (two per game), chess with one decimal.
QString Bordpunten(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    const double bp = Reeel(r, f);
    if (c.o.kern.Dammen())
        return QString::number(RoundHalfEven(bp * 2));
    return PuntenTekst(c, bp, 1);
}

// Wins, draws or losses with both colours.
QString MetWitEnZwart(const db::Row& r, QStringView uitslag)
{
    return QString::number(Getal(r, MetKleur(uitslag, u"MetWit")) + Getal(r, MetKleur(uitslag, u"MetZwart")));
}
QString Winsten(const CelOmgeving&, const db::Row& r, QStringView)
{
    return MetWitEnZwart(r, u"AantalWinst");
}
QString Remises(const CelOmgeving&, const db::Row& r, QStringView)
{
    return MetWitEnZwart(r, u"AantalRemise");
}
QString Verliezen(const CelOmgeving&, const db::Row& r, QStringView)
{
    return MetWitEnZwart(r, u"AantalVerlies");
}

QString MinstensEen(const CelOmgeving&, const db::Row& r, QStringView f)
{
    return QString::number(std::max(1, Getal(r, f)));
}

// The dashes of the two percentages in and out keep plain blanks in HTML too.
QString PercentageExtern(const CelOmgeving& c, const db::Row& r, QStringView)
{
    const int partijen = Getal(r, u"AantalExtPartijen");
    if (partijen < 1)
        return QStringLiteral("  -");
    return PercentageTekst(c, (Getal(r, u"ScoreExtMetWit") + Getal(r, u"ScoreExtMetZwart")) * 50.0 / partijen);
}
QString PercentageInEnExtern(const CelOmgeving& c, const db::Row& r, QStringView)
{
    const int partijen = Getal(r, u"AantalIntPartijen") + Getal(r, u"AantalExtPartijen");
    if (partijen < 1)
        return QStringLiteral("  -");
    const int score = Getal(r, u"ScoreMetWit") + Getal(r, u"ScoreMetZwart") + Getal(r, u"ScoreExtMetWit")
        + Getal(r, u"ScoreExtMetZwart");
    return PercentageTekst(c, score * 50.0 / partijen);
}

QString PuntenInEnExtern(const CelOmgeving& c, const db::Row& r, QStringView)
{
    return PuntenTekst(c, Reeel(r, u"PuntenIntern") + Reeel(r, u"PuntenExtern"), c.kolom.Aantalcijfers);
}

QString PartijenInEnExtern(const CelOmgeving&, const db::Row& r, QStringView)
{
    return QString::number(Getal(r, u"AantalIntPartijen") + Getal(r, u"AantalExtPartijen"));
}

// Absences for any of the competition's own reasons.
QString AfwezigTotaal(const CelOmgeving&, const db::Row& r, QStringView)
{
    int som = 0;
    for (int i = 1; i <= 10; ++i)
        som += Getal(r, QStringLiteral("AantalAfwReden%1").arg(i));
    return AlsTelling(som);
}

QString PuntenOneven(const CelOmgeving& c, const db::Row& r, QStringView f)
{
    return PuntenTekst(c, Getal(r, f) * c.comp.PuntenOneven, c.kolom.Aantalcijfers);
}

constexpr LijstItem Deelnemers[] = {
    {lijstitem::Rang, {}, Rang},
    {51, u"TotaalPunten", Punten},
    {52, u"WaardePunten", Afgerond},
    {53, u"Rating", ZonderNul},
    {54, u"AantalVrijstellingen", Telling},
    {55, u"AantalNietGespeeld", Telling},
    {56, u"AantalAfzeggingen", Telling},
    {57, u"Stijging", Punten},
    {58, u"WeerstandsPunten", PuntenWP},
    {59, u"SonnebornBergerPunten", PuntenSB},
    {60, u"Percentage", Percentage},
    {61, u"WSTotaalPunten", Punten},
    {62, u"SonnebornBergerPunten", Punten},
    {63, u"AantalIntPartijen", Telling},
    {64, {}, KleurSaldo},
    {65, {}, PercentageMetWit},
    {66, {}, PercentageMetZwart},
    {67, u"AantalExtPartijen", Telling},
    {68, u"Subgroep", Subgroep},
    {69, u"Toernooiprestatie", Plat},
    {70, u"BeginPunten", Punten},
    {71, u"BarrierePunten", Barrierepunten},
    {72, u"StartWaarde", Plat},
    {73, u"BeginPuntenBeunder", Plat},
    {74, u"VorigRangNummer", VorigeRang},
    {75, u"AantalAfgebroken", Telling},
    {76, u"StartRating", Plat},
    {77, u"VorigRangNummer", VorigeRangTussenHaakjes},
    {78, {}, PartijenMetWit},
    {79, {}, PartijenMetZwart},
    {80, {}, PuntenMetWit},
    {81, {}, PuntenMetZwart},
    {82, u"AantalWinstMetWit", Plat},
    {83, u"AantalRemiseMetWit", Plat},
    {84, u"AantalVerliesMetWit", Plat},
    {85, u"AantalWinstMetZwart", Plat},
    {86, u"AantalRemiseMetZwart", Plat},
    {87, u"AantalVerliesMetZwart", Plat},
    {88, u"PuntenIntern", Punten},
    {89, u"PuntenExtern", Punten},
    {90, u"AantalLaatsteKleur", Kleuren},
    {91, {}, Winsten},
    {92, {}, Remises},
    {93, {}, Verliezen},
    {94, u"AantalExtWinstMetWit", Plat},
    {95, u"AantalExtRemiseMetWit", Plat},
    {96, u"AantalExtVerliesMetWit", Plat},
    {97, u"AantalExtWinstMetZwart", Plat},
    {98, u"AantalExtRemiseMetZwart", Plat},
    {99, u"AantalExtVerliesMetZwart", Plat},
    {100, u"AantalOneven", Telling},
    {101, u"ScoreUitAantal", ScoreUitAantal},
    {102, u"AantalNietAfgezegd", Plat},
    {103, u"Bordpunten", Bordpunten},
    {104, u"Toernooiprestatie", BovenStartRating},
    {105, u"RondeVanStartPunten", MinstensEen},
    {106, u"LidVolgnummer", Plat},
    {107, u"KleurHistorie", Kleuren},
    {108, u"AantalAfgezegdLaatsteCyclus", Plat},
    {109, u"AantalAfgezegdLaatsteRonden", Plat},
    {110, u"Rating", BovenStartRating},
    {111, {}, PercentageExtern},
    {112, {}, PuntenInEnExtern},
    {113, {}, PercentageInEnExtern},
    {114, u"ToernooiprestatieIntern", Plat},
    {115, u"ToernooiprestatieExtern", Plat},
    {116, {}, PartijenInEnExtern},
    {117, {}, AfwezigTotaal},
    {118, u"HoogsteBondsteam", Telling},
    {119, u"WSTotaalPunten", Punten},
    {120, u"AantalOneven", PuntenOneven},
    {121, u"OnderlingResultaat", Punten},
    {122, u"AantalExtraBarrierepunten", PlatOfNul},
    {123, u"VorigeWaardePunten", Afgerond},
    // The competition's own absence reasons 1 to 10.
    {lijstitem::EersteAfwReden, u"AantalAfwReden1", Telling},
    {202, u"AantalAfwReden2", Telling},
    {203, u"AantalAfwReden3", Telling},
    {204, u"AantalAfwReden4", Telling},
    {205, u"AantalAfwReden5", Telling},
    {206, u"AantalAfwReden6", Telling},
    {207, u"AantalAfwReden7", Telling},
    {208, u"AantalAfwReden8", Telling},
    {209, u"AantalAfwReden9", Telling},
    {lijstitem::LaatsteAfwReden, u"AantalAfwReden10", Telling},
};

} // namespace

QString LijstItem::Sorteerveld() const
{
    if (!Sorteer.isEmpty())
        return Sorteer.toString();
    return Veld.isEmpty() ? QStringLiteral("Naam") : Veld.toString();
}

std::span<const LijstItem> PersoonItems()
{
    return Personen;
}

std::span<const LijstItem> CompetitieItems()
{
    return Deelnemers;
}

const LijstItem* ZoekItem(std::span<const LijstItem> items, int VolgNr)
{
    const auto it = std::ranges::find(items, VolgNr, &LijstItem::VolgNr);
    return it == items.end() ? nullptr : &*it;
}

int LijstRang(const db::Row& r, const LijstIdentiteit& lijst)
{
    switch (lijst.HoofdMenu == 3 ? lijst.LijstNummer : 0) {
    case 1: return Getal(r, u"RangNummerIntern");
    case 2: return Getal(r, u"RatingRangNummer");
    case 3: return Getal(r, u"StijgerRangNummer");
    case 4: return Getal(r, u"TPRRangNummer");
    default: return 0;
    }
}

} // namespace club
