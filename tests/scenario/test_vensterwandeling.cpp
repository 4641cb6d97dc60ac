// Every dialog of the program opened over a played season whose names look like markup: a label that
// shows a name shows it as it stands (never bold, never a link), and a help, print or JPG button shows
// the program's own picture of its command. And every window the menus open, over a played season, looked
// at with every round and cycle chosen in turn: the database file keeps its bytes, and read alone it
// says what it says written.
#include "boekenpen.h"
#include "seizoen.h"
#include "vensterhulp.h"

#include "program/window/dialoogregister.h"
#include "program/window/menutabel.h"
#include "program/shell/boekingsitems.h"
#include "app/lists/lijstindeling.h"
#include "app/ui/kit/knopiconen.h"
#include "app/ui/lists/lijstindelingform.h"
#include "competition/soortranglijst.h"
#include "competition/standings/herberekening.h"
#include "competition/standings/ui/standui.h"
#include "finance/poorten.h"
#include "finance/tabellen/relaties.h"
#include "platform/db/writetrace.h"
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

// What one window said and wrote while it was looked at.
struct Gezien {
    QStringList gezegd;     // as "class: text"
    QStringList geschreven; // as "class (competition g) wrote: statement"
};

// Window `klasse` of `register_` made with `Tag`, shown, its round and cycle choosers stepped and closed as the user
// closes it (Escape); nothing typed, none asks (the user has no answer scripted). Every row it writes is named by the
// statement that wrote it, a row written with the values it held too: SQLite then leaves the file's bytes as they
// were, and such a write would pass a comparison of the file unseen.
void BekijkVenster(Seizoen& s, const DialoogRegister& register_, const QString& klasse, int Tag, Gezien& gezien)
{
    Programma& p = s.p;
    ModaleWachter wachter;
    {
        const db::WriteTrace spoor(p.db);
        std::unique_ptr<QDialog> f = register_.Fabriek(klasse)(DialoogContext{p, s.d, nullptr, Tag});
        if (f) {
            f->show();
            QApplication::processEvents();
            if (f->isVisible() && !IsInstelling(klasse))
                StapRondes(*f);
            f->reject();
            QApplication::processEvents();
        }
        for (const QString& sql : spoor.statements())
            gezien.geschreven << QStringLiteral("%1 (competition %2) wrote: %3").arg(klasse).arg(p.sel.HuidigeGroep).arg(sql);
    }
    for (const auto& [soort, tekst] : s.ui.messages)
        gezien.gezegd << klasse + QStringLiteral(": ") + tekst;
    for (const QString& tekst : wachter.gezien)
        gezien.gezegd << klasse + QStringLiteral(" showed ") + tekst;
    s.ui.messages.clear();
}

// Every window the menus open but their jobs, with the day books of the booking menu, over each
// competition, and the column editor of every list layout the list menus offer, each looked at as
// BekijkVenster does.
Gezien KijkOveral(Seizoen& s)
{
    Programma& p = s.p;
    const DialoogRegister register_ = ProgrammaDialogen();
    std::vector<std::pair<QString, int>> vensters;
    for (const MenuRegel& r : MenuTabel())
        if (r.dialoog && !IsMenutaak(QLatin1String(r.dialoog)) && register_.Heeft(QLatin1String(r.dialoog)))
            vensters.emplace_back(QLatin1String(r.dialoog), r.tag);
    for (const BoekingsItem& b : BoekingsItems(p))
        vensters.emplace_back(financien::Boekstukken.Klasse(), b.Dagboeknummer);
    Gezien gezien;
    for (const int groep : {Keizer, Zwitsers, Teams}) {
        p.sel.HuidigeGroep = groep;
        p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[groep].LaatstIngevoerdeRonde;
        for (const auto& [klasse, Tag] : vensters) {
            SCOPED_TRACE(klasse.toStdString() + " " + std::to_string(groep));
            BekijkVenster(s, register_, klasse, Tag, gezien);
        }
    }
    const int soort = int(BepaalSoortRanglijst(p.Competitiegegevens.Gegevens[p.sel.HuidigeGroep]));
    for (const int hoofdmenu : {2, 3})
        for (const LijstRecord& l : LeesLijstRecords(Omgeving::Van(p), hoofdmenu, soort)) {
            const QString naam = QStringLiteral("TLijstindelingForm ") + l.Naam;
            ModaleWachter wachter;
            {
                const db::WriteTrace spoor(p.db);
                TLijstindelingForm f(p, s.d, LijstCoordinaten{hoofdmenu, l.Menu, l.Submenu, l.Prog});
                f.show();
                QApplication::processEvents();
                f.reject();
                for (const QString& sql : spoor.statements())
                    gezien.geschreven << naam + QStringLiteral(" wrote: ") + sql;
            }
            for (const auto& [soort, tekst] : s.ui.messages)
                gezien.gezegd << naam + QStringLiteral(": ") + tekst;
            for (const QString& tekst : wachter.gezien)
                gezien.gezegd << naam + QStringLiteral(" showed ") + tekst;
            s.ui.messages.clear();
        }
    return gezien;
}

