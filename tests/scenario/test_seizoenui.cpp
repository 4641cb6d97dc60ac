// A round of the club season through the dialogs offscreen: after three rounds played through the
// cores, the Keizer competition's fourth round is paired in the pairing dialog, its results entered
// with the function keys of the results entry, and its standings list opened. And a booking document
// of the season's books entered in its dialog after the contribution run. Set TM_SCHERMEN to a
// folder to keep a picture of each dialog there.
#include "app/records/competitiecodes.h"
#include "boekjaar.h"
#include "seizoen.h"

#include "competition/pairing/ui/indelenform.h"
#include "competition/results/ui/uitslagenform.h"
#include "competition/standingslists/ui/ranglijstforms.h"
#include "app/ui/kit/mycontrols.h"
#include "finance/tabellen/boeken.h"
#include "finance/ui/boekstukforms.h"
#include "finance/ui/financieui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

using namespace club;
using namespace club::test;

namespace {

QPushButton* Knop(QWidget& f, int nr)
{
    return f.findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(nr));
}

void Toets(QWidget* w, int key)
{
    w->setFocus();
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Shows the dialog and checks it draws; keeps the picture when TM_SCHERMEN names a folder.
void Afdruk(QWidget& w, const QString& naam)
{
    w.show();
    QApplication::processEvents();
    const QImage beeld = w.grab().toImage();
    EXPECT_FALSE(beeld.isNull()) << naam.toStdString();
    const QString map = qEnvironmentVariable("TM_SCHERMEN");
    if (!map.isEmpty()) {
        QDir().mkpath(map);
        EXPECT_TRUE(beeld.save(map + QLatin1Char('/') + naam + QStringLiteral(".png")));
    }
}

// The members of the competition who play.
std::multiset<int> Spelers(Programma& p, int g)
{
    std::multiset<int> s;
    for (const db::Row& r : p.db.query(QStringLiteral("Select LidNummer From LedenGrp Where Jaar = :J and Groep = :G and Speelt = 1"))
                                .bind(QStringLiteral("J"), Jaar)
                                .bind(QStringLiteral("G"), g)
                                .all())
        s.insert(r.getInt(u"LidNummer"));
    return s;
}

TEST(ScenarioDialogen, EenRondeDoorDeDialogen)
{
    QTemporaryDir map;
    Seizoen s(map.path());
    ASSERT_NO_FATAL_FAILURE(s.Begin());
    for (int r = 1; r <= 3; ++r)
        ASSERT_NO_FATAL_FAILURE(s.SpeelRonde(r));
    Programma& p = s.p;
    p.sel.HuidigeGroep = Keizer;
    p.sel.HuidigeRonde = 3;
    const std::size_t vragen = s.ui.questions.size();

    {
        TIndelenForm f(p, s.d);
        f.ZetRandom(std::make_unique<pairing::ZaadRandom>(4));
        ASSERT_EQ(f.Sessie().IndelingsRonde(), 4);
        Knop(f, 18)->click(); // the engine pairs everyone, the announced absences included
        std::multiset<int> op;
        for (const pairing::Regel& r : f.Sessie().Lijnen().regels)
            for (int lid : {r.Witspeler, r.ZwartSpeler})
                if (lid > 0)
                    op.insert(lid);
        EXPECT_EQ(op, Spelers(p, Keizer));
        Afdruk(f, QStringLiteral("scenario-indeling"));
        ASSERT_TRUE(f.SlaOpEnSluit());
    }
    EXPECT_EQ(p.Competitiegegevens.Gegevens[Keizer].LaatstIngedeeldeRonde, 4);

    {
        TUitslagenForm f(p, s.d);
        const int regels = f.RegelLijst->topLevelItemCount();
        ASSERT_GT(regels, 0);
        // A result on every game: win, loss and draw in turn; absences and byes stand as paired.
        static const int toetsen[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3};
        int n = 0;
        for (int i = 0; i < regels; ++i) {
            const UitslagRegel& r = f.Model().Regels()[size_t(i)];
            if (r.Wedstrijd != WedstrijdType::Partij || !r.HeeftZwart())
                continue;
            f.RegelLijst->setCurrentItem(f.RegelLijst->topLevelItem(i));
            Toets(f.RegelLijst, toetsen[n++ % 3]);
        }
        EXPECT_TRUE(f.Model().EersteTwijfel({}).geen());
        Afdruk(f, QStringLiteral("scenario-uitslagen"));
        Knop(f, 35)->click(); // store
        Knop(f, 1)->click();  // close: the competition is recalculated
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(p.Competitiegegevens.Gegevens[Keizer].LaatstIngevoerdeRonde, 4);
    EXPECT_FALSE(p.Competitiegegevens.Gegevens[Keizer].Sorteren);
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select count(*) From RndUitsl Where Jaar = :J and Groep = 1 and Ronde = 4 and GeenUitslag = 1"),
                          {{QStringLiteral("J"), Jaar}})
                  .toInt(),
              0);

    {
        TRanglijstForm f(p, s.d);
        Afdruk(f, QStringLiteral("scenario-ranglijst"));
        std::multiset<int> gerangschikt;
        for (int i = 0; i < f.ranglijst->topLevelItemCount(); ++i)
            gerangschikt.insert(f.ranglijst->topLevelItem(i)->data(0, Qt::UserRole).toInt());
        EXPECT_EQ(gerangschikt, Spelers(p, Keizer));
        f.reject();
    }
    HoudtElkeRegel(p, "a round through the dialogs");
    EXPECT_EQ(s.ui.questions.size(), vragen) << "nothing asked on the way";
    for (const auto& [soort, tekst] : s.ui.messages)
        EXPECT_NE(soort, MessageKind::Error) << tekst.toStdString();
}

