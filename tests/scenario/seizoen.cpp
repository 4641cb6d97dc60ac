// The club season, step by step.
#include "seizoen.h"
#include "clubbouwer.h"
#include "program/shell/seizoenstart.h"
#include "competition/participants/omgeving.h"
#include "tournaments/teams/toernooiteams.h"
#include "tournaments/toernooispelers.h"
#include "app/records/competitiecodes.h"
#include "app/texts/importeren.h"
#include "database/upgrade/upgrade.h"

#include "platform/utils.h"
#include "tekst/results.h"
#include "tekst/roundlists.h"

#include <algorithm>
#include <tuple>

namespace club::test {

// Plays a season of three competitions through the program's own operations and checks what they
// store. Speel runs Begin, then SpeelRonde for each round, and closes with Afsluiten; within a
// round each competition is paired, given results, listed and checked in that order, as each step
// reads what the one before stored. The steps share the program p with its selection p.sel, the
// member numbers in leden and the answers queued in ui. An ASSERT of GoogleTest leaves only the
// function it stands in, so the steps are called inside ASSERT_NO_FATAL_FAILURE, which stops the
// caller too.
bool SeizoenDiensten::DatabaseUpdate(int)
{
    Omgeving o = Omgeving::Van(*programma);
    return upgrade::WerkDatabaseBij(o, {}).gelukt;
}

// Imports straight from the file in the program folder, with no dialog to choose one. The folder
// and the file name are joined without a slash, so ProgrammaMap has to end in one.
bool SeizoenDiensten::ImporteerLijstenDialoog()
{
    Programma& p = *programma;
    return ImporteerLijsten(p.db, p.mappen.ProgrammaMap + QStringLiteral("Lijsten.xml"), p.sel.HuidigeTaal, p.ui);
}

bool SeizoenDiensten::ImporteerTekstenDialoog()
{
    Programma& p = *programma;
    return ImporteerTeksten(p.db, p.mappen.ProgrammaMap + QStringLiteral("Teksten.xml"), p.sel.HuidigeTaal,
                            VorigeTekstVersie(p.AlgemeneGegevens, p.sel.HuidigeTaal, p.Formaatinstellingen), p.ui);
}

// The Dutch locale is passed in, not taken from the machine. The start has to leave one
// competition in season Jaar: Instellingen turns it into the Keizer competition and adds the other
// two.
void Seizoen::Installeer()
{
    ASSERT_TRUE(Opstarten(p, d, QLocale(QLocale::Dutch, QLocale::Netherlands)));
    ASSERT_EQ(p.sel.HuidigJaar, Jaar);
    ASSERT_EQ(p.Jaargegevens.AantalGroepen, 1);
    // The club starts without its member register here: persons and members get provisional numbers.
    AlgemeenInvoer in = VulAlgemeenInvoer(p);
    in.Vink(fieldOf<&TAlgemeen::Ledenregistratie>()) = false;
    const AlgemeenOpslag r = SlaAlgemeenOp(p, d, in);
    // Bericht is optional, so it is tested before its text goes into the failure message.
    ASSERT_TRUE(r.Sluiten) << (r.Bericht ? p.Bericht(*r.Bericht).toStdString() : std::string());
    ASSERT_FALSE(p.AlgemeneGegevens.Ledenregistratie);
}

// A Keizer competition in two named cycles, a Swiss open tournament paired by rating and a team
// competition of four boards, each with the settings page's checks.
void Seizoen::Instellingen()
{
    // Changes a copy of the competition's settings, because BeoordeelCompetitie compares the
    // stored settings with the new ones. Only its judgement b is passed on to be stored, and a
    // refusal ends the lambda before anything is written.
    auto bewaar = [this](int g, const std::function<void(TGroepgegRij&)>& wijzig) {
        TGroepgegRij nieuw = Comp(g);
        wijzig(nieuw);
        const CompetitieBeoordeling b = BeoordeelCompetitie(Comp(g), nieuw, false);
        ASSERT_FALSE(b.weigering) << g;
        SlaCompetitieOp(p.db, p.sel, p.Competitiegegevens, p.Jaargegevens.AantalGroepen, g, b);
    };
    bewaar(Keizer, [](TGroepgegRij& c) {
        c.CompetitieNaam = QStringLiteral("Keizercompetitie");
        c.VerantwoordelijkVoorGroep = true;
        c.PuntenSysteem = int(PuntenSysteem::Keizer);
        c.MaxAantalRonden = Ronden;
        c.AantalCycli = 2;
        c.IndelenOp = 0;
    });
    // The Keizer competition has its settings by now, as it is named the model of both new ones.
    // The Swiss is added before the team competition; the numbers Zwitsers and Teams used below
    // depend on that order.
    for (const auto& [naam, soort] : {std::pair{QStringLiteral("Zwitsers open"), SoortCompetitie::OpenToernooi},
                                      std::pair{QStringLiteral("Teamcompetitie"), SoortCompetitie::Clubcompetitie}}) {
        NieuweCompetitie n;
        n.model = Keizer;
        n.soort = soort;
        n.verantwoordelijk = true;
        n.naam = naam;
        ASSERT_EQ(VoegCompetitieToe(p.db, p.sel, p.Jaargegevens, p.Competitiegegevens, n), CompetitieToevoegen::Toegevoegd);
    }
    // Played as one cycle: nobody meets the same opponent twice.
    bewaar(Zwitsers, [](TGroepgegRij& c) {
        c.PuntenSysteem = int(PuntenSysteem::Zwitsers);
        c.AantalCycli = 1;
        c.TypeZwitsers = 1;
        c.IndelenOp = 1;
    });
    // Eight teams meet once in each of two cycles, by the Berger tables.
    bewaar(Teams, [](TGroepgegRij& c) {
        c.PuntenSysteem = int(PuntenSysteem::Zwitsers);
        c.AantalCycli = 2;
        c.AantalBordenPerpartij = 4;
        c.IndelenOp = 7;
    });
    ASSERT_EQ(p.Jaargegevens.AantalGroepen, 3);
    // Each reason is the first of its own competition, so both are later addressed as
    // EigenRedenCode(1). Another reason added before one of them would shift that number.
    int nr = 0;
    ASSERT_EQ(VoegAfwRedenToe(p.db, Jaar, Keizer, QStringLiteral("Toernooi elders"), 4, true, &nr), AfwRedenUitkomst::Gelukt);
    ASSERT_EQ(VoegAfwRedenToe(p.db, Jaar, Zwitsers, QStringLiteral("Vakantie"), 0.5, false, &nr), AfwRedenUitkomst::Gelukt);
    // Afsluiten expects these two names again in the next season.
    SlaCyclusnamenOp(p.db, Jaar, Keizer, {QStringLiteral("Najaar"), QStringLiteral("Voorjaar")});
}

// Forty persons, thirty-four of them members under provisional numbers (the register is off), two
// tournament players and eight teams.
void Seizoen::Personen()
{
    static const char* voornamen[] = {"Anna", "Bram", "Cees", "Dirk", "Eva", "Frits", "Gijs", "Hanna", "Ilse", "Joost"};
    // The surnames must all differ: LidnummersOpNaam uses them as its key, and Rondelijsten tells
    // games apart by the players' names. The ten first names do repeat, person 10 being called
    // Anna again.
    static const char* namen[] = {"Aalders", "Bakker", "Claassen", "Dekker", "Eijk", "Frans", "Groot", "Hendriks",
                                  "Ingen", "Jansen", "Kok", "Lammers", "Mulder", "Nijland", "Oosterhuis", "Peters",
                                  "Quist", "Rijken", "Smit", "Terpstra", "Uiterwijk", "Visser", "Wouters", "Xander",
                                  "Yildiz", "Zwart", "Achterberg", "Blom", "Coster", "Dijkstra", "Evers", "Fokker",
                                  "Gerritsen", "Haan", "IJzerman", "Jonker", "Kuipers", "Lubbers", "Meijer", "Noord"};
    LedenOmgeving o = Omgeving();
    std::vector<int> personen;
    for (int i = 0; i < 40; ++i) {
        SpelerInvoer g = SpelerInvoerVan(Speler{}, o.kern.formaat);
        g.Tekst<&Speler::Voornaam>().zet(QLatin1String(voornamen[i % 10]));
        g.Tekst<&Speler::Naam>().zet(QLatin1String(namen[i]));
        // Trek(n) is used as a draw from 0 up to n - 1, as where it indexes an array of four, so
        // the ratings run from 1300 to 2199.
        g.Tekst<&Speler::BondsRating>().zet(QString::number(1300 + Trek(900)));
        const SpelerUitkomst u = VoegSpelerToe(o, g);
        ASSERT_TRUE(u.gelukt) << i;
        ASSERT_LT(u.nummer, 0) << "a person is numbered provisionally while the register is off";
        personen.push_back(u.nummer);
    }
    LedenToevoegenInvoer in;
    // Persons 0 to 33 become members, 34 and 35 are kept for the open tournament, and 36 to 39
    // stay persons without a membership.
    in.personen.assign(personen.begin(), personen.begin() + 34);
    in.Begindatum = FormatDate(p.Vandaag, p.Formaatinstellingen);
    in.SpeeltIntern = true;
    const LedenToevoegenUitkomst u = MaakLeden(o, in);
    ASSERT_TRUE(u.gelukt);
    // Later steps name their players by position in this list, such as leden[17], so its order has
    // to stay as it is. RegisterAan replaces the numbers in place for the same reason.
    leden = u.nummers;
    for (int lid : leden) {
        ASSERT_LT(lid, 0) << "a member is numbered provisionally while the register is off";
        // The season has no team competition to enter them in; the plays box ticked makes them
        // players of the internal competitions all the same.
        const std::optional<LidWeergave> w = LeesLid(o, lid);
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->opgeslagen.SpeeltIntern);
    }
    // The last two persons become tournament players when the participants are entered.
    toernooiPersonen.assign(personen.begin() + 34, personen.begin() + 36);
    // The teams, each entered in the season as a tournament team of the team competition.
    for (int t = 0; t < 8; ++t) {
        const DeelnemersOmgeving om{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens};
        // u'A' + t runs from A to H, which gives Team A to Team H.
        const int nr = teams::VoegTeamToe(om, QStringLiteral("Team %1").arg(QChar(u'A' + t)), QStringLiteral("4"));
        // A team has a positive number at once, although the register is still off and persons and
        // members get negative ones.
        ASSERT_GT(nr, 0);
        const std::optional<toernooiteams::Toevoeging> e = toernooiteams::VoegToernooiTeamToe(om, nr, true, {Teams});
        ASSERT_TRUE(e);
        ASSERT_EQ(e->competities, std::vector<int>{Teams});
        // In the season a team plays under a member number of its own, e->lid. The competition's
        // rows hold that number and not the team number nr.
        teamLeden.push_back(e->lid);
    }
}

