// The tournament teams list and the dialog that changes a team's competitions.
#include "lijstform.h"

#include "tournaments/teams/ui/teamkeuze.h"
#include "tournaments/teams/ui/toevoegform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/schaal.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "competition/participants/poorten.h"
#include "tournaments/poorten.h"
#include "platform/utils.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using namespace toernooiteams;
using benoemd::Knop;

// ---- The list ----------------------------------------------------------------------------------------

TToernooiTeamslijstForm::TToernooiTeamslijstForm(Programma& p, Diensten& d, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), om_{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens}
{
    setObjectName(QStringLiteral("ToernooiTeamslijstForm"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    teams = benoemd::VasteLijst(this);
    teams->setSelectionMode(QAbstractItemView::ExtendedSelection);
    teams->setColumnCount(4);
    teams->setHeaderLabels({QStringLiteral("Teamnaam"), QStringLiteral("Beginjaar"), QStringLiteral("Aantal spelers"), QStringLiteral("Speelt")});
    const int breedtes[] = {S(400), S(120), S(140), S(60)};
    for (int k = 0; k < 4; ++k)
        teams->setColumnWidth(k, breedtes[k]);
    for (int k = 1; k < 4; ++k)
        teams->headerItem()->setTextAlignment(k, Qt::AlignRight);
    // The columns take 400 + 120 + 140 + 60 = 720 units, 4 more are added, and the vertical scroll
    // bar comes on top, so the four columns fit without scrolling sideways. A changed column width
    // has to be changed here too.
    teams->setMinimumWidth(S(400 + 120 + 140 + 60 + 4) + teams->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    teams->setMinimumHeight(S(10 * 20 + 28));
    teams->setFormaat(p.Formaatinstellingen);
    LijstToetsen(teams, VerwijderToetsen::KeypadPunt, [this] { Verwijder(); }, [this] { Wijzig(); });
    v->addWidget(teams, 1);

    auto* balk = new QHBoxLayout;
    // The numbers given to Knop do not follow the bar: html has number 9 but stands between 6 and
    // 7. The position comes from the loop that adds the buttons.
    QPushButton* sluit = Knop(this, 1, QStyle::SP_DialogCloseButton);
    QPushButton* help = Knop(this, 2, QStyle::SP_DialogHelpButton);
    help->setIcon(HelpIcoon());
    voegToeKnop = Knop(this, 3, QStyle::SP_FileDialogNewFolder);
    wijzigKnop = Knop(this, 4, QStyle::SP_FileDialogDetailedView);
    verwijderKnop = Knop(this, 5, QStyle::SP_TrashIcon);
    QPushButton* tekst = Knop(this, 6, QStyle::SP_FileIcon);
    QPushButton* html = Knop(this, 9, QStyle::SP_FileLinkIcon);
    QPushButton* print = Knop(this, 7, PrintIcoon());
    QPushButton* jpg = Knop(this, 8, JpgIcoon());
    wijzigKnop->setDefault(true);
    for (QPushButton* k : {sluit, help, voegToeKnop, wijzigKnop, verwijderKnop, tekst, html, print, jpg})
        balk->addWidget(k);
    balk->addStretch(1);
    v->addLayout(balk);

    uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, lijstbericht::Leeg);
    uitvoer_->Lijstweergave = teams;
    LeesObjectTekst(p, lijstbericht::plaats, this);
    // Taken after the texts are read and before the season is appended. Beschrijving passes this
    // bare title on, and the list description adds the season itself; with the window's full title
    // it would appear twice.
    titel_ = windowTitle();
    setWindowTitle(titel_ + QStringLiteral("  ") + om_.kern.Seizoen());
    resize(teams->minimumWidth() + S(25), S(10 * 20 + 28 + 80));

    connect(sluit, &QPushButton::clicked, this, &TToernooiTeamslijstForm::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        ToonHelp(d_, HelpOnderwerp::ToernooiTeamsLijst);
        teams->setFocus();
    });
    connect(voegToeKnop, &QPushButton::clicked, this, &TToernooiTeamslijstForm::VoegToe);
    connect(wijzigKnop, &QPushButton::clicked, this, &TToernooiTeamslijstForm::Wijzig);
    connect(verwijderKnop, &QPushButton::clicked, this, &TToernooiTeamslijstForm::Verwijder);
    connect(tekst, &QPushButton::clicked, this, [this] { uitvoer_->MaakTekstbestand(Beschrijving()); });
    connect(html, &QPushButton::clicked, this, [this] { uitvoer_->MaakHTMLbestand(Beschrijving()); });
    // Print and JPG ask for the printed form without the first season; the text and HTML files
    // above get the four columns.
    connect(print, &QPushButton::clicked, this, [this] { uitvoer_->PrintLijst(Beschrijving(true)); });
    connect(jpg, &QPushButton::clicked, this, [this] { uitvoer_->SlaOpAlsJPG(Beschrijving(true)); });
    connect(teams, &QTreeWidget::itemDoubleClicked, this, [this] { Wijzig(); });
    VulLijst();
}

TToernooiTeamslijstForm::~TToernooiTeamslijstForm() = default;

void TToernooiTeamslijstForm::VulLijst()
{
    BusyCursor bezig(p_.ui);
    // The rows are kept because Beschrijving builds its output from them, not from the texts in
    // the tree.
    rijen_ = LeesLijst(om_);
    const QString ja = bericht_(lijstbericht::Ja), nee = bericht_(lijstbericht::Nee);
    teams->clear();
    for (const LijstRij& r : rijen_) {
        auto* item = new QTreeWidgetItem(teams, {r.TeamNaam, QString::number(r.BeginJaar), QString::number(r.AantalBorden),
                                                       r.SpeeltIntern ? ja : nee});
        // The member number travels with the item, so a row can still be identified when the order
        // shown differs from that of `rijen_`.
        item->setData(0, Qt::UserRole, r.lid);
        for (int k = 1; k < 4; ++k)
            item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    }
    teams->SetStartPos(1, 1);
    teams->StartSearch();
    // The remembered position is fitted to the new length: position 7 in a list that shrank to 7
    // rows becomes 6. An empty list is skipped, since std::clamp needs an upper bound that is not
    // below the lower one.
    if (!rijen_.empty())
        ZetRij(std::clamp(rij_, 0, int(rijen_.size()) - 1));
}

void TToernooiTeamslijstForm::ZetRij(int rij)
{
    rij_ = rij;
    KiesRij(teams, rij);
}

bool TToernooiTeamslijstForm::LeegGemeld()
{
    // True means the list is empty and the user has been told, so the caller stops without a
    // message of its own.
    if (teams->topLevelItemCount() > 0)
        return false;
    bericht_.Meld(MessageKind::Warning, lijstbericht::Leeg);
    return true;
}

void TToernooiTeamslijstForm::VoegToe()
{
    // The dialog gets this list's own selection, so that it adds to the season shown here.
    TToernooiTeamsToevoegenForm f(p_, d_, this, &om_.kern.sel);
    if (f.exec() == int(toernooien::ToevoegAfloop::Toegevoegd))
        herberekenen_ = true;
    // The list is read again whatever the outcome was; the recalculation depends on the outcome
    // and waits until the list closes.
    VulLijst();
    teams->setFocus();
}

void TToernooiTeamslijstForm::Wijzig()
{
    if (LeegGemeld())
        return;
    StapLijst lijst;
    // The numbers are collected in the order shown, so previous and next in the dialog follow what
    // the user sees.
    for (int i = 0; i < teams->topLevelItemCount(); ++i)
        lijst.nummers.push_back(teams->topLevelItem(i)->data(0, Qt::UserRole).toInt());
    lijst.rij = std::max(0, GekozenPositie(teams));
    // The dialog holds a reference to `lijst` and moves its `rij` while stepping. The list must
    // therefore outlive the dialog, and afterwards `rij` tells which team was shown last.
    TWijzigToernooiTeamForm f(p_, d_, lijst, this);
    f.exec();
    // The flag is asked because a store can happen while stepping between teams, before the dialog
    // is closed.
    if (f.Opgeslagen()) {
        herberekenen_ = true;
        VulLijst();
    }
    ZetRij(lijst.rij);
    teams->StartSearch();
    teams->setFocus();
}

void TToernooiTeamslijstForm::Verwijder()
{
    if (LeegGemeld())
        return;
    // Remembered before the removal, so that VulLijst can select the row that has taken the same
    // place. Without a selection it is the first row.
    rij_ = std::max(0, GekozenPositie(teams));
    {
        BusyCursor bezig(p_.ui);
        if (VerwijderUitSeizoen(om_, GekozenNummers(teams)) > 0)
            herberekenen_ = true;
    }
    VulLijst();
    teams->setFocus();
}

listkit::ListDescription TToernooiTeamslijstForm::Beschrijving(bool afdruk) const
{
    // The printed form keeps the order in which LeesLijst delivered the rows, whatever order the
    // screen has.
    if (afdruk)
        return ToernooiTeamLijst(om_, rijen_, titel_, true);
    // The files follow the order shown.
    std::vector<LijstRij> getoond;
    // The shown items are walked and their rows looked up by member number, as an item's position
    // says nothing about its place in `rijen_`.
    for (int i = 0; i < teams->topLevelItemCount(); ++i) {
        const int lid = teams->topLevelItem(i)->data(0, Qt::UserRole).toInt();
        for (const LijstRij& r : rijen_)
            if (r.lid == lid)
                getoond.push_back(r);
    }
    return ToernooiTeamLijst(om_, getoond, titel_);
}

void TToernooiTeamslijstForm::reject()
{
    // Several additions, changes and removals lead to one recalculation, here at closing. QDialog
    // sends Escape and the window's close button through reject as well. The flag is cleared
    // first, so a repeated call does not recalculate again.
    if (herberekenen_) {
        herberekenen_ = false;
        d_.SorterenIntern();
    }
    QDialog::reject();
}

// ---- Changing a team ------------------------------------------------------------------------------------

TWijzigToernooiTeamForm::TWijzigToernooiTeamForm(Programma& p, Diensten& d, StapLijst& lijst, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), lijst_(lijst), om_{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens},
      sessie_(std::make_unique<ToernooiTeamSessie>(om_))
{
    setObjectName(QStringLiteral("WijzigToernooiTeamForm"));
    auto* v = new QVBoxLayout(this);
    // Item i of `competitieLijst` stands for `competities_[i]`. The code that reads or sets ticks
    // uses this pairing, so the items may not be sorted or removed on their own.
    competities_ = TeamCompetities(om_);
    const TeamKeuzeVelden keuze = BouwTeamKeuze(this, v, p.Competitiegegevens, competities_);
    naamLabel = keuze.naam;
    speeltVink = keuze.speelt;
    competitieLijst = keuze.competities;

    auto* balk = new QHBoxLayout;
    QPushButton* bewaar = Knop(this, 1, QStyle::SP_DialogSaveButton);
    QPushButton* help = Knop(this, 2, QStyle::SP_DialogHelpButton);
    help->setIcon(HelpIcoon());
    QPushButton* annuleer = Knop(this, 3, QStyle::SP_DialogCancelButton);
    teamgegevensKnop = Knop(this, 4, QStyle::SP_FileDialogDetailedView);
    vorigeKnop = Knop(this, 5, QStyle::SP_ArrowLeft);
    volgendeKnop = Knop(this, 6, QStyle::SP_ArrowRight);
    for (QPushButton* k : {bewaar, annuleer, teamgegevensKnop, vorigeKnop, volgendeKnop, help})
        balk->addWidget(k);
    balk->addStretch(1);
    v->addLayout(balk);
    LeesObjectTekst(p, wijzigbericht::plaats, this);

    HelpBij(help, d_, HelpOnderwerp::ToernooiTeamWijzigen);
    connect(bewaar, &QPushButton::clicked, this, &TWijzigToernooiTeamForm::SlaOpEnSluit);
    VerbindAnnuleer(*this, annuleer);
    connect(teamgegevensKnop, &QPushButton::clicked, this, &TWijzigToernooiTeamForm::TeamGegevens);
    connect(vorigeKnop, &QPushButton::clicked, this, [this] { Stap(-1); });
    connect(volgendeKnop, &QPushButton::clicked, this, [this] { Stap(1); });
    teamgegevensKnop->setEnabled(Heeft(d_, participants::CompetitieTeamWijzigen));
    // Qt emits clicked for a user's action and not for setChecked, so filling the fields in Toon
    // does not come here. Switching on restores the ticks of the competitions with a playing row,
    // and switching off clears them.
    connect(speeltVink, &QCheckBox::clicked, this, [this](bool aan) {
        // Without this block the ticks set below would reach Vink through itemChanged, which could
        // answer with a message for a tick the user did not make.
        const QSignalBlocker stil(competitieLijst);
        const std::optional<ToernooiTeam>& team = sessie_->Team();
        for (int i = 0; i < competitieLijst->count(); ++i)
            competitieLijst->item(i)->setCheckState(aan && team && team->spelend.count(competities_[size_t(i)]) ? Qt::Checked : Qt::Unchecked);
        competitieLijst->setEnabled(aan);
    });
    connect(competitieLijst, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (item->checkState() == Qt::Checked)
            Vink(competitieLijst->row(item));
    });
    Toon();
}

