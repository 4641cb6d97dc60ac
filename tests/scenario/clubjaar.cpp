// The club's year, step by step.
#include "clubjaar.h"

#include <QStandardPaths>

#include "federation/players/bordinvoer.h"
#include "federation/players/externeteams.h"
#include "federation/players/herberekenen.h"
#include "federation/players/kopieernaarronde.h"
#include "federation/playerlists/bondslijsten.h"
#include "federation/tabellen/bondsspelerlijsten.h"
#include "federation/teamresults/teamlijsten.h"
#include "federation/teamresults/teamsorteren.h"
#include "federation/teamresults/teamuitslagensessie.h"
#include "federation/teams/bondsteams.h"
#include "federation/teams/clubteams.h"
#include "federation/teams/teamindeling.h"
#include "database/paradox/conversie.h"
#include "database/upgrade/upgrade.h"
#include "exchange/bond/bondsomgeving.h"
#include "exchange/bond/keizerexport.h"
#include "exchange/bond/toernooirapportexport.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/engine/conventies.h"
#include "exchange/members/ledenuitwisseling.h"
#include "finance/boekstuksessie.h"
#include "finance/debiteuren/relatiebeheer.h"
#include "finance/financieomgeving.h"
#include "finance/rapporten/overzichten.h"
#include "finance/rekeningen.h"
#include "finance/tabellen/agenda.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "members/lidmaatschap.h"
#include "members/lidtoevoegen.h"
#include "app/lists/lijstindeling.h"
#include "competition/pairing/sessie.h"
#include "competition/results/uitslagensessie.h"
#include "finance/agenda/transactie.h"
#include "finance/kontributie/kontributie.h"
#include "program/shell/clubgegevens.h"
#include "program/shell/opdrachtregel.h"
#include "program/shell/seizoenstart.h"
#include "seasons/jaargegsessie.h"
#include "tournaments/spelersessie.h"
#include "testservers.h"
#include "tournaments/teams/toernooiteams.h"
#include "tournaments/toernooispelers.h"
#include "website/website.h"

