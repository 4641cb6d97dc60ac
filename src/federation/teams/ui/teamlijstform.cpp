// The federation teams dialogs.
#include "teamlijstform.h"

#include "bondsteamsui.h"
#include "app/state/diensten.h"
#include "app/state/dialoogpoort.h"
#include "federation/poorten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/rijkleuren.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "platform/utils.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Edit;
using benoemd::Knop;
using benoemd::Label;
using namespace bondsteams;

namespace {

QString Bericht(Programma& p, int Prog, int nr)
{
    return p.Bericht(Hmnu, Mnu, Smnu, Prog, nr);
}

// The team's name and penalty points, the two rows of the team dialogs' grid.
struct TeamVelden {
    QLineEdit* naam;
    QLineEdit* straf;
};

TeamVelden BouwTeamVelden(QWidget* ouder, QGridLayout* rooster, double schaal)
{
    TeamVelden v;
    QLabel* naamLabel = Label(ouder, 1, QStringLiteral("Teamnaam:"));
    QLabel* strafLabel = Label(ouder, 2, QStringLiteral("Strafpunten:"));
    v.naam = Edit(ouder, 1);
    v.naam->setMinimumWidth(qRound(240 * schaal));
    v.straf = Edit(ouder, 2);
    v.straf->setMaximumWidth(qRound(60 * schaal));
    naamLabel->setBuddy(v.naam);
    strafLabel->setBuddy(v.straf);
    rooster->addWidget(naamLabel, 0, 0);
    rooster->addWidget(v.naam, 0, 1);
    rooster->addWidget(strafLabel, 1, 0);
    rooster->addWidget(v.straf, 1, 1, Qt::AlignLeft);
    return v;
}

std::unique_ptr<Veldbesturing<BondsteamRij>> TeamVeldbesturing(QDialog& dialoog, Programma& p, BondsteamDialoog soort)
{
    auto velden = std::make_unique<Veldbesturing<BondsteamRij>>(
        dialoog, std::vector<Besturingsregel<BondsteamRij>>{Bestuur<&BondsteamRij::Teamnaam>("Edit1"),
                                                            Bestuur<&BondsteamRij::AantalStrafpunten>("Edit2")});
    velden->Beperk(BondsteamRegels(BondsteamsOmgevingVan(p), soort));
    return velden;
}

} // namespace

// ---- The teams list -----------------------------------------------------------------------------

TTeamLijstForm::TTeamLijstForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("TeamLijstForm"));
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };
    auto* v = new QVBoxLayout(this);
    MyListView1 = new TMyListView(this);
    MyListView1->setObjectName(QStringLiteral("MyListView1"));
    MyListView1->setRootIsDecorated(false);
    MyListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MyListView1->setColumnCount(2);
    MyListView1->setHeaderLabels({QStringLiteral("Teams"), QStringLiteral("Poule")});
    MyListView1->setColumnWidth(0, S(220));
    MyListView1->setColumnWidth(1, S(80));
    MyListView1->headerItem()->setTextAlignment(1, Qt::AlignRight);
    MyListView1->setMinimumWidth(S(220 + 80 + 4) + MyListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    MyListView1->setMinimumHeight(S(12 * 20));
    ZetRijKleuren(MyListView1);
    LijstToetsen(MyListView1, VerwijderToetsen::AlleenDelete, [this] { BitBtn5Click(); }, [this] { BitBtn4Click(); });
    v->addWidget(MyListView1, 1);

    auto* balk = new QHBoxLayout;
    BitBtn1 = Knop(this, 1, QStyle::SP_DialogCloseButton);
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton);
    BitBtn2->setIcon(HelpIcoon());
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
    v->addLayout(balk);

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, Hmnu, Mnu, Smnu, LijstProg);
    uitvoer_->Lijstweergave = MyListView1;

    LeesObjectTekst(p, Hmnu, Mnu, Smnu, LijstProg, this);
    titel_ = windowTitle();
    setWindowTitle(titel_ + QLatin1Char(' ') + Omgeving::Van(p).Seizoen());
    resize(std::max(S(360), MyListView1->minimumWidth() + S(25)), S(480));

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    HelpBij(BitBtn2, d_, HelpOnderwerp::Bondsteams);
    connect(BitBtn3, &QPushButton::clicked, this, &TTeamLijstForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TTeamLijstForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TTeamLijstForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TTeamLijstForm::MaakTekstbestand);
    connect(BitBtn7, &QPushButton::clicked, this, &TTeamLijstForm::PrintLijst);
    connect(BitBtn8, &QPushButton::clicked, this, &TTeamLijstForm::SlaOpAlsJPG);
    connect(MyListView1, &QTreeWidget::itemDoubleClicked, this, [this] { BitBtn4Click(); });
    VulListBox();
}

