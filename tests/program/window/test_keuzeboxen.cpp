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
#include "database/schema.h"
#include "competition/pairing/ui/indelenform.h"
#include "competition/roundlists/ui/rondelijstforms.h"
#include "federation/players/ui/borduitslagenform.h"
#include "federation/teams/ui/clubteamform.h"
#include "members/ui/lidmaatschapform.h"
#include "members/ui/lidtoevoegenform.h"
#include "finance/boekstuksessie.h"
#include "finance/ui/financieui.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "federation/tabellen/bordspelers.h"
#include "program/shell/seizoenstart.h"
#include "program/window/dialoogregister.h"
#include "finance/ui/boekstukforms.h"
#include "platform/db/database.h"
#include "platform/db/writetrace.h"
#include "platform/nameorder.h"
#include "seasons/seizoen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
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
            TGroepgegRij intern = CompetitieInstellingen(QStringLiteral("Interne"));
            intern.LaatstIngevoerdeRonde = 1;
            intern.LaatstIngedeeldeRonde = 2;
            c.competities(2).competitie(1, intern);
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
        o.leesSeizoen();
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
    const auto zoektekst = [&](int i) { return NameFold(ZoekTekst(stand, box.ItemZoekTekst(i), false)); };
    const QString doel = zoektekst(regel);
    for (qsizetype n = 1; n <= doel.size(); ++n) {
        const QString getypt = doel.left(n);
        if (!std::all_of(getypt.begin(), getypt.end(), [](QChar c) { return SoortZoekToets(c) == ZoekToets::Teken; }))
            return {};
        int eerste = -1;
        for (int i = 0; i < box.count() && eerste < 0; ++i)
            if (ZoekTekstPast(ZoekTekst(stand, box.ItemZoekTekst(i), false), getypt))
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
        // Set TM_SCHERMEN to a folder to keep a picture of the statement as it is stored.
        if (const QString map = qEnvironmentVariable("TM_SCHERMEN"); !map.isEmpty())
            t->grab().save(QStringLiteral("%1/afschrift-%2.png").arg(map, w == Weg::Letters ? QStringLiteral("letters") : QStringLiteral("pijlen")));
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

// ---- Persons found by their surname --------------------------------------------------------------

// A list or a box of persons, as the user types in it: what it shows of the person it stands on.
struct Namenlijst {
    const char* naam;
    std::function<std::unique_ptr<QDialog>(Keuzeclub&)> maak;
    std::function<QWidget*(QDialog&)> besturing;
};

template <class D>
D& Als(QDialog& d)
{
    return static_cast<D&>(d);
}

// The person a list or a box stands on, as its row or line shows him.
QString Getoond(QWidget* w)
{
    if (auto* box = qobject_cast<QComboBox*>(w))
        return box->currentText();
    auto* lijst = qobject_cast<QTreeWidget*>(w);
    QStringList cellen;
    if (const QTreeWidgetItem* rij = lijst ? lijst->currentItem() : nullptr)
        for (int k = 0; k < lijst->columnCount(); ++k)
            cellen << rij->text(k);
    return cellen.join(QLatin1Char(' '));
}

// Typing a surname's first letters in a list or a box of persons finds the person by surname, then first
// name, as the lists stand ("ol" finds Ölçer, "vis" Visser, "dew" de Wit; among persons "vis" finds Vera
// Vis before Els Visser, and "viss" her), whether it shows first names first or not: the membership periods' players found only first
// names, and so did the persons to add as members, the players of the board results and the club team's
// captains.
TEST(Namen, TypingASurnameFindsThePersonInEveryListAndBoxOfPersons)
{
    Keuzeclub club;
    ClubBouwer(club.p.db, club.jaar()).samen([](ClubBouwer& c) {
        c.persoon({.nummer = 7, .voornaam = QStringLiteral("Vera"), .naam = QStringLiteral("Vis")});
        c.persoon({.nummer = 8, .voornaam = QStringLiteral("Otto"), .naam = QStringLiteral("Oldenburg")});
        // First names a search of first names would stop at.
        c.persoon({.nummer = 9, .voornaam = QStringLiteral("Olaf"), .naam = QStringLiteral("Zwart")});
        c.persoon({.nummer = 10, .voornaam = QStringLiteral("Vincent"), .naam = QStringLiteral("Aal")});
    });
    struct Gezocht {
        const char* getypt;
        const char* vindt;
    };
    const Namenlijst lijsten[] = {
        {"membership periods, the players", [](Keuzeclub& c) { return std::make_unique<TLidmaatschapForm>(c.p, c.o.d); },
         [](QDialog& d) -> QWidget* { return Als<TLidmaatschapForm>(d).spelerLijst; }},
        {"member add, the persons", [](Keuzeclub& c) { return std::make_unique<TLedenToevoegenForm>(c.p, c.o.d); },
         [](QDialog& d) -> QWidget* { return Als<TLedenToevoegenForm>(d).personenLijst; }},
        {"board results, the players", [](Keuzeclub& c) { return std::make_unique<TExtSpelersUitslagenForm>(c.p, c.o.d); },
         [](QDialog& d) -> QWidget* { return Als<TExtSpelersUitslagenForm>(d).spelers; }},
        {"club team, the captain", [](Keuzeclub& c) { return std::make_unique<TWijzigClubTeamForm>(c.p, c.o.d); },
         [](QDialog& d) -> QWidget* { return Als<TWijzigClubTeamForm>(d).aanvoerderKeuze; }},
        {"pairing, the members", [](Keuzeclub& c) { return std::make_unique<TIndelenForm>(c.p, c.o.d); },
         [](QDialog& d) -> QWidget* { return Als<TIndelenForm>(d).LedenLijst; }},
        {"round overview, the members", [](Keuzeclub& c) { return std::make_unique<TRondegegevensForm>(c.p, c.o.d); },
         [](QDialog& d) -> QWidget* { return Als<TRondegegevensForm>(d).Leden; }},
    };
    // The members, and the persons who are no members yet where a list offers those.
    const std::vector<Gezocht> leden{{"ol", "\u00d6l\u00e7er"}, {"vis", "Els Visser"}, {"dew", "de Wit"}, {"bos", "Anna Bos"}};
    const std::vector<Gezocht> personen{{"ol", "Oldenburg"}, {"vis", "Vera Vis"}};
    const std::vector<Gezocht> allen{{"ol", "\u00d6l\u00e7er"}, {"old", "Oldenburg"}, {"vis", "Vera Vis"}, {"viss", "Els Visser"}};
    for (const Namenlijst& l : lijsten) {
        SCOPED_TRACE(l.naam);
        std::unique_ptr<QDialog> d = l.maak(club);
        d->show();
        QWidget* w = l.besturing(*d);
        const std::string naam = l.naam;
        const std::vector<Gezocht>& gevallen = naam.starts_with("member add") ? personen : naam.starts_with("club team") ? allen : leden;
        for (const Gezocht& g : gevallen) {
            if (auto* box = qobject_cast<TMyComboBox*>(w))
                box->StartSearch();
            else
                static_cast<TMyListView*>(w)->StartSearch();
            QTest::keyClicks(w, QString::fromLatin1(g.getypt));
            const QString getoond = Getoond(w);
            EXPECT_TRUE(getoond.contains(QString::fromUtf8(g.vindt))) << g.getypt << " finds " << getoond.toStdString();
        }
        SluitZonderVraag(*d);
        club.o.ui.questions.clear();
    }
    EXPECT_TRUE(club.o.ui.messages.empty());
}

// ---- Every choice box of the registry's dialogs that feeds a store ---------------------------------

// A dialog the sweep opens: one of the registry's, or one a list of theirs opens to edit a row.
struct Bron {
    QString naam;
    std::function<std::unique_ptr<QDialog>(Keuzeclub&)> maak;
};

// What a choice and the store after it came to: the line the box shows, what was asked and said, and the
// tables written, as they are after the store.
struct Afloop {
    QString getoond;
    QStringList gevraagd;
    QStringList gezegd;
    std::map<QString, QStringList> inhoud;
};

// Every row of the tables `tabellen` (their names in lower case), as text and sorted: two snapshots are
// equal when the same was stored.
std::map<QString, QStringList> Inhoud(db::Database& db, const QSet<QString>& tabellen)
{
    std::map<QString, QStringList> m;
    for (const db::TableDef& t : schema::Tables()) {
        if (!tabellen.contains(t.name.toLower()))
            continue;
        QStringList rijen;
        for (const db::Row& r : db.query(QStringLiteral("SELECT * FROM %1").arg(t.name)).all()) {
            QStringList cellen;
            for (const db::FieldDef& f : t.fields)
                cellen << r.getString(f.name);
            rijen << cellen.join(QLatin1Char('|'));
        }
        rijen.sort();
        m[t.name] = rijen;
    }
    return m;
}

// The page a control stands on made the one shown, in every tab widget and stack around it.
void ToonPagina(QWidget* w)
{
    for (QWidget* kind = w, *ouder = w->parentWidget(); ouder; kind = ouder, ouder = ouder->parentWidget()) {
        if (auto* stapel = qobject_cast<QStackedWidget*>(ouder)) {
            if (auto* tabs = qobject_cast<QTabWidget*>(stapel->parentWidget()))
                tabs->setCurrentWidget(kind);
            else
                stapel->setCurrentWidget(kind);
        }
    }
    QApplication::processEvents();
}

// The choice boxes of a dialog, in the order it made them.
QList<TMyComboBox*> Boxen(QDialog& d)
{
    return d.findChildren<TMyComboBox*>();
}

// Whether the user can choose in `box` once its page is shown: shown, enabled, not typed into, with a line to
// choose besides the one it shows.
bool Kiesbaar(TMyComboBox* box)
{
    ToonPagina(box);
    return box->isVisible() && box->isEnabled() && !box->isEditable() && box->count() >= 2;
}

// The button that stores what the dialog holds: one whose texts say it saves or, the default, adds.
QPushButton* Opslagknop(QDialog& d)
{
    for (QPushButton* k : d.findChildren<QPushButton*>())
        if (const KnopBetekenis* b = BetekenisVan(*k);
            b && QString::fromLatin1(b->beeld) == QStringLiteral("save") && k->isVisible() && k->isEnabled())
            return k;
    return nullptr;
}

// The sweep over the dialogs of `bronnen`: each choice box (by its place among the dialog's boxes) of a
// dialog with a store button gets another line chosen by letters and by arrows, in a dialog of its own,
// and stored; the same line chosen by a click stored in another. What differs is wrong, as "dialog box
// way: what"; `bekeken` the boxes seen, as "dialog box".
class Veger {
public:
    explicit Veger(Keuzeclub& club) : club_(club) {}

    QStringList Fouten(const std::vector<Bron>& bronnen, QStringList& bekeken)
    {
        QStringList fout;
        for (const Bron& b : bronnen) {
            SCOPED_TRACE(b.naam.toStdString());
            std::unique_ptr<QDialog> d = Open(b);
            if (!d)
                continue;
            const QList<TMyComboBox*> boxen = Boxen(*d);
            std::vector<std::pair<int, int>> doelen; // per box: the line letters find, the line an arrow reaches
            std::vector<int> kiesbaar;
            for (int i = 0; i < boxen.size(); ++i) {
                TMyComboBox* box = boxen[i];
                if (!Kiesbaar(box) || !Opslagknop(*d))
                    continue;
                kiesbaar.push_back(i);
                const int nu = box->currentIndex();
                int letters = -1;
                for (int stap = 1; stap < box->count() && letters < 0; ++stap) {
                    const int regel = (std::max(nu, 0) + stap) % box->count();
                    if (regel != nu && !LettersVoor(*box, regel).isEmpty())
                        letters = regel;
                }
                doelen.emplace_back(letters, nu + 1 < box->count() ? nu + 1 : nu - 1);
            }
            Sluit(std::move(d));
            for (size_t k = 0; k < kiesbaar.size(); ++k) {
                const int i = kiesbaar[k];
                const auto [letters, pijl] = doelen[k];
                std::optional<QString> naam;
                std::map<int, std::optional<Afloop>> muis;
                for (const auto& [weg, regel] : {std::pair{Weg::Letters, letters}, std::pair{Weg::Pijlen, pijl}}) {
                    if (regel < 0)
                        continue;
                    QString boxnaam;
                    const std::optional<Afloop> a = Probeer(b, i, regel, weg, boxnaam);
                    if (!muis.count(regel))
                        muis[regel] = Probeer(b, i, regel, Weg::Muis, boxnaam);
                    const QString wie = b.naam + QLatin1Char(' ') + boxnaam + QLatin1Char(' ') + QString::fromLatin1(Naam(weg)) + QStringLiteral(": ");
                    naam = b.naam + QLatin1Char(' ') + boxnaam;
                    if (!a || !muis[regel]) {
                        fout << wie + QStringLiteral("line %1 not reached").arg(regel);
                        continue;
                    }
                    for (const QString& verschil : Verschillen(*a, *muis[regel]))
                        fout << wie + verschil;
                }
                if (naam)
                    bekeken << *naam;
            }
        }
        return fout;
    }

private:
    std::unique_ptr<QDialog> Open(const Bron& b) { return ToonDialoog(b.maak(club_)); }

    void Sluit(std::unique_ptr<QDialog> d)
    {
        if (d && d->isVisible())
            SluitZonderVraag(*d);
        d.reset();
        club_.o.ui.answers.clear();
        club_.o.ui.questions.clear();
        club_.o.ui.messages.clear();
    }

    // Line `regel` of box `i` of a dialog of `b` chosen the way `w` and stored; the club as it was afterwards.
    std::optional<Afloop> Probeer(const Bron& b, int i, int regel, Weg w, QString& boxnaam)
    {
        Programma& p = club_.p;
        const Selectie sel = p.sel;
        const TAlgemeen algemeen = p.AlgemeneGegevens;
        const TClubgeg clubgegevens = p.Clubgegevens;
        const FormatSettings formaat = p.Formaatinstellingen;
        std::optional<Afloop> a;
        {
            std::optional<db::Transaction> terug(std::in_place, club_.p.db);
            const db::WriteTrace spoor(club_.p.db);
            ModaleWachter wachter;
            std::unique_ptr<QDialog> d = Open(b);
            if (d) {
                TMyComboBox* box = Boxen(*d).value(i);
                boxnaam = box ? box->objectName() : QString();
                club_.o.ui.questions.clear();
                club_.o.ui.messages.clear();
                // What a store asks of itself (boards left open, a date to confirm) is answered yes.
                club_.o.ui.answers.assign(20, Answer::Yes);
                if (box && Kiesbaar(box) && Kies(box, regel, w)) {
                    QApplication::processEvents();
                    a.emplace();
                    a->getoond = box->currentText();
                    if (QPushButton* opslaan = Opslagknop(*d))
                        opslaan->click();
                    QApplication::processEvents();
                    a->gevraagd = QStringList(club_.o.ui.questions.begin(), club_.o.ui.questions.end());
                    for (const auto& [soort, tekst] : club_.o.ui.messages)
                        a->gezegd << tekst;
                    a->gezegd << wachter.gezien;
                    a->inhoud = Inhoud(club_.p.db, spoor.tables());
                }
            }
            Sluit(std::move(d));
        }
        // Every way starts from the same club: what the store wrote is undone, the settings the program holds
        // are as before (a language chosen in the general settings is the program's at once), the season read
        // again.
        p.sel = sel;
        p.AlgemeneGegevens = algemeen;
        p.Clubgegevens = clubgegevens;
        p.Formaatinstellingen = formaat;
        EXPECT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, club_.o.d));
        club_.o.ui.messages.clear();
        return a;
    }

    static QStringList Verschillen(const Afloop& a, const Afloop& muis)
    {
        QStringList v;
        if (a.getoond != muis.getoond)
            v << QStringLiteral("shows \"%1\" where a click shows \"%2\"").arg(a.getoond, muis.getoond);
        if (a.gevraagd != muis.gevraagd)
            v << QStringLiteral("asked [%1] where a click asks [%2]").arg(a.gevraagd.join(u'/'), muis.gevraagd.join(u'/'));
        if (a.gezegd != muis.gezegd)
            v << QStringLiteral("said [%1] where a click says [%2]").arg(a.gezegd.join(u'/'), muis.gezegd.join(u'/'));
        QStringList geschreven, muisGeschreven;
        for (const auto& [tabel, rijen] : a.inhoud)
            geschreven << tabel;
        for (const auto& [tabel, rijen] : muis.inhoud)
            muisGeschreven << tabel;
        if (geschreven != muisGeschreven)
            return v << QStringLiteral("wrote [%1] where a click writes [%2]").arg(geschreven.join(u' '), muisGeschreven.join(u' '));
        for (const auto& [tabel, rijen] : muis.inhoud)
            if (const auto t = a.inhoud.find(tabel); t->second != rijen) {
                QStringList anders, alleenMuis;
                for (const QString& r : t->second)
                    if (!rijen.contains(r))
                        anders << r;
                for (const QString& r : rijen)
                    if (!t->second.contains(r))
                        alleenMuis << r;
                v << QStringLiteral("stored in %1 [%2] where a click stores [%3]").arg(tabel, anders.join(u'/'), alleenMuis.join(u'/'));
            }
        return v;
    }

    Keuzeclub& club_;
};

