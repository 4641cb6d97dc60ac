// The README's first club evening on a new installation, step by step as a club secretary takes it, in
// both editions and both languages: each step opens the dialog that the main menu's item opens, found
// by the captions the README names (as the menu shows them in the program's language) through the menu
// table and the dialog register, and a dialog opened from a dialog comes from the same register. Each
// evening's database then reads back through every exchange document. Set TM_SCHERMEN to a folder to keep a
// picture of each dialog there.
#include "seizoen.h"
#include "terugleesbaar.h"

#include "app/records/editie.h"
#include "app/ui/kit/mycontrols.h"
#include "competition/pairing/ui/indelenform.h"
#include "competition/participants/ui/deelnemerform.h"
#include "competition/participants/ui/overigeforms.h"
#include "competition/participants/ui/spelerslijstform.h"
#include "competition/results/ui/uitslagenform.h"
#include "competition/standingslists/ui/ranglijstforms.h"
#include "finance/kontributie/ui/kontributieform.h"
#include "members/ui/ledenlijstform.h"
#include "members/ui/lidtoevoegenform.h"
#include "members/ui/spelerbewerkenform.h"
#include "members/ui/spelerlijstform.h"
#include "program/shell/ui/algemeenform.h"
#include "program/window/dialoogregister.h"
#include "program/window/menutabel.h"
#include "seasons/ui/competitiedialogen.h"
#include "seasons/ui/jaargegdlg.h"
#include "tournaments/ui/lijstform.h"
#include "tournaments/ui/toevoegenform.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace club;
using namespace club::test;

namespace eersteavond {

using G = TGroepgegRij;

// The main window's services over the program's dialog register: a dialog opens another modally, as
// the main window does, and a recalculation runs in the registered recalculation dialog.
class AvondDiensten : public SeizoenDiensten {
public:
    DialoogRegister dialogen = ProgrammaDialogen();

    bool HeeftDialoog(const QString& klasse) const override { return dialogen.Heeft(klasse); }
    std::optional<int> ToonDialoog(const QString& klasse, QWidget* eigenaar, int Tag, StapLijst* lijst,
                                   const Selectie* selectie) override
    {
        const DialoogFabriek maak = dialogen.Fabriek(klasse);
        if (!maak)
            return std::nullopt;
        if (!eigenaar)
            eigenaar = QApplication::activeModalWidget();
        std::unique_ptr<QDialog> f = maak(DialoogContext{*programma, *this, eigenaar, Tag, lijst, selectie});
        if (!f)
            return std::nullopt;
        return f->exec();
    }
    void SorterenIntern(Rangschikking wie) override
    {
        Programma& p = *programma;
        const DialoogFabriek maak = dialogen.Fabriek(QStringLiteral("TSorterenForm"));
        ASSERT_TRUE(maak);
        for (int g = 1; g <= p.Jaargegevens.AantalGroepen; ++g) {
            if (!p.Competitiegegevens.Gegevens[g].Sorteren)
                continue;
            Selectie sel = p.sel;
            sel.HuidigeGroep = g;
            sel.HuidigeRonde = p.Competitiegegevens.Gegevens[g].LaatstIngevoerdeRonde;
            std::unique_ptr<QDialog> f = maak(DialoogContext{p, *this, nullptr, g, nullptr, &sel, wie});
            ASSERT_TRUE(f);
            EXPECT_EQ(f->exec(), QDialog::Accepted);
        }
        p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[p.sel.HuidigeGroep].LaatstIngevoerdeRonde;
    }
};

// Drives each modal dialog once, by its class, when it comes to the front: the action sets what the
// user sets and presses a button with Druk, so that a dialog the button opens is driven in turn. A
// dialog without an action fails the test and is closed.
class Bestuurder {
public:
    using Actie = std::function<void(QDialog&)>;
    Bestuurder()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Kijk(); });
        timer_.start();
    }
    void Bij(const char* klasse, Actie actie) { acties_[QLatin1String(klasse)] = std::move(actie); }

