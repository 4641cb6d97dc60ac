// The competition value dialogs.
#include "waardedialogen.h"
#include "app/records/competitiecodes.h"

#include "competition/standings/competitiewaarden.h"
#include "competition/standings/engine/stand.h"
#include "competition/standings/standdb.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "competition/standings/ui/standui.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "competition/standings/herberekening.h"
#include "platform/utils.h"
#include "tekst/standings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;

// ---------------------------------------------------------------------------------------------

TCompetitieWaardeForm::TCompetitieWaardeForm(Programma& p, Diensten& d, const WaardeTeksten& teksten, HelpOnderwerp helpOnderwerp,
                                             QWidget* parent)
    : QDialog(parent), p_(p), d_(d), teksten_(teksten), groep_(p.sel.HuidigeGroep), helpOnderwerp_(helpOnderwerp)
{
    // CustomizeWindowHint drops the window's default decorations, so the title and the close
    // button have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);

    CompetitieKader = new QGroupBox(QStringLiteral("Competitie:"), this);
    CompetitieKader->setObjectName(QStringLiteral("GroupBox1"));
    auto* rij = new QHBoxLayout(CompetitieKader);
    VorigeKnop = Knop(CompetitieKader, 4, QStyle::SP_ArrowLeft);
    Competities = new TCompetitieKeuze(CompetitieKader);
    Competities->setObjectName(QStringLiteral("MyComboBox1"));
    Competities->setMinimumWidth(260);
    // The filter lets eventFilter see a key before the chooser does; otherwise the combo box would
    // handle the navigation keys itself.
    Competities->installEventFilter(this);
    VolgendeKnop = Knop(CompetitieKader, 5, QStyle::SP_ArrowRight);
    rij->addWidget(VorigeKnop);
    rij->addWidget(Competities, 1);
    rij->addWidget(VolgendeKnop);
    v->addWidget(CompetitieKader);

    VolgordeLabel = new QLabel(this);
    VolgordeLabel->setObjectName(QStringLiteral("Label1"));
    v->addWidget(VolgordeLabel);
    Volgorden = new TMyComboBox(this);
    Volgorden->setObjectName(QStringLiteral("MyComboBox2"));
    v->addWidget(Volgorden);

    auto* knoppen = new QHBoxLayout;
    VoerUitKnop = Knop(this, 1, QStyle::SP_DialogOkButton);
    SluitKnop = Knop(this, 3, QStyle::SP_DialogCancelButton);
    HelpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton);
    HelpKnop->setIcon(HelpIcoon());
    knoppen->addWidget(VoerUitKnop);
    knoppen->addWidget(SluitKnop);
    knoppen->addStretch(1);
    knoppen->addWidget(HelpKnop);
    v->addLayout(knoppen);
    // With a fixed size constraint the dialog follows its layout's size hint, so it shrinks and
    // grows when ToonVolgorde hides or shows the order list.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(VoerUitKnop, &QPushButton::clicked, this, &TCompetitieWaardeForm::VoerUit);
    connect(HelpKnop, &QPushButton::clicked, this, &TCompetitieWaardeForm::ToonHelp);
    connect(SluitKnop, &QPushButton::clicked, this, &TCompetitieWaardeForm::reject);
    // The step buttons and keys get groep_ through a function, so each step starts from the
    // competition shown at that moment and not from the one the dialog opened with.
    competitieStap = CompetitieStap(Competities, [this] { return groep_; }, [this](int groep) { KiesCompetitie(groep); });
    competitieStap.Verbind(VorigeKnop, VolgendeKnop);

    // The texts are read once the controls exist and have their object names. The items of the
    // order list come with them, which is why the copy into volgorden_ follows and does not
    // precede this call.
    LeesObjectTekst(p, teksten_.plaats, this);
    // BiedVolgordenAan clears the list and refills it with a part of the orders. This copy keeps
    // them all, so that a competition with few orders does not take them away from the next one
    // shown.
    for (int i = 0; i < Volgorden->count(); ++i)
        volgorden_ << Volgorden->itemText(i);

    Competities->Vul(p.Competitiegegevens, p.Jaargegevens.AantalGroepen, groep_);
    // When the current competition gives the chooser no selection, the dialog falls back on
    // competition 1, so that groep_ and the chooser agree before a derived constructor shows the
    // competition.
    if (!Competities->Groep()) {
        groep_ = 1;
        Competities->Kies(groep_);
    }
    // Qt sends activated only for a choice by the user, so the Kies calls in the code do not come
    // back here as a new choice. ToonCompetitie is left to the derived constructors: during this
    // one the derived part does not exist yet and its override cannot be reached.
    connect(Competities, &QComboBox::activated, this, &TCompetitieWaardeForm::CompetitieGekozen);
    Competities->setFocus();
}

