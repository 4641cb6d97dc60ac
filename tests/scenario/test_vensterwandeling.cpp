// Every dialog of the program opened over a played season whose names look like markup: a label that
// shows a name shows it as it stands (never bold, never a link), and a help, print or JPG button shows
// the program's own picture of its command. And every window the menus open, over a played season, looked
// at with every round and cycle chosen in turn: the database file keeps its bytes, and read alone it
// says what it says written.
#include "seizoen.h"
#include "vensterhulp.h"

#include "program/window/dialoogregister.h"
#include "program/window/menutabel.h"
#include "program/shell/boekingsitems.h"
#include "app/lists/lijstindeling.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/lists/lijstindelingform.h"
#include "competition/soortranglijst.h"
#include "finance/poorten.h"
#include "finance/tabellen/relaties.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace club;
using namespace club::test;

namespace {

const QString Vijandig = QStringLiteral("Bos & <b>Zonen</b>");

bool ZelfdeBeeld(const QIcon& a, const QIcon& b)
{
    return a.pixmap(24, 24).toImage() == b.pixmap(24, 24).toImage();
}

} // namespace

TEST(ScenarioVensters, NamesShowAsTheyStandAndHelpAndPrintShowTheirPictures)
{
    QTemporaryDir dir;
    Seizoen s(dir.path());
    ASSERT_NO_FATAL_FAILURE(s.Begin());
    ASSERT_NO_FATAL_FAILURE(s.SpeelRonde(1));
    Programma& p = s.p;
    const int lid = s.leden[0];
    const int persoon = p.db.scalar(QStringLiteral("Select Spelernummer From Leden Where LidNummer = :L"), {{QStringLiteral("L"), lid}}).toInt();
    const int team = s.teamLeden[0];
    // The member's surname, every competition's name, every team's name and the club's name.
    const db::Values naam{{QStringLiteral("N"), Vijandig}};
    p.db.exec(QStringLiteral("Update Spelers Set Naam = :N Where Spelernummer = :S"), {{QStringLiteral("N"), Vijandig}, {QStringLiteral("S"), persoon}});
    p.db.exec(QStringLiteral("Update Groepgeg Set Competitienaam = :N"), naam);
    p.db.exec(QStringLiteral("Update CompetitieTeams Set TeamNaam = :N"), naam);
    p.db.exec(QStringLiteral("Update Clubgeg Set Clubnaam = :N"), naam);
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, s.d));
    p.sel.HuidigeGroep = Keizer;
    p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[Keizer].LaatstIngevoerdeRonde;

    const QString helpHint = p.teksten.Lees(p.sel.HuidigeTaal, 2, 2, 1, 0, soorttekst::BitBtn, 2).HintTekst;
    const QString printHint = p.teksten.Lees(p.sel.HuidigeTaal, 2, 2, 1, 0, soorttekst::BitBtn, 8).HintTekst;
    const QString jpgHint = p.teksten.Lees(p.sel.HuidigeTaal, 2, 2, 1, 0, soorttekst::BitBtn, 9).HintTekst;
    ASSERT_EQ(helpHint, QStringLiteral("Help"));
    ASSERT_EQ(printHint, QStringLiteral("Print lijst"));
    ASSERT_EQ(jpgHint, QStringLiteral("Sla printlijst op als JPG"));

    // The dialogs with the Tag each is opened with: a member, a person, a team, a menu.
    const struct {
        const char* klasse;
        int Tag;
    } vensters[] = {
        {"TAlgemeenForm", 0},          {"TWaardepuntenForm", 0},       {"TBarrierepuntenForm", 0},
        {"TSubgroepenForm", 0},        {"TVolgnrVolgordeForm", 0},     {"TUitslagenForm", 0},
        {"TWyzigRondeGegForm", 0},     {"TVerwijderRondenForm", 0},    {"TJaarnieuwForm", 0},
        {"TVeranderJaarForm", 0},      {"TJaarVerwijderForm", 0},      {"TVeranderGroepForm", 0},
        {"TPagesJaarGegDlg", 0},       {"TCyclusnaamForm", 0},         {"TCrossTableForm", 0},
        {"TScoreTableForm", 0},        {"TCompetitieTeamsForm", 0},    {"TCompTeamtoevoegenForm", 0},
        {"TCompTeamWijzigenForm", team}, {"TCompetitieTeamSpelersForm", team}, {"TTeamSpelersToevoegenForm", team},
        {"TPromotieForm", 0},          {"TVerbodenIndForm", lid},      {"TAfwRondenForm", lid},
        {"TVerbodenIndLijstForm", 0},  {"TIndelenForm", 0},            {"TRanglijstForm", 0},
        {"TRatinglijstForm", 0},       {"TStijgerlijstForm", 0},       {"TTPRlijstForm", 0},
        {"TLidmaatschapForm", 0},      {"TLedenToevoegenForm", 0},     {"TSpelerToevoegenForm", 0},
        {"TWijzigSpelerForm", persoon}, {"TSpelergegevensForm", persoon}, {"TWijzigLidForm", lid},
        {"TSpelerlijstForm", 0},       {"TLedenlijstForm", 0},         {"TLidgegevensForm", lid},
        {"TIntSpelerWijzigenForm", 0}, {"TCopyRatingForm", 0},         {"TToevoegenAanGroepForm", 0},
        {"TWijzigIntSpelerForm", lid}, {"TIntSpelergegevensForm", lid}, {"TUitslagenLijstForm", 0},
        {"TAfweziglijstForm", 0},      {"TAfgebrokenForm", 0},         {"TGeenUitslagForm", 0},
        {"TRondegegevensForm", 0},     {"TAfzeggingenLijstForm", 0},   {"TIntRondegegevensForm", lid},
        {"TLijstenindelingForm", 3},
    };
    const DialoogRegister register_ = ProgrammaDialogen();
    QStringList metNaam;
    int knoppen = 0;
    for (const auto& v : vensters) {
        SCOPED_TRACE(v.klasse);
        const DialoogFabriek maak = register_.Fabriek(QLatin1String(v.klasse));
        ASSERT_TRUE(maak);
        std::unique_ptr<QDialog> f = maak(DialoogContext{p, s.d, nullptr, v.Tag});
        ASSERT_TRUE(f);
        f->show();
        QApplication::processEvents();
        bool gezien = false;
        for (const QLabel* l : f->findChildren<QLabel*>())
            if (l->text().contains(QStringLiteral("<b>Zonen</b>"))) {
                gezien = true;
                EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString() << " reads the name as markup";
            }
        if (gezien)
            metNaam << QLatin1String(v.klasse);
        for (const QPushButton* k : f->findChildren<QPushButton*>()) {
            if (k->icon().isNull())
                continue; // a button with a caption only
            if (k->toolTip() == helpHint) {
                ++knoppen;
                EXPECT_TRUE(ZelfdeBeeld(k->icon(), HelpIcoon())) << k->objectName().toStdString() << " is help";
            } else if (k->toolTip() == printHint) {
                ++knoppen;
                EXPECT_TRUE(ZelfdeBeeld(k->icon(), PrintIcoon())) << k->objectName().toStdString() << " prints";
            } else if (k->toolTip() == jpgHint) {
                ++knoppen;
                EXPECT_TRUE(ZelfdeBeeld(k->icon(), JpgIcoon())) << k->objectName().toStdString() << " saves pictures";
            }
        }
        f->hide();
    }
    // The name reached the labels of the dialogs that show one person.
    for (const char* klasse : {"TSpelergegevensForm", "TWijzigLidForm", "TLidgegevensForm", "TIntRondegegevensForm"})
        EXPECT_TRUE(metNaam.contains(QLatin1String(klasse))) << klasse << " shows no name; seen in: "
                                                             << metNaam.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(knoppen, 40);
    for (const auto& [soort, tekst] : s.ui.messages)
        EXPECT_NE(soort, MessageKind::Error) << tekst.toStdString();
}

