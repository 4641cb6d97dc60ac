// The financial document through a database: export, import into a new installation, export again
// (identical, in both forms, against the golden files), and damaged, foreign and hostile files that
// leave the database file byte for byte as it was.
#include "boekenpen.h"
#include "beschadigd.h"
#include "clubbouwer.h"
#include "lijstbestanden.h"
#include "rijkeboeken.h"
#include "schrijfspoor.h"
#include "testsupport.h"

#include "app/state/programma.h"
#include "programmateksten.h"
#include "exchange/engine/conventies.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "finance/tabellen/agenda.h"
#include "finance/tabellen/jaarovergang.h"
#include "finance/tabellen/relaties.h"
#include "finance/tabellen/uitwisseling.h"
#include "members/tabellen/leden.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace club;
using namespace club::test;

namespace {

constexpr int Jaar = 2024;

// One installation with the season's row; `gevuld`: its members and books, of a season made from the one before
// (`overgang`: its accounts marked as carried from it, the member's relation following one of it with the item it
// took over) or not.
struct Installatie {
    ScriptedUi ui;
    TempDb t;
    Programma p{TProgramma::Schaken, ui};

    explicit Installatie(bool gevuld, bool overgang = true)
    {
        ClubBouwer::NieuweDatabase(p.db, t.path(QStringLiteral("club.sqlite")));
        VulProgrammaTeksten(p.db);
        p.sel.HuidigJaar = Jaar;
        p.sel.HuidigeTaal = TaalNederlands;
        ClubBouwer b(p.db, Jaar);
        b.seizoen();
        EXPECT_TRUE(p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens));
        if (gevuld)
            Vul(b, overgang);
    }

    void Vul(ClubBouwer& b, bool overgang)
    {
        b.spelers(3);
        ASSERT_NO_FATAL_FAILURE(RijkeBoeken(b));
        if (overgang) {
            for (const auto& [rekening, bedrag] : {std::pair<qint64, db::Currency>(1000, Euro(-2500)), {1300, Euro(-1200)}, {4400, {}}, {8000, {}}})
                financien::MarkeerOvergedragen(test::Pen(p.db), Jaar, rekening, Jaar - 1, bedrag);
            financien::ZetVorigeRelatie(test::Pen(p.db), 101, 90);
            financien::WijzigRij(test::Pen(p.db), financien::SeizoensTabel::Relaties, Jaar, {{QStringLiteral("Relatienummer"), 101}, {QStringLiteral("Jaar"), Jaar}},
                                 {{QStringLiteral("Beginsaldo"), QVariant::fromValue(Euro(-1200))}});
            // Its totals hold the item it took over.
            financien::WijzigRij(test::Pen(p.db), financien::SeizoensTabel::DebCredt, Jaar, {{QStringLiteral("Relatienummer"), 101}, {QStringLiteral("Jaar"), Jaar}},
                                 {{QStringLiteral("Debet"), QVariant::fromValue(Euro(1200))}});
        }
        EXPECT_TRUE(p.Jaargegevens.Read(p.db, p.sel, p.ClubTeamGegevens));
    }

    FinancieleUitwisselingOmgeving om() { return {Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens}; }
    QString pad(const QString& naam) { return t.path(naam); }
    QByteArray DatabaseBytes()
    {
        QFile f(t.path(QStringLiteral("club.sqlite")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    std::string Melding() const { return ui.messages.empty() ? std::string() : ui.messages.back().second.toStdString(); }
};

void Schrijf(const QString& pad, const QByteArray& b)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

QByteArray Exporteer(Installatie& i)
{
    const std::optional<QByteArray> b = MaakFinancieelBestand(i.om());
    EXPECT_TRUE(b.has_value()) << i.Melding();
    return b.value_or(QByteArray());
}

bool Importeer(Installatie& i, const QByteArray& bestand)
{
    const QString pad = i.pad(QStringLiteral("Financ24.exp"));
    Schrijf(pad, bestand);
    FinancieleUitwisselingOmgeving o = i.om();
    return ImporteerFinancieel(o, pad);
}

// What an import of `bestand` into the installation wrote.
Geschreven Schrijft(Installatie& i, const QByteArray& bestand)
{
    return test::Schrijft(i.p.db, [&] { EXPECT_TRUE(Importeer(i, bestand)) << i.Melding(); });
}

struct Vorm : ::testing::TestWithParam<bool> {};

// Every write of the import by the one rule, seen in the write trace: the document read back into the database
// that wrote it writes no row; into a receiving installation, the next state's document after the previous one
// writes the rows it says otherwise of alone (a booking line's description, a member's contribution, a setting of
// the season: that column, the season's other settings as they stand), and read again, nothing.
TEST_P(Vorm, WatHetBestandHetzelfdeZegtWordtNietGeschreven)
{
    Installatie bron(true), doel(false);
    bron.p.AlgemeneGegevens.ExportXML = GetParam();
    doel.p.AlgemeneGegevens.ExportXML = GetParam();
    const QByteArray eerste = Exporteer(bron);
    EXPECT_EQ(Schrijft(bron, eerste), Geschreven{});
    ASSERT_TRUE(Importeer(doel, eerste)) << doel.Melding();

    bron.p.Jaargegevens.KontributieJeugdSpec = Euro(2250);
    ASSERT_TRUE(bron.p.Jaargegevens.Write(bron.p.db, bron.p.sel));
    financien::WijzigRij(test::Pen(bron.p.db), financien::SeizoensTabel::Boeking, Jaar,
                         {{QStringLiteral("Dagboeknummer"), 1}, {QStringLiteral("Boekstuknummer"), 1}, {QStringLiteral("Regelnummer"), 1},
                          {QStringLiteral("Jaar"), Jaar}},
                         {{QStringLiteral("Omschrijving"), QStringLiteral("Contributie najaar")}});
    WijzigKontributie(bron.p.db, 2, {{QStringLiteral("Kontributie"), QVariant::fromValue(Euro(4600))}});
    const QByteArray tweede = Exporteer(bron);
    // The receiving season's own settings the file does not carry stay, the team it remembers among them (the
    // selection's team is another).
    Selectie sel = doel.p.sel;
    TJaargeg voor;
    ASSERT_TRUE(voor.Read(doel.p.db, sel, doel.p.ClubTeamGegevens));
    doel.p.sel.HuidigTeam = voor.StandaardTeam + 1;
    EXPECT_EQ(Schrijft(doel, tweede), (Geschreven{{QStringLiteral("jaargeg"), QStringLiteral("boeking"), QStringLiteral("ledenfin")}, 3}));
    TJaargeg na;
    ASSERT_TRUE(na.Read(doel.p.db, sel, doel.p.ClubTeamGegevens));
    voor.KontributieJeugdSpec = Euro(2250);
    EXPECT_TRUE(na == voor);
    EXPECT_EQ(Schrijft(doel, tweede), Geschreven{});
    EXPECT_EQ(Exporteer(doel).toStdString(), tweede.toStdString());
}

// A field of a booking line or document stored otherwise than the program stores it (old data, or a value written by
// hand: a number in a text, a text as bytes) reads as the export read it: the season's own document read back writes
// nothing, in both forms.
TEST_P(Vorm, EenVeldAndersOpgeslagenLeestZoalsDeExportHetLas)
{
    struct Geval {
        const char* tabel;
        const char* kolom;
        const char* waarde; // SQL
    };
    const Geval gevallen[] = {
        {"Boeking", "SoortBoeking", "'7abc'"},          // a number in a text that begins with digits: no number
        {"Boeking", "Omschrijving", "CAST('Oud' AS BLOB)"}, // a text as bytes
        {"Boekstuk", "Valuta", "'1x'"},
        {"Boekstuk", "Invoerdatum", "'2024-09-02 10:15'"}, // a date with a time of day
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.tabel) + "." + g.kolom);
        Installatie i(true);
        i.p.AlgemeneGegevens.ExportXML = GetParam();
        ASSERT_GT(i.p.db.exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE Jaar = %4 AND Dagboeknummer = 1 AND Boekstuknummer = 1")
                                  .arg(QLatin1String(g.tabel), QLatin1String(g.kolom), QLatin1String(g.waarde))
                                  .arg(Jaar)),
                  0);
        const QByteArray bestand = Exporteer(i);
        i.ui.messages.clear();
        EXPECT_EQ(Schrijft(i, bestand), Geschreven{}) << i.Melding();
    }
}

