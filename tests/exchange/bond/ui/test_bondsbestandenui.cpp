// The federation files' dialogs offscreen: their captions in both languages, the member import from
// reading the file to the register, a damaged file that changes nothing, the rating import, and the
// tournament report stored only once it left the program.
#include "beschadigd.h"
#include "bondsbestandenclub.h"

#include "app/ui/kit/competitiekeuze.h"
#include "app/ui/kit/dialoogregister.h"
#include "app/ui/kit/mycontrols.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "exchange/bond/bondsomgeving.h"
#include "exchange/bond/ui/dialogen.h"
#include "exchange/bond/ui/keizerexportform.h"
#include "exchange/bond/ui/keizerimportform.h"
#include "exchange/bond/ui/ledenimportform.h"
#include "exchange/bond/ui/rapportform.h"
#include "exchange/bond/ui/ratingimportform.h"
#include "members/tabellen/bondspersonen.h"
#include "members/tabellen/spelers.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace club::test {

namespace {

QByteArray DatabaseBytes(Programma& p)
{
    QFile f(p.db.path());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(BondsbestandenUi, TitelsInBeideTalen)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        AlgemeenOmgeving o(taal);
        Programma& p = *o.p;
        MaakBondsbestandenclub(o);
        auto titel = [&](tekst::Plaats d) { return p.teksten.Lees(taal, d.Hmnu(), d.Mnu(), d.Smnu(), d.Prog(), 7, 0).Tekst; };
        TImportKNSBLedenForm leden(p, o.d);
        EXPECT_EQ(leden.windowTitle(), titel(tekst::ImportKNSBLeden::plaats));
        EXPECT_FALSE(leden.LeesBestandKnop->text().isEmpty());
        TImportKNSBRatingForm rating(p, o.d);
        EXPECT_EQ(rating.windowTitle(), titel(tekst::ImportKNSBRating::plaats));
        EXPECT_FALSE(rating.leegmakenVink->text().isEmpty());
        TExportKNSBRatingForm rapport(p, o.d);
        EXPECT_EQ(rapport.windowTitle(), titel(tekst::ExportKNSBRating::plaats));
        TExportSysteemKeizerForm keizer(p, o.d);
        EXPECT_EQ(keizer.windowTitle(), titel(tekst::ExportSysteemKeizer::plaats));
        TImportSysteemKeizerForm terug(p, o.d);
        EXPECT_EQ(terug.windowTitle(), titel(tekst::ImportSysteemKeizer::plaats));
    }
    DialoogRegister r;
    RegistreerBondsbestandDialogen(r);
    for (const char* k : {"TImportKNSBLedenForm", "TImportKNSBRatingForm", "TExportKNSBRatingForm", "TExportSysteemKeizerForm",
                          "TImportSysteemKeizerForm"})
        EXPECT_TRUE(r.Heeft(QString::fromLatin1(k))) << k;
}

// The file read, two members chosen (the second one's name asked again when chosen twice), the
// competition ticked, and the import: the member whose number the register knows is named and left out.
TEST(BondsbestandenUi, LedenImporteren)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    MaakBondsbestandenclub(o);
    TImportKNSBLedenForm f(p, o.d);
    f.show();
    const QString pad = BondsBestand(o, QStringLiteral("LID123.CSV"), LidBestand);
    f.KiesImportBestand = [&](const QString&, const QString&) { return pad; };
    f.LeesBestandKnop->click();
    ASSERT_EQ(f.bestandLijst->count(), 3);
    EXPECT_EQ(f.nietInBestandLijst->topLevelItemCount(), 1); // Vries is not in the file
    EXPECT_EQ(f.nietInBestandLijst->topLevelItem(0)->text(1), QStringLiteral("Vries"));
    // Reading a second file is refused.
    f.LeesBestandKnop->click();
    EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::ImportKNSBLeden::AlIngelezen)});

    for (int i : {0, 1, 2})
        f.bestandLijst->item(i)->setSelected(true);
    f.VoegToeKnop->click();
    ASSERT_EQ(f.importLijst->topLevelItemCount(), 3);
    EXPECT_EQ(f.importLijst->topLevelItem(2)->text(1), QStringLiteral("Ölçer"));
    // The pick shows its bar, to its end, and may be stopped.
    ASSERT_EQ(o.ui.balken.size(), 1u);
    EXPECT_EQ(o.ui.balken[0].stap, p.Statustekst(tekst::ImportKNSBLeden::Kiezen));
    EXPECT_EQ(o.ui.balken[0].stoppable, Stoppable::Yes);
    EXPECT_EQ(o.ui.balken[0].standen.back(), std::make_pair(3, 3));
    f.bestandLijst->clearSelection();
    f.bestandLijst->item(1)->setSelected(true);
    o.ui.answers = {Answer::No};
    f.VoegToe();
    EXPECT_EQ(o.ui.questions.size(), 1u);
    EXPECT_EQ(f.importLijst->topLevelItemCount(), 3);

    f.competitiesLijst->setChecked(0, true);
    f.uitvoerKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const QStringList meldingen = o.neemMeldingen();
    ASSERT_EQ(meldingen.size(), 2);
    EXPECT_TRUE(meldingen[0].contains(QStringLiteral("8000001 Anna Bakker")));
    EXPECT_EQ(meldingen[1], p.Bericht(tekst::ImportKNSBLeden::AantalToegevoegd) + QStringLiteral(" 2"));
    EXPECT_TRUE(o.d.log.contains(QStringLiteral("SorterenIntern")));
    EXPECT_TRUE(p.Competitiegegevens.Gegevens[1].Sorteren);
    EXPECT_EQ(PersonenMetBondsnummer(p.db).size(), 4u);
}

