/*
 * Keeps one small club season in an SQLite file of this process and runs imports of arbitrary
 * bytes against it. The constructor makes the database, fills and loads it, proves that it keeps
 * the season rules and takes a digest of its rows. Probeer then runs an import inside a
 * transaction, judges the outcome against the rules or that digest, and lets the transaction roll
 * back, so the next input meets the same season. The records in memory (p_) are no part of the
 * rollback: Laad reads them again afterwards. Competitie, Financieel and Leden hand that state to
 * the importers, and Export uses the same three to write the season out as documents.
 */
#include "boekenpen.h"
#include "importseizoen.h"

#include "app/records/poulegeg.h"
#include "app/state/invarianten.h"
#include "app/state/omgeving.h"
#include "app/texts/tekstbestanden.h"
#include "clubbouwer.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "exchange/financieel/financieeluitwisseling.h"
#include "exchange/invarianten/seizoensregels.h"
#include "federation/tabellen/teamregister.h"
#include "finance/tabellen/agenda.h"
#include "finance/tabellen/relaties.h"
#include "finance/tabellen/uitwisseling.h"
#include "members/tabellen/leden.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace club::fuzz {

namespace {

// Takes whole cents: Euro(12350) is 123.50 and Euro(-995) is -9.95. The multiplication comes
// before the division, since dividing first in whole numbers would drop the cents (-995 / 100
// gives -9).
db::Currency Euro(qint64 centen)
{
    return db::Currency::fromUnits(centen * db::Currency::Scale / 100);
}

// Replaces the file's whole content. A failed open or a short write stops the process, because an
// import of a missing or cut file would test something other than the input. The file is closed on
// return, so the caller can have it read by name at once.
void SchrijfBytes(const QString& pad, const QByteArray& b)
{
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(b) != b.size()) {
        fprintf(stderr, "cannot write %s\n", qPrintable(pad));
        abort();
    }
}

} // namespace

// Made at the first call and kept until the process exits, so the cost of building the season is
// paid once and not per input.
ImportSeizoen& ImportSeizoen::Gedeeld()
{
    static ImportSeizoen s;
    return s;
}

// The order matters: the year is chosen before Vul, whose records read and write by p_.sel; Laad
// follows the filling; and the digest comes last, when the rows have their final values.
ImportSeizoen::ImportSeizoen()
{
    const QString tmpfs = QStringLiteral("/dev/shm");
    // The process number in the name keeps fuzz processes that run side by side out of each
    // other's database. The memory file system is preferred, with the ordinary temporary folder
    // where it cannot be written.
    map_ = (QFileInfo(tmpfs).isWritable() ? tmpfs : QDir::tempPath()) + QStringLiteral("/tm-fuzz-%1").arg(getpid());
    QDir().mkpath(map_);
    const QString pad = map_ + QStringLiteral("/club.sqlite");
    // A process that was stopped may have left a database under the same number; the season must
    // start from an empty one.
    QFile::remove(pad);
    test::ClubBouwer::NieuweDatabase(p_.db, pad);
    VulTekstTabel(p_.db, QStringLiteral(TM_DATA_DIR "/Teksten.xml"), false);
    p_.sel.HuidigJaar = FuzzJaar;
    p_.sel.HuidigeTaal = TaalNederlands;
    p_.AlgemeneGegevens.ExportXML = true;
    Vul();
    Laad();
    // The season itself must keep the rules before any import runs. Otherwise Probeer would blame
    // an import for a breach that was there from the start.
    const std::vector<invariant::Schending> s = invariant::Schendingen(p_.db, invariant::SeizoensRegels(), FuzzJaar);
    if (!s.empty()) {
        const Omgeving o = Omgeving::Van(p_);
        for (const invariant::Schending& b : s)
            fprintf(stderr, "the fuzz season breaks %s: %s\n", b.regel->naam, qPrintable(invariant::Melding(o, b)));
        abort();
    }
    // The reference for refused imports: Probeer compares with this value, and nothing sets it
    // again.
    voor_ = Digest();
    // Being set is enough, even to an empty value: Probeer then prints the outcome of each import.
    meld_ = qEnvironmentVariableIsSet("TM_FUZZ_MELD");
    // With a folder named here, the season is written out as valid documents: four kinds in two
    // forms, eight files, such as ledendocument/seizoen-tag.exp and
    // ledendocument/seizoen-vast.exp.
    if (const QByteArray zaad = qgetenv("TM_FUZZ_ZAAD"); !zaad.isEmpty()) {
        const QString doel = QString::fromLocal8Bit(zaad);
        for (const auto& [soort, naam] : {std::pair{uitwisseling::Soort::Leden, "ledendocument"}, {uitwisseling::Soort::Intern, "interndocument"},
                                          {uitwisseling::Soort::Extern, "externdocument"}, {uitwisseling::Soort::Financieel, "financieeldocument"}}) {
            QDir().mkpath(doel + QLatin1Char('/') + QLatin1String(naam));
            for (const bool tag : {true, false})
                SchrijfBytes(doel + QStringLiteral("/%1/seizoen-%2.exp").arg(QLatin1String(naam), tag ? QStringLiteral("tag") : QStringLiteral("vast")),
                             Export(soort, tag));
        }
    }
}

