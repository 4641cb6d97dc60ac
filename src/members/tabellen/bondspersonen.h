// What the federation's files read and write of the register: persons by federation number, their
// federation rating, new persons from the federation's member file, and the member number a person has
// in a season. Typed reads and writes for the exchange of federation files.
#pragma once

#include "members/woorden/ledencodes.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace club {

struct BondsPersoon {
    int Spelernummer = 0;
    QString Bondsnummer, Naam, Voorvoegsel, Voorletters, Voornaam;
    std::optional<int> BondsRating; // none: no rating
};

// The persons with a member row of season `jaar` that is not cancelled (of any kind), by name.
std::vector<BondsPersoon> SeizoensPersonen(db::Database& db, int jaar);
// Every person whose federation number is not empty, by number.
std::vector<BondsPersoon> PersonenMetBondsnummer(db::Database& db);
// Every person, by number.
std::vector<BondsPersoon> AllePersonen(db::Database& db);
// What a rating list changes of the persons whose federation number is not empty, by number: `doe` is given
// each one's number, his federation number as stored (its UTF-8 bytes, untrimmed, valid for the call alone) and
// his rating; a list of thousands makes no text of each number.
void VoorRatingsMetBondsnummer(db::Database& db,
                               const std::function<void(int speler, QByteArrayView bondsnummer, std::optional<int> rating)>& doe);
// Person `speler`'s federation rating becomes `rating` (none: empty).
void ZetBondsRating(db::Database& db, int speler, std::optional<int> rating);
// The table and column (in that order) ZetBondsRatings writes: whether a rule reads them is the caller's to ask.
std::pair<QString, QString> BondsRatingKolom();
// The same for many persons (person, rating) with one statement.
void ZetBondsRatings(db::Database& db, const std::vector<std::pair<int, std::optional<int>>>& ratings);

// A new person as the federation's member file gives him.
struct NieuwePersoonRij {
    int Spelernummer = 0;
    QString Voornaam, Voorvoegsel, Naam, Voorletters;
    int Geslacht = 0;
    QString Adres, Postcode, Plaats, Telefoon, MobieleTelefoonnummer, EMail, Bondsnummer;
    std::optional<int> BondsRating;
    int BeginJaar = 0;
};
// A text of a new person longer than its column: the column and the text as it was kept.
struct IngekortVeld {
    QString kolom;
    QString tekst;
    friend bool operator==(const IngekortVeld&, const IngekortVeld&) = default;
};
// Writes the row, its texts trimmed; a text longer than its column is cut at the column's end, and every
// one cut is given back.
std::vector<IngekortVeld> VoegPersoonRijToe(db::Database& db, const NieuwePersoonRij& p);

// What another program's file changes of a person: each value given.
struct PersoonWijziging {
    std::optional<QString> Bondsnummer;
    std::optional<int> BondsRating;
    std::optional<int> Geslacht;
    std::optional<QDate> Geboortedatum;
};
void WijzigPersoon(db::Database& db, int speler, const PersoonWijziging& w);

// The member number of person `speler` in season `jaar` as a member of kind `typeLid`; none when he has
// no such row.
std::optional<int> LidnummerVanPersoon(db::Database& db, int speler, int jaar, TypeLid typeLid);
// The same for every person at once, read in one query: person -> member number (the lowest when he
// has more than one such row); a person without such a row is not in the map.
std::unordered_map<int, int> LidnummersVanPersonen(db::Database& db, int jaar, TypeLid typeLid);

} // namespace club
