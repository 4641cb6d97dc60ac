// The competition teams dialogs.
#include "teamsform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "deelnemersui.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "app/ui/kit/rijkleuren.h"
#include "app/ui/kit/schaal.h"
#include "tournaments/poorten.h"
#include "platform/utils.h"
#include "tekst/appcore.h"
#include "tekst/teams.h"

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

// Shows the competition's teams in a list and lets the user add, change and remove them. The list
// form reads its rows into rijen_, fills the tree from them and stores the team number in each
// item, so that deleting works on numbers and not on names. The editor and the add dialog share
// one pair of boxes and one table that ties team fields to controls by object name. Both
// constructors therefore build the controls first, then the table, and only then touch the
// contents: through Open in the editor, through Invoer in the add dialog.
QString TeamsSeizoen(Programma& p)
{
    return EersteHoofdletter(p.Bericht(tekst::Woorden::Seizoen)) + QLatin1Char(' ') + SeizoenTekst(p.sel.HuidigJaar, p.sel.BeginMaand);
}

// The headings and widths run parallel to the three texts that VulRijen puts in a row. A column
// added, dropped or moved here has to change there as well.
RegisterOpzet TeamLijstOpzet()
{
    RegisterOpzet o;
    o.naam = QStringLiteral("CompetitieTeamsForm");
    o.plaats = tekst::CompetitieTeams::plaats;
    o.leegBericht = tekst::CompetitieTeams::Leeg;
    o.koppen = {QStringLiteral("Teams"), QStringLiteral("Beginjaar"), QStringLiteral("Aantal spelers")};
    o.breedtes = {400, 120, 140};
    o.rechtsVanaf = 1;
    o.regels = 10;
    o.help = HelpOnderwerp::TeamLijst;
    o.meerdere = true;
    o.html = true;
    return o;
}

// The team's name and number of boards, the two rows of the team dialogs.
void TeamRijen(QDialog& dialoog, const std::function<QLabel*(const QString&, QWidget*)>& rij, QLineEdit*& naam, QLineEdit*& borden)
{
    const Schaal S(dialoog);
    // The numbers 1 and 2 give these boxes the names Edit1 and Edit2 by which TeamVeldbesturing
    // finds them, so the two functions have to agree.
    naam = Edit(&dialoog, 1);
    naam->setMinimumWidth(S(300));
    borden = Edit(&dialoog, 2);
    borden->setMaximumWidth(S(60));
    // The row builder comes in as a function because each dialog has its own Rij, so one layout
    // serves both the editor and the add dialog.
    rij(QStringLiteral("Teamnaam:"), naam);
    rij(QStringLiteral("Aantal borden:"), borden);
}

// The table of a team dialog from the team's fields to its controls, each box limited as its field
// asks and telling a refused character at once with the dialog's own message.
std::unique_ptr<Veldbesturing<teams::TeamRij>> TeamVeldbesturing(QDialog& dialoog, Programma& p, teams::TeamDialoog soort)
{
    using teams::TeamRij;
    std::vector<Besturingsregel<TeamRij>> tabel{Bestuur<&TeamRij::TeamNaam>("Edit1"), Bestuur<&TeamRij::AantalBorden>("Edit2")};
    // The add dialog has no CheckBox1, so the field goes into the table just for the editor.
    if (soort == teams::TeamDialoog::Wijzigen)
        tabel.push_back(Bestuur<&TeamRij::Afgevoerd>("CheckBox1"));
    auto velden = std::make_unique<Veldbesturing<TeamRij>>(dialoog, std::move(tabel));
    // The limits depend on the kind of dialog as well as on the field, so the same kind that chose
    // the table is passed on.
    velden->Beperk(teams::TeamRegels(DeelnemersOmgevingVan(p), soort));
    return velden;
}

} // namespace

// ---- The teams list -----------------------------------------------------------------------------

