// The competition documents' dialogs offscreen over a started program: their captions in both
// languages, an export of the current season handed to the save-and-send dialog, its import through the
// import dialog, a damaged file that leaves the database as it was and the dialog open, and the figures
// the recalculations make after one import through the dialog or from the command line.
#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "herberekenendediensten.h"
#include "naimport.h"

#include "app/ui/kit/dialoogregister.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "exchange/competitie/ui/competitiedialogen.h"
#include "exchange/competitie/ui/dialogen.h"
#include "exchange/engine/conventies.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/members/ledenuitwisseling.h"
#include "members/tabellen/leden.h"
#include "program/shell/opdrachtregel.h"
#include "program/shell/seizoenstart.h"
#include "seasons/seizoen.h"

#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>
#include <tuple>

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

// A season that has none of the file's data yet takes in one external (internal) document, through the
// import dialog or named on the command line: the recalculations that follow at once make the figures a
// recalculation on the season's records read afresh makes (team 21001: 2 points, 5.5 board points, 1
// match), and the season owes no recalculation afterwards. The same for the season before the current one
// chosen in the external import dialog.
TEST(CompetitieDocumentenUi, NaEenImportKloppenDeStanden)
{
    struct Geval {
        const char* naam;
        bool extern_, opdrachtregel, vorigSeizoen;
    };
    for (const Geval& g : {Geval{"external, dialog", true, false, false}, Geval{"external, command line", true, true, false},
                           Geval{"external, dialog, previous season", true, false, true}, Geval{"internal, dialog", false, false, false},
                           Geval{"internal, command line", false, true, false}}) {
        SCOPED_TRACE(g.naam);
        AlgemeenOmgeving bron(TaalNederlands), doel(TaalNederlands);
        Programma& b = *bron.p;
        Programma& p = *doel.p;
        ASSERT_EQ(b.sel.HuidigJaar, p.sel.HuidigJaar);
        const int jaar = g.vorigSeizoen ? p.sel.HuidigJaar - 1 : p.sel.HuidigJaar;
        // The previous season's members are others than the current one's.
        const int lid = g.vorigSeizoen ? 5 : 1;
        for (Programma* q : {&b, &p}) {
            ClubBouwer c(q->db, jaar);
            if (g.vorigSeizoen)
                c.seizoen();
            if (q == &p || g.extern_)
                c.spelers(lid + 3, lid);
        }
        if (g.extern_)
            naimport::VulBondsSeizoen(b.db, jaar, lid);
        else
            MaakCompetitie(b);
        const QString pad =
            doel.dir.filePath(uitwisseling::BestandsNaam(g.extern_ ? uitwisseling::Soort::Extern : uitwisseling::Soort::Intern, jaar));
        {
            Selectie sel = b.sel;
            sel.HuidigJaar = jaar;
            DocumentSeizoen s;
            ASSERT_TRUE(LaadDocumentSeizoen(b.db, sel, s));
            Omgeving kern = Omgeving::Van(b);
            kern.sel = sel;
            const CompetitieDocumentOmgeving o{kern, b.AlgemeneGegevens, s.jaar, s.competities, s.poules, s.clubteams};
            ASSERT_TRUE(g.extern_ ? ExporteerExtern(o, pad) : ExporteerIntern(o, pad));
        }

        // This installation keeps neither part itself.
        doel.zetAlgemeen([](TAlgemeen& a) { a.Externecompetitie = a.Internecompetitie = false; });
        HerberekenendeDiensten d(p);
        if (!g.extern_)
            doel.ui.answers.push_back(Answer::No); // the list layouts stay as they are
        if (g.opdrachtregel) {
            doel.ui.answers.push_front(Answer::Yes); // the file is to be imported
            ASSERT_TRUE(ImporteerVanOpdrachtregel(p, d, {pad}));
        } else {
            std::unique_ptr<TCompetitieDocumentForm> dlg;
            if (g.extern_)
                dlg = std::make_unique<TImportExternForm>(p, d);
            else
                dlg = std::make_unique<TImportInternForm>(p, d);
            dlg->show();
            if (g.vorigSeizoen)
                dlg->vorigeKnop->click();
            ASSERT_EQ(dlg->Jaar(), jaar);
            dlg->KiesImportBestand = [&](const QString&, const QString&) { return pad; };
            dlg->uitvoerKnop->click();
            ASSERT_EQ(dlg->result(), QDialog::Accepted);
        }
        EXPECT_TRUE(doel.ui.answers.empty());
        EXPECT_FALSE(naimport::Verschuldigd(p.db, jaar));
        if (g.extern_) {
            const QString na = naimport::BondsAfgeleid(p.db, jaar);
            EXPECT_TRUE(na.contains(QStringLiteral("TeamNummer=21001 Jaar=%1 AantalPunten=2 AantalBordPunten=5.5 AantalGespeeld=1 ").arg(jaar)))
                << na.toStdString();
            EXPECT_EQ(na.toStdString(), naimport::BondsVers(p, jaar).toStdString());
        } else {
            const QString na = naimport::StandAfgeleid(p.db, jaar);
            EXPECT_FALSE(na.isEmpty());
            EXPECT_EQ(na.toStdString(), naimport::StandVers(p, jaar).toStdString());
        }
    }
}

