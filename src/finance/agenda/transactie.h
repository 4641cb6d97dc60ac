// Adding and changing planned transactions: the session behind the two dialogs. It reads once what the
// dialog offers (the accounts, the debtors and the creditors of the season, the row to change), keeps
// what the user types in memory, checks everything and writes a transaction with its repeats in one
// transaction. Nothing is written before that; a refusal or a failure leaves the agenda as it was and
// says why.
#pragma once

#include "platform/bewerksessie.h"
#include "app/records/fields.h"
#include "app/state/veldinvoer.h"
#include "finance/agenda/agendaomgeving.h"
#include "finance/tabellen/boeken.h"

#include <optional>
#include <vector>

namespace club::agenda {

// The texts the add and the change dialog both say, each at its own place (tekst::BetalingsagendaToevoegen,
// tekst::BetalingsagendaWijzigen); what one of them says alone it says by name.
struct Transactieteksten {
    tekst::Plaats plaats;
    tekst::Bericht datumOngeldig;      // the date is no date
    tekst::Bericht leeg;               // date, amount or description empty
    tekst::Bericht geenKeuze;          // no account or relation to choose
    tekst::Bericht buitenSeizoen;      // outside the season: go on?
    tekst::Bericht bedragOngeldig;     // the amount is no amount
    tekst::Bericht geenTegenrekening;  // the relation gives no counter account
    tekst::Bericht opslaan;            // closing: add or store what is typed?
    tekst::Bericht mislukt;            // a database failure (its words in %1)
    tekst::Bericht omschrijvingTeLang; // the description is longer than its column
    tekst::Bericht komtBinnen;         // beside the side: money comes into the agenda's account (%1)
    tekst::Bericht gaatUit;            // beside the side: money goes out of it
    // The label of the account or relation box by the kind of booking (SoortBoeking).
    tekst::Bericht keuzeLabel[3];
};
const Transactieteksten& TekstenVan(Prog prog);

// The rules of the dialog's boxes (`prog`: the add or the change dialog, each saying a refusal in its
// own words).
Invoerregels TransactieRegels(const AgendaOmgeving& o, Prog prog);

// An entry of the account or relation box: the account or relation number and the text shown.
struct Keuze {
    qint64 nummer = 0;
    QString tekst;
};

// What the dialog shows and the user changes.
struct TransactieInvoer {
    QString datum;
    QString bedrag; // without sign; the side gives it
    QString omschrijving;
    financien::DebetCredit kant = financien::DebetCredit::Debet;
    financien::SoortBoeking soort = financien::SoortBoeking::Standaard;
    qint64 keuze = 0; // the account (Standaard) or relation chosen
    Frequentie frequentie = Frequentie::Eenmalig;
    bool operator==(const TransactieInvoer&) const = default;
};
// The input's boxes over the planned row's fields (fieldsOf<financien::AgendaRij>()): the date, the
// amount, the description, the side, the kind and the frequency; the account or relation chosen is no
// field of its own (the kind says which it is) and stays with the input.
VeldInvoer<financien::AgendaRij> TransactieVelden(const TransactieInvoer& in);
// The input takes those fields back from the boxes.
void NeemVeldenOver(const VeldInvoer<financien::AgendaRij>& v, TransactieInvoer& in);

// The box a refused store points at: the first empty one, or the one whose text does not read, the
// account or relation that cannot be chosen, or the date outside the season the user did not confirm.
enum class TransactieVak { Datum, Bedrag, Omschrijving, Keuze };

class TransactieSessie : public BewerkSessie {
public:
    // A new transaction on the agenda's account `rekening`: today, the account's raising side, once.
    static TransactieSessie Nieuw(const AgendaOmgeving& o, qint64 rekening);
    // A new transaction carried out by document (`dagboek`, `boekstuk`), on its day book's control
    // account, filled from the document (date, amount, the side of its control line, the first line's
    // description, kind and account or relation); nullopt when the day book does not exist.
    static std::optional<TransactieSessie> VoorBoekstuk(const AgendaOmgeving& o, int dagboek, int boekstuk);
    // The planned transaction `volgnummer` to change; nullopt (told) when it does not exist.
    static std::optional<TransactieSessie> Wijzig(const AgendaOmgeving& o, int volgnummer);

