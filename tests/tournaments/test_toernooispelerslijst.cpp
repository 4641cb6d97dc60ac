// The tournament players' dialogs offscreen over a started program, in both languages: the list with
// its rows, removing by the Delete key and the recalculation when it closes; adding players; changing
// a player's tournaments with the question before changes go; and the list's text and HTML files,
// compared with their golden files and checked by tidy.
#include "../members/ledenfixture.h"

#include "app/listkit/listwriters.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "competition/participants/poorten.h"
#include "members/spelerlijst.h"
#include "tournaments/toernooispelers.h"
#include "tournaments/ui/lijstform.h"
#include "tournaments/ui/toevoegenform.h"
#include "tournaments/ui/wijzigform.h"

#include <QCheckBox>
#include <array>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace club::test {
namespace {

// The register of the member lists' tests, its competition an open tournament, with a second
// tournament player (with a result) and the first one's entry.
void VulToernooi(Programma& p)
{
    // The register is filled first, because the lines below change its first competition and add
    // members and entries to it.
    VulRegister(p);
    TGroepgegRij& c = p.Competitiegegevens.Gegevens[1];
    c.Soortcompetitie = int(SoortCompetitie::OpenToernooi);
    // Cleared here so that the removal has to set it again: the list's test reads this flag after
    // the Delete key, and it would prove nothing had it been true from the start.
    c.Sorteren = false;
    ClubBouwer club(p.db, LijstJaar);
    club.lid({.lidnr = 10002, .spelernummer = 5, .typeLid = 1, .speeltIntern = true});
    club.deelnemer({.lidnr = 10001, .groep = 1, .speelt = true, .startRating = 1650});
    club.deelnemer({.lidnr = 10002, .groep = 1, .speelt = true});
    // This one result decides who can leave the tournament: 10002 has played and is kept, while
    // 10001 has no result and can be removed.
    club.uitslag({.lidnr = 10002, .groep = 1, .ronde = 1});
}

QStringList Namen(const TPersoonLijstForm& f)
{
    QStringList n;
    // Walks the rows in the order shown, so a comparison with this list checks the sorting as well
    // as the names. Column 1 holds the surname.
    for (int r = 0; r < f.lijstweergave->topLevelItemCount(); ++r)
        n << f.lijstweergave->topLevelItem(r)->text(1);
    return n;
}

TEST(Toernooispelers, LijstInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        // Each language gets its own environment and database, so what the first pass removes is
        // there again for the second.
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        VulToernooi(p);
        TToernooiSpelerslijstForm f(p, o.d);
        EXPECT_EQ(LeesObjectTekst(p, toernooien::lijstbericht::plaats, &f), 0) << "every text has its control";
        EXPECT_TRUE(f.windowTitle().startsWith(p.teksten.Lees(taal, 2, 6, 1, 0, 7, 0).Tekst));
        EXPECT_FALSE(f.soortKeuze->isVisible());
        EXPECT_EQ(Namen(f), (QStringList{"<Bakker>", "Lid"}));
        EXPECT_EQ(f.aantalWaarde->text(), "2");

        // Both chosen for removal: the one with a result stays (told), the other goes after the question.
        f.lijstweergave->selectAll();
        // The answer is queued before the key goes out: sendEvent runs the handler to its end,
        // question included, before it returns.
        o.ui.answers = {Answer::Yes};
        // The event may live on the stack because sendEvent, unlike postEvent, does not take
        // ownership of it.
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(f.lijstweergave, &del);
        EXPECT_EQ(o.ui.questions.back(), p.Bericht(toernooien::lijstbericht::VerwijderVraag));
        const QStringList meldingen = o.neemMeldingen();
        // An assertion rather than an expectation, since the next lines read element 0.
        ASSERT_EQ(meldingen.size(), 1);
        EXPECT_TRUE(meldingen[0].startsWith(p.Bericht(toernooien::lijstbericht::HeeftUitslagen)));
        EXPECT_TRUE(meldingen[0].endsWith(QStringLiteral("Oud Lid")));
        EXPECT_EQ(Namen(f), (QStringList{"Lid"}));
        // Only the tournament entry goes. The person behind it keeps the row in Spelers, so
        // removing from a tournament does not remove anyone from the club's register.
        EXPECT_FALSE(p.db.exists(QStringLiteral("LedenGrp"), {{"LidNummer", 10001}}));
        EXPECT_TRUE(p.db.exists(QStringLiteral("Spelers"), {{"Spelernummer", 3}}));
        // The removal leaves a note that the internal competition must be recalculated. Closing
        // the dialog acts on it, which is why the log of the services is read only after reject.
        EXPECT_TRUE(f.Herberekeningen().intern);
        EXPECT_TRUE(p.Competitiegegevens.Gegevens[1].Sorteren);
        f.reject();
        EXPECT_TRUE(o.d.log.contains(QStringLiteral("SorterenIntern")));
    }
}

