// The list dialog of a register (the ledger accounts, the day books, the federation teams, the
// competition teams): the rows over their columns, and under them the buttons close, help, add,
// change, delete, text file, print and JPG (and HTML where the register has a page). Enter and a double
// click change, the delete keys delete, the row stays chosen after a refill, and each command on an
// empty list tells the register's message instead. The outputs go through the list kit's output
// (`ZetUitvoer`), which lives above the kit.
#pragma once

#include "app/listkit/listdescription.h"
#include "app/state/helponderwerpen.h"
#include "app/texts/tekstsleutel.h"
#include "dialooghulp.h"

#include <QDialog>
#include <memory>
#include <utility>
#include <vector>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace club {

struct Programma;
class Diensten;
class TMyListView;

// What a register list is: its place in the text table (its own texts), its message of an empty
// list, its columns with their widths at 96 pixels per inch (right-aligned from `rechtsVanaf` on), its
// help, and how its rows are chosen and deleted.
struct RegisterOpzet {
    QString naam;
    tekst::Plaats plaats;
    tekst::Bericht leegBericht;
    QStringList koppen;
    std::vector<int> breedtes;
    HelpOnderwerp help{};
    int rechtsVanaf = 1000;     // the first column aligned right
    int regels = 12;            // rows the list shows at least
    bool meerdere = false;      // several rows chosen at once (deleted together)
    bool html = false;          // an HTML page besides the text file
    bool vasteLetter = false;   // the columns in a fixed-pitch letter (the books' numbers line up)
    VerwijderToetsen verwijderToetsen = VerwijderToetsen::KeypadPuntEnKomma;
};

class TRegisterLijst : public QDialog {
public:
    ~TRegisterLijst() override;

    TMyListView* lijstweergave = nullptr; // MyListView1
    // BitBtn1 to BitBtn8, in this order.
    QPushButton *sluitKnop = nullptr, *helpKnop = nullptr, *voegToeKnop = nullptr, *wijzigKnop = nullptr, *verwijderKnop = nullptr,
                *tekstKnop = nullptr, *printKnop = nullptr, *jpgKnop = nullptr;
    QPushButton* HtmlKnop = nullptr; // BitBtn9: the HTML page, where the register has one

    // Refills the list, keeping the current row.
    void VulLijst();
    // The commands (the buttons and keys call them; the tests too).
    void Toevoegen();
    void Wijzigen();
    void Verwijderen();
    bool MaakTekstbestand();
    bool MaakHTMLbestand();
    bool PrintLijst();
    bool SlaOpAlsJPG();

    int Rijen() const;
    // The row the change dialog shows; it moves the row when it steps to the previous or next one.
    int HuidigeRij() const;
    void ZetHuidigeRij(int rij);
    // The number row `rij` holds (its first column's item data).
    int Nummer(int rij) const;
    // The list's column headings as the texts made them.
    QStringList Koppen() const;
    // What the outputs print.
    virtual listkit::ListDescription Beschrijving() const = 0;

    // The outputs of a list, in the list kit above this one.
    class Uitvoer {
    public:
        virtual ~Uitvoer() = default;
        virtual bool Tekst(const listkit::ListDescription& d) = 0;
        virtual bool Html(const listkit::ListDescription& d) = 0;
        virtual bool Print(const listkit::ListDescription& d) = 0;
        virtual bool Jpg(const listkit::ListDescription& d) = 0;
    };

protected:
    TRegisterLijst(Programma& p, Diensten& d, QWidget* parent, RegisterOpzet opzet);
    // Reads the texts (after the subclass made its own controls) and fills the list.
    void Begin();
    // The output this list's commands use: any type with the list kit's four outputs and its list view.
    template <class U>
    U& ZetUitvoer(std::unique_ptr<U> u)
    {
        struct Omhulsel : Uitvoer {
            std::unique_ptr<U> u;
            bool Tekst(const listkit::ListDescription& d) override { return u->MaakTekstbestand(d); }
            bool Html(const listkit::ListDescription& d) override { return u->MaakHTMLbestand(d); }
            bool Print(const listkit::ListDescription& d) override { return u->PrintLijst(d); }
            bool Jpg(const listkit::ListDescription& d) override { return u->SlaOpAlsJPG(d); }
        };
        u->Lijstweergave = lijstweergave;
        auto o = std::make_unique<Omhulsel>();
        o->u = std::move(u);
        U& uit = *o->u;
        uitvoer_ = std::move(o);
        return uit;
    }

    // The rows, each with its number as its first column's item data.
    virtual void VulRijen() = 0;
    virtual bool VoegToe() = 0;          // the add dialog; true when something was added
    virtual bool Wijzig(int nummer) = 0; // the change dialog; true when something was stored
    virtual void Verwijder() = 0;        // deletes the chosen row(s)
    // The text file's, where it differs from the printed list's.
    virtual listkit::ListDescription TekstBeschrijving() const { return Beschrijving(); }
    // Whether the list is empty, told with the register's message.
    bool LeegGemeld();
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
    const RegisterOpzet opzet_;
    QVBoxLayout* layout_ = nullptr;
    QHBoxLayout* knoppen_ = nullptr; // the row of buttons under the list
    QString titel_;                  // the title the texts gave

private:
    std::unique_ptr<Uitvoer> uitvoer_;
    int huidig_ = 0;
};

} // namespace club
