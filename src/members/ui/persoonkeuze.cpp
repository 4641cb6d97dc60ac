/*
 * Builds the person list, its age filter and the buttons for a dialog, and fills and reads that
 * list. VulPersonen stores a person's number in the data of column 0 and the birth date in that of
 * column 1; the other functions find persons by that number, not by the text shown. The current
 * row determines the name shown, while the selected rows are the persons chosen, so functions that
 * move one also set the other.
 */
#include "persoonkeuze.h"

#include "ledenui.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/schaal.h"
#include "members/spelerbewerken.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace club {

// The filter and the list go into the given layout, but the name label does not: the caller must
// place it. The dialog is the parent of the controls and so deletes them.
PersoonKeuze MaakPersoonKeuze(QDialog* d, QBoxLayout* links)
{
    const Schaal S(*d);
    PersoonKeuze k;
    auto* filter = new QHBoxLayout;
    filter->addWidget(benoemd::Label(d, 2, QStringLiteral("Soort spelers:")));
    k.soort = new TMyComboBox(d);
    k.soort->setObjectName(QStringLiteral("MyComboBox2"));
    // The order is part of the contract: the add dialog uses the position as its age filter and
    // takes 2 for juniors.
    k.soort->addItems({QStringLiteral("Alle spelers"), QStringLiteral("SeniorSpelers"), QStringLiteral("JeugdSpelers")});
    filter->addWidget(k.soort, 1);
    links->addLayout(filter);
    k.lijst = new TMyListView(d);
    k.lijst->setObjectName(QStringLiteral("MyListView1"));
    k.lijst->setColumnCount(2);
    k.lijst->setHeaderLabels({QStringLiteral("Voornaam"), QStringLiteral("Naam")});
    k.lijst->setRootIsDecorated(false);
    k.lijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    k.lijst->setColumnWidth(0, S(110));
    k.lijst->setColumnWidth(1, S(150));
    k.lijst->setMinimumSize(S(290), S(320));
    links->addWidget(k.lijst, 1);

    k.naam = benoemd::Label(d, 1, QString());
    k.naam->setMinimumWidth(S(200));
    QFont vet = k.naam->font();
    vet.setBold(true);
    k.naam->setFont(vet);
    k.naam->setMinimumHeight(VolleRegelHoogte(vet)); // a name's accented capitals whole
    return k;
}

PersoonKnoppen MaakPersoonKnoppen(QDialog* d)
{
    PersoonKnoppen k;
    k.help = benoemd::Knop(d, 2, QStyle::SP_DialogHelpButton);
    k.nieuw = benoemd::Knop(d, 4, QStyle::SP_FileIcon, QStringLiteral("&Nieuwe speler"));
    k.voegToe = benoemd::Knop(d, 3, QStyle::SP_DialogSaveButton, QStringLiteral("&Voeg toe"));
    k.sluit = benoemd::Knop(d, 1, QStyle::SP_DialogCloseButton, QStringLiteral("&Sluit af"));
    // Made without a parent; the caller must add the row to a layout, which then owns it.
    k.rij = new QHBoxLayout;
    k.rij->addWidget(k.help);
    k.rij->addWidget(k.nieuw);
    k.rij->addStretch(1);
    k.rij->addWidget(k.voegToe);
    k.rij->addWidget(k.sluit);
    return k;
}

// Returns the person's number, or 0 when no row is current or the person cannot be read; the label
// is emptied then, so no earlier name remains. Callers can test the result as a condition.
int ToonGekozenPersoon(const PersoonKeuze& k, Programma& p)
{
    const QTreeWidgetItem* item = k.lijst->currentItem();
    const std::optional<Speler> s = item ? LeesSpeler(LedenVan(p), item->data(0, Qt::UserRole).toInt()) : std::nullopt;
    k.naam->setText(s ? VolledigeNaam(*s) : QString());
    return s ? item->data(0, Qt::UserRole).toInt() : 0;
}

void VulPersonen(TMyListView* lijst, const std::vector<Kandidaat>& personen)
{
    // Clearing and filling would otherwise report passing choices. The list stays silent until the
    // function returns, so the caller must update what depends on the choice itself.
    const QSignalBlocker stil(lijst);
    lijst->clear();
    for (const Kandidaat& k : personen) {
        auto* item = new QTreeWidgetItem(lijst, {k.voornaam, k.naam});
        item->setData(0, Qt::UserRole, k.nummer);
        item->setData(1, Qt::UserRole, k.geboren);
    }
    // The first row becomes both current and selected, so that the name shown and the persons
    // chosen agree. An empty list has neither.
    if (lijst->topLevelItemCount() > 0) {
        lijst->setCurrentItem(lijst->topLevelItem(0));
        lijst->topLevelItem(0)->setSelected(true);
    }
    lijst->StartSearch();
    lijst->ZoekOpNaam(2, 1);
}

// Gives the numbers from top to bottom, not in the order of clicking: rows 8, 3, 5 with the last
// and then the first clicked give {8, 5}. Nothing selected gives an empty vector.
std::vector<int> GekozenPersonen(const TMyListView* lijst)
{
    std::vector<int> v;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        if (lijst->topLevelItem(i)->isSelected())
            v.push_back(lijst->topLevelItem(i)->data(0, Qt::UserRole).toInt());
    return v;
}

void KiesAlleenPersoon(TMyListView* lijst, int nummer)
{
    for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lijst->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toInt() == nummer) {
            // Cleared only once the person is found, so an unknown number leaves the selection as
            // it was. The list gets the focus either way.
            lijst->clearSelection();
            lijst->setCurrentItem(item);
            item->setSelected(true);
            lijst->scrollToItem(item);
        }
    }
    lijst->setFocus();
}

} // namespace club
