// The standings list dialogs.
#include "ranglijstforms.h"

#include "competition/participants/poorten.h"
#include "competition/ronden.h"
#include "competition/roundlists/poorten.h"
#include "competition/standings/competitiewaarden.h"
#include "competition/standings/ui/competitiekeuze.h"
#include "competition/standings/ui/sorterenform.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "competition/standings/ui/standui.h"
#include "app/lists/lijstmaten.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/lists/lijstindelingform.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/kit/rijkleuren.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using namespace standingslists;

namespace {

constexpr int BerichtLeeg = 1;
constexpr int BerichtBereik = 2;

TMyComboBox* Keuze(QWidget* ouder, int nr, int breedte)
{
    auto* c = new TMyComboBox(ouder);
    c->setObjectName(QStringLiteral("MyComboBox%1").arg(nr));
    c->setMinimumWidth(breedte);
    return c;
}

} // namespace

TRanglijstBasisForm::TRanglijstBasisForm(Programma& p, Diensten& d, int LijstNummer, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), soort_(RanglijstSoortVan(LijstNummer)),
      bericht(p, {3, 2, soort_.LijstNummer, 0}),
      lijst_(std::make_unique<Ranglijst>(LijstOmgeving::Van(p), soort_))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinMaxButtonsHint);
    auto* v = new QVBoxLayout(this);

    // Navigation: cycle, competition, round.
    auto* balk = new QHBoxLayout;
    Label3 = benoemd::Label(this, 3, QString());
    BitBtn12 = benoemd::Knop(this, 12, QStyle::SP_ArrowLeft);
    MyComboBox3 = Keuze(this, 3, 50);
    BitBtn13 = benoemd::Knop(this, 13, QStyle::SP_ArrowRight);
    Label1 = benoemd::Label(this, 1, QString());
    BitBtn8 = benoemd::Knop(this, 8, QStyle::SP_ArrowLeft);
    MyComboBox1 = new TCompetitieKeuze(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox1->setMinimumWidth(220);
    BitBtn9 = benoemd::Knop(this, 9, QStyle::SP_ArrowRight);
    Label2 = benoemd::Label(this, 2, QString());
    BitBtn10 = benoemd::Knop(this, 10, QStyle::SP_ArrowLeft);
    MyComboBox2 = Keuze(this, 2, 50);
    BitBtn11 = benoemd::Knop(this, 11, QStyle::SP_ArrowRight);
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, BitBtn12, MyComboBox3, BitBtn13})
        balk->addWidget(w);
    balk->addSpacing(20);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, BitBtn8, MyComboBox1, BitBtn9})
        balk->addWidget(w);
    balk->addSpacing(20);
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, BitBtn10, MyComboBox2, BitBtn11})
        balk->addWidget(w);
    balk->addStretch(1);
    v->addLayout(balk);

    MyListView1 = new TMyListView(this);
    MyListView1->setObjectName(QStringLiteral("MyListView1"));
    MyListView1->setRootIsDecorated(false);
    MyListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MyListView1->setSelectionMode(soort_.LijstNummer == 2 ? QAbstractItemView::ExtendedSelection
                                                          : QAbstractItemView::SingleSelection);
    MyListView1->setSortingEnabled(false);
    MyListView1->header()->setStretchLastSection(false);
    MyListView1->header()->setSectionsMovable(false);
    MyListView1->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    MyListView1->setFormaat(p.Formaatinstellingen);
    ZetRijKleuren(MyListView1);
    MyListView1->installEventFilter(this);
    MyListView1->viewport()->installEventFilter(this);
    v->addWidget(MyListView1, 1);

    auto* knoppen = new QHBoxLayout;
    BitBtn1 = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton);
    BitBtn2 = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    BitBtn3 = benoemd::Knop(this, 3, QStyle::SP_FileDialogInfoView);
    BitBtn4 = benoemd::Knop(this, 4, QStyle::SP_FileIcon);
    BitBtn5 = benoemd::Knop(this, 5, QStyle::SP_FileLinkIcon);
    BitBtn6 = benoemd::Knop(this, 6, QStyle::SP_DialogSaveButton);
    BitBtn6->setIcon(PrintIcoon());
    BitBtn7 = benoemd::Knop(this, 7, QStyle::SP_FileDialogDetailedView);
    BitBtn7->setIcon(JpgIcoon());
    BitBtn14 = benoemd::Knop(this, 14, QStyle::SP_BrowserReload);
    for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn14})
        knoppen->addWidget(k);
    knoppen->addStretch(1);
    v->addLayout(knoppen);
    BitBtn3->setDefault(true);
    // The participant editor belongs to the participants' subsystem; without it the button waits.
    BitBtn3->setEnabled(Heeft(d_, participants::WijzigDeelnemer));

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, 3, 2, soort_.LijstNummer, 0);
    uitvoer_->Lijstweergave = MyListView1;

    connect(BitBtn1, &QPushButton::clicked, this, &TRanglijstBasisForm::reject);
    HelpBij(BitBtn2, d_, soort_.Help);
    connect(BitBtn3, &QPushButton::clicked, this, &TRanglijstBasisForm::WijzigSpeler);
    connect(BitBtn4, &QPushButton::clicked, this, &TRanglijstBasisForm::MaakTekstbestand);
    connect(BitBtn5, &QPushButton::clicked, this, &TRanglijstBasisForm::MaakHTMLbestand);
    connect(BitBtn6, &QPushButton::clicked, this, &TRanglijstBasisForm::PrintLijst);
    connect(BitBtn7, &QPushButton::clicked, this, &TRanglijstBasisForm::SlaOpAlsJPG);
    connect(BitBtn8, &QPushButton::clicked, this, &TRanglijstBasisForm::VorigeCompetitie);
    connect(BitBtn9, &QPushButton::clicked, this, &TRanglijstBasisForm::VolgendeCompetitie);
    connect(BitBtn10, &QPushButton::clicked, this, &TRanglijstBasisForm::VorigeRonde);
    connect(BitBtn11, &QPushButton::clicked, this, &TRanglijstBasisForm::VolgendeRonde);
    connect(BitBtn12, &QPushButton::clicked, this, &TRanglijstBasisForm::VorigeCyclus);
    connect(BitBtn13, &QPushButton::clicked, this, &TRanglijstBasisForm::VolgendeCyclus);
    connect(BitBtn14, &QPushButton::clicked, this, &TRanglijstBasisForm::WisselTeams);
    connect(MyListView1, &QTreeWidget::itemDoubleClicked, this, [this] { WijzigSpeler(); });
    connect(MyListView1->header(), &QWidget::customContextMenuRequested, this, [this] { WijzigIndeling(); });
    for (TMyComboBox* c : std::initializer_list<TMyComboBox*>{MyComboBox1, MyComboBox2, MyComboBox3}) {
        c->installEventFilter(this);
        connect(c, &QComboBox::activated, this, [this, c](int index) {
            const auto n = c == MyComboBox1 ? MyComboBox1->Groep(index) : GekozenNummer(c, index);
            if (bezig_ || !n)
                return;
            if (c == MyComboBox1)
                KiesCompetitie(*n);
            else if (c == MyComboBox2)
                KiesRonde(*n);
            else
                KiesCyclus(*n);
        });
    }

    // Every list shows the teams of a team competition first.
    p_.TeamSpelersSorteren = false;
    LeesObjectTekst(p_, 3, 2, soort_.LijstNummer, 0, this);
    basistitel_ = windowTitle();
    BepaalStartenEindronde(Comp(), Kopie());
    VulListBox();
}

