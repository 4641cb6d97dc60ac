/*
 * Holds one booking document while it is entered or changed, its head and lines kept as the user
 * typed them, and turns them into a Boekstuk when it is stored. Nieuw and Bestaand make the
 * session and read the accounts and relations it offers; KiesRelatie, VolgKop and VolgRegels keep
 * head and lines in step during typing. Opslaan lets LeesInvoer check the input and then writes it
 * in one transaction. The copies kopBijOpenen_ and regelsBijOpenen_ are renewed after a store, so
 * Gewijzigd and Annuleer count from the last stored state. The field tables at the end give the
 * input controls their limits and refusals.
 */
#include "boekstuksessie.h"

#include "finance/engine/bedrag.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/tabellen/relaties.h"
#include "members/tabellen/leden.h"
#include "app/state/veldinvoer.h"
#include "platform/db/foutmelding.h"
#include "platform/format.h"
#include "platform/utils.h"
#include "platform/nameorder.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <tuple>

namespace club::financien {

tekst::Bericht MeldingBericht(Melding m, bool wijzigen)
{
    namespace t = tekst::BoekstukToevoegen;
    namespace w = tekst::BoekstukWijzigen;
    // The two dialogs say the same, each at its own place; only the entry dialog refuses an incomplete
    // head, and a missing document is the change dialog's (the entry dialog's missing day book).
    const auto zeg = [wijzigen](tekst::Bericht toevoegen, tekst::Bericht wijziging) { return wijzigen ? wijziging : toevoegen; };
    switch (m) {
    case Melding::GeenTegenrekening: return zeg(t::GeenTegenrekening, w::GeenTegenrekening);
    case Melding::GeenDagboek: return zeg(t::GeenDagboek, w::GeenDagboek);
    case Melding::GeenRekeningen: return zeg(t::GeenRekeningen, w::GeenRekeningen);
    case Melding::KopOnvolledig: return t::KopOnvolledig;
    case Melding::TotaalGeenGetal: return zeg(t::TotaalGeenGetal, w::TotaalGeenGetal);
    case Melding::BeginGeenGetal: return zeg(t::BeginGeenGetal, w::BeginGeenGetal);
    case Melding::EindGeenGetal: return zeg(t::EindGeenGetal, w::EindGeenGetal);
    case Melding::BalansLeeg: return zeg(t::BalansLeeg, w::BalansLeeg);
    case Melding::NietInEvenwicht: return zeg(t::NietInEvenwicht, w::NietInEvenwicht);
    case Melding::Datum: return zeg(t::Datum, w::Datum);
    case Melding::DebetGeenGetal: return zeg(t::DebetGeenGetal, w::DebetGeenGetal);
    case Melding::CreditGeenGetal: return zeg(t::CreditGeenGetal, w::CreditGeenGetal);
    case Melding::GeenVerkoopdagboek: return zeg(t::GeenVerkoopdagboek, w::GeenVerkoopdagboek);
    case Melding::GeenInkoopdagboek: return zeg(t::GeenInkoopdagboek, w::GeenInkoopdagboek);
    case Melding::EnigeRegel: return zeg(t::EnigeRegel, w::EnigeRegel);
    case Melding::DagboekVanSoort: return zeg(t::DagboekVanSoort, w::DagboekVanSoort);
    case Melding::IsTegenrekening: return zeg(t::IsTegenrekening, w::IsTegenrekening);
    case Melding::GeenRegels: return zeg(t::GeenRegels, w::GeenRegels);
    case Melding::TeWeinigRegels: return zeg(t::TeWeinigRegels, w::TeWeinigRegels);
    case Melding::GeenCrediteuren: return zeg(t::GeenCrediteuren, w::GeenCrediteuren);
    case Melding::GeenDebiteuren: return zeg(t::GeenDebiteuren, w::GeenDebiteuren);
    case Melding::RegelZonderRekening: return zeg(t::RegelZonderRekening, w::RegelZonderRekening);
    case Melding::AfschriftGeenGetal: return zeg(t::AfschriftGeenGetal, w::AfschriftGeenGetal);
    case Melding::Opslaan: return zeg(t::Opslaan, w::Opslaan);
    case Melding::Mislukt: return zeg(t::Mislukt, w::Mislukt);
    case Melding::Weg: return zeg(t::GeenDagboek, w::Weg);
    case Melding::TeVeelRegels: return zeg(t::TeVeelRegels, w::TeVeelRegels);
    }
    return {};
}

namespace {

// A relation's name in the choice lists: "Surname, First name prefix" within their widths.
QString KeuzeNaam(const QString& naam, const QString& voornaam, const QString& voorvoegsel)
{
    // Without a first name the surname may take 30 characters and the prefix is left out.
    if (voornaam.trimmed().isEmpty())
        return naam.trimmed().left(30);
    // "Berg", "Jan" and "van den" give "Berg, Jan van den". The cuts bound the whole at 25 + 2 +
    // 16 + 1 + 10 = 54 characters.
    QString s = naam.trimmed().left(25) + QStringLiteral(", ") + voornaam.trimmed().left(16);
    if (!voorvoegsel.trimmed().isEmpty())
        s += QLatin1Char(' ') + voorvoegsel.trimmed().left(10);
    return s;
}

// Whether a document's description is the contribution the program proposed for a member debtor, in
// either language: a proposal made before the language changed is still the program's, not the user's.
bool IsKontributieVoorstel(const TekstTabel& teksten, const QString& omschrijving)
{
    for (int taal : {TaalNederlands, TaalEngels}) {
        const QString tekst = teksten.LeesMessageBoxTekst(taal, tekst::Woorden::KontributieMetNaam);
        // The words before the name, with their blank: "Contributies jeugd" was typed, not proposed.
        const QString voor = tekst.left(tekst.indexOf(QLatin1String("%1")));
        // The test for blank matters because startsWith accepts an empty text for any description.
        // A text without "%1" is compared whole, since left(-1) returns the entire string.
        if (!voor.trimmed().isEmpty() && omschrijving.startsWith(voor))
            return true;
    }
    return false;
}

// A name's letters in the order of names (NameFold), kept per thread for the names met before: a choice list is read
// each time a document opens, of much the same relations.
QList<uint> Naamletters(const QString& naam)
{
    // One cache per thread, so no lock is needed. The list is returned by value and shares its
    // data, so a result handed out earlier survives the clearing below.
    thread_local QHash<QString, QList<uint>> bekend;
    if (const auto it = bekend.constFind(naam); it != bekend.cend())
        return *it;
    // A bound on what is kept: the names of a few seasons' relations.
    if (bekend.size() >= 8192)
        bekend.clear();
    return *bekend.insert(naam, NameFold(naam).toUcs4());
}

} // namespace

std::vector<RelatieKeuze> LeesRelatieKeuzes(db::Database& db, int jaar)
{
    // Member debtors are named from the member register; one whose member row is gone is not offered.
    db::Query q = db.query(QStringLiteral("SELECT r.Relatienummer, r.SoortRelatie, r.SoortDebiteur, r.Lidnummer, r.Naam, r.Voornaam, "
                                          "r.Voorvoegsel, r.StandGrootboekRekening, l.LidNummer AS LidGevonden, l.SoortLid, "
                                          "s.Naam AS LNaam, s.Voornaam AS LVoornaam, s.Voorvoegsel AS LVoorvoegsel FROM Relaties r")
                           + LidJoin(QStringLiteral("r.Lidnummer"), true) + PersoonJoin(QStringLiteral("l.Spelernummer"), true)
                           + QStringLiteral(" WHERE r.Jaar = :jaar"));
    q.bind(QStringLiteral("jaar"), jaar);
    q.exec();
    std::vector<RelatieKeuze> uit;
    // The columns by their places in the statement, each field read where it stands without making the row (a season
    // holds hundreds of relations), and of the names only those the relation is offered by. A field stored in another
    // kind than its column's reads as the row reads it.
    enum { Relatienummer, SoortRelatie_, SoortDebiteur_, Lidnummer, Naam, Voornaam, Voorvoegsel, StandGrootboekRekening, LidGevonden,
           // These names have to keep the order of the SELECT list; a column added in the middle
           // of one and not the other shifts the reads that follow.
           SoortLid_, LNaam, LVoornaam, LVoorvoegsel };
    const auto getal = [&q](int kolom) -> qint64 {
        const std::optional<qint64> v = q.plainInteger(kolom);
        return v ? *v : q.row().getInt64(kolom);
    };
    const auto tekst = [&q](int kolom) -> QString {
        std::optional<QString> v = q.plainText(kolom);
        return v ? std::move(*v) : q.row().getString(kolom);
    };
    while (q.next()) {
        RelatieKeuze k;
        k.Relatienummer = int(getal(Relatienummer));
        // A stored kind other than creditor counts as debtor, so each relation lands in one of the
        // two lists.
        k.soort = int(getal(SoortRelatie_)) == int(SoortRelatie::Crediteur) ? SoortRelatie::Crediteur : SoortRelatie::Debiteur;
        k.lid = k.soort == SoortRelatie::Debiteur && int(getal(SoortDebiteur_)) == int(SoortDebiteur::Lid);
        k.standaardRekening = getal(StandGrootboekRekening);
        if (k.lid) {
            // This is the joined member's own number, which reads as 0 when the join found no
            // member.
            if (int(getal(LidGevonden)) == 0)
                continue;
            k.soortLid = AlsSoortLid(int(getal(SoortLid_)));
            k.achternaam = tekst(LNaam);
            k.voornaam = tekst(LVoornaam);
            k.voorvoegsel = tekst(LVoorvoegsel);
        } else {
            k.achternaam = tekst(Naam);
            k.voornaam = tekst(Voornaam);
            k.voorvoegsel = tekst(Voorvoegsel);
        }
        k.naam = KeuzeNaam(k.achternaam, k.voornaam, k.voorvoegsel);
        uit.push_back(std::move(k));
    }
    // In the order of ComparePersons, with each name's letters worked out once rather than at every comparison
    // (a season holds hundreds of relations): where two names' letters differ they decide, where they are the
    // same the names themselves (their blanks and marks) do.
    struct Sleutel {
        // The sort moves these small keys, and i points back to the relation in uit; uit must
        // therefore stay in place until the sort is done.
        QList<uint> achternaam, voornaam;
        size_t i;
    };
    std::vector<Sleutel> sleutels;
    sleutels.reserve(uit.size());
    for (size_t i = 0; i < uit.size(); ++i)
        sleutels.push_back({Naamletters(uit[i].achternaam), Naamletters(uit[i].voornaam), i});
    const auto naamVoor = [](const QList<uint>& x, const QList<uint>& y, const QString& a, const QString& b) {
        // Returns below, at or above zero, as CompareNames does, so the caller can go on to the
        // next part of the name when it gets zero.
        if (x != y)
            return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end()) ? -1 : 1;
        return CompareNames(a, b);
    };
    std::stable_sort(sleutels.begin(), sleutels.end(), [&](const Sleutel& x, const Sleutel& y) {
        const RelatieKeuze& a = uit[x.i];
        const RelatieKeuze& b = uit[y.i];
        if (const int c = naamVoor(x.achternaam, y.achternaam, a.achternaam, b.achternaam))
            return c < 0;
        if (const int c = naamVoor(x.voornaam, y.voornaam, a.voornaam, b.voornaam))
            return c < 0;
        // Namesakes are put in order of number, which fixes their places whatever order the rows
        // were read in.
        return a.Relatienummer < b.Relatienummer;
    });
    std::vector<RelatieKeuze> geordend;
    geordend.reserve(uit.size());
    // Each index occurs once among the keys, so every relation can be moved out; uit holds emptied
    // entries afterwards.
    for (const Sleutel& k : sleutels)
        geordend.push_back(std::move(uit[k.i]));
    return geordend;
}

