// The main window: menu tree, tool buttons, main picture and status bar, and the owner of the
// program's shared state. It carries out the services the start-up and the other subsystems ask of
// the window (Diensten) and opens every dialog through the registry of the subsystems built so far.
#pragma once

#include "app/state/diensten.h"
#include "app/records/editie.h"
#include "dialoogregister.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;
class QToolButton;

namespace club {

struct MenuRegel;
struct Programma;
class SluitKnopFilter;
class UserInterface;
class Voorplaat;

class THoofdform : public QMainWindow, public Diensten {
    Q_OBJECT
public:
    explicit THoofdform(TProgramma editie, DialoogRegister dialogen = ProgrammaDialogen(), QWidget* parent = nullptr);
    ~THoofdform() override;

    Programma& programma() { return *programma_; }
    UserInterface& gebruiker();

    // The start-up: settings file, folders, database file, opening and checking the database, then
    // the timer. Every failure has been shown to the user when it returns false; the program then
    // ends. `programmaMap` empty: the program's own resource folder.
    bool Start();

    // Brings the window forward for a later copy of the program: restored when minimised, else raised.
    void KomNaarVoren();

    // The menu item (or separator) of this name, and the tool button of this number.
    QAction* MenuItem(const QString& naam) const;
    QToolButton* Knop(int nummer) const;
    QLabel* Paneel(int nummer) const;
    // The bar in the status bar that shows how far "Herbereken en sorteer" is; hidden otherwise.
    QProgressBar* Voortgang() const { return voortgang_; }
    QMenu* Boekingsmenu() const { return boekingen_; }
    QTimer& Toestandsklok() { return toestandsklok_; }
    // Whether the main menus and the tool bar are shown (after the database was found fit).
    bool MenusZichtbaar() const;

    // Diensten.
    bool ImporteerLijstenDialoog() override;
    bool ImporteerTekstenDialoog() override;
    bool DatabaseUpdate(int D) override;
    bool OudeDatabaseOmzetten(const ConversieWerk& werk) override;
    void LeesMenu() override;
    void VulBoekingsItems() override;
    void ToonMenus() override;
    void ZetMenuToestand(const MenuToestand& toestand) override;
    void ToonVoorplaat(const QString& bestand) override;
    void Titel() override;
    void ToonHelp(const QString& onderwerp) override;
    void SorterenIntern(Rangschikking wie) override;
    bool TestHoogsteWaarde(int Groep) override;
    std::optional<int> VraagHoogsteWaarde(int Groep, int aantalSpelers) override;
    DatabaseAntwoord DatabaseOnbereikbaar(const DatabaseVraag& vraag) override;
    bool HeeftDialoog(const QString& klasse) const override;
    std::optional<int> ToonDialoog(const QString& klasse, QWidget* eigenaar, int Tag, StapLijst* lijst = nullptr,
                                   const Selectie* selectie = nullptr) override;

    // One timer tick: keyboard locks, the menu items that follow the settings, the panels.
    void WerkToestandBij();

    // The end of the program has been asked for (a signal of the session's end, or the close box
    // during an action): a running recalculation stops before its next competition.
    void EindeGevraagd() { eindeGevraagd_ = true; }
    bool IsEindeGevraagd() const { return eindeGevraagd_; }
    // Whether a menu command, a dialog or a recalculation runs; the window closes only after it.
    bool IsBezig() const { return bezig_ > 0; }

    // Imports the exchange file the program was opened with (its arguments) as a command of the window:
    // a failure is told and the program runs on; the provisional members' steps follow a file that
    // brought members, the link dialog over this window.
    void ImporteerOpdrachtregel(const QStringList& argumenten);

