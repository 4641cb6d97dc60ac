/*
 * Carries out a planned payment by booking it as a document with one counter line.
 * SchrijfUitvoering first settles the counter account and checks the number, then writes the
 * document, the counters, the plan's link and the relation's totals together, and reports only
 * after the commit. The new numbers come from the counters in the day book row the caller passes,
 * so that row must be current. Betalingsrekening picks the account for a relation and also serves
 * the session that plans payments.
 */
#include "inboeken.h"

#include "finance/agenda/agenda.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/agenda.h"
#include "platform/db/foutmelding.h"

namespace club::agenda {

using namespace financien;
namespace ab = tekst::Betalingsagenda;

bool IsLidDebiteur(const PlanRelatie& r)
{
    // The member number is required too: a debtor marked as member but with number 0 is treated
    // like any other relation.
    return r.SoortRelatie == int(SoortRelatie::Debiteur) && r.SoortDebiteur == int(SoortDebiteur::Lid) && r.Lidnummer != 0;
}

std::optional<qint64> Betalingsrekening(const AgendaOmgeving& o, const PlanRelatie& r)
{
    db::Database& db = o.kern.db;
    qint64 rekening = r.StandGrootboekRekening;
    if (IsLidDebiteur(r)) {
        const std::optional<Dagboek> verkoop = DagboekVanSoort(db, o.Jaar(), int(SoortDagboek::Verkoop));
        // Without a sales day book this becomes 0, which the check below turns into nullopt; there
        // is no fallback to the relation's own account.
        rekening = verkoop ? verkoop->GrootboekRekening : 0;
    }
    // A counter line on an account the season lacks would drop out of every statement.
    if (rekening <= 0 || !RekeningBestaat(db, o.Jaar(), rekening))
        return std::nullopt;
    return rekening;
}

bool SchrijfUitvoering(AgendaOmgeving& o, const Dagboek& d, const AgendaRij& plan)
{
    db::Database& db = o.kern.db;
    const int jaar = o.Jaar();
    const SoortDagboek soort = SoortDagboek(d.Soort);
    const bool bank = HeeftAfschrift(soort);
    const int nummer = d.Laatstingevoerdeboekstuk + 1;
    // A member debtor's payment clears the debtors' account, also where it was planned on another one.
    qint64 tegenrekening = plan.TegenRekening;
    // The planned counter account stays when the relation cannot be read, is not a member debtor,
    // or has no usable account in this season.
    if (plan.SoortBoeking == int(SoortBoeking::BetalingVanDebiteur) && plan.Relatienummer > 0)
        if (const std::optional<PlanRelatie> r = LeesPlanRelatie(db, plan.Relatienummer); r && IsLidDebiteur(*r))
            if (const std::optional<qint64> rekening = Betalingsrekening(o, *r))
                tegenrekening = *rekening;
    // A counter behind the day book's documents would write over one of them.
    if (LeesBoekstukRijen(db, jaar, d.Dagboeknummer, nummer)) {
        o.kern.ui.message(MessageKind::Error, o.Bericht(ab::BoekstukBestaat).arg(nummer));
        return false;
    }
    // The seasons that followed are told after the document's number.
    std::vector<int> doorgedragen;
    const bool gelukt =
        FoutMelding{o.kern.ui, o.Bericht(ab::Mislukt)}
            .Voer([&] {
                // The list lives outside this block because it is still needed after the
                // transaction object is gone.
                BoekenTransactie t(o.kern, doorgedragen);
                SchrijfBinnenRegels(t, o.kern, jaar, [&] {
                    Boekstuk b;
                    b.Soort = soort;
                    b.Dagboeknummer = d.Dagboeknummer;
                    b.Boekstuknummer = nummer;
                    b.Tegenrekening = d.GrootboekRekening;
                    b.Invoerdatum = plan.Invoerdatum;
                    b.Omschrijving = plan.Omschrijving;
                    b.Valuta = o.jaar.Valuta;
                    Boekingsregel regel;
                    regel.Rekeningnummer = tegenrekening;
                    regel.Relatienummer = plan.Relatienummer;
                    regel.Omschrijving = plan.Omschrijving;
                    regel.SoortBoeking = plan.SoortBoeking;
                    // A plan of 80 on Debet gives a counter line with credit 80. The sign of
                    // TotaalBedrag plays no part, since Tegenboeking drops it.
                    const Mutatie tegen = Tegenboeking(plan.TotaalBedrag, DebetCredit(plan.DebetCredit));
                    regel.Debet = tegen.debet;
                    regel.Credit = tegen.credit;
                    // Both conditions are needed: a standard booking counts as Dagboek even when a
                    // relation number is filled in.
                    regel.DebCredRekening = int(plan.Relatienummer > 0 && IsBetaling(SoortBoeking(plan.SoortBoeking)) ? RekeningVan::Relatie
                                                                                                                        : RekeningVan::Dagboek);
                    // The line must be in the document before the bank part below, which works out
                    // the closing balance from Regels.
                    b.Regels.push_back(regel);
                    if (bank) {
                        // The statement follows on from the day book's last one; the money the control line
                        // takes in raises the bank's balance.
                        b.BeginBedrag = BeginVanAfschrift(db, jaar, d.Dagboeknummer);
                        b.EindBedrag = b.BeginBedrag + Saldo(b.Regels);
                        b.Afschriftnummer = d.Laatstingevoerdeafschrift + 1;
                    }
                    SchrijfBoekstuk(t, jaar, b);
                    // Only a bank document hands over a statement number; for other day books
                    // nullopt goes in its place.
                    ZetTellers(t, jaar, d.Dagboeknummer, nummer, bank ? std::optional<int>(b.Afschriftnummer) : std::nullopt);
                    // The plan is linked through a copy, which also takes the counter account
                    // really booked, so plan and document agree on it.
                    AgendaRij gekoppeld = plan;
                    gekoppeld.TegenRekening = tegenrekening;
                    gekoppeld.Dagboeknummer = d.Dagboeknummer;
                    gekoppeld.Boekstuknummer = nummer;
                    WijzigBetaling(t, gekoppeld);
                    if (plan.Relatienummer > 0)
                        HerbouwRelatieTotalen(t, jaar, {plan.Relatienummer});
                });
                // The commit comes after all writes, so an exception in any of them leaves before
                // it is reached.
                t.commit();
                return true;
            })
            .value_or(false);
    // When Voer gives no value, gelukt is false and neither message below appears.
    if (gelukt) {
        o.kern.ui.message(MessageKind::Information, o.Bericht(ab::Geboekt).arg(nummer));
        MeldDoorgedragen(o.kern, doorgedragen);
    }
    return gelukt;
}

} // namespace club::agenda
