/*
 * Loads the column layout of one configurable list into memory, applies the editor's rules to each
 * change and stores the result. Lees puts the ticked columns first and the other items after them;
 * the editing methods then address an item by its row, check that row, and change only memory and
 * the changed mark. Schrijf derives the stored order from the order in memory, so Lees must come
 * first. The session at the end wraps reading and writing so that a database failure becomes a
 * message and false, and it clears the mark after a successful save.
 */
#include "lijstindeling.h"
#include "lijstitems.h"
#include "app/records/competitiecodes.h"
#include "app/texts/teksttabellen.h"
#include "seasons/tabellen/afwreden.h"
#include "platform/nameorder.h"

#include <algorithm>
#include <map>

namespace club {

namespace {

// The values go in by position, so their order must stay that of LijstSleutel's fields.
teksttabellen::LijstSleutel sleutelVan(const LijstCoordinaten& l)
{
    return {l.HoofdMenu, l.Menu, l.SubMenu, l.Prog};
}

// Copies a stored row without its heading, which sits in another table and is looked up by Lees
// once the items are complete.
ItemRecord itemVan(const teksttabellen::ItemRij& r)
{
    ItemRecord it;
    it.ItemNr = r.ItemNr;
    it.VolgNrInLijst = r.VolgNrInLijst;
    it.Uitlijnen = r.Uitlijnen;
    it.AsciiLengte = r.AsciiLengte;
    it.AantalCijfersAchterKomma = r.AantalCijfersAchterKomma;
    it.CijfersAchterKomma = r.CijfersAchterKomma;
    it.InLijst = r.InLijst;
    it.Verplicht = r.Verplicht;
    it.Naam = r.Naam;
    // The tick starts equal to the stored value; ZetVinkje later compares the two.
    it.Aangevinkt = it.InLijst;
    return it;
}

} // namespace

// The key order comes from the query, and the filter below only drops entries. For HoofdMenu 3
// with SoortRanglijst 2, of the entries with Menu 2 and Submenu 1 only the one with Prog 2 stays.
std::vector<LijstRecord> LeesLijstRecords(const Omgeving& kern, int HoofdMenu, int SoortRanglijst)
{
    std::vector<LijstRecord> lijsten;
    for (const teksttabellen::LijstSleutel& s : teksttabellen::LijstenVanHoofdmenu(kern.db, HoofdMenu)) {
        LijstRecord l;
        l.Menu = s.Menu;
        l.Submenu = s.Submenu;
        l.Prog = s.Prog;
        const LijstCoordinaten c{HoofdMenu, l.Menu, l.Submenu, l.Prog};
        // One layout of the standings list is offered: that of the competition's kind. The layout
        // of the unknown kind (Prog 0) is no list of its own.
        if (c.IsRanglijst() ? l.Prog != SoortRanglijst : l.Prog != 0)
            continue;
        l.Naam = kern.teksten.LeesLijstTekst(kern.sel.HuidigeTaal, HoofdMenu, l.Menu, l.Submenu, l.Prog, 1);
        lijsten.push_back(std::move(l));
    }
    return lijsten;
}

// On failure `breedte` keeps its value, which ZetDecimalen relies on for its fallback. " 12 "
// gives 12; "12a", an empty text or a number too large for an int gives false.
bool LeesBreedte(const QString& tekst, int& breedte)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok, 10);
    if (ok)
        breedte = n;
    return ok;
}

