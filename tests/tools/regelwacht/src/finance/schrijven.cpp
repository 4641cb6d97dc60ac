// Planted: scopes of a write of the books, held and not.
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"

namespace club::financien {

bool Gehouden(const FinancieOmgeving& om, const Rekening& r)
{
    return FoutMelding{om.kern.ui, om.Bericht(mislukt)}.Voer([&] {
        BoekenTransactie t(om.kern);
        SchrijfBinnenRegels(t, om.kern, om.Jaar(), [&] { VoegRekeningToe(t, om.Jaar(), r); });
        t.commit();
    });
}

void ZelfGehouden(const Omgeving& k, int jaar, std::vector<int>& doorgedragen)
{
    BoekenTransactie t(k, doorgedragen);
    if (!t.HoudRegels(jaar, [&] { SchrijfBoekstuk(t, jaar, stuk); }, regels).empty())
        return;
    t.commit();
}

void MetReden(const Omgeving& k)
{
    // Not held to the books' rules: an upgrade step repairing what older versions left,
    // before the rules can hold.
    BoekenTransactie t(k);
    HerstelReeks(t);
    t.commit();
}

void Ongehouden(const Omgeving& k, int jaar)
{
    BoekenTransactie t(k); // fout: ongehouden
    SchrijfBoekstuk(t, jaar, stuk);
    t.commit();
}

void RedenApart(const Omgeving& k, int jaar)
{
    // Not held to the books' rules: a repair.

    BoekenTransactie t{k}; // fout: ongehouden
    SchrijfBoekstuk(t, jaar, stuk);
    t.commit();
}

void AndereReden(const Omgeving& k, int jaar)
{
    // The books' rules are not held here.
    BoekenTransactie t(k); // fout: ongehouden
    SchrijfBoekstuk(t, jaar, stuk);
    t.commit();
}

void AndereScope(const Omgeving& k, int jaar)
{
    BoekenTransactie eerste(k); // fout: ongehouden
    {
        BoekenTransactie tweede(k);
        SchrijfBinnenRegels(tweede, k, jaar, [&] { SchrijfBoekstuk(tweede, jaar, stuk); });
        tweede.commit();
    }
    SchrijfBinnenRegels(t, k, jaar, [&] { SchrijfBoekstuk(eerste, jaar, stuk); });
    eerste.commit();
}

void InCommentaar(const Omgeving& k, int jaar)
{
    BoekenTransactie t(k); // fout: ongehouden
    // SchrijfBinnenRegels(t, k, jaar, ...) comes later.
    SchrijfBoekstuk(t, jaar, stuk);
    Log("t.HoudRegels(");
    t.commit();
}

} // namespace club::financien
