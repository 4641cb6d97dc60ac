// The membership periods of the players: looked through per player, added, changed and deleted.
// A view over the members core's session of periods: changes are kept in memory while the dialog
// is open; closing stores them in one transaction, cancelling drops them.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/dialooghulp.h"
#include "members/lidmaatschap.h"

#include <QDialog>
#include <memory>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TDatumVeld;
class TMyComboBox;
class TMyListView;

class TLidmaatschapForm : public TSessieDialoog {
    Q_OBJECT
public:
    TLidmaatschapForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TLidmaatschapForm() override;

    TMyComboBox* soortKeuze = nullptr; // MyComboBox1: kind of players
    TMyListView* spelerLijst = nullptr; // MyListView1: the players
    TMyListView* periodeLijst = nullptr; // MyListView2: the periods of the chosen player
    QLineEdit* beginVak = nullptr; // Edit1: begin date
    QLineEdit* eindVak = nullptr; // Edit2: end date
    QPushButton* beginKalenderKnop = nullptr; // BitBtn5: begin date calendar
    QPushButton* eindKalenderKnop = nullptr; // BitBtn6: end date calendar
    QCalendarWidget* beginKalender = nullptr; // MonthCalendar1
    QCalendarWidget* eindKalender = nullptr; // MonthCalendar2
    QPushButton* voegToeKnop = nullptr; // BitBtn1: add a period
    QPushButton* verwijderKnop = nullptr; // BitBtn2: delete the period
    QPushButton* helpKnop = nullptr; // BitBtn3: help
    QPushButton* sluitKnop = nullptr; // BitBtn4: close, keeping the changes
    QPushButton* annuleerKnop = nullptr; // BitBtn7: cancel, undoing them

    void VulSpelers();
    void ToonPerioden();
    void VoegPeriodeToe();
    void VerwijderPeriode();
    // Stores the dates of the chosen period as the fields show them; false when refused.
    bool SlaDatumsOp();
    // Whether the date boxes hold nothing typed for the period shown that is not in the session: what
    // they hold is stored first; false when refused (told once).
    bool DatumsOpgeslagen();
    void SlaOpEnSluit();
    SessieSluiter Sluiter() override;
    int Speler() const;
    // The periods as the dialog changed them.
    const LidmaatschapSessie& Sessie() const { return sessie_; }

protected:
    // The Delete key and the keypad's decimal key delete the chosen period, in either list.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Meld(PeriodeUitkomst u);
    void ToonPeriode();
    Programma& p_;
    Diensten& d_;
    LidmaatschapSessie sessie_;
    const Formberichten meldingen_{sessie_.Kern()}; // the dialog's messages (tekst::Lidmaatschap)
    TDatumVeld* begin_ = nullptr;
    TDatumVeld* eind_ = nullptr;
    QString geweigerd_; // the dates last refused, as the boxes held them
};

} // namespace club
