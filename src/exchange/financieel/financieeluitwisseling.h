// The financial document between the database and a file: the season's books read into the document
// and written, after the season's member document, in the form the general settings choose; a file read
// whole and checked, then applied with its member document in one transaction, so that a damaged or
// hostile file changes nothing and the user is told where it is damaged (line and field).
#pragma once

#include "exchange/financieel/engine/financieeldocument.h"
#include "exchange/members/ledenuitwisseling.h"
#include "financieleomgeving.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace club {

// Loads the settings record of the season of the context's selection into `jaar`, the selection taking
// the season's standard competition and team as loading a season does; false when the season has no row.
bool LaadFinancieelSeizoen(Omgeving& kern, TJaargeg& jaar);

// The books of the context's season as the document carries them, without the contributions of numbers that are no
// members of the season (old data; no import reads them): `weggelaten`, when given, receives them in the program's
// words. What the season holds that breaks a rule the caller leaves out first (invariant::LeesToegestaan).
uitwisseling::financieel::Document LeesFinancieelDocument(const FinancieleUitwisselingOmgeving& o,
                                                          invariant::Weggelaten* weggelaten = nullptr);

// The whole exchange file of the context's season: its member document, then its financial document,
// in the form the general settings choose, of the season as the rules allow it (invariant::LeesToegestaan). Nothing
// when a number does not fit its column (the user has been told). What the file leaves out or writes otherwise than
// the season holds it is told once it is made.
std::optional<QByteArray> MaakFinancieelBestand(const FinancieleUitwisselingOmgeving& o);

// A file read and checked whole: the document, the sections it carries and its form; or, when it does
// not read, nothing (the user has been told why and where).
struct GelezenFinancieelBestand {
    uitwisseling::financieel::Document document;
    QStringList secties; // the sections the file carries: the tables of the others stay as they are
    QByteArray inhoud;   // the file's bytes, its member document among them
    bool tagVorm = true; // read in the tag form, else in the fixed-column form
};
std::optional<GelezenFinancieelBestand> LeesFinancieelBestand(const Omgeving& o, const QByteArray& inhoud);
// The same for the file at `pad`, read as every file the user names is (LeesImportBestand: what is no
// regular file, or holds an over-long line, is told too).
std::optional<GelezenFinancieelBestand> LeesFinancieelBestandVan(const Omgeving& o, const QString& pad);

// Applies a file read: its member document through the member import (unless this installation keeps
// its own member register), the season's contribution settings, and every table whose section the file
// carries replaced by the file's rows, all in one transaction; a row or setting the file says the same of as
// stored (an amount finer than cents, an empty text) stays as it is, and a table it says the same of is not
// written (uitwisseling::Verschil). Refused, with nothing changed, for a file
// of another season, a contribution of a member who is not one of the season, a relation number that a
// relation of another season holds here, a relation that follows one of another season here than the season its
// season was made from (or one of its own), a database failure, or books that would hold what the season may
// never hold (SeizoensRegels: the first breach the file brings is told, with the line of the file its row
// came from; one the season held before and the file left as it was is none). True when it was applied;
// the context's season record then holds the imported settings.
// `leden` (when given) receives what the member document did, for the provisional members' steps that
// follow every import that brings members.
bool PasFinancieelToe(FinancieleUitwisselingOmgeving& o, const GelezenFinancieelBestand& b,
                      uitwisseling::LedenImportUitkomst* leden = nullptr);

// Reads `bestand` and applies it. True when it was applied.
bool ImporteerFinancieel(FinancieleUitwisselingOmgeving& o, const QString& bestand,
                         uitwisseling::LedenImportUitkomst* leden = nullptr);

} // namespace club
