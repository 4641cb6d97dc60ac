// The child of the kill test: starts as the program starts on the database it is given, then stores
// rounds of competition 1 and recalculates, round after round, until it is killed. Every twelve
// rounds it deletes them all and starts again, so deleting is interrupted too. A word after its seed
// gives it other work:
//   boeken                 booking documents of the cash day book, all deleted every twelve documents;
//   importeren <a> <b> [<seizoen>]
//                          the internal competition documents a and b imported in turn, into the
//                          current season or into <seizoen> (whose recalculation the program leaves to
//                          the next start);
//   extern <a> <b>         the external competition documents a and b imported in turn, each followed by
//                          the federation's team standings and players' recalculation;
//   teamronden             the federation poule's team rounds and the club team's board results stored,
//                          rounds 1 to 6 again and again, each followed by its recalculation as the
//                          dialogs do when they close;
//   deelnemers             a new start rating of a member of competition 1 stored by the participant
//                          editor, again and again, each followed by the recalculation its dialog runs
//                          when it closes;
//   bondsbestanden <kzr>   the federation's member list (new players joining competition 1), its rating list
//                          (new start ratings in competition 1) and the Keizer file <kzr> (into competition
//                          2, emptied first) imported in turn, each followed by
//                          the recalculation of the competitions it marked, as the dialogs do when they close;
//   bijwerken <sjabloon>   no start-up: the database upgraded step by step, and once it is up to date
//                          replaced by a copy of the older database <sjabloon>, to be upgraded again;
//   terugkijken            the standings list, the cross table and the round lines of competition 1 read for
//                          every earlier round in turn, back from the last entered, as the lists that look
//                          back read them, again and again.
// It writes "gestart" on its standard output once the start-up is done; any failure ends it with a
// message and a non-zero exit code.
#include "app/records/competitiecodes.h"
#include "stillediensten.h"
#include "competition/standings/ui/standui.h"
#include "program/shell/opstart.h"
#include "competition/results/rondeopslag.h"
#include "competition/standings/ui/sorterenform.h"
#include "finance/boekstukken.h"
#include "finance/boekstuksessie.h"
#include "exchange/competitie/competitiedocumenten.h"
#include "federation/players/bordinvoer.h"
#include "federation/teamresults/teamuitslagensessie.h"
#include "federation/teamresults/teamsorteren.h"
#include "federation/players/herberekenen.h"
#include "competition/participants/deelnemereditor.h"
#include "program/shell/openstaandeherberekeningen.h"
#include "database/upgrade/upgrade.h"
#include "app/texts/teksten.h"
#include "exchange/bond/bondsimport.h"
#include "exchange/bond/keizerimport.h"
#include "competition/roundlists/rondelijnen.h"
#include "competition/standings/herberekening.h"
#include "competition/standingslists/ranglijsten.h"
#include "competition/standingslists/tabeldb.h"

#include <QFile>
#include <cstdio>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <random>

using namespace club;

