// The statements' dialogs offscreen over a started program, in both languages: every text has its
// control; an empty balance refuses its outputs; a sales invoice and its payment appear in the balance,
// the income statement, the open items and the bookings per account; the income statement's period
// refuses what is no date and a start after the end.
#include "boekenpen.h"
#include "algemeenhulp.h"
#include "lijstbestanden.h"

#include "app/ui/kit/datumveld.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "finance/poorten.h"
#include "finance/rapporten/ui/overzichtforms.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "tekst/financereports.h"
#include "tekst/roundlists.h" // the shared word Totaal

#include "app/listkit/listprinter.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <gtest/gtest.h>

namespace club::test {
namespace {

using namespace financien;
using namespace financien::rapporten;

// A sales invoice of 150.00 to relation 1 on the season's first day, 100.00 of it paid at the bank.
void Boek(Programma& p)
{
    const int jaar = p.sel.HuidigJaar;
    const QDate begin(jaar, std::clamp(p.sel.BeginMaand, 1, 12), 1);
    Boekingsregel r;
    Boekstuk f;
    f.Soort = SoortDagboek::Verkoop;
    f.Dagboeknummer = 2;
    f.Boekstuknummer = 1;
    f.Tegenrekening = 1200;
    f.Invoerdatum = begin;
    f.Omschrijving = QStringLiteral("Contributie");
    f.Relatienummer = 1;
    f.Bedrag = db::Currency::fromWhole(150);
    r.Rekeningnummer = 8000;
    r.Credit = f.Bedrag;
    f.Regels = {r};
    SchrijfBoekstuk(test::Pen(p.db), jaar, f);
    Boekstuk b;
    b.Soort = SoortDagboek::BankGiro;
    b.Dagboeknummer = 4;
    b.Boekstuknummer = 1;
    b.Tegenrekening = 1100;
    b.Invoerdatum = begin;
    b.EindBedrag = db::Currency::fromWhole(100);
    b.Afschriftnummer = 1;
    r.Rekeningnummer = 1200;
    r.Credit = b.EindBedrag;
    r.Relatienummer = 1;
    b.Regels = {r};
    SchrijfBoekstuk(test::Pen(p.db), jaar, b);
    VoegRelatieToe(test::Pen(p.db), {.Relatienummer = 1, .SoortRelatie = int(SoortRelatie::Debiteur), .SoortDebiteur = int(SoortDebiteur::Overig),
                          .Jaar = jaar, .Naam = QStringLiteral("Gemeente")});
}

TEST(RapportenUi, DeVierOverzichtenInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        const QString komma = taal == TaalNederlands ? QStringLiteral(",") : QStringLiteral(".");
        {
            // Nothing booked yet: an empty balance refuses its outputs with its message that says so.
            TBalansLijstForm f(p, o.d);
            const tekst::Plaats balans = tekst::Balanslijst::plaats;
            EXPECT_EQ(LeesObjectTekst(p, balans, &f), 0);
            EXPECT_TRUE(f.windowTitle().startsWith(p.teksten.Lees(taal, balans.Hmnu(), balans.Mnu(), balans.Smnu(), balans.Prog(), 7, 0).Tekst));
            EXPECT_FALSE(f.Getoond().beschrijving.hasRows());
            EXPECT_FALSE(f.MaakTekstbestand());
            EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::Balanslijst::Leeg)});
        }
        Boek(p);
        {
            TBalansLijstForm f(p, o.d);
            // Bank 100.00 and debtors 50.00 on the debit side: a profit of 150.00.
            EXPECT_EQ(f.Getoond().sleutels, (std::vector<qint64>{1100, 1200, 0, 0, 0}));
            const QString tekst = Tekstbestand(f);
            EXPECT_TRUE(tekst.contains(QStringLiteral("150") + komma + QStringLiteral("00"))) << tekst.toStdString();
            EXPECT_TRUE(tekst.contains(p.Bericht(tekst::Woorden::Winst)));
        }
        {
            TResultatenLijstForm f(p, o.d);
            EXPECT_EQ(LeesObjectTekst(p, tekst::Resultatenlijst::plaats, &f), 0);
            ASSERT_EQ(f.Getoond().sleutels.size(), 4u);
            EXPECT_EQ(f.Getoond().sleutels[0], 8000);
            // Another period shows its statement in place of the one before: one profit or loss row.
            const auto uitkomsten = [&f, &p] {
                int n = 0;
                for (int i = 0; i < f.lijstweergave->topLevelItemCount(); ++i)
                    for (tekst::Bericht w : {tekst::Woorden::Winst, tekst::Woorden::Verlies})
                        n += f.lijstweergave->topLevelItem(i)->text(1) == p.Bericht(w);
                return n;
            };
            EXPECT_EQ(uitkomsten(), 1);
            f.Tot->ZetDatum(f.TotDatum().addDays(1));
            f.NeemDatumsOver();
            EXPECT_EQ(f.lijstweergave->topLevelItemCount(), 4);
            EXPECT_EQ(uitkomsten(), 1);
            const QDate van = f.VanDatum();
            // Each date box shows its whole date, the year included, inside its frame.
            f.show();
            for (QLineEdit* e : {f.Van->Veld, f.Tot->Veld}) {
                QStyleOptionFrame opt;
                opt.initFrom(e);
                opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
                const QRect binnen = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
                EXPECT_GE(binnen.width() - 4, e->fontMetrics().horizontalAdvance(e->text())) << e->text().toStdString();
            }
            // What is no date, and a start after the end, leave the period as it was.
            f.Van->Veld->setText(QStringLiteral("31-02-2000"));
            f.NeemDatumsOver();
            EXPECT_EQ(o.neemMeldingen().size(), 1);
            EXPECT_EQ(f.VanDatum(), van);
            EXPECT_EQ(f.Van->Datum(), van);
            f.Van->ZetDatum(f.TotDatum().addDays(1));
            f.NeemDatumsOver();
            EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::Resultatenlijst::BeginNaEinde)});
            EXPECT_EQ(f.VanDatum(), van);
            // A start before the season becomes its first day; a period after the invoice has no rows.
            f.Van->ZetDatum(van.addYears(-1));
            f.NeemDatumsOver();
            EXPECT_EQ(f.Van->Datum(), van);
            f.Van->ZetDatum(van.addDays(1));
            f.Tot->ZetDatum(van.addDays(2));
            f.NeemDatumsOver();
            EXPECT_EQ(f.VanDatum(), van.addDays(1));
            EXPECT_FALSE(f.Getoond().beschrijving.hasRows());
            EXPECT_TRUE(o.neemMeldingen().isEmpty());
        }
        {
            TOpensaldolijstForm f(p, o.d);
            EXPECT_EQ(LeesObjectTekst(p, tekst::Opensaldolijst::plaats, &f), 0);
            EXPECT_EQ(f.Getoond().sleutels, (std::vector<qint64>{1, 0, 0}));
            f.soortKeuze->setCurrentIndex(int(SoortOverzicht::Crediteuren));
            EXPECT_FALSE(f.Getoond().beschrijving.hasRows());
            f.soortKeuze->setCurrentIndex(int(SoortOverzicht::OverigeDebiteuren));
            EXPECT_TRUE(f.Getoond().beschrijving.hasRows());
        }
        {
            TRekeningBoekingsLijstForm f(p, o.d, 0);
            EXPECT_EQ(LeesObjectTekst(p, tekst::RekeningBoekingslijst::plaats, &f), 0);
            EXPECT_EQ(f.GekozenRekening(), 0);
            // Every account: three accounts with their opening rows and the lines, then the totals.
            EXPECT_EQ(f.Getoond().beschrijving.rowCount(), 3 + 4 + 2 + 2);
            TRekeningBoekingsLijstForm een(p, o.d, 1200);
            EXPECT_EQ(een.GekozenRekening(), 1200);
            EXPECT_EQ(een.Getoond().beschrijving.rowCount(), 2 + 2);
            een.rekeningKeuze->setCurrentIndex(0);
            EXPECT_EQ(een.Getoond().beschrijving.rowCount(), f.Getoond().beschrijving.rowCount());
            EXPECT_EQ(een.lijstweergave->topLevelItemCount(), f.Getoond().beschrijving.rowCount());
            // On paper an account's name stands whole over the empty columns of its row.
            const listkit::ListPrinter printer(f.Getoond().beschrijving, p.AlgemeneGegevens, listkit::PageHeader{});
            std::vector<listkit::DrawnText> getekend;
            listkit::pageImage(printer.document(), 0, &getekend);
            const listkit::ListDescription& d = f.Getoond().beschrijving;
            QStringList namen, gedrukt;
            for (int i = 0; i < d.rowCount(); ++i)
                if (d.rows->cell(i, 0, listkit::Output::Print).endsWith(QLatin1Char(':')))
                    namen << d.rows->cell(i, 1, listkit::Output::Print);
            for (const listkit::DrawnText& t : getekend)
                if (!t.text.startsWith(QLatin1Char(' ')) && t.text.contains(QStringLiteral("  ")))
                    gedrukt << t.text;
            ASSERT_EQ(namen.size(), 3);
            EXPECT_TRUE(namen[2].size() > 18) << namen[2].toStdString();
            EXPECT_EQ(gedrukt, namen);
        }
        EXPECT_TRUE(o.neemMeldingen().isEmpty());
    }
}

