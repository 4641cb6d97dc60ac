// Entering and changing booking documents: a session reads a day book (and for a change one of its
// documents) once, keeps what the dialog types in memory, proposes accounts and sides as the user
// chooses relations and accounts, and stores a document only when everything reads and the document
// balances, in one transaction: head, line -1, lines, the day book's counters and the relations'
// totals together. A refused or failed store leaves the books as they were and the session as it was.
#pragma once

#include "platform/bewerksessie.h"
#include "finance/tabellen/boeken.h"
#include "financieomgeving.h"
#include "tekst/finance.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace club::financien {

// What the document dialogs tell, each in its own words (`MeldingBericht`).
enum class Melding {
    GeenTegenrekening,   // the day book's control account is not among the season's accounts
    GeenDagboek,         // the day book is missing
    GeenRekeningen,      // the season has no account but the control account
    KopOnvolledig,       // a store before the head is complete
    TotaalGeenGetal,     // the total of a purchase or sales document
    BeginGeenGetal,      // the begin balance of a bank statement
    EindGeenGetal,       // its end balance
    BalansLeeg,          // begin or end balance empty
    NietInEvenwicht,     // the lines do not add up to the document amount
    Datum,               // the date is no date in the program's format
    DebetGeenGetal,      // a line's debit (followed by the line's number)
    CreditGeenGetal,     // a line's credit (idem)
    GeenVerkoopdagboek,  // a payment from a debtor without a sales day book
    GeenInkoopdagboek,   // a payment to a creditor without a purchase day book
    EnigeRegel,          // deleting the only line
    DagboekVanSoort,     // the day book of this kind is missing
    IsTegenrekening,     // a standard line on the control account of the cash or bank day book
    GeenRegels,          // a line chosen while there is none
    TeWeinigRegels,      // a memorial document of fewer than two lines
    GeenCrediteuren,     // purchase: the season has no creditors
    GeenDebiteuren,      // sales: the season has no debtors
    RegelZonderRekening, // a line without an account of the season (followed by the line's number)
    AfschriftGeenGetal,  // a statement number that is no whole number
    Opslaan,             // closing with a document not stored: store it?
    Mislukt,             // the store failed: %1 the reason
    Weg,                 // change: the day book or the document is missing
    TeVeelRegels,        // more lines than a document holds
};
// The message that says `m` in the entry dialog (tekst::BoekstukToevoegen) or (`wijzigen`) the change
// dialog (tekst::BoekstukWijzigen).
tekst::Bericht MeldingBericht(Melding m, bool wijzigen);

// A line as the dialog holds it: the amount as typed on its side, the account, the description, the
// kind of booking and, for a payment, the relation and where its account came from.
struct RegelInvoer {
    QString bedrag;
    bool credit = false;
    qint64 rekening = 0;
    QString omschrijving;
    SoortBoeking soort = SoortBoeking::Standaard;
    int relatie = 0;
    RekeningVan van = RekeningVan::Dagboek;
    friend bool operator==(const RegelInvoer&, const RegelInvoer&) = default;
};

// The head as typed: date, description, the total (purchase, sales), the statement's balances and
// number (bank) and the document's relation (purchase, sales).
struct KopInvoer {
    QString datum;
    QString omschrijving;
    QString bedrag;
    QString begin;
    QString eind;
    QString afschrift;
    int relatie = 0;
    friend bool operator==(const KopInvoer&, const KopInvoer&) = default;
};

// A relation as the choice lists offer it: its list text ("Name, First name prefix") and what the
// proposals need.
struct RelatieKeuze {
    int Relatienummer = 0;
    QString naam;
    SoortRelatie soort = SoortRelatie::Debiteur;
    bool lid = false; // a member debtor, named from the member register
    SoortLid soortLid = SoortLid::Senior;
    qint64 standaardRekening = 0;
    QString voornaam, voorvoegsel, achternaam;
};
// The relations of season `jaar` a document or a planned transaction offers, creditors and debtors, in
// the order of every list of persons (ComparePersons), then by number. A member debtor is named from
// the member register and left out when his member row is gone.
std::vector<RelatieKeuze> LeesRelatieKeuzes(db::Database& db, int jaar);

