// The general settings of the installation: start month of the season, the modules the club
// keeps here, print, label and acceptgiro layout, HTML and website colours and fonts, language,
// e-mail and website server settings, and the versions of the database and of the texts.
// The single row of table Algemeen.
#pragma once

#include "fields.h"

#include <QString>
#include <QStringList>

namespace club {

namespace db {
class Database;
}

// Colours are six hexadecimal digits, red, green and blue. Font styles are bits: 1 bold,
// 2 italic, 4 underline, 8 strike-out.
class TAlgemeen {
public:
    int Maand = 0;                          // first month of the season, 1..12
    bool Ledenregistratie = false;          // the club keeps its member administration here
    bool Internecompetitie = false;         // the club keeps its internal competition here
    bool Externecompetitie = false;         // the club keeps its federation competition here
    bool Financieleregistratie = false;     // the club keeps its books here
    bool Printvoorbeeld = false;            // printed lists are previewed first
    int LetterGrootte = 0;                  // font size of printed lists
    int LetterGrootteKop = 0;               // font size of their headings
    int AantalRegels = 0;                   // lines per printed page
    int AantalRegelsPerGroep = 0;           // an empty line after every this many lines
    int AantalKolommen = 0;                 // address labels across a sheet
    int AantalMMBovenmarge = 0;             // top margin of the label sheet, mm
    int AantalMMLinkermarge = 0;            // left margin of the label sheet, mm
    int AantalMMHoogte = 0;                 // height of a label, mm
    int LetterGrootteEtiket = 0;            // font size on labels
    QString Voorplaat;                      // picture file of the main window's front picture
    int AantalMMBovenmargeAccept = 0;       // top margin of acceptgiro forms, mm
    int AantalMMLinkermargeAccept = 0;      // left margin of acceptgiro forms, mm
    QStringList AcceptGiroTekst;            // lines printed on invoices and acceptgiro forms
    QString HTMLBackgrnd;                   // colour of the rows of HTML lists
    int LetterGrootteHTML = 0;              // font size of HTML lists
    QString DataBaseVersie;                 // version of the database structure, decimal digits
    QString Gebruiker;                      // user of the website's FTP account
    QString Wachtwoord;                     // password of that account
    QString WebsiteURL;                     // host of the website's FTP server
    QString SMTPServer;                     // SMTP server through which lists are mailed
    QString EmailAdressen;                  // default recipients, separated by ";"
    QString EigenEmail;                     // the sender's own address
    QString ServerDir;                      // directory on the website's server
    bool JaargegVergrendeld = false;        // competitions cannot be added to or deleted from a season
    int Taal = 0;                           // language of the texts: 1 Dutch, 2 English
    bool ExportXML = false;                 // exchange files as tag files, else fixed columns
    QString TekstVersie;                    // version of the imported text table
    int AantalSchermRegels = 0;             // rows of on-screen lists
    int LeeftijdSeniorenVanaf = 0;          // age from which a member is a senior
    int StartSorterenOp = 0;                // earlier general form of StartSorterenOpEindVorigSeizoen
    bool HTMLTransparant = false;           // HTML lists have no background colour of their own
    QString HTMLHeaderBackgrnd;             // colour of the heading of HTML lists
    bool HTMLHeaderKleurisLijstKleur = false; // that heading takes the list's colour
    bool HTMLBorder = false;                // HTML tables have borders
    int HTMLHeaderLetterGrootte = 0;        // font size of the heading of HTML lists
    QString HTMLHeaderFontName;             // font of that heading
    int HTMLHeaderFontStyle = 0;            // style of that font
    QString HTMLLijstFontName;              // font of the body of HTML lists
    int HTMLLijstFontStyle = 0;             // style of that font
    bool AlleenPartijenPrinten = false;     // printed pairings and results show the games only
    bool AlleenPartijenInHTML = false;      // the same in HTML
    bool GeenKopInHTML = false;             // HTML lists without a document heading
    QString HTMLWebsiteBackgrnd;            // colour of the website's pages
    QString HTMLEvenBackgrnd;               // colour of the even rows of HTML lists
    QString TekstVersieNL;                  // version of the Dutch texts
    QString TekstVersieEN;                  // version of the English texts
    bool HTMLCharsetUTF8 = false;           // HTML files in UTF-8 instead of ISO-8859-1
    bool Scoretabelopwebsite = false;       // the website shows the score table
    bool Kruistabelopwebsite = false;       // the website shows the cross table
    QString HTMLWebsiteHeaderFontColor;     // colour of headings on the website
    QString HTMLWebsiteLijstFontColor;      // colour of lists on the website
    QString PrintLijstKopFontName;          // font of the headings of printed lists
    int PrintLijstKopFontStyle = 0;         // style of that font
    QString PrintLijstFontName;             // font of printed lists
    int PrintLijstFontStyle = 0;            // style of that font
    bool AllePartijenVanDatumPrinten = false; // printed pairing shows every competition of the date
    bool AllePartijenVanDatumInHTML = false;  // the same in HTML
    int LaatstGetoondeVersie = 0;           // last program version whose news was shown
    bool Indelingopwebsite = false;         // the website shows the pairing
    bool VoorlopigeIndelingopwebsite = false; // the website also shows a provisional pairing
    int RuimteTussenCellen = 0;             // cell spacing of HTML tables
    bool SoortIndelingOpPrintout = false;   // the printed pairing names its method
    int AantalUitslagenRondenPerRegel = 0;  // round results per line on the website
    bool BackupHistorisch = false;          // the shutdown backup keeps nine numbered copies
    bool InclRedenAfwezig = false;          // website pairings and results list the absent players
    bool ToonWachtwoord = false;            // the settings dialog shows the FTP password
    bool KruistabelMetBordpunten = false;   // cross and score tables show board points
    bool RanglijstPerRondeOpWebsite = false; // the website shows standings for every round
    bool FTPTLSVerplicht = false;           // uploads to the website only over TLS (else TLS when offered)

