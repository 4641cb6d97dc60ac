// The debtors' and creditors' dialogs offscreen over a started program, in both languages: every text
// has its control; a creditor added, changed and deleted through the dialogs (one planned with, or followed by a
// relation of a later season, refused); the debtors list by kind,
// its forms printed for the chosen debtors; a relation's bookings with what it still owes; the choice of
// one of a debtor's documents giving its day book and number.
#include "boekenpen.h"
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "elkvak.h"
#include "knopbeelden.h"

#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "finance/debiteuren/ui/relatieforms.h"
#include "finance/poorten.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/debiteuren.h"
#include "finance/tabellen/jaarovergang.h"
#include "finance/tabellen/relaties.h"
#include "tekst/financedebtors.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace club::test {
namespace {

using namespace debiteuren;
using financien::Boekingsregel;
using financien::Boekstuk;

// A sales invoice of `centen` to `relatie` in the season's sales day book; its number.
int Factuur(Programma& p, int relatie, qint64 centen, int nummer)
{
    const std::optional<financien::Dagboek> d = financien::DagboekVanSoort(p.db, p.sel.HuidigJaar, int(financien::SoortDagboek::Verkoop));
    EXPECT_TRUE(d);
    Boekstuk b;
    b.Soort = financien::SoortDagboek::Verkoop;
    b.Dagboeknummer = d->Dagboeknummer;
    b.Boekstuknummer = nummer;
    b.Tegenrekening = d->GrootboekRekening;
    b.Invoerdatum = p.Vandaag;
    b.Omschrijving = QStringLiteral("Factuur %1").arg(nummer);
    b.Relatienummer = relatie;
    Boekingsregel r;
    r.Rekeningnummer = financien::Rekeningen(p.db, p.sel.HuidigJaar).back().Rekeningnummer;
    r.Credit = db::Currency::fromUnits(centen * 100);
    b.Regels.push_back(r);
    b.Bedrag = r.Credit;
    db::Transaction t(p.db);
    financien::SchrijfBoekstuk(test::Pen(p.db), p.sel.HuidigJaar, b);
    t.commit();
    return d->Dagboeknummer;
}

TEST(DebiteurenUi, CrediteurenInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        TCrediteurenlijstForm f(p, o.d);
        EXPECT_EQ(LeesObjectTekst(p, tekst::Crediteurenlijst::plaats, &f), 0);
        EXPECT_EQ(f.Rijen(), 0);
        o.ui.messages.clear();
        EXPECT_FALSE(f.MaakTekstbestand()); // the empty list says so
        EXPECT_EQ(o.ui.messages.size(), 1u);
        {
            TRelatieForm t(p, o.d, Smnu::Crediteuren, 0, &f);
            EXPECT_EQ(LeesObjectTekst(p, tekst::CrediteurToevoegen::plaats, &t), 0);
            EXPECT_TRUE(club::test::KnopBeeldFouten(t).empty()) << "the add button stores on the diskette";
            // Without a name nothing is added; the postcode is typed in capitals.
            EXPECT_FALSE(t.VoegToe());
            QTest::keyClicks(t.naamVak, QStringLiteral("Drukkerij Jansen"));
            QTest::keyClicks(t.postcodeVak, QStringLiteral("1234ab"));
            EXPECT_EQ(t.postcodeVak->text(), QStringLiteral("1234AB"));
            QTest::keyClicks(t.contactVoornaamVak, QStringLiteral("Piet"));
            ASSERT_TRUE(t.VoegToe());
            EXPECT_TRUE(t.naamVak->text().isEmpty());
            EXPECT_TRUE(t.contactVoornaamVak->text().isEmpty());
            QTest::keyClicks(t.naamVak, QStringLiteral("Bakker"));
            // Closing with a creditor filled in asks; Yes adds it.
            o.ui.answers = {Answer::Yes};
            t.reject();
            EXPECT_EQ(t.result(), QDialog::Accepted);
        }
        f.VulLijst();
        ASSERT_EQ(f.Rijen(), 2);
        EXPECT_EQ(f.lijstweergave->topLevelItem(1)->text(0), QStringLiteral("Drukkerij Jansen"));
        EXPECT_EQ(f.lijstweergave->topLevelItem(1)->text(2), QStringLiteral("Piet"));
        const int relatie = f.lijstweergave->topLevelItem(1)->data(0, Qt::UserRole).toInt();
        {
            TRelatieForm w(p, o.d, Smnu::Crediteuren, relatie, &f);
            EXPECT_EQ(LeesObjectTekst(p, tekst::CrediteurWijzigen::plaats, &w), 0);
            EXPECT_EQ(w.postcodeVak->text(), QStringLiteral("1234AB"));
            QTest::keyClicks(w.adresVak, QStringLiteral("Markt 1"));
            // Cancel over a typed change asks before it goes; Cancel on the question stays.
            w.show();
            o.ui.questions.clear();
            o.ui.answers = {Answer::Cancel};
            w.voegToeOfAnnuleerKnop->click();
            EXPECT_TRUE(w.isVisible());
            ASSERT_EQ(o.ui.questions.size(), 1u);
            EXPECT_EQ(o.ui.questions[0], p.Bericht(tekst::CrediteurWijzigen::Opslaan));
            o.ui.questions.clear();
            w.sluitOfOpslaanKnop->click();
            EXPECT_EQ(w.result(), QDialog::Accepted);
        }
        EXPECT_EQ(financien::LeesRelatiegegevens(p.db, relatie)->Adres, QStringLiteral("Markt 1"));
        // A creditor that the payment agenda still plans with stays, and the message names the plan.
        financien::AgendaRij plan;
        plan.Jaar = p.sel.HuidigJaar;
        plan.Volgnummer = 1;
        plan.Invoerdatum = p.Vandaag;
        plan.Relatienummer = relatie;
        plan.TotaalBedrag = db::Currency::fromUnits(1250000);
        plan.Omschrijving = QStringLiteral("Drukwerk");
        financien::VoegBetalingToe(test::Pen(p.db), plan);
        o.ui.messages.clear();
        KiesRij(f.lijstweergave, 1);
        f.Verwijderen();
        EXPECT_EQ(f.Rijen(), 2);
        ASSERT_EQ(o.ui.messages.size(), 1u);
        const QString planTekst = FormatDate(p.Vandaag, p.Formaatinstellingen) + QStringLiteral(" Drukwerk ")
                                + (taal == TaalNederlands ? QStringLiteral("125,00") : QStringLiteral("125.00"));
        EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::Crediteurenlijst::Gepland).arg(planTekst));
        EXPECT_TRUE(o.ui.messages[0].second.contains(planTekst));
        EXPECT_TRUE(o.ui.messages[0].second.startsWith(taal == TaalNederlands ? QStringLiteral("Deze crediteur") : QStringLiteral("The payment")));
        p.db.exec(QStringLiteral("DELETE FROM Betalingsagenda"));
        // So does a creditor that a relation of a later season follows, and the message names that relation and its
        // season.
        constexpr int Volger = 900;
        financien::VoegRelatieToe(test::Pen(p.db), {.Relatienummer = Volger, .SoortRelatie = int(financien::SoortRelatie::Crediteur), .Jaar = p.sel.HuidigJaar + 1});
        financien::ZetVorigeRelatie(test::Pen(p.db), Volger, relatie);
        o.ui.messages.clear();
        KiesRij(f.lijstweergave, 1);
        f.Verwijderen();
        EXPECT_EQ(f.Rijen(), 2);
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::Crediteurenlijst::Gevolgd).arg(Volger).arg(p.sel.HuidigJaar + 1));
        financien::VerwijderRelatie(test::Pen(p.db), Volger);
        // Deleting both after one question.
        f.lijstweergave->selectAll();
        o.ui.answers = {Answer::Ok};
        f.Verwijderen();
        EXPECT_EQ(f.Rijen(), 0);
    }
}