// Twenty members in the Keizer competition, twenty-four members and the two tournament players in the
// Swiss, the teams in the team competition; forbidden pairs and announced absences.
void Seizoen::Deelnemers()
{
    LedenOmgeving o = Omgeving();
    // Each is entered from the competition's list of candidates, as the add dialog offers them.
    auto schrijfIn = [&](int g, const std::vector<int>& wie) {
        // The candidates are read once per competition, so everyone in `wie` is checked against
        // the state before the first entry.
        std::set<int> kandidaten;
        const DeelnemersOmgeving om{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens};
        for (const participants::Kandidaat& k : participants::LeesKandidaten(om, g))
            kandidaten.insert(k.LidNummer);
        for (int lid : wie) {
            ASSERT_TRUE(kandidaten.count(lid)) << "competition " << g << " member " << lid;
            // A new TeSorteren for each member makes every entry a save of its own, finished by
            // Opgeslagen before the next one begins.
            TeSorteren sorteren(p.db, o.kern.sel, o.competities, o.AantalGroepen());
            VoegDeelnemerToe(o, sorteren, lid, g, 0);
            sorteren.Opgeslagen();
        }
    };
    // Positions 0 to 19 play the Keizer and 10 to 33 the Swiss, so ten members play in both.
    // Member 20 stays out of the Keizer competition here because SpeelRonde enters him in round 5.
    ASSERT_NO_FATAL_FAILURE(schrijfIn(Keizer, {leden.begin(), leden.begin() + 20}));
    ASSERT_NO_FATAL_FAILURE(schrijfIn(Zwitsers, {leden.begin() + 10, leden.begin() + 34}));
    // The tournament players are made and entered in the open tournament by the tournaments' add
    // operation, one at a time as the add dialog is used.
    toernooien::ToernooiOmgeving to{o.kern, o.algemeen, o.jaar, o.competities};
    for (int persoon : toernooiPersonen) {
        // The person numbers in toernooiPersonen are still the provisional ones, which hold until
        // RegisterAan runs. With one person per call, u.nummers[0] is the new player's number.
        const toernooien::ToernooiSpelersUitkomst u = toernooien::VoegToernooiSpelersToe(to, {{persoon}, true, {Zwitsers}});
        ASSERT_TRUE(u.gelukt);
        ASSERT_EQ(u.inschrijvingen, (std::vector<Inschrijving>{{u.nummers[0], Zwitsers}}));
        toernooi.push_back(u.nummers[0]);
    }
    // Tournament players are numbered in a range of their own from EersteToernooiNummer, so the
    // first two numbers are known beforehand. RegisterAan therefore maps only leden and leaves
    // this list alone.
    ASSERT_EQ(toernooi, (std::vector<int>{EersteToernooiNummer, EersteToernooiNummer + 1}));
    // The teams entered the team competition when they entered the season.
    for (int lid : teamLeden)
        ASSERT_TRUE(IsDeelnemer(p.db, lid, Teams, true)) << lid;
    // These pairs and the absences below are written under provisional numbers, which gives
    // RegisterAan negative numbers to replace in VerbodenInd and AfwRonden too. The players named
    // must take part in the competition: 0 and 1 in the Keizer, 14 to 16 in the Swiss.
    pairing::SlaVerbodenIndelingenOp(p.db, Jaar, {Keizer}, leden[0], {leden[1]}, {leden[1]});
    pairing::SlaVerbodenIndelingenOp(p.db, Jaar, {Zwitsers}, leden[14], {leden[15], leden[16]}, {leden[15], leden[16]});
    const int eigen = EigenRedenCode(1);
    // Speel looks up these same members and rounds at the end, so a change here has to be made
    // there as well. The one difference is round 4 of leden[17], which Uitslagen turns into an
    // external game.
    pairing::SlaAfwRondenOp(p.db, Jaar, leden[2], Keizer, 1, Ronden, {{2, int(WedstrijdType::Afgezegd)}, {9, eigen}});
    pairing::SlaAfwRondenOp(p.db, Jaar, leden[3], Keizer, 1, Ronden, {{4, int(WedstrijdType::Vrijgesteld)}});
    pairing::SlaAfwRondenOp(p.db, Jaar, leden[17], Zwitsers, 1, Ronden, {{3, int(WedstrijdType::Afgezegd)}, {4, int(WedstrijdType::Afgezegd)}, {8, eigen}});
}

