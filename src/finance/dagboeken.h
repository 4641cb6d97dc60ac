// The day books of the current season: the list, adding and changing a day book (at most one purchase,
// sales and cash day book a season; a control account for every kind but memorial), deleting one without
// documents, and the list as the kit writes it. The caller rebuilds the booking menu after a change.
#pragma once

#include "app/listkit/listdescription.h"
#include "app/state/veldinvoer.h"
#include "finance/tabellen/boeken.h"
#include "financieomgeving.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace club::financien {


// What the day book dialogs edit, as typed or chosen: the number (the add dialog proposes it), the
// kind, the control account (0: none chosen), the description and the bank account number.
struct DagboekInvoer {
    QString nummer;
    SoortDagboek soort = SoortDagboek::Inkoop;
    qint64 rekening = 0;
    QString omschrijving;
    QString iban;
    friend bool operator==(const DagboekInvoer&, const DagboekInvoer&) = default;
};
DagboekInvoer DagboekInvoerVan(const Dagboek& d);
// The same over the day book's fields (fieldsOf<Dagboek>()), as the dialogs' boxes show and give them,
// and back: an unknown kind reads as purchases.
VeldInvoer<Dagboek> DagboekVelden(const DagboekInvoer& in);
DagboekInvoer DagboekInvoerUit(const VeldInvoer<Dagboek>& v);

enum class DagboekVeld { Geen, Nummer, Soort, Rekening, Omschrijving };

// The rules by which the add and the change dialog take their boxes over into the day book's fields
// (fieldsOf<Dagboek>()): the program's formats and the description's messages (only the add dialog
// edits the number, the one field with a message).
Invoerregels DagboekRegels(const FinancieOmgeving& om);

std::vector<Dagboek> LeesDagboeken(const FinancieOmgeving& om);
// Day book `nummer` of the season; nullopt when it is missing.
std::optional<Dagboek> LeesDagboek(const FinancieOmgeving& om, int nummer);
// The number the add dialog proposes: one above the season's highest, 1 for the first.
int VoorgesteldDagboeknummer(const FinancieOmgeving& om);

// Adds a day book; every box is checked first: a description (Leeg), an account unless memorial
// (GeenRekening), a whole number (GeenGetal) not in use (Bestaat), a kind the season may hold once
// only that it does not hold (SoortBestaat).
// A memorial day book stores no control account. Told; the box at fault (the number after a failed write,
// Mislukt, which changed nothing).
DagboekVeld VoegDagboekToe(const FinancieOmgeving& om, const DagboekInvoer& invoer);

struct DagboekOpslag {
    DagboekVeld fout = DagboekVeld::Geen;
    bool opgeslagen = false;
};
// Stores the change dialog's boxes for day book `nummer`, everything checked before anything is
// written: a missing day book (Weg), an empty description (Leeg), a kind the season holds already
// (SoortBestaat), a kind or control account changed while the day book holds documents
// (VastDoorBoekstukken: its documents' line -1 would stay on the old account). A memorial day book has control account 0; the first entry of the
// account list keeps the stored account. A failed write is told (Mislukt) and changes nothing.
DagboekOpslag WijzigDagboek(const FinancieOmgeving& om, int nummer, const DagboekInvoer& invoer);
bool DagboekGewijzigd(const Dagboek& d, const DagboekInvoer& invoer);

// Deletes day book `nummer` after the question (Verwijderen, OK/Cancel), unless it holds documents
// (HeeftBoekstukken). True when deleted; a failed write is told (VerwijderenMislukt) and changes nothing.
bool VerwijderDagboekNa(const FinancieOmgeving& om, int nummer);

// The list as the kit writes it: number, kind, description.
listkit::ListDescription DagboekenLijst(const std::vector<Dagboek>& rijen, const QString& titel, const QStringList& koppen,
                                        const QStringList& soortNamen);

} // namespace club::financien

namespace club {
// The fields the day book dialogs edit: the number (1 to 32767), the kind, the control account, the
// description and the bank account number, with the add dialog's messages.
template <>
const FieldTable<financien::Dagboek>& fieldsOf<financien::Dagboek>();
} // namespace club