private:
    void Kijk()
    {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->property("bestuurd").toBool())
            return;
        d->setProperty("bestuurd", true);
        // A dialog without a class of its own in Qt's eyes (the progress dialogs, which share one) goes
        // by its form's name.
        QString klasse = QString::fromLatin1(d->metaObject()->className()).section(QStringLiteral("::"), -1);
        if (klasse == QLatin1String("QDialog") || klasse == QLatin1String("TVoortgangForm"))
            klasse = QLatin1Char('T') + d->objectName();
        const auto actie = acties_.find(klasse);
        if (actie == acties_.end()) {
            ADD_FAILURE() << "a dialog the README does not name opened: " << klasse.toStdString();
            QTimer::singleShot(0, d, &QDialog::reject);
            return;
        }
        actie->second(*d);
    }
    QTimer timer_;
    std::map<QString, Actie> acties_;
};

// Presses the button once the action that asks it has returned.
void Druk(QPushButton* knop)
{
    ASSERT_NE(knop, nullptr);
    QTimer::singleShot(0, knop, [knop] { knop->click(); });
}

QPushButton* AvondKnop(QWidget& f, int nr)
{
    return f.findChild<QPushButton*>(QStringLiteral("BitBtn%1").arg(nr));
}

// A menu path in both languages, as the README writes it.
struct Pad {
    QStringList nl, en;
};

struct Editie {
    TProgramma editie;
    int taal;
};

class ScenarioEersteAvond : public ::testing::TestWithParam<Editie> {
protected:
    ScenarioEersteAvond()
    {
        p.Vandaag = QDate(Jaar, 9, 2);
        p.instellingen = std::make_unique<SettingsFile>(map.path() + QStringLiteral("/config/") + EditieNaam(GetParam().editie)
                                                        + QStringLiteral(".ini"));
        p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
        p.mappen.DocumentenMap = map.path() + QStringLiteral("/docs/");
        QDir().mkpath(p.mappen.DocumentenMap);
        d.programma = &p;
        bestuurder.Bij("TSorterenForm", [](QDialog&) {}); // the recalculation closes itself
    }

    // The dialog of the menu item that `pad` names by the captions the menu shows in the program's
    // language; empty when the menu has no such item.
    QString MenuDialoog(const Pad& pad)
    {
        const QStringList& woorden = p.sel.HuidigeTaal == TaalEngels ? pad.en : pad.nl;
        qsizetype diepte = 0;
        int h = 0, m = 0;
        for (const MenuRegel& r : MenuTabel()) {
            const qsizetype niveau = r.Mnu == 0 ? 0 : r.Smnu == 0 ? 1 : 2;
            if (niveau != diepte || (niveau >= 1 && r.Hmnu != h) || (niveau == 2 && r.Mnu != m))
                continue;
            if (p.teksten.LeesMenuTekst(p.sel.HuidigeTaal, r.Hmnu, r.Mnu, r.Smnu, 0, 0) != woorden[diepte])
                continue;
            h = r.Hmnu;
            m = r.Mnu;
            if (++diepte == woorden.size())
                return r.actie == MenuActie::Dialoog ? QString::fromLatin1(r.dialoog) : QString();
        }
        return {};
    }

    // Opens the dialog of the menu item, as the main window makes it.
    template <class Form>
    std::unique_ptr<QDialog> Open(const Pad& pad)
    {
        const QString klasse = MenuDialoog(pad);
        EXPECT_FALSE(klasse.isEmpty()) << "no menu item " << pad.en.join(QStringLiteral(" > ")).toStdString();
        const DialoogFabriek maak = d.dialogen.Fabriek(klasse);
        if (!maak)
            return nullptr;
        std::unique_ptr<QDialog> f = maak(DialoogContext{p, d, nullptr, 0});
        EXPECT_NE(qobject_cast<Form*>(f.get()), nullptr) << klasse.toStdString();
        return f;
    }

