// The page header of this installation's printed lists.
#include "paginakop.h"

#include "platform/format.h"

#include <QFileInfo>

namespace club {

listkit::PageHeader PaginaKop(const Programma& program, QDate date)
{
    listkit::PageHeader header;
    const QString logo = program.mappen.ProgrammaMap + QStringLiteral("Clublogo.bmp");
    if (!program.mappen.ProgrammaMap.isEmpty() && QFileInfo::exists(logo))
        header.logo = QImage(logo);
    header.clubName = program.Clubgegevens.ClubnaamKort.trimmed();
    if (header.clubName.isEmpty())
        header.clubName = EditieNaam(program.SoortApplicatie);
    header.date = FormatDate(date, program.Formaatinstellingen);
    return header;
}

} // namespace club
