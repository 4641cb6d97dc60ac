// The cell texts of the configurable lists.
#include "lijstcellen.h"

#include <cmath>

namespace club {

namespace {

// Fields by name; a field the row lacks reads as empty, so a list whose query leaves a field out
// shows an empty cell instead of failing.
QString Tekst(const db::Row& r, QStringView f)
{
    return r.has(f) ? r.getString(f) : QString();
}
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

// The field's text as it is stored: numbers as their decimal text, floating-point numbers as the
// program writes them, an empty field as "".
QString Plat(const db::Row& r, QStringView f, const FormatSettings& fs)
{
    if (!r.has(f))
        return {};
    const QVariant& v = r.value(f);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double)
        return FloatToStr(v.toDouble(), fs);
    return v.toString();
}

// A count: empty below 1.
QString Telling(int v)
{
    return v < 1 ? QString() : QString::number(v);
}

QString Datum(const db::Row& r, QStringView f, const FormatSettings& fs)
{
    return r.has(f) ? FormatDate(r.getDate(f), fs) : QString();
}

// A number whose text "0" or value 0 means "none".
QString ZonderNul(const db::Row& r, QStringView f, const FormatSettings& fs)
{
    return Getal(r, f) == 0 ? QString() : Plat(r, f, fs);
}

QString Veld(QStringView basis, int nr)
{
    return basis.toString() + QString::number(nr);
}

} // namespace

LijstCellen::LijstCellen(Programma& p, const LijstKolommen& kolommen)
    : p_(p), kolommen_(kolommen), comp_(HuidigeCompetitie(p))
{
}

QString LijstCellen::LeesListViewItem(const db::Row& rij, int ItemGeg, bool PrintSubgroepen, bool Html,
                                      int SubgroepRangCorrectie) const
{
    if (ItemGeg < 0 || ItemGeg >= kolommen_.AantalLijstKolommen())
        return {};
    return Cel(rij, kolommen_.Kolommen[size_t(ItemGeg)], PrintSubgroepen, Html, SubgroepRangCorrectie);
}

QString LijstCellen::Cel(const db::Row& rij, const LijstItemRec& kolom, bool PrintSubgroepen, bool Html,
                         int SubgroepRangCorrectie) const
{
    const int n = kolom.VolgNr;
    if (n >= 50)
        return Competitie(rij, kolom, PrintSubgroepen, Html, SubgroepRangCorrectie);
    // The teams of a Swiss team competition: only the name columns show something.
    const bool teamRij = kolommen_.Lijst.HoofdMenu == 3 && comp_.PuntenSysteem == 0 && comp_.AantalBordenPerpartij >= 2;
    if (!teamRij)
        return Persoon(rij, n, Html);
    if (n != 2 && n != 23)
        return {};
    return p_.TeamSpelersSorteren ? Persoon(rij, 23, Html) : Tekst(rij, u"TeamNaam");
}

int LijstCellen::Rang(const db::Row& r) const
{
    switch (kolommen_.Lijst.HoofdMenu == 3 ? kolommen_.Lijst.LijstNummer : 0) {
    case 1: return Getal(r, u"RangNummerIntern");
    case 2: return Getal(r, u"RatingRangNummer");
    case 3: return Getal(r, u"StijgerRangNummer");
    case 4: return Getal(r, u"TPRRangNummer");
    default: return 0;
    }
}