// The statement of the bank day book the club holds after it: one line, a debtor's payment of "de Boer".
void BankafschriftVanDeBoer(Keuzeclub& club)
{
    std::unique_ptr<TBoekstukForm> t = NieuwAfschrift(club);
    ASSERT_TRUE(Kies(t->boekingKeuze, 1, Weg::Muis));
    ASSERT_TRUE(Kies(t->regelRekeningKeuze, t->regelRekeningKeuze->findData(101), Weg::Muis));
    t->voegToeOfAnnuleerKnop->click();
    ASSERT_EQ(Opgeslagen(club, *t).size(), 2u);
    t->done(QDialog::Accepted);
    club.o.ui.messages.clear();
}

// The registry's dialogs, and the document dialog the day books' lists open on a statement of the bank.
std::vector<Bron> Bronnen(const DialoogRegister& dialogen, StapLijst& stappen)
{
    std::vector<Bron> b;
    for (const QString& klasse : dialogen.Klassen())
        b.push_back({klasse, [&dialogen, &stappen, klasse](Keuzeclub& c) {
                         stappen = {{1, 2, 3}, 0};
                         return dialogen.Fabriek(klasse)(DialoogContext{c.p, c.o.d, nullptr, 1, &stappen, nullptr});
                     }});
    b.push_back({QStringLiteral("TBoekstukForm"), [](Keuzeclub& c) -> std::unique_ptr<QDialog> {
                     return std::make_unique<TBoekstukForm>(
                         c.p, c.o.d, financien::BoekstukSessie::Bestaand(financien::FinancieOmgevingVan(c.p), Bankboek, 1));
                 }});
    return b;
}

