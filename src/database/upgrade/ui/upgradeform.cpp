// The upgrade dialog.
#include "upgradeform.h"

#include "app/state/programma.h"
#include "app/ui/kit/importdialogen.h"

namespace club {

namespace {
constexpr int UpgradeProg = 2; // the dialog's texts are (1,6,7,2)
}

TDBAccessUpdateForm::TDBAccessUpdateForm(Programma& p, QWidget* parent)
    : TVoortgangForm(parent, QStringLiteral("TDBAccessUpdateForm"), QStringLiteral("Database bijwerken."),
                     QStringLiteral("De database wordt bijgewerkt...")),
      p_(p)
{
    // The kit gets the full range of steps, 118 - 76 + 1 = 43, while the upgrade itself reports
    // progress over the steps still to do.
    LeesImportTeksten(p, *this, UpgradeProg, upgrade::LaatsteStap - upgrade::EersteStap + 1);
}

bool TDBAccessUpdateForm::Werk(const Progress& voortgang)
{
    Omgeving o = Omgeving::Van(p_);
    // Kept in the dialog, so Uitkomst() can still give the versions and the copy's name after Werk
    // has returned.
    uitkomst_ = upgrade::WerkDatabaseBij(o, voortgang);
    return uitkomst_.gelukt;
}

} // namespace club
