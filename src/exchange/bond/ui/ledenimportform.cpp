// The federation's member file import.
#include "ledenimportform.h"

#include "bondsbestandenui.h"
#include "exchange/bond/bondsimport.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/lists/opslaanform.h"

#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace club {

namespace {

using namespace bondsbestand;

constexpr Berichtenblok Blok{1, LedenMenu, LedenSub, 0};

void VulRij(QTreeWidgetItem* it, const QString& nummer, const QString& naam, const QString& voorvoegsel,
            const QString& letters, const QString& voornaam, std::optional<int> rating)
{
    const QString cellen[] = {nummer, naam, voorvoegsel, letters, voornaam, rating ? QString::number(*rating) : QString()};
    for (int k = 0; k < 6; ++k)
        it->setText(k, cellen[k]);
    it->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
}

TMyListView* Lijst(QWidget* ouder, int nr)
{
    TMyListView* l = benoemd::VasteLijst(ouder);
    l->setObjectName(QStringLiteral("MyListView%1").arg(nr));
    l->setColumnCount(6);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const int breedte[] = {90, 150, 120, 110, 80, 60};
    const double schaal = ouder->logicalDpiX() / 96.0;
    int som = 0;
    for (int k = 0; k < 6; ++k) {
        l->setColumnWidth(k, qRound(breedte[k] * schaal));
        som += qRound(breedte[k] * schaal);
    }
    l->setMinimumWidth(som + qRound(24 * schaal));
    return l;
}

} // namespace

TImportKNSBLedenForm::TImportKNSBLedenForm(Programma& p, Diensten& d, QWidget* parent) : QDialog(parent), p_(p), d_(d)
{
    setObjectName(QStringLiteral("ImportKNSBLedenForm"));
    const QFont vast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* raster = new QGridLayout(this);
    auto* links = new QVBoxLayout;
    links->addWidget(benoemd::Label(this, 1, QString()));
    MyListBox1 = new TMyListBox(this);
    MyListBox1->setObjectName(QStringLiteral("MyListBox1"));
    MyListBox1->setFont(vast);
    MyListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MyListBox1->setMinimumWidth(qRound(360 * logicalDpiX() / 96.0));
    links->addWidget(MyListBox1, 1);
    raster->addLayout(links, 0, 0, 2, 1);

    auto* midden = new QVBoxLayout;
    midden->addStretch();
    BitBtn5 = benoemd::Knop(this, 5, QStyle::SP_ArrowRight, QStringLiteral(">>"));
    BitBtn6 = benoemd::Knop(this, 6, QStyle::SP_ArrowLeft, QStringLiteral("<<"));
    midden->addWidget(BitBtn5);
    midden->addWidget(BitBtn6);
    midden->addStretch();
    raster->addLayout(midden, 0, 1);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(benoemd::Label(this, 2, QString()));
    MyListView1 = Lijst(this, 1);
    MyListView1->setFont(vast);
    rechts->addWidget(MyListView1, 1);
    raster->addLayout(rechts, 0, 2);

    auto* onder = new QVBoxLayout;
    onder->addWidget(benoemd::Label(this, 3, QString()));
    MyListView2 = Lijst(this, 2);
    MyListView2->setFont(vast);
    onder->addWidget(MyListView2, 1);
    raster->addLayout(onder, 1, 2);

    auto* comps = new QVBoxLayout;
    comps->addWidget(benoemd::Label(this, 4, QString()));
    CheckListBox1 = new TCheckListBox(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    comps->addWidget(CheckListBox1);
    raster->addLayout(comps, 2, 0);

    auto* knoppen = new QHBoxLayout;
    BitBtn4 = benoemd::Knop(this, 4, QStyle::SP_DialogOpenButton, QStringLiteral("Lees bestand in"));
    BitBtn7 = benoemd::Knop(this, 7, QStyle::SP_FileDialogContentsView, QStringLiteral("Lees filter in"));
    BitBtn1 = benoemd::Knop(this, 1, QStyle::SP_DialogSaveButton, QStringLiteral("Sla op en sluit af"));
    BitBtn2 = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    BitBtn3 = benoemd::Knop(this, 3, QStyle::SP_DialogCancelButton, QStringLiteral("Annuleer"));
    for (QPushButton* b : {BitBtn4, BitBtn7})
        knoppen->addWidget(b);
    knoppen->addStretch();
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        knoppen->addWidget(b);
    raster->addLayout(knoppen, 3, 0, 1, 3);
    BitBtn4->setDefault(true);

    connect(BitBtn1, &QPushButton::clicked, this, &TImportKNSBLedenForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TImportKNSBLedenForm::reject);
    connect(BitBtn4, &QPushButton::clicked, this, &TImportKNSBLedenForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TImportKNSBLedenForm::VoegToe);
    connect(BitBtn6, &QPushButton::clicked, this, &TImportKNSBLedenForm::Verwijder);
    connect(BitBtn7, &QPushButton::clicked, this, &TImportKNSBLedenForm::BitBtn7Click);
    connect(MyListBox1, &QListWidget::itemDoubleClicked, this, &TImportKNSBLedenForm::VoegToe);
    connect(MyListView1, &QTreeWidget::itemDoubleClicked, this, &TImportKNSBLedenForm::Verwijder);
    HelpBij(BitBtn2, d_, HelpOnderwerp::BondsLedenImport);

    KiesBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), start, filter);
    };

    const BondsOmgeving o = bondsbestand::BondsVan(p_);
    for (int g = 1; g <= o.AantalGroepen(); ++g)
        CheckListBox1->addCheckItem(QStringLiteral("%1. %2").arg(g).arg(p_.Competitiegegevens.Gegevens[g].CompetitieNaam));
    CheckListBox1->ToonRegels(6);
    LeesObjectTekst(p_, 1, LedenMenu, LedenSub, 0, this);
    PlatteTekst(this);
    ToonNietAangemeld();
    adjustSize();
}

void TImportKNSBLedenForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (getoond_)
        return;
    getoond_ = true;
    // Without the member register here there is nothing to import into.
    if (!p_.AlgemeneGegevens.Ledenregistratie)
        QTimer::singleShot(0, this, [this] {
            Formberichten(p_, Blok).Meld(MessageKind::Error, 9);
            QDialog::reject();
        });
}

QString TImportKNSBLedenForm::Kies()
{
    const QString gekozen = KiesBestand(OpslaanMap(p_, SoortBestand::Export), QStringLiteral("Text files (*.TXT *.CSV *.txt *.csv)"));
    if (!gekozen.isEmpty())
        OnthoudMap(p_, SoortBestand::Export, gekozen);
    return gekozen;
}

bool TImportKNSBLedenForm::LeesBestand(const QString& pad)
{
    const Formberichten bericht(p_, Blok);
    if (bestand_) {
        bericht.Meld(MessageKind::Error, 1);
        return false;
    }
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        p_.ui.message(MessageKind::Error, bericht(14).arg(pad));
        return false;
    }
    BondsOmgeving o = bondsbestand::BondsVan(p_);
    LedenUitkomst u;
    {
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.teksten.LeesStatusBarTekst(p_.sel.HuidigeTaal, 1, LedenMenu, LedenSub, 0, 1));
        u = LeesLedenbestand(pad, Tekst(f.readAll()));
    }
    if (u.fout) {
        p_.ui.message(MessageKind::Error, Foutmelding(o, LedenMenu, LedenSub, *u.fout));
        return false;
    }
    bestand_ = std::move(u.bestand);
    MyListBox1->clear();
    for (const BondsLid& l : bestand_->leden)
        MyListBox1->addItem(l.tekst);
    MyListBox1->SetStartPos(bestand_->zoekBegin + 1);
    BitBtn4->setDefault(false);
    BitBtn5->setDefault(true);
    ToonNietAangemeld();
    if (MyListBox1->count() > 0) {
        MyListBox1->setCurrentRow(0);
        MyListBox1->setFocus();
    }
    return true;
}

bool TImportKNSBLedenForm::LeesFilter(const QString& pad)
{
    const Formberichten bericht(p_, Blok);
    if (!bestand_) {
        bericht.Meld(MessageKind::Error, 8);
        return false;
    }
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        p_.ui.message(MessageKind::Error, bericht(14).arg(pad));
        return false;
    }
    lijst_ = Gefilterd(bestand_->leden, FilterNummers(Tekst(f.readAll())));
    ToonLijst();
    if (lijst_.empty())
        bericht.Meld(MessageKind::Information, 7);
    BitBtn5->setDefault(true);
    return true;
}

