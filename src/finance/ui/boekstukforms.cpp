#include "boekstukforms.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/veldbesturing.h"
#include "finance/agenda/poorten.h"
#include "financieui.h"
#include "platform/utils.h"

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
    auto* c = new TMyComboBox(ouder);
    c->setObjectName(QStringLiteral("MyComboBox%1").arg(nr));
    return c;
}

// A word of the shared pool, or the form's own when the text table has none.
QString PoolWoord(const Programma& p, int nr, const QString& anders)
{
    const QString w = p.Woord(nr);
    return w.isEmpty() ? anders : w;
}

} // namespace

// ---- The documents list --------------------------------------------------------------------------

TBoekstuklijstForm::TBoekstuklijstForm(Programma& p, Diensten& d, int dagboek, QWidget* parent)
    : FinancieLijstForm(p, d, parent, QStringLiteral("BoekstuklijstForm"), boekstukken::Hmnu, boekstukken::Mnu, boekstukken::Smnu,
                        {QStringLiteral("Boekstuk"), QStringLiteral("Datum"), QStringLiteral("Afschrift"), QStringLiteral("Bedrag"),
                         QStringLiteral("Omschrijving")},
                        {70, 100, 90, 100, 300}, HelpOnderwerp::FinBoekingen, true),
      dagboek_(dagboek)
{
    setWindowTitle(QStringLiteral("Boekstukken"));
    const FinancieOmgeving om = FinancieOmgevingVan(p);
    rij_ = LeesDagboek(om.kern.db, om.Jaar(), dagboek).value_or(Dagboek{});
    // The statement column is a bank/giro day book's only.
    if (rij_.Soort != int(SoortDagboek::BankGiro))
        MyListView1->setColumnHidden(2, true);
    MyListView1->headerItem()->setTextAlignment(2, Qt::AlignRight);
    MyListView1->headerItem()->setTextAlignment(3, Qt::AlignRight);
    leegBericht_ = boekstukken::lijstbericht::Leeg;
    BitBtn9 = Knop(this, 9, QStyle::SP_FileDialogListView);
    knoppen_->insertWidget(knoppen_->indexOf(BitBtn8) + 1, BitBtn9);
    BitBtn9->setVisible(rij_.Soort == int(SoortDagboek::BankGiro));
    BitBtn9->setEnabled(Heeft(d_, agenda::PlanBoekstuk));
    connect(BitBtn9, &QPushButton::clicked, this, &TBoekstuklijstForm::PlanTransactie);
    LeesObjectTekst(p_, Hmnu_, Mnu_, Smnu_, 0, this);
    titel_ = windowTitle() + QLatin1Char(' ') + rij_.Omschrijving.trimmed();
    VulLijst();
}

void TBoekstuklijstForm::VulRijen()
{
    setWindowTitle(titel_);
    const FinancieOmgeving om = FinancieOmgevingVan(p_);
    rijen_ = LeesBoekstukken(om, dagboek_);
    for (const BoekstukRij& b : rijen_) {
        auto* item = new QTreeWidgetItem(MyListView1, {QString::number(b.Kop.Boekstuknummer).rightJustified(6),
                                                       FormatDate(b.Kop.Invoerdatum, om.kern.formaat),
                                                       QString::number(b.Kop.Afschriftnummer).rightJustified(3),
                                                       om.Bedrag(b.Kop.TotaalBedrag).rightJustified(10), b.Omschrijving.trimmed()});
        item->setData(0, Qt::UserRole, b.Kop.Boekstuknummer);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
}

bool TBoekstuklijstForm::VoegToe()
{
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
    VerwijderBoekstukken(FinancieOmgevingVan(p_), dagboek_, GekozenNummers(MyListView1));
}

bool TBoekstuklijstForm::PlanTransactie()
{
    if (LeegGemeld(boekstukken::lijstbericht::Leeg))
        return false;
    const int nummer = GekozenNummer(MyListView1);
    if (nummer < 1) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(Hmnu_, Mnu_, Smnu_, 0, boekstukken::lijstbericht::GeenNummer));
        return false;
    }
    const std::optional<Afloop> a = Open(d_, agenda::PlanBoekstuk, this, agenda::Boekstuksleutel{dagboek_, nummer});
    MyListView1->setFocus();
    return a == Afloop::Bevestigd;
}

