#include "competitiedocumenten.h"

#include "app/records/fields.h"
#include "app/records/recordtabellen.h"
#include "app/records/seizoensrecordrijen.h"
#include "app/state/importbestand.h"
#include "app/state/schrijfbestand.h"
#include "app/state/invarianten.h"
#include "app/texts/lijstindelingrijen.h"
#include "competition/soortranglijst.h"
#include "competition/woorden/competitiecodes.h"
#include "exchange/competitie/engine/bron.h"
#include "exchange/competitie/engine/controle.h"
#include "exchange/engine/conventies.h"
#include "exchange/engine/overschrijven.h"
#include "exchange/invarianten/seizoensregels.h"
#include "exchange/members/ledenuitwisseling.h"
#include "competition/pairing/tabellen/seizoensindeling.h"
#include "competition/participants/tabellen/seizoensdeelnemers.h"
#include "competition/results/tabellen/seizoensuitslagen.h"
#include "federation/players/herberekenen.h"
#include "federation/tabellen/seizoensbondsrijen.h"
#include "federation/teamresults/teamsorteren.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/seizoensbondsleden.h"
#include "members/tabellen/uitwisseling.h"
#include "platform/db/foutmelding.h"
#include "platform/utils.h"
#include "seasons/tabellen/seizoensredenen.h"
#include "tekst/competitiedocumenten.h"
#include "tekst/exchange.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <functional>
#include <string>
#include <unordered_map>

