/*
 * Edits club members one at a time from a list of member numbers, with the stored data and the
 * changes held in a session. ToonLid opens the session on the current row and fills the controls;
 * Bewerking reads them back, and that result must be put into the session before it is asked for
 * changes or told to save. Saves made while stepping add up in three change flags and a set of
 * competitions. At closing the flags become the dialog's result and the start values of those
 * competitions are made again.
 */
#include "lidbewerkenform.h"

#include "deelnemereditors.h"
#include "bewerkhulp.h"
#include "ledenui.h"
#include "spelerbewerkenform.h"

#include "app/state/diensten.h"
#include "federation/poorten.h"
#include "finance/poorten.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/schaal.h"
#include "members/lidtoevoegen.h"
#include "tekst/members.h"

#include <QCalendarWidget>
#include <algorithm>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;

// The controls come first and get their object names, because the field tables further down refer
// to them by those names. Renaming a control therefore means changing its table row too.
TWijzigLidForm::TWijzigLidForm(Programma& p, Diensten& d, std::vector<int> leden, int rij, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), leden_(std::move(leden)), sessie_(LedenVan(p))
{
    // Keeps the row inside the list: with three members a row of 5 becomes 2 and -1 becomes 0. An
    // empty list gives row 0, which ToonLid treats as no member.
    rij_ = leden_.empty() ? 0 : qBound(0, rij, int(leden_.size()) - 1);
    setObjectName(QStringLiteral("WijzigLidForm"));
    setWindowTitle(QStringLiteral("Wijzig Lid"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(16), S(12), S(16), S(10));
    auto* vorm = new QFormLayout;
    auto* naamKop = new QLabel(QStringLiteral("Naam:"), this);
    naamKop->setObjectName(QStringLiteral("Label2"));
    naamLabel = new QLabel(this);
    naamLabel->setObjectName(QStringLiteral("Label1"));
    QFont vet = naamLabel->font();
    vet.setBold(true);
    naamLabel->setFont(vet);
    naamLabel->setMinimumHeight(VolleRegelHoogte(vet)); // a name's accented capitals whole
    vorm->addRow(naamKop, naamLabel);
    soortKeuze = new TMyComboBox(this);
    soortKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    // The code of the kind travels with the entry as its data, so the words shown can change
    // without changing what is stored beside them.
    for (const SoortKeuze& k : SoortLidKeuzes(LedenVan(p)))
        soortKeuze->addItem(k.woorden, int(k.code));
    soort2Keuze = new TMyComboBox(this);
    soort2Keuze->setObjectName(QStringLiteral("MyComboBox2"));
    soort2Keuze->addItems(Soort2LidWoorden(LedenVan(p)));
    auto* soorten = new QHBoxLayout;
    soorten->addWidget(soortKeuze);
    soorten->addWidget(soort2Keuze);
    soorten->addStretch(1);
    auto* soortLabel = new QLabel(QStringLiteral("Soort lid:"), this);
    soortLabel->setObjectName(QStringLiteral("Label3"));
    vorm->addRow(soortLabel, soorten);
    datumLabel = new QLabel(QStringLiteral("Begindatum lidmaatschap:"), this);
    datumLabel->setObjectName(QStringLiteral("Label4"));
    datumVak = new QLineEdit(this);
    datumVak->setObjectName(QStringLiteral("Edit1"));
    datumVak->setFixedWidth(S(90));
    kalenderKnop = Knop(this, 7, QStyle::SP_FileDialogDetailedView);
    auto* datum = new QHBoxLayout;
    datum->addWidget(datumVak);
    datum->addWidget(kalenderKnop);
    datum->addStretch(1);
    vorm->addRow(datumLabel, datum);
    kalender = new QCalendarWidget(this);
    kalender->setObjectName(QStringLiteral("MonthCalendar1"));
    kalender->hide();
    vorm->addRow(kalender);
    bondVink = new QCheckBox(QStringLiteral("Aangemeld bij de bond"), this);
    bondVink->setObjectName(QStringLiteral("CheckBox1"));
    speeltVink = new QCheckBox(QStringLiteral("Speelt"), this);
    speeltVink->setObjectName(QStringLiteral("CheckBox2"));
    opgezegdVink = new QCheckBox(QStringLiteral("Opgezegd"), this);
    opgezegdVink->setObjectName(QStringLiteral("CheckBox3"));
    vorm->addRow(bondVink);
    vorm->addRow(speeltVink);
    vorm->addRow(opgezegdVink);
    v->addLayout(vorm);
    competitiesLabel = new QLabel(QStringLiteral("Speelt in competitie:"), this);
    competitiesLabel->setObjectName(QStringLiteral("Label5"));
    v->addWidget(competitiesLabel);
    competitieLijst = new TCheckListBox(this);
    competitieLijst->setObjectName(QStringLiteral("CheckListBox1"));
    v->addWidget(competitieLijst);
    v->addStretch(1);
    auto* knoppen = new QHBoxLayout;
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton);
    vorigeKnop = Knop(this, 5, QStyle::SP_ArrowBack);
    volgendeKnop = Knop(this, 6, QStyle::SP_ArrowForward);
    spelerKnop = Knop(this, 4, QStyle::SP_FileDialogInfoView);
    spelerKnop->setText(QStringLiteral("S&peler"));
    opslaanKnop = Knop(this, 1, QStyle::SP_DialogSaveButton);
    opslaanKnop->setText(QStringLiteral("&Sla op"));
    opslaanKnop->setDefault(true);
    annuleerKnop = Knop(this, 3, QStyle::SP_DialogCancelButton);
    annuleerKnop->setText(QStringLiteral("&Annuleer"));
    for (QPushButton* b : {helpKnop, vorigeKnop, volgendeKnop, spelerKnop})
        knoppen->addWidget(b);
    knoppen->addStretch(1);
    knoppen->addWidget(opslaanKnop);
    knoppen->addWidget(annuleerKnop);
    v->addLayout(knoppen);
    setMinimumWidth(S(400));

    // The dialog's tables: which control edits which field. The date box is limited once as a date of
    // the period; which of its dates it shows is set with each member (ToonLid), and a refused
    // character is told with the message of that field.
    kenmerken_ = std::make_unique<Veldbesturing<LidKenmerken>>(*this, std::vector<Besturingsregel<LidKenmerken>>{
        Bestuur<&LidKenmerken::SoortLid>("MyComboBox1"),
        Bestuur<&LidKenmerken::Soort2Lid>("MyComboBox2"),
        Bestuur<&LidKenmerken::SpeeltExtern>("CheckBox1"),
        Bestuur<&LidKenmerken::SpeeltIntern>("CheckBox2"),
        Bestuur<&LidKenmerken::Opgezegd>("CheckBox3"),
    });
    periode_ = std::make_unique<Veldbesturing<Periode>>(*this, std::vector<Besturingsregel<Periode>>{
        Bestuur<&Periode::begin>("Edit1"),
    });
    periode_->Beperk(LidRegels(LedenVan(p_), LidDialoog::Wijzigen));

    LeesObjectTekst(p, tekst::WijzigLid::plaats, this);
    LedenOmgeving o = LedenVan(p);
    // Row k of the check list stands for competition teams_[k]. ToonLid, Bewerking and the click
    // on Speelt all count on this, so the two must be filled in the same order and not be sorted
    // or filtered apart.
    teams_ = TeamCompetities(o);
    for (int g : teams_)
        competitieLijst->addCheckItem(QStringLiteral("%1. %2").arg(g).arg(p.Competitiegegevens.Gegevens[g].CompetitieNaam));
    const bool lijst = !teams_.empty();
    competitieLijst->setVisible(lijst);
    competitiesLabel->setVisible(lijst);
    competitieLijst->ToonRegels(10);

    // The boxes' rules act on the user's clicks only: loading a member sets them as stored.
    connect(bondVink, &QCheckBox::clicked, this, [this](bool aan) {
        // setChecked does not emit clicked, so clearing a box from within a rule does not set off
        // the rule of that other box.
        if (aan)
            opgezegdVink->setChecked(false);
    });
    connect(speeltVink, &QCheckBox::clicked, this, [this](bool aan) {
        if (aan)
            opgezegdVink->setChecked(false);
        // Switching Speelt off clears the ticks; switching it on brings back the stored ones, not
        // those ticked just before. With 2 stored and 5 ticked by hand, off and on again leaves
        // only 2 ticked.
        competitieLijst->setEnabled(aan);
        const std::optional<LidWeergave>& w = sessie_.Weergave();
        for (int k = 0; k < int(teams_.size()); ++k)
            competitieLijst->setChecked(k, aan && w
                                             && std::count(w->opgeslagen.competities.begin(), w->opgeslagen.competities.end(),
                                                           teams_[size_t(k)]));
    });
    connect(opgezegdVink, &QCheckBox::clicked, this, [this](bool aan) {
        // Cancelling locks the list but leaves its ticks and Speelt as they are; Bewerking still
        // reads them. Taking the cancellation back opens the list again only for a member who
        // plays.
        competitieLijst->setEnabled(!aan && speeltVink->isChecked());
        if (aan)
            bondVink->setChecked(false);
    });
    new TDatumVeld(datumVak, kalenderKnop, kalender, p_.Formaatinstellingen, p_.Vandaag);
    connect(opslaanKnop, &QPushButton::clicked, this, &TWijzigLidForm::SlaOpEnSluit);
    // Cancel asks about what was changed, as Escape and the close box do.
    VerbindAnnuleer(*this, annuleerKnop);
    connect(spelerKnop, &QPushButton::clicked, this, &TWijzigLidForm::WijzigPersoon);
    connect(vorigeKnop, &QPushButton::clicked, this, [this] { Stap(-1); });
    connect(volgendeKnop, &QPushButton::clicked, this, [this] { Stap(1); });
    HelpBij(helpKnop, d_, HelpOnderwerp::LedenWijzigen);
    StapVraag = [this] { return ledenui::VraagBijStap(this, p_.Bericht(tekst::WijzigLid::VraagOpslaan)); };
    // Must stay at the end: it uses the field tables, teams_ and the check list, which exist and
    // are filled only by now.
    ToonLid();
}

