// The messages of the text table by name, shown or asked through the core's one interface: the one
// way a core or a dialog tells the user a message, in the selection's language.
#pragma once

#include "omgeving.h"

namespace club {

class Meldingen {
public:
    explicit Meldingen(const Omgeving& kern) : kern_(kern) {}

    // The text of message `b`.
    QString operator()(tekst::Bericht b) const { return kern_.Bericht(b); }
    // Shows message `b`, followed by a space and `achter` when that is not empty (a number, a name).
    void Meld(MessageKind soort, tekst::Bericht b, const QString& achter = {}) const
    {
        const QString tekst = kern_.Bericht(b);
        kern_.ui.message(soort, achter.isEmpty() ? tekst : tekst + QLatin1Char(' ') + achter);
    }
    // Asks message `b` with `knoppen`.
    Answer Vraag(MessageKind soort, tekst::Bericht b, Buttons knoppen) const { return kern_.ui.question(soort, kern_.Bericht(b), knoppen); }
    // Asks message `b` Yes/No: true on Yes.
    bool Bevestigd(MessageKind soort, tekst::Bericht b) const { return Vraag(soort, b, Buttons::YesNo) == Answer::Yes; }

private:
    const Omgeving& kern_;
};

} // namespace club