void TWijzigToernooiTeamForm::Toon()
{
    // An empty list gives position 0, and both step buttons are then disabled. The corrected
    // position is written back because the caller selects its row by it.
    const int rij = std::clamp(lijst_.rij, 0, std::max(0, int(lijst_.nummers.size()) - 1));
    lijst_.rij = rij;
    sessie_->Open(lijst_.nummers.empty() ? 0 : lijst_.nummers[size_t(rij)]);
    vorigeKnop->setEnabled(rij > 0);
    volgendeKnop->setEnabled(rij + 1 < int(lijst_.nummers.size()));
    const std::optional<ToernooiTeam>& team = sessie_->Team();
    if (!team)
        return;
    const TeamKeuze& k = sessie_->Keuze();
    naamLabel->setText(team->team.TeamNaam);
    speeltVink->setChecked(k.speelt);
    // KeuzeVan leaves a retired team unticked, and with the box disabled the user cannot switch it
    // on.
    speeltVink->setEnabled(!team->team.Afgevoerd);
    // A stored tick may belong to a competition whose board number now differs; unblocked, showing
    // it would make Vink refuse and remove it.
    const QSignalBlocker stil(competitieLijst);
    for (int i = 0; i < competitieLijst->count(); ++i)
        competitieLijst->item(i)->setCheckState(k.competities.count(competities_[size_t(i)]) ? Qt::Checked : Qt::Unchecked);
    competitieLijst->setEnabled(k.speelt);
}

