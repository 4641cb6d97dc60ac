// The person picker of the dialogs that make persons of the register members or tournament players:
// the kind box ("Label2", "MyComboBox2": all, seniors, juniors) over the persons ("MyListView1": first
// name with prefix and surname, several rows chosen at once), and the chosen person's name in bold
// ("Label1"), and the buttons under them: help, a new person, add the chosen, close.
#pragma once

#include "members/lidtoevoegen.h" // Kandidaat

#include <vector>

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace club {

struct Programma;
class TMyComboBox;
class TMyListView;

struct PersoonKeuze {
    TMyComboBox* soort = nullptr;
    TMyListView* lijst = nullptr;
    QLabel* naam = nullptr;
};

// Makes the kind box and the list in `links` and the name label (placed by the caller), scaled to the
// dialog's dots per inch.
PersoonKeuze MaakPersoonKeuze(QDialog* d, QBoxLayout* links);

// The buttons of a person picker's dialog in their row: help (BitBtn2) and a new person (BitBtn4) on
// the left, add the chosen (BitBtn3) and close (BitBtn1) on the right.
struct PersoonKnoppen {
    QPushButton* help = nullptr;
    QPushButton* nieuw = nullptr;
    QPushButton* voegToe = nullptr;
    QPushButton* sluit = nullptr;
    QHBoxLayout* rij = nullptr;
};
PersoonKnoppen MaakPersoonKnoppen(QDialog* d);

// Shows the current row's person in bold ("Label1"), or nothing without a row; the person's number, 0
// without one.
int ToonGekozenPersoon(const PersoonKeuze& k, Programma& p);

// Shows the persons (number and birth date kept in the rows), the first one chosen, the typed search
// on the surname.
void VulPersonen(TMyListView* lijst, const std::vector<Kandidaat>& personen);
// The numbers of the chosen rows, in list order.
std::vector<int> GekozenPersonen(const TMyListView* lijst);
// Chooses the row of person `nummer` alone and shows it.
void KiesAlleenPersoon(TMyListView* lijst, int nummer);

} // namespace club