TRanglijstBasisForm::~TRanglijstBasisForm() = default;

Selectie& TRanglijstBasisForm::Kopie()
{
    return lijst_->Sel();
}

const Selectie& TRanglijstBasisForm::Sel() const
{
    return lijst_->Sel();
}

const TGroepgegRij& TRanglijstBasisForm::Comp() const
{
    return HuidigeCompetitie(lijst_->Om());
}

void TRanglijstBasisForm::Herbereken(int ronde)
{
    StandOmgeving o = StandOmgevingVan(p_, Kopie());
    HerberekenTotRonde(o, ronde);
    Kopie().HuidigeRonde = o.kern.sel.HuidigeRonde;
}


void TRanglijstBasisForm::MaakColumns()
{
    const QScreen* scherm = screen();
    const int dpi = scherm ? int(scherm->logicalDotsPerInch()) : 96;
    lijst_->MaakKolommen(MyListView1->font().pointSize() > 0 ? MyListView1->font().pointSize() : 9, dpi);

    MyListView1->clear();
    const std::vector<KolomKop> koppen = KolomKoppen(lijst_->Kolommen());
    MyListView1->setColumnCount(int(koppen.size()));
    QStringList teksten;
    for (const KolomKop& k : koppen)
        teksten << k.Tekst;
    MyListView1->setHeaderLabels(teksten);
    const std::vector<LijstItemRec>& items = lijst_->Kolommen().Kolommen;
    int voornaam = -1, naam = -1, volledig = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].VolgNr == 1 && voornaam < 0)
            voornaam = int(i);
        if (items[i].VolgNr == 2 && naam < 0)
            naam = int(i);
        if (items[i].VolgNr == 23 && volledig < 0)
            volledig = int(i);
    }
    for (size_t i = 0; i < koppen.size(); ++i) {
        MyListView1->setColumnWidth(int(i), koppen[i].Breedte);
        MyListView1->headerItem()->setTextAlignment(int(i), koppen[i].Uitlijning | Qt::AlignVCenter);
        MyListView1->setColumnHidden(int(i), false);
    }
    // Teams: no first names; the name column takes the first-name column's room.
    if (lijst_->VoornaamWeg() && voornaam >= 0) {
        MyListView1->setColumnHidden(voornaam, true);
        if (naam >= 0)
            MyListView1->setColumnWidth(naam, koppen[size_t(naam)].Breedte + koppen[size_t(voornaam)].Breedte);
    }
    BitBtn14->setVisible(IsTeamCompetitie(Comp()));
    const int zoek = naam >= 0 ? naam : (soort_.LijstNummer == 1 ? volledig : -1);
    MyListView1->SetStartPos(zoek >= 1 ? zoek + 1 : 0, 1);

    const int schermBreedte = scherm ? scherm->availableGeometry().width() : 1280;
    const int lijstBreedte = LijstViewBreedte(lijst_->Kolommen(), schermBreedte,
                                              MyListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const int minimum = PerCyclus(Comp()) ? 700 : 580;
    resize(std::max({minimum, lijstBreedte + 30, sizeHint().width()}), std::max(height(), 480));
}

