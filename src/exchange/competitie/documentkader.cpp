#include "documentkader.h"

#include "app/records/recordtabellen.h"
#include "app/state/importbestand.h"
#include "app/state/invarianten.h"
#include "competition/woorden/competitiecodes.h"
#include "exchange/competitie/engine/bron.h"
#include "exchange/competitie/engine/controle.h"
#include "exchange/engine/conventies.h"
#include "exchange/engine/vastekolommen.h"
#include "exchange/invarianten/seizoensregels.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/uitwisseling.h"
#include "platform/db/foutmelding.h"
#include "platform/utils.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace club {

namespace competitiedocumenten {

using namespace competitiedoc;

// ---- Words ----------------------------------------------------------------------------------------

QString Fouttekst(const Omgeving& o, const ImportTeksten& teksten, tekst::Bericht bericht, int regel, const QString& veld,
                  const QString& waarde, int seizoen)
{
    QString t = MetWaarde(o.Bericht(bericht), waarde, ZonderPlaats::Weglaten);
    if (seizoen != 0)
        t = t.arg(seizoen);
    if (regel > 0)
        t += QLatin1Char(' ') + o.Bericht(teksten.plaats).arg(regel).arg(veld);
    return t;
}

QString Fouttekst(const Omgeving& o, const ImportTeksten& teksten, const LeesFout& f)
{
    return Fouttekst(o, teksten, teksten.leesfout(f.reden), f.regel, f.veld, f.waarde, f.seizoen);
}

namespace {

// The names the reader cut to their fields, in one message after the import: each with its line and
// field and the name as it was kept (the first 20; then how many more).
void MeldIngekort(const Omgeving& o, const ImportTeksten& teksten, const std::vector<Ingekort>& ingekort)
{
    if (ingekort.empty())
        return;
    constexpr size_t Getoond = 20;
    QString t = o.Bericht(teksten.ingekorteNamen);
    for (size_t i = 0; i < ingekort.size() && i < Getoond; ++i)
        t += QLatin1Char('\n') + o.Bericht(teksten.plaats).arg(ingekort[i].regel).arg(ingekort[i].veld)
             + QLatin1Char(' ') + ingekort[i].tekst;
    if (ingekort.size() > Getoond)
        t += QStringLiteral("\n(+%1)").arg(ingekort.size() - Getoond);
    o.ui.message(MessageKind::Information, t);
}

// What an import would bring into the season that its stored data may never hold: the first breaches (a
// few at most) in the program's words, each with the line of the document's record that wrote its row,
// where a record did, and the field where the breach lies in one (Invariant::veld).
template <class Document>
QString OnmogelijkTekst(const Omgeving& o, const ImportTeksten& teksten, const Document& d, const std::vector<invariant::Schending>& nieuw)
{
    constexpr size_t Getoond = 3;
    const std::vector<BronSectie> secties = BronSecties(d);
    QStringList regels;
    for (size_t i = 0; i < nieuw.size() && i < Getoond; ++i) {
        QString t = invariant::Melding(o, nieuw[i]);
        const BronPlaats plek = PlaatsVanBron(secties, nieuw[i].bron, nieuw[i].regel->veld, d.tagVorm, d.versie);
        if (plek.regel > 0)
            t += QLatin1Char(' ')
                + (plek.veld.isEmpty() ? o.Bericht(teksten.regel).arg(plek.regel) : o.Bericht(teksten.plaats).arg(plek.regel).arg(plek.veld));
        regels << t;
    }
    if (nieuw.size() > Getoond)
        regels << QStringLiteral("(+%1)").arg(nieuw.size() - Getoond);
    return o.Bericht(teksten.onmogelijk).arg(regels.join(QLatin1Char('\n')));
}

// The file's version against the program's: information only.
void MeldVersie(const Omgeving& o, const ImportTeksten& teksten, const int versie, bool tagVorm)
{
    // The tag form's version holds its fix in the units, which the comparison leaves out.
    const int eigen = tagVorm ? uitwisseling::TagVersie : uitwisseling::VasteVersie;
    const int bestand = tagVorm ? versie / 10 * 10 : versie;
    if (bestand > eigen)
        o.ui.message(MessageKind::Information, o.Bericht(teksten.nieuwereVersie));
    else if (bestand < eigen)
        o.ui.message(MessageKind::Information, o.Bericht(teksten.oudereVersie));
}

} // namespace

// ---- Rows and settings ----------------------------------------------------------------------------

int KolomIn(const db::Row& r, const QString& kolom)
{
    for (int i = 0; i < r.count(); ++i)
        if (r.name(i).compare(kolom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::vector<int> PlekkenIn(const db::Row& r, const Sectie& s)
{
    std::vector<int> plek;
    plek.reserve(s.kolommen.size());
    for (const Kolom& k : s.kolommen)
        plek.push_back(KolomIn(r, k.kolom));
    return plek;
}

Rij RijVan(const db::Row& r, const Sectie& s, const std::vector<int>& plek)
{
    Rij rij(s.kolommen.size());
    for (size_t i = 0; i < s.kolommen.size(); ++i) {
        const Kolom& k = s.kolommen[i];
        const int c = plek[i];
        if (c < 0 || r.isNull(c))
            continue;
        switch (k.vorm) {
        case Vorm::Geheel: rij[i] = r.getInt(c); break;
        case Vorm::Tekst:
        case Vorm::Teken: rij[i] = r.getString(c); break;
        case Vorm::JaNee: rij[i] = r.getBool(c); break;
        case Vorm::Punten: rij[i] = r.getDouble(c); break;
        case Vorm::Datum: {
            const QDate d = r.getDate(c);
            if (d.isValid())
                rij[i] = d;
            break;
        }
        }
    }
    return rij;
}

void Vul(Sectierijen& uit, const std::vector<db::Row>& rijen, const Sectie& s)
{
    uit.aanwezig = true;
    if (rijen.empty())
        return;
    const std::vector<int> plek = PlekkenIn(rijen.front(), s);
    uit.rijen.reserve(rijen.size());
    uit.regels.reserve(rijen.size());
    for (const db::Row& r : rijen)
        uit.Voeg(RijVan(r, s, plek));
}

int Waarde(const Rij& rij, const Sectie& s, const char* kolom)
{
    return rij[s.Plek(kolom)].toInt();
}

Rij ItemRijVan(const db::Row& r, const std::vector<int>& plek)
{
    const Sectie& s = ItemSectie();
    Rij rij = RijVan(r, s, plek);
    const int kop = KolomIn(r, QStringLiteral("Kop"));
    rij[s.Plek("Tekst")] = kop < 0 || r.isNull(kop) ? QString() : r.getString(kop).left(50).trimmed();
    return rij;
}

// ---- Files ----------------------------------------------------------------------------------------

uitwisseling::LedenOmgeving LedenOmgevingVan(const CompetitieDocumentOmgeving& o)
{
    return uitwisseling::LedenOmgevingUit(o.kern, o.algemeen, o.jaar);
}

QStringList LedenRegels(const CompetitieDocumentOmgeving& o, const QStringList& gegeven)
{
    if (!gegeven.isEmpty())
        return gegeven;
    const uitwisseling::leden::LedenDocument d = uitwisseling::LeesLedenDocument(LedenOmgevingVan(o), o.kern.sel.HuidigJaar, false);
    return o.algemeen.ExportXML ? uitwisseling::leden::TagRegels(d) : uitwisseling::leden::VasteRegels(d);
}

QByteArray LedenBytes(const CompetitieDocumentOmgeving& o, const QByteArray& gegeven)
{
    if (!gegeven.isEmpty())
        return gegeven;
    const uitwisseling::LedenOmgeving lo = LedenOmgevingVan(o);
    return uitwisseling::LedenBestand(lo, uitwisseling::LeesLedenDocument(lo, o.kern.sel.HuidigJaar, false));
}

void MeldAfgerond(const Omgeving& o, const ExportTeksten& teksten, const std::vector<Afgerond>& afgerond)
{
    if (afgerond.empty())
        return;
    const QString regel = o.Bericht(teksten.afgerondeWaarde);
    o.ui.message(MessageKind::Information, uitwisseling::NoemNietHeel(o.Bericht(teksten.afgerond), afgerond, [&regel](const Afgerond& a) {
                     return regel.arg(a.kolom, a.sleutel, a.sectie, a.waarde, a.geschreven);
                 }));
}

std::optional<QByteArray> Bestand(const Omgeving& o, const ExportTeksten& teksten, const std::variant<QStringList, TeLangeWaarde>& regels)
{
    if (const TeLangeWaarde* t = std::get_if<TeLangeWaarde>(&regels)) {
        o.ui.message(MessageKind::Error, o.Bericht(teksten.teLang).arg(t->kolom, t->waarde, t->sectie));
        return std::nullopt;
    }
    return uitwisseling::NaarBestand(std::get<QStringList>(regels));
}

std::vector<db::Row> ZonderNietLeden(std::vector<db::Row> rijen, const QSet<int>& leden, std::initializer_list<const char*> kolommen,
                                     invariant::Weggelaten* weggelaten, const std::function<QString(const db::Row&, int)>& naam)
{
    std::erase_if(rijen, [&](const db::Row& r) {
        for (const char* kolom : kolommen) {
            const int lid = r.getInt(QString::fromLatin1(kolom));
            if (IsLidnummer(lid) && !leden.contains(lid)) {
                if (weggelaten)
                    weggelaten->zonderLid.push_back({lid, naam(r, lid)});
                return true;
            }
        }
        return false;
    });
    return rijen;
}

std::optional<QByteArray> LeesBestand(const Omgeving& o, const ImportTeksten& teksten, const QString& bestand)
{
    return LeesImportBestand(o, bestand, teksten.bestandOnleesbaar);
}

bool LeesLedenKop(const CompetitieDocumentOmgeving& o, const QByteArray& bestand, uitwisseling::Soort soort, int jaar,
                  std::optional<uitwisseling::leden::LedenDocument>& leden, uitwisseling::LedenImportUitkomst& uitkomst)
{
    leden.reset();
    if (o.algemeen.Ledenregistratie)
        return true;
    const std::optional<QByteArray> kop = uitwisseling::leden::LedenKop(bestand, soort);
    if (!kop)
        return true;
    uitwisseling::leden::LedenDocument d;
    uitkomst = uitwisseling::ControleerLeden(LedenOmgevingVan(o), *kop, jaar, {false, false}, &d);
    if (!uitkomst.Geslaagd()) {
        o.kern.ui.message(MessageKind::Error, uitwisseling::ImportMelding(uitkomst, [&o](tekst::Bericht b) { return o.kern.Bericht(b); }));
        return false;
    }
    leden = std::move(d);
    return true;
}

// ---- The season here --------------------------------------------------------------------------------

SeizoensLeden::SeizoensLeden(const CompetitieDocumentOmgeving& o, int jaar, const uitwisseling::leden::LedenDocument* leden) : k_(o.kern)
{
    if (leden) {
        for (const int lid : uitwisseling::WachtendeVoorlopigeLeden(LedenOmgevingVan(o), *leden, jaar))
            wachtend_.insert(lid);
        for (const uitwisseling::leden::SpelerRecord& s : leden->spelers)
            if (!wachtend_.contains(s.Lidnummer))
                document_.insert(s.Lidnummer);
        for (const uitwisseling::leden::TeamLidRecord& t : leden->teamleden)
            document_.insert(t.Lidnummer);
    }
    hier_ = LidnummersVanSeizoen(k_.db, jaar);
}

int SeizoensLeden::Elders(int lid) const
{
    if (Bevat(lid))
        return 0;
    const std::optional<db::Row> l = ZoekLidRij(k_.db, lid);
    return l ? l->getInt(u"Jaar") : 0;
}

bool MagVervangen(const TAlgemeen& algemeen, const TJaargeg& jaar, const TCompetitiegeg& competities, int g)
{
    if (g < 1 || g > TCompetitiegeg::MaxGroepen)
        return false;
    if (!algemeen.Internecompetitie || g > jaar.AantalGroepen)
        return true;
    return !competities.Gegevens[g].VerantwoordelijkVoorGroep;
}

// ---- The import's frame -------------------------------------------------------------------------------

namespace {

// Whether a record says something of column `i` of its row: a column of the table it carries (one added to the form
// later only where the record gives it a value).
bool Zegt(const Rij& rij, const Sectie& s, size_t i)
{
    return !s.kolommen[i].kolom.isEmpty() && (!s.kolommen[i].later || rij[i].isValid());
}

// What a record of section `s` says of its row's columns (a column without a value among them).
db::Values DocumentWaarden(const Rij& rij, const Sectie& s)
{
    db::Values w;
    for (size_t i = 0; i < s.kolommen.size(); ++i)
        if (Zegt(rij, s, i))
            w.emplace_back(s.kolommen[i].kolom, rij[i]);
    return w;
}

// The columns of a new row of a record that carry a value, with the season where the table has one, as the owner's
// write takes them.
db::Values WaardenVan(const Rij& rij, const Sectie& s, std::optional<int> jaar)
{
    db::Values w;
    if (jaar)
        w.emplace_back(QStringLiteral("Jaar"), *jaar);
    for (size_t i = 0; i < s.kolommen.size(); ++i)
        if (rij[i].isValid() && !s.kolommen[i].kolom.isEmpty())
            w.emplace_back(s.kolommen[i].kolom, rij[i]);
    return w;
}

// A row's key: its key columns' numbers, as bytes.
std::string SleutelVan(const std::vector<qint64>& nummers)
{
    return std::string(reinterpret_cast<const char*>(nummers.data()), nummers.size() * sizeof(qint64));
}

// What a section's records do to its stored rows: for each record the stored row of its key (none: a new row; or the
// document may not write it here), what the record says otherwise of it and whether it is that row's game still;
// which stored rows a record names; the scopes whose rows change.
struct DeelRijen {
    std::vector<db::Row> oud;
    std::vector<size_t> sleutel; // the section's key columns
    std::vector<int> plek;       // the section's columns in the stored rows
    int scopePlek = -1;
    struct Record {
        bool mag = true;
        std::optional<size_t> stond;
        db::Values verschil;
        bool zelfdeRij = true;
    };
    std::vector<Record> records;
    std::vector<bool> genoemd;
    std::set<int> veranderd;

    int Scope(size_t j) const { return scopePlek < 0 ? 0 : oud[j].getInt(scopePlek); }
    // The key of stored row `j` as its owner finds it: its key columns as stored, and its season.
    db::Values Sleutel(size_t j, const Sectie& s, std::optional<int> jaar) const
    {
        db::Values w;
        if (jaar)
            w.emplace_back(QStringLiteral("Jaar"), *jaar);
        for (const size_t i : sleutel)
            w.emplace_back(s.kolommen[i].kolom, oud[j].value(plek[i]));
        return w;
    }
};

DeelRijen TeSchrijven(const ImportDeel& deel, std::vector<db::Row> oud, bool tagVorm)
{
    const Sectie& s = deel.sectie;
    DeelRijen uit;
    for (size_t i = 0; i < s.kolommen.size(); ++i)
        if (s.kolommen[i].sleutel)
            uit.sleutel.push_back(i);
    uit.oud = std::move(oud);
    const std::vector<db::Row>& rijen = uit.oud;
    uit.plek = rijen.empty() ? std::vector<int>() : PlekkenIn(rijen.front(), s);
    const std::vector<int>& plek = uit.plek;
    uit.scopePlek = rijen.empty() || !deel.scope ? -1 : KolomIn(rijen.front(), QLatin1String(deel.scope));
    const auto gelezen = [&](const db::Row& r) { return deel.gelezen ? deel.gelezen(r, plek) : RijVan(r, s, plek); };
    std::unordered_map<std::string, size_t> opSleutel;
    opSleutel.reserve(rijen.size());
    std::vector<qint64> k(uit.sleutel.size());
    for (size_t j = 0; j < rijen.size(); ++j) {
        for (size_t i = 0; i < uit.sleutel.size(); ++i)
            k[i] = plek[uit.sleutel[i]] < 0 ? 0 : rijen[j].getInt64(plek[uit.sleutel[i]]);
        opSleutel.emplace(SleutelVan(k), j);
    }
    uit.genoemd.assign(rijen.size(), false);
    uit.records.resize(deel.rijen.rijen.size());
    for (size_t n = 0; n < deel.rijen.rijen.size(); ++n) {
        const Rij& r = deel.rijen.rijen[n];
        DeelRijen::Record& rec = uit.records[n];
        if (deel.mag && !deel.mag(r)) {
            rec.mag = false;
            continue;
        }
        const int scope = deel.scope ? Waarde(r, s, deel.scope) : 0;
        for (size_t i = 0; i < uit.sleutel.size(); ++i)
            k[i] = r[uit.sleutel[i]].toLongLong();
        const auto stond = opSleutel.find(SleutelVan(k));
        if (stond == opSleutel.end()) {
            uit.veranderd.insert(scope);
            continue;
        }
        rec.stond = stond->second;
        uit.genoemd[stond->second] = true;
        // The stored row as the export reads it. Where it is what the record has, the document says the same of it;
        // else what the document would say of it is that row written and read back.
        const Rij opgeslagen = gelezen(rijen[stond->second]);
        bool gelijk = true;
        for (size_t i = 0; i < s.kolommen.size() && gelijk; ++i)
            gelijk = !Zegt(r, s, i) || uitwisseling::ZelfdeWaarde(opgeslagen[i], r[i]);
        if (gelijk)
            continue;
        rec.verschil = uitwisseling::Verschil(DocumentWaarden(Gedragen(opgeslagen, s, tagVorm), s), DocumentWaarden(r, s));
        rec.zelfdeRij = std::none_of(deel.zelfdeRij.begin(), deel.zelfdeRij.end(), [&](const char* kolom) {
            return std::any_of(rec.verschil.begin(), rec.verschil.end(),
                               [&](const auto& v) { return v.first.compare(QLatin1String(kolom), Qt::CaseInsensitive) == 0; });
        });
        if (!rec.verschil.empty())
            uit.veranderd.insert(scope);
    }
    for (size_t j = 0; j < rijen.size(); ++j)
        if (!uit.genoemd[j] && deel.verwijder && (!deel.wist || deel.wist(uit.Scope(j))))
            uit.veranderd.insert(uit.Scope(j));
    return uit;
}

// The writes of one section by the rule: a record the stored row of its key says the same of writes nothing, one
// that says something else writes that over the stored row (another game on a board: the row goes and comes again
// as the record has it), one of a new key adds its row; the stored rows no record names go where their scope goes.
// A new row written over a row of another season refuses the file (a LeesFout thrown).
void SchrijfDeel(const ImportDeel& deel, const DeelRijen& te, int jaar, bool tagVorm, int versie, UserInterface* ui)
{
    const Sectie& s = deel.sectie;
    const std::optional<int> seizoen = deel.seizoen ? std::optional<int>(jaar) : std::nullopt;
    std::optional<StepProgress> rijen;
    if (ui)
        rijen.emplace(*ui, int(te.records.size()));
    for (size_t i = 0; i < te.records.size(); ++i) {
        if (rijen)
            (*rijen)(int(i));
        const DeelRijen::Record& rec = te.records[i];
        const Rij& r = deel.rijen.rijen[i];
        if (!rec.mag || (rec.stond && rec.verschil.empty()))
            continue;
        if (rec.stond && rec.zelfdeRij) {
            deel.werkBij(r, te.Sleutel(*rec.stond, s, seizoen), rec.verschil);
            continue;
        }
        if (rec.stond)
            deel.verwijder(te.Sleutel(*rec.stond, s, seizoen));
        if (const std::optional<int> ander = deel.voegToe(r, WaardenVan(r, s, seizoen)); ander && *ander != jaar)
            throw NummerVanAnderSeizoen(tagVorm, versie, deel.rijen, s, i, deel.nummer, *ander);
    }
    if (deel.verwijder)
        for (size_t j = 0; j < te.oud.size(); ++j)
            if (!te.genoemd[j] && (!deel.wist || deel.wist(te.Scope(j))))
                deel.verwijder(te.Sleutel(j, s, seizoen));
}

} // namespace

std::set<int> SchrijfDelen(const std::vector<ImportDeel>& delen, int jaar, bool tagVorm, int versie,
                           const std::function<void(int deel)>& geschreven, UserInterface* ui)
{
    std::set<int> veranderd;
    for (size_t i = 0; i < delen.size(); ++i) {
        const ImportDeel& deel = delen[i];
        if (deel.rijen.aanwezig) {
            const DeelRijen te = TeSchrijven(deel, deel.opgeslagen(), tagVorm);
            SchrijfDeel(deel, te, jaar, tagVorm, versie, ui);
            veranderd.insert(te.veranderd.begin(), te.veranderd.end());
        }
        if (geschreven)
            geschreven(int(i));
    }
    return veranderd;
}

template <class Document>
ImportUitkomst PasDocumentToe(CompetitieDocumentOmgeving& o, const Document& d, const uitwisseling::leden::LedenDocument* leden,
                              const DocumentImport& import, const invariant::Regels& regels)
{
    const Omgeving& k = o.kern;
    if (d.jaar != k.sel.HuidigJaar) {
        k.ui.message(MessageKind::Error, uitwisseling::AnderSeizoenTekst(k.Bericht(import.teksten.anderSeizoen), d.jaar, k.sel.HuidigJaar));
        return {};
    }
    MeldVersie(k, import.teksten, d.versie, d.tagVorm);
    if (!import.controleer(SeizoensLeden(o, d.jaar, leden)))
        return {};
    const std::vector<ImportDeel> delen = import.delen();

    ImportUitkomst uit;
    std::vector<int> gemarkeerd;
    std::vector<invariant::Schending> onmogelijk;
    std::optional<LeesFout> elders; // a record whose key a row of another season holds here
    // The bar: the member document at the head, then the document's parts.
    std::optional<ProgressScope> voortgang(std::in_place, k.ui, k.Statustekst(tekst::Hoofdvenster::Bezig));
    const int stappen = int(delen.size()) + 1;
    const bool ok = FoutMelding{k.ui, k.Bericht(import.teksten.opslagfout)}.Voer([&] {
        db::Transaction t(k.db);
        const auto schrijf = [&] {
            (*voortgang)(0, stappen);
            if (leden) {
                uitwisseling::LedenImportUitkomst lu;
                // Held with this document's writes, below.
                uitwisseling::PasLedenToe(LedenOmgevingVan(o), *leden, d.jaar, {false, false, false, false}, lu);
                uit.leden = std::move(lu);
            }
            import.schrijf(SchrijfDelen(delen, d.jaar, d.tagVorm, d.versie, [&](int deel) { (*voortgang)(deel + 1, stappen); }, &k.ui));
            // The competitions whose players the member document changed owe their recalculation too, those
            // the document does not carry among them: the context's record takes their marks as stored.
            if (leden)
                gemarkeerd = recordtabellen::GemarkeerdeCompetities(k.db, d.jaar);
        };
        try {
            onmogelijk = invariant::NieuweSchendingen(k.db, regels, d.jaar, schrijf);
        } catch (const LeesFout& f) {
            elders = f;
            return;
        }
        if (onmogelijk.empty()) {
            (*voortgang)(stappen, stappen);
            t.commit();
        }
    });
    voortgang.reset();
    if (!ok)
        return {};
    if (elders) {
        k.ui.message(MessageKind::Error, Fouttekst(k, import.teksten, *elders));
        return {};
    }
    if (!onmogelijk.empty()) {
        k.ui.message(MessageKind::Error, OnmogelijkTekst(k, import.teksten, d, onmogelijk));
        return {};
    }
    import.neemOver();
    for (const int g : gemarkeerd)
        if (decltype(o.competities.Gegevens)::inRange(g))
            o.competities.Gegevens[g].Sorteren = true;
    uit.geslaagd = true;
    if (uit.leden)
        financien::MeldDoorgedragen(k, uit.leden->doorgedragen);
    MeldIngekort(k, import.teksten, d.ingekort);
    return uit;
}

namespace {

// A document of either kind read from its file whole, and the member document at its head.
template <class Document>
struct GelezenDocument {
    Document document;
    std::optional<uitwisseling::leden::LedenDocument> leden;
};

// The file `bestand` read whole by `lees`, of season `jaar` where one is asked (else the document's own), with the
// member document at its head read and checked against that season; nothing where it is refused (the user has been
// told why and where).
template <class Document>
std::optional<GelezenDocument<Document>> LeesDocumentBestand(const CompetitieDocumentOmgeving& o, const QString& bestand,
                                                             const ImportTeksten& teksten, uitwisseling::Soort soort,
                                                             std::variant<Document, LeesFout> (*lees)(const QString&), std::optional<int> jaar)
{
    const std::optional<QByteArray> inhoud = LeesBestand(o.kern, teksten, bestand);
    if (!inhoud)
        return std::nullopt;
    std::variant<Document, LeesFout> d = lees(uitwisseling::UitBestand(*inhoud));
    if (const LeesFout* f = std::get_if<LeesFout>(&d)) {
        o.kern.ui.message(MessageKind::Error, Fouttekst(o.kern, teksten, *f));
        return std::nullopt;
    }
    GelezenDocument<Document> uit{std::move(std::get<Document>(d)), std::nullopt};
    if (jaar && uit.document.jaar != *jaar) {
        o.kern.ui.message(MessageKind::Error, uitwisseling::AnderSeizoenTekst(o.kern.Bericht(teksten.anderSeizoen), uit.document.jaar, *jaar));
        return std::nullopt;
    }
    uitwisseling::LedenImportUitkomst ledenUitkomst;
    if (!LeesLedenKop(o, *inhoud, soort, jaar.value_or(uit.document.jaar), uit.leden, ledenUitkomst))
        return std::nullopt;
    return uit;
}

} // namespace

template <class Document>
ImportUitkomst Importeer(CompetitieDocumentOmgeving& o, const QString& bestand, const ImportTeksten& teksten, uitwisseling::Soort soort,
                         std::variant<Document, LeesFout> (*lees)(const QString&),
                         ImportUitkomst (*pas)(CompetitieDocumentOmgeving&, const Document&, const uitwisseling::leden::LedenDocument*,
                                               const invariant::Regels&))
{
    BusyCursor bezig(o.kern.ui);
    const std::optional<GelezenDocument<Document>> d = LeesDocumentBestand(o, bestand, teksten, soort, lees, std::nullopt);
    if (!d)
        return {};
    return pas(o, d->document, d->leden ? &*d->leden : nullptr, invariant::SeizoensRegels());
}

template <class Document>
bool ControleerBestand(const CompetitieDocumentOmgeving& o, const QString& bestand, uitwisseling::Soort soort, int jaar,
                       const ImportTeksten& teksten, std::variant<Document, LeesFout> (*lees)(const QString&),
                       const std::function<std::optional<LeesFout>(const Document&, DocumentSeizoen&, const SeizoensLeden&)>& tegenspraak)
{
    BusyCursor bezig(o.kern.ui);
    const std::optional<GelezenDocument<Document>> d = LeesDocumentBestand(o, bestand, teksten, soort, lees, jaar);
    if (!d)
        return false;
    // What the file contradicts of itself or of its season as it stands here (nothing of it yet when the
    // season is still to be made).
    DocumentSeizoen seizoen;
    Selectie sel = o.kern.sel;
    sel.HuidigJaar = jaar;
    if (!LaadDocumentSeizoen(o.kern.db, sel, seizoen))
        seizoen = DocumentSeizoen{};
    if (const std::optional<LeesFout> f = tegenspraak(d->document, seizoen, SeizoensLeden(o, jaar, d->leden ? &*d->leden : nullptr))) {
        o.kern.ui.message(MessageKind::Error, Fouttekst(o.kern, teksten, *f));
        return false;
    }
    return true;
}

template ImportUitkomst PasDocumentToe(CompetitieDocumentOmgeving&, const InternDocument&, const uitwisseling::leden::LedenDocument*,
                                       const DocumentImport&, const invariant::Regels&);
template ImportUitkomst PasDocumentToe(CompetitieDocumentOmgeving&, const ExternDocument&, const uitwisseling::leden::LedenDocument*,
                                       const DocumentImport&, const invariant::Regels&);
template ImportUitkomst Importeer(CompetitieDocumentOmgeving&, const QString&, const ImportTeksten&, uitwisseling::Soort,
                                  std::variant<InternDocument, LeesFout> (*)(const QString&),
                                  ImportUitkomst (*)(CompetitieDocumentOmgeving&, const InternDocument&,
                                                     const uitwisseling::leden::LedenDocument*, const invariant::Regels&));
template ImportUitkomst Importeer(CompetitieDocumentOmgeving&, const QString&, const ImportTeksten&, uitwisseling::Soort,
                                  std::variant<ExternDocument, LeesFout> (*)(const QString&),
                                  ImportUitkomst (*)(CompetitieDocumentOmgeving&, const ExternDocument&,
                                                     const uitwisseling::leden::LedenDocument*, const invariant::Regels&));
template bool ControleerBestand(const CompetitieDocumentOmgeving&, const QString&, uitwisseling::Soort, int, const ImportTeksten&,
                                std::variant<InternDocument, LeesFout> (*)(const QString&),
                                const std::function<std::optional<LeesFout>(const InternDocument&, DocumentSeizoen&, const SeizoensLeden&)>&);
template bool ControleerBestand(const CompetitieDocumentOmgeving&, const QString&, uitwisseling::Soort, int, const ImportTeksten&,
                                std::variant<ExternDocument, LeesFout> (*)(const QString&),
                                const std::function<std::optional<LeesFout>(const ExternDocument&, DocumentSeizoen&, const SeizoensLeden&)>&);

} // namespace competitiedocumenten

bool ControleerDocument(const CompetitieDocumentOmgeving& o, const QString& bestand, uitwisseling::Soort soort, int jaar)
{
    return soort == uitwisseling::Soort::Intern ? competitiedocumenten::ControleerInternBestand(o, bestand, jaar)
                                                : competitiedocumenten::ControleerExternBestand(o, bestand, jaar);
}

bool LaadDocumentSeizoen(db::Database& db, Selectie sel, DocumentSeizoen& r)
{
    if (!r.jaar.Read(db, sel, r.clubteams))
        return false;
    r.clubteams.Read(db, sel, r.jaar.AantalTeams);
    r.poules.Read(db, sel, r.jaar.AantalPoules);
    r.competities.Read(db, sel, r.jaar.AantalGroepen);
    return true;
}

bool LaadDocumentSeizoen(const Omgeving& kern, DocumentSeizoen& r)
{
    return LaadDocumentSeizoen(kern.db, kern.sel, r);
}

} // namespace club
