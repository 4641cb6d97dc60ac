/*
 * Loads the rows of one text file into the caller's text and place tables, and checks the names
 * across those tables. readTextFile gets text rows and directive lines separately from readTsv;
 * the directives go first, through readPlace and readSeries, and then each row is checked and
 * added. A faulty line is reported in the Diagnostics and left out while reading goes on, so one
 * run can show many faults. checkNames compares entries with each other, so it needs both tables
 * filled from all the text files before it is called.
 */
#include "resgen.h"
#include "tsv.h"

#include <QRegularExpression>
#include <optional>

namespace resgen {

QString TextKey::describe() const
{
    return QStringLiteral("(%1,%2,%3,%4) kind %5 number %6").arg(hoofdMenu).arg(menu).arg(subMenu).arg(prog).arg(soort).arg(volgNr);
}

namespace {

constexpr int KeyColumns = 6;
constexpr int TextColumns = 4;
// Counted from zero, 6 + 4 = 10, so a row holds this cell only when it has 11 cells.
constexpr int NameColumn = KeyColumns + TextColumns; // the eleventh: a message's name in the code
constexpr int HighestSoort = 20;
constexpr int HighestCoordinate = 32767; // the key fields are 16-bit

// In column order, for the fault messages; readPlace uses the first four for its coordinates.
const char* const KeyNames[KeyColumns] = {"HoofdMenu", "Menu", "SubMenu", "Prog", "SoortTekstItem", "VolgNr"};
// In the order of the fields array in readTextFile. The Dutch pair comes before the English one,
// so entry c + 2 is the translation of entry c.
const char* const TextNames[TextColumns] = {"Tekst (Dutch)", "HintTekst (Dutch)", "Tekst (English)", "HintTekst (English)"};

} // namespace

bool isName(const QString& naam)
{
    static const QRegularExpression vorm(QStringLiteral("^[A-Z][A-Za-z0-9]*$"));
    return vorm.match(naam).hasMatch();
}

QString Place::describe() const
{
    return QStringLiteral("(%1,%2,%3,%4)").arg(hoofdMenu).arg(menu).arg(subMenu).arg(prog);
}

Place placeOf(const TextKey& key)
{
    return {key.hoofdMenu, key.menu, key.subMenu, key.prog};
}

void checkNames(const TextTable& table, const PlaceTable& places, bool everyOneNamed, Diagnostics& diag)
{
    // Holds the names of texts and of series together, so a series cannot take the name of a text
    // in its place. The same name in two places is no clash.
    std::map<std::pair<Place, QString>, Origin> seen;
    // emplace keeps the first origin, so a place with many texts is reported once, after the loop.
    std::map<Place, Origin> unnamedPlaces;
    for (const auto& [key, text] : table) {
        const Place place = placeOf(key);
        const bool placeNamed = places.count(place) != 0;
        // A place of menu captions or of a list's headings alone is not one the code asks by name.
        const bool menuOfLijst = key.soort == 0 || key.soort == SoortLijstTekst || key.soort == SoortLijstItemNaam
            || key.soort == SoortItemInLijstTekst;
        if (!placeNamed && everyOneNamed && !menuOfLijst)
            unnamedPlaces.emplace(place, text.origin);
        const bool named = !text.naam.isEmpty();
        if (!named) {
            if (everyOneNamed && (key.soort == SoortBericht || key.soort == SoortStatus))
                diag.error(text.origin.file, text.origin.line, QStringLiteral("text %1 has no name (the eleventh column)").arg(key.describe()));
            continue;
        }
        if (!placeNamed) {
            diag.error(text.origin.file, text.origin.line,
                       QStringLiteral("text %1 is named %2, but its place %3 has no name (a #plaats line)")
                           .arg(key.describe(), text.naam, place.describe()));
            continue;
        }
        // When the name is already there, emplace inserts nothing and `at` points to the earlier
        // entry. The table runs in key order, so "first" is the text with the lower key, whatever
        // the order of the lines.
        if (const auto [at, nieuw] = seen.emplace(std::pair{place, text.naam}, text.origin); !nieuw)
            diag.error(text.origin.file, text.origin.line,
                       QStringLiteral("the name %1 is given twice in place %2; first at %3").arg(text.naam, place.describe(), at->second.where()));
    }
    for (const auto& [place, origin] : unnamedPlaces)
        diag.error(origin.file, origin.line, QStringLiteral("place %1 holds texts but has no name (a #plaats line)").arg(place.describe()));

    // A series opens with a named text of its place and numbers on over texts of that kind there.
    for (const auto& [place, named] : places) {
        for (const Series& r : named.reeksen) {
            const auto fault = [&](const QString& reason) { diag.error(r.origin.file, r.origin.line, reason); };
            if (const auto at = seen.find(std::pair{place, r.naam}); at != seen.end()) {
                fault(QStringLiteral("the name %1 is given twice in place %2; first at %3").arg(r.naam, place.describe(), at->second.where()));
                continue;
            }
            // Claimed before the series itself is checked, so a later series of the same name is
            // refused even if this one turns out faulty.
            seen.emplace(std::pair{place, r.naam}, r.origin);
            const Text* eerste = nullptr;
            // The table is ordered by key and has no index by name, hence the scan over all texts.
            for (const auto& [key, text] : table)
                if (placeOf(key) == place && text.naam == r.eerste)
                    eerste = &text;
            if (!eerste) {
                fault(QStringLiteral("series %1 opens with %2, which place %3 does not name").arg(r.naam, r.eerste, place.describe()));
                continue;
            }
            // Starts at 1 because the opening text was just found. A series of 3 that opens at
            // number 40 needs 41 and 42; a count of 1 needs nothing more.
            for (int i = 1; i < r.aantal; ++i) {
                TextKey key = eerste->key;
                key.volgNr += i;
                if (!table.count(key)) {
                    fault(QStringLiteral("series %1 has %2 texts, but text %3 is missing").arg(r.naam).arg(r.aantal).arg(key.describe()));
                    // One fault per series: the first gap ends the check.
                    break;
                }
            }
        }
    }
}

void readTextFile(const QString& path, TextTable& table, Diagnostics& diag)
{
    // Directive lines are still read and their faults reported, but the names are dropped on
    // return, so a place or name given twice is noticed only within this one file.
    PlaceTable places;
    readTextFile(path, table, places, diag);
}

namespace {

// Reads a "#plaats" line (its cells without the "#plaats"); the place named, or nothing after a fault.
std::optional<Place> readPlace(const QString& path, const TsvLine& line, PlaceTable& places, Diagnostics& diag)
{
    const auto fault = [&](const QString& reason) { diag.error(path, line.number, reason); };
    // Without the directive word, cell 0 is the name and cells 1 to 4 are the coordinates.
    const QStringList cells = line.cells.mid(1);
    if (cells.size() != 5) {
        fault(QStringLiteral("#plaats takes a name and four coordinates, not %1 word(s)").arg(cells.size()));
        return std::nullopt;
    }
    const QString naam = cells.at(0);
    if (!isName(naam)) {
        fault(QStringLiteral("\"%1\" is not a name: a capital letter, then letters and digits").arg(naam));
        return std::nullopt;
    }
    int key[4] = {};
    for (int c = 0; c < 4; ++c) {
        if (const auto value = parseNumber(cells.at(c + 1), 0, HighestCoordinate))
            key[c] = *value;
        else {
            fault(QStringLiteral("%1 \"%2\" is not a whole number from 0 to %3").arg(QLatin1String(KeyNames[c]), cells.at(c + 1)).arg(HighestCoordinate));
            return std::nullopt;
        }
    }
    const Place place{key[0], key[1], key[2], key[3]};
    if (const auto present = places.find(place); present != places.end()) {
        fault(QStringLiteral("place %1 is named twice; first at %2").arg(place.describe(), present->second.origin.where()));
        return std::nullopt;
    }
    // The map is keyed by coordinates, so a name used for another place is found only by walking
    // through it.
    for (const auto& [other, named] : places)
        if (named.naam == naam) {
            fault(QStringLiteral("the name %1 is given twice; first at %2").arg(naam, named.origin.where()));
            return std::nullopt;
        }
    // Reached only when every check has passed; a refused line leaves the table as it was.
    places.emplace(place, NamedPlace{naam, {path, line.number}, {}});
    return place;
}

// Reads a "#reeks <Naam> <Eerste> <Aantal>" line into the series of the place named above it.
void readSeries(const QString& path, const TsvLine& line, std::optional<Place> place, PlaceTable& places, Diagnostics& diag)
{
    const auto fault = [&](const QString& reason) { diag.error(path, line.number, reason); };
    const QStringList& cells = line.cells;
    // Four cells count the directive word itself; the message subtracts it again.
    if (cells.size() != 4) {
        fault(QStringLiteral("#reeks takes a name, the name of its first text and a count, not %1 word(s)").arg(cells.size() - 1));
        return;
    }
    for (const QString& naam : {cells.at(1), cells.at(2)})
        if (!isName(naam)) {
            fault(QStringLiteral("\"%1\" is not a name: a capital letter, then letters and digits").arg(naam));
            return;
        }
    const std::optional<int> aantal = parseNumber(cells.at(3), 1, HighestCoordinate);
    if (!aantal) {
        fault(QStringLiteral("the count \"%1\" is not a whole number from 1 to %2").arg(cells.at(3)).arg(HighestCoordinate));
        return;
    }
    // An empty place means that no #plaats line came before or that the last one was refused, so a
    // series is not attached to an older place by mistake. The lookup also keeps operator[] below
    // from adding a place without a name.
    if (!place || !places.count(*place)) {
        fault(QStringLiteral("#reeks %1 stands under no #plaats line").arg(cells.at(1)));
        return;
    }
    places[*place].reeksen.push_back({cells.at(1), cells.at(2), *aantal, {path, line.number}});
}

} // namespace

void readTextFile(const QString& path, TextTable& table, PlaceTable& places, Diagnostics& diag)
{
    std::vector<TsvLine> aanwijzingen;
    const std::vector<TsvLine> lines = readTsv(path, diag, &aanwijzingen);
    // Local to the call, so a #plaats line does not carry over into the next file.
    std::optional<Place> plaats; // the place named last above
    // A separate pass is enough because text rows carry their own coordinates and do not depend on
    // the #plaats line above them.
    for (const TsvLine& line : aanwijzingen) {
        if (line.cells.first() == QLatin1String("#plaats"))
            plaats = readPlace(path, line, places, diag);
        else
            readSeries(path, line, plaats, places, diag);
    }
    for (const TsvLine& line : lines) {
        const auto fault = [&](const QString& reason) { diag.error(path, line.number, reason); };
        const QStringList& cells = line.cells;
        if (cells.size() < KeyColumns) {
            fault(QStringLiteral("%1 column(s); a text needs its coordinates, kind and number in the first six").arg(cells.size()));
            continue;
        }
        if (cells.size() > NameColumn + 1) {
            fault(QStringLiteral("%1 columns; a text has at most %2 (a tab inside a text?)")
                      .arg(cells.size())
                      .arg(NameColumn + 1));
            continue;
        }

        int key[KeyColumns] = {};
        bool good = true;
        // Stops at the first bad cell, so a line gets one fault for its key. Index 4 is the kind,
        // which has its own upper limit.
        for (int c = 0; c < KeyColumns && good; ++c) {
            const int max = c == 4 ? HighestSoort : HighestCoordinate;
            if (const auto value = parseNumber(cells.at(c), 0, max))
                key[c] = *value;
            else {
                fault(QStringLiteral("%1 \"%2\" is not a whole number from 0 to %3").arg(QLatin1String(KeyNames[c]), cells.at(c)).arg(max));
                good = false;
            }
        }
        if (!good)
            continue;

        Text text;
        text.key = {key[0], key[1], key[2], key[3], key[4], key[5]};
        text.origin = {path, line.number};
        QString* fields[TextColumns] = {&text.tekst[Dutch], &text.hint[Dutch], &text.tekst[English], &text.hint[English]};
        // Cells missing at the end of a row become empty strings. Unlike the key loop this one
        // runs on after a fault, so each overlong field is reported; 250 characters pass, 251 do
        // not.
        for (int c = 0; c < TextColumns; ++c) {
            const qsizetype at = KeyColumns + c;
            *fields[c] = at < cells.size() ? cells.at(at) : QString();
            if (fields[c]->size() > MaxTextLength) {
                fault(QStringLiteral("%1 is %2 characters long; the text table holds at most %3")
                          .arg(QLatin1String(TextNames[c]))
                          .arg(fields[c]->size())
                          .arg(MaxTextLength));
                good = false;
            }
        }
        if (!good)
            continue;
        if (cells.size() > NameColumn) {
            // Trimmed first, so a cell of blanks counts as no name.
            text.naam = cells.at(NameColumn).trimmed();
            if (!text.naam.isEmpty() && text.key.soort != SoortBericht && text.key.soort != SoortStatus) {
                fault(QStringLiteral("only a message (kind 11) or a status text (kind 12) carries a name"));
                continue;
            }
            if (!text.naam.isEmpty() && !isName(text.naam)) {
                fault(QStringLiteral("\"%1\" is not a name: a capital letter, then letters and digits").arg(text.naam));
                continue;
            }
        }

        // Checked beforehand because emplace would silently keep the earlier text. The table comes
        // from the caller, so a key already added from another file is refused too.
        if (const auto present = table.find(text.key); present != table.end()) {
            fault(QStringLiteral("text %1 is given twice; first at %2").arg(text.key.describe(), present->second.origin.where()));
            continue;
        }
        // Pairs field 0 with 2 and 1 with 3, Dutch against English. This is only a warning, and
        // the text is still added; English without Dutch gives none.
        for (int c = 0; c < 2; ++c) {
            if (!fields[c]->isEmpty() && fields[c + 2]->isEmpty())
                diag.warning(path, line.number, QStringLiteral("%1 is given but %2 is empty").arg(QLatin1String(TextNames[c]), QLatin1String(TextNames[c + 2])));
        }
        // The pointers in `fields` point into `text`, so they must not be used after this move.
        table.emplace(text.key, std::move(text));
    }
}

} // namespace resgen
