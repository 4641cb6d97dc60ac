/*
 * Reads the list layouts from two tab-separated tables and checks them against the text catalogue.
 * The items are read first, because a list's family and columns are looked up among the items
 * already accepted. A list then holds its shown columns, followed by the other items its family
 * offers. Finally the texts are checked against those layouts, and missing column headings are
 * added to the text table from the items' default headings. Faults go to the shared Diagnostics
 * with file and line, and reading carries on so that one run reports many of them.
 */
#include "resgen.h"
#include "tsv.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace resgen {

namespace {

// Bounds both an item's default width and the width a list sets with "/w", so the two sources
// accept the same range from 1 up.
constexpr int MaxWidth = 250;
constexpr int MaxDecimalsEntry = 9; // entry n of the decimals selector stands for n - 1 decimals
constexpr int HighestListCoordinate = 32767;

// items.tsv: ItemNr, CijfersAchterKomma, DefAsciiLengte, Uitlijnen, the kinds of list that offer it.
void readItems(const QString& path, ListLayouts& layouts, Diagnostics& diag)
{
    for (const TsvLine& line : readTsv(path, diag)) {
        const auto fault = [&](const QString& reason) { diag.error(path, line.number, reason); };
        const QStringList& cells = line.cells;
        // The cell count is settled first because the reads below use fixed positions 0 to 4.
        if (cells.size() != 5) {
            fault(QStringLiteral("%1 column(s); an item has five: ItemNr, CijfersAchterKomma, DefAsciiLengte, Uitlijnen, Offered by")
                      .arg(cells.size()));
            continue;
        }
        Item item;
        item.origin = {path, line.number};
        // The four numbers and flags are parsed before any is judged, so a row with a bad width
        // and a bad alignment reports both in one run. The optionals are dereferenced only after
        // the joint check further down.
        const auto nr = parseNumber(cells.at(0), 1, HighestItem);
        const auto decimals = parseYesNo(cells.at(1));
        const auto width = parseNumber(cells.at(2), 1, MaxWidth);
        const auto align = parseNumber(cells.at(3), 0, 2);
        if (!nr)
            fault(QStringLiteral("ItemNr \"%1\" is not a whole number from 1 to %2").arg(cells.at(0)).arg(HighestItem));
        if (!decimals)
            fault(QStringLiteral("CijfersAchterKomma \"%1\" is neither True nor False").arg(cells.at(1)));
        if (!width)
            fault(QStringLiteral("DefAsciiLengte \"%1\" is not a width from 1 to %2").arg(cells.at(2)).arg(MaxWidth));
        if (!align)
            fault(QStringLiteral("Uitlijnen \"%1\" is not 0 (left), 1 (centre) or 2 (right)").arg(cells.at(3)));
        // A space separates the families, so a family name cannot itself contain one: "A B" offers
        // the item to lists of family A and to lists of family B.
        item.families = cells.at(4).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (item.families.isEmpty())
            fault(QStringLiteral("the item is offered by no kind of list"));
        if (!nr || !decimals || !width || !align || item.families.isEmpty())
            continue;
        item.nr = *nr;
        item.cijfersAchterKomma = *decimals;
        item.defAsciiLengte = *width;
        item.uitlijnen = *align;
        // The first row with a number stays; a later one is reported with the place of the first
        // and dropped. Faulty rows never reach the map, so they do not count as the first.
        if (const auto present = layouts.items.find(item.nr); present != layouts.items.end()) {
            fault(QStringLiteral("item %1 is given twice; first at %2").arg(item.nr).arg(present->second.origin.where()));
            continue;
        }
        layouts.items.emplace(item.nr, item);
    }
}

// One token of the Columns cell: item number, "!" when the column is mandatory, then optional
// "/w<width>", "/a<alignment>" and "/d<decimals entry>".
const QRegularExpression ColumnToken(QStringLiteral("^(\\d+)(!?)((?:/[wad]\\d+)*)$"));
// Takes the options one by one from the third capture of ColumnToken, which has already
// established that nothing else stands between them. For "12!/w20/a2" the captures are "12", "!"
// and "/w20/a2", and this pattern then yields w with 20 and a with 2.
const QRegularExpression ColumnOption(QStringLiteral("/([wad])(\\d+)"));

// lists.tsv: Name, HoofdMenu, Menu, SubMenu, Prog, Offer, Columns.
void readLists(const QString& path, ListLayouts& layouts, Diagnostics& diag)
{
    // The families exist only as what the accepted items name, so a list whose family no item
    // mentions has nothing to show and is refused.
    std::set<QString> families;
    for (const auto& [nr, item] : layouts.items)
        families.insert(item.families.cbegin(), item.families.cend());

    // Where a key or name was first seen, for the duplicate messages; perMenu counts the lists
    // under one main menu.
    std::map<std::tuple<int, int, int, int>, Origin> byKey;
    std::map<QString, Origin> byName;
    std::map<int, int> perMenu;
    for (const TsvLine& line : readTsv(path, diag)) {
        const auto fault = [&](const QString& reason) { diag.error(path, line.number, reason); };
        const QStringList& cells = line.cells;
        if (cells.size() != 7) {
            fault(QStringLiteral("%1 column(s); a list has seven: Name, HoofdMenu, Menu, SubMenu, Prog, Offer, Columns").arg(cells.size()));
            continue;
        }
        List list;
        list.name = cells.at(0).trimmed();
        list.origin = {path, line.number};
        int coordinates[4] = {};
        bool good = !list.name.isEmpty();
        if (!good)
            fault(QStringLiteral("the list has no name"));
        // Cells 1 to 4 hold the coordinates, after the name in cell 0. The loop goes on after a
        // bad one so that the others are checked too; its slot keeps 0, which is never used
        // because the list is dropped below.
        for (int c = 0; c < 4; ++c) {
            if (const auto value = parseNumber(cells.at(c + 1), 0, HighestListCoordinate))
                coordinates[c] = *value;
            else {
                fault(QStringLiteral("coordinate \"%1\" is not a whole number from 0 to %2")
                          .arg(cells.at(c + 1))
                          .arg(HighestListCoordinate));
                good = false;
            }
        }
        list.hoofdMenu = coordinates[0];
        list.menu = coordinates[1];
        list.subMenu = coordinates[2];
        list.prog = coordinates[3];
        list.family = cells.at(5).trimmed();
        if (!families.contains(list.family)) {
            fault(QStringLiteral("no item is offered by \"%1\"").arg(list.family));
            good = false;
        }
        // Leaving here keeps a list with a failed coordinate out of the duplicate check, where its
        // leftover 0 could clash with a list that really has 0 there. It also means the columns of
        // such a list are not examined.
        if (!good)
            continue;

        const auto key = std::make_tuple(list.hoofdMenu, list.menu, list.subMenu, list.prog);
        if (const auto present = byKey.find(key); present != byKey.end()) {
            fault(QStringLiteral("list (%1,%2,%3,%4) is given twice; first at %5")
                      .arg(list.hoofdMenu)
                      .arg(list.menu)
                      .arg(list.subMenu)
                      .arg(list.prog)
                      .arg(present->second.where()));
            continue;
        }
        if (const auto present = byName.find(list.name); present != byName.end()) {
            fault(QStringLiteral("the name %1 is given twice; first at %2").arg(list.name, present->second.where()));
            continue;
        }

        std::set<int> shown;
        int position = 0;
        // A refused token marks the list as bad but the loop continues, so the remaining tokens
        // are still checked.
        for (const QString& token : cells.at(6).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const auto match = ColumnToken.match(token);
            // A token that does not fit the pattern, a number out of range and a number missing
            // from the items all end in the same end() iterator, and so in one message.
            const auto nr = match.hasMatch() ? parseNumber(match.captured(1), 1, HighestItem) : std::nullopt;
            const auto item = nr ? layouts.items.find(*nr) : layouts.items.end();
            if (item == layouts.items.end()) {
                fault(QStringLiteral("column \"%1\" is not an item of items.tsv, with \"!\" and /w, /a, /d options").arg(token));
                good = false;
                continue;
            }
            if (!item->second.families.contains(list.family)) {
                fault(QStringLiteral("item %1 is not offered by \"%2\"").arg(*nr).arg(list.family));
                good = false;
                continue;
            }
            // The insert doubles as the test: it fails when the item is already a column. The set
            // is used again below to keep shown items out of the remainder.
            if (!shown.insert(*nr).second) {
                fault(QStringLiteral("item %1 is a column twice").arg(*nr));
                good = false;
                continue;
            }
            Column column;
            column.item = *nr;
            column.inLijst = true;
            column.verplicht = !match.captured(2).isEmpty();
            // Alignment and width start from the item's defaults, and the options below overwrite
            // them. When an option occurs twice in a token, the last one wins.
            column.uitlijnen = item->second.uitlijnen;
            column.asciiLengte = item->second.defAsciiLengte;
            column.volgNrInLijst = ++position;
            auto options = ColumnOption.globalMatch(match.captured(3));
            while (options.hasNext()) {
                const auto option = options.next();
                const QChar what = option.captured(1).at(0);
                // The ranges are 1 to 250 for w, 0 to 2 for a and 0 to 9 for d. So "/w0" is
                // refused while "/d0" passes, and "/d3" stands for two decimals.
                const int limit = what == QLatin1Char('w') ? MaxWidth : what == QLatin1Char('a') ? 2 : MaxDecimalsEntry;
                const auto value = parseNumber(option.captured(2), what == QLatin1Char('w') ? 1 : 0, limit);
                if (!value) {
                    fault(QStringLiteral("option %1 of column %2 lies outside its range").arg(option.captured(0)).arg(*nr));
                    good = false;
                } else if (what == QLatin1Char('w'))
                    column.asciiLengte = *value;
                else if (what == QLatin1Char('a'))
                    column.uitlijnen = *value;
                else if (*value > 0 && !item->second.cijfersAchterKomma) {
                    fault(QStringLiteral("item %1 cannot be shown with decimals (CijfersAchterKomma is False)").arg(*nr));
                    good = false;
                } else
                    column.aantalCijfersAchterKomma = *value;
            }
            list.columns.push_back(column);
        }
        // This also fires when tokens were given but all of them were refused, so it can follow
        // the messages about those tokens.
        if (list.columns.empty()) {
            fault(QStringLiteral("the list shows no column"));
            good = false;
        }
        // Every other item the list offers follows, not shown, in item order.
        int remaining = 0;
        // The unshown items are numbered from 1 again, apart from the shown positions. With items
        // 1, 2, 3 and 5 offered and columns "5! 2", items 5 and 2 get shown positions 1 and 2,
        // then items 1 and 3 get unshown positions 1 and 2.
        for (const auto& [nr, item] : layouts.items) {
            if (!item.families.contains(list.family) || shown.contains(nr))
                continue;
            list.columns.push_back({nr, false, false, item.uitlijnen, item.defAsciiLengte, ++remaining, 0});
        }
        // Counts shown and unshown columns together, so a new item in items.tsv can push a list
        // over the limit without any change to lists.tsv.
        if (list.columns.size() > size_t(MaxItemsPerList)) {
            fault(QStringLiteral("the list offers %1 items; the layout editors hold at most %2").arg(list.columns.size()).arg(MaxItemsPerList));
            good = false;
        }
        // Comparing with exactly one over the maximum gives one message per main menu, at the
        // first list too many, instead of one for each list after it. Lists with faulty columns
        // count as well.
        if (++perMenu[list.hoofdMenu] == MaxListsPerMenu + 1) {
            fault(QStringLiteral("main menu %1 has more than %2 lists; the layout editor holds at most %2").arg(list.hoofdMenu).arg(MaxListsPerMenu));
            good = false;
        }
        // Recorded even when the list has faults, so a later row with the same key or name is
        // still reported as a duplicate. This must come before the list is moved away below.
        byKey.emplace(key, list.origin);
        byName.emplace(list.name, list.origin);
        if (good)
            layouts.lists.push_back(std::move(list));
    }
}

} // namespace

