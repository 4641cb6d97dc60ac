// The player list.
#include "spelerlijstform.h"

#include "ledenui.h"
#include "app/ui/kit/mycontrols.h"
#include "members/poorten.h"
#include "members/verwijderpersoon.h"
#include "tekst/memberlists.h"

#include <QLabel>
#include <QPushButton>

namespace club {

TSpelerlijstForm::TSpelerlijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TPersoonLijstForm(p, d, leden::PersoonLijst::Soort::Spelers, parent)
{
    setObjectName(QStringLiteral("SpelerlijstForm"));
    setWindowTitle(QStringLiteral("Spelerlijst"));
    soortLabel->setText(QStringLiteral("Soort spelers:"));
    aantalLabel->setText(QStringLiteral("Aantal spelers:"));
    soortKeuze->addItems({QStringLiteral("Actuele spelers"), QStringLiteral("Seniorspelers"),
                           QStringLiteral("Jeugdspelers"), QStringLiteral("Alle spelers")});
    // The register's person dialogs, when this build has them.
    toevoegKnop->setEnabled(Heeft(d, leden::SpelerToevoegen));
    wijzigKnop->setEnabled(Heeft(d, leden::WijzigSpeler));
    Start();
    // The index follows the order in which the kinds were added to the box above, so that order
    // must stay in step with lijst_.Keuze().
    soortKeuze->setCurrentIndex(lijst_.Keuze());
}

void TSpelerlijstForm::Toevoegen()
{
    // At most one warning for each open form, and it does not stop the adding: the dialog opens
    // either way.
    if (!p_.AlgemeneGegevens.Ledenregistratie && waarschuwing_) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(tekst::Spelerlijst::LedenregistratieUit));
        waarschuwing_ = false;
    }
    if (Open(d_, leden::SpelerToevoegen, this))
        Vul();
}

void TSpelerlijstForm::Wijzigen()
{
    // An empty list ends here, so the steps built below have a row to stand on and their rij can
    // index nummers.
    if (LeegGemeld() || !Heeft(d_, leden::WijzigSpeler))
        return;
    StapLijst stappen = Stappen();
    // The dialog gets the steps by pointer; the row they hold afterwards is kept before Vul, which
    // selects it again.
    if (Open(d_, leden::WijzigSpeler, this, Spelernummer{stappen.nummers[size_t(stappen.rij)]}, &stappen)) {
        GekozenRij = stappen.rij;
        Vul();
    }
}

void TSpelerlijstForm::Afvoeren()
{
    if (LeegGemeld())
        return;
    // Row positions hold only for the present fill, so they are turned into person numbers before
    // anyone is removed.
    std::vector<int> personen;
    for (int r : GekozenPosities(lijstweergave))
        personen.push_back(lijst_.Spelernummer(r));
    leden::VoerSpelersAf(LedenVan(p_), p_.ClubTeamGegevens, personen);
    Vul();
}

void TSpelerlijstForm::Bekijk(int rij)
{
    Open(d_, leden::Spelergegevens, this, Spelernummer{lijst_.Spelernummer(rij)});
    lijstweergave->setFocus();
}

} // namespace club

#include "moc_spelerlijstform.cpp"
