// The season settings dialog on a new installation: its texts in both languages, every page
// reachable, a changed value saved and read back, cancel keeps nothing.
#include "algemeenhulp.h"
#include "../seizoentest.h"

#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "seasons/competitiebeheer.h"
#include "seasons/competitieopslag.h"
#include "seasons/jaargegpaginas.h"
#include "seasons/jaargegsessie.h"
#include "seasons/seizoen.h"
#include "seasons/ui/competitiedialogen.h"
#include "app/state/hoofdvenster.h"
#include "seasons/ui/jaargegdlg.h"
#include "seasons/ui/seizoenui.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QDateTime>
#include <QTimer>
#include <functional>
#include <map>
#include <type_traits>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// The control of field M on the dialog's pages: of the competition's row or of the season's.
using G = TGroepgegRij;
using JR = TJaargeg;
template <auto M>
QWidget* Besturing(const TPagesJaarGegDlg& f)
{
    if constexpr (std::is_same_v<RecordOf<M>, TGroepgegRij>)
        return f.Competitievelden().Besturing<M>();
    else
        return f.Seizoenvelden().Besturing<M>();
}
template <auto M>
QLineEdit* Vak(const TPagesJaarGegDlg& f) { return qobject_cast<QLineEdit*>(Besturing<M>(f)); }
template <auto M>
TMyComboBox* Lijst(const TPagesJaarGegDlg& f) { return qobject_cast<TMyComboBox*>(Besturing<M>(f)); }
template <auto M>
TRadioGroup* Rondjes(const TPagesJaarGegDlg& f) { return qobject_cast<TRadioGroup*>(Besturing<M>(f)); }
template <auto M>
QCheckBox* Vink(const TPagesJaarGegDlg& f) { return qobject_cast<QCheckBox*>(Besturing<M>(f)); }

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
        t.VoegToe();
    });
    f.toevoegenKnop->click();
}

} // namespace

// The pages are made from rows that give each control its number: its name (the form texts' key) is
// made from its form and that number. No two controls share a name, and each field's control has the
// form its kind asks for, so that a text reaches the control of its field.
TEST(SeasonsUiJaargeg, EveryControlHasANameOfItsOwnInTheFormOfItsField)
{
    AlgemeenOmgeving o;
    TPagesJaarGegDlg f(*o.p, o.d);
    std::map<QString, int> namen;
    static const QRegularExpression genummerd(QStringLiteral("^[A-Za-z]+\\d+$"));
    for (const QWidget* w : f.findChildren<QWidget*>())
        if (genummerd.match(w->objectName()).hasMatch())
            ++namen[w->objectName()];
    for (const auto& [naam, aantal] : namen)
        EXPECT_EQ(aantal, 1) << naam.toStdString();
    EXPECT_GT(namen.size(), 400u);
    const auto vorm = [](FieldKind soort, const QWidget* w) {
        const QString naam = w->objectName();
        switch (soort) {
        case FieldKind::YesNo:
            return naam.startsWith(QLatin1String("CheckBox")) || naam.startsWith(QLatin1String("CheckListBox"));
        case FieldKind::Choice:
            return naam.startsWith(QLatin1String("MyComboBox")) || naam.startsWith(QLatin1String("RadioGroup"));
        default: return naam.startsWith(QLatin1String("Edit"));
        }
    };
    const auto toets = [&vorm](const auto& tabel) {
        for (size_t i = 0; i < tabel.Tabel().size(); ++i)
            EXPECT_TRUE(vorm(tabel.Tabel()[i].veld.kind, tabel.Besturing(i)))
                << tabel.Tabel()[i].veld.column.toStdString() << " " << tabel.Besturing(i)->objectName().toStdString();
    };
    toets(f.Competitievelden());
    toets(f.Seizoenvelden());
    for (int q = 1; q <= MaxTeamsPoules; ++q)
        toets(f.Poulevelden(q));
    // The name a text of the competition's page reaches stays with its field.
    EXPECT_EQ(f.Competitievelden().Vak<&G::CompetitieNaam>()->objectName(), QStringLiteral("Edit57"));
    EXPECT_EQ(f.Seizoenvelden().Besturing<&JR::Valuta>()->objectName(), QStringLiteral("MyComboBox4"));
    EXPECT_EQ(f.Poulevelden(16).Vak<&TPoulegegRij::Klasse>()->objectName(), QStringLiteral("Edit150"));
}