// The new items are gathered in a local vector and moved into items_ as the last step. If a query
// throws on the way, items_ stays empty and Schrijf then does nothing, so the items of the
// previous list can't be written under the key of the new one.
void LijstIndeling::Lees(db::Database& db, const TekstTabel& teksten, const LijstCoordinaten& lijst,
                         const IndelingContext& context)
{
    lijst_ = lijst;
    context_ = context;
    items_.clear();
    gewijzigd_ = false;

    const teksttabellen::LijstSleutel sleutel = sleutelVan(lijst);

    // Own absence reasons are columns only in competitions that count them (not Beunder).
    int aantalRedenen = 0;
    if (context.PuntenSysteem < int(PuntenSysteem::Beunder))
        for (const AfwReden& r : AlleAfwRedenen(db, context.Jaar, context.Groep))
            aantalRedenen += r.RedenNr < TeamBordRedenBasis;

    // The reason's number is the item number minus AfwRedenOffset. False means the reason no
    // longer exists, and `naam` is then untouched.
    auto redenNaam = [&](int itemNr, QString& naam) {
        const auto r = ZoekAfwReden(db, context.Jaar, context.Groep, itemNr - lijstitem::AfwRedenOffset);
        if (!r)
            return false;
        naam = r->Omschrijving;
        return true;
    };

    std::vector<ItemRecord> nieuw;
    for (const teksttabellen::ItemRij& r : teksttabellen::ItemsInLijst(db, sleutel)) {
        ItemRecord it = itemVan(r);
        if (it.ItemNr > lijstitem::AfwRedenOffset) {
            // The count is tested first, so without own reasons no reason is looked up at all.
            if (aantalRedenen == 0 || !redenNaam(it.ItemNr, it.Naam))
                continue;
        } else {
            it.Naam = teksten.LeesLijstItemTekst(context.Taal, 0, 1, 0, 0, it.ItemNr);
        }
        nieuw.push_back(std::move(it));
    }
    {
        // The remaining items sorted on their names; an ordinary item without a name and an absence
        // reason that no longer exists are not offered.
        std::vector<ItemRecord> rest;
        for (const teksttabellen::ItemRij& r :
             teksttabellen::ItemsBuitenLijstMetNaam(db, sleutel, context.Taal, lijstitem::AfwRedenOffset))
            rest.push_back(itemVan(r));
        // The absence reasons of the competition that still exist, by their descriptions.
        std::map<int, QString> redenen;
        // Read once into a map, so that each item below finds its description without a query of
        // its own.
        for (const AfwReden& r : AlleAfwRedenen(db, context.Jaar, context.Groep))
            redenen[r.RedenNr] = r.Omschrijving;
        for (const teksttabellen::ItemRij& r : teksttabellen::ItemsBuitenLijstBoven(db, sleutel, lijstitem::AfwRedenOffset)) {
            ItemRecord it = itemVan(r);
            const auto reden = redenen.find(it.ItemNr - lijstitem::AfwRedenOffset);
            if (reden == redenen.end())
                continue;
            // A reason is named by its own description; ordinary items already got their name from
            // the query in the context's language.
            it.Naam = reden->second;
            rest.push_back(std::move(it));
        }
        // By name in the order of names the lists use, then by item.
        std::stable_sort(rest.begin(), rest.end(), [](const ItemRecord& x, const ItemRecord& y) {
            // Ordinary items and absence reasons come from two queries, so only this sort mixes
            // them into one order. Equal names fall back on the item number, which keeps the order
            // the same at each reading.
            if (const int c = CompareNames(x.Naam, y.Naam))
                return c < 0;
            return x.ItemNr < y.ItemNr;
        });
        for (ItemRecord& it : rest)
            nieuw.push_back(std::move(it));
    }

    for (ItemRecord& it : nieuw)
        if (auto kop = teksttabellen::KolomTekst(db, context.Taal, sleutel, it.ItemNr))
            it.KolomTekst = std::move(*kop);

    bestaat_ = teksttabellen::LijstBestaat(db, sleutel);
    omschrijving_ = bestaat_
        ? teksten.LeesLijstHintTekst(context.Taal, lijst.HoofdMenu, lijst.Menu, lijst.SubMenu, lijst.Prog, 1)
        : QString();
    items_ = std::move(nieuw);
}

