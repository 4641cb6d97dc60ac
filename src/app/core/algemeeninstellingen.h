// The general settings dialog without its widgets: everything the dialog edits as plain values,
// filled from the program state, and its save as one operation that checks every changed value
// before it changes anything. Also the language the dialog's combo makes current at once, and the
// return to the language of opening when the dialog is cancelled.
//
// The dialog keeps one AlgemeenInvoer while it is open: each edit box writes its text into the
// matching InvoerTekst (zet() marks it modified, as typing or a chooser does), each check box its
// bool; the chooser buttons put their result in the same way. Nothing reaches the program state
// until SlaAlgemeenOp; a cancel (or the close box) only calls HerstelTaal.
//
// Messages and questions are message (1,1,1,0) N of the text table in the current language; the
// numbers are given with each step below.
#pragma once

#include "diensten.h"
#include "programma.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace club {

// The pages of the dialog in their order: the index of the page control.
enum class AlgemeenPagina { Algemeen = 0, Scherm, Printer, HTML, Facturen, Email, Website, Database };

// An edit box: its text and whether the user typed in it or a chooser set it. Only a modified box
// is taken by the save.
struct InvoerTekst {
    QString tekst;
    bool gewijzigd = false;

    void zet(const QString& t)
    {
        tekst = t;
        gewijzigd = true;
    }
};

// A font chosen in the font dialog (size buttons BitBtn9, BitBtn10, BitBtn13, BitBtn14). The
// chosen size goes into the size box (zet), which the save checks against its range; name, style
// and colour are taken with it. Nothing is stored before the save.
struct LettertypeKeuze {
    QString naam;
    int stijl = 0;  // bits: 1 bold, 2 italic, 4 underline, 8 strike-out
    QString kleur;  // RGB code of the font colour (KleurCode); only the two HTML fonts store it
};

// What the dialog edits, one member per control, named after the field it edits; the control's
// objectName is in the comment.
struct AlgemeenInvoer {
    // Page "Algemeen".
    InvoerTekst Maand;                         // Edit3, first month of the season, 1..12
    InvoerTekst LeeftijdSeniorenVanaf;         // Edit27
    bool JaargegVergrendeld = false;           // CheckBox6
    bool ExportXML = false;                    // CheckBox7
    bool Ledenregistratie = false;             // CheckBox2
    bool Internecompetitie = false;            // CheckBox3
    // CheckListBox1: line k-1 is competition k of the current season, "k. name", ticked when the
    // club is responsible for it. Shown only when CompetitieLijstZichtbaar.
    QStringList CompetitieRegels;
    std::vector<bool> VerantwoordelijkVoorGroep;
    bool Externecompetitie = false;            // CheckBox4
    bool Financieleregistratie = false;        // CheckBox5
    int Taal = 0;                              // MyComboBox1: 0 "Kies een taal", 1 Nederlands, 2 English

    // Page "Scherm".
    InvoerTekst Voorplaat;                     // Edit11 (BitBtn4 chooses the file)
    InvoerTekst AantalSchermRegels;            // Edit26, 10..100

    // Page "Printer".
    InvoerTekst LetterGrootte;                 // Edit1, read-only, set by BitBtn13, 1..20
    InvoerTekst LetterGrootteKop;              // Edit5, read-only, set by BitBtn14, 1..50
    InvoerTekst AantalRegels;                  // Edit2, 1..100
    InvoerTekst AantalRegelsPerGroep;          // Edit4, 1..100
    bool Printvoorbeeld = false;               // CheckBox1
    bool AlleenPartijenPrinten = false;        // CheckBox11
    bool AllePartijenVanDatumPrinten = false;  // CheckBox17
    bool SoortIndelingOpPrintout = false;      // CheckBox21
    InvoerTekst AantalKolommen;                // Edit6, 1..10
    InvoerTekst AantalMMBovenmarge;            // Edit7, 0..300
    InvoerTekst AantalMMLinkermarge;           // Edit8, 0..200
    InvoerTekst AantalMMHoogte;                // Edit9, 0..200
    InvoerTekst LetterGrootteEtiket;           // Edit10, 1..20
    std::optional<LettertypeKeuze> PrintLijstFont;    // BitBtn13 (no colour)
    std::optional<LettertypeKeuze> PrintLijstKopFont; // BitBtn14 (no colour)