TEST(SeasonsUiJaargeg, EveryPageInBothLanguagesWithTheirTexts)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        // The longest pairing method, "Rating list 1-(½n+1), 2-(½n+2),...", chosen.
        o.p->Competitiegegevens.Gegevens[1].IndelenOp = 5;
        TPagesJaarGegDlg f(*o.p, o.d);
        EXPECT_EQ(LeesObjectTekst(*o.p, tekst::JaarGeg::plaats, &f), 0) << "a text without its control";
        EXPECT_EQ(f.windowTitle(), o.p->teksten.Lees(taal, 1, 3, 1, 0, 7, 0).Tekst);
        f.show();
        for (int i = 0; i < f.paginas->count(); ++i) {
            f.paginas->setCurrentIndex(i);
            EXPECT_EQ(f.paginas->currentIndex(), i);
            QApplication::processEvents();
            // Every list on the page shows each of its entries whole.
            for (const TMyComboBox* c : f.paginas->widget(i)->findChildren<TMyComboBox*>()) {
                if (!c->isVisibleTo(f.paginas->widget(i)))
                    continue;
                QStyleOptionComboBox opt;
                opt.initFrom(c);
                const int veld = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
                for (int k = 0; k < c->count(); ++k)
                    EXPECT_LE(c->fontMetrics().horizontalAdvance(c->itemText(k)), veld)
                        << c->objectName().toStdString() << " cuts " << c->itemText(k).toStdString();
            }
        }
        EXPECT_EQ(Lijst<&G::IndelenOp>(f)->currentIndex(), 5);
        // The lists carry the codes; the chess edition offers no Beunder system.
        EXPECT_EQ(Lijst<&G::PuntenSysteem>(f)->count(), 3);
        EXPECT_EQ(Lijst<&G::PuntenSysteem>(f)->itemText(1), o.p->teksten.Lees(taal, 1, 3, 1, 0, 11, 101).Tekst.section(QLatin1Char(';'), 1, 1));
        EXPECT_EQ(Lijst<&G::IndelenOp>(f)->itemData(7).toInt(), 7);
        EXPECT_EQ(Vak<&G::CompetitieNaam>(f)->text(), o.p->Competitiegegevens.Gegevens[1].CompetitieNaam);
        // A contribution amount refuses as typed a letter, in the language's own separators; a third
        // decimal stays as typed, never taken for the amount of two (the store refuses it), and both are
        // told at once by the box.
        const bool nl = taal == TaalNederlands;
        for (int i = 0; i < f.paginas->count(); ++i)
            if (f.paginas->widget(i)->isAncestorOf(Vak<&JR::KontributieSenioren>(f)))
                f.paginas->setCurrentIndex(i);
        for (const auto& [getypt, staat] : {std::pair{nl ? "12,5x0" : "12.5x0", nl ? "12,50" : "12.50"},
                                            std::pair{nl ? "7,255" : "7.255", nl ? "7,255" : "7.255"}}) {
            SCOPED_TRACE(getypt);
            Vak<&JR::KontributieSenioren>(f)->clear();
            QTest::keyClicks(Vak<&JR::KontributieSenioren>(f), QString::fromLatin1(getypt));
            EXPECT_EQ(Vak<&JR::KontributieSenioren>(f)->text(), QString::fromLatin1(staat));
            const QLabel* noot = f.findChild<QLabel*>(QStringLiteral("Weigering"), Qt::FindDirectChildrenOnly);
            EXPECT_TRUE(noot && noot->isVisible());
        }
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
        JaargegTyp(Vak<&G::CompetitieNaam>(f), QStringLiteral("Interne competitie"));
        JaargegTyp(Vak<&G::PuntenWinst>(f), QStringLiteral("3"));
        JaargegTyp(Vak<&JR::AantalTeams>(f), QStringLiteral("2"));
        JaargegTyp(Vak<&JR::KontributieSenioren>(f), QStringLiteral("12") + p.Formaatinstellingen.DecimalSeparator + QStringLiteral("50"));
        JaargegTyp(Vak<&JR::RatingWinstBijOneven>(f), QStringLiteral("7"));
        o.ui.answers.push_back(Answer::No); // the members keep the contribution they pay
        f.SlaOpEnSluitAf();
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
    EXPECT_EQ(Vak<&G::CompetitieNaam>(f)->text(), QStringLiteral("Interne competitie"));
    EXPECT_EQ(Vak<&JR::AantalTeams>(f)->text(), QStringLiteral("2"));
    EXPECT_EQ(Vak<&JR::KontributieSenioren>(f)->text(), QStringLiteral("12") + p.Formaatinstellingen.DecimalSeparator + QStringLiteral("50"));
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
        JaargegTyp(Vak<&G::CompetitieNaam>(f), QStringLiteral("Weg"));
        JaargegTyp(Vak<&JR::PuntenWinstTeams>(f), QStringLiteral("5"));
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
    JaargegTyp(Vak<&G::MaxAantalRonden>(f), QStringLiteral("3"));
    JaargegTyp(Vak<&G::AantalCycli>(f), QStringLiteral("4"));
    f.SlaOpEnSluitAf();
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::JaarGeg::TeVeelCycli));
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(OpgeslagenCompetitie(p, 1).MaxAantalRonden, 0);
}

TEST(SeasonsUiJaargeg, LeavingAPageSavesItsEditsAfterTheQuestion)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    TPagesJaarGegDlg f(p, o.d);
    f.show();
    JaargegTyp(Vak<&G::CompetitieNaam>(f), QStringLiteral("Najaar"));
    o.ui.answers.push_back(Answer::Yes);
    f.KiesPagina(JaargegPagina::Bondscompetitie);
    ASSERT_EQ(o.ui.questions.size(), 1u);
    EXPECT_EQ(o.ui.questions[0], p.Bericht(tekst::JaarGeg::Opslaan));
    // Kept by the dialog's session, written when the dialog stores.
    EXPECT_EQ(f.Sessie().Competities().Gegevens[1].CompetitieNaam, QStringLiteral("Najaar"));
    EXPECT_NE(OpgeslagenCompetitie(p, 1).CompetitieNaam, QStringLiteral("Najaar"));

    // "No" shows the stored settings again.
    JaargegTyp(Vak<&JR::PuntenWinstTeams>(f), QStringLiteral("3"));
    o.ui.answers.push_back(Answer::No);
    f.KiesPagina(JaargegPagina::Financieel);
    EXPECT_EQ(o.ui.questions.size(), 2u);
    EXPECT_EQ(Vak<&JR::PuntenWinstTeams>(f)->text(), QStringLiteral("2") + p.Formaatinstellingen.DecimalSeparator + QStringLiteral("0"));
    EXPECT_EQ(p.Jaargegevens.PuntenWinstTeams, 2.0);
    f.SlaOpEnSluitAf();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(OpgeslagenCompetitie(p, 1).CompetitieNaam, QStringLiteral("Najaar"));
    EXPECT_EQ(p.Jaargegevens.PuntenWinstTeams, 2.0);
}

