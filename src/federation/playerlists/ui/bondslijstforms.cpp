// The federation players' list dialogs.
#include "bondslijstforms.h"

#include "app/lists/lijstomgeving.h"
#include "app/listkit/filenames.h"
#include "app/listkit/listwriters.h"
#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/kit/navigatietoetsen.h"
#include "app/ui/kit/schaal.h"
#include "federation/poorten.h"
#include "tekst/federationplayerlists.h"
#include "tekst/results.h"
#include "tekst/listwords.h"
#include "tekst/roundlists.h"
#include "platform/userinterface.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace club {

using namespace bondslijsten;

namespace bondslijsttekst {

using Teksten = TBondsLijstForm::Teksten;

// The lists of members.
Teksten Register()
{
    namespace t = tekst::ExtSpelerWijzigen;
    return {t::plaats, t::Leeg, t::Blad, t::Datum, t::Team, {}};
}
Teksten Ranglijst()
{
    namespace t = tekst::ExtSpelersRanglijst;
    return {t::plaats, t::Leeg, t::Blad, t::Datum, t::Team, t::EigenTeam};
}
Teksten PerTeam()
{
    namespace t = tekst::ExtSpelersRanglijstPerTeam;
    return {t::plaats, t::Leeg, t::Blad, t::Datum, t::Team, {}};
}
Teksten TeamOverzicht()
{
    namespace t = tekst::BondsTeamOverzicht;
    return {t::plaats, t::Leeg, t::Blad, t::Datum, t::Team, {}};
}
// The lists of boards.
Teksten Afgebroken()
{
    namespace t = tekst::ExternAfgebroken;
    return {t::plaats, t::Leeg, t::Blad, t::Datum, t::Team, {}};
}
Teksten GeenUitslag()
{
    namespace t = tekst::ExternGeenUitslag;
    return {t::plaats, t::Leeg, t::Blad, t::Datum, t::Team, {}};
}
Teksten Borduitslagen()
{
    namespace t = tekst::BordUitslagenlijst;
    return {t::plaats, t::Leeg, t::Blad, t::Datum, t::Team, {}};
}
Teksten RondeOverzicht()
{
    namespace t = tekst::ExterneRondegegevens;
    return {t::plaats, t::GeenLidGekozen, t::Blad, t::Datum, t::Team, {}};
}

} // namespace bondslijsttekst

TBondsLijstForm::TBondsLijstForm(Programma& p, Diensten& d, const Teksten& teksten, bool metHtml, bool metWijzig, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), teksten_(teksten)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    auto* v = kolom_ = new QVBoxLayout(this);
    auto* balk = new QHBoxLayout;
    sluitKnop = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton);
    helpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    int nr = 3;
    if (metWijzig)
        Wijzig = benoemd::Knop(this, nr++, QStyle::SP_FileDialogContentsView);
    Tekst = benoemd::Knop(this, nr++, QStyle::SP_FileIcon);
    if (metHtml)
        Html = benoemd::Knop(this, nr++, QStyle::SP_FileLinkIcon);
    Print = benoemd::Knop(this, nr++, PrintIcoon());
    Jpg = benoemd::Knop(this, nr++, JpgIcoon());
    for (QPushButton* k : {sluitKnop, helpKnop, Wijzig, Tekst, Html, Print, Jpg})
        if (k)
            balk->addWidget(k);
    balk->addStretch(1);
    v->addLayout(balk);
    lijstweergave = benoemd::VasteLijst(this);
    v->addWidget(lijstweergave, 1);

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, teksten_.geenRij);
    uitvoer_->Lijstweergave = lijstweergave;

    connect(sluitKnop, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpKnop, &QPushButton::clicked, this, [this] { ToonHelp(d_, HelpPagina()); });
    connect(Tekst, &QPushButton::clicked, this, [this] { MaakTekstbestand(); });
    if (Html)
        connect(Html, &QPushButton::clicked, this, [this] { MaakHTMLbestand(); });
    connect(Print, &QPushButton::clicked, this, [this] { PrintLijst(); });
    connect(Jpg, &QPushButton::clicked, this, [this] { SlaOpAlsJPG(); });
    lijstweergave->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lijstweergave, &QWidget::customContextMenuRequested, this, [this](const QPoint& plek) {
        QTreeWidgetItem* item = lijstweergave->itemAt(plek);
        ToonGegevens(item ? lijstweergave->indexOfTopLevelItem(item) : GekozenPositie(lijstweergave));
    });
    if (Wijzig) {
        Wijzig->setEnabled(false);
        connect(Wijzig, &QPushButton::clicked, this, &TBondsLijstForm::WijzigHuidig);
        connect(lijstweergave, &QTreeWidget::itemDoubleClicked, this, [this] {
            if (Wijzig->isEnabled())
                WijzigHuidig();
        });
    }
}

