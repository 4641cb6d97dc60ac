/*
 * Edits one tournament player at a time on a session that holds the changes until they are stored,
 * and moves along the rows of the list by putting a new session in its place. The controls pass
 * changes to sessie_ and ToonSpeler fills them from it again, with tonen_ keeping the signals of
 * that filling from coming back as input. Opslaan stores, opens the participant editor for the new
 * entries and starts a fresh session on the same player. Both ways of closing first make the
 * gathered start values again and then report through Uitkomst.
 */
#include "wijzigform.h"
#include "toernooiui.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/schaal.h"
#include "competition/participants/poorten.h"
#include "members/poorten.h"
#include "members/ui/deelnemereditors.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;
using benoemd::Label;
using namespace toernooien;

// rij_ is computed from the member leden_, which is declared before it and so already holds the
// moved list; the parameter is empty by then. With 5 rows, rij 7 becomes 4. An empty list is
// tested first because clamp needs an upper bound not below the lower one, and it leads to a
// session on member 0.
TWijzigToernooispelerForm::TWijzigToernooispelerForm(Programma& p, Diensten& d, std::vector<int> leden, int rij, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), leden_(std::move(leden)), rij_(leden_.empty() ? 0 : std::clamp(rij, 0, int(leden_.size()) - 1))
{
    setObjectName(QStringLiteral("WijzigToernooispelerForm"));
    setWindowTitle(QStringLiteral("Wijzig toernooispeler"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(16), S(12), S(16), S(10));
    naamLabel = Label(this, 1, QString());
    QFont vet = naamLabel->font();
    vet.setBold(true);
    naamLabel->setFont(vet);
    naamLabel->setMinimumHeight(VolleRegelHoogte(vet));
    v->addWidget(naamLabel);
    speeltVink = new QCheckBox(QStringLiteral("Speelt in competities:"), this);
    speeltVink->setObjectName(QStringLiteral("CheckBox1"));
    v->addWidget(speeltVink);
    v->addWidget(Label(this, 2, QStringLiteral("Speelt in competitie:")));
    toernooienLijst = new TCheckListBox(this);
    toernooienLijst->setObjectName(QStringLiteral("CheckListBox1"));
    toernooienLijst->setMinimumWidth(S(300));
    v->addWidget(toernooienLijst);
    v->addStretch(1);
    auto* stappen = new QHBoxLayout;
    persoonKnop = Knop(this, 4, QStyle::SP_FileDialogContentsView);
    persoonKnop->setText(QStringLiteral("Wijzig &spelergegevens"));
    vorigeKnop = Knop(this, 5, QStyle::SP_ArrowBack);
    vorigeKnop->setText(QStringLiteral("&Vorige speler"));
    volgendeKnop = Knop(this, 6, QStyle::SP_ArrowForward);
    volgendeKnop->setText(QStringLiteral("V&olgende speler"));
    stappen->addWidget(persoonKnop);
    stappen->addStretch(1);
    stappen->addWidget(vorigeKnop);
    stappen->addWidget(volgendeKnop);
    v->addLayout(stappen);
    auto* knoppen = new QHBoxLayout;
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton);
    opslaanKnop = Knop(this, 1, QStyle::SP_DialogSaveButton);
    opslaanKnop->setText(QStringLiteral("Sla &op en sluit af"));
    opslaanKnop->setDefault(true);
    annuleerKnop = Knop(this, 3, QStyle::SP_DialogCancelButton);
    annuleerKnop->setText(QStringLiteral("&Annuleer"));
    knoppen->addWidget(helpKnop);
    knoppen->addStretch(1);
    knoppen->addWidget(opslaanKnop);
    knoppen->addWidget(annuleerKnop);
    v->addLayout(knoppen);

    LeesObjectTekst(p, wijzigbericht::plaats, this);
    StapVraag = [this] { return ledenui::VraagBijStap(this, p_.Bericht(wijzigbericht::StapVraag)); };
    persoonKnop->setEnabled(Heeft(d_, leden::WijzigSpeler));

    // The redraw is needed because whether the list can be used follows from this box.
    connect(speeltVink, &QCheckBox::toggled, this, [this](bool aan) {
        if (tonen_)
            return;
        sessie_->ZetSpeeltIntern(aan);
        ToonSpeler();
    });
    // Filling the list fires this signal too, hence the guard. There is no redraw here: ToonSpeler
    // clears the list and would delete the item whose signal is still being handled.
    connect(toernooienLijst, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (tonen_)
            return;
        sessie_->Kies(toernooienLijst->row(item), item->checkState() == Qt::Checked);
    });
    connect(opslaanKnop, &QPushButton::clicked, this, &TWijzigToernooispelerForm::SlaOpEnSluitAf);
    VerbindAnnuleer(*this, annuleerKnop);
    connect(persoonKnop, &QPushButton::clicked, this, &TWijzigToernooispelerForm::Persoonsgegevens);
    connect(vorigeKnop, &QPushButton::clicked, this, [this] { Stap(-1); });
    connect(volgendeKnop, &QPushButton::clicked, this, [this] { Stap(1); });
    HelpBij(helpKnop, d_, HelpOnderwerp::ToernooiSpelerWijzigen);

    // The handlers above and ToonSpeler use sessie_ without a test, so nothing may trigger them
    // before this line.
    sessie_ = std::make_unique<ToernooiSpelerSessie>(ToernooiVan(p_), leden_.empty() ? 0 : leden_[size_t(rij_)]);
    ToonSpeler();
}

TWijzigToernooispelerForm::~TWijzigToernooispelerForm() = default;