    // Shows the dialog and checks it draws; keeps the picture when TM_SCHERMEN names a folder.
    void Afdruk(QWidget& w, const QString& naam)
    {
        w.show();
        QApplication::processEvents();
        const QImage beeld = w.grab().toImage();
        EXPECT_FALSE(beeld.isNull()) << naam.toStdString();
        const QString schermen = qEnvironmentVariable("TM_SCHERMEN");
        if (schermen.isEmpty())
            return;
        QDir().mkpath(schermen);
        const QString bestand = QStringLiteral("%1/avond-%2-%3-%4.png")
                                    .arg(schermen, EditieNaam(GetParam().editie).toLower(),
                                         GetParam().taal == TaalEngels ? QStringLiteral("en") : QStringLiteral("nl"), naam);
        EXPECT_TRUE(beeld.save(bestand));
    }

    // 1. The first start makes the database with a first season of one competition. 2. File > Settings:
    // the language on the General page.
    void Start()
    {
        ASSERT_TRUE(Opstarten(p, d, QLocale(QLocale::Dutch, QLocale::Netherlands)));
        ASSERT_EQ(p.sel.HuidigJaar, Jaar);
        ASSERT_EQ(p.Jaargegevens.AantalGroepen, 1);
        if (GetParam().taal != TaalEngels)
            return;
        std::unique_ptr<QDialog> f = Open<TAlgemeenForm>({{"Bestand", "Instellingen"}, {"File", "Settings"}});
        ASSERT_TRUE(f);
        auto& a = static_cast<TAlgemeenForm&>(*f);
        a.taalKeuze->setCurrentIndex(TaalEngels);
        Afdruk(a, QStringLiteral("1-instellingen"));
        a.opslaanKnop->click();
        ASSERT_EQ(p.sel.HuidigeTaal, TaalEngels);
    }

    // Players > Players: "Add a player", and in "Add players" a first name and a surname, "Add", for each.
    void Personen(const std::vector<QStringList>& namen)
    {
        std::unique_ptr<QDialog> f = Open<TSpelerlijstForm>({{"Spelers", "Spelers"}, {"Players", "Players"}});
        ASSERT_TRUE(f);
        bestuurder.Bij("TSpelerToevoegenForm", [this, namen](QDialog& d) {
            auto& t = static_cast<TSpelerToevoegenForm&>(d);
            for (const QStringList& naam : namen) {
                t.Velden().Vak<&Speler::Voornaam>()->setText(naam[0]);
                t.Velden().Vak<&Speler::Naam>()->setText(naam[1]);
                if (&naam == &namen.front())
                    Afdruk(t, QStringLiteral("3-speler"));
                EXPECT_TRUE(t.VoegToe()) << naam.join(QLatin1Char(' ')).toStdString();
            }
            Druk(t.sluitKnop);
        });
        AvondKnop(*f, 3)->click(); // "Add a player"
        AvondKnop(*f, 1)->click();
        EXPECT_EQ(p.db.scalar(QStringLiteral("Select count(*) From Spelers")).toInt(), int(namen.size()));
    }

    // Every exchange document of the evening's season read back by its import, from a copy of its database.
    void LeesTerug()
    {
        QTemporaryDir kopie(terug::Sjabloon());
        const QString pad = kopie.filePath(QStringLiteral("avond.sqlite"));
        ASSERT_TRUE(QFile::copy(p.DBFile, pad));
        terug::LeesTerug({pad, Jaar, GetParam().editie}, kopie.path());
    }

    int Deelnemers()
    {
        return p.db.scalar(QStringLiteral("Select count(*) From LedenGrp Where Jaar = :J and Groep = 1 and Speelt = 1"),
                           {{QStringLiteral("J"), Jaar}})
            .toInt();
    }

    QTemporaryDir map;
    ScriptedUi ui;
    AvondDiensten d;
    Programma p{GetParam().editie, ui};
    Bestuurder bestuurder;
};