namespace club::test {

namespace {

// A file that cannot be opened gives an empty array here, so a caller sees the problem as a
// difference in content and not as a failure of its own.
QByteArray Lees(const QString& pad)
{
    QFile f(pad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The ASSERT ends this helper alone, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop
// as well. The file is flushed and closed when `f` goes out of scope, which makes it complete
// before the next step reads it.
void SchrijfBestand(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pad.toStdString();
    f.write(inhoud);
}

// The rows of `tabel` (of season `jaar` when it has that column), each as the text of its values but
// `zonder`, sorted. A value not set (null) counts as 0 or empty, which the program reads it as.
std::vector<QString> Rijen(db::Database& db, const QString& tabel, int jaar, const QStringList& zonder = {})
{
    // The column names come from the database itself, so a column added to a table joins the
    // comparison without a change here. Columns that two installations may rightly differ in have
    // to be named in `zonder`.
    QStringList kolommen;
    for (const db::Row& r : db.query(QStringLiteral("Pragma table_info(%1)").arg(tabel)).all())
        kolommen << r.getString(u"name");
    // Of the persons, those of the season.
    const QString waar = kolommen.contains(QStringLiteral("Jaar")) ? QStringLiteral(" Where Jaar = %1").arg(jaar)
        : tabel == QLatin1String("Spelers") ? QStringLiteral(" Where Spelernummer In (Select Spelernummer From Leden Where Jaar = %1)").arg(jaar)
                                            : QString();
    std::vector<QString> uit;
    for (const db::Row& r : db.query(QStringLiteral("Select * From %1%2").arg(tabel, waar)).all()) {
        QStringList v;
        for (const QString& k : kolommen) {
            if (zonder.contains(k))
                continue;
            // Both null and 0 end up as the bare column name with an equals sign: a `Groep` of 0
            // and a `Groep` not set both read "Groep=". The name stays in the text, so a value
            // that moved to another column still shows as a difference.
            const QString w = r.value(k).toString();
            v << k + QLatin1Char('=') + (w == QLatin1String("0") ? QString() : w);
        }
        uit.push_back(v.join(QLatin1Char('|')));
    }
    // The order matters beyond readability: Uitwisseling passes these lists to
    // std::set_difference, which requires sorted ranges. It also makes the order in which rows
    // were inserted irrelevant.
    std::sort(uit.begin(), uit.end());
    return uit;
}

// The pages of a site read by one tidy run without errors (warnings pass), as TidyZonderFouten reads
// one page; in the charset the pages declare.
void TidySite(const QStringList& paden, bool latin1)
{
    // Without tidy on the search path the check is skipped, not failed. An empty list returns too,
    // as tidy without file arguments would wait for a page on its standard input.
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty() || paden.isEmpty())
        return;
    QProcess proc;
    proc.start(tidy, QStringList{QStringLiteral("-q"), QStringLiteral("-e"), latin1 ? QStringLiteral("-latin1") : QStringLiteral("-utf8")} + paden);
    // One process reads the whole list, so the limit of 60000 ms covers all the pages together and
    // not each page.
    ASSERT_TRUE(proc.waitForFinished(60000));
    // Tidy exits with 0 for clean pages, 1 when there were only warnings and 2 when there were
    // errors, hence the bound below 2.
    EXPECT_LT(proc.exitCode(), 2) << proc.readAllStandardError().toStdString();
}

// A document of one standard line on `rekening` in day book `dagboek`, stored as the entry dialog stores
// it; with a relation (purchase, sales) the document's total is the line's amount.
financien::BoekstukOpslag EenRegel(const financien::FinancieOmgeving& om, int dagboek, QDate datum, const QString& tekst, qint64 rekening,
                                   const QString& bedrag, int relatie = 0)
{
    // A day book that gives no session yields a default-constructed result. The callers look at
    // `opgeslagen` in what they get back, so they need no separate test for this case.
    std::unique_ptr<financien::BoekstukSessie> s = financien::BoekstukSessie::Nieuw(om, dagboek);
    if (!s)
        return {};
    // The header takes the date as typed text, so it is written in the same format settings the
    // session was opened with.
    s->kop.datum = FormatDate(datum, om.kern.formaat);
    s->kop.omschrijving = tekst;
    // Without a relation, as for the cash document of 12,40 in NieuwSeizoen, the header keeps its
    // own amount and relation. With one, as for the hall's invoice of 450,00, header and line
    // carry the same amount, so the single line accounts for the whole total.
    if (relatie) {
        s->kop.bedrag = bedrag;
        s->kop.relatie = relatie;
    }
    financien::RegelInvoer r;
    r.rekening = rekening;
    // The session decides on which side a standard booking on this account goes, so the helper
    // takes a positive amount for any account and day book and the caller need not know the side.
    r.credit = s->CreditKant(rekening, financien::SoortBoeking::Standaard);
    r.bedrag = bedrag;
    r.omschrijving = tekst;
    s->regels = {r};
    // Saving and its outcome are separate: the details of a refusal, such as the field and the
    // line, are read from Afloop() afterwards.
    s->Opslaan();
    return s->Afloop();
}

} // namespace

// Checks the season selected at the moment of the call, so NieuwSeizoen first switches the
// selection to have the new books checked. `stap` goes into each failure text, because many steps
// share these same expectations.
void Clubjaar::Controleer(const char* stap)
{
    db::Database& db = s_.p.db;
    EXPECT_EQ(db.scalar(QStringLiteral("Pragma integrity_check")).toString(), QStringLiteral("ok")) << stap;
    const int jaar = s_.p.sel.HuidigJaar;
    const financien::Totalen t = financien::Proefbalans(db, jaar);
    EXPECT_EQ(t.Debet, t.Credit) << stap;
    // The opening balance balances.
    db::Currency begin;
    for (const financien::Rekening& r : financien::Rekeningen(db, jaar))
        begin = begin + r.Startbedrag;
    EXPECT_EQ(begin, db::Currency()) << stap;
    // The pages written since the last check, in one tidy run per charset.
    QStringList paden[2];
    // `getoetst_` is a member and moves on with the loop, so each page goes through tidy once
    // however often Controleer runs. The outcome of contains() serves as the index: pages that
    // declare ISO-8859-1 land in paden[1], the others in paden[0].
    for (; getoetst_ < s_.html.size(); ++getoetst_)
        paden[Lees(s_.html[getoetst_]).contains("charset=ISO-8859-1")] << s_.html[getoetst_];
    for (bool latin1 : {false, true})
        if (tidy)
            ASSERT_NO_FATAL_FAILURE(TidySite(paden[latin1], latin1)) << stap;
    // The messages are read but not cleared here. A step that provokes messages on purpose has to
    // clear the list itself, or the next check counts its errors too.
    for (const auto& [soort, tekst] : s_.ui.messages)
        EXPECT_NE(soort, MessageKind::Error) << stap << ": " << tekst.toStdString();
    HoudtElkeRegel(s_.p, stap);
}

// ---- The old installation -------------------------------------------------------------------------

void Clubjaar::OudeClub()
{
    // The database folder of the edition.
    const QString map = s_.Map() + QStringLiteral("/docs/") + EditieNaam(s_.p.SoortApplicatie);
    // The folder has to exist before the old files are written, and its name depends on the
    // edition of the program under test.
    ASSERT_TRUE(QDir().mkpath(map));
    // The old club lives in the season before `Jaar`, so that after conversion and installation
    // both seasons stand side by side, which NaConversie expects as {Jaar, Jaar - 1}.
    ASSERT_TRUE(SchrijfOudeClub(map, Jaar - 1));
}

void Clubjaar::NaConversie()
{
    Programma& p = s_.p;
    db::Database& db = p.db;
    EXPECT_EQ(db.scalar(QStringLiteral("Pragma integrity_check")).toString(), QStringLiteral("ok"));
    // The comparison is with an optional, so a database without a stored version fails here just
    // like one left at an earlier step.
    EXPECT_EQ(upgrade::OpgeslagenVersie(db), std::optional<int>(upgrade::LaatsteStap));
    // The upgrade kept a copy of the converted database first.
    EXPECT_TRUE(QFileInfo::exists(upgrade::KopieNaam(p.DBFile, paradox::LaatsteOudeVersie))) << p.DBFile.toStdString();
    // The old season with its persons, members, competition and round.
    EXPECT_EQ(Seizoenen(db), (std::vector<int>{Jaar, Jaar - 1}));
    // The inner query sorts before group_concat joins the names, which fixes their order in the
    // text. One name has letters outside ASCII, so a wrong character set in the conversion shows
    // up in this comparison.
    EXPECT_EQ(db.scalar(QStringLiteral("Select group_concat(Voornaam || ' ' || Naam, ', ') From (Select * From Spelers Where Spelernummer <= 4 Order by Spelernummer)"))
                  .toString()
                  .toStdString(),
              "Karel Veteraan, Ola \u00c5str\u00f6m, Wim Oudgediende, Greet Stopper");
    EXPECT_EQ(db.count(QStringLiteral("Leden"), {{QStringLiteral("Jaar"), Jaar - 1}}), 4);
    EXPECT_EQ(db.count(QStringLiteral("RndUitsl"), {{QStringLiteral("Jaar"), Jaar - 1}}), 4);
    EXPECT_EQ(db.scalar(QStringLiteral("Select CompetitieNaam From Groepgeg Where Jaar = :J"), {{QStringLiteral("J"), Jaar - 1}}).toString(),
              QStringLiteral("Interne competitie"));
    // Toernooi adds this number to the candidates it expects. The converted persons belong to the
    // old season and are neither member nor tournament player in this one, so the add dialog
    // offers them as well: 4 + 4 = 8 before anyone is chosen.
    oudePersonen_ = 4;
    // The conversion's messages are dropped here, so that later checks judge the steps of the new
    // season alone.
    s_.ui.messages.clear();
}

// ---- The books' year ------------------------------------------------------------------------------

void Clubjaar::Beginbalans()
{
    Programma& p = s_.p;
    const financien::FinancieOmgeving om{Omgeving::Van(p), p.Jaargegevens};
    // The opening balance as the account change dialog stores it: positive is credit.
    for (const auto& [rekening, bedrag] : {std::pair{qint64(700), "1.250,00"}, {qint64(3000), "-1.250,00"}}) {
        const std::optional<financien::Rekening> r = financien::LeesRekening(p.db, Jaar, rekening);
        ASSERT_TRUE(r) << rekening;
        // The input starts from the stored account and changes the opening balance alone. The
        // other fields are thus saved back with the values they had.
        financien::RekeningInvoer in = financien::RekeningInvoerVan(om, *r);
        in.beginsaldo = QLatin1String(bedrag);
        const financien::RekeningOpslag o = financien::WijzigRekening(om, rekening, in);
        ASSERT_TRUE(o.opgeslagen) << rekening;
    }
    // Reads one account back to pin the sign: "-1.250,00" is a debit and has to be stored as
    // -1250. Together with the +1250 of account 700 the opening balance adds up to zero, which
    // Controleer demands.
    EXPECT_EQ(financien::LeesRekening(p.db, Jaar, 3000)->Startbedrag, db::Currency::fromWhole(-1250));
    // A lambda that returns a value cannot use ASSERT, so a refusal is recorded by EXPECT and the
    // number becomes 0. EenRegel treats relation 0 as no relation.
    auto relatie = [&](debiteuren::Smnu soort, const QString& naam, qint64 rekening) {
        VeldInvoer<financien::Relatiegegevens> in;
        // Filling from an empty record first gives each field a starting text in the user's
        // format; the fields set after it replace three of them.
        in.Vul(financien::Relatiegegevens{}, om.kern.formaat);
        in.Tekst<&financien::Relatiegegevens::Naam>().zet(naam);
        in.Tekst<&financien::Relatiegegevens::Plaats>().zet(QStringLiteral("Utrecht"));
        in.Keuze<&financien::Relatiegegevens::StandGrootboekRekening>() = int(rekening);
        const std::optional<int> nr = debiteuren::VoegRelatieToe(om, soort, in);
        EXPECT_TRUE(nr) << naam.toStdString();
        return nr.value_or(0);
    };
    // The number is kept in a member, as the purchase document below needs a relation that already
    // exists.
    crediteur_ = relatie(debiteuren::Smnu::Crediteuren, QStringLiteral("Zaalverhuur De Toren"), 4020);
    // The angle bracket and the ampersand are deliberate: a list that puts this name into HTML has
    // to escape them or the page is malformed. NieuwSeizoen looks the same name up again in the
    // next season.
    debiteur_ = relatie(debiteuren::Smnu::Debiteuren, QStringLiteral("Drukkerij <Letter & Zn>"), 8200);
    // The hall's invoice in the purchase day book, unpaid at the year's end.
    const financien::BoekstukOpslag o = EenRegel(om, 1, QDate(Jaar + 1, 6, 1), QStringLiteral("Zaalhuur voorjaar"), 4020, QStringLiteral("450,00"), crediteur_);
    // The invoice is dated in the calendar year after `Jaar`, yet belongs to season `Jaar`, which
    // runs on into the next year. On a refusal the text names the field and the line that were
    // rejected.
    ASSERT_TRUE(o.opgeslagen) << int(o.veld) << " " << o.regel;
    ASSERT_NO_FATAL_FAILURE(Controleer("opening balance"));
}

// Takes the expected values from the old books first, then makes the season and compares, works in
// the new season for a while and finally returns to the old one. The figures have to be gathered
// before MaakNieuwSeizoen, so that they are independent of what it writes.
void Clubjaar::NieuwSeizoen()
{
    Programma& p = s_.p;
    const int volgend = Jaar + 1;
    using financien::Rekening;
    // The old year's closing balance: each balance account's net, and the year's result.
    const financien::FinancieOmgeving om{Omgeving::Van(p), p.Jaargegevens};
    const financien::rapporten::Boeken boeken = financien::rapporten::LeesBoeken(om);
    const financien::rapporten::Overzicht balans = financien::rapporten::Balans(boeken.rekeningen, boeken.regels);
    // Kept with credit positive, the sign in which Startbedrag is stored, so the two can be
    // compared without conversion.
    std::map<qint64, db::Currency> slot; // credit positive
    for (const financien::rapporten::RekeningRij& r : balans.rijen)
        slot[r.rekening] = r.bedrag.credit - r.bedrag.debet;
    // More debit than credit on the balance sheet is a profit. With 2000 debit and 1700 credit the
    // result is 300, and with the totals exchanged it is -300, a loss.
    const db::Currency winst = balans.totaalDebet - balans.totaalCredit;
    // A result of zero would let the check on the equity account pass even if the result were not
    // carried over, so the year has to end in a profit or a loss.
    EXPECT_NE(winst, db::Currency());
    const auto relatiesVoor = financien::PlanRelaties(p.db, Jaar);
    const size_t dagboeken = financien::Dagboeken(p.db, Jaar).size();
    const size_t gepland = financien::HerhaaldeBetalingen(p.db, Jaar).size();

    // Asks first, as a season that may not be made would give misleading failures further on.
    ASSERT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(p), volgend), NieuwSeizoenKeuze::Goed);
    MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, s_.d, volgend);
    // Making a season leaves the selection alone; the comparison below reads both seasons by their
    // number and does not depend on it.
    ASSERT_EQ(p.sel.HuidigJaar, Jaar);

    // Every account of the old season, a balance account opening at its closing balance (the equity
    // with the year's result besides), an income statement account at nothing.
    const std::vector<Rekening> oud = financien::Rekeningen(p.db, Jaar);
    const std::vector<Rekening> nieuw = financien::Rekeningen(p.db, volgend);
    ASSERT_EQ(nieuw.size(), oud.size());
    for (const Rekening& r : nieuw) {
        // With a closing balance of 1250 on account 700 and a result of 300, that account has to
        // open at 1550. A balance account that had no row on the old balance gets zero from
        // operator[]. Accounts with a `Soort` other than 0 belong to the income statement and
        // start at nothing.
        const db::Currency verwacht = r.Soort != 0 ? db::Currency() : slot[r.Rekeningnummer] + (r.Rekeningnummer == 700 ? winst : db::Currency());
        EXPECT_EQ(r.Startbedrag, verwacht) << r.Rekeningnummer;
    }
    EXPECT_EQ(financien::Dagboeken(p.db, volgend).size(), dagboeken);
    // The creditor and the other debtor come along; so do the debtors of the members who continue.
    std::set<QString> namen;
    // Names are compared and not numbers, so the check makes no assumption about how relations are
    // numbered in the new season.
    for (const auto& r : financien::PlanRelaties(p.db, volgend))
        namen.insert(r.Naam);
    EXPECT_TRUE(namen.count(QStringLiteral("Zaalverhuur De Toren")));
    EXPECT_TRUE(namen.count(QStringLiteral("Drukkerij <Letter & Zn>")));
    // The total has to be equal as well: the two names alone would not show that a member's debtor
    // was dropped or one was added.
    EXPECT_EQ(financien::PlanRelaties(p.db, volgend).size(), relatiesVoor.size());
    EXPECT_EQ(financien::HerhaaldeBetalingen(p.db, volgend).size(), gepland);

    // In the new season: its balance before any booking is its opening balance, in balance; a cash
    // document booked there keeps the books in balance.
    p.sel.HuidigJaar = volgend;
    // Changing the selection is not enough: the season's records in `p` have to be loaded for it
    // before an environment is made from them. The same pair of steps at the end of this method
    // leads back.
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, s_.d));
    ASSERT_NO_FATAL_FAILURE(Controleer("new season"));
    {
        const financien::FinancieOmgeving nom{Omgeving::Van(p), p.Jaargegevens};
        const financien::rapporten::Boeken b = financien::rapporten::LeesBoeken(nom);
        const financien::rapporten::Overzicht opening = financien::rapporten::Balans(b.rekeningen, b.regels);
        // Without bookings there is no result yet, so the two sides have to be equal without a
        // profit or loss to close the gap.
        EXPECT_EQ(opening.uitkomst, financien::rapporten::Uitkomst::Evenwicht);
        EXPECT_EQ(opening.totaalDebet, opening.totaalCredit);
        // With 2000 debit and 1700 credit, the profit of 300 raises the credit side to 2000. With
        // 1700 debit and 2000 credit, the loss of 300 lowers it to 1700. Either way both sides
        // meet at the old debit total.
        EXPECT_EQ(opening.totaalDebet, balans.totaalDebet) << "the old balance's total, the result taken into the equity";
        // No relation is passed, so this is a plain cash line on a cost account. It is the one
        // booking of the new season, which is why the outcome below has to be a loss.
        ASSERT_TRUE(EenRegel(nom, 3, QDate(volgend, 9, 20), QStringLiteral("Koffie"), 4100, QStringLiteral("12,40")).opgeslagen);
        const financien::rapporten::Boeken na = financien::rapporten::LeesBoeken(nom);
        const financien::rapporten::Overzicht balansNa = financien::rapporten::Balans(na.rekeningen, na.regels);
        EXPECT_EQ(balansNa.uitkomst, financien::rapporten::Uitkomst::Verlies);
        financien::rapporten::LijstWoorden w;
        w.titel = QStringLiteral("Openingsbalans");
        w.koppen = {QStringLiteral("Rekening"), QStringLiteral("Omschrijving"), QStringLiteral("Debet"), QStringLiteral("Credit")};
        // The list is made from `opening`, which was read before the coffee was booked, so the
        // files show the opening balance and not the balance after the document.
        const financien::rapporten::Lijst l = financien::rapporten::BalansLijst(nom, opening, w);
        s_.Schrijf(QStringLiteral("%1-balans.txt").arg(volgend), listkit::textList(l.beschrijving));
        s_.Schrijf(QStringLiteral("%1-balans.html").arg(volgend), listkit::htmlList(l.beschrijving, p.AlgemeneGegevens));
        ASSERT_NO_FATAL_FAILURE(Controleer("a document in the new season"));
    }
    // The steps that follow work in season `Jaar`, so both the selection and the loaded records
    // have to go back; restoring one without the other would mix two seasons.
    p.sel.HuidigJaar = Jaar;
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, s_.d));
    s_.ui.messages.clear();
}