TBondsLijstForm::~TBondsLijstForm() = default;

void TBondsLijstForm::ZetWijzigLid(std::function<bool(Lidnummer)> wijzig)
{
    wijzigLid_ = std::move(wijzig);
    if (Wijzig)
        Wijzig->setEnabled(bool(wijzigLid_));
}

bool TBondsLijstForm::ToonGegevens(int rij)
{
    const int lid = rij >= 0 ? LidVanRij(rij) : 0;
    if (lid == 0 || !toonGegevens_)
        return false;
    lijstweergave->StartSearch();
    lijstweergave->setCurrentItem(lijstweergave->topLevelItem(rij));
    toonGegevens_(Lidnummer{lid});
    return true;
}

void TBondsLijstForm::WijzigHuidig()
{
    const int positie = GekozenPositie(lijstweergave);
    if (positie < 0) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(teksten_.geenRij));
        return;
    }
    const int lid = LidVanRij(positie);
    if (lid == 0 || !wijzigLid_)
        return;
    if (!wijzigLid_(Lidnummer{lid}))
        return;
    // A stored change ranks the federation players again before the list shows them.
    if (Heeft(d_, bond::ExterneSpelersSorteren))
        Open(d_, bond::ExterneSpelersSorteren, this, GeenArgument{});
    Vul();
    if (positie < lijstweergave->topLevelItemCount())
        lijstweergave->setCurrentItem(lijstweergave->topLevelItem(positie));
}

LijstKop TBondsLijstForm::Kop() const
{
    LijstKop k;
    k.titel = basistitel_;
    k.subtitel = p_.Seizoen();
    const tekst::Plaats& plaats = teksten_.plaats;
    const int taal = p_.sel.HuidigeTaal;
    k.koppen = Stukken(p_.teksten.Lees(taal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), soorttekst::MyListView, 1).Tekst);
    if (teksten_.eigenTeam)
        k.eigenTeamLabel = p_.Bericht(*teksten_.eigenTeam);
    k.teamWoord = p_.Bericht(teksten_.team);
    k.BreedteVoornaam = breedtes_.BreedteVoornaam;
    k.BreedteNaam = breedtes_.BreedteNaam;
    k.basisnaam = listkit::fileNameWord(p_.teksten.LeesLijstTekst(taal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), 1));
    if (k.basisnaam.isEmpty())
        k.basisnaam = listkit::fileNameWord(basistitel_);
    k.labels = {p_.Bericht(teksten_.blad), p_.Bericht(teksten_.datum), k.teamWoord};
    return k;
}

void TBondsLijstForm::Vul()
{
    {
        const BusyCursor wacht(p_.ui);
        if (basistitel_.isEmpty()) {
            LeesObjectTekst(p_, teksten_.plaats, this);
            basistitel_ = windowTitle();
        }
        const QScreen* scherm = screen();
        breedtes_ = BepaalNaamExtlengte(LijstOmgeving::Van(p_), scherm ? scherm->size().width() : 1024);
        LeesRijen();
        const listkit::ListDescription d = Beschrijving();
        setWindowTitle(d.title + QLatin1Char(' ') + p_.Seizoen());
        lijstweergave->clear();
        int breedte = ToonRijen(lijstweergave, d);
        for (int i = 0; i < lijstweergave->topLevelItemCount(); ++i)
            lijstweergave->topLevelItem(i)->setData(0, Qt::UserRole, LidVanRij(i));
        // The dialog as wide as its columns, as far as the screen allows.
        breedte += lijstweergave->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 + 25;
        if (scherm)
            breedte = std::min(breedte, scherm->availableGeometry().width());
        setMinimumWidth(breedte);
    }
    lijstweergave->StartSearch();
    if (lijstweergave->topLevelItemCount() > 0)
        lijstweergave->setCurrentItem(lijstweergave->topLevelItem(0));
    lijstweergave->setFocus();
}

