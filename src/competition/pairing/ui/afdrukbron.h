// The prints of a pairing filled from the program: the page header of this installation, the words of
// each print in the chosen language, the name widths, and the rounds of a date print (the round on
// screen from memory, the other competitions' rounds of that date as stored).
#pragma once

#include "competition/pairing/afdrukmodellen.h"
#include "competition/pairing/sessie.h"
#include "app/texts/tekstsleutel.h"

#include <vector>

namespace club {
struct Programma;
}

namespace club::pairing::afdruk {

// The page header: logo, club name (or the edition's), today's date, "Blad:" and "Datum:" of the print.
Kop AfdrukKop(Programma& p, const Labels& label);
// The report labels of a print at its place (the pairing list, the match forms, the cards) in the current
// language.
Labels IndelingLabel(const Programma& p, tekst::Plaats plaats);

// The round on screen as the prints take it: the session's list data with the column captions of the
// pairing list and the name widths of the competition, and the lines as they are now.
Ronde AfdrukRonde(Programma& p, const IndelingSessie& s, const QString& kolomWit, const QString& kolomZwart);

// The rounds of a date print, in the order of `gekozen`: the session's own competition from memory,
// every other chosen competition as stored for that date. A chosen competition without a round on that
// date is left out.
std::vector<Ronde> DatumAfdrukRondes(Programma& p, const IndelingSessie& s, const std::vector<int>& gekozen,
                                     const QString& kolomWit, const QString& kolomZwart);

IndelingAfdrukInvoer IndelingInvoer(Programma& p, std::vector<Ronde> rondes, QDate datum);
KaartenInvoer KaartenInvoerVan(Programma& p, Ronde ronde);
FormulierenInvoer FormulierenInvoerVan(Programma& p, Ronde ronde);

} // namespace club::pairing::afdruk
