// The tag readers and the record reading of the line-based tag files.
#include "app/texts/bestandfout.h"
#include "app/texts/tagreader.h"
#include "platform/leesbestand.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace club;

namespace {

struct TagGeval {
    const char* regel;
    int pos, diep;
    const char* tag;
    int posNa, diepNa;
};

std::ostream& operator<<(std::ostream& os, const TagGeval& g)
{
    return os << '"' << g.regel << "\" from " << g.pos;
}

class TextTagReaderLeesTag : public ::testing::TestWithParam<TagGeval> {};

TEST_P(TextTagReaderLeesTag, TagPositionAndDepth)
{
    const TagGeval& g = GetParam();
    int pos = g.pos;
    int diep = g.diep;
    EXPECT_EQ(LeesTag(QString::fromUtf8(g.regel), pos, diep), QString::fromUtf8(g.tag));
    EXPECT_EQ(pos, g.posNa);
    EXPECT_EQ(diep, g.diepNa);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextTagReaderLeesTag, ::testing::Values(
    // An opening tag: one deeper, position left on the ">".
    TagGeval{"<Taal>2</Taal>", 1, 3, "Taal", 6, 4},
    // The closing tag after the value: its name without "/", one less deep.
    TagGeval{"<Taal>2</Taal>", 8, 4, "Taal", 14, 3},
    // Blanks before the tag are skipped.
    TagGeval{"    <VolgNr>", 1, 0, "VolgNr", 12, 1},
    // No "<": nothing, depth unchanged, position past the line.
    TagGeval{"only text", 1, 5, "", 10, 5},
    TagGeval{"", 1, 2, "", 1, 2},
    // The only "<" is the line's last character: no tag, the position stays on it.
    TagGeval{"abc<", 1, 2, "", 4, 2},
    // A declaration opens like any tag: its whole content is the name.
    TagGeval{"<?xml version=\"1.0\"?>", 1, 0, "?xml version=\"1.0\"?", 21, 1},
    // A tag not closed on its line: the rest of the line, position just past it.
    TagGeval{"<Tekst", 1, 0, "Tekst", 7, 1}));

struct ItemGeval {
    const char* regel; // a field line; the value is read after its opening tag
    QString waarde;
};

std::ostream& operator<<(std::ostream& os, const ItemGeval& g)
{
    return os << g.regel;
}

class TextTagReaderLeesItem : public ::testing::TestWithParam<ItemGeval> {};

TEST_P(TextTagReaderLeesItem, ValueWithReferences)
{
    const QString regel = QString::fromUtf8(GetParam().regel);
    int pos = 1;
    int diep = 0;
    LeesTag(regel, pos, diep);
    EXPECT_EQ(LeesItem(regel, pos), GetParam().waarde);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextTagReaderLeesItem, ::testing::Values(
    ItemGeval{"<T>2</T>", QStringLiteral("2")},
    ItemGeval{"<T></T>", QString()},
    ItemGeval{"<T>  blanks kept </T>", QStringLiteral("  blanks kept ")},
    ItemGeval{"<T>Caf&#233;</T>", QStringLiteral("Caf") + QChar(233)},
    ItemGeval{"<T>&#x41;&#X42;&#$43;&#0x44;</T>", QStringLiteral("ABCD")},
    ItemGeval{"<T>&#  69;&#+70;</T>", QStringLiteral("EF")},
    // Taken to 16 bits: 65601 is 65536 + 65, and -1 is 0xFFFF.
    ItemGeval{"<T>&#65601;&#-1;</T>", QStringLiteral("A") + QChar(0xFFFF)},
    ItemGeval{"<T>&#8364; &#x20AC;</T>", QStringLiteral("\u20AC \u20AC")},
    // An invalid reference yields nothing; the text around it stays.
    ItemGeval{"<T>a&#;b</T>", QStringLiteral("ab")},
    ItemGeval{"<T>a&#12z;b</T>", QStringLiteral("ab")},
    ItemGeval{"<T>a&#x;b&# ;c</T>", QStringLiteral("abc")},
    ItemGeval{"<T>a&#99999999999;b</T>", QStringLiteral("ab")},
    // Named references are not decoded, and an "&" without "#" is a plain character.
    ItemGeval{"<T>R&D &amp; &lt;</T>", QStringLiteral("R&D &amp; &lt;")},
    // A reference that runs to the end of the line still counts.
    ItemGeval{"<T>x&#65", QStringLiteral("xA")},
    // A value not closed on its line: the line's last character is never taken.
    ItemGeval{"<T>abc", QStringLiteral("ab")}));

TEST(TextTagReader, FieldLineReadsTagValueAndClosingTag)
{
    const QString regel = QStringLiteral("<Taal>2</Taal>");
    int pos = 1;
    int diep = 3;
    EXPECT_EQ(LeesTag(regel, pos, diep), QStringLiteral("Taal"));
    EXPECT_EQ(diep, 4);
    EXPECT_EQ(LeesItem(regel, pos), QStringLiteral("2"));
    EXPECT_EQ(pos, 8); // on the "<" of the closing tag
    EXPECT_EQ(LeesTag(regel, pos, diep), QStringLiteral("Taal"));
    EXPECT_EQ(diep, 3);
}

// --- Record reading ---------------------------------------------------------------------------

struct Gelezen {
    std::vector<QStringList> records;
    std::vector<TagRecord> ruw;
    TagLeesVerslag verslag;
};

Gelezen lees(const QStringList& regels, const QString& naam, int aantal)
{
    Gelezen g;
    g.verslag = LeesRecords(regels, naam, aantal, [&](const TagRecord& r) {
        g.records.push_back(r.velden);
        g.ruw.push_back(r);
    });
    return g;
}

QStringList record(const QString& naam, const QStringList& waarden)
{
    QStringList r{QStringLiteral("<%1>").arg(naam)};
    int i = 0;
    for (const QString& w : waarden)
        r << QStringLiteral("  <F%1>%2</F%1>").arg(++i).arg(w);
    r << QStringLiteral("</%1>").arg(naam);
    return r;
}

const QString R = QStringLiteral("R");

TEST(TextTagReaderRecords, ReadsRecordsByPositionUnderADeclaration)
{
    QStringList regels{QStringLiteral("<?xml version=\"1.0\"?>"), QStringLiteral("<Alles>")};
    regels << record(R, {"1", "een"}) << record(R, {"2", "twee"}) << QStringLiteral("</Alles>");
    const Gelezen g = lees(regels, R, 2);
    ASSERT_EQ(g.records.size(), 2u);
    EXPECT_EQ(g.records[0], (QStringList{"1", "een"}));
    EXPECT_EQ(g.records[1], (QStringList{"2", "twee"}));
    EXPECT_EQ(g.verslag.einde, LeesEinde::Gesloten);
    EXPECT_EQ(g.ruw[1].beginRegel, 7);
    EXPECT_EQ(g.ruw[1].veldRegels, (std::vector<int>{8, 9}));
    EXPECT_EQ(g.ruw[1].eindRegel, 10);
}

TEST(TextTagReaderRecords, FieldsBeyondTheNeededCountAreIgnored)
{
    QStringList regels{QStringLiteral("<Alles>")};
    regels << record(R, {"1", "2", "3"}) << QStringLiteral("</Alles>");
    const Gelezen g = lees(regels, R, 2);
    ASSERT_EQ(g.records.size(), 1u);
    EXPECT_EQ(g.records[0], (QStringList{"1", "2"}));
    EXPECT_EQ(g.ruw[0].aantalVelden, 3);
}

TEST(TextTagReaderRecords, OnlyTheNamedKindIsReadAmongOthers)
{
    // The kinds of the list file: "Lijst" must not pick up "LijstItem" records, nor the reverse.
    QStringList regels{QStringLiteral("<Bestand>"), QStringLiteral("<Lijsten>")};
    regels << record(QStringLiteral("Lijst"), {"1"}) << QStringLiteral("</Lijsten>") << QStringLiteral("<Items>");
    regels << record(QStringLiteral("LijstItem"), {"7"}) << record(QStringLiteral("LijstItem"), {"8"});
    regels << QStringLiteral("</Items>") << QStringLiteral("</Bestand>");
    EXPECT_EQ(lees(regels, QStringLiteral("Lijst"), 1).records, (std::vector<QStringList>{{"1"}}));
    EXPECT_EQ(lees(regels, QStringLiteral("LijstItem"), 1).records, (std::vector<QStringList>{{"7"}, {"8"}}));
    EXPECT_EQ(lees(regels, QStringLiteral("lijstitem"), 1).verslag.einde, LeesEinde::GeenRecords); // case counts
}

struct EindGeval {
    const char* naam;
    QStringList regels;
    int records;
    LeesEinde einde;
};

std::ostream& operator<<(std::ostream& os, const EindGeval& g)
{
    return os << g.naam;
}

class TextTagReaderEnd : public ::testing::TestWithParam<EindGeval> {};

TEST_P(TextTagReaderEnd, RecordsAndHowTheReadingEnded)
{
    const EindGeval& g = GetParam();
    const Gelezen l = lees(g.regels, R, 2);
    EXPECT_EQ(int(l.records.size()), g.records);
    EXPECT_EQ(l.verslag.einde, g.einde);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextTagReaderEnd, ::testing::Values(
    EindGeval{"NoRecordOfTheName", QStringList{"<A>", "<B>1</B>", "</A>"}, 0, LeesEinde::GeenRecords},
    EindGeval{"EmptyFile", QStringList{}, 0, LeesEinde::GeenRecords},
    // The first record opens on the last non-blank line: nothing, and the file was cut short.
    EindGeval{"FirstRecordOnLastLine", QStringList{"<A>", "<R>", "   ", ""}, 0, LeesEinde::BestandOp},
    EindGeval{"FirstRecordOnLastLineUnread", QStringList{"<A>", "<R>"}, 0, LeesEinde::BestandOp},
    // The file ends inside the second record: the first is stored.
    EindGeval{"EndsInsideARecord", QStringList{"<A>"} + record(R, {"1", "2"}) + QStringList{"<R>", "<F1>3</F1>"}, 1,
              LeesEinde::BestandOp},
    // The last record closes but the enclosing element never does.
    EindGeval{"EnclosingNeverClosed", QStringList{"<A>"} + record(R, {"1", "2"}) + record(R, {"3", "4"}), 2,
              LeesEinde::BestandOp},
    // A blank line after a record ends the records: those after it are not read.
    EindGeval{"BlankLineBetweenRecords", QStringList{"<A>"} + record(R, {"1", "2"}) + QStringList{""} + record(R, {"3", "4"}) +
                                             QStringList{"</A>"}, 1, LeesEinde::Gestopt},
    // Blank lines inside a record are passed over.
    EindGeval{"BlankLineInsideARecord", QStringList{"<A>", "<R>", "<F1>1</F1>", "", "<F2>2</F2>", "</R>", "</A>"}, 1,
              LeesEinde::Gesloten}));

TEST(TextTagReaderRecords, MarksFieldLinesThatAreNotOneTagValueLine)
{
    // A value continued on the next line, and a field whose closing tag is missing.
    const QStringList regels{"<A>", "<R>", "<F1>ab", "c</F1>", "<F2>2</F2>", "</R>", "</A>"};
    const Gelezen g = lees(regels, R, 2);
    ASSERT_EQ(g.ruw.size(), 1u);
    EXPECT_EQ(g.ruw[0].fouteRegel, 3);
    const QStringList goed{"<A>", "<R>", "<F1></F1>", "<F2>x</F2>", "</R>", "</A>"};
    EXPECT_EQ(lees(goed, R, 2).ruw.at(0).fouteRegel, 0);
}

// --- Checked reading ---------------------------------------------------------------------------

const RecordSoort soort{QStringLiteral("R"), {VeldSoort::Geheel, VeldSoort::JaNee, VeldSoort::Tekst}, 5};

TEST(TextTagReaderChecked, ConvertsValues)
{
    QStringList regels{"<A>"};
    regels << record(R, {"", "TRUE", "abc"}) << record(R, {"-32768", "false", "&#38;"}) << QStringLiteral("</A>");
    const auto r = LeesRecordSoort(regels, soort, QStringLiteral("f.xml"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].waarden, (std::vector<QVariant>{0, true, QStringLiteral("abc")}));
    EXPECT_EQ(r[1].waarden, (std::vector<QVariant>{-32768, false, QStringLiteral("&")}));
    EXPECT_EQ(r[1].regel, 7);
}

struct SchadeGeval {
    const char* naam;
    QStringList regels;
    int regel; // the line the error names
};

std::ostream& operator<<(std::ostream& os, const SchadeGeval& g)
{
    return os << g.naam;
}

class TextTagReaderDamage : public ::testing::TestWithParam<SchadeGeval> {};

TEST_P(TextTagReaderDamage, NamesTheLine)
{
    try {
        LeesRecordSoort(GetParam().regels, soort, QStringLiteral("f.xml"));
        ADD_FAILURE() << "no error";
    } catch (const BestandFout& e) {
        EXPECT_EQ(e.soort(), BestandFout::Soort::Beschadigd);
        EXPECT_EQ(e.regel(), GetParam().regel) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("f.xml")));
    }
}

