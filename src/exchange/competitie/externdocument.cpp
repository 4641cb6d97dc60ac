// The external competition document: the season's federation competition read into it and written to a
// file, and a file's document written into the season by the import's frame (documentkader.h); the
// federation's recalculations an import owes.
#include "documentkader.h"

#include "app/state/schrijfbestand.h"
#include "app/records/recordtabellen.h"
#include "app/records/seizoensrecordrijen.h"
#include "exchange/competitie/engine/controle.h"
#include "federation/players/herberekenen.h"
#include "federation/tabellen/seizoensbondsrijen.h"
#include "federation/teamresults/teamsorteren.h"
#include "members/tabellen/seizoensbondsleden.h"
#include "members/tabellen/spelers.h"
#include "members/tabellen/uitwisseling.h"
#include "tekst/competitiedocumenten.h"
#include "tekst/exchange.h"

#include <algorithm>
#include <limits>
#include <set>

namespace club {

using namespace competitiedoc;
using namespace competitiedocumenten;

namespace {

constexpr ExportTeksten ExternExport{tekst::ExportExtern::TeLang, tekst::ExportExtern::Afgerond, tekst::ExportExtern::AfgerondeWaarde};

tekst::Bericht ExternLeesfout(LeesReden r)
{
    switch (r) {
    case LeesReden::OnleesbaarJaar: return tekst::ImportExtern::JaarGeenGetal;
    case LeesReden::GeenMarkering:
    case LeesReden::AfgebrokenDocument: return tekst::ImportExtern::DocumentOntbreekt;
    case LeesReden::OnbekendeRegel: return tekst::ImportExtern::OnbekendeSectie;
    case LeesReden::OnleesbareRegel: return tekst::ImportExtern::RegelOnleesbaar;
    case LeesReden::TekstNaVelden: return tekst::ImportExtern::TekstNaVelden;
    case LeesReden::RegelTeKort: return tekst::ImportExtern::RegelTeKort;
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

constexpr ImportTeksten ExternImport{tekst::ImportExtern::AnderSeizoen,   tekst::ImportExtern::NieuwereVersie,
                                     tekst::ImportExtern::OudereVersie,   tekst::ImportExtern::BestandOnleesbaar,
                                     tekst::ImportExtern::Opslagfout,     tekst::ImportExtern::Plaats,
                                     tekst::ImportExtern::IngekorteNamen, tekst::ImportExtern::Onmogelijk,
                                     tekst::ImportExtern::Regel,          ExternLeesfout};

} // namespace

namespace competitiedocumenten {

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

bool ControleerExternBestand(const CompetitieDocumentOmgeving& o, const QString& bestand, int jaar)
{
    return ControleerBestand<ExternDocument>(o, bestand, uitwisseling::Soort::Extern, jaar, ExternImport, LeesExtern,
                                             [&o](const ExternDocument& d, DocumentSeizoen& seizoen, const SeizoensLeden& leden) {
                                                 ZetVelden(seizoen.jaar, d.seizoen, ExternSeizoenSectie(), {}, d.tagVorm);
                                                 return ExterneTegenspraak(o.kern, seizoen.jaar, seizoen.poules, seizoen.clubteams, d, leden);
                                             });
}

} // namespace competitiedocumenten

// ---- The export ----------------------------------------------------------------------------------

namespace {

// Each club team's captain by name beside its row, as the member document names a person: one who is no member of
// the season is in no member document, and the installation that reads the file takes him into its register so.
void NoemTeamleiders(db::Database& db, Sectierijen& clubteams)
{
    const Sectie& s = ClubteamSectie();
    for (Rij& r : clubteams.rijen) {
        const int leider = r[s.Plek("TeamLeider")].toInt();
        const std::optional<db::Row> p = leider >= 1 ? ZoekPersoon(db, leider) : std::nullopt;
        if (!p)
            continue;
        r[s.TagPlek("TeamLeiderVoorNaam")] = p->getString(u"Voornaam");
        r[s.TagPlek("TeamLeiderVoorvoegsel")] = p->getString(u"Voorvoegsel");
        r[s.TagPlek("TeamLeiderNaam")] = p->getString(u"Naam");
    }
}

} // namespace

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
    NoemTeamleiders(db, d.clubteams);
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
    std::vector<Afgerond> afgerond;
    std::optional<QByteArray> uit = MaakBestand<ExternDocument>(
        o, uitwisseling::Soort::Extern, LeesExternDocument,
        [&](const ExternDocument& d) {
            if (o.algemeen.ExportXML)
                return std::optional<QByteArray>(SchrijfExternTagBestand(d, leden.isEmpty() ? LedenBytes(o, {}) : uitwisseling::NaarBestand(leden)));
            return Bestand(o.kern, ExternExport, SchrijfExternVast(d, LedenRegels(o, leden), &afgerond));
        },
        std::numeric_limits<int>::max());
    if (uit)
        MeldAfgerond(o.kern, ExternExport, afgerond);
    return uit;
}

bool ExporteerExtern(const CompetitieDocumentOmgeving& o, const QString& bestand, const QStringList& leden)
{
    const std::optional<QByteArray> inhoud = MaakExternBestand(o, leden);
    return inhoud && SchrijfGebruikersbestand(o.kern, bestand, *inhoud);
}

std::optional<QByteArray> MaakExternBestandMetLeden(const CompetitieDocumentOmgeving& o, const QByteArray& leden)
{
    std::vector<Afgerond> afgerond;
    std::optional<QByteArray> uit = MaakBestand<ExternDocument>(
        o, uitwisseling::Soort::Extern, LeesExternDocument,
        [&](const ExternDocument& d) {
            if (o.algemeen.ExportXML)
                return std::optional<QByteArray>(SchrijfExternTagBestand(d, LedenBytes(o, leden)));
            // The fixed-column form: the member document's lines stand before the document's own.
            const std::optional<QByteArray> eigen = Bestand(o.kern, ExternExport, SchrijfExternVast(d, {}, &afgerond));
            return eigen ? std::optional<QByteArray>(LedenBytes(o, leden) + *eigen) : std::nullopt;
        },
        std::numeric_limits<int>::max());
    if (uit)
        MeldAfgerond(o.kern, ExternExport, afgerond);
    return uit;
}

bool ExporteerExternMetLeden(const CompetitieDocumentOmgeving& o, const QString& bestand, const QByteArray& leden)
{
    const std::optional<QByteArray> inhoud = MaakExternBestandMetLeden(o, leden);
    return inhoud && SchrijfGebruikersbestand(o.kern, bestand, *inhoud);
}

// ---- The import ----------------------------------------------------------------------------------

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
        const size_t i = s.Plek(kolom);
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

} // namespace

namespace competitiedocumenten {

// The external document's sections as they reach their owners: the season's rows of each section the file carries
// compared with its records by the rule, and a stored row no record names gone. A board result of a file that does
// not carry its kind of game (an earlier version's) keeps the stored kind while its player and score stay. The parts
// write in the import's frame, after
// this function has returned: each holds what it needs by value.
std::vector<ImportDeel> ExternDelen(db::Database& database, const ExternDocument& d)
{
    db::Database* const db = &database;
    const int jaar = d.jaar;
    const auto deel = [db, jaar](const Sectierijen& rijen, const Sectie& s, std::vector<db::Row> (*lees)(db::Database&, int),
                                 std::function<std::optional<int>(const Rij&, const db::Values&)> voegToe,
                                 void (*werkBij)(db::Database&, const db::Values&, const db::Values&),
                                 void (*verwijder)(db::Database&, const db::Values&), const char* nummer = nullptr,
                                 std::vector<const char*> zelfdeRij = {}) {
        return ImportDeel{rijen,
                          s,
                          [db, jaar, lees] { return lees(*db, jaar); },
                          std::move(voegToe),
                          [db, werkBij](const Rij&, const db::Values& sleutel, const db::Values& w) { werkBij(*db, sleutel, w); },
                          [db, verwijder](const db::Values& sleutel) { verwijder(*db, sleutel); },
                          nummer,
                          nullptr,
                          {},
                          {},
                          std::move(zelfdeRij)};
    };
    return {
        deel(d.leden, ExternLidSectie(), ExternLidRijenVanSeizoen,
             [db](const Rij& r, const db::Values& w) { return SchrijfExternLidRijOver(*db, Waarde(r, ExternLidSectie(), "LidNummer"), w); },
             WerkExternLidRijBij, VerwijderExternLidRij, "LidNummer"),
        deel(d.poules, PouleSectie(), PouleRijenVanSeizoen,
             [db, jaar](const Rij& r, const db::Values& w) {
                 SchrijfPouleRijOver(*db, jaar, Waarde(r, PouleSectie(), "Poule"), w);
                 return std::nullopt;
             },
             WerkPouleRijBij, VerwijderPouleRij),
        deel(d.clubteams, ClubteamSectie(), ClubTeamRijenVanSeizoen,
             [db, jaar](const Rij& r, const db::Values& w) {
                 SchrijfClubTeamRijOver(*db, jaar, Waarde(r, ClubteamSectie(), "Team"), w);
                 return std::nullopt;
             },
             WerkClubTeamRijBij, VerwijderClubTeamRij),
        deel(d.borden, BordSectie(), BordUitslagRijenVanSeizoen,
             [db, jaar](const Rij& r, const db::Values& w) {
                 const Sectie& s = BordSectie();
                 SchrijfBordUitslagRijOver(*db, jaar, Waarde(r, s, "Team"), Waarde(r, s, "Ronde"), Waarde(r, s, "Bord"), w);
                 return std::nullopt;
             },
             WerkBordUitslagRijBij, VerwijderBordUitslagRij, nullptr, {"LidNummer", "Score"}),
        deel(d.teams, TeamSectie(), TeamRijenVanSeizoen,
             [db](const Rij& r, const db::Values& w) { return SchrijfTeamRijOver(*db, Waarde(r, TeamSectie(), "TeamNummer"), w); },
             WerkTeamRijBij, VerwijderTeamRij, "TeamNummer"),
        deel(d.teamindeling, TeamIndelingSectie(), TeamIndelingRijenVanSeizoen,
             [db](const Rij& r, const db::Values& w) {
                 const Sectie& s = TeamIndelingSectie();
                 return SchrijfTeamIndelingRijOver(*db, Waarde(r, s, "TeamNummer"), Waarde(r, s, "Ronde"), w);
             },
             WerkTeamIndelingRijBij, VerwijderTeamIndelingRij, "TeamNummer"),
        deel(d.teamuitslagen, TeamUitslagSectie(), TeamUitslagRijenVanSeizoen,
             [db](const Rij& r, const db::Values& w) {
                 const Sectie& s = TeamUitslagSectie();
                 return SchrijfTeamUitslagRijOver(*db, Waarde(r, s, "TeamNummer"), Waarde(r, s, "Ronde"), w);
             },
             WerkTeamUitslagRijBij, VerwijderTeamUitslagRij, "TeamNummer"),
    };
}

} // namespace competitiedocumenten

namespace {

// Whether the member document at the file's head brings person `speler`.
bool BrengtPersoon(const uitwisseling::leden::LedenDocument* leden, int speler)
{
    return leden && std::any_of(leden->spelers.begin(), leden->spelers.end(), [speler](const auto& s) { return s.Spelernummer == speler; });
}

// A club team's captain the register here lacks: the line and club team of the record that names him, his number
// and, where the file gives it, his name.
struct OnbekendeTeamleider {
    int regel = 0;
    int team = 0;
    int leider = 0;
    QString voornaam, voorvoegsel, naam;
};

// The document as this register can take it: a club team's captain is a person of the register, named in the file by
// the number the installation that wrote it gives him. One this register lacks and the member part at the file's head
// does not bring (a captain who is no member of the season there) is taken into the register by the name the record
// gives him beside its row (`opgenomen`), where this installation takes its register from files; else, or where the
// record gives no name (a file of an earlier version), he is taken as none (`zonder`).
ExternDocument MetBekendeTeamleiders(db::Database& db, const ExternDocument& d, const uitwisseling::leden::LedenDocument* leden,
                                     bool registerHier, std::vector<OnbekendeTeamleider>& opgenomen, std::vector<OnbekendeTeamleider>& zonder)
{
    ExternDocument eigen = d;
    const Sectie& s = ClubteamSectie();
    const size_t plek = s.Plek("TeamLeider");
    for (size_t i = 0; i < eigen.clubteams.rijen.size(); ++i) {
        Rij& r = eigen.clubteams.rijen[i];
        const int leider = r[plek].toInt();
        if (leider < 1 || ZoekPersoon(db, leider) || BrengtPersoon(leden, leider))
            continue;
        const auto tekst = [&r, &s](const char* tag) { return r[s.TagPlek(tag)].toString().trimmed(); };
        OnbekendeTeamleider t{eigen.clubteams.regels[i], Waarde(r, s, "Team"), leider, tekst("TeamLeiderVoorNaam"), tekst("TeamLeiderVoorvoegsel"),
                              tekst("TeamLeiderNaam")};
        if (!registerHier && !t.naam.isEmpty()) {
            opgenomen.push_back(std::move(t));
            continue;
        }
        r[plek] = 0;
        zonder.push_back(std::move(t));
    }
    return eigen;
}

// The persons of the captains `opgenomen` names, added to the register, each once, as a new member's person is (the
// season as his start year).
void NeemTeamleidersOp(db::Database& db, int jaar, const std::vector<OnbekendeTeamleider>& opgenomen)
{
    std::set<int> gedaan;
    for (const OnbekendeTeamleider& t : opgenomen)
        if (gedaan.insert(t.leider).second) {
            uitwisseling::leden::SpelerRecord p;
            p.Spelernummer = t.leider;
            p.VoorNaam = t.voornaam;
            p.Voorvoegsel = t.voorvoegsel;
            p.Naam = t.naam;
            p.BeginJaar = jaar;
            uitwisseling::VoegPersoonToe(db, p);
        }
}

} // namespace

ImportUitkomst PasExternToe(CompetitieDocumentOmgeving& o, const ExternDocument& bestand, const uitwisseling::leden::LedenDocument* leden,
                            const invariant::Regels& regels)
{
    const Omgeving& k = o.kern;
    namespace b = tekst::ImportExtern;
    std::vector<OnbekendeTeamleider> opgenomen, zonderTeamleider;
    const ExternDocument d = MetBekendeTeamleiders(k.db, bestand, leden, o.algemeen.Ledenregistratie, opgenomen, zonderTeamleider);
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
        NeemTeamleidersOp(k.db, d.jaar, opgenomen);
        // Where the file changed the season's federation rows or settings, its standings and players' figures owe
        // their recalculation, until it stores them; a file that says what is stored owes none.
        const bool seizoenAnders = !(jaar == o.jaar);
        jaar.WriteChanges(k.db, k.sel, o.jaar);
        if (seizoenAnders || !veranderd.empty())
            recordtabellen::ZetBondsMarkeringen(k.db, d.jaar);
        // The poules and club teams as they now stand, for the context: the recalculations that follow
        // count each poule's and club team's rounds up to its last entered round, which the file brought
        // (a section the file lacks leaves the stored rows).
        poules.Read(k.db, k.sel, jaar.AantalPoules);
        Selectie sel = k.sel;
        clubteams.Read(k.db, sel, jaar.AantalTeams);
    };

