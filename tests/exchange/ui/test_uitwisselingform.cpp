// The frame of the exchange dialogs: its texts in both languages for every dialog that uses it, the
// season steps with their messages, the proposed file name, and the program's season left alone.
#include "algemeenhulp.h"

#include "app/ui/kit/dialooghulp.h"
#include "app/ui/kit/formteksten.h"
#include "app/ui/kit/mycontrols.h"
#include "clubbouwer.h"
#include "finance/woorden/financiecodes.h"
#include "exchange/members/ui/koppelledenform.h"
#include "exchange/members/ui/ledenuitwisselingforms.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/uitwisseling.h"
#include "exchange/ui/uitwisselingform.h"
#include "platform/utils.h"
#include "program/shell/seizoenstart.h"
#include "seasons/seizoen.h"
#include "tekst/exchange.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace club::test {

namespace {

class ProefForm : public TUitwisselingForm {
public:
    ProefForm(Programma& p, Diensten& d, const UitwisselingsDialoog& s) : TUitwisselingForm(p, d, s, nullptr) {}
    int uitgevoerd = 0;

protected:
    void Uitvoeren() override { ++uitgevoerd; }
};

void MaakSeizoen(Programma& p, int jaar)
{
    const int oud = p.sel.HuidigJaar;
    p.sel.HuidigJaar = jaar;
    CreateJaarGegevens(SeizoenOmgevingVan(p), p.sel);
    p.sel.HuidigJaar = oud;
}

void Toets(QWidget& w, Qt::Key toets)
{
    QKeyEvent e(QEvent::KeyPress, toets, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

const UitwisselingsDialoog* const Alle[] = {
    &uitwisselingsdialogen::ExportLeden,  &uitwisselingsdialogen::ExportIntern, &uitwisselingsdialogen::ExportExtern,
    &uitwisselingsdialogen::ExportFinancieel, &uitwisselingsdialogen::ImportLeden, &uitwisselingsdialogen::ImportIntern,
    &uitwisselingsdialogen::ImportExtern, &uitwisselingsdialogen::ImportFinancieel};

} // namespace

TEST(UitwisselingForm, TekstenInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        for (const UitwisselingsDialoog* s : Alle) {
            SCOPED_TRACE(s->naam);
            ProefForm f(*o.p, o.d, *s);
            const tekst::Plaats b = s->plaats;
            EXPECT_EQ(LeesObjectTekst(*o.p, b, &f), 0);
            auto tekst = [&](int soort, int nr) { return o.p->teksten.Lees(taal, b.Hmnu(), b.Mnu(), b.Smnu(), b.Prog(), soort, nr); };
            EXPECT_FALSE(f.windowTitle().isEmpty());
            EXPECT_EQ(f.windowTitle(), tekst(7, 0).Tekst);
            EXPECT_EQ(f.keuzeKader->title(), tekst(2, 1).Tekst);
            // The box holds seasons, and its title and buttons say so in both languages (the Dutch said "Jaar:").
            const bool nl = taal == TaalNederlands;
            EXPECT_EQ(f.keuzeKader->title(), nl ? QStringLiteral("Seizoen:") : QStringLiteral("Season:"));
            EXPECT_EQ(f.vorigeKnop->toolTip(), nl ? QStringLiteral("Vorig seizoen (F1).") : QStringLiteral("Previous season (F1)."));
            EXPECT_EQ(f.volgendeKnop->toolTip(), nl ? QStringLiteral("Volgend seizoen (F2).") : QStringLiteral("Next season (F2)."));
            EXPECT_EQ(f.keuzeLijst->currentText(), SeizoenTekst(o.p->sel.HuidigJaar, o.p->sel.BeginMaand));
            EXPECT_EQ(f.uitvoerKnop->text(), tekst(5, 1).Tekst);
            EXPECT_FALSE(f.vorigeKnop->toolTip().isEmpty());
            EXPECT_EQ(f.voortgangsbalk != nullptr, s->importeren);
            // The season messages stand at the dialog's own place.
            EXPECT_EQ(s->geenSeizoen.plaats(), b);
            EXPECT_EQ(s->buitenBereik.plaats(), b);
            EXPECT_FALSE(o.p->Bericht(s->geenSeizoen).isEmpty());
            EXPECT_FALSE(o.p->Bericht(s->buitenBereik).isEmpty());
        }
        EXPECT_TRUE(o.ui.messages.empty());
    }
}

TEST(UitwisselingForm, SeizoenKiezenLaatHetHuidigeSeizoen)
{
    AlgemeenOmgeving o;
    Programma& p = *o.p;
    const int huidig = p.sel.HuidigJaar;
    MaakSeizoen(p, huidig - 1);
    ProefForm f(p, o.d, uitwisselingsdialogen::ImportLeden);
    EXPECT_EQ(f.Jaar(), huidig);
    EXPECT_EQ(f.VoorgesteldeNaam(), QStringLiteral("Leden%1.exp").arg(huidig % 100, 2, 10, QLatin1Char('0')));

    // The newest season has no next one: the dialog's message, the choice stays.
    Toets(f, Qt::Key_F2);
    ASSERT_EQ(o.ui.messages.size(), 1u);
    EXPECT_EQ(o.ui.messages[0].first, MessageKind::Error);
    EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::ImportLeden::GeenSeizoen));
    EXPECT_EQ(f.Jaar(), huidig);

    Toets(f, Qt::Key_F1);
    EXPECT_EQ(f.Jaar(), huidig - 1);
    EXPECT_EQ(f.keuzeLijst->currentData().toInt(), huidig - 1);
    Toets(f, Qt::Key_F1);
    EXPECT_EQ(o.ui.messages.size(), 2u);
    EXPECT_EQ(f.Jaar(), huidig - 1);
    // The program's season is not touched.
    EXPECT_EQ(p.sel.HuidigJaar, huidig);

    // A year outside 1980 to 2100 in the list.
    f.keuzeLijst->addItem(QStringLiteral("1975"), 1975);
    f.KiesItem(f.keuzeLijst->count() - 1);
    ASSERT_EQ(o.ui.messages.size(), 3u);
    EXPECT_EQ(o.ui.messages[2].second, p.Bericht(tekst::ImportLeden::BuitenBereik));
    EXPECT_EQ(f.Jaar(), huidig - 1);

    f.KiesItem(f.keuzeLijst->findData(huidig));
    EXPECT_EQ(f.Jaar(), huidig);
    f.uitvoerKnop->click();
    EXPECT_EQ(f.uitgevoerd, 1);
}

