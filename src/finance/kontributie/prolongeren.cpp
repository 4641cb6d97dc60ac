#include "prolongeren.h"

#include "finance/engine/kontributie.h"
#include "finance/kontributie/kontributie.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/kontributie.h"
#include "finance/tabellen/relaties.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/soortenlid.h"
#include "platform/db/foutmelding.h"
#include "platform/utils.h"
#include "tekst/finance.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace club::financien {

namespace rb = tekst::Prolongeren;

namespace {

// The highest relation number there is room for (stored in 16 bits).
constexpr int HoogsteRelatie = 32767;

// What pass 1 leaves for pass 2: the members' relations of the season (RelatiesVanLeden) and its contributions with
// their members (KontributiesVanSeizoen), those made in pass 1 among them.
struct Seizoensleden {
    std::map<int, int> relatieVan;
    std::vector<KontributieLid> leden;
};

// Pass 1: a contribution for every club member of the season without one, and a relation for each of
// them who has none in the season.
Seizoensleden MaakKontributies(const FinancieOmgeving& om, Boekenpen& pen, Prolongatie& p)
{
    db::Database& db = om.kern.db;
    const KontributieBedragen bedragen = BedragenVan(om.jaar);
    // The members' relations and the season's contributions read once, before any is made: each member comes
    // once, and the relations and contributions made here are for others (each, as stored, joins the read).
    Seizoensleden uit{RelatiesVanLeden(db, om.Jaar()), KontributiesVanSeizoen(db, om.Jaar())};
    std::vector<KontributieLid> gemaakt;
    for (KontributieLid l : LedenZonderKontributie(db, om.Jaar())) {
        const int soort = int(KontributieVan(l.SoortLid, l.Soort2Lid));
        l.kontributie = true;
        l.SoortKontributie = soort;
        l.Kontributie = KontributieBedrag(bedragen, soort);
        VoegKontributieToe(db, l.Lidnummer, om.Jaar(), soort, l.Kontributie);
        gemaakt.push_back(l);
        ++p.kontributies;
        if (uit.relatieVan.count(l.Lidnummer))
            continue;
        const int relatie = HoogsteRelatienummer(db) + 1;
        if (relatie > HoogsteRelatie)
            throw db::DbError(db::ErrorKind::Value, om.Bericht(rb::TeVeelRelaties));
        VoegLidRelatieToe(pen, relatie, l.Lidnummer, om.Jaar());
        uit.relatieVan.emplace(l.Lidnummer, relatie);
        ++p.relaties;
    }
    // In the order of the member numbers, as the season's contributions are read.
    std::vector<KontributieLid> samen;
    samen.reserve(uit.leden.size() + gemaakt.size());
    std::merge(std::make_move_iterator(uit.leden.begin()), std::make_move_iterator(uit.leden.end()), std::make_move_iterator(gemaakt.begin()),
               std::make_move_iterator(gemaakt.end()), std::back_inserter(samen),
               [](const KontributieLid& a, const KontributieLid& b) { return a.Lidnummer < b.Lidnummer; });
    uit.leden = std::move(samen);
    return uit;
}

// Pass 2: a sales document for every member with a contribution who has not been charged yet, in the
// order of the member numbers, numbered on from the day book's counter (read once: the run's documents follow
// each other) which is set once after the last; the totals of the relations charged grown by their documents.
void BelastLeden(const FinancieOmgeving& om, Boekenpen& pen, Prolongatie& p, const Seizoensleden& seizoen, const Progress& voortgang)
{
    const std::map<int, int>& relatieVan = seizoen.relatieVan;
    const std::vector<KontributieLid>& leden = seizoen.leden;
    db::Database& db = om.kern.db;
    const int jaar = om.Jaar();
    const std::optional<Dagboek> verkoop = DagboekVanSoort(db, jaar, int(SoortDagboek::Verkoop));
    const std::optional<Rekening> tegen = verkoop ? LeesRekening(db, jaar, verkoop->GrootboekRekening) : std::nullopt;
    if (!tegen) {
        p.verkoopboek = false;
        return;
    }
    const std::set<int> belast = RelatiesMetBoekstuk(db, jaar, verkoop->Dagboeknummer);
    // Written in the program's language at the time of the run, as every text the run writes.
    const QString regelomschrijving = MetWaarde(om.Bericht(tekst::Woorden::KontributieSeizoen), om.kern.Seizoen()).left(40);
    const QString omschrijving = om.Bericht(tekst::Woorden::KontributieMetNaam);
    // The revenue accounts, each read once for the run.
    std::map<qint64, bool> rekeningBestaat;
    std::vector<Boekingsregel> geschreven;
    int volgend = 0; // the number of the next document, once the first is known
    int gedaan = 0;
    for (const KontributieLid& l : leden) {
        if (voortgang)
            voortgang(gedaan++, int(leden.size()));
        if (!l.lid) {
            p.zonderLid.push_back(l.Lidnummer);
            continue;
        }
        const auto gevonden = relatieVan.find(l.Lidnummer);
        if (gevonden == relatieVan.end()) {
            p.zonderRelatie.push_back(l.Lidnummer);
            continue;
        }
        const std::optional<int> relatie = gevonden->second;
        if (belast.count(*relatie))
            continue;
        const qint64 opbrengst = om.KontributieRekeningVan(l.SoortLid);
        const auto bestaat = [&] {
            const auto r = rekeningBestaat.find(opbrengst);
            if (r != rekeningBestaat.end())
                return r->second;
            return rekeningBestaat[opbrengst] = RekeningBestaat(db, jaar, opbrengst);
        };
        if (opbrengst <= 0 || !bestaat()) {
            p.zonderOpbrengstrekening.push_back(l.Lidnummer);
            continue;
        }
        Kontributieboeking k;
        k.dagboek = verkoop->Dagboeknummer;
        if (!volgend)
            volgend = VolgendBoekstuknummer(db, jaar, k.dagboek);
        k.boekstuk = volgend++;
        k.tegenrekening = verkoop->GrootboekRekening;
        k.tegenrekeningCredit = tegen->CreditStandaard;
        k.opbrengstrekening = opbrengst;
        k.relatie = *relatie;
        k.datum = om.kern.vandaag;
        k.bedrag = l.Kontributie;
        k.valuta = om.jaar.Valuta;
        k.omschrijving = MetLidnaam(omschrijving, l);
        k.regelomschrijving = l.persoon ? regelomschrijving : QString();
        const Boekstuk stuk = Kontributiestuk(k);
        SchrijfBoekstuk(pen, jaar, stuk);
        const std::vector<Boekingsregel> regels = Vorm(stuk).Regels;
        geschreven.insert(geschreven.end(), regels.begin(), regels.end());
        ++p.boekstukken;
    }
    if (voortgang)
        voortgang(gedaan, int(leden.size()));
    if (volgend)
        ZetTellers(pen, jaar, verkoop->Dagboeknummer, volgend - 1);
    // Totals that were right before, grown by the run's own lines (each relation charged once, by a new document).
    TelRegelsBijTotalen(pen, jaar, geschreven);
}

// "Anna Berg (12), Cor de Vries (15), 20": the members left out by their names, each with his number,
// which alone names a contribution without a member or person.
QString Leden(db::Database& db, const std::vector<int>& leden)
{
    QStringList s;
    for (int n : leden) {
        const std::optional<KontributieLid> lid = KontributieLidVan(db, n);
        const QString naam = lid ? MetLidnaam(QString(), *lid) : QString();
        s << (naam.isEmpty() ? QString::number(n) : naam + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')'));
    }
    return s.join(QStringLiteral(", "));
}

} // namespace

