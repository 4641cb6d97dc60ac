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

// The label of the account or relation box by the kind of booking (messages of the dialog's block).
constexpr int KeuzeLabelBericht[] = {11, 12, 13};

void ZetCode(TMyComboBox* box, int code)
{
    const int i = box->findData(code);
    box->setCurrentIndex(i < 0 ? 0 : i);
}

} // namespace

TTransactieForm::TTransactieForm(Programma& p, Diensten& d, Prog prog, std::optional<TransactieSessie> sessie, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), prog_(prog), sessie_(std::move(sessie))
{
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(20), S(14), S(20), S(10));
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(S(6));
    v->addLayout(g);

    Edit1 = benoemd::Edit(this, 1);
    Edit1->setFixedWidth(S(80));
    BitBtn4 = Knop(this, 4, QStyle::SP_FileDialogDetailedView);
    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->hide();
    datum_ = new TDatumVeld(Edit1, BitBtn4, MonthCalendar1, p_.Formaatinstellingen, p_.Vandaag);
    Edit2 = benoemd::Edit(this, 2);
    Edit2->setFixedWidth(S(80));
    Edit3 = benoemd::Edit(this, 3);
    Edit3->setMinimumWidth(S(260));
    auto box = [&](int nr, int breed) {
        auto* b = new TMyComboBox(this);
        b->setObjectName(QStringLiteral("MyComboBox%1").arg(nr));
        b->setMinimumWidth(S(breed));
        return b;
    };
    MyComboBox1 = box(1, 70);
    MyComboBox1->addItems({QStringLiteral("Debet"), QStringLiteral("Credit")});
    MyComboBox2 = box(2, 145);
    MyComboBox2->addItems({QStringLiteral("Standaard"), QStringLiteral("Debiteur, betaling van"), QStringLiteral("Crediteur, betaling aan")});
    MyComboBox3 = box(3, 325);
    MyComboBox3->setDropDownFixedWidth(S(400));
    MyComboBox4 = box(4, 120);
    MyComboBox4->addItems({QStringLiteral("Eenmalig"), QStringLiteral("Jaarlijks"), QStringLiteral("1x per kwartaal"), QStringLiteral("Maandelijks")});

    auto* datumRij = new QHBoxLayout;
    datumRij->addWidget(Edit1);
    datumRij->addWidget(BitBtn4);
    datumRij->addStretch(1);
    g->addWidget(Label(this, 1, QStringLiteral("Datum:"), Edit1), 0, 0);
    g->addLayout(datumRij, 0, 1);
    g->addWidget(MonthCalendar1, 1, 1, 1, 3);
    g->addWidget(Label(this, 2, QStringLiteral("Bedrag:"), Edit2), 2, 0);
    auto* bedragRij = new QHBoxLayout;
    bedragRij->addWidget(Edit2);
    bedragRij->addSpacing(S(12));
    bedragRij->addWidget(Label(this, 4, QStringLiteral("Soort:"), MyComboBox1));
    bedragRij->addWidget(MyComboBox1);
    bedragRij->addStretch(1);
    g->addLayout(bedragRij, 2, 1);
    g->addWidget(Label(this, 3, QStringLiteral("Omschrijving:"), Edit3), 3, 0);
    g->addWidget(Edit3, 3, 1);
    g->addWidget(Label(this, 5, QStringLiteral("Type boeking:"), MyComboBox2), 4, 0);
    g->addWidget(MyComboBox2, 4, 1, Qt::AlignLeft);
    Label6 = Label(this, 6, QStringLiteral("Rekening:"), MyComboBox3);
    g->addWidget(Label6, 5, 0);
    g->addWidget(MyComboBox3, 5, 1);
    g->addWidget(Label(this, 7, QStringLiteral("Frequentie:"), MyComboBox4), 6, 0);
    g->addWidget(MyComboBox4, 6, 1, Qt::AlignLeft);
    if (prog_ == Prog::Wijzigen) {
        Edit4 = benoemd::Edit(this, 4);
        Edit5 = benoemd::Edit(this, 5);
        Edit6 = benoemd::Edit(this, 6);
        for (QLineEdit* e : {Edit4, Edit5, Edit6})
            e->setReadOnly(true);
        Edit4->setFixedWidth(S(40));
        Edit6->setFixedWidth(S(50));
        auto* boekRij = new QHBoxLayout;
        boekRij->addWidget(Edit4);
        boekRij->addWidget(Edit5, 1);
        Label9 = Label(this, 9, QStringLiteral("Boekstuk:"), Edit6);
        boekRij->addWidget(Label9);
        boekRij->addWidget(Edit6);
        Label8 = Label(this, 8, QStringLiteral("Dagboek:"), Edit4);
        g->addWidget(Label8, 7, 0);
        g->addLayout(boekRij, 7, 1);
    }

    auto* knoppen = new QHBoxLayout;
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("&Help"));
    if (prog_ == Prog::Toevoegen) {
        BitBtn3 = Knop(this, 3, QStyle::SP_FileDialogNewFolder, QStringLiteral("&Voeg toe"));
        BitBtn1 = Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("&Sluit af"));
        knoppen->addWidget(BitBtn2);
        knoppen->addStretch(1);
        knoppen->addWidget(BitBtn3);
        knoppen->addWidget(BitBtn1);
        BitBtn3->setDefault(true);
    } else {
        BitBtn1 = Knop(this, 1, QStyle::SP_DialogSaveButton, QStringLiteral("&OK"));
        BitBtn3 = Knop(this, 3, QStyle::SP_DialogCancelButton, QStringLiteral("&Annuleer"));
        knoppen->addWidget(BitBtn2);
        knoppen->addStretch(1);
        knoppen->addWidget(BitBtn1);
        knoppen->addWidget(BitBtn3);
        BitBtn1->setDefault(true);
    }
    v->addLayout(knoppen);

    LeesObjectTekst(p_, Hmnu, Mnu, Smnu, int(prog_), this);
    // The codes in the item data: the text pass may give the boxes their words in another language.
    for (TMyComboBox* b : {MyComboBox1, MyComboBox2, MyComboBox4})
        for (int i = 0; i < b->count(); ++i)
            b->setItemData(i, i);
    setWindowTitle(windowTitle() + QLatin1Char(' ') + AgendaVan(p_).kern.Seizoen());
    // Each box limited as its field asks, telling a refused character at once with the dialog's message.
    using financien::AgendaRij;
    velden_ = std::make_unique<Veldbesturing<AgendaRij>>(
        *this, std::vector<Besturingsregel<AgendaRij>>{Bestuur<&AgendaRij::Invoerdatum>("Edit1"), Bestuur<&AgendaRij::TotaalBedrag>("Edit2"),
                                                       Bestuur<&AgendaRij::Omschrijving>("Edit3"), Bestuur<&AgendaRij::DebetCredit>("MyComboBox1"),
                                                       Bestuur<&AgendaRij::SoortBoeking>("MyComboBox2"), Bestuur<&AgendaRij::Frequentie>("MyComboBox4")});
    velden_->Beperk(TransactieRegels(AgendaVan(p_), prog_));
    HelpBij(BitBtn2, d_, prog_ == Prog::Toevoegen ? HelpOnderwerp::TransactieToevoegen : HelpOnderwerp::TransactieWijzigen);
    connect(MyComboBox2, &QComboBox::activated, this, &TTransactieForm::SoortGekozen);
    connect(datum_, &TDatumVeld::Gekozen, this, &TTransactieForm::DatumGekozen);
    if (sessie_)
        ToonInvoer();
}

