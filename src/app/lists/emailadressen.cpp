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

bool VoegAdressenToe(QString& Adressen, QString& Naam, const std::vector<EmailPersoon>& gekozen)
{
    bool toegevoegd = false;
    for (const EmailPersoon& p : gekozen) {
        Naam = p.Voornaam + QLatin1Char(' ') + p.Naam;
        if (p.Email.isEmpty())
            continue;
        bool aanwezig = false;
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
