// The single-instance guard: a lock file decides who is first, a local socket carries the request
// of a later copy, and the file it was opened with, to the first one.
#include "enkeleinstantie.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcInstantie, "tesmar.instantie", QtWarningMsg)

namespace club {

namespace {

// What a later copy sends, a line each: show your window ("toon"), and, when it was opened with a file,
// "bestand", the edition's name and the file's path, each in base 64 (a path may hold any byte but "/"
// and NUL), and "bevestig". The running copy answers "klaar" when it reads the file's line; the later copy
// answers that with "neem" if it still waits, and only then does the running copy take the file. So both
// agree on what the later copy tells the user: a running copy that was busy longer than the later copy
// waited drops the file that the later copy said was not imported. A copy of an earlier version sends the
// file's line without "bevestig" and takes the running copy's "genomen" as the answer; copies older still
// send and understand the first line only.
const QByteArray Verzoek = QByteArrayLiteral("toon");
const QByteArray Bestand = QByteArrayLiteral("bestand");
const QByteArray Bevestig = QByteArrayLiteral("bevestig");
const QByteArray Klaar = QByteArrayLiteral("klaar");
const QByteArray Neem = QByteArrayLiteral("neem");
const QByteArray Genomen = QByteArrayLiteral("genomen");
// More than a request ever holds: a copy that sends it is no copy of this program.
constexpr qsizetype LangsteVerzoek = 64 * 1024;

} // namespace

EnkeleInstantie::EnkeleInstantie(const QString& sleutel, int wachttijd, QObject* parent)
    : QObject(parent), sleutel_(sleutel), wachttijd_(wachttijd)
{
}

EnkeleInstantie::~EnkeleInstantie()
{
    if (server_)
        server_->close();
    // The address goes before the lock: a later copy never finds an address without a lock holder.
    if (adresGeschreven_)
        QFile::remove(AdresBestand());
}

QString EnkeleInstantie::Map()
{
    QString map = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (map.isEmpty())
        map = QDir::homePath() + QStringLiteral("/.config");
    QDir().mkpath(map);
    return map;
}

QString EnkeleInstantie::SocketMap()
{
    QString map = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (map.isEmpty() || !QDir(map).exists())
        map = QDir::tempPath();
    return map;
}

QString EnkeleInstantie::AdresBestand() const
{
    return Map() + QLatin1Char('/') + sleutel_ + QStringLiteral(".adres");
}

bool EnkeleInstantie::Eerste(const QString& programma, const QString& bestand)
{
    slot_ = std::make_unique<QLockFile>(Map() + QLatin1Char('/') + sleutel_ + QStringLiteral(".lock"));
    // A lock is never stale by age: the program may run for days. A lock left by a copy that
    // died is recognised because its process no longer exists.
    slot_->setStaleLockTime(0);
    if (!slot_->tryLock(0)) {
        if (slot_->error() == QLockFile::LockFailedError) {
            qCDebug(lcInstantie) << "another copy runs; asking it to come forward";
            gewekt_ = VraagEerste(programma, bestand);
            return false;
        }
        // The configuration folder cannot hold a lock: there is no way to coordinate, so this copy
        // works rather than refusing to start at all (the settings check that follows tells the
        // user when that folder cannot be written).
        qCWarning(lcInstantie) << "cannot lock" << slot_->fileName() << "; starting without the single-instance guard";
        return true;
    }

    // The socket lies in the runtime folder of this copy's environment, which a later copy's
    // environment may not share: the address file beside the lock tells it where to knock. The
    // process number in its name keeps copies with other configuration folders apart.
    const QString socket = SocketMap() + QLatin1Char('/') + sleutel_ + QLatin1Char('.')
        + QString::number(QCoreApplication::applicationPid());
    // The socket of a copy that died is stale (the lock proves it) and goes.
    if (QFile vorig(AdresBestand()); vorig.open(QIODevice::ReadOnly)) {
        const QByteArray oud = vorig.readAll().trimmed();
        struct stat st {};
        if (!oud.isEmpty() && ::lstat(oud.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
            QLocalServer::removeServer(QString::fromUtf8(oud));
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socket);
    if (!server_->listen(socket)) {
        qCWarning(lcInstantie) << "cannot listen on" << socket << server_->errorString();
        QFile::remove(AdresBestand());
        return true;
    }
    QSaveFile adres(AdresBestand());
    if (adres.open(QIODevice::WriteOnly)) {
        adres.write(server_->fullServerName().toUtf8());
        adresGeschreven_ = adres.commit();
    }
    if (!adresGeschreven_)
        qCWarning(lcInstantie) << "cannot write" << AdresBestand() << "; a later copy cannot bring this one forward";
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection())
            Ontvang(s);
    });
    qCDebug(lcInstantie) << "first copy, listening on" << socket;
    return true;
}