// The index in the list is the order's code, so orders can only be left off at the end; skipping
// one in the middle would shift the codes after it. With 4 orders offered, code 2 selects index 2,
// while code 6 or a negative code selects index 0. Without any order the index is -1.
void TCompetitieWaardeForm::BiedVolgordenAan(int aantal, int code)
{
    Volgorden->clear();
    // A negative number means all orders, and a number above what the text table holds is cut down
    // to it, so the loop stays within volgorden_.
    const int n = aantal < 0 ? int(volgorden_.size()) : std::min(aantal, int(volgorden_.size()));
    for (int i = 0; i < n; ++i)
        Volgorden->addItem(volgorden_[i]);
    Volgorden->setCurrentIndex(code >= 0 && code < n ? code : (n > 0 ? 0 : -1));
}

// Hiding does not clear the choice: VoerUit still passes the index of a hidden list to Voer.
void TCompetitieWaardeForm::ToonVolgorde(bool zichtbaar)
{
    VolgordeLabel->setVisible(zichtbaar);
    Volgorden->setVisible(zichtbaar);
}

// Both the steps and the chooser end here. groep_ is set first because ToonCompetitie reads the
// competition's row through it. The chooser is set as well, since a step by button or key has not
// moved it yet.
void TCompetitieWaardeForm::KiesCompetitie(int groep)
{
    groep_ = groep;
    Competities->Kies(groep);
    ToonCompetitie(false);
    Competities->setFocus();
}

void TCompetitieWaardeForm::CompetitieGekozen(int index)
{
    const std::optional<int> groep = Competities->Groep(index);
    // A row that stands for no competition changes nothing; groep_ keeps its value.
    if (!groep)
        return;
    // The number is checked before it becomes groep_, which serves as index into the competitions'
    // rows. With 6 competitions, number 7 gives a warning that ends in 6, and the chooser returns
    // to the competition still shown.
    if (*groep < 1 || *groep > p_.Jaargegevens.AantalGroepen) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(teksten_.buitenBereik) + QLatin1Char(' ') + QString::number(p_.Jaargegevens.AantalGroepen));
        Competities->Kies(groep_);
        return;
    }
    KiesCompetitie(*groep);
}

bool TCompetitieWaardeForm::eventFilter(QObject* o, QEvent* e)
{
    // The key is swallowed only when the step has taken it; other keys go on to the chooser, so
    // that typing and the arrows keep working there.
    if (o == Competities && e->type() == QEvent::KeyPress && competitieStap.Toets(NavigatieStap(static_cast<QKeyEvent*>(e))))
        return true;
    return QDialog::eventFilter(o, e);
}

void TCompetitieWaardeForm::VoerUit()
{
    // MagUitvoeren comes first in the condition: when it refuses, the user gets its message and
    // not the question as well.
    if (MagUitvoeren()
        && p_.ui.question(MessageKind::Information, p_.Bericht(teksten_.vraag), Buttons::YesNo) == Answer::Yes) {
        Voer(Volgorden->currentIndex());
    }
    // The dialog result is Accepted after a No or a refusal too, so a caller cannot read from it
    // whether the operation ran.
    accept();
}

void TCompetitieWaardeForm::ToonHelp()
{
    // The qualification is needed: inside the class the name ToonHelp finds this member, which
    // takes no arguments and hides the free function.
    club::ToonHelp(d_, helpOnderwerp_);
}

// ---------------------------------------------------------------------------------------------

TWaardepuntenForm::TWaardepuntenForm(Programma& p, Diensten& d, QWidget* parent)
    : TCompetitieWaardeForm(p, d,
                            {tekst::StartwaardenToekennen::plaats, tekst::StartwaardenToekennen::VraagToekennen,
                             tekst::StartwaardenToekennen::CompetitieBuitenBereik},
                            HelpOnderwerp::StartWaarden, parent)
{
    setObjectName(QStringLiteral("WaardepuntenForm"));
    // By now the base has filled groep_ and volgorden_, and the virtual call reaches this class's
    // own version. The three other dialogs open in the same way.
    ToonCompetitie(true);
}

