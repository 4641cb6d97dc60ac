// The program's own texts and list layouts in a test's database, as a new installation gets them from the
// program folder. The files are read once per test program into a database of their own, whose rows each
// test's database then copies: reading them costs far more than the copy.
#pragma once

#include "platform/db/database.h"

namespace club::test {

// Teksten, as VulTekstTabel fills it from the program folder's Teksten.xml (rows the table holds stay).
void VulProgrammaTeksten(db::Database& db);

// Lijsten, LijstItems and ItemsInLijst, as VulLijstTabellen fills them from Lijsten.xml.
void VulProgrammaLijsten(db::Database& db);

} // namespace club::test
