/*
 * Lists, adds, changes and deletes the debtors and creditors of a season, and gathers a relation's
 * bookings and totals. A debtor who is a member is shown with the name and address of his person,
 * which is looked up through his member number; other relations show their own data. Smnu picks
 * the texts and the kind of relation, so both kinds share the same code. Stores and deletions
 * first check and ask, then write in one BoekenTransactie through SchrijfBinnenRegels, with
 * FoutMelding around them to turn a failure into an empty result. The field table at the end
 * decides what the dialogs can edit.
 */
#include "relatiebeheer.h"

#include "finance/rapporten/overzichten.h"
#include "finance/relatienaam.h"
#include "finance/tabellen/agenda.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/relaties.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/tabellen/jaarovergang.h"
#include "finance/woorden/financiecodes.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/spelers.h"
#include "platform/db/foutmelding.h"
#include "platform/format.h"
#include "platform/nameorder.h"

#include <algorithm>

namespace club::debiteuren {

using namespace financien;

namespace {

// "Voornaam voorvoegsel": the first name, and the prefix after a blank when there is one.
QString MetVoorvoegsel(const QString& voornaam, const QString& voorvoegsel)
{
    return voorvoegsel.isEmpty() ? voornaam : voornaam + QLatin1Char(' ') + voorvoegsel;
}

// The person of member `lid`; nullopt when the member or his person is gone. `heeftLid` tells whether
// the member exists, `soortLid` his kind.
std::optional<db::Row> PersoonVanLid(db::Database& db, int lid, bool* heeftLid = nullptr, SoortLid* soortLid = nullptr)
{
    // heeftLid is filled in whether or not the member is found, but soortLid only when he is. A
    // caller must give soortLid a starting value and look at heeftLid before using it.
    const std::optional<db::Row> l = ZoekLidRij(db, lid);
    if (heeftLid)
        *heeftLid = l.has_value();
    if (!l)
        return std::nullopt;
    if (soortLid)
        *soortLid = AlsSoortLid(l->getInt(u"SoortLid"));
    return ZoekPersoon(db, l->getInt(u"Spelernummer"));
}

// Both codes are needed: SoortDebiteur has a meaning for debtors only, and a creditor is stored
// with 0 there.
bool IsLidDebiteur(const Relatiegegevens& r)
{
    return r.SoortRelatie == int(SoortRelatie::Debiteur) && r.SoortDebiteur == int(SoortDebiteur::Lid);
}

// Makes a row from the relation's own data, for creditors and for debtors who are not members. The
// first name is kept twice: with the prefix to show it, and bare for sorting and for PrintNaam.
RelatieRij RijVan(const Relatiegegevens& r)
{
    RelatieRij rij;
    rij.relatie = r.Relatienummer;
    rij.naam = r.Naam;
    rij.voornaamKaal = r.Voornaam;
    rij.voorvoegsel = r.Voorvoegsel;
    rij.voornaam = MetVoorvoegsel(r.Voornaam, r.Voorvoegsel);
    QString contact = MetVoorvoegsel(r.VoornaamContactpersoon, r.VoorvoegselContactpersoon);
    // Joins the parts without a stray blank: "Jan", "van" and "Dijk" give "Jan van Dijk", and a
    // contact with a surname only gives just that.
    if (!r.NaamContactpersoon.isEmpty())
        contact = contact.isEmpty() ? r.NaamContactpersoon : contact + QLatin1Char(' ') + r.NaamContactpersoon;
    rij.contactpersoon = contact;
    rij.adres = r.Adres;
    rij.postcode = r.Postcode;
    rij.plaats = r.Plaats;
    rij.telefoon = r.Telefoon;
    rij.rekening = r.StandGrootboekRekening;
    return rij;
}

// soortLid is nullopt for a relation that is not a member; such a relation fits only Alle and
// Overige.
bool PastBij(DebiteurSoort soort, const Relatiegegevens& r, std::optional<SoortLid> soortLid)
{
    if (soort == DebiteurSoort::Alle)
        return true;
    const bool lid = IsLidDebiteur(r);
    if (soort == DebiteurSoort::Overige)
        return !lid;
    if (!lid)
        return false;
    // No group here means that all members were asked for. With a group, the member's kind must be
    // known and fall in it.
    const std::optional<LedenGroep> groep = LedenGroepVan(soort);
    return !groep || (soortLid && GroepVan(*soortLid) == *groep);
}

// The rows in the order of every list of persons, then by number: a member's debtor stands by his
// person's name, whatever name the relation kept.
std::vector<RelatieRij> OpNaam(std::vector<RelatieRij> rijen)
{
    // Compares by the bare first name, so that the prefix does not disturb the order. The relation
    // number decides between equal names, which gives the rows the same order at every call.
    std::stable_sort(rijen.begin(), rijen.end(), [](const RelatieRij& a, const RelatieRij& b) {
        if (const int c = ComparePersons(a.naam, a.voornaamKaal, b.naam, b.voornaamKaal))
            return c < 0;
        return a.relatie < b.relatie;
    });
    return rijen;
}

} // namespace

std::optional<LedenGroep> LedenGroepVan(DebiteurSoort soort)
{
    // The kinds that are not a group of members are listed instead of caught by a default, so a
    // compiler can point out a kind added later. They leave the switch and give nullopt.
    switch (soort) {
    case DebiteurSoort::Senioren: return LedenGroep::Senioren;
    case DebiteurSoort::Jeugd: return LedenGroep::Jeugd;
    case DebiteurSoort::OverigeLeden: return LedenGroep::Overige;
    case DebiteurSoort::Alle:
    case DebiteurSoort::Leden:
    case DebiteurSoort::Overige: break;
    }
    return std::nullopt;
}

const Relatieteksten& TekstenVan(Smnu smnu)
{
    namespace dl = tekst::Debiteurenlijst;
    namespace dp = tekst::DebiteurenPrint;
    namespace dt = tekst::DebiteurToevoegen;
    namespace dw = tekst::DebiteurWijzigen;
    namespace cl = tekst::Crediteurenlijst;
    namespace cp = tekst::CrediteurenPrint;
    namespace ct = tekst::CrediteurToevoegen;
    namespace cw = tekst::CrediteurWijzigen;
    // Filled by position, so the order here must follow the members of Relatieteksten. Two texts
    // of the same type that change places would still compile and show the wrong message. Both
    // tables are static, which keeps the returned reference valid for the whole run.
    static constexpr Relatieteksten debiteuren{dl::plaats,
                                               dl::Leeg,
                                               dl::Geboekt,
                                               dl::Verwijderen,
                                               dl::Gepland,
                                               dl::VerwijderenMislukt,
                                               dl::Gevolgd,
                                               dp::Blad,
                                               dp::Datum,
                                               dp::Postcode,
                                               dp::Telefoon,
                                               {dt::plaats, dt::GeenNaam, dt::Opslaan, dt::Mislukt},
                                               {dw::plaats, dw::GeenNaam, dw::Opslaan, dw::Mislukt}};
    static constexpr Relatieteksten crediteuren{cl::plaats,
                                                cl::Leeg,
                                                cl::Geboekt,
                                                cl::Verwijderen,
                                                cl::Gepland,
                                                cl::VerwijderenMislukt,
                                                cl::Gevolgd,
                                                cp::Blad,
                                                cp::Datum,
                                                cp::Postcode,
                                                cp::Telefoon,
                                                {ct::plaats, ct::GeenNaam, ct::Opslaan, ct::Mislukt},
                                                {cw::plaats, cw::GeenNaam, cw::Opslaan, cw::Mislukt}};
    // Any menu other than Crediteuren gets the texts for debtors.
    return smnu == Smnu::Crediteuren ? crediteuren : debiteuren;
}

// Walks the season's debtors and treats two sorts differently: other debtors are filtered and
// shown from the relation itself, members by way of their member row and person. OpNaam then puts
// both sorts in one order.
std::vector<RelatieRij> Debiteuren(const FinancieOmgeving& om, DebiteurSoort soort)
{
    db::Database& db = om.kern.db;
    std::vector<RelatieRij> uit;
    for (const Relatiegegevens& r : RelatiesVanSoort(db, om.Jaar(), int(SoortRelatie::Debiteur))) {
        if (!IsLidDebiteur(r)) {
            if (PastBij(soort, r, std::nullopt))
                uit.push_back(RijVan(r));
            continue;
        }
        // Starting values for PersoonVanLid, which leaves soortLid untouched when the member is
        // missing; the test on heeftLid below stops before that starting value can count as his
        // kind.
        bool heeftLid = false;
        SoortLid soortLid = SoortLid::Senior;
        const std::optional<db::Row> p = PersoonVanLid(db, r.Lidnummer, &heeftLid, &soortLid);
        // A debtor whose member row is gone is left out. A member whose person is gone does stay
        // in the list, with his number, kind and account but without name or address.
        if (!heeftLid || !PastBij(soort, r, soortLid))
            continue;
        RelatieRij rij;
        rij.relatie = r.Relatienummer;
        rij.lid = true;
        rij.soortLid = soortLid;
        // For a member the account follows from his kind, not from the account stored with the
        // relation.
        rij.rekening = om.KontributieRekeningVan(soortLid);
        if (p) {
            rij.naam = p->getString(u"Naam");
            rij.voornaamKaal = p->getString(u"Voornaam");
            rij.voorvoegsel = p->getString(u"Voorvoegsel");
            rij.voornaam = MetVoorvoegsel(rij.voornaamKaal, rij.voorvoegsel);
            rij.adres = p->getString(u"Adres");
            rij.postcode = p->getString(u"Postcode");
            rij.plaats = p->getString(u"Plaats");
            rij.telefoon = p->getString(u"Telefoon");
        }
        uit.push_back(rij);
    }
    return OpNaam(std::move(uit));
}

std::vector<RelatieRij> Crediteuren(const FinancieOmgeving& om)
{
    std::vector<RelatieRij> uit;
    for (const Relatiegegevens& r : RelatiesVanSoort(om.kern.db, om.Jaar(), int(SoortRelatie::Crediteur)))
        uit.push_back(RijVan(r));
    return OpNaam(std::move(uit));
}

// Makes a name in fixed columns for a font of equal widths. "Dijk", "Jan", "van" gives "Dijk,"
// filled to 13 characters, "Jan" filled to 8 and then "van". Longer parts are cut to 12, 7 and 4,
// so a blank always remains before the prefix. A relation without a first name returns its name
// uncut.
QString PrintNaam(const RelatieRij& r)
{
    if (r.voornaamKaal.isEmpty())
        return r.naam;
    QString t = (r.naam.left(12) + QLatin1Char(',')).leftJustified(13) + r.voornaamKaal.left(7).leftJustified(8);
    return t + r.voorvoegsel.left(4);
}

listkit::ListDescription RelatieLijst(const std::vector<RelatieRij>& rijen, const QString& titel, const QString& seizoenregel,
                                      const QStringList& koppen, const QString& postcodeKop, const QString& telefoonKop,
                                      const QString& basisnaam)
{
    using listkit::Alignment;
    listkit::ListDescription d;
    // A heading missing from a short list becomes empty instead of reading past the end.
    const auto kop = [&koppen](int i) { return i < koppen.size() ? koppen[i] : QString(); };
    // Name, first name, contact person, address and place as the list shows them; then what the
    // printed list adds: postcode, telephone and the account.
    d.columns = {{kop(0), 32, Alignment::Left, 30}, {kop(1), 17, Alignment::Left, 16}, {kop(2), 26, Alignment::Left, 25},
                 {kop(3), 21, Alignment::Left, 20}, {kop(4), 21, Alignment::Left, 20}, {postcodeKop, 8, Alignment::Left, 8},
                 {telefoonKop, 12, Alignment::Left, 11}, {kop(5), 10, Alignment::Right, 10}};
    auto r = std::make_shared<listkit::TableRows>();
    // The cells must be added in the order of the columns above. The long ones are cut below their
    // column's width, 30 of 32 for the name, so that neighbouring columns do not touch. Account 0
    // means none and is written as an empty cell.
    for (const RelatieRij& x : rijen)
        r->add({x.naam.left(30), x.voornaam.left(16), x.contactpersoon.left(25), x.adres.left(20), x.plaats, x.postcode, x.telefoon,
                x.rekening ? QString::number(x.rekening) : QString()});
    d.rows = r;
    d.title = titel;
    d.subtitle = seizoenregel;
    d.textHeading = {QLatin1Char(' ') + titel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.print.kind = listkit::PrintKind::Fixed;
    d.baseFileName = basisnaam;
    return d;
}

listkit::ListDescription RelatieTekstLijst(const std::vector<RelatieRij>& rijen, const QString& titel, const QStringList& koppen,
                                           const QString& basisnaam)
{
    using listkit::Alignment;
    const auto kop = [&koppen](int i) { return i < koppen.size() ? koppen[i] : QString(); };
    // The kit puts a blank after every cell; the line's first blank stands in the name's cell. The place
    // is written whole: its column is as wide as the longest.
    qsizetype plaats = std::max<qsizetype>(kop(4).size(), 1);
    // The heading counts as well, and the width starts at 1 at least, so a list without rows or
    // without a heading still has a usable column.
    for (const RelatieRij& x : rijen)
        plaats = std::max(plaats, x.plaats.size());
    listkit::ListDescription d;
    d.columns = {{QLatin1Char(' ') + kop(0), 31, Alignment::Left}, {kop(1), 16, Alignment::Left}, {kop(2), 25, Alignment::Left},
                 {kop(3), 20, Alignment::Left}, {kop(4), int(plaats), Alignment::Left}};
    auto r = std::make_shared<listkit::TableRows>();
    // The name is cut to 30 characters, which with the blank before it exactly fills the column of
    // 31.
    for (const RelatieRij& x : rijen)
        r->add({QLatin1Char(' ') + x.naam.left(30), x.voornaam, x.contactpersoon, x.adres, x.plaats});
    d.rows = r;
    d.title = titel;
    d.textHeading = {QLatin1Char(' ') + titel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.baseFileName = basisnaam;
    return d;
}

// ---- Adding, changing, deleting ---------------------------------------------------------------------

Invoerregels RelatieRegels(const FinancieOmgeving& om)
{
    return RegelsVan(om.kern);
}

// Each choice pairs the account number with the text to show. The number is filled to 13
// characters so that the descriptions line up: 1300 is followed by nine blanks.
std::vector<Rekeningkeuze> Rekeningkeuzes(const FinancieOmgeving& om)
{
    std::vector<Rekeningkeuze> uit;
    for (const Rekening& r : Rekeningen(om.kern.db, om.Jaar()))
        uit.push_back({r.Rekeningnummer, QString::number(r.Rekeningnummer).leftJustified(13) + r.Omschrijving.trimmed()});
    return uit;
}

// Checks the name first, then takes over the boxes, then sets what no box may decide, and only
// then writes. Gives the new relation's number, or nullopt when a check or the write failed.
std::optional<int> VoegRelatieToe(const FinancieOmgeving& om, Smnu smnu, const VeldInvoer<Relatiegegevens>& invoer)
{
    const RelatiedialoogTeksten& teksten = TekstenVan(smnu).toevoegen;
    // The boxes are found by the address of the field's description, not by its name. A name box
    // that is not there at all counts the same as an empty one.
    const auto naam = invoer.Teksten.find(&fieldOf<&Relatiegegevens::Naam>());
    if (naam == invoer.Teksten.end() || naam->second.tekst.isEmpty()) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(teksten.geenNaam));
        return std::nullopt;
    }
    Relatiegegevens r;
    if (NeemOver(invoer, r, RelatieRegels(om), true))
        return std::nullopt;
    // Set after the boxes are taken over, so that nothing from the dialog can replace the season
    // or the kind of relation.
    r.Jaar = om.Jaar();
    r.SoortRelatie = int(smnu == Smnu::Crediteuren ? SoortRelatie::Crediteur : SoortRelatie::Debiteur);
    // A debtor added here is never a member: he gets the kind Overig and member number 0, so his
    // name and address are read from the relation itself.
    r.SoortDebiteur = smnu == Smnu::Crediteuren ? 0 : int(SoortDebiteur::Overig);
    r.Lidnummer = 0;
    return FoutMelding{om.kern.ui, om.Bericht(teksten.mislukt)}.Voer([&] {
        BoekenTransactie t(om.kern);
        // Read within the transaction that also writes the relation, so that finding the number
        // and using it belong together. Without any relation it depends on what
        // HoogsteRelatienummer gives for an empty table.
        r.Relatienummer = HoogsteRelatienummer(om.kern.db) + 1;
        SchrijfBinnenRegels(t, om.kern, r.Jaar, [&] { SchrijfRelatiegegevens(t, r); });
        t.commit();
        return r.Relatienummer;
    });
}

std::optional<Relatiegegevens> LeesRelatie(const FinancieOmgeving& om, int relatie)
{
    return LeesRelatiegegevens(om.kern.db, relatie);
}

bool Geboekt(const FinancieOmgeving& om, int relatie)
{
    return RelatieGeboekt(om.kern.db, relatie, om.Jaar());
}

// Gives an empty result when the relation is gone or a box is refused, {true, false} when there
// was nothing to change, and the outcome of the write in both places otherwise.
RelatieOpslag WijzigRelatie(const FinancieOmgeving& om, Smnu smnu, int relatie, const VeldInvoer<Relatiegegevens>& invoer)
{
    const RelatiedialoogTeksten& teksten = TekstenVan(smnu).wijzigen;
    const std::optional<Relatiegegevens> oud = LeesRelatiegegevens(om.kern.db, relatie);
    if (!oud) {
        // The relation is gone: told with the words of a store that failed.
        om.kern.ui.message(MessageKind::Warning, om.Bericht(teksten.mislukt));
        return {};
    }
    // Starts from the stored relation, so fields without a box, such as the season, the kind and
    // the member number, keep their value when the whole record is written back.
    Relatiegegevens r = *oud;
    if (NeemOver(invoer, r, RelatieRegels(om)))
        return {};
    // The account stays while the relation has bookings of the season; without an account in the
    // season it becomes none.
    if (Geboekt(om, relatie))
        r.StandGrootboekRekening = oud->StandGrootboekRekening;
    else if (Rekeningen(om.kern.db, om.Jaar()).empty())
        r.StandGrootboekRekening = 0;
    // Compared after the account has been put back or cleared. If the only change was an account
    // that had to stay, nothing is written and the result still counts as good.
    if (r == *oud)
        return {true, false};
    const bool gelukt = FoutMelding{om.kern.ui, om.Bericht(teksten.mislukt)}
                            .Voer([&] {
                                BoekenTransactie t(om.kern);
                                // The season passed on is the relation's own, as read from the
                                // stored record.
                                SchrijfBinnenRegels(t, om.kern, r.Jaar, [&] { SchrijfRelatiegegevens(t, r); });
                                t.commit();
                                return true;
                            })
                            .value_or(false);
    return {gelukt, gelukt};
}

// Gathers in weg what may go, asking and refusing along the way, and writes only after the last
// question, so no transaction stays open while a message waits for the user. Gives the number of
// relations deleted.
int VerwijderRelaties(const FinancieOmgeving& om, Smnu smnu, const std::vector<int>& relaties)
{
    db::Database& db = om.kern.db;
    const bool crediteuren = smnu == Smnu::Crediteuren;
    const Relatieteksten& teksten = TekstenVan(smnu);
    // The questions first, then every deletion in one transaction.
    std::vector<Relatiegegevens> weg;
    bool bevestigd = false;
    for (int relatie : relaties) {
        const std::optional<Relatiegegevens> r = LeesRelatiegegevens(db, relatie);
        if (!r)
            continue;
        // A refusal ends the round but keeps what was gathered before it. Of relations 5, 8 and 9
        // with 8 booked, 5 is still deleted, 8 is reported and 9 is not looked at. The two
        // refusals below work the same way.
        if (Geboekt(om, relatie)) {
            om.kern.ui.message(MessageKind::Warning, om.Bericht(teksten.geboekt));
            break;
        }
        // The message names the planned payment by date, description and amount, so that the user
        // can find it in the agenda.
        if (const std::optional<financien::AgendaRij> plan = financien::EersteBetalingVanRelatie(db, relatie)) {
            const QString naam = FormatDate(plan->Invoerdatum, om.kern.formaat) + QLatin1Char(' ') + plan->Omschrijving.trimmed()
                               + QLatin1Char(' ') + om.Bedrag(plan->TotaalBedrag);
            om.kern.ui.message(MessageKind::Warning, om.Bericht(teksten.gepland).arg(naam));
            break;
        }
        // A relation of a later season follows it: its link and what it took over hang on this one.
        if (const std::optional<Opvolger> volger = VolgerVan(db, relatie)) {
            om.kern.ui.message(MessageKind::Warning, om.Bericht(teksten.gevolgd).arg(volger->relatie).arg(volger->jaar));
            break;
        }
        // One confirmation covers all relations that follow. After a refusal the relation is
        // skipped and the question comes back for the next one.
        if (!bevestigd) {
            const Answer a = om.kern.ui.question(MessageKind::Warning, om.Bericht(teksten.verwijderen), crediteuren ? Buttons::OkCancel : Buttons::YesNo);
            // Which of the two answers means yes depends on the buttons: creditors are asked with
            // OK and Cancel, debtors with Yes and No.
            bevestigd = a == Answer::Yes || a == Answer::Ok;
            if (!bevestigd)
                continue;
        }
        weg.push_back(*r);
    }
    // Nothing confirmed or nothing left to delete: stop before a transaction is opened.
    if (weg.empty())
        return 0;
    const bool gelukt = FoutMelding{om.kern.ui, om.Bericht(teksten.verwijderenMislukt)}
                            .Voer([&] {
                                BoekenTransactie t(om.kern);
                                SchrijfBinnenRegels(t, om.kern, om.Jaar(), [&] {
                                    for (const Relatiegegevens& r : weg) {
                                        // Only a debtor who is a member has something to remove
                                        // under a member number; other debtors carry 0 there. This
                                        // is done while the relation record in weg still supplies
                                        // that number.
                                        if (IsLidDebiteur(r) && r.Lidnummer)
                                            VerwijderKontributie(db, r.Lidnummer);
                                        VerwijderRelatie(t, r.Relatienummer);
                                    }
                                });
                                t.commit();
                                return true;
                            })
                            .value_or(false);
    // All deletions share one transaction, so the count is either the full number gathered or 0.
    return gelukt ? int(weg.size()) : 0;
}

// ---- A relation's bookings -------------------------------------------------------------------------

QString VolleNaam(const FinancieOmgeving& om, int relatie)
{
    // Gives the name in reading order, "Jan van Dijk". A relation that is gone, or a member whose
    // person cannot be found, gives an empty string rather than the name kept with the relation.
    const std::optional<Relatiegegevens> r = LeesRelatiegegevens(om.kern.db, relatie);
    if (!r)
        return {};
    QString naam = r->Naam, voornaam = r->Voornaam, vv = r->Voorvoegsel;
    if (IsLidDebiteur(*r)) {
        const std::optional<db::Row> p = PersoonVanLid(om.kern.db, r->Lidnummer);
        if (!p)
            return {};
        naam = p->getString(u"Naam");
        voornaam = p->getString(u"Voornaam");
        vv = p->getString(u"Voorvoegsel");
    }
    QString t = voornaam;
    // The blank is added only after a first name, so a relation without one reads "van Dijk" and
    // not " van Dijk".
    if (!vv.isEmpty())
        t += (t.isEmpty() ? QString() : QStringLiteral(" ")) + vv;
    return t.isEmpty() ? naam : t + QLatin1Char(' ') + naam;
}

// Collects all booking lines of the relation in this season, but totals only part of them, and
// adds what was carried over from the season before as a line of its own.
RelatieOverzicht Overzicht(const FinancieOmgeving& om, int relatie)
{
    RelatieOverzicht o;
    o.bestaat = LeesRelatiegegevens(om.kern.db, relatie).has_value();
    if (!o.bestaat)
        return o;
    o.naam = VolleNaam(om, relatie);
    o.regels = RegelsVanRelatie(om.kern.db, om.Jaar(), relatie);
    // Only lines on these accounts count in the totals. If both sides of a document name the
    // relation, counting every line would let debit and credit cancel out: 100.00 on the post
    // account and 100.00 on the opposite account would leave nothing open.
    const std::vector<qint64> posten = Postrekeningen(om.kern.db, om.Jaar());
    for (const Boekingsregel& b : o.regels)
        if (std::find(posten.begin(), posten.end(), b.Rekeningnummer) != posten.end()) {
            o.debet.units += b.Debet.units;
            o.credit.units += b.Credit.units;
        }
    // What it owed or was owed at the end of the season before counts as much.
    const db::Currency overgenomen = OvergenomenPost(om.kern.db, relatie);
    // Without a carried-over amount, overgenomen stays unset, which tells the caller that there is
    // no such line to show.
    if (overgenomen == db::Currency())
        return o;
    // This line exists only in the result; it is not stored as a booking. It gets the first day of
    // the season as its date and stays apart from o.regels.
    Boekingsregel post;
    post.Invoerdatum = rapporten::SeizoenBegin(om);
    post.Relatienummer = relatie;
    post.Omschrijving = om.Bericht(tekst::Relatiegegevens::OvergenomenPost);
    // The sign picks the side, and the amount itself is always positive: -250.00 becomes 250.00
    // debit, 250.00 becomes 250.00 credit.
    if (overgenomen < db::Currency())
        post.Debet = db::Currency() - overgenomen;
    else
        post.Credit = overgenomen;
    // Added to the totals here because the loop above saw only the booked lines. Code that shows
    // the extra line must not add it again.
    o.debet += post.Debet;
    o.credit += post.Credit;
    o.overgenomen = post;
    return o;
}

// ---- The documents of a debtor in the sales day book ----------------------------------------------

std::optional<int> Verkoopdagboek(const FinancieOmgeving& om)
{
    // The season may lack a sales day book; nullopt then leads to an empty list in
    // Verkoopboekstukken and in Afdrukken.
    const std::optional<Dagboek> d = DagboekVanSoort(om.kern.db, om.Jaar(), int(SoortDagboek::Verkoop));
    return d ? std::optional<int>(d->Dagboeknummer) : std::nullopt;
}

std::vector<Boekingsregel> Verkoopboekstukken(const FinancieOmgeving& om, int relatie)
{
    const std::optional<int> dagboek = Verkoopdagboek(om);
    return dagboek ? TegenregelsVanRelatie(om.kern.db, om.Jaar(), *dagboek, relatie) : std::vector<Boekingsregel>{};
}

} // namespace club::debiteuren

