/*
 * Keeps a season's day books: adding, changing and deleting them, converting between rows and
 * boxes, and describing the list for display and print. Input passes from the boxes through
 * DagboekInvoer and NeemOver, which applies the field table at the end, into a Dagboek row.
 * Refusals are told to the user and come back as the box concerned, or as false when deleting.
 * Writes go through SchrijfDagboek, after the checks, so a refused change opens no transaction.
 */
#include "dagboeken.h"

#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "platform/db/foutmelding.h"
#include "platform/format.h"
#include "tekst/finance.h"

namespace club::financien {

namespace {

// Whether the season holds another day book (not `behalve`) of kind `soort` that it may hold once only.
bool SoortBezet(const FinancieOmgeving& om, SoortDagboek soort, int behalve)
{
    if (!EenPerSeizoen(soort))
        return false;
    for (const Dagboek& d : Dagboeken(om.kern.db, om.Jaar()))
        if (d.Soort == int(soort) && d.Dagboeknummer != behalve)
            return true;
    return false;
}

// Takes the boxes over into `d` by the day book's description (the number only with `metNummer`); a
// memorial day book has no control account. The first box refused is told; that box, Geen when
// everything was taken.
DagboekVeld NeemOver(const FinancieOmgeving& om, const DagboekInvoer& in, Dagboek& d, bool metNummer)
{
    VeldInvoer<Dagboek> v;
    // When changing a day book the number is left out, so `d` keeps the one it was read with.
    if (metNummer)
        v.Teksten[&fieldOf<&Dagboek::Dagboeknummer>()] = InvoerTekst{in.nummer, true};
    v.Keuzes[&fieldOf<&Dagboek::Soort>()] = int(in.soort);
    v.Keuzes[&fieldOf<&Dagboek::GrootboekRekening>()] = in.soort == SoortDagboek::Memoriaal ? 0 : int(in.rekening);
    // Trimmed before cutting, so leading blanks use up no room. The cuts at 40 and 25 equal the
    // lengths in the field table, so an overlong text is shortened here before the rules see it.
    v.Teksten[&fieldOf<&Dagboek::Omschrijving>()] = InvoerTekst{in.omschrijving.trimmed().left(40), true};
    v.Teksten[&fieldOf<&Dagboek::IBAN>()] = InvoerTekst{in.iban.trimmed().left(25), true};
    // The club:: prefix is needed because the function being defined hides the general one of the
    // same name. The result points to the refused field, and fields are told apart by their
    // address.
    const Field<Dagboek>* fout = club::NeemOver(v, d, DagboekRegels(om));
    if (!fout)
        return DagboekVeld::Geen;
    return fout == &fieldOf<&Dagboek::Dagboeknummer>() ? DagboekVeld::Nummer : DagboekVeld::Omschrijving;
}

// A day book written in one transaction with what it carries into the seasons made from this one; the user is
// told which followed, or that nothing changed and why (`mislukt`). False after a failure.
template <typename F>
bool SchrijfDagboek(const FinancieOmgeving& om, tekst::Bericht mislukt, F schrijf)
{
    // The commit comes last inside the guarded block, so an exception from `schrijf` skips it and
    // the message `mislukt` is used.
    return FoutMelding{om.kern.ui, om.Bericht(mislukt)}.Voer([&] {
        BoekenTransactie t(om.kern);
        SchrijfBinnenRegels(t, om.kern, om.Jaar(), [&] { schrijf(t); });
        t.commit();
    });
}

} // namespace

Invoerregels DagboekRegels(const FinancieOmgeving& om)
{
    return RegelsVan(om.kern);
}

DagboekInvoer DagboekInvoerVan(const Dagboek& d)
{
    DagboekInvoer in;
    in.nummer = QString::number(d.Dagboeknummer);
    // A stored number that is no known kind is taken as Memoriaal.
    in.soort = IsBekendeSoortDagboek(d.Soort) ? SoortDagboek(d.Soort) : SoortDagboek::Memoriaal;
    in.rekening = d.GrootboekRekening;
    in.omschrijving = d.Omschrijving;
    in.iban = d.IBAN;
    return in;
}

// The counterpart of DagboekInvoerUit. Unlike NeemOver it cuts no text and leaves a memorial day
// book's account as given; those rules apply only on the way to storage.
VeldInvoer<Dagboek> DagboekVelden(const DagboekInvoer& in)
{
    VeldInvoer<Dagboek> v;
    v.Teksten[&fieldOf<&Dagboek::Dagboeknummer>()] = InvoerTekst{in.nummer};
    v.Keuzes[&fieldOf<&Dagboek::Soort>()] = int(in.soort);
    v.Keuzes[&fieldOf<&Dagboek::GrootboekRekening>()] = int(in.rekening);
    v.Teksten[&fieldOf<&Dagboek::Omschrijving>()] = InvoerTekst{in.omschrijving.trimmed()};
    v.Teksten[&fieldOf<&Dagboek::IBAN>()] = InvoerTekst{in.iban.trimmed()};
    return v;
}

DagboekInvoer DagboekInvoerUit(const VeldInvoer<Dagboek>& v)
{
    DagboekInvoer in;
    in.nummer = v.Tekst(fieldOf<&Dagboek::Dagboeknummer>()).tekst;
    const int soort = v.Keuze(fieldOf<&Dagboek::Soort>());
    // The fallback for an unknown kind is Inkoop here, not Memoriaal as in DagboekInvoerVan.
    in.soort = IsBekendeSoortDagboek(soort) ? SoortDagboek(soort) : SoortDagboek::Inkoop;
    in.rekening = v.Keuze(fieldOf<&Dagboek::GrootboekRekening>());
    in.omschrijving = v.Tekst(fieldOf<&Dagboek::Omschrijving>()).tekst;
    in.iban = v.Tekst(fieldOf<&Dagboek::IBAN>()).tekst;
    return in;
}

std::vector<Dagboek> LeesDagboeken(const FinancieOmgeving& om)
{
    return Dagboeken(om.kern.db, om.Jaar());
}

std::optional<Dagboek> LeesDagboek(const FinancieOmgeving& om, int nummer)
{
    return LeesDagboek(om.kern.db, om.Jaar(), nummer);
}

int VoorgesteldDagboeknummer(const FinancieOmgeving& om)
{
    // Gaps are not filled: with day books 1, 2 and 5 it proposes 6. The number is not reserved, so
    // VoegDagboekToe checks it again.
    return HoogsteDagboeknummer(om.kern.db, om.Jaar()) + 1;
}

// Stops at the first refusal, so the user gets one message and the caller one box to return to;
// Geen means the day book was stored.
DagboekVeld VoegDagboekToe(const FinancieOmgeving& om, const DagboekInvoer& in)
{
    const QString omschrijving = in.omschrijving.trimmed();
    if (omschrijving.isEmpty()) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::DagboekToevoegen::Leeg));
        return DagboekVeld::Omschrijving;
    }
    if (in.rekening == 0 && in.soort != SoortDagboek::Memoriaal) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::DagboekToevoegen::GeenRekening));
        return DagboekVeld::Rekening;
    }
    Dagboek d;
    // Must come before the lookup below, because this is what turns the typed number into
    // d.Dagboeknummer.
    if (const DagboekVeld fout = NeemOver(om, in, d, true); fout != DagboekVeld::Geen)
        return fout;
    if (DagboekBestaat(om.kern.db, om.Jaar(), d.Dagboeknummer)) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::DagboekToevoegen::Bestaat));
        return DagboekVeld::Nummer;
    }
    // Day book numbers start at 1, so passing 0 leaves no day book out of the search.
    if (SoortBezet(om, in.soort, 0)) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::DagboekToevoegen::SoortBestaat));
        return DagboekVeld::Soort;
    }
    if (!SchrijfDagboek(om, tekst::DagboekToevoegen::Mislukt, [&](Boekenpen& pen) { financien::VoegDagboekToe(pen, om.Jaar(), d); }))
        return DagboekVeld::Nummer;
    return DagboekVeld::Geen;
}

