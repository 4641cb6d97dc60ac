// What the internal and the external competition documents share between the database and a file: the
// rows of a section read as the export reads them, the settings records set by the document, the member
// document at a file's head, the words of the drivers, and the import's frame (PasDocumentToe): a document
// read whole and checked, then written in one transaction through the owners' table modules by one rule
// (uitwisseling::Verschil), held against the rules of the stored data before its commit. Private to the
// competition documents' drivers.
#pragma once

#include "competitiedocumenten.h"
#include "exchange/competitie/engine/bron.h"
#include "exchange/competitie/engine/kolommen.h"
#include "exchange/engine/overschrijven.h"

#include "app/records/fields.h"
#include "app/texts/tekstsleutel.h"
#include "tekst/appcore.h"

#include <QSet>
#include <functional>
#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace club::competitiedocumenten {

using competitiedoc::LeesFout;
using competitiedoc::Rij;
using competitiedoc::Sectie;
using competitiedoc::Sectierijen;

// ---- Words ----------------------------------------------------------------------------------------

// The words of an export dialog, the internal's or the external's, for what the drivers tell (a file that
// cannot be written is told as every file the program writes).
struct ExportTeksten {
    tekst::Bericht teLang; // a value does not fit its column (%1 the column, %2 the value, %3 the section)
    tekst::Bericht afgerond;        // the fixed-column form holds these points only rounded
    tekst::Bericht afgerondeWaarde; // one of them (%1 the column, %2 the record's key, %3 the section, %4 held, %5 written)
};

// The words of an import dialog, the internal's or the external's, for what the drivers tell: the same
// messages at each dialog's own place, and each reader's refusals.
struct ImportTeksten {
    tekst::Bericht anderSeizoen;      // the file's season is not the chosen one
    tekst::Bericht nieuwereVersie;    // the file was written by a newer version
    tekst::Bericht oudereVersie;      // by an older one
    tekst::Bericht bestandOnleesbaar; // the file (%1) cannot be opened
    tekst::Bericht opslagfout;        // the database refused (its words in %1); nothing was changed
    tekst::Bericht plaats;            // "line %1, field %2"
    tekst::Bericht ingekorteNamen;    // the names cut to their fields follow, each on a line of its own
    tekst::Bericht onmogelijk;        // what the file would store that the data may never hold (%1); nothing was changed
    tekst::Bericht regel;             // "(line %1)"
    tekst::Bericht (*leesfout)(competitiedoc::LeesReden);
};

// The text of a refusal: its message (a contradiction's with the value it lies in, and the season where it
// names one), then where when it has a line.
QString Fouttekst(const Omgeving& o, const ImportTeksten& teksten, tekst::Bericht bericht, int regel, const QString& veld,
                  const QString& waarde = {}, int seizoen = 0);
QString Fouttekst(const Omgeving& o, const ImportTeksten& teksten, const LeesFout& f);

// ---- Rows and settings ----------------------------------------------------------------------------

// The position of column `kolom` in `r` (-1: not there), without regard to case.
int KolomIn(const db::Row& r, const QString& kolom);
// Where each column of section `s` lies in the rows of one result (-1: not there); the rows of a result share
// their columns, so this is looked up once for all of them.
std::vector<int> PlekkenIn(const db::Row& r, const Sectie& s);
// A stored row as the export reads it: each column of the section in its form, NULL as no value.
Rij RijVan(const db::Row& r, const Sectie& s, const std::vector<int>& plek);
// The rows into a section of a document.
void Vul(Sectierijen& uit, const std::vector<db::Row>& rijen, const Sectie& s);
// The whole number of column `kolom` of a record.
int Waarde(const Rij& rij, const Sectie& s, const char* kolom);

// The documents carry the layouts of the standings lists: main menu 3.
inline constexpr int LijstHoofdmenu = 3;
// A stored layout row with its heading ("Kop", teksttabellen::ItemRijenMetKopVanHoofdmenu) as the documents carry
// it: the heading cut to the document's 50 letters and without the blanks around it.
Rij ItemRijVan(const db::Row& r, const std::vector<int>& plek);

// A settings record's values of the columns of section `s`, by the record's fields of those columns.
template <class R>
Rij RijUit(const R& record, const Sectie& s)
{
    Rij rij(s.kolommen.size());
    for (size_t i = 0; i < s.kolommen.size(); ++i)
        if (const Field<R>* f = fieldsOf<R>().find(s.kolommen[i].kolom)) {
            const QVariant v = f->value(record, *f);
            rij[i] = s.kolommen[i].vorm == competitiedoc::Vorm::Punten ? QVariant(v.toDouble()) : v;
        }
    return rij;
}