// ---- Exchange -------------------------------------------------------------------------------------

void Clubjaar::Uitwisseling()
{
    Programma& p = s_.p;
    const QString map = s_.Map() + QStringLiteral("/lijsten/");
    // Export, import and the final comparison take their file names from this one function, so
    // they meet in the same file for each kind.
    auto pad = [&](uitwisseling::Soort soort) { return map + uitwisseling::BestandsNaam(soort, Jaar); };
    // This installation's documents.
    const uitwisseling::LedenOmgeving lo = uitwisseling::LedenOmgevingUit(p.db, p.AlgemeneGegevens, p.Jaargegevens, p.sel.HuidigeTaal, p.Vandaag);
    // The last argument includes the list layouts in the document. The comparison of the two
    // installations further on exports without them.
    ASSERT_NO_FATAL_FAILURE(SchrijfBestand(pad(uitwisseling::Soort::Leden), uitwisseling::ExporteerLeden(lo, Jaar, true)));
    CompetitieDocumentOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens, p.ClubTeamGegevens};
    ASSERT_TRUE(ExporteerIntern(o, pad(uitwisseling::Soort::Intern)));
    ASSERT_TRUE(ExporteerExtern(o, pad(uitwisseling::Soort::Extern)));

    // A new installation that keeps no member register takes them in: the member document as the file
    // manager hands it over, then the competition documents.
    Seizoen nieuw(s_.Map() + QStringLiteral("/nieuw"), p.SoortApplicatie);
    // The second installation has its own folder below the first, with its own database, user
    // interface and settings, so nothing it does can reach the rows it is compared with.
    ASSERT_NO_FATAL_FAILURE(nieuw.Installeer());
    Programma& n = nieuw.p;
    {
        // ... nor the internal competition: the documents' competitions replace its own. It writes its
        // documents in the form this one does.
        AlgemeenInvoer in = VulAlgemeenInvoer(n);
        in.Vink(fieldOf<&TAlgemeen::Internecompetitie>()) = false;
        // The exported files are compared byte for byte at the end, so the form in which documents
        // are written has to be the same in both installations.
        in.Vink(fieldOf<&TAlgemeen::ExportXML>()) = p.AlgemeneGegevens.ExportXML;
        ASSERT_TRUE(SlaAlgemeenOp(n, nieuw.d, in).Sluiten);
    }
    // The answer waits in a queue for the question of the import. The test on an empty queue
    // afterwards proves that the question was really asked.
    nieuw.ui.answers = {Answer::Yes};
    ASSERT_TRUE(ImporteerVanOpdrachtregel(n, nieuw.d, {pad(uitwisseling::Soort::Leden)}))
        << (nieuw.ui.messages.empty() ? std::string() : nieuw.ui.messages.back().second.toStdString());
    ASSERT_TRUE(nieuw.ui.answers.empty());
    CompetitieDocumentOmgeving no{Omgeving::Van(n), n.AlgemeneGegevens, n.Jaargegevens, n.Competitiegegevens, n.Poulegegevens, n.ClubTeamGegevens};
    nieuw.ui.answers = {Answer::Yes}; // the list layouts come along
    const ImportUitkomst intern = ImporteerIntern(no, pad(uitwisseling::Soort::Intern));
    ASSERT_TRUE(intern.geslaagd) << (nieuw.ui.messages.empty() ? std::string() : nieuw.ui.messages.back().second.toStdString());
    // The set names the competitions that made way for those in the document. A competition
    // missing here would mean that the new installation kept its own.
    EXPECT_EQ(intern.vervangen, (std::set<int>{Keizer, Zwitsers, Teams}));
    // The external document comes after the internal one and asks nothing, so no answer is queued
    // for it.
    ASSERT_TRUE(ImporteerExtern(no, pad(uitwisseling::Soort::Extern)).geslaagd)
        << (nieuw.ui.messages.empty() ? std::string() : nieuw.ui.messages.back().second.toStdString());
    for (const auto& [soort, tekst] : nieuw.ui.messages)
        EXPECT_NE(soort, MessageKind::Error) << tekst.toStdString();
    // The competitions replaced are recalculated, as loading the season does.
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(n), n.sel, nieuw.d));
    // The season is loaded before this loop, because the number of groups has to be that of the
    // imported season, and again after it, so that the records in memory follow what the
    // recalculation stored.
    for (int g = 1; g <= n.Jaargegevens.AantalGroepen; ++g)
        nieuw.Herbereken(g);
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(n), n.sel, nieuw.d));

    // The tables the documents carry hold the same rows, with the standings made from them. The
    // documents carry no cycle names and no forbidden pairings, nor whether this installation is
    // responsible for a competition.
    for (const char* tabel : {"Spelers", "Leden", "LedenGrp", "LedenExt", "Lidmschp", "CompetitieTeams", "Groepgeg", "AfwReden", "AfwRonden",
                              "Indeling", "RndUitsl", "Rondedat", "Afgelint", "ClubTeam", "Poulegeg", "TeamGeg", "TeamIndg", "TmUitsl",
                              "BrdUitsl"}) {
        // Whether an installation is responsible for a competition is its own affair and is not in
        // the documents, so this column may differ without an error.
        const QStringList zonder{QStringLiteral("VerantwoordelijkVoorGroep")};
        const std::vector<QString> hier = Rijen(p.db, QLatin1String(tabel), Jaar, zonder), daar = Rijen(n.db, QLatin1String(tabel), Jaar, zonder);
        EXPECT_EQ(hier.size(), daar.size()) << tabel;
        std::vector<QString> alleenHier, alleenDaar;
        // std::set_difference counts duplicates: a row that occurs twice here and once there is
        // reported once. Equal sizes alone would miss one row lost and another one added, so the
        // difference is taken in both directions.
        std::set_difference(hier.begin(), hier.end(), daar.begin(), daar.end(), std::back_inserter(alleenHier));
        std::set_difference(daar.begin(), daar.end(), hier.begin(), hier.end(), std::back_inserter(alleenDaar));
        // At most two rows per table and direction are printed. One systematic difference would
        // otherwise flood the output with every row of the table, while the sizes compared above
        // still show how large it is.
        for (size_t i = 0; i < std::min<size_t>(2, alleenHier.size()); ++i)
            ADD_FAILURE() << tabel << " here only: " << alleenHier[i].toStdString();
        for (size_t i = 0; i < std::min<size_t>(2, alleenDaar.size()); ++i)
            ADD_FAILURE() << tabel << " there only: " << alleenDaar[i].toStdString();
    }
    EXPECT_EQ(n.db.scalar(QStringLiteral("Pragma integrity_check")).toString(), QStringLiteral("ok"));
    HoudtElkeRegel(n, "the new installation's imports");
    // ... and give the same documents again.
    const uitwisseling::LedenOmgeving nlo = uitwisseling::LedenOmgevingUit(n.db, n.AlgemeneGegevens, n.Jaargegevens, n.sel.HuidigeTaal, n.Vandaag);
    // The member document without its list layouts, which the command line's import leaves as they are.
    EXPECT_EQ(uitwisseling::ExporteerLeden(nlo, Jaar, false).toStdString(), uitwisseling::ExporteerLeden(lo, Jaar, false).toStdString());
    // Each pair holds a kind of document and the function that makes it in memory, so both kinds
    // go through the same comparison.
    for (const auto& [soort, maak] : {std::pair{uitwisseling::Soort::Intern, &MaakInternBestand}, {uitwisseling::Soort::Extern, &MaakExternBestand}}) {
        const std::optional<QByteArray> opnieuw = maak(no, {});
        ASSERT_TRUE(opnieuw);
        // The file on disk was written by the first installation and these bytes come from the
        // second. Equality means that export, import and export again loses nothing the document
        // can hold.
        EXPECT_EQ(opnieuw->toStdString(), Lees(pad(soort)).toStdString()) << int(soort);
    }

    // The federation files: the Keizer competition for the pairing program and the open tournament's
    // report for the rating office, which then remembers the rounds reported. The office knows a
    // player by his federation number, entered for each in the person dialog.
    {
        // Inside this block `lo` and `nieuw` hide the outer variables of the same names: here they
        // are the members' environment of the first installation and the changed input of one
        // person.
        LedenOmgeving lo{club::Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens};
        for (const db::Row& r : p.db.query(QStringLiteral("Select l.Spelernummer From LedenGrp g Join Leden l On l.LidNummer = g.LidNummer "
                                                          "and l.Jaar = g.Jaar Where g.Jaar = :J and g.Groep = :G Order by l.Spelernummer"))
                                    .bind(QStringLiteral("J"), Jaar)
                                    .bind(QStringLiteral("G"), Zwitsers)
                                    .all()) {
            const int persoon = r.getInt(u"Spelernummer");
            const std::optional<Speler> sp = LeesSpeler(p.db, persoon);
            ASSERT_TRUE(sp) << persoon;
            // Saving takes both the input as shown and the input as changed, so the untouched
            // version is kept next to the copy that gets the number.
            const SpelerInvoer getoond = SpelerInvoerVan(*sp, p.Formaatinstellingen);
            SpelerInvoer nieuw = getoond;
            // The person's number is added to a fixed base, which keeps the numbers distinct:
            // person 12 gets 8100012.
            nieuw.Tekst<&Speler::Bondsnummer>().zet(QString::number(8100000 + persoon));
            ASSERT_TRUE(SlaGegevensOp(lo, persoon, getoond, nieuw).gelukt) << persoon;
        }
    }
    bondsbestand::BondsOmgeving bo{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Clubgegevens};
    const std::optional<bondsbestand::KeizerDocument> keizer = bondsbestand::LeesKeizerDocument(bo, Keizer);
    ASSERT_TRUE(keizer);
    s_.Schrijf(bondsbestand::KeizerBestandsnaam(p.Competitiegegevens.Gegevens[Keizer].CompetitieNaam, Keizer), bondsbestand::KeizerBestand(*keizer));
    const bondsbestand::RondeBereik bereik = bondsbestand::VoorgesteldeRonden(p.Competitiegegevens.Gegevens[Zwitsers]);
    // Nothing has been reported yet, so the proposal starts at round 1 and runs to the last round
    // entered.
    EXPECT_EQ(bereik.van, 1);
    EXPECT_EQ(bereik.tm, p.Competitiegegevens.Gegevens[Zwitsers].LaatstIngevoerdeRonde);
    bondsbestand::RapportInvoer ri;
    ri.groep = Zwitsers;
    ri.van = bereik.van;
    ri.tm = bereik.tm;
    ri.toernooi = QStringLiteral("Zwitsers open");
    ri.vereniging = QStringLiteral("Schaakclub");
    ri.plaats = QStringLiteral("Utrecht");
    ri.tempo = QStringLiteral("90 min + 30 s");
    ri.inzender = QStringLiteral("A. Aalders");
    ri.email = QStringLiteral("wedstrijdleider@example.org");
    const std::optional<bondsbestand::Rapport> rapport = bondsbestand::MaakRapport(bo, ri);
    ASSERT_TRUE(rapport) << (s_.ui.messages.empty() ? std::string() : s_.ui.messages.back().second.toStdString());
    EXPECT_GT(rapport->regels.size(), 20);
    s_.Schrijf(bondsbestand::RapportBestandsnaam(ri.toernooi, Zwitsers), bondsbestand::RapportBestand(*rapport));
    // Recording the report is a separate step from making and writing it. Until this call the
    // rounds count as not reported; the proposal asked for again below has to say that they are.
    ASSERT_TRUE(bondsbestand::LegRapportVast(bo, *rapport));
    EXPECT_TRUE(bondsbestand::VoorgesteldeRonden(p.Competitiegegevens.Gegevens[Zwitsers]).alGemeld);
    s_.ui.messages.clear();
}