void TWijzigToernooiTeamForm::Vink(int item)
{
    const std::optional<ToernooiTeam>& team = sessie_->Team();
    // Without a team row there is no board number to compare, so the tick is accepted. This test
    // gives an answer at once; WijzigToernooiTeam tests newly entered competitions again when
    // storing.
    if (!team || team->team.Teamnummer == 0 || BordenPassen(om_, team->team, competities_[size_t(item)]))
        return;
    bericht_.Meld(MessageKind::Error, wijzigbericht::BordenVerschillen);
    const QSignalBlocker stil(competitieLijst);
    competitieLijst->item(item)->setCheckState(Qt::Unchecked);
}

TWijzigToernooiTeamForm::~TWijzigToernooiTeamForm() = default;

TeamKeuze TWijzigToernooiTeamForm::Keuze() const
{
    TeamKeuze k;
    k.speelt = speeltVink->isChecked();
    // A team that does not play yields an empty set whatever the items show. KeuzeVan does the
    // same, so the comparison in Gewijzigd does not see a difference that has no meaning.
    for (int i = 0; i < competitieLijst->count(); ++i)
        if (k.speelt && competitieLijst->item(i)->checkState() == Qt::Checked)
            k.competities.insert(competities_[size_t(i)]);
    return k;
}

void TWijzigToernooiTeamForm::NeemKeuzeOver()
{
    // The session does not see the widgets. This has to run before Gewijzigd or Opslaan, or they
    // work with the ticks from before the user's clicks.
    if (sessie_->Team())
        sessie_->ZetKeuze(Keuze());
}

