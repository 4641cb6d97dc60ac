// Every write of the books' tables (those docs/tabeleigenaren.tsv gives the finance folder) goes through the books'
// one way: it stands in the books' module (finance/tabellen), in a function that takes the books' pen
// (finance/tabellen/boekenpen.h), which only a scope hands out whose commit carries what the writes changed into the
// seasons made from the season written. The compiler holds the callers to it (a write function of the books' module
// takes the pen, the pen's maker is private to the scopes, and the pen hands out no database); this check holds the
// writers. A write is SQL that inserts, updates, replaces or deletes rows of such a table, by its name or by a
// constant of the table's name handed to the statement; a row call of the data layer (insertRow, updateRows,
// deleteRows, replaceRow) on such a table, or in the books' own folder on a table given as data; and a statement that
// writes a table given as data while walking the season's tables or the columns that hold a member number. Outside
// the module a pen excuses no write, and no text outside the finance folder names a books table however the
// statement is made: a string that is a books table's name alone (handed to a helper, joined into a statement), SQL
// that names one, or a constant of one (strings that stand joined read as one). The database behind the pen
// (pentoegang.h) is the module's own header, which the compiler keeps from every other target; in the module no other
// header names it, no function that takes the pen or reaches its database gives a database back, the pen excuses no
// write of a function that takes a database beside it, and the writes of the bookings note on the pen what they
// changed. Besides, the scope that carries nothing
// (BoekenZonderOvergang) is opened only where no season can have been made from another yet, and the whole carry
// that the carry by difference is held to (DraagHeelDoor) is on the program's path nowhere. The places allowed
// otherwise are named below with why; one that no longer needs its place fails the check. A planted tree
// (tests/tools/boekenpoort, read, never built) shows each kind found where it was planted.

#include "bronbestanden.h"
#include "bronregel.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_boekenpoort {

