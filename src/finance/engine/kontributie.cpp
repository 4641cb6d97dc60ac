#include "kontributie.h"

namespace club::financien {

db::Currency KontributieBedrag(const KontributieBedragen& bedragen, int soort)
{
    // The range is tested while the code is still an int, because a negative one cast to size_t
    // would become a huge index.
    if (soort < int(SoortKontributie::Senioren) || soort > int(SoortKontributie::Overig))
        soort = int(SoortKontributie::Overig);
    return bedragen[size_t(soort)];
}

namespace {

// Line 1 of a contribution document: the amount on the side opposite the control account's.
void ZetBedrag(Boekingsregel& regel, db::Currency bedrag, bool tegenrekeningCredit)
{
    // Both sides are assigned, so rebooking also clears the old amount. With a debit control
    // account, 50.00 becomes credit here and Vorm makes line -1 debit 50.00.
    regel.Debet = tegenrekeningCredit ? bedrag : db::Currency{};
    regel.Credit = tegenrekeningCredit ? db::Currency{} : bedrag;
}

} // namespace

Boekstuk Kontributiestuk(const Kontributieboeking& k)
{
    Boekstuk b;
    b.Soort = SoortDagboek::Verkoop;
    b.Dagboeknummer = k.dagboek;
    b.Boekstuknummer = k.boekstuk;
    b.Tegenrekening = k.tegenrekening;
    b.Invoerdatum = k.datum;
    b.Omschrijving = k.omschrijving;
    b.Relatienummer = k.relatie;
    b.Bedrag = k.bedrag;
    b.Valuta = k.valuta;
    Boekingsregel regel;
    regel.Rekeningnummer = k.opbrengstrekening;
    regel.Omschrijving = k.regelomschrijving;
    regel.SoortBoeking = int(SoortBoeking::Standaard);
    ZetBedrag(regel, k.bedrag, k.tegenrekeningCredit);
    b.Regels.push_back(regel);
    return b;
}

bool IsKontributiestuk(const Boekstuk& stuk)
{
    return stuk.Soort == SoortDagboek::Verkoop && stuk.Regels.size() <= 1;
}

std::optional<Boekstuk> HerboekKontributie(const Boekstuk& stuk, db::Currency bedrag, bool tegenrekeningCredit, qint64 opbrengstrekening,
                                           const QString& regelomschrijving)
{
    if (!IsKontributiestuk(stuk))
        return std::nullopt;
    Boekstuk b = stuk;
    b.Bedrag = bedrag;
    // Only a missing line takes the given account and description; an existing line keeps its own.
    if (b.Regels.empty()) {
        Boekingsregel regel;
        regel.Rekeningnummer = opbrengstrekening;
        regel.Omschrijving = regelomschrijving;
        regel.SoortBoeking = int(SoortBoeking::Standaard);
        b.Regels.push_back(regel);
    }
    ZetBedrag(b.Regels.front(), bedrag, tegenrekeningCredit);
    b.Regels.front().Invoerdatum = b.Invoerdatum;
    return b;
}

} // namespace club::financien
