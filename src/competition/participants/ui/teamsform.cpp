// The competition teams dialogs.
#include "teamsform.h"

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
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/kit/rijkleuren.h"
#include "tournaments/poorten.h"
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
    QLineEdit* naam;
    QLineEdit* borden;
};

TeamVelden BouwTeamVelden(QWidget* ouder, QGridLayout* rooster, double schaal)
{
    TeamVelden v;
    QLabel* naamLabel = Label(ouder, 1, QStringLiteral("Teamnaam:"));
    QLabel* bordenLabel = Label(ouder, 2, QStringLiteral("Aantal borden:"));
    v.naam = Edit(ouder, 1);
    v.naam->setMinimumWidth(qRound(300 * schaal));
    v.borden = Edit(ouder, 2);
    v.borden->setMaximumWidth(qRound(60 * schaal));
    naamLabel->setBuddy(v.naam);
    bordenLabel->setBuddy(v.borden);
    rooster->addWidget(naamLabel, 0, 0);
    rooster->addWidget(v.naam, 0, 1);
    rooster->addWidget(bordenLabel, 1, 0);
    rooster->addWidget(v.borden, 1, 1, Qt::AlignLeft);
    return v;
}

// The table of a team dialog from the team's fields to its controls, each box limited as its field
// asks and telling a refused character at once with the dialog's own message.
std::unique_ptr<Veldbesturing<teams::TeamRij>> TeamVeldbesturing(QDialog& dialoog, Programma& p, teams::TeamDialoog soort)
{
    using teams::TeamRij;
    std::vector<Besturingsregel<TeamRij>> tabel{Bestuur<&TeamRij::TeamNaam>("Edit1"), Bestuur<&TeamRij::AantalBorden>("Edit2")};
    if (soort == teams::TeamDialoog::Wijzigen)
        tabel.push_back(Bestuur<&TeamRij::Afgevoerd>("CheckBox1"));
    auto velden = std::make_unique<Veldbesturing<TeamRij>>(dialoog, std::move(tabel));
    velden->Beperk(teams::TeamRegels(DeelnemersOmgevingVan(p), soort));
    return velden;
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
    LijstToetsen(MyListView1, VerwijderToetsen::KeypadPuntEnKomma, [this] { BitBtn5Click(); }, [this] { BitBtn4Click(); });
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
    BitBtn10 = Knop(this, 10, QStyle::SP_FileDialogListView, QStringLiteral("Toernooiteams"));
    BitBtn4->setDefault(true);
    for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn9, BitBtn7, BitBtn8, BitBtn10})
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
        ToonHelp(d_, HelpOnderwerp::TeamLijst);
        MyListView1->setFocus();
    });
    connect(BitBtn3, &QPushButton::clicked, this, &TCompetitieTeamsForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TCompetitieTeamsForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TCompetitieTeamsForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TCompetitieTeamsForm::MaakTekstbestand);
    connect(BitBtn9, &QPushButton::clicked, this, &TCompetitieTeamsForm::MaakHTMLbestand);
    connect(BitBtn7, &QPushButton::clicked, this, &TCompetitieTeamsForm::PrintLijst);
    connect(BitBtn8, &QPushButton::clicked, this, &TCompetitieTeamsForm::SlaOpAlsJPG);
    // The teams entered in this season as tournament teams are listed by the tournaments.
    BitBtn10->setEnabled(Heeft(d_, toernooien::TeamsLijst));
    connect(BitBtn10, &QPushButton::clicked, this, [this] {
        Open(d_, toernooien::TeamsLijst, this);
        VulListBox();
    });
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
    return std::max(0, GekozenPositie(MyListView1));
}

