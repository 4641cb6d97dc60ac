// The season settings dialog on a new installation: its texts in both languages, every page
// reachable, a changed value saved and read back, cancel keeps nothing.
#include "algemeenhulp.h"

#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "seasons/competitiebeheer.h"
#include "seasons/ui/competitiedialogen.h"
#include "seasons/ui/jaargegdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// Text typed by the user: the box counts as edited.
void JaargegTyp(QLineEdit* e, const QString& tekst)
{
    e->setText(tekst);
    e->setModified(true);
}

TGroepgegRij OpgeslagenCompetitie(Programma& p, int groep)
{
    TCompetitiegeg c;
    c.Read(p.db, p.sel, p.Jaargegevens.AantalGroepen);
    return c.Gegevens[groep];
}

// Runs `stap` on the modal dialog that the next click opens.
template <class Form>
void Straks(std::function<void(Form&)> stap)
{
    QTimer::singleShot(0, [stap] {
        auto* f = qobject_cast<Form*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        stap(*f);
    });
}

// Adds a competition through the "+" button of the dialog, not the club's own and without the
// model's players.
void VoegToe(AlgemeenOmgeving& o, TPagesJaarGegDlg& f)
{
    Straks<TCompetitieToevoegenForm>([&o](TCompetitieToevoegenForm& t) {
        o.ui.answers = {Answer::No, Answer::No};
        t.BitBtn3Click();
    });
    f.BitBtn(8)->click();
}

} // namespace

TEST(SeasonsUiJaargeg, EveryPageInBothLanguagesWithTheirTexts)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        TPagesJaarGegDlg f(*o.p, o.d);
        EXPECT_EQ(LeesObjectTekst(*o.p, 1, 3, 1, 0, &f), 0) << "a text without its control";
        EXPECT_EQ(f.windowTitle(), o.p->teksten.Lees(taal, 1, 3, 1, 0, 7, 0).Tekst);
        f.show();
        for (int i = 0; i < f.PageControl1->count(); ++i) {
            f.PageControl1->setCurrentIndex(i);
            EXPECT_EQ(f.PageControl1->currentIndex(), i);
        }
        // The lists carry the codes; the chess edition offers no Beunder system.
        EXPECT_EQ(f.MyComboBox(30)->count(), 3);
        EXPECT_EQ(f.MyComboBox(30)->itemText(1), o.p->teksten.Lees(taal, 1, 3, 1, 0, 11, 101).Tekst.section(QLatin1Char(';'), 1, 1));
        EXPECT_EQ(f.MyComboBox(32)->itemData(7).toInt(), 7);
        EXPECT_EQ(f.Edit(57)->text(), o.p->Competitiegegevens.Gegevens[1].CompetitieNaam);
        EXPECT_TRUE(o.ui.questions.empty());
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

TEST(SeasonsUiJaargeg, ChangesAreSavedAndReadBack)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    {
        TPagesJaarGegDlg f(p, o.d);
        f.show();
        JaargegTyp(f.Edit(57), QStringLiteral("Interne competitie"));
        JaargegTyp(f.Edit(7), QStringLiteral("3"));
        JaargegTyp(f.Edit(18), QStringLiteral("2"));
        JaargegTyp(f.Edit(77), QStringLiteral("12") + p.Formaatinstellingen.DecimalSeparator + QStringLiteral("50"));
        JaargegTyp(f.Edit(103), QStringLiteral("7"));
        o.ui.answers.push_back(Answer::No); // the members keep the contribution they pay
        f.BitBtn1Click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    const TGroepgegRij g = OpgeslagenCompetitie(p, 1);
    EXPECT_EQ(g.CompetitieNaam, QStringLiteral("Interne competitie"));
    EXPECT_EQ(g.PuntenWinst, 3.0);
    EXPECT_TRUE(g.Sorteren);
    TJaargeg j;
    TClubTeamGeg teams;
    Selectie sel = p.sel;
    ASSERT_TRUE(j.Read(p.db, sel, teams));
    EXPECT_EQ(j.AantalTeams, 2);
    EXPECT_EQ(j.KontributieSenioren, db::Currency::fromDouble(12.5));
    EXPECT_EQ(j.RatingWinstBijOneven, 7);
    ASSERT_TRUE(teams.Read(p.db, sel, 2));
    EXPECT_EQ(teams.Gegevens[2].Poule, 1); // the poule its list showed
    EXPECT_TRUE(o.d.log.contains(QStringLiteral("SorterenIntern")));

    // Shown again as stored.
    TPagesJaarGegDlg f(p, o.d);
    EXPECT_EQ(f.Edit(57)->text(), QStringLiteral("Interne competitie"));
    EXPECT_EQ(f.Edit(18)->text(), QStringLiteral("2"));
    EXPECT_EQ(f.Edit(77)->text(), QStringLiteral("12") + p.Formaatinstellingen.DecimalSeparator + QStringLiteral("50"));
}