QString LijstCellen::Persoon(const db::Row& r, int n, bool Html) const
{
    const FormatSettings& fs = p_.Formaatinstellingen;
    const QString blank = Html ? QString(HtmlBlank) : QStringLiteral(" ");
    auto jn = [](bool b) { return b ? QStringLiteral("J") : QStringLiteral("N"); };
    auto jLeeg = [](bool b) { return b ? QStringLiteral("J") : QString(); };

    switch (n) {
    case 1: {
        QString t = Tekst(r, u"VoorNaam");
        const QString vv = Tekst(r, u"Voorvoegsel");
        if (!vv.isEmpty())
            t += (Html ? HtmlBlank + QStringLiteral(" ") : QStringLiteral(" ")) + vv;
        return t;
    }
    case 2: return Tekst(r, u"Naam");
    case 3: return Tekst(r, u"VoorNaam");
    case 4: return Tekst(r, u"VoorVoegsel");
    case 5: return Tekst(r, u"Voorletters");
    case 6: return Tekst(r, u"Postcode");
    case 7: return Tekst(r, u"Adres");
    case 8: return Tekst(r, u"Plaats");
    case 9: return Tekst(r, u"Telefoon");
    case 10: return Tekst(r, u"MobieleTelefoonnummer");
    case 11: return Tekst(r, u"Faxnummer");
    case 12: return Tekst(r, u"Email");
    case 13: return Datum(r, u"DatumBondsLid", fs);
    case 14: return Datum(r, u"Geboortedatum", fs);
    case 15: return jn(JaNee(r, u"SpeeltExtern"));
    case 16: return Tekst(r, u"Bondsnummer");
    case 17: return jLeeg(JaNee(r, u"Opgezegd"));
    case 18: return Tekst(r, u"Bijzonderheden");
    case 19: return jLeeg(JaNee(r, u"Afgevoerd"));
    case 20: return jn(JaNee(r, u"SpeeltIntern"));
    case 21: {
        const int soort = Getal(r, u"SoortLid");
        QString t = soort >= 0 && soort <= 4 ? p_.Woord(94 + soort) : QString();
        const int soort2 = Getal(r, u"Soort2Lid");
        if (soort2 >= 0 && soort2 <= 2)
            t += blank + p_.Woord(99 + soort2);
        return t;
    }
    case 22: return ZonderNul(r, u"Bondsrating", fs);
    case 23: {
        QString t = Tekst(r, u"VoorNaam");
        const QString vv = Tekst(r, u"Voorvoegsel");
        if (!vv.isEmpty())
            t += blank + vv;
        return t + blank + Tekst(r, u"Naam");
    }
    case 24: {
        const int g = Getal(r, u"Geslacht");
        return g == 1 ? p_.Woord(109) : g == 2 ? p_.Woord(110) : QString();
    }
    case 25: {
        static const char* const titels[] = {"GM", "IM", "FM", "CM"};
        const int t = Getal(r, u"Titel");
        if (t < 1 || t > 4)
            return {};
        const QString titel = QString::fromLatin1(titels[t - 1]);
        return Getal(r, u"Geslacht") == 2 ? QStringLiteral("W") + titel : titel;
    }
    case 26: return Lidmaatschap(r);
    case 27: return Plat(r, u"SpelerNummer", fs);
    default: return {};
    }
}

// The start of the current membership: the latest period, when it has a start and no end.
QString LijstCellen::Lidmaatschap(const db::Row& r) const
{
    if (!r.has(u"Spelernummer"))
        return {};
    db::Query q = p_.db.query(QStringLiteral("Select Begindatum, Einddatum From Lidmschp Where Spelernummer = :DefSpeler "
                                             "Order by Begindatum desc"));
    q.bind(QStringLiteral("DefSpeler"), r.getInt(u"Spelernummer"));
    if (!q.next())
        return {};
    const db::Row m = q.row();
    if (!m.getDate(u"Begindatum").isValid() || m.getDate(u"Einddatum").isValid())
        return {};
    return FormatDate(m.getDate(u"Begindatum"), p_.Formaatinstellingen);
}

