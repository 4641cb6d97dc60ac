#include "jaarovergang.h"
#include "pentoegang.h"

#include "boeken.h"
#include "finance/woorden/financiecodes.h"

#include <QStringList>
#include <algorithm>
#include <set>
#include <stdexcept>

namespace club::financien {

namespace {

QString Ov(const char* s) { return QString::fromLatin1(s); }

// Numbers bound as one value, a list for json_each.
template <typename T>
QString JsonLijst(const std::vector<T>& nummers)
{
    QStringList delen;
    for (const T n : nummers)
        delen << QString::number(n);
    return QLatin1Char('[') + delen.join(QLatin1Char(',')) + QLatin1Char(']');
}

// The relations of season `naar` that follow one of the season before: predecessor -> (relation, item).
struct Volger {
    int relatie = 0;
    db::Currency beginsaldo;
};
std::map<int, Volger> Volgers(db::Database& db, int naar)
{
    db::Query q = db.query(Ov("SELECT Relatienummer, VorigeRelatie, Beginsaldo FROM Relaties "
                             "WHERE Jaar = :naar AND COALESCE(VorigeRelatie, 0) <> 0 ORDER BY Relatienummer"));
    q.bind(Ov("naar"), naar);
    std::map<int, Volger> uit;
    for (const db::Row& r : q.all())
        uit.emplace(r.getInt(u"VorigeRelatie"), Volger{r.getInt(u"Relatienummer"), r.getCurrency(u"Beginsaldo")});
    return uit;
}

// A copy of relation row `oud` in season `naar` under number `nummer`, following `oud`.
void KopieerRelatie(Boekenpen& pen, const db::Row& oud, int nummer, int naar, const Relatie* alsDebiteur)
{
    db::Database& db = Pentoegang::db(pen);
    const db::TableDef def = db.describe(Ov("Relaties"));
    db::Values rij;
    for (const db::FieldDef& f : def.fields) {
        const QString& k = f.name;
        QVariant v = oud.value(k);
        const auto is = [&](const char* naam) { return k.compare(QLatin1String(naam), Qt::CaseInsensitive) == 0; };
        if (is("Relatienummer"))
            v = nummer;
        else if (is("Jaar"))
            v = naar;
        else if (is("VorigeRelatie"))
            v = oud.getInt(u"Relatienummer");
        else if (is("Beginsaldo"))
            v = QVariant();
        else if (alsDebiteur && is("Lidnummer"))
            v = QVariant();
        else if (alsDebiteur && is("SoortDebiteur"))
            v = int(SoortDebiteur::Overig);
        else if (alsDebiteur && is("Naam"))
            v = alsDebiteur->Naam.isEmpty() ? QVariant() : QVariant(alsDebiteur->Naam);
        else if (alsDebiteur && is("Voornaam"))
            v = alsDebiteur->Voornaam.isEmpty() ? QVariant() : QVariant(alsDebiteur->Voornaam);
        else if (alsDebiteur && is("Voorvoegsel"))
            v = alsDebiteur->Voorvoegsel.isEmpty() ? QVariant() : QVariant(alsDebiteur->Voorvoegsel);
        rij.emplace_back(k, v);
    }
    db.insertRow(Ov("Relaties"), rij);
}

// The relation of season `naar` that takes over the item of relation `vorige` of the season before,
// which has no follower yet: the debtor of the same member's person when he is a member in `naar`
// (made when he has none; his own, when it follows none or a relation that is no longer there), else a copy
// as other debtor or creditor under a new number.
int MaakVolger(Boekenpen& pen, int vorige, int naar, const LedenOvergang& leden)
{
    db::Database& db = Pentoegang::db(pen);
    const std::optional<db::Row> oud = db.findRow(Ov("Relaties"), {{Ov("Relatienummer"), vorige}});
    if (!oud)
        return 0;
    const int lid = oud->getInt(u"Lidnummer");
    if (lid != 0 && leden.lidIn) {
        if (const std::optional<int> nieuwLid = leden.lidIn(lid, naar)) {
            const std::optional<int> bestaand = RelatieVanLid(db, *nieuwLid, naar);
            if (!bestaand) {
                const int nummer = HoogsteRelatienummer(db) + 1;
                VoegLidRelatieToe(pen, nummer, *nieuwLid, naar);
                ZetVorigeRelatie(pen, nummer, vorige);
                return nummer;
            }
            const std::optional<db::Row> r = db.findRow(Ov("Relaties"), {{Ov("Relatienummer"), *bestaand}});
            const int volgt = r ? r->getInt(u"VorigeRelatie") : 0;
            if (r && (volgt == 0 || !db.exists(Ov("Relaties"), {{Ov("Relatienummer"), volgt}}))) {
                ZetVorigeRelatie(pen, *bestaand, vorige);
                return *bestaand;
            }
        }
    }
    const int nummer = HoogsteRelatienummer(db) + 1;
    if (lid != 0) {
        const Relatie naam = leden.naam ? leden.naam(lid) : Relatie{};
        KopieerRelatie(pen, *oud, nummer, naar, &naam);
    } else {
        KopieerRelatie(pen, *oud, nummer, naar, nullptr);
    }
    return nummer;
}

// Each relation of `vorigen` (by number) of the season before gets a follower in season `naar` (MaakVolger), with
// what it took over so far (nothing, but for a member's own debtor that followed a relation no longer there); the
// followers made join `volgers` and `uit`.
void MaakVolgers(Boekenpen& pen, int naar, const std::vector<int>& vorigen, const LedenOvergang& leden, std::map<int, Volger>& volgers,
                 std::vector<int>& uit)
{
    for (const int vorige : vorigen)
        if (const int nummer = MaakVolger(pen, vorige, naar, leden)) {
            volgers[vorige] = Volger{nummer, OvergenomenPost(Pentoegang::db(pen), nummer)};
            uit.push_back(nummer);
        }
}

// The relations of season `jaar` of `gezet` took over their new items where they held the old ones (none: no
// item), in one statement, each found by its number (a unary plus keeps the index by season from being chosen).
void ZetBeginsaldi(Boekenpen& pen, int jaar, const std::vector<PostVerschuiving>& gezet)
{
    if (gezet.empty())
        return;
    QString lijst;
    lijst.reserve(int(gezet.size()) * 16 + 2);
    lijst += QLatin1Char('[');
    for (const PostVerschuiving& g : gezet) {
        if (lijst.size() > 1)
            lijst += QLatin1Char(',');
        lijst += QLatin1Char('[') + QString::number(g.relatie) + QLatin1Char(',')
            + (g.nieuw == db::Currency() ? Ov("null") : QString::number(g.nieuw.units)) + QLatin1Char(']');
        pen.Beginsaldo(jaar, g.relatie, g.nieuw - g.oud);
    }
    lijst += QLatin1Char(']');
    Pentoegang::db(pen).exec(Ov("UPDATE Relaties SET Beginsaldo = d.Beginsaldo FROM (SELECT json_extract(value, '$[0]') AS Relatienummer, "
                     "json_extract(value, '$[1]') AS Beginsaldo FROM json_each(:lijst)) AS d "
                     "WHERE Relaties.Relatienummer = d.Relatienummer AND +Relaties.Jaar = :jaar"),
                  {{Ov("jaar"), jaar}, {Ov("lijst"), lijst}});
}

// The relations of season `naar` that follow relations `vorigen` of the season before.
std::map<int, Volger> VolgersVan(db::Database& db, int naar, const std::vector<int>& vorigen)
{
    // Each found by its predecessor: a unary plus keeps the index by season from being chosen.
    db::Query q = db.query(Ov("SELECT Relatienummer, VorigeRelatie, Beginsaldo FROM Relaties WHERE VorigeRelatie IN "
                             "(SELECT value FROM json_each(:vorigen)) AND +Jaar = :naar ORDER BY Relatienummer"));
    q.bind(Ov("naar"), naar).bind(Ov("vorigen"), JsonLijst(vorigen));
    std::map<int, Volger> uit;
    for (const db::Row& r : q.all())
        uit.emplace(r.getInt(u"VorigeRelatie"), Volger{r.getInt(u"Relatienummer"), r.getCurrency(u"Beginsaldo")});
    return uit;
}

// Season `naar`, made from season `van`, takes over what season `van`'s closings (`slot`) and items (`posten`)
// moved (its closings whole when it was `gekoppeld` at start); whether its openings or items moved.
bool DraagVerschilOver(Boekenpen& pen, int van, int naar, bool gekoppeld, const std::map<qint64, db::Currency>& slot,
                       const std::map<int, db::Currency>& posten, const LedenOvergang& leden)
{
    db::Database& db = Pentoegang::db(pen);
    bool gewijzigd = false;

    // A season linked at start and not carried into since takes over the closings whole, once.
    if (gekoppeld) {
        gewijzigd = DraagRekeningenOver(pen, van, naar);
    } else if (!slot.empty()) {
        std::vector<qint64> nummers;
        for (const auto& [r, d] : slot)
            nummers.push_back(r);
        // Each account as it stands: its amounts, and what it took over from where (for the pen's counts).
        struct Hier {
            db::Currency startbedrag, overgedragen;
            Boekenpen::Overname was;
        };
        std::map<qint64, Hier> hier;
        {
            db::Query q = db.query(Ov("SELECT Rekeningnummer, Startbedrag, OvergedragenVan, Overgedragen, Overgedragen IS NULL FROM Rekening "
                                     "WHERE Jaar = :naar AND Rekeningnummer IN (SELECT value FROM json_each(:nummers))"));
            q.bind(Ov("naar"), naar).bind(Ov("nummers"), JsonLijst(nummers));
            for (const db::Row& r : q.all()) {
                Boekenpen::Overname was;
                if (!r.value(2).isNull())
                    was = {r.getInt(2), r.getInt(4) != 0};
                hier[r.getInt64(0)] = {r.getCurrency(1), r.getInt(2) == van ? r.getCurrency(3) : db::Currency(), was};
            }
        }
        // The accounts the season holds move in one statement, each found by its number (a unary plus keeps the index
        // by season from being chosen): [number, opening, taken over] in units.
        QString verschoven;
        std::vector<std::pair<qint64, db::Currency>> genoteerd;
        std::optional<std::map<qint64, db::Currency>> nu;
        for (const auto& [r, d] : slot) {
            if (const auto h = hier.find(r); h != hier.end()) {
                pen.VoorOvergang(naar, van, false, h->second.was);
                verschoven += verschoven.isEmpty() ? QLatin1Char('[') : QLatin1Char(',');
                verschoven += QLatin1Char('[') + QString::number(r)
                    + QLatin1Char(',') + QString::number((h->second.startbedrag + d).units) + QLatin1Char(',')
                    + QString::number((h->second.overgedragen + d).units) + QLatin1Char(']');
                genoteerd.emplace_back(r, d);
                gewijzigd = true;
                continue;
            }
            // An account the season lacks comes with its whole closing.
            if (!nu)
                nu = Slotsaldi(db, van);
            const auto n = nu->find(r);
            const std::optional<Rekening> daar = LeesRekening(db, van, r);
            if (n == nu->end() || n->second == db::Currency() || !daar)
                continue;
            Rekening k = *daar;
            k.Startbedrag = n->second;
            VoegRekeningToe(pen, naar, k);
            MarkeerOvergedragen(pen, naar, r, van, n->second);
            gewijzigd = true;
        }
        if (!verschoven.isEmpty()) {
            db.exec(Ov("UPDATE Rekening SET Startbedrag = d.Startbedrag, OvergedragenVan = :van, Overgedragen = d.Overgedragen FROM "
                       "(SELECT json_extract(value, '$[0]') AS Rekeningnummer, json_extract(value, '$[1]') AS Startbedrag, "
                       "json_extract(value, '$[2]') AS Overgedragen FROM json_each(:lijst)) AS d "
                       "WHERE Rekening.Rekeningnummer = d.Rekeningnummer AND +Rekening.Jaar = :naar"),
                    {{Ov("van"), van}, {Ov("naar"), naar}, {Ov("lijst"), verschoven + QLatin1Char(']')}});
            for (const auto& [r, d] : genoteerd)
                pen.Startbedrag(naar, r, d);
        }
    }

    if (!posten.empty()) {
        std::vector<int> vorigen;
        for (const auto& [r, d] : posten)
            vorigen.push_back(r);
        std::map<int, Volger> volgers = VolgersVan(db, naar, vorigen);
        std::vector<int> zonder;
        for (const int r : vorigen)
            if (!volgers.count(r))
                zonder.push_back(r);
        // A relation without a follower that has an item gets one with its whole item, in the order of the relations.
        std::vector<int> uit;
        std::map<int, db::Currency> heel;
        if (!zonder.empty())
            heel = Relatiesaldi(db, van, &zonder);
        std::vector<int> metPost;
        for (const auto& [r, saldo] : heel)
            metPost.push_back(r);
        MaakVolgers(pen, naar, metPost, leden, volgers, uit);
        // A follower whose item moved from one amount to another has its totals moved by the difference; one
        // made now, or whose item comes or goes (its row of totals with it), has them made from its lines.
        std::vector<int> herbouw = uit;
        std::vector<PostVerschuiving> gezet, verschoven;
        for (const auto& [r, d] : posten) {
            const auto v = volgers.find(r);
            if (v == volgers.end())
                continue;
            const auto h = heel.find(r);
            const db::Currency oud = v->second.beginsaldo, nieuw = h != heel.end() ? h->second : oud + d;
            if (nieuw == oud)
                continue;
            gezet.push_back({v->second.relatie, oud, nieuw});
            if (std::find(uit.begin(), uit.end(), v->second.relatie) != uit.end())
                continue;
            uit.push_back(v->second.relatie);
            if (oud == db::Currency() || nieuw == db::Currency())
                herbouw.push_back(v->second.relatie);
            else
                verschoven.push_back({v->second.relatie, oud, nieuw});
        }
        ZetBeginsaldi(pen, naar, gezet);
        HerbouwRelatieTotalen(pen, naar, herbouw);
        VerschuifRelatieTotalen(pen, naar, verschoven);
        gewijzigd = gewijzigd || !uit.empty();
    }
    return gewijzigd;
}

} // namespace

namespace {

// The closings of season `jaar` from its lines' totals per account (Slotsaldi).
std::map<qint64, db::Currency> SlotVan(db::Database& db, int jaar, std::map<qint64, Totalen>& geboekt)
{
    std::map<qint64, db::Currency> uit;
    db::Currency resultaat;
    std::optional<qint64> eigenVermogen;
    for (const Rekening& r : Rekeningen(db, jaar)) {
        if (r.Soort != int(SoortRekening::Balans))
            continue;
        const Totalen t = geboekt.count(r.Rekeningnummer) ? geboekt[r.Rekeningnummer] : Totalen{};
        uit[r.Rekeningnummer] = r.Startbedrag + t.Credit - t.Debet;
        resultaat += t.Debet - t.Credit;
        if (!eigenVermogen && r.Verdichting == int(Verdichting::EigenVermogen))
            eigenVermogen = r.Rekeningnummer;
    }
    if (eigenVermogen)
        uit[*eigenVermogen] += resultaat;
    return uit;
}

// What season `van` hands on: read now, or read before by the caller.
std::map<qint64, db::Currency> SlotNu(db::Database& db, int van, const Overdracht* gelezen)
{
    return gelezen ? gelezen->slot : Slotsaldi(db, van);
}
std::map<int, db::Currency> PostenNu(db::Database& db, int van, const Overdracht* gelezen)
{
    return gelezen ? gelezen->posten : Relatiesaldi(db, van);
}

bool DraagRekeningenOver(Boekenpen& pen, int van, int naar, const Overdracht* gelezen);
std::vector<int> DraagPostenOver(Boekenpen& pen, int van, int naar, const LedenOvergang& leden, const Overdracht* gelezen);

Overgang DraagOverMet(Boekenpen& pen, int van, int naar, const LedenOvergang& leden, const Overdracht* gelezen)
{
    if (pen.Onverwerkt(van))
        throw std::logic_error("a season is made from one whose writes are not carried yet");
    Overgang uit;
    uit.rekeningen = DraagRekeningenOver(pen, van, naar, gelezen);
    uit.relaties = DraagPostenOver(pen, van, naar, leden, gelezen);
    return uit;
}

} // namespace

std::map<qint64, db::Currency> Slotsaldi(db::Database& db, int jaar)
{
    std::map<qint64, Totalen> geboekt;
    for (const auto& [rekening, t] : TotalenPerRekening(db, jaar))
        geboekt[rekening] = t;
    return SlotVan(db, jaar, geboekt);
}

Overdracht LeesOverdracht(db::Database& db, int jaar)
{
    const std::vector<qint64> lijst = Postrekeningen(db, jaar);
    const std::set<qint64> post(lijst.begin(), lijst.end());
    std::map<qint64, Totalen> geboekt;
    std::map<int, qint64> posten; // in units
    {
        // One pass over the season's lines, added up here (TotalenPerRekening, Relatiesaldi).
        db::Query q = db.query(Ov("SELECT Rekeningnummer, Relatienummer, Debet, Credit FROM Boeking WHERE Jaar = :jaar"));
        q.bind(Ov("jaar"), jaar);
        q.exec();
        while (q.next()) {
            const qint64 rekening = q.integer(0), relatie = q.integer(1), debet = q.integer(2), credit = q.integer(3);
            Totalen& t = geboekt[rekening];
            t.Debet += db::Currency::fromUnits(debet);
            t.Credit += db::Currency::fromUnits(credit);
            if (relatie > 0 && post.count(rekening))
                posten[int(relatie)] += credit - debet;
        }
    }
    {
        db::Query q = db.query(Ov("SELECT Relatienummer, Beginsaldo FROM Relaties WHERE Jaar = :jaar AND COALESCE(Beginsaldo, 0) <> 0"));
        q.bind(Ov("jaar"), jaar);
        q.exec();
        while (q.next())
            posten[int(q.integer(0))] += q.integer(1);
    }
    Overdracht uit;
    for (const auto& [relatie, saldo] : posten)
        if (saldo != 0)
            uit.posten[relatie] = db::Currency::fromUnits(saldo);
    uit.slot = SlotVan(db, jaar, geboekt);
    return uit;
}

std::map<int, db::Currency> Relatiesaldi(db::Database& db, int jaar, const std::vector<int>* relaties)
{
    // A list's relations are found by their numbers; a unary plus keeps the index by season from being chosen.
    const auto lijst = [relaties](const char* kolom) {
        return relaties ? Ov(" AND %1 IN (SELECT value FROM json_each(:relaties))").arg(Ov(kolom)) : QString();
    };
    const QString plus = relaties ? Ov("+") : QString();
    db::Query q = db.query(Ov("SELECT Relatienummer, SUM(Saldo) FROM ("
                             "SELECT b.Relatienummer, COALESCE(b.Credit, 0) - COALESCE(b.Debet, 0) AS Saldo FROM Boeking b "
                             "WHERE b.Jaar = :jaar AND b.Relatienummer > 0")
                           + lijst("b.Relatienummer") + Ov(" AND ") + plus + Ov("b.Rekeningnummer IN ") + PostrekeningenSql(Ov("jaar"))
                           + Ov(" UNION ALL SELECT r.Relatienummer, r.Beginsaldo FROM Relaties r WHERE ") + plus
                           + Ov("r.Jaar = :jaar AND COALESCE(r.Beginsaldo, 0) <> 0") + lijst("r.Relatienummer")
                           + Ov(") GROUP BY Relatienummer"));
    q.bind(Ov("jaar"), jaar);
    if (relaties)
        q.bind(Ov("relaties"), JsonLijst(*relaties));
    q.exec();
    std::map<int, db::Currency> uit;
    while (q.next()) {
        const db::Currency saldo = db::Currency::fromUnits(q.integer(1));
        if (saldo != db::Currency())
            uit[int(q.integer(0))] = saldo;
    }
    return uit;
}

db::Currency OvergenomenPost(db::Database& db, int relatie)
{
    return db::Currency::fromUnits(
        db.scalar(Ov("SELECT COALESCE(Beginsaldo, 0) FROM Relaties WHERE Relatienummer = :r"), {{Ov("r"), relatie}}).toLongLong());
}

std::vector<int> SeizoenenUit(db::Database& db, int jaar)
{
    db::Query q = db.query(Ov("SELECT DISTINCT Jaar FROM Rekening WHERE OvergedragenVan = :jaar AND Jaar <> :jaar ORDER BY Jaar"));
    q.bind(Ov("jaar"), jaar);
    std::vector<int> uit;
    for (const db::Row& r : q.all())
        uit.push_back(r.getInt(0));
    return uit;
}

void MarkeerOvergedragen(Boekenpen& pen, int naar, qint64 rekening, int van, db::Currency bedrag)
{
    pen.VoorOvergang(naar, rekening, van, false);
    Pentoegang::db(pen).updateRows(Ov("Rekening"), {{Ov("Rekeningnummer"), rekening}, {Ov("Jaar"), naar}},
                                   {{Ov("OvergedragenVan"), van}, {Ov("Overgedragen"), QVariant::fromValue(bedrag)}});
}

void VergeetOvergangenUit(Boekenpen& pen, int jaar)
{
    Pentoegang::db(pen).exec(Ov("UPDATE Rekening SET OvergedragenVan = NULL, Overgedragen = NULL WHERE OvergedragenVan = :jaar"), {{Ov("jaar"), jaar}});
    pen.OvergangenUitVergeten(jaar);
}

namespace {
const char* const Boekentabellen[] = {"Rekening", "Dagboek", "Boekstuk", "Boeking", "Betalingsagenda", "Relaties", "DebCredt"};
} // namespace

bool IsBoekentabel(const QString& tabel)
{
    return std::any_of(std::begin(Boekentabellen), std::end(Boekentabellen),
                       [&](const char* b) { return tabel.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; });
}

void VerplaatsBoeken(Boekenpen& pen, int oud, int nieuw)
{
    db::Database& db = Pentoegang::db(pen);
    const db::Values w{{Ov("oud"), oud}, {Ov("nieuw"), nieuw}};
    for (const char* tabel : Boekentabellen)
        db.exec(Ov("UPDATE %1 SET Jaar = :nieuw WHERE Jaar = :oud").arg(QLatin1String(tabel)), w);
    db.exec(Ov("UPDATE Rekening SET OvergedragenVan = :nieuw WHERE OvergedragenVan = :oud"), w);
    pen.OvergangenGewijzigd();
}

void ZetVorigeRelatie(Boekenpen& pen, int relatie, int vorige)
{
    Pentoegang::db(pen).updateRows(Ov("Relaties"), {{Ov("Relatienummer"), relatie}}, {{Ov("VorigeRelatie"), vorige}});
}

Overgang DraagOver(Boekenpen& pen, int van, int naar, const LedenOvergang& leden)
{
    return DraagOverMet(pen, van, naar, leden, nullptr);
}

Overgang DraagOver(Boekenpen& pen, int van, int naar, const LedenOvergang& leden, const Overdracht& gelezen)
{
    return DraagOverMet(pen, van, naar, leden, &gelezen);
}

bool DraagRekeningenOver(Boekenpen& pen, int van, int naar)
{
    return DraagRekeningenOver(pen, van, naar, nullptr);
}

std::vector<int> DraagPostenOver(Boekenpen& pen, int van, int naar, const LedenOvergang& leden)
{
    return DraagPostenOver(pen, van, naar, leden, nullptr);
}

void MarkeerGekoppeld(Boekenpen& pen, int naar, qint64 rekening, int van)
{
    pen.VoorOvergang(naar, rekening, van, true);
    Pentoegang::db(pen).updateRows(Ov("Rekening"), {{Ov("Rekeningnummer"), rekening}, {Ov("Jaar"), naar}},
                        {{Ov("OvergedragenVan"), van}, {Ov("Overgedragen"), QVariant()}});
}

namespace {

bool DraagRekeningenOver(Boekenpen& pen, int van, int naar, const Overdracht* gelezen)
{
    db::Database& db = Pentoegang::db(pen);
    bool uit = false;

    // Each opening moves by what the closing moved since it was taken over; one whose amount taken over is not
    // noted (a season linked at start) took over its opening as it stands, and is noted now.
    const std::map<qint64, db::Currency> nu = SlotNu(db, van, gelezen);
    std::map<qint64, db::Currency> toen;
    std::set<qint64> ongenoteerd;
    {
        db::Query q = db.query(Ov("SELECT Rekeningnummer, Overgedragen, Startbedrag FROM Rekening WHERE Jaar = :naar AND OvergedragenVan = :van"));
        q.bind(Ov("naar"), naar).bind(Ov("van"), van);
        for (const db::Row& r : q.all()) {
            const bool leeg = r.value(1).isNull();
            toen[r.getInt64(0)] = leeg ? r.getCurrency(2) : r.getCurrency(1);
            if (leeg)
                ongenoteerd.insert(r.getInt64(0));
        }
    }
    std::set<qint64> rekeningen;
    for (const auto& [r, b] : nu)
        rekeningen.insert(r);
    for (const auto& [r, b] : toen)
        rekeningen.insert(r);
    for (const qint64 r : rekeningen) {
        const db::Currency n = nu.count(r) ? nu.at(r) : db::Currency();
        const auto t = toen.find(r);
        const db::Currency vorig = t == toen.end() ? db::Currency() : t->second;
        if (t != toen.end() && n == vorig && !ongenoteerd.count(r))
            continue;
        if (const std::optional<Rekening> hier = LeesRekening(db, naar, r)) {
            if (n != vorig) {
                TelBijStartbedrag(pen, naar, r, n - vorig);
                uit = true;
            }
        } else if (const std::optional<Rekening> daar = LeesRekening(db, van, r); daar && n != db::Currency()) {
            Rekening k = *daar;
            k.Startbedrag = n;
            VoegRekeningToe(pen, naar, k);
            uit = true;
        } else {
            continue;
        }
        MarkeerOvergedragen(pen, naar, r, van, n);
    }
    return uit;
}

std::vector<int> DraagPostenOver(Boekenpen& pen, int van, int naar, const LedenOvergang& leden, const Overdracht* gelezen)
{
    db::Database& db = Pentoegang::db(pen);
    std::vector<int> uit;

    // The relations: each follower's item is its predecessor's item now.
    const std::map<int, db::Currency> posten = PostenNu(db, van, gelezen);
    std::map<int, Volger> volgers = Volgers(db, naar);
    std::vector<int> zonder;
    for (const auto& [vorige, saldo] : posten)
        if (!volgers.count(vorige))
            zonder.push_back(vorige);
    MaakVolgers(pen, naar, zonder, leden, volgers, uit);
    std::vector<PostVerschuiving> gezet;
    const std::set<int> gemaakt(uit.begin(), uit.end());
    for (const auto& [vorige, v] : volgers) {
        const auto p = posten.find(vorige);
        const db::Currency saldo = p == posten.end() ? db::Currency() : p->second;
        if (saldo == v.beginsaldo)
            continue;
        gezet.push_back({v.relatie, v.beginsaldo, saldo});
        if (!gemaakt.count(v.relatie))
            uit.push_back(v.relatie);
    }
    ZetBeginsaldi(pen, naar, gezet);
    HerbouwRelatieTotalen(pen, naar, uit);
    return uit;
}

} // namespace

std::vector<int> DraagHeelDoor(Boekenpen& pen, int jaar, const LedenOvergang& leden)
{
    std::vector<int> uit;
    std::set<int> gezien{jaar};
    std::vector<int> rij{jaar};
    while (!rij.empty()) {
        const int van = rij.front();
        rij.erase(rij.begin());
        pen.verschillen_.erase(van);
        for (const int naar : SeizoenenUit(Pentoegang::db(pen), van)) {
            if (!gezien.insert(naar).second)
                continue;
            if (DraagOver(pen, van, naar, leden).Gewijzigd()) {
                uit.push_back(naar);
                rij.push_back(naar);
            }
        }
    }
    pen.verschillen_.clear();
    return uit;
}

std::vector<int> DraagDoor(Boekenpen& pen, const LedenOvergang& leden)
{
    std::vector<int> uit;
    std::set<int> gedaan;
    while (const std::optional<int> van = pen.VolgendSeizoen(gedaan)) {
        gedaan.insert(*van);
        const auto [slot, posten] = pen.NeemVerschil(*van);
        if (slot.empty() && posten.empty())
            continue;
        // A copy: the carry's own marks may make the pen read them again.
        const std::vector<Boekenpen::Volger> volgers = pen.Volgers(*van);
        for (const Boekenpen::Volger& naar : volgers) {
            // A season made from one made from itself (a season deleted and made again) ends the chain.
            if (gedaan.count(naar.jaar))
                continue;
            if (DraagVerschilOver(pen, *van, naar.jaar, naar.gekoppeld, slot, posten, leden)
                && std::find(uit.begin(), uit.end(), naar.jaar) == uit.end())
                uit.push_back(naar.jaar);
        }
    }
    return uit;
}

} // namespace club::financien
