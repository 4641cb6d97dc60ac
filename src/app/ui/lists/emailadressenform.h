// The e-mail address picker: every person with first name, surname and e-mail address, from which the
// user selects persons whose addresses join those a field already holds. "Annuleer", Escape and the
// close box first ask whether to take the addresses the user chose.
#pragma once

#include "app/lists/emailadressen.h"
#include "app/ui/kit/sluitvraag.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyListView;

// The person edit dialog of the members subsystem, opened by the picker's edit button on person
// Spelernummer: the person the dialog ended on when the user saved a change, nothing otherwise.
// Until that subsystem registers it, the edit button is hidden.
using WijzigSpelerDialoog = std::function<std::optional<int>(QWidget* eigenaar, int Spelernummer)>;
void RegistreerWijzigSpelerDialoog(WijzigSpelerDialoog dialoog);

class TEmailadressenForm : public TSessieDialoog {
    Q_OBJECT
public:
    TEmailadressenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

    // In: the addresses of the field, separated by ";". Out (accepted): with the picked ones added.
    QString Adressen;
    // Out: the name of the last selected person; empty when none was selected.
    QString Naam;
    // In: several persons may be selected (true), or one.
    bool MultiSelect = true;

    TMyListView* personenLijst = nullptr;     // MyListView1
    QPushButton* kiesKnop = nullptr;          // BitBtn1: close, picking (default button)
    QPushButton* annuleerKnop = nullptr;      // BitBtn2
    QPushButton* wijzigPersoonKnop = nullptr; // BitBtn3: change the person's data
    QPushButton* helpKnop = nullptr;          // BitBtn4

    // Fills the list (also done when the dialog is shown).
    void VulListView();
    // Picks the selected persons and ends the dialog: accepted when an address was added.
    void Kies();
    // "Annuleer", Escape and the close box: asks to take a choice the user made whose addresses the
    // field lacks.
    SessieSluiter Sluiter() override;
    // The person edit dialog on the chosen row; the list follows what it stored.
    void WijzigPersoon();
    void Help();

    const std::vector<EmailPersoon>& Personen() const { return sessie_.Personen(); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void MaakKolommen();

    Programma& p_;
    Diensten& d_;
    EmailKeuzeSessie sessie_;
    SessieSluiter sluiter_;
    bool kolommenTeMaken_ = true;
    int huidigeRij_ = 0; // the row shared with the person edit dialog
    bool vullen_ = false;
    bool gekozen_ = false; // the user changed the selection since the list was shown
};

} // namespace club