const std::vector<QStringList> Namen = {{QStringLiteral("Anna"), QStringLiteral("Aalders")}, {QStringLiteral("Bram"), QStringLiteral("Bakker")},
                                        {QStringLiteral("Cees"), QStringLiteral("Claassen")}, {QStringLiteral("Dirk"), QStringLiteral("Dekker")},
                                        {QStringLiteral("Eva"), QStringLiteral("Eijk")},       {QStringLiteral("Frits"), QStringLiteral("Frans")}};
const int AantalSpelers = int(Namen.size());

TEST_P(ScenarioEersteAvond, TheReadmesStepsThroughTheMenusDialogs)
{
    const bool dammen = GetParam().editie == TProgramma::Dammen;
    ASSERT_NO_FATAL_FAILURE(Start());

    // 3. File > Season data > Change season settings: the competition's name, scoring system and
    // rounds, stored by "Save and close".
    const int systeem = dammen ? int(PuntenSysteem::Beunder) : int(PuntenSysteem::Keizer);
    {
        std::unique_ptr<QDialog> f = Open<TPagesJaarGegDlg>(
            {{"Bestand", "Seizoengegevens", "Wijzig seizoengegevens"}, {"File", "Season data", "Change season settings"}});
        ASSERT_TRUE(f);
        auto& j = static_cast<TPagesJaarGegDlg&>(*f);
        j.show();
        const Veldbesturing<G>& v = j.Competitievelden();
        auto typ = [](QLineEdit* e, const QString& tekst) {
            e->setText(tekst);
            e->setModified(true);
        };
        typ(v.Vak<&G::CompetitieNaam>(), QStringLiteral("Clubavond"));
        auto* systemen = qobject_cast<TMyComboBox*>(v.Besturing<&G::PuntenSysteem>());
        ASSERT_NE(systemen, nullptr);
        systemen->setCurrentIndex(systemen->findData(systeem));
        ASSERT_GE(systemen->currentIndex(), 0) << "the edition offers the scoring system";
        emit systemen->activated(systemen->currentIndex());
        typ(v.Vak<&G::MaxAantalRonden>(), QStringLiteral("7"));
        Afdruk(j, QStringLiteral("2-seizoengegevens"));
        if (!dammen)
            ui.answers.push_back(Answer::Yes); // a Keizer competition's start values made again?
        j.opslaanKnop->click();
    }
    const G& c = p.Competitiegegevens.Gegevens[1];
    EXPECT_EQ(c.CompetitieNaam, QStringLiteral("Clubavond"));
    EXPECT_EQ(c.PuntenSysteem, systeem);
    EXPECT_EQ(c.MaxAantalRonden, 7);

    // 4. Players > Players: the persons, each with a first name and a surname.
    ASSERT_NO_FATAL_FAILURE(Personen(Namen));

    // Players > Members: "Add" makes them club members of the season, "Plays in competitions" ticked.
    // The list under it holds the team competitions alone: the season has none, so it is not shown.
    {
        std::unique_ptr<QDialog> f = Open<TLedenlijstForm>({{"Spelers", "Leden"}, {"Players", "Members"}});
        ASSERT_TRUE(f);
        bestuurder.Bij("TLedenToevoegenForm", [this](QDialog& d) {
            auto& t = static_cast<TLedenToevoegenForm&>(d);
            t.personenLijst->selectAll();
            EXPECT_TRUE(t.speeltVink->isChecked());
            EXPECT_FALSE(t.competitieLijst->isVisible());
            Afdruk(t, QStringLiteral("4-leden"));
            Druk(t.voegToeKnop);
        });
        // With the books kept, as a new installation keeps them, the last member's contribution follows.
        bestuurder.Bij("TWijzigFinSpelerForm", [this](QDialog& d) {
            auto& k = static_cast<financien::TWijzigFinSpelerForm&>(d);
            Afdruk(k, QStringLiteral("4b-contributie"));
            Druk(k.opslaanKnop);
        });
        AvondKnop(*f, 3)->click(); // "Add a member"
        AvondKnop(*f, 1)->click();
    }
    ASSERT_EQ(p.db.scalar(QStringLiteral("Select count(*) From Leden Where Jaar = :J and SpeeltIntern = 1"), {{QStringLiteral("J"), Jaar}})
                  .toInt(),
              AantalSpelers);
    EXPECT_EQ(Deelnemers(), 0) << "the members dialog enters members in team competitions only";

    // Competitions > File > Competition players: "Add" lists the members who play; all selected,
    // "Add" and Yes, the participant editor opens for each and "Save and close" enters him.
    {
        std::unique_ptr<QDialog> f = Open<TIntSpelerWijzigenForm>(
            {{"Competities", "Bestand", "Competitiespelers"}, {"Competitions", "File", "Competition players"}});
        ASSERT_TRUE(f);
        auto& l = static_cast<TIntSpelerWijzigenForm&>(*f);
        EXPECT_EQ(l.spelersLijst->topLevelItemCount(), 0);
        bestuurder.Bij("TToevoegenAanGroepForm", [this](QDialog& d) {
            auto& t = static_cast<TToevoegenAanGroepForm&>(d);
            EXPECT_EQ(t.ledenLijst->topLevelItemCount(), AantalSpelers);
            t.ledenLijst->selectAll();
            Afdruk(t, QStringLiteral("5-toevoegen"));
            ui.answers.push_back(Answer::Yes); // add the selected members?
            Druk(t.voegToeKnop);
        });
        int editors = 0;
        bestuurder.Bij("TWijzigIntSpelerForm", [this, &editors](QDialog& d) {
            auto& e = static_cast<TWijzigIntSpelerForm&>(d);
            if (editors++ == 0)
                Afdruk(e, QStringLiteral("6-deelnemer"));
            Druk(e.SlaOpKnop);
        });
        l.voegToeKnop->click();
        EXPECT_EQ(editors, AantalSpelers);
        EXPECT_EQ(l.spelersLijst->topLevelItemCount(), AantalSpelers);
        Afdruk(l, QStringLiteral("7-competitiespelers"));
        l.sluitKnop->click();
    }
    ASSERT_EQ(Deelnemers(), AantalSpelers);

    // 5. Competitions > Make pairing: "Make pairing", then "Save and close".
    {
        std::unique_ptr<QDialog> f = Open<TIndelenForm>({{"Competities", "Indeling maken"}, {"Competitions", "Make pairing"}});
        ASSERT_TRUE(f);
        auto& i = static_cast<TIndelenForm&>(*f);
        AvondKnop(i, 18)->click();
        int gepaard = 0;
        for (const pairing::Regel& r : i.Sessie().Lijnen().regels)
            gepaard += (r.Witspeler > 0) + (r.ZwartSpeler > 0);
        EXPECT_EQ(gepaard, AantalSpelers);
        Afdruk(i, QStringLiteral("8-indeling"));
        ASSERT_TRUE(i.SlaOpEnSluit());
    }
    EXPECT_EQ(c.LaatstIngedeeldeRonde, 1);

    // 6. Competitions > Enter results: F1, F2 and F3 in turn, stored by "Save and close", which
    // recalculates the standings.
    {
        std::unique_ptr<QDialog> f = Open<TUitslagenForm>({{"Competities", "Uitslagen invoeren"}, {"Competitions", "Enter results"}});
        ASSERT_TRUE(f);
        auto& u = static_cast<TUitslagenForm&>(*f);
        static const int toetsen[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3};
        int n = 0;
        for (int r = 0; r < u.RegelLijst->topLevelItemCount(); ++r) {
            if (!u.Model().Regels()[size_t(r)].HeeftZwart())
                continue;
            u.RegelLijst->setCurrentItem(u.RegelLijst->topLevelItem(r));
            u.RegelLijst->setFocus();
            QKeyEvent e(QEvent::KeyPress, toetsen[n++ % 3], Qt::NoModifier);
            QApplication::sendEvent(u.RegelLijst, &e);
        }
        EXPECT_EQ(n, AantalSpelers / 2);
        Afdruk(u, QStringLiteral("9-uitslagen"));
        AvondKnop(u, 1)->click();
        EXPECT_EQ(u.result(), QDialog::Accepted);
    }
    EXPECT_EQ(c.LaatstIngevoerdeRonde, 1);
    EXPECT_FALSE(c.Sorteren) << "recalculated";

    // 7. Competitions > Overviews > Standings: every player ranked.
    {
        std::unique_ptr<QDialog> f = Open<TRanglijstForm>(
            {{"Competities", "Overzichten", "RangLijst"}, {"Competitions", "Overviews", "Standings"}});
        ASSERT_TRUE(f);
        auto& r = static_cast<TRanglijstForm&>(*f);
        EXPECT_EQ(r.ranglijst->topLevelItemCount(), AantalSpelers);
        Afdruk(r, QStringLiteral("10-ranglijst"));
        r.reject();
    }
    HoudtElkeRegel(p, "the first evening");
    LeesTerug();
    EXPECT_TRUE(ui.answers.empty());
    for (const auto& [soort, tekst] : ui.messages)
        EXPECT_NE(soort, MessageKind::Error) << tekst.toStdString();
}