void TWaardepuntenForm::ToonCompetitie(bool eerste)
{
    const TGroepgegRij& g = p_.Competitiegegevens.Gegevens[groep_];
    // Alkmaar values follow from the rating: there is no order to choose.
    ToonVolgorde(g.PuntenSysteem != PuntenSysteem::Alkmaar);
    // The order is set from the competition on opening only. When the user steps to another
    // competition, the chosen order stays, which is possible because the list is the same for
    // every competition.
    if (eerste)
        BiedVolgordenAan(-1, g.StartWaardeOp);
}

void TWaardepuntenForm::Voer(int code)
{
    StandOmgeving o = StandOmgevingVan(p_);
    // The standings are recalculated only after the operation succeeded; after a failure nothing
    // more is started.
    if (MaakStartWaarden(o, groep_, code))
        d_.SorterenIntern();
}

// ---------------------------------------------------------------------------------------------

TBarrierepuntenForm::TBarrierepuntenForm(Programma& p, Diensten& d, QWidget* parent)
    : TCompetitieWaardeForm(p, d,
                            {tekst::BarrierepuntenToekennen::plaats, tekst::BarrierepuntenToekennen::VraagToekennen,
                             tekst::BarrierepuntenToekennen::CompetitieBuitenBereik},
                            HelpOnderwerp::Barriere, parent)
{
    setObjectName(QStringLiteral("BarrierepuntenForm"));
    ToonCompetitie(true);
}

void TBarrierepuntenForm::ToonCompetitie(bool)
{
    const TGroepgegRij& g = p_.Competitiegegevens.Gegevens[groep_];
    ToonVolgorde(g.PuntenSysteem != PuntenSysteem::Alkmaar);
    // Unlike the start values, the selection is renewed for each competition shown: it goes to the
    // order stored with that competition, and a choice made for the previous one is dropped.
    BiedVolgordenAan(-1, g.BarriereOp);
}

void TBarrierepuntenForm::Voer(int code)
{
    StandOmgeving o = StandOmgevingVan(p_);
    if (MaakBarrierePunten(o, groep_, code))
        d_.SorterenIntern();
}

// ---------------------------------------------------------------------------------------------

TSubgroepenForm::TSubgroepenForm(Programma& p, Diensten& d, QWidget* parent)
    : TCompetitieWaardeForm(p, d,
                            {tekst::SubgroepenToekennen::plaats, tekst::SubgroepenToekennen::VraagToekennen,
                             tekst::SubgroepenToekennen::CompetitieBuitenBereik},
                            HelpOnderwerp::Subgroepen, parent)
{
    setObjectName(QStringLiteral("SubgroepenForm"));
    ToonCompetitie(true);
}

void TSubgroepenForm::ToonCompetitie(bool)
{
    // The orders follow the competition shown, so that an order meant for another kind of
    // competition can never be applied to this one.
    const TGroepgegRij& g = p_.Competitiegegevens.Gegevens[groep_];
    int aantal = 5;
    if (g.PuntenSysteem != PuntenSysteem::Alkmaar)
        aantal = 4; // by start value only under the Alkmaar system
    // The team test comes last so that it wins over the points system: a team competition under
    // Alkmaar goes from 5 to 3 orders. A competition of players has 5 under Alkmaar and 4
    // otherwise.
    if (IsTeamCompetitie(g))
        aantal = 3; // teams have no date of birth
    // A stored code that is no longer offered falls back on the first order: SubgroepenOp 4 with 4
    // orders offered selects index 0.
    BiedVolgordenAan(aantal, g.SubgroepenOp);
}

bool TSubgroepenForm::MagUitvoeren()
{
    // A competition with no sub-groups has nothing to divide its members over. VoerUit then skips
    // the question and closes the dialog.
    if (p_.Competitiegegevens.Gegevens[groep_].AantalSubgroepen < 1) {
        p_.ui.message(MessageKind::Information, p_.Bericht(tekst::SubgroepenToekennen::GeenSubgroepen));
        return false;
    }
    return true;
}

