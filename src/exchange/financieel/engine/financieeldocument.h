// The financial document of the exchange files: a season's contribution settings, the members'
// contributions, the ledger accounts, booking lines, day books, booking documents, debtor and creditor
// items, relations and planned payments, as values; written and read in the tag form and the
// fixed-column form. Pure functions: the file's member document before it and the database are the
// callers'. Money stays exact; amounts are written with two decimals.
#pragma once

#include "exchange/engine/leesfout.h"
#include "exchange/engine/overschrijven.h"
#include "exchange/engine/vastekolommen.h"
#include "platform/db/currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace club::uitwisseling::financieel {

// The line of the file a record was read from (0: made, not read), for a refusal to say where, and the fields of
// its section (a bit by each field's place) the file's record does not carry (Draagt): absent from a record of the
// tag form, beyond the end of a fixed-column line, and a field added to its record later left empty (none where the
// record was made). It is no part of the record's value: records compare equal whatever lines they stood on.
struct Herkomst {
    int regel = 0;
    std::uint32_t ontbrekend = 0;
    friend bool operator==(const Herkomst&, const Herkomst&) { return true; }
};

// The season's contribution amounts and accounts (section Competitiegegevens).
struct Jaargegevens {
    db::Currency KontributieSenioren, KontributieSeniorenDubbellid, KontributieSeniorenSpec, KontributieJeugd, KontributieJeugdDubbellid,
        KontributieJeugdSpec, KontributieOverigeSpelers;
    qint64 RekeningSenioren = 0, RekeningJeugd = 0, RekeningOverige = 0;
    int Valuta = 0;
    Herkomst bron;
    friend bool operator==(const Jaargegevens&, const Jaargegevens&) = default;
};

// A member's contribution (LedenFin).
struct Lid {
    int Lidnummer = 0, SoortKontributie = 0;
    db::Currency Kontributie;
    Herkomst bron;
    friend bool operator==(const Lid&, const Lid&) = default;
};

struct Rekening {
    qint64 Rekeningnummer = 0;
    int Soort = 0;
    QString Omschrijving;
    db::Currency Startbedrag;
    bool CreditStandaard = false;
    int Verdichting = 0, BTWStandaard = 0;
    // In a season made from another: that season (0: none), and the closing the opening took over from it last.
    int OvergedragenVan = 0;
    db::Currency Overgedragen;
    Herkomst bron;
    friend bool operator==(const Rekening&, const Rekening&) = default;
};

struct Boeking {
    int Dagboeknummer = 0, Boekstuknummer = 0, Regelnummer = 0;
    qint64 Rekeningnummer = 0;
    QDate Invoerdatum;
    int Relatienummer = 0;
    db::Currency Debet, Credit;
    QString Omschrijving;
    int SoortBoeking = 0;
    Herkomst bron;
    friend bool operator==(const Boeking&, const Boeking&) = default;
};

struct Dagboek {
    int Dagboeknummer = 0;
    qint64 GrootboekRekening = 0;
    QString IBAN;
    int Soort = 0;
    QString Omschrijving;
    int Laatstingevoerdeboekstuk = 0, Laatstingevoerdeafschrift = 0;
    Herkomst bron;
    friend bool operator==(const Dagboek&, const Dagboek&) = default;
};

struct Boekstuk {
    int Dagboeknummer = 0, Boekstuknummer = 0;
    QDate Invoerdatum;
    db::Currency Totaalbedrag, Beginbedrag, Eindbedrag;
    int Valuta = 0, Afschriftnummer = 0;
    Herkomst bron;
    friend bool operator==(const Boekstuk&, const Boekstuk&) = default;
};

// A relation's debtor and creditor item (DebCredt).
struct DebCrediteur {
    int Relatienummer = 0;
    QDate Invoerdatum;
    db::Currency Debet, Credit;
    QString Omschrijving;
    Herkomst bron;
    friend bool operator==(const DebCrediteur&, const DebCrediteur&) = default;
};

struct Relatie {
    int Relatienummer = 0, SoortRelatie = 0, SoortDebiteur = 0, LidNummer = 0;
    QString VoorNaam, Voorvoegsel, Voorletters, Naam;
    int Geslacht = 0;
    QString Adres, Postcode, Plaats, Telefoon, Faxnummer, TelefoonPrive, EMail;
    qint64 StandGrootboekrekening = 0;
    QString VoorNaamContactpersoon, VoorvoegselContactpersoon, VoorlettersContactpersoon, NaamContactpersoon;
    // In a season made from another: the relation of that season it follows (0: none), and the open item it took
    // over from it (credit side positive).
    int VorigeRelatie = 0;
    db::Currency Beginsaldo;
    Herkomst bron;
    friend bool operator==(const Relatie&, const Relatie&) = default;
};

// A planned payment (Betalingsagenda).
struct Betaling {
    int Volgnummer = 0;
    qint64 Rekeningnummer = 0;
    QDate Invoerdatum;
    int Relatienummer = 0;
    qint64 TegenRekening = 0;
    db::Currency TotaalBedrag;
    QString Omschrijving;
    int DebetCredit = 0, SoortBoeking = 0, Frequentie = 0, Dagboeknummer = 0, Boekstuknummer = 0, OorsprongVolgnr = 0;
    Herkomst bron;
    friend bool operator==(const Betaling&, const Betaling&) = default;
};

