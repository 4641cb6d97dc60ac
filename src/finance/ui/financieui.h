// What the books' dialogs share: the core's context from the program state, with its own copy of the
// current selection, and the box of an amount.
#pragma once

#include "app/state/programma.h"
#include "finance/financieomgeving.h"

#include <QValidator>

class QLineEdit;

namespace club::financien {

inline FinancieOmgeving FinancieOmgevingVan(Programma& p)
{
    return FinancieOmgeving{Omgeving::Van(p), p.Jaargegevens};
}

// The box of an amount refuses what cannot become one as the program's language writes it (a decimal
// comma in Dutch, at most four decimals).
class BedragValidator : public QValidator {
public:
    BedragValidator(QChar decimaal, QChar duizendtal, QObject* ouder) : QValidator(ouder), decimaal_(decimaal), duizendtal_(duizendtal) {}
    State validate(QString& tekst, int& positie) const override;

private:
    QChar decimaal_, duizendtal_;
};
// The box refuses what cannot become an amount, and shows the amount typed with two decimals (more
// where it has them) once the user leaves it: "45" stands as "45,00".
void BeperkTotBedrag(QLineEdit* vak, const Programma& p);

// The list's title with the season ("Grootboekrekeningen seizoen 2024-2025").
QString TitelMetSeizoen(Programma& p, const QString& titel);

} // namespace club::financien