// The member dialogs: the export hands its file to the save-and-send dialog, the import reads it back
// (after the question about the list layouts) and recalculates what it changed (a member's name the database
// changed meanwhile); a damaged file is refused with its line.
TEST(LedenUitwisselingForms, ExportEnImportInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        ClubBouwer(o.p->db, o.p->sel.HuidigJaar).speler(2, QStringLiteral("Bram"), QStringLiteral("Oud"));
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("Leden.exp"));
        {
            TExportLedenForm uit(*o.p, o.d);
            uit.BiedExportAan = [&](const QString& bestand, const QString& naam) {
                EXPECT_EQ(naam, uit.VoorgesteldeNaam());
                EXPECT_TRUE(QFile::copy(bestand, pad));
                return true;
            };
            uit.uitvoerKnop->click();
            EXPECT_EQ(uit.result(), QDialog::Accepted);
        }
        WijzigPersoon(o.p->db, 2, {{QStringLiteral("Naam"), QStringLiteral("Nieuw")}});
        TImportLedenForm in(*o.p, o.d);
        QString filter;
        in.KiesImportBestand = [&](const QString&, const QString& aangeboden) {
            filter = aangeboden;
            return pad;
        };
        o.ui.answers.push_back(Answer::No); // the list layouts stay as they are
        o.d.log.clear();
        o.p->Competitiegegevens.Gegevens[1].Sorteren = false; // as a recalculation leaves it
        ASSERT_TRUE(o.p->Competitiegegevens.Write(o.p->db, o.p->sel, 1, 1));
        in.uitvoerKnop->click();
        EXPECT_EQ(in.result(), QDialog::Accepted);
        EXPECT_TRUE(in.Uitkomst().Geslaagd());
        // The file dialog names the export files in the user's language.
        EXPECT_TRUE(filter.startsWith(taal == TaalNederlands ? QStringLiteral("Exportbestanden (") : QStringLiteral("Export files (")))
            << filter.toStdString();
        // The import marked the competition with its commit; the record took the mark as stored and the
        // window recalculated (here it only notes that).
        EXPECT_TRUE(o.p->db.findRow(QStringLiteral("Groepgeg"), {{"Jaar", o.p->sel.HuidigJaar}, {"Groep", 1}})->getBool(u"Sorteren"));
        EXPECT_TRUE(o.p->Competitiegegevens.Gegevens[1].Sorteren);
        EXPECT_TRUE(o.d.log.contains(QStringLiteral("SorterenIntern")));
        EXPECT_TRUE(o.ui.messages.empty());
        EXPECT_EQ(PersoonRij(o.p->db, 2)->getString(u"Naam"), QStringLiteral("Oud"));

        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<Tesmar Leden>\r\n  <Algemeen>\r\n    <Jaar>twee</Jaar>\r\n  </Algemeen>\r\n</Tesmar Leden>\r\n");
        f.close();
        EXPECT_FALSE(in.Importeer(pad));
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_TRUE(o.ui.messages[0].second.startsWith(o.p->Bericht(tekst::ImportLeden::OnleesbaarJaar))) << o.ui.messages[0].second.toStdString();
        EXPECT_TRUE(o.ui.messages[0].second.contains(o.p->Bericht(tekst::ImportLeden::Plaats).arg(3).arg(QStringLiteral("Jaar"))));

        // A pipe under the file's name is not waited for: refused at once, the file named.
        ASSERT_TRUE(QFile::remove(pad));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pad).constData(), 0600), 0);
        o.ui.messages.clear();
        EXPECT_FALSE(in.Importeer(pad));
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].second, o.p->Bericht(tekst::Woorden::GeenGewoonBestand).arg(pad));

        // Old data: a member's two periods that overlap. The export leaves the later one out and says so.
        ClubBouwer(o.p->db, o.p->sel.HuidigJaar).speler(1, QStringLiteral("Anna"), QStringLiteral("Oud"));
        o.p->db.exec(QStringLiteral("Insert Into Lidmschp Values (1, '2001-09-01', Null), (1, '2002-09-01', Null)"));
        o.ui.messages.clear();
        TExportLedenForm uit(*o.p, o.d);
        uit.BiedExportAan = [](const QString&, const QString&) { return true; };
        uit.uitvoerKnop->click();
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].first, MessageKind::Information);
        EXPECT_TRUE(o.ui.messages[0].second.startsWith(o.p->Bericht(tekst::ExportWeggelaten::NietToegestaan) + QLatin1Char('\n')))
            << o.ui.messages[0].second.toStdString();
        EXPECT_EQ(o.p->db.count(QStringLiteral("Lidmschp")), 2);
    }
}

