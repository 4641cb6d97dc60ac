// The generator on small sources: what it writes, read back as the program reads it, and what it refuses.
#include "resgen.h"
#include "tagfilereader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_resgen {

using namespace resgen;
using resgen::test::readLines;
using resgen::test::readRecords;

namespace {

// A scratch directory for one run: the sources a test writes and whatever the generator makes of
// them stand side by side in it, and QTemporaryDir removes the lot when the object goes. A fresh
// object starts without output, so a later check that a file does not exist speaks of this run
// alone.
class Sources {
public:
    // EXPECT, because ASSERT_TRUE returns from the function it stands in and gtest does not allow
    // that in a constructor.
    Sources() { EXPECT_TRUE(dir_.isValid()); }

    // Returns the full path, which a test hands to the generator and then looks for at the start
    // of its messages. The file is opened without QIODevice::Text, so the bytes land as given: a
    // "\r\n" or a broken UTF-8 byte in a test reaches the generator unchanged. The QFile closes on
    // return, so the content is on disk before a run reads it.
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    // Only a name: nothing in this class makes the directory, nor the "generated" one of header(),
    // so the generator is also tried on output directories that do not exist yet.
    QString out() const { return dir_.filePath(QStringLiteral("out")); }
    QString output(const QString& name) const { return QDir(out()).filePath(name); }
    QString header() const { return dir_.filePath(QStringLiteral("generated/shippedtexts.h")); }

    // Runs the generator in this process. Without items and lists it is a run on texts alone. It
    // leaves namesDir and everyOneNamed at their defaults, so the tests of the names fill an
    // Options of their own.
    Diagnostics run(const QStringList& texts, const QString& items = {}, const QString& lists = {})
    {
        Options options;
        options.textFiles = texts;
        options.itemsFile = items;
        options.listsFile = lists;
        options.outDir = out();
        options.header = header();
        return resgen::run(options);
    }

private:
    QTemporaryDir dir_;
};

// Added to a failed check, so that it shows what the generator complained of.
QString joined(const Diagnostics& diag)
{
    return diag.errors.join(QLatin1Char('\n'));
}

// The expected values of one record, in file order and as text, numbers included, since they are
// compared with what readRecords returns. fromUtf8 turns byte escapes such as C3 A9 into the one
// character they stand for.
QStringList record(std::initializer_list<const char*> values)
{
    QStringList list;
    for (const char* v : values)
        list << QString::fromUtf8(v);
    return list;
}

} // namespace

// The '&' has to be escaped along with '<' and '>': left alone, the text "&#65;" would read back
// as "A". References carry the decimal code point, not the bytes: C3 A9 is U+00E9 and gives 233,
// E2 82 AC is U+20AC and gives 8364. Quotes, ';' and '~', the last printable ASCII character, stay
// as they are.
TEST(ResgenEscape, WritesEveryCharacterOutsidePrintableAsciiAndTheTagCharactersAsReferences)
{
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"plain text; with \"quotes\" and ~", "plain text; with \"quotes\" and ~"},
        {"Caf\xC3\xA9", "Caf&#233;"},
        {"\xE2\x82\xAC 5", "&#8364; 5"},
        {"<b>", "&#60;b&#62;"},
        {"Jansen & Zn", "Jansen &#38; Zn"},
        {"&#65;", "&#38;#65;"}, // a reference in the text stays text
        {"Barri\xC3\xA8re \xC2\xBD", "Barri&#232;re &#189;"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(escape(QString::fromUtf8(c.text)), QByteArray(c.written)) << c.text;
}

