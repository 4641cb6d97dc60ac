#include "app/state/invarianten.h"

#include "app/state/omgeving.h"
#include "platform/db/database.h"

#include <QSet>

namespace club::invariant {

std::vector<Schending> Schendingen(db::Database& db, const Regels& regels, int jaar)
{
    std::vector<Schending> uit;
    for (const Invariant* r : regels) {
        db::Query q = db.query(QString::fromUtf8(r->sql));
        q.bind(QStringLiteral("Jaar"), jaar);
        q.exec();
        while (q.next()) {
            const db::Row rij = q.row();
            Schending s;
            s.regel = r;
            const int kolommen = rij.count();
            int einde = kolommen;
            if (kolommen > 0 && rij.name(kolommen - 1).compare(u"Regelbron", Qt::CaseInsensitive) == 0) {
                s.bron = rij.value(kolommen - 1).toString();
                einde = kolommen - 1;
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
        return QString::fromUtf8(s.regel->naam) + QChar(0x1f) + s.sleutel.join(QChar(0x1f));
    };
    for (const Schending& s : voor)
        bekend.insert(sleutel(s));
    std::vector<Schending> uit;
    for (const Schending& s : na)
        if (!bekend.contains(sleutel(s)))
            uit.push_back(s);
    return uit;
}

QString Melding(const Omgeving& o, const Schending& s)
{
    QString t = o.Bericht(s.regel->bericht);
    for (const QString& a : s.argumenten)
        t = t.arg(a);
    return t;
}

Bewaking::Bewaking(db::Database& db, Regels regels, int jaar)
    : db_(db), regels_(std::move(regels)), jaar_(jaar), voor_(Schendingen(db, regels_, jaar))
{
}

std::vector<Schending> Bewaking::Nieuw() const
{
    return invariant::Nieuw(voor_, Schendingen(db_, regels_, jaar_));
}

} // namespace club::invariant
