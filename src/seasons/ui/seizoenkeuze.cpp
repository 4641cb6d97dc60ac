// The small season dialogs of the main menu.
#include "seizoenkeuze.h"

#include "app/ui/kit/benoemd.h"
#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/state/programma.h"
#include "seasons/seizoen.h"
#include "seasons/ui/seizoenui.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "tekst/seasons.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/schaal.h"
#include "platform/utils.h"
#include "seasons/competitiebeheer.h"
#include "seasons/seizoenbeheer.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

// Builds the shared frame of three dialogs that each act on one entry of a list, and holds those
// dialogs too. The frame handles stepping, keys and cancelling; a derived constructor fills the
// list, connects the action button and loads its texts. Every entry carries its year or
// competition number as item data, and the action reads that instead of the caption. The action
// then lets a season function judge the choice, shows a message and stays open on a refusal, and
// accepts once the work is done. The seasons and the current selection are shared through the
// Programma record.
TKeuzeForm::TKeuzeForm(Programma& p, Diensten& d, QWidget* parent, Qt::Key vorige, Qt::Key volgende, int omlaag)
    : QDialog(parent), p_(p), d_(d), vorige_(vorige), volgende_(volgende)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const Schaal S(*this);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(15), S(12), S(15), S(10));
    v->setSpacing(S(12));
    keuzeGroep = new QGroupBox(this);
    keuzeGroep->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QHBoxLayout(keuzeGroep);
    g->setContentsMargins(S(15), S(8), S(15), S(10));
    g->setSpacing(0);
    vorigeKnop = benoemd::Knop(keuzeGroep, 4, QStyle::SP_ArrowLeft);
    keuze = new TMyComboBox(keuzeGroep);
    keuze->setObjectName(QStringLiteral("MyComboBox1"));
    keuze->setMinimumWidth(S(180));
    keuze->setMaxVisibleItems(20);
    volgendeKnop = benoemd::Knop(keuzeGroep, 5, QStyle::SP_ArrowRight);
    g->addWidget(vorigeKnop);
    g->addWidget(keuze, 1);
    g->addWidget(volgendeKnop);
    v->addWidget(keuzeGroep);
    v->addStretch(1);

    knoppenPaneel = new QWidget(this);
    knoppenPaneel->setObjectName(QStringLiteral("Panel1"));
    auto* paneel = new QHBoxLayout(knoppenPaneel);
    paneel->setContentsMargins(0, 0, 0, 0);
    helpKnop = benoemd::Knop(knoppenPaneel, 2, QStyle::SP_DialogHelpButton);
    helpKnop->setIcon(HelpIcoon());
    actieKnop = benoemd::Knop(knoppenPaneel, 1, QStyle::SP_DialogOkButton);
    annuleerKnop = benoemd::Knop(knoppenPaneel, 3, QStyle::SP_DialogCancelButton);
    paneel->addWidget(helpKnop);
    paneel->addStretch(1);
    paneel->addWidget(actieKnop);
    paneel->addWidget(annuleerKnop);
    v->addWidget(knoppenPaneel);

    // The lambdas copy omlaag, since the parameter is gone by the time a button is clicked. With
    // -1, as for the seasons, the previous button calls Stap(1) and goes from index 2 to 3, an
    // older year; with +1 it calls Stap(-1).
    connect(vorigeKnop, &QPushButton::clicked, this, [this, omlaag] { Stap(-omlaag); });
    connect(volgendeKnop, &QPushButton::clicked, this, [this, omlaag] { Stap(omlaag); });
    connect(annuleerKnop, &QPushButton::clicked, this, &QDialog::reject);
    resize(S(350), S(200));
    setMinimumWidth(S(350));
}

void TKeuzeForm::Stap(int richting)
{
    // With nothing chosen the index is -1: a step down then lands on entry 0 if there is one, and
    // a step up gives -2 and is ignored. The focus returns to the list either way.
    const int i = keuze->currentIndex() + richting;
    if (i >= 0 && i < keuze->count())
        keuze->setCurrentIndex(i);
    keuze->setFocus();
}