// The folder goes with the process that made it (one stopped by a fault leaves it for the next look).
ImportSeizoen::~ImportSeizoen()
{
    // The database is closed before its folder is removed, so that no connection still holds the
    // file.
    p_.db.close();
    QDir(map_).removeRecursively();
}

// The season: ten members; a Swiss competition of members 1 to 8 after two rounds (a bye and
// an announced absence among them) and a Keizer competition of members 3 to 10 after one; a poule of four teams
// after round 1 whose club team 1 (21001) played on four boards with members 1 to 4; the books with a cash and a
// sales day book, a document in each, two relations and a planned payment.
void ImportSeizoen::Vul()
{
    // One transaction around the whole filling; without the commit at the end of this method the
    // rows would be lost.
    db::Transaction t(p_.db);
    test::ClubBouwer b(p_.db, FuzzJaar);
    b.seizoen(2).spelers(10);

    TGroepgegRij zwitsers = test::CompetitieInstellingen(QStringLiteral("Dinsdag"));
    zwitsers.LaatstIngevoerdeRonde = 2;
    zwitsers.LaatstIngedeeldeRonde = 2;
    // The name holds characters that have a meaning of their own in tag text, so the season also
    // has a name that cannot be written there as it stands.
    TGroepgegRij keizer = test::CompetitieInstellingen(QStringLiteral("Keizer <&>"), PuntenSysteem::Keizer);
    keizer.LaatstIngevoerdeRonde = 1;
    keizer.LaatstIngedeeldeRonde = 1;
    b.competitie(1, zwitsers).competitie(2, keizer);
    // The last argument is the first member, so the second competition runs from 3 to 10 and
    // members 3 to 8 take part in both.
    b.deelnemers(1, 8).deelnemers(2, 10, 3);
    const QDate dinsdag(FuzzJaar, 9, 3);
    for (int r = 1; r <= 2; ++r)
        b.rondeDatum(1, r, dinsdag.addDays(7 * (r - 1)), QStringLiteral("Ronde %1").arg(r));
    // The numbers are competition, round, board and the two members; partij repeats them and adds
    // the result. The pairing and the game of a board must name the same members. The results 2, 1
    // and 0 all occur in this round.
    b.indeling(1, 1, 1, 1, 2).indeling(1, 1, 2, 3, 4).indeling(1, 1, 3, 5, 6).indeling(1, 1, 4, 7, 8);
    b.partij(1, 1, 1, 1, 2, 2).partij(1, 1, 2, 3, 4, 1).partij(1, 1, 3, 5, 6, 0).partij(1, 1, 4, 7, 8, 2);
    // Member 4 has the bye on board 3, with 0 for the opponent. No game goes with it, so its
    // result is stored separately below, with the same board number 3. Member 6 is absent and gets
    // an absence as well as a result.
    b.indeling(1, 2, 1, 1, 3).indeling(1, 2, 2, 2, 5).indeling(1, 2, 3, 4, 0, WedstrijdType::Oneven);
    b.partij(1, 2, 1, 1, 3, 1).partij(1, 2, 2, 2, 5, 0);
    b.uitslag({.lidnr = 4, .groep = 1, .ronde = 2, .soort = WedstrijdType::Oneven, .score = 0, .nr = 3});
    b.afwezig(6, 1, 2, int(WedstrijdType::Afgezegd));
    b.uitslag({.lidnr = 6, .groep = 1, .ronde = 2, .soort = WedstrijdType::Afgezegd, .score = 0});
    b.rondeDatum(2, 1, dinsdag.addDays(3), QStringLiteral("Eerste avond"));
    b.indeling(2, 1, 1, 3, 4).indeling(2, 1, 2, 5, 6).indeling(2, 1, 3, 7, 8).indeling(2, 1, 4, 9, 10);
    b.partij(2, 1, 1, 3, 4, 0).partij(2, 1, 2, 5, 6, 2).partij(2, 1, 3, 7, 8, 1).partij(2, 1, 4, 9, 10, 2);

    // The federation competition, as the season settings and the team dialogs store it.
    TJaargeg j;
    TClubTeamGeg teams;
    // Read first, so that the fields not set below go back with the values the season already had.
    j.Read(p_.db, p_.sel, teams);
    j.AantalPoules = 1;
    j.AantalTeams = 1;
    j.PuntenWinstTeams = 2;
    j.PuntenRemiseTeams = 1;
    j.PuntenVerliesTeams = 0;
    j.PuntenWinstExtSpeler = 1;
    j.PuntenRemiseExtSpeler = 0.5;
    j.PuntenVerliesExtSpeler = 0;
    j.KontributieSenioren = Euro(12350);
    j.KontributieJeugd = Euro(4500);
    j.RekeningSenioren = 8000;
    j.RekeningJeugd = 8000;
    j.Valuta = 1;
    j.Write(p_.db, p_.sel);
    TPoulegeg poules;
    // Numbering starts at 1: entry 1 of the teams points to poule 1, and the writes below pass
    // that same number.
    poules.Gegevens[1] = {4, 8, QStringLiteral("1A"), 1, 1, 0};
    teams.Gegevens[1] = {.Poule = 1, .LaatstIngevoerdeBordRonde = 1, .TeamLeider = 1, .ClubTeamNummer = 21001};
    // A row the records add starts without rounds; the second write stores them.
    for (int keer = 0; keer < 2; ++keer) {
        poules.Write(p_.db, p_.sel, 1, 0);
        teams.Write(p_.db, p_.sel, 1, 0);
    }
    b.bondsTeam(21001, QStringLiteral("Eigen 1")).bondsTeam(21002, QStringLiteral("Tegenstander"));
    b.bondsTeam(21003, QStringLiteral("Derde")).bondsTeam(21004, QStringLiteral("Vierde"));
    const QDate datum(FuzzJaar, 10, 5);
    b.teamWedstrijd(1, 1, 21001, 21002, datum).teamWedstrijd(1, 1, 21003, 21004, datum);
    const auto uitslag = [&](int team, int tegen, const char* lokatie, int score, double bordpunten) {
        b.teamUitslag({team, 1, FuzzJaar, 1, tegen, QLatin1String(lokatie), false, false, score, bordpunten, datum});
    };
    // A match takes two rows, one from each team's side, with the opponents and the place (T or U)
    // swapped. The rows must agree: the board points add up to 8 in both matches (5.5 + 2.5 and 4
    // + 4), and the scores to 2.
    uitslag(21001, 21002, "T", 2, 5.5);
    uitslag(21002, 21001, "U", 0, 2.5);
    uitslag(21003, 21004, "T", 1, 4);
    uitslag(21004, 21003, "U", 1, 4);
    // The board number doubles as the member number. Boards 1 to 3 score 2 and board 4 scores 1;
    // odd boards have W and even ones Z.
    for (int bord = 1; bord <= 4; ++bord) {
        b.bordUitslag({FuzzJaar, 1, 1, bord, bord, bord == 4 ? 1 : 2, bord % 2 ? QStringLiteral("W") : QStringLiteral("Z"), false, false, 1800, 0});
        b.bondsLid(bord, 1, 1);
    }

    // The books.
    VoegKontributieToe(p_.db, 1, FuzzJaar, 0, Euro(12350));
    VoegKontributieToe(p_.db, 2, FuzzJaar, 0, Euro(12350));
    b.rekening({1000, 0, 2, QStringLiteral("Kas"), Euro(-2500), false, 0, 0});
    b.rekening({8000, 1, 0, QStringLiteral("Contributie"), {}, true, 10, 2});
    b.rekening({1300, 0, 0, QStringLiteral("Debiteuren"), {}, false, 0, 0});
    b.rekening({4400, 1, 0, QStringLiteral("Huur"), {}, false, 0, 0});
    b.dagboek({1, 1000, 2, QStringLiteral("Kasboek"), 1, 0, QString()});
    b.dagboek({2, 1300, 1, QStringLiteral("Verkoop"), 1, 0, QStringLiteral("NL00BANK0123456789")});
    b.relatie({101, 0, 1, 1, FuzzJaar, QStringLiteral("Speler1"), QStringLiteral("Anna"), QString(), QString(), 0});
    b.relatie({102, 1, 0, 0, FuzzJaar, QStringLiteral("Drukkerij"), QString(), QString(), QString(), 4400});
    b.boeking({1, 1, -1, 1000, QDate(FuzzJaar, 9, 2), 101, Euro(12350), {}, QStringLiteral("Contributie"), 0, 3});
    b.boeking({1, 1, 1, 8000, QDate(FuzzJaar, 9, 2), 101, {}, Euro(12350), QStringLiteral("Contributie"), 0, 0});
    b.boeking({2, 1, -1, 1300, QDate(FuzzJaar, 9, 9), 102, {}, Euro(995), QStringLiteral("Huur"), 1, 0});
    b.boeking({2, 1, 1, 4400, QDate(FuzzJaar, 9, 9), 102, Euro(995), {}, QStringLiteral("Huur"), 1, 0});
    // The begin and end amounts follow from the lines: 0 plus the total of 123.50 gives 123.50.
    // The second document's total is negative, because its line -1 has the 9.95 in the other
    // column.
    financien::VoegRijToe(test::Pen(p_.db), financien::SeizoensTabel::Boekstuk,
               {{QStringLiteral("Dagboeknummer"), 1}, {QStringLiteral("Jaar"), FuzzJaar}, {QStringLiteral("Boekstuknummer"), 1},
                {QStringLiteral("Invoerdatum"), QDate(FuzzJaar, 9, 2)}, {QStringLiteral("TotaalBedrag"), QVariant::fromValue(Euro(12350))},
                {QStringLiteral("BeginBedrag"), QVariant::fromValue(Euro(0))}, {QStringLiteral("EindBedrag"), QVariant::fromValue(Euro(12350))},
                {QStringLiteral("Valuta"), 1}, {QStringLiteral("Afschriftnummer"), 7}});
    financien::VoegRijToe(test::Pen(p_.db), financien::SeizoensTabel::Boekstuk,
               {{QStringLiteral("Dagboeknummer"), 2}, {QStringLiteral("Jaar"), FuzzJaar}, {QStringLiteral("Boekstuknummer"), 1},
                {QStringLiteral("Invoerdatum"), QDate(FuzzJaar, 9, 9)}, {QStringLiteral("TotaalBedrag"), QVariant::fromValue(Euro(-995))},
                {QStringLiteral("Valuta"), 1}});
    // Comes after the bookings, since the totals are made from them.
    financien::HerbouwRelatieTotalen(test::Pen(p_.db, QDate(FuzzJaar, 9, 30)), FuzzJaar);
    financien::AgendaRij a;
    a.Jaar = FuzzJaar;
    a.Volgnummer = 1;
    a.Rekeningnummer = 1000;
    a.Invoerdatum = QDate(FuzzJaar, 10, 1);
    a.Relatienummer = 102;
    a.TegenRekening = 4400;
    a.TotaalBedrag = Euro(-995);
    a.Omschrijving = QStringLiteral("Huur");
    a.Frequentie = 2;
    financien::VoegBetalingToe(test::Pen(p_.db), a);
    t.commit();
}

