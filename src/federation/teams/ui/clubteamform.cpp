// The club team settings dialog.
#include "clubteamform.h"

#include "bondsteamsui.h"
#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/schaal.h"
#include "tekst/federationteams.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;
using benoemd::Label;
using namespace bondsteams;

// Edits one club team at a time over a ClubteamSessie. The constructor fills the lists once, and
// Toon copies the session's current team into the controls. A chosen captain or federation team
// goes straight into the session, while storage waits for Opslaan. Moves by button or key pass
// GaNaar, which checks range and MagVerlaten, and then NaarTeam, which asks about changes; the
// team list calls NaarTeam directly. Saving and closing with a save both require MagVerlaten
// before Opslaan.
TWijzigClubTeamForm::TWijzigClubTeamForm(Programma& p, Diensten& d, QWidget* parent) : TSessieDialoog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("WijzigClubTeamForm"));
    const Schaal S(*this);
    sessie_ = std::make_unique<ClubteamSessie>(BondsteamsOmgevingVan(p));
    auto* v = new QVBoxLayout(this);
    auto* rooster = new QGridLayout;
    // The filter sits on the combo boxes because the focused one receives a key press before the
    // dialog does; without it F5 and F6 would not reach eventFilter from there.
    const auto combo = [&](int nr) {
        auto* c = new TMyComboBox(this);
        c->setObjectName(QStringLiteral("MyComboBox%1").arg(nr));
        c->setMinimumWidth(S(260));
        c->installEventFilter(this);
        return c;
    };
    clubteamKeuze = combo(2);
    clubteamKeuze->setMinimumWidth(S(60));
    aanvoerderKeuze = combo(1);
    bondsteamKeuze = combo(3);
    vorigeKnop = Knop(this, 4, QStyle::SP_ArrowLeft);
    volgendeKnop = Knop(this, 5, QStyle::SP_ArrowRight);
    pouleLabel = Label(this, 7, QString());
    klasseLabel = Label(this, 5, QString());
    auto* teamRij = new QHBoxLayout;
    teamRij->addWidget(clubteamKeuze);
    teamRij->addWidget(vorigeKnop);
    teamRij->addWidget(volgendeKnop);
    teamRij->addStretch(1);
    rooster->addWidget(Label(this, 4, QStringLiteral("Team:")), 0, 0);
    rooster->addLayout(teamRij, 0, 1);
    rooster->addWidget(Label(this, 1, QStringLiteral("Poule:")), 1, 0);
    rooster->addWidget(pouleLabel, 1, 1);
    rooster->addWidget(Label(this, 3, QStringLiteral("Klasse:")), 2, 0);
    rooster->addWidget(klasseLabel, 2, 1);
    rooster->addWidget(Label(this, 2, QStringLiteral("Teamleider:")), 3, 0);
    rooster->addWidget(aanvoerderKeuze, 3, 1);
    rooster->addWidget(Label(this, 6, QStringLiteral("Teamnaam:")), 4, 0);
    rooster->addWidget(bondsteamKeuze, 4, 1);
    v->addLayout(rooster);
    auto* balk = new QHBoxLayout;
    QPushButton* help = Knop(this, 2, QStyle::SP_DialogHelpButton);
    help->setIcon(HelpIcoon());
    QPushButton* slaOp = Knop(this, 1, QStyle::SP_DialogSaveButton);
    QPushButton* annuleer = Knop(this, 3, QStyle::SP_DialogCancelButton);
    slaOp->setDefault(true);
    balk->addWidget(help);
    balk->addStretch(1);
    balk->addWidget(slaOp);
    balk->addWidget(annuleer);
    v->addLayout(balk);
    LeesObjectTekst(p, tekst::WijzigClubTeam::plaats, this);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + Omgeving::Van(p).Seizoen());

    // Teams are added in order from 1, so the list index is the team number less one; Toon selects
    // by that rule.
    for (int t = 1; t <= sessie_->AantalTeams(); ++t)
        clubteamKeuze->addItem(QString::number(t), t);
    for (const Keuze& k : sessie_->Leiders()) {
        aanvoerderKeuze->addItem(k.tekst, k.nummer);
        // The search text belongs to the item just added, hence count() - 1.
        if (!k.zoektekst.isEmpty())
            aanvoerderKeuze->setItemData(aanvoerderKeuze->count() - 1, k.zoektekst, ZoekTekstRol);
    }
    for (const Keuze& k : sessie_->Bondsteams())
        bondsteamKeuze->addItem(k.tekst, k.nummer);
    Toon();

    HelpBij(help, d_, HelpOnderwerp::Clubteams);
    connect(slaOp, &QPushButton::clicked, this, &TWijzigClubTeamForm::SlaOpEnSluit);
    VerbindAnnuleer(*this, annuleer);
    connect(vorigeKnop, &QPushButton::clicked, this, [this] { GaNaar(sessie_->Team() - 1); });
    connect(volgendeKnop, &QPushButton::clicked, this, [this] { GaNaar(sessie_->Team() + 1); });
    // activated fires on a user's choice and not on setCurrentIndex, so Toon can set the lists
    // without writing back to the session or starting a move.
    connect(clubteamKeuze, &QComboBox::activated, this, [this](int i) { NaarTeam(clubteamKeuze->itemData(i).toInt()); });
    connect(aanvoerderKeuze, &QComboBox::activated, this, [this](int i) { sessie_->ZetLeider(aanvoerderKeuze->itemData(i).toInt()); });
    connect(bondsteamKeuze, &QComboBox::activated, this, [this](int i) { sessie_->ZetBondsteam(bondsteamKeuze->itemData(i).toInt()); });
}

