// The result texts of a win, a draw and a loss as the pairing lists and cards show them, by scoring
// system, edition and the number of boards of a team game.
#pragma once

#include "app/records/editie.h"
#include "app/records/competitiegeg.h"
#include "app/texts/tekstsleutel.h"

#include <QString>
#include <functional>

namespace club::pairing {

struct UitslagTeksten {
    QString Winst;
    QString Remise;
    QString Verlies;
};

// `woord` gives a shared word of the text table (the draw as a word or as signs).
UitslagTeksten BepaalBordPunten(const TGroepgegRij& groep, TProgramma editie, const std::function<QString(tekst::Bericht)>& woord);

} // namespace club::pairing
