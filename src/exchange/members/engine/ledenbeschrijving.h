// The member document's records described once, field by field: the tag, the member of the record it fills, the
// columns of the fixed-column form, the width it is stored in and cut to, and the stored row and column it comes
// from and goes to. The document's writers and reader (ledendocument.cpp) walk these descriptions, and so do the
// export's reading and the import's writing over the database (exchange/members/ledenuitwisseling.cpp): a field of
// the document is one row here (beside its member in the record and its column in the schema). Nothing here sees a
// database: a row names its stored row by kind and its column by name.
#pragma once

#include "exchange/engine/vastekolommen.h"
#include "exchange/members/engine/ledendocument.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace club::uitwisseling::leden {

// What a field is beyond its tag, its member, its columns and its stored column.
enum Kenmerk : unsigned {
    Geen = 0,
    // A number that must be given: an empty value is refused (a date that is no optional always must).
    Verplicht = 1u << 0,
    // Fixed-column form: the record's key, read before its line is checked, so that a line that holds no record
    // is told by its key.
    Sleutel = 1u << 1,
    // Fixed-column form: ends the line, which is written to the value's own length; a line without it ends before it.
    Open = 1u << 3,
    // Fixed-column form: a number read as its leading digits (0 without any), never refused.
    Ruim = 1u << 4,
    // A type of member: where the record gives none (a tag record without it, a fixed-column line with blanks
    // there) the one its number says.
    VanNummer = 1u << 5,
    // The fixed-column form's alone: a tag record has no such field.
    AlleenVast = 1u << 6,
    // Read where a tag record gives it, never written by the document's writers.
    NooitGeschreven = 1u << 7,
    // Part of the key of its stored row: the row is found by it, and an import never writes it over.
    Sleutelkolom = 1u << 8,
    // Read from its stored row and written by the export, never taken by an import: the stored value stays, and a
    // row the import adds holds none (0, no). A competition team's member row never plays externally and never
    // resigns; whether a list's item may be left out of it is the program's (its shipped lists say so).
    NietOvergenomen = 1u << 9,
};

// The stored row a field is a column of: the member row of the season, the person, the competition team, the
// membership period, the item of a member list's layout, or its column heading in the document's language.
enum class Opslag : std::uint8_t { Lid, Persoon, Team, Periode, Item, Kop };

// Where a field is stored: its row and the column's name (as the schema spells it).
struct Opgeslagen {
    Opslag rij = Opslag::Lid;
    const char* kolom = "";
};

template <class R>
using Lid = std::variant<int R::*, QString R::*, bool R::*, std::optional<QDate> R::*, QDate R::*, SoortLid R::*, TypeLid R::*,
                         std::optional<Soort2Lid> R::*, std::optional<QString> R::*>;

// A field of a record: its tag in the tag form (and the name a LeesFout gives), the member it fills, where it is
// stored, its columns in the fixed-column form (no width: that form does not carry it), for a text the width the
// register stores it in (a longer text of a file is refused where it stands, not cut) and the width the writers cut it
// to, and its columns in the earlier layout where they are not today's moved as every column after the names moved.
template <class R>
struct Veld {
    QString naam;
    Lid<R> lid;
    Opslag opslag = Opslag::Lid;
    QString kolomnaam; // the stored column
    Kolom kolom{0, 0};
    unsigned kenmerken = Geen;
    int breedte = 0;
    int snede = 0;
    Kolom vroeg{0, 0};
    // Fixed-column form: added after the form's first layout (`Later(...)`); a line an earlier version wrote may end
    // before it, and does not carry it.
    bool later = false;
    bool Is(Kenmerk k) const { return (kenmerken & k) != 0; }
    bool InTag() const { return !Is(AlleenVast); }
    bool JaNee() const { return std::holds_alternative<bool R::*>(lid); }
    // A value the document may leave empty without saying anything of it: a date, the second kind of member.
    bool Optioneel() const
    {
        return std::holds_alternative<std::optional<QDate> R::*>(lid) || std::holds_alternative<std::optional<Soort2Lid> R::*>(lid);
    }
};

template <class R>
using Beschrijving = std::vector<Veld<R>>;

// A club member or tournament player, in the order of the tag form.
const Beschrijving<SpelerRecord>& SpelerBeschrijving();
// The member row of a competition team: the player's fields of the same names.
const Beschrijving<TeamLidRecord>& TeamLidBeschrijving();
const Beschrijving<TeamRecord>& TeamBeschrijving();
const Beschrijving<LidmaatschapRecord>& LidmaatschapBeschrijving();
const Beschrijving<LijstItemRecord>& LijstItemBeschrijving();

} // namespace club::uitwisseling::leden
