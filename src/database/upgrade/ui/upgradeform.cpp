// The upgrade dialog.
#include "upgradeform.h"

#include "app/state/programma.h"

namespace club {

namespace {
constexpr int UpgradeProg = 2; // the dialog's texts are (1,6,7,2)
}

TDBAccessUpdateForm::TDBAccessUpdateForm(Programma& p, QWidget* parent)
    : TImportForm(p, UpgradeProg, upgrade::LaatsteStap - upgrade::EersteStap + 1, QStringLiteral("Database bijwerken."),
                  QStringLiteral("De database wordt bijgewerkt..."), parent)
{
    setObjectName(QStringLiteral("TDBAccessUpdateForm"));
}

bool TDBAccessUpdateForm::Importeer(const Progress& voortgang)
{
    Omgeving o = Omgeving::Van(p_);
    uitkomst_ = upgrade::WerkDatabaseBij(o, voortgang);
    return uitkomst_.gelukt;
}

} // namespace club