    // Page "HTML".
    bool AlleenPartijenInHTML = false;         // CheckBox12
    bool GeenKopInHTML = false;                // CheckBox13
    bool HTMLCharsetUTF8 = false;              // CheckBox14
    bool AllePartijenVanDatumInHTML = false;   // CheckBox18
    bool KruistabelMetBordpunten = false;      // CheckBox25
    InvoerTekst HTMLWebsiteBackgrnd;           // Edit33 (swatch Edit34, chooser BitBtn12)
    InvoerTekst AantalUitslagenRondenPerRegel; // Edit40
    bool Scoretabelopwebsite = false;          // CheckBox15
    bool Kruistabelopwebsite = false;          // CheckBox16
    bool Indelingopwebsite = false;            // CheckBox19
    bool VoorlopigeIndelingopwebsite = false;  // CheckBox20
    bool InclRedenAfwezig = false;             // CheckBox23
    bool RanglijstPerRondeOpWebsite = false;   // CheckBox26
    InvoerTekst RuimteTussenCellen;            // Edit39, 0..100
    bool HTMLBorder = false;                   // CheckBox9
    bool HTMLTransparant = false;              // CheckBox8
    InvoerTekst HTMLHeaderBackgrnd;            // Edit28 (swatch Edit29, chooser BitBtn8)
    bool HTMLHeaderKleurisLijstKleur = false;  // CheckBox10
    InvoerTekst HTMLHeaderLetterGrootte;       // Edit30, read-only, set by BitBtn9, 1..100
    InvoerTekst HTMLBackgrnd;                  // Edit14 (swatch Edit15, chooser BitBtn5)
    InvoerTekst HTMLEvenBackgrnd;              // Edit31 (swatch Edit32, chooser BitBtn11)
    InvoerTekst LetterGrootteHTML;             // Edit16, read-only, set by BitBtn10, 1..100
    std::optional<LettertypeKeuze> HTMLHeaderFont; // BitBtn9
    std::optional<LettertypeKeuze> HTMLLijstFont;  // BitBtn10

    // Page "Facturen".
    InvoerTekst AcceptGiroTekst;               // Memo1: the lines separated by "\n"
    InvoerTekst AantalMMBovenmargeAccept;      // Edit12, 0..100
    InvoerTekst AantalMMLinkermargeAccept;     // Edit13, 0..100

    // Page "Email".
    InvoerTekst SMTPServer;                    // Edit21
    InvoerTekst EmailAdressen;                 // Edit22 (BitBtn6 picks addresses)
    InvoerTekst EigenEmail;                    // Edit23

    // Page "Website".
    InvoerTekst Gebruiker;                     // Edit18
    InvoerTekst Wachtwoord;                    // Edit19: the real text; shown as "*" unless ToonWachtwoord
    InvoerTekst WebsiteURL;                    // Edit20
    InvoerTekst ServerDir;                     // Edit24
    bool ToonWachtwoord = false;               // CheckBox24

    // Page "Database". Folders end in "/" when not empty.
    QString DataBaseVersie;                    // Edit17, shown only
    InvoerTekst DBPath;                        // Edit25 (BitBtn7)
    InvoerTekst DBBackupPath;                  // Edit38 (BitBtn18)
    bool BackupHistorisch = false;             // CheckBox22
    InvoerTekst FilePath;                      // Edit35 (BitBtn15)
    InvoerTekst ExportPath;                    // Edit36 (BitBtn16)
    InvoerTekst WebsitePath;                   // Edit37 (BitBtn17)

    // The current language when the dialog opened: cancel returns to it (HerstelTaal).
    int TaalBijOpenen = 0;
};

// Every control from the stored values: the general settings, the responsibility of each
// competition of the season, the folders and the current language. Numbers as decimal text,
// nothing modified, no font chosen.
AlgemeenInvoer VulAlgemeenInvoer(const Programma& p);

// Whether CheckListBox1 is shown: the internal competition is ticked and the season has more than
// one competition.
bool CompetitieLijstZichtbaar(const AlgemeenInvoer& invoer);

// The outcome of the save button.
struct AlgemeenOpslag {
    bool Sluiten = false; // the dialog closes

