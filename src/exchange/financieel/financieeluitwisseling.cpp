#include "financieeluitwisseling.h"

#include "app/records/clubteamgeg.h"
#include "app/records/jaargeg.h"
#include "app/state/importbestand.h"
#include "exchange/engine/conventies.h"
#include "exchange/engine/overschrijven.h"
#include "exchange/engine/vastekolommen.h"
#include "exchange/invarianten/seizoensregels.h"
#include "exchange/members/ledenuitwisseling.h"
#include "exchange/financieel/overgangscontrole.h"
#include "finance/jaarovergang/boekentransactie.h"
#include "finance/tabellen/boeken.h"
#include "finance/tabellen/uitwisseling.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/uitwisseling.h"
#include "platform/db/foutmelding.h"
#include "exchange/invarianten/uitvoer.h"
#include "tekst/appcore.h"
#include "tekst/exchange.h"
#include "tekst/financieeluitwisseling.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>

#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace club {

using namespace uitwisseling::financieel;
using financien::SeizoensTabel;
using uitwisseling::LeesFout;
using uitwisseling::LeesReden;

namespace {

namespace importbericht = tekst::ImportFinancieel;

// The message that `berichten` gives the field at fault; the general one for a field it does not name.
tekst::Bericht BerichtVanVeld(const std::map<QString, tekst::Bericht>& berichten, const QString& veld)
{
    const auto it = berichten.find(veld);
    return it == berichten.end() ? importbericht::WaardeOnleesbaar : it->second;
}

tekst::Bericht BerichtVan(const LeesFout& f)
{
    switch (f.reden) {
    case LeesReden::GeenMarkering:
    case LeesReden::AfgebrokenDocument: return importbericht::GeenDocument;
    case LeesReden::OnleesbaarJaar: return importbericht::JaarOnleesbaar;
    case LeesReden::AnderJaar: return importbericht::AnderSeizoen;
    case LeesReden::OnbekendeRegel: return importbericht::OnbekendDeel;
    case LeesReden::LeegBestand: return importbericht::LeegBestand;
    case LeesReden::DubbeleSleutel: return importbericht::TweeKeer;
    case LeesReden::WachtendLid: return importbericht::VoorlopigLidWacht;
    case LeesReden::OnbekendLid: return importbericht::GeenLid; // a contribution of no member of the season
    case LeesReden::AnderSeizoensNummer: return importbericht::LidVanAnderSeizoen;
    case LeesReden::TekstNaVelden: return importbericht::TekstNaVelden;
    case LeesReden::RegelTeKort: return importbericht::RegelTeKort;
    case LeesReden::TeLang: return importbericht::TeLang;
    case LeesReden::TeVeelDecimalen: return importbericht::TeVeelDecimalen;
    case LeesReden::OngeldigGetal: {
        // A key that is no number has the message of its key.
        static const std::map<QString, tekst::Bericht> sleutels{{QStringLiteral("Lidnummer"), importbericht::LidGeenGetal},
                                                                {QStringLiteral("Rekeningnummer"), importbericht::RekeningGeenGetal},
                                                                {QStringLiteral("DagBoeknummer"), importbericht::DagboekGeenGetal},
                                                                {QStringLiteral("Boekstuknummer"), importbericht::BoekstukGeenGetal},
                                                                {QStringLiteral("Regelnummer"), importbericht::RegelGeenGetal},
                                                                {QStringLiteral("Relatienummer"), importbericht::RelatieGeenGetal},
                                                                {QStringLiteral("Volgnummer"), importbericht::VolgnummerGeenGetal}};
        return BerichtVanVeld(sleutels, f.veld);
    }
    default: return importbericht::WaardeOnleesbaar;
    }
}

// The message of a refusal, then where: "(line n, field f)". A number that names what is not there is in
// the message.
QString Melding(const Omgeving& o, const LeesFout& f)
{
    const tekst::Bericht b = BerichtVan(f);
    QString t = o.Bericht(b);
    if ((f.reden == LeesReden::OnbekendLid && b != importbericht::WaardeOnleesbaar) || f.reden == LeesReden::WachtendLid || f.reden == LeesReden::TeLang
        || f.reden == LeesReden::TeVeelDecimalen)
        t = t.arg(f.waarde);
    else if (f.reden == LeesReden::AnderSeizoensNummer)
        t = t.arg(f.waarde).arg(f.seizoen);
    if (f.regel > 0)
        t += QLatin1Char(' ') + o.Bericht(importbericht::Plaats).arg(f.regel).arg(f.veld.isEmpty() ? QStringLiteral("-") : f.veld);
    return t;
}

// ---- Values of a row and rows of values -------------------------------------------------------

QVariant Geld(db::Currency c) { return QVariant::fromValue(c); }
QVariant Datum(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
// A number that is stored empty when it is 0 (a relation without member or own account).
QVariant Leeg0(qint64 n) { return n == 0 ? QVariant() : QVariant(n); }
// An amount stored empty when it is 0 (a relation without a taken-over item), as the carry stores it.
QVariant Geld0(db::Currency c) { return c == db::Currency() ? QVariant() : Geld(c); }
QString L(const char* s) { return QString::fromLatin1(s); }

// The season's contribution settings as the document carries them: each of its fields from the season record's
// field stored in the same column, so that a setting the document takes on is exported and imported alike.
Jaargegevens JaargegevensVan(const TJaargeg& j)
{
    Jaargegevens uit;
    uitwisseling::Kolomwaarden kolommen = SeizoensKolommen(uit);
    for (auto& [kolom, waarde] : kolommen) {
        const Field<TJaargeg>* f = fieldsOf<TJaargeg>().find(kolom);
        if (!f)
            throw std::logic_error("no season setting is stored in column " + kolom.toStdString());
        waarde = f->value(j, *f);
    }
    ZetSeizoensKolommen(uit, kolommen);
    return uit;
}

// The season's settings as the file says them (section Competitiegegevens) into `seizoen` (the season's record):
// only the settings the file carries and says otherwise than they would say written by it (an amount finer than
// cents stays). The columns of those it set.
QStringList NeemSeizoenOver(TJaargeg& seizoen, const Jaargegevens& bestand, bool tagVorm)
{
    const uitwisseling::Kolomwaarden verschil =
        uitwisseling::Verschil(SeizoensKolommen(Gedragen(JaargegevensVan(seizoen), tagVorm)), SeizoensKolommen(bestand, tagVorm));
    QStringList kolommen;
    for (const auto& [kolom, waarde] : verschil) {
        const Field<TJaargeg>* f = fieldsOf<TJaargeg>().find(kolom);
        f->assign(seizoen, waarde, *f);
        kolommen << f->column;
    }
    return kolommen;
}

// The books' own readers of a row, turned into the document's values.
Rekening RekeningUit(const db::Row& r)
{
    const financien::Rekening x = financien::RekeningVanRij(r);
    // An account of a season linked at start took over its opening as it stands (no amount noted).
    const bool ongenoteerd = r.getInt(u"OvergedragenVan") != 0 && r.value(QStringLiteral("Overgedragen")).isNull();
    return {x.Rekeningnummer, x.Soort, x.Omschrijving.trimmed(), x.Startbedrag, x.CreditStandaard, x.Verdichting, x.BTWStandaard,
            r.getInt(u"OvergedragenVan"), ongenoteerd ? x.Startbedrag : r.getCurrency(u"Overgedragen")};
}
Boeking BoekingUit(const db::Row& r)
{
    const financien::Boekingsregel x = financien::RegelVanRij(r);
    return {x.Dagboeknummer, x.Boekstuknummer, x.Regelnummer, x.Rekeningnummer, x.Invoerdatum, x.Relatienummer, x.Debet, x.Credit,
            x.Omschrijving, x.SoortBoeking};
}
Dagboek DagboekUit(const db::Row& r)
{
    const financien::Dagboek x = financien::DagboekVanRij(r);
    return {x.Dagboeknummer, x.GrootboekRekening, x.IBAN, x.Soort, x.Omschrijving.trimmed(), x.Laatstingevoerdeboekstuk,
            x.Laatstingevoerdeafschrift};
}
Boekstuk BoekstukUit(const db::Row& r)
{
    return {r.getInt(u"Dagboeknummer"), r.getInt(u"Boekstuknummer"), r.getDate(u"Invoerdatum"), r.getCurrency(u"TotaalBedrag"),
            r.getCurrency(u"BeginBedrag"), r.getCurrency(u"EindBedrag"), r.getInt(u"Valuta"), r.getInt(u"Afschriftnummer")};
}
DebCrediteur DebCrediteurUit(const db::Row& r)
{
    return {r.getInt(u"Relatienummer"), r.getDate(u"Invoerdatum"), r.getCurrency(u"Debet"), r.getCurrency(u"Credit"), r.getString(u"Omschrijving")};
}
Relatie RelatieUit(const db::Row& r)
{
    Relatie x;
    x.Relatienummer = r.getInt(u"Relatienummer");
    x.SoortRelatie = r.getInt(u"SoortRelatie");
    x.SoortDebiteur = r.getInt(u"SoortDebiteur");
    x.LidNummer = r.getInt(u"Lidnummer");
    x.VoorNaam = r.getString(u"Voornaam");
    x.Voorvoegsel = r.getString(u"Voorvoegsel");
    x.Voorletters = r.getString(u"VoorLetters");
    x.Naam = r.getString(u"Naam");
    x.Geslacht = r.getInt(u"Geslacht");
    x.Adres = r.getString(u"Adres");
    x.Postcode = r.getString(u"Postcode");
    x.Plaats = r.getString(u"Plaats");
    x.Telefoon = r.getString(u"Telefoon");
    x.Faxnummer = r.getString(u"Faxnummer");
    x.TelefoonPrive = r.getString(u"TelefoonPrive");
    x.EMail = r.getString(u"EMail");
    x.StandGrootboekrekening = r.getInt64(u"StandGrootboekRekening");
    x.VoorNaamContactpersoon = r.getString(u"VoornaamContactpersoon");
    x.VoorvoegselContactpersoon = r.getString(u"VoorvoegselContactpersoon");
    x.VoorlettersContactpersoon = r.getString(u"VoorLettersContactpersoon");
    x.NaamContactpersoon = r.getString(u"NaamContactpersoon");
    x.VorigeRelatie = r.getInt(u"VorigeRelatie");
    x.Beginsaldo = r.getCurrency(u"Beginsaldo");
    return x;
}
Betaling BetalingUit(const db::Row& r)
{
    const financien::AgendaRij x = financien::BetalingVanRij(r);
    return {x.Volgnummer, x.Rekeningnummer, x.Invoerdatum, x.Relatienummer, x.TegenRekening, x.TotaalBedrag, x.Omschrijving,
            x.DebetCredit, x.SoortBoeking, x.Frequentie, x.Dagboeknummer, x.Boekstuknummer, x.OorsprongVolgnr};
}

// A record read straight from a walk over the stored rows (Query::next), its fields at `kolommen`, the places of
// the reader's column names (`namen`) in the walk's row: each field as the reader of the row reads it. None where a
// field is stored otherwise than such a field is: the record is then read from the row.
template <class T>
struct SnelleLezer {
    std::span<const char* const> namen;
    std::optional<T> (*lees)(const db::Query&, const std::vector<int>& kolommen) = nullptr;
};

bool LeesVeld(const db::Query& q, int kolom, int& x)
{
    const std::optional<qint64> v = q.plainInteger(kolom);
    if (v)
        x = int(*v);
    return v.has_value();
}
bool LeesVeld(const db::Query& q, int kolom, qint64& x)
{
    const std::optional<qint64> v = q.plainInteger(kolom);
    if (v)
        x = *v;
    return v.has_value();
}
bool LeesVeld(const db::Query& q, int kolom, db::Currency& x)
{
    const std::optional<qint64> v = q.plainInteger(kolom);
    if (v)
        x = db::Currency::fromUnits(*v);
    return v.has_value();
}
bool LeesVeld(const db::Query& q, int kolom, QDate& x)
{
    std::optional<QDate> v = q.plainDate(kolom);
    if (v)
        x = *v;
    return v.has_value();
}
bool LeesVeld(const db::Query& q, int kolom, QString& x)
{
    std::optional<QString> v = q.plainText(kolom);
    if (v)
        x = std::move(*v);
    return v.has_value();
}

// The booking lines and documents, a season's many rows, as BoekingUit and BoekstukUit read them.
constexpr const char* BoekingKolommen[] = {"Dagboeknummer", "Boekstuknummer", "Regelnummer", "Rekeningnummer", "Invoerdatum",
                                           "Relatienummer", "Debet",          "Credit",      "Omschrijving",   "SoortBoeking"};
std::optional<Boeking> BoekingSnel(const db::Query& q, const std::vector<int>& k)
{
    Boeking x;
    if (LeesVeld(q, k[0], x.Dagboeknummer) && LeesVeld(q, k[1], x.Boekstuknummer) && LeesVeld(q, k[2], x.Regelnummer)
        && LeesVeld(q, k[3], x.Rekeningnummer) && LeesVeld(q, k[4], x.Invoerdatum) && LeesVeld(q, k[5], x.Relatienummer)
        && LeesVeld(q, k[6], x.Debet) && LeesVeld(q, k[7], x.Credit) && LeesVeld(q, k[8], x.Omschrijving) && LeesVeld(q, k[9], x.SoortBoeking))
        return x;
    return std::nullopt;
}
constexpr const char* BoekstukKolommen[] = {"Dagboeknummer", "Boekstuknummer", "Invoerdatum", "TotaalBedrag",
                                            "BeginBedrag",   "EindBedrag",     "Valuta",      "Afschriftnummer"};
std::optional<Boekstuk> BoekstukSnel(const db::Query& q, const std::vector<int>& k)
{
    Boekstuk x;
    if (LeesVeld(q, k[0], x.Dagboeknummer) && LeesVeld(q, k[1], x.Boekstuknummer) && LeesVeld(q, k[2], x.Invoerdatum)
        && LeesVeld(q, k[3], x.Totaalbedrag) && LeesVeld(q, k[4], x.Beginbedrag) && LeesVeld(q, k[5], x.Eindbedrag)
        && LeesVeld(q, k[6], x.Valuta) && LeesVeld(q, k[7], x.Afschriftnummer))
        return x;
    return std::nullopt;
}

db::Values Waarden(int jaar, const Rekening& x)
{
    return {{QStringLiteral("Rekeningnummer"), x.Rekeningnummer}, {QStringLiteral("Jaar"), jaar}, {QStringLiteral("Soort"), x.Soort},
            {QStringLiteral("Omschrijving"), x.Omschrijving}, {QStringLiteral("Startbedrag"), Geld(x.Startbedrag)}, {QStringLiteral("CreditStandaard"), x.CreditStandaard},
            {QStringLiteral("Verdichting"), x.Verdichting}, {QStringLiteral("BTWStandaard"), x.BTWStandaard}, {QStringLiteral("OvergedragenVan"), Leeg0(x.OvergedragenVan)},
            // What an account of a season made from another took over, 0 too; none for one not made so.
            {QStringLiteral("Overgedragen"), x.OvergedragenVan == 0 ? QVariant() : Geld(x.Overgedragen)}};
}
db::Values Waarden(int jaar, const Boeking& x)
{
    return {{QStringLiteral("Dagboeknummer"), x.Dagboeknummer}, {QStringLiteral("Jaar"), jaar}, {QStringLiteral("Boekstuknummer"), x.Boekstuknummer},
            {QStringLiteral("Regelnummer"), x.Regelnummer}, {QStringLiteral("Rekeningnummer"), x.Rekeningnummer}, {QStringLiteral("Invoerdatum"), Datum(x.Invoerdatum)},
            {QStringLiteral("Relatienummer"), x.Relatienummer}, {QStringLiteral("Debet"), Geld(x.Debet)}, {QStringLiteral("Credit"), Geld(x.Credit)},
            {QStringLiteral("Omschrijving"), x.Omschrijving}, {QStringLiteral("SoortBoeking"), x.SoortBoeking}};
}
db::Values Waarden(int jaar, const Dagboek& x)
{
    return {{QStringLiteral("Dagboeknummer"), x.Dagboeknummer}, {QStringLiteral("Jaar"), jaar}, {QStringLiteral("GrootboekRekening"), x.GrootboekRekening},
            {QStringLiteral("Soort"), x.Soort}, {QStringLiteral("Omschrijving"), x.Omschrijving}, {QStringLiteral("Laatstingevoerdeboekstuk"), x.Laatstingevoerdeboekstuk},
            {QStringLiteral("Laatstingevoerdeafschrift"), x.Laatstingevoerdeafschrift}, {QStringLiteral("IBAN"), x.IBAN}};
}
db::Values Waarden(int jaar, const Boekstuk& x)
{
    return {{QStringLiteral("Dagboeknummer"), x.Dagboeknummer}, {QStringLiteral("Jaar"), jaar}, {QStringLiteral("Boekstuknummer"), x.Boekstuknummer},
            {QStringLiteral("Invoerdatum"), Datum(x.Invoerdatum)}, {QStringLiteral("TotaalBedrag"), Geld(x.Totaalbedrag)}, {QStringLiteral("BeginBedrag"), Geld(x.Beginbedrag)},
            {QStringLiteral("EindBedrag"), Geld(x.Eindbedrag)}, {QStringLiteral("Valuta"), x.Valuta}, {QStringLiteral("Afschriftnummer"), x.Afschriftnummer}};
}
db::Values Waarden(int jaar, const DebCrediteur& x)
{
    return {{QStringLiteral("Relatienummer"), x.Relatienummer}, {QStringLiteral("Jaar"), jaar}, {QStringLiteral("Invoerdatum"), Datum(x.Invoerdatum)},
            {QStringLiteral("Debet"), Geld(x.Debet)}, {QStringLiteral("Credit"), Geld(x.Credit)}, {QStringLiteral("Omschrijving"), x.Omschrijving}};
}
db::Values Waarden(int jaar, const Relatie& x)
{
    return {{QStringLiteral("Relatienummer"), x.Relatienummer},
            {QStringLiteral("SoortRelatie"), x.SoortRelatie},
            {QStringLiteral("SoortDebiteur"), x.SoortDebiteur},
            {QStringLiteral("Lidnummer"), Leeg0(x.LidNummer)},
            {QStringLiteral("Jaar"), jaar},
            {QStringLiteral("Naam"), x.Naam},
            {QStringLiteral("Voornaam"), x.VoorNaam},
            {QStringLiteral("Voorvoegsel"), x.Voorvoegsel},
            {QStringLiteral("VoorLetters"), x.Voorletters},
            {QStringLiteral("Geslacht"), x.Geslacht},
            {QStringLiteral("Adres"), x.Adres},
            {QStringLiteral("Postcode"), x.Postcode},
            {QStringLiteral("Plaats"), x.Plaats},
            {QStringLiteral("Telefoon"), x.Telefoon},
            {QStringLiteral("Faxnummer"), x.Faxnummer},
            {QStringLiteral("TelefoonPrive"), x.TelefoonPrive},
            {QStringLiteral("EMail"), x.EMail},
            {QStringLiteral("StandGrootboekRekening"), Leeg0(x.StandGrootboekrekening)},
            {QStringLiteral("NaamContactpersoon"), x.NaamContactpersoon},
            {QStringLiteral("VoornaamContactpersoon"), x.VoorNaamContactpersoon},
            {QStringLiteral("VoorvoegselContactpersoon"), x.VoorvoegselContactpersoon},
            {QStringLiteral("VoorLettersContactpersoon"), x.VoorlettersContactpersoon},
            {QStringLiteral("VorigeRelatie"), Leeg0(x.VorigeRelatie)},
            {QStringLiteral("Beginsaldo"), Geld0(x.Beginsaldo)}};
}
db::Values Waarden(int jaar, const Betaling& x)
{
    return {{QStringLiteral("Jaar"), jaar},
            {QStringLiteral("Volgnummer"), x.Volgnummer},
            {QStringLiteral("Rekeningnummer"), x.Rekeningnummer},
            {QStringLiteral("Invoerdatum"), Datum(x.Invoerdatum)},
            {QStringLiteral("Relatienummer"), x.Relatienummer},
            {QStringLiteral("TegenRekening"), x.TegenRekening},
            {QStringLiteral("TotaalBedrag"), Geld(x.TotaalBedrag)},
            {QStringLiteral("Omschrijving"), x.Omschrijving},
            {QStringLiteral("DebetCredit"), x.DebetCredit},
            {QStringLiteral("SoortBoeking"), x.SoortBoeking},
            {QStringLiteral("Frequentie"), x.Frequentie},
            {QStringLiteral("Dagboeknummer"), x.Dagboeknummer},
            {QStringLiteral("Boekstuknummer"), x.Boekstuknummer},
            {QStringLiteral("OorsprongVolgnr"), x.OorsprongVolgnr}};
}

template <class T>
std::vector<T> Rijen(db::Database& db, SeizoensTabel t, int jaar, T (*uit)(const db::Row&))
{
    std::vector<T> v;
    for (const db::Row& r : financien::RijenVanSeizoen(db, t, jaar))
        v.push_back(uit(r));
    return v;
}

// The sections of the fixed-column form, all of which a complete file carries.
constexpr int AantalSecties = 9;

// The members of the season that the document's contributions may name (here already, or brought by the
// file's member document: `nieuweLeden`), and the file's provisional members who wait for the season's own
// (`wachtend`), whom no record may name.
Bekend SeizoenBekend(db::Database& db, int jaar, const Document& d, const std::set<int>& nieuweLeden = {}, const std::set<int>& wachtend = {})
{
    Bekend b;
    b.wachtend = wachtend;
    // A member of another season that the number finds is no member of this one; nor is a contribution row
    // of another season under the number this season's.
    std::vector<int> nummers;
    for (const Lid& l : d.leden)
        nummers.push_back(l.Lidnummer);
    b.elders = KontributiesBuitenSeizoen(db, jaar, nummers);
    const std::map<int, int> seizoenen = SeizoenVanLeden(db, nummers);
    for (const Lid& l : d.leden) {
        const auto r = seizoenen.find(l.Lidnummer);
        if (r == seizoenen.end() ? nieuweLeden.contains(l.Lidnummer) : r->second == jaar)
            b.leden.insert(l.Lidnummer);
        else if (r != seizoenen.end())
            b.elders[l.Lidnummer] = r->second;
    }
    return b;
}

// Where a row the document brings stands in the file: its record's line by the row's origin as the books'
// rules name it (finance/invarianten: "Boeking:<day book>/<document>/<line>", "Boekstuk:<day book>/<document>",
// "Betaling:<number>", "DebCredt:<relation>", "Relatie:<relation>").
QHash<QString, int> RegelsVanRijen(const Document& d)
{
    QHash<QString, int> r;
    const auto n = [](auto... delen) { return QStringList{QString::number(delen)...}.join(QLatin1Char('/')); };
    for (const Boeking& b : d.boekingen)
        r.insert(QStringLiteral("Boeking:") + n(b.Dagboeknummer, b.Boekstuknummer, b.Regelnummer), b.bron.regel);
    for (const Boekstuk& b : d.boekstukken)
        r.insert(QStringLiteral("Boekstuk:") + n(b.Dagboeknummer, b.Boekstuknummer), b.bron.regel);
    for (const Betaling& b : d.betalingen)
        r.insert(QStringLiteral("Betaling:") + n(b.Volgnummer), b.bron.regel);
    for (const DebCrediteur& c : d.debcrediteuren)
        r.insert(QStringLiteral("DebCredt:") + n(c.Relatienummer), c.bron.regel);
    for (const Relatie& x : d.relaties)
        r.insert(QStringLiteral("Relatie:") + n(x.Relatienummer), x.bron.regel);
    return r;
}

// The values of a row's key columns (`sleutel`) and its season, in that order.
db::Values SleutelVan(const db::Values& rij, std::initializer_list<const char*> sleutel)
{
    db::Values k;
    const auto neem = [&](const char* kolom) {
        for (const auto& [naam, waarde] : rij)
            if (naam.compare(QLatin1String(kolom), Qt::CaseInsensitive) == 0)
                k.emplace_back(naam, waarde);
    };
    for (const char* kolom : sleutel)
        neem(kolom);
    neem("Jaar");
    return k;
}

// A record's key: the numbers of its key columns, in the order Vervang names them (the rest 0).
using Sleutel = std::array<qint64, 3>;
struct SleutelHash {
    size_t operator()(const Sleutel& k) const noexcept
    {
        size_t h = 1469598103934665603ull;
        for (const qint64 n : k)
            h = (h ^ size_t(n)) * 1099511628211ull;
        return h;
    }
};
Sleutel SleutelNummers(const Rekening& x) { return {x.Rekeningnummer, 0, 0}; }
Sleutel SleutelNummers(const Boeking& x) { return {x.Dagboeknummer, x.Boekstuknummer, x.Regelnummer}; }
Sleutel SleutelNummers(const Dagboek& x) { return {x.Dagboeknummer, 0, 0}; }
Sleutel SleutelNummers(const Boekstuk& x) { return {x.Dagboeknummer, x.Boekstuknummer, 0}; }
Sleutel SleutelNummers(const DebCrediteur& x) { return {x.Relatienummer, 0, 0}; }
Sleutel SleutelNummers(const Relatie& x) { return {x.Relatienummer, 0, 0}; }
Sleutel SleutelNummers(const Betaling& x) { return {x.Volgnummer, 0, 0}; }

// The season's rows of table `tabel` as the file's records of it say, row by row: a record that says of its row
// what is stored (its reader `uit` makes the stored row a record, as the export reads it) leaves it as it is, one
// that says something else writes only that, a record of a row the season lacks adds it (with `nieuw` beside the
// file's values), and a stored row no record names goes. What the document does not carry stays. Rows and records
// are matched by the numbers of their key columns (`sleutel`, as SleutelNummers gives a record's): a stored row whose
// key column holds no whole number is named by no record. Only a row a record names is read into a record.
template <class T>
void Vervang(db::Database& db, financien::Boekenpen& pen, SeizoensTabel tabel, int jaar, const std::vector<T>& rijen, T (*uit)(const db::Row&),
             std::initializer_list<const char*> sleutel, bool tagVorm, const db::Values& nieuw, SnelleLezer<T> snel)
{
    // The file's records by their keys (a key given twice was refused when the file was read).
    std::unordered_map<Sleutel, size_t, SleutelHash> inBestand;
    inBestand.reserve(rijen.size());
    for (size_t i = 0; i < rijen.size(); ++i)
        inBestand.emplace(SleutelNummers(rijen[i]), i);
    std::vector<bool> opgeslagen(rijen.size());
    std::vector<db::Values> weg; // the stored rows no record names, by their key
    std::vector<std::pair<db::Values, db::Values>> wijzig; // a stored row's key and what the file says otherwise of it
    std::vector<int> kolommen; // where the stored rows hold their key columns
    std::vector<int> velden;   // and the fields `snel` reads
    db::Query q = financien::LeesRijenVanSeizoen(db, tabel, jaar);
    while (q.next()) {
        if (kolommen.empty()) {
            const db::Row eerste = q.row();
            for (const char* kolom : sleutel)
                kolommen.push_back(eerste.column(QString::fromLatin1(kolom)));
            for (const char* kolom : snel.namen)
                velden.push_back(eerste.column(QString::fromLatin1(kolom)));
        }
        Sleutel k{};
        bool heel = true;
        for (size_t i = 0; i < kolommen.size() && heel; ++i) {
            const std::optional<qint64> n = q.storedInteger(kolommen[i]);
            heel = n.has_value();
            k[i] = n.value_or(0);
        }
        const auto r = heel ? inBestand.find(k) : inBestand.end();
        if (r == inBestand.end()) {
            const db::Row rij = q.row();
            db::Values w;
            for (int i = 0; i < rij.count(); ++i)
                w.emplace_back(rij.name(i), rij.value(i));
            weg.push_back(SleutelVan(w, sleutel));
            continue;
        }
        opgeslagen[r->second] = true;
        // A row stored as the document has it says the same; its way through the writer and reader decides the others.
        // A field the document does not carry (its line ends before it) says nothing of the stored value.
        const T& x = rijen[r->second];
        std::optional<T> gelezen = snel.lees ? snel.lees(q, velden) : std::nullopt;
        const T stond = gelezen ? std::move(*gelezen) : uit(q.row());
        if (stond == x)
            continue;
        db::Values bestand = Waarden(jaar, x);
        const db::Values sleutelWaarden = SleutelVan(bestand, sleutel);
        std::erase_if(bestand, [&](const auto& kolom) { return !Draagt(x, kolom.first, tagVorm); });
        wijzig.emplace_back(sleutelWaarden, uitwisseling::Verschil(Waarden(jaar, Gedragen(stond, tagVorm)), bestand));
    }
    // The rows that go first, so that nothing the file adds meets them.
    for (const db::Values& w : weg)
        financien::VerwijderRij(pen, tabel, jaar, w);
    for (const auto& [w, verschil] : wijzig)
        financien::WijzigRij(pen, tabel, jaar, w, verschil);
    for (size_t i = 0; i < rijen.size(); ++i)
        if (!opgeslagen[i]) {
            db::Values w = Waarden(jaar, rijen[i]);
            w.insert(w.end(), nieuw.begin(), nieuw.end());
            financien::VoegRijToe(pen, tabel, w);
        }
}

// The members' contributions as the file says: a contribution it says the same of as stored stays as it is, one it
// says otherwise of gets what it says otherwise, one it does not hold goes and one it adds comes.
void SchrijfKontributies(db::Database& db, int jaar, const std::vector<Lid>& leden, bool tagVorm)
{
    const auto waarden = [](const Lid& l) {
        return db::Values{{L("SoortKontributie"), l.SoortKontributie}, {L("Kontributie"), Geld(l.Kontributie)}};
    };
    std::map<int, KontributieLid> opgeslagen;
    for (KontributieLid& k : KontributiesVanSeizoen(db, jaar))
        opgeslagen.emplace(k.Lidnummer, std::move(k));
    QSet<int> inBestand;
    for (const Lid& l : leden)
        inBestand.insert(l.Lidnummer);
    for (const auto& [lid, k] : opgeslagen)
        if (!inBestand.contains(lid))
            VerwijderKontributie(db, lid);
    for (const Lid& l : leden) {
        const auto stond = opgeslagen.find(l.Lidnummer);
        if (stond == opgeslagen.end()) {
            VoegKontributieToe(db, l.Lidnummer, jaar, l.SoortKontributie, l.Kontributie);
            continue;
        }
        const KontributieLid& k = stond->second;
        const Lid opgeslagen{k.Lidnummer, k.SoortKontributie.value_or(0), k.Kontributie, {}};
        if (opgeslagen == l)
            continue;
        db::Values bestand = waarden(l);
        std::erase_if(bestand, [&](const auto& kolom) { return !Draagt(l, kolom.first, tagVorm); });
        WijzigKontributie(db, l.Lidnummer, uitwisseling::Verschil(waarden(Gedragen(opgeslagen, tagVorm)), bestand));
    }
}

// Tells in one message the values the fixed-column file leaves out, as their columns cannot hold them.
void MeldNietInKolom(const Omgeving& o, const std::vector<uitwisseling::NietHeel>& waarden)
{
    if (waarden.empty())
        return;
    const QString regel = o.Bericht(tekst::ExportFinancieel::NietInKolomWaarde);
    o.ui.message(MessageKind::Information,
                 uitwisseling::NoemNietHeel(o.Bericht(tekst::ExportFinancieel::NietInKolom), waarden,
                                            [&regel](const uitwisseling::NietHeel& w) { return regel.arg(w.kolom, w.sleutel, w.sectie, w.waarde); }));
}

// What the import would store that the season may never hold: the first breach in the program's words,
// with the line of the file its row came from (where it came from the file).
QString OnmogelijkeMelding(const Omgeving& o, const Document& d, const invariant::Schending& s)
{
    QString t = invariant::Melding(o, s);
    // The line of the record, and the field where the rule names the one that breaks it.
    if (const int regel = RegelsVanRijen(d).value(s.bron); regel > 0)
        t += QLatin1Char(' ')
            + (s.regel->veld ? o.Bericht(importbericht::Plaats).arg(regel).arg(QLatin1String(s.regel->veld))
                             : o.Bericht(importbericht::RegelVanBestand).arg(regel));
    return o.Bericht(importbericht::Onmogelijk).arg(t);
}

} // namespace

bool LaadFinancieelSeizoen(Omgeving& kern, TJaargeg& jaar)
{
    TClubTeamGeg teams;
    return jaar.Read(kern.db, kern.sel, teams);
}

Document LeesFinancieelDocument(const FinancieleUitwisselingOmgeving& o, invariant::Weggelaten* weggelaten)
{
    db::Database& db = o.kern.db;
    const int jaar = o.kern.sel.HuidigJaar;
    Document d;
    d.jaar = jaar;
    d.taal = o.kern.sel.HuidigeTaal;
    d.jaargegevens = JaargegevensVan(o.jaar);
    // A contribution of no member of the season is left out: the import of the document would refuse it (old data
    // can hold one).
    const QSet<int> leden = LidnummersVanSeizoen(db, jaar);
    for (const KontributieLid& k : KontributiesVanSeizoen(db, jaar)) {
        if (leden.contains(k.Lidnummer))
            d.leden.push_back({k.Lidnummer, k.SoortKontributie.value_or(0), k.Kontributie});
        else if (weggelaten)
            weggelaten->zonderLid.push_back({k.Lidnummer, o.kern.Bericht(tekst::ExportWeggelaten::KontributieZonderLid).arg(k.Lidnummer)});
    }
    d.rekeningen = Rijen(db, SeizoensTabel::Rekening, jaar, RekeningUit);
    d.boekingen = Rijen(db, SeizoensTabel::Boeking, jaar, BoekingUit);
    d.dagboeken = Rijen(db, SeizoensTabel::Dagboek, jaar, DagboekUit);
    d.boekstukken = Rijen(db, SeizoensTabel::Boekstuk, jaar, BoekstukUit);
    d.relaties = Rijen(db, SeizoensTabel::Relaties, jaar, RelatieUit);
    d.debcrediteuren = Rijen(db, SeizoensTabel::DebCredt, jaar, DebCrediteurUit);
    d.betalingen = Rijen(db, SeizoensTabel::Betalingsagenda, jaar, BetalingUit);
    return d;
}

std::optional<QByteArray> MaakFinancieelBestand(const FinancieleUitwisselingOmgeving& o)
{
    BusyCursor bezig(o.kern.ui);
    // The member document first, without the list layouts, so that the receiving installation knows the
    // members whose contributions follow.
    const uitwisseling::LedenOmgeving leden = uitwisseling::LedenOmgevingUit(o.kern, o.algemeen, o.jaar);
    Document d;
    QByteArray kop;
    invariant::Weggelaten nietLeden;
    std::optional<ProgressScope> voortgang(std::in_place, o.kern.ui, o.kern.Statustekst(tekst::Hoofdvenster::Bezig));
    (*voortgang)(0, 3);
    invariant::Weggelaten weg = invariant::LeesToegestaan(o.kern.db, o.kern.sel.HuidigJaar, uitwisseling::Soort::Financieel, [&] {
        d = LeesFinancieelDocument(o, &nietLeden);
        (*voortgang)(1, 3);
        kop = uitwisseling::LedenBestand(leden, uitwisseling::LeesLedenDocument(leden, d.jaar, false));
    });
    (*voortgang)(2, 3);
    weg.Neem(nietLeden);
    QStringList regels;
    std::vector<uitwisseling::NietHeel> nietInKolom;
    try {
        regels = o.algemeen.ExportXML ? SchrijfTag(d) : SchrijfVast(d, &nietInKolom);
    } catch (const TeBreed& t) {
        o.kern.ui.message(MessageKind::Error,
                          o.kern.Bericht(tekst::ExportFinancieel::TeBreed).arg(t.veld, t.waarde, t.record));
        return std::nullopt;
    }
    QByteArray bestand = kop + uitwisseling::NaarBestand(regels);
    (*voortgang)(3, 3);
    voortgang.reset();
    invariant::MeldWeggelaten(o.kern, weg);
    MeldNietInKolom(o.kern, nietInKolom);
    return bestand;
}

std::optional<GelezenFinancieelBestand> LeesFinancieelBestand(const Omgeving& o, const QByteArray& inhoud)
{
    GelezenFinancieelBestand b;
    b.inhoud = inhoud;
    const QString tekst = uitwisseling::UitBestand(inhoud);
    try {
        // The form is told by the file's first character.
        b.tagVorm = tekst.startsWith(QLatin1Char('<'));
        if (b.tagVorm) {
            b.document = LeesTag(tekst, &b.secties);
        } else {
            // A fixed-column file that stops in the middle of a line, or before its last section, has been cut off:
            // nothing of it is taken (its last line is not told as one too short).
            const auto afgebroken = [&tekst] { return LeesFout(LeesReden::AfgebrokenDocument, int(tekst.count(QLatin1Char('\n'))) + 1); };
            if (!uitwisseling::LaatsteRegelHeel(inhoud))
                throw afgebroken();
            b.document = LeesVast(tekst, &b.secties);
            if (b.secties.size() < AantalSecties)
                throw afgebroken();
        }
        // A key given twice, a document that does not balance: refused before anything is asked or made.
        ControleerSamenhang(b.document);
    } catch (const LeesFout& f) {
        o.ui.message(MessageKind::Error, Melding(o, f));
        return std::nullopt;
    }
    return b;
}

bool PasFinancieelToe(FinancieleUitwisselingOmgeving& o, const GelezenFinancieelBestand& b, uitwisseling::LedenImportUitkomst* ledenUit)
{
    const Omgeving& k = o.kern;
    const Document& d = b.document;
    const int jaar = k.sel.HuidigJaar;
    if (d.jaar != jaar) {
        k.ui.message(MessageKind::Error, uitwisseling::AnderSeizoenTekst(k.Bericht(importbericht::AnderSeizoen), d.jaar, jaar));
        return false;
    }
    auto heeft = [&b](const char* sectie) { return b.secties.contains(QLatin1String(sectie)); };

    // Relations are numbered once over every season: a number that a relation of another season holds
    // here is not taken from that season.
    std::set<int> genoemd; // every relation number the document names
    for (const Relatie& r : d.relaties)
        genoemd.insert({r.Relatienummer, r.VorigeRelatie});
    for (const DebCrediteur& r : d.debcrediteuren)
        genoemd.insert(r.Relatienummer);
    for (const Boeking& r : d.boekingen)
        genoemd.insert(r.Relatienummer);
    for (const Betaling& r : d.betalingen)
        genoemd.insert(r.Relatienummer);
    genoemd.erase(0);
    const std::map<int, int> elders = financien::RelatienummersBuitenSeizoen(k.db, jaar, genoemd);
    auto eigen = [&](int nr, const Herkomst& bron) {
        const auto ander = elders.find(nr);
        if (ander == elders.end())
            return true;
        k.ui.message(MessageKind::Error, k.Bericht(importbericht::RelatieElders).arg(nr).arg(ander->second) + QLatin1Char(' ')
                                             + k.Bericht(importbericht::Plaats).arg(bron.regel).arg(QStringLiteral("Relatienummer")));
        return false;
    };
    if (heeft("Relaties")) // not a table
        for (const Relatie& r : d.relaties)
            if (!eigen(r.Relatienummer, r.bron))
                return false;
    if (heeft("DebCrediteurgegevens"))
        for (const DebCrediteur& r : d.debcrediteuren)
            if (!eigen(r.Relatienummer, r.bron))
                return false;
    // So is one that a booking line or a planned payment names (0: none): it would name that season's relation.
    if (heeft("Boekingsgegevens"))
        for (const Boeking& r : d.boekingen)
            if (r.Relatienummer != 0 && !eigen(r.Relatienummer, r.bron))
                return false;
    if (heeft("Betalingsagendagegevens"))
        for (const Betaling& r : d.betalingen)
            if (r.Relatienummer != 0 && !eigen(r.Relatienummer, r.bron))
                return false;
    // What the file says of the season its season was made from agrees with what this installation holds of it.
    if (const std::optional<QString> afwijking =
            OvergangWijktAf(k, jaar, d, b.tagVorm, heeft("Rekeninggegevens"), heeft("Relaties"), elders)) { // not a table
        k.ui.message(MessageKind::Error, *afwijking);
        return false;
    }

    // The season's settings take what the file says otherwise than they would say written by it.
    TJaargeg seizoen = o.jaar;
    const QStringList seizoensKolommen = heeft("Competitiegegevens") ? NeemSeizoenOver(seizoen, d.jaargegevens, b.tagVorm) : QStringList();

    // The member document at the file's head is taken in, unless this installation keeps its own
    // register; it is checked here first.
    const uitwisseling::LedenOmgeving leden = uitwisseling::LedenOmgevingUit(k, o.algemeen, o.jaar);
    // Its import runs in this import's transaction, under this import's watch over the stored data.
    const uitwisseling::LedenImportOpties ledenOpties{.vanuitImpLeden = false, .lijstenOvernemen = false, .bewaken = false};
    // The member document is the file's head, up to the financial document.
    const QByteArray ledenDeel = uitwisseling::leden::LedenKop(b.inhoud, uitwisseling::Soort::Financieel).value_or(b.inhoud);
    std::set<int> nieuweLeden, wachtend;
    // Read and checked once: the writes below apply it as its own import would (nothing is written before them).
    uitwisseling::leden::LedenDocument ld;
    uitwisseling::LedenImportUitkomst ledenGecontroleerd;
    if (!o.algemeen.Ledenregistratie) {
        ledenGecontroleerd = uitwisseling::ControleerLeden(leden, ledenDeel, jaar, ledenOpties, &ld);
        const uitwisseling::LedenImportUitkomst& u = ledenGecontroleerd;
        if (!u.Geslaagd()) {
            k.ui.message(MessageKind::Error, uitwisseling::ImportMelding(u, [&k](tekst::Bericht b) { return k.Bericht(b); }));
            return false;
        }
        // The file's provisional members who wait for the season's own do not come: nothing of them is stored.
        wachtend = uitwisseling::WachtendeVoorlopigeLeden(leden, ld, jaar);
        for (const auto& s : ld.spelers)
            if (!wachtend.contains(s.Lidnummer))
                nieuweLeden.insert(s.Lidnummer);
    }
    // The members the document's contributions name are there: in the season, or in the file's member
    // document. Checked before anything is written, so that a refusal leaves the database file as it was.
    try {
        ControleerVerwijzingen(d, SeizoenBekend(k.db, jaar, d, nieuweLeden, wachtend));
    } catch (const LeesFout& f) {
        k.ui.message(MessageKind::Error, Melding(k, f));
        return false;
    }
    // A relation's member is found by his number alone: a member of another season here would be that season's.
    if (heeft("Relaties")) { // not a table
        std::vector<int> leden;
        for (const Relatie& r : d.relaties)
            if (r.LidNummer != 0)
                leden.push_back(r.LidNummer);
        const std::map<int, int> seizoenen = SeizoenVanLeden(k.db, leden);
        for (const Relatie& r : d.relaties) {
            const auto lid = r.LidNummer != 0 ? seizoenen.find(r.LidNummer) : seizoenen.end();
            if (lid == seizoenen.end() || lid->second == jaar)
                continue;
            k.ui.message(MessageKind::Error, k.Bericht(importbericht::RelatieVanLidElders).arg(r.LidNummer).arg(lid->second)
                                                 + QLatin1Char(' ') + k.Bericht(importbericht::Plaats).arg(r.bron.regel).arg(QStringLiteral("LidNummer")));
            return false;
        }
    }

    // A refusal met while the writes run: its message. The writes are undone.
    struct Geweigerd {
        QString melding;
    };
    std::vector<int> doorgedragen; // the seasons made from this one that followed the import
    std::vector<int> ledenDoorgedragen; // and those that followed the member document's own writes
    const std::optional<bool> ok = FoutMelding{k.ui, k.Bericht(importbericht::Opslagfout)}.Voer([&]() -> bool {
        financien::BoekenTransactie t(k, doorgedragen);
        // The writes, which may run twice (NieuweSchendingen): the season's closings and items are read before the
        // first of them, and what the second run writes again is in what they are after it.
        const auto schrijf = [&] {
            // The bar fills the step table by table: the members and their contributions, then the books' seven.
            constexpr int Tabellen = 9;
            StepProgress tabellen(k.ui, Tabellen);
            int tabelStap = 0;
            if (!o.algemeen.Ledenregistratie) {
                uitwisseling::LedenImportUitkomst u = ledenGecontroleerd;
                uitwisseling::PasLedenToe(leden, ld, jaar, ledenOpties, u);
                ledenDoorgedragen = u.doorgedragen;
                if (ledenUit)
                    *ledenUit = u;
            }
            // And again as the member document left the season (one the document no longer holds may have gone).
            try {
                ControleerVerwijzingen(d, SeizoenBekend(k.db, jaar, d, {}, wachtend));
            } catch (const LeesFout& f) {
                throw Geweigerd{Melding(k, f)};
            }
            // Those settings alone: the season's other settings stay as they are stored.
            if (!seizoensKolommen.isEmpty())
                seizoen.WriteChanges(k.db, k.sel, o.jaar);
            tabellen(++tabelStap);
            if (heeft("Leden")) // not a table
                SchrijfKontributies(k.db, jaar, d.leden, b.tagVorm);
            // Each table the file carries is written over where the file says otherwise than it holds: what the
            // document does not carry of a row that stays (an account's type, the account a payment line was
            // booked from) is kept.
            const auto vervang = [&]<class T>(const char* sectie, SeizoensTabel tabel, const std::vector<T>& rijen, T (*uit)(const db::Row&),
                                              std::initializer_list<const char*> sleutel, const db::Values& nieuw = {},
                                              SnelleLezer<T> snel = {}) {
                tabellen(++tabelStap);
                if (heeft(sectie))
                    Vervang(k.db, t, tabel, jaar, rijen, uit, sleutel, b.tagVorm, nieuw, snel);
            };
            vervang("Rekeninggegevens", SeizoensTabel::Rekening, d.rekeningen, RekeningUit, {"Rekeningnummer"}, {{L("Type"), 0}});
            vervang("Boekingsgegevens", SeizoensTabel::Boeking, d.boekingen, BoekingUit, {"Dagboeknummer", "Boekstuknummer", "Regelnummer"}, {},
                    SnelleLezer<Boeking>{BoekingKolommen, BoekingSnel});
            vervang("Dagboekgegevens", SeizoensTabel::Dagboek, d.dagboeken, DagboekUit, {"Dagboeknummer"});
            vervang("Boekstukgegevens", SeizoensTabel::Boekstuk, d.boekstukken, BoekstukUit, {"Dagboeknummer", "Boekstuknummer"}, {},
                    SnelleLezer<Boekstuk>{BoekstukKolommen, BoekstukSnel});
            vervang("DebCrediteurgegevens", SeizoensTabel::DebCredt, d.debcrediteuren, DebCrediteurUit, {"Relatienummer"});
            vervang("Relaties", SeizoensTabel::Relaties, d.relaties, RelatieUit, {"Relatienummer"}); // not a table
            vervang("Betalingsagendagegevens", SeizoensTabel::Betalingsagenda, d.betalingen, BetalingUit, {"Volgnummer"});
        };
        // What the stored data may never hold: a breach the import brings in refuses it whole, one that old data
        // held and the import left as it was does not.
        std::vector<invariant::Schending> nieuw;
        try {
            nieuw = t.HoudRegels(jaar, schrijf, invariant::SeizoensRegels());
        } catch (const Geweigerd& g) {
            k.ui.message(MessageKind::Error, g.melding);
            return false;
        }
        if (!nieuw.empty()) {
            k.ui.message(MessageKind::Error, OnmogelijkeMelding(k, d, nieuw.front()));
            return false;
        }
        t.commit();
        return true;
    });
    if (!ok || !*ok)
        return false;
    for (const int j : ledenDoorgedragen)
        if (std::find(doorgedragen.begin(), doorgedragen.end(), j) == doorgedragen.end())
            doorgedragen.push_back(j);
    financien::MeldDoorgedragen(k, doorgedragen);
    // The season's record holds what was stored, so that no later write of it puts the old settings back.
    o.jaar = seizoen;
    return true;
}

std::optional<GelezenFinancieelBestand> LeesFinancieelBestandVan(const Omgeving& o, const QString& pad)
{
    const std::optional<QByteArray> inhoud = LeesImportBestand(o, pad, importbericht::BestandOnleesbaar);
    if (!inhoud)
        return std::nullopt;
    return LeesFinancieelBestand(o, *inhoud);
}

bool ImporteerFinancieel(FinancieleUitwisselingOmgeving& o, const QString& bestand, uitwisseling::LedenImportUitkomst* leden)
{
    BusyCursor bezig(o.kern.ui);
    // The bar: the file read, then applied.
    ProgressScope voortgang(o.kern.ui, o.kern.Statustekst(tekst::Hoofdvenster::Bezig));
    voortgang(0, 2);
    const std::optional<GelezenFinancieelBestand> b = LeesFinancieelBestandVan(o.kern, bestand);
    voortgang(1, 2);
    const bool gelukt = b && PasFinancieelToe(o, *b, leden);
    voortgang(2, 2);
    return gelukt;
}

} // namespace club
