/*
 * Books a document through a new BoekstukSessie and reads a season's figures back through the
 * computations of its reports. Both booking helpers take the number before storing and return it
 * even when Opslaan fails; that failure is recorded in the running test without stopping it. The
 * two readers load the books again at each call, so they show what is stored by then.
 */
#include "boekjaarhulp.h"

#include "finance/boekstuksessie.h"
#include "finance/rapporten/overzichten.h"

#include <gtest/gtest.h>

namespace club::test {

using namespace financien;

int BoekFactuur(const FinancieOmgeving& om, int relatie, qint64 euro, qint64 tegen, bool inkoop)
{
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, inkoop ? 1 : 2);
    const int nummer = s->Boekstuknummer();
    s->KiesRelatie(relatie, 0);
    s->kop.omschrijving = QStringLiteral("Factuur");
    // For 100 euros a sale gets header amount 100 with a credit line of 100, a purchase header
    // amount -100 with a debit line of 100.
    s->kop.bedrag = QString::number(inkoop ? -euro : euro);
    RegelInvoer r;
    r.bedrag = QString::number(euro);
    r.credit = !inkoop;
    r.rekening = tegen;
    r.omschrijving = QStringLiteral("Factuur");
    s->regels = {r};
    EXPECT_TRUE(s->Opslaan());
    return nummer;
}

int BoekAfschrift(const FinancieOmgeving& om, qint64 euro, qint64 tegen, int betaler)
{
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 4);
    const int nummer = s->Boekstuknummer();
    s->kop.omschrijving = QStringLiteral("Afschrift");
    // The end balance is the begin balance plus the receipt, so that the line accounts for the
    // difference: begin 50 and 20 received gives 70.
    s->kop.eind = om.Bedrag(*om.LeesBedrag(s->kop.begin) + db::Currency::fromWhole(euro));
    RegelInvoer r;
    r.bedrag = QString::number(euro);
    r.credit = true;
    r.rekening = tegen;
    r.omschrijving = QStringLiteral("Afschrift");
    if (betaler) {
        r.soort = SoortBoeking::BetalingVanDebiteur;
        r.relatie = betaler;
    }
    s->regels = {r};
    EXPECT_TRUE(s->Opslaan());
    return nummer;
}

db::Currency BalansStand(const FinancieOmgeving& om, qint64 rekening)
{
    const rapporten::Boeken b = rapporten::LeesBoeken(om);
    // An account without a row on the balance gives the default amount, not an error.
    for (const rapporten::RekeningRij& r : rapporten::Balans(b.rekeningen, b.regels).rijen)
        if (r.rekening == rekening)
            return r.bedrag.debet - r.bedrag.credit;
    return {};
}

db::Currency OpenstaandSaldo(const FinancieOmgeving& om, rapporten::SoortOverzicht soort, int relatie)
{
    db::Currency netto;
    for (const rapporten::OpenPost& r : rapporten::OpenstaandePosten(rapporten::LeesRelaties(om), rapporten::LeesRelatieBedragen(om), soort).rijen)
        if (relatie == 0 || r.relatie == relatie)
            netto += r.bedrag.debet - r.bedrag.credit;
    return netto;
}

} // namespace club::test