// A damaged file is refused with its line and field, and the database stays byte for byte as it was: a value that
// reads as none, two lines run together (the second member would be passed over, and his rating set to none), a line
// broken off.
TEST(BondsbestandenUi, BeschadigdBestandVerandertNiets)
{
    using namespace beschadigd;
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    MaakBondsbestandenclub(o);
    const QByteArray voor = DatabaseBytes(p);
    QByteArray kapot = LidBestand;
    kapot.replace("1650", "16x0");
    const QByteArray ratings = "Lijst\r\n8000009;Ander;;;1500\r\n8000002;Vries;;;\r\n8000001;Bakker;;;1900\r\n";
    struct Geval {
        const char* wat;
        bool leden; // the member file (else the rating list)
        QByteArray bestand;
        tekst::Bericht bericht;
        QString plaats;
    };
    namespace b = tekst::ImportKNSBLeden;
    const Geval gevallen[] = {
        {"a letter in a rating", true, kapot, b::OngeldigeRating, QStringLiteral("Regel 3, veld KNSBRating: \"16x0\"")},
        {"two members on one line", true, Samengevoegd(LidBestand, 2), b::TekstNaVelden, QStringLiteral("Regel 2, veld 13: \"123\"")},
        {"a member broken off", true, Gebroken(LidBestand, 3, 20), b::RegelTeKort, QStringLiteral("Regel 3, veld Voornaam: \"\"")},
        {"a letter in a rating of the list", false, "8000001;B;;;1900\r\n8000002;V;;;19O0\r\n", b::OngeldigeRating,
         QStringLiteral("Regel 2, veld 5: \"19O0\"")},
        {"two ratings on one line", false, Samengevoegd(ratings, 3), b::TekstNaVelden, QStringLiteral("Regel 3, veld 6: \"Bakker\"")},
        {"a rating broken off", false, Gebroken(ratings, 4, 12), b::RegelTeKort, QStringLiteral("Regel 4, veld 3: \"\"")},
        {"a letter in a federation number", false, Veranderd(ratings, 3, 3, 'x'), b::OngeldigBondsnummer,
         QStringLiteral("Regel 3, veld Relatienummer: \"80x0002\"")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        if (g.leden) {
            TImportKNSBLedenForm f(p, o.d);
            EXPECT_FALSE(f.LeesBestand(BondsBestand(o, QStringLiteral("LID9.CSV"), g.bestand)));
            EXPECT_EQ(f.bestandLijst->count(), 0);
        } else {
            TImportKNSBRatingForm r(p, o.d);
            o.ui.answers = {Answer::Yes};
            EXPECT_FALSE(r.Importeer(BondsBestand(o, QStringLiteral("20241001KNSB.csv"), g.bestand)));
        }
        const QStringList m = o.neemMeldingen();
        ASSERT_EQ(m.size(), 1);
        EXPECT_TRUE(m[0].startsWith(p.Bericht(g.bericht).left(20))) << m[0].toStdString();
        EXPECT_TRUE(m[0].contains(g.plaats)) << m[0].toStdString();
        // The reason, the place and "nothing changed" read as sentences, not as the file's fields.
        EXPECT_FALSE(m[0].contains(u';')) << m[0].toStdString();
        EXPECT_EQ(DatabaseBytes(p), voor);
    }
}

// The federation's member, filter and rating files and the pairing program's file are read as every file
// the user picks: a pipe without a writer is refused at once, the file named, and nothing changes.
TEST(BondsbestandenUi, PijpWordtNietGelezen)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    MaakBondsbestandenclub(o);
    const QByteArray voor = DatabaseBytes(p);
    const QString pijp = o.dir.filePath(QStringLiteral("LID9.CSV"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
    const QString melding = p.Bericht(tekst::Woorden::GeenGewoonBestand).arg(pijp);

    TImportKNSBLedenForm f(p, o.d);
    EXPECT_FALSE(f.LeesBestand(pijp));
    EXPECT_EQ(o.neemMeldingen(), QStringList{melding});
    ASSERT_TRUE(f.LeesBestand(BondsBestand(o, QStringLiteral("LID1.csv"), LidBestand)));
    EXPECT_FALSE(f.LeesFilter(pijp));
    EXPECT_EQ(o.neemMeldingen(), QStringList{melding});

    TImportKNSBRatingForm r(p, o.d);
    EXPECT_FALSE(r.Importeer(pijp));
    EXPECT_EQ(o.neemMeldingen(), QStringList{melding});

    TImportSysteemKeizerForm k(p, o.d);
    EXPECT_FALSE(k.Importeer(pijp));
    EXPECT_EQ(o.neemMeldingen(), QStringList{melding});
    EXPECT_EQ(DatabaseBytes(p), voor);
}

TEST(BondsbestandenUi, RatingsImporteren)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    MaakBondsbestandenclub(o);
    TImportKNSBRatingForm f(p, o.d);
    ASSERT_EQ(f.competitiesLijst->count(), p.Jaargegevens.AantalGroepen);
    EXPECT_TRUE(f.competitiesLijst->Checked(0));
    const QString pad = BondsBestand(o, QStringLiteral("20241001KNSB.csv"), "Lijst\r\n8000001;Bakker;;;1900\r\n");
    f.KiesImportBestand = [&](const QString&, const QString&) { return pad; };
    o.ui.answers = {Answer::Yes};
    f.uitvoerKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::ImportKNSBRating::AantalGerate) + QStringLiteral(" 1")});
    EXPECT_EQ(ZoekPersoon(p.db, 1)->getInt(u"BondsRating"), 1900);
    EXPECT_EQ(ZoekPersoon(p.db, 2)->getInt(u"BondsRating"), 1700);
    EXPECT_EQ(ZoekDeelnemerRij(p.db, 1, 1)->getInt(u"StartRating"), 1900);
    EXPECT_TRUE(o.d.log.contains(QStringLiteral("SorterenIntern")));
}

