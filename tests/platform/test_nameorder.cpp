// The order of names: as a Dutch or English reader looks them up, the same in memory and in the queries.
#include "testsupport.h"

#include "platform/db/database.h"
#include "platform/nameorder.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace club;

namespace {

// Names in the order a reader expects them: capitals and accents do not move a name, a ligature reads
// as its letters, blanks and punctuation are no letters, and a name that begins another comes first.
// Names on one line differ only in accents or capitals: they stand together, and the sort's next key
// decides between them. Names of the same letters on lines of their own differ in their blanks or marks.
const std::vector<QStringList> VerwachteVolgorde = {
    {QStringLiteral("1e bord")},
    {QStringLiteral("Aalders")},
    {QStringLiteral("Ærø")},
    {QStringLiteral("Ågren")},
    {QStringLiteral("Bakker")},
    {QStringLiteral("Bos")},
    {QStringLiteral("De Boer"), QStringLiteral("de Boer")},
    {QStringLiteral("Dekker")},
    {QStringLiteral("de Wit")},
    {QStringLiteral("deWit"), QStringLiteral("Dewit")},
    {QStringLiteral("Dijk")},
    {QStringLiteral("Đorđević")},
    {QStringLiteral("Élise")},
    {QStringLiteral("Emma")},
    {QStringLiteral("Eva")},
    {QStringLiteral("IJzerman")},
    {QStringLiteral("Ivanov")},
    {QStringLiteral("Jan")},
    {QStringLiteral("Jansen"), QStringLiteral("jansen")},
    {QStringLiteral("Łukasz")},
    {QStringLiteral("Mulder")},
    {QStringLiteral("Muller"), QStringLiteral("Müller")},
    {QStringLiteral("Ölçer")},
    {QStringLiteral("Oldenburg")},
    {QStringLiteral("Olsen")},
    {QStringLiteral("O'Neill")},
    {QStringLiteral("O’Neill")},
    {QStringLiteral("Øster")},
    {QStringLiteral("Straat")},
    {QStringLiteral("Strasse"), QStringLiteral("Straße")},
    {QStringLiteral("Strassen")},
    {QStringLiteral("'t Hart")},
    {QStringLiteral("van Dam")},
    {QStringLiteral("Vries")},
    {QStringLiteral("Zwart")},
};

// The names with the number of their line, shuffled.
std::vector<std::pair<QString, int>> geschud()
{
    std::vector<std::pair<QString, int>> namen;
    for (int i = 0; i < int(VerwachteVolgorde.size()); ++i)
        for (const QString& n : VerwachteVolgorde[size_t(i)])
            namen.emplace_back(n, i);
    std::mt19937 rng(7);
    std::shuffle(namen.begin(), namen.end(), rng);
    return namen;
}

// The line numbers of names in the order given.
std::vector<int> regels(const QStringList& namen)
{
    std::vector<int> uit;
    for (const QString& n : namen)
        for (int i = 0; i < int(VerwachteVolgorde.size()); ++i)
            if (VerwachteVolgorde[size_t(i)].contains(n))
                uit.push_back(i);
    return uit;
}

std::vector<int> opVolgorde()
{
    std::vector<int> uit;
    for (int i = 0; i < int(VerwachteVolgorde.size()); ++i)
        uit.insert(uit.end(), VerwachteVolgorde[size_t(i)].size(), i);
    return uit;
}

} // namespace

TEST(NameOrder, NamesSortAsAReaderLooksThemUp)
{
    QStringList namen;
    for (const auto& [naam, regel] : geschud())
        namen << naam;
    std::stable_sort(namen.begin(), namen.end(), NameBefore);
    EXPECT_EQ(regels(namen), opVolgorde()) << namen.join(QLatin1Char('|')).toStdString();

    // The byte order these lists had put every accented capital after the Z.
    EXPECT_LT(CompareNames(u"Ölçer", u"Vries"), 0);
    EXPECT_LT(CompareNames(u"Élise", u"Emma"), 0);
    EXPECT_LT(CompareNames(u"Oldenburg", u"Ølsen"), 0);
    // A blank counted before the letters had put "de Wit" before "Dekker".
    EXPECT_GT(CompareNames(u"de Wit", u"Dekker"), 0);
    EXPECT_GT(CompareNames(u"van den Berg", u"Vandam"), 0);
}