// Each record is replaced by an empty one before it is read, so that nothing an import put in
// memory survives. The year's record goes first: its numbers of competitions, poules and teams
// tell the other reads how far to go. The team record is emptied last, as the year's read is
// handed it too.
void ImportSeizoen::Laad()
{
    p_.sel.HuidigJaar = FuzzJaar;
    p_.Jaargegevens = TJaargeg{};
    p_.Jaargegevens.Read(p_.db, p_.sel, p_.ClubTeamGegevens);
    p_.Competitiegegevens = TCompetitiegeg{};
    p_.Competitiegegevens.Read(p_.db, p_.sel, p_.Jaargegevens.AantalGroepen);
    p_.Poulegegevens = TPoulegeg{};
    p_.Poulegegevens.Read(p_.db, p_.sel, p_.Jaargegevens.AantalPoules);
    p_.ClubTeamGegevens = TClubTeamGeg{};
    p_.ClubTeamGegevens.Read(p_.db, p_.sel, p_.Jaargegevens.AantalTeams);
}

CompetitieDocumentOmgeving ImportSeizoen::Competitie()
{
    return {Omgeving::Van(p_), p_.AlgemeneGegevens, p_.Jaargegevens, p_.Competitiegegevens, p_.Poulegegevens, p_.ClubTeamGegevens};
}