// ---- The website ----------------------------------------------------------------------------------

void Clubjaar::Website(int r)
{
    Programma& p = s_.p;
    // The moment follows from the round and not from the clock: round 1 gives 9 September and
    // round 2 gives 16 September, at 23:00. A repeated run thus hands the same moment to the site.
    const QDateTime moment(QDate(Jaar, 9, 2).addDays(7 * r), QTime(23, 0));
    for (int g = 1; g <= p.Jaargegevens.AantalGroepen; ++g) {
        // The site is made for the selected group, so the group and its first and last round have
        // to be set before LijstOmgeving::Van(p) is called. The selection is left on the last
        // group when the method ends.
        p.sel.HuidigeGroep = g;
        BepaalStartenEindronde(p.Competitiegegevens.Gegevens[g], p.sel);
        const website::Site site = website::MaakSite(LijstOmgeving::Van(p), moment);
        ASSERT_GT(site.paginas.size(), 5u) << g;
        // Round and group are both in the folder's name, as in web3-2 for round 3 and group 2, so
        // no site overwrites that of another round or group.
        const QString map = s_.Map() + QStringLiteral("/lijsten/web%1-%2").arg(r).arg(g);
        ASSERT_TRUE(website::SchrijfSite(site, map));
        // Emptied for each group, so that after the loop `site_` holds the pages of the last
        // group. Those are the ones Upload sends.
        site_.clear();
        QStringList paden;
        for (const website::Pagina& pagina : site.paginas) {
            site_.emplace_back(pagina.naam, pagina.inhoud);
            paden << map + QLatin1Char('/') + pagina.naam;
        }
        // The charset is taken from the first page and applied to the whole site, as the pages go
        // to tidy in a single run.
        if (tidy)
            ASSERT_NO_FATAL_FAILURE(TidySite(paden, site.paginas.front().inhoud.contains("charset=ISO-8859-1"))) << g;
    }
}

// Sends the pages that the last call of Website left in `site_`, so that method has to come first.
// If no server can run on this machine the step says why and passes without testing anything.
void Clubjaar::Upload()
{
    if (const QString waarom = FtpTestServer::unavailable(); !waarom.isEmpty()) {
        std::cerr << "no FTP server: " << waarom.toStdString() << "\n";
        return;
    }
    Programma& p = s_.p;
    // The test's server offers no TLS: the general settings let the upload go without it.
    AlgemeenInvoer in = VulAlgemeenInvoer(p);
    // This is stored as a general setting and is not put back, so it also holds for the steps
    // after the upload.
    in.Vink(fieldOf<&TAlgemeen::FTPTLSVerplicht>()) = false;
    ASSERT_TRUE(SlaAlgemeenOp(p, s_.d, in).Sluiten);
    FtpTestServer ftp(QStringLiteral("club"), QStringLiteral("geheim"));
    ASSERT_TRUE(ftp.start()) << ftp.error().toStdString();
    // The folder is made on the server beforehand, since `web` is the target that the upload
    // fields name.
    ASSERT_TRUE(ftp.makeFolder(QStringLiteral("web")));
    // Website keeps the name and content of each page but not its kind, so the pages are all
    // entered as index pages of number 0. The comparison below uses names and contents alone.
    website::Site site;
    for (const auto& [naam, inhoud] : site_)
        site.paginas.push_back({website::PaginaSoort::Index, 0, naam, inhoud});
    website::FtpVelden velden{QStringLiteral("club"), QStringLiteral("geheim"), ftp.host(), QStringLiteral("web")};
    s_.ui.messages.clear();
    ASSERT_TRUE(website::WebsiteVersturen(LijstOmgeving::Van(p)).Upload(site, velden))
        << (s_.ui.messages.empty() ? std::string() : s_.ui.messages.back().second.toStdString());
    // Reads each page back from the server and compares every byte, which would show a transfer
    // that altered line ends or stopped halfway.
    for (const auto& [naam, inhoud] : site_)
        EXPECT_EQ(ftp.read(QStringLiteral("web/") + naam), inhoud) << naam.toStdString();
    s_.ui.messages.clear();
}

// ---- The open tournament ------------------------------------------------------------------------

