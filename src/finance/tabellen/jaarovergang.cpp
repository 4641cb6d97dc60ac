#include "jaarovergang.h"
#include "pentoegang.h"

#include "boeken.h"
#include "finance/woorden/financiecodes.h"

#include <QStringList>
#include <algorithm>
#include <optional>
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
    bool geheel = false; // its item stored as a whole number of units, or none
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

// A copy of relation row `oud` in season `naar` under number `nummer`, following `oud`. The table's columns are
// read into `relaties` at the first copy of a run and kept for the others.
void KopieerRelatie(Boekenpen& pen, const db::Row& oud, int nummer, int naar, const Relatie* alsDebiteur,
                    std::optional<db::TableDef>& relaties)
{
    db::Database& db = Pentoegang::db(pen);
    if (!relaties)
        relaties = db.describe(Ov("Relaties"));
    db::Values rij;
    for (const db::FieldDef& f : relaties->fields) {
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
int MaakVolger(Boekenpen& pen, int vorige, int naar, const LedenOvergang& leden, std::optional<db::TableDef>& relaties)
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
        KopieerRelatie(pen, *oud, nummer, naar, &naam, relaties);
    } else {
        KopieerRelatie(pen, *oud, nummer, naar, nullptr, relaties);
    }
    return nummer;
}

// Each relation of `vorigen` (by number) of the season before gets a follower in season `naar` (MaakVolger), with
// what it took over so far (nothing, but for a member's own debtor that followed a relation no longer there); the
// followers made join `volgers` and `uit`.
void MaakVolgers(Boekenpen& pen, int naar, const std::vector<int>& vorigen, const LedenOvergang& leden, std::map<int, Volger>& volgers,
                 std::vector<int>& uit)
{
    std::optional<db::TableDef> relaties;
    for (const int vorige : vorigen)
        if (const int nummer = MaakVolger(pen, vorige, naar, leden, relaties)) {
            volgers[vorige] = Volger{nummer, OvergenomenPost(Pentoegang::db(pen), nummer)};
            uit.push_back(nummer);
        }
}

// Rows of season `jaar` moved by the same amounts, one statement for each: worth it where the rows are several
// times as many as the amounts (a contribution run charging every member the same), else one statement for all.
template <typename Sleutel>
bool InGroepen(const std::map<Sleutel, std::vector<int>>& groepen, size_t rijen)
{
    return !groepen.empty() && groepen.size() * 4 <= rijen;
}

// The relations of season `jaar` of `gezet` took over their new items where they held the old ones (none: no
// item), each found by its number (a unary plus keeps the index by season from being chosen). Those of `geheel`
// (their item stored as a whole number, or none) whose items moved by the same amount move in one statement for
// each amount, as the others are written (the item less nothing is none); the others in one statement.
void ZetBeginsaldi(Boekenpen& pen, int jaar, const std::vector<PostVerschuiving>& gezet, const std::set<int>& geheel = {})
{
    if (gezet.empty())
        return;
    db::Database& db = Pentoegang::db(pen);
    std::map<qint64, std::vector<int>> perVerschil;
    std::vector<bool> inGroep(gezet.size(), false);
    for (size_t i = 0; i < gezet.size(); ++i) {
        const PostVerschuiving& g = gezet[i];
        pen.Beginsaldo(jaar, g.relatie, g.nieuw - g.oud);
        qint64 verschil = 0;
        if (geheel.count(g.relatie) && !__builtin_sub_overflow(g.nieuw.units, g.oud.units, &verschil)) {
            perVerschil[verschil].push_back(g.relatie);
            inGroep[i] = true;
        }
    }
    const bool groepen = InGroepen(perVerschil, size_t(std::count(inGroep.begin(), inGroep.end(), true)));
    if (groepen)
        for (const auto& [verschil, relaties] : perVerschil)
            db.exec(Ov("UPDATE Relaties SET Beginsaldo = NULLIF(COALESCE(Beginsaldo, 0) + :verschil, 0) "
                       "WHERE Relatienummer IN (SELECT value FROM json_each(:relaties)) AND +Jaar = :jaar"),
                    {{Ov("verschil"), verschil}, {Ov("relaties"), JsonLijst(relaties)}, {Ov("jaar"), jaar}});
    QString lijst;
    lijst.reserve(int(gezet.size()) * 16 + 2);
    lijst += QLatin1Char('[');
    for (size_t i = 0; i < gezet.size(); ++i) {
        if (groepen && inGroep[i])
            continue;
        const PostVerschuiving& g = gezet[i];
        if (lijst.size() > 1)
            lijst += QLatin1Char(',');
        lijst += QLatin1Char('[') + QString::number(g.relatie) + QLatin1Char(',')
            + (g.nieuw == db::Currency() ? Ov("null") : QString::number(g.nieuw.units)) + QLatin1Char(']');
    }
    lijst += QLatin1Char(']');
    if (lijst.size() > 2)
        db.exec(Ov("UPDATE Relaties SET Beginsaldo = d.Beginsaldo FROM (SELECT json_extract(value, '$[0]') AS Relatienummer, "
                   "json_extract(value, '$[1]') AS Beginsaldo FROM json_each(:lijst)) AS d "
                   "WHERE Relaties.Relatienummer = d.Relatienummer AND +Relaties.Jaar = :jaar"),
                {{Ov("jaar"), jaar}, {Ov("lijst"), lijst}});
}