TEST(SeasonsUiJaargeg, SwissTypePresetsAndWhatClearsThem)
{
    AlgemeenOmgeving o;
    TPagesJaarGegDlg f(*o.p, o.d);
    f.show();
    auto code = [](TMyComboBox* l) { return l->currentData().toInt(); };
    auto kies = [](TMyComboBox* l, int c) {
        l->setCurrentIndex(l->findData(c));
        emit l->activated(l->currentIndex());
    };
    // "Swiss on resistance points" is the standard Swiss system with its preset.
    Rondjes<&G::TypeZwitsers>(f)->setItemIndex(2);
    emit Rondjes<&G::TypeZwitsers>(f)->clicked(2);
    EXPECT_EQ(Rondjes<&G::TypeZwitsers>(f)->ItemIndex(), 0);
    EXPECT_EQ(code(Lijst<&G::Sorteren2Op>(f)), 0);
    EXPECT_EQ(code(Lijst<&G::IndelenOp>(f)), 1);
    EXPECT_EQ(Vak<&G::MaxAantalZelfdeKleur>(f)->text(), QStringLiteral("2"));
    kies(Lijst<&G::IndelenOp>(f), 1); // the preset's own pairing keeps the type
    EXPECT_EQ(Rondjes<&G::TypeZwitsers>(f)->ItemIndex(), 0);
    // Swiss on rating sorts second on the rating, and keeps its type there.
    Rondjes<&G::TypeZwitsers>(f)->setItemIndex(1);
    emit Rondjes<&G::TypeZwitsers>(f)->clicked(1);
    EXPECT_EQ(code(Lijst<&G::Sorteren2Op>(f)), 2);
    EXPECT_EQ(code(Lijst<&G::SorterenMin2Op>(f)), 2);
    kies(Lijst<&G::Sorteren2Op>(f), 2);
    EXPECT_EQ(Rondjes<&G::TypeZwitsers>(f)->ItemIndex(), 1);
    kies(Lijst<&G::SorterenMin2Op>(f), 1);
    EXPECT_EQ(Rondjes<&G::TypeZwitsers>(f)->ItemIndex(), -1);
    EXPECT_EQ(Rondjes<&G::Indeling1eRonde>(f)->ItemIndex(), -1);
    EXPECT_TRUE(o.ui.messages.empty());
}

TEST(SeasonsUiJaargeg, TheDraughtsEditionOffersBeunderAndRefusesNegativePoints)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    p.SoortApplicatie = TProgramma::Dammen;
    TPagesJaarGegDlg f(p, o.d);
    f.show();
    EXPECT_EQ(Lijst<&G::PuntenSysteem>(f)->count(), 4);
    QTabWidget* systemen = f.puntensysteemPaginas;
    EXPECT_TRUE(systemen->isTabVisible(systemen->indexOf(f.SysteemBlad(PuntenSysteem::Beunder))));
    EXPECT_FALSE(Lijst<&G::RemisePresentatie>(f)->isVisible()) << "no draw notation in draughts";
    JaargegTyp(Vak<&G::PuntenVergetenAfzeggen>(f), QStringLiteral("-1"));
    f.SlaOpEnSluitAf();
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::JaarGeg::ReglementairVerliesNegatief));
    EXPECT_EQ(OpgeslagenCompetitie(p, 1).PuntenVergetenAfzeggen, 0.0);
}

// The scoring system chosen shows its own sub-page; the draughts-only system has no tab in chess.
TEST(SeasonsUiJaargeg, EachScoringSystemShowsItsOwnSubPage)
{
    for (const TProgramma soort : {TProgramma::Schaken, TProgramma::Dammen}) {
        const bool dammen = soort == TProgramma::Dammen;
        SCOPED_TRACE(dammen ? "draughts" : "chess");
        AlgemeenOmgeving o;
        o.p->SoortApplicatie = soort;
        TPagesJaarGegDlg f(*o.p, o.d);
        f.show();
        QTabWidget* systemen = f.puntensysteemPaginas;
        EXPECT_EQ(systemen->isTabVisible(systemen->indexOf(f.SysteemBlad(PuntenSysteem::Beunder))), dammen);
        // Backwards through the list, so that no sub-page is shown because it came first.
        std::vector<PuntenSysteem> keuzes{PuntenSysteem::Alkmaar, PuntenSysteem::Keizer, PuntenSysteem::Zwitsers};
        if (dammen)
            keuzes.insert(keuzes.begin(), PuntenSysteem::Beunder);
        TMyComboBox* lijst = Lijst<&G::PuntenSysteem>(f);
        for (const PuntenSysteem s : keuzes) {
            SCOPED_TRACE(int(s));
            lijst->setCurrentIndex(lijst->findData(int(s)));
            ASSERT_GE(lijst->currentIndex(), 0);
            emit lijst->activated(lijst->currentIndex());
            EXPECT_EQ(systemen->currentWidget(), f.SysteemBlad(s));
            EXPECT_EQ(Rondjes<&G::TypeZwitsers>(f)->isVisible(), s == PuntenSysteem::Zwitsers);
        }
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

// A page that cannot be saved keeps its tab: the user stays with what he typed.
TEST(SeasonsUiJaargeg, ARefusedPageIsNotLeft)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    TPagesJaarGegDlg f(p, o.d);
    f.show();
    f.KiesPagina(JaargegPagina::Financieel);
    f.KiesPagina(JaargegPagina::Competities);
    ASSERT_EQ(f.paginas->currentWidget(), f.Pagina(JaargegPagina::Competities));
    JaargegTyp(Vak<&G::MaxAantalRonden>(f), QStringLiteral("3"));
    JaargegTyp(Vak<&G::AantalCycli>(f), QStringLiteral("4"));
    f.KiesPagina(JaargegPagina::Rating);
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::JaarGeg::TeVeelCycli));
    EXPECT_EQ(f.paginas->currentWidget(), f.Pagina(JaargegPagina::Competities));
    EXPECT_EQ(Vak<&G::AantalCycli>(f)->text(), QStringLiteral("4"));
    // Put right, the page is left and the other shown.
    JaargegTyp(Vak<&G::AantalCycli>(f), QStringLiteral("1"));
    o.ui.answers = {Answer::Yes};
    f.KiesPagina(JaargegPagina::Rating);
    EXPECT_EQ(f.paginas->currentWidget(), f.Pagina(JaargegPagina::Rating));
    EXPECT_EQ(f.Sessie().Competities().Gegevens[1].AantalCycli, 1);
}