listkit::ListDescription TBoekstuklijstForm::Beschrijving() const
{
    listkit::ListDescription d = BoekstukkenLijst(FinancieOmgevingVan(p_), rij_, rijen_, titel_, Koppen());
    d.subtitle = EersteHoofdletter(p_.Woord(5)) + QLatin1Char(' ') + SeizoenTekst(p_.sel.HuidigJaar, p_.sel.BeginMaand);
    ZetPrintLabels(d);
    return d;
}

// ---- The document form ---------------------------------------------------------------------------

TBoekstukForm::TBoekstukForm(Programma& p, Diensten& d, std::unique_ptr<BoekstukSessie> sessie, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), sessie_(std::move(sessie))
{
    const bool wijzigen = sessie_->Wijzigen();
    const SoortDagboek soort = sessie_->Soort();
    setObjectName(wijzigen ? QStringLiteral("BoekstukWijzigenForm") : QStringLiteral("BoekstukToevoegenForm"));
    setWindowTitle(wijzigen ? QStringLiteral("Boekstuk wijzigen") : QStringLiteral("Boekstuk toevoegen"));
    const double schaal = logicalDpiX() / 96.0;
    auto* v = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    Label11 = Label(this, 11, QString());
    Label11->setStyleSheet(QStringLiteral("background: #ffff80; padding: 2px;"));
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton);
    BitBtn1 = Knop(this, 1, wijzigen ? QStyle::SP_DialogSaveButton : QStyle::SP_DialogCloseButton);
    BitBtn3 = Knop(this, 3, wijzigen ? QStyle::SP_DialogCancelButton : QStyle::SP_DialogApplyButton);
    top->addWidget(Label11, 1);
    top->addWidget(BitBtn2);
    top->addWidget(BitBtn1);
    top->addWidget(BitBtn3);
    v->addLayout(top);

    auto* kop = new QGroupBox(QStringLiteral("Boekstuk:"), this);
    kop->setObjectName(QStringLiteral("GroupBox1"));
    auto* kr = new QGridLayout(kop);
    Datum = new TDatumVeld(kop, p.Formaatinstellingen, p.Vandaag, 1, 6, 1);
    Edit2 = Edit(kop, 2);
    Edit2->setMaxLength(40);
    Edit2->setMinimumWidth(int(280 * schaal));
    Edit3 = Edit(kop, 3);
    Edit4 = Edit(kop, 4);
    Edit5 = Edit(kop, 5);
    for (QLineEdit* e : {Edit3, Edit4})
        BeperkTotBedrag(e, p);
    MyComboBox1 = BoekstukKeuze(kop, 1);
    MyComboBox1->setMinimumWidth(int(280 * schaal));
    auto* datumRij = new QHBoxLayout;
    datumRij->addWidget(Datum->Veld);
    datumRij->addWidget(Datum->Knop);
    datumRij->addStretch(1);
    kr->addWidget(Label(kop, 1, QStringLiteral("Datum:"), Datum->Veld), 0, 0);
    kr->addLayout(datumRij, 0, 1);
    kr->addWidget(Datum->Kalender, 1, 1);
    kr->addWidget(Label(kop, 2, QStringLiteral("Omschrijving:"), Edit2), 2, 0);
    kr->addWidget(Edit2, 2, 1);
    Label3 = Label(kop, 3, QStringLiteral("Beginbedrag:"), Edit3);
    Label4 = Label(kop, 4, QStringLiteral("Eindbedrag:"), Edit4);
    Label5 = Label(kop, 5, QStringLiteral("Crediteur:"));
    kr->addWidget(Label3, 3, 0);
    kr->addWidget(Edit3, 3, 1);
    kr->addWidget(Label4, 4, 0);
    kr->addWidget(Edit4, 4, 1);
    kr->addWidget(Label5, 5, 0);
    auto* rel = new QHBoxLayout;
    rel->addWidget(Edit5);
    rel->addWidget(MyComboBox1, 1);
    kr->addLayout(rel, 5, 1);
    v->addWidget(kop);

    GroupBox2 = new QGroupBox(QStringLiteral("Boekstukregels:"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* rr = new QGridLayout(GroupBox2);
    Edit6 = Edit(GroupBox2, 6);
    Edit6->setMaxLength(40);
    Edit7 = Edit(GroupBox2, 7);
    BeperkTotBedrag(Edit7, p);
    MyComboBox2 = BoekstukKeuze(GroupBox2, 2);
    MyComboBox2->addItems({PoolWoord(p, 46, QStringLiteral("Debet")), PoolWoord(p, 47, QStringLiteral("Credit"))});
    MyComboBox3 = BoekstukKeuze(GroupBox2, 3);
    MyComboBox3->setMinimumWidth(int(280 * schaal));
    MyComboBox4 = BoekstukKeuze(GroupBox2, 4);
    MyComboBox4->addItems({QStringLiteral("Standaard"), QStringLiteral("Debiteur, betaling van"), QStringLiteral("Crediteur, betaling aan")});
    MyComboBox5 = BoekstukKeuze(GroupBox2, 5);
    MyComboBox5->addItems({QStringLiteral("Dagboek"), QStringLiteral("Relatie")});
    Label10 = Label(GroupBox2, 10, QStringLiteral("Rekening:"), MyComboBox3);
    QLabel* l9 = Label(GroupBox2, 9, QStringLiteral("Type boeking:"), MyComboBox4);
    QLabel* l13 = Label(GroupBox2, 13, QStringLiteral("Rekening van:"), MyComboBox5);
    rr->addWidget(Label(GroupBox2, 6, QStringLiteral("Omschrijving:"), Edit6), 0, 0);
    rr->addWidget(Edit6, 0, 1, 1, 3);
    rr->addWidget(Label(GroupBox2, 7, QStringLiteral("Bedrag:"), Edit7), 1, 0);
    rr->addWidget(Edit7, 1, 1);
    rr->addWidget(Label(GroupBox2, 8, QStringLiteral("Soort:"), MyComboBox2), 1, 2);
    rr->addWidget(MyComboBox2, 1, 3);
    rr->addWidget(l9, 2, 0);
    rr->addWidget(MyComboBox4, 2, 1);
    rr->addWidget(l13, 2, 2);
    rr->addWidget(MyComboBox5, 2, 3);
    rr->addWidget(Label10, 3, 0);
    rr->addWidget(MyComboBox3, 3, 1, 1, 3);
    auto* paneel = new QHBoxLayout;
    Label12 = Label(GroupBox2, 12, QString());
    Label12->setStyleSheet(QStringLiteral("background: #ffff80; padding: 2px;"));
    BitBtn4 = Knop(GroupBox2, 4, QStyle::SP_FileDialogNewFolder);
    BitBtn5 = Knop(GroupBox2, 5, QStyle::SP_TrashIcon);
    paneel->addWidget(Label12, 1);
    paneel->addWidget(BitBtn4);
    paneel->addWidget(BitBtn5);
    rr->addLayout(paneel, 4, 0, 1, 4);
    MyListView1 = benoemd::VasteLijst(GroupBox2);
    MyListView1->setColumnCount(5);
    MyListView1->setHeaderLabels({wijzigen ? QStringLiteral("Regel") : QString(), QStringLiteral("Debet"), QStringLiteral("Credit"),
                                  QStringLiteral("Rekening"), QStringLiteral("Omschrijving")});
    const int breedtes[] = {50, 90, 90, 90, 220};
    int breedte = 0;
    for (int k = 0; k < 5; ++k) {
        MyListView1->setColumnWidth(k, int(breedtes[k] * schaal));
        breedte += int(breedtes[k] * schaal);
        if (k < 4)
            MyListView1->headerItem()->setTextAlignment(k, Qt::AlignRight);
    }
    MyListView1->setMinimumWidth(breedte + 4 + MyListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    MyListView1->setMinimumHeight(int(5 * 20 * schaal + 28));
    rr->addWidget(MyListView1, 5, 0, 1, 4);
    v->addWidget(GroupBox2, 1);

    LeesObjectTekst(p, boekstukken::Hmnu, boekstukken::Mnu, boekstukken::Smnu,
                    wijzigen ? boekstukken::WijzigenProg : boekstukken::ToevoegenProg, this);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + sessie_->DagboekRij().Omschrijving.trimmed());

    // The head by the kind of day book.
    const bool inkoopVerkoop = soort == SoortDagboek::Inkoop || soort == SoortDagboek::Verkoop;
    const bool bank = soort == SoortDagboek::BankGiro;
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Edit3)})
        w->setVisible(inkoopVerkoop || bank);
    for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Edit4), static_cast<QWidget*>(Edit5)})
        w->setVisible(bank);
    MyComboBox1->setVisible(inkoopVerkoop);
    Label5->setVisible(inkoopVerkoop || bank);
    for (QWidget* w : {static_cast<QWidget*>(l9), static_cast<QWidget*>(MyComboBox4), static_cast<QWidget*>(l13),
                       static_cast<QWidget*>(MyComboBox5)})
        w->setVisible(!inkoopVerkoop);
    if (inkoopVerkoop) {
        Label3->setText(PoolWoord(p, 51, Label3->text()));
        if (soort == SoortDagboek::Verkoop)
            Label5->setText(PoolWoord(p, 52, QStringLiteral("Debiteur:")));
        else
            Label5->setText(PoolWoord(p, 57, Label5->text()));
        for (const RelatieKeuze& r : sessie_->Relaties(soort == SoortDagboek::Inkoop ? SoortRelatie::Crediteur : SoortRelatie::Debiteur))
            MyComboBox1->addItem(r.naam, r.Relatienummer);
    } else if (bank) {
        Label3->setText(PoolWoord(p, 61, Label3->text()));
        Label4->setText(PoolWoord(p, 62, Label4->text()));
        Label5->setText(PoolWoord(p, 63, QStringLiteral("Afschrift:")));
    }
    // A key a box refuses is told at once in the note under it, with the message its store would give.
    auto meld = [](QLineEdit* vak, std::function<QString()> bericht) {
        new Invoerbewaker(vak, [bericht = std::move(bericht)](const QString&) { return bericht(); });
    };
    Datum->Veld->setValidator(new DatumValidator(Datum->Veld));
    meld(Datum->Veld, [this] { return sessie_->Tekst(Melding::Datum) + QLatin1Char(' ') + DatumVorm(p_); });
    meld(Edit3, [this] { return sessie_->Tekst(sessie_->Soort() == SoortDagboek::BankGiro ? Melding::BeginGeenGetal : Melding::TotaalGeenGetal); });
    meld(Edit4, [this] { return sessie_->Tekst(Melding::EindGeenGetal); });
    meld(Edit7, [this] {
        return sessie_->Tekst(MyComboBox2->currentIndex() == 1 ? Melding::CreditGeenGetal : Melding::DebetGeenGetal) + QLatin1Char(' ')
             + QString::number(huidig_ + 1);
    });
    Edit5->setValidator(new GetalValidator(Getalbereik{0, 32767}, Edit5));
    meld(Edit5, [this] { return sessie_->Tekst(Melding::AfschriftGeenGetal); });
    HelpBij(BitBtn2, d_, wijzigen ? HelpOnderwerp::FinBoekingenWijz : HelpOnderwerp::FinBoekingenToev);
    (wijzigen ? BitBtn1 : BitBtn3)->setDefault(true);
    Koppel();
    Toon();
    resize(MyListView1->minimumWidth() + int(25 * schaal), sizeHint().height());
    Edit2->setFocus();
}

