// The edge of an operation that the user started: a failure of the data layer is told to the user
// and the operation gives nothing back, so that the dialog that started it acts on the result and
// catches nothing itself. Operations that write do so in one transaction, so a failure leaves the
// data as it was.
#pragma once

#include "platform/db/database.h"
#include "platform/userinterface.h"
#include "platform/utils.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace club {

// Where a failure is told: the user interface, and the message around the error's own words (filled
// in as MetWaarde fills a message: in its place marker, else after a blank; an empty text shows them
// alone).
struct FoutMelding {
    UserInterface& ui;
    QString tekst;

    QString Tekst(const db::DbError& e) const { return MetWaarde(tekst, e.message()); }
    void Meld(const db::DbError& e) const { ui.message(MessageKind::Error, Tekst(e)); }

    // Runs `f`: its result (true for an operation without one), or nothing after a database
    // failure, which the user has been told.
    template <typename F>
    auto Voer(F&& f) const
    {
        using R = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<R>) {
            try {
                f();
                return true;
            } catch (const db::DbError& e) {
                Meld(e);
                return false;
            }
        } else {
            try {
                return std::optional<R>(f());
            } catch (const db::DbError& e) {
                Meld(e);
                return std::optional<R>();
            }
        }
    }
};

} // namespace club
