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

enum Kolom { KolDatum, KolType, KolOmschrijving, KolRelatie, KolTegenrekening, KolBedrag, KolSaldo, KolAantal };

} // namespace

TBetalingsagendaForm::TBetalingsagendaForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("BetalingsagendaForm"));
    setWindowTitle(QStringLiteral("Betalingsagenda"));
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(10), S(10), S(10), S(10));

    MyComboBox1 = new TMyComboBox(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox1->setFixedWidth(S(200));
    MyComboBox1->setMaxVisibleItems(10);
    auto* boven = new QHBoxLayout;
    boven->addStretch(1);
    boven->addWidget(Label(this, 1, QStringLiteral("Rekening:"), MyComboBox1));
    boven->addWidget(MyComboBox1);
    v->addLayout(boven);

    MyListView1 = benoemd::VasteLijst(this);
    MyListView1->setObjectName(QStringLiteral("MyListView1"));
    MyListView1->setColumnCount(KolAantal);
    MyListView1->setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Type"), QStringLiteral("Omschrijving"), QStringLiteral("Relatie"),
                                  QStringLiteral("Tegenrekening"), QStringLiteral("Bedrag"), QStringLiteral("Saldo")});
    MyListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const int breedtes[KolAantal] = {90, 0, 200, 200, 120, 90, 90};
    int breed = 0;
    for (int k = 0; k < KolAantal; ++k) {
        MyListView1->setColumnWidth(k, S(breedtes[k]));
        breed += S(breedtes[k]);
    }
    MyListView1->setColumnHidden(KolType, true);
    MyListView1->setMinimumSize(breed + S(24), S(260));
    v->addWidget(MyListView1, 1);

    DBChart1 = new Saldografiek(this);
    DBChart1->setMinimumHeight(S(280));
    v->addWidget(DBChart1, 1);

    auto* saldi = new QHBoxLayout;
    Label2 = Label(this, 2, QStringLiteral("Begin saldo:"));
    Label3 = Label(this, 3, QStringLiteral("Eind saldo:"));
    saldi->addSpacing(S(30));
    saldi->addWidget(Label2);
    saldi->addStretch(1);
    saldi->addWidget(Label3);
    saldi->addSpacing(S(30));
    v->addLayout(saldi);

    auto* knoppen = new QHBoxLayout;
    BitBtn3 = Knop(this, 3, QStyle::SP_FileDialogNewFolder, QStringLiteral("&Voeg transactie toe"));
    BitBtn4 = Knop(this, 4, QStyle::SP_FileDialogDetailedView, QStringLiteral("&Wijzig transactie"));
    BitBtn5 = Knop(this, 5, QStyle::SP_TrashIcon, QStringLiteral("Ve&rwijder transactie"));
    BitBtn6 = Knop(this, 6, QStyle::SP_DialogApplyButton, QStringLiteral("&Boek transactie in"));
    BitBtn2 = Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("&Help"));
    BitBtn1 = Knop(this, 1, QStyle::SP_DialogCloseButton, QStringLiteral("&Sluit af"));
    for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn5, BitBtn6})
        knoppen->addWidget(b);
    knoppen->addStretch(1);
    knoppen->addWidget(BitBtn2);
    knoppen->addWidget(BitBtn1);
    v->addLayout(knoppen);
    BitBtn4->setDefault(true); // Enter changes the chosen transaction

    LeesObjectTekst(p_, Hmnu, Mnu, Smnu, int(Prog::Agenda), this);
    labelBegin_ = Label2->text();
    labelEind_ = Label3->text();
    setWindowTitle(windowTitle() + QLatin1Char(' ') + AgendaVan(p_).kern.Seizoen());

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    HelpBij(BitBtn2, d_, HelpOnderwerp::Betalingsagenda);
    connect(BitBtn3, &QPushButton::clicked, this, &TBetalingsagendaForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TBetalingsagendaForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TBetalingsagendaForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TBetalingsagendaForm::BitBtn6Click);
    connect(MyListView1, &QTreeWidget::itemDoubleClicked, this, [this] { BitBtn4Click(); });
    MyListView1->installEventFilter(this);

    AgendaOmgeving o = AgendaVan(p_);
    rekeningen_ = AgendaRekeningen(o);
    {
        const QSignalBlocker stil(MyComboBox1);
        for (const Rekeningkeuze& r : rekeningen_)
            MyComboBox1->addItem(r.Tekst(), r.nummer);
    }
    MyComboBox1->StartSearch();
    MyComboBox1->SetStartPos(12);
    connect(MyComboBox1, &QComboBox::activated, this, &TBetalingsagendaForm::MyComboBox1Change);
    if (rekeningen_.empty()) {
        Bericht.Meld(MessageKind::Information, agendabericht::GeenRekening);
        for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn5, BitBtn6})
            b->setEnabled(false);
        return;
    }
    const int positie = BeginPositie(o, int(rekeningen_.size()));
    MyComboBox1->setCurrentIndex(positie);
    rekening_ = rekeningen_[size_t(positie)].nummer;
    VulListbox();
}

TBetalingsagendaForm::~TBetalingsagendaForm() = default;