void Clubjaar::Toernooi()
{
    Programma& p = s_.p;
    LedenOmgeving o{club::Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens};
    // Built from the parts of the members' environment, so both dialogs played here work on the
    // same settings and competitions.
    toernooien::ToernooiOmgeving to{o.kern, o.algemeen, o.jaar, o.competities};
    // Two more players enter the open tournament, chosen from the persons the add dialog offers.
    EXPECT_EQ(toernooien::OpenToernooien(to), (std::vector<int>{Zwitsers, Teams})) << "a team competition is open to teams";
    const std::vector<Kandidaat> kandidaten = toernooien::KandidaatToernooiSpelers(to, Leeftijdsfilter::Alle);
    // Four persons of this season's installation are still free, and the converted ones come on
    // top: 4 without an old club, 8 when NaConversie has set `oudePersonen_` to 4.
    ASSERT_EQ(kandidaten.size(), size_t(4 + oudePersonen_)) << "the persons who are neither member nor tournament player";
    const toernooien::ToernooiSpelersUitkomst nieuw =
        toernooien::VoegToernooiSpelersToe(to, {{kandidaten[0].nummer, kandidaten[1].nummer}, true, {Zwitsers}});
    ASSERT_TRUE(nieuw.gelukt);
    ASSERT_EQ(nieuw.nummers.size(), 2u);
    for (int lid : nieuw.nummers) {
        // Tournament players are numbered from EersteToernooiNummer upwards and members below it.
        // The same boundary is tested from the other side when the first player becomes a member.
        EXPECT_GE(lid, EersteToernooiNummer);
        EXPECT_TRUE(IsDeelnemer(p.db, lid, Zwitsers, true)) << lid;
        s_.toernooi.push_back(lid);
    }
    EXPECT_EQ(toernooien::KandidaatToernooiSpelers(to, Leeftijdsfilter::Alle).size(), size_t(2 + oudePersonen_));

    // The first tournament player joins the club: the member add dialog offers him, and his results
    // and standing go with him to his member number.
    const int oud = s_.toernooi[0];
    // The person has to be looked up while the old number still exists: the row of `Leden` carries
    // another number once he has become a member.
    const int persoon = p.db.scalar(QStringLiteral("Select Spelernummer From Leden Where LidNummer = :L"), {{QStringLiteral("L"), oud}}).toInt();
    const std::vector<Kandidaat> leden = KandidaatLeden(o, Leeftijdsfilter::Alle);
    ASSERT_TRUE(std::any_of(leden.begin(), leden.end(), [&](const Kandidaat& k) { return k.nummer == persoon; }));
    // Joins the number of result rows and the sum of their points in one text, for example
    // "5:3.5". Coalesce turns the sum over no rows into 0, so a number without results gives "0:0"
    // and not null.
    auto uitslagen = [&](int lid) {
        return p.db.scalar(QStringLiteral("Select count(*) || ':' || coalesce(sum(Punten), 0) From RndUitsl Where Jaar = :J and Lidnummer = :L"),
                           {{QStringLiteral("J"), Jaar}, {QStringLiteral("L"), lid}})
            .toString();
    };
    const QString voor = uitslagen(oud);
    const QString stand = p.db.scalar(QStringLiteral("Select TotaalPunten From Afgelint Where Jaar = :J and Groep = :G and Lidnummer = :L"),
                                      {{QStringLiteral("J"), Jaar}, {QStringLiteral("G"), Zwitsers}, {QStringLiteral("L"), oud}})
                              .toString();
    // A player without games would make the comparison below hold trivially. A count of 10 gives
    // "10" for the first two characters, so it is not mistaken for zero.
    ASSERT_NE(voor.left(2), QStringLiteral("0:")) << "he played";
    LedenToevoegenInvoer in;
    in.personen = {persoon};
    in.Begindatum = FormatDate(p.Vandaag.addMonths(2), p.Formaatinstellingen);
    in.SpeeltIntern = true;
    const LedenToevoegenUitkomst u = MaakLeden(o, in);
    ASSERT_TRUE(u.gelukt);
    ASSERT_EQ(u.nummers.size(), 1u);
    const int lid = u.nummers[0];
    EXPECT_GT(lid, 0);
    EXPECT_LT(lid, EersteToernooiNummer);
    // The new number has to show the same count and points, and the old number none. Together
    // these say that the rows were moved and neither copied nor lost.
    EXPECT_EQ(uitslagen(lid), voor);
    EXPECT_EQ(uitslagen(oud), QStringLiteral("0:0"));
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select TotaalPunten From Afgelint Where Jaar = :J and Groep = :G and Lidnummer = :L"),
                          {{QStringLiteral("J"), Jaar}, {QStringLiteral("G"), Zwitsers}, {QStringLiteral("L"), lid}})
                  .toString(),
              stand);
    // He had a type of his own as a tournament player; as an ordinary member the season's row has
    // to hold type 0.
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select TypeLid From Leden Where LidNummer = :L and Jaar = :J"), {{QStringLiteral("L"), lid}, {QStringLiteral("J"), Jaar}}).toInt(), 0);
    // No row of the season refers to the old number.
    for (const auto& [tabel, kolom] : {std::pair{"Leden", "LidNummer"}, {"LedenGrp", "LidNummer"}, {"RndUitsl", "Lidnummer"},
                                       {"RndUitsl", "LidnummerTegenstander"}, {"Indeling", "LidNummerWitSpeler"},
                                       {"Indeling", "LidNummerZwartSpeler"}, {"Afgelint", "Lidnummer"}})
        EXPECT_EQ(p.db.scalar(QStringLiteral("Select count(*) From %1 Where %2 = :L").arg(QLatin1String(tabel), QLatin1String(kolom)),
                              {{QStringLiteral("L"), oud}})
                      .toInt(),
                  0)
            << tabel << "." << kolom;
    // The lists the scenario draws from have to follow the database. He is added at the end of
    // `s_.leden`, so the first twelve members, whom Bondsspelers takes, stay the same.
    s_.toernooi.erase(s_.toernooi.begin());
    s_.leden.push_back(lid);
    // Recalculated because a player of this competition changed number, so the stored standing is
    // made anew from the moved results.
    s_.Herbereken(Zwitsers);

    // The tournament teams of the season, as their list writes them.
    const DeelnemersOmgeving om{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens};
    const std::vector<toernooiteams::LijstRij> teams = toernooiteams::LeesLijst(om);
    ASSERT_EQ(teams.size(), 8u);
    const listkit::ListDescription l = toernooiteams::ToernooiTeamLijst(om, teams, QStringLiteral("Toernooiteams"));
    s_.Schrijf(QStringLiteral("toernooiteams.txt"), listkit::textList(l));
    s_.Schrijf(QStringLiteral("toernooiteams.html"), listkit::htmlList(l, p.AlgemeneGegevens));
}

// ---- The federation competition ------------------------------------------------------------------

// Two club teams, each in a poule of ten teams of four boards, as the season settings' federation page
// stores them.
void Clubjaar::BondsInstellingen()
{
    Programma& p = s_.p;
    ASSERT_TRUE(ZetBondscompetitie(p, TeamsPerPoule, Borden));
    // The records are indexed from 1, so Gegevens[2] below is the second poule or team. Team 2
    // plays in poule 2 and team 1 in poule 1, and BondsRonde relies on that when it uses the
    // poule's number as the team's.
    ASSERT_EQ(p.Jaargegevens.AantalTeams, 2);
    ASSERT_EQ(p.Jaargegevens.AantalPoules, 2);
    ASSERT_EQ(p.Poulegegevens.Gegevens[2].AantalTeamsInPoule, TeamsPerPoule);
    ASSERT_EQ(p.ClubTeamGegevens.Gegevens[2].Poule, 2);
}

// The teams of both poules (the club's own first), each club team's federation team and captain, and
// each poule's schedule.
void Clubjaar::Bondsteams()
{
    Programma& p = s_.p;
    // Nine places for the opponents: with the club's own team at index 0 they fill a poule of ten.
    // A larger poule needs more names here, as they are taken at index t - 1.
    static const char* plaatsen[] = {"Delft", "Assen", "Zwolle", "Breda", "Tiel", "Ede", "Hoorn", "Venlo", "Epe"};
    for (int poule : {1, 2}) {
        for (int t = 0; t < TeamsPerPoule; ++t) {
            const BondsteamsOmgeving om{Omgeving::Van(p), p.Jaargegevens, p.Poulegegevens, p.ClubTeamGegevens};
            bondsteams::BondsteamRij rij;
            // The poule's number is part of the name, which keeps the two poules apart: "Eigen
            // club 2" for its first team and "Delft 2" for the next.
            rij.Teamnaam = t == 0 ? QStringLiteral("Eigen club %1").arg(poule) : QStringLiteral("%1 %2").arg(QLatin1String(plaatsen[t - 1])).arg(poule);
            const int nr = bondsteams::VoegBondsteamToe(om, poule, bondsteams::BondsteamInvoerVan(rij));
            ASSERT_GT(nr, 0) << poule << " " << t;
            if (t == 0)
                clubBondsteam_[size_t(poule)] = nr;
        }
    }
    // The club team session opens on the selected team, so with team 1 selected the loop has to
    // move on for team 2 alone.
    p.sel.HuidigTeam = 1;
    const BondsteamsOmgeving om{Omgeving::Van(p), p.Jaargegevens, p.Poulegegevens, p.ClubTeamGegevens};
    bondsteams::ClubteamSessie c(om);
    for (int team : {1, 2}) {
        if (team == 2)
            ASSERT_TRUE(c.GaNaar(2));
        ASSERT_EQ(c.Team(), team);
        // The captains are taken at indexes 1 and 2, so there have to be at least three to choose
        // from. This also gives the two teams different captains.
        ASSERT_GE(c.Leiders().size(), 3u);
        c.ZetLeider(c.Leiders()[size_t(team)].nummer);
        c.ZetBondsteam(clubBondsteam_[size_t(team)]);
        // Captain and federation team are both set before this question, as it decides whether the
        // team may be left in its present state.
        ASSERT_TRUE(c.MagVerlaten());
        ASSERT_TRUE(c.Opslaan());
    }
    ASSERT_EQ(p.ClubTeamGegevens.Gegevens[2].ClubTeamNummer, clubBondsteam_[2]);
    for (int poule : {1, 2}) {
        bondsteams::TeamIndelingSessie s({Omgeving::Van(p), p.Jaargegevens, p.Poulegegevens, p.ClubTeamGegevens});
        ASSERT_TRUE(s.ToonPoule(poule));
        // A single round robin of ten teams takes nine rounds, so BondsRonden has to agree with
        // the size of the poules.
        ASSERT_EQ(s.RondenEnkeleCompetitie(), BondsRonden);
        ASSERT_TRUE(s.MaakSchema(1 + poule));
        ASSERT_EQ(p.Poulegegevens.Gegevens[poule].LaatstIngedeeldeTeamRonde, BondsRonden);
    }
}

// Six members play for each club team: the member dialog's federation box ticked, then their teams
// chosen as the federation teams' dialog stores them.
void Clubjaar::Bondsspelers()
{
    Programma& p = s_.p;
    LedenOmgeving o{club::Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens};
    const bond::BondsSpelersOmgeving bo{Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens};
    for (int i = 0; i < 12; ++i) {
        // The scenario needs at least twelve members in `s_.leden` by now; the index is not
        // checked.
        const int lid = s_.leden[size_t(i)];
        const std::optional<LidWeergave> w = LeesLid(o, lid);
        ASSERT_TRUE(w);
        // A copy of what is stored, with one box changed. The original goes along when saving, so
        // the two can be compared there.
        LidBewerking b = w->opgeslagen;
        b.SpeeltExtern = true;
        const LidOpslag u = SlaGegevensOp(o, *w, b);
        ASSERT_TRUE(u.gelukt) << lid;
        // Saving has to report exactly this member as new to the federation competition, so he may
        // not have played in it before this step.
        ASSERT_EQ(u.nieuweBondsspelers, std::vector<int>{lid});
        VeldInvoer<bond::ExterneTeams> teams;
        // Integer division splits the twelve: i from 0 to 5 gives team 1 and from 6 to 11 gives
        // team 2.
        const int team = 1 + i / 6;
        teams.Vul(bond::ExterneTeams{team, team});
        ASSERT_EQ(bond::SlaExterneTeamsOp(bo, lid, teams), bond::TeamsOpslag::Opgeslagen) << lid;
        // Remembered for BondsLijsten, where the ranking has to count as many players as were
        // entered here.
        bondsspelers_.push_back(lid);
    }
    ASSERT_TRUE(bond::HerberekenBondsspelers(bo));
}

