// The round and absence list dialogs over a started program, in both languages: every text has its
// control, each list opened on a competition with results and absences, stepped through its cycles
// and rounds and closed by the window's close box, leaving the standings as they were.
#include "afgekapt.h"
#include "rondehulp.h"
#include "competition/standings/ui/standui.h"

#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "competition/roundlists/ui/rondelijstforms.h"
#include "competition/participants/deelnemereditor.h"
#include "competition/participants/ui/deelnemerform.h"
#include "competition/standingslists/ui/ranglijstforms.h"
#include "competition/standingslists/ui/tabelforms.h"
#include "tekst/roundlists.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace club::test {
namespace {

QString Stand(Programma& p)
{
    QString s;
    for (const db::Row& r : p.db.query(QStringLiteral("Select * From Afgelint Order by Groep, Lidnummer")).all()) {
        for (int i = 0; i < r.count(); ++i)
            s += r.value(i).toString() + QLatin1Char('|');
        s += QLatin1Char('\n');
    }
    return s;
}

// Opens the list, checks its texts, walks back a cycle and forward again, and closes it by the
// close box. `rijen` is the number of rows shown on the last cycle (round 3).
template <class Form>
void OpenStapEnSluit(int taal, tekst::Plaats plaats, int rijen)
{
    AlgemeenOmgeving o(taal);
    VulRondeCompetitie(*o.p);
    Programma& p = *o.p;
    const QString voor = Stand(p);
    ASSERT_FALSE(voor.isEmpty());
    const Selectie programma = p.sel;
    {
        Form f(p, o.d);
        f.show();
        EXPECT_TRUE(f.windowTitle().startsWith(p.teksten.Lees(taal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), soorttekst::Form, 0).Tekst)) << f.windowTitle().toStdString();
        EXPECT_EQ(LeesObjectTekst(p, plaats, &f), 0) << "every text of the dialog has its control";
        EXPECT_EQ(f.Sel().HuidigeCyclus, 3);
        EXPECT_EQ(f.Lijstweergave->topLevelItemCount(), rijen);
        EXPECT_EQ(f.Cycli->count(), 3);
        f.VorigeCyclus();
        EXPECT_EQ(f.Sel().HuidigeCyclus, 2);
        EXPECT_EQ(f.Sel().StartRonde, 2);
        f.VolgendeCyclus();
        EXPECT_EQ(f.Sel().HuidigeCyclus, 3);
        EXPECT_EQ(f.Lijstweergave->topLevelItemCount(), rijen);
        EXPECT_TRUE(f.close()) << "the close box closes the list";
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(Stand(p), voor) << "the lists leave the standings as they were";
    EXPECT_EQ(p.sel.HuidigeCyclus, programma.HuidigeCyclus) << "the list moves its own selection";
    EXPECT_EQ(p.sel.StartRonde, programma.StartRonde);
    EXPECT_EQ(p.sel.HuidigeRonde, programma.HuidigeRonde);
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(RondeLijstForms, UitslagenInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels})
        OpenStapEnSluit<TUitslagenLijstForm>(taal, tekst::UitslagenLijst::plaats, 4);
}

TEST(RondeLijstForms, AfwezigInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels})
        OpenStapEnSluit<TAfweziglijstForm>(taal, tekst::Afweziglijst::plaats, 1);
}

TEST(RondeLijstForms, AfgebrokenEnGeenUitslagInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        OpenStapEnSluit<TAfgebrokenForm>(taal, tekst::AfgebrokenPartijen::plaats, 1);
        OpenStapEnSluit<TGeenUitslagForm>(taal, tekst::PartijenZonderUitslag::plaats, 0);
    }
}

