// The text and list-layout files ("Teksten.xml", "Lijsten.xml"): filling a new database from them
// and importing them into an existing one, keeping the user's own headings and layouts.
#pragma once

#include "platform/db/database.h"
#include "platform/userinterface.h"

#include <QString>
#include <stdexcept>

namespace club {

// A text or list-layout file that is missing, cannot be read or breaks the format.
class BestandFout : public std::runtime_error {
public:
    explicit BestandFout(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Fills table Teksten from the text file: every text of both languages; existing texts of kind 15
// (the user's own column headings) are kept. Throws BestandFout or db::DbError; changes nothing then.
void VulTekstTabel(db::Database& db, const QString& bestand, bool Update);

// Fills Lijsten, LijstItems and ItemsInLijst from the list-layout file, keeping the user's layouts.
// Throws BestandFout or db::DbError; changes nothing then.
void VulLijstTabellen(db::Database& db, const QString& bestand, bool Update);

} // namespace club