TEST(Toernooispelers, ToevoegenInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        VulToernooi(p);
        TToernooiSpelersToevoegenForm f(p, o.d);
        EXPECT_EQ(LeesObjectTekst(p, toernooien::toevoegbericht::plaats, &f), 0);
        // Only open tournaments are offered; with a single one in the register it comes already
        // ticked, so VoegToe can run without a choice being made.
        EXPECT_EQ(f.toernooienLijst->count(), 1);
        EXPECT_TRUE(f.toernooienLijst->Checked(0));
        // The one person without a row in the season.
        ASSERT_EQ(f.personenLijst->topLevelItemCount(), 1);
        EXPECT_EQ(f.naamLabel->text(), QStringLiteral("Anna de Vries"));
        ASSERT_TRUE(f.VoegToe());
        EXPECT_EQ(f.personenLijst->topLevelItemCount(), 0) << "the new tournament player is offered no more";
        // The person had no row in the season, so adding makes one. VulToernooi used 10001 and
        // 10002, and the new member gets 10003; the entry in LedenGrp is looked up under that same
        // number.
        const std::optional<db::Row> lid = p.db.findRow(QStringLiteral("Leden"), {{"Spelernummer", 4}, {"Jaar", LijstJaar}});
        // The optional is dereferenced below, so the test has to stop here when no row was found.
        ASSERT_TRUE(lid);
        EXPECT_EQ(lid->getInt(u"LidNummer"), 10003);
        EXPECT_EQ(lid->getInt(u"TypeLid"), 1);
        EXPECT_TRUE(p.db.exists(QStringLiteral("LedenGrp"), {{"LidNummer", 10003}, {"Groep", 1}, {"Speelt", true}}));
        f.sluitKnop->click();
        // The close button still reports Toegevoegd, because the result tells the caller that
        // something was stored and not which button ended the dialog.
        EXPECT_EQ(f.result(), int(toernooien::ToevoegAfloop::Toegevoegd));
    }
}

TEST(Toernooispelers, ZonderOpenToernooiSluitHetToevoegenMeteen)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    // VulRegister alone leaves the competition as it is; the step in VulToernooi that turns it
    // into an open tournament is left out on purpose.
    VulRegister(p);
    TToernooiSpelersToevoegenForm f(p, o.d);
    // The constructor already finds that there is nothing to add to and gives the message, so both
    // can be checked before exec.
    EXPECT_TRUE(f.GeenToernooi());
    EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(toernooien::toevoegbericht::GeenToernooi)});
    // With no tournament exec must return by itself; were it to wait for input, nobody would be
    // there to close the dialog and the test would hang.
    EXPECT_EQ(f.exec(), int(toernooien::ToevoegAfloop::Geannuleerd));
}

