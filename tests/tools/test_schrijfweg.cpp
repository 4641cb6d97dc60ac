// Every file the program writes for the user goes one way: platform/schrijfbestand (`SchrijfGeheel`, a file
// written whole through a file beside it that then takes its place, and `DoCopyFile`, a copy written so),
// told through app/state/schrijfbestand (`SchrijfGebruikersbestand`, `SchrijfFoutTekst`) when it fails. No
// other file under src/ writes a file itself: no PDF writer, save file, device opened to be written (whatever
// holds it: a local, a member, a parameter), picture or document saved, printer's output file, print dialog
// (whose print into a file Qt would write itself), C or POSIX file written, file renamed or copied, database
// copied into a file, or file made through the platform's own primitives (`CreatePrivateFile`,
// `ReplaceDurably`); but at the few places named below, each a function of a file and the kinds it writes
// there, with why: the one way itself, the print dialogs whose print into a file goes through it, the
// program's own files and scratch files in a private temporary folder. A place on that list that no longer
// writes so fails the check, so that it is taken off. Every file the build compiles is read (bronbestanden.h);
// a small planted tree (tests/tools/schrijfweg/, read, never built) shows each kind found where it was
// planted, and what is allowed left alone.

#include "bronbestanden.h"
#include "bronregel.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_schrijfweg {

