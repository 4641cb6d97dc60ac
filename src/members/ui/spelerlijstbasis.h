// What the player list and the member list share: the list view with the columns of the stored
// layout, the kind box, the order by a click on a column heading, a right click on a heading for the
// layout editor, and the outputs (text, HTML, print, JPG, labels, labels as JPG) through the list kit.
#pragma once

#include "app/state/diensten.h"
#include "app/ui/kit/dialooghulp.h"
#include "members/labels.h"
#include "members/spelerlijst.h"
#include "labelsform.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace club {

struct Programma;
class TMyComboBox;
class TMyListView;
class LijstUitvoer;

class TPersoonLijstForm : public QDialog {
    Q_OBJECT
public:
    ~TPersoonLijstForm() override;

    TMyListView* lijstweergave = nullptr; // MyListView1
    TMyComboBox* soortKeuze = nullptr; // MyComboBox1: the kind
    QLabel* soortLabel = nullptr; // Label1: "Soort spelers:" / "Soort leden:"
    QLabel* aantalLabel = nullptr; // Label2: "Aantal spelers:" / "Aantal leden:"
    QLabel* aantalWaarde = nullptr; // Label3: the count
    QPushButton* sluitKnop = nullptr; // BitBtn1: close
    QPushButton* helpKnop = nullptr; // BitBtn2: help
    QPushButton* toevoegKnop = nullptr; // BitBtn3: add
    QPushButton* wijzigKnop = nullptr; // BitBtn4: edit
    QPushButton* afvoerKnop = nullptr; // BitBtn5: retire (players) or cancel the membership (members)
    QPushButton* tekstKnop = nullptr; // BitBtn6: text file
    QPushButton* htmlKnop = nullptr; // BitBtn7: HTML file
    QPushButton* printKnop = nullptr; // BitBtn8: print
    QPushButton* jpgKnop = nullptr; // BitBtn9: printed pages as JPG
    QPushButton* etikettenKnop = nullptr; // BitBtn10: labels
    QPushButton* etikettenJpgKnop = nullptr; // BitBtn11: labels as JPG

    leden::PersoonLijst& Lijst() { return lijst_; }
    LijstUitvoer& Uitvoer() { return *uitvoer_; }
    // The row selected again after a fill.
    int GekozenRij = 0;

    // Reads the rows of the chosen kind and shows them.
    void Vul();
    // A click on a column heading: the list in the new order, on screen and in every output.
    void KolomKlik(int kolom);
    // The layout editor of this list; a changed layout gives new columns.
    void WijzigIndeling();

    bool MaakTekstbestand();
    bool MaakHTMLbestand();
    bool PrintLijst();
    bool SlaOpAlsJPG();
    bool PrintEtiketten();
    bool EtikettenAlsJPG();

    // The labels of the selected rows (its steps that show a window can be replaced before use).
    std::unique_ptr<TLabelPrintForm> Etiketten();
    // Called with the label form before it shows anything (tests replace its windows).
    std::function<void(TLabelPrintForm&)> BijEtiketten;

    // The actions of the list's own buttons.
    virtual void Toevoegen() = 0;
    virtual void Wijzigen() = 0;
    virtual void Afvoeren() = 0;
    // The right mouse button on a row: the view of that person or member.
    virtual void Bekijk(int rij) = 0;

protected:
    TPersoonLijstForm(Programma& p, Diensten& d, leden::PersoonLijst::Soort soort, QWidget* parent);
    // After the subclass named its controls: texts, columns, the first fill.
    void Start();
    // The list's LijstLeeg when it has no rows.
    bool LeegGemeld();
    virtual HelpOnderwerp Help() const = 0;
    virtual leden::EtiketSoort Etiketsoort() const = 0;
    // The rows the edit dialog steps through: the numbers of every row, on the selected row (the
    // focused row when none is selected, which then becomes selected).
    StapLijst Stappen();

    Programma& p_;
    Diensten& d_;
    leden::PersoonLijst lijst_;
    // The list's messages, by name.
    const Formberichten Bericht{p_};
    std::unique_ptr<LijstUitvoer> uitvoer_;
    bool waarschuwing_ = true; // the warning of the add button is still to be shown

private:
    void MaakKolommen();
    void ToonRijen();
    bool bezig_ = false;
};

} // namespace club
