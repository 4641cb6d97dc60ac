// The round and absence list dialogs: the round results, the absences, the adjourned games and the
// games without result, sharing one frame (competition, cycle and round selectors, the list and its
// outputs through the list kit), and the player's round pop-up of the standings lists.
#pragma once

#include "app/ui/kit/dialooghulp.h"
#include "competition/standings/ui/competitielijstform.h"

#include "competition/roundlists/rondelijsten.h"
#include "competition/results/rondeweergave.h"
#include "app/lists/lijstmaten.h"
#include "app/texts/tekstsleutel.h"
#include "competition/participants/poorten.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace club {

struct LijstOmgeving;
struct Programma;
struct StandOmgeving;
class Diensten;
class TMyComboBox;
class TMyListView;
class LijstUitvoer;

// Where the texts of one list are: its place and the messages every list has there.
struct RondeLijstTeksten {
    tekst::Plaats plaats;
    tekst::Bericht leeg;         // the list has no rows
    tekst::Bericht buitenBereik; // a number out of range, then the highest
    tekst::Bericht blad, datum;  // the printed page's labels
};

// The frame every list shares, on the competition lists' frame.
class TRondeLijstForm : public TCompetitieLijstForm {
    Q_OBJECT
public:
    ~TRondeLijstForm() override;

    void KiesCompetitie(int groep) override;
    void KiesCyclus(int cyclus) override;

protected:
    TRondeLijstForm(Programma& p, Diensten& d, const RondeLijstTeksten& teksten, bool metHtml, QWidget* parent);
    void Start();
    void Vul();
    virtual void VulLijst() = 0;
    // Keys of the list beyond F5 and F6 (the cycle keys F7 and F8 unless a list takes them).
    virtual bool ExtraToets(QKeyEvent* k);
    // The list has rows also without a current competition (the view of all competitions).
    virtual bool ZonderCompetitie() const { return false; }
    bool eventFilter(QObject* o, QEvent* e) override;

    bool HeeftCompetitie() const;
    const TGroepgegRij& Comp() const override;
    bool IsTeam() const;
    // The shown name: the cycle's own name, else the competition's, else the word and number.
    QString Naam(bool* cyclusGenoemd = nullptr) const;
    QString Seizoen() const;
    // The heading of the list, with the column headings `koppen`.
    roundlists::LijstKop Kop(std::initializer_list<tekst::Bericht> koppen = {}) const;
    // Puts the rows of `d` in the list view.
    void ToonRijen(const listkit::ListDescription& d);
    // The lists' and the standings' contexts of the program state with the dialog's selection.
    LijstOmgeving Lijst() const;
    StandOmgeving Stand() const;

    RondeLijstTeksten teksten_;
    NaamBreedtes breedtes_;

private:
    void VulCombos();
};

// The pairings and results of one round.
class TUitslagenLijstForm : public TRondeLijstForm {
    Q_OBJECT
public:
    TUitslagenLijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    TMyComboBox* Ronden = nullptr; // MyComboBox2: rounds
    QPushButton* VorigeRnd = nullptr, *VolgendeRnd = nullptr;
    QLineEdit* DatumVak = nullptr; // Edit1: the round's date
    QLabel* DatumLabel = nullptr;  // Label1
    QLabel* RondeLabel = nullptr;  // Label3

    void VorigeRonde();
    void VolgendeRonde();
    void KiesRonde(int k);
    // The earlier meetings of line `rij`; shown when the line is marked "+". The texts shown.
    QStringList ToonEerdereOntmoetingen(int rij);
    const std::vector<UitslagRegel>& Regels() const { return regels_; }
    listkit::ListDescription Beschrijving() const override;

protected:
    void VulLijst() override;
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::Uitslagenlijst; }
    bool ExtraToets(QKeyEvent* k) override;

private:
    std::vector<UitslagRegel> regels_;
    std::unique_ptr<RondeWeergave> weergave_;
};

// The absences of one kind over the shown rounds.
class TAfweziglijstForm : public TRondeLijstForm {
    Q_OBJECT
public:
    TAfweziglijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    QGroupBox* RedenKader = nullptr; // GroupBox1
    std::vector<QRadioButton*> Soorten; // RadioButton1..7
    QCheckBox* VorigSeizoenVink = nullptr; // CheckBox1: byes of the previous season

    void KiesSoort(roundlists::Afwezigheid soort);
    const std::vector<roundlists::AfwezigRij>& Rijen() const { return rijen_; }
    listkit::ListDescription Beschrijving() const override;

protected:
    void VulLijst() override;
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::Afweziglijst; }

