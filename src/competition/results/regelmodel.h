// The result lines of the results entry as a model without widgets: choosing members for games,
// putting results and absences on lines, swapping colours, removing lines and the checks before
// storing. The dialog is a view over it; every refusal is a message of the results entry
// (tekst::UitslagenInvoer) handed to the dialog's `melding`, so the rules are tested headless.
#pragma once

#include "uitslagrijen.h"

#include "app/texts/tekstsleutel.h"
#include "platform/userinterface.h"

#include <functional>
#include <set>
#include <vector>

namespace club {

class RegelModel {
public:
    // Shows message `bericht` (prefixed with `voor` when not empty) and returns the answer: the model's
    // one way to the user, which every model is given and calls where it decides.
    using Melding = std::function<Answer(MessageKind, tekst::Bericht bericht, const QString& voor, Buttons)>;
    // The latest earlier round in which two members met and white's colour then; round 0 when never.
    using EerderGespeeld = std::function<std::pair<int, QString>(int wit, int zwart)>;
    // Whether two members already played each other in the current cycle.
    using GespeeldInCyclus = std::function<bool(int wit, int zwart)>;

    RegelModel(const TGroepgegRij& competitie, Melding melding);

    EerderGespeeld eerderGespeeld;
    GespeeldInCyclus gespeeldInCyclus;
    // A knock-out round that is not the latest takes no results.
    bool NietLaatsteKnockoutRonde = false;

    // A round read from the pairing or the stored rows: nothing changed, no line open.
    void Laad(std::vector<UitslagRegel> regels, std::vector<int> leden);

    const std::vector<UitslagRegel>& Regels() const { return regels_; }
    const std::vector<int>& Leden() const { return leden_; }
    bool NieuweRegel() const { return nieuweRegel_; }
    bool Gewijzigd() const { return gewijzigd_; }
    void ZetGewijzigd(bool g) { gewijzigd_ = g; }
    // The line being worked on, -1 without lines.
    int Huidig() const { return huidig_; }
    void ZetHuidig(int i);

    // Whether member `lid` stands on a line of kind `soort` (-2: on any line). With internal and
    // external games in one round, a member may stand on one internal and one external line.
    bool LidInLijst(int lid, int soort) const;
    // The first member after index `vanaf` (wrapping round) not on an internal line yet; -1 when all are.
    int VolgendLid(int vanaf) const;

    // Chooses a member: white of a new line, or black of the line that waits for one.
    bool Selecteer(int lid);
    // Puts a result on the current line: white's score and board points as the command gives them.
    bool VulUitslag(Uitslag u, int score, double bordpunten);
    // Records an absence, bye, exemption, default result without opponent or external game of kind
    // `soort` (a team/board reason from 10001 up: an external game against it) with its text, for
    // the members `geselecteerd` in list order, or completes the line that waits.
    bool Afwezig(int soort, const QString& reden, const std::vector<int>& geselecteerd);
    // Swaps the colours of the current game or external line, the result going with the players.
    bool Wissel();
    // Removes the current line; the stored rows of its members go when the round is stored.
    void Verwijder();
    // The rating of the current line's external opponent.
    void ZetRating(int rating);

    // The checks before storing: the first line without a result (a game, an external game or a line
    // waiting for black), else the first member not on a line and without a stored row in `opgeslagen`.
    struct Twijfel {
        int regel = -1;
        int lid = 0;
        bool geen() const { return regel < 0 && lid == 0; }
    };
    Twijfel EersteTwijfel(const std::set<int>& opgeslagen) const;

private:
    void NieuweAfwezigheid(int lid, int soort, const QString& reden);
    void ZetSoort(UitslagRegel& r, int soort, const QString& reden);

    TGroepgegRij c_;
    Melding melding_;
    std::vector<UitslagRegel> regels_;
    std::vector<int> leden_;
    bool nieuweRegel_ = true;
    bool gewijzigd_ = false;
    int huidig_ = -1;
};

} // namespace club
