// The register of the federation teams: for every season the teams of each pool, the club's own and
// their opponents. A team gets one number above the highest of any season, so the pairing, the results
// and the standings find it by its number alone. A team that stands in a pairing or has a result, at
// home or as the opponent, is never deleted.
#pragma once

#include "app/listkit/listdescription.h"
#include "app/state/veldinvoer.h"

#include <QString>
#include <vector>

namespace club {

struct BondsteamsOmgeving;

namespace bondsteams {

constexpr int MaxTeamNaam = 30;       // TeamGeg.Teamnaam
constexpr int MaxStrafpunten = 999;   // penalty points a federation imposes

struct BondsteamRij {
    int TeamNummer = 0;
    int Poule = 0;
    QString Teamnaam;
    int AantalStrafpunten = 0;
};

// The teams of the current season, by pool and number.
std::vector<BondsteamRij> LeesBondsteams(const BondsteamsOmgeving& om);
// The teams of pool `poule` of the current season, in the order of names.
std::vector<BondsteamRij> TeamsInPoule(const BondsteamsOmgeving& om, int poule);
// One team; TeamNummer 0 when it does not exist.
BondsteamRij LeesBondsteam(const BondsteamsOmgeving& om, int TeamNummer);

// What the add and change dialogs edit of a team: its name and its penalty points.
using BondsteamInvoer = VeldInvoer<BondsteamRij>;
BondsteamInvoer BondsteamInvoerVan(const BondsteamRij& t);

// The dialog a refusal of a box speaks for.
enum class BondsteamDialoog { Wijzigen, Toevoegen };
Invoerregels BondsteamRegels(const BondsteamsOmgeving& om, BondsteamDialoog d);

// Adds a team to pool `poule` of the current season from the add dialog's boxes, with its empty
// standings row, in one transaction. Refused (the user told) for a pool outside the season's, a full
// pool (its size in the pool settings), an empty name, a name too long or penalty points that are no
// whole number from 0 to 999. Returns the new team number, 0 when refused or failed.
int VoegBondsteamToe(const BondsteamsOmgeving& om, int poule, const BondsteamInvoer& invoer);

// Which box a refused save points at.
enum class BondsteamVeld { Geen, Naam, Strafpunten };
struct BondsteamOpslag {
    bool opgeslagen = false;
    BondsteamVeld fout = BondsteamVeld::Geen;
};
// Whether the boxes differ from what they were filled with.
bool BondsteamGewijzigd(const BondsteamInvoer& invoer);
// Whether the add dialog's boxes hold something to add: a box that holds other than a new team's (a
// letter typed and taken back is nothing), and a name of blanks alone is no name.
bool NieuwBondsteamIngevuld(const BondsteamInvoer& invoer);
// Saves the change dialog's boxes; every box is checked before anything is written, and a team that
// no longer exists is reported. Success only when the row was written.
BondsteamOpslag SlaBondsteamOp(const BondsteamsOmgeving& om, int TeamNummer, const BondsteamInvoer& invoer);

// Deletes team `TeamNummer` with its standings row after asking. A team with a result or in a
// pairing, at home or as the opponent, stays (told). True when it was deleted.
bool VerwijderBondsteam(const BondsteamsOmgeving& om, int TeamNummer);

// The list as the kit writes it: team name and pool.
listkit::ListDescription BondsteamLijst(const BondsteamsOmgeving& om, const std::vector<BondsteamRij>& rijen,
                                        const QString& titel, const QStringList& koppen);

} // namespace bondsteams

// The fields of a federation team as its dialogs edit them: the name within its column, the penalty
// points a whole number from 0 to 999; the messages are the change dialog's (tekst::BondsTeamWijzigen).
template <>
const FieldTable<bondsteams::BondsteamRij>& fieldsOf<bondsteams::BondsteamRij>();

} // namespace club
