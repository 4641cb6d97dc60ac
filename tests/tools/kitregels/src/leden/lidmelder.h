// An interface of the user's implemented by a core: its functions are that interface's way to the
// user, no wrappers. Read, never built.
#pragma once
class TekstMelder : public Melder {
public:
    void Waarschuwing(Melding m, const QString& toevoeging = {}) override;
    bool Vraag(Melding m) override { return kern_.ui.question(MessageKind::Information, kern_.Bericht(TekstVan(m)), Buttons::YesNo) == Answer::Yes; }
};
