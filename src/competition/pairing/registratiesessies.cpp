// A member's forbidden pairings and announced absences as the dialogs edit them.
#include "registratiesessies.h"
#include "registraties.h"

#include "app/records/competitiecodes.h"
#include "tekst/pairingprint.h"

#include <algorithm>

namespace club::pairing {

VerbodenSessie::VerbodenSessie(RegistratieOmgeving o, int lid) : LidVinken(std::move(o), lid)
{
    // The ticks start as the numbers of the candidates that come back ticked. Gelezen puts the
    // same set in gelezen_ and aangevinkt_, so Gewijzigd stays false until the dialog hands over a
    // different set.
    kandidaten_ = LeesVerbodenKandidaten(o_.kern.db, o_.kern.sel.HuidigJaar, o_.Groep(), o_.Competitie(), lid_);
    std::set<int> gelezen;
    for (const Kandidaat& k : kandidaten_)
        if (k.aangevinkt)
            gelezen.insert(k.lid);
    Gelezen(std::move(gelezen));
}

bool VerbodenSessie::Opslaan()
{
    std::vector<int> groepen{o_.Groep()};
    const int aantal = std::min(o_.jaar.AantalGroepen, TCompetitiegeg::MaxGroepen);
    // The question is put only when there are at least two competitions, and any answer but Yes
    // keeps the store to the current one. With aantal 3 and Yes, groepen is emptied first and
    // becomes 1, 2, 3, so the current number is not in it twice.
    if (aantal >= 2 && o_.kern.ui.question(MessageKind::Warning, o_.kern.Bericht(tekst::VerbodenInd::VraagAlleCompetities), Buttons::YesNo) == Answer::Yes) {
        groepen.clear();
        for (int g = 1; g <= aantal; ++g)
            groepen.push_back(g);
    }
    std::vector<int> kandidaten;
    for (const Kandidaat& k : kandidaten_)
        kandidaten.push_back(k.lid);
    if (!SlaVerbodenIndelingenOp(FoutMelding{o_.kern.ui, {}}, o_.kern.db, o_.kern.sel.HuidigJaar, groepen, lid_, kandidaten, aangevinkt_))
        return false;
    // Reached only after a successful store: after a refusal gelezen_ keeps the old ticks, so the
    // session still counts as changed and Annuleer can still go back.
    gelezen_ = aangevinkt_;
    return true;
}

AfwezigheidSessie::AfwezigheidSessie(RegistratieOmgeving o, int lid) : LidVinken(std::move(o), lid)
{
    const TGroepgegRij& comp = o_.Competitie();
    db::Database& db = o_.kern.db;
    rondes_ = LeesAfwRondenScherm(db, o_.kern.sel.HuidigJaar, o_.Groep(), comp, lid_);
    namespace bericht = tekst::AfwRonden;
    std::vector<QString> standaard;
    for (const tekst::Bericht b : {bericht::RedenExtern, bericht::RedenAfgezegd, bericht::RedenOneven, bericht::RedenVrijgesteld})
        standaard.push_back(o_.kern.Bericht(b));
    redenen_ = AfwRedenKeuzes(db, o_.kern.sel.HuidigJaar, o_.Groep(), comp, standaard);
    std::map<int, int> gelezen;
    for (const AfwRonde& r : rondes_) {
        // Code 0 leaves the round out of the map, which differs from a round that is in it with
        // value 0: that one is ticked and still needs a reason.
        if (r.code == 0)
            continue;
        const bool bekend = std::any_of(redenen_.begin(), redenen_.end(), [&](const AfwRedenKeuze& k) { return k.code == r.code; });
        gelezen[r.ronde] = bekend ? r.code : 0;
    }
    Gelezen(std::move(gelezen));
}

bool AfwezigheidSessie::Opslaan()
{
    const TGroepgegRij& comp = o_.Competitie();
    const std::optional<std::vector<int>> zonderReden
        = SlaAfwRondenOp(FoutMelding{o_.kern.ui, {}}, o_.kern.db, o_.kern.sel.HuidigJaar, lid_, o_.Groep(),
                         comp.LaatstIngevoerdeRonde + 1, comp.MaxAantalRonden, aangevinkt_);
    if (!zonderReden)
        return false;
    for (int ronde : *zonderReden) {
        o_.kern.ui.message(MessageKind::Warning, o_.kern.Bericht(tekst::AfwRonden::RondeZonderReden) + QLatin1Char(' ') + QString::number(ronde));
        // Erased before gelezen_ is copied, so that the ticks and the remembered state agree that
        // this round is not stored.
        aangevinkt_.erase(ronde);
    }
    gelezen_ = aangevinkt_;
    return true;
}

} // namespace club::pairing