// The general settings switch the member register on: provisional persons and members get their
// definitive numbers everywhere.
void Seizoen::RegisterAan()
{
    // The numbers are read before the save, because afterwards only the surname still links an old
    // number to its new one.
    const std::map<QString, int> namen = LidnummersOpNaam();
    AlgemeenInvoer in = VulAlgemeenInvoer(p);
    in.Vink(fieldOf<&TAlgemeen::Ledenregistratie>()) = true;
    in.Vink(fieldOf<&TAlgemeen::Internecompetitie>()) = true;
    // The answer has to be queued before the save, which asks its question while it runs.
    ui.answers.push_back(Answer::Yes); // renumbering the provisional members is asked
    const AlgemeenOpslag r = SlaAlgemeenOp(p, d, in);
    ASSERT_TRUE(r.Sluiten) << (r.Bericht ? p.Bericht(*r.Bericht).toStdString() : std::string());
    // This is the first question of the whole season; Speel expects one more by the end.
    ASSERT_EQ(ui.questions.size(), 1u);
    // Provisional numbers are negative, so one row below zero in any of these columns means that
    // the renumbering passed it by. VerbodenInd is checked twice, as it names a member on both
    // sides of the pair.
    for (const auto& [tabel, kolom] : {std::pair{"Spelers", "Spelernummer"}, {"Leden", "LidNummer"}, {"LedenGrp", "LidNummer"},
                                       {"VerbodenInd", "LidNr"}, {"VerbodenInd", "LidNrTegenstander"}, {"AfwRonden", "Lidnummer"}})
        EXPECT_EQ(p.db.scalar(QStringLiteral("Select count(*) From %1 Where %2 < 0").arg(QLatin1String(tabel), QLatin1String(kolom))).toInt(), 0)
            << tabel << "." << kolom;
    // The new numbers, found by the members' names.
    std::map<int, int> naar;
    // Joins the old and the new numbers by surname: if Aalders had -1 before and 1 now, naar[-1]
    // becomes 1. The at() throws when a name from before the save can no longer be found.
    for (const auto& [naam, oud] : namen)
        naar[oud] = LidnummersOpNaam().at(naam);
    for (int& l : leden)
        l = naar[l];
}

// Reads the year's member numbers with the surname as key. TypeLid = 0 keeps it to club members,
// so teams and tournament players are not in it. Of two members with one surname, only the row
// read last would remain.
std::map<QString, int> Seizoen::LidnummersOpNaam()
{
    std::map<QString, int> m;
    for (const db::Row& r : p.db.query(QStringLiteral("Select l.LidNummer, s.Naam From Leden l Join Spelers s On s.Spelernummer = "
                                                      "l.Spelernummer Where l.Jaar = :J and l.TypeLid = 0"))
                                .bind(QStringLiteral("J"), Jaar)
                                .all())
        m[r.getString(u"Naam")] = r.getInt(u"LidNummer");
    return m;
}

// The recalculation takes its competition from p.sel. The whole selection is copied first and put
// back afterwards, so the caller's current competition and round survive the call.
void Seizoen::Herbereken(int g)
{
    standings::SorteerOpdracht o;
    o.Groep = g;
    o.AantalGroepen = p.Jaargegevens.AantalGroepen;
    const Selectie bewaard = p.sel;
    p.sel.HuidigeGroep = g;
    standings::SorteerGroep(p.db, p.sel, p.Competitiegegevens, o);
    p.sel = bewaard;
}

// Pairs round r of competition g by its own method and stores the pairing.
void Seizoen::Ronde(int g, int r)
{
    // The pairing session gets no competition number of its own; it works on the current one in
    // p.sel, so this comes before the session is made.
    p.sel.HuidigeGroep = g;
    pairing::IndelingSessie s(pairing::IndelingOmgeving{Omgeving::Van(p), p.Competitiegegevens});
    s.Open();
    // The session works out for itself which round is next. It agrees with r only when the round
    // before was stored with its results, so a skipped or failed round shows here.
    ASSERT_EQ(s.IndelingsRonde(), r) << g;
    // A round-robin schedule wrote its later rounds when its first round was stored; its next cycle is
    // asked for.
    if (g == Teams && r == EersteRondeVanCyclus(Comp(g), 2))
        ui.answers.push_back(Answer::Yes);
    // Gelezen means that the round was already stored, and then it only has to be saved. Eight
    // teams need seven rounds to meet each other once, so the team competition has something to
    // make only where a cycle begins.
    if (!s.Gelezen()) {
        ASSERT_TRUE(s.Maak(paren_)) << "competition " << g << " round " << r;
    }
    ASSERT_TRUE(s.Opslaan()) << g << " " << r;
}

