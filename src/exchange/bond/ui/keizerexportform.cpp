// The pairing program's export dialog.
#include "keizerexportform.h"

#include "bondsbestandenui.h"
#include "exchange/bond/keizerexport.h"

#include "app/state/programma.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"

#include <QPushButton>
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
    MyComboBox1 = CompetitieRij(*this, p_, v, BitBtn4, BitBtn5);
    Knoppenrij(*this, v, BitBtn1, QStringLiteral("Exporteer"), BitBtn2, BitBtn3, QStringLiteral("Sluit af"));
    connect(BitBtn1, &QPushButton::clicked, this, &TExportSysteemKeizerForm::BitBtn1Click);
    HelpBij(BitBtn2, d_, HelpOnderwerp::SysteemKeizerExport);
    Overdragen = OpslaanEnVersturen(p_, d_, this);
    LeesObjectTekst(p_, 1, KeizerExportMenu, KeizerExportSub, 0, this);
    PlatteTekst(this);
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
    BiedAan(p_, KeizerBestand(*doc), KeizerBestandsnaam(p_.Competitiegegevens.Gegevens[groep].CompetitieNaam, groep), Overdragen,
            Formberichten(p_, KeizerBlok)(3));
    return true;
}

void TExportSysteemKeizerForm::BitBtn1Click()
{
    if (Exporteer())
        accept();
}

} // namespace club

#include "moc_keizerexportform.cpp"
