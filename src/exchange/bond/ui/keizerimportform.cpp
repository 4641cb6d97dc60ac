// The pairing program's import dialog.
#include "keizerimportform.h"

#include "bondsbestandenui.h"
#include "exchange/bond/keizerimport.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/lists/opslaanform.h"

#include <QFile>
#include <QFileDialog>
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
    MyComboBox1 = CompetitieRij(*this, p_, v, BitBtn4, BitBtn5);
    Knoppenrij(*this, v, BitBtn1, QStringLiteral("Importeer"), BitBtn2, BitBtn3, QStringLiteral("Sluit af"));
    connect(BitBtn1, &QPushButton::clicked, this, &TImportSysteemKeizerForm::BitBtn1Click);
    HelpBij(BitBtn2, d_, HelpOnderwerp::SysteemKeizerImport);
    KiesBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getOpenFileName(this, QString(), start, filter);
    };
    LeesObjectTekst(p_, 1, KeizerImportMenu, KeizerImportSub, 0, this);
    PlatteTekst(this);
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
