#include "rekeningen.h"

#include "app/listkit/filenames.h"
#include "platform/format.h"

#include <limits>

namespace club::financien {

namespace {

void Waarschuw(const FinancieOmgeving& om, int prog, int nr)
{
    om.kern.ui.message(MessageKind::Warning, om.Bericht(rekeningen::Hmnu, rekeningen::Mnu, rekeningen::Smnu, prog, nr));
}

// The opening balance the boxes give: none for a results account, 0 for an empty box.
std::optional<db::Currency> Beginsaldo(const FinancieOmgeving& om, const RekeningInvoer& in)
{
    if (in.soort == SoortRekening::Resultaat || in.beginsaldo.trimmed().isEmpty())
        return db::Currency{};
    return om.LeesBedrag(in.beginsaldo);
}

} // namespace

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

std::vector<Rekening> LeesRekeningen(const FinancieOmgeving& om)
{
    return Rekeningen(om.kern.db, om.Jaar());
}

RekeningVeld VoegRekeningToe(const FinancieOmgeving& om, const RekeningInvoer& in)
{
    const QString nummer = in.nummer.trimmed();
    const QString omschrijving = in.omschrijving.trimmed();
    if (nummer.isEmpty() || omschrijving.isEmpty()) {
        Waarschuw(om, rekeningen::ToevoegenProg, rekeningen::toevoegbericht::Leeg);
        return nummer.isEmpty() ? RekeningVeld::Nummer : RekeningVeld::Omschrijving;
    }
    qint64 n = 0;
    if (!TryParseDelphiInt(nummer, n) || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()) {
        Waarschuw(om, rekeningen::ToevoegenProg, rekeningen::toevoegbericht::GeenGetal);
        return RekeningVeld::Nummer;
    }
    const std::optional<db::Currency> saldo = Beginsaldo(om, in);
    if (!saldo) {
        Waarschuw(om, rekeningen::ToevoegenProg, rekeningen::toevoegbericht::GeenBedrag);
        return RekeningVeld::Beginsaldo;
    }
    if (RekeningBestaat(om.kern.db, om.Jaar(), n)) {
        Waarschuw(om, rekeningen::ToevoegenProg, rekeningen::toevoegbericht::Bestaat);
        return RekeningVeld::Nummer;
    }
    Rekening r;
    r.Rekeningnummer = n;
    r.Soort = int(in.soort);
    r.Omschrijving = omschrijving.left(40);
    r.Startbedrag = *saldo;
    r.CreditStandaard = in.credit;
    r.Verdichting = int(in.verdichting);
    financien::VoegRekeningToe(om.kern.db, om.Jaar(), r);
    return RekeningVeld::Geen;
}

bool RekeningGewijzigd(const FinancieOmgeving& om, const Rekening& r, const RekeningInvoer& in)
{
    const RekeningInvoer oud = RekeningInvoerVan(om, r);
    if (in.omschrijving.trimmed() != oud.omschrijving.trimmed() || in.soort != oud.soort || in.verdichting != oud.verdichting
        || in.credit != oud.credit)
        return true;
    if (in.soort == SoortRekening::Resultaat)
        return false;
    const std::optional<db::Currency> saldo = Beginsaldo(om, in);
    return !saldo || *saldo != r.Startbedrag;
}

RekeningOpslag WijzigRekening(const FinancieOmgeving& om, qint64 nummer, const RekeningInvoer& in)
{
    const std::optional<Rekening> oud = LeesRekening(om.kern.db, om.Jaar(), nummer);
    if (!oud) {
        Waarschuw(om, rekeningen::WijzigenProg, rekeningen::wijzigbericht::Weg);
        return {RekeningVeld::Nummer, false};
    }
    if (in.omschrijving.trimmed().isEmpty()) {
        Waarschuw(om, rekeningen::WijzigenProg, rekeningen::wijzigbericht::Leeg);
        return {RekeningVeld::Omschrijving, false};
    }
    const std::optional<db::Currency> saldo = Beginsaldo(om, in);
    if (!saldo) {
        Waarschuw(om, rekeningen::WijzigenProg, rekeningen::wijzigbericht::GeenBedrag);
        return {RekeningVeld::Beginsaldo, false};
    }
    if (!RekeningGewijzigd(om, *oud, in))
        return {};
    Rekening r = *oud;
    r.Omschrijving = in.omschrijving.trimmed().left(40);
    r.Soort = int(in.soort);
    r.Verdichting = int(in.verdichting);
    r.CreditStandaard = in.credit;
    r.Startbedrag = *saldo;
    financien::WijzigRekening(om.kern.db, om.Jaar(), r);
    return {RekeningVeld::Geen, true};
}

bool VerwijderRekeningNa(const FinancieOmgeving& om, qint64 nummer)
{
    db::Database& db = om.kern.db;
    if (RekeningGeboekt(db, om.Jaar(), nummer)) {
        Waarschuw(om, rekeningen::LijstProg, rekeningen::lijstbericht::Geboekt);
        return false;
    }
    // A day book's control account or a planned payment's account would be left pointing at nothing.
    if (RekeningInGebruik(db, om.Jaar(), nummer)) {
        Waarschuw(om, rekeningen::LijstProg, rekeningen::lijstbericht::InGebruik);
        return false;
    }
    if (om.kern.ui.question(MessageKind::Warning, om.Bericht(rekeningen::Hmnu, rekeningen::Mnu, rekeningen::Smnu, rekeningen::LijstProg, rekeningen::lijstbericht::Verwijderen), Buttons::OkCancel)
        != Answer::Ok)
        return false;
    financien::VerwijderRekening(db, om.Jaar(), nummer);
    return true;
}

listkit::ListDescription RekeningenLijst(const std::vector<Rekening>& rijen, const QString& titel, const QStringList& koppen,
                                         const QStringList& soortNamen, const QString& debet, const QString& credit)
{
    listkit::ListDescription d;
    const auto kop = [&](int i) { return i < koppen.size() ? koppen[i] : QString(); };
    using listkit::Alignment;
    d.columns = {{kop(0), 13, Alignment::Left, 13}, {kop(1), 42, Alignment::Left, 40}, {kop(2), 10, Alignment::Left, 22},
                 {kop(3), 12, Alignment::Left, 12}};
    auto r = std::make_shared<listkit::TableRows>();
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
