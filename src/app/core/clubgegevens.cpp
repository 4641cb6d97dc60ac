// Saving the club data dialog.
#include "clubgegevens.h"

#include "platform/format.h"

namespace club {

// Puts the modified edits into a copy of the club record through one shared helper, which also
// notes that something was touched. The copy is written first and replaces the record in memory
// only after the write returns. A negative federation number returns early, before any write.
ClubgegevensOpslag SlaClubgegevensOp(Programma& p, const ClubgegevensInvoer& invoer)
{
    ClubgegevensOpslag uitkomst;
    // A copy: a refused number or a failed write leaves the record as it was.
    TClubgeg nieuw = p.Clubgegevens;
    bool gewijzigd = false;
    auto neem = [&gewijzigd](const std::optional<QString>& tekst, QString& veld) {
        if (tekst) {
            veld = *tekst;
            gewijzigd = true;
        }
    };
    neem(invoer.Clubnaam, nieuw.Clubnaam);
    neem(invoer.ClubnaamKort, nieuw.ClubnaamKort);
    if (invoer.Bondsnummer) {
        // Set before the text is parsed: an unreadable number keeps the old value but still causes
        // a write.
        gewijzigd = true;
        QString cijfers = *invoer.Bondsnummer;
        cijfers.remove(QLatin1Char(' '));
        int nummer = 0;
        if (TryStrToInt(cijfers, nummer)) {
            if (nummer < 0) {
                p.ui.message(MessageKind::Warning, p.Bericht(1, 2, 1, 0, 2));
                uitkomst.Sluiten = false;
                uitkomst.Bondsnummer = QString::number(p.Clubgegevens.Bondsnummer);
                return uitkomst;
            }
            nieuw.Bondsnummer = nummer;
        }
    }
    neem(invoer.Lokaal, nieuw.Lokaal);
    neem(invoer.Adres, nieuw.Adres);
    neem(invoer.Postcode, nieuw.Postcode);
    neem(invoer.Plaats, nieuw.Plaats);
    neem(invoer.Telefoon, nieuw.Telefoon);
    if (gewijzigd) {
        nieuw.Write(p.db);
        p.Clubgegevens = nieuw;
        uitkomst.Geschreven = true;
    }
    // Follows the name edit being modified, even when its text equals the old name.
    uitkomst.TitelVernieuwen = invoer.Clubnaam.has_value();
    return uitkomst;
}

} // namespace club
