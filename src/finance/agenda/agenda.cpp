/*
 * Builds the payment agenda of one account and carries out its commands. LeesAgenda repairs broken
 * series, gathers planned rows and bookings, has Projecteer put them in order with their balances,
 * and follows the index in each result back to its source for the texts. Deleting and booking
 * start from the numbers kept in those rows and read the database again, so a row that has gone
 * since is reported instead of acted on. Both put their questions to the user before they write.
 * The chosen account is remembered as a position in the season settings of the shared
 * AgendaOmgeving.
 */
#include "agenda.h"

#include "finance/agenda/inboeken.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/relatienaam.h"
#include "finance/tabellen/agenda.h"
#include "platform/db/foutmelding.h"

#include <map>
#include <set>

namespace club::agenda {

using namespace financien;
namespace ab = tekst::Betalingsagenda;

QString Rekeningkeuze::Tekst() const
{
    return RekeningTekst(nummer, omschrijving);
}

// The order matters to BeginPositie and OnthoudPositie, which keep a place in a list and not an
// account number.
std::vector<Rekeningkeuze> AgendaRekeningen(AgendaOmgeving& o)
{
    std::vector<Rekeningkeuze> uit;
    for (const Rekening& r : RekeningenMetDagboek(o.kern.db, o.Jaar(), SoortDagboek::Kas, SoortDagboek::BankGiro))
        uit.push_back({r.Rekeningnummer, r.Omschrijving});
    return uit;
}

// With 3 accounts a remembered 2 is kept, while 3 or -1 gives 0. An empty list gives 0 as well, so
// the caller must check for that before using it as an index.
int BeginPositie(const AgendaOmgeving& o, int aantal)
{
    const int p = o.jaar.IndexBetalingsAgenda;
    return p >= 0 && p < aantal ? p : 0;
}

bool OnthoudPositie(AgendaOmgeving& o, int positie)
{
    const int oud = o.jaar.IndexBetalingsAgenda;
    // Write stores the record as it stands, so the position is set first and put back when writing
    // fails. Otherwise the settings in memory would differ from those in the database.
    o.jaar.IndexBetalingsAgenda = positie;
    const bool gelukt = FoutMelding{o.kern.ui, o.Bericht(ab::Mislukt)}
                            .Voer([&] { return o.jaar.Write(o.kern.db, o.kern.sel); })
                            .value_or(false);
    if (!gelukt)
        o.jaar.IndexBetalingsAgenda = oud;
    return gelukt;
}

Boekdagboeken BoekdagboekenVan(AgendaOmgeving& o, qint64 rekening)
{
    Boekdagboeken b;
    // Each pass overwrites the one before, so the last day book read remains: 2 and then 5 leaves
    // 5. Without a match the optional stays empty, which Doel relies on to fall back on the cash
    // day book.
    for (const Dagboek& d : DagboekenMetRekening(o.kern.db, o.Jaar(), SoortDagboek::BankGiro, rekening))
        b.bank = d.Dagboeknummer;
    for (const Dagboek& d : DagboekenMetRekening(o.kern.db, o.Jaar(), SoortDagboek::Kas, rekening))
        b.kas = d.Dagboeknummer;
    return b;
}

namespace {

// The season's series whose rows are gone become standing yearly items, in one transaction.
void HerstelReeksen(AgendaOmgeving& o)
{
    std::vector<AgendaRij> alle = AlleBetalingen(o.kern.db, o.Jaar());
    std::vector<Reeksschakel> schakels;
    for (const AgendaRij& a : alle)
        schakels.push_back({a.Volgnummer, a.OorsprongVolgnr});
    const std::vector<int> los = LosseReeksrijen(schakels);
    // The usual case: with nothing to repair, reading the agenda opens no transaction here.
    if (los.empty())
        return;
    const std::set<int> losSet(los.begin(), los.end());
    // Not held to the books' rules: a repair, as the agenda is read, of series older versions left broken.
    financien::BoekenTransactie t(o.kern);
    for (AgendaRij& a : alle)
        if (losSet.contains(a.Volgnummer)) {
            // Origin 0 takes the row out of its series, so the next reading no longer finds a
            // broken link in it. The other fields are written back as read.
            a.OorsprongVolgnr = 0;
            a.Frequentie = int(Frequentie::Jaarlijks);
            WijzigBetaling(t, a);
        }
    t.commit();
}

} // namespace

Agenda LeesAgenda(AgendaOmgeving& o, qint64 rekening)
{
    BusyCursor bezig(o.kern.ui);
    // Must come before the reads below, so that they see the repaired rows.
    HerstelReeksen(o);
    db::Database& db = o.kern.db;
    const int jaar = o.Jaar();
    const Seizoen s = o.Seizoen();
    const std::optional<Rekening> r = LeesRekening(db, jaar, rekening);
    // An account that is not found still gives an agenda, with the debit side as standard and a
    // starting amount of zero.
    const AgendaRekening ar{r.has_value(), r && r->CreditStandaard, r ? r->Startbedrag : db::Currency{}};

    // Bookings from before the season go to Projecteer as amounts only and get no row of their
    // own.
    std::vector<Mutatie> voor;
    for (const Boekingsregel& b : RegelsVoor(db, jaar, rekening, s.begin))
        voor.push_back({b.Debet, b.Credit});

    const std::vector<AgendaRij> gepland = Betalingen(db, jaar, rekening);
    std::vector<GeplandeRij> geplandeRijen;
    // Kept in the order of gepland, because the result names a planned row by its index and the
    // loop at the end looks it up there.
    for (const AgendaRij& a : gepland)
        geplandeRijen.push_back({a.Volgnummer, a.OorsprongVolgnr, a.Dagboeknummer, a.Boekstuknummer, a.Invoerdatum, a.TotaalBedrag});

    // The documents that planned transactions of the season carry out are counted by their plan.
    std::set<std::pair<int, int>> uitgevoerd;
    for (const AgendaRij& a : AlleBetalingen(db, jaar))
        if (a.Dagboeknummer >= 1)
            uitgevoerd.insert({a.Dagboeknummer, a.Boekstuknummer});
    std::vector<Boekingsregel> regels;
    for (const Boekingsregel& b : RegelsVanaf(db, jaar, rekening, s.begin))
        if (!uitgevoerd.contains({b.Dagboeknummer, b.Boekstuknummer}))
            regels.push_back(b);
    // A booking line shows as one row with its counter line, a document's control line as one row for
    // each of its counter lines (a statement of several payments shows each of them).
    struct Post {
        size_t regel = 0;                    // the line on the account
        std::optional<Boekingsregel> tegen;  // its counter line
        bool deel = false;                   // one of several counter lines of a control line
    };
    // posten and geboekt grow together, one entry each time, so that an index in geboekt finds its
    // line and counter line in posten. Adding to one without the other would give later rows the
    // wrong texts.
    std::vector<Post> posten;
    std::vector<std::pair<QDate, Mutatie>> geboekt;
    for (size_t i = 0; i < regels.size(); ++i) {
        const Boekingsregel& b = regels[i];
        const Mutatie m{b.Debet, b.Credit};
        // An ordinary line takes the next line of its document as counter line and keeps its own
        // amount.
        if (b.Regelnummer != TegenRegel) {
            posten.push_back({i, LeesRegel(db, jaar, b.Dagboeknummer, b.Boekstuknummer, VolgendeRegel(b.Regelnummer)), false});
            geboekt.push_back({b.Invoerdatum, m});
            continue;
        }
        const std::vector<Boekingsregel> tegen = Tegenregels(db, jaar, b.Dagboeknummer, b.Boekstuknummer);
        std::vector<Mutatie> tegenMutaties;
        for (const Boekingsregel& t : tegen)
            tegenMutaties.push_back({t.Debet, t.Credit});
        // Divides the control line's amount over its counter lines, in their order, as index k is
        // used on both lists. A statement line of 150 with counter lines of 100 and 50 becomes two
        // rows that point to the same line i.
        const std::optional<std::vector<Mutatie>> delen = Tegenposten(m, tegenMutaties);
        if (delen && delen->size() > 1) {
            for (size_t k = 0; k < delen->size(); ++k) {
                posten.push_back({i, tegen[k], true});
                geboekt.push_back({b.Invoerdatum, (*delen)[k]});
            }
            continue;
        }
        // One counter line; or a document out of balance, whose total has no one relation or account.
        posten.push_back({i, tegen.size() == 1 ? std::optional<Boekingsregel>(tegen.front()) : std::nullopt, false});
        geboekt.push_back({b.Invoerdatum, m});
    }

    const Projectie p = Projecteer(ar, s, voor, geplandeRijen, geboekt);
    Agenda uit{p.begin, p.eind, {}, p.grafiek};
    std::map<int, QString> namen;
    // Keeps the names already looked up, so a relation that occurs in many rows is read once.
    auto naam = [&](int relatie) {
        auto it = namen.find(relatie);
        if (it == namen.end())
            it = namen.emplace(relatie, Relatienaam(o.kern.db, relatie)).first;
        return it->second;
    };
    for (const Agendaregel& g : p.regels) {
        Rij rij{g.toestand, g.datum, {}, {}, {}, g.bedrag, g.saldo};
        // The state decides which list the index belongs to: gepland for a planned row, posten for
        // a booking.
        if (IsGepland(g.toestand)) {
            const AgendaRij& a = gepland[size_t(g.bron)];
            rij.omschrijving = a.Omschrijving.trimmed();
            rij.relatie = naam(a.Relatienummer);
            rij.tegenrekening = a.TegenRekening != 0 ? QString::number(a.TegenRekening) : QString();
            // Set for planned rows only. The 0 that booking rows keep is how the commands tell the
            // two apart.
            rij.volgnummer = a.Volgnummer;
            rij.dagboek = a.Dagboeknummer;
            rij.boekstuk = a.Boekstuknummer;
        } else {
            const Post& post = posten[size_t(g.bron)];
            const Boekingsregel& b = regels[post.regel];
            const std::optional<Boekingsregel>& tegen = post.tegen;
            // The counter line names the relation when this line has none; a part of a statement is
            // its counter line's own, with its own description where it has one.
            const int eigen = b.Relatienummer, vanTegen = tegen ? tegen->Relatienummer : 0;
            // With relation 7 on the line itself and 12 on its counter line, an ordinary row shows
            // 7 and a part of a statement shows 12. The other one steps in when the preferred
            // number is 0.
            rij.relatie = naam(post.deel ? (vanTegen != 0 ? vanTegen : eigen) : (eigen != 0 ? eigen : vanTegen));
            // A part is always added with its counter line, so tegen can be read here without a
            // test of its own.
            rij.omschrijving = (post.deel && !tegen->Omschrijving.trimmed().isEmpty() ? tegen->Omschrijving : b.Omschrijving).trimmed();
            rij.tegenrekening = tegen ? QString::number(tegen->Rekeningnummer) : QString();
            rij.dagboek = b.Dagboeknummer;
            rij.boekstuk = b.Boekstuknummer;
        }
        uit.rijen.push_back(std::move(rij));
    }
    return uit;
}

bool VerwijderRijen(AgendaOmgeving& o, const std::vector<Rijsleutel>& rijen)
{
    db::Database& db = o.kern.db;
    const int jaar = o.Jaar();
    // Everything is asked and looked up first; nothing is written while the user answers.
    std::set<int> weg;
    for (const Rijsleutel& k : rijen) {
        // A booking line has no sequence number, so the plan is looked up through its document.
        if (k.volgnummer < 1) {
            const std::optional<int> plan = BetalingVanBoekstuk(db, jaar, k.dagboek, k.boekstuk);
            if (plan)
                weg.insert(*plan);
            else
                o.kern.ui.message(MessageKind::Information, o.Bericht(ab::BestaatNiet));
            continue;
        }
        const std::optional<AgendaRij> a = LeesBetaling(db, jaar, k.volgnummer);
        if (!a) {
            o.kern.ui.message(MessageKind::Information, o.Bericht(ab::BestaatNiet));
            continue;
        }
        weg.insert(a->Volgnummer);
        // The first row of a series carries its own number as origin. It is already marked for
        // deletion, so No spares just the repeats, which the next LeesAgenda turns into standing
        // yearly items.
        if (a->OorsprongVolgnr == a->Volgnummer && o.kern.ui.question(MessageKind::Warning, o.Bericht(ab::HeleReeks), Buttons::YesNo) == Answer::Yes)
            for (const AgendaRij& h : ReeksHerhalingen(db, jaar, a->Volgnummer))
                weg.insert(h.Volgnummer);
    }
    // Nothing that was chosen still exists, so no transaction is started.
    if (weg.empty())
        return false;
    // The result is true only after the commit. A failure before that leaves Voer without a value,
    // which counts as false, and none of the rows are deleted.
    return FoutMelding{o.kern.ui, o.Bericht(ab::Mislukt)}
        .Voer([&] {
            financien::BoekenTransactie t(o.kern);
            financien::SchrijfBinnenRegels(t, o.kern, jaar, [&] {
                for (int v : weg)
                    VerwijderBetaling(t, jaar, v);
            });
            t.commit();
            return true;
        })
        .value_or(false);
}

bool BoekTransactie(AgendaOmgeving& o, qint64 rekening, int volgnummer)
{
    db::Database& db = o.kern.db;
    const int jaar = o.Jaar();
    if (volgnummer < 1) {
        o.kern.ui.message(MessageKind::Information, o.Bericht(ab::Boekingsregel));
        return false;
    }
    const std::optional<AgendaRij> a = LeesBetaling(db, jaar, volgnummer);
    if (!a) {
        o.kern.ui.message(MessageKind::Information, o.Bericht(ab::BestaatNiet));
        return false;
    }
    // Either number being set is enough to count as booked, so a plan is not carried out a second
    // time.
    if (a->Dagboeknummer != 0 || a->Boekstuknummer != 0) {
        o.kern.ui.message(MessageKind::Information, o.Bericht(ab::AlGeboekt));
        return false;
    }
    // The question is asked only when the account has a day book to book into.
    const std::optional<int> doel = BoekdagboekenVan(o, rekening).Doel();
    if (!doel || o.kern.ui.question(MessageKind::Information, o.Bericht(ab::BevestigBoeken), Buttons::YesNo) != Answer::Yes)
        return false;
    // The number alone is not enough for SchrijfUitvoering, which takes the day book's record; it
    // is read after the answer and may be gone by then.
    const std::optional<Dagboek> d = LeesDagboek(db, jaar, *doel);
    if (!d) {
        o.kern.ui.message(MessageKind::Information, o.Bericht(ab::GeenDagboek));
        return false;
    }
    return SchrijfUitvoering(o, *d, *a);
}

} // namespace club::agenda