TEST(SeasonsUiJaargeg, AnotherCompetitionAfterTheShownOneIsSaved)
{
    AlgemeenOmgeving o;
    o.voegCompetitieToe(QStringLiteral("Snelschaak"), true);
    Programma& p = *o.p;
    p.sel.HuidigeGroep = 1;
    TPagesJaarGegDlg f(p, o.d);
    f.show();
    JaargegTyp(Vak<&G::CompetitieNaam>(f), QStringLiteral("Hoofdgroep"));
    o.ui.answers.push_back(Answer::Yes);
    f.volgendeKnop->click(); // next competition
    EXPECT_EQ(p.sel.HuidigeGroep, 2);
    EXPECT_EQ(Vak<&G::CompetitieNaam>(f)->text(), QStringLiteral("Snelschaak"));
    EXPECT_EQ(f.Sessie().Competities().Gegevens[1].CompetitieNaam, QStringLiteral("Hoofdgroep"));
    EXPECT_FALSE(f.volgendeKnop->isEnabled());

    // The board points switch is taken at once, and the competition marked.
    Vink<&G::BordpuntenInclOneven>(f)->click();
    EXPECT_TRUE(f.Sessie().Competities().Gegevens[2].BordpuntenInclOneven);
    EXPECT_TRUE(f.Sessie().Competities().Gegevens[2].Sorteren);
    // Nothing is written before the dialog stores; then all of it.
    EXPECT_FALSE(OpgeslagenCompetitie(p, 2).BordpuntenInclOneven);
    f.SlaOpEnSluitAf();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(OpgeslagenCompetitie(p, 1).CompetitieNaam, QStringLiteral("Hoofdgroep"));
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
        JaargegTyp(Vak<&G::CompetitieNaam>(f), QStringLiteral("Hoofdgroep"));
        o.ui.answers.push_back(Answer::Yes);
        f.KiesPagina(JaargegPagina::Bondscompetitie);
        ASSERT_EQ(f.Sessie().Competities().Gegevens[1].CompetitieNaam, QStringLiteral("Hoofdgroep"));
        f.KiesPagina(JaargegPagina::Competities);
        ASSERT_EQ(f.competitieKeuze->count(), 2);
        EXPECT_EQ(f.competitieKeuze->itemText(0), CompetitieRegels(f.Sessie().Competities(), 2)[0]);
        EXPECT_TRUE(f.competitieKeuze->itemText(0).endsWith(QStringLiteral("Hoofdgroep")));

        // Added with "+": named with a capital in the program's language, and the dialog shows it.
        VoegToe(o, f);
        ASSERT_EQ(f.Sessie().Jaar().AantalGroepen, 3);
        EXPECT_EQ(f.Sessie().Competities().Gegevens[3].CompetitieNaam, QString::fromUtf8(naam));
        EXPECT_EQ(p.sel.HuidigeGroep, 3);
        EXPECT_EQ(f.competitieKeuze->currentData().toInt(), 3);
        EXPECT_EQ(Vak<&G::CompetitieNaam>(f)->text(), QString::fromUtf8(naam));
        EXPECT_FALSE(f.volgendeKnop->isEnabled());
        EXPECT_TRUE(f.vorigeKnop->isEnabled());
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

// "Annuleer" drops everything the dialog did since it opened: a page saved on the way and a
// competition added with "+". Holding changes, the dialog asks first; Yes stores it all.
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
            EXPECT_FALSE(f.PaginasGewijzigd());
            EXPECT_FALSE(f.Sessie().Gewijzigd());
            JaargegTyp(Vak<&G::CompetitieNaam>(f), QStringLiteral("Najaar"));
            o.ui.answers.push_back(Answer::Yes);
            f.KiesPagina(JaargegPagina::Bondscompetitie); // saved on leaving the page
            f.KiesPagina(JaargegPagina::Competities);
            VoegToe(o, f);
            ASSERT_EQ(f.Sessie().Jaar().AantalGroepen, 2);
            // The status bar names the competition added while it is not stored yet, not nothing.
            const QString nieuw = f.Sessie().Competities().Gegevens[2].CompetitieNaam;
            EXPECT_FALSE(nieuw.isEmpty());
            EXPECT_EQ(BepaalStatusPanelen(p, QDateTime::currentDateTime()).Competitie, nieuw);
            EXPECT_EQ(p.db.scalar(sql, jaar).toInt(), 1) << "nothing written while the dialog is open";
            EXPECT_FALSE(f.PaginasGewijzigd()) << "nothing unsaved on the pages";
            EXPECT_TRUE(f.Sessie().Gewijzigd()) << "but the session holds changes";
            o.ui.questions.clear();
            o.ui.answers.push_back(antwoord);
            f.annuleerKnop->click();
            ASSERT_EQ(o.ui.questions.size(), 1u);
            EXPECT_EQ(o.ui.questions[0], p.Bericht(tekst::JaarGeg::VraagOpslaan));
            EXPECT_EQ(f.result(), antwoord == Answer::Yes ? QDialog::Accepted : QDialog::Rejected);
        }
        // Closed: the status bar names the program's competition as stored.
        EXPECT_EQ(BepaalStatusPanelen(p, QDateTime::currentDateTime()).Competitie,
                  p.Competitiegegevens.Gegevens[p.sel.HuidigeGroep].CompetitieNaam);
        EXPECT_FALSE(p.Competitiegegevens.Gegevens[p.sel.HuidigeGroep].CompetitieNaam.isEmpty());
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

