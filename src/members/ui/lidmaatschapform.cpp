#include "lidmaatschapform.h"

#include "ledenui.h"
#include "spelerbewerkenform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "members/lidtoevoegen.h"

#include <QCalendarWidget>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace club {

using benoemd::Knop;
using benoemd::Label;

namespace {

// The rows chosen last, kept from one opening to the next.
int LidmaatschapSpelerRij = 0;
int LidmaatschapPeriodeRij = 0;

} // namespace

TLidmaatschapForm::TLidmaatschapForm(Programma& p, Diensten& d, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), sessie_(LedenVan(p))
{
    setObjectName(QStringLiteral("LidmaatschapForm"));
    setWindowTitle(QStringLiteral("Lidmaatschap gegevens  spelers"));
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(16), S(12), S(16), S(10));
    auto* rooster = new QGridLayout;
    rooster->setHorizontalSpacing(S(20));
    v->addLayout(rooster, 1);

    MyComboBox1 = new TMyComboBox(this);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox1->addItems({QStringLiteral("Actuele spelers"), QStringLiteral("Seniorspelers"), QStringLiteral("Jeugdspelers"),
                           QStringLiteral("Alle spelers")});
    MyComboBox1->setFixedWidth(S(130));
    auto* soort = new QHBoxLayout;
    soort->setSpacing(S(8));
    soort->addWidget(Label(this, 1, QStringLiteral("Spelers:")));
    soort->addStretch(1);
    soort->addWidget(Label(this, 2, QStringLiteral("Soort spelers:"), MyComboBox1));
    soort->addWidget(MyComboBox1);
    rooster->addLayout(soort, 0, 0);
    MyListView1 = new TMyListView(this);
    MyListView1->setObjectName(QStringLiteral("MyListView1"));
    MyListView1->setColumnCount(2);
    MyListView1->setHeaderLabels({QStringLiteral("Voornaam"), QStringLiteral("Naam")});
    MyListView1->setRootIsDecorated(false);
    MyListView1->setColumnWidth(0, S(100));
    MyListView1->setColumnWidth(1, S(140));
    MyListView1->setMinimumSize(S(270), S(360));
    rooster->addWidget(MyListView1, 1, 0, 3, 1);

    rooster->addWidget(Label(this, 3, QStringLiteral("Lidmaatschapsperiode(s):")), 0, 1);
    MyListView2 = new TMyListView(this);
    MyListView2->setObjectName(QStringLiteral("MyListView2"));
    MyListView2->setColumnCount(2);
    MyListView2->setHeaderLabels({QStringLiteral("Begindatum"), QStringLiteral("Einddatum")});
    MyListView2->setRootIsDecorated(false);
    MyListView2->setColumnWidth(0, S(90));
    MyListView2->setColumnWidth(1, S(90));
    MyListView2->setMinimumWidth(S(200));
    rooster->addWidget(MyListView2, 1, 1);

    auto datumVeld = [&](int nr) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(nr));
        e->setMaxLength(10);
        e->setFixedWidth(S(90));
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ./-]{0,10}")), e));
        return e;
    };
    Edit1 = datumVeld(1);
    Edit2 = datumVeld(2);
    BitBtn5 = Knop(this, 5, QStyle::SP_FileDialogDetailedView);
    BitBtn6 = Knop(this, 6, QStyle::SP_FileDialogDetailedView);
    auto* datums = new QGridLayout;
    datums->addWidget(Label(this, 4, QStringLiteral("Begindatum:"), Edit1), 0, 0);
    datums->addWidget(Label(this, 5, QStringLiteral("Einddatum:"), Edit2), 0, 2);
    datums->addWidget(Edit1, 1, 0);
    datums->addWidget(BitBtn5, 1, 1);
    datums->addWidget(Edit2, 1, 2);
    datums->addWidget(BitBtn6, 1, 3);
    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->hide();
    MonthCalendar2 = new QCalendarWidget(this);
    MonthCalendar2->setObjectName(QStringLiteral("MonthCalendar2"));
    MonthCalendar2->hide();
    datums->addWidget(MonthCalendar1, 2, 0, 1, 4);
    datums->addWidget(MonthCalendar2, 3, 0, 1, 4);
    rooster->addLayout(datums, 2, 1);
    rooster->setRowStretch(3, 1);

    auto* knoppen = new QHBoxLayout;
    BitBtn3 = Knop(this, 3, QStyle::SP_DialogHelpButton);
    BitBtn1 = Knop(this, 1, QStyle::SP_FileDialogNewFolder);
    BitBtn1->setText(QStringLiteral("&Voeg toe"));
    BitBtn2 = Knop(this, 2, QStyle::SP_TrashIcon);
    BitBtn2->setText(QStringLiteral("&Verwijder"));
    BitBtn4 = Knop(this, 4, QStyle::SP_DialogSaveButton);
    BitBtn4->setText(QStringLiteral("&Sluit af"));
    BitBtn7 = Knop(this, 7, QStyle::SP_DialogCancelButton);
    BitBtn7->setText(QStringLiteral("&Annuleer"));
    knoppen->addWidget(BitBtn3);
    knoppen->addWidget(BitBtn1);
    knoppen->addWidget(BitBtn2);
    knoppen->addStretch(1);
    knoppen->addWidget(BitBtn4);
    knoppen->addWidget(BitBtn7);
    v->addLayout(knoppen);

    LeesObjectTekst(p, 2, 1, 1, 0, this);

    connect(MyComboBox1, &QComboBox::activated, this, [this] {
        LidmaatschapSpelerRij = 0;
        VulSpelers();
    });
    connect(MyListView1, &QTreeWidget::currentItemChanged, this, [this] { ToonPerioden(); });
    connect(MyListView1, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Speler() != 0) {
            TSpelergegevensForm f(p_, d_, Speler(), this);
            f.exec();
        }
    });
    connect(MyListView2, &QTreeWidget::currentItemChanged, this, [this] { ToonPeriode(); });
    // A date is stored when the user leaves its field or presses Enter, never halfway through typing.
    for (QLineEdit* e : {Edit1, Edit2})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (e->isModified())
                SlaDatumsOp();
        });
    begin_ = new TDatumVeld(Edit1, BitBtn5, MonthCalendar1, p_.Formaatinstellingen, p_.Vandaag);
    eind_ = new TDatumVeld(Edit2, BitBtn6, MonthCalendar2, p_.Formaatinstellingen, p_.Vandaag);
    for (TDatumVeld* datum : {begin_, eind_})
        connect(datum, &TDatumVeld::Gekozen, this, [this, datum] {
            datum->Veld->setModified(true);
            SlaDatumsOp();
        });
    connect(BitBtn1, &QPushButton::clicked, this, &TLidmaatschapForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TLidmaatschapForm::BitBtn2Click);
    HelpBij(BitBtn3, d_, HelpOnderwerp::Lidmaatschap);
    connect(BitBtn4, &QPushButton::clicked, this, &TLidmaatschapForm::BitBtn4Click);
    // Cancel drops the changes: nothing was written.
    connect(BitBtn7, &QPushButton::clicked, this, [this] {
        sessie_.Annuleer();
        done(QDialog::Rejected);
    });
    for (TMyListView* lijst : {MyListView1, MyListView2})
        lijst->installEventFilter(this);
    VulSpelers();
}

