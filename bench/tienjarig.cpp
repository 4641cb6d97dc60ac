/*
 * Builds a club season by season in one database file, then runs single jobs on copies of that
 * file and measures the floor below a job. The constructor of TienjarigeClub drives the helpers
 * above it: each season is loaded, played and booked before the next is made from it, so their
 * order decides what the next season holds. One random generator passes through all seasons, and
 * an extra draw anywhere changes everything drawn after it. The jobs take a Werkkopie, which
 * leaves the club's own file untouched. A step that fails throws through Eis, so that no time is
 * taken of half a job.
 */
#include "tienjarig.h"

#include "boekenpen.h"
#include "clubbouwer.h"
#include "clubhulp.h"

#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/members/ledenuitwisseling.h"
#include "finance/boekstuksessie.h"
#include "finance/kontributie/prolongeren.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "finance/ui/financieui.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/nummering.h"
#include "program/shell/opstart.h"
#include "program/shell/seizoenstart.h"
#include "seasons/nieuwseizoen.h"
#include "seasons/seizoen.h"
#include "competition/standings/ui/sorterenform.h"

#include <QFile>
#include <random>
#include <stdexcept>

namespace club::bench {

using namespace club::financien;

namespace {

// Boek draws from all nine accounts at random; Bankstuk takes the entries 2 to 4 by index (4020,
// 4030 and 4040), so their order counts too.
const qint64 Kosten[] = {4000, 4010, 4020, 4030, 4040, 4050, 4060, 4070, 4100};

// The first season: its settings with the contributions, the members (a fifth of them youth, the first
// of them playing) and the competitions with their participants; the books those of the new installation.
void EersteSeizoen(Programma& p, const Omvang& o)
{
    const int jaar = o.eerste();
    db::Transaction t(p.db);
    QVariantMap j = StandaardJaargeg(jaar);
    j[QStringLiteral("AantalGroepen")] = o.competities;
    j[QStringLiteral("KontributieSenioren")] = QVariant::fromValue(db::Currency::fromWhole(120));
    j[QStringLiteral("KontributieJeugd")] = QVariant::fromValue(db::Currency::fromWhole(60));
    j[QStringLiteral("KontributieOverigeSpelers")] = QVariant::fromValue(db::Currency::fromWhole(80));
    j[QStringLiteral("RekeningSenioren")] = 8000;
    j[QStringLiteral("RekeningJeugd")] = 8100;
    j[QStringLiteral("RekeningOverige")] = 8000;
    VoegVolledigeRijToe(p.db, QStringLiteral("Jaargeg"), j);
    test::ClubBouwer club(p.db, jaar);
    // Member n is person n, which is why the persons are made before this season. With the default
    // size members 1 to 80 play and 81 to 300 do not; 5, 10, 15 and so on are youth.
    for (int n = 1; n <= o.personen; ++n)
        club.lid({.lidnr = n, .spelernummer = n, .soortLid = n % 5 == 0 ? int(SoortLid::Jeugd) : int(SoortLid::Senior),
                  .speeltIntern = n <= o.competities * o.deelnemers});
    for (int g = 1; g <= o.competities; ++g) {
        CompetitieRij(p.db, jaar, g, g == 2 ? 1 : 0, o.ronden, 0);
        // Each competition takes the next block of members: with 40 participants, competition 2
        // has members 41 to 80. So `personen` must be at least competities * deelnemers.
        for (int i = 1; i <= o.deelnemers; ++i)
            club.deelnemer({.lidnr = (g - 1) * o.deelnemers + i, .groep = g, .speelt = true, .volgnummer = i});
    }
    t.commit();
}

// Members who do not play give notice in season `jaar` (they are not taken into the next season),
// each season others.
void Opzeggingen(Programma& p, const Omvang& o, int jaar)
{
    const std::vector<int> vrij = Getallen(p.db,
                                           QStringLiteral("SELECT LidNummer FROM Leden WHERE Jaar = :j AND LidNummer NOT IN "
                                                          "(SELECT LidNummer FROM LedenGrp WHERE Jaar = :j) ORDER BY LidNummer"),
                                           {{"j", jaar}});
    if (vrij.empty() || o.wisselingen <= 0)
        return;
    // Spreads the notices over the list: 220 free members and 15 notices give a step of 14. With
    // fewer free members than notices the step is 1 and the loop ends at the end of the list.
    const size_t stap = std::max<size_t>(1, vrij.size() / size_t(o.wisselingen));
    db::Transaction t(p.db);
    // The year shifts the choice by one place each season: in 2016, with 220 free members, it
    // starts at index 2016 % 220 = 36, then 50, and wraps round to 12 for the last. As k * stap
    // stays below the size, no member is picked twice.
    for (int k = 0; k < o.wisselingen && size_t(k) * stap < vrij.size(); ++k)
        ZetOpgezegd(p.db, vrij[(size_t(k) * stap + size_t(jaar)) % vrij.size()], true);
    t.commit();
}

// As many new members join the new season `jaar` as left it, each a new person.
void NieuweLeden(Programma& p, const Omvang& o, int jaar)
{
    const int leden = Getallen(p.db, QStringLiteral("SELECT COUNT(*) FROM Leden WHERE Jaar = :j"), {{"j", jaar}}).at(0);
    // Numbered on from the highest person ever made, not from the member count: people who left
    // keep their row in Spelers, so the two drift apart.
    int persoon = Getallen(p.db, QStringLiteral("SELECT MAX(Spelernummer) FROM Spelers"), {}).at(0);
    db::Transaction t(p.db);
    test::ClubBouwer club(p.db, jaar);
    // Fills the season up to `personen`: with 285 members taken over, n runs from 285 to 299 and
    // 15 join. They enter no competition, which leaves them among those Opzeggingen can choose
    // from.
    for (int n = leden; n < o.personen; ++n) {
        ++persoon;
        club.persoon({.nummer = persoon, .voornaam = QStringLiteral("Voornaam%1").arg(persoon), .naam = QStringLiteral("Achternaam%1").arg(persoon)});
        const std::optional<ToegekendLidnummer> nr = club::NieuwLidnummer(p.db, true);
        Eis(nr.has_value(), "no member number");
        club.lid({.lidnr = *nr, .spelernummer = persoon, .soortLid = persoon % 5 == 0 ? int(SoortLid::Jeugd) : int(SoortLid::Senior)});
    }
    t.commit();
}

// Every round of the competitions (the current season's last round left to the club evening), stored and
// recalculated.
void Speel(Programma& p, const Omvang& o, int jaar, std::mt19937& gen)
{
    // With 30 rounds the current season stops at 29, and every earlier one is played out.
    const int gespeeld = jaar == LaatsteJaar ? o.ronden - 1 : o.ronden;
    db::Transaction t(p.db);
    test::ClubBouwer club(p.db, jaar);
    // Written before the Read below, so that the competition data in memory, which SpeelRonden is
    // given, already has these rounds.
    p.db.exec(QStringLiteral("UPDATE Groepgeg SET LaatstIngevoerdeRonde = :r, LaatstIngedeeldeRonde = :r, MaxAantalRonden = :m, "
                             "Sorteren = 1 WHERE Jaar = :j"),
              {{"r", gespeeld}, {"m", o.ronden}, {"j", jaar}});
    p.Competitiegegevens.Read(p.db, p.sel, o.competities);
    for (int g = 1; g <= o.competities; ++g) {
        const std::vector<int> deelnemers =
            Getallen(p.db, QStringLiteral("SELECT LidNummer FROM LedenGrp WHERE Jaar = :j AND Groep = :g ORDER BY LidNummer"), {{"j", jaar}, {"g", g}});
        // Guards the choice made in Opzeggingen: were a participant to give notice, the next
        // season would have a competition one short and the rounds would no longer be comparable.
        Eis(deelnemers.size() == size_t(o.deelnemers), "a competition lost participants");
        SpeelRonden(club, p.Competitiegegevens.Gegevens[g], g, deelnemers, gespeeld, gen);
    }
    for (int g = 1; g <= o.competities; ++g) {
        p.sel.HuidigeRonde = gespeeld;
        Eis(SorteerCompetitieKern(StandOmgeving{Omgeving::Van(p), p.Jaargegevens, p.Competitiegegevens}, g), "the recalculation failed");
    }
    t.commit();
}

// Counts those who gave notice as well, since they belong to the season until its end. The
// contribution run has to make exactly this many documents.
int AantalLeden(db::Database& db, int jaar)
{
    return Getallen(db, QStringLiteral("SELECT COUNT(*) FROM Leden WHERE Jaar = :j"), {{"j", jaar}}).at(0);
}

// The season's books: the contribution run (not in the first nor the current season, whose runs the jobs
// make), then bank statements of five lines (two members' payments, three costs) and cash documents of two
// lines.
void Boek(Programma& p, const Omvang& o, int jaar, std::mt19937& gen)
{
    if (jaar != LaatsteJaar && jaar != o.eerste()) {
        const std::optional<Prolongatie> run = Prolongeer(FinancieOmgevingVan(p));
        Eis(run && run->boekstukken == AantalLeden(p.db, jaar), "the contribution run failed");
    } else {
        // The members have their debtors (a season made from another gives them), not charged yet.
        db::Transaction t(p.db);
        // The highest number is read again for each member, so every new debtor gets the one after
        // the last added. Members who already have a debtor are passed over.
        for (const int lid : Getallen(p.db, QStringLiteral("SELECT LidNummer FROM Leden WHERE Jaar = :j ORDER BY LidNummer"), {{"j", jaar}}))
            if (!RelatieVanLid(p.db, lid, jaar))
                VoegLidRelatieToe(test::Pen(p.db), HoogsteRelatienummer(p.db) + 1, lid, jaar);
        t.commit();
    }
    const std::vector<int> relaties =
        Getallen(p.db, QStringLiteral("SELECT Relatienummer FROM Relaties WHERE Jaar = :j AND Lidnummer > 0"), {{"j", jaar}});
    // Comes after both branches, as the second may only just have made the debtors. An empty list
    // would also make the draw below a division by zero.
    Eis(!relaties.empty(), "the members have no debtors");
    db::Transaction t(p.db);
    // Carried from statement to statement: each one's closing balance is the opening balance of
    // the next.
    db::Currency stand;
    for (int i = 1; i <= o.bankstukken; ++i) {
        Boekstuk b;
        b.Soort = SoortDagboek::BankGiro;
        b.Dagboeknummer = 4;
        b.Boekstuknummer = i;
        b.Tegenrekening = TienjarigBank;
        // The dates run from 1 September to late June and then start over: statement 1 is on 2
        // September, statement 300 on 1 September again. Document numbers therefore do not follow
        // the dates.
        b.Invoerdatum = QDate(jaar, 9, 1).addDays(i % 300);
        b.Omschrijving = QStringLiteral("Afschrift %1").arg(i);
        b.Afschriftnummer = i;
        b.BeginBedrag = stand;
        for (int l = 0; l < 5; ++l) {
            Boekingsregel r;
            // Between 10000 and 6000000 units in steps of 10000. Plain remainders of the generator
            // are used, as the standard library's distributions may draw differently per
            // implementation.
            const db::Currency bedrag = db::Currency::fromUnits(10000 * (1 + qint64(gen() % 600)));
            if (l < 2) {
                r.Rekeningnummer = TienjarigDebiteuren;
                r.Relatienummer = relaties[gen() % relaties.size()];
                r.SoortBoeking = int(SoortBoeking::BetalingVanDebiteur);
                r.Credit = bedrag;
            } else {
                r.Rekeningnummer = Kosten[gen() % std::size(Kosten)];
                r.Debet = bedrag;
            }
            r.Omschrijving = QStringLiteral("Regel %1").arg(l + 1);
            b.Regels.push_back(r);
        }
        stand += Saldo(b.Regels);
        b.EindBedrag = stand;
        SchrijfBoekstuk(test::Pen(p.db), jaar, b);
    }
    // The documents above carry numbers of their own choosing, so the day book's counters are set
    // to the last one used.
    ZetTellers(test::Pen(p.db), jaar, 4, o.bankstukken, o.bankstukken);
    for (int i = 1; i <= o.kasstukken; ++i) {
        Boekstuk b;
        b.Soort = SoortDagboek::Kas;
        b.Dagboeknummer = 3;
        b.Boekstuknummer = i;
        b.Tegenrekening = TienjarigKas;
        b.Invoerdatum = QDate(jaar, 9, 1).addDays(i % 300);
        b.Omschrijving = QStringLiteral("Kas %1").arg(i);
        for (int l = 0; l < 2; ++l) {
            Boekingsregel r;
            r.Rekeningnummer = l == 0 ? 9000 : Kosten[gen() % std::size(Kosten)];
            (l == 0 ? r.Credit : r.Debet) = db::Currency::fromUnits(10000 * (1 + qint64(gen() % 100)));
            b.Regels.push_back(r);
        }
        SchrijfBoekstuk(test::Pen(p.db), jaar, b);
    }
    ZetTellers(test::Pen(p.db), jaar, 3, o.kasstukken);
    // Once for the whole season, after its last document, rather than with each one; in the same
    // transaction, so that books and totals are stored together.
    HerbouwRelatieTotalen(test::Pen(p.db, TienjarigVandaag(jaar)), jaar);
    t.commit();
}

} // namespace

// One fixed day per season, 15 October, in place of the real date, so that a run does not depend
// on when it is made.
QDate TienjarigVandaag(int jaar) { return QDate(jaar, 10, 15); }

// Throws instead of asserting, so the check also holds in a release build. The exception keeps its
// own copy of `wat`.
void Eis(bool gelukt, const char* wat)
{
    if (!gelukt)
        throw std::runtime_error(wat);
}

// The values come in the order the query gives them, and no rows give an empty list. A COUNT or
// MAX without grouping gives one row even on an empty table, which is why callers may take at(0).
std::vector<int> Getallen(db::Database& db, const QString& sql, const db::Values& waarden)
{
    db::Query q = db.query(sql);
    for (const auto& [naam, waarde] : waarden)
        q.bind(naam, waarde);
    std::vector<int> uit;
    for (const db::Row& r : q.all())
        uit.push_back(r.getInt(0));
    return uit;
}

TienjarigeClub::TienjarigeClub(const Omvang& o) : omvang(o)
{
    const int eerste = o.eerste();
    bron = NieuweInstallatie(dir.path() + QStringLiteral("/db"), TienjarigVandaag(eerste));
    Werkkopie::StilleUi ui;
    test::StilleDiensten diensten;
    Programma p(TProgramma::Schaken, ui);
    p.Vandaag = TienjarigVandaag(eerste);
    p.sel.HuidigeTaal = 1;
    p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    p.db.open(bron, false);
    // Set in the file before the Read below, which brings it into the general data the program
    // works with.
    p.db.exec(QStringLiteral("UPDATE Algemeen SET Ledenregistratie = 1"));
    p.AlgemeneGegevens.Read(p.db);
    Personen(p.db, o.personen);
    EersteSeizoen(p, o);
    // A fixed seed: the same Omvang draws the same results and books each time, and clubs of
    // another number of seasons draw others.
    std::mt19937 gen(20250101u + unsigned(o.seizoenen));
    for (int jaar = eerste; jaar <= LaatsteJaar; ++jaar) {
        p.Vandaag = TienjarigVandaag(jaar);
        p.sel.HuidigJaar = jaar;
        Eis(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, diensten), "the season did not load");
        if (jaar > eerste)
            NieuweLeden(p, o, jaar);
        Speel(p, o, jaar, gen);
        Boek(p, o, jaar, gen);
        // Notice is given last, after the members have played and been charged, and just before
        // the next season leaves them out. The current season skips both steps, so that making its
        // successor remains a job to measure.
        if (jaar < LaatsteJaar) {
            Opzeggingen(p, o, jaar);
            MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, diensten, jaar + 1);
        }
    }
    // Werkkopie copies `bron` as a plain file, so the database is closed before the first copy can
    // be taken.
    p.db.close();
}

