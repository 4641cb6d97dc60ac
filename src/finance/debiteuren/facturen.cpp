/*
 * Gathers the chosen sales documents of debtors and lays them out as A4 pages of text and rules.
 * Afdrukken is the step that reads relations, persons and booking lines; it gives sorted records,
 * and the three document functions work from those records and the texts handed to them, without
 * the database. All drawing goes through Band, which turns millimetres from a band's corner into
 * layout pixels on one page. The invoice flows over as many pages as its lines need, while the two
 * payment forms use fixed positions and share Giro for the fields of the printed form.
 */
#include "facturen.h"

#include "finance/tabellen/boeken.h"
#include "finance/woorden/financiecodes.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/spelers.h"
#include "platform/nameorder.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace club::debiteuren {

using namespace financien;
using listkit::PrintElement;
using listkit::PrintFont;

namespace {

// A layout pixel is a tenth of a millimetre.
constexpr int Dpi = 254;
// Rounds to the nearest tenth of a millimetre: 5.29 mm gives 53 pixels. Every position and size is
// rounded by itself, after the band's corner is added, so errors do not pile up down the page.
int Px(double mm) { return int(std::lround(mm * 10)); }
// Pixels of 1/96 inch, as the forms' spacing is given, in millimetres.
double Mm96(double pixels) { return pixels * 25.4 / 96.0; }

// Bits that Band::Tekst joins with | into one element's flags, so no two of them may share a bit.
constexpr int Links = 0x0001, Rechts = 0x0002, Boven = 0x0020, EenRegel = 0x0100, Woordafbreking = 0x1000;

PrintFont Font(const char* naam, int punten, bool vet = false)
{
    return PrintFont{QString::fromLatin1(naam), punten, vet ? 1 : 0};
}

// Places the texts of one page, each at its left and top in millimetres from the band's corner.
struct Band {
    // Refers into the document's list of pages: make a Band after its page is added and drop it
    // before the next one is, as a growing list may move its pages.
    listkit::PrintPage& pagina;
    double links, boven; // the band's corner on the paper

