/*
 * Lets the user pick persons, sets one group of boxes for them and makes them members. Vakken
 * reads the boxes into sessie_, whose store function, given in the constructor, adds the persons
 * selected in the list and leaves the outcome in uitkomst_. VoegToe runs that store and opens the
 * dialogs that follow from it; SluitAf or Sluiter turns the collected flags into the dialog's
 * result. getoond_ and the session's opening values record what the dialog filled in itself, so
 * code that fills the list or the boxes must keep both up to date.
 */
#include "lidtoevoegenform.h"

#include "deelnemereditors.h"
#include "persoonkeuze.h"
#include "ledenui.h"
#include "spelerbewerkenform.h"

#include "app/state/diensten.h"
#include "federation/poorten.h"
#include "finance/poorten.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "tekst/members.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/schaal.h"
#include "app/ui/kit/sluitvraag.h"
#include "members/spelerbewerken.h"
#include "members/woorden/ledencodes.h"
#include "platform/utils.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace club {

using benoemd::Knop;
using benoemd::Label;

TLedenToevoegenForm::TLedenToevoegenForm(Programma& p, Diensten& d, QWidget* parent, const Selectie* selectie)
    : TSessieDialoog(parent), p_(p), d_(d), sessie_({}, [this](const LedenToevoegenVakken& v) {
          LedenToevoegenInvoer in;
          // Copies just the boxes' part of the input; the persons are added from the list at the
          // moment of storing. They are therefore no part of the values the session compares,
          // which is why Sluiter asks PersonenGekozen separately.
          static_cast<LedenToevoegenVakken&>(in) = v;
          in.personen = GekozenPersonen(personenLijst);
          LedenOmgeving o = LedenVan(p_);
          uitkomst_ = MaakLeden(o, in);
          // A refusal with persons chosen puts the user in the date box; with nobody chosen the
          // focus is left where it was.
          if (!uitkomst_.gelukt && !in.personen.empty())
              beginVak->setFocus();
          return uitkomst_.gelukt;
      }),
      voorgevinkt_((selectie ? *selectie : p.sel).HuidigeGroep)
{
    setObjectName(QStringLiteral("LedenToevoegenForm"));
    setWindowTitle(QStringLiteral("Leden toevoegen"));
    const Schaal S(*this);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(S(10), S(10), S(10), S(10));
    h->setSpacing(S(12));

    auto* links = new QVBoxLayout;
    keuze_ = MaakPersoonKeuze(this, links);
    leeftijdKeuze = keuze_.soort;
    personenLijst = keuze_.lijst;
    naamLabel = keuze_.naam;
    h->addLayout(links, 1);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(naamLabel);
    auto* vorm = new QFormLayout;
    soortKeuze = new TMyComboBox(this);
    soortKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    // The item carries the kind's code as its data, and the handler of a chosen kind below reads
    // that code rather than the item's position.
    for (const SoortKeuze& k : SoortLidKeuzes(LedenVan(p)))
        soortKeuze->addItem(k.woorden, int(k.code));
    soort2Keuze = new TMyComboBox(this);
    soort2Keuze->setObjectName(QStringLiteral("MyComboBox3"));
    soort2Keuze->addItems(Soort2LidWoorden(LedenVan(p)));
    auto* soorten = new QHBoxLayout;
    soorten->addWidget(soortKeuze);
    soorten->addWidget(soort2Keuze);
    vorm->addRow(Label(this, 3, QStringLiteral("Soort lid:")), soorten);
    beginVak = new QLineEdit(this);
    beginVak->setObjectName(QStringLiteral("Edit1"));
    vorm->addRow(Label(this, 4, QStringLiteral("Begindatum lidmaatschap:")), beginVak);
    bondVink = new QCheckBox(QStringLiteral("Aangemeld bij de bond:"), this);
    bondVink->setObjectName(QStringLiteral("CheckBox1"));
    vorm->addRow(bondVink);
    speeltVink = new QCheckBox(QStringLiteral("Speelt in competities:"), this);
    speeltVink->setObjectName(QStringLiteral("CheckBox2"));
    vorm->addRow(speeltVink);
    rechts->addLayout(vorm);
    QLabel* competitieKop = Label(this, 5, QStringLiteral("Speelt in competitie:"));
    rechts->addWidget(competitieKop);
    competitieLijst = new TCheckListBox(this);
    competitieLijst->setObjectName(QStringLiteral("CheckListBox1"));
    rechts->addWidget(competitieLijst);
    rechts->addStretch(1);
    const PersoonKnoppen knoppen = MaakPersoonKnoppen(this);
    helpKnop = knoppen.help;
    nieuwePersoonKnop = knoppen.nieuw;
    voegToeKnop = knoppen.voegToe;
    sluitKnop = knoppen.sluit;
    rechts->addLayout(knoppen.rij);
    // The rules below refer to controls by object name, so the names set above must stay equal to
    // the strings used here.
    h->addLayout(rechts);

    // The dialog's tables: which control edits which field; each box limited as its field asks, a
    // refused character told at once.
    kenmerken_ = std::make_unique<Veldbesturing<LidKenmerken>>(*this, std::vector<Besturingsregel<LidKenmerken>>{
        Bestuur<&LidKenmerken::SoortLid>("MyComboBox1"),
        Bestuur<&LidKenmerken::Soort2Lid>("MyComboBox3"),
        Bestuur<&LidKenmerken::SpeeltExtern>("CheckBox1"),
        Bestuur<&LidKenmerken::SpeeltIntern>("CheckBox2"),
    });
    periode_ = std::make_unique<Veldbesturing<Periode>>(*this, std::vector<Besturingsregel<Periode>>{
        Bestuur<&Periode::begin>("Edit1"),
    });
    periode_->Beperk(LidRegels(LedenVan(p_), LidDialoog::Toevoegen));

    LeesObjectTekst(p, tekst::LedenToevoegen::plaats, this);
    // Room for the texts of the program's language, either of the two: the kinds' boxes as wide as
    // their longest item, the date box as wide as a date, the buttons as wide as their captions.
    for (TMyComboBox* c : {soortKeuze, soort2Keuze})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    beginVak->setMinimumWidth(beginVak->fontMetrics().horizontalAdvance(QStringLiteral("00-00-0000")) + S(16));
    for (QPushButton* k : {helpKnop, nieuwePersoonKnop, voegToeKnop, sluitKnop})
        k->setMinimumWidth(k->sizeHint().width());
    // Taken after the texts are read, so that the season is put behind the title as it then
    // stands.
    titel_ = windowTitle();
    setWindowTitle(titel_ + QStringLiteral("  ") + p.Seizoen());

    LedenOmgeving o = LedenVan(p);
    // Row k of competitieLijst stands for teams_[k]. The toggle handler and Vakken rely on this,
    // so the list must be filled in this order and not be sorted or filtered on its own.
    teams_ = TeamCompetities(o);
    for (int g : teams_)
        competitieLijst->addCheckItem(QStringLiteral("%1. %2").arg(g).arg(p.Competitiegegevens.Gegevens[g].CompetitieNaam),
                                    g == voorgevinkt_);
    // As high as its items, ten at most; a season without team competitions shows neither the list
    // nor its heading.
    competitieLijst->ToonRegels(10);
    competitieKop->setVisible(!teams_.empty());
    competitieLijst->setVisible(!teams_.empty());
    // A new member plays and begins today.
    VeldInvoer<LidKenmerken> kenmerken;
    kenmerken.Vul(LidKenmerken{.SpeeltIntern = true}, kenmerken_->Velden());
    kenmerken_->Toon(kenmerken);
    VeldInvoer<Periode> periode;
    periode.Vul(Periode{p.Vandaag, QDate()}, periode_->Velden(), p.Formaatinstellingen);
    periode_->Toon(periode);
    // The toggle handler is connected below, after the boxes got their first values, so the list's
    // state is set here by hand and the tick from voorgevinkt_ stays as it was made.
    competitieLijst->setEnabled(true);

    // Unticking clears and disables the list; ticking again restores just the starting
    // competition, not the user's earlier ticks. With teams_ {3, 5} and voorgevinkt_ 5, ticking
    // again gives row 1 alone.
    connect(speeltVink, &QCheckBox::toggled, this, [this](bool aan) {
        competitieLijst->setEnabled(aan);
        for (int k = 0; k < int(teams_.size()); ++k)
            competitieLijst->setChecked(k, aan && teams_[size_t(k)] == voorgevinkt_);
    });
    // The activated signal answers a choice by the user, not an index set by code. A kind without
    // a fixed answer gives an empty optional and leaves the tick for playing alone.
    connect(soortKeuze, &QComboBox::activated, this, [this](int item) {
        if (const std::optional<bool> speelt = SpeeltBijKeuzeVan(AlsSoortLid(soortKeuze->itemData(item).toInt())))
            speeltVink->setChecked(*speelt);
    });
    // The persons of another age: the line shown chosen again reads nothing again over what was set.
    connect(leeftijdKeuze, &TMyComboBox::AnderGekozen, this, [this] { VulLijst(); });
    connect(personenLijst, &TMyListView::Gekozen, this, [this] { KiesPersoon(); });
    connect(voegToeKnop, &QPushButton::clicked, this, [this] {
        if (VoegToe())
            SluitAf();
    });
    connect(nieuwePersoonKnop, &QPushButton::clicked, this, &TLedenToevoegenForm::NieuwePersoon);
    VerbindAnnuleer(*this, sluitKnop);
    HelpBij(helpKnop, d_, HelpOnderwerp::LedenToevoegen);
    VulLijst();
    // Comes after VulLijst, because that may still set the kind of member through KiesPersoon.
    // From here on the date of today and the ticked competition count as opening values, not as
    // changes by the user.
    sessie_.Begin(Vakken());
    personenLijst->setFocus();
    // The window's minimum follows its title (the kit's); it must not squeeze the controls either.
    setMinimumWidth(std::max(minimumWidth(), layout()->minimumSize().width()));
}