// Closing the add or change dialog of a relation asks whenever anything was typed or chosen, whichever
// box it was; untouched it asks nothing; No drops what was typed, Yes stores it.
TEST(DebiteurenUi, ElkVakTeltBijSluiten)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    ClubBouwer(p.db, p.sel.HuidigJaar)
        .relatie({.Relatienummer = 3, .SoortRelatie = int(financien::SoortRelatie::Crediteur), .Jaar = p.sel.HuidigJaar,
                  .Naam = QStringLiteral("Drukkerij")});
    for (const int relatie : {0, 3}) {
        SCOPED_TRACE(relatie);
        const QStringList vakken =
            ElkVakVraagtBijSluiten(o.ui, [&] { return std::make_unique<TRelatieForm>(p, o.d, Smnu::Crediteuren, relatie); });
        EXPECT_EQ(vakken.size(), 15 + 2); // the fifteen boxes, the account and the sex
    }
    EXPECT_EQ(financien::LeesRelatiegegevens(p.db, 3)->Naam, QStringLiteral("Drukkerij"));
    // The address typed ("1", VeranderVak) is stored on Yes only: on the relation changed, or as a new one.
    SluitenNaTypen(o.ui, [&] { return std::make_unique<TRelatieForm>(p, o.d, Smnu::Crediteuren, 3); }, QStringLiteral("Edit3"),
                   [&] { return financien::LeesRelatiegegevens(p.db, 3)->Adres == QStringLiteral("1"); });
    const int relaties = p.db.count(QStringLiteral("Relaties"));
    SluitenNaTypen(o.ui, [&] { return std::make_unique<TRelatieForm>(p, o.d, Smnu::Crediteuren, 0); }, QStringLiteral("Edit1"),
                   [&] { return p.db.count(QStringLiteral("Relaties")) > relaties; });
}

