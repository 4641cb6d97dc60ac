// The competition teams dialogs.
#include "teamsform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "deelnemersui.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/kit/rijkleuren.h"
#include "platform/utils.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;
using benoemd::Label;
using benoemd::Edit;

namespace {

QString TeamsSeizoen(Programma& p)
{
    return EersteHoofdletter(p.Woord(5)) + QLatin1Char(' ') + SeizoenTekst(p.sel.HuidigJaar, p.sel.BeginMaand);
}

// The team's name and number of boards, the two rows of the team dialogs' grid.
struct TeamVelden {
    QLabel* naamLabel;
    QLabel* bordenLabel;
    QLineEdit* naam;
    QLineEdit* borden;
};

TeamVelden BouwTeamVelden(QWidget* ouder, QGridLayout* rooster, double schaal)
{
    TeamVelden v;
    v.naamLabel = Label(ouder, 1, QStringLiteral("Teamnaam:"));
    v.bordenLabel = Label(ouder, 2, QStringLiteral("Aantal borden:"));
    v.naam = Edit(ouder, 1);
    v.naam->setMaxLength(teams::MaxTeamNaam);
    v.naam->setMinimumWidth(qRound(300 * schaal));
    v.borden = Edit(ouder, 2);
    v.borden->setValidator(new GetalValidator({teams::MinBorden, teams::MaxBorden}, v.borden));
    v.borden->setMaximumWidth(qRound(60 * schaal));
    v.naamLabel->setBuddy(v.naam);
    v.bordenLabel->setBuddy(v.borden);
    rooster->addWidget(v.naamLabel, 0, 0);
    rooster->addWidget(v.naam, 0, 1);
    rooster->addWidget(v.bordenLabel, 1, 0);
    rooster->addWidget(v.borden, 1, 1, Qt::AlignLeft);
    return v;
}

} // namespace

// ---- The teams list -----------------------------------------------------------------------------

TCompetitieTeamsForm::TCompetitieTeamsForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("CompetitieTeamsForm"));
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };
    auto* v = new QVBoxLayout(this);
    auto* kop = new QHBoxLayout;
    kop->addStretch(1);
    Label1 = Label(this, 1, QStringLiteral("Soort teams:"));
    MyComboBox1 = new TMyComboBox(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox1->setMinimumWidth(S(180));
    Label1->setBuddy(MyComboBox1);
    kop->addWidget(Label1);
    kop->addWidget(MyComboBox1);
    v->addLayout(kop);

    MyListView1 = new TMyListView(this);
    MyListView1->setObjectName(QStringLiteral("MyListView1"));
    MyListView1->setRootIsDecorated(false);
    MyListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MyListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MyListView1->setColumnCount(3);
    MyListView1->setHeaderLabels({QStringLiteral("Teams"), QStringLiteral("Beginjaar"), QStringLiteral("Aantal spelers")});
    const int breedtes[] = {S(400), S(120), S(140)};
    for (int k = 0; k < 3; ++k)
        MyListView1->setColumnWidth(k, breedtes[k]);
    MyListView1->headerItem()->setTextAlignment(1, Qt::AlignRight);
    MyListView1->headerItem()->setTextAlignment(2, Qt::AlignRight);
    MyListView1->setMinimumWidth(S(400 + 120 + 140 + 4) + MyListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    MyListView1->setMinimumHeight(S(10 * 20));
    ZetRijKleuren(MyListView1);
    MyListView1->installEventFilter(this);
    v->addWidget(MyListView1, 1);

    auto* balk = new QHBoxLayout;
    BitBtn1 = Knop(this, 1, QStyle::SP_DialogCloseButton);
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton);
    BitBtn2->setIcon(HelpIcoon());
    BitBtn3 = Knop(this, 3, QStyle::SP_FileDialogNewFolder);
    BitBtn4 = Knop(this, 4, QStyle::SP_FileDialogDetailedView);
    BitBtn5 = Knop(this, 5, QStyle::SP_TrashIcon);
    BitBtn6 = Knop(this, 6, QStyle::SP_FileIcon);
    BitBtn9 = Knop(this, 9, QStyle::SP_FileLinkIcon);
    BitBtn7 = Knop(this, 7, PrintIcoon());
    BitBtn8 = Knop(this, 8, JpgIcoon());
    BitBtn4->setDefault(true);
    for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn9, BitBtn7, BitBtn8})
        balk->addWidget(k);
    balk->addStretch(1);
    v->addLayout(balk);

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, teams::Hmnu, teams::Mnu, teams::Smnu, teams::LijstProg);
    uitvoer_->Lijstweergave = MyListView1;

    LeesObjectTekst(p, teams::Hmnu, teams::Mnu, teams::Smnu, teams::LijstProg, this);
    titel_ = windowTitle();
    if (MyComboBox1->count() > 0)
        MyComboBox1->setCurrentIndex(0);
    resize(std::max(S(470), MyListView1->minimumWidth() + S(25)), S(500));

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        d_.ToonHelp(HelpBestandsnaam(HelpOnderwerp::TeamLijst));
        MyListView1->setFocus();
    });
    connect(BitBtn3, &QPushButton::clicked, this, &TCompetitieTeamsForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TCompetitieTeamsForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TCompetitieTeamsForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TCompetitieTeamsForm::MaakTekstbestand);
    connect(BitBtn9, &QPushButton::clicked, this, &TCompetitieTeamsForm::MaakHTMLbestand);
    connect(BitBtn7, &QPushButton::clicked, this, &TCompetitieTeamsForm::PrintLijst);
    connect(BitBtn8, &QPushButton::clicked, this, &TCompetitieTeamsForm::SlaOpAlsJPG);
    connect(MyListView1, &QTreeWidget::itemDoubleClicked, this, [this] { BitBtn4Click(); });
    connect(MyComboBox1, &QComboBox::activated, this, [this] {
        huidig_ = 0;
        VulListBox();
    });
    VulListBox();
}