void TRanglijstBasisForm::VulCombos()
{
    const TGroepgegRij& c = Comp();
    const Selectie& s = Kopie();
    VulCompetitieKeuze(MyComboBox1, p_, Kopie());

    MyComboBox2->clear();
    int hoogste = s.EindRonde - s.StartRonde + 1;
    if (c.MaxAantalRonden > 0)
        hoogste = std::min(hoogste, c.MaxAantalRonden - s.StartRonde + 1);
    for (int r = s.HuidigeCyclus == 1 ? 0 : 1; r <= hoogste; ++r)
        MyComboBox2->addItem(QString::number(r));
    MyComboBox2->setCurrentIndex(MyComboBox2->findText(QString::number(s.HuidigeRonde - s.StartRonde + 1)));

    VulCyclusKeuze(MyComboBox3, c);
    MyComboBox3->setCurrentIndex(MyComboBox3->findText(QString::number(s.HuidigeCyclus)));
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, BitBtn12, MyComboBox3, BitBtn13})
        w->setVisible(PerCyclus(c));
}

void TRanglijstBasisForm::VulListBox()
{
    bezig_ = true;
    const BusyCursor wacht(p_.ui);
    p_.ui.status(p_.teksten.LeesStatusBarTekst(Kopie().HuidigeTaal, 3, 2, soort_.LijstNummer, 0, 1));
    LeesObjectTekst(p_, 3, 2, soort_.LijstNummer, 0, this);
    setWindowTitle(basistitel_ + QLatin1Char(' ') + BepaalRanglijstKoppen(lijst_->Om(), soort_).Venstertitel);
    VulCombos();
    if (kolommenOpnieuw_) {
        MaakColumns();
        kolommenOpnieuw_ = false;
    } else {
        MyListView1->clear();
        lijst_->LeesRijen();
    }

    const int kolommen = lijst_->Kolommen().AantalLijstKolommen();
    for (int r = 0; r < lijst_->Aantal(); ++r) {
        auto* item = new QTreeWidgetItem;
        for (int k = 0; k < kolommen; ++k) {
            item->setText(k, lijst_->Cel(r, k));
            const int a = lijst_->Kolommen().Kolommen[size_t(k)].Uitlijnen;
            item->setTextAlignment(k, (a == 2 ? Qt::AlignRight : a == 1 ? Qt::AlignHCenter : Qt::AlignLeft)
                                          | Qt::AlignVCenter);
        }
        item->setData(0, Qt::UserRole, lijst_->Lidnummer(r));
        MyListView1->addTopLevelItem(item);
    }
    if (lijst_->Aantal() > 0) {
        gekozenRij_ = std::clamp(gekozenRij_, 0, lijst_->Aantal() - 1);
        QTreeWidgetItem* item = MyListView1->topLevelItem(gekozenRij_);
        MyListView1->setCurrentItem(item);
        item->setSelected(true);
        MyListView1->scrollToItem(item, QAbstractItemView::PositionAtBottom);
    }
    MyListView1->StartSearch();
    MyListView1->setFocus();
    p_.ui.status(QString());
    bezig_ = false;
}

