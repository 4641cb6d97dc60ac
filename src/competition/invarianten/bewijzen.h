// The quick proofs of the internal competitions' costly rules (Invariant::houdt): each says true only where its
// rule's query finds nothing in the season, read from the season's result rows, pairing lines, participants,
// absences and maximum rounds, each kind read once per check and shared between the proofs. A row that is not as the
// program stores it (a number column that holds no integer, a number beyond what the proofs compare) makes every
// proof that reads its table say false: the query then decides. Each rule's breaches in one competition hang on that
// competition's rows alone (of its results, pairing lines, participants, absences, own reasons and settings, the
// names in its messages aside): a check of a change's competitions (Voorcontrole::competities) reads theirs only.
#pragma once

#include "app/state/invarianten.h"

namespace club::invariant::bewijs {

bool UitslagPastNiet(Voorcontrole& v);
bool BeideKanten(Voorcontrole& v);
bool EenUitslagPerRonde(Voorcontrole& v);
bool UitslagZonderDeelnemer(Voorcontrole& v);
bool TweemaalIngedeeld(Voorcontrole& v);
bool IndelingTegenUitslag(Voorcontrole& v);
bool RondeBuitenMaximum(Voorcontrole& v);
bool OnevenMetTegenstander(Voorcontrole& v);

} // namespace club::invariant::bewijs