namespace {

bool Betaling(SoortBoeking s) { return IsBetaling(s); }

// The relations of the lines of `a` and `b`, each once.
std::vector<int> Relatienummers(const std::vector<Boekingsregel>& a, const std::vector<Boekingsregel>& b)
{
    // Keeps the order of first appearance. Lines with relation number 0 carry no relation and are
    // skipped.
    std::vector<int> uit;
    for (const std::vector<Boekingsregel>* regels : {&a, &b})
        for (const Boekingsregel& r : *regels)
            if (r.Relatienummer > 0 && std::find(uit.begin(), uit.end(), r.Relatienummer) == uit.end())
                uit.push_back(r.Relatienummer);
    return uit;
}

} // namespace

BoekstukSessie::BoekstukSessie(const FinancieOmgeving& om, const Dagboek& d, bool wijzigen) : om_(om), dagboek_(d), wijzigen_(wijzigen)
{
    LeesKeuzes();
}

// Two lists on purpose: alleRekeningen_ holds the season's accounts and serves SeizoenRekening,
// while rekeningen_ is what a line may choose from. For a bank book on account 1100 the second
// lacks 1100, since the document itself books the counter side there, yet looking up 1100 still
// works. A memorial has no counter account and offers them all.
void BoekstukSessie::LeesKeuzes()
{
    alleRekeningen_ = financien::Rekeningen(om_.kern.db, om_.Jaar());
    rekeningen_.clear();
    for (const Rekening& r : alleRekeningen_)
        if (r.Rekeningnummer != dagboek_.GrootboekRekening || Soort() == SoortDagboek::Memoriaal)
            rekeningen_.push_back(r);
    relaties_ = LeesRelatieKeuzes(om_.kern.db, om_.Jaar());
}

