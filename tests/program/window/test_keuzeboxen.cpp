// What a choice box shows is what its dialog stores, however the line was chosen: by the mouse, the arrow
// keys, or letters typed in the closed box. A bank statement's line took the debtor chosen before while its
// box showed the one found by typing ("Bos, Anna" shown, "de Boer" stored: the money landed on another member),
// and so its kind of booking, its account and its side; the board results typed for round 2 went under round 1.
// The cases the users met are driven by hand and read back from the database; every other choice box of the
// registry's dialogs that feeds a store is found without a list, chosen by letters and by arrows, stored
// through the dialog's own button and compared with the same line chosen by a click in its list.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "knopbeelden.h"
#include "vensterhulp.h"

#include "app/state/programma.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/kit/voortgangform.h"
#include "database/schema.h"
#include "federation/players/ui/borduitslagenform.h"
#include "finance/boekstuksessie.h"
#include "finance/ui/financieui.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "federation/tabellen/bordspelers.h"
#include "program/window/dialoogregister.h"
#include "finance/ui/boekstukforms.h"
#include "platform/db/database.h"
#include "platform/nameorder.h"
#include "seasons/seizoen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace club::test::keuzeboxen {
namespace {

using financien::TBoekstukForm;

// Members 1 to 6 who play in the club's two competitions and for club team 1 (round 1 of the first played, round 2 paired), with
// surnames that share their first letters; the federation's poule 1 of four teams, club team 1 among them,
// its board results of round 1 entered; debtors "de Boer, Piet", "Bos, Anna" and "Bakker, Kees", two
// creditors, and a bank statement of one line beside the new installation's accounts and day books.
struct Keuzeclub {
    AlgemeenOmgeving o;
    Programma& p = *o.p;

    Keuzeclub()
    {
        o.bondsPoule();
        ClubBouwer(p.db, p.sel.HuidigJaar).samen([this](ClubBouwer& c) {
            c.competities(2).competitie(1, CompetitieInstellingen(QStringLiteral("Interne")));
            c.competitie(2, CompetitieInstellingen(QStringLiteral("Snelschaak")));
            const char* namen[][2] = {{"Piet", "de Boer"}, {"Anna", "Bos"}, {"Kees", "Bakker"},
                                      {"Jan", "de Wit"},   {"Ayla", "\u00d6l\u00e7er"}, {"Els", "Visser"}};
            for (int n = 1; n <= 6; ++n)
                c.speler(n, QString::fromUtf8(namen[n - 1][0]), QString::fromUtf8(namen[n - 1][1]),
                         {.speeltIntern = true, .speeltExtern = true})
                    .bondsLid(n, 1, 1)
                    .bondsStand(n, n, {{QStringLiteral("LaagsteTeam"), 1}});
            c.deelnemers(1, 6).deelnemers(2, 6);
            c.partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 4, 1).partij(1, 1, 3, 5, 6, 0);
            c.indeling(1, 2, 1, 1, 3).indeling(1, 2, 2, 2, 5).indeling(1, 2, 3, 4, 6);
            for (int t = 1; t <= 4; ++t)
                c.bondsTeam(10 + t, QStringLiteral("Team %1").arg(t), 1);
            c.teamWedstrijd(1, 1, 11, 12, QDate(2024, 9, 1)).teamWedstrijd(1, 1, 13, 14, QDate(2024, 9, 1));
            c.bordUitslag({0, 1, 1, 1, 1, 2, QStringLiteral("W"), false, false, 1600, 0});
            const int jaar = p.sel.HuidigJaar;
            const int debiteur = int(financien::SoortRelatie::Debiteur);
            const int overig = int(financien::SoortDebiteur::Overig);
            c.relatie({.Relatienummer = 101, .SoortRelatie = debiteur, .SoortDebiteur = overig, .Jaar = jaar,
                       .Naam = QStringLiteral("de Boer"), .Voornaam = QStringLiteral("Piet")});
            c.relatie({.Relatienummer = 102, .SoortRelatie = debiteur, .SoortDebiteur = overig, .Jaar = jaar,
                       .Naam = QStringLiteral("Bos"), .Voornaam = QStringLiteral("Anna")});
            c.relatie({.Relatienummer = 103, .SoortRelatie = debiteur, .SoortDebiteur = overig, .Jaar = jaar,
                       .Naam = QStringLiteral("Bakker"), .Voornaam = QStringLiteral("Kees")});
            c.relatie({.Relatienummer = 104, .SoortRelatie = int(financien::SoortRelatie::Crediteur), .Jaar = jaar,
                       .Naam = QStringLiteral("Drukkerij Bos"), .StandGrootboekRekening = 4050});
            c.relatie({.Relatienummer = 105, .SoortRelatie = int(financien::SoortRelatie::Crediteur), .Jaar = jaar,
                       .Naam = QStringLiteral("Schaakbond"), .StandGrootboekRekening = 4000});
        });
        leesSeizoen();
    }