namespace {

// The control account the boxes give day book `d`: none for a memorial day book, the stored one when
// no account is chosen.
qint64 NieuweTegenrekening(const Dagboek& d, const DagboekInvoer& in)
{
    if (in.soort == SoortDagboek::Memoriaal)
        return 0;
    return in.rekening != 0 ? in.rekening : d.GrootboekRekening;
}

} // namespace

// Compares what would be stored, not the raw boxes: with account 1600 stored and none chosen,
// NieuweTegenrekening gives 1600 and nothing has changed. Surrounding blanks do not count either.
// The number is not compared, since a change never alters it.
bool DagboekGewijzigd(const Dagboek& d, const DagboekInvoer& in)
{
    return in.omschrijving.trimmed() != d.Omschrijving.trimmed() || int(in.soort) != d.Soort
        || NieuweTegenrekening(d, in) != d.GrootboekRekening || in.iban.trimmed() != d.IBAN.trimmed();
}

DagboekOpslag WijzigDagboek(const FinancieOmgeving& om, int nummer, const DagboekInvoer& in)
{
    const std::optional<Dagboek> oud = LeesDagboek(om.kern.db, om.Jaar(), nummer);
    if (!oud) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::DagboekWijzigen::Weg));
        return {DagboekVeld::Nummer, false};
    }
    if (in.omschrijving.trimmed().isEmpty()) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::DagboekWijzigen::Leeg));
        return {DagboekVeld::Omschrijving, false};
    }
    // Tested only when the kind really changes, with this day book itself left out of the search.
    if (int(in.soort) != oud->Soort && SoortBezet(om, in.soort, nummer)) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::DagboekWijzigen::SoortBestaat));
        return {DagboekVeld::Soort, false};
    }
    const qint64 rekening = NieuweTegenrekening(*oud, in);
    // Once the day book has documents, its kind and control account are fixed, while description
    // and IBAN can still change. The documents are looked up only if one of the two differs; if
    // both do, the kind is the box reported.
    if ((int(in.soort) != oud->Soort || rekening != oud->GrootboekRekening) && DagboekHeeftBoekstukken(om.kern.db, om.Jaar(), nummer)) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::DagboekWijzigen::VastDoorBoekstukken));
        return {int(in.soort) != oud->Soort ? DagboekVeld::Soort : DagboekVeld::Rekening, false};
    }
    // Without a change no transaction is opened and nothing is carried into later seasons.
    if (!DagboekGewijzigd(*oud, in))
        return {};
    Dagboek d = *oud;
    if (const DagboekVeld fout = NeemOver(om, in, d, false); fout != DagboekVeld::Geen)
        return {fout, false};
    // Must follow NeemOver, which copies the raw choice. With 1600 stored and no account chosen
    // that would leave 0; this puts back the 1600 that was checked above.
    d.GrootboekRekening = int(rekening);
    if (!SchrijfDagboek(om, tekst::DagboekWijzigen::Mislukt, [&](Boekenpen& pen) { financien::WijzigDagboek(pen, om.Jaar(), d); }))
        return {DagboekVeld::Omschrijving, false};
    return {DagboekVeld::Geen, true};
}

