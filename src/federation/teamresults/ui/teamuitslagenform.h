// The team results entry: one poule and one round at a time, matches paired by hand from the team list,
// board points set by the score keys, match dates; a view over TeamUitslagenSessie.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/dialooghulp.h"
#include "federation/teamresults/teamuitslagensessie.h"

#include <QDialog>
#include <memory>

class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TDatumVeld;
class TMyComboBox;
class TMyListView;

class TTeamuitslagenForm : public TSessieDialoog {
public:
    TTeamuitslagenForm(Programma& p, Diensten& d, QWidget* parent);
    ~TTeamuitslagenForm() override;

    QLineEdit* Klasse = nullptr;           // Edit1
    TMyComboBox* Poules = nullptr;         // MyComboBox1
    TMyComboBox* Ronden = nullptr;         // MyComboBox2
    TMyListView* Teams = nullptr;          // MyListView1
    TMyListView* Wedstrijden = nullptr;    // MyListView2
    QLabel* NieuweRonde = nullptr;         // Label6
    std::unique_ptr<TDatumVeld> Datum;     // Edit2, BitBtn16, MonthCalendar1
    QGroupBox* Bordpunten = nullptr;       // GroupBox1
    QPushButton* Opslaan = nullptr;        // BitBtn1
    QPushButton* Annuleer = nullptr;       // BitBtn3
    QPushButton* Selecteer = nullptr;      // BitBtn8
    QPushButton* Verwijder = nullptr;      // BitBtn9
    QPushButton* Afgebroken = nullptr;     // BitBtn12
    QLabel* UitLabel = nullptr;            // Label8
    QPushButton* UitOmlaag = nullptr;      // BitBtn14
    QPushButton* UitOmhoog = nullptr;      // BitBtn15

    TeamUitslagenSessie& Sessie() { return *sessie_; }

    void KiesTeam();
    void VerwijderWedstrijd();
    void Toets(teamuitslag::Toets t);
    void DatumIngevoerd();
    void NaarPoule(int poule);
    void NaarRonde(int ronde);
    void OpslaanEnSluiten();
    SessieSluiter Sluiter() override;

protected:
    void BijEinde(int r) override;
    void Toetsdruk(QKeyEvent* e) override;
    // The keys reach the dialog before the lists' own use of them (F2 would edit a row).
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The dialog built step by step.
    QLayout* BouwKop();
    QLayout* BouwTeamkolom();
    QLayout* BouwWedstrijdkolom();
    QWidget* BouwBordpunten();
    QLayout* BouwKnoppenbalk();
    void PasTekstenToe();
    void Verbind();
    // The dialog's keys, the score keys only on the match list; false for a key it leaves to the control.
    bool Toetsafhandeling(QKeyEvent* e, bool opLijst);
    void Toon(int gekozen = 0);
    int Gekozen() const;
    bool VraagOpslaanVoorStap();

    Programma& p_;
    Diensten& d_;
    TeamUitslagOmgeving o_;
    std::unique_ptr<TeamUitslagenSessie> sessie_;
    QString basistitel_;
    bool bezig_ = false;
};

} // namespace club
