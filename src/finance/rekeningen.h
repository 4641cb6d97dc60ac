// The ledger accounts of the current season: the list, adding and changing an account, deleting one
// that nothing uses, and the list as the kit writes it.
#pragma once

#include "app/listkit/listdescription.h"
#include "app/state/veldinvoer.h"
#include "finance/tabellen/boeken.h"
#include "financieomgeving.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace club::financien {


// What the account dialogs edit, as typed: the number (the add dialog's only), the description, the
// kind, the group, the normal side and a balance account's opening balance (positive is credit).
struct RekeningInvoer {
    QString nummer;
    QString omschrijving;
    SoortRekening soort = SoortRekening::Balans;
    Verdichting verdichting = Verdichting::VreemdVermogen;
    bool credit = false;
    QString beginsaldo;
    friend bool operator==(const RekeningInvoer&, const RekeningInvoer&) = default;
};
// The boxes of account `r` as the change dialog shows them.
RekeningInvoer RekeningInvoerVan(const FinancieOmgeving& om, const Rekening& r);
// The same over the account's fields (fieldsOf<Rekening>()), as the dialogs' boxes show and give them,
// and back: an unknown kind or group reads as a balance account of borrowed capital.
VeldInvoer<Rekening> RekeningVelden(const RekeningInvoer& in);
RekeningInvoer RekeningInvoerUit(const VeldInvoer<Rekening>& v);

// The box a refusal points at.
enum class RekeningVeld { Geen, Nummer, Omschrijving, Beginsaldo };

// On which side an opening balance as typed lands, in the words of the add dialog or (`wijzigen`) the
// change dialog: a positive amount is a credit balance, a negative one a debit balance; nothing for
// zero or what is no amount.
QString BeginsaldoKant(const FinancieOmgeving& om, bool wijzigen, QStringView getypt);

// The rules by which the add dialog or (`wijzigen`) the change dialog takes its boxes over into the
// account's fields (fieldsOf<Rekening>()): the program's formats and the dialog's own messages. The
// opening balance is read exactly, never through floating point.
Invoerregels RekeningRegels(const FinancieOmgeving& om, bool wijzigen);

std::vector<Rekening> LeesRekeningen(const FinancieOmgeving& om);
// Account `nummer` of the season; nullopt when it is missing.
std::optional<Rekening> LeesRekening(const FinancieOmgeving& om, qint64 nummer);

// Adds an account to the season; every box is checked before anything is written: a number and a
// description (Leeg), a whole number of 32 bits (GeenGetal) not in use in the season (Bestaat), an
// opening balance that is an amount (GeenBedrag, empty is 0; an income statement account has none). Told; the
// box at fault (the number after a failed write, Mislukt, which changed nothing).
RekeningVeld VoegRekeningToe(const FinancieOmgeving& om, const RekeningInvoer& invoer);

struct RekeningOpslag {
    RekeningVeld fout = RekeningVeld::Geen;
    bool opgeslagen = false; // something was stored
};
// Stores the change dialog's boxes for account `nummer`: only what differs; an income statement account loses
// its opening balance. A missing account (Weg), an empty description (Leeg) or an opening balance that
// is no amount (GeenBedrag) is told and nothing is stored; so is a failed write (Mislukt).
RekeningOpslag WijzigRekening(const FinancieOmgeving& om, qint64 nummer, const RekeningInvoer& invoer);
// Whether the boxes differ from the stored account.
bool RekeningGewijzigd(const FinancieOmgeving& om, const Rekening& r, const RekeningInvoer& invoer);

// Deletes account `nummer` after the question (Verwijderen, OK/Cancel), unless a booking line of the
// season uses it (Geboekt) or it is a day book's control account or a planned payment's account
// (InGebruik). True when deleted; a failed write is told (VerwijderenMislukt) and changes nothing.
bool VerwijderRekeningNa(const FinancieOmgeving& om, qint64 nummer);

// The list as the kit writes it: number, description, kind and side, with the words given.
listkit::ListDescription RekeningenLijst(const std::vector<Rekening>& rijen, const QString& titel, const QStringList& koppen,
                                         const QStringList& soortNamen, const QString& debet, const QString& credit);

} // namespace club::financien

namespace club {
// The fields the account dialogs edit: the number (a whole number of 32 bits), the description, kind,
// group, normal side and the opening balance (an amount with cents), with the add dialog's messages.
template <>
const FieldTable<financien::Rekening>& fieldsOf<financien::Rekening>();
} // namespace club
