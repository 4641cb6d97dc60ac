// The club's relations of a season: the debtors (members' debtors and other debtors) and creditors as
// their lists show them, adding, changing and deleting them, a relation's booking lines with what it
// still owes, and the documents of a debtor in the sales day book from which an invoice or an
// acceptgiro form is printed. Every write runs in one transaction; a refusal is told and changes
// nothing.
#pragma once

#include "app/listkit/listdescription.h"
#include "app/state/veldinvoer.h"
#include "finance/financieomgeving.h"
#include "finance/tabellen/debiteuren.h"
#include "members/tabellen/soortenlid.h"
#include "tekst/financedebtors.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace club::debiteuren {

using financien::Boekingsregel;
using financien::FinancieOmgeving;
using financien::Relatiegegevens;

// The two sides of the relations' dialogs: the debtors and the creditors.
enum class Smnu : int { Debiteuren = 1, Crediteuren = 2 };

// The texts of one side's add or change dialog: its place and its messages (the four dialogs say the
// same at the same numbers).
struct RelatiedialoogTeksten {
    tekst::Plaats plaats;
    tekst::Bericht geenNaam;  // no name filled in
    tekst::Bericht opslaan;   // closing: add or store what is typed?
    tekst::Bericht mislukt;   // the store failed ("%1": why)
};
// The texts of one side: its list with the messages both lists have, its print labels and its two dialogs.
struct Relatieteksten {
    tekst::Plaats lijst;
    tekst::Bericht leeg, geboekt, verwijderen, gepland, verwijderenMislukt;
    tekst::Bericht gevolgd; // a relation of a later season follows it ("%1" that relation, "%2" its season)
    tekst::Bericht blad, datum, postcode, telefoon; // the printed list's labels
    RelatiedialoogTeksten toevoegen, wijzigen;
};
const Relatieteksten& TekstenVan(Smnu smnu);

// ---- The kinds of the debtors list ----------------------------------------------------------------

// The positions of the list's kind box: every debtor, the members' debtors, the seniors', the youth's,
// the other members' (every member debtor who is neither senior nor junior, as the member list's
// "Overige leden"), the other debtors.
enum class DebiteurSoort : int { Alle = 0, Leden = 1, Senioren = 2, Jeugd = 3, OverigeLeden = 4, Overige = 5 };
constexpr bool IsBekendeDebiteurSoort(int p) { return p >= int(DebiteurSoort::Alle) && p <= int(DebiteurSoort::Overige); }
// The group of members whose debtors a position shows; nullopt for the positions that choose by the kind
// of debtor alone.
std::optional<LedenGroep> LedenGroepVan(DebiteurSoort soort);

// ---- Rows of the lists -----------------------------------------------------------------------------

// A row of the debtors or creditors list: the relation, and what its columns and its printed row show.
struct RelatieRij {
    int relatie = 0;
    bool lid = false; // a member's debtor: name and address of his person
    std::optional<SoortLid> soortLid; // the member's kind; none for others
    QString naam, voornaam, contactpersoon, adres, postcode, plaats, telefoon;
    qint64 rekening = 0; // the relation's own account, or a member's contribution account; 0: none
    QString voorvoegsel;
    QString voornaamKaal; // the first name without its prefix (the printed name)
};

// The debtors of the season of kind `soort`, by name. A member's debtor whose member is gone is listed
// under no kind.
std::vector<RelatieRij> Debiteuren(const FinancieOmgeving& om, DebiteurSoort soort);
// The creditors of the season, by name.
std::vector<RelatieRij> Crediteuren(const FinancieOmgeving& om);

// The printed name of a list row: the name alone without a first name; else the first 12 letters of
// the name and a comma in 13 characters, the first 7 of the first name in 8, the first 4 of the prefix.
QString PrintNaam(const RelatieRij& r);

// The lists as the kit prints them: name, address, postcode, place, telephone and account.
listkit::ListDescription RelatieLijst(const std::vector<RelatieRij>& rijen, const QString& titel, const QString& seizoenregel,
                                      const QStringList& koppen, const QString& postcodeKop, const QString& telefoonKop,
                                      const QString& basisnaam);
// The text file of the debtors' and creditors' lists: a blank, then name (its first 30 letters), first name
// (16), contact person (25) and address (20) from columns 2, 33, 50 and 76 of the line, and the place
// whole from column 97; no account.
listkit::ListDescription RelatieTekstLijst(const std::vector<RelatieRij>& rijen, const QString& titel, const QStringList& koppen,
                                           const QString& basisnaam);

