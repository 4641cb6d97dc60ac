/*
 * Reads the season's books and relations from the database into the plain values the engine
 * computes with, and lays the engine's results out as lists. A statement passes through here
 * twice: a Lees function supplies its accounts, lines or relations, and once the engine has
 * computed the figures a Lijst function formats them. The Lijst functions keep the order of the
 * engine's rows and sort nothing. Each row added to a list, closing and empty rows included, needs
 * its own entry in `sleutels`, so that a row and its key stay at the same position.
 */
#include "overzichten.h"

#include "app/listkit/filenames.h"
#include "finance/tabellen/agenda.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/debiteuren.h"
#include "finance/tabellen/rapporten.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/spelers.h"
#include "platform/nameorder.h"
#include "platform/utils.h"
#include "tekst/financereports.h"
#include "tekst/roundlists.h" // the shared word Totaal

#include <algorithm>

namespace club::financien::rapporten {

namespace {

using listkit::Alignment;

// The separator row's text in an amount column.
const QString Streep = QStringLiteral("----------");

// An amount as the lists show it, right-aligned in 10 characters; empty for nothing.
QString Kolom(const FinancieOmgeving& om, std::optional<db::Currency> bedrag)
{
    // An absent amount gives an empty cell, while an amount of 0 is still passed on to be written.
    // The width is a minimum: rightJustified leaves a longer text whole.
    return bedrag ? om.Bedrag(*bedrag).rightJustified(10) : QString();
}
// The amount of a column of a row that has its amount on one side.
std::optional<db::Currency> Zijde(db::Currency bedrag, bool getoond)
{
    return getoond ? std::optional<db::Currency>(bedrag) : std::nullopt;
}

QString Kop(const QStringList& koppen, int i) { return i < koppen.size() ? koppen[i] : QString(); }

// What every statement shares: its title, the season under it, the text file's first line, the
// headings followed by an empty line, the fixed print layout and the title as the file name.
void Kader(const FinancieOmgeving& om, listkit::ListDescription& d, const LijstWoorden& w, const QString& eersteRegel)
{
    d.title = w.titel;
    d.subtitle = EersteHoofdletter(om.kern.Seizoen());
    d.textHeading = {eersteRegel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.labels = w.labels;
    d.print.kind = listkit::PrintKind::Fixed;
    d.print.headingFactor = 2;
    d.baseFileName = listkit::fileNameWord(w.titel);
}

// The balance and the income statement: the account rows, the profit or loss row (when there is one),
// the separator row and the total row.
Lijst RekeningenOverzicht(const FinancieOmgeving& om, const Overzicht& o, const LijstWoorden& w, const QString& eersteRegel)
{
    Lijst l;
    listkit::ListDescription& d = l.beschrijving;
    d.columns = {{Kop(w.koppen, 0), 13, Alignment::Left, 13},
                 {Kop(w.koppen, 1), 41, Alignment::Left, 40},
                 {Kop(w.koppen, 2), 10, Alignment::Right, 11},
                 {Kop(w.koppen, 3), 10, Alignment::Right, 11}};
    auto r = std::make_shared<listkit::TableRows>();
    const db::Currency nul;
    for (const RekeningRij& k : o.rijen) {
        // Netto leaves one side at 0, so the debit alone decides the column: above 0 it is shown
        // and the credit stays empty, at 0 the credit is shown.
        r->add({QString::number(k.rekening).rightJustified(10), k.omschrijving, Kolom(om, Zijde(k.bedrag.debet, k.bedrag.debet > nul)),
                Kolom(om, Zijde(k.bedrag.credit, k.bedrag.debet == nul))});
        l.sleutels.push_back(k.rekening);
    }
    // Without account rows there are no closing rows either, even though Resultaten reports a
    // profit of 0 for a period without lines.
    if (!o.rijen.empty()) {
        if (o.uitkomst != Uitkomst::Evenwicht) {
            // A profit of 0 has both sides at 0 and so lands in the debit column, where the income
            // statement puts its profits. The balance has no such case, as its difference is at
            // least a cent when there is a profit or loss.
            const bool inDebet = o.verschil.credit == nul;
            r->add({QString(), om.Bericht(o.uitkomst == Uitkomst::Winst ? tekst::Woorden::Winst : tekst::Woorden::Verlies),
                    Kolom(om, Zijde(o.verschil.debet, inDebet)), Kolom(om, Zijde(o.verschil.credit, !inDebet))});
            l.sleutels.push_back(0);
        }
        r->add({QString(), QString(), Streep, Streep});
        r->add({QString(), om.Bericht(tekst::Woorden::Totaal), Kolom(om, o.totaal), Kolom(om, o.totaal)});
        l.sleutels.insert(l.sleutels.end(), 2, 0);
    }
    d.rows = r;
    Kader(om, d, w, eersteRegel);
    return l;
}

} // namespace

Boeken LeesBoeken(const FinancieOmgeving& om)
{
    Boeken b;
    // The qualified name is the type of the rows read from the books; plain Rekening is the
    // engine's type here. A kind code other than Resultaat is read as a balance account, so an
    // account with an unknown code still reaches the balance.
    for (const financien::Rekening& r : Rekeningen(om.kern.db, om.Jaar()))
        b.rekeningen.push_back({r.Rekeningnummer, r.Soort == int(SoortRekening::Resultaat) ? SoortRekening::Resultaat : SoortRekening::Balans,
                                r.Omschrijving, r.Startbedrag});
    const std::vector<Boekingsregel> regels = SeizoenRegels(om.kern.db, om.Jaar());
    b.regels.reserve(regels.size());
    // The fields are filled by position and must follow the order in which Regel declares them;
    // day book, document and relation are all int there, so the compiler would not notice a swap.
    for (const Boekingsregel& g : regels)
        b.regels.push_back({g.Rekeningnummer, g.Invoerdatum, g.Dagboeknummer, g.Boekstuknummer, g.Relatienummer, g.Debet, g.Credit, g.Omschrijving});
    return b;
}

namespace {

std::vector<Regel> Bedragen(const std::vector<Boekingsregel>& regels)
{
    std::vector<Regel> uit;
    uit.reserve(regels.size());
    // Day book and document stay 0 and the description empty, so these lines serve for adding up
    // only; BoekingenPerRekening needs the full lines of LeesBoeken.
    for (const Boekingsregel& g : regels)
        uit.push_back({g.Rekeningnummer, g.Invoerdatum, 0, 0, g.Relatienummer, g.Debet, g.Credit, {}});
    return uit;
}

std::vector<Rekening> LeesRekeningen(const FinancieOmgeving& om)
{
    std::vector<Rekening> uit;
    for (const financien::Rekening& r : Rekeningen(om.kern.db, om.Jaar()))
        uit.push_back({r.Rekeningnummer, r.Soort == int(SoortRekening::Resultaat) ? SoortRekening::Resultaat : SoortRekening::Balans,
                       r.Omschrijving, r.Startbedrag});
    return uit;
}

} // namespace

Boeken LeesBedragen(const FinancieOmgeving& om, bool metDatum)
{
    // The income statement needs `metDatum`: Resultaten leaves out lines without a date, so
    // amounts read without one would give it no rows. Balans does not look at the date.
    return {LeesRekeningen(om), Bedragen(SeizoenBedragen(om.kern.db, om.Jaar(), false, metDatum))};
}

std::vector<Regel> LeesRelatieBedragen(const FinancieOmgeving& om)
{
    // OpenstaandePosten does not look at a line's account, so the limit to the debtors' and
    // creditors' accounts has to come from this read, through its third argument.
    return Bedragen(SeizoenBedragen(om.kern.db, om.Jaar(), true));
}

namespace {

struct Naam {
    QString naam, voornaam, voorvoegsel;
};

// The person's name of member `lid`; nothing when his member or person row is missing.
std::optional<Naam> PersoonVanLid(db::Database& db, int lid)
{
    // The member row holds no name that is used here; it gives the Spelernummer, which finds the
    // person row.
    const std::optional<db::Row> l = ZoekLidRij(db, lid);
    if (!l)
        return std::nullopt;
    const std::optional<db::Row> p = ZoekPersoon(db, l->getInt(u"Spelernummer"));
    if (!p)
        return std::nullopt;
    return Naam{p->getString(u"Naam"), p->getString(u"Voornaam"), p->getString(u"Voorvoegsel")};
}

bool IsLedenDebiteur(const PlanRelatie& r)
{
    return r.SoortRelatie == int(SoortRelatie::Debiteur) && r.SoortDebiteur == int(SoortDebiteur::Lid);
}

} // namespace

std::vector<Relatie> LeesRelaties(const FinancieOmgeving& om)
{
    std::vector<Relatie> uit;
    for (const PlanRelatie& r : PlanRelaties(om.kern.db, om.Jaar())) {
        // Starts from the relation's own name and replaces it as a whole, so that parts of the two
        // names are never mixed.
        Naam n{r.Naam, r.Voornaam, r.Voorvoegsel};
        if (IsLedenDebiteur(r))
            if (const std::optional<Naam> p = PersoonVanLid(om.kern.db, r.Lidnummer))
                n = *p;
        uit.push_back({r.Relatienummer, r.SoortRelatie == int(SoortRelatie::Crediteur) ? SoortRelatie::Crediteur : SoortRelatie::Debiteur,
                       r.SoortDebiteur == int(SoortDebiteur::Lid) ? SoortDebiteur::Lid : SoortDebiteur::Overig, n.naam.trimmed(),
                       VoornaamMetVoorvoegsel(n.voornaam.trimmed(), n.voorvoegsel.trimmed())});
    }
    // Sorting has to wait until the persons' names are filled in, since they decide the place.
    // OpenstaandePosten keeps this order for its rows. The first name compared already has its
    // prefix behind it.
    std::stable_sort(uit.begin(), uit.end(),
                     [](const Relatie& a, const Relatie& b) { return ComparePersons(a.naam, a.voornaam, b.naam, b.voornaam) < 0; });
    return uit;
}

Lijst BalansLijst(const FinancieOmgeving& om, const Overzicht& o, const LijstWoorden& w)
{
    return RekeningenOverzicht(om, o, w, QLatin1Char(' ') + w.titel);
}

Lijst ResultatenLijst(const FinancieOmgeving& om, const Overzicht& o, const LijstWoorden& w, const QString& periode)
{
    Lijst l = RekeningenOverzicht(om, o, w, QLatin1Char(' ') + w.titel + QLatin1Char(' ') + periode);
    l.beschrijving.print.shaded = false; // the income statement prints every row on white
    return l;
}

Lijst OpenPostenLijst(const FinancieOmgeving& om, const OpenPosten& o, const LijstWoorden& w)
{
    Lijst l;
    listkit::ListDescription& d = l.beschrijving;
    d.columns = {{Kop(w.koppen, 0), 30, Alignment::Left, 30},
                 {Kop(w.koppen, 1), 20, Alignment::Left, 20},
                 {Kop(w.koppen, 2), 10, Alignment::Right, 11},
                 {Kop(w.koppen, 3), 10, Alignment::Right, 11}};
    auto r = std::make_shared<listkit::TableRows>();
    const db::Currency nul;
    for (const OpenPost& p : o.rijen) {
        r->add({p.naam, p.voornaam, Kolom(om, Zijde(p.bedrag.debet, p.bedrag.debet > nul)), Kolom(om, Zijde(p.bedrag.credit, p.bedrag.debet == nul))});
        l.sleutels.push_back(p.relatie);
    }
    if (!o.rijen.empty()) {
        r->add({QString(), QString(), Streep, Streep});
        // There is no profit or loss row to level the columns here, so each keeps its own total.
        // One that comes to 0 stays empty: with 300.00 debit and no credit, only the 300.00 is
        // shown.
        r->add({QString(), om.Bericht(tekst::Woorden::Totaal), Kolom(om, Zijde(o.totaalDebet, o.totaalDebet > nul)),
                Kolom(om, Zijde(o.totaalCredit, o.totaalCredit > nul))});
        l.sleutels.insert(l.sleutels.end(), 2, 0);
    }
    d.rows = r;
    Kader(om, d, w, QLatin1Char(' ') + w.titel);
    return l;
}

BoekingNamen LeesBoekingNamen(const FinancieOmgeving& om)
{
    BoekingNamen n;
    for (const financien::Rekening& r : Rekeningen(om.kern.db, om.Jaar()))
        n.rekeningen[r.Rekeningnummer] = r.Omschrijving.trimmed();
    for (const Dagboek& d : Dagboeken(om.kern.db, om.Jaar()))
        n.dagboeken[d.Dagboeknummer] = d.Omschrijving.trimmed();
    // Keyed by day book and document together, because document numbers repeat over the day books.
    n.afschriften = Afschriftnummers(om.kern.db, om.Jaar());
    return n;
}

Lijst BoekingenLijst(const FinancieOmgeving& om, const Boekingen& b, const BoekingNamen& namen, const LijstWoorden& w,
                     const QString& rekeningWoord)
{
    Lijst l;
    listkit::ListDescription& d = l.beschrijving;
    d.columns = {{Kop(w.koppen, 0), 10, Alignment::Left, 11}, {Kop(w.koppen, 1), 20, Alignment::Left, 18},
                 {Kop(w.koppen, 2), 8, Alignment::Right, 8},   {Kop(w.koppen, 3), 9, Alignment::Right, 8},
                 {Kop(w.koppen, 4), 30, Alignment::Left, 30},  {Kop(w.koppen, 5), 10, Alignment::Right, 11},
                 {Kop(w.koppen, 6), 10, Alignment::Right, 11}};
    auto r = std::make_shared<listkit::TableRows>();
    for (const BoekingRij& g : b.rijen) {
        if (g.kop) {
            // This tests for rows, not for earlier account rows: lines without an account come
            // before the first account row, which then gets an empty row above it too.
            if (r->rowCount() > 0) {
                r->add({});
                l.sleutels.push_back(0);
            }
            const auto o = namen.rekeningen.find(g.rekening);
            QString rekening = QString::number(g.rekening);
            if (o != namen.rekeningen.end())
                rekening += QStringLiteral("  ") + o->second;
            // On paper the account's name has the room of the empty columns up to the amounts.
            listkit::PrintCell naam;
            // The four are the columns of day book, document, statement and description; the span
            // starts in the second cell, which holds the account's number and name.
            naam.span = 4;
            r->add({rekeningWoord + QLatin1Char(':'), rekening}, {}, {}, {listkit::PrintCell{}, naam});
            l.sleutels.push_back(g.rekening);
            continue;
        }
        // A day book without a description or a document without a statement number leaves its
        // cell empty; the line itself is still shown.
        const auto dagboek = namen.dagboeken.find(g.dagboek);
        const auto afschrift = namen.afschriften.find({g.dagboek, g.boekstuk});
        r->add({g.datum.isValid() ? FormatDate(g.datum, om.kern.formaat) : QString(),
                dagboek != namen.dagboeken.end() ? dagboek->second : QString(), QString::number(g.boekstuk).rightJustified(5),
                afschrift != namen.afschriften.end() ? QString::number(afschrift->second).rightJustified(5) : QString(), g.omschrijving,
                Kolom(om, g.debet), Kolom(om, g.credit)});
        l.sleutels.push_back(g.rekening);
    }
    if (!b.rijen.empty()) {
        const db::Currency nul;
        r->add({QString(), QString(), QString(), QString(), QString(), Streep, Streep});
        // These totals add up each line's net, so they can be lower than the sum of the column
        // above: a line with 100.00 debit and 30.00 credit shows both amounts but adds only 70.00
        // to the debit total.
        r->add({QString(), QString(), QString(), QString(), om.Bericht(tekst::Woorden::Totaal),
                Kolom(om, Zijde(b.totaalDebet, b.totaalDebet > nul)), Kolom(om, Zijde(b.totaalCredit, b.totaalCredit > nul))});
        l.sleutels.insert(l.sleutels.end(), 2, 0);
    }
    d.rows = r;
    Kader(om, d, w, w.titel);
    return l;
}

} // namespace club::financien::rapporten
