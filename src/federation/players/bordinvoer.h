// Entering a club team's match of one federation round board by board: who played which board with
// which colour and result. The match is read once, changed in memory and stored as a whole in one
// transaction with the club team's last entered board round.
#pragma once

#include "platform/bewerksessie.h"
#include "app/records/clubteamgeg.h"
#include "app/records/jaargeg.h"
#include "app/records/poulegeg.h"
#include "app/state/omgeving.h"

#include <optional>
#include <vector>

namespace club::bond {

// The context of the entry: the season (const), the club teams (their last entered board round and sort
// order change) and the poules (const).
struct BordInvoerOmgeving {
    Omgeving kern;
    const TJaargeg& jaar;
    TClubTeamGeg& teams;
    const TPoulegeg& poules;
};

// The most boards a match may hold, whatever its poule says.
inline constexpr int MaxBordenPerWedstrijd = 99;

// A board's result as the entry knows it.
enum class BordResultaat { Geen, Winst, Remise, Verlies, Afgebroken, ReglWinst, ReglVerlies };

struct BordPositie {
    int lid = 0; // 0: nobody sits at the board
    QString voornaam, naam;
    bool wit = true;
    BordResultaat uitslag = BordResultaat::Geen;
    std::optional<int> rating; // the opponent's
    friend bool operator==(const BordPositie&, const BordPositie&) = default;
};

// A member who may play for the club team shown.
struct BordKandidaat {
    int lid = 0;
    QString voornaam, naam;
    int teamBond = 0;
};

// The words of the results on the screen, the dialog's own (the program's shared result texts stay as
// they are): in the chess edition "1-0", the draw, "0-1"; in the draughts edition the federation points
// in the program's decimal separator ("2-0", "1,5-1,5"); results by default with the word for "by default"
// after them.
struct BordTeksten {
    QString winst, remise, verlies, afgebroken, reglWinst, reglVerlies;
    QString Van(BordResultaat r) const;
};
BordTeksten BordTekstenVan(const Omgeving& kern, const TJaargeg& jaar);

// The colour of board `bord` (from 1): at home board b plays black when b mod 2 equals the poule's
// colour of board 1 (0 white, 1 black); away the other way round.
bool BordIsWit(int bord, bool thuis, int kleur1eBord);
// The rounds of a single round robin of a poule of `teams` teams (at least 1).
int RondenEnkeleCompetitie(int teams);
// The average of the ratings given, halves to the even number; nothing without one.
std::optional<int> GemiddeldeRating(const std::vector<BordPositie>& borden);

class BordInvoerSessie : public BewerkSessie {
public:
    explicit BordInvoerSessie(const BordInvoerOmgeving& o);

    // Reads the match of club team `team` in round `ronde` (the boards of its poule).
    void Laad(int team, int ronde);
    int Team() const { return team_; }
    int Ronde() const { return ronde_; }
    int Poule() const;
    // The poule's number of boards. The match shows more when it holds boards above that number (the
    // poule's number was lowered afterwards): they stay until the user clears them.
    int PouleBorden() const;
    const std::vector<BordPositie>& Borden() const { return borden_; }
    bool Thuis() const { return thuis_; }
    // No board has a player yet.
    bool NieuweRonde() const;
    bool Gewijzigd() const override { return gewijzigd_; }
    // A match was stored since the session began: closing recalculates the federation players.
    bool Opgeslagen() const { return opgeslagen_; }
    // The member on each board, board 1 first.
    std::vector<int> BordSpelers() const;

    // The members who may play for the club team: federation players (or every member with a
    // federation row when the season lets non-federation members play), registered for this team or a
    // lower one and not fixed in a higher one; by name, or by federation team and name.
    std::vector<BordKandidaat> Kandidaten(bool opTeam) const;

    // Home or away: every board takes the colour of that kind of match.
    void ZetThuis(bool thuis);
    // The first free board from `vanaf` (0-based) on, else from the first; -1 when the match is full.
    int VrijBord(int vanaf) const;
    enum class Plaatsing { Geplaatst, GeenVrijBord, AlGeplaatst };
    // Puts `k` on the first free board from `vanaf` on; `bord` receives it.
    Plaatsing PlaatsSpeler(int vanaf, const BordKandidaat& k, int* bord = nullptr);
    void ZetUitslag(int bord, BordResultaat r);
    void ZetRating(int bord, std::optional<int> rating);
    // Empties a board but for its colour.
    void Wis(int bord);

    // The check before a store: the first board with a player (or a result by default) and no result,
    // and whether fewer boards are filled than the poule has.
    struct Controle {
        std::optional<int> bordZonderUitslag; // 0-based
        bool onvolledig = false;
    };
    Controle Controleer() const;

    // Stores the match in one transaction: its boards replaced by those shown (a cleared board above
    // the poule's number goes) when a board has a player or a result by default (the club team's last entered board round raised to this round);
    // otherwise its rows go (and when it was the last entered round, that goes down by one). A failure
    // is told (tekst::ExtSpelersUitslagen::NietOpgeslagen) and leaves data and session as they were.
    bool Opslaan() override;
    // The match as stored: the changes go.
    void Annuleer() override { Laad(team_, ronde_); }
    // The highest round the round list offers and the round after `ronde` the next button goes to.
    int HoogsteRonde() const;

private:
    BordInvoerOmgeving o_;
    int team_ = 0;
    int ronde_ = 0;
    bool thuis_ = true;
    bool gewijzigd_ = false;
    bool opgeslagen_ = false;
    std::vector<BordPositie> borden_;
    int Kleur1eBord() const;
};

} // namespace club::bond
