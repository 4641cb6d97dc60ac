// What the payment agenda reads and writes of the books: the planned transactions of a season
// (Betalingsagenda, by sequence number), the cash and bank accounts it is kept for, their day books,
// the booking lines on an account and the relations to plan with. Typed reads and writes; the callers
// hold the transaction.
#pragma once

#include "boeken.h"
#include "relaties.h"
#include "finance/woorden/financiecodes.h"

#include <optional>

namespace club::financien {

// ---- Rekening and Dagboek --------------------------------------------------------------------------

// The accounts of season `jaar` that control a day book of kind `soort1` or `soort2`, each once, by
// number.
std::vector<Rekening> RekeningenMetDagboek(db::Database& db, int jaar, SoortDagboek soort1, SoortDagboek soort2);
// The day books of kind `soort` of season `jaar` whose control account is `rekening`, by number.
std::vector<Dagboek> DagboekenMetRekening(db::Database& db, int jaar, SoortDagboek soort, qint64 rekening);

// ---- Boeking: the lines on an account ------------------------------------------------------------

// The lines on account `rekening` of season `jaar` dated before `datum`.
std::vector<Boekingsregel> RegelsVoor(db::Database& db, int jaar, qint64 rekening, const QDate& datum);
// The lines on account `rekening` of season `jaar` dated `datum` or later, by date, day book, document
// and line.
std::vector<Boekingsregel> RegelsVanaf(db::Database& db, int jaar, qint64 rekening, const QDate& datum);
// One line of a document; nullopt when it is missing.
std::optional<Boekingsregel> LeesRegel(db::Database& db, int jaar, int dagboek, int boekstuk, int regel);
// The lines 1..n of a document (every line but the control line -1), by number.
std::vector<Boekingsregel> Tegenregels(db::Database& db, int jaar, int dagboek, int boekstuk);

// ---- DebCredt ---------------------------------------------------------------------------------------

// ---- Relaties: the relations to plan with --------------------------------------------------------

struct PlanRelatie {
    int Relatienummer = 0;
    int SoortRelatie = 0;
    int SoortDebiteur = 0;
    int Lidnummer = 0;
    QString Naam;
    QString Voornaam;
    QString Voorvoegsel;
    qint64 StandGrootboekRekening = 0;
};
// The relations of season `jaar`, by number.
std::vector<PlanRelatie> PlanRelaties(db::Database& db, int jaar);
std::optional<PlanRelatie> LeesPlanRelatie(db::Database& db, int relatie);

// ---- Betalingsagenda -----------------------------------------------------------------------------

// The planned transactions of season `jaar` on account `rekening`, by date and sequence number.
std::vector<AgendaRij> Betalingen(db::Database& db, int jaar, qint64 rekening);
// Every planned transaction of season `jaar`, by sequence number.
std::vector<AgendaRij> AlleBetalingen(db::Database& db, int jaar);
std::optional<AgendaRij> LeesBetaling(db::Database& db, int jaar, int volgnummer);
// The highest sequence number of season `jaar` (over every account); 0 when there is none.
int HoogsteVolgnummer(db::Database& db, int jaar);
// The first planned transaction (of any season, by season, date and sequence number) that names
// relation `relatie`; nullopt when none does.
std::optional<AgendaRij> EersteBetalingVanRelatie(db::Database& db, int relatie);
// The planned transaction of season `jaar` that document (`dagboek`, `boekstuk`) carries out.
std::optional<int> BetalingVanBoekstuk(db::Database& db, int jaar, int dagboek, int boekstuk);
// Every field but the key of the row (Jaar, Volgnummer) of `rij`.
void WijzigBetaling(Boekenpen& pen, const AgendaRij& rij);
void VerwijderBetaling(Boekenpen& pen, int jaar, int volgnummer);
// The rows of the series whose first row is `oorsprong`, other than the first row itself.
std::vector<AgendaRij> ReeksHerhalingen(db::Database& db, int jaar, int oorsprong);

} // namespace club::financien