// Enters the results of the paired round through the results entry's line model and stores them.
void Seizoen::Uitslagen(int g, int r)
{
    p.sel.HuidigeGroep = g;
    const TGroepgegRij& c = Comp(g);
    // The round's members go into the line model together with the pairing.
    std::vector<int> lijst;
    for (const LijstLid& l : LeesLeden(LijstOmgeving::Van(p), g, r))
        lijst.push_back(l.Lidnummer);
    // The callback counts the model's messages and answers yes, so a message does not halt the
    // entry but fails the check on zero further down. It holds a reference to the counter, which
    // therefore has to be declared before the model.
    int meldingen = 0;
    RegelModel m(c, [&meldingen](MessageKind, tekst::Bericht, const QString&, Buttons) {
        ++meldingen;
        return Answer::Yes;
    });
    m.Laad(LeesIndeling(LijstOmgeving::Van(p), g, r), lijst);
    const bool team = IsTeamCompetitie(c);
    // True only in round 3 of the Keizer competition, and set to false after the first game, so
    // exactly one game is won by default. Speel counts on finding it among the stored rows.
    bool reglementair = g == Keizer && r == 3;
    for (int i = 0; i < int(m.Regels().size()); ++i) {
        const UitslagRegel& regel = m.Regels()[size_t(i)];
        // Only a game with both players gets a result here; absences and lines without Black stay
        // as they were loaded.
        if (regel.Wedstrijd != WedstrijdType::Partij || !regel.HeeftZwart())
            continue;
        // VulUitslag fills the current line and takes no index, so the line has to be made current
        // first.
        m.ZetHuidig(i);
        if (team) {
            // The draw of 0 to 8 is halved to 0 to 4 board points, the most that four boards can
            // give. Over 2 is a won match: a draw of 5 gives 2,5 points and score 2, 4 gives 2
            // points and score 1, 3 gives 1,5 points and score 0. Halves are exact in a double, so
            // bp == 2 can be trusted.
            const double bp = Trek(9) / 2.0;
            ASSERT_TRUE(m.VulUitslag(Uitslag::Bordpunten, bp > 2 ? 2 : bp == 2 ? 1 : 0, bp));
        } else if (reglementair) {
            ASSERT_TRUE(m.VulUitslag(Uitslag::WinstRegl, 2, 1));
            reglementair = false;
        } else {
            // A win is in the list twice, so White wins about half of the games and draws and
            // losses take a quarter each. The points are half the score: 2 gives 1, 1 gives 0,5
            // and 0 gives 0.
            static const Uitslag uitslagen[] = {Uitslag::Winst, Uitslag::Remise, Uitslag::Verlies, Uitslag::Winst};
            const Uitslag u = uitslagen[Trek(4)];
            ASSERT_TRUE(m.VulUitslag(u, ScoreVan(u, 0), ScoreVan(u, 0) / 2.0));
        }
    }
    // An external game: the Swiss player who announced round 4 off plays for the club instead.
    if (g == Zwitsers && r == 4) {
        // He announced this round off, so the pairing has left him free. The new line is then
        // looked up by its kind, since its place among the lines is not known here.
        ASSERT_TRUE(m.Afwezig(int(WedstrijdType::Extern), QString(), {leden[17]}));
        for (int i = 0; i < int(m.Regels().size()); ++i)
            if (m.Regels()[size_t(i)].Wedstrijd == WedstrijdType::Extern) {
                m.ZetHuidig(i);
                ASSERT_TRUE(m.VulUitslag(Uitslag::Winst, 2, 1));
            }
    }
    // Ordinary input must bring no message at all, and no line may be left in doubt before the
    // round is stored.
    ASSERT_EQ(meldingen, 0) << g << " " << r;
    ASSERT_TRUE(m.EersteTwijfel({}).geen()) << g << " " << r;
    // The lines and the members both come from the model, which has changed them since loading.
    // The round's other data are read from the database just now, so the save gives back what is
    // stored there.
    RondeInvoer in;
    in.groep = g;
    in.ronde = r;
    in.regels = m.Regels();
    in.leden = m.Leden();
    in.gegevens = LeesRondeGegevens(p.db, Jaar, g, r);
    UitslagOmgeving o{LijstOmgeving::Van(p), p.Competitiegegevens};
    ASSERT_TRUE(SlaRondeOp(o, in, &d)) << g << " " << r;
    // The next call of Ronde relies on this number to arrive at round r + 1.
    ASSERT_EQ(Comp(g).LaatstIngevoerdeRonde, r);
    // With no recalculation pending, Lijsten can read the standings straight away.
    ASSERT_FALSE(Comp(g).Sorteren) << "stored and recalculated";
}

// Writes one list into the folder lijsten under map_. QFile does not make folders, so that one has
// to exist already; a file of the same name is overwritten. The paths of HTML pages are also
// collected in `html`, so that they can be read and checked later.
void Seizoen::Schrijf(const QString& naam, const QByteArray& inhoud)
{
    const QString pad = map_ + QStringLiteral("/lijsten/") + naam;
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pad.toStdString();
    f.write(inhoud);
    if (naam.endsWith(QLatin1String(".html")))
        html.push_back(pad);
}

// The standings list, the cross table, the score table, the round results and the absences of the
// round, as text and as HTML.
void Seizoen::Lijsten(int g, int r)
{
    // The lists read the competition and round from p.sel. BepaalStartenEindronde then sets
    // StartRonde and EindRonde in it, which the tables below and Rondelijsten use, so these lines
    // come first.
    p.sel.HuidigeGroep = g;
    p.sel.HuidigeRonde = r;
    BepaalStartenEindronde(Comp(g), p.sel);
    // The round is padded to two digits, as in C1R05, which keeps the files in playing order when
    // sorted by name.
    const QString basis = QStringLiteral("C%1R%2").arg(g).arg(r, 2, 10, QLatin1Char('0'));

    standingslists::Ranglijst stand(LijstOmgeving::Van(p), standingslists::RanglijstSoortVan(1));
    // The columns are set before the rows are read, and the description is asked for last, once
    // for each kind of output.
    stand.MaakKolommen(9, 96);
    stand.LeesRijen();
    Schrijf(basis + QStringLiteral("-stand.txt"), listkit::textList(stand.Beschrijving(listkit::Output::Text)));
    Schrijf(basis + QStringLiteral("-stand.html"), listkit::htmlList(stand.Beschrijving(listkit::Output::Html), p.AlgemeneGegevens));

    using namespace standingslists;
    // One set of digits and widths serves both tables, so points look the same in each.
    CelOpmaak opmaak;
    const AantalCijfers cijfers = BepaalAantalCijfers(LijstOmgeving::Van(p), 0);
    opmaak.CijfersPunten = cijfers.CijfersPunten;
    opmaak.BreedtePunten = cijfers.BreedtePunten;
    opmaak.fmt = p.Formaatinstellingen;
    const bool team = club::IsTeamCompetitie(Comp(g));
    TabelVraag v;
    v.Jaar = Jaar;
    v.Groep = g;
    v.StartRonde = p.sel.StartRonde;
    v.EindRonde = p.sel.EindRonde;
    v.team = team;
    v.opmaak = opmaak;
    // Read once and used for both tables, which therefore show the same players and results.
    const TabelGegevens t = LaadTabel(p.db, v);
    ASSERT_FALSE(t.teVeel);
    TabelKop kop;
    kop.titel = Comp(g).CompetitieNaam + QStringLiteral(" ronde %1").arg(r);
    kop.lijstNaam = Comp(g).CompetitieNaam;
    kop.team = team;

    KruistabelInvoer ki;
    ki.spelers = t.spelers;
    ki.uitslagen = t.uitslagen;
    ki.gestopt = t.gestopt;
    ki.StartRonde = v.StartRonde;
    ki.EindRonde = v.EindRonde;
    ki.opmaak = opmaak;
    const Kruistabel kt = BouwKruistabel(ki);
    // Only the text version needs this print model, which depends on the letter size; the HTML
    // version is built from the table itself.
    const TabelPrintModel km = KruistabelPrintModel(kt.n, p.AlgemeneGegevens.LetterGrootte, kop, opmaak.BreedtePunten);
    Schrijf(basis + QStringLiteral("-kruistabel.txt"), listkit::textList(KruistabelLijst(kt, t.spelers, kop, opmaak, km)));
    Schrijf(basis + QStringLiteral("-kruistabel.html"),
            KruistabelHtml(kt, t.spelers, kop, opmaak, p.AlgemeneGegevens, Comp(g).LaatstIngevoerdeRonde));

    ScoretabelInvoer si;
    si.spelers = t.spelers;
    si.uitslagen = t.uitslagen;
    si.redenen = t.redenen;
    si.StartRonde = v.StartRonde;
    si.EindRonde = v.EindRonde;
    si.opmaak = opmaak;
    const Scoretabel st = BouwScoretabel(si);
    ScoretabelKop sk;
    sk.kop = kop;
    sk.rondeKop = QStringLiteral("Ronde");
    sk.StartRonde = v.StartRonde;
    sk.PuntenSysteem = Comp(g).PuntenSysteem;
    // The score table's model needs st.rondes, so the table has to be built before it.
    const TabelPrintModel sm =
        ScoretabelPrintModel(st.rondes, p.AlgemeneGegevens.LetterGrootte, kop, opmaak.BreedtePunten, sk.PuntenSysteem, false);
    Schrijf(basis + QStringLiteral("-scoretabel.txt"), listkit::textList(ScoretabelLijst(st, t.spelers, sk, opmaak, sm)));
    Schrijf(basis + QStringLiteral("-scoretabel.html"),
            ScoretabelHtml(st, t.spelers, sk, opmaak, p.AlgemeneGegevens, t.startWaarden));

    // Every participant who plays ranked once; one who stopped is left out of the standings and tables.
    std::multiset<int> gerangschikt;
    // Multisets and not sets, so that a double entry counts: {5, 5, 7} differs from {5, 7}, while
    // as sets they would be equal.
    for (int i = 0; i < stand.Aantal(); ++i)
        gerangschikt.insert(stand.Lidnummer(i));
    std::multiset<int> deelnemers;
    // Speelt = 1 leaves out whoever has stopped, such as leden[29] in the Swiss from round 7 on.
    for (const db::Row& rij : p.db.query(QStringLiteral("Select LidNummer From LedenGrp Where Jaar = :J and Groep = :G and Speelt = 1"))
                                  .bind(QStringLiteral("J"), Jaar)
                                  .bind(QStringLiteral("G"), g)
                                  .all())
        deelnemers.insert(rij.getInt(u"LidNummer"));
    EXPECT_EQ(gerangschikt, deelnemers) << "competition " << g << " round " << r;
    std::multiset<int> inTabel;
    for (const TabelSpeler& s : t.spelers)
        inTabel.insert(s.Lidnummer);
    EXPECT_EQ(inTabel, deelnemers) << "competition " << g << " round " << r;

    ASSERT_NO_FATAL_FAILURE(Rondelijsten(g, r, basis));
}

