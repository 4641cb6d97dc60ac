// The address labels of a list.
#include "labelsform.h"

#include "ledenui.h"
#include "app/listkit/filenames.h"
#include "app/listkit/jpgpages.h"
#include "app/lists/bestandversturen.h"
#include "app/ui/kit/dialooghulp.h"
#include "app/ui/lists/lijstuitvoer.h"

#include <QFileDialog>

namespace club {

// The labels are laid out once, here, from the rows given; the preview, the print and the pictures
// all use that same printer_. The default steps capture this, so they work on this very object and
// end with it.
TLabelPrintForm::TLabelPrintForm(Programma& p, QWidget* eigenaar, leden::EtiketSoort Tag,
                                 const std::vector<leden::GekozenRij>& rijen)
    : p_(p), eigenaar_(eigenaar), printer_(leden::KiesEtiketten(LedenVan(p), Tag, rijen), p.AlgemeneGegevens)
{
    Voorbeeld = [this](const leden::EtiketPrinter& e) { ToonAfdrukVoorbeeld(p_, eigenaar_, e.document()); };
    Afdrukken = [this](const leden::EtiketPrinter& e) { return DrukAfMetDialoog(p_, e.document(), eigenaar_); };
    KiesBestand = [this](const QString& start, const QString& filter) {
        return QFileDialog::getSaveFileName(eigenaar_, QString(), start, filter);
    };
}

// With the preview on, the result is true whatever the user does in it; without it, the result is
// that of Afdrukken.
bool TLabelPrintForm::Toon()
{
    if (p_.AlgemeneGegevens.Printvoorbeeld) {
        Voorbeeld(printer_);
        return true;
    }
    return Afdrukken(printer_);
}

bool TLabelPrintForm::SlaOpAlsJPG()
{
    namespace t = tekst::OpslaanVersturen;
    const Formberichten bericht(p_);
    // The number of sheets is needed before the question, because the proposed file name depends
    // on it.
    const int paginas = printer_.pageCount();
    const QString gekozen =
        KiesBestand(LijstMap(p_.mappen) + listkit::proposedJpgName(QStringLiteral("Labels"), paginas),
                    bericht(t::FilterJPG) + QStringLiteral(";;") + bericht(t::FilterAlles));
    if (gekozen.isEmpty())
        return false;
    // The folder is taken over before the pictures are written, so it stays chosen even when
    // saving them fails. Without a settings object it lasts for this run only, also when BewaarMap
    // is set.
    if (const std::optional<QString> map = listkit::changedFilePath(gekozen, p_.mappen.FilePath)) {
        p_.mappen.FilePath = *map;
        if (BewaarMap && p_.instellingen)
            p_.instellingen->setValue(SettingsFile::FilePath, *map);
    }
    return SlaJpgPaginasOp(p_, printer_.document(), gekozen);
}

} // namespace club