void TRanglijstBasisForm::OnthoudRij()
{
    if (const int i = GekozenPositie(MyListView1); i >= 0)
        gekozenRij_ = i;
}

void TRanglijstBasisForm::HerstelLaatsteRonde()
{
    const int laatste = Comp().LaatstIngevoerdeRonde;
    if (Kopie().HuidigeRonde < laatste)
        Herbereken(laatste);
}

// ---- Navigation -----------------------------------------------------------------------------------

void TRanglijstBasisForm::KiesCompetitie(int groep)
{
    if (!GeldigeCompetitie(p_, Kopie(), groep, MyComboBox1, bericht(BerichtBereik)) || groep == Kopie().HuidigeGroep)
        return;
    HerstelLaatsteRonde();
    Kopie().HuidigeGroep = groep;
    BepaalStartenEindronde(Comp(), Kopie());
    kolommenOpnieuw_ = true;
    OnthoudRij();
    VulListBox();
}

void TRanglijstBasisForm::VorigeCompetitie()
{
    if (Kopie().HuidigeGroep > 1)
        KiesCompetitie(Kopie().HuidigeGroep - 1);
}

void TRanglijstBasisForm::VolgendeCompetitie()
{
    if (Kopie().HuidigeGroep < p_.Jaargegevens.AantalGroepen)
        KiesCompetitie(Kopie().HuidigeGroep + 1);
}

void TRanglijstBasisForm::KiesRonde(int ronde)
{
    const Selectie& s = Kopie();
    const int nieuw = ronde + s.StartRonde - 1;
    const int laagste = s.HuidigeCyclus == 1 ? 0 : s.StartRonde;
    if (nieuw < laagste || nieuw > s.EindRonde || nieuw == s.HuidigeRonde)
        return;
    Herbereken(nieuw);
    OnthoudRij();
    VulListBox();
}

void TRanglijstBasisForm::VorigeRonde()
{
    KiesRonde(Kopie().HuidigeRonde - Kopie().StartRonde);
}

void TRanglijstBasisForm::VolgendeRonde()
{
    KiesRonde(Kopie().HuidigeRonde - Kopie().StartRonde + 2);
}

void TRanglijstBasisForm::KiesCyclus(int cyclus)
{
    const TGroepgegRij& c = Comp();
    // A cycle that has not begun has no rounds to show.
    if (!CyclusBegonnen(c, cyclus)) {
        bericht.Meld(MessageKind::Warning, BerichtBereik, QString::number(MyComboBox3->count()));
        MyComboBox3->setCurrentIndex(MyComboBox3->findText(QString::number(Kopie().HuidigeCyclus)));
        return;
    }
    if (cyclus == Kopie().HuidigeCyclus)
        return;
    Herbereken(ZetCyclus(c, Kopie(), cyclus));
    VulListBox();
}

void TRanglijstBasisForm::VorigeCyclus()
{
    if (Kopie().HuidigeCyclus > 1)
        KiesCyclus(Kopie().HuidigeCyclus - 1);
}

void TRanglijstBasisForm::VolgendeCyclus()
{
    const TGroepgegRij& c = Comp();
    if (Kopie().HuidigeCyclus < c.AantalCycli && CyclusBegonnen(c, Kopie().HuidigeCyclus + 1))
        KiesCyclus(Kopie().HuidigeCyclus + 1);
}

void TRanglijstBasisForm::WisselTeams()
{
    HerstelLaatsteRonde();
    p_.TeamSpelersSorteren = !p_.TeamSpelersSorteren;
    kolommenOpnieuw_ = true;
    VulListBox();
}

// ---- Sub-dialogs ----------------------------------------------------------------------------------

