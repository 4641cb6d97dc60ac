// Every dialog of the registry opened and closed on a small club, in both languages and both editions:
// opening and closing says nothing the user did not ask for (a text of the window without its control,
// a missing text, a question, a failure) and Qt warns of nothing (an argument missing in a text, a
// connection to a signal that does not exist). And every button of a dialog shows the picture of what
// it does: one picture for one meaning throughout the program.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "knopbeelden.h"
#include "vensterhulp.h"

#include "app/state/programma.h"
#include "app/ui/kit/importdialogen.h"
#include "database/paradox/ui/kopieerdbform.h"
#include "database/upgrade/ui/upgradeform.h"
#include "program/shell/algemeeninstellingen.h"
#include "program/shell/opstart.h"
#include "program/shell/seizoenstart.h"
#include "program/window/dialoogregister.h"
#include "program/window/menutabel.h"
#include "seasons/seizoen.h"
#include "tekst/financeagenda.h"
#include "tekst/financekontributie.h"
#include "tekst/pairingprint.h"
#include "tekst/tournaments.h"
#include "tekst/tournamentteams.h"
#include "testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLabel>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string_view>

using namespace club;
using namespace club::test;

namespace {

// What Qt says while the dialogs open and close, its warnings and worse; the platform's own notes of an
// offscreen session are no fault of a dialog.
QStringList qtMeldingen;
QMutex qtMeldingenSlot;

void VangQtMelding(QtMsgType soort, const QMessageLogContext&, const QString& tekst)
{
    if (soort == QtDebugMsg || soort == QtInfoMsg)
        return;
    if (tekst.contains(QLatin1String("propagateSizeHints")) || tekst.contains(QLatin1String("QFont::setPointSize")))
        return;
    QMutexLocker slot(&qtMeldingenSlot);
    qtMeldingen << tekst;
}

// The window's services as the dialogs see them: the registry tells which dialogs exist, a dialog
// another one would open is noted and not shown.
class RegisterDiensten : public AlgemeenDiensten {
public:
    const DialoogRegister* dialogen = nullptr;
    QStringList geopend;
    bool HeeftDialoog(const QString& klasse) const override { return dialogen && dialogen->Heeft(klasse); }
    std::optional<int> ToonDialoog(const QString& klasse, QWidget* eigenaar, int Tag, StapLijst* lijst,
                                   const Selectie* selectie) override
    {
        if (klasse != seizoenen::NieuwSeizoen.Klasse() && klasse != seizoenen::KopieerJaar.Klasse()) {
            geopend << klasse;
            return std::nullopt;
        }
        return AlgemeenDiensten::ToonDialoog(klasse, eigenaar, Tag, lijst, selectie);
    }
};

// A program of `editie` started on a new installation, with a small club that keeps its federation
// competition and its books here: two competitions (six members in the first with a round paired and
// played), two federation teams with a match.
struct KleineClub {
    QTemporaryDir dir;
    ScriptedUi ui;
    RegisterDiensten d;
    std::unique_ptr<Programma> p;

    explicit KleineClub(TProgramma editie)
    {
        p = std::make_unique<Programma>(editie, ui);
        p->instellingen = std::make_unique<SettingsFile>(dir.filePath(QStringLiteral("config/") + EditieNaam(editie) + QStringLiteral(".ini")));
        p->mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
        p->mappen.DocumentenMap = dir.filePath(QStringLiteral("docs/"));
        QDir().mkpath(p->mappen.DocumentenMap);
        EXPECT_TRUE(Opstarten(*p, d, QLocale(QLocale::Dutch, QLocale::Netherlands)));
        p->AlgemeneGegevens.Externecompetitie = true;
        p->AlgemeneGegevens.Financieleregistratie = true;
        p->AlgemeneGegevens.Write(p->db);
        ClubBouwer(p->db, p->sel.HuidigJaar).samen([](ClubBouwer& club) {
            club.competities(2).competitie(2, CompetitieInstellingen(QStringLiteral("Snelschaak")));
            club.spelers(6).deelnemers(1, 6);
            club.partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 4, 1).partij(1, 1, 3, 5, 6, 0);
            club.bondsTeam(1, QStringLiteral("Eerste team")).bondsTeam(2, QStringLiteral("Tegenstander"));
            club.teamWedstrijd(1, 1, 1, 2, QDate(2024, 10, 1));
        });
        EXPECT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(*p), p->sel, d));
        ui.messages.clear();
        ui.questions.clear();
    }
};