bool TWijzigToernooiTeamForm::SlaOp()
{
    // Nothing to store counts as success, so that closing and stepping are not held up by a team
    // whose member row is gone.
    if (!sessie_->Team())
        return true;
    // Copied beforehand, because storing reads the team again and it may then be absent, while the
    // editors below still need the number.
    const int lid = sessie_->Team()->lid;
    NeemKeuzeOver();
    {
        BusyCursor bezig(p_.ui);
        if (!sessie_->Opslaan())
            return false;
    }
    const Wijziging& w = sessie_->LaatsteWijziging();
    // The flag stays set once a store has changed something, so a later team without changes does
    // not hide it from the list.
    opgeslagen_ = opgeslagen_ || w.competitiesGewijzigd;
    // Each new or renewed entry is completed in the participant editor of its competition.
    const std::vector<int> geannuleerd = OpenDeelnemerEditors(p_, d_, this, om_.kern.sel, lid, w.editors);
    // The store is already committed when the editors open. A cancelled editor therefore does not
    // undo it; a second transaction sets those entries to not playing.
    if (!geannuleerd.empty())
        NaDeelnemerEditors(om_, lid, geannuleerd);
    // The rows may have changed again since the store, so the session and the fields are filled
    // anew.
    Toon();
    return true;
}