// A document's settings (`rij`, section `s`, of the tag form or not: `tagVorm`) into a record, by the rule of
// every import: a field takes the document's value only where the document says something else than the
// record would say written by it (uitwisseling::Verschil of what the document carries of the record and the
// document), so that a setting finer than the document writes it stays, and so does one the document does not
// carry (a column `behalve` names, or one without a value in `rij`). Each column of the section that names a field
// is compared, those added later too.
template <class R>
void ZetVelden(R& record, const Rij& rij, const Sectie& s, const QStringList& behalve, bool tagVorm)
{
    const FieldTable<R>& velden = fieldsOf<R>();
    uitwisseling::Kolomwaarden document, gedragen;
    const Rij zoalsGedragen = competitiedoc::Gedragen(RijUit(record, s), s, tagVorm);
    for (size_t i = 0; i < s.kolommen.size(); ++i) {
        const QString& kolom = s.kolommen[i].kolom;
        if (!rij[i].isValid() || behalve.contains(kolom, Qt::CaseInsensitive) || !velden.find(kolom))
            continue;
        document.emplace_back(kolom, rij[i]);
        gedragen.emplace_back(kolom, zoalsGedragen[i]);
    }
    for (const auto& [kolom, waarde] : uitwisseling::Verschil(gedragen, document)) {
        const Field<R>* f = velden.find(kolom);
        f->assign(record, waarde, *f);
    }
}

// ---- Files ----------------------------------------------------------------------------------------

// The member document of the context's installation.
uitwisseling::LedenOmgeving LedenOmgevingVan(const CompetitieDocumentOmgeving& o);
// The season's member document in the form of the document it heads (without the member lists' layouts), so
// that the members the competition data name reach the receiving installation first; `gegeven` instead where
// given. The same as the file's bytes.
QStringList LedenRegels(const CompetitieDocumentOmgeving& o, const QStringList& gegeven);
QByteArray LedenBytes(const CompetitieDocumentOmgeving& o, const QByteArray& gegeven);

// A document's lines as its file's bytes; nothing where a value does not fit its column (the user has been told).
std::optional<QByteArray> Bestand(const Omgeving& o, const ExportTeksten& teksten, const std::variant<QStringList, competitiedoc::TeLangeWaarde>& regels);
// Tells in one message the points a fixed-column file holds only rounded to their column (nothing when none).
void MeldAfgerond(const Omgeving& o, const ExportTeksten& teksten, const std::vector<competitiedoc::Afgerond>& afgerond);

// A document of the selection's season as the bytes of its file: read by `lees` as the rules allow it
// (invariant::LeesToegestaan) and written by `schrijf` in the same transaction, where it reads the member document
// at its head too; what the file leaves out or writes otherwise than the season holds it is told once it is made,
// each row of a table the file carries (the internal document's fixed-column form names no member or period).
// `groepen`: the competitions the document carries (a breach among the rows of another is named with those rows).
template <class Document>
std::optional<QByteArray> MaakBestand(const CompetitieDocumentOmgeving& o, uitwisseling::Soort soort,
                                      Document (*lees)(const CompetitieDocumentOmgeving&, invariant::Weggelaten*),
                                      const std::function<std::optional<QByteArray>(const Document&)>& schrijf, int groepen)
{
    BusyCursor bezig(o.kern.ui);
    std::optional<QByteArray> bestand;
    invariant::Weggelaten nietLeden;
    const bool metLeden = uitwisseling::DraagtLeden(soort, o.algemeen.ExportXML ? uitwisseling::Vorm::Tag : uitwisseling::Vorm::VasteKolommen);
    invariant::Weggelaten weg;
    {
        // The bar: the season read, then its file written.
        ProgressScope voortgang(o.kern.ui, o.kern.Statustekst(tekst::Hoofdvenster::Bezig));
        voortgang(0, 2);
        weg = invariant::LeesToegestaan(
            o.kern.db, o.kern.sel.HuidigJaar, soort,
            [&] {
                const Document d = lees(o, &nietLeden);
                voortgang(1, 2);
                bestand = schrijf(d);
            },
            groepen, metLeden);
        voortgang(2, 2);
    }
    weg.Neem(nietLeden);
    if (bestand)
        invariant::MeldWeggelaten(o.kern, weg);
    return bestand;
}

// The rows of `rijen` that name a member number of no member of the season (`leden`) in one of `kolommen`, left out:
// old data can hold them, and no import reads a row of a member it does not know. Each is named in `weggelaten`
// (when given) by `naam`.
std::vector<db::Row> ZonderNietLeden(std::vector<db::Row> rijen, const QSet<int>& leden, std::initializer_list<const char*> kolommen,
                                     invariant::Weggelaten* weggelaten, const std::function<QString(const db::Row&, int)>& naam);

