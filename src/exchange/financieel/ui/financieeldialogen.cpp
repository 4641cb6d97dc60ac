/*
 * Both dialogs turn the chosen season into an exchange environment through FinancieleOmgevingVan
 * and stop with a message when that season cannot be loaded. Export then builds the file in memory
 * and offers it to the user. Import reads a chosen file and, once that has succeeded, does the
 * follow-up work on members, competitions and the booking menu. Either dialog closes only when its
 * whole path succeeded.
 */
#include "financieeldialogen.h"

#include "exchange/members/ui/koppelledenform.h"

#include "app/state/diensten.h"
#include "app/state/programma.h"

namespace club {

std::optional<FinancieleUitwisselingOmgeving> FinancieleOmgevingVan(Programma& p, int jaar, TJaargeg& eigen)
{
    Omgeving kern = Omgeving::Van(p);
    if (jaar == p.sel.HuidigJaar)
        return FinancieleUitwisselingOmgeving{kern, p.AlgemeneGegevens, p.Jaargegevens};
    // Set before the load, which is passed no year of its own and has to find it in `kern`.
    kern.sel.HuidigJaar = jaar;
    if (!LaadFinancieelSeizoen(kern, eigen))
        return std::nullopt;
    return FinancieleUitwisselingOmgeving{kern, p.AlgemeneGegevens, eigen};
}

TExportFinancieelForm::TExportFinancieelForm(Programma& p, Diensten& d, QWidget* parent)
    : TUitwisselingForm(p, d, uitwisselingsdialogen::ExportFinancieel, parent)
{
}

void TExportFinancieelForm::Uitvoeren()
{
    // Declared here, ahead of the environment, so that a season loaded into it lives as long as
    // the environment built on it.
    TJaargeg eigen;
    const std::optional<FinancieleUitwisselingOmgeving> o = FinancieleOmgevingVan(p_, Jaar(), eigen);
    if (!o) {
        p_.ui.message(seizoen_->geenSeizoenSoort, p_.Bericht(seizoen_->geenSeizoen));
        return;
    }
    std::optional<QByteArray> bestand;
    {
        // The busy cursor ends with this block, before the file is offered to the user.
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.Statustekst(tekst::ExportFinancieel::Exporteren));
        bestand = MaakFinancieelBestand(*o);
    }
    if (bestand && BiedAan(*bestand))
        accept();
}

TImportFinancieelForm::TImportFinancieelForm(Programma& p, Diensten& d, QWidget* parent)
    : TUitwisselingForm(p, d, uitwisselingsdialogen::ImportFinancieel, parent)
{
}

void TImportFinancieelForm::Uitvoeren()
{
    const QString bestand = KiesBestand();
    // With no file chosen or an import that failed the dialog stays open, so another file can be
    // tried.
    if (!bestand.isEmpty() && Importeer(bestand))
        accept();
}

bool TImportFinancieelForm::Importeer(const QString& bestand)
{
    TJaargeg eigen;
    std::optional<FinancieleUitwisselingOmgeving> o = FinancieleOmgevingVan(p_, Jaar(), eigen);
    if (!o) {
        p_.ui.message(seizoen_->geenSeizoenSoort, p_.Bericht(seizoen_->geenSeizoen));
        return false;
    }
    bool gelukt = false;
    uitwisseling::LedenImportUitkomst leden;
    {
        BusyCursor bezig(p_.ui, BusyCursor::ClearsStatus);
        p_.ui.status(p_.Statustekst(tekst::ImportFinancieel::Importeren));
        gelukt = ImporteerFinancieel(*o, bestand, &leden);
    }
    if (!gelukt)
        return false;
    // The members the file brought along: the provisional members linked, the questions about the new ones.
    if (!p_.AlgemeneGegevens.Ledenregistratie)
        VerwerkVoorlopigeLeden(p_, d_, Jaar(), leden, this);
    // The imported members marked the season's competitions in the import's transaction: those of the
    // current season are recalculated at once, its record taking the marks as stored; the booking menu
    // follows the imported day books.
    if (Jaar() == p_.sel.HuidigJaar && !p_.AlgemeneGegevens.Ledenregistratie)
        HerberekenNaLedenImport(p_, d_, leden, this);
    // Runs after every successful import, whatever the season or the member registration setting,
    // unlike the two steps above.
    d_.VulBoekingsItems();
    return true;
}

} // namespace club

#include "moc_financieeldialogen.cpp"