void TSubgroepenForm::Voer(int code)
{
    StandOmgeving o = StandOmgevingVan(p_);
    if (MaakSubgroepen(o, groep_, code))
        d_.SorterenIntern();
}

// ---------------------------------------------------------------------------------------------

TVolgnrVolgordeForm::TVolgnrVolgordeForm(Programma& p, Diensten& d, QWidget* parent)
    : TCompetitieWaardeForm(p, d,
                            {tekst::VolgnummersToekennen::plaats, tekst::VolgnummersToekennen::VraagToekennen,
                             tekst::VolgnummersToekennen::CompetitieBuitenBereik},
                            HelpOnderwerp::Volgnummers, parent)
{
    setObjectName(QStringLiteral("VolgnrVolgordeForm"));
    ToonCompetitie(true);
}

void TVolgnrVolgordeForm::ToonCompetitie(bool)
{
    const TGroepgegRij& g = p_.Competitiegegevens.Gegevens[groep_];
    // A team competition gets the first 5 orders, another competition all of them.
    BiedVolgordenAan(IsTeamCompetitie(g) ? 5 : -1, g.VolgNummerOp);
}

void TVolgnrVolgordeForm::Voer(int code)
{
    bool herberekenen = false;
    StandOmgeving o = StandOmgevingVan(p_);
    // Success alone is not enough here: MaakVolgnummers also reports through herberekenen whether
    // the standings need a recalculation. The random number is drawn anew for each run and handed
    // in, so the operation does not draw it itself.
    if (MaakVolgnummers(o, groep_, code, QRandomGenerator::global()->generate(), herberekenen) && herberekenen)
        d_.SorterenIntern();
}

// ---------------------------------------------------------------------------------------------

