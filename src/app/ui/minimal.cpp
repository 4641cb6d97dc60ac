// The start of the program: settings file, folders and the database of the installation.
#include "minimal.h"

#include "app/core/databasebestand.h"
#include "app/core/mappen.h"
#include "app/texts/tekstbestanden.h"

#include <QApplication>
#include <QDate>
#include <QMessageBox>

namespace club {

// Takes the steps in order, since the database is opened with the folders found before it. A
// failed step shows a message box and returns 1; success returns 0 once the user closes the
// closing message. There is no app.exec() here: each message box runs its own event loop.
int StartProgramma(TProgramma editie, int argc, char** argv)
{
    // Must exist before the first QMessageBox, as Qt allows no widget without an application
    // object.
    QApplication app(argc, argv);
    QApplication::setApplicationName(EditieNaam(editie));
    QApplication::setApplicationDisplayName(QString::fromLatin1(ApplicatieTitel));

    SettingsFile instellingen(SettingsFile::defaultPath(EditieNaam(editie)));
    Mappen mappen;
    // Past this test `mappen` may be used; any result but Geen ends the start before a database is
    // touched.
    if (BepaalMappen(editie, instellingen, mappen) != MappenFout::Geen) {
        // Shown before any text table exists, so in the program's own words.
        QMessageBox::warning(nullptr, EditieNaam(editie),
                             QStringLiteral("Programma kan zijn instellingen niet opslaan in %1.").arg(instellingen.path()));
        return 1;
    }
    db::Database db;
    try {
        const DatabaseStatus status = OpenOfMaakDatabase(editie, mappen, db, QDate::currentDate().year());
        // Only Aangemaakt is reported as created; every other status reads as opened.
        const QString tekst = status == DatabaseStatus::Aangemaakt
            ? QStringLiteral("De database is aangemaakt:\n%1").arg(DBFile(editie, mappen))
            : QStringLiteral("De database is geopend:\n%1").arg(DBFile(editie, mappen));
        QMessageBox::information(nullptr, EditieNaam(editie), tekst);
    } catch (const db::DbError& e) {
        QMessageBox::critical(nullptr, EditieNaam(editie), QStringLiteral("Programma kan database niet aanmaken.\n%1").arg(e.message()));
        return 1;
    } catch (const BestandFout& e) {
        QMessageBox::critical(nullptr, EditieNaam(editie), QStringLiteral("Programma kan database niet aanmaken.\n%1").arg(e.message()));
        return 1;
    }
    return 0;
}

} // namespace club