namespace {

// The places that write files outside the one way, each a function of a file (its path from the source root; no
// function: a member or a global of the file), the kinds of writing it does there, and why: the one way itself, the
// print dialogs whose print into a file goes through it, and the places that write files of the program's own. A file
// the user names or sees is never written at one of them. Another kind of writing, or the same in another function
// of the same file, is a breach like any other.
struct EigenPlaats {
    QString bestand;
    QString functie;
    QStringList soorten;
    const char* waarom;
};

const std::vector<EigenPlaats>& EigenPlaatsen()
{
    const auto soorten = [](std::initializer_list<const char*> namen) {
        QStringList uit;
        for (const char* n : namen)
            uit << QString::fromLatin1(n);
        return uit;
    };
    static const std::vector<EigenPlaats> plaatsen = {
        {QStringLiteral("src/platform/schrijfbestand.cpp"), QStringLiteral("MaakNaastBestand"), soorten({"C or POSIX file written"}),
         "the one way: a new file beside the one it replaces, made under a name of its own, never through a link"},
        {QStringLiteral("src/platform/schrijfbestand.cpp"), QStringLiteral("NeemPlaatsIn"), soorten({"file renamed or copied"}),
         "the one way: the new file renamed over the file or link it replaces"},
        {QStringLiteral("src/app/ui/lists/lijstuitvoer.cpp"), QStringLiteral("DrukAfMetDialoog"), soorten({"print dialog"}),
         "the print dialog of every print, whose print into a file DrukAf writes through SchrijfGeheel"},
        {QStringLiteral("src/app/ui/lists/lijstuitvoer.cpp"), QStringLiteral("ToonAfdrukVoorbeeld"), soorten({"print dialog"}),
         "the print preview of every print, whose print button prints through DrukAf"},
        {QStringLiteral("src/app/listkit/printengine.cpp"), QStringLiteral("drawPdf"), soorten({"PDF writer"}),
         "a PDF drawn into memory (QPdfWriter on a buffer), whose bytes are written through SchrijfGeheel"},
        {QStringLiteral("src/app/listkit/filenames.cpp"), QStringLiteral("write"), soorten({"file opened to be written"}),
         "the scratch file of a list or export in a private temporary folder, until the user saves or sends it"},
        {QStringLiteral("src/platform/folders.cpp"), QStringLiteral("CreatePrivateFile"), soorten({"C or POSIX file written"}),
         "the primitive of the database's own files: a new file private from its first byte"},
        {QStringLiteral("src/platform/folders.cpp"), QStringLiteral("ReplaceDurably"), soorten({"file renamed or copied"}),
         "the primitive of the database's own files: a rename made durable"},
        {QStringLiteral("src/platform/db/database.cpp"), QStringLiteral("open"), soorten({"platform's own file primitive"}),
         "a new database's own file, private from its first byte"},
        {QStringLiteral("src/platform/db/database.cpp"), QStringLiteral("backupTo"),
         soorten({"platform's own file primitive", "database copied into a file"}),
         "the database's backup copy, made by SQLite into a private part file that then takes its name"},
        {QStringLiteral("src/platform/lockfile.cpp"), QStringLiteral("tryLock"), soorten({"C or POSIX file written"}),
         "the lock beside the database, which tells another copy of the program who works on it"},
        {QStringLiteral("src/platform/lockfile.cpp"), QStringLiteral("lockGuarded"), soorten({"C or POSIX file written"}),
         "the database file opened to hold its own locks (a lock held alone needs a file open to be written): nothing "
         "is written"},
        {QStringLiteral("src/platform/settingsfile.cpp"), QStringLiteral("setValue"), soorten({"platform's own file primitive"}),
         "the program's own settings file, private from its first byte"},
        {QStringLiteral("src/platform/settingsfile.cpp"), QStringLiteral("isWritable"), soorten({"file opened to be written"}),
         "the test whether the program's own settings file may be written (opened to append, nothing written)"},
        {QStringLiteral("src/platform/net/ftpclient.cpp"), QString(), soorten({"save file"}),
         "a download written as it arrives (the sink's save file), into the file its caller names: each one in a private "
         "temporary folder"},
        {QStringLiteral("src/platform/net/ftpclient.cpp"), QStringLiteral("open"), soorten({"file opened to be written"}),
         "the download's sink opened, as above"},
        {QStringLiteral("src/program/shell/databasebestand.cpp"), QStringLiteral("MaakDatabase"),
         soorten({"platform's own file primitive"}), "a new database, made under a name of its own and then put in its place"},
        {QStringLiteral("src/program/shell/versiecontrole.cpp"), QStringLiteral("Rapporteer"), soorten({"file opened to be written"}),
         "the line for the maker's server, in a private temporary folder"},
        {QStringLiteral("src/program/window/enkeleinstantie.cpp"), QStringLiteral("Eerste"),
         soorten({"save file", "file opened to be written"}), "the running program's address for a later start, in the program's own folder"},
    };
    return plaatsen;
}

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
        // A print dialog lets the user print into a file, which Qt then writes itself.
        {"print dialog", QRegularExpression(QStringLiteral(R"(\bQPrint(?:Preview)?(?:Dialog|Widget)\b)"))},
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

// A place that writes a file: its line, its kind and the function that holds it (empty outside every function).
struct Plaats {
    int regel = 0;
    QString soort;
    QString functie;
};

// The places one file writes a file. A device opened with a mode that writes (WriteOnly, ReadWrite, Append,
// Truncate, NewOnly, by any of its names; the call may run over several lines, the mode may be kept in a
// variable first) is a file, whatever names it: a local, a member, a parameter (`QFile&`, `QIODevice&`) or a
// pointer; only a buffer in memory (a QBuffer of the same file) or a stream over memory is none.
std::vector<Plaats> Schrijfplaatsen(const QString& tekst)
{
    // The code without its comments, with its strings (`metTekst`) and without them (`code`); a line of the
    // preprocessor (an include names a writer's header) is no code.
    bron::Tekst t = bron::Ontleed(tekst);
    for (qsizetype begin = 0; begin < tekst.size();) {
        qsizetype eind = tekst.indexOf(u'\n', begin);
        if (eind < 0)
            eind = tekst.size();
        if (tekst.mid(begin, eind - begin).trimmed().startsWith(u'#'))
            for (qsizetype i = begin; i < eind; ++i)
                t.code[i] = t.kaal[i] = u' ';
        begin = eind + 1;
    }
    const QString& metTekst = t.code;
    const QString& code = t.kaal;
    const std::vector<bron::Functie> functies = bron::Functies(code);

    std::map<std::pair<int, QString>, QString> gevonden; // (line, kind) -> function
    const auto noteer = [&](qsizetype positie, const QString& soort) {
        const bron::Functie* f = bron::FunctieBij(functies, positie);
        gevonden[{RegelVan(code, positie), soort}] = f ? f->naam : QString();
    };
    for (const Soort& s : Soorten()) {
        const QString& waarin = s.inTekst ? metTekst : code;
        for (auto it = s.patroon.globalMatch(waarin); it.hasNext();)
            noteer(it.next().capturedStart(), QString::fromLatin1(s.naam));
    }
    static const QRegularExpression buffer(QStringLiteral(R"(\bQBuffer\s*\*?\s*(\w+)\s*[({;=]|\b(\w+)\s*=\s*new\s+QBuffer\b)"));
    std::set<QString> buffers;
    for (auto it = buffer.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        buffers.insert(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
    }
    // Every mode that writes, however it is named (`QIODevice::WriteOnly`, `QIODevice::OpenModeFlag::WriteOnly`,
    // `OpenModeFlag::Append`) and wherever it stands: in the call that opens, or kept in a variable that the call
    // is handed later. Its statement tells what it opens: a call's device, found at the call (one place for a
    // call over several lines), is a file unless it is a buffer; a text or data stream takes a mode only over
    // memory; a mode outside a call is found where it is named.
    static const QRegularExpression modus(QStringLiteral(
        R"(\b(?:(?:QIODevice|QIODeviceBase|QFile|QFileDevice|QSaveFile)\s*::\s*(?:OpenModeFlag\s*::\s*)?|OpenModeFlag\s*::\s*))"
        R"((?:WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b)"));
    static const QRegularExpression open(QStringLiteral(R"((\w+)\s*(?:\.|->)\s*open\s*\()"));
    static const QRegularExpression stroom(QStringLiteral(R"(\bQ(?:Text|Data)Stream\b)"));
    for (auto it = modus.globalMatch(code); it.hasNext();) {
        const qsizetype waar = it.next().capturedStart();
        qsizetype begin = waar, eind = waar;
        while (begin > 0 && code[begin - 1] != u';' && code[begin - 1] != u'{' && code[begin - 1] != u'}')
            --begin;
        while (eind < code.size() && code[eind] != u';' && code[eind] != u'{' && code[eind] != u'}')
            ++eind;
        const QString opdracht = code.mid(begin, eind - begin);
        if (stroom.match(opdracht).hasMatch())
            continue;
        if (const QRegularExpressionMatch m = open.match(opdracht); m.hasMatch()) {
            if (!buffers.count(m.captured(1)))
                noteer(begin + m.capturedStart(), QStringLiteral("file opened to be written"));
        } else {
            noteer(waar, QStringLiteral("file opened to be written"));
        }
    }
    std::vector<Plaats> uit;
    for (const auto& [waar, functie] : gevonden)
        uit.push_back({waar.first, waar.second, functie});
    return uit;
}

// Whether the place is one of the places named with their reason.
bool IsEigenPlaats(const QString& bestand, const Plaats& p)
{
    return std::any_of(EigenPlaatsen().begin(), EigenPlaatsen().end(), [&](const EigenPlaats& e) {
        return e.bestand == bestand && e.functie == p.functie && e.soorten.contains(p.soort);
    });
}

// Every place under `wortel`/src that writes a file, by file (from the source root).
std::map<QString, std::vector<Plaats>> Schrijvers(const QString& wortel)
{
    std::map<QString, std::vector<Plaats>> uit;
    for (const bron::Bestand& b : bron::Bestanden(wortel + QStringLiteral("/src")))
        if (std::vector<Plaats> p = Schrijfplaatsen(b.inhoud); !p.empty())
            uit[QStringLiteral("src/") + b.naam] = std::move(p);
    return uit;
}

// The places outside those named, as "file:line: kinds" (the kinds of one line together).
QString Breuken(const std::map<QString, std::vector<Plaats>>& schrijvers)
{
    QStringList uit;
    for (const auto& [bestand, plaatsen] : schrijvers) {
        std::map<int, QStringList> perRegel;
        for (const Plaats& p : plaatsen)
            if (!IsEigenPlaats(bestand, p))
                perRegel[p.regel] << p.soort;
        for (const auto& [regel, soorten] : perRegel)
            uit << QStringLiteral("%1:%2: %3").arg(bestand).arg(regel).arg(soorten.join(QStringLiteral(", ")));
    }
    return uit.join(u'\n');
}

} // namespace

// The sources write the user's files one way; only the places named with their reason write files of their own,
// and each of them still does.
TEST(SchrijfWeg, ElkGebruikersbestandGaatDeEneWeg)
{
    const std::map<QString, std::vector<Plaats>> schrijvers = Schrijvers(QStringLiteral(TM_SOURCE_DIR));
    EXPECT_EQ(Breuken(schrijvers).toStdString(), "") << "write them through SchrijfGebruikersbestand (app/state/schrijfbestand.h)";
    for (const EigenPlaats& e : EigenPlaatsen())
        for (const QString& soort : e.soorten) {
            const auto plaatsen = schrijvers.find(e.bestand);
            const bool schrijft = plaatsen != schrijvers.end()
                                  && std::any_of(plaatsen->second.begin(), plaatsen->second.end(),
                                                 [&](const Plaats& p) { return p.functie == e.functie && p.soort == soort; });
            EXPECT_TRUE(schrijft) << e.bestand.toStdString() << " (" << e.functie.toStdString() << ") has no " << soort.toStdString()
                                  << " any more (" << e.waarom << "): take it off the list";
        }
}

// A planted tree: a dialog that saves a PDF with a writer of its own is found, and so is each other kind, where it
// stands: a file opened through a parameter, with a mode named through its enumeration or kept in a variable, a save
// file and a PDF writer put into a file beside a place on the list, a print dialog of a dialog's own. A file written
// through the one way, a file read, a buffer or a stream in memory, a painter's save, the words in a comment and the
// place on the list itself are not.
TEST(SchrijfWeg, GeplanteBreukenWordenGevonden)
{
    EXPECT_EQ(Breuken(Schrijvers(QStringLiteral(TM_SOURCE_DIR "/tests/tools/schrijfweg"))).toStdString(), (QStringList{
                        QStringLiteral("src/app/listkit/printengine.cpp:19: save file"),
                        QStringLiteral("src/app/listkit/printengine.cpp:20: file opened to be written"),
                        QStringLiteral("src/app/listkit/printengine.cpp:25: PDF writer"),
                        QStringLiteral("src/leden/ledenlijst.cpp:11: file opened to be written"),
                        QStringLiteral("src/leden/ledenlijst.cpp:19: save file"),
                        QStringLiteral("src/leden/ledenlijst.cpp:20: file opened to be written"),
                        QStringLiteral("src/leden/ledenlijst.cpp:26: file opened to be written"),
                        QStringLiteral("src/leden/ledenlijst.cpp:33: file renamed or copied"),
                        QStringLiteral("src/leden/ledenlijst.cpp:34: file renamed or copied"),
                        QStringLiteral("src/leden/ledenlijst.cpp:39: C or POSIX file written"),
                        QStringLiteral("src/leden/ledenlijst.cpp:45: database copied into a file"),
                        QStringLiteral("src/leden/ledenlijst.cpp:46: platform's own file primitive"),
                        QStringLiteral("src/leden/ledenlijst.cpp:52: file opened to be written"),
                        QStringLiteral("src/leden/ledenlijst.cpp:58: file opened to be written"),
                        QStringLiteral("src/leden/ledenlijst.cpp:65: file opened to be written"),
                        QStringLiteral("src/leden/ledenlijst.cpp:71: file opened to be written"),
                        QStringLiteral("src/leden/ui/lijstform.cpp:15: PDF writer"),
                        QStringLiteral("src/leden/ui/lijstform.cpp:24: picture saved"),
                        QStringLiteral("src/leden/ui/lijstform.cpp:30: printer's output file"),
                        QStringLiteral("src/leden/ui/lijstform.cpp:35: document or picture writer"),
                        QStringLiteral("src/leden/ui/lijstform.cpp:42: print dialog"),
                    }).join(u'\n').toStdString());
}

} // namespace test_schrijfweg