// The totals of relations of season `jaar` whose items moved between two amounts (VerschuifRelatieTotalen), those
// moved by the same amounts in one statement for each, as VerschuifRelatieTotalen moves them: the debit by what the
// item's debit part moved, the credit by its credit part, dated today.
void VerschuifTotalen(Boekenpen& pen, int jaar, const std::vector<PostVerschuiving>& verschoven)
{
    const auto debet = [](db::Currency c) { return std::max<qint64>(0, -c.units); };
    const auto credit = [](db::Currency c) { return std::max<qint64>(0, c.units); };
    std::map<std::pair<qint64, qint64>, std::vector<int>> perVerschil;
    for (const PostVerschuiving& v : verschoven) {
        if (v.oud == db::Currency() || v.nieuw == db::Currency())
            throw std::logic_error("a relation's totals are moved only between two items");
        perVerschil[{debet(v.nieuw) - debet(v.oud), credit(v.nieuw) - credit(v.oud)}].push_back(v.relatie);
    }
    if (!InGroepen(perVerschil, verschoven.size())) {
        VerschuifRelatieTotalen(pen, jaar, verschoven);
        return;
    }
    for (const auto& [verschil, relaties] : perVerschil)
        Pentoegang::db(pen).exec(Ov("UPDATE DebCredt SET Debet = Debet + :debet, Credit = Credit + :credit, Invoerdatum = :vandaag "
                                    "WHERE Relatienummer IN (SELECT value FROM json_each(:relaties)) AND +Jaar = :jaar"),
                                 {{Ov("debet"), verschil.first}, {Ov("credit"), verschil.second}, {Ov("vandaag"), pen.vandaag()},
                                  {Ov("relaties"), JsonLijst(relaties)}, {Ov("jaar"), jaar}});
}

