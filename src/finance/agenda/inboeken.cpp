#include "inboeken.h"

#include "finance/agenda/agenda.h"
#include "finance/tabellen/agenda.h"
#include "platform/db/foutmelding.h"

namespace club::agenda {

using namespace financien;
namespace ab = agendabericht;

bool SchrijfUitvoering(AgendaOmgeving& o, const Dagboek& d, const AgendaRij& plan)
{
    db::Database& db = o.kern.db;
    const int jaar = o.Jaar();
    const bool bank = HeeftAfschrift(SoortDagboek(d.Soort));
    const int nummer = d.Laatstingevoerdeboekstuk + 1;
    // A counter behind the day book's documents would write over one of them.
    if (BoekstukBestaat(db, jaar, d.Dagboeknummer, nummer)) {
        o.kern.ui.message(MessageKind::Error, o.Bericht(Prog::Agenda, ab::BoekstukBestaat).arg(nummer));
        return false;
    }
    const bool gelukt =
        FoutMelding{o.kern.ui, o.Bericht(Prog::Agenda, ab::Mislukt)}
            .Voer([&] {
                db::Transaction t(db);
                const Uitvoering u = UitvoeringVan(plan.TotaalBedrag, DebetCredit(plan.DebetCredit),
                                                   bank ? LaatsteEindBedrag(db, jaar, d.Dagboeknummer) : db::Currency{});
                BoekstukKop kop;
                kop.Dagboeknummer = d.Dagboeknummer;
                kop.Boekstuknummer = nummer;
                kop.Invoerdatum = plan.Invoerdatum;
                kop.TotaalBedrag = u.totaal;
                kop.Valuta = o.jaar.Valuta;
                if (bank) {
                    kop.BeginBedrag = u.begin;
                    kop.EindBedrag = u.eind;
                    kop.Afschriftnummer = d.Laatstingevoerdeafschrift + 1;
                }
                VoegBoekstukKopToe(db, jaar, kop);
                Boekingsregel tegen;
                tegen.Dagboeknummer = d.Dagboeknummer;
                tegen.Boekstuknummer = nummer;
                tegen.Regelnummer = TegenRegel;
                tegen.Rekeningnummer = d.GrootboekRekening;
                tegen.Invoerdatum = plan.Invoerdatum;
                tegen.Omschrijving = plan.Omschrijving;
                tegen.SoortBoeking = int(SoortBoeking::Standaard);
                tegen.Debet = u.tegenregel.debet;
                tegen.Credit = u.tegenregel.credit;
                VoegBoekingToe(db, jaar, tegen);
                Boekingsregel regel = tegen;
                regel.Regelnummer = 1;
                regel.Rekeningnummer = plan.TegenRekening;
                regel.Relatienummer = plan.Relatienummer;
                regel.SoortBoeking = plan.SoortBoeking;
                regel.Debet = u.regel.debet;
                regel.Credit = u.regel.credit;
                regel.DebCredRekening = int(plan.Relatienummer > 0 && IsBetaling(SoortBoeking(plan.SoortBoeking)) ? RekeningVan::Relatie
                                                                                                                    : RekeningVan::Dagboek);
                VoegBoekingToe(db, jaar, regel);
                ZetDagboekTellers(db, jaar, d.Dagboeknummer, nummer,
                                  bank ? std::optional<int>(kop.Afschriftnummer) : std::nullopt);
                AgendaRij gekoppeld = plan;
                gekoppeld.Dagboeknummer = d.Dagboeknummer;
                gekoppeld.Boekstuknummer = nummer;
                WijzigBetaling(db, gekoppeld);
                if (plan.Relatienummer > 0)
                    HerbouwRelatieTotalen(db, jaar, plan.Relatienummer, o.kern.vandaag);
                t.commit();
                return true;
            })
            .value_or(false);
    if (gelukt)
        o.kern.ui.message(MessageKind::Information, o.Bericht(Prog::Agenda, ab::Geboekt).arg(nummer));
    return gelukt;
}

} // namespace club::agenda
