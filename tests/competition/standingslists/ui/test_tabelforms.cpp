// The cross table and score table dialogs over a started program: their texts in both languages,
// a competition with results shown, stepped back to an earlier cycle and left again with its
// standings as they were, and the files they hand over.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "competition/standings/ui/standui.h"

#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/lists/paginakop.h"
#include "app/listkit/listprinter.h"
#include "app/listkit/listwriters.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "competition/standings/ui/sorterenform.h"
#include "competition/standingslists/ui/tabelforms.h"
#include "tekst/standingslists.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>
#include <tuple>

namespace club::test {
namespace {

// Five members in competition 1 of the current season, three rounds in three cycles of one round.
void TabelVulCompetitie(Programma& p)
{
    const int jaar = p.sel.HuidigJaar;
    ClubBouwer club(p.db, jaar);
    const char* namen[] = {"Aalders & Zn", "<Bakker>", "Claassen", "Dijkstra", "Evers"};
    for (int lid = 1; lid <= 5; ++lid)
        club.speler(lid, QStringLiteral("V"), QString::fromUtf8(namen[lid - 1]))
            .deelnemer({.lidnr = lid, .groep = 1, .speelt = true, .startRating = 1500 + 10 * lid});
    auto partij = [&](int ronde, int wit, int zwart, int score) {
        for (auto [lid, tegen, s, kleur] : {std::tuple{wit, zwart, score, "W"}, {zwart, wit, 2 - score, "Z"}})
            club.uitslag({.lidnr = lid, .ronde = ronde, .soort = WedstrijdType::Partij, .tegenstander = tegen,
                          .kleur = QString::fromLatin1(kleur), .score = s});
    };
    auto oneven = [&](int ronde, int lid) { club.uitslag({.lidnr = lid, .ronde = ronde, .soort = WedstrijdType::Oneven}); };
    partij(1, 1, 2, 2);
    partij(1, 3, 4, 1);
    oneven(1, 5);
    partij(2, 5, 1, 0);
    partij(2, 2, 3, 2);
    oneven(2, 4);
    partij(3, 4, 1, 0);
    partij(3, 3, 5, 2);
    oneven(3, 2);
    TGroepgegRij& g = p.Competitiegegevens.Gegevens[1];
    g.MaxAantalRonden = 3;
    g.AantalCycli = 3;
    g.CompetitiePerCyclus = true;
    g.PuntenWinst = 1;
    g.PuntenRemise = 0.5;
    g.PuntenOneven = 1;
    g.LaatstIngevoerdeRonde = 3;
    g.Sorteren = true;
    p.sel.HuidigeGroep = 1;
    p.sel.HuidigeRonde = 3;
    ASSERT_TRUE(SorteerCompetitieKern(StandOmgevingVan(p), 1));
}

// Every field of a selection, to compare two.
auto TabelVelden(const Selectie& s)
{
    return std::tuple{s.HuidigJaar,   s.HuidigeGroep, s.HuidigeRonde, s.HuidigeCyclus, s.StartRonde,
                      s.EindRonde,    s.HuidigTeam,   s.HuidigePoule, s.HuidigeTaal,   s.BeginMaand};
}

QString TabelStand(Programma& p)
{
    QString s;
    for (const db::Row& r : p.db.query(QStringLiteral("Select * From Afgelint Order by Groep, Lidnummer")).all()) {
        for (int i = 0; i < r.count(); ++i)
            s += r.value(i).toString() + QLatin1Char('|');
        s += QLatin1Char('\n');
    }
    return s;
}

template <class Form>
void OpenStapTerugEnSluit(int taal, tekst::Plaats plaats)
{
    AlgemeenOmgeving o(taal);
    TabelVulCompetitie(*o.p);
    Programma& p = *o.p;
    const QString voor = TabelStand(p);
    ASSERT_FALSE(voor.isEmpty());
    {
        Form f(p, o.d);
        const QString titel = p.teksten.Lees(taal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), soorttekst::Form, 0).Tekst;
        EXPECT_TRUE(f.windowTitle().startsWith(titel)) << f.windowTitle().toStdString() << " / " << titel.toStdString();
        EXPECT_EQ(LeesObjectTekst(p, plaats, &f), 0) << "every text of the dialog has its control";
        EXPECT_EQ(f.Lijstweergave->topLevelItemCount(), 5);
        // A table of a few players leaves the tool bar whole: every button and box at its own width,
        // inside the window.
        f.show();
        QApplication::processEvents();
        for (const QWidget* w : f.template findChildren<QWidget*>()) {
            if (!w->isVisible() || !(qobject_cast<const QPushButton*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QLabel*>(w)))
                continue;
            if (w->parentWidget() != &f)
                continue;
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString() << " is cut";
            EXPECT_LE(w->geometry().right(), f.width()) << w->objectName().toStdString() << " stands outside the window";
        }
        EXPECT_EQ(f.Cycli->count(), 3);
        EXPECT_EQ(f.Sel().HuidigeCyclus, 3);
        EXPECT_EQ(f.Sel().StartRonde, 3);
        EXPECT_EQ(f.Sel().EindRonde, 3);

        // An earlier cycle: the standings after its last round, worked out in memory, the table of its
        // rounds only.
        const auto punten = [&f] {
            std::vector<double> t;
            for (const auto& s : f.Gegevens().spelers)
                t.push_back(s.TotaalPunten);
            return t;
        };
        const std::vector<double> na3 = punten();
        f.KiesCyclus(1);
        EXPECT_EQ(f.Sel().HuidigeCyclus, 1);
        EXPECT_EQ(f.Sel().StartRonde, 1);
        EXPECT_EQ(f.Sel().EindRonde, 1);
        EXPECT_EQ(f.Sel().HuidigeRonde, 1);
        EXPECT_EQ(p.sel.HuidigeRonde, 3) << "the program's round stays";
        EXPECT_NE(punten(), na3) << "the totals after round 1";
        EXPECT_EQ(TabelStand(p), voor);
        f.reject();
    }
    EXPECT_EQ(p.sel.HuidigeRonde, 3);
    EXPECT_EQ(TabelStand(p), voor) << "looking back stored nothing";
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(TabelForms, KruistabelInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels})
        OpenStapTerugEnSluit<TCrossTableForm>(taal, tekst::Kruistabel::plaats);
}