void TRanglijstBasisForm::WijzigSpeler()
{
    if (lijst_->Aantal() == 0) {
        bericht.Meld(MessageKind::Warning, BerichtLeeg);
        return;
    }
    OnthoudRij();
    // The editor steps through the list's rows and hands back the row it closed on.
    StapLijst stappen;
    for (int rij = 0; rij < lijst_->Aantal(); ++rij)
        stappen.nummers.push_back(lijst_->Lidnummer(rij));
    stappen.rij = std::clamp(gekozenRij_, 0, lijst_->Aantal() - 1);
    const std::optional<participants::DeelnemerAfloop> antwoord =
        Open(d_, participants::WijzigDeelnemer, this, Lidnummer{stappen.nummers[size_t(stappen.rij)]}, Kopie(), &stappen);
    if (!antwoord)
        return;
    gekozenRij_ = stappen.rij;
    if (*antwoord == participants::DeelnemerAfloop::StartwaardenGewijzigd) {
        StandOmgeving o = StandOmgevingVan(p_, Kopie());
        MaakStartWaarden(o, Kopie().HuidigeGroep, 0);
    }
    if (participants::HerberekenNodig(*antwoord))
        Herbereken(Kopie().HuidigeRonde);
    VulListBox();
}

void TRanglijstBasisForm::RondeGegevens(int rij)
{
    if (rij < 0 || rij >= lijst_->Aantal())
        return;
    MyListView1->StartSearch();
    gekozenRij_ = rij;
    MyListView1->setCurrentItem(MyListView1->topLevelItem(rij));
    if (Open(d_, roundlists::IntRondegegevens, this, Lidnummer{lijst_->Lidnummer(rij)}, Kopie()))
        VulListBox();
}

void TRanglijstBasisForm::WijzigIndeling()
{
    if (WijzigLijstIndeling(p_, d_, RanglijstIdentiteit(soort_, Comp()), this, &Kopie())) {
        OnthoudRij();
        kolommenOpnieuw_ = true;
        VulListBox();
    }
}

// ---- Outputs --------------------------------------------------------------------------------------

bool TRanglijstBasisForm::MaakTekstbestand()
{
    return uitvoer_->MaakTekstbestand(lijst_->Beschrijving(listkit::Output::Text));
}

bool TRanglijstBasisForm::MaakHTMLbestand()
{
    return uitvoer_->MaakHTMLbestand(lijst_->Beschrijving(listkit::Output::Html));
}

bool TRanglijstBasisForm::PrintLijst()
{
    return uitvoer_->PrintLijst(lijst_->Beschrijving(listkit::Output::Print));
}

bool TRanglijstBasisForm::SlaOpAlsJPG()
{
    return uitvoer_->SlaOpAlsJPG(lijst_->Beschrijving(listkit::Output::Print));
}

// ---- Leaving and keys -----------------------------------------------------------------------------

void TRanglijstBasisForm::reject()
{
    HerstelLaatsteRonde();
    QDialog::reject();
}

bool TRanglijstBasisForm::Toets(QKeyEvent* k)
{
    switch (NavigatieStap(k)) {
    case Stap::VorigeCompetitie: VorigeCompetitie(); return true;
    case Stap::VolgendeCompetitie: VolgendeCompetitie(); return true;
    case Stap::Terug: VorigeRonde(); return true;
    case Stap::Verder: VolgendeRonde(); return true;
    case Stap::Geen: break;
    }
    return false;
}

bool TRanglijstBasisForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && Toets(static_cast<QKeyEvent*>(e)))
        return true;
    if (o == MyListView1->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            RondeGegevens(MyListView1->indexOfTopLevelItem(MyListView1->itemAt(m->position().toPoint())));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- The four lists -------------------------------------------------------------------------------

TRanglijstForm::TRanglijstForm(Programma& p, Diensten& d, QWidget* parent) : TRanglijstBasisForm(p, d, 1, parent)
{
    setObjectName(QStringLiteral("RanglijstForm"));
}

TRatinglijstForm::TRatinglijstForm(Programma& p, Diensten& d, QWidget* parent) : TRanglijstBasisForm(p, d, 2, parent)
{
    setObjectName(QStringLiteral("RatinglijstForm"));
}

TStijgerlijstForm::TStijgerlijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TRanglijstBasisForm(p, d, 3, parent)
{
    setObjectName(QStringLiteral("StijgerlijstForm"));
}

TTPRlijstForm::TTPRlijstForm(Programma& p, Diensten& d, QWidget* parent) : TRanglijstBasisForm(p, d, 4, parent)
{
    setObjectName(QStringLiteral("TPRlijstForm"));
}

} // namespace club

#include "moc_ranglijstforms.cpp"
