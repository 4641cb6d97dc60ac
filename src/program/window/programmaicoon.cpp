// The window icons, drawn by resources/pictures/maak_platen.py.
#include "programmaicoon.h"

namespace club {

QIcon ProgrammaIcoon(TProgramma editie)
{
    return QIcon(editie == TProgramma::Dammen ? QStringLiteral(":/iconen/dorvalen-icoon.png")
                                              : QStringLiteral(":/iconen/tesmar-icoon.png"));
}

} // namespace club
