// The line-based tag files: the text and list-layout files, and later the exchange files. A tag is
// "<" ... ">" on one line; positions within a line count from 1; the caller keeps line, position and
// depth. The readers are deliberately simple (no document tree) and their exact behaviour is part of
// every file format built on them, so do not "improve" them into an XML parser.
#pragma once

#include "bestandfout.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace club {

// The name of the next tag on `Regel` from `RegelIndex` on ("" when the line holds none). An opening tag
// raises `Diep` by one, a closing tag ("</...") lowers it; its name is then what follows the "/".
// `RegelIndex` is left on the ">" (or just past the line when the tag is not closed).
QString LeesTag(const QString& Regel, int& RegelIndex, int& Diep);

// The value after the tag just read, with character references ("&#233;", "&#x41;") decoded. Stops at
// the next "<", on which `RegelIndex` is left, and never takes the line's last character.
QString LeesItem(const QString& Regel, int& RegelIndex);

// The lines of a tag file, decoded as Windows-1252. Throws BestandFout when the file is missing, cannot be
// read or is no regular file (Onleesbaar), and when a line is longer than any line of a tag file
// (Beschadigd, with that line): the file is read the one way of a file the user names (LeesGewoonBestand).
QStringList LeesTagBestand(const QString& bestand);

// One record as found: its field values by position.
struct TagRecord {
    QStringList velden;          // the values, at most as many as asked for
    std::vector<int> veldRegels; // the line (from 1) of each value
    int aantalVelden = 0;        // every field element found, also those beyond the ones asked for
    int beginRegel = 0;          // line of the record's opening tag
    int eindRegel = 0;           // line of its closing tag
    int fouteRegel = 0;          // first line where a field was not "<tag>value</tag>" on one line; 0 if none
};

// How the reading of one record kind ended.
enum class LeesEinde {
    GeenRecords, // no record of that name
    Gesloten,    // a closing tag after the last record: the enclosing element ended, as it should
    Gestopt,     // after a record a line without a tag ended the reading (a blank line, loose text)
    BestandOp    // the file ended inside a record or before the enclosing element closed
};

struct TagLeesVerslag {
    LeesEinde einde = LeesEinde::GeenRecords;
    int regel = 0;   // line at which the reading ended
    int records = 0; // records delivered
};

// Reads the records named `recordNaam` from `regels` and calls `opRecord` for each complete record
// (one closed before the end of the file), in file order, with its first `aantalVelden` values. The
// depth of the first record's opening tag is the record depth for the whole reading; the records end
// when the depth falls below it. A first record that opens on the last non-blank line yields nothing.
// The records delivered are exactly those the format defines; the report and the record's
// `fouteRegel` tell a caller whether the file was whole.
TagLeesVerslag LeesRecords(const QStringList& regels, const QString& recordNaam, int aantalVelden,
                           const std::function<void(const TagRecord&)>& opRecord);

// Checked reading of one record kind, for callers that must not act on a damaged file.
enum class VeldSoort { Geheel, Tekst, JaNee };

struct RecordSoort {
    QString naam;                  // the record's element name, e.g. "TekstItem"
    std::vector<VeldSoort> velden; // the fields in file order
    int tekstLengte = 0;           // longest text a text field may hold; 0 for no limit
};

struct GelezenRecord {
    std::vector<QVariant> waarden; // int for Geheel (16-bit), QString for Tekst, bool for JaNee
    int regel = 0;                 // line of the record's opening tag
};

// Every record of `soort` in `regels`, its values converted: an integer in decimal (an empty value is
// 0) within -32768..32767, a yes/no as True or False in any letter case, a text as it stands. Throws
// BestandFout naming `bestand` and the line when the file is damaged: it ends inside a record or
// before the enclosing element closes, a line without a tag ends the records, a record has fewer
// fields than the kind or a field line that is not "<tag>value</tag>", or a value does not fit its
// field. A file without records of the kind yields none.
std::vector<GelezenRecord> LeesRecordSoort(const QStringList& regels, const RecordSoort& soort, const QString& bestand);

} // namespace club