// The editors another subsystem owns, recorded with the member they were opened for.
class MetEditors : public AlgemeenDiensten {
public:
    bool HeeftDialoog(const QString&) const override { return true; }
    std::optional<int> ToonDialoog(const QString& klasse, QWidget*, int Tag, StapLijst*, const Selectie* sel) override
    {
        log << klasse + QLatin1Char(' ') + QString::number(Tag) + QLatin1Char(' ') + QString::number(sel ? sel->HuidigJaar : 0);
        return 0;
    }
};

// After a member import in both languages: the provisional member of the file's person replaced at
// once; the link dialog offers the rest, a pair linked there is stored at once; "Close" opens the editors
// of every part for the new member left (no part kept here counts as all); the unused provisional member
// goes; the questions about the new members' data with "Yes to all" and "No"; a member the file no
// longer holds but who has results is named and stays.
TEST(KoppelLedenForm, NaEenLedenimportInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        o.zetAlgemeen([](TAlgemeen& a) {
            a.Ledenregistratie = a.Internecompetitie = a.Externecompetitie = a.Financieleregistratie = false;
        });
        Programma& p = *o.p;
        const int jaar = p.sel.HuidigJaar;
        // The file: members 3 (person 7), 10 and 11, all playing externally.
        QByteArray bestand;
        {
            AlgemeenOmgeving bron(taal);
            ClubBouwer b(bron.p->db, jaar);
            b.persoon({7, QStringLiteral("Sam"), QStringLiteral("Drie")}).lid(NieuwLid{3, 7, {}, 0, 0, true, true});
            b.speler(10, QStringLiteral("Eva"), QStringLiteral("Eerste"), NieuwLid{10, {}, {}, 0, 0, true, true});
            b.speler(11, QStringLiteral("Tom"), QStringLiteral("Tweede"), NieuwLid{11, {}, {}, 0, 0, true, true});
            bestand = uitwisseling::ExporteerLeden(LedenOmgevingVan(*bron.p), jaar, false);
        }
        ClubBouwer b(p.db, jaar);
        b.persoon({7, QStringLiteral("Sam"), QStringLiteral("Drie")}).lid(NieuwLid{-3, 7});
        NieuwePersoon karel{-5, QStringLiteral("Karel-Jan"), QStringLiteral("Voorlopig")};
        karel.voorvoegsel = QStringLiteral("van der");
        b.persoon(karel).lid(NieuwLid{-1, -5});
        b.persoon({-6, QStringLiteral("Piet"), QStringLiteral("Tijdelijk")}).lid(NieuwLid{-2, -6});
        b.speler(5, QStringLiteral("Vera"), QStringLiteral("Vijf"), NieuwLid{5, {}, {}, 0, 0, true});
        b.deelnemers(1, 5, 5).deelnemers(1, -3, -3);
        b.partij(1, 1, 1, 5, -3, 1);

        const uitwisseling::LedenImportUitkomst u = uitwisseling::ImporteerLeden(LedenOmgevingVan(p), bestand, jaar);
        ASSERT_TRUE(u.Geslaagd());
        EXPECT_EQ(u.vervangen, (std::vector<std::pair<int, int>>{{-3, 3}}));

        MetEditors d;
        int getoond = 0;
        TKoppelLedenForm::Tonen = [&](TKoppelLedenForm& f) {
            ++getoond;
            EXPECT_EQ(f.windowTitle(), taal == TaalNederlands ? QStringLiteral("Voorlopige leden vervangen door nieuwe leden")
                                                              : QStringLiteral("Provisional members replaced by new members"));
            EXPECT_EQ(f.voorlopigeLijst->topLevelItemCount(), 2);
            EXPECT_EQ(f.voorlopigeLijst->topLevelItem(1)->text(0), QStringLiteral("Karel-J van "));
            EXPECT_EQ(f.nieuweLijst->topLevelItemCount(), 2);
            EXPECT_EQ(f.nieuweLijst->topLevelItem(0)->text(1), QStringLiteral("Eerste"));
            // Karel is Eva.
            KiesRij(f.voorlopigeLijst, 1);
            KiesRij(f.nieuweLijst, 0);
            f.vervangKnop->click();
            EXPECT_FALSE(LidBestaat(p.db, -1));
            EXPECT_FALSE(PersoonRij(p.db, -5).has_value());
            EXPECT_EQ(f.voorlopigeLijst->topLevelItemCount(), 1);
            EXPECT_EQ(f.nieuweLijst->topLevelItemCount(), 1);
            f.sluitKnop->click();
            return f.result();
        };
        o.ui.answers = {Answer::YesToAll, Answer::No};
        VerwerkVoorlopigeLeden(p, d, jaar, u);
        TKoppelLedenForm::Tonen = nullptr;
        EXPECT_EQ(getoond, 1);
        const QString j = QLatin1Char(' ') + QString::number(jaar);
        EXPECT_EQ(d.log, (QStringList{QStringLiteral("TWijzigIntSpelerForm 11") + j, QStringLiteral("TWijzigExtSpelerForm 11") + j,
                                      QStringLiteral("TWijzigFinSpelerForm 11") + j, QStringLiteral("TWijzigExtSpelerForm 11") + j}));
        // Piet was not linked and has no history: he goes, his person stays.
        EXPECT_FALSE(LidBestaat(p.db, -2));
        EXPECT_TRUE(PersoonRij(p.db, -6).has_value());
        // Eva took Karel's place: no questions about her; Tom's external data Yes to all, contribution No.
        ASSERT_EQ(o.ui.questions.size(), 2u);
        EXPECT_EQ(o.ui.questions[0], p.Bericht(tekst::ImportLeden::VraagExtern) + QStringLiteral(" Tom Tweede"));
        EXPECT_EQ(o.ui.questions[1], p.Bericht(tekst::ImportLeden::VraagFinancieel) + QStringLiteral(" Tom Tweede"));
        ASSERT_EQ(o.ui.messages.size(), 1u);
        EXPECT_EQ(o.ui.messages[0].second, p.Bericht(tekst::ImportLeden::BlijftUitslagen) + QStringLiteral(" Vera Vijf"));
        EXPECT_TRUE(LidBestaat(p.db, 5));
    }
}

