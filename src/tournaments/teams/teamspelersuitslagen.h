// The results of the players of two teams that meet in a round of a team competition, board by
// board. The board list holds one line per board: a seat for white and one for black, the result from
// white's view, and whether white is the away team's player (the colours swapped). The session reads
// the round once, every change stays in memory, and storing replaces the round's rows of both teams'
// players by the board list in one transaction. The match result that follows from a full board list
// goes back to the results entry, which stores the teams' own rows.
#pragma once

#include "platform/bewerksessie.h"
#include "competition/results/uitslagomgeving.h"
#include "competition/results/uitslagrijen.h"

#include "app/lists/lijstmaten.h"
#include "tekst/tournamentteams.h"

#include <QDate>
#include <functional>
#include <vector>

namespace club::toernooiteams {

// The messages of the team players' results.
namespace uitslagbericht = tekst::TeamSpelersUitslagen;

// One board of the list.
struct Bord {
    UitslagRegel regel;       // the seats, the kind of white's row, the result, score and board points
    bool kleurWissel = false; // white is not of the home team
    friend bool operator==(const Bord&, const Bord&) = default;
};

// The board list and its rules, without widgets. Every refusal is a message of the dialog handed to
// `melding` (the message, a text before it, the buttons) so the rules are tested headless.
class BordLijst {
public:
    using Melding = std::function<Answer(MessageKind, tekst::Bericht bericht, const QString& voor, Buttons)>;

    BordLijst(int borden, std::vector<int> thuis, std::vector<int> uit, Melding melding);

    void Laad(std::vector<Bord> borden);
    const std::vector<Bord>& Borden() const { return borden_; }
    int AantalBorden() const { return aantal_; }
    // The board worked on, -1 without boards.
    int Huidig() const { return huidig_; }
    void ZetHuidig(int i);
    bool Gewijzigd() const { return gewijzigd_; }
    void ZetGewijzigd(bool g) { gewijzigd_ = g; }

    bool Thuis(int lid) const;
    bool OpLijst(int lid) const;

    // Seats player `lid` (`naam` for the question when he sits already): an empty list gets its first
    // board; black of the current board when white there is of the other team and black is empty; else
    // a new board at the end, unless every board is taken. The current board then stays (a home player;
    // the first board after the last one) or moves down (an away player).
    bool Plaats(int lid, const QString& naam);
    // The result of the current board: its score and board points for white; a win or loss by default
    // makes it a default game, any other result a game. The next board becomes current.
    bool VulUitslag(Uitslag u, int score, double bordpunten);
    // A bye for the player alone on the current board.
    bool Oneven();
    // The seats of the current board change places; the result stays with the seats.
    bool Wissel();
    // Removes the boards `rijen` (positions); the last board becomes current.
    void Verwijder(std::vector<int> rijen);
    // The first player of `spelers` after position `vanaf` (wrapping round) not on the list; `vanaf`
    // when everyone is.
    int VolgendeVrije(const std::vector<int>& spelers, int vanaf) const;

private:
    // The current board when both its seats are taken; else none, an empty seat refused.
    Bord* BezetBord();

    int aantal_;
    std::vector<int> thuis_, uit_;
    Melding melding_;
    std::vector<Bord> borden_;
    int huidig_ = -1;
    bool gewijzigd_ = false;
};

// The rows a board gives with board number `nr`: a game two (white's and black's), a board with one
// player one (a bye, an absence, or a game without opponent and without result), an external game the
// member's own.
std::vector<RndUitslRij> RijenVanBord(const Bord& b, int nr);

// What goes back to the results entry.
struct Teruggave {
    enum class Soort { Niets, Uitslag, Leeg } soort = Soort::Niets;
    double bordpunten = 0; // the home team's board points
    int score = 0;         // the home team's half points of the match: 2, 1 or 0
};
// From the board list on screen: a full list (as many boards as a game has) with every seat taken
// gives the match result; a full list with a board without result, and an empty list, empty the
// match's result; anything else leaves it.
Teruggave TeruggaveVan(const std::vector<Bord>& borden, int aantalBorden);
// The match result as a text: chess "2.5-1.5", draughts "5-3".
QString WedstrijdTekst(double thuisBordpunten, int aantalBorden, bool dammen);

// A player of a team as the lists show him.
struct TeamSpeler {
    int lid = 0;
    QString voornaam; // first name and prefix
    QString naam;
};

class TeamSpelersSessie : public BewerkSessie {
public:
    // `o`: the context with the selection of the results entry (season, competition, round); `thuis`
    // and `uit` the member numbers of the two teams (`uit` below 1: no opponent).
    TeamSpelersSessie(UitslagOmgeving o, int thuis, int uit, BordLijst::Melding melding);

    UitslagOmgeving& Werkomgeving() { return o_; }
    const QString& ThuisNaam() const { return thuisNaam_; }
    const QString& UitNaam() const { return uitNaam_; }
    const std::vector<TeamSpeler>& ThuisSpelers() const { return thuisSpelers_; }
    const std::vector<TeamSpeler>& UitSpelers() const { return uitSpelers_; }
    BordLijst& Lijst() { return *lijst_; }
    const BordLijst& Lijst() const { return *lijst_; }
    const UitslagTeksten& Teksten() const { return teksten_; }

    QDate Datum() const { return datum_; }
    void ZetDatum(QDate d);
    bool Gewijzigd() const override { return lijst_->Gewijzigd() || datum_ != gelezenDatum_; }

    // The name a seat shows: first name and prefix, then the surname; an external opponent's description.
    QString Naam(int lid) const;
    // The result column of a board.
    QString UitslagTekst(const Bord& b) const;

    // Stores the board list: every member on it must have a member row (message 1, nothing stored);
    // then in one transaction the round's rows of both teams' players give way to the boards' rows, the
    // round's date is written and the competition's last entered round follows; the competition is marked
    // for recalculation. False, with the user told, when nothing was stored.
    bool Opslaan() override;
    // The boards and the date as read, or as the last store wrote them.
    void Annuleer() override;

private:
    std::vector<TeamSpeler> LeesSpelers(int team) const;
    QString TeamNaam(int team) const;

    UitslagOmgeving o_;
    int thuis_, uit_;
    QString thuisNaam_, uitNaam_;
    std::vector<TeamSpeler> thuisSpelers_, uitSpelers_;
    std::unique_ptr<BordLijst> lijst_;
    UitslagTeksten teksten_;
    QDate datum_, gelezenDatum_;
    std::vector<Bord> gelezenBorden_;
};

} // namespace club::toernooiteams
