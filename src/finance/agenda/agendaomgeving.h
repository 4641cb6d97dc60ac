// What the payment agenda's operations work on: the core's context (database, user, texts, a copy of
// the selection, formats, today), the general settings (the season's first month) and the season
// settings (the accounts of the contributions; the account chosen last, which the agenda changes).
// The dialogs build it from the program's state (finance/agenda/ui/agendaui.h).
#pragma once

#include "app/records/algemeen.h"
#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"
#include "app/state/meldingen.h"
#include "finance/agenda/agendabedrag.h"
#include "finance/agenda/engine/agendamotor.h"

namespace club::agenda {

// The dialogs' place in the text table: the agenda and its two dialogs of planned transactions.
inline constexpr int Hmnu = 5;
inline constexpr int Mnu = 1;
inline constexpr int Smnu = 10;
enum class Prog : int { Agenda = 0, Toevoegen = 1, Wijzigen = 2 };

struct AgendaOmgeving {
    Omgeving kern;
    const TAlgemeen& algemeen;
    TJaargeg& jaar;

    int Jaar() const { return kern.sel.HuidigJaar; }
    agenda::Seizoen Seizoen() const { return SeizoenVan(kern.sel.HuidigJaar, algemeen.Maand); }
    // Message `nr` of the dialog `prog`, in the selection's language.
    QString Bericht(Prog prog, int nr) const { return kern.Bericht(Hmnu, Mnu, Smnu, int(prog), nr); }
    // The messages of the dialog `prog`, to show or ask.
    Meldingen Berichten(Prog prog) const { return Meldingen(kern, Hmnu, Mnu, Smnu, int(prog)); }
    // An amount as the program writes it, and as the user types it.
    QString Bedrag(db::Currency c) const { return BedragTekst(c, kern.formaat.DecimalSeparator); }
    std::optional<db::Currency> LeesBedrag(const QString& t) const
    {
        return agenda::LeesBedrag(t, kern.formaat.DecimalSeparator, kern.formaat.ThousandSeparator);
    }
};

} // namespace club::agenda
