// After a member import: the provisional members of the season linked by hand with the new members the
// import brought, each pair stored at once; what is left afterwards goes as the import's follow-up says.
#pragma once

#include "exchange/members/ledenuitwisseling.h"

#include <QDialog>
#include <functional>
#include <vector>

class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyListView;

// The provisional members (left) and the new members (right) of season `jaar`; "Replace member" moves
// everything of the chosen provisional member onto the chosen new member; "Close" opens the editors of
// the parts kept here for every new member still listed.
class TKoppelLedenForm : public QDialog {
public:
    TKoppelLedenForm(Programma& p, Diensten& d, int jaar, const std::vector<int>& nieuweLeden, QWidget* parent = nullptr);

    TMyListView* voorlopigeLijst = nullptr; // MyListView1: the provisional members
    TMyListView* nieuweLijst = nullptr;     // MyListView2: the new members
    QPushButton* sluitKnop = nullptr;       // BitBtn1: close, the editors of the new members left
    QPushButton* helpKnop = nullptr;        // BitBtn2
    QPushButton* vervangKnop = nullptr;     // BitBtn3: replace

    // The new members a provisional member was joined with.
    const std::vector<int>& Gekoppeld() const { return gekoppeld_; }

    // Shows the dialog modally; a test sets it to drive the dialog itself.
    static std::function<int(TKoppelLedenForm&)> Tonen;

private:
    // Opens the editors of the new members still listed and closes.
    void SluitAf();
    // Moves everything of the chosen provisional member onto the chosen new member.
    void VervangLid();
    void Vul(TMyListView* lijst, const std::vector<uitwisseling::KoppelRij>& rijen);
    void KiesEerste();

    Programma& p_;
    Diensten& d_;
    int jaar_;
    std::vector<int> gekoppeld_;
};

// What follows a member import that stored its document: the link dialog when provisional and new
// members are both left, the unused provisional members removed, the questions whether to fill in the
// external and contribution data of the new members (only when the season had members before), and
// the members the document no longer holds who stay, each named. Called by the import dialog and the
// command line's import.
void VerwerkVoorlopigeLeden(Programma& p, Diensten& d, int jaar, const uitwisseling::LedenImportUitkomst& u,
                            QWidget* ouder = nullptr);

// After a member import into the loaded season: the competitions it marked in its transaction are
// recalculated at once, the record taking the marks as stored, and the federation players' figures it left
// owed are ranked again through the ranking dialog.
void HerberekenNaLedenImport(Programma& p, Diensten& d, const uitwisseling::LedenImportUitkomst& u, QWidget* ouder = nullptr);

} // namespace club
