// The printed pairing outputs on screen: the print preview (or the printer when the general settings ask
// for no preview) of the pairing list, the pairing cards and the team match forms, and the pages of the
// pairing list as JPG pictures, all through the list kit's print engine and the list dialogs' preview
// and printer (lijstuitvoer.h: ToonAfdrukVoorbeeld, DrukAf). They print the pairing they are given, as it is in memory: nothing is
// read back from the database and nothing is stored.
//
// The pairing dialog calls, with the round on screen (afdrukbron.h: AfdrukRonde, DatumAfdrukRondes):
//     ToonIndelingAfdruk(p, this, {AfdrukRonde(p, sessie, kolomWit, kolomZwart)}, datum);
//     ToonIndelingKaarten(p, this, AfdrukRonde(p, sessie, kolomWit, kolomZwart));  // match forms for teams
#pragma once

#include "app/ui/kit/dialooghulp.h"
#include "app/ui/lists/lijstuitvoer.h"
#include "competition/pairing/afdrukmodellen.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

class QPrinter;
class QWidget;

namespace club {

struct Programma;

// The preview, the printer and the file choice of a print, replaceable in tests.
class AfdrukUitvoer {
public:
    AfdrukUitvoer(Programma& p, QWidget* eigenaar);

    // The print preview, modal, with an action that saves the pages as a PDF file.
    std::function<void(const pairing::afdruk::Afdruk&)> Voorbeeld;
    // The print dialog, then the pages it chose. False when cancelled or failed.
    std::function<bool(const pairing::afdruk::Afdruk&)> Afdrukken;
    // A file to save to (start file, filter); empty: cancelled.
    std::function<QString(const QString& start, const QString& filter)> KiesBestand;

    // Previews or prints (Printvoorbeeld). A print without pages says so and shows nothing.
    bool Toon(const pairing::afdruk::Afdruk& afdruk);
    // The pages as JPG files named from the chosen file (page numbers when there are more pages);
    // `basisnaam` is the proposed name without extension.
    bool SlaOpAlsJPG(const pairing::afdruk::Afdruk& afdruk, const QString& basisnaam);
    bool SlaOpAlsPDF(const pairing::afdruk::Afdruk& afdruk);

private:
    Programma& p_;
    QWidget* eigenaar_;
    Formberichten opslaan_; // the messages of saving a file
};

// The pairing list: one round, or with two or more rounds the date print of those competitions (`datum`
// is the date it is titled with). The list is shown exactly for the rounds given: the caller hands in
// the competitions the user chose.
bool ToonIndelingAfdruk(Programma& p, QWidget* eigenaar, std::vector<pairing::afdruk::Ronde> rondes, QDate datum);
// The pairing list's pages as JPG pictures.
bool SlaIndelingOpAlsJPG(Programma& p, QWidget* eigenaar, std::vector<pairing::afdruk::Ronde> rondes, QDate datum,
                         const QString& basisnaam);
// The cards of the round's games, four a page; in a team competition the match forms instead.
bool ToonIndelingKaarten(Programma& p, QWidget* eigenaar, pairing::afdruk::Ronde ronde);
// The team match forms of the round's matches.
bool ToonWedstrijdformulieren(Programma& p, QWidget* eigenaar, pairing::afdruk::Ronde ronde);

} // namespace club
