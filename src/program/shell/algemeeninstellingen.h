// The general settings dialog without its widgets: everything the dialog edits as plain values,
// filled from the program state, and its save as one operation that checks every changed value
// before it changes anything. Also the language the dialog's combo makes current at once, and the
// return to the language of opening when the dialog is cancelled.
//
// The dialog keeps one AlgemeenInvoer while it is open. The core speaks of the record's fields
// (their descriptions, fields.h) and of the folders, never of controls: the dialog maps each field
// and folder to its control in one table of its own. An edit box writes its text into the field's
// InvoerTekst (zet() marks it modified, as typing or a chooser does), a check box its bool, the
// language combo its choice. Nothing reaches the program state until SlaAlgemeenOp; a cancel (or
// the close box) only calls HerstelTaal.
//
// Messages and questions are those of the dialog's place (tekst::Algemeen) in the current language,
// named with each step below; a number field names its own by its number in its description, at the
// same place.
#pragma once

#include "app/state/diensten.h"
#include "app/state/programma.h"
#include "app/state/veldinvoer.h"
#include "platform/bewerksessie.h"
#include "tekst/algemeen.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace club {

// The installation's folders the dialog edits beside the record (the settings file keeps them).
enum class AlgemeenMap { DBPath, DBBackupPath, FilePath, ExportPath, WebsitePath };

// A font chosen in the font dialog. The chosen size goes into the box of the font's size field
// (zet), which the save checks against its range; name, style and colour are taken with it.
// Nothing is stored before the save.
struct LettertypeKeuze {
    QString naam;
    int stijl = 0;  // bits: 1 bold, 2 italic, 4 underline, 8 strike-out
    QString kleur;  // RGB code of the font colour (KleurCode); only the two HTML fonts store it
    friend bool operator==(const LettertypeKeuze&, const LettertypeKeuze&) = default;
};

// A font setting of the general settings: the size field whose box the dialog shows, and the
// fields of the name, the style and (for the two HTML fonts) the colour that a chosen font sets.
struct Lettertype {
    const Field<TAlgemeen>& grootte;
    const Field<TAlgemeen>& naam;
    const Field<TAlgemeen>& stijl;
    const Field<TAlgemeen>* kleur;
};
// The four: the HTML list and heading fonts, the printed list and heading fonts.
const std::vector<Lettertype>& Lettertypen();
// The font whose size `grootte` is; nullptr for any other field.
const Lettertype* LettertypeVan(const Field<TAlgemeen>& grootte);

// What the dialog edits: the general settings record field by field (VeldInvoer), and beside it
// the competitions' responsibility, the fonts chosen and the folders.
struct AlgemeenInvoer : VeldInvoer<TAlgemeen> {
    // The competition list: line k-1 is competition k of the current season, "k. name", ticked
    // when the club is responsible for it. Shown only when CompetitieLijstZichtbaar.
    QStringList CompetitieRegels;
    std::vector<bool> VerantwoordelijkVoorGroep;

    // The fonts chosen in this visit, by their size field.
    std::map<const Field<TAlgemeen>*, LettertypeKeuze> Lettertypen;

    // The folders; they end in "/" when not empty.
    std::map<AlgemeenMap, InvoerTekst> Mappen;
    InvoerTekst& Map(AlgemeenMap m) { return Mappen.at(m); }
    const InvoerTekst& Map(AlgemeenMap m) const { return Mappen.at(m); }

    // The current language when the dialog opened: cancel returns to it (HerstelTaal).
    int TaalBijOpenen = 0;

    // Whether anything holds other than at `bijOpenen`, the input of the opening: a box or folder
    // changed to another text (the rule of every box, VeldInvoer), a check box, the language, a
    // competition's tick, a font chosen.
    bool Gewijzigd(const AlgemeenInvoer& bijOpenen) const;
};

// Every field, folder and competition line from the stored values, with the current language.
// Numbers as decimal text, nothing modified, no font chosen.
AlgemeenInvoer VulAlgemeenInvoer(const Programma& p);

// Whether the competition list is shown: the internal competition is ticked and the season has
// more than one competition.
bool CompetitieLijstZichtbaar(const AlgemeenInvoer& invoer);

// What a refusal is about: a field of the record, a folder, or the competition list; none of these
// for a database error (the dialog then points at its save button).
struct AlgemeenDoel {
    const Field<TAlgemeen>* Veld = nullptr;
    std::optional<AlgemeenMap> Map;
    bool CompetitieLijst = false;

    friend bool operator==(const AlgemeenDoel&, const AlgemeenDoel&) = default;
};

// The outcome of the save button.
struct AlgemeenOpslag {
    bool Sluiten = false; // the dialog closes