TWijzigLidForm::~TWijzigLidForm() = default;

// Opening the session on another member replaces the one it held, so callers settle unsaved
// changes first. When the list is empty or the session shows nothing for the number, the controls
// get default values and are switched off.
void TWijzigLidForm::ToonLid()
{
    lid_ = leden_.empty() ? 0 : leden_[size_t(rij_)];
    sessie_.Open(lid_);
    const std::optional<LidWeergave>& weergave = sessie_.Weergave();
    vorigeKnop->setEnabled(rij_ > 0);
    volgendeKnop->setEnabled(rij_ + 1 < int(leden_.size()));
    kalender->hide();
    // A copy, so the controls are filled from the values as stored and not from changes still in
    // the session.
    const LidBewerking b = weergave ? weergave->opgeslagen : LidBewerking{};
    naamLabel->setText(weergave ? weergave->naam : QString());
    VeldInvoer<LidKenmerken> kenmerken;
    kenmerken.Vul(b);
    kenmerken_->Toon(kenmerken);
    // Without a member the box is treated as a begin date, so label and table still agree.
    const bool begin = !weergave || weergave->datumIsBegin;
    datumLabel->setText(p_.Bericht(begin ? tekst::WijzigLid::Begindatum : tekst::WijzigLid::Einddatum));
    // The same box edits the begin for one member and the end for the next, so its table is made
    // anew each time. It has exactly one row, which is why front() is used to reach the field here
    // and in Bewerking.
    periode_ = std::make_unique<Veldbesturing<Periode>>(*this, std::vector<Besturingsregel<Periode>>{
        begin ? Bestuur<&Periode::begin>("Edit1") : Bestuur<&Periode::eind>("Edit1"),
    });
    VeldInvoer<Periode> datum;
    datum.Vul(Periode{}, periode_->Velden());
    // The empty Periode only makes the field exist; the text comes from b.datum. The date thus
    // goes through the controls as text in both directions, and a half typed one is not lost in a
    // conversion.
    datum.Tekst(periode_->Tabel().front().veld).tekst = b.datum;
    periode_->Toon(datum);
    // The date can be changed only when the member has a period with a valid begin; otherwise
    // there is no period to put it in.
    datumVak->setEnabled(weergave && weergave->periodeBegin.isValid());
    kalenderKnop->setEnabled(datumVak->isEnabled());
    for (int k = 0; k < int(teams_.size()); ++k)
        competitieLijst->setChecked(k, std::count(b.competities.begin(), b.competities.end(), teams_[size_t(k)]) > 0);
    // The same condition as in the click rules, needed here because filling the boxes from code
    // does not run those.
    competitieLijst->setEnabled(b.SpeeltIntern && !b.Opgezegd);
    for (QWidget* w : std::initializer_list<QWidget*>{soortKeuze, soort2Keuze, bondVink, speeltVink, opgezegdVink, spelerKnop})
        w->setEnabled(weergave.has_value());
}

