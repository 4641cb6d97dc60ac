// The register's dialogs offscreen: their texts in both languages, adding a person and making him
// a member, editing members and persons while stepping, and the membership periods with cancel.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "elkvak.h"

#include "app/ui/kit/dialoogregister.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "members/lidmaatschap.h"
#include "members/ui/lidbewerkenform.h"
#include "members/ui/lidmaatschapform.h"
#include "members/poorten.h"
#include "members/ui/dialogen.h"
#include "members/ui/lidtoevoegenform.h"
#include "members/ui/spelerbewerkenform.h"
#include "members/ui/spelervelden.h"
#include "tekst/members.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace club::test {

namespace {

void Persoon(Programma& p, int nr, const QString& voornaam, const QString& naam)
{
    ClubBouwer(p.db, p.sel.HuidigJaar).persoon({.nummer = nr, .voornaam = voornaam, .naam = naam});
}

void Lid(Programma& p, int lid, int persoon)
{
    ClubBouwer(p.db, p.sel.HuidigJaar).lid({.lidnr = lid, .spelernummer = persoon});
}

} // namespace

TEST(MembersUi, TextsInBothLanguages)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        Persoon(p, 1, QStringLiteral("Jan"), QStringLiteral("Smit"));
        Lid(p, 1, 1);
        p.db.updateRows(QStringLiteral("Spelers"), {{"Spelernummer", 1}}, {{"Geslacht", 2}, {"Titel", 2}});
        auto titel = [&](int m, int s, int pr) { return p.teksten.Lees(taal, 2, m, s, pr, 7, 0).Tekst; };
        TSpelerToevoegenForm toevoegen(p, o.d);
        EXPECT_EQ(toevoegen.windowTitle(), titel(2, 1, 1));
        EXPECT_EQ(LeesObjectTekst(p, tekst::SpelerToevoegen::plaats, &toevoegen), 0);
        TWijzigSpelerForm wijzig(p, o.d, 1);
        EXPECT_EQ(wijzig.windowTitle(), titel(2, 1, 2));
        // The person's stored choices, whatever words the lists show.
        EXPECT_EQ(qobject_cast<QComboBox*>(wijzig.Velden().Besturing<&Speler::Geslacht>())->currentIndex(), 2);
        EXPECT_EQ(qobject_cast<QComboBox*>(wijzig.Velden().Besturing<&Speler::Titel>())->currentIndex(), 2);
        EXPECT_EQ(LeesObjectTekst(p, tekst::WijzigSpeler::plaats, &wijzig), 0);
        // The sex and title lists in the program's language.
        for (const Veldbesturing<Speler>* velden : {&toevoegen.Velden(), &wijzig.Velden()}) {
            auto* geslacht = qobject_cast<QComboBox*>(velden->Besturing<&Speler::Geslacht>());
            auto* titels = qobject_cast<QComboBox*>(velden->Besturing<&Speler::Titel>());
            ASSERT_EQ(geslacht->count(), 3);
            ASSERT_EQ(titels->count(), 5);
            EXPECT_EQ(geslacht->itemText(2), taal == TaalEngels ? QStringLiteral("f") : QStringLiteral("v"));
            EXPECT_EQ(titels->itemText(1), taal == TaalEngels ? QStringLiteral("GM     Grandmaster") : QStringLiteral("GM     Grootmeester"));
        }
        TSpelergegevensForm bekijk(p, o.d, 1);
        EXPECT_EQ(bekijk.windowTitle(), titel(2, 1, 3) + QStringLiteral(" Jan Smit"));
        EXPECT_EQ(LeesObjectTekst(p, tekst::Spelergegevens::plaats, &bekijk), 0);
        TLedenToevoegenForm leden(p, o.d);
        EXPECT_TRUE(leden.windowTitle().startsWith(titel(5, 1, 1) + QStringLiteral("  ")));
        EXPECT_EQ(LeesObjectTekst(p, tekst::LedenToevoegen::plaats, &leden), 0);
        TWijzigLidForm lid(p, o.d, {1}, 0);
        EXPECT_EQ(lid.windowTitle(), titel(5, 1, 2));
        EXPECT_EQ(lid.datumLabel->text(), p.Bericht(tekst::WijzigLid::Begindatum));
        EXPECT_EQ(LeesObjectTekst(p, tekst::WijzigLid::plaats, &lid), 0);
        TLidmaatschapForm perioden(p, o.d);
        EXPECT_EQ(perioden.windowTitle(), titel(1, 1, 0));
        EXPECT_EQ(LeesObjectTekst(p, tekst::Lidmaatschap::plaats, &perioden), 0);
        EXPECT_EQ(perioden.soortKeuze->itemText(3), taal == TaalEngels ? QStringLiteral("All players") : QStringLiteral("Alle spelers"));
        // The kinds of members in the program's language, in both member dialogs.
        const bool en = taal == TaalEngels;
        for (TMyComboBox* soort : {leden.soortKeuze, lid.soortKeuze}) {
            ASSERT_EQ(soort->count(), 5);
            EXPECT_EQ(soort->itemText(0), en ? QStringLiteral("Senior member") : QStringLiteral("Seniorlid"));
            EXPECT_EQ(soort->itemText(4), en ? QStringLiteral("Other") : QStringLiteral("Overige"));
        }
        for (TMyComboBox* soort : {leden.soort2Keuze, lid.soort2Keuze}) {
            ASSERT_EQ(soort->count(), 3);
            EXPECT_EQ(soort->itemText(0), en ? QStringLiteral("Main member") : QStringLiteral("Hoofdlid"));
            EXPECT_EQ(soort->itemText(2), en ? QStringLiteral("Family member") : QStringLiteral("Gezinslid"));
        }
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

