// Which dialogs of the other subsystems exist in this build. A subsystem's dialog library registers a
// factory for each of its dialogs under the dialog's class name ("TIndelenForm"); the main window
// enables a menu item only when the dialog it opens is registered, so the menu never offers work that
// is not there.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>

class QDialog;
class QWidget;

namespace club {

struct Programma;
class Diensten;
struct StapLijst;

// What a dialog receives when the main window makes it.
struct DialoogContext {
    Programma& programma;
    Diensten& diensten;  // the main window's services (texts of the menu, booking menu, help ...)
    QWidget* eigenaar;   // the main window, parent of the dialog
    int Tag = 0;         // the day book of a booking item, the menu of the list-layout editor, a competition
    StapLijst* lijst = nullptr; // the rows a dialog opened from a list steps through (diensten.h)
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

// Every dialog of the subsystems built so far. Each subsystem's dialog library adds its
// registrations here as it is built.
DialoogRegister ProgrammaDialogen();

} // namespace club
