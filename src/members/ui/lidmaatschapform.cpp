#include "lidmaatschapform.h"

#include "ledenui.h"
#include "spelerbewerkenform.h"

#include "app/state/diensten.h"
#include "app/state/helponderwerpen.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/benoemd.h"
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

TLidmaatschapForm::TLidmaatschapForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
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
    BitBtn3->setIcon(HelpIcoon());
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
    wijzigingen_ = std::make_unique<db::Transaction>(p.db);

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
    auto kalender = [this](QLineEdit* veld, QCalendarWidget* c) {
        QDate d;
        if (!TryStrToDate(veld->text(), p_.Formaatinstellingen, d, p_.Vandaag))
            d = p_.Vandaag;
        c->setSelectedDate(d);
        c->setVisible(!c->isVisible());
    };
    connect(BitBtn5, &QPushButton::clicked, this, [=, this] { kalender(Edit1, MonthCalendar1); });
    connect(BitBtn6, &QPushButton::clicked, this, [=, this] { kalender(Edit2, MonthCalendar2); });
    auto gekozen = [this](QLineEdit* veld, QCalendarWidget* c) {
        return [this, veld, c](const QDate& d) {
            veld->setText(FormatDate(d, p_.Formaatinstellingen));
            veld->setModified(true);
            c->hide();
            SlaDatumsOp();
        };
    };
    connect(MonthCalendar1, &QCalendarWidget::activated, this, gekozen(Edit1, MonthCalendar1));
    connect(MonthCalendar2, &QCalendarWidget::activated, this, gekozen(Edit2, MonthCalendar2));
    connect(BitBtn1, &QPushButton::clicked, this, &TLidmaatschapForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TLidmaatschapForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { d_.ToonHelp(HelpBestandsnaam(HelpOnderwerp::Lidmaatschap)); });
    connect(BitBtn4, &QPushButton::clicked, this, &TLidmaatschapForm::BitBtn4Click);
    connect(BitBtn7, &QPushButton::clicked, this, [this] {
        wijzigingen_.reset(); // undone
        done(QDialog::Rejected);
    });
    for (TMyListView* lijst : {MyListView1, MyListView2})
        lijst->installEventFilter(this);
    VulSpelers();
}

TLidmaatschapForm::~TLidmaatschapForm() = default;

int TLidmaatschapForm::Speler() const
{
    QTreeWidgetItem* item = MyListView1->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

void TLidmaatschapForm::VulSpelers()
{
    LedenOmgeving o = Omgeving(p_);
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
    for (const Periode& per : LeesPerioden(p_.db, Speler())) {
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
            p_.ui.message(m.soort, p_.Bericht(2, 1, 1, 0, m.bericht));
}

void TLidmaatschapForm::BitBtn1Click()
{
    const int speler = Speler();
    if (speler == 0)
        return;
    PeriodeUitkomst u;
    try {
        u = VoegPeriodeToe(p_.db, speler, p_.Vandaag);
    } catch (const db::DbError& e) {
        p_.ui.message(MessageKind::Error, e.message());
        return;
    }
    if (u == PeriodeUitkomst::Gelukt) {
        gewijzigd_ = true;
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
    if (p_.ui.question(MessageKind::Warning, p_.Bericht(2, 1, 1, 0, 1), Buttons::YesNo) != Answer::Yes)
        return;
    const int rij = MyListView2->indexOfTopLevelItem(item);
    try {
        if (VerwijderPeriode(p_.db, Speler(), item->data(0, Qt::UserRole).toDate()) == PeriodeUitkomst::Gelukt)
            gewijzigd_ = true;
    } catch (const db::DbError& e) {
        p_.ui.message(MessageKind::Error, e.message());
    }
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
    if (!TryStrToDate(Edit1->text(), p_.Formaatinstellingen, per.begin, p_.Vandaag)) {
        p_.ui.message(MessageKind::Error, p_.Bericht(2, 1, 1, 0, 11) + QStringLiteral(" (%1)").arg(p_.Formaatinstellingen.ShortDateFormat));
        Edit1->setFocus();
        return false;
    }
    if (!Edit2->text().trimmed().isEmpty() && !TryStrToDate(Edit2->text(), p_.Formaatinstellingen, per.eind, p_.Vandaag)) {
        p_.ui.message(MessageKind::Error, p_.Bericht(2, 1, 1, 0, 4) + QStringLiteral(" (%1)").arg(p_.Formaatinstellingen.ShortDateFormat));
        Edit2->setFocus();
        return false;
    }
    const std::vector<Periode> perioden = LeesPerioden(p_.db, Speler());
    const auto bestaand = std::find_if(perioden.begin(), perioden.end(), [&](const Periode& x) { return x.begin == oud; });
    if (bestaand != perioden.end() && *bestaand == per)
        return true;
    PeriodeUitkomst u;
    try {
        u = WijzigPeriode(p_.db, Speler(), oud, per);
    } catch (const db::DbError& e) {
        p_.ui.message(MessageKind::Error, e.message());
        ToonPeriode();
        return false;
    }
    if (u != PeriodeUitkomst::Gelukt) {
        Meld(u);
        ToonPeriode();
        return false;
    }
    gewijzigd_ = true;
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
    try {
        if (wijzigingen_)
            wijzigingen_->commit();
    } catch (const db::DbError& e) {
        p_.ui.message(MessageKind::Error, e.message());
        return;
    }
    wijzigingen_.reset();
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
    const bool open = gewijzigd_ || Edit1->isModified() || Edit2->isModified();
    const SluitKeuze k = SluitMetVraag(*this, p_.ui, open, p_.Bericht(2, 1, 1, 0, 12), [this] {
        if ((Edit1->isModified() || Edit2->isModified()) && !SlaDatumsOp())
            return false;
        try {
            if (wijzigingen_)
                wijzigingen_->commit();
        } catch (const db::DbError& e) {
            p_.ui.message(MessageKind::Error, e.message());
            return false;
        }
        wijzigingen_.reset();
        return true;
    });
    if (k == SluitKeuze::ZonderOpslaan)
        wijzigingen_.reset();
}

} // namespace club