// A kind number the program does not know is treated as a memorial, so the cast is made only for
// known values.
SoortDagboek BoekstukSessie::Soort() const
{
    return IsBekendeSoortDagboek(dagboek_.Soort) ? SoortDagboek(dagboek_.Soort) : SoortDagboek::Memoriaal;
}

// What follows the message, such as a line number or the date's form, is added after a blank.
QString BoekstukSessie::Tekst(Melding m, const QString& na) const
{
    const QString tekst = om_.Bericht(MeldingBericht(m, wijzigen_));
    return na.isEmpty() ? tekst : tekst + QLatin1Char(' ') + na;
}

Invoerregels BoekstukSessie::Regels() const
{
    // The descriptions name the entry dialog's messages; each says one of the session's.
    namespace t = tekst::BoekstukToevoegen;
    static const std::pair<tekst::Bericht, Melding> meldingen[] = {
        {t::Datum, Melding::Datum},
        {t::TotaalGeenGetal, Melding::TotaalGeenGetal},
        {t::BeginGeenGetal, Melding::BeginGeenGetal},
        {t::EindGeenGetal, Melding::EindGeenGetal},
        {t::AfschriftGeenGetal, Melding::AfschriftGeenGetal},
        {t::DebetGeenGetal, Melding::DebetGeenGetal},
        {t::CreditGeenGetal, Melding::CreditGeenGetal},
    };
    Invoerregels regels = RegelsVan(om_.kern);
    // Swaps the entry dialog's message for the session's own, so that the change dialog speaks
    // with its own texts; a message not in the table passes through as it is. The function keeps a
    // pointer to this session, so the rules may not be used after the session is gone.
    regels.bericht = [this](tekst::Bericht bericht) {
        for (const auto& [naam, m] : meldingen)
            if (bericht == naam)
                return Tekst(m);
        return om_.Bericht(bericht);
    };
    return regels;
}

std::unique_ptr<BoekstukSessie> BoekstukSessie::Nieuw(const FinancieOmgeving& om, int dagboek)
{
    std::unique_ptr<BoekstukSessie> s;
    {
        // What the document offers as it opens read in one read of the file, which is left before the user is told
        // anything (the scope writes nothing and leaves the file as it was).
        const db::Transaction lezing(om.kern.db);
        if (const std::optional<Dagboek> d = LeesDagboek(om.kern.db, om.Jaar(), dagboek)) {
            s.reset(new BoekstukSessie(om, *d, false));
            // A date of the season: today while the season runs, else its nearest day (its first, for the first
            // statement of a season made ahead of it).
            s->kop.datum = FormatDate(DagInSeizoen(om), om.kern.formaat);
            s->MaakLeeg();
        }
    }
    if (!s) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(MeldingBericht(Melding::GeenDagboek, false)));
        return nullptr;
    }
    // From here on the messages only warn and the session is returned all the same. A missing
    // counter account, or a purchase book without creditors, is refused later, when LeesInvoer
    // checks the document.
    const SoortDagboek soort = s->Soort();
    if (soort != SoortDagboek::Memoriaal && !s->SeizoenRekening(s->dagboek_.GrootboekRekening))
        om.kern.ui.message(MessageKind::Warning, s->Tekst(Melding::GeenTegenrekening));
    if (s->rekeningen_.empty())
        om.kern.ui.message(MessageKind::Warning, s->Tekst(Melding::GeenRekeningen));
    if (soort == SoortDagboek::Inkoop && s->Relaties(SoortRelatie::Crediteur).empty())
        om.kern.ui.message(MessageKind::Warning, s->Tekst(Melding::GeenCrediteuren));
    if (soort == SoortDagboek::Verkoop && s->Relaties(SoortRelatie::Debiteur).empty())
        om.kern.ui.message(MessageKind::Warning, s->Tekst(Melding::GeenDebiteuren));
    // Taken after the proposals are filled in, so a new document nobody has touched does not count
    // as changed.
    s->kopBijOpenen_ = s->kop;
    s->regelsBijOpenen_ = s->regels;
    return s;
}

// Sets up an empty document with its proposals, for Nieuw and again after each stored entry. The
// date is not touched: the callers provide it. dagboek_ has to be up to date, because the
// statement number is derived from it.
void BoekstukSessie::MaakLeeg()
{
    db::Database& db = om_.kern.db;
    nummer_ = VolgendBoekstuknummer(db, om_.Jaar(), dagboek_.Dagboeknummer);
    kop.omschrijving.clear();
    kop.bedrag.clear();
    kop.eind.clear();
    if (Soort() == SoortDagboek::BankGiro) {
        // The statement begins where the day book's last one ended, the first one at the bank's opening.
        kop.begin = om_.Bedrag(BeginVanAfschrift(db, om_.Jaar(), dagboek_.Dagboeknummer));
        // With 12 as the last statement entered, 13 is proposed.
        kop.afschrift = QString::number(dagboek_.Laatstingevoerdeafschrift + 1);
    }
    // Only purchase and sales documents have a relation in the head; for other kinds this stays
    // empty and no relation is chosen.
    const std::vector<RelatieKeuze> keuze = Soort() == SoortDagboek::Inkoop ? Relaties(SoortRelatie::Crediteur)
                                          : Soort() == SoortDagboek::Verkoop ? Relaties(SoortRelatie::Debiteur)
                                                                            : std::vector<RelatieKeuze>{};
    RegelInvoer r;
    r.credit = StandaardCredit();
    regels = {r};
    kop.relatie = 0;
    if (!keuze.empty())
        KiesRelatie(keuze.front().Relatienummer, 0);
}

