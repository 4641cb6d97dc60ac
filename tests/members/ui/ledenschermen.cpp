// Pictures of the register's dialogs in both languages, to look at (not a test).
#include "algemeenhulp.h"
#include "clubbouwer.h"

#include "members/ui/lidbewerkenform.h"
#include "members/ui/lidmaatschapform.h"
#include "members/ui/lidtoevoegenform.h"
#include "members/ui/spelerbewerkenform.h"
#include "schermafdruk.h"

#include <QApplication>

using namespace club;
using namespace club::test;

// Fills a small register for each language and saves the dialogs over it one by one. The dialogs
// stay alive until the round ends and go before the environment they refer to.
int main(int argc, char** argv)
{
    // Must precede the QApplication, which reads the platform when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Schermafdrukken schermen(argc, argv);
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        o.voegCompetitieToe(QStringLiteral("Teamcompetitie"), true);
        // The competition just added has index 2, and four boards a match make it one played by
        // teams.
        p.Competitiegegevens.Gegevens[2].AantalBordenPerpartij = 4;
        // Each row is first name, prefix, surname.
        const QString namen[][3] = {{"Anna", "", "Bakker"}, {"Jan", "de", "Vries"}, {"Émile", "", "Ørsted & Zn"}};
        ClubBouwer club(p.db, p.sel.HuidigJaar);
        // Numbers start at 1 and the array at 0: n = 3 takes namen[2] and is born on 10-3-1993.
        for (int n = 1; n <= 3; ++n)
            club.persoon({.nummer = n, .voornaam = namen[n - 1][0], .naam = namen[n - 1][2], .voorvoegsel = namen[n - 1][1],
                          .overige = {{QStringLiteral("Plaats"), QStringLiteral("Zwolle")},
                                      {QStringLiteral("Geboortedatum"), QDate(1990 + n, n, 10)}}});
        // Only one member is made, with a closed period and an open one; group 2 is the team
        // competition added above.
        club.lid({.lidnr = 1, .speeltIntern = true})
            .deelnemer({.lidnr = 1, .groep = 2, .speelt = true})
            .lidmaatschap(1, QDate(2015, 9, 1), QDate(2018, 6, 30))
            .lidmaatschap(1, QDate(2020, 9, 1));
        const QString t = taal == TaalNederlands ? QStringLiteral("nl") : QStringLiteral("en");
        TSpelerToevoegenForm toevoegen(p, o.d);
        schermen.Bewaar(toevoegen, QStringLiteral("SpelerToevoegen_") + t);
        // The last argument is an index from 0 into the list, so this opens on person 2, with a
        // neighbour on either side to step to.
        TWijzigSpelerForm wijzig(p, o.d, std::vector<int>{1, 2, 3}, 1);
        schermen.Bewaar(wijzig, QStringLiteral("WijzigSpeler_") + t);
        // Here the 3 is the person's number, not an index.
        TSpelergegevensForm bekijk(p, o.d, 3);
        schermen.Bewaar(bekijk, QStringLiteral("Spelergegevens_") + t);
        TLedenToevoegenForm leden(p, o.d);
        schermen.Bewaar(leden, QStringLiteral("LedenToevoegen_") + t);
        TWijzigLidForm lid(p, o.d, {1}, 0);
        schermen.Bewaar(lid, QStringLiteral("WijzigLid_") + t);
        TLidmaatschapForm perioden(p, o.d);
        schermen.Bewaar(perioden, QStringLiteral("Lidmaatschap_") + t);
    }
    return 0;
}