Werkkopie::Werkkopie(TienjarigeClub& c, const QString& naam) : club(c)
{
    pad = c.dir.filePath(naam);
    // QFile::copy does not overwrite, so a file left under this name has to go first. Two copies
    // of one club alive together need different names.
    QFile::remove(pad);
    QFile::copy(c.bron, pad);
    // Set before the start-up, which runs as on that day and must then arrive at LaatsteJaar; the
    // check below holds it to that.
    p.Vandaag = TienjarigVandaag(LaatsteJaar);
    p.mappen.ProgrammaMap = QStringLiteral(TM_DATA_DIR "/");
    p.mappen.DBPath = c.dir.path() + QLatin1Char('/');
    p.db.open(pad, false);
    Eis(OpenDataBase(p, diensten), "the start-up failed");
    Eis(p.sel.HuidigJaar == LaatsteJaar, "the start-up chose another season");
    p.sel.HuidigeGroep = 1;
    // Read only after the start-up has loaded the competitions. With 30 rounds this is 29, so the
    // range of rounds set below is 1 to 29.
    p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[1].LaatstIngevoerdeRonde;
    p.sel.StartRonde = 1;
    p.sel.EindRonde = p.sel.HuidigeRonde;
}

Werkkopie::~Werkkopie()
{
    // Closed before it is removed, because some platforms refuse to delete an open file.
    p.db.close();
    QFile::remove(pad);
}