namespace {

// The kinds of breach, as a planted file marks them ("fout: <kind>").
const QString ZonderPen = QStringLiteral("zonderpen");             // a write of the books in a function without the pen
const QString ZonderOvergang = QStringLiteral("zonderovergang");   // the scope that carries nothing, opened elsewhere
const QString HeleDoordracht = QStringLiteral("heledoordracht");   // the whole carry on the program's path
const QString Boekennaam = QStringLiteral("boekennaam");           // a books table named outside the finance folder
const QString PenUitgifte = QStringLiteral("penuitgifte");         // the module handing the pen's database out
const QString ZonderNoteren = QStringLiteral("zondernoteren");     // the module writing the bookings without noting

// A place allowed a kind of breach: a function of a file (from the source root; no function: the whole file), and why.
struct Toegestaan {
    QString bestand;
    QString functie;
    QString soort;
    const char* waarom;
};

const std::vector<Toegestaan>& ToegestanePlaatsen()
{
    static const std::vector<Toegestaan> plaatsen = {
        {QStringLiteral("src/seasons/seizoenbeheer.cpp"), QStringLiteral("VerwijderSeizoen"), ZonderPen,
         "a season deleted: every row of it goes whole, the seasons made from it keep what they took over, and no other "
         "season's books change"},
        {QStringLiteral("src/database/upgrade/stappen.cpp"), QStringLiteral("Stap100"), ZonderPen,
         "an older database's planned payments given this version's code of a frequency: no amount moves"},
        {QStringLiteral("src/finance/invarianten/invarianten.cpp"), QStringLiteral("ZetGeen"), ZonderPen,
         "an export reads a season as the rules allow it, in a transaction never committed: nothing is stored"},
        {QStringLiteral("src/finance/invarianten/invarianten.cpp"), QStringLiteral("BoekenBronWeg"), ZonderPen,
         "an export reads a season as the rules allow it, in a transaction never committed: nothing is stored"},
        {QStringLiteral("src/finance/invarianten/invarianten.cpp"), QStringLiteral("TotalenZoalsNodig"), ZonderPen,
         "an export reads a season as the rules allow it, in a transaction never committed: nothing is stored"},
        {QStringLiteral("src/database/vulfinancieel.cpp"), QStringLiteral("VulFinancieel"), ZonderOvergang,
         "the default accounts and day books of a new database's first season: no season is made from another yet"},
        {QStringLiteral("src/finance/tabellen/boekenpen.h"), QString(), ZonderOvergang, "the scope itself"},
        {QStringLiteral("src/finance/tabellen/pentoegang.h"), QString(), PenUitgifte,
         "the module's one door to the database behind the pen, in its own header"},
        {QStringLiteral("src/finance/tabellen/boekenpen.h"), QString(), PenUitgifte, "the pen names its door a friend"},
        {QStringLiteral("src/finance/tabellen/boekenpen.cpp"), QString(), ZonderOvergang, "the scope itself"},
        {QStringLiteral("src/finance/tabellen/boekenpen.h"), QString(), HeleDoordracht, "the whole carry may take what the pen noted"},
        {QStringLiteral("src/finance/tabellen/jaarovergang.h"), QString(), HeleDoordracht, "the whole carry itself"},
        {QStringLiteral("src/finance/tabellen/jaarovergang.cpp"), QString(), HeleDoordracht, "the whole carry itself"},
        {QStringLiteral("src/database/schematables.cpp"), QString(), Boekennaam, "the schema defines the tables"},
        {QStringLiteral("src/database/laterekolommen.cpp"), QString(), Boekennaam, "the schema's columns added later, by table"},
        {QStringLiteral("src/database/paradox/conversie.cpp"), QString(), Boekennaam,
         "the predecessor's tables converted into a new database, which no season was made from yet"},
        {QStringLiteral("src/database/upgrade/stap.h"), QString(), Boekennaam, "the upgrade steps' table names"},
        {QStringLiteral("src/database/upgrade/stappen.cpp"), QString(), Boekennaam,
         "an older database's planned payments given this version's code of a frequency, its day books read"},
        {QStringLiteral("src/seasons/kopieerjaar.cpp"), QStringLiteral("SeizoenTabellen"), Boekennaam,
         "the season's tables as data: a season moved leaves the books' to their module (VerplaatsBoeken), a season "
         "deleted goes whole"},
        {QStringLiteral("src/exchange/financieel/financieeluitwisseling.cpp"), QString(), Boekennaam,
         "the financial document's section of the relations bears the table's name"},
        {QStringLiteral("src/exchange/financieel/engine/financieeldocument.cpp"), QStringLiteral("Secties"), Boekennaam,
         "the financial document's sections and records bear the tables' names"},
        {QStringLiteral("src/members/tabellen/nummering.cpp"), QStringLiteral("LidnummerKolommen"), Boekennaam,
         "the columns that hold a member number, as data: the walks over them leave the books' to their module"},
        {QStringLiteral("src/seasons/kopieerjaar.cpp"), QStringLiteral("KopieerJaar"), ZonderPen,
         "the walk over the season's tables leaves the books' tables (IsBoekentabel) to their module (VerplaatsBoeken)"},
        {QStringLiteral("src/members/vervangleden.cpp"), QStringLiteral("ZetVerwijzingenOm"), ZonderPen,
         "the walk over the member numbers' columns leaves the books' tables (IsBoekentabel) to their module "
         "(NeemLidOverInBoeken)"},
    };
    return plaatsen;
}

// The books' tables: the tables the owner map gives the finance folder, in lower case.
QStringList Boekentabellen()
{
    QStringList uit;
    QFile f(QStringLiteral(TM_SOURCE_DIR "/docs/tabeleigenaren.tsv"));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read docs/tabeleigenaren.tsv";
        return uit;
    }
    for (const QString& regel : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QStringList v = regel.split(u'\t');
        if (regel.startsWith(u'#') || regel.startsWith(u'@') || v.size() != 3)
            continue;
        if (v[1].split(u',').contains(QStringLiteral("finance")))
            uit << v[0].toLower();
    }
    return uit;
}

struct Plaats {
    int regel = 0;
    QString soort;
    QString functie;
};

int RegelVan(const QString& tekst, qsizetype positie)
{
    return int(tekst.left(positie).count(u'\n')) + 1;
}

// The text of a call's first argument, from just after its '(' up to the ',' or ')' that ends it.
QString EersteArgument(const QString& code, qsizetype begin)
{
    int diepte = 0;
    for (qsizetype i = begin; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'(' || c == u'{' || c == u'[')
            ++diepte;
        else if ((c == u')' || c == u'}' || c == u']') && diepte-- == 0)
            return code.mid(begin, i - begin);
        else if (c == u',' && diepte == 0)
            return code.mid(begin, i - begin);
    }
    return code.mid(begin);
}