const QStringList goedRecord = record(R, {"1", "True", "x"});

INSTANTIATE_TEST_SUITE_P(Cases, TextTagReaderDamage, ::testing::Values(
    SchadeGeval{"NotANumber", QStringList{"<A>"} + goedRecord + record(R, {"1O", "True", "x"}) + QStringList{"</A>"}, 8},
    SchadeGeval{"BeyondShort", QStringList{"<A>"} + record(R, {"32768", "True", "x"}) + QStringList{"</A>"}, 3},
    SchadeGeval{"NeitherTrueNorFalse", QStringList{"<A>"} + record(R, {"1", "Ja", "x"}) + QStringList{"</A>"}, 4},
    SchadeGeval{"TooFewFields", QStringList{"<A>"} + record(R, {"1", "True"}) + QStringList{"</A>"}, 5},
    SchadeGeval{"TextTooLong", QStringList{"<A>"} + record(R, {"1", "True", "123456"}) + QStringList{"</A>"}, 5},
    SchadeGeval{"ValueOverTwoLines", QStringList{"<A>", "<R>", "<F1>1</F1>", "<F2>True</F2>", "<F3>a", "b</F3>", "</R>", "</A>"}, 5},
    SchadeGeval{"EndsInsideARecord", QStringList{"<A>"} + goedRecord + QStringList{"<R>", "<F1>1</F1>"}, 8},
    SchadeGeval{"FirstRecordCutShort", QStringList{"<A>", "<R>"}, 2},
    SchadeGeval{"BlankLineEndsTheRecords", QStringList{"<A>"} + goedRecord + QStringList{""} + goedRecord + QStringList{"</A>"}, 7}));