    TransactieInvoer invoer;

    // The entries for the kind chosen: accounts of the season but the agenda's own, debtors or
    // creditors by name.
    const std::vector<Keuze>& Keuzes() const;
    // Another kind: its entries, its proposed side, its first entry unless the chosen one is among them.
    void ZetSoort(financien::SoortBoeking soort);
    // In words, beside the side: whether the amount comes into the agenda's account or goes out of it.
    // The side is the agenda account's own, not the counter account's: on a bank account debit is
    // money coming in.
    QString Richting() const;

    bool IsWijziging() const { return rij_.has_value(); }
    // A repeat keeps its series' frequency.
    bool FrequentieVast() const;
    bool VanBoekstuk() const { return dagboek_ != 0; }
    // The document that carries out the transaction changed (0 when none) and its day book's name.
    int Dagboek() const { return rij_ ? rij_->Dagboeknummer : dagboek_; }
    int Boekstuk() const { return rij_ ? rij_->Boekstuknummer : boekstuk_; }
    QString DagboekNaam() const { return dagboekNaam_; }
    // Whether the input differs from what was read, or from what was added last.
    bool Gewijzigd() const override { return !(invoer == bijOpenen_); }
    // How many planned rows this session added.
    int Toegevoegd() const { return toegevoegd_; }

    // Adds the transaction and, for a quarterly or monthly one, its repeats up to the season's end, in
    // one transaction; tells it. The input stays for the next one, without amount and description.
    bool VoegToe();
    // Stores in one transaction: a new transaction is added (VoegToe); a change stores the row, for
    // the first row of a series its repeats when the user says so, and a new frequency regenerates
    // the repeats. False when refused (told; the dialog stays).
    bool Opslaan() override;
    // The input as it was read, or as it was left after the last addition.
    void Annuleer() override { invoer = bijOpenen_; }
    // The box the last refusal of VoegToe or Opslaan pointed at, for the dialog to put the focus there.
    TransactieVak Geweigerd() const { return geweigerd_; }

private:
    TransactieSessie(const AgendaOmgeving& o, qint64 rekening);
    struct Gelezen {
        QDate datum;
        db::Currency bedrag; // signed
        qint64 tegenrekening = 0;
        int relatie = 0;
    };
    // The input read and checked; nothing when refused (told, with the box it points at noted).
    std::optional<Gelezen> Lees(Prog prog);
    std::optional<qint64> Tegenrekening(int relatie) const;
    financien::AgendaRij Vul(financien::AgendaRij rij, const Gelezen& g) const;
    // Writes the repeats of the series `oorsprong` from the date of `g`, numbered after `na`; how many.
    int SchrijfHerhalingen(financien::Boekenpen& pen, const Gelezen& g, int na, int oorsprong) const;

    AgendaOmgeving o_;
    qint64 rekening_ = 0;
    bool credit_ = false; // the agenda's account is credit by default
    QString rekeningTekst_; // the agenda's account: its number and description
    std::vector<Keuze> rekeningen_, debiteuren_, crediteuren_;
    std::optional<financien::AgendaRij> rij_; // the row changed, as read
    TransactieInvoer bijOpenen_;
    int dagboek_ = 0;
    int boekstuk_ = 0;
    QString dagboekNaam_;
    int toegevoegd_ = 0;
    TransactieVak geweigerd_ = TransactieVak::Datum;
};

} // namespace club::agenda

namespace club {

// A planned transaction's fields as the dialogs edit them: date, amount, description, side, kind of
// booking and frequency (the account or relation box is the dialog's own chooser).
template <>
const FieldTable<financien::AgendaRij>& fieldsOf<financien::AgendaRij>();

} // namespace club
