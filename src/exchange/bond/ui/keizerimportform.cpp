// The pairing program's import dialog.
#include "keizerimportform.h"

#include "exchange/bond/keizerimport.h"

#include "app/lists/bestandversturen.h"
#include "app/state/diensten.h"
#include "app/state/importbestand.h"
#include "app/state/omgeving.h"
#include "app/state/programma.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"


namespace club {

TImportSysteemKeizerForm::TImportSysteemKeizerForm(Programma& p, Diensten& d, QWidget* parent)
    : TKeizerBestandForm(p, d, bondsbestand::KeizerImportDialoog, parent)
{
    LeesObjectTekst(p_, bondsbestand::KeizerImportDialoog.plaats, this);
    PlatteTekst(this);
}

bool TImportSysteemKeizerForm::Importeer(const QString& pad)
{
    using namespace bondsbestand;
    // The file is read in full before the import starts, so an unreadable one ends here without
    // touching the competition.
    const std::optional<QByteArray> inhoud = LeesImportBestand(Omgeving::Van(p_), pad, tekst::ImportSysteemKeizer::BestandOnleesbaar);
    if (!inhoud)
        return false;
    BondsOmgeving o = BondsVan(p_);
    std::optional<KeizerImportUitkomst> u;
    {
        // The busy cursor covers the import alone and is gone before the closing message appears.
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.Statustekst(tekst::ImportSysteemKeizer::Inlezen));
        u = ImporteerKeizer(o, Competitie()->Groep().value_or(0), *inhoud);
    }
    // No outcome means nothing to report: the sorting and the count below are for a completed
    // import only.
    if (!u)
        return false;
    // Done after the import has succeeded and before the user is told, so the program's order
    // takes in the new players by the time the message shows.
    d_.SorterenIntern();
    p_.ui.message(MessageKind::Information, p_.Bericht(tekst::ImportSysteemKeizer::AantalIngelezen) + QLatin1Char(' ') + QString::number(u->spelers));
    return true;
}

void TImportSysteemKeizerForm::Uitvoeren()
{
    // An empty path means no file was chosen; the dialog then stays open, as it does after a
    // failed import.
    const QString pad = KiesBestand(SoortBestand::Keizer, QString(), OpslaanFilter(Omgeving::Van(p_), SoortBestand::Keizer));
    if (!pad.isEmpty() && Importeer(pad))
        accept();
}

} // namespace club