TEST(NameOrder, EqualExactlyWhenLettersAndMarksAreAndTheSameForUtf8)
{
    const auto namen = geschud();
    for (const auto& [a, ra] : namen) {
        for (const auto& [b, rb] : namen) {
            const int c = CompareNames(a, b);
            EXPECT_EQ(c == 0, ra == rb) << a.toStdString() << " / " << b.toStdString();
            EXPECT_EQ(c < 0, CompareNames(b, a) > 0) << a.toStdString() << " / " << b.toStdString();
            // The folds stand in the names' order, so that typing finds a name where the list has it.
            const QString fa = NameFold(a), fb = NameFold(b);
            if (c == 0 || fa != fb)
                EXPECT_EQ((c > 0) - (c < 0), (fa > fb) - (fa < fb)) << a.toStdString() << " / " << b.toStdString();
            const QByteArray a8 = a.toUtf8(), b8 = b.toUtf8();
            const int c8 = CompareNamesUtf8({a8.constData(), size_t(a8.size())}, {b8.constData(), size_t(b8.size())});
            EXPECT_EQ((c > 0) - (c < 0), (c8 > 0) - (c8 < 0)) << a.toStdString() << " / " << b.toStdString();
        }
    }
    // A name stored with its accents apart (decomposed) stands where the composed one does.
    EXPECT_EQ(CompareNames(QStringLiteral("O\u0308lc\u0327er"), u"Ölçer"), 0);
    // Bytes that are no UTF-8 compare without reading past the text.
    EXPECT_NE(CompareNamesUtf8("Ab\xC3", "Ab"), 0);
    EXPECT_NE(CompareNamesUtf8("\xE2\x82", "\xF0"), 0);
}

TEST(NameOrder, TheFoldIsWhatASearchTypes)
{
    EXPECT_EQ(NameFold(u"Ölçer"), QStringLiteral("OLCER"));
    EXPECT_EQ(NameFold(u"Straße"), QStringLiteral("STRASSE"));
    EXPECT_EQ(NameFold(u"'t Hart"), QStringLiteral("THART"));
    EXPECT_EQ(NameFold(u"de Wit"), QStringLiteral("DEWIT"));
    EXPECT_EQ(NameFold(u"Łukasz Øster"), QStringLiteral("LUKASZOSTER"));
}

// The queries order by the collation and their next key, as the lists that sort in memory do.
TEST(NameOrder, TheDatabaseOrdersNamesAsTheLists)
{
    test::TempDb t;
    db::TableDef def;
    def.name = QStringLiteral("Spelers");
    def.fields = {{QStringLiteral("Spelernummer"), db::FieldType::Long}, db::FieldDef::text(QStringLiteral("Naam"), 30)};
    t.db.createTable(def);
    int nummer = 0;
    QStringList inGeheugen;
    for (const auto& [naam, regel] : geschud()) {
        t.db.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), ++nummer}, {QStringLiteral("Naam"), naam}});
        inGeheugen << naam;
    }
    std::stable_sort(inGeheugen.begin(), inGeheugen.end(), NameBefore);

    QStringList gelezen;
    const QString sql = QStringLiteral("Select Naam From Spelers Order by ") + db::byName(QStringLiteral("Naam"))
        + QStringLiteral(", Spelernummer");
    for (const db::Row& r : t.db.query(sql).all())
        gelezen << r.getString(u"Naam");
    EXPECT_EQ(gelezen, inGeheugen);
}
