// The season settings' financial and federation pages, apart from the lists' headers (whose kinds of players share
// names with the contribution kinds).
#include "app/state/programma.h"
#include "program/shell/seizoenstart.h"
#include "seasons/jaargegpaginas.h"

namespace club::test {

// Fills in two pages of the season settings as a user would. Each function loads the page through
// the season's environment, sets texts in its fields and passes the page with p.sel to the page's
// own save operation. What it returns is that save's verdict, and nothing is kept between calls.
bool ZetKontributies(Programma& p, const QString& senioren, const QString& jeugd, const QString& overige, const std::array<qint32, 3>& rekeningen)
{
    FinancieelPagina f = LaadFinancieelPagina(SeizoenOmgevingVan(p));
    f.Bedrag(Senioren).zet(senioren);
    f.Bedrag(Jeugd).zet(jeugd);
    f.Bedrag(Overige).zet(overige);
    f.rekeningen = rekeningen;
    return SlaFinancielegegevensOp(SeizoenOmgevingVan(p), p.sel, f);
}

bool ZetBondscompetitie(Programma& p, int teams, int borden)
{
    BondsPagina b = LaadBondsPagina(SeizoenOmgevingVan(p));
    // The values are texts as typed, hence the decimal comma in 0,5. A team match gives 2, 1 or 0
    // points, a single board 1, 0,5 or 0.
    for (const auto& [veld, waarde] : {std::pair{&fieldOf<&TJaargeg::AantalTeams>(), "2"}, {&fieldOf<&TJaargeg::AantalPoules>(), "2"},
                                       {&fieldOf<&TJaargeg::PuntenWinstTeams>(), "2"}, {&fieldOf<&TJaargeg::PuntenRemiseTeams>(), "1"},
                                       {&fieldOf<&TJaargeg::PuntenVerliesTeams>(), "0"}, {&fieldOf<&TJaargeg::PuntenWinstExtSpeler>(), "1"},
                                       {&fieldOf<&TJaargeg::PuntenRemiseExtSpeler>(), "0,5"}, {&fieldOf<&TJaargeg::PuntenVerliesExtSpeler>(), "0"}})
        b.seizoen.Tekst(*veld).zet(QLatin1String(waarde));
    // Club team 1 stands in poule 1 and club team 2 in poule 2; b.poules counts from 0, so poule 2
    // is element 1.
    b.teamPoule = {1, 2};
    for (int poule : {1, 2}) {
        VeldInvoer<TPoulegegRij>& in = b.poules[size_t(poule - 1)];
        in.Tekst(fieldOf<&TPoulegegRij::AantalTeamsInPoule>()).zet(QString::number(teams));
        in.Tekst(fieldOf<&TPoulegegRij::AantalBordenPerTeam>()).zet(QString::number(borden));
        in.Tekst(fieldOf<&TPoulegegRij::Klasse>()).zet(poule == 1 ? QStringLiteral("1A") : QStringLiteral("3C"));
    }
    return SlaBondscompetitiegegevensOp(SeizoenOmgevingVan(p), p.sel, b).gelukt;
}

} // namespace club::test