bool TBondsLijstForm::MaakTekstbestand()
{
    return uitvoer_->MaakTekstbestand(Beschrijving());
}

bool TBondsLijstForm::MaakHTMLbestand()
{
    return uitvoer_->MaakHTMLbestand(Beschrijving());
}

bool TBondsLijstForm::PrintLijst()
{
    return uitvoer_->PrintLijst(Beschrijving());
}

bool TBondsLijstForm::SlaOpAlsJPG()
{
    return uitvoer_->SlaOpAlsJPG(Beschrijving());
}

// ---- Lists of members ---------------------------------------------------------------------------

void TBondsSpelersForm::LeesRijen()
{
    rijen_ = Kies(SeizoensSpelers(Omgeving::Van(p_)));
}

int TBondsSpelersForm::LidVanRij(int rij) const
{
    return rij >= 0 && size_t(rij) < rijen_.size() ? rijen_[size_t(rij)].Lidnummer : 0;
}

TExtSpelerWijzigenForm::TExtSpelerWijzigenForm(Programma& p, Diensten& d, QWidget* parent)
    : TBondsSpelersForm(p, d, bondslijsttekst::Register(), true, true, parent)
{
    setWindowTitle(QStringLiteral("Bondspelers"));
    Toevoegen = benoemd::Knop(this, 8, QStyle::SP_FileDialogNewFolder);
    Toevoegen->setEnabled(false);
    static_cast<QHBoxLayout*>(kolom_->itemAt(0)->layout())->insertWidget(3, Toevoegen);
    connect(Toevoegen, &QPushButton::clicked, this, [this] { VoegToe(); });
    Vul();
}

void TExtSpelerWijzigenForm::ZetToevoegen(std::function<bool(Lidnummer)> wijzig, std::function<bool(const std::vector<int>&, Lidnummer)> zelfde)
{
    teamsVan_ = std::move(wijzig);
    zelfde_ = std::move(zelfde);
    Toevoegen->setEnabled(teamsVan_ && zelfde_);
}

bool TExtSpelerWijzigenForm::VoegToe()
{
    if (!teamsVan_ || !zelfde_)
        return false;
    if (ToeTeVoegen(SeizoensSpelers(Omgeving::Van(p_), true)).empty()) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::ExtSpelerWijzigen::NiemandZonderTeams));
        return false;
    }
    TBondspelersToevoegenForm f(p_, d_, teamsVan_, zelfde_, this);
    f.exec();
    if (!f.Toegevoegd())
        return false;
    // New federation players are ranked at once, so that no way of closing the register skips it.
    if (Heeft(d_, bond::ExterneSpelersSorteren))
        Open(d_, bond::ExterneSpelersSorteren, this, GeenArgument{});
    Vul();
    return true;
}

TBondspelersToevoegenForm::TBondspelersToevoegenForm(Programma& p, Diensten& d, std::function<bool(Lidnummer)> teamsVan,
                                                     std::function<bool(const std::vector<int>&, Lidnummer)> zelfde, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), teamsVan_(std::move(teamsVan)), zelfde_(std::move(zelfde))
{
    setWindowTitle(QStringLiteral("Bondspelers toevoegen"));
    auto* v = new QVBoxLayout(this);
    auto* balk = new QHBoxLayout;
    sluitKnop = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton);
    helpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton);
    voegToeKnop = benoemd::Knop(this, 3, QStyle::SP_DialogSaveButton);
    for (QPushButton* k : {sluitKnop, helpKnop, voegToeKnop})
        balk->addWidget(k);
    balk->addStretch(1);
    v->addLayout(balk);
    lijstweergave = benoemd::VasteLijst(this);
    lijstweergave->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lijstweergave->ZoekOpNaam(2, 1);
    v->addWidget(lijstweergave, 1);
    connect(sluitKnop, &QPushButton::clicked, this, [this] { toegevoegd_ ? accept() : reject(); });
    connect(helpKnop, &QPushButton::clicked, this, [this] { ToonHelp(d_, HelpOnderwerp::BondsSpelers); });
    connect(voegToeKnop, &QPushButton::clicked, this, [this] { VoegToe(); });
    connect(lijstweergave, &QTreeWidget::itemDoubleClicked, this, [this] { VoegToe(); });
    LeesObjectTekst(p, tekst::BondspelersToevoegen::plaats, this);
    Vul();
}

