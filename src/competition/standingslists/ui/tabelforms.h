// The cross table and the score table of a competition: the table on screen for the round range of
// the current cycle, navigation by competition and cycle (an earlier cycle's standings after its last
// round are worked out in memory, never stored), and the outputs text, HTML, print and JPG.
#pragma once

#include "app/ui/kit/dialooghulp.h"
#include "competition/standings/ui/competitielijstform.h"

#include "app/lists/lijstomgeving.h"
#include "app/texts/tekstsleutel.h"
#include "competition/standingslists/tabeldb.h"
#include "competition/standingslists/tabeluitvoer.h"

#include <QDialog>
#include <functional>
#include <memory>

class QHBoxLayout;
class QLabel;
class QTreeWidgetItem;
class QPushButton;

namespace club {

struct Programma;
class Diensten;
class TMyComboBox;
class TMyListView;
class LijstUitvoer;

// Where the texts of one of the two tables are: its place and the messages both have.
struct TabelTeksten {
    tekst::Plaats plaats;
    tekst::Bericht leeg;             // the list has no rows
    tekst::Bericht buitenBereik;     // a number out of range, then the highest
    tekst::Bericht teBreed;          // too wide for a printed page
    tekst::Bericht teVeelDeelnemers; // more ranked participants than a table shows
    tekst::Bericht teVeelKolommen;   // more columns than a printed page takes
    tekst::Bericht subgroep;         // the word before a sub-group letter
    tekst::Bericht blad, datum;      // the printed page's labels
    tekst::Bericht kolomNr, kolomVoornaam, kolomNaam, kolomPunten;
};

// What the two dialogs share, on the competition lists' frame.
class TTabelForm : public TCompetitieLijstForm {
    Q_OBJECT
public:
    ~TTabelForm() override;

    // Navigation (also the keys F5 to F8 on the list).
    void KiesCompetitie(int groep) override;
    // A cycle typed or chosen: only cycles that have begun; another number is refused as out of range.
    void KiesCyclus(int cyclus) override;

    // The table's own HTML page.
    bool MaakHTMLbestand() override;

    const standingslists::TabelGegevens& Gegevens() const { return gegevens_; }

protected:
    TTabelForm(Programma& p, Diensten& d, const TabelTeksten& teksten, const char* cyclusCombo, QWidget* parent);
    // Builds the dialog's own controls into `balk` (before the navigation) after the shared ones.
    void Start();
    // Reloads the rows and refills the list.
    void Vul();
    virtual void VulTabel() = 0;
    virtual QByteArray HtmlPagina() const = 0;
    virtual standingslists::TabelPrintModel PrintModel() const = 0;
    // A table too wide for the paper, or with more columns than a page takes, is refused.
    bool Afdrukbaar() const override;
    // Reads the rows for the current competition and range; false when there are more than 200.
    bool LeesRijen(bool opNaam, bool perSubgroep, standingslists::WaardeKolom waarde);

    // The lists' context over the dialog's selection.
    LijstOmgeving Om() const;
    const TGroepgegRij& Comp() const override;
    bool IsTeam() const;
    // The shown name: the cycle's own name, else the competition's, else the word and number.
    QString Naam() const;
    QString Seizoen() const;
    standingslists::TabelKop Kop(const QString& titel) const;
    bool keyFilter(QKeyEvent* e);
    bool eventFilter(QObject* o, QEvent* e) override;
    // The round data of the row's member (a right click), when the build has that pop-up.
    void RondeGegevens(QTreeWidgetItem* item);

    TabelTeksten teksten_;
    standingslists::CelOpmaak opmaak_;
    int bv_ = 9, bn_ = 9, bs_ = 19;
    int langsteVoornaam_ = 0, langsteNaam_ = 0; // the longest names in characters, for the print
    standingslists::TabelGegevens gegevens_;

private:
    void VulCombos();

    // An earlier cycle's standings, worked out once for the cycle shown.
    std::shared_ptr<const standings::RondeStand> stand_;
};

class TCrossTableForm : public TTabelForm {
    Q_OBJECT
public:
    TCrossTableForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    TMyComboBox* Sortering = nullptr; // MyComboBox2: rank or name order
    QLabel* SorteringLabel = nullptr; // Label3

    const standingslists::Kruistabel& Tabel() const { return tabel_; }
    listkit::ListDescription Beschrijving() const override;

protected:
    void VulTabel() override;
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::Kruistabel; }
    QByteArray HtmlPagina() const override;
    standingslists::TabelPrintModel PrintModel() const override;

private:
    // The title line and its two parts on paper.
    standingslists::TabelKop TitelKop() const;
    standingslists::Kruistabel tabel_;
};

class TScoreTableForm : public TTabelForm {
    Q_OBJECT
public:
    TScoreTableForm(Programma& p, Diensten& d, QWidget* parent = nullptr);
    QLabel* RondeKop = nullptr; // Label3: the round heading

    const standingslists::Scoretabel& Tabel() const { return tabel_; }
    listkit::ListDescription Beschrijving() const override;
    bool PerSubgroep() const;

protected:
    void VulTabel() override;
    HelpOnderwerp HelpPagina() const override { return HelpOnderwerp::Scoretabel; }
    QByteArray HtmlPagina() const override;
    standingslists::TabelPrintModel PrintModel() const override;

private:
    standingslists::ScoretabelKop ScoreKop() const;
    standingslists::WaardeKolom Waarde() const;
    standingslists::Scoretabel tabel_;
};

} // namespace club