// The file's provisional member waits for the season's own: taken after the link dialog when the own one
// went (it had no result), else named in a message; nothing of him is stored meanwhile.
TEST(KoppelLedenForm, VoorlopigeLedenVanHetBestandWachten)
{
    for (const bool metUitslag : {false, true}) {
        SCOPED_TRACE(metUitslag);
        AlgemeenOmgeving o(TaalEngels);
        Programma& p = *o.p;
        const int jaar = p.sel.HuidigJaar;
        QByteArray bestand;
        {
            AlgemeenOmgeving bron(TaalEngels);
            ClubBouwer b(bron.p->db, jaar);
            b.toernooiSpeler(10001, QStringLiteral("Gast"), QStringLiteral("Speler"));
            b.persoon({-3, QStringLiteral("Pim"), QStringLiteral("Voorlopig")}).lid(NieuwLid{-3, -3});
            b.lidmaatschap(-3, QDate(2020, 9, 1));
            bestand = uitwisseling::ExporteerLeden(LedenOmgevingVan(*bron.p), jaar, false);
        }
        ClubBouwer b(p.db, jaar);
        b.persoon({-5, QStringLiteral("Kees"), QStringLiteral("Eigen")}).lid(NieuwLid{-1, -5, {}, 0, 0, true});
        if (metUitslag) {
            b.speler(7, QStringLiteral("Vera"), QStringLiteral("Vijf"), NieuwLid{7, {}, {}, 0, 0, true});
            b.deelnemers(1, 7, 7).deelnemers(1, -1, -1).partij(1, 1, 1, 7, -1, 2);
        }
        const uitwisseling::LedenImportUitkomst u = uitwisseling::ImporteerLeden(LedenOmgevingVan(p), bestand, jaar);
        ASSERT_TRUE(u.Geslaagd());
        EXPECT_FALSE(LidBestaat(p.db, -3));
        EXPECT_EQ(p.db.count(QStringLiteral("Lidmschp")), 0);

        MetEditors d;
        TKoppelLedenForm::Tonen = [](TKoppelLedenForm& f) {
            f.sluitKnop->click();
            return f.result();
        };
        VerwerkVoorlopigeLeden(p, d, jaar, u);
        TKoppelLedenForm::Tonen = nullptr;
        EXPECT_NE(LidBestaat(p.db, -1), !metUitslag);
        EXPECT_NE(LidBestaat(p.db, -3), metUitslag);
        EXPECT_EQ(p.db.count(QStringLiteral("Lidmschp")), metUitslag ? 0 : 1);
        if (metUitslag) { // Vera, whom the file does not hold, is named as well
            ASSERT_EQ(o.ui.messages.size(), 2u);
            EXPECT_EQ(o.ui.messages[1].second, p.Bericht(tekst::ImportLeden::BlijftUitslagen) + QStringLiteral(" Vera Vijf"));
            EXPECT_EQ(o.ui.messages[0].second, QStringLiteral("These provisional members of the file have not been read, as this "
                                                              "season still has provisional members of its own. Import the file "
                                                              "again once those are linked or gone: Pim Voorlopig"));
        } else {
            EXPECT_TRUE(o.ui.messages.empty());
        }
    }
}