TWijzigClubTeamForm::~TWijzigClubTeamForm() = default;

void TWijzigClubTeamForm::Toon()
{
    clubteamKeuze->setCurrentIndex(sessie_->Team() - 1);
    pouleLabel->setText(QString::number(sessie_->Poule()));
    klasseLabel->setText(sessie_->Klasse());
    // findData gives -1 for a number that is not in the list; the first entry is then shown, and
    // the session keeps its own value.
    aanvoerderKeuze->setCurrentIndex(std::max(0, aanvoerderKeuze->findData(sessie_->Leider())));
    bondsteamKeuze->setCurrentIndex(std::max(0, bondsteamKeuze->findData(sessie_->Bondsteam())));
    vorigeKnop->setEnabled(sessie_->Team() > 1);
    volgendeKnop->setEnabled(sessie_->Team() < sessie_->AantalTeams());
    bondsteamKeuze->setFocus();
}

void TWijzigClubTeamForm::GaNaar(int team)
{
    // The range is tested first, so a key pressed at either end does nothing: with 8 teams and
    // team 8 shown, F6 asks for 9 and returns here before MagVerlaten is called.
    if (team < 1 || team > sessie_->AantalTeams() || !sessie_->MagVerlaten())
        return;
    NaarTeam(team);
}

void TWijzigClubTeamForm::NaarTeam(int team)
{
    // Choosing the team already shown skips the question. The session moves only when MagVerder
    // agrees.
    if (team != sessie_->Team() && MagVerder(p_.ui, *sessie_, p_.Bericht(tekst::WijzigClubTeam::Opslaan), {}, MessageKind::Warning))
        sessie_->GaNaar(team);
    // Needed after a refusal too: the list already shows the team the user picked, and this puts
    // it back to the session's team.
    Toon();
}

void TWijzigClubTeamForm::SlaOpEnSluit()
{
    if (!sessie_->MagVerlaten())
        return;
    // The dialog closes only after a successful store; after a failure it stays open with the
    // session intact.
    if (sessie_->Opslaan())
        accept();
}

SessieSluiter TWijzigClubTeamForm::Sluiter()
{
    // A save from the closing question must meet the same two conditions as the save button, in
    // the same order.
    return SessieSluiter(*this, p_.ui, *sessie_, p_.Bericht(tekst::WijzigClubTeam::Opslaan))
        .Opslag([this] { return sessie_->MagVerlaten() && sessie_->Opslaan(); });
}

bool TWijzigClubTeamForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Keypad digits carry this modifier, so a 5 or 6 from the main row passes through as
        // ordinary input.
        const bool keypad = k->modifiers() & Qt::KeypadModifier;
        if (k->key() == Qt::Key_F5 || (keypad && k->key() == Qt::Key_5)) {
            GaNaar(sessie_->Team() - 1);
            // The key is consumed even when GaNaar refuses the move, so the combo box does not
            // handle it as well.
            return true;
        }
        if (k->key() == Qt::Key_F6 || (keypad && k->key() == Qt::Key_6)) {
            GaNaar(sessie_->Team() + 1);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace club

#include "moc_clubteamform.cpp"