TCompetitieTeamsForm::~TCompetitieTeamsForm() = default;

void TCompetitieTeamsForm::VulListBox()
{
    BusyCursor bezig(p_.ui);
    rijen_ = teams::LeesTeams(DeelnemersOmgevingVan(p_),
        MyComboBox1->currentIndex() == 1 ? teams::SoortTeams::Alle : teams::SoortTeams::DitSeizoen);
    MyListView1->clear();
    for (const teams::TeamRij& t : rijen_) {
        auto* item = new QTreeWidgetItem(MyListView1, {t.TeamNaam, QString::number(t.BeginJaar), QString::number(t.AantalBorden)});
        item->setData(0, Qt::UserRole, t.Teamnummer);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    MyListView1->SetStartPos(1, 1);
    MyListView1->StartSearch();
    if (!rijen_.empty())
        ZetHuidigeRij(std::clamp(huidig_, 0, int(rijen_.size()) - 1));
}

int TCompetitieTeamsForm::HuidigeRij() const
{
    const QList<QTreeWidgetItem*> gekozen = MyListView1->selectedItems();
    QTreeWidgetItem* item = gekozen.isEmpty() ? MyListView1->currentItem() : gekozen.first();
    return item ? MyListView1->indexOfTopLevelItem(item) : 0;
}

void TCompetitieTeamsForm::ZetHuidigeRij(int rij)
{
    huidig_ = rij;
    QTreeWidgetItem* item = MyListView1->topLevelItem(rij);
    if (!item)
        return;
    MyListView1->clearSelection();
    MyListView1->setCurrentItem(item);
    item->setSelected(true);
    MyListView1->scrollToItem(item);
}

bool TCompetitieTeamsForm::LeegGemeld()
{
    if (!rijen_.empty())
        return false;
    p_.ui.message(MessageKind::Warning,
        p_.Bericht(teams::Hmnu, teams::Mnu, teams::Smnu, teams::LijstProg, teams::lijstbericht::Leeg));
    return true;
}

void TCompetitieTeamsForm::BitBtn3Click()
{
    huidig_ = HuidigeRij();
    TCompTeamtoevoegenForm f(p_, d_, this);
    f.exec();
    VulListBox();
    MyListView1->setFocus();
}

void TCompetitieTeamsForm::BitBtn4Click()
{
    if (LeegGemeld())
        return;
    huidig_ = HuidigeRij();
    TCompTeamWijzigenForm f(p_, d_, -1, this, this);
    if (f.exec() == QDialog::Accepted)
        VulListBox();
    MyListView1->StartSearch();
    MyListView1->setFocus();
}

void TCompetitieTeamsForm::BitBtn5Click()
{
    if (LeegGemeld())
        return;
    huidig_ = HuidigeRij();
    std::vector<int> nummers;
    for (int i = 0; i < MyListView1->topLevelItemCount(); ++i)
        if (MyListView1->topLevelItem(i)->isSelected())
            nummers.push_back(MyListView1->topLevelItem(i)->data(0, Qt::UserRole).toInt());
    if (nummers.empty() && MyListView1->currentItem())
        nummers.push_back(MyListView1->currentItem()->data(0, Qt::UserRole).toInt());
    {
        BusyCursor bezig(p_.ui);
        teams::VerwijderTeams(DeelnemersOmgevingVan(p_), nummers);
    }
    VulListBox();
    MyListView1->setFocus();
}

listkit::ListDescription TCompetitieTeamsForm::Beschrijving() const
{
    QStringList koppen;
    for (int k = 0; k < MyListView1->columnCount(); ++k)
        koppen << MyListView1->headerItem()->text(k);
    listkit::ListDescription d = teams::TeamLijst(DeelnemersOmgevingVan(p_), rijen_, titel_, koppen);
    d.subtitle = TeamsSeizoen(p_);
    return d;
}

bool TCompetitieTeamsForm::MaakTekstbestand()
{
    return uitvoer_->MaakTekstbestand(Beschrijving());
}

bool TCompetitieTeamsForm::MaakHTMLbestand()
{
    return uitvoer_->MaakHTMLbestand(Beschrijving());
}

bool TCompetitieTeamsForm::PrintLijst()
{
    return uitvoer_->PrintLijst(Beschrijving());
}

bool TCompetitieTeamsForm::SlaOpAlsJPG()
{
    return uitvoer_->SlaOpAlsJPG(Beschrijving());
}

bool TCompetitieTeamsForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == MyListView1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool keypad = k->modifiers() & Qt::KeypadModifier;
        if (k->key() == Qt::Key_Delete || (keypad && (k->key() == Qt::Key_Period || k->key() == Qt::Key_Comma))) {
            BitBtn5Click();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            BitBtn4Click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- The team editor ----------------------------------------------------------------------------

TCompTeamWijzigenForm::TCompTeamWijzigenForm(Programma& p, Diensten& d, int Tag, TCompetitieTeamsForm* lijst, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), lijst_(Tag == -1 ? lijst : nullptr)
{
    setObjectName(QStringLiteral("CompTeamWijzigenForm"));
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    const TeamVelden velden = BouwTeamVelden(this, rooster, logicalDpiX() / 96.0);
    Label1 = velden.naamLabel;
    Label2 = velden.bordenLabel;
    Edit1 = velden.naam;
    Edit2 = velden.borden;
    CheckBox1 = new QCheckBox(QStringLiteral("Afgevoerd:"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setLayoutDirection(Qt::RightToLeft);
    rooster->addWidget(CheckBox1, 2, 0, 1, 2, Qt::AlignLeft);
    v->addLayout(rooster);
    auto* balk = new QHBoxLayout;
    BitBtn4 = Knop(this, 4, QStyle::SP_ArrowLeft);
    BitBtn5 = Knop(this, 5, QStyle::SP_ArrowRight);
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton);
    BitBtn2->setIcon(HelpIcoon());
    BitBtn1 = Knop(this, 1, QStyle::SP_DialogSaveButton);
    BitBtn3 = Knop(this, 3, QStyle::SP_DialogCancelButton);
    BitBtn1->setDefault(true);
    for (QPushButton* k : {BitBtn4, BitBtn5, BitBtn2})
        balk->addWidget(k);
    balk->addStretch(1);
    balk->addWidget(BitBtn1);
    balk->addWidget(BitBtn3);
    v->addLayout(balk);

    LeesObjectTekst(p, teams::Hmnu, teams::Mnu, teams::Smnu, teams::WijzigenProg, this);
    team_ = Tag;
    if (lijst_) {
        const int rij = lijst_->HuidigeRij();
        team_ = rij < int(lijst_->Rijen().size()) ? lijst_->Rijen()[size_t(rij)].Teamnummer : 0;
    }
    BitBtn4->setVisible(lijst_ != nullptr);
    BitBtn5->setVisible(lijst_ != nullptr);
    LeesTeam();

    connect(BitBtn1, &QPushButton::clicked, this, &TCompTeamWijzigenForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { d_.ToonHelp(HelpBestandsnaam(HelpOnderwerp::TeamWijzigen)); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { done(bewaard_ ? Accepted : Rejected); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { Stap(-1); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { Stap(1); });
}

void TCompTeamWijzigenForm::LeesTeam()
{
    opgeslagen_ = teams::LeesTeam(DeelnemersOmgevingVan(p_), team_);
    Edit1->setText(opgeslagen_.TeamNaam);
    Edit2->setText(opgeslagen_.Teamnummer ? QString::number(opgeslagen_.AantalBorden) : QString());
    CheckBox1->setChecked(opgeslagen_.Afgevoerd);
    Edit1->setModified(false);
    Edit2->setModified(false);
    if (lijst_) {
        const int rij = lijst_->HuidigeRij();
        BitBtn4->setEnabled(rij > 0);
        BitBtn5->setEnabled(rij + 1 < int(lijst_->Rijen().size()));
    }
}

teams::TeamInvoer TCompTeamWijzigenForm::Invoer() const
{
    return {Edit1->text(), Edit1->isModified(), Edit2->text(), Edit2->isModified(), CheckBox1->isChecked()};
}

bool TCompTeamWijzigenForm::GegevensGewijzigd() const
{
    return teams::TeamGewijzigd(opgeslagen_, Invoer());
}

bool TCompTeamWijzigenForm::SlaGegevensOp()
{
    if (!GegevensGewijzigd())
        return true;
    const teams::TeamOpslag o = teams::SlaTeamOp(DeelnemersOmgevingVan(p_), team_, Invoer());
    if (!o.opgeslagen) {
        if (o.fout == teams::TeamVeld::Naam || o.fout == teams::TeamVeld::Borden) {
            QLineEdit* vak = o.fout == teams::TeamVeld::Naam ? Edit1 : Edit2;
            vak->setFocus();
            vak->selectAll();
        } else if (o.fout == teams::TeamVeld::Afgevoerd) {
            CheckBox1->setChecked(false);
        }
        return false;
    }
    bewaard_ = true;
    LeesTeam();
    return true;
}

void TCompTeamWijzigenForm::BitBtn1Click()
{
    if (!GegevensGewijzigd()) {
        done(bewaard_ ? Accepted : Rejected);
        return;
    }
    if (SlaGegevensOp())
        accept();
}

void TCompTeamWijzigenForm::Stap(int richting)
{
    if (!lijst_)
        return;
    const int rij = lijst_->HuidigeRij() + richting;
    if (rij < 0 || rij >= int(lijst_->Rijen().size()))
        return;
    if (GegevensGewijzigd()) {
        const Answer a = p_.ui.question(MessageKind::Warning,
            p_.Bericht(teams::Hmnu, teams::Mnu, teams::Smnu, teams::WijzigenProg, teams::wijzigbericht::Opslaan),
            Buttons::YesNo);
        if (a == Answer::Yes && !SlaGegevensOp())
            return;
    }
    lijst_->ZetHuidigeRij(rij);
    team_ = lijst_->Rijen()[size_t(rij)].Teamnummer;
    LeesTeam();
}

void TCompTeamWijzigenForm::reject()
{
    const SluitKeuze k = VraagOpslaan(p_.ui, GegevensGewijzigd(),
        p_.Bericht(teams::Hmnu, teams::Mnu, teams::Smnu, teams::WijzigenProg, teams::wijzigbericht::Opslaan),
        [this] { return SlaGegevensOp(); });
    if (k != SluitKeuze::Blijven)
        done(bewaard_ ? Accepted : Rejected);
}

// ---- Adding teams -------------------------------------------------------------------------------

TCompTeamtoevoegenForm::TCompTeamtoevoegenForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("CompTeamtoevoegenForm"));
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    const TeamVelden velden = BouwTeamVelden(this, rooster, logicalDpiX() / 96.0);
    Label1 = velden.naamLabel;
    Label2 = velden.bordenLabel;
    Edit1 = velden.naam;
    Edit2 = velden.borden;
    v->addLayout(rooster);
    auto* balk = new QHBoxLayout;
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton);
    BitBtn2->setIcon(HelpIcoon());
    BitBtn3 = Knop(this, 3, QStyle::SP_DialogApplyButton);
    BitBtn1 = Knop(this, 1, QStyle::SP_DialogCloseButton);
    BitBtn3->setDefault(true);
    balk->addWidget(BitBtn2);
    balk->addStretch(1);
    balk->addWidget(BitBtn3);
    balk->addWidget(BitBtn1);
    v->addLayout(balk);
    LeesObjectTekst(p, teams::Hmnu, teams::Mnu, teams::Smnu, teams::ToevoegenProg, this);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { d_.ToonHelp(HelpBestandsnaam(HelpOnderwerp::TeamToevoegen)); });
    connect(BitBtn3, &QPushButton::clicked, this, &TCompTeamtoevoegenForm::BitBtn3Click);
}

void TCompTeamtoevoegenForm::BitBtn3Click()
{
    if (teams::VoegTeamToe(DeelnemersOmgevingVan(p_), Edit1->text(), Edit2->text()) == 0)
        return;
    ++toegevoegd_;
    Edit1->clear();
    Edit1->setFocus();
}

void TCompTeamtoevoegenForm::reject()
{
    const bool ingevuld = !Edit1->text().trimmed().isEmpty();
    const SluitKeuze k = VraagOpslaan(
        p_.ui, ingevuld, p_.Bericht(teams::Hmnu, teams::Mnu, teams::Smnu, teams::ToevoegenProg, 6), [this] {
            const int voor = toegevoegd_;
            BitBtn3Click();
            return toegevoegd_ > voor;
        });
    if (k != SluitKeuze::Blijven)
        done(toegevoegd_ ? Accepted : Rejected);
}

} // namespace club

#include "moc_teamsform.cpp"
