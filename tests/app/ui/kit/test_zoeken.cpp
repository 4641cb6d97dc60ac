// The rules of the own controls without widgets: typing to search, sort keys, drop-down width.
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/zoeken.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <random>
#include <gtest/gtest.h>

using namespace club;

namespace {

// One key and what the control shows after it.
struct Stap {
    QChar teken;
    int geselecteerd;   // the selected entry afterwards (-1: none)
    const char* getypt; // SearchString afterwards
    quint64 tijd = 0;   // the key's time stamp in milliseconds
};

// The keyboard interval the cases below pause against.
constexpr int Interval = 400;

struct Verloop {
    const char* naam;
    QStringList items;
    ZoekSoort soort;
    int startPos;
    int beginSelectie;
    std::vector<Stap> stappen;
};

// Every case is played by a control that reads its entries at each key and by one that keeps them between
// keys (ZoekGeheugen): both find the same.
void speel(const Verloop& v)
{
    for (const bool onthoudt : {false, true}) {
        ZoekStand stand;
        ZoekGeheugen geheugen;
        stand.StartPos = v.startPos;
        int selectie = v.beginSelectie;
        int stapNr = 0;
        for (const Stap& s : v.stappen) {
            NaPauze(stand, s.teken, s.tijd, Interval);
            const ZoekUitkomst uit = VerwerkZoekToets(stand, s.teken, int(v.items.size()), selectie, v.soort,
                                                      [&](int i) { return v.items[i]; }, onthoudt ? &geheugen : nullptr);
            if (uit.selecteer >= 0)
                selectie = uit.selecteer;
            const char* hoe = onthoudt ? " (kept)" : "";
            EXPECT_EQ(selectie, s.geselecteerd) << v.naam << hoe << ", key " << stapNr;
            EXPECT_EQ(stand.SearchString, QString::fromLatin1(s.getypt)) << v.naam << hoe << ", key " << stapNr;
            ++stapNr;
        }
    }
}

const QChar BS(8);

} // namespace

TEST(KitIncrementalSearch, KeysAsTheUserTypesThem)
{
    const QStringList bbb{"Bakker", "Berg", "Bos"};
    const QStringList reeks{"Berg", "Bos", "Bakker", "Baan", "Aap"};
    const Verloop verlopen[] = {
        {"letters narrow the match, '-' finds nothing before, Backspace widens", bbb, {}, 0, -1,
         {{'b', 0, "B"}, {'o', 2, "BO"}, {'-', 2, "BO"}, {BS, 0, "B"}}},
        {"a letter without a match stays typed; Backspace takes it back", {"Aap", "Bakker", "Berg"}, {}, 0, -1,
         {{'b', 1, "B"}, {'e', 2, "BE"}, {'x', 2, "BEX"}, {BS, 2, "BE"}, {BS, 1, "B"}}},
        {"Backspace with nothing typed selects the first entry", bbb, {}, 0, 2, {{BS, 0, ""}}},
        {"'+' with nothing typed changes nothing", bbb, {}, 0, 1, {{'+', 1, ""}, {'-', 1, ""}}},
        {"'+' and '=' step forward and stop at the last match", reeks, {}, 0, -1,
         {{'b', 0, "B"}, {'+', 1, "B"}, {'=', 2, "B"}, {'+', 3, "B"}, {'+', 3, "B"}}},
        {"'-' and '_' step backward and stop at the first entry", reeks, {}, 0, 3,
         {{'b', 0, "B"}, {'+', 1, "B"}, {'+', 2, "B"}, {'+', 3, "B"}, {'-', 2, "B"}, {'_', 1, "B"}, {'-', 0, "B"}, {'-', 0, "B"}}},
        {"a blank or a comma is passed over and an accented letter is typed as its letter, to the last character",
         {"De Toren 1", "De Toren 2", "\u00c9tienne", "Bos, Piet", "Bos, Rob"}, {}, 0, -1,
         {{'d', 0, "D"}, {'e', 0, "DE"}, {' ', 0, "DE"}, {'t', 0, "DET"}, {'o', 0, "DETO"}, {'r', 0, "DETOR"}, {'e', 0, "DETORE"},
          {'n', 0, "DETOREN"}, {' ', 0, "DETOREN"}, {'2', 1, "DETOREN2"}, {QChar(3), 1, ""}, {QChar(0xE9), 2, "E"},
          {QChar(3), 2, ""}, {'b', 3, "B"}, {'o', 3, "BO"}, {'s', 3, "BOS"}, {',', 3, "BOS"}, {' ', 3, "BOS"}, {'r', 4, "BOSR"}}},
        {"lower case is typed as capitals", {"alpha", "Beta"}, {}, 0, -1, {{'B', 1, "B"}, {BS, 0, ""}, {'a', 0, "A"}}},
        {"digits are searched", {"10 Jan", "21 Piet", "22 Kees"}, {}, 0, -1, {{'2', 1, "2"}, {'2', 2, "22"}}},
        {"Ctrl+A without multiple selection clears", bbb, {true, false}, 0, -1, {{'b', 0, "B"}, {QChar(1), 0, ""}}},
        {"Ctrl+A with multiple selection keeps the typed text", bbb, {true, true}, 0, -1, {{'b', 0, "B"}, {QChar(1), 0, "B"}}},
        {"no entries: a combo box clears the typed text", {}, {}, 0, -1, {{'b', -1, ""}}},
    };
    for (const Verloop& v : verlopen)
        speel(v);
}