TEST(SeasonsUiJaargeg, CancelKeepsNothing)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const TGroepgegRij voor = OpgeslagenCompetitie(p, 1);
    const TJaargeg jaarVoor = p.Jaargegevens;
    {
        TPagesJaarGegDlg f(p, o.d);
        f.show();
        f.reject(); // nothing changed: nothing asked
        EXPECT_TRUE(o.ui.questions.empty());
    }
    {
        TPagesJaarGegDlg f(p, o.d);
        f.show();
        JaargegTyp(f.Edit(57), QStringLiteral("Weg"));
        JaargegTyp(f.Edit(19), QStringLiteral("5"));
        o.ui.answers.push_back(Answer::No); // the question whether to save the changes
        f.reject();
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    ASSERT_EQ(o.ui.questions.size(), 1u);
    EXPECT_EQ(OpgeslagenCompetitie(p, 1), voor);
    EXPECT_EQ(p.Competitiegegevens.Gegevens[1], voor);
    EXPECT_EQ(p.Jaargegevens, jaarVoor);
}

TEST(SeasonsUiJaargeg, ARefusedPageKeepsTheDialogOpen)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    TPagesJaarGegDlg f(p, o.d);
    f.show();
    JaargegTyp(f.Edit(2), QStringLiteral("3"));
    JaargegTyp(f.Edit(3), QStringLiteral("4"));
    f.BitBtn1Click();
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(1, 3, 1, 0, 46));
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(OpgeslagenCompetitie(p, 1).MaxAantalRonden, 0);
}

TEST(SeasonsUiJaargeg, LeavingAPageSavesItsEditsAfterTheQuestion)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    TPagesJaarGegDlg f(p, o.d);
    f.show();
    JaargegTyp(f.Edit(57), QStringLiteral("Najaar"));
    o.ui.answers.push_back(Answer::Yes);
    f.PageControl1->setCurrentIndex(1);
    ASSERT_EQ(o.ui.questions.size(), 1u);
    EXPECT_EQ(o.ui.questions[0], p.Bericht(1, 3, 1, 0, 16));
    EXPECT_EQ(OpgeslagenCompetitie(p, 1).CompetitieNaam, QStringLiteral("Najaar"));

    // "No" shows the stored settings again.
    JaargegTyp(f.Edit(19), QStringLiteral("3"));
    o.ui.answers.push_back(Answer::No);
    f.PageControl1->setCurrentIndex(2);
    EXPECT_EQ(o.ui.questions.size(), 2u);
    EXPECT_EQ(f.Edit(19)->text(), QStringLiteral("2") + p.Formaatinstellingen.DecimalSeparator + QStringLiteral("0"));
    EXPECT_EQ(p.Jaargegevens.PuntenWinstTeams, 2.0);
}

