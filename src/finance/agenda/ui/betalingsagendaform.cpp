/*
 * Shows one account's agenda as a coloured list, a balance chart and the begin and end balance,
 * and passes adding, changing, deleting and booking on to dialogs or the agenda's core. VulListbox
 * is the one place that reads: it replaces agenda_ and rebuilds list, labels and chart from it.
 * Each list item carries the index of its row in agenda_.rijen, and Sleutel turns that into the
 * key the actions work with. After an action the list is read again instead of patched, so
 * rekening_ must be set before VulListbox runs.
 */
#include "betalingsagendaform.h"

#include "agendaui.h"
#include "saldografiek.h"
#include "transactieform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/rijkleuren.h"
#include "app/ui/kit/schaal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace club::agenda {

using benoemd::Knop;
using benoemd::Label;

namespace {

// The header texts, the widths and the cells filled in VulListbox all follow this order, so a new
// column has to go into all of them at the same place. KolDatum also carries the row index as user
// data.
enum Kolom { KolDatum, KolType, KolOmschrijving, KolRelatie, KolTegenrekening, KolBedrag, KolSaldo, KolAantal };

} // namespace

TBetalingsagendaForm::TBetalingsagendaForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("BetalingsagendaForm"));
    setWindowTitle(QStringLiteral("Betalingsagenda"));
    const Schaal S(*this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(10), S(10), S(10), S(10));

    rekeningKeuze = new TMyComboBox(this);
    rekeningKeuze->setObjectName(QStringLiteral("MyComboBox1"));
    rekeningKeuze->setFixedWidth(S(200));
    rekeningKeuze->setMaxVisibleItems(10);
    auto* boven = new QHBoxLayout;
    boven->addStretch(1);
    boven->addWidget(Label(this, 1, QStringLiteral("Rekening:"), rekeningKeuze));
    boven->addWidget(rekeningKeuze);
    v->addLayout(boven);

    transacties = benoemd::VasteLijst(this);
    transacties->setObjectName(QStringLiteral("MyListView1"));
    transacties->setColumnCount(KolAantal);
    transacties->setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Type"), QStringLiteral("Omschrijving"), QStringLiteral("Relatie"),
                                  QStringLiteral("Tegenrekening"), QStringLiteral("Bedrag"), QStringLiteral("Saldo")});
    transacties->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Width 0 belongs to the hidden type column. Each width is scaled by itself and then added, so
    // the sum matches the columns as set: unscaled they make 790, and with the extra 24 the list
    // is at least 814 wide.
    const int breedtes[KolAantal] = {90, 0, 200, 200, 120, 90, 90};
    int breed = 0;
    for (int k = 0; k < KolAantal; ++k) {
        transacties->setColumnWidth(k, S(breedtes[k]));
        breed += S(breedtes[k]);
    }
    transacties->setColumnHidden(KolType, true);
    transacties->setMinimumSize(breed + S(24), S(260));
    v->addWidget(transacties, 1);

    saldoGrafiek = new Saldografiek(this);
    saldoGrafiek->setMinimumHeight(S(280));
    v->addWidget(saldoGrafiek, 1);

    auto* saldi = new QHBoxLayout;
    beginSaldoLabel = Label(this, 2, QStringLiteral("Begin saldo:"));
    eindSaldoLabel = Label(this, 3, QStringLiteral("Eind saldo:"));
    saldi->addSpacing(S(30));
    saldi->addWidget(beginSaldoLabel);
    saldi->addStretch(1);
    saldi->addWidget(eindSaldoLabel);
    saldi->addSpacing(S(30));
    v->addLayout(saldi);

    auto* knoppen = new QHBoxLayout;
    voegToeKnop = Knop(this, 3, QStyle::SP_FileDialogNewFolder, QStringLiteral("&Voeg transactie toe"));
    wijzigKnop = Knop(this, 4, QStyle::SP_FileDialogDetailedView, QStringLiteral("&Wijzig transactie"));
    verwijderKnop = Knop(this, 5, QStyle::SP_TrashIcon, QStringLiteral("Ve&rwijder transactie"));
    boekInKnop = Knop(this, 6, QStyle::SP_DialogApplyButton, QStringLiteral("&Boek transactie in"));
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("&Help"));
    sluitKnop = Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("&Sluit af"));
    for (QPushButton* b : {voegToeKnop, wijzigKnop, verwijderKnop, boekInKnop})
        knoppen->addWidget(b);
    knoppen->addStretch(1);
    knoppen->addWidget(helpKnop);
    knoppen->addWidget(sluitKnop);
    v->addLayout(knoppen);
    wijzigKnop->setDefault(true); // Enter changes the chosen transaction

    LeesObjectTekst(p_, tekst::Betalingsagenda::plaats, this);
    // Kept after LeesObjectTekst and before the first amount is shown: VulListbox builds each
    // label from this text plus the amount, and starting from the label itself would string
    // amounts together.
    labelBegin_ = beginSaldoLabel->text();
    labelEind_ = eindSaldoLabel->text();
    setWindowTitle(windowTitle() + QLatin1Char(' ') + AgendaVan(p_).kern.Seizoen());

    connect(sluitKnop, &QPushButton::clicked, this, &QDialog::accept);
    HelpBij(helpKnop, d_, HelpOnderwerp::Betalingsagenda);
    connect(voegToeKnop, &QPushButton::clicked, this, &TBetalingsagendaForm::VoegTransactieToe);
    connect(wijzigKnop, &QPushButton::clicked, this, &TBetalingsagendaForm::WijzigTransactie);
    connect(verwijderKnop, &QPushButton::clicked, this, &TBetalingsagendaForm::VerwijderTransacties);
    connect(boekInKnop, &QPushButton::clicked, this, &TBetalingsagendaForm::BoekTransactieIn);
    connect(transacties, &QTreeWidget::itemDoubleClicked, this, [this] { WijzigTransactie(); });
    // Key presses go to the list while it has the focus, so the form has to look at them there,
    // before the list does.
    transacties->installEventFilter(this);

    AgendaOmgeving o = AgendaVan(p_);
    rekeningen_ = AgendaRekeningen(o);
    {
        // The first item added to an empty combo box becomes the current one and would signal a
        // change before an account is chosen.
        const QSignalBlocker stil(rekeningKeuze);
        for (const Rekeningkeuze& r : rekeningen_)
            rekeningKeuze->addItem(r.Tekst(), r.nummer);
    }
    // Typed digits find an account by its number, as in every other account box.
    rekeningKeuze->StartSearch();
    // The activated signal comes only from the user's choice, not from setCurrentIndex. That is
    // why the first account is set and its list filled by hand below.
    connect(rekeningKeuze, &QComboBox::activated, this, &TBetalingsagendaForm::KiesRekening);
    // Without accounts rekening_ stays 0 and nothing is read; the dialog still opens, with only
    // help and close to use.
    if (rekeningen_.empty()) {
        Formberichten(p_).Meld(MessageKind::Information, tekst::Betalingsagenda::GeenRekening);
        for (QPushButton* b : {voegToeKnop, wijzigKnop, verwijderKnop, boekInKnop})
            b->setEnabled(false);
        return;
    }
    // The position counts for both the box and rekeningen_, which were filled in the same order;
    // it must lie between 0 and the size minus 1.
    const int positie = BeginPositie(o, int(rekeningen_.size()));
    rekeningKeuze->setCurrentIndex(positie);
    rekening_ = rekeningen_[size_t(positie)].nummer;
    VulListbox();
}

