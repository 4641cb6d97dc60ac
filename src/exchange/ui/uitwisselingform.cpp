// The frame of the export and import dialogs.
#include "uitwisselingform.h"

#include "app/listkit/filenames.h"
#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/helpicoon.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/opslaanform.h"
#include "platform/utils.h"
#include "seasons/seizoenbeheer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace club {

namespace {
constexpr int EersteJaar = 1980, LaatsteJaar = 2100;
}

TUitwisselingForm::TUitwisselingForm(Programma& p, Diensten& d, const UitwisselingsDialoog& soort, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), seizoen_(&soort), blok_(soort.blok), jaar_(p.sel.HuidigJaar)
{
    Bouw(soort.naam, soort.help);
    MyComboBox1 = new TMyComboBox(this);
    MyComboBox1->setToolTip(QStringLiteral("Kies het seizoen."));
    Keuzerij(MyComboBox1);
    BitBtn4->setToolTip(QStringLiteral("Vorig jaar (F1)."));
    BitBtn5->setToolTip(QStringLiteral("Volgend jaar (F2)."));
    GroupBox1->setTitle(QStringLiteral("Jaar:"));
    connect(BitBtn4, &QPushButton::clicked, this, &TUitwisselingForm::VorigJaar);
    connect(BitBtn5, &QPushButton::clicked, this, &TUitwisselingForm::VolgendJaar);
    connect(MyComboBox1, qOverload<int>(&QComboBox::activated), this, &TUitwisselingForm::KiesItem);
    if (soort.importeren) {
        ProgressBar1 = new QProgressBar(this);
        ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
        ProgressBar1->setTextVisible(false);
        ProgressBar1->setValue(0);
        inhoud_->addWidget(ProgressBar1);
    }
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    LeesObjectTekst(p_, blok_.hmnu, blok_.mnu, blok_.smnu, blok_.prog, this);
    VulSeizoenen();
    const double schaal = logicalDpiX() / 96.0;
    resize(qRound(350 * schaal), qRound((soort.importeren ? 200 : 170) * schaal));
    setMinimumWidth(qRound(350 * schaal));
}

TUitwisselingForm::TUitwisselingForm(Programma& p, Diensten& d, const Bestandsdialoog& soort, QWidget* parent)
    : QDialog(parent), p_(p), d_(d), blok_(soort.blok), jaar_(p.sel.HuidigJaar)
{
    Bouw(soort.naam, soort.help);
    // The dialog's own controls take the room the window gives.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(inhoud_, 1);
}

void TUitwisselingForm::Bouw(const char* naam, HelpOnderwerp help)
{
    setObjectName(QString::fromLatin1(naam));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(15), S(10), S(15), S(12));
    v->setSpacing(S(10));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    knoppen_ = new QHBoxLayout(Panel1);
    knoppen_->setContentsMargins(0, 0, 0, 0);
    BitBtn1 = benoemd::Knop(Panel1, 1, QStyle::SP_DialogSaveButton, QStringLiteral("Sla op en sluit af"), QStringLiteral("Sla op en sluit af"));
    BitBtn2 = benoemd::Knop(Panel1, 2, QStyle::SP_DialogHelpButton, QString(), QStringLiteral("Help"));
    BitBtn2->setIcon(HelpIcoon());
    BitBtn3 = benoemd::Knop(Panel1, 3, QStyle::SP_DialogCancelButton, QString(), QStringLiteral("Annuleer"));
    knoppen_->addWidget(BitBtn1);
    knoppen_->addWidget(BitBtn2);
    knoppen_->addWidget(BitBtn3);
    knoppen_->addStretch(1);
    v->addWidget(Panel1);
    inhoud_ = new QVBoxLayout;
    inhoud_->setSpacing(S(10));
    v->addLayout(inhoud_);

    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Uitvoeren(); });
    HelpBij(BitBtn2, d_, help);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);

    KiesImportBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), start, filter);
    };
    BiedExportAan = [this](const QString& bestand, const QString& naam) {
        TOpslaanForm f(p_, d_, this);
        f.SourceFile = bestand;
        f.DestinationFile = naam;
        f.exec();
        return f.Verstuurd;
    };
}

void TUitwisselingForm::Keuzerij(TMyComboBox* lijst)
{
    const double schaal = logicalDpiX() / 96.0;
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QHBoxLayout(GroupBox1);
    g->setContentsMargins(qRound(15 * schaal), qRound(8 * schaal), qRound(15 * schaal), qRound(10 * schaal));
    g->setSpacing(qRound(4 * schaal));
    BitBtn4 = benoemd::Knop(GroupBox1, 4, QStyle::SP_ArrowLeft);
    lijst->setParent(GroupBox1);
    lijst->setObjectName(QStringLiteral("MyComboBox1"));
    lijst->setMinimumWidth(qRound(110 * schaal));
    lijst->setMaxVisibleItems(20);
    BitBtn5 = benoemd::Knop(GroupBox1, 5, QStyle::SP_ArrowRight);
    g->addWidget(BitBtn4);
    g->addWidget(lijst, 1);
    g->addWidget(BitBtn5);
    auto* midden = new QHBoxLayout;
    midden->addStretch(1);
    midden->addWidget(GroupBox1);
    midden->addStretch(1);
    inhoud_->addLayout(midden);
}

