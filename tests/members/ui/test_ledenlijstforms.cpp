// The player list, the member list and the member view offscreen over a started program, in both
// languages: their texts, the rows, sorting on a column, retiring by the Delete key, cancelling a
// membership with the recalculation when the list closes, labels of the selected rows and the files
// handed over.
#include "../ledenfixture.h"
#include "afgekapt.h"

#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "members/ui/ledenlijstform.h"
#include "members/ui/lidgegevensform.h"
#include "members/ui/spelerlijstform.h"
#include "members/verwijderpersoon.h"

#include "platform/utils.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace club::test {
namespace {

QString Naam(const TPersoonLijstForm& f, int rij)
{
    return f.lijstweergave->topLevelItem(rij)->text(1);
}

TEST(Ledenlijstforms, SpelerlijstInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        VulRegister(p);
        TSpelerlijstForm f(p, o.d);
        EXPECT_EQ(LeesObjectTekst(p, tekst::Spelerlijst::plaats, &f), 0) << "every text has its control";
        EXPECT_EQ(f.windowTitle(), p.teksten.Lees(taal, 2, 2, 1, 0, 7, 0).Tekst);
        EXPECT_EQ(f.soortKeuze->itemText(3), taal == TaalNederlands ? "Alle spelers" : "All players");
        EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 7);
        EXPECT_EQ(f.aantalWaarde->text(), "7");
        EXPECT_EQ(Naam(f, 0), "<Bakker>");
        // The register's person dialogs are not in this build: their buttons are off.
        EXPECT_FALSE(f.toevoegKnop->isEnabled());
        EXPECT_FALSE(f.wijzigKnop->isEnabled());

        // A click on the surname heading reverses the order.
        f.KolomKlik(1);
        EXPECT_EQ(Naam(f, 0), "Zegd");
        EXPECT_EQ(f.Lijst().Beschrijving(true).rows->cell(0, 1, listkit::Output::Print), "Zegd");

        // Among all persons, the one no longer current and without a history is removed by the Delete key.
        f.soortKeuze->setCurrentIndex(leden::AlleSpelersKeuze);
        f.Vul();
        int oud = -1;
        for (int r = 0; r < f.lijstweergave->topLevelItemCount(); ++r)
            if (Naam(f, r) == "Lid")
                oud = r;
        ASSERT_GE(oud, 0);
        f.lijstweergave->clearSelection();
        f.lijstweergave->topLevelItem(oud)->setSelected(true);
        o.ui.answers = {Answer::Yes};
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(f.lijstweergave, &del);
        EXPECT_EQ(o.ui.questions.back(), p.Bericht(tekst::Spelerlijst::VerwijderVraag));
        EXPECT_FALSE(p.db.exists(QStringLiteral("Spelers"), {{"Spelernummer", 5}}));
        EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 7);
    }
}

TEST(Ledenlijstforms, LedenlijstOpzeggenEnSluiten)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        VulRegister(p);
        ClubBouwer(p.db, LijstJaar).deelnemer({.lidnr = 1, .groep = 1, .speelt = true});
        TAlgemeen& a = p.AlgemeneGegevens;
        a.Ledenregistratie = a.Internecompetitie = a.Externecompetitie = a.Financieleregistratie = true;
        {
            TLedenlijstForm f(p, o.d);
            EXPECT_TRUE(f.windowTitle().startsWith(p.teksten.Lees(taal, 2, 5, 1, 0, 7, 0).Tekst));
            EXPECT_TRUE(f.windowTitle().endsWith(SeizoenTekst(LijstJaar, 9)));
            EXPECT_EQ(LeesObjectTekst(p, tekst::Ledenlijst::plaats, &f), 0);
            EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 5);
            // Every cell whole in its column, "Senior member, main member" too.
            EXPECT_EQ(AfgekapteCellen(*f.lijstweergave), QStringList());
            // The provisional member on yellow.
            EXPECT_EQ(f.lijstweergave->topLevelItem(3)->background(0).color(), leden::VoorlopigeKleur(3, 32));

            f.lijstweergave->clearSelection();
            f.lijstweergave->topLevelItem(0)->setSelected(true);
            o.ui.answers = {Answer::Yes};
            f.Afvoeren();
            EXPECT_EQ(o.ui.questions.back(), p.Bericht(tekst::Ledenlijst::OpzegVraag));
            EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 4) << "everything of the member went";
            EXPECT_TRUE(f.Herberekeningen().intern);

            // Labels of two selected members: the cancelled one gets none.
            f.lijstweergave->clearSelection();
            for (int r = 0; r < 4; ++r)
                f.lijstweergave->topLevelItem(r)->setSelected(true);
            p.AlgemeneGegevens.Printvoorbeeld = true;
            int etiketten = -1;
            f.BijEtiketten = [&](TLabelPrintForm& l) {
                l.Voorbeeld = [&](const leden::EtiketPrinter& e) { etiketten = int(e.etiketten().size()); };
            };
            EXPECT_TRUE(f.PrintEtiketten());
            EXPECT_EQ(etiketten, 3);

            // The label sheets as pictures, one file a page, in the folder chosen.
            QTemporaryDir elders;
            f.BijEtiketten = nullptr;
            f.Uitvoer().KiesBestand = [&](const QString& voorstel, const QString&) {
                EXPECT_TRUE(voorstel.endsWith(QStringLiteral("/Labels.jpg"))) << voorstel.toStdString();
                return elders.filePath(QStringLiteral("Etiket.jpg"));
            };
            EXPECT_TRUE(f.EtikettenAlsJPG());
            QFile jpg(elders.filePath(QStringLiteral("Etiket.jpg")));
            ASSERT_TRUE(jpg.open(QIODevice::ReadOnly));
            EXPECT_TRUE(jpg.read(3).startsWith("\xFF\xD8"));
            EXPECT_EQ(p.mappen.FilePath, elders.path() + QLatin1Char('/'));
            // Where a file stands in the folder's place: the picture's file and what stood in its way.
            const QString gewoon = elders.filePath(QStringLiteral("gewoon"));
            QFile blokkade(gewoon);
            ASSERT_TRUE(blokkade.open(QIODevice::WriteOnly));
            blokkade.close();
            f.Uitvoer().KiesBestand = [&](const QString&, const QString&) { return gewoon + QStringLiteral("/Etiket.jpg"); };
            o.ui.messages.clear();
            EXPECT_FALSE(f.EtikettenAlsJPG());
            ASSERT_EQ(o.ui.messages.size(), 1u);
            EXPECT_EQ(o.ui.messages[0].first, MessageKind::Error);
            EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::Woorden::NietGeschreven).arg(gewoon + QStringLiteral("/Etiket.jpg"))
                                                   + QLatin1Char('\n') + p.Bericht(tekst::Woorden::GeenMap).arg(gewoon));

            // The text file handed over holds the names as they are.
            QByteArray tekst;
            f.Uitvoer().Overdragen = [&](const QString& bron, const QString&) {
                QFile b(bron);
                EXPECT_TRUE(b.open(QIODevice::ReadOnly));
                tekst = b.readAll();
            };
            EXPECT_TRUE(f.MaakTekstbestand());
            EXPECT_TRUE(tekst.contains("Jansen & Zn"));
            f.reject();
        }
        EXPECT_TRUE(o.d.log.contains(QStringLiteral("SorterenIntern"))) << "recalculated when the list closed";
    }
}

