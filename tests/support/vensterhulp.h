// Helpers of the main window tests: an installation in a temporary home folder, the texts the
// window should show, and a watcher that answers the message boxes a test provokes.
#pragma once

#include "app/state/diensten.h"
#include "app/records/editie.h"
#include "program/window/dialoogregister.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <memory>
#include <tuple>

class QDialog;

namespace club {
class THoofdform;
}

namespace club::test {

// A user's home folder of its own: settings file, documents and database folder, runtime folder.
// The environment points at it while the object lives.
class Installatie {
public:
    Installatie();
    ~Installatie();
    QString home() const { return dir_.path(); }
    // The database file the edition uses in this home folder.
    QString databaseBestand(TProgramma editie) const;
    // Writes the language of the texts (Algemeen.Taal) into the database before the next start.
    void zetTaal(TProgramma editie, int taal) const;

private:
    QTemporaryDir dir_;
    std::map<QByteArray, QByteArray> vorig_;
};

// The environment of a real program started in the installation, without a display, with the log of
// the single-instance guard, of the signals and of the window's questions and failures on. Without `runtimeMap` the runtime folder is not
// set, as in a session that has none.
QProcessEnvironment ProgrammaOmgeving(const Installatie& installatie, bool runtimeMap = true);

// Waits until the process has written `tekst` to its error output (where Qt's log goes), adding
// what it wrote to `log`; false when it ends first or `ms` milliseconds pass.
bool WachtOpLog(QProcess& p, QByteArray& log, const char* tekst, int ms);

// Kills a process that still runs when the test ends.
struct Stopper {
    QProcess& p;
    ~Stopper();
};

// Makes the main window of `editie` and runs its start-up; the test fails when the start fails.
std::unique_ptr<THoofdform> StartVenster(TProgramma editie, DialoogRegister dialogen = ProgrammaDialogen());

// A text of the shipped text files: (HoofdMenu, Menu, SubMenu, Prog, kind, number) to its text and
// hint in language 1 or 2.
using TekstSleutel = std::tuple<int, int, int, int, int, int>;
struct VerwachteTekst {
    QString tekst;
    QString hint;
};
VerwachteTekst Verwacht(const TekstSleutel& sleutel, int taal);

// Closes every modal window that appears while it lives (not the import dialogs, which close
// themselves) and keeps what each one said.
class ModaleWachter {
public:
    ModaleWachter();
    ~ModaleWachter();
    QStringList gezien; // "<class>: <text>" of every modal window closed
private:
    QTimer timer_;
};

// Ends dialog `d` at once, whatever it holds, as the window ends one after a failure inside it: a dialog that
// edits through a session drops its changes without its question, another ends Rejected. For a test that is
// done with a dialog it typed into.
void SluitZonderVraag(QDialog& d);

// Dialog `d` shown, as the window shows it, with what it does as it opens done; none when it is a job (a progress
// dialog, which runs as it is shown) or it closed itself as it opened.
std::unique_ptr<QDialog> ToonDialoog(std::unique_ptr<QDialog> d);

// A main window's services that only record what the dialogs ask of it.
class OpnameVenster : public Diensten {
public:
    QStringList log;
    bool ImporteerLijstenDialoog() override { return log << QStringLiteral("ImporteerLijsten"), true; }
    bool ImporteerTekstenDialoog() override { return log << QStringLiteral("ImporteerTeksten"), true; }
    void LeesMenu() override { log << QStringLiteral("LeesMenu"); }
    void VulBoekingsItems() override { log << QStringLiteral("VulBoekingsItems"); }
    void ToonMenus() override { log << QStringLiteral("ToonMenus"); }
    void ZetMenuToestand(const MenuToestand&) override { log << QStringLiteral("ZetMenuToestand"); }
    void ToonVoorplaat(const QString&) override { log << QStringLiteral("ToonVoorplaat"); }
    void Titel() override { log << QStringLiteral("Titel"); }
    void ToonHelp(const QString& onderwerp) override { log << QStringLiteral("ToonHelp ") + onderwerp; }
    void SorterenIntern(Rangschikking) override { log << QStringLiteral("SorterenIntern"); }
};

} // namespace club::test
