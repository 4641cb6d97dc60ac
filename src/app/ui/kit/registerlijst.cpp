#include "registerlijst.h"

#include "app/state/programma.h"
#include "benoemd.h"
#include "formteksten.h"
#include "helpicoon.h"
#include "knopiconen.h"
#include "mycontrols.h"
#include "rijkleuren.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace club {

using benoemd::Knop;

TRegisterLijst::TRegisterLijst(Programma& p, Diensten& d, QWidget* parent, RegisterOpzet opzet)
    : QDialog(parent), p_(p), d_(d), opzet_(std::move(opzet)), leegBericht_(opzet_.leegBericht)
{
    setObjectName(opzet_.naam);
    const double schaal = logicalDpiX() / 96.0;
    layout_ = new QVBoxLayout(this);
    if (opzet_.vasteLetter) {
        MyListView1 = benoemd::VasteLijst(this);
    } else {
        MyListView1 = new TMyListView(this);
        MyListView1->setObjectName(QStringLiteral("MyListView1"));
        MyListView1->setRootIsDecorated(false);
        ZetRijKleuren(MyListView1);
    }
    MyListView1->setSelectionMode(opzet_.meerdere ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    MyListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MyListView1->setColumnCount(int(opzet_.koppen.size()));
    MyListView1->setHeaderLabels(opzet_.koppen);
    int breedte = 0;
    for (int k = 0; k < int(opzet_.breedtes.size()); ++k) {
        const int b = qRound(opzet_.breedtes[size_t(k)] * schaal);
        MyListView1->setColumnWidth(k, b);
        breedte += b;
        if (k >= opzet_.rechtsVanaf)
            MyListView1->headerItem()->setTextAlignment(k, Qt::AlignRight);
    }
    MyListView1->setMinimumWidth(breedte + 4 + MyListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    MyListView1->setMinimumHeight(qRound(opzet_.regels * 20 * schaal));
    LijstToetsen(MyListView1, opzet_.verwijderToetsen, [this] { Verwijderen(); }, [this] { Wijzigen(); });
    layout_->addWidget(MyListView1, 1);

    knoppen_ = new QHBoxLayout;
    BitBtn1 = Knop(this, 1, QStyle::SP_DialogCloseButton);
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton);
    BitBtn2->setIcon(HelpIcoon());
    BitBtn3 = Knop(this, 3, QStyle::SP_FileDialogNewFolder);
    BitBtn4 = Knop(this, 4, QStyle::SP_FileDialogDetailedView);
    BitBtn5 = Knop(this, 5, QStyle::SP_TrashIcon);
    BitBtn6 = Knop(this, 6, QStyle::SP_FileIcon);
    if (opzet_.html)
        HtmlKnop = Knop(this, 9, QStyle::SP_FileLinkIcon);
    BitBtn7 = Knop(this, 7, PrintIcoon());
    BitBtn8 = Knop(this, 8, JpgIcoon());
    BitBtn4->setDefault(true);
    for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, HtmlKnop, BitBtn7, BitBtn8})
        if (k)
            knoppen_->addWidget(k);
    knoppen_->addStretch(1);
    layout_->addLayout(knoppen_);
    resize(MyListView1->minimumWidth() + qRound(25 * schaal), qRound(500 * schaal));

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        ToonHelp(d_, opzet_.help);
        MyListView1->setFocus();
    });
    connect(BitBtn3, &QPushButton::clicked, this, &TRegisterLijst::Toevoegen);
    connect(BitBtn4, &QPushButton::clicked, this, &TRegisterLijst::Wijzigen);
    connect(BitBtn5, &QPushButton::clicked, this, &TRegisterLijst::Verwijderen);
    connect(BitBtn6, &QPushButton::clicked, this, &TRegisterLijst::MaakTekstbestand);
    if (HtmlKnop)
        connect(HtmlKnop, &QPushButton::clicked, this, &TRegisterLijst::MaakHTMLbestand);
    connect(BitBtn7, &QPushButton::clicked, this, &TRegisterLijst::PrintLijst);
    connect(BitBtn8, &QPushButton::clicked, this, &TRegisterLijst::SlaOpAlsJPG);
    connect(MyListView1, &QTreeWidget::itemDoubleClicked, this, [this] { Wijzigen(); });
}

TRegisterLijst::~TRegisterLijst() = default;

void TRegisterLijst::Begin()
{
    LeesObjectTekst(p_, opzet_.Hmnu, opzet_.Mnu, opzet_.Smnu, opzet_.prog, this);
    titel_ = windowTitle();
    VulLijst();
}

QStringList TRegisterLijst::Koppen() const
{
    QStringList k;
    for (int i = 0; i < MyListView1->columnCount(); ++i)
        k << MyListView1->headerItem()->text(i);
    return k;
}

int TRegisterLijst::Rijen() const
{
    return MyListView1->topLevelItemCount();
}

int TRegisterLijst::HuidigeRij() const
{
    return std::max(0, GekozenPositie(MyListView1));
}

void TRegisterLijst::ZetHuidigeRij(int rij)
{
    huidig_ = rij;
    KiesRij(MyListView1, rij);
}

int TRegisterLijst::Nummer(int rij) const
{
    const QTreeWidgetItem* item = MyListView1->topLevelItem(rij);
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

void TRegisterLijst::VulLijst()
{
    BusyCursor bezig(p_.ui);
    MyListView1->clear();
    VulRijen();
    for (int i = 0; i < Rijen(); ++i)
        for (int k = opzet_.rechtsVanaf; k < MyListView1->columnCount(); ++k)
            MyListView1->topLevelItem(i)->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    MyListView1->SetStartPos(1, 1);
    MyListView1->StartSearch();
    if (Rijen() > 0)
        ZetHuidigeRij(std::clamp(huidig_, 0, Rijen() - 1));
}

bool TRegisterLijst::LeegGemeld()
{
    if (Rijen() > 0)
        return false;
    p_.ui.message(MessageKind::Warning, p_.Bericht(opzet_.Hmnu, opzet_.Mnu, opzet_.Smnu, opzet_.prog, leegBericht_));
    return true;
}

void TRegisterLijst::Toevoegen()
{
    huidig_ = HuidigeRij();
    VoegToe();
    VulLijst();
    MyListView1->setFocus();
}

void TRegisterLijst::Wijzigen()
{
    if (LeegGemeld())
        return;
    huidig_ = HuidigeRij();
    if (Wijzig(GekozenNummer(MyListView1)))
        VulLijst();
    MyListView1->StartSearch();
    MyListView1->setFocus();
}

void TRegisterLijst::Verwijderen()
{
    if (LeegGemeld())
        return;
    huidig_ = HuidigeRij();
    Verwijder();
    VulLijst();
    MyListView1->setFocus();
}

bool TRegisterLijst::MaakTekstbestand()
{
    return uitvoer_ && !LeegGemeld() && uitvoer_->Tekst(TekstBeschrijving());
}

bool TRegisterLijst::MaakHTMLbestand()
{
    return uitvoer_ && !LeegGemeld() && uitvoer_->Html(Beschrijving());
}

bool TRegisterLijst::PrintLijst()
{
    return uitvoer_ && !LeegGemeld() && uitvoer_->Print(Beschrijving());
}

bool TRegisterLijst::SlaOpAlsJPG()
{
    return uitvoer_ && !LeegGemeld() && uitvoer_->Jpg(Beschrijving());
}

} // namespace club