TEST(SeasonsUiJaargeg, SwissTypePresetsAndWhatClearsThem)
{
    AlgemeenOmgeving o;
    TPagesJaarGegDlg f(*o.p, o.d);
    f.show();
    auto code = [&f](int nr) { return f.MyComboBox(nr)->currentData().toInt(); };
    auto kies = [&f](int nr, int c) {
        f.MyComboBox(nr)->setCurrentIndex(f.MyComboBox(nr)->findData(c));
        emit f.MyComboBox(nr)->activated(f.MyComboBox(nr)->currentIndex());
    };
    // "Swiss on resistance points" is the standard Swiss system with its preset.
    f.RadioGroup(4)->setItemIndex(2);
    emit f.RadioGroup(4)->clicked(2);
    EXPECT_EQ(f.RadioGroup(4)->ItemIndex(), 0);
    EXPECT_EQ(code(27), 0);
    EXPECT_EQ(code(32), 1);
    EXPECT_EQ(f.Edit(69)->text(), QStringLiteral("2"));
    kies(32, 1); // the preset's own pairing keeps the type
    EXPECT_EQ(f.RadioGroup(4)->ItemIndex(), 0);
    // Swiss on rating sorts second on the rating, and keeps its type there.
    f.RadioGroup(4)->setItemIndex(1);
    emit f.RadioGroup(4)->clicked(1);
    EXPECT_EQ(code(27), 2);
    EXPECT_EQ(code(29), 2);
    kies(27, 2);
    EXPECT_EQ(f.RadioGroup(4)->ItemIndex(), 1);
    kies(29, 1);
    EXPECT_EQ(f.RadioGroup(4)->ItemIndex(), -1);
    EXPECT_EQ(f.RadioGroup(5)->ItemIndex(), -1);
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(SeasonsUiJaargeg, TheDraughtsEditionOffersBeunderAndRefusesNegativePoints)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    p.SoortApplicatie = TProgramma::Dammen;
    TPagesJaarGegDlg f(p, o.d);
    f.show();
    EXPECT_EQ(f.MyComboBox(30)->count(), 4);
    EXPECT_TRUE(f.PageControl2->isTabVisible(3));
    EXPECT_FALSE(f.MyComboBox(45)->isVisible()) << "no draw notation in draughts";
    JaargegTyp(f.Edit(12), QStringLiteral("-1"));
    f.BitBtn1Click();
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(1, 3, 1, 0, 22));
    EXPECT_EQ(OpgeslagenCompetitie(p, 1).PuntenVergetenAfzeggen, 0.0);
}

TEST(SeasonsUiJaargeg, AnotherCompetitionAfterTheShownOneIsSaved)
{
    AlgemeenOmgeving o;
    o.voegCompetitieToe(QStringLiteral("Snelschaak"), true);
    Programma& p = *o.p;
    p.sel.HuidigeGroep = 1;
    TPagesJaarGegDlg f(p, o.d);
    f.show();
    JaargegTyp(f.Edit(57), QStringLiteral("Hoofdgroep"));
    o.ui.answers.push_back(Answer::Yes);
    f.BitBtn(5)->click(); // next competition
    EXPECT_EQ(p.sel.HuidigeGroep, 2);
    EXPECT_EQ(f.Edit(57)->text(), QStringLiteral("Snelschaak"));
    EXPECT_EQ(OpgeslagenCompetitie(p, 1).CompetitieNaam, QStringLiteral("Hoofdgroep"));
    EXPECT_FALSE(f.BitBtn(5)->isEnabled());

    // The board points switch is stored at once, and the competition marked.
    f.CheckBox(22)->click();
    EXPECT_TRUE(OpgeslagenCompetitie(p, 2).BordpuntenInclOneven);
    EXPECT_TRUE(OpgeslagenCompetitie(p, 2).Sorteren);
}