TLidmaatschapForm::~TLidmaatschapForm() = default;

int TLidmaatschapForm::Speler() const
{
    return GekozenNummer(MyListView1);
}

void TLidmaatschapForm::VulSpelers()
{
    LedenOmgeving o = LedenVan(p_);
    {
        const QSignalBlocker stil(MyListView1);
        MyListView1->clear();
        for (const Kandidaat& k : LidmaatschapSpelers(o, static_cast<PeriodeSpelers>(std::max(0, MyComboBox1->currentIndex())))) {
            auto* item = new QTreeWidgetItem(MyListView1, {k.voornaam, k.naam});
            item->setData(0, Qt::UserRole, k.nummer);
        }
        const int n = MyListView1->topLevelItemCount();
        if (n > 0) {
            LidmaatschapSpelerRij = qBound(0, LidmaatschapSpelerRij, n - 1);
            MyListView1->setCurrentItem(MyListView1->topLevelItem(LidmaatschapSpelerRij));
        }
    }
    MyListView1->StartSearch();
    MyListView1->SetStartPos(1, 1);
    ToonPerioden();
    MyListView1->setFocus();
}

void TLidmaatschapForm::ToonPerioden()
{
    const QSignalBlocker stil(MyListView2);
    MyListView2->clear();
    if (QTreeWidgetItem* s = MyListView1->currentItem())
        LidmaatschapSpelerRij = MyListView1->indexOfTopLevelItem(s);
    for (const Periode& per : sessie_.Perioden(Speler())) {
        auto* item = new QTreeWidgetItem(MyListView2, {FormatDate(per.begin, p_.Formaatinstellingen),
                                                       FormatDate(per.eind, p_.Formaatinstellingen)});
        item->setData(0, Qt::UserRole, per.begin);
    }
    const int n = MyListView2->topLevelItemCount();
    if (n > 0) {
        MyListView2->setCurrentItem(MyListView2->topLevelItem(n - 1));
        MyListView2->scrollToItem(MyListView2->currentItem());
    }
    ToonPeriode();
}

