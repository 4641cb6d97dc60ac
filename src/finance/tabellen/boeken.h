// The club's books as stored: the ledger accounts (Rekening) and day books (Dagboek) of each season, the
// bookings on them (Boeking) and the planned payments (Betalingsagenda). Typed reads and writes for the
// schema's filling of a new installation, the seasons and the shell; every write takes the books' pen
// (boekenpen.h).
#pragma once

#include "finance/engine/boekstuk.h"
#include "finance/tabellen/boekenpen.h"
#include "platform/db/currency.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace club::financien {

// ---- Rekening: the ledger accounts of a season --------------------------------------------------

struct Rekening {
    qint64 Rekeningnummer = 0;
    int Soort = 0; // 0 balance, 1 result
    int Type = 0;
    QString Omschrijving;
    db::Currency Startbedrag;
    bool CreditStandaard = false;
    int Verdichting = 0;
    int BTWStandaard = 0;
};

// The accounts of season `jaar`, by number.
std::vector<Rekening> Rekeningen(db::Database& db, int jaar);
bool RekeningBestaat(db::Database& db, int jaar, qint64 rekening);
void VoegRekeningToe(Boekenpen& pen, int jaar, const Rekening& r);
// Account `rekening` of season `jaar`; nullopt when it is missing.
std::optional<Rekening> LeesRekening(db::Database& db, int jaar, qint64 rekening);
// Account `r.Rekeningnummer` of season `jaar` takes the other fields of `r`.
void WijzigRekening(Boekenpen& pen, int jaar, const Rekening& r);
void VerwijderRekening(Boekenpen& pen, int jaar, qint64 rekening);
// Whether a booking line of season `jaar` is on account `rekening`.
bool RekeningGeboekt(db::Database& db, int jaar, qint64 rekening);
// Whether account `rekening` is the control account of a day book of season `jaar`, or the account or
// counter account of a planned payment of that season.
bool RekeningInGebruik(db::Database& db, int jaar, qint64 rekening);
// The start amount of account `rekening` of season `jaar` grows by `bedrag`; nothing when there is no
// such account.
void TelBijStartbedrag(Boekenpen& pen, int jaar, qint64 rekening, db::Currency bedrag);
// The accounts of season `jaar` that are credit by default, by number: (number, description).
std::vector<std::pair<qint32, QString>> CreditRekeningen(db::Database& db, int jaar);

// ---- Dagboek: the day books of a season ---------------------------------------------------------

struct Dagboek {
    int Dagboeknummer = 0;
    int GrootboekRekening = 0;
    int Soort = 0; // 0 purchases, 1 sales, 2 cash, 3 bank/giro, 4 memorial
    QString Omschrijving;
    int Laatstingevoerdeboekstuk = 0;
    int Laatstingevoerdeafschrift = 0;
    QString IBAN;
};

// Whether the database holds an account or a day book of any season.
bool HeeftBoeken(db::Database& db);

bool DagboekBestaat(db::Database& db, int jaar, int dagboek);
// Day book `dagboek` of season `jaar`; nullopt when it is missing.
std::optional<Dagboek> LeesDagboek(db::Database& db, int jaar, int dagboek);
// The counters of day book `dagboek`: its last document and, when given, its last statement.
void ZetTellers(Boekenpen& pen, int jaar, int dagboek, int laatsteBoekstuk, std::optional<int> laatsteAfschrift = {});
void VoegDagboekToe(Boekenpen& pen, int jaar, const Dagboek& d);
// The day books of season `jaar` by kind, then number.
std::vector<Dagboek> Dagboeken(db::Database& db, int jaar);
// The day book of kind `soort` of season `jaar` (the lowest number when there are several).
std::optional<Dagboek> DagboekVanSoort(db::Database& db, int jaar, int soort);
// The highest day book number of season `jaar`; 0 when it has none.
int HoogsteDagboeknummer(db::Database& db, int jaar);
// The accounts the items of relations stand on in season `jaar`: the control accounts of its purchase
// and sales day books. A relation's lines on them are what it owes or is owed (its totals, the open
// items), as the balance's debtors and creditors hold them; a payment booked on its own account is a
// receipt or an expense of its own, and no item.
std::vector<qint64> Postrekeningen(db::Database& db, int jaar);
// The same as a subquery for an IN clause, of the season bound as `jaarParameter` ("jaar": ":jaar").
QString PostrekeningenSql(const QString& jaarParameter);
// Day book `d.Dagboeknummer` of season `jaar` takes the other fields of `d` (its counters included).
void WijzigDagboek(Boekenpen& pen, int jaar, const Dagboek& d);
void VerwijderDagboek(Boekenpen& pen, int jaar, int dagboek);
// The day books of season `van` come into season `naar` with their counters of documents and
// statements back at 0.
void KopieerDagboeken(Boekenpen& pen, int van, int naar);
// The day books of season `jaar` by kind, then number: (number, description).
std::vector<std::pair<int, QString>> DagboekNamen(db::Database& db, int jaar);

