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
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/rijkleuren.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/kit/schaal.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "platform/utils.h"
#include "tekst/federationteams.h"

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

// Headings and widths pair by position: Teams with 220 and Poule with 80. VulRijen fills its cells
// in the same order, so a new column has to be added in both places.
RegisterOpzet BondsteamLijstOpzet()
{
    RegisterOpzet o;
    o.naam = QStringLiteral("TeamLijstForm");
    o.plaats = tekst::BondsTeamLijst::plaats;
    o.leegBericht = tekst::BondsTeamLijst::Leeg;
    o.koppen = {QStringLiteral("Teams"), QStringLiteral("Poule")};
    o.breedtes = {220, 80};
    o.rechtsVanaf = 1;
    o.help = HelpOnderwerp::Bondsteams;
    o.verwijderToetsen = VerwijderToetsen::AlleenDelete;
    return o;
}

// The team's name and penalty points, the two rows of the team dialogs.
void BondsteamRijen(TRijBewerker& dialoog, std::function<QLabel*(const QString&, QWidget*)> rij, QLineEdit*& naam, QLineEdit*& straf)
{
    // The numbers 1 and 2 match the names Edit1 and Edit2 by which TeamVeldbesturing ties the
    // boxes to the row's fields, so they must change together. The caller passes its own Rij as a
    // function, which lets one helper serve two dialogs with different base classes.
    const Schaal S(dialoog);
    naam = Edit(&dialoog, 1);
    naam->setMinimumWidth(S(240));
    straf = Edit(&dialoog, 2);
    straf->setMaximumWidth(S(60));
    rij(QStringLiteral("Teamnaam:"), naam);
    rij(QStringLiteral("Strafpunten:"), straf);
}

// Refers to the boxes by name, so both dialogs call it after BondsteamRijen has made them. The
// rules come from the program's state and from the kind of dialog, so changing and adding can be
// held to different limits.
std::unique_ptr<Veldbesturing<BondsteamRij>> TeamVeldbesturing(QDialog& dialoog, Programma& p, BondsteamDialoog soort)
{
    auto velden = std::make_unique<Veldbesturing<BondsteamRij>>(
        dialoog, std::vector<Besturingsregel<BondsteamRij>>{Bestuur<&BondsteamRij::Teamnaam>("Edit1"),
                                                            Bestuur<&BondsteamRij::AantalStrafpunten>("Edit2")});
    velden->Beperk(BondsteamRegels(BondsteamsOmgevingVan(p), soort));
    return velden;
}

// The boxes of a new team: no name, no penalty points.
BondsteamInvoer NieuwBondsteam()
{
    return BondsteamInvoerVan(BondsteamRij{});
}

} // namespace

// ---- The teams list -----------------------------------------------------------------------------

TTeamLijstForm::TTeamLijstForm(Programma& p, Diensten& d, QWidget* parent) : TRegisterLijst(p, d, parent, BondsteamLijstOpzet())
{
    // The base takes over the unique_ptr; uitvoer_ is a plain pointer to the same object and must
    // not be deleted here.
    uitvoer_ = &ZetUitvoer(std::make_unique<LijstUitvoer>(p, d, this, tekst::BondsTeamLijst::Leeg));
    // Called from this body because virtual calls made during the base constructor would not yet
    // reach VulRijen and the other overrides of this class.
    Begin();
    setWindowTitle(titel_ + QLatin1Char(' ') + Omgeving::Van(p).Seizoen());
}

TTeamLijstForm::~TTeamLijstForm() = default;

// The items and rijen_ come from one read, in the same order, so Beschrijving can describe what
// the list shows without reading the teams again.
void TTeamLijstForm::VulRijen()
{
    rijen_ = LeesBondsteams(BondsteamsOmgevingVan(p_));
    for (const BondsteamRij& t : rijen_) {
        auto* item = new QTreeWidgetItem(lijstweergave, {t.Teamnaam, QString::number(t.Poule)});
        // Neither column shows the team number, so it travels with the item as user data.
        item->setData(0, Qt::UserRole, t.TeamNummer);
    }
}

bool TTeamLijstForm::VoegToe()
{
    // The result is stored before it is combined: with the call behind gewijzigd_ || the dialog
    // would no longer open once something had changed. The flag stays set when a later dialog is
    // closed without adding.
    const bool toegevoegd = Toon<TTeamToevoegenForm>();
    gewijzigd_ = gewijzigd_ || toegevoegd;
    return toegevoegd;
}

// The row's number is not used. With -1 the dialog takes the current row of the list passed as the
// first this, and can step on from there; the second this is the parent.
bool TTeamLijstForm::Wijzig(int)
{
    TTeamWijzigenForm f(p_, d_, -1, this, this);
    const bool bewaard = f.exec() == QDialog::Accepted;
    gewijzigd_ = gewijzigd_ || bewaard;
    return bewaard;
}

