// What the federation files' dialogs share.
#include "bondsbestandenui.h"

#include "app/state/programma.h"
#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/schaal.h"

#include <QPushButton>

namespace club {

namespace bondsbestand {

BondsOmgeving BondsVan(Programma& p)
{
    return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Clubgegevens};
}

QString Tekstbestanden(Programma& p)
{
    return p.Bericht(tekst::ImportKNSBLeden::FilterBondsbestand);
}

} // namespace bondsbestand

TKeizerBestandForm::TKeizerBestandForm(Programma& p, Diensten& d, const Bestandsdialoog& soort, QWidget* parent)
    : TUitwisselingForm(p, d, soort, parent)
{
    auto* keuze = new TCompetitieKeuze(this);
    // `Competitie()` casts this pointer back, so the list must be a `TCompetitieKeuze`.
    keuzeLijst = keuze;
    Keuzerij(keuze);
    keuze->setMinimumWidth(Schaal(*this)(220));
    connect(vorigeKnop, &QPushButton::clicked, this, [this] { Stap(-1); });
    connect(volgendeKnop, &QPushButton::clicked, this, [this] { Stap(1); });
    const int aantal = bondsbestand::BondsVan(p_).AantalGroepen();
    // `qBound` needs a maximum that is not below its minimum; `qMax` keeps it at 1 when the season
    // has no competitions.
    keuze->Vul(p_.Competitiegegevens, aantal, qBound(1, p_.sel.HuidigeGroep, qMax(1, aantal)));
}

TCompetitieKeuze* TKeizerBestandForm::Competitie() const
{
    return static_cast<TCompetitieKeuze*>(keuzeLijst);
}

// Stops at both ends instead of going round: "next" on competition 5 of 5 stays at 5. Without a
// choice it counts from 1, so "next" then asks for 2 if there are that many.
void TKeizerBestandForm::Stap(int richting)
{
    const int aantal = bondsbestand::BondsVan(p_).AantalGroepen();
    Competitie()->Kies(qBound(1, Competitie()->Groep().value_or(1) + richting, qMax(1, aantal)));
}

} // namespace club
