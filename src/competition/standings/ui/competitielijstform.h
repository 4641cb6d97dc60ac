// The frame of a list dialog that looks at one competition of the season: the commands close, help,
// text file, HTML page (where the list has one), print and JPG, beside them the cycle chooser and the
// competition chooser each between its step buttons, and under them the list, written through the list
// kit. The round lists (roundlists/ui) and the cross and score tables (standingslists/ui) stand on it;
// each says what choosing a competition or a cycle does to it and how it writes its outputs.
#pragma once

#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/navigatietoetsen.h"

#include "app/listkit/listdescription.h"
#include "app/records/selectie.h"
#include "app/state/helponderwerpen.h"
#include "app/texts/tekstsleutel.h"

#include <QDialog>
#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace club {

struct Programma;
struct TGroepgegRij;
class Diensten;
class LijstUitvoer;
class TMyComboBox;
class TMyListView;

// What a list's frame has of its own: its message of a list without rows, whether it writes an HTML
// page, and the object names by which its texts reach the choosers' labels and the cycle chooser.
struct LijstFrameOpzet {
    tekst::Bericht leeg;
    bool html = true;
    const char* competitieLabel = "Label1";
    const char* cyclusLabel = "Label2";
    const char* cyclusKeuze = "MyComboBox3";
    int competitieBreedte = 200; // the competition chooser's least width
};

class TCompetitieLijstForm : public QDialog {
public:
    ~TCompetitieLijstForm() override;

    TMyListView* Lijstweergave = nullptr;    // MyListView1
    TCompetitieKeuze* Competities = nullptr; // MyComboBox1: the season's competitions
    TMyComboBox* Cycli = nullptr;            // the cycles that have begun
    QLabel* CompetitieLabel = nullptr;
    QLabel* LabelCyclus = nullptr;
    QPushButton* SluitKnop = nullptr; // BitBtn1
    QPushButton* HelpKnop = nullptr;  // BitBtn2
    QPushButton* TekstKnop = nullptr; // BitBtn3
    QPushButton* HtmlKnop = nullptr;  // BitBtn4, where the list has an HTML page; the buttons below count on
    QPushButton* PrintKnop = nullptr;
    QPushButton* JpgKnop = nullptr;
    QPushButton* VorigeCompetitieKnop = nullptr;   // the previous competition (F5)
    QPushButton* VolgendeCompetitieKnop = nullptr; // the next competition (F6)
    QPushButton* VorigeCyclusKnop = nullptr;       // the previous cycle (F7)
    QPushButton* VolgendeCyclusKnop = nullptr;     // the next cycle (F8)
    CompetitieStap competitieStap;                 // the competition's step buttons, F5 and F6

    // The navigation: the step buttons, the choosers and the keys come here. A cycle that has not
    // begun has no rounds to show.
    virtual void KiesCompetitie(int groep) = 0;
    virtual void KiesCyclus(int cyclus) = 0;
    void VorigeCyclus();
    void VolgendeCyclus();

    // The list as the kit writes it, and the text file's list where it is another.
    virtual listkit::ListDescription Beschrijving() const = 0;
    virtual listkit::ListDescription TekstBeschrijving() const { return Beschrijving(); }
    // The outputs: the text file, the HTML page (the kit's page of the list, unless the list writes its
    // own), print and picture (where the list is fit for paper; an empty list is told as such).
    bool MaakTekstbestand();
    virtual bool MaakHTMLbestand();
    bool PrintLijst();
    bool SlaOpAlsJPG();
    LijstUitvoer& Uitvoer() { return *uitvoer_; }
    // The dialog's own copy of the selection: the competition, round and cycle it shows. The
    // program's stays as the user chose it.
    const Selectie& Sel() const { return sel_; }

protected:
    TCompetitieLijstForm(Programma& p, Diensten& d, const LijstFrameOpzet& opzet, QWidget* parent);
    virtual HelpOnderwerp HelpPagina() const = 0;
    // The shown competition's settings.
    virtual const TGroepgegRij& Comp() const = 0;
    // Whether a list with rows goes on paper or in a picture; a list that does not tells why.
    virtual bool Afdrukbaar() const { return true; }

    Programma& p_;
    Diensten& d_;
    Selectie sel_;
    QString basistitel_;
    bool bezig_ = false;            // filling the list: what the choosers say then is the filling's own
    QHBoxLayout* balk_ = nullptr;   // the commands and the choosers; a dialog adds its own controls
    QHBoxLayout* midden_ = nullptr; // the list, and what a dialog adds beside it
    std::unique_ptr<LijstUitvoer> uitvoer_;
};

} // namespace club