// A game's earlier meetings open by the keys of a list's row as by a click: Return or Enter on the
// current row shows them (the row reached by the arrow keys), a row without a mark shows nothing, and
// the key goes no further (the list stays open).
TEST(RondeLijstForms, EerdereOntmoetingenMetDeToetsenVanEenRij)
{
    AlgemeenOmgeving o;
    VulRondeCompetitie(*o.p);
    Programma& p = *o.p;
    p.Competitiegegevens.Gegevens[1].AantalCycli = 1;
    p.Competitiegegevens.Gegevens[1].CompetitiePerCyclus = false;
    TUitslagenLijstForm f(p, o.d);
    f.show();
    ASSERT_GE(f.Lijstweergave->topLevelItemCount(), 2);
    const QStringList eerder = f.ToonEerdereOntmoetingen(0);
    ASSERT_EQ(eerder.size(), 1);
    o.ui.messages.clear();
    f.Lijstweergave->setFocus();
    struct Geval {
        Qt::Key toets;
        Qt::KeyboardModifiers modifiers;
        bool tweedeRij;
    };
    for (const Geval& g : {Geval{Qt::Key_Return, Qt::NoModifier, false}, Geval{Qt::Key_Enter, Qt::KeypadModifier, false},
                           Geval{Qt::Key_Return, Qt::NoModifier, true}}) {
        SCOPED_TRACE(g.toets);
        QTest::keyClick(f.Lijstweergave, Qt::Key_Home);
        if (g.tweedeRij)
            QTest::keyClick(f.Lijstweergave, Qt::Key_Down);
        QTest::keyClick(f.Lijstweergave, g.toets, g.modifiers);
        if (g.tweedeRij) {
            EXPECT_TRUE(o.ui.messages.empty()) << "a line without mark shows nothing";
        } else {
            ASSERT_EQ(o.ui.messages.size(), 1u);
            EXPECT_TRUE(o.ui.messages[0].second.endsWith(eerder[0]));
        }
        EXPECT_TRUE(f.isVisible());
        o.ui.messages.clear();
    }
}

TEST(RondeLijstForms, UitslagenNavigatieEnBestanden)
{
    AlgemeenOmgeving o;
    VulRondeCompetitie(*o.p);
    Programma& p = *o.p;
    // One competition without cycles: rounds 1 to 3 in one list.
    p.Competitiegegevens.Gegevens[1].AantalCycli = 1;
    p.Competitiegegevens.Gegevens[1].CompetitiePerCyclus = false;
    TUitslagenLijstForm f(p, o.d);
    EXPECT_EQ(f.Sel().HuidigeRonde, 3);
    EXPECT_EQ(f.Ronden->count(), 3);
    EXPECT_FALSE(f.Cycli->isVisibleTo(&f));
    // Round 3: 1 and 2 met in round 1, so their game is marked and its meetings can be shown.
    ASSERT_FALSE(f.Regels().empty());
    EXPECT_EQ(f.Lijstweergave->topLevelItem(0)->text(2), "+");
    const QStringList eerder = f.ToonEerdereOntmoetingen(0);
    ASSERT_EQ(eerder.size(), 1);
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_TRUE(o.ui.messages[0].second.endsWith(eerder[0]));
    EXPECT_TRUE(eerder[0].contains(QLatin1String("V Aalders & Zn - V <Bakker>"))) << eerder[0].toStdString();
    EXPECT_TRUE(f.ToonEerdereOntmoetingen(1).isEmpty()) << "a line without mark shows nothing";

    f.VorigeRonde();
    EXPECT_EQ(f.Sel().HuidigeRonde, 2);
    EXPECT_EQ(f.DatumVak->text(), QString());
    f.KiesRonde(1);
    EXPECT_EQ(f.Sel().HuidigeRonde, 1);
    f.VorigeRonde();
    EXPECT_EQ(f.Sel().HuidigeRonde, 1) << "not before the first round";
    f.KiesRonde(9);
    EXPECT_EQ(f.Sel().HuidigeRonde, 1);
    ASSERT_EQ(o.ui.messages.size(), 2u) << "a round out of range is refused with a message";

    QByteArray tekst, html;
    QString naam;
    f.Uitvoer().Overdragen = [&](const QString& bron, const QString& doel) {
        QFile b(bron);
        EXPECT_TRUE(b.open(QIODevice::ReadOnly));
        (doel.endsWith(QLatin1String(".htm")) ? html : tekst) = b.readAll();
        naam = doel;
    };
    EXPECT_TRUE(f.MaakTekstbestand());
    EXPECT_EQ(naam, "C1R1Uitslagen.txt");
    EXPECT_TRUE(tekst.contains("Aalders & Zn"));
    EXPECT_TRUE(f.MaakHTMLbestand());
    EXPECT_TRUE(html.contains("Aalders &amp; Zn"));
    EXPECT_FALSE(html.contains("<Bakker>"));
}

