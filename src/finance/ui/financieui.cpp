/*
 * Joins a title and the program's season with one blank.
 */
#include "financieui.h"

namespace club::financien {

QString TitelMetSeizoen(Programma& p, const QString& titel)
{
    return titel + QLatin1Char(' ') + p.Seizoen();
}

} // namespace club::financien
