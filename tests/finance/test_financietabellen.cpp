// The books' tables as the members and the season settings use them: a person's relations, found and
// removed through his member numbers, and the accounts offered for the contributions.
#include "database/schema.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

struct FinancieTabellen : ::testing::Test {
    TempDb t;
    FinancieTabellen() { schema::CreateSchema(t.db); }

    void Relatie(int nr, int lid, int jaar)
    {
        t.db.insertRow(QStringLiteral("Relaties"),
                       {{QStringLiteral("Relatienummer"), nr}, {QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Jaar"), jaar}});
        t.db.insertRow(QStringLiteral("DebCredt"), {{QStringLiteral("Relatienummer"), nr}, {QStringLiteral("Jaar"), jaar}});
    }
    std::vector<int> Nummers(const QString& tabel)
    {
        std::vector<int> uit;
        for (const db::Row& r : t.db.query(QStringLiteral("SELECT Relatienummer FROM %1 ORDER BY 1").arg(tabel)).all())
            uit.push_back(r.getInt(0));
        return uit;
    }
};

// Members 5 (two seasons) and 6 have relations, a creditor (no member) has one too and a planned
// payment; only member 6's relation has a booking.
TEST_F(FinancieTabellen, DeRelatiesVanLedenGebruiktEnVerwijderd)
{
    Relatie(1, 5, 2023);
    Relatie(2, 5, 2024);
    Relatie(3, 6, 2024);
    Relatie(4, 0, 2024);
    t.db.insertRow(QStringLiteral("Betalingsagenda"),
                   {{QStringLiteral("Jaar"), 2024}, {QStringLiteral("Volgnummer"), 1}, {QStringLiteral("Relatienummer"), 4}});
    t.db.insertRow(QStringLiteral("Boeking"), {{QStringLiteral("Dagboeknummer"), 1}, {QStringLiteral("Jaar"), 2023},
                                               {QStringLiteral("Boekstuknummer"), 1}, {QStringLiteral("Regelnummer"), 1},
                                               {QStringLiteral("Relatienummer"), 3}});

    struct Geval {
        const char* naam;
        std::vector<int> leden;
        bool gebruikt;
    };
    const Geval gevallen[] = {
        {"no member", {}, false},
        {"member 5 in both seasons", {5}, false},
        {"a booking of another season counts", {6}, true},
        {"number 0 does not reach the creditor's planned payment", {0, 5}, false},
        {"one of several", {5, 6}, true},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(financien::LedenGeboektOfGepland(t.db, g.leden), g.gebruikt) << g.naam;

    financien::VerwijderRelatiesVanLeden(t.db, {});
    EXPECT_EQ(Nummers(QStringLiteral("Relaties")), (std::vector<int>{1, 2, 3, 4}));
    financien::VerwijderRelatiesVanLeden(t.db, {0, 5});
    EXPECT_EQ(Nummers(QStringLiteral("Relaties")), (std::vector<int>{3, 4}));
    EXPECT_EQ(Nummers(QStringLiteral("DebCredt")), (std::vector<int>{3, 4}));
}

TEST_F(FinancieTabellen, DeCreditRekeningenVanHetSeizoen)
{
    auto rekening = [this](int jaar, int nr, bool credit) {
        financien::Rekening r;
        r.Rekeningnummer = nr;
        r.Omschrijving = QStringLiteral("R%1").arg(nr);
        r.CreditStandaard = credit;
        financien::VoegRekeningToe(t.db, jaar, r);
    };
    rekening(2024, 8100, true);
    rekening(2024, 1000, false);
    rekening(2024, 8000, true);
    rekening(2023, 8200, true);
    const std::vector<std::pair<qint32, QString>> verwacht{{8000, QStringLiteral("R8000")}, {8100, QStringLiteral("R8100")}};
    EXPECT_EQ(financien::CreditRekeningen(t.db, 2024), verwacht);
    EXPECT_TRUE(financien::CreditRekeningen(t.db, 2025).empty());
}

} // namespace
