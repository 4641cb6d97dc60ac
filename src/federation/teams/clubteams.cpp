// The club teams' settings.
#include "clubteams.h"

#include "federation/tabellen/teamregister.h"
#include "members/tabellen/spelers.h"

#include "platform/db/foutmelding.h"
#include "platform/nameorder.h"
#include "tekst/federationteams.h"

#include <algorithm>

namespace club::bondsteams {

namespace {

namespace clubteamtekst = tekst::WijzigClubTeam;

// Joins the trimmed parts first name first. A row with only Voorvoegsel and Naam starts with a
// space, which the outer trim removes.
QString PersoonsNaam(const db::Row& r)
{
    const QString voorvoegsel = r.getString(u"Voorvoegsel").trimmed();
    QString naam = r.getString(u"Voornaam").trimmed();
    if (!voorvoegsel.isEmpty())
        naam += QLatin1Char(' ') + voorvoegsel;
    return (naam + QLatin1Char(' ') + r.getString(u"Naam").trimmed()).trimmed();
}

} // namespace

// Both lists must be filled before Lees, because Bekend accepts only numbers that have an entry in
// them.
ClubteamSessie::ClubteamSessie(const BondsteamsOmgeving& om) : om_(om)
{
    leiders_.push_back({0, om_.kern.Bericht(clubteamtekst::GeenLeider)});
    // Number 0 stands for "none", so a person without a positive number gets no entry.
    for (const db::Row& r : PersonenMetEmail(om_.kern.db))
        if (r.getInt(u"Spelernummer") > 0)
            leiders_.push_back({r.getInt(u"Spelernummer"), PersoonsNaam(r), PersonSearchText(r.getString(u"Naam"), r.getString(u"Voornaam"))});
    bondsteams_.push_back({0, om_.kern.Bericht(clubteamtekst::Geen)});
    std::vector<Keuze> teams;
    for (const bond::BondsTeam& t : bond::BondsTeamsVanSeizoen(om_.kern.db, om_.kern.sel.HuidigJaar))
        teams.push_back({t.TeamNummer, t.Teamnaam});
    // Sorted apart from bondsteams_ so that the "none" entry stays in front; equal names keep the
    // order they were read in.
    std::stable_sort(teams.begin(), teams.end(), [](const Keuze& a, const Keuze& b) { return CompareNames(a.tekst, b.tekst) < 0; });
    bondsteams_.insert(bondsteams_.end(), teams.begin(), teams.end());
    team_ = TClubTeamGeg::IsTeam(om_.kern.sel.HuidigTeam, om_.jaar.AantalTeams) ? om_.kern.sel.HuidigTeam : 1;
    Lees();
}

int ClubteamSessie::AantalTeams() const
{
    return std::clamp(om_.jaar.AantalTeams, 0, int(TClubTeamGeg::MaxTeams));
}

int ClubteamSessie::Poule() const
{
    return om_.clubteams.PouleVanTeam(team_, om_.jaar.AantalTeams);
}

QString ClubteamSessie::Klasse() const
{
    return om_.Poule(Poule()).Klasse;
}

// Turns a number without an entry into 0, so a stored captain or team that is no longer listed
// shows as "none".
int ClubteamSessie::Bekend(const std::vector<Keuze>& lijst, int nummer) const
{
    if (nummer < 1)
        return 0;
    return std::any_of(lijst.begin(), lijst.end(), [&](const Keuze& k) { return k.nummer == nummer; }) ? nummer : 0;
}

void ClubteamSessie::Lees()
{
    // The check comes before the indexing: in a season without club teams team_ is still 1.
    if (TClubTeamGeg::IsTeam(team_, om_.jaar.AantalTeams)) {
        const TClubTeamRij& rij = om_.clubteams.Gegevens[team_];
        leider_ = Bekend(leiders_, rij.TeamLeider);
        bondsteam_ = Bekend(bondsteams_, rij.ClubTeamNummer);
    } else {
        leider_ = bondsteam_ = 0;
    }
    gewijzigd_ = false;
}

// The flag stays set once raised: choosing another captain and then the first one again still
// counts as a change. An unknown number is stored as 0.
void ClubteamSessie::ZetLeider(int Spelernummer)
{
    const int n = Bekend(leiders_, Spelernummer);
    gewijzigd_ = gewijzigd_ || n != leider_;
    leider_ = n;
}

void ClubteamSessie::ZetBondsteam(int TeamNummer)
{
    const int n = Bekend(bondsteams_, TeamNummer);
    gewijzigd_ = gewijzigd_ || n != bondsteam_;
    bondsteam_ = n;
}

bool ClubteamSessie::MagVerlaten() const
{
    // The "none" entry is always present, so a size above 1 means the season has federation teams.
    // The choice on screen is judged, saved or not.
    if (bondsteams_.size() > 1 && bondsteam_ == 0) {
        om_.kern.ui.message(MessageKind::Warning, om_.kern.Bericht(clubteamtekst::GeenBondsteam));
        return false;
    }
    return true;
}

bool ClubteamSessie::Opslaan()
{
    if (!gewijzigd_)
        return true;
    if (!TClubTeamGeg::IsTeam(team_, om_.jaar.AantalTeams))
        return false;
    // Works on a copy, so a failed write leaves the shared record as it was and gewijzigd_ set,
    // and saving can be tried again.
    TClubTeamGeg nieuw = om_.clubteams;
    nieuw.Gegevens[team_].TeamLeider = leider_;
    nieuw.Gegevens[team_].ClubTeamNummer = bondsteam_;
    // A failure gives no value, which value_or turns into the same false as a refused Write.
    const bool gelukt = FoutMelding{om_.kern.ui, om_.kern.Bericht(clubteamtekst::NietOpgeslagen)}
                            .Voer([&] { return nieuw.Write(om_.kern.db, om_.kern.sel, om_.jaar.AantalTeams, team_); })
                            .value_or(false);
    if (!gelukt)
        return false;
    om_.clubteams = nieuw;
    gewijzigd_ = false;
    return true;
}

// The team already shown gives false without a message and keeps its unsaved choices; a real move
// drops them in Lees.
bool ClubteamSessie::GaNaar(int team)
{
    if (team == team_)
        return false;
    if (!TClubTeamGeg::IsTeam(team, om_.jaar.AantalTeams)) {
        om_.kern.ui.message(MessageKind::Warning, om_.kern.Bericht(clubteamtekst::TeamOngeldig) + QLatin1Char(' ') + QString::number(AantalTeams()));
        return false;
    }
    team_ = team;
    Lees();
    return true;
}

} // namespace club::bondsteams