// A name that looks like markup shows as it stands in the heading of "Leden toevoegen".
// The add dialog shown on a small screen (the offscreen one is 800 pixels wide, and a window opens at
// two thirds of it at most): every box and button as wide as its text in either language, the window
// as wide as its controls need.
TEST(MembersUi, TheAddDialogGivesItsTextsRoomInBothLanguages)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        SCOPED_TRACE(taal);
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        o.voegCompetitieToe(QStringLiteral("Teamcompetitie"), true);
        Persoon(p, 1, QStringLiteral("Jan"), QStringLiteral("Smit"));
        TLedenToevoegenForm f(p, o.d);
        f.show();
        QApplication::processEvents();
        EXPECT_GE(f.width(), f.layout()->minimumSize().width());
        for (QComboBox* c : {static_cast<QComboBox*>(f.soortKeuze), static_cast<QComboBox*>(f.soort2Keuze),
                             static_cast<QComboBox*>(f.leeftijdKeuze)}) {
            int breedste = 0;
            for (int i = 0; i < c->count(); ++i)
                breedste = std::max(breedste, c->fontMetrics().horizontalAdvance(c->itemText(i)));
            EXPECT_GT(c->width(), breedste) << c->objectName().toStdString();
        }
        for (QPushButton* k : {f.helpKnop, f.nieuwePersoonKnop, f.voegToeKnop, f.sluitKnop})
            EXPECT_GE(k->width(), k->sizeHint().width()) << k->text().toStdString();
        EXPECT_GT(f.beginVak->width(), f.beginVak->fontMetrics().horizontalAdvance(f.beginVak->text()));
        f.close();
    }
}

TEST(MembersUi, ANameShowsAsItStandsInTheHeading)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    Persoon(p, 1, QStringLiteral("Jan"), QStringLiteral("Bos & <b>Zonen</b>"));
    TLedenToevoegenForm f(p, o.d);
    f.show();
    EXPECT_EQ(f.naamLabel->text(), QStringLiteral("Jan Bos & <b>Zonen</b>"));
    EXPECT_EQ(f.naamLabel->textFormat(), Qt::PlainText);
}

