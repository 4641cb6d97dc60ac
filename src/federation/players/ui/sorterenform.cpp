/*
 * Recalculates the federation players within the progress dialog's Werk and reports the counts in
 * the status line.
 */
#include "sorterenform.h"

#include "app/state/programma.h"
#include "app/ui/kit/formteksten.h"
#include "federation/players/herberekenen.h"
#include "federation/players/ui/bondsui.h"
#include "tekst/federationplayers.h"

namespace club {

TExtSpelersSorterenForm::TExtSpelersSorterenForm(Programma& p, Diensten&, QWidget* parent)
    : TVoortgangForm(parent, QStringLiteral("ExtSpelersSorterenForm")), p_(p)
{
    LeesObjectTekst(p, tekst::ExtSpelersSorteren::plaats, this);
}

bool TExtSpelersSorterenForm::Werk(const Progress& voortgang)
{
    const bond::BondsSpelersOmgeving o = bond::BondsSpelersVan(p_);
    const auto v = bond::HerberekenBondsspelers(o, voortgang);
    if (!v)
        return false;
    // The message needs two placeholders: the lowest numbered takes the count in spelers, the next
    // the one in gerangschikt.
    p_.ui.status(p_.Bericht(tekst::ExtSpelersSorteren::Herberekend).arg(v->spelers).arg(v->gerangschikt));
    return true;
}

} // namespace club