// Competitions added and deleted through the small dialogs, a reason added, a page saved on the way:
// the database is not touched while the dialog is open, and "Annuleer" (No) leaves every table and
// the program's records as they were.
TEST(SeasonsUiJaargeg, CancelAfterAddingAndDeletingCompetitionsLeavesTheDatabaseAsItWas)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const auto voor = AlleInhoud(p.db);
    const TJaargeg jaarVoor = p.Jaargegevens;
    const TGroepgegRij eersteVoor = p.Competitiegegevens.Gegevens[1];
    {
        TPagesJaarGegDlg f(p, o.d);
        f.show();
        VoegToe(o, f);
        VoegToe(o, f);
        ASSERT_EQ(f.Sessie().Jaar().AantalGroepen, 3);
        Straks<TCompetitieVerwijderenForm>([&o](TCompetitieVerwijderenForm& v) {
            v.competitieKeuze->setCurrentIndex(0);
            o.ui.answers = {Answer::Yes};
            v.Verwijder();
        });
        f.verwijderKnop->click();
        ASSERT_EQ(f.Sessie().Jaar().AantalGroepen, 2);
        Straks<TAfwRedenLijstForm>([](TAfwRedenLijstForm& l) {
            Straks<TAfwRedenForm>([](TAfwRedenForm& r) {
                r.omschrijving->setText(QStringLiteral("Ziek"));
                r.punten->setText(QStringLiteral("1"));
                EXPECT_TRUE(r.Opslaan());
                r.reject();
            });
            l.Toevoegen();
            EXPECT_EQ(l.redenLijst->topLevelItemCount(), 1) << "the list shows the session's reasons";
            l.reject();
        });
        f.afwezigheidsKnoppen[0]->click();
        JaargegTyp(Vak<&G::CompetitieNaam>(f), QStringLiteral("Najaar"));
        o.ui.answers = {Answer::Yes};
        f.KiesPagina(JaargegPagina::Bondscompetitie);
        EXPECT_EQ(AlleInhoud(p.db), voor) << "nothing written while the dialog is open";
        o.ui.questions.clear();
        o.ui.answers = {Answer::No};
        f.annuleerKnop->click();
        ASSERT_EQ(o.ui.questions.size(), 1u);
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    EXPECT_EQ(AlleInhoud(p.db), voor);
    EXPECT_EQ(p.Jaargegevens, jaarVoor);
    EXPECT_EQ(p.Competitiegegevens.Gegevens[1], eersteVoor);
    EXPECT_EQ(p.sel.HuidigeGroep, 1);
    EXPECT_TRUE(o.ui.messages.empty());
}

// A store the database refuses: the user is told why, the dialog stays open with what it holds, and
// nothing of it was written; once the cause is gone the same dialog stores it all.
TEST(SeasonsUiJaargeg, AFailingStoreKeepsTheDialogOpenAndTheDatabaseAsItWas)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    TPagesJaarGegDlg f(p, o.d);
    f.show();
    JaargegTyp(Vak<&G::CompetitieNaam>(f), QStringLiteral("Najaar"));
    o.ui.answers = {Answer::Yes};
    f.KiesPagina(JaargegPagina::Bondscompetitie); // kept by the session
    f.KiesPagina(JaargegPagina::Competities);
    VoegToe(o, f);
    // Only the store meets the refusal: every page is as the session holds it.
    p.db.exec(QStringLiteral("CREATE TRIGGER Weiger BEFORE INSERT ON Groepgeg BEGIN SELECT RAISE(ABORT, 'vol'); END"));
    const auto voor = AlleInhoud(p.db);
    const TJaargeg jaarVoor = p.Jaargegevens;
    o.ui.messages.clear();
    f.SlaOpEnSluitAf();
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].first, MessageKind::Error);
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(AlleInhoud(p.db), voor);
    EXPECT_EQ(p.Jaargegevens, jaarVoor);

    p.db.exec(QStringLiteral("DROP TRIGGER Weiger"));
    o.ui.messages.clear();
    f.SlaOpEnSluitAf();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(o.ui.messages.empty());
    EXPECT_EQ(p.Jaargegevens.AantalGroepen, 2);
    EXPECT_EQ(OpgeslagenCompetitie(p, 1).CompetitieNaam, QStringLiteral("Najaar"));
    EXPECT_EQ(OpgeslagenCompetitie(p, 2).CompetitieNaam, p.Competitiegegevens.Gegevens[2].CompetitieNaam);
}