TBoekstukForm::~TBoekstukForm() = default;

RegelInvoer* TBoekstukForm::Huidig()
{
    if (huidig_ < 0 || huidig_ >= int(sessie_->regels.size()))
        return nullptr;
    return &sessie_->regels[size_t(huidig_)];
}

void TBoekstukForm::Toon()
{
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
    Edit2->setText(k.omschrijving);
    const bool bank = sessie_->Soort() == SoortDagboek::BankGiro;
    Edit3->setText(bank ? k.begin : k.bedrag);
    Edit4->setText(k.eind);
    Edit5->setText(k.afschrift);
    const int i = MyComboBox1->findData(k.relatie);
    MyComboBox1->setCurrentIndex(i);
    vullen_ = false;
}

void TBoekstukForm::ToonRegels()
{
    vullen_ = true;
    MyListView1->clear();
    int nr = 0;
    for (const RegelInvoer& r : sessie_->regels) {
        const QString bedrag = sessie_->BedragWeergave(r.bedrag);
        auto* item = new QTreeWidgetItem(MyListView1, {QString::number(++nr).rightJustified(3), r.credit ? QString() : bedrag,
                                                       r.credit ? bedrag : QString(),
                                                       QString::number(r.rekening).rightJustified(10), r.omschrijving});
        for (int k = 0; k < 4; ++k)
            item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    }
    huidig_ = std::clamp(huidig_, 0, std::max(0, int(sessie_->regels.size()) - 1));
    if (QTreeWidgetItem* item = MyListView1->topLevelItem(huidig_)) {
        MyListView1->setCurrentItem(item);
        item->setSelected(true);
        MyListView1->scrollToItem(item);
    }
    vullen_ = false;
}

