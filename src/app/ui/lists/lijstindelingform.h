// The two list layout editors: TLijstenindelingForm edits every list of one main menu (opened from the
// main menu), TLijstindelingForm the one list whose column header the user right-clicked. Both show
// the items of a list in a check list (ticked: a column, in column order), the chosen item's heading,
// width, alignment and decimals, and a competition selector for the competition lists. The rules and
// the saving are LijstIndeling's; the dialogs show its outcomes.
//
// Both end with Accepted ("Yes") when the layout was changed and saved by "Sla op en sluit af", and
// with Rejected ("No") otherwise: a list dialog rebuilds its columns only on Accepted. Closing them
// any other way ("Sluit af", Escape, the close box) with a changed layout asks first whether to save
// it; saved so, they end with Accepted too.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/navigatietoetsen.h"

#include "app/lists/lijstkolommen.h"
#include "app/lists/lijstindeling.h"
#include "platform/userinterface.h"
#include "tekst/listui.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TCheckListBox;
class TMyComboBox;
class TMyListView;

// What the two editors share: the item list and its fields, the competition controls, saving.
class LijstIndelingEditor : public TSessieDialoog {
    Q_OBJECT
public:
    ~LijstIndelingEditor() override;

    // The kind of standings list of a competition (the layout the standings list shows for it).
    std::function<int(int Groep)> SoortRanglijstVan;

    TCheckListBox* itemLijst = nullptr;          // CheckListBox1: the list's items, ticked as columns
    QLineEdit* kolomTekstVak = nullptr;          // Edit1: the column's heading
    QLineEdit* breedteVak = nullptr;             // Edit2: the width
    TCompetitieKeuze* competitieKeuze = nullptr; // MyComboBox1
    TMyComboBox* uitlijningKeuze = nullptr;      // MyComboBox2: the alignment
    TMyComboBox* decimalenKeuze = nullptr;       // MyComboBox3: the decimals
    QPushButton* opslaanKnop = nullptr;          // BitBtn1: save and close
    QPushButton* helpKnop = nullptr;             // BitBtn2
    QPushButton* sluitKnop = nullptr;            // BitBtn3
    QPushButton* vorigeKnop = nullptr;           // BitBtn4: the previous competition
    QPushButton* volgendeKnop = nullptr;         // BitBtn5: the next competition
    QPushButton* omhoogKnop = nullptr;           // BitBtn6: the item one place up
    QPushButton* omlaagKnop = nullptr;           // BitBtn7: the item one place down
    QLabel* CompetitieLabel = nullptr;
    QLabel* ItemLijstLabel = nullptr;
    QLabel* DecimalenLabel = nullptr;
    CompetitieStap competitieStap;               // vorigeKnop, volgendeKnop, F5 and F6

    const LijstIndeling& Indeling() const { return indeling_; }
    const LijstCoordinaten& Lijst() const { return indeling_.Lijst(); }
    int Competitie() const { return groep_; }
    int SoortRanglijst() const { return soortRanglijst_; }
    bool LijstGewijzigd() const { return indeling_.Gewijzigd(); }
    // Changed, counting a width typed into its field but not yet taken (that happens on leaving it).
    bool OnopgeslagenWijzigingen() const;
    // The row of the item list shown in the fields; -1 when none.
    int HuidigeRij() const;

    // Reads the items of the current list.
    void VulCheckListBox();
    // Shows the item of the current row in the fields and sets the move buttons.
    void ToonGekozenItem();
    // Saves the layout; false (after the message) when the database refused it.
    bool SlaGegevensOp();

    void SlaOpEnSluit();
    void Help();
    void SluitAf();
    void Omhoog();
    void Omlaag();
    void Verplaats(int richting);
    void CompetitieGekozen(int index);
    void UitlijningGekozen(int index);
    void DecimalenGekozen(int index);
    void KolomTekstGetypt(const QString& tekst);
    // The checks of leaving the column text and the width field; false when a field refused its
    // contents (the message was shown and the field has the focus again).
    bool VerlaatKolomTekst();
    bool VerlaatBreedte();
    // Changes to competition Groep, asking to save a changed layout first.
    void WisselCompetitie(int Groep);

