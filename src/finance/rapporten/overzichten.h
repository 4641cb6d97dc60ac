// The club's four statements of the current season: the balance, the income statement over a period,
// the open items of the relations and the bookings per ledger account. Each is computed afresh from
// the booking lines by the statements' engine whenever a dialog asks, and described for the list kit
// (text file, print, pictures). They only read the books: a member's debtor relation is named by his
// person in the member register as the statement is made.
#pragma once

#include "app/listkit/listdescription.h"
#include "finance/financieomgeving.h"
#include "finance/rapporten/engine/overzichten.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace club::financien::rapporten {

// The season's accounts and booking lines as the engine reads them.
struct Boeken {
    std::vector<Rekening> rekeningen;
    std::vector<Regel> regels;
};
Boeken LeesBoeken(const FinancieOmgeving& om);
// The same with only the lines' amounts (account, date, relation, debit and credit; no descriptions, in
// no order): what the balance and the income statement add up; without `metDatum` the lines carry no
// date (the balance counts them all).
Boeken LeesBedragen(const FinancieOmgeving& om, bool metDatum = true);
// The amounts of the season's items of relations (their lines on the debtors' and creditors' accounts,
// Postrekeningen): what the open items add up.
std::vector<Regel> LeesRelatieBedragen(const FinancieOmgeving& om);

// The relations of the season by name and first name: a member's debtor relation under his person's
// name (the relation's own when his member or person row is missing).
std::vector<Relatie> LeesRelaties(const FinancieOmgeving& om);

// The first day of the season (the season's first month in its year): the books' own.
using financien::SeizoenBegin;

// A statement as the kit writes it, with per row the account or relation it is about (0 for the
// closing rows and for rows of no account).
struct Lijst {
    listkit::ListDescription beschrijving;
    std::vector<qint64> sleutels;
};

// The words of a list: its title (also the proposed file name), its column headings and the print
// labels; the closing rows' words come from the pool.
struct LijstWoorden {
    QString titel;
    QStringList koppen;
    listkit::ReportLabels labels;
};

// The balance: account, description, debit and credit; then the profit or loss row, the separator
// row and the total row.
Lijst BalansLijst(const FinancieOmgeving& om, const Overzicht& o, const LijstWoorden& w);
// The income statement in the same columns, its period in the text file's first line (`periode`).
Lijst ResultatenLijst(const FinancieOmgeving& om, const Overzicht& o, const LijstWoorden& w, const QString& periode);
// The open items: name, first name, debit and credit; then the separator and the total row.
Lijst OpenPostenLijst(const FinancieOmgeving& om, const OpenPosten& o, const LijstWoorden& w);

// What the bookings per account show beside a line's own fields: the accounts' descriptions, the day
// books' descriptions and the documents' bank statement numbers.
struct BoekingNamen {
    std::map<qint64, QString> rekeningen;
    std::map<int, QString> dagboeken;
    std::map<std::pair<int, int>, int> afschriften;
};
BoekingNamen LeesBoekingNamen(const FinancieOmgeving& om);
// The bookings: date, day book, document, statement, description, debit and credit, each account
// opened by a row with `rekeningWoord` and the account (after an empty row, but for the first); then
// the separator and the total row.
Lijst BoekingenLijst(const FinancieOmgeving& om, const Boekingen& b, const BoekingNamen& namen, const LijstWoorden& w,
                     const QString& rekeningWoord);

} // namespace club::financien::rapporten