void TCompetitieTeamsForm::ZetHuidigeRij(int rij)
{
    huidig_ = rij;
    KiesRij(MyListView1, rij);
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
    const std::vector<int> nummers = GekozenNummers(MyListView1);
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

// ---- The team editor ----------------------------------------------------------------------------

TCompTeamWijzigenForm::TCompTeamWijzigenForm(Programma& p, Diensten& d, int Tag, TCompetitieTeamsForm* lijst, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), lijst_(Tag == -1 ? lijst : nullptr)
{
    setObjectName(QStringLiteral("CompTeamWijzigenForm"));
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    const TeamVelden velden = BouwTeamVelden(this, rooster, logicalDpiX() / 96.0);
    NaamVak = velden.naam;
    BordenVak = velden.borden;
    AfgevoerdVink = new QCheckBox(QStringLiteral("Afgevoerd:"), this);
    AfgevoerdVink->setObjectName(QStringLiteral("CheckBox1"));
    AfgevoerdVink->setLayoutDirection(Qt::RightToLeft);
    rooster->addWidget(AfgevoerdVink, 2, 0, 1, 2, Qt::AlignLeft);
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

    LeesObjectTekst(p, teams::Hmnu, teams::Mnu, teams::Smnu, teams::WijzigenProg, this);
    velden_ = TeamVeldbesturing(*this, p_, teams::TeamDialoog::Wijzigen);
    team_ = Tag;
    if (lijst_) {
        const int rij = lijst_->HuidigeRij();
        team_ = rij < int(lijst_->Rijen().size()) ? lijst_->Rijen()[size_t(rij)].Teamnummer : 0;
    }
    VorigeKnop->setVisible(lijst_ != nullptr);
    VolgendeKnop->setVisible(lijst_ != nullptr);
    LeesTeam();

    connect(slaOp, &QPushButton::clicked, this, &TCompTeamWijzigenForm::SlaOpEnSluit);
    HelpBij(help, d_, HelpOnderwerp::TeamWijzigen);
    connect(sluit, &QPushButton::clicked, this, &TCompTeamWijzigenForm::reject);
    connect(VorigeKnop, &QPushButton::clicked, this, [this] { Stap(-1); });
    connect(VolgendeKnop, &QPushButton::clicked, this, [this] { Stap(1); });
}

void TCompTeamWijzigenForm::LeesTeam()
{
    opgeslagen_ = teams::LeesTeam(DeelnemersOmgevingVan(p_), team_);
    teams::TeamInvoer in = teams::TeamInvoerVan(opgeslagen_);
    if (!opgeslagen_.Teamnummer)
        in.Tekst<&teams::TeamRij::AantalBorden>() = {};
    velden_->Toon(in);
    if (lijst_) {
        const int rij = lijst_->HuidigeRij();
        VorigeKnop->setEnabled(rij > 0);
        VolgendeKnop->setEnabled(rij + 1 < int(lijst_->Rijen().size()));
    }
}

teams::TeamInvoer TCompTeamWijzigenForm::Invoer() const
{
    teams::TeamInvoer in = teams::TeamInvoerVan(opgeslagen_);
    velden_->Lees(in);
    return in;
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
            QLineEdit* vak = o.fout == teams::TeamVeld::Naam ? velden_->Vak<&teams::TeamRij::TeamNaam>()
                                                              : velden_->Vak<&teams::TeamRij::AantalBorden>();
            vak->setFocus();
            vak->selectAll();
        } else if (o.fout == teams::TeamVeld::Afgevoerd) {
            AfgevoerdVink->setChecked(false);
        }
        return false;
    }
    bewaard_ = true;
    LeesTeam();
    return true;
}

void TCompTeamWijzigenForm::SlaOpEnSluit()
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
    // Another team leaves the one shown: asked as closing is.
    if (VraagOpslaan(p_.ui, GegevensGewijzigd(),
                     p_.Bericht(teams::Hmnu, teams::Mnu, teams::Smnu, teams::WijzigenProg, teams::wijzigbericht::Opslaan),
                     [this] { return SlaGegevensOp(); })
        == SluitKeuze::Blijven)
        return;
    lijst_->ZetHuidigeRij(rij);
    team_ = lijst_->Rijen()[size_t(rij)].Teamnummer;
    LeesTeam();
}

void TCompTeamWijzigenForm::reject()
{
    // A team saved while stepping ends the editor as having saved, also on No.
    SluitMetVraag(*this, p_.ui, GegevensGewijzigd(),
                  p_.Bericht(teams::Hmnu, teams::Mnu, teams::Smnu, teams::WijzigenProg, teams::wijzigbericht::Opslaan),
                  [this] { return SlaGegevensOp(); }, [this](SluitKeuze) { return bewaard_ ? Accepted : Rejected; });
}

// ---- Adding teams -------------------------------------------------------------------------------

TCompTeamtoevoegenForm::TCompTeamtoevoegenForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("CompTeamtoevoegenForm"));
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    const TeamVelden velden = BouwTeamVelden(this, rooster, logicalDpiX() / 96.0);
    NaamVak = velden.naam;
    BordenVak = velden.borden;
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
    LeesObjectTekst(p, teams::Hmnu, teams::Mnu, teams::Smnu, teams::ToevoegenProg, this);
    velden_ = TeamVeldbesturing(*this, p_, teams::TeamDialoog::Toevoegen);
    connect(sluit, &QPushButton::clicked, this, &QDialog::reject);
    HelpBij(help, d_, HelpOnderwerp::TeamToevoegen);
    connect(voegToe, &QPushButton::clicked, this, &TCompTeamtoevoegenForm::VoegToe);
}

teams::TeamInvoer TCompTeamtoevoegenForm::Invoer() const
{
    teams::TeamInvoer in = teams::TeamInvoerVan(teams::TeamRij{});
    velden_->Lees(in);
    return in;
}

void TCompTeamtoevoegenForm::VoegToe()
{
    if (teams::VoegTeamToe(DeelnemersOmgevingVan(p_), Invoer()) == 0)
        return;
    ++toegevoegd_;
    QLineEdit* naam = velden_->Vak<&teams::TeamRij::TeamNaam>();
    naam->clear();
    naam->setFocus();
}

void TCompTeamtoevoegenForm::reject()
{
    const bool ingevuld = !Invoer().Tekst<&teams::TeamRij::TeamNaam>().tekst.trimmed().isEmpty();
    SluitMetVraag(
        *this, p_.ui, ingevuld, p_.Bericht(teams::Hmnu, teams::Mnu, teams::Smnu, teams::ToevoegenProg, 6),
        [this] {
            const int voor = toegevoegd_;
            VoegToe();
            return toegevoegd_ > voor;
        },
        [this](SluitKeuze) { return toegevoegd_ ? Accepted : Rejected; });
}

} // namespace club

#include "moc_teamsform.cpp"