TEST(TextTagReaderChecked, NoRecordsIsNotAnError)
{
    EXPECT_TRUE(LeesRecordSoort(QStringList{"<A>", "</A>"}, soort, QStringLiteral("f.xml")).empty());
}

// --- Files -------------------------------------------------------------------------------------

TEST(TextTagReaderFile, MissingFileIsUnreadable)
{
    QTemporaryDir dir;
    try {
        LeesTagBestand(dir.filePath(QStringLiteral("Teksten.xml")));
        ADD_FAILURE() << "no error";
    } catch (const BestandFout& e) {
        EXPECT_EQ(e.soort(), BestandFout::Soort::Onleesbaar);
    }
}

// A text or list-layout file the user picks is read as every such file: a pipe without a writer is not
// waited for, and a line longer than any of a tag file ends the reading with that line.
TEST(TextTagReaderFile, NoPipeAndNoOverlongLine)
{
    QTemporaryDir dir;
    const QString pijp = dir.filePath(QStringLiteral("Teksten.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
    try {
        LeesTagBestand(pijp);
        ADD_FAILURE() << "no error";
    } catch (const BestandFout& e) {
        EXPECT_EQ(e.soort(), BestandFout::Soort::Onleesbaar);
    }
    const QString lang = dir.filePath(QStringLiteral("Lijsten.xml"));
    QFile f(lang);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<A>\r\n<T>" + QByteArray(LangsteBestandsregel, 'x') + "</T>\r\n</A>\r\n");
    f.close();
    try {
        LeesTagBestand(lang);
        ADD_FAILURE() << "no error";
    } catch (const BestandFout& e) {
        EXPECT_EQ(e.soort(), BestandFout::Soort::Beschadigd);
        EXPECT_EQ(e.regel(), 2);
    }
}

TEST(TextTagReaderFile, DecodesWindows1252AndEveryLineEnd)
{
    QTemporaryDir dir;
    const QString pad = dir.filePath(QStringLiteral("t.xml"));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<A>\r\n<T>Caf\xe9 \x80</T>\n\r\n<B>\r</A>\r\n");
    f.close();
    EXPECT_EQ(LeesTagBestand(pad), (QStringList{"<A>", QStringLiteral("<T>Caf\u00e9 \u20ac</T>"), "", "<B>", "</A>"}));
}

} // namespace
