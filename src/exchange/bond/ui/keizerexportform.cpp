// The pairing program's export dialog.
#include "keizerexportform.h"

#include "exchange/bond/keizerexport.h"

#include "app/state/programma.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"

namespace club {

TExportSysteemKeizerForm::TExportSysteemKeizerForm(Programma& p, Diensten& d, QWidget* parent)
    : TKeizerBestandForm(p, d, bondsbestand::KeizerExportDialoog, parent)
{
    const Berichtenblok& b = bondsbestand::KeizerExportDialoog.blok;
    LeesObjectTekst(p_, b.hmnu, b.mnu, b.smnu, b.prog, this);
    PlatteTekst(this);
}

bool TExportSysteemKeizerForm::Exporteer()
{
    using namespace bondsbestand;
    BondsOmgeving o = BondsVan(p_);
    const int groep = Competitie()->Groep().value_or(0);
    std::optional<KeizerDocument> doc;
    {
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.teksten.LeesStatusBarTekst(p_.sel.HuidigeTaal, 1, KeizerExportMenu, KeizerExportSub, 0, 1));
        doc = LeesKeizerDocument(o, groep);
    }
    if (!doc)
        return false;
    return BiedAan(KeizerBestand(*doc), KeizerBestandsnaam(p_.Competitiegegevens.Gegevens[groep].CompetitieNaam, groep), Bericht(3))
           != Aanbod::NietGeschreven;
}

void TExportSysteemKeizerForm::Uitvoeren()
{
    if (Exporteer())
        accept();
}

} // namespace club
