// Shared test helpers.
#include "testsupport.h"

namespace club::test {

Answer ScriptedUi::question(MessageKind, const QString& text, Buttons buttons)
{
    questions.push_back(text);
    if (!answers.empty()) {
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

TempDb::TempDb()
{
    db.open(dir.filePath(QStringLiteral("test.sqlite")));
}

QString testData(const QString& name)
{
    return QStringLiteral(TM_TEST_DATA "/") + name;
}

} // namespace club::test
