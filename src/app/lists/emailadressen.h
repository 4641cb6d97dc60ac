// The persons whose e-mail addresses the address picker offers, and the rule by which picked
// addresses join those a field already holds.
#pragma once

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

} // namespace club