// Ticked and unticked items are numbered by separate counters, both in the order of items_. Rows
// ticked yes, no, yes, no get 1, 1, 2, 2.
void LijstIndeling::Schrijf(db::Database& db)
{
    if (items_.empty())
        return;
    db::Transaction t(db);
    const teksttabellen::LijstSleutel sleutel = sleutelVan(lijst_);
    std::vector<int> volgNrs(items_.size());
    int p = 0;
    int q = 0;
    for (size_t i = 0; i < items_.size(); ++i)
        volgNrs[i] = items_[i].Aangevinkt ? ++p : ++q;

    for (size_t i = 0; i < items_.size(); ++i) {
        const ItemRecord& it = items_[i];
        teksttabellen::ItemRij rij;
        rij.ItemNr = it.ItemNr;
        rij.InLijst = it.Aangevinkt;
        rij.VolgNrInLijst = volgNrs[i];
        rij.AsciiLengte = it.AsciiLengte;
        rij.Uitlijnen = it.Uitlijnen;
        rij.AantalCijfersAchterKomma = it.AantalCijfersAchterKomma;
        // When the item has no row, its heading is passed over as well.
        if (!teksttabellen::SchrijfItem(db, sleutel, rij))
            continue;
        // (An empty heading of an absence reason still shows the reason's description.)
        teksttabellen::SchrijfKolomTekst(db, context_.Taal, sleutel, it.ItemNr, it.KolomTekst);
    }
    t.commit();
    // Memory follows only after the commit. If writing throws, InLijst still holds the stored
    // ticks, against which ZetVinkje compares.
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i].InLijst = items_[i].Aangevinkt;
        items_[i].VolgNrInLijst = volgNrs[i];
    }
}

int LijstIndeling::AantalAangevinkt() const
{
    return int(std::count_if(items_.begin(), items_.end(), [](const ItemRecord& it) { return it.Aangevinkt; }));
}

// The changed mark is only ever set here: clearing a tick and setting it again leaves the layout
// marked as changed.
LijstIndeling::Uitkomst LijstIndeling::ZetVinkje(int rij, bool aan)
{
    if (!geldig(rij))
        return Uitkomst::Genomen;
    ItemRecord& it = items_[size_t(rij)];
    // Tested before the last-column rule, so a mandatory item that is also the last column answers
    // Verplicht.
    if (!aan && it.Verplicht) {
        it.Aangevinkt = true;
        return Uitkomst::Verplicht;
    }
    // The item itself must be ticked: clearing one that is already clear takes no column away,
    // even with one column left.
    if (!aan && minstensEenKolom_ && it.Aangevinkt && AantalAangevinkt() == 1) {
        it.Aangevinkt = true;
        return Uitkomst::LaatsteKolom;
    }
    it.Aangevinkt = aan;
    if (it.Aangevinkt != it.InLijst)
        gewijzigd_ = true;
    return Uitkomst::Genomen;
}

void LijstIndeling::KolomTekstWijzigt(int rij, const QString& tekst)
{
    if (!geldig(rij))
        return;
    ItemRecord& it = items_[size_t(rij)];
    // Cut before comparing, so typing past the limit doesn't mark the layout as changed.
    const QString t = tekst.left(MaxKolomTekstLengte);
    if (t != it.KolomTekst) {
        it.KolomTekst = t;
        gewijzigd_ = true;
    }
}

LijstIndeling::Uitkomst LijstIndeling::KolomTekstVerlaten(int rij, const QString& tekst)
{
    if (!geldig(rij))
        return Uitkomst::Genomen;
    const ItemRecord& it = items_[size_t(rij)];
    if (tekst.isEmpty() && lijstitem::HeeftVasteKop(it.ItemNr))
        return Uitkomst::KolomTekstLeeg;
    // Goes through the typing rule, so the text left behind gets the same cut and the same
    // comparison.
    KolomTekstWijzigt(rij, tekst);
    return Uitkomst::Genomen;
}

// A refused width leaves the item as it was. A width of 12 under a ticked heading of 15 characters
// is stored first and then answered with BreedteKleinerDanTekst; that check also runs when the
// width didn't change.
LijstIndeling::Uitkomst LijstIndeling::ZetBreedte(int rij, const QString& tekst)
{
    if (!geldig(rij))
        return Uitkomst::Genomen;
    if (tekst.trimmed().isEmpty())
        return Uitkomst::BreedteLeeg;
    int n = 0;
    if (!LeesBreedte(tekst, n) || n < MinAsciiLengte || n > MaxAsciiLengte)
        return Uitkomst::BreedteOngeldig;
    ItemRecord& it = items_[size_t(rij)];
    if (n != it.AsciiLengte) {
        it.AsciiLengte = n;
        gewijzigd_ = true;
    }
    if (it.Aangevinkt && n < it.KolomTekst.size())
        return Uitkomst::BreedteKleinerDanTekst;
    return Uitkomst::Genomen;
}

