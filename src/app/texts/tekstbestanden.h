// The text and list-layout files ("Teksten.xml", "Lijsten.xml"): filling a new database from them
// and importing them into an existing one, keeping the user's own headings and layouts.
#pragma once

#include "bestandfout.h"
#include "platform/db/database.h"
#include "platform/userinterface.h"

#include <QString>

namespace club {

// Fills table Teksten from the text file, both languages. With Update: every text other than kind 15
// is replaced by the file's; a kind-15 text (the user's own column heading) that exists is kept.
// Without Update: only texts the table lacks are added. The whole file is read and checked first and
// the table is changed in one transaction. Throws BestandFout (missing, unreadable or damaged file, or
// one without texts) or db::DbError; changes nothing then.
void VulTekstTabel(db::Database& db, const QString& bestand, bool Update);

// Fills Lijsten, LijstItems and ItemsInLijst from the list-layout file, keeping the user's layouts.
// With Update: Lijsten and LijstItems become the file's, layouts of items that no longer exist are
// removed and the layouts the table lacks are added. Without Update: only rows the tables lack are
// added. One transaction; throws BestandFout (also for a file lacking one of the three record kinds)
// or db::DbError; changes nothing then.
void VulLijstTabellen(db::Database& db, const QString& bestand, bool Update);

} // namespace club