// The user's guide's tournament: a competition of the kind "Open tournament", added in the season
// settings with "+", and a person of the register entered in it as a tournament player (Players >
// Tournament players, "Add"), the tournament ticked and his entry saved in the participant editor.
TEST_P(ScenarioEersteAvond, ATournamentAsTheGuideMakesIt)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    {
        std::unique_ptr<QDialog> f = Open<TPagesJaarGegDlg>(
            {{"Bestand", "Seizoengegevens", "Wijzig seizoengegevens"}, {"File", "Season data", "Change season settings"}});
        ASSERT_TRUE(f);
        auto& j = static_cast<TPagesJaarGegDlg&>(*f);
        j.show();
        bestuurder.Bij("TCompetitieToevoegenForm", [this](QDialog& d) {
            auto& t = static_cast<TCompetitieToevoegenForm&>(d);
            t.soortKeuze->setCurrentIndex(t.soortKeuze->findData(int(SoortCompetitie::OpenToernooi)));
            EXPECT_EQ(t.soortKeuze->currentText(),
                      GetParam().taal == TaalEngels ? QStringLiteral("Open tournament") : QStringLiteral("Open toernooi"));
            Afdruk(t, QStringLiteral("t1-competitie"));
            ui.answers.push_back(Answer::Yes); // the club runs it
            ui.answers.push_back(Answer::No);  // without the players of the model
            Druk(t.voegToeKnop);
        });
        j.toevoegenKnop->click();
        ASSERT_EQ(p.Jaargegevens.AantalGroepen, 1) << "stored only with the season settings";
        j.opslaanKnop->click();
    }
    ASSERT_EQ(p.Jaargegevens.AantalGroepen, 2);
    EXPECT_TRUE(IsOpenToernooi(p.Competitiegegevens.Gegevens[2]));
    EXPECT_EQ(p.sel.HuidigeGroep, 1) << "the program stays at its competition";

    ASSERT_NO_FATAL_FAILURE(Personen({{QStringLiteral("Gijs"), QStringLiteral("Groot")}}));
    {
        std::unique_ptr<QDialog> f = Open<TToernooiSpelerslijstForm>({{"Spelers", "Toernooispelers"}, {"Players", "Tournament players"}});
        ASSERT_TRUE(f);
        bestuurder.Bij("TToernooiSpelersToevoegenForm", [this](QDialog& d) {
            auto& t = static_cast<TToernooiSpelersToevoegenForm&>(d);
            t.personenLijst->selectAll();
            if (t.toernooienLijst->count() != 1) {
                ADD_FAILURE() << "open tournaments offered: " << t.toernooienLijst->count();
                Druk(t.sluitKnop);
                return;
            }
            EXPECT_FALSE(t.toernooienLijst->Checked(0)) << "the program's competition is the club competition";
            t.toernooienLijst->setChecked(0, true);
            Afdruk(t, QStringLiteral("t2-toernooispelers"));
            // The dialog stays open for more: "Close" once the entry is saved.
            QTimer::singleShot(0, &t, [&t] {
                t.voegToeKnop->click();
                t.sluitKnop->click();
            });
        });
        bestuurder.Bij("TWijzigIntSpelerForm", [](QDialog& d) { Druk(static_cast<TWijzigIntSpelerForm&>(d).SlaOpKnop); });
        AvondKnop(*f, 3)->click(); // "Add"
        AvondKnop(*f, 1)->click();
    }
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select count(*) From LedenGrp Where Jaar = :J and Groep = 2 and Speelt = 1 and Lidnummer = :L"),
                          {{QStringLiteral("J"), Jaar}, {QStringLiteral("L"), EersteToernooiNummer}})
                  .toInt(),
              1);
    HoudtElkeRegel(p, "the tournament");
    LeesTerug();
    EXPECT_TRUE(ui.answers.empty());
    for (const auto& [soort, tekst] : ui.messages)
        EXPECT_NE(soort, MessageKind::Error) << tekst.toStdString();
}