// A delete that was refused or failed returns false and leaves the flag as it was, so it does not
// by itself cause a new ranking on closing.
void TTeamLijstForm::Verwijder()
{
    if (VerwijderBondsteam(BondsteamsOmgevingVan(p_), Nummer(HuidigeRij())))
        gewijzigd_ = true;
}

// The season comes in twice: capitalised in the subtitle, and inside the window title that makes
// up the text heading. titel_ itself stays without the season.
listkit::ListDescription TTeamLijstForm::Beschrijving() const
{
    listkit::ListDescription d = BondsteamLijst(BondsteamsOmgevingVan(p_), rijen_, titel_, Koppen());
    d.subtitle = EersteHoofdletter(Omgeving::Van(p_).Seizoen());
    d.textHeading = {QLatin1Char(' ') + windowTitle()};
    return d;
}

// QDialog also sends Escape and the window's close button through reject, so those ways out rank
// the teams too. The ranking runs before the base call, while the list is still open to be its
// parent, and is skipped when it is not available.
void TTeamLijstForm::reject()
{
    if (gewijzigd_ && Heeft(d_, bond::TeamsSorteren))
        Open(d_, bond::TeamsSorteren, this, GeenArgument{});
    QDialog::reject();
}

// ---- The change dialog --------------------------------------------------------------------------

TTeamWijzigenForm::TTeamWijzigenForm(Programma& p, Diensten& d, int Tag, TTeamLijstForm* lijst, QWidget* parent)
    : TRijWijzigForm(p, d, parent, QStringLiteral("TeamWijzigenForm"))
{
    BondsteamRijen(*this, [this](const QString& t, QWidget* w) { return Rij(t, w); }, NaamVak, StrafVak);
    Knoppenbalk();
    LeesObjectTekst(p, tekst::BondsTeamWijzigen::plaats, this);
    velden_ = TeamVeldbesturing(*this, p_, BondsteamDialoog::Wijzigen);
    HelpBij(helpKnop, d_, HelpOnderwerp::BondsteamsWijzigen);
    // Opening comes last: the boxes, the button bar and velden_ have to exist before a team can be
    // shown in them.
    Open(Tag, lijst);
}

// Team number 0 in the row read means there is no such team; it becomes an empty optional so that
// callers need not know that convention.
std::optional<BondsteamRij> TTeamWijzigenForm::LeesRij(int nummer) const
{
    const BondsteamRij t = LeesBondsteam(BondsteamsOmgevingVan(p_), nummer);
    return t.TeamNummer ? std::optional(t) : std::nullopt;
}

// The stored row is not needed here, as the input alone tells BondsteamGewijzigd whether something
// was changed.
bool TTeamWijzigenForm::Gewijzigd(const BondsteamRij&, const BondsteamInvoer& in) const
{
    return BondsteamGewijzigd(in);
}

// A refusal that names a field puts the cursor in that box with its text selected, so typing
// replaces it. Fields other than the name lead to the penalty box, and a failure with Geen leaves
// the focus where it was.
bool TTeamWijzigenForm::Bewaar(int nummer, const BondsteamInvoer& in)
{
    const BondsteamOpslag o = SlaBondsteamOp(BondsteamsOmgevingVan(p_), nummer, in);
    if (!o.opgeslagen && o.fout != BondsteamVeld::Geen) {
        QLineEdit* vak = o.fout == BondsteamVeld::Naam ? NaamVak : StrafVak;
        vak->setFocus();
        vak->selectAll();
    }
    return o.opgeslagen;
}

QString TTeamWijzigenForm::Sluitvraag() const
{
    return p_.Bericht(tekst::BondsTeamWijzigen::Opslaan);
}

// ---- Adding teams -------------------------------------------------------------------------------

