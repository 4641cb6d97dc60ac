// The federation players' list dialogs: the register, the ranking list, the ranking per team, the team
// overview and the adjourned boards and boards without result. They share one frame: the list, and
// its outputs through the list kit.
#pragma once

#include "federation/playerlists/bondslijsten.h"

#include "app/lists/lijstmaten.h"
#include "app/state/dialoogpoort.h"
#include "app/state/helponderwerpen.h"
#include "app/texts/tekstsleutel.h"
#include "app/ui/kit/dialooghulp.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QVBoxLayout;
class QLabel;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;
class TMyListView;
class LijstUitvoer;

class TBondsLijstForm : public QDialog {
public:
    ~TBondsLijstForm() override;

    TMyListView* lijstweergave = nullptr; // MyListView1
    QPushButton* sluitKnop = nullptr; // BitBtn1: close
    QPushButton* helpKnop = nullptr; // BitBtn2: help
    QPushButton* Wijzig = nullptr;  // a member's federation teams (lists of members only)
    QPushButton* Tekst = nullptr;
    QPushButton* Html = nullptr;    // only lists with an HTML page
    QPushButton* Print = nullptr;
    QPushButton* Jpg = nullptr;

    virtual bool MaakTekstbestand();
    bool MaakHTMLbestand();
    virtual bool PrintLijst();
    virtual bool SlaOpAlsJPG();
    LijstUitvoer& Uitvoer() { return *uitvoer_; }
    // The list as the outputs write it.
    virtual listkit::ListDescription Beschrijving() const = 0;

    // Opens the editor of a member's federation teams; true when it stored a change. Set by the
    // registration when the editor is registered; without it the change button stays disabled.
    void ZetWijzigLid(std::function<bool(Lidnummer)> wijzig);
    // Shows a member's federation figures; set by the registration when that pop-up is registered.
    // The right mouse button on a row of a member opens it.
    void ZetToonGegevens(std::function<void(Lidnummer)> toon) { toonGegevens_ = std::move(toon); }
    // The figures of the member in list row `rij` (the right mouse button); false without a member or
    // without the pop-up.
    bool ToonGegevens(int rij);

    // The texts of a list at its place: the warning when a command finds no row chosen (and an output
    // no row to write), the labels of its print (page, date, the word before each team) and, for the ranking list, the label over the
    // own-team columns.
    struct Teksten {
        tekst::Plaats plaats;
        tekst::Bericht geenRij, blad, datum, team;
        std::optional<tekst::Bericht> eigenTeam;
    };

protected:
    TBondsLijstForm(Programma& p, Diensten& d, const Teksten& teksten, bool metHtml, bool metWijzig, QWidget* parent);
    // Reads the texts, the widths and the rows; shows them.
    void Vul();
    virtual void LeesRijen() = 0;
    virtual HelpOnderwerp HelpPagina() const = 0;
    // The member of list row `rij`; 0 for none.
    virtual int LidVanRij(int rij) const { return 0; }
    bondslijsten::LijstKop Kop() const;
    void WijzigHuidig();

    Programma& p_;
    Diensten& d_;
    const Teksten teksten_;
    QString basistitel_;
    NaamBreedtes breedtes_;
    std::unique_ptr<LijstUitvoer> uitvoer_;
    std::function<bool(Lidnummer)> wijzigLid_;
    std::function<void(Lidnummer)> toonGegevens_;
    QVBoxLayout* kolom_ = nullptr; // the tool bar, then the list: a dialog adds its own bar between
};

// A list of members read once: the rows of the season's federation players.
class TBondsSpelersForm : public TBondsLijstForm {
protected:
    using TBondsLijstForm::TBondsLijstForm;
    void LeesRijen() override;
    int LidVanRij(int rij) const override;
    // The list's members out of all of the season's federation players.
    virtual std::vector<bond::BondsSpelerRij> Kies(const std::vector<bond::BondsSpelerRij>& alle) const = 0;
    std::vector<bond::BondsSpelerRij> rijen_;
};

// The register of federation players (tekst::ExtSpelerWijzigen).
class TExtSpelerWijzigenForm : public TBondsSpelersForm {
public:
    TExtSpelerWijzigenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    listkit::ListDescription Beschrijving() const override;

    QPushButton* Toevoegen = nullptr; // members who play but are no federation players yet
    // Set by the registration when the editor of a member's teams is registered (as ZetWijzigLid);
    // without it the add button stays disabled.
    void ZetToevoegen(std::function<bool(Lidnummer)> wijzig, std::function<bool(const std::vector<int>&, Lidnummer)> zelfde);
    // The add dialog; true when it added a member (the players are then ranked again and listed).
    bool VoegToe();

protected:
    std::vector<bond::BondsSpelerRij> Kies(const std::vector<bond::BondsSpelerRij>& alle) const override;
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::BondsSpelers; }

private:
    std::function<bool(Lidnummer)> teamsVan_;
    std::function<bool(const std::vector<int>&, Lidnummer)> zelfde_;
};

