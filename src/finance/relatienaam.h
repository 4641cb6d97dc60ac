// The name of a relation of the books as the lists and choice boxes show it. A member's debtor relation
// takes its name from the member's person (Leden, then Spelers); a creditor or other debtor has its own.
#pragma once

#include "platform/db/database.h"

#include <QString>

namespace club::financien {

// A name as the choice boxes and the agenda show it: "Naam, Voornaam voorvoegsel", the surname cut at
// 25 characters when a first name follows (else at 30), the first name at 16, the prefix at 10.
QString KorteNaam(const QString& naam, const QString& voornaam, const QString& voorvoegsel);

// The name of relation `relatie` in that form; empty for 0, for a relation that does not exist and for
// a member's debtor whose member or person is gone.
QString Relatienaam(db::Database& db, int relatie);

} // namespace club::financien
