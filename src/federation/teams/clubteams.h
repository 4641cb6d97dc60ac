// The club teams' settings: for each club team of the season (1 to AantalTeams) its captain, a person
// of the register, and the federation team that is the club team in its pool. The choices are kept by
// number, never read back from a list's text. A club team is left only with a federation team chosen
// while the season has federation teams.
#pragma once

#include "platform/bewerksessie.h"
#include <QString>
#include <vector>

#include "federation/teams/omgeving.h"

namespace club::bondsteams {

// An entry of a choice: its number (0: none), its text, and for a person shown first name first the text
// typing finds him by (PersonSearchText; empty: the text).
struct Keuze {
    int nummer = 0;
    QString tekst;
    QString zoektekst;
};

class ClubteamSessie : public BewerkSessie {
public:
    // Opens on the current club team (the first when that is none).
    explicit ClubteamSessie(const BondsteamsOmgeving& om);

    int Team() const { return team_; }
    int AantalTeams() const;
    int Poule() const;
    QString Klasse() const;
    // The captains: "none" first, then every person by name.
    const std::vector<Keuze>& Leiders() const { return leiders_; }
    // The federation teams of the season by name, "none" first.
    const std::vector<Keuze>& Bondsteams() const { return bondsteams_; }
    // The captain and the federation team chosen; 0 for none (also for a number no entry has).
    int Leider() const { return leider_; }
    int Bondsteam() const { return bondsteam_; }
    void ZetLeider(int Spelernummer);
    void ZetBondsteam(int TeamNummer);
    bool Gewijzigd() const override { return gewijzigd_; }

    // Whether the club team may be left: false (told) while the season has federation teams and none
    // is chosen.
    bool MagVerlaten() const;
    // Stores the club team's captain and federation team (nothing when unchanged); false after a
    // failure, which was told.
    bool Opslaan() override;
    // The club team's captain and federation team as stored.
    void Annuleer() override { Lees(); }
    // Moves to club team `team` (1..AantalTeams, else told), the choices shown as stored: the dialog
    // asks about changes first (the kit's MagVerder). True when moved.
    bool GaNaar(int team);

private:
    void Lees();
    int Bekend(const std::vector<Keuze>& lijst, int nummer) const;
    BondsteamsOmgeving om_;
    int team_ = 1;
    int leider_ = 0;
    int bondsteam_ = 0;
    bool gewijzigd_ = false;
    std::vector<Keuze> leiders_;
    std::vector<Keuze> bondsteams_;
};

} // namespace club::bondsteams
