// Planted: a generic helper that clears a season of the table it is given, handed a books table by its name, and
// statements whose table name is joined from strings (a word split over two of them too), and a read of one; a caption, an object's name and an include's path that hold
// such a word, and another owner's table handed over, are no breach.
#include "finance/tabellen/relaties.h"

namespace club {

void WisSeizoen(db::Database& db, const QString& tabel, int jaar)
{
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Jaar = :j").arg(tabel), {{QStringLiteral("j"), jaar}});
}

void WisAgenda(db::Database& db, int jaar)
{
    WisSeizoen(db, QStringLiteral("Betalingsagenda"), jaar); // fout: boekennaam
    WisSeizoen(db, QString::fromLatin1("betalingsagenda "), jaar); // fout: boekennaam
    WisSeizoen(db, tabel::Betalingsagenda, jaar); // fout: boekennaam
    WisSeizoen(db, QStringLiteral("Betalings") + QStringLiteral("agenda"), jaar); // fout: boekennaam
    WisSeizoen(db, QStringLiteral("Rondedat"), jaar);
}

void ZetBoekingenOm(db::Database& db, int jaar)
{
    db.exec(QStringLiteral("UPDATE ") + QStringLiteral("Boeking") + QStringLiteral(" SET Debet = 0 WHERE Jaar = :j"), // fout: boekennaam fout: zonderpen
            {{QStringLiteral("j"), jaar}});
    db.exec(QStringLiteral("UPDATE Boek") + QStringLiteral("ing SET Credit = 0 WHERE Jaar = :j"), {{QStringLiteral("j"), jaar}}); // fout: boekennaam fout: zonderpen
    db.scalar(QStringLiteral("select 1 from rekening where Jaar = :j"), {{QStringLiteral("j"), jaar}}); // fout: boekennaam
}

void Menu()
{
    const char* bijschrift = "Rekening  &overzicht";
    const QString naam = QStringLiteral("boeking%1").arg(1);
}

} // namespace club
