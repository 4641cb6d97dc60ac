// Every kind of write of the books, on a full disk and on a database another program holds through a second name of
// its file: the user is told once, in his language, what could not be done, that nothing changed and why in the
// program's own words (never SQLite's "database or disk is full" or "database is locked"), and no byte of the file
// changes.
#include "boekenpen.h"
#include "clubbouwer.h"
#include "programmateksten.h"
#include "schrijfacties.h"
#include "testsupport.h"

#include "app/state/programma.h"
#include "database/schema.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "finance/agenda/inboeken.h"
#include "finance/boekstukken.h"
#include "finance/boekstuksessie.h"
#include "finance/kontributie/prolongeren.h"
#include "finance/dagboeken.h"
#include "finance/rekeningen.h"
#include "finance/tabellen/agenda.h"
#include "finance/tabellen/boeken.h"
#include "tekst/exchange.h"
#include "tekst/finance.h"
#include "tekst/financeagenda.h"
#include "tekst/financekontributie.h"
#include "tekst/financieeluitwisseling.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace club::test::schrijffouten {

using namespace financien;

constexpr int Jaar = 2024;
constexpr int Gemeente = 11;

// A season with the default chart, a debtor with an invoice, two members whose contributions the run has yet to
// charge and a planned payment of the bank; and its own financial document, of which one line reads otherwise
// than the books now do, so that its import writes.
struct Club {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};
    QString document;

    Club()
    {
        SchijfDieVolKan();
        ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("club.sqlite")));
        VulProgrammaTeksten(p.db);
        p.sel.HuidigJaar = Jaar;
        p.sel.HuidigeTaal = TaalNederlands;
        p.AlgemeneGegevens.Ledenregistratie = true;
        p.AlgemeneGegevens.ExportXML = true;
        ClubBouwer b(p.db, Jaar);
        b.seizoen();
        VulFinancieel(p.db, Jaar);
        b.speler(1, QStringLiteral("Anna"), QStringLiteral("Berg"), {.lidnr = 1, .soortLid = 0});
        b.speler(2, QStringLiteral("Bram"), QStringLiteral("Dijk"), {.lidnr = 2, .soortLid = 0});
        b.relatie({.Relatienummer = Gemeente, .SoortDebiteur = int(SoortDebiteur::Overig), .Jaar = Jaar, .Naam = QStringLiteral("Gemeente")});
        EXPECT_TRUE(p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens));
        p.Jaargegevens.RekeningSenioren = 8000;
        p.Jaargegevens.RekeningJeugd = 8100;
        p.Jaargegevens.KontributieSenioren = db::Currency::fromWhole(100);
        p.Jaargegevens.Valuta = 1;
        EXPECT_TRUE(p.Jaargegevens.Write(p.db, p.sel));
        EXPECT_TRUE(Factuur()->Opslaan());
        AgendaRij a;
        a.Jaar = Jaar;
        a.Volgnummer = 1;
        a.Rekeningnummer = 1100;
        a.TegenRekening = 4100;
        a.Invoerdatum = QDate(Jaar, 10, 1);
        a.TotaalBedrag = db::Currency::fromWhole(-25);
        a.Omschrijving = QStringLiteral("Zaalhuur");
        VoegBetalingToe(Pen(p.db), a);

        document = t.path(QStringLiteral("Financ24.exp"));
        const std::optional<QByteArray> inhoud = MaakFinancieelBestand({Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens});
        EXPECT_TRUE(inhoud);
        QFile f(document);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud.value_or(QByteArray()));
        f.close();
        p.db.exec(QStringLiteral("UPDATE Boeking SET Omschrijving = 'Anders' WHERE Jaar = :j"), {{QStringLiteral("j"), Jaar}});
    }

    FinancieOmgeving Om() { return {Omgeving::Van(p), p.Jaargegevens}; }
    // An invoice of 25 to the debtor, of the sales day book, as its dialog holds it before the store.
    std::unique_ptr<BoekstukSessie> Factuur()
    {
        std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(Om(), 2);
        s->KiesRelatie(Gemeente, 0);
        s->kop.omschrijving = QStringLiteral("Factuur");
        s->kop.bedrag = QStringLiteral("25");
        RegelInvoer r;
        r.bedrag = QStringLiteral("25");
        r.credit = true;
        r.rekening = 9000;
        r.omschrijving = QStringLiteral("Factuur");
        s->regels = {r};
        return s;
    }
};

TEST(Schrijffouten, ElkeSchrijfactieVanDeBoekenZegtInEigenWoordenWatNietLukteEnDatNietsVeranderde)
{
    Club c;
    Programma& p = c.p;
    const Schrijfactie acties[] = {
        {"a new document stored", tekst::BoekstukToevoegen::Mislukt, {}, [&] { return c.Factuur()->Opslaan(); }},
        {"a document changed", tekst::BoekstukWijzigen::Mislukt, {},
         [&] {
             std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Bestaand(c.Om(), 2, 1);
             s->kop.omschrijving = QStringLiteral("Factuur gemeente");
             return s->Opslaan();
         }},
        {"a document deleted", tekst::Boekstukkenlijst::VerwijderenMislukt, {Answer::Yes},
         [&] { return VerwijderBoekstukken(c.Om(), 2, {1}).verwijderd > 0; }},
        {"a ledger account changed", tekst::RekeningWijzigen::Mislukt, {},
         [&] {
             RekeningInvoer in = RekeningInvoerVan(c.Om(), *LeesRekening(c.Om(), 4100));
             in.omschrijving = QStringLiteral("Overige kosten");
             return WijzigRekening(c.Om(), 4100, in).opgeslagen;
         }},
        {"a day book deleted", tekst::Dagboekenlijst::VerwijderenMislukt, {Answer::Ok}, [&] { return VerwijderDagboekNa(c.Om(), 3); }},
        {"the contribution run", tekst::Prolongeren::Mislukt, {}, [&] { return Prolongeer(c.Om()).has_value(); }},
        {"a planned payment booked", tekst::Betalingsagenda::Mislukt, {},
         [&] {
             agenda::AgendaOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens};
             return agenda::SchrijfUitvoering(o, *LeesDagboek(p.db, Jaar, 4), *LeesBetaling(p.db, Jaar, 1));
         }},
        {"the financial document imported", tekst::ImportFinancieel::Opslagfout, {},
         [&] {
             FinancieleUitwisselingOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens};
             return ImporteerFinancieel(o, c.document);
         }},
    };
    ElkeSchrijfactieZegtWatNietLukte(p, c.ui, acties);
    // Free again, each write is done.
    c.ui.messages.clear();
    c.ui.answers = {};
    EXPECT_TRUE(c.Factuur()->Opslaan());
}

} // namespace club::test::schrijffouten