struct Document {
    int jaar = 0;
    int taal = 0;
    Jaargegevens jaargegevens;
    std::vector<Lid> leden;
    std::vector<Rekening> rekeningen;
    std::vector<Boeking> boekingen;
    std::vector<Dagboek> dagboeken;
    std::vector<Boekstuk> boekstukken;
    std::vector<DebCrediteur> debcrediteuren;
    std::vector<Relatie> relaties;
    std::vector<Betaling> betalingen;
    friend bool operator==(const Document&, const Document&) = default;
};

// A value the fixed-column form cannot hold in its field (a number or amount longer than its columns);
// the writer refuses rather than cut it or push the later fields out of place.
struct TeBreed : std::exception {
    QString record, veld, waarde;
    TeBreed(QString r, QString v, QString w) : record(std::move(r)), veld(std::move(v)), waarde(std::move(w)) {}
    const char* what() const noexcept override { return "value too wide for its field"; }
};

// The financial document's lines in the tag form: its marker with the version and general blocks, then
// its sections in their order. Texts are coded so that they read back as written, and every value is whole.
QStringList SchrijfTag(const Document& d);
// In the fixed-column form: its header line, then every section after its comment line. Texts longer
// than their field are cut; throws TeBreed for a number or amount that does not fit. A field added to its record
// later (an account's season of origin and the amount it took over, a relation's predecessor and taken-over item, at
// the end of their lines) whose value does not fit its columns is left empty, which carries nothing, and noted in
// `nietGeschreven` (when given), for the export to name.
QStringList SchrijfVast(const Document& d, std::vector<uitwisseling::NietHeel>* nietGeschreven = nullptr);

// A record as the document of the tag form (`tagVorm`) or the fixed-column form carries it: each field written by
// its writer (an amount with two decimals, a text cut to its field) and read back by its reader (a text of the
// fixed-column form without the blanks around it). What an import compares with the document's record before it
// writes over a stored row. A field the reader would refuse keeps its value. For Jaargegevens, Lid, Rekening,
// Boeking, Dagboek, Boekstuk, DebCrediteur, Relatie and Betaling.
template <class T>
T Gedragen(const T& record, bool tagVorm);

// Whether the document of the tag form (`tagVorm`) or the fixed-column form carries field `veld` (its name in the
// tag form or its stored column, in any letter case) of `record`: a field of a place in the form (uitwisseling::
// Draagt) that the file's record gives, where the record was read (Herkomst: the tag record names it, the fixed-column
// line reaches it, as an older writer's season line ends before the double members' contributions). A field a
// document does not carry says nothing: an import keeps its stored value. A name no field of the section bears (a key
// of the table alone, its season) counts as carried. For the records Gedragen takes.
template <class T>
bool Draagt(const T& record, QStringView veld, bool tagVorm);

// The season's settings by the column of the season's row each is stored in (its field's name, but
// "KontributieSeniorenDubbel" for KontributieSeniorenDubbellid): an amount as db::Currency, a number as a whole
// number. With `tagVorm` given, only those the document of that form carries of them (Draagt). An import compares
// them with uitwisseling::Verschil; the export takes them from the season's record by these names.
uitwisseling::Kolomwaarden SeizoensKolommen(const Jaargegevens& j, std::optional<bool> tagVorm = std::nullopt);
// `j` with the values of `kolommen` (by stored column, in any letter case) in their fields; a column no field is
// stored in is passed over.
void ZetSeizoensKolommen(Jaargegevens& j, const uitwisseling::Kolomwaarden& kolommen);

// The financial document of a whole exchange file (its member document before it is passed over), read
// and checked whole: throws LeesFout with the line and the field of the first fault (an empty file, no
// marker or header, a file that ends inside the document, a value that is no whole number, amount or
// date, a number or text the books cannot store whole, an unknown section or field, a field whose value
// does not end on its line, a second season line). `secties`, when given, receives the tag names of the
// sections the file carries ("Competitiegegevens" for the season settings), in the order read: a tag
// file may leave a section out, and a fixed-column file may end before its last sections.
Document LeesTag(const QString& bestand, QStringList* secties = nullptr);
Document LeesVast(const QString& bestand, QStringList* secties = nullptr);

// Whether a document read holds together in itself; throws LeesFout(DubbeleSleutel) with the line of the
// record at fault and its field for a record whose key (account, day book, booking document, booking line,
// relation, planned payment, member's contribution) an earlier record of its section holds, or a relation that
// follows the relation an earlier one follows: one of the two would be lost. What the records name (accounts,
// day books, documents, relations, members) and whether a document balances are the stored books' rules
// (finance/invarianten), which the import checks after its writes, before its commit.
void ControleerSamenhang(const Document& d);

// The members of the season when the document is taken in (those the file's member document brings
// among them), and the provisional members of the file's member document who wait for the season's own:
// nothing of them is stored. And the member numbers that a member or contribution row of another season
// holds here, with that season.
struct Bekend {
    std::set<int> leden, wachtend;
    std::map<int, int> elders;
};

// Whether the members the document's contributions name are there: throws LeesFout(OnbekendeVerwijzing)
// with the line of the contribution and its field for a contribution of a member that `hier` does not
// hold; LeesFout(WachtendLid) for a contribution or relation of a member who waits (`hier.wachtend`),
// whatever member of his number the season has; LeesFout(AnderSeizoensNummer) for a contribution whose
// number another season holds (`hier.elders`): the contribution row is found by the number alone.
void ControleerVerwijzingen(const Document& d, const Bekend& hier);

} // namespace club::uitwisseling::financieel