// A report whose save-and-send dialog was closed without saving or sending stores nothing; once it left,
// the competition remembers the round.
TEST(BondsbestandenUi, RapportAlleenVastgelegdNaVerzenden)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    MaakBondsbestandenclub(o);
    TExportKNSBRatingForm f(p, o.d);
    EXPECT_EQ(f.vanRondeKeuze->currentText(), QStringLiteral("1"));
    EXPECT_EQ(f.totRondeKeuze->currentText(), QStringLiteral("1"));
    using bondsbestand::RapportInvoer;
    RapportInvoer kop = f.Invoer();
    EXPECT_EQ(kop.toernooi, p.Competitiegegevens.Gegevens[1].CompetitieNaam);
    kop.tempo = QStringLiteral("90+30");
    kop.inzender = QStringLiteral("P. Jansen");
    if (kop.vereniging.isEmpty())
        kop.vereniging = QStringLiteral("De Toren");
    if (kop.plaats.isEmpty())
        kop.plaats = QStringLiteral("Ergens");
    f.Toon(kop);
    QByteArray bestand;
    QString naam;
    bool verstuurd = false;
    f.BiedExportAan = [&](const QString& bron, const QString& doel) {
        QFile b(bron);
        b.open(QIODevice::ReadOnly);
        bestand = b.readAll();
        naam = doel;
        return verstuurd;
    };
    const QByteArray voor = DatabaseBytes(p);
    f.uitvoerKnop->click();
    EXPECT_TRUE(bestand.contains("\r\n001    1 v    Bakker,Anna"));
    EXPECT_EQ(naam, p.Competitiegegevens.Gegevens[1].CompetitieNaam + QStringLiteral(".txt"));
    EXPECT_EQ(DatabaseBytes(p), voor);
    EXPECT_EQ(p.Competitiegegevens.Gegevens[1].LaatsteRondeNaarKNSB, 0);
    verstuurd = true;
    f.uitvoerKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(p.Competitiegegevens.Gegevens[1].LaatsteRondeNaarKNSB, 1);
    // The next report finds every round reported: it starts at round 1 again and says so.
    TExportKNSBRatingForm volgende(p, o.d);
    EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::ExportKNSBRating::AllesGemeld)});
}