// Starts from an empty LidBewerking, not from the stored one: what has no control here keeps its
// default. A new field of the member needs a row in the table or a line here, or its value will
// not come along.
LidBewerking TWijzigLidForm::Bewerking() const
{
    LidBewerking b;
    // The member's fields are choices and check boxes: each is taken as it stands.
    VeldInvoer<LidKenmerken> kenmerken;
    kenmerken.Vul(b);
    kenmerken_->Lees(kenmerken);
    NeemOver(kenmerken, static_cast<LidKenmerken&>(b), Invoerregels{});
    // The competitions come out in the order of teams_, whatever the order in which they were
    // ticked.
    for (int k = 0; k < int(teams_.size()); ++k)
        if (competitieLijst->Checked(k))
            b.competities.push_back(teams_[size_t(k)]);
    VeldInvoer<Periode> datum;
    datum.Vul(Periode{}, periode_->Velden());
    periode_->Lees(datum);
    b.datum = datum.Tekst(periode_->Tabel().front().veld).tekst;
    return b;
}

// Returns false when the session refuses, before a flag is raised or a further dialog is opened,
// with the cursor in the date box. Callers must then stay on this member.
bool TWijzigLidForm::SlaGegevensOp()
{
    sessie_.bewerking = Bewerking();
    if (!sessie_.Opslaan()) {
        datumVak->setFocus();
        return false;
    }
    // Refers to the outcome held by the session, so the session must not be opened on another
    // member or saved again while the dialogs below run.
    const LidOpslag& u = sessie_.Uitkomst();
    // Added to what earlier saves reported, as one opening of the dialog can save several members.
    // If the first changes competitions and the second does not, the result must still tell of the
    // first.
    competitiesGewijzigd_ = competitiesGewijzigd_ || u.competitiesGewijzigd;
    externGewijzigd_ = externGewijzigd_ || u.externGewijzigd;
    // A new federation player chooses his teams at once.
    for (int lid : u.nieuweBondsspelers)
        Open(d_, bond::WijzigExterneTeams, this, Lidnummer{lid});
    // The renewed contribution is shown in its editor.
    if (u.kontributie)
        Open(d_, financien::WijzigFinSpeler, this, Lidnummer{lid_});
    dataGewijzigd_ = dataGewijzigd_ || u.dataGewijzigd;
    // Gathers in startwaarden_ the competitions to be handled at closing; a set, so one touched by
    // several members is done once.
    ToonDeelnemerEditors(p_, d_, this, u.inschrijvingen, startwaarden_);
    return true;
}

