/*
 * Gathers what the print models need from the program and the pairing session, and returns it as
 * input structs that the caller turns into pages. A round is built first, by AfdrukRonde or
 * DatumAfdrukRondes, and then moved into one of the three input builders, which add labels,
 * general settings and page header. The session is only read; column captions and name widths are
 * set on the round's own list data.
 */
#include "afdrukbron.h"
#include "app/lists/paginakop.h"

#include "app/state/programma.h"
#include "app/listkit/listprinter.h"
#include "app/lists/lijstmaten.h"
#include "tekst/pairingprint.h"

namespace club::pairing::afdruk {

namespace {

// The widths of a print do not depend on the screen: the widest rule.
constexpr int PrintSchermBreedte = 1024;

// Name widths are worked out per competition from g.Groep over AlleSpelers, so `g` must already
// hold its list data when this is called.
void ZetBreedtes(Programma& p, LijstGegevens& g, const QString& kolomWit, const QString& kolomZwart)
{
    const NaamBreedtes b = BepaalNaamlengte(LijstOmgeving::Van(p), g.Groep, AlleSpelers, PrintSchermBreedte);
    g.BreedteVoornaam = b.BreedteVoornaam;
    g.BreedteNaam = b.BreedteNaam;
    g.BreedteSpelersnaam = b.BreedteSpelersnaam;
    g.KolomWit = kolomWit;
    g.KolomZwart = kolomZwart;
}

} // namespace

Labels IndelingLabel(const Programma& p, tekst::Plaats plaats)
{
    // `p` is captured by reference, so the labels must not outlive the program object. The
    // language is looked up at each call, not fixed when the labels are made.
    return [&p, plaats](int n) { return p.teksten.LeesQRLabelTekst(p.sel.HuidigeTaal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), n); };
}

Kop AfdrukKop(Programma& p, const Labels& label)
{
    const listkit::PageHeader h = PaginaKop(LijstOmgeving::Van(p));
    Kop k;
    k.clubnaam = h.clubName;
    k.datum = h.date;
    k.logo = h.logo;
    // Without labels the captions for page and date stay empty; KaartenInvoerVan uses this by
    // passing {}.
    if (label) {
        k.blad = label(1);
        k.datumWoord = label(2);
    }
    return k;
}

Ronde AfdrukRonde(Programma& p, const IndelingSessie& s, const QString& kolomWit, const QString& kolomZwart)
{
    Ronde r;
    r.g = s.Lijstgegevens();
    ZetBreedtes(p, r.g, kolomWit, kolomZwart);
    r.groep = s.Competitie();
    r.regels = s.Lijnen().regels;
    return r;
}

// Works in two steps: the stored rounds of the other competitions are read together, then the
// result is put in the order of `gekozen`. With own competition 2, chosen {3, 2, 1} and no stored
// round for 1, the result is 3, 2.
std::vector<Ronde> DatumAfdrukRondes(Programma& p, const IndelingSessie& s, const std::vector<int>& gekozen,
                                     const QString& kolomWit, const QString& kolomZwart)
{
    const int eigen = s.Lijstgegevens().Groep;
    std::vector<int> anderen;
    for (int g : gekozen)
        if (g != eigen)
            anderen.push_back(g);
    const auto opgeslagen = s.LeesDatumRondes(anderen);
    std::vector<Ronde> uit;
    for (int g : gekozen) {
        // The session's own round comes from memory, so changes not yet stored are printed as
        // well.
        if (g == eigen) {
            uit.push_back(AfdrukRonde(p, s, kolomWit, kolomZwart));
            continue;
        }
        for (const auto& [gegevens, blok] : opgeslagen) {
            if (gegevens.Groep != g)
                continue;
            Ronde r;
            r.g = gegevens;
            ZetBreedtes(p, r.g, kolomWit, kolomZwart);
            // Guards the index into Gegevens; outside 1..MaxGroepen r.groep keeps its default.
            if (g >= 1 && g <= TCompetitiegeg::MaxGroepen)
                r.groep = p.Competitiegegevens.Gegevens[g];
            r.regels = blok.regels;
            uit.push_back(std::move(r));
        }
    }
    return uit;
}

IndelingAfdrukInvoer IndelingInvoer(Programma& p, std::vector<Ronde> rondes, QDate datum)
{
    IndelingAfdrukInvoer in;
    in.rondes = std::move(rondes);
    in.datum = datum;
    in.label = IndelingLabel(p, tekst::IndelingAfdruk::plaats);
    in.a = p.AlgemeneGegevens;
    // in.label has to be filled before this, since AfdrukKop takes its two captions from it.
    in.kop = AfdrukKop(p, in.label);
    return in;
}

KaartenInvoer KaartenInvoerVan(Programma& p, Ronde ronde)
{
    KaartenInvoer in;
    in.ronde = std::move(ronde);
    in.label = IndelingLabel(p, tekst::IndelingKaarten::plaats);
    in.a = p.AlgemeneGegevens;
    in.kop = AfdrukKop(p, {});
    return in;
}

FormulierenInvoer FormulierenInvoerVan(Programma& p, Ronde ronde)
{
    FormulierenInvoer in;
    in.ronde = std::move(ronde);
    in.clubnaam = p.Clubgegevens.Clubnaam;
    in.label = IndelingLabel(p, tekst::IndelingFormulieren::plaats);
    in.a = p.AlgemeneGegevens;
    in.kop = AfdrukKop(p, in.label);
    return in;
}

} // namespace club::pairing::afdruk