// The report's header goes through its fields both ways: what the dialog shows of a record is what it
// gives back, each box limited to its field's length, the club's name and place proposed at opening, and
// another competition changing the tournament's name alone.
TEST(BondsbestandenUi, RapportkopHeenEnTerug)
{
    using bondsbestand::RapportInvoer;
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    MaakBondsbestandenclub(o);
    p.Clubgegevens.Clubnaam = QStringLiteral("De Toren");
    p.Clubgegevens.Plaats = QStringLiteral("Zwolle");
    o.voegCompetitieToe(QStringLiteral("Snelschaak"), false);
    TExportKNSBRatingForm f(p, o.d);
    const RapportInvoer begin = f.Invoer();
    EXPECT_EQ(begin.vereniging, QStringLiteral("De Toren"));
    EXPECT_EQ(begin.plaats, QStringLiteral("Zwolle"));
    EXPECT_EQ(begin.groep, 1);

    RapportInvoer r = begin;
    r.toernooi = QStringLiteral("Clubkampioenschap <2024> & \"B\"");
    r.vereniging = QStringLiteral("Schaakclub Ørsted");
    r.plaats = QStringLiteral("'s-Hertogenbosch");
    r.tempo = QStringLiteral("90 min + 30 s");
    r.inzender = QStringLiteral("Émile de Vries");
    r.email = QStringLiteral("wedstrijdleider@example.org");
    f.Toon(r);
    const RapportInvoer terug = f.Invoer();
    for (auto veld : {&RapportInvoer::toernooi, &RapportInvoer::vereniging, &RapportInvoer::plaats, &RapportInvoer::tempo,
                      &RapportInvoer::inzender, &RapportInvoer::email})
        EXPECT_EQ(terug.*veld, r.*veld);
    EXPECT_EQ(terug.groep, r.groep);
    EXPECT_EQ(terug.van, r.van);
    EXPECT_EQ(terug.tm, r.tm);

    // Every box of the table is limited as its field is described; typing past it keeps the field's length.
    ASSERT_EQ(f.Velden().Velden().size(), fieldsOf<RapportInvoer>().fields.size());
    for (const Field<RapportInvoer>* veld : f.Velden().Velden()) {
        auto* vak = qobject_cast<QLineEdit*>(f.Velden().Besturing(*veld));
        ASSERT_TRUE(vak);
        EXPECT_EQ(vak->maxLength(), veld->length);
    }
    QLineEdit* tempo = f.Velden().Vak<&RapportInvoer::tempo>();
    tempo->clear();
    QTest::keyClicks(tempo, QString(bondsbestand::RapportVeldLengte + 5, QLatin1Char('x')));
    EXPECT_EQ(f.Invoer().tempo.size(), bondsbestand::RapportVeldLengte);

    // Another competition: its name, the rest as typed.
    f.KiesCompetitie(2);
    const RapportInvoer ander = f.Invoer();
    EXPECT_EQ(ander.groep, 2);
    EXPECT_EQ(ander.toernooi, QStringLiteral("Snelschaak"));
    EXPECT_EQ(ander.inzender, r.inzender);
    EXPECT_EQ(ander.email, r.email);
}

