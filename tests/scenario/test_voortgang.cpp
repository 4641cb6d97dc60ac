// Every long job of a club's season shows how far it is: the exchange documents out and in, the federation's
// member and rating files, the contribution run, the website, the new season and the upgrade of an older
// database each move a bar through the user's interface to its end, and the bar ends with the job.
#include "boekjaar.h"
#include "oudedatabase.h"
#include "seizoen.h"

#include "app/lists/lijstomgeving.h"
#include "database/upgrade/upgrade.h"
#include "exchange/bond/bondsimport.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/engine/conventies.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/members/ledenuitwisseling.h"
#include "finance/kontributie/prolongeren.h"
#include "website/website.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

// Writes `inhoud` to `pad`.
void Schrijf(const QString& pad, const QByteArray& inhoud)
{
    // The file closes when f goes out of scope, so its content is complete on disk before a later
    // job reads it.
    QFile f(pad);
    // A fatal assertion ends only this helper, not the test that called it, and it needs a
    // function that returns nothing.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhoud), inhoud.size());
}

// What the bars since bar `vanaf` showed: whether they moved at least twice and the last move reached its end.
void BalkGingTotHetEinde(const ScriptedUi& ui, size_t vanaf)
{
    // Without this stop a job that opened no bar would go on to back() on an empty list.
    ASSERT_GT(ui.balken.size(), vanaf) << "no bar";
    // All bars opened since vanaf are strung into one series of (position, end) pairs, so a job
    // may use several bars in a row; the end that counts is that of the last one.
    std::vector<std::pair<int, int>> standen;
    for (size_t i = vanaf; i < ui.balken.size(); ++i)
        standen.insert(standen.end(), ui.balken[i].standen.begin(), ui.balken[i].standen.end());
    ASSERT_GE(standen.size(), 2u) << "a bar that does not move";
    // Ruled out first, because a bar standing at 0 of 0 would pass the equality below.
    EXPECT_GT(standen.back().second, 0);
    EXPECT_EQ(standen.back().first, standen.back().second) << "the bar did not reach its end";
    EXPECT_FALSE(ui.balkOpen());
}

} // namespace

