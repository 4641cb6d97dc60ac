// The team players dialogs.
#include "teamspelersform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "deelnemersui.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/kit/rijkleuren.h"
#include "platform/utils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;

namespace {

TMyListView* TeamSpelersNamenLijst(QWidget* ouder, double schaal)
{
    auto* l = new TMyListView(ouder);
    l->setObjectName(QStringLiteral("MyListView1"));
    l->setRootIsDecorated(false);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setColumnCount(2);
    l->setHeaderLabels({QStringLiteral("Voornaam"), QStringLiteral("Naam")});
    l->setColumnWidth(0, qRound(120 * schaal));
    l->setColumnWidth(1, qRound(120 * schaal));
    l->setMinimumWidth(qRound(244 * schaal) + l->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    l->setMinimumHeight(qRound(200 * schaal));
    ZetRijKleuren(l);
    return l;
}

// A provisional member (negative number) is tinted, as everywhere in the member lists.
void VulTeamSpelers(TMyListView* l, const std::vector<teamspelers::SpelerRij>& rijen)
{
    l->clear();
    for (const teamspelers::SpelerRij& s : rijen) {
        auto* item = new QTreeWidgetItem(l, {s.Voornaam, s.Naam});
        item->setData(0, Qt::UserRole, s.LidNummer);
        if (s.LidNummer < 0)
            for (int k = 0; k < 2; ++k)
                item->setBackground(k, QColor(0xEB, 0xEB, 0xAA));
    }
}

void KiesTeamSpeler(TMyListView* l, int rij)
{
    if (QTreeWidgetItem* item = l->topLevelItem(rij)) {
        l->clearSelection();
        l->setCurrentItem(item);
        item->setSelected(true);
        l->scrollToItem(item);
    }
}

QString Seizoen(Programma& p)
{
    return p.Seizoen();
}

} // namespace

// ---- The team players list ----------------------------------------------------------------------

TCompetitieTeamSpelersForm::TCompetitieTeamSpelersForm(Programma& p, Diensten& d, int Tag, QWidget* parent,
                                                       const Selectie* selectie)
    : QDialog(parent), p_(p), om_(DeelnemersOmgevingVan(p)), d_(d), team_(Tag)
{
    if (selectie)
        om_.kern.sel = *selectie;
    setObjectName(QStringLiteral("CompetitieTeamSpelersForm"));
    const double schaal = logicalDpiX() / 96.0;
    auto* v = new QVBoxLayout(this);
    MyListView1 = TeamSpelersNamenLijst(this, schaal);
    v->addWidget(MyListView1, 1);
    auto* balk = new QHBoxLayout;
    BitBtn1 = Knop(this, 1, QStyle::SP_DialogCloseButton);
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton);
    BitBtn2->setIcon(HelpIcoon());
    BitBtn3 = Knop(this, 3, QStyle::SP_FileDialogNewFolder);
    BitBtn4 = Knop(this, 4, QStyle::SP_TrashIcon);
    BitBtn5 = Knop(this, 5, QStyle::SP_FileIcon);
    BitBtn8 = Knop(this, 8, QStyle::SP_FileLinkIcon);
    BitBtn6 = Knop(this, 6, PrintIcoon());
    BitBtn7 = Knop(this, 7, JpgIcoon());
    for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn8, BitBtn6, BitBtn7})
        balk->addWidget(k);
    balk->addStretch(1);
    v->addLayout(balk);

    uitvoer_ = std::make_unique<LijstUitvoer>(
        p, d, this, teamspelers::Hmnu, teamspelers::Mnu, teamspelers::Smnu, teamspelers::LijstProg);
    uitvoer_->Lijstweergave = MyListView1;
    LeesObjectTekst(p, teamspelers::Hmnu, teamspelers::Mnu, teamspelers::Smnu, teamspelers::LijstProg, this);
    titel_ = windowTitle();
    const QString naam = teamspelers::TeamNaam(om_, team_);
    if (!naam.isEmpty())
        titel_ += QLatin1Char(' ') + naam;
    setWindowTitle(titel_ + QLatin1Char(' ') + Seizoen(p));
    resize(std::max(qRound(300 * schaal), MyListView1->minimumWidth() + qRound(25 * schaal)), qRound(420 * schaal));
    ToonToevoegen = [this](int team) {
        TTeamSpelersToevoegenForm f(p_, d_, team, this, &om_.kern.sel);
        f.exec();
        return f.Toegevoegd();
    };

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        ToonHelp(d_, HelpOnderwerp::TeamSpelers);
        MyListView1->setFocus();
    });
    connect(BitBtn3, &QPushButton::clicked, this, &TCompetitieTeamSpelersForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TCompetitieTeamSpelersForm::BitBtn4Click);
    connect(MyListView1, &QTreeWidget::itemDoubleClicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, &TCompetitieTeamSpelersForm::MaakTekstbestand);
    connect(BitBtn8, &QPushButton::clicked, this, &TCompetitieTeamSpelersForm::MaakHTMLbestand);
    connect(BitBtn6, &QPushButton::clicked, this, &TCompetitieTeamSpelersForm::PrintLijst);
    connect(BitBtn7, &QPushButton::clicked, this, &TCompetitieTeamSpelersForm::SlaOpAlsJPG);
    VulListBox();
}

