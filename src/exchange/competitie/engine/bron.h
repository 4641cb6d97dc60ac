// Where a stored row came from in a competition document: the line of the record that wrote it. A breach of
// what the stored data may never hold (app/state/invarianten.h) names its rows in its column `Regelbron` as
//     <section>:<column>=<value>,<column>=<value>...
// and several such names separated by ";" (the rows of a breach, the first one the document holds counts).
// <section> is the document's section by its tag ("Rondeuitslagen", "Borduitslagen"); left empty, it is the
// section whose key columns are exactly the columns named. The columns are the stored columns the section
// carries (Kolom::kolom, compared without regard to case), the values the row's key as stored. A rule's query
// writes it from the row, for example
//     'Rondeuitslagen:Lidnummer=' || u.Lidnummer || ',Groep=' || u.Groep || ',Ronde=' || u.Ronde || ...
#pragma once

#include "documenten.h"

#include <QString>
#include <vector>

namespace club::competitiedoc {

// A section of a document and its records.
struct BronSectie {
    const Sectie* sectie = nullptr;
    const Sectierijen* rijen = nullptr;
};

// The sections of each document whose records become stored rows.
std::vector<BronSectie> BronSecties(const InternDocument& d);
std::vector<BronSectie> BronSecties(const ExternDocument& d);

// The line of the first record `bron` names that the document holds; 0 when it holds none of them (the
// row was stored before, or the document was not read from a file).
int RegelVanBron(const std::vector<BronSectie>& secties, const QString& bron);

// The same record's place in a document of that form and version: its line and, where `kolom` names a stored column
// its section carries, that field as the document names it (and the line of the field in the tag form); a line of 0
// where the document holds none of the records.
struct BronPlaats {
    int regel = 0;
    QString veld; // empty: the line alone
};
BronPlaats PlaatsVanBron(const std::vector<BronSectie>& secties, const QString& bron, const char* kolom, bool tagVorm, int versie);

} // namespace club::competitiedoc
