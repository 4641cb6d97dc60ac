// The competition's codes are said by name (src/app/values/competitiecodes.h), and the member row's
// (src/members/woorden/ledencodes.h), never as bare numbers: no source file compares the scoring
// system, the pairing method, the kind of competition, the game kind, the colour of the higher player,
// a sort criterion or what a member row stands for and its kinds with a number (in C++ or in SQL, also
// behind a Coalesce, and in SQL whose literals run over several lines or are added together; its number
// taken out of a field or of a name the file gives a code's type by any cast, `int(code) == 2`,
// `(int)code == 2`, `std::to_underlying(code) != 3`, or first kept in a number of its own), holds it
// against a list of numbers (written out, or kept in a constant of its own), switches on the stored
// number, gives it one (chosen by a condition, or as a column's value in a row written), chooses such a
// code in a dialog by its number, writes the reason offset or a member-number boundary as a literal, or
// defines those words a second time. The
// item numbers of the configurable lists are named likewise (src/app/lists/lijstitems.h): no code
// outside the items' tables compares an item's number with a literal, looks an item up by one or
// keeps one in a constant of its own.

#include "bronbestanden.h"
#include "bronregel.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_kalecodes {

namespace {

// The vocabulary itself is the one place where the numbers stand.
bool IsWoordenschat(const QString& naam)
{
    const QString bestand = QFileInfo(naam).fileName();
    return bestand == QLatin1String("competitiecodes.h") || bestand == QLatin1String("ledencodes.h");
}
// The list items' names and tables are the one place where the item numbers stand; the text table's
// readers number texts (a text of an item is one of them) as that table does.
bool ItemsThuis(const QString& naam)
{
    const QString bestand = QFileInfo(naam).fileName();
    return bestand == QLatin1String("lijstitems.h") || bestand == QLatin1String("lijstitems.cpp")
        || naam.startsWith(QLatin1String("app/texts/"));
}

// The stored code fields and the record members that hold them.
const QString Velden = QStringLiteral("PuntenSysteem|IndelenOp|Soortcompetitie|WedstrijdType|Wedstrijd|Methode|"
                                      "KleurHoogsteSpeler|Sorteren(?:Min)?[234]?Op|TypeLid|SoortLid|Soort2Lid");

using bron::Lijst;
using bron::Vondst;

using bron::ZonderCommentaar;

// Whether position `pos` of the line lies inside a string literal (SQL is written in strings).
bool InTekst(const QString& regel, qsizetype pos)
{
    bool inTekst = false;
    for (qsizetype i = 0; i < pos && i < regel.size(); ++i)
        if (regel[i] == u'"' && (i == 0 || regel[i - 1] != u'\\'))
            inTekst = !inTekst;
    return inTekst;
}

std::vector<Vondst> ZoekKaleCodes(const QString& naam, const QString& tekst)
{
    static const QRegularExpression vergelijking(QStringLiteral(R"((?<![\w:])(%1)\s*(==|!=|<=|>=|<>|<|>)\s*\(?\s*-?\d)").arg(Velden));
    static const QRegularExpression omgekeerd(QStringLiteral(R"((?<![\w.])-?\d+\s*(==|!=|<=|>=|<|>)\s*[\w.\->\[\]]*\b(%1)\b)").arg(Velden));
    static const QRegularExpression toekenning(QStringLiteral(R"(((?:\.|->)\s*)?\b(%1)\s*=(?!=)\s*\(?\s*-?\d)").arg(Velden));
    static const QRegularExpression inLijst(QStringLiteral(R"(\b(%1)\s+(not\s+)?(in\s*\(|between)\s*-?\d)").arg(Velden),
                                            QRegularExpression::CaseInsensitiveOption);
    // SQL that reads a missing code as a number first (`Coalesce(l.TypeLid, 0) = 2`).
    static const QRegularExpression coalesce(
        QStringLiteral(R"(\b(coalesce|ifnull)\s*\(\s*(\w+\.)?(%1)\s*,\s*-?\d+\s*\)\s*(==|!=|<>|<=|>=|<|>|=|(not\s+)?(in\s*\(|between))\s*-?\d)")
            .arg(Velden),
        QRegularExpression::CaseInsensitiveOption);
    // A code given a number chosen by a condition (`r.TypeLid = toernooi ? 1 : 0`).
    static const QRegularExpression gekozen(QStringLiteral(R"((?<![\w:])(%1)\s*=(?!=)[^;]*\?[^;]*)").arg(Velden));
    static const QRegularExpression kaleTak(QStringLiteral(R"([?:]\s*\(?\s*-?\d+\b\s*(?=[:;),]|$))"));
    // A code given as a column's value in a row written (`{QStringLiteral("TypeLid"), 1}`); a table of the
    // defaults of the columns an old file lacks names them plainly (`{"PuntenSysteem", 0}`), as a declaration.
    static const QRegularExpression kolomwaarde(QStringLiteral(R"re(\{\s*(\w+\s*\(\s*u?|u)"(%1)"\s*\)?\s*,\s*-?\d)re").arg(Velden));
    static const QRegularExpression kaleSwitch(QStringLiteral(R"(\bswitch\s*\(\s*[\w.\->\[\]]*\b(%1)\s*\))").arg(Velden));
    // A dialog's box of a code chosen by its number (`kies<&G::Sorteren2Op>(9)`).
    static const QRegularExpression kaleKeuze(QStringLiteral(R"(<\s*&\s*[\w:]+::(%1)\s*>\s*\(\s*-?\d)").arg(Velden));
    // A list item by its number: its number compared (`items[i].VolgNr == 23`, `it.ItemNr <= 10`),
    // looked up (`ZoekItem(PersoonItems(), 23)`) or kept in a constant of its own (`RangItem = 50`).
    static const QRegularExpression itemVergelijking(
        QStringLiteral(R"((\b\w*[Ii]tems?\w*(\[[^\]]*\])?\s*(\.|->)\s*VolgNr|(\.|->)\s*ItemNr)\s*(==|!=|<=|>=|<|>)\s*-?\d)"));
    static const QRegularExpression itemZoeken(QStringLiteral(R"(\bZoekItem\s*\((?:[^(),]|\([^()]*\))*,\s*-?\d)"));
    static const QRegularExpression itemConstante(
        QStringLiteral(R"(\bconstexpr\s+int\s+(\w+\s*=\s*-?\d+\s*,\s*)*\w*Item\s*=\s*-?\d)"));
    static const QRegularExpression grens(QStringLiteral(R"((?<![\w.'])-?(10000|10001|20000|20001)(?![\w.']))"));
    static const QRegularExpression geenGrens(QStringLiteral("timeout|duration"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tweedeDefinitie(
        QStringLiteral(R"(\benum\s+(class\s+)?(PuntenSysteem\w*|WedstrijdType|WedstrijdSoort|IndelingsMethode|SoortCompetitie|AfwCode)\b)"
                       R"(|\benum\s+(class\s+)?(TypeLid|\w*SoortLid|Soort2\w*)\b)"
                       R"(|\bbool\s+(IsTeamCompetitie|IsLidnummer|MagDeelnemen)\s*\()"
                       R"(|\bconstexpr\s+int\s+(StartOffset\w*|\w*TeamBord\w*|Type(Clublid|Toernooispeler|Team)\w*)\s*=)"));

    std::vector<Vondst> uit;
    std::set<std::pair<int, QString>> gemeld; // a line is told once of each kind
    const bool woordenschat = IsWoordenschat(naam);
    const bool items = ItemsThuis(naam);
    // The platform lies below the vocabulary and knows no competition: its numbers are its own.
    const bool platform = naam.startsWith(QLatin1String("platform/"));
    const QStringList regels = tekst.split(u'\n');
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const QString r = ZonderCommentaar(regels[i]);
        auto meld = [&](const char* soort) {
            if (gemeld.insert({int(i + 1), QLatin1String(soort)}).second)
                uit.push_back({naam, int(i + 1), regels[i].trimmed(), QLatin1String(soort)});
        };
        if (woordenschat)
            continue;
        if (vergelijking.match(r).hasMatch() || omgekeerd.match(r).hasMatch() || inLijst.match(r).hasMatch()
            || coalesce.match(r).hasMatch())
            meld("vergelijking");
        bool toegekend = false;
        for (auto it = toekenning.globalMatch(r); it.hasNext() && !toegekend;) {
            const QRegularExpressionMatch m = it.next();
            // A member given a bare code, or a column compared in SQL; a declaration's default is neither.
            toegekend = !m.captured(1).isEmpty() || InTekst(r, m.capturedStart(0));
        }
        if (const QRegularExpressionMatch m = gekozen.match(r); m.hasMatch() && !InTekst(r, m.capturedStart(0)))
            toegekend = toegekend || kaleTak.match(m.captured(0)).hasMatch();
        if (toegekend || kolomwaarde.match(r).hasMatch())
            meld("toekenning");
        if (kaleSwitch.match(r).hasMatch())
            meld("switch");
        if (kaleKeuze.match(r).hasMatch())
            meld("keuze");
        if (!items && (itemVergelijking.match(r).hasMatch() || itemZoeken.match(r).hasMatch() || itemConstante.match(r).hasMatch()))
            meld("item");
        if (!platform && grens.match(r).hasMatch() && !geenGrens.match(r).hasMatch())
            meld("grens");
        if (tweedeDefinitie.match(r).hasMatch())
            meld("definitie");
    }
    if (woordenschat)
        return uit;
    const bron::Tekst t = bron::Ontleed(tekst);
    const auto meldOp = [&](qsizetype positie, const char* soort) {
        const int regel = int(tekst.left(positie).count(u'\n')) + 1;
        if (gemeld.insert({regel, QLatin1String(soort)}).second)
            uit.push_back({naam, regel, regels.value(regel - 1).trimmed(), QLatin1String(soort)});
    };
    // The SQL of a statement whose literals run over several lines, or are added together: a code compared with
    // a number there as on one line.
    for (const bron::Sql& q : bron::SqlPerOpdracht(t)) {
        for (const QRegularExpression* p : {&vergelijking, &inLijst, &coalesce})
            for (auto it = p->globalMatch(q.tekst); it.hasNext();)
                meldOp(q.plaats[size_t(it.next().capturedStart())], "vergelijking");
        for (auto it = toekenning.globalMatch(q.tekst); it.hasNext();)
            meldOp(q.plaats[size_t(it.next().capturedStart(2))], "toekenning");
    }
    // A code held against a list of numbers: a list written out in an expression (`: {1, 2}`,
    // `contains(std::array{1, 2}, ...)`) or a constant of numbers that holds one (`constexpr int Jeugd[] = {1, 2, 3};`,
    // `const std::set<int> jeugd{1, 2};`), in a statement (or a head of a branch or loop) that names a code, in the
    // code or in its SQL. An object given numbers where it is made (`Kolom SoortLid{163, 1}`) is no list.
    static const QRegularExpression lijst(QStringLiteral(R"(\{\s*-?\d+(?:\s*,\s*-?\d+)*\s*,?\s*\})"));
    static const QRegularExpression inUitdrukking(
        QStringLiteral(R"((?:[(,:?]|\b(?:std::)?(?:array|vector|set|initializer_list)\s*(?:<[^<>;]*>)?)\s*$)"));
    static const QRegularExpression getalType(QStringLiteral(R"(\b(?:int|short|long|qint\d+|quint\d+|unsigned)\b)"));
    static const QRegularExpression constante(QStringLiteral(R"((\w+)\s*(\[[^\]]*\])?\s*=?\s*$)"));
    // The names this file gives a code's type besides the stored fields: a local, a parameter or a member
    // declared with it (`const TypeLid code = ...`, `club::SoortLid& s`, `auto t = AlsTypeLid(n)`), whose
    // number (`int(code)`) is then held against numbers as a field's is.
    static const QRegularExpression getypt(QStringLiteral(
        R"((?<!\w)(?:TypeLid|SoortLid|Soort2Lid|PuntenSysteem|SoortCompetitie|IndelingsMethode|WedstrijdType|KleurHoogste|)"
        R"(EersteSortering|Sorteercriterium)\b\s*&?\s*(\w+)\s*[=;,)({]|\bauto\s*&?\s+(\w+)\s*=\s*(?:club::)?Als(?:TypeLid|SoortLid|Soort2Lid)\s*\()"));
    QStringList codenamen{Velden};
    for (auto it = getypt.globalMatch(t.kaal); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        codenamen << QRegularExpression::escape(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
    }
    codenamen.removeDuplicates();
    const QString codes = codenamen.join(u'|');
    // A code's number, however it is taken out: `int(code)`, `int{code}`, `(int)code`, `(long)(lid.SoortLid)`,
    // `static_cast<int>(code)`, `static_cast<std::underlying_type_t<TypeLid>>(code)`, `std::to_underlying(code)`,
    // `qToUnderlying(code)`, into any whole number type; the expression it is taken out of is captured (`uit`), a
    // code where its last name is one.
    static const QString geheelType = QStringLiteral(
        R"((?:(?:unsigned|signed)\s+)?(?:long\s+long|int|long|short|unsigned|signed|uint|qu?int\d+|qsizetype|(?:std::)?(?:u?int\d+_t|size_t)))");
    static const QString uitdrukking = QStringLiteral(R"([\w.\->\[\]]*\w)");
    // The groups of the expression are named with `a` after them, so that one pattern holds two.
    const auto alsGetal = [](const char* a) {
        return QStringLiteral(R"((?:(?:(?<![\w:])%1\s*[({]|\bstatic_cast\s*<\s*(?:%1|(?:std::)?underlying_type_t\s*<[^<>]*>|typename\s+(?:std::)?underlying_type\s*<[^<>]*>\s*::\s*type)\s*>\s*\()"
                              R"(|\b(?:std::to_underlying|qToUnderlying)\s*\()\s*(?<uit%3>%2)\s*[)}]|\(\s*%1\s*\)\s*(?:\(\s*(?<uitx%3>%2)\s*\)|(?<uity%3>%2))))")
            .arg(geheelType, uitdrukking, QLatin1String(a));
    };
    // A number first kept in a number of its own (`const int soort = int(lid.SoortLid);`, `int ps = c.PuntenSysteem;`):
    // where it was a code's, it is the code's number wherever the file names it.
    static const QRegularExpression eigenGetal(
        QStringLiteral(R"((?<![\w:.])(?:const\s+|constexpr\s+)?(?:%1|auto)\s+(?<naam>\w+)\s*(?:=|\{)\s*(?:%2|(?<waarde>%3)(?!\s*[(.]))\s*[;}])")
            .arg(geheelType, alsGetal("a"), uitdrukking));
    // A number compared with a number: a code's number taken out, or a name that holds one.
    static const QRegularExpression getalVergeleken(
        QStringLiteral(R"((?:%1|(?<![\w.>:])(?<getal>\w+)\b)\s*(?:==|!=|<=|>=|<|>)\s*\(?\s*-?\d)"
                       R"(|(?<![\w.])-?\d+\s*(?:==|!=|<=|>=|<|>)\s*(?:%2|(?<getal2>\w+)\b))")
            .arg(alsGetal("a"), alsGetal("b")));
    const QRegularExpression isCode(QStringLiteral(R"(^(?:%1)$)").arg(codes));
    // Whether the expression a number was taken out of names a code: its last name (`comps.Gegevens[g].PuntenSysteem`).
    const auto code = [&](const QString& uit) {
        static const QRegularExpression laatste(QStringLiteral(R"((\w+)(?:\[[^\]]*\])*$)"));
        const QRegularExpressionMatch m = laatste.match(uit);
        return !uit.isEmpty() && m.hasMatch() && isCode.match(m.captured(1)).hasMatch();
    };
    const auto codeGetal = [&](const QRegularExpressionMatch& m) {
        for (const char* a : {"a", "b"})
            for (const char* groep : {"uit", "uitx", "uity"})
                if (code(m.captured(QLatin1String(groep) + QLatin1String(a))))
                    return true;
        return false;
    };
    for (const QRegularExpression* p : {&eigenGetal, &getalVergeleken})
        if (!p->isValid())
            ADD_FAILURE() << p->errorString().toStdString() << " at " << p->patternErrorOffset() << " of " << p->pattern().toStdString();
    QStringList getalnamen;
    for (auto it = eigenGetal.globalMatch(t.kaal); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (codeGetal(m) || code(m.captured(u"waarde")))
            getalnamen << m.captured(u"naam");
    }
    getalnamen.removeDuplicates();
    for (auto it = getalVergeleken.globalMatch(t.kaal); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString naam = m.captured(u"getal") + m.captured(u"getal2");
        if (codeGetal(m) || (!naam.isEmpty() && getalnamen.contains(naam)))
            meldOp(m.capturedStart(), "vergelijking");
    }
    for (QString& n : getalnamen)
        n = QRegularExpression::escape(n);
    const QRegularExpression veld(QStringLiteral(R"(\b(%1)\b)").arg((codenamen + getalnamen).join(u'|')));
    QString k = t.kaal;
    std::vector<qsizetype> lijsten; // where a list of numbers stands in an expression
    QStringList namen;              // the constants of numbers
    for (auto it = lijst.globalMatch(t.kaal); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Its braces are no block.
        k[m.capturedStart()] = u'(';
        k[m.capturedEnd() - 1] = u')';
        const qsizetype van = std::max<qsizetype>(0, m.capturedStart() - 120);
        const QString voor = t.kaal.mid(van, m.capturedStart() - van);
        if (inUitdrukking.match(voor).hasMatch()) {
            lijsten.push_back(m.capturedStart());
        } else if (const QRegularExpressionMatch c = constante.match(voor); c.hasMatch()) {
            // A constant of numbers: an array, or a container of a number type, of numbers.
            const QString type = voor.left(c.capturedStart()).section(u';', -1).section(u'{', -1).section(u'}', -1);
            if (getalType.match(type).hasMatch() && (!c.captured(2).isEmpty() || type.contains(u'<')))
                namen << QRegularExpression::escape(c.captured(1));
        }
    }
    // A use of a constant, not its declaration.
    const QRegularExpression naamVanLijst(
        namen.isEmpty() ? QStringLiteral("(?!)")
                        : QStringLiteral(R"((?<![\w.>:])(?:%1)\b(?!\s*(?:\[[^\]]*\])?\s*=?\s*\{))").arg(namen.join(u'|')));
    for (qsizetype van = 0; van < k.size();) {
        qsizetype tot = van;
        while (tot < k.size() && k[tot] != u';' && k[tot] != u'{' && k[tot] != u'}')
            ++tot;
        if (veld.match(t.code.mid(van, tot - van)).hasMatch()) {
            qsizetype waar = -1;
            for (const qsizetype begin : lijsten)
                if (begin >= van && begin < tot && (waar < 0 || begin < waar))
                    waar = begin;
            const QRegularExpressionMatch m = naamVanLijst.match(k.mid(van, tot - van));
            if (m.hasMatch() && (waar < 0 || van + m.capturedStart() < waar))
                waar = van + m.capturedStart();
            if (waar >= 0)
                meldOp(waar, "lijst");
        }
        van = tot + 1;
    }
    std::stable_sort(uit.begin(), uit.end(), [](const Vondst& a, const Vondst& b) { return a.regel < b.regel; });
    return uit;
}

std::vector<Vondst> ZoekInMap(const QString& map)
{
    std::vector<Vondst> uit;
    for (const bron::Bestand& b : bron::Bestanden(map)) {
        const auto v = ZoekKaleCodes(b.naam, b.inhoud);
        uit.insert(uit.end(), v.begin(), v.end());
    }
    return uit;
}

TEST(KaleCodes, DeBronnenNoemenElkeCodeBijNaam)
{
    const std::vector<Vondst> v = ZoekInMap(QStringLiteral(TM_SOURCE_DIR "/src"));
    EXPECT_TRUE(v.empty()) << "Say these codes by their names from src/competition/woorden/competitiecodes.h and "
                              "src/members/woorden/ledencodes.h, and list items by theirs from src/app/lists/lijstitems.h:\n"
                           << Lijst(v);
}

// The planted file holds one breach per line marked "fout: <kind>" and the allowed forms on the
// other lines; every breach is found, on its line and of its kind, and nothing else.
TEST(KaleCodes, EenGeplanteFoutWordtGevonden)
{
    const QString pad = QStringLiteral(TM_TEST_DATA "/kalecodes/geplant.cpp");
    const bron::Geplant g = bron::LeesGeplant(pad);
    ASSERT_FALSE(g.tekst.isNull()) << pad.toStdString();
    const QString& tekst = g.tekst;
    const std::vector<std::pair<int, std::string>>& verwacht = g.verwacht;
    ASSERT_GE(verwacht.size(), 10u);

    EXPECT_EQ(bron::RegelsEnSoorten(ZoekKaleCodes(QStringLiteral("geplant.cpp"), tekst)), verwacht);

    // The vocabulary itself may say the numbers; the list items' names and tables their own numbers.
    EXPECT_TRUE(ZoekKaleCodes(QStringLiteral("src/app/records/competitiecodes.h"), tekst).empty());
    EXPECT_TRUE(ZoekKaleCodes(QStringLiteral("src/members/woorden/ledencodes.h"), tekst).empty());
    for (const Vondst& x : ZoekKaleCodes(QStringLiteral("app/lists/lijstitems.h"), tekst))
        EXPECT_NE(x.soort, QStringLiteral("item")) << x.regel_tekst.toStdString();
}

} // namespace

} // namespace test_kalecodes