void TBoekstukForm::ToonRegel()
{
    const RegelInvoer* r = Huidig();
    if (!r)
        return;
    vullen_ = true;
    Edit6->setText(r->omschrijving);
    Edit7->setText(r->bedrag);
    MyComboBox2->setCurrentIndex(r->credit ? 1 : 0);
    MyComboBox4->setCurrentIndex(int(r->soort));
    MyComboBox5->setCurrentIndex(int(r->van));
    MyComboBox5->setEnabled(IsBetaling(r->soort));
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
    MyComboBox3->clear();
    if (IsBetaling(r->soort)) {
        const bool debiteur = r->soort == SoortBoeking::BetalingVanDebiteur;
        Label10->setText(PoolWoord(p_, debiteur ? 52 : 57, debiteur ? QStringLiteral("Debiteur:") : QStringLiteral("Crediteur:")));
        for (const RelatieKeuze& k : sessie_->Relaties(debiteur ? SoortRelatie::Debiteur : SoortRelatie::Crediteur))
            MyComboBox3->addItem(k.naam, k.Relatienummer);
        MyComboBox3->setCurrentIndex(std::max(0, MyComboBox3->findData(r->relatie)));
        MyComboBox3->SetStartPos(1);
    } else {
        Label10->setText(PoolWoord(p_, 56, QStringLiteral("Rekening:")));
        for (const Rekening& k : sessie_->Rekeningen())
            MyComboBox3->addItem(QString::number(k.Rekeningnummer).rightJustified(10) + QLatin1Char(' ') + k.Omschrijving.trimmed(),
                                 k.Rekeningnummer);
        MyComboBox3->setCurrentIndex(MyComboBox3->findData(r->rekening));
        MyComboBox3->SetStartPos(12);
    }
    vullen_ = false;
}

