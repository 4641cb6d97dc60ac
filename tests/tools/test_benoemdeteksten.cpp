// What a dialog or a core says is found by name: a message, a status text or a dialog's texts are
// asked for by the constants the text generator writes (tekst::<Plaats>::<Naam>), never by the
// coordinates of the text files as bare numbers. The table readers themselves (src/app/texts) take
// coordinates; every other source file names its texts.

#include "bronregel.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_benoemdeteksten {

namespace {

// The calls that read a text, with two numbers in a row among their arguments (a place's coordinates
// or a place and a number), a shared word by its number, or coordinates kept as local numbers.
QStringList KaleCoordinaten(const QString& tekst)
{
    static const QRegularExpression lezer(
        QStringLiteral(R"(\b(Bericht|Woord|LeesMessageBoxTekst|LeesStatusBarTekst|LeesObjectTekst|Statustekst)\s*\(([^;]*?)\))"));
    static const QRegularExpression tweeGetallen(QStringLiteral(R"((^|[(,])\s*\d+\s*,\s*\d+\s*(,|$))"));
    static const QRegularExpression woordNummer(QStringLiteral(R"(\bWoord\s*\(\s*\d)"));
    static const QRegularExpression plaatsGetallen(QStringLiteral(R"(\bconstexpr\s+int\s+(Hmnu|Mnu|Smnu|SubMnu)\s*=\s*\d)"));
    QStringList uit;
    int nr = 0;
    for (const QString& r : tekst.split(u'\n')) {
        ++nr;
        const QString regel = bron::ZonderCommentaar(r);
        bool kaal = woordNummer.match(regel).hasMatch() || plaatsGetallen.match(regel).hasMatch();
        for (auto it = lezer.globalMatch(regel); !kaal && it.hasNext();)
            kaal = tweeGetallen.match(it.next().captured(2)).hasMatch();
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