void TWijzigToernooiTeamForm::SlaOpEnSluit()
{
    // After a refused store the dialog stays open with its ticks. Otherwise the result tells
    // whether anything was stored since it opened, not just by this button.
    if (SlaOp())
        done(opgeslagen_ ? Accepted : Rejected);
}

void TWijzigToernooiTeamForm::Stap(int richting)
{
    const int naar = lijst_.rij + richting;
    if (naar < 0 || naar >= int(lijst_.nummers.size()))
        return;
    // The ticks have to be in the session before Gewijzigd is asked.
    NeemKeuzeOver();
    // Declining the question drops the changes and moves on. Accepting it moves on after a
    // successful store; a refused one keeps this team in view.
    if (sessie_->Gewijzigd() && bericht_.Bevestigd(MessageKind::Warning, wijzigbericht::Opslaan) && !SlaOp())
        return;
    // The position moves after the store, because SlaOp ends by showing the team at the current
    // position.
    lijst_.rij = naar;
    Toon();
}

void TWijzigToernooiTeamForm::TeamGegevens()
{
    const std::optional<ToernooiTeam>& team = sessie_->Team();
    if (!team || team->team.Teamnummer == 0)
        return;
    const auto a = Open(d_, participants::CompetitieTeamWijzigen, this, Teamnummer{team->team.Teamnummer});
    // A change to the team's own data counts as stored too, so the list reads its rows again even
    // when no competition changed.
    if (a && *a == Afloop::Bevestigd)
        opgeslagen_ = true;
    // The ticks stay as they are shown; the team's own data may have changed.
    sessie_->LeesTeamOpnieuw();
    // Just the name is refreshed. Calling Toon here would open the team anew and lose the ticks
    // that are not stored yet.
    if (sessie_->Team())
        naamLabel->setText(sessie_->Team()->team.TeamNaam);
}

SessieSluiter TWijzigToernooiTeamForm::Sluiter()
{
    // The ticks are taken over before the question, so that it concerns what is on screen. The
    // result stays Accepted after an earlier store, even if the last changes are given up, and the
    // list then knows it must read again.
    return SessieSluiter(*this, p_.ui, *sessie_, bericht_(wijzigbericht::Opslaan))
        .VoorVraag([this] { NeemKeuzeOver(); })
        .Opslag([this] { return SlaOp(); })
        .Uitkomst([this](SluitKeuze) { return opgeslagen_ ? int(Accepted) : int(Rejected); });
}

} // namespace club
