// What every core operation of a subsystem may use of the program: the database, the user, the texts,
// its own copy of the selection, the edition, the formats and today. A subsystem's own context adds the
// settings records it reads or changes, and nothing else; its dialogs build that context from the program
// state (Omgeving::Van), so a core never sees the folders, the settings file or the window.
#pragma once

#include "app/records/editie.h"
#include "app/records/selectie.h"
#include "app/texts/teksten.h"
#include "tekst/appcore.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "platform/userinterface.h"
#include "platform/utils.h"

#include <QDate>

namespace club {

struct Programma;

struct Omgeving {
    db::Database& db;
    UserInterface& ui;
    const TekstTabel& teksten;
    // A copy: an operation or a dialog that moves to another competition or round changes this one, and
    // the program's current selection stays as the user chose it.
    Selectie sel;
    TProgramma editie = TProgramma::Schaken;
    FormatSettings formaat; // the program's own: "dd-mm-yyyy", "hh:mm:ss"
    QDate vandaag = QDate::currentDate();

    // The context of the program's current state, with a copy of its current selection.
    static Omgeving Van(Programma& p);

    bool Dammen() const { return editie == TProgramma::Dammen; }
    // A message by its name (tekst/<file>.h), in the selection's language (kind 11, ";" as line breaks).
    QString Bericht(tekst::Bericht b) const { return teksten.LeesMessageBoxTekst(sel.HuidigeTaal, b); }
    // A status text by its name, in the selection's language.
    QString Statustekst(tekst::Status s) const { return teksten.LeesStatusBarTekst(sel.HuidigeTaal, s); }
    // The word for season and the selection's season ("Seizoen 2024-2025").
    QString Seizoen() const { return Bericht(tekst::Woorden::Seizoen) + QLatin1Char(' ') + SeizoenTekst(sel.HuidigJaar, sel.BeginMaand); }
};

} // namespace club
