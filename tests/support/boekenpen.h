// A test's own rows of the books (its fixture), written as the program writes them: through the books' one
// way, in a scope of their own. `BoekenZonderOvergang` refuses a write that a season made from the one written
// would have to take over: such a write goes through the program's scope (financien::BoekenTransactie).
#pragma once

#include "finance/tabellen/boekenpen.h"

#include <QDate>
#include <exception>

namespace club::test {

// A pen for the writes of one statement: `SchrijfBoekstuk(test::Pen(db), jaar, b)` commits them as the statement
// ends, or leaves them undone when it throws.
class Pen {
public:
    explicit Pen(db::Database& db, const QDate& vandaag = {}) : pen_(db, vandaag) {}
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;
    ~Pen() noexcept(false)
    {
        if (std::uncaught_exceptions() == uitzonderingen_)
            pen_.commit();
    }
    operator financien::Boekenpen&() { return pen_; }

private:
    financien::BoekenZonderOvergang pen_;
    const int uitzonderingen_ = std::uncaught_exceptions();
};

} // namespace club::test