void TBondspelersToevoegenForm::Vul()
{
    rijen_ = ToeTeVoegen(SeizoensSpelers(Omgeving::Van(p_), true));
    lijstweergave->clear();
    lijstweergave->setColumnCount(5);
    constexpr tekst::Plaats plaats = tekst::BondspelersToevoegen::plaats;
    const QStringList koppen =
        Stukken(p_.teksten.Lees(p_.sel.HuidigeTaal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), soorttekst::MyListView, 1).Tekst);
    lijstweergave->setHeaderLabels(koppen.size() >= 5 ? koppen.mid(0, 5)
                                                    : QStringList{QStringLiteral("Voornaam"), QStringLiteral("Naam"), QStringLiteral("Adres"),
                                                                  QStringLiteral("Plaats"), QStringLiteral("Bondsnr")});
    for (const bond::BondsSpelerRij& r : rijen_) {
        auto* item = new QTreeWidgetItem(lijstweergave);
        item->setText(0, r.Voorvoegsel.isEmpty() ? r.Voornaam : r.Voornaam + QLatin1Char(' ') + r.Voorvoegsel);
        item->setText(1, r.Naam.left(16));
        item->setText(2, r.Adres);
        item->setText(3, r.Plaats);
        item->setText(4, r.Bondsnummer);
    }
    for (int k = 0; k < 5; ++k)
        lijstweergave->resizeColumnToContents(k);
    if (!rijen_.empty())
        lijstweergave->setCurrentItem(lijstweergave->topLevelItem(0));
}

bool TBondspelersToevoegenForm::VoegToe()
{
    if (rijen_.empty()) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::BondspelersToevoegen::NiemandToeTeVoegen));
        return false;
    }
    std::vector<int> gekozen;
    for (int i = 0; i < lijstweergave->topLevelItemCount(); ++i)
        if (lijstweergave->topLevelItem(i)->isSelected())
            gekozen.push_back(rijen_[size_t(i)].Lidnummer);
    if (gekozen.empty() && lijstweergave->currentItem())
        gekozen.push_back(rijen_[size_t(lijstweergave->indexOfTopLevelItem(lijstweergave->currentItem()))].Lidnummer);
    if (gekozen.empty())
        return false;
    Answer antwoord = Answer::No;
    if (gekozen.size() > 1) {
        antwoord = p_.ui.question(MessageKind::Information, p_.Bericht(tekst::BondspelersToevoegen::VraagZelfdeTeams), Buttons::YesNoCancel);
        if (antwoord == Answer::Cancel)
            return false;
    }
    bool toegevoegd = false;
    size_t volgende = 0;
    if (antwoord == Answer::Yes) {
        // The others get the teams the first was stored with, as stored, not as typed.
        volgende = 1;
        if (teamsVan_(Lidnummer{gekozen[0]})) {
            toegevoegd = true;
            if (zelfde_(std::vector<int>(gekozen.begin() + 1, gekozen.end()), Lidnummer{gekozen[0]}))
                volgende = gekozen.size();
        }
    }
    for (size_t i = volgende; i < gekozen.size(); ++i)
        if (teamsVan_(Lidnummer{gekozen[i]}))
            toegevoegd = true;
    if (toegevoegd) {
        toegevoegd_ = true;
        Vul();
    }
    lijstweergave->setFocus();
    return toegevoegd;
}

std::vector<bond::BondsSpelerRij> TExtSpelerWijzigenForm::Kies(const std::vector<bond::BondsSpelerRij>& alle) const
{
    return RegisterSpelers(alle, p_.Jaargegevens);
}

listkit::ListDescription TExtSpelerWijzigenForm::Beschrijving() const
{
    return RegisterLijst(rijen_, Kop());
}

TExtSpelersRanglijstForm::TExtSpelersRanglijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TBondsSpelersForm(p, d, bondslijsttekst::Ranglijst(), true, true, parent)
{
    setWindowTitle(QStringLiteral("Ranglijst externe spelers"));
    Vul();
}

std::vector<bond::BondsSpelerRij> TExtSpelersRanglijstForm::Kies(const std::vector<bond::BondsSpelerRij>& alle) const
{
    return RanglijstSpelers(alle, p_.Jaargegevens);
}

