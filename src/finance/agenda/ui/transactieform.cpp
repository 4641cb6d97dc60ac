/*
 * Builds the dialog for one planned transaction and moves its values between the controls and a
 * TransactieSessie, which holds the input and decides whether it may be stored. The base form lays
 * out the controls, binds six of them to fields of AgendaRij through velden_ and handles the kind,
 * side and date signals; the two derived forms bring the session, connect the buttons and
 * implement Bewaar. Values reach the screen through ToonInvoer and come back through LeesInvoer,
 * which has to run before the session stores or changes kind. The session is optional: without one
 * the controls are built but not filled, and the handlers return early.
 */
#include "transactieform.h"

#include "agendaui.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/kit/schaal.h"
#include "app/ui/kit/tabvolgorde.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace club::agenda {

using benoemd::Knop;
using benoemd::Label;
using financien::DebetCredit;
using financien::SoortBoeking;

namespace {

// Selects by item data, not by position. A code the box does not hold falls back to the first
// entry; on an empty box index 0 does not exist either and nothing is selected.
void ZetCode(TMyComboBox* box, int code)
{
    const int i = box->findData(code);
    box->setCurrentIndex(i < 0 ? 0 : i);
}

} // namespace

// The steps depend on each other: controls first, then the texts, then the item data, then
// velden_, which finds its controls by object name, then the connections, and the session's values
// last.
TTransactieForm::TTransactieForm(Programma& p, Diensten& d, Prog prog, std::optional<TransactieSessie> sessie, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), prog_(prog), sessie_(std::move(sessie))
{
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(20), S(14), S(20), S(10));
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(S(6));
    v->addLayout(g);

    datumVak = benoemd::Edit(this, 1);
    datumVak->setFixedWidth(S(80));
    kalenderKnop = Knop(this, 4, QStyle::SP_FileDialogDetailedView);
    kalender = new QCalendarWidget(this);
    kalender->setObjectName(QStringLiteral("MonthCalendar1"));
    kalender->hide();
    datum_ = new TDatumVeld(datumVak, kalenderKnop, kalender, p_.Formaatinstellingen, p_.Vandaag);
    bedragVak = benoemd::Edit(this, 2);
    bedragVak->setFixedWidth(S(80));
    omschrijvingVak = benoemd::Edit(this, 3);
    omschrijvingVak->setMinimumWidth(S(260));
    // The number becomes part of the object name by which velden_ is bound below: box(1, 70) is
    // "MyComboBox1", at least 70 scaled units wide.
    auto box = [&](int nr, int breed) {
        auto* b = new TMyComboBox(this);
        b->setObjectName(QStringLiteral("MyComboBox%1").arg(nr));
        b->setMinimumWidth(S(breed));
        return b;
    };
    debetCreditKeuze = box(1, 70);
    debetCreditKeuze->addItems({QStringLiteral("Debet"), QStringLiteral("Credit")});
    soortKeuze = box(2, 145);
    // The order of the entries is the code: the position becomes the item data below, and
    // KiesSoort casts that number to SoortBoeking. An entry put in between would shift the kinds
    // after it.
    soortKeuze->addItems({QStringLiteral("Standaard"), QStringLiteral("Debiteur, betaling van"), QStringLiteral("Crediteur, betaling aan")});
    rekeningKeuze = box(3, 325);
    rekeningKeuze->setDropDownFixedWidth(S(400));
    frequentieKeuze = box(4, 120);
    frequentieKeuze->addItems({QStringLiteral("Eenmalig"), QStringLiteral("Jaarlijks"), QStringLiteral("1x per kwartaal"), QStringLiteral("Maandelijks")});

    auto* datumRij = new QHBoxLayout;
    datumRij->addWidget(datumVak);
    datumRij->addWidget(kalenderKnop);
    datumRij->addStretch(1);
    g->addWidget(Label(this, 1, QStringLiteral("Datum:"), datumVak), 0, 0);
    g->addLayout(datumRij, 0, 1);
    // The calendar has grid row 1 to itself. While it is hidden the layout gives that row no
    // height, so the amount follows straight below the date.
    g->addWidget(kalender, 1, 1, 1, 3);
    g->addWidget(Label(this, 2, QStringLiteral("Bedrag:"), bedragVak), 2, 0);
    auto* bedragRij = new QHBoxLayout;
    bedragRij->addWidget(bedragVak);
    bedragRij->addSpacing(S(12));
    bedragRij->addWidget(Label(this, 4, QStringLiteral("Soort:"), debetCreditKeuze));
    bedragRij->addWidget(debetCreditKeuze);
    richtingLabel = Label(this, 10, QString());
    bedragRij->addWidget(richtingLabel);
    bedragRij->addStretch(1);
    g->addLayout(bedragRij, 2, 1);
    g->addWidget(Label(this, 3, QStringLiteral("Omschrijving:"), omschrijvingVak), 3, 0);
    g->addWidget(omschrijvingVak, 3, 1);
    g->addWidget(Label(this, 5, QStringLiteral("Type boeking:"), soortKeuze), 4, 0);
    g->addWidget(soortKeuze, 4, 1, Qt::AlignLeft);
    rekeningLabel = Label(this, 6, QStringLiteral("Rekening:"), rekeningKeuze);
    g->addWidget(rekeningLabel, 5, 0);
    g->addWidget(rekeningKeuze, 5, 1);
    g->addWidget(Label(this, 7, QStringLiteral("Frequentie:"), frequentieKeuze), 6, 0);
    g->addWidget(frequentieKeuze, 6, 1, Qt::AlignLeft);
    // In the add dialog these pointers stay null; ToonInvoer tests dagboekVak to know whether this
    // row exists.
    if (prog_ == Prog::Wijzigen) {
        dagboekVak = benoemd::Edit(this, 4);
        dagboekNaamVak = benoemd::Edit(this, 5);
        boekstukVak = benoemd::Edit(this, 6);
        for (QLineEdit* e : {dagboekVak, dagboekNaamVak, boekstukVak})
            e->setReadOnly(true);
        dagboekVak->setFixedWidth(S(40));
        boekstukVak->setFixedWidth(S(50));
        auto* boekRij = new QHBoxLayout;
        boekRij->addWidget(dagboekVak);
        boekRij->addWidget(dagboekNaamVak, 1);
        boekstukLabel = Label(this, 9, QStringLiteral("Boekstuk:"), boekstukVak);
        boekRij->addWidget(boekstukLabel);
        boekRij->addWidget(boekstukVak);
        dagboekLabel = Label(this, 8, QStringLiteral("Dagboek:"), dagboekVak);
        g->addWidget(dagboekLabel, 7, 0);
        g->addLayout(boekRij, 7, 1);
    }

    auto* knoppen = new QHBoxLayout;
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("&Help"));
    // Enter presses the default button, so it adds in the one dialog and stores in the other. The
    // same two members hold different buttons in each, so the derived forms connect them with
    // their roles swapped.
    if (prog_ == Prog::Toevoegen) {
        voegToeOfAnnuleerKnop = Knop(this, 3, QStyle::SP_DialogSaveButton, QStringLiteral("&Voeg toe"));
        sluitOfOpslaanKnop = Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("&Sluit af"));
        knoppen->addWidget(helpKnop);
        knoppen->addStretch(1);
        knoppen->addWidget(voegToeOfAnnuleerKnop);
        knoppen->addWidget(sluitOfOpslaanKnop);
        voegToeOfAnnuleerKnop->setDefault(true);
    } else {
        sluitOfOpslaanKnop = Knop(this, 1, QStyle::SP_DialogSaveButton, QStringLiteral("&OK"));
        voegToeOfAnnuleerKnop = Knop(this, 3, QStyle::SP_DialogCancelButton, QStringLiteral("&Annuleer"));
        knoppen->addWidget(helpKnop);
        knoppen->addStretch(1);
        knoppen->addWidget(sluitOfOpslaanKnop);
        knoppen->addWidget(voegToeOfAnnuleerKnop);
        sluitOfOpslaanKnop->setDefault(true);
    }
    v->addLayout(knoppen);
    ZetTabVolgorde(*this);

    LeesObjectTekst(p_, TekstenVan(prog_).plaats, this);
    // The codes in the item data: the text pass may give the boxes their words in another language.
    for (TMyComboBox* b : {debetCreditKeuze, soortKeuze, frequentieKeuze})
        for (int i = 0; i < b->count(); ++i)
            b->setItemData(i, i);
    // Appends to the title the form has by now, so this has to follow LeesObjectTekst.
    setWindowTitle(windowTitle() + QLatin1Char(' ') + AgendaVan(p_).kern.Seizoen());
    // Each box limited as its field asks, telling a refused character at once with the dialog's message.
    using financien::AgendaRij;
    // MyComboBox3 is left out: its entries depend on the kind of booking, so VulKeuzes fills it
    // and LeesInvoer reads it by hand.
    velden_ = std::make_unique<Veldbesturing<AgendaRij>>(
        *this, std::vector<Besturingsregel<AgendaRij>>{Bestuur<&AgendaRij::Invoerdatum>("Edit1"), Bestuur<&AgendaRij::TotaalBedrag>("Edit2"),
                                                       Bestuur<&AgendaRij::Omschrijving>("Edit3"), Bestuur<&AgendaRij::DebetCredit>("MyComboBox1"),
                                                       Bestuur<&AgendaRij::SoortBoeking>("MyComboBox2"), Bestuur<&AgendaRij::Frequentie>("MyComboBox4")});
    velden_->Beperk(TransactieRegels(AgendaVan(p_), prog_));
    HelpBij(helpKnop, d_, prog_ == Prog::Toevoegen ? HelpOnderwerp::TransactieToevoegen : HelpOnderwerp::TransactieWijzigen);
    // "activated" is sent for a choice by the user and not when the program sets the box, so
    // showing the session's values does not change the kind again. The side box below uses
    // currentIndexChanged, because its wording has to follow changes made by the program too.
    connect(soortKeuze, &QComboBox::activated, this, &TTransactieForm::SoortGekozen);
    connect(datum_, &TDatumVeld::Gekozen, this, &TTransactieForm::DatumGekozen);
    connect(debetCreditKeuze, &QComboBox::currentIndexChanged, this, &TTransactieForm::ToonRichting);
    if (sessie_)
        ToonInvoer();
}

