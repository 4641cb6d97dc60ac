// The relations of a season as the debtors' and creditors' dialogs edit them (every field of Relaties),
// the booking lines that carry a relation, and a relation's documents in the sales day book. Typed reads
// and writes for the debtors' and creditors' core.
#pragma once

#include "finance/engine/boekstuk.h"
#include "finance/tabellen/boekenpen.h"
#include "platform/db/database.h"

#include <QString>
#include <optional>
#include <vector>

namespace club::financien {

// A row of Relaties with every field. Numbers stored empty read as 0.
struct Relatiegegevens {
    int Relatienummer = 0;
    int SoortRelatie = 0; // SoortRelatie
    int SoortDebiteur = 0; // SoortDebiteur (debtors only)
    int Lidnummer = 0;    // a member's debtor: his member number; else 0
    int Jaar = 0;
    QString Naam, Voornaam, Voorvoegsel, VoorLetters;
    int Geslacht = 0;
    QString Adres, Postcode, Plaats, Telefoon, Faxnummer, TelefoonPrive, EMail;
    qint64 StandGrootboekRekening = 0;
    QString NaamContactpersoon, VoornaamContactpersoon, VoorvoegselContactpersoon, VoorLettersContactpersoon;

    bool operator==(const Relatiegegevens&) const = default;
};

// The relations of kind `soort` (debtors or creditors) of season `jaar`, by name.
std::vector<Relatiegegevens> RelatiesVanSoort(db::Database& db, int jaar, int soort);
std::optional<Relatiegegevens> LeesRelatiegegevens(db::Database& db, int relatie);
// Relation `r.Relatienummer` is added, or takes every field of `r` when it exists.
void SchrijfRelatiegegevens(Boekenpen& pen, const Relatiegegevens& r);

// The booking lines of season `jaar` that carry relation `relatie` (any day book, any line), by date
// and document number.
std::vector<Boekingsregel> RegelsVanRelatie(db::Database& db, int jaar, int relatie);
// The lines -1 of day book `dagboek` in season `jaar` that carry relation `relatie`: its documents there,
// by date and number.
std::vector<Boekingsregel> TegenregelsVanRelatie(db::Database& db, int jaar, int dagboek, int relatie);
// Lines 1..n of document `boekstuk` of day book `dagboek`, by line number.
std::vector<Boekingsregel> Boekstukregels(db::Database& db, int jaar, int dagboek, int boekstuk);

} // namespace club::financien
