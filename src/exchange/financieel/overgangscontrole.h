// What a financial document says of the season its season was made from (an account's season of origin and the
// amount it took over, a relation's predecessor and the item it took over) held against this installation before
// the import writes anything: a link it names that the installation holds otherwise refuses the file, with the
// record's line, the field, and the file's value beside the installation's.
#pragma once

#include "app/state/omgeving.h"
#include "exchange/financieel/engine/financieeldocument.h"

#include <QString>
#include <map>
#include <optional>

namespace club {

// Season `jaar`'s document `d`, read in the tag form (`tagVorm`) or the fixed-column form, whose account section
// (`rekeningen`) and relation section (`relaties`) the file carries; `elders`: the relation numbers it names that
// another season holds here, with that season (financien::RelatienummersBuitenSeizoen). The refusal's message, or
// none where the document agrees with the installation:
// - the season an account was carried from lies before its season, is a season whose books are held here (where
//   any season before it has books here), and is the season the season's other accounts were carried from;
// - an account's amount taken over is what that season hands it here (its closing, with the year's result in the
//   first equity account), where that season's books are here;
// - a relation follows a relation of the season its season was made from (where that season is held here, a
//   relation it holds), never one of another season here, and took over the item that relation hands it here.
// A link the file says as this installation holds it (the season's stored row written by the document) agrees.
std::optional<QString> OvergangWijktAf(const Omgeving& k, int jaar, const uitwisseling::financieel::Document& d, bool tagVorm,
                                       bool rekeningen, bool relaties, const std::map<int, int>& elders);

} // namespace club