TLedenToevoegenForm::~TLedenToevoegenForm() = default;

// Refills the list for the chosen age. VulPersonen blocks the list's signals, so KiesPersoon has
// to be called here. If 12 was selected and is the first row again, the boxes stay as set; if the
// first row is now 30, they are set for 30.
void TLedenToevoegenForm::VulLijst()
{
    LedenOmgeving o = LedenVan(p_);
    const std::vector<int> voor = GekozenPersonen(personenLijst);
    // The item's position is the filter's value, so the order of the items in MaakPersoonKeuze
    // matters. No choice (-1) becomes 0, the item for all players.
    VulPersonen(personenLijst, KandidaatLeden(o, static_cast<Leeftijdsfilter>(std::max(0, leeftijdKeuze->currentIndex()))));
    getoond_ = GekozenPersonen(personenLijst);
    // The boxes show the person chosen; the same person still chosen keeps what was set for him.
    if (getoond_ != voor)
        KiesPersoon();
}

// Compares the selection with getoond_. With {4} chosen by the dialog, {4, 9} or {9} counts as the
// user's choice; {4} itself or an empty selection does not.
bool TLedenToevoegenForm::PersonenGekozen() const
{
    const std::vector<int> gekozen = GekozenPersonen(personenLijst);
    return !gekozen.empty() && gekozen != getoond_;
}