TEST(TabelForms, ScoretabelInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels})
        OpenStapTerugEnSluit<TScoreTableForm>(taal, tekst::Scoretabel::plaats);
}

TEST(TabelForms, CellenOpHetSchermEnInDeBestanden)
{
    AlgemeenOmgeving o;
    TabelVulCompetitie(*o.p);
    TCrossTableForm f(*o.p, o.d);
    const standingslists::Kruistabel& t = f.Tabel();
    ASSERT_EQ(t.n, 5);
    // Every cell on screen is the cell worked out, the diagonal included.
    int vast = 4;
    for (int i = 0; i < t.n; ++i)
        for (int j = 0; j < t.n; ++j)
            EXPECT_EQ(f.Lijstweergave->topLevelItem(i)->text(vast + j), t.cel(i, j)) << i << "," << j;

    QByteArray html, tekst;
    QString naam;
    f.Uitvoer().Overdragen = [&](const QString& bron, const QString& doel) {
        QFile b(bron);
        EXPECT_TRUE(b.open(QIODevice::ReadOnly));
        (doel.endsWith(QLatin1String(".htm")) ? html : tekst) = b.readAll();
        naam = doel;
    };
    EXPECT_TRUE(f.MaakHTMLbestand());
    EXPECT_EQ(naam, "C1-3Kruistabel.htm");
    EXPECT_TRUE(html.contains("&lt;Bakker&gt;"));
    EXPECT_TRUE(html.contains("Aalders &amp; Zn"));
    EXPECT_TRUE(f.MaakTekstbestand());
    EXPECT_TRUE(tekst.contains("<Bakker>"));

    // Name order: Aalders, <Bakker>, Claassen, Dijkstra, Evers sort the same as their ranks only by chance;
    // the cells follow the rows whatever the order.
    f.Sortering->setCurrentIndex(1);
    emit f.Sortering->activated(1);
    EXPECT_EQ(f.Lijstweergave->topLevelItemCount(), 5);
    EXPECT_TRUE(o.ui.messages.empty());
}