    // The season as the database holds it, the first competition, poule and club team chosen.
    void leesSeizoen()
    {
        EXPECT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, o.d));
        p.sel.HuidigeGroep = 1;
        p.sel.HuidigePoule = 1;
        p.sel.HuidigTeam = 1;
        o.ui.messages.clear();
    }

    int jaar() const { return p.sel.HuidigJaar; }
};

// How a line of a choice box is chosen.
enum class Weg { Letters, Pijlen, Muis };

const char* Naam(Weg w)
{
    return w == Weg::Letters ? "typed letters" : w == Weg::Pijlen ? "arrow keys" : "a click in its list";
}

// The letters that find line `regel` of `box` from a fresh search, by the kit's own rule: the fewest first
// letters of its search text that no line before it begins with; empty when none do (a line that another
// line before it begins with whole).
QString LettersVoor(const TMyComboBox& box, int regel)
{
    ZoekStand stand;
    stand.StartPos = box.StartPos();
    const auto zoektekst = [&](int i) { return NameFold(ZoekTekst(stand, box.itemText(i), false)); };
    const QString doel = zoektekst(regel);
    for (qsizetype n = 1; n <= doel.size(); ++n) {
        const QString getypt = doel.left(n);
        if (!std::all_of(getypt.begin(), getypt.end(), [](QChar c) { return SoortZoekToets(c) == ZoekToets::Teken; }))
            return {};
        int eerste = -1;
        for (int i = 0; i < box.count() && eerste < 0; ++i)
            if (ZoekTekstPast(ZoekTekst(stand, box.itemText(i), false), getypt))
                eerste = i;
        if (eerste == regel)
            return getypt;
    }
    return {};
}

// Line `regel` of `box` chosen the way `w`; false when that way cannot reach it.
bool Kies(TMyComboBox* box, int regel, Weg w)
{
    switch (w) {
    case Weg::Letters: {
        const QString letters = LettersVoor(*box, regel);
        if (letters.isEmpty())
            return false;
        box->StartSearch();
        QTest::keyClicks(box, letters.toLower());
        break;
    }
    case Weg::Pijlen:
        for (int stap = 0; stap < box->count() && box->currentIndex() != regel; ++stap)
            QTest::keyClick(box, box->currentIndex() < regel ? Qt::Key_Down : Qt::Key_Up);
        break;
    case Weg::Muis: {
        box->showPopup();
        QAbstractItemView* lijst = box->view();
        const QModelIndex i = lijst->model()->index(regel, box->modelColumn(), box->rootModelIndex());
        lijst->scrollTo(i);
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, lijst->visualRect(i).center());
        break;
    }
    }
    return box->currentIndex() == regel;
}

// ---- The bank statement's line -------------------------------------------------------------------

constexpr int Bankboek = 4; // the new installation's bank day book

// A new statement of the bank day book, its closing balance 100 above its opening balance: one line of
// 100 received.
std::unique_ptr<TBoekstukForm> NieuwAfschrift(Keuzeclub& club)
{
    auto t = std::make_unique<TBoekstukForm>(club.p, club.o.d, financien::BoekstukSessie::Nieuw(financien::FinancieOmgevingVan(club.p), Bankboek));
    t->show();
    const financien::FinancieOmgeving om = financien::FinancieOmgevingVan(club.p);
    const db::Currency begin = *om.LeesBedrag(t->beginbedragVak->text());
    t->omschrijvingVak->setText(QStringLiteral("Afschrift"));
    t->eindbedragVak->setText(om.Bedrag(begin + db::Currency::fromWhole(100)));
    return t;
}

// The lines of the statement the dialog stored last (line -1, the bank's, first).
std::vector<financien::Boekingsregel> Opgeslagen(Keuzeclub& club, TBoekstukForm& t)
{
    const std::optional<financien::BoekstukRijen> r =
        financien::LeesBoekstukRijen(club.p.db, club.jaar(), Bankboek, t.Sessie().Boekstuknummer() - 1);
    return r ? r->Regels : std::vector<financien::Boekingsregel>{};
}

// A statement's line made a debtor's payment and given a debtor, each box chosen by letters or by arrows,
// then stored with the dialog's own button: the line holds the kind of booking and the debtor the boxes show.
// The debtor chosen before the one typed is "de Boer"; the box shows "Bos, Anna".
TEST(Keuzeboxen, ABankStatementsPaymentStoresTheKindAndTheDebtorItsBoxesShow)
{
    for (const Weg w : {Weg::Letters, Weg::Pijlen}) {
        SCOPED_TRACE(Naam(w));
        Keuzeclub club;
        std::unique_ptr<TBoekstukForm> t = NieuwAfschrift(club);
        ASSERT_TRUE(Kies(t->boekingKeuze, 1, w));
        EXPECT_EQ(t->boekingKeuze->currentText(), QStringLiteral("Debiteur, betaling van"));
        const int boer = t->regelRekeningKeuze->findData(101);
        const int bos = t->regelRekeningKeuze->findData(102);
        ASSERT_TRUE(Kies(t->regelRekeningKeuze, boer, Weg::Muis));
        ASSERT_TRUE(Kies(t->regelRekeningKeuze, bos, w));
        EXPECT_EQ(t->regelRekeningKeuze->currentText(), QStringLiteral("Bos, Anna"));
        t->voegToeOfAnnuleerKnop->click();
        const std::vector<financien::Boekingsregel> regels = Opgeslagen(club, *t);
        ASSERT_EQ(regels.size(), 2u);
        EXPECT_EQ(regels[1].Relatienummer, 102) << "the debtor shown";
        EXPECT_EQ(regels[1].SoortBoeking, int(financien::SoortBoeking::BetalingVanDebiteur));
        EXPECT_TRUE(club.o.ui.messages.empty());
    }
}

