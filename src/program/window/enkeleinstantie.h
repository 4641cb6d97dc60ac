// One working copy of the program per user: two copies on one database would overwrite each
// other's work. Both editions use the same key, so a running Dorvalen also keeps Tesmar from starting.
// The lock lies in the user's configuration folder, beside the settings files, which every start
// uses: it holds also when copies are started with different runtime or temporary folders. A later
// copy opened with a file (a double-click on an exchange file) hands the file to the running one.
#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

Q_DECLARE_LOGGING_CATEGORY(lcInstantie)

namespace club {

class EnkeleInstantie : public QObject {
    Q_OBJECT
public:
    // `sleutel` names the lock file, the file with the address of the running copy and the local
    // socket. A later copy tries to reach the running one for `wachttijd` milliseconds, and waits twice
    // as long for its answer to a file.
    explicit EnkeleInstantie(const QString& sleutel, int wachttijd = 5000, QObject* parent = nullptr);
    ~EnkeleInstantie() override;

    // True when this process is the first copy: it then holds the lock and listens for later copies.
    // False when another copy runs; that copy has been asked to come forward, and this one must end.
    // `bestand`: the file this start was opened with (a path from the root; empty: none), handed to the
    // running copy with `programma`, the name of the edition started, for it to import.
    bool Eerste(const QString& programma = {}, const QString& bestand = {});
    // After Eerste() answered false: whether the running copy took the request. It may not, when it
    // hangs; the user is then told, so that a start never ends without a word.
    bool Gewekt() const { return gewekt_; }
    // After Eerste() answered false with a file: whether the running copy took the file. A copy that is
    // busy longer than this one waits does not, nor one of an earlier version, which knows only the request
    // to come forward; a busy copy that reads the offer after this one stopped waiting drops the file, so
    // that the file is imported exactly when this says it was taken.
    bool BestandGenomen() const { return bestandGenomen_; }

    // The folder that holds the lock file and the address of the running copy.
    static QString Map();
    // The folder that holds the socket of the running copy (the runtime folder when there is one).
    static QString SocketMap();

signals:
    // A later copy asked this one to show its window.
    void Gevraagd();
    // A later copy was opened with file `bestand` (a path from the root) and handed it over: it said it
    // still waited, and tells its user that the file was taken. `programma` names the edition that was
    // started.
    void BestandAangeboden(const QString& programma, const QString& bestand);

private:
    bool VraagEerste(const QString& programma, const QString& bestand);
    void Ontvang(QLocalSocket* s);

    QString AdresBestand() const;

    QString sleutel_;
    int wachttijd_;
    std::unique_ptr<QLockFile> slot_;
    QLocalServer* server_ = nullptr;
    bool adresGeschreven_ = false;
    bool gewekt_ = false;
    bool bestandGenomen_ = false;
};

} // namespace club
