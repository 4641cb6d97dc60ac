// A core that writes its files past the one way, each kind on a line of its own.
#include "ledenlijst.h"

#include <QFile>
#include <QSaveFile>

void SchrijfLijst(const QString& bestand, const QByteArray& inhoud)
{
    QFile f(bestand);
    // opened to be written, over two lines
    f.open(QIODevice::WriteOnly
           | QIODevice::Truncate);
    f.write(inhoud);
}

bool SchrijfVeilig(const QString& bestand, const QByteArray& inhoud)
{
    // atomic, yet its own way, and its failure told by nobody
    QSaveFile kopie(bestand);
    return kopie.open(QIODevice::WriteOnly) && kopie.write(inhoud) == inhoud.size() && kopie.commit();
}

void VoegToe(const QString& bestand, const QByteArray& regel)
{
    auto* log = new QFile(bestand);
    if (log->open(QIODevice::Append))
        log->write(regel);
}

void Verplaats(const QString& van, const QString& naar)
{
    QFile oud(van);
    QFile::copy(van, naar + QStringLiteral(".bak"));
    oud.rename(naar);
}

void SchrijfC(const char* pad)
{
    FILE* f = std::fopen(pad, "w");
    std::fclose(f);
}

void Reservekopie(db::Database& db, const QString& bestand)
{
    db.exec(QStringLiteral("Vacuum Into :file"), {{QStringLiteral("file"), bestand}});
    CreatePrivateFile(bestand + QStringLiteral(".part"));
}

void SchrijfNaar(QFile& doel, const QByteArray& inhoud)
{
    // a file handed in by its caller, opened here
    doel.open(QFile::WriteOnly);
    doel.write(inhoud);
}

void VoegToeAan(QIODevice* apparaat, const QByteArray& regel)
{
    if (apparaat->open(QIODeviceBase::Append))
        apparaat->write(regel);
}

void SchrijfVolledig(QFile& doel)
{
    // the mode named through its enumeration
    doel.open(QIODevice::OpenModeFlag::WriteOnly);
}

bool SchrijfMetModus(const QString& bestand)
{
    // a mode kept in a variable, the file opened with it later
    const QIODevice::OpenMode modus = QIODevice::WriteOnly | QIODevice::Truncate;
    QFile f(bestand);
    return f.open(modus);
}
