/*
 * Holds one round of one poule for editing and writes it back as a home and an away row per match.
 * Open sets poule and round, also in the context's selection, and Lees then fills the teams, the
 * poule's stored rows and the matches. Edits touch only the match list and raise a change flag.
 * Opslaan turns the list into rows, moves the poule's last entered round along and updates the
 * cached rows. Kies puts a match without an away team at the end of the list, where the waiting
 * test looks.
 */
#include "teamuitslagensessie.h"

#include "app/records/recordtabellen.h"
#include "platform/nameorder.h"
#include "platform/utils.h"
#include "tekst/federationresults.h"

#include <algorithm>

namespace club {

namespace uitslagtekst = tekst::BondsTeamUitslagen;

TeamUitslagenSessie::TeamUitslagenSessie(TeamUitslagOmgeving& o) : o_(o)
{
    const TJaargeg& j = o_.jaar();
    decimaal_ = teamuitslag::BordpuntenDecimaal(j);
    waarden_ = {0, j.PuntenWinstExtSpeler, j.PuntenRemiseExtSpeler, j.PuntenVerliesExtSpeler, j.ExternAfbrekenToegestaan};
    const int poule = o_.GeldigePoule(o_.sel().HuidigePoule);
    // With nothing entered the last round is 0; the session then opens on round 1, which counts as
    // new (1 > 0) and is shown from its pairing.
    Open(poule, std::max(1, o_.poules.Gegevens[poule].LaatstIngevoerdeTeamRonde));
}

int TeamUitslagenSessie::LaatsteRonde() const
{
    return o_.poules.Gegevens[poule_].LaatstIngevoerdeTeamRonde;
}

int TeamUitslagenSessie::RondenPerCyclus() const
{
    // Takes the larger of the recorded team count and the teams read, rounds it up to even and
    // subtracts one: 8 teams give 7 rounds, 7 teams also give 7. Without teams the sum is -1 and
    // the max makes it 1.
    const int t = std::max<int>(o_.poules.Gegevens[poule_].AantalTeamsInPoule, int(teams_.size()));
    return std::max(1, t + t % 2 - 1);
}

int TeamUitslagenSessie::AantalRonden() const
{
    // Offers one round past the last entered, or the round shown if higher, capped at a double
    // round robin. With 8 teams, 5 rounds entered and round 3 shown: min(14, max(6, 3)) = 6.
    return std::max(1, std::min(2 * RondenPerCyclus(), std::max(LaatsteRonde() + 1, ronde_)));
}

QString TeamUitslagenSessie::Klasse() const
{
    return o_.poules.Gegevens[poule_].Klasse;
}

void TeamUitslagenSessie::Open(int poule, int ronde)
{
    poule_ = o_.GeldigePoule(poule);
    ronde_ = std::max(1, ronde);
    o_.sel().HuidigePoule = poule_;
    o_.sel().HuidigeRonde = ronde_;
    waarden_.borden = o_.poules.Gegevens[poule_].AantalBordenPerTeam;
    uitslagenGewijzigd_ = datumGewijzigd_ = false;
    Lees();
}

void TeamUitslagenSessie::Lees()
{
    db::Database& db = o_.kern().db;
    const int jaar = o_.sel().HuidigJaar;
    // The whole season's teams are kept, not just this poule's, so Naam can also name an opponent
    // listed under another poule.
    seizoensteams_ = bond::BondsTeamsVanSeizoen(db, jaar);
    teams_.clear();
    for (const bond::BondsTeam& t : seizoensteams_)
        if (t.Poule == poule_)
            teams_.push_back({t.TeamNummer, t.Teamnaam});
    std::stable_sort(teams_.begin(), teams_.end(), [](const UitslagTeam& a, const UitslagTeam& b) { return NameBefore(a.Teamnaam, b.Teamnaam); });
    poule_uitslagen_ = bond::TeamUitslagenVanPoule(db, jaar, poule_);
    wedstrijden_.clear();
    if (!NieuweRonde()) {
        for (const bond::TeamUitslag& u : poule_uitslagen_) {
            // A match is stored twice, as "T" for the home team and "U" for the away team; taking
            // only the "T" rows gives each match once.
            if (u.Ronde != ronde_ || u.Lokatie != QLatin1String("T"))
                continue;
            TeamMatch m{u.Speeldatum, u.TeamNummer, u.Tegenstander, {}};
            if (u.GeenUitslag)
                m.uitslag = {};
            else if (u.Afgebroken)
                m.uitslag = {teamuitslag::Soort::Afgebroken};
            else {
                // The home row holds its own side's board points; the away points come from the
                // opponent's row and stay 0 if there is none.
                m.uitslag = {teamuitslag::Soort::Score, u.BordPunten, 0};
                for (const bond::TeamUitslag& a : poule_uitslagen_)
                    if (a.Ronde == ronde_ && a.TeamNummer == u.Tegenstander)
                        m.uitslag.uit = a.BordPunten;
            }
            wedstrijden_.push_back(m);
        }
    } else {
        for (const bond::TeamWedstrijd& w : bond::TeamIndelingVanRonde(db, jaar, poule_, ronde_))
            wedstrijden_.push_back({w.Speeldatum, w.TeamNummer, w.Tegenstander, {}});
    }
}

QString TeamUitslagenSessie::Naam(int team) const
{
    for (const bond::BondsTeam& t : seizoensteams_)
        if (t.TeamNummer == team)
            return t.Teamnaam;
    return {};
}

QString TeamUitslagenSessie::UitslagTekst(const TeamMatch& m) const
{
    return teamuitslag::Tekst(m.uitslag, decimaal_, o_.kern().formaat.DecimalSeparator, o_.kern().Bericht(tekst::Woorden::Afg));
}

bool TeamUitslagenSessie::Gespeeld(int team1, int team2) const
{
    // Only the same home and away order counts, so a return match is no repeat. The round shown is
    // left out, as its stored rows may differ from the matches being edited, and rows past the
    // last entered round do not count as played.
    for (const bond::TeamUitslag& u : poule_uitslagen_)
        if (u.TeamNummer == team1 && u.Ronde != ronde_ && u.Ronde <= LaatsteRonde() && u.Tegenstander == team2
            && u.Lokatie == QLatin1String("T"))
            return true;
    return false;
}

bool TeamUitslagenSessie::Ingedeeld(int team) const
{
    return std::any_of(wedstrijden_.begin(), wedstrijden_.end(), [team](const TeamMatch& m) { return m.thuis == team || m.uit == team; });
}

TeamUitslagenSessie::Keuze TeamUitslagenSessie::Kies(int team)
{
    // Ingedeeld also sees the home team of a waiting match, so a team cannot be picked as its own
    // opponent.
    if (Ingedeeld(team)) {
        o_.kern().ui.message(MessageKind::Warning, Naam(team) + QLatin1Char(' ') + o_.kern().Bericht(uitslagtekst::SpeeltAl));
        return Keuze::AlIngedeeld;
    }
    if (!WachtOpUitTeam()) {
        wedstrijden_.push_back({{}, team, 0, {}});
        uitslagenGewijzigd_ = true;
        return Keuze::NieuweWedstrijd;
    }
    TeamMatch& m = wedstrijden_.back();
    if (Gespeeld(m.thuis, team) && o_.kern().ui.question(MessageKind::Information, o_.kern().Bericht(uitslagtekst::AlThuisGespeeld), Buttons::YesNo) == Answer::No)
        return Keuze::NietGekozen;
    m.uit = team;
    m.uitslag = {};
    uitslagenGewijzigd_ = true;
    return Keuze::Compleet;
}

void TeamUitslagenSessie::Verwijder(int index)
{
    if (index < 0 || index >= int(wedstrijden_.size()))
        return;
    wedstrijden_.erase(wedstrijden_.begin() + index);
    uitslagenGewijzigd_ = true;
}

bool TeamUitslagenSessie::Toets(int index, teamuitslag::Toets t)
{
    if (index < 0 || index >= int(wedstrijden_.size()))
        return false;
    if (WachtOpUitTeam()) {
        o_.kern().ui.message(MessageKind::Warning, o_.kern().Bericht(uitslagtekst::KiesUitteam));
        return false;
    }
    const teamuitslag::Uitslag na = teamuitslag::NaToets(wedstrijden_[index].uitslag, t, waarden_);
    // These two keys count as a change even if the result stays the same. On a new round without
    // scores this still sets the flag that SchrijfRonde needs to move the last entered round up.
    const bool altijd = t == teamuitslag::Toets::Afgebroken || t == teamuitslag::Toets::GeenUitslag;
    if (!altijd && na == wedstrijden_[index].uitslag)
        return false;
    wedstrijden_[index].uitslag = na;
    uitslagenGewijzigd_ = true;
    return true;
}

void TeamUitslagenSessie::ZetDatum(int index, const QDate& datum)
{
    if (index < 0 || index >= int(wedstrijden_.size()) || wedstrijden_[index].datum == datum)
        return;
    wedstrijden_[index].datum = datum;
    datumGewijzigd_ = true;
}

bool TeamUitslagenSessie::Compleet()
{
    // An empty round passes without a question. Half is rounded down, so with 7 teams 3 matches
    // are enough and the free team raises no question.
    if (wedstrijden_.empty() || wedstrijden_.size() >= teams_.size() / 2)
        return true;
    for (const UitslagTeam& t : teams_)
        if (!Ingedeeld(t.TeamNummer))
            return o_.kern().ui.question(MessageKind::Warning, t.Teamnaam + QLatin1Char(' ') + o_.kern().Bericht(uitslagtekst::GeenWedstrijd), Buttons::YesNo) == Answer::Yes;
    return true;
}

bool TeamUitslagenSessie::MagNaarRonde(int ronde)
{
    if (ronde > LaatsteRonde() + 1) {
        o_.kern().ui.message(MessageKind::Warning, o_.kern().Bericht(uitslagtekst::NietVerderDan) + QLatin1Char(' ') + QString::number(LaatsteRonde() + 1));
        return false;
    }
    // Asks only when leaving the last entered round for one past the first cycle, for example from
    // round 7 to 8 with 8 teams. Cancel counts as No.
    if (ronde_ == LaatsteRonde() && ronde > RondenPerCyclus())
        return o_.kern().ui.question(MessageKind::Warning, o_.kern().Bericht(uitslagtekst::VoorbijEnkeleCompetitie), Buttons::YesNoCancel) == Answer::Yes;
    return true;
}

namespace {

// The two rows (home, away) of each match of round `ronde`, as they are stored.
std::vector<bond::TeamUitslag> UitslagRijenVan(const std::vector<TeamMatch>& wedstrijden, int jaar, int poule, int ronde)
{
    std::vector<bond::TeamUitslag> rijen;
    for (const TeamMatch& m : wedstrijden) {
        const bool afgebroken = m.uitslag.soort == teamuitslag::Soort::Afgebroken;
        const bool geen = m.uitslag.soort == teamuitslag::Soort::Geen;
        // A match broken off scores 1 for both sides whatever its board points. Otherwise Score
        // takes a side's own points first, hence the swapped arguments for the away row.
        bond::TeamUitslag thuis{.TeamNummer = m.thuis, .Ronde = ronde, .Jaar = jaar, .Poule = poule, .Tegenstander = m.uit,
                                .Lokatie = QStringLiteral("T"), .Afgebroken = afgebroken, .GeenUitslag = geen,
                                .Score = afgebroken ? 1 : teamuitslag::Score(m.uitslag.thuis, m.uitslag.uit),
                                .BordPunten = m.uitslag.thuis, .Speeldatum = m.datum};
        bond::TeamUitslag uit = thuis;
        uit.TeamNummer = m.uit;
        uit.Tegenstander = m.thuis;
        uit.Lokatie = QStringLiteral("U");
        uit.Score = afgebroken ? 1 : teamuitslag::Score(m.uitslag.uit, m.uitslag.thuis);
        uit.BordPunten = m.uitslag.uit;
        rijen.push_back(thuis);
        rijen.push_back(uit);
    }
    return rijen;
}

// Whether a team plays twice in the round (never through Kies).
bool TeamTweemaalInRonde(const std::vector<TeamMatch>& wedstrijden)
{
    std::vector<int> spelend;
    for (const TeamMatch& m : wedstrijden) {
        spelend.push_back(m.thuis);
        spelend.push_back(m.uit);
    }
    std::sort(spelend.begin(), spelend.end());
    return std::adjacent_find(spelend.begin(), spelend.end()) != spelend.end();
}

} // namespace

// Must run inside the caller's transaction, as it deletes before it inserts. The poule record
// changes in memory only; Opslaan writes it, or puts it back on failure.
void TeamUitslagenSessie::SchrijfRonde(db::Database& db, TPoulegegRij& poule) const
{
    const int jaar = o_.sel().HuidigJaar;
    // The round's rows of the poule's teams, of the teams stored in it and of the teams of its matches go
    // in one statement; the matches' rows are then added.
    std::vector<int> weg;
    const auto voeg = [&weg](int team) {
        if (std::find(weg.begin(), weg.end(), team) == weg.end())
            weg.push_back(team);
    };
    for (const UitslagTeam& t : teams_)
        voeg(t.TeamNummer);
    // A team with a row in this round may have left the poule's team list and the matches; without
    // this loop its old row would remain.
    for (const bond::TeamUitslag& u : poule_uitslagen_)
        if (u.Ronde == ronde_)
            voeg(u.TeamNummer);
    for (const TeamMatch& m : wedstrijden_) {
        voeg(m.thuis);
        voeg(m.uit);
    }
    bond::VerwijderTeamUitslagen(db, weg, ronde_);
    // A team twice in the round keeps its last row, as a replacing write leaves it.
    const bool dubbel = TeamTweemaalInRonde(wedstrijden_);
    for (const bond::TeamUitslag& u : UitslagRijenVan(wedstrijden_, jaar, poule_, ronde_))
        dubbel ? bond::SchrijfTeamUitslag(db, u) : bond::SchrijfNieuweTeamUitslag(db, u);
    // Clearing the last entered round moves the counter back one, say 5 to 4; clearing another
    // round leaves it. With matches it only moves up, and only for changed results, so storing
    // just dates leaves it alone.
    if (wedstrijden_.empty()) {
        if (poule.LaatstIngevoerdeTeamRonde > 0 && poule.LaatstIngevoerdeTeamRonde == ronde_)
            --poule.LaatstIngevoerdeTeamRonde;
    } else if (uitslagenGewijzigd_ && poule.LaatstIngevoerdeTeamRonde < ronde_)
        poule.LaatstIngevoerdeTeamRonde = ronde_;
}

bool TeamUitslagenSessie::Opslaan()
{
    for (const TeamMatch& m : wedstrijden_)
        if (m.uit == 0 || m.thuis == 0) {
            o_.kern().ui.message(MessageKind::Warning, Naam(m.thuis) + QLatin1Char(' ') + o_.kern().Bericht(uitslagtekst::GeenUitteam));
            return false;
        }
    const TPoulegegRij voor = o_.poules.Gegevens[poule_];
    try {
        db::Transaction t(o_.kern().db);
        SchrijfRonde(o_.kern().db, o_.poules.Gegevens[poule_]);
        // The record is written only if SchrijfRonde changed it. A failed Write becomes a DbError
        // and so takes the same path as a database failure: no commit, and the record in memory
        // restored.
        if (!(o_.poules.Gegevens[poule_] == voor) && !o_.poules.Write(o_.kern().db, o_.sel(), o_.AantalPoules(), poule_))
            throw db::DbError(db::ErrorKind::Value, QStringLiteral("poule %1").arg(poule_));
        // The team standings now owe a recalculation, until the one that follows stores them.
        recordtabellen::ZetBondsMarkering(o_.kern().db, o_.sel().HuidigJaar, recordtabellen::BondsMarkering::Teams, true);
        t.commit();
    } catch (const db::DbError& e) {
        o_.poules.Gegevens[poule_] = voor;
        const QString tekst = o_.kern().Bericht(uitslagtekst::NietOpgeslagen);
        o_.kern().ui.message(MessageKind::Error, MetWaarde(tekst, e.message()));
        return false;
    }
    opgeslagen_ = true;
    uitslagenGewijzigd_ = datumGewijzigd_ = false;
    // With a team twice in the round a later write replaced an earlier one, so the rows built from
    // the matches are not what is stored and the poule is read again.
    if (TeamTweemaalInRonde(wedstrijden_)) {
        poule_uitslagen_ = bond::TeamUitslagenVanPoule(o_.kern().db, o_.sel().HuidigJaar, poule_);
        return true;
    }
    // The poule's stored results follow without reading them again: the round's rows are those just
    // written, in the order they were written, with what a read gives of them (the rows of the other
    // rounds stay).
    std::vector<bond::TeamUitslag> geschreven = UitslagRijenVan(wedstrijden_, o_.sel().HuidigJaar, poule_, ronde_);
    for (bond::TeamUitslag& u : geschreven) {
        // Without a result both score and points become 0; a match broken off keeps its score of 1
        // but loses its points.
        if (u.GeenUitslag)
            u.Score = 0;
        if (u.GeenUitslag || u.Afgebroken)
            u.BordPunten = 0;
    }
    std::erase_if(poule_uitslagen_, [this](const bond::TeamUitslag& u) { return u.Ronde == ronde_; });
    // The new rows go before the first row of a later round, or at the end, which keeps the cache
    // in round order: with rounds 1, 2 and 4 present, round 3 lands before 4.
    const auto plek = std::find_if(poule_uitslagen_.begin(), poule_uitslagen_.end(), [this](const bond::TeamUitslag& u) { return u.Ronde > ronde_; });
    poule_uitslagen_.insert(plek, geschreven.begin(), geschreven.end());
    return true;
}

} // namespace club