// The round results list and the absences list of round r, as text and as HTML: every game of the
// round on one line with both members, every absence of the round under its stored kind.
void Seizoen::Rondelijsten(int g, int r, const QString& basis)
{
    using namespace roundlists;
    const bool team = club::IsTeamCompetitie(Comp(g));
    // The headings number a round from the start round: with start 8, round 9 is printed as round
    // 2. The lower bound of 1 keeps that count right when the start round is below 1.
    const int start = std::max(1, p.sel.StartRonde);
    const NaamBreedtes breedtes = BepaalNaamlengte(LijstOmgeving::Van(p), g, AlleSpelers, 1024);
    // Teams have member numbers above 20000. The filter is added to both queries on RndUitsl
    // below, so that in a team competition only the rows of the teams themselves are compared.
    const QString filter = team ? QStringLiteral(" and Lidnummer > 20000") : QString();

    RondeWeergave w(LijstOmgeving::Van(p), g, BepaalUitslagTekst(LijstOmgeving::Van(p)), breedtes);
    const std::vector<UitslagRegel> regels = LeesRondeUitslagen(LijstOmgeving::Van(p), g, r);
    const listkit::ListDescription uitslagen = UitslagenLijst(LijstOmgeving::Van(p), w, regels, p.Bericht(tekst::Woorden::Ronde) + QStringLiteral(" %1").arg(r - start + 1));
    Schrijf(basis + QStringLiteral("-uitslagen.txt"), listkit::textList(uitslagen));
    Schrijf(basis + QStringLiteral("-uitslagen.html"), listkit::htmlList(uitslagen, p.AlgemeneGegevens));

    // The full names, found apart from the list's own look-up.
    std::map<int, QString> namen;
    // Teams get empty first names in the query, so that one loop builds both kinds of name. Empty
    // parts are left out before joining, which prevents double spaces: Anna, nothing and Aalders
    // become "Anna Aalders".
    for (const db::Row& rij : p.db.query(team ? QStringLiteral("Select l.LidNummer, '' Voornaam, '' Voorvoegsel, t.TeamNaam Naam From Leden l "
                                                               "Join CompetitieTeams t On t.Teamnummer = l.Teamnummer Where l.Jaar = :J")
                                              : QStringLiteral("Select l.LidNummer, s.Voornaam, s.Voorvoegsel, s.Naam From Leden l "
                                                               "Join Spelers s On s.Spelernummer = l.Spelernummer Where l.Jaar = :J"))
                                  .bind(QStringLiteral("J"), Jaar)
                                  .all()) {
        QStringList delen;
        for (const char16_t* veld : {u"Voornaam", u"Voorvoegsel", u"Naam"})
            if (!rij.getString(veld).isEmpty())
                delen << rij.getString(veld);
        namen[rij.getInt(u"LidNummer")] = delen.join(QLatin1Char(' '));
    }
    // Columns 0 and 2 hold the names of White and Black. The HTML cells are taken for the
    // comparison with the full names.
    std::multiset<std::pair<QString, QString>> opLijst;
    for (int i = 0; i < uitslagen.rowCount(); ++i)
        opLijst.insert({uitslagen.rows->cell(i, 0, listkit::Output::Html), uitslagen.rows->cell(i, 2, listkit::Output::Html)});
    int partijen = 0;
    // A game is stored once for each side; Kleur = 'W' takes White's row only, so each game is
    // counted once.
    for (const db::Row& rij : p.db.query(QStringLiteral("Select Lidnummer, LidnummerTegenstander From RndUitsl Where Jaar = :J and Groep = :G "
                                                        "and Ronde = :R and WedstrijdType = 0 and Kleur = 'W'") + filter)
                                  .bind(QStringLiteral("J"), Jaar)
                                  .bind(QStringLiteral("G"), g)
                                  .bind(QStringLiteral("R"), r)
                                  .all()) {
        ++partijen;
        const int wit = rij.getInt(u"Lidnummer"), zwart = rij.getInt(u"LidnummerTegenstander");
        // The game has to be there exactly once, first by numbers in the lines read and then by
        // names on the finished list. A missing game gives 0, a repeated one 2.
        EXPECT_EQ(std::count_if(regels.begin(), regels.end(),
                                [&](const UitslagRegel& u) { return u.Wedstrijd == WedstrijdType::Partij && u.Witspeler == wit && u.ZwartSpeler == zwart; }),
                  1)
            << "competition " << g << " round " << r << ": " << wit << " - " << zwart;
        EXPECT_EQ(opLijst.count({namen[wit], namen[zwart]}), 1u)
            << "competition " << g << " round " << r << ": " << namen[wit].toStdString() << " - " << namen[zwart].toStdString();
    }
    // Without this check a round with no stored games would pass, as the loop above would have
    // nothing to compare.
    EXPECT_GT(partijen, 0) << "competition " << g << " round " << r;

    // The absences list of the round: each kind the list offers, one after the other.
    namespace afwezigtekst = tekst::Afweziglijst;
    const tekst::Plaats plaats = afwezigtekst::plaats;
    LijstKop kop;
    kop.titel = p.teksten.LeesLijstTekst(p.sel.HuidigeTaal, plaats.Hmnu(), plaats.Mnu(), plaats.Smnu(), plaats.Prog(), 1) + QLatin1Char(' ')
        + Comp(g).CompetitieNaam;
    kop.subtitel = p.Bericht(tekst::Woorden::Ronde) + QStringLiteral(" %1 ").arg(r - start + 1) + p.Bericht(tekst::Woorden::Seizoen) + QLatin1Char(' ')
        + SeizoenTekst(p.sel.HuidigJaar, p.sel.BeginMaand);
    kop.koppen = {p.Bericht(afwezigtekst::KolomRonde), p.Bericht(afwezigtekst::KolomVoornaam), p.Bericht(afwezigtekst::KolomNaam),
                  p.Bericht(afwezigtekst::KolomReden)};
    kop.StartRonde = start;
    kop.team = team;
    kop.BreedteVoornaam = breedtes.BreedteVoornaam;
    kop.BreedteNaam = breedtes.BreedteNaam;
    kop.BreedteSpelersnaam = breedtes.BreedteSpelersnaam;
    kop.labels = {p.Bericht(afwezigtekst::Blad), p.Bericht(afwezigtekst::Datum), QString()};
    std::vector<AfwezigRij> afwezig;
    std::multiset<std::pair<int, int>> gelezen; // member, kind
    // Each kind has a query of its own. The kinds are gathered in one vector, so the list shows
    // them in this order.
    for (Afwezigheid soort : {Afwezigheid::Extern, Afwezigheid::Afgezegd, Afwezigheid::Oneven, Afwezigheid::Vrijgesteld,
                              Afwezigheid::ReglWinst, Afwezigheid::ReglVerlies, Afwezigheid::EigenRedenen}) {
        // Instellingen gave own reasons to the Keizer and the Swiss competition only, so the team
        // competition skips this kind.
        if (soort == Afwezigheid::EigenRedenen && !HeeftEigenRedenen(LijstOmgeving::Van(p), g))
            continue;
        AfwezigVraag v;
        v.Jaar = Jaar;
        v.Groep = g;
        // Start and end are the same round, so nothing from earlier rounds gets into the list.
        v.StartRonde = v.EindRonde = r;
        v.soort = soort;
        for (const AfwezigRij& a : LeesAfwezigen(LijstOmgeving::Van(p), v)) {
            EXPECT_EQ(a.Ronde, r);
            gelezen.insert({a.Lidnummer, int(soort)});
            afwezig.push_back(a);
        }
    }
    const listkit::ListDescription afwezigen = AfwezigenLijst(afwezig, kop);
    Schrijf(basis + QStringLiteral("-afwezig.txt"), listkit::textList(afwezigen));
    Schrijf(basis + QStringLiteral("-afwezig.html"), listkit::htmlList(afwezigen, p.AlgemeneGegevens));

    // Every stored row but a game, under its kind; an own reason with its description.
    std::map<int, QString> eigen;
    // The descriptions are read apart from the list, so the reason it prints can be compared with
    // the stored one.
    for (const db::Row& rij : p.db.query(QStringLiteral("Select RedenNr, Omschrijving From AfwReden Where Jaar = :J and Groep = :G"))
                                  .bind(QStringLiteral("J"), Jaar)
                                  .bind(QStringLiteral("G"), g)
                                  .all())
        eigen[rij.getInt(u"RedenNr")] = rij.getString(u"Omschrijving");
    std::multiset<std::pair<int, int>> opgeslagen;
    for (const db::Row& rij : p.db.query(QStringLiteral("Select Lidnummer, WedstrijdType From RndUitsl Where Jaar = :J and Groep = :G "
                                                        "and Ronde = :R and WedstrijdType <> 0") + filter)
                                  .bind(QStringLiteral("J"), Jaar)
                                  .bind(QStringLiteral("G"), g)
                                  .bind(QStringLiteral("R"), r)
                                  .all()) {
        const int soort = rij.getInt(u"WedstrijdType"), lid = rij.getInt(u"Lidnummer");
        // The other values of Afwezigheid equal the stored WedstrijdType codes and are compared
        // directly. Own reasons each have a code of their own and are brought together here under
        // the single kind EigenRedenen.
        opgeslagen.insert({lid, IsEigenRedenCode(soort) ? int(Afwezigheid::EigenRedenen) : soort});
        if (IsEigenRedenCode(soort)) {
            EXPECT_TRUE(std::any_of(afwezig.begin(), afwezig.end(), [&](const AfwezigRij& a) {
                return a.Lidnummer == lid && a.Reden == eigen[RedenNrVanCode(soort)];
            })) << "competition " << g << " round " << r << " member " << lid;
        }
    }
    // Equal multisets mean that no absence is missing from the list, none is added and none stands
    // there twice.
    EXPECT_EQ(gelezen, opgeslagen) << "competition " << g << " round " << r;
}

