// Planted: the contribution change and a planned payment booked, each writing its document through the scope that
// carries nothing; and the same through the scope that carries, which is no breach.
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/tabellen/boeken.h"

namespace club::financien {

KontributieAfloop KontributieSessie::Opslaan()
{
    BoekenZonderOvergang t(om_.kern.db); // fout: zonderovergang
    ZetKontributie(db, nummer_, rij.SoortKontributie, rij.Kontributie);
    VerwijderBoekstuk(t, jaar, herboekt->Dagboeknummer, herboekt->Boekstuknummer);
    SchrijfBoekstuk(t, jaar, *herboekt);
    t.commit();
    return KontributieAfloop::Opgeslagen;
}

bool BoekTransactie(AgendaOmgeving& o, const Boekstuk& b)
{
    financien::BoekenZonderOvergang t(o.kern.db, o.kern.vandaag); // fout: zonderovergang
    SchrijfBoekstuk(t, o.Jaar(), b);
    t.commit();
    return true;
}

bool BoekTransactieMetOvergang(AgendaOmgeving& o, const Boekstuk& b)
{
    BoekenTransactie t(o.kern);
    SchrijfBoekstuk(t, o.Jaar(), b);
    t.commit();
    return true;
}

} // namespace club::financien
