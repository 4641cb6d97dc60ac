// The option lists of the season settings: which codes a list offers for a competition's scoring
// system, boards and sub-groups, and the text of each. A list's entries carry their code; the
// code never follows from an entry's position, so a stored code means the same whatever list is
// shown. The texts are pieces of messages of the season settings (tekst::JaarGeg: Puntensysteem,
// SubgroepenOp, IndelenOp ...), one message per list holding the texts of every code in code order,
// separated by ";".
#pragma once

#include "tekst/seasons.h"

#include <vector>

namespace club {

struct Optie {
    int code = 0;
    tekst::Bericht bericht; // the message holding the text
    int stuk = 0;    // the piece of that message
    friend bool operator==(const Optie&, const Optie&) = default;
};

// Codes 0..n-1 of one message, in code order.
std::vector<Optie> OptiesVan(tekst::Bericht bericht, int aantal);

// "Puntensysteem:": Swiss, Keizer, Alkmaar, and Beunder only in the draughts edition.
std::vector<Optie> PuntensysteemOpties(bool dammen);
// "Subgroepen op:": by start value only under Alkmaar; by birth date not for a Swiss competition
// of several boards.
std::vector<Optie> SubgroepenOpOpties(int puntenSysteem, int borden);
// "Indelen op:": the seven methods; code 7 is the round robin under Swiss and pairing by start
// value under Keizer, and is not offered under the other systems.
std::vector<Optie> IndelenOpOpties(int puntenSysteem);
// The first sort criterion: points and percentage; a Swiss competition adds the sub-group points
// and percentage (one board) or the board points (several boards).
std::vector<Optie> EersteSorteringOpties(int puntenSysteem, int borden);
// The second to fourth criteria after first criterion `eerste`: code 4 is the other main measure
// (the percentage after points, points after a percentage); code 9 is there only where it means
// something: the board points with several boards, else the sub-group with sub-groups, else (for
// the first group after points) the mutual result. `tweedeGroep`: the criteria of the players
// below the minimum number of games, who have no mutual result.
std::vector<Optie> VolgendeSorteringOpties(int eerste, int borden, int subgroepen, bool tweedeGroep);

// The position of `code` in `opties`; -1 when the list does not offer it.
int OptiePositie(const std::vector<Optie>& opties, int code);

} // namespace club
