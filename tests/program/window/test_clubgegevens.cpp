// The club data dialog: what the user changed is stored; the federation number takes only digits
// as they are typed, and a number beyond its range is refused with the dialog open and the record
// untouched; every way of closing asks before changes are lost.
#include "vensterhulp.h"

#include "app/state/programma.h"
#include "program/window/clubgegevensform.h"
#include "tekst/appdialogs.h"
#include "program/window/hoofdform.h"
#include "testsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

class Clubgegevens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The database of a new installation, with the club's data as a user left them.
        StartVenster(TProgramma::Schaken)->close();
        p = std::make_unique<Programma>(TProgramma::Schaken, ui);
        p->db.open(installatie.databaseBestand(TProgramma::Schaken), false);
        p->sel.HuidigeTaal = 1;
        p->Clubgegevens.Read(p->db);
        p->Clubgegevens.Clubnaam = QStringLiteral("Schaakclub De Toren");
        p->Clubgegevens.ClubnaamKort = QStringLiteral("De Toren");
        p->Clubgegevens.Bondsnummer = 1234;
        p->Clubgegevens.Telefoon = QStringLiteral("0201234567");
        p->Clubgegevens.Write(p->db);
    }

    TClubgeg Opgeslagen()
    {
        TClubgeg c;
        c.Read(p->db);
        return c;
    }

    // Types over the whole edit as a user does, key by key, so that it counts as modified and
    // the edit's validator sees every key.
    static void Typ(QLineEdit* e, const QString& tekst)
    {
        e->setFocus();
        e->selectAll();
        QKeyEvent weg(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(e, &weg);
        for (QChar c : tekst) {
            QKeyEvent toets(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &toets);
        }
    }

    Installatie installatie;
    ScriptedUi ui;
    OpnameVenster diensten;
    std::unique_ptr<Programma> p;
};

} // namespace

TEST_F(Clubgegevens, ToontTekstenEnGegevens)
{
    TClubgegevensForm dlg(*p, diensten);
    EXPECT_EQ(dlg.windowTitle(), Verwacht({1, 2, 1, 0, 7, 0}, 1).tekst);
    EXPECT_EQ(dlg.Label[8]->text(), QStringLiteral("Bondsnummer:"));
    EXPECT_EQ(dlg.opslaanKnop->toolTip(), QStringLiteral("Sla op en sluit af"));
    EXPECT_EQ(dlg.Edit[1]->text(), QStringLiteral("Schaakclub De Toren"));
    EXPECT_EQ(dlg.Edit[8]->text(), QStringLiteral("1234"));
    EXPECT_EQ(dlg.Edit[6]->text(), QStringLiteral("0201234567"));
    EXPECT_TRUE(ui.messages.empty()) << "every text of the dialog found its control";
}

// Saving takes over what was typed and writes it; a new name also refreshes the caption.
TEST_F(Clubgegevens, SlaatOpWatGewijzigdIs)
{
    TClubgegevensForm dlg(*p, diensten);
    dlg.show();
    Typ(dlg.Edit[1], QStringLiteral("Schaakvereniging Het Paard"));
    Typ(dlg.Edit[8], QStringLiteral("4711"));
    Typ(dlg.Edit[5], QStringLiteral("Utrecht"));
    dlg.opslaanKnop->click();

    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const TClubgeg c = Opgeslagen();
    EXPECT_EQ(c.Clubnaam, QStringLiteral("Schaakvereniging Het Paard"));
    EXPECT_EQ(c.Bondsnummer, 4711);
    EXPECT_EQ(c.Plaats, QStringLiteral("Utrecht"));
    EXPECT_EQ(c.Telefoon, QStringLiteral("0201234567"));
    EXPECT_EQ(diensten.log.count(QStringLiteral("Titel")), 1);
}

// Only the telephone changed: stored, and the caption (which shows the club name) is left alone.
TEST_F(Clubgegevens, AlleenTelefoonLaatDeTitelStaan)
{
    TClubgegevensForm dlg(*p, diensten);
    dlg.show();
    Typ(dlg.Edit[6], QStringLiteral("0307654321"));
    dlg.opslaanKnop->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Opgeslagen().Telefoon, QStringLiteral("0307654321"));
    EXPECT_EQ(diensten.log.count(QStringLiteral("Titel")), 0);
}

