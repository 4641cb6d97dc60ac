// The main window on a new installation: the menu tree and tool buttons in both languages, which
// items work in this build, the registry that makes a subsystem's dialog available, the files later
// starts hand over, and the end.
#include "vensterhulp.h"

#include "app/state/hoofdvenster.h"
#include "app/state/programma.h"
#include "program/window/dialoogregister.h"
#include "program/window/hoofdform.h"
#include "program/window/menutabel.h"
#include "app/ui/kit/sluitvraag.h"
#include "exchange/engine/conventies.h"
#include "app/ui/kit/voortgangform.h"
#include "platform/db/database.h"
#include "platform/settingsfile.h"
#include "platform/userinterface.h"
#include "tekst/exchange.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

// The items that are the application's own and work in this build.
bool EigenItem(const MenuRegel& r)
{
    switch (r.actie) {
    case MenuActie::Clubgegevens:
    case MenuActie::Teksten:
    case MenuActie::SluitAf:
    case MenuActie::Inhoud:
    case MenuActie::Info:
    case MenuActie::Versie:
        return true;
    default:
        return false;
    }
}

bool OpentDialoogVanElders(const MenuRegel& r)
{
    return r.actie == MenuActie::Dialoog || r.actie == MenuActie::Lijstenindeling || r.actie == MenuActie::Sorteren;
}

// Accepts its dialog as soon as it is shown.
struct Sluiter : QObject {
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            QTimer::singleShot(0, o, [o] { static_cast<QDialog*>(o)->accept(); });
        return false;
    }
};

// A dialog that closes itself as soon as it is shown, counting how often it was made and shown.
struct Proefdialoog {
    int gemaakt = 0;
    int getoond = 0;
    int tag = -1;
    DialoogFabriek fabriek()
    {
        return [this](const DialoogContext& c) {
            ++gemaakt;
            tag = c.Tag;
            auto d = std::make_unique<QDialog>(c.eigenaar);
            QDialog* ruw = d.get();
            // Closed from the event loop of exec() at every showing, so the test never waits for a user.
            QObject::connect(ruw, &QDialog::finished, [this] { ++getoond; });
            ruw->installEventFilter(new Sluiter(ruw));
            return std::unique_ptr<QDialog>(std::move(d));
        };
    }
};

class HoofdformTaal : public ::testing::TestWithParam<int> {};

} // namespace

