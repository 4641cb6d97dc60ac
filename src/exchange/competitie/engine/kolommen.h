// The competition documents' sections as data: each section is a table of columns (the tag that
// carries it, the stored column it comes from, its form and its width in the fixed-column form), and
// each record of a section is a row of values in that order. The writers, the readers and the drivers
// that read and apply them walk these tables; nothing else spells a tag or a position.
#pragma once

#include "documenten.h"
#include "exchange/engine/leesfout.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace club::competitiedoc {

// Why a reader refuses a file: the exchange readers' one reason (exchange/engine/leesfout.h), which the
// import tells in its own words; a key column carries the reason of a key that is no whole number.
using uitwisseling::LeesReden;

// How a value is written and read (both forms).
enum class Vorm {
    Geheel,  // a whole number; empty when the column has none
    Tekst,   // a text, cut to the column's width where the document says so
    JaNee,   // "J" or "N"; a column without a value is written "N"
    Punten,  // with "." and the decimals it has (fixed-column form: those its width takes); none stored: "0.0"
    Datum,   // "dd-mm-yyyy"; empty (blanks) when there is none
    Teken,   // one character
};

struct Kolom {
    QString tag;    // the field's tag in the tag form
    QString kolom;  // the stored column (or record field) it carries
    Vorm vorm = Vorm::Geheel;
    int breedte = 5;    // its width in the fixed-column form
    int maxTekst = 0;   // texts: the longest the writers write (0: as stored)
    std::optional<LeesReden> sleutel; // part of the record's key: why a key that is no whole number is refused
    // Added to the form after its first version, at the end of its record: a record without a value there (a file
    // of an earlier version: a tag record without the field, a fixed-column line that ends before it) says nothing
    // of it, and an import keeps the stored value (a row it adds gets what a new row gets).
    bool later = false;
};

// A section: its tag, the element tag of its records, its comment line in the fixed-column form and
// its columns in order (the key columns first).
struct Sectie {
    QString tag;
    QString element;
    QString commentaar;
    std::vector<Kolom> kolommen;
    bool laatsteOpen = false; // fixed-column form: the line ends right after its last value, unfilled
    // Fixed-column form: the last column every line holds, an older writer's too (none: every column); a line may
    // end before a later one, which a writer before the program knew it left out.
    const char* vastTot = nullptr;

    int Index(const QString& kolom) const;
    // The place of a column the code names; a name that no column bears is the program's fault
    // (std::logic_error).
    size_t Plek(const char* kolom) const;
    // The place of a field by its tag: a value a record carries beside its table's columns (no `kolom`: no import
    // writes it into the row) has none of its own.
    size_t TagPlek(const char* tag) const;
    // Fixed-column form: the positions of a whole line, and those every line reaches (the end of `vastTot`, or
    // else of the columns before the first one added later).
    int Lengte() const;
    int VasteLengte() const;
};

// The internal competition document's sections.
const Sectie& SeizoenSectie();       // the season's rating settings (fields of Algemeen / the season line)
const Sectie& CompetitieSectie();    // Competitiegegevens / Competitie: every setting of a competition
const Sectie& DeelnemerSectie();     // Leden / Lid (LedenGrp)
const Sectie& RondeSectie();         // Rondegegevens / Ronde (Rondedat)
const Sectie& UitslagSectie();       // Rondeuitslagen / Uitslag (RndUitsl)
const Sectie& IndelingSectie();      // Indelingen / Indeling
const Sectie& RedenSectie();         // Afwezigheidsredenen / Reden (AfwReden)
const Sectie& AfwezigSectie();       // AfwezigeRonden / AfwezigeRonde (AfwRonden)
const Sectie& ItemSectie();          // ItemsInLijst / Item (the standings lists' layouts)

// The external competition document's sections.
const Sectie& ExternSeizoenSectie(); // Competitiegegevens: the federation settings of the season
const Sectie& ExternLidSectie();     // Leden / Lid (LedenExt)
const Sectie& PouleSectie();         // Poulegegevens / Poule
const Sectie& ClubteamSectie();      // Clubteamgegevens / Clubteam, with the names of its captain beside the row
const Sectie& BordSectie();          // Borduitslagen / Uitslag (BrdUitsl)
const Sectie& TeamSectie();          // Teamgegevens / Team (TeamGeg)
const Sectie& TeamIndelingSectie();  // Teamindeling / Indeling (TeamIndg)
const Sectie& TeamUitslagSectie();   // Teamuitslagen / Uitslag (TmUitsl)

} // namespace club::competitiedoc