// A letter typed after a pause longer than the keyboard interval starts a new search (the member list
// kept "VAN" and found nothing for "SM" typed seconds later); other keys keep what was typed.
TEST(KitIncrementalSearch, ALetterAfterAPauseStartsAfresh)
{
    const QStringList namen{"Bakker", "Berg", "Bos", "Dam", "Smit"};
    const Verloop verlopen[] = {
        {"a pause, then a new search", namen, {}, 0, -1,
         {{'b', 0, "B", 1000}, {'o', 2, "BO", 1100}, {'s', 4, "S", 1100 + Interval + 1}, {'m', 4, "SM", 1600}}},
        {"a pause as long as the interval is none", namen, {}, 0, -1, {{'b', 0, "B", 1000}, {'o', 2, "BO", 1000 + Interval}}},
        {"a new search after a pause also in a list view", namen, {true, false}, 0, -1,
         {{'d', 3, "D", 1000}, {'b', 0, "B", 9000}}},
        {"'+', '-' and Backspace after a pause keep the text typed", namen, {}, 0, -1,
         {{'b', 0, "B", 1000}, {'+', 1, "B", 3000}, {'-', 0, "B", 5000}, {'o', 2, "BO", 5100}, {BS, 0, "B", 8000}}},
        {"a key stamped before the one before it is no pause", namen, {}, 0, -1, {{'b', 0, "B", 5000}, {'o', 2, "BO", 0}}},
    };
    for (const Verloop& v : verlopen)
        speel(v);
}

TEST(KitIncrementalSearch, StepsWithoutASelectionStartAtTheFirstEntry)
{
    const QStringList items{"Bos", "Berg"};
    auto tekst = [&](int i) { return items[i]; };
    ZoekStand stand{QStringLiteral("B"), 1};
    EXPECT_EQ(VerwerkZoekToets(stand, QLatin1Char('+'), 2, -1, {}, tekst).selecteer, 0);
    EXPECT_EQ(VerwerkZoekToets(stand, QLatin1Char('+'), 2, 0, {}, tekst).selecteer, 1);
    EXPECT_EQ(VerwerkZoekToets(stand, QLatin1Char('-'), 2, -1, {}, tekst).selecteer, 0);
}

TEST(KitIncrementalSearch, EmptyControlsKeepOrClearTheTypedText)
{
    // A list view without rows ignores every key; a list box with multiple selection keeps the text on Ctrl+A.
    ZoekStand stand{QStringLiteral("AB"), 1};
    auto geen = [](int) { return QString(); };
    VerwerkZoekToets(stand, QLatin1Char('c'), 0, -1, ZoekSoort{true, false}, geen);
    EXPECT_EQ(stand.SearchString, QStringLiteral("AB"));
    VerwerkZoekToets(stand, QChar(1), 0, -1, ZoekSoort{false, true}, geen);
    EXPECT_EQ(stand.SearchString, QStringLiteral("AB"));
    const ZoekUitkomst uit = VerwerkZoekToets(stand, QChar(1), 0, -1, ZoekSoort{false, false}, geen);
    EXPECT_EQ(stand.SearchString, QString());
    EXPECT_FALSE(uit.allesSelecteren);
}