// Every caption of the menu tree comes from the text table in the language of the database, every
// item of a subsystem that is not built yet is disabled, the application's own items work, and
// each tool button is usable exactly when its item is and carries its hint in the language.
TEST_P(HoofdformTaal, MenuEnKnoppenInDeTaal)
{
    const int taal = GetParam();
    Installatie installatie;
    if (taal == 2) {
        // The language is the database's setting: a first run makes the database, then it is set.
        StartVenster(TProgramma::Schaken)->close();
        installatie.zetTaal(TProgramma::Schaken, 2);
    }
    auto venster = StartVenster(TProgramma::Schaken);
    ASSERT_EQ(venster->programma().sel.HuidigeTaal, taal);
    EXPECT_TRUE(venster->MenusZichtbaar());

    int gecontroleerd = 0;
    for (const MenuRegel& r : MenuTabel()) {
        const QString naam = QString::fromLatin1(r.naam);
        QAction* a = venster->MenuItem(naam);
        ASSERT_NE(a, nullptr) << r.naam;
        if (r.actie == MenuActie::Scheiding) {
            EXPECT_TRUE(a->isSeparator()) << r.naam;
            EXPECT_TRUE(a->text().isEmpty()) << r.naam << " would show its text";
            continue;
        }
        const QString verwacht = Verwacht({r.Hmnu, r.Mnu, r.Smnu, 0, 0, 0}, taal).tekst;
        ASSERT_FALSE(verwacht.isEmpty()) << "no caption shipped for " << r.naam;
        EXPECT_EQ(a->text(), verwacht) << r.naam;
        // An item opening another subsystem's dialog works exactly when this build has that dialog
        // (an item the competition's settings hide cannot be chosen at all), and the season allows
        // it (the default competition changes only among several).
        // An import is offered only while this program does not keep that part itself.
        const MenuToestand toestand = BepaalMenuToestand(venster->programma());
        const std::map<QString, bool> seizoenKeuze{{QStringLiteral("Veranderenvangroep1"), toestand.Veranderenvangroep},
                                                   {QStringLiteral("Leden3"), toestand.ImportLeden},
                                                   {QStringLiteral("Intern3"), toestand.ImportIntern},
                                                   {QStringLiteral("Extern3"), toestand.ImportExtern},
                                                   {QStringLiteral("Financ3"), toestand.ImportFinancieel}};
        const auto keuze = seizoenKeuze.find(naam);
        const bool toegestaan = keuze == seizoenKeuze.end() || keuze->second;
        if (OpentDialoogVanElders(r) && a->isVisible()) {
            EXPECT_EQ(a->isEnabled(), toegestaan && ProgrammaDialogen().Heeft(QString::fromLatin1(r.dialoog))) << r.naam;
        }
        if (EigenItem(r)) {
            EXPECT_TRUE(a->isEnabled()) << r.naam;
        }
        ++gecontroleerd;
    }
    EXPECT_GT(gecontroleerd, 100);

    for (const Werkbalkknop& k : Werkbalk()) {
        QToolButton* knop = venster->Knop(k.nummer);
        ASSERT_NE(knop, nullptr);
        QAction* item = venster->MenuItem(QString::fromLatin1(k.menuitem));
        EXPECT_EQ(knop->isEnabled(), item->isEnabled()) << "SpeedButton" << k.nummer;
        EXPECT_EQ(knop->toolTip(), Verwacht({0, 0, 0, 0, 16, k.nummer}, taal).hint) << "SpeedButton" << k.nummer;
        EXPECT_FALSE(knop->icon().isNull());
    }
    // Own items and their buttons: close, help, settings, version.
    EXPECT_TRUE(venster->Knop(1)->isEnabled());
    EXPECT_TRUE(venster->Knop(11)->isEnabled());
    EXPECT_TRUE(venster->Knop(14)->isEnabled());
    EXPECT_TRUE(venster->Knop(19)->isEnabled());

    // Every menu as it opens shows no separator at its start or its end nor two in a row (the players
    // menu ended in an empty one), with the items the settings hide left out.
    std::vector<QMenu*> menus;
    for (QMenu* m : venster->findChildren<QMenu*>())
        if (m->menuAction()->isVisible())
            menus.push_back(m);
    ASSERT_GE(menus.size(), 6u);
    for (QMenu* m : menus) {
        m->popup(QPoint(0, 0));
        QApplication::processEvents();
        QStringList getoond;
        for (QAction* a : m->actions())
            if (!m->actionGeometry(a).isEmpty())
                getoond << (a->isSeparator() ? QStringLiteral("-") : a->text());
        m->hide();
        const QString regels = getoond.join(QLatin1Char('|'));
        EXPECT_FALSE(getoond.isEmpty()) << m->objectName().toStdString();
        EXPECT_FALSE(getoond.value(0) == QStringLiteral("-") || getoond.value(getoond.size() - 1) == QStringLiteral("-")
                     || regels.contains(QStringLiteral("-|-")))
            << m->objectName().toStdString() << ": " << regels.toStdString();
    }

    // The timer has applied the rules of the settings: the federation files only with Dutch texts.
    EXPECT_EQ(venster->MenuItem(QStringLiteral("KNSBLeden1"))->isVisible(), taal == 1);
    EXPECT_EQ(venster->MenuItem(QStringLiteral("KNSBRatingbestand2"))->isVisible(), taal == 1);

    // Status bar: date and time right, no keyboard state without an X11 display.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}   \\d\\d:\\d\\d:\\d\\d$"))
                    .match(venster->Paneel(5)->text())
                    .hasMatch())
        << venster->Paneel(5)->text().toStdString();
    for (int i = 2; i <= 4; ++i)
        EXPECT_TRUE(venster->Paneel(i)->text().isEmpty());
    EXPECT_FALSE(venster->Paneel(1)->text().isEmpty());
    EXPECT_EQ(venster->Paneel(1)->textFormat(), Qt::PlainText) << "the competition's name as it stands";
    EXPECT_TRUE(venster->Toestandsklok().isActive());
}

INSTANTIATE_TEST_SUITE_P(Talen, HoofdformTaal, ::testing::Values(1, 2));

// Every dialog the menus open is registered, so no menu item stays disabled for want of its dialog.
TEST(Hoofdform, ElkeDialoogVanDeMenusBestaat)
{
    const DialoogRegister dialogen = ProgrammaDialogen();
    int dialoogItems = 0;
    for (const MenuRegel& r : MenuTabel()) {
        if (r.actie != MenuActie::Dialoog)
            continue;
        ++dialoogItems;
        EXPECT_TRUE(dialogen.Heeft(QString::fromLatin1(r.dialoog))) << r.naam << " (" << r.dialoog << ")";
    }
    EXPECT_GT(dialoogItems, 50);
}

// Before the database has been found fit the menus and the tool bar are hidden.
TEST(Hoofdform, MenusVerborgenTotDeDatabaseGeschiktIs)
{
    Installatie installatie;
    THoofdform venster(TProgramma::Schaken);
    EXPECT_FALSE(venster.MenusZichtbaar());
    for (const char* naam : HoofdmenuNamen)
        EXPECT_FALSE(venster.MenuItem(QString::fromLatin1(naam))->isVisible()) << naam;
    EXPECT_FALSE(venster.Toestandsklok().isActive());
}