// Club team `team`'s match of round `r` board by board: four of its six players, results by lot, the
// opponents' ratings.
double Clubjaar::Borduitslagen(int team, int r, bool thuis)
{
    // Returns the club team's own points, home or away, and leaves it to BondsRonde to turn them
    // into the home team's score. Because it returns a value, failures are recorded by EXPECT and
    // the method runs on.
    Programma& p = s_.p;
    bond::BordInvoerSessie s({Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens, p.Poulegegevens});
    s.Laad(team, r);
    EXPECT_TRUE(s.NieuweRonde());
    s.ZetThuis(thuis);
    // Players of the second team may play for the first; each team fields its own here.
    std::vector<bond::BordKandidaat> k = s.Kandidaten(false);
    // The first team is offered its own six players and the six of the second; the second team is
    // offered its own six.
    EXPECT_EQ(k.size(), team == 1 ? 12u : 6u) << team;
    std::erase_if(k, [team](const bond::BordKandidaat& b) { return b.teamBond != team; });
    EXPECT_EQ(k.size(), 6u) << team;
    // The two who sit out this round.
    k.erase(k.begin() + s_.Trek(int(k.size())));
    // The second draw uses the size after the first removal, so it picks from five and stays
    // within the list. Four players remain, one for each board.
    k.erase(k.begin() + s_.Trek(int(k.size())));
    double punten = 0;
    for (const bond::BordKandidaat& kandidaat : k) {
        // PlaatsSpeler reports the board through this variable; result and rating are then set for
        // the board the session chose.
        int bord = -1;
        EXPECT_EQ(s.PlaatsSpeler(0, kandidaat, &bord), bond::BordInvoerSessie::Plaatsing::Geplaatst);
        // A win is listed twice, so a draw from four gives a win in two cases and a draw or a loss
        // in one each.
        static const bond::BordResultaat uitslagen[] = {bond::BordResultaat::Winst, bond::BordResultaat::Remise,
                                                        bond::BordResultaat::Verlies, bond::BordResultaat::Winst};
        const bond::BordResultaat u = uitslagen[s_.Trek(4)];
        punten += u == bond::BordResultaat::Winst ? 1 : u == bond::BordResultaat::Remise ? 0.5 : 0;
        s.ZetUitslag(bord, u);
        s.ZetRating(bord, 1500 + s_.Trek(500));
    }
    // Checked before saving: a board without a result, or a team with too few players, would make
    // the points returned here differ from what is stored.
    const bond::BordInvoerSessie::Controle c = s.Controleer();
    EXPECT_FALSE(c.bordZonderUitslag);
    EXPECT_FALSE(c.onvolledig);
    EXPECT_TRUE(s.Opslaan()) << team << " " << r;
    EXPECT_EQ(p.ClubTeamGegevens.Gegevens[team].LaatstIngevoerdeBordRonde, r);
    return punten;
}

// Round `r` of both poules: the club teams' boards, then every match's board points by the score keys
// (a club team's match as its boards add up), stored; the teams ranked and the players recalculated.
void Clubjaar::BondsRonde(int r)
{
    Programma& p = s_.p;
    for (int poule : {1, 2}) {
        p.sel.HuidigePoule = poule;
        TeamUitslagOmgeving o{LijstOmgeving::Van(p), p.Poulegegevens, p.ClubTeamGegevens};
        TeamUitslagenSessie s(o);
        s.Open(poule, r);
        ASSERT_TRUE(s.NieuweRonde());
        // Ten teams give five matches a round, so no team has a bye and each one gains a game
        // every round.
        ASSERT_EQ(int(s.Wedstrijden().size()), TeamsPerPoule / 2) << poule << " " << r;
        for (int i = 0; i < int(s.Wedstrijden().size()); ++i) {
            // A copy and not a reference: entering boards and pressing keys changes the session
            // while the two team numbers are still needed.
            const TeamMatch m = s.Wedstrijden()[size_t(i)];
            // Draws whole numbers from 0 to 8 with four boards and halves them, giving 0 to 4
            // points in steps of a half. A match of the club team gets its boards' total in place
            // of this.
            double thuis = s_.Trek(2 * Borden + 1) / 2.0;
            // The score is kept from the home team's side. If the club team scores 2.5 on four
            // boards away from home, the home team gets 4 - 2.5 = 1.5. The poule's number is
            // passed as the team's number.
            if (m.thuis == clubBondsteam_[size_t(poule)])
                thuis = Borduitslagen(poule, r, true);
            else if (m.uit == clubBondsteam_[size_t(poule)])
                thuis = Borden - Borduitslagen(poule, r, false);
            // The home keys move by half a point; the first press goes half a point past the middle.
            for (int stap = 0; stap < 4 * Borden && s.Wedstrijden()[size_t(i)].uitslag != teamuitslag::Uitslag{teamuitslag::Soort::Score, thuis, Borden - thuis}; ++stap) {
                // Read anew at each press, as the previous key changed the score. Scores lie at
                // most eight half points apart with four boards, so the sixteen presses allowed
                // are enough; if the target is still missed, the assertion after the loop fails.
                const teamuitslag::Uitslag& u = s.Wedstrijden()[size_t(i)].uitslag;
                // A match without a score first gets one by the upward key. After that the
                // direction follows from comparing the present score with the target.
                const bool omhoog = u.soort != teamuitslag::Soort::Score || u.thuis < thuis;
                ASSERT_TRUE(s.Toets(i, omhoog ? teamuitslag::Toets::ThuisOmhoog : teamuitslag::Toets::ThuisOmlaag));
            }
            ASSERT_EQ(s.Wedstrijden()[size_t(i)].uitslag, (teamuitslag::Uitslag{teamuitslag::Soort::Score, thuis, Borden - thuis}))
                << poule << " " << r << " " << i;
        }
        ASSERT_TRUE(s.Compleet());
        ASSERT_TRUE(s.Opslaan()) << poule << " " << r;
        ASSERT_EQ(p.Poulegegevens.Gegevens[poule].LaatstIngevoerdeTeamRonde, r);
    }
    Omgeving kern = Omgeving::Van(p);
    // Ranking waits until both poules are stored, because it works on the whole season and not on
    // one poule.
    ASSERT_TRUE(SorteerTeams(kern, p.Jaargegevens, p.Poulegegevens));
    const std::optional<bond::HerberekenVerslag> v =
        bond::HerberekenBondsspelers(bond::BondsSpelersOmgeving{Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->spelers, 12);
    // Every team played r matches; the match points of a poule are those of its matches.
    for (int poule : {1, 2}) {
        const std::vector<bond::TeamStandMetNaam> stand = bond::TeamStandenVanPoule(p.db, Jaar, poule);
        ASSERT_EQ(int(stand.size()), TeamsPerPoule);
        double punten = 0, bordpunten = 0;
        for (const bond::TeamStandMetNaam& t : stand) {
            EXPECT_EQ(t.stand.AantalGespeeld, r) << t.Teamnaam.toStdString();
            punten += t.stand.AantalPunten;
            bordpunten += t.stand.AantalBordPunten;
        }
        // Each match gives two match points in all, either 2 and 0 or 1 and 1. After round 3 that
        // is 2 x 3 x 5 = 30 for a poule of ten.
        EXPECT_EQ(punten, 2.0 * r * TeamsPerPoule / 2) << poule;
        // Each match divides as many points as it has boards: after round 3 that is 3 x 4 x 5 =
        // 60. Halves are exact in a double, so the sums can be compared without a margin.
        EXPECT_EQ(bordpunten, double(r * Borden * TeamsPerPoule / 2)) << poule;
    }
    // The players' games are the boards played.
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select sum(AantalPartijenExtern) From Afgelext Where Jaar = :J"), {{QStringLiteral("J"), Jaar}}).toInt(),
              2 * Borden * r);
}

