#include "recordtabellen.h"

#include <QHash>

namespace club::recordtabellen {

namespace {

const QString Groepgeg = QStringLiteral("Groepgeg");
const QString Clubgeg = QStringLiteral("Clubgeg");
const QString Algemeen = QStringLiteral("Algemeen");

QVariant LegeWaarde(db::FieldType type)
{
    switch (type) {
    case db::FieldType::Text:
    case db::FieldType::Memo:
        return QStringLiteral(""); // an empty text, not a missing value
    case db::FieldType::YesNo:
        return false;
    case db::FieldType::Float:
        return 0.0;
    case db::FieldType::Currency:
        return QVariant::fromValue(db::Currency());
    case db::FieldType::Date:
        return QVariant(); // an empty date
    default:
        return 0;
    }
}

} // namespace

void VoegVolledigeRijToe(db::Database& db, const QString& tabel, const QVariantMap& waarden)
{
    QHash<QString, QVariant> opNaam;
    for (auto it = waarden.cbegin(); it != waarden.cend(); ++it)
        opNaam.insert(it.key().toLower(), it.value());
    db::Values rij;
    for (const db::FieldDef& f : db.describe(tabel).fields) {
        const auto it = opNaam.constFind(f.name.toLower());
        rij.emplace_back(f.name, it != opNaam.cend() ? *it : LegeWaarde(f.type));
    }
    db.insertRow(tabel, rij);
}

bool CompetitieBestaat(db::Database& db, int jaar, int groep)
{
    return db.exists(Groepgeg, {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}});
}

void SchrijfRondeTellers(db::Database& db, int jaar, int groep, int laatstIngedeeldeRonde, int laatstIngevoerdeRonde,
                         int sorteren)
{
    db.updateRows(Groepgeg, {{QStringLiteral("Jaar"), jaar}, {QStringLiteral("Groep"), groep}},
                  {{QStringLiteral("LaatstIngedeeldeRonde"), laatstIngedeeldeRonde},
                   {QStringLiteral("LaatstIngevoerdeRonde"), laatstIngevoerdeRonde},
                   {QStringLiteral("Sorteren"), sorteren}});
}

int HernummerTeamleider(db::Database& db, int oud, int nieuw)
{
    return db.exec(QStringLiteral("UPDATE ClubTeam SET TeamLeider = :nieuw WHERE TeamLeider = :oud"),
                   {{QStringLiteral("nieuw"), nieuw}, {QStringLiteral("oud"), oud}});
}

bool HeeftClubRij(db::Database& db)
{
    return db.count(Clubgeg) > 0;
}

void VoegClubRijToe(db::Database& db, const QString& clubnaam)
{
    QVariantMap waarden;
    if (!clubnaam.isEmpty())
        waarden.insert(QStringLiteral("Clubnaam"), clubnaam);
    VoegVolledigeRijToe(db, Clubgeg, waarden);
}

std::optional<QString> OpgeslagenClubnaam(db::Database& db)
{
    if (const auto rij = db.findRow(Clubgeg, {}))
        return rij->getString(QStringLiteral("Clubnaam"));
    return std::nullopt;
}

bool HeeftAlgemeenTabel(db::Database& db)
{
    return db.hasTable(Algemeen);
}

std::optional<db::Row> AlgemeenRij(db::Database& db)
{
    return db.findRow(Algemeen, {});
}

void VoegAlgemeenRijToe(db::Database& db, const QVariantMap& waarden)
{
    VoegVolledigeRijToe(db, Algemeen, waarden);
}

} // namespace club::recordtabellen
