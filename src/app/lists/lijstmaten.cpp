// Name widths, result texts and default decimals of the lists.
#include "lijstmaten.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "app/records/competitiecodes.h"
#include "tekst/listwords.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/spelers.h"
#include "seasons/tabellen/afwreden.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace club {

namespace {

// Point values are stored rounded to 15 significant digits, so "whole" has to allow for the last
// digit: 0.3 × 10 is 3, not 3.0000000000000004.
bool IsGeheel(double x)
{
    // The margin is absolute up to 1 and grows with the value above it, because the rounding error
    // of a double grows likewise. 3.0000000000000004 passes; 2.5 is off by 0.5 and fails.
    return std::fabs(x - std::round(x)) <= 1e-9 * std::max(1.0, std::fabs(x));
}

// Counts one person's names into the longest lengths.
void TelNaam(NaamBreedtes& b, const db::Row& r)
{
    QString voornaam = r.getString(u"Voornaam");
    const QString voorvoegsel = r.getString(u"Voorvoegsel");
    // The prefix shares the column of the first name, so it counts there with one blank between:
    // "Jan" with "van der" is 11 characters. Without a prefix no blank is counted.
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
    // The fraction is cut off, not rounded: 6574 days are 17.998 years and count as 17, 6575 days
    // count as 18.
    return int(std::trunc(double(geboren.daysTo(vandaag)) / 365.25));
}

// Any kind other than Junioren or Senioren lets everyone through without reading the birth date.
// Otherwise each person falls in exactly one of the two groups.
bool LeeftijdTelt(const db::Row& r, int soort, const LijstOmgeving& o)
{
    if (soort != Junioren && soort != Senioren)
        return true;
    const std::optional<int> leeftijd = Leeftijd(r.getDate(u"Geboortedatum"), o.kern.vandaag);
    // Someone without a birth date counts as senior, and the limit itself is included: with a
    // limit of 20, a person aged 20 is a senior.
    const bool senior = !leeftijd || *leeftijd >= o.algemeen.LeeftijdSeniorenVanaf;
    return soort == Senioren ? senior : !senior;
}

// One decimal with "." whatever the user's separator, Delphi's rounding.
QString EenDecimaal(double v)
{
    return FloatToStrF(v, FloatFormat::Fixed, 15, 1, FormatSettings{}).trimmed();
}

// The caller works out both flags once from the win, draw and loss values together and passes them
// for each, so that the parts of one result share a form. `geheel` goes before `halven`; with
// neither set the value gets one decimal.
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
        // 1.5 becomes "1½" and 0.5 just "½". For -0.5 the whole part is 0 and has lost the sign,
        // so the minus is put back by hand.
        return deel == 0 ? (v < 0 ? QStringLiteral("-") + half : half) : QString::number(deel) + half;
    }
    return EenDecimaal(v);
}

} // namespace

const TGroepgegRij& HuidigeCompetitie(const LijstOmgeving& o)
{
    // The empty record is static because a reference to it is returned. Callers thus read default
    // values when no valid group is selected, instead of indexing outside the group numbers 1 to
    // MaxGroepen.
    static const TGroepgegRij geen{};
    const int g = o.kern.sel.HuidigeGroep;
    return g >= 1 && g <= TCompetitiegeg::MaxGroepen ? o.competities.Gegevens[g] : geen;
}

// The lengths in `b` must have been counted before this call. A longest first name of 14 gives 9
// on a narrow screen, 11 on a middle one and 14 on a wide one. Only the middle band goes below 9
// for short names; a length of 0 means nobody was counted and gives 9.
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