TTestHoogsteWaardeForm::TTestHoogsteWaardeForm(Programma& p, Diensten& d, int aantalSpelers, QWidget* parent, int groep,
                                               HoogsteWaardeOpslag opslag)
    : TSessieDialoog(parent), p_(p), d_(d), groep_(groep > 0 ? groep : p.sel.HuidigeGroep), aantal_(aantalSpelers), opslag_(opslag),
      sessie_({},
              [this](const VeldInvoer<TGroepgegRij>& in) {
                  // This runs when the session stores, not during construction. It builds the
                  // context anew each time, and waarde_ takes the checked value, or none when the
                  // input is refused.
                  StandOmgeving o = StandOmgevingVan(p_);
                  waarde_ = GeldigeHoogsteWaarde(o, groep_, aantal_, in);
                  // With Teruggeven the condition stops before ZetHoogsteWaarde, and the value is
                  // only kept for the caller. When storing fails, waarde_ is emptied, so that
                  // Waarde() does not give a value that was not stored.
                  if (waarde_ && opslag_ == HoogsteWaardeOpslag::Opslaan && !ZetHoogsteWaarde(o, groep_, *waarde_))
                      waarde_.reset();
                  return waarde_.has_value();
              }),
      sluiter_(*this, p.ui, sessie_, p.Bericht(tekst::HoogsteWaardeToekennen::VraagToekennen))
{
    // These functions use velden_, which is made further down in this constructor, so they may run
    // only once the dialog is complete. The box is read into the session before the question, so
    // that the question is about what the user typed last. Storing by way of the question gives
    // the answer Yes, as the confirm button does.
    sluiter_.VoorVraag([this] { velden_->Lees(sessie_.invoer); }).Opslag([this] {
        if (!sessie_.Opslaan())
            return false;
        antwoord_ = Answer::Yes;
        return true;
    });
    setObjectName(QStringLiteral("TestHoogsteWaardeForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const TGroepgegRij& g = p.Competitiegegevens.Gegevens[groep_];
    auto* v = new QVBoxLayout(this);
    Competitie = benoemd::Label(this, 1, QStringLiteral("Groep "));
    HuidigeWaarde = benoemd::Label(this, 2, QStringLiteral("Hoogste waarde : "));
    v->addWidget(Competitie);
    v->addWidget(HuidigeWaarde);
    WaardeKader = new QGroupBox(QStringLiteral("Nieuwe hoogste waarde:"), this);
    WaardeKader->setObjectName(QStringLiteral("GroupBox1"));
    auto* rij = new QHBoxLayout(WaardeKader);
    NieuweWaarde = benoemd::Edit(WaardeKader, 1);
    rij->addWidget(NieuweWaarde);
    v->addWidget(WaardeKader);
    auto* knoppen = new QHBoxLayout;
    KenToeKnop = Knop(this, 1, QStyle::SP_DialogOkButton);
    SluitKnop = Knop(this, 3, QStyle::SP_DialogCancelButton);
    HelpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton);
    HelpKnop->setIcon(HelpIcoon());
    // As the default button it also answers Enter in the box, so a user can accept the proposal
    // straight away.
    KenToeKnop->setDefault(true);
    knoppen->addWidget(KenToeKnop);
    knoppen->addWidget(SluitKnop);
    knoppen->addStretch(1);
    knoppen->addWidget(HelpKnop);
    v->addLayout(knoppen);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(KenToeKnop, &QPushButton::clicked, this, &TTestHoogsteWaardeForm::KenToe);
    HelpBij(HelpKnop, d_, HelpOnderwerp::HoogsteWaarde);
    connect(SluitKnop, &QPushButton::clicked, this, &TTestHoogsteWaardeForm::reject);

    LeesObjectTekst(p, tekst::HoogsteWaardeToekennen::plaats, this);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + p.Seizoen());
    // Trimming gives exactly one space between label and name, whatever blanks the text ends with:
    // "Groep " becomes "Groep 3" for competition 3 without a name.
    Competitie->setText(Competitie->text().trimmed() + QLatin1Char(' ')
                        + (g.CompetitieNaam.isEmpty() ? QString::number(groep_) : g.CompetitieNaam));
    HuidigeWaarde->setText(HuidigeWaarde->text().trimmed() + QLatin1Char(' ') + QString::number(g.HoogsteWaarde)
                           + QStringLiteral("    ") + p.Bericht(tekst::Woorden::AantalLeden) + QLatin1Char(' ') + QString::number(aantalSpelers));

    // The box over the competition's field, limited as the field asks and telling a refused
    // character at once; it opens with the proposal.
    velden_ = std::make_unique<Veldbesturing<TGroepgegRij>>(
        *this, std::vector<Besturingsregel<TGroepgegRij>>{Bestuur<&TGroepgegRij::HoogsteWaarde>("Edit1")});
    velden_->Beperk(HoogsteWaardeRegels(StandOmgevingVan(p_)));
    // The proposal goes into a copy of the row. Written into g itself it would change the
    // program's data before the user has confirmed anything.
    TGroepgegRij voorstel = g;
    voorstel.HoogsteWaarde = standings::VoorstelHoogsteWaarde(g, aantalSpelers);
    VeldInvoer<TGroepgegRij> bijOpenen;
    bijOpenen.Vul(voorstel, velden_->Velden(), p.Formaatinstellingen);
    // The session begins with the proposal before the box is filled, because the box shows the
    // session's input.
    sessie_.Begin(bijOpenen);
    velden_->Toon(sessie_.invoer);
    NieuweWaarde->selectAll();
    NieuweWaarde->setFocus();
}

TTestHoogsteWaardeForm::~TTestHoogsteWaardeForm() = default;

// Reads the box into the session and lets it store, which runs the check and, with Opslaan, the
// write given to sessie_ in the constructor. It neither closes the dialog nor sets the answer;
// KenToe does both.
bool TTestHoogsteWaardeForm::BepaalWaardePunten()
{
    velden_->Lees(sessie_.invoer);
    return sessie_.Opslaan();
}

void TTestHoogsteWaardeForm::KenToe()
{
    // Refused or not, the dialog closes: its caller asks again at the next check. A value refused goes
    // without the question, which the user answered with the button.
    const bool opgeslagen = BepaalWaardePunten();
    // The answer is set before the dialog closes, so that a caller that continues on the closing
    // already finds it.
    antwoord_ = opgeslagen ? Answer::Yes : Answer::No;
    if (opgeslagen)
        done(QDialog::Accepted);
    else
        sluiter_.ZonderVraag();
}

SessieSluiter TTestHoogsteWaardeForm::Sluiter()
{
    // Closing without the store leaves the answer Cancel, whatever the question then leads to.
    return sluiter_;
}

} // namespace club

#include "moc_waardedialogen.cpp"
