// The agenda's balance chart (Qt Charts): the balance over the season as steps, filled down to zero.
#pragma once

#include "finance/agenda/engine/agendamotor.h"

#include <QChartView>
#include <vector>

namespace club::agenda {

class Saldografiek : public QChartView {
public:
    explicit Saldografiek(QWidget* ouder = nullptr);
    // Draws the balance of `punten` (by date); the axis titles in English when `engels`.
    void Toon(const std::vector<Grafiekpunt>& punten, bool engels);
    // The steps drawn: each point's date with the balance before and after it.
    int AantalPunten() const { return punten_; }

private:
    int punten_ = 0;
};

} // namespace club::agenda