NaamBreedtes BepaalNaamlengte(const LijstOmgeving& o, int Groep, int SoortSpelersType, int SchermBreedte)
{
    NaamBreedtes b;
    // A group from 1 up measures that competition's participants in the current year; 0 or less
    // measures all persons. The group comes from the parameter, not from the current selection.
    if (Groep >= 1) {
        db::Query q = o.kern.db.query(QStringLiteral(
            "Select i.Speelt, o.Opgezegd, s.Voornaam, s.Voorvoegsel, s.Naam, s.Geboortedatum, s.Afgevoerd "
            "From ") + DeelnemersTabel(QStringLiteral("i")) + QStringLiteral(", ") + LedenTabel(QStringLiteral("o")) + QStringLiteral(", ") + SpelersTabel() + QStringLiteral(" "
            "Where o.Lidnummer = i.Lidnummer and s.Spelernummer = o.Spelernummer "
            "and i.Jaar = :DefJaar and i.Groep = :DefGroepNr"));
        q.bind(QStringLiteral("DefJaar"), o.kern.sel.HuidigJaar).bind(QStringLiteral("DefGroepNr"), Groep);
        while (q.next()) {
            // The conditions on Speelt, Opgezegd, Afgevoerd and age are tested per row here, so
            // the query returns all participants of the group.
            const db::Row r = q.row();
            if (r.getBool(u"Speelt") && !r.getBool(u"Opgezegd") && LeeftijdTelt(r, SoortSpelersType, o)
                && !r.getBool(u"Afgevoerd"))
                TelNaam(b, r);
        }
    } else {
        // These rows are tested on age and Afgevoerd only; participation and membership play no
        // part without a group.
        for (const db::Row& r : PersoonNamen(o.kern.db)) {
            if (LeeftijdTelt(r, SoortSpelersType, o) && !r.getBool(u"Afgevoerd"))
                TelNaam(b, r);
        }
    }
    // When no row counted, both lengths are still 0 and the default widths result.
    BepaalBreedtes(b, SchermBreedte);
    return b;
}

NaamBreedtes BepaalNaamExtlengte(const LijstOmgeving& o, int SchermBreedte)
{
    NaamBreedtes b;
    for (const db::Row& r : ExterneLedenMetNaam(o.kern.db, o.kern.sel.HuidigJaar)) {
        // With NietBondsledenExtern set for the year every row counts; otherwise only those with
        // SpeeltExtern. Age is not considered here.
        if (r.getBool(u"SpeeltExtern") || o.jaar.NietBondsledenExtern)
            TelNaam(b, r);
    }
    BepaalBreedtes(b, SchermBreedte);
    return b;
}

UitslagTeksten BepaalUitslagTekst(const LijstOmgeving& o)
{
    const TGroepgegRij& c = HuidigeCompetitie(o);
    const bool dammen = o.kern.Dammen();
    const int b = c.AantalBordenPerpartij;
    UitslagTeksten t;
    // The team form is tested first, so it takes precedence over the points system of the
    // competition.
    if (PerTeam(c, o.rangschikking)) {
        if (dammen) {
            // Draughts gives two points per board: four boards make "8-0", "4-4" and "0-8".
            const QString alle = QString::number(2 * b);
            const QString half = QString::number(b);
            t.TekstWinst = alle + QStringLiteral("-0");
            t.TekstRemise = half + QLatin1Char('-') + half;
            t.TekstVerlies = QStringLiteral("0-") + alle;
            t.TekstNulNul = QStringLiteral("0-0");
        } else {
            // Otherwise a board is worth one point and the halves need a decimal: three boards
            // make "3.0-0.0", "1.5-1.5" and "0.0-3.0".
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
            const bool nederlands = o.kern.sel.HuidigeTaal == TaalNederlands;
            // RemisePresentatie counts only for the Swiss system with Dutch as the language: 0
            // gives the word and 2 the ASCII halves. All other cases use the HalfHalf text.
            if (c.PuntenSysteem == PuntenSysteem::Zwitsers && nederlands && c.RemisePresentatie == 0)
                t.TekstRemise = o.Bericht(tekst::Woorden::Rem);
            else if (c.PuntenSysteem == PuntenSysteem::Zwitsers && nederlands && c.RemisePresentatie == 2)
                t.TekstRemise = o.Bericht(tekst::Woorden::HalfHalfAscii);
            else
                t.TekstRemise = o.Bericht(tekst::Woorden::HalfHalf);
        }
        t.TekstNulNul = QStringLiteral("0-0");
    } else if (c.PuntenSysteem == PuntenSysteem::Keizer) {
        const double W = c.PuntenWinstKeizer, D = c.PuntenRemiseKeizer, L = c.PuntenVerliesKeizer;
        // Win 3, draw 1, loss 0 is all whole: "3-0". Win 1, draw 0.5, loss 0 takes the "½" form. A
        // win of 1.5 fits neither, so every value gets a decimal: "1.5-0.0".
        const bool geheel = IsGeheel(W) && IsGeheel(D) && IsGeheel(L);
        const bool halven = !geheel && IsGeheel(W) && IsGeheel(L) && IsGeheel(2 * D);
        const QString w = KeizerGetal(W, geheel, halven);
        const QString l = KeizerGetal(L, geheel, halven);
        // W and L are whole in the "½" form; only D carries the half.
        const QString d = KeizerGetal(D, geheel, halven);
        t.TekstWinst = w + QLatin1Char('-') + l;
        t.TekstVerlies = l + QLatin1Char('-') + w;
        // Here both sides get the loss value, which need not be 0.
        t.TekstNulNul = l + QLatin1Char('-') + l;
        t.TekstRemise = c.RemisePresentatieKeizer != 0 ? d + QLatin1Char('-') + d : o.Bericht(tekst::Woorden::Rem);
    }
    const QString regl = QLatin1Char(' ') + o.Bericht(tekst::Woorden::Regl);
    const QString afgebr = QLatin1Char(' ') + o.Bericht(tekst::Woorden::Afgebr);
    // These texts extend the basic ones, so they can be built only after the branches above have
    // filled those in.
    t.TekstWinstReglementair = t.TekstWinst + regl;
    t.TekstRemiseReglementair = t.TekstRemise + regl;
    t.TekstVerliesReglementair = t.TekstVerlies + regl;
    t.TekstNulNulReglementair = t.TekstNulNul + regl;
    t.TekstWinstAfgebroken = t.TekstWinst + afgebr;
    t.TekstRemiseAfgebroken = t.TekstRemise + afgebr;
    t.TekstVerliesAfgebroken = t.TekstVerlies + afgebr;
    return t;
}