listkit::ListDescription TExtSpelersRanglijstForm::Beschrijving() const
{
    return Ranglijst(rijen_, p_.Jaargegevens, p_.Formaatinstellingen, Kop());
}

TExtSpelersRanglijstPerTeamForm::TExtSpelersRanglijstPerTeamForm(Programma& p, Diensten& d, QWidget* parent)
    : TBondsSpelersForm(p, d, bondslijsttekst::PerTeam(), false, true, parent)
{
    setWindowTitle(QStringLiteral("Ranglijst externe spelers per team"));
    Vul();
}

std::vector<bond::BondsSpelerRij> TExtSpelersRanglijstPerTeamForm::Kies(const std::vector<bond::BondsSpelerRij>& alle) const
{
    return PerTeamSpelers(alle, p_.Jaargegevens);
}

listkit::ListDescription TExtSpelersRanglijstPerTeamForm::Beschrijving() const
{
    return RanglijstPerTeam(rijen_, p_.Jaargegevens, p_.Formaatinstellingen, Kop());
}

TTeamOverzichtForm::TTeamOverzichtForm(Programma& p, Diensten& d, QWidget* parent)
    : TBondsSpelersForm(p, d, bondslijsttekst::TeamOverzicht(), true, true, parent)
{
    setWindowTitle(QStringLiteral("Teamoverzicht spelers"));
    Vul();
}

void TTeamOverzichtForm::LeesRijen()
{
    TBondsSpelersForm::LeesRijen();
    partijen_ = PartijenPerTeam(Omgeving::Van(p_));
}

std::vector<bond::BondsSpelerRij> TTeamOverzichtForm::Kies(const std::vector<bond::BondsSpelerRij>& alle) const
{
    return PerTeamSpelers(alle, p_.Jaargegevens);
}

listkit::ListDescription TTeamOverzichtForm::Beschrijving() const
{
    return TeamOverzicht(rijen_, partijen_, p_.Jaargegevens, Kop());
}

// ---- Boards ---------------------------------------------------------------------------------------

TBordLijstForm::TBordLijstForm(Programma& p, Diensten& d, bond::BordKeuze keuze, QWidget* parent)
    : TBondsLijstForm(p, d, keuze == bond::BordKeuze::Afgebroken ? bondslijsttekst::Afgebroken() : bondslijsttekst::GeenUitslag(), false,
                      false, parent),
      keuze_(keuze)
{
}

void TBordLijstForm::LeesRijen()
{
    rijen_ = BordRijen(Omgeving::Van(p_), keuze_);
}

int TBordLijstForm::LidVanRij(int rij) const
{
    return rij >= 0 && size_t(rij) < rijen_.size() && rijen_[size_t(rij)].lidGevonden ? rijen_[size_t(rij)].uitslag.LidNummer : 0;
}

listkit::ListDescription TBordLijstForm::Beschrijving() const
{
    // The list's own adjourned-result word, the no-result word of the shared pool.
    return BordLijst(rijen_, p_.Bericht(keuze_ == bond::BordKeuze::Afgebroken ? tekst::ExternAfgebroken::Afgebroken : tekst::Woorden::GeenUitslag),
                     Kop());
}

// ---- The board results of a match ----------------------------------------------------------------

