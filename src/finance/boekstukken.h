// The booking documents of one day book of the current season: the list, deleting documents (with
// their lines in one transaction, the day book's counter set to its highest remaining document,
// the planned payments booked into it unbooked again, the relations' totals made again when its lines
// carried relations), and the list as the kit writes it.
#pragma once

#include "app/listkit/listdescription.h"
#include "boekstuksessie.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace club::financien {

std::vector<BoekstukRij> LeesBoekstukken(const FinancieOmgeving& om, int dagboek);

// Deletes documents `nummers` of day book `dagboek` after one question (2, Yes/No), in one transaction:
// a failure is told (VerwijderenMislukt) and leaves every one of them whole. True when relations' totals changed.
struct Verwijdering {
    int verwijderd = 0;
    bool relatiesGewijzigd = false;
};
Verwijdering VerwijderBoekstukken(const FinancieOmgeving& om, int dagboek, const std::vector<int>& nummers);

// The list as the kit writes it: number, date, statement (bank/giro only), amount, description.
listkit::ListDescription BoekstukkenLijst(const FinancieOmgeving& om, const Dagboek& dagboek, const std::vector<BoekstukRij>& rijen,
                                          const QString& titel, const QStringList& koppen);
// The text file's name by the day book's kind ("Inkbklst" ... "Membklst").
QString BoekstukkenBestand(SoortDagboek soort);

} // namespace club::financien