// Step 3's words on "Rounds before next meeting": a Swiss of twelve players over seven rounds, the
// setting typed as the number of rounds, pairs no two players twice (at its default, 0, the same
// evening pairs players again who met the round before). One edition in each language.
TEST_P(ScenarioEersteAvond, ASwissOfTwelveWithRoundsBeforeNextMeetingPairsNoOneTwice)
{
    if ((GetParam().editie == TProgramma::Dammen) != (GetParam().taal == TaalNederlands))
        GTEST_SKIP() << "the other two run the same pairing";
    constexpr int Rondes = 7, Spelers = 12;
    ASSERT_NO_FATAL_FAILURE(Start());
    {
        std::unique_ptr<QDialog> f = Open<TPagesJaarGegDlg>(
            {{"Bestand", "Seizoengegevens", "Wijzig seizoengegevens"}, {"File", "Season data", "Change season settings"}});
        ASSERT_TRUE(f);
        auto& j = static_cast<TPagesJaarGegDlg&>(*f);
        j.show();
        const Veldbesturing<G>& v = j.Competitievelden();
        auto* systemen = qobject_cast<TMyComboBox*>(v.Besturing<&G::PuntenSysteem>());
        ASSERT_NE(systemen, nullptr);
        systemen->setCurrentIndex(systemen->findData(int(PuntenSysteem::Zwitsers)));
        emit systemen->activated(systemen->currentIndex());
        for (auto [vak, waarde] : {std::pair{v.Vak<&G::MaxAantalRonden>(), Rondes}, {v.Vak<&G::RondenTotVolgendeIndeling>(), Rondes}}) {
            vak->setText(QString::number(waarde));
            vak->setModified(true);
        }
        j.opslaanKnop->click();
    }
    ASSERT_EQ(p.Competitiegegevens.Gegevens[1].RondenTotVolgendeIndeling, Rondes);

    std::vector<QStringList> namen;
    for (int i = 1; i <= Spelers; ++i)
        namen.push_back({QStringLiteral("Speler %1").arg(i), QStringLiteral("Zwitser")});
    ASSERT_NO_FATAL_FAILURE(Personen(namen));
    {
        std::unique_ptr<QDialog> f = Open<TLedenlijstForm>({{"Spelers", "Leden"}, {"Players", "Members"}});
        ASSERT_TRUE(f);
        bestuurder.Bij("TLedenToevoegenForm", [](QDialog& d) {
            auto& t = static_cast<TLedenToevoegenForm&>(d);
            t.personenLijst->selectAll();
            Druk(t.voegToeKnop);
        });
        bestuurder.Bij("TWijzigFinSpelerForm", [](QDialog& d) { Druk(static_cast<financien::TWijzigFinSpelerForm&>(d).opslaanKnop); });
        AvondKnop(*f, 3)->click();
        AvondKnop(*f, 1)->click();
    }
    {
        std::unique_ptr<QDialog> f = Open<TIntSpelerWijzigenForm>(
            {{"Competities", "Bestand", "Competitiespelers"}, {"Competitions", "File", "Competition players"}});
        ASSERT_TRUE(f);
        auto& l = static_cast<TIntSpelerWijzigenForm&>(*f);
        bestuurder.Bij("TToevoegenAanGroepForm", [this](QDialog& d) {
            auto& t = static_cast<TToevoegenAanGroepForm&>(d);
            t.ledenLijst->selectAll();
            ui.answers.push_back(Answer::Yes);
            Druk(t.voegToeKnop);
        });
        bestuurder.Bij("TWijzigIntSpelerForm", [](QDialog& d) { Druk(static_cast<TWijzigIntSpelerForm&>(d).SlaOpKnop); });
        l.voegToeKnop->click();
        l.sluitKnop->click();
    }
    ASSERT_EQ(Deelnemers(), Spelers);

    // Every round paired by "Make pairing" and its games given 1-0, 0-1 and a draw in turn.
    for (int ronde = 1; ronde <= Rondes; ++ronde) {
        {
            std::unique_ptr<QDialog> f = Open<TIndelenForm>({{"Competities", "Indeling maken"}, {"Competitions", "Make pairing"}});
            ASSERT_TRUE(f);
            auto& i = static_cast<TIndelenForm&>(*f);
            AvondKnop(i, 18)->click();
            ASSERT_TRUE(i.SlaOpEnSluit()) << "round " << ronde;
        }
        std::unique_ptr<QDialog> f = Open<TUitslagenForm>({{"Competities", "Uitslagen invoeren"}, {"Competitions", "Enter results"}});
        ASSERT_TRUE(f);
        auto& u = static_cast<TUitslagenForm&>(*f);
        static const int toetsen[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3};
        int n = ronde, partijen = 0;
        for (int r = 0; r < u.RegelLijst->topLevelItemCount(); ++r) {
            if (!u.Model().Regels()[size_t(r)].HeeftZwart())
                continue;
            u.RegelLijst->setCurrentItem(u.RegelLijst->topLevelItem(r));
            u.RegelLijst->setFocus();
            QKeyEvent e(QEvent::KeyPress, toetsen[n++ % 3], Qt::NoModifier);
            QApplication::sendEvent(u.RegelLijst, &e);
            ++partijen;
        }
        ASSERT_EQ(partijen, Spelers / 2) << "round " << ronde;
        AvondKnop(u, 1)->click();
    }
    EXPECT_EQ(p.Competitiegegevens.Gegevens[1].LaatstIngevoerdeRonde, Rondes);
    const QVariant paren = p.db.scalar(QStringLiteral("Select count(*) From RndUitsl Where Jaar = :J and Groep = 1 "
                                                      "and Lidnummer < LidnummerTegenstander"),
                                       {{QStringLiteral("J"), Jaar}});
    const QVariant verschillend = p.db.scalar(QStringLiteral("Select count(*) From (Select distinct Lidnummer, LidnummerTegenstander "
                                                             "From RndUitsl Where Jaar = :J and Groep = 1 "
                                                             "and Lidnummer < LidnummerTegenstander)"),
                                              {{QStringLiteral("J"), Jaar}});
    EXPECT_EQ(paren.toInt(), Rondes * Spelers / 2);
    EXPECT_EQ(verschillend.toInt(), paren.toInt()) << "a pair met twice";
    HoudtElkeRegel(p, "the Swiss of twelve");
    LeesTerug();
    EXPECT_TRUE(ui.answers.empty());
    for (const auto& [soort, tekst] : ui.messages)
        EXPECT_NE(soort, MessageKind::Error) << tekst.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Edities, ScenarioEersteAvond,
                         ::testing::Values(Editie{TProgramma::Schaken, TaalNederlands}, Editie{TProgramma::Schaken, TaalEngels},
                                           Editie{TProgramma::Dammen, TaalNederlands}, Editie{TProgramma::Dammen, TaalEngels}),
                         [](const auto& info) {
                             return EditieNaam(info.param.editie).toStdString() + (info.param.taal == TaalEngels ? "English" : "Dutch");
                         });

} // namespace eersteavond