TEST(MembersUi, AddingAPersonAndMakingHimAMember)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    p.Competitiegegevens.Gegevens[1].AantalBordenPerpartij = 4; // played by teams
    {
        TSpelerToevoegenForm f(p, o.d);
        f.show();
        auto* titel = qobject_cast<QComboBox*>(f.Velden().Besturing<&Speler::Titel>());
        f.Velden().Vak<&Speler::Voornaam>()->setText(QStringLiteral("Anna"));
        f.Velden().Vak<&Speler::Naam>()->setText(QStringLiteral("Bakker"));
        f.Velden().Vak<&Speler::Geboortedatum>()->setText(QStringLiteral("3-4-2001"));
        titel->setCurrentIndex(2);
        f.voegToeKnop->click();
        EXPECT_TRUE(f.Velden().Vak<&Speler::Voornaam>()->text().isEmpty());
        EXPECT_EQ(titel->currentIndex(), 2); // the title stays
        // "Sluit af" over a typed player who is not stored yet asks: Cancel stays with what was typed,
        // No closes without him (as having added Anna).
        QTest::keyClicks(f.Velden().Vak<&Speler::Voornaam>(), QStringLiteral("Bram"));
        o.ui.answers = {Answer::Cancel};
        f.sluitKnop->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Velden().Vak<&Speler::Voornaam>()->text(), QStringLiteral("Bram"));
        o.ui.answers = {Answer::No};
        f.sluitKnop->click();
        EXPECT_EQ(f.result(), 6);
        const QString vraag = p.Bericht(tekst::SpelerToevoegen::VraagToevoegen);
        EXPECT_EQ(o.ui.questions, (std::vector<QString>{vraag, vraag}));
        o.ui.questions.clear();
    }
    EXPECT_EQ(p.db.count(QStringLiteral("Spelers")), 1) << "Bram was not stored";
    const db::Row persoon = *p.db.findRow(QStringLiteral("Spelers"), {});
    EXPECT_EQ(persoon.getInt(u"Spelernummer"), 1);
    EXPECT_EQ(persoon.getDate(u"Geboortedatum"), QDate(2001, 4, 3));

    TLedenToevoegenForm f(p, o.d);
    f.show();
    ASSERT_EQ(f.personenLijst->topLevelItemCount(), 1);
    EXPECT_EQ(f.naamLabel->text(), QStringLiteral("Anna Bakker"));
    EXPECT_EQ(f.competitieLijst->count(), 1);
    EXPECT_TRUE(f.competitieLijst->Checked(0));
    f.beginVak->setText(QStringLiteral("1-9-") + QString::number(p.sel.HuidigJaar));
    f.voegToeKnop->click();
    EXPECT_EQ(f.result(), 1); // the competition changed
    const db::Row lid = *p.db.findRow(QStringLiteral("Leden"), {});
    EXPECT_EQ(lid.getInt(u"Spelernummer"), 1);
    EXPECT_TRUE(lid.getBool(u"SpeeltIntern"));
    EXPECT_TRUE(p.db.exists(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), lid.getInt(u"LidNummer")}}));
    EXPECT_EQ(LeesPerioden(p.db, 1).size(), 1u);
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(MembersUi, EditingMembersWhileSteppingAndCancelling)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    for (int n : {1, 2}) {
        Persoon(p, n, QStringLiteral("Speler"), QString::number(n));
        Lid(p, n, n);
        ClubBouwer(p.db, p.sel.HuidigJaar).lidmaatschap(n, QDate(2020, 1, 1));
    }
    const int vragen = 1;
    {
        // A changed date and kind are dropped by No to the question cancel asks, the period's date included.
        TWijzigLidForm f(p, o.d, {1, 2}, 0);
        f.show();
        EXPECT_FALSE(f.vorigeKnop->isEnabled());
        f.soortKeuze->setCurrentIndex(3);
        f.datumVak->setText(QStringLiteral("2-1-2020"));
        o.ui.answers = {Answer::No};
        f.annuleerKnop->click();
        EXPECT_EQ(o.ui.questions.size(), 1u);
        EXPECT_EQ(f.result(), 2);
    }
    EXPECT_EQ(LeesPerioden(p.db, 1).front().begin, QDate(2020, 1, 1));
    EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT SoortLid FROM Leden WHERE LidNummer = 1")).toInt(), 0);

    TWijzigLidForm f(p, o.d, {1, 2}, 0);
    int gevraagd = 0;
    f.StapVraag = [&] { return ++gevraagd, TWijzigLidForm::Antwoord::JaAlles; };
    f.show();
    f.soortKeuze->setCurrentIndex(2);
    f.datumVak->setText(QStringLiteral("2-1-2020"));
    f.volgendeKnop->click();
    EXPECT_EQ(f.Lid(), 2);
    EXPECT_FALSE(f.volgendeKnop->isEnabled());
    f.soort2Keuze->setCurrentIndex(1);
    f.vorigeKnop->click(); // yes to all: saved without a question
    EXPECT_EQ(gevraagd, vragen);
    f.annuleerKnop->click();
    EXPECT_EQ(f.result(), 7); // other data, saved while stepping
    EXPECT_EQ(LeesPerioden(p.db, 1).front().begin, QDate(2020, 1, 2));
    EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT SoortLid FROM Leden WHERE LidNummer = 1")).toInt(), 2);
    EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT Soort2Lid FROM Leden WHERE LidNummer = 2")).toInt(), 1);
}