// A competition named with the 60 letters its dialog takes (the widest letter) and a round dated
// 30-12-2026: every dialog that chooses among the competitions shows the whole name in its closed box,
// whatever least width the dialog gave the box, and the results list its whole date (it showed "026"),
// in both languages. Set TM_SCHERMEN to a folder to keep a picture of each dialog there.
TEST(RondeLijstForms, EenNaamVanZestigLettersEnDeDatumStaanHeel)
{
    const QString naam(60, QLatin1Char('W'));
    for (int taal : {TaalNederlands, TaalEngels}) {
        SCOPED_TRACE(taal);
        AlgemeenOmgeving o(taal);
        VulRondeCompetitie(*o.p);
        Programma& p = *o.p;
        p.Competitiegegevens.Gegevens[1].CompetitieNaam = naam;
        p.db.insertRow("Rondedat", {{"Jaar", p.sel.HuidigJaar}, {"Groep", 1}, {"Ronde", 3}, {"Datum", QDate(2026, 12, 30)}});
        const auto heel = [&naam, taal](QDialog& f, const TCompetitieKeuze& keuze) {
            f.show();
            QApplication::processEvents();
            // TM_SCHERMEN names a folder to keep a picture of each dialog in.
            if (const QString map = qEnvironmentVariable("TM_SCHERMEN"); !map.isEmpty())
                f.grab().save(QStringLiteral("%1/%2-zestig-%3.png").arg(map, f.objectName(), taal == TaalEngels ? QStringLiteral("en") : QStringLiteral("nl")));
            EXPECT_TRUE(keuze.currentText().endsWith(naam)) << keuze.currentText().toStdString();
            EXPECT_EQ(KeuzeTekort(keuze), 0) << f.objectName().toStdString() << " cuts the name";
            EXPECT_LE(keuze.geometry().right(), f.width()) << f.objectName().toStdString() << ": the box stands outside the window";
        };
        {
            TRanglijstForm f(p, o.d);
            heel(f, *f.competitieKeuze);
        }
        {
            TCrossTableForm f(p, o.d);
            heel(f, *f.Competities);
        }
        {
            TUitslagenLijstForm f(p, o.d);
            heel(f, *f.Competities);
            EXPECT_EQ(f.DatumVak->text(), QStringLiteral("30-12-2026"));
            EXPECT_EQ(VakTekort(*f.DatumVak), 0) << "the date box scrolls its date";
        }
        {
            TWijzigIntSpelerForm f(p, o.d, 1);
            heel(f, *f.CompetitieKeuze);
        }
    }
}

TEST(RondeLijstForms, AfwezigSoortenEnVorigSeizoen)
{
    AlgemeenOmgeving o;
    VulRondeCompetitie(*o.p);
    Programma& p = *o.p;
    p.Competitiegegevens.Gegevens[1].AantalCycli = 1;
    p.Competitiegegevens.Gegevens[1].CompetitiePerCyclus = false;
    p.db.exec(QStringLiteral("Update LedenGrp Set AantalOnevenVorigSeizoen = 1 Where Lidnummer = 2"));
    TAfweziglijstForm f(p, o.d);
    EXPECT_EQ(f.Rijen().size(), 3u) << "withdrawals of rounds 1 to 3";
    f.KiesSoort(roundlists::Afwezigheid::Oneven);
    EXPECT_EQ(f.Rijen().size(), 3u);
    // The competition does not count last season's byes: a mark on the disabled box changes nothing.
    EXPECT_FALSE(f.VorigSeizoenVink->isEnabled());
    f.VorigSeizoenVink->setChecked(true);
    f.KiesSoort(roundlists::Afwezigheid::Oneven);
    EXPECT_EQ(f.Rijen().size(), 3u);
    EXPECT_FALSE(f.Soorten[6]->isVisibleTo(&f)) << "no own reasons";
    p.Competitiegegevens.Gegevens[1].OnevenVorigSeizoenMeetellen = true;
    f.KiesSoort(roundlists::Afwezigheid::Oneven);
    ASSERT_EQ(f.Rijen().size(), 4u);
    EXPECT_EQ(f.Rijen()[0].Ronde, 0);
    EXPECT_EQ(f.Lijstweergave->topLevelItem(0)->text(0).trimmed(), QString());
}

TEST(RondeLijstForms, GeenCompetitieGeeftEenLegeLijst)
{
    AlgemeenOmgeving o;
    VulRondeCompetitie(*o.p);
    o.p->sel.HuidigeGroep = 0;
    TAfweziglijstForm f(*o.p, o.d);
    EXPECT_EQ(f.Lijstweergave->topLevelItemCount(), 0);
    EXPECT_FALSE(f.MaakTekstbestand());
    EXPECT_EQ(o.ui.messages.size(), 1u) << "an empty list says so";
    TUitslagenLijstForm u(*o.p, o.d);
    EXPECT_EQ(u.Lijstweergave->topLevelItemCount(), 0);
    TIntRondegegevensForm r(*o.p, o.d, 1);
    EXPECT_TRUE(r.Regels().empty());
    // The adjourned games without a current competition: those of every competition.
    TAfgebrokenForm a(*o.p, o.d);
    EXPECT_TRUE(a.Alle());
    EXPECT_EQ(a.Lijstweergave->topLevelItemCount(), 1);
    EXPECT_EQ(o.p->sel.HuidigeGroep, 0);
}

