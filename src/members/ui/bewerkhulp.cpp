// What the register's edit dialogs share.
#include "bewerkhulp.h"

#include <QMessageBox>

namespace club::ledenui {

StapAntwoord VraagBijStap(QWidget* ouder, const QString& vraag)
{
    QMessageBox box(QMessageBox::Warning, ouder->windowTitle(), vraag,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll, ouder);
    const int a = box.exec();
    // Whatever is not one of the two yes buttons, closing the box included, counts as Nee.
    return a == QMessageBox::YesToAll ? StapAntwoord::JaAlles : a == QMessageBox::Yes ? StapAntwoord::Ja : StapAntwoord::Nee;
}

bool MagStappen(StapStand& stand, bool gewijzigd, const std::function<StapAntwoord()>& vraag,
                const std::function<bool()>& opslaan)
{
    if (!gewijzigd)
        return true;
    // Ja and Nee hold for one step and are asked again; only JaAlles skips the question.
    if (stand.antwoord != StapAntwoord::JaAlles)
        stand.antwoord = vraag();
    if (stand.antwoord == StapAntwoord::Nee)
        return true;
    if (!opslaan())
        return false;
    // Set after a successful save and not cleared here, so a later Nee leaves it standing.
    stand.opgeslagen = true;
    return true;
}

} // namespace club::ledenui
