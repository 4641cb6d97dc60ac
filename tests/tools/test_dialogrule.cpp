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
    const std::set<std::tuple<std::string, int, std::string>> verwacht = {
        {g, 2, "include"},
        {g, 6, "db call"}, {g, 6, "sql"},
        {g, 8, "db::"}, {g, 8, "db handed on"},
        {g, 10, "db call"}, {g, 10, "sql"},
        {g, 11, "catch"},
        {g, 14, "sql"},
        {g, 15, "sql"},
    };
    EXPECT_EQ(gevonden, verwacht) << Lijst(v);
}

TEST(DialogRule, OneFileAtATime)
{
    // The same check on a text: a breach in a comment is none, one in the code is.
    EXPECT_TRUE(OvertredingenIn(QStringLiteral("x/ui/a.cpp"), QStringLiteral("// p.db.query(\"Select a From b\")\n")).empty());
    const auto v = OvertredingenIn(QStringLiteral("x/ui/a.cpp"), QStringLiteral("int n = p.db.scalar(q);\n"));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].soort, QStringLiteral("db call"));
    EXPECT_EQ(v[0].regel, 1);
    // The database handed to a core is one too: the core takes the subsystem's context.
    const auto h = OvertredingenIn(QStringLiteral("x/ui/a.cpp"), QStringLiteral("const auto r = LeesLeden(p_.db, jaar);\n"));
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].soort, QStringLiteral("db handed on"));
    EXPECT_TRUE(OvertredingenIn(QStringLiteral("x/ui/a.cpp"), QStringLiteral("const auto r = LeesLeden(LedenVan(p_), jaar);\n")).empty());
}

} // namespace
} // namespace club::test::test_dialogrule