// ---- Adding, changing, deleting ---------------------------------------------------------------------

// The rules by which the add and the change dialog of either side take their boxes into the relation's
// fields (fieldsOf<Relatiegegevens>(): the texts with their lengths and the account). The description
// names no message: a box takes no more than its column holds.
Invoerregels RelatieRegels(const FinancieOmgeving& om);

// An account of the season as the account box offers it: the number padded to 13 characters, the
// description.
struct Rekeningkeuze {
    qint64 nummer = 0;
    QString tekst;
};
std::vector<Rekeningkeuze> Rekeningkeuzes(const FinancieOmgeving& om);

// A new creditor (`smnu` Crediteuren) or other debtor (Debiteuren) from the boxes `invoer` and the
// account chosen, numbered one above the highest relation number of any season. Refused without a name
// (told) or when a box does not fit its field (told); nullopt then, else the new number.
std::optional<int> VoegRelatieToe(const FinancieOmgeving& om, Smnu smnu, const VeldInvoer<Relatiegegevens>& invoer);

// Relation `relatie`; nullopt when it is missing.
std::optional<Relatiegegevens> LeesRelatie(const FinancieOmgeving& om, int relatie);

// Whether relation `relatie` has booking lines in the season (its account is then fixed).
bool Geboekt(const FinancieOmgeving& om, int relatie);

struct RelatieOpslag {
    bool gelukt = false;   // false: refused and told; nothing written
    bool opgeslagen = false; // something changed and was written
};
// Relation `relatie` takes the modified boxes and the account chosen (kept when it has bookings in the
// season; 0 when the season has no accounts).
RelatieOpslag WijzigRelatie(const FinancieOmgeving& om, Smnu smnu, int relatie, const VeldInvoer<Relatiegegevens>& invoer);

// Deletes the relations `relaties` in their order: a relation gone is passed; the first with bookings
// in the season, or named by a planned transaction of the payment agenda (told with that plan's date,
// description and amount, since booking the plan would write a line for a relation that is gone), is
// told and ends the pass (those before it are deleted); the question is asked until
// it is answered Yes once (No passes that relation). A member's debtor takes his contribution row
// along. One transaction: a failure leaves every relation in place. Gives the number deleted.
int VerwijderRelaties(const FinancieOmgeving& om, Smnu smnu, const std::vector<int>& relaties);

// ---- A relation's bookings -------------------------------------------------------------------------

struct RelatieOverzicht {
    bool bestaat = false;
    QString naam; // "Voornaam voorvoegsel Naam" (a member's debtor: of his person)
    // The open item it took over from the season before, as a row of its own dated the season's first day
    // (no day book, document or account; its side as the item's); none when it took over nothing.
    std::optional<Boekingsregel> overgenomen;
    std::vector<Boekingsregel> regels;
    db::Currency debet, credit; // the sums of the sides of its items (its lines on Postrekeningen and the
                                // item it took over from the season before)
    // What the relation still owes (negative: what the club owes him): debit less credit.
    db::Currency Openstaand() const { return db::Currency::fromUnits(debet.units - credit.units); }
};
RelatieOverzicht Overzicht(const FinancieOmgeving& om, int relatie);

// The full name of relation `relatie` as a heading shows it ("Jan van Dijk"); a member's debtor's of his
// person; empty when there is none.
QString VolleNaam(const FinancieOmgeving& om, int relatie);

// ---- The documents of a debtor in the sales day book ----------------------------------------------

// A document of a relation: its day book and number.
struct Boekstukkeuze {
    int dagboek = 0;
    int boekstuk = 0;
    bool operator==(const Boekstukkeuze&) const = default;
};
// The season's sales day book (the lowest number); nullopt without one.
std::optional<int> Verkoopdagboek(const FinancieOmgeving& om);
// The documents of relation `relatie` in the sales day book (their lines -1), by date and number.
std::vector<Boekingsregel> Verkoopboekstukken(const FinancieOmgeving& om, int relatie);

} // namespace club::debiteuren

namespace club {
// The fields of a relation that its dialogs edit, with their lengths, and its account (a choice).
template <>
const FieldTable<financien::Relatiegegevens>& fieldsOf<financien::Relatiegegevens>();
} // namespace club
