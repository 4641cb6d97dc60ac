// Which dialogs exist in this build. Each subsystem's dialog library registers a factory for each of
// its dialogs under the dialog's class name ("TIndelenForm") in its own registration function; the
// program's composition root (src/program/window/dialoogregister.h) calls them all. The main window enables a
// menu item only when the dialog it opens is registered, so the menu never offers work that is not there.
#pragma once

#include "app/state/diensten.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace club {

struct Programma;
class Diensten;

// What a dialog receives when the main window makes it.
struct DialoogContext {
    Programma& programma;
    Diensten& diensten;  // the main window's services (texts of the menu, booking menu, help ...)
    QWidget* eigenaar;   // the main window, parent of the dialog
    int Tag = 0;         // the day book of a booking item, the menu of the list-layout editor, a competition
    StapLijst* lijst = nullptr; // the rows a dialog opened from a list steps through (diensten.h)
    // The selection of the dialog that opened this one, when it works on its own copy; none: the
    // program's. A dialog that reads the current competition or round takes it from here.
    const Selectie* selectie = nullptr;
    // The recalculation dialog of a team competition: of its teams or of its teams' players
    // (Diensten::SorterenIntern).
    Rangschikking rangschikking = Rangschikking::Teams;

    const Selectie& Sel() const;
};

// Makes the dialog; the main window shows it modally and destroys it afterwards.
using DialoogFabriek = std::function<std::unique_ptr<QDialog>(const DialoogContext&)>;

// The factory of a dialog made from the program state, the window's services and its parent alone,
// as most dialogs are: r.Registreer(QStringLiteral("TUitslagenForm"), StandaardFabriek<TUitslagenForm>()).
template <class Form>
DialoogFabriek StandaardFabriek()
{
    return [](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        return std::make_unique<Form>(c.programma, c.diensten, c.eigenaar);
    };
}

class DialoogRegister {
public:
    // Registers the dialog `klasse`. With `blijvend` the window makes it once and shows that same
    // instance every time (the four import dialogs, whose operations other code calls directly).
    void Registreer(const QString& klasse, DialoogFabriek fabriek, bool blijvend = false);

    bool Heeft(const QString& klasse) const { return fabrieken_.count(klasse) != 0; }
    // Every registered class, in name order.
    std::vector<QString> Klassen() const;
    bool Blijvend(const QString& klasse) const;
    // The factory of `klasse`; an empty function when it is not registered.
    DialoogFabriek Fabriek(const QString& klasse) const;

private:
    struct Registratie {
        DialoogFabriek fabriek;
        bool blijvend = false;
    };
    std::map<QString, Registratie> fabrieken_;
};

// A dialog that steps through its caller's rows hands back the row it closed on, so that the list
// selects that row again.
template <class Form>
std::unique_ptr<QDialog> Stappend(std::unique_ptr<Form> f, StapLijst* lijst)
{
    Form* ruw = f.get();
    QObject::connect(ruw, &QDialog::finished, ruw, [ruw, lijst] { lijst->rij = ruw->Rij(); });
    return f;
}

} // namespace club