// The stored rows of the season so far: nobody twice in a round, points the sum of the rounds.
void Seizoen::Controleer(int g, int r)
{
    // Counts the members with more than one row in a round. Rows of WedstrijdType 1 are left out
    // of the count, so such a row may stand beside another.
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select count(*) From (Select Lidnummer From RndUitsl Where Jaar = :J and Groep = :G "
                                         "and WedstrijdType <> 1 Group by Ronde, Lidnummer Having count(*) > 1)"),
                          {{QStringLiteral("J"), Jaar}, {QStringLiteral("G"), g}})
                  .toInt(),
              0)
        << "competition " << g << " round " << r;
    // Puts White and Black of every pairing in one column and looks for a member who is there
    // twice in a round, for instance as White on one line and Black on another. Union all is
    // needed, as a plain Union would merge the very duplicates sought. Black must be above 0, or
    // several lines without an opponent would count as one member paired more than once.
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select count(*) From (Select w From (Select Ronde, LidNummerWitSpeler w From Indeling "
                                         "Where Jaar = :J and Groep = :G Union all Select Ronde, LidNummerZwartSpeler From Indeling "
                                         "Where Jaar = :J and Groep = :G and LidNummerZwartSpeler > 0) Group by Ronde, w Having count(*) > 1)"),
                          {{QStringLiteral("J"), Jaar}, {QStringLiteral("G"), g}})
                  .toInt(),
              0)
        << "competition " << g << " round " << r;
    const TGroepgegRij& c = Comp(g);
    // No pair meets twice within a cycle.
    std::map<std::tuple<int, int, int>, int> ontmoetingen;
    for (const db::Row& rij : p.db.query(QStringLiteral("Select Lidnummer, LidnummerTegenstander, Ronde From RndUitsl Where Jaar = :J "
                                                        "and Groep = :G and WedstrijdType = 0 and Kleur = 'W'"))
                                  .bind(QStringLiteral("J"), Jaar)
                                  .bind(QStringLiteral("G"), g)
                                  .all()) {
        const int a = rij.getInt(u"Lidnummer"), b = rij.getInt(u"LidnummerTegenstander");
        // The smaller number goes first, so 12 against 7 and 7 against 12 share one key. The cycle
        // is part of the key, because the same two may meet again in the next one.
        const std::tuple<int, int, int> paar{std::min(a, b), std::max(a, b), Cyclus(c, rij.getInt(u"Ronde"))};
        EXPECT_EQ(++ontmoetingen[paar], 1)
            << "competition " << g << " round " << rij.getInt(u"Ronde") << ": " << a << " and " << b << " met before in the cycle";
    }
    // Forbidden pairs never meet.
    EXPECT_EQ(p.db.scalar(QStringLiteral("Select count(*) From RndUitsl u Join VerbodenInd v On v.Jaar = u.Jaar and v.Groep = u.Groep "
                                         "and v.LidNr = u.Lidnummer and v.LidNrTegenstander = u.LidnummerTegenstander "
                                         "Where u.Jaar = :J and u.Groep = :G"),
                          {{QStringLiteral("J"), Jaar}, {QStringLiteral("G"), g}})
                  .toInt(),
              0)
        << "competition " << g << " round " << r;
    // When the points count per cycle, the sum starts at the first round of the cycle that holds
    // r; otherwise it runs from round 1.
    const int eerste = c.CompetitiePerCyclus ? EersteRondeVanCyclus(c, Cyclus(c, r)) : 1;
    // Compares the total in the standings with the start points plus the sum of the rounds: 10 at
    // the start with rounds of 1 and 0,5 must give 11,5. The start points come from another column
    // for the Keizer system than for the rest. The coalesce gives 0 for a member without rows,
    // where sum alone would give null, and the small margin allows for rounding in the sum.
    for (const db::Row& rij :
         p.db.query(QStringLiteral("Select a.Lidnummer, a.TotaalPunten, %1 BeginPunten, "
                                   "(Select coalesce(sum(u.Punten), 0) From RndUitsl u Where u.Jaar = a.Jaar and u.Groep = a.Groep "
                                   "and u.Lidnummer = a.Lidnummer and u.Ronde between :E and :R) Som "
                                   "From Afgelint a Join LedenGrp g On g.LidNummer = a.Lidnummer and g.Groep = a.Groep and g.Jaar = a.Jaar "
                                   "Where a.Jaar = :J and a.Groep = :G")
                        .arg(c.PuntenSysteem == int(PuntenSysteem::Keizer) ? QStringLiteral("g.BeginPuntenKeizer")
                                                                            : QStringLiteral("g.BarrierePunten + g.BeginPunten")))
             .bind(QStringLiteral("J"), Jaar)
             .bind(QStringLiteral("G"), g)
             .bind(QStringLiteral("E"), eerste)
             .bind(QStringLiteral("R"), r)
             .all())
        EXPECT_NEAR(rij.getDouble(u"TotaalPunten"), rij.getDouble(u"Som") + rij.getDouble(u"BeginPunten"), 1e-9)
            << "competition " << g << " round " << r << " member " << rij.getInt(u"Lidnummer");
}

