// The database check at start-up: the general settings row of a new database, the decision to
// bring the texts up to date, the season year, the newer-database warning, the round counters,
// the main picture, the recalculation and the next-season reminder.
#include "program/shell/afsluiten.h"
#include "app/texts/teksten.h"
#include "clubbouwer.h"
#include "database/upgrade/upgrade.h"
#include "finance/tabellen/boeken.h"
#include "members/tabellen/nummering.h"
#include "tekst/finance.h"
#include "tekst/upgrade.h"
#include "app/records/algemeen.h"
#include "app/records/recordtabellen.h"
#include "program/shell/algemeeninstellingen.h"
#include "program/shell/opstart.h"
#include "program/shell/opstartteksten.h"
#include "seasons/seizoen.h"
#include "program/shell/seizoenstart.h"
#include "kerntest.h"
#include "platform/lockfile.h"
#include "schrijfbeletsel.h"
#include "qstringprint.h"
#include "shippedtexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace club;
using namespace club::test;

namespace {

const QString Algemeen = QStringLiteral("Algemeen");

// Collects the row that matches waar into a map from column name to value. With no match the map
// is empty, and looking up a column in it gives an invalid QVariant, which converts to 0, false or
// an empty text. An expected 0 or empty text therefore also comes out for an absent row or a
// misspelt column, so tests where that matters check the row's presence or the map's size as well.
QVariantMap Rij(db::Database& db, const QString& tabel, const db::Values& waar = {})
{
    QVariantMap m;
    const auto rij = db.findRow(tabel, waar);
    if (rij)
        for (int i = 0; i < rij->count(); ++i)
            m.insert(rij->name(i), rij->value(i));
    return m;
}

// Creates the file or empties an existing one; the folder has to be there already, as QFile makes
// none. The helper returns void because ASSERT_TRUE needs that, and a failing assertion leaves
// this helper, not the test that called it. The destructor of f flushes and closes, so the content
// is on disk when the call returns.
void MaakBestand(const QString& pad, const QByteArray& inhoud = "x")
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// A database whose general settings row exists, with stored versions and language as given.
struct Bestaand : Installatie {
    // Starts from the complete default row and then overwrites five columns, so the columns not
    // named here hold the defaults. A taal of 0 stands for a database that stores no language, and
    // an empty version text for a version that was not recorded.
    Bestaand(const QString& D, const QString& T, const QString& NL, const QString& EN, int taal)
    {
        VoegVolledigeRijToe(db(), Algemeen, StandaardAlgemeen(*p));
        zetAlgemeen(QStringLiteral("DataBaseVersie"), D);
        zetAlgemeen(QStringLiteral("TekstVersie"), T);
        zetAlgemeen(QStringLiteral("TekstVersieNL"), NL);
        zetAlgemeen(QStringLiteral("TekstVersieEN"), EN);
        zetAlgemeen(QStringLiteral("Taal"), taal);
    }
};

} // namespace

TEST(GeneralSettingsRow, ANewDatabaseGetsEveryValueOfTheDefaultRow)
{
    Installatie i;
    // The start month of a new database follows this date: 2 April gives the Maand 4 expected in
    // the row and the BeginMaand 4 checked at the end.
    i.p->Vandaag = QDate(2025, 4, 2);
    QVariantMap rij;
    // The row as it was written, before the start-up records the new text versions in it.
    i.d.bijAanroep = [&](const QString& naam) {
        // The list import is the first call a start makes on a new database, when the row is in
        // place but the texts have not been read in. A read after the start would find TekstVersie
        // 5560 and OudeSeizoenenGekoppeld 1 instead of the initial values.
        if (naam == QLatin1String("ImporteerLijsten"))
            rij = Rij(i.db(), Algemeen);
    };
    ASSERT_TRUE(OpenDataBase(*i.p, i.d));
    EXPECT_EQ(i.db().count(Algemeen), 1);

    // Values are compared as text further down, so it makes no difference whether a column holds
    // 118 as a number or as a string. A new setting needs an entry here and a higher count in both
    // size checks.
    const QVariantMap verwacht{
        {"Maand", 4}, {"Ledenregistratie", 1}, {"Internecompetitie", 1}, {"Externecompetitie", 1},
        {"Financieleregistratie", 1}, {"Printvoorbeeld", 1}, {"LetterGrootte", 10}, {"LetterGrootteKop", 18},
        {"AantalRegels", 50}, {"AantalRegelsPerGroep", 10}, {"AantalKolommen", 2}, {"AantalMMBovenmarge", 5},
        {"AantalMMLinkermarge", 5}, {"AantalMMHoogte", 20}, {"LetterGrootteEtiket", 10}, {"Voorplaat", "Tesmar.jpg"},
        {"AantalMMBovenmargeAccept", 10}, {"AantalMMLinkermargeAccept", 10}, {"AcceptGiroTekst", ""},
        {"HTMLBackgrnd", "FFFFFF"}, {"LetterGrootteHTML", 10}, {"DataBaseVersie", "118"}, {"Gebruiker", ""},
        {"Wachtwoord", ""}, {"WebsiteURL", ""}, {"SMTPServer", ""}, {"EmailAdressen", ""}, {"EigenEmail", ""},
        {"ServerDir", "/"}, {"JaargegVergrendeld", 0}, {"Taal", 1}, {"ExportXML", 1}, {"TekstVersie", ""},
        {"AantalSchermRegels", 20}, {"LeeftijdSeniorenVanaf", 16}, {"StartSorterenOp", 0}, {"HTMLTransparant", 0},
        {"HTMLHeaderBackgrnd", "FFFFFF"}, {"HTMLHeaderKleurisLijstKleur", 1}, {"HTMLBorder", 1},
        {"HTMLHeaderLetterGrootte", 14}, {"HTMLHeaderFontName", "Verdana"}, {"HTMLHeaderFontStyle", 1},
        {"HTMLLijstFontName", "Verdana"}, {"HTMLLijstFontStyle", 0}, {"AlleenPartijenPrinten", 0},
        {"AlleenPartijenInHTML", 0}, {"GeenKopInHTML", 0}, {"HTMLWebsiteBackgrnd", "FFFFFF"},
        {"HTMLEvenBackgrnd", "FFFFFF"}, {"TekstVersieNL", ""}, {"TekstVersieEN", ""}, {"HTMLCharsetUTF8", 0},
        {"Scoretabelopwebsite", 1}, {"Kruistabelopwebsite", 1}, {"HTMLWebsiteHeaderFontColor", "000000"},
        {"HTMLWebsiteLijstFontColor", "000000"}, {"PrintLijstKopFontName", "Arial"}, {"PrintLijstKopFontStyle", 1},
        {"PrintLijstFontName", "Arial"}, {"PrintLijstFontStyle", 0}, {"AllePartijenVanDatumPrinten", 0},
        {"AllePartijenVanDatumInHTML", 0}, {"LaatstGetoondeVersie", 5560}, {"Indelingopwebsite", 0},
        {"VoorlopigeIndelingopwebsite", 0}, {"RuimteTussenCellen", 0}, {"SoortIndelingOpPrintout", 0},
        {"AantalUitslagenRondenPerRegel", 20}, {"BackupHistorisch", 0}, {"InclRedenAfwezig", 0},
        {"ToonWachtwoord", 0}, {"KruistabelMetBordpunten", 0}, {"RanglijstPerRondeOpWebsite", 0},
        {"FTPTLSVerplicht", 1}, // a new installation uploads only over TLS
    };
    // Beside the 75 settings the row keeps the highest member number handed out, which the settings never write:
    // none yet in a new database; the mark of the seasons an older version made linked, which the start sets
    // once it has looked: a new database has none to link; and the start's notices not yet told: none.
    ASSERT_EQ(rij.size(), 78);
    EXPECT_TRUE(rij.value(QStringLiteral("TeMelden")).toString().isEmpty());
    EXPECT_EQ(rij.value(QStringLiteral("HoogsteLidnummer")).toInt(), 0);
    EXPECT_EQ(rij.value(QStringLiteral("OudeSeizoenenGekoppeld")).toInt(), 0);
    EXPECT_EQ(Rij(i.db(), Algemeen).value(QStringLiteral("OudeSeizoenenGekoppeld")).toInt(), 1);
    // A key entered twice would collapse into one map entry, which this count brings to light.
    // Together with the 78 above and the three columns checked by name, it also shows that the row
    // has no column this test leaves out.
    EXPECT_EQ(verwacht.size(), 75);
    for (auto it = verwacht.cbegin(); it != verwacht.cend(); ++it) {
        ASSERT_TRUE(rij.contains(it.key())) << it.key().toStdString();
        const QVariant& v = rij[it.key()];
        // Checked apart from the value, because a null converts to an empty text and would pass
        // for a written empty setting such as Gebruiker.
        EXPECT_FALSE(v.isNull()) << it.key().toStdString() << " is empty, not written";
        EXPECT_EQ(v.toString(), it.value().toString()) << it.key().toStdString();
    }
    EXPECT_EQ(i.p->sel.BeginMaand, 4);
}

// A language chosen before the database exists goes into the new row. The text version is recorded
// in the column of that language, here TekstVersieEN, while TekstVersieNL stays empty because no
// Dutch texts were asked for.
TEST(GeneralSettingsRow, TheDraughtsEditionAndAnEnglishUserGetTheirOwnValues)
{
    Installatie i(TProgramma::Dammen);
    i.p->sel.HuidigeTaal = 2;
    ASSERT_TRUE(OpenDataBase(*i.p, i.d));
    const QVariantMap rij = Rij(i.db(), Algemeen);
    EXPECT_EQ(rij[QStringLiteral("Taal")].toInt(), 2);
    EXPECT_EQ(rij[QStringLiteral("TekstVersieEN")].toString(), QStringLiteral("5560"));
    EXPECT_EQ(rij[QStringLiteral("TekstVersieNL")].toString(), QString());
    EXPECT_EQ(i.p->sel.HuidigeTaal, 2);
}

TEST(UpToDate, ANewDatabaseImportsListsThenTextsAndRecordsTheTextVersion)
{
    Installatie i;
    ASSERT_TRUE(OpenDataBase(*i.p, i.d));
    // An ASSERT, not an EXPECT: the two lines after it index the log and would read past its end
    // on a shorter one. The order matters too, with list layouts before texts.
    ASSERT_GE(i.d.log.size(), 2);
    EXPECT_EQ(i.d.log[0], QStringLiteral("ImporteerLijsten"));
    EXPECT_EQ(i.d.log[1], QStringLiteral("ImporteerTeksten"));
    // The default row of a new database already carries version 118, so there is nothing to
    // upgrade.
    EXPECT_EQ(i.d.aantal(QStringLiteral("DatabaseUpdate 118")), 0);
    const QVariantMap rij = Rij(i.db(), Algemeen);
    EXPECT_EQ(rij[QStringLiteral("TekstVersie")].toString(), QStringLiteral("5560"));
    EXPECT_EQ(rij[QStringLiteral("TekstVersieNL")].toString(), QStringLiteral("5560"));
    EXPECT_EQ(i.p->AlgemeneGegevens.TekstVersie, QStringLiteral("5560"));

    // The next start finds it up to date.
    Installatie tweede;
    // The second installation takes over the file of the first. Its own database is closed and
    // removed first because QFile::copy does not overwrite an existing file, and the first one is
    // closed before the copy so that no connection is still working on the source.
    tweede.p->db.close();
    QFile::remove(tweede.p->DBFile);
    i.p->db.close();
    ASSERT_TRUE(QFile::copy(i.p->DBFile, tweede.p->DBFile));
    tweede.p->db.open(tweede.p->DBFile, false);
    ASSERT_TRUE(OpenDataBase(*tweede.p, tweede.d));
    EXPECT_EQ(tweede.d.aantal(QStringLiteral("ImporteerLijsten")), 0);
    EXPECT_EQ(tweede.d.aantal(QStringLiteral("ImporteerTeksten")), 0);
    EXPECT_TRUE(tweede.ui.messages.empty());
}

