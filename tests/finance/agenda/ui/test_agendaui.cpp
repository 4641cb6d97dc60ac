// The payment agenda's dialogs offscreen over a started program: their texts in both languages and their
// registration, an amount typed as each language writes it, adding a series from the agenda and
// seeing it in the list and the chart, the change dialog staying open on a refusal, and closing with
// unsaved input asking first.
#include "agendahulp.h"
#include "elkvak.h"
#include "proefsleutels.h"

#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "finance/agenda/ui/betalingsagendaform.h"
#include "finance/agenda/ui/saldografiek.h"
#include "finance/agenda/ui/transactieform.h"
#include "finance/tabellen/agenda.h"
#include "program/window/dialoogregister.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace club::test {
namespace {

using agenda::Prog;

int Rijen(Programma& p) { return int(financien::AlleBetalingen(p.db, p.sel.HuidigJaar).size()); }

TEST(AgendaUi, ElkVensterVindtZijnTekstenInBeideTalenEnIsGeregistreerd)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        agenda::TBetalingsagendaForm f(*o.p, o.d);
        agenda::TBetalingsagendaToevoegenForm t(*o.p, o.d, AgendaBank);
        VulAgenda(*o.p);
        o.ui.messages.clear(); // "added"
        agenda::TBetalingsagendaWijzigenForm w(*o.p, o.d, 1);
        struct Geval {
            QDialog* f;
            Prog prog;
            int berichten;
        };
        for (const Geval g : {Geval{&f, Prog::Agenda, 12}, Geval{&t, Prog::Toevoegen, 14}, Geval{&w, Prog::Wijzigen, 14}}) {
            SCOPED_TRACE(int(g.prog));
            const tekst::Plaats plaats = agenda::PlaatsVan(g.prog);
            EXPECT_EQ(LeesObjectTekst(*o.p, plaats, g.f), 0);
            const QString titel = o.p->teksten.Lees(taal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), 7, 0).Tekst;
            EXPECT_FALSE(titel.isEmpty());
            EXPECT_EQ(g.f->windowTitle(), titel);
            // Every message of the dialog's numbered block (the add dialog has no sixth).
            for (int nr = 1; nr <= g.berichten; ++nr)
                if (!(g.prog == Prog::Toevoegen && nr == 6))
                    EXPECT_FALSE(o.p->Bericht(ProefBericht(plaats, nr)).isEmpty()) << nr;
        }
        EXPECT_EQ(t.frequentieKeuze->itemText(3), taal == TaalNederlands ? QStringLiteral("Maandelijks") : QStringLiteral("Monthly"));
        EXPECT_TRUE(o.ui.messages.empty());
    }
    const DialoogRegister r = ProgrammaDialogen();
    for (const char* klasse : {"TBetalingsagendaForm", "TBetalingsagendaToevoegenForm", "TBetalingsagendaWijzigenForm"})
        EXPECT_TRUE(r.Fabriek(QString::fromLatin1(klasse))) << klasse;
}

// A bank statement of two lines shows in the agenda's list as two rows, each with its own relation,
// counter account and amount, in the program's language; together they move the balance by the
// statement's total.
TEST(AgendaUi, AfschriftVanTweeRegelsToontElkeRegel)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        VulAfschrift(*o.p);
        agenda::TBetalingsagendaForm f(*o.p, o.d);
        f.rekeningKeuze->setCurrentIndex(1);
        f.KiesRekening(1);
        ASSERT_EQ(f.transacties->topLevelItemCount(), 2);
        const bool nl = taal == TaalNederlands;
        const QStringList verwacht[] = {{QStringLiteral("Bos, Anna"), QStringLiteral("1200"), nl ? QStringLiteral("120,00") : QStringLiteral("120.00")},
                                        {QStringLiteral("Dijkstra"), QStringLiteral("1600"), nl ? QStringLiteral("-300,00") : QStringLiteral("-300.00")}};
        for (int i = 0; i < 2; ++i) {
            const QTreeWidgetItem* r = f.transacties->topLevelItem(i);
            EXPECT_EQ(r->text(1), QStringLiteral("A"));
            EXPECT_EQ((QStringList{r->text(3), r->text(4), r->text(5)}), verwacht[i]) << i;
        }
        const agenda::Agenda& a = f.Getoond();
        EXPECT_EQ(a.eind, a.begin - db::Currency::fromWhole(180));
    }
}