TEST(RondeLijstForms, RondegegevensVanEenSpeler)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        VulRondeCompetitie(*o.p);
        Programma& p = *o.p;
        // The standings of the whole competition (one cycle).
        TGroepgegRij& c = p.Competitiegegevens.Gegevens[1];
        c.AantalCycli = 1;
        c.CompetitiePerCyclus = false;
        c.Sorteren = true;
        ASSERT_TRUE(SorteerCompetitieKern(StandOmgevingVan(p), 1));
        p.sel.StartRonde = 1;
        p.sel.HuidigeRonde = 3;
        TIntRondegegevensForm f(p, o.d, 1);
        EXPECT_TRUE(f.KopLabel->text().endsWith(QLatin1String("V Aalders & Zn"))) << f.KopLabel->text().toStdString();
        EXPECT_EQ(LeesObjectTekst(p, tekst::IntRondegegevens::plaats, &f), 0);
        // Three rounds and the total (cycles played per cycle have no cycle headings).
        ASSERT_EQ(f.Regels().size(), 4u);
        EXPECT_EQ(f.Lijstweergave->topLevelItemCount(), 4);
        EXPECT_EQ(f.Regels()[0].cellen[3].trimmed().toStdString(), "V <Bakker>");
        const roundlists::PopupRegel& totaal = f.Regels().back();
        EXPECT_TRUE(totaal.extra);
        // 1 (round 1) + 1 (round 2, black won) + 0 (adjourned, provisional results do not count).
        EXPECT_EQ(totaal.cellen[6].trimmed(), QStringLiteral("2") + p.Formaatinstellingen.DecimalSeparator + QLatin1Char('0'));
        EXPECT_EQ(f.Lijstweergave->currentItem(), f.Lijstweergave->topLevelItem(3)) << "opens on its last line";
        EXPECT_TRUE(f.close());
    }
}