// The relations of season `naar` that follow relations `vorigen` of the season before.
std::map<int, Volger> VolgersVan(db::Database& db, int naar, const std::vector<int>& vorigen)
{
    // Each found by its predecessor: a unary plus keeps the index by season from being chosen.
    db::Query q = db.query(Ov("SELECT Relatienummer, VorigeRelatie, Beginsaldo FROM Relaties WHERE VorigeRelatie IN "
                             "(SELECT value FROM json_each(:vorigen)) AND +Jaar = :naar ORDER BY Relatienummer"));
    q.bind(Ov("naar"), naar).bind(Ov("vorigen"), JsonLijst(vorigen));
    q.exec();
    std::map<int, Volger> uit;
    while (q.next()) {
        const std::optional<qint64> heel = q.storedInteger(2);
        const bool geen = !heel && q.kind(2) == db::Query::Kind::Null;
        const db::Currency beginsaldo = heel ? db::Currency::fromUnits(*heel) : geen ? db::Currency() : q.row().getCurrency(2);
        uit.emplace(int(q.integer(1)), Volger{int(q.integer(0)), beginsaldo, heel || geen});
    }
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
        std::set<int> geheel;
        for (const auto& [r, d] : posten) {
            const auto v = volgers.find(r);
            if (v == volgers.end())
                continue;
            const auto h = heel.find(r);
            const db::Currency oud = v->second.beginsaldo, nieuw = h != heel.end() ? h->second : oud + d;
            if (nieuw == oud)
                continue;
            gezet.push_back({v->second.relatie, oud, nieuw});
            if (v->second.geheel)
                geheel.insert(v->second.relatie);
            if (std::find(uit.begin(), uit.end(), v->second.relatie) != uit.end())
                continue;
            uit.push_back(v->second.relatie);
            if (oud == db::Currency() || nieuw == db::Currency())
                herbouw.push_back(v->second.relatie);
            else
                verschoven.push_back({v->second.relatie, oud, nieuw});
        }
        ZetBeginsaldi(pen, naar, gezet, geheel);
        HerbouwRelatieTotalen(pen, naar, herbouw);
        VerschuifTotalen(pen, naar, verschoven);
        gewijzigd = gewijzigd || !uit.empty();
    }
    return gewijzigd;
}

// The most relations whose items a carry down a chain moves: with more (a contribution run charging every member)
// the statements for the whole chain, each walking every season's followers at once, cost more than the carry season
// by season, which finds them by predecessor in one season at a time.
constexpr size_t KetenRelatiesTenHoogste = 64;