// Puts the relation in the head and its proposals in the line at index `regel`. An index outside
// the lines leaves them alone, and a relation without a proposed account leaves the line's account
// and side as they were.
void BoekstukSessie::KiesRelatie(int relatie, int regel)
{
    kop.relatie = relatie;
    const qint64 voorstel = VoorstelVoorRelatie(relatie);
    if (voorstel > 0 && regel >= 0 && regel < int(regels.size())) {
        regels[size_t(regel)].rekening = voorstel;
        regels[size_t(regel)].credit = CreditKant(voorstel, SoortBoeking::Standaard);
    }
    if (Soort() != SoortDagboek::Verkoop)
        return;
    const QString kontributie = KontributieOmschrijving(relatie);
    // Looked at before the description is overwritten, since it decides whether the present text
    // may be replaced.
    const bool wasKontributie = IsKontributieVoorstel(om_.kern.teksten, kop.omschrijving);
    if (!kontributie.isEmpty()) {
        // A new document takes the member's contribution text over whatever stood there. A stored
        // document does so only when its description is empty or an earlier proposal, so a text
        // the user wrote, such as "Materiaal", stays.
        if (!wijzigen_ || kop.omschrijving.trimmed().isEmpty() || wasKontributie)
            ZetOmschrijving(kontributie, regel);
    } else if (!wijzigen_ && wasKontributie) {
        // Going from a member to another debtor in a new document removes the contribution text,
        // which names the previous member.
        ZetOmschrijving(QString(), regel);
    }
}

void BoekstukSessie::ZetOmschrijving(const QString& tekst, int regel)
{
    // The head keeps the full text for now, and the line gets its first 40 characters, the length
    // of its field.
    kop.omschrijving = tekst;
    if (regel >= 0 && regel < int(regels.size()))
        regels[size_t(regel)].omschrijving = tekst.left(40);
}

std::unique_ptr<BoekstukSessie> BoekstukSessie::Bestaand(const FinancieOmgeving& om, int dagboek, int boekstuk)
{
    const std::optional<Dagboek> d = LeesDagboek(om.kern.db, om.Jaar(), dagboek);
    const std::optional<Boekstuk> b = d ? LeesBoekstuk(om.kern.db, om.Jaar(), dagboek, boekstuk) : std::nullopt;
    if (!b) {
        om.kern.ui.message(MessageKind::Warning, om.Bericht(MeldingBericht(Melding::Weg, true)));
        return nullptr;
    }
    std::unique_ptr<BoekstukSessie> s(new BoekstukSessie(om, *d, true));
    s->nummer_ = boekstuk;
    // Kept so that Opslaan can see whether the statement number was changed.
    s->opgeslagen_ = b;
    const SoortDagboek soort = s->Soort();
    KopInvoer& k = s->kop;
    k.datum = FormatDate(b->Invoerdatum, om.kern.formaat);
    k.omschrijving = b->Omschrijving;
    k.relatie = b->Relatienummer;
    if (soort == SoortDagboek::Inkoop || soort == SoortDagboek::Verkoop)
        k.bedrag = om.Bedrag(b->Bedrag);
    if (soort == SoortDagboek::BankGiro) {
        k.begin = om.Bedrag(b->BeginBedrag);
        k.eind = om.Bedrag(b->EindBedrag);
        k.afschrift = QString::number(b->Afschriftnummer);
    }
    for (const Boekingsregel& l : b->Regels) {
        RegelInvoer r;
        // A line with both sides zero is shown as debit. The session has one amount and a side
        // where the table has two columns.
        r.credit = l.Debet.units == 0 && l.Credit.units != 0;
        // Shown with the decimals it has beyond the cents, so that a store keeps it.
        r.bedrag = BedragTekst(r.credit ? l.Credit : l.Debet, om.kern.formaat.DecimalSeparator, true);
        r.rekening = l.Rekeningnummer;
        r.omschrijving = l.Omschrijving;
        // A kind other than the two payments, known or not, is shown as a standard line.
        r.soort = l.SoortBoeking == int(SoortBoeking::BetalingVanDebiteur)    ? SoortBoeking::BetalingVanDebiteur
                : l.SoortBoeking == int(SoortBoeking::BetalingAanCrediteur) ? SoortBoeking::BetalingAanCrediteur
                                                                             : SoortBoeking::Standaard;
        r.relatie = l.Relatienummer;
        r.van = l.DebCredRekening == int(RekeningVan::Relatie) ? RekeningVan::Relatie : RekeningVan::Dagboek;
        s->regels.push_back(r);
    }
    s->kopBijOpenen_ = s->kop;
    s->regelsBijOpenen_ = s->regels;
    return s;
}

std::vector<RelatieKeuze> BoekstukSessie::Relaties(SoortRelatie soort) const
{
    std::vector<RelatieKeuze> uit;
    for (const RelatieKeuze& r : relaties_)
        if (r.soort == soort)
            uit.push_back(r);
    return uit;
}

std::optional<RelatieKeuze> BoekstukSessie::Relatie(int nummer) const
{
    for (const RelatieKeuze& r : relaties_)
        if (r.Relatienummer == nummer)
            return r;
    return std::nullopt;
}

// Searches the full list, so the counter account, which the lines may not choose, is found as
// well.
std::optional<Rekening> BoekstukSessie::SeizoenRekening(qint64 nummer) const
{
    for (const Rekening& r : alleRekeningen_)
        if (r.Rekeningnummer == nummer)
            return r;
    return std::nullopt;
}

// Credit less debit over the lines: credit 100.00 and debit 30.00 give 70.00. An amount that
// cannot be read counts as zero, so VolgRegels checks the lines with Leesbaar before it puts this
// balance in the head.
db::Currency BoekstukSessie::Saldo() const
{
    db::Currency s;
    for (const RegelInvoer& r : regels) {
        const db::Currency b = om_.LeesBedrag(r.bedrag).value_or(db::Currency{});
        s += r.credit ? b : db::Currency{} - b;
    }
    return s;
}

// The relation's own account comes first, then for a member the contribution account of his kind
// of membership. 0 means there is nothing to propose.
qint64 BoekstukSessie::VoorstelVoorRelatie(int relatie) const
{
    const std::optional<RelatieKeuze> r = Relatie(relatie);
    if (!r)
        return 0;
    if (r->standaardRekening)
        return r->standaardRekening;
    return r->lid ? om_.KontributieRekeningVan(r->soortLid) : 0;
}

