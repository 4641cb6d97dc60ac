/*
 * Reads the Spelers table for other subsystems and renumbers persons. The sign of Spelernummer
 * carries the state of a person, below 0 being provisional, so counting and listing those persons
 * test nothing else. Renumbering is the one write here and spans three tables.
 */
#include "spelers.h"
#include "leden.h"

namespace club {

std::optional<db::Row> ZoekPersoon(db::Database& db, int speler)
{
    return db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), speler}});
}

std::vector<db::Row> PersonenMetEmail(db::Database& db)
{
    // The number comes last in the order so that namesakes keep a fixed place.
    return db.query(QStringLiteral("SELECT Spelernummer, Voornaam, Voorvoegsel, Naam, EMail FROM Spelers "
                                   "ORDER BY ") + OpNaam(QString()) + QStringLiteral(", Spelernummer"))
        .all();
}

std::vector<db::Row> PersoonNamen(db::Database& db)
{
    return db.query(QStringLiteral("Select s.Voornaam, s.Voorvoegsel, s.Naam, s.Geboortedatum, s.Afgevoerd From Spelers s")).all();
}

int TelVoorlopigePersonen(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Spelers WHERE Spelernummer < 0")).toInt();
}

std::vector<int> VoorlopigePersonen(db::Database& db)
{
    std::vector<int> uit;
    db::Query q = db.query(QStringLiteral("SELECT Spelernummer FROM Spelers WHERE Spelernummer < 0 ORDER BY Spelernummer"));
    while (q.next())
        uit.push_back(q.row().getInt(QStringLiteral("Spelernummer")));
    return uit;
}

int HoogstePersoonsnummer(db::Database& db)
{
    // MAX over no rows is NULL, which COALESCE turns into 0. With only provisional persons -3 and
    // -1 the result is -1, not 0.
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(Spelernummer), 0) FROM Spelers")).toInt();
}

// The three updates open no transaction of their own; a caller that needs all or nothing has to
// hold one around the call.
void HernummerPersoonRijen(db::Database& db, int oud, int nieuw)
{
    const db::Values w{{QStringLiteral("nieuw"), nieuw}, {QStringLiteral("oud"), oud}};
    db.exec(QStringLiteral("UPDATE Spelers SET Spelernummer = :nieuw WHERE Spelernummer = :oud"), w);
    db.exec(QStringLiteral("UPDATE Leden SET Spelernummer = :nieuw WHERE Spelernummer = :oud"), w);
    db.exec(QStringLiteral("UPDATE Lidmschp SET Spelernummer = :nieuw WHERE Spelernummer = :oud"), w);
}

} // namespace club