// The tag a dialog gets where the menu gives one (the list-layout editor's menu) or where it edits one
// row (a member, a day book): the first of the club's.
int TagVan(const QString& klasse)
{
    for (const MenuRegel& r : MenuTabel())
        if (r.dialoog && klasse == QLatin1String(r.dialoog) && r.tag)
            return r.tag;
    return 1;
}

// What a dialog tells as it opens on this club about the club itself, not about its own making: no
// rounds left to announce absences for, no planned transaction 1, no revenue accounts for the contributions
// (the charging runs as it opens), no open tournament, no team competition. The message at its
// dialog's place; a "%1" in it stands for what follows.
const std::map<QString, tekst::Bericht>& VerwachteMeldingen()
{
    static const std::map<QString, tekst::Bericht> m{
        {QStringLiteral("TAfwRondenForm"), tekst::AfwRonden::GeenRonden},
        {QStringLiteral("TBetalingsagendaWijzigenForm"), tekst::BetalingsagendaWijzigen::BestaatNiet},
        {QStringLiteral("TProlongerenForm"), tekst::Prolongeren::GeenOpbrengstrekening},
        {QStringLiteral("TToernooiSpelersToevoegenForm"), tekst::ToernooiSpelersToevoegen::GeenToernooi},
        {QStringLiteral("TToernooiTeamsToevoegenForm"), tekst::ToernooiTeamsToevoegen::GeenCompetitie},
    };
    return m;
}

// Whether `tekst` is the message the table expects of `klasse` (in the current language).
bool Verwacht(const Programma& p, const QString& klasse, const QString& tekst)
{
    const auto v = VerwachteMeldingen().find(klasse);
    if (v == VerwachteMeldingen().end())
        return false;
    const QString bericht = p.Bericht(v->second);
    const qsizetype plek = bericht.indexOf(QLatin1String("%1"));
    return !bericht.isEmpty() && tekst.startsWith((plek < 0 ? bericht : bericht.left(plek)).trimmed());
}

// The jobs the menus open under the kit's progress dialog: each writes as it opens.
constexpr std::array<const char*, 5> Taken{"TSorterenForm", "TExtSpelersSorterenForm", "TTeamsSorterenForm", "TProlongerenForm",
                                           "TDCAdminForm"};

bool IsTaak(const QString& klasse)
{
    return std::any_of(Taken.begin(), Taken.end(), [&klasse](const char* t) { return klasse == QLatin1String(t); });
}

void WachtEven(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Opens every registered dialog over `club` in its current language and closes it as the user would
// (Escape: the dialog's reject), noting what was said that nobody asked for, per dialog. A text that holds
// `weigering` (a change refused) may be said once by a job of the menus (Taken), whether it tells it or shows
// it; any other dialog only reads as it opens, and says nothing.
void OpenAlles(KleineClub& club, const DialoogRegister& register_, const QString& naam, std::vector<KnopFout>& knoppen,
               const QString& weigering = {})
{
    QWidget venster;
    venster.resize(800, 600);
    venster.show();
    for (const QString& klasse : register_.Klassen()) {
        SCOPED_TRACE((naam + QLatin1Char(' ') + klasse).toStdString());
        StapLijst stappen{{1, 2, 3}, 0};
        club.ui.messages.clear();
        qtMeldingen.clear();
        ModaleWachter wachter;
        try {
            std::unique_ptr<QDialog> dlg = register_.Fabriek(klasse)(
                DialoogContext{*club.p, club.d, &venster, TagVan(klasse), &stappen, nullptr});
            if (!dlg)
                continue;
            dlg->show();
            WachtEven(30);
            if (dlg->isVisible()) {
                for (KnopFout& f : KnopBeeldFouten(*dlg))
                    knoppen.push_back({klasse + QLatin1Char(' ') + f.knop, f.betekenis, f.beeld});
                dlg->reject();
                WachtEven(10);
            }
        } catch (const std::exception& e) {
            // The window tells what escapes a dialog (THoofdform::VoerUit); here it is one more thing said.
            club.ui.messages.emplace_back(MessageKind::Error, QString::fromUtf8(e.what()));
        }
        int weigeringen = 0;
        const auto geweigerd = [&](const QString& tekst) {
            return !weigering.isEmpty() && IsTaak(klasse) && tekst.contains(weigering) && ++weigeringen == 1;
        };
        for (const auto& [soort, tekst] : club.ui.messages)
            if (!Verwacht(*club.p, klasse, tekst) && !geweigerd(tekst))
                ADD_FAILURE() << naam.toStdString() << ' ' << klasse.toStdString() << " said: " << tekst.toStdString();
        for (const QString& tekst : wachter.gezien)
            if (!geweigerd(tekst))
                ADD_FAILURE() << naam.toStdString() << ' ' << klasse.toStdString() << " showed: " << tekst.toStdString();
        for (const QString& tekst : qtMeldingen)
            ADD_FAILURE() << naam.toStdString() << ' ' << klasse.toStdString() << " made Qt warn: " << tekst.toStdString();
    }
}

} // namespace