    // A file that a later start of the program was opened with (a double-click on an exchange file while
    // this copy runs), handed over by that start (EnkeleInstantie); `programma` names the edition started.
    // The files handed over are taken one after the other, each as this start's own file
    // (ImporteerOpdrachtregel: the same questions, the same import), once the start-up and its own file
    // are done (NeemBestandenAan). One that comes while the user works in a dialog or a command runs is
    // not imported, nor one the other edition was started with (its database is not this one): the user
    // is told so and why. The program ending drops them.
    void BestandAangeboden(const QString& programma, const QString& bestand);
    // The start-up and the import of the program's own file are done: the files handed over meanwhile
    // follow, the later ones as they come.
    void NeemBestandenAan();

    // The close box pressed while dialogs are open over the window (the window system's request
    // reaches the window only through SluitKnopFilter then). They close newest first, each as its
    // own close box would close it (a dialog with unsaved changes asks), and then the window. A
    // dialog that stays open, its question answered Cancel, ends the attempt and the program runs on.
    void SluitVerzoek();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BouwMenu();
    void BouwWerkbalk();
    void BouwStatusbalk();
    void ZetPanelBreedtes();
    // The status text of a long action in the first panel, whole.
    void ToonStatus(const QString& tekst);
    void Kies(const MenuRegel& regel);
    void VoerMenuActieUit(const MenuRegel& regel);
    // Enabled = the dialog exists in this build and the settings allow it.
    void ZetToegestaan(const QString& naam, bool toegestaan);
    void PasBeschikbaarheidToe(QAction* actie);

    // The one place every menu command and dialog starts from: a failure (a database error or any
    // other exception) that ends it is told to the user in plain words, and the program runs on.
    // While it runs the window does not close; a close asked for meanwhile follows when it ends.
    void VoerUit(const std::function<void()>& opdracht);
    void OpdrachtKlaar();
    void MeldFout(const std::exception& fout);
    void FoutInGebeurtenis(QObject* ontvanger, const std::exception& fout);

    void VolgendAangebodenBestand();

    void OpenDialoog(const QString& klasse, int Tag);
    void Clubgegevens1Click();
    void Teksten1Click();
    void Afsluiten1Click();
    void Inhoud1Click();
    void Info1Click();
    void Versie1Click();
    void Sorteren1Click();
    void BoekingClick(int Dagboeknummer);
    void Afsluiten();
    void StapSluiten();

    TProgramma editie_;
    DialoogRegister dialogen_;
    std::unique_ptr<UserInterface> ui_;
    std::unique_ptr<Programma> programma_;

    std::map<QString, QAction*> items_;        // every menu entry by name
    std::map<QAction*, bool> beschikbaar_;     // the item's dialog exists in this build
    std::map<QAction*, bool> toegestaan_;      // the settings allow the item
    std::map<QString, QDialog*> blijvend_;     // the dialogs made once and shown again
    std::vector<QMenu*> hoofdmenus_;
    QMenu* boekingen_ = nullptr;
    QToolBar* werkbalk_ = nullptr;
    std::array<QToolButton*, 21> knoppen_{};
    std::array<QLabel*, 6> panelen_{};
    Voorplaat* voorplaat_ = nullptr;
    QString HelpBestand;
    int statusTaal_ = 0; // the language the menus and the status bar were last read in
    QTimer toestandsklok_; // Timer1: the key states in the status bar and the menus shown
    QProgressBar* voortgang_ = nullptr;
    int mislukteHerberekeningen_ = 0; // recalculations that ended without storing, since the last count
    std::unique_ptr<SluitKnopFilter> sluitknop_;
    QTimer sluitStapper_;            // the next step through the open dialogs after the close box
    bool sluitend_ = false;          // the close box's attempt is under way (SluitVerzoek)
    bool gestart_ = false;
    bool afgesloten_ = false;
    int bezig_ = 0;               // depth of the commands and dialogs running (VoerUit)
    bool eindeGevraagd_ = false;  // see EindeGevraagd
    bool sluitenUitgesteld_ = false; // a close came while a command ran
    struct AangebodenBestand {
        QString programma;
        QString bestand;
    };
    std::deque<AangebodenBestand> aangeboden_; // handed over by later starts, the first one being taken
    bool neemtBestandenAan_ = false;            // see NeemBestandenAan
};

} // namespace club
