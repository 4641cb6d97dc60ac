// Shared test helpers: a scripted user, temporary folders and databases.
#pragma once

#include "platform/db/database.h"
#include "platform/userinterface.h"

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace club::test {

// A user that answers questions from a script and remembers every message shown.
class ScriptedUi : public UserInterface {
public:
    std::vector<std::pair<MessageKind, QString>> messages;
    std::vector<QString> questions;
    std::deque<Answer> answers; // answered in order; Yes (or Ok) when the script runs out
    std::vector<QString> statuses;

    void message(MessageKind kind, const QString& text) override { messages.emplace_back(kind, text); }
    Answer question(MessageKind, const QString& text, Buttons buttons) override;
    void status(const QString& text) override { statuses.push_back(text); }
};

// A fresh temporary folder and a database file in it.
struct TempDb {
    QTemporaryDir dir;
    db::Database db;
    TempDb();
    QString path(const QString& name) const { return dir.filePath(name); }
};

// The folder with the test data files (tests/data).
QString testData(const QString& name);

} // namespace club::test
