// The player list and the member list: which persons or members they show (by kind and age), in
// which order (a click on a column heading), and their cells, from the columns the user keeps for
// each list in the stored layouts. The screen, the text and HTML files and the printed list all take
// their rows from one PersoonLijst, so they show the same rows in the same order.
#pragma once

#include "app/listkit/listdescription.h"
#include "app/lists/lijstcellen.h"
#include "app/lists/lijstkolommen.h"
#include "app/lists/lijstomgeving.h"
#include "app/texts/tekstsleutel.h"
#include "platform/db/foutmelding.h"

#include <QDate>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace club::leden {

// The kinds of the player list ("Soort spelers:").
enum SpelerKeuze : int { ActueleSpelers = 0, Seniorspelers = 1, Jeugdspelers = 2, AlleSpelersKeuze = 3 };
// The kinds of the member list ("Soort leden:"): all members, then the groups of kinds
// (LedenGroepVanKeuze): seniors, youth, and the others.
enum LedenKeuze : int { AlleLeden = 0, Seniorleden = 1, Jeugdleden = 2, OverigeLeden = 3 };

// Whole years from the birth date to `vandaag`: the days between them divided by 365.25, truncated.
// A person without a birth date is counted from 30-12-1899, so he is always a senior.
int Leeftijd(const QDate& geboren, const QDate& vandaag);
bool IsSenior(const QDate& geboren, const QDate& vandaag, int LeeftijdSeniorenVanaf);

// The order of a person list. The surname column orders on surname and first name; any other
// column on its own field first, then the names in the name direction.
struct Sortering {
    int naamKolom = 0;     // the first column showing the surname (item 2), else column 0
    int sortKolom = 0;
    int sortRichting = 1;  // 1 ascending, -1 descending
    int naamRichting = 1;

    // After the columns were made: name and sort column on the surname, both ascending.
    void Begin(const std::vector<int>& items);
    // A click on a column heading: the name column reverses the name order and becomes the sort
    // column; the sort column again reverses its order; another column sorts ascending.
    void Klik(int kolom);
    // "Order by ..." for the columns' item numbers.
    QString OrderBy(const std::vector<int>& items) const;
};

// The queries of the two lists, with the parameter :DefJaar. The player list's kinds 0 to 2 take
// every person with a Leden row of the season (any kind, cancelled or not) or entered in the season
// (BeginJaar), each once; kind 3 every person. The member list takes the club members of the season
// (TypeLid::Clublid), cancelled ones included.
QString SpelerlijstSql(int keuze, const QString& orderBy);
QString LedenlijstSql(const QString& orderBy);
// The tournament player list takes the tournament players of the season (TypeLid::Toernooispeler).
QString ToernooispelerslijstSql(const QString& orderBy);

// A row of a provisional person or member (a negative number) on screen: light yellow, alternating
// by row, or olive on a screen of fewer than 16 bits per pixel.
QColor VoorlopigeKleur(int rij, int kleurDiepte);

// The texts of a person list by name: its dialog's place, its message of a list without rows, its
// status text while it fills and the place of its print's words.
struct PersoonLijstTeksten {
    tekst::Plaats plaats;
    tekst::Bericht leeg;
    tekst::Status vullen;
    tekst::Plaats afdruk;
};

class PersoonLijst {
public:
    enum class Soort { Spelers, Leden, Toernooispelers };

    PersoonLijst(LijstOmgeving o, Soort soort);
    PersoonLijst(const PersoonLijst&) = delete;
    PersoonLijst& operator=(const PersoonLijst&) = delete;

    Soort soort() const { return soort_; }
    const LijstIdentiteit& Lijst() const { return lijst_; }

    // (Re)builds the columns from the stored layout and puts the order on the surname.
    void MaakKolommen(int FontSize, int Dpi);
    const LijstKolommen& Kolommen() const { return kolommen_; }
    std::vector<int> Items() const;
    Sortering& Volgorde() { return volgorde_; }
    const Sortering& Volgorde() const { return volgorde_; }

    // Reads the rows of kind `keuze` in the current order. The player list switches to all persons
    // when the season has no current players; the kind read is returned.
    int Vul(int keuze);
    // A click on a column heading: the rows are read again in the new order.
    void Klik(int kolom);
    // The same for the list dialog: a database failure is told through `m`; the rows shown then
    // stay as they were read (Klik keeps their order).
    std::optional<int> Vul(const FoutMelding& m, int keuze) { return m.Voer([&] { return Vul(keuze); }); }
    bool Klik(const FoutMelding& m, int kolom) { return m.Voer([&] { Klik(kolom); }); }
    int Keuze() const { return keuze_; }

    int Aantal() const { return rijen_ ? rijen_->Aantal() : 0; }
    // Spelernummer (player list) or Lidnummer (member and tournament player lists) of a row.
    int Nummer(int rij) const;
    int Spelernummer(int rij) const;
    bool Opgezegd(int rij) const;
    QString Cel(int rij, int kolom, bool Html = false) const;
    const db::Row& Rij(int rij) const { return rijen_->Rij(rij); }

    // The list for the text and HTML files (every row) or for paper (the member list leaves the
    // cancelled members out). Title lines: the list's name, the word "season" and the season.
    listkit::ListDescription Beschrijving(bool afdruk, int kleurDiepte = 32) const;
    // The list's dialog in the text table (tekst::Spelerlijst, tekst::Ledenlijst or
    // tekst::ToernooiSpelerslijst): its place, its message of no rows and its status text.
    const PersoonLijstTeksten& Teksten() const;

private:
    LijstOmgeving o_;
    Soort soort_;
    LijstIdentiteit lijst_;
    LijstKolommen kolommen_;
    Sortering volgorde_;
    int keuze_ = 0;
    // The columns the rows were read with, kept with them: a description handed out lives on
    // when the columns are made again.
    struct Inhoud {
        LijstKolommen kolommen;
        std::unique_ptr<LijstRijen> rijen;
    };
    std::shared_ptr<Inhoud> inhoud_;
    const LijstRijen* rijen_ = nullptr;
};

} // namespace club::leden
