// Planted: the books' module writing its tables without the pen, each way a write is made; and what is no breach.
#include "boeken.h"

namespace club::financien {

void VoegBoekingToe(db::Database& db, int jaar, const Boekingsregel& b)
{
    db.insertRow(QStringLiteral("Boeking"), {{QStringLiteral("Jaar"), jaar}, // fout: zondernoteren fout: zonderpen
                                             {QStringLiteral("Relatienummer"), b.Relatienummer}});
}

void ZetBeginsaldo(db::Database& db, int relatie)
{
    db.exec(QStringLiteral("UPDATE Relaties SET Beginsaldo = NULL " // fout: zonderpen
                           "WHERE Relatienummer = :r"),
            {{QStringLiteral("r"), relatie}});
}

void VoegRijToe(db::Database& db, SeizoensTabel tabel, const db::Values& rij)
{
    db.insertRow(QLatin1String(TabelVan(tabel).naam), rij); // fout: zonderpen
}

void VerwijderBetalingen(db::Database& db, int jaar)
{
    // DELETE FROM Betalingsagenda, said in a comment, writes nothing.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Jaar = :j").arg(tabel::Betalingsagenda), {{QStringLiteral("j"), jaar}}); // fout: zonderpen
}

void ZetTellers(Boekenpen& pen, int jaar, int dagboek, int laatste)
{
    pen.db().updateRows(QStringLiteral("Dagboek"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Dagboeknummer"), dagboek}},
                        {{QStringLiteral("Laatstingevoerdeboekstuk"), laatste}});
    pen.db().exec(QStringLiteral("DELETE FROM DebCredt WHERE Jaar = :j"), {{QStringLiteral("j"), jaar}});
}

// A write of the bookings through the pen that does not tell the pen what it changed.
void ZetBedragenOm(Boekenpen& pen, int jaar)
{
    Pentoegang::db(pen).exec(QStringLiteral("UPDATE Boeking SET Debet = Credit, Credit = Debet WHERE Jaar = :j"), // fout: zondernoteren
                             {{QStringLiteral("j"), jaar}});
}

// The same write, its lines noted first, is no breach.
void KeerOm(Boekenpen& pen, int jaar, const Boekingsregel& b)
{
    pen.Regel(jaar, b.Rekeningnummer, b.Relatienummer, b.Debet, b.Credit, -1);
    pen.Regel(jaar, b.Rekeningnummer, b.Relatienummer, b.Credit, b.Debet);
    Pentoegang::db(pen).exec(QStringLiteral("UPDATE Boeking SET Debet = Credit, Credit = Debet WHERE Jaar = :j"), {{QStringLiteral("j"), jaar}});
}

// A function that takes the pen and writes through a database handed beside it: the pen excuses none of it.
void ZetRelatieOm(Boekenpen& pen, db::Database& db, int oud, int nieuw)
{
    pen.VoorHeleWijziging(pen.vandaag().year());
    db.exec(QStringLiteral("UPDATE Boeking SET Relatienummer = :n WHERE Relatienummer = :o"), // fout: zonderpen
            {{QStringLiteral("n"), nieuw}, {QStringLiteral("o"), oud}});
}

// A helper that hands the database behind the pen out, so that another module writes past the pen.
db::Database& DatabaseVan(Boekenpen& pen) // fout: penuitgifte
{
    return Pentoegang::db(pen);
}

// A write of the books with the table's name joined from strings.
void WisAgenda(Boekenpen& pen, db::Database& db, int jaar)
{
    db.exec(QStringLiteral("DELETE FROM Betalings") + QStringLiteral("agenda WHERE Jaar = :j"), {{QStringLiteral("j"), jaar}}); // fout: zonderpen
}

int HoogsteDagboek(db::Database& db, int jaar)
{
    return db.scalar(QStringLiteral("SELECT MAX(Dagboeknummer) FROM Dagboek WHERE Jaar = :j"), {{QStringLiteral("j"), jaar}}).toInt();
}

} // namespace club::financien