QString LijstCellen::Competitie(const db::Row& r, const LijstItemRec& kolom, bool PrintSubgroepen, bool Html,
                                int SubgroepRangCorrectie) const
{
    const FormatSettings& fs = p_.Formaatinstellingen;
    const AantalCijfers& c = kolommen_.Cijfers;
    const TGroepgegRij& g = comp_;
    auto punten = [&](double v, int d) { return FloatToStrF(v, FloatFormat::Fixed, c.BreedtePunten, d, fs); };
    auto perc = [&](double v) { return FloatToStrF(v, FloatFormat::Fixed, c.BreedtePerc, kolom.AantalcijfersPerc, fs); };
    auto puntenVeld = [&](QStringView f) { return punten(Reeel(r, f), kolom.Aantalcijfers); };
    // A percentage without games: a dash behind two blanks, which HTML would swallow.
    auto streep = [&]() { return Html ? QString(2, HtmlBlank) + QLatin1Char('-') : QStringLiteral("  -"); };
    const QString blank = Html ? QString(HtmlBlank) : QStringLiteral(" ");

    const int n = kolom.VolgNr;
    if (n >= lijstitem::EersteAfwReden && n <= lijstitem::LaatsteAfwReden)
        return Telling(Getal(r, Veld(u"AantalAfwReden", n - lijstitem::AfwRedenOffset)));

    switch (n) {
    case 50: {
        const int rang = Rang(r) - (PrintSubgroepen ? SubgroepRangCorrectie : 0);
        return QString::number(rang).rightJustified(std::max(0, kolom.AsciiLengte));
    }
    case 51: return puntenVeld(u"Totaalpunten");
    case 52: return QString::number(RoundHalfEven(Reeel(r, u"Waardepunten")));
    case 53: return ZonderNul(r, u"Rating", fs);
    case 54: return Telling(Getal(r, u"AantalVrijstellingen"));
    case 55: return Telling(Getal(r, u"AantalNietGespeeld"));
    case 56: return Telling(Getal(r, u"AantalAfzeggingen"));
    case 57: return puntenVeld(u"Stijging");
    case 58: return punten(Reeel(r, u"Weerstandspunten"), kolom.AantalcijfersWP);
    case 59: return punten(Reeel(r, u"SonneBornBergerPunten"), kolom.AantalcijfersSB);
    case 60: {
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
        return partijen < 1 ? streep() : perc(Reeel(r, u"Percentage"));
    }
    case 61: return puntenVeld(u"WSTotaalPunten");
    case 62: return puntenVeld(u"SonnebornBergerPunten");
    case 63: return Telling(Getal(r, u"AantalIntPartijen"));
    case 64: {
        int partijen = Getal(r, u"AantalIntPartijen");
        int wit = Getal(r, u"AantalMetWit");
        if (g.KleurExternMeetellen) {
            partijen += Getal(r, u"AantalExtPartijen");
            wit += Getal(r, u"AantalExtMetWit");
        }
        return QString::number(2 * wit - partijen).rightJustified(2);
    }
    case 65:
    case 66: {
        const bool extern_ = (g.PuntenSysteem == 0 && g.PercExtern) || (g.PuntenSysteem == 1 && g.PercKeizerInclExt);
        int partijen = 0, score = 0;
        if (n == 65) {
            partijen = Getal(r, u"AantalMetWit");
            score = Getal(r, u"ScoreMetWit");
            if (extern_) {
                partijen += Getal(r, u"AantalExtMetWit");
                score += Getal(r, u"ScoreExtMetWit");
            }
        } else {
            partijen = Getal(r, u"AantalIntPartijen") - Getal(r, u"AantalMetWit");
            score = Getal(r, u"ScoreMetZwart");
            if (extern_) {
                partijen += Getal(r, u"AantalExtPartijen") - Getal(r, u"AantalExtMetWit");
                score += Getal(r, u"ScoreExtMetZwart");
            }
        }
        // Scores are in half points.
        return partijen < 1 ? streep() : perc(score * 50.0 / partijen);
    }
    case 67: return Telling(Getal(r, u"AantalExtPartijen"));
    case 68: {
        if (g.AantalSubgroepen <= 1)
            return {};
        QString t = blank + Tekst(r, u"SubGroep");
        if (Tekst(r, u"SubGroepsEerste") == QLatin1String("J"))
            t += g.CharSubgroepEerste;
        else if (!g.CharSubgroepEerste.isEmpty())
            t += blank;
        return t;
    }
    case 69: return Plat(r, u"ToernooiPrestatie", fs);
    case 70: return puntenVeld(u"BeginPunten");
    case 71: return g.PuntenSysteem == 2 ? Plat(r, u"RatingWaardeBarrierePunten", fs) : puntenVeld(u"BarrierePunten");
    case 72: return Plat(r, u"StartWaarde", fs);
    case 73: return Plat(r, u"BeginPuntenBeunder", fs);
    case 74: {
        const int v = Getal(r, u"VorigRangNummer");
        return v < 1 ? QStringLiteral("-") : QString::number(v);
    }
    case 75: return Telling(Getal(r, u"AantalAfgebroken"));
    case 76: return Plat(r, u"StartRating", fs);
    case 77: {
        const int v = Getal(r, u"VorigRangNummer");
        return v < 1 ? QStringLiteral("(-)") : QLatin1Char('(') + QString::number(v) + QLatin1Char(')');
    }
    case 78: {
        int wit = Getal(r, u"AantalMetWit");
        if (g.KleurExternMeetellen)
            wit += Getal(r, u"AantalExtMetWit");
        return QString::number(wit);
    }
    case 79: {
        int zwart = Getal(r, u"AantalIntPartijen") - Getal(r, u"AantalMetWit");
        if (g.KleurExternMeetellen)
            zwart += Getal(r, u"AantalExtPartijen") - Getal(r, u"AantalExtMetWit");
        return QString::number(zwart);
    }
    case 80:
    case 81: {
        const QString kleur = n == 80 ? QStringLiteral("MetWit") : QStringLiteral("MetZwart");
        double v = Getal(r, QStringLiteral("AantalWinst") + kleur) * g.PuntenWinst
            + Getal(r, QStringLiteral("AantalRemise") + kleur) * g.PuntenRemise
            + Getal(r, QStringLiteral("AantalVerlies") + kleur) * g.PuntenVerlies;
        if (g.KleurExternMeetellen)
            v += Getal(r, QStringLiteral("AantalExtWinst") + kleur) * g.PuntenWinstExtern
                + Getal(r, QStringLiteral("AantalExtRemise") + kleur) * g.PuntenRemiseExtern
                + Getal(r, QStringLiteral("AantalExtVerlies") + kleur) * g.PuntenVerliesExtern;
        return punten(v, kolom.Aantalcijfers);
    }
    case 82: return Plat(r, u"AantalWinstMetWit", fs);
    case 83: return Plat(r, u"AantalRemiseMetWit", fs);
    case 84: return Plat(r, u"AantalVerliesMetWit", fs);
    case 85: return Plat(r, u"AantalWinstMetZwart", fs);
    case 86: return Plat(r, u"AantalRemiseMetZwart", fs);
    case 87: return Plat(r, u"AantalVerliesMetZwart", fs);
    case 88: return puntenVeld(u"PuntenIntern");
    case 89: return puntenVeld(u"PuntenExtern");
    case 90: return Plat(r, u"AantalLaatsteKleur", fs);
    case 91: return QString::number(Getal(r, u"AantalWinstMetWit") + Getal(r, u"AantalWinstMetZwart"));
    case 92: return QString::number(Getal(r, u"AantalRemiseMetWit") + Getal(r, u"AantalRemiseMetZwart"));
    case 93: return QString::number(Getal(r, u"AantalVerliesMetWit") + Getal(r, u"AantalVerliesMetZwart"));
    case 94: return Plat(r, u"AantalExtWinstMetWit", fs);
    case 95: return Plat(r, u"AantalExtRemiseMetWit", fs);
    case 96: return Plat(r, u"AantalExtVerliesMetWit", fs);
    case 97: return Plat(r, u"AantalExtWinstMetZwart", fs);
    case 98: return Plat(r, u"AantalExtRemiseMetZwart", fs);
    case 99: return Plat(r, u"AantalExtVerliesMetZwart", fs);
    case 100: return Telling(Getal(r, u"AantalOneven"));
    case 101: return Plat(r, u"ScoreUitAantal", fs);
    case 102: return Plat(r, u"AantalNietAfgezegd", fs);
    case 103: {
        const double bp = Reeel(r, u"BordPunten");
        if (p_.SoortApplicatie == TProgramma::Dammen)
            return QString::number(RoundHalfEven(bp * 2));
        return punten(bp, 1);
    }
    case 104: return QString::number(Getal(r, u"ToernooiPrestatie") - Getal(r, u"StartRating"));
    case 105: return QString::number(std::max(1, Getal(r, u"RondeVanStartPunten")));
    case 106: return Plat(r, u"LidVolgnummer", fs);
    case 107: return Plat(r, u"KleurHistorie", fs);
    case 108: return Plat(r, u"AantalAfgezegdLaatsteCyclus", fs);
    case 109: return Plat(r, u"AantalAfgezegdLaatsteRonden", fs);
    case 110: return QString::number(Getal(r, u"Rating") - Getal(r, u"StartRating"));
    case 111: {
        // The dash of these two columns is written with plain blanks in HTML too.
        const int partijen = Getal(r, u"AantalExtPartijen");
        if (partijen < 1)
            return QStringLiteral("  -");
        return perc((Getal(r, u"ScoreExtMetWit") + Getal(r, u"ScoreExtMetZwart")) * 50.0 / partijen);
    }
    case 112: return punten(Reeel(r, u"PuntenIntern") + Reeel(r, u"PuntenExtern"), kolom.Aantalcijfers);
    case 113: {
        const int partijen = Getal(r, u"AantalIntPartijen") + Getal(r, u"AantalExtPartijen");
        if (partijen < 1)
            return QStringLiteral("  -");
        const int score = Getal(r, u"ScoreMetWit") + Getal(r, u"ScoreMetZwart") + Getal(r, u"ScoreExtMetWit")
            + Getal(r, u"ScoreExtMetZwart");
        return perc(score * 50.0 / partijen);
    }
    case 114: return Plat(r, u"ToernooiPrestatieIntern", fs);
    case 115: return Plat(r, u"ToernooiPrestatieExtern", fs);
    case 116: return QString::number(Getal(r, u"AantalIntPartijen") + Getal(r, u"AantalExtPartijen"));
    case 117: {
        int som = 0;
        for (int i = 1; i <= 10; ++i)
            som += Getal(r, Veld(u"AantalAfwReden", i));
        return Telling(som);
    }
    case 118: {
        const int team = Getal(r, u"HoogsteBondsteam");
        return team < 1 ? QString() : QString::number(team);
    }
    case 119: return puntenVeld(u"WSTotaalPunten");
    case 120: return punten(Getal(r, u"AantalOneven") * g.PuntenOneven, kolom.Aantalcijfers);
    case 121: return puntenVeld(u"OnderlingResultaat");
    case 122: {
        const QString t = Plat(r, u"AantalExtraBarrierePunten", fs);
        return t.isEmpty() ? QStringLiteral("0") : t;
    }
    case 123: return QString::number(RoundHalfEven(Reeel(r, u"VorigeWaardepunten")));
    default: return {};
    }
}