// The printed title ran into the page number: on paper the title names the list and the competition,
// the subtitle line the cycle, rounds and season, each clear of what stands beside it; the text file
// keeps its one line.
TEST(TabelForms, DeAfdrukHoudtTitelEnOndertitelVrijVanBladnummerEnDatum)
{
    for (const int taal : {TaalNederlands, TaalEngels}) {
        SCOPED_TRACE(taal);
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        TabelVulCompetitie(p);
        p.Competitiegegevens.Gegevens[1].CompetitieNaam = QStringLiteral("Interne competitie van de schaakclub");
        p.AlgemeneGegevens.PrintLijstFontName = QStringLiteral("DejaVu Sans");
        p.AlgemeneGegevens.PrintLijstKopFontName = QStringLiteral("DejaVu Sans");
        TCrossTableForm f(p, o.d);
        const listkit::ListDescription d = f.Beschrijving();
        EXPECT_TRUE(d.title.endsWith(QStringLiteral("Interne competitie van de schaakclub"))) << d.title.toStdString();
        EXPECT_TRUE(d.subtitle.endsWith(p.Seizoen())) << d.subtitle.toStdString();
        EXPECT_EQ(listkit::textLines(d).front(), d.title + QLatin1Char(' ') + QString(d.subtitle).replace(QStringLiteral("  "), QStringLiteral(" ")));

        const listkit::ListPrinter printer(d, p.AlgemeneGegevens, PaginaKop(LijstOmgeving::Van(p)));
        const listkit::PrintDocument& doc = printer.document();
        QImage vel(1, 1, QImage::Format_RGB32);
        vel.setDotsPerMeterX(3780);
        vel.setDotsPerMeterY(3780);
        const listkit::PrintFont lijst = listkit::printFonts(p.AlgemeneGegevens).list;
        const QFontMetricsF maat(listkit::printFont(lijst.name, lijst.points, lijst.style), &vel);
        const auto element = [&](const QString& tekst) {
            for (const listkit::PrintElement& e : doc.pages[0].elements)
                if (e.kind == listkit::PrintElement::Kind::Text && e.text == tekst)
                    return e.box;
            ADD_FAILURE() << tekst.toStdString();
            return QRect();
        };
        const int W = doc.usableWidth;
        const QString blad = d.labels.page + QStringLiteral(" 1");
        EXPECT_LE(element(d.title).right(), W - maat.horizontalAdvance(blad)) << "the title runs into " << blad.toStdString();
        const QRect onder = element(d.subtitle);
        EXPECT_GT(onder.width(), 0);
        EXPECT_LE(onder.right(), W - maat.horizontalAdvance(d.labels.date + QStringLiteral(" 31-12-2024")));
    }
}

