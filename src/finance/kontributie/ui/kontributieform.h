// A member's contribution: its kind and amount, a view over the core's session. Stored on "Sla op en
// sluit af" (ends Accepted when something was stored, Rejected when nothing changed); every other way of
// closing asks first when something was changed.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "finance/kontributie/kontributie.h"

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

class TWijzigFinSpelerForm : public TSessieDialoog {
public:
    TWijzigFinSpelerForm(Programma& p, Diensten& d, int lid, QWidget* parent = nullptr);

    QLabel* naamLabel = nullptr; // Label1
    QLabel* soortLabel = nullptr; // Label2
    QLabel* bedragLabel = nullptr; // Label3
    QLineEdit* naamVak = nullptr; // Edit1
    QLineEdit* bedragVak = nullptr; // Edit2
    TMyComboBox* soortKeuze = nullptr; // MyComboBox1
    QPushButton* opslaanKnop = nullptr; // BitBtn1
    QPushButton* helpKnop = nullptr; // BitBtn2
    QPushButton* annuleerKnop = nullptr; // BitBtn3

    // The boxes of the contribution's fields, limited as the description asks.
    const Veldbesturing<KontributieRij>& Velden() const { return *velden_; }
    // Stores what the boxes hold; false when refused (told; the dialog stays open).
    bool Bewaar();
    SessieSluiter Sluiter() override;

private:
    void LeesInvoer();
    void KiesSoort(int soort);
    void SlaOpEnSluit();

    Programma& p_;
    Diensten& d_;
    KontributieSessie sessie_;
    std::unique_ptr<Veldbesturing<KontributieRij>> velden_;
    bool opgeslagen_ = false;
};

} // namespace financien
} // namespace club
