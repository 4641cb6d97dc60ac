// What the season settings dialog and the dialogs it opens write, held together until the user
// stores or cancels: cancel puts the database back as it was when the dialog opened.
#pragma once

#include <QString>
#include <memory>

namespace club {

class UserInterface;
namespace db {
class Database;
class Transaction;
} // namespace db

class SeizoenWerk {
public:
    // Begins the work; when that fails the user is told and what the dialog writes stays at once.
    SeizoenWerk(db::Database& db, UserInterface& ui);
    ~SeizoenWerk();

    // Whether anything was written since the work began.
    bool Gewijzigd() const;
    // Keeps what was written. A failure is told with `melding` (its "%1": the reason) and gives false;
    // the work is then still open.
    bool Bevestig(const QString& melding);
    // Drops what was written.
    void Verwerp();

private:
    db::Database& db_;
    UserInterface& ui_;
    std::unique_ptr<db::Transaction> werk_;
    qint64 wijzigingenBijBegin_ = 0; // the connection's count of changed rows when the work began
};

} // namespace club