TEST(SeasonsUiJaargeg, TheChooserShowsARenameAndTheDialogMovesToACompetitionAdded)
{
    for (const auto& [taal, naam] : {std::pair{TaalNederlands, "Competitie 3"}, std::pair{TaalEngels, "Competition 3"}}) {
        AlgemeenOmgeving o(taal);
        o.voegCompetitieToe(QStringLiteral("Snelschaak"), true);
        Programma& p = *o.p;
        p.sel.HuidigeGroep = 1;
        TPagesJaarGegDlg f(p, o.d);
        f.show();
        // Renamed, and saved on leaving the page: the chooser names it so at once.
        JaargegTyp(f.Edit(57), QStringLiteral("Hoofdgroep"));
        o.ui.answers.push_back(Answer::Yes);
        f.PageControl1->setCurrentIndex(1);
        ASSERT_EQ(OpgeslagenCompetitie(p, 1).CompetitieNaam, QStringLiteral("Hoofdgroep"));
        f.PageControl1->setCurrentIndex(0);
        ASSERT_EQ(f.MyComboBox(5)->count(), 2);
        EXPECT_EQ(f.MyComboBox(5)->itemText(0), CompetitieRegels(p.Competitiegegevens, 2)[0]);
        EXPECT_TRUE(f.MyComboBox(5)->itemText(0).endsWith(QStringLiteral("Hoofdgroep")));

        // Added with "+": named with a capital in the program's language, and the dialog shows it.
        VoegToe(o, f);
        ASSERT_EQ(p.Jaargegevens.AantalGroepen, 3);
        EXPECT_EQ(p.Competitiegegevens.Gegevens[3].CompetitieNaam, QString::fromUtf8(naam));
        EXPECT_EQ(p.sel.HuidigeGroep, 3);
        EXPECT_EQ(f.MyComboBox(5)->currentData().toInt(), 3);
        EXPECT_EQ(f.Edit(57)->text(), QString::fromUtf8(naam));
        EXPECT_FALSE(f.BitBtn(5)->isEnabled());
        EXPECT_TRUE(f.BitBtn(4)->isEnabled());
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

// "Annuleer" undoes everything the dialog did since it opened: a page saved on the way and a
// competition added with "+". Having written, the dialog asks first; Yes keeps it all.
TEST(SeasonsUiJaargeg, CancelUndoesACompetitionAddedAndAPageSavedOnTheWay)
{
    for (const Answer antwoord : {Answer::No, Answer::Yes}) {
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        const TGroepgegRij voor = OpgeslagenCompetitie(p, 1);
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM Groepgeg WHERE Jaar = :j");
        const db::Values jaar{{QStringLiteral("j"), p.sel.HuidigJaar}};
        {
            TPagesJaarGegDlg f(p, o.d);
            f.show();
            EXPECT_FALSE(f.Gewijzigd());
            JaargegTyp(f.Edit(57), QStringLiteral("Najaar"));
            o.ui.answers.push_back(Answer::Yes);
            f.PageControl1->setCurrentIndex(1); // saved on leaving the page
            f.PageControl1->setCurrentIndex(0);
            VoegToe(o, f);
            ASSERT_EQ(p.Jaargegevens.AantalGroepen, 2);
            EXPECT_TRUE(f.Gewijzigd()) << "nothing unsaved on the pages, but the dialog wrote";
            o.ui.questions.clear();
            o.ui.answers.push_back(antwoord);
            f.BitBtn(3)->click();
            ASSERT_EQ(o.ui.questions.size(), 1u);
            EXPECT_EQ(o.ui.questions[0], p.Bericht(1, 3, 1, 0, 72));
            EXPECT_EQ(f.result(), antwoord == Answer::Yes ? QDialog::Accepted : QDialog::Rejected);
        }
        if (antwoord == Answer::No) {
            EXPECT_EQ(p.db.scalar(sql, jaar).toInt(), 1);
            EXPECT_EQ(p.Jaargegevens.AantalGroepen, 1);
            EXPECT_EQ(OpgeslagenCompetitie(p, 1), voor);
            EXPECT_EQ(p.Competitiegegevens.Gegevens[1].CompetitieNaam, voor.CompetitieNaam);
            EXPECT_EQ(p.sel.HuidigeGroep, 1);
        } else {
            EXPECT_EQ(p.db.scalar(sql, jaar).toInt(), 2);
            EXPECT_EQ(p.Jaargegevens.AantalGroepen, 2);
            EXPECT_EQ(OpgeslagenCompetitie(p, 1).CompetitieNaam, QStringLiteral("Najaar"));
        }
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

// F5 and F6 step to the previous and the next competition on the competition page, and stop at the
// first and the last; on another page they do nothing.
TEST(SeasonsUiJaargeg, F5AndF6StepThroughTheCompetitions)
{
    AlgemeenOmgeving o;
    o.voegCompetitieToe(QStringLiteral("Snelschaak"), true);
    Programma& p = *o.p;
    p.sel.HuidigeGroep = 1;
    TPagesJaarGegDlg f(p, o.d);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const auto toets = [&](Qt::Key k) { QTest::keyClick(f.windowHandle(), k); };
    struct Stap {
        Qt::Key toets;
        int groep;
        const char* naam;
    };
    const QString eerste = f.Edit(57)->text();
    for (const Stap& s : {Stap{Qt::Key_F5, 1, nullptr}, Stap{Qt::Key_F6, 2, "Snelschaak"}, Stap{Qt::Key_F6, 2, "Snelschaak"},
                          Stap{Qt::Key_F5, 1, nullptr}}) {
        toets(s.toets);
        EXPECT_EQ(p.sel.HuidigeGroep, s.groep);
        EXPECT_EQ(f.Edit(57)->text(), s.naam ? QString::fromLatin1(s.naam) : eerste);
    }
    f.PageControl1->setCurrentIndex(1);
    toets(Qt::Key_F6);
    EXPECT_EQ(p.sel.HuidigeGroep, 1);
    EXPECT_TRUE(o.ui.messages.empty());
}

} // namespace club::test