// Empty for an unknown relation and for one that is not a member; KiesRelatie reads that as no
// proposal. The name runs first name, prefix, surname, and the whole is cut at 40 characters to
// fit the description.
QString BoekstukSessie::KontributieOmschrijving(int relatie) const
{
    const std::optional<RelatieKeuze> r = Relatie(relatie);
    if (!r || !r->lid)
        return {};
    QString naam = r->voornaam.trimmed() + QLatin1Char(' ');
    if (!r->voorvoegsel.trimmed().isEmpty())
        naam += r->voorvoegsel.trimmed() + QLatin1Char(' ');
    return MetWaarde(om_.Bericht(tekst::Woorden::KontributieMetNaam), naam + r->achternaam.trimmed()).left(40);
}

// Carries a change in the head to the line, as long as there is just one. With several lines
// nothing says which of them should change, so they are left alone.
void BoekstukSessie::VolgKop()
{
    if (regels.size() != 1)
        return;
    RegelInvoer& r = regels.front();
    if (Soort() == SoortDagboek::Inkoop || Soort() == SoortDagboek::Verkoop) {
        // The values are compared, not the texts: with 12,50 in the head a line typed as 12,5
        // stays as typed. A line that cannot be read differs from a readable head and is replaced
        // by it.
        if (!kop.bedrag.trimmed().isEmpty() && om_.LeesBedrag(kop.bedrag) && om_.LeesBedrag(r.bedrag) != om_.LeesBedrag(kop.bedrag))
            r.bedrag = BedragWeergave(kop.bedrag);
    } else if (Soort() == SoortDagboek::BankGiro) {
        const std::optional<db::Currency> b = om_.LeesBedrag(kop.begin), e = om_.LeesBedrag(kop.eind);
        if (!b || !e)
            return;
        // From 500.00 to 350.00 the difference is -150.00, so the line becomes a debit of 150.00.
        // The sign goes into the side and the amount itself is shown without it.
        const db::Currency verschil = *e - *b;
        // Money in: the counter line is credited; money out: debited.
        r.credit = verschil.units > 0;
        r.bedrag = om_.Bedrag(Absoluut(verschil));
    }
}

// An empty amount counts as readable, because it stands for zero when the document is stored.
bool BoekstukSessie::Leesbaar(const QString& bedrag) const
{
    return bedrag.trimmed().isEmpty() || om_.LeesBedrag(bedrag).has_value();
}

// The way back, from the lines to the head. While one line's amount cannot be read the head is
// left alone, as a total without that line would be wrong and would overwrite what the user typed.
void BoekstukSessie::VolgRegels()
{
    if (regels.empty() || !std::all_of(regels.begin(), regels.end(), [this](const RegelInvoer& r) { return Leesbaar(r.bedrag); }))
        return;
    if (Soort() == SoortDagboek::Inkoop || Soort() == SoortDagboek::Verkoop) {
        if (!Leesbaar(kop.bedrag))
            return;
        // One line gives the head its own amount, and only if the value differs, so equal amounts
        // keep their typed form. More lines give their balance.
        if (regels.size() > 1)
            kop.bedrag = om_.Bedrag(Saldo());
        else if (!regels.front().bedrag.trimmed().isEmpty() && om_.LeesBedrag(regels.front().bedrag) != om_.LeesBedrag(kop.bedrag))
            kop.bedrag = BedragWeergave(regels.front().bedrag);
    } else if (Soort() == SoortDagboek::BankGiro) {
        // The reverse of VolgKop: begin 500.00 with one debit line of 150.00 gives 350.00. An end
        // balance that is typed but not yet readable is not overwritten.
        if (const std::optional<db::Currency> b = om_.LeesBedrag(kop.begin); b && Leesbaar(kop.eind))
            kop.eind = om_.Bedrag(*b + Saldo());
    }
}

// For payments the side is fixed: money from a debtor is credited, money to a creditor debited.
// Other lines follow the account's usual side, and an account outside the season gives debit.
bool BoekstukSessie::CreditKant(qint64 rekening, SoortBoeking soort) const
{
    if (Betaling(soort))
        return soort == SoortBoeking::BetalingVanDebiteur;
    const std::optional<Rekening> r = SeizoenRekening(rekening);
    return r && r->CreditStandaard;
}

// A new line starts on the side opposite to the usual side of the day book's counter account. When
// that account is missing, credit is the result.
bool BoekstukSessie::StandaardCredit() const
{
    const std::optional<Rekening> r = SeizoenRekening(dagboek_.GrootboekRekening);
    return !(r && r->CreditStandaard);
}

// Three outcomes to tell apart: an account number, 0 when there is nothing to fill in (no payment,
// unknown relation or one without an account of its own), and nullopt when the day book needed is
// missing. Only the last sets fout. A debtor's payment looks to the sales book, a creditor's to
// the purchase book.
std::optional<qint64> BoekstukSessie::BetalingsRekening(SoortBoeking soort, RekeningVan van, int relatie, Melding& fout) const
{
    if (!Betaling(soort))
        return 0;
    const bool debiteur = soort == SoortBoeking::BetalingVanDebiteur;
    const std::optional<Dagboek> d = DagboekVanSoort(om_.kern.db, om_.Jaar(), int(debiteur ? SoortDagboek::Verkoop : SoortDagboek::Inkoop));
    if (!d) {
        fout = debiteur ? Melding::GeenVerkoopdagboek : Melding::GeenInkoopdagboek;
        return std::nullopt;
    }
    if (van == RekeningVan::Dagboek)
        return d->GrootboekRekening;
    const std::optional<RelatieKeuze> r = Relatie(relatie);
    if (!r)
        return 0;
    // A member debtor's own account is his contribution's revenue account: his payment clears the
    // debtors' control account the contribution was charged to.
    if (debiteur && r->lid)
        return d->GrootboekRekening;
    return r->standaardRekening;
}

// Returns nothing when the account may be used. Only cash and bank books are checked: there the
// account may not be the counter account of the day book found for that kind.
std::optional<Melding> BoekstukSessie::StandaardRekeningFout(qint64 rekening) const
{
    const SoortDagboek s = Soort();
    if (s != SoortDagboek::Kas && s != SoortDagboek::BankGiro)
        return std::nullopt;
    const std::optional<Dagboek> d = DagboekVanSoort(om_.kern.db, om_.Jaar(), int(s));
    if (!d)
        return Melding::DagboekVanSoort;
    if (rekening == d->GrootboekRekening)
        return Melding::IsTegenrekening;
    return std::nullopt;
}

QString BoekstukSessie::BedragWeergave(const QString& getypt) const
{
    const std::optional<db::Currency> b = om_.LeesBedrag(getypt);
    // A readable amount gets its standard form, keeping decimals beyond the cents. One that cannot
    // be read goes back trimmed, so the user can correct his own text.
    return b ? BedragTekst(*b, om_.kern.formaat.DecimalSeparator, true) : getypt.trimmed();
}