// The round overview: an earlier cycle is shown with the standings after its last round, worked out in
// memory; the stored standings stay those of the last entered round.
TEST(RondeLijstForms, RondeoverzichtInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        VulRondeCompetitie(*o.p);
        Programma& p = *o.p;
        const QString voor = Stand(p);
        {
            TRondegegevensForm f(p, o.d);
            f.show();
            EXPECT_EQ(LeesObjectTekst(p, tekst::Rondeoverzicht::plaats, &f), 0) << "every text of the dialog has its control";
            ASSERT_EQ(f.Leden->topLevelItemCount(), 6);
            EXPECT_EQ(f.Leden->topLevelItem(0)->text(2), "Aalders & Zn") << "by name";
            EXPECT_EQ(f.Leden->topLevelItem(1)->text(2), "<Bakker>") << "by name: its letters, among the B's";
            f.KiesLid(1);
            EXPECT_EQ(f.GekozenLid(), 2);
            ASSERT_EQ(f.Lijstweergave->topLevelItemCount(), 1) << "cycle 3: round 3 only";
            // Points as the program's language writes them, whatever the system's (Dutch here).
            EXPECT_TRUE(f.Lijstweergave->topLevelItem(0)->text(4).startsWith(taal == TaalEngels ? QLatin1String("1.0 ")
                                                                                                : QLatin1String("1,0 ")))
                << "won with black, adjourned";
            f.VorigeCyclus();
            EXPECT_EQ(f.Sel().HuidigeRonde, 2);
            EXPECT_EQ(Stand(p), voor) << "the standings after round 2 are not stored";
            EXPECT_EQ(f.GekozenLid(), 2) << "the chosen member stays chosen";
            EXPECT_EQ(f.Lijstweergave->topLevelItem(0)->text(0).trimmed(), "1") << "rounds counted within the cycle";
            QByteArray tekst;
            QString naam;
            f.Uitvoer().Overdragen = [&](const QString& bron, const QString& doel) {
                QFile b(bron);
                EXPECT_TRUE(b.open(QIODevice::ReadOnly));
                tekst = b.readAll();
                naam = doel;
            };
            EXPECT_TRUE(f.MaakTekstbestand());
            EXPECT_TRUE(naam.startsWith(QLatin1String("C1-2"))) << naam.toStdString();
            EXPECT_EQ(tekst.count("Fransen"), 1) << "one block per member";
            EXPECT_TRUE(f.MaakHTMLbestand());
            EXPECT_EQ(naam, "V-Bakk.htm") << "the chosen member's page";
            EXPECT_TRUE(f.close());
        }
        EXPECT_EQ(p.sel.HuidigeRonde, 3);
        EXPECT_EQ(Stand(p), voor) << "looking back stored nothing";
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

// The announced withdrawals in both languages, and the participant editor opened from a row: the
// list follows what the editor saved.
TEST(RondeLijstForms, ToekomstigeAfzeggingen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        VulRondeCompetitie(*o.p);
        Programma& p = *o.p;
        p.Competitiegegevens.Gegevens[1].MaxAantalRonden = 6;
        p.Competitiegegevens.Gegevens[1].AantalCycli = 1;
        p.Competitiegegevens.Gegevens[1].CompetitiePerCyclus = false;
        ClubBouwer(p.db, p.sel.HuidigJaar).afwezig(3, 1, 5, int(WedstrijdType::Afgezegd));
        const QString voor = Stand(p);
        TAfzeggingenLijstForm f(p, o.d);
        f.show();
        EXPECT_EQ(LeesObjectTekst(p, tekst::AfzeggingenLijst::plaats, &f), 0) << "every text of the dialog has its control";
        EXPECT_FALSE(f.WijzigKnop->isEnabled()) << "no participant editor yet";
        ASSERT_EQ(f.Lijstweergave->topLevelItemCount(), 1);
        EXPECT_EQ(f.Lijstweergave->columnCount(), 1 + 3) << "rounds 4 to 6";
        EXPECT_EQ(f.Lijstweergave->topLevelItem(0)->text(2), p.Bericht(tekst::Woorden::AfgezegdKolom));

        std::vector<int> geopend;
        using participants::DeelnemerAfloop;
        DeelnemerAfloop antwoord = DeelnemerAfloop::Geannuleerd;
        f.ZetWijzigDeelnemer([&](Lidnummer lid) -> std::optional<DeelnemerAfloop> {
            geopend.push_back(lid.waarde);
            if (antwoord == DeelnemerAfloop::Opgeslagen)
                ClubBouwer(p.db, p.sel.HuidigJaar).afwezig(3, 1, 6, int(WedstrijdType::Oneven));
            if (antwoord == DeelnemerAfloop::DataGewijzigd) {
                // The editor's own store: a new start rating, the competition marked with it.
                const DeelnemersOmgeving om{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens};
                VeldInvoer<participants::Deelnemer> in = participants::ToonDeelnemer(om, lid.waarde, 1).invoer;
                in.Tekst(fieldOf<&participants::Deelnemer::StartRating>()).zet(QStringLiteral("2345"));
                EXPECT_TRUE(participants::SlaDeelnemerOp(om, lid.waarde, 1, in).opgeslagen);
            }
            return antwoord;
        });
        EXPECT_TRUE(f.WijzigKnop->isEnabled());
        f.WijzigRij(0);
        EXPECT_EQ(f.Lijstweergave->topLevelItem(0)->text(3), QString()) << "cancelled: the list stays";
        antwoord = DeelnemerAfloop::Opgeslagen;
        f.WijzigRij(0);
        ASSERT_EQ(geopend, (std::vector<int>{3, 3}));
        EXPECT_EQ(f.Lijstweergave->topLevelItem(0)->text(3), p.Bericht(tekst::Woorden::OnevKolom)) << "saved: the list is filled again";
        EXPECT_EQ(Stand(p), voor);
        // A change of the standings: the editor's store marked the competition, the list recalculates it
        // at once, and the mark is cleared where it was stored.
        antwoord = DeelnemerAfloop::DataGewijzigd;
        f.WijzigRij(0);
        EXPECT_FALSE(p.Competitiegegevens.Gegevens[1].Sorteren);
        EXPECT_FALSE(p.db.findRow(QStringLiteral("Groepgeg"), {{"Jaar", p.sel.HuidigJaar}, {"Groep", 1}})->getBool(u"Sorteren"));
        const QString na = Stand(p);
        EXPECT_NE(na, voor) << "recalculated with the new start rating";
        EXPECT_TRUE(f.close());
        EXPECT_EQ(Stand(p), na);
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

} // namespace
} // namespace club::test
