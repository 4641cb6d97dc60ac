// A started program with a payment agenda to look at: the bank account of the default chart with a
// monthly and a quarterly series, a single transaction and a booking of its own.
#pragma once

#include "algemeenhulp.h"
#include "clubbouwer.h"
#include "finance/agenda/transactie.h"
#include "finance/agenda/ui/agendaui.h"

namespace club::test {

inline constexpr qint64 AgendaBank = 1100;
inline constexpr int AgendaBankBoek = 4;

// A date of the current season, `dagen` days after its first day.
inline QDate AgendaDatum(const Programma& p, int dagen)
{
    return agenda::SeizoenVan(p.sel.HuidigJaar, p.AlgemeneGegevens.Maand).begin.addDays(dagen);
}

inline void VulAgenda(Programma& p)
{
    agenda::AgendaOmgeving o = agenda::AgendaVan(p);
    auto plan = [&](int dag, const char* bedrag, financien::DebetCredit kant, agenda::Frequentie f, const char* wat) {
        agenda::TransactieSessie s = agenda::TransactieSessie::Nieuw(o, AgendaBank);
        s.invoer.datum = FormatDate(AgendaDatum(p, dag), p.Formaatinstellingen);
        s.invoer.bedrag = QString::fromLatin1(bedrag);
        s.invoer.omschrijving = QString::fromUtf8(wat);
        s.invoer.kant = kant;
        s.invoer.frequentie = f;
        s.VoegToe();
    };
    const bool komma = p.Formaatinstellingen.DecimalSeparator == QLatin1Char(',');
    plan(14, komma ? "450,00" : "450.00", financien::DebetCredit::Credit, agenda::Frequentie::Maandelijks, "Zaalhuur");
    plan(30, "1200", financien::DebetCredit::Debet, agenda::Frequentie::Kwartaal, "Contributies");
    plan(100, "2500", financien::DebetCredit::Credit, agenda::Frequentie::Eenmalig, "Nieuwe klokken");
    ClubBouwer club(p.db, p.sel.HuidigJaar);
    financien::Boekingsregel b;
    b.Dagboeknummer = AgendaBankBoek;
    b.Boekstuknummer = 1;
    b.Regelnummer = financien::TegenRegel;
    b.Rekeningnummer = AgendaBank;
    b.Invoerdatum = AgendaDatum(p, 5);
    b.Debet = db::Currency::fromWhole(800);
    b.Omschrijving = QStringLiteral("Subsidie gemeente");
    club.boeking(b);
}

} // namespace club::test
