/*
 * Sets up the temporary club each dialog test works on, plus helpers to write and read files. The
 * constructor makes the folders, copies a template database built on first use, opens the copy and
 * selects language, year and group. A test then acts on p, and neemBerichten hands over what the
 * scripted user collected since the previous call.
 */
#include "listuihulp.h"

#include "clubbouwer.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// A new installation's database (every table, the shipped texts and list layouts) is made once per test
// program; each installation starts on its own copy.
QString ListuiSjabloonDatabase()
{
    static QTemporaryDir map;
    static const QString pad = [] {
        const QString bestand = map.filePath(QStringLiteral("Tesmar.sqlite"));
        ClubBouwer::NieuweInstallatie(bestand, QStringLiteral(TM_DATA_DIR "/"));
        return bestand;
    }();
    return pad;
}

} // namespace

Installatie::Installatie(int taal)
{
    p.mappen.DocumentenMap = dir.filePath(QStringLiteral("documenten/"));
    p.mappen.FilePath = dir.filePath(QStringLiteral("lijsten/"));
    p.mappen.ExportPath = dir.filePath(QStringLiteral("export/"));
    // A later write into one of these folders fails when the folder does not exist, for QFile
    // makes no folders.
    for (const QString& m : {p.mappen.DocumentenMap, p.mappen.FilePath, p.mappen.ExportPath})
        QDir().mkpath(m);
    p.instellingen = std::make_unique<SettingsFile>(dir.filePath(QStringLiteral("Tesmar.ini")));
    const QString bestand = dir.filePath(QStringLiteral("Tesmar.sqlite"));
    EXPECT_TRUE(QFile::copy(ListuiSjabloonDatabase(), bestand));
    p.db.open(bestand);
    p.sel.HuidigeTaal = taal;
    p.sel.HuidigJaar = 2025;
    p.sel.HuidigeGroep = 1;
}

std::vector<std::pair<MessageKind, QString>> Installatie::neemBerichten()
{
    auto m = std::move(ui.messages);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    ui.messages.clear();
    return m;
}

QString schrijfBestand(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhoud);
    return pad;
}

QByteArray leesBestand(const QString& pad)
{
    QFile f(pad);
    // A file that cannot be opened reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace club::test
