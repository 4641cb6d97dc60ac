// The results entry dialog: the members of the competition on the left, the round's games,
// absences and external games on the right, one result line per row. A view over the session of
// the round (UitslagenSessie) and its line model: every command calls one session or model
// operation and shows the lines again. Browsing rounds writes nothing; a round, its date and its
// description are written when it is stored, and Cancel offers to put back every round stored
// since the dialog opened.
#pragma once

#include "app/ui/kit/competitiekeuze.h"

#include "competition/results/uitslagensessie.h"

#include <QDialog>
#include <memory>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

class Diensten;
class TDatumVeld;
class TMyComboBox;
class TMyListView;

class TUitslagenForm : public QDialog {
    Q_OBJECT
public:
    TUitslagenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TUitslagenForm() override;

    const RegelModel& Model() const { return sessie_->Model(); }
    // The dialog's own selection: the competition, round and cycle it shows. The program's stays as
    // the user chose it.
    const Selectie& Sel() const { return sel_; }
    bool SorterenNodig() const { return sorterenNodig_; }

    // The commands, as the buttons and keys call them (tests call them too).
    void Selecteer();
    void Resultaat(Uitslag u);
    void Bordpunten(int item);
    void Absentie(int soort);
    void OverigeReden();
    void Wissel();
    // The earlier games of the pair on line `regel` (marked "+").
    void EerdereOntmoetingen(int regel);
    void Verwijder();
    bool SlaOp();
    void SlaOpEnSluit();
    void Annuleer();
    void NaarRonde(int ronde);
    void NaarCompetitie(int groep);
    // Another cycle of a competition played per cycle: its rounds from the first, the round shown the
    // last of the cycle or the next to enter.
    void NaarCyclus(int cyclus);
    // "Afgezegd" for every member not selected so far (Shift or Ctrl on the button).
    void AfgezegdOmgekeerd();
    void Kopieer();
    void Uitvoer(int soort); // 0 text, 1 HTML, 2 print, 3 JPG

    // The controls by their form names (MyListView1 members, MyListView2 results ...).
    TMyListView* MyListView1 = nullptr;
    TMyListView* MyListView2 = nullptr;
    TCompetitieKeuze* MyComboBox1 = nullptr;
    TMyComboBox* MyComboBox2 = nullptr;
    TMyComboBox* MyComboBox3 = nullptr;
    TMyComboBox* MyComboBox4 = nullptr;
    TMyComboBox* MyComboBox5 = nullptr; // cycles
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label7 = nullptr; // "Nieuwe ronde!"

protected:
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Bouw();
    void Vul();
    void ToonRegels();
    void KleurLeden();
    void ZetKnoppen();
    void ZetCycli();
    bool VraagOpslaan(); // false: stay (Cancel, or a refused check)
    bool DatumUitVeld();
    void VolgLid();
    QString Bericht(int nr) const;
    void Melding(MessageKind kind, int nr, const QString& voor = {});

    Programma& p_;
    Diensten& d_;
    std::unique_ptr<UitslagenSessie> sessie_;
    Selectie& sel_; // the session's copy of the selection
    bool sorterenNodig_ = false;
    bool bezig_ = false;
    QCalendarWidget* MonthCalendar1 = nullptr;
    TDatumVeld* datum_ = nullptr;
};

} // namespace club