// A whole number its column cannot hold is refused by the store with the box said by the words the
// page shows by it: its label, or its row and its pool in the pools' table. Nothing is stored.
TEST(SeasonsUiJaargeg, ARefusedBoxIsSaidByItsLabelOrItsRowAndPool)
{
    struct Geval {
        JaargegPagina pagina;
        std::function<QLineEdit*(const TPagesJaarGegDlg&)> vak;
        const char* nl;
        const char* en;
    };
    const Geval gevallen[] = {
        {JaargegPagina::Competities, [](const TPagesJaarGegDlg& f) { return Vak<&G::MaxAantalRonden>(f); }, "Max aantal ronden",
         "Max. number of rounds"},
        {JaargegPagina::Bondscompetitie, [](const TPagesJaarGegDlg& f) { return f.Poulevelden(1).Vak<&TPoulegegRij::AantalBordenPerTeam>(); },
         "Aantal borden (Poule 1)", "Boards (Pool 1)"},
    };
    for (int taal : {TaalNederlands, TaalEngels})
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.en);
            AlgemeenOmgeving o(taal);
            TPagesJaarGegDlg f(*o.p, o.d);
            f.show();
            f.KiesPagina(g.pagina);
            JaargegTyp(g.vak(f), QStringLiteral("99999"));
            f.SlaOpEnSluitAf();
            EXPECT_NE(f.result(), QDialog::Accepted);
            ASSERT_EQ(o.ui.messages.size(), 1u);
            const QString naam = QLatin1Char('"') + QString::fromUtf8(taal == TaalEngels ? g.en : g.nl) + QLatin1Char('"');
            EXPECT_TRUE(o.ui.messages[0].second.contains(naam)) << o.ui.messages[0].second.toStdString();
            EXPECT_TRUE(o.ui.messages[0].second.contains(QStringLiteral("99999")));
            EXPECT_EQ(OpgeslagenCompetitie(*o.p, 1).MaxAantalRonden, o.p->Competitiegegevens.Gegevens[1].MaxAantalRonden);
            o.ui.messages.clear();
        }
}

// A federation page taken into the session counts as unchanged: leaving it again asks nothing, and the
// store writes what it took.
TEST(SeasonsUiJaargeg, AFederationPageSavedOnTheWayIsNoLongerChanged)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    ASSERT_GE(p.Jaargegevens.AantalPoules, 1);
    TPagesJaarGegDlg f(p, o.d);
    f.show();
    f.KiesPagina(JaargegPagina::Bondscompetitie);
    JaargegTyp(f.Poulevelden(1).Vak<&TPoulegegRij::Klasse>(), QStringLiteral("2A"));
    JaargegTyp(f.Seizoenvelden().Vak<&TJaargeg::PuntenWinstTeams>(), QStringLiteral("3"));
    o.ui.answers = {Answer::Yes};
    f.KiesPagina(JaargegPagina::Financieel);
    ASSERT_EQ(o.ui.questions.size(), 1u);
    EXPECT_EQ(f.Sessie().Poules().Gegevens[1].Klasse, QStringLiteral("2A"));
    f.KiesPagina(JaargegPagina::Bondscompetitie);
    f.KiesPagina(JaargegPagina::Financieel); // nothing changed since: no question
    EXPECT_EQ(o.ui.questions.size(), 1u);
    f.SlaOpEnSluitAf();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(o.ui.questions.size(), 1u);
    TPoulegeg poules;
    Selectie sel = p.sel;
    ASSERT_TRUE(poules.Read(p.db, sel, p.Jaargegevens.AantalPoules));
    EXPECT_EQ(poules.Gegevens[1].Klasse, QStringLiteral("2A"));
    EXPECT_TRUE(o.ui.messages.empty());
    // The teams' match points changed: the federation teams are ranked again on the stored settings.
    EXPECT_EQ(o.d.log.count(QStringLiteral("TeamsSorteren")), 1);
}

