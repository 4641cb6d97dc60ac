// Helpers of the application core's tests.
#include "kerntest.h"

#include "program/shell/databasebestand.h"
#include "program/shell/opstart.h"
#include "app/state/omgeving.h"
#include "finance/invarianten/invarianten.h"
#include "rijkeboeken.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// The path is taken while the database is open, and the connection is closed before the file is
// handed out, so every later copy is made from a finished file that this function no longer holds.
QString MaakSjabloon()
{
    // Static, because a local QTemporaryDir would delete the folder on return, before the template
    // could be copied.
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

// The question is recorded before the answer is looked up, so a test can still inspect one it did
// not script. With an empty queue the test is marked failed but runs on with a default answer.
DatabaseAntwoord OpnameDiensten::DatabaseOnbereikbaar(const DatabaseVraag& vraag)
{
    noteer(QStringLiteral("DatabaseOnbereikbaar"));
    databaseVragen.push_back(vraag);
    if (databaseAntwoorden.empty()) {
        ADD_FAILURE() << "unscripted question: " << vraag.tekst.toStdString();
        return {};
    }
    const DatabaseAntwoord a = databaseAntwoorden.front();
    databaseAntwoorden.pop_front();
    return a;
}

void KopieerNieuweDatabase(const QString& doel)
{
    // Initialised at the first call only; later calls just copy the file.
    static const QString sjabloon = MaakSjabloon();
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(doel);
    if (!QFile::copy(sjabloon, doel))
        throw std::runtime_error("cannot copy the template database");
    QFile(doel).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// The folders must exist before the copy and the open. The template is made for the chess edition
// whatever `editie` is; the edition decides the program state and the file name.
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
    // A column name cannot be bound, so `veld` is pasted into the SQL while the value is bound.
    // Without a WHERE, every row of the table is set.
    db().exec(QStringLiteral("UPDATE Algemeen SET %1 = :w").arg(veld), {{QStringLiteral("w"), waarde}});
}

QStringList Installatie::meldingen() const
{
    QStringList l;
    for (const auto& m : ui.messages)
        l << m.second;
    return l;
}

QString Installatie::tekst(tekst::Bericht b) const
{
    return p->teksten.LeesMessageBoxTekst(TaalNederlands, b);
}

Opstart::Opstart()
{
    volgendeRun();
}

// The folder stays, so settings and database of the previous run are found again. Answers still
// queued in databaseAntwoorden carry over too.
void Opstart::volgendeRun()
{
    ui.messages.clear();
    ui.questions.clear();
    ui.statuses.clear();
    d.log.clear();
    d.databaseVragen.clear();
    d.bijAanroep = nullptr;
    p = std::make_unique<Programma>(TProgramma::Schaken, ui);
    // The assignment above destroyed the previous program state, so the window's raw pointer must
    // be renewed.
    d.programma = p.get();
    p->Vandaag = QDate(2025, 10, 15);
    p->instellingen = std::make_unique<SettingsFile>(pad(QStringLiteral("config/Tesmar.ini")));
    p->mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    p->mappen.DocumentenMap = pad(QStringLiteral("docs/"));
    QDir().mkpath(p->mappen.DocumentenMap);
}

bool Opstart::start()
{
    // A fixed locale keeps the outcome independent of the machine's language.
    return Opstarten(*p, d, QLocale(QLocale::Dutch, QLocale::Netherlands));
}

QByteArray Inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The count only grows, so compare a reading before an action with one after it.
qint64 Wijzigingen(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
}

void BoekenVanLid(db::Database& db, int lid, int jaar)
{
    ClubBouwer b(db, jaar);
    const QDate dag(jaar, 9, 2);
    b.rekening({1099, 0, 2, QStringLiteral("Kas"), {}, false, 0, 0});
    b.rekening({8099, 1, 0, QStringLiteral("Contributie"), {}, true, 10, 2});
    b.dagboek({9, 1099, 2, QStringLiteral("Kasboek"), 1, 0, QString()});
    b.relatie({101, 0, 1, lid, jaar, QStringLiteral("Voorlopig"), QString(), QString(), QString(), 0});
    b.boeking({9, 1, -1, 1099, dag, 101, Euro(2500), {}, QStringLiteral("Contributie"), 0, 3});
    b.boeking({9, 1, 1, 8099, dag, 101, {}, Euro(2500), QStringLiteral("Contributie"), 0, 0});
    // The document row carries the key of both lines, day book 9 and document 1, and their amount
    // of 2500.
    financien::VoegRijToe(Pen(db), financien::SeizoensTabel::Boekstuk,
                          {{QStringLiteral("Dagboeknummer"), 9}, {QStringLiteral("Jaar"), jaar}, {QStringLiteral("Boekstuknummer"), 1},
                           {QStringLiteral("Invoerdatum"), dag}, {QStringLiteral("TotaalBedrag"), QVariant::fromValue(Euro(2500))},
                           {QStringLiteral("Valuta"), 1}});
    // Last, because the totals are rebuilt from what was booked above.
    financien::HerbouwRelatieTotalen(Pen(db, QDate(jaar, 9, 30)), jaar);
}

QStringList BoekenBreuken(Programma& p, int jaar)
{
    const Omgeving kern = Omgeving::Van(p);
    QStringList uit;
    for (const invariant::Schending& s : invariant::Schendingen(p.db, invariant::BoekenRegels(), jaar))
        uit << invariant::Melding(kern, s);
    return uit;
}

void VerliesLidBij(db::Database& db, const QString& tabel, const QString& kolom, const QString& waar, const QString& lid)
{
    // The trigger is temporary and disappears with this connection. Its name is fixed, so a second
    // one cannot be planted on the same connection.
    db.exec(QStringLiteral("CREATE TEMP TRIGGER LidWeg AFTER UPDATE OF %2 ON %1 WHEN %3 "
                           "BEGIN DELETE FROM Leden WHERE LidNummer = NEW.%4; END")
                .arg(tabel, kolom, waar, lid));
}

// The fixed rowid order lets two snapshots be compared directly. The table needs a Jaar column.
QStringList Rijen(db::Database& db, const QString& tabel, int jaar)
{
    QStringList uit;
    db::Query q = db.query(QStringLiteral("SELECT * FROM %1 WHERE Jaar = :Jaar ORDER BY rowid").arg(tabel));
    q.bind(QStringLiteral("Jaar"), jaar);
    for (const db::Row& r : q.all()) {
        QStringList waarden;
        for (int i = 0; i < r.count(); ++i)
            waarden << r.value(i).toString();
        uit << waarden.join(u'|');
    }
    return uit;
}

} // namespace club::test
