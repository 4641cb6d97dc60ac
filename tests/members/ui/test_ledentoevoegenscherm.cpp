// "Leden toevoegen" on a screen of the size this run was given (CMakeLists.txt runs it on a screen of
// 1024x768 and one of 1920x1080): the competition check list shows every item whole, ten at most, and
// is not shown without team competitions, and the dialog fits on the screen. The pictures go to the folder named
// by TM_SCHERMEN, to be looked at.
#include "algemeenhulp.h"

#include "app/ui/kit/mycontrols.h"
#include "members/ui/lidtoevoegenform.h"
#include "schermafdruk.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <gtest/gtest.h>

namespace club::test {

TEST(LedenToevoegenScherm, TheCompetitionListShowsItsItemsWhole)
{
    const QScreen* scherm = QGuiApplication::primaryScreen();
    const QString maat = QStringLiteral("%1x%2").arg(scherm->size().width()).arg(scherm->size().height());
    const Schermafdrukken schermen(qEnvironmentVariable("TM_SCHERMEN", QStringLiteral("/tmp/screens")));
    for (const int teams : {0, 3, 12}) {
        SCOPED_TRACE(teams);
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        for (int t = 1; t <= teams; ++t)
            o.voegCompetitieToe(QStringLiteral("Teamcompetitie %1").arg(t), true);
        for (int g = 2; g <= p.Jaargegevens.AantalGroepen; ++g)
            p.Competitiegegevens.Gegevens[g].AantalBordenPerpartij = 4; // played by teams
        TLedenToevoegenForm f(p, o.d);
        f.show();
        QApplication::processEvents();
        TCheckListBox* lijst = f.competitieLijst;
        ASSERT_EQ(lijst->count(), teams);
        // Without team competitions the list and its heading are not shown at all.
        EXPECT_EQ(lijst->isVisible(), teams > 0);
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label5"))->isVisible(), teams > 0);
        if (teams == 0) {
            schermen.Bewaar(f, QStringLiteral("LedenToevoegen_%1_%2teams").arg(maat).arg(teams));
            continue;
        }
        const int regels = std::clamp(teams, 1, 10);
        const int regel = lijst->RegelHoogte();
        EXPECT_GE(regel, lijst->fontMetrics().height());
        EXPECT_GE(lijst->viewport()->height(), regels * regel) << "the list is cut short";
        EXPECT_LT(lijst->viewport()->height(), (regels + 1) * regel) << "more rows than items";
        for (int i = 0; i < std::min(teams, 10); ++i)
            EXPECT_TRUE(lijst->viewport()->rect().contains(lijst->visualItemRect(lijst->item(i)))) << "item " << i;
        const QSize ruimte = scherm->availableGeometry().size();
        EXPECT_LE(f.frameGeometry().width(), ruimte.width());
        EXPECT_LE(f.frameGeometry().height(), ruimte.height());
        schermen.Bewaar(f, QStringLiteral("LedenToevoegen_%1_%2teams").arg(maat).arg(teams));
    }
}

} // namespace club::test