// One import of each kind of document in each form, named on the command line, into a season that has none
// of the file's members yet: a member who plays externally comes with the member document at the head of
// every kind (the internal fixed-column form's players are the season's already). The rows the
// recalculations derive right after it (the internal standings, the federation players' figures and games
// per club team, the team standings) are those a fresh recalculation of the same data makes, and the
// season owes none.
TEST(CompetitieDocumentenUi, NaElkeImportKloppenDeAfgeleideRijen)
{
    using S = uitwisseling::Soort;
    for (const S soort : {S::Leden, S::Intern, S::Extern, S::Financieel})
        for (const bool tag : {true, false}) {
            SCOPED_TRACE(std::string(uitwisseling::Code(soort).toStdString()) + (tag ? " tag" : " fixed"));
            AlgemeenOmgeving bron(TaalNederlands), doel(TaalNederlands);
            Programma& b = *bron.p;
            Programma& p = *doel.p;
            const int jaar = p.sel.HuidigJaar;
            ClubBouwer c(b.db, jaar);
            c.spelers(4).speler(5, QStringLiteral("Eva"), QStringLiteral("Extern"), {.speeltIntern = true, .speeltExtern = true});
            c.deelnemers(1, 5).partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 5, 3, 1).rondeDatum(1, 1, QDate(jaar, 9, 3));
            b.db.updateRows(QStringLiteral("Groepgeg"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), 1}},
                            {{QStringLiteral("LaatstIngevoerdeRonde"), 1}});
            naimport::VulBondsSeizoen(b.db, jaar);
            c.bondsLid(5, 1, 1);
            // The internal document's fixed-column form carries no members: the season has its players.
            if (soort == S::Intern && !tag)
                ClubBouwer(p.db, jaar).spelers(4).speler(5, QStringLiteral("Eva"), QStringLiteral("Extern"),
                                                         {.speeltIntern = true, .speeltExtern = true});
            b.AlgemeneGegevens.ExportXML = tag;
            const QString pad = doel.dir.filePath(uitwisseling::BestandsNaam(soort, jaar));
            {
                DocumentSeizoen s;
                ASSERT_TRUE(LaadDocumentSeizoen(b.db, b.sel, s));
                const Omgeving kern = Omgeving::Van(b);
                const CompetitieDocumentOmgeving o{kern, b.AlgemeneGegevens, s.jaar, s.competities, s.poules, s.clubteams};
                std::optional<QByteArray> inhoud;
                if (soort == S::Leden)
                    inhoud = uitwisseling::ExporteerLeden(uitwisseling::LedenOmgevingUit(b.db, b.AlgemeneGegevens, s.jaar, TaalNederlands, b.Vandaag),
                                                          jaar, false);
                else if (soort == S::Intern)
                    inhoud = MaakInternBestand(o);
                else if (soort == S::Extern)
                    inhoud = MaakExternBestand(o);
                else
                    inhoud = MaakFinancieelBestand(FinancieleUitwisselingOmgeving{kern, b.AlgemeneGegevens, s.jaar});
                ASSERT_TRUE(inhoud);
                QFile f(pad);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(*inhoud);
            }
            // This installation keeps none of the parts itself.
            doel.zetAlgemeen([](TAlgemeen& a) {
                a.Externecompetitie = a.Internecompetitie = a.Financieleregistratie = a.Ledenregistratie = false;
            });
            HerberekenendeDiensten d(p);
            doel.ui.answers.push_back(Answer::Yes); // the file is to be imported
            if (soort == S::Intern)
                doel.ui.answers.push_back(Answer::No); // the list layouts stay as they are
            ASSERT_TRUE(ImporteerVanOpdrachtregel(p, d, {pad}))
                << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());
            EXPECT_TRUE(doel.ui.answers.empty());
            EXPECT_FALSE(naimport::Verschuldigd(p.db, jaar));
            const QString na = naimport::Afgeleid(p.db, jaar);
            // The federation player the member document brought has his figures.
            if (soort != S::Intern || tag)
                EXPECT_TRUE(na.contains(QStringLiteral("speler Lidnummer=5 Jaar=%1 ").arg(jaar)));
            EXPECT_TRUE(na == naimport::AfgeleidVers(p, jaar)) << "derived rows after the import:\n" << na.toStdString();
        }
}