// "Wijzig lid" opens in its first box, the kind of member, in both languages (the fault: the table of the
// membership date, made last, put the focus in the date), and the box shows it has the focus before a key
// is pressed.
TEST(MembersUi, TheMemberEditorOpensInItsFirstBox)
{
    for (const int taal : {TaalNederlands, TaalEngels}) {
        SCOPED_TRACE(taal);
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        for (int n : {1, 2}) {
            Persoon(p, n, QStringLiteral("Speler"), QString::number(n));
            Lid(p, n, n);
            ClubBouwer(p.db, p.sel.HuidigJaar).lidmaatschap(n, QDate(2020, 1, 1));
        }
        TWijzigLidForm f(p, o.d, {1, 2}, 0);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, f.soortKeuze) << (focus ? focus->objectName().toStdString() : "no focus");
        ASSERT_TRUE(f.datumVak->isEnabled()) << "the date box could take the focus";
        if (const QString map = qEnvironmentVariable("TM_SCHERMEN"); !map.isEmpty()) // a picture for the eye
            f.grab().save(map + (taal == TaalEngels ? QStringLiteral("/wijziglid-focus_en.png") : QStringLiteral("/wijziglid-focus_nl.png")));
        const QImage metFocus = f.soortKeuze->grab().toImage();
        f.datumVak->setFocus();
        QApplication::processEvents();
        EXPECT_NE(f.soortKeuze->grab().toImage(), metFocus) << "the first box shows no mark of its focus";
        f.annuleerKnop->click();
    }
}

// Every box of the person and member editors counts: typed into or chosen, closing asks, and No closes
// without storing anything.
TEST(MembersUi, EveryBoxOfThePersonAndMemberEditorsAsksBeforeItsChangeGoes)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    Persoon(p, 1, QStringLiteral("Jan"), QStringLiteral("Smit"));
    Lid(p, 1, 1);
    ClubBouwer(p.db, p.sel.HuidigJaar).lidmaatschap(1, QDate(2020, 1, 1));
    const auto spelers = [&] {
        return p.db.scalar(QStringLiteral("SELECT group_concat(Voornaam || Naam || COALESCE(Plaats, '')) FROM Spelers"));
    };
    const QVariant voor = spelers();
    struct Editor {
        const char* naam;
        std::function<std::unique_ptr<QDialog>()> maak;
        QStringList vakken; // among the boxes tried
    };
    const Editor editors[] = {
        {"adding persons", [&] { return std::make_unique<TSpelerToevoegenForm>(p, o.d); },
         {"Edit1", "Edit3", "Edit7", "Edit14", "Edit16", "MyComboBox1", "MyComboBox2"}},
        {"changing a person", [&] { return std::make_unique<TWijzigSpelerForm>(p, o.d, 1); },
         {"Edit1", "Edit3", "Edit7", "Edit14", "Edit16", "MyComboBox1", "MyComboBox2"}},
        {"changing a member", [&] { return std::make_unique<TWijzigLidForm>(p, o.d, std::vector<int>{1}, 0); },
         {"Edit1", "MyComboBox1", "MyComboBox2"}},
    };
    for (const Editor& e : editors) {
        SCOPED_TRACE(e.naam);
        const QStringList geprobeerd = ElkVakVraagtBijSluiten(o.ui, e.maak);
        for (const QString& vak : e.vakken)
            EXPECT_TRUE(geprobeerd.contains(vak)) << vak.toStdString();
    }
    EXPECT_EQ(spelers(), voor);
    EXPECT_EQ(LeesPerioden(p.db, 1).front().begin, QDate(2020, 1, 1));
    EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT SoortLid FROM Leden WHERE LidNummer = 1")).toInt(), 0);
}

