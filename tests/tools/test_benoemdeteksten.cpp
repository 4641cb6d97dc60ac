// What a dialog or a core says is found by name: a message, a status text or a dialog's texts are
// asked for by the constants the text generator writes (tekst::<Plaats>::<Naam>), never by the
// coordinates of the text files as bare numbers. The table readers themselves (src/app/texts) take
// coordinates; every other source file names its texts. A key cannot be made from numbers at all: its
// constructors are private to the generated names (src/app/texts/tekstsleutel.h), so a key put
// together from parts, or a field description's message given as numbers, does not compile
// (tests/app/records/test_fields.cpp shows it). What is left to read here: a reader's call with
// coordinates, a shared word by number, coordinates kept as local numbers, a named message's number
// taken out of it, and a maker of keys of its own (a specialisation of tekst::Namen).

#include "bronbestanden.h"
#include "bronregel.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

// One test program holds all the checks over the sources; each keeps its helpers to itself.
namespace test_benoemdeteksten {

namespace {

// The calls that read a text, with two numbers in a row among their arguments (a place's coordinates
// or a place and a number), a shared word by its number, or coordinates kept as local numbers; a named
// message's number taken out of it; a maker of keys of its own beside the generated names'.
QStringList KaleCoordinaten(const QString& tekst)
{
    static const QRegularExpression lezer(QStringLiteral(
        R"(\b(Bericht|Woord|LeesMessageBoxTekst|LeesStatusBarTekst|LeesObjectTekst|Statustekst|LijstUitvoer\s*>|LijstUitvoer\s+\w+)\s*\(([^;]*?)\))"));
    static const QRegularExpression tweeGetallen(QStringLiteral(R"((^|[(,])\s*\d+\s*,\s*\d+\s*(,|$))"));
    static const QRegularExpression woordNummer(QStringLiteral(R"(\bWoord\s*\(\s*\d)"));
    static const QRegularExpression plaatsGetallen(QStringLiteral(R"(\bconstexpr\s+int\s+(Hmnu|Mnu|Smnu|SubMnu)\s*=\s*\d)"));
    static const QRegularExpression uitNaam(QStringLiteral(R"(\w+::\w+\.VolgNr\b)"));
    static const QRegularExpression eigenMaker(QStringLiteral(R"(\bNamen\s*<)"));
    QStringList uit;
    int nr = 0;
    for (const QString& r : tekst.split(u'\n')) {
        ++nr;
        const QString regel = bron::ZonderCommentaar(r);
        bool kaal = woordNummer.match(regel).hasMatch() || plaatsGetallen.match(regel).hasMatch() || uitNaam.match(regel).hasMatch()
            || eigenMaker.match(regel).hasMatch();
        for (auto it = lezer.globalMatch(regel); !kaal && it.hasNext();)
            kaal = tweeGetallen.match(it.next().captured(2)).hasMatch();
        if (kaal)
            uit << QString::number(nr) + QStringLiteral(": ") + regel.trimmed();
    }
    return uit;
}

// Every source file under src/ but the table readers, with the lines that ask for a text by numbers.
QStringList Vondsten(const QString& wortel)
{
    QStringList fout;
    for (const bron::Bestand& b : bron::Bestanden(wortel + QStringLiteral("/src"))) {
        if (b.naam.startsWith(QStringLiteral("app/texts/")))
            continue;
        for (const QString& v : KaleCoordinaten(b.inhoud))
            fout << QStringLiteral("src/") + b.naam + QLatin1Char(':') + v;
    }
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
        // a named message's number taken out of it; a list's message of no rows by coordinates
        {"o.leegBericht = tekst::CompetitieTeams::Leeg.VolgNr();", true},
        {"case toe::RatingBuitenBereik.VolgNr(): return wijzig::RatingBuitenBereik;", true},
        {"const int eerste = tekst::Scoretabel::Legenda.VolgNr() + 1;", true},
        {"uitvoer_ = std::make_unique<LijstUitvoer>(p, d, this, 3, 2, 2, 0);", true},
        {"LijstUitvoer uit(p_, d_, this, pl.Hmnu, 2, 5, 0);", true},
        // a maker of keys of its own, beside the generated names
        {"template <> struct Namen<struct Eigen> { static constexpr Bericht Fout{Woorden::plaats, 12}; };", true},
        {"return tekst::Namen<tekst::Tekstbestand_teams>::Promotie::Zelfde;", true},
        // names, a series by its first message and an offset, and numbers that are no text's
        {"TM_FIELD(TClubgeg, Clubnaam).text(50).refusedWith(tekst::Clubgegevens::TekstTeLang),", false},
        {"TM_FIELD(TJaargeg, Valuta).choice().within(0, 2).initially(1),", false},
        {"k.legenda[i] = p_.Bericht(score::Legendaregels[int(i)]);", false},
        {"const std::array<int, 5> sleutel{b.plaats().Hmnu, b.plaats().Mnu, b.plaats().Smnu, b.plaats().Prog, b.VolgNr()};", false},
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