TBetalingsagendaForm::~TBetalingsagendaForm() = default;

// A position outside the accounts, such as -1 for no choice, leaves the present account and list
// as they are.
void TBetalingsagendaForm::KiesRekening(int positie)
{
    if (positie < 0 || positie >= int(rekeningen_.size()))
        return;
    rekening_ = rekeningen_[size_t(positie)].nummer;
    AgendaOmgeving o = AgendaVan(p_);
    OnthoudPositie(o, positie);
    VulListbox();
}

// The row indexes held by the old items lose their meaning once agenda_ is replaced, so the list
// is emptied and rebuilt in the same call.
void TBetalingsagendaForm::VulListbox()
{
    AgendaOmgeving o = AgendaVan(p_);
    agenda_ = LeesAgenda(o, rekening_);
    const QColor blauw(0, 0, 255), groen(0, 128, 0), rood(255, 0, 0);
    transacties->clear();
    for (size_t i = 0; i < agenda_.rijen.size(); ++i) {
        const Rij& r = agenda_.rijen[i];
        auto* item = new QTreeWidgetItem(transacties, {FormatDate(r.datum, p_.Formaatinstellingen), QString(QChar(char(r.toestand))),
                                                       r.omschrijving, r.relatie, r.tegenrekening, o.Bedrag(r.bedrag),
                                                       o.Bedrag(r.saldo)});
        item->setData(KolDatum, Qt::UserRole, int(i));
        // Geboekt is tested first, so a booked row is blue whatever IsUitgevoerd says of it; a row
        // that is neither is black.
        const QColor kleur = r.toestand == Toestand::Geboekt ? blauw : IsUitgevoerd(r.toestand) ? groen : QColor(Qt::black);
        for (int k = 0; k < KolAantal; ++k)
            item->setForeground(k, kleur);
        // Runs after the whole row has its colour, so that red wins in these two cells: a booked
        // row of -25.00 is blue with a red amount. Zero is not red.
        for (int k : {int(KolBedrag), int(KolSaldo)}) {
            item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
            if ((k == KolBedrag ? r.bedrag : r.saldo).units < 0)
                item->setForeground(k, rood);
        }
        item->setTextAlignment(KolTegenrekening, Qt::AlignRight | Qt::AlignVCenter);
    }
    ZetRijKleuren(transacties);
    // The last row in view when the list is longer than the window, else the first.
    const int aantal = transacties->topLevelItemCount();
    if (aantal > 0) {
        // A row height of 0 counts as 1. With 20 rows of 18 pixels the list needs 360; in a
        // viewport of 300 the last row is chosen, in one of 400 the first.
        const int hoogte = transacties->visualItemRect(transacties->topLevelItem(0)).height();
        const bool lang = aantal * std::max(1, hoogte) > transacties->viewport()->height();
        QTreeWidgetItem* rij = transacties->topLevelItem(lang ? aantal - 1 : 0);
        transacties->setCurrentItem(rij);
        transacties->scrollToItem(rij);
    }
    transacties->setFocus();
    beginSaldoLabel->setText(labelBegin_ + QLatin1Char(' ') + o.Bedrag(agenda_.begin));
    eindSaldoLabel->setText(labelEind_ + QLatin1Char(' ') + o.Bedrag(agenda_.eind));
    saldoGrafiek->Toon(agenda_.grafiek, p_.sel.HuidigeTaal == TaalEngels);
}

