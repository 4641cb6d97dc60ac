// Planted breaches of moving on, each on the line the check expects; read, never built.
#include "verder.h"
bool TVerder::Verlaat()
{
    const Answer a = p_.ui.question(MessageKind::Warning, p_.Bericht(tekst::Leden::Opslaan), Buttons::YesNoCancel);
    if (a == Answer::Cancel)
        return false;
    // No leaves at once without storing, since the || then skips Bewaar(); after Yes the result of
    // Bewaar() decides, so a failed save keeps the user here.
    return a == Answer::No || Bewaar();
}

void TVerder::Bouw()
{
    connect(vorigeKnop, &QPushButton::clicked, this, [this] { KiesCompetitie(sel_.HuidigeGroep - 1); });
}

void TVerder::VolgendeCompetitie()
{
    // The bound keeps the step within range: with AantalGroepen at 3, group 2 moves to 3 and group
    // 3 stays where it is.
    if (groep_ < p_.Jaargegevens.AantalGroepen)
        KiesCompetitie(groep_ + 1);
}

void TVerder::VolgendeRonde()
{
    // The test on Gewijzigd() comes first so that an unchanged session moves on without a
    // question.
    if (sessie_.Gewijzigd() && p_.ui.question(MessageKind::Warning, p_.Bericht(tekst::Leden::Opslaan), Buttons::YesNo) == Answer::Yes)
        sessie_.Opslaan();
    ToonRonde(ronde_ + 1);
}

bool TVerder::NaarLid(int lid)
{
    if (!sessie_.Gewijzigd())
        return Toon(lid);
    // Only a Yes whose store fails holds the move back; a No goes on to Toon(lid) without storing.
    if (p_.ui.question(MessageKind::Warning, p_.Bericht(tekst::Leden::Opslaan), Buttons::YesNo) == Answer::Yes && !sessie_.Opslaan())
        return false;
    return Toon(lid);
}

void TVerder::VolgendLid()
{
    if (p_.ui.question(MessageKind::Warning, p_.Bericht(tekst::Leden::VraagOpslaan), Buttons::YesNo) == Answer::Yes)
        sessie_.Opslaan();
    ToonLid(lid_ + 1);
}

void TVerder::VolgendeCyclus()
{
    if (sessie_.Gewijzigd() && p_.ui.question(MessageKind::Warning, p_.Bericht(tekst::Leden::Wijzigingen), Buttons::YesNo) == Answer::Yes)
        SlaOpNaVraag();
    ToonCyclus(cyclus_ + 1);
}
