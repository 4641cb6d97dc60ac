// A booking document as values: its head and its lines in exact money, as the books store them. The
// engine checks that a document balances, makes its line on the day book's control account (line -1)
// and its total by the kind of its day book, and so gives the rows a document is stored as. Every
// writer of documents (entry, change, the payment agenda, the contributions) shapes them here.
#pragma once

#include "finance/woorden/financiecodes.h"
#include "platform/db/currency.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace club::financien {

// A booking line as stored (Boeking): on account `Rekeningnummer`, its amount in one of `Debet` and
// `Credit`, for a relation when `Relatienummer` is not 0. `SoortBoeking` and `DebCredRekening` hold
// the stored codes of SoortBoeking and RekeningVan.
struct Boekingsregel {
    int Dagboeknummer = 0;
    int Boekstuknummer = 0;
    int Regelnummer = 0;
    qint64 Rekeningnummer = 0;
    QDate Invoerdatum;
    int Relatienummer = 0;
    db::Currency Debet;
    db::Currency Credit;
    QString Omschrijving;
    int SoortBoeking = 0;
    int DebCredRekening = 0;
};

// The head of a document as stored (Boekstuk).
struct Boekstukkop {
    int Dagboeknummer = 0;
    int Boekstuknummer = 0;
    QDate Invoerdatum;
    db::Currency TotaalBedrag;
    db::Currency BeginBedrag;
    db::Currency EindBedrag;
    int Valuta = 0;
    int Afschriftnummer = 0;
};

// A document as its writer gives it: the head's data and the lines 1..n in their order. Line -1 and
// the total follow from them (`Vorm`).
struct Boekstuk {
    SoortDagboek Soort = SoortDagboek::Memoriaal;
    int Dagboeknummer = 0;
    int Boekstuknummer = 0;
    qint64 Tegenrekening = 0; // the day book's control account (none in a memorial day book)
    QDate Invoerdatum;
    QString Omschrijving;     // the document's description, kept on line -1
    int Relatienummer = 0;    // the document's relation (purchase and sales documents)
    db::Currency Bedrag;      // the document amount as typed (purchase and sales documents)
    db::Currency BeginBedrag; // the bank statement's balances and number (bank/giro documents)
    db::Currency EindBedrag;
    int Afschriftnummer = 0;
    int Valuta = 0;
    // Account, relation, amount, description and booking kind of each line; number, date, day book
    // and document are the document's own.
    std::vector<Boekingsregel> Regels;
};

// The most lines a document holds (its line numbers are stored in 16 bits).
inline constexpr int MaxRegels = 32767;

// What keeps a document from being stored, in the order the checks run.
enum class BoekstukFout {
    Geen,
    TeWeinigRegels,  // no line, or fewer than two in a memorial document
    TeVeelRegels,    // more than MaxRegels
    TweeZijden,      // a line with an amount on both sides (`regel` names it)
    GeenRekening,    // a line without an account (`regel` names it)
    NietInEvenwicht, // the lines do not add up to the document amount
};
struct Controle {
    BoekstukFout fout = BoekstukFout::Geen;
    int regel = 0; // the line (1..n) the fault is on, for a fault of one line
    explicit operator bool() const { return fout == BoekstukFout::Geen; }
};

// The balance of lines: the sum of their credit minus the sum of their debit.
db::Currency Saldo(const std::vector<Boekingsregel>& regels);

// The document amount the lines must add up to: purchase and sales the typed amount, cash the lines'
// balance, bank/giro the statement's end minus its begin balance, memorial 0.
db::Currency DocumentBedrag(const Boekstuk& b);

// Whether the document may be stored. Purchase and sales: the lines' balance and the typed amount
// differ less than a cent, whatever their signs (a purchase total is typed either way). Bank/giro:
// the lines' balance is the statement's movement within a cent, sign included, so that the bank
// account follows the statement. Memorial: the lines balance exactly among themselves.
Controle Controleer(const Boekstuk& b);

// The rows a document is stored as: the head with its total by the kind of day book, and its lines,
// line -1 first and then 1..n numbered in order, each with the document's day book, number and date.
// Line -1 is on the control account with the document's description and relation and carries the
// lines' balance on the other side (debit when the lines' balance is positive), so that the document
// balances exactly; a memorial document's line -1 has no account and no amount. The lines of a
// purchase or sales document are standard lines. Shapes what it is given; `Controleer` says whether
// it may be stored.
struct BoekstukRijen {
    Boekstukkop Kop;
    std::vector<Boekingsregel> Regels; // line -1 first
};
BoekstukRijen Vorm(const Boekstuk& b);

// Whether the sum of the debit of `regels` equals the sum of their credit.
bool InEvenwicht(const std::vector<Boekingsregel>& regels);

} // namespace club::financien
