// The books' list dialogs share their frame: the list, the buttons close, help, add, change, delete,
// text file, print and JPG (no HTML page: the books' lists have none), the Delete key and Enter on the
// list, the row kept after a refill, the title with the season.
#pragma once

#include "app/listkit/listdescription.h"
#include "app/state/helponderwerpen.h"

#include <QDialog>
#include <memory>
#include <utility>

class QComboBox;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;

namespace club {

struct Programma;
class Diensten;
class LijstUitvoer;
class TMyListView;

namespace financien {

class FinancieLijstForm : public QDialog {
public:
    ~FinancieLijstForm() override;

    TMyListView* MyListView1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr;

    void VulLijst();
    // The commands (the buttons call them; the tests too).
    void Toevoegen();
    void Wijzigen();
    void Verwijderen();
    bool MaakTekstbestand();
    bool PrintLijst();
    bool SlaOpAlsJPG();
    int Rijen() const;

protected:
    // `koppen`: the columns' default headings and widths at 96 pixels per inch.
    FinancieLijstForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, int Hmnu, int Mnu, int Smnu,
                      const QStringList& koppen, const std::vector<int>& breedtes, HelpOnderwerp help, bool meerdere = false);
    // Reads the texts (after the subclass made its own controls) and fills the list.
    void Begin();
    // The rows, each with its number as the first column's item data.
    virtual void VulRijen() = 0;
    virtual bool VoegToe() = 0;          // the add dialog; true when something was added
    virtual bool Wijzig(int nummer) = 0; // the change dialog; true when something was stored
    virtual void Verwijder() = 0;        // deletes the chosen row(s)
    virtual listkit::ListDescription Beschrijving() const = 0;
    // Whether the list is empty, told with the list's message `nr`.
    bool LeegGemeld(int nr);
    QStringList Koppen() const;
    // The list description's report labels (page, date) from the list's print texts (Prog 3), and the
    // items of a hidden choice list of names (the kinds the text table gives).
    void ZetPrintLabels(listkit::ListDescription& d) const;
    static QStringList Items(const QComboBox* lijst);
    // Shows dialog Form (made with the program, its services, `args` and this list as its parent);
    // true when it ends accepted.
    template <class Form, class... Args>
    bool Toon(Args&&... args)
    {
        Form f(p_, d_, std::forward<Args>(args)..., this);
        return f.exec() == QDialog::Accepted;
    }

    Programma& p_;
    Diensten& d_;
    QVBoxLayout* layout_ = nullptr;
    QHBoxLayout* knoppen_ = nullptr; // the row of buttons under the list
    QString titel_;
    int Hmnu_, Mnu_, Smnu_;
    int leegBericht_ = 1;

private:
    std::unique_ptr<LijstUitvoer> uitvoer_;
    int huidig_ = 0;
};

} // namespace financien
} // namespace club