namespace {

struct Verslag : UserInterface {
    bool ja = false; // the next question is answered Yes
    void message(MessageKind, const QString& tekst) override { std::fprintf(stderr, "%s\n", qPrintable(tekst)); }
    Answer question(MessageKind, const QString& tekst, Buttons) override
    {
        if (std::exchange(ja, false))
            return Answer::Yes;
        std::fprintf(stderr, "unexpected question: %s\n", qPrintable(tekst));
        std::exit(5);
    }
};

// A window whose import dialogs are cancelled.
struct Venster : test::StilleDiensten {
    bool ImporteerLijstenDialoog() override { return false; }
    bool ImporteerTekstenDialoog() override { return false; }
};

constexpr int RondenPerReeks = 12;

// Cash documents of one to four lines on the costs and revenue accounts, until killed.
int Boek(Programma& p, Verslag& ui, std::mt19937& gen)
{
    const financien::FinancieOmgeving om{Omgeving::Van(p), p.Jaargegevens};
    constexpr qint64 rekeningen[] = {4020, 4030, 4100, 8200, 9000};
    for (;;) {
        const std::vector<financien::BoekstukRij> stukken = financien::LeesBoekstukken(om, 3);
        if (int(stukken.size()) >= RondenPerReeks) {
            std::vector<int> nummers;
            for (const financien::BoekstukRij& r : stukken)
                nummers.push_back(r.Kop.Boekstuknummer);
            ui.ja = true;
            if (financien::VerwijderBoekstukken(om, 3, nummers).verwijderd != int(nummers.size()))
                return 7;
            continue;
        }
        std::unique_ptr<financien::BoekstukSessie> s = financien::BoekstukSessie::Nieuw(om, 3);
        if (!s)
            return 7;
        s->kop.omschrijving = QStringLiteral("Kas %1").arg(s->Boekstuknummer());
        s->regels.clear();
        for (unsigned i = 0, n = 1 + gen() % 4; i < n; ++i) {
            financien::RegelInvoer r;
            r.rekening = rekeningen[gen() % 5];
            r.credit = s->CreditKant(r.rekening, financien::SoortBoeking::Standaard);
            r.bedrag = QStringLiteral("%1,%2").arg(1 + gen() % 300).arg(gen() % 100, 2, 10, QLatin1Char('0'));
            r.omschrijving = QStringLiteral("regel %1").arg(i + 1);
            s->regels.push_back(r);
        }
        if (!s->Opslaan())
            return 7;
    }
}

// The two internal competition documents imported in turn, until killed, into season `jaar`. The list
// layouts a document carries are taken over. Another season's records are its own, as the import
// dialog reads them.
int Importeer(Programma& p, Verslag& ui, const QString& a, const QString& b, int jaar)
{
    for (int keer = 0;; ++keer) {
        Omgeving kern = Omgeving::Van(p);
        DocumentSeizoen eigen;
        if (jaar != p.sel.HuidigJaar) {
            kern.sel.HuidigJaar = jaar;
            if (!LaadDocumentSeizoen(p.db, kern.sel, eigen))
                return 8;
        }
        const bool huidig = jaar == p.sel.HuidigJaar;
        CompetitieDocumentOmgeving o{kern, p.AlgemeneGegevens, huidig ? p.Jaargegevens : eigen.jaar,
                                     huidig ? p.Competitiegegevens : eigen.competities, huidig ? p.Poulegegevens : eigen.poules,
                                     huidig ? p.ClubTeamGegevens : eigen.clubteams};
        ui.ja = true;
        if (!ImporteerIntern(o, keer % 2 ? b : a).geslaagd)
            return 8;
        ui.ja = false;
    }
}

// The two external competition documents imported in turn, until killed, each followed by the team
// standings and the federation players' recalculation, as the import dialog does.
int ImporteerExterneDocumenten(Programma& p, const QString& a, const QString& b)
{
    for (int keer = 0;; ++keer) {
        CompetitieDocumentOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Poulegegevens,
                                     p.ClubTeamGegevens};
        if (!ImporteerExtern(o, keer % 2 ? b : a).geslaagd || !HerberekenBondsVanSeizoen(p, p.sel.HuidigJaar, true, true))
            return 8;
    }
}

// The federation: the four teams of poule 1 meet in a double round robin of six rounds (11, 12, 13, 14;
// club team 1 is team 11); each round's team results are stored through the team results' session with
// random board points, then the club team's eight boards with random members and results. After round
// 6 it goes on at round 1, so every store replaces a stored round.
int TeamRonden(Programma& p, std::mt19937& gen, const std::vector<int>& leden)
{
    using teamuitslag::Toets;
    // Per round of a cycle: home, away, home, away.
    constexpr int schema[6][4] = {{11, 12, 13, 14}, {13, 11, 14, 12}, {11, 14, 12, 13},
                                  {12, 11, 14, 13}, {11, 13, 12, 14}, {14, 11, 13, 12}};
    std::vector<int> spelers = leden;
    for (int keer = 0;; ++keer) {
        const int ronde = 1 + keer % 6;
        TeamUitslagOmgeving o{LijstOmgeving::Van(p), p.Poulegegevens, p.ClubTeamGegevens};
        TeamUitslagenSessie s(o);
        s.Open(1, ronde);
        while (!s.Wedstrijden().empty())
            s.Verwijder(0);
        for (int team : schema[ronde - 1])
            s.Kies(team);
        for (int m = 0; m < 2; ++m)
            for (unsigned i = 0, n = 1 + gen() % 6; i < n; ++i)
                s.Toets(m, gen() % 2 ? Toets::ThuisOmhoog : Toets::ThuisOmlaag);
        if (s.Wedstrijden().size() != 2 || !s.Opslaan())
            return 9;
        // The team results dialog makes the standings again when it closes.
        Omgeving kern = Omgeving::Van(p);
        if (!SorteerTeams(kern, p.Jaargegevens, p.Poulegegevens))
            return 9;

        bond::BordInvoerSessie b({Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens, p.Poulegegevens});
        b.Laad(1, ronde);
        for (int bord = 0; bord < int(b.Borden().size()); ++bord)
            b.Wis(bord);
        std::shuffle(spelers.begin(), spelers.end(), gen);
        constexpr bond::BordResultaat uitslagen[] = {bond::BordResultaat::Winst, bond::BordResultaat::Remise,
                                                     bond::BordResultaat::Verlies};
        for (int bord = 0; bord < int(b.Borden().size()); ++bord) {
            if (b.PlaatsSpeler(bord, {.lid = spelers[size_t(bord)], .teamBond = 1}) != bond::BordInvoerSessie::Plaatsing::Geplaatst)
                return 9;
            b.ZetUitslag(bord, uitslagen[gen() % 3]);
        }
        if (!b.Opslaan())
            return 9;
        // The board results dialog recalculates the federation players when it closes.
        if (!bond::HerberekenBondsspelers(bond::BondsSpelersOmgeving{Omgeving::Van(p), p.Jaargegevens, p.ClubTeamGegevens}))
            return 9;
    }
}