void TBoekstukForm::ToonStatus()
{
    Label11->setText(sessie_->Statusregel());
    Label12->setText(sessie_->Saldoregel());
    // A new document's lines wait for its head.
    GroupBox2->setEnabled(sessie_->Wijzigen() || sessie_->KopCompleet());
}

// The choice in the account or relation list becomes the current line's account.
void TBoekstukForm::LeesRekeningKeuze()
{
    RegelInvoer* r = Huidig();
    if (!r || MyComboBox3->currentIndex() < 0)
        return;
    if (IsBetaling(r->soort)) {
        r->relatie = MyComboBox3->currentData().toInt();
        Melding fout{};
        const std::optional<qint64> rekening = sessie_->BetalingsRekening(r->soort, r->van, r->relatie, fout);
        if (!rekening) {
            sessie_->Meld(fout);
            r->soort = SoortBoeking::Standaard;
            r->relatie = 0;
            ToonRegel();
            return;
        }
        r->rekening = *rekening;
        r->credit = sessie_->CreditKant(r->rekening, true);
    } else {
        const qint64 gekozen = MyComboBox3->currentData().toLongLong();
        if (const std::optional<Melding> fout = sessie_->StandaardRekeningFout(gekozen)) {
            sessie_->Meld(*fout);
            VulKeuzeRegel();
            return;
        }
        r->rekening = gekozen;
        r->relatie = 0;
        r->credit = sessie_->CreditKant(gekozen, false);
    }
    sessie_->VolgRegels();
    ToonKop();
    ToonRegels();
    vullen_ = true;
    MyComboBox2->setCurrentIndex(r->credit ? 1 : 0);
    vullen_ = false;
    ToonStatus();
}