// The balance axis: a round step of at least one unit, so that no two labels read the same, ends on
// multiples of the step around every balance and zero, and about five steps.
TEST(AgendaUi, SaldoAsLeesbaar)
{
    struct Geval {
        double laag, hoog, schaalLaag, schaalHoog, stap;
    };
    for (const Geval& g : {Geval{0, 0, 0, 1, 1}, Geval{0, 3, 0, 4, 1}, Geval{0, 1250, 0, 1500, 500}, Geval{-300, 1000, -500, 1500, 500},
                           Geval{-40, -10, -50, 10, 10}, Geval{0, 0.4, 0, 2, 1}}) {
        const agenda::SaldoSchaal s = agenda::SchaalVoor(g.laag, g.hoog);
        EXPECT_EQ(s.laag, g.schaalLaag) << g.laag << ' ' << g.hoog;
        EXPECT_EQ(s.hoog, g.schaalHoog) << g.laag << ' ' << g.hoog;
        EXPECT_EQ(s.stap, g.stap) << g.laag << ' ' << g.hoog;
    }
    for (double hoog : {1.0, 7.0, 99.0, 2380.0, 123456.0}) {
        const agenda::SaldoSchaal s = agenda::SchaalVoor(-hoog / 3, hoog);
        EXPECT_GE(s.stap, 1.0);
        EXPECT_LE(s.laag, -hoog / 3);
        EXPECT_GE(s.hoog, hoog);
        const double stappen = (s.hoog - s.laag) / s.stap;
        EXPECT_EQ(stappen, std::round(stappen));
        EXPECT_LE(stappen, 10.0) << hoog;
    }
}