// A subsystem that registers its dialog makes the menu item and its tool button usable; choosing
// either opens the dialog. The import dialogs are made once and shown again.
TEST(Hoofdform, GeregistreerdeDialoogIsBruikbaar)
{
    Installatie installatie;
    Proefdialoog spelers, import;
    DialoogRegister dialogen;
    dialogen.Registreer(QStringLiteral("TSpelerlijstForm"), spelers.fabriek());
    dialogen.Registreer(QStringLiteral("TImportFinancieelForm"), import.fabriek(), true);
    auto venster = StartVenster(TProgramma::Schaken, dialogen);

    QAction* item = venster->MenuItem(QStringLiteral("Spelerlijst1"));
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(venster->Knop(3)->isEnabled());
    EXPECT_FALSE(venster->MenuItem(QStringLiteral("Ledenlijst1"))->isEnabled());
    venster->Knop(3)->click();
    item->trigger();
    EXPECT_EQ(spelers.gemaakt, 2);
    EXPECT_EQ(spelers.getoond, 2);
    EXPECT_EQ(spelers.tag, 0);

    spelers.gemaakt = spelers.getoond = 0;

    // A new installation keeps its own books, so importing financial data is refused until the
    // settings allow it; the registered dialog alone does not make the item usable.
    QAction* financ = venster->MenuItem(QStringLiteral("Financ3"));
    EXPECT_FALSE(financ->isEnabled());
    MenuToestand toestand;
    toestand.ImportFinancieel = true;
    venster->ZetMenuToestand(toestand);
    EXPECT_TRUE(financ->isEnabled());
    financ->trigger();
    financ->trigger();
    EXPECT_EQ(import.gemaakt, 1);
    EXPECT_EQ(import.getoond, 2);
}

// Closing the window ends the program's work: the timer stops, the help window closes and the
// database is backed up into the backup folder.
TEST(Hoofdform, AfsluitenMaaktReservekopieEnSluitHelp)
{
    Installatie installatie;
    const QString backup = installatie.home() + QStringLiteral("/reservekopie");
    QDir().mkpath(backup);
    SettingsFile(SettingsFile::defaultPath(QStringLiteral("Tesmar"))).setValue(SettingsFile::DBBackupPath, backup);
    auto venster = StartVenster(TProgramma::Schaken);

    venster->MenuItem(QStringLiteral("Inhoud1"))->trigger();
    QWidget* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("THelpForm") && w->isVisible())
            help = w;
    ASSERT_NE(help, nullptr) << "the help window did not open";

    {
        ModaleWachter wachter;
        venster->close();
        EXPECT_TRUE(wachter.gezien.isEmpty()) << wachter.gezien.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_FALSE(venster->Toestandsklok().isActive());
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(QFile::exists(backup + QStringLiteral("/Tesmar.sqlite")));
    EXPECT_FALSE(venster->programma().db.isOpen());
}