TCompetitieTeamSpelersForm::~TCompetitieTeamSpelersForm() = default;

void TCompetitieTeamSpelersForm::VulListBox()
{
    BusyCursor bezig(p_.ui);
    rijen_ = teamspelers::LeesTeamSpelers(om_, team_);
    VulTeamSpelers(MyListView1, rijen_);
    MyListView1->SetStartPos(1, 1);
    MyListView1->StartSearch();
    if (!rijen_.empty()) {
        huidig_ = std::clamp(huidig_, 0, int(rijen_.size()) - 1);
        KiesTeamSpeler(MyListView1, huidig_);
    }
    MyListView1->setFocus();
}

int TCompetitieTeamSpelersForm::HuidigeRij() const
{
    return std::max(0, GekozenPositie(MyListView1));
}

void TCompetitieTeamSpelersForm::BitBtn3Click()
{
    const int borden = teamspelers::AantalBorden(om_);
    if (borden > 0 && int(rijen_.size()) >= borden
        && p_.ui.question(MessageKind::Warning,
               p_.Bericht(teamspelers::Hmnu, teamspelers::Mnu, teamspelers::Smnu, teamspelers::LijstProg,
                   teamspelers::lijstbericht::TeamVol),
               Buttons::YesNo)
            != Answer::Yes)
        return;
    huidig_ = HuidigeRij();
    if (ToonToevoegen && ToonToevoegen(team_))
        toegevoegd_ = true;
    VulListBox();
}

void TCompetitieTeamSpelersForm::BitBtn4Click()
{
    if (rijen_.empty()) {
        p_.ui.message(MessageKind::Warning,
            p_.Bericht(teamspelers::Hmnu, teamspelers::Mnu, teamspelers::Smnu, teamspelers::LijstProg,
                teamspelers::lijstbericht::Leeg));
        return;
    }
    huidig_ = HuidigeRij();
    teamspelers::Verwijder(om_, team_, GekozenNummers(MyListView1));
    VulListBox();
}

void TCompetitieTeamSpelersForm::reject()
{
    if (toegevoegd_) {
        p_.Competitiegegevens.Gegevens[om_.kern.sel.HuidigeGroep].Sorteren = true;
        p_.TeamSpelersSorteren = true;
        d_.SorterenIntern();
        p_.TeamSpelersSorteren = false;
        toegevoegd_ = false;
    }
    QDialog::reject();
}

listkit::ListDescription TCompetitieTeamSpelersForm::Beschrijving() const
{
    QStringList koppen;
    for (int k = 0; k < MyListView1->columnCount(); ++k)
        koppen << MyListView1->headerItem()->text(k);
    listkit::ListDescription d = teamspelers::SpelersLijst(om_, rijen_, titel_, koppen);
    d.subtitle = EersteHoofdletter(Seizoen(p_));
    return d;
}

bool TCompetitieTeamSpelersForm::MaakTekstbestand()
{
    return uitvoer_->MaakTekstbestand(Beschrijving());
}

