/*
 * Shows the documents of one day book in a list and edits one document, head and lines, in a
 * dialog. The list opens the dialog with a BoekstukSessie, new or existing, which the dialog then
 * owns. What is typed goes from a box into the session, the session's Volg calls bring head and
 * lines into step, and the Toon methods draw the session back into the boxes. Two members are
 * shared throughout: huidig_, the index of the line being edited, and vullen_, raised while code
 * fills boxes so that their signals are not taken for typing. Saving and its outcome are the
 * session's; the dialog shows the result.
 */
#include "boekstukforms.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "app/ui/kit/schaal.h"
#include "app/ui/kit/tabvolgorde.h"
#include "finance/agenda/poorten.h"
#include "finance/dagboeken.h"
#include "financieui.h"
#include "platform/utils.h"
#include "tekst/finance.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace club::financien {

using benoemd::Edit;
using benoemd::Knop;
using benoemd::Label;

namespace {

TMyComboBox* BoekstukKeuze(QWidget* ouder, int nr)
{
    // The numbers 1 to 5 are each used once in the document form, so number 3 is found as
    // MyComboBox3. Giving a number twice would leave two lists under one object name.
    auto* c = new TMyComboBox(ouder);
    c->setObjectName(QStringLiteral("MyComboBox%1").arg(nr));
    return c;
}

// A word of the shared pool, or the form's own when the text table has none.
QString PoolWoord(const Programma& p, tekst::Bericht woord, const QString& anders)
{
    const QString w = p.Bericht(woord);
    return w.isEmpty() ? anders : w;
}

} // namespace

// ---- The documents list --------------------------------------------------------------------------

TBoekstuklijstForm::TBoekstuklijstForm(Programma& p, Diensten& d, int dagboek, QWidget* parent)
    : FinancieLijstForm(p, d, parent, QStringLiteral("BoekstuklijstForm"),
                        {tekst::Boekstukkenlijst::plaats, tekst::Boekstukkenlijst::Leeg, tekst::BoekstukkenPrint::Blad,
                         tekst::BoekstukkenPrint::Datum},
                        {QStringLiteral("Boekstuk"), QStringLiteral("Datum"), QStringLiteral("Afschrift"), QStringLiteral("Bedrag"),
                         QStringLiteral("Omschrijving")},
                        {70, 100, 90, 100, 300}, HelpOnderwerp::FinBoekingen, true),
      dagboek_(dagboek)
{
    setWindowTitle(QStringLiteral("Boekstukken"));
    // A day book that cannot be read leaves a default Dagboek here, so the lines below still have
    // a kind and a description to work with.
    rij_ = LeesDagboek(FinancieOmgevingVan(p), dagboek).value_or(Dagboek{});
    // The statement column is a bank/giro day book's only.
    if (rij_.Soort != int(SoortDagboek::BankGiro))
        lijstweergave->setColumnHidden(2, true);
    lijstweergave->headerItem()->setTextAlignment(2, Qt::AlignRight);
    lijstweergave->headerItem()->setTextAlignment(3, Qt::AlignRight);
    planKnop = Knop(this, 9, QStyle::SP_FileDialogListView);
    // The plan button takes the place directly after the jpg button. It shows for a bank/giro day
    // book alone, and is enabled only where the planning port has been provided (Heeft), since
    // PlanTransactie opens its dialog through that port.
    knoppen_->insertWidget(knoppen_->indexOf(jpgKnop) + 1, planKnop);
    planKnop->setVisible(rij_.Soort == int(SoortDagboek::BankGiro));
    planKnop->setEnabled(Heeft(d_, agenda::PlanBoekstuk));
    connect(planKnop, &QPushButton::clicked, this, &TBoekstuklijstForm::PlanTransactie);
    LeesObjectTekst(p_, teksten_.plaats, this);
    // The day book goes where the caption has a place for it ("Documents of day book %1"), else after it.
    titel_ = MetWaarde(windowTitle(), rij_.Omschrijving.trimmed());
    // Filling comes last: VulRijen puts titel_ on the window and reads the documents of dagboek_,
    // so both have to be set by now.
    VulLijst();
}

