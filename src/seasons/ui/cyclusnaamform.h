// The names of the cycles of the current competition: edited in the list, written together. Opened
// by the season settings it works in their session, for as many cycles as their page shows; on its
// own in a session of its own, stored when the names are.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "seasons/afwezigheid.h"
#include "seasons/deelsessies.h"
#include "seasons/ui/seizoenui.h"

#include <QDialog>
#include <QStringList>
#include <memory>
#include <optional>

class QLabel;
class QTreeWidgetItem;
class QLineEdit;
class QPushButton;
class QWidget;

namespace club {

struct Programma;
class Diensten;
class TMyListView;

class TCyclusnaamForm : public TSessieDialoog {
    Q_OBJECT
public:
    TCyclusnaamForm(Programma& p, Diensten& d, QWidget* parent = nullptr, JaargegSessie* sessie = nullptr,
                    std::optional<int> aantalCycli = std::nullopt);

    TMyListView* cycli = nullptr; // cycle number, name
    QLabel* naamLabel = nullptr;
    QLineEdit* naamVak = nullptr; // the name of the chosen cycle
    QWidget* knoppenbalk = nullptr;
    QPushButton* helpKnop = nullptr; // help
    QPushButton* opslaanKnop = nullptr; // save and close (Accepted)
    QPushButton* annuleerKnop = nullptr; // close without saving

    // Writes the name of every cycle and closes; a failure is reported and the dialog stays open.
    void SlaOpEnSluitAf();
    // The box of the chosen cycle's name as a field.
    const Veldbesturing<Cyclusnaam>& Velden() const { return *velden_; }
    // The names as edited, cycle 1 first.
    const CyclusnaamSessie& Sessie() const { return sessie_; }
    // Closing with changed names asks whether to save them first.
    SessieSluiter Sluiter() override;

private:
    void ToonNaam(const QTreeWidgetItem* cyclus);
    void NeemNaamOver();
    Programma& p_;
    Diensten& d_;
    SessieVanDialoog s_;
    CyclusnaamSessie sessie_;
    std::unique_ptr<Veldbesturing<Cyclusnaam>> velden_;
};

} // namespace club