TBordUitslagenlijstForm::TBordUitslagenlijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TBondsLijstForm(p, d, bondslijsttekst::Borduitslagen(), true, false, parent)
{
    setWindowTitle(QStringLiteral("Borduitslagen"));
    auto* balk = new QHBoxLayout;
    auto* labelTeam = new QLabel(QStringLiteral("Team:"), this);
    labelTeam->setObjectName(QStringLiteral("Label1"));
    auto* labelRonde = new QLabel(QStringLiteral("Ronde:"), this);
    labelRonde->setObjectName(QStringLiteral("Label2"));
    VorigTeam = benoemd::Knop(this, 7, QStyle::SP_ArrowLeft);
    VolgendTeam = benoemd::Knop(this, 8, QStyle::SP_ArrowRight);
    VorigeRonde = benoemd::Knop(this, 9, QStyle::SP_ArrowLeft);
    VolgendeRonde = benoemd::Knop(this, 10, QStyle::SP_ArrowRight);
    teamKeuze = new TMyComboBox(this);
    teamKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    rondeKeuze = new TMyComboBox(this);
    rondeKeuze->setObjectName(QStringLiteral("MyComboBox2"));
    balk->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{labelTeam, VorigTeam, teamKeuze, VolgendTeam, labelRonde, VorigeRonde, rondeKeuze,
                                                      VolgendeRonde})
        balk->addWidget(w);
    kolom_->insertLayout(1, balk);
    lijstweergave->installEventFilter(this);
    connect(VorigTeam, &QPushButton::clicked, this, [this] { KiesTeam(team_ - 1); });
    connect(VolgendTeam, &QPushButton::clicked, this, [this] { KiesTeam(team_ + 1); });
    connect(VorigeRonde, &QPushButton::clicked, this, [this] { KiesRonde(ronde_ - 1); });
    connect(VolgendeRonde, &QPushButton::clicked, this, [this] { KiesRonde(ronde_ + 1); });
    connect(teamKeuze, &QComboBox::activated, this, [this](int i) {
        if (!bezig_)
            KiesTeam(i + 1);
    });
    connect(rondeKeuze, &QComboBox::activated, this, [this](int i) {
        if (!bezig_)
            KiesRonde(i + 1);
    });
    // The team the season last showed, at its last round with board results.
    team_ = TClubTeamGeg::IsTeam(p.sel.HuidigTeam, p.Jaargegevens.AantalTeams) ? p.sel.HuidigTeam : 1;
    ronde_ = LaatsteRonde();
    Vul();
}

int TBordUitslagenlijstForm::LaatsteRonde() const
{
    if (!TClubTeamGeg::IsTeam(team_, p_.Jaargegevens.AantalTeams))
        return 1;
    return std::max(1, p_.ClubTeamGegevens.Gegevens[team_].LaatstIngevoerdeBordRonde);
}

int TBordUitslagenlijstForm::Borden() const
{
    const int poule = p_.ClubTeamGegevens.PouleVanTeam(team_, p_.Jaargegevens.AantalTeams);
    return poule >= 1 && p_.Poulegegevens.Gegevens.inRange(poule) ? p_.Poulegegevens.Gegevens[poule].AantalBordenPerTeam : 0;
}

void TBordUitslagenlijstForm::KiesTeam(int team)
{
    if (team < 1 || team > std::max(1, p_.Jaargegevens.AantalTeams) || team == team_) {
        lijstweergave->setFocus();
        return;
    }
    team_ = team;
    ronde_ = LaatsteRonde();
    Vul();
}

void TBordUitslagenlijstForm::KiesRonde(int ronde)
{
    if (ronde < 1 || ronde > LaatsteRonde() || ronde == ronde_) {
        lijstweergave->setFocus();
        return;
    }
    ronde_ = ronde;
    Vul();
}

void TBordUitslagenlijstForm::VulKeuzes()
{
    bezig_ = true;
    teamKeuze->clear();
    for (int t = 1; t <= std::max(1, p_.Jaargegevens.AantalTeams); ++t)
        teamKeuze->addItem(QString::number(t));
    teamKeuze->setCurrentIndex(team_ - 1);
    rondeKeuze->clear();
    for (int r = 1; r <= LaatsteRonde(); ++r)
        rondeKeuze->addItem(QString::number(r));
    rondeKeuze->setCurrentIndex(std::max(0, ronde_ - 1));
    bezig_ = false;
}

void TBordUitslagenlijstForm::LeesRijen()
{
    VulKeuzes();
    rijen_ = TeamBorden(Omgeving::Van(p_), team_, ronde_);
}

int TBordUitslagenlijstForm::LidVanRij(int rij) const
{
    return rij >= 0 && size_t(rij) < rijen_.size() && rijen_[size_t(rij)].lidGevonden ? rijen_[size_t(rij)].uitslag.LidNummer : 0;
}

listkit::ListDescription TBordUitslagenlijstForm::Beschrijving() const
{
    LijstKop kop = Kop();
    // Team and round in the title: the list's word for team, the shared pool's for round.
    kop.titel = basistitel_ + QLatin1Char(' ') + kop.teamWoord + QLatin1Char(' ') + QString::number(team_) + QLatin1Char(' ')
        + p_.Bericht(tekst::Woorden::Ronde) + QLatin1Char(' ') + QString::number(ronde_);
    kop.basisnaam = bondslijsten::BordBestandsnaam(team_, ronde_);
    const BordTeksten teksten = BordUitslagTeksten(p_.Jaargegevens, p_.SoortApplicatie == TProgramma::Dammen,
                                                   p_.Bericht(tekst::Woorden::HalfHalf), p_.Bericht(tekst::BordUitslagenlijst::Afgebroken),
                                                   p_.Formaatinstellingen);
    return BordUitslagenLijst(rijen_, Borden(), teksten, p_.Jaargegevens.RatingExtern, kop);
}