// Describes the booking on the counter account, so its side is the opposite of the lines': a
// credit balance of 70.00 reads as a debit of 70.00.
QString BoekstukSessie::Statusregel() const
{
    if (Soort() == SoortDagboek::Memoriaal)
        return om_.Bericht(tekst::Woorden::MemoriaalInEvenwicht);
    const db::Currency saldo = Saldo();
    db::Currency bedrag = Absoluut(saldo);
    if (Soort() == SoortDagboek::BankGiro) {
        const std::optional<db::Currency> b = om_.LeesBedrag(kop.begin), e = om_.LeesBedrag(kop.eind);
        // For a bank statement the amount comes from the two balances in the head and not from the
        // lines; as long as either is unreadable it shows zero.
        bedrag = b && e ? Absoluut(*e - *b) : db::Currency{};
    }
    const QString voor = wijzigen_ ? om_.Bericht(tekst::Woorden::Wordt) + QLatin1Char(' ') : QString();
    return voor + om_.Bedrag(bedrag) + QLatin1Char(' ') + om_.Bericht(saldo.units > 0 ? tekst::Woorden::Debet : tekst::Woorden::Credit)
        + QLatin1Char(' ') + om_.Bericht(wijzigen_ ? tekst::Woorden::OpGrootboekrekeningTegen : tekst::Woorden::OpGrootboekrekening)
        + QLatin1Char(' ') + QString::number(dagboek_.GrootboekRekening) + QLatin1Char(' ') + om_.Bericht(tekst::Woorden::Tegenboeking);
}

// Gives the side of the lines themselves, the reverse of Statusregel. A balance of zero has no
// side, so the word is left out.
QString BoekstukSessie::Saldoregel() const
{
    const db::Currency saldo = Saldo();
    const QString kant = saldo.units > 0 ? om_.Bericht(tekst::Woorden::Credit) : saldo.units < 0 ? om_.Bericht(tekst::Woorden::Debet) : QString();
    return om_.Bericht(tekst::Woorden::SaldoRegels) + QLatin1Char(' ') + om_.Bedrag(Absoluut(saldo)) + QLatin1Char(' ') + kant;
}

// Looks only at whether something was filled in; whether it can be read is judged in LeesInvoer.
// Cash and memorial documents have no amount in the head and need just the description.
bool BoekstukSessie::KopCompleet() const
{
    if (kop.omschrijving.trimmed().isEmpty())
        return false;
    switch (Soort()) {
    case SoortDagboek::Inkoop:
    case SoortDagboek::Verkoop: return !kop.bedrag.trimmed().isEmpty();
    case SoortDagboek::BankGiro: return !kop.eind.trimmed().isEmpty();
    case SoortDagboek::Kas:
    case SoortDagboek::Memoriaal: break;
    }
    return true;
}

bool BoekstukSessie::Gewijzigd() const
{
    // Compares what was typed: a value changed and then put back counts as unchanged, but 12,5
    // retyped as 12,50 counts as a change.
    return kop != kopBijOpenen_ || regels != regelsBijOpenen_;
}