// Runs a start for each combination of stored versions and checks three things together: whether
// lists and texts were read in, which version the upgrade was called with, and which version
// columns changed. Lists and texts go together here: each case expects both or neither.
TEST(UpToDate, StoredVersionsDecideTheReImport)
{
    struct Geval {
        const char* naam;
        const char* D;
        const char* T;
        const char* NL;
        const char* EN;
        int taal;
        int wegTaal;    // the language a text (no column heading) is removed of; 0 none
        bool import;
        int update;     // version passed to DatabaseUpdate, -1 when not asked
        const char* NLna; // TekstVersieNL afterwards
        const char* ENna;
    };
    // Both TekstVersie and the column of the language in use have to be current. An unreadable x1
    // beside a Dutch 5560 leads to an import, and so does an empty TekstVersieEN beside
    // TekstVersie 5560. The version of the other language has no say: an English database with
    // TekstVersieNL empty is left as it is. A database version of 7,4 is passed on as 7 and abc as
    // 0, and both bring the texts along.
    const Geval gevallen[] = {
        {"current", "118", "5560", "5560", "", 1, 0, false, -1, "5560", ""},
        {"current, written with a comma", "118", "5560,0", "5560", "", 1, 0, false, -1, "5560", ""},
        {"a text of its language missing", "118", "5560", "5560", "", 1, 1, true, -1, "5560", ""},
        {"a text of the other language missing", "118", "5560", "5560", "", 1, 2, false, -1, "5560", ""},
        {"English, a text of its language missing", "118", "5560", "", "5560", 2, 2, true, -1, "", "5560"},
        {"older texts", "118", "5550", "5550", "", 1, 0, true, -1, "5560", ""},
        {"English, no English version", "118", "5560", "5560", "", 2, 0, true, -1, "5560", "5560"},
        {"English current, Dutch not asked", "118", "5560", "", "5560", 2, 0, false, -1, "", "5560"},
        {"older database, comma version", "7,4", "5130", "", "", 1, 0, true, 7, "5560", ""},
        {"database version no number", "abc", "5560", "5560", "", 1, 0, true, 0, "5560", ""},
        {"text version no number", "118", "x1", "5560", "", 1, 0, true, -1, "5560", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Bestaand i(QString::fromLatin1(g.D), QString::fromLatin1(g.T), QString::fromLatin1(g.NL), QString::fromLatin1(g.EN), g.taal);
        // Removes a single text, the one with the highest rowid in that language. The versions
        // still read as current, so an import can only come from noticing the gap. Column headings
        // are skipped, because the case is about a missing text that is not one of them.
        if (g.wegTaal)
            i.db().exec(QStringLiteral("DELETE FROM Teksten WHERE rowid = (SELECT max(rowid) FROM Teksten WHERE Taal = %1 "
                                       "AND SoortTekstItem <> %2)")
                            .arg(g.wegTaal)
                            .arg(soorttekst::ItemInLijst));
        ASSERT_TRUE(OpenDataBase(*i.p, i.d));
        EXPECT_EQ(i.d.aantal(QStringLiteral("ImporteerLijsten")), g.import ? 1 : 0);
        EXPECT_EQ(i.d.aantal(QStringLiteral("ImporteerTeksten")), g.import ? 1 : 0);
        // For a case without an upgrade this looks for version -1 and expects none, which says
        // little by itself. The next line counts calls with whatever version, so the pair means
        // exactly one call with the expected version, or no call at all.
        EXPECT_EQ(i.d.aantal(QStringLiteral("DatabaseUpdate %1").arg(g.update)), g.update >= 0 ? 1 : 0);
        EXPECT_EQ(i.d.log.filter(QStringLiteral("DatabaseUpdate")).size(), g.update >= 0 ? 1 : 0);
        const QVariantMap rij = Rij(i.db(), Algemeen);
        // Without an import the stored text has to stay letter for letter: 5560,0 is not tidied
        // into 5560, which shows that nothing was written.
        EXPECT_EQ(rij[QStringLiteral("TekstVersie")].toString(), g.import ? QStringLiteral("5560") : QString::fromLatin1(g.T));
        EXPECT_EQ(rij[QStringLiteral("TekstVersieNL")].toString(), QString::fromLatin1(g.NLna));
        EXPECT_EQ(rij[QStringLiteral("TekstVersieEN")].toString(), QString::fromLatin1(g.ENna));
        EXPECT_EQ(i.p->sel.HuidigeTaal, g.taal);
    }
}

// An older database that stores no language: the start speaks the language of the start-up's own words (the
// settings file's, else Dutch), reads the texts in in it and stores it, rather than asking for texts of language 0.
TEST(UpToDate, ADatabaseWithoutALanguageTakesTheStartUpsLanguage)
{
    // First round: no language in the database and no settings file, so Dutch (1) is expected.
    // Second round: the settings file says 2, so English.
    for (const int instelling : {0, 2}) {
        SCOPED_TRACE(instelling);
        Bestaand i(QStringLiteral("118"), QStringLiteral("5550"), QString(), QString(), 0);
        QTemporaryDir map;
        if (instelling) {
            i.p->instellingen = std::make_unique<SettingsFile>(map.filePath(QStringLiteral("Tesmar.ini")));
            i.p->instellingen->setValue(SettingsFile::Taal, QString::number(instelling));
        }
        const int verwacht = instelling ? instelling : 1;
        // Holds the language in force at the moment the texts are read in, since a language that
        // was put right afterwards would look the same at the end. It stays -1 when no import took
        // place, which then fails the comparison.
        int taalBijImport = -1;
        i.d.bijAanroep = [&](const QString& naam) {
            if (naam == QLatin1String("ImporteerTeksten"))
                taalBijImport = i.p->sel.HuidigeTaal;
        };
        ASSERT_TRUE(OpenDataBase(*i.p, i.d));
        EXPECT_EQ(taalBijImport, verwacht);
        EXPECT_EQ(i.p->sel.HuidigeTaal, verwacht);
        const QVariantMap rij = Rij(i.db(), Algemeen);
        EXPECT_EQ(rij[QStringLiteral("Taal")].toInt(), verwacht);
        EXPECT_EQ(rij[instelling == 2 ? QStringLiteral("TekstVersieEN") : QStringLiteral("TekstVersieNL")].toString(), QStringLiteral("5560"));
    }
    // Current in every other respect: no texts read in again, and the start-up's language is the one it keeps.
    Bestaand i(QStringLiteral("118"), QStringLiteral("5560"), QStringLiteral("5560"), QString(), 0);
    // Taken as Dutch, the stored TekstVersieNL of 5560 is current, so no import follows; the
    // language is still written to the row, because the row had none.
    ASSERT_TRUE(OpenDataBase(*i.p, i.d));
    EXPECT_EQ(i.d.aantal(QStringLiteral("ImporteerTeksten")), 0);
    EXPECT_EQ(i.p->sel.HuidigeTaal, 1);
    EXPECT_EQ(Rij(i.db(), Algemeen)[QStringLiteral("Taal")].toInt(), 1);
}

// The two steps fail in turn. A failing list import stops the start before the texts are asked
// for, hence 0 calls; a failing text import has been called once. Either way the version columns
// stay empty, so a later start still sees texts that are out of date.
TEST(UpToDate, AFailedImportEndsTheStartAndRecordsNothing)
{
    for (const bool lijstenMislukt : {true, false}) {
        SCOPED_TRACE(lijstenMislukt ? "list layouts fail" : "texts fail");
        Installatie i;
        i.d.lijstenImport = !lijstenMislukt;
        // The opposite of the list import, so exactly one of the two steps fails in each round and
        // a failure can be put down to that step.
        i.d.tekstenImport = lijstenMislukt;
        EXPECT_FALSE(OpenDataBase(*i.p, i.d));
        EXPECT_EQ(i.d.aantal(QStringLiteral("ImporteerTeksten")), lijstenMislukt ? 0 : 1);
        const QVariantMap rij = Rij(i.db(), Algemeen);
        EXPECT_EQ(rij[QStringLiteral("TekstVersie")].toString(), QString());
        EXPECT_EQ(rij[QStringLiteral("TekstVersieNL")].toString(), QString());
        EXPECT_EQ(i.db().count(QStringLiteral("Jaargeg")), 0);      // the season was not loaded
        EXPECT_EQ(i.d.aantal(QStringLiteral("ToonMenus")), 0);      // the menus stay hidden
    }
}

// Versions are stored with a decimal comma, whatever the separators in the settings passed in.
// With a point as separator, 7,4 still reads as 7, while 7.4 is no number and gives 0. Spaces
// around the number are ignored, a negative number is kept, and a value beyond the range of int,
// such as 1E99, becomes the largest int instead of overflowing.
TEST(StoredVersions, AreReadWithADecimalCommaAndTruncated)
{
    FormatSettings punt; // the user's separators do not matter
    const std::pair<const char*, int> gevallen[] = {
        {"118", 118}, {"7,4", 7}, {"7", 7}, {"5560", 5560}, {" 5560 ", 5560}, {"", 0},
        {"abc", 0}, {"7.4", 0}, {"-3", -3}, {"1E99", std::numeric_limits<int>::max()},
    };
    for (const auto& [tekst, getal] : gevallen)
        EXPECT_EQ(LeesVersieGetal(QString::fromLatin1(tekst), punt), getal) << tekst;
    // Reading with a comma must not leave the comma behind in the caller's settings.
    EXPECT_EQ(punt.DecimalSeparator, QLatin1Char('.'));

    // The version of the language itself goes first and TekstVersie is the fallback. With 5130 as
    // the general version, Dutch gives 5130 until TekstVersieNL holds 5250; English, which has no
    // version of its own, keeps giving 5130. With nothing stored the answer is 0.
    TAlgemeen a;
    a.TekstVersie = QStringLiteral("5130");
    EXPECT_EQ(VorigeTekstVersie(a, 1, punt), 5130);
    a.TekstVersieNL = QStringLiteral("5250");
    EXPECT_EQ(VorigeTekstVersie(a, 1, punt), 5250);
    EXPECT_EQ(VorigeTekstVersie(a, 2, punt), 5130);
    EXPECT_EQ(VorigeTekstVersie(TAlgemeen{}, 2, punt), 0);
}

// The season carries the year in which it began: this year once the start month has been reached,
// otherwise last year. With start month 9, 31 August 2025 belongs to 2024 and 1 September to 2025.
// With start month 1 the season is the calendar year, so 5 January is already 2025.
TEST(SeasonYear, FollowsTheStartMonth)
{
    struct Geval {
        QDate vandaag;
        int maand;
        int jaar;
    };
    const Geval gevallen[] = {
        {QDate(2025, 3, 10), 9, 2024}, {QDate(2025, 9, 1), 9, 2025}, {QDate(2025, 8, 31), 9, 2024},
        {QDate(2025, 12, 1), 1, 2025}, {QDate(2025, 1, 5), 1, 2025}, {QDate(2025, 1, 5), 2, 2024},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.vandaag.toString(Qt::ISODate).toStdString() + " month " + std::to_string(g.maand));
        Bestaand i(QStringLiteral("118"), QStringLiteral("5560"), QStringLiteral("5560"), QString(), 1);
        i.p->Vandaag = g.vandaag;
        i.zetAlgemeen(QStringLiteral("Maand"), g.maand);
        ASSERT_TRUE(OpenDataBase(*i.p, i.d));
        EXPECT_EQ(i.p->sel.HuidigJaar, g.jaar);
        EXPECT_EQ(i.p->sel.BeginMaand, g.maand);
        // No season row was put in beforehand, so this one was made by the start, for the year it
        // worked out.
        EXPECT_TRUE(i.db().exists(QStringLiteral("Jaargeg"), {{QStringLiteral("Jaar"), g.jaar}}));
    }
}

