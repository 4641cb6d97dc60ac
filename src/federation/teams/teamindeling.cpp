// The team pairing of a pool.
#include "teamindeling.h"

#include "federation/tabellen/teamregister.h"
#include "federation/teams/engine/teamschema.h"

#include "platform/db/foutmelding.h"
#include "platform/format.h"
#include "tekst/federationteams.h"
#include "tekst/results.h"

#include <algorithm>

namespace club::bondsteams {

namespace indelingtekst = tekst::BondsTeamIndeling;

// Opens on the last entered round itself, where ToonPoule opens on the one after it. Without pools
// HuidigePoule gives 0 and Toon sets the empty state.
TeamIndelingSessie::TeamIndelingSessie(const BondsteamsOmgeving& om) : om_(om)
{
    const int poule = om_.HuidigePoule();
    Toon(poule, om_.Poule(poule).LaatstIngevoerdeTeamRonde);
}

// Searches the loaded pool first and asks the database only for a team outside it; a team found in
// neither gives an empty name.
QString TeamIndelingSessie::TeamNaam(int TeamNummer) const
{
    for (const bond::BondsTeam& t : teams_)
        if (t.TeamNummer == TeamNummer)
            return t.Teamnaam;
    const auto t = bond::LeesBondsTeam(om_.kern.db, TeamNummer);
    return t ? t->Teamnaam : QString();
}

int TeamIndelingSessie::LaatstIngedeeld() const
{
    return std::max(0, om_.Poule(poule_).LaatstIngedeeldeTeamRonde);
}

int TeamIndelingSessie::LaatstIngevoerd() const
{
    return std::max(0, om_.Poule(poule_).LaatstIngevoerdeTeamRonde);
}

// Counts with the pool size from the settings, whereas MaakSchema counts the teams actually
// loaded.
int TeamIndelingSessie::RondenEnkeleCompetitie() const
{
    return bond::schema::RondenEnkeleCompetitie(om_.Poule(poule_).AantalTeamsInPoule);
}

int TeamIndelingSessie::HoogsteRonde() const
{
    return bond::schema::HoogsteKiesbareRonde(om_.Poule(poule_).AantalTeamsInPoule, LaatstIngedeeld(), ronde_);
}

// Replaces the rows on screen without asking, so unsaved changes must be dealt with before the
// call. A pool number out of range leaves everything as it was; a season without pools clears it.
bool TeamIndelingSessie::Toon(int poule, int ronde)
{
    const int poules = std::min(om_.jaar.AantalPoules, int(TPoulegeg::MaxPoules));
    if (poules < 1) {
        poule_ = 0;
        ronde_ = 1;
        teams_.clear();
        regels_.clear();
        gewijzigd_ = wachtOpUit_ = false;
        return false;
    }
    if (poule < 1 || poule > poules)
        return false;
    // Pool and round must be set before LeesRonde, which reads by them.
    poule_ = poule;
    ronde_ = std::max(1, ronde);
    teams_ = bond::BondsTeams(om_.kern.db, om_.kern.sel.HuidigJaar, poule_);
    LeesRonde();
    return true;
}

// Opens the first round without entered results: with round 3 entered last it shows round 4. A
// pool number out of range is moved to the nearest pool, so 9 of 4 pools becomes 4.
bool TeamIndelingSessie::ToonPoule(int poule)
{
    const int poules = std::min(om_.jaar.AantalPoules, int(TPoulegeg::MaxPoules));
    const int p = poules < 1 ? 0 : std::clamp(poule, 1, poules);
    const int ingevoerd = p ? std::max(0, om_.Poule(p).LaatstIngevoerdeTeamRonde) : 0;
    return Toon(p, ingevoerd + 1);
}

void TeamIndelingSessie::LeesRonde()
{
    regels_.clear();
    for (const bond::TeamWedstrijd& w : bond::TeamWedstrijden(om_.kern.db, om_.kern.sel.HuidigJaar, poule_, ronde_))
        regels_.push_back({w.TeamNummer, w.Tegenstander, w.Speeldatum});
    gewijzigd_ = false;
    wachtOpUit_ = false;
}

// Builds a match in two calls: the first team opens a row as the home team, the second completes
// it as the away team. Taking 7 and then 3 gives 7 - 3.
bool TeamIndelingSessie::NeemTeam(int TeamNummer)
{
    // An open row has 0 as its away team, so 0 must not reach the search below.
    if (TeamNummer <= 0)
        return false;
    // The open row is searched too, which keeps a team from becoming its own opponent.
    const bool inRonde = std::any_of(regels_.begin(), regels_.end(),
                                     [&](const IndelingsRegel& r) { return r.thuis == TeamNummer || r.uit == TeamNummer; });
    if (inRonde) {
        om_.kern.ui.message(MessageKind::Warning, om_.kern.Bericht(indelingtekst::AlInRonde) + QLatin1Char(' ') + TeamNaam(TeamNummer));
        return false;
    }
    if (!wachtOpUit_ || regels_.empty()) {
        regels_.push_back({TeamNummer, 0, {}});
        wachtOpUit_ = true;
        gewijzigd_ = true;
        return true;
    }
    IndelingsRegel& open = regels_.back();
    // Answering anything but Yes leaves the row open, so another opponent can still be chosen.
    if (ThuisGespeeld(open.thuis, TeamNummer)
        && om_.kern.ui.question(MessageKind::Warning, om_.kern.Bericht(indelingtekst::AlThuisGespeeld), Buttons::YesNo) != Answer::Yes)
        return false;
    open.uit = TeamNummer;
    wachtOpUit_ = false;
    gewijzigd_ = true;
    return true;
}

void TeamIndelingSessie::VerwijderRegel(int index)
{
    if (index < 0 || index >= int(regels_.size()))
        return;
    regels_.erase(regels_.begin() + index);
    // The last row may now be a complete match; if the session kept waiting, NeemTeam would
    // overwrite its away team.
    wachtOpUit_ = false;
    gewijzigd_ = true;
}

// A date also fills every row that has none yet. With three undated rows, dating the first dates
// all three; a later change to the second touches that one alone.
void TeamIndelingSessie::ZetDatum(int index, QDate datum)
{
    if (index < 0 || index >= int(regels_.size()) || regels_[size_t(index)].datum == datum)
        return;
    for (int i = 0; i < int(regels_.size()); ++i)
        if (i == index || regels_[size_t(i)].datum.isNull())
            regels_[size_t(i)].datum = datum;
    gewijzigd_ = true;
}

// Only the same home and away order counts: a stored 3 - 7 does not match 7 - 3. The round on
// screen is skipped because its stored rows are replaced on saving.
bool TeamIndelingSessie::ThuisGespeeld(int thuis, int uit) const
{
    for (const bond::TeamWedstrijd& w : bond::TeamWedstrijdenVanPoule(om_.kern.db, om_.kern.sel.HuidigJaar, poule_))
        if (w.Ronde != ronde_ && w.Ronde <= LaatstIngedeeld() && w.TeamNummer == thuis && w.Tegenstander == uit)
            return true;
    return false;
}

int TeamIndelingSessie::OngepaardTeam() const
{
    // Half the teams rounded down is a full round: with 5 teams, 2 rows give 0 and the team with
    // the bye is not reported. With 6 teams, 2 rows give the first team that does not play.
    if (regels_.empty() || int(regels_.size()) >= int(teams_.size()) / 2)
        return 0;
    for (const bond::BondsTeam& t : teams_) {
        const bool speelt = std::any_of(regels_.begin(), regels_.end(),
                                        [&](const IndelingsRegel& r) { return r.thuis == t.TeamNummer || r.uit == t.TeamNummer; });
        if (!speelt)
            return t.TeamNummer;
    }
    return 0;
}

// Callers write this copy first and assign it to om_.poules after success. They check that poule_
// is at least 1, since it is used as an index here.
TPoulegeg TeamIndelingSessie::MetPoule(const TPoulegegRij& rij) const
{
    TPoulegeg kopie = om_.poules;
    kopie.Gegevens[poule_] = rij;
    return kopie;
}

bool TeamIndelingSessie::Opslaan()
{
    if (poule_ < 1)
        return false;
    TPoulegegRij rij = om_.Poule(poule_);
    const int L = LaatstIngedeeld();
    // The counter drops only when the last paired round is emptied: with L = 5, emptying round 5
    // gives 4, but emptying round 3 leaves 5. Filling round 6 raises it to 6, and filling an
    // earlier round changes nothing.
    if (regels_.empty()) {
        if (L > 0 && L == ronde_)
            rij.LaatstIngedeeldeTeamRonde = L - 1;
    } else if (L < ronde_) {
        rij.LaatstIngedeeldeTeamRonde = ronde_;
    }
    const TPoulegeg nieuw = MetPoule(rij);
    const bool gelukt = FoutMelding{om_.kern.ui, om_.kern.Bericht(indelingtekst::NietOpgeslagen)}.Voer([&] {
        db::Transaction t(om_.kern.db);
        // The round is replaced as a whole, so removed rows need no tracking. Delete, inserts and
        // counter share one transaction, so the old round is not lost when an insert fails.
        bond::VerwijderTeamWedstrijden(om_.kern.db, om_.kern.sel.HuidigJaar, poule_, ronde_);
        for (const IndelingsRegel& r : regels_)
            bond::VoegTeamWedstrijdToe(om_.kern.db, {r.thuis, ronde_, om_.kern.sel.HuidigJaar, poule_, r.uit, r.datum});
        if (!(rij == om_.Poule(poule_)))
            nieuw.Write(om_.kern.db, om_.kern.sel, om_.jaar.AantalPoules, poule_);
        t.commit();
    });
    if (!gelukt)
        return false;
    // Memory follows only after the commit; earlier, a failed save would leave a counter that the
    // database does not have.
    om_.poules = nieuw;
    gewijzigd_ = false;
    wachtOpUit_ = false;
    return true;
}

// Fills an unpaired pool with a whole single round robin, without dates, and shows the result
// through ToonPoule.
bool TeamIndelingSessie::MaakSchema(int startRonde)
{
    if (poule_ < 1 || teams_.empty())
        return false;
    // Checks the stored matches besides the counter, because matches can exist while the counter
    // is 0, and the schedule would be added on top of them.
    if (LaatstIngedeeld() >= 1 || !bond::TeamWedstrijdenVanPoule(om_.kern.db, om_.kern.sel.HuidigJaar, poule_).empty()) {
        om_.kern.ui.message(MessageKind::Error, om_.kern.Bericht(indelingtekst::AlIngedeeld));
        return false;
    }
    const int n = int(teams_.size());
    TPoulegegRij rij = om_.Poule(poule_);
    // All rounds count as paired at once: 6 teams give 5, and 5 teams also give 5.
    rij.LaatstIngedeeldeTeamRonde = bond::schema::RondenEnkeleCompetitie(n);
    const TPoulegeg nieuw = MetPoule(rij);
    const bool gelukt = FoutMelding{om_.kern.ui, om_.kern.Bericht(indelingtekst::NietOpgeslagen)}.Voer([&] {
        db::Transaction t(om_.kern.db);
        // Schedule positions start at 1 and teams_ at 0, hence the - 1. The order of teams_
        // decides which team takes which position.
        for (const bond::schema::SchemaWedstrijd& w : bond::schema::EnkeleCompetitie(n, startRonde))
            bond::VoegTeamWedstrijdToe(om_.kern.db, {teams_[size_t(w.thuis - 1)].TeamNummer, w.ronde, om_.kern.sel.HuidigJaar, poule_,
                                                     teams_[size_t(w.uit - 1)].TeamNummer, {}});
        nieuw.Write(om_.kern.db, om_.kern.sel, om_.jaar.AantalPoules, poule_);
        t.commit();
    });
    if (!gelukt)
        return false;
    om_.poules = nieuw;
    ToonPoule(poule_);
    return true;
}

bool TeamIndelingSessie::VerwijderAlle()
{
    if (poule_ < 1)
        return false;
    // Either sign of results is enough to refuse, and this comes before the question so that the
    // user is not asked in vain.
    if (LaatstIngevoerd() >= 1 || bond::AantalTeamUitslagen(om_.kern.db, om_.kern.sel.HuidigJaar, poule_) > 0) {
        om_.kern.ui.message(MessageKind::Error, om_.kern.Bericht(indelingtekst::HeeftUitslagen));
        return false;
    }
    if (om_.kern.ui.question(MessageKind::Warning, om_.kern.Bericht(indelingtekst::AllesVerwijderen), Buttons::YesNo) != Answer::Yes)
        return false;
    TPoulegegRij rij = om_.Poule(poule_);
    rij.LaatstIngedeeldeTeamRonde = 0;
    rij.LaatstIngevoerdeTeamRonde = 0;
    const TPoulegeg nieuw = MetPoule(rij);
    const bool gelukt = FoutMelding{om_.kern.ui, om_.kern.Bericht(indelingtekst::NietOpgeslagen)}.Voer([&] {
        db::Transaction t(om_.kern.db);
        // Without a round number this removes the matches of the whole pool, in one transaction
        // with the reset of both counters.
        bond::VerwijderTeamWedstrijden(om_.kern.db, om_.kern.sel.HuidigJaar, poule_);
        nieuw.Write(om_.kern.db, om_.kern.sel, om_.jaar.AantalPoules, poule_);
        t.commit();
    });
    if (!gelukt)
        return false;
    om_.poules = nieuw;
    Toon(poule_, 1);
    return true;
}

QString TeamIndelingSessie::LijstNaam() const
{
    return QStringLiteral("P%1indeling").arg(poule_);
}

// Rounds up to the last paired one come from the database, so unsaved changes to such a round are
// not in the list. The round on screen is taken from regels_ only when it lies beyond them.
listkit::ListDescription TeamIndelingSessie::IndelingLijst(const QString& titel, const QStringList& koppen) const
{
    // A heading row holds the round in its first cell, spanning the four columns in HTML.
    class Rijen : public listkit::TableRows {
    public:
        // Needs exactly one entry per table row, as it is indexed by row number; rondeKop and
        // regel therefore add to both together.
        std::vector<bool> kop;
        bool htmlHeading(int row) const override { return kop[size_t(row)]; }
        int htmlSpan(int row, int column) const override { return kop[size_t(row)] && column == 0 ? 4 : 1; }
    };
    auto rijen = std::make_shared<Rijen>();
    const auto datumTekst = [&](QDate d) { return d.isValid() ? FormatDate(d, om_.kern.formaat) : QString(); };
    const auto rondeKop = [&](int r) { rijen->add({EersteHoofdletter(om_.kern.Bericht(tekst::Woorden::Ronde)) + QLatin1Char(' ') + QString::number(r)}); rijen->kop.push_back(true); };
    const auto regel = [&](const QDate& d, int thuis, int uit) {
        // An open row has no away team yet and gets an empty cell, without a lookup for number 0.
        rijen->add({datumTekst(d), TeamNaam(thuis), QStringLiteral("-"), uit ? TeamNaam(uit) : QString()});
        rijen->kop.push_back(false);
    };
    const int L = LaatstIngedeeld();
    const std::vector<bond::TeamWedstrijd> opgeslagen = bond::TeamWedstrijdenVanPoule(om_.kern.db, om_.kern.sel.HuidigJaar, poule_);
    for (int r = 1; r <= L; ++r) {
        rondeKop(r);
        for (const bond::TeamWedstrijd& w : opgeslagen)
            if (w.Ronde == r)
                regel(w.Speeldatum, w.TeamNummer, w.Tegenstander);
    }
    // With L = 3 and round 4 on screen, rounds 1 to 3 are listed as stored and round 4 as shown.
    // The test on L keeps a round from being listed twice.
    if (L < ronde_ && !regels_.empty()) {
        rondeKop(ronde_);
        for (const IndelingsRegel& r : regels_)
            regel(r.datum, r.thuis, r.uit);
    }
    listkit::ListDescription d;
    // A caller that passes fewer than four headings gets empty ones for the rest.
    const auto kop = [&](int i) { return i < koppen.size() ? koppen[i] : QString(); };
    using listkit::Alignment;
    d.columns = {{kop(0), 12, Alignment::Left, 14}, {kop(1), 20, Alignment::Left, 32}, {kop(2), 2, Alignment::Left, 3},
                 {kop(3), 20, Alignment::Left, 32}};
    d.rows = rijen;
    d.title = titel;
    d.subtitle = om_.kern.Bericht(indelingtekst::LijstTitel) + QLatin1Char(' ') + om_.kern.Bericht(indelingtekst::Poule) + QLatin1Char(' ') + om_.Poule(poule_).Klasse
        + QLatin1Char(' ') + om_.kern.Seizoen();
    d.textHeading = {titel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.labels = {om_.kern.Bericht(tekst::BondsTeamIndelingPrint::Blad), om_.kern.Bericht(tekst::BondsTeamIndelingPrint::Datum), {}};
    d.print.kind = listkit::PrintKind::Fixed;
    d.baseFileName = LijstNaam();
    return d;
}

} // namespace club::bondsteams