void TWijzigLidForm::Stap(int richting)
{
    // Checked before anything else, so no question is put for a step that cannot be made: from row
    // 2 of three members a step of 1 gives 3 and nothing happens.
    const int nieuw = rij_ + richting;
    if (nieuw < 0 || nieuw >= int(leden_.size()))
        return;
    // The session knows only what is put into it. Without this line Gewijzigd would judge old
    // values, and a change still in the controls would be lost without a question.
    sessie_.bewerking = Bewerking();
    if (!ledenui::MagStappen(stap_, sessie_.Gewijzigd(), StapVraag, [this] { return SlaGegevensOp(); }))
        return;
    // The row moves only once leaving is allowed; after a refused save the dialog stays on the
    // same member with the input intact.
    rij_ = nieuw;
    ToonLid();
}

leden::LedenAfloop TWijzigLidForm::Resultaat() const
{
    return LedenResultaat(competitiesGewijzigd_, externGewijzigd_, dataGewijzigd_);
}

// A refused save keeps the dialog open. The start values are made again before done, so they are
// ready when the caller gets the result, which also covers members saved earlier while stepping.
void TWijzigLidForm::SlaOpEnSluit()
{
    if (SlaGegevensOp()) {
        MaakStartWaardenOpnieuw(p_, startwaarden_);
        done(int(Resultaat()));
    }
}

void TWijzigLidForm::WijzigPersoon()
{
    if (!sessie_.Weergave())
        return;
    // The person is edited and saved in a dialog of his own, outside this session.
    TWijzigSpelerForm f(p_, d_, sessie_.Weergave()->spelernummer, this);
    if (f.exec() == 6) {
        dataGewijzigd_ = true;
        LedenOmgeving o = LedenVan(p_);
        // Only the name label is renewed. Opening the session again would throw away what has been
        // changed here and not yet saved.
        if (const std::optional<LidWeergave> w = LeesLid(o, lid_))
            naamLabel->setText(w->naam);
    }
}

// The controls are read into the session before the question, since that is where changes are
// looked for. Closing without a save still gives Resultaat when a step saved something: save
// member one by stepping, cancel on member two, and the caller still hears of the first. The start
// values are made again in both cases for the same reason.
SessieSluiter TWijzigLidForm::Sluiter()
{
    return SessieSluiter(*this, p_.ui, sessie_, p_.Bericht(tekst::WijzigLid::VraagOpslaan))
        .VoorVraag([this] { sessie_.bewerking = Bewerking(); })
        .Opslag([this] { return SlaGegevensOp(); })
        .Uitkomst([this](SluitKeuze k) {
            MaakStartWaardenOpnieuw(p_, startwaarden_);
            return int(k == SluitKeuze::Opgeslagen || stap_.opgeslagen ? Resultaat() : leden::LedenAfloop::Niets);
        });
}

} // namespace club

#include "moc_lidbewerkenform.cpp"