void TBoekstukForm::Koppel()
{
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
    connect(Edit2, &QLineEdit::textChanged, this, kop([this](const QString& t) {
        // The current line's description follows the document's.
        sessie_->ZetOmschrijving(t, huidig_);
        sessie_->VolgKop();
        ToonRegel();
    }));
    connect(Edit3, &QLineEdit::textChanged, this, kop([this](const QString& t) {
        (sessie_->Soort() == SoortDagboek::BankGiro ? sessie_->kop.begin : sessie_->kop.bedrag) = t;
        sessie_->VolgKop();
        ToonRegel();
    }));
    connect(Edit4, &QLineEdit::textChanged, this, kop([this](const QString& t) {
        sessie_->kop.eind = t;
        sessie_->VolgKop();
        ToonRegel();
    }));
    connect(Edit5, &QLineEdit::textChanged, this, kop([this](const QString& t) { sessie_->kop.afschrift = t; }));
    connect(MyComboBox1, &QComboBox::activated, this, [this] {
        if (vullen_)
            return;
        sessie_->KiesRelatie(MyComboBox1->currentData().toInt(), huidig_);
        ToonKop();
        ToonRegels();
        ToonRegel();
        ToonStatus();
    });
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
    connect(Edit6, &QLineEdit::textChanged, this, regel([this](RegelInvoer& r) { r.omschrijving = Edit6->text(); }));
    connect(Edit7, &QLineEdit::textChanged, this, regel([this](RegelInvoer& r) { r.bedrag = Edit7->text(); }));
    connect(MyComboBox2, &QComboBox::activated, this, regel([this](RegelInvoer& r) { r.credit = MyComboBox2->currentIndex() == 1; }));
    connect(MyComboBox3, &QComboBox::activated, this, [this] {
        if (!vullen_)
            LeesRekeningKeuze();
    });
    connect(MyComboBox4, &QComboBox::activated, this, [this](int i) {
        RegelInvoer* r = Huidig();
        if (vullen_ || !r)
            return;
        r->soort = i == 1 ? SoortBoeking::BetalingVanDebiteur : i == 2 ? SoortBoeking::BetalingAanCrediteur : SoortBoeking::Standaard;
        MyComboBox5->setEnabled(IsBetaling(r->soort));
        VulKeuzeRegel();
        if (MyComboBox3->currentIndex() < 0 && MyComboBox3->count() > 0)
            MyComboBox3->setCurrentIndex(0);
        LeesRekeningKeuze();
    });
    connect(MyComboBox5, &QComboBox::activated, this, [this](int i) {
        if (RegelInvoer* r = Huidig(); r && !vullen_) {
            r->van = i == 1 ? RekeningVan::Relatie : RekeningVan::Dagboek;
            LeesRekeningKeuze();
        }
    });
    connect(MyListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (!vullen_)
            KiesRegel(MyListView1->indexOfTopLevelItem(item));
    });
    connect(BitBtn4, &QPushButton::clicked, this, &TBoekstukForm::VoegRegelToe);
    connect(BitBtn5, &QPushButton::clicked, this, &TBoekstukForm::VerwijderRegel);
    if (sessie_->Wijzigen()) {
        connect(BitBtn1, &QPushButton::clicked, this, [this] {
            if (Bewaar())
                done(Accepted);
        });
        VerbindAnnuleer(*this, BitBtn3);
    } else {
        connect(BitBtn3, &QPushButton::clicked, this, &TBoekstukForm::Bewaar);
        VerbindAnnuleer(*this, BitBtn1);
    }
}