    const ImportUitkomst uit = PasDocumentToe(o, d, leden,
                                              {ExternImport, controleer, [&] { return ExternDelen(k.db, d); }, schrijf,
                                               [&] {
                                                   o.jaar = jaar;
                                                   o.poules = poules;
                                                   o.clubteams = clubteams;
                                               }},
                                              regels);
    // Said once, after the import: the captains taken into the register, and those taken as none, each with his line.
    QStringList delen;
    const auto noem = [&](tekst::Bericht kop, const std::vector<OnbekendeTeamleider>& leiders, const std::function<QString(const OnbekendeTeamleider&)>& wie) {
        if (!uit.geslaagd || leiders.empty())
            return;
        QString t = k.Bericht(kop);
        for (const OnbekendeTeamleider& l : leiders)
            t += QLatin1Char('\n') + k.Bericht(b::Plaats).arg(l.regel).arg(QStringLiteral("TeamLeider")) + QLatin1Char(' ') + wie(l);
        delen << t;
    };
    noem(b::TeamleidersOpgenomen, opgenomen, [&k](const OnbekendeTeamleider& l) {
        const QString naam = QStringList{l.voornaam, l.voorvoegsel, l.naam}.join(QLatin1Char(' ')).simplified();
        return k.Bericht(b::TeamleiderOpgenomen).arg(QString::number(l.team), naam, QString::number(l.leider));
    });
    noem(b::TeamleidersZonderPersoon, zonderTeamleider,
         [&k](const OnbekendeTeamleider& l) { return k.Bericht(b::TeamleiderZonderPersoon).arg(l.team).arg(l.leider); });
    if (!delen.isEmpty())
        k.ui.message(MessageKind::Information, delen.join(QStringLiteral("\n\n")));
    return uit;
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