TTransactieForm::~TTransactieForm() = default;

void TTransactieForm::SoortGekozen()
{
    // Without a transaction (its day book or the transaction is gone) there is nothing to change.
    if (!sessie_)
        return;
    KiesSoort(LeesKeuze(velden_->Besturing<&financien::AgendaRij::SoortBoeking>()));
}

// A QLineEdit drops its modified mark when the program sets its text, so a date filled in from the
// calendar is marked by hand.
void TTransactieForm::DatumGekozen()
{
    velden_->Vak<&financien::AgendaRij::Invoerdatum>()->setModified(true);
}

// The side goes into the session first, because Richting takes no argument and answers from what
// the session holds.
void TTransactieForm::ToonRichting()
{
    if (!sessie_)
        return;
    sessie_->invoer.kant = DebetCredit(LeesKeuze(velden_->Besturing<&financien::AgendaRij::DebetCredit>()));
    richtingLabel->setText(sessie_->Richting());
}

void TTransactieForm::VulKeuzes()
{
    // Clearing and refilling move the current index; blocking the signals keeps listeners from
    // seeing the half-filled list.
    const QSignalBlocker stil(rekeningKeuze);
    rekeningKeuze->clear();
    for (const Keuze& k : sessie_->Keuzes())
        rekeningKeuze->addItem(k.tekst, k.nummer);
    // First a fallback, then the real choice: if the session's number is not among the entries, as
    // can happen after a change of kind, the entry with code 0 or else the first one stays
    // selected. ZetCode takes an int, so the 64-bit number is looked up directly.
    ZetCode(rekeningKeuze, 0);
    if (const int i = rekeningKeuze->findData(sessie_->invoer.keuze); i >= 0)
        rekeningKeuze->setCurrentIndex(i);
    const bool relaties = sessie_->invoer.soort != SoortBoeking::Standaard;
    rekeningKeuze->StartSearch();
    rekeningKeuze->SetStartPos(relaties ? 1 : 12);
    // The label is indexed by the kind's number, so a new kind needs an entry in keuzeLabel as
    // well as in soortKeuze.
    rekeningLabel->setText(p_.Bericht(TekstenVan(prog_).keuzeLabel[int(sessie_->invoer.soort)]));
}