void TBoekstuklijstForm::VulRijen()
{
    setWindowTitle(titel_);
    const FinancieOmgeving om = FinancieOmgevingVan(p_);
    // The rows are kept in the member as well as shown, because Beschrijving builds the printed
    // list from them without reading the books again.
    rijen_ = LeesBoekstukken(om, dagboek_);
    for (const BoekstukRij& b : rijen_) {
        // Numbers are padded on the left to a fixed width, so that they compare as text in the
        // order of their values: document 9 becomes five spaces and a 9, which comes before four
        // spaces and 10.
        auto* item = new QTreeWidgetItem(lijstweergave, {QString::number(b.Kop.Boekstuknummer).rightJustified(6),
                                                         FormatDate(b.Kop.Invoerdatum, om.kern.formaat),
                                                         QString::number(b.Kop.Afschriftnummer).rightJustified(3),
                                                         om.Bedrag(b.Kop.TotaalBedrag).rightJustified(10), b.Omschrijving.trimmed()});
        // The bare number travels with the row as data, apart from the padded text in the first
        // column.
        item->setData(0, Qt::UserRole, b.Kop.Boekstuknummer);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
}

bool TBoekstuklijstForm::VoegToe()
{
    // The session is made before the form, so a document that cannot be started opens no dialog
    // and gives false. After the move the form owns the session and s is empty.
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(FinancieOmgevingVan(p_), dagboek_);
    if (!s)
        return false;
    return Toon<TBoekstukForm>(std::move(s));
}

bool TBoekstuklijstForm::Wijzig(int nummer)
{
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Bestaand(FinancieOmgevingVan(p_), dagboek_, nummer);
    if (!s)
        return false;
    return Toon<TBoekstukForm>(std::move(s));
}

void TBoekstuklijstForm::Verwijder()
{
    VerwijderBoekstukken(FinancieOmgevingVan(p_), dagboek_, GekozenNummers(lijstweergave));
}

bool TBoekstuklijstForm::PlanTransactie()
{
    if (LeegGemeld())
        return false;
    // A number below 1 counts as no document chosen: the user is told and the planning dialog
    // stays closed.
    const int nummer = GekozenNummer(lijstweergave);
    if (nummer < 1) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::Boekstukkenlijst::GeenNummer));
        return false;
    }
    // The planning dialog is reached through a port and gets the document's key, day book and
    // number together. An empty result compares unequal to Bevestigd, so a dialog that gave no
    // outcome counts as not confirmed.
    const std::optional<Afloop> a = Open(d_, agenda::PlanBoekstuk, this, agenda::Boekstuksleutel{dagboek_, nummer});
    lijstweergave->setFocus();
    return a == Afloop::Bevestigd;
}

listkit::ListDescription TBoekstuklijstForm::Beschrijving() const
{
    // The description takes the rows as VulRijen last read them, so a change in the books shows
    // here only after the list has been filled again.
    listkit::ListDescription d = BoekstukkenLijst(FinancieOmgevingVan(p_), rij_, rijen_, titel_, Koppen());
    d.subtitle = EersteHoofdletter(p_.Seizoen());
    ZetPrintLabels(d);
    return d;
}

// ---- The document form ---------------------------------------------------------------------------

TBoekstukForm::TBoekstukForm(Programma& p, Diensten& d, std::unique_ptr<BoekstukSessie> sessie, QWidget* parent)
    : TSessieDialoog(parent), p_(p), d_(d), sessie_(std::move(sessie))
{
    // The order of the steps below matters. The boxes are made first, then the stored texts are
    // laid over them, and only then does ToonSoort adjust the labels, since it falls back on the
    // text a label already has. Beperk and Koppel need the boxes and the session; Toon fills them
    // last, with vullen_ keeping the connected handlers quiet.
    const bool wijzigen = sessie_->Wijzigen();
    setObjectName(wijzigen ? QStringLiteral("BoekstukWijzigenForm") : QStringLiteral("BoekstukToevoegenForm"));
    setWindowTitle(wijzigen ? QStringLiteral("Boekstuk wijzigen") : QStringLiteral("Boekstuk toevoegen"));
    auto* v = new QVBoxLayout(this);
    v->addLayout(MaakKnoppen());
    v->addWidget(MaakKop());
    v->addWidget(MaakRegels(), 1);
    LeesObjectTekst(p, wijzigen ? tekst::BoekstukWijzigen::plaats : tekst::BoekstukToevoegen::plaats, this);
    // The day book's description is put into the caption after the stored texts were read, because
    // it needs the caption those texts give.
    setWindowTitle(MetWaarde(windowTitle(), sessie_->DagboekRij().Omschrijving.trimmed()));
    ToonSoort();
    // Tab as the boxes stand: a line's kind of booking, above its account, before the account.
    ZetTabVolgorde(*this);
    Beperk();
    HelpBij(helpKnop, d_, wijzigen ? HelpOnderwerp::FinBoekingenWijz : HelpOnderwerp::FinBoekingenToev);
    (wijzigen ? sluitOfOpslaanKnop : voegToeOfAnnuleerKnop)->setDefault(true);
    Koppel();
    Toon();
    // The width follows the line list: its own minimum, which MaakRegels worked out from the
    // columns, plus 25 scaled units for the margins around it. The height is what the layout asks
    // for with the boxes ToonSoort left visible.
    resize(regellijst->minimumWidth() + Schaal(*this)(25), sizeHint().height());
    // The document's first box, its date; after a stored document the description (the date stays).
    Datum->Veld->setFocus();
}

QHBoxLayout* TBoekstukForm::MaakKnoppen()
{
    const bool wijzigen = sessie_->Wijzigen();
    auto* top = new QHBoxLayout;
    statusLabel = Label(this, 11, QString());
    statusLabel->setStyleSheet(QStringLiteral("background: #ffff80; padding: 2px;"));
    helpKnop = Knop(this, 2, QStyle::SP_DialogHelpButton);
    // These two buttons swap roles with the mode while their numbers stay. Button 1 saves when
    // changing and closes when adding; button 3 cancels when changing and saves when adding. Icon,
    // position, default button and the connections in Koppel all have to follow the same rule.
    sluitOfOpslaanKnop = Knop(this, 1, wijzigen ? QStyle::SP_DialogSaveButton : QStyle::SP_DialogCloseButton);
    voegToeOfAnnuleerKnop = Knop(this, 3, wijzigen ? QStyle::SP_DialogCancelButton : QStyle::SP_DialogSaveButton);
    top->addWidget(statusLabel, 1);
    top->addWidget(helpKnop);
    // The diskette before the cross, in the add dialog as in the change dialog.
    top->addWidget(wijzigen ? sluitOfOpslaanKnop : voegToeOfAnnuleerKnop);
    top->addWidget(wijzigen ? voegToeOfAnnuleerKnop : sluitOfOpslaanKnop);
    return top;
}

