// The internal and the external competition documents as values, and their writers and readers in
// both forms. Values in, text out and text in, values out: the drivers read the database into a
// document, encode the text in the files' code page, and decode a file's bytes before a reader runs;
// a reader checks the whole text before the driver changes anything.
#pragma once

#include "exchange/engine/leesfout.h"
#include "exchange/engine/vastekolommen.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <set>
#include <variant>
#include <vector>

namespace club::competitiedoc {

// A section of a document as a table of columns (kolommen.h, the engine's own).
struct Sectie;

// One record: its values in the order of its section's columns. An invalid QVariant is a column
// without a value; otherwise int (Geheel), QString (Tekst, Teken), bool (JaNee), double (Punten) and
// QDate (Datum).
using Rij = std::vector<QVariant>;

// The records of one section, with the line each was read from (0 for a document not read).
struct Sectierijen {
    bool aanwezig = false; // the section stood in the file (a writer gives every section)
    std::vector<Rij> rijen;
    std::vector<int> regels;
    // The tag form: the line of each field of each record, record after record (0: the record has no such
    // field); empty for a document not read or read in the fixed-column form.
    std::vector<int> veldregels;

    void Voeg(Rij rij, int regel = 0)
    {
        rijen.push_back(std::move(rij));
        regels.push_back(regel);
    }
};

// A name of the tag form longer than its field, cut to the field as the writers cut it: the line, the
// field and the name as it is kept.
struct Ingekort {
    int regel = 0;
    QString veld;
    QString tekst;
    friend bool operator==(const Ingekort&, const Ingekort&) = default;
};

struct InternDocument {
    int jaar = 0;
    int taal = 1;
    bool tagVorm = true;
    int versie = 0;   // the file's version (tag: Major * 100 + Minor * 10 + Fix; fixed: the header's number)
    Rij seizoen;      // SeizoenSectie()
    Sectierijen competities, deelnemers, ronden, uitslagen, indelingen, redenen, afwezig, items;
    // The competitions the file replaces: the tag form names them by their settings, the fixed-column
    // form by its players.
    std::set<int> inBestand;
    std::vector<Ingekort> ingekort; // the names the reader cut to their fields
};

struct ExternDocument {
    int jaar = 0;
    int taal = 1;
    bool tagVorm = true;
    int versie = 0;
    Rij seizoen; // ExternSeizoenSectie()
    int seizoenRegel = 0; // the line of the season's settings (0: a document not read, or without them)
    Sectierijen leden, poules, clubteams, borden, teams, teamindeling, teamuitslagen;
    std::vector<Ingekort> ingekort; // the names the reader cut to their fields
};

// Where and why a file is refused: the exchange readers' one error (exchange/engine/leesfout.h), with the
// line (from 1; 0 for the file as a whole), the field (its tag, or the column's first position in the
// fixed-column form) and, for a contradiction, the value it lies in.
using uitwisseling::LeesFout;

// The first fixed-column version whose competition lines hold a name of 60 positions; the lines of an
// older file (30 positions) are widened to this layout when read. A competition line that ends before a
// block of later settings gives that block the values of before; up to version 416 the sort orders are
// read in their old codes. A team line of the external document shorter than 36 positions is of the
// older layout (a name of 20 positions) and is widened as well.
inline constexpr int EersteVasteIndeling = 506;

// A fixed-column writer refuses a number that does not fit its column (it would move every later
// column): the section's comment, the column and the value.
struct TeLangeWaarde {
    QString sectie;
    QString kolom;
    QString waarde;
};

// A value the fixed-column form holds only rounded to its column: points with more decimals than its
// positions take ("0.125" in five positions is written "0.13"). The tag form carries them whole.
using Afgerond = uitwisseling::NietHeel;

// The documents as lines (a file holds each ended by CR LF: uitwisseling::NaarBestand). `leden` is the
// member document that stands at its head (none: empty); the internal fixed-column form carries none. The
// fixed-column writers note in `afgerond` (when given) the points they write rounded to their column.
QStringList SchrijfInternTag(const InternDocument& d, const QStringList& leden = {});
std::variant<QStringList, TeLangeWaarde> SchrijfInternVast(const InternDocument& d, std::vector<Afgerond>* afgerond = nullptr);
// The lines of SchrijfInternTag(d) as its file holds them (uitwisseling::NaarBestand), appended to `uit`.
void SchrijfInternTagBestand(const InternDocument& d, QByteArray& uit);
QStringList SchrijfExternTag(const ExternDocument& d, const QStringList& leden = {});
std::variant<QStringList, TeLangeWaarde> SchrijfExternVast(const ExternDocument& d, const QStringList& leden = {},
                                                          std::vector<Afgerond>* afgerond = nullptr);
// The external document's tag form as its file's bytes (uitwisseling::NaarBestand of SchrijfExternTag),
// every line written straight into one buffer after `leden` (the bytes of the member document at its head).
QByteArray SchrijfExternTagBestand(const ExternDocument& d, QByteArray leden = {});

// A stored row of section `s` (its values as the export reads them) as a document of the tag form (`tagVorm`) or
// the fixed-column form carries it: written as its writers write it and read back as its readers read it (points
// whole in the tag form and to the decimals their column takes in the fixed-column form, a text cut to its width and, in the fixed-column form, without the blanks around it; "N" or 0.0
// where nothing is stored; a team/board reason in the old numbering and back). What an import compares with the
// document's record before it writes over a stored row.
Rij Gedragen(const Rij& opgeslagen, const Sectie& s, bool tagVorm);

// Reads a whole document (a file's text: uitwisseling::UitBestand), in the form its first character tells
// ("<": tag form), passing over a member document at its head.
std::variant<InternDocument, LeesFout> LeesIntern(const QString& tekst);
std::variant<ExternDocument, LeesFout> LeesExtern(const QString& tekst);

} // namespace club::competitiedoc
