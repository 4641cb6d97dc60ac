// The financial document's dialogs offscreen over a started program: their captions in both languages
// and their registration, an export handed to the save-and-send dialog and read back through the import
// dialog, a season made from another carried through both dialogs into another installation with what it took
// over, and a damaged file that leaves the database as it was and the dialog open.
#include "boekenpen.h"
#include "algemeenhulp.h"
#include "boekjaarhulp.h"
#include "clubbouwer.h"

#include "app/ui/kit/dialoogregister.h"
#include "app/ui/kit/mycontrols.h"
#include "exchange/financieel/ui/dialogen.h"
#include "exchange/financieel/ui/financieeldialogen.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/members/ui/koppelledenform.h"
#include "members/tabellen/leden.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/uitwisseling.h"
#include "finance/ui/financieui.h"
#include "program/shell/seizoenstart.h"
#include "seasons/nieuwseizoen.h"
#include "seasons/seizoen.h"

#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace club::test {

TEST(FinancieelUitwisselingUi, TitelsEnRegistratie)
{
    DialoogRegister r;
    RegistreerFinancieelUitwisselingDialogen(r);
    EXPECT_TRUE(r.Heeft(QStringLiteral("TExportFinancieelForm")));
    EXPECT_TRUE(r.Heeft(QStringLiteral("TImportFinancieelForm")));
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        const auto titel = [&](tekst::Plaats d) { return p.teksten.Lees(taal, d.Hmnu(), d.Mnu(), d.Smnu(), d.Prog(), 7, 0).Tekst; };
        EXPECT_EQ(TExportFinancieelForm(p, o.d).windowTitle(), titel(tekst::ExportFinancieel::plaats));
        EXPECT_EQ(TImportFinancieelForm(p, o.d).windowTitle(), titel(tekst::ImportFinancieel::plaats));
    }
}

TEST(FinancieelUitwisselingUi, ExporterenEnWeerImporteren)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    p.AlgemeneGegevens.ExportXML = false;
    ClubBouwer(p.db, p.sel.HuidigJaar).rekening({4711, 0, 0, QStringLiteral("Bank"), {}, false, 0, 0});
    const QString pad = o.dir.filePath(QStringLiteral("gekozen.exp"));
    TExportFinancieelForm e(p, o.d);
    QString naam;
    e.BiedExportAan = [&](const QString& kladblad, const QString& voorstel) {
        naam = voorstel;
        QFile::remove(pad);
        EXPECT_TRUE(QFile::copy(kladblad, pad));
        return true;
    };
    e.uitvoerKnop->click();
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(naam, QStringLiteral("Financ%1.exp").arg(p.sel.HuidigJaar % 100, 2, 10, QLatin1Char('0')));

    // The account goes here, then the file brings it back and the booking menu is built again.
    financien::VerwijderRekening(test::Pen(p.db), p.sel.HuidigJaar, 4711);
    TImportFinancieelForm i(p, o.d);
    i.KiesImportBestand = [&](const QString&, const QString&) { return pad; };
    i.uitvoerKnop->click();
    EXPECT_EQ(i.result(), QDialog::Accepted) << (o.ui.messages.empty() ? std::string() : o.ui.messages.back().second.toStdString());
    EXPECT_TRUE(financien::RekeningBestaat(p.db, p.sel.HuidigJaar, 4711));
    EXPECT_TRUE(o.d.log.contains(QStringLiteral("VulBoekingsItems")));
}