FinancieleUitwisselingOmgeving ImportSeizoen::Financieel()
{
    return {Omgeving::Van(p_), p_.AlgemeneGegevens, p_.Jaargegevens};
}

uitwisseling::LedenOmgeving ImportSeizoen::Leden()
{
    return uitwisseling::LedenOmgevingUit(Omgeving::Van(p_), p_.AlgemeneGegevens, p_.Jaargegevens);
}

// One file name serves all inputs: the next call overwrites the content, so a path is good for one
// import at a time.
QString ImportSeizoen::AlsBestand(const QByteArray& bytes)
{
    const QString pad = map_ + QStringLiteral("/invoer.exp");
    SchrijfBytes(pad, bytes);
    return pad;
}

// Every row of every table, in the order the tables and their rows are stored: a change of any value changes it.
// SQLite writes each table's rows out itself (quote() keeps a value's type), so that the text table's thousands
// of rows cost little per input.
QByteArray ImportSeizoen::Digest()
{
    // The queries are built at the first call and kept, which takes the tables and columns to be
    // fixed from then on.
    if (digestVragen_.isEmpty()) {
        const std::vector<db::Row> tabellen =
            p_.db.query(QStringLiteral("Select name From sqlite_master Where type = 'table' and name not like 'sqlite_%' Order by name")).all();
        for (const db::Row& t : tabellen) {
            const QString naam = t.value(0).toString();
            QStringList kolommen;
            for (const db::Row& k : p_.db.query(QStringLiteral("Select name From pragma_table_info('%1')").arg(naam)).all())
                kolommen << QStringLiteral("quote(\"%1\")").arg(k.value(0).toString());
            // A table T with the rows (1, 'a') and (2, NULL) gives T2: followed by 1, 'a', 2 and
            // NULL, with character 31 between values and 30 between rows. Without coalesce an
            // empty table would make the whole text NULL; now it gives T0:.
            digestVragen_ << QStringLiteral("Select '%1' || count(*) || ':' || coalesce(group_concat(%2, char(30)), '') From \"%1\"")
                                 .arg(naam, kolommen.join(QStringLiteral(" || char(31) || ")));
        }
    }
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QString& vraag : digestVragen_)
        h.addData(p_.db.scalar(vraag).toString().toUtf8());
    return h.result();
}