// A window planted to break the rule, with a round chooser as the windows have one: choosing a round
// recalculates the competition (which stores the last round's standings as they stood), or writes the
// competition's name over itself. Neither changes a byte of the file.
class SchrijvendVenster : public QDialog {
public:
    SchrijvendVenster(Programma& p, bool herbereken)
    {
        auto* ronden = new QComboBox(this);
        ronden->setObjectName(QStringLiteral("Ronden"));
        ronden->addItems({QStringLiteral("1"), QStringLiteral("2")});
        ronden->resize(80, 24);
        connect(ronden, &QComboBox::activated, this, [&p, herbereken](int i) {
            if (herbereken) {
                StandOmgeving o = StandOmgevingVan(p);
                o.kern.sel.HuidigeRonde = i + 1;
                HerberekenLaatsteRonde(o);
            } else {
                p.db.exec(QStringLiteral("Update Groepgeg Set CompetitieNaam = CompetitieNaam Where Jaar = :J And Groep = :G"),
                          {{QStringLiteral("J"), p.sel.HuidigJaar}, {QStringLiteral("G"), p.sel.HuidigeGroep}});
            }
        });
    }
};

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
        financien::VoegLidRelatieToe(test::Pen(p.db), ++relatie, s.leden[size_t(i)], Jaar);
    p.db.exec(QStringLiteral("DELETE FROM Teksten WHERE SoortTekstItem = :S AND Hoofdmenu IN (2, 3)"),
              {{QStringLiteral("S"), soorttekst::ItemInLijst}});
    s.ui.messages.clear();
    const QString pad = p.db.path();
    p.db.close();
    const QByteArray voor = test::FileBytes(pad);
    p.db.open(pad, false);

    const Gezien geschreven = KijkOveral(s);
    p.db.close();
    EXPECT_TRUE(test::FileBytes(pad) == voor) << "a window or a round looked at wrote to the database";
    for (const QString& schrijft : geschreven.geschreven)
        ADD_FAILURE() << schrijft.toStdString();

    p.db.open(pad, false, db::Access::ReadOnly);
    ASSERT_TRUE(OpenDataBase(p, s.d));
    s.ui.messages.clear();
    const Gezien gelezen = KijkOveral(s);
    p.db.close();
    EXPECT_TRUE(test::FileBytes(pad) == voor);
    EXPECT_EQ(gelezen.gezegd.join(QLatin1Char('\n')).toStdString(), geschreven.gezegd.join(QLatin1Char('\n')).toStdString())
        << "read alone, a window said what it does not say on a database it may write";
    EXPECT_FALSE(gelezen.gezegd.join(QLatin1Char('\n')).contains(pad)) << "a refusal to store while only looking";
    for (const QString& schrijft : gelezen.geschreven)
        ADD_FAILURE() << schrijft.toStdString();
}

// The walk names the window and the statement of every write it sees, also where the file's bytes do not show it: a
// window that recalculates as a round is chosen (storing the last round's standings again), and one that writes a
// value over itself, which leaves every byte as it was.
TEST(ScenarioVensters, AWindowThatWritesWhatStoodIsNamedWithItsStatement)
{
    QTemporaryDir dir;
    Seizoen s(dir.path());
    ASSERT_NO_FATAL_FAILURE(s.Begin());
    ASSERT_NO_FATAL_FAILURE(s.SpeelRonde(1));
    ASSERT_NO_FATAL_FAILURE(s.SpeelRonde(2));
    Programma& p = s.p;
    s.Herbereken(Keizer);
    p.sel.HuidigeGroep = Keizer;
    s.ui.messages.clear();
    DialoogRegister r;
    r.Registreer(QStringLiteral("THerberekenendVenster"),
                 [](const DialoogContext& c) { return std::make_unique<SchrijvendVenster>(c.programma, true); });
    r.Registreer(QStringLiteral("TOverschrijvendVenster"),
                 [](const DialoogContext& c) { return std::make_unique<SchrijvendVenster>(c.programma, false); });
    const QString pad = p.db.path();
    const struct {
        const char* klasse;
        const char* tabel;
        bool zelfdeBytes; // the file keeps its bytes: only the trace sees the write
    } gevallen[] = {{"THerberekenendVenster", "Afgelint", false}, {"TOverschrijvendVenster", "Groepgeg", true}};
    for (const auto& [klasse, statement, zelfdeBytes] : gevallen) {
        SCOPED_TRACE(klasse);
        const QByteArray voor = test::FileBytes(pad);
        Gezien gezien;
        BekijkVenster(s, r, QLatin1String(klasse), 0, gezien);
        if (zelfdeBytes)
            EXPECT_TRUE(test::FileBytes(pad) == voor) << "the plant changes no byte";
        ASSERT_FALSE(gezien.geschreven.isEmpty());
        const QString gemeld = gezien.geschreven.join(QLatin1Char('\n'));
        EXPECT_TRUE(gemeld.startsWith(QLatin1String(klasse) + QStringLiteral(" (competition 1) wrote: "))) << gemeld.toStdString();
        EXPECT_TRUE(gemeld.contains(QLatin1String(statement), Qt::CaseInsensitive)) << gemeld.toStdString();
        EXPECT_TRUE(gezien.gezegd.isEmpty()) << gezien.gezegd.join(QLatin1Char('\n')).toStdString();
    }
}