// The participant editor stores a new start rating of a member of competition 1 drawn at random, until
// killed; each store is followed by the recalculation the editor's caller runs when it closes.
int Deelnemers(Programma& p, std::mt19937& gen, const std::vector<int>& leden)
{
    for (;;) {
        const int lid = leden[gen() % leden.size()];
        const DeelnemersOmgeving om{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens};
        VeldInvoer<participants::Deelnemer> in = participants::ToonDeelnemer(om, lid, 1).invoer;
        in.Tekst(fieldOf<&participants::Deelnemer::StartRating>()).zet(QString::number(1200 + gen() % 1000));
        if (!participants::SlaDeelnemerOp(om, lid, 1, in).opgeslagen)
            return 10;
        p.sel.HuidigeGroep = 1;
        p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[1].LaatstIngevoerdeRonde;
        if (!SorteerCompetitieKern(StandOmgevingVan(p), 1))
            return 10;
    }
}

// The competitions the program's record holds marked, recalculated as the window does after a dialog.
bool SorteerGemarkeerde(Programma& p)
{
    for (int g = 1; g <= p.Jaargegevens.AantalGroepen && g <= TCompetitiegeg::MaxGroepen; ++g) {
        if (!p.Competitiegegevens.Gegevens[g].Sorteren)
            continue;
        p.sel.HuidigeGroep = g;
        p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[g].LaatstIngevoerdeRonde;
        if (!SorteerCompetitieKern(StandOmgevingVan(p), g))
            return false;
    }
    return true;
}