private:
    roundlists::Afwezigheid soort_ = roundlists::Afwezigheid::Afgezegd;
    std::vector<roundlists::AfwezigRij> rijen_;
};

// The adjourned games or the games without result, of the shown competition or of all of them
// (competition 0).
class TPartijenLijstForm : public TRondeLijstForm {
    Q_OBJECT
public:
    const std::vector<roundlists::PartijRij>& Rijen() const { return rijen_; }
    bool Alle() const { return alle_; }
    void ToonAlle(bool alle);
    listkit::ListDescription Beschrijving() const override;
    QPushButton* AlleKnop = nullptr;

protected:
    TPartijenLijstForm(Programma& p, Diensten& d, roundlists::PartijSoort soort, QWidget* parent);
    void VulLijst() override;
    bool ZonderCompetitie() const override { return alle_; }
    // Without a current competition the list shows every competition.
    void Begin();

private:
    roundlists::PartijSoort soort_;
    bool alle_ = false;
    std::vector<roundlists::PartijRij> rijen_;
};

class TAfgebrokenForm : public TPartijenLijstForm {
    Q_OBJECT
public:
    TAfgebrokenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::Afgebroken; }
};

class TGeenUitslagForm : public TPartijenLijstForm {
    Q_OBJECT
public:
    TGeenUitslagForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::GeenUitslag; }
};

// The round overview: the members on the left, the round lines of the chosen one on the right. An earlier cycle is shown with the standings after its last round; leaving the
// competition or the dialog, however it is closed, puts the standings back to the last entered round.
class TRondegegevensForm : public TRondeLijstForm {
    Q_OBJECT
public:
    TRondegegevensForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    TMyListView* Leden = nullptr;       // the members ("MyListView1"); the base's list shows the round lines
    QLabel* RondegegevensKop = nullptr; // Label1
    QLabel* LedenKop = nullptr;         // Label2

    void KiesLid(int rij);
    int GekozenLid() const;
    const std::vector<roundlists::OverzichtLid>& LedenLijst() const { return leden_; }
    // The chosen member's overview (HTML page, print, pictures).
    listkit::ListDescription Beschrijving() const override;
    // Every member's overview.
    listkit::ListDescription TekstBeschrijving() const override;

protected:
    void VulLijst() override;
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::Rondegegevenslijst; }

private:
    roundlists::OverzichtKop OverzichtKop() const;
    std::vector<roundlists::OverzichtLid> leden_;
    std::unique_ptr<roundlists::RondeLijnen> lijnen_;
    int gekozen_ = 0;
};

// The absences announced for the coming rounds, and the standing reasons. A row opens
// the participant editor, when there is one, to change them.
class TAfzeggingenLijstForm : public TRondeLijstForm {
    Q_OBJECT
public:
    TAfzeggingenLijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    QPushButton* WijzigKnop = nullptr; // BitBtn8: the participant editor
    QLabel* RondeLabel = nullptr;      // Label2: "Ronde:" above the round columns

    // The participant editor of a member (how it ended; nothing when it did not open). Without it
    // the button is disabled.
    using WijzigDeelnemerFunctie = std::function<std::optional<participants::DeelnemerAfloop>(Lidnummer)>;
    void ZetWijzigDeelnemer(WijzigDeelnemerFunctie f);
    // Opens the editor for row `rij`; the list follows what was saved.
    void WijzigRij(int rij);
    const roundlists::Afzeggingen& Gegevens() const { return gegevens_; }
    listkit::ListDescription Beschrijving() const override;

protected:
    void VulLijst() override;
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::Afzeggingenlijst; }
    bool ExtraToets(QKeyEvent*) override { return false; }

private:
    roundlists::Afzeggingen gegevens_;
    WijzigDeelnemerFunctie wijzig_;
};

// One member's rounds of the selection's competition up to its round, with the extra lines and the
// total. Tag: the member number; `selectie`: the selection of the dialog that opened
// it (none: the program's). Reads only.
class TIntRondegegevensForm : public QDialog {
    Q_OBJECT
public:
    TIntRondegegevensForm(Programma& p, Diensten& d, int Tag, QWidget* parent = nullptr, const Selectie* selectie = nullptr);
    QPushButton* SluitKnop = nullptr;     // BitBtn1
    QLabel* KopLabel = nullptr;           // Label1
    TMyListView* Lijstweergave = nullptr; // MyListView1
    const std::vector<roundlists::PopupRegel>& Regels() const { return regels_; }

private:
    std::vector<roundlists::PopupRegel> regels_;
};

} // namespace club