namespace club {

using namespace competitiedoc;

namespace {

// The words of the export dialogs, the internal's and the external's, for what the drivers tell (a file
// that cannot be written is told as every file the program writes).
struct ExportTeksten {
    tekst::Bericht teLang; // a value does not fit its column (%1 the column, %2 the value, %3 the section)
};
constexpr ExportTeksten InternExport{tekst::ExportIntern::TeLang};
constexpr ExportTeksten ExternExport{tekst::ExportExtern::TeLang};

// The words of the import dialogs, the internal's and the external's, for what the drivers tell: the
// same messages at each dialog's own place, and each reader's refusals.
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
    tekst::Bericht (*leesfout)(LeesReden);
};

tekst::Bericht InternLeesfout(LeesReden r)
{
    switch (r) {
    case LeesReden::OnleesbaarJaar: return tekst::ImportIntern::JaarGeenGetal;
    case LeesReden::GeenMarkering:
    case LeesReden::AfgebrokenDocument: return tekst::ImportIntern::DocumentOntbreekt;
    case LeesReden::OnbekendeRegel: return tekst::ImportIntern::OnbekendeSectie;
    case LeesReden::OnleesbareRegel: return tekst::ImportIntern::RegelOnleesbaar;
    case LeesReden::LeegBestand: return tekst::ImportIntern::LeegBestand;
    case LeesReden::LidnummerGeenGetal: return tekst::ImportIntern::Lidnummer;
    case LeesReden::CompetitienummerGeenGetal: return tekst::ImportIntern::Competitienummer;
    case LeesReden::RondenummerGeenGetal: return tekst::ImportIntern::Rondenummer;
    case LeesReden::IndelingnummerGeenGetal: return tekst::ImportIntern::Indelingnummer;
    case LeesReden::ItemHoofdmenuGeenGetal: return tekst::ImportIntern::ItemHoofdmenu;
    case LeesReden::ItemSleutelGeenGetal: return tekst::ImportIntern::ItemSleutel;
    case LeesReden::RedennummerGeenGetal: return tekst::ImportIntern::Redennummer;
    case LeesReden::WedstrijdtypeGeenGetal: return tekst::ImportIntern::Wedstrijdtype;
    case LeesReden::OnbekendLid: return tekst::ImportIntern::OnbekendLid;
    case LeesReden::OnbekendeCompetitie: return tekst::ImportIntern::OnbekendeCompetitie;
    case LeesReden::RondeBuitenBereik: return tekst::ImportIntern::RondeBuitenBereik;
    case LeesReden::TegenZichzelf: return tekst::ImportIntern::TegenZichzelf;
    case LeesReden::DubbeleSleutel: return tekst::ImportIntern::TweemaalGegeven;
    case LeesReden::WachtendLid: return tekst::ImportIntern::VoorlopigLidWacht;
    case LeesReden::AnderSeizoensNummer: return tekst::ImportIntern::NummerVanAnderSeizoen;
    default: return tekst::ImportIntern::WaardeOnleesbaar; // the internal document has no poules, teams or boards
    }
}

tekst::Bericht ExternLeesfout(LeesReden r)
{
    switch (r) {
    case LeesReden::OnleesbaarJaar: return tekst::ImportExtern::JaarGeenGetal;
    case LeesReden::GeenMarkering:
    case LeesReden::AfgebrokenDocument: return tekst::ImportExtern::DocumentOntbreekt;
    case LeesReden::OnbekendeRegel: return tekst::ImportExtern::OnbekendeSectie;
    case LeesReden::OnleesbareRegel: return tekst::ImportExtern::RegelOnleesbaar;
    case LeesReden::LeegBestand: return tekst::ImportExtern::LeegBestand;
    case LeesReden::LidnummerGeenGetal: return tekst::ImportExtern::Lidnummer;
    case LeesReden::PoulenummerGeenGetal: return tekst::ImportExtern::Poulenummer;
    case LeesReden::TeamnummerGeenGetal: return tekst::ImportExtern::Teamnummer;
    case LeesReden::RondenummerGeenGetal: return tekst::ImportExtern::Rondenummer;
    case LeesReden::BordnummerGeenGetal: return tekst::ImportExtern::Bordnummer;
    case LeesReden::OnbekendLid: return tekst::ImportExtern::OnbekendLid;
    case LeesReden::OnmogelijkeUitslag: return tekst::ImportExtern::OnmogelijkeUitslag;
    case LeesReden::DubbeleSleutel: return tekst::ImportExtern::TweemaalGegeven;
    case LeesReden::WachtendLid: return tekst::ImportExtern::VoorlopigLidWacht;
    case LeesReden::OnbekendClubteam: return tekst::ImportExtern::OnbekendClubteam;
    case LeesReden::OnbekendePoule: return tekst::ImportExtern::OnbekendePoule;
    case LeesReden::BordBuitenPoule: return tekst::ImportExtern::BordBuitenPoule;
    case LeesReden::AnderSeizoensNummer: return tekst::ImportExtern::NummerVanAnderSeizoen;
    default: return tekst::ImportExtern::WaardeOnleesbaar; // the external document has no keys of the internal one
    }
}

constexpr ImportTeksten InternImport{tekst::ImportIntern::AnderSeizoen,   tekst::ImportIntern::NieuwereVersie,
                                     tekst::ImportIntern::OudereVersie,   tekst::ImportIntern::BestandOnleesbaar,
                                     tekst::ImportIntern::Opslagfout,     tekst::ImportIntern::Plaats,
                                     tekst::ImportIntern::IngekorteNamen, tekst::ImportIntern::Onmogelijk,
                                     tekst::ImportIntern::Regel,          InternLeesfout};
constexpr ImportTeksten ExternImport{tekst::ImportExtern::AnderSeizoen,   tekst::ImportExtern::NieuwereVersie,
                                     tekst::ImportExtern::OudereVersie,   tekst::ImportExtern::BestandOnleesbaar,
                                     tekst::ImportExtern::Opslagfout,     tekst::ImportExtern::Plaats,
                                     tekst::ImportExtern::IngekorteNamen, tekst::ImportExtern::Onmogelijk,
                                     tekst::ImportExtern::Regel,          ExternLeesfout};

// ---- The member document at the head --------------------------------------------------------

uitwisseling::LedenOmgeving LedenOmgevingVan(const CompetitieDocumentOmgeving& o)
{
    return uitwisseling::LedenOmgevingUit(o.kern, o.algemeen, o.jaar);
}

// The season's member document in the form of the document it heads (without the member lists' layouts),
// so that the members the competition data name reach the receiving installation first.
QStringList LedenRegels(const CompetitieDocumentOmgeving& o, const QStringList& gegeven)
{
    if (!gegeven.isEmpty())
        return gegeven;
    const uitwisseling::leden::LedenDocument d = uitwisseling::LeesLedenDocument(LedenOmgevingVan(o), o.kern.sel.HuidigJaar, false);
    return o.algemeen.ExportXML ? uitwisseling::leden::TagRegels(d) : uitwisseling::leden::VasteRegels(d);
}

// The same as the file's bytes.
QByteArray LedenBytes(const CompetitieDocumentOmgeving& o, const QByteArray& gegeven)
{
    if (!gegeven.isEmpty())
        return gegeven;
    const uitwisseling::LedenOmgeving lo = LedenOmgevingVan(o);
    return uitwisseling::LedenBestand(lo, uitwisseling::LeesLedenDocument(lo, o.kern.sel.HuidigJaar, false));
}

// The member document a file carries at its head, read and checked against season `jaar` and this
// installation; nothing in `leden` when the file has none or the member registration is kept here (its
// members must then exist already). False when it is refused (the user has been told why and where).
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

// Whether a member is a member of season `jaar` here or comes with the file's member document: the
// document's numbers and the season's member rows gathered once, not a query a member. A provisional member
// of the document who waits for the season's own does not come with it (the member import stores nothing of
// him): no row of the file may name him, not even when the season has a member of his number.
class SeizoensLeden {
public:
    SeizoensLeden(const CompetitieDocumentOmgeving& o, int jaar, const uitwisseling::leden::LedenDocument* leden) : k_(o.kern)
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
    bool Wacht(int lid) const { return wachtend_.contains(lid); }
    bool Bevat(int lid) const { return document_.contains(lid) || hier_.contains(lid); }
    // The season of the member here of a number that is none of the season's (0: none has it).
    int Elders(int lid) const
    {
        if (Bevat(lid))
            return 0;
        const std::optional<db::Row> l = ZoekLidRij(k_.db, lid);
        return l ? l->getInt(u"Jaar") : 0;
    }

private:
    const Omgeving& k_;
    QSet<int> document_, hier_, wachtend_;
};

// Whether this installation lets a file replace competition `g` of the season that `jaar` and
// `competities` hold: always, unless it keeps the internal competition itself and runs that competition.
bool MagVervangen(const TAlgemeen& algemeen, const TJaargeg& jaar, const TCompetitiegeg& competities, int g)
{
    if (g < 1 || g > TCompetitiegeg::MaxGroepen)
        return false;
    if (!algemeen.Internecompetitie || g > jaar.AantalGroepen)
        return true;
    return !competities.Gegevens[g].VerantwoordelijkVoorGroep;
}

// What the internal document `d` contradicts of itself or of its season here, as `jaar` and `competities`
// hold it: its first contradiction with its line and field. The competitions this club runs itself are
// passed over, as the import passes them over.
std::optional<LeesFout> InterneTegenspraak(const TAlgemeen& algemeen, const TJaargeg& jaar, const TCompetitiegeg& competities,
                                          const InternDocument& d, const SeizoensLeden& leden)
{
    InternHier hier;
    hier.lid = [&leden](int lid) { return leden.Bevat(lid); };
    hier.wacht = [&leden](int lid) { return leden.Wacht(lid); };
    hier.elders = [&leden](int lid) { return leden.Elders(lid); };
    hier.vervangen = [&](int g) { return MagVervangen(algemeen, jaar, competities, g); };
    const int n = std::clamp(jaar.AantalGroepen, 0, TCompetitiegeg::MaxGroepen);
    for (int g = 1; g <= n; ++g) {
        const TGroepgegRij& c = competities.Gegevens[g];
        hier.competities[g] = {c.MaxAantalRonden, c.LaatstIngevoerdeRonde, c.LaatstIngedeeldeRonde};
    }
    return ControleerIntern(d, hier);
}

// The same for the external document `d`, over the season's settings as the document sets them (`jaar`)
// and its poules, club teams and teams here (the rows beyond its counts among them).
std::optional<LeesFout> ExterneTegenspraak(const Omgeving& k, const TJaargeg& jaar, const TPoulegeg& poules, const TClubTeamGeg& clubteams,
                                          const ExternDocument& d, const SeizoensLeden& leden)
{
    ExternHier hier;
    hier.lid = [&leden](int lid) { return leden.Bevat(lid); };
    hier.wacht = [&leden](int lid) { return leden.Wacht(lid); };
    hier.elders = [&leden](int lid) { return leden.Elders(lid); };
    hier.teamElders = [teams = TeamnummersBuitenSeizoen(k.db, d.jaar)](int team) {
        const auto t = teams.find(team);
        return t == teams.end() ? 0 : t->second;
    };
    hier.aantalTeams = jaar.AantalTeams;
    hier.aantalPoules = jaar.AantalPoules;
    for (const db::Row& r : ClubTeamRijenVanSeizoen(k.db, d.jaar))
        hier.clubteamRijen.insert(r.getInt(QStringLiteral("Team")));
    for (const db::Row& r : PouleRijenVanSeizoen(k.db, d.jaar))
        hier.pouleRijen.insert(r.getInt(QStringLiteral("Poule")));
    for (int q = 1; q <= std::min(jaar.AantalPoules, TPoulegeg::MaxPoules); ++q)
        hier.poules[q] = poules.Gegevens[q].AantalBordenPerTeam;
    for (int t = 1; t <= std::min(jaar.AantalTeams, TClubTeamGeg::MaxTeams); ++t)
        hier.clubteams[t] = clubteams.Gegevens[t].Poule;
    return ControleerExtern(d, hier);
}

// ---- Rows and documents ------------------------------------------------------------------------

int KolomIn(const db::Row& r, const QString& kolom)
{
    for (int i = 0; i < r.count(); ++i)
        if (r.name(i).compare(kolom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Where each column of section `s` lies in the rows of one result (-1: not there); the rows of a result
// share their columns, so this is looked up once for all of them.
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

// The columns of a record that carry a value, with the season, as the owner's write takes them.
db::Values WaardenVan(const Rij& rij, const Sectie& s, std::optional<int> jaar, const QString& behalve = {})
{
    db::Values w;
    if (jaar)
        w.emplace_back(QStringLiteral("Jaar"), *jaar);
    for (size_t i = 0; i < s.kolommen.size(); ++i)
        if (rij[i].isValid() && !s.kolommen[i].kolom.isEmpty() && s.kolommen[i].kolom != behalve)
            w.emplace_back(s.kolommen[i].kolom, rij[i]);
    return w;
}

int Waarde(const Rij& rij, const Sectie& s, const char* kolom)
{
    return rij[size_t(s.Index(QLatin1String(kolom)))].toInt();
}

// The documents carry the layouts of the standings lists: main menu 3.
constexpr int LijstHoofdmenu = 3;

teksttabellen::LijstSleutel ItemLijst(const Rij& rij)
{
    const Sectie& s = ItemSectie();
    return {Waarde(rij, s, "Hoofdmenu"), Waarde(rij, s, "Menu"), Waarde(rij, s, "Submenu"), Waarde(rij, s, "Prog")};
}

template <class R>
Rij RijUit(const R& record, const Sectie& s)
{
    Rij rij(s.kolommen.size());
    for (size_t i = 0; i < s.kolommen.size(); ++i)
        if (const Field<R>* f = fieldsOf<R>().find(s.kolommen[i].kolom)) {
            const QVariant v = f->value(record, *f);
            rij[i] = s.kolommen[i].vorm == Vorm::Punten ? QVariant(v.toDouble()) : v;
        }
    return rij;
}

// A record's settings into a record's fields, by the column each field is stored in: a field takes
// the document's value only where the document, of the tag form or not (`tagVorm`), says something else than the
// field would say written by it, so that a setting finer than the document writes it stays.
template <class R>
void ZetVelden(R& record, const Rij& rij, const Sectie& s, const QStringList& behalve, bool tagVorm)
{
    const Rij gedragen = Gedragen(RijUit(record, s), s, tagVorm);
    for (size_t i = 0; i < s.kolommen.size(); ++i) {
        if (!rij[i].isValid() || behalve.contains(s.kolommen[i].kolom, Qt::CaseInsensitive))
            continue;
        if (const Field<R>* f = fieldsOf<R>().find(s.kolommen[i].kolom))
            if (!uitwisseling::ZelfdeWaarde(gedragen[i], rij[i]))
                f->assign(record, rij[i], *f);
    }
}

// ---- Files -------------------------------------------------------------------------------------

std::optional<QByteArray> Bestand(const Omgeving& o, const ExportTeksten& teksten, const std::variant<QStringList, TeLangeWaarde>& regels)
{
    if (const TeLangeWaarde* t = std::get_if<TeLangeWaarde>(&regels)) {
        o.ui.message(MessageKind::Error, o.Bericht(teksten.teLang).arg(t->kolom, t->waarde, t->sectie));
        return std::nullopt;
    }
    return uitwisseling::NaarBestand(std::get<QStringList>(regels));
}

std::optional<QByteArray> LeesBestand(const Omgeving& o, const ImportTeksten& teksten, const QString& bestand)
{
    return LeesImportBestand(o, bestand, teksten.bestandOnleesbaar);
}

// The text of a refusal: its message (a contradiction's with the value it lies in, and the season where it
// names one), then where when it has a line.
QString Fouttekst(const Omgeving& o, const ImportTeksten& teksten, tekst::Bericht bericht, int regel, const QString& veld,
                  const QString& waarde = {}, int seizoen = 0)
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

// A document of either kind from its file: the file read whole (with the member document at its head),
// a refusal told with its line and field, then applied.
template <class Document>
ImportUitkomst Importeer(CompetitieDocumentOmgeving& o, const QString& bestand, const ImportTeksten& teksten, uitwisseling::Soort soort,
                         std::variant<Document, LeesFout> (*lees)(const QString&),
                         ImportUitkomst (*pas)(CompetitieDocumentOmgeving&, const Document&, const uitwisseling::leden::LedenDocument*,
                                               const invariant::Regels&))
{
    BusyCursor bezig(o.kern.ui);
    const std::optional<QByteArray> inhoud = LeesBestand(o.kern, teksten, bestand);
    if (!inhoud)
        return {};
    const std::variant<Document, LeesFout> d = lees(uitwisseling::UitBestand(*inhoud));
    if (const LeesFout* f = std::get_if<LeesFout>(&d)) {
        o.kern.ui.message(MessageKind::Error, Fouttekst(o.kern, teksten, *f));
        return {};
    }
    const Document& document = std::get<Document>(d);
    std::optional<uitwisseling::leden::LedenDocument> leden;
    uitwisseling::LedenImportUitkomst ledenUitkomst;
    if (!LeesLedenKop(o, *inhoud, soort, document.jaar, leden, ledenUitkomst))
        return {};
    return pas(o, document, leden ? &*leden : nullptr, invariant::SeizoensRegels());
}


// A section of a document in the import's transaction. Its stored rows (`opgeslagen`: those of the competitions
// the document replaces, or of the season) are compared with its records by their key: a record that says of its
// row what is stored changes nothing, one that says something else is written over the stored row (what the
// document does not carry, or says the same of, kept), and a stored row no record names goes. The rows of a scope
// (a competition, or the season: `scope` names no column) where anything changes are cleared (`wis`) and written
// again; the others are left as they are. A table keyed by a member or team number without the season may hold a
// row of another season under a record's key: `schrijf` gives back the season of the row it wrote over, and where
// that is another the file is refused with the number in column `nummer` (nothing is written).
struct ImportDeel {
    const Sectierijen& rijen;
    const Sectie& sectie;
    std::function<std::vector<db::Row>()> opgeslagen;
    // Clears the stored rows of these scopes; gives back those it cleared (the others are written over row by row).
    std::function<std::set<int>(const std::set<int>&)> wis;
    std::function<std::optional<int>(const Rij&, db::Values)> schrijf;
    const char* nummer = nullptr;
    const char* scope = nullptr;
    // Whether the document may write a record here (none: every record).
    std::function<bool(const Rij&)> mag = {};
    // The columns a record shares with the stored row of its key when it is the same row, so that what the
    // document does not carry of it stays (a board's player and score): another player or score on the board is
    // another game, which gets what a new installation gets.
    std::vector<const char*> zelfdeRij = {};
};

// The values of a stored row, every column, NULL as no value.
db::Values RijWaarden(const db::Row& r)
{
    db::Values w;
    w.reserve(size_t(r.count()));
    for (int i = 0; i < r.count(); ++i)
        w.emplace_back(r.name(i), r.isNull(i) ? QVariant() : r.value(i));
    return w;
}

// What a record of section `s` says of its row's columns (a column without a value among them).
db::Values DocumentWaarden(const Rij& rij, const Sectie& s)
{
    db::Values w;
    for (size_t i = 0; i < s.kolommen.size(); ++i)
        if (!s.kolommen[i].kolom.isEmpty())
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
// the scopes whose rows change. A record's row is made only where it is written (Waarden).
struct DeelRijen {
    std::vector<db::Row> oud;
    std::vector<int> plek; // the section's columns in the stored rows
    struct Record {
        bool mag = true;
        std::optional<size_t> stond;
        db::Values verschil;
        bool zelfdeRij = true;
        bool anders() const { return !stond || !verschil.empty(); }
    };
    std::vector<Record> records;
    std::set<int> veranderd;

    // The row record `i` (`r`) writes: a stored row keeps its columns the document does not carry as they stand and
    // the others as the export read them (a date as a date, NULL as none), with what the document says otherwise;
    // a new row, or another game on a board, has the document's values.
    db::Values Waarden(size_t i, const Rij& r, const Sectie& s, int jaar) const
    {
        const Record& rec = records[i];
        if (!rec.stond || !rec.zelfdeRij)
            return WaardenVan(r, s, jaar);
        const db::Row& o = oud[*rec.stond];
        return uitwisseling::Overschreven(uitwisseling::Overschreven(RijWaarden(o), DocumentWaarden(RijVan(o, s, plek), s)), rec.verschil);
    }
};

DeelRijen TeSchrijven(const ImportDeel& deel, std::vector<db::Row> oud, bool tagVorm)
{
    const Sectie& s = deel.sectie;
    std::vector<size_t> sleutel;
    for (size_t i = 0; i < s.kolommen.size(); ++i)
        if (s.kolommen[i].sleutel)
            sleutel.push_back(i);
    DeelRijen uit;
    uit.oud = std::move(oud);
    const std::vector<db::Row>& rijen = uit.oud;
    uit.plek = rijen.empty() ? std::vector<int>() : PlekkenIn(rijen.front(), s);
    const std::vector<int>& plek = uit.plek;
    const int scopePlek = rijen.empty() || !deel.scope ? -1 : KolomIn(rijen.front(), QLatin1String(deel.scope));
    std::unordered_map<std::string, size_t> opSleutel;
    opSleutel.reserve(rijen.size());
    std::vector<qint64> k(sleutel.size());
    for (size_t j = 0; j < rijen.size(); ++j) {
        for (size_t i = 0; i < sleutel.size(); ++i)
            k[i] = plek[sleutel[i]] < 0 ? 0 : rijen[j].getInt64(plek[sleutel[i]]);
        opSleutel.emplace(SleutelVan(k), j);
    }
    std::vector<bool> genoemd(rijen.size());
    uit.records.resize(deel.rijen.rijen.size());
    for (size_t n = 0; n < deel.rijen.rijen.size(); ++n) {
        const Rij& r = deel.rijen.rijen[n];
        DeelRijen::Record& rec = uit.records[n];
        if (deel.mag && !deel.mag(r)) {
            rec.mag = false;
            continue;
        }
        const int scope = deel.scope ? Waarde(r, s, deel.scope) : 0;
        for (size_t i = 0; i < sleutel.size(); ++i)
            k[i] = r[sleutel[i]].toLongLong();
        const auto stond = opSleutel.find(SleutelVan(k));
        if (stond == opSleutel.end()) {
            uit.veranderd.insert(scope);
            continue;
        }
        rec.stond = stond->second;
        genoemd[stond->second] = true;
        // The stored row as the export reads it. Where it is what the record has, the document says the same of it;
        // else what the document would say of it is that row written and read back.
        const Rij opgeslagen = RijVan(rijen[stond->second], s, plek);
        bool gelijk = true;
        for (size_t i = 0; i < s.kolommen.size() && gelijk; ++i)
            gelijk = s.kolommen[i].kolom.isEmpty() || uitwisseling::ZelfdeWaarde(opgeslagen[i], r[i]);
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
        if (!genoemd[j])
            uit.veranderd.insert(scopePlek < 0 ? 0 : rijen[j].getInt(scopePlek));
    return uit;
}

// What one kind of document hands the import's frame (PasDocumentToe).
struct DocumentImport {
    const ImportTeksten& teksten;
    // Its checks, questions and preparations before anything changes, over the season's members and those
    // of the member document at the file's head: false when the file is refused (the user has been told).
    std::function<bool(const SeizoensLeden&)> controleer;
    std::vector<ImportDeel> delen;
    // What it sets beyond its sections, in the same transaction after them, told the scopes whose rows its
    // sections changed: the season's settings and the marks of the recalculations it makes owed.
    std::function<void(const std::set<int>&)> schrijf;
    // The records as stored into the context, once the transaction committed.
    std::function<void()> neemOver;
};

// An import of either document on the document read: the selection's season only, the file's version told
// and the document's own checks before anything changes; then in one transaction the members of the file's
// head first (so that the document's rows find them), each section the file carries cleared and written,
// and what the document sets beyond them; the season as the transaction leaves it is held against what the
// stored data may never hold (a breach it held before and still holds refuses nothing), and a breach the
// file brought in rolls it back; the context takes the records only after the commit, and the names cut to
// their fields are told last. On a refusal or a failure nothing has changed and the user has been told.
template <class Document>
ImportUitkomst PasDocumentToe(CompetitieDocumentOmgeving& o, const Document& d, const uitwisseling::leden::LedenDocument* leden,
                              const DocumentImport& import, const invariant::Regels& regels)
{
    const Omgeving& k = o.kern;
    if (d.jaar != k.sel.HuidigJaar) {
        k.ui.message(MessageKind::Error, k.Bericht(import.teksten.anderSeizoen));
        return {};
    }
    MeldVersie(k, import.teksten, d.versie, d.tagVorm);
    if (!import.controleer(SeizoensLeden(o, d.jaar, leden)))
        return {};

    ImportUitkomst uit;
    std::vector<int> gemarkeerd;
    std::vector<invariant::Schending> onmogelijk;
    std::optional<LeesFout> elders; // a record whose key a row of another season holds here
    const bool ok = FoutMelding{k.ui, k.Bericht(import.teksten.opslagfout)}.Voer([&] {
        db::Transaction t(k.db);
        const auto schrijf = [&] {
            if (leden) {
                uitwisseling::LedenImportUitkomst lu;
                uitwisseling::PasLedenToe(LedenOmgevingVan(o), *leden, d.jaar, {false, false, false}, lu);
                uit.leden = std::move(lu);
            }
            std::set<int> veranderd;
            for (const ImportDeel& deel : import.delen) {
                if (!deel.rijen.aanwezig)
                    continue;
                const DeelRijen te = TeSchrijven(deel, deel.opgeslagen(), d.tagVorm);
                const std::set<int> gewist = te.veranderd.empty() ? std::set<int>() : deel.wis(te.veranderd);
                for (size_t i = 0; i < te.records.size(); ++i) {
                    const Rij& r = deel.rijen.rijen[i];
                    if (!te.records[i].mag || (!te.records[i].anders() && !gewist.contains(deel.scope ? Waarde(r, deel.sectie, deel.scope) : 0)))
                        continue;
                    if (const std::optional<int> ander = deel.schrijf(r, te.Waarden(i, r, deel.sectie, d.jaar)); ander && *ander != d.jaar)
                        throw NummerVanAnderSeizoen(d.tagVorm, d.versie, deel.rijen, deel.sectie, i, deel.nummer, *ander);
                }
                veranderd.insert(te.veranderd.begin(), te.veranderd.end());
            }
            import.schrijf(veranderd);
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
        if (onmogelijk.empty())
            t.commit();
    });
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
    MeldIngekort(k, import.teksten, d.ingekort);
    return uit;
}
} // namespace

bool ControleerDocument(const CompetitieDocumentOmgeving& o, const QString& bestand, uitwisseling::Soort soort, int jaar)
{
    const bool intern = soort == uitwisseling::Soort::Intern;
    const ImportTeksten& teksten = intern ? InternImport : ExternImport;
    BusyCursor bezig(o.kern.ui);
    const std::optional<QByteArray> inhoud = LeesBestand(o.kern, teksten, bestand);
    if (!inhoud)
        return false;
    const QString tekst = uitwisseling::UitBestand(*inhoud);
    std::variant<InternDocument, LeesFout> internDocument;
    std::variant<ExternDocument, LeesFout> externDocument;
    if (intern)
        internDocument = LeesIntern(tekst);
    else
        externDocument = LeesExtern(tekst);
    if (const LeesFout* f = intern ? std::get_if<LeesFout>(&internDocument) : std::get_if<LeesFout>(&externDocument)) {
        o.kern.ui.message(MessageKind::Error, Fouttekst(o.kern, teksten, *f));
        return false;
    }
    if ((intern ? std::get<InternDocument>(internDocument).jaar : std::get<ExternDocument>(externDocument).jaar) != jaar) {
        o.kern.ui.message(MessageKind::Error, o.kern.Bericht(teksten.anderSeizoen));
        return false;
    }
    std::optional<uitwisseling::leden::LedenDocument> leden;
    uitwisseling::LedenImportUitkomst ledenUitkomst;
    if (!LeesLedenKop(o, *inhoud, soort, jaar, leden, ledenUitkomst))
        return false;
    // What the file contradicts of itself or of its season as it stands here (nothing of it yet when the
    // season is still to be made).
    DocumentSeizoen seizoen;
    Selectie sel = o.kern.sel;
    sel.HuidigJaar = jaar;
    if (!LaadDocumentSeizoen(o.kern.db, sel, seizoen))
        seizoen = DocumentSeizoen{};
    const SeizoensLeden seizoensLeden(o, jaar, leden ? &*leden : nullptr);
    std::optional<LeesFout> tegenspraak;
    if (intern) {
        tegenspraak = InterneTegenspraak(o.algemeen, seizoen.jaar, seizoen.competities, std::get<InternDocument>(internDocument),
                                         seizoensLeden);
    } else {
        const ExternDocument& d = std::get<ExternDocument>(externDocument);
        ZetVelden(seizoen.jaar, d.seizoen, ExternSeizoenSectie(), {}, d.tagVorm);
        tegenspraak = ExterneTegenspraak(o.kern, seizoen.jaar, seizoen.poules, seizoen.clubteams, d, seizoensLeden);
    }
    if (tegenspraak) {
        o.kern.ui.message(MessageKind::Error, Fouttekst(o.kern, teksten, *tegenspraak));
        return false;
    }
    return true;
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

// ---- The internal competition document ---------------------------------------------------------

namespace {

// The competitions the internal document carries: those the season counts.
int GroepenInDocument(const CompetitieDocumentOmgeving& o)
{
    return std::clamp(o.jaar.AantalGroepen, 0, TCompetitiegeg::MaxGroepen);
}

// The rows of `rijen` that name a member number of no member of the season (`leden`) in one of `kolommen`, left out:
// old data can hold them, and no import reads a row of a member it does not know. Each is named in `weggelaten`
// (when given) by `naam`.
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

} // namespace

InternDocument LeesInternDocument(const CompetitieDocumentOmgeving& o, invariant::Weggelaten* weggelaten)
{
    db::Database& db = o.kern.db;
    const int jaar = o.kern.sel.HuidigJaar;
    const int n = GroepenInDocument(o);
    InternDocument d;
    d.jaar = jaar;
    d.taal = o.kern.sel.HuidigeTaal;
    d.seizoen = RijUit(o.jaar, SeizoenSectie());
    d.competities.aanwezig = true;
    for (int g = 1; g <= n; ++g) {
        Rij rij = RijUit(o.competities.Gegevens[g], CompetitieSectie());
        rij[size_t(CompetitieSectie().Index(QStringLiteral("Groep")))] = g;
        d.competities.Voeg(std::move(rij));
    }
    // The document carries the competitions the season counts: the rows of one beyond the count (old data, or a count
    // lowered by hand) are left out, and named a line per competition.
    std::map<int, std::array<int, 6>> boven;
    const auto binnen = [&boven, n](std::vector<db::Row> rijen, size_t soort) {
        std::erase_if(rijen, [&](const db::Row& r) {
            const int g = r.getInt(u"Groep");
            if (g <= n)
                return false;
            ++boven[g][soort];
            return true;
        });
        return rijen;
    };
    constexpr int Alle = std::numeric_limits<int>::max();
    Vul(d.deelnemers, binnen(DeelnemerRijenVanSeizoen(db, jaar, Alle), 0), DeelnemerSectie());
    Vul(d.ronden, binnen(RondeDatumRijenVanSeizoen(db, jaar, Alle), 1), RondeSectie());
    Vul(d.uitslagen, binnen(UitslagRijenVanSeizoen(db, jaar, Alle), 2), UitslagSectie());
    // A participant is a member, and a result a participant's (the rules); a pairing line or an announced absence of
    // no member of the season (old data) is left out.
    const QSet<int> leden = LidnummersVanSeizoen(db, jaar);
    const auto competitie = [&o](const db::Row& r) {
        const int g = r.getInt(u"Groep");
        const QString naam = g >= 1 && g <= TCompetitiegeg::MaxGroepen ? o.competities.Gegevens[g].CompetitieNaam.trimmed() : QString();
        return naam.isEmpty() ? QString::number(g) : naam;
    };
    const auto zonderLid = [&](tekst::Bericht b) {
        return [&o, &competitie, b](const db::Row& r, int lid) {
            return o.kern.Bericht(b).arg(competitie(r)).arg(r.getInt(u"Ronde")).arg(lid);
        };
    };
    Vul(d.indelingen,
        ZonderNietLeden(binnen(IndelingRijenVanSeizoen(db, jaar, Alle), 3), leden, {"LidNummerWitSpeler", "LidNummerZwartSpeler"}, weggelaten,
                        zonderLid(tekst::ExportWeggelaten::IndelingZonderLid)),
        IndelingSectie());
    Vul(d.redenen, binnen(AfwRedenRijenVanSeizoen(db, jaar, Alle), 4), RedenSectie());
    Vul(d.afwezig,
        ZonderNietLeden(binnen(AfwRondeRijenVanSeizoen(db, jaar, Alle), 5), leden, {"Lidnummer"}, weggelaten,
                        zonderLid(tekst::ExportWeggelaten::AfwezigZonderLid)),
        AfwezigSectie());
    if (weggelaten) {
        namespace w = tekst::ExportWeggelaten;
        // Each kind of row with its noun as the count asks, one or more; the kinds the competition has none of are not told.
        const std::array<std::pair<tekst::Bericht, tekst::Bericht>, 6> soorten{{{w::Deelnemer, w::Deelnemers},
                                                                                {w::Rondedatum, w::Rondedata},
                                                                                {w::Uitslag, w::Uitslagen},
                                                                                {w::Indelingsregel, w::Indelingsregels},
                                                                                {w::Afwezigheidsreden, w::Afwezigheidsredenen},
                                                                                {w::Afwezigheid, w::Afwezigheden}}};
        for (const auto& [g, aantal] : boven) {
            QStringList delen;
            for (size_t i = 0; i < aantal.size(); ++i)
                if (aantal[i] > 0)
                    delen << (aantal[i] == 1 ? o.kern.Bericht(soorten[i].first) : o.kern.Bericht(soorten[i].second).arg(aantal[i]));
            QString lijst = delen.takeLast();
            if (!delen.isEmpty())
                lijst = o.kern.Bericht(w::LaatsteVanLijst).arg(delen.join(QStringLiteral(", ")), lijst);
            weggelaten->bovenAantal << o.kern.Bericht(w::CompetitieBovenAantal).arg(g).arg(lijst);
        }
    }
    // The layouts of the standings lists the season's competitions use, and those of program 0, with their
    // headings in the current language.
    std::set<int> soorten{0};
    for (int g = 1; g <= n; ++g)
        soorten.insert(int(BepaalSoortRanglijst(o.competities.Gegevens[g])));
    d.items.aanwezig = true;
    const Sectie& is = ItemSectie();
    // The rows come with their headings from one query.
    const std::vector<db::Row> itemRijen =
        teksttabellen::ItemRijenMetKopVanHoofdmenu(db, LijstHoofdmenu, d.taal, std::vector<int>(soorten.begin(), soorten.end()));
    const std::vector<int> itemPlek = itemRijen.empty() ? std::vector<int>() : PlekkenIn(itemRijen.front(), is);
    const int kopPlek = itemRijen.empty() ? -1 : KolomIn(itemRijen.front(), QStringLiteral("Kop"));
    const size_t tekstPlek = size_t(is.Index(QStringLiteral("Tekst")));
    for (const db::Row& r : itemRijen) {
        Rij rij = RijVan(r, is, itemPlek);
        if (!soorten.contains(Waarde(rij, is, "Prog")))
            continue;
        rij[tekstPlek] = r.isNull(kopPlek) ? QString() : r.getString(kopPlek).left(50).trimmed();
        d.items.Voeg(std::move(rij));
    }
    return d;
}

namespace {

// A document of the selection's season as the bytes of its file: read by `lees` as the rules allow it
// (invariant::LeesToegestaan) and written by `schrijf` in the same transaction, where it reads the member document
// at its head too; what the file leaves out or writes otherwise than the season holds it is told once it is made.
template <class Document>
std::optional<QByteArray> MaakBestand(const CompetitieDocumentOmgeving& o, uitwisseling::Soort soort,
                                      Document (*lees)(const CompetitieDocumentOmgeving&, invariant::Weggelaten*),
                                      const std::function<std::optional<QByteArray>(const Document&)>& schrijf)
{
    BusyCursor bezig(o.kern.ui);
    std::optional<QByteArray> bestand;
    invariant::Weggelaten nietLeden;
    // A breach among the rows of a competition the internal document does not carry is named with those rows alone.
    const int groepen = soort == uitwisseling::Soort::Intern ? GroepenInDocument(o) : std::numeric_limits<int>::max();
    invariant::Weggelaten weg =
        invariant::LeesToegestaan(o.kern.db, o.kern.sel.HuidigJaar, soort, [&] { bestand = schrijf(lees(o, &nietLeden)); }, groepen);
    weg.Neem(nietLeden);
    if (bestand)
        invariant::MeldWeggelaten(o.kern, weg);
    return bestand;
}

// The internal document in the form the general settings choose, with `kop` (the member document's bytes) at the
// head of the tag form.
std::optional<QByteArray> InternBestand(const CompetitieDocumentOmgeving& o, const std::function<QByteArray()>& kop)
{
    return MaakBestand<InternDocument>(o, uitwisseling::Soort::Intern, LeesInternDocument, [&](const InternDocument& d) {
        if (!o.algemeen.ExportXML)
            return Bestand(o.kern, InternExport, SchrijfInternVast(d));
        QByteArray bestand = kop();
        SchrijfInternTagBestand(d, bestand);
        return std::optional<QByteArray>(bestand);
    });
}

} // namespace

std::optional<QByteArray> MaakInternBestand(const CompetitieDocumentOmgeving& o, const QStringList& leden)
{
    return InternBestand(o, [&] { return uitwisseling::NaarBestand(LedenRegels(o, leden)); });
}

bool ExporteerIntern(const CompetitieDocumentOmgeving& o, const QString& bestand, const QStringList& leden)
{
    const std::optional<QByteArray> inhoud = MaakInternBestand(o, leden);
    return inhoud && SchrijfGebruikersbestand(o.kern, bestand, *inhoud);
}

std::optional<QByteArray> MaakInternBestandMetLeden(const CompetitieDocumentOmgeving& o, const QByteArray& leden)
{
    return InternBestand(o, [&] { return LedenBytes(o, leden); });
}

bool ExporteerInternMetLeden(const CompetitieDocumentOmgeving& o, const QString& bestand, const QByteArray& leden)
{
    const std::optional<QByteArray> inhoud = MaakInternBestandMetLeden(o, leden);
    return inhoud && SchrijfGebruikersbestand(o.kern, bestand, *inhoud);
}

namespace {

// Whether this installation lets a file replace competition `g`: always, unless it keeps the internal
// competition itself and runs that competition.
bool MagVervangen(const CompetitieDocumentOmgeving& o, int g)
{
    return MagVervangen(o.algemeen, o.jaar, o.competities, g);
}

// The internal document's sections as they reach their owners: the stored rows of the competitions it replaces
// (`groepen`) compared with its records; those of a competition where anything changes cleared and written again,
// and a record of a competition it may replace but does not name written over its row.
std::vector<ImportDeel> InternDelen(const CompetitieDocumentOmgeving& o, const InternDocument& d, const std::vector<int>& groepen)
{
    db::Database& db = o.kern.db;
    const int jaar = d.jaar;
    const auto deel = [&](const Sectierijen& rijen, const Sectie& s, std::vector<db::Row> (*lees)(db::Database&, int, int),
                          void (*verwijder)(db::Database&, int, const std::vector<int>&),
                          std::function<std::optional<int>(const Rij&, const db::Values&)> schrijf, const char* nummer = nullptr) {
        return ImportDeel{rijen, s,
                          [&db, jaar, &groepen, lees] {
                              std::vector<db::Row> rijen = lees(db, jaar, TCompetitiegeg::MaxGroepen);
                              std::erase_if(rijen, [&](const db::Row& r) {
                                  return !std::binary_search(groepen.begin(), groepen.end(), r.getInt(u"Groep"));
                              });
                              return rijen;
                          },
                          [&db, jaar, &groepen, verwijder](const std::set<int>& veranderd) {
                              std::vector<int> wis;
                              std::set_intersection(groepen.begin(), groepen.end(), veranderd.begin(), veranderd.end(), std::back_inserter(wis));
                              if (!wis.empty())
                                  verwijder(db, jaar, wis);
                              return std::set<int>(wis.begin(), wis.end());
                          },
                          std::move(schrijf), nummer, "Groep", [&o, &s](const Rij& r) { return MagVervangen(o, Waarde(r, s, "Groep")); }};
    };
    // The write of each part runs after this function has returned (in the import's frame), so it holds the
    // database and the season by itself and finds its section anew.
    return {
        deel(d.deelnemers, DeelnemerSectie(), DeelnemerRijenVanSeizoen, VerwijderDeelnemersVanGroepen,
             [&db](const Rij& r, const db::Values& w) {
                 return SchrijfDeelnemerRijOver(db, Waarde(r, DeelnemerSectie(), "LidNummer"), Waarde(r, DeelnemerSectie(), "Groep"), w);
             },
             "LidNummer"),
        deel(d.ronden, RondeSectie(), RondeDatumRijenVanSeizoen, VerwijderRondeDatumRijenVanGroepen,
             [&db, jaar](const Rij& r, const db::Values& w) {
                 SchrijfRondeDatumRijOver(db, jaar, Waarde(r, RondeSectie(), "Groep"), Waarde(r, RondeSectie(), "Ronde"), w);
                 return std::nullopt;
             }),
        deel(d.uitslagen, UitslagSectie(), UitslagRijenVanSeizoen, VerwijderUitslagRijenVanGroepen,
             [&db](const Rij& r, const db::Values& w) {
                 return SchrijfUitslagRijOver(db, Waarde(r, UitslagSectie(), "Lidnummer"), Waarde(r, UitslagSectie(), "Groep"), Waarde(r, UitslagSectie(), "Ronde"),
                                              Waarde(r, UitslagSectie(), "WedstrijdType"), w);
             },
             "Lidnummer"),
        deel(d.indelingen, IndelingSectie(), IndelingRijenVanSeizoen, VerwijderIndelingRijenVanGroepen,
             [&db, jaar](const Rij& r, const db::Values& w) {
                 SchrijfIndelingRijOver(db, jaar, Waarde(r, IndelingSectie(), "Groep"), Waarde(r, IndelingSectie(), "Ronde"), Waarde(r, IndelingSectie(), "Nr"), w);
                 return std::nullopt;
             }),
        deel(d.redenen, RedenSectie(), AfwRedenRijenVanSeizoen, VerwijderAfwRedenRijenVanGroepen,
             [&db, jaar](const Rij& r, const db::Values& w) {
                 SchrijfAfwRedenRijOver(db, jaar, Waarde(r, RedenSectie(), "Groep"), Waarde(r, RedenSectie(), "RedenNr"), w);
                 return std::nullopt;
             }),
        deel(d.afwezig, AfwezigSectie(), AfwRondeRijenVanSeizoen, VerwijderAfwRondeRijenVanGroepen,
             [&db](const Rij& r, const db::Values& w) {
                 return SchrijfAfwRondeRijOver(db, Waarde(r, AfwezigSectie(), "Lidnummer"), Waarde(r, AfwezigSectie(), "Groep"), Waarde(r, AfwezigSectie(), "Ronde"), w);
             },
             "Lidnummer"),
    };
}

} // namespace

ImportUitkomst PasInternToe(CompetitieDocumentOmgeving& o, const InternDocument& d, const uitwisseling::leden::LedenDocument* leden,
                            const invariant::Regels& regels)
{
    const Omgeving& k = o.kern;
    namespace b = tekst::ImportIntern;
    const Sectie& ds = DeelnemerSectie();
    std::set<int> vervangen;  // the competitions the file replaces here
    std::vector<int> groepen; // the same in order
    bool lijsten = false;
    TJaargeg jaar = o.jaar;
    TCompetitiegeg competities = o.competities;

    const auto controleer = [&](const SeizoensLeden& seizoensLeden) {
        // Every player must be a member of the season before anything changes.
        for (size_t i = 0; i < d.deelnemers.rijen.size(); ++i) {
            const Rij& r = d.deelnemers.rijen[i];
            if (!MagVervangen(o, Waarde(r, ds, "Groep")))
                continue;
            const int lid = Waarde(r, ds, "LidNummer");
            if (seizoensLeden.Wacht(lid))
                continue; // refused below with the line of his field
            if (seizoensLeden.Bevat(lid))
                continue;
            if (const int elders = seizoensLeden.Elders(lid)) {
                k.ui.message(MessageKind::Error, Fouttekst(k, InternImport, b::NummerVanAnderSeizoen, d.deelnemers.regels[i],
                                                           QStringLiteral("Lidnummer"), QString::number(lid), elders));
                return false;
            }
            QString t = k.Bericht(b::LidOntbreekt) + QLatin1Char(' ') + k.Bericht(b::LidTekst) + QLatin1Char(' ') + QString::number(lid);
            if (d.deelnemers.regels[i] > 0)
                t += QLatin1Char(' ') + k.Bericht(b::Plaats).arg(d.deelnemers.regels[i]).arg(QStringLiteral("Lidnummer"));
            k.ui.message(MessageKind::Error, t);
            return false;
        }
        // Nothing the file contradicts of itself or of this season is taken.
        if (const std::optional<LeesFout> f = InterneTegenspraak(o.algemeen, o.jaar, o.competities, d, seizoensLeden)) {
            k.ui.message(MessageKind::Error, Fouttekst(k, InternImport, *f));
            return false;
        }
        // The competitions this club runs are left alone, each told once.
        std::set<int> gemeld;
        for (const Rij& r : d.deelnemers.rijen) {
            const int g = Waarde(r, ds, "Groep");
            if (g >= 1 && g <= TCompetitiegeg::MaxGroepen && !MagVervangen(o, g) && gemeld.insert(g).second)
                k.ui.message(MessageKind::Warning, k.Bericht(b::NietVervangen) + QLatin1Char(' ') + QString::number(g));
        }

        // The list layouts are taken over when the user wants them (a fixed-column file before version 500
        // carries them in an older layout).
        lijsten = !d.items.rijen.empty() && (d.tagVorm || d.versie >= 500)
            && k.ui.question(MessageKind::Information, k.Bericht(b::LijstenVraag), Buttons::YesNo) == Answer::Yes;

        for (int g : d.inBestand)
            if (MagVervangen(o, g))
                vervangen.insert(g);
        groepen.assign(vervangen.begin(), vervangen.end());

        const int aantal = Waarde(d.seizoen, SeizoenSectie(), "AantalGroepen");
        ZetVelden(jaar, d.seizoen, SeizoenSectie(), {QStringLiteral("AantalGroepen"), QStringLiteral("StandaardGroep")}, d.tagVorm);
        jaar.AantalGroepen = std::min(std::max(jaar.AantalGroepen, aantal), TCompetitiegeg::MaxGroepen);
        for (const Rij& r : d.competities.rijen) {
            const int g = Waarde(r, CompetitieSectie(), "Groep");
            if (!MagVervangen(o, g))
                continue;
            jaar.AantalGroepen = std::max(jaar.AantalGroepen, g);
            ZetVelden(competities.Gegevens[g], r, CompetitieSectie(), {QStringLiteral("Groep")}, d.tagVorm);
        }
        return true;
    };

    TCompetitiegeg geschreven; // the records as the transaction stores them
    const auto schrijf = [&](const std::set<int>& veranderd) {
        if (lijsten)
            for (const Rij& r : d.items.rijen) {
                const Sectie& is = ItemSectie();
                // The document carries the standings lists' layouts; a row of another main menu is no part of it.
                if (Waarde(r, is, "Hoofdmenu") != LijstHoofdmenu)
                    continue;
                const int volgNr = Waarde(r, is, "VolgNr");
                teksttabellen::SchrijfItemRijOver(k.db, ItemLijst(r), volgNr, WaardenVan(r, is, std::nullopt, QStringLiteral("Tekst")));
                // The heading replaces the one of this installation's language, where it has one.
                teksttabellen::VervangKolomTekst(k.db, k.sel.HuidigeTaal, ItemLijst(r), volgNr,
                                                 r[size_t(is.Index(QStringLiteral("Tekst")))].toString());
            }
        // A player who plays in a competition of the fixed-column form plays in the internal competition.
        if (!d.tagVorm)
            for (const Rij& r : d.deelnemers.rijen)
                if (MagVervangen(o, Waarde(r, ds, "Groep")) && r[size_t(ds.Index(QStringLiteral("Speelt")))].toBool())
                    ZetSpeeltIntern(k.db, Waarde(r, ds, "LidNummer"), true);
        // A competition the file changed owes its recalculation (every one it replaces, where the season's rating
        // settings changed): the mark goes with its settings row. One the file leaves as it is owes nothing.
        geschreven = competities;
        const bool seizoenAnders = !(jaar == o.jaar);
        for (const int g : groepen)
            if (seizoenAnders || veranderd.contains(g) || !(competities.Gegevens[g] == o.competities.Gegevens[g]))
                geschreven.Gegevens[g].Sorteren = true;
        if (seizoenAnders)
            jaar.Write(k.db, k.sel);
        // The member document at the head has marked the competitions whose players it changed (a club's own
        // competition among them): the record takes those marks, so that writing it keeps them.
        uitwisseling::NeemCompetitieMarkeringenOver(k, geschreven);
        if (!(geschreven == o.competities))
            geschreven.Write(k.db, k.sel, jaar.AantalGroepen, 0);
    };

    ImportUitkomst uit = PasDocumentToe(o, d, leden,
                                        {InternImport, controleer, InternDelen(o, d, groepen), schrijf, [&] {
                                             o.jaar = jaar;
                                             o.competities = geschreven;
                                         }},
                                        regels);
    if (uit.geslaagd)
        uit.vervangen = std::move(vervangen);
    return uit;
}

ImportUitkomst ImporteerIntern(CompetitieDocumentOmgeving& o, const QString& bestand)
{
    return Importeer<InternDocument>(o, bestand, InternImport, uitwisseling::Soort::Intern, LeesIntern, PasInternToe);
}

// ---- The external competition document ---------------------------------------------------------

ExternDocument LeesExternDocument(const CompetitieDocumentOmgeving& o, invariant::Weggelaten* weggelaten)
{
    db::Database& db = o.kern.db;
    const int jaar = o.kern.sel.HuidigJaar;
    ExternDocument d;
    d.jaar = jaar;
    d.taal = o.kern.sel.HuidigeTaal;
    d.seizoen = RijUit(o.jaar, ExternSeizoenSectie());
    // A federation player or a board result of a member who is no member of the season (old data) names nobody the
    // document's member document brings: it is left out, so that the document reads back wherever it goes.
    const QSet<int> leden = LidnummersVanSeizoen(db, jaar);
    Vul(d.leden,
        ZonderNietLeden(ExternLidRijenVanSeizoen(db, jaar), leden, {"LidNummer"}, weggelaten,
                        [&o](const db::Row&, int lid) { return o.kern.Bericht(tekst::ExportWeggelaten::BondsspelerZonderLid).arg(lid); }),
        ExternLidSectie());
    // The poules and club teams the season holds, those it kept beyond its counts among them (their teams and board
    // results come along, and a document that names them holds them); one numbered outside a season's entries the
    // rules have left out with what hangs on it (invariant::BondsDocumentRegels). The rest of the federation's rows whole.
    Vul(d.poules, PouleRijenVanSeizoen(db, jaar), PouleSectie());
    Vul(d.clubteams, ClubTeamRijenVanSeizoen(db, jaar), ClubteamSectie());
    Vul(d.borden,
        ZonderNietLeden(BordUitslagRijenVanSeizoen(db, jaar), leden, {"LidNummer"}, weggelaten,
                        [&o](const db::Row& r, int lid) {
                            return o.kern.Bericht(tekst::ExportWeggelaten::BordZonderLid)
                                .arg(r.getInt(u"Team"))
                                .arg(r.getInt(u"Ronde"))
                                .arg(r.getInt(u"Bord"))
                                .arg(lid);
                        }),
        BordSectie());
    Vul(d.teams, TeamRijenVanSeizoen(db, jaar), TeamSectie());
    Vul(d.teamindeling, TeamIndelingRijenVanSeizoen(db, jaar), TeamIndelingSectie());
    Vul(d.teamuitslagen, TeamUitslagRijenVanSeizoen(db, jaar), TeamUitslagSectie());
    return d;
}

std::optional<QByteArray> MaakExternBestand(const CompetitieDocumentOmgeving& o, const QStringList& leden)
{
    return MaakBestand<ExternDocument>(o, uitwisseling::Soort::Extern, LeesExternDocument, [&](const ExternDocument& d) {
        if (o.algemeen.ExportXML)
            return std::optional<QByteArray>(SchrijfExternTagBestand(d, leden.isEmpty() ? LedenBytes(o, {}) : uitwisseling::NaarBestand(leden)));
        return Bestand(o.kern, ExternExport, SchrijfExternVast(d, LedenRegels(o, leden)));
    });
}

bool ExporteerExtern(const CompetitieDocumentOmgeving& o, const QString& bestand, const QStringList& leden)
{
    const std::optional<QByteArray> inhoud = MaakExternBestand(o, leden);
    return inhoud && SchrijfGebruikersbestand(o.kern, bestand, *inhoud);
}

std::optional<QByteArray> MaakExternBestandMetLeden(const CompetitieDocumentOmgeving& o, const QByteArray& leden)
{
    return MaakBestand<ExternDocument>(o, uitwisseling::Soort::Extern, LeesExternDocument, [&](const ExternDocument& d) {
        if (o.algemeen.ExportXML)
            return std::optional<QByteArray>(SchrijfExternTagBestand(d, LedenBytes(o, leden)));
        // The fixed-column form: the member document's lines stand before the document's own.
        const std::optional<QByteArray> eigen = Bestand(o.kern, ExternExport, SchrijfExternVast(d));
        return eigen ? std::optional<QByteArray>(LedenBytes(o, leden) + *eigen) : std::nullopt;
    });
}

bool ExporteerExternMetLeden(const CompetitieDocumentOmgeving& o, const QString& bestand, const QByteArray& leden)
{
    const std::optional<QByteArray> inhoud = MaakExternBestandMetLeden(o, leden);
    return inhoud && SchrijfGebruikersbestand(o.kern, bestand, *inhoud);
}

namespace {

// A line of the file and a field on it.
struct Plek {
    int regel = 0;
    QString veld;
};

// Where the document names the first poule or club team number outside the entries a season holds, or
// counts beyond them (the season's own counts as the document sets them). A record beyond the counts is a
// row the season kept when its count was lowered: stored as it is, and read again once the count is raised.
std::optional<Plek> NummerBuitenSeizoen(const ExternDocument& d, const TJaargeg& jaar)
{
    const int poules = TPoulegeg::MaxPoules;
    const int teams = TClubTeamGeg::MaxTeams;
    const int seizoenRegel = d.seizoenRegel;
    if (jaar.AantalPoules < 0 || jaar.AantalPoules > TPoulegeg::MaxPoules)
        return Plek{seizoenRegel, QStringLiteral("AantalPoules")};
    if (jaar.AantalTeams < 0 || jaar.AantalTeams > TClubTeamGeg::MaxTeams)
        return Plek{seizoenRegel, QStringLiteral("AantalTeams")};
    const auto buiten = [](const Sectierijen& rijen, const Sectie& s, const char* kolom, const char* veld, int hoogste,
                           bool nulMag) -> std::optional<Plek> {
        const size_t i = size_t(s.Index(QLatin1String(kolom)));
        for (size_t r = 0; r < rijen.rijen.size(); ++r) {
            const QVariant& w = rijen.rijen[r][i];
            if (!w.isValid() || w.isNull())
                continue;
            const int n = w.toInt();
            if ((n == 0 && nulMag) || (n >= 1 && n <= hoogste))
                continue;
            return Plek{rijen.regels[r], QLatin1String(veld)};
        }
        return std::nullopt;
    };
    if (auto f = buiten(d.poules, PouleSectie(), "Poule", "Poulenummer", poules, false))
        return f;
    if (auto f = buiten(d.clubteams, ClubteamSectie(), "Team", "Teamnummer", teams, false))
        return f;
    if (auto f = buiten(d.clubteams, ClubteamSectie(), "Poule", "Poulenummer", poules, true))
        return f;
    return std::nullopt;
}


// The external document's sections as they reach their owners: the season's rows of each section the file
// carries compared with its records; where anything changes, the section's rows of the season cleared and written
// again. A board result keeps the kind of game the document does not carry while its player and score stay.
std::vector<ImportDeel> ExternDelen(db::Database& db, const ExternDocument& d)
{
    const int jaar = d.jaar;
    const auto deel = [&db, jaar](const Sectierijen& rijen, const Sectie& s, std::vector<db::Row> (*lees)(db::Database&, int),
                                  void (*verwijder)(db::Database&, int), std::function<std::optional<int>(const Rij&, db::Values)> schrijf,
                                  const char* nummer = nullptr, std::vector<const char*> zelfdeRij = {}) {
        return ImportDeel{rijen,
                          s,
                          [&db, jaar, lees] { return lees(db, jaar); },
                          [&db, jaar, verwijder](const std::set<int>&) {
                              verwijder(db, jaar);
                              return std::set<int>{0};
                          },
                          std::move(schrijf),
                          nummer,
                          nullptr,
                          {},
                          std::move(zelfdeRij)};
    };
    return {
        deel(d.leden, ExternLidSectie(), ExternLidRijenVanSeizoen, VerwijderExternLidRijenVanSeizoen,
             [&db](const Rij& r, db::Values w) { return SchrijfExternLidRijOver(db, Waarde(r, ExternLidSectie(), "LidNummer"), w); },
             "LidNummer"),
        deel(d.poules, PouleSectie(), PouleRijenVanSeizoen, VerwijderPouleRijenVanSeizoen,
             [&db, jaar](const Rij& r, db::Values w) {
                 SchrijfPouleRijOver(db, jaar, Waarde(r, PouleSectie(), "Poule"), w);
                 return std::nullopt;
             }),
        deel(d.clubteams, ClubteamSectie(), ClubTeamRijenVanSeizoen, VerwijderClubTeamRijenVanSeizoen,
             [&db, jaar](const Rij& r, db::Values w) {
                 SchrijfClubTeamRijOver(db, jaar, Waarde(r, ClubteamSectie(), "Team"), w);
                 return std::nullopt;
             }),
        deel(d.borden, BordSectie(), BordUitslagRijenVanSeizoen, VerwijderBordUitslagRijenVanSeizoen,
             [&db, jaar](const Rij& r, db::Values w) {
                 const Sectie& s = BordSectie();
                 SchrijfBordUitslagRijOver(db, jaar, Waarde(r, s, "Team"), Waarde(r, s, "Ronde"), Waarde(r, s, "Bord"), w);
                 return std::nullopt;
             },
             nullptr, {"LidNummer", "Score"}),
        deel(d.teams, TeamSectie(), TeamRijenVanSeizoen, VerwijderTeamRijenVanSeizoen,
             [&db](const Rij& r, db::Values w) { return SchrijfTeamRijOver(db, Waarde(r, TeamSectie(), "TeamNummer"), w); }, "TeamNummer"),
        deel(d.teamindeling, TeamIndelingSectie(), TeamIndelingRijenVanSeizoen, VerwijderTeamIndelingRijenVanSeizoen,
             [&db](const Rij& r, db::Values w) {
                 const Sectie& s = TeamIndelingSectie();
                 return SchrijfTeamIndelingRijOver(db, Waarde(r, s, "TeamNummer"), Waarde(r, s, "Ronde"), w);
             },
             "TeamNummer"),
        deel(d.teamuitslagen, TeamUitslagSectie(), TeamUitslagRijenVanSeizoen, VerwijderTeamUitslagRijenVanSeizoen,
             [&db](const Rij& r, db::Values w) {
                 const Sectie& s = TeamUitslagSectie();
                 return SchrijfTeamUitslagRijOver(db, Waarde(r, s, "TeamNummer"), Waarde(r, s, "Ronde"), w);
             },
             "TeamNummer"),
    };
}

} // namespace

ImportUitkomst PasExternToe(CompetitieDocumentOmgeving& o, const ExternDocument& d, const uitwisseling::leden::LedenDocument* leden,
                            const invariant::Regels& regels)
{
    const Omgeving& k = o.kern;
    namespace b = tekst::ImportExtern;
    TJaargeg jaar = o.jaar;
    TPoulegeg poules;
    TClubTeamGeg clubteams;

    const auto controleer = [&](const SeizoensLeden& seizoensLeden) {
        // Every federation member must be a member of the season before anything changes.
        const Sectie& ls = ExternLidSectie();
        for (size_t i = 0; i < d.leden.rijen.size(); ++i) {
            const int lid = Waarde(d.leden.rijen[i], ls, "LidNummer");
            if (seizoensLeden.Wacht(lid))
                continue; // refused below with the line of his field
            if (seizoensLeden.Bevat(lid))
                continue;
            const int elders = seizoensLeden.Elders(lid);
            k.ui.message(MessageKind::Error, Fouttekst(k, ExternImport, elders ? b::NummerVanAnderSeizoen : b::GeenSeizoenslid,
                                                       d.leden.regels[i], QStringLiteral("Lidnummer"), QString::number(lid), elders));
            return false;
        }
        ZetVelden(jaar, d.seizoen, ExternSeizoenSectie(), {}, d.tagVorm);
        // The season reads its poules and club teams by number up to their entries only: a row beyond them
        // would be stored and never read again, so the file is refused where it names one.
        if (const std::optional<Plek> f = NummerBuitenSeizoen(d, jaar)) {
            k.ui.message(MessageKind::Error, Fouttekst(k, ExternImport, b::BuitenSeizoen, f->regel, f->veld));
            return false;
        }
        // Nothing the file contradicts of itself or of this season is taken.
        if (const std::optional<LeesFout> f = ExterneTegenspraak(k, jaar, o.poules, o.clubteams, d, seizoensLeden)) {
            k.ui.message(MessageKind::Error, Fouttekst(k, ExternImport, *f));
            return false;
        }
        return true;
    };

    const auto schrijf = [&](const std::set<int>& veranderd) {
        // Where the file changed the season's federation rows or settings, its standings and players' figures owe
        // their recalculation, until it stores them; a file that says what is stored owes none.
        const bool seizoenAnders = !(jaar == o.jaar);
        if (seizoenAnders)
            jaar.Write(k.db, k.sel);
        if (seizoenAnders || !veranderd.empty()) {
            recordtabellen::ZetBondsMarkering(k.db, d.jaar, recordtabellen::BondsMarkering::Spelers, true);
            recordtabellen::ZetBondsMarkering(k.db, d.jaar, recordtabellen::BondsMarkering::Teams, true);
        }
        // The poules and club teams as they now stand, for the context: the recalculations that follow
        // count each poule's and club team's rounds up to its last entered round, which the file brought
        // (a section the file lacks leaves the stored rows).
        poules.Read(k.db, k.sel, jaar.AantalPoules);
        Selectie sel = k.sel;
        clubteams.Read(k.db, sel, jaar.AantalTeams);
    };

    return PasDocumentToe(o, d, leden, {ExternImport, controleer, ExternDelen(k.db, d), schrijf, [&] {
                                            o.jaar = jaar;
                                            o.poules = poules;
                                            o.clubteams = clubteams;
                                        }},
                          regels);
}

ImportUitkomst ImporteerExtern(CompetitieDocumentOmgeving& o, const QString& bestand)
{
    return Importeer<ExternDocument>(o, bestand, ExternImport, uitwisseling::Soort::Extern, LeesExtern, PasExternToe);
}

bool HerberekenBonds(CompetitieDocumentOmgeving& o)
{
    const bool teams = SorteerTeams(o.kern, o.jaar, o.poules);
    return bond::HerberekenBondsspelers(bond::BondsSpelersOmgeving{o.kern, o.jaar, o.clubteams}).has_value() && teams;
}

} // namespace club
