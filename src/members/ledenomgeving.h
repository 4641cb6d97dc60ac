// What the register's operations work on: the database, the season, the settings records, the
// edition and the user. The dialogs build it from the program's state.
#pragma once

#include "app/records/algemeen.h"
#include "app/records/competitiegeg.h"
#include "app/records/jaargeg.h"
#include "app/records/selectie.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/userinterface.h"

#include <QDate>
#include <functional>

namespace club {

struct LedenOmgeving {
    db::Database& db;
    const Selectie& sel;
    const TAlgemeen& algemeen;
    const TJaargeg& jaar;
    TCompetitiegeg& competities; // the recalculation marks are set here
    bool dammen = false;         // the draughts edition (start ratings)
    UserInterface& ui;
    // A message of the text table by its coordinates and number, in the current language.
    std::function<QString(int Hmnu, int Mnu, int Smnu, int Prog, int VolgNr)> bericht;
    FormatSettings formaat;      // the program's date format
    QDate vandaag = QDate::currentDate();

    int AantalGroepen() const { return qBound(0, jaar.AantalGroepen, TCompetitiegeg::MaxGroepen); }
    QString Bericht(int h, int m, int s, int p, int nr) const { return bericht ? bericht(h, m, s, p, nr) : QString(); }
};

} // namespace club