// Typing finds a member by surname, and a find typed after a pause starts afresh, with or without a
// click on a row between: the list kept what was typed first and left the selection on its member when
// another name was typed some seconds later. The keys carry their time stamps, the pause is the
// desktop's keyboard interval.
TEST(Ledenlijstforms, ElkeZoektochtNaEenPauzeBegintOpnieuw)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    VulRegister(p);
    TLedenlijstForm f(p, o.d);
    f.show();
    TMyListView& lijst = *f.lijstweergave;
    quint64 tijd = 1000;
    const auto typ = [&](const char* letters) {
        for (const char* c = letters; *c; ++c, tijd += 50) {
            QKeyEvent toets(QEvent::KeyPress, Qt::Key_A + (*c - 'a'), Qt::NoModifier, QString(QLatin1Char(*c)));
            toets.setTimestamp(tijd);
            QCoreApplication::sendEvent(&lijst, &toets);
        }
    };
    const auto gekozen = [&] {
        const QList<QTreeWidgetItem*> rijen = lijst.selectedItems();
        return rijen.size() == 1 ? rijen[0]->text(1) : QStringLiteral("(%1 rows)").arg(rijen.size());
    };
    const int pauze = QApplication::keyboardInputInterval() + 1;
    for (const bool klik : {false, true}) {
        SCOPED_TRACE(klik ? "a click between" : "no click between");
        typ("da");
        EXPECT_EQ(gekozen(), QStringLiteral("Dam"));
        typ("j");
        EXPECT_EQ(gekozen(), QStringLiteral("Dam")) << "typed at once, the letters add up: no DAJ";
        if (klik) {
            const QPointF plek = lijst.visualItemRect(lijst.topLevelItem(2)).center();
            for (const QEvent::Type soort : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent muis(soort, plek, lijst.viewport()->mapToGlobal(plek), Qt::LeftButton,
                                 soort == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(lijst.viewport(), &muis);
            }
            EXPECT_EQ(gekozen(), QStringLiteral("Jansen & Zn")) << "the click chose its row";
        }
        tijd += pauze;
        typ("ze");
        EXPECT_EQ(gekozen(), QStringLiteral("Zegd"));
        tijd += pauze;
    }
}

TEST(Ledenlijstforms, LidgegevensInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        VulRegister(p);
        TLidgegevensForm f(p, o.d, 1);
        EXPECT_EQ(f.windowTitle(), p.teksten.Lees(taal, 2, 3, 1, 3, 7, 0).Tekst + " Jan van Dam");
        EXPECT_EQ(LeesObjectTekst(p, tekst::Lidgegevens::plaats, &f), 0);
        EXPECT_EQ(f.Waarden[0]->text(), "Dam");
        EXPECT_EQ(f.Waarden[9]->text(), p.Bericht(tekst::Woorden::Nee)) << "not cancelled";
        EXPECT_EQ(f.Waarden[10]->text(), p.Bericht(tekst::Woorden::Ja)) << "plays internally";
        EXPECT_EQ(f.Waarden[14]->text(), "17-05-1980");
        EXPECT_EQ(f.Kenmerken[0]->text(), taal == TaalNederlands ? "Naam:" : "Surname:");

        TLidgegevensForm leeg(p, o.d, 4242);
        EXPECT_TRUE(leeg.Waarden[0]->text().isEmpty());
    }
}

} // namespace
} // namespace club::test