// The file `bestand` read whole; nothing when it cannot be read (the user has been told).
std::optional<QByteArray> LeesBestand(const Omgeving& o, const ImportTeksten& teksten, const QString& bestand);

// The member document a file carries at its head, read and checked against season `jaar` and this
// installation; nothing in `leden` when the file has none or the member registration is kept here (its
// members must then exist already). False when it is refused (the user has been told why and where).
bool LeesLedenKop(const CompetitieDocumentOmgeving& o, const QByteArray& bestand, uitwisseling::Soort soort, int jaar,
                  std::optional<uitwisseling::leden::LedenDocument>& leden, uitwisseling::LedenImportUitkomst& uitkomst);

// ---- The season here --------------------------------------------------------------------------------

// Whether a member is a member of season `jaar` here or comes with the file's member document: the
// document's numbers and the season's member rows gathered once, not a query a member. A provisional member
// of the document who waits for the season's own does not come with it (the member import stores nothing of
// him): no row of the file may name him, not even when the season has a member of his number.
class SeizoensLeden {
public:
    SeizoensLeden(const CompetitieDocumentOmgeving& o, int jaar, const uitwisseling::leden::LedenDocument* leden);
    bool Wacht(int lid) const { return wachtend_.contains(lid); }
    bool Bevat(int lid) const { return document_.contains(lid) || hier_.contains(lid); }
    // The season of the member here of a number that is none of the season's (0: none has it).
    int Elders(int lid) const;

private:
    const Omgeving& k_;
    QSet<int> document_, hier_, wachtend_;
};

// Whether this installation lets a file replace competition `g` of the season that `jaar` and
// `competities` hold: always, unless it keeps the internal competition itself and runs that competition.
bool MagVervangen(const TAlgemeen& algemeen, const TJaargeg& jaar, const TCompetitiegeg& competities, int g);

// What the internal document `d` contradicts of itself or of its season here, as `jaar` and `competities`
// hold it: its first contradiction with its line and field. The competitions this club runs itself are
// passed over, as the import passes them over.
std::optional<LeesFout> InterneTegenspraak(const TAlgemeen& algemeen, const TJaargeg& jaar, const TCompetitiegeg& competities,
                                          const competitiedoc::InternDocument& d, const SeizoensLeden& leden);
// The same for the external document `d`, over the season's settings as the document sets them (`jaar`)
// and its poules, club teams and teams here (the rows beyond its counts among them).
std::optional<LeesFout> ExterneTegenspraak(const Omgeving& k, const TJaargeg& jaar, const TPoulegeg& poules, const TClubTeamGeg& clubteams,
                                          const competitiedoc::ExternDocument& d, const SeizoensLeden& leden);

// ---- The import's frame -------------------------------------------------------------------------------

// A section of a document in the import's transaction. Its stored rows (`opgeslagen`: those the document may write,
// of the competitions it may replace or of the season) are compared with its records by their key, as the export
// reads them (`gelezen`, none: RijVan) and as the document carries them (competitiedoc::Gedragen): a record that
// says of its row what is stored writes nothing; one that says something else writes what it says otherwise
// (uitwisseling::Verschil) over the stored row, which keeps its row and every other column; one of a key the season
// holds no row of adds its row; and a stored row no record names goes where its scope (a competition the document
// replaces, or the season: `wist`, none: every scope) goes with the document. A table keyed by a member or team number
// without the season may hold a row of another season under a record's key: `voegToe` gives back the season of the
// row it wrote over, and where that is another the file is refused with the number in column `nummer` (nothing is
// written).
struct ImportDeel {
    const Sectierijen& rijen;
    const Sectie& sectie;
    std::function<std::vector<db::Row>()> opgeslagen;
    // A record's new row: the document's values (the season among them where `seizoen`).
    std::function<std::optional<int>(const Rij&, const db::Values&)> voegToe;
    // The columns given written over the stored row of a record (`sleutel`: the stored row's key, its season among
    // it where `seizoen`).
    std::function<void(const Rij&, const db::Values& sleutel, const db::Values&)> werkBij;
    // The stored row of key `sleutel` goes (none: the document removes no stored row).
    std::function<void(const db::Values& sleutel)> verwijder = {};
    const char* nummer = nullptr;
    // The column of a record's scope (none: the season is the one scope).
    const char* scope = nullptr;
    // Whether the document may write a record here (none: every record).
    std::function<bool(const Rij&)> mag = {};
    // Whether the stored rows of a scope that no record names go (none: those of every scope).
    std::function<bool(int)> wist = {};
    // The columns a record shares with the stored row of its key when it is the same row, so that what the
    // document does not carry of it stays (a board's player and score): another player or score on the board is
    // another game, whose row goes and comes again with what a new installation gets.
    std::vector<const char*> zelfdeRij = {};
    std::function<Rij(const db::Row&, const std::vector<int>&)> gelezen = {};
    bool seizoen = true; // the table's rows hold the season (column Jaar)
};