// The member document at the head of an internal or external document says member 4 stops playing: he leaves
// the competition this club runs itself here too (2, which the document does not carry), and the
// recalculation that follows the import, through its dialog or from the command line, covers that
// competition as well: member 4 ranks there no more, the standings are those a fresh recalculation makes,
// and nothing is owed.
TEST(CompetitieDocumentenUi, EenLidDatStoptVerlaatOokDeEigenCompetitie)
{
    for (const bool extern_ : {false, true})
        for (const bool opdrachtregel : {false, true}) {
            SCOPED_TRACE(std::string(extern_ ? "external" : "internal") + (opdrachtregel ? ", command line" : ", dialog"));
            AlgemeenOmgeving bron(TaalNederlands), doel(TaalNederlands);
            Programma& b = *bron.p;
            Programma& p = *doel.p;
            const int jaar = p.sel.HuidigJaar;
            for (Programma* q : {&b, &p}) {
                ClubBouwer(q->db, jaar).spelers(4);
                for (int lid = 1; lid <= 4; ++lid)
                    ZetSpeeltIntern(q->db, lid, q == &p || lid != 4);
            }
            if (extern_)
                naimport::VulBondsSeizoen(b.db, jaar);
            else
                ClubBouwer(b.db, jaar).deelnemers(1, 4).partij(1, 1, 1, 1, 2, 2).rondeDatum(1, 1, QDate(jaar, 9, 3));
            b.AlgemeneGegevens.ExportXML = true;
            const QString pad =
                doel.dir.filePath(uitwisseling::BestandsNaam(extern_ ? uitwisseling::Soort::Extern : uitwisseling::Soort::Intern, jaar));
            {
                DocumentSeizoen s;
                ASSERT_TRUE(LaadDocumentSeizoen(b.db, b.sel, s));
                const CompetitieDocumentOmgeving o{Omgeving::Van(b), b.AlgemeneGegevens, s.jaar, s.competities, s.poules, s.clubteams};
                ASSERT_TRUE(extern_ ? ExporteerExtern(o, pad) : ExporteerIntern(o, pad));
            }

            // This installation runs competition 2 itself, with its standings up to date.
            doel.zetAlgemeen([](TAlgemeen& a) {
                a.Internecompetitie = true;
                a.Externecompetitie = a.Ledenregistratie = false;
            });
            doel.voegCompetitieToe(QStringLiteral("Eigen"), true);
            ClubBouwer(p.db, jaar).deelnemers(2, 4).partij(2, 1, 1, 1, 2, 2);
            p.db.updateRows(QStringLiteral("Groepgeg"), {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), 2}},
                            {{QStringLiteral("LaatstIngevoerdeRonde"), 1}});
            naimport::StandVers(p, jaar);
            ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, doel.d));
            const auto rang = [&](int lid) {
                const std::optional<db::Row> r = p.db.findRow(QStringLiteral("Afgelint"), {{"Lidnummer", lid}, {"Groep", 2}, {"Jaar", jaar}});
                return r ? r->getInt(u"RangNummerIntern") : 0;
            };
            ASSERT_GT(rang(4), 0);

            HerberekenendeDiensten d(p);
            if (!extern_)
                doel.ui.answers.push_back(Answer::No); // the list layouts stay as they are
            if (opdrachtregel) {
                doel.ui.answers.push_front(Answer::Yes); // the file is to be imported
                ASSERT_TRUE(ImporteerVanOpdrachtregel(p, d, {pad}))
                    << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());
            } else {
                std::unique_ptr<TCompetitieDocumentForm> dlg;
                if (extern_)
                    dlg = std::make_unique<TImportExternForm>(p, d);
                else
                    dlg = std::make_unique<TImportInternForm>(p, d);
                dlg->KiesImportBestand = [&](const QString&, const QString&) { return pad; };
                dlg->uitvoerKnop->click();
                ASSERT_EQ(dlg->result(), QDialog::Accepted);
            }
            EXPECT_TRUE(doel.ui.answers.empty());
            EXPECT_FALSE(IsDeelnemer(p.db, 4, 2));
            EXPECT_EQ(rang(4), 0);
            EXPECT_FALSE(naimport::Verschuldigd(p.db, jaar));
            const QString na = naimport::StandAfgeleid(p.db, jaar);
            EXPECT_EQ(na.toStdString(), naimport::StandVers(p, jaar).toStdString());
        }
}