namespace {

// The jobs the menus start: each writes what the user chose it for as it opens.
bool IsMenutaak(const QString& klasse)
{
    for (const char* taak : {"TSorterenForm", "TExtSpelersSorterenForm", "TTeamsSorterenForm", "TProlongerenForm", "TDCAdminForm"})
        if (klasse == QLatin1String(taak))
            return true;
    return false;
}

// The season settings: their boxes of numbers are settings to type, no choosers.
bool IsInstelling(const QString& klasse)
{
    return klasse == QLatin1String("TPagesJaarGegDlg");
}

// The round and cycle choosers of a window: its choice boxes (not typed in) whose entries are all
// whole numbers. Each is stepped through its entries as the user chooses them, and with each entry of
// one the others again (a cycle chosen, every round of it).
void StapRondes(QDialog& f, QStringList gedaan = {})
{
    for (QComboBox* c : f.findChildren<QComboBox*>()) {
        if (gedaan.contains(c->objectName()) || !c->isVisible() || !c->isEnabled() || c->isEditable() || c->count() < 2)
            continue;
        bool getallen = true;
        for (int i = 0; i < c->count() && getallen; ++i)
            c->itemText(i).trimmed().toInt(&getallen);
        if (!getallen)
            continue;
        gedaan << c->objectName();
        for (int i = 0; i < c->count(); ++i) {
            c->setCurrentIndex(i);
            Q_EMIT c->activated(i);
            QApplication::processEvents();
            StapRondes(f, gedaan);
            if (!f.isVisible())
                return;
        }
    }
}

// Every window the menus open but their jobs, with the day books of the booking menu, over each
// competition, and the column editor of every list layout the list menus offer; each shown, its round
// and cycle choosers stepped and closed as the user closes it (Escape); nothing typed, none asks (the
// user has no answer scripted). What each said, as "class: text".
QStringList KijkOveral(Seizoen& s)
{
    Programma& p = s.p;
    const DialoogRegister register_ = ProgrammaDialogen();
    std::vector<std::pair<QString, int>> vensters;
    for (const MenuRegel& r : MenuTabel())
        if (r.dialoog && !IsMenutaak(QLatin1String(r.dialoog)) && register_.Heeft(QLatin1String(r.dialoog)))
            vensters.emplace_back(QLatin1String(r.dialoog), r.tag);
    for (const BoekingsItem& b : BoekingsItems(p))
        vensters.emplace_back(financien::Boekstukken.Klasse(), b.Dagboeknummer);
    QStringList gezegd;
    ModaleWachter wachter;
    const auto zeg = [&](const QString& klasse) {
        for (const auto& [soort, tekst] : s.ui.messages)
            gezegd << klasse + QStringLiteral(": ") + tekst;
        for (const QString& tekst : wachter.gezien)
            gezegd << klasse + QStringLiteral(" showed ") + tekst;
        s.ui.messages.clear();
        wachter.gezien.clear();
    };
    for (const int groep : {Keizer, Zwitsers, Teams}) {
        p.sel.HuidigeGroep = groep;
        p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[groep].LaatstIngevoerdeRonde;
        for (const auto& [klasse, Tag] : vensters) {
            SCOPED_TRACE(klasse.toStdString() + " " + std::to_string(groep));
            std::unique_ptr<QDialog> f = register_.Fabriek(klasse)(DialoogContext{p, s.d, nullptr, Tag});
            if (f) {
                f->show();
                QApplication::processEvents();
                if (f->isVisible() && !IsInstelling(klasse))
                    StapRondes(*f);
                f->reject();
                QApplication::processEvents();
            }
            zeg(klasse);
        }
    }
    const int soort = int(BepaalSoortRanglijst(p.Competitiegegevens.Gegevens[p.sel.HuidigeGroep]));
    for (const int hoofdmenu : {2, 3})
        for (const LijstRecord& l : LeesLijstRecords(Omgeving::Van(p), hoofdmenu, soort)) {
            TLijstindelingForm f(p, s.d, LijstCoordinaten{hoofdmenu, l.Menu, l.Submenu, l.Prog});
            f.show();
            QApplication::processEvents();
            f.reject();
            zeg(QStringLiteral("TLijstindelingForm ") + l.Naam);
        }
    return gezegd;
}


} // namespace

