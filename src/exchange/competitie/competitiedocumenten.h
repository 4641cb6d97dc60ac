// The internal and the external competition documents between the database and a file: the season
// read into a document and written in the form the general settings choose, and a file read whole,
// checked and applied in one transaction, so that a damaged or hostile file changes nothing and the
// user is told where it is damaged (line and field).
#pragma once

#include "competitieomgeving.h"
#include "exchange/competitie/engine/documenten.h"
#include "exchange/invarianten/seizoensregels.h"
#include "exchange/invarianten/uitvoer.h"
#include "exchange/members/ledenuitwisseling.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <vector>

namespace club {

// The records of one season, for an exchange of a season other than the program's current one.
struct DocumentSeizoen {
    TJaargeg jaar;
    TCompetitiegeg competities;
    TPoulegeg poules;
    TClubTeamGeg clubteams;
};
// Loads the records of season `sel.HuidigJaar`; false when the season has no row.
bool LaadDocumentSeizoen(db::Database& db, Selectie sel, DocumentSeizoen& r);
// The same for the season of the context's selection.
bool LaadDocumentSeizoen(const Omgeving& kern, DocumentSeizoen& r);

// The season of the context's selection as documents, without the rows of numbers that are no members of the season
// (old data; no import reads them): the internal one's pairing lines and announced absences, the external one's
// federation players and board results; the internal one carries the competitions the season counts, without the rows
// of one beyond the count. `weggelaten`, when given, receives them in the program's words. What the season holds that
// breaks a rule the callers leave out first (invariant::LeesToegestaan).
competitiedoc::InternDocument LeesInternDocument(const CompetitieDocumentOmgeving& o, invariant::Weggelaten* weggelaten = nullptr);
competitiedoc::ExternDocument LeesExternDocument(const CompetitieDocumentOmgeving& o, invariant::Weggelaten* weggelaten = nullptr);

// The internal (external) competition document of the selection's season as the bytes of its file, in
// the form the general settings choose, with the season's member document at its head where the form
// carries one (`leden`: those lines instead); nothing when a number does not fit its column (the user
// has been told). The board results the external document leaves out are told once it is made.
std::optional<QByteArray> MaakInternBestand(const CompetitieDocumentOmgeving& o, const QStringList& leden = {});
std::optional<QByteArray> MaakExternBestand(const CompetitieDocumentOmgeving& o, const QStringList& leden = {});

// Writes the internal (external) competition document of the selection's season to `bestand`, in the tag
// form when the general setting asks for it, else in the fixed-column form, with `leden` (the member
// document) at its head where the form carries one. False when it could not be written; the user has
// been told why (a number too long for its column, a file that cannot be written).
bool ExporteerIntern(const CompetitieDocumentOmgeving& o, const QString& bestand, const QStringList& leden = {});
bool ExporteerExtern(const CompetitieDocumentOmgeving& o, const QString& bestand, const QStringList& leden = {});
// The same with the member document given as its file's bytes (uitwisseling::LedenBestand), as the season's
// export writes it beside them.
std::optional<QByteArray> MaakInternBestandMetLeden(const CompetitieDocumentOmgeving& o, const QByteArray& leden);
std::optional<QByteArray> MaakExternBestandMetLeden(const CompetitieDocumentOmgeving& o, const QByteArray& leden);
bool ExporteerInternMetLeden(const CompetitieDocumentOmgeving& o, const QString& bestand, const QByteArray& leden);
bool ExporteerExternMetLeden(const CompetitieDocumentOmgeving& o, const QString& bestand, const QByteArray& leden);

// What an import did.
struct ImportUitkomst {
    bool geslaagd = false;
    std::set<int> vervangen; // the internal competitions the file replaces (those it changed owe their recalculation)
    // What the member document at the file's head did, when the file carried one and it was read (the
    // member registration is not kept here).
    std::optional<uitwisseling::LedenImportUitkomst> leden;
};

// Reads `bestand` whole (with the member document at its head, unless the member registration is kept
// here) and, when every line reads and the season is the selection's, applies it in one transaction,
// the members first, writing only what the file says otherwise than the season holds (uitwisseling::Verschil);
// the context's records then hold what was stored. On a refusal or a failure nothing is changed and the user has
// been told why and where.
ImportUitkomst ImporteerIntern(CompetitieDocumentOmgeving& o, const QString& bestand);
ImportUitkomst ImporteerExtern(CompetitieDocumentOmgeving& o, const QString& bestand);

// The federation's recalculations an external import owes the context's season, on the context's records
// (which hold what the import stored): the team standings, then the federation players, each clearing its
// mark in the transaction that stores its rows. False when one failed; the user has been told.
bool HerberekenBonds(CompetitieDocumentOmgeving& o);

// Only reads and checks the file of kind `soort` (internal or external) for season `jaar`: every line,
// the season it names and the member document at its head. Nothing is written, so it may run before the
// season exists (the command line checks a file so before it makes a season for it). False when it is
// refused: the user has been told why and where.
bool ControleerDocument(const CompetitieDocumentOmgeving& o, const QString& bestand, uitwisseling::Soort soort, int jaar);

// The same on a document already read (the tests and the benchmark drive these), with the member document
// that headed it and passed its checks (members first, in the same transaction). `regels` are the rules the
// season is held to before the commit: every rule of the stored data; the benchmark measures the import
// without them (an empty list) beside it.
ImportUitkomst PasInternToe(CompetitieDocumentOmgeving& o, const competitiedoc::InternDocument& d,
                            const uitwisseling::leden::LedenDocument* leden = nullptr,
                            const invariant::Regels& regels = invariant::SeizoensRegels());
ImportUitkomst PasExternToe(CompetitieDocumentOmgeving& o, const competitiedoc::ExternDocument& d,
                            const uitwisseling::leden::LedenDocument* leden = nullptr,
                            const invariant::Regels& regels = invariant::SeizoensRegels());

} // namespace club
