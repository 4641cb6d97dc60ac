// The one order of names in every list, selector and output of the program, and in the database's
// queries, where the data layer offers it as the collation NAMES ("Order by s.Naam Collate Names").
//
// A Dutch or an English reader looks a name up by its letters: capitals and accents do not move it,
// so "Ölçer" stands among the O's and "Élise" among the E's, and "de Wit" next to "De Wit". Both
// languages order the Latin letters alike (an accent or a capital only decides between names that are
// otherwise the same), so one order serves both. A ligature or a letter of its own reads as the letters
// a reader spells it with: "ß" as "ss", "æ" as "ae", "ø" as "o", "ł" as "l". Digits stand before the
// letters. Blanks and punctuation are no letters: a "de" typed in the surname box counts with its letters
// ("de Wit" after "Dekker", "'t Hart" among the T's), and only between names of the same letters does a
// blank or a mark decide, the name with one earlier among its letters first ("de Wit" before "deWit").
// Names that differ only in accents or capitals compare equal, so the next key of a sort decides between
// them, as in a printed register ("jansen, Anna" before "Jansen, Jan"): every sort of names ends on a
// number or keeps its rows' order. The comparison allocates nothing, so a sort of thousands of names
// stays cheap.
#pragma once

#include <QString>
#include <QStringView>
#include <string_view>

namespace club {

// Negative, zero or positive as `a` stands before, with, or after `b`.
int CompareNames(QStringView a, QStringView b);
// The same order for UTF-8 texts (as SQLite hands them to a collation).
int CompareNamesUtf8(std::string_view a, std::string_view b);

inline bool NameBefore(QStringView a, QStringView b)
{
    return CompareNames(a, b) < 0;
}

// Persons in the one order of every list and selector of persons: by surname, then by first name, each
// in the order of names (a query orders so by the members' OpNaam). Zero for the same name: the caller's
// next key, a number, decides.
int ComparePersons(QStringView naamA, QStringView voornaamA, QStringView naamB, QStringView voornaamB);

// The text by which a person is looked up as the user types in a list or a choice box: the surname, then the
// first name, the order the lists stand in ("Visser Els": typing "VIS" finds her, "VISSERE" her among the
// Vissers), whatever order the list shows them in.
QString PersonSearchText(QStringView naam, QStringView voornaam);

// The letters by which a name is looked up: capitals, accents, blanks and punctuation dropped, "ß" as
// "SS". Two names have the same letters in the order exactly when their folds are the same; typing "OLC"
// finds "Ölçer" and "DEW" finds "de Wit", where the list puts them.
QString NameFold(QStringView s);

} // namespace club
