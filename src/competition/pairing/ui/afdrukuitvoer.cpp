/*
 * Brings a finished print to the preview, the printer, a PDF file or JPG pages. The free functions
 * at the end build the print through afdrukbron and pass it to a short-lived AfdrukUitvoer. Its
 * three replaceable functions do the parts that need the user, and Toon chooses between preview
 * and printer by the general setting.
 */
#include "afdrukuitvoer.h"

#include "app/state/programma.h"
#include "app/listkit/filenames.h"
#include "app/listkit/jpgpages.h"
#include "app/listkit/printengine.h"
#include "platform/settingsfile.h"
#include "app/lists/bestandversturen.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "competition/pairing/ui/afdrukbron.h"
#include "competition/pairing/verboden.h"
#include "tekst/pairingprint.h"

#include <QFileDialog>

namespace club {

namespace af = pairing::afdruk;

// The default functions capture `this`, so a copied or moved object would still call into the
// first one; keep it in place.
AfdrukUitvoer::AfdrukUitvoer(Programma& p, QWidget* eigenaar) : p_(p), eigenaar_(eigenaar),
      opslaan_(p)
{
    KiesBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getSaveFileName(eigenaar_, QString(), start, filter);
    };
    Afdrukken = [this](const af::Afdruk& a) { return DrukAfMetDialoog(p_, a, eigenaar_); };
    // The PDF action holds the print by reference, which works because the preview is modal: the
    // print must live until Voorbeeld returns.
    Voorbeeld = [this](const af::Afdruk& a) {
        ToonAfdrukVoorbeeld(p_, eigenaar_, a, {{VoorbeeldOpslag::PDF, [this, &a] { SlaOpAlsPDF(a); }}},
                            a.title);
    };
}

// True after a preview only means it was shown, whether or not the user printed or saved from it.
// On the direct route the result is that of Afdrukken, so cancelling gives false.
bool AfdrukUitvoer::Toon(const af::Afdruk& afdruk)
{
    if (afdruk.pageCount() == 0) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::IndelingAfdruk::NietsAfTeDrukken));
        return false;
    }
    if (p_.AlgemeneGegevens.Printvoorbeeld) {
        Voorbeeld(afdruk);
        return true;
    }
    return Afdrukken(afdruk);
}

bool AfdrukUitvoer::SlaOpAlsPDF(const af::Afdruk& afdruk)
{
    const QString gekozen = KiesBestand(LijstMap(p_.mappen) + listkit::fileNameWord(afdruk.title) + QStringLiteral(".pdf"),
                                        opslaan_(uitvoertekst::FilterPDF) + QStringLiteral(";;") + opslaan_(uitvoertekst::FilterAlles));
    // An empty name means cancelled; the && then skips the writing and the result is false.
    return !gekozen.isEmpty() && SlaPdfOp(p_, afdruk, gekozen);
}

bool AfdrukUitvoer::SlaOpAlsJPG(const af::Afdruk& afdruk, const QString& basisnaam)
{
    if (afdruk.pageCount() == 0) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::IndelingAfdruk::NietsAfTeDrukken));
        return false;
    }
    // The page count goes into the proposed file name, so it is taken before the user is asked.
    const int paginas = afdruk.pageCount();
    const QString gekozen = KiesBestand(LijstMap(p_.mappen) + listkit::proposedJpgName(basisnaam, paginas),
                                        opslaan_(uitvoertekst::FilterJPG) + QStringLiteral(";;") + opslaan_(uitvoertekst::FilterAlles));
    if (gekozen.isEmpty())
        return false;
    // A changed folder is remembered before the pages are written, so it stays remembered even if
    // writing fails. Without a settings file it lasts only in p_.mappen.
    if (const std::optional<QString> map = listkit::changedFilePath(gekozen, p_.mappen.FilePath)) {
        p_.mappen.FilePath = *map;
        if (p_.instellingen)
            p_.instellingen->setValue(SettingsFile::FilePath, *map);
    }
    return SlaJpgPaginasOp(p_, afdruk, gekozen);
}

bool ToonIndelingAfdruk(Programma& p, QWidget* eigenaar, std::vector<af::Ronde> rondes, QDate datum)
{
    AfdrukUitvoer uit(p, eigenaar);
    // The print is a temporary that lives to the end of this statement, long enough for the modal
    // preview inside Toon.
    return uit.Toon(af::IndelingAfdruk(af::IndelingInvoer(p, std::move(rondes), datum)));
}

bool SlaIndelingOpAlsJPG(Programma& p, QWidget* eigenaar, std::vector<af::Ronde> rondes, QDate datum,
                         const QString& basisnaam)
{
    AfdrukUitvoer uit(p, eigenaar);
    return uit.SlaOpAlsJPG(af::IndelingAfdruk(af::IndelingInvoer(p, std::move(rondes), datum)), basisnaam);
}

bool ToonIndelingKaarten(Programma& p, QWidget* eigenaar, af::Ronde ronde)
{
    // Must be tested before `ronde` is moved from; the match forms then take over the whole round
    // and its result is returned.
    if (IsTeamCompetitie(ronde.groep))
        return ToonWedstrijdformulieren(p, eigenaar, std::move(ronde));
    AfdrukUitvoer uit(p, eigenaar);
    return uit.Toon(af::KaartenAfdruk(af::KaartenInvoerVan(p, std::move(ronde))));
}

// Does not check for a team competition itself; ToonIndelingKaarten makes that choice, and a
// direct caller has to make it too.
bool ToonWedstrijdformulieren(Programma& p, QWidget* eigenaar, af::Ronde ronde)
{
    AfdrukUitvoer uit(p, eigenaar);
    return uit.Toon(af::FormulierenAfdruk(af::FormulierenInvoerVan(p, std::move(ronde))));
}

} // namespace club