void TImportKNSBLedenForm::VoegToe()
{
    if (!bestand_)
        return;
    const Formberichten bericht(p_, Blok);
    for (int i = 0; i < MyListBox1->count(); ++i) {
        if (!MyListBox1->item(i)->isSelected())
            continue;
        const BondsLid& l = bestand_->leden[size_t(i)];
        if (DubbeleNaam(lijst_, l)) {
            QString naam = l.Voornaam.trimmed() + QLatin1Char(' ') + l.Voorvoegsel.trimmed() + QLatin1Char(' ') + l.Naam.trimmed();
            naam = naam.simplified();
            if (p_.ui.question(MessageKind::Warning, naam + QStringLiteral(", ") + bericht(5), Buttons::YesNo) != Answer::Yes)
                continue;
        }
        lijst_.push_back(l);
    }
    ToonLijst();
    KiesRij(MyListView1, MyListView1->topLevelItemCount() - 1);
    MyListBox1->setFocus();
    MyListBox1->StartSearch();
}

void TImportKNSBLedenForm::Verwijder()
{
    const std::vector<int> weg = GekozenPosities(MyListView1);
    for (auto i = weg.rbegin(); i != weg.rend(); ++i)
        lijst_.erase(lijst_.begin() + *i);
    ToonLijst();
    KiesRij(MyListView1, MyListView1->topLevelItemCount() - 1);
}

void TImportKNSBLedenForm::ToonLijst()
{
    MyListView1->clear();
    for (const BondsLid& l : lijst_)
        VulRij(new QTreeWidgetItem(MyListView1), l.Bondsnummer, l.Naam, l.Voorvoegsel, l.Voorletters, l.Voornaam, l.Rating);
}

void TImportKNSBLedenForm::ToonNietAangemeld()
{
    MyListView2->clear();
    BondsOmgeving o = bondsbestand::BondsVan(p_);
    for (const BondsPersoon& b : NietAangemeld(o, bestand_ ? bestand_->leden : std::vector<BondsLid>{}))
        VulRij(new QTreeWidgetItem(MyListView2), b.Bondsnummer, b.Naam, b.Voorvoegsel, b.Voorletters, b.Voornaam, b.BondsRating);
}

bool TImportKNSBLedenForm::SlaOp()
{
    std::vector<int> competities;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->Checked(i))
            competities.push_back(i + 1);
    BondsOmgeving o = bondsbestand::BondsVan(p_);
    const std::optional<LedenImportUitkomst> u = ImporteerLeden(o, lijst_, competities);
    if (!u)
        return false;
    const Formberichten bericht(p_, Blok);
    if (!u->bekend.empty()) {
        QString namen;
        for (const BondsLid& l : u->bekend)
            namen += QLatin1Char(';') + l.Bondsnummer + QLatin1Char(' ')
                     + (l.Voornaam + QLatin1Char(' ') + l.Voorvoegsel + QLatin1Char(' ') + l.Naam).simplified();
        p_.ui.message(MessageKind::Information, bericht(4) + namen);
    }
    lijst_.clear();
    d_.SorterenIntern();
    bericht.Meld(MessageKind::Information, 6, QString::number(u->toegevoegd));
    return true;
}

void TImportKNSBLedenForm::BitBtn1Click()
{
    if (SlaOp())
        accept();
}

void TImportKNSBLedenForm::BitBtn4Click()
{
    if (bestand_) {
        Formberichten(p_, Blok).Meld(MessageKind::Error, 1);
        return;
    }
    if (const QString pad = Kies(); !pad.isEmpty())
        LeesBestand(pad);
}

void TImportKNSBLedenForm::BitBtn7Click()
{
    if (!bestand_) {
        Formberichten(p_, Blok).Meld(MessageKind::Error, 8);
        return;
    }
    if (const QString pad = Kies(); !pad.isEmpty())
        LeesFilter(pad);
}

void TImportKNSBLedenForm::reject()
{
    // Players put in the import list are not thrown away unasked.
    SluitMetVraag(*this, p_.ui, !lijst_.empty(), Formberichten(p_, Blok)(15), [this] { return SlaOp(); });
}

} // namespace club

#include "moc_ledenimportform.cpp"