// Each setting of the season the document carries is taken by the rule, whichever it is: one changed in the
// installation that writes the file is the one column the receiving installation writes, in either form.
TEST_P(Vorm, ElkeSeizoensinstellingVanHetBestandWordtGenomen)
{
    Installatie bron(true), doel(false);
    bron.p.AlgemeneGegevens.ExportXML = GetParam();
    doel.p.AlgemeneGegevens.ExportXML = GetParam();
    ASSERT_TRUE(Importeer(doel, Exporteer(bron))) << doel.Melding();
    const uitwisseling::Kolomwaarden kolommen = uitwisseling::financieel::SeizoensKolommen({});
    ASSERT_EQ(kolommen.size(), 11u);
    for (const auto& [kolom, leeg] : kolommen) {
        SCOPED_TRACE(kolom.toStdString());
        const Field<TJaargeg>* f = fieldsOf<TJaargeg>().find(kolom);
        ASSERT_NE(f, nullptr);
        const QVariant was = f->value(bron.p.Jaargegevens, *f);
        const QVariant wordt = was.metaType() == QMetaType::fromType<db::Currency>()
                                   ? QVariant::fromValue(was.value<db::Currency>() + Euro(100))
                                   : QVariant(was.toInt() + 1);
        f->assign(bron.p.Jaargegevens, wordt, *f);
        ASSERT_TRUE(bron.p.Jaargegevens.Write(bron.p.db, bron.p.sel));
        EXPECT_EQ(Schrijft(doel, Exporteer(bron)), (Geschreven{{QStringLiteral("jaargeg")}, 1}));
        Selectie sel = doel.p.sel;
        TJaargeg hier;
        ASSERT_TRUE(hier.Read(doel.p.db, sel, doel.p.ClubTeamGegevens));
        // The season's record in memory holds what was stored (its recalculation marks are the store's own).
        TJaargeg geladen = doel.p.Jaargegevens;
        geladen.BondsspelersSorteren = hier.BondsspelersSorteren;
        geladen.BondsteamsSorteren = hier.BondsteamsSorteren;
        EXPECT_TRUE(hier == geladen);
        EXPECT_EQ(f->value(hier, *f), wordt);
    }
}

// Export, import into a new installation, export again: the same bytes, the golden file's.
TEST_P(Vorm, RondreisGeeftHetzelfdeBestand)
{
    Installatie bron(true), doel(false);
    bron.p.AlgemeneGegevens.ExportXML = GetParam();
    doel.p.AlgemeneGegevens.ExportXML = GetParam();
    const QByteArray eerste = Exporteer(bron);
    VergelijkGolden(eerste, GetParam() ? QStringLiteral("exchange/overgang/Financ24_tag.exp") : QStringLiteral("exchange/overgang/Financ24_vast.exp"));
    ASSERT_TRUE(Importeer(doel, eerste)) << doel.Melding();
    EXPECT_EQ(Exporteer(doel).toStdString(), eerste.toStdString());
    // The season's record in memory holds the imported settings, so that its next write keeps them.
    EXPECT_EQ(doel.p.Jaargegevens.KontributieSenioren, Euro(12350));
    EXPECT_EQ(doel.p.Jaargegevens.RekeningJeugd, 8010);
    // The members came with the file's member document.
    EXPECT_TRUE(ZoekLidRij(doel.p.db, 3).has_value());
}

