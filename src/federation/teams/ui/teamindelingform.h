// The team pairing dialog: the teams of a pool, the matches of a round, their dates, the schedule of a
// single round robin and the pairing's lists. A view over TeamIndelingSessie.
#pragma once

#include "app/ui/kit/sluitvraag.h"
#include "federation/teams/teamindeling.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;
class TMyListView;
class TDatumVeld;
class LijstUitvoer;

class TTeamIndelingForm : public TSessieDialoog {
    Q_OBJECT
public:
    TTeamIndelingForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    ~TTeamIndelingForm() override;

    TMyListView* teams = nullptr; // MyListView1: the pool's teams
    TMyListView* wedstrijden = nullptr; // MyListView2: the round's matches
    TMyComboBox* pouleKeuze = nullptr; // MyComboBox1: pool
    TMyComboBox* rondeKeuze = nullptr; // MyComboBox2: round
    TMyComboBox* eersteRondeKeuze = nullptr; // MyComboBox3: the schedule's first round
    QLabel* nieuweRondeLabel = nullptr; // Label6: "new round"
    QLineEdit* klasseVak = nullptr; // Edit1: class
    std::unique_ptr<TDatumVeld> Datum;  // Edit2, BitBtn11, MonthCalendar1

    bondsteams::TeamIndelingSessie& Sessie() { return *sessie_; }
    void Selecteer();          // BitBtn10, a double click
    void VerwijderRegel();     // BitBtn12, Delete
    void GaNaar(int poule, int ronde);
    void VolgendeRonde();      // BitBtn9, F8
    void MaakIndeling();       // BitBtn13
    void VerwijderAlle();      // BitBtn14
    bool MaakTekstbestand();   // BitBtn4
    bool MaakHTMLbestand();    // BitBtn5
    bool PrintLijst();         // BitBtn17
    void SlaOpEnSluit();       // BitBtn1
    // Cancel and every other way of closing ask before changes go.
    SessieSluiter Sluiter() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Toon();
    void DatumGetypt();
    bool LeegGemeld();
    listkit::ListDescription Beschrijving() const;
    Programma& p_;
    Diensten& d_;
    std::unique_ptr<bondsteams::TeamIndelingSessie> sessie_;
    std::unique_ptr<LijstUitvoer> uitvoer_;
    QString titel_;
    bool tonen_ = false;
};

} // namespace club
