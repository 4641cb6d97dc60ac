// resgen: turns the text catalogue (resources/texts/*.tsv) and the list-layout source
// (resources/lists/items.tsv, lists.tsv) into the files the program imports, Teksten.xml and
// Lijsten.xml, and into shippedtexts.h. Every fault in a source is reported as "file:line: reason" so
// that the build names the line to fix; nothing is written while any fault remains.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <compare>
#include <map>
#include <vector>

namespace resgen {

// The faults and remarks of one run, in the order found.
struct Diagnostics {
    QStringList errors;
    QStringList warnings;

    void error(const QString& file, int line, const QString& reason);
    void warning(const QString& file, int line, const QString& reason);
    bool ok() const { return errors.isEmpty(); }
};

// Where a text, item or list was given.
struct Origin {
    QString file;
    int line = 0;
    QString where() const { return file + QLatin1Char(':') + QString::number(line); }
};

// The key of a text without its language: its coordinates, kind and number.
struct TextKey {
    int hoofdMenu = 0;
    int menu = 0;
    int subMenu = 0;
    int prog = 0;
    int soort = 0;
    int volgNr = 0;
    auto operator<=>(const TextKey&) const = default;
    QString describe() const;
};

constexpr int Dutch = 0;   // index of the Dutch texts; Taal 1 in the file
constexpr int English = 1; // Taal 2
constexpr int MaxTextLength = 250;

struct Text {
    TextKey key;
    QString tekst[2]; // by language index
    QString hint[2];
    QString naam;     // a message's or status text's name in the code (the eleventh column); may be empty
    Origin origin;
};

using TextTable = std::map<TextKey, Text>;

// The kinds of text the code names: messages (kind 11) and status texts (kind 12).
constexpr int SoortBericht = 11;
constexpr int SoortStatus = 12;

// The coordinates of one place in the text table (a dialog, a core's block of messages) without kind
// and number.
struct Place {
    int hoofdMenu = 0;
    int menu = 0;
    int subMenu = 0;
    int prog = 0;
    auto operator<=>(const Place&) const = default;
    QString describe() const;
};
Place placeOf(const TextKey& key);
// A name the code can carry: a capital letter, then letters and digits.
bool isName(const QString& naam);

// A series of texts at a place, from a line "#reeks <Naam> <Eerste> <Aantal>" under the place's
// "#plaats" line: the texts numbered on from the one named `eerste`, `aantal` of them, of its kind.
struct Series {
    QString naam;
    QString eerste;
    int aantal = 0;
    Origin origin;
};

// The name of every place, from the lines "#plaats <Naam> <HoofdMenu> <Menu> <SubMenu> <Prog>" of the
// text files: the namespace of its constants in the code; and the series declared under it.
struct NamedPlace {
    QString naam;
    Origin origin;
    std::vector<Series> reeksen;
};
using PlaceTable = std::map<Place, NamedPlace>;


// Checks the names of the texts against the places: a named text's place is named, a name is unique
// within its place (a series' too), and a series opens with a named text of its place and has each
// of its texts there, of that text's kind. With `everyOneNamed` every message and status text, and every place that holds a
// text other than menu captions and list headings (a dialog, a block of messages), must carry a name.
void checkNames(const TextTable& table, const PlaceTable& places, bool everyOneNamed, Diagnostics& diag);

// The headers of the named constants: "plaatsen.h" with every place, and one header per text file
// (by its base name) with the messages and status texts it names.
std::map<QString, QByteArray> writeNameHeaders(const TextTable& table, const PlaceTable& places, const QStringList& textFiles);

// The kinds of text that belong to the list layouts.
constexpr int SoortLijstTekst = 13;       // number 1 at a list's coordinates: its name and description
constexpr int SoortLijstItemNaam = 14;    // at ItemNamen: an item's name and its default heading
constexpr int SoortItemInLijstTekst = 15; // at a list's coordinates: the heading of one item in that list
constexpr TextKey ItemNamen{0, 1, 0, 0, SoortLijstItemNaam, 0};

// Items above this number stand for the competition's own absence reasons; their heading is the
// reason's description, so they carry neither a name nor a heading in the text table.
constexpr int AfwRedenItemOffset = 200;
constexpr int HighestItem = 210;      // the column builder shows nothing above this
constexpr int MaxItemsPerList = 100;  // the layout editors hold at most 100 items of one list
constexpr int MaxListsPerMenu = 100;  // and at most 100 lists of one main menu

// Reads one text file and adds its texts to `table`, refusing a key that `table` already holds, and the
// places it names to `places`, refusing a place or a name given twice.
void readTextFile(const QString& path, TextTable& table, Diagnostics& diag);
void readTextFile(const QString& path, TextTable& table, PlaceTable& places, Diagnostics& diag);

// One item any list can show (table LijstItems), with the lists that offer it.
struct Item {
    int nr = 0;
    bool cijfersAchterKomma = false;
    int defAsciiLengte = 0;
    int uitlijnen = 0;
    QStringList families; // the kinds of list that offer the item (the "Offer" column of lists.tsv)
    Origin origin;
};

// One row of ItemsInLijst.
struct Column {
    int item = 0;
    bool inLijst = false;
    bool verplicht = false;
    int uitlijnen = 0;
    int asciiLengte = 0;
    int volgNrInLijst = 0;
    int aantalCijfersAchterKomma = 0;
};

// One configurable list (table Lijsten, VolgNr 1) with its whole default layout: the shown columns in
// order, then every other item it offers.
struct List {
    QString name;
    int hoofdMenu = 0;
    int menu = 0;
    int subMenu = 0;
    int prog = 0;
    QString family;
    std::vector<Column> columns;
    Origin origin;
    TextKey textKey(int soort, int volgNr) const { return {hoofdMenu, menu, subMenu, prog, soort, volgNr}; }
};

struct ListLayouts {
    std::map<int, Item> items;
    std::vector<List> lists;
    bool empty() const { return items.empty() && lists.empty(); }
};

// Reads the items and the lists; a list's columns are checked against the items.
ListLayouts readListSources(const QString& itemsPath, const QString& listsPath, Diagnostics& diag);

// Checks the list texts in `table` against the layouts and adds every column heading (kind 15) that
// the catalogue does not give itself: the item's default heading, the HintTekst of its name.
void completeListTexts(const ListLayouts& layouts, TextTable& table, Diagnostics& diag);

// A value as the tag files hold it: printable ASCII stays, every other character and "<", ">", "&"
// become a decimal character reference.
QByteArray escape(const QString& value);

QByteArray writeTeksten(const TextTable& table);
QByteArray writeLijsten(const ListLayouts& layouts);
int textRecordCount(const TextTable& table); // TekstItem records in Teksten.xml: both languages
// The TekstItem records of one language other than the lists' column headings (kind 15): what an import of that
// language's texts replaces whole, the headings being the user's.
int languageTextRecordCount(const TextTable& table);
QByteArray writeHeader(int shippedTextRows, int shippedLanguageTextRows);

struct Options {
    QStringList textFiles;
    QString itemsFile; // the list sources; both or neither
    QString listsFile;
    QString outDir;    // receives Teksten.xml and, with list sources, Lijsten.xml
    QString header;    // shippedtexts.h; none when empty
    QString namesDir;   // receives the name headers (tekst/<file>.h); none when empty
    bool everyOneNamed = false; // every message, status text and place must carry a name
};

// Runs the whole generation; returns the faults and remarks. Writes the outputs only when there is
// no fault.
Diagnostics run(const Options& options);

} // namespace resgen
