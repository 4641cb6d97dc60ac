// The persons as stored (Spelers): typed reads and writes for every subsystem outside the members core.
#pragma once

#include "platform/db/database.h"

#include <optional>
#include <vector>

namespace club {

// The person row of number `speler`; nullopt when there is none.
std::optional<db::Row> ZoekPersoon(db::Database& db, int speler);

// Every person with Spelernummer, Voornaam, Voorvoegsel, Naam and EMail, by surname and first name
// (capitals folded), then number.
std::vector<db::Row> PersonenMetEmail(db::Database& db);
// Every person's Voornaam, Voorvoegsel, Naam, Geboortedatum and Afgevoerd.
std::vector<db::Row> PersoonNamen(db::Database& db);

// Provisional persons carry a negative number until the member register numbers them.
int TelVoorlopigePersonen(db::Database& db);
// The provisional numbers, lowest first.
std::vector<int> VoorlopigePersonen(db::Database& db);
// The highest person number; 0 when there is no person.
int HoogstePersoonsnummer(db::Database& db);
// Person `oud` becomes person `nieuw`, with his member rows and membership periods.
void HernummerPersoonRijen(db::Database& db, int oud, int nieuw);

} // namespace club
