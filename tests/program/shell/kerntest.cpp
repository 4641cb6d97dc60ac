// Helpers of the application core's tests.
#include "kerntest.h"

#include "program/shell/databasebestand.h"
#include "program/shell/opstart.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace club::test {

namespace {

QString MaakSjabloon()
{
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
    static const QString sjabloon = MaakSjabloon();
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

QString Installatie::tekst(tekst::Bericht b) const
{
    return p->teksten.LeesMessageBoxTekst(TaalNederlands, b);
}

Opstart::Opstart()
{
    volgendeRun();
}

void Opstart::volgendeRun()
{
    ui.messages.clear();
    ui.questions.clear();
    ui.statuses.clear();
    d.log.clear();
    d.databaseVragen.clear();
    d.bijAanroep = nullptr;
    p = std::make_unique<Programma>(TProgramma::Schaken, ui);
    d.programma = p.get();
    p->Vandaag = QDate(2025, 10, 15);
    p->instellingen = std::make_unique<SettingsFile>(pad(QStringLiteral("config/Tesmar.ini")));
    p->mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    p->mappen.DocumentenMap = pad(QStringLiteral("docs/"));
    QDir().mkpath(p->mappen.DocumentenMap);
}

bool Opstart::start()
{
    return Opstarten(*p, d, QLocale(QLocale::Dutch, QLocale::Netherlands));
}

QByteArray Inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

qint64 Wijzigingen(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT total_changes()")).toLongLong();
}

} // namespace club::test