void Werkkopie::Seizoen(int jaar)
{
    // The year goes first: InitJaarGegevens is given the selection, not a year.
    p.sel.HuidigJaar = jaar;
    Eis(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, diensten), "the season did not load");
}

std::vector<int> Betalers(Werkkopie& w, int jaar)
{
    const std::vector<int> relaties = Getallen(
        w.p.db, QStringLiteral("SELECT Relatienummer FROM Relaties WHERE Jaar = :j AND Lidnummer > 0 ORDER BY Relatienummer LIMIT 2"), {{"j", jaar}});
    // Bankstuk takes entries 0 and 1 without looking, so exactly two are required. The query's
    // order makes them the same two on every copy.
    Eis(relaties.size() == 2, "no debtors");
    return relaties;
}

void Bankstuk(Werkkopie& w, int jaar, const std::vector<int>& relaties)
{
    FinancieOmgeving om = FinancieOmgevingVan(w.p);
    om.kern.sel.HuidigJaar = jaar;
    std::unique_ptr<BoekstukSessie> s = BoekstukSessie::Nieuw(om, 4);
    Eis(s != nullptr, "no bank day book");
    s->kop.datum = FormatDate(QDate(jaar, 11, 1), w.p.Formaatinstellingen);
    s->kop.omschrijving = QStringLiteral("Afschrift");
    s->kop.afschrift = QString::number(s->Boekstuknummer());
    // Whatever lines a new session starts with are dropped, so that the document has exactly the
    // five below.
    s->regels.clear();
    db::Currency saldo;
    for (int l = 0; l < 5; ++l) {
        RegelInvoer r;
        // Amounts of 10 to 14: the members pay 10 and 11, the costs are 12, 13 and 14, so `saldo`
        // ends at 21 - 39 = -18.
        r.bedrag = QStringLiteral("%1").arg(10 + l);
        r.omschrijving = QStringLiteral("Regel %1").arg(l + 1);
        if (l < 2) {
            r.soort = SoortBoeking::BetalingVanDebiteur;
            r.relatie = relaties[size_t(l)];
            r.rekening = TienjarigDebiteuren;
            r.credit = true;
            saldo += db::Currency::fromWhole(10 + l);
        } else {
            r.rekening = Kosten[l];
            r.credit = false;
            saldo -= db::Currency::fromWhole(10 + l);
        }
        s->regels.push_back(r);
    }
    // The closing balance must fit the lines: the opening balance the session filled in, read back
    // from its text, less 18.
    s->kop.eind = om.Bedrag(*om.LeesBedrag(s->kop.begin) + saldo);
    Eis(s->Opslaan(), "the document was refused");
}