// Needs a session. ToonRichting is called outright because the side box sends no signal when it
// already stands on the right entry, as with Debet, the entry it starts on.
void TTransactieForm::ToonInvoer()
{
    velden_->Toon(TransactieVelden(sessie_->invoer));
    velden_->Besturing<&financien::AgendaRij::Frequentie>()->setEnabled(!sessie_->FrequentieVast());
    VulKeuzes();
    ToonRichting();
    if (dagboekVak) {
        // A day book number below 1 means the transaction is not booked in a document; the whole
        // row, labels included, is then emptied and hidden.
        const bool geboekt = sessie_->Dagboek() >= 1;
        dagboekVak->setText(geboekt ? QString::number(sessie_->Dagboek()) : QString());
        dagboekNaamVak->setText(sessie_->DagboekNaam());
        boekstukVak->setText(geboekt ? QString::number(sessie_->Boekstuk()) : QString());
        for (QWidget* w : {static_cast<QWidget*>(dagboekVak), static_cast<QWidget*>(dagboekNaamVak), static_cast<QWidget*>(boekstukVak),
                           static_cast<QWidget*>(dagboekLabel), static_cast<QWidget*>(boekstukLabel)})
            w->setVisible(geboekt);
    }
}

void TTransactieForm::NaarGeweigerdVak()
{
    using financien::AgendaRij;
    // The date box is the answer when there is no session and also for a refused date, which is
    // why that case only breaks.
    QWidget* vak = velden_->Vak<&AgendaRij::Invoerdatum>();
    if (sessie_)
        switch (sessie_->Geweigerd()) {
        case TransactieVak::Datum: break;
        case TransactieVak::Bedrag: vak = velden_->Vak<&AgendaRij::TotaalBedrag>(); break;
        case TransactieVak::Omschrijving: vak = velden_->Vak<&AgendaRij::Omschrijving>(); break;
        case TransactieVak::Keuze: vak = rekeningKeuze; break;
        }
    vak->setFocus();
}