// Version 120 lies above the program's 118 and text version 5570 above its 5560. The user has to
// read the warning while the file is still untouched, so the test compares the number of changes
// at the warning with the number before the start.
TEST(NewerDatabase, IsToldBeforeAnythingIsWrittenToIt)
{
    Bestaand i(QStringLiteral("120"), QStringLiteral("5570"), QStringLiteral("5570"), QString(), 1);
    // Without a club row the start has something to write later on, which makes the order of
    // warning and writing visible.
    i.db().deleteRows(QStringLiteral("Clubgeg"), {});
    const qint64 voor = Wijzigingen(i.db());
    qint64 bijWaarschuwing = -1;
    const QString waarschuwing = i.tekst(tekst::Hoofdvenster::DatabaseNieuwer);
    // With an empty text the hook below could match some other message, so the text is checked
    // before it is used.
    ASSERT_FALSE(waarschuwing.isEmpty());
    // Runs while the message is being shown. The initial -1 cannot equal a real count of changes,
    // so a warning that does not appear fails the comparison as well.
    i.ui.bijMelding = [&](const QString& tekst) {
        if (tekst == waarschuwing)
            bijWaarschuwing = Wijzigingen(i.db());
    };
    ASSERT_TRUE(OpenDataBase(*i.p, i.d));
    ASSERT_EQ(i.meldingen().count(waarschuwing), 1);
    EXPECT_EQ(i.meldingen().first(), waarschuwing);
    EXPECT_EQ(bijWaarschuwing, voor);
    // The start then went on and wrote the club row and a first season.
    EXPECT_GT(Wijzigingen(i.db()), voor);
    EXPECT_TRUE(i.db().exists(QStringLiteral("Jaargeg"), {{QStringLiteral("Jaar"), 2025}}));
    // The newer texts in the file are kept: a higher text version counts as up to date and is not
    // replaced by the program's own.
    EXPECT_EQ(i.d.aantal(QStringLiteral("ImporteerTeksten")), 0);
}

// The boundary of the check: versions equal to the program's own, 118 and 5560, do not count as
// newer.
TEST(NewerDatabase, ACurrentOneDrawsNoWarning)
{
    Bestaand i(QStringLiteral("118"), QStringLiteral("5560"), QStringLiteral("5560"), QString(), 1);
    ASSERT_TRUE(OpenDataBase(*i.p, i.d));
    EXPECT_EQ(i.meldingen().count(i.tekst(tekst::Hoofdvenster::DatabaseNieuwer)), 0);
}

namespace {

// A loaded season 2025 with two competitions, one poule and one club team.
struct Seizoen : Bestaand {
    // The language and year are also set on the selection directly, because a test may load the
    // season with InitJaarGegevens without going through OpenDataBase, which would otherwise
    // settle them.
    Seizoen() : Bestaand(QStringLiteral("118"), QStringLiteral("5560"), QStringLiteral("5560"), QString(), 1)
    {
        p->sel.HuidigeTaal = 1;
        p->sel.HuidigJaar = 2025;
        VoegVolledigeRijToe(db(), QStringLiteral("Jaargeg"), StandaardJaargeg(2025));
        // The season's count has to agree with the two Groepgeg rows added below: a competition
        // whose number lies beyond the count is not treated as one of the season. The statement
        // needs no WHERE because 2025 is the only season here so far.
        db().exec(QStringLiteral("UPDATE Jaargeg SET AantalGroepen = 2"));
        VoegVolledigeRijToe(db(), QStringLiteral("Groepgeg"), StandaardGroepgeg(2025, QStringLiteral("groep")));
        QVariantMap tweede = StandaardGroepgeg(2025, QStringLiteral("groep"));
        tweede[QStringLiteral("Groep")] = 2;
        VoegVolledigeRijToe(db(), QStringLiteral("Groepgeg"), tweede);
        VoegVolledigeRijToe(db(), QStringLiteral("Poulegeg"), StandaardPoulegeg(2025));
        VoegVolledigeRijToe(db(), QStringLiteral("ClubTeam"), StandaardClubTeam(2025));
    }
    void uitslag(int groep, int ronde, bool geenUitslag)
    {
        // The member number is made from round and group, so that results do not share one: round
        // 3 of group 2 belongs to member 32. This holds for group numbers below ten.
        ClubBouwer(db(), 2025).uitslag({.lidnr = ronde * 10 + groep, .groep = groep, .ronde = ronde, .soort = WedstrijdType::Partij,
                                        .overige = {{"GeenUitslag", geenUitslag}}});
    }
    void indeling(int groep, int ronde)
    {
        ClubBouwer(db(), 2025).indeling(groep, ronde, 1, 0, 0);
    }
};

} // namespace

// Group 1 has results up to round 4 but stores 5, and the poule stores team round 2 without a
// single team result: those two entries are wrong. Group 2 and the club team agree with their
// rows. The test checks that exactly the two wrong entries are written and that the others are not
// touched.
TEST(RoundCounters, OnlyEntriesThatDifferFromTheStoredRoundsAreWritten)
{
    Seizoen s;
    for (int r = 1; r <= 4; ++r)
        s.uitslag(1, r, false);
    s.uitslag(1, 5, true); // a paired round without results counts for the pairing only
    for (int r = 1; r <= 5; ++r)
        s.indeling(1, r);
    for (int r = 1; r <= 3; ++r)
        s.uitslag(2, r, false);
    // This result does not name GeenUitslag. Its round 3 is also the highest ordinary round of
    // group 2, so the expected counter is 3 with or without it.
    s.db().exec(QStringLiteral("INSERT INTO RndUitsl (Lidnummer, Groep, Ronde, Jaar, WedstrijdType) VALUES (99, 2, 3, 2025, 1)"));
    // Board results and team pairings feed other counters than the competitions do. The board
    // result in round 3 equals the stored LaatstIngevoerdeBordRonde, and the pairing in round 6
    // equals LaatstIngedeeldeTeamRonde, so neither asks for a write.
    s.db().insertRow(QStringLiteral("BrdUitsl"), {{"Jaar", 2025}, {"Team", 1}, {"Ronde", 3}, {"Bord", 1}, {"GeenUitslag", false}});
    s.db().insertRow(QStringLiteral("TeamIndg"), {{"TeamNummer", 1}, {"Ronde", 6}, {"Jaar", 2025}, {"Poule", 1}});
    // Another season's rows are not counted.
    ClubBouwer(s.db(), 2024).uitslag({.lidnr = 7, .ronde = 9, .soort = WedstrijdType::Partij});
    s.db().exec(QStringLiteral("UPDATE Groepgeg SET LaatstIngevoerdeRonde = 5, LaatstIngedeeldeRonde = 5 WHERE Groep = 1"));
    s.db().exec(QStringLiteral("UPDATE Groepgeg SET LaatstIngevoerdeRonde = 3, LaatstIngedeeldeRonde = 0 WHERE Groep = 2"));
    s.db().exec(QStringLiteral("UPDATE Poulegeg SET LaatstIngevoerdeTeamRonde = 2, LaatstIngedeeldeTeamRonde = 6"));
    s.db().exec(QStringLiteral("UPDATE ClubTeam SET LaatstIngevoerdeBordRonde = 3"));
    // Loads the season into memory, and its place matters: after the stored counters above, so
    // that the wrong ones are loaded, and before the marks below, so that memory does not know
    // them. A row written from memory then loses its mark, and a row left alone keeps it.
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(*s.p), s.p->sel, s.d));
    // Marks in the rows that a write of the loaded entry would overwrite.
    s.db().exec(QStringLiteral("UPDATE Groepgeg SET MaxAantalRonden = 77"));
    s.db().exec(QStringLiteral("UPDATE Poulegeg SET Klasse = 'X'"));
    s.db().exec(QStringLiteral("UPDATE ClubTeam SET TeamLeider = 77"));

    // Two entries: competition 1, going from round 5 back to 4, and the poule, going from team
    // round 2 back to 0.
    EXPECT_EQ(HerstelRondeTellers(*s.p), 2);

    auto groep = [&](int g) { return Rij(s.db(), QStringLiteral("Groepgeg"), {{"Jaar", 2025}, {"Groep", g}}); };
    EXPECT_EQ(groep(1)[QStringLiteral("LaatstIngevoerdeRonde")].toInt(), 4);
    EXPECT_EQ(groep(1)[QStringLiteral("LaatstIngedeeldeRonde")].toInt(), 5);
    // The whole entry is written, not just its counter: the mark 77 was replaced by the value
    // loaded before it was set. Changes made to the row behind the program's back are lost in the
    // same way.
    EXPECT_EQ(groep(1)[QStringLiteral("MaxAantalRonden")].toInt(), 0); // written from memory
    EXPECT_EQ(groep(2)[QStringLiteral("MaxAantalRonden")].toInt(), 77); // not written
    const QVariantMap poule = Rij(s.db(), QStringLiteral("Poulegeg"));
    EXPECT_EQ(poule[QStringLiteral("LaatstIngevoerdeTeamRonde")].toInt(), 0);
    EXPECT_EQ(poule[QStringLiteral("LaatstIngedeeldeTeamRonde")].toInt(), 6);
    const QVariantMap team = Rij(s.db(), QStringLiteral("ClubTeam"));
    EXPECT_EQ(team[QStringLiteral("TeamLeider")].toInt(), 77);
    // The loaded entries have to be corrected along with the rows; otherwise a later write from
    // memory would bring the wrong counters back.
    EXPECT_EQ(s.p->Competitiegegevens.Gegevens[1].LaatstIngevoerdeRonde, 4);
    EXPECT_EQ(s.p->Poulegegevens.Gegevens[1].LaatstIngevoerdeTeamRonde, 0);

    EXPECT_EQ(HerstelRondeTellers(*s.p), 0); // in step now
}