// A source line holds four place numbers, the kind, the number, then Dutch text and hint, English
// text and hint, split by tabs. A record puts the language first, 1 for Dutch and 2 for English,
// and ends with the text and hint of that language.
TEST(ResgenTexts, WritesBothLanguagesAsAsciiRecordsThatReadBackUnchanged)
{
    Sources s;
    // The first file mixes in what has to be passed over: a comment, an empty line, an indented
    // comment and a line ending in "\r\n", whose "\r" must not end up in "Hint en".
    const QString a = s.write(QStringLiteral("a.tsv"),
                              "# comment line\n"
                              "\n"
                              "0\t0\t0\t1\t11\t5\tCaf\xC3\xA9 <b> & \xE2\x82\xAC\tHint nl\tCaf\xC3\xA9 & co\tHint en\r\n"
                              "  # indented comment\n"
                              "1\t6\t7\t0\t6\t2\t\tAlleen hint\t\tHint only\n");
    // This key (0,0,0,0) sorts before both keys of the first file, so its record coming first
    // below shows that the order is by key and not by file. It stops after the Dutch text, which
    // leaves three columns out.
    const QString b = s.write(QStringLiteral("b.tsv"), "0\t0\t0\t0\t12\t1\tNur Tekst\n");

    const Diagnostics diag = s.run({a, b});
    ASSERT_TRUE(diag.ok()) << joined(diag).toStdString();

    // Starts as false, so the check passes only if readLines sets it. Pure ASCII matters because
    // such bytes mean the same in windows-1252, which the first line of the file declares, as in
    // UTF-8.
    bool ascii = false;
    const QStringList lines = readLines(s.output(QStringLiteral("Teksten.xml")), &ascii);
    EXPECT_TRUE(ascii);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"));
    EXPECT_TRUE(lines.contains(QStringLiteral("    <Tekst>Caf&#233; &#60;b&#62; &#38; &#8364;</Tekst>")));

    // In key order, the Dutch records first; missing trailing columns are empty.
    const auto records = readRecords(lines, QStringLiteral("TekstItem"));
    // Three keys in two languages make six. ASSERT, since the lines below index the records.
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0].values, record({"1", "0", "0", "0", "0", "12", "1", "Nur Tekst", ""}));
    EXPECT_EQ(records[1].values, record({"1", "0", "0", "0", "1", "11", "5", "Caf\xC3\xA9 <b> & \xE2\x82\xAC", "Hint nl"}));
    EXPECT_EQ(records[2].values, record({"1", "1", "6", "7", "0", "6", "2", "", "Alleen hint"}));
    // The missing English text still gets its record, with empty values, so both languages hold
    // the same keys.
    EXPECT_EQ(records[3].values, record({"2", "0", "0", "0", "0", "12", "1", "", ""}));
    EXPECT_EQ(records[4].values, record({"2", "0", "0", "0", "1", "11", "5", "Caf\xC3\xA9 & co", "Hint en"}));
    EXPECT_EQ(records[5].values, record({"2", "1", "6", "7", "0", "6", "2", "", "Hint only"}));

    // A Dutch text without its English counterpart builds, with a warning naming the line.
    ASSERT_EQ(diag.warnings.size(), 1);
    // The count of one also shows that the line with only hints, empty of text in both languages,
    // gives no warning.
    EXPECT_TRUE(diag.warnings.first().startsWith(b + QStringLiteral(":1: warning:"))) << diag.warnings.first().toStdString();

    QFile header(s.header());
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QByteArray kop = header.readAll();
    // The newlines around the searched text hold it to a whole line. Three texts in two languages
    // give 6 rows; one language has 3, because no column heading (kind 15) is among them.
    // ResgenLists has a case where headings make the two counts differ by more than the factor
    // two.
    EXPECT_TRUE(kop.contains("\nconstexpr int ShippedTextRows = 6;\n"));
    EXPECT_TRUE(kop.contains("\nconstexpr int ShippedLanguageTextRows = 3;\n"));
}