// Checks run from the document as a whole to the separate fields, and the first failure ends the
// work; `weigering` then holds the message, and `uit` the field and line to point at. The warning
// about missing debtors is given before the read scope opens, so the file is not held while the
// user reads it. Nothing in the session changes here.
std::optional<Boekstuk> BoekstukSessie::LeesInvoer(BoekstukOpslag& uit, std::optional<Weigering>& weigering) const
{
    const SoortDagboek soort = Soort();
    const bool memoriaal = soort == SoortDagboek::Memoriaal;
    db::Database& db = om_.kern.db;
    // Returns nullopt, so that a refusal and the return fit in one statement. Line numbers handed
    // to it count from 1, with 0 for the document as a whole.
    auto weiger = [&](Melding m, BoekstukVeld veld, int regel = 0, const QString& na = {}) {
        weigering = Weigering{m, na};
        uit.veld = veld;
        uit.regel = regel;
        return std::nullopt;
    };
    if (!wijzigen_ && !KopCompleet())
        return weiger(Melding::KopOnvolledig, BoekstukVeld::Omschrijving);
    if (soort == SoortDagboek::Inkoop && Relaties(SoortRelatie::Crediteur).empty())
        return weiger(Melding::GeenCrediteuren, BoekstukVeld::Relatie);
    // Without debtors a sales document is stored without a relation: a warning, no refusal.
    if (soort == SoortDagboek::Verkoop && Relaties(SoortRelatie::Debiteur).empty())
        om_.kern.ui.message(MessageKind::Warning, Tekst(Melding::GeenDebiteuren));
    // What the document is checked against read in one read of the file (it writes nothing and leaves the file as it was).
    const db::Transaction lezing(db);
    // Read again instead of using dagboek_, because the day book can have been changed or deleted
    // while the dialog was open.
    const std::optional<Dagboek> d = LeesDagboek(db, om_.Jaar(), dagboek_.Dagboeknummer);
    if (!d)
        return weiger(Melding::GeenDagboek, BoekstukVeld::Geen);
    if (!memoriaal && !RekeningBestaat(db, om_.Jaar(), d->GrootboekRekening))
        return weiger(Melding::GeenTegenrekening, BoekstukVeld::Geen);
    if (int(regels.size()) > MaxRegels)
        return weiger(Melding::TeVeelRegels, BoekstukVeld::Regel);

    Boekstuk b;
    b.Soort = soort;
    b.Dagboeknummer = d->Dagboeknummer;
    b.Boekstuknummer = nummer_;
    b.Tegenrekening = d->GrootboekRekening;
    b.Omschrijving = kop.omschrijving.trimmed().left(40);
    b.Valuta = om_.jaar.Valuta;
    // A relation no longer among those offered is stored as 0, no relation.
    if (soort == SoortDagboek::Inkoop || soort == SoortDagboek::Verkoop)
        b.Relatienummer = Relatie(kop.relatie) ? kop.relatie : 0;
    for (int i = 0; i < int(regels.size()); ++i) {
        const RegelInvoer& r = regels[size_t(i)];
        const QString nr = QString::number(i + 1);
        db::Currency bedrag;
        // An empty amount is no refusal: the line goes on with zero, and Controleer judges the
        // document as a whole.
        if (!r.bedrag.trimmed().isEmpty()) {
            const std::optional<db::Currency> a = om_.LeesBedrag(r.bedrag);
            if (!a)
                return weiger(r.credit ? Melding::CreditGeenGetal : Melding::DebetGeenGetal, BoekstukVeld::Regel, i + 1, nr);
            bedrag = *a;
        }
        // A line on an account the season does not hold would drop out of every statement.
        if (r.rekening == 0 || !SeizoenRekening(r.rekening))
            return weiger(Melding::RegelZonderRekening, BoekstukVeld::Regel, i + 1, nr);
        Boekingsregel l;
        // The session's one amount goes to one of the two columns and the other stays zero, which
        // is what Bestaand relies on to find the side again.
        l.Rekeningnummer = r.rekening;
        (r.credit ? l.Credit : l.Debet) = bedrag;
        l.Omschrijving = r.omschrijving.trimmed().left(40);
        // An invoice line is never printed without text: a purchase or sales line left empty takes the
        // document's description.
        if (l.Omschrijving.isEmpty() && (soort == SoortDagboek::Inkoop || soort == SoortDagboek::Verkoop))
            l.Omschrijving = b.Omschrijving;
        // For purchase and sales the relation is in the head, so their lines get no kind or
        // relation. On the others the relation counts only for a payment: one left over from a
        // line turned back to standard is dropped.
        if (soort == SoortDagboek::Kas || soort == SoortDagboek::BankGiro || memoriaal) {
            l.SoortBoeking = int(r.soort);
            l.DebCredRekening = int(r.van);
            if (Betaling(r.soort) && r.relatie > 0)
                l.Relatienummer = r.relatie;
        }
        b.Regels.push_back(l);
    }
    if (soort == SoortDagboek::Inkoop || soort == SoortDagboek::Verkoop) {
        // An empty total is possible here only for a changed document, as a new one was stopped by
        // KopCompleet; it stays zero.
        if (!kop.bedrag.trimmed().isEmpty()) {
            const std::optional<db::Currency> a = om_.LeesBedrag(kop.bedrag);
            if (!a)
                return weiger(Melding::TotaalGeenGetal, BoekstukVeld::Bedrag);
            b.Bedrag = *a;
        }
    } else if (soort == SoortDagboek::BankGiro) {
        // When both balances are empty the refusal points to the first of them.
        if (kop.begin.trimmed().isEmpty() || kop.eind.trimmed().isEmpty())
            return weiger(Melding::BalansLeeg, kop.begin.trimmed().isEmpty() ? BoekstukVeld::Begin : BoekstukVeld::Eind);
        const std::optional<db::Currency> begin = om_.LeesBedrag(kop.begin);
        if (!begin)
            return weiger(Melding::BeginGeenGetal, BoekstukVeld::Begin);
        const std::optional<db::Currency> eind = om_.LeesBedrag(kop.eind);
        if (!eind)
            return weiger(Melding::EindGeenGetal, BoekstukVeld::Eind);
        int afschrift = 0;
        // The same range as in the field table below; the two limits have to change together.
        if (!TryStrToInt(kop.afschrift.trimmed(), afschrift) || afschrift < 0 || afschrift > 32767)
            return weiger(Melding::AfschriftGeenGetal, BoekstukVeld::Afschrift);
        b.BeginBedrag = *begin;
        b.EindBedrag = *eind;
        b.Afschriftnummer = afschrift;
    }
    // The length has to match the format before the date is read at all: with a format of ten
    // characters, an entry of eight, with day and month in one digit, is refused. The refusal
    // shows the form expected.
    const std::optional<QDate> datum = kop.datum.trimmed().size() == om_.kern.formaat.ShortDateFormat.size()
        ? LeesDatum(kop.datum, om_.kern.formaat, om_.kern.vandaag)
        : std::nullopt;
    if (!datum || !datum->isValid())
        return weiger(Melding::Datum, BoekstukVeld::Datum, 0, DatumVorm(om_.kern.formaat, om_.kern.sel.HuidigeTaal));
    b.Invoerdatum = *datum;
    // The document is complete now and is judged as a whole. Two faults have a message of their
    // own, where too few lines reads differently for a memorial; what remains is told as a line
    // without an account, with its number.
    const Controle c = Controleer(b);
    if (c.fout == BoekstukFout::TeWeinigRegels)
        return weiger(memoriaal ? Melding::TeWeinigRegels : Melding::GeenRegels, BoekstukVeld::Regel);
    if (c.fout == BoekstukFout::NietInEvenwicht)
        return weiger(Melding::NietInEvenwicht, BoekstukVeld::Regel);
    if (!c)
        return weiger(Melding::RegelZonderRekening, BoekstukVeld::Regel, c.regel, QString::number(c.regel));
    return b;
}

std::vector<Boekingsregel> BoekstukSessie::RelatieRegels(const std::vector<Boekingsregel>& regels) const
{
    std::vector<Boekingsregel> uit;
    for (const Boekingsregel& r : regels)
        if (r.Relatienummer > 0)
            uit.push_back(r);
    // Sorted on relation and amounts, so two versions of a document can be compared place by place
    // and a mere change in the order of the lines is not seen as a difference.
    std::sort(uit.begin(), uit.end(), [](const Boekingsregel& a, const Boekingsregel& b) {
        return std::tie(a.Relatienummer, a.Debet, a.Credit) < std::tie(b.Relatienummer, b.Debet, b.Credit);
    });
    return uit;
}

void BoekstukSessie::Annuleer()
{
    kop = kopBijOpenen_;
    regels = regelsBijOpenen_;
}

