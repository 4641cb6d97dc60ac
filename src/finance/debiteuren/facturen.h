// What is sent to debtors: an invoice on its own A4 page, acceptgiro payment forms three on an A4
// sheet, and a short letter with an acceptgiro form at its foot, one page per debtor. Each prints, for
// the chosen debtors, the one document of the sales day book chosen for each. The pages are laid out in
// millimetres (a layout pixel is a tenth of a millimetre) from the paper's top left corner, so that the
// fields meet the printed form's boxes; the acceptgiro forms move by their own margins.
#pragma once

#include "app/listkit/printengine.h"
#include "app/records/algemeen.h"
#include "app/records/clubgeg.h"
#include "finance/debiteuren/relatiebeheer.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace club::debiteuren {

// A debtor's document as the forms print it.
struct Afdruk {
    int relatie = 0;
    Boekstukkeuze boekstuk;
    bool lid = false;
    QString naamregel;      // "J. van Dijk"; a member: his initials, or his first name's first letter
    QString adres;
    QString postcodePlaats; // postcode, two blanks, place
    QString omschrijving;   // the document's description (its line -1); empty without that line
    std::optional<db::Currency> bedrag; // the amount due (line -1's debit less its credit); none without line -1
    struct Regel {
        QString omschrijving;
        db::Currency bedrag; // credit less debit: a discount prints negative
    };
    std::vector<Regel> regels; // lines 1..n
};

// The name line of a debtor: an other debtor's first name's first letter and ". ", the prefix and a
// blank, the name (the name alone without a first name); a member's initials and a blank (or his first
// name's first letter and ". "), the prefix and a blank, the name.
QString Naamregel(const QString& naam, const QString& voornaam, const QString& voorvoegsel, const QString& voorletters, bool lid);

// The documents chosen for the relations `keuzes` (relation, document of the sales day book), in the
// order of the relations' names; a relation without a document in the sales day book, or gone, is left
// out.
std::vector<Afdruk> Afdrukken(const FinancieOmgeving& om, const std::vector<std::pair<int, Boekstukkeuze>>& keuzes);

// The amount of an acceptgiro form: its whole units (cents cut off) and its cents in two digits; both
// empty for an amount that is not positive (nothing to pay).
std::pair<QString, QString> BedragDelen(db::Currency bedrag);

// The height of the free text on the invoice in millimetres: as many lines as come before the first two
// empty lines in a row (1.6 times the font size in pixels of 1/96 inch each), else 27.8.
double VrijeTekstHoogte(const QStringList& tekst, int letterGrootte);

// The report texts of a form (1..9 of its place in the text table), the season line and the date.
struct Formulierteksten {
    QStringList teksten; // text i at index i - 1
    QString seizoen;     // "2024-2025"
    QString datum;       // the date of printing as the program writes it
    QString Tekst(int i) const { return i >= 1 && i <= teksten.size() ? teksten[i - 1] : QString(); }
};

struct Formulierbron {
    const TAlgemeen& algemeen;
    const TClubgeg& club;
    QString ibanVerkoop; // the bank account of the sales day book (the invoice)
    QString ibanBank;    // of the season's bank/giro day book (the combined form)
    QChar decimaal = QLatin1Char('.'); // of the program's language
};

listkit::PrintDocument FactuurDocument(const std::vector<Afdruk>& afdrukken, const Formulierbron& bron, const Formulierteksten& t);
listkit::PrintDocument AcceptgiroDocument(const std::vector<Afdruk>& afdrukken, const Formulierbron& bron, const Formulierteksten& t);
listkit::PrintDocument CombiDocument(const std::vector<Afdruk>& afdrukken, const Formulierbron& bron, const Formulierteksten& t);

// The bank accounts of the season's first sales and bank/giro day books.
std::pair<QString, QString> Bankrekeningen(const FinancieOmgeving& om);

} // namespace club::debiteuren