// Raising the counts of teams and poules shows the teams and poules an earlier, larger count left as
// they were kept (a team in its poule, a poule with its teams, boards, class and colour), and stores
// them so, their captains and federation teams with them.
TEST(SeasonsUiJaargeg, RaisedCountsShowTheKeptTeamsAndPoules)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    using PR = TPoulegegRij;
    for (int nr = 1; nr <= 3; ++nr) {
        p.ClubTeamGegevens.Gegevens[nr] = {.Poule = nr, .LaatstIngevoerdeBordRonde = nr, .TeamLeider = 100 + nr,
                                           .SorterenBordSpelers = 1, .ClubTeamNummer = 10 + nr};
        p.Poulegegevens.Gegevens[nr] = {.AantalTeamsInPoule = 6 + nr, .AantalBordenPerTeam = 4 + 2 * nr,
                                        .Klasse = QStringLiteral("%1K").arg(nr), .LaatstIngevoerdeTeamRonde = nr - 1,
                                        .LaatstIngedeeldeTeamRonde = nr, .Kleur1eBord = nr % 2};
    }
    ASSERT_TRUE(p.ClubTeamGegevens.Write(p.db, p.sel, 3, 0));
    ASSERT_TRUE(p.Poulegegevens.Write(p.db, p.sel, 3, 0));
    const TClubTeamGeg teamsVoor = p.ClubTeamGegevens;
    const TPoulegeg poulesVoor = p.Poulegegevens;
    p.Jaargegevens.AantalTeams = 1;
    p.Jaargegevens.AantalPoules = 1;
    p.Jaargegevens.Write(p.db, p.sel);
    ASSERT_TRUE(InitJaarGegevens(SeizoenVan(p), p.sel, o.d));
    {
        TPagesJaarGegDlg f(p, o.d);
        f.show();
        f.KiesPagina(JaargegPagina::Bondscompetitie);
        for (QLineEdit* aantal : {f.Seizoenvelden().Vak<&JR::AantalTeams>(), f.Seizoenvelden().Vak<&JR::AantalPoules>()}) {
            JaargegTyp(aantal, QStringLiteral("3"));
            emit aantal->editingFinished();
        }
        for (int nr = 2; nr <= 3; ++nr) {
            SCOPED_TRACE(nr);
            EXPECT_TRUE(f.teamPoules[size_t(nr - 1)]->isVisibleTo(&f));
            EXPECT_EQ(f.teamPoules[size_t(nr - 1)]->currentText(), QString::number(nr));
            const Veldbesturing<PR>& poule = f.Poulevelden(nr);
            EXPECT_TRUE(poule.Vak<&PR::AantalBordenPerTeam>()->isVisibleTo(&f));
            EXPECT_EQ(poule.Vak<&PR::AantalTeamsInPoule>()->text(), QString::number(6 + nr));
            EXPECT_EQ(poule.Vak<&PR::AantalBordenPerTeam>()->text(), QString::number(4 + 2 * nr));
            EXPECT_EQ(poule.Vak<&PR::Klasse>()->text(), QStringLiteral("%1K").arg(nr));
            EXPECT_EQ(qobject_cast<TMyComboBox*>(poule.Besturing<&PR::Kleur1eBord>())->currentIndex(), nr % 2);
        }
        f.SlaOpEnSluitAf();
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(o.ui.messages.empty());
    TClubTeamGeg teams;
    TPoulegeg poules;
    Selectie sel = p.sel;
    ASSERT_TRUE(teams.Read(p.db, sel, 3));
    ASSERT_TRUE(poules.Read(p.db, sel, 3));
    for (int nr = 1; nr <= 3; ++nr) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(teams.Gegevens[nr], teamsVoor.Gegevens[nr]);
        EXPECT_EQ(poules.Gegevens[nr], poulesVoor.Gegevens[nr]);
    }
}

// The count of teams takes any whole number as typed; leaving the box with one beyond 0..20 gives the
// page's message and puts the stored number back.
TEST(SeasonsUiJaargeg, TeamsBeyondTwentyAreTheTeamRulesNotTheBoxs)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    TPagesJaarGegDlg f(p, o.d);
    f.show();
    f.KiesPagina(JaargegPagina::Bondscompetitie);
    QLineEdit* teams = f.Seizoenvelden().Vak<&TJaargeg::AantalTeams>();
    for (const char* getypt : {"150", "-2"}) {
        SCOPED_TRACE(getypt);
        teams->setFocus();
        teams->selectAll();
        QTest::keyClick(teams, Qt::Key_Backspace);
        QTest::keyClicks(teams, QString::fromLatin1(getypt));
        EXPECT_TRUE(o.ui.messages.empty()) << "refused as typed";
        EXPECT_EQ(teams->text(), QString::fromLatin1(getypt));
        emit teams->editingFinished();
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::JaarGeg::TeVeelTeams) + QStringLiteral(" 20"));
        EXPECT_EQ(teams->text(), QString::number(p.Jaargegevens.AantalTeams));
        o.ui.messages.clear();
    }
    // 20 draws twenty team columns; 21 after it is refused, set back and drawn as set back.
    const auto getekend = [&] {
        int n = 0;
        for (const TMyComboBox* c : f.teamPoules)
            n += c->isVisibleTo(&f) ? 1 : 0;
        return n;
    };
    for (const auto& [getypt, zichtbaar] : {std::pair{"20", 20}, std::pair{"21", p.Jaargegevens.AantalTeams}}) {
        SCOPED_TRACE(getypt);
        teams->selectAll();
        QTest::keyClicks(teams, QString::fromLatin1(getypt));
        emit teams->editingFinished();
        EXPECT_EQ(getekend(), zichtbaar);
        EXPECT_EQ(teams->text(), QString::number(zichtbaar));
    }
    EXPECT_EQ(o.ui.messages.size(), 1u);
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
    const QString eerste = Vak<&G::CompetitieNaam>(f)->text();
    for (const Stap& s : {Stap{Qt::Key_F5, 1, nullptr}, Stap{Qt::Key_F6, 2, "Snelschaak"}, Stap{Qt::Key_F6, 2, "Snelschaak"},
                          Stap{Qt::Key_F5, 1, nullptr}}) {
        toets(s.toets);
        EXPECT_EQ(p.sel.HuidigeGroep, s.groep);
        EXPECT_EQ(Vak<&G::CompetitieNaam>(f)->text(), s.naam ? QString::fromLatin1(s.naam) : eerste);
    }
    f.KiesPagina(JaargegPagina::Bondscompetitie);
    toets(Qt::Key_F6);
    EXPECT_EQ(p.sel.HuidigeGroep, 1);
    EXPECT_TRUE(o.ui.messages.empty());
}

