// The season settings' financial page, apart from the lists' headers (whose kinds of players share
// names with the contribution kinds).
#include "app/state/programma.h"
#include "program/shell/seizoenstart.h"
#include "seasons/jaargegpaginas.h"

namespace club::test {

bool ZetKontributies(Programma& p, const QString& senioren, const QString& jeugd, const std::array<qint32, 3>& rekeningen)
{
    FinancieelPagina f = LaadFinancieelPagina(SeizoenOmgevingVan(p));
    f.Bedrag(Senioren).zet(senioren);
    f.Bedrag(Jeugd).zet(jeugd);
    f.rekeningen = rekeningen;
    return SlaFinancielegegevensOp(SeizoenOmgevingVan(p), p.sel, f);
}

} // namespace club::test