// The federation number takes digits only, as they are typed; more of them than its range has stand
// as typed and are told at once, never cut to a number of the range; a character it refuses is told at
// once and the keys typed after it land ("12ab3" is 123); a number beyond the range is refused by the save: the warning is shown, the stored number
// comes back in its edit, the dialog stays open and nothing is stored, not even the name typed
// beside it. Corrected, the next save stores both.
TEST_F(Clubgegevens, BondsnummerNeemtAlleenWatHetKanBewaren)
{
    struct Geval {
        QString getypt;
        QString staat;
        bool geweigerd;
        bool getyptGeweigerd; // a character refused as it was typed, told at once under the box
    };
    const Geval gevallen[] = {
        {QStringLiteral("12ab3"), QStringLiteral("123"), false, true}, // the keys after a refused one land
        {QStringLiteral("5-"), QStringLiteral("5"), false, true},
        {QStringLiteral("4 711"), QStringLiteral("4711"), false, true},
        {QStringLiteral("4711"), QStringLiteral("4711"), false, false},
        {QStringLiteral("99999999999"), QStringLiteral("99999999999"), true, true}, // as typed, told, refused whole
        {QStringLiteral("2147483648"), QStringLiteral("2147483648"), true, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.getypt.toStdString());
        ui.messages.clear();
        diensten.log.clear();
        p->Clubgegevens.Bondsnummer = 1234;
        p->Clubgegevens.Clubnaam = QStringLiteral("Schaakclub De Toren");
        p->Clubgegevens.Write(p->db);
        const TClubgeg voor = Opgeslagen();
        TClubgegevensForm dlg(*p, diensten);
        dlg.show();
        Typ(dlg.Edit[1], QStringLiteral("Andere naam"));
        Typ(dlg.Edit[8], g.getypt);
        EXPECT_EQ(dlg.Edit[8]->text(), g.staat);
        EXPECT_TRUE(ui.messages.empty()) << "no message box while typing";
        auto* noot = dlg.findChild<QLabel*>(QStringLiteral("Weigering"));
        ASSERT_EQ(noot != nullptr, g.getyptGeweigerd);
        if (noot) {
            EXPECT_EQ(noot->text(), p->Bericht(tekst::Clubgegevens::BondsnummerOngeldig));
            EXPECT_TRUE(noot->isVisible());
        }
        ui.messages.clear();
        dlg.opslaanKnop->click();
        if (!g.geweigerd) {
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(Opgeslagen().Bondsnummer, g.staat.toInt());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].first, MessageKind::Warning);
        EXPECT_EQ(ui.messages[0].second, p->Bericht(tekst::Clubgegevens::BondsnummerOngeldig));
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), 0);
        EXPECT_EQ(dlg.Edit[8]->text(), QStringLiteral("1234"));
        EXPECT_EQ(dlg.focusWidget(), dlg.Edit[8]);
        EXPECT_EQ(Opgeslagen(), voor);
        EXPECT_EQ(p->Clubgegevens, voor);
        EXPECT_EQ(diensten.log.count(QStringLiteral("Titel")), 0);

        Typ(dlg.Edit[8], QStringLiteral("99"));
        dlg.opslaanKnop->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(Opgeslagen().Bondsnummer, 99);
        EXPECT_EQ(Opgeslagen().Clubnaam, QStringLiteral("Andere naam"));
    }
    // A text longer than its field cannot be typed either, and the user is told under the box.
    ui.messages.clear();
    TClubgegevensForm dlg(*p, diensten);
    Typ(dlg.Edit[4], QStringLiteral("1234 AB CD"));
    EXPECT_EQ(dlg.Edit[4]->text(), QStringLiteral("1234 AB"));
    EXPECT_TRUE(ui.messages.empty());
    auto* noot = dlg.findChild<QLabel*>(QStringLiteral("Weigering"));
    ASSERT_NE(noot, nullptr);
    EXPECT_EQ(noot->text(), p->Bericht(tekst::Clubgegevens::TekstTeLang).arg(QStringLiteral("1234 ABD")));
}