TTeamToevoegenForm::TTeamToevoegenForm(Programma& p, Diensten& d, QWidget* parent)
    : TRijToevoegForm(p, d, parent, QStringLiteral("TeamtoevoegenForm"))
{
    const Schaal S(*this);
    auto* kop = new QHBoxLayout;
    QLabel* pouleLabel = Label(this, 3, QStringLiteral("Poule:"));
    pouleKeuze = new TMyComboBox(this);
    pouleKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    pouleLabel->setBuddy(pouleKeuze);
    vorige_ = Knop(this, 4, QStyle::SP_ArrowLeft);
    volgende_ = Knop(this, 5, QStyle::SP_ArrowRight);
    QLabel* klasseLabel = Label(this, 4, QStringLiteral("Klasse:"));
    klasse_ = Edit(this, 3);
    klasse_->setReadOnly(true);
    klasse_->setMaximumWidth(S(70));
    for (QWidget* w : std::initializer_list<QWidget*>{pouleLabel, pouleKeuze, vorige_, volgende_, klasseLabel, klasse_})
        kop->addWidget(w);
    kop->addStretch(1);
    // Positions 0 and 1 put the pool bar and the team list above whatever else the column holds;
    // the list gets the stretch and so takes the spare height.
    Kolom()->insertLayout(0, kop);
    poulelijst = new TMyListView(this);
    poulelijst->setObjectName(QStringLiteral("MyListView1"));
    poulelijst->setRootIsDecorated(false);
    poulelijst->setColumnCount(1);
    poulelijst->setHeaderLabels({QStringLiteral("Teams")});
    poulelijst->setMinimumHeight(S(8 * 20));
    ZetRijKleuren(poulelijst);
    poulelijst->installEventFilter(this);
    Kolom()->insertWidget(1, poulelijst, 1);
    BondsteamRijen(*this, [this](const QString& t, QWidget* w) { return Rij(t, w); }, NaamVak, StrafVak);
    Knoppenbalk();
    LeesObjectTekst(p, tekst::BondsTeamToevoegen::plaats, this);
    // Read after the texts are set, so that the season follows the title they give.
    setWindowTitle(windowTitle() + QLatin1Char(' ') + Omgeving::Van(p).Seizoen());
    velden_ = TeamVeldbesturing(*this, p_, BondsteamDialoog::Toevoegen);
    velden_->Toon(NieuwBondsteam());
    // The clamp keeps a stored count outside the range from filling the box wrongly. With 0 pools
    // the box stays empty, ZetPoule returns at once and poule_ stays 0.
    const int poules = std::clamp(p_.Jaargegevens.AantalPoules, 0, int(TPoulegeg::MaxPoules));
    for (int i = 1; i <= poules; ++i)
        pouleKeuze->addItem(QString::number(i), i);
    HelpBij(helpKnop, d_, HelpOnderwerp::BondsteamsToevoegen);
    connect(vorige_, &QPushButton::clicked, this, [this] { ZetPoule(poule_ - 1); });
    connect(volgende_, &QPushButton::clicked, this, [this] { ZetPoule(poule_ + 1); });
    // The activated signal comes from the user's choice and not from setCurrentIndex, so ZetPoule
    // can set the box without calling itself again. Index 0 is pool 1.
    connect(pouleKeuze, &QComboBox::activated, this, [this](int i) { ZetPoule(i + 1); });
    ZetPoule(BondsteamsOmgevingVan(p_).HuidigePoule());
}

// Shows a pool and makes it the one VoegToe adds to. A number outside the box's range changes
// nothing, so callers can pass poule_ - 1 or poule_ + 1 unchecked: with 4 pools, stepping on from
// 4 asks for 5 and stays on 4.
void TTeamToevoegenForm::ZetPoule(int poule)
{
    const int poules = pouleKeuze->count();
    if (poules == 0 || poule < 1 || poule > poules)
        return;
    poule_ = poule;
    pouleKeuze->setCurrentIndex(poule - 1);
    const BondsteamsOmgeving om = BondsteamsOmgevingVan(p_);
    klasse_->setText(om.Poule(poule).Klasse);
    vorige_->setEnabled(poule > 1);
    volgende_->setEnabled(poule < poules);
    poulelijst->clear();
    for (const BondsteamRij& t : TeamsInPoule(om, poule))
        new QTreeWidgetItem(poulelijst, {t.Teamnaam});
    if (poulelijst->topLevelItemCount() > 0)
        poulelijst->setCurrentItem(poulelijst->topLevelItem(0));
    NaamVak->setFocus();
    NaamVak->selectAll();
}

bool TTeamToevoegenForm::VoegToe()
{
    // The result 0 means that no team was added.
    if (VoegBondsteamToe(BondsteamsOmgevingVan(p_), poule_, Invoer()) == 0) {
        // Refused (told): what was typed stays to be put right.
        NaamVak->setFocus();
        return false;
    }
    ++toegevoegd_;
    // Choosing the same pool again rereads its teams, so the new one appears in the list. The
    // boxes are emptied after that, ready for the next team.
    ZetPoule(poule_);
    velden_->Toon(NieuwBondsteam());
    NaamVak->setFocus();
    return true;
}

bool TTeamToevoegenForm::Ingevuld() const
{
    return NieuwBondsteamIngevuld(Invoer());
}

QString TTeamToevoegenForm::Sluitvraag() const
{
    return p_.Bericht(tekst::BondsTeamToevoegen::VraagToevoegen);
}

bool TTeamToevoegenForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // F5 or the 5 on the keypad goes a pool back, F6 or the keypad's 6 a pool on. The modifier
        // test lets the digits of the main row pass. The key is consumed at the first and last
        // pool too, where ZetPoule does nothing.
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

} // namespace club

#include "moc_teamlijstform.cpp"
