// The financial document's dialogs offscreen over a started program: their captions in both languages
// and their registration, an export handed to the save-and-send dialog and read back through the import
// dialog, and a damaged file that leaves the database as it was and the dialog open.
#include "algemeenhulp.h"
#include "clubbouwer.h"

#include "app/ui/kit/dialoogregister.h"
#include "app/ui/kit/mycontrols.h"
#include "exchange/financieel/ui/dialogen.h"
#include "exchange/financieel/ui/financieeldialogen.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/members/ui/koppelledenform.h"
#include "members/tabellen/leden.h"
#include "finance/tabellen/boeken.h"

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
    financien::VerwijderRekening(p.db, p.sel.HuidigJaar, 4711);
    TImportFinancieelForm i(p, o.d);
    i.KiesImportBestand = [&](const QString&, const QString&) { return pad; };
    i.uitvoerKnop->click();
    EXPECT_EQ(i.result(), QDialog::Accepted) << (o.ui.messages.empty() ? std::string() : o.ui.messages.back().second.toStdString());
    EXPECT_TRUE(financien::RekeningBestaat(p.db, p.sel.HuidigJaar, 4711));
    EXPECT_TRUE(o.d.log.contains(QStringLiteral("VulBoekingsItems")));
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
