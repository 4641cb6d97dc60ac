// Every table has one owner (docs/tabeleigenaren.tsv): only the code in the owner's folder names the
// table in SQL text or in a call of the data layer; the others call the owner's module. A guarded
// table named elsewhere fails the test with file and line; for the tables not guarded yet the test
// lists what is still to move.

#include "bronbestanden.h"
#include "bronregel.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <tuple>
#include <vector>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_eigenaren {

namespace {

struct Eigenaar {
    QStringList mappen; // under src/
    bool bewaakt = false;
};

// The files (under src/) that hold table names as data: the schema and the walks over the whole database.
// A literal that is a table's name alone is no breach there; their SQL is held to the rule all the same.
QStringList TabellenAlsGegeven;

// The map: table (in its schema spelling, compared without regard to case as SQLite does) to owner.
std::map<QString, Eigenaar> LeesKaart(const QString& pad)
{
    std::map<QString, Eigenaar> kaart;
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << pad.toStdString();
        return kaart;
    }
    for (const QString& regel : QString::fromUtf8(f.readAll()).split(u'\n')) {
        if (regel.trimmed().isEmpty() || regel.startsWith(u'#'))
            continue;
        if (regel.startsWith(u'@')) {
            const QStringList v = regel.split(u'\t');
            if (v.size() != 2 || v[0] != u"@gegeven")
                ADD_FAILURE() << "bad line in the owner map: " << regel.toStdString();
            else if (!TabellenAlsGegeven.contains(v[1]))
                TabellenAlsGegeven << v[1];
            continue;
        }
        const QStringList v = regel.split(u'\t');
        if (v.size() != 3 || (v[2] != u"ja" && v[2] != u"nee")) {
            ADD_FAILURE() << "bad line in the owner map: " << regel.toStdString();
            continue;
        }
        kaart[v[0].toLower()] = {v[1].split(u','), v[2] == u"ja"};
    }
    return kaart;
}

struct Vondst {
    QString bestand;
    int regel = 0;
    QString tabel; // lower case
};

using bron::ZonderCommentaar;

// The tables a source text names in SQL: a statement (the text between two of ";", "{" and "}")
// whose string literals hold an SQL keyword names every table that is a word of those literals; a
// call of the data layer's row operations names the table given as its first argument, and a
// literal that holds nothing but a table's name names that table.
bool AlsGegeven(const QString& bestand)
{
    for (const QString& p : TabellenAlsGegeven)
        if (bestand == p || bestand.startsWith(p + u'/'))
            return true;
    return false;
}