// Tournament players get the lowest number that is free from 10001 up, so gaps are filled before
// the end is extended. Member 37 lies below the range and has no influence. With 10001, 10002 and
// 10004 taken the answer is 10003, and once that is used, 10005.
TEST(TournamentNumbers, TheFirstFreeNumberFrom10001)
{
    Installatie i;
    EXPECT_EQ(NieuwToernooinummer(i.db()), 10001);
    auto lid = [&](int nr) { i.db().insertRow(QStringLiteral("Leden"), {{"LidNummer", nr}, {"Jaar", 2025}, {"TypeLid", 1}}); };
    lid(37);
    lid(10001);
    lid(10002);
    lid(10004);
    EXPECT_EQ(NieuwToernooinummer(i.db()), 10003);
    lid(10003);
    EXPECT_EQ(NieuwToernooinummer(i.db()), 10005);
    // One transaction around nearly ten thousand inserts; without it SQLite would commit each of
    // them separately, which is slow.
    db::Transaction t(i.db());
    for (int nr = 10005; nr <= 20000; ++nr)
        lid(nr);
    lid(20001); // a team
    t.commit();
    // The range ends at 20000, as 20001 and up belong to teams. When it is full there is no number
    // to give, and the caller gets an empty optional rather than a number from the teams' range.
    EXPECT_EQ(NieuwToernooinummer(i.db()), std::nullopt);
}

// Only member 37 qualifies: type 1, season 2025 and a number below 10001. Member 38 belongs to
// 2024, member 5 is of type 0, and 10001 already lies in the range.
TEST(TournamentNumbers, PlayersBelow10001MoveWithEveryReference)
{
    Installatie i;
    i.p->sel.HuidigJaar = 2025;
    auto lid = [&](int nr, int type, int jaar = 2025) {
        i.db().insertRow(QStringLiteral("Leden"), {{"LidNummer", nr}, {"Jaar", jaar}, {"TypeLid", type}});
    };
    lid(37, 1);
    lid(38, 1, 2024); // another season's: left alone
    lid(5, 0);
    lid(10001, 1);
    // Two references that have to move along: the pairing, where 37 plays black, and his row in
    // the competition.
    ClubBouwer(i.db(), 2025).indeling(1, 1, 1, 5, 37).deelnemer({.lidnr = 37, .groep = 1});
    // A number still referred to by old results is not handed out.
    i.db().insertRow(QStringLiteral("RndUitsl"), {{"Lidnummer", 10002}, {"Groep", 1}, {"Ronde", 1}});
    // One player moved. He gets 10003, since 10001 is in use by a member and 10002 still appears
    // in a result although it has no member row. Handing out 10002 would give him somebody else's
    // old results.
    EXPECT_EQ(NummerToernooispelersOm(*i.p), 1);
    EXPECT_TRUE(i.db().exists(QStringLiteral("Leden"), {{"LidNummer", 10003}}));
    EXPECT_TRUE(i.db().exists(QStringLiteral("Leden"), {{"LidNummer", 38}}));
    EXPECT_EQ(i.db().scalar(QStringLiteral("SELECT LidNummerZwartSpeler FROM Indeling")).toInt(), 10003);
    EXPECT_TRUE(i.db().exists(QStringLiteral("LedenGrp"), {{"LidNummer", 10003}}));
    // A second run finds nothing below 10001 in this season, so renumbering can be repeated
    // without moving anybody twice.
    EXPECT_EQ(NummerToernooispelersOm(*i.p), 0);
}

// A tournament player's relation and the document booked on it follow his new number; a fault in the move that
// would leave a breach of the books' rules behind leaves him his number and tells the breach, and the next moves.
TEST(TournamentNumbers, TheBooksFollowTheNumberWithinTheirRules)
{
    // Player 36 goes first and takes 10001, after which 37 should get 10002. In the second round
    // the move of 37 loses his member row, which would leave his relation without a member. That
    // move has to be undone as a whole while the one of 36 stands.
    for (const bool fout : {false, true}) {
        SCOPED_TRACE(fout ? "a move that loses his member row" : "books that keep their rules");
        Installatie i;
        i.p->sel.HuidigJaar = 2025;
        i.p->sel.HuidigeTaal = 1;
        for (const int nr : {36, 37})
            i.db().insertRow(QStringLiteral("Leden"), {{"LidNummer", nr}, {"Jaar", 2025}, {"TypeLid", 1}});
        BoekenVanLid(i.db(), 37, 2025);
        if (fout)
            VerliesLidBij(i.db(), QStringLiteral("Leden"), QStringLiteral("LidNummer"), QStringLiteral("OLD.LidNummer = 37"),
                          QStringLiteral("LidNummer"));
        // Taken before the move for comparison. The member number stands in the Relaties row, so
        // the bookings themselves must come out unchanged in both rounds.
        const QStringList boekingen = Rijen(i.db(), QStringLiteral("Boeking"), 2025);
        // The count covers completed moves: both players normally, and just player 36 when the
        // move of 37 is taken back.
        EXPECT_EQ(NummerToernooispelersOm(*i.p), fout ? 1 : 2);
        EXPECT_TRUE(i.db().exists(QStringLiteral("Leden"), {{"LidNummer", 10001}}));
        const int lid = fout ? 37 : 10002;
        EXPECT_TRUE(i.db().exists(QStringLiteral("Leden"), {{"LidNummer", lid}}));
        EXPECT_EQ(i.db().findRow(QStringLiteral("Relaties"), {{"Relatienummer", 101}})->getInt(QStringLiteral("Lidnummer")), lid);
        EXPECT_EQ(Rijen(i.db(), QStringLiteral("Boeking"), 2025), boekingen);
        EXPECT_EQ(BoekenBreuken(*i.p, 2025), QStringList());
        // The message names relation 101 and the number 10002 that the player would have had, not
        // the 37 he keeps, because the breach was found in the state after the move.
        EXPECT_EQ(i.meldingen(), fout ? QStringList{i.tekst(tekst::BoekenRegels::RelatieZonderLid)
                                                        .arg(QStringLiteral("101 (Voorlopig)"), QStringLiteral("10002"))}
                                      : QStringList());
    }
}

// A picture set by the user is shown when it is an ordinary file: a bare name is looked up in the
// program folder and a full path is taken as it stands. Failing that, the edition's own picture is
// used, in the wide version on a wide screen. The choice is written back to the settings with its
// full path.
TEST(MainPicture, TheSettingTheEditionsOwnAndTheWideOne)
{
    Installatie i;
    VoegVolledigeRijToe(i.db(), Algemeen, StandaardAlgemeen(*i.p));
    MaakBestand(i.pad(QStringLiteral("prog/tesmar.jpg")));
    MaakBestand(i.pad(QStringLiteral("prog/TesmarW.jpg")));
    MaakBestand(i.pad(QStringLiteral("prog/club.jpg")));
    MaakBestand(i.pad(QStringLiteral("elders.jpg")));
    const QString prog = i.pad(QStringLiteral("prog/"));
    // Opening a named pipe for reading blocks until something writes to it, so a start that merely
    // checked for the name's existence could hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(prog + QStringLiteral("pijp.jpg")).constData(), 0600), 0);
    struct Geval {
        QString voorplaat;
        QSize scherm;
        QString getoond;
    };
    // The sizes fit a limit of 0.95 times the height, rounded, which the width has to exceed. At
    // height 1052 the limit is 999 and a width of 1000 gets the wide picture; at 1053 it is 1000,
    // which a width of 1000 does not exceed. A picture of the user's own, such as club.jpg, stays
    // on a wide screen, while the edition's tesmar.jpg gives way to the wide one.
    const Geval gevallen[] = {
        {QStringLiteral("club.jpg"), QSize(1920, 1080), prog + QStringLiteral("club.jpg")},
        {i.pad(QStringLiteral("elders.jpg")), QSize(800, 600), i.pad(QStringLiteral("elders.jpg"))},
        {QStringLiteral("weg.jpg"), QSize(800, 1000), prog + QStringLiteral("tesmar.jpg")},
        {QStringLiteral("weg.jpg"), QSize(1000, 1000), prog + QStringLiteral("TesmarW.jpg")},
        {QString(), QSize(1920, 1080), prog + QStringLiteral("TesmarW.jpg")},
        {QStringLiteral("tesmar.jpg"), QSize(1000, 1052), prog + QStringLiteral("TesmarW.jpg")}, // 1000 > round(999.4)
        {QStringLiteral("tesmar.jpg"), QSize(1000, 1053), prog + QStringLiteral("tesmar.jpg")},
        // A named pipe set as the picture keeps the start waiting for nothing: the edition's own instead.
        {QStringLiteral("pijp.jpg"), QSize(800, 1000), prog + QStringLiteral("tesmar.jpg")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.voorplaat.toStdString());
        i.zetAlgemeen(QStringLiteral("Voorplaat"), g.voorplaat);
        // The settings are loaded again after the row was changed directly, because the choice
        // starts from the loaded settings and not from the row.
        i.p->AlgemeneGegevens.Read(i.db());
        i.p->Schermgrootte = g.scherm;
        EXPECT_EQ(KiesVoorplaat(*i.p), g.getoond);
        EXPECT_EQ(Rij(i.db(), Algemeen)[QStringLiteral("Voorplaat")].toString(), g.getoond);
    }
    // Without any picture nothing is shown; the edition's own is remembered for when it comes.
    QFile::remove(prog + QStringLiteral("tesmar.jpg"));
    i.zetAlgemeen(QStringLiteral("Voorplaat"), QStringLiteral("weg.jpg"));
    i.p->AlgemeneGegevens.Read(i.db());
    // A screen that is not wide: TesmarW.jpg still exists, but it does not step in for the
    // ordinary picture that was just removed.
    i.p->Schermgrootte = QSize(800, 1000);
    EXPECT_EQ(KiesVoorplaat(*i.p), QString());
    EXPECT_EQ(Rij(i.db(), Algemeen)[QStringLiteral("Voorplaat")].toString(), prog + QStringLiteral("tesmar.jpg"));
}