// The federation's files imported in turn, until killed, each followed by the recalculation of what it
// marked: a member list of two players with federation numbers never seen before, who join competition 1;
// a rating list of every person with a federation number; the Keizer file into competition 2, emptied
// first (in one transaction) of what the file brought the time before.
int Bondsbestanden(Programma& p, std::mt19937& gen, const QString& keizer)
{
    QFile f(keizer);
    if (!f.open(QIODevice::ReadOnly))
        return 11;
    const QByteArray kzr = f.readAll();
    for (int keer = 0;; ++keer) {
        bondsbestand::BondsOmgeving o{Omgeving::Van(p), p.AlgemeneGegevens, p.Jaargegevens, p.Competitiegegevens, p.Clubgegevens};
        if (keer % 3 == 0) {
            std::vector<bondsbestand::BondsLid> lijst(2);
            for (bondsbestand::BondsLid& l : lijst) {
                l.Bondsnummer = QString::number(80000000 + gen() % 10000000);
                l.Naam = QStringLiteral("Bond") + l.Bondsnummer;
                l.Voornaam = QStringLiteral("Lid");
                l.Rating = int(1200 + gen() % 1000);
            }
            if (!bondsbestand::ImporteerLeden(o, lijst, {1}))
                return 11;
        } else if (keer % 3 == 1) {
            std::vector<bondsbestand::Rating> ratings;
            for (const db::Row& r : p.db.query(QStringLiteral("SELECT Bondsnummer FROM Spelers WHERE coalesce(Bondsnummer, '') <> ''")).all())
                ratings.push_back({.Bondsnummer = r.getString(u"Bondsnummer"), .rating = int(1200 + gen() % 1000)});
            if (!bondsbestand::ImporteerRatings(o, ratings, {.competities = {1}}))
                return 11;
        } else {
            // Competition 2 emptied first (what an earlier Keizer file left), in one transaction.
            {
                db::Transaction t(p.db);
                for (const char* tabel : {"LedenGrp", "RndUitsl", "Indeling", "Afgelint", "AfwRonden", "Rondedat"})
                    p.db.exec(QStringLiteral("DELETE FROM %1 WHERE Jaar = :J AND Groep = 2").arg(QLatin1String(tabel)),
                              {{"J", p.sel.HuidigJaar}});
                p.db.exec(QStringLiteral("UPDATE Groepgeg SET Sorteren = 0, LaatstIngevoerdeRonde = 0, LaatstIngedeeldeRonde = 0 "
                                         "WHERE Jaar = :J AND Groep = 2"), {{"J", p.sel.HuidigJaar}});
                t.commit();
            }
            p.Competitiegegevens.Read(p.db, p.sel, p.Jaargegevens.AantalGroepen);
            if (!bondsbestand::ImporteerKeizer(o, 2, kzr))
                return 11;
        }
        if (!SorteerGemarkeerde(p))
            return 11;
    }
}

// The lists of competition 1 looked at for each earlier round, back from the last entered, until killed.
int KijkTerug(Programma& p)
{
    const int laatste = p.Competitiegegevens.Gegevens[1].LaatstIngevoerdeRonde;
    if (laatste < 2)
        return 12;
    for (;;)
        for (int ronde = laatste - 1; ronde >= 0; --ronde) {
            LijstOmgeving o = LijstOmgeving::Van(p);
            o.kern.sel.HuidigeGroep = 1;
            o.kern.sel.HuidigeRonde = ronde;
            o.kern.sel.StartRonde = 1;
            o.kern.sel.EindRonde = std::max(1, ronde);
            standingslists::Ranglijst lijst(o, standingslists::RanglijstSoortVan(1));
            lijst.MaakKolommen(9, 96);
            standingslists::TabelVraag v;
            v.Jaar = p.sel.HuidigJaar;
            v.Groep = 1;
            v.StartRonde = 1;
            v.EindRonde = std::max(1, ronde);
            const std::shared_ptr<const standings::RondeStand> stand =
                StandNaRonde(o.kern, o.jaar, o.competities, 1, o.rangschikking, lijst.Om().rondeStand);
            v.stand = stand.get();
            if (lijst.Aantal() == 0 || standingslists::LaadTabel(p.db, v).spelers.empty()
                || roundlists::LaadRondeLijnen(o, 1).stand.empty())
                return 12;
        }
}