TEST(KitIncrementalSearch, StartPositionSkipsANumberAndResetsOnAShortEntry)
{
    // In a list view the blank after the number is stripped, so position 4 matches the names.
    const QStringList nummers{"001 Jansen", "002 Bos", "003 Bakker"};
    speel({"list view from position 4", nummers, {true, false}, 4, -1, {{'b', 1, "B"}, {'a', 2, "BA"}}});
    // A combo box keeps blanks: position 5 is where the names begin.
    speel({"combo box from position 5", nummers, {}, 5, -1, {{'j', 0, "J"}, {'+', 0, "J"}}});

    // An entry shorter than the start position resets it to 1 for good, also for later entries.
    ZoekStand stand;
    stand.StartPos = 5;
    const QStringList kort{"12", "003 Bakker", "Bakker"};
    const ZoekUitkomst uit = VerwerkZoekToets(stand, QLatin1Char('b'), 3, -1, {}, [&](int i) { return kort[i]; });
    EXPECT_EQ(stand.StartPos, 1);
    EXPECT_EQ(uit.selecteer, 2);

    // The search text is at most 255 characters long.
    ZoekStand lang;
    EXPECT_EQ(ZoekTekst(lang, QString(300, QLatin1Char('x')), false).size(), 255);
    EXPECT_EQ(ZoekTekst(lang, QStringLiteral("  Bos  "), true), QStringLiteral("Bos"));
}

// What a control keeps between keys changes nothing it finds: random lists of short names over a few
// letters (many share their beginnings; some are shorter than the start position, which then becomes 1),
// random keys (letters, digits, steps, Backspace, a blank, Ctrl+A), and entries changed and told between keys,
// played by a control that reads its entries at each key and by one that keeps them: the same entry chosen
// and the same state after every key.
TEST(KitIncrementalSearch, WhatIsKeptBetweenKeysFindsWhatReadingAgainFinds)
{
    std::mt19937 toeval(20261217);
    const auto kies = [&](int n) { return int(toeval() % unsigned(n)); };
    const QString letters = QStringLiteral("ABDE ab\u00d6-");
    const auto naam = [&] {
        QString s;
        for (int k = kies(7); k > 0; --k)
            s += letters[kies(int(letters.size()))];
        return s;
    };
    const QString toetsen = QStringLiteral("abdeo1+-=_ \b\x01");
    for (int ronde = 0; ronde < 300; ++ronde) {
        QStringList items;
        for (int k = kies(12); k > 0; --k)
            items << naam();
        const ZoekSoort soort{kies(2) == 0, kies(2) == 0};
        ZoekStand zonder, met;
        zonder.StartPos = met.StartPos = kies(5);
        ZoekGeheugen geheugen;
        int selectieZonder = kies(int(items.size()) + 1) - 1, selectieMet = selectieZonder;
        for (int stap = 0; stap < 40; ++stap) {
            if (!items.isEmpty() && kies(8) == 0) {
                items[kies(int(items.size()))] = naam();
                geheugen.Vergeet();
            }
            const QChar c = toetsen[kies(int(toetsen.size()))];
            const ZoekUitkomst a = VerwerkZoekToets(zonder, c, int(items.size()), selectieZonder, soort, [&](int i) { return items[i]; });
            const ZoekUitkomst b = VerwerkZoekToets(met, c, int(items.size()), selectieMet, soort, [&](int i) { return items[i]; }, &geheugen);
            ASSERT_EQ(a.selecteer, b.selecteer) << "round " << ronde << ", key " << stap << " '" << QString(c).toStdString() << "' in "
                                                << items.join(u'|').toStdString();
            ASSERT_EQ(a.allesSelecteren, b.allesSelecteren);
            ASSERT_EQ(zonder.SearchString, met.SearchString);
            ASSERT_EQ(zonder.StartPos, met.StartPos);
            if (a.selecteer >= 0)
                selectieZonder = selectieMet = a.selecteer;
        }
    }
}