// A new season from this one, a switch to it and back, the season moved to another year by a later
// start month, and the new season deleted.
void Seizoen::Afsluiten()
{
    // The later steps need the earlier ones: the next season has to exist before the switch, and
    // this season must be current again before the start month moves it.
    const int volgend = Jaar + 1;
    ASSERT_EQ(ControleerNieuwSeizoen(SeizoenOmgevingVan(p), volgend), NieuwSeizoenKeuze::Goed);
    MaakNieuwSeizoen(SeizoenOmgevingVan(p), p.sel, d, volgend);
    // Making the new season must not switch to it.
    ASSERT_EQ(p.sel.HuidigJaar, Jaar);
    // All 34 are still members: leden[29] stopped with the Swiss competition, not with the club.
    EXPECT_EQ(p.db.count(QStringLiteral("Leden"), {{QStringLiteral("Jaar"), volgend}, {QStringLiteral("TypeLid"), 0}}), 34);
    // Club members who still play are carried into every competition; tournament players and teams are not.
    const QString spelers = QStringLiteral("Select count(*) From LedenGrp g Join Leden l On l.LidNummer = g.LidNummer and l.Jaar = g.Jaar "
                                           "Where g.Jaar = :J and g.Groep = :G and g.Speelt = 1 and l.TypeLid = 0");
    // The team competition takes part too, with 0 on both sides, as its participants are teams.
    for (int g = 1; g <= 3; ++g)
        EXPECT_EQ(p.db.scalar(spelers, {{QStringLiteral("J"), volgend}, {QStringLiteral("G"), g}}).toInt(),
                  p.db.scalar(spelers, {{QStringLiteral("J"), Jaar}, {QStringLiteral("G"), g}}).toInt())
            << g;
    EXPECT_GT(p.db.count(QStringLiteral("Afgelint"), {{QStringLiteral("Jaar"), volgend}, {QStringLiteral("Groep"), Keizer}}), 0)
        << "start values come from the final standings";
    HoudtElkeRegel(p, "the next season", volgend);
    // Setting the year alone is not enough: InitJaarGegevens loads the settings of that season,
    // and until it has run p still holds the old season's.
    p.sel.HuidigJaar = volgend;
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, d));
    EXPECT_EQ(p.Jaargegevens.AantalGroepen, 3);
    // The new season starts with no round entered, while 786 expects the old one to have kept all
    // its rounds.
    EXPECT_EQ(p.Competitiegegevens.Gegevens[Keizer].LaatstIngevoerdeRonde, 0);
    EXPECT_EQ(LeesCyclusnamen(p.db, volgend, Keizer, 2), (QStringList{QStringLiteral("Najaar"), QStringLiteral("Voorjaar")}));
    p.sel.HuidigeGroep = Keizer;
    standingslists::Ranglijst start(LijstOmgeving::Van(p), standingslists::RanglijstSoortVan(1));
    start.MaakKolommen(9, 96);
    start.LeesRijen();
    Schrijf(QStringLiteral("%1-C1-start.txt").arg(volgend), listkit::textList(start.Beschrijving(listkit::Output::Text)));

    // The same two steps back. The change of the start month below has to find the played season
    // as the current one.
    p.sel.HuidigJaar = Jaar;
    ASSERT_TRUE(InitJaarGegevens(SeizoenOmgevingVan(p), p.sel, d));
    EXPECT_EQ(p.Competitiegegevens.Gegevens[Keizer].LaatstIngevoerdeRonde, Ronden);

    // A later start month puts today in the season before, which has no data: this season moves there.
    AlgemeenInvoer in = VulAlgemeenInvoer(p);
    in.Tekst(fieldOf<&TAlgemeen::Maand>()).zet(QStringLiteral("10"));
    const AlgemeenOpslag r = SlaAlgemeenOp(p, d, in);
    ASSERT_TRUE(r.Sluiten) << (r.Bericht ? p.Bericht(*r.Bericht).toStdString() : std::string());
    EXPECT_TRUE(r.SeizoenGewijzigd);
    EXPECT_EQ(p.sel.HuidigJaar, Jaar - 1);
    // Both years are expected with the newest first.
    EXPECT_EQ(Seizoenen(p.db), (std::vector<int>{volgend, Jaar - 1}));
    // The rows have to be moved and not copied, so the old year holds no results any more.
    EXPECT_EQ(p.db.count(QStringLiteral("RndUitsl"), {{QStringLiteral("Jaar"), Jaar}}), 0);
    HoudtElkeRegel(p, "the season moved");

    // The check only reports whether the season may be deleted; VerwijderSeizoen does the work. It
    // is given the current season and the one today falls in with start month 10, and `volgend` is
    // neither.
    ASSERT_EQ(ControleerSeizoenVerwijderen(p.db, volgend, p.sel.HuidigJaar, SeizoenVanDatum(p.Vandaag, 10)),
              SeizoenVerwijderen::Verwijderd);
    VerwijderSeizoen(p.db, volgend);
    EXPECT_EQ(Seizoenen(p.db), std::vector<int>{Jaar - 1});
    // SQLite answers with the single word ok when it finds no damage, and otherwise with a list of
    // problems.
    EXPECT_EQ(p.db.scalar(QStringLiteral("Pragma integrity_check")).toString(), QStringLiteral("ok"));
}

