/*
 * Picks persons from the register, makes them tournament players with one set of boxes, and stays
 * open so that more can be added. VoegToe hands the boxes to the session, whose storing function
 * leaves its result in uitkomst_, and then opens the participant editor for the new entries. The
 * session has to be begun again when the dialog itself sets the boxes, otherwise closing would ask
 * about changes the user did not make; getoond_ does the same for the persons chosen. Start values
 * to be made again are gathered over all adds and handled once, at closing.
 */
#include "toevoegenform.h"
#include "toernooiui.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/schaal.h"
#include "app/ui/kit/sluitvraag.h"
#include "competition/participants/poorten.h"
#include "members/poorten.h"
#include "members/spelerbewerken.h"
#include "members/ui/deelnemereditors.h"
#include "members/ui/persoonkeuze.h"
#include "tournaments/toernooispelers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace club {

using benoemd::Knop;
using benoemd::Label;
using namespace toernooien;

// The storing function is passed in before sel_ and personenLijst have their values, which is fine
// because it captures just the dialog; it must not run before the constructor has filled them.
TToernooiSpelersToevoegenForm::TToernooiSpelersToevoegenForm(Programma& p, Diensten& d, QWidget* parent, const Selectie* selectie)
    : TSessieDialoog(parent), p_(p), d_(d), sessie_({}, [this](const Vakken& v) {
          // The environment points at the dialog's own copy of the selection, so the competition
          // given by the opener counts here and not the one in the main selection.
          ToernooiOmgeving o = ToernooiVan(p_, &sel_);
          uitkomst_ = VoegToernooiSpelersToe(o, {GekozenPersonen(personenLijst), v.speelt, v.toernooien});
          return uitkomst_.gelukt;
      }),
      sel_(selectie ? *selectie : p.sel)
{
    setObjectName(QStringLiteral("ToernooiSpelersToevoegenForm"));
    setWindowTitle(QStringLiteral("Toernooispelers toevoegen"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(10), S(10), S(10), S(10));
    auto* h = new QHBoxLayout;
    h->setSpacing(S(12));
    v->addLayout(h, 1);

    auto* links = new QVBoxLayout;
    keuze_ = MaakPersoonKeuze(this, links);
    soortKeuze = keuze_.soort;
    personenLijst = keuze_.lijst;
    naamLabel = keuze_.naam;
    h->addLayout(links, 1);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(naamLabel);
    speeltVink = new QCheckBox(QStringLiteral("Speelt in competities:"), this);
    speeltVink->setObjectName(QStringLiteral("CheckBox1"));
    rechts->addWidget(speeltVink);
    rechts->addSpacing(S(6));
    rechts->addWidget(Label(this, 3, QStringLiteral("Speelt in competitie:")));
    toernooienLijst = new TCheckListBox(this);
    toernooienLijst->setObjectName(QStringLiteral("CheckListBox1"));
    rechts->addWidget(toernooienLijst);
    rechts->addStretch(1);
    const PersoonKnoppen knoppen = MaakPersoonKnoppen(this);
    helpKnop = knoppen.help;
    nieuwePersoonKnop = knoppen.nieuw;
    voegToeKnop = knoppen.voegToe;
    voegToeKnop->setDefault(true);
    sluitKnop = knoppen.sluit;
    h->addLayout(rechts);
    v->addLayout(knoppen.rij);

    LeesObjectTekst(p, toevoegbericht::plaats, this);
    // The season is added to the title as it stands after the texts were read, so this has to
    // follow LeesObjectTekst.
    setWindowTitle(windowTitle() + QStringLiteral("  ") + p.Seizoen());

    const ToernooiOmgeving o = ToernooiVan(p_, &sel_);
    // Row k of the list of boxes belongs to toernooien_[k]. KiesPersoon and LeesVakken depend on
    // that, so both are filled once, together and in the same order.
    toernooien_ = OpenToernooien(o);
    for (int g : toernooien_)
        toernooienLijst->addCheckItem(QStringLiteral("%1. %2").arg(g).arg(p.Competitiegegevens.Gegevens[g].CompetitieNaam),
                                      g == sel_.HuidigeGroep);
    toernooienLijst->ToonRegels(5);
    // Set before toggled is connected, so the ticks just made are left alone.
    speeltVink->setChecked(true);
    nieuwePersoonKnop->setEnabled(Heeft(d_, leden::SpelerToevoegen));

    // Switching off clears the ticks, and switching on brings back just the current competition;
    // other ticks set before are not remembered.
    connect(speeltVink, &QCheckBox::toggled, this, [this](bool aan) {
        toernooienLijst->setEnabled(aan);
        for (int k = 0; k < int(toernooien_.size()); ++k)
            toernooienLijst->setChecked(k, aan && toernooien_[size_t(k)] == sel_.HuidigeGroep);
    });
    // The persons of another age: the line shown chosen again reads nothing again over what was set.
    connect(soortKeuze, &TMyComboBox::AnderGekozen, this, [this] { VulLijst(); });
    connect(personenLijst, &TMyListView::Gekozen, this, [this] { KiesPersoon(); });
    connect(voegToeKnop, &QPushButton::clicked, this, [this] { VoegToe(); });
    connect(nieuwePersoonKnop, &QPushButton::clicked, this, &TToernooiSpelersToevoegenForm::NieuwePersoon);
    VerbindAnnuleer(*this, sluitKnop);
    HelpBij(helpKnop, d_, HelpOnderwerp::ToernooiSpelersToevoegen);

    if (toernooien_.empty()) {
        // Nothing to enter anyone in: said once, and the dialog closes as soon as it is shown.
        p_.ui.message(MessageKind::Warning, p_.Bericht(toevoegbericht::GeenToernooi));
        // done() called in the constructor would come before the dialog runs and would not keep it
        // from opening; the zero timer fires once the event loop runs.
        QTimer::singleShot(0, this, [this] { done(int(ToevoegAfloop::Geannuleerd)); });
        return;
    }
    VulLijst();
    // VulLijst begins the session through KiesPersoon only when a person got chosen. With an empty
    // list nothing has begun it yet, so it is done here in any case.
    sessie_.Begin(LeesVakken());
    personenLijst->setFocus();
}

void TToernooiSpelersToevoegenForm::VulLijst()
{
    ToernooiOmgeving o = ToernooiVan(p_, &sel_);
    const std::vector<int> voor = GekozenPersonen(personenLijst);
    // A combo box without a choice has index -1, which is read as the first filter.
    VulPersonen(personenLijst, KandidaatToernooiSpelers(o, static_cast<Leeftijdsfilter>(std::max(0, soortKeuze->currentIndex()))));
    getoond_ = GekozenPersonen(personenLijst);
    // The boxes show the person chosen; the same person still chosen keeps what was set for him.
    if (getoond_ != voor)
        KiesPersoon();
}

// With getoond_ holding {12}, the choice {12} and an empty choice both give false, while {12, 15}
// or {15} gives true.
bool TToernooiSpelersToevoegenForm::PersonenGekozen() const
{
    const std::vector<int> gekozen = GekozenPersonen(personenLijst);
    return !gekozen.empty() && gekozen != getoond_;
}

void TToernooiSpelersToevoegenForm::KiesPersoon()
{
    if (!ToonGekozenPersoon(keuze_, p_))
        return;
    // This may fire toggled, which sets the ticks as well. The loop below is still needed, because
    // no signal comes when the box was already on.
    speeltVink->setChecked(true);
    for (int k = 0; k < int(toernooien_.size()); ++k)
        toernooienLijst->setChecked(k, toernooien_[size_t(k)] == sel_.HuidigeGroep);
    // Shown by the dialog for the person chosen, not set by the user.
    sessie_.Begin(LeesVakken());
}

// The numbers follow the order of toernooien_, so two readings with the same ticks compare equal
// whatever order they were ticked in.
TToernooiSpelersToevoegenForm::Vakken TToernooiSpelersToevoegenForm::LeesVakken() const
{
    Vakken v;
    v.speelt = speeltVink->isChecked();
    for (int k = 0; k < int(toernooien_.size()); ++k)
        if (toernooienLijst->Checked(k))
            v.toernooien.push_back(toernooien_[size_t(k)]);
    return v;
}

bool TToernooiSpelersToevoegenForm::VoegToe()
{
    // The controls do not write to the session themselves, so it gets their state right before it
    // stores.
    sessie_.invoer = LeesVakken();
    if (!sessie_.Opslaan())
        return false;
    // A copy, so that the loops below do not depend on a member that the next add overwrites.
    const ToernooiSpelersUitkomst u = uitkomst_;
    ToernooiOmgeving o = ToernooiVan(p_, &sel_);
    // Set before the editors open: the adding has succeeded by now, and the dialog ends as
    // Toegevoegd even if the editors are cancelled.
    toegevoegd_ = true;
    // Each new entry in the participant editor, on a selection of its own competition; what it ended
    // with is carried out per player.
    for (int lid : u.nummers) {
        // Per entry of this player, whether its editor was cancelled. An entry whose Open gave no
        // result is left out.
        std::vector<std::pair<Inschrijving, bool>> afloop;
        for (const Inschrijving& i : u.inschrijvingen) {
            if (i.lid != lid)
                continue;
            // A fresh copy for each entry keeps sel_ on the competition the dialog was opened
            // with.
            Selectie sel = sel_;
            sel.HuidigeGroep = i.groep;
            const std::optional<participants::DeelnemerAfloop> r
                = Open(d_, participants::WijzigDeelnemer, this, Lidnummer{i.lid}, sel);
            if (!r)
                continue;
            afloop.push_back({i, *r == participants::DeelnemerAfloop::Geannuleerd});
            if (*r == participants::DeelnemerAfloop::StartwaardenGewijzigd)
                startwaarden_.insert(i.groep);
        }
        // Also called for a player without entries, then with an empty list.
        NaToernooiInschrijvingen(FoutMelding{p_.ui, {}}, o, lid, afloop);
    }
    VulLijst();
    return true;
}

void TToernooiSpelersToevoegenForm::NieuwePersoon()
{
    const std::optional<leden::SpelerAfloop> r = Open(d_, leden::SpelerToevoegen, this);
    // An empty result differs from Gewijzigd too, so a dialog that did not open ends here as well.
    if (r != leden::SpelerAfloop::Gewijzigd)
        return;
    // The register's dialog reports just that something changed, not whom it added, so the new
    // person is looked up among the members.
    const int nieuw = NieuwstePersoon(ToernooiVan(p_, &sel_).Leden());
    // The first filter shows all ages; under another one the new person could be missing from the
    // list and could not be chosen.
    soortKeuze->setCurrentIndex(0);
    VulLijst();
    KiesAlleenPersoon(personenLijst, nieuw);
    // Counts the new person as the dialog's own choice, so that closing right after registering
    // does not ask about him.
    getoond_ = GekozenPersonen(personenLijst);
}

// Closing after an earlier add still ends as Toegevoegd, because toegevoegd_ is not reset. Making
// the start values again waits until here, so a competition touched by several adds is handled
// once.
SessieSluiter TToernooiSpelersToevoegenForm::Sluiter()
{
    return SessieSluiter(*this, p_.ui, sessie_, p_.Bericht(toevoegbericht::VraagToevoegen))
        .VoorVraag([this] { sessie_.invoer = LeesVakken(); })
        .NogInVak([this] { return PersonenGekozen(); })
        .Opslag([this] { return VoegToe(); })
        .Uitkomst([this](SluitKeuze) {
            MaakStartWaardenOpnieuw(p_, startwaarden_);
            return int(toegevoegd_ ? ToevoegAfloop::Toegevoegd : ToevoegAfloop::Geannuleerd);
        });
}

} // namespace club

#include "moc_toevoegenform.cpp"