// The add and change dialogs of a debtor and a creditor open in their first box, the (company) name, not
// in the fourth (the first name), and return there for the next relation; Tab goes down the boxes as
// they stand, the left column first, then the contact person's.
TEST(DebiteurenUi, RelatieBegintInHetEersteVak)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    ClubBouwer(p.db, p.sel.HuidigJaar)
        .relatie({.Relatienummer = 3, .SoortRelatie = int(financien::SoortRelatie::Crediteur), .Jaar = p.sel.HuidigJaar,
                  .Naam = QStringLiteral("Drukkerij")})
        .relatie({.Relatienummer = 4, .SoortRelatie = int(financien::SoortRelatie::Debiteur),
                  .SoortDebiteur = int(financien::SoortDebiteur::Overig), .Jaar = p.sel.HuidigJaar, .Naam = QStringLiteral("Gemeente")});
    const std::pair<Smnu, int> dialogen[] = {{Smnu::Debiteuren, 0}, {Smnu::Crediteuren, 0}, {Smnu::Debiteuren, 4}, {Smnu::Crediteuren, 3}};
    for (const auto& [smnu, relatie] : dialogen) {
        TRelatieForm d(p, o.d, smnu, relatie);
        SCOPED_TRACE(d.objectName().toStdString());
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(QApplication::focusWidget(), d.naamVak);
        // Tab down the boxes in the order they stand.
        QStringList volgorde;
        for (QWidget* w = d.naamVak; volgorde.size() < 17; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                volgorde << w->objectName();
        EXPECT_EQ(volgorde.join(QLatin1Char(' ')),
                  QStringLiteral("Edit1 Edit9 Edit11 Edit2 MyComboBox2 Edit3 Edit4 Edit5 Edit6 Edit10 Edit7 Edit8 MyComboBox1 "
                                 "Edit15 Edit14 Edit13 Edit12"));
        if (relatie == 0) {
            QTest::keyClicks(d.naamVak, QStringLiteral("Drukkerij Jansen"));
            d.voornaamVak->setFocus();
            ASSERT_TRUE(d.VoegToe());
            EXPECT_EQ(QApplication::focusWidget(), d.naamVak) << "ready for the next";
        }
        d.done(QDialog::Rejected);
    }
}

