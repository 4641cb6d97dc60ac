// The books' words: the codes that the finance tables store, by name. Every part of the books says
// these things in these words, and only here are they numbers; the stored numbers never change.
// Plain values only (no Qt, no database), so that an engine of the books shares them too.
//
// A stored code compares equal to its name (`r.Soort == int(SoortRekening::Resultaat)`); a switch turns
// the stored number into the name first, and a write stores `int(name)`. In every choice list that
// offers a code, the list position is the stored code.
#pragma once

// A member's kind (SoortLid) is the member register's word.
#include "members/woorden/ledencodes.h"

namespace club::financien {

// ---- Ledger accounts (Rekening) ----------------------------------------------------------------

// The kind of account (Soort). An income statement account has no opening balance.
enum class SoortRekening : int { Balans = 0, Resultaat = 1 };

// The account group the statements sum by (Verdichting).
enum class Verdichting : int {
    VreemdVermogen = 0,
    VlottendeActiva = 1,
    EigenVermogen = 2,
    Baten = 3,
    Lasten = 4,
    VasteActiva = 5,
};
constexpr bool IsBekendeVerdichting(int code) { return code >= int(Verdichting::VreemdVermogen) && code <= int(Verdichting::VasteActiva); }

// ---- Day books (Dagboek) -------------------------------------------------------------------------

// The kind of day book (Soort). A season has at most one purchase, one sales and one cash day book.
enum class SoortDagboek : int { Inkoop = 0, Verkoop = 1, Kas = 2, BankGiro = 3, Memoriaal = 4 };
constexpr bool IsBekendeSoortDagboek(int code) { return code >= int(SoortDagboek::Inkoop) && code <= int(SoortDagboek::Memoriaal); }
// Whether a season may hold one day book of this kind only.
constexpr bool EenPerSeizoen(SoortDagboek s) { return s == SoortDagboek::Inkoop || s == SoortDagboek::Verkoop || s == SoortDagboek::Kas; }
// Whether the documents of this kind carry a bank statement (number, opening and closing balance).
constexpr bool HeeftAfschrift(SoortDagboek s) { return s == SoortDagboek::BankGiro; }
// Whether the lines of a document of this kind may be payments of relations (cash, bank/giro, memorial).
constexpr bool KentBetalingen(SoortDagboek s) { return s == SoortDagboek::Kas || s == SoortDagboek::BankGiro || s == SoortDagboek::Memoriaal; }

// ---- Booking documents and lines (Boekstuk, Boeking) ---------------------------------------------

// The line of a document on its day book's control account (Regelnummer); the document lines are 1..n.
inline constexpr int TegenRegel = -1;

// The kind of booking of a line and of a planned transaction (SoortBoeking).
enum class SoortBoeking : int {
    Standaard = 0,
    BetalingVanDebiteur = 1, // a payment received from a debtor
    BetalingAanCrediteur = 2, // a payment made to a creditor
};
constexpr bool IsBetaling(SoortBoeking s) { return s == SoortBoeking::BetalingVanDebiteur || s == SoortBoeking::BetalingAanCrediteur; }

// Where the account of a payment line came from (DebCredRekening): the control account of the day book
// that holds the relation's items, or the relation's own account.
enum class RekeningVan : int { Dagboek = 0, Relatie = 1 };

// ---- Payment agenda (Betalingsagenda) -------------------------------------------------------------

// The side of the agenda's account the amount goes to (DebetCredit): debit = money comes in.
enum class DebetCredit : int { Debet = 0, Credit = 1 };

// The repetition (Frequentie). Yearly is a single row; quarterly and monthly are series whose rows
// name the series' first row (OorsprongVolgnr). Repeating rows are carried into the next season.
enum class Frequentie : int { Eenmalig = 0, Jaarlijks = 1, Kwartaal = 2, Maandelijks = 3 };
constexpr bool IsReeks(Frequentie f) { return f == Frequentie::Kwartaal || f == Frequentie::Maandelijks; }
constexpr bool Herhaalt(Frequentie f) { return f != Frequentie::Eenmalig; }
// Months between two rows of a series (0 for a single row).
constexpr int MaandenTussen(Frequentie f) { return f == Frequentie::Kwartaal ? 3 : f == Frequentie::Maandelijks ? 1 : 0; }

// ---- Relations and contributions (Relaties, LedenFin) ---------------------------------------------

enum class SoortRelatie : int { Debiteur = 0, Crediteur = 1 };
enum class SoortDebiteur : int { Lid = 0, Overig = 1 };
enum class Geslacht : int { Onbekend = 0, Man = 1, Vrouw = 2 };

// The kind of contribution (SoortKontributie), each with its default amount in the season settings.
enum class SoortKontributie : int {
    Senioren = 0,
    SeniorenDubbellid = 1,
    SeniorenSpeciaal = 2,
    Jeugd = 3,
    JeugdDubbellid = 4,
    JeugdSpeciaal = 5,
    Overig = 6,
};
constexpr bool IsJeugd(SoortKontributie s) { return s == SoortKontributie::Jeugd || s == SoortKontributie::JeugdDubbellid || s == SoortKontributie::JeugdSpeciaal; }
// Which contribution a member of each kind gets stands in the one table of the kinds (SoortLidTabel,
// members/tabellen/soortenlid.h).

// The season's currency (Jaargeg.Valuta, Boekstuk.Valuta): stored and carried, never calculated with.
enum class Valuta : int { HFL = 0, EUR = 1, BFR = 2 };

} // namespace club::financien