void TLidmaatschapForm::ToonPeriode()
{
    QTreeWidgetItem* item = MyListView2->currentItem();
    Edit1->setText(item ? item->text(0) : QString());
    Edit2->setText(item ? item->text(1) : QString());
    Edit1->setEnabled(item != nullptr);
    Edit2->setEnabled(item != nullptr);
    if (item)
        LidmaatschapPeriodeRij = MyListView2->indexOfTopLevelItem(item);
}

void TLidmaatschapForm::Meld(PeriodeUitkomst u)
{
    struct Melding {
        PeriodeUitkomst uitkomst;
        int bericht;
        MessageKind soort;
    };
    static const Melding meldingen[] = {
        {PeriodeUitkomst::BeginBestaat, 2, MessageKind::Error},  {PeriodeUitkomst::Onbekend, 3, MessageKind::Error},
        {PeriodeUitkomst::BeginsVandaag, 5, MessageKind::Warning}, {PeriodeUitkomst::NogOpen, 6, MessageKind::Error},
        {PeriodeUitkomst::Overlap, 9, MessageKind::Error},       {PeriodeUitkomst::EindVoorBegin, 10, MessageKind::Error},
    };
    for (const Melding& m : meldingen)
        if (m.uitkomst == u)
            Bericht.Meld(m.soort, m.bericht);
}

void TLidmaatschapForm::BitBtn1Click()
{
    const int speler = Speler();
    if (speler == 0)
        return;
    const PeriodeUitkomst u = sessie_.VoegToe(speler, p_.Vandaag);
    if (u == PeriodeUitkomst::Gelukt) {
        ToonPerioden();
    } else {
        Meld(u);
    }
    MyListView2->setFocus();
}

void TLidmaatschapForm::BitBtn2Click()
{
    QTreeWidgetItem* item = MyListView2->currentItem();
    if (!item)
        return;
    if (!Bericht.Bevestigd(MessageKind::Warning, 1))
        return;
    const int rij = MyListView2->indexOfTopLevelItem(item);
    sessie_.Verwijder(Speler(), item->data(0, Qt::UserRole).toDate());
    ToonPerioden();
    const int n = MyListView2->topLevelItemCount();
    if (n > 0) {
        MyListView2->setCurrentItem(MyListView2->topLevelItem(std::min(rij, n - 1)));
        ToonPeriode();
    }
    MyListView2->setFocus();
}

bool TLidmaatschapForm::SlaDatumsOp()
{
    QTreeWidgetItem* item = MyListView2->currentItem();
    if (!item)
        return true;
    Edit1->setModified(false);
    Edit2->setModified(false);
    const QDate oud = item->data(0, Qt::UserRole).toDate();
    Periode per;
    const std::optional<QDate> begin = begin_->Datum(), eind = eind_->Datum();
    if (!begin || !begin->isValid()) {
        Bericht.Meld(MessageKind::Error, 11, DatumVorm(p_));
        Edit1->setFocus();
        return false;
    }
    per.begin = *begin;
    if (!eind) {
        Bericht.Meld(MessageKind::Error, 4, DatumVorm(p_));
        Edit2->setFocus();
        return false;
    }
    per.eind = *eind;
    const std::vector<Periode>& perioden = sessie_.Perioden(Speler());
    const auto bestaand = std::find_if(perioden.begin(), perioden.end(), [&](const Periode& x) { return x.begin == oud; });
    if (bestaand != perioden.end() && *bestaand == per)
        return true;
    const PeriodeUitkomst u = sessie_.Wijzig(Speler(), oud, per);
    if (u != PeriodeUitkomst::Gelukt) {
        Meld(u);
        ToonPeriode();
        return false;
    }
    ToonPerioden();
    for (int i = 0; i < MyListView2->topLevelItemCount(); ++i)
        if (MyListView2->topLevelItem(i)->data(0, Qt::UserRole).toDate() == per.begin) {
            MyListView2->setCurrentItem(MyListView2->topLevelItem(i));
            ToonPeriode();
        }
    return true;
}

void TLidmaatschapForm::BitBtn4Click()
{
    if ((Edit1->isModified() || Edit2->isModified()) && !SlaDatumsOp())
        return;
    if (!sessie_.Opslaan())
        return;
    accept();
}

bool TLidmaatschapForm::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Delete || (k->key() == Qt::Key_Period && (k->modifiers() & Qt::KeypadModifier))) {
            BitBtn2Click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TLidmaatschapForm::reject()
{
    SessieSluiter(*this, p_.ui, sessie_, Bericht(12))
        .NogInVak([this] { return Edit1->isModified() || Edit2->isModified(); })
        .Opslag([this] {
            if ((Edit1->isModified() || Edit2->isModified()) && !SlaDatumsOp())
                return false;
            return sessie_.Opslaan();
        })
        .Sluit();
}

} // namespace club

#include "moc_lidmaatschapform.cpp"