    // Every way of closing without saving: asks to save a changed layout first.
    SessieSluiter Sluiter() override;

protected:
    // The messages of an editor: both say the same, each at its own place.
    struct Berichten {
        tekst::Bericht KolomTekstLeeg, BreedteLeeg, BreedteKleiner, Decimalen, VraagOpslaan, Competitie, Verplicht,
            LaatsteKolom, BreedteOngeldig, NietOpgeslagen, NietGelezen;
    };
    struct Opzet {
        tekst::Plaats plaats;       // the editor's texts
        Berichten berichten;        // and its messages
        int ItemLijstLabelNr = 0;   // the label heading the item list, followed by the description
        int CompetitieLabelNr = 1;
        int KolomTekstLabelNr = 0;  // then width, alignment and decimals labels in turn
        HelpOnderwerp Help = HelpOnderwerp::Inhoud;
        MessageKind CompetitieFout = MessageKind::Warning;
        bool MinstensEenKolom = false;
        bool TekstenBijElkeLezing = false;
        int Links = 10;             // where the item list stands
    };
    LijstIndelingEditor(Programma& p, Diensten& d, Opzet opzet, QWidget* parent);

    // Places the controls for an item list of height `hoogte` (pixels).
    void Plaats(int hoogte);
    // The item list's height by the rule of the editors.
    int LijstHoogte() const;
    void LeesFormTeksten();
    void ZetLijst(const LijstCoordinaten& lijst) { lijst_ = lijst; }
    void ZetCompetitie(int Groep);
    bool eventFilter(QObject* o, QEvent* e) override;
    virtual void NaCompetitieWissel() {}
    // The fields of the current item closed as when the user leaves them.
    bool SluitVelden();

    Programma& p_;
    Diensten& d_;
    Opzet opzet_;
    const Formberichten Bericht{p_}; // the messages of both editors
    LijstIndelingSessie indeling_;
    LijstCoordinaten lijst_;
    int groep_ = 0;
    int soortRanglijst_ = 0;
    int hoofdMenu_ = 0;

private:
    void VinkjeGewijzigd(int rij);
    void ToonFout(QWidget* veld, tekst::Bericht bericht);
    void ToonRij(int rij);
    // A refusal already shown: the row, the message and the field's text.
    struct Melding {
        int rij = -1;
        tekst::Bericht bericht;
        QString tekst;
        friend bool operator==(const Melding&, const Melding&) = default;
    };
    Melding gemeld_;
    std::vector<QLabel*> veldLabels_;
    bool vullen_ = false;
    int getoondeRij_ = -1;
    bool inControle_ = false;
};

// The list layout editor of one main menu: Tag 2 the players menu, 3 the competitions menu.
class TLijstenindelingForm : public LijstIndelingEditor {
    Q_OBJECT
public:
    TLijstenindelingForm(Programma& p, Diensten& d, int Tag, QWidget* parent = nullptr);

    TMyListView* lijstenLijst = nullptr; // MyListView1: the lists of the main menu
    const std::vector<LijstRecord>& LijstRecords() const { return lijsten_; }
    int GekozenLijst() const { return gekozen_; }

    // Opening: the lists of the main menu, the first one chosen.
    void FormActivate();
    void VulListView();
    // The list of row `rij` is chosen, asking to save a changed layout first.
    void KiesLijst(int rij);
    // What the editor holds of the list shown closed and, when changed, stored or dropped as the user
    // answers; false keeps the list shown.
    bool MagAndereLijst();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::vector<LijstRecord> lijsten_;
    int gekozen_ = -1;
    bool geactiveerd_ = false;
};

// The column editor of the one list `lijst` (its HoofdMenu in the form's Tag).
class TLijstindelingForm : public LijstIndelingEditor {
    Q_OBJECT
public:
    // `selectie`: the selection of the list that opens it, when that list shows another competition
    // than the program's current one; none: the program's.
    TLijstindelingForm(Programma& p, Diensten& d, const LijstCoordinaten& lijst, QWidget* parent = nullptr,
                       const Selectie* selectie = nullptr);

    void FormActivate();
    // The list's Prog after the dialog: the standings list follows the competition chosen.
    int LijstProg() const { return lijst_.Prog; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool geactiveerd_ = false;
    int groepVanLijst_ = 0;
};

// The right click on a column header of one of the configurable lists: shows the column editor of
// that list and answers whether the list must rebuild its columns.
// `selectie`: the list's own selection, when it shows another competition than the program's.
bool WijzigLijstIndeling(Programma& p, Diensten& d, const LijstCoordinaten& lijst, QWidget* eigenaar,
                         const Selectie* selectie = nullptr);
// The same for a list as the column builder names it (lists/lijstkolommen.h).
bool WijzigLijstIndeling(Programma& p, Diensten& d, const LijstIdentiteit& lijst, QWidget* eigenaar,
                         const Selectie* selectie = nullptr);

// The main menu's "Wijzig lijstsamenstelling" (Tag 2 players, 3 competitions), for the dialog register.
std::unique_ptr<QDialog> MaakLijstenindelingForm(Programma& p, Diensten& d, QWidget* eigenaar, int Tag);

} // namespace club