void LijstIndeling::ZetUitlijnen(int rij, int index)
{
    if (!geldig(rij) || index < 0)
        return;
    ItemRecord& it = items_[size_t(rij)];
    if (it.Uitlijnen != index) {
        it.Uitlijnen = index;
        gewijzigd_ = true;
    }
}

LijstIndeling::Uitkomst LijstIndeling::ZetDecimalen(int rij, int index, const QString& breedteVeld)
{
    if (!geldig(rij) || index < 0)
        return Uitkomst::Genomen;
    ItemRecord& it = items_[size_t(rij)];
    // Starts as the stored width and is replaced only when the field holds a whole number. It
    // serves the check alone: the width itself is stored by ZetBreedte. With entry 2, a width of 5
    // gives DecimalenTeBreed and 6 passes, and the decimals are kept in both cases.
    int breedte = it.AsciiLengte;
    LeesBreedte(breedteVeld, breedte);
    if (it.AantalCijfersAchterKomma != index) {
        it.AantalCijfersAchterKomma = index;
        gewijzigd_ = true;
    }
    // Entry d from 1 shows d - 1 decimals: a point and at least three places before it must fit.
    if (index > 0 && breedte < index + 4)
        return Uitkomst::DecimalenTeBreed;
    return Uitkomst::Genomen;
}

bool LijstIndeling::KanOmhoog(int rij) const
{
    return geldig(rij) && rij > 0 && items_[size_t(rij)].Aangevinkt;
}

bool LijstIndeling::KanOmlaag(int rij) const
{
    return geldig(rij) && rij < int(items_.size()) - 1 && items_[size_t(rij)].Aangevinkt;
}

// The neighbour may be unticked. With A ticked, B not and C ticked, moving C up gives A, C, B:
// Schrijf still numbers A 1 and C 2, yet the layout counts as changed. The caller must go on with
// the returned row, since the old one now holds the neighbour.
int LijstIndeling::Omhoog(int rij)
{
    if (!KanOmhoog(rij))
        return rij;
    std::swap(items_[size_t(rij)], items_[size_t(rij - 1)]);
    gewijzigd_ = true;
    return rij - 1;
}

int LijstIndeling::Omlaag(int rij)
{
    if (!KanOmlaag(rij))
        return rij;
    std::swap(items_[size_t(rij)], items_[size_t(rij + 1)]);
    gewijzigd_ = true;
    return rij + 1;
}

LijstIndelingSessie::LijstIndelingSessie(const Omgeving& kern, Meldingen meldingen)
    : kern_(kern), nietGelezen_(kern.Bericht(meldingen.nietGelezen)), nietOpgeslagen_(kern.Bericht(meldingen.nietOpgeslagen))
{
}

bool LijstIndelingSessie::Lees(const LijstCoordinaten& lijst, const IndelingContext& context)
{
    return FoutMelding{kern_.ui, nietGelezen_}.Voer([&] { LijstIndeling::Lees(kern_.db, kern_.teksten, lijst, context); });
}

// Schrijf leaves the mark alone, so after a failure the edits stay in memory, still marked, and
// can be saved again.
bool LijstIndelingSessie::Opslaan()
{
    if (!FoutMelding{kern_.ui, nietOpgeslagen_}.Voer([&] { Schrijf(kern_.db); }))
        return false;
    ZetGewijzigd(false);
    return true;
}

void LijstIndelingSessie::Annuleer()
{
    // Lijst() and Context() refer to the very members that Lees overwrites, hence the copies. If
    // the reading fails, the edits are gone and the list is empty until a later Lees succeeds.
    const LijstCoordinaten lijst = Lijst();
    const IndelingContext context = Context();
    Lees(lijst, context);
}

} // namespace club