// Follows the current row, also when several are selected. Without a readable person the name is
// emptied and the boxes stay as they are.
void TLedenToevoegenForm::KiesPersoon()
{
    if (!ToonGekozenPersoon(keuze_, p_))
        return;
    LedenOmgeving o = LedenVan(p_);
    // Position 2 is the filter for juniors, which settles the kind without looking at the age.
    // Otherwise the birth date decides, which VulPersonen keeps in the data of column 1. The
    // current item exists here, since ToonGekozenPersoon returned a number.
    const bool jeugd = leeftijdKeuze->currentIndex() == 2 || !IsSenior(o, personenLijst->currentItem()->data(1, Qt::UserRole).toDate());
    ToonKeuze(soortKeuze, int(jeugd ? SoortLid::Jeugd : SoortLid::Senior));
    bondVink->setChecked(false);
    // The person's kind and no federation are shown by the dialog, not set by the user.
    const LedenToevoegenVakken nu = Vakken();
    // Moves just these two fields of the opening values along. A begin date the user has typed
    // still differs from its opening value, so closing still asks about it.
    LedenToevoegenVakken getoond = sessie_.BijOpenen();
    getoond.SoortLid = nu.SoortLid;
    getoond.SpeeltExtern = nu.SpeeltExtern;
    sessie_.Begin(getoond);
}

