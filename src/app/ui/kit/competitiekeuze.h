// The competition chooser of every dialog that looks at one competition of the season: one line per
// competition, its number padded to six places and its name, the number kept in the item's data. The
// chosen competition is always read from that data, never from the list position or the line's text.
#pragma once

#include "mycontrols.h"

#include <optional>

namespace club {

struct TCompetitiegeg;

// The line of a competition: the number padded to six places, then the name.
QString CompetitieRegel(int groep, const QString& naam);

class TCompetitieKeuze : public TMyComboBox {
    Q_OBJECT
public:
    explicit TCompetitieKeuze(QWidget* parent = nullptr);

    // The competitions 1..aantal of `comps` (at most the records' maximum), `groep` chosen; with
    // `alle` not empty a first line "0     <alle>" that stands for every competition (number 0).
    void Vul(const TCompetitiegeg& comps, int aantal, int groep, const QString& alle = {});
    // The competition of line `index` (-1: the current line); nullopt when there is no such line.
    std::optional<int> Groep(int index = -1) const;
    // Chooses competition `groep`'s line (as setCurrentIndex); false when the list has none.
    bool Kies(int groep);

signals:
    // The user chose another competition than the one shown (AnderGekozen): choosing the competition
    // shown once more does nothing, as it leaves the dialog where it is.
    void Gekozen(int groep);
};

} // namespace club