// A control that keeps its entries reads each entry's text once, and only as far as the first letters typed ask:
// typing on, Backspace and stepping read none again, a letter met before reads nothing, one further on reads on to
// it, until the control tells that its entries changed.
TEST(KitIncrementalSearch, AKeptEntryIsReadOnce)
{
    QStringList items;
    for (int i = 0; i < 1000; ++i)
        items << QStringLiteral("%1 Speler").arg(QChar(u'A' + i % 26)) + QString::number(i);
    items.sort();
    int gelezen = 0;
    const auto tekst = [&](int i) {
        ++gelezen;
        return items[i];
    };
    ZoekStand stand;
    ZoekGeheugen geheugen;
    int selectie = -1;
    const auto typ = [&](const QString& getypt) {
        for (const QChar c : getypt)
            if (const int s = VerwerkZoekToets(stand, c, int(items.size()), selectie, {true, false}, tekst, &geheugen).selecteer; s >= 0)
                selectie = s;
        return items.value(selectie);
    };
    const auto tot = [&](const char* begin) {
        return int(std::find_if(items.cbegin(), items.cend(), [&](const QString& s) { return s.startsWith(QLatin1String(begin)); })
                   - items.cbegin()) + 1;
    };
    EXPECT_EQ(typ(QStringLiteral("v")), QStringLiteral("V Speler125"));
    EXPECT_EQ(gelezen, tot("V")) << "each entry up to the first V once";
    EXPECT_EQ(typ(QStringLiteral("speler2")), QStringLiteral("V Speler203"));
    EXPECT_EQ(typ(QStringLiteral("+\b\b")), QStringLiteral("V Speler125"));
    const int naV = gelezen;
    EXPECT_LT(naV, tot("W")) << "typed on and stepped among the V's, no further";
    EXPECT_EQ(typ(QStringLiteral("\u001bm")), QStringLiteral("M Speler116"));
    EXPECT_EQ(gelezen, naV) << "none again";
    EXPECT_EQ(typ(QStringLiteral("\u001bx")), QStringLiteral("X Speler101"));
    EXPECT_EQ(gelezen, tot("X")) << "on to the first X";
    EXPECT_EQ(typ(QStringLiteral("\u001b7")), QStringLiteral("X Speler101")) << "nothing begins with it: the entry stays";
    EXPECT_EQ(gelezen, 1000) << "a beginning no entry has reads them all";
    items[0] = QStringLiteral("M Eerste");
    geheugen.Vergeet();
    stand.SearchString.clear();
    EXPECT_EQ(typ(QStringLiteral("m")), QStringLiteral("M Eerste"));
    EXPECT_EQ(gelezen, 1001);
}

TEST(KitColumnSort, KeysOfNumbersDatesAndTexts)
{
    const FormatSettings fs; // "." decimals, "dd-mm-yyyy"
    EXPECT_EQ(SorteerSleutel(QStringLiteral("2"), fs), QStringLiteral("+++++++++2"));
    EXPECT_EQ(SorteerSleutel(QStringLiteral("  10 "), fs), QStringLiteral("++++++++10"));
    EXPECT_EQ(SorteerSleutel(QStringLiteral("12345678901"), fs), QStringLiteral("12345678901"));
    EXPECT_EQ(SorteerSleutel(QStringLiteral(""), fs), QStringLiteral(" "));
    EXPECT_EQ(SorteerSleutel(QStringLiteral("   "), fs), QStringLiteral(" "));
    EXPECT_EQ(SorteerSleutel(QStringLiteral("01-01-0001"), fs), QStringLiteral("*********1"));
    EXPECT_EQ(SorteerSleutel(QStringLiteral("01-02-0001"), fs), QStringLiteral("********32"));
    const qint64 dag = QDate(2019, 12, 31).toJulianDay() - QDate(1, 1, 1).toJulianDay() + 1;
    EXPECT_EQ(SorteerSleutel(QStringLiteral("31-12-2019"), fs), QString::number(dag).rightJustified(10, QLatin1Char('*')));
    EXPECT_EQ(SorteerSleutel(QStringLiteral("10a"), fs), QStringLiteral("10a"));
    EXPECT_EQ(SorteerSleutel(QStringLiteral("1-1-2020"), fs), QStringLiteral("1-1-2020")) << "a date must have 10 characters";
    EXPECT_EQ(SorteerSleutel(QStringLiteral("31-02-2020"), fs), QStringLiteral("31-02-2020")) << "no such day";
    EXPECT_TRUE(SorteerSleutel(QStringLiteral("-3"), fs).startsWith(QLatin1Char(' ')));
    // A decimal comma is a number only where the format says so.
    FormatSettings komma;
    komma.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(SorteerSleutel(QStringLiteral("2,5"), komma), QStringLiteral("+++++++2,5"));
    EXPECT_EQ(SorteerSleutel(QStringLiteral("2,5"), fs), QStringLiteral("2,5"));
}