// The team standings of both poules with the cross tables, the poules' results, the club teams' home
// matches and the players' ranking lists, as text and as HTML.
void Clubjaar::BondsLijsten(int r)
{
    Programma& p = s_.p;
    TeamUitslagOmgeving o{LijstOmgeving::Van(p), p.Poulegegevens, p.ClubTeamGegevens};
    // The round has two digits, as in "B03-", so the files of a season sort in order of play.
    const QString basis = QStringLiteral("B%1-").arg(r, 2, 10, QLatin1Char('0'));
    auto schrijf = [&](const QString& naam, const listkit::ListDescription& l) {
        s_.Schrijf(basis + naam + QStringLiteral(".txt"), listkit::textList(l));
        s_.Schrijf(basis + naam + QStringLiteral(".html"), listkit::htmlList(l, p.AlgemeneGegevens));
    };
    teamlijsten::Kop kop;
    kop.titel = QStringLiteral("Teamstand");
    kop.subtitel = QStringLiteral("Ronde %1").arg(r);
    kop.koppen = {QStringLiteral("Nr"), QStringLiteral("Team"), QStringLiteral("Gesp"), QStringLiteral("Punten"), QStringLiteral("Bordp"),
                  QStringLiteral("Afgebr")};
    const bool decimaal = teamuitslag::BordpuntenDecimaal(p.Jaargegevens);
    // Poule 0 stands for both poules, which is why twenty rows are expected here; the loop below
    // asks for one poule at a time.
    const std::vector<bond::TeamStandMetNaam> standen = teamlijsten::LeesRanglijst(o, 0);
    ASSERT_EQ(int(standen.size()), 2 * TeamsPerPoule);
    schrijf(QStringLiteral("teamstand"), teamlijsten::RanglijstLijst(standen, teamlijsten::PuntenDecimaal(p.Jaargegevens), decimaal,
                                                                    p.Formaatinstellingen.DecimalSeparator,
                                                                    teamlijsten::AfbrekenVan(p.Jaargegevens), kop, &p.Poulegegevens));
    for (int poule : {1, 2}) {
        const std::vector<bond::TeamStandMetNaam> pouleStand = teamlijsten::LeesRanglijst(o, poule);
        const QStringList kruis = teamlijsten::KruisTabelVanPoule(o, pouleStand, poule, decimaal);
        ASSERT_EQ(kruis.size(), TeamsPerPoule + 1) << "a heading and a line per team";
        s_.Schrijf(basis + QStringLiteral("kruis%1.txt").arg(poule), kruis.join(QLatin1Char('\n')).toUtf8());
        kop.koppen = {QStringLiteral("Ronde"), QStringLiteral("Datum"), QStringLiteral("Thuis"), QStringLiteral("-"), QStringLiteral("Uit"),
                      QStringLiteral("Uitslag")};
        const std::vector<teamlijsten::MatchRij> uitslagen = teamlijsten::LeesPouleUitslagen(o, poule, decimaal);
        // The results build up over the season: five matches a round make fifteen rows after round
        // 3.
        ASSERT_EQ(int(uitslagen.size()), r * TeamsPerPoule / 2);
        schrijf(QStringLiteral("uitslagen%1").arg(poule), teamlijsten::UitslagenLijst(uitslagen, kop));
    }
    // The players' ranking and the club teams' overview of their games.
    const std::vector<bond::BondsSpelerRij> alle = bond::LeesBondsSpelers(p.db, Jaar);
    bondslijsten::LijstKop lk;
    lk.titel = QStringLiteral("Ranglijst bondscompetitie");
    lk.subtitel = SeizoenTekst(Jaar, p.sel.BeginMaand);
    const std::vector<bond::BondsSpelerRij> rang = bondslijsten::RanglijstSpelers(alle, p.Jaargegevens);
    // The ranking has to hold every player entered by Bondsspelers, also one who has sat out so
    // far.
    ASSERT_EQ(rang.size(), bondsspelers_.size());
    schrijf(QStringLiteral("spelers"), bondslijsten::Ranglijst(rang, p.Jaargegevens, p.Formaatinstellingen, lk));
    schrijf(QStringLiteral("perteam"),
            bondslijsten::RanglijstPerTeam(bondslijsten::PerTeamSpelers(alle, p.Jaargegevens), p.Jaargegevens, p.Formaatinstellingen, lk));
    schrijf(QStringLiteral("overzicht"), bondslijsten::TeamOverzicht(bondslijsten::RegisterSpelers(alle, p.Jaargegevens),
                                                                     bond::LeesPartijenPerTeam(p.db, Jaar), p.Jaargegevens, lk));
}

// Club team 1's boards of a federation round copied into the Keizer competition's next round as
// external games, as the copy dialog does after its question; the competition recalculated.
void Clubjaar::KopieerNaarIntern(int bondsRonde)
{
    Programma& p = s_.p;
    // The round after the last one entered, so the copy has to create it. The plan below confirms
    // that with `nieuweRonde`.
    const int ronde = s_.p.Competitiegegevens.Gegevens[Keizer].LaatstIngevoerdeRonde + 1;
    bond::KopieKeuze k;
    k.team = 1;
    k.bondsRonde = bondsRonde;
    k.groep = Keizer;
    k.ronde = ronde;
    k.datum = FormatDate(QDate(Jaar, 12, 10), p.Formaatinstellingen);
    const bond::KopieOmgeving o{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens.AantalGroepen};
    // The plan is made apart from the copying, so a refusal or a wrong number of boards is known
    // before any answer is queued or anything is written.
    const bond::KopiePlan plan = bond::MaakKopiePlan(o, k);
    ASSERT_EQ(plan.weigering, bond::KopieWeigering::Geen);
    ASSERT_TRUE(plan.nieuweRonde);
    ASSERT_EQ(int(plan.regels.size()), Borden);
    // Copying asks for confirmation once. The queue has to be empty afterwards, which shows that
    // the question came.
    s_.ui.answers.push_back(Answer::Yes);
    const std::optional<bond::KopieVerslag> v = bond::KopieerBorduitslagen(o, k);
    ASSERT_TRUE(v);
    EXPECT_TRUE(s_.ui.answers.empty());
    EXPECT_EQ(v->gekopieerd, Borden);
    EXPECT_EQ(p.Competitiegegevens.Gegevens[Keizer].LaatstIngevoerdeRonde, ronde);
    // Herbereken comes after the copy has been stored, as the standings have to include the
    // external games of the new round.
    s_.Herbereken(Keizer);
    // The copied boards stand as external games, with the results of the boards.
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select count(*) From RndUitsl u Join BrdUitsl b On b.LidNummer = u.Lidnummer and b.Jaar = u.Jaar "
                                         "and b.Team = 1 and b.Ronde = :B Where u.Jaar = :J and u.Groep = :G and u.Ronde = :R "
                                         "and u.WedstrijdType = :T"),
                          {{QStringLiteral("J"), Jaar}, {QStringLiteral("G"), Keizer}, {QStringLiteral("R"), ronde},
                           {QStringLiteral("B"), bondsRonde}, {QStringLiteral("T"), int(WedstrijdType::Extern)}})
                  .toInt(),
              Borden);
    s_.ui.messages.clear();
}

// The first three steps depend on each other: teams need the poules from the settings, and players
// need the club teams. A copied round has to lie between 1 and BondsRonden, or nothing is copied.
void Clubjaar::Bondscompetitie(int kopieRonde)
{
    ASSERT_NO_FATAL_FAILURE(BondsInstellingen());
    ASSERT_NO_FATAL_FAILURE(Bondsteams());
    ASSERT_NO_FATAL_FAILURE(Bondsspelers());
    ASSERT_NO_FATAL_FAILURE(Controleer("federation settings"));
    for (int r = 1; r <= BondsRonden; ++r) {
        ASSERT_NO_FATAL_FAILURE(BondsRonde(r));
        // The lists every third round and after the round copied.
        if (r % 3 == 0 || r == kopieRonde)
            ASSERT_NO_FATAL_FAILURE(BondsLijsten(r));
        // The copy needs the boards of round `r` to be stored, so it follows BondsRonde.
        // Controleer comes last and thereby also covers the pages of the lists and the changed
        // internal competition.
        if (r == kopieRonde)
            ASSERT_NO_FATAL_FAILURE(KopieerNaarIntern(r));
        ASSERT_NO_FATAL_FAILURE(Controleer("federation round"));
    }
}

namespace {

// A session of the year for the cancel check: how it is opened, a change of the user's, and what it
// shows as a text.
struct AnnuleerRij {
    // Used for the trace, so that a failure in the shared loop names the session it belongs to.
    const char* naam;
    // Has to give a new session on each call. The second one, opened after cancelling, shows what
    // is really in the database.
    std::function<std::shared_ptr<BewerkSessie>()> open;
    // The change has to alter something that `toon` puts into its text, or the loop cannot see it
    // appear and disappear.
    std::function<void(BewerkSessie&)> wijzig;
    std::function<QString(BewerkSessie&)> toon;
};

// The cast is not checked at run time, so a row has to name the same type here as its `open`
// creates.
template <class S>
S& Als(BewerkSessie& s)
{
    return static_cast<S&>(s);
}

} // namespace