// The function passed in tells by its result whether the document was stored, and that picks the
// check: the rules after a stored one, the unchanged rows after a refused one. Exceptions are not
// caught here, so one that escapes the import ends the run.
void ImportSeizoen::Probeer(const char* wat, const std::function<bool()>& importeer)
{
    // The rows a statement changed since the connection opened, rolled back ones among them: an import that
    // changed none changed nothing, and the digest is read only after one that did.
    const auto wijzigingen = [&] { return p_.db.scalar(QStringLiteral("Select total_changes()")).toLongLong(); };
    const qint64 gewijzigd = wijzigingen();
    {
        // Both checks read inside this transaction, while the import's changes can still be seen.
        // It ends with the block, before Laad, which must read the restored rows.
        db::Transaction proef(p_.db);
        const bool opgeslagen = importeer();
        if (opgeslagen) {
            // Each rule by its query alone: a quick proof that said the season holds a rule it breaks let the import
            // store it.
            static const std::vector<invariant::Invariant> kaal = [] {
                // The rules are copied, so that taking the proof away leaves the shared list as it
                // is. The list is static because regels holds pointers into it.
                std::vector<invariant::Invariant> k;
                for (const invariant::Invariant* r : invariant::SeizoensRegels()) {
                    k.push_back(*r);
                    k.back().houdt = nullptr;
                }
                return k;
            }();
            invariant::Regels regels;
            for (const invariant::Invariant& r : kaal)
                regels.push_back(&r);
            const std::vector<invariant::Schending> s = invariant::Schendingen(p_.db, regels, FuzzJaar);
            if (!s.empty()) {
                const Omgeving o = Omgeving::Van(p_);
                for (const invariant::Schending& b : s)
                    fprintf(stderr, "%s stored a season that breaks %s [%s]: %s (%s)\n", wat, b.regel->naam, qPrintable(b.sleutel.join(u' ')),
                            qPrintable(invariant::Melding(o, b)), qPrintable(b.bron));
                __builtin_trap();
            }
        } else if (wijzigingen() != gewijzigd && Digest() != voor_) {
            fprintf(stderr, "%s refused the document but changed a row\n", wat);
            __builtin_trap();
        }
        if (meld_)
            fprintf(stderr, "%s: %s; %s\n", wat, opgeslagen ? "stored" : "refused", qPrintable(ui_.laatste));
        // Cleared for each import, so that a message cannot turn up in the report of the next one.
        ui_.laatste.clear();
        // Not committed: the season as it was made.
    }
    // Laad does not read the general settings again, so the form is put back by hand.
    p_.AlgemeneGegevens.ExportXML = true;
    Laad();
}

// The form is chosen by the ExportXML setting, which therefore has to be set before the
// environment is made, and goes back to true afterwards. An export that gives no document yields
// empty bytes, as does any other kind.
QByteArray ImportSeizoen::Export(uitwisseling::Soort soort, bool tag)
{
    p_.AlgemeneGegevens.ExportXML = tag;
    QByteArray uit;
    switch (soort) {
    case uitwisseling::Soort::Leden:
        uit = uitwisseling::ExporteerLeden(Leden(), FuzzJaar, false);
        break;
    case uitwisseling::Soort::Intern:
        uit = MaakInternBestand(Competitie()).value_or(QByteArray());
        break;
    case uitwisseling::Soort::Extern:
        uit = MaakExternBestand(Competitie()).value_or(QByteArray());
        break;
    case uitwisseling::Soort::Financieel:
        uit = MaakFinancieelBestand(Financieel()).value_or(QByteArray());
        break;
    default:
        break;
    }
    p_.AlgemeneGegevens.ExportXML = true;
    return uit;
}

} // namespace club::fuzz
