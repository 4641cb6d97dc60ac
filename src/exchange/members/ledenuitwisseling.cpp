// The member export and import over a database.
#include "ledenuitwisseling.h"

#include "app/records/recordtabellen.h"
#include "app/texts/teksttabellen.h"
#include "competition/participants/tabellen/competitieteams.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "exchange/engine/conventies.h"
#include "exchange/engine/overschrijven.h"
#include "exchange/engine/waarden.h"
#include "exchange/invarianten/seizoensregels.h"
#include "exchange/invarianten/uitvoer.h"
#include "exchange/members/engine/ledenbeschrijving.h"
#include "federation/tabellen/bordspelers.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/woorden/financiecodes.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/nummering.h"
#include "members/tabellen/uitwisseling.h"
#include "members/vervangleden.h"
#include "app/records/clubteamgeg.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "competition/standings/competitiewaarden.h"
#include "members/tabellen/seizoensbondsleden.h"
#include "members/tabellen/soortenlid.h"
#include "platform/db/writetrace.h"
#include "platform/nameorder.h"
#include "tekst/exchange.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace club::uitwisseling {

using namespace leden;

namespace {

constexpr int LedenHoofdmenu = 2; // the member lists' main menu

// The member import's messages.
namespace bericht = tekst::ImportLeden;

std::optional<QDate> DatumVan(const db::Row& r, QStringView kolom)
{
    const QDate d = r.getDate(kolom);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// ---- The records over their stored rows, walked by their descriptions (ledenbeschrijving.h) -------

// A stored column's value as a record's member takes it.
void LeesKolom(int& w, const db::Row& r, QStringView k) { w = r.getInt(k); }
void LeesKolom(QString& w, const db::Row& r, QStringView k) { w = r.getString(k); }
void LeesKolom(bool& w, const db::Row& r, QStringView k) { w = r.getBool(k); }
void LeesKolom(std::optional<QDate>& w, const db::Row& r, QStringView k) { w = DatumVan(r, k); }
void LeesKolom(QDate& w, const db::Row& r, QStringView k) { w = r.getDate(k); }
void LeesKolom(SoortLid& w, const db::Row& r, QStringView k) { w = AlsSoortLid(r.getInt(k)); }
void LeesKolom(TypeLid& w, const db::Row& r, QStringView k) { w = AlsTypeLid(r.getInt(k)); }
void LeesKolom(std::optional<QString>& w, const db::Row& r, QStringView k) { w = r.getString(k); }
void LeesKolom(std::optional<Soort2Lid>& w, const db::Row& r, QStringView k)
{
    w = r.isNull(k) ? std::nullopt : std::optional<Soort2Lid>(AlsSoort2Lid(r.getInt(k)));
}

// The fields of record `r` stored in row `opslag`, read from that row `rij` by their columns.
template <class R>
void LeesOpgeslagen(R& r, const Beschrijving<R>& velden, Opslag opslag, const db::Row& rij)
{
    for (const Veld<R>& v : velden)
        if (v.opslag == opslag)
            std::visit([&](auto lid) { LeesKolom(r.*lid, rij, v.kolomnaam); }, v.lid);
}

// The same value read straight from field `i` of the query's current row where the field is stored as that read
// expects it (a number as an integer, a text or a date as a text, or empty); false otherwise, and the row reads it.
bool LeesVeld(int& w, const db::Query& q, int i)
{
    const std::optional<qint64> v = q.plainInteger(i);
    if (v)
        w = int(*v);
    return v.has_value();
}
bool LeesVeld(bool& w, const db::Query& q, int i)
{
    const std::optional<qint64> v = q.plainInteger(i);
    if (v)
        w = *v != 0;
    return v.has_value();
}
bool LeesVeld(QString& w, const db::Query& q, int i)
{
    std::optional<QString> v = q.plainText(i);
    if (v)
        w = std::move(*v);
    return v.has_value();
}
// Kept out of line: inlined through a member of a record that holds no such field, GCC warns of its own bounds.
[[gnu::noinline]] bool LeesVeld(std::optional<QString>& w, const db::Query& q, int i)
{
    std::optional<QString> v = q.plainText(i);
    if (v)
        w = std::move(*v);
    return v.has_value();
}
bool LeesVeld(QDate& w, const db::Query& q, int i)
{
    const std::optional<QDate> v = q.plainDate(i);
    if (v)
        w = *v;
    return v.has_value();
}
bool LeesVeld(std::optional<QDate>& w, const db::Query& q, int i)
{
    const std::optional<QDate> v = q.plainDate(i);
    if (v)
        w = v->isValid() ? std::optional<QDate>(*v) : std::nullopt;
    return v.has_value();
}
bool LeesVeld(SoortLid& w, const db::Query& q, int i)
{
    int v = 0;
    const bool gelezen = LeesVeld(v, q, i);
    w = AlsSoortLid(v);
    return gelezen;
}
bool LeesVeld(TypeLid& w, const db::Query& q, int i)
{
    int v = 0;
    const bool gelezen = LeesVeld(v, q, i);
    w = AlsTypeLid(v);
    return gelezen;
}
bool LeesVeld(std::optional<Soort2Lid>& w, const db::Query& q, int i)
{
    if (q.isNull(i)) {
        w.reset();
        return true;
    }
    int v = 0;
    const bool gelezen = LeesVeld(v, q, i);
    w = AlsSoort2Lid(v);
    return gelezen;
}

// Reads the fields of records stored in rows `opslag` from a query over every column of those rows: straight from the
// fields where each is stored as the row read expects it, else (one field stored otherwise) from the row whole, with
// the values LeesOpgeslagen gives. The fields' places are found by their columns' names (as the row finds them) in the
// first row.
template <class R>
class VeldenLezer {
public:
    VeldenLezer(const Beschrijving<R>& velden, Opslag opslag) : velden_(velden), opslag_(opslag) {}

    R Lees(const db::Query& q)
    {
        if (plaatsen_.empty())
            for (const db::Row rij = q.row(); const Veld<R>& v : velden_)
                plaatsen_.push_back(v.opslag == opslag_ ? rij.column(v.kolomnaam) : -1);
        R r;
        for (size_t k = 0; k < velden_.size(); ++k) {
            if (plaatsen_[k] < 0)
                continue;
            if (!std::visit([&](auto lid) { return LeesVeld(r.*lid, q, plaatsen_[k]); }, velden_[k].lid)) {
                R uitRij;
                LeesOpgeslagen(uitRij, velden_, opslag_, q.row());
                return uitRij;
            }
        }
        return r;
    }

    // The number in column `kolom` of the query's current row, as the row reads it (getInt).
    int Nummer(const db::Query& q, QStringView kolom)
    {
        if (nummer_ < 0)
            nummer_ = q.row().column(kolom);
        int w = 0;
        if (!LeesVeld(w, q, nummer_))
            w = q.row().getInt(nummer_);
        return w;
    }

private:
    const Beschrijving<R>& velden_;
    Opslag opslag_;
    std::vector<int> plaatsen_; // by field: its column, or -1 for a field stored elsewhere
    int nummer_ = -1;
};

// Record `r` with the fields stored in rows `opslag` as record `van` holds them.
template <class R>
void NeemOpgeslagenOver(R& r, const R& van, const Beschrijving<R>& velden, Opslag opslag)
{
    for (const Veld<R>& v : velden)
        if (v.opslag == opslag)
            std::visit([&](auto lid) { r.*lid = van.*lid; }, v.lid);
}

// A member's value as its stored column takes it; none where the record gives none (a date, a second kind of member,
// a heading it leaves empty), which leaves the stored value as it is.
std::optional<QVariant> Kolomwaarde(int w) { return QVariant(w); }
std::optional<QVariant> Kolomwaarde(const QString& w) { return QVariant(w); }
std::optional<QVariant> Kolomwaarde(bool w) { return QVariant(w); }
std::optional<QVariant> Kolomwaarde(const QDate& w) { return w.isValid() ? QVariant(w) : QVariant(); }
std::optional<QVariant> Kolomwaarde(SoortLid w) { return QVariant(int(w)); }
std::optional<QVariant> Kolomwaarde(TypeLid w) { return QVariant(int(w)); }
std::optional<QVariant> Kolomwaarde(Soort2Lid w) { return QVariant(int(w)); }
template <class T>
std::optional<QVariant> Kolomwaarde(const std::optional<T>& w)
{
    return w ? Kolomwaarde(*w) : std::nullopt;
}

// What record `r` says of the columns of its stored row `opslag` beside the row's key, by the columns its description
// names: what an import writes into a stored row where it says otherwise (the fields an import does not take left
// out), or (`nieuw`) into a row it adds (those, as nothing).
template <class R>
db::Values Kolommen(const R& r, const Beschrijving<R>& velden, Opslag opslag, bool nieuw = false)
{
    db::Values uit;
    uit.reserve(velden.size());
    for (const Veld<R>& v : velden) {
        if (v.opslag != opslag || v.Is(Sleutelkolom) || (v.Is(NietOvergenomen) && !nieuw))
            continue;
        std::visit(
            [&](auto lid) {
                using M = std::remove_cvref_t<decltype(r.*lid)>;
                if (const std::optional<QVariant> w = Kolomwaarde(v.Is(NietOvergenomen) ? M{} : r.*lid))
                    uit.emplace_back(v.kolomnaam, *w);
            },
            v.lid);
    }
    return uit;
}

// A player record as the export reads it from his member row and his person (either may be missing: its
// fields then stay empty).
SpelerRecord SpelerRecordVan(const db::Row* l, const db::Row* s)
{
    SpelerRecord r;
    if (s)
        LeesOpgeslagen(r, SpelerBeschrijving(), Opslag::Persoon, *s);
    if (l)
        LeesOpgeslagen(r, SpelerBeschrijving(), Opslag::Lid, *l);
    return r;
}

// A competition team's member row, a competition team and a membership period as the export reads them.
TeamLidRecord TeamLidRecordVan(const db::Row& l)
{
    TeamLidRecord t;
    LeesOpgeslagen(t, TeamLidBeschrijving(), Opslag::Lid, l);
    return t;
}

TeamRecord TeamRecordVan(const db::Row& t)
{
    TeamRecord r;
    LeesOpgeslagen(r, TeamBeschrijving(), Opslag::Team, t);
    return r;
}

LidmaatschapRecord LidmaatschapRecordVan(const db::Row& m)
{
    LidmaatschapRecord r;
    LeesOpgeslagen(r, LidmaatschapBeschrijving(), Opslag::Periode, m);
    return r;
}

// An item of a member list's layout as the export reads it, and (KopIn) its heading in the context's language, where
// one is stored.
LijstItemRecord ItemRecordVan(const db::Row& item)
{
    LijstItemRecord r;
    LeesOpgeslagen(r, LijstItemBeschrijving(), Opslag::Item, item);
    return r;
}

void KopIn(const LedenOmgeving& o, LijstItemRecord& r)
{
    r.Tekst.reset();
    if (const std::optional<db::Row> kop = teksttabellen::KolomTekstRij(o.db, o.Taal, {r.HoofdMenu, r.Menu, r.SubMenu, r.Programma}, r.Volgnummer))
        LeesOpgeslagen(r, LijstItemBeschrijving(), Opslag::Kop, *kop);
}

// A person's name as the messages give it: first name, prefix and surname joined with single blanks.
QString NaamVan(const SpelerRecord& s)
{
    return QStringList{s.VoorNaam, s.Voorvoegsel, s.Naam}.join(QLatin1Char(' ')).simplified();
}

} // namespace

LedenOmgeving LedenOmgevingUit(db::Database& db, const TAlgemeen& algemeen, const TJaargeg& seizoen, int taal, const QDate& vandaag)
{
    LedenOmgeving o{db};
    o.vandaag = vandaag;
    o.Taal = taal;
    o.ExportXML = algemeen.ExportXML;
    o.Intern = algemeen.Internecompetitie;
    o.Extern = algemeen.Externecompetitie;
    o.Financieel = algemeen.Financieleregistratie;
    o.KontributieSenioren = seizoen.KontributieSenioren;
    o.KontributieJeugd = seizoen.KontributieJeugd;
    o.KontributieOverigeSpelers = seizoen.KontributieOverigeSpelers;
    return o;
}

LedenOmgeving LedenOmgevingUit(const Omgeving& kern, const TAlgemeen& algemeen, const TJaargeg& seizoen)
{
    return LedenOmgevingUit(kern.db, algemeen, seizoen, kern.sel.HuidigeTaal, kern.vandaag);
}

LedenDocument LeesLedenDocument(const LedenOmgeving& o, int jaar, bool metLijsten)
{
    LedenDocument d;
    d.Jaar = jaar;
    d.Taal = o.Taal;
    d.metLijsten = metLijsten;
    QSet<int> teamnummers;
    for (const db::Row& t : AlleCompetitieTeams(o.db)) {
        d.teams.push_back(TeamRecordVan(t));
        teamnummers.insert(d.teams.back().Teamnummer);
    }
    // The persons of the season read at once, not one query a member.
    QHash<int, db::Row> personen;
    for (db::Row& p : PersonenVanSeizoen(o.db, jaar))
        personen.insert(p.getInt(u"Spelernummer"), std::move(p));
    for (const db::Row& l : LedenVanSeizoen(o.db, jaar)) {
        const auto persoon = personen.constFind(l.getInt(u"Spelernummer"));
        const db::Row* s = persoon == personen.constEnd() ? nullptr : &*persoon;
        if (!s) {
            if (teamnummers.contains(l.getInt(u"Teamnummer")))
                d.teamleden.push_back(TeamLidRecordVan(l));
            continue;
        }
        d.spelers.push_back(SpelerRecordVan(&l, s));
    }
    for (const db::Row& m : LidmaatschappenVanClubleden(o.db, jaar))
        d.lidmaatschappen.push_back(LidmaatschapRecordVan(m));
    if (metLijsten) {
        for (const teksttabellen::LijstSleutel& k : teksttabellen::LijstenVanHoofdmenu(o.db, LedenHoofdmenu)) {
            for (const db::Row& i : teksttabellen::ItemRijen(o.db, k)) {
                d.lijsten.push_back(ItemRecordVan(i));
                KopIn(o, d.lijsten.back());
            }
        }
    }
    return d;
}

QByteArray ExporteerLeden(const LedenOmgeving& o, int jaar, bool metLijsten, invariant::Weggelaten* weggelaten,
                          const Progress& voortgang)
{
    const auto stap = [&](int k) {
        if (voortgang)
            voortgang(k, 2);
    };
    stap(0);
    LedenDocument d;
    invariant::Weggelaten weg = invariant::LeesToegestaan(o.db, jaar, uitwisseling::Soort::Leden, [&] { d = LeesLedenDocument(o, jaar, metLijsten); });
    if (weggelaten)
        *weggelaten = std::move(weg);
    stap(1);
    QByteArray bestand = LedenBestand(o, d);
    stap(2);
    return bestand;
}

QByteArray LedenBestand(const LedenOmgeving& o, const LedenDocument& d)
{
    return o.ExportXML ? TagBestand(d) : NaarBestand(VasteRegels(d));
}

namespace {

// The season's own provisional members; `ledenAanwezig` tells whether it had members at all before the
// document.
std::vector<int> VoorlopigeLedenVanSeizoen(const LedenOmgeving& o, int jaar, bool& ledenAanwezig)
{
    std::vector<int> voorlopig;
    for (const int lid : LidnummersVanSeizoenOpVolgorde(o.db, jaar)) {
        ledenAanwezig = true;
        if (lid < 0)
            voorlopig.push_back(lid);
    }
    return voorlopig;
}

// Whether the season holds provisional member `s` of the file already as the same person: his member row of
// the season names the file's person, who has the file's names (an earlier file of the installation that
// handed the number out brought him, or this database is a copy of that one). Another installation's
// provisional member of the same number is another person, with other names.
bool ZelfdeVoorlopigLidHier(const LedenOmgeving& o, const SpelerRecord& s, int jaar)
{
    const std::optional<db::Row> l = ZoekLidRij(o.db, s.Lidnummer);
    if (!l || l->getInt(u"Jaar") != jaar || l->getInt(u"Spelernummer") != s.Spelernummer)
        return false;
    const std::optional<db::Row> p = PersoonRij(o.db, s.Spelernummer);
    if (!p)
        return false;
    const SpelerRecord hier = SpelerRecordVan(nullptr, &*p);
    const auto zelfde = [](const QString& hier, const QString& bestand) {
        return CompareNames(hier.simplified(), bestand.simplified()) == 0;
    };
    return zelfde(hier.VoorNaam, s.VoorNaam) && zelfde(hier.Voorvoegsel, s.Voorvoegsel) && zelfde(hier.Naam, s.Naam);
}

// The provisional members of the season and of the file as an import of the file meets them.
struct VoorlopigeLeden {
    std::vector<int> eigen;     // the season's own: those the file does not hold as the same person
    std::vector<int> inBestand; // the season's that the file holds as the same person: members of the document
    // The file's provisional members that wait while the season has provisional members of its own (their
    // numbers may be the season's, as each installation hands them out); not those the season holds already.
    std::set<int> wachtend;
};

VoorlopigeLeden VoorlopigeLedenBijBestand(const LedenOmgeving& o, const LedenDocument& d, int jaar, bool& ledenAanwezig)
{
    VoorlopigeLeden v;
    const std::vector<int> seizoen = VoorlopigeLedenVanSeizoen(o, jaar, ledenAanwezig);
    std::set<int> zelfde;
    for (const SpelerRecord& s : d.spelers)
        if (std::find(seizoen.begin(), seizoen.end(), s.Lidnummer) != seizoen.end() && ZelfdeVoorlopigLidHier(o, s, jaar))
            zelfde.insert(s.Lidnummer);
    for (const int lid : seizoen)
        (zelfde.contains(lid) ? v.inBestand : v.eigen).push_back(lid);
    if (!v.eigen.empty())
        for (const SpelerRecord& s : d.spelers)
            if (s.Lidnummer < 1 && !zelfde.contains(s.Lidnummer))
                v.wachtend.insert(s.Lidnummer);
    return v;
}

} // namespace

std::set<int> WachtendeVoorlopigeLeden(const LedenOmgeving& o, const LedenDocument& d, int jaar)
{
    if (std::none_of(d.spelers.begin(), d.spelers.end(), [](const SpelerRecord& s) { return s.Lidnummer < 1; }))
        return {};
    bool aanwezig = false;
    return VoorlopigeLedenBijBestand(o, d, jaar, aanwezig).wachtend;
}

LedenImportUitkomst ControleerLeden(const LedenOmgeving& o, const QByteArray& bestand, int jaar,
                                    const LedenImportOpties& opties, LedenDocument* document)
{
    LedenImportUitkomst u;
    LedenDocument d;
    try {
        d = Lees(bestand, LeesOpties{opties.vanuitImpLeden});
    } catch (const LeesFout& f) {
        u.weigering = ImportWeigering::Beschadigd;
        u.fout = f;
        u.regel = f.regel;
        return u;
    }
    u.bestandsJaar = d.Jaar;
    u.importJaar = jaar;
    u.versie = d.Vergelijking;
    if (d.Jaar != jaar) {
        u.weigering = ImportWeigering::AnderSeizoen;
        return u;
    }
    // A member number of the file that names another person here: the file belongs elsewhere. The
    // member rows of the file's numbers are read at once.
    std::vector<int> nummers;
    nummers.reserve(d.spelers.size() + d.teamleden.size());
    for (const SpelerRecord& s : d.spelers)
        nummers.push_back(s.Lidnummer);
    for (const TeamLidRecord& t : d.teamleden)
        nummers.push_back(t.Lidnummer);
    QHash<int, int> personenHier, seizoenHier;
    for (const LidPersoon& l : PersonenVanLidnummers(o.db, nummers)) {
        personenHier.insert(l.lid, l.speler);
        seizoenHier.insert(l.lid, l.jaar);
    }
    // A member number that a member of another season holds here: a member row is found by its number alone, so
    // the import would take him from his season, with everything that season holds of him. Numbers are handed out
    // once over all seasons; a provisional member's too, whether the file's waits or not.
    const auto anderSeizoen = [&](int lid, int regel) {
        const auto l = seizoenHier.constFind(lid);
        if (l == seizoenHier.constEnd() || *l == jaar)
            return false;
        u.weigering = ImportWeigering::Beschadigd;
        u.fout = LeesFout::VanAnderSeizoen(regel, QStringLiteral("Lidnummer"), lid, *l);
        u.regel = regel;
        return true;
    };
    for (const SpelerRecord& s : d.spelers)
        if (anderSeizoen(s.Lidnummer, s.regel))
            return u;
    for (const TeamLidRecord& t : d.teamleden)
        if (anderSeizoen(t.Lidnummer, t.regel))
            return u;
    // A provisional member of the file waits while the season has provisional members of its own
    // (PasLedenToe passes it over): its number may be one of theirs, which each installation hands out
    // itself. It is taken only once those are gone (NeemOvergeslagenVoorlopigeLedenOver).
    QSet<int> eigenVoorlopig;
    if (std::any_of(d.spelers.begin(), d.spelers.end(), [](const SpelerRecord& s) { return s.Lidnummer < 1; })) {
        bool aanwezig = false;
        for (const int v : VoorlopigeLedenVanSeizoen(o, jaar, aanwezig))
            eigenVoorlopig.insert(v);
    }
    for (const SpelerRecord& s : d.spelers) {
        if (s.Lidnummer < 1 && eigenVoorlopig.contains(s.Lidnummer))
            continue;
        if (const auto l = personenHier.constFind(s.Lidnummer); l != personenHier.constEnd()) {
            const int hier = *l;
            if (hier != s.Spelernummer) {
                u.weigering = ImportWeigering::AnderePersoon;
                u.regel = s.regel;
                if (const std::optional<db::Row> p = PersoonRij(o.db, s.Spelernummer))
                    u.beschrijving = NaamVan(SpelerRecordVan(nullptr, &*p));
                else
                    u.beschrijving = QString::number(s.Spelernummer) + QLatin1Char(' ') + QString::number(hier);
                return u;
            }
        }
    }
    if (document)
        *document = std::move(d);
    return u;
}

namespace {

// A member who stops playing or resigned leaves the competitions of the season: kept as not playing
// where he has results, else his rows go. The competitions that changes join `competities`: those he
// played in, or every one he had a row in.
void VerlaatCompetities(const LedenOmgeving& o, int lid, std::set<int>& competities)
{
    if (!o.InternDeel())
        return;
    const bool uitslagen = LidHeeftUitslagen(o.db, lid);
    for (const int groep : DeelnemerGroepen(o.db, lid, TCompetitiegeg::MaxGroepen, uitslagen))
        competities.insert(groep);
    if (uitslagen) {
        ZetNietSpelend(o.db, lid);
    } else {
        VerwijderDeelnemerRijen(o.db, lid);
    }
}

// The competitions member `lid` has a row in join `competities`: his rows are about to go or to change.
void NoteerCompetitiesVan(const LedenOmgeving& o, int lid, std::set<int>& competities)
{
    for (const int groep : DeelnemerGroepen(o.db, lid, TCompetitiegeg::MaxGroepen, false))
        competities.insert(groep);
}

// Member `lid`'s name as the messages give it; empty without person.
QString NaamVan(db::Database& db, int lid)
{
    const std::optional<db::Row> l = ZoekLidRij(db, lid);
    const std::optional<db::Row> s = l ? PersoonRij(db, l->getInt(u"Spelernummer")) : std::nullopt;
    return s ? NaamVan(SpelerRecordVan(nullptr, &*s)) : QString();
}

// The season's members whom the document no longer holds (one with no row beside his member row among them), and
// the members of the competitions, the external competition and the contributions (as far as this installation
// keeps them) it no longer holds: a member with history stays and is named, every other one goes with everything
// that hangs on him; a row whose member row is gone goes.
void RuimVertrokkenLedenOp(const LedenOmgeving& o, financien::Boekenpen& pen, const LedenDocument& d, int jaar, LedenImportUitkomst& u)
{
    QSet<int> inDocument;
    for (const SpelerRecord& s : d.spelers)
        inDocument.insert(s.Lidnummer);
    for (const TeamLidRecord& t : d.teamleden)
        inDocument.insert(t.Lidnummer);
    std::set<int> kandidaten;
    const auto neem = [&](int lid) {
        if (lid > 0 && !inDocument.contains(lid))
            kandidaten.insert(lid);
    };
    for (const int lid : LidnummersVanSeizoen(o.db, jaar))
        neem(lid);
    if (o.InternDeel())
        for (const int lid : DeelnemerNummersVanSeizoen(o.db, jaar, TCompetitiegeg::MaxGroepen))
            neem(lid);
    if (o.ExternDeel())
        for (const db::Row& r : ExternLidRijenVanSeizoen(o.db, jaar))
            neem(r.getInt(u"LidNummer"));
    if (o.FinancieelDeel())
        for (const int lid : LedenMetKontributie(o.db, jaar))
            neem(lid);
    for (const int lid : kandidaten) {
        if (const std::optional<db::Row> l = ZoekLidRij(o.db, lid)) {
            // A member row without person (a team's, or damaged) is left as it is.
            if (!PersoonRij(o.db, l->getInt(u"Spelernummer")))
                continue;
            const LidGeschiedenis g = GeschiedenisVanLid(o.db, lid);
            if (g != LidGeschiedenis::Geen) {
                const tekst::Bericht waarom = g == LidGeschiedenis::Uitslagen       ? bericht::BlijftUitslagen
                                              : g == LidGeschiedenis::BordUitslagen ? bericht::BlijftBordUitslagen
                                                                                    : bericht::BlijftBoekingen;
                u.behouden.push_back({lid, waarom, NaamVan(o.db, lid)});
                continue;
            }
            u.verwijderd.push_back(lid);
        }
        NoteerCompetitiesVan(o, lid, u.competities);
        VerwijderLidnummer(o.db, pen, lid);
    }
}

// A season that had no members: the sub-groups and barrier points of its competitions from the members
// just stored.
void BepaalStartgegevens(const LedenOmgeving& o, int jaar)
{
    Selectie sel;
    sel.HuidigJaar = jaar;
    TJaargeg seizoen;
    TClubTeamGeg teams;
    if (!seizoen.Read(o.db, sel, teams))
        return;
    TCompetitiegeg comps;
    comps.Read(o.db, sel, seizoen.AantalGroepen);
    for (int g = 1; g <= seizoen.AantalGroepen; ++g) {
        sel.HuidigeGroep = g;
        if (comps.Gegevens[g].AantalSubgroepen > 0)
            standings::BepaalSubgroepen(o.db, sel, comps, seizoen.AantalGroepen, g, comps.Gegevens[g].SubgroepenOp);
        standings::BepaalBarrierePunten(o.db, sel, comps.Gegevens[g], g, comps.Gegevens[g].BarriereOp, false, 0);
    }
}

} // namespace

namespace {

// The line of the document where the record a breach's origin names begins, and the field that names it:
// a member's ("Lid:<number>") or a membership period's ("Periode:<person>:<yyyy-mm-dd>"), several separated
// by commas. Of several records of the document the last one, which contradicts those before it. Nothing
// when the breach names none of the document's records (only rows the database held).
std::optional<std::pair<int, QString>> RegelVanBron(const LedenDocument& d, const QString& bron)
{
    std::optional<std::pair<int, QString>> gevonden;
    const auto neem = [&gevonden](int regel, const char* veld) {
        if (!gevonden || regel > gevonden->first)
            gevonden = std::pair{regel, QString::fromLatin1(veld)};
    };
    for (const QString& deel : bron.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList v = deel.trimmed().split(QLatin1Char(':'));
        bool ok = false;
        const int nummer = v.size() >= 2 ? v[1].toInt(&ok) : 0;
        if (!ok)
            continue;
        if (v[0] == QLatin1String("Lid")) {
            for (const SpelerRecord& s : d.spelers)
                if (s.Lidnummer == nummer)
                    neem(s.regel, "Lidnummer");
            for (const TeamLidRecord& t : d.teamleden)
                if (t.Lidnummer == nummer)
                    neem(t.regel, "Lidnummer");
        } else if (v[0] == QLatin1String("Periode") && v.size() == 3) {
            const QDate begin = QDate::fromString(v[2], Qt::ISODate);
            for (const LidmaatschapRecord& l : d.lidmaatschappen)
                if (l.Spelernummer == nummer && l.Begindatum == begin)
                    neem(l.regel, "Begindatum");
        }
    }
    return gevonden;
}

// The refusal of document `d` for breach `s`, with the line of the record it names.
LedenImportUitkomst Weigering(const LedenDocument& d, const invariant::Schending& s, const LedenImportUitkomst& u)
{
    LedenImportUitkomst geweigerd;
    geweigerd.weigering = ImportWeigering::Onmogelijk;
    geweigerd.bestandsJaar = u.bestandsJaar;
    geweigerd.versie = u.versie;
    geweigerd.schending = s;
    if (const std::optional<std::pair<int, QString>> r = RegelVanBron(d, s.bron)) {
        geweigerd.regel = r->first;
        geweigerd.veld = r->second;
    }
    return geweigerd;
}

} // namespace

LedenImportUitkomst ImporteerLeden(const LedenOmgeving& o, const QByteArray& bestand, int jaar, const LedenImportOpties& opties)
{
    LedenDocument d;
    LedenImportUitkomst u = ControleerLeden(o, bestand, jaar, opties, &d);
    if (!u.Geslaagd())
        return u;
    // One transaction, held before its commit to what the stored data may never hold (as `opties` says).
    PasLedenToe(o, d, jaar, opties, u);
    return u;
}

void NeemCompetitieMarkeringenOver(const Omgeving& kern, TCompetitiegeg& competities)
{
    for (const int groep : recordtabellen::GemarkeerdeCompetities(kern.db, kern.sel.HuidigJaar))
        if (decltype(competities.Gegevens)::inRange(groep))
            competities.Gegevens[groep].Sorteren = true;
}

namespace {

// A season without members: what an earlier import of it left behind goes first.
void RuimEerdereImportOp(const LedenOmgeving& o, int jaar)
{
    if (o.InternDeel())
        VerwijderDeelnemersVanSeizoen(o.db, jaar);
    if (o.ExternDeel())
        VerwijderLedenExtVanSeizoen(o.db, jaar);
    if (o.FinancieelDeel())
        for (const int lid : LedenMetKontributie(o.db, jaar))
            VerwijderKontributie(o.db, lid);
}

// What is there already of the document's rows, read once with every column: the member rows of its numbers,
// its persons, the periods of its persons and the competition teams. Each row is then written with one statement,
// or none where the document says of it what is stored.
struct BestaandeRijen {
    QSet<int> leden, personen; // there now
    // As stored before the document: of a member row its player's fields (those of SpelerBeschrijving stored in it)
    // where the document names him as a player, its team member's where it names him as one; a person's fields.
    QHash<int, SpelerRecord> ledenRijen, personenRijen;
    QHash<int, TeamLidRecord> teamLedenRijen;
    QHash<int, db::Row> teamRijen;
    // A player record as the export reads it from his member row and his person (SpelerRecordVan), where either is
    // stored (else its fields stay empty).
    SpelerRecord Opgeslagen(int lid, int speler) const
    {
        const auto l = ledenRijen.constFind(lid);
        const auto p = personenRijen.constFind(speler);
        SpelerRecord r = p == personenRijen.constEnd() ? SpelerRecord() : *p;
        if (l != ledenRijen.constEnd())
            NeemOpgeslagenOver(r, *l, SpelerBeschrijving(), Opslag::Lid);
        return r;
    }
    // A stored period: its begin as the row holds it (to write its end by) and the period as the export reads it.
    struct Periode {
        QVariant begin;
        LidmaatschapRecord record;
    };
    std::map<std::pair<int, QString>, Periode> perioden; // by person and the day it begins (PeriodeRijen's Begindag)
};

// Whether a member stops playing (internally or externally: `speelt` as the document says it, `speeldeHier` as the
// season held it) or resigns (`opgezegd`, `opgezegdHier`): where he played and no longer does, or where he resigns; a
// member the season did not hold (`stond` false) stops where he does not play or resigns.
bool Stopt(bool speelt, bool opgezegd, bool stond, bool speeldeHier, bool opgezegdHier)
{
    if (speelt && !opgezegd)
        return false;
    if (!stond)
        return true;
    return (!speelt && speeldeHier) || (opgezegd && !opgezegdHier);
}

BestaandeRijen LeesBestaandeRijen(const LedenOmgeving& o, const LedenDocument& d)
{
    std::vector<int> lidnummers, spelers, periodeSpelers;
    for (const SpelerRecord& s : d.spelers) {
        lidnummers.push_back(s.Lidnummer);
        spelers.push_back(s.Spelernummer);
    }
    for (const TeamLidRecord& tl : d.teamleden)
        lidnummers.push_back(tl.Lidnummer);
    for (const LidmaatschapRecord& l : d.lidmaatschappen)
        periodeSpelers.push_back(l.Spelernummer);
    const std::set<int> spelerLeden(lidnummers.begin(), lidnummers.begin() + std::ptrdiff_t(d.spelers.size()));
    const std::set<int> teamLeden(lidnummers.begin() + std::ptrdiff_t(d.spelers.size()), lidnummers.end());
    BestaandeRijen b;
    b.leden.reserve(qsizetype(lidnummers.size()));
    b.ledenRijen.reserve(qsizetype(d.spelers.size()));
    b.personen.reserve(qsizetype(spelers.size()));
    b.personenRijen.reserve(qsizetype(spelers.size()));
    if (!lidnummers.empty()) {
        db::Query q = LeesLedenRijen(o.db, lidnummers);
        VeldenLezer<SpelerRecord> speler(SpelerBeschrijving(), Opslag::Lid);
        VeldenLezer<TeamLidRecord> team(TeamLidBeschrijving(), Opslag::Lid);
        while (q.next()) {
            const int lid = speler.Nummer(q, u"LidNummer");
            b.leden.insert(lid);
            if (spelerLeden.contains(lid))
                b.ledenRijen.emplace(lid, speler.Lees(q));
            if (teamLeden.contains(lid))
                b.teamLedenRijen.emplace(lid, team.Lees(q));
        }
    }
    if (!spelers.empty()) {
        db::Query q = LeesPersonenRijen(o.db, spelers);
        VeldenLezer<SpelerRecord> persoon(SpelerBeschrijving(), Opslag::Persoon);
        while (q.next()) {
            const int nummer = persoon.Nummer(q, u"Spelernummer");
            b.personen.insert(nummer);
            b.personenRijen.emplace(nummer, persoon.Lees(q));
        }
    }
    // A period is keyed by its day as the document's is (a begin with a time part, as old data holds one, by its date;
    // one without a begin date as PeriodeBegin of no date). Of two stored periods of one day (old data) the one the
    // export keeps is the document's: the first by its begin as stored, as PeriodeRijen gives them.
    for (const db::Row& p : PeriodeRijen(o.db, periodeSpelers))
        b.perioden.try_emplace(std::pair{p.getInt(u"Spelernummer"), p.getString(u"Begindag")},
                               BestaandeRijen::Periode{p.value(u"Begindatum"), LidmaatschapRecordVan(p)});
    if (!d.teams.empty())
        for (db::Row& t : AlleCompetitieTeams(o.db))
            b.teamRijen.insert(t.getInt(u"Teamnummer"), std::move(t));
    return b;
}

// The document with what its records do not carry (Aangevuld: a field a tag record leaves out, or an earlier
// version's fixed-column line ends before) said as stored: a member row's and a person's values as the export reads
// them, and of a row the import adds what a new row gets (the type its number gives, as the reader gives it; a new
// person's start year the season, as the register gives a person entered in it). Nothing where every record carries
// every field.
std::optional<LedenDocument> ZoalsOpgeslagenWaarNietGedragen(const LedenDocument& d, const BestaandeRijen& b, int jaar)
{
    if (std::none_of(d.spelers.begin(), d.spelers.end(), [](const SpelerRecord& s) { return s.ontbrekend != 0; }))
        return std::nullopt;
    LedenDocument uit = d;
    for (SpelerRecord& s : uit.spelers) {
        if (s.ontbrekend == 0)
            continue;
        const bool lidStond = b.ledenRijen.contains(s.Lidnummer), persoonStond = b.personenRijen.contains(s.Spelernummer);
        SpelerRecord opgeslagen = b.Opgeslagen(s.Lidnummer, s.Spelernummer);
        if (!lidStond)
            opgeslagen.TypeLid = s.TypeLid;
        if (!persoonStond)
            opgeslagen.BeginJaar = jaar;
        s = Aangevuld(s, opgeslagen);
    }
    return uit;
}

// A record as the document carries it (Gedragen); nothing where the reader would refuse it, so that the
// document's values are written.
template <class R>
std::optional<R> AlsGedragen(const R& r, Vorm vorm)
{
    try {
        return Gedragen(r, vorm);
    } catch (const LeesFout&) {
        return std::nullopt;
    }
}

// Whether a column says of a stored record's field (`stond`) what it says of the document's (`bestand`), as Verschil
// finds of their columns (Kolommen): a field the document gives no value of says nothing, and one it gives where the
// stored record gives none says otherwise.
template <class T>
bool ZelfdeKolom(const T& stond, const T& bestand)
{
    return stond == bestand;
}
template <class T>
bool ZelfdeKolom(const std::optional<T>& stond, const std::optional<T>& bestand)
{
    return !bestand || (stond && ZelfdeKolom(*stond, *bestand));
}

// Whether record `document` says of the columns of its stored row `opslag` what `opgeslagen` says: Kolommen of both
// without a Verschil, compared field by field (a document that says what is stored makes no list of its columns).
// (Not inlined: inlined where a record of few fields stands, the compiler takes its visit of every kind of field for
// a reach past the record.)
template <class R>
[[gnu::noinline]] bool ZelfdeKolommen(const R& opgeslagen, const R& document, const Beschrijving<R>& velden, Opslag opslag)
{
    for (const Veld<R>& v : velden) {
        if (v.opslag != opslag || v.Is(Sleutelkolom) || v.Is(NietOvergenomen))
            continue;
        if (!std::visit([&](auto lid) { return ZelfdeKolom(opgeslagen.*lid, document.*lid); }, v.lid))
            return false;
    }
    return true;
}

// The columns of stored row `opslag` (Kolommen) that the document says otherwise of than the row's own record
// (`opgeslagen`, as the export reads it) would say, carried by the document: none where the stored record is the
// document's; its way through the document's writer and reader (`gedragen`, made once when first asked) decides the
// others, and where the reader would refuse it every column of the document is written.
template <class R>
db::Values AndersDan(const R& opgeslagen, std::optional<std::optional<R>>& gedragen, const R& document, Vorm vorm,
                     const Beschrijving<R>& velden, Opslag opslag)
{
    if (ZelfdeKolommen(opgeslagen, document, velden, opslag))
        return {};
    db::Values bestand = Kolommen(document, velden, opslag);
    if (!gedragen)
        gedragen = AlsGedragen(opgeslagen, vorm);
    return *gedragen ? Verschil(Kolommen(**gedragen, velden, opslag), bestand) : bestand;
}

// The document's members with their persons; a member who stops playing (whom the season held playing) or
// resigns leaves the competitions and the external competition. The file's provisional members who wait (`wachtend`) are
// not stored: they go into `u.overgeslagen`. A stored member row or person gets only what the document says
// otherwise. The new members with a positive number, in the document's order. `verder` (when given) hears each
// member's place before he is written.
std::vector<const SpelerRecord*> SchrijfSpelers(const LedenOmgeving& o, const LedenDocument& d, int jaar, const std::set<int>& wachtend,
                                                BestaandeRijen& bestaand, LedenImportUitkomst& u,
                                                const std::function<void(int)>& verder = {})
{
    std::vector<const SpelerRecord*> nieuw;
    int plaats = 0;
    for (const SpelerRecord& s : d.spelers) {
        if (verder)
            verder(plaats++);
        if (wachtend.contains(s.Lidnummer)) {
            u.overgeslagen.spelers.push_back(s);
            // With his number as it was read, to be taken over when his turn comes.
            u.overgeslagen.gelezen.emplace(s.Lidnummer, d.gelezen.at(s.Lidnummer));
            continue;
        }
        const bool bestond = bestaand.leden.contains(s.Lidnummer);
        const bool lidStond = bestaand.ledenRijen.contains(s.Lidnummer);
        const bool persoonStond = bestaand.personenRijen.contains(s.Spelernummer);
        SpelerRecord opgeslagen = bestaand.Opgeslagen(s.Lidnummer, s.Spelernummer);
        opgeslagen.Lidnummer = s.Lidnummer;
        // A member stops playing where the season held him playing, or where he resigns: one it held as not
        // playing (or resigned) keeps what is stored, as the member editor keeps it when he is stored unchanged.
        const bool stoptIntern = Stopt(s.SpeeltIntern, s.Opgezegd, lidStond, opgeslagen.SpeeltIntern, opgeslagen.Opgezegd);
        const bool stoptExtern = Stopt(s.SpeeltExtern, s.Opgezegd, lidStond, opgeslagen.SpeeltExtern, opgeslagen.Opgezegd);
        std::optional<std::optional<SpelerRecord>> gedragen;
        if (lidStond)
            WijzigLid(o.db, s.Lidnummer, AndersDan(opgeslagen, gedragen, s, d.vorm, SpelerBeschrijving(), Opslag::Lid));
        else
            SchrijfLid(o.db, OvergenomenLidnummer(o.db, d.gelezen.at(s.Lidnummer)), s.Spelernummer, jaar, Kolommen(s, SpelerBeschrijving(), Opslag::Lid, true), bestond);
        bestaand.leden.insert(s.Lidnummer);
        // A new person is added with the file's values (its start year among them).
        if (persoonStond)
            WijzigPersoon(o.db, s.Spelernummer, AndersDan(opgeslagen, gedragen, s, d.vorm, SpelerBeschrijving(), Opslag::Persoon));
        else
            SchrijfPersoon(o.db, s.Spelernummer, Kolommen(s, SpelerBeschrijving(), Opslag::Persoon, true),
                           bestaand.personen.contains(s.Spelernummer));
        bestaand.personen.insert(s.Spelernummer);
        if (stoptIntern)
            VerlaatCompetities(o, s.Lidnummer, u.competities);
        if (stoptExtern && o.ExternDeel() && HeeftLedenExt(o.db, s.Lidnummer)
            && !bond::HeeftBordUitslagen(o.db, s.Lidnummer))
            VerwijderExternLid(o.db, s.Lidnummer);
        if (!bestond && s.Lidnummer > 0) {
            ++u.nieuweLeden;
            nieuw.push_back(&s);
        }
    }
    return nieuw;
}

// The member rows of the competition teams, and the teams themselves, each written over only where the
// document says otherwise; what a record does not carry (Aangevuld) as stored, and of a row the import adds what a new
// row gets (a new team's start year the season, as the register gives a team entered in it).
void SchrijfTeams(const LedenOmgeving& o, const LedenDocument& d, int jaar, BestaandeRijen& bestaand, LedenImportUitkomst& u)
{
    for (const TeamLidRecord& bestand : d.teamleden) {
        const auto rij = bestaand.teamLedenRijen.constFind(bestand.Lidnummer);
        const bool stond = rij != bestaand.teamLedenRijen.constEnd();
        const TeamLidRecord opgeslagen = stond ? *rij : TeamLidRecord();
        const TeamLidRecord tl = stond ? Aangevuld(bestand, opgeslagen) : bestand;
        // A team never resigns: it stops where it played and no longer does.
        const bool stopt = Stopt(tl.SpeeltIntern, false, stond, opgeslagen.SpeeltIntern, opgeslagen.Opgezegd);
        std::optional<std::optional<TeamLidRecord>> gedragen;
        if (stond)
            WijzigLid(o.db, tl.Lidnummer, AndersDan(opgeslagen, gedragen, tl, d.vorm, TeamLidBeschrijving(), Opslag::Lid));
        else // a team's member row has no person
            SchrijfLid(o.db, OvergenomenLidnummer(o.db, d.gelezen.at(tl.Lidnummer)), 0, jaar, Kolommen(tl, TeamLidBeschrijving(), Opslag::Lid, true), bestaand.leden.contains(tl.Lidnummer));
        bestaand.leden.insert(tl.Lidnummer);
        if (stopt)
            VerlaatCompetities(o, tl.Lidnummer, u.competities);
    }
    for (const TeamRecord& tr : d.teams) {
        std::optional<std::optional<TeamRecord>> gedragen;
        if (const auto rij = bestaand.teamRijen.constFind(tr.Teamnummer); rij != bestaand.teamRijen.constEnd()) {
            const TeamRecord stond = TeamRecordVan(*rij);
            WijzigCompetitieTeam(o.db, tr.Teamnummer, AndersDan(stond, gedragen, Aangevuld(tr, stond), d.vorm, TeamBeschrijving(), Opslag::Team));
        } else {
            TeamRecord nieuw;
            nieuw.BeginJaar = jaar;
            const TeamRecord t = Aangevuld(tr, nieuw);
            SchrijfCompetitieTeam(o.db, t.Teamnummer, Kolommen(t, TeamBeschrijving(), Opslag::Team, true));
        }
    }
}

// The membership periods, each by its person and begin date (a period without one too), written where the stored
// period lacks or ends otherwise. The periods of a person whom only the provisional members passed over give
// (`u.overgeslagen`) wait with them.
void SchrijfLidmaatschappen(const LedenOmgeving& o, const LedenDocument& d, BestaandeRijen& bestaand, LedenImportUitkomst& u)
{
    QSet<int> wachtend;
    for (const SpelerRecord& s : u.overgeslagen.spelers)
        wachtend.insert(s.Spelernummer);
    for (const SpelerRecord& s : d.spelers)
        if (s.Lidnummer >= 1)
            wachtend.remove(s.Spelernummer);
    for (const LidmaatschapRecord& l : d.lidmaatschappen) {
        if (wachtend.contains(l.Spelernummer)) {
            u.overgeslagen.lidmaatschappen.push_back(l);
            continue;
        }
        std::pair<int, QString> sleutel{l.Spelernummer, PeriodeBegin(l.Begindatum)};
        const auto stond = bestaand.perioden.find(sleutel);
        if (stond == bestaand.perioden.end()) {
            SchrijfPeriode(o.db, l.Spelernummer, l.Begindatum, Kolommen(l, LidmaatschapBeschrijving(), Opslag::Periode, true), false);
            bestaand.perioden.emplace(std::move(sleutel), BestaandeRijen::Periode{l.Begindatum.isValid() ? QVariant(l.Begindatum) : QVariant(), l});
            continue;
        }
        // A period the document ends where it ends as stored is left as it is (an end it leaves empty too); one it
        // ends otherwise gets that end in its row, whose begin stays as stored.
        const auto waarden = [](const LidmaatschapRecord& r) { return Kolommen(r, LidmaatschapBeschrijving(), Opslag::Periode); };
        const db::Values anders = Verschil(waarden(stond->second.record), waarden(l));
        if (anders.empty())
            continue;
        WijzigPeriode(o.db, l.Spelernummer, stond->second.begin, anders);
        stond->second.record = l;
    }
}

// The member lists' layouts of the document, item by item where it says otherwise than the item as stored would say
// written by it: its place and format, and its heading where one is stored (what its record does not carry as
// stored). An item this program does not know is passed over.
void NeemLijstenOver(const LedenOmgeving& o, const LedenDocument& d)
{
    // The stored items of a list, as the export reads them, read once a list.
    std::map<std::tuple<int, int, int, int>, std::map<int, LijstItemRecord>> opgeslagen;
    const auto itemsVan = [&](const teksttabellen::LijstSleutel& k) -> const std::map<int, LijstItemRecord>& {
        const auto sleutel = std::tuple(k.Hoofdmenu, k.Menu, k.Submenu, k.Prog);
        if (const auto l = opgeslagen.find(sleutel); l != opgeslagen.end())
            return l->second;
        std::map<int, LijstItemRecord>& items = opgeslagen[sleutel];
        for (const db::Row& r : teksttabellen::ItemRijen(o.db, k)) {
            LijstItemRecord i = ItemRecordVan(r);
            items.emplace(i.Volgnummer, std::move(i));
        }
        return items;
    };
    for (const LijstItemRecord& bestand : d.lijsten) {
        const teksttabellen::LijstSleutel k{bestand.HoofdMenu, bestand.Menu, bestand.SubMenu, bestand.Programma};
        const std::map<int, LijstItemRecord>& items = itemsVan(k);
        const auto stond = items.find(bestand.Volgnummer);
        if (stond == items.end())
            continue;
        LijstItemRecord hier = stond->second;
        KopIn(o, hier);
        // What the item's record does not carry, as stored.
        const LijstItemRecord i = Aangevuld(bestand, hier);
        std::optional<std::optional<LijstItemRecord>> gedragen;
        teksttabellen::WijzigItem(o.db, k, i.Volgnummer, AndersDan(hier, gedragen, i, d.vorm, LijstItemBeschrijving(), Opslag::Item));
        if (hier.Tekst)
            teksttabellen::WijzigKolomTekst(o.db, o.Taal, k, i.Volgnummer, AndersDan(hier, gedragen, i, d.vorm, LijstItemBeschrijving(), Opslag::Kop));
    }
}

// A provisional member is replaced without a question by the new member of the file who is the same
// person (the same person number); those new members leave `nieuw`. The provisional members left over,
// and the new members left by surname and first name, are for the user to link by hand.
void VervangVoorlopigeLedenDoorNieuwe(const LedenOmgeving& o, financien::Boekenpen& pen, int jaar, const std::vector<int>& voorlopig,
                                      std::vector<const SpelerRecord*>& nieuw, LedenImportUitkomst& u)
{
    for (const int v : voorlopig) {
        const std::optional<db::Row> rij = ZoekLidRij(o.db, v);
        if (!rij)
            continue;
        const int persoon = rij->getInt(u"Spelernummer");
        const auto zelfde = std::find_if(nieuw.begin(), nieuw.end(), [&](const SpelerRecord* s) { return s->Spelernummer == persoon; });
        if (zelfde == nieuw.end())
            continue;
        // His participant rows become the new member's (who may leave them at once, as one who resigned).
        NoteerCompetitiesVan(o, v, u.competities);
        VervangVoorlopigeLeden(o.db, pen, jaar, v, (*zelfde)->Lidnummer);
        u.vervangen.emplace_back(v, (*zelfde)->Lidnummer);
        nieuw.erase(zelfde);
    }
    for (const int v : voorlopig)
        if (std::none_of(u.vervangen.begin(), u.vervangen.end(), [v](const auto& p) { return p.first == v; }))
            u.voorlopigOver.push_back(v);
    std::vector<const SpelerRecord*> opNaam = nieuw;
    std::stable_sort(opNaam.begin(), opNaam.end(), [](const SpelerRecord* a, const SpelerRecord* b) {
        return ComparePersons(a->Naam, a->VoorNaam, b->Naam, b->VoorNaam) < 0;
    });
    for (const SpelerRecord* s : opNaam)
        u.nieuwOver.push_back(s->Lidnummer);
}

// New club members get their external and contribution rows (as far as this installation keeps them).
void GeefNieuweClubledenHunRijen(const LedenOmgeving& o, int jaar, const std::vector<const SpelerRecord*>& nieuw,
                                 LedenImportUitkomst& u)
{
    for (const SpelerRecord* s : nieuw) {
        if (s->TypeLid != TypeLid::Clublid || s->Opgezegd)
            continue;
        if (o.ExternDeel() && s->SpeeltExtern && !HeeftLedenExt(o.db, s->Lidnummer)) {
            VoegLedenExtToe(o.db, s->Lidnummer, jaar);
            u.nieuwExtern.push_back(s->Lidnummer);
        }
        if (o.FinancieelDeel() && !HeeftKontributie(o.db, s->Lidnummer)) {
            using financien::SoortKontributie;
            const SoortKontributie soort = KontributieVanNieuwLid(s->SoortLid);
            const db::Currency bedrag = soort == SoortKontributie::Senioren ? o.KontributieSenioren
                                        : soort == SoortKontributie::Jeugd  ? o.KontributieJeugd
                                                                            : o.KontributieOverigeSpelers;
            VoegKontributieToe(o.db, s->Lidnummer, jaar, int(soort), bedrag);
            u.nieuwFinancieel.push_back(s->Lidnummer);
        }
    }
}

// The writes of PasLedenToe under its scope `t`, filling in `u`.
void SchrijfLedenDocument(const LedenOmgeving& o, financien::BoekenTransactie& t, const LedenDocument& d, int jaar,
                          const LedenImportOpties& opties, LedenImportUitkomst& u)
{
    // What the document changes: a document that says what the season holds owes no recalculation.
    const db::WriteTrace veranderd(o.db);
    // The bar: a step for each of the import's parts, and the members one by one.
    const int Stappen = 7 + int(d.spelers.size());
    int stap = 0;
    const auto verder = [&] {
        if (opties.voortgang)
            opties.voortgang(stap++, Stappen);
    };
    verder();
    // A provisional member of the season whom the file holds as the same person is the document's member.
    const VoorlopigeLeden voorlopig = VoorlopigeLedenBijBestand(o, d, jaar, u.ledenAanwezig);
    u.voorlopigInBestand = voorlopig.inBestand;
    if (!u.ledenAanwezig)
        RuimEerdereImportOp(o, jaar);
    BestaandeRijen bestaand = LeesBestaandeRijen(o, d);
    verder();
    const std::optional<LedenDocument> aangevuld = ZoalsOpgeslagenWaarNietGedragen(d, bestaand, jaar);
    std::vector<const SpelerRecord*> nieuw =
        SchrijfSpelers(o, aangevuld ? *aangevuld : d, jaar, voorlopig.wachtend, bestaand, u, [&](int lid) {
            if (opties.voortgang)
                opties.voortgang(stap + lid, Stappen);
        });
    stap += int(d.spelers.size());
    verder();
    SchrijfTeams(o, d, jaar, bestaand, u);
    SchrijfLidmaatschappen(o, d, bestaand, u);
    verder();
    if (d.metLijsten && opties.lijstenOvernemen)
        NeemLijstenOver(o, d);
    VervangVoorlopigeLedenDoorNieuwe(o, t, jaar, voorlopig.eigen, nieuw, u);
    verder();
    GeefNieuweClubledenHunRijen(o, jaar, nieuw, u);
    verder();
    RuimVertrokkenLedenOp(o, t, d, jaar, u);
    verder();
    if (o.InternDeel() && !u.ledenAanwezig)
        BepaalStartgegevens(o, jaar);
    verder();
    // The competitions follow who plays and the federation players' figures the members (their external
    // rows, names and numbers): owed from this commit until the recalculations that follow store them.
    // Under a competition document, which marks the competitions it replaces, only those whose participants
    // the members changed: a club's own competition the document does not carry among them.
    if (veranderd.tables().isEmpty())
        return;
    if (opties.competitiesMarkeren)
        recordtabellen::MarkeerCompetitiesVanSeizoen(o.db, jaar);
    else
        recordtabellen::MarkeerCompetities(o.db, jaar, {u.competities.begin(), u.competities.end()});
    if (o.ExternDeel()) {
        recordtabellen::ZetBondsMarkering(o.db, jaar, recordtabellen::BondsMarkering::Spelers, true);
        u.bondsspelers = true;
    }
}

} // namespace

void PasLedenToe(const LedenOmgeving& o, const LedenDocument& d, int jaar, const LedenImportOpties& opties, LedenImportUitkomst& u)
{
    // The books the members take along (a provisional member's relation joined) carry into the seasons made
    // from this one; the caller tells which (u.doorgedragen).
    financien::BoekenTransactie t(o.db, o.vandaag, u.doorgedragen);
    // The writes may run twice (HoudRegels): each time on the outcome of the check.
    const LedenImportUitkomst gecontroleerd = u;
    // Every rule of the season, the books' among them, in every season the writes reached. Under a document the
    // member document heads (`bewaken` off), that document's import holds these writes with its own to the same rules
    // at its end, in its transaction, which this one is part of: a rule held here, halfway, could refuse what the rest
    // of that document sets right.
    const std::vector<invariant::Schending> nieuw = t.HoudRegels(
        jaar,
        [&] {
            u = gecontroleerd;
            SchrijfLedenDocument(o, t, d, jaar, opties, u);
        },
        opties.bewaken ? invariant::SeizoensRegels() : invariant::Regels{});
    if (!nieuw.empty()) {
        u = Weigering(d, nieuw.front(), u); // nothing is stored: the scope goes back as it ends
        return;
    }
    t.commit();
}

std::vector<int> NeemOvergeslagenVoorlopigeLedenOver(const LedenOmgeving& o, int jaar, const LedenImportUitkomst& u,
                                                     LedenImportUitkomst* weigering)
{
    const LedenDocument& wachtend = u.overgeslagen;
    if (wachtend.spelers.empty())
        return {};
    db::Transaction t(o.db);
    bool aanwezig = false;
    // The season's provisional members the file held as the same person are the file's own: they stay.
    std::vector<int> eigen = VoorlopigeLedenVanSeizoen(o, jaar, aanwezig);
    std::erase_if(eigen, [&u](int v) { return std::find(u.voorlopigInBestand.begin(), u.voorlopigInBestand.end(), v) != u.voorlopigInBestand.end(); });
    if (!eigen.empty())
        return {};
    const std::vector<invariant::Schending> nieuw = invariant::NieuweSchendingen(o.db, invariant::SeizoensRegels(), jaar, [&] {
        BestaandeRijen bestaand = LeesBestaandeRijen(o, wachtend);
        LedenImportUitkomst tweede;
        const std::optional<LedenDocument> aangevuld = ZoalsOpgeslagenWaarNietGedragen(wachtend, bestaand, jaar);
        SchrijfSpelers(o, aangevuld ? *aangevuld : wachtend, jaar, {}, bestaand, tweede);
        SchrijfLidmaatschappen(o, wachtend, bestaand, tweede);
        recordtabellen::MarkeerCompetities(o.db, jaar, {tweede.competities.begin(), tweede.competities.end()});
    });
    if (!nieuw.empty()) {
        if (weigering)
            *weigering = Weigering(wachtend, nieuw.front(), u);
        return {}; // the transaction goes back as it leaves the scope
    }
    t.commit();
    std::vector<int> genomen;
    for (const SpelerRecord& s : wachtend.spelers)
        genomen.push_back(s.Lidnummer);
    return genomen;
}

void VoegPersoonToe(db::Database& db, const SpelerRecord& s)
{
    SchrijfPersoon(db, s.Spelernummer, Kolommen(s, SpelerBeschrijving(), Opslag::Persoon, true), false);
}

void SpelenIntern(const LedenOmgeving& o, int jaar, const std::vector<int>& leden)
{
    // The season's member rows as the export reads them, each written where it says otherwise.
    std::unordered_map<int, SpelerRecord> stond;
    for (const db::Row& r : LedenVanSeizoen(o.db, jaar)) {
        SpelerRecord s;
        LeesOpgeslagen(s, SpelerBeschrijving(), Opslag::Lid, r);
        stond.emplace(s.Lidnummer, s);
    }
    const auto kolommen = [](const SpelerRecord& r) { return Kolommen(r, SpelerBeschrijving(), Opslag::Lid); };
    for (const int lid : leden) {
        const auto l = stond.find(lid);
        if (l == stond.end())
            continue;
        SpelerRecord speelt = l->second;
        speelt.SpeeltIntern = true;
        WijzigLid(o.db, lid, Verschil(kolommen(l->second), kolommen(speelt)));
        l->second = std::move(speelt);
    }
}

std::vector<int> RuimVoorlopigeLedenOp(const LedenOmgeving& o, int jaar, const std::vector<int>& voorlopig,
                                       std::optional<invariant::Schending>* weigering)
{
    std::vector<int> weg;
    // A member without history has nothing in the books to carry.
    std::vector<int> doorgedragen;
    financien::BoekenTransactie t(o.db, o.vandaag, doorgedragen);
    // The relations go with their members, in whichever season they stand.
    const std::vector<invariant::Schending> nieuw = t.HoudRegels(jaar, [&] {
        weg.clear();
        for (const int v : voorlopig) {
            // Linked by hand meanwhile (gone), or with history: it stays.
            if (!LidBestaat(o.db, v) || GeschiedenisVanLid(o.db, v) != LidGeschiedenis::Geen)
                continue;
            VerwijderLidnummer(o.db, t, v);
            weg.push_back(v);
        }
    });
    if (!nieuw.empty()) {
        if (weigering)
            *weigering = nieuw.front();
        return {}; // nothing went: the scope goes back as it ends
    }
    t.commit();
    return weg;
}

namespace {

KoppelRij KoppelRijVan(int lid, const SpelerRecord& persoon)
{
    KoppelRij r;
    r.lid = lid;
    r.voornaam = persoon.VoorNaam.left(7);
    if (!persoon.Voorvoegsel.isEmpty())
        r.voornaam += QLatin1Char(' ') + persoon.Voorvoegsel.left(4);
    r.naam = persoon.Naam;
    return r;
}

} // namespace

std::vector<int> KoppelVoorlopigLid(const LedenOmgeving& o, int jaar, int voorlopig, int lid, GeladenClubteams geladen,
                                    std::optional<invariant::Schending>* weigering)
{
    std::vector<int> doorgedragen;
    financien::BoekenTransactie t(o.db, o.vandaag, doorgedragen);
    // The provisional member's relations join the member's in every season they stand in.
    bool teamleider = false;
    const std::vector<invariant::Schending> nieuw = t.HoudRegels(jaar, [&] { teamleider = VervangVoorlopigeLeden(o.db, t, jaar, voorlopig, lid); });
    if (!nieuw.empty()) {
        if (weigering)
            *weigering = nieuw.front();
        return {}; // nothing is joined: the scope goes back as it ends
    }
    t.commit();
    if (teamleider && jaar == geladen.sel.HuidigJaar)
        geladen.teams.Read(o.db, geladen.sel, geladen.aantal);
    return doorgedragen;
}

QString LidNaam(const LedenOmgeving& o, int lid)
{
    return NaamVan(o.db, lid);
}

std::vector<KoppelRij> VoorlopigeKoppelRijen(const LedenOmgeving& o, int jaar)
{
    std::vector<std::pair<KoppelRij, QString>> rijen; // with the full first name for the order
    for (const db::Row& l : LedenVanSeizoen(o.db, jaar)) {
        const SpelerRecord lid = SpelerRecordVan(&l, nullptr);
        if (lid.Lidnummer >= 0 || lid.TypeLid != TypeLid::Clublid)
            continue;
        if (const std::optional<db::Row> s = PersoonRij(o.db, l.getInt(u"Spelernummer"))) {
            const SpelerRecord persoon = SpelerRecordVan(nullptr, &*s);
            rijen.emplace_back(KoppelRijVan(lid.Lidnummer, persoon), persoon.VoorNaam);
        }
    }
    std::stable_sort(rijen.begin(), rijen.end(), [](const auto& a, const auto& b) {
        return ComparePersons(a.first.naam, a.second, b.first.naam, b.second) < 0;
    });
    std::vector<KoppelRij> uit;
    for (auto& r : rijen)
        uit.push_back(std::move(r.first));
    return uit;
}

std::vector<KoppelRij> NieuweKoppelRijen(const LedenOmgeving& o, const std::vector<int>& leden)
{
    std::vector<KoppelRij> uit;
    for (const int lid : leden) {
        const std::optional<db::Row> l = ZoekLidRij(o.db, lid);
        const std::optional<db::Row> s = l ? PersoonRij(o.db, l->getInt(u"Spelernummer")) : std::nullopt;
        if (s)
            uit.push_back(KoppelRijVan(lid, SpelerRecordVan(nullptr, &*s)));
    }
    return uit;
}

QString AnderSeizoenTekst(const QString& bericht, int bestand, int doel)
{
    return MetWaarde(MetWaarde(bericht, QString::number(bestand)), QString::number(doel));
}

QString ImportMelding(const LedenImportUitkomst& u, const std::function<QString(tekst::Bericht)>& lees)
{
    switch (u.weigering) {
    case ImportWeigering::Geen: return {};
    case ImportWeigering::AnderSeizoen: return AnderSeizoenTekst(lees(bericht::AnderJaar), u.bestandsJaar, u.importJaar);
    case ImportWeigering::AnderePersoon:
        return lees(bericht::AnderePersoon) + QLatin1Char(' ') + u.beschrijving + QLatin1Char(' ')
               + lees(bericht::Plaats).arg(u.regel).arg(QStringLiteral("Lidnummer"));
    case ImportWeigering::Onmogelijk: {
        const QString t = lees(bericht::Onmogelijk).arg(invariant::Melding(lees, *u.schending));
        return u.regel > 0 ? t + QLatin1Char(' ') + lees(bericht::Plaats).arg(u.regel).arg(u.veld) : t;
    }
    case ImportWeigering::Beschadigd: break;
    }
    const LeesFout& f = *u.fout;
    tekst::Bericht b = bericht::Onleesbaar;
    switch (f.reden) {
    case LeesReden::GeenMarkering:
    case LeesReden::AfgebrokenDocument: b = bericht::GeenLedenbestand; break;
    case LeesReden::OnleesbaarJaar: b = bericht::OnleesbaarJaar; break;
    case LeesReden::AnderJaar: b = bericht::AnderJaar; break;
    case LeesReden::LeegBestand: b = bericht::LeegBestand; break;
    case LeesReden::OntbrekendTeam: b = bericht::OntbrekendTeam; break;
    case LeesReden::AnderLedendeel: b = bericht::AnderLedendeel; break;
    case LeesReden::TweeKeerAnders: b = bericht::LidTweeKeer; break;
    case LeesReden::AnderePersoonsgegevens: b = bericht::PersoonTweeKeer; break;
    case LeesReden::TeamTweeKeerAnders: b = bericht::TeamTweeKeer; break;
    case LeesReden::AnderSeizoensNummer: b = bericht::LidVanAnderSeizoen; break;
    case LeesReden::TekstNaVelden: b = bericht::TekstNaVelden; break;
    case LeesReden::RegelTeKort: b = bericht::RegelTeKort; break;
    case LeesReden::OngeldigGetal:
        b = f.veld == QLatin1String("Lidnummer") ? bericht::OngeldigLidnummer
            : (f.veld == QLatin1String("Spelernummer") || f.veld == QLatin1String("Teamnummer")) ? bericht::OngeldigSpelernummer
                                                                                                  : bericht::Onleesbaar;
        break;
    default: break;
    }
    const QString t = f.reden == LeesReden::AnderSeizoensNummer ? lees(b).arg(f.waarde).arg(f.seizoen) : lees(b);
    if (f.regel <= 0)
        return t;
    return t + QLatin1Char(' ') + lees(bericht::Plaats).arg(f.regel).arg(f.veld.isEmpty() ? QStringLiteral("-") : f.veld);
}

} // namespace club::uitwisseling
