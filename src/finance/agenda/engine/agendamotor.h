// The payment agenda's arithmetic, values in and values out: amounts as the user types and reads them
// (exact, in ten-thousandths, never through floating point), the sign of a planned amount, the dates
// of a repeating series, the projected balance of an account over a season with its chart, and the
// repair of series whose rows were deleted. No database, no records: Qt Core and the books' words.
#pragma once

#include "finance/woorden/financiecodes.h"
#include "platform/db/currency.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace club::agenda {

using db::Currency;
using financien::DebetCredit;
using financien::Frequentie;

// ---- Amounts ----------------------------------------------------------------------------------
// (Typed amounts are read and shown by the books' engine, finance/engine/bedrag.h.)

// The amount without its sign.
constexpr Currency Absoluut(Currency c) { return c.units < 0 ? Currency::fromUnits(-c.units) : c; }
constexpr Currency Negatief(Currency c) { return Currency::fromUnits(-c.units); }

// The amount a planned transaction stores: positive when it raises the account's balance. On a credit
// account (`creditStandaard`) the side Credit raises it, on any other account the side Debet.
Currency GetekendBedrag(Currency bedrag, DebetCredit kant, bool creditStandaard);
// The side a kind of booking proposes on the agenda's account: a payment to a creditor lowers the
// balance, anything else raises it.
DebetCredit StandaardKant(financien::SoortBoeking soort, bool creditStandaard);

// An account as its box lists it: the number right-aligned in 10 characters, a blank, the description.
QString RekeningTekst(qint64 nummer, const QString& omschrijving);

// ---- Seasons and series -------------------------------------------------------------------------

// A season from its first day to the first day of the next one.
struct Seizoen {
    QDate begin;
    QDate volgende;
};
// The season of year `jaar` that starts on the first of month `maand` (1..12; another month reads as 1).
Seizoen SeizoenVan(int jaar, int maand);
// Whether a planned date lies outside the season: before its first day or after the next season's
// first day (that day itself still counts as inside).
bool BuitenSeizoen(const QDate& datum, const Seizoen& s);

// The date `maanden` months after `eerste` on the day of `eerste`, or the month's last day when the
// month is shorter (31 January plus one month is 28 or 29 February, plus two is 31 March).
QDate MaandenNa(const QDate& eerste, int maanden);
// The repeats of a series that starts on `eerste`: every 3 months (quarterly) or every month
// (monthly), each on the day of `eerste` kept valid in shorter months, strictly after `eerste` and
// before the next season's first day. None for a single or yearly transaction.
std::vector<QDate> Herhalingen(const QDate& eerste, Frequentie f, const Seizoen& s);

// ---- Series links ---------------------------------------------------------------------------------

// The series link of a planned row: its sequence number and its series' first row (0: none).
struct Reeksschakel {
    int volgnummer = 0;
    int oorsprong = 0;
};
// The rows whose series is gone, which become standing yearly items: a series' first row without
// any repeat left, and a repeat whose first row no longer exists. In the order given.
std::vector<int> LosseReeksrijen(const std::vector<Reeksschakel>& rijen);

// ---- The projected balance --------------------------------------------------------------------------

// The state of a row of the agenda, as its letter shows it.
enum class Toestand : char {
    Geboekt = 'A',          // a booking line that no planned transaction accounts for
    Gepland = 'B',          // a single, yearly or repeating planned row, not booked
    ReeksBegin = 'C',       // the first row of a series, not booked
    ReeksBeginGeboekt = 'D',
    GeplandGeboekt = 'E',
};
constexpr bool IsGepland(Toestand t) { return t != Toestand::Geboekt; }
constexpr bool IsUitgevoerd(Toestand t) { return t == Toestand::ReeksBeginGeboekt || t == Toestand::GeplandGeboekt; }

// A debit and a credit on the account.
struct Mutatie {
    Currency debet;
    Currency credit;
};

// The account the agenda is kept for. A missing account counts as a debit account without opening
// balance.
struct AgendaRekening {
    bool bestaat = false;
    bool creditStandaard = false;
    Currency startbedrag; // as stored: positive a credit balance, negative a debit balance
};

// A planned row as the agenda shows it.
struct GeplandeRij {
    int volgnummer = 0;
    int oorsprong = 0;
    int dagboek = 0;
    int boekstuk = 0;
    QDate datum;
    Currency bedrag; // signed: positive raises the balance
};
Toestand ToestandVan(const GeplandeRij& r);

// A row of the agenda with its place in the running balance. `bron` is the position of the row it
// came from: among the planned rows for a planned row, among the booking lines for a booking line.
struct Agendaregel {
    Toestand toestand = Toestand::Gepland;
    QDate datum;
    Currency bedrag;
    Currency saldo;
    int bron = 0;
};

// A point of the balance chart.
struct Grafiekpunt {
    QDate datum;
    Currency saldo;
};

struct Projectie {
    Currency begin;
    Currency eind;
    std::vector<Agendaregel> regels; // by date; on one date the planned rows first, in the order given
    std::vector<Grafiekpunt> grafiek; // the season's first day, every row, the next season's first day
};

// The balance at the season's start: the opening balance in the account's own direction (a debit
// account's stored debit balance is negative, so it enters reversed), moved by the lines before the
// season: on a credit account credits raise it, on a debit account debits.
Currency BeginSaldo(const AgendaRekening& r, const std::vector<Mutatie>& voorSeizoen);
// The amount a booking line on the account adds to its balance (0 when the account is missing).
Currency RegelBedrag(const AgendaRekening& r, const Mutatie& m);
// The agenda of the season: every planned row and every unplanned booking line (given as its date and
// its debit and credit), sorted by date, with the running balance from the begin balance.
Projectie Projecteer(const AgendaRekening& r, const Seizoen& s, const std::vector<Mutatie>& voorSeizoen,
                     const std::vector<GeplandeRij>& gepland, const std::vector<std::pair<QDate, Mutatie>>& geboekt);

// ---- Carrying out a planned transaction ----------------------------------------------------------

// The counter line of a document that carries out a planned transaction of `bedrag` on side `kant`:
// the other side, so that the control line (the document's line -1) takes the amount on `kant`.
Mutatie Tegenboeking(Currency bedrag, DebetCredit kant);

// The parts a document's control line on the account (its line -1) shows in: one for each of the
// document's counter lines (lines 1..n, `tegenregels` as booked on their own accounts), each with what
// it moves the account by (its debit and credit swapped), so that every payment on a statement shows
// with its own amount. nullopt when the document has no counter line or its counter lines do not add up
// to the control line: a document out of balance shows its control line as one row.
std::optional<std::vector<Mutatie>> Tegenposten(const Mutatie& controle, const std::vector<Mutatie>& tegenregels);

// The line of a booking document after line `regel`: the first document line after the control line,
// else the next one. Its account is the counter account of a booking line the agenda shows.
constexpr int VolgendeRegel(int regel) { return regel == financien::TegenRegel ? 1 : regel + 1; }

} // namespace club::agenda
