/*
 * Reads and writes persons in Spelers for the exchange of federation files, and looks up in Leden
 * which member number a person has in a season. The reads that return a list of persons differ
 * only in their SQL: they select the same seven columns, which one private pair of functions turns
 * into BondsPersoon values. Writes find their person by Spelernummer. A missing rating is an
 * absent optional in C++ and an empty QVariant on its way to the column.
 */
#include "bondspersonen.h"
#include "leden.h"

namespace club {

namespace {

// Only the federation number is trimmed, so callers can compare it directly; the names stay as
// stored. A query passed to BondsPersonen must deliver all the columns read here under these
// names.
BondsPersoon BondsPersoonVan(const db::Row& r)
{
    BondsPersoon p;
    p.Spelernummer = r.getInt(u"Spelernummer");
    p.Bondsnummer = r.getString(u"Bondsnummer").trimmed();
    p.Naam = r.getString(u"Naam");
    p.Voorvoegsel = r.getString(u"Voorvoegsel");
    p.Voorletters = r.getString(u"VoorLetters");
    p.Voornaam = r.getString(u"Voornaam");
    // A NULL rating stays absent, so that it is not taken for a rating of 0.
    if (!r.isNull(u"BondsRating"))
        p.BondsRating = r.getInt(u"BondsRating");
    return p;
}

std::vector<BondsPersoon> BondsPersonen(db::Query&& q)
{
    std::vector<BondsPersoon> uit;
    while (q.next())
        uit.push_back(BondsPersoonVan(q.row()));
    return uit;
}

} // namespace

std::vector<BondsPersoon> SeizoensPersonen(db::Database& db, int jaar)
{
    // DISTINCT is needed because the join gives a person once per member row, and he may have rows
    // of several kinds in one season. A NULL Opgezegd counts as not cancelled. Spelernummer closes
    // the order, so that namesakes come out in a fixed sequence.
    db::Query q = db.query(
        QStringLiteral("SELECT DISTINCT s.Spelernummer, s.Bondsnummer, s.Naam, s.Voorvoegsel, s.VoorLetters, s.Voornaam, "
                       "s.BondsRating FROM Spelers s JOIN Leden l ON l.Spelernummer = s.Spelernummer "
                       "WHERE l.Jaar = :j AND COALESCE(l.Opgezegd, 0) = 0 ORDER BY ")
            + OpNaam() + QStringLiteral(", s.Spelernummer"));
    q.bind(QStringLiteral("j"), jaar);
    return BondsPersonen(std::move(q));
}

std::vector<BondsPersoon> PersonenMetBondsnummer(db::Database& db)
{
    // The trim in the condition also leaves out numbers made of spaces alone, which
    // BondsPersoonVan would otherwise turn into empty texts.
    return BondsPersonen(db.query(QStringLiteral(
        "SELECT Spelernummer, Bondsnummer, Naam, Voorvoegsel, VoorLetters, Voornaam, BondsRating FROM Spelers "
        "WHERE trim(COALESCE(Bondsnummer, '')) <> '' ORDER BY Spelernummer")));
}

void VoorRatingsMetBondsnummer(db::Database& db,
                               const std::function<void(int speler, QByteArrayView bondsnummer, std::optional<int> rating)>& doe)
{
    // The loop reads these columns by position: 0 the person, 1 the federation number, 2 the
    // rating. A change to the select list must be carried through to the indexes below.
    db::Query q = db.query(QStringLiteral("SELECT Spelernummer, Bondsnummer, BondsRating FROM Spelers "
                                          "WHERE trim(COALESCE(Bondsnummer, '')) <> '' ORDER BY Spelernummer"));
    while (q.next()) {
        // A rating list reads every person: the fields where they are stored as the columns say (a number as a whole
        // number, the federation number as a text), without a row made of them; another kind as a row reads it.
        const db::Query::Kind nummer = q.kind(1), rating = q.kind(2);
        if (q.kind(0) == db::Query::Kind::Integer && nummer == db::Query::Kind::Text
            && (rating == db::Query::Kind::Integer || rating == db::Query::Kind::Null)) {
            doe(int(q.integer(0)), q.bytes(1), rating == db::Query::Kind::Integer ? std::optional<int>(int(q.integer(2))) : std::nullopt);
        } else {
            const db::Row r = q.row();
            // The bytes made by toUtf8 are a temporary that lives until this statement ends, long
            // enough for the view that `doe` receives.
            doe(r.getInt(0), r.getString(1).toUtf8(), r.isNull(2) ? std::nullopt : std::optional<int>(r.getInt(2)));
        }
    }
}

std::vector<BondsPersoon> AllePersonen(db::Database& db)
{
    return BondsPersonen(db.query(QStringLiteral(
        "SELECT Spelernummer, Bondsnummer, Naam, Voorvoegsel, VoorLetters, Voornaam, BondsRating FROM Spelers ORDER BY Spelernummer")));
}

void WijzigPersoon(db::Database& db, int speler, const PersoonWijziging& w)
{
    // Only fields that carry a value become columns, so an absent one leaves the stored value
    // alone. An absent BondsRating therefore does not empty the column; ZetBondsRating does that.
    db::Values v;
    // Cut to the same eight characters as in VoegPersoonRijToe, but neither trimmed nor reported
    // back to the caller.
    if (w.Bondsnummer)
        v.emplace_back(QStringLiteral("Bondsnummer"), w.Bondsnummer->left(8));
    if (w.BondsRating)
        v.emplace_back(QStringLiteral("BondsRating"), *w.BondsRating);
    if (w.Geslacht)
        v.emplace_back(QStringLiteral("Geslacht"), *w.Geslacht);
    if (w.Geboortedatum)
        v.emplace_back(QStringLiteral("Geboortedatum"), *w.Geboortedatum);
    if (!v.empty())
        db.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), speler}}, v);
}

