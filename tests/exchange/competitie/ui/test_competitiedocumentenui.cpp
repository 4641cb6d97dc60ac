// The competition documents' dialogs offscreen over a started program: their captions in both
// languages, an export of the current season handed to the save-and-send dialog, its import through the
// import dialog, and a damaged file that leaves the database as it was and the dialog open.
#include "algemeenhulp.h"
#include "clubbouwer.h"

#include "app/ui/kit/dialoogregister.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "exchange/competitie/ui/competitiedialogen.h"
#include "exchange/competitie/ui/dialogen.h"

#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace club::test {

namespace {

// The program's season with its one competition, four players and a game.
void MaakCompetitie(Programma& p)
{
    ClubBouwer b(p.db, p.sel.HuidigJaar);
    b.spelers(4).deelnemers(1, 4).partij(1, 1, 1, 1, 2, 2).rondeDatum(1, 1, QDate(p.sel.HuidigJaar, 9, 3));
}

QByteArray Bytes(const QString& pad)
{
    QFile f(pad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pad.toStdString();
    return f.readAll();
}

} // namespace

TEST(CompetitieDocumentenUi, TitelsEnRegistratie)
{
    DialoogRegister r;
    RegistreerCompetitieDocumentDialogen(r);
    for (const char* k : {"TExportInternForm", "TExportExternForm", "TImportInternForm", "TImportExternForm"})
        EXPECT_TRUE(r.Heeft(QString::fromLatin1(k))) << k;
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        auto titel = [&](int m, int s) { return p.teksten.Lees(taal, 1, m, s, 0, 7, 0).Tekst; };
        EXPECT_EQ(TExportInternForm(p, o.d).windowTitle(), titel(5, 2));
        EXPECT_EQ(TExportExternForm(p, o.d).windowTitle(), titel(5, 3));
        EXPECT_EQ(TImportInternForm(p, o.d).windowTitle(), titel(6, 2));
        EXPECT_EQ(TImportExternForm(p, o.d).windowTitle(), titel(6, 3));
    }
}

TEST(CompetitieDocumentenUi, ExporterenEnWeerImporteren)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    MaakCompetitie(p);
    p.AlgemeneGegevens.ExportXML = true;
    const QString pad = o.dir.filePath(QStringLiteral("gekozen.exp"));
    TExportInternForm e(p, o.d);
    QString naam;
    e.BiedExportAan = [&](const QString& kladblad, const QString& voorstel) {
        naam = voorstel;
        QFile::remove(pad);
        EXPECT_TRUE(QFile::copy(kladblad, pad));
        return true;
    };
    e.uitvoerKnop->click();
    EXPECT_EQ(e.result(), QDialog::Accepted);
    EXPECT_EQ(naam, QStringLiteral("Intern%1.exp").arg(p.sel.HuidigJaar % 100, 2, 10, QLatin1Char('0')));
    // The season's member document heads the internal competition document.
    EXPECT_TRUE(Bytes(pad).startsWith("<Tesmar Leden>"));
    EXPECT_TRUE(Bytes(pad).contains("\r\n<Tesmar Intern>\r\n"));

    // The competition changed here, then the file read back: the file's players return (the competition is
    // not one this club runs here, else the file would leave it alone).
    VerwijderDeelnemerRij(p.db, 4, 1);
    p.Competitiegegevens.Gegevens[1].VerantwoordelijkVoorGroep = false;
    TImportInternForm i(p, o.d);
    i.KiesImportBestand = [&](const QString&, const QString&) { return pad; };
    o.ui.answers.push_back(Answer::No); // the list layouts stay as they are
    i.uitvoerKnop->click();
    EXPECT_EQ(i.result(), QDialog::Accepted);
    EXPECT_TRUE(IsDeelnemer(p.db, 4, 1));
    EXPECT_TRUE(o.d.log.contains(QStringLiteral("SorterenIntern")));
}

TEST(CompetitieDocumentenUi, BeschadigdBestandLaatAllesZoalsHetWas)
{
    AlgemeenOmgeving o(TaalEngels);
    Programma& p = *o.p;
    MaakCompetitie(p);
    const QString pad = o.dir.filePath(QStringLiteral("kapot.exp"));
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(p.sel.HuidigJaar) + " int  556\r\n// jaargegevens\r\n1    x\r\n");
    }
    const int voor = TelDeelnemers(p.db, p.sel.HuidigJaar, 1);
    TImportExternForm x(p, o.d);
    TImportInternForm i(p, o.d);
    i.KiesImportBestand = [&](const QString&, const QString&) { return pad; };
    i.show();
    i.uitvoerKnop->click();
    EXPECT_TRUE(i.isVisible());
    EXPECT_EQ(TelDeelnemers(p.db, p.sel.HuidigJaar, 1), voor);
    ASSERT_FALSE(o.ui.messages.empty());
    EXPECT_EQ(o.ui.messages.back().first, MessageKind::Error);
    EXPECT_TRUE(o.ui.messages.back().second.contains(QStringLiteral("line 3"))) << o.ui.messages.back().second.toStdString();
}

} // namespace club::test