    // Loads the row; an empty table leaves every field 0, false or empty. The four font names
    // lose their leading and trailing blanks, texts longer than their column are cut, and the
    // acceptgiro text is split into its lines. Returns true.
    bool Read(db::Database& db);
    // Stores the record into the row, inserting it when the table is empty; texts are cut to
    // their column's length and the acceptgiro lines are each followed by CR LF. Returns true;
    // a database error (a number out of its column's range) propagates and nothing is written.
    bool Write(db::Database& db) const;

    friend bool operator==(const TAlgemeen&, const TAlgemeen&) = default;
};

// The description of its fields (fields.h).
template <>
const FieldTable<TAlgemeen>& fieldsOf<TAlgemeen>();

// The highest club member number this database ever handed out (0: none noted). It stands in the settings row
// beside the record's fields (the record's writes leave it), so that deleting a season does not lower it: the
// member numbering (members/tabellen/nummering.h) hands out no number twice.
int UitgegevenLidnummer(db::Database& db);
// Raises it to `nummer`, never lowers it; a database without the settings row notes nothing.
void NoteerUitgegevenLidnummer(db::Database& db, int nummer);

// Whether the seasons an older version made have been linked to the seasons before them (upgrade/upgrade.h:
// KoppelOudeSeizoenen), once per database. It stands in the settings row beside the record's fields.
bool OudeSeizoenenGekoppeld(db::Database& db);
// Notes that they have been; a database without the settings row notes nothing.
void NoteerOudeSeizoenenGekoppeld(db::Database& db);

// The notices of the start not yet told (upgrade::MeldBewaard tells them), in the order they were kept. Each is kept
// with the change it tells of, in that change's transaction, so that a start killed after the change and before
// its notice tells it at the next start. They stand in the settings row beside the record's fields.
QStringList TeMeldenMeldingen(db::Database& db);
// Keeps notice `melding` after those kept; false where the database has no settings row to keep it in.
bool BewaarMelding(db::Database& db, const QString& melding);
// Forgets every notice kept, once told.
void WisTeMeldenMeldingen(db::Database& db);

} // namespace club
