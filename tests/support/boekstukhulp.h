// Booking documents stored as their dialog stores them (financien::BoekstukSessie: the relations' totals and the
// carry into the seasons made from the document's season with them), for the tests that move a season's books: an
// invoice of the sales or the purchase day book, and a bank statement of one line.
#pragma once

#include "finance/boekstuksessie.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace club::test {

// An invoice of `euro` to relation `relatie` in sales day book `dagboek`, its line on account `rekening`; or
// (`inkoop`) a creditor's invoice in purchase day book `dagboek`. Gives its number.
inline int BoekFactuur(const financien::FinancieOmgeving& om, int dagboek, int relatie, qint64 euro, qint64 rekening, bool inkoop = false)
{
    std::unique_ptr<financien::BoekstukSessie> s = financien::BoekstukSessie::Nieuw(om, dagboek);
    const int nummer = s->Boekstuknummer();
    s->KiesRelatie(relatie, 0);
    s->kop.omschrijving = QStringLiteral("Factuur");
    s->kop.bedrag = QString::number(inkoop ? -euro : euro);
    financien::RegelInvoer r;
    r.bedrag = QString::number(euro);
    r.credit = !inkoop;
    r.rekening = rekening;
    r.omschrijving = QStringLiteral("Factuur");
    s->regels = {r};
    EXPECT_TRUE(s->Opslaan());
    return nummer;
}

// A statement of bank day book `dagboek` with one line of `euro` received: on account `rekening`, or (`betaler`) a
// payment of that debtor on the debtors' account `rekening`. Gives its number.
inline int BoekAfschrift(const financien::FinancieOmgeving& om, int dagboek, qint64 euro, qint64 rekening, int betaler = 0)
{
    std::unique_ptr<financien::BoekstukSessie> s = financien::BoekstukSessie::Nieuw(om, dagboek);
    const int nummer = s->Boekstuknummer();
    s->kop.omschrijving = QStringLiteral("Afschrift");
    s->kop.eind = om.Bedrag(*om.LeesBedrag(s->kop.begin) + db::Currency::fromWhole(euro));
    financien::RegelInvoer r;
    r.bedrag = QString::number(euro);
    r.credit = true;
    r.rekening = rekening;
    r.omschrijving = QStringLiteral("Afschrift");
    if (betaler) {
        r.soort = financien::SoortBoeking::BetalingVanDebiteur;
        r.relatie = betaler;
    }
    s->regels = {r};
    EXPECT_TRUE(s->Opslaan());
    return nummer;
}

} // namespace club::test