    // A refusal (Sluiten false): nothing has changed anywhere (record, competition records,
    // folders, settings file, database). Bericht is the message shown, or the question answered No
    // (VraagAchtergrondAlsKopletter, VraagAchtergrondAlsLijstletter); none after a cancelled season
    // choice or when OpenDataBase told the user itself. The
    // dialog stays open with the control of Doel focused, on its page; when Herstel is set, that
    // text goes back into the box and the box is no longer modified; VinkUit unticks that check box.
    std::optional<tekst::Bericht> Bericht;
    AlgemeenDoel Doel;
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
// discarded, as the dialog closes (messages MapOnbruikbaar, VraagMapAanmaken, DatabasemapGewijzigd,
// and DatabaseNietGeopend when the database cannot be opened or made). Otherwise every value is
// checked in the dialog's order, and the first refusal ends the save without any change. The fields
// are checked in the order of their description, each by the rule of its kind: numbers against their
// range with their message (GetalPastNiet for a number without a range of its own that its column
// cannot hold; the cell spacing tests its range only for a valid text and keeps what was typed),
// colours (KleurOngeldig: exactly six hexadecimal digits), texts and file names beyond their column
// (TekstTeLang), check boxes taken as they are; a font chosen is taken once its size passed. Some
// fields have a step of their own: modules and members (RegistratieBlijftUit, VoorlopigeLedenBlijven,
// GeenVrijeLidnummers, GeenVrijeSpelernummers), responsibility (GeenVerantwoordelijkheid), language
// (GeenTaal), and the website background (VraagAchtergrondAlsKopletter, VraagAchtergrondAlsLijstletter
// when it equals a website font colour). Then the backup folder (ReservemapIsDatabasemap by real path,
// MapOnbruikbaar, VraagMapAanmaken) and the other folders (MapOnbruikbaar, VraagMapAanmaken), the
// settings file (InstellingenNietOpslaan), and when the start month moves today's season to a next
// year without data, the season choice (the seasons' port seizoenen::KopieerJaar; a choice a failure
// ended refuses). Then everything is applied at once: the record and the competitions' responsibility
// in one transaction with the season move (SeizoenTerugVerplaatst when today's season moves back to a
// year without data), the folders and the settings file, BeginMaand, SchermRegels, the picture, the
// menu states and the caption. A database error is reported (OpslaanMislukt) and changes nothing.
AlgemeenOpslag SlaAlgemeenOp(Programma& p, Diensten& d, const AlgemeenInvoer& invoer);

// The dialog's session: the input as the program state gives it at opening (VulAlgemeenInvoer) and as
// the dialog's controls hold it, with the fonts chosen in them. It changes nothing until its store,
// SlaAlgemeenOp, whose outcome stays readable (Uitkomst) for the dialog to show a refusal at its
// control. A refusal keeps what was typed; a store that closes is what the dialog opened on next.
class AlgemeenSessie : public BewerkSessie {
public:
    AlgemeenSessie(Programma& p, Diensten& d);

    // The input as the dialog holds it: its controls are read into it before a question or a store.
    AlgemeenInvoer invoer;
    const AlgemeenInvoer& BijOpenen() const { return bijOpenen_; }

    bool Gewijzigd() const override { return invoer.Gewijzigd(bijOpenen_); }
    // True when the dialog may close.
    bool Opslaan() override;
    void Annuleer() override { invoer = bijOpenen_; }
    // The outcome of the last store.
    const AlgemeenOpslag& Uitkomst() const { return uitkomst_; }

private:
    Programma& p_;
    Diensten& d_;
    AlgemeenInvoer bijOpenen_;
    AlgemeenOpslag uitkomst_;
};

// The message by which the save refuses what was typed in the box of `f`, for a box that refuses a
// character as it is typed: the field's own message or GetalPastNiet (its range) for a number,
// KleurOngeldig for a colour, TekstTeLang (its length) for a text.
QString AlgemeenWeigering(const Programma& p, const Field<TAlgemeen>& f);

// The language combo: a language above 0 other than the current one becomes
// current at once. When the stored version of that language's texts differs from the program's,
// the texts are imported first (Diensten::ImporteerTekstenDialoog) and the version is recorded in
// the stored settings; a failed import leaves the previous language current. Then the main menu,
// the booking items and the caption are read again. True when the language changed: the dialog
// reads its own texts again and selects HuidigeTaal in the combo.
bool WijzigTaal(Programma& p, Diensten& d, int taal);

// Cancel (and the close box): returns to the language of opening when the combo changed it,
// reading the main menu, the booking items and the caption again. True when it did.
bool HerstelTaal(Programma& p, Diensten& d, int TaalBijOpenen);

// The question a chosen HTML font colour asks before it is taken: VraagKopletterAlsAchtergrond when
// the heading font colour equals the heading background box (HTMLHeaderBackgrnd),
// VraagLijstletterAlsAchtergrond when the list font colour equals the list or the even-row background
// box; none when neither. The dialog asks it and keeps the choice only on Yes.
enum class HTMLLettertype { Kop, Lijst };
std::optional<tekst::Bericht> LettertypeVraag(const AlgemeenInvoer& invoer, HTMLLettertype soort, const QString& kleur);

} // namespace club
