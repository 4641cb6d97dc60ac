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

    QGroupBox* GroupBox1 = nullptr;
    QPushButton* BitBtn4 = nullptr; // previous year (F1)
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn5 = nullptr; // next year (F2)
    QWidget* Panel1 = nullptr;
    QPushButton* BitBtn2 = nullptr; // help
    QPushButton* BitBtn1 = nullptr; // make the season and close
    QPushButton* BitBtn3 = nullptr; // cancel

    void BitBtn1Click();
    void Stap(int stap);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The year at the start of the field ("2021/2022" is 2021); none when it starts otherwise.
    std::optional<int> Jaar() const;
    void ZetJaar(int jaar);

    Programma& p_;
    Diensten& d_;
    std::unique_ptr<Veldbesturing<SeizoenJaar>> jaarVak_;
};

} // namespace club