// The dialog shows any competition, but the program stays at the one the user had when he opened
// it, whether the dialog stores (its button, or Yes on closing) or not.
TEST(SeasonsUiJaargeg, StoringLeavesTheProgramAtTheCompetitionTheUserHad)
{
    for (const bool opslaan : {true, false}) {
        SCOPED_TRACE(opslaan);
        AlgemeenOmgeving o;
        o.voegCompetitieToe(QStringLiteral("Rapid"), true);
        o.voegCompetitieToe(QStringLiteral("Blitz"), true);
        Programma& p = *o.p;
        p.sel.HuidigeGroep = 2;
        p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[2].LaatstIngevoerdeRonde;
        {
            TPagesJaarGegDlg f(p, o.d);
            f.show();
            f.volgendeKnop->click(); // the next competition
            ASSERT_EQ(Vak<&G::CompetitieNaam>(f)->text(), QStringLiteral("Blitz"));
            JaargegTyp(Vak<&G::CompetitieNaam>(f), QStringLiteral("Snelschaak"));
            o.ui.answers = {opslaan ? Answer::Yes : Answer::No};
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&f, &escape);
            EXPECT_EQ(f.result(), opslaan ? QDialog::Accepted : QDialog::Rejected);
        }
        EXPECT_EQ(OpgeslagenCompetitie(p, 3).CompetitieNaam, QString::fromLatin1(opslaan ? "Snelschaak" : "Blitz"));
        EXPECT_EQ(p.sel.HuidigeGroep, 2);
        EXPECT_EQ(p.sel.HuidigeRonde, p.Competitiegegevens.Gegevens[2].LaatstIngevoerdeRonde);
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

// Clearing the competition's name and answering Yes on Escape is refused, naming the field: the
// dialog stays open and nothing is stored; so is the store button.
TEST(SeasonsUiJaargeg, AnEmptyCompetitionNameIsRefused)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        const QString naam = OpgeslagenCompetitie(p, 1).CompetitieNaam;
        TPagesJaarGegDlg f(p, o.d);
        f.show();
        JaargegTyp(Vak<&G::CompetitieNaam>(f), QStringLiteral("  "));
        o.ui.answers = {Answer::Yes};
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&f, &escape);
        EXPECT_TRUE(f.isVisible()) << "the dialog stays open";
        EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::JaarGeg::GeenCompetitienaam)});
        f.SlaOpEnSluitAf();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::JaarGeg::GeenCompetitienaam)});
        EXPECT_EQ(OpgeslagenCompetitie(p, 1).CompetitieNaam, naam);
        EXPECT_EQ(p.Competitiegegevens.Gegevens[1].CompetitieNaam, naam);
        EXPECT_TRUE(p.Bericht(tekst::JaarGeg::GeenCompetitienaam).contains(taal == TaalNederlands ? QStringLiteral("Naam competitie")
                                                                                                  : QStringLiteral("Competition name")));
    }
}

// The page shows a stored competition by its rules: Swiss on rating that sorts second on the resistance
// points as the standard Swiss system, "Swiss on resistance points" as the standard one too, no first
// round without a Swiss type, a stored resistance point choice of 2 as the first choices with apologies
// earning them, a system the edition does not offer as none. Opened and closed, the dialog asks nothing
// and writes nothing, in both editions and languages (the Swiss open tournament was asked about as
// changed settings). A change stored with it writes the competition as it was shown.
TEST(SeasonsUiJaargeg, OpeningAndClosingOverAStoredCompetitionAsksNothing)
{
    const struct {
        const char* naam;
        std::function<void(G&)> zet;
    } gevallen[] = {
        {"Swiss on rating, second on the resistance points",
         [](G& g) {
             g.TypeZwitsers = 1;
             g.Sorteren2Op = int(Sorteercriterium::Weerstandspunten);
         }},
        {"Swiss on resistance points", [](G& g) { g.TypeZwitsers = 2; }},
        {"no Swiss type, a first round", [](G& g) {
             g.TypeZwitsers = -1;
             g.Indeling1eRonde = 1;
         }},
        {"a game not played earns resistance points of 2", [](G& g) { g.WPBijNietgespeeld = 2; }},
        {"Beunder", [](G& g) { g.PuntenSysteem = int(PuntenSysteem::Beunder); }},
    };
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        p.Competitiegegevens.Gegevens[1].PuntenSysteem = int(PuntenSysteem::Zwitsers);
        const G basis = p.Competitiegegevens.Gegevens[1];
        for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen}) {
            p.SoortApplicatie = editie;
            for (const auto& geval : gevallen) {
                SCOPED_TRACE(std::string(geval.naam) + (editie == TProgramma::Dammen ? ", draughts " : ", chess ") + std::to_string(taal));
                p.Competitiegegevens.Gegevens[1] = basis;
                geval.zet(p.Competitiegegevens.Gegevens[1]);
                p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, 1);
                const G voor = OpgeslagenCompetitie(p, 1);
                TPagesJaarGegDlg f(p, o.d);
                f.show();
                f.reject();
                EXPECT_TRUE(o.ui.questions.empty());
                EXPECT_EQ(f.result(), QDialog::Rejected);
                EXPECT_EQ(OpgeslagenCompetitie(p, 1), voor);
                o.ui.questions.clear();
            }
        }
    }
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    gevallen[0].zet(p.Competitiegegevens.Gegevens[1]);
    p.Competitiegegevens.Gegevens[1].PuntenSysteem = int(PuntenSysteem::Zwitsers);
    p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, 1);
    TPagesJaarGegDlg f(p, o.d);
    f.show();
    EXPECT_EQ(Rondjes<&G::TypeZwitsers>(f)->ItemIndex(), 0);
    JaargegTyp(Vak<&G::CompetitieNaam>(f), QStringLiteral("Najaar"));
    o.ui.answers = {Answer::Yes};
    f.reject();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(OpgeslagenCompetitie(p, 1).CompetitieNaam, QStringLiteral("Najaar"));
    EXPECT_EQ(OpgeslagenCompetitie(p, 1).TypeZwitsers, 0);
}

} // namespace club::test
