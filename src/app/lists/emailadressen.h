// The persons whose e-mail addresses the address picker offers, and the rule by which picked
// addresses join those a field already holds.
#pragma once

#include "app/state/omgeving.h"
#include "platform/bewerksessie.h"
#include "platform/db/database.h"

#include <QString>
#include <vector>

namespace club {

// One row of the picker: the person and the three texts its columns show.
struct EmailPersoon {
    int Spelernummer = 0;
    QString Voornaam; // first name, followed by a blank and the name prefix when there is one
    QString Naam;     // the first 16 characters of the surname
    QString Email;    // without leading and trailing blanks
};

// Every person of Spelers, removed ones included, by surname and then first name.
std::vector<EmailPersoon> LeesEmailPersonen(db::Database& db);

// Adds the addresses of the picked persons, in the order given, to Adressen (joined by ";"), passing
// over persons without an address and addresses already present (compared exactly, blanks around
// the present ones ignored). Naam becomes the name of the last picked person. True when at least one
// address was added.
bool VoegAdressenToe(QString& Adressen, QString& Naam, const std::vector<EmailPersoon>& gekozen);

// What the address picker edits: the addresses of a field (`adressen`, joined by ";") and the name of
// the last person picked (`naam`), both the picker's own, with the persons it offers and the choice the
// user made among them. It writes nothing to the database: its store adds the chosen persons' addresses
// to the field's (VoegAdressenToe).
class EmailKeuzeSessie : public BewerkSessie {
public:
    EmailKeuzeSessie(const Omgeving& kern, QString& adressen, QString& naam);

    // The persons read from the database again; the choice goes.
    void LeesPersonen();
    const std::vector<EmailPersoon>& Personen() const { return personen_; }
    // The user's choice: the persons of these positions in Personen(); none: no choice.
    void Kies(const std::vector<int>& posities);

    // The user chose persons whose addresses the field does not hold yet.
    bool Gewijzigd() const override;
    // Their addresses join the field's; false when none was added.
    bool Opslaan() override;
    // The choice goes.
    void Annuleer() override { gekozen_.clear(); }

private:
    Omgeving kern_;
    QString& adressen_;
    QString& naam_;
    std::vector<EmailPersoon> personen_;
    std::vector<EmailPersoon> gekozen_;
};

} // namespace club