TTeamLijstForm::~TTeamLijstForm() = default;

void TTeamLijstForm::VulListBox()
{
    BusyCursor bezig(p_.ui);
    rijen_ = LeesBondsteams(BondsteamsOmgevingVan(p_));
    MyListView1->clear();
    for (const BondsteamRij& t : rijen_) {
        auto* item = new QTreeWidgetItem(MyListView1, {t.Teamnaam, QString::number(t.Poule)});
        item->setData(0, Qt::UserRole, t.TeamNummer);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    MyListView1->SetStartPos(1, 1);
    MyListView1->StartSearch();
    if (!rijen_.empty())
        ZetHuidigeRij(std::clamp(huidig_, 0, int(rijen_.size()) - 1));
}

int TTeamLijstForm::HuidigeRij() const
{
    return std::max(0, GekozenPositie(MyListView1));
}

void TTeamLijstForm::ZetHuidigeRij(int rij)
{
    huidig_ = rij;
    KiesRij(MyListView1, rij);
}

bool TTeamLijstForm::LeegGemeld()
{
    if (!rijen_.empty())
        return false;
    p_.ui.message(MessageKind::Warning, Bericht(p_, LijstProg, lijstbericht::Leeg));
    return true;
}

void TTeamLijstForm::BitBtn3Click()
{
    huidig_ = HuidigeRij();
    TTeamToevoegenForm f(p_, d_, this);
    if (f.exec() == QDialog::Accepted)
        gewijzigd_ = true;
    VulListBox();
    MyListView1->setFocus();
}

void TTeamLijstForm::BitBtn4Click()
{
    if (LeegGemeld())
        return;
    huidig_ = HuidigeRij();
    TTeamWijzigenForm f(p_, d_, -1, this, this);
    if (f.exec() == QDialog::Accepted) {
        gewijzigd_ = true;
        VulListBox();
    }
    MyListView1->StartSearch();
    MyListView1->setFocus();
}

void TTeamLijstForm::BitBtn5Click()
{
    if (LeegGemeld())
        return;
    huidig_ = HuidigeRij();
    if (VerwijderBondsteam(BondsteamsOmgevingVan(p_), rijen_[size_t(huidig_)].TeamNummer))
        gewijzigd_ = true;
    VulListBox();
    MyListView1->setFocus();
}

listkit::ListDescription TTeamLijstForm::Beschrijving() const
{
    QStringList koppen;
    for (int k = 0; k < MyListView1->columnCount(); ++k)
        koppen << MyListView1->headerItem()->text(k);
    listkit::ListDescription d = BondsteamLijst(BondsteamsOmgevingVan(p_), rijen_, titel_, koppen);
    d.subtitle = EersteHoofdletter(Omgeving::Van(p_).Seizoen());
    d.textHeading = {QLatin1Char(' ') + windowTitle()};
    return d;
}

bool TTeamLijstForm::MaakTekstbestand()
{
    return !LeegGemeld() && uitvoer_->MaakTekstbestand(Beschrijving());
}

bool TTeamLijstForm::PrintLijst()
{
    return !LeegGemeld() && uitvoer_->PrintLijst(Beschrijving());
}

bool TTeamLijstForm::SlaOpAlsJPG()
{
    return !LeegGemeld() && uitvoer_->SlaOpAlsJPG(Beschrijving());
}

void TTeamLijstForm::reject()
{
    if (gewijzigd_ && Heeft(d_, bond::TeamsSorteren))
        Open(d_, bond::TeamsSorteren, this, GeenArgument{});
    QDialog::reject();
}

// ---- The change dialog --------------------------------------------------------------------------

TTeamWijzigenForm::TTeamWijzigenForm(Programma& p, Diensten& d, int Tag, TTeamLijstForm* lijst, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), lijst_(Tag == -1 ? lijst : nullptr)
{
    setObjectName(QStringLiteral("TeamWijzigenForm"));
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    const TeamVelden velden = BouwTeamVelden(this, rooster, logicalDpiX() / 96.0);
    NaamVak = velden.naam;
    StrafVak = velden.straf;
    v->addLayout(rooster);
    auto* balk = new QHBoxLayout;
    VorigeKnop = Knop(this, 4, QStyle::SP_ArrowLeft);
    VolgendeKnop = Knop(this, 5, QStyle::SP_ArrowRight);
    QPushButton* help = Knop(this, 2, QStyle::SP_DialogHelpButton);
    help->setIcon(HelpIcoon());
    QPushButton* slaOp = Knop(this, 1, QStyle::SP_DialogSaveButton);
    QPushButton* sluit = Knop(this, 3, QStyle::SP_DialogCancelButton);
    slaOp->setDefault(true);
    for (QPushButton* k : {VorigeKnop, VolgendeKnop, help})
        balk->addWidget(k);
    balk->addStretch(1);
    balk->addWidget(slaOp);
    balk->addWidget(sluit);
    v->addLayout(balk);

    LeesObjectTekst(p, Hmnu, Mnu, Smnu, WijzigenProg, this);
    velden_ = TeamVeldbesturing(*this, p_, BondsteamDialoog::Wijzigen);
    team_ = Tag;
    if (lijst_) {
        const int rij = lijst_->HuidigeRij();
        team_ = rij < int(lijst_->Rijen().size()) ? lijst_->Rijen()[size_t(rij)].TeamNummer : 0;
    }
    VorigeKnop->setVisible(lijst_ != nullptr);
    VolgendeKnop->setVisible(lijst_ != nullptr);
    LeesTeam();

    connect(slaOp, &QPushButton::clicked, this, &TTeamWijzigenForm::SlaOpEnSluit);
    HelpBij(help, d_, HelpOnderwerp::BondsteamsWijzigen);
    connect(sluit, &QPushButton::clicked, this, &TTeamWijzigenForm::reject);
    connect(VorigeKnop, &QPushButton::clicked, this, [this] { Stap(-1); });
    connect(VolgendeKnop, &QPushButton::clicked, this, [this] { Stap(1); });
}

void TTeamWijzigenForm::LeesTeam()
{
    opgeslagen_ = LeesBondsteam(BondsteamsOmgevingVan(p_), team_);
    BondsteamInvoer in = BondsteamInvoerVan(opgeslagen_);
    if (!opgeslagen_.TeamNummer)
        in.Tekst<&BondsteamRij::AantalStrafpunten>() = {};
    velden_->Toon(in);
    if (lijst_) {
        const int rij = lijst_->HuidigeRij();
        VorigeKnop->setEnabled(rij > 0);
        VolgendeKnop->setEnabled(rij + 1 < int(lijst_->Rijen().size()));
    }
}

BondsteamInvoer TTeamWijzigenForm::Invoer() const
{
    BondsteamInvoer in = BondsteamInvoerVan(opgeslagen_);
    velden_->Lees(in);
    return in;
}

bool TTeamWijzigenForm::GegevensGewijzigd() const
{
    return BondsteamGewijzigd(Invoer());
}

bool TTeamWijzigenForm::SlaGegevensOp()
{
    if (!GegevensGewijzigd())
        return true;
    const BondsteamOpslag o = SlaBondsteamOp(BondsteamsOmgevingVan(p_), team_, Invoer());
    if (!o.opgeslagen) {
        if (o.fout != BondsteamVeld::Geen) {
            QLineEdit* vak = o.fout == BondsteamVeld::Naam ? NaamVak : StrafVak;
            vak->setFocus();
            vak->selectAll();
        }
        return false;
    }
    bewaard_ = true;
    LeesTeam();
    return true;
}

void TTeamWijzigenForm::SlaOpEnSluit()
{
    if (!GegevensGewijzigd()) {
        done(bewaard_ ? Accepted : Rejected);
        return;
    }
    if (SlaGegevensOp())
        accept();
}

void TTeamWijzigenForm::Stap(int richting)
{
    if (!lijst_)
        return;
    const int rij = lijst_->HuidigeRij() + richting;
    if (rij < 0 || rij >= int(lijst_->Rijen().size()))
        return;
    if (VraagOpslaan(p_.ui, GegevensGewijzigd(), Bericht(p_, WijzigenProg, wijzigbericht::Opslaan), [this] { return SlaGegevensOp(); })
        == SluitKeuze::Blijven)
        return;
    lijst_->ZetHuidigeRij(rij);
    team_ = lijst_->Rijen()[size_t(rij)].TeamNummer;
    LeesTeam();
}

void TTeamWijzigenForm::reject()
{
    SluitMetVraag(*this, p_.ui, GegevensGewijzigd(), Bericht(p_, WijzigenProg, wijzigbericht::Opslaan), [this] { return SlaGegevensOp(); },
                  [this](SluitKeuze) { return bewaard_ ? Accepted : Rejected; });
}

// ---- Adding teams -------------------------------------------------------------------------------

TTeamToevoegenForm::TTeamToevoegenForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("TeamtoevoegenForm"));
    const double schaal = logicalDpiX() / 96.0;
    auto* v = new QVBoxLayout(this);
    auto* kop = new QHBoxLayout;
    QLabel* pouleLabel = Label(this, 3, QStringLiteral("Poule:"));
    MyComboBox1 = new TMyComboBox(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    pouleLabel->setBuddy(MyComboBox1);
    vorige_ = Knop(this, 4, QStyle::SP_ArrowLeft);
    volgende_ = Knop(this, 5, QStyle::SP_ArrowRight);
    QLabel* klasseLabel = Label(this, 4, QStringLiteral("Klasse:"));
    klasse_ = Edit(this, 3);
    klasse_->setReadOnly(true);
    klasse_->setMaximumWidth(qRound(70 * schaal));
    for (QWidget* w : std::initializer_list<QWidget*>{pouleLabel, MyComboBox1, vorige_, volgende_, klasseLabel, klasse_})
        kop->addWidget(w);
    kop->addStretch(1);
    v->addLayout(kop);
    MyListView1 = new TMyListView(this);
    MyListView1->setObjectName(QStringLiteral("MyListView1"));
    MyListView1->setRootIsDecorated(false);
    MyListView1->setColumnCount(1);
    MyListView1->setHeaderLabels({QStringLiteral("Teams")});
    MyListView1->setMinimumHeight(qRound(8 * 20 * schaal));
    ZetRijKleuren(MyListView1);
    MyListView1->installEventFilter(this);
    v->addWidget(MyListView1, 1);
    auto* rooster = new QGridLayout;
    const TeamVelden velden = BouwTeamVelden(this, rooster, schaal);
    NaamVak = velden.naam;
    StrafVak = velden.straf;
    v->addLayout(rooster);
    auto* balk = new QHBoxLayout;
    QPushButton* help = Knop(this, 2, QStyle::SP_DialogHelpButton);
    help->setIcon(HelpIcoon());
    QPushButton* voegToe = Knop(this, 3, QStyle::SP_DialogApplyButton);
    QPushButton* sluit = Knop(this, 1, QStyle::SP_DialogCloseButton);
    voegToe->setDefault(true);
    balk->addWidget(help);
    balk->addStretch(1);
    balk->addWidget(voegToe);
    balk->addWidget(sluit);
    v->addLayout(balk);
    LeesObjectTekst(p, Hmnu, Mnu, Smnu, ToevoegenProg, this);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + Omgeving::Van(p).Seizoen());
    velden_ = TeamVeldbesturing(*this, p_, BondsteamDialoog::Toevoegen);
    StrafVak->setText(QStringLiteral("0"));
    const int poules = std::clamp(p_.Jaargegevens.AantalPoules, 0, int(TPoulegeg::MaxPoules));
    for (int i = 1; i <= poules; ++i)
        MyComboBox1->addItem(QString::number(i), i);
    connect(sluit, &QPushButton::clicked, this, &QDialog::reject);
    HelpBij(help, d_, HelpOnderwerp::BondsteamsToevoegen);
    connect(voegToe, &QPushButton::clicked, this, &TTeamToevoegenForm::VoegToe);
    connect(vorige_, &QPushButton::clicked, this, [this] { ZetPoule(poule_ - 1); });
    connect(volgende_, &QPushButton::clicked, this, [this] { ZetPoule(poule_ + 1); });
    connect(MyComboBox1, &QComboBox::activated, this, [this](int i) { ZetPoule(i + 1); });
    ZetPoule(BondsteamsOmgevingVan(p_).HuidigePoule());
}