std::vector<Vondst> ZoekTabellen(const QString& naam, const QString& tekst, const std::map<QString, Eigenaar>& kaart)
{
    const bool alsGegeven = AlsGegeven(naam);
    static const QRegularExpression letterlijk(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    static const QRegularExpression sleutelwoord(QStringLiteral(R"re(\b(SELECT|FROM|JOIN|INTO|UPDATE|DELETE|WHERE)\b)re"),
                                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression woord(QStringLiteral(R"re(\b\w+\b)re"));
    static const QRegularExpression rijOperatie(
        QStringLiteral(R"re(\b(insertRow|updateRows|deleteRows|findRow|exists|count)\s*\(\s*(?:\w+\s*\(\s*)?u?"(\w+)")re"));

    std::vector<Vondst> uit;
    const QStringList regels = tekst.split(u'\n');
    std::vector<std::pair<int, QString>> opdracht; // the literals of the statement so far, by line
    QString tussen;                                // the code since the last literal
    QString samen;                                 // the last literal with those it stands joined to
    int open = 0;                                  // the wrappers the last literal stands in
    auto sluitOpdracht = [&] {
        QString alles;
        for (const auto& [r, l] : opdracht)
            alles += l + u' ';
        if (sleutelwoord.match(alles).hasMatch())
            for (const auto& [r, l] : opdracht)
                for (auto it = woord.globalMatch(l); it.hasNext();) {
                    const QString w = it.next().captured(0).toLower();
                    if (kaart.count(w))
                        uit.push_back({naam, r, w});
                }
        opdracht.clear();
    };
    bool inBlok = false;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        QString r = regels[i];
        if (inBlok) {
            const qsizetype eind = r.indexOf(QLatin1String("*/"));
            if (eind < 0)
                continue;
            r = r.mid(eind + 2);
            inBlok = false;
        }
        // A literal that reads as a table's name but is something else (a caption, a settings group)
        // carries the comment "not a table" on its line.
        const bool geenTabel = r.contains(QLatin1String("// not a table"));
        r = ZonderCommentaar(r);
        if (const qsizetype begin = r.indexOf(QLatin1String("/*")); begin >= 0 && !r.mid(begin).contains(QLatin1String("*/"))) {
            r = r.left(begin);
            inBlok = true;
        }
        for (auto it = rijOperatie.globalMatch(r); it.hasNext();) {
            const QString t = it.next().captured(2).toLower();
            if (kaart.count(t))
                uit.push_back({naam, int(i + 1), t});
        }
        // Literals and statement ends in the order they stand on the line; literals that stand joined
        // ("DELETE FROM Leden" + "Fin") read as one.
        qsizetype pos = 0;
        for (auto it = letterlijk.globalMatch(r); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString ervoor = r.mid(pos, m.capturedStart(0) - pos);
            tussen += ervoor;
            if (ervoor.contains(u';') || ervoor.contains(u'{') || ervoor.contains(u'}'))
                sluitOpdracht();
            // A word split over two joined literals is read whole, on the line of its second part.
            const bool aaneen = !opdracht.empty() && bron::Aaneen(tussen, open);
            open = bron::Omhulsels(tussen);
            if (aaneen) {
                static const QRegularExpression staart(QStringLiteral(R"(\w+$)"));
                QString stuk = m.captured(1);
                if (!stuk.isEmpty() && (stuk[0].isLetterOrNumber() || stuk[0] == u'_'))
                    if (const QRegularExpressionMatch s = staart.match(opdracht.back().second); s.hasMatch()) {
                        stuk.prepend(s.captured(0));
                        opdracht.back().second.chop(s.capturedLength(0));
                    }
                opdracht.emplace_back(int(i + 1), stuk);
                samen += m.captured(1);
            } else {
                opdracht.emplace_back(int(i + 1), m.captured(1));
                samen = m.captured(1);
            }
            tussen.clear();
            // A literal that is a table's name alone names that table wherever it stands: a constant
            // handed to the data layer later, or the first argument of a call split over lines.
            if (const QString t = samen.toLower(); kaart.count(t) && !alsGegeven && !geenTabel)
                uit.push_back({naam, int(i + 1), t});
            pos = m.capturedEnd(0);
        }
        const QString rest = r.mid(pos);
        tussen += rest + u'\n';
        if (rest.contains(u';') || rest.contains(u'{') || rest.contains(u'}'))
            sluitOpdracht();
    }
    sluitOpdracht();
    // One finding per table and line.
    std::sort(uit.begin(), uit.end(), [](const Vondst& a, const Vondst& b) {
        return std::tie(a.regel, a.tabel) < std::tie(b.regel, b.tabel);
    });
    uit.erase(std::unique(uit.begin(), uit.end(),
                          [](const Vondst& a, const Vondst& b) { return a.regel == b.regel && a.tabel == b.tabel; }),
              uit.end());
    return uit;
}

bool VanEigenaar(const QString& bestand, const Eigenaar& e)
{
    for (const QString& map : e.mappen)
        if (bestand.startsWith(map + u'/'))
            return true;
    return false;
}

// The findings of every source file under `map` outside the owner of the table they name.
std::vector<Vondst> BuitenEigenaar(const QString& map, const std::map<QString, Eigenaar>& kaart)
{
    std::vector<Vondst> uit;
    for (const bron::Bestand& b : bron::Bestanden(map))
        for (const Vondst& v : ZoekTabellen(b.naam, b.inhoud, kaart))
            if (!VanEigenaar(b.naam, kaart.at(v.tabel)))
                uit.push_back(v);
    return uit;
}

std::string Lijst(const std::vector<Vondst>& v)
{
    std::string s;
    for (const Vondst& x : v)
        s += QStringLiteral("src/%1:%2: %3\n").arg(x.bestand).arg(x.regel).arg(x.tabel).toStdString();
    return s;
}

const QString KaartPad = QStringLiteral(TM_SOURCE_DIR "/docs/tabeleigenaren.tsv");

TEST(Eigenaren, DeGegevenBestandenBestaan)
{
    LeesKaart(KaartPad);
    EXPECT_FALSE(TabellenAlsGegeven.isEmpty());
    for (const QString& p : TabellenAlsGegeven)
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(TM_SOURCE_DIR "/src/") + p)) << p.toStdString();
}

