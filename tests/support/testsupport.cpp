// Shared test helpers.
#include "testsupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace club::test {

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

ScriptedUi::~ScriptedUi()
{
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