// Starts from empty values and reads the controls over them, without changing the session; callers
// put the result where they need it.
LedenToevoegenVakken TLedenToevoegenForm::Vakken() const
{
    VeldInvoer<LidKenmerken> kenmerken;
    kenmerken.Vul(LidKenmerken{}, kenmerken_->Velden());
    kenmerken_->Lees(kenmerken);
    VeldInvoer<Periode> periode;
    periode.Vul(Periode{}, periode_->Velden(), p_.Formaatinstellingen);
    periode_->Lees(periode);
    LedenToevoegenVakken v;
    v.SoortLid = AlsSoortLid(kenmerken.Keuze<&LidKenmerken::SoortLid>());
    v.Soort2Lid = AlsSoort2Lid(kenmerken.Keuze<&LidKenmerken::Soort2Lid>());
    // The date is passed on as the text in the box, so a half-typed date arrives here unchanged
    // too.
    v.Begindatum = periode.Tekst<&Periode::begin>().tekst;
    v.SpeeltExtern = kenmerken.Vink<&LidKenmerken::SpeeltExtern>();
    v.SpeeltIntern = kenmerken.Vink<&LidKenmerken::SpeeltIntern>();
    // Unticking the box for playing has cleared the list, so no competitions are gathered then.
    for (int k = 0; k < int(teams_.size()); ++k)
        if (competitieLijst->Checked(k))
            v.competities.push_back(teams_[size_t(k)]);
    return v;
}

bool TLedenToevoegenForm::VoegToe()
{
    // The boxes must be in the session before Opslaan, which hands them to the constructor's store
    // function.
    sessie_.invoer = Vakken();
    if (!sessie_.Opslaan())
        return false;
    // A copy, so that the dialogs opened below work from this add's outcome whatever happens to
    // uitkomst_ meanwhile.
    const LedenToevoegenUitkomst u = uitkomst_;
    LedenOmgeving o = LedenVan(p_);
    // Once set, a flag stays set: the result covers what was done while the dialog was open, not
    // just the last add.
    competitiesGewijzigd_ = competitiesGewijzigd_ || u.competitiesGewijzigd;
    externGewijzigd_ = externGewijzigd_ || u.externGewijzigd;
    // A new federation player chooses his teams at once.
    for (int lid : u.nieuweBondsspelers)
        Open(d_, bond::WijzigExterneTeams, this, Lidnummer{lid});
    // The contribution just made is shown in its editor (the last member's when several were made).
    if (u.kontributieLid)
        Open(d_, financien::WijzigFinSpeler, this, Lidnummer{*u.kontributieLid});
    // Must come before the loop below, which looks at the entries as the editors left them.
    ToonDeelnemerEditors(p_, d_, this, u.inschrijvingen, startwaarden_);
    // A member whose every entry was cancelled in the editor does not play internally.
    for (int lid : u.nummers)
        ZetSpeeltInternNaInschrijving(FoutMelding{p_.ui, {}}, o, lid, u.competities);
    return true;
}

// Goes on only when the other dialog ends with 6; any other result leaves the list and the flags
// untouched.
void TLedenToevoegenForm::NieuwePersoon()
{
    TSpelerToevoegenForm f(p_, d_, this);
    if (f.exec() != 6)
        return;
    nieuwePersoon_ = true;
    const int nieuw = NieuwstePersoon(LedenVan(p_));
    VulLijst();
    // VulLijst has selected the first row. If the age filter leaves the new person out, no row
    // matches and that first row stays selected.
    KiesAlleenPersoon(personenLijst, nieuw);
    // Recorded again, since VulLijst noted the first row. With {1} noted and new person 57
    // selected, closing would otherwise ask about a choice the user never made.
    getoond_ = GekozenPersonen(personenLijst);
}

leden::LedenAfloop TLedenToevoegenForm::Resultaat() const
{
    return LedenResultaat(competitiesGewijzigd_, externGewijzigd_, nieuwePersoon_);
}

void TLedenToevoegenForm::SluitAf()
{
    // Done before the dialog ends, so the start values are ready when the caller goes on.
    // Sluiter's outcome step does the same two things; keep them alike.
    MaakStartWaardenOpnieuw(p_, startwaarden_);
    done(int(Resultaat()));
}

// The boxes are read into the session just before the question, so the comparison sees their
// present state. Saving goes through VoegToe, so the follow-up dialogs open here as well. The
// outcome ignores the answer given: a person registered earlier is reported even when the add is
// dropped.
SessieSluiter TLedenToevoegenForm::Sluiter()
{
    return SessieSluiter(*this, p_.ui, sessie_, p_.Bericht(tekst::LedenToevoegen::VraagToevoegen))
        .VoorVraag([this] { sessie_.invoer = Vakken(); })
        .NogInVak([this] { return PersonenGekozen(); })
        .Opslag([this] { return VoegToe(); })
        .Uitkomst([this](SluitKeuze) {
            MaakStartWaardenOpnieuw(p_, startwaarden_);
            return int(Resultaat());
        });
}

} // namespace club

#include "moc_lidtoevoegenform.cpp"