bool TBordUitslagenlijstForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == lijstweergave && e->type() == QEvent::KeyPress) {
        switch (NavigatieStap(static_cast<QKeyEvent*>(e))) {
        case Stap::VorigeCompetitie: KiesTeam(team_ - 1); return true;
        case Stap::VolgendeCompetitie: KiesTeam(team_ + 1); return true;
        case Stap::Terug: KiesRonde(ronde_ - 1); return true;
        case Stap::Verder: KiesRonde(ronde_ + 1); return true;
        default: break;
        }
    }
    return TBondsLijstForm::eventFilter(o, e);
}

TExternAfgebrokenForm::TExternAfgebrokenForm(Programma& p, Diensten& d, QWidget* parent)
    : TBordLijstForm(p, d, bond::BordKeuze::Afgebroken, parent)
{
    setWindowTitle(QStringLiteral("Afgebroken externe partijen"));
    Vul();
}

TExternGeenUitslagForm::TExternGeenUitslagForm(Programma& p, Diensten& d, QWidget* parent)
    : TBordLijstForm(p, d, bond::BordKeuze::GeenUitslag, parent)
{
    setWindowTitle(QStringLiteral("Externe partijen zonder uitslag"));
    Vul();
}

// ---- The round overview of a player --------------------------------------------------------------

namespace rondetekst = tekst::ExterneRondegegevens;