// The lists are read even when items were refused. A refused item is then unknown to them, so one
// bad row in items.tsv can bring further messages about the lists that use it.
ListLayouts readListSources(const QString& itemsPath, const QString& listsPath, Diagnostics& diag)
{
    ListLayouts layouts;
    readItems(itemsPath, layouts, diag);
    readLists(listsPath, layouts, diag);
    return layouts;
}

// Checks in both directions: texts that point at no item or list, and items or lists that lack a
// text. The table is changed only after those checks pass; errors found in the headings after that
// leave the added headings in place.
void completeListTexts(const ListLayouts& layouts, TextTable& table, Diagnostics& diag)
{
    const auto lang = [](int l) { return l == Dutch ? QStringLiteral("Dutch") : QStringLiteral("English"); };

    // Names and default headings of the items.
    for (const auto& [key, text] : table) {
        if (key.soort != SoortLijstItemNaam)
            continue;
        const Origin& o = text.origin;
        // The three tests form a chain, so a row gets at most one message: wrong coordinates
        // first, then a number kept for absence reasons, then an unknown item.
        if (key.hoofdMenu != ItemNamen.hoofdMenu || key.menu != ItemNamen.menu || key.subMenu != ItemNamen.subMenu
            || key.prog != ItemNamen.prog)
            diag.error(o.file, o.line, QStringLiteral("item names (kind 14) belong at (0,1,0,0)"));
        else if (key.volgNr > AfwRedenItemOffset)
            diag.error(o.file, o.line,
                       QStringLiteral("item %1 stands for an own absence reason, whose description is its name and heading; "
                                      "a name here would replace it")
                           .arg(key.volgNr));
        else if (!layouts.items.contains(key.volgNr))
            diag.error(o.file, o.line, QStringLiteral("item %1 is not in items.tsv").arg(key.volgNr));
    }
    for (const auto& [nr, item] : layouts.items) {
        // Items above the offset take their name from the absence reason's own description, so the
        // catalogue owes them none.
        if (nr > AfwRedenItemOffset)
            continue;
        TextKey key = ItemNamen;
        key.volgNr = nr;
        const auto name = table.find(key);
        for (int l : {Dutch, English}) {
            // The missing row is caught first, which is what allows the next branch to dereference
            // name. An absent row gives a message for each language, and an empty heading is
            // reported only once the name itself is present.
            if (name == table.end() || name->second.tekst[l].isEmpty())
                diag.error(item.origin.file, item.origin.line, QStringLiteral("item %1 has no %2 name (kind 14 at (0,1,0,0), Tekst)").arg(nr).arg(lang(l)));
            else if (name->second.hint[l].isEmpty())
                diag.error(name->second.origin.file, name->second.origin.line,
                           QStringLiteral("item %1 has no %2 default heading (HintTekst)").arg(nr).arg(lang(l)));
        }
    }

    // Each list's name, and the headings the catalogue gives for its columns.
    std::map<std::tuple<int, int, int, int>, const List*> lists;
    // The map points into layouts.lists, which is const here and so stays in place. No key is lost
    // on insertion, since readLists let each set of coordinates through once.
    for (const List& list : layouts.lists) {
        lists.emplace(std::make_tuple(list.hoofdMenu, list.menu, list.subMenu, list.prog), &list);
        const auto name = table.find(list.textKey(SoortLijstTekst, 1));
        for (int l : {Dutch, English})
            if (name == table.end() || name->second.tekst[l].isEmpty())
                diag.error(list.origin.file, list.origin.line,
                           QStringLiteral("list %1 has no %2 name (kind 13 number 1 at its coordinates)").arg(list.name, lang(l)));
    }
    for (const auto& [key, text] : table) {
        if (key.soort != SoortItemInLijstTekst)
            continue;
        const Origin& o = text.origin;
        const auto list = lists.find(std::make_tuple(key.hoofdMenu, key.menu, key.subMenu, key.prog));
        if (list == lists.end()) {
            diag.error(o.file, o.line, QStringLiteral("column heading for (%1,%2,%3,%4), which is not a list of lists.tsv")
                                           .arg(key.hoofdMenu).arg(key.menu).arg(key.subMenu).arg(key.prog));
            continue;
        }
        const auto& columns = list->second->columns;
        // The search covers unshown columns too, so a heading is accepted for an item the list
        // merely offers. The init-capture is needed because key is a structured binding, which
        // C++17 does not let a lambda capture directly.
        if (std::none_of(columns.cbegin(), columns.cend(), [volgNr = key.volgNr](const Column& c) { return c.item == volgNr; }))
            diag.error(o.file, o.line, QStringLiteral("list %1 does not offer item %2").arg(list->second->name).arg(key.volgNr));
        else if (key.volgNr > AfwRedenItemOffset)
            diag.error(o.file, o.line,
                       QStringLiteral("item %1 stands for an own absence reason; a heading would hide the reason's description")
                           .arg(key.volgNr));
    }
    // The lookup with table.at below throws when an item has no name row. Such a gap has been
    // reported above, so stopping here keeps it a message with a file and line.
    if (!diag.ok())
        return;

    // Every column of every list gets a heading: the catalogue's own, or the item's default heading.
    for (const List& list : layouts.lists) {
        for (const Column& column : list.columns) {
            if (column.item > AfwRedenItemOffset)
                continue;
            const TextKey key = list.textKey(SoortItemInLijstTekst, column.item);
            auto heading = table.find(key);
            // A heading in the catalogue takes precedence. Otherwise a new row is made from the
            // item's default heading in both languages, with the list's line as its origin, so
            // later messages point at the list that needed it.
            if (heading == table.end()) {
                TextKey nameKey = ItemNamen;
                nameKey.volgNr = column.item;
                const Text& name = table.at(nameKey);
                Text derived;
                derived.key = key;
                derived.origin = list.origin;
                for (int l : {Dutch, English})
                    derived.tekst[l] = name.hint[l];
                heading = table.emplace(key, derived).first;
            }
            // Unshown columns get their heading as well, but its length and emptiness are checked
            // only for columns the list shows.
            if (!column.inLijst)
                continue;
            for (int l : {Dutch, English}) {
                const QString& words = heading->second.tekst[l];
                // Default headings were found non-empty above, so an empty one here comes from a
                // catalogue row with a language left blank. For items above 10 that is accepted.
                if (words.isEmpty() && column.item <= 10)
                    diag.error(heading->second.origin.file, heading->second.origin.line,
                               QStringLiteral("list %1: the %2 heading of item %3 is empty; the layout editors refuse that")
                                   .arg(list.name, lang(l)).arg(column.item));
                else if (words.size() > column.asciiLengte)
                    diag.error(list.origin.file, list.origin.line,
                               QStringLiteral("list %1: the %2 heading \"%3\" of item %4 is wider than its %5 characters")
                                   .arg(list.name, lang(l), words)
                                   .arg(column.item)
                                   .arg(column.asciiLengte));
            }
        }
    }
}

} // namespace resgen
