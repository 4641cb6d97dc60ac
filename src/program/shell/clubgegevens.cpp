// Saving the club data dialog.
#include "clubgegevens.h"

#include "tekst/appdialogs.h"

namespace club {

// Fills the dialog's edits from the club record and takes the modified ones back through a copy of
// it. The session saves through the FoutMelding overload, so a database error comes back as an
// empty result and a refused number as an outcome with Sluiten false. Both leave the typed edits
// and their baseline alone.
ClubgegevensInvoer VulClubgegevensInvoer(const Programma& p)
{
    ClubgegevensInvoer in;
    in.Vul(p.Clubgegevens);
    return in;
}

ClubgegevensOpslag SlaClubgegevensOp(Programma& p, const ClubgegevensInvoer& invoer)
{
    ClubgegevensOpslag uitkomst;
    // A copy: a refused number or a failed write leaves the record as it was.
    TClubgeg nieuw = p.Clubgegevens;
    bool gewijzigd = false;
    for (const Field<TClubgeg>& f : fieldsOf<TClubgeg>().fields) {
        const auto box = invoer.Teksten.find(&f);
        if (box == invoer.Teksten.end() || !box->second.gewijzigd)
            continue;
        // Set before a number is judged, so an ignored number still leads to a write, with its
        // stored value kept.
        gewijzigd = true;
        if (f.kind != FieldKind::Number) {
            f.assign(nieuw, box->second.tekst, f);
            continue;
        }
        // Blanks go first: "12 345" is judged as 12345.
        QString cijfers = box->second.tekst;
        cijfers.remove(QLatin1Char(' '));
        qint64 waarde = 0;
        switch (BeoordeelGetal(cijfers, Bereik(f), waarde)) {
        case Getaloordeel::Buiten:
            p.ui.message(MessageKind::Warning, p.Bericht(*f.message));
            uitkomst.Sluiten = false;
            uitkomst.Veld = &f;
            uitkomst.Herstel = QString::number(f.value(p.Clubgegevens, f).toLongLong());
            return uitkomst;
        case Getaloordeel::Genomen:
            f.assign(nieuw, waarde, f);
            break;
        case Getaloordeel::Genegeerd:
            break;
        }
    }
    if (gewijzigd) {
        // The write must precede the assignment, which a throw here then skips.
        nieuw.Write(p.db);
        p.Clubgegevens = nieuw;
        uitkomst.Geschreven = true;
    }
    const auto naam = invoer.Teksten.find(&fieldOf<&TClubgeg::Clubnaam>());
    // Goes by the edit's modified mark; the old and new names are not compared.
    uitkomst.TitelVernieuwen = naam != invoer.Teksten.end() && naam->second.gewijzigd;
    return uitkomst;
}

// bijOpenen_ copies invoer, so invoer must stay declared before it in the class.
ClubgegevensSessie::ClubgegevensSessie(Programma& p) : invoer(VulClubgegevensInvoer(p)), p_(p), bijOpenen_(invoer)
{
}

bool ClubgegevensSessie::Opslaan()
{
    // A database failure stores nothing; the edits stay to try again.
    afloop_ = SlaClubgegevensOp(FoutMelding{p_.ui, p_.Bericht(tekst::Clubgegevens::OpslaanMislukt)}, p_, invoer);
    if (!afloop_ || !afloop_->Sluiten)
        return false;
    // Read back from the record, so an ignored number shows its stored value again and no edit
    // stays marked modified.
    bijOpenen_ = VulClubgegevensInvoer(p_);
    invoer = bijOpenen_;
    return true;
}

} // namespace club
