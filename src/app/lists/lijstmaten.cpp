// Name widths, result texts and default decimals of the lists.
#include "lijstmaten.h"
#include "app/records/competitiecodes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace club {

namespace {

// Point values are stored rounded to 15 significant digits, so "whole" has to allow for the last
// digit: 0.3 × 10 is 3, not 3.0000000000000004.
bool IsGeheel(double x)
{
    return std::fabs(x - std::round(x)) <= 1e-9 * std::max(1.0, std::fabs(x));
}

// Counts one person's names into the longest lengths.
void TelNaam(NaamBreedtes& b, const db::Row& r)
{
    QString voornaam = r.getString(u"Voornaam");
    const QString voorvoegsel = r.getString(u"Voorvoegsel");
    if (!voorvoegsel.isEmpty())
        voornaam += QLatin1Char(' ') + voorvoegsel;
    b.LengteVoornaam = std::max(b.LengteVoornaam, int(voornaam.size()));
    b.LengteNaam = std::max(b.LengteNaam, int(r.getString(u"Naam").size()));
}

// Whole years of 365.25 days from the birth date to `vandaag`; nullopt without a birth date.
std::optional<int> Leeftijd(const QDate& geboren, const QDate& vandaag)
{
    if (!geboren.isValid())
        return std::nullopt;
    return int(std::trunc(double(geboren.daysTo(vandaag)) / 365.25));
}

bool LeeftijdTelt(const db::Row& r, int soort, const Programma& p)
{
    if (soort != Junioren && soort != Senioren)
        return true;
    const std::optional<int> leeftijd = Leeftijd(r.getDate(u"Geboortedatum"), p.Vandaag);
    const bool senior = !leeftijd || *leeftijd >= p.AlgemeneGegevens.LeeftijdSeniorenVanaf;
    return soort == Senioren ? senior : !senior;
}

// One decimal with "." whatever the user's separator, Delphi's rounding.
QString EenDecimaal(double v)
{
    return FloatToStrF(v, FloatFormat::Fixed, 15, 1, FormatSettings{}).trimmed();
}

QString KeizerGetal(double v, bool geheel, bool halven)
{
    if (geheel)
        return QString::number(RoundHalfEven(v));
    if (halven) {
        // Whole and a half: the whole part (none for a half alone) and "½".
        const qint64 deel = qint64(std::trunc(v));
        const QString half = QStringLiteral("\u00BD");
        if (IsGeheel(v))
            return QString::number(RoundHalfEven(v));
        return deel == 0 ? (v < 0 ? QStringLiteral("-") + half : half) : QString::number(deel) + half;
    }
    return EenDecimaal(v);
}

} // namespace

const TGroepgegRij& HuidigeCompetitie(const Programma& p)
{
    static const TGroepgegRij geen{};
    const int g = p.sel.HuidigeGroep;
    return g >= 1 && g <= TCompetitiegeg::MaxGroepen ? p.Competitiegegevens.Gegevens[g] : geen;
}

void BepaalBreedtes(NaamBreedtes& b, int SchermBreedte)
{
    if (SchermBreedte < 700) {
        b.BreedteVoornaam = 9;
        b.BreedteNaam = 9;
        b.BreedteSpelersnaam = 19;
    } else if (SchermBreedte < 850) {
        b.BreedteVoornaam = b.LengteVoornaam > 0 ? std::min(11, b.LengteVoornaam) : 9;
        b.BreedteNaam = b.LengteNaam > 0 ? std::min(11, b.LengteNaam) : 9;
        b.BreedteSpelersnaam = 23;
    } else {
        b.BreedteVoornaam = std::max(b.LengteVoornaam, 9);
        b.BreedteNaam = std::max(b.LengteNaam, 9);
        b.BreedteSpelersnaam = 30;
    }
}

