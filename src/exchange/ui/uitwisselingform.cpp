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
    : QDialog(parent), p_(p), d_(d), soort_(soort), jaar_(p.sel.HuidigJaar)
{
    setObjectName(QString::fromLatin1(soort.naam));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const double schaal = logicalDpiX() / 96.0;
    auto S = [schaal](int px) { return qRound(px * schaal); };

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(S(15), S(10), S(15), S(12));
    v->setSpacing(S(10));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* paneel = new QHBoxLayout(Panel1);
    paneel->setContentsMargins(0, 0, 0, 0);
    BitBtn1 = benoemd::Knop(Panel1, 1, QStyle::SP_DialogSaveButton, QStringLiteral("Sla op en sluit af"), QStringLiteral("Sla op en sluit af"));
    BitBtn2 = benoemd::Knop(Panel1, 2, QStyle::SP_DialogHelpButton, QString(), QStringLiteral("Help"));
    BitBtn2->setIcon(HelpIcoon());
    BitBtn3 = benoemd::Knop(Panel1, 3, QStyle::SP_DialogCancelButton, QString(), QStringLiteral("Annuleer"));
    paneel->addWidget(BitBtn1);
    paneel->addWidget(BitBtn2);
    paneel->addWidget(BitBtn3);
    paneel->addStretch(1);
    v->addWidget(Panel1);

    GroupBox1 = new QGroupBox(QStringLiteral("Jaar:"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QHBoxLayout(GroupBox1);
    g->setContentsMargins(S(15), S(8), S(15), S(10));
    g->setSpacing(S(4));
    BitBtn4 = benoemd::Knop(GroupBox1, 4, QStyle::SP_ArrowLeft, QString(), QStringLiteral("Vorig jaar (F1)."));
    MyComboBox1 = new TMyComboBox(GroupBox1);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox1->setToolTip(QStringLiteral("Kies het seizoen."));
    MyComboBox1->setMinimumWidth(S(110));
    MyComboBox1->setMaxVisibleItems(20);
    BitBtn5 = benoemd::Knop(GroupBox1, 5, QStyle::SP_ArrowRight, QString(), QStringLiteral("Volgend jaar (F2)."));
    g->addWidget(BitBtn4);
    g->addWidget(MyComboBox1, 1);
    g->addWidget(BitBtn5);
    auto* midden = new QHBoxLayout;
    midden->addStretch(1);
    midden->addWidget(GroupBox1);
    midden->addStretch(1);
    v->addLayout(midden);

    if (soort.importeren) {
        ProgressBar1 = new QProgressBar(this);
        ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
        ProgressBar1->setTextVisible(false);
        ProgressBar1->setValue(0);
        v->addWidget(ProgressBar1);
    }
    v->addStretch(1);

    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Uitvoeren(); });
    HelpBij(BitBtn2, d_, soort.help);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn4, &QPushButton::clicked, this, &TUitwisselingForm::VorigJaar);
    connect(BitBtn5, &QPushButton::clicked, this, &TUitwisselingForm::VolgendJaar);
    connect(MyComboBox1, qOverload<int>(&QComboBox::activated), this, &TUitwisselingForm::KiesItem);

    KiesImportBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), start, filter);
    };
    BiedExportAan = [this](const QString& bestand, const QString& naam) {
        TOpslaanForm f(p_, d_, this);
        f.SourceFile = bestand;
        f.DestinationFile = naam;
        f.exec();
    };

    LeesObjectTekst(p_, soort.blok.hmnu, soort.blok.mnu, soort.blok.smnu, soort.blok.prog, this);
    VulSeizoenen();
    resize(S(350), S(soort.importeren ? 200 : 170));
    setMinimumWidth(S(350));
}

QString TUitwisselingForm::Bericht(int nr) const
{
    return p_.Bericht(soort_.blok.hmnu, soort_.blok.mnu, soort_.blok.smnu, soort_.blok.prog, nr);
}

QString TUitwisselingForm::VoorgesteldeNaam() const { return uitwisseling::BestandsNaam(soort_.soort, jaar_); }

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
        p_.ui.message(soort_.geenSeizoenSoort, Bericht(soort_.geenSeizoen));
        MyComboBox1->setFocus();
        return;
    }
    ZetJaar(jaar_ - 1);
}

void TUitwisselingForm::VolgendJaar()
{
    if (MyComboBox1->findData(jaar_ + 1) < 0) {
        p_.ui.message(soort_.geenSeizoenSoort, Bericht(soort_.geenSeizoen));
        MyComboBox1->setFocus();
        return;
    }
    ZetJaar(jaar_ + 1);
}

void TUitwisselingForm::KiesItem(int index)
{
    bool ok = false;
    const int jaar = MyComboBox1->itemText(index).left(4).toInt(&ok);
    if (!ok)
        return;
    if (jaar < EersteJaar || jaar > LaatsteJaar) {
        p_.ui.message(soort_.buitenBereikSoort, Bericht(soort_.buitenBereik));
        ZetJaar(jaar_);
        return;
    }
    ZetJaar(jaar);
}

void TUitwisselingForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        BitBtn4->click();
        return;
    }
    if (e->key() == Qt::Key_F2) {
        BitBtn5->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TUitwisselingForm::BiedAan(const QByteArray& document)
{
    listkit::ScratchFile kladblad;
    QString fout;
    if (!kladblad.write(document, &fout)) {
        p_.ui.message(MessageKind::Error, fout);
        return false;
    }
    BiedExportAan(kladblad.path(), VoorgesteldeNaam());
    return true;
}

QString TUitwisselingForm::KiesBestand()
{
    QString map = p_.mappen.ExportPath;
    if (map.isEmpty() || !QDir(map).exists())
        map = p_.mappen.DocumentenMap;
    const QString bestand = KiesImportBestand(QDir(map).filePath(VoorgesteldeNaam()),
                                              QStringLiteral("Export files (*.EXP *.exp)"));
    if (bestand.isEmpty())
        return {};
    OnthoudMap(p_, SoortBestand::Export, bestand);
    return bestand;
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