TExterneRondegegevensForm::TExterneRondegegevensForm(Programma& p, Diensten& d, QWidget* parent)
    : TBondsLijstForm(p, d, bondslijsttekst::RondeOverzicht(), false, false, parent)
{
    setWindowTitle(QStringLiteral("Rondegegevens externe spelers"));
    Leden = benoemd::VasteLijst(this);
    Leden->setObjectName(QStringLiteral("MyListView2"));
    // The members on the left, the boards on the right, each under its label.
    kolom_->removeWidget(lijstweergave);
    auto* naast = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(benoemd::Label(this, 1, QStringLiteral("Leden:"), Leden));
    links->addWidget(Leden, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(benoemd::Label(this, 2, QStringLiteral("Rondegegevens:"), lijstweergave));
    rechts->addWidget(lijstweergave, 1);
    naast->setSpacing(0);
    naast->addLayout(links);
    naast->addSpacing(Schaal(*this)(23));
    naast->addLayout(rechts, 1);
    kolom_->addLayout(naast, 1);
    leden_ = RondeSpelers(SeizoensSpelers(Omgeving::Van(p), true), p.Jaargegevens);
    Leden->setColumnCount(2);
    Leden->setHeaderLabels({p.Bericht(rondetekst::Voornaam), p.Bericht(rondetekst::Naam)});
    for (const bond::BondsSpelerRij& r : leden_) {
        auto* item = new QTreeWidgetItem(Leden);
        item->setText(0, r.Voorvoegsel.isEmpty() ? r.Voornaam : r.Voornaam + QLatin1Char(' ') + r.Voorvoegsel);
        item->setText(1, r.Naam);
    }
    Leden->resizeColumnToContents(0);
    Leden->resizeColumnToContents(1);
    Leden->setMinimumWidth(Leden->columnWidth(0) + Leden->columnWidth(1) + Leden->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    Leden->ZoekOpNaam(2, 1);
    gekozen_ = leden_.empty() ? -1 : 0;
    connect(Leden, &TMyListView::Gekozen, this, [this] {
        const int rij = Leden->indexOfTopLevelItem(Leden->currentItem());
        if (rij != gekozen_)
            KiesLid(rij);
    });
    Vul();
    Maat();
    if (gekozen_ >= 0)
        Leden->setCurrentItem(Leden->topLevelItem(gekozen_));
    Leden->setFocus();
}

// Each list as wide as its columns, a scroll bar and its frame; the dialog as wide as both lists.
void TExterneRondegegevensForm::Maat()
{
    const int balk = lijstweergave->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int kolommen = 0;
    for (int k = 0; k < lijstweergave->columnCount(); ++k)
        if (!lijstweergave->isColumnHidden(k))
            kolommen += lijstweergave->columnWidth(k);
    lijstweergave->setMinimumWidth(kolommen + balk + 4 + 2 * lijstweergave->frameWidth());
    Leden->setFixedWidth(Leden->minimumWidth());
    const QMargins m = kolom_->contentsMargins();
    int breedte = Leden->width() + lijstweergave->minimumWidth() + Schaal(*this)(23) + m.left() + m.right();
    if (const QScreen* scherm = screen())
        breedte = std::min(breedte, scherm->availableGeometry().width());
    setMinimumWidth(breedte);
    if (width() < breedte)
        resize(breedte, height());
}

void TExterneRondegegevensForm::KiesLid(int rij)
{
    if (rij < 0 || size_t(rij) >= leden_.size())
        return;
    gekozen_ = rij;
    Vul();
    Maat();
    if (lijstweergave->topLevelItemCount() > 0)
        lijstweergave->setCurrentItem(lijstweergave->topLevelItem(lijstweergave->topLevelItemCount() - 1));
    Leden->setFocus();
}

void TExterneRondegegevensForm::LeesRijen()
{
    borden_ = gekozen_ >= 0 ? LidBorden(Omgeving::Van(p_), leden_[size_t(gekozen_)].Lidnummer) : std::vector<bond::BordMetNaam>{};
}

listkit::ListDescription TExterneRondegegevensForm::Beschrijving() const
{
    LijstKop kop = Kop();
    bond::BondsSpelerRij geen;
    const bond::BondsSpelerRij& r = gekozen_ >= 0 ? leden_[size_t(gekozen_)] : geen;
    if (gekozen_ >= 0) {
        kop.titel = RondeKopNaam(p_.Bericht(rondetekst::RondegegevensVan), r);
        kop.basisnaam = RondeBestandsnaam(r);
    }
    listkit::ListDescription d =
        RondeOverzicht(borden_, r, p_.Jaargegevens, p_.Formaatinstellingen, p_.Bericht(rondetekst::Afgebroken), kop);
    d.textHeading = {basistitel_ + QLatin1Char(' ') + p_.Seizoen(), QString(), RondeKopNaam(p_.Bericht(rondetekst::RondegegevensVan), r)};
    return d;
}

const bond::BondsSpelerRij* TExterneRondegegevensForm::Speler()
{
    if (leden_.empty()) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(rondetekst::GeenSpelers));
        return nullptr;
    }
    if (gekozen_ < 0) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(rondetekst::GeenLidGekozen));
        return nullptr;
    }
    return &leden_[size_t(gekozen_)];
}

bool TExterneRondegegevensForm::MaakTekstbestand()
{
    const bond::BondsSpelerRij* r = Speler();
    if (!r)
        return false;
    const listkit::ListDescription d = Beschrijving();
    QStringList labels;
    for (const tekst::Bericht& label : {rondetekst::PartijenExtern, rondetekst::WitExtern, rondetekst::PuntenExtern, rondetekst::PartijenEigenTeam,
                                        rondetekst::WitEigenTeam, rondetekst::PuntenEigenTeam, rondetekst::PercentageWitEigenTeam,
                                        rondetekst::PercentageZwartEigenTeam, rondetekst::PartijenHogerTeam, rondetekst::TeamClub,
                                        rondetekst::TeamBond, rondetekst::LaagsteTeam, rondetekst::AantalAfgebroken})
        labels << p_.Bericht(label);
    QStringList regels = listkit::textLines(d);
    regels << RondeStatistiek(*r, p_.Jaargegevens, p_.Formaatinstellingen, p_.Bericht(tekst::Woorden::Totaal), labels) << QString() << QString();
    const bool klaar = Uitvoer().MaakEigenBestand(d, listkit::textBytes(regels), QStringLiteral(".txt"));
    Leden->setFocus();
    return klaar;
}

bool TExterneRondegegevensForm::PrintLijst()
{
    const bool klaar = Speler() && TBondsLijstForm::PrintLijst();
    Leden->setFocus();
    return klaar;
}

bool TExterneRondegegevensForm::SlaOpAlsJPG()
{
    const bool klaar = Speler() && TBondsLijstForm::SlaOpAlsJPG();
    Leden->setFocus();
    return klaar;
}

} // namespace club