// A carry down a chain of seasons, each made from the one before alone and the only season made from it, in a few
// statements for the whole chain where season by season (DraagVerschilOver) would take several per season: what a
// season hands on moves each following season's openings and its followers' items by the same amounts, and so what
// that season hands on in turn. The chain goes as far as each season takes the difference as DraagVerschilOver would
// without reading more: every account moved is there (and, to hand it on, a balance account), every relation whose
// item moved has a follower, no season was linked at start, holds a difference of its own or was carried from. The
// last season's difference is noted on the pen, as DraagVerschilOver notes it, for the seasons made from it; the
// others are carried here and join `gedaan`. Whether it carried (false: not one season qualified, or
// more relations moved than KetenRelatiesTenHoogste; nothing written).
bool DraagLangsKeten(Boekenpen& pen, int van, const std::map<qint64, db::Currency>& slot, const std::map<int, db::Currency>& posten,
                     std::set<int>& gedaan, std::vector<int>& uit)
{
    if (posten.size() > KetenRelatiesTenHoogste)
        return false;
    db::Database& db = Pentoegang::db(pen);
    // The seasons down the chain, each the only follower of the one before. A season carried from here takes over
    // from the one before alone (the followers of every season read for it), as does the one it carries into: no
    // other season's carry, later in the order of the years, reaches them.
    std::vector<int> keten;
    for (int jaar = van;;) {
        const std::vector<Boekenpen::Volger> volgers = pen.Volgers(jaar);
        if (volgers.size() != 1)
            break;
        const Boekenpen::Volger& v = volgers.front();
        if (v.gekoppeld || gedaan.count(v.jaar) || v.jaar == van || std::find(keten.begin(), keten.end(), v.jaar) != keten.end()
            || pen.Onverwerkt(v.jaar))
            break;
        if (!keten.empty()) {
            if (keten.size() == 1)
                pen.LeesAlleVolgers();
            if (pen.Bronnen(jaar) != 1 || pen.Bronnen(v.jaar) != 1)
                break;
        }
        keten.push_back(v.jaar);
        jaar = v.jaar;
    }
    if (keten.empty())
        return false;

    // The accounts moved as they stand in the seasons of the chain, and the relations down from those whose item moved.
    struct Hier {
        db::Currency startbedrag, overgedragen;
        Boekenpen::Overname was;
        bool balans = false;
    };
    std::map<std::pair<int, qint64>, Hier> rekeningen;
    if (!slot.empty()) {
        std::vector<qint64> nummers;
        for (const auto& [r, d] : slot)
            nummers.push_back(r);
        db::Query q = db.query(Ov("SELECT Jaar, Rekeningnummer, Startbedrag, OvergedragenVan, Overgedragen, Overgedragen IS NULL, "
                                 "COALESCE(Soort, 0) = :balans FROM Rekening WHERE Rekeningnummer IN (SELECT value FROM json_each(:nummers)) "
                                 "AND Jaar IN (SELECT value FROM json_each(:jaren))"));
        q.bind(Ov("balans"), int(SoortRekening::Balans)).bind(Ov("nummers"), JsonLijst(nummers)).bind(Ov("jaren"), JsonLijst(keten));
        for (const db::Row& r : q.all()) {
            Hier h{r.getCurrency(2), r.getCurrency(4), {}, r.getInt(6) != 0};
            if (!r.value(3).isNull())
                h.was = {r.getInt(3), r.getInt(5) != 0};
            rekeningen[{r.getInt(0), r.getInt64(1)}] = h;
        }
    }
    std::map<std::pair<int, int>, Volger> volgers; // (season, predecessor) -> its follower there, the first by number
    if (!posten.empty()) {
        std::vector<int> vorigen;
        for (const auto& [r, d] : posten)
            vorigen.push_back(r);
        db::Query q = db.query(Ov("WITH RECURSIVE k(Relatienummer, VorigeRelatie, Beginsaldo, Jaar) AS ("
                                 "SELECT Relatienummer, VorigeRelatie, Beginsaldo, Jaar FROM Relaties WHERE VorigeRelatie IN "
                                 "(SELECT value FROM json_each(:vorigen)) AND +Jaar IN (SELECT value FROM json_each(:jaren)) "
                                 "UNION SELECT r.Relatienummer, r.VorigeRelatie, r.Beginsaldo, r.Jaar FROM k JOIN Relaties r ON "
                                 "r.VorigeRelatie = k.Relatienummer WHERE +r.Jaar IN (SELECT value FROM json_each(:jaren))) "
                                 "SELECT Relatienummer, VorigeRelatie, Beginsaldo, Jaar FROM k ORDER BY Relatienummer"));
        q.bind(Ov("vorigen"), JsonLijst(vorigen)).bind(Ov("jaren"), JsonLijst(keten));
        for (const db::Row& r : q.all())
            volgers.emplace(std::pair{r.getInt(3), r.getInt(1)}, Volger{r.getInt(0), r.getCurrency(2)});
    }

    // Season by season, what it takes over; the chain ends before a season that would need more.
    struct Stap {
        int jaar = 0;
        std::vector<std::pair<qint64, db::Currency>> rekeningen; // what each opening moved
        std::vector<PostVerschuiving> gezet;
        std::vector<int> herbouw;
        std::vector<PostVerschuiving> verschoven;
    };
    std::vector<Stap> stappen;
    QString rekeninglijst, saldolijst;
    std::map<qint64, db::Currency> d = slot;
    std::map<int, db::Currency> e = posten;
    int vorig = van;
    for (const int naar : keten) {
        if (d.empty() && e.empty())
            break;
        const bool heel = std::all_of(d.begin(), d.end(), [&](const auto& p) { return rekeningen.count({naar, p.first}) != 0; })
            && std::all_of(e.begin(), e.end(), [&](const auto& p) { return volgers.count({naar, p.first}) != 0; });
        if (!heel)
            break;
        Stap stap{naar, {}, {}, {}, {}};
        std::map<qint64, db::Currency> dVolgend;
        for (const auto& [r, verschil] : d) {
            const Hier& h = rekeningen.at({naar, r});
            pen.VoorOvergang(naar, vorig, false, h.was);
            const db::Currency overgedragen = h.was.van == vorig ? h.overgedragen : db::Currency();
            rekeninglijst += rekeninglijst.isEmpty() ? QLatin1Char('[') : QLatin1Char(',');
            rekeninglijst += QLatin1Char('[') + QString::number(naar) + QLatin1Char(',') + QString::number(r) + QLatin1Char(',')
                + QString::number((h.startbedrag + verschil).units) + QLatin1Char(',') + QString::number((overgedragen + verschil).units)
                + QLatin1Char(',') + QString::number(vorig) + QLatin1Char(']');
            stap.rekeningen.emplace_back(r, verschil);
            if (h.balans)
                dVolgend[r] = verschil;
        }
        std::map<int, db::Currency> eVolgend;
        for (const auto& [r, verschil] : e) {
            const Volger& v = volgers.at({naar, r});
            const db::Currency oud = v.beginsaldo, nieuw = oud + verschil;
            stap.gezet.push_back({v.relatie, oud, nieuw});
            saldolijst += saldolijst.isEmpty() ? QLatin1Char('[') : QLatin1Char(',');
            saldolijst += QLatin1Char('[') + QString::number(v.relatie) + QLatin1Char(',')
                + (nieuw == db::Currency() ? Ov("null") : QString::number(nieuw.units)) + QLatin1Char(',') + QString::number(naar) + QLatin1Char(']');
            if (oud == db::Currency() || nieuw == db::Currency())
                stap.herbouw.push_back(v.relatie);
            else
                stap.verschoven.push_back({v.relatie, oud, nieuw});
            eVolgend[v.relatie] = verschil;
        }
        stappen.push_back(std::move(stap));
        d = std::move(dVolgend);
        e = std::move(eVolgend);
        vorig = naar;
    }
    if (stappen.empty())
        return false;

    if (!rekeninglijst.isEmpty())
        db.exec(Ov("UPDATE Rekening SET Startbedrag = d.Startbedrag, OvergedragenVan = d.Van, Overgedragen = d.Overgedragen FROM "
                   "(SELECT json_extract(value, '$[0]') AS Jaar, json_extract(value, '$[1]') AS Rekeningnummer, json_extract(value, '$[2]') "
                   "AS Startbedrag, json_extract(value, '$[3]') AS Overgedragen, json_extract(value, '$[4]') AS Van FROM json_each(:lijst)) AS d "
                   "WHERE Rekening.Rekeningnummer = d.Rekeningnummer AND Rekening.Jaar = d.Jaar"),
                {{Ov("lijst"), rekeninglijst + QLatin1Char(']')}});
    if (!saldolijst.isEmpty())
        db.exec(Ov("UPDATE Relaties SET Beginsaldo = d.Beginsaldo FROM (SELECT json_extract(value, '$[0]') AS Relatienummer, "
                   "json_extract(value, '$[1]') AS Beginsaldo, json_extract(value, '$[2]') AS Jaar FROM json_each(:lijst)) AS d "
                   "WHERE Relaties.Relatienummer = d.Relatienummer AND +Relaties.Jaar = d.Jaar"),
                {{Ov("lijst"), saldolijst + QLatin1Char(']')}});
    std::map<int, std::vector<PostVerschuiving>> verschoven;
    for (const Stap& stap : stappen) {
        HerbouwRelatieTotalen(pen, stap.jaar, stap.herbouw);
        if (!stap.verschoven.empty())
            verschoven[stap.jaar] = stap.verschoven;
        if (std::find(uit.begin(), uit.end(), stap.jaar) == uit.end())
            uit.push_back(stap.jaar);
    }
    VerschuifRelatieTotalen(pen, verschoven);
    // The seasons before the last were carried from here; the last hands its difference on as the pen notes it.
    for (size_t i = 0; i + 1 < stappen.size(); ++i)
        gedaan.insert(stappen[i].jaar);
    const Stap& laatste = stappen.back();
    for (const auto& [r, verschil] : laatste.rekeningen)
        pen.Startbedrag(laatste.jaar, r, verschil);
    for (const PostVerschuiving& g : laatste.gezet)
        pen.Beginsaldo(laatste.jaar, g.relatie, g.nieuw - g.oud);
    return true;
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
        if (DraagLangsKeten(pen, *van, slot, posten, gedaan, uit))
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