// Closing a changed person: Yes stores what was typed and ends as having written; nothing typed,
// closing asks nothing.
TEST(MembersUi, ClosingAChangedPersonStoresOnYes)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    Persoon(p, 1, QStringLiteral("Jan"), QStringLiteral("Smit"));
    {
        TWijzigSpelerForm f(p, o.d, 1);
        f.show();
        f.reject();
        EXPECT_TRUE(o.ui.questions.empty());
        EXPECT_EQ(f.result(), 7);
    }
    TWijzigSpelerForm f(p, o.d, 1);
    f.show();
    QLineEdit* plaats = f.Velden().Vak<&Speler::Plaats>();
    QTest::keyClicks(plaats, QStringLiteral("Ede"));
    o.ui.answers = {Answer::Yes};
    f.reject();
    EXPECT_EQ(o.ui.questions, std::vector<QString>{p.Bericht(tekst::WijzigSpeler::VraagOpslaan)});
    EXPECT_EQ(f.result(), 6);
    EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT Plaats FROM Spelers WHERE Spelernummer = 1")).toString(), QStringLiteral("Ede"));
}

TEST(MembersUi, PersonStepsThroughProvisionalNumbers)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    Persoon(p, -1, QStringLiteral("Een"), QStringLiteral("Voorlopig"));
    Persoon(p, -2, QStringLiteral("Twee"), QStringLiteral("Voorlopig"));
    TWijzigSpelerForm f(p, o.d, std::vector<int>{-2, -1}, 0);
    f.StapVraag = [] { return TWijzigSpelerForm::Antwoord::Nee; };
    f.show();
    EXPECT_EQ(f.Velden().Vak<&Speler::Voornaam>()->text(), QStringLiteral("Twee"));
    f.Velden().Vak<&Speler::Plaats>()->setText(QStringLiteral("Ede"));
    f.volgendeKnop->click(); // No: dropped
    EXPECT_EQ(f.Speler(), -1);
    EXPECT_EQ(f.Velden().Vak<&Speler::Voornaam>()->text(), QStringLiteral("Een"));
    f.Velden().Vak<&Speler::Plaats>()->setText(QStringLiteral("Epe"));
    f.opslaanKnop->click();
    EXPECT_EQ(f.result(), 6);
    EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT Plaats FROM Spelers WHERE Spelernummer = -1")).toString(), QStringLiteral("Epe"));
    EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT Plaats FROM Spelers WHERE Spelernummer = -2")).toString(), QString());
    // One person given by number: no stepping.
    TWijzigSpelerForm een(p, o.d, -2);
    EXPECT_TRUE(een.vorigeKnop->isHidden());
}

namespace {

// Member 1, Jan Smit, with one period: the year 2020.
void LidMetPeriode2020(Programma& p)
{
    Persoon(p, 1, QStringLiteral("Jan"), QStringLiteral("Smit"));
    Lid(p, 1, 1);
    ClubBouwer(p.db, p.sel.HuidigJaar).lidmaatschap(1, QDate(2020, 1, 1), QDate(2020, 12, 31));
}

} // namespace