void TBoekstukForm::KiesRegel(int regel)
{
    if (sessie_->regels.empty()) {
        sessie_->Meld(Melding::GeenRegels);
        return;
    }
    huidig_ = std::clamp(regel, 0, int(sessie_->regels.size()) - 1);
    ToonRegels();
    ToonRegel();
}

void TBoekstukForm::VoegRegelToe()
{
    const RegelInvoer* r = Huidig();
    RegelInvoer nieuw = r ? *r : RegelInvoer{};
    sessie_->regels.push_back(nieuw);
    huidig_ = int(sessie_->regels.size()) - 1;
    sessie_->VolgRegels();
    Toon();
    Edit7->setFocus();
}

void TBoekstukForm::VerwijderRegel()
{
    if (sessie_->regels.size() < 2) {
        sessie_->Meld(Melding::EnigeRegel);
        return;
    }
    sessie_->regels.erase(sessie_->regels.begin() + huidig_);
    huidig_ = std::min(huidig_, int(sessie_->regels.size()) - 1);
    sessie_->VolgRegels();
    Toon();
}

bool TBoekstukForm::Bewaar()
{
    sessie_->Opslaan();
    const BoekstukOpslag& o = sessie_->Afloop();
    if (!o.opgeslagen) {
        QWidget* vak = o.veld == BoekstukVeld::Datum   ? static_cast<QWidget*>(Datum->Veld)
                     : o.veld == BoekstukVeld::Bedrag  ? static_cast<QWidget*>(Edit3)
                     : o.veld == BoekstukVeld::Begin   ? static_cast<QWidget*>(Edit3)
                     : o.veld == BoekstukVeld::Eind    ? static_cast<QWidget*>(Edit4)
                     : o.veld == BoekstukVeld::Afschrift ? static_cast<QWidget*>(Edit5)
                     : o.veld == BoekstukVeld::Regel   ? static_cast<QWidget*>(Edit7)
                                                       : static_cast<QWidget*>(Edit2);
        if (o.veld == BoekstukVeld::Regel && o.regel > 0)
            KiesRegel(o.regel - 1);
        vak->setFocus();
        return false;
    }
    opgeslagen_ = true;
    huidig_ = 0;
    Toon();
    Edit2->setFocus();
    return true;
}

void TBoekstukForm::reject()
{
    SessieSluiter(*this, p_.ui, *sessie_, sessie_->Tekst(Melding::Opslaan))
        .Opslag([this] { return Bewaar(); })
        .Uitkomst([this](SluitKeuze) { return opgeslagen_ ? Accepted : Rejected; })
        .Sluit();
}

} // namespace club::financien
