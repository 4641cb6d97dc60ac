// A member's contribution as values: its amount from the season's seven amounts (the kind a member gets
// stands in the one table of the kinds, members/tabellen/soortenlid.h), and the sales document that charges it (line 1 on the
// revenue account, line -1 on the day book's control account with the member's relation) or books a
// charged document again at another amount. The document is shaped by the books' engine, so it
// balances exactly whatever the normal sides of the two accounts.
#pragma once

#include "boekstuk.h"
#include "finance/woorden/financiecodes.h"
#include "platform/db/currency.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace club::financien {

// The season's amount of each kind of contribution, by SoortKontributie.
using KontributieBedragen = std::array<db::Currency, 7>;

// The amount of kind `soort` (a stored code; an unknown code counts as the other contribution).
db::Currency KontributieBedrag(const KontributieBedragen& bedragen, int soort);

// What a charge document is made of.
struct Kontributieboeking {
    int dagboek = 0;              // the sales day book
    int boekstuk = 0;             // the new document's number
    qint64 tegenrekening = 0;     // the day book's control account
    bool tegenrekeningCredit = false; // whether the control account is credit by default
    qint64 opbrengstrekening = 0; // the revenue account of the member's kind
    int relatie = 0;              // the member's relation
    QDate datum;
    db::Currency bedrag;
    int valuta = 0;
    QString omschrijving;         // line -1's, the document's description
    QString regelomschrijving;    // line 1's
};

// The sales document that charges a contribution: line -1 takes the amount on the control account's
// normal side, line 1 the other side, so that the two balance.
Boekstuk Kontributiestuk(const Kontributieboeking& k);

// Whether a stored sales document is a contribution document that may be booked again: line -1 and at
// most one line besides it (a document of more lines is an invoice of something else).
bool IsKontributiestuk(const Boekstuk& stuk);

// Document `stuk` booked again at `bedrag`: its amount, and line 1 (made on `opbrengstrekening` with
// `regelomschrijving` when the document has none) on the side opposite the control account's normal
// side; every line keeps the document's date. nullopt when it is no contribution document.
std::optional<Boekstuk> HerboekKontributie(const Boekstuk& stuk, db::Currency bedrag, bool tegenrekeningCredit, qint64 opbrengstrekening,
                                           const QString& regelomschrijving);

} // namespace club::financien