void TBetalingsagendaForm::MyComboBox1Change(int positie)
{
    if (positie < 0 || positie >= int(rekeningen_.size()))
        return;
    rekening_ = rekeningen_[size_t(positie)].nummer;
    AgendaOmgeving o = AgendaVan(p_);
    OnthoudPositie(o, positie);
    VulListbox();
}

void TBetalingsagendaForm::VulListbox()
{
    AgendaOmgeving o = AgendaVan(p_);
    agenda_ = LeesAgenda(o, rekening_);
    const QColor blauw(0, 0, 255), groen(0, 128, 0), rood(255, 0, 0);
    MyListView1->clear();
    for (size_t i = 0; i < agenda_.rijen.size(); ++i) {
        const Rij& r = agenda_.rijen[i];
        auto* item = new QTreeWidgetItem(MyListView1, {FormatDate(r.datum, p_.Formaatinstellingen), QString(QChar(char(r.toestand))),
                                                       r.omschrijving, r.relatie, r.tegenrekening, o.Bedrag(r.bedrag),
                                                       o.Bedrag(r.saldo)});
        item->setData(KolDatum, Qt::UserRole, int(i));
        const QColor kleur = r.toestand == Toestand::Geboekt ? blauw : IsUitgevoerd(r.toestand) ? groen : QColor(Qt::black);
        for (int k = 0; k < KolAantal; ++k)
            item->setForeground(k, kleur);
        for (int k : {int(KolBedrag), int(KolSaldo)}) {
            item->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
            if ((k == KolBedrag ? r.bedrag : r.saldo).units < 0)
                item->setForeground(k, rood);
        }
        item->setTextAlignment(KolTegenrekening, Qt::AlignRight | Qt::AlignVCenter);
    }
    ZetRijKleuren(MyListView1);
    // The last row in view when the list is longer than the window, else the first.
    const int aantal = MyListView1->topLevelItemCount();
    if (aantal > 0) {
        const int hoogte = MyListView1->visualItemRect(MyListView1->topLevelItem(0)).height();
        const bool lang = aantal * std::max(1, hoogte) > MyListView1->viewport()->height();
        QTreeWidgetItem* rij = MyListView1->topLevelItem(lang ? aantal - 1 : 0);
        MyListView1->setCurrentItem(rij);
        MyListView1->scrollToItem(rij);
    }
    MyListView1->setFocus();
    Label2->setText(labelBegin_ + QLatin1Char(' ') + o.Bedrag(agenda_.begin));
    Label3->setText(labelEind_ + QLatin1Char(' ') + o.Bedrag(agenda_.eind));
    DBChart1->Toon(agenda_.grafiek, p_.sel.HuidigeTaal == TaalEngels);
}

Rijsleutel TBetalingsagendaForm::Sleutel(int positie) const
{
    const QTreeWidgetItem* item = MyListView1->topLevelItem(positie);
    const Rij& r = agenda_.rijen.at(size_t(item->data(KolDatum, Qt::UserRole).toInt()));
    return Rijsleutel{r.volgnummer, r.dagboek, r.boekstuk};
}

void TBetalingsagendaForm::BitBtn3Click()
{
    if (rekening_ == 0)
        return;
    TBetalingsagendaToevoegenForm f(p_, d_, rekening_, this);
    if (f.exec() == QDialog::Accepted)
        VulListbox();
    MyListView1->setFocus();
}

void TBetalingsagendaForm::BitBtn4Click()
{
    const int positie = GekozenPositie(MyListView1);
    if (positie < 0)
        return;
    const Rijsleutel k = Sleutel(positie);
    if (k.volgnummer < 1) {
        Bericht.Meld(MessageKind::Information, agendabericht::Boekingsregel);
        return;
    }
    TBetalingsagendaWijzigenForm f(p_, d_, k.volgnummer, this);
    if (f.Geopend() && f.exec() == QDialog::Accepted)
        VulListbox();
    MyListView1->setFocus();
}

void TBetalingsagendaForm::BitBtn5Click()
{
    std::vector<int> posities = GekozenPosities(MyListView1);
    if (posities.empty() && GekozenPositie(MyListView1) >= 0)
        posities.push_back(GekozenPositie(MyListView1));
    if (posities.empty() || !Bericht.Bevestigd(MessageKind::Warning, agendabericht::BevestigVerwijderen))
        return;
    std::vector<Rijsleutel> sleutels;
    for (int positie : posities)
        sleutels.push_back(Sleutel(positie));
    AgendaOmgeving o = AgendaVan(p_);
    if (VerwijderRijen(o, sleutels))
        Bericht.Meld(MessageKind::Information, agendabericht::Verwijderd);
    VulListbox();
}

void TBetalingsagendaForm::BitBtn6Click()
{
    const int positie = GekozenPositie(MyListView1);
    if (positie < 0)
        return;
    MyListView1->topLevelItem(positie)->setSelected(true);
    AgendaOmgeving o = AgendaVan(p_);
    if (BoekTransactie(o, rekening_, Sleutel(positie).volgnummer))
        VulListbox();
}

bool TBetalingsagendaForm::eventFilter(QObject* o, QEvent* e)
{
    if (o == MyListView1 && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool decimaal = k->key() == Qt::Key_Period && (k->modifiers() & Qt::KeypadModifier);
        if (k->key() == Qt::Key_Delete || decimaal) {
            BitBtn5Click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace club::agenda

#include "moc_betalingsagendaform.cpp"