// From the agenda: a monthly series added with the amount as the language writes it, then seen in the
// list (its letters and colours, the running balance) and in the chart.
TEST(AgendaUi, EenReeksToevoegenEnZienInLijstEnGrafiek)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        agenda::TBetalingsagendaForm f(p, o.d);
        ASSERT_EQ(f.rekeningKeuze->count(), 2); // the cash and the bank account of the default chart
        f.rekeningKeuze->setCurrentIndex(1);
        f.KiesRekening(1);
        EXPECT_EQ(f.Rekening(), AgendaBank);
        EXPECT_EQ(p.Jaargegevens.IndexBetalingsAgenda, 1);
        EXPECT_EQ(f.saldoGrafiek->AantalPunten(), 2); // an empty agenda: the begin balance at both ends
        // Its balance axis reads whole, distinct numbers ("0 1", not "0 0 0 1 1 1").
        EXPECT_GE(f.saldoGrafiek->Schaal().stap, 1.0);
        EXPECT_EQ(f.saldoGrafiek->Schaal().laag, 0.0);
        EXPECT_GT(f.saldoGrafiek->Schaal().hoog, 0.0);

        agenda::TBetalingsagendaToevoegenForm t(p, o.d, f.Rekening(), &f);
        t.datumVak->setText(FormatDate(AgendaDatum(p, 14), p.Formaatinstellingen));
        // A key the amount box refuses is told in the note under it; nothing is asked.
        QTest::keyClicks(t.bedragVak, QStringLiteral("x"));
        EXPECT_TRUE(t.bedragVak->text().isEmpty());
        const auto* noot = t.findChild<QLabel*>(QStringLiteral("Weigering"), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(noot);
        EXPECT_FALSE(noot->isHidden());
        EXPECT_FALSE(noot->text().isEmpty());
        EXPECT_TRUE(o.ui.messages.empty());
        // What the other language writes is refused and nothing is written.
        t.bedragVak->setText(taal == TaalNederlands ? QStringLiteral("12.50") : QStringLiteral("12,50"));
        t.omschrijvingVak->setText(QStringLiteral("Zaalhuur"));
        t.debetCreditKeuze->setCurrentIndex(1); // credit: money goes out
        t.frequentieKeuze->setCurrentIndex(3); // monthly
        t.voegToeOfAnnuleerKnop->click();
        EXPECT_EQ(Rijen(p), 0);
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].first, MessageKind::Error);
        o.ui.messages.clear();
        t.bedragVak->setText(taal == TaalNederlands ? QStringLiteral("1.012,50") : QStringLiteral("1,012.50"));
        t.voegToeOfAnnuleerKnop->click();
        EXPECT_EQ(Rijen(p), 12);
        EXPECT_TRUE(t.bedragVak->text().isEmpty());
        EXPECT_EQ(o.ui.messages.size(), 1u); // added
        t.sluitOfOpslaanKnop->click();                  // nothing typed since: closes without a question
        EXPECT_EQ(t.result(), QDialog::Accepted);

        f.VulListbox();
        const agenda::Agenda& a = f.Getoond();
        ASSERT_EQ(a.rijen.size(), 12u);
        EXPECT_EQ(a.rijen[0].toestand, agenda::Toestand::ReeksBegin);
        EXPECT_EQ(a.eind, a.begin - db::Currency::fromUnits(12 * 10125000));
        const QString bedrag = taal == TaalNederlands ? QStringLiteral("-1012,50") : QStringLiteral("-1012.50");
        EXPECT_EQ(f.transacties->topLevelItem(0)->text(5), bedrag);
        EXPECT_EQ(f.transacties->topLevelItem(0)->foreground(5).color(), QColor(255, 0, 0));
        EXPECT_TRUE(f.eindSaldoLabel->text().endsWith(f.transacties->topLevelItem(11)->text(6)));
        EXPECT_EQ(f.saldoGrafiek->AantalPunten(), 14);
        // A date every 30 days from the season's start, the last on or after its end.
        const agenda::DatumSchaal d = f.saldoGrafiek->Datums();
        ASSERT_GE(d.labels, 2);
        EXPECT_EQ(d.begin.daysTo(d.eind), qint64(agenda::DagenTussenLabels) * (d.labels - 1));
        EXPECT_GE(d.labels, 13) << "a season of a year";
    }
}

// The side is the agenda account's own, not the counter account's: beside its box the dialog says in
// words whether the money comes into the account or goes out of it, as stored (on the bank, debit is
// money in and stores a positive amount; on a credit account it is the other way round).
TEST(AgendaUi, DeKantZegtOfHetGeldBinnenkomtOfUitgaat)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        SCOPED_TRACE(taal);
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        const auto woorden = [&p](tekst::Bericht bericht, qint64 rekening) {
            return p.Bericht(bericht).arg(QString::number(rekening) + QLatin1Char(' ')
                                          + financien::LeesRekening(p.db, p.sel.HuidigJaar, rekening)->Omschrijving.trimmed());
        };
        namespace tb = tekst::BetalingsagendaToevoegen;
        agenda::TBetalingsagendaToevoegenForm t(p, o.d, AgendaBank);
        EXPECT_EQ(t.debetCreditKeuze->currentIndex(), int(financien::DebetCredit::Debet));
        EXPECT_EQ(t.richtingLabel->text(), woorden(tb::KomtBinnen, AgendaBank));
        t.debetCreditKeuze->setCurrentIndex(int(financien::DebetCredit::Credit));
        EXPECT_EQ(t.richtingLabel->text(), woorden(tb::GaatUit, AgendaBank));
        // A payment to a creditor proposes money going out.
        t.debetCreditKeuze->setCurrentIndex(int(financien::DebetCredit::Debet));
        t.soortKeuze->setCurrentIndex(int(financien::SoortBoeking::BetalingAanCrediteur));
        emit t.soortKeuze->activated(t.soortKeuze->currentIndex());
        EXPECT_EQ(t.richtingLabel->text(), woorden(tb::GaatUit, AgendaBank));
        // The rent planned as money going out of the bank is stored as that.
        t.soortKeuze->setCurrentIndex(int(financien::SoortBoeking::Standaard));
        emit t.soortKeuze->activated(t.soortKeuze->currentIndex());
        t.debetCreditKeuze->setCurrentIndex(int(financien::DebetCredit::Credit));
        t.bedragVak->setText(QStringLiteral("50"));
        t.omschrijvingVak->setText(QStringLiteral("Huur"));
        t.voegToeOfAnnuleerKnop->click();
        ASSERT_EQ(Rijen(p), 1);
        EXPECT_EQ(financien::LeesBetaling(p.db, p.sel.HuidigJaar, 1)->TotaalBedrag, db::Currency::fromWhole(-50));
        t.done(QDialog::Accepted);
        // On an account that is credit by default, credit is money coming in.
        const qint64 credit = [&p] {
            for (const financien::Rekening& r : financien::Rekeningen(p.db, p.sel.HuidigJaar))
                if (r.CreditStandaard)
                    return r.Rekeningnummer;
            return qint64(0);
        }();
        ASSERT_GT(credit, 0);
        agenda::TBetalingsagendaToevoegenForm c(p, o.d, credit);
        EXPECT_EQ(c.debetCreditKeuze->currentIndex(), int(financien::DebetCredit::Credit));
        EXPECT_EQ(c.richtingLabel->text(), woorden(tb::KomtBinnen, credit));
        // The change dialog says it of the stored side.
        agenda::TBetalingsagendaWijzigenForm w(p, o.d, 1);
        EXPECT_EQ(w.richtingLabel->text(), woorden(tekst::BetalingsagendaWijzigen::GaatUit, AgendaBank));
        o.ui.messages.clear();
    }
}

