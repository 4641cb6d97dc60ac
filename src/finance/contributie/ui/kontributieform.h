// A member's contribution: its kind and amount, a view over the core's session. Stored on "Sla op en
// sluit af" (ends Accepted when something was stored, Rejected when nothing changed); every other way of
// closing asks first when something was changed.
#pragma once

#include "app/ui/kit/veldbesturing.h"
#include "finance/contributie/kontributie.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

class Diensten;
class Programma;
class TMyComboBox;

namespace financien {

class TWijzigFinSpelerForm : public QDialog {
public:
    TWijzigFinSpelerForm(Programma& p, Diensten& d, int lid, QWidget* parent = nullptr);

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    TMyComboBox* MyComboBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;

    // The boxes of the contribution's fields, limited as the description asks.
    const Veldbesturing<KontributieRij>& Velden() const { return *velden_; }
    // Stores what the boxes hold; false when refused (told; the dialog stays open).
    bool Bewaar();
    void reject() override;

private:
    void LeesInvoer();
    void MyComboBox1Change(int soort);
    void BitBtn1Click();

    Programma& p_;
    Diensten& d_;
    KontributieSessie sessie_;
    std::unique_ptr<Veldbesturing<KontributieRij>> velden_;
    bool opgeslagen_ = false;
};

} // namespace financien
} // namespace club
