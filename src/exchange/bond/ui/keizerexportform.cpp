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
    LeesObjectTekst(p_, bondsbestand::KeizerExportDialoog.plaats, this);
    PlatteTekst(this);
}

bool TExportSysteemKeizerForm::Exporteer()
{
    using namespace bondsbestand;
    BondsOmgeving o = BondsVan(p_);
    // Without a choice 0 is passed on, and `LeesKeizerDocument` has to give a document before
    // `groep` is used as an index below.
    const int groep = Competitie()->Groep().value_or(0);
    std::optional<KeizerDocument> doc;
    {
        // The inner block ends the busy cursor before a message or the save-and-send dialog needs
        // the user.
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.Statustekst(tekst::ExportSysteemKeizer::Maken));
        doc = LeesKeizerDocument(o, groep);
    }
    if (!doc)
        return false;
    // Only `NietGeschreven` counts as a failure; every other outcome of the offer lets `Uitvoeren`
    // close the dialog.
    return BiedAan(KeizerBestand(*doc), KeizerBestandsnaam(p_.Competitiegegevens.Gegevens[groep].CompetitieNaam, groep), p_.Bericht(tekst::ExportSysteemKeizer::NietGeschreven))
           != Aanbod::NietGeschreven;
}

void TExportSysteemKeizerForm::Uitvoeren()
{
    // After a failure the dialog stays open, so another competition can be chosen.
    if (Exporteer())
        accept();
}

} // namespace club