void TTeamToevoegenForm::ZetPoule(int poule)
{
    const int poules = MyComboBox1->count();
    if (poules == 0 || poule < 1 || poule > poules)
        return;
    poule_ = poule;
    MyComboBox1->setCurrentIndex(poule - 1);
    const BondsteamsOmgeving om = BondsteamsOmgevingVan(p_);
    klasse_->setText(om.Poule(poule).Klasse);
    vorige_->setEnabled(poule > 1);
    volgende_->setEnabled(poule < poules);
    MyListView1->clear();
    for (const BondsteamRij& t : TeamsInPoule(om, poule))
        new QTreeWidgetItem(MyListView1, {t.Teamnaam});
    if (MyListView1->topLevelItemCount() > 0)
        MyListView1->setCurrentItem(MyListView1->topLevelItem(0));
    NaamVak->setFocus();
    NaamVak->selectAll();
}

BondsteamInvoer TTeamToevoegenForm::Invoer() const
{
    BondsteamInvoer in = BondsteamInvoerVan(BondsteamRij{});
    velden_->Lees(in);
    return in;
}

void TTeamToevoegenForm::VoegToe()
{
    const int nummer = VoegBondsteamToe(BondsteamsOmgevingVan(p_), poule_, Invoer());
    if (nummer != 0) {
        ++toegevoegd_;
        ZetPoule(poule_);
    }
    NaamVak->clear();
    StrafVak->setText(QStringLiteral("0"));
    NaamVak->setFocus();
}

bool TTeamToevoegenForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F5 || (k->key() == Qt::Key_5 && (k->modifiers() & Qt::KeypadModifier))) {
            ZetPoule(poule_ - 1);
            return true;
        }
        if (k->key() == Qt::Key_F6 || (k->key() == Qt::Key_6 && (k->modifiers() & Qt::KeypadModifier))) {
            ZetPoule(poule_ + 1);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TTeamToevoegenForm::reject()
{
    const bool ingevuld = !NaamVak->text().trimmed().isEmpty();
    SluitMetVraag(
        *this, p_.ui, ingevuld, Bericht(p_, ToevoegenProg, 6),
        [this] {
            const int voor = toegevoegd_;
            VoegToe();
            return toegevoegd_ > voor;
        },
        [this](SluitKeuze) { return toegevoegd_ ? Accepted : Rejected; });
}

} // namespace club

#include "moc_teamlijstform.cpp"
