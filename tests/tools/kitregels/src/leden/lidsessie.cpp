// A core that asks the move-on question itself, on the line the check expects; read, never built.
bool LidSessie::MagVerlaten()
{
    if (!gewijzigd_)
        return true;
    switch (kern_.ui.question(MessageKind::Warning, kern_.Bericht(tekst::Leden::Opslaan), Buttons::YesNoCancel)) {
    case Answer::Yes: return Opslaan();
    case Answer::No:
        Annuleer();
        return true;
    default: return false;
    }
}

// A core counts on from the competition shown: no stepping of a dialog.
int LidSessie::Volgende() const { return kern_.sel.HuidigeGroep + 1; }

// A core's own Yes/No question before its store is a question of the store, not the move-on question.
bool LidSessie::SlaOpOndanks()
{
    if (dubbel_ && kern_.ui.question(MessageKind::Warning, kern_.Bericht(tekst::Leden::Dubbel), Buttons::YesNo) != Answer::Yes)
        return false;
    return Opslaan();
}
