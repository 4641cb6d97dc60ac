// The payment agenda of one cash or bank account: its planned transactions with the booking lines that
// no planned transaction accounts for, in date order with the running balance and the chart over the
// season; choosing the account, deleting rows and series, and booking a planned transaction into the
// account's bank or cash day book. Each change is written in one transaction.
#pragma once

#include "finance/agenda/agendaomgeving.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace club::agenda {

// An account the agenda can be kept for: one that controls a cash or bank day book.
struct Rekeningkeuze {
    qint64 nummer = 0;
    QString omschrijving;
    // The entry of the account box: the number right-aligned in 10 characters, a blank, the description.
    QString Tekst() const;
};
std::vector<Rekeningkeuze> AgendaRekeningen(AgendaOmgeving& o);
// The position the box opens on: the one chosen last in this season, the first when the list is shorter.
int BeginPositie(const AgendaOmgeving& o, int aantal);
// Remembers position `positie` in the season settings at once; false when that failed (told).
bool OnthoudPositie(AgendaOmgeving& o, int positie);

// The day books an account's planned transactions are booked into: its bank day book when it has one,
// else its cash day book (with several of a kind, the highest number).
struct Boekdagboeken {
    std::optional<int> bank;
    std::optional<int> kas;
    std::optional<int> Doel() const { return bank ? bank : kas; }
};
Boekdagboeken BoekdagboekenVan(AgendaOmgeving& o, qint64 rekening);

// A row of the agenda. A booking line has no sequence number (0).
struct Rij {
    Toestand toestand = Toestand::Gepland;
    QDate datum;
    QString omschrijving;
    QString relatie;
    QString tegenrekening;
    db::Currency bedrag;
    db::Currency saldo;
    int volgnummer = 0;
    int dagboek = 0;
    int boekstuk = 0;
};
struct Agenda {
    db::Currency begin;
    db::Currency eind;
    std::vector<Rij> rijen;
    std::vector<Grafiekpunt> grafiek;
};
// The agenda of account `rekening` in the current season. First repairs the season's broken series
// (a first row without repeats, a repeat without its first row: standing yearly items from now on).
// The booking lines shown are those of every day book from the season's first day whose document no
// planned transaction of the season carries out, so that the end balance is the account's. A line shows
// with its document's next line as counter line; a control line (a bank or cash statement) of several
// counter lines shows as one row for each, with its own relation, account and amount, so that the rows
// of a statement add up to what it moved the account by.
Agenda LeesAgenda(AgendaOmgeving& o, qint64 rekening);

// What a command of the list acts on: the sequence number of a planned row, or the document of a
// booking line.
struct Rijsleutel {
    int volgnummer = 0;
    int dagboek = 0;
    int boekstuk = 0;
};
// Deletes the chosen rows in one transaction: a planned row; for the first row of a series the whole
// series when the user says so; for a booking line the planned transaction its document carries out
// (the document stays). Asks and tells as it goes, before writing; true when the rows are gone.
bool VerwijderRijen(AgendaOmgeving& o, const std::vector<Rijsleutel>& rijen);

// Books planned transaction `volgnummer` of account `rekening` as a document of the account's bank day
// book (else its cash day book) after the user confirms: the head, the control line and the counter
// line, the day book's counters, the link of the planned row and the relation's totals, in one
// transaction. True when the document was written.
bool BoekTransactie(AgendaOmgeving& o, qint64 rekening, int volgnummer);

} // namespace club::agenda