// A start that cannot go on tells the user why and leaves the menus hidden and the timer off; the
// program then ends.
TEST(Hoofdform, MisluktStartMetMelding)
{
    const struct {
        const char* geval;
        std::function<void(const Installatie&)> verpest;
    } gevallen[] = {
        {"settings file cannot be written",
         [](const Installatie& i) {
             // A file where the configuration folder should be: not even the administrator can make it.
             QFile f(i.home() + QStringLiteral("/geen-map"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             qputenv("XDG_CONFIG_HOME", (i.home() + QStringLiteral("/geen-map/config")).toUtf8());
         }},
        {"database file is no database",
         [](const Installatie& i) {
             const QString bestand = i.databaseBestand(TProgramma::Schaken);
             QDir().mkpath(QFileInfo(bestand).path());
             QFile f(bestand);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(4096, 'x'));
         }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        Installatie installatie;
        g.verpest(installatie);
        THoofdform venster(TProgramma::Schaken);
        venster.show();
        ModaleWachter wachter;
        EXPECT_FALSE(venster.Start());
        ASSERT_EQ(wachter.gezien.size(), 1);
        EXPECT_TRUE(wachter.gezien[0].startsWith(QLatin1String("QMessageBox: "))) << wachter.gezien[0].toStdString();
        EXPECT_GT(wachter.gezien[0].size(), 20);
        EXPECT_FALSE(venster.MenusZichtbaar());
        EXPECT_FALSE(venster.Toestandsklok().isActive());
        venster.close();
        EXPECT_EQ(wachter.gezien.size(), 1) << "closing after a failed start shows nothing more";
    }
}

// "Teksten" reads the list layouts and then the texts in again; the menu shows the texts at once.
TEST(Hoofdform, TekstenOpnieuwInlezen)
{
    Installatie installatie;
    auto venster = StartVenster(TProgramma::Schaken);
    Programma& p = venster->programma();
    QAction* club = venster->MenuItem(QStringLiteral("Clubgegevens1"));
    p.db.exec(QStringLiteral("Update Teksten Set Tekst = 'Verknoeid' Where Taal = 1 and HoofdMenu = 1 and Menu = 2 "
                             "and SubMenu = 0 and Prog = 0 and SoortTekstItem = 0"));
    venster->LeesMenu();
    ASSERT_EQ(club->text(), QStringLiteral("Verknoeid"));

    ModaleWachter wachter;
    venster->MenuItem(QStringLiteral("Teksten1"))->trigger();
    EXPECT_TRUE(wachter.gezien.isEmpty()) << wachter.gezien.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(club->text(), QStringLiteral("&Clubgegevens"));
    EXPECT_EQ(venster->Boekingsmenu()->actions().size(), 4);
    EXPECT_TRUE(venster->windowTitle().contains(QStringLiteral("Seizoen")));
}

// A dialog opens another subsystem's registered dialog through the window with a tag of its own
// and gets its modal result; a dialog this build does not have gives nothing.
TEST(Hoofdform, ToonDialoogVoorEenAndereDialoog)
{
    Installatie installatie;
    Proefdialoog editor;
    DialoogRegister dialogen;
    dialogen.Registreer(QStringLiteral("TWijzigIntSpelerForm"), editor.fabriek());
    auto venster = StartVenster(TProgramma::Schaken, dialogen);
    EXPECT_TRUE(venster->HeeftDialoog(QStringLiteral("TWijzigIntSpelerForm")));
    EXPECT_FALSE(venster->HeeftDialoog(QStringLiteral("TIntRondegegevensForm")));
    EXPECT_EQ(venster->ToonDialoog(QStringLiteral("TWijzigIntSpelerForm"), nullptr, -10002), std::optional<int>(QDialog::Accepted));
    EXPECT_EQ(editor.tag, -10002);
    EXPECT_EQ(editor.getoond, 1);
    EXPECT_EQ(venster->ToonDialoog(QStringLiteral("TIntRondegegevensForm"), nullptr, 7), std::nullopt);
}

// A dialog opens another subsystem's dialog through the window's services: by its class name, with
// the Tag and the rows it steps through; the result comes back, and a dialog not in the build is
// reported missing instead of shown.
TEST(Hoofdform, DialoogOpenenVanuitEenDialoog)
{
    Installatie installatie;
    DialoogRegister dialogen;
    int tag = 0;
    StapLijst* gekregen = nullptr;
    dialogen.Registreer(QStringLiteral("TWijzigSpelerForm"), [&](const DialoogContext& c) {
        tag = c.Tag;
        gekregen = c.lijst;
        auto d = std::make_unique<QDialog>(c.eigenaar);
        QDialog* ruw = d.get();
        ruw->installEventFilter(new Sluiter(ruw));
        // The dialog stepped to the last row before it closed.
        if (c.lijst)
            c.lijst->rij = int(c.lijst->nummers.size()) - 1;
        return std::unique_ptr<QDialog>(std::move(d));
    });
    auto venster = StartVenster(TProgramma::Schaken, dialogen);
    Diensten& d = *venster;
    EXPECT_TRUE(d.HeeftDialoog(QStringLiteral("TWijzigSpelerForm")));
    EXPECT_FALSE(d.HeeftDialoog(QStringLiteral("TWijzigLidForm")));
    StapLijst lijst{{-2, -1, 4}, 1};
    EXPECT_EQ(d.ToonDialoog(QStringLiteral("TWijzigSpelerForm"), venster.get(), -1, &lijst), QDialog::Accepted);
    EXPECT_EQ(tag, -1) << "a provisional person number, not a stepping mode";
    EXPECT_EQ(gekregen, &lijst);
    EXPECT_EQ(lijst.rij, 2);
    EXPECT_EQ(d.ToonDialoog(QStringLiteral("TWijzigLidForm"), venster.get(), 1), std::nullopt);
}

// The window's recalculation: every marked competition is recalculated up to its own last entered
// round on a selection of its own, the program's selection stays as it was while they run, and afterwards the
// program stands at the last entered round of its own competition (a round just entered included). A
// recalculation of a team competition's players tells the dialog so.
TEST(Hoofdform, HerberekeningOpEigenSelectieEnDaarnaDeLaatsteRonde)
{
    Installatie installatie;
    struct Gezien {
        int tag, groep, ronde, programmaGroep, programmaRonde;
        Rangschikking wie;
    };
    std::vector<Gezien> gezien;
    DialoogRegister dialogen;
    dialogen.Registreer(QStringLiteral("TSorterenForm"), [&](const DialoogContext& c) {
        gezien.push_back({c.Tag, c.Sel().HuidigeGroep, c.Sel().HuidigeRonde, c.programma.sel.HuidigeGroep,
                          c.programma.sel.HuidigeRonde, c.rangschikking});
        c.programma.Competitiegegevens.Gegevens[c.Tag].Sorteren = false;
        return std::unique_ptr<QDialog>();
    });
    auto venster = StartVenster(TProgramma::Schaken, dialogen);
    Programma& p = venster->programma();
    p.Jaargegevens.AantalGroepen = 3;
    const int laatste[] = {0, 4, 7, 2};
    for (int g = 1; g <= 3; ++g) {
        p.Competitiegegevens.Gegevens[g].LaatstIngevoerdeRonde = laatste[g];
        p.Competitiegegevens.Gegevens[g].Sorteren = true;
    }
    p.sel.HuidigeGroep = 2;
    p.sel.HuidigeRonde = 3;

    // As the results and the pairing ask for it after a store.
    static_cast<Diensten&>(*venster).SorterenIntern();
    ASSERT_EQ(gezien.size(), 3u);
    for (int g = 1; g <= 3; ++g) {
        SCOPED_TRACE(g);
        const Gezien& z = gezien[size_t(g - 1)];
        EXPECT_EQ(z.tag, g);
        EXPECT_EQ(z.groep, g);
        EXPECT_EQ(z.ronde, laatste[g]);
        EXPECT_EQ(z.programmaGroep, 2);
        EXPECT_EQ(z.programmaRonde, 3) << "the program's round does not move while the competitions are recalculated";
        EXPECT_EQ(z.wie, Rangschikking::Teams);
    }
    EXPECT_EQ(p.sel.HuidigeGroep, 2);
    EXPECT_EQ(p.sel.HuidigeRonde, 7);

    p.Competitiegegevens.Gegevens[1].Sorteren = true;
    static_cast<Diensten&>(*venster).SorterenIntern(Rangschikking::TeamSpelers);
    ASSERT_EQ(gezien.size(), 4u);
    EXPECT_EQ(gezien.back().tag, 1);
    EXPECT_EQ(gezien.back().wie, Rangschikking::TeamSpelers);
}

namespace hoofdform_einde {

// Runs the event loop until `klaar` holds or `ms` milliseconds have passed.
void WachtTot(const std::function<bool()>& klaar, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!klaar() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A dialog that edits and holds changes: every way of closing it asks first.
struct BewerkendeProefdialoog : QDialog {
    BewerkendeProefdialoog(UserInterface& ui, QWidget* ouder) : QDialog(ouder), ui_(ui) {}
    void reject() override { SluitMetVraag(*this, ui_, true, QStringLiteral("Wijzigingen bewaren?"), [] { return true; }); }
    UserInterface& ui_;
};

// Presses `knop` in the question box as soon as one is open.
void BeantwoordVraag(QMessageBox::StandardButton knop)
{
    QTimer::singleShot(20, [knop] {
        if (auto* vraag = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            vraag->button(knop)->click();
        else
            BeantwoordVraag(knop);
    });
}

} // namespace hoofdform_einde

// Files that later starts of the program hand over: held until the start-up and its own file are done,
// then taken one after the other as the start's own file would be (a name without kind and season is
// told); one the other edition was started with is not imported, nor one that comes while a dialog is open,
// and the window says why, asking nothing.
TEST(Hoofdform, AangebodenBestanden)
{
    using namespace hoofdform_einde;
    Installatie installatie;
    THoofdform* hoofd = nullptr;
    const QString leden = installatie.home() + QStringLiteral("/Leden25.exp");
    QStringList tijdensDialoog; // what the window said while the dialog was open
    DialoogRegister dialogen;
    dialogen.Registreer(QStringLiteral("TCrossTableForm"), [&](const DialoogContext& c) {
        auto d = std::make_unique<QDialog>(c.eigenaar);
        QDialog* open = d.get();
        QTimer::singleShot(0, open, [&hoofd, &leden] { hoofd->BestandAangeboden(QStringLiteral("Tesmar"), leden); });
        auto* kijker = new QTimer(open);
        QObject::connect(kijker, &QTimer::timeout, open, [open, &tijdensDialoog] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                tijdensDialoog << box->text();
                box->close();
            } else if (!tijdensDialoog.isEmpty()) {
                open->reject();
            }
        });
        kijker->start(20);
        return std::unique_ptr<QDialog>(std::move(d));
    });
    auto venster = StartVenster(TProgramma::Schaken, dialogen);
    hoofd = venster.get();
    const Programma& p = venster->programma();
    const QString a = installatie.home() + QStringLiteral("/A.exp");
    const QString b = installatie.home() + QStringLiteral("/B.exp");
    venster->BestandAangeboden(QStringLiteral("Tesmar"), a);
    venster->BestandAangeboden(QStringLiteral("Dorvalen"), leden);
    venster->BestandAangeboden(QStringLiteral("Tesmar"), b);
    WachtTot([] { return QApplication::activeModalWidget() != nullptr; }, 300);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "taken before the start's own file";
    const QString voorbeeld = uitwisseling::BestandsNaam(uitwisseling::Soort::Leden, p.sel.HuidigJaar);
    {
        ModaleWachter wachter;
        venster->NeemBestandenAan();
        WachtTot([&] { return wachter.gezien.size() >= 3; }, 10000);
        const QString box = QStringLiteral("QMessageBox: ");
        EXPECT_EQ(wachter.gezien, (QStringList{box + p.Bericht(tekst::Hoofdvenster::NaamZonderSoort).arg(QStringLiteral("A.exp"), voorbeeld),
                                               box + p.Bericht(tekst::Hoofdvenster::AndereEditie)
                                                         .arg(QStringLiteral("Leden25.exp"), QStringLiteral("Dorvalen"), QStringLiteral("Tesmar")),
                                               box + p.Bericht(tekst::Hoofdvenster::NaamZonderSoort).arg(QStringLiteral("B.exp"), voorbeeld)}));
    }
    // While the cross table is open: told, not asked.
    bool klaar = false;
    QTimer::singleShot(0, venster.get(), [&] {
        venster->MenuItem(QStringLiteral("Kruistabel1"))->trigger();
        klaar = true;
    });
    WachtTot([&] { return klaar; }, 10000);
    EXPECT_EQ(tijdensDialoog, QStringList{p.Bericht(tekst::Hoofdvenster::ProgrammaBezig).arg(QStringLiteral("Leden25.exp"))});
}

// Before the start-up gives the full caption the window names its own edition with the version the
// caption will show, never the other edition or a shorter version.
TEST(Hoofdform, EersteTitelNoemtEditieEnVersieAlsDeLatere)
{
    Installatie installatie;
    for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen}) {
        THoofdform venster(editie);
        EXPECT_EQ(venster.windowTitle(), EditieNaam(editie) + QStringLiteral(" 5.56"));
    }
    auto venster = StartVenster(TProgramma::Schaken);
    EXPECT_TRUE(venster->windowTitle().endsWith(QStringLiteral(" 5.56"))) << venster->windowTitle().toStdString();
}

