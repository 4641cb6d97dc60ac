// Entering competition teams in the season as tournament teams.
#include "toevoegform.h"

#include "tournaments/teams/toernooiteams.h"
#include "tournaments/teams/ui/teamkeuze.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/rijkleuren.h"
#include "app/ui/kit/schaal.h"
#include "app/ui/kit/sluitvraag.h"
#include "competition/participants/poorten.h"
#include "tournaments/poorten.h"
#include "platform/utils.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace club {

using namespace toernooiteams;

// Enters teams one after another in the season, with the dialog staying open between them.
// Choosing a row reads the team into gekozen_, presets the boxes to the competitions whose board
// count fits it, and starts a new session with those boxes as its unchanged state. VoegToe reads
// the boxes back and stores through the function given to sessie_ here, which leaves its result in
// toevoeging_. The participant editors then complete the entries and the list is filled again.
// Closing goes through Sluiter, which compares the boxes with the session's start.
TToernooiTeamsToevoegenForm::TToernooiTeamsToevoegenForm(Programma& p, Diensten& d, QWidget* parent, const Selectie* selectie)
    : TSessieDialoog(parent), p_(p), d_(d), om_{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens}, sessie_({}, [this](const Vakken& v) {
          if (gekozen_.Teamnummer == 0) {
              bericht_.Meld(MessageKind::Error, toevoegbericht::GeenTeam);
              return false;
          }
          BusyCursor bezig(p_.ui);
          toevoeging_ = VoegToernooiTeamToe(om_, gekozen_.Teamnummer, v.speelt, v.competities);
          return toevoeging_.has_value();
      })
{
    // Replaced before anything is built, because the competitions, the window title and the list
    // of teams below are all taken from this environment.
    if (selectie)
        om_.kern.sel = *selectie;
    setObjectName(QStringLiteral("ToernooiTeamsToevoegenForm"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    auto* midden = new QHBoxLayout;
    nieuweTeams = benoemd::VasteLijst(this);
    nieuweTeams->setColumnCount(1);
    nieuweTeams->setHeaderLabels({QStringLiteral("Naam")});
    nieuweTeams->setColumnWidth(0, S(200));
    nieuweTeams->setMinimumWidth(S(204) + nieuweTeams->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    nieuweTeams->setMinimumHeight(S(10 * 20 + 28));
    midden->addWidget(nieuweTeams, 1);

    auto* rechts = new QVBoxLayout;
    // Filled once and kept in step with the rows of competitieLijst: row i is competities_[i]. The
    // tick handlers and Gekozen rely on that.
    competities_ = TeamCompetities(om_);
    const TeamKeuzeVelden keuze = BouwTeamKeuze(this, rechts, p.Competitiegegevens, competities_);
    naamLabel = keuze.naam;
    speeltVink = keuze.speelt;
    competitieLijst = keuze.competities;
    rechts->addStretch(1);
    midden->addLayout(rechts, 1);
    v->addLayout(midden, 1);

    auto* balk = new QHBoxLayout;
    sluitKnop = benoemd::Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    helpKnop = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    voegToeKnop = benoemd::Knop(this, 3, QStyle::SP_DialogSaveButton, QStringLiteral("Voeg toe"));
    nieuwTeamKnop = benoemd::Knop(this, 4, QStyle::SP_FileDialogNewFolder, QStringLiteral("Nieuw team"));
    voegToeKnop->setDefault(true);
    for (QPushButton* k : {voegToeKnop, nieuwTeamKnop, helpKnop, sluitKnop})
        balk->addWidget(k);
    balk->addStretch(1);
    v->addLayout(balk);

    // The current competition ticked and current.
    for (int i = 0; i < competitieLijst->count(); ++i)
        if (competities_[size_t(i)] == om_.kern.sel.HuidigeGroep) {
            competitieLijst->item(i)->setCheckState(Qt::Checked);
            competitieLijst->setCurrentRow(i);
        }

    LeesObjectTekst(p, toevoegbericht::plaats, this);
    // The season goes behind the title after the text pass, so that a title set there is extended
    // and does not replace the season.
    setWindowTitle(windowTitle() + QLatin1Char(' ') + SeizoenTekst(om_.kern.sel.HuidigJaar, om_.kern.sel.BeginMaand));
    HelpBij(helpKnop, d_, HelpOnderwerp::ToernooiTeamsToevoegen);
    connect(sluitKnop, &QPushButton::clicked, this, &TToernooiTeamsToevoegenForm::reject);
    connect(voegToeKnop, &QPushButton::clicked, this, [this] { VoegToe(); });
    connect(nieuwTeamKnop, &QPushButton::clicked, this, &TToernooiTeamsToevoegenForm::NieuwTeam);
    nieuwTeamKnop->setEnabled(Heeft(d_, participants::CompetitieTeamsToevoegen));
    connect(nieuweTeams, &TMyListView::Gekozen, this, [this] { KiesTeam(); });
    connect(speeltVink, &QCheckBox::clicked, this, [this] { SpeeltGeklikt(); });
    // The signal comes for unticking too, and for any other change of an item. Vink has a rule for
    // ticks alone, so the rest is passed over.
    connect(competitieLijst, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (item->checkState() == Qt::Checked)
            Vink(competitieLijst->row(item));
    });
    // Comes after the widgets and connections are made: it fills the list, chooses a row and,
    // through KiesTeam, sets the boxes and begins the session.
    VulLijst();
    resize(layout()->sizeHint());
}

void TToernooiTeamsToevoegenForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // gemeld_ keeps the warning to one time, since a show event can come again for the same
    // dialog.
    if (competities_.empty() && !gemeld_) {
        gemeld_ = true;
        bericht_.Meld(MessageKind::Warning, toevoegbericht::GeenCompetitie);
        // Closing waits for the event loop, so that the dialog is not rejected while its own show
        // event is still being handled.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
}

SessieSluiter TToernooiTeamsToevoegenForm::Sluiter()
{
    // The boxes are read into the session before the question, so that the comparison sees what is
    // on the screen now. The result ignores the choice made at the question: with one team added
    // earlier and the current one dropped, the dialog still ends as Toegevoegd.
    return SessieSluiter(*this, p_.ui, sessie_, p_.Bericht(toevoegbericht::VraagToevoegen))
        .VoorVraag([this] { sessie_.invoer = LeesVakken(); })
        .Opslag([this] { return VoegToe(); })
        .Uitkomst([this](SluitKeuze) {
            return int(toegevoegd_ > 0 ? toernooien::ToevoegAfloop::Toegevoegd : toernooien::ToevoegAfloop::Geannuleerd);
        });
}

void TToernooiTeamsToevoegenForm::VulLijst()
{
    BusyCursor bezig(p_.ui);
    teams_ = TeamsBuitenSeizoen(om_);
    // Clearing and filling would otherwise report a chosen row at moments when the list is half
    // built. KiesTeam is called once below instead, when the row is final.
    const QSignalBlocker stil(nieuweTeams);
    nieuweTeams->clear();
    for (const teams::TeamRij& t : teams_) {
        auto* item = new QTreeWidgetItem(nieuweTeams, {t.TeamNaam});
        item->setData(0, Qt::UserRole, t.Teamnummer);
    }
    nieuweTeams->SetStartPos(1, 1);
    nieuweTeams->StartSearch();
    if (!teams_.empty()) {
        // The row number is kept across a refill, so after an add the next team moves into the
        // chosen place. At the end it is pulled back: row 4 of five teams becomes row 3 when four
        // are left.
        rij_ = std::clamp(rij_, 0, int(teams_.size()) - 1);
        KiesRij(nieuweTeams, rij_);
    }
    // Needed for an empty list as well: without a row it clears the name, unticks the boxes and
    // disables the competitions.
    KiesTeam();
    nieuweTeams->setFocus();
}

void TToernooiTeamsToevoegenForm::KiesTeam()
{
    // Emptied first, so that without a chosen row Teamnummer is 0, which the other methods read as
    // no team.
    gekozen_ = {};
    naamLabel->clear();
    const int nummer = GekozenNummer(nieuweTeams);
    if (nummer != 0) {
        rij_ = std::max(0, GekozenPositie(nieuweTeams));
        gekozen_ = teams::LeesTeam(om_, nummer);
        // The list can name a team that is no longer found when it is read. The boxes below are
        // then set as if no row were chosen.
        if (gekozen_.Teamnummer == 0)
            bericht_.Meld(MessageKind::Error, toevoegbericht::TeamWeg, QString::number(nummer));
    }
    const bool gekozen = gekozen_.Teamnummer != 0;
    naamLabel->setText(gekozen_.TeamNaam);
    // Setting the tick from code does not emit clicked, so SpeeltGeklikt does not run here and the
    // competitions are set by the loop below.
    speeltVink->setChecked(gekozen);
    // These ticks already follow the board count rule, so Vink need not check them again.
    const QSignalBlocker stil(competitieLijst);
    for (int i = 0; i < competitieLijst->count(); ++i)
        competitieLijst->item(i)->setCheckState(gekozen && BordenPassen(om_, gekozen_, competities_[size_t(i)]) ? Qt::Checked
                                                                                                         : Qt::Unchecked);
    competitieLijst->setEnabled(gekozen);
    // Shown by the dialog for the team chosen, not set by the user.
    sessie_.Begin(LeesVakken());
}

void TToernooiTeamsToevoegenForm::SpeeltGeklikt()
{
    const bool speelt = speeltVink->isChecked() && gekozen_.Teamnummer != 0;
    // Without a chosen team the tick is taken back at once. This does not call the handler again,
    // as it listens to clicked.
    speeltVink->setChecked(speelt);
    const QSignalBlocker stil(competitieLijst);
    // Unticking clears every competition. Ticking sets those whose board count fits the team and
    // leaves the others untouched.
    for (int i = 0; i < competitieLijst->count(); ++i)
        if (!speelt)
            competitieLijst->item(i)->setCheckState(Qt::Unchecked);
        else if (BordenPassen(om_, gekozen_, competities_[size_t(i)]))
            competitieLijst->item(i)->setCheckState(Qt::Checked);
    competitieLijst->setEnabled(speelt);
}

void TToernooiTeamsToevoegenForm::Vink(int item)
{
    // A tick stays when a team is chosen and its board count fits the competition. Otherwise it is
    // taken off again, with the message about differing boards if there is a team to say it about.
    if (gekozen_.Teamnummer != 0 && BordenPassen(om_, gekozen_, competities_[size_t(item)]))
        return;
    if (gekozen_.Teamnummer != 0)
        bericht_.Meld(MessageKind::Error, toevoegbericht::BordenVerschillen);
    const QSignalBlocker stil(competitieLijst);
    competitieLijst->item(item)->setCheckState(Qt::Unchecked);
}

TToernooiTeamsToevoegenForm::Vakken TToernooiTeamsToevoegenForm::LeesVakken() const
{
    return {speeltVink->isChecked(), Gekozen()};
}

std::vector<int> TToernooiTeamsToevoegenForm::Gekozen() const
{
    std::vector<int> uit;
    for (int i = 0; i < competitieLijst->count(); ++i)
        if (competitieLijst->item(i)->checkState() == Qt::Checked)
            uit.push_back(competities_[size_t(i)]);
    return uit;
}

// Called by the button and by the closing question alike. False leaves the chosen team and the
// boxes as they are, so the user can correct them.
bool TToernooiTeamsToevoegenForm::VoegToe()
{
    sessie_.invoer = LeesVakken();
    if (!sessie_.Opslaan())
        return false;
    // A copy, because the editors and the refill below run while its values are still in use.
    const Toevoeging t = *toevoeging_;
    // Counted as soon as the team is stored, so cancelling an editor afterwards does not change
    // how the dialog ends.
    ++toegevoegd_;
    // Each new entry is completed in the participant editor of its competition; cancelled, the
    // team does not play there.
    const std::vector<int> geannuleerd = OpenDeelnemerEditors(p_, d_, this, om_.kern.sel, t.lid, t.competities);
    NaDeelnemerEditors(om_, t.lid, geannuleerd);
    // Runs last, so that the list and the new session start from the state after the cancelled
    // entries were handled.
    VulLijst();
    return true;
}

// An empty result or any ending other than Bevestigd leaves the list and the chosen row unchanged;
// the list gets the focus back either way.
void TToernooiTeamsToevoegenForm::NieuwTeam()
{
    const std::optional<Afloop> a = Open(d_, participants::CompetitieTeamsToevoegen, this, GeenArgument{}, om_.kern.sel);
    if (a && *a == Afloop::Bevestigd) {
        // The team stored last has the highest number: it becomes the chosen row.
        VulLijst();
        int hoogste = 0;
        for (const teams::TeamRij& t : teams_)
            hoogste = std::max(hoogste, t.Teamnummer);
        for (int i = 0; i < nieuweTeams->topLevelItemCount(); ++i)
            if (nieuweTeams->topLevelItem(i)->data(0, Qt::UserRole).toInt() == hoogste) {
                rij_ = i;
                // The first fill brought the new team into the list; this second one makes rij_
                // the chosen row and loads that team into the boxes. With the highest number on
                // row 12, rij_ becomes 12 and the clamp leaves it there.
                VulLijst();
                break;
            }
    }
    nieuweTeams->setFocus();
    nieuweTeams->StartSearch();
}

} // namespace club
