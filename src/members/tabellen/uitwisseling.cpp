// The member tables for the exchange files.
#include "uitwisseling.h"

#include "members/woorden/ledencodes.h"

namespace club {

std::vector<db::Row> LedenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM Leden WHERE Jaar = :j ORDER BY rowid")).bind(QStringLiteral("j"), jaar).all();
}

std::optional<db::Row> PersoonRij(db::Database& db, int speler)
{
    return db.findRow(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), speler}});
}

std::vector<db::Row> PersonenVanSeizoen(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT * FROM Spelers WHERE Spelernummer IN (SELECT Spelernummer FROM Leden WHERE Jaar = :j)"))
        .bind(QStringLiteral("j"), jaar)
        .all();
}

std::vector<db::Row> LidmaatschappenVanClubleden(db::Database& db, int jaar)
{
    return db.query(QStringLiteral("SELECT m.Spelernummer, m.Begindatum, m.Einddatum FROM Lidmschp m "
                                   "WHERE m.Spelernummer IN (SELECT l.Spelernummer FROM Leden l WHERE l.Jaar = :j "
                                   "AND l.TypeLid = :type) ORDER BY m.Spelernummer, m.Begindatum"))
        .bind(QStringLiteral("j"), jaar)
        .bind(QStringLiteral("type"), int(TypeLid::Clublid))
        .all();
}

std::vector<LidPersoon> PersonenVanLidnummers(db::Database& db, const std::vector<int>& leden)
{
    std::vector<LidPersoon> uit;
    if (leden.empty())
        return uit;
    db::Query q = db.query(QStringLiteral("SELECT LidNummer, Spelernummer, Jaar FROM Leden WHERE LidNummer IN ") + db::inList(leden));
    while (q.next()) {
        const db::Row r = q.row();
        uit.push_back({r.getInt(0), r.getInt(1), r.getInt(2)});
    }
    return uit;
}

std::vector<LidSpeelt> SpeelwijzeVanLidnummers(db::Database& db, const std::vector<int>& leden)
{
    std::vector<LidSpeelt> uit;
    if (leden.empty())
        return uit;
    db::Query q = db.query(QStringLiteral("SELECT LidNummer, Coalesce(SpeeltIntern, 0) <> 0, Coalesce(SpeeltExtern, 0) <> 0, "
                                          "Coalesce(Opgezegd, 0) <> 0 FROM Leden WHERE LidNummer IN ")
                           + db::inList(leden));
    while (q.next()) {
        const db::Row r = q.row();
        uit.push_back({r.getInt(0), r.getBool(1), r.getBool(2), r.getBool(3)});
    }
    return uit;
}

std::vector<int> BestaandePersonen(db::Database& db, const std::vector<int>& spelers)
{
    std::vector<int> uit;
    if (spelers.empty())
        return uit;
    db::Query q = db.query(QStringLiteral("SELECT Spelernummer FROM Spelers WHERE Spelernummer IN ") + db::inList(spelers));
    while (q.next())
        uit.push_back(q.row().getInt(0));
    return uit;
}

std::vector<std::pair<int, QString>> PeriodeSleutels(db::Database& db, const std::vector<int>& spelers)
{
    std::vector<std::pair<int, QString>> uit;
    if (spelers.empty())
        return uit;
    db::Query q = db.query(QStringLiteral("SELECT Spelernummer, Begindatum FROM Lidmschp WHERE Spelernummer IN ") + db::inList(spelers));
    while (q.next()) {
        const db::Row r = q.row();
        if (!r.isNull(1))
            uit.emplace_back(r.getInt(0), r.getString(1));
    }
    return uit;
}

QString PeriodeBegin(const QDate& begin)
{
    // As a date is bound to a statement.
    return begin.toString(Qt::ISODate);
}

namespace {

void Schrijf(db::Database& db, const QString& tabel, const db::Values& sleutel, const db::Values& waarden, bool bestaat)
{
    if (bestaat) {
        db.updateRows(tabel, sleutel, waarden);
        return;
    }
    db::Values rij = sleutel;
    rij.insert(rij.end(), waarden.begin(), waarden.end());
    db.insertRow(tabel, rij);
}

void Schrijf(db::Database& db, const QString& tabel, const db::Values& sleutel, const db::Values& waarden)
{
    // The row is there nearly always (an import writes the season it exported before): the update
    // tells by the rows it changed, without a look-up first.
    if (waarden.empty() ? db.exists(tabel, sleutel) : db.updateRows(tabel, sleutel, waarden) > 0)
        return;
    db::Values rij = sleutel;
    rij.insert(rij.end(), waarden.begin(), waarden.end());
    db.insertRow(tabel, rij);
}

} // namespace