TEST(AlleDialogen, OpenAndCloseInEveryLanguageAndEditionWithoutAMessageAndWithTheirPictures)
{
    const DialoogRegister dialogen = ProgrammaDialogen();
    ASSERT_GE(dialogen.Klassen().size(), 100u) << "the program's dialogs are registered";
    {
        // The handler hears the warnings the test is for.
        const QtMessageHandler vorige = qInstallMessageHandler(VangQtMelding);
        qtMeldingen.clear();
        const QString zonderArgument = QStringLiteral("%1 en %2").arg(QStringLiteral("een"), QStringLiteral("twee"), QStringLiteral("drie"));
        qInstallMessageHandler(vorige);
        EXPECT_FALSE(zonderArgument.isEmpty());
        ASSERT_EQ(qtMeldingen.size(), 1) << "QString::arg: Argument missing is heard";
        qtMeldingen.clear();
    }
    std::vector<KnopFout> knoppen;
    for (const TProgramma editie : {TProgramma::Schaken, TProgramma::Dammen}) {
        KleineClub club(editie);
        club.d.dialogen = &dialogen;
        const QtMessageHandler vorige = qInstallMessageHandler(VangQtMelding);
        OpenAlles(club, dialogen, EditieNaam(editie) + QStringLiteral(" nl"), knoppen);
        ASSERT_TRUE(WijzigTaal(*club.p, club.d, TaalEngels));
        OpenAlles(club, dialogen, EditieNaam(editie) + QStringLiteral(" en"), knoppen);
        qInstallMessageHandler(vorige);
    }
    for (const KnopFout& f : knoppen)
        ADD_FAILURE() << f.knop.toStdString() << " (" << f.betekenis.toStdString() << ") shows " << f.beeld.toStdString();
}

// Every dialog opened and closed on a database the user may only read (opened to be read alone here: the
// administrator may write any file), started as such. The club holds the old data that readers once mended as they
// read (a bye without an opponent in the round the results entry shows, a playing participant of the players' list
// starting in round 0, no club row): the start and every dialog read it as it stands. A dialog says what it says on
// a database that may be written, and a job of the menus that writes as it opens at most the one refusal that names
// the file, never SQLite's words; the file keeps its bytes.
TEST(AlleDialogen, OpEenAlleenLezenDatabaseGeenTweedeMeldingEnGeenByteAnders)
{
    const DialoogRegister dialogen = ProgrammaDialogen();
    KleineClub club(TProgramma::Schaken);
    club.d.dialogen = &dialogen;
    Programma& p = *club.p;
    ClubBouwer(p.db, p.sel.HuidigJaar).samen([](ClubBouwer& c) {
        c.spelers(7, 7).deelnemers(1, 7, 7).uitslag({.lidnr = 7, .ronde = 1, .soort = WedstrijdType::Oneven, .score = 2, .nr = 4});
    });
    p.db.exec(QStringLiteral("UPDATE LedenGrp SET RondeVanStartPunten = 0 WHERE LidNummer = 2"));
    p.db.exec(QStringLiteral("DELETE FROM Clubgeg"));
    const QString bestand = p.db.path();
    p.db.open(bestand, false, db::Access::ReadOnly);
    const auto inhoud = [&bestand] { return test::FileBytes(bestand); };
    const QByteArray voor = inhoud();
    ASSERT_TRUE(OpenDataBase(p, club.d)) << (club.ui.messages.empty() ? std::string() : club.ui.messages.back().second.toStdString());
    ASSERT_EQ(club.ui.messages.size(), 1u) << "the start's notice alone";
    EXPECT_TRUE(club.ui.messages[0].second.contains(bestand));
    // The round the results entry shows: the last entered, as the start found it.
    ASSERT_EQ(p.sel.HuidigeGroep, 1);
    ASSERT_EQ(p.Competitiegegevens.Gegevens[1].LaatstIngevoerdeRonde, 1);
    p.sel.HuidigeRonde = 1;
    ASSERT_EQ(p.db.count(QStringLiteral("RndUitsl"), {{QStringLiteral("LidnummerTegenstander"), QVariant()}}), 1);
    std::vector<KnopFout> knoppen;
    const QtMessageHandler vorige = qInstallMessageHandler(VangQtMelding);
    OpenAlles(club, dialogen, QStringLiteral("alleen lezen"), knoppen, bestand);
    qInstallMessageHandler(vorige);
    p.db.close();
    EXPECT_EQ(inhoud(), voor);
}