// "Herbereken en sorteer" shows a bar in the status bar while the competitions are recalculated, and
// says in the status bar, in the program's language, that it is done; not when a recalculation failed.
TEST(Hoofdform, HerberekenToontVoortgangEnMeldtHetEinde)
{
    for (const int taal : {1, 2}) {
        SCOPED_TRACE(taal);
        Installatie installatie;
        if (taal == 2) {
            StartVenster(TProgramma::Schaken)->close();
            installatie.zetTaal(TProgramma::Schaken, 2);
        }
        struct Stand {
            bool zichtbaar;
            int waarde, maximum;
            bool operator==(const Stand&) const = default;
        };
        std::vector<Stand> gezien;
        THoofdform* hoofd = nullptr;
        bool gelukt = true;
        DialoogRegister dialogen;
        dialogen.Registreer(QStringLiteral("TSorterenForm"), [&](const DialoogContext& c) -> std::unique_ptr<QDialog> {
            c.programma.Competitiegegevens.Gegevens[c.Tag].Sorteren = false;
            if (!hoofd)
                return nullptr; // the start-up's own recalculation
            QProgressBar* balk = hoofd->Voortgang();
            gezien.push_back({balk->isVisible(), balk->value(), balk->maximum()});
            auto d = std::make_unique<QDialog>(c.eigenaar);
            QDialog* ruw = d.get();
            QTimer::singleShot(0, ruw, [ruw, &gelukt] { ruw->done(gelukt ? QDialog::Accepted : QDialog::Rejected); });
            return std::unique_ptr<QDialog>(std::move(d));
        });
        auto venster = StartVenster(TProgramma::Schaken, dialogen);
        hoofd = venster.get();
        venster->programma().Jaargegevens.AantalGroepen = 3;
        venster->Paneel(0)->clear();

        venster->MenuItem(QStringLiteral("Sorteren1"))->trigger();
        EXPECT_EQ(gezien, (std::vector<Stand>{{true, 0, 3}, {true, 1, 3}, {true, 2, 3}}));
        EXPECT_FALSE(venster->Voortgang()->isVisible());
        const QString klaar = Verwacht({0, 0, 0, 0, 12, 2}, taal).tekst;
        ASSERT_FALSE(klaar.isEmpty());
        EXPECT_EQ(venster->Paneel(0)->text(), klaar);

        // A recalculation that did not store: no word that all was done.
        gelukt = false;
        venster->Paneel(0)->clear();
        venster->MenuItem(QStringLiteral("Sorteren1"))->trigger();
        EXPECT_EQ(gezien.size(), 6u);
        EXPECT_FALSE(venster->Voortgang()->isVisible());
        EXPECT_NE(venster->Paneel(0)->text(), klaar);
    }
}