// Closing asks whenever anything was typed or chosen, in every box of both dialogs.
TEST(AgendaUi, ElkVakTeltBijSluiten)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    VulAgenda(p);
    o.ui.messages.clear();
    const QStringList toevoegen = ElkVakVraagtBijSluiten(o.ui, [&] { return std::make_unique<agenda::TBetalingsagendaToevoegenForm>(p, o.d, AgendaBank); });
    const QStringList wijzigen = ElkVakVraagtBijSluiten(o.ui, [&] { return std::make_unique<agenda::TBetalingsagendaWijzigenForm>(p, o.d, 1); });
    for (const QStringList* vakken : {&toevoegen, &wijzigen})
        for (const char* vak : {"Edit1", "Edit2", "Edit3", "MyComboBox1", "MyComboBox2", "MyComboBox3", "MyComboBox4"})
            EXPECT_TRUE(vakken->contains(QLatin1String(vak))) << vak;
    EXPECT_EQ(financien::LeesBetaling(p.db, p.sel.HuidigJaar, 1)->Omschrijving, QStringLiteral("Zaalhuur"));
}

// A refused add puts the focus in the box the refusal speaks of, so that the user types there again: an
// amount that does not read or is missing, a description missing, a date that is none.
TEST(AgendaUi, NaEenWeigeringStaatDeFocusInHetGeweigerdeVak)
{
    using agenda::TTransactieForm;
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        const QString datum = FormatDate(AgendaDatum(p, 14), p.Formaatinstellingen);
        struct Geval {
            const char* naam;
            QString datum, bedrag, omschrijving;
            QLineEdit* TTransactieForm::*vak;
        };
        const Geval gevallen[] = {
            {"an amount that does not read", datum, QStringLiteral("12,5,0"), QStringLiteral("Zaalhuur"), &TTransactieForm::bedragVak},
            {"no amount", datum, QString(), QStringLiteral("Zaalhuur"), &TTransactieForm::bedragVak},
            {"no description", datum, QStringLiteral("10"), QString(), &TTransactieForm::omschrijvingVak},
            {"a date that is none", QStringLiteral("31-02-") + QString::number(p.sel.HuidigJaar), QStringLiteral("10"),
             QStringLiteral("Zaalhuur"), &TTransactieForm::datumVak},
        };
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(g.naam) + (taal == TaalEngels ? ", English" : ", Dutch"));
            agenda::TBetalingsagendaToevoegenForm t(p, o.d, AgendaBank);
            t.show();
            t.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
            for (const auto& [vak, tekst] : {std::pair{t.datumVak, g.datum}, std::pair{t.bedragVak, g.bedrag},
                                             std::pair{t.omschrijvingVak, g.omschrijving}}) {
                vak->setFocus();
                vak->selectAll();
                QTest::keyClick(vak, Qt::Key_Delete);
                QTest::keyClicks(vak, tekst);
            }
            // The add button pressed, as a click gives it the focus.
            t.voegToeOfAnnuleerKnop->setFocus();
            o.ui.messages.clear();
            t.voegToeOfAnnuleerKnop->click();
            EXPECT_EQ(o.ui.messages.size(), 1u);
            EXPECT_EQ(QApplication::focusWidget(), t.*g.vak);
            EXPECT_EQ(Rijen(p), 0);
        }
    }
}