// After an upgrade the stored standings are recalculated for each competition and the help page on
// versions is shown. The separate test of the highest value is then left out, as its outcome could
// only lead to the same recalculation.
TEST(Recalculation, AfterAnUpgradeEveryCompetitionWithTheVersionHelp)
{
    Seizoen s;
    s.zetAlgemeen(QStringLiteral("DataBaseVersie"), QStringLiteral("100"));
    // With four boards per game, competition 2 becomes a team competition, which needs an extra
    // pass for its players.
    s.db().exec(QStringLiteral("UPDATE Groepgeg SET AantalBordenPerPartij = 4 WHERE Groep = 2"));
    s.d.databaseUpdate = true;
    ASSERT_TRUE(OpenDataBase(*s.p, s.d));
    EXPECT_EQ(s.d.aantal(QStringLiteral("DatabaseUpdate 100")), 1);
    EXPECT_EQ(s.d.aantal(QStringLiteral("ToonHelp VersieBeheer.htm")), 1);
    EXPECT_EQ(s.d.log.filter(QStringLiteral("TestHoogsteWaarde")).size(), 0);
    // One pass per competition after the season load's own, and one more per player for the
    // team competition played under the Swiss system.
    const int ladenSorteren = 1;
    // Four in all: one from loading the season, one for each of the two competitions, and the
    // extra one for the players of competition 2.
    EXPECT_EQ(s.d.aantal(QStringLiteral("SorterenIntern")), ladenSorteren + 3);
    // The recording window notes at each pass whether it concerned the players of a team
    // competition; that holds for exactly one of the four.
    EXPECT_EQ(std::count(s.d.teamSpelersBijSorteren.begin(), s.d.teamSpelersBijSorteren.end(), true), 1);
    EXPECT_TRUE(s.p->Competitiegegevens.Gegevens[1].Sorteren);
    EXPECT_TRUE(s.p->Competitiegegevens.Gegevens[2].Sorteren);
}

// Without an upgrade the start asks for the test of the highest value once. When the answer is
// that it was recomputed, both competitions follow, so the one pass of the season load becomes
// three. The help page on versions stays closed in both cases.
TEST(Recalculation, WhenTheHighestValueWasRecomputed)
{
    for (const bool herberekend : {false, true}) {
        Seizoen s;
        s.d.hoogsteWaarde = herberekend;
        ASSERT_TRUE(OpenDataBase(*s.p, s.d));
        EXPECT_EQ(s.d.aantal(QStringLiteral("TestHoogsteWaarde 1")), 1);
        EXPECT_EQ(s.d.aantal(QStringLiteral("SorterenIntern")), herberekend ? 3 : 1);
        EXPECT_EQ(s.d.log.filter(QStringLiteral("ToonHelp")).size(), 0);
    }
}

// "Herbereken en sorteer" tells how far it is: the competitions done out of all, before each one is
// recalculated and once at the end; a season without competitions says nothing.
TEST(Recalculation, ProgressCountsTheCompetitionsDone)
{
    Seizoen s;
    ASSERT_TRUE(OpenDataBase(*s.p, s.d));
    struct Stand {
        int positie, maximum, herberekend;
        // Needed to compare the vectors of positions as a whole below.
        bool operator==(const Stand&) const = default;
    };
    std::vector<Stand> gezien;
    // The start has already sorted once or more, so passes are counted from here. That lets each
    // progress report be tied to the number of competitions really done at that moment.
    const int voor = s.d.aantal(QStringLiteral("SorterenIntern"));
    const Progress voortgang = [&](int positie, int maximum) {
        gezien.push_back({positie, maximum, s.d.aantal(QStringLiteral("SorterenIntern")) - voor});
    };
    SorteerAlleCompetities(*s.p, s.d, voortgang);
    EXPECT_EQ(gezien, (std::vector<Stand>{{0, 2, 0}, {1, 2, 1}, {2, 2, 2}}));

    gezien.clear();
    // Changed in memory alone: the number of competitions comes from the loaded season, not from
    // the row in the database.
    s.p->Jaargegevens.AantalGroepen = 0;
    SorteerAlleCompetities(*s.p, s.d, voortgang);
    EXPECT_TRUE(gezien.empty());
}

// What a crash or a kill left owed is honoured in every season: another season's marked competitions
// (within its count) are recalculated on that season's records, the current season's competitions are
// marked in the database before and recalculated through the window after (their standings share the
// table), and every season's federation marks are cleared by their recalculations.
TEST(Recalculation, TheMarksOfEverySeasonAreHonouredAtStart)
{
    Seizoen s;
    VoegVolledigeRijToe(s.db(), QStringLiteral("Jaargeg"), StandaardJaargeg(2024));
    s.db().exec(QStringLiteral("UPDATE Jaargeg SET AantalGroepen = 2 WHERE Jaar = 2024"));
    // Season 2024 counts two competitions but has three rows. Competition 1 is marked and has to
    // be recalculated, 2 is not marked, and 3 is marked but lies outside the count.
    for (int g = 1; g <= 3; ++g) {
        QVariantMap c = StandaardGroepgeg(2024, QStringLiteral("groep"));
        c[QStringLiteral("Groep")] = g;
        c[QStringLiteral("Sorteren")] = g != 2; // competition 3 lies beyond the season's count
        VoegVolledigeRijToe(s.db(), QStringLiteral("Groepgeg"), c);
    }
    VoegVolledigeRijToe(s.db(), QStringLiteral("Poulegeg"), StandaardPoulegeg(2024));
    VoegVolledigeRijToe(s.db(), QStringLiteral("ClubTeam"), StandaardClubTeam(2024));
    // The marks of the current season are cleared first, so that the marks found on it after the
    // start were set by the start itself.
    s.db().exec(QStringLiteral("UPDATE Groepgeg SET Sorteren = 0 WHERE Jaar = 2025"));
    // Teams are marked in one season and players in the other, so both kinds of federation mark
    // are covered, and both an earlier season and the current one.
    recordtabellen::ZetBondsMarkering(s.db(), 2024, recordtabellen::BondsMarkering::Teams, true);
    recordtabellen::ZetBondsMarkering(s.db(), 2025, recordtabellen::BondsMarkering::Spelers, true);
    ClubBouwer(s.db(), 2025).bondsTeam(11, QStringLiteral("SV De Toren")).bondsTeam(12, QStringLiteral("Delft"));

    ASSERT_TRUE(OpenDataBase(*s.p, s.d));
    EXPECT_TRUE(s.ui.messages.empty()) << s.meldingen().join(QStringLiteral("; ")).toStdString();
    auto gemarkeerd = [&s](int jaar, int groep) {
        return Rij(s.db(), QStringLiteral("Groepgeg"), {{"Jaar", jaar}, {"Groep", groep}})[QStringLiteral("Sorteren")].toBool();
    };
    EXPECT_FALSE(gemarkeerd(2024, 1));
    EXPECT_FALSE(gemarkeerd(2024, 2));
    EXPECT_TRUE(gemarkeerd(2024, 3)) << "no competition of the season";
    // The window (here a recording one) recalculates the current season's competitions, marked first.
    EXPECT_EQ(s.d.aantal(QStringLiteral("SorterenIntern")), 2);
    // The recording window notes the call without recalculating, so the marks set beforehand are
    // still there. This is what a start broken off at this point would leave behind for the next
    // one to find.
    EXPECT_TRUE(gemarkeerd(2025, 1));
    EXPECT_TRUE(gemarkeerd(2025, 2));
    for (int jaar : {2024, 2025}) {
        const QVariantMap j = Rij(s.db(), QStringLiteral("Jaargeg"), {{"Jaar", jaar}});
        EXPECT_FALSE(j[QStringLiteral("BondsspelersSorteren")].toBool()) << jaar;
        EXPECT_FALSE(j[QStringLiteral("BondsteamsSorteren")].toBool()) << jaar;
    }

    // Once the window has done its part nothing is owed: a mark beyond a season's count is no competition's.
    s.db().exec(QStringLiteral("UPDATE Groepgeg SET Sorteren = 0 WHERE Jaar = 2025"));
    EXPECT_TRUE(recordtabellen::OpenstaandeHerberekeningen(s.db()).empty());
}

TEST(NextSeason, IsRemindedOfInTheMonthBeforeItStarts)
{
    struct Geval {
        QDate vandaag;
        int maand;
        bool volgendBestaat;
        bool herinnering;
    };
    // The reminder belongs to the month just before the start month, and the year may turn in
    // between: December comes before start month 1. For start month 8, July reminds, June is too
    // early, and in August the new season has already begun. A next season that already exists
    // makes the reminder superfluous.
    const Geval gevallen[] = {
        {QDate(2025, 12, 10), 1, false, true}, {QDate(2025, 7, 10), 8, false, true},
        {QDate(2025, 7, 10), 8, true, false},  {QDate(2025, 6, 10), 8, false, false},
        {QDate(2025, 8, 10), 8, false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.vandaag.toString(Qt::ISODate).toStdString());
        Bestaand i(QStringLiteral("118"), QStringLiteral("5560"), QStringLiteral("5560"), QString(), 1);
        i.p->Vandaag = g.vandaag;
        i.zetAlgemeen(QStringLiteral("Maand"), g.maand);
        // The season the start will arrive at, by the same rule as in the SeasonYear test. July
        // 2025 with start month 8 is season 2024, so the next season that may already exist is
        // 2025.
        const int seizoen = g.vandaag.month() < g.maand ? g.vandaag.year() - 1 : g.vandaag.year();
        if (g.volgendBestaat)
            VoegVolledigeRijToe(i.db(), QStringLiteral("Jaargeg"), StandaardJaargeg(seizoen + 1));
        ASSERT_TRUE(OpenDataBase(*i.p, i.d));
        EXPECT_EQ(i.meldingen().count(i.tekst(tekst::Hoofdvenster::NieuwSeizoenVolgendeMaand)), g.herinnering ? 1 : 0);
    }
    EXPECT_TRUE(VolgendeMaandNieuwSeizoen(12, 1));
    EXPECT_FALSE(VolgendeMaandNieuwSeizoen(1, 1));
}

// Pins the whole conversation between the start and its window on a new database. The list is
// compared in full, so an added, dropped or moved call shows up here. Menus are shown after lists
// and texts are in, and the title comes last.
TEST(StartUp, TheWindowIsAskedInTheOrderOfTheStart)
{
    Installatie i;
    // A screen of 600 by 800 is not wide, so the ordinary picture made on the next line is the one
    // expected.
    i.p->Schermgrootte = QSize(600, 800);
    MaakBestand(i.pad(QStringLiteral("prog/tesmar.jpg")));
    ASSERT_TRUE(OpenDataBase(*i.p, i.d));
    const QStringList verwacht{
        "ImporteerLijsten", "ImporteerTeksten", "LeesMenu", "VulBoekingsItems", "ToonMenus", "ZetMenuToestand",
        "SorterenIntern", "ToonVoorplaat", "ZetMenuToestand", "TestHoogsteWaarde 1", "Titel",
    };
    EXPECT_EQ(i.d.log, verwacht);
    EXPECT_EQ(i.d.voorplaten, QStringList{i.pad(QStringLiteral("prog/tesmar.jpg"))});
    EXPECT_EQ(i.p->SchermRegels, 20);
    EXPECT_EQ(i.p->sel.HuidigJaar, 2025);
    EXPECT_EQ(i.p->sel.HuidigeGroep, 1);
    EXPECT_EQ(i.db().count(QStringLiteral("Clubgeg")), 1);
    const QVariantMap club = Rij(i.db(), QStringLiteral("Clubgeg"));
    // Fixes the number of columns, because the loop below gives every column except Bondsnummer
    // the same expectation. A new column with another initial value needs its own exception there.
    EXPECT_EQ(club.size(), 8);
    for (auto it = club.cbegin(); it != club.cend(); ++it) {
        // A null would pass the text comparison on the next line as an empty value, so it is ruled
        // out separately.
        EXPECT_FALSE(it.value().isNull()) << it.key().toStdString();
        EXPECT_EQ(it.value().toString(), it.key() == QLatin1String("Bondsnummer") ? QStringLiteral("0") : QString())
            << it.key().toStdString();
    }
    EXPECT_TRUE(i.ui.messages.empty());
}