// The last pair linked closes the link dialog at once, without editors; a club team the provisional
// person captained is read again. With a list empty the button changes nothing.
TEST(KoppelLedenForm, LaatstePaarSluitZonderEditors)
{
    AlgemeenOmgeving o(TaalEngels);
    Programma& p = *o.p;
    ClubBouwer b(p.db, p.sel.HuidigJaar);
    b.persoon({-5, QStringLiteral("Ad"), QStringLiteral("Voorlopig")}).lid(NieuwLid{-1, -5});
    b.speler(10, QStringLiteral("Bo"), QStringLiteral("Nieuw"));
    // Ad's person captains the loaded season's club team: the link gives it Bo's, in the program's records too.
    p.Jaargegevens.AantalTeams = 1;
    p.ClubTeamGegevens.Gegevens[1].TeamLeider = -5;
    ASSERT_TRUE(p.ClubTeamGegevens.Write(p.db, p.sel, 1, 1));
    MetEditors d;
    TKoppelLedenForm f(p, d, p.sel.HuidigJaar, {10});
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Provisional members replaced by new members"));
    EXPECT_EQ(f.vervangKnop->text(), QStringLiteral("&Replace member"));
    f.show();
    f.vervangKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Gekoppeld(), std::vector<int>{10});
    EXPECT_FALSE(LidBestaat(p.db, -1));
    EXPECT_EQ(p.ClubTeamGegevens.Gegevens[1].TeamLeider, 10);
    EXPECT_TRUE(d.log.isEmpty());

    b.persoon({-6, QStringLiteral("Cor"), QStringLiteral("Voorlopig")}).lid(NieuwLid{-2, -6});
    TKoppelLedenForm leeg(p, d, p.sel.HuidigJaar, {});
    leeg.vervangKnop->click();
    EXPECT_TRUE(LidBestaat(p.db, -2));
    EXPECT_EQ(leeg.voorlopigeLijst->topLevelItemCount(), 1);
}

