// The rows of table Teksten that the form pass and the menu pass of the dialogs apply. The widgets
// only put them on their controls; the reading lives here, below them.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <vector>

namespace club {

// One component text of a dialog: kind, number, text and hint.
struct ObjectTekstRegel {
    int SoortTekstItem = 0;
    int VolgNr = 0;
    QString Tekst;
    QString HintTekst;
};

// Every text of language `Taal` at the coordinates, whatever its kind, ordered by kind and number
// (the order is free; a fixed one makes a run repeatable).
std::vector<ObjectTekstRegel> LeesObjectTekstRegels(db::Database& db, int Taal, int Hmnu, int Mnu, int Smnu, int Prog);

// One menu caption (kind 0, Prog 0, HoofdMenu > 0).
struct MenuTekstRegel {
    int HoofdMenu = 0;
    int Menu = 0;
    int SubMenu = 0;
    QString Tekst;
};

// The menu captions of language `Taal`, ordered by HoofdMenu, Menu and SubMenu.
std::vector<MenuTekstRegel> LeesMenuTekstRegels(db::Database& db, int Taal);

// One text in two languages: the same coordinates, kind and number.
struct TekstPaar {
    int SoortTekstItem = 0;
    QString van;
    QString naar;
};

// Every text of kind `soort` in language `van` that is not empty, beside the same text in language
// `naar` (empty when that language lacks it).
std::vector<TekstPaar> LeesTekstParen(db::Database& db, int soort, int van, int naar);

} // namespace club