TEST(KitColumnSort, NegativesBeforeDatesBeforeNumbersBeforeTexts)
{
    const FormatSettings fs;
    const QStringList verwacht{"",   "-1E10", "-100", "-10",  "-2.5",  "-0.5", "15-06-2019", "31-12-2019", "01-01-2020",
                               "0",  "2",     "9",    "10",   "9999", "10a",  "abc",        "Bos",        "zeta"};
    QStringList cellen = verwacht;
    std::reverse(cellen.begin(), cellen.end());
    std::rotate(cellen.begin(), cellen.begin() + 7, cellen.end());
    std::stable_sort(cellen.begin(), cellen.end(), [&](const QString& a, const QString& b) {
        return VergelijkSleutels(SorteerSleutel(a, fs), SorteerSleutel(b, fs)) < 0;
    });
    EXPECT_EQ(cellen, verwacht);

    // Letters compare without regard to case, a to z only.
    EXPECT_EQ(VergelijkSleutels(QStringLiteral("bos"), QStringLiteral("BOS")), 0);
    EXPECT_LT(VergelijkSleutels(QStringLiteral("Bo"), QStringLiteral("bos")), 0);
    EXPECT_GT(VergelijkSleutels(QStringLiteral("b"), QStringLiteral("A")), 0);

    // Accents and blanks do not move a name either: the lists' order of names, and typing finds it there.
    QStringList namen{"Vries", "\u00d6l\u00e7er", "de Wit", "olsen", "Dekker", "Oldenburg"};
    std::stable_sort(namen.begin(), namen.end(), [&](const QString& a, const QString& b) {
        return VergelijkSleutels(SorteerSleutel(a, fs), SorteerSleutel(b, fs)) < 0;
    });
    EXPECT_EQ(namen, (QStringList{"Dekker", "de Wit", "\u00d6l\u00e7er", "Oldenburg", "olsen", "Vries"}));
    EXPECT_TRUE(ZoekTekstPast(QStringLiteral("\u00d6l\u00e7er"), QStringLiteral("OLC")));
    EXPECT_FALSE(ZoekTekstPast(QStringLiteral("\u00d6l\u00e7er"), QStringLiteral("OLD")));
    EXPECT_TRUE(ZoekTekstPast(QStringLiteral("de Wit"), QStringLiteral("DEW")));
}

TEST(KitComboDropDown, WidthFollowsTheItemsInOrder)
{
    EXPECT_EQ(DropDownBreedte({100, 105}), 108);
    EXPECT_EQ(DropDownBreedte({105, 100}), 113);
    EXPECT_EQ(DropDownBreedte({}), 0);
    EXPECT_EQ(DropDownBreedte({100, 105}, 60), 60);
}

TEST(KitFormTexts, PiecesOfAText)
{
    struct Geval {
        const char* tekst;
        QStringList stukken;
    };
    const Geval gevallen[] = {
        {"", {}},
        {"een", {"een"}},
        {"een;twee;drie", {"een", "twee", "drie"}},
        {"een;", {"een"}},
        {"een;;", {"een", ""}},
        {"een;;drie", {"een", "", "drie"}},
        {";twee", {"", "twee"}},
        {";", {""}},
        {";;", {"", ""}},
        {" a ; b ", {" a ", " b "}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Stukken(QString::fromLatin1(g.tekst)), g.stukken) << g.tekst;
}