void Kontributierun(Werkkopie& w, int jaar)
{
    // The run takes its season from the copy, not from `jaar`; for another season than the current
    // one call Seizoen first.
    Eis(w.p.sel.HuidigJaar == jaar, "the copy is on another season");
    const std::optional<Prolongatie> run = Prolongeer(FinancieOmgevingVan(w.p));
    Eis(run && run->boekstukken == AantalLeden(w.p.db, jaar), "not every member was charged");
}

void NieuwSeizoen(Werkkopie& w)
{
    MaakNieuwSeizoen(SeizoenOmgevingVan(w.p), w.p.sel, w.diensten, LaatsteJaar + 1);
}

QByteArray FinancieelBestand(Werkkopie& w)
{
    FinancieleUitwisselingOmgeving o{Omgeving::Van(w.p), w.p.AlgemeneGegevens, w.p.Jaargegevens};
    const std::optional<QByteArray> b = MaakFinancieelBestand(o);
    Eis(b.has_value(), "the financial document could not be made");
    return *b;
}

void LeesFinancieelBestandIn(Werkkopie& w, const QByteArray& bestand)
{
    FinancieleUitwisselingOmgeving o{Omgeving::Van(w.p), w.p.AlgemeneGegevens, w.p.Jaargegevens};
    const std::optional<GelezenFinancieelBestand> gelezen = LeesFinancieelBestand(o.kern, bestand);
    // Fails both when the bytes cannot be read and when their contents cannot be applied; the
    // second is tried only if the first succeeded.
    Eis(gelezen && PasFinancieelToe(o, *gelezen), "the financial document was refused");
}