// A dialog planted with a choice box it follows by the clicks in its list alone: what it stores is the line
// last clicked, whatever the box shows.
class GeplanteKeuzeDialoog : public QDialog {
public:
    explicit GeplanteKeuzeDialoog(Programma& p) : p_(p)
    {
        auto* box = new TMyComboBox(this);
        box->setObjectName(QStringLiteral("MyComboBox1"));
        box->addItems({QStringLiteral("Bakker"), QStringLiteral("Bos"), QStringLiteral("de Wit")});
        auto* opslaan = new QPushButton(QStringLiteral("Opslaan"), this);
        opslaan->setObjectName(QStringLiteral("BitBtn1"));
        auto* v = new QVBoxLayout(this);
        v->addWidget(box);
        v->addWidget(opslaan);
        connect(box->view(), &QAbstractItemView::pressed, this, [this, box](const QModelIndex& i) { naam_ = box->itemText(i.row()); });
        connect(opslaan, &QPushButton::clicked, this, [this] {
            p_.db.exec(QStringLiteral("UPDATE Clubgeg SET Clubnaam = :naam"), {{QStringLiteral("naam"), naam_}});
        });
    }

private:
    Programma& p_;
    QString naam_;
};

// Every choice box of a registry dialog that has a store button, found without a list, stores the line it
// shows whether it was chosen by letters, by arrows or by a click; among them the bank statement's kind of
// booking and debtor and the board results' round. A dialog planted with a box it follows by clicks alone is
// named for both other ways.
TEST(Keuzeboxen, EveryChoiceBoxThatFeedsAStoreStoresTheLineItShowsHoweverItWasChosen)
{
    Keuzeclub club;
    BankafschriftVanDeBoer(club);
    const DialoogRegister dialogen = ProgrammaDialogen();
    StapLijst stappen;
    QStringList bekeken;
    Veger veger(club);
    const QStringList fout = veger.Fouten(Bronnen(dialogen, stappen), bekeken);
    EXPECT_EQ(fout.join(QLatin1Char('\n')).toStdString(), "");
    // The bank statement's debtor, kind of booking and side, the board results' round, the results entry's round
    // and the club team's captain.
    for (const char* box : {"TBoekstukForm MyComboBox3", "TBoekstukForm MyComboBox4", "TBoekstukForm MyComboBox2",
                            "TExtSpelersUitslagenForm MyComboBox2", "TUitslagenForm MyComboBox2", "TWijzigClubTeamForm MyComboBox1"})
        EXPECT_TRUE(bekeken.contains(QLatin1String(box))) << box << " among: " << bekeken.join(QStringLiteral(", ")).toStdString();

    QStringList geplantBekeken;
    const QStringList geplant = veger.Fouten(
        {{QStringLiteral("TGeplantForm"), [](Keuzeclub& c) { return std::make_unique<GeplanteKeuzeDialoog>(c.p); }}}, geplantBekeken);
    EXPECT_EQ(geplantBekeken, QStringList{QStringLiteral("TGeplantForm MyComboBox1")});
    ASSERT_EQ(geplant.size(), 2) << geplant.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(geplant[0].startsWith(QStringLiteral("TGeplantForm MyComboBox1 typed letters: stored in Clubgeg"))) << geplant[0].toStdString();
    EXPECT_TRUE(geplant[1].startsWith(QStringLiteral("TGeplantForm MyComboBox1 arrow keys: stored in Clubgeg"))) << geplant[1].toStdString();
}

} // namespace
} // namespace club::test::keuzeboxen
