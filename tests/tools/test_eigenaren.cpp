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
        // Literals and statement ends in the order they stand on the line.
        qsizetype pos = 0;
        for (auto it = letterlijk.globalMatch(r); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString ervoor = r.mid(pos, m.capturedStart(0) - pos);
            if (ervoor.contains(u';') || ervoor.contains(u'{') || ervoor.contains(u'}'))
                sluitOpdracht();
            // A literal that is a table's name alone names that table wherever it stands: a constant
            // handed to the data layer later, or the first argument of a call split over lines.
            if (const QString t = m.captured(1).toLower(); kaart.count(t) && !alsGegeven && !geenTabel)
                uit.push_back({naam, int(i + 1), t});
            opdracht.emplace_back(int(i + 1), m.captured(1));
            pos = m.capturedEnd(0);
        }
        const QString rest = r.mid(pos);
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

} // namespace

} // namespace test_eigenaren
