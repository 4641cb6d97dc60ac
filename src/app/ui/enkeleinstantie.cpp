// The single-instance guard: a lock file decides who is first, a local socket carries the request
// of a later copy to the first one.
#include "enkeleinstantie.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

Q_LOGGING_CATEGORY(lcInstantie, "tesmar.instantie", QtWarningMsg)

namespace club {

namespace {

// What a later copy sends: show your window.
const QByteArray Verzoek = QByteArrayLiteral("toon\n");

} // namespace

EnkeleInstantie::EnkeleInstantie(const QString& sleutel, int wachttijd, QObject* parent)
    : QObject(parent), sleutel_(sleutel), wachttijd_(wachttijd)
{
}

EnkeleInstantie::~EnkeleInstantie()
{
    if (server_)
        server_->close();
}

QString EnkeleInstantie::Map()
{
    QString map = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (map.isEmpty() || !QDir(map).exists())
        map = QDir::tempPath();
    return map;
}

bool EnkeleInstantie::Eerste()
{
    const QString basis = Map() + QLatin1Char('/') + sleutel_;
    slot_ = std::make_unique<QLockFile>(basis + QStringLiteral(".lock"));
    // A lock is never stale by age: the program may run for days. A lock left by a copy that
    // died is recognised because its process no longer exists.
    slot_->setStaleLockTime(0);
    if (!slot_->tryLock(0)) {
        if (slot_->error() == QLockFile::LockFailedError) {
            qCDebug(lcInstantie) << "another copy runs; asking it to come forward";
            gewekt_ = VraagEerste();
            return false;
        }
        // The runtime folder cannot hold a lock: there is no way to coordinate, so this copy works
        // rather than refusing to start at all.
        qCWarning(lcInstantie) << "cannot lock" << slot_->fileName() << "; starting without the single-instance guard";
        return true;
    }

    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a copy that died would make listen() fail; the lock proves it is stale.
    QLocalServer::removeServer(basis);
    if (!server_->listen(basis)) {
        qCWarning(lcInstantie) << "cannot listen on" << basis << server_->errorString();
        return true;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                const QByteArray data = s->readAll();
                if (data.contains(Verzoek)) {
                    qCDebug(lcInstantie) << "request to come forward received";
                    emit Gevraagd();
                }
            });
        }
    });
    qCDebug(lcInstantie) << "first copy, listening on" << basis;
    return true;
}

bool EnkeleInstantie::VraagEerste()
{
    const QString naam = Map() + QLatin1Char('/') + sleutel_;
    // The first copy takes the lock a moment before it listens; a later copy started in that
    // moment tries again for a while rather than giving up.
    QDeadlineTimer termijn(wachttijd_);
    while (!termijn.hasExpired()) {
        QLocalSocket s;
        s.connectToServer(naam);
        if (s.waitForConnected(500)) {
            s.write(Verzoek);
            s.flush();
            const bool geschreven = s.bytesToWrite() == 0 || s.waitForBytesWritten(2000);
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
