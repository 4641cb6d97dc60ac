// The federation's member file and rating list taken into the register and the competitions. The
// dialogs read a file whole (engine/bondsbestanden.h) before anything is written; each import then
// writes in one transaction, held to the rules of what the season may never hold
// (exchange/invarianten/seizoensregels.h) before its commit, so a refusal or a failure leaves every table
// as it was.
#pragma once

#include "exchange/bond/bondsomgeving.h"
#include "exchange/bond/engine/bondsbestanden.h"
#include "exchange/invarianten/seizoensregels.h"
#include "members/tabellen/bondspersonen.h"
#include "platform/bewerksessie.h"

#include <QByteArray>
#include <QHash>
#include <optional>
#include <set>
#include <vector>

namespace club::bondsbestand {

// The text of a federation file as it is stored (Windows-1252).
QString Tekst(const QByteArray& bestand);

// Where a file could not be read, in the member import's words (the rating import tells its faults in
// them too): its message for the fault, the line and the field.
QString Foutmelding(const BondsOmgeving& o, const LeesFout& f);

// ---- The member file -----------------------------------------------------------------------

// The members of the season (not cancelled) whose federation number is not among the file's members.
std::vector<BondsPersoon> NietAangemeld(BondsOmgeving& o, const std::vector<BondsLid>& bestand);

// Whether the import list already holds a member of the same surname, initials, first name and prefix, each by
// its letters as names are looked up (NameFold: capitals, accents, blanks and marks aside; a member without
// surname is never a double).
bool DubbeleNaam(const std::vector<BondsLid>& lijst, const BondsLid& lid);

// The import list's members whose federation numbers the filter file names, each number its first
// member, in the filter's order, each member once.
std::vector<BondsLid> Gefilterd(const std::vector<BondsLid>& bestand, const std::vector<QString>& nummers);

// A member's value longer than the register's column, stored cut to it: the file's line, the column and the
// value as it was kept.
struct IngekorteWaarde {
    int regel = 0;
    IngekortVeld veld;
    friend bool operator==(const IngekorteWaarde&, const IngekorteWaarde&) = default;
};

struct LedenImportUitkomst {
    int toegevoegd = 0;
    std::vector<BondsLid> bekend; // left out: a person with his federation number is in the register
    std::set<int> teSorteren;     // the competitions that gained players
    std::vector<IngekorteWaarde> ingekort; // every value cut to its column, member after member
};

// Adds every member of `lijst` as a new person with a membership period from today; with competitions
// ticked (`competities`) also as a member of the season (a club member when any of them is no open
// tournament, else a tournament player, numbered in his kind's range) playing in each of them. A member
// whose federation number a person already has is left out: the register keeps one person per number.
// A value longer than its column is stored cut to it and named in the outcome. Everything in one
// transaction, held to `regels`: a season the members would bring a breach is refused with the line of the
// member (told), as is a failure; nullopt then. The competitions that gained players are marked for
// recalculation in the settings.
std::optional<LedenImportUitkomst> ImporteerLeden(BondsOmgeving& o, const std::vector<BondsLid>& lijst,
                                                   const std::vector<int>& competities,
                                                   const invariant::Regels& regels = invariant::SeizoensRegels());

// The member file import as its dialog edits it: the federation's member file read once, the players
// picked from it to import, the competitions they join, and their store (ImporteerLeden). Only the
// players picked count as a change: a file read and not picked from holds nothing to keep.
class LedenImportSessie : public BewerkSessie {
public:
    explicit LedenImportSessie(BondsOmgeving o) : o_(std::move(o)) {}

    // Reads the member file named `bestandsnaam` whole from its text; a refused file changes nothing and
    // its fault is given back (for Foutmelding).
    std::optional<LeesFout> LeesBestand(const QString& bestandsnaam, const QString& tekst);
    // The member file read; none before.
    const std::optional<Ledenbestand>& Bestand() const { return bestand_; }
    // The season's members (not cancelled) whom the file read does not hold; before a file, all of them.
    std::vector<BondsPersoon> NietAangemeld();

    // The players to import, in the order they were picked.
    const std::vector<BondsLid>& Lijst() const { return lijst_; }
    // Whether `lid` is another of the same name as a player picked already (as DubbeleNaam over the list,
    // one look-up among the keys of the players picked).
    bool AlGekozen(const BondsLid& lid) const;
    void VoegToe(const BondsLid& lid);
    // Picks the file's members at `posities` (of the file) onto the list, in that order; a member of the
    // same name as a player picked already only when the user says so. The bar shows how far it is; a
    // stop leaves the list as it was.
    void Kies(const std::vector<int>& posities);
    // Takes the players at `posities` (of the list) out of it, in one pass however many they are.
    void Verwijder(const std::vector<int>& posities);
    // The list becomes the file's members that the filter file's numbers name (Gefilterd).
    void Filter(const std::vector<QString>& nummers);

    // The competitions the players join, by number.
    std::vector<int> competities;
    // What the last store did.
    const LedenImportUitkomst& Uitkomst() const { return uitkomst_; }

    bool Gewijzigd() const override { return !lijst_.empty(); }
    // Imports the players picked (ImporteerLeden); the list is then empty.
    bool Opslaan() override;
    void Annuleer() override { ZetLijst({}); }

private:
    void ZetLijst(std::vector<BondsLid> lijst);
    void Vergeet(const BondsLid& lid);

    BondsOmgeving o_;
    std::optional<Ledenbestand> bestand_;
    std::vector<BondsLid> lijst_;
    QHash<QString, int> sleutels_; // the name keys of the players on the list, with how many have each
    LedenImportUitkomst uitkomst_;
};

// ---- The rating list -----------------------------------------------------------------------

struct RatingKeuze {
    std::vector<int> competities; // the competitions whose start ratings follow the federation's
    bool startratingsLeeg = false; // first empty every start rating of those competitions
};

struct RatingUitkomstDb {
    int gerate = 0;           // persons whose rating was stored
    std::set<int> teSorteren; // competitions whose start ratings changed
};

// Stores the file's ratings: every person whose federation number the file names gets the rating it gives
// (none when it gives none); persons the file does not name keep theirs. A club member of the season gets
// it as his start rating in each chosen competition. One transaction, held to `regels`; nullopt after a
// refusal or a failure, told.
std::optional<RatingUitkomstDb> ImporteerRatings(BondsOmgeving& o, const std::vector<Rating>& ratings,
                                                 const RatingKeuze& keuze,
                                                 const invariant::Regels& regels = invariant::SeizoensRegels());

} // namespace club::bondsbestand
