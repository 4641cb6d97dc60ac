#include "persoonkeuze.h"

#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>

namespace club {

PersoonKeuze MaakPersoonKeuze(QDialog* d, QBoxLayout* links)
{
    const double schaal = d->logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };
    PersoonKeuze k;
    auto* filter = new QHBoxLayout;
    filter->addWidget(benoemd::Label(d, 2, QStringLiteral("Soort spelers:")));
    k.soort = new TMyComboBox(d);
    k.soort->setObjectName(QStringLiteral("MyComboBox2"));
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

void VulPersonen(TMyListView* lijst, const std::vector<Kandidaat>& personen)
{
    const QSignalBlocker stil(lijst);
    lijst->clear();
    for (const Kandidaat& k : personen) {
        auto* item = new QTreeWidgetItem(lijst, {k.voornaam, k.naam});
        item->setData(0, Qt::UserRole, k.nummer);
        item->setData(1, Qt::UserRole, k.geboren);
    }
    if (lijst->topLevelItemCount() > 0) {
        lijst->setCurrentItem(lijst->topLevelItem(0));
        lijst->topLevelItem(0)->setSelected(true);
    }
    lijst->StartSearch();
    lijst->SetStartPos(1, 1);
}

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
            lijst->clearSelection();
            lijst->setCurrentItem(item);
            item->setSelected(true);
            lijst->scrollToItem(item);
        }
    }
    lijst->setFocus();
}

} // namespace club
