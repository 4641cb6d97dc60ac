// The club's financial statements as values: the balance, the income statement, the open items of the
// relations and the bookings per ledger account. Each is computed from the season's accounts and booking
// lines whenever it is asked for; nothing of it is stored. Amounts are exact (ten-thousandths), and two
// amounts count as different when they differ by a cent or more.
#pragma once

#include "finance/woorden/financiecodes.h"
#include "platform/db/currency.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace club::financien::rapporten {

// A ledger account as the statements read it: a balance account's opening amount is positive on the
// credit side, negative on the debit side.
struct Rekening {
    qint64 nummer = 0;
    SoortRekening soort = SoortRekening::Balans;
    QString omschrijving;
    db::Currency startbedrag;
};

// A booking line as the statements read it; an empty amount is 0, a line without a date has none.
struct Regel {
    qint64 rekening = 0;
    QDate datum;
    int dagboek = 0;
    int boekstuk = 0;
    int relatie = 0; // 0: no relation
    db::Currency debet;
    db::Currency credit;
    QString omschrijving;
};

// An amount in the debit or the credit column (the other one 0).
struct Kant {
    db::Currency debet;
    db::Currency credit;
};

// The net of a debit and a credit sum on the larger side (the debit side when they are equal); nothing
// when the sums differ by less than a cent, so that the row is not shown.
std::optional<Kant> Netto(db::Currency debet, db::Currency credit);

// An account row of the balance or the income statement: the account's net.
struct RekeningRij {
    qint64 rekening = 0;
    QString omschrijving;
    Kant bedrag;
};

// What closes a statement: a profit (the balance's debit side, the income statement's credit side is
// the larger), a loss, or neither (a balance whose sides are equal to the cent).
enum class Uitkomst { Evenwicht, Winst, Verlies };

// The balance or the income statement: the account rows by number, the totals of their columns, the
// profit or loss row with its amount in its column, and the total of each side (the larger column).
struct Overzicht {
    std::vector<RekeningRij> rijen;
    db::Currency totaalDebet;
    db::Currency totaalCredit;
    Uitkomst uitkomst = Uitkomst::Evenwicht;
    Kant verschil; // the profit or loss row's amount: a profit in the balance's credit column and the
                   // income statement's debit column, so that both sides come to `totaal`
    db::Currency totaal;
};

// The balance: every balance account with its opening amount and all lines of the season on it, shown
// when its sides differ by a cent. The profit (debit side larger by a cent) or the loss (credit side
// larger) balances the columns; sides equal to the cent have no profit or loss row.
Overzicht Balans(const std::vector<Rekening>& rekeningen, const std::vector<Regel>& regels);

// The income statement over the lines dated `van` to `tot`, both days included: every income statement account
// whose sides differ by a cent. There is always a profit or loss row: a profit (credit side not
// smaller) in the debit column, else a loss in the credit column.
Overzicht Resultaten(const std::vector<Rekening>& rekeningen, const std::vector<Regel>& regels, const QDate& van, const QDate& tot);

// ---- Open items ---------------------------------------------------------------------------------

// Which relations the open items show (the choice's positions).
enum class SoortOverzicht : int { Alle = 0, Debiteuren = 1, Crediteuren = 2, LedenDebiteuren = 3, OverigeDebiteuren = 4 };
constexpr bool IsBekendeSoortOverzicht(int code) { return code >= int(SoortOverzicht::Alle) && code <= int(SoortOverzicht::OverigeDebiteuren); }

// A relation as the open items show it: its name (for a member debtor his person's) and its first
// name with the name prefix.
struct Relatie {
    int nummer = 0;
    SoortRelatie soort = SoortRelatie::Debiteur;
    SoortDebiteur debiteur = SoortDebiteur::Overig;
    QString naam;
    QString voornaam;
};

// Whether the choice `soort` shows relation `r`.
bool HoortBij(SoortOverzicht soort, const Relatie& r);

// The first name as the lists show it: "Jan", or "Jan van der" with the prefix.
QString VoornaamMetVoorvoegsel(const QString& voornaam, const QString& voorvoegsel);

struct OpenPost {
    int relatie = 0;
    QString naam;
    QString voornaam;
    Kant bedrag;
};
struct OpenPosten {
    std::vector<OpenPost> rijen;
    db::Currency totaalDebet;
    db::Currency totaalCredit;
};

// The open items of the relations `soort` chooses, in the order of `relaties`: per relation the sums
// of the debit and the credit of its lines (its invoices and what it paid), shown on the larger side
// when they differ by a cent; the totals of both columns.
OpenPosten OpenstaandePosten(const std::vector<Relatie>& relaties, const std::vector<Regel>& regels, SoortOverzicht soort);

// ---- Bookings per ledger account ------------------------------------------------------------------

// A row of the bookings per account: a line, or (`kop`) the row that opens an account.
struct BoekingRij {
    bool kop = false;
    qint64 rekening = 0;
    QDate datum;
    int dagboek = 0;
    int boekstuk = 0;
    QString omschrijving;
    // The amounts in the debit and the credit column: an amount below 0 shows on the other side
    // without its sign; nothing when the line has none for that column.
    std::optional<db::Currency> debet;
    std::optional<db::Currency> credit;
};
struct Boekingen {
    std::vector<BoekingRij> rijen;
    db::Currency totaalDebet; // each line's net added to its larger side
    db::Currency totaalCredit;
};

// The lines on account `rekening` (0: on every account) by account, date and document. With every
// account, each account's lines are opened by an account row (lines without an account come first,
// without one); one account's lines have none.
Boekingen BoekingenPerRekening(const std::vector<Regel>& regels, qint64 rekening);

} // namespace club::financien::rapporten
