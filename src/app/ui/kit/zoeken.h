// The rules of the own list and combo controls that need no widget: the incremental search by typed
// characters and the sort key of a list-view cell. The controls feed them their entries.
#pragma once

#include "platform/format.h"

#include <QChar>
#include <QHash>
#include <QtGlobal>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace club {

// The data role of a choice box's line's own search text, for a line that shows a name otherwise than in the
// order of names ("Jan de Wit": PersonSearchText of platform/nameorder.h); without it typing compares the
// line's text. A list view finds its persons by their columns (TMyListView::ZoekOpNaam).
constexpr int ZoekTekstRol = Qt::UserRole + 64;

// What a typed character does to the search.
enum class ZoekToets {
    Teken,          // a letter or digit: appended as the order of names reads it ("a" and "á" as "A")
    Overslaan,      // a blank or a punctuation mark: kept out of the typed text, as the order of names keeps
                    // it out of the entries' search texts, so "De Toren 2" typed in full finds "De Toren 2"
    Volgende,       // "+" or "=": the next match after the selected entry
    Vorige,         // "-" or "_": the previous match before the selected entry
    Terug,          // Backspace: the last character taken back
    AllesSelecteren,// Ctrl+A (character code 1)
    Anders          // any other control character: the typed text is cleared
};
ZoekToets SoortZoekToets(QChar c);

// The state every control keeps: the characters typed so far (capitals) and the character position
// (from 1) in an entry where its search text starts; a position below 1 or beyond an entry's length
// becomes 1 for good as soon as such an entry is looked at.
struct ZoekStand {
    QString SearchString;
    int StartPos = 0;
    // The time stamp (milliseconds) of the key typed last, none before the first.
    std::optional<quint64> LaatsteToets;
};

// The controls differ only in these.
struct ZoekSoort {
    bool ListView = false;     // a list view strips blanks from the search text and ignores every key when empty
    bool Meervoudig = false;   // multiple selection: Ctrl+A selects every entry
};

// What the control must do after a key.
struct ZoekUitkomst {
    int selecteer = -1;           // the entry to select; -1: the selection stays as it is
    bool allesSelecteren = false; // select every entry
};

// The search text of an entry: its text from StartPos, at most 255 characters, stripped of blanks in a
// list view. Moves StartPos to 1 when it is below 1 or beyond the text.
QString ZoekTekst(ZoekStand& stand, const QString& tekst, bool listView);
// Whether the search text begins with the typed characters (a to z compared as capitals).
bool ZoekTekstPast(const QString& zoektekst, const QString& SearchString);

// A letter or digit typed after a pause, longer than `interval` milliseconds (the desktop's keyboard
// interval) since the key before it, starts a new search, as a list of the desktop does: the text typed
// before is forgotten first. The other keys keep it ("+" after a pause still steps to the next match).
// `tijd` is the key's time stamp; one older than the key before it (a key the program made itself) is no
// pause.
void NaPauze(ZoekStand& stand, QChar c, quint64 tijd, int interval);

// What a control keeps of its entries between keys, so that a key typed in a list of 20,000 rows costs about
// what it costs in one of 500: each entry's search text as it is compared (read and folded once, kept until the
// entries change), the first entry of each first letter and of each first two letters (the entries read as far as
// the first letters typed so far asked), and for the text typed
// the entry each of its beginnings found, so that a letter typed on goes on from the entry the text before it found (an entry that begins with
// "DEW" begins with "DE", and none before the first "DE" does) and Backspace finds again what the shorter text
// found. The search finds what it finds without it.
class ZoekGeheugen {
public:
    // The entries, their texts or what the control searches in them changed: nothing kept holds.
    void Vergeet();

private:
    friend class ZoekGang;
    struct Rij {
        int lengte = -1; // the entry's text length; -1: not read yet
        int vanaf = 0;   // the start position its search text was made from; 0: none made
        QString vouw;    // its search text as compared (NameFold)
    };
    std::vector<Rij> rijen_;
    int kortste_ = -1;         // the shortest text, once every entry was read
    int eersteVanaf_ = 0;        // the start position `eerste_` was made for; 0: not made
    int eersteTot_ = 0;          // the entries `eerste_` was made from: the first so many
    QHash<quint64, int> eerste_; // per first character, and per first two, of a search text, the first entry
    struct Treffer {
        QString begin; // a beginning of the text typed
        int rij;       // the first entry it found; -1: none
    };
    std::vector<Treffer> treffers_; // the beginnings of the text typed, shortest first
    int treffersVanaf_ = 0;
};

// Handles one typed character. `aantal` entries, `geselecteerd` the selected one (-1 for none),
// `tekst(i)` the text of entry i (column text for a list view). Every search starts at a fixed entry
// and goes one way, stopping at the first or the last entry; without a match the selection stays.
// With `geheugen` the control's entries are read through what it kept of them.
ZoekUitkomst VerwerkZoekToets(ZoekStand& stand, QChar c, int aantal, int geselecteerd, ZoekSoort soort,
                              const std::function<QString(int)>& tekst, ZoekGeheugen* geheugen = nullptr);

// The sort key of a list-view cell: its text stripped of blanks (one blank when empty); a number of
// 0 or more (read with `fs`) padded on the left with "+" to 10 characters; a negative number a blank
// and then a fixed-width code that orders negative values by value; a date of exactly 10 characters
// (read with `fs`) its day number (1 January of year 1 is day 1) padded with "*" to 10 characters;
// any other text itself. So negatives sort before dates, dates before numbers, numbers before texts.
QString SorteerSleutel(const QString& cel, const FormatSettings& fs);
// Compares two keys: the keys of numbers and dates by their characters, before the texts, and texts in
// the order of names (platform/nameorder.h): negative, 0 or positive.
int VergelijkSleutels(const QString& a, const QString& b);

// The width of a combo box's drop-down list from the widths of its items in order: whenever an item
// is wider than the width so far, the width becomes that item's width plus 8 pixels. A positive
// fixed width wins.
int DropDownBreedte(const QList<int>& breedtes, int DropDownFixedWidth = 0);

} // namespace club
