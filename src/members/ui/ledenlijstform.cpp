// The member list.
#include "ledenlijstform.h"

#include "ledenui.h"
#include "app/ui/kit/mycontrols.h"
#include "tekst/memberlists.h"
#include "federation/poorten.h"
#include "lidgegevensform.h"
#include "members/poorten.h"
#include "platform/utils.h"

#include <QLabel>
#include <QPushButton>

namespace club {

TLedenlijstForm::TLedenlijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TPersoonLijstForm(p, d, leden::PersoonLijst::Soort::Leden, parent)
{
    setObjectName(QStringLiteral("LedenlijstForm"));
    setWindowTitle(QStringLiteral("Ledenlijst"));
    soortLabel->setText(QStringLiteral("Soort leden:"));
    aantalLabel->setText(QStringLiteral("Aantal leden:"));
    soortKeuze->addItems({QStringLiteral("Alle leden"), QStringLiteral("Seniorleden"), QStringLiteral("Jeugdleden"),
                           QStringLiteral("Overige leden")});
    // A button stays off when the dialog behind it is not available in d, so Toevoegen and
    // Wijzigen are not offered in vain.
    toevoegKnop->setEnabled(Heeft(d, leden::LedenToevoegen));
    wijzigKnop->setEnabled(Heeft(d, leden::WijzigLid));
    Start();
    // The title is read back after Start, so the season comes behind the title as it stands by
    // then.
    setWindowTitle(windowTitle() + QStringLiteral("  ") + p.Seizoen());
}

// The flags are only raised here, never lowered: a dialog ending with 1 followed by one ending
// with 6 leaves both set, and reject then handles the two together.
void TLedenlijstForm::Uitslag(leden::LedenAfloop afloop)
{
    herberekening_.intern = herberekening_.intern || leden::InternGewijzigd(afloop);
    herberekening_.extern_ = herberekening_.extern_ || leden::ExternGewijzigd(afloop);
}

void TLedenlijstForm::Toevoegen()
{
    // Given once per opening of the list, and no bar: adding goes on after the message.
    if (!p_.AlgemeneGegevens.Ledenregistratie && waarschuwing_) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::Ledenlijst::LedenregistratieUit));
        waarschuwing_ = false;
    }
    if (const std::optional<leden::LedenAfloop> r = Open(d_, leden::LedenToevoegen, this)) {
        Uitslag(*r);
        Vul();
    }
}

void TLedenlijstForm::Wijzigen()
{
    if (LeegGemeld() || GekozenPosities(lijstweergave).empty() || !Heeft(d_, leden::WijzigLid))
        return;
    StapLijst stappen = Stappen();
    // The dialog gets stappen by address and may move its row while it is open. That row is read
    // back afterwards, so the list chooses the member where the stepping ended, not the one it
    // began with. GekozenRij must be set before Vul fills the list again.
    if (const std::optional<leden::LedenAfloop> r = Open(d_, leden::WijzigLid, this, Lidnummer{stappen.nummers[size_t(stappen.rij)]}, &stappen)) {
        Uitslag(*r);
        GekozenRij = stappen.rij;
        Vul();
    }
}

void TLedenlijstForm::Afvoeren()
{
    if (LeegGemeld())
        return;
    const std::vector<int> rijen = GekozenPosities(lijstweergave);
    if (!rijen.empty())
        GekozenRij = rijen.front();
    // Rows are turned into member numbers before anything is cancelled, because a row number means
    // nothing once the list has been filled anew.
    std::vector<int> leden;
    for (int r : rijen)
        leden.push_back(lijst_.Nummer(r));
    leden::ZegLidmaatschappenOp(LedenVan(p_), leden, herberekening_);
    Vul();
}

void TLedenlijstForm::Bekijk(int rij)
{
    TLidgegevensForm view(p_, d_, lijst_.Nummer(rij), this);
    view.exec();
    lijstweergave->setFocus();
}

void TLedenlijstForm::reject()
{
    // The order matters: the register's own closing work comes first and gets herberekening_, then
    // the external flag is looked at, and the base class closes the window last, so that it can
    // still be the parent of the dialogs opened here.
    leden::SluitLedenlijst(FoutMelding{p_.ui, {}}, LedenVan(p_), d_, herberekening_);
    if (herberekening_.extern_) {
        // The federation players' recalculation, when this build has it.
        Open(d_, bond::ExterneSpelersSorteren, this);
        // Lowered once handled, so a second closing does not start the external recalculation
        // again.
        herberekening_.extern_ = false;
    }
    TPersoonLijstForm::reject();
}

} // namespace club

#include "moc_ledenlijstform.cpp"
