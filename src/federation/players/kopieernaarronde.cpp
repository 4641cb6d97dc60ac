/*
 * Copies a club team's board results into a competition round in two steps, and can take the copy
 * back. MaakKopiePlan reads and checks without writing; VoerKopieUit writes the plan and records
 * the former rows, round counter and date; MaakKopieOngedaan uses that record to restore them.
 * KopieerBorduitslagen strings plan, questions and copy together for the user. The competition
 * record in memory changes along with the database, so both writing functions keep a copy of it
 * and put it back when the transaction fails.
 */
#include "kopieernaarronde.h"

#include "app/records/competitiecodes.h"
#include "competition/participants/tabellen/ledengrp.h"
#include "competition/results/tabellen/rondedat.h"
#include "federation/tabellen/bordresultaten.h"
#include "app/state/veldinvoer.h"
#include "platform/db/foutmelding.h"
#include "platform/format.h"
#include "tekst/federationplayers.h"

#include <algorithm>

namespace club::bond {

bool KopiePlan::VraagtOverschrijven() const
{
    // An accepted plan holds an existing external game only where two games per round are allowed,
    // since MaakKopiePlan refuses it elsewhere.
    return weigering == KopieWeigering::Geen
        && std::any_of(regels.begin(), regels.end(), [](const KopieRegel& r) { return r.bestaand.has_value(); });
}

int HoogsteKopieRonde(const TGroepgegRij& c)
{
    // The round after the last entered one is open too, up to the maximum: 5 entered of 9 gives 6,
    // 9 of 9 gives 9. A negative counter counts as 0 and gives 1; a maximum of 0 sets no limit.
    const int hoogste = std::max(c.LaatstIngevoerdeRonde, 0) + 1;
    return c.MaxAantalRonden > 0 ? std::min(hoogste, c.MaxAantalRonden) : hoogste;
}

QDate KopieRondeDatum(const KopieOmgeving& o, int groep, int ronde)
{
    const auto r = ZoekRondeDatum(o.kern.db, o.kern.sel.HuidigJaar, groep, ronde);
    return r ? r->Datum : QDate();
}

KopiePlan MaakKopiePlan(const KopieOmgeving& o, const KopieKeuze& k)
{
    KopiePlan plan;
    plan.keuze = k;
    // Must come before the record is looked up, because groep is used as its index.
    if (k.groep < 1 || k.groep > o.aantalGroepen || k.groep > TCompetitiegeg::MaxGroepen) {
        plan.weigering = KopieWeigering::GeenCompetitie;
        return plan;
    }
    const TGroepgegRij& c = o.competities.Gegevens[k.groep];
    if (k.ronde < 1 || k.ronde > HoogsteKopieRonde(c)) {
        plan.weigering = KopieWeigering::GeenRonde;
        return plan;
    }
    // A blank date leaves plan.datum empty, which VoerKopieUit takes as: keep the date the round
    // has.
    if (!k.datum.trimmed().isEmpty()) {
        const std::optional<QDate> d = LeesDatum(k.datum, o.kern.formaat, o.kern.vandaag);
        if (!d || !d->isValid()) {
            plan.weigering = KopieWeigering::OngeldigeDatum;
            return plan;
        }
        plan.datum = *d;
    }
    plan.nieuweRonde = k.ronde > c.LaatstIngevoerdeRonde;
    // A second game in a round only where the competition allows an internal and a federation game.
    const bool tweeToegestaan = c.InterneplusExterneUislagenPerRonde && c.PuntenSysteem == PuntenSysteem::Zwitsers;

    db::Database& db = o.kern.db;
    const int jaar = o.kern.sel.HuidigJaar;
    for (const BordUitslag& b : BordenVanWedstrijd(db, jaar, k.team, k.bondsRonde)) {
        // An empty board or a member who does not take part in the competition is passed over; it
        // does not refuse the plan.
        if (b.LidNummer == 0 || !IsDeelnemer(db, b.LidNummer, k.groep, true))
            continue;
        KopieRegel r;
        r.lid = b.LidNummer;
        // A board without a result gets score 0, whatever score the board row holds.
        r.nieuw = ExterneUitslag{jaar, b.Bord, b.Kleur, b.Afgebroken, b.GeenUitslag, b.GeenUitslag ? 0 : b.Score,
                                 b.RatingTegenstander};
        r.bestaand = LeesExterneUitslag(db, r.lid, k.groep, k.ronde);
        // An external row that is already there keeps its own year when it is overwritten.
        if (r.bestaand)
            r.nieuw.Jaar = r.bestaand->Jaar;
        // The first refusal stands, with its player; later boards are still added but no longer
        // checked. An external game is tested first, so a player with several rows in the round is
        // reported as AlExtern.
        if (!tweeToegestaan && plan.weigering == KopieWeigering::Geen) {
            const std::vector<int> soorten = UitslagSoortenInRonde(db, r.lid, k.groep, k.ronde);
            if (r.bestaand) {
                plan.weigering = KopieWeigering::AlExtern;
                plan.weigerLid = r.lid;
            } else if (!soorten.empty()) {
                plan.weigering = KopieWeigering::AndereUitslag;
                plan.weigerLid = r.lid;
            }
        }
        plan.regels.push_back(r);
    }
    return plan;
}

KopieVerslag VoerKopieUit(const KopieOmgeving& o, const KopiePlan& plan, bool overschrijven)
{
    KopieVerslag v;
    // A refused plan gives a count of 0 and an empty undo record.
    if (plan.weigering != KopieWeigering::Geen)
        return v;
    db::Database& db = o.kern.db;
    const KopieKeuze& k = plan.keuze;
    TGroepgegRij& c = o.competities.Gegevens[k.groep];
    KopieOngedaan& u = v.ongedaan;
    u.groep = k.groep;
    u.ronde = k.ronde;
    u.laatstIngevoerdeRonde = c.LaatstIngevoerdeRonde;
    u.sorteren = c.Sorteren;
    // The transaction guards only the database; this copy restores the record in memory when a
    // write throws.
    const TGroepgegRij voor = c;

    db::Transaction tr(db);
    try {
        for (const KopieRegel& r : plan.regels) {
            if (r.bestaand && !overschrijven)
                continue;
            SchrijfExterneUitslag(db, r.lid, k.groep, k.ronde, r.nieuw);
            // The former row, or an empty value when there was none, tells the undo whether to
            // write back or to delete.
            u.rijen.emplace_back(r.lid, r.bestaand);
            ++v.gekopieerd;
        }
        // When every board was skipped because the user keeps the existing games, the round
        // counter, date and mark stay untouched.
        if (v.gekopieerd > 0) {
            if (plan.nieuweRonde) {
                c.LaatstIngevoerdeRonde = k.ronde;
                const auto oud = ZoekRondeDatum(db, o.kern.sel.HuidigJaar, k.groep, k.ronde);
                u.hadRondeDatum = oud.has_value();
                if (oud) {
                    u.oudeDatum = oud->Datum;
                    u.oudeOmschrijving = oud->RondeOmschrijving;
                }
                // A typed date replaces the round's date but keeps its description. Without one,
                // an existing date row is left alone, and a round that has no row gets one with an
                // invalid date.
                if (plan.datum || !oud) {
                    SchrijfRondeDatum(db, o.kern.sel.HuidigJaar, k.groep, k.ronde, plan.datum.value_or(u.oudeDatum),
                                      u.oudeOmschrijving);
                    u.rondeDatumGeschreven = true;
                }
            }
            // Set before Write, so that the mark is stored with the round counter in the same
            // transaction.
            c.Sorteren = true;
            o.competities.Write(db, o.kern.sel, o.aantalGroepen, k.groep);
        }
        tr.commit();
    } catch (...) {
        c = voor;
        throw;
    }
    return v;
}

void MaakKopieOngedaan(const KopieOmgeving& o, const KopieOngedaan& u)
{
    db::Database& db = o.kern.db;
    TGroepgegRij& c = o.competities.Gegevens[u.groep];
    const TGroepgegRij voor = c;
    db::Transaction tr(db);
    try {
        // An empty former row means the copy created it, so it is deleted.
        for (const auto& [lid, oud] : u.rijen) {
            if (oud)
                SchrijfExterneUitslag(db, lid, u.groep, u.ronde, *oud);
            else
                VerwijderExterneUitslag(db, lid, u.groep, u.ronde);
        }
        // The date row is touched only if the copy wrote it: put back when there was one before,
        // removed otherwise.
        if (u.rondeDatumGeschreven) {
            if (u.hadRondeDatum)
                SchrijfRondeDatum(db, o.kern.sel.HuidigJaar, u.groep, u.ronde, u.oudeDatum, u.oudeOmschrijving);
            else
                VerwijderRondeDatum(db, o.kern.sel.HuidigJaar, u.groep, u.ronde);
        }
        c.LaatstIngevoerdeRonde = u.laatstIngevoerdeRonde;
        // The competition is recalculated once more, for what the copy's recalculation did.
        c.Sorteren = true;
        o.competities.Write(db, o.kern.sel, o.aantalGroepen, u.groep);
        tr.commit();
    } catch (...) {
        // The counter and mark were already changed in memory, so they go back by hand before the
        // error travels on.
        c = voor;
        throw;
    }
}

std::optional<KopieVerslag> KopieerBorduitslagen(const KopieOmgeving& o, const KopieKeuze& k)
{
    UserInterface& ui = o.kern.ui;
    namespace kopietekst = tekst::Bord2CompetitieRonde;
    const KopiePlan plan = MaakKopiePlan(o, k);
    switch (plan.weigering) {
    case KopieWeigering::Geen: break;
    case KopieWeigering::GeenCompetitie:
        ui.message(MessageKind::Warning, o.kern.Bericht(kopietekst::CompetitieBuitenBereik) + QLatin1Char(' ') + QString::number(o.aantalGroepen));
        return std::nullopt;
    case KopieWeigering::GeenRonde:
        // Indexing with k.groep is allowed here: MaakKopiePlan refuses a round only after the
        // competition number passed its range check.
        ui.message(MessageKind::Warning, o.kern.Bericht(kopietekst::RondeBuitenBereik) + QLatin1Char(' ') + QString::number(HoogsteKopieRonde(o.competities.Gegevens[k.groep])));
        return std::nullopt;
    case KopieWeigering::OngeldigeDatum:
        ui.message(MessageKind::Error, o.kern.Bericht(kopietekst::DatumOngeldig) + QLatin1Char(' ') + DatumVorm(o.kern.formaat, o.kern.sel.HuidigeTaal));
        return std::nullopt;
    case KopieWeigering::AlExtern:
        ui.message(MessageKind::Information, o.kern.Bericht(kopietekst::AlExtern));
        return std::nullopt;
    case KopieWeigering::AndereUitslag:
        ui.message(MessageKind::Information, o.kern.Bericht(kopietekst::AndereUitslag));
        return std::nullopt;
    }
    if (ui.question(MessageKind::Warning, o.kern.Bericht(kopietekst::VraagKopieren), Buttons::YesNo) != Answer::Yes)
        return std::nullopt;
    bool overschrijven = false;
    if (plan.VraagtOverschrijven()) {
        const Answer a = ui.question(MessageKind::Information, o.kern.Bericht(kopietekst::VraagOverschrijven), Buttons::YesNoCancel);
        if (a == Answer::Cancel)
            return std::nullopt;
        // No leaves overschrijven false: players with an external game are skipped and the others
        // are still copied.
        overschrijven = a == Answer::Yes;
    }
    BusyCursor bezig(ui);
    const auto v = FoutMelding{ui, o.kern.Bericht(kopietekst::NietGekopieerd)}.Voer([&] { return VoerKopieUit(o, plan, overschrijven); });
    // Also told when the count is 0; after a failure v is empty and only the failure message has
    // appeared.
    if (v)
        ui.message(MessageKind::Information, o.kern.Bericht(kopietekst::AantalGekopieerd) + QLatin1Char(' ') + QString::number(v->gekopieerd));
    return v;
}

} // namespace club::bond
