// Every file the program writes for the user goes one way: platform/schrijfbestand (`SchrijfGeheel`, a file
// written whole through a file beside it that then takes its place, and `DoCopyFile`, a copy written so),
// told through app/state/schrijfbestand (`SchrijfGebruikersbestand`, `SchrijfFoutTekst`) when it fails. No
// other file under src/ writes a file itself: no PDF writer, save file, file opened to be written, picture or
// document saved, printer's output file, C or POSIX file written, file renamed or copied, database copied into
// a file, or file made through the platform's own primitives (`CreatePrivateFile`, `ReplaceDurably`); but the
// few places named below, each with why: the program's own files and scratch files in a private temporary
// folder. A place on that list that no longer writes a file fails the check, so that it is taken off. Every
// file the build compiles is read (bronbestanden.h); a small planted tree (tests/tools/schrijfweg/, read, never
// built) shows each kind found where it was planted, and what is allowed left alone.

#include "bronbestanden.h"
#include "bronregel.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <set>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_schrijfweg {

namespace {

// The one way's own files (from the source root).
const std::set<QString> EenWeg = {QStringLiteral("src/platform/schrijfbestand.cpp")};

// The places that write files of their own, each with why. A file the user names or sees is never one of them.
const std::map<QString, const char*> EigenBestanden = {
    {QStringLiteral("src/platform/folders.cpp"),
     "the primitives of the database's own files: a new file private from its first byte, a rename made durable"},
    {QStringLiteral("src/platform/lockfile.cpp"), "the lock beside the database, which tells another copy of the program who works on it"},
    {QStringLiteral("src/platform/settingsfile.cpp"),
     "the program's own settings file, private from its first byte, and the test whether it may be written"},
    {QStringLiteral("src/platform/net/ftpclient.cpp"),
     "a download written as it arrives, into the file its caller names: each one in a private temporary folder"},
    {QStringLiteral("src/platform/db/database.cpp"), "the database's own file, and its backup copy made by SQLite"},
    {QStringLiteral("src/program/shell/databasebestand.cpp"),
     "a new database, made under a name of its own and then put in its place"},
    {QStringLiteral("src/program/shell/versiecontrole.cpp"),
     "the line for the maker's server, in a private temporary folder"},
    {QStringLiteral("src/program/window/enkeleinstantie.cpp"),
     "the running program's address for a later start, in the program's own folder"},
    {QStringLiteral("src/app/listkit/filenames.cpp"),
     "the scratch file of a list or export in a private temporary folder, until the user saves or sends it"},
    {QStringLiteral("src/app/listkit/printengine.cpp"),
     "a PDF drawn into memory (QPdfWriter on a buffer); its bytes are written through SchrijfGeheel"},
};

struct Soort {
    const char* naam;
    QRegularExpression patroon;
    bool inTekst = false; // found in a string too (the SQL that writes a file)
};

// What writes a file, in a line of code (its comment left out, and its strings but where the kind says otherwise).
const std::vector<Soort>& Soorten()
{
    static const std::vector<Soort> soorten = {
        {"PDF writer", QRegularExpression(QStringLiteral(R"(\bQPdfWriter\b)"))},
        {"save file", QRegularExpression(QStringLiteral(R"(\bQSaveFile\b)"))},
        {"document or picture writer", QRegularExpression(QStringLiteral(R"(\bQ(?:TextDocument|Image)Writer\b)"))},
        // A picture's save takes the file (a painter's save() takes nothing).
        {"picture saved", QRegularExpression(QStringLiteral(R"((?:\.|->)\s*save\s*\(\s*[^)\s])"))},
        {"printer's output file", QRegularExpression(QStringLiteral(R"(\bsetOutputFileName\s*\()"))},
        {"C or POSIX file written",
         QRegularExpression(QStringLiteral(R"(\bstd::(?:ofstream|fstream)\b|\bfopen\s*\(|\bopen\s*\([^;]*\bO_(?:WRONLY|RDWR|CREAT)\b)"))},
        {"file renamed or copied",
         QRegularExpression(QStringLiteral(R"(\brename\s*\(|\bcopy_file\s*\(|\bstd::filesystem::copy\s*\(|\bQFile::copy\s*\(|(?:\.|->)\s*copy\s*\()"))},
        {"database copied into a file",
         QRegularExpression(QStringLiteral(R"(\bVACUUM\s+INTO\b)"), QRegularExpression::CaseInsensitiveOption), true},
        // A call of the platform's primitives, not their declaration.
        {"platform's own file primitive",
         QRegularExpression(QStringLiteral(R"((?<!bool )\b(?:CreatePrivateFile|ReplaceDurably)\s*\()"))},
    };
    return soorten;
}

int RegelVan(const QString& s, qsizetype positie)
{
    return int(s.left(positie).count(u'\n')) + 1;
}

// The places one file writes a file, as "line: kind". A QFile is known by its name (declared, or made with new or
// make_unique): opened with a mode that writes (WriteOnly, ReadWrite, Append, Truncate, NewOnly), where the call
// may run over several lines.
QStringList Schrijfplaatsen(const QString& tekst)
{
    QStringList regels = tekst.split(u'\n');
    QStringList zonderTekst;
    for (QString& r : regels) {
        r = r.trimmed().startsWith(u'#') ? QString() : bron::ZonderCommentaar(r);
        zonderTekst << bron::ZonderTekst(r);
    }
    const QString metTekst = regels.join(u'\n');
    const QString code = zonderTekst.join(u'\n');

    std::map<int, QStringList> gevonden;
    for (const Soort& s : Soorten()) {
        const QString& waarin = s.inTekst ? metTekst : code;
        for (auto it = s.patroon.globalMatch(waarin); it.hasNext();)
            gevonden[RegelVan(waarin, it.next().capturedStart())] << QString::fromLatin1(s.naam);
    }
    static const QRegularExpression bestand(QStringLiteral(
        R"(\bQFile\s*\*?\s*(\w+)\s*[({;=]|\b(\w+)\s*=\s*(?:new\s+QFile\b|std::make_(?:unique|shared)\s*<\s*QFile\s*>))"));
    std::set<QString> namen;
    for (auto it = bestand.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        namen.insert(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
    }
    for (const QString& naam : namen) {
        const QRegularExpression open(QStringLiteral(R"(\b%1\s*(?:\.|->)\s*open\s*\([^;]*\b(?:WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b)")
                                          .arg(QRegularExpression::escape(naam)));
        for (auto it = open.globalMatch(code); it.hasNext();)
            gevonden[RegelVan(code, it.next().capturedStart())] << QStringLiteral("file opened to be written");
    }
    QStringList uit;
    for (const auto& [regel, soorten] : gevonden) {
        QStringList s = soorten;
        s.removeDuplicates();
        uit << QStringLiteral("%1: %2").arg(regel).arg(s.join(QStringLiteral(", ")));
    }
    return uit;
}

// Every place under `wortel`/src that writes a file, as "file:line: kind", by file (the one way's own among them).
std::map<QString, QStringList> Schrijvers(const QString& wortel)
{
    std::map<QString, QStringList> uit;
    for (const bron::Bestand& b : bron::Bestanden(wortel + QStringLiteral("/src"))) {
        const QString naam = QStringLiteral("src/") + b.naam;
        for (const QString& plaats : Schrijfplaatsen(b.inhoud))
            uit[naam] << naam + QLatin1Char(':') + plaats;
    }
    return uit;
}

// The places outside the one way and the files on the list.
QStringList Breuken(const std::map<QString, QStringList>& schrijvers)
{
    QStringList uit;
    for (const auto& [bestand, plaatsen] : schrijvers)
        if (!EenWeg.count(bestand) && !EigenBestanden.count(bestand))
            uit << plaatsen;
    return uit;
}

} // namespace

// The sources write the user's files one way; only the places named with their reason write files of their own,
// and each of them still does.
TEST(SchrijfWeg, ElkGebruikersbestandGaatDeEneWeg)
{
    const std::map<QString, QStringList> schrijvers = Schrijvers(QStringLiteral(TM_SOURCE_DIR));
    EXPECT_EQ(Breuken(schrijvers).join(u'\n').toStdString(), "") << "write them through SchrijfGebruikersbestand (app/state/schrijfbestand.h)";
    for (const auto& [bestand, waarom] : EigenBestanden)
        EXPECT_TRUE(schrijvers.count(bestand)) << bestand.toStdString() << " writes no file of its own any more (" << waarom
                                               << "): take it off the list";
    for (const QString& bestand : EenWeg)
        EXPECT_TRUE(schrijvers.count(bestand)) << bestand.toStdString() << " is the one way, and writes";
}

// A planted tree: a dialog that saves a PDF with a writer of its own is found, and so is each other kind, where it
// stands; a file written through the one way, a file read, a painter's save and the words in a comment are not.
TEST(SchrijfWeg, GeplanteBreukenWordenGevonden)
{
    EXPECT_EQ(Breuken(Schrijvers(QStringLiteral(TM_SOURCE_DIR "/tests/tools/schrijfweg"))).join(u'\n').toStdString(), (QStringList{
                        QStringLiteral("src/leden/ledenlijst.cpp:11: file opened to be written"),
                        QStringLiteral("src/leden/ledenlijst.cpp:19: save file"),
                        QStringLiteral("src/leden/ledenlijst.cpp:26: file opened to be written"),
                        QStringLiteral("src/leden/ledenlijst.cpp:33: file renamed or copied"),
                        QStringLiteral("src/leden/ledenlijst.cpp:34: file renamed or copied"),
                        QStringLiteral("src/leden/ledenlijst.cpp:39: C or POSIX file written"),
                        QStringLiteral("src/leden/ledenlijst.cpp:45: database copied into a file"),
                        QStringLiteral("src/leden/ledenlijst.cpp:46: platform's own file primitive"),
                        QStringLiteral("src/leden/ui/lijstform.cpp:15: PDF writer"),
                        QStringLiteral("src/leden/ui/lijstform.cpp:24: picture saved"),
                        QStringLiteral("src/leden/ui/lijstform.cpp:30: printer's output file"),
                        QStringLiteral("src/leden/ui/lijstform.cpp:35: document or picture writer"),
                    }).join(u'\n').toStdString());
}

} // namespace test_schrijfweg