NaamBreedtes BepaalNaamlengte(Programma& p, int Groep, int SoortSpelersType, int SchermBreedte)
{
    NaamBreedtes b;
    if (Groep >= 1) {
        db::Query q = p.db.query(QStringLiteral(
            "Select i.Speelt, o.Opgezegd, s.Voornaam, s.Voorvoegsel, s.Naam, s.Geboortedatum, s.Afgevoerd "
            "From LedenGrp i, Leden o, Spelers s "
            "Where o.Lidnummer = i.Lidnummer and s.Spelernummer = o.Spelernummer "
            "and i.Jaar = :DefJaar and i.Groep = :DefGroepNr"));
        q.bind(QStringLiteral("DefJaar"), p.sel.HuidigJaar).bind(QStringLiteral("DefGroepNr"), Groep);
        while (q.next()) {
            const db::Row r = q.row();
            if (r.getBool(u"Speelt") && !r.getBool(u"Opgezegd") && LeeftijdTelt(r, SoortSpelersType, p)
                && !r.getBool(u"Afgevoerd"))
                TelNaam(b, r);
        }
    } else {
        db::Query q = p.db.query(QStringLiteral(
            "Select s.Voornaam, s.Voorvoegsel, s.Naam, s.Geboortedatum, s.Afgevoerd From Spelers s"));
        while (q.next()) {
            const db::Row r = q.row();
            if (LeeftijdTelt(r, SoortSpelersType, p) && !r.getBool(u"Afgevoerd"))
                TelNaam(b, r);
        }
    }
    BepaalBreedtes(b, SchermBreedte);
    return b;
}

NaamBreedtes BepaalNaamExtlengte(Programma& p, int SchermBreedte)
{
    NaamBreedtes b;
    db::Query q = p.db.query(QStringLiteral(
        "Select s.Voornaam, s.Voorvoegsel, s.Naam, l.Lidnummer, l.SpeeltExtern "
        "From Spelers s, Leden l, LedenExt e "
        "Where l.Spelernummer = s.Spelernummer and l.Lidnummer = e.Lidnummer and l.Jaar = :DefJaar"));
    q.bind(QStringLiteral("DefJaar"), p.sel.HuidigJaar);
    while (q.next()) {
        const db::Row r = q.row();
        if (r.getBool(u"SpeeltExtern") || p.Jaargegevens.NietBondsledenExtern)
            TelNaam(b, r);
    }
    BepaalBreedtes(b, SchermBreedte);
    return b;
}

UitslagTeksten BepaalUitslagTekst(const Programma& p)
{
    const TGroepgegRij& c = HuidigeCompetitie(p);
    const bool dammen = p.SoortApplicatie == TProgramma::Dammen;
    const int b = c.AantalBordenPerpartij;
    UitslagTeksten t;
    if (IsTeamCompetitie(c) && !p.TeamSpelersSorteren) {
        if (dammen) {
            const QString alle = QString::number(2 * b);
            const QString half = QString::number(b);
            t.TekstWinst = alle + QStringLiteral("-0");
            t.TekstRemise = half + QLatin1Char('-') + half;
            t.TekstVerlies = QStringLiteral("0-") + alle;
            t.TekstNulNul = QStringLiteral("0-0");
        } else {
            const QString alle = EenDecimaal(b).rightJustified(3);
            const QString half = EenDecimaal(b / 2.0).rightJustified(3);
            t.TekstWinst = alle + QStringLiteral("-0.0");
            t.TekstRemise = half + QLatin1Char('-') + half;
            t.TekstVerlies = QStringLiteral("0.0-") + alle;
            t.TekstNulNul = QStringLiteral("0.0-0.0");
        }
    } else if (c.PuntenSysteem == PuntenSysteem::Zwitsers || c.PuntenSysteem == PuntenSysteem::Alkmaar || c.PuntenSysteem == PuntenSysteem::Beunder) {
        if (dammen) {
            t.TekstWinst = QStringLiteral("2-0");
            t.TekstRemise = QStringLiteral("1-1");
            t.TekstVerlies = QStringLiteral("0-2");
        } else {
            t.TekstWinst = QStringLiteral("1-0");
            t.TekstVerlies = QStringLiteral("0-1");
            const bool nederlands = p.sel.HuidigeTaal == TaalNederlands;
            if (c.PuntenSysteem == PuntenSysteem::Zwitsers && nederlands && c.RemisePresentatie == 0)
                t.TekstRemise = p.Woord(11);
            else if (c.PuntenSysteem == PuntenSysteem::Zwitsers && nederlands && c.RemisePresentatie == 2)
                t.TekstRemise = p.Woord(123);
            else
                t.TekstRemise = p.Woord(111);
        }
        t.TekstNulNul = QStringLiteral("0-0");
    } else if (c.PuntenSysteem == PuntenSysteem::Keizer) {
        const double W = c.PuntenWinstKeizer, D = c.PuntenRemiseKeizer, L = c.PuntenVerliesKeizer;
        const bool geheel = IsGeheel(W) && IsGeheel(D) && IsGeheel(L);
        const bool halven = !geheel && IsGeheel(W) && IsGeheel(L) && IsGeheel(2 * D);
        const QString w = KeizerGetal(W, geheel, halven);
        const QString l = KeizerGetal(L, geheel, halven);
        // W and L are whole in the "½" form; only D carries the half.
        const QString d = KeizerGetal(D, geheel, halven);
        t.TekstWinst = w + QLatin1Char('-') + l;
        t.TekstVerlies = l + QLatin1Char('-') + w;
        t.TekstNulNul = l + QLatin1Char('-') + l;
        t.TekstRemise = c.RemisePresentatieKeizer != 0 ? d + QLatin1Char('-') + d : p.Woord(11);
    }
    const QString regl = QLatin1Char(' ') + p.Woord(89);
    const QString afgebr = QLatin1Char(' ') + p.Woord(90);
    t.TekstWinstReglementair = t.TekstWinst + regl;
    t.TekstRemiseReglementair = t.TekstRemise + regl;
    t.TekstVerliesReglementair = t.TekstVerlies + regl;
    t.TekstNulNulReglementair = t.TekstNulNul + regl;
    t.TekstWinstAfgebroken = t.TekstWinst + afgebr;
    t.TekstRemiseAfgebroken = t.TekstRemise + afgebr;
    t.TekstVerliesAfgebroken = t.TekstVerlies + afgebr;
    return t;
}