void TKeuzeForm::keyPressEvent(QKeyEvent* e)
{
    // The key works through the button's click, so a disabled button would ignore it too. The
    // return keeps the key from QDialog, which gets the keys not used here, such as Escape.
    if (e->key() == vorige_) {
        vorigeKnop->click();
        return;
    }
    if (e->key() == volgende_) {
        volgendeKnop->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

namespace {

// The seasons, newest first, each as its caption with its year in the item data.
void VulSeizoenen(Programma& p, TMyComboBox* lijst)
{
    lijst->clear();
    for (const int jaar : Seizoenen(SeizoenVan(p))) {
        lijst->addItem(SeizoenTekst(jaar, p.sel.BeginMaand), jaar);
        // The entry just added is the last one so far, so count() - 1 is its index.
        if (jaar == p.sel.HuidigJaar)
            lijst->setCurrentIndex(lijst->count() - 1);
    }
    lijst->StartSearch();
    lijst->SetStartPos(1);
}

// The year of the chosen entry; none when nothing is chosen.
std::optional<int> GekozenJaar(const TMyComboBox* lijst)
{
    // Without a chosen entry the data is an invalid QVariant. toInt would turn that into year 0,
    // hence the test.
    const QVariant v = lijst->currentData();
    return v.isValid() ? std::optional<int>(v.toInt()) : std::nullopt;
}

} // namespace

// Switching seasons: the previous year lies further down the list (F1), the next one up (F2).
TVeranderJaarForm::TVeranderJaarForm(Programma& p, Diensten& d, QWidget* parent)
    : TKeuzeForm(p, d, parent, Qt::Key_F1, Qt::Key_F2, -1)
{
    setObjectName(QStringLiteral("VeranderJaarForm"));
    connect(actieKnop, &QPushButton::clicked, this, &TVeranderJaarForm::LaadSeizoen);
    HelpBij(helpKnop, d_, HelpOnderwerp::SeizoenWisselen);
    actieKnop->setDefault(true);
    LeesObjectTekst(p, tekst::VeranderJaar::plaats, this);
    VulSeizoenen(p, keuze);
}

void TVeranderJaarForm::LaadSeizoen()
{
    const std::optional<int> gekozen = GekozenJaar(keuze);
    namespace b = tekst::VeranderJaar;
    // The refusals return with the dialog open. Reading *gekozen below relies on KiesJaar not
    // answering Goed for an empty choice.
    switch (KiesJaar(SeizoenVan(p_), gekozen)) {
    case JaarKeuze::GeenJaar: p_.ui.message(MessageKind::Warning, p_.Bericht(b::GeenJaar)); return;
    case JaarKeuze::BuitenBereik: p_.ui.message(MessageKind::Warning, p_.Bericht(b::BuitenBereik)); return;
    case JaarKeuze::Onbekend: p_.ui.message(MessageKind::Warning, p_.Bericht(b::Onbekend)); return;
    case JaarKeuze::Goed: break;
    }
    const int jaar = *gekozen;
    // Choosing the season already in use loads nothing and just closes the dialog.
    if (jaar != p_.sel.HuidigJaar) {
        const int oud = p_.sel.HuidigJaar;
        BusyCursor bezig(p_.ui);
        p_.sel.HuidigJaar = jaar;
        // The context copies the selection, so it is made after the new year has been set.
        const SeizoenOmgeving o = SeizoenVan(p_);
        if (!InitJaarGegevens(o, p_.sel, d_)) {
            p_.sel.HuidigJaar = oud;
            InitJaarGegevens(o, p_.sel, d_);
            p_.ui.message(MessageKind::Warning, p_.Bericht(b::Onbekend));
            return;
        }
        // The title and the booking items are refreshed only once the new season's data has been
        // loaded.
        d_.Titel();
        d_.VulBoekingsItems();
    }
    accept();
}

// Deleting a season: the same list; the season worked in is never loaded away.
TJaarVerwijderForm::TJaarVerwijderForm(Programma& p, Diensten& d, QWidget* parent)
    : TKeuzeForm(p, d, parent, Qt::Key_F1, Qt::Key_F2, -1)
{
    setObjectName(QStringLiteral("JaarVerwijderForm"));
    connect(actieKnop, &QPushButton::clicked, this, &TJaarVerwijderForm::VerwijderGekozenSeizoen);
    HelpBij(helpKnop, d_, HelpOnderwerp::SeizoenVerwijderen);
    // Cancel is the default here, where the other two dialogs make their action the default, so
    // that a hasty Enter is not tied to deleting.
    annuleerKnop->setDefault(true);
    actieKnop->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    LeesObjectTekst(p, tekst::JaarVerwijder::plaats, this);
    VulSeizoenen(p, keuze);
}

void TJaarVerwijderForm::VerwijderGekozenSeizoen()
{
    const std::optional<int> gekozen = GekozenJaar(keuze);
    namespace b = tekst::JaarVerwijder;
    const SeizoenOmgeving o = SeizoenVan(p_);
    // Stays empty when the check has no objection; a filled one is the reason shown to the user.
    std::optional<tekst::Bericht> bericht;
    switch (ControleerSeizoenVerwijderen(o, gekozen)) {
    case SeizoenVerwijderen::Huidig: bericht = b::HuidigOfVandaag; break;
    case SeizoenVerwijderen::BuitenBereik: bericht = b::BuitenBereik; break;
    case SeizoenVerwijderen::GeenJaar: bericht = b::GeenJaar; break;
    case SeizoenVerwijderen::Onbekend: bericht = b::Onbekend; break;
    // In spite of its name this value means here that the season may be deleted. The deletion
    // itself comes after the question, in VerwijderSeizoen.
    case SeizoenVerwijderen::Verwijderd: break;
    }
    if (bericht) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(*bericht));
        return;
    }
    const int jaar = *gekozen;
    const QString vraag = p_.Bericht(b::VraagVerwijderen) + QLatin1Char(' ') + SeizoenTekst(jaar, p_.sel.BeginMaand);
    if (p_.ui.question(MessageKind::Warning, vraag, Buttons::OkCancel) != Answer::Ok)
        return;
    // Stays false until VerwijderSeizoen reports success. After a failure the dialog remains open
    // with its list as it was, which still fits because the season was not reported deleted.
    bool verwijderd = false;
    {
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.Statustekst(b::Verwijderen));
        verwijderd = VerwijderSeizoen(FoutMelding{p_.ui, p_.Bericht(b::NietVerwijderd)}, o, jaar);
    }
    if (verwijderd)
        accept();
}