// A table of 16 players printed: a number of two figures keeps the list's gap to the first name beside
// it ("16" never runs into "Emile"), in the cross table and the score table, in both languages.
TEST(TabelForms, HetNummerVanDeAfdrukHoudtRuimteTotDeVoornaam)
{
    for (const int taal : {TaalNederlands, TaalEngels}) {
        SCOPED_TRACE(taal);
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        ClubBouwer club(p.db, p.sel.HuidigJaar);
        for (int lid = 1; lid <= 16; ++lid)
            club.speler(lid, QStringLiteral("Emile"), QStringLiteral("Vos")).deelnemer({.lidnr = lid, .groep = 1, .speelt = true});
        for (int wit = 1; wit <= 16; wit += 2)
            for (auto [lid, tegen, s, kleur] : {std::tuple{wit, wit + 1, 2, "W"}, {wit + 1, wit, 0, "Z"}})
                club.uitslag({.lidnr = lid, .ronde = 1, .soort = WedstrijdType::Partij, .tegenstander = tegen,
                              .kleur = QString::fromLatin1(kleur), .score = s});
        p.Competitiegegevens.Gegevens[1].LaatstIngevoerdeRonde = 1;
        p.Competitiegegevens.Gegevens[1].Sorteren = true;
        p.sel.HuidigeGroep = 1;
        p.sel.HuidigeRonde = 1;
        ASSERT_TRUE(SorteerCompetitieKern(StandOmgevingVan(p), 1));
        p.AlgemeneGegevens.PrintLijstFontName = QStringLiteral("DejaVu Sans");
        TCrossTableForm kruis(p, o.d);
        TScoreTableForm score(p, o.d);
        for (const listkit::ListDescription& d : {kruis.Beschrijving(), score.Beschrijving()}) {
            const listkit::ListPrinter printer(d, p.AlgemeneGegevens, PaginaKop(LijstOmgeving::Van(p)));
            const listkit::PrintLayout& L = printer.layout();
            std::vector<listkit::DrawnText> getekend;
            listkit::pageImage(printer.document(), 0, &getekend);
            const int gat = std::max(1, int(std::lround(L.charWidth / 2)));
            int nummers = 0;
            for (const listkit::DrawnText& t : getekend)
                if (t.box.left() >= L.columns[0].left && t.box.right() < L.columns[1].left && t.text.toInt() >= 10) {
                    ++nummers;
                    EXPECT_LT(t.bounds.right() + gat, L.columns[1].left) << d.title.toStdString() << ": " << t.text.toStdString();
                    EXPECT_EQ(t.scale, 1.0) << t.text.toStdString();
                }
            EXPECT_EQ(nummers, 7) << d.title.toStdString();
        }
    }
}

TEST(TabelForms, HelpOpentDePaginaInBeideTalen)
{
    AlgemeenOmgeving o;
    {
        TCrossTableForm f(*o.p, o.d);
        f.HelpKnop->click();
    }
    {
        TScoreTableForm f(*o.p, o.d);
        f.HelpKnop->click();
    }
    EXPECT_TRUE(o.d.log.contains("ToonHelp CompOvzKruistabel.htm"));
    EXPECT_TRUE(o.d.log.contains("ToonHelp CompOvzScoretabel.htm"));
    for (const char* taal : {"nl", "en"})
        for (const char* pagina : {"CompOvzKruistabel.htm", "CompOvzScoretabel.htm"})
            EXPECT_TRUE(QFile::exists(QStringLiteral(TM_RESOURCES "/help/%1/%2").arg(taal, pagina))) << taal << pagina;
}

TEST(TabelForms, CompetitieBuitenBereik)
{
    AlgemeenOmgeving o;
    TabelVulCompetitie(*o.p);
    TScoreTableForm f(*o.p, o.d);
    const QString bericht = o.p->Bericht(tekst::Scoretabel::BuitenBereik);
    f.KiesCompetitie(o.p->Jaargegevens.AantalGroepen + 1);
    EXPECT_EQ(f.Sel().HuidigeGroep, 1);
    f.KiesCyclus(4); // a cycle that does not exist
    const QStringList meldingen = o.neemMeldingen();
    ASSERT_EQ(meldingen.size(), 2);
    EXPECT_EQ(meldingen[0], bericht + QStringLiteral(" %1").arg(o.p->Jaargegevens.AantalGroepen));
    EXPECT_EQ(meldingen[1], bericht + QStringLiteral(" 3"));
}

