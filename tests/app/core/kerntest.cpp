// Helpers of the application core's tests.
#include "kerntest.h"

#include "app/core/databasebestand.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// Makes a new database once per test process and gives each test installation its own copy, so
// that tests can write freely without building the tables again. The installation points the
// program's folders into its temporary folder, fixes today's date, then copies and opens the
// database. The remaining helpers change a setting, collect the messages shown, look up a text and
// read the connection's change counter.
QString MaakSjabloon()
{
    // Static, because the folder is removed with this object and later calls still copy from it.
    static QTemporaryDir map;
    Mappen m;
    m.DBPath = map.path() + QLatin1Char('/');
    m.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    db::Database db;
    OpenOfMaakDatabase(TProgramma::Schaken, m, db, 2025);
    const QString pad = db.path();
    db.close();
    return pad;
}

} // namespace

void KopieerNieuweDatabase(const QString& doel)
{
    static const QString sjabloon = MaakSjabloon();
    // QFile::copy does not overwrite, so an older file at the target has to go first.
    QFile::remove(doel);
    if (!QFile::copy(sjabloon, doel))
        throw std::runtime_error("cannot copy the template database");
    QFile(doel).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

Installatie::Installatie(TProgramma editie)
{
    p = std::make_unique<Programma>(editie, ui);
    d.programma = p.get();
    QDir(dir.path()).mkpath(QStringLiteral("prog"));
    QDir(dir.path()).mkpath(QStringLiteral("db"));
    p->Vandaag = QDate(2025, 10, 15);
    p->mappen.ProgrammaMap = pad(QStringLiteral("prog/"));
    p->mappen.DocumentenMap = pad(QStringLiteral("docs/"));
    p->mappen.DBPath = pad(QStringLiteral("db/"));
    p->DBFile = p->mappen.DBPath + DatabaseBestandsnaam(editie);
    KopieerNieuweDatabase(p->DBFile);
    p->db.open(p->DBFile, false);
}

void Installatie::zetAlgemeen(const QString& veld, const QVariant& waarde)
{
    db().exec(QStringLiteral("UPDATE Algemeen SET %1 = :w").arg(veld), {{QStringLiteral("w"), waarde}});
}

QStringList Installatie::meldingen() const
{
    QStringList l;
    for (const auto& m : ui.messages)
        l << m.second;
    return l;
}

QString Installatie::tekst(int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr) const
{
    return p->teksten.LeesMessageBoxTekst(1, Hmnu, Mnu, Smnu, Prog, VolgNr);
}

qint64 Wijzigingen(db::Database& db)
{
    // SQLite counts the rows changed since the connection was opened, so callers compare the
    // counts before and after an action.
    return db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
}

} // namespace club::test
