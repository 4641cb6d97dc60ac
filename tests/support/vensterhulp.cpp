// Helpers of the main window tests.
#include "vensterhulp.h"

#include "app/state/programma.h"
#include "app/ui/kit/sluitvraag.h"
#include "app/ui/kit/voortgangform.h"
#include "program/window/hoofdform.h"
#include "platform/db/database.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// Each variable the constructor of Installatie sets must be listed here, or its old value is not
// put back.
const char* const omgeving[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"};

// Fields 0 to 5 of a line form the key; 6 and 7 are text and hint in language 1, 8 and 9 those in
// language 2. When a key occurs twice, the later line wins.
std::map<TekstSleutel, std::array<QString, 4>> LeesTeksten()
{
    std::map<TekstSleutel, std::array<QString, 4>> teksten;
    const QDir map(QStringLiteral(TM_RESOURCES "/texts"));
    for (const QString& naam : map.entryList({QStringLiteral("*.tsv")}, QDir::Files)) {
        QFile f(map.filePath(naam));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& ruw : f.readAll().split('\n')) {
            const QString regel = QString::fromUtf8(ruw);
            if (regel.trimmed().isEmpty() || regel.startsWith(QLatin1Char('#')))
                continue;
            QStringList v = regel.split(QLatin1Char('\t'));
            // A line may leave out its last fields: one with 7 gets three empty ones, so that v[9]
            // exists. A key field that is no number counts as 0.
            while (v.size() < 10)
                v << QString();
            const TekstSleutel k{v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt(), v[5].toInt()};
            teksten[k] = {v[6], v[7], v[8], v[9]};
        }
    }
    return teksten;
}

} // namespace

Installatie::Installatie()
{
    // An unset variable and an empty one both read as empty here, so the destructor unsets either.
    for (const char* naam : omgeving)
        vorig_[naam] = qgetenv(naam);
    const QString h = dir_.path();
    qputenv("HOME", h.toUtf8());
    qputenv("XDG_CONFIG_HOME", (h + QStringLiteral("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (h + QStringLiteral("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (h + QStringLiteral("/.cache")).toUtf8());
    QDir().mkpath(h + QStringLiteral("/run"));
    // A runtime folder must be open to its owner alone, as the XDG standard asks.
    QFile::setPermissions(h + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (h + QStringLiteral("/run")).toUtf8());
}

Installatie::~Installatie()
{
    for (const auto& [naam, waarde] : vorig_) {
        if (waarde.isEmpty())
            qunsetenv(naam.constData());
        else
            qputenv(naam.constData(), waarde);
    }
}

QString Installatie::databaseBestand(TProgramma editie) const
{
    return home() + QStringLiteral("/Documents/") + EditieNaam(editie) + QLatin1Char('/') + DatabaseBestandsnaam(editie);
}

// The database must already exist with its Algemeen table. The statement has no Where and so sets
// the language in every row.
void Installatie::zetTaal(TProgramma editie, int taal) const
{
    db::Database db;
    db.open(databaseBestand(editie), false);
    db.exec(QStringLiteral("Update Algemeen Set Taal = :Taal"), {{QStringLiteral("Taal"), taal}});
}

QProcessEnvironment ProgrammaOmgeving(const Installatie& installatie, bool runtimeMap)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString h = installatie.home();
    env.insert(QStringLiteral("HOME"), h);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), h + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), h + QStringLiteral("/.local/share"));
    // The copied environment may carry the runtime folder that Installatie set for the test
    // itself, so leaving it out takes a removal.
    if (runtimeMap)
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), h + QStringLiteral("/run"));
    else
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tesmar.instantie.debug=true;tesmar.signalen.info=true;tesmar.venster.info=true"));
    return env;
}

// `log` keeps growing over calls, so a text that arrives in two pieces is still found. A text
// already in it from an earlier wait counts at once; empty `log` first to wait for a new one.
bool WachtOpLog(QProcess& p, QByteArray& log, const char* tekst, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        log += p.readAllStandardError();
        if (log.contains(tekst))
            return true;
        // Looked at after the reading, so the last output of a process that has ended is still
        // searched.
        if (p.state() == QProcess::NotRunning)
            return false;
        p.waitForReadyRead(100);
    }
    return false;
}

Stopper::~Stopper()
{
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
    }
}

std::unique_ptr<THoofdform> StartVenster(TProgramma editie, DialoogRegister dialogen)
{
    auto venster = std::make_unique<THoofdform>(editie, std::move(dialogen));
    venster->show();
    // A message at the start of a new installation would be a fault; it must not hang the test.
    ModaleWachter wachter;
    // Both checks are non-fatal, so the caller gets the window even after a failed start.
    EXPECT_TRUE(venster->Start());
    EXPECT_TRUE(wachter.gezien.isEmpty()) << wachter.gezien.join(QStringLiteral(" | ")).toStdString();
    return venster;
}

VerwachteTekst Verwacht(const TekstSleutel& sleutel, int taal)
{
    // The files are read once per run, at the first call. An unknown key gives empty texts, and
    // any language but 2 gives language 1.
    static const auto teksten = LeesTeksten();
    const auto it = teksten.find(sleutel);
    if (it == teksten.end())
        return {};
    return taal == 2 ? VerwachteTekst{it->second[2], it->second[3]} : VerwachteTekst{it->second[0], it->second[1]};
}

// A modal window holds up the test code in its own event loop, but timers still fire there, which
// is how the watcher reaches it. It handles one window per tick of 20 ms, so a window under
// another gets its turn at a later tick.
ModaleWachter::ModaleWachter()
{
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget* w = QApplication::activeModalWidget();
        // The progress dialogs close themselves when their job is done.
        if (!w || w->inherits("club::TVoortgangForm"))
            return;
        QString tekst;
        if (auto* box = qobject_cast<QMessageBox*>(w))
            tekst = box->text();
        // Only a message box adds its text: one saying "Done" gives "QMessageBox: Done", another
        // dialog just its class and an empty text.
        gezien << QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(": ") + tekst;
        w->close();
    });
    timer_.start();
}

ModaleWachter::~ModaleWachter()
{
    timer_.stop();
}

void SluitZonderVraag(QDialog& d)
{
    if (auto* bewerker = dynamic_cast<TSessieDialoog*>(&d))
        bewerker->BreekAf();
    else
        d.done(QDialog::Rejected);
}

// Takes ownership: where it returns none, the dialog is destroyed. A progress dialog is turned
// away before it is shown, as showing it would run its job. Events are processed once before the
// visibility check, so that work queued during opening, closing included, has had its turn.
std::unique_ptr<QDialog> ToonDialoog(std::unique_ptr<QDialog> d)
{
    if (!d || qobject_cast<TVoortgangForm*>(d.get()))
        return nullptr;
    d->show();
    QApplication::processEvents();
    if (!d->isVisible())
        return nullptr;
    return d;
}

} // namespace club::test