TEST(DebiteurenUi, DebiteurenFormulierenEnBoekingen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        ClubBouwer c(p.db, p.sel.HuidigJaar);
        c.relatie({.Relatienummer = 1, .SoortRelatie = int(financien::SoortRelatie::Debiteur),
                   .SoortDebiteur = int(financien::SoortDebiteur::Overig), .Naam = QStringLiteral("Gemeente")});
        c.relatie({.Relatienummer = 2, .SoortRelatie = int(financien::SoortRelatie::Debiteur),
                   .SoortDebiteur = int(financien::SoortDebiteur::Overig), .Naam = QStringLiteral("Provincie")});
        c.persoon({.nummer = 5, .voornaam = QStringLiteral("Anna"), .naam = QStringLiteral("Bos")});
        c.lid({.lidnr = 5, .soortLid = 1});
        c.relatie({.Relatienummer = 3, .SoortRelatie = int(financien::SoortRelatie::Debiteur),
                   .SoortDebiteur = int(financien::SoortDebiteur::Lid), .Lidnummer = 5});
        const int verkoop = Factuur(p, 1, 1250, 1);
        Factuur(p, 2, 4000, 2);
        Factuur(p, 2, 6000, 3);

        TDebiteurenlijstForm f(p, o.d);
        EXPECT_EQ(LeesObjectTekst(p, tekst::Debiteurenlijst::plaats, &f), 0);
        EXPECT_EQ(f.Rijen(), 3);
        EXPECT_EQ(f.aantalLabel->text(), QStringLiteral("3"));
        f.soortKeuze->setCurrentIndex(int(DebiteurSoort::Jeugd));
        EXPECT_EQ(f.Rijen(), 1);
        EXPECT_EQ(f.lijstweergave->topLevelItem(0)->text(0), QStringLiteral("Bos"));
        EXPECT_FALSE(f.Overzicht->isHidden());
        f.soortKeuze->setCurrentIndex(int(DebiteurSoort::Alle));

        // The acceptgiro forms of every debtor: the member has no document, the second other debtor two
        // (the choice is not in this build, so he is passed); one form.
        std::vector<int> paginas;
        QStringList teksten;
        listkit::PrintDocument laatste;
        f.Toon = [&](const listkit::PrintDocument& d) {
            paginas.push_back(d.pageCount());
            for (const listkit::PrintElement& e : d.pages.at(0).elements)
                teksten << e.text;
            laatste = d;
        };
        f.lijstweergave->selectAll();
        EXPECT_TRUE(f.Print(Formulier::Acceptgiro));
        EXPECT_EQ(paginas, std::vector<int>{1});
        EXPECT_TRUE(teksten.contains(QStringLiteral("12")));
        EXPECT_TRUE(teksten.contains(QStringLiteral("Factuur 1")));

        // The preview's PDF of the forms in a folder that cannot be written (a file stands where the
        // folder should): told with the file and what stood in its way, nothing written, no word of
        // success. In a folder that can: written and told.
        const QString gewoon = o.dir.filePath(QStringLiteral("gewoon"));
        {
            QFile blokkade(gewoon);
            ASSERT_TRUE(blokkade.open(QIODevice::WriteOnly));
        }
        QString voorstel;
        f.KiesBestand = [&](const QString& start, const QString&) {
            voorstel = start;
            return gewoon + QStringLiteral("/factuur.pdf");
        };
        o.ui.messages.clear();
        EXPECT_FALSE(f.SlaOpAlsPDF(laatste));
        EXPECT_TRUE(voorstel.endsWith(QStringLiteral(".pdf")));
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].first, MessageKind::Error);
        EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::Woorden::NietGeschreven).arg(gewoon + QStringLiteral("/factuur.pdf"))
                                               + QLatin1Char('\n') + p.Bericht(tekst::Woorden::GeenMap).arg(gewoon));
        f.KiesBestand = [&](const QString&, const QString&) { return o.dir.filePath(QStringLiteral("factuur.pdf")); };
        o.ui.messages.clear();
        EXPECT_TRUE(f.SlaOpAlsPDF(laatste));
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].first, MessageKind::Information);
        QFile pdf(o.dir.filePath(QStringLiteral("factuur.pdf")));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
        QFile::remove(gewoon);
        // Only the member chosen: nothing to print, told.
        KiesRij(f.lijstweergave, 0);
        o.ui.messages.clear();
        EXPECT_FALSE(f.Print(Formulier::Factuur));
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::Debiteurenlijst::GeenBoekstuk));

        // The choice of a document gives its day book and number; the first is chosen to start with.
        {
            TBoekingSelecterenForm k(p, o.d, 2, &f);
            EXPECT_TRUE(k.windowTitle().endsWith(QStringLiteral(" Provincie")));
            EXPECT_EQ(LeesObjectTekst(p, tekst::BoekingSelecteren::plaats, &k), 0);
            ASSERT_EQ(k.boekstukken->topLevelItemCount(), 2);
            KiesRij(k.boekstukken, 1);
            k.kiesKnop->click();
            const financien::GekozenBoekstuk keuze = financien::GekozenBoekstuk(k.result());
            EXPECT_EQ(financien::DagboekVan(keuze), verkoop);
            EXPECT_EQ(financien::BoekstukVan(keuze), 3);
        }
        {
            TBoekingSelecterenForm k(p, o.d, 3, &f);
            EXPECT_EQ(k.boekstukken->topLevelItemCount(), 0);
            EXPECT_FALSE(k.kiesKnop->isEnabled());
        }
        // A relation's bookings and what it still owes, in the language's amounts.
        {
            TRelatiegegevensForm r(p, o.d, 2, &f);
            EXPECT_EQ(LeesObjectTekst(p, tekst::Relatiegegevens::plaats, &r), 0);
            EXPECT_EQ(r.boekingen->topLevelItemCount(), 2);
            EXPECT_EQ(r.openstaandLabel->text(), taal == TaalNederlands ? QStringLiteral("100,00") : QStringLiteral("100.00"));
        }
        // A member debtor's change goes to his contribution, not in this build: nothing happens.
        KiesRij(f.lijstweergave, 0);
        f.Wijzigen();
        // An other debtor with bookings cannot go.
        o.ui.messages.clear();
        KiesRij(f.lijstweergave, 1);
        f.Verwijderen();
        EXPECT_EQ(f.Rijen(), 3);
        EXPECT_EQ(o.ui.messages.size(), 1u);
        for (QDialog* d : {static_cast<QDialog*>(new TRelatieForm(p, o.d, Smnu::Debiteuren, 0, &f)),
                           static_cast<QDialog*>(new TRelatieForm(p, o.d, Smnu::Debiteuren, 1, &f))}) {
            const bool wijzigen = d->objectName().startsWith(QStringLiteral("Wijzig"));
            EXPECT_EQ(LeesObjectTekst(p, wijzigen ? tekst::DebiteurWijzigen::plaats : tekst::DebiteurToevoegen::plaats, d), 0);
            // The account of a debtor with bookings stays.
            if (wijzigen)
                EXPECT_FALSE(static_cast<TRelatieForm*>(d)->rekeningKeuze->isEnabled());
            delete d;
        }
    }
}

} // namespace
} // namespace club::test