TEST(Toernooispelers, WijzigenInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        VulToernooi(p);
        // The dialog gets the member numbers to step through and the row to start on. At row 0
        // there is nothing before it, hence the disabled button for the previous player.
        TWijzigToernooispelerForm f(p, o.d, {10001, 10002}, 0);
        EXPECT_EQ(LeesObjectTekst(p, toernooien::wijzigbericht::plaats, &f), 0);
        EXPECT_EQ(f.naamLabel->text(), QStringLiteral("Piet <Bakker>"));
        // A QLabel left to choose its own format may take a name with angle brackets for markup,
        // so the format is fixed to plain text.
        EXPECT_EQ(f.naamLabel->textFormat(), Qt::PlainText);
        EXPECT_TRUE(f.speeltVink->isChecked());
        EXPECT_TRUE(f.toernooienLijst->Checked(0));
        EXPECT_FALSE(f.vorigeKnop->isEnabled());

        // Cleared and closed: the question; No leaves everything as it was.
        f.speeltVink->setChecked(false);
        // Unticking that the player takes part also unticks the tournaments, without a further
        // click.
        EXPECT_FALSE(f.toernooienLijst->Checked(0));
        o.ui.answers = {Answer::No};
        f.reject();
        EXPECT_EQ(o.ui.questions.back(), p.Bericht(toernooien::wijzigbericht::SluitVraag));
        EXPECT_EQ(f.result(), int(ToernooispelerAfloop::Niets));
        EXPECT_TRUE(p.db.exists(QStringLiteral("LedenGrp"), {{"LidNummer", 10001}, {"Speelt", true}}));

        // Stepping on after a change asks; Yes stores, and the next player shows.
        TWijzigToernooispelerForm g(p, o.d, {10001, 10002}, 0);
        g.speeltVink->setChecked(false);
        // Stepping asks through this replaceable function and not through the queued answers, so
        // the answer is put in here, before the click that needs it.
        g.StapVraag = [] { return ledenui::StapAntwoord::Ja; };
        g.volgendeKnop->click();
        EXPECT_EQ(g.Rij(), 1);
        EXPECT_EQ(g.naamLabel->text(), QStringLiteral("Oud Lid"));
        EXPECT_FALSE(p.db.exists(QStringLiteral("LedenGrp"), {{"LidNummer", 10001}})) << "no results: the entry went";
        // Cancelling now drops nothing that was stored at the step, so the result must stay
        // Opgeslagen for the caller to know that the data changed.
        g.annuleerKnop->click();
        EXPECT_EQ(g.result(), int(ToernooispelerAfloop::Opgeslagen)) << "stored while stepping";
    }
}

// The participant editor, answering in turn as scripted, and what it was opened on.
class EditorDiensten : public AlgemeenDiensten {
public:
    // The answers in the order of the openings; the number of openings recorded so far is the
    // index of the next answer.
    std::vector<participants::DeelnemerAfloop> antwoorden;
    std::vector<std::array<int, 2>> geopend; // the member and the competition of its selection
    bool HeeftDialoog(const QString& klasse) const override { return klasse == participants::WijzigDeelnemer.Klasse(); }
    std::optional<int> ToonDialoog(const QString& klasse, QWidget*, int Tag, StapLijst*, const Selectie* sel) override
    {
        // Once the answers run out, a further opening gets no result and is not recorded, so it
        // cannot read past the end of the vector.
        if (!HeeftDialoog(klasse) || geopend.size() >= antwoorden.size())
            return std::nullopt;
        // Recorded before answering, so the index below is the size less one: the first call makes
        // the size 1 and returns answer 0. A call without a selection is recorded as competition
        // -1.
        geopend.push_back({Tag, sel ? sel->HuidigeGroep : -1});
        return int(antwoorden[geopend.size() - 1]);
    }
};

// Each new entry opens the participant editor on its own competition: a cancelled one leaves the
// entry not playing, and a player whose every entry was cancelled does not play internally.
TEST(Toernooispelers, NieuweDeelnamesInDeDeelnemereditor)
{
    using participants::DeelnemerAfloop;
    struct Geval {
        std::vector<DeelnemerAfloop> antwoorden;
        bool speelt1, speelt2, speeltIntern;
    };
    // In the first case competition 1 is cancelled and competition 2 kept, and one kept entry is
    // enough to play internally. In the second both are cancelled, so that flag goes off too.
    for (const Geval& g : {Geval{{DeelnemerAfloop::Geannuleerd, DeelnemerAfloop::StartwaardenGewijzigd}, false, true, true},
                           Geval{{DeelnemerAfloop::Geannuleerd, DeelnemerAfloop::Geannuleerd}, false, false, false}}) {
        AlgemeenOmgeving o;
        Programma& p = *o.p;
        o.voegCompetitieToe(QStringLiteral("Open B"), false);
        VulToernooi(p);
        p.Competitiegegevens.Gegevens[2].Soortcompetitie = int(SoortCompetitie::OpenToernooi);
        EditorDiensten d;
        d.antwoorden = g.antwoorden;
        TToernooiSpelersToevoegenForm f(p, d);
        ASSERT_EQ(f.toernooienLijst->count(), 2);
        // The first tournament is ticked already; ticking the second makes one call of VoegToe
        // produce two entries and so two openings of the editor.
        f.toernooienLijst->setChecked(1, true);
        ASSERT_TRUE(f.VoegToe());
        // One opening per entry, in the order of the competitions, each with its own competition
        // in the selection passed along. The program's own selection is checked separately at the
        // end.
        EXPECT_EQ(d.geopend, (std::vector<std::array<int, 2>>{{10003, 1}, {10003, 2}}));
        auto speelt = [&](int groep) {
            // Asks for a row with Speelt true, so an entry that exists but does not play counts as
            // false here.
            return p.db.exists(QStringLiteral("LedenGrp"), {{"LidNummer", 10003}, {"Groep", groep}, {"Speelt", true}});
        };
        EXPECT_EQ(speelt(1), g.speelt1);
        EXPECT_EQ(speelt(2), g.speelt2);
        EXPECT_EQ(p.db.exists(QStringLiteral("Leden"), {{"LidNummer", 10003}, {"SpeeltIntern", true}}), g.speeltIntern);
        EXPECT_EQ(p.sel.HuidigeGroep, 1) << "the program's competition stays";
    }
}