// Adding members who play in the federation competition but are no federation players yet
// (tekst::BondspelersToevoegen): each gets his teams in the editor of a member's teams; with several
// chosen, the others may get the teams the first was stored with.
class TBondspelersToevoegenForm : public QDialog {
public:
    // `teamsVan`: the editor of a member's teams (true when stored); `zelfde`: the members get the teams
    // stored for the member (true when stored).
    TBondspelersToevoegenForm(Programma& p, Diensten& d, std::function<bool(Lidnummer)> teamsVan,
                              std::function<bool(const std::vector<int>&, Lidnummer)> zelfde, QWidget* parent = nullptr);
    TMyListView* lijstweergave = nullptr; // MyListView1
    QPushButton* sluitKnop = nullptr; // BitBtn1
    QPushButton* helpKnop = nullptr; // BitBtn2
    QPushButton* voegToeKnop = nullptr; // BitBtn3
    // Adds the chosen rows; false when nothing was added.
    bool VoegToe();
    // Whether a member was added while the dialog was open.
    bool Toegevoegd() const { return toegevoegd_; }
    int Rijen() const { return int(rijen_.size()); }

private:
    void Vul();
    Programma& p_;
    Diensten& d_;
    std::function<bool(Lidnummer)> teamsVan_;
    std::function<bool(const std::vector<int>&, Lidnummer)> zelfde_;
    std::vector<bond::BondsSpelerRij> rijen_;
    bool toegevoegd_ = false;
};

// The ranking list (tekst::ExtSpelersRanglijst).
class TExtSpelersRanglijstForm : public TBondsSpelersForm {
public:
    TExtSpelersRanglijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    listkit::ListDescription Beschrijving() const override;

protected:
    std::vector<bond::BondsSpelerRij> Kies(const std::vector<bond::BondsSpelerRij>& alle) const override;
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::BondsRanglijst; }
};

// The ranking per club team (tekst::ExtSpelersRanglijstPerTeam).
class TExtSpelersRanglijstPerTeamForm : public TBondsSpelersForm {
public:
    TExtSpelersRanglijstPerTeamForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    listkit::ListDescription Beschrijving() const override;

protected:
    std::vector<bond::BondsSpelerRij> Kies(const std::vector<bond::BondsSpelerRij>& alle) const override;
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::BondsRanglijstPerTeam; }
};

// The team overview (tekst::BondsTeamOverzicht).
class TTeamOverzichtForm : public TBondsSpelersForm {
public:
    TTeamOverzichtForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    listkit::ListDescription Beschrijving() const override;

protected:
    void LeesRijen() override;
    std::vector<bond::BondsSpelerRij> Kies(const std::vector<bond::BondsSpelerRij>& alle) const override;
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::BondsTeamOverzicht; }

private:
    std::map<int, std::map<int, int>> partijen_;
};

// The adjourned boards (tekst::ExternAfgebroken) and the boards without result (tekst::ExternGeenUitslag).
class TBordLijstForm : public TBondsLijstForm {
public:
    listkit::ListDescription Beschrijving() const override;

protected:
    TBordLijstForm(Programma& p, Diensten& d, bond::BordKeuze keuze, QWidget* parent);
    void LeesRijen() override;
    int LidVanRij(int rij) const override;

private:
    bond::BordKeuze keuze_;
    std::vector<bond::BordMetNaam> rijen_;
};

// The board results of one club team in one round (tekst::BordUitslagenlijst). The dialog moves its own team and
// round; the program's stay as they were.
class TBordUitslagenlijstForm : public TBondsLijstForm {
public:
    TBordUitslagenlijstForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    listkit::ListDescription Beschrijving() const override;

    TMyComboBox* teamKeuze = nullptr; // MyComboBox1: club teams
    TMyComboBox* rondeKeuze = nullptr; // MyComboBox2: rounds
    QPushButton* VorigTeam = nullptr;
    QPushButton* VolgendTeam = nullptr;
    QPushButton* VorigeRonde = nullptr;
    QPushButton* VolgendeRonde = nullptr;
    int Team() const { return team_; }
    int Ronde() const { return ronde_; }
    void KiesTeam(int team);
    void KiesRonde(int ronde);

protected:
    void LeesRijen() override;
    int LidVanRij(int rij) const override;
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::BondsBorduitslagen; }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The last round with board results of the team; at least 1.
    int LaatsteRonde() const;
    int Borden() const;
    void VulKeuzes();
    int team_ = 1, ronde_ = 1;
    bool bezig_ = false;
    std::vector<bond::BordMetNaam> rijen_;
};

class TExternAfgebrokenForm : public TBordLijstForm {
public:
    TExternAfgebrokenForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::BondsAfgebroken; }
};

class TExternGeenUitslagForm : public TBordLijstForm {
public:
    TExternGeenUitslagForm(Programma& p, Diensten& d, QWidget* parent = nullptr);

protected:
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::BondsGeenUitslag; }
};

// The round overview of one federation player (tekst::ExterneRondegegevens): the club's federation players on the
// left, the boards of the chosen one on the right; the outputs are his.
class TExterneRondegegevensForm : public TBondsLijstForm {
public:
    TExterneRondegegevensForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    listkit::ListDescription Beschrijving() const override;
    bool MaakTekstbestand() override;
    bool PrintLijst() override;
    bool SlaOpAlsJPG() override;

    TMyListView* Leden = nullptr; // the members
    // Shows the boards of the member in row `rij` of the member list.
    void KiesLid(int rij);
    int GekozenLid() const { return gekozen_; }

protected:
    void LeesRijen() override;
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::BondsRondeOverzicht; }

private:
    // The chosen member's row; nullptr when the list of members is empty (after the warning).
    const bond::BondsSpelerRij* Speler();
    void Maat();
    std::vector<bond::BondsSpelerRij> leden_;
    std::vector<bond::BordMetNaam> borden_;
    int gekozen_ = -1;
};

} // namespace club
