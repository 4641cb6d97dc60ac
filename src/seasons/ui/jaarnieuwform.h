// Making a new season: the year typed (or stepped with F1 and F2), the question, then the run.
#pragma once

#include "app/ui/kit/veldbesturing.h"
#include "seasons/nieuwseizoen.h"

#include <QDialog>
#include <memory>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace club {

struct Programma;
class Diensten;

class TJaarnieuwForm : public QDialog {
    Q_OBJECT
public:
    TJaarnieuwForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    QGroupBox* seizoenGroep = nullptr;
    QPushButton* vorigJaar = nullptr; // previous year (F1)
    QLineEdit* jaarVak = nullptr;
    QPushButton* volgendJaar = nullptr; // next year (F2)
    QWidget* knoppenbalk = nullptr;
    QPushButton* helpKnop = nullptr; // help
    QPushButton* maakKnop = nullptr; // make the season and close
    QPushButton* annuleerKnop = nullptr; // cancel

    void MaakSeizoen();
    void Stap(int stap);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The year at the start of the field ("2021/2022" is 2021); none when it starts otherwise.
    std::optional<int> Jaar() const;
    void ZetJaar(int jaar);

    Programma& p_;
    Diensten& d_;
    std::unique_ptr<Veldbesturing<SeizoenJaar>> jaarVeld_;
};

} // namespace club
