// The participant editor.
#include "deelnemerform.h"
#include "app/records/competitiecodes.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "deelnemersui.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "platform/format.h"
#include "competition/pairing/poorten.h"
#include "competition/participants/spelerslijst.h"
#include "competition/standings/competitiewaarden.h"
#include "competition/standings/stand.h"
#include "seasons/competitiebeheer.h"
#include "tekst/participants.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;
using benoemd::Label;
using benoemd::Edit;

using namespace participants;

namespace {
namespace editortekst = tekst::DeelnemerWijzigen;
}

// The rows are the tree's top-level items, so valid row numbers run from 0 to this count minus 1;
// child items are not counted.
int LijstweergaveNavigatie::Aantal() const
{
    return lijst_->topLevelItemCount();
}

// An item's number sits in column 0. A row outside the list gives a null item and so 0, the same
// answer StapLijstNavigatie gives for a row it does not have.
int LijstweergaveNavigatie::Lidnummer(int rij) const
{
    const QTreeWidgetItem* item = lijst_->topLevelItem(rij);
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

int LijstweergaveNavigatie::Huidig() const
{
    return GekozenPositie(lijst_);
}

// A row that does not exist leaves the list as it was, selection included.
void LijstweergaveNavigatie::Kies(int rij)
{
    QTreeWidgetItem* item = lijst_->topLevelItem(rij);
    if (!item)
        return;
    // Clearing comes first, so that a list allowing several selected rows ends with just this one.
    // The current item and the selected item are separate notions in Qt, hence both are set.
    lijst_->clearSelection();
    lijst_->setCurrentItem(item);
    item->setSelected(true);
    lijst_->scrollToItem(item);
}

// Builds the dialog in an order its parts depend on: the boxes must exist before the form places
// them and before the field table finds them by object name, and the table must exist before the
// first Toon fills the boxes through it. The selection goes into om_, which every later method
// asks for the competition shown.
TWijzigIntSpelerForm::TWijzigIntSpelerForm(Programma& p, Diensten& d, int lid, LijstNavigatie* lijst, QWidget* parent,
                                           const Selectie* selectie)
    : TSessieDialoog(parent), p_(p), om_(DeelnemersOmgevingVan(p, selectie ? *selectie : p.sel)), d_(d), lijst_(lijst), lid_(lid)
{
    // The save of the boxes leaves them as it found them fit: after a save nothing modified, after a
    // refused bye round its stored value again.
    sessie_ = std::make_unique<RijSessie<Deelnemer>>(LegeInvoer(), [this](const VeldInvoer<Deelnemer>& getypt) {
        // The session hands over its input as const, so the save works on a copy. That copy goes
        // back into the session whatever the outcome, which is how SlaGegevensOp can show what the
        // save left. The outcome is kept in laatsteOpslag_ because the session itself gets no more
        // than a yes or no.
        VeldInvoer<Deelnemer> in = getypt;
        laatsteOpslag_ = SlaDeelnemerOp(FoutMelding{p_.ui, {}}, om_, lid_, om_.kern.sel.HuidigeGroep, in).value_or(OpslagUitkomst{});
        sessie_->invoer = std::move(in);
        return laatsteOpslag_.opgeslagen;
    });
    // The list's rows belong to the competition the dialog was opened on. Toon compares with this
    // number to decide whether stepping through members is offered.
    groepBijOpenen_ = om_.kern.sel.HuidigeGroep;
    setObjectName(QStringLiteral("WijzigIntSpelerForm"));
    setWindowTitle(QStringLiteral("Wijzig gegevens interne leden"));
    auto* v = new QVBoxLayout(this);
    v->addLayout(BouwCompetitiekeuze());
    MaakVakken();
    v->addLayout(BouwVorm());
    v->addLayout(BouwKnoppen());
    BouwVeldtabel();
    Verbind();

    // The other subsystems' dialogs are offered only where this build has them.
    AfwezigPerRondeKnop->setEnabled(Heeft(d_, pairing::AfwezigeRonden));
    VerbodenKnop->setEnabled(Heeft(d_, pairing::VerbodenIndelingen));

    // The texts are matched to controls by object name, so this has to come after all controls are
    // made.
    LeesObjectTekst(p_, editortekst::plaats, this);
    // A current row in the list overrides the member number passed in. Without one, rij_ stays
    // negative, the passed number stands and the member buttons stay hidden.
    if (lijst_) {
        rij_ = lijst_->Huidig();
        if (rij_ >= 0)
            lid_ = lijst_->Lidnummer(rij_);
    }
    Toon();
}

// The competition shown, with the buttons to the previous and next one.
QLayout* TWijzigIntSpelerForm::BouwCompetitiekeuze()
{
    auto* boven = new QHBoxLayout;
    boven->addStretch(1);
    boven->addWidget(Label(this, 18, QStringLiteral("Competitie:")));
    VorigeCompetitieKnop = Knop(this, 6, QStringLiteral("<"));
    CompetitieKeuze = new TCompetitieKeuze(this);
    CompetitieKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    VolgendeCompetitieKnop = Knop(this, 7, QStringLiteral(">"));
    for (QPushButton* k : {VorigeCompetitieKnop, VolgendeCompetitieKnop})
        k->setMaximumWidth(32);
    CompetitieKeuze->setMinimumWidth(180);
    boven->addWidget(VorigeCompetitieKnop);
    boven->addWidget(CompetitieKeuze);
    boven->addWidget(VolgendeCompetitieKnop);
    return boven;
}

// The boxes of the participant's row, in the order the keyboard walks them.
void TWijzigIntSpelerForm::MaakVakken()
{
    NaamVak = Edit(this, 1);
    NaamVak->setReadOnly(true);
    CompetitieVak = Edit(this, 2);
    CompetitieVak->setReadOnly(true);
    SpeeltVink = new QCheckBox(QStringLiteral("Speelt in deze competitie:"), this);
    SpeeltVink->setObjectName(QStringLiteral("CheckBox1"));
    // Right to left puts the tick box after its text, so the text lines up with the labels of the
    // other rows.
    SpeeltVink->setLayoutDirection(Qt::RightToLeft);
    NummerVak = Edit(this, 12);
    SubgroepVak = Edit(this, 3);
    BarriereVak = Edit(this, 4);
    StartwaardeVak = Edit(this, 10);
    EigenWaardeVak = Edit(this, 11);
    StartratingVak = Edit(this, 5);
    StartrondeOnevenVak = Edit(this, 6);
    StartafzeggingenVak = Edit(this, 7);
    VanafRondeVak = Edit(this, 8);
    NietGespeeldVak = Edit(this, 9);
    StartpuntenVak = Edit(this, 13);
    ExtraBarriereVak = Edit(this, 14);
    RatingBarriereVak = Edit(this, 15);
    MinderKnop = Knop(this, 10, QStringLiteral("-"));
    MeerKnop = Knop(this, 11, QStringLiteral("+"));
    NietOnevenVink = new QCheckBox(QStringLiteral("Speler mag niet oneven zijn:"), this);
    NietOnevenVink->setObjectName(QStringLiteral("CheckBox2"));
    NietOnevenVink->setLayoutDirection(Qt::RightToLeft);
    RedenKeuze = new TMyComboBox(this);
    RedenKeuze->setObjectName(QStringLiteral("MyComboBox2"));
    AfwezigPerRondeKnop = Knop(this, 8, QStringLiteral("..."));
    VerbodenKnop = Knop(this, 9, QStringLiteral("..."));

}

QLayout* TWijzigIntSpelerForm::BouwVorm()
{
    // Kept as a member because Zichtbaarheid later shows and hides whole rows of this form.
    vorm_ = new QFormLayout;
    vorm_->addRow(Label(this, 1, QStringLiteral("Naam:")), NaamVak);
    vorm_->addRow(Label(this, 2, QStringLiteral("Competitie:")), CompetitieVak);
    vorm_->addRow(SpeeltVink);
    vorm_->addRow(Label(this, 12, QStringLiteral("Volgnummer:")), NummerVak);
    vorm_->addRow(Label(this, 3, QStringLiteral("Subgroep:")), SubgroepVak);
    // The barrier points: of the rating value in an Alkmaar competition (a whole number), else with a
    // decimal; one row, the box of the competition's scoring system shown.
    auto* barriere = new QWidget(this);
    // Adding the two boxes to this layout makes the container their parent. Zichtbaarheid relies
    // on that: it reaches the row through the box's parent widget.
    auto* barriereRij = new QHBoxLayout(barriere);
    barriereRij->setContentsMargins(0, 0, 0, 0);
    barriereRij->addWidget(BarriereVak);
    barriereRij->addWidget(RatingBarriereVak);
    vorm_->addRow(Label(this, 4, QStringLiteral("Barrierepunten:")), barriere);
    vorm_->addRow(Label(this, 10, QStringLiteral("Startwaarde:")), StartwaardeVak);
    vorm_->addRow(Label(this, 11, QStringLiteral("Eigen waarde:")), EigenWaardeVak);
    vorm_->addRow(Label(this, 5, QStringLiteral("Startrating:")), StartratingVak);
    vorm_->addRow(Label(this, 6, QStringLiteral("Startronde oneven:")), StartrondeOnevenVak);
    vorm_->addRow(Label(this, 7, QStringLiteral("Aantal startafzeggingen:")), StartafzeggingenVak);
    vorm_->addRow(Label(this, 8, QStringLiteral("Speelt vanaf ronde:")), VanafRondeVak);
    vorm_->addRow(Label(this, 9, QStringLiteral("Punten nietgesp. ronden:")), NietGespeeldVak);
    vorm_->addRow(Label(this, 13, QStringLiteral("Startpunten:")), StartpuntenVak);
    // The same construction as the barrier row: the box and its two buttons share a container, so
    // hiding the row takes the buttons with it.
    auto* extra = new QWidget(this);
    auto* extraRij = new QHBoxLayout(extra);
    extraRij->setContentsMargins(0, 0, 0, 0);
    extraRij->addWidget(ExtraBarriereVak, 1);
    extraRij->addWidget(MinderKnop);
    extraRij->addWidget(MeerKnop);
    vorm_->addRow(Label(this, 14, QStringLiteral("Aantal extra barrierepunten:")), extra);
    vorm_->addRow(NietOnevenVink);
    vorm_->addRow(Label(this, 15, QStringLiteral("Standaard afwezigheidsreden:")), RedenKeuze);
    vorm_->addRow(Label(this, 16, QStringLiteral("Afwezigheidsreden per ronde:")), AfwezigPerRondeKnop);
    vorm_->addRow(Label(this, 17, QStringLiteral("Verboden indelingen:")), VerbodenKnop);
    return vorm_;
}

// Stepping to the previous and next member, store, help and cancel.
QLayout* TWijzigIntSpelerForm::BouwKnoppen()
{
    auto* onder = new QHBoxLayout;
    VorigeSpelerKnop = Knop(this, 4, QStringLiteral("Vorige speler"));
    VolgendeSpelerKnop = Knop(this, 5, QStringLiteral("Volgende speler"));
    SlaOpKnop = Knop(this, 1, QStyle::SP_DialogSaveButton, QStringLiteral("Sla op en sluit af"));
    // As the default button it also answers Enter.
    SlaOpKnop->setDefault(true);
    HelpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    AnnuleerKnop = Knop(this, 3, QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"));
    onder->addWidget(VorigeSpelerKnop);
    onder->addWidget(VolgendeSpelerKnop);
    onder->addStretch(1);
    onder->addWidget(SlaOpKnop);
    onder->addWidget(HelpKnop);
    onder->addWidget(AnnuleerKnop);
    return onder;
}

// The one table from the fields of the participant's row to the controls that edit them. Each box refuses,
// as it is typed, what its field cannot store, and says so at once with the message its save would give.
void TWijzigIntSpelerForm::BouwVeldtabel()
{
    // The names are the object names given in MaakVakken and must stay in step with the numbers
    // there: NummerVak is made as Edit number 12 and is tied to LidVolgnummer by "Edit12".
    velden_ = std::make_unique<Veldbesturing<Deelnemer>>(*this, std::vector<Besturingsregel<Deelnemer>>{
        Bestuur<&Deelnemer::Speelt>("CheckBox1"),
        Bestuur<&Deelnemer::LidVolgnummer>("Edit12"),
        Bestuur<&Deelnemer::Subgroep>("Edit3"),
        Bestuur<&Deelnemer::BarrierePunten>("Edit4"),
        Bestuur<&Deelnemer::RatingwaardeBarrierePunten>("Edit15"),
        Bestuur<&Deelnemer::StartWaarde>("Edit10"),
        Bestuur<&Deelnemer::BeginPuntenBeunder>("Edit11"),
        Bestuur<&Deelnemer::StartRating>("Edit5"),
        Bestuur<&Deelnemer::StartRondeOneven>("Edit6"),
        Bestuur<&Deelnemer::StartAfzeggingen>("Edit7"),
        Bestuur<&Deelnemer::RondeVanStartPunten>("Edit8"),
        Bestuur<&Deelnemer::BeginPunten>("Edit9"),
        Bestuur<&Deelnemer::BeginPuntenKeizer>("Edit13"),
        Bestuur<&Deelnemer::AantalExtraBarrierepunten>("Edit14"),
        Bestuur<&Deelnemer::MagNietOneven>("CheckBox2"),
        Bestuur<&Deelnemer::StandaardAfwReden>("MyComboBox2"),
    });
    velden_->Beperk(Invoerregels{p_.Formaatinstellingen, p_.Vandaag, [this](tekst::Bericht b) { return p_.Bericht(b); }});
    // Check boxes and the combo box fail the cast and are skipped. The signal is textEdited, which
    // Qt does not send for setText, so filling a box from code does not start VakGetypt. The
    // lambda holds a reference to the field, whose address VakGetypt compares.
    for (size_t i = 0; i < velden_->Tabel().size(); ++i)
        if (auto* vak = qobject_cast<QLineEdit*>(velden_->Besturing(i)))
            connect(vak, &QLineEdit::textEdited, this,
                    [this, &f = velden_->Tabel()[i].veld, vak] { VakGetypt(f, vak); });
}

// What the check boxes, the competition choice and the buttons do.
void TWijzigIntSpelerForm::Verbind()
{
    // The signal is clicked and not toggled, so that setChecked from code, as in SpeeltGeklikt
    // itself, does not run the handler again.
    connect(SpeeltVink, &QCheckBox::clicked, this, &TWijzigIntSpelerForm::SpeeltGeklikt);
    // The reason chosen is stored, and the competition marked, by the save.
    connect(RedenKeuze, &QComboBox::activated, this, [this] { dataGewijzigd_ = true; });
    connect(CompetitieKeuze, &QComboBox::activated, this, [this](int index) {
        if (vullen_)
            return;
        // A choice that stands for no competition becomes 0 and falls through to the range message
        // below. Valid numbers run from 1 to AantalGroepen.
        const int groep = CompetitieKeuze->Groep(index).value_or(0);
        if (groep < 1 || groep > p_.Jaargegevens.AantalGroepen) {
            p_.ui.message(MessageKind::Warning, bericht_(editortekst::BuitenBereik).arg(p_.Jaargegevens.AantalGroepen));
            return;
        }
        KiesCompetitie(groep);
    });
    connect(SlaOpKnop, &QPushButton::clicked, this, &TWijzigIntSpelerForm::SlaOpEnSluitAf);
    HelpBij(HelpKnop, d_, HelpOnderwerp::DeelnemerWijzigen);
    VerbindAnnuleer(*this, AnnuleerKnop);
    connect(VorigeSpelerKnop, &QPushButton::clicked, this, &TWijzigIntSpelerForm::VorigeSpeler);
    connect(VolgendeSpelerKnop, &QPushButton::clicked, this, &TWijzigIntSpelerForm::VolgendeSpeler);
    // The current competition is asked for at each step through the lambda, since it changes while
    // the dialog is open. The same object serves the two buttons here and F5 and F6 in Toetsdruk.
    competitieStap = CompetitieStap(CompetitieKeuze, [this] { return om_.kern.sel.HuidigeGroep; }, [this](int groep) { KiesCompetitie(groep); });
    competitieStap.Verbind(VorigeCompetitieKnop, VolgendeCompetitieKnop);
    connect(AfwezigPerRondeKnop, &QPushButton::clicked, this, &TWijzigIntSpelerForm::AfwezigPerRonde);
    // The dialog's own selection goes along, so the forbidden pairings open for the competition
    // shown here, even when the program's selection is another one. The member number is read at
    // the click, after any stepping.
    connect(VerbodenKnop, &QPushButton::clicked, this, [this] { Open(d_, pairing::VerbodenIndelingen, this, Lidnummer{lid_}, om_.kern.sel); });
    connect(MinderKnop, &QPushButton::clicked, this, [this] { ExtraBarriere(-1); });
    connect(MeerKnop, &QPushButton::clicked, this, [this] { ExtraBarriere(1); });
}

// Loads member lid_ in the current competition and refreshes every control. It starts the session
// afresh, which drops what was typed; that is why the stepping methods call Stap first. The
// reasons are filled before the values are shown, so that the stored reason has an item to select.
void TWijzigIntSpelerForm::Toon()
{
    vullen_ = true;
    const int groep = om_.kern.sel.HuidigeGroep;
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[groep];
    const bool navigatie = lijst_ && rij_ >= 0;
    // Opened on competition 2, the member buttons disappear when the user goes to competition 3
    // and return when he comes back to 2.
    VorigeSpelerKnop->setVisible(navigatie && groep == groepBijOpenen_);
    VolgendeSpelerKnop->setVisible(navigatie && groep == groepBijOpenen_);
    if (navigatie) {
        // With five rows, row 0 disables the previous button and row 4 the next one.
        VorigeSpelerKnop->setEnabled(rij_ > 0);
        VolgendeSpelerKnop->setEnabled(rij_ < lijst_->Aantal() - 1);
    }
    VorigeCompetitieKnop->setEnabled(groep > 1);
    VolgendeCompetitieKnop->setEnabled(groep < p_.Jaargegevens.AantalGroepen);

    CompetitieKeuze->Vul(p_.Competitiegegevens, p_.Jaargegevens.AantalGroepen, groep);
    CompetitieKeuze->StartSearch();

    RedenKeuze->clear();
    // The fixed texts are indexed by their code. A code beyond the list gives an empty text
    // instead of a failure, because QStringList::value checks the range.
    const QStringList vast = VasteRedenTeksten(om_);
    for (int code = GeenAfwReden; code <= int(WedstrijdType::Vrijgesteld); ++code)
        RedenKeuze->addItem(vast.value(code), code);
    // The competition's own reasons follow the fixed ones. Each item carries its code as data, so
    // a reason is looked up by code and not by its place in the list.
    for (const auto& [code, tekst] : EigenRedenen(om_, groep))
        RedenKeuze->addItem(tekst, code);

    // The view, the session and the stored row must be renewed together: the view says whether the
    // member may be edited, the session holds the boxes' input, and opgeslagen_ is what
    // SpeeltGeklikt and VakGetypt fall back on. It is empty when the member has no row in this
    // competition.
    weergave_ = ToonDeelnemer(om_, lid_, groep);
    sessie_->Begin(weergave_.invoer);
    opgeslagen_ = OpgeslagenRij(om_, lid_, groep);
    NaamVak->setText(weergave_.naam);
    CompetitieVak->setText(QString::number(groep));
    Zichtbaarheid();
    ToonVakken();
    vullen_ = false;
    // Where there are subgroups the cursor starts in that box with its text selected, so typing
    // replaces it. Otherwise it starts in the sequence number. This has to follow Zichtbaarheid,
    // which enables or disables the subgroup box.
    QLineEdit* subgroep = velden_->Vak<&Deelnemer::Subgroep>();
    if (subgroep->isEnabled() && c.AantalSubgroepen != 0) {
        subgroep->setFocus();
        subgroep->selectAll();
    } else {
        velden_->Vak<&Deelnemer::LidVolgnummer>()->setFocus();
    }
}

// Fits the form to the scoring system. Keizer shows the start value and start points; Beunder the
// own value; Alkmaar the barrier row with the rating box, and the extra barrier points; any other
// system counts as zwitsers and shows the barrier row with the decimal box, and the points for
// rounds not played.
void TWijzigIntSpelerForm::Zichtbaarheid()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[om_.kern.sel.HuidigeGroep];
    const PuntenSysteem s = PuntenSysteem(c.PuntenSysteem);
    const bool alkmaar = s == PuntenSysteem::Alkmaar;
    const bool zwitsers = s != PuntenSysteem::Keizer && !alkmaar && s != PuntenSysteem::Beunder;
    // The rows of the fields the scoring system uses.
    const auto rij = [this](const Field<Deelnemer>& f, bool zichtbaar) {
        // For a box inside a container indexOf gives -1, and the container is then the widget that
        // identifies the row.
        QWidget* vak = velden_->Besturing(f);
        // The barrier points and the extra barrier points stand in a row of their own.
        vorm_->setRowVisible(vorm_->indexOf(vak) >= 0 ? vak : vak->parentWidget(), zichtbaar);
    };
    // One call governs the whole barrier row; the two calls after it pick which of its boxes
    // appears. Under Keizer and Beunder the row is hidden, so that choice does not show.
    rij(fieldOf<&Deelnemer::BarrierePunten>(), zwitsers || alkmaar);
    velden_->Besturing<&Deelnemer::BarrierePunten>()->setVisible(!alkmaar);
    velden_->Besturing<&Deelnemer::RatingwaardeBarrierePunten>()->setVisible(alkmaar);
    rij(fieldOf<&Deelnemer::StartWaarde>(), s == PuntenSysteem::Keizer);
    rij(fieldOf<&Deelnemer::BeginPuntenBeunder>(), s == PuntenSysteem::Beunder);
    rij(fieldOf<&Deelnemer::BeginPunten>(), zwitsers);
    rij(fieldOf<&Deelnemer::BeginPuntenKeizer>(), s == PuntenSysteem::Keizer);
    rij(fieldOf<&Deelnemer::AantalExtraBarrierepunten>(), alkmaar);
    velden_->Besturing<&Deelnemer::Subgroep>()->setEnabled(c.AantalSubgroepen != 0);
    // Rows may have come or gone, so the dialog takes its fitting size again.
    adjustSize();
}

// Puts the session's input in the boxes. The old value of vullen_ is restored, not simply cleared,
// because Toon calls this while it is still filling and its own guard must last until it is done.
void TWijzigIntSpelerForm::ToonVakken()
{
    const bool oud = vullen_;
    vullen_ = true;
    velden_->Toon(sessie_->invoer);
    vullen_ = oud;
}

// In an Alkmaar competition, typing a start rating or a first round recomputes the fields that
// depend on it. Fields are recognised by address, as fieldOf gives one object per field. Other
// boxes and other scoring systems stop after the modified mark.
void TWijzigIntSpelerForm::VakGetypt(const Field<Deelnemer>& f, QLineEdit* vak)
{
    // A text set and announced as typed counts as typed.
    vak->setModified(true);
    const bool rating = &f == &fieldOf<&Deelnemer::StartRating>();
    if ((!rating && &f != &fieldOf<&Deelnemer::RondeVanStartPunten>())
        || p_.Competitiegegevens.Gegevens[om_.kern.sel.HuidigeGroep].PuntenSysteem != PuntenSysteem::Alkmaar)
        return;
    // The other boxes may hold unsaved typing, so they are read into the session first and the
    // calculation works with what is on screen.
    velden_->Lees(sessie_->invoer);
    if (!AlkmaarHerbereken(om_, om_.kern.sel.HuidigeGroep, opgeslagen_ ? &*opgeslagen_ : nullptr, sessie_->invoer, rating))
        return;
    // Just the three dependent boxes are rewritten. The box being typed in is left alone, which
    // keeps its text and cursor as the user has them.
    for (const Field<Deelnemer>* ander : {&fieldOf<&Deelnemer::RatingwaardeBarrierePunten>(), &fieldOf<&Deelnemer::Subgroep>(),
                                          &fieldOf<&Deelnemer::BeginPunten>()})
        velden_->Toon(*ander, sessie_->invoer);
}

// Unticking empties the values, ticking fills them. The boxes are read first, so that the bye box
// and reason as they now stand can be carried over the refill.
void TWijzigIntSpelerForm::SpeeltGeklikt()
{
    velden_->Lees(sessie_->invoer);
    if (!sessie_->invoer.Vink<&Deelnemer::Speelt>()) {
        LeegWaarden(sessie_->invoer);
        ToonVakken();
        return;
    }
    if (!weergave_.lidBekend) {
        LeegWaarden(sessie_->invoer);
        ToonVakken();
        return;
    }
    // A member the competition does not admit gets the message and the tick is taken back; the
    // other boxes are not touched.
    if (!weergave_.toegelaten) {
        bericht_.Meld(MessageKind::Warning, editortekst::NietToegelaten);
        SpeeltVink->setChecked(false);
        return;
    }
    // The bye box and the standing reason stay as they are; a reason not shown yet is the stored one,
    // else none.
    const bool oneven = sessie_->invoer.Vink<&Deelnemer::MagNietOneven>();
    int reden = sessie_->invoer.Keuze<&Deelnemer::StandaardAfwReden>();
    // A negative code means no reason is chosen. The stored code is used just when the list has an
    // item for it, so a reason that is no longer offered becomes GeenAfwReden.
    if (reden < 0)
        reden = opgeslagen_ && RedenKeuze->findData(opgeslagen_->StandaardAfwReden) >= 0 ? opgeslagen_->StandaardAfwReden : GeenAfwReden;
    // Unticking and ticking again brings a stored participant's own values back. A member without
    // a row gets the proposed values for this competition.
    if (opgeslagen_)
        VulUitRij(om_, om_.kern.sel.HuidigeGroep, *opgeslagen_, sessie_->invoer);
    else
        sessie_->invoer = Voorstel(om_, weergave_.lid, om_.kern.sel.HuidigeGroep);
    // The refill above may have replaced these three values, so they are set afterwards. The tick
    // is set explicitly because the stored row can be of someone who does not play.
    sessie_->invoer.Vink<&Deelnemer::MagNietOneven>() = oneven;
    sessie_->invoer.Keuze<&Deelnemer::StandaardAfwReden>() = reden;
    sessie_->invoer.Vink<&Deelnemer::Speelt>() = true;
    ToonVakken();
}

// Works on the number as typed, not as stored, so several clicks add up before a save. Text that
// is not a whole number, an empty box included, gives a message naming the field and is left as it
// is.
void TWijzigIntSpelerForm::ExtraBarriere(int stap)
{
    const Field<Deelnemer>& f = fieldOf<&Deelnemer::AantalExtraBarrierepunten>();
    velden_->Lees(sessie_->invoer);
    int x = 0;
    if (!TryStrToInt(sessie_->invoer.Tekst(f).tekst.trimmed(), x)) {
        p_.ui.message(MessageKind::Warning, bericht_(editortekst::GeenGeheelGetal).arg(VeldNaam(om_, f)));
        return;
    }
    // Minus stops at zero: 3 becomes 2, 0 stays 0. Plus has no such limit here.
    if (stap > 0 || x > 0)
        x += stap;
    sessie_->invoer.Tekst(f).zet(QString::number(x));
    velden_->Toon(f, sessie_->invoer);
}

// Absence per round makes sense just while rounds remain: with a maximum of 10 and round 10
// entered the dialog is refused, with round 9 entered it opens.
void TWijzigIntSpelerForm::AfwezigPerRonde()
{
    const TGroepgegRij& c = p_.Competitiegegevens.Gegevens[om_.kern.sel.HuidigeGroep];
    if (c.MaxAantalRonden < 1) {
        bericht_.Meld(MessageKind::Warning, editortekst::GeenMaxRonden);
        return;
    }
    if (c.LaatstIngevoerdeRonde >= c.MaxAantalRonden) {
        bericht_.Meld(MessageKind::Warning, editortekst::AlleRondenIngevoerd);
        return;
    }
    // What that dialog reports as changed does not depend on the save here. Both flags are set so
    // that cancelling this editor afterwards still returns DataGewijzigd and not Geannuleerd.
    if (Open(d_, pairing::AfwezigeRonden, this, Lidnummer{lid_}, om_.kern.sel)) {
        dataGewijzigd_ = true;
        opgeslagenBijStap_ = true;
    }
}

bool TWijzigIntSpelerForm::Bewerkbaar() const
{
    return weergave_.lidBekend && weergave_.toegelaten;
}

// Runs before each question about saving, so that the question is based on the boxes as they are
// now. For a member who cannot be stored the session is put back, which leaves nothing to ask
// about.
void TWijzigIntSpelerForm::NeemVakkenOver()
{
    if (Bewerkbaar())
        velden_->Lees(sessie_->invoer);
    else
        sessie_->Annuleer();
}

// Reads the tick box itself and not the session, so the answer is right even when the boxes have
// not been read yet.
bool TWijzigIntSpelerForm::OpgezegdMaarSpeelt() const
{
    return weergave_.lid.Opgezegd && LeesVink(velden_->Besturing<&Deelnemer::Speelt>());
}

// Reads the boxes, lets the session run the save given in the constructor, and shows the result.
// It does not check for a given up membership; SlaOpEnSluitAf and SlaOpNaVraag do that before
// calling it.
bool TWijzigIntSpelerForm::SlaGegevensOp()
{
    velden_->Lees(sessie_->invoer);
    // A database failure is told and writes nothing: the row stays as it was.
    const bool opgeslagen = sessie_->Opslaan();
    // The boxes show what the save left: a refused bye round its stored value, after a save nothing modified.
    ToonVakken();
    if (!opgeslagen)
        return false;
    // The flags add up over all members and competitions saved while the dialog is open, so a
    // later save without changes does not wipe out an earlier one that needs recalculation.
    dataGewijzigd_ = dataGewijzigd_ || laatsteOpslag_.gegevensGewijzigd;
    startGewijzigd_ = startGewijzigd_ || laatsteOpslag_.startwaardenGewijzigd;
    // The stored row is fetched again, since a following click on the plays box must bring back
    // the values just saved and not those from the opening.
    opgeslagen_ = OpgeslagenRij(om_, lid_, om_.kern.sel.HuidigeGroep);
    return true;
}

void TWijzigIntSpelerForm::SlaOpEnSluitAf()
{
    if (!weergave_.lidBekend) {
        // Nothing can be stored for a member who is not there: the caller hears that nothing changed.
        bericht_.Meld(MessageKind::Error, editortekst::OnbekendLid);
        // Earlier steps may have stored other members, and their changes still have to be
        // reported. Without such a step the result is Geannuleerd.
        Sluit(opgeslagenBijStap_ ? (startGewijzigd_ ? StartwaardenGewijzigd : dataGewijzigd_ ? DataGewijzigd : Geannuleerd)
                                 : Geannuleerd);
        return;
    }
    if (OpgezegdMaarSpeelt()) {
        bericht_.Meld(MessageKind::Warning, editortekst::Opgezegd);
        return;
    }
    // For a member who is not admitted the save is skipped and the dialog still closes. A failed
    // save keeps it open with the input in place.
    if (weergave_.toegelaten && !SlaGegevensOp())
        return;
    // The heaviest consequence wins: when both flags are set the caller gets
    // StartwaardenGewijzigd, and Opgeslagen when neither is.
    Sluit(startGewijzigd_ ? StartwaardenGewijzigd : dataGewijzigd_ ? DataGewijzigd : Opgeslagen);
}

bool TWijzigIntSpelerForm::SlaOpNaVraag()
{
    if (OpgezegdMaarSpeelt()) {
        bericht_.Meld(MessageKind::Warning, editortekst::Opgezegd);
        return false;
    }
    return SlaGegevensOp();
}

SessieSluiter TWijzigIntSpelerForm::Sluiter()
{
    // The result says what was stored, also on No after a step stored a member.
    return SessieSluiter(*this, p_.ui, *sessie_, bericht_(editortekst::SluitVraag))
        .VoorVraag([this] { NeemVakkenOver(); })
        .Opslag([this] { return SlaOpNaVraag(); })
        .Uitkomst([this](SluitKeuze k) {
            // dataGewijzigd_ alone is not enough, because choosing a reason sets it before
            // anything is stored. After No with no earlier step the result is Geannuleerd; after
            // No with a step that stored new start values it is StartwaardenGewijzigd.
            const bool iets = k == SluitKeuze::Opgeslagen || opgeslagenBijStap_;
            return NaSluiten(!iets ? Geannuleerd : startGewijzigd_ ? StartwaardenGewijzigd : dataGewijzigd_ ? DataGewijzigd : Opgeslagen);
        });
}

// Passes the result through unchanged, so that both ways of closing, Sluit and the close question,
// can do this work just before the dialog ends.
int TWijzigIntSpelerForm::NaSluiten(int resultaat)
{
    if (dataGewijzigd_ || opgeslagenBijStap_)
        BarrierePuntenNaWijziging(om_, om_.kern.sel.HuidigeGroep);
    return resultaat;
}

void TWijzigIntSpelerForm::Sluit(int resultaat)
{
    done(NaSluiten(resultaat));
}

// Returns whether the caller may move on. The step flag is set just after a save that succeeded; a
// refused or failed save returns false to MagVerder.
bool TWijzigIntSpelerForm::Stap()
{
    // Leaving the member or competition shown asks as closing does.
    NeemVakkenOver();
    return MagVerder(p_.ui, *sessie_, bericht_(editortekst::Opslaanvraag), [this] {
        if (!SlaOpNaVraag())
            return false;
        opgeslagenBijStap_ = true;
        return true;
    });
}

void TWijzigIntSpelerForm::VorigeSpeler()
{
    // The bounds are tested before Stap, so that at the first row no question is asked about a
    // move that cannot happen.
    if (!lijst_ || rij_ <= 0 || !Stap())
        return;
    // The caller's list moves along with the editor, and the member number is then read from the
    // new row.
    lijst_->Kies(--rij_);
    lid_ = lijst_->Lidnummer(rij_);
    Toon();
}

void TWijzigIntSpelerForm::VolgendeSpeler()
{
    // A negative row needs its own test here: without it, -1 would pass the upper bound in a
    // filled list and step to row 0.
    if (!lijst_ || rij_ < 0 || rij_ >= lijst_->Aantal() - 1 || !Stap())
        return;
    lijst_->Kies(++rij_);
    lid_ = lijst_->Lidnummer(rij_);
    Toon();
}

// Shows the same member in another competition. Choosing the current one, or a number out of
// range, does nothing and asks nothing.
void TWijzigIntSpelerForm::KiesCompetitie(int groep)
{
    if (groep == om_.kern.sel.HuidigeGroep || groep < 1 || groep > p_.Jaargegevens.AantalGroepen)
        return;
    // The combo box may already show the new choice when the user stays, so it is set back to the
    // competition still on screen.
    if (!Stap()) {
        CompetitieKeuze->Kies(om_.kern.sel.HuidigeGroep);
        return;
    }
    om_.kern.sel.HuidigeGroep = groep;
    Toon();
}

// F5 and F6 are used up here and not passed on; other keys get the session dialog's own handling.
void TWijzigIntSpelerForm::Toetsdruk(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        competitieStap.Vorige();
        return;
    }
    if (e->key() == Qt::Key_F6) {
        competitieStap.Volgende();
        return;
    }
    TSessieDialoog::Toetsdruk(e);
}

} // namespace club

#include "moc_deelnemerform.cpp"