// Upgrades the database at `pad` until killed; an up-to-date database is replaced (by renaming, so
// that a kill leaves the one or the other) with a copy of the older database `sjabloon`.
int WerkBij(const QString& pad, const QString& sjabloon)
{
    std::printf("gestart\n");
    std::fflush(stdout);
    const QString nieuw = pad + QStringLiteral(".nieuw");
    for (;;) {
        {
            Verslag ui;
            db::Database db;
            db.open(pad, false);
            TekstTabel teksten(db);
            Omgeving o{db, ui, teksten};
            o.sel.HuidigJaar = 2024;
            o.sel.HuidigeTaal = 1;
            if (upgrade::OpgeslagenVersie(db) != upgrade::LaatsteStap && !upgrade::WerkDatabaseBij(o, {}).gelukt)
                return 8;
        }
        QFile::remove(nieuw);
        if (!QFile::copy(sjabloon, nieuw) || std::rename(QFile::encodeName(nieuw).constData(), QFile::encodeName(pad).constData()) != 0)
            return 8;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::string woord = argc >= 5 ? argv[4] : "";
    const int nodig = woord.empty() ? 4 : woord == "importeren" ? (argc == 8 ? 8 : 7) : woord == "extern" ? 7
                      : woord == "bijwerken" || woord == "bondsbestanden" ? 6 : 5;
    if (argc != nodig || !(woord.empty() || woord == "boeken" || woord == "importeren" || woord == "extern" || woord == "teamronden"
                           || woord == "deelnemers" || woord == "bondsbestanden" || woord == "bijwerken" || woord == "terugkijken")) {
        std::fprintf(stderr, "usage: %s <database> <data folder> <seed> [boeken | importeren <a> <b> [<season>] | extern <a> <b> | "
                             "teamronden | deelnemers | bondsbestanden <kzr> | bijwerken <older database> | terugkijken]\n", argv[0]);
        return 1;
    }
    if (woord == "bijwerken") {
        try {
            return WerkBij(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[5]));
        } catch (const db::DbError& e) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message()));
            return 6;
        }
    }
    Verslag ui;
    Venster venster;
    Programma p(TProgramma::Schaken, ui);
    p.Vandaag = QDate(2025, 10, 15);
    p.mappen.ProgrammaMap = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    try {
        p.db.open(QString::fromLocal8Bit(argv[1]), false);
        if (!OpenDataBase(p, venster))
            return 2;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 2;
    }
    std::printf("gestart\n");
    std::fflush(stdout);

    // A database failure ends the child with its message, so the test can tell why it stopped.
    try {
        std::vector<int> leden;
        for (const db::Row& r : p.db.query(QStringLiteral("SELECT LidNummer FROM LedenGrp WHERE Jaar = :J AND Groep = 1 "
                                                          "ORDER BY LidNummer")).bind(QStringLiteral("J"), p.sel.HuidigJaar).all())
            leden.push_back(r.getInt(u"LidNummer"));
        std::mt19937 gen(unsigned(std::strtoul(argv[3], nullptr, 10)));
        if (woord == "boeken")
            return Boek(p, ui, gen);
        if (woord == "importeren")
            return Importeer(p, ui, QString::fromLocal8Bit(argv[5]), QString::fromLocal8Bit(argv[6]),
                             argc == 8 ? std::atoi(argv[7]) : p.sel.HuidigJaar);
        if (woord == "extern")
            return ImporteerExterneDocumenten(p, QString::fromLocal8Bit(argv[5]), QString::fromLocal8Bit(argv[6]));
        if (woord == "teamronden")
            return TeamRonden(p, gen, leden);
        if (woord == "deelnemers")
            return Deelnemers(p, gen, leden);
        if (woord == "bondsbestanden")
            return Bondsbestanden(p, gen, QString::fromLocal8Bit(argv[5]));
        if (woord == "terugkijken")
            return KijkTerug(p);
        p.sel.HuidigeGroep = 1;
        for (;;) {
            const TGroepgegRij& comp = p.Competitiegegevens.Gegevens[1];
            if (comp.LaatstIngevoerdeRonde >= RondenPerReeks) {
                UitslagOmgeving o{LijstOmgeving::Van(p), p.Competitiegegevens};
                if (!VerwijderRonden(o, 1, 1, true, true, nullptr))
                    return 3;
            } else {
                RondeInvoer invoer;
                invoer.groep = 1;
                invoer.ronde = comp.LaatstIngevoerdeRonde + 1;
                std::shuffle(leden.begin(), leden.end(), gen);
                for (size_t i = 0; i + 1 < leden.size(); i += 2) {
                    UitslagRegel r;
                    r.Witspeler = leden[i];
                    r.ZwartSpeler = leden[i + 1];
                    r.Wedstrijd = int(WedstrijdType::Partij);
                    r.Score = int(gen() % 3);
                    r.uitslag = r.Score == 2 ? Uitslag::Winst : r.Score == 1 ? Uitslag::Remise : Uitslag::Verlies;
                    invoer.regels.push_back(r);
                }
                invoer.leden = leden;
                UitslagOmgeving o{LijstOmgeving::Van(p), p.Competitiegegevens};
                invoer.gegevens = StandaardRondeGegevens(o, 1, invoer.ronde);
                if (!SlaRondeOp(o, invoer, nullptr))
                    return 3;
            }
            p.sel.HuidigeRonde = p.Competitiegegevens.Gegevens[1].LaatstIngevoerdeRonde;
            if (!SorteerCompetitieKern(StandOmgevingVan(p), 1))
                return 4;
        }
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 6;
    }
}