// "Overzicht boekingen" of the open items opens the chosen relation's bookings through the books' port
// (the button disabled in a build without that dialog), and tells an empty list instead.
TEST(RapportenUi, OpenPostenOpenenDeBoekingenVanDeRelatie)
{
    struct Poort : AlgemeenDiensten {
        std::vector<std::pair<QString, int>> geopend;
        bool HeeftDialoog(const QString& klasse) const override { return klasse == RelatieBoekingen.Klasse(); }
        std::optional<int> ToonDialoog(const QString& klasse, QWidget*, int Tag, StapLijst*, const Selectie*) override
        {
            geopend.emplace_back(klasse, Tag);
            return int(Afloop::Gesloten);
        }
    };
    AlgemeenOmgeving o(TaalEngels);
    Programma& p = *o.p;
    Poort d;
    {
        EXPECT_FALSE(TOpensaldolijstForm(p, o.d).boekingenKnop->isEnabled());
        TOpensaldolijstForm leeg(p, d);
        ASSERT_TRUE(leeg.boekingenKnop->isEnabled());
        leeg.boekingenKnop->click();
        EXPECT_TRUE(d.geopend.empty());
        EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::Opensaldolijst::Leeg)});
    }
    Boek(p);
    TOpensaldolijstForm f(p, d);
    f.boekingenKnop->click();
    EXPECT_EQ(d.geopend, (std::vector<std::pair<QString, int>>{{RelatieBoekingen.Klasse(), 1}}));
    // A double click on the relation's row does the same.
    emit f.lijstweergave->itemDoubleClicked(f.lijstweergave->topLevelItem(0), 0);
    EXPECT_EQ(d.geopend.size(), 2u);
    EXPECT_TRUE(o.neemMeldingen().isEmpty());
}