// On a database the user may only read, the window runs no recalculation that nobody asked for (the marks
// stay), its "Recalculate and sort" says the one refusal that names the file, and its end writes no backup:
// the file keeps its bytes. (Opened to be read alone here: the administrator may write any file.)
TEST(Hoofdform, AlleenLezenDatabaseBlijftOnveranderd)
{
    Installatie installatie;
    const QString backup = installatie.home() + QStringLiteral("/reservekopie");
    SettingsFile(SettingsFile::defaultPath(QStringLiteral("Tesmar"))).setValue(SettingsFile::DBBackupPath, backup);
    auto venster = StartVenster(TProgramma::Schaken);
    Programma& p = venster->programma();
    const QString bestand = installatie.databaseBestand(TProgramma::Schaken);
    p.db.open(bestand, false, db::Access::ReadOnly);
    const auto inhoud = [&bestand] { return test::FileBytes(bestand); };
    const QByteArray voor = inhoud();
    p.Competitiegegevens.Gegevens[1].Sorteren = true;
    {
        ModaleWachter wachter;
        venster->SorterenIntern(Rangschikking::Teams);
        EXPECT_TRUE(wachter.gezien.isEmpty()) << wachter.gezien.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_TRUE(p.Competitiegegevens.Gegevens[1].Sorteren);
    {
        ModaleWachter wachter;
        venster->MenuItem(QStringLiteral("Sorteren1"))->trigger();
        ASSERT_EQ(wachter.gezien.size(), 1) << wachter.gezien.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(wachter.gezien.front().contains(bestand)) << wachter.gezien.front().toStdString();
        EXPECT_FALSE(wachter.gezien.front().contains(QLatin1String("readonly"))) << "SQLite's own words";
    }
    {
        ModaleWachter wachter;
        venster->close();
        EXPECT_TRUE(wachter.gezien.isEmpty()) << wachter.gezien.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(backup + QStringLiteral("/Tesmar.sqlite")));
    EXPECT_EQ(inhoud(), voor);
}

// The close box pressed while the cross table is open over the window: the cross table closes as its
// own close box would, then the window with its normal end.
TEST(Hoofdform, SluitknopSluitDeOpenDialoogEnDanHetVenster)
{
    using namespace hoofdform_einde;
    Installatie installatie;
    QPointer<QDialog> kruistabel;
    int uitkomst = -1;
    THoofdform* hoofd = nullptr;
    DialoogRegister dialogen;
    dialogen.Registreer(QStringLiteral("TCrossTableForm"), [&](const DialoogContext& c) {
        auto d = std::make_unique<QDialog>(c.eigenaar);
        kruistabel = d.get();
        QObject::connect(d.get(), &QDialog::finished, [&uitkomst](int r) { uitkomst = r; });
        QTimer::singleShot(0, d.get(), [&hoofd] { hoofd->SluitVerzoek(); });
        return std::unique_ptr<QDialog>(std::move(d));
    });
    auto venster = StartVenster(TProgramma::Schaken, dialogen);
    hoofd = venster.get();
    Programma& p = venster->programma();
    bool klaar = false;
    bool openNaDialoog = false;
    QTimer::singleShot(0, venster.get(), [&] {
        venster->MenuItem(QStringLiteral("Kruistabel1"))->trigger();
        openNaDialoog = p.db.isOpen();
        klaar = true;
    });
    WachtTot([&] { return klaar && !venster->isVisible(); }, 10000);
    EXPECT_EQ(uitkomst, QDialog::Rejected);
    EXPECT_TRUE(openNaDialoog) << "the command ends over an open database";
    EXPECT_FALSE(venster->isVisible());
    EXPECT_FALSE(p.db.isOpen()) << "the normal end ran";
}

namespace hoofdform_einde {

// The recalculation of one competition as the kit's progress dialog runs it: a job that takes a while,
// painting its bar, and refuses to be closed until it is done.
struct ProefHerberekening : TVoortgangForm {
    ProefHerberekening(QWidget* ouder, bool& klaar) : TVoortgangForm(ouder, QStringLiteral("SorterenForm")), klaar_(klaar) {}
    bool Werk(const Progress& voortgang) override
    {
        for (int i = 0; i < 10; ++i) {
            QThread::msleep(15);
            voortgang(i + 1, 10);
        }
        klaar_ = true;
        return true;
    }
    bool& klaar_;
};

// An import as the exchange dialogs run it from their button: a question while it runs, the work under
// the busy cursor with its bar painted now and then, the recalculation of what it stored, then the
// dialog closes itself.
struct ProefImport : QDialog {
    ProefImport(Programma& p, Diensten& d, QWidget* ouder) : QDialog(ouder), p_(p), d_(d) {}
    void Importeer()
    {
        antwoord = p_.ui.question(MessageKind::Information, QStringLiteral("Ook de lijstindelingen overnemen?"), Buttons::YesNo);
        {
            BusyCursor bezig(p_.ui);
            for (int i = 0; i < 10; ++i) {
                QThread::msleep(10);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
            p_.Competitiegegevens.Gegevens[1].Sorteren = true;
        }
        d_.SorterenIntern();
        geimporteerd = p_.db.isOpen();
        accept();
    }
    Programma& p_;
    Diensten& d_;
    std::optional<Answer> antwoord;
    bool geimporteerd = false;
};

} // namespace hoofdform_einde

// The close box pressed while an import asks its question: the question ends as its close does (No),
// the import goes on to its end (its work and the recalculation that follows, over the open database:
// nothing half-written), its dialog closes, and then the program: all of it on the one press (the
// fault: the attempt stopped at the recalculation's dialog and the window stayed open until a second
// press).
TEST(Hoofdform, SluitknopTijdensDeVraagVanEenImport)
{
    using namespace hoofdform_einde;
    Installatie installatie;
    THoofdform* hoofd = nullptr;
    QPointer<ProefImport> import;
    std::optional<Answer> antwoord;
    bool geimporteerd = false, herberekend = false;
    DialoogRegister dialogen;
    dialogen.Registreer(QStringLiteral("TSorterenForm"), [&](const DialoogContext& c) -> std::unique_ptr<QDialog> {
        c.programma.Competitiegegevens.Gegevens[c.Tag].Sorteren = false;
        if (!hoofd)
            return nullptr; // the start-up's own recalculation
        return std::make_unique<ProefHerberekening>(c.eigenaar, herberekend);
    });
    dialogen.Registreer(QStringLiteral("TCrossTableForm"), [&](const DialoogContext& c) {
        auto d = std::make_unique<ProefImport>(c.programma, c.diensten, c.eigenaar);
        import = d.get();
        QObject::connect(d.get(), &QDialog::finished, [&, ruw = d.get()] {
            antwoord = ruw->antwoord;
            geimporteerd = ruw->geimporteerd;
        });
        // The user starts the import; once its question is up, the close box.
        QTimer::singleShot(0, d.get(), [ruw = d.get()] { ruw->Importeer(); });
        auto* wacht = new QTimer(d.get());
        QObject::connect(wacht, &QTimer::timeout, [&hoofd, wacht] {
            if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                return;
            wacht->stop();
            hoofd->SluitVerzoek();
        });
        wacht->start(10);
        return std::unique_ptr<QDialog>(std::move(d));
    });
    auto venster = StartVenster(TProgramma::Schaken, dialogen);
    hoofd = venster.get();
    bool klaar = false;
    QTimer::singleShot(0, venster.get(), [&] {
        venster->MenuItem(QStringLiteral("Kruistabel1"))->trigger();
        klaar = true;
    });
    WachtTot([&] { return klaar && !venster->isVisible(); }, 10000);
    EXPECT_EQ(antwoord, Answer::No) << "the question ends as its close does";
    EXPECT_TRUE(geimporteerd) << "the import went on to its end over the open database";
    EXPECT_TRUE(herberekend) << "the recalculation after it ran to its end";
    EXPECT_TRUE(klaar);
    EXPECT_FALSE(venster->isVisible()) << "the window closed on the one press";
    EXPECT_FALSE(venster->programma().db.isOpen()) << "the normal end ran";
}

// The close box over a dialog with unsaved changes asks; Cancel keeps the dialog and the program, No
// closes both.
TEST(Hoofdform, SluitknopVraagtBijWijzigingen)
{
    using namespace hoofdform_einde;
    Installatie installatie;
    THoofdform* hoofd = nullptr;
    struct NaAnnuleren {
        bool dialoogOpen, vensterOpen, databaseOpen;
    };
    std::optional<NaAnnuleren> naAnnuleren;
    DialoogRegister dialogen;
    dialogen.Registreer(QStringLiteral("TCrossTableForm"), [&](const DialoogContext& c) {
        auto d = std::make_unique<BewerkendeProefdialoog>(c.programma.ui, c.eigenaar);
        QDialog* bewerker = d.get();
        // The close box, pressed twice while the dialog is open.
        QTimer::singleShot(0, bewerker, [&hoofd, &naAnnuleren, bewerker] {
            BeantwoordVraag(QMessageBox::Cancel);
            hoofd->SluitVerzoek();
            naAnnuleren = NaAnnuleren{bewerker->isVisible(), hoofd->isVisible(), hoofd->programma().db.isOpen()};
            BeantwoordVraag(QMessageBox::No);
            hoofd->SluitVerzoek();
        });
        return std::unique_ptr<QDialog>(std::move(d));
    });
    auto venster = StartVenster(TProgramma::Schaken, dialogen);
    hoofd = venster.get();
    bool klaar = false;
    QTimer::singleShot(0, venster.get(), [&] {
        venster->MenuItem(QStringLiteral("Kruistabel1"))->trigger();
        klaar = true;
    });
    WachtTot([&] { return klaar && !venster->isVisible(); }, 10000);
    ASSERT_TRUE(naAnnuleren.has_value());
    EXPECT_TRUE(naAnnuleren->dialoogOpen);
    EXPECT_TRUE(naAnnuleren->vensterOpen);
    EXPECT_TRUE(naAnnuleren->databaseOpen);
    EXPECT_TRUE(klaar);
    EXPECT_FALSE(venster->isVisible());
    EXPECT_FALSE(venster->programma().db.isOpen());
}