TEST(MembersUi, MembershipPeriodsAreKeptOnCloseAndUndoneOnCancel)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    LidMetPeriode2020(p);
    {
        TLidmaatschapForm f(p, o.d);
        f.show();
        ASSERT_EQ(f.periodeLijst->topLevelItemCount(), 1);
        f.voegToeKnop->click(); // a period from today
        EXPECT_EQ(f.periodeLijst->topLevelItemCount(), 2);
        o.ui.answers = {Answer::No};
        f.annuleerKnop->click(); // cancel, and No to its question
        EXPECT_EQ(o.ui.questions.size(), 1u);
    }
    EXPECT_EQ(LeesPerioden(p.db, 1).size(), 1u);

    TLidmaatschapForm f(p, o.d);
    f.show();
    // An end before the begin is refused, and the stored end stays.
    f.eindVak->setText(QStringLiteral("31-12-2019"));
    f.eindVak->setModified(true);
    EXPECT_FALSE(f.SlaDatumsOp());
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::Lidmaatschap::EindVoorBegin));
    f.eindVak->setText(QString()); // reopened
    f.eindVak->setModified(true);
    EXPECT_TRUE(f.SlaDatumsOp());
    f.sluitKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(LeesPerioden(p.db, 1), (std::vector<Periode>{{QDate(2020, 1, 1), QDate()}}));
}

// A date of a period that does not read is refused with how a date is typed, in the program's language
// (it said "dd-mm-yyyy" in the Dutch program).
TEST(MembersUi, AnUnreadablePeriodDateNamesItsFormatInTheProgramsLanguage)
{
    for (const int taal : {TaalNederlands, TaalEngels}) {
        SCOPED_TRACE(taal);
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        LidMetPeriode2020(p);
        TLidmaatschapForm f(p, o.d);
        f.show();
        f.eindVak->setText(QStringLiteral("31-13-2020"));
        f.eindVak->setModified(true);
        EXPECT_FALSE(f.SlaDatumsOp());
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].second,
                  p.Bericht(tekst::Lidmaatschap::EindOngeldig) + (taal == TaalNederlands ? QStringLiteral(" (dd-mm-jjjj)") : QStringLiteral(" (dd-mm-yyyy)")));
        o.ui.messages.clear();
        f.eindVak->setText(QStringLiteral("31-12-2020"));
        f.eindVak->setModified(false);
    }
}

TEST(MembersUi, MembershipPeriodsHoldNoLockWhileTheDialogWaits)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    Persoon(p, 1, QStringLiteral("Jan"), QStringLiteral("Smit"));
    Lid(p, 1, 1);
    TLidmaatschapForm f(p, o.d);
    f.show();
    f.voegToeKnop->click(); // a period from today, kept in memory
    ASSERT_EQ(f.periodeLijst->topLevelItemCount(), 1);
    EXPECT_TRUE(f.Sessie().Gewijzigd());
    EXPECT_TRUE(LeesPerioden(p.db, 1).empty());
    // Another program writes while the dialog waits for the user.
    db::Database ander;
    ander.setBusyTimeout(0);
    ander.open(p.db.path(), false);
    EXPECT_NO_THROW(ander.insertRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), 2}, {QStringLiteral("Naam"), QStringLiteral("Bos")}}));
    ander.close();
    f.sluitKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(LeesPerioden(p.db, 1), (std::vector<Periode>{{p.Vandaag, QDate()}}));
    EXPECT_TRUE(o.ui.messages.empty());
}

// A window whose participant editor answers as scripted and records what it was opened on.
class EditorDiensten : public AlgemeenDiensten {
public:
    Programma* p = nullptr;
    std::vector<int> antwoorden;                  // one per opening, in order
    std::vector<std::array<int, 2>> geopend;      // the member and the competition it was given
    bool HeeftDialoog(const QString& klasse) const override { return klasse == QStringLiteral("TWijzigIntSpelerForm"); }
    std::optional<int> ToonDialoog(const QString& klasse, QWidget*, int Tag, StapLijst*, const Selectie* sel) override
    {
        if (!HeeftDialoog(klasse) || geopend.size() >= antwoorden.size())
            return std::nullopt;
        // The editor works in the competition of the selection it is given (none: -1).
        geopend.push_back({Tag, sel ? sel->HuidigeGroep : -1});
        return antwoorden[geopend.size() - 1];
    }
};