// The register goes on last, so that members, entries, forbidden pairs and absences all exist
// under provisional numbers first. The numbers in leden change in that step and should not be
// copied before Begin has finished.
void Seizoen::Begin()
{
    ASSERT_NO_FATAL_FAILURE(Installeer());
    ASSERT_NO_FATAL_FAILURE(Instellingen());
    ASSERT_NO_FATAL_FAILURE(Personen());
    ASSERT_NO_FATAL_FAILURE(Deelnemers());
    ASSERT_NO_FATAL_FAILURE(RegisterAan());
    HoudtElkeRegel(p, "the season's start");
}

void Seizoen::SpeelRonde(int r)
{
    // Member 20 is the first who was not entered in the Keizer competition at the start. He comes
    // in before the pairing, so he can be paired in this round.
    if (r == 5) { // a late entrant
        LedenOmgeving o = Omgeving();
        TeSorteren sorteren(p.db, o.kern.sel, o.competities, o.AantalGroepen());
        VoegDeelnemerToe(o, sorteren, leden[20], Keizer, 0);
        sorteren.Opgeslagen();
    }
    // Member 29 plays in the Swiss only. As he has results, he is expected to be marked as not
    // playing. The Swiss goes from 26 participants to 25, which leaves one of them without an
    // opponent.
    if (r == 7) { // a player stops after six rounds
        DeelnemersOmgeving om{Omgeving::Van(p), p.Competitiegegevens, p.Jaargegevens};
        const participants::VerwijderUitkomst u = participants::VerwijderDeelnemers(om, Zwitsers, {leden[29]});
        ASSERT_EQ(u.nietSpelend, 1);
    }
    for (int g = 1; g <= 3; ++g) {
        ASSERT_NO_FATAL_FAILURE(Ronde(g, r));
        ASSERT_NO_FATAL_FAILURE(Uitslagen(g, r));
        ASSERT_NO_FATAL_FAILURE(Lijsten(g, r));
        ASSERT_NO_FATAL_FAILURE(Controleer(g, r));
    }
    HoudtElkeRegel(p, qPrintable(QStringLiteral("round %1").arg(r)));
}

void Seizoen::Speel()
{
    ASSERT_NO_FATAL_FAILURE(Begin());
    for (int r = 1; r <= Ronden; ++r)
        ASSERT_NO_FATAL_FAILURE(SpeelRonde(r));
    // The season held every kind of line: games and draws, announced absences for a fixed and an
    // own reason, an exemption, byes, a default win and an external game.
    auto aantal = [this](const QString& waar) {
        return p.db.scalar(QStringLiteral("Select count(*) From RndUitsl Where Jaar = :J and ") + waar, {{QStringLiteral("J"), Jaar}})
            .toInt();
    };
    EXPECT_GT(aantal(QStringLiteral("WedstrijdType = 0 and Score = 1")), 0);
    // The announced absences stand in their rounds; the one of round 4 became an external game.
    const struct {
        int lid, groep, ronde, soort;
    } aangekondigd[] = {{leden[2], Keizer, 2, int(WedstrijdType::Afgezegd)},    {leden[2], Keizer, 9, EigenRedenCode(1)},
                        {leden[3], Keizer, 4, int(WedstrijdType::Vrijgesteld)}, {leden[17], Zwitsers, 3, int(WedstrijdType::Afgezegd)},
                        {leden[17], Zwitsers, 4, int(WedstrijdType::Extern)},   {leden[17], Zwitsers, 8, EigenRedenCode(1)}};
    // A missing row would read as 0, the kind of a game. None of the expected kinds is 0, so a
    // lost absence fails here as well.
    for (const auto& a : aangekondigd)
        EXPECT_EQ(p.db.scalar(QStringLiteral("Select WedstrijdType From RndUitsl Where Jaar = :J and Groep = :G and Ronde = :R "
                                             "and Lidnummer = :L"),
                              {{QStringLiteral("J"), Jaar}, {QStringLiteral("G"), a.groep}, {QStringLiteral("R"), a.ronde},
                               {QStringLiteral("L"), a.lid}})
                      .toInt(),
                  a.soort)
            << "member " << a.lid << " round " << a.ronde;
    // Each kind has to occur at least once, or the round checks would have passed without ever
    // meeting it.
    for (int soort : std::initializer_list<int>{int(WedstrijdType::Extern), int(WedstrijdType::Afgezegd), int(WedstrijdType::Oneven), int(WedstrijdType::Vrijgesteld),
                                                int(WedstrijdType::ReglementairGewonnen), EigenRedenCode(1)})
        EXPECT_GT(aantal(QStringLiteral("WedstrijdType = %1").arg(soort)), 0) << soort;
    // Comes after the counts above, because it moves the season away from Jaar and those queries
    // would then find nothing.
    ASSERT_NO_FATAL_FAILURE(Afsluiten());
    // Only errors fail the season; messages of another kind are allowed.
    for (const auto& [soort, tekst] : ui.messages)
        EXPECT_NE(soort, MessageKind::Error) << tekst.toStdString();
    EXPECT_EQ(ui.questions.size(), 2u) << "the season asks nothing but the renumbering and the second cycle";
}

} // namespace club::test
