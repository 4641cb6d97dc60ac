// The program's texts and list layouts, read once per test program and copied into each test's database.
#include "programmateksten.h"

#include "app/texts/tekstbestanden.h"
#include "database/schema.h"

#include <QTemporaryDir>

#include <initializer_list>

namespace club::test {

namespace {

// The database holding the rows the program folder's files give a new installation.
QString Sjabloon()
{
    static QTemporaryDir map;
    static QString pad;
    if (pad.isEmpty()) {
        const QString p = map.filePath(QStringLiteral("teksten.sqlite"));
        db::Database db;
        db.open(p);
        schema::CreateSchema(db);
        VulTekstTabel(db, QStringLiteral(TM_DATA_DIR "/Teksten.xml"), false);
        VulLijstTabellen(db, QStringLiteral(TM_DATA_DIR "/Lijsten.xml"), false);
        db.close();
        pad = p;
    }
    return pad;
}

// The template's rows of `tabellen` that `db` lacks (by key), in one transaction.
void Kopieer(db::Database& db, std::initializer_list<const char*> tabellen)
{
    db.exec(QStringLiteral("ATTACH DATABASE :Pad AS sjabloon"), {{QStringLiteral("Pad"), Sjabloon()}});
    {
        db::Transaction t(db);
        for (const char* tabel : tabellen)
            db.exec(QStringLiteral("INSERT OR IGNORE INTO main.%1 SELECT * FROM sjabloon.%1").arg(QLatin1String(tabel)));
        t.commit();
    }
    db.exec(QStringLiteral("DETACH DATABASE sjabloon"));
}

} // namespace

void VulProgrammaTeksten(db::Database& db)
{
    Kopieer(db, {"Teksten"});
}

void VulProgrammaLijsten(db::Database& db)
{
    Kopieer(db, {"Lijsten", "LijstItems", "ItemsInLijst"});
}

} // namespace club::test