int TelAfwRedenen(Programma& p)
{
    return p.db.scalar(QStringLiteral("Select count(*) From AfwReden Where Jaar = :DefJaar and Groep = :DefGroep "
                                      "and RedenNr < :TeamBord"),
                       {{QStringLiteral("DefJaar"), p.sel.HuidigJaar}, {QStringLiteral("DefGroep"), p.sel.HuidigeGroep},
                        {QStringLiteral("TeamBord"), TeamBordRedenBasis}})
        .toInt();
}

AantalCijfers BepaalAantalCijfers(Programma& p, int AantalAfwRedenen)
{
    const TGroepgegRij& c = HuidigeCompetitie(p);
    AantalCijfers a;
    switch (PuntenSysteem(c.PuntenSysteem)) {
    case PuntenSysteem::Keizer:
    case PuntenSysteem::Beunder:
        a.CijfersPunten = 1;
        a.BreedtePunten = 5;
        break;
    case PuntenSysteem::Alkmaar:
        a.CijfersPunten = 0;
        a.BreedtePunten = 4;
        break;
    case PuntenSysteem::Zwitsers: {
        const double waarden[] = {c.PuntenWinst, c.PuntenRemise, c.PuntenVerlies,
                                  c.PuntenOneven, c.PuntenAfgezegd, c.PuntenVergetenAfzeggen,
                                  c.PuntenNGBS, c.PuntenVrijgesteld, c.PuntenNaMaxAfzeggingen};
        a.CijfersPunten = 2;
        if (std::all_of(std::begin(waarden), std::end(waarden), [](double v) { return IsGeheel(v * 10); }))
            a.CijfersPunten = 1;
        if (std::all_of(std::begin(waarden), std::end(waarden), [](double v) { return IsGeheel(v); }))
            a.CijfersPunten = 0;
        if (a.CijfersPunten == 0 && AantalAfwRedenen > 0) {
            // Only the own reasons: the rows from 10000 up hold Keizer values of federation games.
            db::Query q = p.db.query(QStringLiteral("Select Punten From AfwReden Where Groep = :DefGroep and Jaar = :DefJaar "
                                                    "and RedenNr < :TeamBord"));
            q.bind(QStringLiteral("DefGroep"), p.sel.HuidigeGroep).bind(QStringLiteral("DefJaar"), p.sel.HuidigJaar)
                .bind(QStringLiteral("TeamBord"), TeamBordRedenBasis);
            while (q.next()) {
                if (!IsGeheel(q.row().getDouble(u"Punten"))) {
                    a.CijfersPunten = 1;
                    break;
                }
            }
        }
        a.BreedtePunten = a.CijfersPunten > 0 ? 5 : 4;
        break;
    }
    default:
        break;
    }
    a.BreedtePerc = 3;
    a.CijfersPerc = 0;
    a.CijfersWP = a.CijfersPunten;
    a.CijfersSB = a.CijfersPunten + 1;
    return a;
}

} // namespace club
