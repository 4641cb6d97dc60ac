/*
 * Turns the boxes of the account dialogs into ledger account records and back, and adds, changes,
 * deletes and lists the accounts of one year. The boxes travel as a RekeningInvoer; NeemOver puts
 * them through the field table at the end, which holds the limits and the messages of refusal.
 * Adding, changing and deleting first settle what can be refused, and only then write through
 * SchrijfRekening in one transaction. Database reads and writes take the year from om.Jaar(), so
 * an account number has its meaning within that year.
 */
#include "rekeningen.h"

#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "app/listkit/filenames.h"
#include "platform/db/foutmelding.h"
#include "platform/format.h"
#include "tekst/finance.h"

#include <limits>

namespace club::financien {

namespace {

// Takes the boxes over into `r` by the account's description (the number only with `metNummer`): an
// income statement account has no opening balance, an empty box is 0. With `vertel` the first box refused is
// told with the dialog's message. The box refused; Geen when everything was taken.
RekeningVeld NeemOver(const FinancieOmgeving& om, bool wijzigen, const RekeningInvoer& in, Rekening& r, bool metNummer, bool vertel)
{
    // The input is keyed by the address of the field's descriptor, and the refused field is
    // recognised below by comparing the same addresses.
    VeldInvoer<Rekening> v;
    if (metNummer)
        v.Teksten[&fieldOf<&Rekening::Rekeningnummer>()] = InvoerTekst{in.nummer, true};
    // Cut to the 40 characters that the field table sets, so a longer description is shortened
    // before the rules see it.
    v.Teksten[&fieldOf<&Rekening::Omschrijving>()] = InvoerTekst{in.omschrijving.trimmed().left(40), true};
    v.Keuzes[&fieldOf<&Rekening::Soort>()] = int(in.soort);
    v.Keuzes[&fieldOf<&Rekening::Verdichting>()] = int(in.verdichting);
    v.Vinkjes[&fieldOf<&Rekening::CreditStandaard>()] = in.credit;
    // The opening balance is cleared directly and its box is left out of the input, so text left
    // in that box cannot cause a refusal. A balance account changed into an income statement
    // account loses its opening balance this way.
    if (in.soort == SoortRekening::Resultaat)
        r.Startbedrag = db::Currency{};
    else
        v.Teksten[&fieldOf<&Rekening::Startbedrag>()] = InvoerTekst{in.beginsaldo, true};
    Invoerregels regels = RekeningRegels(om, wijzigen);
    // These rules are a local copy; taking the ui away silences this one check and leaves the
    // caller's environment as it was.
    if (!vertel)
        regels.ui = nullptr;
    const Field<Rekening>* fout = club::NeemOver(v, r, regels);
    if (!fout)
        return RekeningVeld::Geen;
    if (fout == &fieldOf<&Rekening::Rekeningnummer>())
        return RekeningVeld::Nummer;
    // A refusal of any remaining field, the choices included, is reported as the description.
    return fout == &fieldOf<&Rekening::Startbedrag>() ? RekeningVeld::Beginsaldo : RekeningVeld::Omschrijving;
}

} // namespace

// Gives the word for the side that the typed balance falls on: above zero is credit, below zero is
// debit, so -125 gives the debit word. Zero or text that is no amount gives an empty string. Only
// the sign of the units matters here, not their scale.
QString BeginsaldoKant(const FinancieOmgeving& om, bool wijzigen, QStringView getypt)
{
    const std::optional<db::Currency> b = om.LeesBedrag(getypt);
    if (!b || b->units == 0)
        return {};
    if (wijzigen)
        return om.Bericht(b->units > 0 ? tekst::RekeningWijzigen::Credit : tekst::RekeningWijzigen::Debet);
    return om.Bericht(b->units > 0 ? tekst::RekeningToevoegen::Credit : tekst::RekeningToevoegen::Debet);
}

Invoerregels RekeningRegels(const FinancieOmgeving& om, bool wijzigen)
{
    // The description names the add dialog's messages; the change dialog says the opening balance's in
    // its own (it has no number to refuse).
    const Invoerregels regels = RegelsVan(om.kern);
    return wijzigen ? InEigenWoorden(regels, {{tekst::RekeningToevoegen::GeenBedrag, tekst::RekeningWijzigen::GeenBedrag}}) : regels;
}

// Stored values that the dialog cannot show are mapped to ones it can: a kind other than Resultaat
// becomes Balans, an unknown Verdichting becomes VreemdVermogen. RekeningGewijzigd compares with
// this same mapping, so opening such an account and leaving it alone does not count as a change.
RekeningInvoer RekeningInvoerVan(const FinancieOmgeving& om, const Rekening& r)
{
    RekeningInvoer in;
    in.nummer = QString::number(r.Rekeningnummer);
    in.omschrijving = r.Omschrijving;
    in.soort = r.Soort == int(SoortRekening::Resultaat) ? SoortRekening::Resultaat : SoortRekening::Balans;
    in.verdichting = IsBekendeVerdichting(r.Verdichting) ? Verdichting(r.Verdichting) : Verdichting::VreemdVermogen;
    in.credit = r.CreditStandaard;
    in.beginsaldo = om.Bedrag(r.Startbedrag);
    return in;
}

// Passes the boxes on as they are, without NeemOver's cut at 40 and with the opening balance of an
// income statement account included. RekeningInvoerUit is the way back.
VeldInvoer<Rekening> RekeningVelden(const RekeningInvoer& in)
{
    VeldInvoer<Rekening> v;
    v.Teksten[&fieldOf<&Rekening::Rekeningnummer>()] = InvoerTekst{in.nummer};
    v.Teksten[&fieldOf<&Rekening::Omschrijving>()] = InvoerTekst{in.omschrijving.trimmed()};
    v.Keuzes[&fieldOf<&Rekening::Soort>()] = int(in.soort);
    v.Keuzes[&fieldOf<&Rekening::Verdichting>()] = int(in.verdichting);
    v.Vinkjes[&fieldOf<&Rekening::CreditStandaard>()] = in.credit;
    v.Teksten[&fieldOf<&Rekening::Startbedrag>()] = InvoerTekst{in.beginsaldo};
    return v;
}

// Uses the same fallbacks as RekeningInvoerVan, so a choice without a known value still gives a
// valid enum value.
RekeningInvoer RekeningInvoerUit(const VeldInvoer<Rekening>& v)
{
    RekeningInvoer in;
    in.nummer = v.Tekst(fieldOf<&Rekening::Rekeningnummer>()).tekst;
    in.omschrijving = v.Tekst(fieldOf<&Rekening::Omschrijving>()).tekst;
    in.soort = v.Keuze(fieldOf<&Rekening::Soort>()) == int(SoortRekening::Resultaat) ? SoortRekening::Resultaat : SoortRekening::Balans;
    const int verdichting = v.Keuze(fieldOf<&Rekening::Verdichting>());
    in.verdichting = IsBekendeVerdichting(verdichting) ? Verdichting(verdichting) : Verdichting::VreemdVermogen;
    in.credit = v.Vink(fieldOf<&Rekening::CreditStandaard>());
    in.beginsaldo = v.Tekst(fieldOf<&Rekening::Startbedrag>()).tekst;
    return in;
}

std::vector<Rekening> LeesRekeningen(const FinancieOmgeving& om)
{
    return Rekeningen(om.kern.db, om.Jaar());
}

std::optional<Rekening> LeesRekening(const FinancieOmgeving& om, qint64 nummer)
{
    return LeesRekening(om.kern.db, om.Jaar(), nummer);
}

namespace {

// An account written in one transaction with what its opening carries into the seasons made from this
// one; the user is told which followed, or that nothing changed and why (`mislukt`). False after a failure.
template <typename F>
bool SchrijfRekening(const FinancieOmgeving& om, tekst::Bericht mislukt, F schrijf)
{
    // The function `schrijf` gets the open transaction as its pen, so its writes belong to that
    // transaction. The commit comes last: an exception from the write or from the rules around it
    // skips the commit.
    return FoutMelding{om.kern.ui, om.Bericht(mislukt)}.Voer([&] {
        BoekenTransactie t(om.kern);
        SchrijfBinnenRegels(t, om.kern, om.Jaar(), [&] { schrijf(t); });
        t.commit();
    });
}

} // namespace

// Returns the box that needs attention, or Geen once the account is stored. When both texts are
// empty the number comes first.
RekeningVeld VoegRekeningToe(const FinancieOmgeving& om, const RekeningInvoer& in)
{
    const QString nummer = in.nummer.trimmed();
    const QString omschrijving = in.omschrijving.trimmed();
    if (nummer.isEmpty() || omschrijving.isEmpty()) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::RekeningToevoegen::Leeg));
        return nummer.isEmpty() ? RekeningVeld::Nummer : RekeningVeld::Omschrijving;
    }
    Rekening r;
    if (const RekeningVeld fout = NeemOver(om, false, in, r, true, true); fout != RekeningVeld::Geen)
        return fout;
    // Possible only after NeemOver, which has turned the typed number into r.Rekeningnummer.
    if (RekeningBestaat(om.kern.db, om.Jaar(), r.Rekeningnummer)) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::RekeningToevoegen::Bestaat));
        return RekeningVeld::Nummer;
    }
    // A failed write has no box to blame, yet must not return Geen, which would read as stored.
    // The number box stands in for it.
    if (!SchrijfRekening(om, tekst::RekeningToevoegen::Mislukt, [&](Boekenpen& pen) { financien::VoegRekeningToe(pen, om.Jaar(), r); }))
        return RekeningVeld::Nummer;
    return RekeningVeld::Geen;
}