LijstRijen::LijstRijen(Programma& p, const LijstKolommen& kolommen, std::vector<db::Row> rijen)
    : cellen_(p, kolommen), rijen_(std::move(rijen))
{
    // The count per sub-group starts again at every rank 1 and at every change of sub-group.
    QString VorigeSubgroep;
    int SubgroepRangCorrectie = 0;
    correcties_.reserve(rijen_.size());
    for (const db::Row& r : rijen_) {
        const int rang = cellen_.Rang(r);
        const QString sub = Tekst(r, u"SubGroep");
        if (rang == 1) {
            VorigeSubgroep = sub;
            SubgroepRangCorrectie = 0;
        } else if (sub != VorigeSubgroep) {
            SubgroepRangCorrectie = rang - 1;
            VorigeSubgroep = sub;
        }
        correcties_.push_back(SubgroepRangCorrectie);
    }
}

QString LijstRijen::Subgroep(int rij) const
{
    return Tekst(Rij(rij), u"SubGroep");
}

QString LijstRijen::LeesListViewItem(int rij, int ItemGeg, bool PrintSubgroepen, bool Html) const
{
    if (rij < 0 || rij >= Aantal())
        return {};
    return cellen_.LeesListViewItem(rijen_[size_t(rij)], ItemGeg, PrintSubgroepen, Html, correcties_[size_t(rij)]);
}

} // namespace club