void SchrijfPersoon(db::Database& db, const BestandsPersoon& p, bool bestaat)
{
    const auto L = [](const char* kolom) { return QString::fromLatin1(kolom); };
    db::Values waarden{{L("Voornaam"), p.Voornaam},
                       {L("Voorvoegsel"), p.Voorvoegsel},
                       {L("VoorLetters"), p.VoorLetters},
                       {L("Naam"), p.Naam},
                       {L("Geslacht"), p.Geslacht},
                       {L("Titel"), p.Titel},
                       {L("Adres"), p.Adres},
                       {L("Postcode"), p.Postcode},
                       {L("Plaats"), p.Plaats},
                       {L("Telefoon"), p.Telefoon},
                       {L("Faxnummer"), p.Faxnummer},
                       {L("Bondsnummer"), p.Bondsnummer},
                       {L("EMail"), p.EMail},
                       {L("Afgevoerd"), p.Afgevoerd},
                       {L("MobieleTelefoonnummer"), p.MobieleTelefoonnummer},
                       {L("BondsRating"), p.BondsRating},
                       {L("Bijzonderheden"), p.Bijzonderheden},
                       {L("BeginJaar"), p.BeginJaar}};
    if (p.Geboortedatum)
        waarden.push_back({L("Geboortedatum"), *p.Geboortedatum});
    if (p.DatumBondslid)
        waarden.push_back({L("DatumBondslid"), *p.DatumBondslid});
    Schrijf(db, L("Spelers"), {{L("Spelernummer"), p.Spelernummer}}, waarden, bestaat);
}

void SchrijfPeriode(db::Database& db, int speler, const QDate& begin, const std::optional<QDate>& einde, bool bestaat)
{
    db::Values waarden;
    if (einde)
        waarden.push_back({QStringLiteral("Einddatum"), einde->isValid() ? QVariant(*einde) : QVariant()});
    Schrijf(db, QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), speler}, {QStringLiteral("Begindatum"), begin}},
            waarden, bestaat);
}

void SchrijfPeriode(db::Database& db, int speler, const QDate& begin, const std::optional<QDate>& einde)
{
    db::Values waarden;
    if (einde)
        waarden.push_back({QStringLiteral("Einddatum"), einde->isValid() ? QVariant(*einde) : QVariant()});
    Schrijf(db, QStringLiteral("Lidmschp"), {{QStringLiteral("Spelernummer"), speler}, {QStringLiteral("Begindatum"), begin}},
            waarden);
}

bool HeeftLedenFin(db::Database& db, int lid)
{
    return db.exists(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), lid}});
}

void VoegLedenFinToe(db::Database& db, int lid, int jaar, int soortKontributie, const QVariant& kontributie)
{
    db.insertRow(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), lid},
                                              {QStringLiteral("Jaar"), jaar},
                                              {QStringLiteral("SoortKontributie"), soortKontributie},
                                              {QStringLiteral("Kontributie"), kontributie}});
}

void VerwijderLedenFin(db::Database& db, int lid)
{
    db.deleteRows(QStringLiteral("LedenFin"), {{QStringLiteral("Lidnummer"), lid}});
}

bool HeeftLedenExt(db::Database& db, int lid)
{
    return db.exists(QStringLiteral("LedenExt"), {{QStringLiteral("Lidnummer"), lid}});
}

void VoegLedenExtToe(db::Database& db, int lid, int jaar)
{
    db.insertRow(QStringLiteral("LedenExt"), {{QStringLiteral("Lidnummer"), lid}, {QStringLiteral("Jaar"), jaar}});
}

void VerwijderLedenExtVanSeizoen(db::Database& db, int jaar)
{
    db.deleteRows(QStringLiteral("LedenExt"), {{QStringLiteral("Jaar"), jaar}});
}

std::vector<int> LedenFinVanSeizoen(db::Database& db, int jaar)
{
    std::vector<int> uit;
    for (const db::Row& r : db.query(QStringLiteral("SELECT Lidnummer FROM LedenFin WHERE Jaar = :j")).bind(QStringLiteral("j"), jaar).all())
        uit.push_back(r.getInt(0));
    return uit;
}

} // namespace club
