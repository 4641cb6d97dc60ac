// Shared test helpers.
#include "testsupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace club::test {

// A message handler is a plain function pointer, so the lambda can capture nothing and collects
// into the static list instead. The list is emptied before the handler goes in, so each object
// starts without the warnings of an earlier one. Messages of other types are dropped while the
// object lives.
Waarschuwingen::Waarschuwingen()
{
    lijst() = {};
    vorige_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& tekst) {
        if (type == QtWarningMsg)
            lijst() << tekst;
    });
}

Waarschuwingen::~Waarschuwingen()
{
    qInstallMessageHandler(vorige_);
}

QStringList& Waarschuwingen::lijst()
{
    static QStringList l;
    return l;
}

// The kinds are left out of the result. Because the list is emptied, the next call gives just the
// messages shown after this one.
QStringList ScriptedUi::neemMeldingen()
{
    QStringList teksten;
    for (const auto& [soort, tekst] : messages)
        teksten << tekst;
    messages.clear();
    return teksten;
}

Answer ScriptedUi::question(MessageKind kind, const QString& text, Buttons buttons)
{
    // Recorded before an answer is looked for, so an unscripted question is kept too and the three
    // lists share one index.
    questions.push_back(text);
    questionKinds.push_back(kind);
    questionButtons.push_back(buttons);
    if (!answers.empty()) {
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    ADD_FAILURE() << "Unscripted question: " << text.toStdString();
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoAll: return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel: return Answer::Cancel;
    }
    return Answer::Cancel;
}

void ScriptedUi::progressBegin(const QString& step, Stoppable stoppable)
{
    balken.push_back({step, stoppable, {}});
    // An index, not a pointer: a nested bar may make `balken` grow and move its elements.
    stapel_.push_back(balken.size() - 1);
    ++open_;
}

bool ScriptedUi::progress(int position, int maximum)
{
    if (stapel_.empty()) {
        ADD_FAILURE() << "A bar moved that no job began";
        return true;
    }
    // Stored before any stop is considered, so the move that hears the stop is in `standen` as
    // well.
    balken[stapel_.back()].standen.emplace_back(position, maximum);
    // A stop asked stays asked until the job's bar ends, as in the program's window: a bar nested in a step
    // that may not stop its job leaves it to the job's next move.
    if (gestopt_)
        return false;
    // With `stopBij` 3 the first two moves count to 1 and 2 and go on; the third reaches 3 and
    // stops. At 0 nothing is counted.
    if (stopBij <= 0 || ++zetten_ < stopBij)
        return true;
    // Zero marks the stop as used for the destructor; from here `gestopt_` keeps it in force.
    stopBij = 0;
    gestopt_ = true;
    if (balken[stapel_.front()].stoppable != Stoppable::Yes)
        ADD_FAILURE() << "A stop scripted for a job that may not be stopped: " << balken[stapel_.front()].stap.toStdString();
    return false;
}

void ScriptedUi::progressEnd()
{
    if (stapel_.empty()) {
        ADD_FAILURE() << "A bar ended that no job began";
        return;
    }
    stapel_.pop_back();
    // An inner bar that ends leaves the count and the stop standing; they start afresh when the
    // outermost one ends.
    if (--open_ == 0) {
        zetten_ = 0;
        gestopt_ = false;
    }
}

ScriptedUi::~ScriptedUi()
{
    // Each failure added here silences the checks after it, so one cause is reported once.
    if (stopBij > 0 && !::testing::Test::HasFailure())
        ADD_FAILURE() << "A scripted stop left unused";
    if (open_ > 0 && !::testing::Test::HasFailure())
        ADD_FAILURE() << open_ << " bar(s) left open";
    // After a failure the test may have stopped before its questions came; the leftovers say nothing new.
    if (!answers.empty() && !::testing::Test::HasFailure())
        ADD_FAILURE() << answers.size() << " scripted answer(s) left unused; the questions asked were:"
                      << [this] {
                             std::string s;
                             for (const QString& q : questions)
                                 s += "\n  " + q.toStdString();
                             return s.empty() ? std::string(" none") : s;
                         }();
}

TempDb::TempDb()
{
    // `dir` is declared before `db`: the folder exists by now, and the database is destroyed
    // before its folder.
    db.open(dir.filePath(QStringLiteral("test.sqlite")));
}

QString testData(const QString& name)
{
    return QStringLiteral(TM_TEST_DATA "/") + name;
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A table name cannot be a bound parameter, so it is put into the statement itself. Each table
// needs at least three columns for the ordering.
QStringList TabelInhoud(db::Database& db, std::initializer_list<const char*> tabellen)
{
    QStringList uit;
    for (const char* tabel : tabellen)
        for (const db::Row& r : db.query(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(QLatin1String(tabel))).all()) {
            QStringList v;
            for (int i = 0; i < r.count(); ++i)
                v << r.value(i).toString();
            uit << QLatin1String(tabel) + QLatin1Char(':') + v.join(u'|');
        }
    return uit;
}

} // namespace club::test
