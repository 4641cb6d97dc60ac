#include "financielijst.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "financieui.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club::financien {

using benoemd::Knop;

FinancieLijstForm::FinancieLijstForm(Programma& p, Diensten& d, QWidget* parent, const QString& naam, int Hmnu, int Mnu, int Smnu,
                                     const QStringList& koppen, const std::vector<int>& breedtes, HelpOnderwerp help, bool meerdere)
    : QDialog(parent), p_(p), d_(d), Hmnu_(Hmnu), Mnu_(Mnu), Smnu_(Smnu)
{
    setObjectName(naam);
    const double schaal = logicalDpiX() / 96.0;
    layout_ = new QVBoxLayout(this);
    MyListView1 = benoemd::VasteLijst(this);
    MyListView1->setSelectionMode(meerdere ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    MyListView1->setColumnCount(int(koppen.size()));
    MyListView1->setHeaderLabels(koppen);
    int breedte = 0;
    for (int k = 0; k < int(breedtes.size()); ++k) {
        MyListView1->setColumnWidth(k, int(breedtes[size_t(k)] * schaal));
        breedte += int(breedtes[size_t(k)] * schaal);
    }
    MyListView1->setMinimumWidth(breedte + 4 + MyListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    MyListView1->setMinimumHeight(int(12 * 20 * schaal));
    LijstToetsen(MyListView1, VerwijderToetsen::KeypadPuntEnKomma, [this] { Verwijderen(); }, [this] { Wijzigen(); });
    layout_->addWidget(MyListView1, 1);

    auto* balk = new QHBoxLayout;
    BitBtn1 = Knop(this, 1, QStyle::SP_DialogCloseButton);
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton);
    BitBtn3 = Knop(this, 3, QStyle::SP_FileDialogNewFolder);
    BitBtn4 = Knop(this, 4, QStyle::SP_FileDialogDetailedView);
    BitBtn5 = Knop(this, 5, QStyle::SP_TrashIcon);
    BitBtn6 = Knop(this, 6, QStyle::SP_FileIcon);
    BitBtn7 = Knop(this, 7, PrintIcoon());
    BitBtn8 = Knop(this, 8, JpgIcoon());
    BitBtn4->setDefault(true);
    for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8})
        balk->addWidget(k);
    balk->addStretch(1);
    layout_->addLayout(balk);
    knoppen_ = balk;

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, Hmnu, Mnu, Smnu, 0);
    uitvoer_->Lijstweergave = MyListView1;
    resize(MyListView1->minimumWidth() + int(25 * schaal), int(500 * schaal));

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, [this, help] {
        ToonHelp(d_, help);
        MyListView1->setFocus();
    });
    connect(BitBtn3, &QPushButton::clicked, this, &FinancieLijstForm::Toevoegen);
    connect(BitBtn4, &QPushButton::clicked, this, &FinancieLijstForm::Wijzigen);
    connect(BitBtn5, &QPushButton::clicked, this, &FinancieLijstForm::Verwijderen);
    connect(BitBtn6, &QPushButton::clicked, this, &FinancieLijstForm::MaakTekstbestand);
    connect(BitBtn7, &QPushButton::clicked, this, &FinancieLijstForm::PrintLijst);
    connect(BitBtn8, &QPushButton::clicked, this, &FinancieLijstForm::SlaOpAlsJPG);
    connect(MyListView1, &QTreeWidget::itemDoubleClicked, this, [this] { Wijzigen(); });
}

FinancieLijstForm::~FinancieLijstForm() = default;

void FinancieLijstForm::Begin()
{
    LeesObjectTekst(p_, Hmnu_, Mnu_, Smnu_, 0, this);
    titel_ = windowTitle();
    VulLijst();
}

QStringList FinancieLijstForm::Koppen() const
{
    QStringList k;
    for (int i = 0; i < MyListView1->columnCount(); ++i)
        k << MyListView1->headerItem()->text(i);
    return k;
}

void FinancieLijstForm::ZetPrintLabels(listkit::ListDescription& d) const
{
    d.labels = {p_.Bericht(Hmnu_, Mnu_, Smnu_, 3, 1), p_.Bericht(Hmnu_, Mnu_, Smnu_, 3, 2), {}};
}

QStringList FinancieLijstForm::Items(const QComboBox* lijst)
{
    QStringList uit;
    for (int i = 0; i < lijst->count(); ++i)
        uit << lijst->itemText(i);
    return uit;
}

int FinancieLijstForm::Rijen() const
{
    return MyListView1->topLevelItemCount();
}

void FinancieLijstForm::VulLijst()
{
    BusyCursor bezig(p_.ui);
    MyListView1->clear();
    VulRijen();
    MyListView1->SetStartPos(1, 1);
    MyListView1->StartSearch();
    if (Rijen() > 0) {
        QTreeWidgetItem* item = MyListView1->topLevelItem(std::clamp(huidig_, 0, Rijen() - 1));
        MyListView1->setCurrentItem(item);
        item->setSelected(true);
        MyListView1->scrollToItem(item);
    }
}

bool FinancieLijstForm::LeegGemeld(int nr)
{
    if (Rijen() > 0)
        return false;
    p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu_, Mnu_, Smnu_, 0, nr));
    return true;
}

void FinancieLijstForm::Toevoegen()
{
    huidig_ = std::max(0, GekozenPositie(MyListView1));
    VoegToe();
    VulLijst();
    MyListView1->setFocus();
}

void FinancieLijstForm::Wijzigen()
{
    if (LeegGemeld(leegBericht_))
        return;
    huidig_ = std::max(0, GekozenPositie(MyListView1));
    if (Wijzig(GekozenNummer(MyListView1)))
        VulLijst();
    MyListView1->StartSearch();
    MyListView1->setFocus();
}

void FinancieLijstForm::Verwijderen()
{
    if (LeegGemeld(leegBericht_))
        return;
    huidig_ = std::max(0, GekozenPositie(MyListView1));
    Verwijder();
    VulLijst();
    MyListView1->setFocus();
}

bool FinancieLijstForm::MaakTekstbestand()
{
    return !LeegGemeld(leegBericht_) && uitvoer_->MaakTekstbestand(Beschrijving());
}

bool FinancieLijstForm::PrintLijst()
{
    return !LeegGemeld(leegBericht_) && uitvoer_->PrintLijst(Beschrijving());
}

bool FinancieLijstForm::SlaOpAlsJPG()
{
    return !LeegGemeld(leegBericht_) && uitvoer_->SlaOpAlsJPG(Beschrijving());
}

} // namespace club::financien