// A season played to round 8 (the Keizer competition's second cycle begun), its members' debtor relations
// stored without the names of their persons and the competition lists' column headings without rows:
// every window the menus open shows it and every round and cycle is chosen, and the database file keeps
// its bytes. Opened again to be read alone, the same windows say the same, nothing refused.
TEST(ScenarioVensters, LookingAtEveryWindowAndRoundWritesNothing)
{
    QTemporaryDir dir;
    Seizoen s(dir.path());
    ASSERT_NO_FATAL_FAILURE(s.Begin());
    for (int r = 1; r <= 8; ++r)
        ASSERT_NO_FATAL_FAILURE(s.SpeelRonde(r));
    Programma& p = s.p;
    p.Competitiegegevens.Gegevens[Keizer].CompetitiePerCyclus = true;
    p.Competitiegegevens.Gegevens[Keizer].Sorteren = true;
    p.Competitiegegevens.Write(p.db, p.sel, p.Jaargegevens.AantalGroepen, Keizer);
    s.Herbereken(Keizer);
    int relatie = financien::HoogsteRelatienummer(p.db);
    for (int i = 0; i < 5; ++i)
        financien::VoegLidRelatieToe(p.db, ++relatie, s.leden[size_t(i)], Jaar);
    p.db.exec(QStringLiteral("DELETE FROM Teksten WHERE SoortTekstItem = :S AND Hoofdmenu IN (2, 3)"),
              {{QStringLiteral("S"), soorttekst::ItemInLijst}});
    s.ui.messages.clear();
    const QString pad = p.db.path();
    p.db.close();
    const QByteArray voor = test::FileBytes(pad);
    p.db.open(pad, false);

    const QStringList geschreven = KijkOveral(s);
    p.db.close();
    EXPECT_TRUE(test::FileBytes(pad) == voor) << "a window or a round looked at wrote to the database";

    p.db.open(pad, false, db::Access::ReadOnly);
    ASSERT_TRUE(OpenDataBase(p, s.d));
    s.ui.messages.clear();
    const QStringList gelezen = KijkOveral(s);
    p.db.close();
    EXPECT_TRUE(test::FileBytes(pad) == voor);
    EXPECT_EQ(gelezen.join(QLatin1Char('\n')).toStdString(), geschreven.join(QLatin1Char('\n')).toStdString())
        << "read alone, a window said what it does not say on a database it may write";
    EXPECT_FALSE(gelezen.join(QLatin1Char('\n')).contains(pad)) << "a refusal to store while only looking";
}
