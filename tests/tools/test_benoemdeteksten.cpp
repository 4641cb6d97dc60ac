// What a dialog or a core says is found by name: a message, a status text or a dialog's texts are
// asked for by the constants the text generator writes (tekst::<Plaats>::<Naam>), never by the
// coordinates of the text files as bare numbers, nor by a key put together again from a place and a
// number. The table readers themselves (src/app/texts) take coordinates; every other source file names
// its texts: a field description its messages, a list its message of no rows. A text of a series (one
// per reason code, the legend's lines) is its first message's place and number plus the offset.

#include "bronregel.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_benoemdeteksten {

namespace {

// The arguments of the call or the braces that open at `open` in `regel`, split at their own commas;
// empty when they do not close on the line.
QStringList Argumenten(const QString& regel, qsizetype open)
{
    const QChar sluit = regel[open] == u'(' ? u')' : u'}';
    QStringList args;
    QString huidig;
    int diepte = 0;
    bool inTekst = false;
    for (qsizetype i = open + 1; i < regel.size(); ++i) {
        const QChar c = regel[i];
        if (c == u'"' && regel[i - 1] != u'\\')
            inTekst = !inTekst;
        else if (!inTekst && (c == u'(' || c == u'{' || c == u'['))
            ++diepte;
        else if (!inTekst && diepte == 0 && c == sluit) {
            args << huidig.trimmed();
            return args;
        } else if (!inTekst && (c == u')' || c == u'}' || c == u']'))
            --diepte;
        else if (!inTekst && diepte == 0 && c == u',') {
            args << huidig.trimmed();
            huidig.clear();
            continue;
        }
        huidig += c;
    }
    return {};
}

// A message's number: digits, or the number taken out of a named message.
bool IsBerichtNummer(const QString& arg)
{
    static const QRegularExpression nummer(QStringLiteral(R"(^(\d+|[\w:.]+\.VolgNr)$)"));
    return nummer.match(arg).hasMatch();
}

// The calls that read a text, with two numbers in a row among their arguments (a place's coordinates
// or a place and a number), a shared word by its number, or coordinates kept as local numbers; a key
// (tekst::Bericht, Status or Plaats) put together from parts, but for a series (a place and a named
// message's number plus an offset); a field description's message or name by its number; a named
// message's number taken out of it.
QStringList KaleCoordinaten(const QString& tekst)
{
    static const QRegularExpression lezer(QStringLiteral(
        R"(\b(Bericht|Woord|LeesMessageBoxTekst|LeesStatusBarTekst|LeesObjectTekst|Statustekst|LijstUitvoer\s*>|LijstUitvoer\s+\w+)\s*\(([^;]*?)\))"));
    static const QRegularExpression tweeGetallen(QStringLiteral(R"((^|[(,])\s*\d+\s*,\s*\d+\s*(,|$))"));
    static const QRegularExpression woordNummer(QStringLiteral(R"(\bWoord\s*\(\s*\d)"));
    static const QRegularExpression plaatsGetallen(QStringLiteral(R"(\bconstexpr\s+int\s+(Hmnu|Mnu|Smnu|SubMnu)\s*=\s*\d)"));
    static const QRegularExpression sleutel(QStringLiteral(R"(\btekst::(Bericht|Status|Plaats)\s*(\w+\s*)?\{)"));
    static const QRegularExpression reeks(QStringLiteral(R"(^[\w:.]*plaats$)"));
    static const QRegularExpression reeksNummer(QStringLiteral(R"(^[\w:.]+\.VolgNr\s*[-+])"));
    static const QRegularExpression veldBericht(QStringLiteral(R"(\.(refusedWith|named|within)\s*\()"));
    static const QRegularExpression uitNaam(QStringLiteral(R"(\w+::\w+\.VolgNr\b(?!\s*[-+]))"));
    QStringList uit;
    int nr = 0;
    for (const QString& r : tekst.split(u'\n')) {
        ++nr;
        const QString regel = bron::ZonderCommentaar(r);
        bool kaal = woordNummer.match(regel).hasMatch() || plaatsGetallen.match(regel).hasMatch() || uitNaam.match(regel).hasMatch();
        for (auto it = lezer.globalMatch(regel); !kaal && it.hasNext();)
            kaal = tweeGetallen.match(it.next().captured(2)).hasMatch();
        for (auto it = sleutel.globalMatch(regel); !kaal && it.hasNext();) {
            const QStringList delen = Argumenten(regel, it.next().capturedEnd() - 1);
            kaal = delen.size() > 1 && !(delen.size() == 2 && reeks.match(delen[0]).hasMatch() && reeksNummer.match(delen[1]).hasMatch());
        }
        for (auto it = veldBericht.globalMatch(regel); !kaal && it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QStringList args = Argumenten(regel, m.capturedEnd() - 1);
            const qsizetype bericht = m.captured(1) == QLatin1String("within") ? 2 : 0; // a range: its third
            kaal = args.size() > bericht && IsBerichtNummer(args[bericht]);
        }
        if (kaal)
            uit << QString::number(nr) + QStringLiteral(": ") + regel.trimmed();
    }
    return uit;
}

// Every source file under src/ but the table readers, with the lines that ask for a text by numbers.
QStringList Vondsten(const QString& bron)
{
    QStringList fout;
    QDirIterator it(bron + QStringLiteral("/src"), {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.inc")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = it.next();
        const QString naam = pad.mid(bron.size() + 1);
        if (naam.startsWith(QStringLiteral("src/app/texts/")))
            continue;
        QFile f(pad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString& v : KaleCoordinaten(QString::fromUtf8(f.readAll())))
            fout << naam + QLatin1Char(':') + v;
    }
    fout.sort();
    return fout;
}

TEST(BenoemdeTeksten, EveryTextIsAskedForByName)
{
    EXPECT_EQ(Vondsten(QStringLiteral(TM_SOURCE_DIR)).join(u'\n').toStdString(), "");
}

TEST(BenoemdeTeksten, ATextAskedForByNumbersIsFound)
{
    const struct {
        const char* bron;
        bool kaal;
    } gevallen[] = {
        {"p_.Bericht(4, 4, 1, 0, 3)", true},
        {"o.kern.Bericht(0,0,0,0, a.bericht).arg(1)", true},
        {"p_.teksten.LeesMessageBoxTekst(taal, 0, 0, 0, 0, 41)", true},
        {"LeesStatusBarTekst(p.sel.HuidigeTaal, 1, 1, 1, 0, nr)", true},
        {"LeesObjectTekst(p, 4, 1, 2, 0, this);", true},
        {"return p_.Woord(20);", true},
        {"constexpr int Hmnu = 3, Mnu = 1;", true},
        // a key put together again from a place's coordinates, or from a place and a number
        {"return p_.Bericht(tekst::Bericht{{b.hmnu, b.mnu, b.smnu, b.prog}, nr});", true},
        {"const tekst::Bericht eigen{{b.hmnu, b.mnu, b.smnu, b.prog}, nr};", true},
        {"kern.Bericht(tekst::Bericht{toevoegbericht::plaats, nr});", true},
        {"p_.Statustekst(tekst::Status{lijst_.Plaats(), tekst::Spelerlijst::Vullen.VolgNr})", true},
        {"reportLabels(texts, Taal, tekst::Plaats{Hmnu, Mnu, Smnu, Prog});", true},
        // a field description's message or name by its number
        {"TM_FIELD(TClubgeg, Clubnaam).text(50).refusedWith(5),", true},
        {"TM_FIELD(Dagboek, Nummer).within(1, 32767, tb::GeenGetal.VolgNr),", true},
        {"TM_FIELD(TAlgemeen, Maand).within(1, 12, 3),", true},
        {"nummer(TM_FIELD(Deelnemer, StartWaarde), 23).named(21)", true},
        // a named message's number taken out of it; a list's message of no rows by coordinates
        {"o.leegBericht = tekst::CompetitieTeams::Leeg.VolgNr;", true},
        {"case toe::RatingBuitenBereik.VolgNr: return wijzig::RatingBuitenBereik;", true},
        {"uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, 3, 2, 2, 0);", true},
        {"LijstUitvoer uit(p_, d_, this, pl.Hmnu, 2, 5, 0);", true},
        // names, a series by its first message and an offset, and numbers that are no text's
        {"TM_FIELD(TClubgeg, Clubnaam).text(50).refusedWith(tekst::Clubgegevens::TekstTeLang),", false},
        {"TM_FIELD(TAlgemeen, Maand).within(1, 12, bericht::BeginMaandOngeldig),", false},
        {"TM_FIELD(TJaargeg, Valuta).choice().within(0, 2).initially(1),", false},
        {"k.legenda[i] = p_.Bericht(tekst::Bericht{score::plaats, score::Legenda.VolgNr + int(i)});", false},
        {"t.teksten << p_.Bericht(tekst::Bericht{eerste.plaats, eerste.VolgNr + i});", false},
        {"const tekst::Bericht b = Weigering(v, buiten); tekst::Bericht leeg{};", false},
        {"uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, teksten_.leeg);", false},
        {"p_.Bericht(tekst::Promotie::BuitenBereik)", false},
        {"LeesObjectTekst(p, tekst::Sorteren::plaats, this);", false},
        {"o.Bericht(tekst::Woorden::Ronde) + QString::number(3, 10)", false},
        {"// p_.Bericht(4, 4, 1, 0, 3) in a comment", false},
        {"x.arg(1, 2)", false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(!KaleCoordinaten(QString::fromLatin1(g.bron)).isEmpty(), g.kaal) << g.bron;
}

} // namespace

} // namespace test_benoemdeteksten
