// Planted breaches for test_namenvolgorde: each line marked "fout: <kind>" must be found, of that kind; every
// other line must pass. This file is data, never compiled.
#include "platform/nameorder.h"

namespace club {

void Geplant(std::vector<Speler>& spelers, std::vector<BondsLid>& leden, const db::Row& x, const db::Row& y, const Speler* p,
             QStringList& achternamen, db::Database& db)
{
    // Compared past the comparer.
    std::sort(spelers.begin(), spelers.end(), [](const Speler& a, const Speler& b) { return QString::compare(a.Naam, b.Naam) < 0; }); // fout: vergelijking
    std::stable_sort(spelers.begin(), spelers.end(), [](const Speler& a, const Speler& b) {
        return a.Voornaam.compare(b.Voornaam, Qt::CaseInsensitive) < 0; // fout: vergelijking
    });
    const int c = QString::localeAwareCompare(x.getString(u"Naam"), y.getString(u"Naam")); // fout: vergelijking
    const bool eerder = QString::compare(p->Achternaam, // fout: vergelijking
                                         p->Voornaam) < 0;
    // Ordered by the operators of QString.
    std::sort(spelers.begin(), spelers.end(), [](const Speler& a, const Speler& b) { return a.Naam < b.Naam; }); // fout: ordening
    std::sort(leden.begin(), leden.end(), [](const BondsLid& a, const BondsLid& b) {
        return std::tie(a.Naam, a.Voorletters) < std::tie(b.Naam, b.Voorletters); // fout: ordening
    });
    const bool later = x.getString(u"Voornaam") > y.getString(u"Voornaam"); // fout: ordening
    const bool voor = p->naam.trimmed() <= spelers[0].naam; // fout: ordening
    // Folded past NameFold, or sought without case.
    const QString sleutel = p->Naam.trimmed().toLower(); // fout: vouw
    const QString heel = (p->Voornaam + QLatin1Char(' ') + p->Naam).toUpper(); // fout: vouw
    const QString kolom = x.getString(u"Voorvoegsel").toCaseFolded(); // fout: vouw
    const bool gevonden = p->Naam.startsWith(zoek, Qt::CaseInsensitive); // fout: vouw
    const QString los = VolledigeNaam(*p).toLower(); // fout: vouw
    // A list of names sorted without the comparer.
    std::sort(achternamen.begin(), achternamen.end()); // fout: sortering
    achternamen.sort(Qt::CaseInsensitive); // fout: sortering
    // A query ordered by a name past the collation of names.
    db.query(QStringLiteral("Select * From Spelers Order by Naam, Voornaam")); // fout: query
    db.query(QStringLiteral("Select s.Naam From Spelers s " // fout: query
                            "Order By s.Spelernummer, s.Naam"));
    db.query(QStringLiteral("Select * From TeamGeg Where Jaar = :J order by teamnaam desc")); // fout: query

    // The forms that pass: the comparer, equality, lengths, other texts, names in strings and member pointers.
    std::sort(spelers.begin(), spelers.end(), [](const Speler& a, const Speler& b) { return ComparePersons(a.Naam, a.Voornaam, b.Naam, b.Voornaam) < 0; });
    std::stable_sort(spelers.begin(), spelers.end(), [](const Speler& a, const Speler& b) { return CompareNames(a.Naam, b.Naam) < 0; });
    std::sort(achternamen.begin(), achternamen.end(), [](const QString& a, const QString& b) { return NameBefore(a, b); });
    const bool zelfde = NameFold(p->Naam) == NameFold(x.getString(u"Naam"));
    const bool gewijzigd = p->Naam != spelers[0].Naam || p->Voornaam == spelers[0].Voornaam;
    const bool lang = p->Naam.size() > 30 && p->Voornaam.length() >= 2;
    const QString bestand = QFileInfo(bestandsnaam).suffix().toLower();
    const QString tabel = naam.toLower();
    const bool kop = kolomnaam.compare(QLatin1String("Naam"), Qt::CaseInsensitive) == 0;
    const QString tag = QStringLiteral("<Naam>") + p->Naam + QStringLiteral("</Naam>");
    QList<QString> voornaam;
    const auto& veld = fieldOf<&Speler::Naam>();
    const bool kleiner = p->Spelernummer < spelers[0].Spelernummer;
    db.query(QStringLiteral("Select * From Spelers s Order by s.Naam Collate Names, s.Voornaam Collate Names"));
    db.query(QStringLiteral("Select * From Spelers s Order by ") + OpNaam());
    db.query(QStringLiteral("Select * From Spelers Order by Spelernummer"));
    /* A comment that says a.Naam < b.Naam and "Order by Naam" is no code. */
}

// Names compared through copies of their own: a lambda handed them, a local given one, a helper of the file.
bool ZelfdePersoon(const db::Row& p, const SpelerRecord& s, const QString& kolom)
{
    const auto zelfde = [](const QString& hier, const QString& bestand) {
        return hier.simplified().compare(bestand.simplified(), Qt::CaseInsensitive) == 0; // fout: vergelijking
    };
    const QString naam = s.Naam.trimmed();
    const QString gezocht = p.getString(u"Naam");
    if (QString::compare(naam, gezocht, Qt::CaseInsensitive) != 0) // fout: vergelijking
        return false;
    const bool begint = naam.startsWith(kolom, Qt::CaseInsensitive); // fout: vouw
    // A column's name copied and compared, and a lambda handed no name, pass.
    const QString veld = kolom.trimmed();
    const auto isKolom = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    return zelfde(p.getString(u"Voornaam"), s.VoorNaam) && isKolom(veld, QStringLiteral("Naam")) && ZelfdeLetters(s.Naam, naam)
           && veld.compare(QLatin1String("Voornaam"), Qt::CaseInsensitive) != 0;
}

bool ZelfdeLetters(const QString& a, const QString& b)
{
    return a.toUpper() == b.toUpper(); // fout: vouw
}

} // namespace club
