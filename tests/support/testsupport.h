// Shared test helpers: a scripted user, temporary folders and databases.
#pragma once

#include "platform/db/database.h"
#include "platform/userinterface.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QTemporaryDir>
#include <deque>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace club::test {

// A user that answers questions from a script and remembers every message shown.
//
// The script is strict: a question asked after it ran out fails the running test (naming the
// question) and is answered Cancel, or No when the question has no Cancel, so the code under test
// stops instead of going on with an answer nobody chose. Answers left over when the user goes
// (the end of the test, for a user of a fixture) fail the test too: a question the test expected
// was never asked.
class ScriptedUi : public UserInterface {
public:
    ScriptedUi() = default;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;
    ~ScriptedUi() override;

    std::vector<std::pair<MessageKind, QString>> messages;
    std::vector<QString> questions;
    std::vector<MessageKind> questionKinds; // the kind of each question, beside `questions`
    std::vector<Buttons> questionButtons;   // the buttons each question offered, beside `questions`
    std::deque<Answer> answers; // answered in order
    std::vector<QString> statuses;

    void message(MessageKind kind, const QString& text) override { messages.emplace_back(kind, text); }
    // The texts of the messages shown so far, which it then forgets.
    QStringList neemMeldingen();
    Answer question(MessageKind, const QString& text, Buttons buttons) override;
    void status(const QString& text) override { statuses.push_back(text); }

    // Every bar a job began, outermost and inner alike: its step, whether it could be stopped, the
    // positions it was moved to.
    struct Balk {
        QString stap;
        Stoppable stoppable = Stoppable::No;
        std::vector<std::pair<int, int>> standen;
    };
    std::vector<Balk> balken;
    // A scripted stop: the user stops the job at its bar's move number `stopBij` (counted from 1 over every
    // move of the outermost bar and the bars nested in it); every later move of the job hears it too. A stop
    // left unused, or asked of a job that may not be stopped, fails the test.
    int stopBij = 0;
    void progressBegin(const QString& step, Stoppable stoppable) override;
    bool progress(int position, int maximum) override;
    void progressEnd() override;
    // Whether a bar is open now.
    bool balkOpen() const { return open_ > 0; }

private:
    int open_ = 0;
    int zetten_ = 0;
    bool gestopt_ = false;
    std::vector<size_t> stapel_; // the open bars, by their place in `balken`
};

// A fresh temporary folder and a database file in it.
struct TempDb {
    QTemporaryDir dir;
    db::Database db;
    TempDb();
    QString path(const QString& name) const { return dir.filePath(name); }
};

// Keeps the warnings Qt's message handler receives while it lives; the handler before it is back
// afterwards. One at a time.
class Waarschuwingen {
public:
    Waarschuwingen();
    ~Waarschuwingen();
    Waarschuwingen(const Waarschuwingen&) = delete;
    Waarschuwingen& operator=(const Waarschuwingen&) = delete;
    static QStringList& lijst();

private:
    QtMessageHandler vorige_;
};

// The folder with the test data files (tests/data).
QString testData(const QString& name);

// The bytes of file `path`; empty where it cannot be read.
QByteArray FileBytes(const QString& path);

// Every row of `tabellen`, each as "table:value|value|...", in the order of its first three columns: to see that a
// refusal or a failure left them as they were.
QStringList TabelInhoud(db::Database& db, std::initializer_list<const char*> tabellen);

} // namespace club::test