TEST(MembersUi, NewEntriesOpenTheParticipantEditorInTheirCompetition)
{
    struct Geval {
        std::vector<int> antwoorden; // of the editor in competitions 1 and 2
        bool speelt1, speelt2, speeltIntern;
    };
    const Geval gevallen[] = {{{2, 7}, false, true, true}, {{2, 2}, false, false, false}, {{8, 6}, true, true, true}};
    for (const Geval& g : gevallen) {
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        o.voegCompetitieToe(QStringLiteral("Teams B"), false);
        for (int c : {1, 2})
            p.Competitiegegevens.Gegevens[c].AantalBordenPerpartij = 4;
        Persoon(p, 1, QStringLiteral("Anna"), QStringLiteral("Bakker"));
        EditorDiensten d;
        d.p = &p;
        d.antwoorden = g.antwoorden;
        TLedenToevoegenForm f(p, d);
        f.show();
        ASSERT_EQ(f.competitieLijst->count(), 2);
        f.competitieLijst->setChecked(1, true);
        f.voegToeKnop->click();
        EXPECT_EQ(f.result(), 1);
        const int lid = p.db.scalar(QStringLiteral("SELECT LidNummer FROM Leden")).toInt();
        EXPECT_EQ(d.geopend, (std::vector<std::array<int, 2>>{{lid, 1}, {lid, 2}}));
        EXPECT_EQ(p.sel.HuidigeGroep, 1);
        auto speelt = [&](int c) {
            return p.db.scalar(QStringLiteral("SELECT Speelt FROM LedenGrp WHERE LidNummer = %1 AND Groep = %2").arg(lid).arg(c)).toBool();
        };
        EXPECT_EQ(speelt(1), g.speelt1);
        EXPECT_EQ(speelt(2), g.speelt2);
        EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT SpeeltIntern FROM Leden")).toBool(), g.speeltIntern);
        EXPECT_TRUE(p.Competitiegegevens.Gegevens[1].Sorteren && p.Competitiegegevens.Gegevens[2].Sorteren);
    }
}

// Opened from a list of another competition (the participants' add dialog), the new-member dialog
// ticks the list's competition, also when "plays" is ticked again; opened from the menu, the
// program's. The program's current competition stays.
TEST(MembersUi, NewMembersTickTheCompetitionOfTheListThatOpensThem)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    o.voegCompetitieToe(QStringLiteral("Teams B"), false);
    for (int c : {1, 2})
        p.Competitiegegevens.Gegevens[c].AantalBordenPerpartij = 4;
    Persoon(p, 1, QStringLiteral("Anna"), QStringLiteral("Bakker"));
    DialoogRegister r;
    RegistreerLedenDialogen(r);
    Selectie lijst = p.sel;
    lijst.HuidigeGroep = 2;
    for (const Selectie* sel : {static_cast<const Selectie*>(nullptr), static_cast<const Selectie*>(&lijst)}) {
        SCOPED_TRACE(sel ? "from a list of competition 2" : "from the menu");
        std::unique_ptr<QDialog> d = r.Fabriek(leden::LedenToevoegen.Klasse())(DialoogContext{p, o.d, nullptr, 0, nullptr, sel});
        auto& f = dynamic_cast<TLedenToevoegenForm&>(*d);
        f.show();
        ASSERT_EQ(f.competitieLijst->count(), 2);
        const int gevinkt = sel ? 1 : 0;
        EXPECT_TRUE(f.competitieLijst->Checked(gevinkt));
        EXPECT_FALSE(f.competitieLijst->Checked(1 - gevinkt));
        f.speeltVink->setChecked(false);
        EXPECT_FALSE(f.competitieLijst->Checked(gevinkt));
        f.speeltVink->setChecked(true);
        EXPECT_TRUE(f.competitieLijst->Checked(gevinkt));
        EXPECT_FALSE(f.competitieLijst->Checked(1 - gevinkt));
    }
    EXPECT_EQ(p.sel.HuidigeGroep, 1);
}