TCompetitieTeamsForm::TCompetitieTeamsForm(Programma& p, Diensten& d, QWidget* parent) : TRegisterLijst(p, d, parent, TeamLijstOpzet())
{
    auto* kop = new QHBoxLayout;
    kop->addStretch(1);
    SoortLabel = Label(this, 1, QStringLiteral("Soort teams:"));
    SoortKeuze = new TMyComboBox(this);
    SoortKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    SoortKeuze->setMinimumWidth(Schaal(*this)(180));
    SoortLabel->setBuddy(SoortKeuze);
    kop->addWidget(SoortLabel);
    kop->addWidget(SoortKeuze);
    layout_->insertLayout(0, kop);
    ToernooiteamsKnop = Knop(this, 10, QStyle::SP_FileDialogListView, QStringLiteral("Toernooiteams"));
    // The position count() - 1 puts the button before the last item of the button bar, not after
    // it.
    knoppen_->insertWidget(knoppen_->count() - 1, ToernooiteamsKnop);
    // The form base takes over the ownership. uitvoer_ is a plain pointer to the same object and
    // must not be deleted here.
    uitvoer_ = &ZetUitvoer(std::make_unique<LijstUitvoer>(p, d, this, tekst::CompetitieTeams::Leeg));

    // The teams entered in this season as tournament teams are listed by the tournaments.
    ToernooiteamsKnop->setEnabled(Heeft(d_, toernooien::TeamsLijst));
    connect(ToernooiteamsKnop, &QPushButton::clicked, this, [this] {
        // The list is read again after the other window, since the teams may have changed there.
        Open(d_, toernooien::TeamsLijst, this);
        VulLijst();
    });
    // The activated signal comes from a choice by the user, not from setCurrentIndex. Code that
    // sets the kind itself has to call VulLijst too, as the end of this constructor does.
    connect(SoortKeuze, &QComboBox::activated, this, [this] {
        ZetHuidigeRij(0);
        VulLijst();
    });
    // Begin has to follow the creation of SoortKeuze, because VulRijen reads its index without
    // testing the pointer.
    Begin();
    // The list opens on the first kind. If Begin left another index, the rows may belong to that
    // kind and are read again.
    if (SoortKeuze->count() > 0 && SoortKeuze->currentIndex() != 0) {
        SoortKeuze->setCurrentIndex(0);
        VulLijst();
    }
}

TCompetitieTeamsForm::~TCompetitieTeamsForm() = default;

// Appends items without emptying the tree, so the tree has to be empty when this is called. Index
// 1 lists all teams; any other index, also the -1 of an empty combo box, lists those of this
// season.
void TCompetitieTeamsForm::VulRijen()
{
    rijen_ = teams::LeesTeams(DeelnemersOmgevingVan(p_),
        SoortKeuze->currentIndex() == 1 ? teams::SoortTeams::Alle : teams::SoortTeams::DitSeizoen);
    for (const teams::TeamRij& t : rijen_) {
        auto* item = new QTreeWidgetItem(lijstweergave, {t.TeamNaam, QString::number(t.BeginJaar), QString::number(t.AantalBorden)});
        // The team number travels with the item, so a row can still be identified when two teams
        // share a name.
        item->setData(0, Qt::UserRole, t.Teamnummer);
    }
}

bool TCompetitieTeamsForm::VoegToe()
{
    return Toon<TCompTeamtoevoegenForm>();
}

// The number is ignored: Tag -1 makes the editor start from the current row of this list and step
// through it. That is why the form passes itself twice, as list and as parent.
bool TCompetitieTeamsForm::Wijzig(int)
{
    TCompTeamWijzigenForm f(p_, d_, -1, this, this);
    return f.exec() == QDialog::Accepted;
}

void TCompetitieTeamsForm::Verwijder()
{
    // The selection becomes a list of numbers before anything is deleted. This method asks for no
    // confirmation and does not refill the tree.
    const std::vector<int> nummers = GekozenNummers(lijstweergave);
    BusyCursor bezig(p_.ui);
    teams::VerwijderTeams(DeelnemersOmgevingVan(p_), nummers);
}

// Describes the rows as last read into rijen_, so an output shows the same teams as the list on
// screen. The season is added as a subtitle and stays out of titel_.
listkit::ListDescription TCompetitieTeamsForm::Beschrijving() const
{
    listkit::ListDescription d = teams::TeamLijst(DeelnemersOmgevingVan(p_), rijen_, titel_, Koppen());
    d.subtitle = TeamsSeizoen(p_);
    return d;
}

// ---- The team editor ----------------------------------------------------------------------------

TCompTeamWijzigenForm::TCompTeamWijzigenForm(Programma& p, Diensten& d, int Tag, TCompetitieTeamsForm* lijst, QWidget* parent)
    : TRijWijzigForm(p, d, parent, QStringLiteral("CompTeamWijzigenForm"))
{
    TeamRijen(*this, [this](const QString& t, QWidget* w) { return Rij(t, w); }, NaamVak, BordenVak);
    AfgevoerdVink = new QCheckBox(QStringLiteral("Afgevoerd:"), this);
    AfgevoerdVink->setObjectName(QStringLiteral("CheckBox1"));
    // Right to left puts the text before the box, in line with the labels of the rows above.
    AfgevoerdVink->setLayoutDirection(Qt::RightToLeft);
    // Row 2, column 0, one row high and two columns wide: below the name and boards rows, across
    // both label and box.
    Rooster()->addWidget(AfgevoerdVink, 2, 0, 1, 2, Qt::AlignLeft);
    Knoppenbalk();
    LeesObjectTekst(p, tekst::CompetitieTeamWijzigen::plaats, this);
    velden_ = TeamVeldbesturing(*this, p_, teams::TeamDialoog::Wijzigen);
    HelpBij(helpKnop, d_, HelpOnderwerp::TeamWijzigen);
    // Open comes last, when the boxes and velden_ exist. At this point the overrides of this class
    // already apply, which they would not in the base constructor.
    Open(Tag, lijst);
}

