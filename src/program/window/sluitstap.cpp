// One step of ending what is open over the main window.
#include "sluitstap.h"

#include "app/ui/kit/voortgangform.h"

#include <QApplication>
#include <QMessageBox>
#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace club {

SluitStap SluitNieuwsteVenster(SluitWijze wijze, bool werkBezig)
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return SluitStap::Gesloten;
    }
    QWidget* modaal = QApplication::activeModalWidget();
    if (!modaal)
        return SluitStap::Niets;
    if (wijze == SluitWijze::Direct) {
        // Straight to the dialog's end; a question ends with the answer that changes nothing.
        if (auto* dialoog = qobject_cast<QDialog*>(modaal))
            dialoog->QDialog::done(QDialog::Rejected);
        else
            modaal->close();
        return SluitStap::Gesloten;
    }
    // A job under way goes on to its end first: its work is written whole, and its dialogs close
    // themselves. A question it asks meanwhile is where it waits for the user: that closes as any window.
    const auto* voortgang = qobject_cast<const TVoortgangForm*>(modaal);
    if (!qobject_cast<const QMessageBox*>(modaal) && (werkBezig || (voortgang && !voortgang->Klaar())))
        return SluitStap::Bezig;
    const QPointer<QWidget> venster = modaal;
    venster->close();
    return venster && venster->isVisible() ? SluitStap::Geweigerd : SluitStap::Gesloten;
}

} // namespace club