// What a new user met: the dialog opened with the focus on its save button, so "Ab cd" typed at once
// stored empty club data at the blank and closed the dialog; and every refused key of "12ab34" in the
// federation number opened a message box that took the keys typed after it. Now the dialog opens in
// its first box, and the refusals are told under the box while the typing goes on.
TEST_F(Clubgegevens, TypenDirectNaHetOpenenGaatInDeVakken)
{
    const TClubgeg voor = Opgeslagen();
    TClubgegevensForm dlg(*p, diensten);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    ASSERT_EQ(QApplication::focusWidget(), dlg.Edit[1]);
    dlg.Edit[1]->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ab cd"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Edit[1]->text(), QStringLiteral("Ab cd"));
    EXPECT_EQ(Opgeslagen(), voor);

    dlg.Edit[8]->setFocus();
    dlg.Edit[8]->selectAll();
    QTest::keyClicks(dlg.Edit[8], QStringLiteral("12ab34"));
    EXPECT_EQ(dlg.Edit[8]->text(), QStringLiteral("1234"));
    EXPECT_EQ(QApplication::focusWidget(), dlg.Edit[8]);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no message box over the dialog";
    EXPECT_TRUE(ui.messages.empty());
    QTest::keyClick(dlg.Edit[8], Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Zaal"));
    EXPECT_EQ(dlg.Edit[2]->text().right(4), QStringLiteral("Zaal")) << "the next field takes the next keys";
    EXPECT_FALSE(dlg.findChild<QLabel*>(QStringLiteral("Weigering"))->isVisible()) << "gone once the box is left";
    ui.answers = {Answer::No};
    dlg.reject();
}

// Help shows its topic. Cancel, Escape and the close box ask before changes are lost: Cancel keeps
// the dialog open with what was typed, No closes it and stores nothing, Yes saves and closes;
// without a change they close at once.
TEST_F(Clubgegevens, SluitenVraagtVoordatWijzigingenVerlorenGaan)
{
    using Sluit = std::function<void(TClubgegevensForm&)>;
    struct Manier {
        const char* naam;
        Sluit sluit;
        Answer antwoord;
    };
    const Manier manieren[] = {
        {"cancel", [](TClubgegevensForm& d) { d.annuleerKnop->click(); }, Answer::No},
        {"escape",
         [](TClubgegevensForm& d) {
             QKeyEvent toets(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&d, &toets);
         },
         Answer::Yes},
        {"close box", [](TClubgegevensForm& d) { d.close(); }, Answer::No},
    };
    for (const Manier& m : manieren) {
        SCOPED_TRACE(m.naam);
        ui.questions.clear();
        const TClubgeg voor = Opgeslagen();
        {
            TClubgegevensForm dlg(*p, diensten);
            dlg.show();
            m.sluit(dlg);
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_TRUE(ui.questions.empty());
        }
        const QString plaats = QStringLiteral("Plaats %1").arg(QString::fromLatin1(m.naam));
        TClubgegevensForm dlg(*p, diensten);
        dlg.show();
        Typ(dlg.Edit[5], plaats);
        ui.answers = {Answer::Cancel};
        m.sluit(dlg);
        EXPECT_EQ(ui.questions, std::vector<QString>{p->Bericht(tekst::Clubgegevens::VraagOpslaan)});
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.Edit[5]->text(), plaats);
        ui.answers = {m.antwoord};
        m.sluit(dlg);
        EXPECT_FALSE(dlg.isVisible());
        if (m.antwoord == Answer::Yes) {
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
            EXPECT_EQ(Opgeslagen().Plaats, plaats);
        } else {
            EXPECT_EQ(dlg.result(), QDialog::Rejected);
            EXPECT_EQ(Opgeslagen(), voor);
        }
    }
    TClubgegevensForm dlg(*p, diensten);
    dlg.helpKnop->click();
    EXPECT_EQ(diensten.log.value(0), QStringLiteral("ToonHelp BestClubgegevens.htm"));
    EXPECT_FALSE(p->Bericht(tekst::Clubgegevens::VraagOpslaan).isEmpty());
}

// The close is made from the dialog's session: Yes on a store the database refuses keeps the dialog
// open with what was typed (the user told why) and the record as it was; No then drops the typing and
// closes with nothing stored.
TEST_F(Clubgegevens, EenMislukteOpslagBijSluitenHoudtDeDialoogOpen)
{
    const TClubgeg voor = Opgeslagen();
    p->db.exec(QStringLiteral("CREATE TRIGGER weiger BEFORE UPDATE ON Clubgeg BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    TClubgegevensForm dlg(*p, diensten);
    dlg.show();
    Typ(dlg.Edit[5], QStringLiteral("Elders"));
    ui.answers = {Answer::Yes};
    dlg.reject();
    EXPECT_EQ(ui.questions, std::vector<QString>{p->Bericht(tekst::Clubgegevens::VraagOpslaan)});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].second.startsWith(p->Bericht(tekst::Clubgegevens::OpslaanMislukt).section(QLatin1Char('%'), 0, 0)))
        << ui.messages[0].second.toStdString();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Edit[5]->text(), QStringLiteral("Elders"));
    EXPECT_EQ(Opgeslagen(), voor);
    EXPECT_EQ(p->Clubgegevens, voor) << "the record in memory as well";

    ui.answers = {Answer::No};
    dlg.reject();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(Opgeslagen(), voor);
    EXPECT_EQ(p->Clubgegevens, voor);
}