    // A refusal (Sluiten false): nothing has changed anywhere (record, competition records,
    // folders, settings file, database). Bericht is the message shown, or the question answered No
    // (24, 25); 0 after a cancelled season choice or when OpenDataBase told the user itself. The
    // dialog stays open on Pagina with Besturing (an objectName) focused; when Herstel is set, that
    // text goes back into the box and the box is no longer modified; VinkUit unticks that check box.
    int Bericht = 0;
    AlgemeenPagina Pagina = AlgemeenPagina::Algemeen;
    QString Besturing;
    std::optional<QString> Herstel;
    bool VinkUit = false;

    // What the save did. The main window has already been told through Diensten (caption,
    // picture, menu states, and after another database the whole start: menus, booking items);
    // the flags are for the dialog and the tests.
    bool Geschreven = false;        // the general settings (and changed competition records) were written
    bool SeizoenGewijzigd = false;  // the start month moved today's season: HuidigJaar changed
    bool DatabaseGewisseld = false; // the database folder changed: another database is open
};

// The save button. A modified database folder is a separate action: the database in that folder is
// opened (or made, with its texts, list layouts and default accounts), the program is started on
// it (OpenDataBase) and only then do DBPath and the settings file name it; the other edits are
// discarded, as the dialog closes (messages 23, 20, 21, and 36 when the database cannot be opened
// or made). Otherwise every value is checked in the dialog's order, and the first refusal ends the
// save without any change: modules and members (1, 33 provisional members, 34/35 no free number),
// responsibility (2), start month (3), language (4), screen rows (19), colours (28: exactly six
// hexadecimal digits; 24, 25 when the website background equals a website font colour), cell
// spacing (30), font sizes (5, 6, 7), print lines and labels (8..14), acceptgiro margins (15, 16),
// numbers beyond their column (31), texts beyond their column (32), backup folder (29 the database
// folder by real path, 23, 20) and the other folders (23, 20), the settings file (37), and when the
// start month moves today's season to a next year without data, the season choice
// (Diensten::KopieerJaarVraag; Cancel refuses). Then everything is applied at once: the record and
// the competitions' responsibility in one transaction with the season move (message 17 when today's
// season moves back to a year without data), the folders and the settings file, BeginMaand,
// SchermRegels, the picture, the menu states and the caption. A database error is reported
// (message 38) and changes nothing.
AlgemeenOpslag SlaAlgemeenOp(Programma& p, Diensten& d, const AlgemeenInvoer& invoer);

// The language combo (MyComboBox1Change): a language above 0 other than the current one becomes
// current at once. When the stored version of that language's texts differs from the program's,
// the texts are imported first (Diensten::ImporteerTekstenDialoog) and the version is recorded in
// the stored settings; a failed import leaves the previous language current. Then the main menu,
// the booking items and the caption are read again. True when the language changed: the dialog
// reads its own texts again and selects HuidigeTaal in the combo.
bool WijzigTaal(Programma& p, Diensten& d, int taal);

// Cancel (and the close box): returns to the language of opening when the combo changed it,
// reading the main menu, the booking items and the caption again. True when it did.
bool HerstelTaal(Programma& p, Diensten& d, int TaalBijOpenen);

// The question a chosen HTML font colour asks before it is taken (BitBtn9, BitBtn10): 26 when the
// heading font colour equals the heading background box (HTMLHeaderBackgrnd), 27 when the list font
// colour equals the list or the even-row background box; 0 when none. The dialog asks it and keeps
// the choice only on Yes.
enum class HTMLLettertype { Kop, Lijst };
int LettertypeVraag(const AlgemeenInvoer& invoer, HTMLLettertype soort, const QString& kleur);

// A whole number as an edit box holds it: leading blanks, an optional sign, decimal digits or
// hexadecimal digits after "$", "x" or "0x". Valid when nothing else follows and it fits in 64
// bits; otherwise `waarde` is that of the digits before the first wrong character, without the
// sign (0 when there are none).
struct GeheelGetal {
    qint64 waarde = 0;
    bool geldig = false;
};
GeheelGetal LeesGeheelGetal(QStringView tekst);

// An RGB code: exactly six hexadecimal digits, red, green, blue.
bool IsKleurCode(const QString& tekst);
// The colour of an RGB code; false (leaving r, g, b) when it is none.
bool LeesKleurCode(const QString& tekst, int& rood, int& groen, int& blauw);
// The RGB code of a colour in upper case ("FFFF00").
QString KleurCode(int rood, int groen, int blauw);

} // namespace club