// A file this version wrote before its accounts and relations carried the season they were made from (the golden
// files of that version) reads as it did: into a new installation it stores what it stored then, the carried values
// none; over a season whose accounts and relations carry them, it leaves them as they are.
TEST_P(Vorm, EenOuderBestandLeestZoalsToen)
{
    QFile f(testData(GetParam() ? QStringLiteral("exchange/Financ24_tag.exp") : QStringLiteral("exchange/Financ24_vast.exp")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ouder = f.readAll();
    Installatie zonder(true, false), met(true);
    for (Installatie* i : {&zonder, &met})
        i->p.AlgemeneGegevens.ExportXML = GetParam();
    ASSERT_TRUE(QString::fromLatin1(ouder).contains(QStringLiteral("Contributie 2024")));
    ASSERT_FALSE(ouder.contains("VorigeRelatie"));

    Installatie nieuw(false);
    nieuw.p.AlgemeneGegevens.ExportXML = GetParam();
    ASSERT_TRUE(Importeer(nieuw, ouder)) << nieuw.Melding();
    EXPECT_EQ(Exporteer(nieuw).toStdString(), Exporteer(zonder).toStdString());

    Installatie gemaakt(false);
    gemaakt.p.AlgemeneGegevens.ExportXML = GetParam();
    const QByteArray metOvergang = Exporteer(met);
    ASSERT_TRUE(Importeer(gemaakt, metOvergang)) << gemaakt.Melding();
    // (Its relation's totals hold the item it took over, as that version wrote them of such a season.)
    const QByteArray ouderMetPost = QByteArray(ouder).replace(
        GetParam() ? "<Invoerdatum>30-09-2024</Invoerdatum>\r\n      <Debet>0.00</Debet>" : "101  30-09-20240.00      0.01",
        GetParam() ? "<Invoerdatum>30-09-2024</Invoerdatum>\r\n      <Debet>12.00</Debet>" : "101  30-09-202412.00     0.01");
    ASSERT_NE(ouderMetPost, ouder);
    EXPECT_EQ(Schrijft(gemaakt, ouderMetPost), Geschreven{});
    EXPECT_EQ(Exporteer(gemaakt).toStdString(), metOvergang.toStdString());
}

// The file's provisional member -3 waits while this season has provisional members of its own (the member
// document at the file's head passes him over): his contribution and relation would be stored for nobody, or
// for the season's own provisional member -3, another person. The file is refused at the first record that
// names him, with its line and field, and nothing changes; into a season without provisional members of its
// own the same file reads as it always did, -3 with his contribution and relation, and so it does into a season
// whose provisional member -3 is the file's (the same person number and names).
TEST_P(Vorm, VoorlopigLidDatWachtWeigertHetBestand)
{
    Installatie bron(true);
    bron.p.AlgemeneGegevens.ExportXML = GetParam();
    {
        ClubBouwer b(bron.p.db, Jaar);
        b.persoon({-3, QStringLiteral("Pim"), QStringLiteral("Voorlopig")}).lid(NieuwLid{-3, -3});
        b.relatie({103, 0, 1, -3, Jaar, QStringLiteral("Voorlopig"), QStringLiteral("Pim"), QString(), QString(), 0});
        VoegKontributieToe(bron.p.db, -3, Jaar, 0, Euro(12350));
    }
    const QByteArray bestand = Exporteer(bron);
    const QList<QByteArray> regels = bestand.split('\n');
    // The season here: a provisional member -3 of its own (another person), one of another number, none, and
    // the file's -3 as an earlier file brought him.
    struct Hier {
        std::optional<int> lid;
        NieuwePersoon persoon;
        bool leest;
    };
    const Hier gevallen[] = {
        {-3, {-5, QStringLiteral("Kees"), QStringLiteral("Eigen")}, false},
        {-1, {-5, QStringLiteral("Kees"), QStringLiteral("Eigen")}, false},
        {std::nullopt, {}, true},
        {-3, {-3, QStringLiteral("Pim"), QStringLiteral("Voorlopig")}, true},
    };
    for (const Hier& hier : gevallen) {
        const std::optional<int> eigen = hier.lid;
        SCOPED_TRACE((eigen ? "own provisional member " + std::to_string(*eigen) : std::string("no own provisional member")) + " "
                     + hier.persoon.naam.toStdString());
        Installatie doel(false);
        doel.p.AlgemeneGegevens.ExportXML = GetParam();
        if (eigen)
            ClubBouwer(doel.p.db, Jaar).persoon(hier.persoon).lid(NieuwLid{*eigen, hier.persoon.nummer});
        if (hier.leest) {
            ASSERT_TRUE(Importeer(doel, bestand)) << doel.Melding();
            EXPECT_EQ(ZoekLidRij(doel.p.db, -3)->getInt(u"Spelernummer"), -3);
            EXPECT_EQ(financien::RelatieVanLid(doel.p.db, -3, Jaar), std::optional<int>(103));
            const std::vector<KontributieLid> kontributies = KontributiesVanSeizoen(doel.p.db, Jaar);
            EXPECT_TRUE(std::any_of(kontributies.begin(), kontributies.end(), [](const KontributieLid& k) { return k.Lidnummer == -3; }));
            continue;
        }
        const QByteArray voor = doel.DatabaseBytes();
        EXPECT_FALSE(Importeer(doel, bestand));
        EXPECT_EQ(doel.DatabaseBytes(), voor);
        ASSERT_EQ(doel.ui.messages.size(), 1u);
        const QString tekst = doel.ui.messages[0].second;
        EXPECT_EQ(doel.ui.messages[0].first, MessageKind::Error);
        EXPECT_TRUE(tekst.startsWith(QStringLiteral("Het bestand bevat een contributie of relatie van voorlopig lid -3 uit het bestand")))
            << tekst.toStdString();
        // The record at the line it names holds the member (a tag record's line is its opening tag's).
        const QRegularExpressionMatch plek = QRegularExpression(QStringLiteral("\\(regel (\\d+), veld ")).match(tekst);
        ASSERT_TRUE(plek.hasMatch()) << tekst.toStdString();
        const int regel = plek.captured(1).toInt();
        ASSERT_GT(regel, 0);
        ASSERT_LE(regel, regels.size());
        const QByteArray record = regels.mid(regel - 1, GetParam() ? 3 : 1).join('\n');
        EXPECT_TRUE(record.contains(GetParam() ? ">-3<" : "-3")) << record.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(FinancieelUitwisseling, Vorm, ::testing::Bool());

// What the document does not carry of a row that stays (an account's type, the account a payment line
// was booked from) survives an import into the installation that has it; a tag file without a section
// leaves that table alone.
TEST(FinancieelUitwisseling, HerimportBewaartWatHetBestandNietDraagt)
{
    Installatie i(true);
    i.p.AlgemeneGegevens.ExportXML = true;
    QByteArray bestand = Exporteer(i);
    const int van = bestand.indexOf("  <Relaties>"), tot = bestand.indexOf("  </Relaties>\r\n");
    ASSERT_GT(van, 0);
    ASSERT_GT(tot, van);
    bestand.remove(van, tot + 15 - van);
    financien::VoegLidRelatieToe(test::Pen(i.p.db), 103, 3, Jaar);
    ASSERT_TRUE(Importeer(i, bestand)) << i.Melding();
    EXPECT_EQ(financien::LidVanRelatie(i.p.db, 103), 3);
    EXPECT_EQ(financien::LeesRekening(i.p.db, Jaar, 1000)->Type, 2);
    EXPECT_EQ(financien::LeesRegel(i.p.db, Jaar, 1, 1, -1)->DebCredRekening, 3);
}

// A record that does not give a field does not carry it, in either form: an older writer's fixed-column season line
// ends before the double members' contributions and its day book lines before the IBAN, and a tag record may leave a
// field out. The stored values stay, and what the record does give is taken; written whole, it gives them.
TEST(FinancieelUitwisseling, EenRecordDraagtAlleenDeVeldenDieHetGeeft)
{
    Installatie bron(true);
    bron.p.AlgemeneGegevens.ExportXML = false;
    const QByteArray vast = Exporteer(bron);
    bron.p.AlgemeneGegevens.ExportXML = true;
    const QByteArray tag = Exporteer(bron);
    // The line after comment line `kop` cut to `lengte` positions.
    const auto ingekort = [&vast](const char* kop, int lengte) {
        QByteArray b = vast;
        const qsizetype regel = b.indexOf('\n', b.indexOf(kop)) + 1;
        const qsizetype einde = b.indexOf("\r\n", regel);
        EXPECT_GT(einde - regel, lengte) << kop;
        return b.remove(regel + lengte, einde - regel - lengte);
    };
    // The tag file without the first line that holds `veld`.
    const auto zonder = [&tag](const char* veld) {
        QByteArray b = tag;
        const qsizetype regel = b.indexOf(veld);
        EXPECT_GT(regel, 0) << veld;
        const qsizetype begin = b.lastIndexOf('\n', regel) + 1;
        return b.remove(begin, b.indexOf('\n', regel) + 1 - begin);
    };
    struct Geval {
        const char* wat;
        QByteArray bestand;
        bool dubbel, iban; // the file's double members' contributions, and its IBAN, are taken
    };
    const Geval gevallen[] = {
        {"whole fixed-column lines", vast, true, true},
        {"a day book line without its IBAN", ingekort("//  de dagboekgegevens", 80), true, false},
        {"a season line without the double members' contributions", ingekort("// jaargegevens financiele registratie", 85), false, true},
        {"whole tag records", tag, true, true},
        {"a day book record without its IBAN", zonder("<IBAN></IBAN>"), true, false},
        {"the season's settings without the senior double members' contribution", zonder("<KontributieSeniorenDubbellid>"), false, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        ASSERT_NE(g.bestand.size(), 0);
        Installatie doel(false);
        ASSERT_TRUE(Importeer(doel, vast)) << doel.Melding();
        doel.p.Jaargegevens.KontributieSeniorenDubbellid = Euro(7000);
        doel.p.Jaargegevens.KontributieJeugd = Euro(1);
        ASSERT_TRUE(doel.p.Jaargegevens.Write(doel.p.db, doel.p.sel));
        financien::WijzigRij(test::Pen(doel.p.db), financien::SeizoensTabel::Dagboek, Jaar, {{QStringLiteral("Dagboeknummer"), 1}, {QStringLiteral("Jaar"), Jaar}},
                             {{QStringLiteral("IBAN"), QStringLiteral("NL99HIER0000000001")}, {QStringLiteral("Omschrijving"), QStringLiteral("Oud")}});
        ASSERT_TRUE(Importeer(doel, g.bestand)) << doel.Melding();
        Selectie sel = doel.p.sel;
        TJaargeg j;
        ASSERT_TRUE(j.Read(doel.p.db, sel, doel.p.ClubTeamGegevens));
        EXPECT_EQ(j.KontributieJeugd, Euro(4500));
        EXPECT_EQ(j.KontributieSeniorenDubbellid, g.dubbel ? Euro(6000) : Euro(7000));
        const std::vector<db::Row> dagboeken = financien::RijenVanSeizoen(doel.p.db, financien::SeizoensTabel::Dagboek, Jaar);
        ASSERT_EQ(dagboeken.size(), 2u);
        EXPECT_EQ(dagboeken[0].getString(u"Omschrijving"), QStringLiteral("Kasboek"));
        EXPECT_EQ(dagboeken[0].getString(u"IBAN"), g.iban ? QString() : QStringLiteral("NL99HIER0000000001"));
    }
}

// Damaged, foreign and hostile files: refused with where they are damaged, the database file unchanged.
TEST(FinancieelUitwisseling, BeschadigdBestandVerandertNiets)
{
    Installatie bron(true);
    bron.p.AlgemeneGegevens.ExportXML = true;
    const QByteArray tag = Exporteer(bron);
    bron.p.AlgemeneGegevens.ExportXML = false;
    const QByteArray vast = Exporteer(bron);
    const int fin = tag.indexOf("<Tesmar Financieel>");
    const int vastFin = vast.indexOf("2024 fin");
    ASSERT_GT(fin, 0);
    ASSERT_GT(vastFin, 0);
    auto vervang = [](QByteArray b, const char* van, const char* naar) { return b.replace(van, naar); };
    struct Geval {
        const char* naam;
        QByteArray bestand;
        const char* melding;
    };
    const std::vector<Geval> gevallen{
        {"tag afgebroken", tag.left(tag.size() - 40), "ends too early"},
        {"vast afgebroken in een regel", vast.left(vast.size() - 30), "ends too early"},
        {"vast zonder laatste onderdelen", vast.left(vast.indexOf("//  de relaties")), "ends too early"},
        {"alleen het ledendocument", tag.left(fin), "holds no financial data"},
        {"ander seizoen", vervang(tag, "<Jaar>2024</Jaar>", "<Jaar>2023</Jaar>"), "belongs to season 2023, not to season 2024"},
        {"sleutel geen getal", vervang(tag, "<Rekeningnummer>8000</Rekeningnummer>\r\n      <Soort>", "<Rekeningnummer>8x</Rekeningnummer>\r\n      <Soort>"),
         "account number in the file is not a number"},
        {"bedrag onleesbaar", vervang(tag, "<Startbedrag>-25.00</Startbedrag>", "<Startbedrag>1e9</Startbedrag>"), "line"},
        {"onbekend onderdeel", vervang(tag, "<Dagboekgegevens>", "<Dagboeken>"), "unknown section"},
        // A contribution of a member who is no member of this season: refused before anything is written.
        {"contributie van een niet-lid", vervang(tag, "<Lidnummer>2</Lidnummer>\r\n      <Soortkontributie>", "<Lidnummer>77</Lidnummer>\r\n      <Soortkontributie>"),
         "member number 77"},
        {"vast ander seizoen", vervang(vast, "2024 fin", "2023 fin"), "belongs to season 2023, not to season 2024"},
        {"vast datum onleesbaar", vervang(vast, "02-09-2024", "31-02-2024"), "line"},
        // An over-long description, and one whose closing tag stands on the next line, are refused with
        // their line and field in the program's words (not the storage layer's), never cut.
        {"omschrijving te lang", vervang(tag, "<Omschrijving>Zonder datum</Omschrijving>",
                                         "<Omschrijving>Zonder datum, maar met een heel lange omschrijving</Omschrijving>"),
         "A text in the file is too long for its field: 'Zonder datum, maar met een heel lange omschrijving'."},
        {"omschrijving te lang: waar", vervang(tag, "<Omschrijving>Zonder datum</Omschrijving>",
                                               "<Omschrijving>Zonder datum, maar met een heel lange omschrijving</Omschrijving>"),
         "field Omschrijving)"},
        {"omschrijving over twee regels", vervang(tag, "<Omschrijving>Zonder datum</Omschrijving>", "<Omschrijving>Zonder da\r\ntum</Omschrijving>"),
         "field Omschrijving)"},
        {"leeg", QByteArray(), "The file is empty."},
        // Given twice: once refused by the storage layer's words, now by the program's, with the line.
        {"rekening twee keer", vervang(tag, "  </Rekeninggegevens>", "    <Rekening>\r\n      <Rekeningnummer>1000</Rekeningnummer>\r\n    </Rekening>\r\n  </Rekeninggegevens>"),
         "the same number twice in one section"},
        {"vast boekingsregel twee keer",
         vervang(vast, "//  de dagboekgegevens", "2    1     1    8000                0    0.01      0.00      Zonder datum                            1    \r\n//  de dagboekgegevens"),
         "field Regelnummer)"},
        // The fault is the declaration on line 1, not the document's end.
        {"xml-declaratie", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n" + tag, "(line 1, field -)"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Installatie doel(false);
        doel.p.sel.HuidigeTaal = TaalEngels;
        ClubBouwer(doel.p.db, Jaar).spelers(2);
        financien::VoegLidRelatieToe(test::Pen(doel.p.db), 101, 1, Jaar);
        const QByteArray voor = doel.DatabaseBytes();
        EXPECT_FALSE(Importeer(doel, g.bestand));
        EXPECT_EQ(doel.DatabaseBytes(), voor);
        EXPECT_NE(doel.Melding().find(g.melding), std::string::npos) << doel.Melding();
        EXPECT_EQ(doel.ui.messages.back().first, MessageKind::Error);
    }
}

// A fixed-column line is exactly its fields, in the member part at the file's head as in the books: two lines run
// together, a line end inside a record, a byte of a key changed. Each refuses the file whole, though the import
// would otherwise have taken the first record and removed the row of the record it passed over: the database file
// stays as it was, and the user is told the line and the field.
TEST(FinancieelUitwisseling, BeschadigdeVasteRegelVerandertNiets)
{
    using namespace beschadigd;
    Installatie bron(true);
    bron.p.AlgemeneGegevens.ExportXML = false;
    const QByteArray vast = Exporteer(bron);
    Installatie doel(false);
    doel.p.sel.HuidigeTaal = TaalEngels;
    ASSERT_TRUE(Importeer(doel, vast)) << doel.Melding();
    const int rekening = RegelMet(vast, "//  de rekeninggegevens") + 1;
    const int lid = 2; // the member part's first member, after its header
    const int kop = RegelMet(vast, "2024 fin");
    ASSERT_EQ(RegelMet(vast, "1000 "), rekening);
    const auto waar = [](int regel, const char* veld) { return QStringLiteral("(line %1, field %2)").arg(regel).arg(QLatin1String(veld)).toStdString(); };
    struct Geval {
        const char* wat;
        QByteArray bestand;
        std::string melding, plaats;
    };
    const std::string erna = "holds text past its last field", teKort = "ends before a field that every line of its kind holds";
    const Geval gevallen[] = {
        {"two accounts on one line", Samengevoegd(vast, rekening), erna, waar(rekening, "96")},
        {"an account broken in its description", Gebroken(vast, rekening, 30), teKort, waar(rekening, "Omschrijving")},
        {"a letter in an account number", Veranderd(vast, rekening, 2, 'x'), "account number in the file is not a number", waar(rekening, "Rekeningnummer")},
        {"two members on one line", Samengevoegd(vast, lid), erna, waar(lid, "302")},
        {"a member broken in his address", Gebroken(vast, lid, 100), teKort, waar(lid, "Adres")},
        {"a letter in a member number", Veranderd(vast, lid, 1, 'x'), "member number in the file is not a valid number", waar(lid, "Lidnummer")},
        {"the header run into its comment line", Samengevoegd(vast, kop), erna, waar(kop, "20")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        doel.ui.messages.clear();
        const QByteArray voor = doel.DatabaseBytes();
        EXPECT_FALSE(Importeer(doel, g.bestand));
        EXPECT_EQ(doel.DatabaseBytes(), voor);
        ASSERT_FALSE(doel.ui.messages.empty());
        EXPECT_EQ(doel.ui.messages.back().first, MessageKind::Error);
        EXPECT_NE(doel.Melding().find(g.melding), std::string::npos) << doel.Melding();
        EXPECT_NE(doel.Melding().find(g.plaats), std::string::npos) << doel.Melding();
    }
}

// The file's record that begins at `begin` (a tag record: its opening line up to its closing line; a
// fixed-column record: its line) left out.
QByteArray ZonderRecord(QByteArray b, const char* begin)
{
    const qsizetype van = b.indexOf(begin);
    EXPECT_GE(van, 0) << begin;
    if (van < 0)
        return b;
    const qsizetype einde = b.startsWith('<') ? b.indexOf("\r\n    </", van) + 2 : van;
    return b.remove(van, b.indexOf('\n', einde) + 1 - van);
}

// The text of the record that begins on line `regel` (counted from 1) of a file: a tag record up to its
// closing line, a fixed-column record its one line.
QByteArray RecordOp(const QByteArray& bestand, int regel, bool tag)
{
    const QList<QByteArray> regels = bestand.split('\n');
    if (regel < 1 || regel > regels.size())
        return {};
    QByteArray r = regels[regel - 1];
    for (int i = regel; tag && i < regels.size() && !regels[i - 1].startsWith("    </"); ++i)
        r += '\n' + regels[i];
    return r;
}

// Well-formed documents that contradict themselves or the season, as a hand-edited or half-merged file
// does: each is refused whole, with what cannot be in the program's words (the day book, document, line,
// account and relation) and the line of the file its row came from, and the database file stays as it
// was; in both forms (a record left out, or one number changed).
TEST(FinancieelUitwisseling, TegenstrijdigDocumentWordtGeweigerd)
{
    Installatie bron(true);
    bron.p.AlgemeneGegevens.ExportXML = true;
    const QByteArray tag = Exporteer(bron);
    bron.p.AlgemeneGegevens.ExportXML = false;
    const QByteArray vast = Exporteer(bron);
    using Wijziging = std::function<QByteArray(QByteArray)>;
    const auto vervang = [](const char* van, const char* naar) -> Wijziging {
        return [=](QByteArray b) {
            EXPECT_GE(b.indexOf(van), 0) << van;
            return b.replace(van, naar);
        };
    };
    const auto zonder = [](const char* begin) -> Wijziging { return [=](QByteArray b) { return ZonderRecord(b, begin); }; };
    // A copy of the record that begins at `begin` after it, `van` in it become `naar` (and `van2` `naar2`).
    const auto kopie = [](const char* begin, const char* van, const char* naar, const char* van2 = "", const char* naar2 = "") -> Wijziging {
        return [=](QByteArray b) {
            const QByteArray zonder = ZonderRecord(b, begin);
            const qsizetype plaats = b.indexOf(begin);
            const QByteArray record = b.mid(plaats, b.size() - zonder.size());
            QByteArray nieuw = QByteArray(record).replace(van, naar);
            if (*van2)
                nieuw.replace(van2, naar2);
            return b.insert(plaats + record.size(), nieuw);
        };
    };
    struct Geval {
        const char* naam;
        Wijziging tag, vast;
        const char* melding;                 // what the message says
        const char *recordTag, *recordVast; // what the record on the line the message names holds
    };
    const Geval gevallen[] = {
        {"boekingsregels van een boekstuk dat het bestand niet bevat", zonder("    <Boekstuk>\r\n      <DagBoeknummer>1<"),
         zonder("1    1     02-09-2024123.50"),
         "Day book 1 (Kasboek) has booking lines of document 1, but that document does not exist.", "<Debet>123.50<", "1    1     -1   1000"},
        {"boekstuk in een dagboek dat niet bestaat",
         vervang("<Boekstuk>\r\n      <DagBoeknummer>1<", "<Boekstuk>\r\n      <DagBoeknummer>7<"),
         vervang("1    1     02-09-2024123.50", "7    1     02-09-2024123.50"), "Document 1 is in day book 7, which does not exist in this season.",
         "<DagBoeknummer>7<", "7    1     02-09-2024"},
        {"boekstuk in een dagboek dat het bestand weglaat", zonder("    <Dagboek>\r\n      <DagBoeknummer>2<"), zonder("2    1300      "),
         "Document 1 is in day book 2, which does not exist in this season.", "<Totaalbedrag>-0.01<", "-0.01"},
        {"boeking op een rekening die het bestand weglaat", zonder("    <Rekening>\r\n      <Rekeningnummer>8000<"), zonder("8000      1    "),
         "Line 1 of document 1 in day book 1 (Kasboek) books on ledger account 8000, which does not exist in this season.",
         "<Omschrijving>Contributie 2024<", "1    1     1    8000"},
        {"boeking op een onbekende rekening",
         vervang("<Rekeningnummer>8000</Rekeningnummer>\r\n      <Invoerdatum>02-09-2024", "<Rekeningnummer>9999</Rekeningnummer>\r\n      <Invoerdatum>02-09-2024"),
         vervang("1    1     1    8000      ", "1    1     1    9999      "),
         "Line 1 of document 1 in day book 1 (Kasboek) books on ledger account 9999, which does not exist in this season.", ">9999<",
         "1    1     1    9999"},
        {"boeking van een onbekende relatie",
         vervang("<Relatienummer>101</Relatienummer>\r\n      <Debet>0.00", "<Relatienummer>109</Relatienummer>\r\n      <Debet>0.00"),
         vervang("1    1     1    8000      02-09-2024101", "1    1     1    8000      02-09-2024109"),
         "Line 1 of document 1 in day book 1 (Kasboek) names relation 109, which does not exist in this season.", ">109<", "02-09-2024109"},
        {"boekstuk niet in evenwicht",
         vervang("<Credit>123.50</Credit>\r\n      <Omschrijving>Contributie 2024", "<Credit>123.40</Credit>\r\n      <Omschrijving>Contributie 2024"),
         vervang("0.00      123.50    Contributie 2024", "0.00      123.40    Contributie 2024"),
         "Document 1 in day book 1 (Kasboek) does not balance: the debit and the credit of its lines differ.", "<Debet>123.50<",
         "1    1     -1   1000"},
        {"posten van een onbekende relatie",
         vervang("<Relatienummer>101</Relatienummer>\r\n      <Invoerdatum>30-09", "<Relatienummer>109</Relatienummer>\r\n      <Invoerdatum>30-09"),
         vervang("101  30-09-2024", "109  30-09-2024"), "The debtors and creditors hold totals of relation 109, which does not exist in this season.",
         ">109<", "109  30-09-2024"},
        {"relatie van een niet-lid", vervang("<LidNummer>1</LidNummer>", "<LidNummer>77</LidNummer>"),
         vervang("101  0    1    1    Jan", "101  0    1    77   Jan"), "Relation 101 (Jan van Eerste) is of member number 77, who is no member of this season.",
         "<LidNummer>77<", "101  0    1    77"},
        // (The copy follows no relation of the season before: the original does.)
        {"twee relaties van een lid", kopie("    <Relatie>\r\n      <Relatienummer>101<", ">101<", ">105<", ">90<", ">0<"),
         kopie("101  0    1    1    Jan", "101  0", "105  0", "90   -12.00", "0    0.00 "), "Member number 1 has two relations in this season: 101 and 105.", ">105<",
         "105  0    1    1"},
        {"betaling op een onbekende rekening",
         vervang("<Rekeningnummer>1000</Rekeningnummer>\r\n      <Invoerdatum>01-10-2024", "<Rekeningnummer>9999</Rekeningnummer>\r\n      <Invoerdatum>01-10-2024"),
         vervang("1    1000      01-10-2024", "1    9999      01-10-2024"),
         "The planned payment 'Huur &#38; licht' (sequence number 1) names ledger account 9999, which does not exist in this season.", ">9999<",
         "1    9999      01-10-2024"},
        {"betaling op een onbekende tegenrekening", vervang("<TegenRekening>4400<", "<TegenRekening>4411<"),
         vervang("01-10-2024102  4400      ", "01-10-2024102  4411      "), "names ledger account 4411, which does not exist in this season.",
         ">4411<", "4411"},
        {"betaling van een onbekende relatie",
         vervang("<Relatienummer>102</Relatienummer>\r\n      <TegenRekening>", "<Relatienummer>109</Relatienummer>\r\n      <TegenRekening>"),
         vervang("01-10-2024102  4400", "01-10-2024109  4400"), "is of relation 109, which does not exist in this season.", ">109<",
         "01-10-2024109"},
        {"betaling in een onbekend dagboek", vervang("<DagBoeknummer>0</DagBoeknummer>", "<DagBoeknummer>7</DagBoeknummer>"),
         vervang("licht                        0    0    2    0    0     0", "licht                        0    0    2    7    0     0"),
         "is booked in day book 7, which does not exist in this season.", "<DagBoeknummer>7<", "2    7    0     0"},
    };
    // One installation takes every file in turn: each refusal leaves it as it was for the next.
    Installatie doel(false);
    doel.p.sel.HuidigeTaal = TaalEngels;
    ClubBouwer(doel.p.db, Jaar).spelers(2);
    const QByteArray voor = doel.DatabaseBytes();
    for (const Geval& g : gevallen) {
        for (const bool isTag : {true, false}) {
            SCOPED_TRACE(std::string(g.naam) + (isTag ? " (tag)" : " (vast)"));
            const QByteArray bestand = (isTag ? g.tag : g.vast)(isTag ? tag : vast);
            doel.ui.messages.clear();
            EXPECT_FALSE(Importeer(doel, bestand));
            EXPECT_EQ(doel.DatabaseBytes(), voor);
            ASSERT_EQ(doel.ui.messages.size(), 1u);
            EXPECT_EQ(doel.ui.messages[0].first, MessageKind::Error);
            const QString tekst = doel.ui.messages[0].second;
            EXPECT_TRUE(tekst.contains(QLatin1String(g.melding))) << tekst.toStdString();
            EXPECT_TRUE(tekst.endsWith(QStringLiteral("\nNothing has been changed."))) << tekst.toStdString();
            // The line the message names holds the record the row came from.
            const QRegularExpressionMatch plek = QRegularExpression(QStringLiteral("\\(line (\\d+) of the file\\)")).match(tekst);
            ASSERT_TRUE(plek.hasMatch()) << tekst.toStdString();
            const QByteArray record = RecordOp(bestand, plek.captured(1).toInt(), isTag);
            EXPECT_TRUE(record.contains(isTag ? g.recordTag : g.recordVast)) << record.toStdString();
        }
    }
}

// A document that balances to the ten-thousandth, whose amounts the file rounds to cents (0.008 against
// 0.004 twice: 0.01 against nothing), still balances when read into a new installation, in both forms: each
// of its lines moves by at most half a cent. Two cents off in its three lines is out of balance.
TEST(FinancieelUitwisseling, AfgerondeBedragenBlijvenInEvenwicht)
{
    for (const bool isTag : {true, false}) {
        SCOPED_TRACE(isTag ? "tag" : "vast");
        Installatie bron(true);
        bron.p.AlgemeneGegevens.ExportXML = isTag;
        ClubBouwer b(bron.p.db, Jaar);
        financien::VoegRijToe(test::Pen(bron.p.db), financien::SeizoensTabel::Boekstuk,
                              {{QStringLiteral("Dagboeknummer"), 1}, {QStringLiteral("Jaar"), Jaar}, {QStringLiteral("Boekstuknummer"), 2}});
        b.boeking({1, 2, -1, 1000, QDate(2024, 9, 3), 0, {}, db::Currency::fromUnits(80), QStringLiteral("Afgerond"), 0, 0});
        b.boeking({1, 2, 1, 8000, QDate(2024, 9, 3), 0, db::Currency::fromUnits(40), {}, QStringLiteral("Afgerond"), 0, 0});
        b.boeking({1, 2, 2, 8000, QDate(2024, 9, 3), 0, db::Currency::fromUnits(40), {}, QStringLiteral("Afgerond"), 0, 0});
        const QByteArray bestand = Exporteer(bron);
        Installatie doel(false);
        doel.p.AlgemeneGegevens.ExportXML = isTag;
        ASSERT_TRUE(Importeer(doel, bestand)) << doel.Melding();
        EXPECT_EQ(financien::LeesRegel(doel.p.db, Jaar, 1, 2, -1)->Credit, Euro(1));

        // Line 1 three cents: two cents off, more than three lines' rounding gives.
        Installatie ander(false);
        ander.p.sel.HuidigeTaal = TaalEngels;
        QByteArray scheef = bestand;
        const qsizetype regel = scheef.indexOf(isTag ? "<Regelnummer>1</Regelnummer>\r\n      <Rekeningnummer>8000</Rekeningnummer>\r\n      <Invoerdatum>03-09"
                                                     : "1    2     1    8000");
        ASSERT_GT(regel, 0);
        const qsizetype bedrag = scheef.indexOf(isTag ? "<Debet>0.00</Debet>" : "0.00      0.00", regel);
        ASSERT_GT(bedrag, regel);
        scheef.replace(bedrag + (isTag ? 7 : 0), 4, "0.03");
        EXPECT_FALSE(Importeer(ander, scheef));
        EXPECT_NE(ander.Melding().find("Document 2 in day book 1 (Kasboek) does not balance"), std::string::npos) << ander.Melding();
    }
}

// Old data: a season whose books already hold what no dialog makes (a line on an account that is gone, a
// document out of balance) reads a file that leaves those rows as they were (the season's books written as they
// stand), in both forms; a file that brings a new breach beside them is refused for the new one alone. The season's
// own export leaves the document out, named, and reads back too.
TEST(FinancieelUitwisseling, OudeGegevensBlijvenLeesbaar)
{
    for (const bool isTag : {true, false}) {
        SCOPED_TRACE(isTag ? "tag" : "vast");
        Installatie i(true);
        i.p.sel.HuidigeTaal = TaalEngels;
        i.p.AlgemeneGegevens.ExportXML = isTag;
        ClubBouwer(i.p.db, Jaar).boeking({1, 1, 2, 7777, QDate(2024, 9, 2), 0, Euro(500), {}, QStringLiteral("Oud"), 0, 0});
        const uitwisseling::financieel::Document d = LeesFinancieelDocument(i.om());
        const QByteArray bestand = uitwisseling::ExporteerLeden(uitwisseling::LedenOmgevingUit(Omgeving::Van(i.p), i.p.AlgemeneGegevens, i.p.Jaargegevens),
                                                                Jaar, false)
            + uitwisseling::NaarBestand(isTag ? uitwisseling::financieel::SchrijfTag(d) : uitwisseling::financieel::SchrijfVast(d));
        ASSERT_TRUE(Importeer(i, bestand)) << i.Melding();
        EXPECT_TRUE(i.ui.messages.empty()) << i.Melding();
        EXPECT_EQ(financien::LeesRegel(i.p.db, Jaar, 1, 1, 2)->Rekeningnummer, 7777);

        const QByteArray eigen = Exporteer(i);
        ASSERT_EQ(i.ui.messages.size(), 1u);
        // The document goes with its line on an account that is gone, named once: that it then does not balance is
        // no second reason to name it.
        EXPECT_EQ(i.ui.messages[0].second.toStdString(),
                  "The season holds data the program does not allow (old data). They are not in the file, nor is what hangs on them:\n"
                  "Line 2 of document 1 in day book 1 (Kasboek) books on ledger account 7777, which does not exist in this season.");
        Installatie leeg(false);
        leeg.p.AlgemeneGegevens.ExportXML = isTag;
        EXPECT_TRUE(Importeer(leeg, eigen)) << leeg.Melding();
        EXPECT_FALSE(financien::LeesRegel(leeg.p.db, Jaar, 1, 1, 1).has_value());
        i.ui.messages.clear();

        const QByteArray nieuw = QByteArray(bestand).replace(isTag ? "<Relatienummer>101</Relatienummer>\r\n      <Debet>0.00" : "02-09-2024101  0.00",
                                                              isTag ? "<Relatienummer>109</Relatienummer>\r\n      <Debet>0.00" : "02-09-2024109  0.00");
        ASSERT_NE(nieuw, bestand);
        const QByteArray voor = i.DatabaseBytes();
        EXPECT_FALSE(Importeer(i, nieuw));
        EXPECT_EQ(i.DatabaseBytes(), voor);
        EXPECT_NE(i.Melding().find("names relation 109"), std::string::npos) << i.Melding();
    }
}

// Old data can hold a contribution of somebody who is no member of the season and the totals of a relation
// that is none of the season; no import reads them. The export leaves them out and names them, in both forms:
// its file reads into a new installation and into the same database, whose other rows it leaves as they were.
TEST(FinancieelUitwisseling, OudeRijenZonderLidOfRelatieBlijvenBuitenHetBestand)
{
    for (const bool isTag : {true, false}) {
        SCOPED_TRACE(isTag ? "tag" : "vast");
        Installatie bron(true), doel(false);
        for (Installatie* i : {&bron, &doel}) {
            i->p.sel.HuidigeTaal = TaalEngels;
            i->p.AlgemeneGegevens.ExportXML = isTag;
        }
        VoegKontributieToe(bron.p.db, 77, Jaar, 0, Euro(1000));
        financien::VoegRijToe(test::Pen(bron.p.db), financien::SeizoensTabel::DebCredt,
                              {{QStringLiteral("Relatienummer"), 188}, {QStringLiteral("Jaar"), Jaar},
                               {QStringLiteral("Debet"), QVariant::fromValue(Euro(500))}});
        const QByteArray bestand = Exporteer(bron);
        ASSERT_EQ(bron.ui.messages.size(), 1u);
        EXPECT_EQ(bron.ui.messages[0].first, MessageKind::Information);
        EXPECT_EQ(bron.ui.messages[0].second.toStdString(),
                  "The season holds data the program does not allow (old data). They are not in the file, nor is what hangs on them:\n"
                  "The debtors and creditors hold totals of relation 188, which does not exist in this season.\n\n"
                  "These rows are not in the file: they belong to no member of the season.\n"
                  "contribution of member number 77");
        ASSERT_TRUE(Importeer(doel, bestand)) << doel.Melding();
        EXPECT_EQ(Exporteer(doel).toStdString(), bestand.toStdString());
        bron.ui.messages.clear();
        ASSERT_TRUE(Importeer(bron, bestand)) << bron.Melding();
        EXPECT_TRUE(financien::LeesRegel(bron.p.db, Jaar, 1, 1, 1).has_value());
    }
}

// A relation number that a relation of another season holds here is not taken from that season.
TEST(FinancieelUitwisseling, RelatieVanAnderSeizoenWordtNietGenomen)
{
    Installatie bron(true);
    const QByteArray bestand = Exporteer(bron);
    Installatie doel(false);
    doel.p.sel.HuidigeTaal = TaalEngels;
    financien::VoegLidRelatieToe(test::Pen(doel.p.db), 102, 5, Jaar - 1);
    const QByteArray voor = doel.DatabaseBytes();
    EXPECT_FALSE(Importeer(doel, bestand));
    EXPECT_EQ(doel.DatabaseBytes(), voor);
    EXPECT_NE(doel.Melding().find("Relation number 102"), std::string::npos) << doel.Melding();
}

// What other seasons hold of the numbers the file names (relations, their items, contributions) is sought by those
// numbers: a club's history is not read whole at every import.
TEST(FinancieelUitwisseling, AndereSeizoenenWordenOpDeNummersVanHetBestandGelezen)
{
    Installatie bron(true);
    const QByteArray bestand = Exporteer(bron);
    Installatie doel(false);
    ClubBouwer(doel.p.db, Jaar - 1).seizoen().relatie({.Relatienummer = 90, .SoortRelatie = 1, .Jaar = Jaar - 1, .Naam = QStringLiteral("Oud")});
    ASSERT_TRUE(Importeer(doel, bestand)) << doel.Melding();
    int bekeken = 0;
    for (const QString& sql : doel.p.db.preparedStatements()) {
        if (!sql.contains(QLatin1String("Jaar <> :")) || !sql.contains(QLatin1String("json_each")))
            continue;
        ++bekeken;
        for (const db::Row& r : doel.p.db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql).all()) {
            const QString stap = r.getString(3); // the list of numbers itself is read whole
            EXPECT_FALSE(stap.startsWith(QLatin1String("SCAN ")) && !stap.contains(QLatin1String("json_each")))
                << stap.toStdString() << " in: " << sql.toStdString();
        }
    }
    EXPECT_EQ(bekeken, 2); // the relations with their items, and the contributions
}

// A contribution of a member whom a member row of another season holds here is not taken for this season's: an
// installation that keeps its own register refuses the file, naming the member and his season, and nothing changes.
TEST(FinancieelUitwisseling, KontributieVanLidVanAnderSeizoenWordtNietGenomen)
{
    Installatie bron(true);
    const QByteArray bestand = Exporteer(bron);
    Installatie doel(false);
    doel.p.sel.HuidigeTaal = TaalEngels;
    doel.p.AlgemeneGegevens.Ledenregistratie = true;
    ClubBouwer(doel.p.db, Jaar).lid({.lidnr = 1, .spelernummer = 6});
    ClubBouwer(doel.p.db, Jaar - 1).seizoen().lid({.lidnr = 2, .spelernummer = 7});
    const QByteArray voor = doel.DatabaseBytes();
    EXPECT_FALSE(Importeer(doel, bestand));
    EXPECT_EQ(doel.DatabaseBytes(), voor);
    EXPECT_NE(doel.Melding().find(" 2,"), std::string::npos) << doel.Melding();
    EXPECT_NE(doel.Melding().find("2023"), std::string::npos) << doel.Melding();
}

// An item taken over that the fixed-column form cannot hold in its ten columns (its totals, without the sign, can): the file leaves it out and the export
// names it with its column, relation and section, and the installation that reads the file keeps what it holds there.
// The tag form carries it whole, and says nothing.
TEST(FinancieelUitwisseling, EenWaardeDieNietInZijnKolomPastWordtGenoemd)
{
    Installatie bron(true), doel(false);
    bron.p.sel.HuidigeTaal = TaalEngels;
    financien::WijzigRij(test::Pen(bron.p.db), financien::SeizoensTabel::Relaties, Jaar, {{QStringLiteral("Relatienummer"), 101}, {QStringLiteral("Jaar"), Jaar}},
                         {{QStringLiteral("Beginsaldo"), QVariant::fromValue(Euro(-123456789))}});
    financien::HerbouwRelatieTotalen(test::Pen(bron.p.db), Jaar, {101});
    bron.p.AlgemeneGegevens.ExportXML = true;
    ASSERT_TRUE(Importeer(doel, Exporteer(bron))) << doel.Melding();
    EXPECT_TRUE(bron.ui.messages.empty()) << bron.Melding();
    bron.p.AlgemeneGegevens.ExportXML = false;
    const QByteArray vast = Exporteer(bron);
    ASSERT_EQ(bron.ui.messages.size(), 1u);
    EXPECT_EQ(bron.ui.messages[0].first, MessageKind::Information);
    EXPECT_EQ(bron.ui.messages[0].second.toStdString(),
              "In fixed columns the file does not hold these values, as they do not fit their column: the other installation keeps "
              "what it holds there (a file with tags carries them as they stand here):\n"
              "Beginsaldo of Relatienummer 101 (//  de relaties): -1234567.89");
    financien::WijzigRij(test::Pen(doel.p.db), financien::SeizoensTabel::Relaties, Jaar, {{QStringLiteral("Relatienummer"), 101}, {QStringLiteral("Jaar"), Jaar}},
                         {{QStringLiteral("Naam"), QStringLiteral("Anders")}});
    ASSERT_TRUE(Importeer(doel, vast)) << doel.Melding();
    const std::optional<db::Row> r = doel.p.db.findRow(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), 101}});
    EXPECT_EQ(r->getString(u"Naam"), QStringLiteral("Eerste"));
    EXPECT_EQ(r->getCurrency(u"Beginsaldo"), Euro(-123456789));
    EXPECT_EQ(r->getInt(u"VorigeRelatie"), 90);
}

// A relation follows a relation of the season its season was made from (its accounts say which): the carry out of
// that season finds it by the number. One that follows a relation of another season here, or of its own season, would
// have its item made that relation's at the next carry: the file is refused, in both forms, with the record's line,
// and nothing changes. Following one of the season it was made from, or one this installation does not hold, reads.
TEST(FinancieelUitwisseling, EenRelatieVolgtAlleenEenRelatieVanHetSeizoenWaaruitHetIsGemaakt)
{
    Installatie bron(true);
    struct Geval {
        const char* wat;
        std::optional<int> seizoen; // the season of relation 90 here
        bool eigen;                 // the file's relation 101 follows relation 102 of the file
        const char* melding;        // none: read
    };
    const Geval gevallen[] = {
        {"a relation of another season", Jaar - 2, false, "Relation 101 of the file follows relation 90, which belongs here to season 2022"},
        {"a relation of its own season", std::nullopt, true, "Relation 101 of the file follows relation 102, which belongs here to season 2024"},
        {"a relation of the season it was made from", Jaar - 1, false, nullptr},
        {"a relation this installation does not hold", std::nullopt, false, nullptr},
    };
    for (const bool isTag : {true, false}) {
        bron.p.AlgemeneGegevens.ExportXML = isTag;
        const QByteArray bestand = Exporteer(bron);
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(g.wat) + (isTag ? " (tag)" : " (vast)"));
            Installatie doel(false);
            doel.p.sel.HuidigeTaal = TaalEngels;
            if (g.seizoen)
                ClubBouwer(doel.p.db, *g.seizoen).relatie({.Relatienummer = 90, .SoortRelatie = 1, .Jaar = *g.seizoen, .Naam = QStringLiteral("Oud")});
            const QByteArray b = !g.eigen ? bestand
                                 : isTag  ? QByteArray(bestand).replace("<VorigeRelatie>90<", "<VorigeRelatie>102<")
                                          : QByteArray(bestand).replace("90   -12.00", "102  -12.00");
            ASSERT_NE(b.indexOf(g.eigen ? "102" : "90"), -1);
            if (!g.melding) {
                ASSERT_TRUE(Importeer(doel, b)) << doel.Melding();
                EXPECT_EQ(doel.p.db.findRow(QStringLiteral("Relaties"), {{QStringLiteral("Relatienummer"), 101}})->getInt(u"VorigeRelatie"), 90);
                continue;
            }
            const QByteArray voor = doel.DatabaseBytes();
            EXPECT_FALSE(Importeer(doel, b));
            EXPECT_EQ(doel.DatabaseBytes(), voor);
            EXPECT_NE(doel.Melding().find(g.melding), std::string::npos) << doel.Melding();
            // The line the message names holds the relation.
            const QRegularExpressionMatch plek = QRegularExpression(QStringLiteral("\\(line (\\d+), field VorigeRelatie\\)")).match(QString::fromStdString(doel.Melding()));
            ASSERT_TRUE(plek.hasMatch()) << doel.Melding();
            EXPECT_TRUE(RecordOp(b, plek.captured(1).toInt(), isTag).contains(isTag ? "<Relatienummer>101<" : "101  0    1")) << doel.Melding();
        }
    }
}

} // namespace
