// One step of ending what is open over the main window.
#include "sluitstap.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace club {

SluitStap SluitNieuwsteVenster(SluitWijze wijze)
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
    const QPointer<QWidget> venster = modaal;
    venster->close();
    return venster && venster->isVisible() ? SluitStap::Geweigerd : SluitStap::Gesloten;
}

} // namespace club
