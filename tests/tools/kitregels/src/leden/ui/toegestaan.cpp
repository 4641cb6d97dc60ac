// What a dialog may do: its controls made by the kit with their numbers, a lambda that makes no
// button, a control named by number where it is made, a message among other steps.
#include "toegestaan.h"

TVorm::TVorm(QWidget* ouder) : QDialog(ouder)
{
    naam_ = benoemd::Edit(this, 1);
    knop_ = benoemd::Knop(this, 3, QStyle::SP_DialogApplyButton);
    auto* l = Label(this, 2, QStringLiteral("Naam:"));
    auto breedte = [this](int px) { return qRound(px * logicalDpiX() / 96.0); };
    auto* c = new TMyComboBox(this);
    c->setObjectName(QStringLiteral("MyComboBox%1").arg(2));
    const QString tekst = QStringLiteral("Edit wordt niet genummerd");
}

bool TVorm::Bewaar()
{
    if (!sessie_.Opslaan())
        return false;
    ui_.message(MessageKind::Information, QStringLiteral("Bewaard"));
    return true;
}

// A Yes/No/Cancel question that stores nothing, then the kit's question before moving on; the
// competitions stepped by the kit.
bool TVorm::VerderDanEnkeleCompetitie()
{
    if (p_.ui.question(MessageKind::Warning, p_.Bericht(tekst::Leden::Voorbij), Buttons::YesNoCancel) != Answer::Yes)
        return false;
    competitieStap.Volgende();
    return MagVerder(p_.ui, sessie_, p_.Bericht(tekst::Leden::Opslaan), [this] { return Bewaar(); });
}

void TVorm::Kies(int groep)
{
    sel_.HuidigeGroep = groep;
    competitieStap = CompetitieStap(keuze, [this] { return sel_.HuidigeGroep; }, [this](int g) { Kies(g); });
}

// A Yes/No question that stores nothing.
void TVorm::Verwijder()
{
    if (p_.ui.question(MessageKind::Warning, p_.Bericht(tekst::Leden::Verwijderen), Buttons::YesNo) == Answer::Yes)
        sessie_.Verwijder(huidig_);
}

// A Yes/No question that confirms what the user asked for, then stores it: no question over unsaved
// changes.
void TVorm::WisRonde()
{
    sessie_.WisRegels();
    if (p_.ui.question(MessageKind::Warning, p_.Bericht(tekst::Leden::Verwijderen), Buttons::YesNo) == Answer::Yes)
        sessie_.Opslaan();
    sessie_.ZetGewijzigd(false);
}