QGroupBox* TBoekstukForm::MaakKop()
{
    const Schaal S(*this);
    auto* kop = new QGroupBox(QStringLiteral("Boekstuk:"), this);
    kop->setObjectName(QStringLiteral("GroupBox1"));
    auto* kr = new QGridLayout(kop);
    Datum = new TDatumVeld(kop, p_.Formaatinstellingen, p_.Vandaag, 1, 6, 1);
    omschrijvingVak = Edit(kop, 2);
    omschrijvingVak->setMinimumWidth(S(280));
    beginbedragVak = Edit(kop, 3);
    eindbedragVak = Edit(kop, 4);
    afschriftVak = Edit(kop, 5);
    // The statement number and the relation list share the last row of the head. ToonSoort shows
    // the first for a bank/giro day book, the second for purchase and sale, and neither for the
    // other kinds.
    relatieKeuze = BoekstukKeuze(kop, 1);
    relatieKeuze->setMinimumWidth(S(280));
    auto* datumRij = new QHBoxLayout;
    datumRij->addWidget(Datum->Veld);
    datumRij->addWidget(Datum->Knop);
    datumRij->addStretch(1);
    kr->addWidget(Label(kop, 1, QStringLiteral("Datum:"), Datum->Veld), 0, 0);
    kr->addLayout(datumRij, 0, 1);
    kr->addWidget(Datum->Kalender, 1, 1);
    kr->addWidget(Label(kop, 2, QStringLiteral("Omschrijving:"), omschrijvingVak), 2, 0);
    kr->addWidget(omschrijvingVak, 2, 1);
    beginLabel = Label(kop, 3, QStringLiteral("Beginbedrag:"), beginbedragVak);
    eindLabel = Label(kop, 4, QStringLiteral("Eindbedrag:"), eindbedragVak);
    // This label is made without a box of its own, since it serves both the statement number and
    // the relation list.
    relatieLabel = Label(kop, 5, QStringLiteral("Crediteur:"));
    kr->addWidget(beginLabel, 3, 0);
    kr->addWidget(beginbedragVak, 3, 1);
    kr->addWidget(eindLabel, 4, 0);
    kr->addWidget(eindbedragVak, 4, 1);
    kr->addWidget(relatieLabel, 5, 0);
    auto* rel = new QHBoxLayout;
    rel->addWidget(afschriftVak);
    rel->addWidget(relatieKeuze, 1);
    kr->addLayout(rel, 5, 1);
    return kop;
}

