// The rule for dialogs over the program's sources: no file under a ui/ folder does database work of
// its own. A small tree outside src/ shows that each kind of breach is found where it was planted,
// and that what a dialog may do, and a core file's own SQL, are not.
#include "dialogrule.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <tuple>

namespace club::test::test_dialogrule {
namespace {

std::string Lijst(const std::vector<DialoogOvertreding>& v)
{
    std::string s;
    for (const DialoogOvertreding& o : v)
        s += QStringLiteral("%1:%2: %3: %4\n").arg(o.bestand).arg(o.regel).arg(o.soort, o.tekst).toStdString();
    return s;
}

TEST(DialogRule, NoDialogDoesDatabaseWorkOfItsOwn)
{
    const std::vector<DialoogOvertreding> v = DialoogRegelOvertredingen(QStringLiteral(TM_SOURCE_DIR "/src"));
    EXPECT_TRUE(v.empty()) << Lijst(v);
}

TEST(DialogRule, EveryPlantedBreachIsFound)
{
    const std::vector<DialoogOvertreding> v = DialoogRegelOvertredingen(QStringLiteral(TM_SOURCE_DIR "/tests/tools/dialogrule"));
    std::set<std::tuple<std::string, int, std::string>> gevonden;
    for (const DialoogOvertreding& o : v)
        gevonden.insert({o.bestand.toStdString(), o.regel, o.soort.toStdString()});
    const std::string g = "src/kit/ui/geplant.cpp";
    const std::string h = "src/program/window/venster.cpp";
    const std::string i = "src/kit/ui/geplant.inc";
    const std::set<std::tuple<std::string, int, std::string>> verwacht = {
        {g, 2, "include"},
        {g, 6, "db call"}, {g, 6, "sql"},
        {g, 8, "db::"}, {g, 8, "db handed on"},
        {i, 5, "db handed on"}, {i, 11, "db handed on"},
        {g, 10, "db call"}, {g, 10, "sql"},
        {g, 11, "catch"},
        {g, 14, "sql"},
        {g, 15, "sql"},
        {g, 17, "db handed on"}, {g, 18, "db handed on"}, {g, 19, "db handed on"},
        {g, 20, "db call"},
        {h, 5, "db handed on"},
    };
    EXPECT_EQ(gevonden, verwacht) << Lijst(v);
}

TEST(DialogRule, OneFileAtATime)
{
    // The same check on a text: a breach in a comment or a text is none, one in the code is. Any database
    // handle handed on is one (the core takes the subsystem's context); a name that only begins with db is not.
    const struct {
        const char* regel;
        const char* soort; // "": no breach
    } gevallen[] = {
        {"// p.db.query(\"Select a From b\")", ""},
        {"int n = p.db.scalar(q);", "db call"},
        {"int n = x.db().scalar(q);", "db call"},
        {"const auto r = LeesLeden(p_.db, jaar);", "db handed on"},
        {"for (const int jaar : Seizoenen(kern.db))", "db handed on"},
        {"auto items = BoekingsItems(programma_->db, programma_->sel.HuidigJaar);", "db handed on"},
        {"Vul(bron -> db, jaar);", "db handed on"},
        {"Sessie s(o.db());", "db handed on"},
        {"auto& d = kern.db_;", "db handed on"},
        {"const auto handvat = &Programma::db;", "db handed on"},
        {"Vul(std::invoke(&Omgeving :: db, kern));", "db handed on"},
        {"catch (const club::db::DbError& e) {}", "catch"},
        {"const auto r = LeesLeden(LedenVan(p_), jaar);", ""},
        {"for (const int jaar : Seizoenen(Omgeving::Van(p_)))", ""},
        {"auto items = BoekingsItems(*programma_);", ""},
        {"Toon(instellingen.dbNaam, meting->db_waarde, p_.DatabaseSlot != nullptr);", ""},
        {"if (suffix == QStringLiteral(\"db\")) Toon(QStringLiteral(\"kern.db, x.db()\"));", ""},
        // A recalculation mark is the store's to write; reading it, or another field of that name, is no breach.
        {"p_.competities.Gegevens[groep].Sorteren = true;", "mark"},
        {"jaar->BondsspelersSorteren = true;", "mark"},
        {"c . BondsteamsSorteren= true;", "mark"},
        {"if (c.Sorteren == true) Herbereken();", ""},
        {"c.TeamSpelersSorteren = teams;", ""},
    };
    for (const auto& g : gevallen) {
        const auto v = OvertredingenIn(QStringLiteral("x/ui/a.cpp"), QString::fromUtf8(g.regel) + QLatin1Char('\n'));
        if (*g.soort == 0) {
            EXPECT_TRUE(v.empty()) << g.regel << "\n" << Lijst(v);
            continue;
        }
        ASSERT_EQ(v.size(), 1u) << g.regel << "\n" << Lijst(v);
        EXPECT_EQ(v[0].soort, QString::fromUtf8(g.soort)) << g.regel;
        EXPECT_EQ(v[0].regel, 1) << g.regel;
    }
}

} // namespace
} // namespace club::test::test_dialogrule