TEST(AgendaUi, WijzigenBlijftOpenBijEenWeigeringEnSluitenVraagtEerst)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    VulAgenda(p);
    o.ui.messages.clear();
    o.ui.questions.clear();
    {
        agenda::TBetalingsagendaWijzigenForm w(p, o.d, 1);
        ASSERT_TRUE(w.Geopend());
        EXPECT_FALSE(w.dagboekVak->isVisible());
        w.show();
        w.omschrijvingVak->clear();
        w.sluitOfOpslaanKnop->click();
        EXPECT_TRUE(w.isVisible()); // refused: the dialog stays with what it holds
        ASSERT_EQ(o.ui.messages.size(), 1u);
        // Cancel with a change asks; No drops it.
        w.omschrijvingVak->setText(QStringLiteral("Zaalhuur en koffie"));
        o.ui.answers = {Answer::No};
        w.voegToeOfAnnuleerKnop->click();
        EXPECT_EQ(o.ui.questions.size(), 1u);
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    EXPECT_EQ(financien::LeesBetaling(p.db, p.sel.HuidigJaar, 1)->Omschrijving, QStringLiteral("Zaalhuur"));
    // Escape with a change, answered Yes, stores it.
    agenda::TBetalingsagendaWijzigenForm w(p, o.d, 1);
    w.show();
    w.omschrijvingVak->setText(QStringLiteral("Zaalhuur en koffie"));
    o.ui.answers = {Answer::Yes, Answer::No}; // store; not into the repeats
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &esc);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(financien::LeesBetaling(p.db, p.sel.HuidigJaar, 1)->Omschrijving, QStringLiteral("Zaalhuur en koffie"));
    EXPECT_EQ(financien::LeesBetaling(p.db, p.sel.HuidigJaar, 2)->Omschrijving, QStringLiteral("Zaalhuur"));
}

// Deleting from the list with the Delete key: the first row of a series asks about the whole series.
TEST(AgendaUi, VerwijderenMetDeDeletetoets)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    VulAgenda(p);
    o.ui.questions.clear();
    const int voor = Rijen(p);
    agenda::TBetalingsagendaForm f(p, o.d);
    f.rekeningKeuze->setCurrentIndex(1);
    f.KiesRekening(1);
    int eerste = -1;
    for (int i = 0; i < f.transacties->topLevelItemCount(); ++i)
        if (f.transacties->topLevelItem(i)->text(1) == QStringLiteral("C") && eerste < 0)
            eerste = i;
    ASSERT_GE(eerste, 0);
    f.transacties->clearSelection();
    f.transacties->setCurrentItem(f.transacties->topLevelItem(eerste));
    o.ui.answers = {Answer::Yes, Answer::Yes}; // delete; the whole series
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(f.transacties, &del);
    EXPECT_EQ(o.ui.questions.size(), 2u);
    EXPECT_LT(Rijen(p), voor - 1);
    EXPECT_EQ(int(f.Getoond().rijen.size()), Rijen(p) + 1); // and the booking
}

} // namespace
} // namespace club::test