// A window that may have the round data pop-up and records the members it was opened on.
class MetRondegegevens : public AlgemeenDiensten {
public:
    bool heeft = true;
    QList<int> tags;
    QList<int> groepen; // the competition of the selection each opening passed on (0: none)
    bool HeeftDialoog(const QString& klasse) const override
    {
        return heeft && klasse == QLatin1String("TIntRondegegevensForm");
    }
    std::optional<int> ToonDialoog(const QString& klasse, QWidget*, int Tag, StapLijst*, const Selectie* sel) override
    {
        if (!HeeftDialoog(klasse))
            return std::nullopt;
        tags << Tag;
        groepen << (sel ? sel->HuidigeGroep : 0);
        return 1;
    }
};

template <class Form>
void RechtsklikOpentRondegegevens()
{
    AlgemeenOmgeving o;
    TabelVulCompetitie(*o.p);
    for (bool heeft : {true, false}) {
        MetRondegegevens d;
        d.heeft = heeft;
        Form f(*o.p, d);
        f.show();
        QList<int> verwacht;
        for (int rij : {3, 0}) {
            QTreeWidgetItem* item = f.Lijstweergave->topLevelItem(rij);
            const QPoint plek = f.Lijstweergave->visualItemRect(item).center();
            QMouseEvent klik(QEvent::MouseButtonPress, plek, f.Lijstweergave->viewport()->mapToGlobal(plek), Qt::RightButton,
                             Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(f.Lijstweergave->viewport(), &klik);
            verwacht << f.Gegevens().spelers[size_t(rij)].Lidnummer;
            if (heeft)
                EXPECT_EQ(f.Lijstweergave->currentItem(), item);
        }
        EXPECT_EQ(d.tags, heeft ? verwacht : QList<int>{});
        f.reject();
    }
}

TEST(TabelForms, RechtsklikOpentDeRondegegevensVanHetLid)
{
    RechtsklikOpentRondegegevens<TCrossTableForm>();
    RechtsklikOpentRondegegevens<TScoreTableForm>();
}

// Another competition or cycle chosen in the table is the table's own: the program's current
// competition, round and cycle are those it had when the table closes, and the round data opened
// from the table show the table's competition.
template <class Form>
void TabelEigenSelectie()
{
    AlgemeenOmgeving o;
    o.voegCompetitieToe(QStringLiteral("Snelschaak"), false);
    TabelVulCompetitie(*o.p);
    Programma& p = *o.p;
    const Selectie voor = p.sel;
    MetRondegegevens d;
    {
        Form f(p, d);
        f.show();
        f.KiesCyclus(2);
        f.VolgendeCompetitieKnop->click(); // the next competition
        ASSERT_EQ(f.Sel().HuidigeGroep, 2);
        EXPECT_EQ(f.Competities->Groep(), 2);
        EXPECT_EQ(TabelVelden(p.sel), TabelVelden(voor)) << "choosing in the table leaves the program's selection";
        f.VorigeCompetitieKnop->click();
        ASSERT_EQ(f.Sel().HuidigeGroep, 1);
        f.VolgendeCompetitieKnop->click();
        f.reject();
    }
    EXPECT_EQ(TabelVelden(p.sel), TabelVelden(voor)) << "closing leaves the program on its own competition";
    // The round data of a member of the competition the table shows.
    o.p->sel.HuidigeGroep = 2;
    {
        Form f(p, d);
        f.show();
        f.VorigeCompetitieKnop->click();
        ASSERT_EQ(f.Sel().HuidigeGroep, 1);
        QTreeWidgetItem* item = f.Lijstweergave->topLevelItem(0);
        const QPoint plek = f.Lijstweergave->visualItemRect(item).center();
        QMouseEvent klik(QEvent::MouseButtonPress, plek, f.Lijstweergave->viewport()->mapToGlobal(plek), Qt::RightButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(f.Lijstweergave->viewport(), &klik);
        EXPECT_EQ(d.groepen, QList<int>{1});
        f.reject();
    }
    EXPECT_EQ(o.p->sel.HuidigeGroep, 2);
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(TabelForms, TheProgramsSelectionStaysAsItWas)
{
    TabelEigenSelectie<TCrossTableForm>();
    TabelEigenSelectie<TScoreTableForm>();
}

} // namespace
} // namespace club::test
