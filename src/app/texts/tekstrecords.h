// The records of the text and list-layout files, read and checked as a whole before anything is
// written, and the writes shared by the fill routines and the imports.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace club::tekstrecords {

struct TekstItem {
    int Taal, HoofdMenu, Menu, SubMenu, Prog, SoortTekstItem, VolgNr;
    QString Tekst, HintTekst;
    int regel; // line of the record in the file

    db::Values sleutel() const;
    db::Values waarden() const; // key and texts
};

struct Lijst {
    int HoofdMenu, Menu, SubMenu, Prog, VolgNr;
    int regel;
    db::Values sleutel() const;
};

struct LijstItem {
    int ItemNr;
    bool CijfersAchterKomma;
    int DefAsciiLengte;
    int regel;
    db::Values sleutel() const;
    db::Values waarden() const;
};

struct ItemInLijst {
    int HoofdMenu, Menu, SubMenu, Prog, VolgNr;
    bool InLijst, Verplicht;
    int Uitlijnen, AsciiLengte, VolgNrInLijst, AantalCijfersAchterKomma;
    int regel;
    db::Values sleutel() const;
    db::Values waarden() const;
};

// The records of one kind, checked; they throw BestandFout naming `bestand` and the line when the
// file is damaged.
std::vector<TekstItem> LeesTekstItems(const QStringList& regels, const QString& bestand);
std::vector<Lijst> LeesLijsten(const QStringList& regels, const QString& bestand);
std::vector<LijstItem> LeesLijstItems(const QStringList& regels, const QString& bestand);
std::vector<ItemInLijst> LeesItemsInLijst(const QStringList& regels, const QString& bestand);

// The three kinds of the list-layout file; throws BestandFout (GeenGegevens) when a kind has no
// records, since filling from such a file would empty the table.
struct LijstBestand {
    std::vector<Lijst> lijsten;
    std::vector<LijstItem> items;
    std::vector<ItemInLijst> itemsInLijst;
};
LijstBestand LeesLijstBestand(const QStringList& regels, const QString& bestand);

// Inserts a row from line `regel` of the file; a key the table already holds can only come from a
// record given twice, so that key violation is reported as a damaged file at that line.
void VoegToe(db::Database& db, const QString& tabel, const db::Values& waarden, const QString& bestand, int regel);

} // namespace club::tekstrecords
