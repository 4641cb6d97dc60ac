// The columns of the configurable lists from their stored layouts.
#include "lijstkolommen.h"
#include "app/records/competitiecodes.h"
#include "tekst/listwords.h"
#include "app/texts/teksttabellen.h"
#include "seasons/tabellen/afwreden.h"

#include "lijstitems.h"

#include <algorithm>

namespace club {

bool LijstIdentiteit::Bekend() const
{
    // Both the menu and the dialog number must fit: 4 is a list under main menu 3 but not under 2.
    // A default-constructed identity has zeros and so is unknown. Menu, SubMenu and Prog are not
    // looked at.
    return (HoofdMenu == 2 && LijstNummer >= 1 && LijstNummer <= 3)
        || (HoofdMenu == 3 && LijstNummer >= 1 && LijstNummer <= 4);
}

namespace {

// The pixel width of a column of `ascii` characters in a font of `fontSize` points on a screen of
// `dpi` pixels per inch: nine tenths of an em per character and one em of margin.
int KolomBreedte(int ascii, int fontSize, int dpi)
{
    // The characters and the margin are rounded separately, so the two halves may each round. With
    // 10 characters, 10 points and 96 dpi this is 90 + 10 = 100 pixels; a stored length of 0 still
    // leaves the margin of 10.
    const qint64 w = RoundHalfEven(double(ascii) * 0.9 * fontSize * dpi / 96.0) + RoundHalfEven(double(dpi) * fontSize / 96.0);
    // A stored length below 0 can make the sum negative, and a huge one could exceed an int, so
    // the value is clamped before it is narrowed.
    return int(std::clamp<qint64>(w, 0, 1 << 20));
}

} // namespace

LijstKolommen VulListViewColumns(const LijstOmgeving& o, const LijstIdentiteit& lijst, int AantalAfwRedenen,
                                 const AantalCijfers& cijfers, int FontSize, int Dpi)
{
    LijstKolommen k;
    k.Lijst = lijst;
    k.Cijfers = cijfers;
    // The result still carries the list and the default decimals, but has no columns and a total
    // width of 0.
    if (!lijst.Bekend())
        return k;

    const TGroepgegRij& comp = HuidigeCompetitie(o);
    // Main menu 3 is tested as well, because the name columns of a person list keep their own
    // heading even while a team competition is the current one.
    const bool teamKoppen = lijst.HoofdMenu == 3 && IsTeamCompetitie(comp);
    // The headings of the list's place, read together once rather than a query per column.
    const TekstTabel teksten = o.kern.teksten.Onthoudend();

    for (const teksttabellen::ItemRij& r :
         teksttabellen::KolomItems(o.kern.db, {lijst.HoofdMenu, lijst.Menu, lijst.SubMenu, lijst.Prog})) {
        const int n = r.ItemNr;
        if (n > lijstitem::LaatsteAfwReden || (lijstitem::IsAfwRedenItem(n) && AantalAfwRedenen == 0))
            continue;
        QString kop = teksten.LeesItemInLijstTekst(o.kern.sel.HuidigeTaal, lijst.HoofdMenu, lijst.Menu, lijst.SubMenu,
                                                      lijst.Prog, n);
        // A heading text in the layout wins; the reasons table is read only when that text is
        // empty. Item 203, for instance, looks up reason 3 of the current year and group.
        if (kop.isEmpty() && lijstitem::IsAfwRedenItem(n)) {
            const std::optional<AfwReden> reden =
                ZoekAfwReden(o.kern.db, o.kern.sel.HuidigJaar, o.kern.sel.HuidigeGroep, n - lijstitem::AfwRedenOffset);
            if (!reden)
                continue;
            kop = reden->Omschrijving;
        }
        // This comes after the lookup, so the team or player word replaces whatever heading was
        // stored for these two items.
        if (teamKoppen && (n == lijstitem::Naam || n == lijstitem::VolledigeNaam))
            kop = o.Bericht(o.rangschikking == Rangschikking::TeamSpelers ? tekst::Woorden::Naam : tekst::Woorden::Team);

        LijstItemRec c;
        c.VolgNr = n;
        c.ItemTekst = kop;
        c.AsciiLengte = r.AsciiLengte;
        c.AantalCijfersAchterKomma = r.AantalCijfersAchterKomma;
        c.Uitlijnen = r.Uitlijnen;
        // The stored number is one higher than the decimals, so that 0 can mean "use the default":
        // 1 gives no decimals and 3 gives two, for all four kinds of value alike.
        if (c.AantalCijfersAchterKomma > 0) {
            const int d = c.AantalCijfersAchterKomma - 1;
            c.Aantalcijfers = c.AantalcijfersPerc = c.AantalcijfersWP = c.AantalcijfersSB = d;
        } else {
            c.Aantalcijfers = cijfers.CijfersPunten;
            c.AantalcijfersPerc = cijfers.CijfersPerc;
            c.AantalcijfersWP = cijfers.CijfersWP;
            c.AantalcijfersSB = cijfers.CijfersSB;
        }
        c.Breedte = KolomBreedte(c.AsciiLengte, FontSize, Dpi);
        // The running total must grow with each column that is kept, since LijstViewBreedte relies
        // on it. Items skipped above add nothing.
        k.LijstBreedte += c.Breedte;
        k.Kolommen.push_back(std::move(c));
    }
    return k;
}

std::vector<KolomKop> KolomKoppen(const LijstKolommen& kolommen)
{
    std::vector<KolomKop> koppen;
    koppen.reserve(kolommen.Kolommen.size());
    for (const LijstItemRec& c : kolommen.Kolommen) {
        KolomKop k;
        k.Tekst = c.ItemTekst;
        k.Breedte = c.Breedte;
        // Any stored value other than 1 or 2 falls through to left.
        k.Uitlijning = c.Uitlijnen == 1 ? Qt::AlignHCenter : c.Uitlijnen == 2 ? Qt::AlignRight : Qt::AlignLeft;
        k.VolgNr = c.VolgNr;
        koppen.push_back(k);
    }
    return koppen;
}

int LijstViewBreedte(const LijstKolommen& kolommen, int SchermBreedte, int ScrollBarBreedte)
{
    // With columns of 600 and a scroll bar of 17, a screen of 1024 gives min(999, 621) = 621,
    // while a screen of 640 gives 615.
    return std::min(SchermBreedte - 25, kolommen.LijstBreedte + ScrollBarBreedte + 4);
}

QString KolomnamenSpelers(int ItemNr)
{
    // The lookup goes through the table that also writes the cells, so a new person item needs no
    // change here.
    const LijstItem* item = ZoekItem(PersoonItems(), ItemNr);
    return item ? item->Sorteerveld() : QStringLiteral("Naam");
}

} // namespace club