TEST(CompetitieDocumentenUi, TitelsEnRegistratie)
{
    DialoogRegister r;
    RegistreerCompetitieDocumentDialogen(r);
    for (const char* k : {"TExportInternForm", "TExportExternForm", "TImportInternForm", "TImportExternForm"})
        EXPECT_TRUE(r.Heeft(QString::fromLatin1(k))) << k;
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        auto titel = [&](tekst::Plaats d) { return p.teksten.Lees(taal, d.Hmnu(), d.Mnu(), d.Smnu(), d.Prog(), 7, 0).Tekst; };
        EXPECT_EQ(TExportInternForm(p, o.d).windowTitle(), titel(tekst::ExportIntern::plaats));
        EXPECT_EQ(TExportExternForm(p, o.d).windowTitle(), titel(tekst::ExportExtern::plaats));
        EXPECT_EQ(TImportInternForm(p, o.d).windowTitle(), titel(tekst::ImportIntern::plaats));
        EXPECT_EQ(TImportExternForm(p, o.d).windowTitle(), titel(tekst::ImportExtern::plaats));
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

// Points with the decimals the dialogs take (two in a competition's Swiss points and in an absence reason's, one in
// the Keizer and Beunder points and a participant's start points) reach another installation through the export
// and import dialogs as the sender holds them, in either form and language: the settings read there are the
// sender's, and the standings both make alike. A value the fixed-column form cannot hold whole (100.25 in its five
// positions) is written rounded, and the export names it; the tag form carries it whole.
TEST(CompetitieDocumentenUi, PuntenKomenAanZoalsDeAfzenderZeHoudt)
{
    for (const bool tag : {true, false}) {
        for (const int taal : {TaalNederlands, TaalEngels}) {
            SCOPED_TRACE(std::string(tag ? "tags, " : "fixed columns, ") + (taal == TaalNederlands ? "Dutch" : "English"));
            AlgemeenOmgeving bron(taal), doel(taal);
            Programma& b = *bron.p;
            Programma& p = *doel.p;
            const int jaar = b.sel.HuidigJaar;
            ClubBouwer(p.db, jaar).spelers(4);
            ClubBouwer c(b.db, jaar);
            c.spelers(4)
                .deelnemers(1, 4)
                .partij(1, 1, 1, 1, 2, 1)
                .uitslag({.lidnr = 3, .soort = WedstrijdType::Afgezegd, .tegenstander = 0})
                .uitslag({.lidnr = 4, .soort = WedstrijdType::Oneven, .tegenstander = 0})
                .afwReden(1, 1, QStringLiteral("Vakantie"), {{QStringLiteral("Punten"), 0.35}})
                .uitslag({.lidnr = 3, .ronde = 2, .soort = WedstrijdType(EigenRedenCode(1)), .tegenstander = 0})
                .rondeDatum(1, 1, QDate(jaar, 9, 3))
                .rondeDatum(1, 2, QDate(jaar, 9, 10));
            db::Database& bdb = b.db;
            bdb.exec(QStringLiteral("UPDATE LedenGrp SET BeginPunten = 1.5, BarrierePunten = 0.5, BeginPuntenKeizer = 2.5 WHERE Lidnummer = 2"));
            TGroepgegRij& g = b.Competitiegegevens.Gegevens[1];
            g.LaatstIngevoerdeRonde = 2;
            g.PuntenWinst = 1.25;
            g.PuntenRemise = 0.65;
            g.PuntenVerlies = 0.05;
            g.PuntenOneven = 0.75;
            g.PuntenAfgezegd = 0.25;
            g.PuntenVergetenAfzeggen = -0.25;
            g.PuntenNGBS = 1.15;
            g.PuntenVrijgesteld = 100.25;
            g.PuntenNaMaxAfzeggingen = 0.15;
            g.PuntenWinstExtern = 1.35;
            g.PuntenRemiseExtern = 0.45;
            g.PuntenVerliesExtern = 0.01;
            g.PuntenNietGespRonden = 0.55;
            g.PuntenAfzLaatsteRondeCyclus = 0.85;
            g.PuntenWinstKeizer = 1.5;
            g.PuntenRemiseBeunder = 0.5;
            ASSERT_TRUE(b.Competitiegegevens.Write(bdb, b.sel, b.Jaargegevens.AantalGroepen, 1));
            b.AlgemeneGegevens.ExportXML = tag;

            const QString pad = doel.dir.filePath(uitwisseling::BestandsNaam(uitwisseling::Soort::Intern, jaar));
            TExportInternForm e(b, bron.d);
            e.BiedExportAan = [&](const QString& kladblad, const QString&) { return QFile::copy(kladblad, pad); };
            e.uitvoerKnop->click();
            ASSERT_EQ(e.result(), QDialog::Accepted);
            const QStringList meldingen = bron.neemMeldingen();
            if (tag) {
                EXPECT_TRUE(meldingen.isEmpty()) << meldingen.join(u'\n').toStdString();
                EXPECT_TRUE(Bytes(pad).contains("<PuntenAfgezegd>0.25</PuntenAfgezegd>"));
            } else {
                // Only the value the form cannot hold is named, with its column and the text written in its place.
                ASSERT_EQ(meldingen.size(), 1);
                EXPECT_TRUE(meldingen[0].contains(QStringLiteral("PuntenVrijgesteld"))) << meldingen[0].toStdString();
                EXPECT_TRUE(meldingen[0].contains(QStringLiteral("100.25"))) << meldingen[0].toStdString();
                EXPECT_TRUE(meldingen[0].contains(QStringLiteral("100.3"))) << meldingen[0].toStdString();
                EXPECT_EQ(meldingen[0].count(u'\n'), 1) << meldingen[0].toStdString();
                EXPECT_TRUE(meldingen[0].contains(taal == TaalNederlands ? QStringLiteral("geschreven als") : QStringLiteral("written as")));
            }

            doel.zetAlgemeen([](TAlgemeen& a) { a.Internecompetitie = false; });
            HerberekenendeDiensten d(p);
            doel.ui.answers.push_back(Answer::No); // the list layouts stay as they are
            TImportInternForm i(p, d);
            i.KiesImportBestand = [&](const QString&, const QString&) { return pad; };
            i.uitvoerKnop->click();
            ASSERT_EQ(i.result(), QDialog::Accepted) << (doel.ui.messages.empty() ? std::string() : doel.ui.messages.back().second.toStdString());

            // Every setting as the sender holds it, the one the fixed-column form rounds as it was written.
            TCompetitiegeg hier;
            hier.Read(p.db, p.sel, 1);
            TGroepgegRij verwacht = g;
            if (!tag)
                verwacht.PuntenVrijgesteld = 100.3;
            const TGroepgegRij& h = hier.Gegevens[1];
            for (const auto& [naam, waarde, wil] :
                 {std::tuple{"PuntenWinst", h.PuntenWinst, verwacht.PuntenWinst}, {"PuntenRemise", h.PuntenRemise, verwacht.PuntenRemise},
                  {"PuntenVerlies", h.PuntenVerlies, verwacht.PuntenVerlies}, {"PuntenOneven", h.PuntenOneven, verwacht.PuntenOneven},
                  {"PuntenAfgezegd", h.PuntenAfgezegd, verwacht.PuntenAfgezegd},
                  {"PuntenVergetenAfzeggen", h.PuntenVergetenAfzeggen, verwacht.PuntenVergetenAfzeggen},
                  {"PuntenNGBS", h.PuntenNGBS, verwacht.PuntenNGBS}, {"PuntenVrijgesteld", h.PuntenVrijgesteld, verwacht.PuntenVrijgesteld},
                  {"PuntenNaMaxAfzeggingen", h.PuntenNaMaxAfzeggingen, verwacht.PuntenNaMaxAfzeggingen},
                  {"PuntenWinstExtern", h.PuntenWinstExtern, verwacht.PuntenWinstExtern},
                  {"PuntenRemiseExtern", h.PuntenRemiseExtern, verwacht.PuntenRemiseExtern},
                  {"PuntenVerliesExtern", h.PuntenVerliesExtern, verwacht.PuntenVerliesExtern},
                  {"PuntenNietGespRonden", h.PuntenNietGespRonden, verwacht.PuntenNietGespRonden},
                  {"PuntenAfzLaatsteRondeCyclus", h.PuntenAfzLaatsteRondeCyclus, verwacht.PuntenAfzLaatsteRondeCyclus},
                  {"PuntenWinstKeizer", h.PuntenWinstKeizer, verwacht.PuntenWinstKeizer},
                  {"PuntenRemiseBeunder", h.PuntenRemiseBeunder, verwacht.PuntenRemiseBeunder}})
                EXPECT_EQ(waarde, wil) << naam;
            EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT Punten FROM AfwReden WHERE Groep = 1 AND RedenNr = 1")).toDouble(), 0.35);
            EXPECT_EQ(p.db.scalar(QStringLiteral("SELECT BeginPunten || ' ' || BarrierePunten || ' ' || BeginPuntenKeizer FROM LedenGrp "
                                                 "WHERE Lidnummer = 2")).toString(),
                      QStringLiteral("1.5 0.5 2.5"));
            // The standings the import's recalculation made are those the sender's own recalculation makes.
            const QString hierStand = naimport::StandAfgeleid(p.db, jaar);
            EXPECT_TRUE(hierStand.contains(QStringLiteral("TotaalPunten=0.6"))) << hierStand.toStdString(); // 0.25 + 0.35
            EXPECT_EQ(hierStand.toStdString(), naimport::StandVers(b, jaar).toStdString());
        }
    }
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