QGroupBox* TBoekstukForm::MaakRegels()
{
    const Schaal S(*this);
    regelsKader = new QGroupBox(QStringLiteral("Boekstukregels:"), this);
    regelsKader->setObjectName(QStringLiteral("GroupBox2"));
    auto* rr = new QGridLayout(regelsKader);
    regelOmschrijvingVak = Edit(regelsKader, 6);
    regelBedragVak = Edit(regelsKader, 7);
    kantKeuze = BoekstukKeuze(regelsKader, 2);
    // The position is the meaning: 0 is debit and 1 is credit. ToonRegel, LeesRekeningKeuze,
    // Koppel and the messages in Beperk rely on it.
    kantKeuze->addItems({PoolWoord(p_, tekst::Woorden::Debet, QStringLiteral("Debet")), PoolWoord(p_, tekst::Woorden::Credit, QStringLiteral("Credit"))});
    regelRekeningKeuze = BoekstukKeuze(regelsKader, 3);
    regelRekeningKeuze->setMinimumWidth(S(280));
    boekingKeuze = BoekstukKeuze(regelsKader, 4);
    // ToonRegel selects an entry by the number of the line's SoortBoeking, and Koppel turns
    // position 1 into a debtor's payment, 2 into a payment to a creditor and the rest into a
    // standard line. The entries must therefore stay in the order of that enum.
    boekingKeuze->addItems({QStringLiteral("Standaard"), QStringLiteral("Debiteur, betaling van"), QStringLiteral("Crediteur, betaling aan")});
    rekeningVanKeuze = BoekstukKeuze(regelsKader, 5);
    // Here too the position stands for the enum value: 0 takes the account from the day book, 1
    // from the relation.
    rekeningVanKeuze->addItems({QStringLiteral("Dagboek"), QStringLiteral("Relatie")});
    regelRekeningLabel = Label(regelsKader, 10, QStringLiteral("Rekening:"), regelRekeningKeuze);
    boekingLabel_ = Label(regelsKader, 9, QStringLiteral("Type boeking:"), boekingKeuze);
    rekeningVanLabel_ = Label(regelsKader, 13, QStringLiteral("Rekening van:"), rekeningVanKeuze);
    rr->addWidget(Label(regelsKader, 6, QStringLiteral("Omschrijving:"), regelOmschrijvingVak), 0, 0);
    rr->addWidget(regelOmschrijvingVak, 0, 1, 1, 3);
    rr->addWidget(Label(regelsKader, 7, QStringLiteral("Bedrag:"), regelBedragVak), 1, 0);
    rr->addWidget(regelBedragVak, 1, 1);
    rr->addWidget(Label(regelsKader, 8, QStringLiteral("Soort:"), kantKeuze), 1, 2);
    rr->addWidget(kantKeuze, 1, 3);
    rr->addWidget(boekingLabel_, 2, 0);
    rr->addWidget(boekingKeuze, 2, 1);
    rr->addWidget(rekeningVanLabel_, 2, 2);
    rr->addWidget(rekeningVanKeuze, 2, 3);
    rr->addWidget(regelRekeningLabel, 3, 0);
    rr->addWidget(regelRekeningKeuze, 3, 1, 1, 3);
    auto* paneel = new QHBoxLayout;
    saldoLabel = Label(regelsKader, 12, QString());
    saldoLabel->setStyleSheet(QStringLiteral("background: #ffff80; padding: 2px;"));
    nieuweRegelKnop = Knop(regelsKader, 4, QStyle::SP_FileDialogNewFolder);
    verwijderRegelKnop = Knop(regelsKader, 5, QStyle::SP_TrashIcon);
    paneel->addWidget(saldoLabel, 1);
    paneel->addWidget(nieuweRegelKnop);
    paneel->addWidget(verwijderRegelKnop);
    rr->addLayout(paneel, 4, 0, 1, 4);
    regellijst = benoemd::VasteLijst(regelsKader);
    regellijst->setColumnCount(5);
    regellijst->setHeaderLabels({sessie_->Wijzigen() ? QStringLiteral("Regel") : QString(), QStringLiteral("Debet"), QStringLiteral("Credit"),
                                 QStringLiteral("Rekening"), QStringLiteral("Omschrijving")});
    const int breedtes[] = {50, 90, 90, 90, 220};
    int breedte = 0;
    for (int k = 0; k < 5; ++k) {
        regellijst->setColumnWidth(k, S(breedtes[k]));
        breedte += S(breedtes[k]);
        if (k < 4)
            regellijst->headerItem()->setTextAlignment(k, Qt::AlignRight);
    }
    // The columns add up to 50 + 90 + 90 + 90 + 220 = 540 units before scaling. The frame and the
    // vertical scroll bar come on top, so that the last column keeps its width once the lines no
    // longer fit. The constructor sizes the dialog from this minimum.
    regellijst->setMinimumWidth(breedte + 4 + regellijst->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    regellijst->setMinimumHeight(S(5 * 20) + 28);
    rr->addWidget(regellijst, 5, 0, 1, 4);
    return regelsKader;
}

void TBoekstukForm::ToonSoort()
{
    // The head by the kind of day book.
    const SoortDagboek soort = sessie_->Soort();
    // Purchase and sale documents name their relation in the head, so their lines offer no kind of
    // booking. In the remaining kinds a line can itself be a payment. A day book that is neither
    // of these nor bank/giro keeps only the date and the description in its head.
    const bool inkoopVerkoop = soort == SoortDagboek::Inkoop || soort == SoortDagboek::Verkoop;
    const bool bank = soort == SoortDagboek::BankGiro;
    for (QWidget* w : {static_cast<QWidget*>(beginLabel), static_cast<QWidget*>(beginbedragVak)})
        w->setVisible(inkoopVerkoop || bank);
    for (QWidget* w : {static_cast<QWidget*>(eindLabel), static_cast<QWidget*>(eindbedragVak), static_cast<QWidget*>(afschriftVak)})
        w->setVisible(bank);
    relatieKeuze->setVisible(inkoopVerkoop);
    relatieLabel->setVisible(inkoopVerkoop || bank);
    for (QWidget* w : {static_cast<QWidget*>(boekingLabel_), static_cast<QWidget*>(boekingKeuze), static_cast<QWidget*>(rekeningVanLabel_),
                       static_cast<QWidget*>(rekeningVanKeuze)})
        w->setVisible(!inkoopVerkoop);
    if (inkoopVerkoop) {
        beginLabel->setText(PoolWoord(p_, tekst::Woorden::Boekstukbedrag, beginLabel->text()));
        // For sales the fallback is written out, because the label was made with the creditor's
        // word; falling back on its own text, as the purchase branch does, would name the wrong
        // side.
        if (soort == SoortDagboek::Verkoop)
            relatieLabel->setText(PoolWoord(p_, tekst::Woorden::Debiteur, QStringLiteral("Debiteur:")));
        else
            relatieLabel->setText(PoolWoord(p_, tekst::Woorden::Crediteur, relatieLabel->text()));
        // The list is filled once, when the form is made, with the relation number as data.
        // ToonKop finds the session's relation by that number, and Koppel reads it back on a
        // choice.
        for (const RelatieKeuze& r : sessie_->Relaties(soort == SoortDagboek::Inkoop ? SoortRelatie::Crediteur : SoortRelatie::Debiteur))
            relatieKeuze->addItem(r.naam, r.Relatienummer);
    } else if (bank) {
        beginLabel->setText(PoolWoord(p_, tekst::Woorden::Beginsaldo, beginLabel->text()));
        eindLabel->setText(PoolWoord(p_, tekst::Woorden::Eindsaldo, eindLabel->text()));
        relatieLabel->setText(PoolWoord(p_, tekst::Woorden::Afschrift, QStringLiteral("Afschrift:")));
    }
}

void TBoekstukForm::Beperk()
{
    // Every box limited as its field's description says; a key a box refuses is told at once in the
    // note beside it, with the message its store would give. The first amount of the head is the
    // statement's begin balance in a bank/giro day book, the document's total in the others.
    const bool bank = sessie_->Soort() == SoortDagboek::BankGiro;
    // The first amount box is bound to one of two fields by the kind of day book. ToonKop and the
    // box's handler in Koppel make the same choice between begin balance and document amount, and
    // the three have to agree.
    kopVelden_ = std::make_unique<Veldbesturing<Boekstukkop>>(
        *this, std::vector<Besturingsregel<Boekstukkop>>{
                   Bestuur(fieldOf<&Boekstukkop::Invoerdatum>(), Datum->Veld),
                   Bestuur(bank ? fieldOf<&Boekstukkop::BeginBedrag>() : fieldOf<&Boekstukkop::TotaalBedrag>(), beginbedragVak),
                   Bestuur(fieldOf<&Boekstukkop::EindBedrag>(), eindbedragVak),
                   Bestuur(fieldOf<&Boekstukkop::Afschriftnummer>(), afschriftVak)});
    // The document's description is line -1's; the line's amount box holds the side chosen.
    omschrijvingVeld_ = std::make_unique<Veldbesturing<Boekingsregel>>(
        *this, std::vector<Besturingsregel<Boekingsregel>>{Bestuur(fieldOf<&Boekingsregel::Omschrijving>(), omschrijvingVak)});
    // The line's amount is held as one text whichever side it is on, so the box is bound to the
    // debit field for both. The message function below then names the side actually chosen.
    regelVelden_ = std::make_unique<Veldbesturing<Boekingsregel>>(
        *this, std::vector<Besturingsregel<Boekingsregel>>{Bestuur(fieldOf<&Boekingsregel::Omschrijving>(), regelOmschrijvingVak),
                                                           Bestuur(fieldOf<&Boekingsregel::Debet>(), regelBedragVak)});
    Invoerregels regels = sessie_->Regels();
    // The session's own message function is copied into the capture before it is replaced, so
    // names not treated here still reach it. Calling regels.bericht from inside would come back to
    // this same function.
    regels.bericht = [this, bericht = regels.bericht](tekst::Bericht naam) {
        namespace t = tekst::BoekstukToevoegen;
        // A date is refused with how it is typed, a line's amount with its side and the line's number.
        if (naam == t::Datum)
            return sessie_->Tekst(Melding::Datum) + QLatin1Char(' ') + DatumVorm(p_);
        if (naam == t::DebetGeenGetal || naam == t::CreditGeenGetal)
            return sessie_->Tekst(kantKeuze->currentIndex() == 1 ? Melding::CreditGeenGetal : Melding::DebetGeenGetal) + QLatin1Char(' ')
                 + QString::number(huidig_ + 1);
        return bericht(naam);
    };
    kopVelden_->Beperk(regels);
    omschrijvingVeld_->Beperk(regels);
    regelVelden_->Beperk(regels);
}

TBoekstukForm::~TBoekstukForm() = default;

RegelInvoer* TBoekstukForm::Huidig()
{
    // Null when the session has no lines or the index lies outside them. The pointer goes straight
    // into the session's vector, so it holds only until lines are added or removed; callers fetch
    // it anew for each action.
    if (huidig_ < 0 || huidig_ >= int(sessie_->regels.size()))
        return nullptr;
    return &sessie_->regels[size_t(huidig_)];
}

void TBoekstukForm::Toon()
{
    // ToonRegels goes before ToonRegel because it brings huidig_ back within the lines that exist,
    // and ToonRegel then reads the line at that index.
    ToonKop();
    ToonRegels();
    ToonRegel();
    ToonStatus();
}

void TBoekstukForm::ToonKop()
{
    vullen_ = true;
    const KopInvoer& k = sessie_->kop;
    Datum->Veld->setText(k.datum);
    omschrijvingVak->setText(k.omschrijving);
    const bool bank = sessie_->Soort() == SoortDagboek::BankGiro;
    beginbedragVak->setText(bank ? k.begin : k.bedrag);
    eindbedragVak->setText(k.eind);
    afschriftVak->setText(k.afschrift);
    // A relation that is not in the list gives -1, which leaves the list without a choice.
    const int i = relatieKeuze->findData(k.relatie);
    relatieKeuze->setCurrentIndex(i);
    vullen_ = false;
}

void TBoekstukForm::ToonRegels()
{
    // Clearing and selecting rows can make the list report a choice. Without the flag that would
    // reach KiesRegel, which calls this method again.
    vullen_ = true;
    regellijst->clear();
    int nr = 0;
    for (const RegelInvoer& r : sessie_->regels) {
        const QString bedrag = sessie_->BedragWeergave(r.bedrag);
        auto* item = new QTreeWidgetItem(regellijst, {QString::number(++nr).rightJustified(3), r.credit ? QString() : bedrag,
                                                      r.credit ? bedrag : QString(),
                                                      QString::number(r.rekening).rightJustified(10), r.omschrijving});
        for (int k = 0; k < 4; ++k)
            item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The index is kept where it can be and otherwise moved to the last line: index 5 with three
    // lines becomes 2. With no lines it becomes 0, no row is found there and nothing is selected.
    huidig_ = std::clamp(huidig_, 0, std::max(0, int(sessie_->regels.size()) - 1));
    if (QTreeWidgetItem* item = regellijst->topLevelItem(huidig_)) {
        regellijst->setCurrentItem(item);
        item->setSelected(true);
        regellijst->scrollToItem(item);
    }
    vullen_ = false;
}

void TBoekstukForm::ToonRegel()
{
    const RegelInvoer* r = Huidig();
    if (!r)
        return;
    vullen_ = true;
    regelOmschrijvingVak->setText(r->omschrijving);
    regelBedragVak->setText(r->bedrag);
    kantKeuze->setCurrentIndex(r->credit ? 1 : 0);
    boekingKeuze->setCurrentIndex(int(r->soort));
    rekeningVanKeuze->setCurrentIndex(int(r->van));
    // Where the account comes from is a question for a payment line only; a standard line names
    // its account itself.
    rekeningVanKeuze->setEnabled(IsBetaling(r->soort));
    // The flag is a plain switch that does not count nested use. It is lowered before
    // VulKeuzeRegel, which raises and lowers it for itself; a fill that went on after that call
    // would run unguarded.
    vullen_ = false;
    VulKeuzeRegel();
}

// The account list of a standard line, the debtors or creditors of a payment line.
void TBoekstukForm::VulKeuzeRegel()
{
    const RegelInvoer* r = Huidig();
    if (!r)
        return;
    vullen_ = true;
    regelRekeningKeuze->clear();
    if (IsBetaling(r->soort)) {
        const bool debiteur = r->soort == SoortBoeking::BetalingVanDebiteur;
        regelRekeningLabel->setText(PoolWoord(p_, debiteur ? tekst::Woorden::Debiteur : tekst::Woorden::Crediteur,
                                                 debiteur ? QStringLiteral("Debiteur:") : QStringLiteral("Crediteur:")));
        for (const RelatieKeuze& k : sessie_->Relaties(debiteur ? SoortRelatie::Debiteur : SoortRelatie::Crediteur))
            regelRekeningKeuze->addItem(k.naam, k.Relatienummer);
        // A payment line whose relation is not in the list shows the first entry instead. That is
        // display only: the line gets a relation when LeesRekeningKeuze reads the list.
        regelRekeningKeuze->setCurrentIndex(std::max(0, regelRekeningKeuze->findData(r->relatie)));
        regelRekeningKeuze->SetStartPos(1);
    } else {
        regelRekeningLabel->setText(PoolWoord(p_, tekst::Woorden::Rekening, QStringLiteral("Rekening:")));
        for (const Rekening& k : sessie_->Rekeningen())
            regelRekeningKeuze->addItem(QString::number(k.Rekeningnummer).rightJustified(10) + QLatin1Char(' ') + k.Omschrijving.trimmed(),
                                        k.Rekeningnummer);
        // An account that is not in the list leaves no choice here, unlike a relation above, so a
        // standard line without a known account is not shown with another one.
        regelRekeningKeuze->setCurrentIndex(regelRekeningKeuze->findData(r->rekening));
        // The account number takes ten places and a space follows, so the description starts at
        // the twelfth character (10 + 1 + 1). Changing the padding above means changing this
        // number; relation names, without a prefix, start at 1.
        regelRekeningKeuze->SetStartPos(12);
    }
    vullen_ = false;
}

void TBoekstukForm::ToonStatus()
{
    statusLabel->setText(sessie_->Statusregel());
    saldoLabel->setText(sessie_->Saldoregel());
    // A new document's lines wait for its head.
    regelsKader->setEnabled(sessie_->Wijzigen() || sessie_->KopCompleet());
}

// The choice in the account or relation list becomes the current line's account.
void TBoekstukForm::LeesRekeningKeuze()
{
    RegelInvoer* r = Huidig();
    if (!r || regelRekeningKeuze->currentIndex() < 0)
        return;
    if (IsBetaling(r->soort)) {
        r->relatie = regelRekeningKeuze->currentData().toInt();
        Melding fout{};
        // The account of a payment follows from its kind, its relation and where the account is to
        // come from. If none can be found the user is told why, and the line falls back to a
        // standard one without relation, keeping the account it had; ToonRegel then fills the list
        // with accounts again.
        const std::optional<qint64> rekening = sessie_->BetalingsRekening(r->soort, r->van, r->relatie, fout);
        if (!rekening) {
            p_.ui.message(MessageKind::Warning, sessie_->Tekst(fout));
            r->soort = SoortBoeking::Standaard;
            r->relatie = 0;
            ToonRegel();
            return;
        }
        r->rekening = *rekening;
        r->credit = sessie_->CreditKant(r->rekening, r->soort);
    } else {
        const qint64 gekozen = regelRekeningKeuze->currentData().toLongLong();
        // The account is checked before the line is touched. A refused one leaves the line as it
        // was, and refilling the list puts the choice back on the line's own account.
        if (const std::optional<Melding> fout = sessie_->StandaardRekeningFout(gekozen)) {
            p_.ui.message(MessageKind::Warning, sessie_->Tekst(*fout));
            VulKeuzeRegel();
            return;
        }
        r->rekening = gekozen;
        // A line that becomes standard loses its relation, so that no number from an earlier
        // payment stays on it.
        r->relatie = 0;
        r->credit = sessie_->CreditKant(gekozen, SoortBoeking::Standaard);
    }
    // A statement's single line keeps the side and amount its balances give it, so that the closing
    // balance typed stays as typed whatever side the account proposes.
    sessie_->VolgKop();
    sessie_->VolgRegels();
    ToonKop();
    ToonRegels();
    vullen_ = true;
    // The side may have changed through the account's proposal or through the session's balancing.
    // Only this box is set, so the account list the user is working in is not filled again.
    kantKeuze->setCurrentIndex(r->credit ? 1 : 0);
    vullen_ = false;
    ToonStatus();
}

void TBoekstukForm::Koppel()
{
    // Wraps the handlers of the head's text boxes: nothing happens while code is filling,
    // otherwise the text goes to the session and lines and status are redrawn. The head itself is
    // not redrawn, since setText on the box being typed in would move its cursor to the end.
    auto kop = [this](auto&& zet) {
        return [this, zet](const QString& t) {
            if (vullen_)
                return;
            zet(t);
            ToonRegels();
            ToonStatus();
        };
    };
    connect(Datum->Veld, &QLineEdit::textChanged, this, kop([this](const QString& t) { sessie_->kop.datum = t; }));
    connect(omschrijvingVak, &QLineEdit::textChanged, this, kop([this](const QString& t) {
        // The current line's description follows the document's.
        sessie_->ZetOmschrijving(t, huidig_);
        sessie_->VolgKop();
        ToonRegel();
    }));
    connect(beginbedragVak, &QLineEdit::textChanged, this, kop([this](const QString& t) {
        (sessie_->Soort() == SoortDagboek::BankGiro ? sessie_->kop.begin : sessie_->kop.bedrag) = t;
        sessie_->VolgKop();
        ToonRegel();
    }));
    connect(eindbedragVak, &QLineEdit::textChanged, this, kop([this](const QString& t) {
        sessie_->kop.eind = t;
        sessie_->VolgKop();
        ToonRegel();
    }));
    connect(afschriftVak, &QLineEdit::textChanged, this, kop([this](const QString& t) { sessie_->kop.afschrift = t; }));
    connect(relatieKeuze, &QComboBox::activated, this, [this] {
        if (vullen_)
            return;
        // Choosing a relation can alter more than the head, as the current line goes along with
        // the call, so the whole form is drawn again from the session.
        sessie_->KiesRelatie(relatieKeuze->currentData().toInt(), huidig_);
        ToonKop();
        ToonRegels();
        ToonRegel();
        ToonStatus();
    });
    // The counterpart for the line boxes: the current line is changed, the session works out what
    // follows from it, and head, list and status are redrawn. ToonRegel is left out here so that
    // the box being typed in is not rewritten under the cursor.
    auto regel = [this](auto&& zet) {
        return [this, zet] {
            if (vullen_)
                return;
            if (RegelInvoer* r = Huidig())
                zet(*r);
            sessie_->VolgRegels();
            ToonKop();
            ToonRegels();
            ToonStatus();
        };
    };
    connect(regelOmschrijvingVak, &QLineEdit::textChanged, this, regel([this](RegelInvoer& r) { r.omschrijving = regelOmschrijvingVak->text(); }));
    connect(regelBedragVak, &QLineEdit::textChanged, this, regel([this](RegelInvoer& r) { r.bedrag = regelBedragVak->text(); }));
    connect(kantKeuze, &QComboBox::activated, this, regel([this](RegelInvoer& r) { r.credit = kantKeuze->currentIndex() == 1; }));
    connect(regelRekeningKeuze, &QComboBox::activated, this, [this] {
        if (!vullen_)
            LeesRekeningKeuze();
    });
    connect(boekingKeuze, &QComboBox::activated, this, [this](int i) {
        RegelInvoer* r = Huidig();
        if (vullen_ || !r)
            return;
        // The kind is set first because VulKeuzeRegel fills accounts or relations by it. If the
        // refilled list has no choice, its first entry is taken, and LeesRekeningKeuze then gives
        // the line the matching account and side. With an empty list LeesRekeningKeuze returns
        // without setting either.
        r->soort = i == 1 ? SoortBoeking::BetalingVanDebiteur : i == 2 ? SoortBoeking::BetalingAanCrediteur : SoortBoeking::Standaard;
        rekeningVanKeuze->setEnabled(IsBetaling(r->soort));
        VulKeuzeRegel();
        if (regelRekeningKeuze->currentIndex() < 0 && regelRekeningKeuze->count() > 0)
            regelRekeningKeuze->setCurrentIndex(0);
        LeesRekeningKeuze();
    });
    connect(rekeningVanKeuze, &QComboBox::activated, this, [this](int i) {
        if (RegelInvoer* r = Huidig(); r && !vullen_) {
            r->van = i == 1 ? RekeningVan::Relatie : RekeningVan::Dagboek;
            LeesRekeningKeuze();
        }
    });
    connect(regellijst, &TMyListView::Gekozen, this, [this](QTreeWidgetItem* item) {
        if (!vullen_ && item)
            KiesRegel(regellijst->indexOfTopLevelItem(item));
    });
    connect(nieuweRegelKnop, &QPushButton::clicked, this, &TBoekstukForm::VoegRegelToe);
    connect(verwijderRegelKnop, &QPushButton::clicked, this, &TBoekstukForm::VerwijderRegel);
    if (sessie_->Wijzigen()) {
        // When changing, a successful save closes the dialog. When adding, the save button leaves
        // it open after Bewaar, ready for further entry, and the other button closes it.
        connect(sluitOfOpslaanKnop, &QPushButton::clicked, this, [this] {
            if (Bewaar())
                done(Accepted);
        });
        VerbindAnnuleer(*this, voegToeOfAnnuleerKnop);
    } else {
        connect(voegToeOfAnnuleerKnop, &QPushButton::clicked, this, &TBoekstukForm::Bewaar);
        VerbindAnnuleer(*this, sluitOfOpslaanKnop);
    }
}

void TBoekstukForm::KiesRegel(int regel)
{
    if (sessie_->regels.empty()) {
        p_.ui.message(MessageKind::Warning, sessie_->Tekst(Melding::GeenRegels));
        return;
    }
    // A row number outside the lines is brought to the nearest one, so -1, for an item not found
    // in the list, selects the first line.
    huidig_ = std::clamp(regel, 0, int(sessie_->regels.size()) - 1);
    ToonRegels();
    ToonRegel();
}

void TBoekstukForm::VoegRegelToe()
{
    const RegelInvoer* r = Huidig();
    // The new line starts as a copy of the current one, with its account, side and description, or
    // empty when there is none. The copy is made before push_back, which may move the lines in
    // memory and leave r pointing nowhere.
    RegelInvoer nieuw = r ? *r : RegelInvoer{};
    sessie_->regels.push_back(nieuw);
    huidig_ = int(sessie_->regels.size()) - 1;
    sessie_->VolgRegels();
    Toon();
    regelBedragVak->setFocus();
}

void TBoekstukForm::VerwijderRegel()
{
    // A document keeps at least one line, so the last one left is not removed. This also means a
    // current line exists after the erase.
    if (sessie_->regels.size() < 2) {
        p_.ui.message(MessageKind::Warning, sessie_->Tekst(Melding::EnigeRegel));
        return;
    }
    sessie_->regels.erase(sessie_->regels.begin() + huidig_);
    // The line that followed moves into the place of the removed one and becomes current. After
    // removing the last of three, index 2, two lines are left and the index becomes 1.
    huidig_ = std::min(huidig_, int(sessie_->regels.size()) - 1);
    sessie_->VolgRegels();
    Toon();
}

bool TBoekstukForm::Bewaar()
{
    sessie_->Opslaan();
    const BoekstukOpslag& o = sessie_->Afloop();
    if (!o.opgeslagen) {
        // The outcome names the field that stopped the save, and the focus goes to its box. The
        // document amount and the begin balance share one box; a field not listed here leads to
        // the description.
        QWidget* vak = o.veld == BoekstukVeld::Datum   ? static_cast<QWidget*>(Datum->Veld)
                     : o.veld == BoekstukVeld::Bedrag  ? static_cast<QWidget*>(beginbedragVak)
                     : o.veld == BoekstukVeld::Begin   ? static_cast<QWidget*>(beginbedragVak)
                     : o.veld == BoekstukVeld::Eind    ? static_cast<QWidget*>(eindbedragVak)
                     : o.veld == BoekstukVeld::Afschrift ? static_cast<QWidget*>(afschriftVak)
                     : o.veld == BoekstukVeld::Regel   ? static_cast<QWidget*>(regelBedragVak)
                                                       : static_cast<QWidget*>(omschrijvingVak);
        if (o.veld == BoekstukVeld::Regel && o.regel > 0)
            KiesRegel(o.regel - 1);
        vak->setFocus();
        return false;
    }
    // Once set this stays set: in the add dialog it records that something was stored, whatever is
    // typed afterwards.
    opgeslagen_ = true;
    huidig_ = 0;
    Toon();
    omschrijvingVak->setFocus();
    return true;
}

SessieSluiter TBoekstukForm::Sluiter()
{
    // Closing with changes can save through the same Bewaar as the button. The result tells
    // whether a document was stored while the form was open, so an add dialog closed after one
    // saved and one abandoned document still gives Accepted.
    return SessieSluiter(*this, p_.ui, *sessie_, sessie_->Tekst(Melding::Opslaan))
        .Opslag([this] { return Bewaar(); })
        .Uitkomst([this](SluitKeuze) { return opgeslagen_ ? Accepted : Rejected; });
}

} // namespace club::financien