// A link, or a clearing away after the dialog, that would leave the books what they may never hold is told in the
// user's language with the breach, and writes nothing: the provisional member stays in the dialog's list. Older data
// left the provisional member two relations, which the member would take (a member has one a season); his removal
// leaves totals of no relation (a fault a trigger of the connection plants; the file holds nothing of it).
TEST(KoppelLedenForm, WatDeBoekenBreektWordtGemeldEnNietGeschreven)
{
    for (const int taal : {TaalNederlands, TaalEngels}) {
        SCOPED_TRACE(taal);
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        const int jaar = p.sel.HuidigJaar;
        ClubBouwer b(p.db, jaar);
        b.persoon({-5, QStringLiteral("Ad"), QStringLiteral("Voorlopig")}).lid(NieuwLid{-1, -5});
        b.speler(10, QStringLiteral("Bo"), QStringLiteral("Nieuw"));
        for (const int relatie : {70, 71})
            b.relatie({.Relatienummer = relatie, .SoortDebiteur = int(financien::SoortDebiteur::Lid), .Lidnummer = -1});
        const auto bytes = [&p] {
            QFile f(p.db.path());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            return f.readAll();
        };
        const QByteArray voor = bytes();
        const bool nl = taal == TaalNederlands;

        MetEditors d;
        TKoppelLedenForm f(p, d, jaar, {10});
        f.vervangKnop->click();
        EXPECT_EQ(o.neemMeldingen(),
                  QStringList{p.Bericht(tekst::KoppelLeden::NietVervangen)
                                  .arg(nl ? QStringLiteral("Lidnummer 10 heeft in dit seizoen twee relaties: 70 en 71.")
                                          : QStringLiteral("Member number 10 has two relations in this season: 70 and 71."))});
        EXPECT_EQ(bytes(), voor);
        EXPECT_TRUE(f.Gekoppeld().empty());
        EXPECT_EQ(f.voorlopigeLijst->topLevelItemCount(), 1);
        EXPECT_EQ(f.nieuweLijst->topLevelItemCount(), 1);

        p.db.exec(QStringLiteral("DELETE FROM Relaties WHERE Relatienummer = 71"));
        p.db.exec(QStringLiteral("CREATE TEMP TRIGGER Wees AFTER DELETE ON main.Leden BEGIN "
                                 "INSERT INTO DebCredt (Relatienummer, Jaar, Debet, Credit) VALUES (99, %1, 0, 0); END")
                      .arg(jaar));
        const QByteArray zonderTweede = bytes();
        uitwisseling::LedenImportUitkomst u;
        u.voorlopigOver = {-1};
        VerwerkVoorlopigeLeden(p, d, jaar, u);
        EXPECT_EQ(o.neemMeldingen(),
                  QStringList{p.Bericht(tekst::ImportLeden::VoorlopigeLedenBlijven)
                                  .arg(nl ? QStringLiteral("De debiteuren en crediteuren hebben totalen van relatie 99, die in dit seizoen niet bestaat.")
                                          : QStringLiteral("The debtors and creditors hold totals of relation 99, which does not exist in this season."))});
        EXPECT_EQ(bytes(), zonderTweede);
        EXPECT_TRUE(LidBestaat(p.db, -1));
    }
}

} // namespace club::test
