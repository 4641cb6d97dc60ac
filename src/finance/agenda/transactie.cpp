/*
 * Holds the input for adding or changing a planned transaction, checks it and writes it with its
 * repeats. Nieuw, VoorBoekstuk and Wijzig each build a session with filled input and a snapshot of
 * it in bijOpenen_, against which Opslaan later looks for changes. Lees turns the typed text into
 * checked values, Vul lays those over a row, and SchrijfHerhalingen does so for each repeat date.
 * Whether rij_ is set separates changing from adding. The functions at the end supply the messages
 * and the field rules for both cases.
 */
#include "transactie.h"

#include "finance/agenda/agenda.h"
#include "finance/agenda/inboeken.h"
#include "finance/boekstuksessie.h"
#include "finance/financieomgeving.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/tabellen/agenda.h"
#include "members/tabellen/leden.h"
#include "platform/db/foutmelding.h"
#include "platform/utils.h"

#include <algorithm>

namespace club::agenda {

using namespace financien;

// Values are keyed by the address of the field's description, so NeemVeldenOver must ask for the
// same fields. The chosen account or relation is not included and does not travel this way.
VeldInvoer<AgendaRij> TransactieVelden(const TransactieInvoer& in)
{
    VeldInvoer<AgendaRij> v;
    v.Teksten[&fieldOf<&AgendaRij::Invoerdatum>()] = InvoerTekst{in.datum};
    v.Teksten[&fieldOf<&AgendaRij::TotaalBedrag>()] = InvoerTekst{in.bedrag};
    v.Teksten[&fieldOf<&AgendaRij::Omschrijving>()] = InvoerTekst{in.omschrijving};
    v.Keuzes[&fieldOf<&AgendaRij::DebetCredit>()] = int(in.kant);
    v.Keuzes[&fieldOf<&AgendaRij::SoortBoeking>()] = int(in.soort);
    v.Keuzes[&fieldOf<&AgendaRij::Frequentie>()] = int(in.frequentie);
    return v;
}

// The reverse of TransactieVelden. It sets the kind directly and not through ZetSoort, so the side
// is taken as given and in.keuze stays untouched; Lees checks later whether that choice is in the
// list for the kind.
void NeemVeldenOver(const VeldInvoer<AgendaRij>& v, TransactieInvoer& in)
{
    in.datum = v.Tekst(fieldOf<&AgendaRij::Invoerdatum>()).tekst;
    in.bedrag = v.Tekst(fieldOf<&AgendaRij::TotaalBedrag>()).tekst;
    in.omschrijving = v.Tekst(fieldOf<&AgendaRij::Omschrijving>()).tekst;
    in.kant = DebetCredit(v.Keuze(fieldOf<&AgendaRij::DebetCredit>()));
    in.soort = SoortBoeking(v.Keuze(fieldOf<&AgendaRij::SoortBoeking>()));
    in.frequentie = Frequentie(v.Keuze(fieldOf<&AgendaRij::Frequentie>()));
}

namespace {

bool HeeftKeuze(const std::vector<Keuze>& k, qint64 nummer)
{
    return std::any_of(k.begin(), k.end(), [nummer](const Keuze& e) { return e.nummer == nummer; });
}

} // namespace

// The account's direction and the three choice lists must be ready before the closing ZetSoort,
// which reads them to propose a side and a first choice.
TransactieSessie::TransactieSessie(const AgendaOmgeving& o, qint64 rekening) : o_(o), rekening_(rekening)
{
    db::Database& db = o_.kern.db;
    const int jaar = o_.Jaar();
    const std::optional<Rekening> eigen = LeesRekening(db, jaar, rekening);
    // An account that is not found in the season counts as a debit account.
    credit_ = eigen && eigen->CreditStandaard;
    rekeningTekst_ = QString::number(rekening) + (eigen ? QLatin1Char(' ') + eigen->Omschrijving.trimmed() : QString());
    for (const Rekening& r : Rekeningen(db, jaar))
        if (r.Rekeningnummer != rekening)
            rekeningen_.push_back({r.Rekeningnummer, RekeningTekst(r.Rekeningnummer, r.Omschrijving)});
    for (const RelatieKeuze& r : LeesRelatieKeuzes(db, jaar))
        (r.soort == SoortRelatie::Debiteur ? debiteuren_ : crediteuren_).push_back({r.Relatienummer, r.naam});
    invoer.datum = FormatDate(o_.kern.vandaag, o_.kern.formaat);
    ZetSoort(SoortBoeking::Standaard);
}

TransactieSessie TransactieSessie::Nieuw(const AgendaOmgeving& o, qint64 rekening)
{
    TransactieSessie s(o, rekening);
    s.bijOpenen_ = s.invoer;
    return s;
}

std::optional<TransactieSessie> TransactieSessie::VoorBoekstuk(const AgendaOmgeving& o, int dagboek, int boekstuk)
{
    db::Database& db = o.kern.db;
    const int jaar = o.kern.sel.HuidigJaar;
    const std::optional<financien::Dagboek> d = LeesDagboek(db, jaar, dagboek);
    if (!d)
        return std::nullopt;
    TransactieSessie s(o, d->GrootboekRekening);
    s.dagboek_ = dagboek;
    s.boekstuk_ = boekstuk;
    s.dagboekNaam_ = d->Omschrijving;
    const std::optional<BoekstukRijen> rijen = LeesBoekstukRijen(db, jaar, dagboek, boekstuk);
    // Finds a line by its number and not by its position, and gives null when the document or the
    // line is missing. The pointer refers into rijen, which must therefore stay alive while it is
    // used.
    auto regel = [&](int nr) -> const Boekingsregel* {
        if (rijen)
            for (const Boekingsregel& r : rijen->Regels)
                if (r.Regelnummer == nr)
                    return &r;
        return nullptr;
    };
    if (const Boekingsregel* eerste = regel(1)) {
        s.invoer.datum = FormatDate(rijen->Kop.Invoerdatum, o.kern.formaat);
        s.invoer.bedrag = o.Bedrag(Absoluut(rijen->Kop.TotaalBedrag));
        s.invoer.omschrijving = eerste->Omschrijving;
        // A stored code outside the known kinds is pulled to the nearest one. ZetSoort must run
        // before the choice and the side are filled in, because it sets both.
        s.ZetSoort(SoortBoeking(std::clamp(eerste->SoortBoeking, 0, int(SoortBoeking::BetalingAanCrediteur))));
        const qint64 gekozen = s.invoer.soort == SoortBoeking::Standaard ? eerste->Rekeningnummer : eerste->Relatienummer;
        // When the document's account or relation is not in the list, the first entry that
        // ZetSoort picked stays.
        if (HeeftKeuze(s.Keuzes(), gekozen))
            s.invoer.keuze = gekozen;
        // The side is the document's own: its control line's debit is money coming in.
        if (const Boekingsregel* tegen = regel(TegenRegel))
            s.invoer.kant = tegen->Debet.units > 0 ? DebetCredit::Debet : DebetCredit::Credit;
    }
    // The snapshot comes from a fresh session and not from the filled input, so values taken from
    // the document count as different from it.
    s.bijOpenen_ = TransactieSessie(o, d->GrootboekRekening).invoer;
    return s;
}

std::optional<TransactieSessie> TransactieSessie::Wijzig(const AgendaOmgeving& o, int volgnummer)
{
    const std::optional<AgendaRij> a = LeesBetaling(o.kern.db, o.kern.sel.HuidigJaar, volgnummer);
    if (!a) {
        o.kern.ui.message(MessageKind::Information, o.Bericht(tekst::BetalingsagendaWijzigen::BestaatNiet));
        return std::nullopt;
    }
    TransactieSessie s(o, a->Rekeningnummer);
    // Setting rij_ makes this a change session: Opslaan will update this row instead of adding
    // one.
    s.rij_ = a;
    s.invoer.datum = FormatDate(a->Invoerdatum, o.kern.formaat);
    // The amount is shown without its sign; Lees puts the sign back from the side, so a stored -40
    // shows as 40 and returns as -40.
    s.invoer.bedrag = o.Bedrag(Absoluut(a->TotaalBedrag));
    s.invoer.omschrijving = a->Omschrijving;
    s.ZetSoort(SoortBoeking(std::clamp(a->SoortBoeking, 0, int(SoortBoeking::BetalingAanCrediteur))));
    // Comes after ZetSoort, which would otherwise replace the stored side with the proposed one.
    s.invoer.kant = a->DebetCredit == int(DebetCredit::Credit) ? DebetCredit::Credit : DebetCredit::Debet;
    const qint64 gekozen = s.invoer.soort == SoortBoeking::Standaard ? a->TegenRekening : a->Relatienummer;
    if (HeeftKeuze(s.Keuzes(), gekozen))
        s.invoer.keuze = gekozen;
    s.invoer.frequentie = Frequentie(std::clamp(a->Frequentie, 0, int(Frequentie::Maandelijks)));
    if (a->Dagboeknummer >= 1)
        if (const std::optional<financien::Dagboek> d = LeesDagboek(o.kern.db, o.kern.sel.HuidigJaar, a->Dagboeknummer))
            s.dagboekNaam_ = d->Omschrijving;
    // Taken after every field is filled, so that input the user leaves alone compares equal in
    // Opslaan.
    s.bijOpenen_ = s.invoer;
    return s;
}

// The list that belongs to the chosen kind, returned as a reference into the session. In the
// account list a choice is an account number, in the other two a relation number.
const std::vector<Keuze>& TransactieSessie::Keuzes() const
{
    switch (invoer.soort) {
    case SoortBoeking::BetalingVanDebiteur: return debiteuren_;
    case SoortBoeking::BetalingAanCrediteur: return crediteuren_;
    case SoortBoeking::Standaard: break;
    }
    return rekeningen_;
}

// Changing the kind resets the side to the proposed one, so a caller with its own side must set it
// afterwards. The choice survives when its number also occurs in the new list; otherwise it
// becomes the first entry, or 0 when the list is empty.
void TransactieSessie::ZetSoort(SoortBoeking soort)
{
    invoer.soort = soort;
    invoer.kant = StandaardKant(soort, credit_);
    const std::vector<Keuze>& k = Keuzes();
    if (!HeeftKeuze(k, invoer.keuze))
        invoer.keuze = k.empty() ? 0 : k.front().nummer;
}

QString TransactieSessie::Richting() const
{
    // Signs an amount of 1 by the same rule Lees uses, so the text and the stored sign agree:
    // Credit on a debit account gives -1 and reads as going out.
    const bool binnen = GetekendBedrag(db::Currency::fromWhole(1), invoer.kant, credit_).units > 0;
    const Transactieteksten& teksten = TekstenVan(IsWijziging() ? Prog::Wijzigen : Prog::Toevoegen);
    return MetWaarde(o_.Bericht(binnen ? teksten.komtBinnen : teksten.gaatUit), rekeningTekst_);
}

bool TransactieSessie::FrequentieVast() const
{
    // True only for a repeat: row 7 with origin 4 is fixed, while row 4 with origin 4 or 0 may
    // still change its frequency.
    return rij_ && rij_->OorsprongVolgnr > 0 && rij_->OorsprongVolgnr != rij_->Volgnummer;
}

std::optional<qint64> TransactieSessie::Tegenrekening(int relatie) const
{
    db::Database& db = o_.kern.db;
    const std::optional<PlanRelatie> r = LeesPlanRelatie(db, relatie);
    if (!r)
        return std::nullopt;
    return Betalingsrekening(o_, *r);
}

// Checks the input step by step and stops at the first refusal, telling the user why and leaving
// the box at fault in geweigerd_. Nothing is written here, so both callers run it before they open
// a transaction.
std::optional<TransactieSessie::Gelezen> TransactieSessie::Lees(Prog prog)
{
    // Datum is set in advance, so a wrong date and a declined season question need not set it
    // themselves.
    geweigerd_ = TransactieVak::Datum;
    if (invoer.datum.trimmed().isEmpty() || invoer.bedrag.trimmed().isEmpty() || invoer.omschrijving.trimmed().isEmpty()) {
        // One message covers all empty boxes; the box named is the first empty one in the order
        // date, amount, description.
        geweigerd_ = invoer.datum.trimmed().isEmpty()    ? TransactieVak::Datum
                   : invoer.bedrag.trimmed().isEmpty() ? TransactieVak::Bedrag
                                                       : TransactieVak::Omschrijving;
        o_.kern.ui.message(MessageKind::Information, o_.Bericht(TekstenVan(prog).leeg));
        return std::nullopt;
    }
    Gelezen g;
    const std::optional<QDate> datum = LeesDatum(invoer.datum, o_.kern.formaat, o_.kern.vandaag);
    if (!datum || !datum->isValid()) {
        o_.kern.ui.message(MessageKind::Error, o_.Bericht(TekstenVan(prog).datumOngeldig));
        return std::nullopt;
    }
    g.datum = *datum;
    const std::optional<db::Currency> bedrag = o_.LeesBedrag(invoer.bedrag);
    if (!bedrag) {
        geweigerd_ = TransactieVak::Bedrag;
        o_.kern.ui.message(MessageKind::Error, o_.Bericht(TekstenVan(prog).bedragOngeldig));
        return std::nullopt;
    }
    // A typed minus has no effect: 12.50 or -12.50 on Credit of a debit account both become
    // -12.50.
    g.bedrag = GetekendBedrag(*bedrag, invoer.kant, credit_);
    if (Keuzes().empty() || !HeeftKeuze(Keuzes(), invoer.keuze)) {
        geweigerd_ = TransactieVak::Keuze;
        o_.kern.ui.message(MessageKind::Error, o_.Bericht(TekstenVan(prog).geenKeuze));
        return std::nullopt;
    }
    if (invoer.soort == SoortBoeking::Standaard) {
        g.tegenrekening = invoer.keuze;
    } else {
        // Here the choice is a relation number, so the counter account has to be looked up; a
        // relation without a usable one is refused at the choice box.
        g.relatie = int(invoer.keuze);
        const std::optional<qint64> tegen = Tegenrekening(g.relatie);
        if (!tegen) {
            geweigerd_ = TransactieVak::Keuze;
            o_.kern.ui.message(MessageKind::Error, o_.Bericht(TekstenVan(prog).geenTegenrekening));
            return std::nullopt;
        }
        g.tegenrekening = *tegen;
    }
    // Asked last, so the user only meets this question when everything else is in order. Any
    // answer but Yes refuses the input without a further message.
    if (BuitenSeizoen(g.datum, o_.Seizoen())
        && o_.kern.ui.question(MessageKind::Information, o_.Bericht(TekstenVan(prog).buitenSeizoen), Buttons::YesNo) != Answer::Yes)
        return std::nullopt;
    return g;
}

// Works on a copy of the row and leaves its number, series origin and document link as they were.
// A changed row therefore keeps them, and for a new row the caller must fill them in.
AgendaRij TransactieSessie::Vul(AgendaRij rij, const Gelezen& g) const
{
    rij.Jaar = o_.Jaar();
    rij.Rekeningnummer = rekening_;
    rij.Invoerdatum = g.datum;
    // The same 40 characters that the field table below allows.
    rij.Omschrijving = invoer.omschrijving.left(40);
    rij.TotaalBedrag = g.bedrag;
    rij.TegenRekening = g.tegenrekening;
    rij.Relatienummer = g.relatie;
    rij.DebetCredit = int(invoer.kant);
    rij.SoortBoeking = int(invoer.soort);
    rij.Frequentie = int(invoer.frequentie);
    return rij;
}

// Adds a row for each repeat date, numbered upwards from the one after `na`, and returns how many
// were added. With `na` 12 and three dates the rows are 13, 14 and 15 and the result is 3. A
// frequency without repeats adds nothing.
int TransactieSessie::SchrijfHerhalingen(financien::Boekenpen& pen, const Gelezen& g, int na, int oorsprong) const
{
    int volgende = na;
    for (const QDate& d : Herhalingen(g.datum, invoer.frequentie, o_.Seizoen())) {
        Gelezen herhaling = g;
        herhaling.datum = d;
        // Starts from an empty row, so a repeat does not inherit the document link of the first
        // one.
        AgendaRij h = Vul(AgendaRij{}, herhaling);
        h.Volgnummer = ++volgende;
        h.OorsprongVolgnr = oorsprong;
        VoegBetalingToe(pen, h);
    }
    return volgende - na;
}

// Adds the transaction and its repeats in one transaction, then readies the input for the next
// one. On a refusal or a failure the input stays as typed.
bool TransactieSessie::VoegToe()
{
    const std::optional<Gelezen> g = Lees(Prog::Toevoegen);
    if (!g)
        return false;
    db::Database& db = o_.kern.db;
    const std::optional<int> erbij =
        FoutMelding{o_.kern.ui, o_.Bericht(tekst::BetalingsagendaToevoegen::Mislukt)}.Voer([&] {
            financien::BoekenTransactie t(o_.kern);
            int herhalingen = 0;
            financien::SchrijfBinnenRegels(t, o_.kern, o_.Jaar(), [&] {
                const int n = HoogsteVolgnummer(db, o_.Jaar()) + 1;
                AgendaRij eerste = Vul(AgendaRij{}, *g);
                eerste.Volgnummer = n;
                // The first row of a series points at itself, which is how ToestandVan and
                // FrequentieVast tell it from a repeat; 0 means no series.
                eerste.OorsprongVolgnr = IsReeks(invoer.frequentie) ? n : 0;
                // These are filled in by VoorBoekstuk, so a transaction planned from a document
                // counts as booked from the start.
                eerste.Dagboeknummer = dagboek_;
                eerste.Boekstuknummer = boekstuk_;
                VoegBetalingToe(t, eerste);
                herhalingen = SchrijfHerhalingen(t, *g, n, n);
            });
            t.commit();
            // The first row counts too: three repeats give 4.
            return herhalingen + 1;
        });
    if (!erbij)
        return false;
    toegevoegd_ += *erbij;
    // Date, side, kind, choice and frequency stay for the next entry. The snapshot follows, so the
    // cleared form counts as unchanged.
    invoer.bedrag.clear();
    invoer.omschrijving.clear();
    bijOpenen_ = invoer;
    o_.kern.ui.message(MessageKind::Information, o_.Bericht(tekst::BetalingsagendaToevoegen::Toegevoegd));
    return true;
}

bool TransactieSessie::Opslaan()
{
    if (!rij_)
        return VoegToe();
    // A repeat cannot change the rhythm of its series, so a different frequency is put back before
    // anything is compared.
    if (FrequentieVast())
        invoer.frequentie = bijOpenen_.frequentie;
    // Comparing with the frequency made equal separates the two kinds of change: a new frequency
    // replaces the repeats, other changes can be copied to them.
    TransactieInvoer zonderFrequentie = invoer;
    zonderFrequentie.frequentie = bijOpenen_.frequentie;
    const bool gewijzigd = !(zonderFrequentie == bijOpenen_);
    const bool nieuweFrequentie = invoer.frequentie != bijOpenen_.frequentie;
    // Nothing changed counts as saved, without checks, questions or a write.
    if (!gewijzigd && !nieuweFrequentie)
        return true;
    const std::optional<Gelezen> g = Lees(Prog::Wijzigen);
    if (!g)
        return false;
    db::Database& db = o_.kern.db;
    const int jaar = o_.Jaar();
    const int nr = rij_->Volgnummer;
    // The question comes before the transaction; a new frequency makes the repeats anew anyway.
    const bool eerste = rij_->OorsprongVolgnr == nr;
    // The conditions run from cheap to costly, and the question comes only when the first row of a
    // series changed, its frequency did not, and repeats exist.
    const bool herhalingenOok = gewijzigd && eerste && !nieuweFrequentie && !ReeksHerhalingen(db, jaar, nr).empty()
                                && o_.kern.ui.question(MessageKind::Information, o_.Bericht(tekst::BetalingsagendaWijzigen::HerhalingenOok),
                                                       Buttons::YesNo) == Answer::Yes;
    const bool gelukt =
        FoutMelding{o_.kern.ui, o_.Bericht(tekst::BetalingsagendaWijzigen::Mislukt)}
            .Voer([&] {
                financien::BoekenTransactie t(o_.kern);
                financien::SchrijfBinnenRegels(t, o_.kern, jaar, [&] {
                    AgendaRij nieuw = Vul(*rij_, *g);
                    if (nieuweFrequentie) {
                        // The old frequency decides here: only a series has repeats to remove, and
                        // they go before the new ones are written.
                        if (IsReeks(bijOpenen_.frequentie))
                            for (const AgendaRij& h : ReeksHerhalingen(db, jaar, nr))
                                VerwijderBetaling(t, jaar, h.Volgnummer);
                        nieuw.OorsprongVolgnr = IsReeks(invoer.frequentie) ? nr : 0;
                        // If row 4 goes from quarterly to monthly and the highest number is then
                        // 20, the new repeats start at 21 and all carry origin 4.
                        SchrijfHerhalingen(t, *g, HoogsteVolgnummer(db, jaar), nr);
                    }
                    WijzigBetaling(t, nieuw);
                    if (herhalingenOok)
                        for (const AgendaRij& h : ReeksHerhalingen(db, jaar, nr)) {
                            // Each repeat keeps its own date and takes the other entered values;
                            // without this copy all of them would move to the date of the first
                            // row.
                            Gelezen eigen = *g;
                            eigen.datum = h.Invoerdatum;
                            WijzigBetaling(t, Vul(h, eigen));
                        }
                });
                t.commit();
                return true;
            })
            .value_or(false);
    if (gelukt) {
        // The row is read back and the snapshot renewed, so a second save in the same session
        // compares with what is now stored.
        rij_ = LeesBetaling(db, jaar, nr);
        bijOpenen_ = invoer;
    }
    return gelukt;
}

// Both sets are filled by position, so a text added to Transactieteksten must go in at the same
// place in each. They are static, which keeps the returned reference valid.
const Transactieteksten& TekstenVan(Prog prog)
{
    namespace t = tekst::BetalingsagendaToevoegen;
    namespace w = tekst::BetalingsagendaWijzigen;
    static constexpr Transactieteksten toevoegen{t::plaats,  t::DatumOngeldig,      t::Leeg,       t::GeenKeuze, t::BuitenSeizoen,
                                                 t::BedragOngeldig, t::GeenTegenrekening, t::Opslaan, t::Mislukt,   t::OmschrijvingTeLang,
                                                 t::KomtBinnen, t::GaatUit, {t::Rekening, t::Debiteur, t::Crediteur}};
    static constexpr Transactieteksten wijzigen{w::plaats,  w::DatumOngeldig,      w::Leeg,       w::GeenKeuze, w::BuitenSeizoen,
                                                w::BedragOngeldig, w::GeenTegenrekening, w::Opslaan, w::Mislukt,   w::OmschrijvingTeLang,
                                                w::KomtBinnen, w::GaatUit, {w::Rekening, w::Debiteur, w::Crediteur}};
    return prog == Prog::Wijzigen ? wijzigen : toevoegen;
}

Invoerregels TransactieRegels(const AgendaOmgeving& o, Prog prog)
{
    // The description names the add dialog's messages; the change dialog says them in its own words.
    namespace t = tekst::BetalingsagendaToevoegen;
    const Invoerregels regels = RegelsVan(o.kern);
    if (prog != Prog::Wijzigen)
        return regels;
    const Transactieteksten& w = TekstenVan(prog);
    // Each pair replaces a message of the add dialog by that of the change dialog. A field given
    // another refusal text in the table below needs a pair here as well.
    return InEigenWoorden(regels, {{t::DatumOngeldig, w.datumOngeldig},
                                   {t::BedragOngeldig, w.bedragOngeldig},
                                   {t::OmschrijvingTeLang, w.omschrijvingTeLang}});
}

} // namespace club::agenda

namespace club {

// Describes the agenda row's table, its key of year and sequence number, and the fields a user
// enters, with their refusal texts. The texts are those of adding; TransactieRegels swaps them for
// changing.
template <>
const FieldTable<financien::AgendaRij>& fieldsOf<financien::AgendaRij>()
{
    using financien::AgendaRij;
    namespace tb = tekst::BetalingsagendaToevoegen;
    // Built once, at the first call, and kept, so callers may hold on to the reference.
    static const FieldTable<AgendaRij> t{
        QStringLiteral("Betalingsagenda"),
        {QStringLiteral("Jaar"), QStringLiteral("Volgnummer")},
        {
            TM_FIELD(AgendaRij, Invoerdatum).refusedWith(tb::DatumOngeldig),
            TM_FIELD(AgendaRij, TotaalBedrag).refusedWith(tb::BedragOngeldig),
            TM_FIELD(AgendaRij, Omschrijving).text(40).refusedWith(tb::OmschrijvingTeLang),
            TM_FIELD(AgendaRij, DebetCredit).choice(),
            TM_FIELD(AgendaRij, SoortBoeking).choice(),
            TM_FIELD(AgendaRij, Frequentie).choice(),
        },
    };
    return t;
}

} // namespace club
