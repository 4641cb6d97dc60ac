// The query plans read for a table read past the index that serves: planted look-ups over the program's schema.
#include "clubbouwer.h"
#include "opzoekplannen.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace club;
using namespace club::test;

TEST(Opzoekplannen, EenTabelVoorbijDeIndexDieHemDientWordtGevonden)
{
    TempDb t;
    ClubBouwer::NieuweDatabase(t.db, t.path(QStringLiteral("club.sqlite")));
    struct Geval {
        const char* sql;
        bool fout;
    };
    const Geval gevallen[] = {
        // One member's contribution, by his number; and through the season's index kept from his number.
        {"SELECT Kontributie FROM LedenFin WHERE Jaar = :Jaar AND Lidnummer = :Lid", false},
        {"SELECT Kontributie FROM LedenFin WHERE Jaar = :Jaar AND +Lidnummer = :Lid", true},
        // A round's pairing lines by their key; a round compared under another collation than the key's.
        {"SELECT i.Nr FROM Indeling i WHERE i.Jaar = :Jaar AND i.Groep = :Groep AND i.Ronde = :Ronde", false},
        {"SELECT i.Nr FROM Indeling i WHERE i.Jaar = :Jaar AND i.Groep = :Groep AND i.Ronde = :Ronde Collate NoCase", true},
        // A season's relations, read past the season's index.
        {"SELECT r.Naam FROM Relaties r WHERE r.Jaar = :Jaar", false},
        {"SELECT r.Naam FROM Relaties r WHERE r.Jaar = :Jaar Collate NoCase", true},
        // A few relations' bookings by their number, and through the season's index.
        {"SELECT Debet FROM Boeking WHERE Jaar = :Jaar AND Relatienummer IN (SELECT value FROM json_each(:relaties))", false},
        {"SELECT Debet FROM Boeking WHERE Jaar = :Jaar AND +Relatienummer IN (SELECT value FROM json_each(:relaties))", true},
        // A join finds the second table's rows by the first's column; the whole key read where nothing seeks in it.
        {"SELECT f.Kontributie FROM Leden l JOIN LedenFin f ON f.Lidnummer = l.LidNummer WHERE l.Jaar = :Jaar", false},
        {"SELECT Lidnummer, Groep FROM RndUitsl GROUP BY Lidnummer, Groep HAVING Count(*) > 1", false},
        // The byes of a season found in their kind's index, their opponents' rows by the key; the same with the kind
        // compared under another collation reads every season's results whole to join the byes to them.
        {"SELECT u.Lidnummer FROM RndUitsl u JOIN RndUitsl o ON o.Lidnummer = u.LidnummerTegenstander AND o.Groep = u.Groep "
         "AND o.Ronde = u.Ronde AND o.Jaar = u.Jaar WHERE u.WedstrijdType = 3 AND u.Jaar = :Jaar", false},
        {"SELECT u.Lidnummer FROM RndUitsl u JOIN RndUitsl o ON o.Lidnummer = u.LidnummerTegenstander AND o.Groep = u.Groep "
         "AND o.Ronde = u.Ronde AND o.Jaar = u.Jaar WHERE u.WedstrijdType = 3 Collate NoCase AND u.Jaar = :Jaar", true},
        // The persons who are no member: every person read, each looked up in the season's members.
        {"SELECT s.Naam FROM Spelers s WHERE NOT EXISTS (SELECT 1 FROM Leden l WHERE l.Spelernummer = s.Spelernummer "
         "AND l.Jaar = :j)", false},
        // A subquery's columns are its own table's; a comparison beside an OR seeks nothing alone.
        {"SELECT Lidnummer, Ronde, Kleur FROM RndUitsl r WHERE Groep = :DefGroep AND Jaar = :DefJaar AND Lidnummer IN "
         "(SELECT LidNummer FROM LedenGrp WHERE Jaar = :DefJaar AND Groep = :DefGroep)", false},
        {"SELECT TeamNummer FROM Afgtmgeg WHERE Jaar = :J OR TeamNummer IN (7, 5)", false},
        {"SELECT TeamNummer FROM Afgtmgeg WHERE Jaar = :J AND (TeamNummer = 7 OR TeamNummer = 5)", false},
        // A range of a season's relations by their numbers, and through the season's index alone; a person sought by
        // the beginning of his name, and past the names' index; a pattern that begins with a wildcard no index serves.
        {"SELECT Naam FROM Relaties WHERE Jaar = :Jaar AND Relatienummer BETWEEN :van AND :tot", false},
        {"SELECT Naam FROM Relaties WHERE Jaar = :Jaar AND +Relatienummer BETWEEN :van AND :tot", true},
        {"SELECT Naam FROM Relaties WHERE Jaar = :Jaar AND Relatienummer > :van", false},
        {"SELECT Naam FROM Relaties WHERE Jaar = :Jaar AND +Relatienummer > :van", true},
        {"SELECT Spelernummer FROM Spelers WHERE Naam LIKE 'Jans%'", false},
        {"SELECT Spelernummer FROM Spelers WHERE +Naam LIKE 'Jans%'", true},
        {"SELECT Spelernummer FROM Spelers WHERE Naam LIKE '%sen'", false},
        // A season's accounts sought by the season, beside a range of another column an index begins with.
        {"SELECT Max(OvergedragenVan) FROM Rekening WHERE Jaar = :Jaar AND OvergedragenVan < :Jaar", false},
        // A statement of a table no longer there is no look-up.
        {"SELECT * FROM Weg WHERE Jaar = 1", false},
    };
    for (const Geval& g : gevallen) {
        const Opzoekplannen plannen = LeesOpzoekplannen(t.db, {QString::fromUtf8(g.sql)});
        EXPECT_EQ(!plannen.fouten.isEmpty(), g.fout) << g.sql << "\n" << plannen.fouten.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(LeesOpzoekplannen(t.db, {QStringLiteral("SELECT * FROM Weg"), QStringLiteral("SELECT 1 FROM Leden")}).bekeken, 1);
}

} // namespace