// The season after a purchase invoice, made from the season it came in, goes through the export dialog and the other
// installation's import dialog in either form with what it took over: the creditors' opening and the creditor's open
// item, each with the season or relation it came from.
TEST(FinancieelUitwisselingUi, EenGemaaktSeizoenKomtMetWatHetOvernamAan)
{
    for (const bool tag : {true, false}) {
        SCOPED_TRACE(tag ? "tag" : "vast");
        AlgemeenOmgeving bron(TaalNederlands), doel(TaalNederlands);
        bron.zetAlgemeen([tag](TAlgemeen& a) {
            a.Ledenregistratie = true;
            a.ExportXML = tag;
        });
        Programma& p = *bron.p;
        const int j1 = p.sel.HuidigJaar, j2 = j1 + 1;
        constexpr int Drukkerij = 13;
        ClubBouwer(p.db, j1).relatie({.Relatienummer = Drukkerij, .SoortRelatie = int(financien::SoortRelatie::Crediteur), .Jaar = j1,
                                      .Naam = QStringLiteral("Drukkerij")});
        BoekFactuur(financien::FinancieOmgevingVan(p), Drukkerij, 40, 4100, true);
        // Each season's document through the export dialog.
        const auto exporteer = [&](const QString& pad) {
            TExportFinancieelForm e(p, bron.d);
            e.BiedExportAan = [&](const QString& kladblad, const QString&) {
                QFile::remove(pad);
                return QFile::copy(kladblad, pad);
            };
            e.uitvoerKnop->click();
            EXPECT_EQ(e.result(), QDialog::Accepted);
        };
        const QString pad1 = doel.dir.filePath(QStringLiteral("Financ1.exp")), pad = doel.dir.filePath(QStringLiteral("Financ.exp"));
        exporteer(pad1);
        MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, bron.d, j2);
        p.sel.HuidigJaar = j2;
        ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, bron.d));
        exporteer(pad);

        // The other installation holds the first season with the books a new database starts with: it takes that
        // season's document first, as the season the second took over from must hand over here what it took.
        Programma& q = *doel.p;
        const auto importeer = [&](const QString& bestand) {
            TImportFinancieelForm i(q, doel.d);
            i.KiesImportBestand = [&](const QString&, const QString&) { return bestand; };
            i.uitvoerKnop->click();
            EXPECT_EQ(i.result(), QDialog::Accepted) << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());
        };
        importeer(pad1);
        ClubBouwer(q.db, j2).seizoen();
        q.sel.HuidigJaar = j2;
        ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(q), q.sel, doel.d));
        importeer(pad);
        const std::optional<financien::Rekening> crediteuren = financien::LeesRekening(q.db, j2, 1600);
        ASSERT_TRUE(crediteuren);
        EXPECT_EQ(crediteuren->Startbedrag, db::Currency::fromWhole(40));
        const std::vector<db::Row> rekeningen = financien::RijenVanSeizoen(q.db, financien::SeizoensTabel::Rekening, j2);
        const auto rekening = std::find_if(rekeningen.begin(), rekeningen.end(), [](const db::Row& r) { return r.getInt(u"Rekeningnummer") == 1600; });
        ASSERT_NE(rekening, rekeningen.end());
        EXPECT_EQ(rekening->getInt(u"OvergedragenVan"), j1);
        EXPECT_EQ(rekening->getCurrency(u"Overgedragen"), db::Currency::fromWhole(40));
        const std::optional<db::Row> volger =
            q.db.findRow(QStringLiteral("Relaties"), {{QStringLiteral("VorigeRelatie"), Drukkerij}, {QStringLiteral("Jaar"), j2}});
        ASSERT_TRUE(volger);
        EXPECT_EQ(volger->getCurrency(u"Beginsaldo"), db::Currency::fromWhole(40));
    }
}