// Goes from the list position through the stored index to the row in agenda_. The position must be
// that of an existing item, and the key is only as fresh as the last VulListbox.
Rijsleutel TBetalingsagendaForm::Sleutel(int positie) const
{
    const QTreeWidgetItem* item = transacties->topLevelItem(positie);
    const Rij& r = agenda_.rijen.at(size_t(item->data(KolDatum, Qt::UserRole).toInt()));
    return Rijsleutel{r.volgnummer, r.dagboek, r.boekstuk};
}

void TBetalingsagendaForm::VoegTransactieToe()
{
    if (rekening_ == 0)
        return;
    TBetalingsagendaToevoegenForm f(p_, d_, rekening_, this);
    if (f.exec() == QDialog::Accepted)
        VulListbox();
    transacties->setFocus();
}

void TBetalingsagendaForm::WijzigTransactie()
{
    const int positie = GekozenPositie(transacties);
    if (positie < 0)
        return;
    const Rijsleutel k = Sleutel(positie);
    // A row with a sequence number below 1 is a booking line without a planned transaction, so
    // there is nothing for the change dialog to open.
    if (k.volgnummer < 1) {
        Formberichten(p_).Meld(MessageKind::Information, tekst::Betalingsagenda::Boekingsregel);
        return;
    }
    TBetalingsagendaWijzigenForm f(p_, d_, k.volgnummer, this);
    // Geopend is asked before exec, so a dialog that could not open its transaction is never
    // shown.
    if (f.Geopend() && f.exec() == QDialog::Accepted)
        VulListbox();
    transacties->setFocus();
}

void TBetalingsagendaForm::VerwijderTransacties()
{
    std::vector<int> posities = GekozenPosities(transacties);
    // With nothing selected the current row is taken, so the Delete key also works on a row that
    // only has the focus.
    if (posities.empty() && GekozenPositie(transacties) >= 0)
        posities.push_back(GekozenPositie(transacties));
    if (posities.empty() || !Formberichten(p_).Bevestigd(MessageKind::Warning, tekst::Betalingsagenda::BevestigVerwijderen))
        return;
    // All keys are gathered before anything is deleted. Positions would shift, as row 5 becomes
    // row 4 once row 2 is gone, but keys do not.
    std::vector<Rijsleutel> sleutels;
    for (int positie : posities)
        sleutels.push_back(Sleutel(positie));
    AgendaOmgeving o = AgendaVan(p_);
    if (VerwijderRijen(o, sleutels))
        Formberichten(o.kern).Meld(MessageKind::Information, tekst::Betalingsagenda::Verwijderd);
    // Read again after a failure too, so that the list shows what is stored.
    VulListbox();
}

void TBetalingsagendaForm::BoekTransactieIn()
{
    const int positie = GekozenPositie(transacties);
    if (positie < 0)
        return;
    // Marks the row that is about to be booked, which may be current without being selected.
    transacties->topLevelItem(positie)->setSelected(true);
    AgendaOmgeving o = AgendaVan(p_);
    // The sequence number is passed on unchecked, also that of a booking line; BoekTransactie's
    // answer decides whether the list is read again.
    if (BoekTransactie(o, rekening_, Sleutel(positie).volgnummer))
        VulListbox();
}

bool TBetalingsagendaForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == transacties && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // The period counts only with the keypad modifier; the one on the main keyboard goes on to
        // the list.
        const bool decimaal = k->key() == Qt::Key_Period && (k->modifiers() & Qt::KeypadModifier);
        if (k->key() == Qt::Key_Delete || decimaal) {
            VerwijderTransacties();
            // The key is used up here, so the list does not act on it as well.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace club::agenda

#include "moc_betalingsagendaform.cpp"
