// The person picker of the dialogs that make persons of the register members or tournament players:
// the kind box ("Label2", "MyComboBox2": all, seniors, juniors) over the persons ("MyListView1": first
// name with prefix and surname, several rows chosen at once), and the chosen person's name in bold
// ("Label1").
#pragma once

#include "members/lidtoevoegen.h" // Kandidaat

#include <vector>

class QBoxLayout;
class QDialog;
class QLabel;

namespace club {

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

// Shows the persons (number and birth date kept in the rows), the first one chosen, the typed search
// on the surname.
void VulPersonen(TMyListView* lijst, const std::vector<Kandidaat>& personen);
// The numbers of the chosen rows, in list order.
std::vector<int> GekozenPersonen(const TMyListView* lijst);
// Chooses the row of person `nummer` alone and shows it.
void KiesAlleenPersoon(TMyListView* lijst, int nummer);

} // namespace club