QByteArray Lees(const QString& naam)
{
    QFile f(testData(QStringLiteral("tournaments/") + naam));
    // An expectation, because the ASSERT macros cannot be used in a function that returns a value.
    // A file that cannot be opened gives an empty array.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam.toStdString();
    return f.readAll();
}

void TidySchoon(const QByteArray& html)
{
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    // The skip returns from this helper and marks the running test as skipped; it is called last,
    // after the comparisons with the golden files are done.
    if (tidy.isEmpty())
        GTEST_SKIP() << "tidy is not installed";
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("lijst.htm")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
    // Closed before tidy starts, so that everything written has reached the file.
    f.close();
    QProcess proc;
    proc.start(tidy, {QStringLiteral("-q"), QStringLiteral("-e"), QStringLiteral("-utf8"), f.fileName()});
    ASSERT_TRUE(proc.waitForFinished(30000));
    const QString rapport = QString::fromUtf8(proc.readAllStandardError());
    // Tidy ends with 1 for warnings and 2 for errors. Warnings pass this line, but the loop below
    // accepts only the one about a missing summary.
    EXPECT_LT(proc.exitCode(), 2) << rapport.toStdString();
    for (const QString& regel : rapport.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(regel.endsWith(QLatin1String("lacks \"summary\" attribute"))) << regel.toStdString();
}

TEST(Toernooispelers, GoudenBestanden)
{
    AlgemeenOmgeving o;
    VulToernooi(*o.p);
    // Set before the HTML is written, so that its encoding matches the -utf8 given to tidy.
    o.p->AlgemeneGegevens.HTMLCharsetUTF8 = true;
    leden::PersoonLijst l(LijstOmgeving::Van(*o.p), leden::PersoonLijst::Soort::Toernooispelers);
    l.MaakKolommen(9, 96);
    l.Vul(0);
    // One description feeds both writers, so the text and the HTML file show the same rows and
    // columns.
    const listkit::ListDescription d = l.Beschrijving(false);
    const QByteArray tekst = listkit::textList(d);
    const QByteArray html = listkit::htmlList(d, o.p->AlgemeneGegevens);
    // With this variable set the fresh output is also written out for comparing or copying. The
    // checks below still run, so a changed list keeps failing until the golden files are replaced.
    if (qEnvironmentVariableIsSet("TM_SCHRIJF_GOUD")) {
        QFile t(QStringLiteral("/tmp/toernooispelerslijst.txt"));
        t.open(QIODevice::WriteOnly);
        t.write(tekst);
        QFile h(QStringLiteral("/tmp/toernooispelerslijst.htm"));
        h.open(QIODevice::WriteOnly);
        h.write(html);
    }
    EXPECT_EQ(tekst, Lees(QStringLiteral("toernooispelerslijst.txt")));
    EXPECT_EQ(html, Lees(QStringLiteral("toernooispelerslijst.htm")));
    EXPECT_EQ(d.proposedFileName(QStringLiteral(".htm")), d.baseFileName + ".htm");
    TidySchoon(html);
}

} // namespace
} // namespace club::test