void EnkeleInstantie::Ontvang(QLocalSocket* s)
{
    // The file a later copy offered, waiting for its "neem".
    struct Aanbod {
        QString programma, bestand;
    };
    auto aanbod = std::make_shared<std::optional<Aanbod>>();
    const auto laatVallen = [aanbod](const char* waarom) {
        if (*aanbod)
            qCWarning(lcInstantie).noquote() << "the later start gave up waiting (" << waarom << "); its file is not taken:" << (*aanbod)->bestand;
        aanbod->reset();
    };
    connect(s, &QLocalSocket::disconnected, this, [laatVallen] { laatVallen("it went"); });
    connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    auto gelezen = std::make_shared<QByteArray>();
    connect(s, &QLocalSocket::readyRead, this, [this, s, gelezen, aanbod, laatVallen] {
        gelezen->append(s->readAll());
        qsizetype einde;
        while ((einde = gelezen->indexOf('\n')) >= 0) {
            const QByteArray regel = gelezen->left(einde).trimmed();
            gelezen->remove(0, einde + 1);
            const QList<QByteArray> delen = regel.split(' ');
            if (regel == Verzoek) {
                qCDebug(lcInstantie) << "request to come forward received";
                emit Gevraagd();
            } else if ((delen.size() == 3 || (delen.size() == 4 && delen[3] == Bevestig)) && delen[0] == Bestand) {
                const QString programma = QString::fromUtf8(QByteArray::fromBase64(delen[1]));
                const QString bestand = QFile::decodeName(QByteArray::fromBase64(delen[2]));
                if (delen.size() == 4) {
                    // Taken once the later copy says it still waits.
                    qCDebug(lcInstantie).noquote() << "file offered by" << programma << "start:" << bestand;
                    *aanbod = Aanbod{programma, bestand};
                    s->write(Klaar + '\n');
                    s->flush();
                    QTimer::singleShot(std::max(2 * wachttijd_, 1000), s, [s, laatVallen] {
                        laatVallen("no answer");
                        s->abort();
                    });
                    continue;
                }
                qCDebug(lcInstantie).noquote() << "file handed over by" << programma << "start:" << bestand;
                if (!bestand.isEmpty())
                    emit BestandAangeboden(programma, bestand);
                s->write(Genomen + '\n');
                s->flush();
            } else if (regel == Neem && *aanbod) {
                const Aanbod a = **aanbod;
                aanbod->reset();
                qCDebug(lcInstantie).noquote() << "file handed over by" << a.programma << "start:" << a.bestand;
                if (!a.bestand.isEmpty())
                    emit BestandAangeboden(a.programma, a.bestand);
            }
        }
        if (gelezen->size() > LangsteVerzoek) {
            gelezen->clear();
            s->abort();
        }
    });
}

bool EnkeleInstantie::VraagEerste(const QString& programma, const QString& bestand)
{
    // The first copy takes the lock a moment before it listens and writes its address; a later
    // copy started in that moment tries again for a while rather than giving up.
    QDeadlineTimer termijn(wachttijd_);
    while (!termijn.hasExpired()) {
        QFile adres(AdresBestand());
        const QString naam = adres.open(QIODevice::ReadOnly) ? QString::fromUtf8(adres.readAll()).trimmed() : QString();
        if (naam.isEmpty()) {
            QThread::msleep(100);
            continue;
        }
        QLocalSocket s;
        s.connectToServer(naam);
        if (s.waitForConnected(500)) {
            QByteArray verzoek = Verzoek + '\n';
            if (!bestand.isEmpty())
                verzoek += Bestand + ' ' + programma.toUtf8().toBase64() + ' ' + QFile::encodeName(bestand).toBase64() + ' ' + Bevestig + '\n';
            s.write(verzoek);
            s.flush();
            const bool geschreven = s.bytesToWrite() == 0 || s.waitForBytesWritten(2000);
            // The answer to a file: the running copy may be busy a moment (a dialog being built). Once this
            // copy stops waiting, the running copy does not take the file either (it waits for "neem").
            if (geschreven && !bestand.isEmpty()) {
                QByteArray antwoord;
                QDeadlineTimer wacht(std::max(2 * wachttijd_, 1000));
                while (!antwoord.contains(Klaar + '\n') && s.state() == QLocalSocket::ConnectedState && !wacht.hasExpired()) {
                    if (s.bytesAvailable() > 0 || s.waitForReadyRead(int(std::min<qint64>(wacht.remainingTime(), 200))))
                        antwoord += s.readAll();
                }
                if (antwoord.contains(Klaar + '\n') && s.state() == QLocalSocket::ConnectedState) {
                    s.write(Neem + '\n');
                    s.flush();
                    bestandGenomen_ = s.bytesToWrite() == 0 || s.waitForBytesWritten(2000);
                }
                qCDebug(lcInstantie) << (bestandGenomen_ ? "the running copy took the file" : "the running copy did not take the file");
            }
            s.disconnectFromServer();
            if (s.state() != QLocalSocket::UnconnectedState)
                s.waitForDisconnected(1000);
            return geschreven;
        }
        QThread::msleep(100);
    }
    qCWarning(lcInstantie) << "the running copy does not answer";
    return false;
}

} // namespace club

#include "moc_enkeleinstantie.cpp"
