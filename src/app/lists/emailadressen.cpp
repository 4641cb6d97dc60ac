/*
 * Reads the persons for the picker and merges the addresses of the chosen ones into the caller's
 * field. The session refers to the caller's two strings, which must outlive it, and changes them
 * only when it stores. Positions count in the list last read, so LeesPersonen comes before Kies.
 */
#include "emailadressen.h"
#include "members/tabellen/spelers.h"

namespace club {

std::vector<EmailPersoon> LeesEmailPersonen(db::Database& db)
{
    std::vector<EmailPersoon> personen;
    for (const db::Row& r : PersonenMetEmail(db)) {
        EmailPersoon p;
        p.Spelernummer = r.getInt(u"Spelernummer");
        p.Voornaam = r.getString(u"Voornaam");
        const QString voorvoegsel = r.getString(u"Voorvoegsel");
        if (!voorvoegsel.isEmpty())
            p.Voornaam += QLatin1Char(' ') + voorvoegsel;
        p.Naam = r.getString(u"Naam").left(16);
        p.Email = r.getString(u"EMail").trimmed();
        personen.push_back(std::move(p));
    }
    return personen;
}

EmailKeuzeSessie::EmailKeuzeSessie(const Omgeving& kern, QString& adressen, QString& naam)
    : kern_(kern), adressen_(adressen), naam_(naam)
{
}

void EmailKeuzeSessie::LeesPersonen()
{
    personen_ = LeesEmailPersonen(kern_.db);
    gekozen_.clear();
}

void EmailKeuzeSessie::Kies(const std::vector<int>& posities)
{
    gekozen_.clear();
    // Positions outside the list are skipped; the chosen persons are kept as copies.
    for (const int i : posities)
        if (i >= 0 && size_t(i) < personen_.size())
            gekozen_.push_back(personen_[size_t(i)]);
}

bool EmailKeuzeSessie::Gewijzigd() const
{
    // A trial run of the store on copies, so asking leaves the field and the name untouched.
    QString adressen = adressen_;
    QString naam;
    return VoegAdressenToe(adressen, naam, gekozen_);
}

bool EmailKeuzeSessie::Opslaan()
{
    if (!VoegAdressenToe(adressen_, naam_, gekozen_))
        return false;
    gekozen_.clear();
    return true;
}

bool VoegAdressenToe(QString& Adressen, QString& Naam, const std::vector<EmailPersoon>& gekozen)
{
    bool toegevoegd = false;
    for (const EmailPersoon& p : gekozen) {
        // Set before the address is looked at, so the name also follows a person who adds nothing.
        Naam = p.Voornaam + QLatin1Char(' ') + p.Naam;
        if (p.Email.isEmpty())
            continue;
        bool aanwezig = false;
        // Split afresh for each person, so that an address just added counts too: "a" with picks
        // b, b becomes "a;b".
        for (const QString& deel : Adressen.split(QLatin1Char(';')))
            if (deel.trimmed() == p.Email) {
                aanwezig = true;
                break;
            }
        if (aanwezig)
            continue;
        if (!Adressen.isEmpty())
            Adressen += QLatin1Char(';');
        Adressen += p.Email;
        toegevoegd = true;
    }
    return toegevoegd;
}

} // namespace club