// Starts from a copy of the session's input, reads the bound controls over it and copies the
// result back. The account or relation is read apart, with 0 when nothing is selected. Needs a
// session.
void TTransactieForm::LeesInvoer()
{
    TransactieInvoer& in = sessie_->invoer;
    VeldInvoer<financien::AgendaRij> velden = TransactieVelden(in);
    velden_->Lees(velden);
    NeemVeldenOver(velden, in);
    in.keuze = rekeningKeuze->currentIndex() < 0 ? 0 : rekeningKeuze->currentData().toLongLong();
}

// Reading the controls first keeps what was typed, since the steps after it show the session's
// values again. The new kind can bring another side and other entries, so those are shown afresh.
void TTransactieForm::KiesSoort(int soort)
{
    LeesInvoer();
    sessie_->ZetSoort(SoortBoeking(soort));
    velden_->Toon(fieldOf<&financien::AgendaRij::DebetCredit>(), TransactieVelden(sessie_->invoer));
    VulKeuzes();
    ToonRichting();
}

SessieSluiter TTransactieForm::Sluiter()
{
    if (!sessie_)
        return SessieSluiter(*this, p_.ui, NietsTeBewerken(), QString());
    // Taken when the closer is made. If two transactions were added and the third is dropped at
    // the question, the dialog still returns Accepted, because something was stored. VoorVraag
    // reads the controls first, so the question concerns what is on the screen.
    const bool toegevoegd = sessie_->Toegevoegd() > 0;
    return SessieSluiter(*this, p_.ui, *sessie_, p_.Bericht(TekstenVan(prog_).opslaan))
        .VoorVraag([this] { LeesInvoer(); })
        .Opslag([this] { return Bewaar(); })
        .Uitkomst([toegevoegd](SluitKeuze k) { return k == SluitKeuze::Opgeslagen || toegevoegd ? QDialog::Accepted : QDialog::Rejected; });
}

