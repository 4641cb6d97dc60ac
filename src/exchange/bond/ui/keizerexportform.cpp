// The pairing program's export dialog.
#include "keizerexportform.h"

#include "bondsbestandenui.h"
#include "exchange/bond/keizerexport.h"

#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/lists/opslaanform.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace club {

namespace {
constexpr Berichtenblok KeizerBlok{1, bondsbestand::KeizerExportMenu, bondsbestand::KeizerExportSub, 0};
} // namespace

TExportSysteemKeizerForm::TExportSysteemKeizerForm(Programma& p, Diensten& d, QWidget* parent)
    : QDialog(parent), p_(p), d_(d)
{
    using namespace bondsbestand;
    setObjectName(QStringLiteral("ExportSysteemKeizerForm"));
    auto* v = new QVBoxLayout(this);
    auto* groep = new QGroupBox(this);
    groep->setObjectName(QStringLiteral("GroupBox1"));
    auto* rij = new QHBoxLayout(groep);
    BitBtn4 = benoemd::Knop(this, 4, QStyle::SP_ArrowLeft);
    MyComboBox1 = new TCompetitieKeuze(groep);
    MyComboBox1->setObjectName(QStringLiteral("MyComboBox1"));
    MyComboBox1->setMinimumWidth(qRound(220 * logicalDpiX() / 96.0));
    BitBtn5 = benoemd::Knop(this, 5, QStyle::SP_ArrowRight);
    rij->addWidget(BitBtn4);
    rij->addWidget(MyComboBox1, 1);
    rij->addWidget(BitBtn5);
    v->addWidget(groep);
    auto* knoppen = new QHBoxLayout;
    BitBtn1 = benoemd::Knop(this, 1, QStyle::SP_DialogSaveButton, QStringLiteral("Exporteer"));
    BitBtn2 = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    BitBtn3 = benoemd::Knop(this, 3, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    knoppen->addStretch();
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        knoppen->addWidget(b);
    v->addLayout(knoppen);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TExportSysteemKeizerForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TExportSysteemKeizerForm::reject);
    const int aantal = BondsVan(p_).AantalGroepen();
    const auto stap = [this, aantal](int richting) {
        const int g = qBound(1, MyComboBox1->Groep().value_or(1) + richting, qMax(1, aantal));
        MyComboBox1->Kies(g);
    };
    connect(BitBtn4, &QPushButton::clicked, this, [stap] { stap(-1); });
    connect(BitBtn5, &QPushButton::clicked, this, [stap] { stap(1); });
    HelpBij(BitBtn2, d_, HelpOnderwerp::SysteemKeizerExport);
    Overdragen = [this](const QString& bron, const QString& doel) {
        TOpslaanForm f(p_, d_, this);
        f.SourceFile = bron;
        f.DestinationFile = doel;
        f.exec();
        return f.Verstuurd;
    };
    LeesObjectTekst(p_, 1, KeizerExportMenu, KeizerExportSub, 0, this);
    PlatteTekst(this);
    MyComboBox1->Vul(p_.Competitiegegevens, aantal, qBound(1, p_.sel.HuidigeGroep, qMax(1, aantal)));
}

bool TExportSysteemKeizerForm::Exporteer()
{
    using namespace bondsbestand;
    BondsOmgeving o = BondsVan(p_);
    const int groep = MyComboBox1->Groep().value_or(0);
    std::optional<KeizerDocument> doc;
    {
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.teksten.LeesStatusBarTekst(p_.sel.HuidigeTaal, 1, KeizerExportMenu, KeizerExportSub, 0, 1));
        doc = LeesKeizerDocument(o, groep);
    }
    if (!doc)
        return false;
    QTemporaryDir map;
    const QString bron = QDir(map.path()).filePath(QStringLiteral("Asclijst"));
    QFile f(bron);
    if (!f.open(QIODevice::WriteOnly) || f.write(KeizerBestand(*doc)) < 0) {
        p_.ui.message(MessageKind::Error, Formberichten(p_, KeizerBlok)(3).arg(f.errorString()));
        return false;
    }
    f.close();
    Overdragen(bron, KeizerBestandsnaam(p_.Competitiegegevens.Gegevens[groep].CompetitieNaam, groep));
    return true;
}

void TExportSysteemKeizerForm::BitBtn1Click()
{
    if (Exporteer())
        accept();
}

} // namespace club

#include "moc_keizerexportform.cpp"
