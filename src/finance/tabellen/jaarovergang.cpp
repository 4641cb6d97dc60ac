#include "jaarovergang.h"

#include "boeken.h"
#include "finance/woorden/financiecodes.h"

#include <algorithm>
#include <set>

namespace club::financien {

namespace {

QString Ov(const char* s) { return QString::fromLatin1(s); }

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
void KopieerRelatie(db::Database& db, const db::Row& oud, int nummer, int naar, const Relatie* alsDebiteur)
{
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
// (made when he has none), else a copy as other debtor or creditor under a new number.
int MaakVolger(db::Database& db, int vorige, int naar, const LedenOvergang& leden)
{
    const std::optional<db::Row> oud = db.findRow(Ov("Relaties"), {{Ov("Relatienummer"), vorige}});
    if (!oud)
        return 0;
    const int lid = oud->getInt(u"Lidnummer");
    if (lid != 0 && leden.lidIn) {
        if (const std::optional<int> nieuwLid = leden.lidIn(lid, naar)) {
            const std::optional<int> bestaand = RelatieVanLid(db, *nieuwLid, naar);
            if (!bestaand) {
                const int nummer = HoogsteRelatienummer(db) + 1;
                VoegLidRelatieToe(db, nummer, *nieuwLid, naar);
                ZetVorigeRelatie(db, nummer, vorige);
                return nummer;
            }
            const std::optional<db::Row> r = db.findRow(Ov("Relaties"), {{Ov("Relatienummer"), *bestaand}});
            if (r && r->getInt(u"VorigeRelatie") == 0) {
                ZetVorigeRelatie(db, *bestaand, vorige);
                return *bestaand;
            }
        }
    }
    const int nummer = HoogsteRelatienummer(db) + 1;
    if (lid != 0) {
        const Relatie naam = leden.naam ? leden.naam(lid) : Relatie{};
        KopieerRelatie(db, *oud, nummer, naar, &naam);
    } else {
        KopieerRelatie(db, *oud, nummer, naar, nullptr);
    }
    return nummer;
}

} // namespace

std::map<qint64, db::Currency> Slotsaldi(db::Database& db, int jaar)
{
    std::map<qint64, db::Currency> uit;
    std::map<qint64, Totalen> geboekt;
    for (const auto& [rekening, t] : TotalenPerRekening(db, jaar))
        geboekt[rekening] = t;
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

std::map<int, db::Currency> Relatiesaldi(db::Database& db, int jaar)
{
    db::Query q = db.query(Ov("SELECT Relatienummer, SUM(Saldo) FROM ("
                             "SELECT b.Relatienummer, COALESCE(b.Credit, 0) - COALESCE(b.Debet, 0) AS Saldo FROM Boeking b "
                             "WHERE b.Jaar = :jaar AND b.Relatienummer > 0 AND b.Rekeningnummer IN ")
                           + PostrekeningenSql(Ov("jaar"))
                           + Ov(" UNION ALL SELECT r.Relatienummer, r.Beginsaldo FROM Relaties r "
                               "WHERE r.Jaar = :jaar AND COALESCE(r.Beginsaldo, 0) <> 0) "
                               "GROUP BY Relatienummer"));
    q.bind(Ov("jaar"), jaar);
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

void MarkeerOvergedragen(db::Database& db, int naar, qint64 rekening, int van, db::Currency bedrag)
{
    db.updateRows(Ov("Rekening"), {{Ov("Rekeningnummer"), rekening}, {Ov("Jaar"), naar}},
                  {{Ov("OvergedragenVan"), van}, {Ov("Overgedragen"), QVariant::fromValue(bedrag)}});
}

void VergeetOvergangenUit(db::Database& db, int jaar)
{
    db.exec(Ov("UPDATE Rekening SET OvergedragenVan = NULL, Overgedragen = NULL WHERE OvergedragenVan = :jaar"), {{Ov("jaar"), jaar}});
}

void VerplaatsOvergangen(db::Database& db, int oud, int nieuw)
{
    db.exec(Ov("UPDATE Rekening SET OvergedragenVan = :nieuw WHERE OvergedragenVan = :oud"), {{Ov("oud"), oud}, {Ov("nieuw"), nieuw}});
}

void ZetVorigeRelatie(db::Database& db, int relatie, int vorige)
{
    db.updateRows(Ov("Relaties"), {{Ov("Relatienummer"), relatie}}, {{Ov("VorigeRelatie"), vorige}});
}

Overgang DraagOver(db::Database& db, int van, int naar, const LedenOvergang& leden, const QDate& vandaag)
{
    Overgang uit;

    // The accounts: each opening moves by what the closing moved since it was taken over.
    const std::map<qint64, db::Currency> nu = Slotsaldi(db, van);
    std::map<qint64, db::Currency> toen;
    {
        db::Query q = db.query(Ov("SELECT Rekeningnummer, Overgedragen FROM Rekening WHERE Jaar = :naar AND OvergedragenVan = :van"));
        q.bind(Ov("naar"), naar).bind(Ov("van"), van);
        for (const db::Row& r : q.all())
            toen[r.getInt64(0)] = r.getCurrency(1);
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
        if (t != toen.end() && n == vorig)
            continue;
        if (const std::optional<Rekening> hier = LeesRekening(db, naar, r)) {
            if (n != vorig) {
                TelBijStartbedrag(db, naar, r, n - vorig);
                uit.rekeningen = true;
            }
        } else if (const std::optional<Rekening> daar = LeesRekening(db, van, r); daar && n != db::Currency()) {
            Rekening k = *daar;
            k.Startbedrag = n;
            VoegRekeningToe(db, naar, k);
            uit.rekeningen = true;
        } else {
            continue;
        }
        MarkeerOvergedragen(db, naar, r, van, n);
    }

    uit.relaties = DraagPostenOver(db, van, naar, leden, vandaag);
    return uit;
}

std::vector<int> DraagPostenOver(db::Database& db, int van, int naar, const LedenOvergang& leden, const QDate& vandaag)
{
    std::vector<int> uit;

    // The relations: each follower's item is its predecessor's item now.
    const std::map<int, db::Currency> posten = Relatiesaldi(db, van);
    std::map<int, Volger> volgers = Volgers(db, naar);
    for (const auto& [vorige, saldo] : posten) {
        if (volgers.count(vorige))
            continue;
        if (const int nummer = MaakVolger(db, vorige, naar, leden)) {
            volgers[vorige] = Volger{nummer, db::Currency()};
            uit.push_back(nummer);
        }
    }
    for (const auto& [vorige, v] : volgers) {
        const auto p = posten.find(vorige);
        const db::Currency saldo = p == posten.end() ? db::Currency() : p->second;
        if (saldo == v.beginsaldo)
            continue;
        db.updateRows(Ov("Relaties"), {{Ov("Relatienummer"), v.relatie}},
                      {{Ov("Beginsaldo"), saldo == db::Currency() ? QVariant() : QVariant::fromValue(saldo)}});
        if (std::find(uit.begin(), uit.end(), v.relatie) == uit.end())
            uit.push_back(v.relatie);
    }
    HerbouwRelatieTotalen(db, naar, vandaag, uit);
    return uit;
}

} // namespace club::financien