TEST(Eigenaren, DeKaartNoemtElkeTabelVanHetSchema)
{
    const auto kaart = LeesKaart(KaartPad);
    QFile f(QStringLiteral(TM_SOURCE_DIR "/src/database/schematables.cpp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    static const QRegularExpression tabel(QStringLiteral(R"re(TableDef\{QStringLiteral\("(\w+)"\))re"));
    size_t n = 0;
    for (auto it = tabel.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();) {
        const QString t = it.next().captured(1);
        ++n;
        EXPECT_TRUE(kaart.count(t.toLower())) << "no owner for table " << t.toStdString();
    }
    EXPECT_EQ(kaart.size(), n) << "the owner map names a table the schema lacks";
    for (const auto& [t, e] : kaart)
        for (const QString& m : e.mappen)
            EXPECT_TRUE(QDir(QStringLiteral(TM_SOURCE_DIR "/src/") + m).exists()) << t.toStdString() << ": " << m.toStdString();
}

TEST(Eigenaren, EenBewaakteTabelHeeftSqlAlleenBijZijnEigenaar)
{
    const auto kaart = LeesKaart(KaartPad);
    std::vector<Vondst> fout, open;
    for (const Vondst& v : BuitenEigenaar(QStringLiteral(TM_SOURCE_DIR "/src"), kaart))
        (kaart.at(v.tabel).bewaakt ? fout : open).push_back(v);
    EXPECT_TRUE(fout.empty()) << "SQL on a table outside its owner (docs/tabeleigenaren.tsv); call the owner's module:\n"
                              << Lijst(fout);
    if (!open.empty())
        std::cout << "Still to move to the owners of tables not guarded yet:\n" << Lijst(open);
}

// The planted file names tables on the lines marked "fout: <table>" and nowhere else: each is found,
// and SQL inside the owner's folder, comments and words outside SQL are not.
TEST(Eigenaren, EenGeplanteFoutWordtGevonden)
{
    const auto kaart = LeesKaart(KaartPad);
    const QString pad = QStringLiteral(TM_TEST_DATA "/eigenaren/geplant.cpp");
    const bron::Geplant g = bron::LeesGeplant(pad);
    ASSERT_FALSE(g.tekst.isNull()) << pad.toStdString();
    const QString& tekst = g.tekst;
    std::vector<std::pair<int, std::string>> verwacht = g.verwacht;
    for (auto& [regel, tabel] : verwacht)
        tabel = QString::fromStdString(tabel).toLower().toStdString();
    ASSERT_GE(verwacht.size(), 6u);

    std::vector<std::pair<int, std::string>> gevonden;
    for (const Vondst& x : ZoekTabellen(QStringLiteral("competition/results/geplant.cpp"), tekst, kaart))
        if (!VanEigenaar(x.bestand, kaart.at(x.tabel)))
            gevonden.emplace_back(x.regel, x.tabel.toStdString());
    EXPECT_EQ(gevonden, verwacht);

    // A member's contribution row is the members' table module's alone: the members' core that writes it is found,
    // the module is not.
    const QString kern = QStringLiteral("db.insertRow(QStringLiteral(\"LedenFin\"), w);\n");
    for (const auto& [bestand, buiten] : {std::pair{QStringLiteral("members/lidtoevoegen.cpp"), true},
                                          std::pair{QStringLiteral("members/tabellen/leden.cpp"), false}}) {
        const std::vector<Vondst> v = ZoekTabellen(bestand, kern, kaart);
        ASSERT_EQ(v.size(), 1u) << bestand.toStdString();
        EXPECT_EQ(!VanEigenaar(bestand, kaart.at(v[0].tabel)), buiten) << bestand.toStdString();
    }
}

// A member row is written only under a number the numbering made (members/tabellen/nummering.h, a
// ToegekendLidnummer): the table module's writes take one, so outside the module no SQL adds a member row or sets
// a member row's number, however the members' folder owns the table. Each place allowed otherwise is named with why.
struct LidnummerPlaats {
    QString bestand; // from the source root, with the line
    QString functie;
};

std::vector<LidnummerPlaats> LidnummerBreuken(const QString& bestand, const QString& inhoud)
{
    std::vector<LidnummerPlaats> uit;
    if (bestand.startsWith(QStringLiteral("src/members/tabellen/")))
        return uit;
    const bron::Tekst t = bron::Ontleed(inhoud);
    const std::vector<bron::Functie> functies = bron::Functies(t.kaal);
    const auto noteer = [&](qsizetype waar) {
        const bron::Functie* f = bron::FunctieBij(functies, waar);
        uit.push_back({bestand + u':' + QString::number(t.code.left(waar).count(u'\n') + 1), f ? f->naam : QString()});
    };
    static const QRegularExpression schrijf(
        QStringLiteral(R"(\b(?:(?:insert|replace)(?:\s+or\s+\w+)?\s+into\s+leden\b|update(?:\s+or\s+\w+)?\s+leden\s+set\b(?:(?!\bwhere\b)[^;])*?\blidnummer\s*=))"),
        QRegularExpression::CaseInsensitiveOption);
    for (const bron::Sql& sql : bron::SqlPerOpdracht(t))
        for (auto it = schrijf.globalMatch(sql.tekst); it.hasNext();)
            noteer(sql.plaats[size_t(it.next().capturedStart())]);
    static const QRegularExpression rij(QStringLiteral(R"re(\b(?:insertRow|replaceRow)\s*\(\s*(?:\w+\s*\(\s*u?"Leden"|tabel::Leden\b))re"));
    for (auto it = rij.globalMatch(t.code); it.hasNext();)
        noteer(it.next().capturedStart());
    return uit;
}

TEST(Eigenaren, EenLidWordtAlleenOnderEenToegekendNummerGeschreven)
{
    const std::vector<std::pair<LidnummerPlaats, const char*>> toegestaan = {
        {{QStringLiteral("src/database/upgrade/stap107.cpp"), QStringLiteral("MaakBordcompetitiesTeams")},
         "an older version's multi-board entries made teams, once, under NieuwTeamLidnummer's numbers"},
    };
    QStringList fout;
    std::vector<bool> nodig(toegestaan.size(), false);
    for (const bron::Bestand& b : bron::Bestanden(QStringLiteral(TM_SOURCE_DIR "/src")))
        for (const LidnummerPlaats& p : LidnummerBreuken(QStringLiteral("src/") + b.naam, b.inhoud)) {
            bool mag = false;
            for (size_t i = 0; i < toegestaan.size(); ++i)
                if (p.bestand.startsWith(toegestaan[i].first.bestand + u':') && p.functie == toegestaan[i].first.functie)
                    mag = nodig[i] = true;
            if (!mag)
                fout << QStringLiteral("%1 (%2)").arg(p.bestand, p.functie);
        }
    EXPECT_EQ(fout.join(u'\n').toStdString(), "")
        << "add or renumber a member row through the members' table module (members/tabellen/leden.h) under a "
           "ToegekendLidnummer";
    for (size_t i = 0; i < toegestaan.size(); ++i)
        EXPECT_TRUE(nodig[i]) << toegestaan[i].first.bestand.toStdString() << " (" << toegestaan[i].first.functie.toStdString()
                              << ") writes no member row any more (" << toegestaan[i].second << "): take it off the list";

    // The planted member core sets a number and adds a row each way; its reads and other columns are no breach,
    // and the table module is not held to it.
    const bron::Geplant g = bron::LeesGeplant(QStringLiteral(TM_TEST_DATA "/eigenaren/lidnummer.cpp"));
    ASSERT_FALSE(g.tekst.isNull());
    std::vector<std::pair<int, std::string>> gevonden;
    for (const LidnummerPlaats& p : LidnummerBreuken(QStringLiteral("src/members/lidbewerken.cpp"), g.tekst))
        gevonden.emplace_back(p.bestand.section(u':', -1).toInt(), "lidnummer");
    std::sort(gevonden.begin(), gevonden.end());
    EXPECT_EQ(gevonden, g.verwacht);
    EXPECT_TRUE(LidnummerBreuken(QStringLiteral("src/members/tabellen/leden.cpp"), g.tekst).empty());
}

// A member number is made by the numbering (ToegekendLidnummer) or read by a member document's reader
// (GelezenLidnummer), never out of bytes. Of an int's bytes by std::bit_cast the compiler refuses it (neither type
// is trivially copyable, tests/members/test_nummering.cpp), but a reinterpret_cast to either and a memcpy or memmove
// into an object of either it cannot: each is a breach, wherever it stands.
std::vector<int> LidnummerUitBytes(const QString& inhoud)
{
    const bron::Tekst t = bron::Ontleed(inhoud);
    static const QString typen = QStringLiteral(R"((?:ToegekendLidnummer|GelezenLidnummer))");
    static const QRegularExpression cast(QStringLiteral(R"(\breinterpret_cast\s*<[^>;]*\b%1\b)").arg(typen));
    // The objects of either type the file names: a variable, a parameter, a field, one behind a pointer or in a
    // std::optional.
    static const QRegularExpression object(QStringLiteral(R"(\b%1\s*>?\s*[&*]?\s*(\w+)\s*[;=({,)])").arg(typen));
    static const QRegularExpression kopie(
        QStringLiteral(R"(\b(?:std::)?(?:__builtin_)?(?:memcpy|memmove)\s*\(([^,;]*),)"));
    static const QRegularExpression woord(QStringLiteral(R"(\w+)"));
    QStringList objecten;
    for (auto it = object.globalMatch(t.kaal); it.hasNext();)
        objecten << it.next().captured(1);
    std::vector<int> uit;
    const auto regel = [&](qsizetype waar) { return int(t.kaal.left(waar).count(u'\n') + 1); };
    for (auto it = cast.globalMatch(t.kaal); it.hasNext();)
        uit.push_back(regel(it.next().capturedStart()));
    for (auto it = kopie.globalMatch(t.kaal); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (auto w = woord.globalMatch(m.captured(1)); w.hasNext();)
            if (objecten.contains(w.next().captured())) {
                uit.push_back(regel(m.capturedStart()));
                break;
            }
    }
    std::sort(uit.begin(), uit.end());
    return uit;
}

TEST(Eigenaren, EenLidnummerWordtNietUitBytesGemaakt)
{
    QStringList fout;
    for (const bron::Bestand& b : bron::Bestanden(QStringLiteral(TM_SOURCE_DIR "/src")))
        for (int r : LidnummerUitBytes(b.inhoud))
            fout << QStringLiteral("src/%1:%2").arg(b.naam).arg(r);
    EXPECT_EQ(fout.join(u'\n').toStdString(), "")
        << "a member number comes from the numbering (NieuwLidnummer) or a member document's reader, never from bytes";

    // The planted file makes one of each form; its copies into other objects, its other casts, its comment and its
    // text are no breach.
    const bron::Geplant g = bron::LeesGeplant(QStringLiteral(TM_TEST_DATA "/eigenaren/lidnummerbytes.cpp"));
    ASSERT_FALSE(g.tekst.isNull());
    std::vector<std::pair<int, std::string>> gevonden;
    for (int r : LidnummerUitBytes(g.tekst))
        gevonden.emplace_back(r, "bytes");
    EXPECT_EQ(gevonden, g.verwacht);
}

// A member's contribution row (LedenFin) is its table module's alone, also where the tables are walked as data: a
// function outside the module that walks the season's tables or the member numbers' columns and writes the table it
// is handed leaves that row to its owner (it names `KontributieTabel()`, to pass it by and call the owner).
QStringList KontributieVoorbij(const QString& bestand, const QString& inhoud)
{
    QStringList uit;
    if (bestand.startsWith(QStringLiteral("src/members/tabellen/")))
        return uit;
    const bron::Tekst t = bron::Ontleed(inhoud);
    static const QRegularExpression wandeling(QStringLiteral(R"(\b(?:SeizoenTabellen|LidnummerKolommen)\s*\()"));
    static const QRegularExpression schrijf(
        QStringLiteral(R"(\b(?:insert(?:\s+or\s+\w+)?\s+into|replace\s+into|update(?:\s+or\s+\w+)?|delete\s+from)\s+%\d)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression eigenaar(QStringLiteral(R"(\bKontributieTabel\s*\(\s*\))"));
    const std::vector<bron::Sql> sql = bron::SqlPerOpdracht(t);
    for (const bron::Functie& f : bron::Functies(t.kaal)) {
        const QString romp = t.kaal.mid(f.romp, f.eind - f.romp);
        if (!wandeling.match(romp).hasMatch() || eigenaar.match(romp).hasMatch())
            continue;
        const bool schrijft = std::any_of(sql.begin(), sql.end(), [&](const bron::Sql& s) {
            const QRegularExpressionMatch m = schrijf.match(s.tekst);
            return m.hasMatch() && s.plaats[size_t(m.capturedStart())] >= f.romp && s.plaats[size_t(m.capturedStart())] < f.eind;
        });
        if (schrijft)
            uit << bestand + QStringLiteral(" (") + f.naam + u')';
    }
    return uit;
}

TEST(Eigenaren, EenWandelingOverDeTabellenLaatDeKontributieAanHaarEigenaar)
{
    QStringList fout;
    for (const bron::Bestand& b : bron::Bestanden(QStringLiteral(TM_SOURCE_DIR "/src")))
        fout << KontributieVoorbij(QStringLiteral("src/") + b.naam, b.inhoud);
    EXPECT_EQ(fout.join(u'\n').toStdString(), "")
        << "pass the contributions' table by (KontributieTabel()) and call its owner (members/tabellen/leden.h)";
    // A walk that writes every table it is handed is found; one that passes the contributions by, one that reads,
    // and the owner's own are not.
    const struct {
        const char* bestand;
        const char* bron;
        bool fout;
    } gevallen[] = {
        {"src/seasons/verplaats.cpp",
         "void Verplaats(db::Database& db, int oud, int nieuw)\n{\n    for (const SeizoenTabel& s : SeizoenTabellen())\n"
         "        db.exec(QStringLiteral(\"UPDATE %1 SET %2 = :n WHERE %2 = :o\").arg(s.tabel, s.kolom), w);\n}\n", true},
        {"src/members/samenvoegen.cpp",
         "void Voeg(db::Database& db, int oud, int nieuw)\n{\n    for (const LidnummerKolom& k : LidnummerKolommen())\n"
         "        db.exec(QStringLiteral(\"DELETE FROM %1 WHERE %2 = :o\").arg(QLatin1String(k.tabel), QLatin1String(k.kolom)), w);\n}\n", true},
        {"src/seasons/verplaats.cpp",
         "void Verplaats(db::Database& db, int oud, int nieuw)\n{\n    for (const SeizoenTabel& s : SeizoenTabellen())\n"
         "        if (s.tabel != KontributieTabel())\n"
         "            db.exec(QStringLiteral(\"UPDATE %1 SET %2 = :n WHERE %2 = :o\").arg(s.tabel, s.kolom), w);\n"
         "    VerplaatsKontributies(db, oud, nieuw);\n}\n", false},
        {"src/seasons/tel.cpp",
         "int Tel(db::Database& db)\n{\n    for (const SeizoenTabel& s : SeizoenTabellen())\n"
         "        n += db.scalar(QStringLiteral(\"SELECT COUNT(*) FROM %1\").arg(s.tabel)).toInt();\n    return n;\n}\n", false},
        {"src/members/tabellen/nummering.cpp",
         "void Voeg(db::Database& db, int oud, int nieuw)\n{\n    for (const LidnummerKolom& k : LidnummerKolommen())\n"
         "        db.exec(QStringLiteral(\"DELETE FROM %1 WHERE %2 = :o\").arg(QLatin1String(k.tabel), QLatin1String(k.kolom)), w);\n}\n", false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(!KontributieVoorbij(QString::fromUtf8(g.bestand), QString::fromUtf8(g.bron)).isEmpty(), g.fout) << g.bron;
}

} // namespace

} // namespace test_eigenaren