// The plays box as the dialog shows it is what is stored: in a season without a team competition
// the new member plays internally; with one ticked and its editor cancelled he does not.
TEST(MembersUi, ThePlaysBoxIsStoredAsShown)
{
    for (const bool teams : {false, true}) {
        SCOPED_TRACE(teams);
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        p.Competitiegegevens.Gegevens[1].AantalBordenPerpartij = teams ? 4 : 1;
        Persoon(p, 1, QStringLiteral("Anna"), QStringLiteral("Bakker"));
        EditorDiensten d;
        d.p = &p;
        d.antwoorden = {2};
        TLedenToevoegenForm f(p, d);
        f.show();
        ASSERT_EQ(f.competitieLijst->count(), teams ? 1 : 0);
        ASSERT_TRUE(f.speeltVink->isChecked());
        f.voegToeKnop->click();
        EXPECT_EQ(d.geopend.size(), teams ? 1u : 0u);
        EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT SpeeltIntern FROM Leden")).toBool(), !teams);
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

// The kinds' box holds each kind with its code: a young person chosen makes a junior member, a kind
// chosen ticks, clears or leaves the plays box as its kind says, and the kind chosen is stored.
TEST(MembersUi, TheKindsBoxChoosesByTheKindsCode)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    p.Competitiegegevens.Gegevens[1].AantalBordenPerpartij = 1;
    ClubBouwer(p.db, p.sel.HuidigJaar)
        .persoon({.nummer = 1, .voornaam = QStringLiteral("Pim"), .naam = QStringLiteral("Jong"),
                  .overige = {{QStringLiteral("Geboortedatum"), p.Vandaag.addYears(-10)}}});
    EditorDiensten d;
    d.p = &p;
    TLedenToevoegenForm f(p, d);
    f.show();
    EXPECT_EQ(f.soortKeuze->currentData().toInt(), int(SoortLid::Jeugd));
    const auto kies = [&f](SoortLid soort) {
        const int item = f.soortKeuze->findData(int(soort));
        ASSERT_GE(item, 0);
        f.soortKeuze->setCurrentIndex(item);
        emit f.soortKeuze->activated(item);
    };
    const std::pair<SoortLid, bool> keuzes[] = {
        {SoortLid::Overig, false}, {SoortLid::Pupil, false}, {SoortLid::Senior, true}, {SoortLid::Aspirant, true}, {SoortLid::Pupil, true}};
    for (const auto& [soort, speelt] : keuzes) {
        kies(soort);
        EXPECT_EQ(f.speeltVink->isChecked(), speelt) << int(soort);
    }
    f.voegToeKnop->click();
    EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT SoortLid FROM Leden")).toInt(), int(SoortLid::Pupil));
    EXPECT_TRUE(p.db.scalar(QStringLiteral("SELECT SpeeltIntern FROM Leden")).toBool());
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(MembersUi, EditingAMemberOpensTheEditorOnlyOnNewEntries)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    o.voegCompetitieToe(QStringLiteral("Teams B"), false);
    for (int c : {1, 2})
        p.Competitiegegevens.Gegevens[c].AantalBordenPerpartij = 4;
    Persoon(p, 1, QStringLiteral("Jan"), QStringLiteral("Smit"));
    Lid(p, 1, 1);
    p.db.exec(QStringLiteral("UPDATE Leden SET SpeeltIntern = 1"));
    ClubBouwer(p.db, p.sel.HuidigJaar).deelnemer({.lidnr = 1, .groep = 1, .speelt = true});
    EditorDiensten d;
    d.p = &p;
    d.antwoorden = {2};
    TWijzigLidForm f(p, d, {1}, 0);
    f.show();
    f.competitieLijst->setChecked(1, true);
    f.opslaanKnop->click();
    EXPECT_EQ(f.result(), 1);
    // The entry that was playing already is not shown; the cancelled one stays, not playing.
    EXPECT_EQ(d.geopend, (std::vector<std::array<int, 2>>{{1, 2}}));
    EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT COUNT(*) FROM LedenGrp WHERE LidNummer = 1 AND Speelt = 1")).toInt(), 1);
    EXPECT_TRUE(p.db.exists(QStringLiteral("LedenGrp"), {{QStringLiteral("LidNummer"), 1}, {QStringLiteral("Groep"), 2}}));
    EXPECT_TRUE(p.db.scalar(QStringLiteral("SELECT SpeeltIntern FROM Leden")).toBool());
}

} // namespace club::test