TTransactieForm::~TTransactieForm() = default;

void TTransactieForm::SoortGekozen()
{
    MyComboBox2Change(LeesKeuze(velden_->Besturing<&financien::AgendaRij::SoortBoeking>()));
}

void TTransactieForm::DatumGekozen()
{
    velden_->Vak<&financien::AgendaRij::Invoerdatum>()->setModified(true);
}

void TTransactieForm::VulKeuzes()
{
    const QSignalBlocker stil(MyComboBox3);
    MyComboBox3->clear();
    for (const Keuze& k : sessie_->Keuzes())
        MyComboBox3->addItem(k.tekst, k.nummer);
    ZetCode(MyComboBox3, 0);
    if (const int i = MyComboBox3->findData(sessie_->invoer.keuze); i >= 0)
        MyComboBox3->setCurrentIndex(i);
    const bool relaties = sessie_->invoer.soort != SoortBoeking::Standaard;
    MyComboBox3->StartSearch();
    MyComboBox3->SetStartPos(relaties ? 1 : 12);
    Label6->setText(AgendaVan(p_).Bericht(prog_, KeuzeLabelBericht[int(sessie_->invoer.soort)]));
}

void TTransactieForm::ToonInvoer()
{
    velden_->Toon(TransactieVelden(sessie_->invoer));
    velden_->Besturing<&financien::AgendaRij::Frequentie>()->setEnabled(!sessie_->FrequentieVast());
    VulKeuzes();
    if (Edit4) {
        const bool geboekt = sessie_->Dagboek() >= 1;
        Edit4->setText(geboekt ? QString::number(sessie_->Dagboek()) : QString());
        Edit5->setText(sessie_->DagboekNaam());
        Edit6->setText(geboekt ? QString::number(sessie_->Boekstuk()) : QString());
        for (QWidget* w : {static_cast<QWidget*>(Edit4), static_cast<QWidget*>(Edit5), static_cast<QWidget*>(Edit6),
                           static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label9)})
            w->setVisible(geboekt);
    }
}

