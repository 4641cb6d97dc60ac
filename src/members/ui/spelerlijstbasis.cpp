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
#include "tekst/memberlists.h"
#include "platform/userinterface.h"

#include <QScopeGuard>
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

// Serves both the view's font and the column layout in MaakKolommen. The two must stay equal, or
// the columns are measured for another letter size than the one shown.
constexpr int LijstLetter = 9; // points of the list view's fixed-width letter

// Without a screen 96 is used. The cast drops the fraction, so 95.9 counts as 95.
int SchermDpi(const QWidget* w)
{
    const QScreen* s = w->screen();
    return s ? int(s->logicalDotsPerInch()) : 96;
}

// Bits per pixel, 32 without a screen. The row colours and the descriptions for export both take
// it, so they are based on the same depth.
int KleurDiepte(const QWidget* w)
{
    const QScreen* s = w->screen();
    return s ? s->depth() : 32;
}

} // namespace

// Makes and connects the controls but reads no rows. Texts, columns and rows come with Start,
// which must therefore run before the list has anything to show.
TPersoonLijstForm::TPersoonLijstForm(Programma& p, Diensten& d, leden::PersoonLijst::Soort soort, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), lijst_(LijstOmgeving::Van(p), soort)
{
    // CustomizeWindowHint turns off the default title bar buttons, so only the ones named here are
    // asked for. A close box is not among them; sluitKnop leads to reject.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    auto* v = new QVBoxLayout(this);
    auto* balk = new QHBoxLayout;
    sluitKnop = Knop(this, 1, QStyle::SP_DialogCloseButton);
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton);
    toevoegKnop = Knop(this, 3, QStyle::SP_FileDialogNewFolder);
    wijzigKnop = Knop(this, 4, QStyle::SP_FileDialogContentsView);
    afvoerKnop = Knop(this, 5, QStyle::SP_TrashIcon);
    tekstKnop = Knop(this, 6, QStyle::SP_FileIcon);
    htmlKnop = Knop(this, 7, QStyle::SP_FileLinkIcon);
    printKnop = Knop(this, 8, QStyle::SP_DialogSaveButton);
    printKnop->setIcon(PrintIcoon());
    jpgKnop = Knop(this, 9, QStyle::SP_FileDialogDetailedView);
    jpgKnop->setIcon(JpgIcoon());
    etikettenKnop = Knop(this, 10, QStyle::SP_FileDialogListView);
    etikettenJpgKnop = Knop(this, 11, QStyle::SP_DirIcon);
    etikettenJpgKnop->setIcon(JpgIcoon());
    for (QPushButton* k : {sluitKnop, helpKnop, toevoegKnop, wijzigKnop, afvoerKnop, tekstKnop, htmlKnop, printKnop, jpgKnop, etikettenKnop,
                           etikettenJpgKnop})
        balk->addWidget(k);
    balk->addStretch(1);
    soortLabel = new QLabel(this);
    soortLabel->setObjectName(QStringLiteral("Label1"));
    soortKeuze = new TMyComboBox(this);
    soortKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    soortKeuze->setMinimumWidth(130);
    balk->addWidget(soortLabel);
    balk->addWidget(soortKeuze);
    v->addLayout(balk);

    lijstweergave = new TMyListView(this);
    lijstweergave->setObjectName(QStringLiteral("MyListView1"));
    lijstweergave->setRootIsDecorated(false);
    lijstweergave->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lijstweergave->setSelectionBehavior(QAbstractItemView::SelectRows);
    lijstweergave->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets Qt measure one row and use its height for the rest, which keeps long lists quick. It
    // holds as long as the rows share one font and one line of text.
    lijstweergave->setUniformRowHeights(true);
    lijstweergave->setFont(QFont(QStringLiteral("Courier New"), LijstLetter));
    lijstweergave->setFormaat(p.Formaatinstellingen);
    lijstweergave->header()->setStretchLastSection(false);
    lijstweergave->header()->setSectionsClickable(true);
    lijstweergave->header()->setSortIndicatorShown(true);
    lijstweergave->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    lijstweergave->setContextMenuPolicy(Qt::CustomContextMenu);
    LijstToetsen(lijstweergave, VerwijderToetsen::KeypadPuntEnKomma, [this] { Afvoeren(); });
    ZetRijKleuren(lijstweergave);
    v->addWidget(lijstweergave, 1);

    auto* voet = new QHBoxLayout;
    voet->addStretch(1);
    aantalLabel = new QLabel(this);
    aantalLabel->setObjectName(QStringLiteral("Label2"));
    aantalWaarde = new QLabel(this);
    aantalWaarde->setObjectName(QStringLiteral("Label3"));
    aantalWaarde->setMinimumWidth(40);
    aantalWaarde->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    voet->addWidget(aantalLabel);
    voet->addWidget(aantalWaarde);
    v->addLayout(voet);

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, lijst_.Teksten().leeg);
    uitvoer_->Lijstweergave = lijstweergave;

    connect(sluitKnop, &QPushButton::clicked, this, &TPersoonLijstForm::reject);
    connect(helpKnop, &QPushButton::clicked, this, [this] {
        ToonHelp(d_, Help());
        lijstweergave->setFocus();
    });
    connect(toevoegKnop, &QPushButton::clicked, this, [this] { Toevoegen(); });
    connect(wijzigKnop, &QPushButton::clicked, this, [this] { Wijzigen(); });
    connect(afvoerKnop, &QPushButton::clicked, this, [this] { Afvoeren(); });
    connect(tekstKnop, &QPushButton::clicked, this, &TPersoonLijstForm::MaakTekstbestand);
    connect(htmlKnop, &QPushButton::clicked, this, &TPersoonLijstForm::MaakHTMLbestand);
    connect(printKnop, &QPushButton::clicked, this, &TPersoonLijstForm::PrintLijst);
    connect(jpgKnop, &QPushButton::clicked, this, &TPersoonLijstForm::SlaOpAlsJPG);
    connect(etikettenKnop, &QPushButton::clicked, this, &TPersoonLijstForm::PrintEtiketten);
    connect(etikettenJpgKnop, &QPushButton::clicked, this, &TPersoonLijstForm::EtikettenAlsJPG);
    // The signal `activated` comes from a choice by the user and not from setCurrentIndex. A
    // choice made while Vul is still busy is dropped, so fillings do not run inside each other.
    // Another kind gives other rows, so the old position means nothing and the first row is
    // chosen.
    connect(soortKeuze, &QComboBox::activated, this, [this] {
        if (bezig_)
            return;
        GekozenRij = 0;
        Vul();
    });
    connect(lijstweergave, &QTreeWidget::itemDoubleClicked, this, [this] { Wijzigen(); });
    connect(lijstweergave->header(), &QHeaderView::sectionClicked, this, &TPersoonLijstForm::KolomKlik);
    connect(lijstweergave->header(), &QWidget::customContextMenuRequested, this, [this] { WijzigIndeling(); });
    connect(lijstweergave, &QWidget::customContextMenuRequested, this, [this](const QPoint& plek) {
        if (lijstweergave->topLevelItemCount() == 0)
            return;
        lijstweergave->StartSearch();
        QTreeWidgetItem* item = lijstweergave->itemAt(plek);
        // A click below the last row hits no item; the current row is then taken instead, and
        // without one nothing happens.
        if (!item)
            item = lijstweergave->currentItem();
        if (!item)
            return;
        if (!item->isSelected()) {
            lijstweergave->clearSelection();
            item->setSelected(true);
        }
        lijstweergave->setCurrentItem(item);
        // The position in the view is also the position in lijst_, because ToonRijen adds one item
        // for each row in the same order.
        GekozenRij = lijstweergave->indexOfTopLevelItem(item);
        Bekijk(GekozenRij);
    });
}