bool VerwijderDagboekNa(const FinancieOmgeving& om, int nummer)
{
    // Checked before the question, so the user is not asked to confirm a deletion that is then
    // refused. False can also mean that the user cancelled or the write failed.
    if (DagboekHeeftBoekstukken(om.kern.db, om.Jaar(), nummer)) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(tekst::Dagboekenlijst::HeeftBoekstukken));
        return false;
    }
    if (om.kern.ui.question(MessageKind::Warning, om.Bericht(tekst::Dagboekenlijst::Verwijderen), Buttons::OkCancel) != Answer::Ok)
        return false;
    return SchrijfDagboek(om, tekst::Dagboekenlijst::VerwijderenMislukt,
                          [&](Boekenpen& pen) { financien::VerwijderDagboek(pen, om.Jaar(), nummer); });
}

listkit::ListDescription DagboekenLijst(const std::vector<Dagboek>& rijen, const QString& titel, const QStringList& koppen,
                                        const QStringList& soortNamen)
{
    listkit::ListDescription d;
    // A heading missing from `koppen` becomes an empty text, so a short list does no harm.
    const auto kop = [&](int i) { return i < koppen.size() ? koppen[i] : QString(); };
    using listkit::Alignment;
    d.columns = {{kop(0), 11, Alignment::Left, 10}, {kop(1), 24, Alignment::Left, 24}, {kop(2), 40, Alignment::Left, 40}};
    auto r = std::make_shared<listkit::TableRows>();
    // The kind's number is the index into soortNamen, and one outside the list gives an empty
    // cell. The name is cut to 23, one below the 24 given for its column.
    for (const Dagboek& b : rijen)
        r->add({QStringLiteral("  ") + QString::number(b.Dagboeknummer),
                (b.Soort >= 0 && b.Soort < soortNamen.size() ? soortNamen[b.Soort] : QString()).left(23), b.Omschrijving.trimmed()});
    d.rows = r;
    d.title = titel;
    d.textHeading = {QLatin1Char(' ') + titel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.print.kind = listkit::PrintKind::Fixed;
    d.baseFileName = QStringLiteral("Dagbklst");
    return d;
}

} // namespace club::financien

namespace club {

template <>
const FieldTable<financien::Dagboek>& fieldsOf<financien::Dagboek>()
{
    using financien::Dagboek;
    namespace tb = tekst::DagboekToevoegen;
    // Built once, on first use, and then shared. Numbers outside 1 to 32767 are refused with
    // GeenGetal. Change the text lengths 40 and 25 together with the cuts in NeemOver.
    static const FieldTable<Dagboek> t{
        QStringLiteral("Dagboek"),
        {QStringLiteral("Jaar")},
        {
            TM_FIELD(Dagboek, Dagboeknummer).within(1, 32767, tb::GeenGetal).refusedWith(tb::GeenGetal),
            TM_FIELD(Dagboek, Soort).choice(),
            TM_FIELD(Dagboek, GrootboekRekening).choice(),
            TM_FIELD(Dagboek, Omschrijving).text(40).trimmed(),
            TM_FIELD(Dagboek, IBAN).text(25).trimmed(),
        },
    };
    return t;
}

} // namespace club