enum class BoekstukVeld { Geen, Datum, Omschrijving, Bedrag, Begin, Eind, Afschrift, Relatie, Regel };
struct BoekstukOpslag {
    bool opgeslagen = false;
    BoekstukVeld veld = BoekstukVeld::Geen;
    int regel = 0; // the line (1..n) a refusal points at
};

class BoekstukSessie : public BewerkSessie {
public:
    // A session that enters new documents into day book `dagboek`; nullptr (told) when it is missing. The
    // first document proposes a date of the season (DagInSeizoen); the next ones keep the date typed.
    static std::unique_ptr<BoekstukSessie> Nieuw(const FinancieOmgeving& om, int dagboek);
    // A session that changes document `boekstuk` of day book `dagboek`; nullptr (told) when missing.
    static std::unique_ptr<BoekstukSessie> Bestaand(const FinancieOmgeving& om, int dagboek, int boekstuk);

    bool Wijzigen() const { return wijzigen_; }
    SoortDagboek Soort() const;
    const Dagboek& DagboekRij() const { return dagboek_; }
    // The number the document gets (a new one) or has.
    int Boekstuknummer() const { return nummer_; }

    KopInvoer kop;
    std::vector<RegelInvoer> regels;

    // The season's accounts a line may take: all but the day book's control account.
    const std::vector<Rekening>& Rekeningen() const { return rekeningen_; }
    // The season's debtors or creditors, by their list text.
    std::vector<RelatieKeuze> Relaties(SoortRelatie soort) const;
    std::optional<RelatieKeuze> Relatie(int nummer) const;
    std::optional<Rekening> SeizoenRekening(qint64 nummer) const;

    // The balance of the lines as typed (credit minus debit; a text that is no amount counts 0).
    db::Currency Saldo() const;
    // The account proposed for relation `relatie`: its own account, else a member debtor's
    // contribution account; 0 when none.
    qint64 VoorstelVoorRelatie(int relatie) const;
    // "Contributie " and a member debtor's name; empty for any other relation.
    QString KontributieOmschrijving(int relatie) const;
    // Relation `relatie` becomes the document's: line `regel` takes the account proposed for it, and a
    // sales document's description the member's contribution ("Contributie " and the name; a new
    // document's description of a contribution goes when another relation is chosen, a stored one's
    // is replaced only when empty or a contribution).
    void KiesRelatie(int relatie, int regel);
    // The document's description; line `regel` (the current one) follows it, as it does whenever the
    // description changes, also when choosing a relation changes it.
    void ZetOmschrijving(const QString& tekst, int regel);
    // Head and lines kept in step as the user types. After a change of the total or the statement's
    // balances a single line takes the document's amount; after a change of a line's amount the total
    // (purchase, sales: the lines' balance, or a single line's amount) or the statement's end balance
    // (its begin plus the lines' balance) follows the lines. A box that follows shows its amount with
    // two decimals (BedragWeergave), whatever was typed in the other. A box follows only amounts that
    // read, and an amount typed that does not read is never followed over: it stays as typed, for the
    // store to refuse it by its box, so that no follow stores a part of it ("99,99" in English is no
    // 99.00 once a line is chosen).
    void VolgKop();
    void VolgRegels();
    // The side a line of kind `soort` on `rekening` takes: a standard line its account's normal side; a
    // payment the side that moves the money its way, whatever its account: a debtor's payment is
    // credited (the bank or cash debited rises), a payment to a creditor debited.
    bool CreditKant(qint64 rekening, SoortBoeking soort) const;
    // The side of a new line: the other side of the control account's normal side.
    bool StandaardCredit() const;
    // The account of a payment line of kind `soort` for `relatie`: the control account of the sales or
    // purchase day book, or the relation's own account; a member debtor's own account for a payment is
    // the sales day book's control account, which his contribution was charged to (never a revenue
    // account). nullopt with `fout` when that day book is missing.
    std::optional<qint64> BetalingsRekening(SoortBoeking soort, RekeningVan van, int relatie, Melding& fout) const;
    // Whether `rekening` may be a standard line's account in this day book (cash and bank: not the
    // control account of the day book of this kind); the message when not.
    std::optional<Melding> StandaardRekeningFout(qint64 rekening) const;

