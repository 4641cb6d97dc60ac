// The layout of one configurable list as the two layout editors change it: which items are columns,
// in which order, with which heading, width, alignment and decimals. Reading, the editing rules and
// saving live here, apart from the widgets, so that the dialogs only show the outcome of each rule.
#pragma once

#include "platform/bewerksessie.h"
#include "app/state/omgeving.h"
#include "app/texts/teksten.h"
#include "platform/db/database.h"
#include "platform/db/foutmelding.h"

#include <QString>
#include <vector>

namespace club {

// The column heading field holds at most this many characters (the text table's column).
inline constexpr int MaxKolomTekstLengte = 250;
// The widths the editors accept: a column needs at least one character, and a wider column than
// the longest heading serves no list.
inline constexpr int MinAsciiLengte = 1;
inline constexpr int MaxAsciiLengte = 250;

// The coordinates of one list in Lijsten and ItemsInLijst.
struct LijstCoordinaten {
    int HoofdMenu = 0;
    int Menu = 0;
    int SubMenu = 0;
    int Prog = 0;

    // The standings list keeps one layout per kind of standings list, in Prog.
    bool IsRanglijst() const { return HoofdMenu == 3 && Menu == 2 && SubMenu == 1; }
    friend bool operator==(const LijstCoordinaten&, const LijstCoordinaten&) = default;
};

// One list of a main menu, as the list of lists shows it.
struct LijstRecord {
    int Menu = 0;
    int Submenu = 0;
    int Prog = 0;
    QString Naam;
};

// The lists of main menu HoofdMenu in key order, named in the selection's language. Of the standings
// list only the layout of kind SoortRanglijst is offered; every other list has Prog 0.
std::vector<LijstRecord> LeesLijstRecords(const Omgeving& kern, int HoofdMenu, int SoortRanglijst);

// One item of the list being edited. InLijst is the stored value as read; Aangevinkt is the tick the
// user sees now.
struct ItemRecord {
    int ItemNr = 0;
    int VolgNrInLijst = 0;
    int Uitlijnen = 0;
    int AsciiLengte = 0;
    int AantalCijfersAchterKomma = 0;
    bool InLijst = false;
    bool Verplicht = false;
    bool CijfersAchterKomma = false;
    QString KolomTekst;
    QString Naam; // the item's name in the item list
    bool Aangevinkt = false;
};

// What the editor reads besides the layout: the language, and the season and competition whose own
// absence reasons are offered.
struct IndelingContext {
    int Taal = 0;
    int Jaar = 0;
    int Groep = 0;
    int PuntenSysteem = 0; // of that competition; 3 (Beunder) offers no absence reasons as columns
};

class LijstIndeling {
public:
    // The outcome of an edit, each named after the message the editor shows for it.
    enum class Uitkomst {
        Genomen,             // taken (or nothing to take)
        KolomTekstLeeg,      // an item numbered 1 to 10 (lijstitem::HeeftVasteKop) needs a heading: refused (message 1)
        BreedteLeeg,         // refused (message 2)
        BreedteOngeldig,     // not a whole number from MinAsciiLengte to MaxAsciiLengte: refused (message 9)
        BreedteKleinerDanTekst, // below the heading's length, item ticked: taken all the same (message 3)
        DecimalenTeBreed,    // the width leaves no room for the decimals: taken all the same (message 4)
        Verplicht,           // a mandatory item cannot leave the list: ticked again (message 7)
        LaatsteKolom,        // the last column cannot leave the list: ticked again (message 8)
    };

    // Reads the items of the list: first its columns in their order, ticked, then the remaining items
    // sorted on their names. Absence-reason items show only while the competition has them: a ticked
    // one only when the competition counts own reasons and not by Beunder; either kind only while its
    // reason exists. An item left out keeps its stored values when the layout is saved. A column
    // without a heading row reads with an empty heading: reading writes nothing, the store makes the
    // row. Clears the changed mark. Throws db::DbError.
    void Lees(db::Database& db, const TekstTabel& teksten, const LijstCoordinaten& lijst, const IndelingContext& context);

