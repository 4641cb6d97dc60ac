// Pictures of the general settings dialog and of the season choice for the eye (not a test): several
// pages in Dutch and English, the season choice and the club data with a key refused as it was typed,
// as PNG files in the folder given (default /tmp/screens): algemeen_<page>_<nl|en>.png,
// kopieerjaar_<nl|en>.png and clubgegevens_weigering_<nl|en>.png; and the draughts edition's dialog
// opened from its main window, algemeen_dorvalen_<page>_<nl|en>.png, with that window and its help window
// in the language chosen, hoofdvenster_dorvalen_<nl|en>.png and help_dorvalen_<nl|en>.png.
#include "algemeenhulp.h"
#include "vensterhulp.h"

#include "program/shell/ui/algemeenform.h"
#include "program/window/hoofdform.h"
#include "program/window/clubgegevensform.h"
#include "seasons/ui/kopieerjaarform.h"
#include "app/ui/kit/helpvenster.h"
#include "app/ui/kit/mycontrols.h"

#include "schermafdruk.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <cstdio>

using namespace club;
using namespace club::test;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Schermafdrukken schermen(argc, argv);
    auto bewaar = [&](QWidget& w, const QString& naam) { schermen.Bewaar(w, naam); };
    const char* paginas[] = {"algemeen", "scherm", "printer", "html", "facturen", "email", "website", "database"};

    for (int taal : {TaalNederlands, TaalEngels}) {
        const QString t = taal == TaalEngels ? QStringLiteral("en") : QStringLiteral("nl");
        AlgemeenOmgeving o(taal);
        o.voegCompetitieToe(QStringLiteral("Snelschaken"), false);
        o.voegCompetitieToe(QStringLiteral("Jeugdcompetitie"), true);
        o.zetAlgemeen([](TAlgemeen& a) {
            a.Internecompetitie = true;
            a.Ledenregistratie = true;
            a.HTMLTransparant = false;
            a.HTMLHeaderKleurisLijstKleur = true;
            a.HTMLBackgrnd = QStringLiteral("FFFFE0");
            a.HTMLEvenBackgrnd = QStringLiteral("E0E0FF");
            a.HTMLHeaderBackgrnd = QStringLiteral("000080");
            a.HTMLWebsiteBackgrnd = QStringLiteral("FFFFFF");
            a.AcceptGiroTekst = {QStringLiteral("Contributie seizoen 2025-2026"), QStringLiteral("Schaakclub De Toren")};
            a.Gebruiker = QStringLiteral("toren");
            a.Wachtwoord = QStringLiteral("geheim");
            a.WebsiteURL = QStringLiteral("ftp.schaakclubdetoren.nl");
            a.ServerDir = QStringLiteral("www/uitslagen");
            a.SMTPServer = QStringLiteral("smtp.schaakclubdetoren.nl");
            a.EmailAdressen = QStringLiteral("bestuur@schaakclubdetoren.nl");
            a.EigenEmail = QStringLiteral("secretaris@schaakclubdetoren.nl");
        });
        TAlgemeenForm f(*o.p, o.d);
        for (int i = 0; i < 8; ++i) {
            f.paginas->setCurrentIndex(i);
            bewaar(f, QStringLiteral("algemeen_%1_%2").arg(QString::fromLatin1(paginas[i]), t));
        }
        TKopieerJaarForm k(*o.p, o.d);
        bewaar(k, QStringLiteral("kopieerjaar_") + t);

        // "12ab34" typed into the federation number: the note under the box says what was refused.
        TClubgegevensForm c(*o.p, o.d);
        c.show();
        QApplication::processEvents();
        c.Edit[8]->setFocus();
        c.Edit[8]->selectAll();
        for (QChar teken : QStringLiteral("12ab34")) {
            QKeyEvent toets(QEvent::KeyPress, 0, Qt::NoModifier, QString(teken));
            QApplication::sendEvent(c.Edit[8], &toets);
        }
        bewaar(c, QStringLiteral("clubgegevens_weigering_") + t);
    }

    // The draughts edition: the dialog of its main window, in a home folder of its own; the language
    // combo makes English current and the dialog reads its texts again.
    {
        Installatie installatie;
        auto venster = StartVenster(TProgramma::Dammen);
        const DialoogFabriek maak = ProgrammaDialogen().Fabriek(QStringLiteral("TAlgemeenForm"));
        std::unique_ptr<QDialog> dialoog = maak(DialoogContext{venster->programma(), *venster, venster.get(), 0});
        auto* f = qobject_cast<TAlgemeenForm*>(dialoog.get());
        // The main window on a screen 1024 wide with the obligations run's status text, and the help
        // window: both follow the language chosen.
        Programma& p = venster->programma();
        venster->resize(1024, 700);
        venster->show();
        venster->gebruiker().status(p.teksten.LeesStatusBarTekst(TaalNederlands, 5, 1, 7, 0, 2).arg(12).arg(9).arg(9));
        venster->ToonHelp(QStringLiteral("BestAlgemeen"));
        for (int taal : {TaalNederlands, TaalEngels}) {
            {
                const ModaleWachter wachter; // a text import on the way closes itself
                f->taalKeuze->setCurrentIndex(taal);
            }
            const QString t = taal == TaalEngels ? QStringLiteral("en") : QStringLiteral("nl");
            bewaar(*venster, QStringLiteral("hoofdvenster_dorvalen_") + t);
            if (auto* help = venster->findChild<HelpVenster*>())
                bewaar(*help, QStringLiteral("help_dorvalen_") + t);
            for (int i = 0; i < 8; ++i) {
                f->paginas->setCurrentIndex(i);
                bewaar(*f, QStringLiteral("algemeen_dorvalen_%1_%2").arg(QString::fromLatin1(paginas[i]), t));
            }
        }
        // Back to the language of opening without asking.
        f->done(QDialog::Rejected);
    }
    return 0;
}