// ---- Boeking: the bookings ----------------------------------------------------------------------

// The sums of the debit and the credit booked on account `rekening` in season `jaar`.
struct Totalen {
    db::Currency Debet;
    db::Currency Credit;
};
Totalen BoekingTotalen(db::Database& db, int jaar, qint64 rekening);
// The same over every line of season `jaar` (the trial balance: equal when the books balance).
Totalen Proefbalans(db::Database& db, int jaar);
// Per account of season `jaar` that has lines: the sums of its debit and credit, by account number.
std::vector<std::pair<qint64, Totalen>> TotalenPerRekening(db::Database& db, int jaar);

void VoegBoekingToe(Boekenpen& pen, int jaar, const Boekingsregel& b);

// ---- Boekstuk: whole documents ------------------------------------------------------------------

// Document `b` of season `jaar` is written whole: its head, line -1 and lines 1..n as `Vorm` shapes
// them. Refused (DbError Value) when `Controleer` refuses it, and (DbError KeyViolation) when the
// day book already holds a document of that number; the caller holds the transaction, so a refusal
// leaves nothing written. The day book's counters are the caller's (`ZetTellers`).
void SchrijfBoekstuk(Boekenpen& pen, int jaar, const Boekstuk& b);
// Document `boekstuk` of day book `dagboek` goes with every line of it; false when there was none.
bool VerwijderBoekstuk(Boekenpen& pen, int jaar, int dagboek, int boekstuk);
// The document as its writer gave it (head data, line -1's description and relation, lines 1..n in
// the order of their numbers, gaps closed up); nullopt when the day book or the document is missing.
std::optional<Boekstuk> LeesBoekstuk(db::Database& db, int jaar, int dagboek, int boekstuk);
// The stored rows of a document: its head and every line, line -1 first; nullopt without the head.
std::optional<BoekstukRijen> LeesBoekstukRijen(db::Database& db, int jaar, int dagboek, int boekstuk);

// A document of a day book as the documents list shows it: the head and line -1's description.
struct BoekstukRij {
    Boekstukkop Kop;
    QString Omschrijving;
};
// The documents of day book `dagboek` of season `jaar`, by date and number.
std::vector<BoekstukRij> BoekstukkenVan(db::Database& db, int jaar, int dagboek);
// Whether day book `dagboek` of season `jaar` holds a document.
bool DagboekHeeftBoekstukken(db::Database& db, int jaar, int dagboek);
// The highest document number of day book `dagboek` of season `jaar`; 0 when it has none.
int HoogsteBoekstuk(db::Database& db, int jaar, int dagboek);
// The number a new document of the day book gets: one more than its counter, and never one in use.
int VolgendBoekstuknummer(db::Database& db, int jaar, int dagboek);
// Where the next bank statement of day book `dagboek` of season `jaar` begins: where its last document
// ended, or, before its first, at the opening balance of its account (debit side positive: the money
// in the bank).
db::Currency BeginVanAfschrift(db::Database& db, int jaar, int dagboek);
// The planned payments booked into document `boekstuk` of day book `dagboek` are unbooked again.
void OntkoppelAgenda(Boekenpen& pen, int jaar, int dagboek, int boekstuk);

// ---- Betalingsagenda: the planned payments ------------------------------------------------------

struct AgendaRij {
    int Jaar = 0;
    int Volgnummer = 0;
    qint64 Rekeningnummer = 0;
    QDate Invoerdatum;
    int Relatienummer = 0;
    qint64 TegenRekening = 0;
    db::Currency TotaalBedrag;
    QString Omschrijving;
    int DebetCredit = 0;
    int SoortBoeking = 0;
    int Frequentie = 0;
    int Dagboeknummer = 0;
    int Boekstuknummer = 0;
    int OorsprongVolgnr = 0;
};

// The planned payments of season `jaar` that repeat (frequency 1 or more), by account, origin and
// sequence number.
std::vector<AgendaRij> HerhaaldeBetalingen(db::Database& db, int jaar);
void VoegBetalingToe(Boekenpen& pen, const AgendaRij& rij);

// A row of Rekening, Betalingsagenda, Dagboek and Boeking as read (SELECT *), for the module's other
// readers.
Rekening RekeningVanRij(const db::Row& r);
AgendaRij BetalingVanRij(const db::Row& r);
Dagboek DagboekVanRij(const db::Row& r);
Boekingsregel RegelVanRij(const db::Row& r);

} // namespace club::financien
