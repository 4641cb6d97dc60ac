// The small helpers every dialog uses instead of a copy of its own: its messages at its place in the
// text table, its help topic behind its help button, the row a list command acts on, and a control
// found by the name the form texts know it by.
#pragma once

#include "app/records/fields.h"
#include "app/state/helponderwerpen.h"
#include "app/state/veldinvoer.h"
#include "platform/userinterface.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class QAbstractButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace club {

struct Programma;
struct Omgeving;
struct Selectie;
class Diensten;
class TekstTabel;

// The messages of a dialog, each by its name (tekst/<file>.h), shown or asked through the program's
// UserInterface in the language of the program's selection, or of the copy in the context of the core
// the dialog works on.
class Formberichten {
public:
    explicit Formberichten(const Programma& p);
    explicit Formberichten(const Omgeving& kern);

    // The text of message `b`.
    QString operator()(tekst::Bericht b) const;
    // Shows message `b`, followed by a space and `achter` when that is not empty (a file, a date).
    void Meld(MessageKind soort, tekst::Bericht b, const QString& achter = {}) const;
    // Asks message `b` with `knoppen`.
    Answer Vraag(MessageKind soort, tekst::Bericht b, Buttons knoppen) const;
    // Asks message `b` Yes/No: true on Yes.
    bool Bevestigd(MessageKind soort, tekst::Bericht b) const;

private:
    UserInterface& ui_;
    const TekstTabel& teksten_;
    const Selectie& sel_;
};

// How a date is typed, in the program's format and language (DatumVorm of veldinvoer.h).
QString DatumVorm(const Programma& p);

// Opens the dialog's help topic.
void ToonHelp(Diensten& d, HelpOnderwerp onderwerp);
// The dialog's help button opens its topic.
void HelpBij(QAbstractButton* knop, Diensten& d, HelpOnderwerp onderwerp);

// The row a command of a list acts on: the current row when it is chosen, else the first chosen one,
// else the current row; nullptr when the list has neither.
QTreeWidgetItem* GekozenRij(const QTreeWidget* lijst);
// The number that row holds (the item data of its first column); `geen` when there is no row.
int GekozenNummer(const QTreeWidget* lijst, int geen = 0);
// The numbers of every chosen row in list order; the current row's alone when none is chosen.
std::vector<int> GekozenNummers(const QTreeWidget* lijst);
// The position of the row GekozenRij gives among the list's rows; -1 when there is none.
int GekozenPositie(const QTreeWidget* lijst);
// The positions of every chosen row in list order; none when none is chosen.
std::vector<int> GekozenPosities(const QTreeWidget* lijst);
// Row `rij` becomes the list's one chosen row, current and in view; nothing when there is no such row.
void KiesRij(QTreeWidget* lijst, int rij);

// The keys of a list that deletes its chosen rows: Delete always; with KeypadPunt also the numeric
// keypad's decimal key, with KeypadPuntEnKomma also its comma (the keypad of a Dutch keyboard).
enum class VerwijderToetsen { AlleenDelete, KeypadPunt, KeypadPuntEnKomma };
// The keys of a list dialog: a delete key calls `verwijder`, Return or Enter calls `wijzig` (each when
// given: a list that opens its row but deletes nothing passes no `verwijder`). The keys are caught on the list alone, so typing elsewhere in the dialog is left alone.
void LijstToetsen(QTreeWidget* lijst, VerwijderToetsen toetsen, std::function<void()> verwijder,
    std::function<void()> wijzig = {});

// The control of type T named `naam` below `ouder`. A dialog that names a control it did not make is
// wrong in its making: thrown as std::logic_error, never a null pointer used later.
template <class T>
T* Benoemd(const QWidget& ouder, const QString& naam)
{
    if (T* w = ouder.findChild<T*>(naam))
        return w;
    throw std::logic_error("no control " + naam.toStdString() + " in " + ouder.objectName().toStdString());
}

// The tool bar a window of Qt's own making (the print preview) keeps for itself; nullptr when it has
// none. Such a window gives no other way to add commands to its bar.
QToolBar* EigenWerkbalk(QWidget& venster);

} // namespace club