// Team number 0 means that no team was found, and is turned into an empty optional.
std::optional<teams::TeamRij> TCompTeamWijzigenForm::LeesRij(int nummer) const
{
    const teams::TeamRij t = teams::LeesTeam(DeelnemersOmgevingVan(p_), nummer);
    return t.Teamnummer ? std::optional(t) : std::nullopt;
}

bool TCompTeamWijzigenForm::Gewijzigd(const teams::TeamRij& opgeslagen, const teams::TeamInvoer& in) const
{
    return teams::TeamGewijzigd(opgeslagen, in);
}

// Saves the team and, on a refusal, leads the user to the field at fault: a text box gets the
// focus with its text selected, so typing replaces it. The result follows opgeslagen and not fout.
bool TCompTeamWijzigenForm::Bewaar(int nummer, const teams::TeamInvoer& in)
{
    const teams::TeamOpslag o = teams::SlaTeamOp(DeelnemersOmgevingVan(p_), nummer, in);
    if (o.fout == teams::TeamVeld::Naam || o.fout == teams::TeamVeld::Borden) {
        QLineEdit* vak = o.fout == teams::TeamVeld::Naam ? velden_->Vak<&teams::TeamRij::TeamNaam>()
                                                          : velden_->Vak<&teams::TeamRij::AantalBorden>();
        vak->setFocus();
        vak->selectAll();
    } else if (o.fout == teams::TeamVeld::Afgevoerd) {
        // A refused mark is taken off again, so the box does not show a state that was not
        // accepted.
        AfgevoerdVink->setChecked(false);
    }
    return o.opgeslagen;
}

QString TCompTeamWijzigenForm::Sluitvraag() const
{
    return p_.Bericht(tekst::CompetitieTeamWijzigen::Opslaan);
}

// ---- Adding teams -------------------------------------------------------------------------------

TCompTeamtoevoegenForm::TCompTeamtoevoegenForm(Programma& p, Diensten& d, QWidget* parent)
    : TRijToevoegForm(p, d, parent, QStringLiteral("CompTeamtoevoegenForm"))
{
    TeamRijen(*this, [this](const QString& t, QWidget* w) { return Rij(t, w); }, NaamVak, BordenVak);
    Knoppenbalk();
    LeesObjectTekst(p, tekst::CompetitieTeamToevoegen::plaats, this);
    velden_ = TeamVeldbesturing(*this, p_, teams::TeamDialoog::Toevoegen);
    HelpBij(helpKnop, d_, HelpOnderwerp::TeamToevoegen);
    // The starting contents are kept so that Ingevuld can tell a number the user typed from one
    // that was there already.
    getoond_ = Invoer();
}

// A team number of 0 means nothing was added: the boxes keep their text and the count stays as it
// was. After a success the name is cleared before getoond_ is taken.
bool TCompTeamtoevoegenForm::VoegToe()
{
    if (teams::VoegTeamToe(DeelnemersOmgevingVan(p_), Invoer()) == 0)
        return false;
    ++toegevoegd_;
    QLineEdit* naam = velden_->Vak<&teams::TeamRij::TeamNaam>();
    naam->clear();
    naam->setFocus();
    // The number of boards stays for the next team: as it stands now it is no entry of its own.
    getoond_ = Invoer();
    return true;
}

// With 8 boards at opening and no name, nothing counts as entered; changing 8 to 10 does. Once a
// team with 10 boards is added, 10 is the new starting value and no longer counts. A name of
// spaces alone counts as empty.
bool TCompTeamtoevoegenForm::Ingevuld() const
{
    // A name typed, or a number of boards other than the box held at opening or after the last add.
    const teams::TeamInvoer in = Invoer();
    const Field<teams::TeamRij>& borden = fieldOf<&teams::TeamRij::AantalBorden>();
    return !in.Tekst(fieldOf<&teams::TeamRij::TeamNaam>()).tekst.trimmed().isEmpty()
        || in.Tekst(borden).AndersDan(&getoond_.Tekst(borden));
}

QString TCompTeamtoevoegenForm::Sluitvraag() const
{
    return p_.Bericht(tekst::CompetitieTeamToevoegen::NogToevoegen);
}

} // namespace club

#include "moc_teamsform.cpp"