void TTransactieForm::LeesInvoer()
{
    TransactieInvoer& in = sessie_->invoer;
    VeldInvoer<financien::AgendaRij> velden = TransactieVelden(in);
    velden_->Lees(velden);
    NeemVeldenOver(velden, in);
    in.keuze = MyComboBox3->currentIndex() < 0 ? 0 : MyComboBox3->currentData().toLongLong();
}

void TTransactieForm::MyComboBox2Change(int soort)
{
    LeesInvoer();
    sessie_->ZetSoort(SoortBoeking(soort));
    velden_->Toon(fieldOf<&financien::AgendaRij::DebetCredit>(), TransactieVelden(sessie_->invoer));
    VulKeuzes();
}

void TTransactieForm::reject()
{
    if (!sessie_) {
        QDialog::reject();
        return;
    }
    const bool toegevoegd = sessie_->Toegevoegd() > 0;
    SessieSluiter(*this, p_.ui, *sessie_, AgendaVan(p_).Bericht(prog_, transactiebericht::Opslaan))
        .VoorVraag([this] { LeesInvoer(); })
        .Opslag([this] { return Bewaar(); })
        .Uitkomst([toegevoegd](SluitKeuze k) { return k == SluitKeuze::Opgeslagen || toegevoegd ? QDialog::Accepted : QDialog::Rejected; })
        .Sluit();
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

void TBetalingsagendaToevoegenForm::Bouw()
{
    setObjectName(QStringLiteral("BetalingsagendaToevoegenForm"));
    connect(BitBtn3, &QPushButton::clicked, this, &TBetalingsagendaToevoegenForm::BitBtn3Click);
    VerbindAnnuleer(*this, BitBtn1);
    if (!sessie_)
        for (QPushButton* b : {BitBtn3})
            b->setEnabled(false);
}

bool TBetalingsagendaToevoegenForm::Bewaar()
{
    LeesInvoer();
    return sessie_->VoegToe();
}

void TBetalingsagendaToevoegenForm::BitBtn3Click()
{
    QLineEdit* datum = velden_->Vak<&financien::AgendaRij::Invoerdatum>();
    if (!sessie_ || !Bewaar()) {
        datum->setFocus();
        return;
    }
    // Planned for a document: one transaction, then back to the documents.
    if (sessie_->VanBoekstuk()) {
        done(QDialog::Accepted);
        return;
    }
    // The next one: the session keeps its input without amount and description.
    velden_->Toon(TransactieVelden(sessie_->invoer));
    datum->setFocus();
}

// ---- Changing ------------------------------------------------------------------------------------

TBetalingsagendaWijzigenForm::TBetalingsagendaWijzigenForm(Programma& p, Diensten& d, int volgnummer, QWidget* parent)
    : TTransactieForm(p, d, Prog::Wijzigen, TransactieSessie::Wijzig(AgendaVan(p), volgnummer), parent)
{
    setObjectName(QStringLiteral("BetalingsagendaWijzigenForm"));
    connect(BitBtn1, &QPushButton::clicked, this, &TBetalingsagendaWijzigenForm::BitBtn1Click);
    VerbindAnnuleer(*this, BitBtn3);
}

bool TBetalingsagendaWijzigenForm::Bewaar()
{
    LeesInvoer();
    return sessie_->Opslaan();
}

void TBetalingsagendaWijzigenForm::BitBtn1Click()
{
    if (sessie_ && Bewaar())
        done(QDialog::Accepted);
}

} // namespace club::agenda

#include "moc_transactieform.cpp"