// ---- Adding --------------------------------------------------------------------------------------

TBetalingsagendaToevoegenForm::TBetalingsagendaToevoegenForm(Programma& p, Diensten& d, qint64 rekening, QWidget* parent)
    : TTransactieForm(p, d, Prog::Toevoegen, TransactieSessie::Nieuw(AgendaVan(p), rekening), parent)
{
    Bouw();
}

TBetalingsagendaToevoegenForm::TBetalingsagendaToevoegenForm(Programma& p, Diensten& d, int dagboek, int boekstuk, QWidget* parent)
    : TTransactieForm(p, d, Prog::Toevoegen, TransactieSessie::VoorBoekstuk(AgendaVan(p), dagboek, boekstuk), parent)
{
    Bouw();
}

// Shared by both constructors. Without a session adding is switched off while closing keeps
// working.
void TBetalingsagendaToevoegenForm::Bouw()
{
    setObjectName(QStringLiteral("BetalingsagendaToevoegenForm"));
    connect(voegToeOfAnnuleerKnop, &QPushButton::clicked, this, &TBetalingsagendaToevoegenForm::VoegToe);
    VerbindAnnuleer(*this, sluitOfOpslaanKnop);
    if (!sessie_)
        for (QPushButton* b : {voegToeOfAnnuleerKnop})
            b->setEnabled(false);
}

// Also runs from the close question through Sluiter, so moving the focus or clearing the input for
// a next transaction is left to VoegToe.
bool TBetalingsagendaToevoegenForm::Bewaar()
{
    LeesInvoer();
    return sessie_->VoegToe();
}

void TBetalingsagendaToevoegenForm::VoegToe()
{
    // The session is tested first because Bewaar uses it unchecked.
    if (!sessie_ || !Bewaar()) {
        NaarGeweigerdVak();
        return;
    }
    // Planned for a document: one transaction, then back to the documents.
    if (sessie_->VanBoekstuk()) {
        done(QDialog::Accepted);
        return;
    }
    // The next one: the session keeps its input without amount and description.
    velden_->Toon(TransactieVelden(sessie_->invoer));
    velden_->Vak<&financien::AgendaRij::Invoerdatum>()->setFocus();
}

// ---- Changing ------------------------------------------------------------------------------------

TBetalingsagendaWijzigenForm::TBetalingsagendaWijzigenForm(Programma& p, Diensten& d, int volgnummer, QWidget* parent)
    : TTransactieForm(p, d, Prog::Wijzigen, TransactieSessie::Wijzig(AgendaVan(p), volgnummer), parent)
{
    setObjectName(QStringLiteral("BetalingsagendaWijzigenForm"));
    connect(sluitOfOpslaanKnop, &QPushButton::clicked, this, &TBetalingsagendaWijzigenForm::SlaOpEnSluit);
    VerbindAnnuleer(*this, voegToeOfAnnuleerKnop);
}

bool TBetalingsagendaWijzigenForm::Bewaar()
{
    LeesInvoer();
    return sessie_->Opslaan();
}

// Closes once the change is stored; after a refusal the dialog stays open with the typed input and
// the focus goes to the box concerned.
void TBetalingsagendaWijzigenForm::SlaOpEnSluit()
{
    if (!sessie_)
        return;
    if (Bewaar())
        done(QDialog::Accepted);
    else
        NaarGeweigerdVak();
}

} // namespace club::agenda

#include "moc_transactieform.cpp"
