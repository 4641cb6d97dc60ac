/*
 * Checks a booking document and shapes it into the rows it is stored as. Both rest on the lines'
 * balance, credit minus debit: Controleer holds it against the document amount, and Vorm puts it
 * on the opposite side of line -1. Nothing is kept between calls, and Vorm does not call
 * Controleer, so a caller must check before storing what Vorm returns.
 */
#include "boekstuk.h"

#include "bedrag.h"

namespace club::financien {

db::Currency Saldo(const std::vector<Boekingsregel>& regels)
{
    db::Currency s;
    for (const Boekingsregel& r : regels)
        s += r.Credit - r.Debet;
    return s;
}

db::Currency DocumentBedrag(const Boekstuk& b)
{
    switch (b.Soort) {
    case SoortDagboek::Inkoop:
    case SoortDagboek::Verkoop:
        return b.Bedrag;
    case SoortDagboek::Kas:
        return Saldo(b.Regels);
    case SoortDagboek::BankGiro:
        return b.EindBedrag - b.BeginBedrag;
    case SoortDagboek::Memoriaal:
        break;
    }
    return {};
}

Controle Controleer(const Boekstuk& b)
{
    const int n = int(b.Regels.size());
    if (n == 0 || (b.Soort == SoortDagboek::Memoriaal && n < 2))
        return {BoekstukFout::TeWeinigRegels, 0};
    if (n > MaxRegels)
        return {BoekstukFout::TeVeelRegels, 0};
    for (int i = 0; i < n; ++i)
        if (b.Regels[i].Debet.units != 0 && b.Regels[i].Credit.units != 0)
            return {BoekstukFout::TweeZijden, i + 1};
    for (int i = 0; i < n; ++i)
        if (b.Regels[i].Rekeningnummer == 0)
            return {BoekstukFout::GeenRekening, i + 1};
    const db::Currency saldo = Saldo(b.Regels);
    const db::Currency bedrag = DocumentBedrag(b);
    bool goed = true;
    switch (b.Soort) {
    case SoortDagboek::Inkoop:
    case SoortDagboek::Verkoop:
        // Signs are dropped: a typed 121.00 passes against debit lines with a balance of -121.00.
        goed = !ScheeltCent(Absoluut(bedrag), Absoluut(saldo));
        break;
    // The cash amount is itself the lines' balance, so there is nothing to compare.
    case SoortDagboek::Kas:
        break;
    case SoortDagboek::BankGiro:
        goed = !ScheeltCent(bedrag, saldo);
        break;
    case SoortDagboek::Memoriaal:
        goed = saldo.units == 0;
        break;
    }
    if (!goed)
        return {BoekstukFout::NietInEvenwicht, 0};
    return {};
}

BoekstukRijen Vorm(const Boekstuk& b)
{
    BoekstukRijen uit;
    Boekstukkop& k = uit.Kop;
    k.Dagboeknummer = b.Dagboeknummer;
    k.Boekstuknummer = b.Boekstuknummer;
    k.Invoerdatum = b.Invoerdatum;
    k.Valuta = b.Valuta;
    k.TotaalBedrag = DocumentBedrag(b);
    if (b.Soort == SoortDagboek::BankGiro) {
        k.BeginBedrag = b.BeginBedrag;
        k.EindBedrag = b.EindBedrag;
        k.Afschriftnummer = b.Afschriftnummer;
    }

    const bool memoriaal = b.Soort == SoortDagboek::Memoriaal;
    const bool inkoopVerkoop = b.Soort == SoortDagboek::Inkoop || b.Soort == SoortDagboek::Verkoop;
    const db::Currency saldo = Saldo(b.Regels);

    Boekingsregel tegen;
    tegen.Regelnummer = TegenRegel;
    tegen.Rekeningnummer = memoriaal ? 0 : b.Tegenrekening;
    tegen.Relatienummer = memoriaal ? 0 : b.Relatienummer;
    tegen.Omschrijving = b.Omschrijving;
    tegen.SoortBoeking = int(SoortBoeking::Standaard);
    tegen.DebCredRekening = int(RekeningVan::Dagboek);
    if (!memoriaal) {
        // Lines of 100.00 credit and 30.00 debit have a balance of 70.00; line -1 then gets 70.00
        // debit and both sides total 100.00. Using the balance, not the typed amount, keeps the
        // rows exact when the two differ by less than a cent.
        if (saldo.units > 0)
            tegen.Debet = saldo;
        else
            tegen.Credit = Absoluut(saldo);
    }
    uit.Regels.reserve(b.Regels.size() + 1);
    uit.Regels.push_back(tegen);

    int nummer = 0;
    for (Boekingsregel r : b.Regels) {
        // Position alone decides the number; one already in the line is overwritten.
        r.Regelnummer = ++nummer;
        if (inkoopVerkoop) {
            r.SoortBoeking = int(SoortBoeking::Standaard);
            r.DebCredRekening = int(RekeningVan::Dagboek);
        }
        uit.Regels.push_back(std::move(r));
    }
    for (Boekingsregel& r : uit.Regels) {
        r.Dagboeknummer = b.Dagboeknummer;
        r.Boekstuknummer = b.Boekstuknummer;
        r.Invoerdatum = b.Invoerdatum;
    }
    return uit;
}

bool InEvenwicht(const std::vector<Boekingsregel>& regels)
{
    return Saldo(regels).units == 0;
}

} // namespace club::financien