// Whether a text names one of `tabellen` as a string literal of its own ("Relaties", tabel::Relaties).
bool NoemtTabel(const QString& tekst, const QStringList& tabellen)
{
    static const QRegularExpression naam(QStringLiteral(R"re((?:"|tabel::)(\w+)"?)re"));
    for (auto it = naam.globalMatch(tekst); it.hasNext();)
        if (tabellen.contains(it.next().captured(1).toLower()))
            return true;
    return false;
}

// Every breach of a file's text (`bestand` from the source root): its line, kind and function.
std::vector<Plaats> Breuken(const QString& bestand, const QString& inhoud, const QStringList& tabellen)
{
    const bron::Tekst t = bron::Ontleed(inhoud);
    const std::vector<bron::Functie> functies = bron::Functies(t.kaal);
    const bool boekenMap = bestand.startsWith(QStringLiteral("src/finance/"));
    const bool module = bestand.startsWith(QStringLiteral("src/finance/tabellen/"));
    std::map<std::pair<int, QString>, QString> gevonden;
    const auto noteer = [&](qsizetype waar, const QString& soort) {
        const bron::Functie* f = bron::FunctieBij(functies, waar);
        // The pen excuses the module's write of a function that takes it and no database beside it: that function
        // writes through the database behind the pen.
        static const QRegularExpression pen(QStringLiteral(R"(\bBoekenpen\s*&)"));
        static const QRegularExpression databank(QStringLiteral(R"(\bDatabase\s*[&*])"));
        if (soort == ZonderPen && module && f && pen.match(f->parameters).hasMatch() && !databank.match(f->parameters).hasMatch())
            return;
        gevonden[{RegelVan(inhoud, waar), soort}] = f ? f->naam : QString();
    };
    // A write of the bookings in the module notes on the pen what it changed: its function tells the pen of the lines
    // (Regel) or reads the closings before it (VoorHeleWijziging).
    const auto boeking = [&](qsizetype waar, const QString& tabel) {
        if (!module || tabel.compare(QStringLiteral("Boeking"), Qt::CaseInsensitive) != 0)
            return;
        static const QRegularExpression noteert(QStringLiteral(R"(\.\s*(?:Regel|VoorHeleWijziging)\s*\()"));
        const bron::Functie* f = bron::FunctieBij(functies, waar);
        if (!f || !noteert.match(t.kaal.mid(f->romp, f->eind - f->romp)).hasMatch())
            noteer(waar, ZonderNoteren);
    };

    // SQL that writes rows: of a books' table by name, or of a table handed to it (a constant of a books' table's name,
    // or any table while the function walks the season's tables or the member numbers' columns).
    static const QRegularExpression schrijf(
        QStringLiteral(R"(\b(?:insert(?:\s+or\s+\w+)?\s+into|replace\s+into|update(?:\s+or\s+\w+)?|delete\s+from)\s+(?:main\.)?(%\d|\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    for (const bron::Sql& sql : bron::SqlPerOpdracht(t))
        for (auto it = schrijf.globalMatch(sql.tekst); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype waar = sql.plaats[size_t(m.capturedStart())];
            const QString tabel = m.captured(1);
            if (!tabel.startsWith(u'%')) {
                if (tabellen.contains(tabel.toLower())) {
                    noteer(waar, ZonderPen);
                    boeking(waar, tabel);
                }
                continue;
            }
            const qsizetype eind = t.kaal.indexOf(u';', waar);
            const bron::Functie* f = bron::FunctieBij(functies, waar);
            const QString romp = f ? t.kaal.mid(f->romp, f->eind - f->romp) : QString();
            static const QRegularExpression wandeling(QStringLiteral(R"(\b(?:SeizoenTabellen|LidnummerKolommen)\s*\()"));
            if (NoemtTabel(t.code.mid(waar, eind < 0 ? -1 : eind - waar), tabellen) || wandeling.match(romp).hasMatch())
                noteer(waar, ZonderPen);
        }

    // The data layer's row calls.
    static const QRegularExpression rij(QStringLiteral(R"(\b(?:insertRow|updateRows|deleteRows|replaceRow)\s*\()"));
    for (auto it = rij.globalMatch(t.kaal); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString argument = EersteArgument(t.code, m.capturedEnd());
        const bool gegeven = !argument.contains(u'"');
        if (NoemtTabel(argument, tabellen) || (boekenMap && gegeven))
            noteer(m.capturedStart(), ZonderPen);
        static const QRegularExpression naam(QStringLiteral(R"re("(\w+)")re"));
        if (const QRegularExpressionMatch n = naam.match(argument); n.hasMatch())
            boeking(m.capturedStart(), n.captured(1));
    }

    // Outside the finance folder no text names a books table: a string of its name alone, SQL that names it, or a
    // constant of it (tabel::Betalingsagenda), without regard to case. An include's path is no name.
    if (!boekenMap) {
        static const QRegularExpression sql(
            QStringLiteral(R"(\b(?:select|insert|update|delete|replace|from|into|join|table|index)\b)"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression insluiten(QStringLiteral(R"(^\s*#\s*include\b)"));
        const auto noemtTabel = [&](qsizetype waar, const QString& tekst) {
            const qsizetype regelBegin = t.code.lastIndexOf(u'\n', waar) + 1;
            if (insluiten.match(t.code.mid(regelBegin, waar - regelBegin)).hasMatch())
                return;
            bool noemt = tabellen.contains(tekst.trimmed().toLower());
            if (!noemt && sql.match(tekst).hasMatch())
                for (const QString& tabel : tabellen)
                    if (QRegularExpression(QStringLiteral("\\b%1\\b").arg(tabel), QRegularExpression::CaseInsensitiveOption).match(tekst).hasMatch())
                        noemt = true;
            if (noemt)
                noteer(waar, Boekennaam);
        };
        // The strings, those that stand joined read as one ("UPDATE Boek" + "ing"), and the constants of a name.
        for (const bron::Literaal& l : bron::Literalen(t))
            noemtTabel(l.begin, l.tekst);
        static const QRegularExpression constante(QStringLiteral(R"(\btabel::(\w+))"));
        for (auto it = constante.globalMatch(t.kaal); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            noemtTabel(m.capturedStart(), m.captured(1));
        }
    }

    // The database behind the pen: no file outside the module reaches it (pentoegang.h is the module's own header,
    // which no other target's include path holds: the compiler refuses it). In the module no header names it but its
    // own, and no function that reaches it or takes the pen gives a database back.
    if (module) {
        static const QRegularExpression toegang(QStringLiteral(R"(\bPentoegang\b)"));
        if (bestand.endsWith(QStringLiteral(".h")) && !bestand.endsWith(QStringLiteral("/pentoegang.h")))
            for (auto it = toegang.globalMatch(t.kaal); it.hasNext();)
                noteer(it.next().capturedStart(), PenUitgifte);
        static const QRegularExpression pen(QStringLiteral(R"(\bBoekenpen\s*&)"));
        static const QRegularExpression databank(QStringLiteral(R"(\bDatabase\s*[&*]\s*$)"));
        for (const bron::Functie& f : functies) {
            const qsizetype kopBegin = std::max({t.kaal.lastIndexOf(u';', f.naamBegin), t.kaal.lastIndexOf(u'}', f.naamBegin),
                                                 t.kaal.lastIndexOf(u'{', f.naamBegin)}) + 1;
            const QString uitkomst = t.kaal.mid(kopBegin, f.naamBegin - kopBegin).trimmed();
            const QString romp = t.kaal.mid(f.romp, f.eind - f.romp);
            if (databank.match(uitkomst).hasMatch() && (pen.match(f.parameters).hasMatch() || toegang.match(romp).hasMatch()))
                noteer(f.naamBegin, PenUitgifte);
        }
    }

    static const QRegularExpression zonderOvergang(QStringLiteral(R"(\bBoekenZonderOvergang\b)"));
    for (auto it = zonderOvergang.globalMatch(t.kaal); it.hasNext();)
        noteer(it.next().capturedStart(), ZonderOvergang);
    static const QRegularExpression heel(QStringLiteral(R"(\bDraagHeelDoor\b)"));
    for (auto it = heel.globalMatch(t.kaal); it.hasNext();)
        noteer(it.next().capturedStart(), HeleDoordracht);

    std::vector<Plaats> uit;
    for (const auto& [waar, functie] : gevonden)
        uit.push_back({waar.first, waar.second, functie});
    return uit;
}

bool IsToegestaan(const QString& bestand, const Plaats& p)
{
    return std::any_of(ToegestanePlaatsen().begin(), ToegestanePlaatsen().end(), [&](const Toegestaan& t) {
        return t.bestand == bestand && t.soort == p.soort && (t.functie.isEmpty() || t.functie == p.functie);
    });
}

// Every breach under `wortel`/src, by file (from the source root).
std::map<QString, std::vector<Plaats>> AlleBreuken(const QString& wortel, const QStringList& tabellen)
{
    std::map<QString, std::vector<Plaats>> uit;
    for (const bron::Bestand& b : bron::Bestanden(wortel + QStringLiteral("/src"))) {
        const QString bestand = QStringLiteral("src/") + b.naam;
        if (std::vector<Plaats> p = Breuken(bestand, b.inhoud, tabellen); !p.empty())
            uit[bestand] = std::move(p);
    }
    return uit;
}

// The breaches outside the places allowed, as "file:line: kind (function)".
QString Lijst(const std::map<QString, std::vector<Plaats>>& breuken)
{
    QStringList uit;
    for (const auto& [bestand, plaatsen] : breuken)
        for (const Plaats& p : plaatsen)
            if (!IsToegestaan(bestand, p))
                uit << QStringLiteral("%1:%2: %3 (%4)").arg(bestand).arg(p.regel).arg(p.soort, p.functie);
    return uit.join(u'\n');
}

} // namespace

// The sources write the books through the pen alone, and each place allowed otherwise still needs its place.
TEST(BoekenPoort, ElkeSchrijverVanDeBoekenGaatDoorDeEnePoort)
{
    const QStringList tabellen = Boekentabellen();
    ASSERT_GE(tabellen.size(), 7) << "the books' tables are read from the owner map";
    const std::map<QString, std::vector<Plaats>> breuken = AlleBreuken(QStringLiteral(TM_SOURCE_DIR), tabellen);
    EXPECT_EQ(Lijst(breuken).toStdString(), "")
        << "write the books in a function that takes the books' pen (finance/tabellen/boekenpen.h), reached through a "
           "BoekenTransactie (finance/jaarovergang/boekentransactie.h)";
    for (const Toegestaan& t : ToegestanePlaatsen()) {
        const auto plaatsen = breuken.find(t.bestand);
        const bool nodig = plaatsen != breuken.end() && std::any_of(plaatsen->second.begin(), plaatsen->second.end(), [&](const Plaats& p) {
                               return p.soort == t.soort && (t.functie.isEmpty() || p.functie == t.functie);
                           });
        EXPECT_TRUE(nodig) << t.bestand.toStdString() << " (" << t.functie.toStdString() << ") has no " << t.soort.toStdString()
                           << " any more (" << t.waarom << "): take it off the list";
    }
}

// A planted tree: a contribution change that writes its document through the scope that carries nothing, a module's
// write of the bookings, the relations, the day books and the planned payments without the pen (by SQL, by a constant
// of the table's name, by the data layer's row calls, by a table given as data in the books' folder), the module's
// write of the bookings through the pen that notes nothing, a walk over the season's tables that writes, the whole
// carry called from a core, a core's functions that take the pen and write the bookings beside it, the module's
// function that takes the pen and writes through a database handed beside it, its helper and its header that hand the
// database behind the pen out, and a generic helper outside the finance folder handed a books table's name, statements
// whose table name is joined from strings (a word split over two too) and a read there are each found where they stand; the same writes in the
// module's function that takes the pen and notes, a read in the finance folder, another owner's table, a caption or
// an include's path that holds the word, and the words in a comment are not.
TEST(BoekenPoort, GeplanteBreukenWordenGevonden)
{
    const QStringList tabellen = Boekentabellen();
    const QString wortel = QStringLiteral(TM_SOURCE_DIR "/tests/tools/boekenpoort");
    int bestanden = 0;
    for (const bron::Bestand& b : bron::Bestanden(wortel + QStringLiteral("/src"))) {
        SCOPED_TRACE(b.naam.toStdString());
        const bron::Geplant g = bron::LeesGeplant(b.pad);
        ASSERT_FALSE(g.tekst.isNull());
        std::vector<std::pair<int, std::string>> gevonden;
        for (const Plaats& p : Breuken(QStringLiteral("src/") + b.naam, g.tekst, tabellen))
            gevonden.emplace_back(p.regel, p.soort.toStdString());
        EXPECT_EQ(gevonden, g.verwacht);
        ++bestanden;
    }
    EXPECT_GE(bestanden, 6);
}

} // namespace test_boekenpoort
