// Pictures of the season dialogs in both languages, to look at (not a test).
#include "algemeenhulp.h"

#include "schermafdruk.h"
#include "seasons/ui/jaarnieuwform.h"
#include "seasons/ui/competitiedialogen.h"
#include "seasons/ui/cyclusnaamform.h"
#include "seasons/ui/jaargegdlg.h"

#include <QLineEdit>
#include <QTabWidget>
#include "seasons/ui/seizoenkeuze.h"

#include <QApplication>

using namespace club;
using namespace club::test;

// Draws the season dialogs once per language and hands each to a single Schermafdrukken object,
// which keeps the picture under the given name. Each language gets its own environment, which its
// dialogs share, so values changed on the way, such as the number of cycles, the pairing method
// and the edition, hold for the dialogs opened after them. The language, and for the season
// settings also the page, screen width and edition, go into the name, so that no picture takes the
// place of another.
int main(int argc, char** argv)
{
    // Has to happen before the QApplication is made, because Qt picks its platform plugin there. A
    // platform already set in the environment is kept, so the program can also run on a real
    // screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        o.voegCompetitieToe(QStringLiteral("Snelschaak"), true);
        const QString t = taal == TaalNederlands ? QStringLiteral("nl") : QStringLiteral("en");
        TVeranderJaarForm jaar(*o.p, o.d);
        schermen.Bewaar(jaar, QStringLiteral("VeranderJaar_") + t);
        TJaarVerwijderForm verwijder(*o.p, o.d);
        schermen.Bewaar(verwijder, QStringLiteral("JaarVerwijder_") + t);
        TVeranderGroepForm groep(*o.p, o.d);
        schermen.Bewaar(groep, QStringLiteral("VeranderGroep_") + t);
        TJaarnieuwForm nieuw(*o.p, o.d);
        schermen.Bewaar(nieuw, QStringLiteral("Jaarnieuw_") + t);
        TCompetitieToevoegenForm toevoegen(*o.p, o.d);
        schermen.Bewaar(toevoegen, QStringLiteral("CompetitieToevoegen_") + t);
        TCompetitieVerwijderenForm verwijderen(*o.p, o.d);
        schermen.Bewaar(verwijderen, QStringLiteral("CompetitieVerwijderen_") + t);
        TAfwRedenLijstForm redenen(*o.p, o.d);
        schermen.Bewaar(redenen, QStringLiteral("AfwRedenLijst_") + t);
        // Number 0 opens the form for adding a reason; the number of a stored reason would open it
        // for changing that one.
        TAfwRedenForm reden(*o.p, o.d, 0);
        schermen.Bewaar(reden, QStringLiteral("AfwRedenToevoegen_") + t);
        TExtKeizerForm extKeizer(*o.p, o.d);
        extKeizer.ToonTeams(4);
        schermen.Bewaar(extKeizer, QStringLiteral("ExtKeizer_") + t);
        o.p->Competitiegegevens.Gegevens[1].AantalCycli = 2;
        TCyclusnaamForm cycli(*o.p, o.d);
        schermen.Bewaar(cycli, QStringLiteral("Cyclusnaam_") + t);
        // The season settings, every page and sub-page, on a small and a large screen, in both editions,
        // with the longest pairing method chosen.
        o.p->Competitiegegevens.Gegevens[1].IndelenOp = 5;
        for (const TProgramma soort : {TProgramma::Schaken, TProgramma::Dammen}) {
            o.p->SoortApplicatie = soort;
            const QString e = soort == TProgramma::Dammen ? QStringLiteral("_dammen") : QString();
            for (const QSize maat : {QSize(1024, 768), QSize(1920, 1080)}) {
                TPagesJaarGegDlg jg(*o.p, o.d);
                // Leaves a margin around the dialog: on 1024x768 it becomes 1014x728, while on
                // 1920x1080 the limit is 1910x1040 and it stays 1300x940.
                jg.resize(QSize(1300, 940).boundedTo(maat - QSize(10, 40)));
                const QString m = QStringLiteral("_%1_").arg(maat.width()) + t + e;
                for (int i = 0; i < jg.paginas->count(); ++i) {
                    jg.paginas->setCurrentIndex(i);
                    if (i == 0) {
                        // The first page has tabs of its own. Hidden ones are skipped but keep
                        // their index, so the numbers in the names can have gaps, as in
                        // Jaargeg_p0s2_1024_nl.
                        for (int s = 0; s < jg.puntensysteemPaginas->count(); ++s) {
                            if (!jg.puntensysteemPaginas->isTabVisible(s))
                                continue;
                            jg.puntensysteemPaginas->setCurrentIndex(s);
                            schermen.Bewaar(jg, QStringLiteral("Jaargeg_p0s%1").arg(s) + m);
                        }
                    } else {
                        schermen.Bewaar(jg, QStringLiteral("Jaargeg_p%1").arg(i) + m);
                    }
                }
                jg.hide();
            }
        }
        // The loop ends on the draughts edition, and the picture below uses the same environment.
        o.p->SoortApplicatie = TProgramma::Schaken;
        {
            // The financial page with an amount in the other language's separators in the senior members'
            // normal contribution: it stays as typed, and the note by the box says it is no number.
            TPagesJaarGegDlg jg(*o.p, o.d);
            jg.show();
            jg.KiesPagina(JaargegPagina::Financieel);
            QLineEdit* vak = jg.Seizoenvelden().Vak<&TJaargeg::KontributieSenioren>();
            const QString getypt = taal == TaalNederlands ? QStringLiteral("1,234.50") : QStringLiteral("1.234,50");
            vak->setFocus();
            vak->setText(getypt);
            // setText clears the modified flag and does not emit textEdited, so both are done by
            // hand to make the box behave as if the user had typed.
            vak->setModified(true);
            emit vak->textEdited(getypt);
            schermen.Bewaar(jg, QStringLiteral("Jaargeg_financieel_geweigerd_") + t);
        }
    }
    return 0;
}