TEST(StartUp, ScreenRowsOutsideTenToHundredBecomeTwenty)
{
    // Both limits belong to the range: 10 and 100 are kept, while 9 and 101 fall back to 20. The
    // stored value is read at the start, and the corrected one ends up in SchermRegels.
    const std::pair<int, int> gevallen[] = {{9, 20}, {10, 10}, {100, 100}, {101, 20}, {35, 35}};
    for (const auto& [opgeslagen, regels] : gevallen) {
        Bestaand i(QStringLiteral("118"), QStringLiteral("5560"), QStringLiteral("5560"), QString(), 1);
        i.zetAlgemeen(QStringLiteral("AantalSchermRegels"), opgeslagen);
        ASSERT_TRUE(OpenDataBase(*i.p, i.d));
        EXPECT_EQ(i.p->SchermRegels, regels) << opgeslagen;
    }
}

TEST(DatabaseFile, ANewDatabaseBesideAnUnreadableOldOneSaysWhyAndStaysAsMade)
{
    QTemporaryDir dir;
    OpnameUi ui;
    Programma p(TProgramma::Schaken, ui);
    p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    p.mappen.DBPath = dir.path() + QLatin1Char('/');
    // A file with the name of the old general table but with a single byte in it, so the
    // conversion finds something to convert and cannot read it.
    MaakBestand(dir.filePath(QStringLiteral("ALGEMEEN.DB")));
    // Still counts as opened: a failed conversion of the old data does not stop the new database
    // from being made and used.
    ASSERT_EQ(OpenDatabaseBestand(p), DatabaseOpening::Geopend);
    EXPECT_TRUE(p.db.isOpen());
    EXPECT_EQ(p.DBFile, dir.filePath(QStringLiteral("Tesmar.sqlite")));
    // The old general table is no table: the conversion says so and converts nothing.
    ASSERT_EQ(ui.messages.size(), 1u);
    // Compares the first line of the message alone: section cuts the expected text at its first
    // line break, and the detail after it is left free. The 1 asks for the Dutch wording.
    EXPECT_TRUE(ui.messages[0].second.startsWith(
        OpstartBericht(OpstartTekst::ConversieMislukt, 1).arg(p.mappen.DBPath, QStringLiteral("ALGEMEEN.DB")).section(QLatin1Char('\n'), 0, 0)))
        << ui.messages[0].second.toStdString();
    // The new database keeps the accounts it was made with for the current year, so the failed
    // conversion took nothing away from it.
    EXPECT_EQ(p.db.count(QStringLiteral("Rekening"), {{QStringLiteral("Jaar"), p.Vandaag.year()}}), 21);

    // The next start opens the database it made and says nothing.
    p.db.close();
    ui.messages.clear();
    ASSERT_EQ(OpenDatabaseBestand(p), DatabaseOpening::Geopend);
    EXPECT_TRUE(ui.messages.empty());
}

// With the window at hand the conversion runs under its progress dialog, which tells a failure too.
TEST(DatabaseFile, TheConversionRunsUnderTheWindowsProgressDialog)
{
    QTemporaryDir dir;
    OpnameUi ui;
    OpnameDiensten d;
    Programma p(TProgramma::Schaken, ui);
    p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    p.mappen.DBPath = dir.path() + QLatin1Char('/');
    // The services are passed as a pointer; without them, as in the test above, the conversion
    // runs without a dialog. Here the folder holds no old tables, so the dialog has to stay away.
    ASSERT_EQ(OpenDatabaseBestand(p, &d), DatabaseOpening::Geopend);
    EXPECT_FALSE(d.log.contains(QStringLiteral("OudeDatabaseOmzetten"))) << "no old database: no dialog";

    // A second, clean folder is needed, since the first one now holds a database and a start there
    // would open that one instead of converting.
    QTemporaryDir oud;
    p.db.close();
    p.mappen.DBPath = oud.path() + QLatin1Char('/');
    // Written in another case than the ALGEMEEN.DB of the test above: the old table is found
    // either way, and the message quotes the name as it stands on disk.
    MaakBestand(oud.filePath(QStringLiteral("Algemeen.db")));
    ASSERT_EQ(OpenDatabaseBestand(p, &d), DatabaseOpening::Geopend);
    EXPECT_EQ(d.log.count(QStringLiteral("OudeDatabaseOmzetten")), 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].second.contains(QStringLiteral("Algemeen.db"))) << ui.messages[0].second.toStdString();
}

TEST(DatabaseFile, AFileThatCannotBeMadeIsExplainedAndLeavesNothing)
{
    QTemporaryDir dir;
    OpnameUi ui;
    Programma p(TProgramma::Dammen, ui);
    // This folder does not exist, so the texts and lists that go into a new database cannot be
    // read and making it fails halfway.
    p.mappen.ProgrammaMap = dir.filePath(QStringLiteral("leeg/")); // no text or list file
    p.mappen.DBPath = dir.path() + QLatin1Char('/');
    EXPECT_EQ(OpenDatabaseBestand(p), DatabaseOpening::Mislukt);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].first, MessageKind::Error);
    EXPECT_TRUE(ui.messages[0].second.startsWith(QStringLiteral("Programma kan database niet aanmaken.")));
    EXPECT_TRUE(ui.messages[0].second.contains(dir.filePath(QStringLiteral("Dorvalen.sqlite"))));
    // No half-made database may remain, nor a hidden or temporary file, or the next start would
    // find something to open. This is checked before the settings file is written into the same
    // folder, as that would show up in the list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // The language of the last start, from the settings file: there is no text table to ask.
    p.instellingen = std::make_unique<SettingsFile>(dir.filePath(QStringLiteral("Dorvalen.ini")));
    p.instellingen->setValue(SettingsFile::Taal, QStringLiteral("2"));
    ui.messages.clear();
    EXPECT_EQ(OpenDatabaseBestand(p), DatabaseOpening::Mislukt);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].second.startsWith(QStringLiteral("The program cannot create its database.")));
}