void TWijzigToernooispelerForm::ToonSpeler()
{
    // From here until the end the handlers ignore signals. An early return added in between would
    // leave the controls without effect.
    tonen_ = true;
    naamLabel->setText(sessie_->Naam());
    speeltVink->setChecked(sessie_->SpeeltIntern());
    toernooienLijst->clear();
    // The rows are added in the order of Deelnames(), so a row number can be passed to Kies as it
    // is.
    for (const Deelname& d : sessie_->Deelnames())
        toernooienLijst->addCheckItem(d.naam, d.gekozen);
    toernooienLijst->ToonRegels(5);
    toernooienLijst->setEnabled(sessie_->SpeeltIntern());
    // With three rows, row 0 has no previous player and row 2 no next one; with an empty list both
    // buttons are off.
    vorigeKnop->setEnabled(rij_ > 0);
    volgendeKnop->setEnabled(rij_ + 1 < int(leden_.size()));
    tonen_ = false;
}

// False means that nothing was stored, and the session with its changes stays as it was.
bool TWijzigToernooispelerForm::Opslaan()
{
    if (!sessie_->Opslaan())
        return false;
    // Taken over before the session is replaced below.
    const std::vector<Inschrijving> nieuw = sessie_->Inschrijvingen();
    // Set before the editors open, so a cancelled editor does not take back that the player was
    // stored.
    opgeslagen_ = true;
    const ToernooiOmgeving o = ToernooiVan(p_);
    for (const Inschrijving& i : nieuw) {
        // The editor gets its own selection set to the competition of the entry; the main
        // selection is not touched.
        Selectie sel = p_.sel;
        sel.HuidigeGroep = i.groep;
        const std::optional<participants::DeelnemerAfloop> r = Open(d_, participants::WijzigDeelnemer, this, Lidnummer{i.lid}, sel);
        if (!r)
            continue;
        // The follow-up runs for a cancelled editor as well and is told so. Changed start values
        // are noted only when Voer returns true for it.
        if (FoutMelding{p_.ui, {}}.Voer([&] { NaWijzigInschrijving(o, i, *r == participants::DeelnemerAfloop::Geannuleerd); })
            && *r == participants::DeelnemerAfloop::StartwaardenGewijzigd)
            startwaarden_.insert(i.groep);
    }
    // The old session still exists while the new one is built, so its member number can be read
    // here. Later changes are then measured from what is now stored.
    sessie_ = std::make_unique<ToernooiSpelerSessie>(o, sessie_->Lid());
    ToonSpeler();
    return true;
}

// Storing outranks a change of the person's data: both together give Opgeslagen. A save made while
// stepping is counted through stap_.
int TWijzigToernooispelerForm::Uitkomst() const
{
    return int(opgeslagen_ || stap_.opgeslagen ? ToernooispelerAfloop::Opgeslagen
               : persoonGewijzigd_              ? ToernooispelerAfloop::PersoonGewijzigd
                                                : ToernooispelerAfloop::Niets);
}

// Closes with done() directly and not through Sluiter, so it has to make the start values again
// itself. A refused store leaves the dialog open.
void TWijzigToernooispelerForm::SlaOpEnSluitAf()
{
    if (!Opslaan())
        return;
    MaakStartWaardenOpnieuw(p_, startwaarden_);
    done(Uitkomst());
}

// Cancelling can follow saves made earlier at a step, so this way out makes the start values again
// too and reports those saves.
SessieSluiter TWijzigToernooispelerForm::Sluiter()
{
    return SessieSluiter(*this, p_.ui, *sessie_, p_.Bericht(wijzigbericht::SluitVraag))
        .Opslag([this] { return Opslaan(); })
        .Uitkomst([this](SluitKeuze) {
            MaakStartWaardenOpnieuw(p_, startwaarden_);
            return Uitkomst();
        });
}

void TWijzigToernooispelerForm::Stap(int richting)
{
    const int naar = rij_ + richting;
    if (naar < 0 || naar >= int(leden_.size()))
        return;
    // May store through Opslaan, which redraws the player still shown; rij_ therefore moves only
    // after this has agreed.
    if (!ledenui::MagStappen(stap_, sessie_->Gewijzigd(), StapVraag, [this] { return Opslaan(); }))
        return;
    rij_ = naar;
    // A new session reads the next player as stored. Changes of the previous one that were not
    // stored are gone with the old session.
    sessie_ = std::make_unique<ToernooiSpelerSessie>(ToernooiVan(p_), leden_[size_t(rij_)]);
    ToonSpeler();
}

void TWijzigToernooispelerForm::Persoonsgegevens()
{
    if (!sessie_->Gevonden())
        return;
    if (Open(d_, leden::WijzigSpeler, this, Spelernummer{sessie_->Spelernummer()}) != leden::SpelerAfloop::Gewijzigd)
        return;
    persoonGewijzigd_ = true;
    // The name anew; what the screen holds of the tournaments stays.
    const bool intern = sessie_->SpeeltIntern();
    // The ticks are kept by position, since the session that follows lists the tournaments of the
    // same member.
    std::vector<bool> gekozen;
    for (const Deelname& d : sessie_->Deelnames())
        gekozen.push_back(d.gekozen);
    sessie_ = std::make_unique<ToernooiSpelerSessie>(ToernooiVan(p_), sessie_->Lid());
    // The playing flag is put back before the ticks, so that the ticks have the last word.
    sessie_->ZetSpeeltIntern(intern);
    // Bounded by both lists: should the new session have fewer tournaments, the remaining ticks
    // are dropped.
    for (int k = 0; k < int(gekozen.size()) && k < int(sessie_->Deelnames().size()); ++k)
        sessie_->Kies(k, gekozen[size_t(k)]);
    ToonSpeler();
}

} // namespace club

#include "moc_wijzigform.cpp"
