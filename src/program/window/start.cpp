// The program's start.
#include "start.h"

#include "afsluitsignalen.h"
#include "enkeleinstantie.h"
#include "hoofdform.h"
#include "programmaicoon.h"
#include "toepassing.h"

#include "program/shell/opdrachtregel.h"

#include <QApplication>
#include <QMessageBox>

namespace club {

int StartProgramma(TProgramma editie, int argc, char** argv)
{
    // Failures of event handlers end in the main window's report, not in the end of the program.
    Toepassing app(argc, argv);
    // The application name stays the program file's name: the single-instance lock records it
    // and recognises a running copy by it. No display name: the window system would add it to every
    // title, and the main window's caption names the club or the edition already.
    QApplication::setApplicationVersion(QString::number(ProgrammaTekstVersie / 1000.0, 'f', 2));
    // Every window of the program, message boxes included, shows the edition's icon.
    QApplication::setWindowIcon(ProgrammaIcoon(editie));

    // Before any window and before the database is touched: a second copy only wakes the first, and
    // hands it the file it was opened with.
    const QString bestand = OpdrachtregelBestand(QCoreApplication::arguments().mid(1));
    EnkeleInstantie instantie(QString::fromLatin1(ApplicatieTitel));
    if (!instantie.Eerste(EditieNaam(editie), bestand)) {
        if (instantie.Gewekt() && (bestand.isEmpty() || instantie.BestandGenomen()))
            return 0;
        // No text table is open yet: the program's own words, in both languages.
        QString tekst = instantie.Gewekt()
            ? QStringLiteral("Het programma is al gestart, maar heeft het bestand niet op tijd overgenomen (het is misschien bezig).\n"
                             "The program is running already, but did not take the file in time (it may be busy).")
            : QStringLiteral("Het programma is al gestart, maar het venster reageert niet.\n"
                             "The program is running already, but its window does not respond.");
        // True also when the running copy is busy and reads the offer later: it then drops the file.
        if (!bestand.isEmpty())
            tekst += QStringLiteral("\n\n%1\n\nHet bestand is niet geimporteerd; open het opnieuw als het programma klaar is.\n"
                                    "The file has not been imported; open it again once the program is free.")
                         .arg(bestand);
        qCDebug(lcInstantie).noquote() << "told:" << tekst;
        QMessageBox::warning(nullptr, EditieNaam(editie), tekst);
        return 1;
    }

    THoofdform hoofdform(editie);
    QObject::connect(&instantie, &EnkeleInstantie::Gevraagd, &hoofdform, &THoofdform::KomNaarVoren);
    QObject::connect(&instantie, &EnkeleInstantie::BestandAangeboden, &hoofdform, &THoofdform::BestandAangeboden);
    // Logging out or shutting down closes the window as its close box does, with the compaction and
    // the backup of the normal end.
    AfsluitSignalen signalen(&hoofdform);
    QObject::connect(&signalen, &AfsluitSignalen::EindeGevraagd, &hoofdform, &THoofdform::EindeGevraagd);
    QObject::connect(&signalen, &AfsluitSignalen::Gesloten, &app, &QCoreApplication::quit);
    hoofdform.showMaximized();
    if (!hoofdform.Start()) {
        // The start-up told the user why; closing runs the shutdown of what was opened.
        hoofdform.close();
        return 1;
    }
    qCDebug(lcInstantie) << "main window shown";
    // An exchange file the program was opened with is imported now that the season is loaded; then those
    // that later starts handed over meanwhile.
    if (QCoreApplication::arguments().size() > 1)
        hoofdform.ImporteerOpdrachtregel(QCoreApplication::arguments().mid(1));
    hoofdform.NeemBestandenAan();
    // A signal during the start-up closes the window here, once the start-up has run.
    signalen.Gereed();
    if (signalen.Ontvangen())
        return 0;
    return app.exec();
}

} // namespace club
