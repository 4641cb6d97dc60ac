#include "competitiedialogen.h"

#include "exchange/members/ui/koppelledenform.h"

#include "app/state/dialoogpoort.h"
#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "federation/poorten.h"
#include "seasons/seizoen.h"
#include "seasons/ui/seizoenui.h"

namespace club {

std::optional<CompetitieDocumentOmgeving> DocumentOmgevingVan(Programma& p, int jaar, DocumentSeizoen& eigen)
{
    Omgeving kern = Omgeving::Van(p);
    if (jaar == p.sel.HuidigJaar)
        return CompetitieDocumentOmgeving{kern, p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens,
                                          p.ClubTeamGegevens};
    kern.sel.HuidigJaar = jaar;
    if (!LaadDocumentSeizoen(kern, eigen))
        return std::nullopt;
    return CompetitieDocumentOmgeving{kern, p.AlgemeneGegevens, eigen.jaar, eigen.competities, eigen.poules, eigen.clubteams};
}

namespace {

// After an import into the current season the program reads its records again; the competitions the
// import marked are recalculated there (another season's are when it is next loaded).
void NaImport(Programma& p, Diensten& d, int jaar)
{
    if (jaar != p.sel.HuidigJaar)
        return;
    InitJaarGegevens(SeizoenVan(p), p.sel, d);
    d.SorterenIntern();
}

} // namespace

std::optional<CompetitieDocumentOmgeving> TCompetitieDocumentForm::GekozenSeizoen(DocumentSeizoen& eigen)
{
    std::optional<CompetitieDocumentOmgeving> o = DocumentOmgevingVan(p_, Jaar(), eigen);
    if (!o)
        p_.ui.message(seizoen_->geenSeizoenSoort, p_.Bericht(seizoen_->geenSeizoen));
    return o;
}

void TCompetitieDocumentForm::Exporteer(Maak maak)
{
    DocumentSeizoen eigen;
    const std::optional<CompetitieDocumentOmgeving> o = GekozenSeizoen(eigen);
    if (!o)
        return;
    const std::optional<QByteArray> bestand = maak(*o, {});
    if (bestand && BiedAan(*bestand))
        accept();
}

void TCompetitieDocumentForm::Importeer(Lees lees, bool federatie)
{
    const QString bestand = KiesBestand();
    if (bestand.isEmpty())
        return;
    DocumentSeizoen eigen;
    std::optional<CompetitieDocumentOmgeving> o = GekozenSeizoen(eigen);
    if (!o)
        return;
    const ImportUitkomst u = lees(*o, bestand);
    if (!u.geslaagd)
        return; // the user has been told why; nothing changed
    // The members the file brought along: the provisional members linked, the questions about the new ones.
    if (u.leden)
        VerwerkVoorlopigeLeden(p_, d_, Jaar(), *u.leden, this);
    NaImport(p_, d_, Jaar());
    // The federation players and the federation teams are ranked again on what was imported (the players
    // also on the members a member document at the file's head brought): the current season through the
    // ranking dialogs, another one on the records the import brought up to date.
    const bool spelers = federatie || (u.leden && u.leden->bondsspelers);
    if (spelers && Jaar() == p_.sel.HuidigJaar) {
        if (Heeft(d_, bond::ExterneSpelersSorteren))
            Open(d_, bond::ExterneSpelersSorteren, this, GeenArgument{});
        if (federatie && Heeft(d_, bond::TeamsSorteren))
            Open(d_, bond::TeamsSorteren, this, GeenArgument{});
    } else if (spelers) {
        HerberekenBonds(*o);
    }
    accept();
}

TExportInternForm::TExportInternForm(Programma& p, Diensten& d, QWidget* parent)
    : TCompetitieDocumentForm(p, d, uitwisselingsdialogen::ExportIntern, parent)
{
}

void TExportInternForm::Uitvoeren() { Exporteer(MaakInternBestand); }

TExportExternForm::TExportExternForm(Programma& p, Diensten& d, QWidget* parent)
    : TCompetitieDocumentForm(p, d, uitwisselingsdialogen::ExportExtern, parent)
{
}

void TExportExternForm::Uitvoeren() { Exporteer(MaakExternBestand); }

TImportInternForm::TImportInternForm(Programma& p, Diensten& d, QWidget* parent)
    : TCompetitieDocumentForm(p, d, uitwisselingsdialogen::ImportIntern, parent)
{
}

void TImportInternForm::Uitvoeren() { Importeer(ImporteerIntern, false); }

TImportExternForm::TImportExternForm(Programma& p, Diensten& d, QWidget* parent)
    : TCompetitieDocumentForm(p, d, uitwisselingsdialogen::ImportExtern, parent)
{
}

void TImportExternForm::Uitvoeren() { Importeer(ImporteerExtern, true); }

} // namespace club

#include "moc_competitiedialogen.cpp"
