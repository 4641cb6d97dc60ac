// The pairing program's import dialog.
#include "keizerimportform.h"

#include "bondsbestandenui.h"
#include "exchange/bond/keizerimport.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/ui/kit/benoemd.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/lists/opslaanform.h"

#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace club {

namespace {
constexpr Berichtenblok KeizerImportBlok{1, bondsbestand::KeizerImportMenu, bondsbestand::KeizerImportSub, 0};
} // namespace

TImportSysteemKeizerForm::TImportSysteemKeizerForm(Programma& p, Diensten& d, QWidget* parent)
    : QDialog(parent), p_(p), d_(d)
{
    using namespace bondsbestand;
    setObjectName(QStringLiteral("ImportSysteemKeizerForm"));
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
    BitBtn1 = benoemd::Knop(this, 1, QStyle::SP_DialogOpenButton, QStringLiteral("Importeer"));
    BitBtn2 = benoemd::Knop(this, 2, QStyle::SP_DialogHelpButton, QStringLiteral("Help"));
    BitBtn3 = benoemd::Knop(this, 3, QStyle::SP_DialogCloseButton, QStringLiteral("Sluit af"));
    knoppen->addStretch();
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        knoppen->addWidget(b);
    v->addLayout(knoppen);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TImportSysteemKeizerForm::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TImportSysteemKeizerForm::reject);
    const int aantal = BondsVan(p_).AantalGroepen();
    const auto stap = [this, aantal](int richting) {
        MyComboBox1->Kies(qBound(1, MyComboBox1->Groep().value_or(1) + richting, qMax(1, aantal)));
    };
    connect(BitBtn4, &QPushButton::clicked, this, [stap] { stap(-1); });
    connect(BitBtn5, &QPushButton::clicked, this, [stap] { stap(1); });
    HelpBij(BitBtn2, d_, HelpOnderwerp::SysteemKeizerImport);
    KiesBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), start, filter);
    };
    LeesObjectTekst(p_, 1, KeizerImportMenu, KeizerImportSub, 0, this);
    PlatteTekst(this);
    MyComboBox1->Vul(p_.Competitiegegevens, aantal, qBound(1, p_.sel.HuidigeGroep, qMax(1, aantal)));
}

bool TImportSysteemKeizerForm::Importeer(const QString& pad)
{
    using namespace bondsbestand;
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        p_.ui.message(MessageKind::Error, Formberichten(p_, KeizerImportBlok)(7).arg(pad));
        return false;
    }
    BondsOmgeving o = BondsVan(p_);
    std::optional<KeizerImportUitkomst> u;
    {
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.teksten.LeesStatusBarTekst(p_.sel.HuidigeTaal, 1, KeizerImportMenu, KeizerImportSub, 0, 1));
        u = ImporteerKeizer(o, MyComboBox1->Groep().value_or(0), f.readAll());
    }
    if (!u)
        return false;
    d_.SorterenIntern();
    Formberichten(p_, KeizerImportBlok).Meld(MessageKind::Information, 6, QString::number(u->spelers));
    return true;
}

void TImportSysteemKeizerForm::BitBtn1Click()
{
    const QString pad = KiesBestand(OpslaanMap(p_, SoortBestand::Keizer), QStringLiteral("Import files (*.KZR *.kzr)"));
    if (pad.isEmpty())
        return;
    OnthoudMap(p_, SoortBestand::Keizer, pad);
    if (Importeer(pad))
        accept();
}

} // namespace club

#include "moc_keizerimportform.cpp"
