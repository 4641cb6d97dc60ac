// The about boxes of the two editions: the edition's picture with its name, what the system is for
// and the program's version.
#pragma once

#include "tekst/plaatsen.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace club {

struct Programma;
class Voorplaat;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    QLabel* editieLabel = nullptr; // Label1: the edition's name
    QLabel* doelLabel = nullptr; // Label2: what the system is for
    QLabel* versieLabel = nullptr; // Label5: "Versie:" and the version
    QPushButton* sluitKnop = nullptr; // BitBtn1

    // The version as the box shows it: always with "." as decimal separator ("5.560").
    static QString VersieTekst();

protected:
    TAboutForm(Programma& p, tekst::Plaats plaats, const QString& naam, const QString& omschrijving, const QString& plaatje,
               QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();

    Programma& p_;
    tekst::Plaats plaats_;
    QString ontwerpVersie_;
};

// The chess edition's box, texts at tekst::Info.
class TAboutTesmarForm : public TAboutForm {
    Q_OBJECT
public:
    explicit TAboutTesmarForm(Programma& p, QWidget* parent = nullptr);
};

// The draughts edition's box, texts at tekst::InfoDammen.
class TAboutDorvalenForm : public TAboutForm {
    Q_OBJECT
public:
    explicit TAboutDorvalenForm(Programma& p, QWidget* parent = nullptr);
};

} // namespace club