namespace club {

// Describes what the relation dialogs may edit: the table, its key, and for each field either a
// text with its length or a choice. The season, the kind of relation and the member number are not
// among the fields, which is why VoegRelatieToe sets them itself and WijzigRelatie keeps them from
// the stored record.
template <>
const FieldTable<financien::Relatiegegevens>& fieldsOf<financien::Relatiegegevens>()
{
    using financien::Relatiegegevens;
    // Made once, at the first call, and kept for the whole run. Input is looked up by the address
    // of a field's description, so the descriptions must not be rebuilt or moved between calls.
    static const FieldTable<Relatiegegevens> t{
        QStringLiteral("Relaties"),
        {QStringLiteral("Relatienummer")},
        {
            TM_FIELD(Relatiegegevens, Naam).text(30),
            TM_FIELD(Relatiegegevens, Voorvoegsel).text(10),
            TM_FIELD(Relatiegegevens, VoorLetters).text(10),
            TM_FIELD(Relatiegegevens, Voornaam).text(16),
            TM_FIELD(Relatiegegevens, Geslacht).choice(),
            TM_FIELD(Relatiegegevens, Adres).text(30),
            TM_FIELD(Relatiegegevens, Postcode).text(7),
            TM_FIELD(Relatiegegevens, Plaats).text(20),
            TM_FIELD(Relatiegegevens, Telefoon).text(11),
            TM_FIELD(Relatiegegevens, Faxnummer).text(11),
            TM_FIELD(Relatiegegevens, TelefoonPrive).text(11),
            TM_FIELD(Relatiegegevens, EMail).text(40),
            TM_FIELD(Relatiegegevens, VoornaamContactpersoon).text(16),
            TM_FIELD(Relatiegegevens, VoorvoegselContactpersoon).text(10),
            TM_FIELD(Relatiegegevens, NaamContactpersoon).text(30),
            TM_FIELD(Relatiegegevens, VoorLettersContactpersoon).text(10),
            TM_FIELD(Relatiegegevens, StandGrootboekRekening).choice(),
        },
    };
    return t;
}

} // namespace club