int TelAfwRedenen(const LijstOmgeving& o)
{
    const std::vector<AfwReden> redenen = AlleAfwRedenen(o.kern.db, o.kern.sel.HuidigJaar, o.kern.sel.HuidigeGroep);
    // The same limit as in BepaalAantalCijfers keeps rows that are not own absence reasons out of
    // the count.
    return int(std::count_if(redenen.begin(), redenen.end(), [](const AfwReden& r) { return r.RedenNr < TeamBordRedenBasis; }));
}

AantalCijfers BepaalAantalCijfers(const LijstOmgeving& o, int AantalAfwRedenen)
{
    const TGroepgegRij& c = HuidigeCompetitie(o);
    AantalCijfers a;
    // A stored system without a case below ends in the default branch and keeps the initial point
    // decimals and width of AantalCijfers.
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
        // The decimals start at 2 and are narrowed, the strictest test last: 0.25 keeps 2, a draw
        // of 0.5 beside whole values gives 1, and only whole values give 0.
        a.CijfersPunten = 2;
        if (std::all_of(std::begin(waarden), std::end(waarden), [](double v) { return IsGeheel(v * 10); }))
            a.CijfersPunten = 1;
        if (std::all_of(std::begin(waarden), std::end(waarden), [](double v) { return IsGeheel(v); }))
            a.CijfersPunten = 0;
        // Own reasons can only raise 0 to 1, so the table is read only when the competition's
        // values are all whole. One reason worth 0.5 is enough.
        if (a.CijfersPunten == 0 && AantalAfwRedenen > 0) {
            // Only the own reasons: the rows from 10000 up hold Keizer values of federation games.
            for (const AfwReden& r : AlleAfwRedenen(o.kern.db, o.kern.sel.HuidigJaar, o.kern.sel.HuidigeGroep))
                if (r.RedenNr < TeamBordRedenBasis && !IsGeheel(r.Punten)) {
                    a.CijfersPunten = 1;
                    break;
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
    // This has to follow the switch, since both are derived from the point decimals.
    // Sonneborn-Berger gets one more: points with 1 decimal give 2 there.
    a.CijfersWP = a.CijfersPunten;
    a.CijfersSB = a.CijfersPunten + 1;
    return a;
}

} // namespace club