void ZetBondsRating(db::Database& db, int speler, std::optional<int> rating)
{
    db.updateRows(QStringLiteral("Spelers"), {{QStringLiteral("Spelernummer"), speler}},
                  {{QStringLiteral("BondsRating"), rating ? QVariant(*rating) : QVariant()}});
}

std::pair<QString, QString> BondsRatingKolom()
{
    return {QStringLiteral("Spelers"), QStringLiteral("BondsRating")};
}

void ZetBondsRatings(db::Database& db, const std::vector<std::pair<int, std::optional<int>>>& ratings)
{
    // A rating list changes thousands of persons: one statement, bound anew per person (a rating is
    // a small whole number, which the column holds).
    db::Query q = db.query(QStringLiteral("UPDATE Spelers SET BondsRating = :r WHERE Spelernummer = :s"));
    // No transaction is opened here; a caller that wants all the ratings written or none must open
    // one.
    const QString r = QStringLiteral("r"), s = QStringLiteral("s");
    for (const auto& [speler, rating] : ratings)
        q.bind(s, speler).bind(r, rating ? QVariant(*rating) : QVariant()).exec();
}

std::vector<IngekortVeld> VoegPersoonRijToe(db::Database& db, const NieuwePersoonRij& p)
{
    std::vector<IngekortVeld> ingekort;
    db::Values rij{{QStringLiteral("Spelernummer"), p.Spelernummer},
                   {QStringLiteral("Geslacht"), p.Geslacht},
                   {QStringLiteral("Afgevoerd"), false},
                   {QStringLiteral("BondsRating"), p.BondsRating ? QVariant(*p.BondsRating) : QVariant()},
                   {QStringLiteral("BeginJaar"), p.BeginJaar}};
    // `tekst` refers to the fields of `p`, which outlive this table. `lengte` is counted in
    // QString's UTF-16 units.
    const struct {
        const char* kolom;
        const QString& tekst;
        int lengte;
    } teksten[] = {{"Voornaam", p.Voornaam, 16}, {"Voorvoegsel", p.Voorvoegsel, 10}, {"Naam", p.Naam, 25},
                   {"VoorLetters", p.Voorletters, 10}, {"Adres", p.Adres, 30}, {"Postcode", p.Postcode, 7},
                   {"Plaats", p.Plaats, 20}, {"Telefoon", p.Telefoon, 11}, {"MobieleTelefoonnummer", p.MobieleTelefoonnummer, 11},
                   {"EMail", p.EMail, 40}, {"Bondsnummer", p.Bondsnummer, 8}};
    for (const auto& t : teksten) {
        // Trimmed before measuring, so spaces around a text do not count as a cut: a postcode of
        // seven characters with three spaces around it still fits whole.
        const QString waarde = t.tekst.trimmed();
        const QString kolom = QString::fromLatin1(t.kolom);
        // A Naam of 28 characters is stored as its first 25, and those same 25 are reported with
        // the column name.
        if (waarde.size() > t.lengte)
            ingekort.push_back({kolom, waarde.left(t.lengte)});
        rij.emplace_back(kolom, waarde.left(t.lengte));
    }
    db.insertRow(QStringLiteral("Spelers"), rij);
    return ingekort;
}

std::optional<int> LidnummerVanPersoon(db::Database& db, int speler, int jaar, TypeLid typeLid)
{
    // MIN over no rows still gives one row, holding NULL, so the null test below tells whether the
    // person has such a member row. With rows 120 and 345 the answer is 120. A row without TypeLid
    // is found only under the kind with code 0.
    const QVariant v = db.scalar(QStringLiteral("SELECT MIN(LidNummer) FROM Leden WHERE Spelernummer = :s AND Jaar = :j "
                                                "AND COALESCE(TypeLid, 0) = :t"),
                                 {{QStringLiteral("s"), speler}, {QStringLiteral("j"), jaar}, {QStringLiteral("t"), int(typeLid)}});
    return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
}

std::unordered_map<int, int> LidnummersVanPersonen(db::Database& db, int jaar, TypeLid typeLid)
{
    // Uses the same condition and the same MIN as LidnummerVanPersoon, so that both give one
    // answer for a person. Rows without a person are left out, since GROUP BY would gather them in
    // a NULL group that belongs to nobody.
    db::Query q = db.query(QStringLiteral("SELECT Spelernummer, MIN(LidNummer) AS Lid FROM Leden WHERE Jaar = :j "
                                          "AND COALESCE(TypeLid, 0) = :t AND Spelernummer IS NOT NULL GROUP BY Spelernummer"));
    q.bind(QStringLiteral("j"), jaar).bind(QStringLiteral("t"), int(typeLid));
    std::unordered_map<int, int> uit;
    while (q.next()) {
        const db::Row r = q.row();
        uit.emplace(r.getInt(u"Spelernummer"), r.getInt(u"Lid"));
    }
    return uit;
}

} // namespace club
