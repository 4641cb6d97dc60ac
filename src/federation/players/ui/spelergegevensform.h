// One federation player's figures, to read (Tag: the member): his teams, rank, points and games, and
// the percentages of his own-team games with white and with black.
#pragma once

#include <QDialog>

class QLabel;

namespace club {

struct Programma;
class Diensten;

class TExtSpelergegevensForm : public QDialog {
public:
    TExtSpelergegevensForm(Programma& p, Diensten& d, QWidget* parent, int lidnummer);

    // The value shown beside caption `nr` (1..14), for the tests.
    QString Waarde(int nr) const;

private:
    std::vector<QLabel*> waarden_;
};

} // namespace club
