// What the register's edit dialogs share.
#include "bewerkhulp.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace club::ledenui {

QPushButton* Knop(QWidget* ouder, int nr, QStyle::StandardPixmap plaatje)
{
    auto* b = new QPushButton(ouder);
    b->setObjectName(QStringLiteral("BitBtn%1").arg(nr));
    b->setIcon(ouder->style()->standardIcon(plaatje));
    b->setAutoDefault(false);
    return b;
}

QLabel* Label(QWidget* ouder, int nr, const QString& tekst, QWidget* buddy)
{
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(QStringLiteral("Label%1").arg(nr));
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

StapAntwoord VraagBijStap(QWidget* ouder, const QString& vraag)
{
    QMessageBox box(QMessageBox::Warning, ouder->windowTitle(), vraag,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll, ouder);
    const int a = box.exec();
    return a == QMessageBox::YesToAll ? StapAntwoord::JaAlles : a == QMessageBox::Yes ? StapAntwoord::Ja : StapAntwoord::Nee;
}

bool MagStappen(StapStand& stand, bool gewijzigd, const std::function<StapAntwoord()>& vraag,
                const std::function<bool()>& opslaan)
{
    if (!gewijzigd)
        return true;
    if (stand.antwoord != StapAntwoord::JaAlles)
        stand.antwoord = vraag();
    if (stand.antwoord == StapAntwoord::Nee)
        return true;
    if (!opslaan())
        return false;
    stand.opgeslagen = true;
    return true;
}

} // namespace club::ledenui