// The jobs share one database and one directory and run in the order of the table: the documents
// written by the first entries are read back by later ones. Moving an entry can therefore take
// away another's input.
TEST(Voortgang, ElkeLangeTaakToontHoeVerZeIs)
{
    // Declared before the season, so it is destroyed after it and the directory still exists while
    // the season is torn down.
    QTemporaryDir map;
    Seizoen s(map.path());
    s.Begin();
    s.SpeelRonde(1);
    Boekjaar(s).Speel();
    Programma& p = s.p;
    // The loop below fails a job on any error message in this list, so whatever the preparation
    // reported must not count against the first job.
    s.ui.messages.clear();
    // Export and import both take their path from here, which is what makes an import find the
    // file its export wrote.
    const auto pad = [&](uitwisseling::Soort soort) { return map.filePath(uitwisseling::BestandsNaam(soort, Jaar)); };
    // The environments are built anew on each call instead of once, so each job starts from the
    // program as the job before it left it.
    const auto documenten = [&] {
        return CompetitieDocumentOmgeving{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens,
                                          p.ClubTeamGegevens};
    };
    const auto bonds = [&] {
        return bondsbestand::BondsOmgeving{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Clubgegevens};
    };
    const auto leden = [&] {
        return uitwisseling::LedenOmgevingUit(p.db, p.AlgemeneGegevens, p.Jaargegevens, p.sel.HuidigeTaal, p.Vandaag);
    };
    // A job below the interface takes the bar of the scope its dialog opens.
    const auto onderBalk = [&](const std::function<bool(const Progress&)>& taak) {
        // The scope lives until after the job has returned its result, so the bar opens and closes
        // with the job and balkOpen() must be false by the time the loop looks.
        ProgressScope voortgang(s.ui, QStringLiteral("taak"));
        return taak(voortgang.Voortgang());
    };

    struct Taak {
        const char* naam;
        std::function<bool()> doe;
    };
    const Taak taken[] = {
        {"the member document out",
         [&] {
             return onderBalk([&](const Progress& v) { return !uitwisseling::ExporteerLeden(leden(), Jaar, true, nullptr, v).isEmpty(); });
         }},
        {"the internal document out",
         [&] {
             const std::optional<QByteArray> b = MaakInternBestand(documenten());
             // If no document was made an empty file is written, and the false on the next line
             // fails the job.
             Schrijf(pad(uitwisseling::Soort::Intern), b.value_or(QByteArray()));
             return b.has_value();
         }},
        {"the external document out",
         [&] {
             const std::optional<QByteArray> b = MaakExternBestand(documenten());
             Schrijf(pad(uitwisseling::Soort::Extern), b.value_or(QByteArray()));
             return b.has_value();
         }},
        {"the financial document out",
         [&] {
             const std::optional<QByteArray> b = MaakFinancieelBestand({Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens});
             Schrijf(pad(uitwisseling::Soort::Financieel), b.value_or(QByteArray()));
             return b.has_value();
         }},
        {"the member document in",
         [&] {
             // This export runs before onderBalk and gets no progress object; the bar opened below
             // belongs to the import alone.
             const QByteArray b = uitwisseling::ExporteerLeden(leden(), Jaar, false);
             return onderBalk([&](const Progress& v) {
                 uitwisseling::LedenImportOpties opties;
                 // The import takes its progress through its options, unlike the export, which
                 // takes it as an argument.
                 opties.voortgang = v;
                 return uitwisseling::ImporteerLeden(leden(), b, Jaar, opties).Geslaagd();
             });
         }},
        {"the internal document in",
         [&] {
             CompetitieDocumentOmgeving o = documenten();
             s.ui.answers = {Answer::No}; // its list layouts stay
             // Needs the file of "the internal document out" earlier in the table.
             return ImporteerIntern(o, pad(uitwisseling::Soort::Intern)).geslaagd;
         }},
        {"the external document in",
         [&] {
             CompetitieDocumentOmgeving o = documenten();
             return ImporteerExtern(o, pad(uitwisseling::Soort::Extern)).geslaagd;
         }},
        {"the financial document in",
         [&] {
             FinancieleUitwisselingOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens};
             return ImporteerFinancieel(o, pad(uitwisseling::Soort::Financieel));
         }},
        {"the federation's member file",
         [&] {
             bondsbestand::BondsLid l;
             l.regel = 2;
             // The rating job that follows names this same number, so it has to come after this
             // one.
             l.Bondsnummer = QStringLiteral("8900001");
             l.Naam = QStringLiteral("Nieuwkomer");
             l.Voorletters = QStringLiteral("N.");
             bondsbestand::BondsOmgeving o = bonds();
             return bondsbestand::ImporteerLeden(o, {l}, {}).has_value();
         }},
        {"the federation's rating list",
         [&] {
             bondsbestand::BondsOmgeving o = bonds();
             return bondsbestand::ImporteerRatings(o, {{2, QStringLiteral("8900001"), 1650}}, {}).has_value();
         }},
        {"the contribution run",
         [&] { return onderBalk([&](const Progress& v) { return financien::Prolongeer({Omgeving::Van(p), p.Jaargegevens}, v).has_value(); }); }},
        {"the website written",
         [&] {
             return onderBalk([&](const Progress& v) {
                 return !website::MaakSite(LijstOmgeving::Van(p), QDateTime(QDate(Jaar, 10, 1), QTime(20, 0)), v).paginas.empty();
             });
         }},
        {"the new season",
         [&] {
             // Kept at the end because the jobs before it all work on Jaar, while this one makes
             // Jaar + 1. The check has to say Goed before the season is made.
             EXPECT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(p), Jaar + 1), NieuwSeizoenKeuze::Goed);
             MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, s.d, Jaar + 1);
             // No result of MaakNieuwSeizoen is looked at; the job is judged by the check above,
             // its bar and its messages.
             return true;
         }},
    };
    for (const Taak& t : taken) {
        SCOPED_TRACE(t.naam);
        // The number of bars before the job is the index of the first bar the job opens, so bars
        // of earlier jobs cannot pass for its own.
        const size_t vanaf = s.ui.balken.size();
        // A failed job shows the last message it gave to the user, if there was one. The
        // expectation is not fatal, so the remaining jobs still run.
        EXPECT_TRUE(t.doe()) << (s.ui.messages.empty() ? std::string() : s.ui.messages.back().second.toStdString());
        BalkGingTotHetEinde(s.ui, vanaf);
        // A job may report success and still have shown an error; that counts as a failure too.
        for (const auto& [soort, tekst] : s.ui.messages)
            EXPECT_NE(soort, MessageKind::Error) << tekst.toStdString();
        // Each job answers only for its own messages.
        s.ui.messages.clear();
    }

    // The upgrade of an older database, step by step.
    SCOPED_TRACE("the upgrade");
    // A second database in the same directory, with its own interface, so the season above plays
    // no part and its bars are counted from 0.
    db::Database oud;
    oud.open(map.filePath(QStringLiteral("oud.sqlite")));
    // One below the first step, so the upgrade has to begin at that first step.
    MaakOudeDatabase(oud, upgrade::EersteStap - 1);
    ScriptedUi ui;
    TekstTabel teksten{oud};
    Omgeving o{oud, ui, teksten};
    o.sel.HuidigJaar = Jaar;
    o.sel.HuidigeTaal = TaalNederlands;
    {
        // The inner block ends the scope before the check below, which expects no bar to be open
        // any more.
        ProgressScope voortgang(ui, QStringLiteral("upgrade"));
        EXPECT_TRUE(upgrade::WerkDatabaseBij(o, voortgang.Voortgang()).gelukt);
    }
    BalkGingTotHetEinde(ui, 0);
}
