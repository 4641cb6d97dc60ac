// The page header of this installation's printed lists.
#include "paginakop.h"

#include "platform/format.h"

#include <QFileInfo>

namespace club {

// Builds the header from the settings in the context, with a fallback where the club left
// something out.
listkit::PageHeader PaginaKop(const LijstOmgeving& o, QDate date)
{
    listkit::PageHeader header;
    const QString logo = o.programmaMap + QStringLiteral("Clublogo.bmp");
    // An empty folder would otherwise make the path relative and find a picture in the working
    // directory.
    if (!o.programmaMap.isEmpty() && QFileInfo::exists(logo))
        header.logo = QImage(logo);
    header.clubName = o.club.ClubnaamKort.trimmed();
    // Tested after trimming, so a name of only blanks also falls back.
    if (header.clubName.isEmpty())
        header.clubName = EditieNaam(o.kern.editie);
    header.date = FormatDate(date, o.kern.formaat);
    return header;
}

} // namespace club