// The open items open high enough to show their totals at the end of the list: with more relations than
// the list showed before, in both languages and both editions.
TEST(RapportenUi, OpenPostenOpenenMetHunTotaalInBeeld)
{
    for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen})
        for (int taal : {TaalNederlands, TaalEngels}) {
            AlgemeenOmgeving o(taal);
            Programma& p = *o.p;
            p.SoortApplicatie = editie;
            const int jaar = p.sel.HuidigJaar;
            const QDate begin(jaar, std::clamp(p.sel.BeginMaand, 1, 12), 1);
            constexpr int Relaties = 30;
            for (int n = 1; n <= Relaties; ++n) {
                Boekstuk f;
                f.Soort = SoortDagboek::Verkoop;
                f.Dagboeknummer = 2;
                f.Boekstuknummer = n;
                f.Tegenrekening = 1200;
                f.Invoerdatum = begin;
                f.Relatienummer = n;
                f.Bedrag = db::Currency::fromWhole(10 * n);
                Boekingsregel r;
                r.Rekeningnummer = 8000;
                r.Credit = f.Bedrag;
                f.Regels = {r};
                SchrijfBoekstuk(test::Pen(p.db), jaar, f);
                VoegRelatieToe(test::Pen(p.db), {.Relatienummer = n, .SoortRelatie = int(SoortRelatie::Debiteur),
                                      .SoortDebiteur = int(SoortDebiteur::Overig), .Jaar = jaar,
                                      .Naam = QStringLiteral("Relatie %1").arg(n)});
            }
            TOpensaldolijstForm f(p, o.d);
            f.show();
            const int rijen = f.lijstweergave->topLevelItemCount();
            ASSERT_GT(rijen, Relaties) << "the relations, then the totals";
            QTreeWidgetItem* totaal = f.lijstweergave->topLevelItem(rijen - 1);
            EXPECT_EQ(totaal->text(1), p.Bericht(tekst::Woorden::Totaal));
            const QRect waar = f.lijstweergave->visualItemRect(totaal);
            EXPECT_TRUE(f.lijstweergave->viewport()->rect().contains(waar))
                << "the total row at " << waar.top() << ".." << waar.bottom() << " in a list " << f.lijstweergave->viewport()->height()
                << " high";
            EXPECT_EQ(f.lijstweergave->currentItem(), f.lijstweergave->topLevelItem(0));
            EXPECT_TRUE(o.neemMeldingen().isEmpty());
        }
}

} // namespace
} // namespace club::test