TPersoonLijstForm::~TPersoonLijstForm() = default;

// The columns must come before the rows: MaakKolommen clears the view, and rows filled earlier
// would be lost.
void TPersoonLijstForm::Start()
{
    LeesObjectTekst(p_, lijst_.Teksten().plaats, this);
    MaakKolommen();
    Vul();
}

// Lays out the columns for the letter and the screen, then sizes the window to them. The view is
// left without rows, so a caller has to fill it afterwards.
void TPersoonLijstForm::MaakKolommen()
{
    lijst_.MaakKolommen(LijstLetter, SchermDpi(this));
    const std::vector<KolomKop> koppen = KolomKoppen(lijst_.Kolommen());
    lijstweergave->clear();
    lijstweergave->setColumnCount(int(koppen.size()));
    QStringList teksten;
    for (const KolomKop& k : koppen)
        teksten << k.Tekst;
    lijstweergave->setHeaderLabels(teksten);
    for (int k = 0; k < int(koppen.size()); ++k) {
        lijstweergave->setColumnWidth(k, koppen[size_t(k)].Breedte);
        lijstweergave->headerItem()->setTextAlignment(k, koppen[size_t(k)].Uitlijning | Qt::AlignVCenter);
    }
    // The column numbers of lijst_ count from 0, as the sort indicator in ToonRijen uses them,
    // while this call gets them one higher: name column 0 is passed as 1.
    lijstweergave->SetStartPos(lijst_.Volgorde().naamKolom + 1, 1);
    lijstweergave->StartSearch();

    const QScreen* s = screen();
    // Without a screen the window is sized as if for 1280 by 1024.
    const int schermBreedte = s ? s->availableGeometry().width() : 1280;
    const int schermHoogte = s ? s->availableGeometry().height() : 1024;
    const int breedte = LijstViewBreedte(lijst_.Kolommen(), schermBreedte,
                                         lijstweergave->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const int regel = VolleRegelHoogte(lijstweergave->font()) + 4;
    // Dividing before multiplying cuts the height down to whole rows. With rows of 20 and a screen
    // height of 1024, 874 / 20 gives 43 rows, so 43 * 20 + 28 = 888 is the most; 30 for
    // SchermRegels asks 628, which is smaller and wins. The window then becomes 728 high.
    const int hoogte = std::min((schermHoogte - 150) / regel * regel + 28, p_.SchermRegels * regel + 28);
    // The size hint is the lower limit, so a list with few narrow columns still leaves room for
    // the button bar.
    resize(std::max(sizeHint().width(), breedte + 25), hoogte + 100);
}

// Reads the rows of the chosen kind again and shows them. The inner block ends before the focus is
// set, so that the mark and the cursor are back by then.
void TPersoonLijstForm::Vul()
{
    {
        // The busy cursor, the status text and the mark go back however the filling ends.
        bezig_ = true;
        const auto klaar = qScopeGuard([this] { bezig_ = false; });
        const BusyCursor wacht(p_.ui, BusyCursor::ClearsStatus);
        // Each person list numbers its status text as the player list does.
        p_.ui.status(p_.Statustekst(lijst_.Teksten().vullen));
        // A box without a choice has index -1, which is passed as 0. The kind that comes back may
        // differ from the one asked, and the box then follows it; without a value the box stays as
        // it is. In each case the rows lijst_ holds are shown.
        const std::optional<int> keuze = lijst_.Vul(FoutMelding{p_.ui, {}}, std::max(0, soortKeuze->currentIndex()));
        if (keuze && *keuze != soortKeuze->currentIndex())
            soortKeuze->setCurrentIndex(*keuze);
        ToonRijen();
    }
    lijstweergave->setFocus();
}

// Rebuilds the view from what lijst_ holds without reading storage, so filling and sorting can
// share it. Row r of the view is row r of lijst_; Stappen and Etiketten use view positions as row
// numbers and depend on that.
void TPersoonLijstForm::ToonRijen()
{
    lijstweergave->clear();
    const std::vector<KolomKop> koppen = KolomKoppen(lijst_.Kolommen());
    const int kleurDiepte = KleurDiepte(this);
    // The items are gathered loose and handed over in one call, so the view inserts them once
    // instead of row by row. From then on the view owns them and deletes them at the next clear.
    QList<QTreeWidgetItem*> items;
    items.reserve(lijst_.Aantal());
    for (int r = 0; r < lijst_.Aantal(); ++r) {
        auto* item = new QTreeWidgetItem;
        for (int k = 0; k < int(koppen.size()); ++k) {
            item->setText(k, lijst_.Cel(r, k));
            item->setTextAlignment(k, koppen[size_t(k)].Uitlijning | Qt::AlignVCenter);
        }
        item->setData(0, Qt::UserRole, lijst_.Nummer(r));
        // A row with a negative number gets a background that depends on its position and the
        // colour depth. It is set cell by cell, as an item keeps its background for each column.
        if (lijst_.Nummer(r) < 0)
            for (int k = 0; k < int(koppen.size()); ++k)
                item->setBackground(k, leden::VoorlopigeKleur(r, kleurDiepte));
        items << item;
    }
    lijstweergave->addTopLevelItems(items);
    // A text wider than its column in the list's layout (a longer word in English) shows whole.
    lijstweergave->VerbreedKolommen();
    const leden::Sortering& o = lijst_.Volgorde();
    // The name column has its own direction. With naamKolom 1, naamRichting 1 and sortRichting -1,
    // sorting on column 1 shows ascending, and on column 3 descending. A value other than 1 counts
    // as descending.
    lijstweergave->header()->setSortIndicator(
        o.sortKolom, (o.sortKolom == o.naamKolom ? o.naamRichting : o.sortRichting) == 1 ? Qt::AscendingOrder
                                                                                         : Qt::DescendingOrder);
    if (lijst_.Aantal() > 0) {
        // The list may have become shorter since the row was chosen: row 9 with nine rows left
        // becomes 8. The clamp stands inside the test because an empty list would put its upper
        // bound below 0.
        GekozenRij = std::clamp(GekozenRij, 0, lijst_.Aantal() - 1);
        QTreeWidgetItem* item = lijstweergave->topLevelItem(GekozenRij);
        item->setSelected(true);
        lijstweergave->setCurrentItem(item);
        lijstweergave->scrollToItem(item);
    }
    aantalWaarde->setText(QString::number(lijst_.Aantal()));
}

void TPersoonLijstForm::KolomKlik(int kolom)
{
    {
        const BusyCursor wacht(p_.ui);
        // An order the stored rows cannot give is reported; the list stays as it was read.
        lijst_.Klik(FoutMelding{p_.ui, {}}, kolom);
        // After a new order the old position would belong to another person, so the choice returns
        // to the first row.
        GekozenRij = 0;
        ToonRijen();
    }
    lijstweergave->setFocus();
}

void TPersoonLijstForm::WijzigIndeling()
{
    // A changed layout needs both steps, since making the columns empties the view. When nothing
    // was changed, the rows and the choice stay untouched.
    if (WijzigLijstIndeling(p_, d_, lijst_.Lijst(), this)) {
        MaakKolommen();
        Vul();
    }
}

// Gives the numbers of the rows in list order and the row to start from. The first chosen position
// goes first, then the current row, which is chosen as well, and otherwise the GekozenRij of
// before. With an empty list `nummers` is empty while `rij` keeps its old value, so look at
// `nummers` before using `rij`.
StapLijst TPersoonLijstForm::Stappen()
{
    StapLijst s;
    for (int r = 0; r < lijst_.Aantal(); ++r)
        s.nummers.push_back(lijst_.Nummer(r));
    const std::vector<int> gekozen = GekozenPosities(lijstweergave);
    if (!gekozen.empty()) {
        GekozenRij = gekozen.front();
    } else if (QTreeWidgetItem* item = lijstweergave->currentItem()) {
        item->setSelected(true);
        GekozenRij = lijstweergave->indexOfTopLevelItem(item);
    }
    s.rij = GekozenRij;
    return s;
}

// True means there are no rows and the user has been told; callers then stop without a message of
// their own.
bool TPersoonLijstForm::LeegGemeld()
{
    if (lijst_.Aantal() > 0)
        return false;
    // Each person list numbers its message as the player list does.
    p_.ui.message(MessageKind::Warning, p_.Bericht(lijst_.Teksten().leeg));
    return true;
}

// The description is made anew from lijst_ for each export, so it follows the order of the moment.
// Its first argument is false for text and HTML, and true for printing and JPG.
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
    // Tested before the description is made; false then comes back after the warning has been
    // shown.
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

// Makes the label form for the chosen rows, each passed as its Spelernummer and its Nummer.
// Without chosen rows it gets an empty list. The caller owns the form.
std::unique_ptr<TLabelPrintForm> TPersoonLijstForm::Etiketten()
{
    std::vector<leden::GekozenRij> gekozen;
    for (int r : GekozenPosities(lijstweergave))
        gekozen.push_back({lijst_.Spelernummer(r), lijst_.Nummer(r)});
    auto f = std::make_unique<TLabelPrintForm>(p_, this, Etiketsoort(), gekozen);
    // Takes over the file chooser of the export, so one replaced there also works for the labels.
    f->KiesBestand = uitvoer_->KiesBestand;
    f->BewaarMap = Etiketsoort() == leden::EtiketSoort::Personen;
    // Runs last, so a function set here finds the form complete and can still change the settings
    // made above.
    if (BijEtiketten)
        BijEtiketten(*f);
    return f;
}

bool TPersoonLijstForm::PrintEtiketten()
{
    if (LeegGemeld())
        return false;
    // The pointer returned by Etiketten lives until the end of this statement, so the form is gone
    // before the focus goes back to the list.
    const bool gelukt = Etiketten()->Toon();
    lijstweergave->setFocus();
    lijstweergave->StartSearch();
    return gelukt;
}

// Follows the same path as PrintEtiketten, but has the form save its labels through SlaOpAlsJPG
// instead of showing itself. The focus returns to the list whether or not that succeeded.
bool TPersoonLijstForm::EtikettenAlsJPG()
{
    if (LeegGemeld())
        return false;
    const bool gelukt = Etiketten()->SlaOpAlsJPG();
    lijstweergave->setFocus();
    lijstweergave->StartSearch();
    return gelukt;
}

} // namespace club

#include "moc_spelerlijstbasis.cpp"