TEST(StartUp, TheWholeStartFromAnEmptySettingsFile)
{
    QTemporaryDir dir;
    OpnameUi ui;
    OpnameDiensten d;
    Programma p(TProgramma::Schaken, ui);
    p.instellingen = std::make_unique<SettingsFile>(dir.filePath(QStringLiteral("config/Tesmar.ini")));
    p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    p.mappen.DocumentenMap = dir.filePath(QStringLiteral("docs/"));
    // Only the documents folder itself is made here; the Tesmar folder in it is left to the start,
    // which puts the database there when the settings name no other place.
    QDir().mkpath(p.mappen.DocumentenMap);
    ASSERT_TRUE(Opstarten(p, d, QLocale(QLocale::Dutch, QLocale::Netherlands)));
    // Windows holds the separators of the system as the locale gives them, while
    // Formaatinstellingen holds those the program writes with.
    EXPECT_EQ(p.Windows.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(p.Formaatinstellingen.ShortDateFormat, QStringLiteral("dd-mm-yyyy"));
    EXPECT_EQ(p.Formaatinstellingen.DateSeparator, QLatin1Char('-'));
    EXPECT_EQ(p.DBFile, p.mappen.DocumentenMap + QStringLiteral("Tesmar/Tesmar.sqlite"));
    EXPECT_TRUE(p.db.isOpen());
    EXPECT_FALSE(p.MakerServer.Ingesteld());
    EXPECT_TRUE(d.log.contains(QStringLiteral("Titel")));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(p.instellingen->value(SettingsFile::Taal), QStringLiteral("1")); // for the next start's own words
}

TEST(StartUp, NumbersAreWrittenAsTheProgramsLanguageWritesThemWhateverTheSystem)
{
    Opstart o;
    // Gives the decimal separator followed by the thousands separator, so Dutch reads as a comma
    // and a point. It goes through o at each call and therefore also follows the program object of
    // a later run.
    auto separators = [&o] {
        return QString(o.p->Formaatinstellingen.DecimalSeparator) + o.p->Formaatinstellingen.ThousandSeparator;
    };
    // A Dutch program on an English system.
    ASSERT_TRUE(Opstarten(*o.p, o.d, QLocale(QLocale::English, QLocale::UnitedStates)));
    ASSERT_EQ(o.p->sel.HuidigeTaal, TaalNederlands);
    // The separators of the system stay known next to those of the program: a point here, although
    // the program itself writes a comma.
    EXPECT_EQ(o.p->Windows.DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(separators(), QStringLiteral(",."));
    EXPECT_EQ(o.p->Formaatinstellingen.ShortDateFormat, QStringLiteral("dd-mm-yyyy"));

    // The general settings switch the language, and back when they are cancelled.
    ASSERT_TRUE(WijzigTaal(*o.p, o.d, TaalEngels));
    EXPECT_EQ(separators(), QStringLiteral(".,"));
    ASSERT_TRUE(HerstelTaal(*o.p, o.d, TaalNederlands));
    EXPECT_EQ(separators(), QStringLiteral(",."));

    // An English program on a Dutch system.
    o.p->db.exec(QStringLiteral("Update Algemeen Set Taal = 2"));
    o.volgendeRun();
    ASSERT_TRUE(Opstarten(*o.p, o.d, QLocale(QLocale::Dutch, QLocale::Netherlands)));
    ASSERT_EQ(o.p->sel.HuidigeTaal, TaalEngels);
    EXPECT_EQ(o.p->Windows.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(separators(), QStringLiteral(".,"));
}

// The database a first start makes is held in the file itself once it is there, as one that was there before: a copy
// that reaches it through a hard link in another folder is kept off.
TEST(StartUp, ADatabaseMadeAtStartIsHeldInTheFileItself)
{
    Opstart o;
    ASSERT_TRUE(o.start());
    ASSERT_TRUE(QDir().mkpath(o.pad(QStringLiteral("elders"))));
    const QString link = o.pad(QStringLiteral("elders/Tesmar.sqlite"));
    // A hard link is a second name for the same file, so the two paths differ while the data is
    // shared. A lock made next to the database would not be noticed from the other folder; one
    // held in the file itself is.
    ASSERT_EQ(::link(QFile::encodeName(o.standaardBestand()).constData(), QFile::encodeName(link).constData()), 0);
    LockFile ander(LockFile::besideFile(link), link);
    EXPECT_EQ(ander.tryLock(LockHolder::self({})), LockFile::Result::HeldElsewhere);
}

TEST(StartUp, AnEmptyDatabaseFileIsMadeAnew)
{
    // What a first start killed in its first moments left behind with an older version.
    Opstart o;
    QDir().mkpath(o.pad(QStringLiteral("docs/Tesmar")));
    // An empty file of zero bytes at the place of the database. It holds nothing that could be
    // lost, so it is treated as absent: no question and no message, unlike a file with foreign
    // content.
    MaakBestand(o.standaardBestand(), QByteArray());
    ASSERT_TRUE(o.start());
    EXPECT_TRUE(o.ui.messages.empty());
    EXPECT_TRUE(o.d.databaseVragen.empty());
    EXPECT_EQ(o.p->db.count(QStringLiteral("Teksten")), ShippedTextRows);
}

// A database made before the website's TLS setting existed starts, gets the column, empty, and
// keeps its settings.
TEST(StartUp, ADatabaseFromBeforeALaterColumnGetsItAtStart)
{
    Opstart o;
    ASSERT_TRUE(o.start());
    // A setting with a recognisable value, to show that adding the column leaves the rest of the
    // row as it was.
    o.p->AlgemeneGegevens.Gebruiker = QStringLiteral("club");
    ASSERT_TRUE(o.p->AlgemeneGegevens.Write(o.p->db));
    o.p->db.dropColumn(QStringLiteral("Algemeen"), QStringLiteral("FTPTLSVerplicht"));
    o.volgendeRun();
    ASSERT_TRUE(o.start());
    EXPECT_TRUE(o.ui.messages.empty());
    EXPECT_TRUE(o.p->db.describe(QStringLiteral("Algemeen")).field(QStringLiteral("FTPTLSVerplicht")));
    EXPECT_EQ(o.p->AlgemeneGegevens.Gebruiker, QStringLiteral("club"));
    // The added column is empty and reads as false, so an existing installation goes on uploading
    // as it did. A new database gets 1 here.
    EXPECT_FALSE(o.p->AlgemeneGegevens.FTPTLSVerplicht);
}

// A database whose books an older version carried into the current season from the season before, without linking
// them: the start links them once, leaves a copy beside the file and tells it in the
// database's language; the next start finds the mark and says nothing.
TEST(StartUp, TheSeasonsAnOlderVersionMadeAreLinkedOnceAndTold)
{
    Opstart o;
    ASSERT_TRUE(o.start());
    const int jaar = o.p->sel.HuidigJaar;
    financien::Rekening bank;
    bank.Rekeningnummer = 1100;
    bank.Soort = int(financien::SoortRekening::Balans);
    // Gives both seasons the same account, so that there is something to link. The check comes
    // first because the new database may already have it, and a second insert would make a
    // duplicate.
    for (const int j : {jaar - 1, jaar})
        if (!financien::RekeningBestaat(o.p->db, j, bank.Rekeningnummer))
            ClubBouwer(o.p->db, j).rekening(bank);
    // Takes the file back to the state of an older version: accounts in both seasons without a
    // link between them, and below that no mark that the start has already looked.
    o.p->db.exec(QStringLiteral("UPDATE Rekening SET OvergedragenVan = NULL, Overgedragen = NULL"));
    o.p->db.exec(QStringLiteral("UPDATE Algemeen SET OudeSeizoenenGekoppeld = NULL"));
    o.volgendeRun();
    o.ui.messages.clear();
    ASSERT_TRUE(o.start());
    // Built after the start, as it needs the texts and the season of the program as it is now
    // running.
    const QString gekoppeld = o.p->Bericht(tekst::DatabaseBijwerken::SeizoenenGekoppeld).arg(SeizoenTekst(jaar, o.p->sel.BeginMaand).trimmed());
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_TRUE(o.ui.messages[0].second.startsWith(gekoppeld)) << o.ui.messages[0].second.toStdString();
    EXPECT_TRUE(QFileInfo::exists(upgrade::KopieNaam(o.standaardBestand(), upgrade::LaatsteStap)));
    db::Database& db = o.p->db;
    // As many accounts of this season point to the previous one as the previous season has, so
    // none of them was left without a successor.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rekening WHERE Jaar = :j AND OvergedragenVan = :v"),
                        {{QStringLiteral("j"), jaar}, {QStringLiteral("v"), jaar - 1}})
                  .toInt(),
              db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rekening WHERE Jaar = :j"), {{QStringLiteral("j"), jaar - 1}}).toInt());
    // The mark was stored by the start above, so this one does not look again and has nothing to
    // tell.
    o.volgendeRun();
    o.ui.messages.clear();
    ASSERT_TRUE(o.start());
    EXPECT_TRUE(o.ui.messages.empty());
}

// A first start on a database of an earlier version killed after it changed the file: the change and its notice stand
// in the file together, and the notice is shown once, whatever write the kill lands on (those of the change, those of
// forgetting the notice, before or after it is shown) and also when the process ends at the notice itself: in the
// killed start or at the next one, never in both; the start after that says nothing. Both notices of a first start:
// the indexes made again and the seasons of an older version linked.
TEST(StartUp, ANoticeAKillKeptFromTheUserIsToldOnceAtTheNextStart)
{
    test::SchijfDieVolKan();
    // Thrown from within the message to end a start at that very point, as if the process stopped
    // there. It is a type of its own, so the catch below does not swallow other exceptions.
    struct Gedood {};
    const struct {
        const char* geval;
        std::function<void(Programma&)> alsOud;
        std::function<QString(Programma&)> melding; // how the notice begins
    } gevallen[] = {
        {"the indexes made again",
         [](Programma& p) {
             p.db.exec(QStringLiteral("DROP INDEX Boeking_JaarIndex"));
         },
         [](Programma&) { return OpstartBericht(OpstartTekst::IndexenVernieuwd, TaalNederlands); }},
        {"the seasons of an older version linked",
         [](Programma& p) {
             // The same preparation as in the test above: one account in both seasons, with the
             // links and the mark taken away.
             const int jaar = p.sel.HuidigJaar;
             financien::Rekening bank;
             bank.Rekeningnummer = 1100;
             bank.Soort = int(financien::SoortRekening::Balans);
             for (const int j : {jaar - 1, jaar})
                 if (!financien::RekeningBestaat(p.db, j, bank.Rekeningnummer))
                     ClubBouwer(p.db, j).rekening(bank);
             p.db.exec(QStringLiteral("UPDATE Rekening SET OvergedragenVan = NULL, Overgedragen = NULL"));
             p.db.exec(QStringLiteral("UPDATE Algemeen SET OudeSeizoenenGekoppeld = NULL"));
         },
         [](Programma& p) {
             return p.Bericht(tekst::DatabaseBijwerken::SeizoenenGekoppeld).arg(SeizoenTekst(p.sel.HuidigJaar, p.sel.BeginMaand).trimmed());
         }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        // A database of the earlier version, and how many writes its first start makes before and after the notice.
        struct Oud {
            Opstart o;
            QString melding;
            int getoond = 0; // times the notice was shown
        };
        // Each kill point needs a fresh file, as a killed start leaves it changed. The expected
        // notice is worked out while the first run is still open and before the file is made old;
        // after that the next run is prepared but not started.
        const auto maakOud = [&g] {
            auto oud = std::make_unique<Oud>();
            EXPECT_TRUE(oud->o.start());
            oud->melding = g.melding(*oud->o.p);
            g.alsOud(*oud->o.p);
            oud->o.volgendeRun();
            return oud;
        };
        int voorMelding = 0, totaal = 0;
        {
            const std::unique_ptr<Oud> oud = maakOud();
            // Counts writes without ending any. This trial run tells how many writes come before
            // the notice and how many the whole start makes, which gives the range of kill points
            // below.
            test::DoodBijSchrijven teller;
            oud->o.ui.bijMelding = [&](const QString& tekst) {
                if (tekst.startsWith(oud->melding))
                    voorMelding = teller.geschreven();
            };
            ASSERT_TRUE(oud->o.start());
            totaal = teller.geschreven();
            // The kill points begin 16 writes before the notice. The first of them has to be at
            // least 1, because 0 is kept for the kill at the notice itself.
            ASSERT_GT(voorMelding, 16);
        }
        // The kill points: every write of the change's end, of forgetting the notice and after it; 0: at the notice.
        std::vector<int> doodBij{0};
        // With the notice after 40 writes and 50 in all, this would give the points 24 to 50,
        // beside the 0 already there.
        for (int n = voorMelding - 16; n <= totaal; ++n)
            doodBij.push_back(n);
        for (const int n : doodBij) {
            SCOPED_TRACE(n == 0 ? std::string("killed at the notice") : "killed at write " + std::to_string(n));
            const std::unique_ptr<Oud> oud = maakOud();
            Opstart& o = oud->o;
            o.ui.bijMelding = [&](const QString& tekst) {
                if (!tekst.startsWith(oud->melding))
                    return;
                // Counts first and throws after, because a user who saw the message has seen it
                // even if the process ends right there. A second showing does not throw, so that a
                // repeat is counted and fails the test.
                if (++oud->getoond == 1 && n == 0)
                    throw Gedood{};
            };
            {
                // Lives just as long as the killed start: the block ends before the next run,
                // whose writes then go through as usual.
                test::DoodBijSchrijven dood(n);
                try {
                    o.start();
                } catch (const Gedood&) {
                }
            }
            o.volgendeRun();
            ASSERT_TRUE(o.start());
            // Counted over the killed start and the one after it together, so the notice appeared
            // in exactly one of them. The line below shows that it is no longer waiting in the
            // file either.
            EXPECT_EQ(oud->getoond, 1);
            EXPECT_TRUE(TeMeldenMeldingen(o.p->db).isEmpty());
            o.volgendeRun();
            ASSERT_TRUE(o.start());
            EXPECT_EQ(oud->getoond, 1);
        }
    }
}

// Two kinds of file under the database's name: a readable database with foreign tables, and plain
// bytes. The user gets a question in both cases, and the file must not change by a single byte.
TEST(StartUp, AFileThatIsNoDatabaseOfTheProgramIsExplainedAndLeftAlone)
{
    const struct {
        const char* geval;
        std::function<void(const QString&)> maak;
    } gevallen[] = {
        {"another program's database",
         [](const QString& pad) {
             db::Database ander;
             ander.open(pad);
             ander.exec(QStringLiteral("CREATE TABLE Contacts (Name TEXT)"));
             ander.exec(QStringLiteral("INSERT INTO Contacts VALUES ('Jansen')"));
         }},
        {"no database at all", [](const QString& pad) { MaakBestand(pad, QByteArray(4096, 'z')); }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        Opstart o;
        QDir().mkpath(o.pad(QStringLiteral("docs/Tesmar")));
        g.maak(o.standaardBestand());
        // The bytes as they were, to compare with the file after the refused start and, later,
        // with the copy that was moved aside.
        const QByteArray voor = Inhoud(o.standaardBestand());

        o.d.databaseAntwoorden = {{DatabaseKeuze::Stoppen, {}}};
        EXPECT_FALSE(o.start());
        ASSERT_EQ(o.d.databaseVragen.size(), 1u);
        const DatabaseVraag& v = o.d.databaseVragen[0];
        EXPECT_TRUE(v.tekst.startsWith(QStringLiteral("Het bestand ") + o.standaardBestand() + QStringLiteral(" is geen database van Tesmar")))
            << v.tekst.toStdString();
        EXPECT_FALSE(v.opnieuw.isEmpty());
        EXPECT_FALSE(v.andereMap.isEmpty());
        EXPECT_TRUE(v.nieuweDatabase.isEmpty()); // its name is taken
        EXPECT_TRUE(o.ui.messages.empty());
        // The program is closed before the comparison, so that whatever closing does to the file
        // is covered as well.
        Afsluiten(*o.p);
        EXPECT_EQ(Inhoud(o.standaardBestand()), voor);

        // Moved aside while the question waits, a retry starts a new database.
        o.volgendeRun();
        o.d.databaseAntwoorden = {{DatabaseKeuze::Opnieuw, {}}};
        // Acts at the moment the question is put, as a user would who moves the file away while
        // the program waits. The retry then finds the name free and makes a new database there.
        o.d.bijAanroep = [&](const QString& naam) {
            if (naam == QLatin1String("DatabaseOnbereikbaar")) {
                ASSERT_TRUE(QFile::rename(o.standaardBestand(), o.pad(QStringLiteral("bewaard"))));
            }
        };
        ASSERT_TRUE(o.start());
        EXPECT_EQ(o.p->DBFile, o.standaardBestand());
        EXPECT_EQ(Inhoud(o.pad(QStringLiteral("bewaard"))), voor);
    }
}

TEST(StartUp, AMissingDatabaseFolderIsNamedAndTheUserDecides)
{
    // Folders are written relative to the test's own folder and completed in the loop. A null
    // database means the start was broken off, so no database may be open afterwards.
    struct Geval {
        const char* geval;
        std::deque<DatabaseAntwoord> antwoorden;
        bool aangesloten;      // the stick is connected while the question waits
        bool gestart;
        const char* instelling; // the stored database folder afterwards
        const char* database;   // the database file in use, relative
    };
    const Geval gevallen[] = {
        {"stop", {{DatabaseKeuze::Stoppen, {}}}, false, false, "stick/Tesmar/", nullptr},
        {"retry once connected", {{DatabaseKeuze::Opnieuw, {}}}, true, true, "stick/Tesmar/", "stick/Tesmar/Tesmar.sqlite"},
        {"retry without connecting, then stop", {{DatabaseKeuze::Opnieuw, {}}, {DatabaseKeuze::Stoppen, {}}}, false, false,
         "stick/Tesmar/", nullptr},
        {"another folder, the picker cancelled first",
         {{DatabaseKeuze::AndereMap, {}}, {DatabaseKeuze::AndereMap, QStringLiteral("elders")}}, false, true, "elders/",
         "elders/Tesmar.sqlite"},
        {"a new database", {{DatabaseKeuze::NieuweDatabase, {}}}, false, true, "docs/Tesmar/", "docs/Tesmar/Tesmar.sqlite"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.geval);
        Opstart o;
        QDir().mkpath(o.pad(QStringLiteral("elders")));
        // The other folder already holds a database, so choosing it opens an existing one.
        KopieerNieuweDatabase(o.pad(QStringLiteral("elders/Tesmar.sqlite")));
        o.instellingen().setValue(SettingsFile::DBPath, o.pad(QStringLiteral("stick/Tesmar/")));
        o.d.databaseAntwoorden = g.antwoorden;
        // Completes the folders in the answers. An empty one stays empty, because that is how a
        // cancelled folder picker is told apart from a choice.
        for (auto& a : o.d.databaseAntwoorden)
            if (!a.map.isEmpty())
                a.map = o.pad(a.map);
        o.d.bijAanroep = [&](const QString& naam) {
            if (naam == QLatin1String("DatabaseOnbereikbaar") && g.aangesloten) {
                QDir().mkpath(o.pad(QStringLiteral("stick/Tesmar")));
                KopieerNieuweDatabase(o.pad(QStringLiteral("stick/Tesmar/Tesmar.sqlite")));
            }
        };
        EXPECT_EQ(o.start(), g.gestart);
        // Each answer is used for one question. A retry in vain and a cancelled picker both bring
        // the question back, so neither ends the start nor counts as a choice.
        EXPECT_EQ(o.d.databaseVragen.size(), g.antwoorden.size());
        ASSERT_FALSE(o.d.databaseVragen.empty());
        const DatabaseVraag& v = o.d.databaseVragen[0];
        EXPECT_TRUE(v.tekst.startsWith(QStringLiteral("De databasemap ") + o.pad(QStringLiteral("stick/Tesmar/"))
                                       + QStringLiteral(" is niet beschikbaar.")))
            << v.tekst.toStdString();
        EXPECT_TRUE(v.tekst.contains(o.pad(QStringLiteral("docs/Tesmar/")))); // where a new one would go
        EXPECT_FALSE(v.nieuweDatabase.isEmpty());
        // The stored folder changes when the user picks another one or has a new database made.
        // Stopping or retrying leaves it alone, so a stick that is connected later is found again.
        EXPECT_EQ(o.instellingen().value(SettingsFile::DBPath), o.pad(QString::fromLatin1(g.instelling)));
        if (g.database) {
            EXPECT_EQ(o.p->DBFile, o.pad(QString::fromLatin1(g.database)));
            EXPECT_TRUE(o.p->db.isOpen());
        } else {
            EXPECT_FALSE(o.p->db.isOpen());
            // Nothing was made in the folder's place.
            EXPECT_FALSE(QFileInfo::exists(o.pad(QStringLiteral("docs/Tesmar"))));
            EXPECT_EQ(QFileInfo::exists(o.pad(QStringLiteral("stick"))), g.aangesloten);
        }
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

TEST(StartUp, TheStartUpsOwnWordsFollowTheLanguageOfTheLastStart)
{
    Opstart o;
    // The folder is missing, so there is no database to take a language or texts from; the words
    // of the question have to come from the program itself, in the language kept in the settings
    // file.
    o.instellingen().setValue(SettingsFile::DBPath, o.pad(QStringLiteral("stick/Tesmar/")));
    o.instellingen().setValue(SettingsFile::Taal, QStringLiteral("2"));
    o.d.databaseAntwoorden = {{DatabaseKeuze::Stoppen, {}}};
    EXPECT_FALSE(o.start());
    ASSERT_EQ(o.d.databaseVragen.size(), 1u);
    EXPECT_TRUE(o.d.databaseVragen[0].tekst.startsWith(QStringLiteral("The database folder "))) << o.d.databaseVragen[0].tekst.toStdString();
    EXPECT_EQ(o.d.databaseVragen[0].stoppen, QStringLiteral("Quit"));
}

TEST(StartUp, ALockedDatabaseIsExplainedAndCanBeRetried)
{
    Opstart o;
    QDir().mkpath(o.pad(QStringLiteral("docs/Tesmar")));
    KopieerNieuweDatabase(o.standaardBestand());
    db::Database ander; // another program that holds the file while it writes
    ander.open(o.standaardBestand(), false);
    // An exclusive transaction keeps other connections from reading as well, so already opening
    // the database fails, and the start comes with a question.
    ander.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    ander.exec(QStringLiteral("DELETE FROM Rekening WHERE 0"));
    // A short wait, so that the start reports the lock at once instead of spending the normal
    // waiting time on each attempt.
    o.p->db.setBusyTimeout(20);
    o.d.databaseAntwoorden = {{DatabaseKeuze::Opnieuw, {}}, {DatabaseKeuze::Opnieuw, {}}};
    o.d.bijAanroep = [&](const QString& naam) {
        // While the second question is being put, the first is the only one recorded, so a size of
        // 1 means the second question. The first retry thus still meets the lock, and the second
        // succeeds.
        if (naam == QLatin1String("DatabaseOnbereikbaar") && o.d.databaseVragen.size() == 1)
            ander.exec(QStringLiteral("COMMIT")); // the other program is closed before the second retry
    };
    ASSERT_TRUE(o.start());
    ASSERT_EQ(o.d.databaseVragen.size(), 2u);
    for (const DatabaseVraag& v : o.d.databaseVragen) {
        EXPECT_TRUE(v.tekst.startsWith(QStringLiteral("De database ") + o.standaardBestand() + QStringLiteral(" is in gebruik")))
            << v.tekst.toStdString();
        // No offer of a new database: the file is there and its name is taken, as with the file of
        // another program.
        EXPECT_TRUE(v.nieuweDatabase.isEmpty());
    }
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(StartUp, ADatabaseLockedDuringItsCheckIsExplained)
{
    Opstart o;
    QDir().mkpath(o.pad(QStringLiteral("docs/Tesmar")));
    KopieerNieuweDatabase(o.standaardBestand());
    db::Database ander; // reading is allowed, writing waits for the other program
    ander.open(o.standaardBestand(), false);
    // An immediate transaction lets others read but not write. The database therefore opens
    // normally, and the start runs into the lock later, at the first write of its check.
    ander.exec(QStringLiteral("BEGIN IMMEDIATE"));
    o.p->db.setBusyTimeout(20);
    EXPECT_FALSE(o.start());
    // At this stage it is an error message that ends the start, not the question with choices that
    // a lock during opening gives.
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].first, MessageKind::Error);
    EXPECT_EQ(o.ui.messages[0].second,
              QStringLiteral("De database %1 is in gebruik bij een ander programma, dat hem vergrendeld houdt. Sluit dat "
                             "programma en start het programma opnieuw.")
                  .arg(o.standaardBestand()));
    // Stays empty when the check did not finish, so the file does not pass for one that is ready
    // for use.
    EXPECT_TRUE(o.p->GereedBestand.isEmpty());
}

TEST(DatabaseCheck, FailsWithItsOwnWordsWhenTheTextTableIsGoneToo)
{
    Installatie i;
    i.db().exec(QStringLiteral("DROP TABLE Algemeen"));
    // With the texts gone as well, the message cannot be looked up in the database and has to come
    // from words in the program itself.
    i.db().exec(QStringLiteral("DROP TABLE Teksten"));
    EXPECT_FALSE(OpenDataBase(*i.p, i.d));
    ASSERT_EQ(i.ui.messages.size(), 1u);
    EXPECT_EQ(i.ui.messages[0].first, MessageKind::Error);
    // The fixed first line is compared up to and including its line break; the detail of the
    // failure follows after that and is left free.
    EXPECT_TRUE(i.ui.messages[0].second.startsWith(QStringLiteral("De database kan niet worden gelezen of bijgewerkt.\n")))
        << i.ui.messages[0].second.toStdString();
    EXPECT_TRUE(i.p->GereedBestand.isEmpty());
}

