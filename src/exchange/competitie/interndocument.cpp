// The internal competition document: the season's competitions read into it and written to a file, and a
// file's document written into the season by the import's frame (documentkader.h).
#include "documentkader.h"

#include "app/state/schrijfbestand.h"
#include "app/texts/lijstindelingrijen.h"
#include "competition/pairing/tabellen/seizoensindeling.h"
#include "competition/participants/tabellen/seizoensdeelnemers.h"
#include "competition/results/tabellen/seizoensuitslagen.h"
#include "competition/soortranglijst.h"
#include "exchange/competitie/engine/controle.h"
#include "exchange/members/ledenuitwisseling.h"
#include "members/tabellen/uitwisseling.h"
#include "seasons/tabellen/seizoensredenen.h"
#include "tekst/competitiedocumenten.h"
#include "tekst/exchange.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace club {

using namespace competitiedoc;
using namespace competitiedocumenten;

namespace {

constexpr ExportTeksten InternExport{tekst::ExportIntern::TeLang, tekst::ExportIntern::Afgerond, tekst::ExportIntern::AfgerondeWaarde};

tekst::Bericht InternLeesfout(LeesReden r)
{
    switch (r) {
    case LeesReden::OnleesbaarJaar: return tekst::ImportIntern::JaarGeenGetal;
    case LeesReden::GeenMarkering:
    case LeesReden::AfgebrokenDocument: return tekst::ImportIntern::DocumentOntbreekt;
    case LeesReden::OnbekendeRegel: return tekst::ImportIntern::OnbekendeSectie;
    case LeesReden::OnleesbareRegel: return tekst::ImportIntern::RegelOnleesbaar;
    case LeesReden::TekstNaVelden: return tekst::ImportIntern::TekstNaVelden;
    case LeesReden::RegelTeKort: return tekst::ImportIntern::RegelTeKort;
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

constexpr ImportTeksten InternImport{tekst::ImportIntern::AnderSeizoen,   tekst::ImportIntern::NieuwereVersie,
                                     tekst::ImportIntern::OudereVersie,   tekst::ImportIntern::BestandOnleesbaar,
                                     tekst::ImportIntern::Opslagfout,     tekst::ImportIntern::Plaats,
                                     tekst::ImportIntern::IngekorteNamen, tekst::ImportIntern::Onmogelijk,
                                     tekst::ImportIntern::Regel,          InternLeesfout};

// The competitions the internal document carries: those the season counts.
int GroepenInDocument(const CompetitieDocumentOmgeving& o)
{
    return std::clamp(o.jaar.AantalGroepen, 0, TCompetitiegeg::MaxGroepen);
}

// Whether this installation lets a file replace competition `g`: always, unless it keeps the internal
// competition itself and runs that competition.
bool MagVervangen(const CompetitieDocumentOmgeving& o, int g)
{
    return competitiedocumenten::MagVervangen(o.algemeen, o.jaar, o.competities, g);
}

teksttabellen::LijstSleutel ItemLijst(const Rij& rij)
{
    const Sectie& s = ItemSectie();
    return {Waarde(rij, s, "Hoofdmenu"), Waarde(rij, s, "Menu"), Waarde(rij, s, "Submenu"), Waarde(rij, s, "Prog")};
}

} // namespace

namespace competitiedocumenten {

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

bool ControleerInternBestand(const CompetitieDocumentOmgeving& o, const QString& bestand, int jaar)
{
    return ControleerBestand<InternDocument>(o, bestand, uitwisseling::Soort::Intern, jaar, InternImport, LeesIntern,
                                             [&o](const InternDocument& d, DocumentSeizoen& seizoen, const SeizoensLeden& leden) {
                                                 return InterneTegenspraak(o.algemeen, seizoen.jaar, seizoen.competities, d, leden);
                                             });
}

} // namespace competitiedocumenten

// ---- The export ----------------------------------------------------------------------------------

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
        rij[CompetitieSectie().Plek("Groep")] = g;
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
    for (const db::Row& r : itemRijen) {
        Rij rij = ItemRijVan(r, itemPlek);
        if (soorten.contains(Waarde(rij, is, "Prog")))
            d.items.Voeg(std::move(rij));
    }
    return d;
}

namespace {

// The internal document in the form the general settings choose, with `kop` (the member document's bytes) at the
// head of the tag form. A breach among the rows of a competition the document does not carry is named with those
// rows alone.
std::optional<QByteArray> InternBestand(const CompetitieDocumentOmgeving& o, const std::function<QByteArray()>& kop)
{
    std::vector<Afgerond> afgerond;
    std::optional<QByteArray> uit = MaakBestand<InternDocument>(
        o, uitwisseling::Soort::Intern, LeesInternDocument,
        [&](const InternDocument& d) {
            if (!o.algemeen.ExportXML)
                return Bestand(o.kern, InternExport, SchrijfInternVast(d, &afgerond));
            QByteArray bestand = kop();
            SchrijfInternTagBestand(d, bestand);
            return std::optional<QByteArray>(bestand);
        },
        GroepenInDocument(o));
    if (uit)
        MeldAfgerond(o.kern, InternExport, afgerond);
    return uit;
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

// ---- The import ----------------------------------------------------------------------------------

namespace competitiedocumenten {

// The internal document's sections as they reach their owners: the stored rows of the competitions it may write
// compared with its records by the rule; a stored row no record names goes where its competition is one the file
// replaces (`vervangen`). The parts write in the import's frame, after this function has returned: each holds what
// it needs by value.
std::vector<ImportDeel> InternDelen(const CompetitieDocumentOmgeving& o, const InternDocument& d, const std::set<int>& vervangen)
{
    db::Database* const db = &o.kern.db;
    const CompetitieDocumentOmgeving* const omgeving = &o;
    const int jaar = d.jaar;
    const auto deel = [db, omgeving, jaar, vervangen](const Sectierijen& rijen, const Sectie& s,
                                                      std::vector<db::Row> (*lees)(db::Database&, int, int),
                                                      std::function<std::optional<int>(const Rij&, const db::Values&)> voegToe,
                                                      void (*werkBij)(db::Database&, const db::Values&, const db::Values&),
                                                      void (*verwijder)(db::Database&, const db::Values&), const char* nummer = nullptr) {
        return ImportDeel{rijen,
                          s,
                          [db, omgeving, jaar, lees] {
                              std::vector<db::Row> rijen = lees(*db, jaar, TCompetitiegeg::MaxGroepen);
                              std::erase_if(rijen, [&](const db::Row& r) { return !club::MagVervangen(*omgeving, r.getInt(u"Groep")); });
                              return rijen;
                          },
                          std::move(voegToe),
                          [db, werkBij](const Rij&, const db::Values& sleutel, const db::Values& w) { werkBij(*db, sleutel, w); },
                          [db, verwijder](const db::Values& sleutel) { verwijder(*db, sleutel); },
                          nummer,
                          "Groep",
                          [omgeving, s = &s](const Rij& r) { return club::MagVervangen(*omgeving, Waarde(r, *s, "Groep")); },
                          [vervangen](int g) { return vervangen.contains(g); }};
    };
    return {
        deel(d.deelnemers, DeelnemerSectie(), DeelnemerRijenVanSeizoen,
             [db](const Rij& r, const db::Values& w) {
                 return SchrijfDeelnemerRijOver(*db, Waarde(r, DeelnemerSectie(), "LidNummer"), Waarde(r, DeelnemerSectie(), "Groep"), w);
             },
             WerkDeelnemerRijBij, VerwijderDeelnemerRij, "LidNummer"),
        deel(d.ronden, RondeSectie(), RondeDatumRijenVanSeizoen,
             [db, jaar](const Rij& r, const db::Values& w) {
                 SchrijfRondeDatumRijOver(*db, jaar, Waarde(r, RondeSectie(), "Groep"), Waarde(r, RondeSectie(), "Ronde"), w);
                 return std::nullopt;
             },
             WerkRondeDatumRijBij, VerwijderRondeDatumRij),
        deel(d.uitslagen, UitslagSectie(), UitslagRijenVanSeizoen,
             [db](const Rij& r, const db::Values& w) {
                 const Sectie& s = UitslagSectie();
                 return SchrijfUitslagRijOver(*db, Waarde(r, s, "Lidnummer"), Waarde(r, s, "Groep"), Waarde(r, s, "Ronde"), Waarde(r, s, "WedstrijdType"), w);
             },
             WerkUitslagRijBij, VerwijderUitslagRij, "Lidnummer"),
        deel(d.indelingen, IndelingSectie(), IndelingRijenVanSeizoen,
             [db, jaar](const Rij& r, const db::Values& w) {
                 const Sectie& s = IndelingSectie();
                 SchrijfIndelingRijOver(*db, jaar, Waarde(r, s, "Groep"), Waarde(r, s, "Ronde"), Waarde(r, s, "Nr"), w);
                 return std::nullopt;
             },
             WerkIndelingRijBij, VerwijderIndelingRij),
        deel(d.redenen, RedenSectie(), AfwRedenRijenVanSeizoen,
             [db, jaar](const Rij& r, const db::Values& w) {
                 SchrijfAfwRedenRijOver(*db, jaar, Waarde(r, RedenSectie(), "Groep"), Waarde(r, RedenSectie(), "RedenNr"), w);
                 return std::nullopt;
             },
             WerkAfwRedenRijBij, VerwijderAfwRedenRij),
        deel(d.afwezig, AfwezigSectie(), AfwRondeRijenVanSeizoen,
             [db](const Rij& r, const db::Values& w) {
                 const Sectie& s = AfwezigSectie();
                 return SchrijfAfwRondeRijOver(*db, Waarde(r, s, "Lidnummer"), Waarde(r, s, "Groep"), Waarde(r, s, "Ronde"), w);
             },
             WerkAfwRondeRijBij, VerwijderAfwRondeRij, "Lidnummer"),
    };
}

// The layouts of the standings lists the document carries, taken over by the rule: each compared with the stored
// layout of its key as the document carries that (its heading in this installation's language cut to the
// document's 50 letters and trimmed), so that a layout the file says the same of keeps its row and a heading
// longer than the document's or with blanks around it stays whole; a heading the file says otherwise of replaces
// the one of this installation's language, where it has one. A layout the document does not name stays, and a
// row of another main menu is no part of the document.
ImportDeel ItemDeel(const CompetitieDocumentOmgeving& o, const InternDocument& d)
{
    db::Database* const db = &o.kern.db;
    const int taal = o.kern.sel.HuidigeTaal;
    const Sectie& is = ItemSectie();
    const auto vanLijsten = [](const Rij& r) { return Waarde(r, ItemSectie(), "Hoofdmenu") == LijstHoofdmenu; };
    std::set<int> progs;
    for (const Rij& r : d.items.rijen)
        if (vanLijsten(r))
            progs.insert(Waarde(r, is, "Prog"));
    const auto kop = [db, taal](const Rij& r, const QVariant& tekst) {
        teksttabellen::VervangKolomTekst(*db, taal, ItemLijst(r), Waarde(r, ItemSectie(), "VolgNr"), tekst.toString());
    };
    const auto zonderKop = [](db::Values w) {
        std::erase_if(w, [](const auto& v) { return v.first == QLatin1String("Tekst"); });
        return w;
    };
    return ImportDeel{d.items,
                      is,
                      [db, taal, progs = std::vector<int>(progs.begin(), progs.end())] {
                          return progs.empty() ? std::vector<db::Row>()
                                               : teksttabellen::ItemRijenMetKopVanHoofdmenu(*db, LijstHoofdmenu, taal, progs);
                      },
                      [db, kop, zonderKop](const Rij& r, const db::Values& w) -> std::optional<int> {
                          teksttabellen::SchrijfItemRijOver(*db, ItemLijst(r), Waarde(r, ItemSectie(), "VolgNr"), zonderKop(w));
                          kop(r, r[ItemSectie().Plek("Tekst")]);
                          return std::nullopt;
                      },
                      [db, kop, zonderKop](const Rij& r, const db::Values& sleutel, const db::Values& w) {
                          for (const auto& [kolom, waarde] : w)
                              if (kolom == QLatin1String("Tekst"))
                                  kop(r, waarde);
                          if (const db::Values rij = zonderKop(w); !rij.empty())
                              teksttabellen::WerkItemRijBij(*db, sleutel, rij);
                      },
                      {},
                      nullptr,
                      nullptr,
                      vanLijsten,
                      {},
                      {},
                      ItemRijVan,
                      false};
}

} // namespace competitiedocumenten

ImportUitkomst PasInternToe(CompetitieDocumentOmgeving& o, const InternDocument& d, const uitwisseling::leden::LedenDocument* leden,
                            const invariant::Regels& regels)
{
    const Omgeving& k = o.kern;
    namespace b = tekst::ImportIntern;
    const Sectie& ds = DeelnemerSectie();
    std::set<int> vervangen; // the competitions the file replaces here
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

    const auto delen = [&] {
        std::vector<ImportDeel> delen = InternDelen(o, d, vervangen);
        if (lijsten)
            delen.push_back(ItemDeel(o, d));
        return delen;
    };

    TCompetitiegeg geschreven; // the records as the transaction stores them
    const auto schrijf = [&](const std::set<int>& veranderd) {
        // A player who plays in a competition of the fixed-column form plays in the internal competition: written
        // where his member row says otherwise.
        if (!d.tagVorm) {
            std::vector<int> spelen;
            for (const Rij& r : d.deelnemers.rijen)
                if (MagVervangen(o, Waarde(r, ds, "Groep")) && r[ds.Plek("Speelt")].toBool())
                    spelen.push_back(Waarde(r, ds, "LidNummer"));
            uitwisseling::SpelenIntern(LedenOmgevingVan(o), d.jaar, spelen);
        }
        // A competition the file changed owes its recalculation (every one it replaces, where the season's rating
        // settings changed): the mark goes with its settings row. One the file leaves as it is owes nothing.
        geschreven = competities;
        const bool seizoenAnders = !(jaar == o.jaar);
        for (const int g : vervangen)
            if (seizoenAnders || veranderd.contains(g) || !(competities.Gegevens[g] == o.competities.Gegevens[g]))
                geschreven.Gegevens[g].Sorteren = true;
        jaar.WriteChanges(k.db, k.sel, o.jaar);
        // The member document at the head has marked the competitions whose players it changed (a club's own
        // competition among them): both records take those marks, so that what is written keeps them and writes
        // none of them again.
        TCompetitiegeg opgeslagen = o.competities;
        uitwisseling::NeemCompetitieMarkeringenOver(k, opgeslagen);
        uitwisseling::NeemCompetitieMarkeringenOver(k, geschreven);
        geschreven.WriteChanges(k.db, k.sel, jaar.AantalGroepen, opgeslagen, GroepenInDocument(o));
    };

    ImportUitkomst uit = PasDocumentToe(o, d, leden,
                                        {InternImport, controleer, delen, schrijf, [&] {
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

} // namespace club