std::optional<Prolongatie> Prolongeer(const FinancieOmgeving& om, const Progress& voortgang)
{
    BusyCursor bezig(om.kern.ui);
    // The seasons that followed are told once the status line is cleared.
    std::vector<int> doorgedragen;
    const std::optional<Prolongatie> p = FoutMelding{om.kern.ui, om.Bericht(rb::Mislukt)}.Voer([&] {
        Prolongatie p;
        BoekenTransactie t(om.kern, doorgedragen);
        SchrijfBinnenRegels(t, om.kern, om.Jaar(), [&] {
            p = Prolongatie{};
            const Seizoensleden seizoen = MaakKontributies(om, t, p);
            om.kern.ui.status(om.kern.Statustekst(rb::StatusBoekstukken));
            BelastLeden(om, t, p, seizoen, voortgang);
        });
        t.commit();
        return p;
    });
    om.kern.ui.status(QString());
    if (!p)
        return p;
    MeldDoorgedragen(om.kern, doorgedragen);
    const auto meld = [&om](tekst::Bericht b, const std::vector<int>& leden) {
        if (!leden.empty())
            om.kern.ui.message(MessageKind::Warning, om.Bericht(b).arg(Leden(om.kern.db, leden)));
    };
    if (!p->verkoopboek) {
        const bool geenBoek = !DagboekVanSoort(om.kern.db, om.Jaar(), int(SoortDagboek::Verkoop));
        om.kern.ui.message(MessageKind::Warning, om.Bericht(geenBoek ? rb::GeenVerkoopboek : rb::GeenTegenrekening));
    }
    meld(rb::GeenLid, p->zonderLid);
    meld(rb::GeenRelatie, p->zonderRelatie);
    meld(rb::GeenOpbrengstrekening, p->zonderOpbrengstrekening);
    return p;
}

} // namespace club::financien
