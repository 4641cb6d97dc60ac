/*
 * Reads, deletes and describes the booking documents of one day book in the current season.
 * VerwijderBoekstukken is the part that writes: it asks first, removes the chosen documents in one
 * transaction and then brings the day book's counter and the relations' totals in line.
 * BoekstukkenLijst stores nothing; it turns rows read earlier into a list description, with
 * BoekstukkenBestand supplying the file name.
 */
#include "boekstukken.h"

#include "finance/jaarovergang/boekentransactie.h"
#include "finance/jaarovergang/regelwacht.h"
#include "finance/tabellen/relaties.h"
#include "platform/db/foutmelding.h"
#include "platform/format.h"

#include <algorithm>

namespace club::financien {

std::vector<BoekstukRij> LeesBoekstukken(const FinancieOmgeving& om, int dagboek)
{
    return BoekstukkenVan(om.kern.db, om.Jaar(), dagboek);
}

Verwijdering VerwijderBoekstukken(const FinancieOmgeving& om, int dagboek, const std::vector<int>& nummers)
{
    Verwijdering uit;
    if (nummers.empty())
        return uit;
    if (om.kern.ui.question(MessageKind::Warning, om.Bericht(tekst::Boekstukkenlijst::Verwijderen), Buttons::YesNo)
        != Answer::Yes)
        return uit;
    BusyCursor bezig(om.kern.ui);
    db::Database& db = om.kern.db;
    const int jaar = om.Jaar();
    std::vector<int> doorgedragen; // the seasons that followed, told once at the end
    std::vector<int> relaties;
    int verwijderd = 0;
    // One transaction for every document chosen: a failure is told once and leaves them all whole.
    const bool gelukt = FoutMelding{om.kern.ui, om.Bericht(tekst::Boekstukkenlijst::VerwijderenMislukt)}.Voer([&] {
        BoekenTransactie t(om.kern, doorgedragen);
        SchrijfBinnenRegels(t, om.kern, jaar, [&] {
            // Both results start afresh inside the body, so they stay right if it is run again.
            relaties.clear();
            verwijderd = 0;
            for (int nummer : nummers) {
                // The old lines are read before the deletion, because afterwards nothing tells
                // which relations they touched.
                if (const std::optional<BoekstukRijen> oud = LeesBoekstukRijen(db, jaar, dagboek, nummer)) {
                    for (const Boekingsregel& r : oud->Regels)
                        if (r.Relatienummer > 0)
                            relaties.push_back(r.Relatienummer);
                    VerwijderBoekstuk(t, jaar, dagboek, nummer);
                    OntkoppelAgenda(t, jaar, dagboek, nummer);
                }
                ++verwijderd;
            }
            // With documents 1 to 8, deleting 7 and 8 sets the counter to 6. A day book that no
            // longer exists has no counter to set.
            if (LeesDagboek(db, jaar, dagboek))
                ZetTellers(t, jaar, dagboek, HoogsteBoekstuk(db, jaar, dagboek));
            HerbouwRelatieTotalen(t, jaar, relaties);
        });
        t.commit();
    });
    // Copied only after success, so a failed deletion returns 0 and false.
    if (gelukt) {
        uit.verwijderd = verwijderd;
        uit.relatiesGewijzigd = !relaties.empty();
    }
    MeldDoorgedragen(om.kern, doorgedragen);
    return uit;
}

QString BoekstukkenBestand(SoortDagboek soort)
{
    switch (soort) {
    case SoortDagboek::Inkoop: return QStringLiteral("Inkbklst");
    case SoortDagboek::Verkoop: return QStringLiteral("Verkbklst");
    case SoortDagboek::Kas: return QStringLiteral("Kasbklst");
    case SoortDagboek::BankGiro: return QStringLiteral("Bankbklst");
    case SoortDagboek::Memoriaal: break;
    }
    return QStringLiteral("Membklst");
}

listkit::ListDescription BoekstukkenLijst(const FinancieOmgeving& om, const Dagboek& dagboek, const std::vector<BoekstukRij>& rijen,
                                          const QString& titel, const QStringList& koppen)
{
    const bool bank = dagboek.Soort == int(SoortDagboek::BankGiro);
    listkit::ListDescription d;
    // A heading missing from koppen becomes empty text, so a short list is allowed.
    const auto kop = [&](int i) { return i < koppen.size() ? koppen[i] : QString(); };
    using listkit::Alignment;
    d.columns = {{kop(0), 9, Alignment::Left, 9}, {kop(1), 13, Alignment::Left, 12}, {kop(2), bank ? 11 : 0, Alignment::Right, 10},
                 {kop(3), 11, Alignment::Right, 12}, {kop(4), 40, Alignment::Left, 40}};
    // For bank or giro the amount is the statement's movement, end less begin: from 100.00 to
    // 80.00 shows -20.00. Other kinds show the document's total and leave the statement column
    // empty.
    auto r = std::make_shared<listkit::TableRows>();
    for (const BoekstukRij& b : rijen)
        r->add({QString::number(b.Kop.Boekstuknummer).rightJustified(6), FormatDate(b.Kop.Invoerdatum, om.kern.formaat),
                bank ? QString::number(b.Kop.Afschriftnummer).rightJustified(3) : QString(),
                om.Bedrag(bank ? b.Kop.EindBedrag - b.Kop.BeginBedrag : b.Kop.TotaalBedrag).rightJustified(10), b.Omschrijving.trimmed()});
    d.rows = r;
    d.title = titel;
    d.textHeading = {QLatin1Char(' ') + titel};
    d.textEmptyLineAfterColumnHeadings = true;
    d.print.kind = listkit::PrintKind::Fixed;
    // The number is checked before the cast; an unknown kind takes the memorial's name.
    d.baseFileName = BoekstukkenBestand(IsBekendeSoortDagboek(dagboek.Soort) ? SoortDagboek(dagboek.Soort) : SoortDagboek::Memoriaal);
    return d;
}

} // namespace club::financien
