// What the payment agenda's operations work on: the core's context (database, user, texts, a copy of
// the selection, formats, today), the general settings (the season's first month) and the season
// settings (the accounts of the contributions; the account chosen last, which the agenda changes).
// The dialogs build it from the program's state (finance/agenda/ui/agendaui.h).
#pragma once

#include "app/records/algemeen.h"
#include "app/records/jaargeg.h"
#include "app/state/omgeving.h"
#include "finance/agenda/agendabedrag.h"
#include "finance/agenda/engine/agendamotor.h"
#include "tekst/financeagenda.h"

namespace club::agenda {

// The agenda's dialogs: the agenda and its two dialogs of planned transactions.
enum class Prog : int { Agenda = 0, Toevoegen = 1, Wijzigen = 2 };
// The place of a dialog's texts.
constexpr tekst::Plaats PlaatsVan(Prog prog)
{
    switch (prog) {
    case Prog::Toevoegen: return tekst::BetalingsagendaToevoegen::plaats;
    case Prog::Wijzigen: return tekst::BetalingsagendaWijzigen::plaats;
    case Prog::Agenda: break;
    }
    return tekst::Betalingsagenda::plaats;
}

struct AgendaOmgeving {
    Omgeving kern;
    const TAlgemeen& algemeen;
    TJaargeg& jaar;

    int Jaar() const { return kern.sel.HuidigJaar; }
    agenda::Seizoen Seizoen() const { return SeizoenVan(kern.sel.HuidigJaar, algemeen.Maand); }
    // A message in the selection's language.
    QString Bericht(tekst::Bericht b) const { return kern.Bericht(b); }
    // An amount as the program writes it, and as the user types it.
    QString Bedrag(db::Currency c) const { return BedragTekst(c, kern.formaat.DecimalSeparator); }
    std::optional<db::Currency> LeesBedrag(const QString& t) const
    {
        return agenda::LeesBedrag(t, kern.formaat.DecimalSeparator, kern.formaat.ThousandSeparator);
    }
};

} // namespace club::agenda
