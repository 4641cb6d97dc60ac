#include "finance/invarianten/invarianten.h"

#include "members/tabellen/leden.h"

#include "tekst/finance.h"

#include <QByteArray>

namespace club::invariant {

namespace {

namespace regel = tekst::BoekenRegels;

// What the books' dialogs never let a season hold. Each query selects the breaches of season :Jaar; a
// number 0 (or empty) stands for none where the program allows none: a booking line without relation, the
// line of a memorial document on the control account (no account), a planned payment not booked yet (no
// day book). The last column, Regelbron, names the row a document brings ("Boeking:<day book>/<document>/
// <line>", "Boekstuk:<day book>/<document>", "Betaling:<number>", "DebCredt:<relation>", "Relatie:<relation>"),
// so that an import finds the line it came from.

// A day book as the messages name it: its number, and its description where it has one.
#define TM_DAGBOEK(nummer) nummer " || Coalesce(' (' || Nullif(Trim(d.Omschrijving), '') || ')', '')"
#define TM_DAGBOEK_VAN(alias) "Left Join Dagboek d On d.Dagboeknummer = " alias ".Dagboeknummer And d.Jaar = " alias ".Jaar "
// A relation as the messages name it: its number, and its name where it has one.
#define TM_RELATIE(r)                                                                                                       \
    r ".Relatienummer || Coalesce(' (' || Nullif(Trim(Coalesce(Nullif(Trim(" r ".Voornaam), '') || ' ', '') || "             \
      "Coalesce(Nullif(Trim(" r ".Voorvoegsel), '') || ' ', '') || Coalesce(Trim(" r ".Naam), '')), '') || ')', '')"

// Every document is in a day book of its season.
const Invariant BoekstukZonderDagboek{
    "BoekstukZonderDagboek", regel::BoekstukZonderDagboek,
    "Select k.Dagboeknummer, k.Boekstuknummer, k.Dagboeknummer, k.Boekstuknummer, "
    "'Boekstuk:' || k.Dagboeknummer || '/' || k.Boekstuknummer As Regelbron "
    "From Boekstuk k Where k.Jaar = :Jaar "
    "And Not Exists (Select 1 From Dagboek d Where d.Dagboeknummer = k.Dagboeknummer And d.Jaar = k.Jaar) "
    "Order By k.Dagboeknummer, k.Boekstuknummer",
    2};

// Every booking line is a line of a document (its head) that exists; named once per document.
const Invariant BoekingZonderBoekstuk{
    "BoekingZonderBoekstuk", regel::BoekingZonderBoekstuk,
    "Select b.Dagboeknummer, b.Boekstuknummer, " TM_DAGBOEK("b.Dagboeknummer") ", b.Boekstuknummer, "
    "'Boeking:' || b.Dagboeknummer || '/' || b.Boekstuknummer || '/' || Min(b.Regelnummer) As Regelbron "
    "From Boeking b " TM_DAGBOEK_VAN("b") "Where b.Jaar = :Jaar "
    "And Not Exists (Select 1 From Boekstuk k Where k.Dagboeknummer = b.Dagboeknummer And k.Jaar = b.Jaar "
    "And k.Boekstuknummer = b.Boekstuknummer) "
    "Group By b.Dagboeknummer, b.Boekstuknummer Order By b.Dagboeknummer, b.Boekstuknummer",
    2};

// A booking line books on an account of its season (the line of a memorial document on the control
// account has none).
const Invariant BoekingZonderRekening{
    "BoekingZonderRekening", regel::BoekingZonderRekening,
    "Select b.Dagboeknummer, b.Boekstuknummer, b.Regelnummer, " TM_DAGBOEK("b.Dagboeknummer") ", b.Boekstuknummer, "
    "b.Regelnummer, b.Rekeningnummer, "
    "'Boeking:' || b.Dagboeknummer || '/' || b.Boekstuknummer || '/' || b.Regelnummer As Regelbron "
    "From Boeking b " TM_DAGBOEK_VAN("b") "Where b.Jaar = :Jaar And Coalesce(b.Rekeningnummer, 0) <> 0 "
    "And Not Exists (Select 1 From Rekening r Where r.Rekeningnummer = b.Rekeningnummer And r.Jaar = b.Jaar) "
    "Order By b.Dagboeknummer, b.Boekstuknummer, b.Regelnummer",
    3};

// A booking line's relation, when it has one, is a relation of its season (the relations' totals are
// kept by relation number over all seasons).
const Invariant BoekingZonderRelatie{
    "BoekingZonderRelatie", regel::BoekingZonderRelatie,
    "Select b.Dagboeknummer, b.Boekstuknummer, b.Regelnummer, " TM_DAGBOEK("b.Dagboeknummer") ", b.Boekstuknummer, "
    "b.Regelnummer, b.Relatienummer, "
    "'Boeking:' || b.Dagboeknummer || '/' || b.Boekstuknummer || '/' || b.Regelnummer As Regelbron "
    "From Boeking b " TM_DAGBOEK_VAN("b") "Where b.Jaar = :Jaar And Coalesce(b.Relatienummer, 0) <> 0 "
    "And Not Exists (Select 1 From Relaties r Where r.Relatienummer = b.Relatienummer And r.Jaar = b.Jaar) "
    "Order By b.Dagboeknummer, b.Boekstuknummer, b.Regelnummer",
    3};

// The lines of a document balance: their debit and credit are equal, but for the rounding of each amount
// to cents that an exchange file makes (a line holds its amount on one side, which moves by at most half a
// cent, so n lines that balanced stay less than n half cents apart). Amounts are stored in ten-thousandths.
const Invariant BoekstukNietInEvenwicht{
    "BoekstukNietInEvenwicht", regel::BoekstukNietInEvenwicht,
    "Select b.Dagboeknummer, b.Boekstuknummer, " TM_DAGBOEK("b.Dagboeknummer") ", b.Boekstuknummer, "
    "'Boeking:' || b.Dagboeknummer || '/' || b.Boekstuknummer || '/' || Min(b.Regelnummer) As Regelbron "
    "From Boeking b " TM_DAGBOEK_VAN("b") "Where b.Jaar = :Jaar "
    "Group By b.Dagboeknummer, b.Boekstuknummer "
    "Having Sum(Coalesce(b.Debet, 0)) <> Sum(Coalesce(b.Credit, 0)) "
    "And Abs(Sum(Coalesce(b.Debet, 0)) - Sum(Coalesce(b.Credit, 0))) "
    ">= 50 * Count(*) "
    "Order By b.Dagboeknummer, b.Boekstuknummer",
    2};

// A planned payment is on an account of its season, and its counter account, when it has one, is one.
const Invariant BetalingZonderRekening{
    "BetalingZonderRekening", regel::BetalingZonderRekening,
    "Select a.Volgnummer, Trim(Coalesce(a.Omschrijving, '')), a.Volgnummer, "
    "Case When Exists (Select 1 From Rekening r Where r.Rekeningnummer = a.Rekeningnummer And r.Jaar = a.Jaar) "
    "Then a.TegenRekening Else Coalesce(a.Rekeningnummer, 0) End, "
    "'Betaling:' || a.Volgnummer As Regelbron "
    "From Betalingsagenda a Where a.Jaar = :Jaar "
    "And (Not Exists (Select 1 From Rekening r Where r.Rekeningnummer = a.Rekeningnummer And r.Jaar = a.Jaar) "
    "Or (Coalesce(a.TegenRekening, 0) <> 0 "
    "And Not Exists (Select 1 From Rekening r Where r.Rekeningnummer = a.TegenRekening And r.Jaar = a.Jaar))) "
    "Order By a.Volgnummer",
    1};

// A planned payment's relation, when it has one, is a relation of its season.
const Invariant BetalingZonderRelatie{
    "BetalingZonderRelatie", regel::BetalingZonderRelatie,
    "Select a.Volgnummer, Trim(Coalesce(a.Omschrijving, '')), a.Volgnummer, a.Relatienummer, "
    "'Betaling:' || a.Volgnummer As Regelbron "
    "From Betalingsagenda a Where a.Jaar = :Jaar And Coalesce(a.Relatienummer, 0) <> 0 "
    "And Not Exists (Select 1 From Relaties r Where r.Relatienummer = a.Relatienummer And r.Jaar = a.Jaar) "
    "Order By a.Volgnummer",
    1};

// A planned payment that was booked names a day book of its season.
const Invariant BetalingZonderDagboek{
    "BetalingZonderDagboek", regel::BetalingZonderDagboek,
    "Select a.Volgnummer, Trim(Coalesce(a.Omschrijving, '')), a.Volgnummer, a.Dagboeknummer, "
    "'Betaling:' || a.Volgnummer As Regelbron "
    "From Betalingsagenda a Where a.Jaar = :Jaar And Coalesce(a.Dagboeknummer, 0) <> 0 "
    "And Not Exists (Select 1 From Dagboek d Where d.Dagboeknummer = a.Dagboeknummer And d.Jaar = a.Jaar) "
    "Order By a.Volgnummer",
    1};

// A relation's debtor and creditor totals are those of a relation of their season.
const Invariant DebCredtZonderRelatie{
    "DebCredtZonderRelatie", regel::DebCredtZonderRelatie,
    "Select c.Relatienummer, c.Relatienummer, 'DebCredt:' || c.Relatienummer As Regelbron "
    "From DebCredt c Where c.Jaar = :Jaar "
    "And Not Exists (Select 1 From Relaties r Where r.Relatienummer = c.Relatienummer And r.Jaar = c.Jaar) "
    "Order By c.Relatienummer",
    1};

// A member's debtor relation is of a member of its season (the member register deletes a member's
// relation with him, or keeps him while his relation has bookings or planned payments).
const Invariant& RelatieZonderLid()
{
    static const QByteArray sql =
        (QStringLiteral("Select r.Relatienummer, " TM_RELATIE("r") ", r.Lidnummer, 'Relatie:' || r.Relatienummer As Regelbron "
                        "From Relaties r Where r.Jaar = :Jaar And Coalesce(r.Lidnummer, 0) <> 0 "
                        "And Not Exists (Select 1 From ")
         + LedenTabel() + QStringLiteral(" Where l.LidNummer = r.Lidnummer And l.Jaar = r.Jaar) Order By r.Relatienummer"))
            .toUtf8();
    static const Invariant r{"RelatieZonderLid", regel::RelatieZonderLid, sql.constData(), 1};
    return r;
}

// A member has one debtor relation in a season: the books find a member's relation by his number.
const Invariant LidMetTweeRelaties{
    "LidMetTweeRelaties", regel::LidMetTweeRelaties,
    "Select r.Lidnummer, r.Lidnummer, Min(r.Relatienummer), Max(r.Relatienummer), "
    "'Relatie:' || Max(r.Relatienummer) As Regelbron "
    "From Relaties r Where r.Jaar = :Jaar And Coalesce(r.Lidnummer, 0) <> 0 "
    "Group By r.Lidnummer Having Count(*) > 1 Order By r.Lidnummer",
    1};

#undef TM_DAGBOEK
#undef TM_DAGBOEK_VAN
#undef TM_RELATIE

} // namespace

Regels BoekenRegels()
{
    return {&BoekstukZonderDagboek, &BoekingZonderBoekstuk, &BoekingZonderRekening, &BoekingZonderRelatie, &BoekstukNietInEvenwicht,
            &BetalingZonderRekening, &BetalingZonderRelatie, &BetalingZonderDagboek, &DebCredtZonderRelatie, &RelatieZonderLid(),
            &LidMetTweeRelaties};
}

} // namespace club::invariant
