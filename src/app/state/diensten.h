// What the start-up and the other core operations of the application ask of the main window: the
// window's own services (its menus, caption, picture, help, the start-up's questions, the
// recalculation loop) and the dialog registry (HeeftDialoog, ToonDialoog). A service that one
// subsystem offers another does not grow this interface: it goes through the offering subsystem's
// ports header (src/<subsystem>/poorten.h: a DialoogPoort opened with Open, see dialoogpoort.h).
// The main window implements it; tests record the calls. A service whose subsystem is not built yet
// answers as documented below and is listed among the gaps in docs/architecture.md. Services added
// after the first version have a default body with that answer, so a window that does not override
// them yet keeps compiling.
#pragma once

#include "app/values/competitiecodes.h"
#include "platform/userinterface.h"

#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace club {

struct Selectie;

// The rows a dialog steps through (previous, next, "Yes to all"): the numbers of the calling list's
// rows in list order and the row it opens on. The dialog leaves `rij` on the row it closed on, so
// the list selects that row again.
struct StapLijst {
    std::vector<int> nummers;
    int rij = 0;
};

// Which menu items the settings allow (the rules of the database check and of the season load).
// The window applies the whole struct at once; InitJaarGegevens and OpenDataBase hand it over.
struct MenuToestand {
    bool SysteemKeizer = false;      // export for the outside pairing program, and its separator N8
    bool Promoveerspelers = false;   // promote players (visible)
    bool ImportLeden = false;        // import of member data enabled
    bool ImportIntern = false;       // import of internal competition data enabled
    bool ImportExtern = false;       // import of federation competition data enabled
    bool ImportFinancieel = false;   // import of financial data enabled
    bool Veranderenvangroep = false; // change the default competition (enabled)

    friend bool operator==(const MenuToestand&, const MenuToestand&) = default;
};

// What the user wants when the database cannot be reached at start-up: the stored folder is not
// there, the file there is no database of this program, or another program holds it locked.
enum class DatabaseKeuze {
    Opnieuw,        // look again (the stick is connected now, the other program closed)
    AndereMap,      // use the folder in DatabaseAntwoord::map
    NieuweDatabase, // start a new, empty database in the default folder
    Stoppen         // end the program and change nothing
};

// The question as the core words it, in the start-up's own words (there may be no text table).
// A button whose caption is empty is not offered.
struct DatabaseVraag {
    QString titel;
    QString tekst;
    QString opnieuw;
    QString andereMap;
    QString nieuweDatabase;
    QString stoppen;
    QString kiesMapTitel; // caption of the folder picker
    QString beginMap;     // where the folder picker starts
};

struct DatabaseAntwoord {
    DatabaseKeuze keuze = DatabaseKeuze::Stoppen;
    QString map; // with AndereMap: the folder picked; empty when the picker was cancelled
};

class Diensten {
public:
    virtual ~Diensten() = default;

    // The list-layout and the text import dialogs: run the import with a progress bar; true when
    // the import succeeded. When they run at start-up, Programma::AlgemeneGegevens holds the
    // stored versions (the text import's previous version, see VorigeTekstVersie in opstart.h)
    // and sel.HuidigeTaal the language to import.
    virtual bool ImporteerLijstenDialoog() = 0;
    virtual bool ImporteerTekstenDialoog() = 0;

    // Menu captions and help files of the current language, then the main window's own texts.
    virtual void LeesMenu() = 0;
    // The booking sub-menu from the day books of the current season.
    virtual void VulBoekingsItems() = 0;
    // Shows the main menus and the tool bar, hidden until the database is found fit.
    virtual void ToonMenus() = 0;
    // Applies the menu states that follow from the settings.
    virtual void ZetMenuToestand(const MenuToestand& toestand) = 0;
    // The main picture; an empty path shows none.
    virtual void ToonVoorplaat(const QString& bestand) = 0;
    // Sets the main window's caption (TitelTekst in hoofdvenster.h gives the text).
    virtual void Titel() = 0;
    // Opens a help topic ("VersieBeheer.htm") of the edition's help in the current language.
    virtual void ToonHelp(const QString& onderwerp) = 0;

    // Recalculates every competition marked for recalculation (the standings' recalculation dialog):
    // a team competition's teams, or with Rangschikking::TeamSpelers its teams' players, whose
    // recalculation leaves the mark for the teams' that follows.
    virtual void SorterenIntern(Rangschikking wie = Rangschikking::Teams) = 0;

    // The standings' test of competition Groep's highest value (Keizer), with its dialog: true when
    // the start values were recomputed and the competition must be recalculated. Without a window
    // (a test's services): false.
    virtual bool TestHoogsteWaarde(int Groep) { return false; }
    // The dialog of that test for a job that asks before its transaction and stores the answer itself
    // (VraagHoogsteWaardeVooraf, the standings' core): competition Groep as the program's records hold
    // it, with `aantalSpelers` playing members. It stores nothing: the new highest value the user gave;
    // none when he gave none. Without a window: none.
    virtual std::optional<int> VraagHoogsteWaarde(int Groep, int aantalSpelers) { return std::nullopt; }
    // The upgrade of a database of version D below the program's (the upgrade steps, with their
    // progress dialog): true when the database was upgraded and now has the program's version.
    // Without a window (a test's services): false, and the database stays as it is.
    virtual bool DatabaseUpdate(int D) { return false; }
    // The conversion of an old database at start-up (the start-up's ZetOudeDatabaseOm, which tells
    // the user of a failure itself), run under its progress dialog: `werk` reports the tables and
    // the rows done. Returns what `werk` returns. Without a window: `werk` runs without progress.
    using ConversieWerk = std::function<bool(const Progress& tabellen, const Progress& rijen)>;
    virtual bool OudeDatabaseOmzetten(const ConversieWerk& werk) { return werk({}, {}); }

    // Asks what to do when the database cannot be reached at start-up (see DatabaseVraag); with
    // AndereMap the window lets the user pick a folder. A window that cannot ask: Stoppen, so that
    // nothing is changed.
    virtual DatabaseAntwoord DatabaseOnbereikbaar(const DatabaseVraag& vraag)
    {
        (void)vraag;
        return {};
    }

    // Whether the dialog of class `klasse` (another subsystem's, opened from a dialog) exists in
    // this build. Until the window knows its dialogs: false, and the button that opens it is disabled.
    virtual bool HeeftDialoog(const QString& klasse) const
    {
        (void)klasse;
        return false;
    }
    // Shows that dialog modally over `eigenaar` (none: over the dialog in front, which the opened
    // dialog may read) with `Tag` (and the rows it steps through, when it steps) and returns its
    // result code; nothing when the dialog is not in this build. `selectie`: the selection of the
    // dialog that opens it (its own copy, when it moved to another competition or round); none: the
    // program's current selection.
    virtual std::optional<int> ToonDialoog(const QString& klasse, QWidget* eigenaar, int Tag,
                                           StapLijst* lijst = nullptr, const Selectie* selectie = nullptr)
    {
        (void)klasse;
        (void)eigenaar;
        (void)Tag;
        (void)lijst;
        (void)selectie;
        return std::nullopt;
    }
};

} // namespace club