QString TUitwisselingForm::Bericht(int nr) const
{
    return p_.Bericht(blok_.hmnu, blok_.mnu, blok_.smnu, blok_.prog, nr);
}

QString TUitwisselingForm::VoorgesteldeNaam() const
{
    return seizoen_ ? uitwisseling::BestandsNaam(seizoen_->soort, jaar_) : QString();
}

void TUitwisselingForm::VulSeizoenen()
{
    MyComboBox1->clear();
    for (const int jaar : Seizoenen(p_.db))
        MyComboBox1->addItem(SeizoenTekst(jaar, p_.sel.BeginMaand), jaar);
    MyComboBox1->StartSearch();
    MyComboBox1->SetStartPos(1);
    ZetJaar(jaar_);
}

void TUitwisselingForm::ZetJaar(int jaar)
{
    jaar_ = jaar;
    const int i = MyComboBox1->findData(jaar);
    MyComboBox1->setCurrentIndex(i >= 0 ? i : (MyComboBox1->count() > 0 ? 0 : -1));
    if (i < 0 && MyComboBox1->count() > 0)
        jaar_ = MyComboBox1->itemData(0).toInt();
    MyComboBox1->setFocus();
}

void TUitwisselingForm::VorigJaar()
{
    if (MyComboBox1->findData(jaar_ - 1) < 0) {
        p_.ui.message(seizoen_->geenSeizoenSoort, Bericht(seizoen_->geenSeizoen));
        MyComboBox1->setFocus();
        return;
    }
    ZetJaar(jaar_ - 1);
}

void TUitwisselingForm::VolgendJaar()
{
    if (MyComboBox1->findData(jaar_ + 1) < 0) {
        p_.ui.message(seizoen_->geenSeizoenSoort, Bericht(seizoen_->geenSeizoen));
        MyComboBox1->setFocus();
        return;
    }
    ZetJaar(jaar_ + 1);
}

void TUitwisselingForm::KiesItem(int index)
{
    bool ok = false;
    // The season is the item's value: its text starts with the calendar year the season begins in.
    const int jaar = MyComboBox1->itemData(index).toInt(&ok);
    if (!ok)
        return;
    if (jaar < EersteJaar || jaar > LaatsteJaar) {
        p_.ui.message(seizoen_->buitenBereikSoort, Bericht(seizoen_->buitenBereik));
        ZetJaar(jaar_);
        return;
    }
    ZetJaar(jaar);
}

void TUitwisselingForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && BitBtn4) {
        BitBtn4->click();
        return;
    }
    if (e->key() == Qt::Key_F2 && BitBtn5) {
        BitBtn5->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

Aanbod TUitwisselingForm::BiedAan(const QByteArray& document, const QString& naam, const QString& fout)
{
    // The scratch file and its folder go when the save-and-send dialog has closed.
    listkit::ScratchFile kladblad;
    QString reden;
    if (!kladblad.write(document, &reden)) {
        p_.ui.message(MessageKind::Error, fout.isEmpty() ? reden : fout.arg(reden));
        return Aanbod::NietGeschreven;
    }
    return BiedExportAan(kladblad.path(), naam) ? Aanbod::Verstuurd : Aanbod::Aangeboden;
}

bool TUitwisselingForm::BiedAan(const QByteArray& document)
{
    return BiedAan(document, VoorgesteldeNaam()) != Aanbod::NietGeschreven;
}

QString TUitwisselingForm::KiesBestand(SoortBestand soort, const QString& naam, const QString& filter)
{
    const QString map = OpslaanMap(p_, soort);
    const QString bestand = KiesImportBestand(naam.isEmpty() ? map : QDir(map).filePath(naam), filter);
    if (bestand.isEmpty())
        return {};
    OnthoudMap(p_, soort, bestand);
    return bestand;
}

QString TUitwisselingForm::KiesBestand()
{
    return KiesBestand(SoortBestand::Export, VoorgesteldeNaam(), QStringLiteral("Export files (*.EXP *.exp)"));
}

Progress TUitwisselingForm::Voortgang()
{
    return [this](int positie, int maximum) {
        if (!ProgressBar1)
            return;
        ProgressBar1->setRange(0, std::max(1, maximum));
        ProgressBar1->setValue(std::clamp(positie, 0, std::max(1, maximum)));
    };
}

} // namespace club