// Every dialog that shows a job's progress is the kit's one progress dialog, under its own form name: the
// five the menus open, as the registry makes them, and the four of the start-up. Each has the kit's
// panel with its step line and the kit's bar, and no bar of its own beside it, in both languages. Set
// TM_SCHERMEN to a folder to keep a picture of each there.
TEST(AlleDialogen, ElkeVoortgangIsDeKitDialoog)
{
    const DialoogRegister dialogen = ProgrammaDialogen();
    KleineClub club(TProgramma::Schaken);
    club.d.dialogen = &dialogen;
    Programma& p = *club.p;
    for (const char* taal : {"nl", "en"}) {
        if (taal == std::string_view("en"))
            ASSERT_TRUE(WijzigTaal(p, club.d, TaalEngels));
        std::vector<std::pair<QString, std::unique_ptr<QDialog>>> voortgang;
        for (const char* klasse : Taken) {
            const DialoogFabriek maak = dialogen.Fabriek(QString::fromLatin1(klasse));
            ASSERT_TRUE(maak) << klasse;
            voortgang.emplace_back(QString::fromLatin1(klasse), maak(DialoogContext{p, club.d, nullptr, 1, nullptr, nullptr}));
        }
        voortgang.emplace_back(QStringLiteral("TImportTekstenForm"), std::make_unique<TImportTekstenForm>(p, 0));
        voortgang.emplace_back(QStringLiteral("TImportLijstenForm"), std::make_unique<TImportLijstenForm>(p));
        voortgang.emplace_back(QStringLiteral("TDBAccessUpdateForm"), std::make_unique<TDBAccessUpdateForm>(p));
        voortgang.emplace_back(QStringLiteral("TCopyDBForm"),
                               std::make_unique<TCopyDBForm>(p, [](const Progress&, const Progress&) { return true; }, 34));
        for (const auto& [klasse, dlg] : voortgang) {
            SCOPED_TRACE(klasse.toStdString() + ' ' + taal);
            ASSERT_TRUE(dlg);
            const auto* kit = qobject_cast<const TVoortgangForm*>(dlg.get());
            ASSERT_TRUE(kit) << "not the kit's progress dialog";
            // The form name is the class's, without its "T" where the form texts know it so.
            EXPECT_TRUE(klasse.endsWith(dlg->objectName())) << dlg->objectName().toStdString();
            EXPECT_EQ(kit->Stap->objectName(), QStringLiteral("Label1"));
            EXPECT_EQ(kit->Stap->parentWidget()->objectName(), QStringLiteral("Panel1"));
            EXPECT_FALSE(kit->Stap->text().isEmpty());
            EXPECT_FALSE(dlg->windowTitle().isEmpty());
            EXPECT_EQ(dlg->findChildren<QProgressBar*>(), QList<QProgressBar*>{kit->Balk});
            // Drawn without being shown: showing would start the job.
            if (const QString map = qEnvironmentVariable("TM_SCHERMEN"); !map.isEmpty())
                dlg->grab().save(QStringLiteral("%1/%2-%3.png").arg(map, klasse, QLatin1String(taal)));
        }
    }
    EXPECT_TRUE(club.ui.messages.empty());
}