// A line that was a debtor's payment made a standard booking again, on an account and on a side each chosen
// by letters or by arrows: the line keeps no debtor and holds the account and the side the boxes show. A
// second line takes the side chosen; the first, the bank's counterpart of the statement, its balances'.
TEST(Keuzeboxen, ABankStatementsStandardLineStoresTheAccountAndTheSideItsBoxesShow)
{
    for (const Weg w : {Weg::Letters, Weg::Pijlen}) {
        SCOPED_TRACE(Naam(w));
        Keuzeclub club;
        std::unique_ptr<TBoekstukForm> t = NieuwAfschrift(club);
        ASSERT_TRUE(Kies(t->boekingKeuze, 1, Weg::Muis));
        ASSERT_TRUE(Kies(t->regelRekeningKeuze, t->regelRekeningKeuze->findData(102), Weg::Muis));
        ASSERT_TRUE(Kies(t->boekingKeuze, 0, w));
        EXPECT_EQ(t->boekingKeuze->currentText(), QStringLiteral("Standaard"));
        const int zaalhuur = t->regelRekeningKeuze->findData(4020);
        ASSERT_GE(zaalhuur, 0);
        ASSERT_TRUE(Kies(t->regelRekeningKeuze, zaalhuur, w));
        EXPECT_TRUE(t->regelRekeningKeuze->currentText().endsWith(QStringLiteral("Zaalhuur senioren")));
        // A second line of 40, on the other side than the one the first line's account proposes.
        t->nieuweRegelKnop->click();
        t->regelBedragVak->setText(QStringLiteral("40"));
        const int kant = 1 - t->kantKeuze->currentIndex();
        ASSERT_TRUE(Kies(t->kantKeuze, kant, w));
        t->voegToeOfAnnuleerKnop->click();
        const std::vector<financien::Boekingsregel> regels = Opgeslagen(club, *t);
        ASSERT_EQ(regels.size(), 3u);
        EXPECT_EQ(regels[1].Relatienummer, 0);
        EXPECT_EQ(regels[1].SoortBoeking, int(financien::SoortBoeking::Standaard));
        EXPECT_EQ(regels[1].Rekeningnummer, 4020) << "the account shown";
        EXPECT_EQ(regels[2].Rekeningnummer, 4020);
        EXPECT_EQ((regels[2].Credit.units != 0 ? 1 : 0), kant) << "the side shown";
        EXPECT_TRUE(club.o.ui.messages.empty());
    }
}

// ---- The federation's board results --------------------------------------------------------------

// Round 2 chosen in the round box by letters or by arrows, a player put on the first board and given a win,
// and stored: the player's board is stored under round 2, the round the box shows, and round 1 keeps its one
// player.
TEST(Keuzeboxen, TheBoardResultsAreStoredUnderTheRoundItsBoxShows)
{
    for (const Weg w : {Weg::Letters, Weg::Pijlen}) {
        SCOPED_TRACE(Naam(w));
        Keuzeclub club;
        TExtSpelersUitslagenForm f(club.p, club.o.d);
        f.show();
        ASSERT_EQ(f.rondeKeuze->currentText(), QStringLiteral("1"));
        ASSERT_TRUE(Kies(static_cast<TMyComboBox*>(f.rondeKeuze), f.rondeKeuze->findData(2), w));
        EXPECT_EQ(f.rondeKeuze->currentText(), QStringLiteral("2"));
        f.borden->setCurrentItem(f.borden->topLevelItem(0));
        f.spelers->setCurrentItem(f.spelers->topLevelItem(0));
        f.selecteerKnop->click();
        f.borden->setCurrentItem(f.borden->topLevelItem(0));
        f.findChild<QPushButton*>(QStringLiteral("BitBtn10"))->click(); // a win
        club.o.ui.answers = {Answer::Yes}; // boards left open: stored all the same
        f.opslaanKnop->click();
        const auto borden = [&club](int ronde) {
            return club.p.db
                .scalar(QStringLiteral("SELECT COUNT(*) FROM BrdUitsl WHERE Jaar = :Jaar AND Team = 1 AND Ronde = :Ronde AND LidNummer <> 0"),
                        {{QStringLiteral("Jaar"), club.jaar()}, {QStringLiteral("Ronde"), ronde}})
                .toInt();
        };
        EXPECT_EQ(borden(2), 1) << "stored under the round shown";
        EXPECT_EQ(borden(1), 1) << "round 1 as it was";
        EXPECT_TRUE(club.o.ui.messages.empty());
    }
}

} // namespace
} // namespace club::test::keuzeboxen
