#include "app/state/invarianten.h"

#include "app/state/omgeving.h"
#include "platform/db/database.h"
#include "platform/db/writetrace.h"

#include <QHash>
#include <QSet>

#include <cstring>
#include <map>
#include <mutex>

namespace club::invariant {

namespace {

// A larger page cache while the rules read the season: a transaction that changed many rows (an import) fills
// SQLite's own of 2 MB with them, and the rules would read every page of the season again from the file.
class RuimeCache {
public:
    explicit RuimeCache(db::Database& db) : db_(db), was_(db.scalar(QStringLiteral("PRAGMA cache_size")).toInt())
    {
        // SQLite's size is in KiB where it is negative, else in pages.
        const qint64 kib = was_ < 0 ? -qint64(was_) : qint64(was_) * db.scalar(QStringLiteral("PRAGMA page_size")).toLongLong() / 1024;
        groter_ = kib < Kib;
        if (groter_)
            db_.exec(QStringLiteral("PRAGMA cache_size = %1").arg(-Kib));
    }
    ~RuimeCache()
    {
        if (!groter_)
            return;
        try {
            db_.exec(QStringLiteral("PRAGMA cache_size = %1").arg(was_));
        } catch (const db::DbError&) {
            // The cache keeps its size until the file is closed: nothing of the data depends on it.
        }
    }

private:
    static constexpr int Kib = 32 * 1024;
    db::Database& db_;
    int was_;
    bool groter_ = false;
};

// What a list of rules reads: each rule's columns by table, as SQLite names them when it prepares the rule's query
// (the same in every database of the program's schema), and all of them together. Found once per list of query texts,
// kept by their addresses beside the texts (a rule made for the moment may reuse another's address).
struct Gelezen {
    std::vector<QByteArray> teksten;
    std::vector<db::ColumnsRead> perRegel;
    db::ColumnsRead alle;
};

std::shared_ptr<const Gelezen> GelezenVan(db::Database& db, const Regels& regels)
{
    static std::mutex slot;
    static std::map<std::vector<const char*>, std::shared_ptr<const Gelezen>> bekend;
    std::vector<const char*> sleutel;
    for (const Invariant* r : regels)
        sleutel.push_back(r->sql);
    const auto zelfde = [&](const Gelezen& g) {
        for (size_t i = 0; i < regels.size(); ++i)
            if (g.teksten[i] != regels[i]->sql)
                return false;
        return true;
    };
    {
        const std::lock_guard<std::mutex> l(slot);
        if (const auto it = bekend.find(sleutel); it != bekend.end() && zelfde(*it->second))
            return it->second;
    }
    auto g = std::make_shared<Gelezen>();
    for (const Invariant* r : regels) {
        g->teksten.emplace_back(r->sql);
        g->perRegel.push_back(db.columnsRead(QString::fromUtf8(r->sql)));
        for (auto t = g->perRegel.back().cbegin(); t != g->perRegel.back().cend(); ++t)
            g->alle[t.key()].unite(t.value());
    }
    const std::lock_guard<std::mutex> l(slot);
    // Lists made for the moment would make it grow without end.
    if (bekend.size() >= 64)
        bekend.clear();
    bekend.insert_or_assign(sleutel, g);
    return g;
}

} // namespace

void Regelboek::Voeg(Invariant regel, const QString& sql)
{
    teksten_.push_back(sql.toUtf8());
    regel.sql = teksten_.back().constData();
    regels_.push_back(regel);
}

Regels Regelboek::Alle() const
{
    Regels r;
    for (const Invariant& i : regels_)
        r.push_back(&i);
    return r;
}

bool Aanwas::HooguitIngevoegd(const QString& tabel) const
{
    const auto t = tabellen.constFind(tabel);
    return t == tabellen.cend() || (*t && (*t)->bijgewerkt.empty());
}

const std::vector<long long>* Aanwas::AlleenIngevoegd(const QString& tabel) const
{
    static const std::vector<long long> geen;
    const auto t = tabellen.constFind(tabel);
    if (t == tabellen.cend())
        return &geen;
    return *t && (*t)->bijgewerkt.empty() ? &(*t)->ingevoegd : nullptr;
}

std::vector<Schending> Schendingen(db::Database& db, const Regels& regels, int jaar, const std::vector<int>* competities,
                                   const Aanwas* aanwas)
{
    std::vector<Schending> uit;
    if (regels.empty())
        return uit;
    const RuimeCache cache(db);
    Voorcontrole voor(db, jaar, competities, aanwas);
    for (const Invariant* r : regels) {
        if (r->houdt && r->houdt(voor))
            continue;
        db::Query q = db.query(QString::fromUtf8(r->sql));
        q.bind(QStringLiteral("Jaar"), jaar);
        q.exec();
        while (q.next()) {
            const db::Row rij = q.row();
            Schending s;
            s.regel = r;
            const int kolommen = rij.count();
            int einde = kolommen;
            if (einde > 0 && rij.name(einde - 1).compare(u"Regelbron", Qt::CaseInsensitive) == 0) {
                s.bron = rij.value(einde - 1).toString();
                --einde;
            }
            if (einde > 0 && rij.name(einde - 1).compare(u"Regelsoort", Qt::CaseInsensitive) == 0) {
                s.soort = rij.value(einde - 1).toInt();
                --einde;
            }
            for (int i = 0; i < einde; ++i)
                (i < r->sleutel ? s.sleutel : s.argumenten).append(rij.value(i).toString());
            uit.push_back(std::move(s));
        }
    }
    return uit;
}

std::vector<Schending> Nieuw(const std::vector<Schending>& voor, const std::vector<Schending>& na)
{
    QSet<QString> bekend;
    const auto sleutel = [](const Schending& s) {
        return QString::fromUtf8(s.regel->naam) + QChar(0x1f) + QString::number(s.jaar) + QChar(0x1f) + s.sleutel.join(QChar(0x1f));
    };
    for (const Schending& s : voor)
        bekend.insert(sleutel(s));
    std::vector<Schending> uit;
    for (const Schending& s : na)
        if (!bekend.contains(sleutel(s)))
            uit.push_back(s);
    return uit;
}

QString Melding(const std::function<QString(tekst::Bericht)>& lees, const Schending& s)
{
    const std::span<const tekst::Bericht> soorten = s.regel->soorten;
    QString t = lees(s.soort > 0 && size_t(s.soort) <= soorten.size() ? soorten[size_t(s.soort) - 1] : s.regel->bericht);
    for (const QString& a : s.argumenten)
        t = t.arg(a);
    return s.jaar == 0 ? t : lees(tekst::Woorden::InSeizoen).arg(s.jaar).arg(t);
}

QString Melding(const Omgeving& o, const Schending& s)
{
    return Melding([&o](tekst::Bericht b) { return o.Bericht(b); }, s);
}

namespace {

// Every breach of `regels` in season `jaar` and in each of `anderen`, those of the others marked with their
// season. A rule whose query reads no season finds the same in each: it is read for `jaar` alone.
std::vector<Schending> SchendingenIn(db::Database& db, const Regels& regels, int jaar, const std::vector<int>& anderen,
                                     const std::vector<int>* competities = nullptr, const Aanwas* aanwas = nullptr)
{
    std::vector<Schending> uit = Schendingen(db, regels, jaar, competities, aanwas);
    if (anderen.empty())
        return uit;
    Regels perSeizoen;
    for (const Invariant* r : regels)
        if (std::strstr(r->sql, ":Jaar"))
            perSeizoen.push_back(r);
    for (const int ander : anderen)
        for (Schending& s : Schendingen(db, perSeizoen, ander, competities, aanwas)) {
            s.jaar = ander;
            uit.push_back(std::move(s));
        }
    return uit;
}

} // namespace

std::vector<Schending> NieuweSchendingen(db::Database& db, const Regels& regels, int jaar, const std::function<void()>& schrijf)
{
    if (regels.empty()) {
        schrijf();
        return {};
    }
    std::vector<Schending> na;
    Regels geraakt;
    std::vector<int> anderen; // the other seasons whose rows the writes changed
    std::vector<int> competities; // the competitions whose rows they changed
    bool perCompetitie = false;   // and whether those are all
    Aanwas aanwas;                // and their rows
    {
        db::Transaction proef(db);
        {
            // Every column a rule reads watched: a change of none of them leaves the rules as they were.
            const std::shared_ptr<const Gelezen> gelezen = GelezenVan(db, regels);
            db::ColumnsRead vooraf;
            for (const Invariant* r : regels)
                for (const char* k : r->vooraf)
                    if (const char* punt = std::strchr(k, '.'))
                        vooraf[QString::fromLatin1(k, punt - k)].insert(QString::fromLatin1(punt + 1));
            const db::WriteTrace spoor(db, gelezen->alle, vooraf);
            schrijf();
            // Each column the rules read asked once, of the tables the writes wrote: the rules share most of them.
            db::ColumnsRead veranderd;
            for (auto t = gelezen->alle.cbegin(); t != gelezen->alle.cend(); ++t)
                if (spoor.tables().contains(t.key()))
                    for (const QString& kolom : t.value())
                        if (spoor.changed(t.key(), QSet<QString>{kolom}))
                            veranderd[t.key()].insert(kolom);
            for (size_t i = 0; i < regels.size(); ++i)
                for (auto t = gelezen->perRegel[i].cbegin(); t != gelezen->perRegel[i].cend(); ++t)
                    if (const auto v = veranderd.constFind(t.key()); v != veranderd.cend() && v->intersects(t.value())) {
                        geraakt.push_back(regels[i]);
                        break;
                    }
            for (const int j : spoor.seasons())
                if (j != jaar)
                    anderen.push_back(j);
            perCompetitie = spoor.groupsWhole();
            competities.assign(spoor.groups().begin(), spoor.groups().end());
            for (auto t = gelezen->alle.cbegin(); t != gelezen->alle.cend(); ++t) {
                if (!spoor.tables().contains(t.key()))
                    continue;
                std::optional<Aanwas::Rijen>& rijen = aanwas.tabellen[t.key()];
                if (std::optional<db::WriteTrace::Rows> r = spoor.rows(t.key()))
                    rijen = Aanwas::Rijen{std::move(r->inserted), std::move(r->updated), std::move(r->keptColumns), std::move(r->before)};
            }
            aanwas.kolommen = veranderd;
        }
        // After the change only what it brought in counts: where the proofs hold over the competitions it changed, the
        // others hold what they held before. Where they do not, the change is held against the whole seasons as they
        // were.
        na = SchendingenIn(db, geraakt, jaar, anderen, perCompetitie ? &competities : nullptr, &aanwas);
        if (na.empty()) {
            proef.commit();
            return {};
        }
    }
    // The writes are undone: the seasons as they were before the change.
    std::vector<Schending> nieuw = Nieuw(SchendingenIn(db, geraakt, jaar, anderen), na);
    if (nieuw.empty())
        schrijf();
    return nieuw;
}

bool LeestKolom(db::Database& db, const Regels& regels, const QString& tabel, const QString& kolom)
{
    if (regels.empty())
        return false;
    const std::shared_ptr<const Gelezen> gelezen = GelezenVan(db, regels);
    const auto t = gelezen->alle.constFind(tabel.toLower());
    return t != gelezen->alle.cend() && t->contains(kolom.toLower());
}

std::vector<SectieRij> SectieRijen(const QString& bron)
{
    std::vector<SectieRij> rijen;
    for (const QString& naam : bron.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype dubbele = naam.indexOf(QLatin1Char(':'));
        if (dubbele < 0)
            continue;
        SectieRij rij{naam.left(dubbele).trimmed(), {}};
        for (const QString& paar : naam.mid(dubbele + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const qsizetype is = paar.indexOf(QLatin1Char('='));
            if (is > 0)
                rij.waarden.insert(paar.left(is).trimmed().toLower(), paar.mid(is + 1).trimmed());
        }
        rijen.push_back(std::move(rij));
    }
    return rijen;
}

bool LaatSectieRijenWeg(db::Database& db, int jaar, const QString& bron, std::span<const SectieTabel> tabellen)
{
    bool genoemd = false;
    for (const auto& [sectie, waarden] : SectieRijen(bron)) {
        for (const SectieTabel& t : tabellen) {
            if (sectie.compare(QLatin1String(t.sectie), Qt::CaseInsensitive) != 0)
                continue;
            // The row by its key as the table's module names it: the origin's values bound as text, which SQLite compares
            // with a number column as the number they spell.
            QString sql = QStringLiteral("Delete From %1 Where Jaar = :Jaar").arg(QLatin1String(t.tabel));
            db::Values w{{QStringLiteral("Jaar"), jaar}};
            bool heel = true;
            for (const char* kolom : t.sleutel) {
                if (!kolom)
                    break;
                const auto waarde = waarden.constFind(QString::fromLatin1(kolom).toLower());
                if (waarde == waarden.constEnd()) {
                    heel = false;
                    break;
                }
                const QString param = QStringLiteral("k%1").arg(w.size());
                sql += QStringLiteral(" And %1 = :%2").arg(QLatin1String(kolom), param);
                w.emplace_back(param, *waarde);
            }
            if (!heel)
                continue;
            db.exec(sql, w);
            genoemd = true;
        }
    }
    return genoemd;
}

} // namespace club::invariant
