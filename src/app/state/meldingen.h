// The messages of one place in the text table, shown or asked through the core's one interface: the
// one way a core or a dialog tells the user message N of its block, in the selection's language.
#pragma once

#include "omgeving.h"

namespace club {

class Meldingen {
public:
    Meldingen(const Omgeving& kern, int Hmnu, int Mnu, int Smnu, int Prog) : kern_(kern), Hmnu_(Hmnu), Mnu_(Mnu), Smnu_(Smnu), Prog_(Prog) {}
    explicit Meldingen(const Omgeving& kern) : kern_(kern), Hmnu_(0), Mnu_(0), Smnu_(0), Prog_(0) {}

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

    // The text of message `nr`.
    QString operator()(int nr) const { return kern_.Bericht(Hmnu_, Mnu_, Smnu_, Prog_, nr); }
    // Shows message `nr`, followed by a space and `achter` when that is not empty (a number, a name).
    void Meld(MessageKind soort, int nr, const QString& achter = {}) const
    {
        const QString tekst = (*this)(nr);
        kern_.ui.message(soort, achter.isEmpty() ? tekst : tekst + QLatin1Char(' ') + achter);
    }
    // Asks message `nr` with `knoppen`.
    Answer Vraag(MessageKind soort, int nr, Buttons knoppen) const { return kern_.ui.question(soort, (*this)(nr), knoppen); }
    // Asks message `nr` Yes/No: true on Yes.
    bool Bevestigd(MessageKind soort, int nr) const { return Vraag(soort, nr, Buttons::YesNo) == Answer::Yes; }

private:
    const Omgeving& kern_;
    int Hmnu_, Mnu_, Smnu_, Prog_;
};

} // namespace club