bool TCompetitieTeamSpelersForm::MaakHTMLbestand()
{
    return uitvoer_->MaakHTMLbestand(Beschrijving());
}

bool TCompetitieTeamSpelersForm::PrintLijst()
{
    return uitvoer_->PrintLijst(Beschrijving());
}

bool TCompetitieTeamSpelersForm::SlaOpAlsJPG()
{
    return uitvoer_->SlaOpAlsJPG(Beschrijving());
}

// ---- Adding players to a team -------------------------------------------------------------------

TTeamSpelersToevoegenForm::TTeamSpelersToevoegenForm(Programma& p, Diensten& d, int Tag, QWidget* parent,
                                                     const Selectie* selectie)
    : QDialog(parent), p_(p), om_(DeelnemersOmgevingVan(p)), d_(d), team_(Tag)
{
    if (selectie)
        om_.kern.sel = *selectie;
    setObjectName(QStringLiteral("TeamSpelersToevoegenForm"));
    const double schaal = logicalDpiX() / 96.0;
    auto* v = new QVBoxLayout(this);
    auto* kop = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Leden:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Soort leden:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    MyComboBox1 = new TMyComboBox(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox1->setMinimumWidth(qRound(100 * schaal));
    Label2->setBuddy(MyComboBox1);
    kop->addWidget(Label1);
    kop->addStretch(1);
    kop->addWidget(Label2);
    kop->addWidget(MyComboBox1);
    v->addLayout(kop);
    MyListView1 = TeamSpelersNamenLijst(this, schaal);
    Label1->setBuddy(MyListView1);
    v->addWidget(MyListView1, 1);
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
    LeesObjectTekst(p, teamspelers::Hmnu, teamspelers::Mnu, teamspelers::Smnu, teamspelers::ToevoegenProg, this);
    basis_ = windowTitle();
    if (MyComboBox1->count() > 0)
        MyComboBox1->setCurrentIndex(0);
    resize(MyListView1->minimumWidth() + qRound(50 * schaal), qRound(460 * schaal));

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    HelpBij(BitBtn2, d_, HelpOnderwerp::TeamSpelersToevoegen);
    connect(BitBtn3, &QPushButton::clicked, this, &TTeamSpelersToevoegenForm::BitBtn3Click);
    connect(MyComboBox1, &QComboBox::activated, this, [this] {
        huidig_ = 0;
        VulListBox();
    });
    VulListBox();
}

void TTeamSpelersToevoegenForm::VulListBox()
{
    BusyCursor bezig(p_.ui);
    // The caption is made anew from the form's own caption, so it never grows.
    setWindowTitle(basis_ + QLatin1Char(' ') + teamspelers::TeamNaam(om_, team_) + QLatin1Char(' ') + Seizoen(p_));
    rijen_ = teamspelers::LeesKandidaten(om_);
    VulTeamSpelers(MyListView1, rijen_);
    MyListView1->SetStartPos(2, 1);
    MyListView1->StartSearch();
    if (!rijen_.empty()) {
        huidig_ = std::clamp(huidig_, 0, int(rijen_.size()) - 1);
        KiesTeamSpeler(MyListView1, huidig_);
    }
    MyListView1->setFocus();
}

void TTeamSpelersToevoegenForm::BitBtn3Click()
{
    if (rijen_.empty()) {
        p_.ui.message(MessageKind::Error,
            p_.Bericht(teamspelers::Hmnu, teamspelers::Mnu, teamspelers::Smnu, teamspelers::ToevoegenProg,
                teamspelers::toevoegbericht::NietsTeKiezen));
        return;
    }
    huidig_ = std::max(0, GekozenPositie(MyListView1));
    if (p_.ui.question(MessageKind::Information,
            p_.Bericht(teamspelers::Hmnu, teamspelers::Mnu, teamspelers::Smnu, teamspelers::ToevoegenProg,
                teamspelers::toevoegbericht::Toevoegen),
            Buttons::YesNo)
        != Answer::Yes)
        return;
    if (!teamspelers::VoegToe(om_, team_, GekozenNummers(MyListView1)))
        return;
    toegevoegd_ = true;
    accept();
}

} // namespace club

#include "moc_teamspelersform.cpp"