bool RekeningGewijzigd(const FinancieOmgeving& om, const Rekening& r, const RekeningInvoer& in)
{
    const RekeningInvoer oud = RekeningInvoerVan(om, r);
    if (in.omschrijving.trimmed() != oud.omschrijving.trimmed() || in.soort != oud.soort || in.verdichting != oud.verdichting
        || in.credit != oud.credit)
        return true;
    // The kinds are equal at this point, and an income statement account has no opening balance to
    // compare.
    if (in.soort == SoortRekening::Resultaat)
        return false;
    Rekening nieuw = r;
    // The balance is compared as an amount and not as text, so another way of typing the same
    // amount is no change. The boxes go into a copy, without messages. A balance that cannot be
    // read counts as a change, so that it is not passed over as if nothing had been typed.
    return NeemOver(om, true, in, nieuw, false, false) != RekeningVeld::Geen || nieuw.Startbedrag != r.Startbedrag;
}

RekeningOpslag WijzigRekening(const FinancieOmgeving& om, qint64 nummer, const RekeningInvoer& in)
{
    // Read again at the moment of saving, because the account may have gone since the dialog was
    // filled.
    const std::optional<Rekening> oud = LeesRekening(om.kern.db, om.Jaar(), nummer);
    if (!oud) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::RekeningWijzigen::Weg));
        return {RekeningVeld::Nummer, false};
    }
    if (in.omschrijving.trimmed().isEmpty()) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::RekeningWijzigen::Leeg));
        return {RekeningVeld::Omschrijving, false};
    }
    // Starts from the stored record, so the number and whatever the dialog does not offer keep
    // their values.
    Rekening r = *oud;
    if (const RekeningVeld fout = NeemOver(om, true, in, r, false, true); fout != RekeningVeld::Geen)
        return {fout, false};
    // Compares with the record as read, since r already holds the new values. Coming after
    // NeemOver, it sees only input that was accepted; without a change nothing is written.
    if (!RekeningGewijzigd(om, *oud, in))
        return {};
    if (!SchrijfRekening(om, tekst::RekeningWijzigen::Mislukt, [&](Boekenpen& pen) { financien::WijzigRekening(pen, om.Jaar(), r); }))
        return {RekeningVeld::Omschrijving, false};
    return {RekeningVeld::Geen, true};
}

