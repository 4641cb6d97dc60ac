#include "listuihulp.h"

#include "database/schema.h"

#include <QDir>
#include <QFile>

namespace club::test {

Installatie::Installatie(int taal)
{
    p.mappen.DocumentenMap = dir.filePath(QStringLiteral("documenten/"));
    p.mappen.FilePath = dir.filePath(QStringLiteral("lijsten/"));
    p.mappen.ExportPath = dir.filePath(QStringLiteral("export/"));
    for (const QString& m : {p.mappen.DocumentenMap, p.mappen.FilePath, p.mappen.ExportPath})
        QDir().mkpath(m);
    p.instellingen = std::make_unique<SettingsFile>(dir.filePath(QStringLiteral("Tesmar.ini")));
    p.db.open(dir.filePath(QStringLiteral("Tesmar.sqlite")));
    CreateDataBase(p.db, QStringLiteral(TM_DATA_DIR "/"));
    p.sel.HuidigeTaal = taal;
    p.sel.HuidigJaar = 2025;
    p.sel.HuidigeGroep = 1;
}

std::vector<std::pair<MessageKind, QString>> Installatie::neemBerichten()
{
    auto m = std::move(ui.messages);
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
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace club::test
