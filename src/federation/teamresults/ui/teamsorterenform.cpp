/*
 * Runs the kit's progress dialog around SorteerTeams: the constructor sets its texts, and Werk
 * makes a fresh context and hands back whether the ranking succeeded.
 */
#include "teamsorterenform.h"

#include "teamuitslagui.h"

#include "app/ui/kit/formteksten.h"
#include "federation/teamresults/teamsorteren.h"
#include "tekst/federationresults.h"

#include <QLabel>

namespace club {

TTeamsSorterenForm::TTeamsSorterenForm(Programma& p, Diensten&, QWidget* parent)
    : TVoortgangForm(parent, QStringLiteral("TeamsSorterenForm")), p_(p)
{
    setWindowTitle(QStringLiteral("Externe teams sorteren."));
    Stap->setText(QStringLiteral("Sorteren bondsteams..."));
    LeesObjectTekst(p_, tekst::BondsTeamsSorteren::plaats, this);
}

bool TTeamsSorterenForm::Werk(const Progress& voortgang)
{
    TeamUitslagOmgeving o = TeamUitslagOmgevingVan(p_);
    const bool gelukt = SorteerTeams(o.kern(), p_.Jaargegevens, p_.Poulegegevens, voortgang);
    // The final step is reported whatever SorteerTeams returned, so the progress ends at 1 of 1
    // either way.
    voortgang(1, 1);
    return gelukt;
}

} // namespace club
