// Named controls of the edit dialogs.
#include "benoemd.h"

#include "knopiconen.h"
#include "mycontrols.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace club::benoemd {

// Makes the small controls of a dialog as children of `ouder`, so Qt destroys them with their
// parent and callers hold plain pointers. Apart from the list's fixed name, an object name is a
// prefix plus `nr`: 3 gives "BitBtn3" or "Edit3". Nothing checks for duplicates, and a search by
// name returns just one of two controls that share it. The makers share no state and leave the
// placing to the caller.
QPushButton* Knop(QWidget* ouder, int nr, QStyle::StandardPixmap icoon)
{
    auto* k = new QPushButton(ouder);
    k->setObjectName(QStringLiteral("BitBtn%1").arg(nr));
    k->setIcon(StandaardIcoon(ouder, icoon));
    k->setAutoDefault(false);
    return k;
}

QPushButton* Knop(QWidget* ouder, int nr, QStyle::StandardPixmap icoon, const QString& tekst, const QString& hint)
{
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QStringLiteral("BitBtn%1").arg(nr));
    if (icoon != QStyle::SP_CustomBase)
        k->setIcon(StandaardIcoon(ouder, icoon));
    k->setToolTip(hint);
    // In a QDialog a push button is autoDefault unless told otherwise, and Enter typed in a box
    // could then press it.
    k->setAutoDefault(false);
    return k;
}

QPushButton* Knop(QWidget* ouder, int nr, const QIcon& icoon)
{
    auto* k = new QPushButton(ouder);
    k->setObjectName(QStringLiteral("BitBtn%1").arg(nr));
    k->setIcon(icoon);
    k->setAutoDefault(false);
    return k;
}

QPushButton* Knop(QWidget* ouder, int nr, const QString& tekst)
{
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QStringLiteral("BitBtn%1").arg(nr));
    k->setAutoDefault(false);
    return k;
}

QLabel* Label(QWidget* ouder, int nr, const QString& tekst, QWidget* buddy)
{
    auto* l = new QLabel(ouder);
    l->setTextFormat(Qt::PlainText); // what it shows is never read as markup
    l->setText(tekst);
    l->setObjectName(QStringLiteral("Label%1").arg(nr));
    // QLabel reads "&" as a shortcut mark only when it has a buddy; without one the sign is shown
    // as it stands.
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

QLineEdit* Edit(QWidget* ouder, int nr)
{
    auto* e = new QLineEdit(ouder);
    e->setObjectName(QStringLiteral("Edit%1").arg(nr));
    return e;
}

TMyComboBox* Keuze(QWidget* ouder, int nr, const QStringList& items)
{
    auto* c = new TMyComboBox(ouder);
    c->setObjectName(QStringLiteral("MyComboBox%1").arg(nr));
    c->addItems(items);
    return c;
}

TMyListView* VasteLijst(QWidget* ouder)
{
    auto* l = new TMyListView(ouder);
    l->setObjectName(QStringLiteral("MyListView1"));
    l->setRootIsDecorated(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setFont(QFont(QStringLiteral("Courier New")));
    l->setAlternatingRowColors(true);
    l->header()->setStretchLastSection(false);
    return l;
}

} // namespace club::benoemd