    // Writes the layout in one transaction: the ticked items numbered 1, 2, 3 ... in the order shown,
    // then the others 1, 2, 3 ..., each with its width, alignment and decimals, and every heading in
    // the context's language (a missing heading row is made). Rows that do not exist are passed over.
    // Does not clear the changed mark. Throws db::DbError; nothing is then written.
    void Schrijf(db::Database& db);

    const LijstCoordinaten& Lijst() const { return lijst_; }
    const IndelingContext& Context() const { return context_; }
    // Whether Lijsten holds the list's row, and the list's description (empty without that row).
    bool LijstBestaat() const { return bestaat_; }
    const QString& Omschrijving() const { return omschrijving_; }

    const std::vector<ItemRecord>& Items() const { return items_; }
    int AantalItems() const { return int(items_.size()); }
    const ItemRecord& Item(int rij) const { return items_.at(size_t(rij)); }
    int AantalAangevinkt() const;

    bool Gewijzigd() const { return gewijzigd_; }
    void ZetGewijzigd(bool g) { gewijzigd_ = g; }

    // The column editor keeps at least one column in its list.
    void ZetMinstensEenKolom(bool aan) { minstensEenKolom_ = aan; }

    // A tick set or cleared by the user. A mandatory item, or with ZetMinstensEenKolom the last ticked
    // one, is ticked again. A tick that differs from the stored one marks the layout changed.
    Uitkomst ZetVinkje(int rij, bool aan);

    // The heading as it is being typed: taken whenever it differs.
    void KolomTekstWijzigt(int rij, const QString& tekst);
    // The heading when the field is left: empty is refused for items 1 to 10.
    Uitkomst KolomTekstVerlaten(int rij, const QString& tekst);

    // The width field when it is left.
    Uitkomst ZetBreedte(int rij, const QString& tekst);
    void ZetUitlijnen(int rij, int index);
    // The decimals entry chosen; breedteVeld is the width field as it stands (when it is not a whole
    // number, the stored width is used for the check).
    Uitkomst ZetDecimalen(int rij, int index, const QString& breedteVeld);

    // Only a ticked item moves; it trades places with its neighbour. Returns the new row, or the
    // same row when nothing moved.
    bool KanOmhoog(int rij) const;
    bool KanOmlaag(int rij) const;
    int Omhoog(int rij);
    int Omlaag(int rij);

private:
    bool geldig(int rij) const { return rij >= 0 && rij < int(items_.size()); }

    LijstCoordinaten lijst_;
    IndelingContext context_;
    bool bestaat_ = false;
    QString omschrijving_;
    std::vector<ItemRecord> items_;
    bool gewijzigd_ = false;
    bool minstensEenKolom_ = false;
};

// The layout as its editor edits it: built from the core's context, with the messages of a failed read
// and a failed store (read when the session is made: a failing database may not give them later). The editor moves between competitions, so Lees names
// the list and the competition; Opslaan writes in one transaction and Annuleer reads again. A
// database failure is told and gives false.
class LijstIndelingSessie : public LijstIndeling, public BewerkSessie {
public:
    struct Meldingen {
        tekst::Bericht nietGelezen;
        tekst::Bericht nietOpgeslagen;
    };
    LijstIndelingSessie(const Omgeving& kern, Meldingen meldingen);

    // Reads list `lijst` for `context` (LijstIndeling::Lees); the changes go.
    bool Lees(const LijstCoordinaten& lijst, const IndelingContext& context);
    bool Gewijzigd() const override { return LijstIndeling::Gewijzigd(); }
    // Writes the layout (Schrijf) and clears the changed mark.
    bool Opslaan() override;
    // Reads the list again as it was last read.
    void Annuleer() override;

private:
    Omgeving kern_;
    QString nietGelezen_;
    QString nietOpgeslagen_;
};

// The width field as a whole number; false when it is not one (blanks around it are allowed).
bool LeesBreedte(const QString& tekst, int& breedte);

// ---- At the edge of a dialog ----------------------------------------------------------------------
// The same operations for the dialog that starts them: a database failure is told through `m`
// and gives nothing back (false for an operation without a result); nothing was then written.
template <typename... A>
std::optional<std::vector<LijstRecord>> LeesLijstRecords(const FoutMelding& m, A&&... a)
{
    return m.Voer([&] { return LeesLijstRecords(std::forward<A>(a)...); });
}

} // namespace club