// The writes of a document's parts by the rule (above), in the caller's transaction: the scopes whose rows they changed.
// A new row that would write over a row of another season throws LeesFout (AnderSeizoensNummer). `geschreven` (when
// given) hears each part's place once it is written; the bar of `ui` (when given) moves within a part as its rows are
// written (StepProgress), so that a part of thousands of rows keeps the job's window drawn.
std::set<int> SchrijfDelen(const std::vector<ImportDeel>& delen, int jaar, bool tagVorm, int versie,
                           const std::function<void(int deel)>& geschreven = {}, UserInterface* ui = nullptr);

// The parts of each document: the internal document's sections (the stored rows of the competitions it may write; a
// stored row no record names goes where its competition is one the file replaces, `vervangen`) and its list layouts,
// and the external document's sections. The frame runs them after the function that made them has returned: each
// holds what it writes through by value.
std::vector<ImportDeel> InternDelen(const CompetitieDocumentOmgeving& o, const competitiedoc::InternDocument& d, const std::set<int>& vervangen);
ImportDeel ItemDeel(const CompetitieDocumentOmgeving& o, const competitiedoc::InternDocument& d);
std::vector<ImportDeel> ExternDelen(db::Database& db, const competitiedoc::ExternDocument& d);

// What one kind of document hands the import's frame (PasDocumentToe).
struct DocumentImport {
    const ImportTeksten& teksten;
    // Its checks, questions and preparations before anything changes, over the season's members and those
    // of the member document at the file's head: false when the file is refused (the user has been told).
    std::function<bool(const SeizoensLeden&)> controleer;
    // Its sections as they reach their owners, made once it has checked and asked what it writes.
    std::function<std::vector<ImportDeel>()> delen;
    // What it sets beyond its sections, in the same transaction after them, told the scopes whose rows its
    // sections changed: the season's settings and the marks of the recalculations it makes owed.
    std::function<void(const std::set<int>&)> schrijf;
    // The records as stored into the context, once the transaction committed.
    std::function<void()> neemOver;
};

// An import of either document on the document read: the selection's season only, the file's version told
// and the document's own checks before anything changes; then in one transaction the members of the file's
// head first (so that the document's rows find them), each section the file carries written by the rule, and
// what the document sets beyond them; the season as the transaction leaves it is held against what the
// stored data may never hold (a breach it held before and still holds refuses nothing), and a breach the
// file brought in rolls it back; the context takes the records only after the commit, and the names cut to
// their fields are told last. On a refusal or a failure nothing has changed and the user has been told.
template <class Document>
ImportUitkomst PasDocumentToe(CompetitieDocumentOmgeving& o, const Document& d, const uitwisseling::leden::LedenDocument* leden,
                              const DocumentImport& import, const invariant::Regels& regels);

// A document of either kind from its file: the file read whole (with the member document at its head),
// a refusal told with its line and field, then applied by `pas`.
template <class Document>
ImportUitkomst Importeer(CompetitieDocumentOmgeving& o, const QString& bestand, const ImportTeksten& teksten, uitwisseling::Soort soort,
                         std::variant<Document, LeesFout> (*lees)(const QString&),
                         ImportUitkomst (*pas)(CompetitieDocumentOmgeving&, const Document&, const uitwisseling::leden::LedenDocument*,
                                               const invariant::Regels&));

// Only reads and checks the file `bestand` of kind `soort` for season `jaar` (ControleerDocument): the document
// read by `lees`, then what it contradicts of itself or of the season here (`tegenspraak`, over the season's records
// as loaded, or empty ones where the season is still to be made).
template <class Document>
bool ControleerBestand(const CompetitieDocumentOmgeving& o, const QString& bestand, uitwisseling::Soort soort, int jaar,
                       const ImportTeksten& teksten, std::variant<Document, LeesFout> (*lees)(const QString&),
                       const std::function<std::optional<LeesFout>(const Document&, DocumentSeizoen&, const SeizoensLeden&)>& tegenspraak);

// The checks of each kind (ControleerDocument).
bool ControleerInternBestand(const CompetitieDocumentOmgeving& o, const QString& bestand, int jaar);
bool ControleerExternBestand(const CompetitieDocumentOmgeving& o, const QString& bestand, int jaar);

} // namespace club::competitiedocumenten
