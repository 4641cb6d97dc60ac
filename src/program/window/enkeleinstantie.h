// One working copy of the program per user: two copies on one database would overwrite each
// other's work. Both editions use the same key, so a running Dorvalen also keeps Tesmar from starting.
// The lock lies in the user's configuration folder, beside the settings files, which every start
// uses: it holds also when copies are started with different runtime or temporary folders.
#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

Q_DECLARE_LOGGING_CATEGORY(lcInstantie)

namespace club {

class EnkeleInstantie : public QObject {
    Q_OBJECT
public:
    // `sleutel` names the lock file, the file with the address of the running copy and the local
    // socket. A later copy tries to reach the running one for `wachttijd` milliseconds.
    explicit EnkeleInstantie(const QString& sleutel, int wachttijd = 5000, QObject* parent = nullptr);
    ~EnkeleInstantie() override;

    // True when this process is the first copy: it then holds the lock and listens for later copies.
    // False when another copy runs; that copy has been asked to come forward, and this one must end.
    bool Eerste();
    // After Eerste() answered false: whether the running copy took the request. It may not, when it
    // hangs; the user is then told, so that a start never ends without a word.
    bool Gewekt() const { return gewekt_; }

    // The folder that holds the lock file and the address of the running copy.
    static QString Map();
    // The folder that holds the socket of the running copy (the runtime folder when there is one).
    static QString SocketMap();

signals:
    // A later copy asked this one to show its window.
    void Gevraagd();

private:
    bool VraagEerste();

    QString AdresBestand() const;

    QString sleutel_;
    int wachttijd_;
    std::unique_ptr<QLockFile> slot_;
    QLocalServer* server_ = nullptr;
    bool adresGeschreven_ = false;
    bool gewekt_ = false;
};

} // namespace club