// Checks, writes, and then prepares the session for what follows. False means nothing was stored:
// the user has been told why, and the input still stands as typed, so he can correct it and try
// again.
bool BoekstukSessie::Opslaan()
{
    // Cleared first, so an outcome of an earlier attempt cannot be taken for this one.
    afloop_ = {};
    BoekstukOpslag& uit = afloop_;
    std::optional<Weigering> weigering;
    std::optional<Boekstuk> b = LeesInvoer(uit, weigering);
    if (!b) {
        // A date the entry dialog cannot read is an error, every other refusal a warning.
        if (weigering)
            om_.kern.ui.message(weigering->melding == Melding::Datum && !wijzigen_ ? MessageKind::Error : MessageKind::Warning,
                                Tekst(weigering->melding, weigering->na));
        return false;
    }
    db::Database& db = om_.kern.db;
    const int jaar = om_.Jaar();
    bool relaties = false;
    std::vector<Boekingsregel> oudeRelaties;
    const bool gelukt = FoutMelding{om_.kern.ui, Tekst(Melding::Mislukt)}.Voer([&] {
        BoekenTransactie t(om_.kern);
        SchrijfBinnenRegels(t, om_.kern, jaar, [&] {
            const std::vector<Boekingsregel> nieuw = RelatieRegels(Vorm(*b).Regels);
            if (wijzigen_) {
                // Read before the document is removed below, since the old lines are needed for
                // comparison and for the totals.
                const std::optional<BoekstukRijen> oud = LeesBoekstukRijen(db, jaar, b->Dagboeknummer, b->Boekstuknummer);
                if (oud)
                    oudeRelaties = RelatieRegels(oud->Regels);
                // The totals are made again only when the lines with a relation differ: the old
                // document is gone, the number of such lines changed, or a relation or amount is
                // different. Correcting just a description leaves the totals alone. The sizes are
                // compared first, so the loop below can use one index for both lists.
                relaties = !oud || RelatieRegels(oud->Regels).size() != nieuw.size();
                if (oud && !relaties) {
                    const std::vector<Boekingsregel> o = RelatieRegels(oud->Regels);
                    for (size_t i = 0; i < o.size() && !relaties; ++i)
                        relaties = o[i].Relatienummer != nieuw[i].Relatienummer || o[i].Debet != nieuw[i].Debet || o[i].Credit != nieuw[i].Credit;
                }
                // A change removes the old rows and writes the document anew under the same
                // number, so lines the user deleted do not stay behind.
                VerwijderBoekstuk(t, jaar, b->Dagboeknummer, b->Boekstuknummer);
                SchrijfBoekstuk(t, jaar, *b);
                // The statement number moves the day book's counter when it was the day book's last one.
                const std::optional<Dagboek> d = LeesDagboek(db, jaar, b->Dagboeknummer);
                // If this document was statement 12 and so was the counter, changing it to 13
                // moves the counter to 13. With the counter already at 15 a later statement exists
                // and it stays put.
                if (b->Soort == SoortDagboek::BankGiro && d && opgeslagen_ && b->Afschriftnummer != opgeslagen_->Afschriftnummer
                    && d->Laatstingevoerdeafschrift == opgeslagen_->Afschriftnummer)
                    ZetTellers(t, jaar, b->Dagboeknummer, d->Laatstingevoerdeboekstuk, b->Afschriftnummer);
            } else {
                // Taken again inside the transaction: the number in nummer_ dates from when the
                // form was made empty, and another document may have used it since.
                b->Boekstuknummer = VolgendBoekstuknummer(db, jaar, b->Dagboeknummer);
                SchrijfBoekstuk(t, jaar, *b);
                ZetTellers(t, jaar, b->Dagboeknummer, b->Boekstuknummer,
                           b->Soort == SoortDagboek::BankGiro ? std::optional<int>(b->Afschriftnummer) : std::nullopt);
                relaties = !nieuw.empty();
            }
            // Old and new relations together: when a payment moves from one relation to another,
            // the first one's total has to drop as well.
            if (relaties)
                HerbouwRelatieTotalen(t, jaar, Relatienummers(nieuw, oudeRelaties));
        });
        t.commit();
    });
    if (!gelukt)
        return false;
    uit.opgeslagen = true;
    // Stays true once it is set, because one session can store several documents and a later one
    // without relations must not undo it.
    relatiesGewijzigd_ = relatiesGewijzigd_ || relaties;
    if (wijzigen_) {
        // The next store in this session then compares the statement number with this version.
        opgeslagen_ = b;
    } else {
        // Ready for the next document: the same date, the next number, a bank statement from this end, read in one
        // read of the file.
        const db::Transaction lezing(db);
        // The counters were just changed, so the day book is read again before MaakLeeg derives
        // the next statement number from it.
        if (const std::optional<Dagboek> d = LeesDagboek(db, jaar, dagboek_.Dagboeknummer))
            dagboek_ = *d;
        const QString datum = kop.datum;
        MaakLeeg();
        kop.datum = datum;
    }
    // What is stored or freshly proposed becomes the new starting point, so closing right after
    // this finds nothing changed.
    kopBijOpenen_ = kop;
    regelsBijOpenen_ = regels;
    return true;
}

} // namespace club::financien

namespace club {

// The table is built on first use and kept for the rest of the run, so the reference stays valid.
// Its refusals name the entry dialog's messages; a new one also needs a pair in
// BoekstukSessie::Regels, or the change dialog will show the entry dialog's text.
template <>
const FieldTable<financien::Boekstukkop>& fieldsOf<financien::Boekstukkop>()
{
    using financien::Boekstukkop;
    namespace t = tekst::BoekstukToevoegen;
    static const FieldTable<Boekstukkop> tabel{
        QStringLiteral("Boekstuk"),
        {QStringLiteral("Dagboeknummer"), QStringLiteral("Jaar"), QStringLiteral("Boekstuknummer")},
        {
            TM_FIELD(Boekstukkop, Invoerdatum).refusedWith(t::Datum),
            TM_FIELD(Boekstukkop, TotaalBedrag).decimalsShown(4).refusedWith(t::TotaalGeenGetal),
            TM_FIELD(Boekstukkop, BeginBedrag).decimalsShown(4).refusedWith(t::BeginGeenGetal),
            TM_FIELD(Boekstukkop, EindBedrag).decimalsShown(4).refusedWith(t::EindGeenGetal),
            TM_FIELD(Boekstukkop, Afschriftnummer).within(0, 32767, t::AfschriftGeenGetal).refusedWith(t::AfschriftGeenGetal),
        },
    };
    return tabel;
}

// The limit of 40 on the description equals the cut LeesInvoer makes, so a text the control
// accepts is not shortened when it is stored. Debit and credit have separate refusals, matching
// the two messages LeesInvoer picks from by the line's side.
template <>
const FieldTable<financien::Boekingsregel>& fieldsOf<financien::Boekingsregel>()
{
    using financien::Boekingsregel;
    namespace t = tekst::BoekstukToevoegen;
    static const FieldTable<Boekingsregel> tabel{
        QStringLiteral("Boeking"),
        {QStringLiteral("Dagboeknummer"), QStringLiteral("Jaar"), QStringLiteral("Boekstuknummer"), QStringLiteral("Regelnummer")},
        {
            TM_FIELD(Boekingsregel, Omschrijving).text(40),
            TM_FIELD(Boekingsregel, Debet).decimalsShown(4).refusedWith(t::DebetGeenGetal),
            TM_FIELD(Boekingsregel, Credit).decimalsShown(4).refusedWith(t::CreditGeenGetal),
        },
    };
    return tabel;
}

} // namespace club