// Runs one procedure over a table of sessions: open, change, cancel and look again. It comes late
// in the year, because the rows need data of earlier steps, such as a played round 1, boards of
// team 1 and a member with a contribution.
void Clubjaar::Annuleren()
{
    Programma& p = s_.p;
    // The selection can still be without a group, and the rows below need one to open, so group 1
    // is the least.
    const int groep = std::max(1, p.sel.HuidigeGroep);
    // The contexts the sessions hold by reference live as long as the check.
    TeamUitslagOmgeving teamuitslagen{LijstOmgeving::Van(p), p.Poulegegevens, p.ClubTeamGegevens};
    const BondsteamsOmgeving teamsOmgeving{Omgeving::Van(p), p.Jaargegevens, p.Poulegegevens, p.ClubTeamGegevens};
    const financien::FinancieOmgeving financien{Omgeving::Van(p), p.Jaargegevens};
    const toernooien::ToernooiOmgeving toernooi{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens};
    const LedenOmgeving leden{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens};
    // A member the contribution editor and the tournament player editor show.
    int kontributieLid = 0, toernooiLid = 0;
    // Tries the member numbers in turn until a session reports a contribution, so the check does
    // not depend on which numbers the scenario gave out. If none up to 500 fits, the assertion
    // below stops the step.
    for (int lid = 1; lid <= 500 && !kontributieLid; ++lid)
        if (financien::KontributieSessie(financien, lid).HeeftKontributie())
            kontributieLid = lid;
    for (int lid = 1; lid <= 500 && !toernooiLid; ++lid)
        if (toernooien::ToernooiSpelerSessie(toernooi, lid).Gevonden())
            toernooiLid = lid;
    ASSERT_NE(kontributieLid, 0);
    ASSERT_NE(toernooiLid, 0);
    const int periodeLid = kontributieLid;

    // The functions capture local variables by reference. That holds because the table is used
    // within this method and goes before the contexts it refers to.
    const AnnuleerRij rijen[] = {
        {"pairing",
         [&] {
             auto s = std::make_shared<pairing::IndelingSessie>(pairing::IndelingOmgeving{Omgeving::Van(p), p.Competitiegegevens});
             s->Open();
             return s;
         },
         [](BewerkSessie& s) { Als<pairing::IndelingSessie>(s).ZetOmschrijving(QStringLiteral("Anders")); },
         [](BewerkSessie& s) {
             auto& i = Als<pairing::IndelingSessie>(s);
             return i.RondeOmschrijving() + QString::number(i.Lijnen().regels.size());
         }},
        {"results",
         [&] {
             auto s = std::make_shared<UitslagenSessie>(UitslagOmgeving{LijstOmgeving::Van(p), p.Competitiegegevens});
             s->Open(groep, 1);
             return s;
         },
         [](BewerkSessie& s) { Als<UitslagenSessie>(s).ZetOmschrijving(QStringLiteral("Anders")); },
         [](BewerkSessie& s) {
             auto& u = Als<UitslagenSessie>(s);
             return u.Gegevens().Omschrijving + QString::number(u.Model().Regels().size());
         }},
        {"club team",
         [&] { return std::make_shared<bondsteams::ClubteamSessie>(teamsOmgeving); },
         [](BewerkSessie& s) {
             // Looks for a captain other than the present one, as choosing the same one again
             // would change nothing.
             auto& c = Als<bondsteams::ClubteamSessie>(s);
             for (const bondsteams::Keuze& k : c.Leiders())
                 if (k.nummer != c.Leider()) {
                     c.ZetLeider(k.nummer);
                     break;
                 }
         },
         [](BewerkSessie& s) {
             auto& c = Als<bondsteams::ClubteamSessie>(s);
             return QStringLiteral("%1 %2").arg(c.Leider()).arg(c.Bondsteam());
         }},
        {"team pairing",
         [&] {
             auto s = std::make_shared<bondsteams::TeamIndelingSessie>(teamsOmgeving);
             s->Toon(s->Poule(), 1);
             return s;
         },
         [](BewerkSessie& s) {
             auto& t = Als<bondsteams::TeamIndelingSessie>(s);
             // An ASSERT inside a lambda leaves the lambda alone. The loop still stops, as it
             // requires the session to be marked as changed right after.
             ASSERT_FALSE(t.Regels().empty());
             t.VerwijderRegel(0);
         },
         [](BewerkSessie& s) {
             auto& t = Als<bondsteams::TeamIndelingSessie>(s);
             QString uit;
             for (const bondsteams::IndelingsRegel& r : t.Regels())
                 uit += QStringLiteral("%1-%2 ").arg(r.thuis).arg(r.uit);
             return uit;
         }},
        {"board results",
         [&] {
             auto s = std::make_shared<bond::BordInvoerSessie>(bond::BordInvoerOmgeving{Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens, p.Poulegegevens});
             s->Laad(1, 1);
             return s;
         },
         [](BewerkSessie& s) { Als<bond::BordInvoerSessie>(s).Wis(0); },
         [](BewerkSessie& s) {
             QString uit;
             for (int lid : Als<bond::BordInvoerSessie>(s).BordSpelers())
                 uit += QString::number(lid) + QLatin1Char(' ');
             return uit;
         }},
        {"team results",
         [&] { return std::make_shared<TeamUitslagenSessie>(teamuitslagen); },
         [](BewerkSessie& s) {
             auto& t = Als<TeamUitslagenSessie>(s);
             ASSERT_FALSE(t.Wedstrijden().empty());
             t.Verwijder(0);
         },
         [](BewerkSessie& s) {
             QString uit;
             for (const TeamMatch& m : Als<TeamUitslagenSessie>(s).Wedstrijden())
                 uit += QStringLiteral("%1-%2 ").arg(m.thuis).arg(m.uit);
             return uit;
         }},
        {"payment agenda",
         [&] {
             return std::make_shared<agenda::TransactieSessie>(
                 agenda::TransactieSessie::Nieuw(agenda::AgendaOmgeving{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens}, 1100));
         },
         [](BewerkSessie& s) { Als<agenda::TransactieSessie>(s).invoer.omschrijving = QStringLiteral("Anders"); },
         [](BewerkSessie& s) { return Als<agenda::TransactieSessie>(s).invoer.omschrijving; }},
        {"document",
         [&] { return std::shared_ptr<BewerkSessie>(financien::BoekstukSessie::Nieuw(financien, 4)); },
         [](BewerkSessie& s) {
             auto& b = Als<financien::BoekstukSessie>(s);
             b.kop.omschrijving = QStringLiteral("Anders");
             // Both the header and the lines are changed, and the text below shows both, so a
             // cancel that restores one of the two is noticed.
             b.regels.push_back({});
         },
         [](BewerkSessie& s) {
             auto& b = Als<financien::BoekstukSessie>(s);
             return b.kop.omschrijving + QString::number(b.regels.size());
         }},
        {"contribution",
         [&] { return std::make_shared<financien::KontributieSessie>(financien, kontributieLid); },
         [](BewerkSessie& s) {
             Als<financien::KontributieSessie>(s).invoer.Tekst<&financien::KontributieRij::Kontributie>().zet(QStringLiteral("12,34"));
         },
         [](BewerkSessie& s) { return Als<financien::KontributieSessie>(s).invoer.Tekst<&financien::KontributieRij::Kontributie>().tekst; }},
        {"season settings",
         [&] { return std::make_shared<JaargegSessie>(SeizoenOmgevingVan(p)); },
         [](BewerkSessie& s) {
             // Adding one gives a value that differs from whatever is stored, so the row needs no
             // knowledge of the setting's present value.
             Als<JaargegSessie>(s).Voer([](db::Database&, SeizoenRecords& r) { r.jaar.MaxAantalHogerTeam += 1; });
         },
         [](BewerkSessie& s) { return QString::number(Als<JaargegSessie>(s).Jaar().MaxAantalHogerTeam); }},
        {"tournament player",
         [&] { return std::make_shared<toernooien::ToernooiSpelerSessie>(toernooi, toernooiLid); },
         [](BewerkSessie& s) {
             auto& t = Als<toernooien::ToernooiSpelerSessie>(s);
             t.ZetSpeeltIntern(!t.SpeeltIntern());
         },
         [](BewerkSessie& s) {
             auto& t = Als<toernooien::ToernooiSpelerSessie>(s);
             QString uit = t.SpeeltIntern() ? QStringLiteral("plays") : QStringLiteral("does not play");
             for (const toernooien::Deelname& d : t.Deelnames())
                 uit += d.gekozen ? QStringLiteral(" x") : QStringLiteral(" -");
             return uit;
         }},
        {"membership periods",
         [&] { return std::make_shared<LidmaatschapSessie>(leden); },
         [&](BewerkSessie& s) {
             // Which change is possible depends on the member: without periods one is added,
             // otherwise the first is removed. In both cases the list of starting dates below
             // becomes different.
             auto& l = Als<LidmaatschapSessie>(s);
             const std::vector<Periode> perioden = l.Perioden(periodeLid);
             if (perioden.empty())
                 l.VoegToe(periodeLid, QDate(2031, 1, 1));
             else
                 l.Verwijder(periodeLid, perioden.front().begin);
         },
         [&](BewerkSessie& s) {
             QString uit;
             for (const Periode& per : Als<LidmaatschapSessie>(s).Perioden(periodeLid))
                 uit += per.begin.toString(Qt::ISODate) + QLatin1Char(' ');
             return uit;
         }},
        {"list layout",
         [&] {
             // The first list the installation lays out.
             const std::vector<db::Row> lijsten = p.db.query(QStringLiteral(
                 "SELECT Hoofdmenu, Menu, Submenu, Prog FROM ItemsInLijst ORDER BY Hoofdmenu, Menu, Submenu, Prog LIMIT 1")).all();
             // With no list layouts in the database the coordinates stay at their defaults, and
             // the text function then answers with an empty string instead of reading an item that
             // does not exist.
             const LijstCoordinaten lijst = lijsten.empty() ? LijstCoordinaten{}
                 : LijstCoordinaten{lijsten[0].getInt(u"Hoofdmenu"), lijsten[0].getInt(u"Menu"), lijsten[0].getInt(u"Submenu"),
                                    lijsten[0].getInt(u"Prog")};
             auto s = std::make_shared<LijstIndelingSessie>(Omgeving::Van(p), LijstIndelingSessie::Meldingen{});
             s->Lees(lijst, {p.sel.HuidigeTaal, p.sel.HuidigJaar, groep, 0});
             return s;
         },
         [](BewerkSessie& s) { Als<LijstIndelingSessie>(s).KolomTekstWijzigt(0, QStringLiteral("Anders")); },
         [](BewerkSessie& s) {
             auto& l = Als<LijstIndelingSessie>(s);
             return l.AantalItems() ? l.Item(0).KolomTekst : QString();
         }},
        {"club data",
         [&] { return std::make_shared<ClubgegevensSessie>(p); },
         [](BewerkSessie& s) { Als<ClubgegevensSessie>(s).invoer.Tekst<&TClubgeg::Plaats>().zet(QStringLiteral("Anders")); },
         [](BewerkSessie& s) { return Als<ClubgegevensSessie>(s).invoer.Tekst<&TClubgeg::Plaats>().tekst; }},
    };
    for (const AnnuleerRij& r : rijen) {
        SCOPED_TRACE(r.naam);
        const std::shared_ptr<BewerkSessie> s = r.open();
        ASSERT_TRUE(s);
        const QString gelezen = r.toon(*s);
        // Opening and reading alone may not mark a session as changed; otherwise a user would be
        // asked to save something he did not touch.
        EXPECT_FALSE(s->Gewijzigd());
        r.wijzig(*s);
        // A fatal check, since without a recorded change the comparisons after the cancel would
        // succeed without proving anything.
        ASSERT_TRUE(s->Gewijzigd());
        EXPECT_NE(r.toon(*s), gelezen) << "the change shows";
        s->Annuleer();
        EXPECT_FALSE(s->Gewijzigd());
        EXPECT_EQ(r.toon(*s), gelezen);
        // The line above looks at the same session, which could restore its own memory after
        // having written. This one opens a new session, so the text comes from the stored data.
        EXPECT_EQ(r.toon(*r.open()), gelezen) << "nothing was written";
    }
}

} // namespace club::test
