// The team lists: a poule's standings, a poule's results, the matches without result, the club teams'
// matches. One frame (a selector of poule or club team, the list, its outputs through the list kit);
// each list says what it reads and how it describes itself.
#pragma once

#include "app/ui/kit/dialooghulp.h"
#include "app/state/helponderwerpen.h"
#include "app/texts/tekstsleutel.h"
#include "federation/teamresults/teamlijsten.h"

#include <QDialog>
#include <memory>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class LijstUitvoer;
class TMyComboBox;
class TMyListView;

class TTeamResultatenLijstForm : public QDialog {
public:
    ~TTeamResultatenLijstForm() override;

    TMyListView* lijstweergave = nullptr; // MyListView1
    TMyComboBox* pouleOfTeamKeuze = nullptr; // MyComboBox1: poule or club team; absent where the list shows all
    QPushButton* Tekst = nullptr;
    QPushButton* Html = nullptr;
    QPushButton* Print = nullptr;
    QPushButton* Jpg = nullptr;

    bool MaakTekstbestand();
    bool MaakHTMLbestand();
    bool PrintLijst();
    bool SlaOpAlsJPG();
    LijstUitvoer& Uitvoer() { return *uitvoer_; }
    // The poule or club team shown.
    int Keuze() const { return keuze_; }
    void Kies(int keuze);

    virtual listkit::ListDescription Beschrijving() const = 0;
    // What the print and its pictures show; most lists print the list they show.
    virtual listkit::ListDescription AfdrukBeschrijving() const { return Beschrijving(); }

protected:
    enum class Keuzesoort { Geen, Poule, Clubteam };
    // The texts of a list at its place: its message of no rows, the page and date labels of its print
    // and its column headings.
    struct Teksten {
        tekst::Plaats plaats;
        tekst::Bericht leeg;
        tekst::Bericht blad, datum;
        std::vector<tekst::Bericht> koppen;
    };
    // `html`: the list has an HTML page besides its text file.
    TTeamResultatenLijstForm(Programma& p, Diensten& d, Teksten teksten, Keuzesoort soort, bool html, HelpOnderwerp help, QWidget* parent);
    // Reads the rows of the choice shown.
    virtual void Lees() = 0;
    // The proposed base file name of the choice shown.
    virtual QString Basisnaam() const = 0;
    void Vul();
    teamlijsten::Kop Kop() const;
    // The selector's word ("Poule", "Pool"), as its label shows it.
    QString PouleWoord() const;
    void keyPressEvent(QKeyEvent* e) override;

    Programma& p_;
    Diensten& d_;
    TeamUitslagOmgeving o_;
    const Teksten teksten_;
    Keuzesoort soort_;
    int keuze_ = 0;
    QString basistitel_;
    std::unique_ptr<LijstUitvoer> uitvoer_;
    bool bezig_ = false;
    QHBoxLayout* balk_ = nullptr; // the buttons and the selector above the list
};

class TTeamRanglijstForm : public TTeamResultatenLijstForm {
public:
    TTeamRanglijstForm(Programma& p, Diensten& d, QWidget* parent);

    QLineEdit* Klasse = nullptr; // Edit1: the class of the poule shown, read only

    listkit::ListDescription Beschrijving() const override;
    // The print: every poule of the season, each under its own heading.
    listkit::ListDescription AfdrukBeschrijving() const override;
    // The text file: the standings and the poule's cross table.
    QByteArray Tekstbestand() const;

protected:
    void Lees() override;
    QString Basisnaam() const override;

private:
    std::vector<bond::TeamStandMetNaam> standen_;
};

class TTeamUitslagenlijstForm : public TTeamResultatenLijstForm {
public:
    TTeamUitslagenlijstForm(Programma& p, Diensten& d, QWidget* parent);
    listkit::ListDescription Beschrijving() const override;

protected:
    void Lees() override;
    QString Basisnaam() const override;

private:
    std::vector<teamlijsten::MatchRij> rijen_;
};

class TTeamGeenUitslagForm : public TTeamResultatenLijstForm {
public:
    TTeamGeenUitslagForm(Programma& p, Diensten& d, QWidget* parent);
    listkit::ListDescription Beschrijving() const override;

protected:
    void Lees() override;
    QString Basisnaam() const override;

private:
    std::vector<teamlijsten::MatchRij> rijen_;
};

class TClubteamLijstForm : public TTeamResultatenLijstForm {
public:
    TClubteamLijstForm(Programma& p, Diensten& d, QWidget* parent);
    listkit::ListDescription Beschrijving() const override;

protected:
    void Lees() override;
    QString Basisnaam() const override;

private:
    std::vector<teamlijsten::MatchRij> rijen_;
};

} // namespace club