// The rent paid in cash, entered in the booking document dialog over the season's books: the
// document stored balanced on the cash day book's control account, the trial balance still zero.
TEST(ScenarioDialogen, EenBoekstukDoorDeDialoog)
{
    QTemporaryDir map;
    Seizoen s(map.path());
    ASSERT_NO_FATAL_FAILURE(s.Begin());
    Boekjaar boeken(s);
    ASSERT_NO_FATAL_FAILURE(boeken.RekeningEnDagboek());
    ASSERT_NO_FATAL_FAILURE(boeken.Kontributie());
    Programma& p = s.p;
    using namespace financien;
    {
        TBoekstukForm t(p, s.d, BoekstukSessie::Nieuw(FinancieOmgevingVan(p), 3));
        t.omschrijvingVak->setText(QStringLiteral("Zaalhuur september"));
        const int i = t.regelRekeningKeuze->findData(qint64(4020));
        ASSERT_GE(i, 0);
        t.regelRekeningKeuze->setCurrentIndex(i);
        emit t.regelRekeningKeuze->activated(i);
        t.regelBedragVak->setText(QStringLiteral("120,00"));
        Afdruk(t, QStringLiteral("scenario-boekstuk"));
        ASSERT_TRUE(t.Bewaar());
        t.sluitOfOpslaanKnop->click();
        EXPECT_EQ(t.result(), QDialog::Accepted);
    }
    const std::optional<BoekstukRijen> r = LeesBoekstukRijen(p.db, Jaar, 3, 1);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Regels.size(), 2u);
    EXPECT_EQ(r->Regels.at(0).Rekeningnummer, 1000);
    EXPECT_EQ(r->Regels.at(1).Rekeningnummer, 4020);
    EXPECT_EQ(r->Regels.at(1).Debet, db::Currency::fromWhole(120));
    const Totalen proef = Proefbalans(p.db, Jaar);
    EXPECT_EQ(proef.Debet, proef.Credit);
    HoudtElkeRegel(p, "a booking document through the dialog");
    for (const auto& [soort, tekst] : s.ui.messages)
        EXPECT_NE(soort, MessageKind::Error) << tekst.toStdString();
}

} // namespace
