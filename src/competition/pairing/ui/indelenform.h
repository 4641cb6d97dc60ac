// The pairing dialog: the members of the round on the left, the pairing on the right, the choosers of
// competition, method and round above, the absence and pairing commands below. A view over the
// pairing session (IndelingSessie): it shows the session's lines and members and passes the user's
// choices on; the pairing itself lives in the session alone. Switching competition, round or method
// asks first when the pairing has changed; Cancel withdraws a round that was new.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/kit/veldbesturing.h"

#include "competition/pairing/lijstgegevens.h"
#include "competition/pairing/sessie.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace club {

struct Programma;
class Diensten;
class TDatumVeld;
class TMyComboBox;
class TMyListView;

// What the print commands hand over: the pairing as it is on screen, never stored for the purpose.
struct IndelingAfdruk {
    enum class Soort { Lijst, Jpg, KaartenOfFormulieren };
    Soort soort = Soort::Lijst;
    const pairing::IndelingSessie* sessie = nullptr; // the lines, members and settings in memory
    pairing::LijstGegevens gegevens;                 // names, reasons and titles as the lists show them
    std::vector<int> competities;                    // the competitions of the date printed (list and JPG); empty: this one
    QString basisnaam;                               // the proposed base name of the JPG pages
};

class TIndelenForm : public TSessieDialoog {
    Q_OBJECT
public:
    TIndelenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TIndelenForm() override;

    const pairing::IndelingSessie& Sessie() const { return *sessie_; }
    // The dialog's own selection: the competition it pairs.
    const Selectie& Sel() const { return sel_; }

    // The print, JPG and card commands (by default the print previews of the pairing outputs); their
    // buttons stay off while it is empty.
    void ZetAfdrukken(std::function<bool(const IndelingAfdruk&)> afdrukken);
    // The random source of "Maak Indeling" (tests give a seeded one).
    void ZetRandom(std::unique_ptr<pairing::RandomBron> random);
    // The choice of the competitions of a date (by default TIndOpDatumForm); gets the candidates and
    // gives back those chosen.
    std::function<std::vector<int>(const std::vector<int>& competities)> KiesCompetities;

    // The hand-over of a written list file (by default the save-and-send dialog).
    std::function<void(const QString& SourceFile, const QString& DestinationFile)> Overdragen;

    // The commands, as the buttons and keys call them (tests call them too).
    void Selecteer();
    void Afwezig(int code);
    void AfgezegdOverigen(); // every member not selected is marked withdrawn, without messages
    void OverigeReden();
    void Maak();
    void Opnieuw();
    void Verwijder();
    void AfzeggingenVorigeRonde();
    void Wissel();
    void KiesMethode(int methode);
    void EerdereOntmoetingen(int regel);
    void NaarCompetitie(int groep);
    void NaarRonde(int ronde);
    bool SlaOpEnSluit();
    void Annuleer();
    // The outputs: 0 text, 1 HTML, 2 print, 3 JPG, 4 list for pairing by hand, 5 cards or match forms.
    void Uitvoer(int soort);

    // The controls, named for what they do; each keeps the form's component name as its object name,
    // by which the text table finds it.
    TMyListView* LedenLijst = nullptr;        // MyListView3: the members of the round
    TMyListView* Lijnen = nullptr;            // MyListView2: the pairing
    TCompetitieKeuze* Competities = nullptr;  // MyComboBox1
    TMyComboBox* Methoden = nullptr;          // MyComboBox2: the method number in the item data
    TMyComboBox* Redenen = nullptr;           // MyComboBox3: other reasons, the reason number in the item data
    TMyComboBox* Ronden = nullptr;            // MyComboBox4: the round number in the item data
    QLineEdit* Datum = nullptr;               // Edit1: the round's date
    QLineEdit* Omschrijving = nullptr;        // Edit2: the round's description
    QCalendarWidget* Kalender = nullptr;      // MonthCalendar1
    TDatumVeld* DatumVeld = nullptr;          // the date box with its calendar button

protected:
    SessieSluiter Sluiter() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The dialog's parts, top to bottom, and what their controls start.
    void BouwKeuzes(QVBoxLayout* hoofd);
    void BouwLijsten(QVBoxLayout* hoofd);
    void BouwOpdrachten(QVBoxLayout* hoofd);
    void KoppelOpdrachten();
    void KoppelKeuzes();
    void OpenRonde(int ronde, int methode);
    void VulKeuzes();
    void VulLeden();
    void ToonRegels();
    void KleurLeden();
    void ZetKnoppen();
    void VolgendLid();
    bool VraagOpslaan(); // false: stay
    bool Opslaan();      // the session stored, with what follows a store
    // The date and description boxes into the session by their fields' rules (false: the date was
    // refused, told when `melden`), and from it.
    bool NeemKopOver(bool melden = true);
    void ToonKop();
    int HuidigeRegel() const;
    QString NaamTekst(int lid) const;
    QString Basisnaam(bool metCyclus) const;
    pairing::LijstGegevens Gegevens() const;
    std::vector<int> DatumCompetities(bool html);

    Programma& p_;
    Diensten& d_;
    // The dialog's own selection: the competition it pairs. Choosing another competition here is for
    // the dialog only; the program's current competition stays.
    Selectie sel_;
    std::unique_ptr<pairing::IndelingSessie> sessie_;
    std::unique_ptr<pairing::RandomBron> random_;
    std::function<bool(const IndelingAfdruk&)> afdrukken_;
    pairing::LijstGegevens namen_; // names and reasons of the competition shown
    int breedteVoornaam_ = 16, breedteNaam_ = 25, breedteSpelersnaam_ = 30;
    bool bezig_ = false;
    std::unique_ptr<Veldbesturing<RondeKop>> kopVelden_; // the date and description boxes

    // Buttons (object names "BitBtn<n>") and labels ("Label<n>") the dialog changes as it goes.
    QPushButton* slaOp_ = nullptr;              // 1
    QPushButton* help_ = nullptr;               // 2
    QPushButton* annuleer_ = nullptr;           // 3
    std::vector<QPushButton*> uitvoer_;         // 4..9, in the order of Uitvoer's kinds
    QPushButton* kalenderKnop_ = nullptr;       // 10
    QPushButton* vorigeCompetitie_ = nullptr;   // 11
    QPushButton* volgendeCompetitie_ = nullptr; // 12
    CompetitieStap competitieStap_;             // 11, 12, F5 and F6
    QPushButton* selecteer_ = nullptr;          // 13
    QPushButton* extern_ = nullptr;             // 14, with the other kinds of absence 15..17
    std::vector<std::pair<QPushButton*, int>> afwezig_; // 14..17 with the code each marks
    QPushButton* maak_ = nullptr;               // 18
    QPushButton* opnieuw_ = nullptr;            // 19
    QPushButton* verwijder_ = nullptr;          // 20
    QPushButton* afzeggingen_ = nullptr;        // 21
    QPushButton* wissel_ = nullptr;             // 22
    QPushButton* vorigeRonde_ = nullptr;        // 23
    QPushButton* volgendeRonde_ = nullptr;      // 24
    QLabel* ledenKop_ = nullptr;                // 1: "Leden:", or the word for teams
    QLabel* indelingKop_ = nullptr;             // 2: "Indeling:" with the round
    QLabel* eigenRedenen_ = nullptr;            // 6
    QLabel* externeRedenen_ = nullptr;          // 7
    QLabel* cyclus_ = nullptr;                  // 8
    QLabel* rondeLabel_ = nullptr;              // 10
};

} // namespace club