TEST(FinancieelUitwisselingUi, BeschadigdBestandLaatAllesZoalsHetWas)
{
    AlgemeenOmgeving o(TaalEngels);
    Programma& p = *o.p;
    ClubBouwer(p.db, p.sel.HuidigJaar).rekening({4711, 0, 0, QStringLiteral("Bank"), {}, false, 0, 0});
    const QString pad = o.dir.filePath(QStringLiteral("kapot.exp"));
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(p.sel.HuidigJaar) + " fin  556  1\r\n// jaargegevens financiele registratie\r\n12,50\r\n");
    }
    TImportFinancieelForm i(p, o.d);
    i.KiesImportBestand = [&](const QString&, const QString&) { return pad; };
    i.show();
    i.uitvoerKnop->click();
    EXPECT_TRUE(i.isVisible());
    EXPECT_TRUE(financien::RekeningBestaat(p.db, p.sel.HuidigJaar, 4711));
    ASSERT_FALSE(o.ui.messages.empty());
    EXPECT_EQ(o.ui.messages.back().first, MessageKind::Error);
    EXPECT_TRUE(o.ui.messages.back().second.contains(QStringLiteral("line 3"))) << o.ui.messages.back().second.toStdString();
}

// The members the financial file brings along go through the provisional members' steps, as after the
// member import: the link dialog while provisional and new members are both left, then the provisional
// members left without history go and the questions about the new members' data follow.
TEST(FinancieelUitwisselingUi, VoorlopigeLedenNaDeImport)
{
    AlgemeenOmgeving o(TaalNederlands);
    o.zetAlgemeen([](TAlgemeen& a) { a.Ledenregistratie = a.Internecompetitie = a.Externecompetitie = a.Financieleregistratie = false; });
    Programma& p = *o.p;
    const int jaar = p.sel.HuidigJaar;
    QByteArray bestand;
    {
        AlgemeenOmgeving bron(TaalNederlands);
        ClubBouwer(bron.p->db, jaar).speler(10, QStringLiteral("Eva"), QStringLiteral("Eerste"), NieuwLid{10, {}, {}, 0, 0, true, true});
        const std::optional<QByteArray> b = MaakFinancieelBestand({Omgeving::Van(*bron.p), bron.p->AlgemeneGegevens, bron.p->Jaargegevens});
        ASSERT_TRUE(b.has_value());
        bestand = *b;
    }
    const QString pad = o.dir.filePath(QStringLiteral("Financ.exp"));
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bestand);
    }
    ClubBouwer(p.db, jaar).persoon({-5, QStringLiteral("Karel"), QStringLiteral("Voorlopig")}).lid(NieuwLid{-1, -5});

    int getoond = 0;
    TKoppelLedenForm::Tonen = [&](TKoppelLedenForm& f) {
        ++getoond;
        EXPECT_EQ(f.voorlopigeLijst->topLevelItemCount(), 1);
        EXPECT_EQ(f.nieuweLijst->topLevelItemCount(), 1);
        return int(QDialog::Rejected);
    };
    p.Competitiegegevens.Gegevens[1].Sorteren = false; // as a recalculation leaves it
    ASSERT_TRUE(p.Competitiegegevens.Write(p.db, p.sel, 1, 1));
    o.ui.answers = {Answer::No, Answer::No};
    TImportFinancieelForm i(p, o.d);
    i.KiesImportBestand = [&](const QString&, const QString&) { return pad; };
    i.uitvoerKnop->click();
    TKoppelLedenForm::Tonen = nullptr;
    EXPECT_EQ(i.result(), QDialog::Accepted) << (o.ui.messages.empty() ? std::string() : o.ui.messages.back().second.toStdString());
    EXPECT_EQ(getoond, 1);
    EXPECT_TRUE(LidBestaat(p.db, 10));
    EXPECT_FALSE(LidBestaat(p.db, -1)); // not linked, no history: gone
    EXPECT_EQ(o.ui.questions.size(), 2u);
    // The members marked the competition with the import's commit; the record took the mark as stored
    // for the window's recalculation.
    EXPECT_TRUE(p.db.findRow(QStringLiteral("Groepgeg"), {{"Jaar", jaar}, {"Groep", 1}})->getBool(u"Sorteren"));
    EXPECT_TRUE(p.Competitiegegevens.Gegevens[1].Sorteren);
    EXPECT_TRUE(o.d.log.contains(QStringLiteral("SorterenIntern")));
}

} // namespace club::test