// The pairing program's export takes a Keizer competition alone, and hands its file over under the
// competition's name.
TEST(BondsbestandenUi, KeizerExport)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    MaakBondsbestandenclub(o);
    TExportSysteemKeizerForm f(p, o.d);
    QString naam;
    QByteArray bestand;
    f.BiedExportAan = [&](const QString& bron, const QString& doel) {
        QFile b(bron);
        b.open(QIODevice::ReadOnly);
        bestand = b.readAll();
        naam = doel;
        return true;
    };
    EXPECT_FALSE(f.Exporteer());
    EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::ExportSysteemKeizer::GeenKeizer)});
    p.Competitiegegevens.Gegevens[1].PuntenSysteem = int(PuntenSysteem::Keizer);
    f.uitvoerKnop->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(naam, p.Competitiegegevens.Gegevens[1].CompetitieNaam + QStringLiteral(".kzr"));
    EXPECT_TRUE(bestand.startsWith("<SysteemKeizer>\r\n"));
    EXPECT_TRUE(bestand.contains("<AantalSpelers> 2</AantalSpelers>"));

    // Read back into a new, empty competition: its players and results, then the recalculation. F2 steps
    // to the next competition, F1 back, as the buttons' hints say; neither steps past the ends.
    o.voegCompetitieToe(QStringLiteral("Terug"), true);
    TImportSysteemKeizerForm terug(p, o.d);
    ASSERT_EQ(terug.Competitie()->Groep(), 1);
    for (const auto& [toets, groep] : {std::pair{Qt::Key_F2, 2}, {Qt::Key_F2, 2}, {Qt::Key_F1, 1}, {Qt::Key_F1, 1}, {Qt::Key_F2, 2}}) {
        QTest::keyClick(&terug, toets);
        EXPECT_EQ(terug.Competitie()->Groep(), groep);
    }
    const QString pad = BondsBestand(o, QStringLiteral("terug.kzr"), bestand);
    terug.KiesImportBestand = [&](const QString&, const QString&) { return pad; };
    o.d.log.clear();
    terug.uitvoerKnop->click();
    EXPECT_EQ(terug.result(), QDialog::Accepted);
    EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::ImportSysteemKeizer::AantalIngelezen) + QStringLiteral(" 2")});
    EXPECT_TRUE(o.d.log.contains(QStringLiteral("SorterenIntern")));
    EXPECT_TRUE(ZoekDeelnemerRij(p.db, 1, 2));
    // Once more into the same competition: it has players now.
    TImportSysteemKeizerForm nogmaals(p, o.d);
    nogmaals.Competitie()->Kies(2);
    EXPECT_FALSE(nogmaals.Importeer(pad));
    EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::ImportSysteemKeizer::HeeftSpelers)});
}

// Players in the import list are not thrown away unasked: closing asks, Cancel stays, No drops them, Yes
// imports them; a file read without players picked closes at once. Without the member register the dialog
// refuses.
TEST(BondsbestandenUi, SluitenVraagtEnZonderRegister)
{
    AlgemeenOmgeving o(TaalNederlands);
    Programma& p = *o.p;
    MaakBondsbestandenclub(o);
    struct Geval {
        const char* naam;
        bool kiezen;                // a player picked for the import
        std::vector<Answer> antwoorden;
        QDialog::DialogCode uitkomst;
        size_t erbij;               // persons the close added to the register
    };
    const Geval gevallen[] = {
        {"niets gekozen", false, {}, QDialog::Rejected, 0},
        {"nee", true, {Answer::Cancel, Answer::No}, QDialog::Rejected, 0},
        {"ja", true, {Answer::Yes}, QDialog::Accepted, 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const size_t voor = PersonenMetBondsnummer(p.db).size();
        TImportKNSBLedenForm f(p, o.d);
        f.show();
        ASSERT_TRUE(f.LeesBestand(BondsBestand(o, QStringLiteral("LID1.csv"), LidBestand)));
        if (g.kiezen) {
            // Piet alone (the list starts with its first row chosen).
            f.bestandLijst->clearSelection();
            f.bestandLijst->item(1)->setSelected(true);
            f.VoegToe();
        }
        o.ui.answers.assign(g.antwoorden.begin(), g.antwoorden.end());
        o.ui.questions.clear();
        for (const Answer a : g.antwoorden) {
            f.reject();
            // Cancel keeps the dialog and the players; every close with players asks.
            EXPECT_EQ(f.isVisible(), a == Answer::Cancel);
            EXPECT_EQ(o.ui.questions.back(), p.Bericht(tekst::ImportKNSBLeden::VraagToevoegen));
        }
        if (g.antwoorden.empty())
            f.reject();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(o.ui.questions.size(), g.antwoorden.size());
        EXPECT_EQ(f.result(), g.uitkomst);
        EXPECT_TRUE(f.ImportLijst().empty());
        EXPECT_EQ(PersonenMetBondsnummer(p.db).size(), voor + g.erbij);
        const QStringList meldingen = o.neemMeldingen();
        if (g.erbij > 0)
            EXPECT_EQ(meldingen, QStringList{p.Bericht(tekst::ImportKNSBLeden::AantalToegevoegd) + QStringLiteral(" 1")});
        else
            EXPECT_TRUE(meldingen.isEmpty());
    }
    o.zetAlgemeen([](TAlgemeen& a) { a.Ledenregistratie = false; });
    TImportKNSBLedenForm f(p, o.d);
    f.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(o.neemMeldingen(), QStringList{p.Bericht(tekst::ImportKNSBLeden::GeenLedenregistratie)});
    EXPECT_FALSE(f.isVisible());
}

} // namespace club::test