// The default competition: F5 previous, F6 next.
TVeranderGroepForm::TVeranderGroepForm(Programma& p, Diensten& d, QWidget* parent)
    : TKeuzeForm(p, d, parent, Qt::Key_F5, Qt::Key_F6, +1)
{
    setObjectName(QStringLiteral("VeranderGroepForm"));
    connect(actieKnop, &QPushButton::clicked, this, &TVeranderGroepForm::KiesCompetitie);
    actieKnop->setIcon(StandaardIcoon(this, QStyle::SP_DialogSaveButton)); // it stores the choice
    HelpBij(helpKnop, d_, HelpOnderwerp::StandaardCompetitie);
    actieKnop->setDefault(true);
    LeesObjectTekst(p, tekst::VeranderGroep::plaats, this);
    const QStringList regels = CompetitieRegels(p.Competitiegegevens, p.Jaargegevens.AantalGroepen);
    // Competitions are numbered from 1 and list entries from 0, so entry 0 carries number 1.
    // KiesCompetitie gets the number back from the item data.
    for (int i = 0; i < regels.size(); ++i)
        keuze->addItem(regels[i], i + 1);
    keuze->setCurrentIndex(std::clamp(p.Jaargegevens.StandaardGroep, 1, int(regels.size())) - 1);
    keuze->StartSearch();
    keuze->SetStartPos(0);
}

void TVeranderGroepForm::KiesCompetitie()
{
    // With nothing chosen this gives 0, which belongs to no entry because the numbers start at 1.
    const int groep = keuze->currentData().toInt();
    // There are three outcomes: empty when it could not be carried out, with the error text handed
    // over in FoutMelding; false when the number was refused; true when the default is set.
    const std::optional<bool> gezet =
        ZetStandaardGroep(FoutMelding{p_.ui, p_.Bericht(tekst::VeranderGroep::NietOpgeslagen)}, SeizoenVan(p_), groep);
    if (!gezet)
        return;
    if (!*gezet) {
        // The highest number allowed is put behind the text, so with four competitions the message
        // ends in 4.
        p_.ui.message(MessageKind::Warning,
                      p_.Bericht(tekst::VeranderGroep::BuitenBereik) + QLatin1Char(' ')
                          + QString::number(p_.Jaargegevens.AantalGroepen));
        return;
    }
    // The current round belongs to a competition, so it moves along to the last round entered for
    // the new one. If the competition was already current, the round the user is working in stays
    // as it is.
    if (p_.sel.HuidigeGroep != groep) {
        p_.sel.HuidigeGroep = groep;
        p_.sel.HuidigeRonde = p_.Competitiegegevens.Gegevens[groep].LaatstIngevoerdeRonde;
        d_.Titel();
    }
    accept();
}

} // namespace club

#include "moc_seizoenkeuze.cpp"
