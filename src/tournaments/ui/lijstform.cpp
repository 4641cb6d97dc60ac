/*
 * Lists the season's tournament players and runs adding, changing and removing from it. Each of
 * these actions sets herberekening_.intern when something was stored and then refills the list
 * with Vul. The mark is not cleared between actions, and reject hands it on when the list closes.
 */
#include "lijstform.h"
#include "toernooiui.h"
#include "toevoegenform.h"
#include "wijzigform.h"

#include "app/ui/kit/mycontrols.h"
#include "members/poorten.h"
#include "members/ui/ledenui.h"
#include "tournaments/toernooispelers.h"

#include <QLabel>
#include <QPushButton>

namespace club {

using namespace toernooien;

TToernooiSpelerslijstForm::TToernooiSpelerslijstForm(Programma& p, Diensten& d, QWidget* parent)
    : TPersoonLijstForm(p, d, leden::PersoonLijst::Soort::Toernooispelers, parent)
{
    setObjectName(QStringLiteral("ToernooiSpelerslijstForm"));
    setWindowTitle(QStringLiteral("Toernooispelerslijst"));
    aantalLabel->setText(QStringLiteral("Aantal toernooispelers:"));
    // The list has one kind of players: no kind box.
    soortLabel->hide();
    soortKeuze->hide();
    Start();
    setWindowTitle(windowTitle() + QStringLiteral("  ") + p.Seizoen());
}

void TToernooiSpelerslijstForm::Toevoegen()
{
    // The warning does not stop the adding; clearing waarschuwing_ keeps it from returning at the
    // next one.
    if (!p_.AlgemeneGegevens.Ledenregistratie && waarschuwing_) {
        p_.ui.message(MessageKind::Warning, p_.Bericht(lijstbericht::LedenregistratieUit));
        waarschuwing_ = false;
    }
    TToernooiSpelersToevoegenForm f(p_, d_, this);
    if (f.exec() == int(ToevoegAfloop::Toegevoegd))
        herberekening_.intern = true;
    Vul();
}

void TToernooiSpelerslijstForm::Wijzigen()
{
    if (LeegGemeld())
        return;
    const StapLijst stappen = Stappen();
    TWijzigToernooispelerForm f(p_, d_, stappen.nummers, stappen.rij, this);
    const int r = f.exec();
    // The change dialog gets the whole list of numbers and may end on another row than it began,
    // so its row is taken over before Vul.
    GekozenRij = f.Rij();
    if (r == int(ToernooispelerAfloop::Opgeslagen))
        herberekening_.intern = true;
    Vul();
}

void TToernooiSpelerslijstForm::Afvoeren()
{
    if (LeegGemeld())
        return;
    const std::vector<int> rijen = GekozenPosities(lijstweergave);
    if (rijen.empty())
        return;
    GekozenRij = rijen.front();
    // Row positions become member numbers before anything is removed, since the positions hold
    // only until the list is refilled.
    std::vector<int> leden;
    for (int r : rijen)
        leden.push_back(lijst_.Nummer(r));
    ToernooiOmgeving o = ToernooiVan(p_);
    // VerwijderToernooiSpelers catches database errors only around its writes; its earlier lookups
    // rely on Voer here. Without a result `u` is empty and no recalculation is marked.
    const std::optional<VerwijderUitkomst> u
        = FoutMelding{p_.ui, {}}.Voer([&] { return VerwijderToernooiSpelers(o, leden); });
    if (u && !u->verwijderd.empty())
        herberekening_.intern = true;
    Vul();
}

void TToernooiSpelerslijstForm::Bekijk(int rij)
{
    Open(d_, leden::Lidgegevens, this, Lidnummer{lijst_.Nummer(rij)});
    lijstweergave->setFocus();
}

void TToernooiSpelerslijstForm::reject()
{
    // Goes before the base class's reject, so the collected marks are dealt with while the dialog
    // is still open.
    leden::SluitLedenlijst(FoutMelding{p_.ui, {}}, LedenVan(p_), d_, herberekening_);
    TPersoonLijstForm::reject();
}

} // namespace club

#include "moc_lijstform.cpp"