QByteArray LedenBestand(Werkkopie& w)
{
    // The season is LaatsteJaar whatever Seizoen chose, and the same holds for reading the
    // document back in.
    return uitwisseling::ExporteerLeden(uitwisseling::LedenOmgeving{w.p.db}, LaatsteJaar, false);
}

void LeesLedenBestandIn(Werkkopie& w, const QByteArray& bestand)
{
    Eis(uitwisseling::ImporteerLeden(uitwisseling::LedenOmgeving{w.p.db}, bestand, LaatsteJaar).Geslaagd(), "the member document was refused");
}

void LidnummerUitgegeven(Werkkopie& w)
{
    Eis(club::NieuwLidnummer(w.p.db, true).has_value(), "no member number");
}

QString Seizoensdeel(const char* tabel, const char* verder, int jaar)
{
    // `verder` brings its own leading space: "Leden", " AND Groep = 1" and 2024 give "Leden WHERE
    // Jaar = 2024 AND Groep = 1".
    return QStringLiteral("%1 WHERE Jaar = %2%3").arg(QLatin1String(tabel)).arg(jaar).arg(QLatin1String(verder));
}

Vloermeting MeetVloer(TienjarigeClub& c, const QStringList& delen, const std::function<void(Werkkopie&)>& voor,
                      const std::function<void(Werkkopie&)>& job, int runs)
{
    Vloermeting m;
    // Fixed names in the club's folder: a second measurement on the same club replaces the files
    // of the first, so use those before measuring again.
    m.voor = c.dir.filePath(QStringLiteral("vloer_voor.sqlite"));
    m.vloer = c.dir.filePath(QStringLiteral("vloer_geschreven.sqlite"));
    QFile::remove(m.voor);
    QFile::remove(m.vloer);
    {
        Werkkopie w(c, QStringLiteral("vloer_job.sqlite"));
        voor(w);
        // Taken between `voor` and the job, so that the comparison finds the job's changes alone.
        KopieerDatabase(w.pad, m.voor);
        job(w);
        m.wijzigingen = VergelijkDatabases(m.voor, w.pad);
    }
    // The floor starts from the file before the job, where the changed rows are still to be
    // written. The job's own copy is closed and gone by now.
    KopieerDatabase(m.voor, m.vloer);
    m.run = RijenVloerRun(m.vloer, delen, m.wijzigingen);
    m.ms = Mediaan(m.run, runs);
    return m;
}

} // namespace club::bench