    // A width of 0 means up to 190 mm from the band's left, so a text at x 16.9 gets 173.1 mm. A
    // height of 0 means a single line; a given height also turns on word wrapping, which the free
    // texts need.
    void Tekst(double x, double y, const QString& tekst, const PrintFont& font, double breedte = 0, bool rechts = false,
               double hoogte = 0)
    {
        PrintElement e;
        e.kind = PrintElement::Kind::Text;
        // One line is 1.25 times the font size: 10 points is 3.53 mm, so the box becomes 4.41 mm
        // or 44 pixels high.
        const double regel = hoogte > 0 ? hoogte : font.points * 25.4 / 72.0 * 1.25;
        const double b = breedte > 0 ? breedte : 190.0 - x;
        e.box = QRect(Px(links + x), Px(boven + y), Px(b), Px(regel));
        e.text = tekst;
        e.font = font;
        e.flags = (rechts ? Rechts : Links) | Boven | (hoogte > 0 ? Woordafbreking : EenRegel);
        pagina.elements.push_back(e);
    }
    void Lijn(double x, double y, double breedte, double dikte)
    {
        PrintElement e;
        e.kind = PrintElement::Kind::Fill;
        // A rule is a filled box, kept at least one pixel high so that a very thin one does not
        // round away to nothing.
        e.box = QRect(Px(links + x), Px(boven + y), Px(breedte), std::max(1, Px(dikte)));
        pagina.elements.push_back(e);
    }
};

// setA4 has to come first: the usable size is then overwritten with the paper size and the margins
// with 0. With margins left in, every field would shift against the boxes of the printed form.
listkit::PrintDocument NieuwDocument(const QString& titel)
{
    listkit::PrintDocument d;
    listkit::setA4(d, listkit::Orientation::Portrait, Dpi);
    // Placed from the paper's corner: the forms keep their own margins.
    d.usableWidth = d.paperWidth;
    d.usableHeight = d.paperHeight;
    d.margin = 0;
    d.marginMm = 0;
    d.title = titel;
    return d;
}

// Writes an amount with two decimals and no thousands separator. Units are ten-thousandths,
// rounded to cents with halves away from zero: 12350 units gives 1.24 and -12350 gives -1.24.
QString Bedrag(db::Currency c, QChar decimaal)
{
    const qint64 centen = c.units >= 0 ? (c.units + 50) / 100 : -((-c.units + 50) / 100);
    const qint64 a = centen < 0 ? -centen : centen;
    // The sign is written apart from the digits, because -0.05 has 0 whole units and would lose
    // its minus. An amount that rounds to 0 cents gets no minus.
    return (centen < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + decimaal
         + QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
}

// The description on an acceptgiro form: a member's "Contributie 2024-2025"; an other debtor's the
// document's, else text 1 and the season.
QString GiroOmschrijving(const Afdruk& a, const Formulierteksten& t)
{
    if (a.lid)
        return t.Tekst(2) + QLatin1Char(' ') + t.seizoen;
    // The conditional binds looser than +, so the season is added to the fallback text only, not
    // to the document's own description.
    return !a.omschrijving.isEmpty() ? a.omschrijving : t.Tekst(1) + QLatin1Char(' ') + t.seizoen;
}

// The acceptgiro form's fields from the band's top: description, amount twice, the payer.
void Giro(Band& b, const Afdruk& a, const Formulierteksten& t, int letterGrootte, double description, double bedrag, double kwitantie,
          double betaler)
{
    // Without an amount, or with one that is not positive, both parts are empty and the form
    // prints with blank amount boxes. An amount of 1234500 units gives "123" and "45".
    const auto [geheel, centen] = a.bedrag ? BedragDelen(*a.bedrag) : std::pair<QString, QString>{};
    b.Tekst(95.2, description, GiroOmschrijving(a, t), Font("Arial", letterGrootte));
    b.Tekst(51.3, bedrag, geheel, Font("Courier New", 12, true));
    b.Tekst(73.8, bedrag, centen, Font("Courier New", 12, true));
    // Right-aligned in 12.2 mm, so that whole amounts of any length end at the same place, just
    // before the cents at 16.4.
    b.Tekst(0.0, kwitantie, geheel, Font("Courier New", 10, true), 12.2, true);
    b.Tekst(16.4, kwitantie, centen, Font("Courier New", 10, true));
    b.Tekst(42.9, betaler, a.naamregel, Font("Arial", 10, true));
    b.Tekst(42.9, betaler + 5.8, a.adres, Font("Arial", 10, true));
    b.Tekst(42.9, betaler + 12.2, a.postcodePlaats, Font("Arial", 10, true));
}

} // namespace

// A member "J.P.", "van", "Dijk" gives "J.P. van Dijk"; an other debtor with first name "Jan"
// gives "J. van Dijk", his initials being ignored. An other debtor without a first name returns
// early with the bare name, without the prefix.
QString Naamregel(const QString& naam, const QString& voornaam, const QString& voorvoegsel, const QString& voorletters, bool lid)
{
    QString t;
    if (lid && !voorletters.isEmpty())
        t = voorletters + QLatin1Char(' ');
    else if (!voornaam.isEmpty())
        t = voornaam.left(1) + QStringLiteral(". ");
    else if (!lid)
        return naam;
    // A member without initials and first name arrives here with an empty start, so his line is
    // the prefix and the name.
    if (!voorvoegsel.isEmpty())
        t += voorvoegsel + QLatin1Char(' ');
    return t + naam;
}

// Builds one record per choice that still holds, keeps it beside its sort names, sorts, and then
// strips those names off again. Choices that no longer match anything are passed over silently, so
// the result may be shorter than keuzes.
std::vector<Afdruk> Afdrukken(const FinancieOmgeving& om, const std::vector<std::pair<int, Boekstukkeuze>>& keuzes)
{
    db::Database& db = om.kern.db;
    const std::optional<int> verkoop = Verkoopdagboek(om);
    // Each form with the surname and first name it is sorted by.
    std::vector<std::tuple<QString, QString, Afdruk>> uit;
    if (!verkoop)
        return {};
    for (const auto& [relatie, keuze] : keuzes) {
        const std::optional<Relatiegegevens> r = LeesRelatiegegevens(db, relatie);
        if (!r || keuze.dagboek != *verkoop)
            continue;
        // Looks for the chosen document among the relation's control lines in the sales day book.
        // The line is copied into the optional, since the list it comes from is gone once the loop
        // ends.
        const std::optional<Boekingsregel> tegen = [&]() -> std::optional<Boekingsregel> {
            for (const Boekingsregel& b : TegenregelsVanRelatie(db, om.Jaar(), *verkoop, relatie))
                if (b.Boekstuknummer == keuze.boekstuk)
                    return b;
            return std::nullopt;
        }();
        if (!tegen)
            continue;
        Afdruk a;
        a.relatie = relatie;
        a.boekstuk = keuze;
        a.lid = r->SoortRelatie == int(SoortRelatie::Debiteur) && r->SoortDebiteur == int(SoortDebiteur::Lid);
        QString naam = r->Naam, voornaam = r->Voornaam;
        if (a.lid) {
            // A member's name and address come from his person, not from the relation. When the
            // member or the person is missing, the name line and address stay empty and the
            // relation's own name is left for sorting.
            const std::optional<db::Row> l = ZoekLidRij(db, r->Lidnummer);
            const std::optional<db::Row> p = l ? ZoekPersoon(db, l->getInt(u"Spelernummer")) : std::nullopt;
            if (p) {
                a.naamregel = Naamregel(p->getString(u"Naam"), p->getString(u"Voornaam"), p->getString(u"Voorvoegsel"),
                                        p->getString(u"VoorLetters"), true);
                a.adres = p->getString(u"Adres");
                a.postcodePlaats = p->getString(u"Postcode") + QStringLiteral("  ") + p->getString(u"Plaats");
                // Sorting follows the name that is printed, so the person's name replaces the one
                // the relation kept.
                naam = p->getString(u"Naam");
                voornaam = p->getString(u"Voornaam");
            }
        } else {
            a.naamregel = Naamregel(r->Naam, r->Voornaam, r->Voorvoegsel, r->VoorLetters, false);
            a.adres = r->Adres;
            a.postcodePlaats = r->Postcode + QStringLiteral("  ") + r->Plaats;
        }
        a.omschrijving = tegen->Omschrijving;
        // The control line and the other lines carry opposite signs: 100.00 debit here is an
        // amount due of 100.00, and a line of 110.00 credit with a discount of 10.00 debit prints
        // as 110.00 and -10.00, which add up to it.
        a.bedrag = db::Currency::fromUnits(tegen->Debet.units - tegen->Credit.units);
        for (const Boekingsregel& b : Boekstukregels(db, om.Jaar(), keuze.dagboek, keuze.boekstuk))
            a.regels.push_back({b.Omschrijving, db::Currency::fromUnits(b.Credit.units - b.Debet.units)});
        uit.emplace_back(naam, voornaam, std::move(a));
    }
    // Stable, so relations with equal names stay in the order in which they were chosen.
    std::stable_sort(uit.begin(), uit.end(), [](const auto& x, const auto& y) {
        return ComparePersons(std::get<0>(x), std::get<1>(x), std::get<0>(y), std::get<1>(y)) < 0;
    });
    std::vector<Afdruk> afdrukken;
    for (auto& [naam, voornaam, a] : uit)
        afdrukken.push_back(std::move(a));
    return afdrukken;
}

std::pair<QString, QString> BedragDelen(db::Currency bedrag)
{
    // Nothing to pay gives two empty strings rather than zeros. A positive amount below one cent
    // still gives "0" and "00", and 5 cents is padded to "05".
    if (bedrag.units <= 0)
        return {};
    const qint64 centen = bedrag.units / 100; // the ten-thousandths below a cent are cut off
    return {QString::number(centen / 100), QString::number(centen % 100).rightJustified(2, QLatin1Char('0'))};
}

double VrijeTekstHoogte(const QStringList& tekst, int letterGrootte)
{
    // The index of the first empty pair is the number of lines before it. Four lines at size 10
    // give 4 * 16 = 64 pixels, or 16.93 mm. A text of fewer than two lines has no pair and gets
    // the fixed height.
    for (int i = 0; i + 1 < tekst.size(); ++i)
        if (tekst[i].isEmpty() && tekst[i + 1].isEmpty())
            return Mm96(i * 1.6 * letterGrootte);
    return 27.8;
}

// The sales account comes first, the bank/giro account second. A missing day book gives an empty
// string; FactuurDocument leaves out its payment lines when the sales account is empty.
std::pair<QString, QString> Bankrekeningen(const FinancieOmgeving& om)
{
    const std::optional<Dagboek> v = DagboekVanSoort(om.kern.db, om.Jaar(), int(SoortDagboek::Verkoop));
    const std::optional<Dagboek> b = DagboekVanSoort(om.kern.db, om.Jaar(), int(SoortDagboek::BankGiro));
    return {v ? v->IBAN.trimmed() : QString(), b ? b->IBAN.trimmed() : QString()};
}

listkit::PrintDocument FactuurDocument(const std::vector<Afdruk>& afdrukken, const Formulierbron& bron, const Formulierteksten& t)
{
    listkit::PrintDocument d = NieuwDocument(t.Tekst(3));
    // A stored size of 0 or less becomes 1, since the line heights below are calculated from it.
    const int lg = std::max(1, bron.algemeen.LetterGrootte);
    const PrintFont rapport = Font("Verdana", lg);
    // Everything under the free text moves with its height. At size 10 and 27.8 mm of text the
    // column headings stand at 144.25 mm and the heading band is 151.30 mm high, which leaves room
    // for the rule below the headings.
    const double tekstHoogte = VrijeTekstHoogte(bron.algemeen.AcceptGiroTekst, lg);
    const double kopHoogte = lg * 25.4 / 72.0 * 1.25;
    const double koppenTop = 113.8 + tekstHoogte + Mm96(10);
    const double bandHoogte = 113.8 + tekstHoogte + kopHoogte + Mm96(20);
    // The date and the numbers stand 20 pixels after the room of the longest of their captions.
    const double waardeLinks = 108.5 + 31.0 + Mm96(20);
    constexpr double regelHoogte = 7.4, voetHoogte = 42.1, onder = 287.0;
    for (const Afdruk& a : afdrukken) {
        // Counts on over the pages of one invoice, and the loop tests it only after a page is
        // made: an invoice without lines still gets its one page with heading and total.
        size_t regel = 0;
        bool eerste = true;
        do {
            d.pages.emplace_back();
            listkit::PrintPage& p = d.pages.back();
            double y = 10.0;
            if (eerste) {
                Band m{p, 10.0, 10.0};
                m.Tekst(16.9, 24.9, bron.club.Clubnaam, rapport);
                m.Tekst(16.9, 30.2, bron.club.Adres, rapport);
                m.Tekst(16.9, 35.5, bron.club.Postcode + QStringLiteral("  ") + bron.club.Plaats, rapport);
                m.Tekst(108.5, 8.7, t.Tekst(1), rapport);
                m.Tekst(waardeLinks, 8.7, t.datum, rapport);
                m.Tekst(108.5, 14.0, t.Tekst(2), rapport);
                m.Tekst(waardeLinks, 14.0, QString::number(a.relatie), rapport);
                m.Tekst(108.5, 19.3, t.Tekst(9), rapport);
                m.Tekst(waardeLinks, 19.3, QString::number(a.boekstuk.boekstuk), rapport);
                m.Tekst(108.5, 53.7, a.naamregel, rapport, 76.5);
                m.Tekst(108.5, 59.0, a.adres, rapport, 76.5);
                m.Tekst(108.5, 64.3, a.postcodePlaats, rapport, 76.5);
                m.Tekst(16.9, 101.6, t.Tekst(3), Font("Verdana", 16, true));
                m.Tekst(16.9, 113.8, bron.algemeen.AcceptGiroTekst.join(QLatin1Char('\n')), rapport, 146.1, false, tekstHoogte);
                m.Tekst(16.9, koppenTop, t.Tekst(4), rapport, 68.5);
                m.Tekst(142.1, koppenTop, t.Tekst(5), rapport, 21.2, true);
                m.Lijn(0, koppenTop + kopHoogte + Mm96(5), 190, 0.5);
                y += bandHoogte;
                eerste = false;
            }
            // A line is placed only if it ends above the footer at 244.9 mm. With the 151.30 mm
            // heading band the first page starts at 161.30 and holds 11 lines; a following page
            // starts at 10 and holds 31. If the heading leaves no room, the lines simply begin on
            // the next page.
            for (; regel < a.regels.size() && y + regelHoogte <= onder - voetHoogte; ++regel, y += regelHoogte) {
                Band r{p, 10.0, y};
                r.Tekst(16.9, 0.8, a.regels[regel].omschrijving, rapport, 68.5);
                r.Tekst(137.3, 0.8, Bedrag(a.regels[regel].bedrag, bron.decimaal), rapport, 25.7, true);
            }
            // The footer has a fixed place on every page of the invoice, and each time shows the
            // total of the whole document, not of that page.
            Band v{p, 10.0, onder - voetHoogte};
            v.Lijn(0, 1.6, 190, 0.5);
            v.Tekst(88.9, 3.7, t.Tekst(6), Font("Verdana", 12, true));
            v.Tekst(135.5, 3.7, a.bedrag ? Bedrag(*a.bedrag, bron.decimaal) : QString(), Font("Verdana", 12, true), 27.5, true);
            if (!bron.ibanVerkoop.isEmpty()) {
                v.Tekst(4.8, 25.9, t.Tekst(7), Font("Verdana", 10));
                v.Tekst(4.8, 31.2, t.Tekst(8), Font("Verdana", 10), 21.2);
                v.Tekst(28.6, 31.2, bron.ibanVerkoop, Font("Verdana", 10));
            }
        } while (regel < a.regels.size());
    }
    return d;
}

listkit::PrintDocument AcceptgiroDocument(const std::vector<Afdruk>& afdrukken, const Formulierbron& bron, const Formulierteksten& t)
{
    listkit::PrintDocument d = NieuwDocument(t.Tekst(2));
    const double boven = bron.algemeen.AantalMMBovenmargeAccept, links = bron.algemeen.AantalMMLinkermargeAccept;
    // A form is 52.9 mm high and 48.9 mm of paper follows it: three on a sheet.
    constexpr double Formulier = 52.9, Tussen = 48.9;
    for (size_t i = 0; i < afdrukken.size(); ++i) {
        if (i % 3 == 0)
            d.pages.emplace_back();
        // The corner for each of the three places is 101.8 mm below the one before: 0, 101.8 and
        // 203.6 mm under the top margin. The fourth form starts a new page.
        Band b{d.pages.back(), links, boven + double(i % 3) * (Formulier + Tussen)};
        Giro(b, afdrukken[i], t, std::max(1, bron.algemeen.LetterGrootte), 0.0, 7.9, 20.6, 34.9);
    }
    return d;
}

listkit::PrintDocument CombiDocument(const std::vector<Afdruk>& afdrukken, const Formulierbron& bron, const Formulierteksten& t)
{
    listkit::PrintDocument d = NieuwDocument(t.Tekst(2));
    const int lg = std::max(1, bron.algemeen.LetterGrootte);
    const PrintFont band = Font("Arial", lg);
    for (const Afdruk& a : afdrukken) {
        d.pages.emplace_back();
        Band b{d.pages.back(), double(bron.algemeen.AantalMMLinkermargeAccept), double(bron.algemeen.AantalMMBovenmargeAccept)};
        b.Tekst(16.9, 36.0, a.naamregel, band, 76.5);
        b.Tekst(16.9, 40.2, a.adres, band, 76.5);
        b.Tekst(16.9, 44.5, a.postcodePlaats, band, 76.5);
        b.Tekst(16.9, 75.1, bron.club.Plaats + QStringLiteral(" , ") + t.datum, band);
        // The letter has room from 90.0 to 180.2 mm and wraps within it, so it ends above the form
        // that begins at 190.8.
        b.Tekst(16.9, 90.0, bron.algemeen.AcceptGiroTekst.join(QLatin1Char('\n')), band, 163.2, false, 90.2);
        // These positions are measured from the top of the page and are spaced differently from
        // those on the loose form: the amount stands 8.2 mm below the description here, 7.9 mm
        // there. Adjust each call on its own.
        Giro(b, a, t, lg, 190.8, 199.0, 213.3, 225.7);
        b.Tekst(4.8, 247.4, bron.ibanBank, Font("Arial", 8));
        b.Tekst(0.0, 252.7, bron.club.ClubnaamKort, Font("Arial", 8));
        b.Tekst(45.0, 246.9, bron.ibanBank, Font("Courier New", 11, true));
        b.Tekst(45.0, 251.9, bron.club.Clubnaam, Font("Courier New", 11, true));
    }
    return d;
}

} // namespace club::debiteuren