// The checks that rule out deletion come before the question, so the user is not asked to confirm
// something that is then refused. Any answer but Ok returns false without a further message.
bool VerwijderRekeningNa(const FinancieOmgeving& om, qint64 nummer)
{
    db::Database& db = om.kern.db;
    if (RekeningGeboekt(db, om.Jaar(), nummer)) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::Rekeningenlijst::Geboekt));
        return false;
    }
    // A day book's control account or a planned payment's account would be left pointing at nothing.
    if (RekeningInGebruik(db, om.Jaar(), nummer)) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::Rekeningenlijst::InGebruik));
        return false;
    }
    if (om.kern.ui.question(MessageKind::Warning, om.Bericht(tekst::Rekeningenlijst::Verwijderen), Buttons::OkCancel) != Answer::Ok)
        return false;
    return SchrijfRekening(om, tekst::Rekeningenlijst::VerwijderenMislukt,
                           [&](Boekenpen& pen) { financien::VerwijderRekening(pen, om.Jaar(), nummer); });
}

listkit::ListDescription RekeningenLijst(const std::vector<Rekening>& rijen, const QString& titel, const QStringList& koppen,
                                         const QStringList& soortNamen, const QString& debet, const QString& credit)
{
    listkit::ListDescription d;
    // A heading that is missing from the list becomes an empty one, so a short list of headings
    // does not read past its end.
    const auto kop = [&](int i) { return i < koppen.size() ? koppen[i] : QString(); };
    using listkit::Alignment;
    d.columns = {{kop(0), 13, Alignment::Left, 13}, {kop(1), 42, Alignment::Left, 40}, {kop(2), 10, Alignment::Left, 22},
                 {kop(3), 12, Alignment::Left, 12}};
    auto r = std::make_shared<listkit::TableRows>();
    // Numbers are padded to ten places: 4000 gets six spaces in front. A kind outside the given
    // names leaves its cell empty.
    for (const Rekening& k : rijen)
        r->add({QString::number(k.Rekeningnummer).rightJustified(10), k.Omschrijving.trimmed(),
                k.Soort >= 0 && k.Soort < soortNamen.size() ? soortNamen[k.Soort] : QString(), k.CreditStandaard ? credit : debet});
    d.rows = r;
    d.title = titel;
    d.textHeading = {QLatin1Char(' ') + titel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.print.kind = listkit::PrintKind::Fixed;
    d.baseFileName = QStringLiteral("Rekenlst");
    return d;
}

} // namespace club::financien

namespace club {

template <>
const FieldTable<financien::Rekening>& fieldsOf<financien::Rekening>()
{
    using financien::Rekening;
    namespace tb = tekst::RekeningToevoegen;
    // Built at the first call and shared by all later ones. The number is limited to 32 bits
    // although the functions above pass it as qint64: 3000000000 is refused with BuitenBereik,
    // while text that is no number gets GeenGetal. These are the add dialog's messages;
    // RekeningRegels replaces the one about the amount for the change dialog.
    static const FieldTable<Rekening> t{
        QStringLiteral("Rekening"),
        {QStringLiteral("Jaar")},
        {
            TM_FIELD(Rekening, Rekeningnummer)
                .within(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), tb::BuitenBereik)
                .refusedWith(tb::GeenGetal),
            TM_FIELD(Rekening, Omschrijving).text(40).trimmed(),
            TM_FIELD(Rekening, Soort).choice(),
            TM_FIELD(Rekening, Verdichting).choice(),
            TM_FIELD(Rekening, CreditStandaard),
            TM_FIELD(Rekening, Startbedrag).refusedWith(tb::GeenBedrag),
        },
    };
    return t;
}

} // namespace club
