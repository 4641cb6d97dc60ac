// A helper that says the cores' messages for them, planted where the state layer would keep it; each
// of its functions is a wrapper on the line the check expects. Read, never built.
#pragma once
class Meldingen {
public:
    explicit Meldingen(const Omgeving& kern) : kern_(kern) {}
    void Meld(MessageKind soort, tekst::Bericht b, const QString& achter = {}) const
    {
        const QString tekst = kern_.Bericht(b);
        kern_.ui.message(soort, achter.isEmpty() ? tekst : tekst + QLatin1Char(' ') + achter);
    }
    Answer Vraag(MessageKind soort, tekst::Bericht b, Buttons knoppen) const { return kern_.ui.question(soort, kern_.Bericht(b), knoppen); }

private:
    const Omgeving& kern_;
};
