// Closing a dialog that holds unsaved changes.
#include "sluitvraag.h"

#include "platform/userinterface.h"

#include <QDialog>

namespace club {

SluitKeuze VraagOpslaan(UserInterface& ui, bool gewijzigd, const QString& vraag, const std::function<bool()>& opslaan)
{
    if (!gewijzigd)
        return SluitKeuze::ZonderOpslaan;
    switch (ui.question(MessageKind::Information, vraag, Buttons::YesNoCancel)) {
    case Answer::Yes:
    case Answer::Ok:
        return opslaan() ? SluitKeuze::Opgeslagen : SluitKeuze::Blijven;
    case Answer::No:
        return SluitKeuze::ZonderOpslaan;
    case Answer::Cancel:
    case Answer::NoToAll:
    case Answer::YesToAll:
        break;
    }
    return SluitKeuze::Blijven;
}

SluitKeuze SluitMetVraag(QDialog& dialoog, UserInterface& ui, bool gewijzigd, const QString& vraag,
                         const std::function<bool()>& opslaan)
{
    const SluitKeuze keuze = VraagOpslaan(ui, gewijzigd, vraag, opslaan);
    switch (keuze) {
    case SluitKeuze::Opgeslagen:
        dialoog.done(QDialog::Accepted);
        break;
    case SluitKeuze::ZonderOpslaan:
        dialoog.done(QDialog::Rejected);
        break;
    case SluitKeuze::Blijven:
        break;
    }
    return keuze;
}

SluitKeuze SluitMetVraag(QDialog& dialoog, UserInterface& ui, bool gewijzigd, const QString& vraag,
                         const std::function<bool()>& opslaan, const std::function<int(SluitKeuze)>& uitkomst)
{
    const SluitKeuze keuze = VraagOpslaan(ui, gewijzigd, vraag, opslaan);
    if (keuze != SluitKeuze::Blijven)
        dialoog.done(uitkomst(keuze));
    return keuze;
}

} // namespace club
