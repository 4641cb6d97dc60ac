/*
 * Keeps a player's tournament entries twice: as the database holds them and as they are ticked on
 * screen. Lees fills both with the same values, ZetSpeeltIntern and Kies move the ticks, and
 * Gewijzigd compares the two. Opslaan turns the differences into writes inside one transaction and
 * then reads again, so both sides agree; Annuleer copies the stored side back without touching the
 * database.
 */
#include "spelersessie.h"
#include "toernooispelers.h"

#include "competition/participants/tabellen/ledengrp.h"
#include "competition/results/tabellen/rnduitsl.h"
#include "members/spelerbewerken.h"
#include "members/tabellen/leden.h"
#include "members/tabellen/spelers.h"

namespace club::toernooien {

ToernooiSpelerSessie::ToernooiSpelerSessie(const ToernooiOmgeving& o, int lid) : o_(o), lid_(lid)
{
    Lees();
}

void ToernooiSpelerSessie::Lees()
{
    db::Database& db = o_.kern.db;
    const std::optional<db::Row> rij = ZoekLidRij(db, lid_);
    gevonden_ = rij.has_value();
    spelernummer_ = rij ? rij->getInt(u"Spelernummer") : 0;
    opgeslagenIntern_ = rij && rij->getBool(u"SpeeltIntern");
    speeltIntern_ = opgeslagenIntern_;
    naam_.clear();
    if (const std::optional<db::Row> s = rij ? ZoekPersoon(db, spelernummer_) : std::nullopt)
        naam_ = VolledigeNaam(s->getString(u"Voornaam"), s->getString(u"Voorvoegsel"), s->getString(u"Naam"));
    deelnames_.clear();
    for (int g : OpenToernooien(o_)) {
        Deelname d;
        d.groep = g;
        d.naam = QStringLiteral("%1. %2").arg(g).arg(o_.competities.Gegevens[g].CompetitieNaam);
        if (const std::optional<db::Row> r = ZoekDeelnemerRij(db, lid_, g)) {
            d.heeftRij = true;
            d.speelt = r->getBool(u"Speelt");
            d.startRating = r->getInt(u"StartRating");
        }
        d.gekozen = d.speelt;
        deelnames_.push_back(d);
    }
}

void ToernooiSpelerSessie::ZetSpeeltIntern(bool aan)
{
    speeltIntern_ = aan;
    // Ticking again brings back the stored entries, not ticks made since: with tournament 3 stored
    // and 5 ticked by hand, clearing and setting leaves just 3 ticked.
    for (Deelname& d : deelnames_)
        d.gekozen = aan && d.speelt;
}

void ToernooiSpelerSessie::Kies(int index, bool aan)
{
    if (index >= 0 && index < int(deelnames_.size()) && speeltIntern_)
        deelnames_[size_t(index)].gekozen = aan;
}

bool ToernooiSpelerSessie::Gewijzigd() const
{
    if (speeltIntern_ != opgeslagenIntern_)
        return true;
    for (const Deelname& d : deelnames_)
        if (d.gekozen != d.speelt)
            return true;
    return false;
}

bool ToernooiSpelerSessie::Opslaan()
{
    // Emptied before the early return, so a store without changes offers no entries of an earlier
    // one to the participant editor.
    inschrijvingen_.clear();
    std::vector<Inschrijving> nieuw;
    if (!gevonden_ || !Gewijzigd())
        return true;
    db::Database& db = o_.kern.db;
    LedenOmgeving lo = o_.Leden();
    try {
        TeSorteren sorteren(db, o_.kern.sel, o_.competities, o_.AantalGroepen());
        db::Transaction t(db);
        if (!speeltIntern_) {
            if (opgeslagenIntern_) {
                // Out of every competition of the season, tournaments or not.
                for (int g : DeelnemerGroepen(db, lid_, o_.AantalGroepen(), false))
                    sorteren.Markeer(g);
                if (LidHeeftUitslagen(db, lid_))
                    ZetNietSpelend(db, lid_);
                else
                    VerwijderDeelnemerRijen(db, lid_);
            }
            // The club:: is needed: inside the class the plain name finds the member function,
            // which only moves ticks.
            club::ZetSpeeltIntern(db, lid_, false);
        } else {
            club::ZetSpeeltIntern(db, lid_, true);
            // The rating he starts with in a new tournament: that of the last one he has a row in.
            int rating = 0;
            // The loop does not stop at the first hit, so a later row wins: start ratings 1500, 0
            // and 1620 give 1620. Without a positive rating 0 is passed on.
            for (const Deelname& d : deelnames_)
                if (d.heeftRij && d.startRating > 0)
                    rating = d.startRating;
            for (const Deelname& d : deelnames_) {
                if (d.gekozen && !d.speelt) {
                    if (VoegDeelnemerToe(lo, sorteren, lid_, d.groep, rating))
                        nieuw.push_back({lid_, d.groep});
                } else if (!d.gekozen && d.speelt) {
                    HaalDeelnemerWeg(lo, sorteren, lid_, d.groep);
                }
            }
        }
        t.commit();
        // Reached only after the commit; a DbError in the writes or the commit jumps past it, and
        // the ticks then stay as the user left them.
        sorteren.Opgeslagen();
    } catch (const db::DbError& e) {
        o_.kern.ui.message(MessageKind::Error, e.message());
        return false;
    }
    Lees();
    inschrijvingen_ = std::move(nieuw);
    return true;
}

void ToernooiSpelerSessie::Annuleer()
{
    speeltIntern_ = opgeslagenIntern_;
    for (Deelname& d : deelnames_)
        d.gekozen = d.speelt;
}

void NaWijzigInschrijving(const ToernooiOmgeving& o, const Inschrijving& i, bool geannuleerd)
{
    LedenOmgeving lo = o.Leden();
    NaDeelnemerEditor(lo, i, geannuleerd);
}

} // namespace club::toernooien
