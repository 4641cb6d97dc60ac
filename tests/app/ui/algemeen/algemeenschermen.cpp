// Pictures of the general settings dialog and of the season choice for the eye (not a test): several
// pages in Dutch and English, the season choice, and the note of a key refused as it was typed in the
// club data, a member's contribution, adding players (both editions) and the season settings (the first
// boxes of each page), as PNG files in the folder given (default /tmp/screens): algemeen_<page>_<nl|en>.png,
// kopieerjaar_<nl|en>.png, clubgegevens_weigering_<nl|en>.png, kontributie_weigering_<nl|en>.png,
// spelertoevoegen_weigering_<box>_[dammen_]<nl|en>.png and jaargeg_weigering_<page>_<n>_<nl|en>.png; and
// the draughts edition's dialog opened from its main window, algemeen_dorvalen_<page>_<nl|en>.png, with that
// window and its help window in the language chosen, hoofdvenster_dorvalen_<nl|en>.png and
// help_dorvalen_<nl|en>.png.
#include "algemeenhulp.h"
#include "vensterhulp.h"
#include "clubbouwer.h"

#include "program/shell/ui/algemeenform.h"
#include "program/window/hoofdform.h"
#include "program/window/clubgegevensform.h"
#include "finance/kontributie/ui/kontributieform.h"
#include "members/ui/spelerbewerkenform.h"
#include "seasons/ui/jaargegdlg.h"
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
    // Types `tekst` into `vak` of the shown window as a user does, and saves the window with its note.
    auto weiger = [&](QWidget& venster, QLineEdit* vak, const QString& tekst, const QString& naam) {
        venster.show();
        QApplication::processEvents();
        vak->setFocus();
        vak->selectAll();
        for (QChar teken : tekst)
            for (const QEvent::Type soort : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent toets(soort, 0, Qt::NoModifier, QString(teken));
                QApplication::sendEvent(vak, &toets);
            }
        bewaar(venster, naam);
    };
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

        // "12ab34" typed into the federation number: the note beside the box says what was refused.
        TClubgegevensForm c(*o.p, o.d);
        weiger(c, c.Edit[8], QStringLiteral("12ab34"), QStringLiteral("clubgegevens_weigering_") + t);

        // One decimal too many in a member's contribution.
        Programma& p = *o.p;
        ClubBouwer(p.db, p.sel.HuidigJaar).speler(1, QStringLiteral("Anna"), QStringLiteral("Berg"), {.lidnr = 1});
        p.db.insertRow(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), 1}, {QStringLiteral("Jaar"), p.sel.HuidigJaar},
                                                    {QStringLiteral("SoortKontributie"), 0},
                                                    {QStringLiteral("Kontributie"), QVariant::fromValue(db::Currency::fromWhole(25))}});
        const QString komma = p.Formaatinstellingen.DecimalSeparator;
        {
            financien::TWijzigFinSpelerForm f(p, o.d, 1);
            weiger(f, f.bedragVak, QStringLiteral("3") + komma + QStringLiteral("257"), QStringLiteral("kontributie_weigering_") + t);
        }
        // Adding players, in both editions: a letter in the rating and in the dates, and the postcode too long.
        for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen}) {
            p.SoortApplicatie = editie;
            const QString e = editie == TProgramma::Dammen ? QStringLiteral("dammen_") : QString();
            TSpelerToevoegenForm f(p, o.d);
            weiger(f, f.Velden().Vak<&Speler::BondsRating>(), QStringLiteral("16a"), QStringLiteral("spelertoevoegen_weigering_rating_") + e + t);
            weiger(f, f.Velden().Vak<&Speler::DatumBondslid>(), QStringLiteral("1-x"), QStringLiteral("spelertoevoegen_weigering_datum_") + e + t);
            weiger(f, f.Velden().Vak<&Speler::Postcode>(), QStringLiteral("1234 ABCDE"), QStringLiteral("spelertoevoegen_weigering_postcode_") + e + t);
            weiger(f, f.Velden().Vak<&Speler::Geboortedatum>(), QStringLiteral("1-x"), QStringLiteral("spelertoevoegen_weigering_geboortedatum_") + e + t);
        }
        p.SoortApplicatie = TProgramma::Schaken;
        // The season settings: a refused key in the first boxes of each page and of each scoring system's page.
        {
            TPagesJaarGegDlg jg(p, o.d);
            jg.show();
            const auto pagina = [&](const QString& naam, QWidget* deel) {
                int n = 0;
                for (QLineEdit* vak : deel->findChildren<QLineEdit*>()) {
                    if (!vak->isVisible() || !vak->isEnabled() || !vak->validator() || n >= 4)
                        continue;
                    const QString voor = vak->text();
                    weiger(jg, vak, QStringLiteral("1") + komma + QStringLiteral("555"),
                           QStringLiteral("jaargeg_weigering_%1_%2_").arg(naam).arg(++n) + t);
                    vak->setText(voor);
                    vak->setModified(false);
                }
            };
            for (int i = 0; i < jg.paginas->count(); ++i) {
                jg.paginas->setCurrentIndex(i);
                pagina(QStringLiteral("p%1").arg(i), jg.paginas->currentWidget());
                if (i != 0)
                    continue;
                for (int s = 0; s < jg.puntensysteemPaginas->count(); ++s)
                    if (jg.puntensysteemPaginas->isTabVisible(s)) {
                        jg.puntensysteemPaginas->setCurrentIndex(s);
                        pagina(QStringLiteral("p0s%1").arg(s), jg.puntensysteemPaginas->currentWidget());
                    }
            }
            jg.done(QDialog::Rejected);
        }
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
        // The language chosen is a change the dialog asks about on closing; the pictures are made, so it
        // ends without the question (a real message box would wait for a user).
        SluitZonderVraag(*f);
    }
    return 0;
}