TEST(ResgenTexts, RefusesAFaultyLineNamingFileAndLineAndWritesNothing)
{
    // The longest text that fits. One more 'x' makes 251. In the second case the extra character
    // is an é, two bytes long, and the message must still say 251: the limit counts characters,
    // not bytes.
    const QByteArray long250(250, 'x');
    const struct {
        QByteArray content;
        int line;
        const char* reason;
    } cases[] = {
        {"0\t0\t0\t1\t11\t1\tgood\n0\t0\t0\t1\t11\t2\t" + long250 + "x\n", 2, "Tekst (Dutch) is 251 characters long"},
        {"0\t0\t0\t1\t11\t1\tgood\t\t\t" + long250 + "\xC3\xA9\n", 1, "HintTekst (English) is 251 characters long"},
        {"# heading\n0\t0\t0\t1\t11\n", 2, "5 column(s)"},
        {"0\t0\t0\t1\t11\t1\ta\tb\tc\td\tE\tf\n", 1, "12 columns"},
        {"0\t0\tx\t1\t11\t1\ttext\n", 1, "SubMenu \"x\" is not a whole number"},
        {"0\t0\t0\t1\t21\t1\ttext\n", 1, "SoortTekstItem \"21\""},
        {"0\t0\t0\t-1\t11\t1\ttext\n", 1, "Prog \"-1\""},
        {"0\t0\t0\t1\t11\t1\tbad \xE9 byte\n", 1, "not valid UTF-8"},
        {"0\t0\t0\t1\t11\t1\tbell \x07\n", 1, "control character U+0007"},
        {"0\t0\t0\t1\t11\t1\tsmile \xF0\x9F\x98\x80\n", 1, "U+1F600 lies outside the 16-bit range"},
    };
    for (const auto& c : cases) {
        // New for each case, so output of an earlier case cannot blur the checks that nothing was
        // written.
        Sources s;
        const QString path = s.write(QStringLiteral("bad.tsv"), c.content);
        const Diagnostics diag = s.run({path});
        // Exactly one: a faulty line must not draw further errors after it.
        ASSERT_EQ(diag.errors.size(), 1) << c.reason << ": " << joined(diag).toStdString();
        const QString error = diag.errors.first();
        EXPECT_TRUE(error.startsWith(path + QLatin1Char(':') + QString::number(c.line) + QStringLiteral(": "))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
        EXPECT_FALSE(QFile::exists(s.output(QStringLiteral("Teksten.xml"))));
        EXPECT_FALSE(QFile::exists(s.header()));
    }

    // The other side of the limit: 250 characters in the text and 250 in the hint are accepted.
    // The English columns are absent here, which does not make a run fail.
    Sources s;
    const QString path = s.write(QStringLiteral("limit.tsv"), "0\t0\t0\t1\t11\t1\t" + long250 + "\t" + long250 + "\n");
    EXPECT_TRUE(s.run({path}).ok()) << "250 characters fit";
}

// A key is the four place numbers, the kind and the number together. The second line of the first
// file differs only in kind (12 for 11) and the first line of the other file only in the fourth
// place number, so neither clashes. The last line equals the very first, and the error names the
// later one and points back to the earlier.
TEST(ResgenTexts, RefusesAKeyGivenTwiceAcrossFiles)
{
    Sources s;
    const QString a = s.write(QStringLiteral("a.tsv"), "1\t6\t7\t0\t11\t1\tEerste\t\tFirst\n1\t6\t7\t0\t12\t1\tStatus\t\tStatus\n");
    const QString b = s.write(QStringLiteral("b.tsv"), "1\t6\t7\t1\t11\t1\tAndere dialoog\t\tOther dialog\n"
                                                        "1\t6\t7\t0\t11\t1\tNogmaals\t\tAgain\n");
    const Diagnostics diag = s.run({a, b});
    ASSERT_EQ(diag.errors.size(), 1) << joined(diag).toStdString();
    EXPECT_EQ(diag.errors.first(),
              b + QStringLiteral(":2: text (1,6,7,0) kind 11 number 1 is given twice; first at ") + a + QStringLiteral(":1"));
    EXPECT_FALSE(QFile::exists(s.output(QStringLiteral("Teksten.xml"))));
}

// "#plaats" names the place with the four numbers after it, the eleventh column names a text, and
// "#reeks" names a run of texts by its first text and their count. Kind 11 becomes a Bericht and
// kind 12 a Status.
TEST(ResgenNames, WritesAConstantForEveryNamedPlaceMessageStatusTextAndSeries)
{
    Sources s;
    // The series is declared above the texts it speaks of, so GeenRonden can only be looked up
    // once the rows are read. It is number 12 and the count is 2, so Ronden covers 12 and 13 and
    // is written as {place, 12, 2}. The row of kind 7 has no name, which is allowed while
    // everyOneNamed is left at its default.
    const QString a = s.write(QStringLiteral("pairing.tsv"), "#plaats Indelen 3 3 1 0\n"
                                                              "#reeks Ronden GeenRonden 2\n"
                                                              "3\t3\t1\t0\t7\t0\tIndelen\t\tPairing\n"
                                                              "3\t3\t1\t0\t11\t12\tGeen ronden\t\tNo rounds\t\tGeenRonden\n"
                                                              "3\t3\t1\t0\t11\t13\tEen ronde\t\tOne round\t\tEenRonde\n"
                                                              "3\t3\t1\t0\t12\t3\tBezig\t\tBusy\t\tBezig\n");
    // Elders belongs to place (3,3,1,0), which only pairing.tsv names. Its constant must still
    // land in the namespace Indelen, but in the header of this file.
    const QString b = s.write(QStringLiteral("words.tsv"), "#plaats Woorden 0 0 0 1\n0\t0\t0\t1\t11\t5\tSeizoen\t\tSeason\t\tSeizoen\n"
                                                            "3\t3\t1\t0\t11\t20\tElders\t\tElsewhere\t\tElders\n");
    Options options;
    options.textFiles = {a, b};
    options.outDir = s.out();
    options.namesDir = s.output(QStringLiteral("tekst"));
    const Diagnostics diag = resgen::run(options);
    ASSERT_TRUE(diag.ok()) << joined(diag).toStdString();
    // EXPECT, since a lambda that returns a value cannot use ASSERT. If the file does not open,
    // the empty result makes the checks on its content fail as well.
    const auto lees = [&](const char* naam) {
        QFile f(QDir(options.namesDir).filePath(QLatin1String(naam)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam;
        return f.readAll();
    };
    // Every place and key is made inside the one specialisation of tekst::Namen of its header, which the
    // private constructors befriend; the names are copies of them.
    const QByteArray plaatsen = lees("plaatsen.h");
    // Woorden comes first though its file is given second: places are written in key order,
    // (0,0,0,1) before (3,3,1,0).
    EXPECT_TRUE(plaatsen.contains("struct Namen<struct Plaatsen> {\n    struct Woorden { static constexpr Plaats plaats{0, 0, 0, 1}; };\n"
                                  "    struct Indelen { static constexpr Plaats plaats{3, 3, 1, 0}; };\n};"))
        << plaatsen.toStdString();
    EXPECT_TRUE(plaatsen.contains("namespace Woorden { inline constexpr Plaats plaats = ::club::tekst::Namen<Plaatsen>::Woorden::plaats; }"));
    const QByteArray pairing = lees("pairing.h");
    // The tag Tekstbestand_pairing is built from the source's file name. That keeps the
    // specialisations of two headers apart, so that pairing.h and words.h can be included
    // together. Within a place the messages come first, then the status texts, then the series.
    EXPECT_TRUE(pairing.contains("struct Namen<struct Tekstbestand_pairing> {\n    struct Plaats_Indelen {\n"
                                 "        static constexpr Bericht GeenRonden{::club::tekst::Indelen::plaats, 12};\n"
                                 "        static constexpr Bericht EenRonde{::club::tekst::Indelen::plaats, 13};\n"
                                 "        static constexpr Status Bezig{::club::tekst::Indelen::plaats, 3};\n"
                                 "        static constexpr BerichtReeks Ronden{::club::tekst::Indelen::plaats, 12, 2};\n    };\n};"))
        << pairing.toStdString();
    EXPECT_TRUE(pairing.contains("namespace club::tekst::Indelen {\n"
                                 "inline constexpr Bericht GeenRonden = ::club::tekst::Namen<Tekstbestand_pairing>::Plaats_Indelen::GeenRonden;\n"
                                 "inline constexpr Bericht EenRonde = ::club::tekst::Namen<Tekstbestand_pairing>::Plaats_Indelen::EenRonde;\n"
                                 "inline constexpr Status Bezig = ::club::tekst::Namen<Tekstbestand_pairing>::Plaats_Indelen::Bezig;\n"
                                 "inline constexpr BerichtReeks Ronden = ::club::tekst::Namen<Tekstbestand_pairing>::Plaats_Indelen::Ronden;\n}"));
    const QByteArray words = lees("words.h");
    EXPECT_TRUE(words.contains("inline constexpr Bericht Seizoen = ::club::tekst::Namen<Tekstbestand_words>::Plaats_Woorden::Seizoen;"));
    EXPECT_TRUE(words.contains("namespace club::tekst::Indelen {\ninline constexpr Bericht Elders = ")) << "a place named in another file";

    // A second run that changes nothing leaves the headers as they were, so nothing compiles again.
    const QString pad = QDir(options.namesDir).filePath(QStringLiteral("pairing.h"));
    // A minute back, because a rewrite straight after the first run could carry the same time
    // stamp and go unseen. Now a rewrite would move the time by about a minute.
    const QDateTime eerder = QFileInfo(pad).lastModified().addSecs(-60);
    {
        // setFileTime needs an open file. The block closes it again before the second run looks at
        // it.
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(eerder, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(resgen::run(options).ok());
    // Asks through a new QFileInfo, since one made before the run may answer from its cache.
    EXPECT_EQ(QFileInfo(pad).lastModified(), eerder);
}

// Names become C++ identifiers, so they must be well formed and unique where they are declared.
// Within a place the texts of kinds 11 and 12 and the series share one scope: Zelfde clashes
// across the two kinds, and a series Eerste clashes with the text Eerste.
TEST(ResgenNames, RefusesANameThatCannotStandInTheCode)
{
    // everyOneNamed turns a missing name into an error. With false an unnamed text passes, as in
    // the two cases that name a place or its name twice, where the text has no name and the repeat
    // is the only error. For series, "Ronden Eerste 3" opens at number 1 and so needs 1, 2 and 3;
    // the source stops at 2.
    const struct {
        QByteArray content;
        bool everyOneNamed;
        const char* reason;
    } cases[] = {
        {"3\t3\t1\t0\t11\t1\ta\t\tb\t\tGeen\n", false, "its place (3,3,1,0) has no name"},
        {"#plaats Indelen 3 3 1 0\n3\t3\t1\t0\t1\t1\ta\t\tb\t\tLabel\n", false, "only a message (kind 11) or a status text"},
        {"#plaats Indelen 3 3 1 0\n3\t3\t1\t0\t11\t1\ta\t\tb\t\tgeen\n", false, "\"geen\" is not a name"},
        {"#plaats Indelen 3 3 1 0\n3\t3\t1\t0\t11\t1\ta\t\tb\t\tZelfde\n3\t3\t1\t0\t12\t1\ta\t\tb\t\tZelfde\n", false,
         "the name Zelfde is given twice in place (3,3,1,0)"},
        {"#plaats Indelen 3 3 1 0\n#plaats Indelen 3 3 1 1\n3\t3\t1\t0\t11\t1\ta\t\tb\n", false, "the name Indelen is given twice"},
        {"#plaats Indelen 3 3 1 0\n#plaats Ander 3 3 1 0\n3\t3\t1\t0\t11\t1\ta\t\tb\n", false, "place (3,3,1,0) is named twice"},
        {"#plaats Indelen 3 3 x 0\n", false, "SubMenu \"x\""},
        {"#plaats Indelen 3 3 1 0\n3\t3\t1\t0\t11\t1\ta\t\tb\n", true, "has no name (the eleventh column)"},
        {"3\t3\t1\t0\t7\t0\ta\t\tb\n", true, "place (3,3,1,0) holds texts but has no name"},
        // a series: under its place, opening with a named text of it, its texts all there
        {"#reeks Ronden Eerste 2\n#plaats Indelen 3 3 1 0\n3\t3\t1\t0\t11\t1\ta\t\tb\t\tEerste\n", false, "stands under no #plaats line"},
        {"#plaats Indelen 3 3 1 0\n#reeks Ronden Eerste 0\n3\t3\t1\t0\t11\t1\ta\t\tb\t\tEerste\n", false, "the count \"0\""},
        {"#plaats Indelen 3 3 1 0\n#reeks Ronden Tweede 1\n3\t3\t1\t0\t11\t1\ta\t\tb\t\tEerste\n", false,
         "series Ronden opens with Tweede, which place (3,3,1,0) does not name"},
        {"#plaats Indelen 3 3 1 0\n#reeks Ronden Eerste 3\n3\t3\t1\t0\t11\t1\ta\t\tb\t\tEerste\n3\t3\t1\t0\t11\t2\ta\t\tb\t\tTweede\n",
         false, "series Ronden has 3 texts, but text (3,3,1,0) kind 11 number 3 is missing"},
        {"#plaats Indelen 3 3 1 0\n#reeks Eerste Eerste 1\n3\t3\t1\t0\t11\t1\ta\t\tb\t\tEerste\n", false,
         "the name Eerste is given twice in place (3,3,1,0)"},
    };
    // Only the path and the reason are checked here, not the line number. The texts themselves
    // would do for Teksten.xml, yet a fault in a name keeps that from being written too.
    for (const auto& c : cases) {
        Sources s;
        const QString path = s.write(QStringLiteral("bad.tsv"), c.content);
        Options options;
        options.textFiles = {path};
        options.outDir = s.out();
        options.namesDir = s.output(QStringLiteral("tekst"));
        options.everyOneNamed = c.everyOneNamed;
        const Diagnostics diag = resgen::run(options);
        ASSERT_EQ(diag.errors.size(), 1) << c.reason << ": " << joined(diag).toStdString();
        EXPECT_TRUE(diag.errors.first().startsWith(path + QLatin1Char(':'))) << diag.errors.first().toStdString();
        EXPECT_TRUE(diag.errors.first().contains(QLatin1String(c.reason))) << diag.errors.first().toStdString();
        EXPECT_FALSE(QFile::exists(s.output(QStringLiteral("Teksten.xml"))));
    }
}

// Runs the built program instead of calling resgen::run, to pin down what a build sees: exit code
// 1 with the message opening standard error as path:line, or exit code 0 with the files in place.
TEST(ResgenProgram, FailsTheBuildStepOnAFaultAndWritesTheFilesWhenSound)
{
    Sources s;
    const QString bad = s.write(QStringLiteral("bad.tsv"), "0\t0\t0\t1\t11\t1\tok\t\tok\n0\t0\t0\t1\t11\t1\ttwice\t\ttwice\n");
    QProcess resgen;
    resgen.start(QStringLiteral(RESGEN_EXE), {QStringLiteral("--out-dir"), s.out(), QStringLiteral("--header"), s.header(), bad});
    // Waits at most 30 seconds. It is also false when the program could not be started, so the
    // exit code below is read only after a real run. The same QProcess is started again further
    // down, which needs this run to be over.
    ASSERT_TRUE(resgen.waitForFinished(30000));
    EXPECT_EQ(resgen.exitCode(), 1);
    EXPECT_TRUE(QString::fromLocal8Bit(resgen.readAllStandardError()).startsWith(bad + QStringLiteral(":2: ")));
    EXPECT_FALSE(QFile::exists(s.output(QStringLiteral("Teksten.xml"))));

    // Goes to the same output directory as the refused run, which left nothing there. One text
    // gives two records, one for each language.
    const QString good = s.write(QStringLiteral("good.tsv"), "0\t0\t0\t1\t11\t1\tok\tok\tok\tok\n");
    resgen.start(QStringLiteral(RESGEN_EXE), {QStringLiteral("--out-dir"), s.out(), QStringLiteral("--header"), s.header(), good});
    ASSERT_TRUE(resgen.waitForFinished(30000));
    EXPECT_EQ(resgen.exitCode(), 0) << resgen.readAllStandardError().toStdString();
    EXPECT_EQ(readRecords(readLines(s.output(QStringLiteral("Teksten.xml"))), QStringLiteral("TekstItem")).size(), 2u);
    EXPECT_TRUE(QFile::exists(s.header()));
}

namespace {

// Two person items, a number with decimals, an absence-reason item; one list of each of two kinds.
const QByteArray Items = "# items\n"
                         "1\tFalse\t12\t0\tpersonen\n"
                         "2\tFalse\t20\t0\tpersonen stand\n"
                         "51\tTrue\t6\t2\tstand\n"
                         "60\tTrue\t5\t2\tstand\n"
                         "201\tFalse\t8\t2\tstand\n";
// A line gives the list's name, its four place numbers, the group whose items it offers, and its
// columns by item number in the order shown. Behind a number, '!' sets the second flag of the row,
// "/w" replaces the item's width, "/a" its fourth column and "/d" gives the decimals: "2!/w24"
// turns width 20 into 24.
const QByteArray Lists = "Personen\t2\t2\t1\t0\tpersonen\t2! 1\n"
                         "Stand\t3\t2\t1\t7\tstand\t2!/w24 51/d3 60/a1\n";
const QByteArray ListTexts = "0\t1\t0\t0\t14\t1\tVoornaam\tVoorn\tFirst name\tFirst\n"
                             "0\t1\t0\t0\t14\t2\tAchternaam\tNaam\tSurname\tSurname\n"
                             "0\t1\t0\t0\t14\t51\tTotaal punten\tPunten\tTotal points\tPoints\n"
                             "0\t1\t0\t0\t14\t60\tScorepercentage\tPerc\tScore percentage\tPct\n"
                             "2\t2\t1\t0\t13\t1\tPersonen\tAlle personen\tPersons\tEvery person\n"
                             "3\t2\t1\t7\t13\t1\tRanglijst\tOp punten\tStandings\tBy points\n"
                             "3\t2\t1\t7\t15\t51\tPnt\t\tPts\t\n";
// Names a list at (3,2,2,0), for cases that add a list there and must not fail over its missing
// name.
const QByteArray FoutNaam = "3\t2\t2\t0\t13\t1\tFout\t\tFault\t\n";

} // namespace

// Follows two small lists into the layout file, and from there into the headings that the
// generator adds to the texts.
TEST(ResgenLists, WritesTheLayoutsAndAHeadingForEveryOrdinaryColumn)
{
    Sources s;
    const Diagnostics diag = s.run({s.write(QStringLiteral("lists.tsv"), ListTexts)}, s.write(QStringLiteral("items.tsv"), Items),
                                   s.write(QStringLiteral("layouts.tsv"), Lists));
    ASSERT_TRUE(diag.ok()) << joined(diag).toStdString();

    bool ascii = false;
    const QStringList lines = readLines(s.output(QStringLiteral("Lijsten.xml")), &ascii);
    EXPECT_TRUE(ascii);
    const auto lijsten = readRecords(lines, QStringLiteral("Lijst"));
    ASSERT_EQ(lijsten.size(), 2u);
    EXPECT_EQ(lijsten[0].values, record({"2", "2", "1", "0", "1"}));
    EXPECT_EQ(lijsten[1].values, record({"3", "2", "1", "7", "1"}));

    const auto items = readRecords(lines, QStringLiteral("LijstItem"));
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[2].values, record({"51", "True", "6"}));
    EXPECT_EQ(items[4].values, record({"201", "False", "8"}));

    // Shown columns in the given order with their options, then the rest not shown, in item order.
    const auto rows = readRecords(lines, QStringLiteral("ItemInLijst"));
    // Personen offers items 1 and 2, Stand offers 2, 51, 60 and 201: six rows, shown or not.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].values, record({"2", "2", "1", "0", "2", "True", "True", "0", "20", "1", "0"}));
    EXPECT_EQ(rows[1].values, record({"2", "2", "1", "0", "1", "True", "False", "0", "12", "2", "0"}));
    EXPECT_EQ(rows[2].values, record({"3", "2", "1", "7", "2", "True", "True", "0", "24", "1", "0"}));
    // Three decimals from "/d3", width 6 and the 2 before it from the item. Item 60 in the next
    // row may have decimals too, but gets 0 without "/d"; its "/a1" replaces the item's 2.
    EXPECT_EQ(rows[3].values, record({"3", "2", "1", "7", "51", "True", "False", "2", "6", "2", "3"}));
    EXPECT_EQ(rows[4].values, record({"3", "2", "1", "7", "60", "True", "False", "1", "5", "3", "0"}));
    // Item 201 is in no layout, so its row is not shown, keeps the item's own width 8, and has
    // position 1 rather than 4.
    EXPECT_EQ(rows[5].values, record({"3", "2", "1", "7", "201", "False", "False", "2", "8", "1", "0"}));

    // Headings: the catalogue's own where it has one, else the item's default; none for item 201.
    std::map<QString, QStringList> headings;
    // Keeps the records of kind 15, keyed as language and place, a slash, then the item:
    // "1,3,2,1,7/51". The value is what follows the number, the text and the hint. Comparing whole
    // maps leaves the order free but also catches a heading too many, such as one for item 201.
    for (const auto& r : readRecords(readLines(s.output(QStringLiteral("Teksten.xml"))), QStringLiteral("TekstItem")))
        if (r.values.at(5) == QLatin1String("15"))
            headings[r.values.mid(0, 5).join(QLatin1Char(',')) + QLatin1Char('/') + r.values.at(6)] = r.values.mid(7);
    // Five headings for each language. Item 51 in Stand has its own "Pnt", which wins over the
    // default "Punten"; item 60 has none there and takes "Perc" from its kind 14 text.
    const std::map<QString, QStringList> expected = {
        {QStringLiteral("1,2,2,1,0/1"), record({"Voorn", ""})},   {QStringLiteral("1,2,2,1,0/2"), record({"Naam", ""})},
        {QStringLiteral("1,3,2,1,7/2"), record({"Naam", ""})},    {QStringLiteral("1,3,2,1,7/51"), record({"Pnt", ""})},
        {QStringLiteral("1,3,2,1,7/60"), record({"Perc", ""})},   {QStringLiteral("2,2,2,1,0/1"), record({"First", ""})},
        {QStringLiteral("2,2,2,1,0/2"), record({"Surname", ""})}, {QStringLiteral("2,3,2,1,7/2"), record({"Surname", ""})},
        {QStringLiteral("2,3,2,1,7/51"), record({"Pts", ""})},    {QStringLiteral("2,3,2,1,7/60"), record({"Pct", ""})},
    };
    EXPECT_EQ(headings, expected);

    QFile header(s.header());
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QByteArray kop = header.readAll();
    EXPECT_TRUE(kop.contains("constexpr int ShippedTextRows = 22;")); // (7 given + 4 headings) x 2
    // A language's rows an import replaces: all but the five headings, which are the user's.
    EXPECT_TRUE(kop.contains("constexpr int ShippedLanguageTextRows = 6;"));
}

TEST(ResgenLists, RefusesALayoutThatDoesNotFitItsItemsOrTexts)
{
    const struct {
        QByteArray items, lists, texts;
        const char* file;
        int line;
        const char* reason;
    } cases[] = {
        {Items, Lists + "Fout\t3\t2\t2\t0\tstand\t2 52\n", ListTexts, "layouts.tsv", 3, "column \"52\" is not an item"},
        {Items, Lists + "Fout\t3\t2\t2\t0\tstand\t2 1\n", ListTexts, "layouts.tsv", 3, "item 1 is not offered by \"stand\""},
        {Items, Lists + "Fout\t3\t2\t2\t0\tstand\t2 2\n", ListTexts, "layouts.tsv", 3, "item 2 is a column twice"},
        {Items, Lists + "Fout\t3\t2\t2\t0\tstand\t2 51/w2\n", ListTexts + FoutNaam, "layouts.tsv", 3, "Dutch heading \"Punten\" of item 51 is wider"},
        {Items, Lists + "Fout\t3\t2\t2\t0\tstand\t2/d2\n", ListTexts, "layouts.tsv", 3, "item 2 cannot be shown with decimals"},
        {Items, Lists + "Fout\t3\t2\t1\t7\tstand\t2\n", ListTexts, "layouts.tsv", 3, "list (3,2,1,7) is given twice; first at"},
        {Items, Lists + "Fout\t3\t2\t3\t0\tstand\t2\n", ListTexts + FoutNaam, "layouts.tsv", 3, "list Fout has no Dutch name"},
        {Items, Lists + "Fout\t3\t2\t2\t0\tgeen\t2\n", ListTexts, "layouts.tsv", 3, "no item is offered by \"geen\""},
        {Items + "2\tTrue\t4\t2\tstand\n", Lists, ListTexts, "items.tsv", 7, "item 2 is given twice"},
        {Items + "52\tTrue\t4\t2\tstand\n", Lists, ListTexts, "items.tsv", 7, "item 52 has no Dutch name"},
        {Items, Lists, ListTexts + "0\t1\t0\t0\t14\t201\tReden\tR\tReason\tR\n", "lists.tsv", 8, "item 201 stands for an own absence reason"},
        {Items, Lists, ListTexts + "3\t2\t1\t7\t15\t201\tReden\t\tReason\t\n", "lists.tsv", 8, "a heading would hide"},
        {Items, Lists, ListTexts + "2\t2\t1\t0\t15\t51\tPunten\t\tPoints\t\n", "lists.tsv", 8, "list Personen does not offer item 51"},
        {Items, Lists, ListTexts + "3\t2\t9\t0\t15\t51\tPunten\t\tPoints\t\n", "lists.tsv", 8, "not a list of lists.tsv"},
        {Items, Lists, ListTexts + "2\t2\t1\t0\t15\t1\t\t\tFirst\t\n", "lists.tsv", 8, "Dutch heading of item 1 is empty"},
    };
    for (const auto& c : cases) {
        Sources s;
        const QString texts = s.write(QStringLiteral("lists.tsv"), c.texts);
        const QString items = s.write(QStringLiteral("items.tsv"), c.items);
        const QString lists = s.write(QStringLiteral("layouts.tsv"), c.lists);
        const Diagnostics diag = s.run({texts}, items, lists);
        ASSERT_FALSE(diag.ok()) << c.reason;
        const QString where = QDir(QFileInfo(texts).absolutePath()).filePath(QLatin1String(c.file)) + QLatin1Char(':') + QString::number(c.line);
        const QString error = diag.errors.first();
        EXPECT_TRUE(error.startsWith(where + QStringLiteral(": "))) << c.reason << " -> " << joined(diag).toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.reason << " -> " << joined(diag).toStdString();
        EXPECT_FALSE(QFile::exists(s.output(QStringLiteral("Lijsten.xml"))));
        EXPECT_FALSE(QFile::exists(s.output(QStringLiteral("Teksten.xml"))));
    }
}

} // namespace test_resgen