    // An amount as the list of lines and a box that follows another show it: two decimals (more only
    // where the amount has them), as the total shows; a text that is no amount as typed.
    QString BedragWeergave(const QString& getypt) const;
    // The two status lines: on which side and with which amount line -1 is written, and the balance of
    // the lines; in the program's language.
    QString Statusregel() const;
    QString Saldoregel() const;
    // Whether the head is complete enough for lines (a new document's lines wait for it).
    bool KopCompleet() const;

    // Stores the document: every check first (told, with the box at fault), then one transaction. A
    // new document gets the next free number of its day book and the session is ready for the next
    // one (same date; a bank statement begins where this one ended). False when nothing was stored;
    // Afloop() then names the box at fault.
    bool Opslaan() override;
    // How the last store ended: stored, or the box and line a refusal points at.
    const BoekstukOpslag& Afloop() const { return afloop_; }
    // The document as read, or as the last store left it (a new one: empty, ready for the next).
    void Annuleer() override;
    // Whether a store touched the totals of relations (a purchase, sales, cash or bank document, a
    // line of a relation).
    bool RelatiesGewijzigd() const { return relatiesGewijzigd_; }
    // Whether something typed is not stored.
    bool Gewijzigd() const override;
    // The message `m` of this dialog, as the user reads it, with `na` after it where given.
    QString Tekst(Melding m, const QString& na = {}) const;
    // The rules of the dialog's boxes over the descriptions of the head and the lines
    // (fieldsOf<Boekstukkop>, fieldsOf<Boekingsregel>): the program's formats and today, and the
    // messages the descriptions name (the entry dialog's) as this dialog says them.
    Invoerregels Regels() const;

private:
    BoekstukSessie(const FinancieOmgeving& om, const Dagboek& d, bool wijzigen);
    void LeesKeuzes();
    void MaakLeeg();
    // Whether an amount box's text is empty or an amount.
    bool Leesbaar(const QString& bedrag) const;
    // A refusal of what was typed: its message, with what follows it; told by Opslaan.
    struct Weigering {
        Melding melding;
        QString na;
    };
    // The document typed; nothing when it is refused, with the refusal and the box it points at.
    std::optional<Boekstuk> LeesInvoer(BoekstukOpslag& fout, std::optional<Weigering>& weigering) const;
    std::vector<Boekingsregel> RelatieRegels(const std::vector<Boekingsregel>& regels) const;

    FinancieOmgeving om_;
    Dagboek dagboek_;
    bool wijzigen_ = false;
    int nummer_ = 0;
    std::vector<Rekening> alleRekeningen_;
    std::vector<Rekening> rekeningen_;
    std::vector<RelatieKeuze> relaties_;
    KopInvoer kopBijOpenen_;
    std::vector<RegelInvoer> regelsBijOpenen_;
    std::optional<Boekstuk> opgeslagen_; // the document as read (change)
    bool relatiesGewijzigd_ = false;
    BoekstukOpslag afloop_;
};

} // namespace club::financien

namespace club {
// The boxes of a document's head: the date, the total (purchase, sales), the statement's balances and
// number (bank), each refused with the entry dialog's message. An amount takes up to four decimals
// (what the books store) and shows its cents.
template <>
const FieldTable<financien::Boekstukkop>& fieldsOf<financien::Boekstukkop>();
// The boxes of the document's description (kept on line -1) and of a line: the description (40
// characters) and the amount, on the debit side or the credit side, each refused with its message.
template <>
const FieldTable<financien::Boekingsregel>& fieldsOf<financien::Boekingsregel>();
} // namespace club
