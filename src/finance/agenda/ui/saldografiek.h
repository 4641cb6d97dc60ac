// The agenda's balance chart (Qt Charts): the balance over the season as steps, filled down to zero.
#pragma once

#include "finance/agenda/engine/agendamotor.h"

#include <QChartView>
#include <QDate>
#include <vector>

namespace club::agenda {

// The balance axis from the lowest to the highest balance drawn (in whole currency units): its ends
// and the step between its labels, a round number (1, 2 or 5 times a power of ten) of at least 1, so
// that the whole-number labels never repeat ("0 0 0 1 1 1"); the ends are multiples of the step,
// zero always among them.
struct SaldoSchaal {
    double laag = 0, hoog = 1, stap = 1;
};
SaldoSchaal SchaalVoor(double laag, double hoog);

// The date axis from `begin` over `eind`: a label every DagenTussenLabels days from `begin`, the axis
// running on to the first label on or after `eind`.
constexpr int DagenTussenLabels = 30;
struct DatumSchaal {
    QDate begin, eind;
    int labels = 2;
};
DatumSchaal DatumSchaalVoor(QDate begin, QDate eind);

class Saldografiek : public QChartView {
public:
    explicit Saldografiek(QWidget* ouder = nullptr);
    // Draws the balance of `punten` (by date); the axis titles in English when `engels`.
    void Toon(const std::vector<Grafiekpunt>& punten, bool engels);
    // The steps drawn: each point's date with the balance before and after it.
    int AantalPunten() const { return punten_; }
    // The balance axis as drawn; nothing before the first points.
    SaldoSchaal Schaal() const { return schaal_; }
    // The date axis as drawn.
    DatumSchaal Datums() const { return datums_; }

private:
    int punten_ = 0;
    SaldoSchaal schaal_;
    DatumSchaal datums_;
};

} // namespace club::agenda
