// The shared part of the player list and the member list.
#include "spelerlijstbasis.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstindelingform.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/kit/rijkleuren.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

namespace {

using benoemd::Knop;

constexpr int LijstLetter = 9; // points of the list view's fixed-width letter

int SchermDpi(const QWidget* w)
{
    const QScreen* s = w->screen();
    return s ? int(s->logicalDotsPerInch()) : 96;
}

int KleurDiepte(const QWidget* w)
{
    const QScreen* s = w->screen();
    return s ? s->depth() : 32;
}

} // namespace

TPersoonLijstForm::TPersoonLijstForm(Programma& p, Diensten& d, leden::PersoonLijst::Soort soort, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), lijst_(LijstOmgeving::Van(p), soort)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    auto* v = new QVBoxLayout(this);
    auto* balk = new QHBoxLayout;
    BitBtn1 = Knop(this, 1, QStyle::SP_DialogCloseButton);
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton);
    BitBtn3 = Knop(this, 3, QStyle::SP_FileDialogNewFolder);
    BitBtn4 = Knop(this, 4, QStyle::SP_FileDialogContentsView);
    BitBtn5 = Knop(this, 5, QStyle::SP_TrashIcon);
    BitBtn6 = Knop(this, 6, QStyle::SP_FileIcon);
    BitBtn7 = Knop(this, 7, QStyle::SP_FileLinkIcon);
    BitBtn8 = Knop(this, 8, QStyle::SP_DialogSaveButton);
    BitBtn8->setIcon(PrintIcoon());
    BitBtn9 = Knop(this, 9, QStyle::SP_FileDialogDetailedView);
    BitBtn9->setIcon(JpgIcoon());
    BitBtn10 = Knop(this, 10, QStyle::SP_FileDialogListView);
    BitBtn11 = Knop(this, 11, QStyle::SP_DirIcon);
    BitBtn11->setIcon(JpgIcoon());
    for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9, BitBtn10,
                           BitBtn11})
        balk->addWidget(k);
    balk->addStretch(1);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    MyComboBox1 = new TMyComboBox(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox1->setMinimumWidth(130);
    balk->addWidget(Label1);
    balk->addWidget(MyComboBox1);
    v->addLayout(balk);

    MyListView1 = new TMyListView(this);
    MyListView1->setObjectName(QStringLiteral("MyListView1"));
    MyListView1->setRootIsDecorated(false);
    MyListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MyListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MyListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MyListView1->setUniformRowHeights(true);
    MyListView1->setFont(QFont(QStringLiteral("Courier New"), LijstLetter));
    MyListView1->setFormaat(p.Formaatinstellingen);
    MyListView1->header()->setStretchLastSection(false);
    MyListView1->header()->setSectionsClickable(true);
    MyListView1->header()->setSortIndicatorShown(true);
    MyListView1->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    MyListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    LijstToetsen(MyListView1, VerwijderToetsen::KeypadPuntEnKomma, [this] { Afvoeren(); });
    ZetRijKleuren(MyListView1);
    v->addWidget(MyListView1, 1);

    auto* voet = new QHBoxLayout;
    voet->addStretch(1);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setMinimumWidth(40);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    voet->addWidget(Label2);
    voet->addWidget(Label3);
    v->addLayout(voet);

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, 2, lijst_.Mnu(), 1, 0);
    uitvoer_->Lijstweergave = MyListView1;

    connect(BitBtn1, &QPushButton::clicked, this, &TPersoonLijstForm::reject);
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        ToonHelp(d_, Help());
        MyListView1->setFocus();
    });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { Toevoegen(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { Wijzigen(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { Afvoeren(); });
    connect(BitBtn6, &QPushButton::clicked, this, &TPersoonLijstForm::MaakTekstbestand);
    connect(BitBtn7, &QPushButton::clicked, this, &TPersoonLijstForm::MaakHTMLbestand);
    connect(BitBtn8, &QPushButton::clicked, this, &TPersoonLijstForm::PrintLijst);
    connect(BitBtn9, &QPushButton::clicked, this, &TPersoonLijstForm::SlaOpAlsJPG);
    connect(BitBtn10, &QPushButton::clicked, this, &TPersoonLijstForm::PrintEtiketten);
    connect(BitBtn11, &QPushButton::clicked, this, &TPersoonLijstForm::EtikettenAlsJPG);
    connect(MyComboBox1, &QComboBox::activated, this, [this] {
        if (bezig_)
            return;
        GekozenRij = 0;
        Vul();
    });
    connect(MyListView1, &QTreeWidget::itemDoubleClicked, this, [this] { Wijzigen(); });
    connect(MyListView1->header(), &QHeaderView::sectionClicked, this, &TPersoonLijstForm::KolomKlik);
    connect(MyListView1->header(), &QWidget::customContextMenuRequested, this, [this] { WijzigIndeling(); });
    connect(MyListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& plek) {
        if (MyListView1->topLevelItemCount() == 0)
            return;
        MyListView1->StartSearch();
        QTreeWidgetItem* item = MyListView1->itemAt(plek);
        if (!item)
            item = MyListView1->currentItem();
        if (!item)
            return;
        if (!item->isSelected()) {
            MyListView1->clearSelection();
            item->setSelected(true);
        }
        MyListView1->setCurrentItem(item);
        GekozenRij = MyListView1->indexOfTopLevelItem(item);
        Bekijk(GekozenRij);
    });
}

TPersoonLijstForm::~TPersoonLijstForm() = default;

void TPersoonLijstForm::Start()
{
    LeesObjectTekst(p_, 2, lijst_.Mnu(), 1, 0, this);
    MaakKolommen();
    Vul();
}

void TPersoonLijstForm::MaakKolommen()
{
    lijst_.MaakKolommen(LijstLetter, SchermDpi(this));
    const std::vector<KolomKop> koppen = KolomKoppen(lijst_.Kolommen());
    MyListView1->clear();
    MyListView1->setColumnCount(int(koppen.size()));
    QStringList teksten;
    for (const KolomKop& k : koppen)
        teksten << k.Tekst;
    MyListView1->setHeaderLabels(teksten);
    for (int k = 0; k < int(koppen.size()); ++k) {
        MyListView1->setColumnWidth(k, koppen[size_t(k)].Breedte);
        MyListView1->headerItem()->setTextAlignment(k, koppen[size_t(k)].Uitlijning | Qt::AlignVCenter);
    }
    MyListView1->SetStartPos(lijst_.Volgorde().naamKolom + 1, 1);
    MyListView1->StartSearch();

    const QScreen* s = screen();
    const int schermBreedte = s ? s->availableGeometry().width() : 1280;
    const int schermHoogte = s ? s->availableGeometry().height() : 1024;
    const int breedte = LijstViewBreedte(lijst_.Kolommen(), schermBreedte,
                                         MyListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const int regel = VolleRegelHoogte(MyListView1->font()) + 4;
    const int hoogte = std::min((schermHoogte - 150) / regel * regel + 28, p_.SchermRegels * regel + 28);
    resize(std::max(sizeHint().width(), breedte + 25), hoogte + 100);
}

void TPersoonLijstForm::Vul()
{
    bezig_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    p_.ui.status(p_.teksten.LeesStatusBarTekst(p_.sel.HuidigeTaal, 2, lijst_.Mnu(), 1, 0, 1));
    const std::optional<int> keuze = lijst_.Vul(FoutMelding{p_.ui, {}}, std::max(0, MyComboBox1->currentIndex()));
    if (keuze && *keuze != MyComboBox1->currentIndex())
        MyComboBox1->setCurrentIndex(*keuze);
    ToonRijen();
    p_.ui.status(QString());
    QApplication::restoreOverrideCursor();
    bezig_ = false;
    MyListView1->setFocus();
}

void TPersoonLijstForm::ToonRijen()
{
    MyListView1->clear();
    const std::vector<KolomKop> koppen = KolomKoppen(lijst_.Kolommen());
    const int kleurDiepte = KleurDiepte(this);
    QList<QTreeWidgetItem*> items;
    items.reserve(lijst_.Aantal());
    for (int r = 0; r < lijst_.Aantal(); ++r) {
        auto* item = new QTreeWidgetItem;
        for (int k = 0; k < int(koppen.size()); ++k) {
            item->setText(k, lijst_.Cel(r, k));
            item->setTextAlignment(k, koppen[size_t(k)].Uitlijning | Qt::AlignVCenter);
        }
        item->setData(0, Qt::UserRole, lijst_.Nummer(r));
        if (lijst_.Nummer(r) < 0)
            for (int k = 0; k < int(koppen.size()); ++k)
                item->setBackground(k, leden::VoorlopigeKleur(r, kleurDiepte));
        items << item;
    }
    MyListView1->addTopLevelItems(items);
    const leden::Sortering& o = lijst_.Volgorde();
    MyListView1->header()->setSortIndicator(
        o.sortKolom, (o.sortKolom == o.naamKolom ? o.naamRichting : o.sortRichting) == 1 ? Qt::AscendingOrder
                                                                                         : Qt::DescendingOrder);
    if (lijst_.Aantal() > 0) {
        GekozenRij = std::clamp(GekozenRij, 0, lijst_.Aantal() - 1);
        QTreeWidgetItem* item = MyListView1->topLevelItem(GekozenRij);
        item->setSelected(true);
        MyListView1->setCurrentItem(item);
        MyListView1->scrollToItem(item);
    }
    Label3->setText(QString::number(lijst_.Aantal()));
}

void TPersoonLijstForm::KolomKlik(int kolom)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // An order the stored rows cannot give is reported; the list stays as it was read.
    lijst_.Klik(FoutMelding{p_.ui, {}}, kolom);
    GekozenRij = 0;
    ToonRijen();
    QApplication::restoreOverrideCursor();
    MyListView1->setFocus();
}

void TPersoonLijstForm::WijzigIndeling()
{
    if (WijzigLijstIndeling(p_, d_, lijst_.Lijst(), this)) {
        MaakKolommen();
        Vul();
    }
}

StapLijst TPersoonLijstForm::Stappen()
{
    StapLijst s;
    for (int r = 0; r < lijst_.Aantal(); ++r)
        s.nummers.push_back(lijst_.Nummer(r));
    const std::vector<int> gekozen = GekozenPosities(MyListView1);
    if (!gekozen.empty()) {
        GekozenRij = gekozen.front();
    } else if (QTreeWidgetItem* item = MyListView1->currentItem()) {
        item->setSelected(true);
        GekozenRij = MyListView1->indexOfTopLevelItem(item);
    }
    s.rij = GekozenRij;
    return s;
}

bool TPersoonLijstForm::LeegGemeld()
{
    if (lijst_.Aantal() > 0)
        return false;
    Bericht.Meld(MessageKind::Warning, 1);
    return true;
}

bool TPersoonLijstForm::MaakTekstbestand()
{
    return uitvoer_->MaakTekstbestand(lijst_.Beschrijving(false, KleurDiepte(this)));
}

bool TPersoonLijstForm::MaakHTMLbestand()
{
    return uitvoer_->MaakHTMLbestand(lijst_.Beschrijving(false, KleurDiepte(this)));
}

bool TPersoonLijstForm::PrintLijst()
{
    if (LeegGemeld())
        return false;
    return uitvoer_->PrintLijst(lijst_.Beschrijving(true, KleurDiepte(this)));
}

bool TPersoonLijstForm::SlaOpAlsJPG()
{
    if (LeegGemeld())
        return false;
    return uitvoer_->SlaOpAlsJPG(lijst_.Beschrijving(true, KleurDiepte(this)));
}

std::unique_ptr<TLabelPrintForm> TPersoonLijstForm::Etiketten()
{
    std::vector<leden::GekozenRij> gekozen;
    for (int r : GekozenPosities(MyListView1))
        gekozen.push_back({lijst_.Spelernummer(r), lijst_.Nummer(r)});
    auto f = std::make_unique<TLabelPrintForm>(p_, this, Etiketsoort(), gekozen);
    f->KiesBestand = uitvoer_->KiesBestand;
    f->BewaarMap = Etiketsoort() == leden::EtiketSoort::Personen;
    if (BijEtiketten)
        BijEtiketten(*f);
    return f;
}

bool TPersoonLijstForm::PrintEtiketten()
{
    if (LeegGemeld())
        return false;
    const bool gelukt = Etiketten()->Toon();
    MyListView1->setFocus();
    MyListView1->StartSearch();
    return gelukt;
}

bool TPersoonLijstForm::EtikettenAlsJPG()
{
    if (LeegGemeld())
        return false;
    const bool gelukt = Etiketten()->SlaOpAlsJPG();
    MyListView1->setFocus();
    MyListView1->StartSearch();
    return gelukt;
}

} // namespace club

#include "moc_spelerlijstbasis.cpp"
