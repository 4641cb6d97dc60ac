// The player list and the member list: which rows each kind shows, the order a click on a column
// heading gives, and the text and HTML files (names that need escaping and accented letters),
// compared with their golden files and checked by tidy.
#include "ledenfixture.h"

#include "app/listkit/listwriters.h"
#include "members/spelerlijst.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace club::test {
namespace {

using leden::PersoonLijst;

QStringList Namen(const PersoonLijst& l)
{
    QStringList namen;
    for (int r = 0; r < l.Aantal(); ++r)
        namen << l.Rij(r).getString(u"Naam");
    return namen;
}

TEST(Spelerlijst, SoortenEnLeeftijd)
{
    AlgemeenOmgeving o;
    VulRegister(*o.p);
    PersoonLijst l(LijstOmgeving::Van(*o.p), PersoonLijst::Soort::Spelers);
    l.MaakKolommen(9, 96);
    struct Geval {
        int keuze;
        QStringList namen;
    };
    const Geval gevallen[] = {
        // Members, tournament players, cancelled ones and persons entered this season; each once.
        {leden::ActueleSpelers, {"<Bakker>", "Dam", "\u00c9\u00e9n", "Jansen & Zn", "Voorlopig", "Vries", "Zegd"}},
        // Without a birth date a senior; 18 ten days ago a senior, ten days ahead a junior.
        {leden::Seniorspelers, {"<Bakker>", "Dam", "\u00c9\u00e9n", "Voorlopig", "Zegd"}},
        {leden::Jeugdspelers, {"Jansen & Zn", "Vries"}},
        {leden::AlleSpelersKeuze, {"<Bakker>", "Dam", "\u00c9\u00e9n", "Jansen & Zn", "Lid", "Voorlopig", "Vries", "Zegd"}},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(l.Vul(g.keuze), g.keuze);
        EXPECT_EQ(Namen(l), g.namen) << g.keuze;
    }

    // A season without players opens on every person.
    o.p->sel.HuidigJaar = 1999;
    PersoonLijst leeg(LijstOmgeving::Van(*o.p), PersoonLijst::Soort::Spelers);
    leeg.MaakKolommen(9, 96);
    EXPECT_EQ(leeg.Vul(leden::ActueleSpelers), leden::AlleSpelersKeuze);
    EXPECT_EQ(leeg.Aantal(), 8);
}

TEST(Spelerlijst, LedenPerSoort)
{
    AlgemeenOmgeving o;
    VulRegister(*o.p);
    PersoonLijst l(LijstOmgeving::Van(*o.p), PersoonLijst::Soort::Leden);
    l.MaakKolommen(9, 96);
    const std::pair<int, QStringList> gevallen[] = {
        {leden::AlleLeden, {"Dam", "\u00c9\u00e9n", "Jansen & Zn", "Voorlopig", "Zegd"}},
        {leden::Seniorleden, {"Dam", "Zegd"}},
        {leden::Jeugdleden, {"Jansen & Zn"}},
        {leden::OverigeLeden, {"\u00c9\u00e9n", "Voorlopig"}},
    };
    for (const auto& [keuze, namen] : gevallen) {
        l.Vul(keuze);
        EXPECT_EQ(Namen(l), namen) << keuze;
    }
    l.Vul(leden::AlleLeden);
    EXPECT_EQ(l.Nummer(3), -1);
    // Paper leaves the cancelled member out, the files keep him.
    EXPECT_EQ(l.Beschrijving(false).rowCount(), 5);
    EXPECT_EQ(l.Beschrijving(true).rowCount(), 4);
    // The provisional member's row is yellow, on screen and on paper.
    EXPECT_EQ(l.Beschrijving(false).rows->rowColour(3), leden::VoorlopigeKleur(3, 32));
    EXPECT_FALSE(l.Beschrijving(false).rows->rowColour(2).isValid());
}

TEST(Spelerlijst, VolgordeNaKlikOpKolomkop)
{
    struct Stap {
        int kolom;
        QString orderBy;
    };
    // Default layout: 1 first name, 2 surname, 8 place, 9 telephone, 12 e-mail, 14 birth date ...
    const std::vector<int> items{1, 2, 8, 9, 12, 14, 16, 22};
    const Stap stappen[] = {
        {1, "Order by s.Naam Collate Names desc, s.Voornaam Collate Names desc"},
        {1, "Order by s.Naam Collate Names, s.Voornaam Collate Names"},
        {1, "Order by s.Naam Collate Names desc, s.Voornaam Collate Names desc"},
        {5, "Order by Geboortedatum Collate Names, Naam Collate Names desc, Voornaam Collate Names desc"},
        {5, "Order by Geboortedatum Collate Names desc, Naam Collate Names desc, Voornaam Collate Names desc"},
        {2, "Order by Plaats Collate Names, Naam Collate Names desc, Voornaam Collate Names desc"},
        {1, "Order by s.Naam Collate Names, s.Voornaam Collate Names"},
        {7, "Order by BondsRating Collate Names, Naam Collate Names, Voornaam Collate Names"},
    };
    leden::Sortering s;
    s.Begin(items);
    EXPECT_EQ(s.OrderBy(items), "Order by s.Naam Collate Names, s.Voornaam Collate Names");
    for (const Stap& st : stappen) {
        s.Klik(st.kolom);
        EXPECT_EQ(s.OrderBy(items), st.orderBy) << st.kolom;
    }
    // Without a surname column the first column serves, ordering by name.
    s.Begin({12, 14});
    EXPECT_EQ(s.naamKolom, 0);
    EXPECT_EQ(s.OrderBy({12, 14}), "Order by s.Naam Collate Names, s.Voornaam Collate Names");

    // The rows follow: by birth date, the person without one first.
    AlgemeenOmgeving o;
    VulRegister(*o.p);
    PersoonLijst l(LijstOmgeving::Van(*o.p), PersoonLijst::Soort::Spelers);
    l.MaakKolommen(9, 96);
    l.Vul(leden::AlleSpelersKeuze);
    l.Klik(5);
    EXPECT_EQ(Namen(l).first(), "<Bakker>");
    EXPECT_EQ(Namen(l).last(), "Jansen & Zn");
}

QByteArray Lees(const QString& naam)
{
    QFile f(testData(QStringLiteral("members/") + naam));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam.toStdString();
    return f.readAll();
}

void TidySchoon(const QByteArray& html)
{
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty())
        GTEST_SKIP() << "tidy is not installed";
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("lijst.htm")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
    f.close();
    QProcess proc;
    proc.start(tidy, {QStringLiteral("-q"), QStringLiteral("-e"), QStringLiteral("-utf8"), f.fileName()});
    ASSERT_TRUE(proc.waitForFinished(30000));
    const QString rapport = QString::fromUtf8(proc.readAllStandardError());
    EXPECT_LT(proc.exitCode(), 2) << rapport.toStdString();
    for (const QString& regel : rapport.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(regel.endsWith(QLatin1String("lacks \"summary\" attribute"))) << regel.toStdString();
}

TEST(Spelerlijst, GoudenBestanden)
{
    AlgemeenOmgeving o;
    VulRegister(*o.p);
    o.p->AlgemeneGegevens.HTMLCharsetUTF8 = true;
    for (auto [soort, basis] : {std::pair{PersoonLijst::Soort::Spelers, QStringLiteral("spelerlijst")},
                                std::pair{PersoonLijst::Soort::Leden, QStringLiteral("ledenlijst")}}) {
        PersoonLijst l(LijstOmgeving::Van(*o.p), soort);
        l.MaakKolommen(9, 96);
        l.Vul(0);
        const listkit::ListDescription d = l.Beschrijving(false);
        const QByteArray tekst = listkit::textList(d);
        const QByteArray html = listkit::htmlList(d, o.p->AlgemeneGegevens);
        if (qEnvironmentVariableIsSet("TM_SCHRIJF_GOUD")) {
            QFile t(QStringLiteral("/tmp/") + basis + QStringLiteral(".txt"));
            t.open(QIODevice::WriteOnly);
            t.write(tekst);
            QFile h(QStringLiteral("/tmp/") + basis + QStringLiteral(".htm"));
            h.open(QIODevice::WriteOnly);
            h.write(html);
        }
        EXPECT_EQ(tekst, Lees(basis + QStringLiteral(".txt"))) << basis.toStdString();
        EXPECT_EQ(html, Lees(basis + QStringLiteral(".htm"))) << basis.toStdString();
        EXPECT_EQ(d.proposedFileName(QStringLiteral(".htm")), l.Beschrijving(false).baseFileName + ".htm");
        TidySchoon(html);
    }
}

} // namespace
} // namespace club::test
